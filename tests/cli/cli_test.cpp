#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct CliResult {
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs the built console program with the given arguments, standard input and environment
// additions, and collects what it wrote and its exit status.
CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input,
                 const std::vector<std::string>& environment = {"LC_ALL=C.UTF-8"}) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("prodplan-cli-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "in", std::ios::binary) << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, (folder / "in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, (folder / "out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, (folder / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argv_text = {PRODPLAN_CLI_PATH};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = environment;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (!entry.starts_with("LC_") && !entry.starts_with("LANG=")) env_text.push_back(entry);
  }
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);

  CliResult result;
  pid_t pid;
  if (posix_spawn(&pid, PRODPLAN_CLI_PATH, &actions, nullptr, argv.data(), env.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadFile(folder / "out");
  result.err = ReadFile(folder / "err");
  std::filesystem::remove_all(folder);
  return result;
}

const std::string kClosed = "----------";

TEST(Cli, ShowsTheReportWithLineFeeds) {
  const CliResult r = RunCli({"--decimal-separator=,"},
                             "3\t5\n25\t50\n50\t20\n40\t" + kClosed + "\n" + kClosed + "\t25\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n");
  EXPECT_EQ(r.err, "");
}

TEST(Cli, ReadsAFileAndAcceptsCrLfAndNoFinalLineFeed) {
  const CliResult from_file = RunCli({PRODPLAN_EXAMPLE_GRID}, "");
  EXPECT_EQ(from_file.status, 0);
  EXPECT_EQ(from_file.out, "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n");
  const CliResult crlf = RunCli({"-"}, "3\r\n50\r\n0\r\n20");
  EXPECT_EQ(crlf.status, 0);
  EXPECT_EQ(crlf.out, "Изделий №1 : 20 шт.\n");
}

TEST(Cli, ShowsTwoOnItsOwnLineBeforeThePlan) {
  const CliResult r = RunCli({}, "5\t1\n50\t0\n0\t0\n20\tjunk\nignored\t0\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "2\nИзделий №1 : 20 шт.\nИзделий №2 : 0 шт.\n");
}

TEST(Cli, DecimalSeparatorComesFromTheLocaleUnlessSet) {
  const std::string grid = "1\n33.5\n0\n0\n";
  EXPECT_EQ(RunCli({}, grid).out, "Изделий №1 : 33 шт.\n") << "C locale: full stop";
  const CliResult comma = RunCli({"--decimal-separator=,"}, grid);
  EXPECT_EQ(comma.status, 1);
  EXPECT_EQ(comma.err, "'33.5' is not a valid floating point value.\n");
}

TEST(Cli, AFailureWritesTheErrorBoxTextAfterWhatWasShown) {
  const CliResult bad = RunCli({}, "1\n\n0\n0\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "'' is not a valid floating point value.\n");
  // Product 1 reaches 1e20 units, then product 2 has no limit: "2", and the report fails.
  const CliResult wide = RunCli({}, "2\t1\n1e20\t0\n0\t0\n0\t-\n-\t0\n");
  EXPECT_EQ(wide.status, 1);
  EXPECT_EQ(wide.out, "2\n");
  EXPECT_EQ(wide.err, "Invalid floating point operation.\n");
}

struct ShapeCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string error_start;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class CliShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(CliShape, OneLineOnStandardErrorAndExitTwo) {
  const CliResult r = RunCli(GetParam().arguments, GetParam().input);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with(GetParam().error_start)) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CliShape,
    testing::Values(
        ShapeCase{"Empty", {}, "", "prodplan-cli: строка 1: ввод пуст"},
        ShapeCase{"TooFewLines", {}, "1\t2\n3\t4\n", "prodplan-cli: строка 3: строки нет"},
        ShapeCase{"TooManyLines", {}, "1\n2\n3\n4\n5\n", "prodplan-cli: строка 5: лишняя строка"},
        ShapeCase{
            "WrongCellCount", {}, "1\t2\n3\n", "prodplan-cli: строка 2: ячеек 1, ожидалось 2"},
        ShapeCase{"ElevenProducts",
                  {},
                  "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n",
                  "prodplan-cli: строка 1: ячеек 11"},
        ShapeCase{"UnreadableFile",
                  {"/nonexistent/grid.tsv"},
                  "",
                  "prodplan-cli: /nonexistent/grid.tsv: файл не открывается"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(Cli, UsageErrorsExitTwoAndHelpPrintsTheUsage) {
  const CliResult unknown = RunCli({"--frobnicate"}, "");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(unknown.err.starts_with("prodplan-cli: неизвестный параметр --frobnicate\n"));
  EXPECT_EQ(RunCli({"--decimal-separator=5"}, "1\n0\n0\n0\n").status, 2);
  EXPECT_EQ(RunCli({"a", "b"}, "").status, 2);
  const CliResult help = RunCli({"--help"}, "");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Использование: prodplan-cli")) << help.out;
}

}  // namespace
