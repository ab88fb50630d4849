// SPDX-License-Identifier: MIT
#include "certified/solve_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/decimal_separator.h"
#include "runtime/error_box_text.h"
#include "runtime/exceptions.h"
#include "runtime/extended_arithmetic.h"
#include "support/text_grid.h"

namespace {

using testing_support::ProductTexts;
using testing_support::RecordedMessages;
using testing_support::Report;
using testing_support::ReportLine;
using testing_support::TextGrid;

// Checks certified::SolveRun from end to end: texts go into a TextGrid, the run reads them, and a
// recorder keeps the messages it shows. The parameterised suites compare either the complete
// message list or the text of the raised exception. Two further tests run the solver several times
// over one edited grid and, where the x87 build is used, watch the control word through a probe.
// The decimal separator is set outside the grid, so the tests with comma figures set it before
// they run.
std::vector<ProductTexts> TenProductsOwnLinesOnly() {
  std::vector<ProductTexts> products;
  for (int k = 1; k <= 10; ++k) {
    // Product k earns k and is limited by its own third figure, because a 0 figure puts no load on
    // a row. Product 3 has the figure 30, so one unit takes 100 / 30 per cent and 30 units fill
    // the row.
    products.push_back({std::to_string(k), "0", "0", std::to_string(10 * k)});
  }
  return products;
}

// One grid with the complete list of messages expected from it, in the order they are shown. The
// name also becomes the suffix of the generated test.
struct RunCase {
  const char* name;
  std::vector<ProductTexts> products;
  std::vector<std::string> shown;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RunCase. Failures then print the case name rather than the contents of the struct.
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class SolveRun : public testing::TestWithParam<RunCase> {
 protected:
  void SetUp() override { platform::SetDecimalSeparator(','); }
};

TEST_P(SolveRun, ShowsTheMessagesInOrder) {
  TextGrid grid(GetParam().products);
  RecordedMessages messages;
  certified::SolveRun(grid, messages);
  // The whole vectors are compared, so an extra, missing or reordered message fails the test as
  // well as a wrong text.
  EXPECT_EQ(messages.shown, GetParam().shown);
}

// A figure V loads its row with 100 / V per cent per unit. In the truncation case the rows are x1
// + 2 x2 <= 100 and 2 x1 + x2 <= 100, which meet at 33 1/3 each and are reported as 33 and 33. In
// ProductLeavesTheBasisAgain x1 enters first with profit 3 and reaches 50, but the optimum is x2 =
// 100 with profit 200 against 150. A paying product with three 0 figures has no limit, so "2"
// comes before the plan reached so far.
INSTANTIATE_TEST_SUITE_P(
    Reports, SolveRun,
    testing::Values(
        RunCase{"OnePivot", {{"3", "50", "0", "20"}}, {"Изделий №1 : 20 шт.\r\n"}},
        RunCase{"QuantitiesAreTruncatedNotRounded",
                {{"5", "100", "50", "40"}, {"4", "50", "100", "60"}},
                {Report({33, 33})}},
        RunCase{
            "EqualProfits", {{"2", "100", "0", "30"}, {"2", "100", "0", "50"}}, {Report({30, 50})}},
        RunCase{"StampingTakesTheTie", {{"1", "50", "50", "80"}}, {Report({50})}},
        RunCase{"UnboundedShowsTwoThenThePlan", {{"3", "0", "0", "0"}}, {"2", Report({0})}},
        RunCase{"TwoAfterAPivot",
                {{"5", "50", "0", "20"}, {"1", "0", "0", "0"}},
                {"2", Report({20, 0})}},
        RunCase{"NegativeProfitsNothingToDo",
                {{"-5", "50", "0", "20"}, {"-1", "10", "10", "10"}},
                {Report({0, 0})}},
        RunCase{"ProductLeavesTheBasisAgain",
                {{"3", "50", "50", "100"}, {"2", "0", "100", "100"}},
                {Report({0, 100})}},
        RunCase{"Largest32BitQuantity", {{"1", "2147483647", "0", "0"}}, {Report({2147483647})}},
        // Past 32 bits the whole number is reported as it is, without wrap-around.
        RunCase{"Quantity2To32", {{"1", "4294967296", "0", "0"}}, {Report({4294967296LL})}},
        RunCase{"Quantity2To62",
                {{"1", "4611686018427387904", "0", "0"}},
                {Report({4611686018427387904LL})}},
        RunCase{"TenProducts",
                TenProductsOwnLinesOnly(),
                {Report({10, 20, 30, 40, 50, 60, 70, 80, 90, 100})}}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// Nothing in an unedited grid promises a profit, so the run has no pivot to make, yet it still
// shows one report with a zero for each of the three products.
TEST(SolveRunGrid, GridAsBuiltReportsZeros) {
  TextGrid grid(3);
  RecordedMessages messages;
  certified::SolveRun(grid, messages);
  EXPECT_EQ(messages.shown, std::vector<std::string>{Report({0, 0, 0})});
}

// One grid that makes the run throw. The expected text is the one the error box shows, so it is
// compared after ErrorBoxText has been applied to the exception's message.
struct FailureCase {
  const char* name;
  std::vector<ProductTexts> products;
  std::string box_text;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class SolveRunFailure : public testing::TestWithParam<FailureCase> {
 protected:
  void SetUp() override { platform::SetDecimalSeparator(','); }
};

TEST_P(SolveRunFailure, EndsBeforeAnyReportWithTheErrorBoxText) {
  TextGrid grid(GetParam().products);
  // Declared outside the lambda so that whatever was shown before the throw can still be examined
  // afterwards.
  RecordedMessages messages;
  // The box shows the message with its full stop.
  EXPECT_THAT([&] { certified::SolveRun(grid, messages); },
              testing::ThrowsMessage<platform::Exception>(
                  testing::ResultOf([](const std::string& m) { return platform::ErrorBoxText(m); },
                                    testing::Eq(GetParam().box_text))));
  EXPECT_TRUE(messages.shown.empty());
}

// TinyFigure is 1e-307, and 100 / 1e-307 = 1e309 is beyond the largest double, about 1.8e308. The
// 64-bit case is 1e20, above 2^63, about 9.2e18. In the last case the coefficients are still
// finite, but the pivot brings in 20 units, and 20 * 1e307 = 2e308 overflows.
INSTANTIATE_TEST_SUITE_P(
    Failures, SolveRunFailure,
    testing::Values(FailureCase{"EmptiedCell",
                                {{"1", "", "0", "0"}},
                                "'' is not a valid floating point value."},
                    FailureCase{"TinyFigure",
                                {{"1", "0," + std::string(306, '0') + "1", "0", "0"}},
                                "Floating point overflow."},
                    FailureCase{"WholePartBeyond64Bits",
                                {{"1", "1" + std::string(20, '0'), "0", "0"}},
                                "Invalid floating point operation."},
                    FailureCase{"HugeProfitOverflowsInThePivot",
                                {{"1e307", "50", "0", "20"}},
                                "Floating point overflow."}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(SolveRunRepeated, EachRunDependsOnlyOnTheTextsAtThePress) {
  platform::SetDecimalSeparator(',');
  TextGrid grid{{"5", "100", "50", "40"}, {"4", "50", "100", "60"}};
  RecordedMessages messages;
  certified::SolveRun(grid, messages);
  // Grid row 1 holds the profit, so these two edits leave nothing worth making and the second run
  // must report zeros despite the plan found by the first.
  grid.Set(1, 1, "0");
  grid.Set(2, 1, "0");
  certified::SolveRun(grid, messages);
  // Now product 2 alone pays. Its rows allow 100 / 2 = 50, 100 / 1 = 100 and 60 units, so the
  // report is 0 and 50.
  grid.Set(2, 1, "4");
  certified::SolveRun(grid, messages);
  // The failing run in the middle adds no message. After the figure is restored, the last run must
  // give the same report as the one before the failure.
  grid.Set(2, 2, "");
  EXPECT_THROW(certified::SolveRun(grid, messages), platform::EConvertError);
  grid.Set(2, 2, "50");
  certified::SolveRun(grid, messages);
  EXPECT_EQ(messages.shown, (std::vector<std::string>{Report({33, 33}), Report({0, 0}),
                                                      Report({0, 50}), Report({0, 50})}));
}

#if !PRODPLAN_PORTABLE_ARITHMETIC
// Records the x87 control word in force while the solver reads a cell and while a text is shown.
class ControlWordProbe final : public solver::CellTextSource, public certified::ReportOperation {
 public:
  // The probe keeps a reference, so the grid must outlive it, and later edits to the grid are seen
  // by the next run through the same probe.
  explicit ControlWordProbe(TextGrid& grid) : grid_(grid) {}
  std::string_view CellText(int product, int grid_row) override {
    // The float run's reading comes first; the exact stage reads the texts once more later.
    if (while_reading == 0) while_reading = platform::x87::CurrentX87ControlWord();
    return grid_.CellText(product, grid_row);
  }
  void Show(std::string_view) override {
    while_showing.push_back(platform::x87::CurrentX87ControlWord());
  }

  // 0 stands for "nothing recorded yet", so this keeps the word of the very first reading and
  // later runs do not overwrite it.
  std::uint16_t while_reading = 0;
  // One entry per shown message, in order, so its length also tells how many messages there were.
  std::vector<std::uint16_t> while_showing;

 private:
  TextGrid& grid_;
};

// The caller's control word is deliberately different from the one expected during the reading.
// The run must therefore switch on entry, switch back before it calls Show, and leave the caller's
// word in place on return.
TEST(SolveRunControlWord, ComputesInExtendedPrecisionAndGivesTheCallersBack) {
  platform::SetDecimalSeparator(',');
  const std::uint16_t caller = 0x0E7F;  // 53-bit significands, rounding toward zero
  platform::x87::ScopedX87ControlWord callers(caller);

  TextGrid unbounded{{"5", "50", "0", "20"}, {"1", "0", "0", "0"}};
  ControlWordProbe probe(unbounded);
  certified::SolveRun(probe, probe);
  EXPECT_EQ(probe.while_reading, 0x037F);
  EXPECT_EQ(probe.while_showing, (std::vector<std::uint16_t>{caller, caller})) << "\"2\", report";
  EXPECT_EQ(platform::x87::CurrentX87ControlWord(), caller);

  // A text that is no number makes the reading throw, which checks that the control word is given
  // back when the run is left by an exception too.
  unbounded.Set(1, 2, "x");
  EXPECT_THROW(certified::SolveRun(probe, probe), platform::EConvertError);
  EXPECT_EQ(platform::x87::CurrentX87ControlWord(), caller);
}

#endif

}  // namespace
