// SPDX-License-Identifier: MIT
// Numbers as the program writes them for people, for every face: rationals in decimal, fixed and
// grouped by thousands, fractions and long whole numbers, and the double nearest a rational.
#pragma once

#include <gmpxx.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "exact/fraction.h"

namespace exact {

// A rational in decimal: exactly, however many decimals that takes, where its denominator has no
// prime factor but 2 and 5 (every figure typed as a decimal); else to 30 decimals rounded to
// nearest. No trailing zeros.
std::string DecimalText(const mpq_class& value, char separator = '.');

// A rational rounded to nearest (halves away from zero) with exactly `decimals` decimals.
std::string FixedText(const mpq_class& value, int decimals, char separator);
std::string FixedText(const Fraction<mpz_class>& value, int decimals, char separator);

// A double as std::to_chars writes it in the given format and precision, with the given
// separator: never the C library's locale, which the console leaves as "C" and the window sets
// to the user's.
std::string DoubleText(double value, std::chars_format format, int precision, char separator);

// The no-break space: between a number and its unit, and between groups of thousands.
inline constexpr char kNoBreakSpace[] = "\u00A0";

// FixedText for a reader: the whole part grouped by thousands with no-break spaces, in the
// Russian way ("20 132,00"), whatever the separator.
std::string GroupedText(const Fraction<mpz_class>& value, int decimals, char separator);
std::string GroupedText(const mpq_class& value, int decimals, char separator);
// A whole number grouped the same way.
std::string GroupedText(std::int64_t value);

// The double nearest to a rational, ties to even, subnormals included; an infinity beyond the
// largest double. Exact, on GMP's integers, whatever the process's locale.
double NearestDouble(const mpq_class& value);
double NearestDouble(const Fraction<mpz_class>& value);

// A whole number in decimal; one of more than 20 digits as its first 8 and last 8 digits around
// the count of all, "12345678…(цифр: 52 341)…87654321", so that a tableau of long figures stays
// readable and cheap: the ends come from a logarithm and a remainder, not from the whole text.
std::string ElidedDigits(const mpz_class& value);

// "p/q", or "p" where q is 1. A fraction of short parts is brought to lowest terms; one of long
// parts is shown as it stands, since a gcd of long numbers would cost more than the step.
std::string ExactFractionText(const Fraction<mpz_class>& value);

// A figure for a reader: its decimal where that is exact and short (with the separator), else
// ExactFractionText of it.
std::string ReaderNumberText(const mpq_class& value, char separator);

}  // namespace exact
