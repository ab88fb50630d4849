// SPDX-License-Identifier: MIT
#include "exact/run_model.h"

namespace exact {

RunModel::RunModel(const DecimalGrid& grid, Integers integers) {
  if (integers == Integers::kMachineFirst &&
      InMachineIntegers([&] { return &machine_.emplace(BuildShopModel<Int128>(grid)); })) {
    return;
  }
  gmp_ = std::make_unique<const ShopModel<mpz_class>>(BuildShopModel<mpz_class>(grid));
}

const ShopModel<mpz_class>& RunModel::Gmp() const {
  std::call_once(widened_, [this] {
    if (!gmp_) gmp_ = std::make_unique<const ShopModel<mpz_class>>(Widened(*machine_));
  });
  return *gmp_;
}

const ExactProblem& RunModel::Problem() const {
  std::call_once(viewed_, [this] { problem_ = std::make_unique<const ExactProblem>(Gmp()); });
  return *problem_;
}

}  // namespace exact
