// SPDX-License-Identifier: MIT
#include "steps/step_pages.h"

#include <gmpxx.h>

#include <stdexcept>

#include "steps/steps_preamble.h"

namespace steps {

// Cuts the account of a solved problem into numbered pages and gathers, for each pivot, the facts
// its sentence rests on. Page sorts an index into problem, pivot, ending or note and takes text
// and tableau from one of two writers, run_ for the doubles and fractions_ for the fractions, both
// reading the same account_. For a pivot, RunFacts or FractionFacts copies the written-out figures
// from the tableau view but compares the underlying numbers, and StepSentence puts the result into
// words. Page bounds follow from Steps, so the two modes may differ in length.
std::size_t StepPages::Steps(StepNumbers numbers) {
  return numbers == StepNumbers::kRun ? account_.Steps() : fractions_.Steps();
}

// The pages beside the pivots are the problem, the ending and the note: 4 pivots give 7 pages,
// indices 0 to 6, and a run without pivots still gives 3. Page's branches depend on the same sum.
std::size_t StepPages::Count(StepNumbers numbers) {
  return Steps(numbers) + 3;
}

std::string StepPages::AllText(StepNumbers numbers) {
  std::string text;
  const auto out = [&text](std::string_view part) { text += part; };
  if (numbers == StepNumbers::kRun) {
    run_.Write(out);
  } else {
    fractions_.Write(out);
  }
  return text;
}

StepPage StepPages::Page(StepNumbers numbers, std::size_t index) {
  const std::size_t steps = Steps(numbers);
  const bool run = numbers == StepNumbers::kRun;
  StepPage page;
  if (index == 0) {
    page.kind = StepPage::Kind::kProblem;
    page.title = "Задача";
    page.text = run ? run_.Opening() : fractions_.Opening();
  } else if (index <= steps) {
    // Pages number pivots from 1, the account from 0: page 1 shows tableau 0, the one before the
    // first pivot.
    const std::size_t k = index - 1;
    page.kind = StepPage::Kind::kStep;
    page.tableau = run ? run_.Tableau(k) : fractions_.Tableau(k);
    page.text = run ? run_.Step(k) : fractions_.Step(k);
    const PivotFacts facts = run ? RunFacts(k, *page.tableau) : FractionFacts(k, *page.tableau);
    page.exact_stage = facts.exact_stage;
    page.title = "Шаг " + std::to_string(index) + " из " + std::to_string(steps) +
                 (page.exact_stage ? " (точный этап)" : "");
    page.sentence = StepSentence(facts);
  } else if (index == steps + 1) {
    page.kind = StepPage::Kind::kEnding;
    page.title = "Итог";
    // One past the last pivot's index is the final tableau, which no pivot follows.
    page.tableau = run ? run_.Tableau(steps) : fractions_.Tableau(steps);
    page.text = run ? run_.Ending() : fractions_.Ending();
    if (run) {
      page.sentence = run_.Conclusion();
    } else {
      const FractionAccount& fractions = account_.Fractions();
      // The run's pivots come first in steps, so equal counts mean the exact stage added none,
      // also when there are no steps at all; only then does the handover text precede the
      // conclusion.
      page.sentence = (fractions.replayed == fractions.steps.size() ? fractions_.Handover() : "") +
                      fractions_.Conclusion();
    }
  } else if (index == steps + 2) {
    page.kind = StepPage::Kind::kNote;
    page.title = "Как считает программа";
    page.text = run ? run_.Note() : fractions_.Note();
  } else {
    throw std::out_of_range("no such page of the steps");
  }
  return page;
}

PivotFacts StepPages::RunFacts(std::size_t k, const TableauView& view) {
  const FloatStep& step = account_.Run().Steps()[k];
  const auto& t = step.before.tableau;
  const int column = step.column;
  const int row = step.row;
  PivotFacts facts{.products = account_.Products(),
                   .column = column,
                   .row = row,
                   .leaving_column = step.before.basis[row],
                   .profit_entry = view.cells[0][column],
                   .rhs = view.cells[row][0],
                   .element = view.cells[row][column],
                   .ratio = view.ratios[row],
                   .bland = step.bland};
  // The constraint rows are products + 2, each with its own slack, so 2 products give columns 1 to
  // 6; column 0 is b and takes no part.
  const int last = 2 * account_.Products() + 2;
  for (int c = 1; c <= last; ++c) {
    // The stored doubles are compared, not the view's strings, since two different entries can
    // print alike.
    if (t[c][0] > t[column][0]) facts.largest_entry = false;
    if (c != column && t[c][0] == t[column][0]) facts.entering_tied = true;
  }
  const double chosen = RunStepsText::Ratio(t[0][row], t[column][row]);
  for (int r = 1; r <= account_.Products() + 2; ++r) {
    // Written as a negation so that a NaN element is skipped as well as a zero or negative one.
    if (r == row || !(t[column][r] > 0.0)) continue;
    const double ratio = RunStepsText::Ratio(t[0][r], t[column][r]);
    if (ratio < chosen) facts.smallest_ratio = false;
    if (ratio == chosen) {
      facts.leaving_tied = true;
      // Row 4 leaving while row 2 has the same ratio sets this flag; row 2 leaving while row 4
      // ties does not.
      if (r < row) facts.tie_to_larger = true;
    }
  }
  return facts;
}

PivotFacts StepPages::FractionFacts(std::size_t k, const TableauView& view) {
  const FractionStep& step = account_.Fractions().steps[k];
  const ExactEntries& e = step.entries;
  const int column = step.column;
  const int row = step.row;
  // A step's number counts from 1 within its own stage, so it may index the run's pivots only
  // after exact_stage has been ruled out.
  const bool bland = !step.exact_stage && account_.Run().Steps()[step.number - 1].bland;
  PivotFacts facts{.products = account_.Products(),
                   .column = column,
                   .row = row,
                   .leaving_column = step.basis[row],
                   .profit_entry = view.cells[0][column],
                   .rhs = view.cells[row][0],
                   .element = view.cells[row][column],
                   .ratio = view.ratios[row],
                   .bland = bland,
                   .exact_stage = step.exact_stage};
  const mpq_class entry = e[column][0].ToMpq();
  for (std::size_t c = 1; c < e.size(); ++c) {
    const mpq_class other = e[c][0].ToMpq();
    if (other > entry) facts.largest_entry = false;
    if (static_cast<int>(c) != column && other == entry) facts.entering_tied = true;
  }
  // Comparing rationals makes a tie here true equality. The pivot element must not be 0, as GMP
  // cannot divide by it.
  const mpq_class chosen = e[0][row].ToMpq() / e[column][row].ToMpq();
  for (int r = 1; r < static_cast<int>(e[0].size()); ++r) {
    if (r == row || e[column][r].Sign() <= 0) continue;
    const mpq_class ratio = e[0][r].ToMpq() / e[column][r].ToMpq();
    if (ratio < chosen) facts.smallest_ratio = false;
    if (ratio == chosen) {
      facts.leaving_tied = true;
      if (r < row) facts.tie_to_larger = true;
    }
  }
  return facts;
}

}  // namespace steps
