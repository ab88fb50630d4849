// SPDX-License-Identifier: MIT
#include "steps/step_printer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "steps/steps_preamble.h"
#include "steps/tableau_text.h"
#include "exact/number_text.h"
#include "exact/shop_model.h"
#include "planner/text_wrap.h"
#include "runtime/extended_arithmetic.h"
#include "solver/planning_state.h"

namespace steps {

namespace {

// The ratio test's quotient as the run stores it.
double Quotient(double rhs, double entry) {
  return platform::StoreDouble(solver::RatioQuotient(rhs, entry));
}

// Row 0 is the profit row and has no basic variable, so its basis slot is not consulted.
std::string RowName(const exact::TableauBasis& basis, int row, int products) {
  return row == 0 ? "прибыль" : ColumnName(basis[row], products) + " (" + std::to_string(row) + ")";
}

}  // namespace

// Which entries of each tableau are rounding residues, from the exact tableau of its basis, and
// what the text below the tableau says of them.
class StepPrinter::ResidueMarks {
 public:
  // With figures too long solution_ stays null, which is why Of tests too_long_ before it touches
  // the solution.
  explicit ResidueMarks(const certified::CertifiedPlan& plan)
      : too_long_(TooLongToMark(plan.figures)) {
    if (too_long_) return;
    solution_ = std::make_unique<exact::BasisSolution<mpz_class>>(plan.Model());
  }

  bool TooLong() const { return too_long_; }

  // The residues of the snapshot; none once a basis was singular in exact arithmetic.
  std::vector<RoundingResidue> Of(const Snapshot& snapshot) {
    // The note belongs to the latest snapshot alone, so a caller reads Note after Of and before
    // the next Of.
    note_.clear();
    // One singular basis ends the marking for good: later snapshots return here without being
    // solved. Snapshots therefore have to arrive in the run's order.
    if (too_long_ || singular_) return {};
    if (!solution_->Solve(snapshot.basis)) {
      singular_ = true;
      note_ =
          "Базис этой таблицы в точных дробях вырожден, поэтому остатки округления дальше не "
          "отмечаются.\n";
      return {};
    }
    // The comparison uses the basis that Solve has just set, so the two calls must stay in this
    // order and on the same snapshot.
    std::vector<RoundingResidue> residues = RoundingResidues(snapshot.tableau, *solution_);
    // The meaning of a residue is explained once, below the first tableau that has any; later ones
    // only list theirs.
    if (!residues.empty() && !explained_) {
      explained_ = true;
      note_ =
          "Остаток округления: в точных дробях в этом базисе здесь 0, а в double от вычитания "
          "почти равных чисел осталась крошечная величина. Отношения показаны такими, какими "
          "их счёл расчёт.\n";
    }
    return residues;
  }

  // What goes below the last tableau marked, after the list of its residues.
  const std::string& Note() const { return note_; }

