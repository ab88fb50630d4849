// SPDX-License-Identifier: MIT
// A solve run builds its model once, whatever the console is asked to show of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "exact/shop_model.h"

namespace {

namespace fs = std::filesystem;

struct ModeCase {
  std::string name;
  std::vector<std::string> options;
};

// The console's output goes to /dev/null while the test runs the program in this process.
class QuietStandardStreams {
 public:
  QuietStandardStreams() {
    std::fflush(stdout);
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY);
    saved_out_ = dup(1);
    saved_err_ = dup(2);
    dup2(null, 1);
    dup2(null, 2);
    close(null);
  }
  ~QuietStandardStreams() {
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_out_, 1);
    dup2(saved_err_, 2);
    close(saved_out_);
    close(saved_err_);
  }

 private:
  int saved_out_;
  int saved_err_;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.name;
}

class OneModel : public testing::TestWithParam<ModeCase> {};

// A bounded grid, an unbounded one, and one whose figures outgrow machine integers so that the
// run falls back to GMP's: each builds one model in every mode.
TEST_P(OneModel, PerRunInEveryConsoleMode) {
  const fs::path folder = fs::temp_directory_path() / ("one-model-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::vector<std::string> grids = {
      "3\t5\n25\t50\n50\t20\n40\t-\n-\t25\n",
      "5\t1\n50\t0\n0\t0\n20\t-\n-\t0\n",
      "3\t5\n25,000000000000000000000000000000000000001\t50\n50\t20\n40\t-\n-\t25\n",
  };
  for (std::size_t g = 0; g < grids.size(); ++g) {
    const fs::path input = folder / ("grid" + std::to_string(g) + ".tsv");
    std::ofstream(input) << grids[g];
    std::vector<std::string> arguments = {"--decimal-separator=,"};
    for (const std::string& option : GetParam().options) {
      // "@" names a file in the test's folder; what follows it is the file's extension.
      arguments.push_back(option.starts_with("@") ? (folder / ("out" + option.substr(1))).string()
                                                  : option);
    }
    arguments.push_back(input.string());
    const std::int64_t before = exact::ShopModelsBuilt();
    int status = -1;
    {
      QuietStandardStreams quiet;
      status = cli::RunCli(arguments);
    }
    EXPECT_EQ(status, cli::kExitReport) << "grid " << g;
    EXPECT_EQ(exact::ShopModelsBuilt() - before, 1) << "grid " << g;
  }
  fs::remove_all(folder);
}

std::vector<ModeCase> Modes() {
  std::vector<ModeCase> modes = {
      {"Report", {}},
      {"Explain", {"--explain"}},
      {"Json", {"--format=json"}},
      {"Steps", {"--steps"}},
      {"ExactSteps", {"--steps=exact"}},
      {"LpFile", {"--write-lp", "@"}},
      {"ExactWholeLpFile", {"--write-lp", "@", "--lp-exact", "--lp-whole"}},
      {"Everything", {"--explain", "--steps=exact", "--write-lp", "@"}},
  };
#if PRODPLAN_PLOTS
  modes.push_back({"Plot", {"--plot", "@.svg"}});
  modes.push_back({"PlotAndExplain", {"--explain", "--plot", "@.png"}});
#endif
  return modes;
}

INSTANTIATE_TEST_SUITE_P(Modes, OneModel, testing::ValuesIn(Modes()),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                           return info.param.name;
                         });

}  // namespace
