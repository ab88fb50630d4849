// SPDX-License-Identifier: MIT
// --plot: the picture in each format, and the files it may not be written over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace {

using namespace cli_testing;

struct PlotCase {
  const char* name;
  const char* file;
  std::function<void(const std::filesystem::path&)> check;
};

void PrintTo(const PlotCase& c, std::ostream* os) {
  *os << c.name;
}

class CliPlot : public testing::TestWithParam<PlotCase> {};

// Planes whose view lies beyond the doubles: the largest line beyond 10^308; a finishing line
// that nearly parallels stamping and crosses it near 5 * 10^308; a crossing at x2 = 2 * 10^-342.
const std::string kViewBeyondTheLargestDouble = "0\t1\n0\t50\n0\t0\n1.7e308\t-\n-\t10\n";
const std::string kCrossingNearTheLargestDouble =
    "1\t1\n50\t-50\n100\t-100." + std::string(304, '0') + "1\n10\t-\n-\t10\n";
const std::string kCrossingBelowTheSmallestDouble =
    "1\t-1\n50\t-1\n0\t0\n50." + std::string(339, '0') + "1\t-\n-\t0\n";

TEST_P(CliPlot, EachFormatOpensInItsReader) {
  if (!PRODPLAN_PLOTS) GTEST_SKIP() << "built without cairo";
  ScratchFolder folder;
  const std::filesystem::path path = folder.path / GetParam().file;
  for (const std::string* grid :
       {&kTwoProducts, &kResiduePivot, &kViewBeyondTheLargestDouble, &kCrossingNearTheLargestDouble,
        &kCrossingBelowTheSmallestDouble}) {
    const CliResult r = RunCli({"--plot", path.string()}, *grid);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    GetParam().check(path);
  }
  EXPECT_EQ(folder.Names().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CliPlot,
    testing::Values(PlotCase{"Svg", "plan.svg",
                             [](const std::filesystem::path& p) {
                               EXPECT_TRUE(ProgramAccepts({"xmllint", "--noout", p.string()}));
                               EXPECT_THAT(ReadFile(p), testing::HasSubstr("<svg"));
                             }},
                    PlotCase{"Pdf", "plan.PDF",
                             [](const std::filesystem::path& p) {
                               EXPECT_TRUE(ProgramAccepts({"pdfinfo", p.string()}));
                             }},
                    PlotCase{"Png", "plan.png",
                             [](const std::filesystem::path& p) {
                               const std::string png = ReadFile(p);
                               ASSERT_GE(png.size(), 24u);
                               EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
                               // The header's width: 720 points of drawing and the margins.
                               const auto word = [&](std::size_t at) {
                                 return (static_cast<unsigned char>(png[at]) << 24) |
                                        (static_cast<unsigned char>(png[at + 1]) << 16) |
                                        (static_cast<unsigned char>(png[at + 2]) << 8) |
                                        static_cast<unsigned char>(png[at + 3]);
                               };
                               EXPECT_EQ(word(16), 756u);
                               EXPECT_GT(word(20), 200u);
                             }}),
    [](const testing::TestParamInfo<PlotCase>& info) { return std::string(info.param.name); });

// The picture and the LP file named as one file, through a second path or a link, even before it
// exists: a usage error, and nothing is written.
TEST(CliPlot, ThePictureAndTheLpFileCannotBeOneFile) {
  if (!PRODPLAN_PLOTS) GTEST_SKIP() << "built without cairo";
  ScratchFolder folder;
  const std::string plan = (folder.path / "plan.svg").string();
  const std::filesystem::path link = folder.path / "link.lp";
  std::filesystem::create_symlink("plan.svg", link);
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {plan, plan}, {plan, (folder.path / "." / "plan.svg").string()}, {plan, link.string()}};
  for (const auto& [picture, lp] : pairs) {
    const CliResult r = RunCli({"--plot", picture, "--write-lp", lp}, kTwoProducts);
    EXPECT_EQ(r.status, 2) << lp;
    EXPECT_THAT(r.err, testing::StartsWith("prodplan-cli: --plot " + picture + " и --write-lp " +
                                           lp + " называют один файл"));
    EXPECT_THAT(r.err, testing::HasSubstr("Использование:"));
    EXPECT_FALSE(std::filesystem::exists(plan));
  }
  // Two files are two files.
  EXPECT_EQ(RunCli({"--plot", plan, "--write-lp", (folder.path / "plan.lp").string()}, kTwoProducts)
                .status,
            0);
}

TEST(CliPlot, StandardOutputInputFileAndNamesAreCheckedAsForTheLpFile) {
  if (!PRODPLAN_PLOTS) GTEST_SKIP() << "built without cairo";
  const CliResult dash = RunCli({"--plot", "-"}, kTwoProducts);
  EXPECT_EQ(dash.status, 0) << dash.err;
  EXPECT_THAT(dash.out, testing::StartsWith("Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n<?xml"));

  ScratchFolder folder;
  const std::filesystem::path grid = folder.path / "grid.svg";
  std::ofstream(grid) << kTwoProducts;
  const CliResult same = RunCli({"--plot", grid.string(), grid.string()}, "");
  EXPECT_EQ(same.status, 2);
  EXPECT_EQ(same.err,
            "prodplan-cli: " + grid.string() + ": файл рисунка совпадает с входным файлом\n");
  EXPECT_EQ(ReadFile(grid), kTwoProducts);

  const CliResult bmp = RunCli({"--plot", "plan.bmp"}, kTwoProducts);
  EXPECT_EQ(bmp.status, 2);
  EXPECT_THAT(bmp.err, testing::StartsWith("prodplan-cli: файл --plot plan.bmp: формат задаётся "
                                           "расширением .svg, .pdf или .png\n"));
  const CliResult json = RunCli({"--plot", "-", "--format=json"}, kTwoProducts);
  EXPECT_EQ(json.status, 2);
  EXPECT_THAT(json.err, testing::HasSubstr("не сочетается с --format=json"));
  // The steps go to standard output too.
  for (const char* steps : {"--steps", "--steps=exact"}) {
    const CliResult both = RunCli({steps, "--plot", "-"}, kTwoProducts);
    EXPECT_EQ(both.status, 2);
    EXPECT_THAT(both.err, testing::HasSubstr("не сочетается с " + std::string(steps) + "\n"));
  }
}

// With the steps, the plane of two products carries their path; the steps' text is the same.
TEST(CliPlot, WithTheStepsThePlaneCarriesTheirPath) {
  if (!PRODPLAN_PLOTS) GTEST_SKIP() << "built without cairo";
  ScratchFolder folder;
  const std::string plain = (folder.path / "plain.svg").string();
  const std::string path = (folder.path / "path.svg").string();
  const CliResult with = RunCli({"--plot", path, "--steps"}, kTwoProducts);
  ASSERT_EQ(with.status, 0) << with.err;
  EXPECT_EQ(with.out, RunCli({"--steps"}, kTwoProducts).out);
  const CliResult without = RunCli({"--plot", plain}, kTwoProducts);
  ASSERT_EQ(without.status, 0) << without.err;
  // Drawn glyphs are not text in SVG: the path shows as a larger file than the plane without it.
  EXPECT_GT(ReadFile(path).size(), ReadFile(plain).size());
}

// Ten products with stamping figures of 103 990 decimals: under a 50 MB address space the report
// comes out, then the explanation's long numbers exhaust memory, in GMP or in operator new.

}  // namespace
