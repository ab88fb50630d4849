// SPDX-License-Identifier: MIT
// Failures: the cell they name, the exit codes of option errors, and memory running out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace {

using namespace cli_testing;

// Checks how the program fails: which cell a bad figure is traced to, which exit status a wrong
// use of the options gives, and what is left on the streams when memory runs out. Two tables of
// cases drive the first two parts, each through one parameterized test that runs the program and
// compares status and error text. The memory test builds one large grid and runs it under a
// limited address space. Status 1 stands for a failure in the figures or in memory, 2 for refused
// arguments.
struct LocationCase {
  const char* name;
  std::string input;
  // The complete error output, compared for equality: the line naming the cell, then the line with
  // the reason.
  std::string error;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of a dump of the struct's bytes.
void PrintTo(const LocationCase& c, std::ostream* os) {
  *os << c.name;
}

class CliFailureLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(CliFailureLocation, ACellsFailureNamesItsLineRowAndProduct) {
  // The comma is set explicitly because the TheOtherSeparator case depends on it: there '12.5'
  // must be refused with the hint about the separator.
  const CliResult r = RunCli({"--decimal-separator=,"}, GetParam().input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CliFailureLocation,
    testing::Values(
        LocationCase{"ProfitOfProductThree",
                     "1\t2\tabc\n5\t5\t5\n0\t0\t0\n0\t-\t-\n-\t0\t-\n-\t-\t0\n",
                     "prodplan-cli: строка 1 (Прибыль), изделие 3: 'abc' is not a valid floating "
                     "point value.\nprodplan-cli: Не число.\n"},
        LocationCase{"LineOfProductTwo", "1\t2\n5\t5\n0\t0\n0\t-\n-\t1;5\n",
                     "prodplan-cli: строка 5 (Сборка 2), изделие 2: '1;5' is not a valid floating "
                     "point value.\nprodplan-cli: Не число.\n"},
        // The first failing cell in reading order: product 1's cells come before product 2's.
        LocationCase{"FirstInReadingOrder", "1\t2\n5\tx\n0\ty\n0\t-\n-\t0\n",
                     "prodplan-cli: строка 2 (Штамповка), изделие 2: 'x' is not a valid floating "
                     "point value.\nprodplan-cli: Не число.\n"},
        LocationCase{"EmptyCell", "1\n\n0\n0\n",
                     "prodplan-cli: строка 2 (Штамповка), изделие 1: '' is not a valid floating "
                     "point value.\nprodplan-cli: Пустая ячейка.\n"},
        LocationCase{"TheOtherSeparator", "1\n12.5\n0\n0\n",
                     "prodplan-cli: строка 2 (Штамповка), изделие 1: '12.5' is not a valid "
                     "floating point value.\nprodplan-cli: Десятичный разделитель здесь — «,».\n"},
        LocationCase{"OverflowInTheConversion", "1\n1e999\n0\n0\n",
                     "prodplan-cli: строка 2 (Штамповка), изделие 1: Floating point overflow.\n"
                     "prodplan-cli: Число слишком велико.\n"},
        // 100 / 1e-320 leaves the double range in the tableau's setup: that figure's cell.
        LocationCase{"OverflowInTheSetup", "1\n0\n0\n1e-320\n",
                     "prodplan-cli: строка 4 (Сборка 1), изделие 1: Floating point overflow.\n"
                     "prodplan-cli: Число так мало, что 100 / V слишком велико.\n"},
        // No one figure overflows while pivoting: the largest entry, product 2's profit, is named.
        LocationCase{"OverflowWhilePivoting", "1\t1e307\n5\t1e10\n0\t0\n0\t-\n-\t0\n",
                     "prodplan-cli: строка 1 (Прибыль), изделие 2: Floating point overflow.\n"
                     "prodplan-cli: Число слишком велико.\n"}),
    [](const testing::TestParamInfo<LocationCase>& info) { return info.param.name; });

struct NewOptionCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  int status;
  // A prefix of the error output, since a reason or the usage text may follow it.
  std::string error_start;
};

void PrintTo(const NewOptionCase& c, std::ostream* os) {
  *os << c.name;
}

class CliNewOptions : public testing::TestWithParam<NewOptionCase> {};

TEST_P(CliNewOptions, FailuresKeepTheirExitCodes) {
  const CliResult r = RunCli(GetParam().arguments, GetParam().input);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_THAT(r.err, testing::StartsWith(GetParam().error_start));
}

// The first two cases get past the options and fail on a cell, with status 1. The other five have
// empty input, yet the expected message is about the option and not about the empty grid, so the
// arguments must be checked before the input is judged.
INSTANTIATE_TEST_SUITE_P(
    Failures, CliNewOptions,
    testing::Values(NewOptionCase{"ConversionWithExplain",
                                  {"--explain"},
                                  "1\nx\n0\n0\n",
                                  1,
                                  "prodplan-cli: строка 2 (Штамповка), изделие 1: 'x' is not a "
                                  "valid floating point value."},
                    NewOptionCase{"OverflowWithJson",
                                  {"--format=json"},
                                  "1\n0\n0\n1e-320\n",
                                  1,
                                  "prodplan-cli: строка 4 (Сборка 1), изделие 1: Floating point "
                                  "overflow."},
                    NewOptionCase{"WriteLpToStandardOutputWithJson",
                                  {"--format=json", "--write-lp", "-"},
                                  "",
                                  2,
                                  "prodplan-cli: --write-lp - выводит задачу на стандартный вывод "
                                  "и не сочетается с --format=json"},
                    NewOptionCase{"WriteLpWithoutFile",
                                  {"--write-lp"},
                                  "",
                                  2,
                                  "prodplan-cli: после --write-lp нужно имя файла"},
                    NewOptionCase{"LpFormWithoutAFile",
                                  {"--lp-exact"},
                                  "",
                                  2,
                                  "prodplan-cli: --lp-exact задаёт вид файла LP и действует только "
                                  "вместе с --write-lp"},
                    NewOptionCase{"StepsWithJson",
                                  {"--steps", "--format=json"},
                                  "",
                                  2,
                                  "prodplan-cli: --steps выводит текст"},
                    NewOptionCase{"UnknownFormat",
                                  {"--format=xml"},
                                  "",
                                  2,
                                  "prodplan-cli: неизвестный параметр --format=xml"}),
    [](const testing::TestParamInfo<NewOptionCase>& info) { return info.param.name; });

TEST(CliMemory, RunningOutOfMemoryEndsWithAMessageAndStatusOne) {
  if (PRODPLAN_SANITIZED || !std::string(PRODPLAN_CLI_EMULATOR).empty()) {
    GTEST_SKIP() << "the sanitizers' and the emulator's own memory need more address space";
  }
  // The seed is fixed and the generator's sequence is laid down by the C++ standard, so each run
  // builds the same grid.
  std::mt19937_64 random(5);
  std::string grid;
  for (int i = 1; i <= 10; ++i) grid += (i > 1 ? "\t" : "") + std::to_string(i);
  grid += "\n";
  for (int i = 1; i <= 10; ++i) {
    grid += (i > 1 ? "\t1." : "1.");
    // Ten figures of 103990 decimals make the grid about 1,040,200 bytes, just under the 1,048,576
    // the program accepts. More digits would end in the input length error instead of exhausted
    // memory.
    for (int d = 0; d < 103990; ++d) grid += static_cast<char>('0' + random() % 10);
  }
  grid += "\n50\t50\t50\t50\t50\t50\t50\t50\t50\t50\n";
  for (int k = 1; k <= 10; ++k) {
    // Product k has 30 on its own assembly line and "-" on the others. The std::string around the
    // first operand is needed because two character pointers cannot be added.
    for (int i = 1; i <= 10; ++i) grid += std::string(i > 1 ? "\t" : "") + (i == k ? "30" : "-");
    grid += "\n";
  }
  const CliResult r = RunCli(Spawn{.arguments = {"--decimal-separator=.", "--explain"},
                                   .input = grid,
                                   .address_space_kib = 50000});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "prodplan-cli: недостаточно памяти\n");
  // Memory may run out before or after the report is written, so both outcomes pass, but text that
  // starts otherwise does not. The message is cut to 200 bytes because the output may hold very
  // long numbers.
  EXPECT_TRUE(r.out.empty() || r.out.starts_with("Изделий №1 : ")) << r.out.substr(0, 200);
}

}  // namespace
