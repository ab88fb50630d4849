// SPDX-License-Identifier: MIT
#include "support/glpk_doubles.h"

#include <stdexcept>

namespace testing_support {

// Wraps a GLPK problem built from the doubles and runs fractional and whole-unit solves on it. The
// constructor fills the problem and the destructor frees it, so the free functions build a model
// for one call, run GLPK on it and turn the return code and status into a PeerOutcome.
// GlpkSolvedRelaxation instead keeps its model and the relaxation's basis statuses between calls,
// so that repeated searches start from the same basis.
GlpkModel::GlpkModel(const LpDoubles& lp, bool whole_units) : lp_(glp_create_prob()) {
  const int n = lp.products;
  glp_set_obj_dir(lp_, GLP_MAX);
  glp_add_rows(lp_, 2);
  glp_set_row_bnds(lp_, 1, GLP_UP, 0.0, 100.0);
  glp_set_row_bnds(lp_, 2, GLP_UP, 0.0, 100.0);
  glp_add_cols(lp_, n);
  // GLPK counts the entries from 1 and ignores element 0, hence the extra place; two rows by ten
  // products is the most that fits.
  int rows[1 + 2 * 10], columns[1 + 2 * 10];
  double values[1 + 2 * 10];
  int count = 0;
  for (int i = 1; i <= n; ++i) {
    const double line = lp.line[i - 1];
    if (line == LpDoubles::kNoBound) {
      glp_set_col_bnds(lp_, i, GLP_LO, 0.0, 0.0);
    } else {
      glp_set_col_bnds(lp_, i, GLP_DB, 0.0, line);
    }
    glp_set_obj_coef(lp_, i, lp.profit[i - 1]);
    if (whole_units) glp_set_col_kind(lp_, i, GLP_IV);
    for (int r = 1; r <= 2; ++r) {
      const double value = lp.Row(r)[i - 1];
      if (value == 0.0) continue;
      ++count;
      rows[count] = r;
      columns[count] = i;
      values[count] = value;
    }
  }
  glp_load_matrix(lp_, count, rows, columns, values);
}

GlpkModel::~GlpkModel() {
  glp_delete_prob(lp_);
}

namespace {

glp_smcp QuietSimplex() {
  glp_smcp parameters;
  glp_init_smcp(&parameters);
  parameters.msg_lev = GLP_MSG_OFF;
  return parameters;
}

glp_iocp QuietIntopt(bool presolve) {
  glp_iocp parameters;
  glp_init_iocp(&parameters);
  parameters.msg_lev = GLP_MSG_OFF;
  parameters.presolve = presolve ? GLP_ON : GLP_OFF;
  return parameters;
}

// A non-zero return code means that the solver did not finish, so the status is not read and both
// flags stay false.
PeerOutcome LpOutcome(glp_prob* lp, int returned) {
  PeerOutcome outcome;
  if (returned != 0) return outcome;
  const int status = glp_get_status(lp);
  outcome.unbounded = status == GLP_UNBND;
  outcome.optimal = status == GLP_OPT;
  if (outcome.optimal) outcome.profit = glp_get_obj_val(lp);
  return outcome;
}

PeerOutcome MipOutcome(glp_prob* lp, int returned) {
  PeerOutcome outcome;
  // With the presolver GLPK reports a relaxation without bound as "no primal or dual feasible
  // solution"; without it, the root LP's status says so.
  outcome.unbounded = returned == GLP_ENODFS || glp_get_status(lp) == GLP_UNBND;
  outcome.optimal = returned == 0 && glp_mip_status(lp) == GLP_OPT;
  if (outcome.optimal) outcome.profit = glp_mip_obj_val(lp);
  return outcome;
}

}  // namespace

PeerOutcome SolveWithGlpkSimplex(const LpDoubles& lp) {
  const GlpkModel model(lp);
  const glp_smcp parameters = QuietSimplex();
  return LpOutcome(model.get(), glp_simplex(model.get(), &parameters));
}

PeerOutcome SolveWithGlpkSimplexThenExact(const LpDoubles& lp) {
  const GlpkModel model(lp);
  const glp_smcp parameters = QuietSimplex();
  const int returned = glp_simplex(model.get(), &parameters);
  // glp_exact starts from the basis held in the problem object, so it is run only once glp_simplex
  // has returned 0.
  if (returned != 0) return LpOutcome(model.get(), returned);
  return LpOutcome(model.get(), glp_exact(model.get(), &parameters));
}

PeerOutcome SolveWithGlpkExactCold(const LpDoubles& lp) {
  const GlpkModel model(lp);
  const glp_smcp parameters = QuietSimplex();
  return LpOutcome(model.get(), glp_exact(model.get(), &parameters));
}

PeerOutcome SolveIntegerWithGlpkDoubles(const LpDoubles& lp) {
  const GlpkModel model(lp, true);
  const glp_iocp parameters = QuietIntopt(true);
  return MipOutcome(model.get(), glp_intopt(model.get(), &parameters));
}

// glp_simplex ignores the integer kind of the columns, so this solves the relaxation. The statuses
// go from GLPK's numbering from 1 into vectors that start at 0.
GlpkSolvedRelaxation::GlpkSolvedRelaxation(const LpDoubles& lp) : model_(lp, true) {
  const glp_smcp parameters = QuietSimplex();
  relaxation_optimal_ =
      glp_simplex(model_.get(), &parameters) == 0 && glp_get_status(model_.get()) == GLP_OPT;
  for (int r = 1; r <= glp_get_num_rows(model_.get()); ++r)
    row_status_.push_back(glp_get_row_stat(model_.get(), r));
  for (int i = 1; i <= glp_get_num_cols(model_.get()); ++i)
    column_status_.push_back(glp_get_col_stat(model_.get(), i));
}

PeerOutcome GlpkSolvedRelaxation::BestWholePlan() {
  if (!relaxation_optimal_) return PeerOutcome{false, true, 0};
  glp_prob* lp = model_.get();
  // Putting the saved statuses back makes the start of this search independent of the basis an
  // earlier call left behind.
  for (std::size_t r = 0; r < row_status_.size(); ++r)
    glp_set_row_stat(lp, static_cast<int>(r) + 1, row_status_[r]);
  for (std::size_t i = 0; i < column_status_.size(); ++i)
    glp_set_col_stat(lp, static_cast<int>(i) + 1, column_status_[i]);
  // Statuses alone give no factorisation and no solution values. Without its presolver glp_intopt
  // needs an optimal relaxation in the object, which glp_warm_up computes from the restored basis.
  if (glp_warm_up(lp) != 0) throw std::logic_error("GLPK's relaxation basis is singular");
  const glp_iocp parameters = QuietIntopt(false);
  return MipOutcome(lp, glp_intopt(lp, &parameters));
}

}  // namespace testing_support
