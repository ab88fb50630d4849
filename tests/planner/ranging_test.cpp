// SPDX-License-Identifier: MIT
// Ranging of the final basis on seeded grids whose final basis is not degenerate: against GLPK's
// sensitivity analysis with that basis loaded, and against an exact evaluation of the basis with
// the figure moved to each end of its range and just past it.
#include <glpk.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "certified/solve_run.h"
#include "exact/basis_solution.h"
#include "exact/decimal_grid.h"
#include "exact/exact_run.h"
#include "exact/final_figures.h"
#include "exact/shop_model.h"
#include "planner/plan_explanation.h"
#include "planner/ranging.h"
#include "runtime/decimal_separator.h"
#include "support/dense_tableau.h"
#include "support/random_grid.h"
#include "support/test_size.h"
#include "support/text_grid.h"

namespace {

using planner::Range;
using Value = exact::Fraction<mpz_class>;

// The problem with product i's profit set to value.
exact::ExactProblem WithProfit(const exact::ExactProblem& problem, int i, const mpq_class& value) {
  std::vector<mpq_class> profit = problem.profit;
  profit[i] = value;
  return exact::ExactProblem(std::move(profit), problem.figure);
}

// The basis is optimal and feasible for the programme: the reduced profits and the basic values.
struct BasisState {
  bool feasible = false;
  bool optimal = false;
};

// Read off the whole tableau by the book, apart from the engine.
BasisState StateOf(const exact::ExactProblem& problem, const exact::TableauBasis& basis) {
  testing_support::DenseTableau tableau(problem);
  if (!tableau.MoveTo(basis)) return {};
  BasisState state{.feasible = true, .optimal = true};
  for (int row = 1; row <= tableau.Rows(); ++row)
    state.feasible = state.feasible && sgn(tableau.At(0, row)) >= 0;
  for (int column = 1; column <= tableau.LastColumn(); ++column)
    state.optimal = state.optimal && sgn(tableau.At(column, 0)) <= 0;
  return state;
}

bool NotDegenerate(const exact::BasisSolution<mpz_class>& solution) {
  std::vector<bool> basic(solution.LastColumn() + 1);
  for (int row = 1; row <= solution.Rows(); ++row) {
    basic[solution.BasicColumn(row)] = true;
    if (solution.RowValue(row).Sign() == 0) return false;
  }
  for (int column = 1; column <= solution.LastColumn(); ++column)
    if (!basic[column] && solution.ReducedProfit(column).Sign() == 0) return false;
  return true;
}

// The programme with our basis loaded: columns the products, rows the constraint rows with the
// capacity, 100 per cent, as upper bound.
glp_prob* GlpkWithBasis(const exact::ExactProblem& problem, const exact::TableauBasis& basis) {
  const int n = problem.products;
  const int m = problem.ConstraintRows();
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, GLP_MAX);
  glp_add_rows(lp, m);
  glp_add_cols(lp, n);
  for (int r = 1; r <= m; ++r) {
    glp_set_row_bnds(lp, r, GLP_UP, 0, 100);
    glp_set_row_stat(lp, r, GLP_NU);
  }
  std::vector<int> rows{0}, columns{0};
  std::vector<double> values{0};
  for (int i = 1; i <= n; ++i) {
    glp_set_col_bnds(lp, i, GLP_LO, 0, 0);
    glp_set_obj_coef(lp, i, problem.profit[i - 1].get_d());
    glp_set_col_stat(lp, i, GLP_NL);
    for (int r = 1; r <= m; ++r) {
      const mpq_class& coefficient = problem.Coefficient(i, r);
      if (coefficient == 0) continue;
      rows.push_back(r);
      columns.push_back(i);
      values.push_back(coefficient.get_d());
    }
  }
  glp_load_matrix(lp, static_cast<int>(rows.size()) - 1, rows.data(), columns.data(),
                  values.data());
  for (int row = 1; row <= m; ++row) {
    const int column = basis[row];
    if (column <= n)
      glp_set_col_stat(lp, column, GLP_BS);
    else
      glp_set_row_stat(lp, column - n, GLP_BS);
  }
  return lp;
}

std::optional<double> End(double value) {
  if (std::fabs(value) >= DBL_MAX) return std::nullopt;
  return value;
}

void ExpectEnd(const std::optional<Value>& ours, std::optional<double> glpk, const char* what,
               int trial, int index) {
  ASSERT_EQ(ours.has_value(), glpk.has_value()) << what << " trial " << trial << " #" << index;
  if (!ours) return;
  const double value = ours->ToMpq().get_d();
  EXPECT_LE(std::fabs(value - *glpk), 1e-9 * std::max(1.0, std::fabs(value)))
      << what << " trial " << trial << " #" << index << ": " << value << " against " << *glpk;
}

