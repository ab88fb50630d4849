// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <string>

#include "exact/fraction.h"

namespace cli {

// A whole number in decimal; one of more than 20 digits as its first 8 and last 8 digits around
// the count of all, "12345678…(цифр: 52 341)…87654321", so that a tableau of long figures stays
// readable and cheap: the ends come from a logarithm and a remainder, not from the whole text.
std::string ElidedDigits(const mpz_class& value);

// "p/q", or "p" where q is 1. A fraction of short parts is brought to lowest terms; one of long
// parts is shown as it stands, since a gcd of long numbers would cost more than the step.
std::string ExactFractionText(const exact::Fraction<mpz_class>& value);

// A figure for a reader: its decimal where that is exact and short (with the separator), else
// ExactFractionText of it.
std::string ReaderNumberText(const mpq_class& value, char separator);

}  // namespace cli
