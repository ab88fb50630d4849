// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "exact/fraction.h"

namespace planner {

// A rational in decimal: exactly, however many decimals that takes, where its denominator has no
// prime factor but 2 and 5 (every figure typed as a decimal); else to 30 decimals rounded to
// nearest. No trailing zeros.
std::string DecimalText(const mpq_class& value, char separator = '.');

// A rational rounded to nearest (halves away from zero) with exactly `decimals` decimals.
std::string FixedText(const mpq_class& value, int decimals, char separator);
std::string FixedText(const exact::Fraction<mpz_class>& value, int decimals, char separator);

// The no-break space: between a number and its unit, and between groups of thousands.
inline constexpr char kNoBreakSpace[] = "\u00A0";

// FixedText for a reader: the whole part grouped by thousands with no-break spaces, in the
// Russian way ("20 132,00"), whatever the separator.
std::string GroupedText(const exact::Fraction<mpz_class>& value, int decimals, char separator);
std::string GroupedText(const mpq_class& value, int decimals, char separator);
// A whole number grouped the same way.
std::string GroupedText(std::int64_t value);

// The double nearest to a rational, ties to even, subnormals included; an infinity beyond the
// largest double. Exact, on GMP's integers, whatever the process's locale.
double NearestDouble(const mpq_class& value);
double NearestDouble(const exact::Fraction<mpz_class>& value);

}  // namespace planner
