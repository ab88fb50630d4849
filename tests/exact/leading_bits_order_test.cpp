// SPDX-License-Identifier: MIT
#include "exact/leading_bits_order.h"

#include <gtest/gtest.h>

#include <random>

namespace {

mpz_class Product(std::initializer_list<const mpz_class*> factors) {
  mpz_class product = 1;
  for (const mpz_class* factor : factors) product *= *factor;
  return product;
}

// A random integer of the given bits, with the given sign.
mpz_class Random(gmp_randclass& random, int bits, int sign) {
  mpz_class value = random.get_z_bits(bits);
  mpz_setbit(value.get_mpz_t(), bits - 1);
  return sign < 0 ? mpz_class(-value) : value;
}

// Whatever the leading bits tell agrees with the products multiplied out; near ties (factors
// that differ in their last bit, or products equal by construction) are told or left to the
// caller, never misjudged.
TEST(LeadingBitsOrder, AgreesWithTheProductsWhereverItTells) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(2026);
  std::mt19937 pick(7);
  int told = 0, left_open = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const int bits = 64 + static_cast<int>(pick() % 6000);
    const auto sign = [&pick] { return pick() % 5 == 0 ? -1 : 1; };
    mpz_class a = Random(random, bits, sign()), b = Random(random, 1 + pick() % 3000, sign());
    mpz_class c = Random(random, bits, sign()), d = Random(random, 1 + pick() % 3000, sign());
    switch (trial % 4) {
      case 0:  // a tie by construction: a b against b a
        c = b;
        d = a;
        break;
      case 1:  // a differs from c in its last bit only, b equals d
        c = a + 1;
        d = b;
        break;
      case 2:  // a zero factor
        b = 0;
        break;
      default:
        break;
    }
    const std::optional<int> order = exact::LeadingBitsOrder({&a, &b}, {&c, &d});
    const int truth = cmp(Product({&a, &b}), Product({&c, &d}));
    if (order) {
      ASSERT_EQ(*order, truth > 0 ? 1 : truth < 0 ? -1 : 0) << "trial " << trial;
      ++told;
    } else {
      ++left_open;
    }
  }
  EXPECT_GT(told, 1000);      // the long random products are told apart
  EXPECT_GT(left_open, 100);  // the near ties are left to the caller
}

TEST(LeadingBitsOrder, LeavesShortFactorsToTheCaller) {
  const mpz_class two = 2, three = 3;
  EXPECT_FALSE(exact::LeadingBitsOrder({&two}, {&three}).has_value());
}

}  // namespace
