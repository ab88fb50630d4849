// SPDX-License-Identifier: MIT
// The checked machine integer at the edges of its range, against GMP's arithmetic.
#include "exact/machine_integer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <functional>
#include <string>
#include <vector>

namespace {

using exact::Int128;
using exact::Int64;
using exact::MachineOverflow;

// 2^k as GMP's integer.
mpz_class Power2(unsigned k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 2, k);
  return p;
}

// Taking an mpz_class evaluates GMP's lazy expressions, such as -Power2(126), before Narrow sees
// them.
Int128 Narrowed(const mpz_class& a) {
  return exact::Narrow(a);
}

TEST(MachineInteger, NarrowKeepsEveryValueOfAtMost126BitsAndRefusesLonger) {
  const std::vector<mpz_class> values = {0,
                                         -1,
                                         Power2(64),
                                         Power2(126) - 1,
                                         1 - Power2(126),
                                         mpz_class("-123456789012345678901234567890")};
  for (const mpz_class& a : values) {
    EXPECT_EQ(Narrowed(a).ToMpz(), a) << a.get_str();
  }
  // 2^126 needs 127 bits, so it is the first magnitude refused on either side, even though Int128
  // itself reaches 2^127 - 1.
  EXPECT_THROW(Narrowed(Power2(126)), MachineOverflow);
  EXPECT_THROW(Narrowed(-Power2(126)), MachineOverflow);
}

// One operation that must overflow. It is kept as a callable so that it runs inside EXPECT_THROW;
// evaluated while the parameters are being built, it would throw before any test could catch it.
struct Overflow {
  std::string name;
  std::function<Int128()> operation;
};

class MachineIntegerOverflow : public testing::TestWithParam<Overflow> {};

TEST_P(MachineIntegerOverflow, RaisesInsteadOfWrapping) {
  EXPECT_THROW(GetParam().operation(), MachineOverflow);
}

// Widens a 64-bit result so that both kinds fit the one Int128() signature. The argument is
// computed in Int64 first, so an overflow there is raised before the widening.
Int128 Wide(Int64 a) {
  return a.Value();
}

// The largest and smallest values, made without overflowing on the way.
Int128 Max() {
  // Narrow refuses anything past 126 bits, so the top is built in steps: (2^126 - 1) * 2 = 2^127 -
  // 2, and adding 1 gives 2^127 - 1.
  return Narrowed(Power2(126) - 1) * Int128(2) + Int128(1);
}
Int128 Min() {
  // -(2^127 - 1) - 1 = -2^127. The range reaches one further below zero than above, so Min cannot
  // be had by negating a positive value.
  return -Max() - Int128(1);
}

// Most cases miss the range by as little as possible: 2^64 * 2^63 = 2^127 and 2^32 * 2^31 = 2^63
// are each one past the top, and so is the negated minimum. The gcd of INT64_MIN and 0 is the
// magnitude 2^63, which Int64 cannot hold. For the powers of ten, 10^39 exceeds 2^127 (about 1.7 *
// 10^38) and 10^19 exceeds 2^63 (about 9.2 * 10^18).
INSTANTIATE_TEST_SUITE_P(
    Edges, MachineIntegerOverflow,
    testing::Values(
        Overflow{"SumPastTheTop", [] { return Max() + Int128(1); }},
        Overflow{"DifferencePastTheBottom", [] { return Min() - Int128(1); }},
        Overflow{"ProductPastTheTop", [] { return Narrowed(Power2(64)) * Narrowed(Power2(63)); }},
        Overflow{"NegatedMinimum", [] { return -Min(); }},
        Overflow{"MinimumDividedByMinusOne", [] { return Min() / Int128(-1); }},
        Overflow{"TenToThe39", [] { return exact::PowerOfTen<Int128>(39); }},
        // The 64-bit kind, on which models are built first.
        Overflow{"Sum64PastTheTop", [] { return Wide(Int64(INT64_MAX) + Int64(1)); }},
        Overflow{"Difference64PastTheBottom", [] { return Wide(Int64(INT64_MIN) - Int64(1)); }},
        Overflow{"Product64PastTheTop",
                 [] { return Wide(Int64(std::int64_t{1} << 32) * Int64(INT32_MAX + 1L)); }},
        Overflow{"Negated64Minimum", [] { return Wide(-Int64(INT64_MIN)); }},
        Overflow{"Minimum64DividedByMinusOne", [] { return Wide(Int64(INT64_MIN) / Int64(-1)); }},
        Overflow{"Gcd64OfTheMinimumAndZero",
                 [] { return Wide(exact::Gcd(Int64(INT64_MIN), Int64(0))); }},
        Overflow{"TenToThe19In64Bits", [] { return Wide(exact::PowerOfTen<Int64>(19)); }}),
    [](const testing::TestParamInfo<Overflow>& info) { return info.param.name; });

