// SPDX-License-Identifier: MIT
#include "cli/exact_step_printer.h"

#include "cli/tableau_text.h"
#include "planner/exact_tableau.h"
#include "solver/planning_state.h"

namespace cli {

namespace {

// Renders the steps of a plan's simplex solution as text tables in exact fractions. The printer
// first records a floating-point run: Started empties the record, Pivoted appends each pivot and
// Finished keeps the closing basis. Text then replays that record on a fresh exact tableau,
// continues with the pivots of the exact stage and ends with the final table and its outcome. Each
// table is printed before its pivot is applied, so headings and ratios describe the choice being
// made.
std::string Fraction(const mpq_class& value) {
  return value.get_str();
}

// Column 0 holds the right-hand side and row 0 the profit row, so constraint rows and basis slots
// count from 1. A negative pivot_column gives a table without ratios.
std::string TableauOf(const planner::ExactTableau& t, int pivot_column, int pivot_row) {
  std::vector<int> basis(t.Rows() + 1);
  for (int r = 1; r <= t.Rows(); ++r) basis[r] = t.BasisColumn(r);
  TableauView view =
      NamedView(t.LastColumn() - t.Rows(), t.LastColumn(), basis, pivot_column, pivot_row);
  for (int r = 0; r <= t.Rows(); ++r) {
    std::vector<std::string> line;
    for (int c = 0; c <= t.LastColumn(); ++c) line.push_back(Fraction(t.At(c, r)));
    view.cells.push_back(line);
    // The order of the tests matters: a pivot_column of -1 never reaches At, and the division
    // below runs only for a positive element. Right side 6 over element 4 gives 3/2; a zero or
    // negative element leaves the ratio empty.
    const bool eligible = pivot_column >= 0 && r > 0 && sgn(t.At(pivot_column, r)) > 0;
    view.ratios.push_back(eligible ? Fraction(t.At(0, r) / t.At(pivot_column, r)) : "");
  }
  return TableauText(view);
}

// Must run before t.Pivot: it reads the column that still holds the row, and the pivot puts the
// entering column there.
std::string Header(const std::string& title, const planner::ExactTableau& t, int column, int row) {
  return PivotHeading(title, column, t.BasisColumn(row), row, Fraction(t.At(column, row)),
                      t.LastColumn() - t.Rows()) +
         "\n" + TableauOf(t, column, row);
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

void ExactStepPrinter::Started() {
  pivots_.clear();
  float_basis_.clear();
}

void ExactStepPrinter::Pivoted(int column, int row) {
  pivots_.push_back({column, row});
}

// A run stopped at the pivot bound stores no basis. Otherwise the basis is copied out of the
// solver's shared state, slot 0 included, so that rows index it from 1.
void ExactStepPrinter::Finished(solver::FloatRunEnd end) {
  if (end == solver::FloatRunEnd::kPivotBound) return;
  float_basis_.assign(solver::BasisColumn, solver::BasisColumn + solver::ConstraintRowCount() + 1);
}

std::string ExactStepPrinter::Text(const certified::CertifiedPlan& plan) const {
  const exact::ExactProblem problem = plan.Problem();
  const exact::ExactOutcome& outcome = plan.exact;
  planner::ExactTableau t(problem);
  std::string text;
  bool replayed = true;
  for (std::size_t k = 0; k < pivots_.size(); ++k) {
    const auto [column, row] = pivots_[k];
    const std::string step = "Шаг " + std::to_string(k + 1);
    // Rounding can leave a tiny positive number where the exact value is 0, and the floating-point
    // run may have pivoted on it. In fractions such a step would divide by zero or bring no gain,
    // so the replay stops before it.
    if (sgn(t.At(column, row)) <= 0 || sgn(t.At(column, 0)) <= 0) {
      const std::string name = ColumnName(column, problem.products);
      text += (k == 0 ? "" : "\n") + step + " расчёта (входит " + name + ", строка " +
              std::to_string(row) + ") в точных дробях невозможен: " +
              (sgn(t.At(column, row)) <= 0 ? "ведущий элемент равен " + Fraction(t.At(column, row))
                                           : "элемент строки прибыли в столбце " + name +
                                                 " равен " + Fraction(t.At(column, 0))) +
              ". Этот шаг опирался на остаток округления.\n";
      replayed = false;
      break;
    }
    text += (k == 0 ? "" : "\n") + Header(step, t, column, row);
    t.Pivot(column, row);
  }
  text += (text.empty() ? "" : "\n") + StartText(outcome.start);
  // After a full replay from the floating-point basis the tableau already stands where the exact
  // stage begins. A slack start needs the initial tableau again, and a broken replay jumps to the
  // basis that Finished stored.
  if (outcome.start != exact::ExactStart::kFloatBasis) {
    t = planner::ExactTableau(problem);
  } else if (!replayed) {
    t = planner::ExactTableau(problem);
    t.MoveTo(float_basis_);
  }
  for (std::size_t k = 0; k < outcome.pivots.size(); ++k) {
    const exact::ExactPivot& pivot = outcome.pivots[k];
    text += "\n" + Header("Шаг точного этапа " + std::to_string(k + 1), t, pivot.column, pivot.row);
    t.Pivot(pivot.column, pivot.row);
  }
  text += "\nИтоговая таблица в точных дробях\n" + TableauOf(t, -1, -1);
  if (outcome.unbounded) {
    return text + "В столбце " + ColumnName(outcome.unbounded_column, problem.products) +
           " нет положительных элементов: план может расти без ограничения.\n";
  }
  std::vector<std::string> quantities;
  for (int i = 1; i <= problem.products; ++i) {
    // A product outside the basis is not made, so it keeps 0.
    mpq_class value = 0;
    for (int r = 1; r <= t.Rows(); ++r)
      if (t.BasisColumn(r) == i) value = t.At(0, r);
    quantities.push_back(Fraction(value));
  }
  // The corner cell holds the profit negated: -25/2 there is printed as 25/2.
  return text + OptimumText(quantities, Fraction(-t.At(0, 0)));
}

}  // namespace cli