// A little past an end, outward.
mpq_class Past(const Value& end, int direction) {
  const mpq_class value = end.ToMpq();
  return value + direction * (abs(value) + 1) / 1000000;
}

// Moving one figure to an end keeps the basis, moving it a little further loses it.
void CheckExactly(const exact::ExactProblem& problem, const exact::TableauBasis& basis,
                  const planner::PlanExplanation& e, int trial) {
  for (int i = 0; i < problem.products; ++i) {
    const Range& range = e.profit_ranges[i];
    for (int direction : {-1, 1}) {
      const std::optional<Value>& end = direction < 0 ? range.low : range.high;
      if (!end) continue;
      const exact::ExactProblem at = WithProfit(problem, i, end->ToMpq());
      const exact::ExactProblem past = WithProfit(problem, i, Past(*end, direction));
      EXPECT_TRUE(StateOf(at, basis).optimal) << "trial " << trial << " product " << i + 1;
      EXPECT_FALSE(StateOf(past, basis).optimal) << "trial " << trial << " product " << i + 1;
    }
  }
  for (int r = 0; r < problem.ConstraintRows(); ++r) {
    const Range& range = *e.shops[r].capacity_range;
    // A capacity of P per cent is the row's figures times P / 100.
    const auto scaled = [&](const mpq_class& percent) {
      std::vector<std::vector<mpq_class>> figure = problem.figure;
      for (int i = 0; i < problem.products; ++i) figure[i][r] *= percent / 100;
      return exact::ExactProblem(problem.profit, std::move(figure));
    };
    for (int direction : {-1, 1}) {
      const std::optional<Value>& end = direction < 0 ? range.low : range.high;
      if (!end || end->Sign() <= 0) continue;
      EXPECT_TRUE(StateOf(scaled(end->ToMpq()), basis).feasible)
          << "trial " << trial << " row " << r + 1;
      EXPECT_FALSE(StateOf(scaled(Past(*end, direction)), basis).feasible)
          << "trial " << trial << " row " << r + 1;
    }
  }
}

TEST(Ranging, AgreesWithGlpkSensitivityAnalysisAndWithTheBasisItself) {
  glp_term_out(GLP_OFF);
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(20261216);
  const int trials = testing_support::SweepSize(300, 3000);
  int compared = 0;
  for (int trial = 0; trial < trials; ++trial) {
    const int n = 1 + static_cast<int>(random() % 10);
    const testing_support::RandomGrid random_grid = trial % 2 == 0
                                                        ? testing_support::RealisticGrid(random, n)
                                                        : testing_support::DecimalGrid(random, n);
    testing_support::TextGrid grid = testing_support::TextsOf(random_grid);
    testing_support::RecordedMessages messages;
    const certified::SolveRunResult run = certified::SolveRun(grid, messages);
    const exact::ExactProblem& problem = random_grid.exact;
    const planner::PlanExplanation e =
        planner::ExplainPlan(run.plan.Problem(), run.plan.exact, run.quantities, 0);
    if (e.Unbounded()) {
      EXPECT_TRUE(e.profit_ranges.empty());
      continue;
    }
    const exact::TableauBasis& basis = run.plan.exact.basis;
    exact::BasisSolution<mpz_class> solution(run.plan.Model());
    ASSERT_TRUE(solution.Solve(basis));
    if (!NotDegenerate(solution)) continue;
    ++compared;

    glp_prob* lp = GlpkWithBasis(problem, basis);
    ASSERT_EQ(glp_warm_up(lp), 0) << "trial " << trial;
    ASSERT_EQ(glp_get_status(lp), GLP_OPT) << "trial " << trial;
    for (int i = 1; i <= n; ++i) {
      const Range& range = e.profit_ranges[i - 1];
      if (glp_get_col_stat(lp, i) == GLP_BS) {
        double low, high, value1, value2;
        int var1, var2;
        // GLPK numbers the rows first, then the columns.
        glp_analyze_coef(lp, problem.ConstraintRows() + i, &low, &var1, &value1, &high, &var2,
                         &value2);
        ExpectEnd(range.low, End(low), "profit low", trial, i);
        ExpectEnd(range.high, End(high), "profit high", trial, i);
      } else {
        // Not basic: up to the profit at which it would pay to make it.
        ExpectEnd(range.low, std::nullopt, "profit low", trial, i);
        ExpectEnd(range.high, glp_get_obj_coef(lp, i) - glp_get_col_dual(lp, i), "profit high",
                  trial, i);
      }
    }
    for (int r = 1; r <= problem.ConstraintRows(); ++r) {
      const Range& range = *e.shops[r - 1].capacity_range;
      if (glp_get_row_stat(lp, r) == GLP_BS) {
        // Spare capacity: from the load upwards.
        ExpectEnd(range.low, glp_get_row_prim(lp, r), "capacity low", trial, r);
        ExpectEnd(range.high, std::nullopt, "capacity high", trial, r);
      } else {
        double low, high;
        int var1, var2;
        glp_analyze_bound(lp, r, &low, &var1, &high, &var2);
        ExpectEnd(range.low, End(low), "capacity low", trial, r);
        ExpectEnd(range.high, End(high), "capacity high", trial, r);
      }
    }
    glp_delete_prob(lp);
    CheckExactly(problem, basis, e, trial);
    if (HasFailure()) break;
  }
  std::printf("compared the ranging of %d grids of %d with a basis that is not degenerate\n",
              compared, trials);
  EXPECT_GT(compared, trials / 4);
}

}  // namespace

