// SPDX-License-Identifier: MIT
#include "exact/run_model.h"

namespace exact {

// Keeps one model from the start, in machine integers or GMP's, and forms the GMP model and the
// problem on first request under one mutex.
RunModel::RunModel(const DecimalGrid& grid, Integers integers) {
  if (integers == Integers::kMachineFirst &&
      InMachineIntegers([&] { return &machine_.emplace(BuildShopModel<Int128>(grid)); })) {
    return;
  }
  gmp_ = std::make_unique<const ShopModel<mpz_class>>(BuildShopModel<mpz_class>(grid));
}

const ShopModel<mpz_class>& RunModel::GmpLocked() const {
  // The caller holds forming_, which cannot be locked twice. A null gmp_ means the constructor
  // filled machine_.
  if (!gmp_) gmp_ = std::make_unique<const ShopModel<mpz_class>>(Widened(*machine_));
  return *gmp_;
}

const ShopModel<mpz_class>& RunModel::Gmp() const {
  const std::lock_guard<std::mutex> lock(forming_);
  return GmpLocked();
}

const ExactProblem& RunModel::Problem() const {
  const std::lock_guard<std::mutex> lock(forming_);
  if (!problem_) problem_ = std::make_unique<const ExactProblem>(GmpLocked());
  return *problem_;
}

}  // namespace exact
