// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <optional>

#include "exact/exact_problem.h"

namespace testing_support {

struct GlpkExactOutcome {
  bool unbounded = false;
  bool optimal = false;
  // When optimal: the profit of the vertex that GLPK's final basis defines, solved for exactly
  // (GLPK itself reports it only as a double summed in floating point).
  mpq_class profit;
};

// Solves the programme with GLPK's rational simplex (glp_exact). GLPK takes doubles, so each
// constraint row is multiplied by the least common multiple of its coefficients' denominators
// and the objective by that of the profits' denominators; nullopt when an entry of the scaled
// programme is not a whole number below 2^53, where doubles would no longer be exact.
// Without vertex_profit, the outcome's profit is left 0 (the benchmark times GLPK alone).
std::optional<GlpkExactOutcome> SolveExactlyWithGlpk(const exact::ExactProblem& problem,
                                                     bool vertex_profit = true);

}  // namespace testing_support
