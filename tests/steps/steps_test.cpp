// SPDX-License-Identifier: MIT
// The learner's steps in process: a run that ends at the pivot bound, which no grid reaches
// within the console's bound, and a seeded sweep over the families that strain the float run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "certified/solve_run.h"
#include "exact/shop_model.h"
#include "planner/text_wrap.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "steps/fraction_steps_text.h"
#include "steps/run_steps_text.h"
#include "steps/step_account.h"
#include "steps/step_pages.h"
#include "steps/step_path.h"
#include "support/dense_tableau.h"
#include "support/random_grid.h"
#include "support/recorded_steps.h"
#include "support/test_size.h"
#include "support/text_grid.h"

namespace {

using testing_support::RandomGrid;

// Solves grids in process and checks the steps that explain the run, both as text and as numbers.
// SolveRun fills a FloatRunRecord, which is moved together with the plan into a StepAccount, and
// the decimal text, the fraction text, the pages and the path are derived from that account. Fixed
// cases check the wording, while seeded sweeps over grid families compare the pages with the whole
// text and the exact tableaux with an independent elimination in fractions. The texts use the
// decimal separator in force at the time, so a test sets it before it solves.
std::string StepsOf(solver::CellTextSource& cells, bool in_fractions,
                    int pivot_limit = solver::kPivotLimit) {
  testing_support::RecordedMessages messages;
  steps::FloatRunRecord record;
  const certified::SolveRunResult run = certified::SolveRun(cells, messages, pivot_limit, &record);
  steps::StepAccount account(std::move(record), run.plan);
  std::string text;
  const auto out = [&text](std::string_view part) { text += part; };
  if (in_fractions) {
    steps::FractionStepsText(account, platform::DecimalSeparator()).Write(out);
  } else {
    steps::RunStepsText(account, platform::DecimalSeparator()).Write(out);
  }
  return text;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Steps, ARunStoppedAtThePivotBoundIsDecidedByTheExactStage) {
  platform::SetDecimalSeparator('.');
  testing_support::TextGrid grid{{"3", "25", "50", "40"}, {"5", "50", "20", "25"}};
  // This grid takes two pivots when left alone, so a limit of 1 stops the float run before its
  // optimum and leaves the rest to the exact stage.
  EXPECT_EQ(StepsOf(grid, false, 1),
            ReadFile(std::filesystem::path(PRODPLAN_GOLDEN_DIR) / "steps-pivot-bound.txt"));
}

// A page of a grid's steps with the title and sentence expected on it. Page k describes step k,
// and the ending follows the last step, so a run of two steps has its ending on page 3.
struct SentenceCase {
  const char* name;
  std::vector<testing_support::ProductTexts> grid;
  steps::StepNumbers numbers;
  std::size_t page;
  std::string title;
  std::string sentence;
};

void PrintTo(const SentenceCase& c, std::ostream* os) {
  *os << c.name;
}

class StepSentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(StepSentences, SayWhyTheVariablesEnterAndLeave) {
  platform::SetDecimalSeparator(',');
  const SentenceCase& c = GetParam();
  const auto recorded = testing_support::RecordSteps(c.grid);
  steps::StepPages pages(recorded->account, ',');
  const steps::StepPage page = pages.Page(c.numbers, c.page);
  EXPECT_EQ(page.title, c.title);
  EXPECT_EQ(page.sentence, c.sentence);
}

// The columns are 4, 2, 2.5 for x1 and 2, 5, 4 for x2. x2 has the larger profit, 5, and its ratios
// 50, 20 and 25 make row 2 leave. That turns row 1 into 4 - 2 * 2/5 = 16/5 with 60 on the right
// and the profit of x1 into 3 - 5 * 2/5 = 1. x1 then enters at 60 / (16/5) = 75/4, which leaves x2
// = 20 - 2/5 * 75/4 = 12.5 and a profit of 118.75.
const std::vector<testing_support::ProductTexts> kTwoProducts{{"3", "25", "50", "40"},
                                                              {"5", "50", "20", "25"}};

INSTANTIATE_TEST_SUITE_P(
    Pages, StepSentences,
    testing::Values(
        SentenceCase{"FirstStep", kTwoProducts, steps::StepNumbers::kRun, 1, "Шаг 1 из 2",
                     "Входит x2: у него наибольший положительный элемент строки прибыли (5). "
                     "Выходит s2 (резерв: Отделка): наименьшее отношение 100 / 5 = 20. Строку 2 "
                     "делим на 5; из остальных строк вычитаем её, умноженную на их элемент в "
                     "столбце x2."},
        SentenceCase{"SecondStepInFractions", kTwoProducts, steps::StepNumbers::kFractions, 2,
                     "Шаг 2 из 2",
                     "Входит x1: у него наибольший положительный элемент строки прибыли (1). "
                     "Выходит s1 (резерв: Штамповка): наименьшее отношение 60 / 16/5 = 75/4. "
                     "Строку 1 делим на 16/5; из остальных строк вычитаем её, умноженную на их "
                     "элемент в столбце x1."},
        SentenceCase{"Ending", kTwoProducts, steps::StepNumbers::kRun, 3, "Итог",
                     "Оптимум достигнут: в строке прибыли нет положительных элементов.\nДробный "
                     "план: x1 = 18,75, x2 = 12,5; прибыль 118,75.\n"},
        // Two rows tie at 100 / 50 = 2 and the lower-numbered one leaves.
        SentenceCase{"TiedRatios",
                     {{"1", "50", "50", "0"}},
                     steps::StepNumbers::kRun,
                     1,
                     "Шаг 1 из 1",
                     "Входит x1: у него наибольший положительный элемент строки прибыли (1). "
                     "Выходит s1 (резерв: Штамповка): наименьшее отношение 100 / 2 = 50, из равных "
                     "— строка с меньшим номером. Строку 1 делим на 2; из остальных строк вычитаем "
                     "её, умноженную на их элемент в столбце x1."}),
    [](const testing::TestParamInfo<SentenceCase>& info) { return std::string(info.param.name); });

using Family = RandomGrid (*)(std::mt19937_64&, int);

// A named generator of random grids. It takes the random engine and the number of products, and
// advances the engine, so the grids depend on the order of the calls.
struct FamilyCase {
  const char* name;
  Family make;
};

class StepsSweep : public testing::TestWithParam<FamilyCase> {};

// Each line within the width in both kinds of steps, both opening with the same description.
TEST_P(StepsSweep, LinesFitAndBothKindsDescribeTheSameProgramme) {
  platform::SetDecimalSeparator(',');  // the families' separator
  // The seed is fixed, so a grid number in a failure message leads to the same grid on the next
  // run with the same generators.
  std::mt19937_64 random(2026);
  const int grids = testing_support::SweepSize(60, 600);
  int solved = 0;
  for (int g = 0; g < grids; ++g) {
    // The number of products cycles through 1 to 10: g = 9 gives 10 and g = 10 gives 1 again.
    const RandomGrid made = GetParam().make(random, 1 + g % 10);
    std::string floats, fractions;
    try {
      testing_support::TextGrid texts = testing_support::TextsOf(made);
      // The grid is solved separately for each kind of text, since StepsOf moves its record into
      // an account of its own.
      floats = StepsOf(texts, false);
      fractions = StepsOf(texts, true);
    } catch (const platform::Exception&) {
      continue;  // a grid the run refuses has no steps
    }
    ++solved;
    for (const std::string* text : {&floats, &fractions}) {
      std::istringstream lines(*text);
      for (std::string line; std::getline(lines, line);)
        ASSERT_LE(planner::Characters(line), planner::kLineWidth) << "grid " << g << ": " << line;
    }
    // The description ends at the first blank line. If a text has none, find returns npos and
    // substr takes the whole text, so the comparison is still defined.
    EXPECT_EQ(floats.substr(0, floats.find("\n\n")), fractions.substr(0, fractions.find("\n\n")))
        << "grid " << g;
    // The pages are the console's text cut at its parts, in both modes.
    testing_support::TextGrid texts = testing_support::TextsOf(made);
    const auto recorded = testing_support::RecordSteps(texts);
    steps::StepPages pages(recorded->account, ',');
    for (const auto& [numbers, whole] : {std::pair{steps::StepNumbers::kRun, &floats},
                                         {steps::StepNumbers::kFractions, &fractions}}) {
      std::string joined;
      // The line break that separates two parts belongs to neither page, so it is put back between
      // pages and not before the first.
      for (std::size_t p = 0; p < pages.Count(numbers); ++p)
        joined += (p == 0 ? "" : "\n") + pages.Page(numbers, p).text;
      EXPECT_EQ(joined, *whole) << "grid " << g;
      EXPECT_EQ(pages.AllText(numbers), *whole) << "grid " << g;
    }
  }
  // Refused grids are skipped above. Without this bound the sweep could pass while checking next
  // to nothing.
  EXPECT_GT(solved, grids / 2);
}

// The account's exact view of every tableau of the run is the tableau that elimination by the
// book, in fractions, reaches with the same pivots, and the residues it marks are exactly the
// entries that are 0 there while the float run holds something else; a tiny value that is not 0
// exactly (figures equal as doubles) is never marked. Its steps in fractions are the book's too,
// for as long as they replay the run's.
TEST_P(StepsSweep, TheAccountsFractionsAreTheBooksTableaux) {
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(7);
  const int grids = testing_support::SweepSize(60, 600);
  int checked = 0;
  int paths = 0;  // grids of two products whose path was checked to its end
  for (int g = 0; g < grids; ++g) {
    const RandomGrid made = GetParam().make(random, 1 + g % 10);
    steps::FloatRunRecord record;
    testing_support::RecordedMessages messages;
    // Optional because the result is assigned inside the try block and needed after it.
    std::optional<certified::SolveRunResult> run;
    try {
      testing_support::TextGrid texts = testing_support::TextsOf(made);
      run = certified::SolveRun(texts, messages, solver::kPivotLimit, &record);
    } catch (const platform::Exception&) {
      continue;
    }
    // Grids whose figures are too long for marking have no residues to compare, so they are left
    // out before the account is built.
    if (steps::TooLongToMark(run->plan.figures)) continue;
    steps::StepAccount account(std::move(record), run->plan);
    const steps::FractionAccount& fractions = account.Fractions();
    const steps::StepPath path = steps::PathOf(account);
    // The independent elimination starts from the exact problem the generator made, not from the
    // texts or the float run, and is moved on by its own Pivot.
    testing_support::DenseTableau book(made.exact);
    // The bound is inclusive because a run of s steps has s + 1 tableaux, counting the one before
    // the first pivot.
    for (std::size_t k = 0; k <= account.Steps(); ++k) {
      const steps::FloatTableau& t = account.Snapshot(k).tableau;
      const steps::ExactView& view = account.ExactOf(k);
      ASSERT_FALSE(view.singular) << "grid " << g << ", tableau " << k;
      std::set<std::pair<int, int>> expected;
      for (int r = 0; r <= book.Rows(); ++r) {
        // Row 0 is the profit row and has no basic variable, so its basis entry is expected to be
        // 0.
        ASSERT_EQ(account.Snapshot(k).basis[r], r == 0 ? 0 : book.BasisColumn(r));
        for (int c = 0; c <= book.LastColumn(); ++c) {
          ASSERT_EQ(view.entries[c][r].ToMpq(), book.At(c, r))
              << "grid " << g << ", tableau " << k << ", row " << r << ", column " << c;
          // The account's own fraction steps may part from the float run. From index replayed on
          // they are no longer the same tableaux, so they are not held against the book.
          if (k < fractions.replayed) {
            ASSERT_EQ(fractions.steps[k].entries[c][r].ToMpq(), book.At(c, r));
          }
          // A residue is an entry that is not 0 in doubles but is exactly 0 in fractions. The
          // pairs are stored as row and column, while the tableau is indexed by column and row.
          if (t[c][r] != 0.0 && sgn(book.At(c, r)) == 0) expected.emplace(r, c);
        }
      }
      // On the plane of two products, the tableau's vertex is the book's basic solution, there
      // wherever that fits every shop.
      if (account.Products() == 2) {
        // A product outside the basis is 0 by definition, so both start at 0 and are replaced just
        // where column 1 or 2 is found in the basis.
        std::array<mpq_class, 2> basic{0, 0};
        bool fits = true;
        for (int r = 1; r <= book.Rows(); ++r) {
          if (book.BasisColumn(r) <= 2) basic[book.BasisColumn(r) - 1] = book.At(0, r);
          // A negative right-hand side means that a basic variable is below 0: either a product is
          // negative or a shop is over capacity. The path then has no vertex for this tableau, and
          // its index is negative.
          if (sgn(book.At(0, r)) < 0) fits = false;
        }
        ASSERT_EQ(path.run_vertex[k] >= 0, fits) << "grid " << g << ", tableau " << k;
        if (fits) {
          const planner::PathVertex& vertex = path.vertices[path.run_vertex[k]];
          EXPECT_EQ(vertex.at[0], basic[0]) << "grid " << g << ", tableau " << k;
          EXPECT_EQ(vertex.at[1], basic[1]) << "grid " << g << ", tableau " << k;
          EXPECT_EQ(vertex.label, std::to_string(k));
        }
      }
      std::set<std::pair<int, int>> marked;
      for (const steps::RoundingResidue& residue : view.residues)
        marked.emplace(residue.row, residue.column);
      // Comparing sets in both directions catches a missed residue as well as one marked without
      // cause, whatever order they were listed in.
      EXPECT_EQ(marked, expected) << "grid " << g << ", tableau " << k;
      ++checked;
      // The last tableau has no step after it, so reading Steps()[k] here would go past the end.
      if (k == account.Steps()) break;
      const steps::FloatStep& step = account.Run().Steps()[k];
      if (sgn(book.At(step.column, step.row)) == 0) break;  // singular in fractions from here on
      // The book takes the pivot the float run chose instead of choosing its own, so the tableau
      // at k + 1 is comparable even where rounding affected the choice.
      book.Pivot(step.column, step.row);
    }
    // Every vertex of the path fits every shop, the exact stage's too, and a bounded plan's path
    // ends at the optimum.
    for (const planner::PathVertex& vertex : path.vertices) {
      EXPECT_GE(vertex.at[0], 0);
      EXPECT_GE(vertex.at[1], 0);
      for (int r = 1; r <= made.exact.ConstraintRows(); ++r) {
        // The left side is the share of the row's capacity in per cent. The arithmetic is in
        // fractions, so a vertex exactly on the limit passes without a tolerance.
        EXPECT_LE(made.exact.Coefficient(1, r) * vertex.at[0] +
                      made.exact.Coefficient(2, r) * vertex.at[1],
                  100)
            << "grid " << g << ", vertex " << vertex.label << ", row " << r;
      }
    }
    // An unbounded plan has no optimum for the path to end at, so just bounded plans of two
    // products are checked here.
    if (account.Products() == 2 && !run->plan.exact.unbounded()) {
      ASSERT_FALSE(path.vertices.empty());
      ASSERT_GE(path.exact_vertex.back(), 0) << "grid " << g;
      const planner::PathVertex& last = path.vertices[path.exact_vertex.back()];
      EXPECT_EQ(last.at[0], fractions.quantities[0].ToMpq()) << "grid " << g;
      EXPECT_EQ(last.at[1], fractions.quantities[1].ToMpq()) << "grid " << g;
      ++paths;
    }
  }
  // Needs more than one checked tableau per grid on average, so the sweep has to get past starting
  // tableaux.
  EXPECT_GT(checked, grids);
  EXPECT_GT(paths, 0);
}

// Both sweeps above run over each family listed here, so a new generator needs one entry to be
// covered by the two of them.
INSTANTIATE_TEST_SUITE_P(
    Families, StepsSweep,
    testing::Values(FamilyCase{"Realistic", testing_support::RealisticGrid},
                    FamilyCase{"Decimal", testing_support::DecimalGrid},
                    FamilyCase{"Messy", testing_support::MessyGrid},
                    FamilyCase{"LongDecimals", testing_support::LongDecimalGrid},
                    FamilyCase{"Exponents", testing_support::ExponentGrid},
                    FamilyCase{"EqualAsDoubles", testing_support::EqualAsDoublesGrid}),
    [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

}  // namespace