TEST(MachineInteger, DivisionByMinusOneAndRemaindersTruncateAsCppDoes) {
  EXPECT_EQ(Max() / Int128(-1), -Max());
  // The remainder is 0 and must be returned, although the matching quotient, 2^127, does not fit
  // and Min() / Int128(-1) throws.
  EXPECT_EQ((Min() % Int128(-1)), Int128(0));
  // Truncation goes towards zero and the remainder takes the dividend's sign: -3 * 2 + -1 = -7.
  EXPECT_EQ(Int128(-7) / Int128(2), Int128(-3));
  EXPECT_EQ(Int128(-7) % Int128(2), Int128(-1));
  // Beyond 64 bits the 128-bit division answers.
  const mpz_class big = Power2(100) + 12345;
  // GMP's operator/ truncates as well, so negating the positive quotient gives the same figure as
  // dividing by -1000.
  EXPECT_EQ((Narrowed(big) / Int128(-1000)).ToMpz(), mpz_class(-(big / 1000)));
}

TEST(MachineInteger, FloorDivRoundsDownAsGmpDoes) {
  // Negative inexact quotients are where flooring and truncation part: -7 / 2 gives -4 here, not
  // -3. Exact ones such as -6 / 2 = -3 must not be lowered by one.
  for (const long num : {-7L, -6L, -1L, 0L, 1L, 6L, 7L}) {
    for (const long den : {1L, 2L, 3L, 7L}) {
      EXPECT_EQ(exact::FloorDiv(Int128(num), Int128(den)).ToMpz(),
                exact::FloorDiv(mpz_class(num), mpz_class(den)))
          << num << " / " << den;
    }
  }
  // The division is exact, so no step down is due; one less than Min would leave the range.
  EXPECT_EQ(exact::FloorDiv(Min(), Int128(1)), Min());
}

TEST(MachineInteger, ToInt64TellsWhatFits) {
  std::int64_t out = 0;
  EXPECT_TRUE(exact::ToInt64(Int128(INT64_MIN), out));
  EXPECT_EQ(out, INT64_MIN);
  EXPECT_TRUE(exact::ToInt64(Int128(INT64_MAX), out));
  // The bound is widened before 1 is added, so the sum is a valid Int128 and only the conversion
  // fails, by returning false rather than throwing.
  EXPECT_FALSE(exact::ToInt64(Int128(INT64_MAX) + Int128(1), out));
  EXPECT_FALSE(exact::ToInt64(Int128(INT64_MIN) - Int128(1), out));
}

TEST(MachineInteger, PowersOfTenMatchGmp) {
  // 10^38 is the last power of ten below 2^127, and 10^18 the last below 2^63; the next ones are
  // among the overflow cases above.
  for (int k = 0; k <= 38; ++k) {
    EXPECT_EQ(exact::PowerOfTen<Int128>(k).ToMpz(), exact::PowerOfTen<mpz_class>(k)) << k;
    if (k <= 18) {
      EXPECT_EQ(Wide(exact::PowerOfTen<Int64>(k)), exact::PowerOfTen<Int128>(k)) << k;
    }
  }
}

