// SPDX-License-Identifier: MIT
#include "support/glpk_exact_reference.h"

#include "certified/shop_names.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

namespace {

// The double of a whole number below 2^53, which it holds exactly; nullopt otherwise.
std::optional<double> ExactDouble(const mpq_class& value) {
  // GMP keeps a canonical fraction's denominator positive, so 1 means whole. The bound is on the
  // magnitude and excludes 2^53 itself.
  if (value.get_den() != 1 || abs(value.get_num()) >= mpz_class(1) << 53) return std::nullopt;
  return value.get_d();
}

// The smallest whole factor that clears the fractions: 10/3 and 5/2 give 6. A zero has denominator
// 1 and changes nothing, and an empty list gives 1.
mpz_class DenominatorLcm(const std::vector<mpq_class>& values) {
  mpz_class lcm = 1;
  for (const mpq_class& v : values) mpz_lcm(lcm.get_mpz_t(), lcm.get_mpz_t(), v.get_den_mpz_t());
  return lcm;
}

}  // namespace

// The profit at the vertex where the structural columns that are not basic are 0 and the rows
// that are not basic are at their capacity: a square system, solved by Gauss-Jordan elimination.
mpq_class VertexProfit(const exact::ExactProblem& problem, glp_prob* lp) {
  // GLPK's lookups by name below need this index; without it glp_find_col and glp_find_row stop
  // with an error.
  glp_create_index(lp);
  std::vector<int> basic_columns;
  for (int i = 1; i <= problem.products; ++i) {
    const int column = glp_find_col(lp, ("x" + std::to_string(i)).c_str());
    if (column == 0) throw std::logic_error("GLPK's programme has no column x" + std::to_string(i));
    // Kept zero-based, to index problem.figure and problem.profit directly.
    if (glp_get_col_stat(lp, column) == GLP_BS) basic_columns.push_back(i - 1);
  }
  std::vector<std::vector<mpq_class>> system;  // [equation] coefficients then right-hand side
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    const int row = glp_find_row(lp, certified::ShopId(r).c_str());
    if (row == 0) throw std::logic_error("GLPK's programme has no row " + certified::ShopId(r));
    // A basic row has its own slack in the basis, so it need not be at capacity and gives no
    // equation.
    if (glp_get_row_stat(lp, row) == GLP_BS) continue;
    std::vector<mpq_class> equation;
    for (int i : basic_columns) {
      const mpq_class& v = problem.figure[i][r - 1];
      // A figure of 0 means the product takes nothing from this shop, and must not reach the
      // division. A figure of 25 becomes the coefficient 4, against a capacity of 100.
      equation.push_back(v == 0 ? mpq_class(0) : mpq_class(100 / v));
    }
    equation.emplace_back(100);
    system.push_back(std::move(equation));
  }
  const std::size_t k = basic_columns.size();
  // A basis has as many members as there are rows. With k structural columns in it, k rows are
  // left outside, which gives k equations for k unknowns.
  if (system.size() != k) throw std::logic_error("GLPK's basis is not square");
  for (std::size_t col = 0; col < k; ++col) {
    std::size_t pivot = col;
    while (pivot < k && system[pivot][col] == 0) ++pivot;
    if (pivot == k) throw std::logic_error("GLPK's basis is singular");
    std::swap(system[col], system[pivot]);
    // Copied, since dividing the row overwrites the diagonal entry it comes from. The factor below
    // is copied for the same reason.
    const mpq_class divisor = system[col][col];
    for (mpq_class& entry : system[col]) entry /= divisor;
    for (std::size_t row = 0; row < k; ++row) {
      if (row == col || system[row][col] == 0) continue;
      const mpq_class factor = system[row][col];
      // Starting at col is enough, as the pivot row already holds 0 in the earlier columns. Column
      // k is the right-hand side and must be carried along.
      for (std::size_t c = col; c <= k; ++c) system[row][c] -= factor * system[col][c];
    }
  }
  mpq_class profit = 0;
  // The system is now the identity, so the right-hand side of equation j is the quantity of basic
  // column j. Products outside the basis are 0 and add nothing.
  for (std::size_t j = 0; j < k; ++j) profit += problem.profit[basic_columns[j]] * system[j][k];
  return profit;
}

ScaledProblem::~ScaledProblem() {
  // The pointer is null after a move or when scaling gave up.
  if (lp != nullptr) glp_delete_prob(lp);
}

