// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <array>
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

// The limbs GMP would hold a value in: a value weighs by its size, not by the integers it is
// computed in, so that computing in machine integers does not move where a budget stops a run.
inline std::size_t Limbs(const mpz_class& a) {
  return mpz_size(a.get_mpz_t());
}
inline std::size_t Limbs(const Int128& a) {
  return static_cast<std::size_t>(a.Limbs());
}
inline std::size_t Limbs(const Int64& a) {
  return static_cast<std::size_t>(a.Limbs());
}

// What an operation weighs whose operands take `longer` and `shorter` limbs: a call's cost, then
// (limbs + 1) of the longer times the square root of (limbs + 1) of the shorter, which is
// limbs^1.5 where they are alike (between the linear cost of a sum and the cost of a product,
// which grows faster than the limbs: Karatsuba and Toom-Cook) and linear in the longer one where
// the other is short, as a long profit times a short determinant.
inline std::int64_t WeightOfLimbs(std::size_t longer, std::size_t shorter) {
  const double a = static_cast<double>(longer) + 1;
  const double b = static_cast<double>(shorter) + 1;
  return 16 + static_cast<std::int64_t>(std::max(a, b) * std::sqrt(std::min(a, b)));
}
// The same for operands of at most two limbs, the machine integers' sizes, read from a table.
inline const std::array<std::array<std::int64_t, 3>, 3> kSmallWeights = [] {
  std::array<std::array<std::int64_t, 3>, 3> table{};
  for (std::size_t a = 0; a < 3; ++a) {
    for (std::size_t b = 0; b < 3; ++b) table[a][b] = WeightOfLimbs(a, b);
  }
  return table;
}();

template <class T>
std::int64_t OperationWeight(const T& longer, const T& shorter) {
  const std::size_t a = Limbs(longer), b = Limbs(shorter);
  return a < 3 && b < 3 ? kSmallWeights[a][b] : WeightOfLimbs(a, b);
}
// What an operation on numbers of a's size weighs.
template <class T>
std::int64_t OperationWeight(const T& a) {
  return OperationWeight(a, a);
}

}  // namespace exact
