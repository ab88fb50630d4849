// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <vector>

#include "exact/decimal_grid.h"
#include "exact/fraction.h"
#include "steps/float_run_record.h"

namespace steps {

// An entry of the float tableau that is 0 in exact arithmetic in the same basis: what is left of
// a subtraction of numbers equal in fractions but not as doubles.
struct RoundingResidue {
  int row = 0;
  int column = 0;
  double value = 0.0;
};

// The residues of the float tableau, row by row, against the exact tableau of its basis,
// [column][row].
std::vector<RoundingResidue> RoundingResidues(
    const FloatTableau& tableau, const std::vector<std::vector<exact::Fraction<mpz_class>>>& exact);

// True when a figure written out in full has more than 40 digits, too long for the exact view of
// every step to stay as cheap as the float run.
bool TooLongToMark(const exact::DecimalGrid& figures);

}  // namespace steps
