// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "exact/machine_integer.h"

namespace exact {

// Work done by the engine, in units that do not depend on the clock, so that a search bounded
// by it ends at the same point on every run. Each basis solve is charged its count of
// operations times their weight on numbers of that size; so are building the programme and
// ranging a basis, so that one budget covers the whole of explaining a plan.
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

// What an operation on numbers of a's size weighs: 1 for machine integers; for GMP's, a call's
// cost and then limbs^1.5, between the linear cost of a sum and the cost of a product, which
// grows faster than the limbs (Karatsuba and Toom-Cook).
inline std::int64_t OperationWeight(const Int128&) {
  return 1;
}
inline std::int64_t OperationWeight(const mpz_class& a) {
  const double limbs = static_cast<double>(mpz_size(a.get_mpz_t())) + 1;
  return 16 + static_cast<std::int64_t>(limbs * std::sqrt(limbs));
}
// What an operation weighs whose operands are as long as `longer` and as `shorter`: a call's
// cost, then limbs(longer) times limbs(shorter)^0.5, which is limbs^1.5 where they are alike and
// linear in the longer one where the other is short, as a long profit times a short determinant.
inline std::int64_t OperationWeight(const Int128&, const Int128&) {
  return 1;
}
inline std::int64_t OperationWeight(const mpz_class& longer, const mpz_class& shorter) {
  const double a = static_cast<double>(mpz_size(longer.get_mpz_t())) + 1;
  const double b = static_cast<double>(mpz_size(shorter.get_mpz_t())) + 1;
  return 16 + static_cast<std::int64_t>(std::max(a, b) * std::sqrt(std::min(a, b)));
}

}  // namespace exact
