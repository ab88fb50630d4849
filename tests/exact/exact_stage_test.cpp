// SPDX-License-Identifier: MIT
// How the exact stage starts and what it decides, against what the float run alone would show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certified/certified_plan.h"
#include "certified/solve_run.h"
#include "exact/exact_run.h"
#include "exact/final_figures.h"
#include "runtime/decimal_separator.h"
#include "solver/pivoting_run.h"
#include "support/text_grid.h"

namespace {

using exact::ExactStart;
using solver::FloatRunEnd;
using testing_support::ProductTexts;
using testing_support::RecordedMessages;
using testing_support::Report;
using testing_support::ReportLine;
using testing_support::TextGrid;

struct StageCase {
  const char* name;
  std::vector<ProductTexts> products;
  int pivot_limit = solver::kPivotLimit;
  FloatRunEnd float_end;
  ExactStart start;
  std::vector<std::string> shown;
};

void PrintTo(const StageCase& c, std::ostream* os) {
  *os << c.name;
}

class ExactStage : public testing::TestWithParam<StageCase> {
 protected:
  void SetUp() override { platform::SetDecimalSeparator(','); }
};

TEST_P(ExactStage, StartsWhereItShouldAndDecidesTheAnswer) {
  const StageCase& c = GetParam();
  TextGrid grid(c.products);
  const certified::CertifiedPlan plan = certified::PlanFromCells(grid, c.pivot_limit);
  EXPECT_EQ(plan.float_end, c.float_end);
  EXPECT_EQ(plan.exact.start, c.start);

  RecordedMessages messages;
  certified::SolveRun(grid, messages, c.pivot_limit);
  EXPECT_EQ(messages.shown, c.shown);
}

// The stamping figure of the eight-product grid for product i, and so on.
std::vector<ProductTexts> EightProductGrid() {
  return {{"67", "40", "100", "150"}, {"71", "250", "250", "10"}, {"74", "150", "0", "300"},
          {"67", "25", "300", "20"},  {"64", "25", "20", "200"},  {"38", "100", "0", "40"},
          {"69", "10", "80", "20"},   {"85", "20", "20", "50"}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactStage,
    testing::Values(
        // The float run's answer is right: the exact stage keeps its basis and its answer.
        StageCase{.name = "FloatBasisKept",
                  .products = {{"5", "100", "50", "40"}, {"4", "50", "100", "60"}},
                  .float_end = FloatRunEnd::kOptimal,
                  .start = ExactStart::kFloatBasis,
                  .shown = {Report({33, 33})}},
        // The stored quotient is 21.999999999999996; exactly it is 22.
        StageCase{.name = "TruncatedRoundingResidue22",
                  .products = {{"1", "0", "0", "22"}},
                  .float_end = FloatRunEnd::kOptimal,
                  .start = ExactStart::kFloatBasis,
                  .shown = {Report({22})}},
        StageCase{.name = "TruncatedRoundingResidue11",
                  .products = {{"1", "0", "0", "11"}},
                  .float_end = FloatRunEnd::kOptimal,
                  .start = ExactStart::kFloatBasis,
                  .shown = {Report({11})}},
        StageCase{.name = "FractionStillTruncated",
                  .products = {{"1", "33,5", "0", "0"}},
                  .float_end = FloatRunEnd::kOptimal,
                  .start = ExactStart::kFloatBasis,
                  .shown = {Report({33})}},
        // A negative residue of -2^-47 in the finishing row: the float run meets "2"; exactly
        // the right-hand side is 0 and the plan is bounded.
        StageCase{.name = "NegativeResidueIsNoBound",
                  .products = {{"2", "3", "3", "0"}, {"1", "0", "5", "0"}},
                  .float_end = FloatRunEnd::kUnbounded,
                  .start = ExactStart::kFloatBasis,
                  .shown = {Report({3, 0})}},
        // The float run shows "2" and 0 and 6 (profit 36); the optimum is 12 and 0 (72).
        StageCase{.name = "FalseTwoHalvesTheProfit",
                  .products = {{"6", "17", "12", "45"}, {"6", "6", "6", "12"}},
                  .float_end = FloatRunEnd::kUnbounded,
                  .start = ExactStart::kFloatBasis,
                  .shown = {Report({12, 0})}},
        // A real bound that is missing: "2" stays, exactly as the float run found it.
        StageCase{.name = "TrueUnboundedAfterAPivot",
                  .products = {{"5", "50", "0", "20"}, {"1", "0", "0", "0"}},
                  .float_end = FloatRunEnd::kUnbounded,
                  .start = ExactStart::kFloatBasis,
                  .shown = {"2", Report({20, 0})}},
        // The float run pivots on a rounding residue; its basis is singular, and its plan loads
        // the stamping shop to 103 %.
        StageCase{.name = "SingularFloatBasis",
                  .products = EightProductGrid(),
                  .float_end = FloatRunEnd::kOptimal,
                  .start = ExactStart::kSlackBasisFloatSingular,
                  .shown = {Report({0, 10, 144, 0, 0, 0, 0, 0})}},
        // Both shops' figures are 1 as doubles; exactly the finishing shop's is smaller, so the
        // float run's tie-break leaves the finishing row over its capacity.
        StageCase{.name = "InfeasibleFloatBasis",
                  .products = {{"1", "1,00000000000000000001", "1", "0"}},
                  .float_end = FloatRunEnd::kOptimal,
                  .start = ExactStart::kSlackBasisFloatInfeasible,
                  .shown = {Report({1})}},
        StageCase{.name = "PivotBoundHandsOverFromTheSlackBasis",
                  .products = {{"3", "25", "50", "40"}, {"5", "50", "20", "25"}},
                  .pivot_limit = 1,
                  .float_end = FloatRunEnd::kPivotBound,
                  .start = ExactStart::kSlackBasisNoFloatBasis,
                  .shown = {Report({18, 12})}}),
    [](const testing::TestParamInfo<StageCase>& info) { return info.param.name; });

}  // namespace

namespace {

// Three products that share the stamping shop with room to spare, each held by its own line:
// from the slack basis the largest profit enters first, Bland's rule takes the lowest column.
exact::DecimalGrid ThreeLinesProblem() {
  exact::DecimalGrid grid;
  grid.products = 3;
  const char* const lines[] = {"10", "20", "30"};
  for (int i = 0; i < 3; ++i) {
    grid.cells[i][0] = exact::ReadDecimal(std::to_string(i + 1), ',');
    grid.cells[i][1] = exact::ReadDecimal("100", ',');
    grid.cells[i][3 + i] = exact::ReadDecimal(lines[i], ',');
  }
  return grid;
}

mpq_class ProfitOf(const exact::ExactOutcome& outcome) {
  return exact::FiguresOf(outcome).profit;
}

TEST(ExactRun, LargestProfitEntersUntilABasisRepeats) {
  const exact::ExactOutcome outcome = exact::RunExactStage(ThreeLinesProblem(), std::nullopt);
  EXPECT_FALSE(outcome.bland);
  EXPECT_THAT(outcome.pivots, testing::ElementsAre(exact::ExactPivot{3, 5}, exact::ExactPivot{2, 4},
                                                   exact::ExactPivot{1, 3}));
  EXPECT_EQ(ProfitOf(outcome), 140);
}

TEST(ExactRun, ARepeatedBasisHandsTheRestOfTheRunToBlandsRule) {
  // The basis after the first pivot (x3 for line 3's slack) counts as visited before.
  std::uint32_t after_first = 0;
  for (int column : {3, 4, 5, 6, 7}) after_first |= std::uint32_t{1} << column;
  const exact::ExactOutcome outcome =
      exact::RunExactStage(ThreeLinesProblem(), std::nullopt, {.bases_seen = {after_first}});
  EXPECT_TRUE(outcome.bland);
  EXPECT_THAT(outcome.pivots, testing::ElementsAre(exact::ExactPivot{3, 5}, exact::ExactPivot{1, 3},
                                                   exact::ExactPivot{2, 4}));
  EXPECT_EQ(ProfitOf(outcome), 140);
}

}  // namespace
