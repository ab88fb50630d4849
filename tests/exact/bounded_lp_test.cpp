// SPDX-License-Identifier: MIT
// The bounded programme keeps its values up to date as it pivots and as its bounds move: after
// any run of pivots they are what a fresh load of the same basis computes, in each kind of
// integer.
#include "exact/bounded_lp.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using exact::Int128;
using exact::Int64;

// A random programme over both shop rows and a third one, some products bounded above, some
// lower bounds away from 0, so that products enter and leave the basis at either bound.
template <class T>
exact::BoundedLp<T> RandomProgramme(std::mt19937_64& random) {
  exact::BoundedLp<T> lp;
  lp.products = 1 + static_cast<int>(random() % exact::LpBasis::kMaxProducts);
  lp.rows = 2 + static_cast<int>(random() % 2);
  const auto figure = [&](int low, int high) {
    return static_cast<std::int64_t>(low + static_cast<int>(random() % (high - low + 1)));
  };
  for (int r = 0; r < lp.rows; ++r) {
    for (int j = 0; j < lp.products; ++j) lp.a[r][j] = T(random() % 3 == 0 ? 0 : figure(-2, 9));
    lp.b[r] = T(figure(20, 200));
  }
  for (int j = 0; j < lp.products; ++j) {
    lp.c[j] = T(figure(-3, 12));
    lp.lower[j] = T(random() % 4 == 0 ? figure(1, 3) : 0);
    lp.bounded_above[j] = random() % 3 != 0;
    lp.upper[j] = lp.lower[j] + T(figure(0, 8));
  }
  return lp;
}

template <class T>
std::string Values(const exact::BoundedLp<T>& lp) {
  std::string out;
  const auto put = [&](const exact::Fraction<T>& f) {
    out += exact::ToMpz(f.num).get_str() + "/" + exact::ToMpz(f.den).get_str() + " ";
  };
  for (int v = 0; v < lp.Variables(); ++v) {
    put(lp.Value(v));
    put(lp.Reduced(v));
  }
  put(lp.Objective());
  return out;
}

template <class T>
class BoundedLpValues : public testing::Test {};
using Kinds = testing::Types<Int64, Int128, mpz_class>;
TYPED_TEST_SUITE(BoundedLpValues, Kinds);

TYPED_TEST(BoundedLpValues, PivotsAndBoundChangesLeaveWhatAFreshLoadComputes) {
  using T = TypeParam;
  std::mt19937_64 random(20270104);
  int pivoted = 0;
  for (int trial = 0; trial < 400; ++trial) {
    exact::BoundedLp<T> lp = RandomProgramme<T>(random);
    exact::LpBasis slacks;
    for (int p = 0; p < lp.rows; ++p) slacks.basic[p] = lp.products + p;
    for (int j = 0; j < lp.products; ++j) slacks.at_upper[j] = lp.bounded_above[j] && random() % 2;
    ASSERT_TRUE(lp.Load(slacks));
    const auto status = lp.Optimise();
    if (status == exact::BoundedLp<T>::Status::kInfeasible) continue;
    pivoted += !(lp.Basis() == slacks);
    exact::BoundedLp<T> fresh = lp;
    ASSERT_TRUE(fresh.Load(lp.Basis()));
    EXPECT_EQ(Values(lp), Values(fresh)) << "trial " << trial;

    // A bound moved under the loaded basis, then the dual simplex from there.
    const int j = static_cast<int>(random() % lp.products);
    lp.upper[j] = lp.lower[j];
    lp.bounded_above[j] = true;
    lp.Rebound();
    fresh = lp;
    ASSERT_TRUE(fresh.Load(lp.Basis()));
    EXPECT_EQ(Values(lp), Values(fresh)) << "trial " << trial;
    if (lp.DualFeasible() && lp.DualSimplex() == exact::BoundedLp<T>::Status::kOptimal) {
      fresh = lp;
      ASSERT_TRUE(fresh.Load(lp.Basis()));
      EXPECT_EQ(Values(lp), Values(fresh)) << "trial " << trial;
    }
  }
  EXPECT_GT(pivoted, 200);  // most runs moved off the slack basis
}

}  // namespace
