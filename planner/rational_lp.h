// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <vector>

namespace planner {

// A linear programme in rational arithmetic: maximise objective · x subject to
// rows[k] · x <= bounds[k] for every k, and x >= 0. Bounds may be negative.
struct RationalLp {
  std::vector<mpq_class> objective;
  std::vector<std::vector<mpq_class>> rows;
  std::vector<mpq_class> bounds;
};

struct LpSolution {
  enum class Status { kOptimal, kInfeasible, kUnbounded };
  Status status = Status::kInfeasible;
  std::vector<mpq_class> x;  // when optimal
  mpq_class value;           // when optimal
};

// Solves the programme exactly with a two-phase tableau simplex: one artificial column makes the
// slack basis feasible where a bound is negative. The largest reduced profit enters until 50
// pivots have been made in a phase, Bland's rule after that, so every phase ends.
LpSolution SolveRationalLp(const RationalLp& lp);

}  // namespace planner
