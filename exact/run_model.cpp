// SPDX-License-Identifier: MIT
#include "exact/run_model.h"

#include <utility>

namespace exact {

RunModel::RunModel(ShopModel<Int128> machine) : machine_(std::move(machine)) {}

RunModel::RunModel(ShopModel<mpz_class> gmp) : gmp_(std::move(gmp)) {
  std::call_once(widened_, [] {});  // already in GMP's integers
}

const ShopModel<mpz_class>& RunModel::Gmp() const {
  std::call_once(widened_, [this] { gmp_.emplace(Widened(*machine_)); });
  return *gmp_;
}

const ExactProblem& RunModel::Problem() const {
  std::call_once(viewed_, [this] { problem_.emplace(Gmp()); });
  return *problem_;
}

}  // namespace exact
