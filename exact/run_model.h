// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <memory>
#include <mutex>
#include <optional>

#include "exact/exact_problem.h"
#include "exact/machine_integer.h"
#include "exact/shop_model.h"

namespace exact {

// A solve run's one model, kept in the integers the run computed in. All that follows the run
// reads it in GMP's integers, or the figures viewed from it; each of those is formed once, when
// first asked for, so that a run whose report is all that is asked for forms neither. Safe to
// read from several threads.
class RunModel {
 public:
  explicit RunModel(ShopModel<Int128> machine);
  explicit RunModel(ShopModel<mpz_class> gmp);

  const ShopModel<mpz_class>& Gmp() const;
  const ExactProblem& Problem() const;

 private:
  std::optional<ShopModel<Int128>> machine_;
  mutable std::once_flag widened_;
  mutable std::optional<ShopModel<mpz_class>> gmp_;
  mutable std::once_flag viewed_;
  mutable std::optional<ExactProblem> problem_;
};

}  // namespace exact
