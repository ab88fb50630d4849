// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <string>

namespace planner {

// A rational in decimal: exactly where its denominator has no prime factor but 2 and 5, else
// to 30 decimals rounded to nearest; no trailing zeros.
std::string DecimalText(const mpq_class& value, char separator = '.');

// A rational rounded to nearest (halves away from zero) with exactly `decimals` decimals.
std::string FixedText(const mpq_class& value, int decimals, char separator);

// The double nearest to a rational (through its decimal text).
double NearestDouble(const mpq_class& value);

}  // namespace planner