ScaledProblem ScaleForGlpk(const exact::ExactProblem& problem) {
  const int n = problem.products;
  const int m = problem.ConstraintRows();
  ScaledProblem scaled;
  scaled.profit_scale = DenominatorLcm(problem.profit);
  const mpz_class& profit_scale = scaled.profit_scale;

  // GLPK reads these arrays from index 1, so element 0 is a placeholder.
  std::vector<int> rows{0}, columns{0};
  std::vector<double> values{0};
  std::vector<double> capacities(m + 1);
  for (int r = 1; r <= m; ++r) {
    std::vector<mpq_class> coefficients(n);
    for (int i = 0; i < n; ++i) {
      const mpq_class& v = problem.figure[i][r - 1];
      if (v != 0) coefficients[i] = 100 / v;
    }
    // Multiplying a row and its capacity by the same positive number keeps the constraint
    // unchanged. Figures 30 and 75 give 10/3 and 4/3, so the scale is 3, the entries are 10 and 4,
    // and the capacity is 300.
    const mpq_class scale = DenominatorLcm(coefficients);
    const std::optional<double> capacity = ExactDouble(100 * scale);
    // The GLPK object is created after the last conversion, so an early return carries a null lp
    // and has nothing to free.
    if (!capacity) return scaled;
    capacities[r] = *capacity;
    for (int i = 0; i < n; ++i) {
      if (coefficients[i] == 0) continue;
      const std::optional<double> value = ExactDouble(coefficients[i] * scale);
      if (!value) return scaled;
      rows.push_back(r);
      columns.push_back(i + 1);
      values.push_back(*value);
      scaled.largest_entry = std::max(scaled.largest_entry, std::fabs(*value));
    }
  }
  std::vector<double> profits(n + 1);
  for (int i = 0; i < n; ++i) {
    // Scaling the objective leaves the best plan the same but multiplies its profit, so readers of
    // GLPK's objective value must divide by profit_scale.
    const std::optional<double> profit = ExactDouble(problem.profit[i] * profit_scale);
    if (!profit) return scaled;
    profits[i + 1] = *profit;
    scaled.largest_entry = std::max(scaled.largest_entry, std::fabs(*profit));
  }

  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, GLP_MAX);
  glp_add_rows(lp, m);
  for (int r = 1; r <= m; ++r) {
    glp_set_row_name(lp, r, certified::ShopId(r).c_str());
    glp_set_row_bnds(lp, r, GLP_UP, 0.0, capacities[r]);
  }
  glp_add_cols(lp, n);
  for (int i = 1; i <= n; ++i) {
    glp_set_col_name(lp, i, ("x" + std::to_string(i)).c_str());
    glp_set_col_bnds(lp, i, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(lp, i, profits[i]);
  }
  // The count leaves out the placeholder at index 0.
  glp_load_matrix(lp, static_cast<int>(rows.size()) - 1, rows.data(), columns.data(),
                  values.data());
  scaled.lp = lp;
  return scaled;
}

std::optional<GlpkExactOutcome> SolveExactlyWithGlpk(const exact::ExactProblem& problem,
                                                     bool vertex_profit) {
  const ScaledProblem scaled = ScaleForGlpk(problem);
  if (scaled.lp == nullptr) return std::nullopt;
  glp_prob* lp = scaled.lp;
  GlpkExactOutcome outcome;
  glp_smcp parameters;
  glp_init_smcp(&parameters);
  parameters.msg_lev = GLP_MSG_OFF;
  // A non-zero return means that the solver stopped early; both flags then stay false, which is
  // distinct from the nullopt of a programme that could not be scaled.
  if (glp_exact(lp, &parameters) == 0) {
    const int status = glp_get_status(lp);
    outcome.unbounded = status == GLP_UNBND;
    outcome.optimal = status == GLP_OPT;
    // The profit is rebuilt from the unscaled problem and GLPK's basis, so no scale has to be
    // undone here.
    if (outcome.optimal && vertex_profit) outcome.profit = VertexProfit(problem, lp);
  }
  return outcome;
}

std::optional<GlpkIntegerOutcome> SolveIntegerWithGlpk(const exact::ExactProblem& problem,
                                                       double largest_entry) {
  const ScaledProblem scaled = ScaleForGlpk(problem);
  if (scaled.lp == nullptr || scaled.largest_entry > largest_entry) return std::nullopt;
  for (int i = 1; i <= problem.products; ++i) glp_set_col_kind(scaled.lp, i, GLP_IV);
  glp_iocp parameters;
  glp_init_iocp(&parameters);
  parameters.msg_lev = GLP_MSG_OFF;
  // With the presolver on, glp_intopt needs no optimal basis of the relaxed programme beforehand,
  // so no simplex call comes first.
  parameters.presolve = GLP_ON;
  GlpkIntegerOutcome outcome;
  const int status = glp_intopt(scaled.lp, &parameters);
  outcome.optimal = status == 0 && glp_mip_status(scaled.lp) == GLP_OPT;
  // Whole quantities times whole scaled profits below 2^53: the double is the exact value.
  if (outcome.optimal) outcome.profit = mpq_class(glp_mip_obj_val(scaled.lp)) / scaled.profit_scale;
  return outcome;
}

}  // namespace testing_support
