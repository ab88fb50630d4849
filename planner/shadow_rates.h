// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <vector>

#include "exact/basis_solution.h"
#include "exact/fraction.h"
#include "exact/work_meter.h"

namespace planner {

// How fast the greatest profit moves with one shop's capacity at 100 %, per per cent: just
// above it (up) and just below it (down), the right and left derivatives. They differ from each
// other, and from the final basis's dual, only where the optimum is degenerate.
struct ShadowRates {
  exact::Fraction<mpz_class> up, down;
};

// Every constraint row's rates, [row - 1], from an optimal basis. Where a row at 0 would turn
// negative as the capacity moves, the dual simplex on the moved capacity finds the basis that
// holds beyond it, by Bland's rule so that it cannot cycle; every solve is charged to the meter.
std::vector<ShadowRates> OneSidedRates(const exact::BasisSolution<mpz_class>& optimum,
                                       exact::WorkMeter& meter);

}  // namespace planner