TEST(MachineInteger, ProductsCommonMultiplesAndGcdsMatchGmp) {
  EXPECT_EQ(exact::Gcd(Int128(-12), Int128(18)), Int128(6));
  // Within 64 bits and past them, zeros, signs, powers of two and the extremes.
  std::mt19937_64 random(5);
  // About 2^65.6, so its square, near 2^131, overflows, while its products with small values still
  // fit. Both branches of the product check below are therefore reached.
  const Int128 past = Int128(INT64_MAX) * Int128(6);
  std::vector<Int128> values = {0,
                                1,
                                -1,
                                2,
                                1 << 20,
                                3 * 5 * 7 * 1024,
                                INT64_MAX,
                                INT64_MIN + 1,
                                past,
                                -past,
                                Int128(INT64_MIN)};
  // Shifting by 0 to 59 bits varies the operands' lengths, so short values meet long ones; every
  // third value has its sign flipped.
  for (int k = 0; k < 40; ++k)
    values.push_back(static_cast<std::int64_t>(random() >> (random() % 60)) *
                     (k % 3 == 0 ? -1 : 1));
  for (const Int128 a : values) {
    for (const Int128 b : values) {
      mpz_class g;
      // mpz_gcd never returns a negative number and gives 0 for two zeros, so this also fixes the
      // sign and the zero case expected of Gcd.
      mpz_gcd(g.get_mpz_t(), a.ToMpz().get_mpz_t(), b.ToMpz().get_mpz_t());
      ASSERT_EQ(exact::Gcd(a, b).ToMpz(), g) << a.ToMpz() << ", " << b.ToMpz();
      // Products, by the short way within 64 bits and the checked one past them.
      const mpz_class product = a.ToMpz() * b.ToMpz();
      // The bounds are uneven as in two's complement: -2^127 is a valid product, 2^127 is not.
      if (product >= -Power2(127) && product < Power2(127)) {
        ASSERT_EQ((a * b).ToMpz(), product) << a.ToMpz() << " * " << b.ToMpz();
      } else {
        ASSERT_THROW(a * b, MachineOverflow) << a.ToMpz() << " * " << b.ToMpz();
      }
      // The 64-bit kind agrees wherever the operands and the gcd fit it.
      std::int64_t a64 = 0, b64 = 0;
      // The ToInt64 calls also fill a64 and b64. The gcd needs its own check, because INT64_MIN
      // paired with itself or with 0 gives 2^63, one past the top.
      if (exact::ToInt64(a, a64) && exact::ToInt64(b, b64) && g.fits_slong_p()) {
        ASSERT_EQ(exact::Gcd(Int64(a64), Int64(b64)).Value(), g.get_si()) << a64 << ", " << b64;
      }
    }
  }
  EXPECT_EQ(exact::CommonMultiple(Int128(4), Int128(6)), Int128(12));
  EXPECT_EQ(exact::CommonMultiple(Int64(4), Int64(6)), Int64(12));
  // Neighbouring integers share no factor, so the common multiple is their whole product, near
  // 2^126.
  EXPECT_THROW(exact::CommonMultiple(Int64(INT64_MAX), Int64(INT64_MAX - 1)), MachineOverflow);
  // Long powers of two and five take the cheap way; the answer is the same.
  const mpz_class a = exact::PowerOfTen<mpz_class>(60) * 3, b = exact::PowerOfTen<mpz_class>(70);
  // The factor 3 does not divide 10^70, so it drops out of the gcd and stays in the common
  // multiple.
  EXPECT_EQ(exact::Gcd(a, b), exact::PowerOfTen<mpz_class>(60));
  EXPECT_EQ(exact::CommonMultiple(a, b), exact::PowerOfTen<mpz_class>(70) * 3);
  // 140 = 2^2 * 5 * 7.
  const exact::TwosAndFives split = exact::SplitTwosAndFives(mpz_class(2 * 2 * 5 * 7));
  EXPECT_EQ(split.twos, 2u);
  EXPECT_EQ(split.fives, 1u);
  EXPECT_EQ(split.rest, 7);
}

// Long powers of ten are told at once; near ones (a factor or a unit off) go the long way, with
// the same answer as removing the twos and fives one by one.
TEST(MachineInteger, SplitsLongPowersOfTenAndNearOnes) {
  for (const unsigned long k : {30ul, 31ul, 1000ul, 26001ul}) {
    mpz_class five_k;
    mpz_ui_pow_ui(five_k.get_mpz_t(), 5, k);
    // In turn these leave a rest of 1; a rest of 3; a single five, since 5^k + 10 = 5 * (5^(k-1) +
    // 2); and one five more than k with ten twos. The mpz_class casts give GMP's differing
    // expression types one common type for the list.
    for (const mpz_class& a : {mpz_class(five_k << 7), mpz_class((3 * five_k) << 7),
                               mpz_class((five_k + 10) << 7), mpz_class(five_k * 5 * 1024)}) {
      // The index of the lowest set bit is the number of twos; a must not be zero, and none of
      // these values is.
      const mp_bitcnt_t twos = mpz_scan1(a.get_mpz_t(), 0);
      mpz_class expected_rest = a >> twos;
      const mpz_class five = 5;
      // mpz_remove divides the fives out in place and returns how many there were, so
      // expected_rest ends up free of both primes.
      const mp_bitcnt_t fives =
          mpz_remove(expected_rest.get_mpz_t(), expected_rest.get_mpz_t(), five.get_mpz_t());
      const exact::TwosAndFives split = exact::SplitTwosAndFives(a);
      EXPECT_EQ(split.twos, twos) << k;
      EXPECT_EQ(split.fives, fives) << k;
      EXPECT_EQ(split.rest, expected_rest) << k;
    }
  }
}

}  // namespace