 private:
  bool too_long_;
  bool singular_ = false;
  bool explained_ = false;
  std::string note_;
  std::unique_ptr<exact::BasisSolution<mpz_class>> solution_;
};

// Six significant digits, as printf's %.6g; 0 without its sign.
std::string StepPrinter::Number(double value) const {
  // Negative zero compares equal to 0.0, so it is replaced here and does not print as "-0".
  return exact::DoubleText(value == 0.0 ? 0.0 : value, std::chars_format::general, 6, separator_);
}

// Copies the solver's shared state as it stands at the call. The basis range ends one past the
// last row so that basis[r] can be read by row number: 4 constraint rows give 5 slots, 0 to 4.
StepPrinter::Snapshot StepPrinter::Current() {
  return {CurrentTableau(),
          exact::TableauBasis(solver::BasisColumn,
                              solver::BasisColumn + solver::ConstraintRowCount() + 1)};
}

// Drops the steps of an earlier run, so one printer can observe several; end_ and last_ keep their
// old values until Finished.
void StepPrinter::Started() {
  steps_.clear();
  bland_ = false;
  current_ = Current();
}

// current_ still holds the tableau the pivot was chosen in. It moves into the step together with
// the column and row, and the solver's state after the pivot takes its place, so each step's
// "before" is the previous step's result.
void StepPrinter::Pivoted(int column, int row) {
  steps_.push_back({std::move(current_), column, row, bland_});
  current_ = Current();
}

void StepPrinter::Finished(solver::FloatRunEnd end, const solver::StepChoice& last) {
  end_ = end;
  last_ = last;
  current_ = Current();
}

// A pivot_column of -1 stands for the last tableau, which gets no ratios. The call advances marks,
// so each tableau is to be rendered once and in order.
std::string StepPrinter::TableauOf(const Snapshot& snapshot, int pivot_column, int pivot_row,
                                   ResidueMarks& marks) const {
  const int n = solver::ProductCount;
  const int m = solver::ConstraintRowCount();
  const auto& t = snapshot.tableau;
  const std::vector<RoundingResidue> residues = marks.Of(snapshot);
  TableauView view = NamedView(n, solver::LastColumn(), snapshot.basis, pivot_column, pivot_row);
  for (int r = 0; r <= m; ++r) {
    std::vector<std::string> line;
    for (int c = 0; c <= solver::LastColumn(); ++c) line.push_back(Number(t[c][r]));
    view.cells.push_back(line);
    // Testing pivot_column first keeps -1 from being used as an index. Row 0 is left out because
    // the profit row takes no part in the ratio test.
    const bool eligible = pivot_column >= 0 && r > 0 && t[pivot_column][r] > 0.0;
    // A row that is not eligible still adds an empty string, which keeps ratios lined up with the
    // rows of cells.
    view.ratios.push_back(eligible ? Number(Quotient(t[0][r], t[pivot_column][r])) : "");
  }
  std::string list;
  for (const RoundingResidue& residue : residues) {
    // Only the shown cell changes: the double itself goes into the list below, and the ratio above
    // was already taken from it. The view is indexed [row][column], the tableau [column][row].
    view.cells[residue.row][residue.column] = "≈0";
    list += (list.empty() ? "≈0 вместо остатков округления: " : "; ") + std::string("строка ") +
            RowName(snapshot.basis, residue.row, n) + ", столбец " + ColumnName(residue.column, n) +
            ": " + Number(residue.value);
  }
  std::string text = TableauText(view);
  if (!list.empty()) text += planner::Wrapped(list + ".\n");
  return text + planner::Wrapped(marks.Note());
}

// Needs Finished to have been called, since Ending reads end_ and last_. One ResidueMarks serves
// the whole account, from the first tableau to the last, and a second Write starts with a new one,
// so it explains residues again.
void StepPrinter::Write(const certified::CertifiedPlan& plan,
                        const std::function<void(std::string_view)>& out) const {
  ResidueMarks marks(plan);
  std::string opening = ProgrammeText(plan.Problem(), separator_) + "\n" + FloatRulesText();
  if (marks.TooLong()) {
    opening += "\n" + planner::Wrapped(
                          "Числа задачи длиннее 40 цифр: остатки округления не "
                          "отмечаются, чтобы шаги стоили не больше расчёта.\n");
  }
  out(opening);
  const int n = solver::ProductCount;
  for (std::size_t k = 0; k < steps_.size(); ++k) {
    const Step& step = steps_[k];
    // The leaving variable is the one basic in the pivot row before the pivot, hence the basis of
    // step.before and not of the next tableau.
    out("\n" +
        planner::Wrapped(PivotHeading("Шаг " + std::to_string(k + 1), step.column,
                                      step.before.basis[step.row], step.row,
                                      Number(step.before.tableau[step.column][step.row]), n) +
                         (step.bland ? ", по правилу Бленда" : "") + "\n") +
        TableauOf(step.before, step.column, step.row, marks));
  }
  out("\nИтоговая таблица\n" + TableauOf(current_, -1, -1, marks) + planner::Wrapped(Ending(plan)));
}

// Why the run stopped, and where the exact stage decided otherwise, what it found.
std::string StepPrinter::Ending(const certified::CertifiedPlan& plan) const {
  const int n = solver::ProductCount;
  const auto& t = current_.tableau;
  std::string text;
  std::string concluded;
  switch (end_) {
    case solver::FloatRunEnd::kOptimal: {
      std::vector<std::string> quantities;
      for (int i = 1; i <= n; ++i) {
        // A product that is basic in no row keeps the value 0; a basic one takes its row's b.
        double value = 0.0;
        for (int r = 1; r <= solver::ConstraintRowCount(); ++r)
          if (current_.basis[r] == i) value = t[0][r];
        quantities.push_back(Number(value));
      }
      // The corner holds the profit with its sign reversed: -50 there is shown as a profit of 50.
      text = OptimumText(quantities, Number(-t[0][0]));
      concluded = "расчёт закончил оптимумом";
      break;
    }
    case solver::FloatRunEnd::kUnbounded:
      text = StopReason();
      concluded = "расчёт заключил, что план может расти без ограничения («2»)";
      break;
    case solver::FloatRunEnd::kPivotBound:
      text = "Расчёт остановлен без результата на пределе числа шагов: " +
             std::to_string(steps_.size()) + ".\n";
      concluded = "расчёт остановлен без результата";
      break;
  }
  const exact::ExactOutcome& outcome = plan.exact;
  const bool unbounded = end_ == solver::FloatRunEnd::kUnbounded;
  // The run's own text is enough when the exact stage kept the final basis, made no pivot and
  // agrees on whether the plan is unbounded. Any other start, a single pivot or a different
  // verdict adds the sentence below.
  if (outcome.start == exact::ExactStart::kFloatBasis && outcome.pivots.empty() &&
      outcome.unbounded() == unbounded) {
    return text;
  }
  std::string why;
  switch (outcome.start) {
    case exact::ExactStart::kFloatBasis:
      why = outcome.pivots.empty()
                ? "но в точных дробях его итоговый базис уже оптимален"
                : "но в точных дробях его итоговый базис не оптимален, и точный этап сделал от "
                  "него шагов: " +
                      std::to_string(outcome.pivots.size());
      break;
    case exact::ExactStart::kSlackBasisFloatSingular:
      why =
          "но в точных дробях его итоговый базис вырожден, и точный этап начал с исходной "
          "таблицы";
      break;
    case exact::ExactStart::kSlackBasisFloatInfeasible:
      why =
          "но в точных дробях его итоговый базис недопустим, и точный этап начал с исходной "
          "таблицы";
      break;
    case exact::ExactStart::kSlackBasisNoFloatBasis:
      why = "и точный этап начал с исходной таблицы";
      break;
  }
  std::string found;
  // unbounded_column is dereferenced only in this branch; the optimum instead has to be worked out
  // from the final basis.
  if (outcome.unbounded()) {
    found = "он нашёл, что план может расти без ограничения (входит столбец " +
            ColumnName(*outcome.unbounded_column, n) + ")";
  } else {
    // The outcome supplies a basis, so quantities and profit come from solving it again in
    // fractions. An optimal basis must be invertible, and a failed Solve is therefore an internal
    // contradiction, not a case to report to the reader.
    exact::BasisSolution<mpz_class> solution(plan.Model());
    if (!solution.Solve(outcome.basis)) throw std::logic_error("the exact stage ended singular");
    found = "он нашёл оптимум";
    for (int i = 1; i <= n; ++i)
      found += (i == 1 ? " x1 = " : ", x" + std::to_string(i) + " = ") +
               exact::ReaderNumberText(solution.Quantity(i).ToMpq(), separator_);
    found += " с прибылью " + exact::ReaderNumberText(solution.Profit().ToMpq(), separator_);
  }
  return text + "Ответ дал точный этап: " + concluded + ", " + why + "; " + found +
         ", и его шаги показывает --steps=exact.\n";
}

// Why the last step met no usable row, from the choice the run made.
std::string StepPrinter::StopReason() const {
  const auto& t = current_.tableau;
  const std::string name = ColumnName(last_.column, solver::ProductCount);
  // Constraint rows count from 1, so row 0 means that the ratio test found no row at all.
  // Otherwise a row was found but its quotient is negative: b = -2e-16 over an element of 4 gives
  // -5e-17, and the message shows all three figures.
  if (last_.row == 0) {
    return "В столбце " + name +
           " нет положительных элементов: план может расти без ограничения, расчёт выводит "
           "«2».\n";
  }
  const int row = last_.row;
  return "Входит столбец " + name + ", но частное строки " + std::to_string(row) + " (" +
         Number(t[0][row]) + " / " + Number(t[last_.column][row]) + " = " + Number(last_.quotient) +
         ") отрицательно: расчёт выводит «2».\n";
}

}  // namespace steps
