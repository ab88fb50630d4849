// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>

#include "exact/machine_integer.h"

namespace exact {

// Work done by the engine, in units that do not depend on the clock, so that a search bounded
// by it ends at the same point on every run. Each basis solve is charged its count of
// operations times their weight on numbers of that size.
class WorkMeter {
 public:
  explicit WorkMeter(std::int64_t budget) : budget_(budget) {}
  // False once the budget is spent.
  bool Charge(std::int64_t units) {
    spent_ += units;
    return spent_ <= budget_;
  }
  bool Exhausted() const { return spent_ > budget_; }
  std::int64_t Spent() const { return spent_; }

 private:
  std::int64_t budget_;
  std::int64_t spent_ = 0;
};

// What an operation on numbers of a's size weighs: 1 for machine integers; for GMP's, the
// square of the limbs, as schoolbook products and gcds grow.
inline std::int64_t OperationWeight(const Int&) {
  return 1;
}
inline std::int64_t OperationWeight(const mpz_class& a) {
  const std::int64_t limbs = static_cast<std::int64_t>(mpz_size(a.get_mpz_t()));
  return 2 + limbs * limbs;
}

}  // namespace exact
