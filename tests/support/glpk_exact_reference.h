// SPDX-License-Identifier: MIT
#pragma once

#include <glpk.h>
#include <gmpxx.h>

#include <optional>
#include <utility>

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
// The programme as GLPK takes it, each row and the objective scaled to whole numbers; lp is null
// when an entry would not be a whole number below 2^53.
struct ScaledProblem {
  glp_prob* lp = nullptr;
  mpz_class profit_scale;
  double largest_entry = 0;  // of the scaled rows and objective
  ScaledProblem() = default;
  ScaledProblem(ScaledProblem&& other) noexcept
      : lp(std::exchange(other.lp, nullptr)),
        profit_scale(std::move(other.profit_scale)),
        largest_entry(other.largest_entry) {}
  ScaledProblem(const ScaledProblem&) = delete;
  ScaledProblem& operator=(const ScaledProblem&) = delete;
  ~ScaledProblem();
};
ScaledProblem ScaleForGlpk(const exact::ExactProblem& problem);

struct GlpkIntegerOutcome {
  bool optimal = false;
  mpq_class profit;  // the best whole-unit plan's, when optimal
};

// The best whole-unit profit by GLPK's branch and cut (glp_intopt with its presolver). Its
// arithmetic is floating point, so it is asked only where the scaled entries stay below
// largest_entry; nullopt otherwise.
std::optional<GlpkIntegerOutcome> SolveIntegerWithGlpk(const exact::ExactProblem& problem,
                                                       double largest_entry = 1e6);

// The profit at the vertex that the basis of a solved programme defines (columns x1 ... xN, rows
// named as the LP file names them, in any order), solved for exactly.
mpq_class VertexProfit(const exact::ExactProblem& problem, glp_prob* lp);

// Without vertex_profit, the outcome's profit is left 0 (the benchmark times GLPK alone).
std::optional<GlpkExactOutcome> SolveExactlyWithGlpk(const exact::ExactProblem& problem,
                                                     bool vertex_profit = true);

}  // namespace testing_support
