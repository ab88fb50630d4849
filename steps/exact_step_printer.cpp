// SPDX-License-Identifier: MIT
#include "steps/exact_step_printer.h"

#include "steps/steps_preamble.h"
#include "steps/tableau_text.h"
#include "exact/number_text.h"
#include "exact/shop_model.h"
#include "planner/text_wrap.h"
#include "solver/planning_state.h"

namespace steps {

namespace {

using Solution = exact::BasisSolution<mpz_class>;

std::string Fraction(const exact::Fraction<mpz_class>& value) {
  return exact::ExactFractionText(value);
}

// The whole tableau of the solution's basis, [column][row].
std::vector<std::vector<exact::Fraction<mpz_class>>> Entries(const Solution& t) {
  std::vector<std::vector<exact::Fraction<mpz_class>>> entries;
  // Column first, as in the float tableau; element 0 of each column belongs to the objective row.
  for (int c = 0; c <= t.LastColumn(); ++c) entries.push_back(t.FullColumn(c));
  return entries;
}

// Renders the tableau at the solution's current basis. A pivot_column of -1 means that no pivot
// follows, which leaves every ratio blank, as in the closing table.
std::string TableauOf(const Solution& t, int pivot_column, int pivot_row) {
  const auto entries = Entries(t);
  TableauView view = NamedView(t.Products(), t.LastColumn(), t.Basis(), pivot_column, pivot_row);
  for (int r = 0; r <= t.Rows(); ++r) {
    std::vector<std::string> line;
    for (int c = 0; c <= t.LastColumn(); ++c) line.push_back(Fraction(entries[c][r]));
    view.cells.push_back(line);
    const bool eligible = pivot_column >= 0 && r > 0 && entries[pivot_column][r].Sign() > 0;
    // Divides the right-hand side by the entry through cross-multiplication: 100/1 over 5/2 gives
    // 200/5, which is 40. The eligibility test keeps a zero entry out of the denominator.
    view.ratios.push_back(eligible ? Fraction(exact::Fraction<mpz_class>::Of(
                                         entries[0][r].num * entries[pivot_column][r].den,
                                         entries[0][r].den * entries[pivot_column][r].num))
                                   : "");
  }
  return TableauText(view);
}

// Has to run before PivotTo: until then BasicColumn(row) is still the leaving column, and the
// entry shown is the pivot element itself.
std::string Header(const std::string& title, const Solution& t, int column, int row) {
  return PivotHeading(title, column, t.BasicColumn(row), row, Fraction(t.FullColumn(column)[row]),
                      t.Products()) +
         "\n" + TableauOf(t, column, row);
}

// Moves the solution to the basis with the column entering in the row.
void PivotTo(Solution& t, int column, int row) {
  // The basis is copied with one slot replaced and then solved afresh, so the column that was
  // basic in this row is the one that leaves.
  exact::TableauBasis next = t.Basis();
  next[row] = column;
  // A pivot on a non-zero entry keeps the basis regular.
  if (!t.Solve(next)) throw std::logic_error("an exact step made the basis singular");
}

// Jumps straight to a basis without a pivot, for the start and for places where the replay cannot
// lead there.
void MoveTo(Solution& t, const exact::TableauBasis& basis) {
  if (!t.Solve(basis)) throw std::logic_error("the exact stage started from a singular basis");
}

std::string StartText(exact::ExactStart start) {
  switch (start) {
    case exact::ExactStart::kFloatBasis:
      return "Точный этап начинает с итогового базиса расчёта.\n";
    case exact::ExactStart::kSlackBasisFloatSingular:
      return "Точный этап начинает с исходной таблицы: итоговый базис расчёта в точных дробях "
             "вырожден.\n";
    case exact::ExactStart::kSlackBasisFloatInfeasible:
      return "Точный этап начинает с исходной таблицы: итоговый базис расчёта в точных дробях "
             "недопустим (отрицательная правая часть).\n";
    case exact::ExactStart::kSlackBasisNoFloatBasis:
      return "Точный этап начинает с исходной таблицы: расчёт не завершился.\n";
  }
  return {};
}

}  // namespace

// Drops the record of an earlier run, so that one printer can watch several runs in turn.
void ExactStepPrinter::Started() {
  pivots_.clear();
  float_basis_.clear();
}

// The indices are enough: Write works out each tableau again in exact fractions.
void ExactStepPrinter::Pivoted(int column, int row) {
  pivots_.push_back({column, row});
}

void ExactStepPrinter::Finished(solver::FloatRunEnd end, const solver::StepChoice&) {
  // The basis stays empty here, matching PlanFromCells, which gives the exact stage no float basis
  // after such a run.
  if (end == solver::FloatRunEnd::kPivotBound) return;
  // Copied now because the next setup overwrites the shared array. Slot 0 comes along, so that
  // index r is row r, as PivotTo expects.
  float_basis_.assign(solver::BasisColumn, solver::BasisColumn + solver::ConstraintRowCount() + 1);
}

// Replays the float run's pivots in exact fractions from the slack basis, then the exact stage's
// pivots from the basis where that stage began, and closes with the final table and its result.
// Both replays move the same solution t, so its basis must be the right one before each heading is
// written.
void ExactStepPrinter::Write(const certified::CertifiedPlan& plan,
                             const std::function<void(std::string_view)>& out) const {
  const exact::ShopModel<mpz_class>& model = plan.Model();
  const exact::ExactOutcome& outcome = plan.exact;
  const int n = model.products;
  Solution t(model);
  MoveTo(t, exact::SlackBasis(n));
  bool written = false;  // a blank line goes between the parts
  const auto part = [&](const std::string& text) {
    out(planner::Wrapped(written ? "\n" + text : text));
    written = true;
  };
  part(ProgrammeText(plan.Problem(), separator_));
  part(ExactRulesText());
  bool replayed = true;
  for (std::size_t k = 0; k < pivots_.size(); ++k) {
    const auto [column, row] = pivots_[k];
    const std::string step = "Шаг " + std::to_string(k + 1);
    const std::vector<exact::Fraction<mpz_class>> entries = t.FullColumn(column);
    // An exact step needs a positive pivot element and a positive objective entry. Rounding can
    // leave a tiny positive float where the exact value is 0, and such a step cannot be repeated.
    // The replay names the failing value and stops, since the later pivots build on this one.
    if (entries[row].Sign() <= 0 || entries[0].Sign() <= 0) {
      const std::string name = ColumnName(column, n);
      part(step + " расчёта (входит " + name + ", строка " + std::to_string(row) +
           ") в точных дробях невозможен: " +
           (entries[row].Sign() <= 0
                ? "ведущий элемент равен " + Fraction(entries[row])
                : "элемент строки прибыли в столбце " + name + " равен " + Fraction(entries[0])) +
           ". Этот шаг опирался на остаток округления.\n");
      replayed = false;
      break;
    }
    part(Header(step, t, column, row));
    PivotTo(t, column, row);
  }
  part(StartText(outcome.start));
  // The exact pivots make sense only from the basis that the stage started with. A slack start
  // sends t back to the slack basis. With a float start, a complete replay has already brought t
  // there, and only a replay that broke off needs the jump to float_basis_.
  if (outcome.start != exact::ExactStart::kFloatBasis) {
    MoveTo(t, exact::SlackBasis(n));
  } else if (!replayed) {
    MoveTo(t, float_basis_);
  }
  for (std::size_t k = 0; k < outcome.pivots.size(); ++k) {
    const exact::ExactPivot& pivot = outcome.pivots[k];
    part(Header("Шаг точного этапа " + std::to_string(k + 1), t, pivot.column, pivot.row));
    PivotTo(t, pivot.column, pivot.row);
  }
  std::string last = "Итоговая таблица в точных дробях\n" + TableauOf(t, -1, -1);
  // An unbounded plan has no optimum, so the text ends with the column that shows it, and no
  // quantities or profit follow.
  if (outcome.unbounded()) {
    part(last + "В столбце " + ColumnName(*outcome.unbounded_column, n) +
         " нет положительных элементов: план может расти без ограничения.\n");
    return;
  }
  std::vector<std::string> quantities;
  // These stay exact fractions, whereas SolveRun reports the result of WholeQuantities.
  for (int i = 1; i <= n; ++i) quantities.push_back(Fraction(t.Quantity(i)));
  const exact::Fraction<mpz_class> profit = t.Profit();
  part(last + OptimumText(quantities, Fraction(profit)));
}

}  // namespace steps
