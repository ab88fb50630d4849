// SPDX-License-Identifier: MIT
// The two backends of the float run's arithmetic, operation by operation on random operands (10
// million per kind at full size, half a million in the quick run): the same 64-bit intermediate
// results, the same stored doubles (overflow included), the same comparisons and the same
// decimal conversions.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ios>
#include <random>
#include <string>

#include "runtime/extended_portable.h"
#include "runtime/extended_x87.h"
#include "support/test_size.h"

namespace {

namespace x87 = platform::x87;
namespace portable = platform::portable;

const int kOperands = testing_support::SweepSize(500'000, 10'000'000);

// Failures name the operands of the first few cases that differed, not of every case after them.
constexpr int kOperandsShown = 10;

// Doubles of the kinds where the two could part: any bit pattern, subnormals, the top of the
// range, few significant bits (whose products and sums land on ties between doubles, where
// rounding twice matters), and values near each other.
double RandomOperand(std::mt19937_64& random) {
  switch (random() % 6) {
    case 0: {
      double d;
      do d = std::bit_cast<double>(random());
      while (!std::isfinite(d));
      return d;
    }
    case 1:  // subnormal
      return std::bit_cast<double>(random() & 0x800FFFFFFFFFFFFFull);
    case 2: {  // near overflow
      const std::uint64_t exponent = 2040 + random() % 7;
      return std::bit_cast<double>((random() & 0x800FFFFFFFFFFFFFull) | (exponent << 52));
    }
    case 3: {  // few significant bits, so that exact results sit on ties
      std::uint64_t mantissa = 0;
      for (int bits = 1 + static_cast<int>(random() % 3); bits > 0; --bits) {
        mantissa |= std::uint64_t{1} << (random() % 52);
      }
      const std::uint64_t exponent = 1023 - 40 + random() % 80;
      return std::bit_cast<double>(mantissa | (exponent << 52) | ((random() & 1) << 63));
    }
    case 4:  // small whole numbers and their neighbours
      return std::nextafter(static_cast<double>(random() % 1000), (random() & 1) ? 1e9 : -1e9);
    default:
      return std::ldexp(static_cast<double>(random() >> 11),
                        static_cast<int>(random() % 200) - 100);
  }
}

bool SameValue(const x87::Extended& hardware, const portable::Extended& software) {
  const long double h = hardware.Value();
  if (std::isnan(h)) return mpfr_nan_p(software.Get()) != 0;
  return mpfr_cmp_ld(software.Get(), h) == 0 &&
         std::signbit(h) == (mpfr_signbit(software.Get()) != 0);
}

bool SameStore(const x87::Extended& hardware, const portable::Extended& software) {
  return std::bit_cast<std::uint64_t>(x87::RoundToDouble(hardware)) ==
         std::bit_cast<std::uint64_t>(portable::RoundToDouble(software));
}

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

void CompareOperation(Operation operation, std::uint64_t seed) {
  const x87::ArithmeticScope hardware_arithmetic;
  std::mt19937_64 random(seed);
  int value_differences = 0, store_differences = 0, comparison_differences = 0;
  for (int k = 0; k < kOperands; ++k) {
    const double a = RandomOperand(random);
    const double b = RandomOperand(random);
    x87::Extended h;
    portable::Extended s;
    switch (operation) {
      case Operation::kAdd:
        h = x87::Extended(a) + b;
        s = portable::Extended(a) + b;
        break;
      case Operation::kSubtract:
        h = x87::Extended(a) - b;
        s = portable::Extended(a) - b;
        break;
      case Operation::kMultiply:
        h = x87::Extended(a) * b;
        s = portable::Extended(a) * b;
        break;
      case Operation::kDivide:
        h = x87::Extended(a) / b;
        s = portable::Extended(a) / b;
        break;
    }
    // As the run forms a quotient, stores it, and compares a fresh one with the stored value.
    const double stored = x87::RoundToDouble(h);
    const int differences_before = value_differences + store_differences + comparison_differences;
    if (!SameValue(h, s)) ++value_differences;
    if (!SameStore(h, s)) ++store_differences;
    if ((h <= stored) != (s <= stored) || (h < b) != (s < b) || (h == a) != (s == a)) {
      ++comparison_differences;
    }
    if (differences_before < kOperandsShown &&
        value_differences + store_differences + comparison_differences > differences_before) {
      ADD_FAILURE() << std::hexfloat << "operands " << a << ", " << b;
    }
  }
  EXPECT_EQ(value_differences, 0);
  EXPECT_EQ(store_differences, 0);
  EXPECT_EQ(comparison_differences, 0);
}

TEST(ArithmeticAgreement, Sums) {
  CompareOperation(Operation::kAdd, 1);
}
TEST(ArithmeticAgreement, Differences) {
  CompareOperation(Operation::kSubtract, 2);
}
TEST(ArithmeticAgreement, Products) {
  CompareOperation(Operation::kMultiply, 3);
}
TEST(ArithmeticAgreement, Quotients) {
  CompareOperation(Operation::kDivide, 4);
}

// A product and a difference, as one elimination step forms it, and its store.
TEST(ArithmeticAgreement, EliminationSteps) {
  const x87::ArithmeticScope hardware_arithmetic;
  std::mt19937_64 random(5);
  int differences = 0;
  for (int k = 0; k < kOperands; ++k) {
    const double entry = RandomOperand(random), pivot_row = RandomOperand(random),
                 factor = RandomOperand(random);
    const x87::Extended h = x87::Extended(entry) - x87::Extended(pivot_row) * factor;
    const portable::Extended s = portable::Extended(entry) - portable::Extended(pivot_row) * factor;
    if (!SameValue(h, s) || !SameStore(h, s)) {
      if (differences++ < kOperandsShown) {
        ADD_FAILURE() << std::hexfloat << "operands " << entry << ", " << pivot_row << ", "
                      << factor;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// Canonical decimal texts as the conversion hands them on: up to 40 significant digits, the
// decimal exponent over the double range and beyond, halfway cases included.
TEST(ArithmeticAgreement, DecimalConversions) {
  std::mt19937_64 random(6);
  int differences = 0;
  char text[80];
  for (int k = 0; k < kOperands; ++k) {
    const int digits = 1 + static_cast<int>(random() % 40);
    char* out = text;
    if (random() & 1) *out++ = '-';
    *out++ = '0';
    *out++ = '.';
    *out++ = static_cast<char>('1' + random() % 9);
    for (int d = 1; d < digits; ++d) {
      // Long runs of 0 or 9 put the value close to a tie between 64-bit neighbours.
      const int kind = static_cast<int>(random() % 4);
      *out++ = kind == 0 ? '0' : kind == 1 ? '9' : static_cast<char>('0' + random() % 10);
    }
    const int exponent = static_cast<int>(random() % 700) - 350;
    out += std::snprintf(out, text + sizeof text - out, "e%d", exponent);
    bool hardware_out = false, software_out = false;
    const x87::Extended h = x87::FromCanonicalDecimal(text, out, hardware_out);
    const portable::Extended s = portable::FromCanonicalDecimal(text, out, software_out);
    if (hardware_out || !SameValue(h, s) || !SameStore(h, s)) {
      if (differences++ < kOperandsShown) ADD_FAILURE() << "text " << text;
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
