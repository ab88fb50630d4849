// SPDX-License-Identifier: MIT
#include "exact/enclosure.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using exact::Enclosure;

mpz_class Random(gmp_randclass& random, int bits, int sign) {
  mpz_class value = random.get_z_bits(bits);
  mpz_setbit(value.get_mpz_t(), bits - 1);
  return sign < 0 ? mpz_class(-value) : value;
}

struct Outcome {
  int told = 0;
  int open = 0;
};

// The exact value lies within the enclosure, and a sign it tells is the value's.
void ExpectHolds(const Enclosure& e, const mpq_class& truth, Outcome& outcome, int trial) {
  ASSERT_LE(e.Low(), truth) << "trial " << trial;
  ASSERT_GE(e.High(), truth) << "trial " << trial;
  if (const auto sign = e.Sign()) {
    ASSERT_EQ(*sign, sgn(truth)) << "trial " << trial;
    ++outcome.told;
  } else {
    ++outcome.open;
  }
}

// (a b - c d) / (e f) on long integers of either sign: random ones, ones whose products agree in
// their leading 70 digits, products equal by construction and a zero factor.
TEST(Enclosure, HoldsTheValueOfSumsProductsAndQuotients) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(2026);
  std::mt19937 pick(11);
  Outcome random_outcome, near_outcome, tie_outcome;
  for (int trial = 0; trial < 2000; ++trial) {
    const auto bits = [&pick] { return 1 + static_cast<int>(pick() % 8000); };
    const auto sign = [&pick] { return pick() % 3 == 0 ? -1 : 1; };
    mpz_class a = Random(random, bits(), sign()), b = Random(random, bits(), sign());
    mpz_class c = Random(random, bits(), sign()), d = Random(random, bits(), sign());
    const mpz_class e = Random(random, bits(), sign()), f = Random(random, bits(), sign());
    Outcome* outcome = &random_outcome;
    switch (trial % 4) {
      case 1: {  // c d = a b + a little past the 70th digit (or equal, for a short b)
        c = a;
        d = b;
        outcome = &tie_outcome;
        const int below = static_cast<int>(mpz_sizeinbase(b.get_mpz_t(), 2)) - 240;
        if (below > 0) {
          mpz_class nudge;
          mpz_ui_pow_ui(nudge.get_mpz_t(), 2, below);
          d += sign() * nudge;
          outcome = &near_outcome;
        }
        break;
      }
      case 2:  // equal products
        c = b;
        d = a;
        outcome = &tie_outcome;
        break;
      case 3:
        b = 0;
        break;
      default:
        break;
    }
    const Enclosure difference = Enclosure(a) * Enclosure(b) - Enclosure::Product({&c, &d});
    const mpq_class truth(a * b - c * d);
    ExpectHolds(difference, truth, *outcome, trial);
    const Enclosure divisor = Enclosure::Product({&e, &f});
    ASSERT_TRUE(divisor.Sign().has_value());
    ExpectHolds(difference / divisor, truth / mpq_class(e * f), *outcome, trial);
  }
  // Long random values and those equal to 70 digits are told; exact ties never get a wrong sign.
  EXPECT_EQ(random_outcome.open, 0);
  EXPECT_EQ(near_outcome.open, 0);
  EXPECT_GT(near_outcome.told, 500);
  EXPECT_GT(tie_outcome.told + tie_outcome.open, 0);
}

TEST(Enclosure, OrdersWhereTheIntervalsTell) {
  const mpz_class third_of_big = (mpz_class(1) << 100000) / 3;
  const Enclosure big(third_of_big), bigger(third_of_big + (mpz_class(1) << 99800));
  EXPECT_EQ(Order(big, bigger), -1);
  EXPECT_EQ(Order(bigger, big), 1);
  EXPECT_EQ(Order(big, big), std::nullopt);  // long values are never known equal
  EXPECT_EQ(Order(Enclosure(mpz_class(7)), Enclosure(mpz_class(7))), 0);  // short ones are exact
  EXPECT_EQ(Order(Enclosure(-third_of_big), Enclosure(mpz_class(-1))), -1);
}

// A term far below the other still counts: it is rounded outwards to the larger one's scale.
TEST(Enclosure, KeepsATermFarBelowTheOther) {
  const mpz_class large = mpz_class(1) << 2000;
  const mpz_class small = (mpz_class(1) << 1800) / 7;
  for (const mpz_class& term : {small, mpz_class(-small)}) {
    const Enclosure sum = Enclosure(large) + Enclosure(term);
    const mpq_class truth(large + term);
    EXPECT_LE(sum.Low(), truth);
    EXPECT_GE(sum.High(), truth);
    EXPECT_EQ(Order(sum, Enclosure(large)), sgn(term));
  }
}

// A short term added to a long one lies wholly below the sum's kept bits: its interval must still
// widen the sum's outwards, down at the low end and up at the high one, or a sign can be wrong.
TEST(Enclosure, RoundsASumOutwardsAtBothEnds) {
  const mpz_class power = mpz_class(1) << 2000;  // exact at its own scale
  for (const long term : {3L, -3L}) {
    const Enclosure sum = Enclosure(power) + Enclosure(mpz_class(term));
    const mpq_class truth(power + term);
    EXPECT_LT(sum.Low(), truth) << term;
    EXPECT_GT(sum.High(), truth) << term;
    EXPECT_EQ(Order(sum, Enclosure(power)), std::nullopt) << term;
  }
}

}  // namespace
