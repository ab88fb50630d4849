// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <memory>
#include <mutex>
#include <optional>

#include "exact/decimal_grid.h"
#include "exact/exact_problem.h"
#include "exact/machine_first.h"
#include "exact/shop_model.h"

namespace exact {

// A solve run's one model, built once in machine integers where they hold it. All that follows
// the run reads it in GMP's integers, or the figures viewed from it; each of those is formed
// once, when first asked for, so that a run whose report is all that is asked for forms neither.
// Safe to read from several threads.
class RunModel {
 public:
  RunModel(const DecimalGrid& grid, Integers integers);

  // The model in machine integers; nullptr where they do not hold it or were not to be used.
  const ShopModel<Int128>* Machine() const { return machine_ ? &*machine_ : nullptr; }
  const ShopModel<mpz_class>& Gmp() const;
  const ExactProblem& Problem() const;

 private:
  const ShopModel<mpz_class>& GmpLocked() const;

  std::optional<ShopModel<Int128>> machine_;
  // Held apart, so that a run that asks for neither allocates one small block.
  // A mutex, not std::call_once, whose first call costs a system call.
  mutable std::mutex forming_;
  mutable std::unique_ptr<const ShopModel<mpz_class>> gmp_;
  mutable std::unique_ptr<const ExactProblem> problem_;
};

}  // namespace exact
