// SPDX-License-Identifier: MIT
#pragma once

#include <glpk.h>

#include <vector>

#include "support/lp_doubles.h"
#include "support/peer_outcome.h"

namespace testing_support {

// GLPK's problem object for the programme, built from the LP file's doubles with the lines as
// column bounds; whole_units makes every column integer.
class GlpkModel {
 public:
  explicit GlpkModel(const LpDoubles& lp, bool whole_units = false);
  GlpkModel(const GlpkModel&) = delete;
  GlpkModel& operator=(const GlpkModel&) = delete;
  ~GlpkModel();
  glp_prob* get() const { return lp_; }

 private:
  glp_prob* lp_;
};

// Each builds the model, solves it and frees it, as a program that read the file would:
// glp_simplex at its defaults;
PeerOutcome SolveWithGlpkSimplex(const LpDoubles& lp);
// glp_simplex, then glp_exact from its final basis, as GLPK certifies an answer;
PeerOutcome SolveWithGlpkSimplexThenExact(const LpDoubles& lp);
// glp_exact alone, from the slack basis;
PeerOutcome SolveWithGlpkExactCold(const LpDoubles& lp);
// glp_intopt with its presolver, for the best whole-unit plan.
PeerOutcome SolveIntegerWithGlpkDoubles(const LpDoubles& lp);

// glp_intopt given the relaxation's optimal basis, as the planner's search is given the decided
// one: the model is built and its relaxation solved once, and each search puts that basis back
// and factorises it (glp_warm_up) before the branch and cut, without the presolver. Where the
// relaxation has no bound, the search does no work, as the planner's does not.
class GlpkSolvedRelaxation {
 public:
  explicit GlpkSolvedRelaxation(const LpDoubles& lp);
  PeerOutcome BestWholePlan();

 private:
  GlpkModel model_;
  bool relaxation_optimal_ = false;  // else unbounded, and so is every search
  std::vector<int> row_status_, column_status_;
};

}  // namespace testing_support
