// SPDX-License-Identifier: MIT
// --write-lp: the LP file in each form, and how it is written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace {

using namespace cli_testing;

const std::string kLpGrid =
    "12.5\t-3\t7\n137\t0\t33.3\n101\t163\t-50\n40\t-\t-\n-\t0\t-\n-\t-\t2.5e3\n";

struct LpCase {
  const char* name;
  std::vector<std::string> options;
  const char* golden;
};

class CliLpForms : public testing::TestWithParam<LpCase> {};

TEST_P(CliLpForms, MatchesTheGoldenFile) {
  std::vector<std::string> arguments = {"--write-lp", "-"};
  arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
  const CliResult r = RunCli(arguments, kLpGrid);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string report = "Изделий №1 : 40 шт.\nИзделий №2 : 0 шт.\nИзделий №3 : 23 шт.\n";
  ASSERT_THAT(r.out, testing::StartsWith(report));
  EXPECT_EQ(r.out.substr(report.size()), Golden(GetParam().golden, r.out.substr(report.size())));
}

INSTANTIATE_TEST_SUITE_P(
    Golden, CliLpForms,
    testing::Values(LpCase{"Natural", {}, "lp-natural.lp"},
                    LpCase{"Exact", {"--lp-exact"}, "lp-exact.lp"},
                    LpCase{"WholeUnits", {"--lp-whole"}, "lp-whole.lp"},
                    LpCase{"ExactInWholeUnits", {"--lp-whole", "--lp-exact"}, "lp-exact-whole.lp"}),
    [](const testing::TestParamInfo<LpCase>& info) { return std::string(info.param.name); });

TEST(CliWriteLp, AFolderThatDoesNotExistIsTheSystemsReason) {
  const CliResult unwritable = RunCli({"--write-lp=/nonexistent/p.lp"}, kTwoProducts);
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "prodplan-cli: /nonexistent/p.lp: No such file or directory\n");
}

TEST(CliWriteLp, ReplacesAFileWholeAndKeepsItsPermissions) {
  ScratchFolder folder;
  const std::filesystem::path lp = folder.path / "plan.lp";
  std::ofstream(lp) << "old programme\n";
  std::filesystem::permissions(lp, std::filesystem::perms::owner_read |
                                       std::filesystem::perms::owner_write |
                                       std::filesystem::perms::group_read);
  EXPECT_EQ(RunCli({"--write-lp", lp.string()}, kTwoProducts).status, 0);
  EXPECT_THAT(ReadFile(lp), testing::StartsWith("\\ prodplan: 2 products"));
  EXPECT_EQ(std::filesystem::status(lp).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_THAT(folder.Names(), testing::ElementsAre("plan.lp"));
}

TEST(CliWriteLp, RefusesToWriteOverTheInput) {
  ScratchFolder folder;
  const std::filesystem::path grid = folder.path / "grid.tsv";
  std::ofstream(grid) << kTwoProducts;
  const CliResult named = RunCli({"--write-lp", grid.string(), grid.string()}, "");
  EXPECT_EQ(named.status, 2);
  EXPECT_EQ(named.err,
            "prodplan-cli: " + grid.string() + ": файл задачи LP совпадает с входным файлом\n");
  EXPECT_EQ(ReadFile(grid), kTwoProducts);
  // The same file through a second name is the same file.
  const std::filesystem::path link = folder.path / "link.tsv";
  std::filesystem::create_hard_link(grid, link);
  EXPECT_EQ(RunCli({"--write-lp", link.string(), grid.string()}, "").status, 2);
  EXPECT_EQ(ReadFile(grid), kTwoProducts);
}

// Another user's file that is open to writing keeps its owner and group: it is written where it
// stands, and a write that fails puts the old text back. The file-size limit of 512 bytes lets
// the report and the message through but not the eight products' LP file, whose first 512 bytes
// are written over the old text before the write fails.
TEST(CliWriteLp, AWriteInPlaceThatFailsLeavesTheOldText) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to write as another user";
  ScratchFolder folder;
  std::filesystem::permissions(folder.path, std::filesystem::perms::all);
  const std::filesystem::path lp = folder.path / "plan.lp";
  const std::string old_text = "\\ an old programme, kept\n";
  std::ofstream(lp) << old_text;
  // Owned by nobody, in a group nobody is not in: the group cannot be kept by a new file.
  ASSERT_EQ(chown(lp.c_str(), 65534, 0), 0);
  std::filesystem::permissions(lp, std::filesystem::perms::owner_read |
                                       std::filesystem::perms::owner_write |
                                       std::filesystem::perms::group_read);
  const CliResult full = RunCli(Spawn{.arguments = {"--write-lp", lp.string()},
                                      .input = kResiduePivot,
                                      .file_size_blocks = 1,
                                      .as_nobody = true});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "prodplan-cli: " + lp.string() + ": File too large\n");
  EXPECT_EQ(ReadFile(lp), old_text);
  EXPECT_THAT(folder.Names(), testing::ElementsAre("plan.lp"));

  const CliResult written = RunCli(
      Spawn{.arguments = {"--write-lp", lp.string()}, .input = kTwoProducts, .as_nobody = true});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_THAT(ReadFile(lp), testing::StartsWith("\\ prodplan: 2 products"));
  struct stat info {};
  ASSERT_EQ(stat(lp.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 0u);
  EXPECT_THAT(folder.Names(), testing::ElementsAre("plan.lp"));
}

TEST(CliWriteLp, DashIsStandardOutputAndOtherFilesAreWrittenInPlace) {
  const CliResult dash = RunCli({"--write-lp", "-"}, kTwoProducts);
  EXPECT_EQ(dash.status, 0) << dash.err;
  EXPECT_THAT(dash.out,
              testing::StartsWith("Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n\\ prodplan"));
  EXPECT_THAT(dash.out, testing::EndsWith("End\n"));
  EXPECT_FALSE(std::filesystem::exists("-"));
  const CliResult device = RunCli({"--write-lp", "/dev/null"}, kTwoProducts);
  EXPECT_EQ(device.status, 0) << device.err;
}

TEST(CliWriteLp, ProfitsAreTheNearestDoublesOrExactlyAsTyped) {
  const std::string grid = "1e-40\t0,1000000000000000000001\n25\t3\n50\t20\n40\t-\n-\t25\n";
  const CliResult natural = RunCli({"--write-lp", "-", "--decimal-separator=,"}, grid);
  EXPECT_EQ(natural.status, 0) << natural.err;
  EXPECT_THAT(natural.out, testing::HasSubstr(" profit: 1e-40 x1 + 0.1 x2\n"));
  // 100 / 3 as the double nearest to it, in the shortest text that reads back as that double.
  EXPECT_THAT(natural.out, testing::HasSubstr(" stamping: 4 x1 + 33.333333333333336 x2 <= 100\n"));
  const CliResult exact = RunCli({"--write-lp", "-", "--decimal-separator=,", "--lp-exact"}, grid);
  EXPECT_EQ(exact.status, 0) << exact.err;
  EXPECT_THAT(exact.out,
              testing::HasSubstr(" profit: 0.0000000000000000000000000000000000000001 x1 + "
                                 "0.1000000000000000000001 x2\n"));
}

// The two-product grid with profits a 10^30th of its own: every figure keeps its digits.

}  // namespace
