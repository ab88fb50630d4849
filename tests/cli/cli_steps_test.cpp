// SPDX-License-Identifier: MIT
// --steps: every tableau of the float run and the exact stage, against golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace {

using namespace cli_testing;

// Runs the console program once for each row of a table and compares its whole standard output
// with a stored text. A row names the arguments, the grid fed to standard input and the golden
// file; the test passes them to RunCli, requires exit status 0, and gives the output to Golden,
// which returns the text to match. To cover a new mode or grid, add a row with its own golden
// file.
struct StepsCase {
  const char* name;
  std::vector<std::string> arguments;
  // Points at one of the grids shared through the runner's header. They live as long as the test
  // program, so copies of a case stay valid.
  const std::string* input;
  const char* golden;
};

class CliSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(CliSteps, MatchesTheGoldenFile) {
  const StepsCase& c = GetParam();
  const CliResult r = RunCli(c.arguments, *c.input);
  // Stops the case before Golden is called, so a failed run can't overwrite the stored text when
  // golden files are being updated.
  ASSERT_EQ(r.status, 0) << r.err;
  // The output is passed in as well as compared: in an update run Golden writes it first and
  // returns the same text, so the comparison then checks only that the file could be written.
  EXPECT_EQ(r.out, Golden(c.golden, r.out));
}

// Four of the grids appear twice, once with --steps and once with --steps=exact, so a change in
// one kind of tableau shows up apart from the other. Each row has a golden file of its own; two
// rows sharing one would overwrite each other in an update run. The name becomes the last part of
// the test's name, as in Golden/CliSteps.MatchesTheGoldenFile/FloatUnbounded, so it must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Golden, CliSteps,
    testing::Values(StepsCase{.name = "FloatWithTheLocalesComma",
                              .arguments = {"--steps", "--decimal-separator=,"},
                              .input = &kTwoProducts,
                              .golden = "steps-two-products.txt"},
                    StepsCase{.name = "ExactFractions",
                              .arguments = {"--steps=exact"},
                              .input = &kTwoProducts,
                              .golden = "steps-exact-two-products.txt"},
                    StepsCase{.name = "FloatUnbounded",
                              .arguments = {"--steps"},
                              .input = &kUnbounded,
                              .golden = "steps-unbounded.txt"},
                    StepsCase{.name = "ExactUnbounded",
                              .arguments = {"--steps=exact"},
                              .input = &kUnbounded,
                              .golden = "steps-exact-unbounded.txt"},
                    StepsCase{.name = "FloatNegativeQuotient",
                              .arguments = {"--steps", "--decimal-separator=,"},
                              .input = &kNegativeResidue,
                              .golden = "steps-negative-residue.txt"},
                    StepsCase{.name = "ExactStagesOwnPivot",
                              .arguments = {"--steps=exact"},
                              .input = &kNegativeResidue,
                              .golden = "steps-exact-negative-residue.txt"},
                    StepsCase{.name = "ExactReplayStopsAtAResidue",
                              .arguments = {"--steps=exact"},
                              .input = &kResiduePivot,
                              .golden = "steps-exact-residue-pivot.txt"},
                    StepsCase{.name = "FloatPivotOnAResidueAndASingularBasis",
                              .arguments = {"--steps"},
                              .input = &kResiduePivot,
                              .golden = "steps-residue-pivot.txt"},
                    StepsCase{.name = "FloatResidueMarked",
                              .arguments = {"--steps", "--decimal-separator=,"},
                              .input = &kRoundingResidue,
                              .golden = "steps-rounding-residue.txt"},
                    StepsCase{.name = "FloatTenProductsInBlocks",
                              .arguments = {"--steps"},
                              .input = &kTenProducts,
                              .golden = "steps-ten-products.txt"}),
    [](const testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

// The three-product grid has a negative profit, a product outside stamping, a negative finishing
// figure, a line of 0 (no bound) and figures whose 100 / V is no short decimal.

}  // namespace