namespace {

exact::DecimalGrid GridOf(const std::vector<std::vector<std::string>>& texts) {
  exact::DecimalGrid grid;
  grid.products = static_cast<int>(texts.size());
  for (int i = 0; i < grid.products; ++i) {
    for (std::size_t j = 0; j < texts[i].size(); ++j) {
      if (texts[i][j].find_first_not_of('-') == std::string::npos) continue;  // a closed cell
      grid.cells[i][j] = exact::ReadDecimal(texts[i][j], ',');
    }
  }
  return grid;
}

// Ten products alike to 20 digits whose shop figures differ in tails of 1 500 digits; some
// share one product's figures, so that candidates for an end tie exactly.
std::vector<std::vector<std::string>> LongTails(std::mt19937_64& random) {
  const auto tail = [&random] {
    std::string text = "1000," + std::string(20, '0');
    for (int d = 0; d < 1500; ++d) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  std::vector<std::vector<std::string>> texts;
  for (int i = 0; i < 10; ++i) {
    std::vector<std::string> row(13, "0");
    if (i > 0 && random() % 3 == 0) {
      row = texts[0];
      row[3] = "0";
    } else {
      row[0] = std::to_string(5 + random() % 10);
      row[1] = tail();
      row[2] = random() % 4 == 0 ? "0" : tail();
    }
    row[3 + i] = "500";
    texts.push_back(row);
  }
  return texts;
}

void ExpectSameEnd(const std::optional<Value>& a, const std::optional<Value>& b, int trial) {
  ASSERT_EQ(a.has_value(), b.has_value()) << "trial " << trial;
  if (!a) return;
  EXPECT_EQ(a->num, b->num) << "trial " << trial;
  EXPECT_EQ(a->den, b->den) << "trial " << trial;
}

// Ordering the candidates by intervals picks the same ends, in the same terms, as ordering them
// by the exact figures: on ordinary grids (the intervals taken on short figures too) and on long
// ones.
TEST(Ranging, IntervalsPickTheSameEndsAsExactFigures) {
  std::mt19937_64 random(20261217);
  int ranged = 0, cheaper = 0;
  for (int trial = 0; trial < 160; ++trial) {
    const int n = 1 + static_cast<int>(random() % 10);
    const exact::DecimalGrid grid =
        GridOf(trial % 4 == 3   ? LongTails(random)
               : trial % 2 == 0 ? testing_support::RealisticGrid(random, n).texts
                                : testing_support::DecimalGrid(random, n).texts);
    const exact::ExactOutcome outcome = exact::RunExactStage(grid, std::nullopt);
    if (outcome.unbounded()) continue;
    const exact::ShopModel<mpz_class>& model = outcome.Model();
    const exact::ExactProblem problem(model);
    const exact::BasisSolution<mpz_class> basis = exact::FinalBasis(model, outcome);
    const planner::Ranging by_figures = planner::RangeBasis(problem, basis, SIZE_MAX);
    const planner::Ranging by_intervals = planner::RangeBasis(problem, basis, 0);
    for (std::size_t i = 0; i < by_figures.profit.size(); ++i) {
      ExpectSameEnd(by_figures.profit[i].low, by_intervals.profit[i].low, trial);
      ExpectSameEnd(by_figures.profit[i].high, by_intervals.profit[i].high, trial);
    }
    for (std::size_t r = 0; r < by_figures.capacity.size(); ++r) {
      ExpectSameEnd(by_figures.capacity[r].low, by_intervals.capacity[r].low, trial);
      ExpectSameEnd(by_figures.capacity[r].high, by_intervals.capacity[r].high, trial);
    }
    // The work counted is what each way formed: the intervals' never more.
    EXPECT_GT(by_intervals.work, 0) << "trial " << trial;
    EXPECT_LE(by_intervals.work, by_figures.work) << "trial " << trial;
    if (by_intervals.work < by_figures.work) ++cheaper;
    ++ranged;
  }
  EXPECT_GT(ranged, 100);
  EXPECT_GT(cheaper, ranged / 2);
}

}  // namespace
