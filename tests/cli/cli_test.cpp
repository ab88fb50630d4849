// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Drives the built console program from outside and checks its exit status, standard output and
// standard error. The helpers at the top start one child per call and collect its streams; the
// tests feed them grids made of a row of profits, a row for stamping, a row for finishing and one
// assembly row per product. Status 0 is success, 1 a value, write or allocation that failed, and 2
// refused input or options. Later groups cover the explanation, JSON, pivot steps, LP files,
// pictures and running out of memory. Tests that need files of their own work in a folder that is
// removed when they end.
extern char** environ;

namespace {

struct CliResult {
  // Stays -1 when the child could not be started or a signal ended it. An ordinary exit cannot
  // give this value, since exit statuses run from 0 to 255.
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  // A file that could not be opened yields no characters, so the result is an empty string. RunCli
  // relies on this for its out member when standard output was closed or sent to a device or pipe
  // and no file was made.
  text << file.rdbuf();
  return text.str();
}

// The console program, behind the emulator that runs it where it was cross-compiled.
std::vector<std::string> CliCommand() {
  std::vector<std::string> command;
  const std::string emulator = PRODPLAN_CLI_EMULATOR;
  // Without an emulator the program's path is the first word of the command. With one, the
  // emulator comes first and the program is its first argument.
  if (!emulator.empty()) command.push_back(emulator);
  command.push_back(PRODPLAN_CLI_PATH);
  return command;
}

// How the program's standard streams are set up.
enum class Output { kFile, kFullDevice, kClosed, kReaderGone };

// Each member has a default, so a case names just what it changes: {.input = kGrid, .output =
// Output::kClosed} keeps the C.UTF-8 locale, sets no limits and runs as the current user.
struct Spawn {
  std::vector<std::string> arguments{};
  std::string input{};
  bool input_closed = false;
  Output output = Output::kFile;
  // A case that sets this member replaces the whole list, so it must repeat LC_ALL if it still
  // wants a fixed locale.
  std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
  // A negative value means no limit. Zero counts as a limit, because RunCli tests for >= 0.
  long address_space_kib = -1;  // where set, the program runs under ulimit -v with this many KiB
  long file_size_blocks = -1;   // where set, under ulimit -f with this many 512-byte blocks
  bool as_nobody = false;       // run as the user nobody (the tests must run as root)
};

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& additions) {
  std::vector<std::string> env_text = additions;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // After this filter the locale comes from the additions alone. An inherited
    // LC_NUMERIC=de_DE.UTF-8 is left out, so a run without --decimal-separator reads 33.5 with a
    // full stop whatever the tester's settings are.
    if (!entry.starts_with("LC_") && !entry.starts_with("LANG=")) env_text.push_back(entry);
  }
  return env_text;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  // posix_spawnp finds the end of the arguments and of the environment by this null. Without it
  // the call would read past the array.
  pointers.push_back(nullptr);
  return pointers;
}

// Runs the built console program with the given arguments, standard streams and environment
// additions, and collects what it wrote and its exit status (-1 when a signal ended it).
CliResult RunCli(const Spawn& spawn) {
  // The name depends on the process id, so test processes that run side by side keep apart.
  // Successive calls in one process reuse the name, and the removal at the end keeps an old out
  // file from being taken for a new result.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("prodplan-cli-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the child opens it.
  std::ofstream(folder / "in", std::ios::binary) << spawn.input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (spawn.input_closed) {
    // Reading from a closed descriptor fails with EBADF, whereas an empty file just reads as the
    // end of input. The two lead to different messages.
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, (folder / "in").c_str(), O_RDONLY, 0);
  }
  // -1 stands for no pipe, so the cleanup after the run closes a write end just in the kReaderGone
  // case.
  int pipe_ends[2] = {-1, -1};
  switch (spawn.output) {
    case Output::kFile:
      posix_spawn_file_actions_addopen(&actions, 1, (folder / "out").c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
      break;
    case Output::kFullDevice:
      // The device /dev/full can be opened, but writes to it fail with ENOSPC. The error thus
      // surfaces when the program writes or flushes, not when it starts.
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
    case Output::kClosed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
    case Output::kReaderGone:
      if (pipe(pipe_ends) != 0) return {};
      // With the last reader gone the child's write fails with EPIPE, provided SIGPIPE is ignored
      // as arranged below. The close must come before the spawn, or the child would inherit a read
      // end of its own.
      close(pipe_ends[0]);
      posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
      break;
  }
  // Standard error goes to a file in each of the output modes, so the message can be compared even
  // where standard output is broken.
  posix_spawn_file_actions_addopen(&actions, 2, (folder / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argv_text = CliCommand();
  argv_text.insert(argv_text.end(), spawn.arguments.begin(), spawn.arguments.end());
  std::string limits;
  if (spawn.address_space_kib >= 0)
    limits += "ulimit -v " + std::to_string(spawn.address_space_kib) + "; ";
  if (spawn.file_size_blocks >= 0)
    limits += "ulimit -f " + std::to_string(spawn.file_size_blocks) + "; ";
  // With file_size_blocks = 1 the command becomes /bin/sh, -c, the script ulimit -f 1; exec "$@",
  // the word sh, and then the program with its arguments. The arguments remain separate words, so
  // the shell does not parse them.
  if (!limits.empty())
    argv_text.insert(argv_text.begin(), {"/bin/sh", "-c", limits + "exec \"$@\"", "sh"});
  // This is put in front last and so runs first: user and group become 65534 and the supplementary
  // groups are cleared before the shell or the program starts. Root's groups would otherwise stay
  // and could grant access that nobody lacks.
  if (spawn.as_nobody) {
    argv_text.insert(argv_text.begin(),
                     {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
  }
  std::vector<std::string> env_text = EnvironmentWith(spawn.environment);
  // With the reader gone, SIGPIPE is ignored (the child inherits that), so writes fail instead.
  const auto previous = signal(SIGPIPE, spawn.output == Output::kReaderGone ? SIG_IGN : SIG_DFL);

  CliResult result;
  pid_t pid;
  // Both pointer arrays are temporaries that live until the condition has been evaluated, long
  // enough for the call. They point into argv_text and env_text, which must stay unchanged until
  // then.
  if (posix_spawnp(&pid, argv_text.front().c_str(), &actions, nullptr, Pointers(argv_text).data(),
                   Pointers(env_text).data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // The raw status is not the exit code. On Linux an exit with 2 arrives as 512, and the macros
    // unpack it.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The disposition belongs to the whole test process, so it is put back as soon as the child has
  // been waited for.
  signal(SIGPIPE, previous);
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  posix_spawn_file_actions_destroy(&actions);
  // The files are read after waitpid, when the child has finished writing, and before the folder
  // is removed.
  result.out = ReadFile(folder / "out");
  result.err = ReadFile(folder / "err");
  std::filesystem::remove_all(folder);
  return result;
}

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input,
                 const std::vector<std::string>& environment = {"LC_ALL=C.UTF-8"}) {
  return RunCli(Spawn{.arguments = arguments, .input = input, .environment = environment});
}

// Starts the program on a pipe that is never closed, writes input into it and waits up to 10 s
// for the program to end by itself: it must refuse the input without waiting for more.
CliResult RunOnOpenPipe(const std::string& input) {
  int in[2], err[2];
  if (pipe(in) != 0 || pipe(err) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // The child drops its copies of the parent's ends. The parent holds the write end of the input
  // pipe until this function finishes, and that is what keeps an end of file from reaching the
  // child.
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  std::vector<std::string> argv_text = CliCommand();
  std::vector<std::string> env_text = EnvironmentWith({"LC_ALL=C.UTF-8"});
  CliResult result;
  pid_t pid;
  if (posix_spawnp(&pid, argv_text.front().c_str(), &actions, nullptr, Pointers(argv_text).data(),
                   Pointers(env_text).data()) == 0) {
    // The child has its own copies by now. The read loop below ends when no writer is left, so the
    // parent must not keep err[1].
    close(in[0]);
    close(err[1]);
    // The callers send 10 and 20 bytes, far less than a pipe holds, so the write completes at
    // once. An input larger than the pipe could block here before the time limit starts.
    const ssize_t written = write(in[1], input.data(), input.size());
    EXPECT_EQ(written, static_cast<ssize_t>(input.size()));
    int status = 0;
    for (int waited = 0; waited < 1000 && waitpid(pid, &status, WNOHANG) == 0; ++waited) {
      usleep(10000);
    }
    // waitpid returns 0 just while the child is still running. If the loop has already reaped it,
    // the result is -1 and neither the kill nor the failure happens.
    if (waitpid(pid, &status, WNOHANG) == 0 && kill(pid, SIGKILL) == 0) {
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "the program waited for more input";
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    char buffer[4096];
    // Standard error is read after the exit, which works as long as the message fits into the
    // pipe. A child that wrote more would block on it and look like one waiting for input.
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) result.err.append(buffer, n);
  }
  close(in[1]);
  close(err[0]);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

// Fills the cells off the diagonal of the assembly rows, which belong to no product.
const std::string kClosed = "----------";

TEST(Cli, ShowsTheReportWithLineFeeds) {
  const CliResult r = RunCli({"--decimal-separator=,"},
                             "3\t5\n25\t50\n50\t20\n40\t" + kClosed + "\n" + kClosed + "\t25\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n");
  EXPECT_EQ(r.err, "");
}

// The example file gives the plan of the two-product grid. The second run names standard input by
// a dash and has one product, which takes 2 per cent of stamping and 5 of its assembly line, so
// the line stops it at 100 / 5 = 20 units.
TEST(Cli, ReadsAFileAndAcceptsCrLfAndNoFinalLineFeed) {
  const CliResult from_file = RunCli({PRODPLAN_EXAMPLE_GRID}, "");
  EXPECT_EQ(from_file.status, 0);
  EXPECT_EQ(from_file.out, "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n");
  const CliResult crlf = RunCli({"-"}, "3\r\n50\r\n0\r\n20");
  EXPECT_EQ(crlf.status, 0);
  EXPECT_EQ(crlf.out, "Изделий №1 : 20 шт.\n");
}

// Product 1 takes 5 per cent of its line per unit and stops at 20. Product 2 has 0 for its three
// figures, which means no bound, so the 2 is printed ahead of the plan. The words junk and ignored
// stand off the diagonal, and status 0 shows that such cells are not converted.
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
  EXPECT_EQ(comma.err,
            "prodplan-cli: строка 2 (Штамповка), изделие 1: '33.5' is not a valid floating point "
            "value.\n");
}

// For one product an empty second line is one empty cell. The shape is therefore right and the
// conversion fails, which gives status 1 and not the 2 of a shape error. Standard output stays
// empty, as nothing was shown before the failure.
TEST(Cli, AFailureWritesTheErrorBoxTextAfterWhatWasShown) {
  const CliResult bad = RunCli({}, "1\n\n0\n0\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err,
            "prodplan-cli: строка 2 (Штамповка), изделие 1: '' is not a valid floating point "
            "value.\n");
}

struct WideCase {
  const char* name;
  std::string input;
  // What is still on standard output although the run fails.
  std::string out;
  std::string reason;  // the line before the platform's message
};

// GoogleTest finds this overload through the argument's type and prints the case's name in its
// messages. Without it the parameter would be dumped as raw bytes.
void PrintTo(const WideCase& c, std::ostream* os) {
  *os << c.name;
}

class CliWideWholePart : public testing::TestWithParam<WideCase> {};

// Standard error holds two lines, each with the program's prefix: first whose number is too large,
// then the general message. The texts are compared whole, so their order counts too.
TEST_P(CliWideWholePart, SaysWhoseWholePartLeavesSixtyFourBitsBeforeThePlatformsMessage) {
  const CliResult r = RunCli({}, GetParam().input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, GetParam().out);
  EXPECT_EQ(r.err, "prodplan-cli: " + GetParam().reason +
                       "\nprodplan-cli: Invalid floating point operation.\n");
}

// The largest signed 64-bit value is 9223372036854775807. In the second case one unit takes 100 /
// 9223372036854775808 per cent of stamping, so the count is one above that value. In the third a
// unit takes 100 / -1e-19 = -1e21 per cent, and the 40 units the assembly line allows bring the
// load to -4e22.
INSTANTIATE_TEST_SUITE_P(
    Rows, CliWideWholePart,
    testing::Values(
        // Product 1 reaches 1e20 units, then product 2 has no limit: "2", and the report fails.
        WideCase{"ProductAfterTwo", "2\t1\n1e20\t0\n0\t0\n0\t-\n-\t0\n", "2\n",
                 "изделие 1: целое количество больше 9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775"
                 "\u00A0807\u00A0шт. и не умещается в 64 бита"},
        // Just past 2^63 - 1 units.
        WideCase{"ProductJustPast", "1\n9223372036854775808\n0\n0\n", "",
                 "изделие 1: целое количество больше 9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775"
                 "\u00A0807\u00A0шт. и не умещается в 64 бита"},
        // A negative stamping figure: 40 units leave 4e22 per cent of stamping unused.
        WideCase{
            "SlackOfStamping", "1\n-1e-19\n0\n40\n", "",
            "строка 2 (Штамповка): резерв мощности больше 9\u00A0223\u00A0372\u00A0036\u00A0854"
            "\u00A0775\u00A0807\u00A0% и не умещается в 64 бита"}),
    [](const testing::TestParamInfo<WideCase>& info) { return info.param.name; });

struct ShapeCase {
  const char* name;
  std::vector<std::string> arguments{};
  std::string input{};
  // Just the start of the message, so a case need not repeat the explanation that may follow.
  std::string error_start;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class CliShape : public testing::TestWithParam<ShapeCase> {};

// The start of the message is compared, and the count of line feeds then proves that nothing more
// follows, such as the usage text. Status 2 and an empty standard output show that the grid was
// refused before any report.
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
        ShapeCase{"LeadingEmptyLine", {}, "\n1\n2\n3\n4\n", "prodplan-cli: строка 1: строка пуста"},
        ShapeCase{
            "WrongCellCount", {}, "1\t2\n3\n", "prodplan-cli: строка 2: ячеек 1, ожидалось 2"},
        ShapeCase{"ElevenProducts",
                  {},
                  "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n",
                  "prodplan-cli: строка 1: ячеек больше 10"},
        ShapeCase{"ExtraCell",
                  {},
                  "1\t2\n3\t4\t5\n",
                  "prodplan-cli: строка 2: лишняя ячейка: ожидалось ячеек 2"},
        ShapeCase{"TextAfterTrailingEmptyLines",
                  {},
                  "3\n50\n0\n20\n\n\nmore\n",
                  "prodplan-cli: строка 7: лишняя строка"},
        ShapeCase{"MissingFile",
                  {"/nonexistent/grid.tsv"},
                  "",
                  "prodplan-cli: /nonexistent/grid.tsv: No such file or directory"},
        ShapeCase{"DirectoryAsFile", {"/"}, "", "prodplan-cli: /: Is a directory"},
        ShapeCase{"OptionsEndAtDoubleDash",
                  {"--", "--help"},
                  "",
                  "prodplan-cli: --help: No such file or directory"},
        ShapeCase{"InputBeyondOneMebibyte",
                  {},
                  std::string((1 << 20) + 1, '0'),
                  "prodplan-cli: стандартный ввод: ввод длиннее 1024 КиБ"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// The unknown option is compared up to the line feed, which leaves room for more text after it. A
// digit as the decimal separator and a second input name are refused with the same status. Help
// that was asked for is no error: it goes to standard output with status 0.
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

// The expected number comes from the build's macro, so the test needs no change when the version
// does.
TEST(Cli, VersionComesFromTheBuild) {
  const CliResult r = RunCli({"--version"}, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("prodplan-cli ") + PRODPLAN_VERSION + "\n");
}

// An ASCII text in UTF-16 after its byte order mark.
std::string Utf16(std::string_view ascii, bool big_endian) {
  // The mark is U+FEFF stored in the chosen byte order: FE FF with the high byte first, FF FE with
  // the low byte first.
  std::string text = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : ascii) {
    // For ASCII the high byte is zero, so the digit 3 becomes 00 33 or 33 00. The braces build a
    // string of exactly two characters; a plain literal starting with a zero byte would be taken
    // as empty.
    text += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return text;
}

struct QuirkCase {
  const char* name;
  std::string input{};
};

void PrintTo(const QuirkCase& c, std::ostream* os) {
  *os << c.name;
}

class CliQuirks : public testing::TestWithParam<QuirkCase> {};

// The cases spell one grid in different ways, with profit 3, stamping 50, finishing 0 and assembly
// 20. It allows 50 units in stamping and 20 in assembly, so each must print 20.
TEST_P(CliQuirks, TheGridIsReadAsWithoutTheQuirk) {
  const CliResult r = RunCli({}, GetParam().input);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Изделий №1 : 20 шт.\n");
}

// The byte order mark is a literal of its own because a hex escape takes in the hex digits after
// it: written together, \xBF and 3 would become one escape.
INSTANTIATE_TEST_SUITE_P(
    Quirks, CliQuirks,
    testing::Values(QuirkCase{"ByteOrderMark",
                              "\xEF\xBB\xBF"
                              "3\n50\n0\n20\n"},
                    QuirkCase{"TrailingEmptyLines", "3\n50\n0\n20\n\n\n"},
                    QuirkCase{"TrailingEmptyCrLfLines", "3\r\n50\r\n0\r\n20\r\n\r\n"},
                    // Line ends as old spreadsheets write them, and a spreadsheet's "Unicode text".
                    QuirkCase{"CarriageReturnsAlone", "3\r50\r0\r20\r\r"},
                    QuirkCase{"Utf16LittleEndian", Utf16("3\r\n50\n0\n20\n", false)},
                    QuirkCase{"Utf16BigEndian", Utf16("3\r50\r0\r20\r", true)}),
    [](const testing::TestParamInfo<QuirkCase>& info) { return info.param.name; });

// A file in any other encoding is refused by name, as far as its bytes tell it.
TEST(Cli, OtherEncodingsAreRefusedWithTheirName) {
  // The lengths 12 and 4 are given because the literals hold zero bytes, at which a plain C string
  // would end. The first input begins with FF FE, which is also the UTF-16 mark, so the two zero
  // bytes after it decide for UTF-32. In the last, CF may start a two-byte character but F0 cannot
  // continue it, so the message names F0.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string("\xFF\xFE\0\0"
                   "3\0\0\0\n\0\0\0",
                   12),
       "строка 1: ввод в кодировке UTF-32"},
      {std::string("3\0\n\0", 4),
       "строка 1: ввод не в кодировке UTF-8 (байт 0: похоже на UTF-16 без"},
      {"3\n\xCF\xF0\xE8\xE1\xFB\xEB\xFC\n",
       "строка 2: ввод не в кодировке UTF-8 (байт 0xF0: похоже на однобайтовую кодировку, например "
       "Windows-1251)"}};
  for (const auto& [input, message] : cases) {
    const CliResult r = RunCli({}, input);
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, testing::StartsWith("prodplan-cli: " + message)) << r.err;
  }
}

// Both inputs arrive on a pipe that stays open, so the program has to decide from what it has read
// so far. The letter y is no number either, yet the status is 2: the extra line is reported before
// any cell is converted.
TEST(Cli, RefusesAShapeErrorWithoutReadingTheRest) {
  // What "yes" writes: one product, and a fifth line where none may stand.
  const CliResult yes = RunOnOpenPipe("y\ny\ny\ny\ny\n");
  EXPECT_EQ(yes.status, 2);
  EXPECT_THAT(yes.err, testing::StartsWith("prodplan-cli: строка 5: лишняя строка"));
  // Ten cells, each followed by a tab. The tenth tab already opens an eleventh cell, so the line
  // can be refused although its end has not come.
  const CliResult eleven = RunOnOpenPipe("0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t");
  EXPECT_EQ(eleven.status, 2);
  EXPECT_THAT(eleven.err, testing::StartsWith("prodplan-cli: строка 1: ячеек больше 10"));
}

struct StreamCase {
  const char* name;
  // The whole setup of the child, since these cases differ in their streams and not just in
  // arguments and input.
  Spawn spawn;
  int status;
  std::string error;
};

void PrintTo(const StreamCase& c, std::ostream* os) {
  *os << c.name;
}

class CliStreams : public testing::TestWithParam<StreamCase> {};

// Standard error is compared whole, so a failed write must give one message and nothing after it.
TEST_P(CliStreams, AFailedReadOrWriteIsReportedWithTheSystemsReason) {
  const CliResult r = RunCli(GetParam().spawn);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_EQ(r.err, GetParam().error);
}

// One product whose plan is 20 units. The grid is valid, so a failure in these cases comes from
// the stream.
const std::string kGrid = "3\n50\n0\n20\n";
const std::string kNoSpace = "prodplan-cli: стандартный вывод: No space left on device\n";

// A failed write ends with 1 and unreadable input with 2. Help and version text are written to the
// full device as well, since a program that ignored the result of those writes would still exit
// with 0.
INSTANTIATE_TEST_SUITE_P(
    Streams, CliStreams,
    testing::Values(StreamCase{"ReportToFullDevice",
                               {.input = kGrid, .output = Output::kFullDevice},
                               1,
                               kNoSpace},
                    StreamCase{"HelpToFullDevice",
                               {.arguments = {"--help"}, .output = Output::kFullDevice},
                               1,
                               kNoSpace},
                    StreamCase{"VersionToFullDevice",
                               {.arguments = {"--version"}, .output = Output::kFullDevice},
                               1,
                               kNoSpace},
                    StreamCase{"OutputClosed",
                               {.input = kGrid, .output = Output::kClosed},
                               1,
                               "prodplan-cli: стандартный вывод: Bad file descriptor\n"},
                    StreamCase{"ReaderGone",
                               {.input = kGrid, .output = Output::kReaderGone},
                               1,
                               "prodplan-cli: стандартный вывод: Broken pipe\n"},
                    StreamCase{"InputClosed",
                               {.input_closed = true},
                               2,
                               "prodplan-cli: стандартный ввод: Bad file descriptor\n"}),
    [](const testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

struct CellTextCase {
  const char* name;
  std::string cell;
  std::string shown;  // between the quotes of the message
};

void PrintTo(const CellTextCase& c, std::ostream* os) {
  *os << c.name;
}

class CliCellText : public testing::TestWithParam<CellTextCase> {};

// The cell stands in the stamping row of a grid with one product. None of the texts is a number,
// so the conversion fails and quotes the cell, and the comparison covers what stands between the
// quotes.
TEST_P(CliCellText, TheMessageQuotesTheCellSafelyForATerminal) {
  const CliResult r = RunCli({}, "1\n" + GetParam().cell + "\n0\n0\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "prodplan-cli: строка 2 (Штамповка), изделие 1: '" + GetParam().shown +
                       "' is not a valid floating point value.\n");
}

INSTANTIATE_TEST_SUITE_P(
    CellTexts, CliCellText,
    testing::Values(CellTextCase{"EscapeSequence", "5\x1b[2J\x07", "5\\x1B[2J\\x07"},
                    // A carriage return ends a line, as old spreadsheets write them.
                    CellTextCase{"VerticalTabInside", "1\v2", "1\\x0B2"},
                    CellTextCase{"Backslash", "1\\2", "1\\\\2"},
                    // Invisible format characters: a second byte order mark, the bidirectional
                    // override and isolate, a zero-width joiner, a soft hyphen, a tag character.
                    CellTextCase{"SecondByteOrderMark",
                                 "\xEF\xBB\xBF"
                                 "5",
                                 "\\u{FEFF}5"},
                    CellTextCase{"RightToLeftOverride",
                                 "1\xE2\x80\xAE"
                                 "2",
                                 "1\\u{202E}2"},
                    CellTextCase{"FirstStrongIsolate", "\xE2\x81\xA8x", "\\u{2068}x"},
                    CellTextCase{"ZeroWidthJoiner",
                                 "a\xE2\x80\x8D"
                                 "b",
                                 "a\\u{200D}b"},
                    CellTextCase{"SoftHyphen",
                                 "1\xC2\xAD"
                                 "0",
                                 "1\\u{00AD}0"},
                    CellTextCase{"TagCharacter", "x\xF3\xA0\x80\x81", "x\\u{E0001}"},
                    // Spaces other than ASCII's look like the one the parser accepts.
                    CellTextCase{"NoBreakSpace",
                                 "1\xC2\xA0"
                                 "5",
                                 "1\\u{00A0}5"},
                    CellTextCase{"EnQuad",
                                 "1\xE2\x80\x80"
                                 "5",
                                 "1\\u{2000}5"},
                    CellTextCase{"HairSpace",
                                 "1\xE2\x80\x8A"
                                 "5",
                                 "1\\u{200A}5"},
                    CellTextCase{"NarrowNoBreakSpace",
                                 "1\xE2\x80\xAF"
                                 "5",
                                 "1\\u{202F}5"},
                    CellTextCase{"IdeographicSpace",
                                 "\xE3\x80\x80"
                                 "5",
                                 "\\u{3000}5"},
                    CellTextCase{"OghamSpaceMark",
                                 "\xE1\x9A\x80"
                                 "5",
                                 "\\u{1680}5"},
                    CellTextCase{"LineSeparator",
                                 "1\xE2\x80\xA8"
                                 "5",
                                 "1\\u{2028}5"},
                    CellTextCase{"ParagraphSeparator",
                                 "1\xE2\x80\xA9"
                                 "5",
                                 "1\\u{2029}5"},
                    // Default-ignorable code points that are not format characters.
                    CellTextCase{"CombiningGraphemeJoiner",
                                 "1\xCD\x8F"
                                 "5",
                                 "1\\u{034F}5"},
                    CellTextCase{"VariationSelector16", "1\xEF\xB8\x8F", "1\\u{FE0F}"},
                    CellTextCase{"HangulFiller",
                                 "\xE3\x85\xA4"
                                 "1",
                                 "\\u{3164}1"},
                    CellTextCase{"VariationSelector17", "1\xF3\xA0\x84\x80", "1\\u{E0100}"},
                    // Neighbours of those ranges are ordinary characters.
                    CellTextCase{"FigureDashKept",
                                 "1\xE2\x80\x92"
                                 "5",
                                 "1\xE2\x80\x92"
                                 "5"},
                    CellTextCase{"EmDashKept", "\xE2\x80\x94", "\xE2\x80\x94"},
                    // Bytes that are not UTF-8 are refused with the input's encoding.
                    CellTextCase{"C1Control", "\xc2\x9b", "\\xC2\\x9B"},
                    CellTextCase{"CyrillicKept", "пять", "пять"},
                    CellTextCase{"ShortenedAfter60Characters",
                                 std::string(59, '9') + "ЖЖЖ" + std::string(5000, '9'),
                                 std::string(59, '9') + "Ж…"}),
    [](const testing::TestParamInfo<CellTextCase>& info) { return info.param.name; });

}  // namespace

namespace {

// In per cent per unit, stamping is 4 x1 + 2 x2 <= 100 and finishing 2 x1 + 5 x2 <= 100. The best
// point is 18.75 and 12.5 with a profit of 118.75; several tests below rest on these numbers.
const std::string kTwoProducts = "3\t5\n25\t50\n50\t20\n40\t-\n-\t25\n";
// Product 2 earns 1 per unit and meets no bound, while product 1 is held to 20 units by its own
// line.
const std::string kUnbounded = "5\t1\n50\t0\n0\t0\n20\t-\n-\t0\n";
// The float run ends on a quotient of -2^-47 / 20: a residue, bounded exactly; the exact stage
// overrides the run's "2".
const std::string kNegativeResidue = "2\t1\n3\t0\n3\t5\n0\t-\n-\t0\n";
// The float run's last step leaves a rounding residue that the exact stage agrees is 0.
const std::string kRoundingResidue = "5\t15\n200\t30\n50\t100\n40\t-\n-\t30\n";
// Ten products: every tableau is split into blocks of columns.
const std::string kTenProducts =
    "7\t5\t12\t4.5\t9\t5\t9\t7\t7\t3\n1500\t800\t2000\t500\t1000\t1500\t1200\t2000\t300\t300\n"
    "1000\t1000\t600\t600\t900\t600\t1000\t400\t200\t200\n200\t-\t-\t-\t-\t-\t-\t-\t-\t-\n"
    "-\t300\t-\t-\t-\t-\t-\t-\t-\t-\n-\t-\t0\t-\t-\t-\t-\t-\t-\t-\n-\t-\t-\t100\t-\t-\t-\t-\t-\t-\n"
    "-\t-\t-\t-\t200\t-\t-\t-\t-\t-\n-\t-\t-\t-\t-\t200\t-\t-\t-\t-\n-\t-\t-\t-\t-\t-\t400\t-\t-\t-"
    "\n"
    "-\t-\t-\t-\t-\t-\t-\t0\t-\t-\n-\t-\t-\t-\t-\t-\t-\t-\t200\t-\n-\t-\t-\t-\t-\t-\t-\t-\t-\t0\n";
// The float run's second pivot rests on a rounding residue, a zero exactly.
const std::string kResiduePivot =
    "67\t71\t74\t67\t64\t38\t69\t85\n40\t250\t150\t25\t25\t100\t10\t20\n"
    "100\t250\t0\t300\t20\t0\t80\t20\n150\t-\t-\t-\t-\t-\t-\t-\n"
    "-\t10\t-\t-\t-\t-\t-\t-\n-\t-\t300\t-\t-\t-\t-\t-\n-\t-\t-\t20\t-\t-\t-\t-\n"
    "-\t-\t-\t-\t200\t-\t-\t-\n-\t-\t-\t-\t-\t40\t-\t-\n-\t-\t-\t-\t-\t-\t20\t-\n"
    "-\t-\t-\t-\t-\t-\t-\t50\n";

// The plan of 18 and 12 earns 3 * 18 + 5 * 12 = 114 and loads stamping with 4 * 18 + 2 * 12 = 96
// per cent. The shadow prices solve 4 a + 2 b = 3 and 2 a + 5 b = 5, so a = 0.3125 and b = 0.875,
// shown as 0,31 and 0,88. The plan of 19 and 12 fills stamping to exactly 100 per cent and earns
// 117.
TEST(CliExplain, TextFollowsTheReport) {
  const CliResult r = RunCli({"--explain", "--decimal-separator=,"}, kTwoProducts);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n\n"
            "Прибыль плана: 114,00\n"
            "Наибольшая прибыль при дробных количествах: 118,75\n"
            "\n"
            "Изделие   По плану   Лучший целый   Пределы прибыли за шт.\n"
            "№\u00A01         18\u00A0шт.         19\u00A0шт.   от 2,00 до 10,00\n"
            "№\u00A02         12\u00A0шт.         12\u00A0шт.   от 1,50 до 7,50\n"
            "\n"
            "Цех         Загрузка    Резерв   Теневая цена   Пределы мощности\n"
            "Штамповка    96,00\u00A0%    4,00\u00A0%           0,31   от 40,00\u00A0% до "
            "168,00\u00A0% — ограничивает план\n"
            "Отделка      96,00\u00A0%    4,00\u00A0%           0,88   от 50,00\u00A0% до "
            "150,00\u00A0% — ограничивает план\n"
            "Сборка 1     45,00\u00A0%   55,00\u00A0%           0,00   от 46,88\u00A0%\n"
            "Сборка 2     48,00\u00A0%   52,00\u00A0%           0,00   от 50,00\u00A0%\n"
            "\n"
            "Теневая цена — на сколько выросла бы наибольшая прибыль, будь у цеха ещё один "
            "процент мощности.\n"
            "Пределы — в них можно менять одно число, оставив прочие: пока прибыль за шт. в "
            "своих пределах,\n"
            "дробный план тот же; пока мощность в своих, те же теневые цены.\n"
            "\n"
            "Лучший план в целых единицах: 19, 12 (прибыль 117,00, на 3,00 больше).\n");
}

// Without a largest profit there is no fractional optimum and no best whole plan to compare with,
// so those sentences must be absent, while the report itself still comes first with its 2.
TEST(CliExplain, UnboundedSaysWhichProductGrowsAndLeavesOutWhatDoesNotExist) {
  const CliResult r = RunCli({"--explain"}, kUnbounded);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, testing::StartsWith("2\nИзделий №1 : 20 шт.\nИзделий №2 : 0 шт.\n\n"));
  EXPECT_THAT(r.out, testing::HasSubstr(
                         "План может расти без ограничения: изделие 2 можно выпускать сколько "
                         "угодно.\n"));
  EXPECT_THAT(r.out, testing::Not(testing::HasSubstr("теневая цена")));
  EXPECT_THAT(r.out, testing::Not(testing::HasSubstr("Наибольшая прибыль")));
  EXPECT_THAT(r.out, testing::Not(testing::HasSubstr("Лучший план")));
}

TEST(CliExplain, JsonHoldsTheSameFigures) {
  const CliResult r = RunCli({"--format=json"}, kTwoProducts);
  ASSERT_EQ(r.status, 0) << r.err;
  // Parsing fails on any text around the object, so this also shows that the ordinary report is
  // not printed along with the JSON.
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["unbounded"], false);
  EXPECT_EQ(j["plan"], nlohmann::json({18, 12}));
  EXPECT_EQ(j["plan_profit"], 114.0);
  EXPECT_EQ(j["lp_optimum"], 118.75);
  // Two products give four shops: stamping, finishing and one line each. Asserting the size keeps
  // the indexes 0 to 3 below within the array.
  ASSERT_EQ(j["shops"].size(), 4u);
  EXPECT_EQ(j["shops"][0]["name"], "stamping");
  EXPECT_EQ(j["shops"][0]["load_percent"], 96.0);
  EXPECT_EQ(j["shops"][0]["spare_percent"], 4.0);
  // The JSON holds the unrounded figure where the text shows 0,31. Exact comparison works because
  // 0.3125 is 5 / 16, which a double holds exactly.
  EXPECT_EQ(j["shops"][0]["shadow_price"], 0.3125);
  EXPECT_EQ(j["shops"][3]["name"], "line_2");
  // Product 1's profit may move while its ratio to product 2's stays between the slopes of the two
  // limits, 2 / 5 and 4 / 2. With 5 for product 2 that is 2 to 10, and with 3 for product 1 the
  // other range is 1.5 to 7.5.
  EXPECT_EQ(j["profit_ranges"], nlohmann::json::parse("[[2.0, 10.0], [1.5, 7.5]]"));
  // With finishing full, stamping falls to 40 per cent when product 1 reaches 0 and product 2 is
  // at 20. It rises to 168 when product 1 reaches its line's 40 units and product 2 is at 4.
  EXPECT_EQ(j["shops"][0]["capacity_range"], nlohmann::json({40.0, 168.0}));
  EXPECT_EQ(j["shops"][2]["capacity_range"], nlohmann::json::parse("[46.875, null]"));
  EXPECT_EQ(j["best_whole_plan"], nlohmann::json({19, 12}));
  EXPECT_EQ(j["best_whole_profit"], 117.0);
  EXPECT_EQ(j["best_whole_search"], "found");
  EXPECT_EQ(j["best_whole_proven"], true);

  const nlohmann::json unbounded = nlohmann::json::parse(RunCli({"--format=json"}, kUnbounded).out);
  EXPECT_EQ(unbounded["unbounded"], true);
  // The keys stay in the object with null values, so a reader can tell a figure that does not
  // exist from one of 0.
  EXPECT_TRUE(unbounded["lp_optimum"].is_null());
  EXPECT_TRUE(unbounded["best_whole_plan"].is_null());
  EXPECT_TRUE(unbounded["best_whole_profit"].is_null());
  EXPECT_EQ(unbounded["best_whole_search"], "unbounded");
  // Products are numbered from 1 here, as in the report, and not from 0 as array positions are.
  EXPECT_EQ(unbounded["unbounded_products"], nlohmann::json({2}));
  EXPECT_EQ(j["unbounded_products"], nlohmann::json::array());
  EXPECT_EQ(unbounded["best_whole_proven"], false);
  EXPECT_TRUE(unbounded["shops"][0]["shadow_price"].is_null());
  EXPECT_TRUE(unbounded["shops"][0]["capacity_range"].is_null());
  EXPECT_TRUE(unbounded["profit_ranges"].is_null());
}

// Each run of --steps against a golden file: the tableau before every pivot with the pivot
// element marked and the eligible rows' ratios, the variables that enter and leave, why the run
// stops, then the report.
struct StepsCase {
  const char* name;
  std::vector<std::string> arguments;
  // Held by address, so cases share one grid and the constant must keep its address for the whole
  // run.
  const std::string* input;
  const char* golden;
};

class CliSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(CliSteps, MatchesTheGoldenFile) {
  const StepsCase& c = GetParam();
  const CliResult r = RunCli(c.arguments, *c.input);
  // The message of a failed run is shown here, and the comparison with the stored text is then not
  // attempted.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, ReadFile(std::filesystem::path(PRODPLAN_GOLDEN_DIR) / c.golden));
}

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
const std::string kLpGrid =
    "12.5\t-3\t7\n137\t0\t33.3\n101\t163\t-50\n40\t-\t-\n-\t0\t-\n-\t-\t2.5e3\n";

struct LpCase {
  const char* name;
  // Added after --write-lp -, which the test supplies itself.
  std::vector<std::string> options;
  const char* golden;
};

class CliLpForms : public testing::TestWithParam<LpCase> {};

TEST_P(CliLpForms, MatchesTheGoldenFile) {
  // The dash sends the LP text to standard output behind the report, so the test needs no file and
  // has to separate the two.
  std::vector<std::string> arguments = {"--write-lp", "-"};
  arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
  const CliResult r = RunCli(arguments, kLpGrid);
  ASSERT_EQ(r.status, 0) << r.err;
  // Product 1 is held to 40 units by its line and takes 40 * 100 / 137 = 29.2 per cent of
  // stamping. The remaining 70.8 per cent allow 23.58 units of product 3 at 100 / 33.3 per cent
  // each, shown as 23. Product 2 would lose 3 per unit and stays at 0.
  const std::string report = "Изделий №1 : 40 шт.\nИзделий №2 : 0 шт.\nИзделий №3 : 23 шт.\n";
  // Asserted and not merely expected, because the next step cuts off report.size() bytes and needs
  // them to be the report.
  ASSERT_THAT(r.out, testing::StartsWith(report));
  EXPECT_EQ(r.out.substr(report.size()),
            ReadFile(std::filesystem::path(PRODPLAN_GOLDEN_DIR) / GetParam().golden));
}

// The options alter the LP text but not the plan, so the four cases share one expected report and
// differ in the stored file.
INSTANTIATE_TEST_SUITE_P(
    Golden, CliLpForms,
    testing::Values(LpCase{"Natural", {}, "lp-natural.lp"},
                    LpCase{"Exact", {"--lp-exact"}, "lp-exact.lp"},
                    LpCase{"WholeUnits", {"--lp-whole"}, "lp-whole.lp"},
                    LpCase{"ExactInWholeUnits", {"--lp-whole", "--lp-exact"}, "lp-exact-whole.lp"}),
    [](const testing::TestParamInfo<LpCase>& info) { return std::string(info.param.name); });

// The grid and the options are valid and the write fails, so the status is 1 and not the 2 of a
// usage error.
TEST(CliWriteLp, AFolderThatDoesNotExistIsTheSystemsReason) {
  const CliResult unwritable = RunCli({"--write-lp=/nonexistent/p.lp"}, kTwoProducts);
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "prodplan-cli: /nonexistent/p.lp: No such file or directory\n");
}

// A scratch folder of the test's own, removed with it.
struct ScratchFolder {
  // Built from the process id, so a second object alive at the same time in one process would
  // share the folder, and the first to end would delete it for both.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("prodplan-lp-folder-" + std::to_string(getpid()));
  ScratchFolder() { std::filesystem::create_directories(path); }
  // Runs also when an ASSERT leaves the test early, so a failed test does not hand its files to
  // the next one.
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      names.push_back(entry.path().filename().string());
    }
    // The directory iterator promises no order, so the names are sorted to make comparisons
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(CliWriteLp, ReplacesAFileWholeAndKeepsItsPermissions) {
  ScratchFolder folder;
  const std::filesystem::path lp = folder.path / "plan.lp";
  // The old text is closed and on disk at the end of this statement. It must exist beforehand,
  // since the test is about replacing a file and keeping what belongs to it.
  std::ofstream(lp) << "old programme\n";
  // Mode 0640 sets a group bit that a freshly created private file would not have, so a
  // replacement that forgot to copy the mode could be noticed.
  std::filesystem::permissions(lp, std::filesystem::perms::owner_read |
                                       std::filesystem::perms::owner_write |
                                       std::filesystem::perms::group_read);
  EXPECT_EQ(RunCli({"--write-lp", lp.string()}, kTwoProducts).status, 0);
  // In an LP file a backslash starts a comment, so this is the heading the program writes.
  EXPECT_THAT(ReadFile(lp), testing::StartsWith("\\ prodplan: 2 products"));
  EXPECT_EQ(std::filesystem::status(lp).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  // One name is left, so a temporary file used on the way would have been renamed or removed.
  EXPECT_THAT(folder.Names(), testing::ElementsAre("plan.lp"));
}

TEST(CliWriteLp, RefusesToWriteOverTheInput) {
  ScratchFolder folder;
  const std::filesystem::path grid = folder.path / "grid.tsv";
  std::ofstream(grid) << kTwoProducts;
  // The same path is given as the LP file and as the input. The refusal must come before the file
  // is opened for writing, or the grid would be emptied, which the next check would show.
  const CliResult named = RunCli({"--write-lp", grid.string(), grid.string()}, "");
  EXPECT_EQ(named.status, 2);
  EXPECT_EQ(named.err,
            "prodplan-cli: " + grid.string() + ": файл задачи LP совпадает с входным файлом\n");
  EXPECT_EQ(ReadFile(grid), kTwoProducts);
  // The same file through a second name is the same file.
  const std::filesystem::path link = folder.path / "link.tsv";
  // A hard link has a different path but the same device and inode, so comparing names is not
  // enough to recognise it.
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
  // The program will run as user 65534, which must be able to create files in the folder. Without
  // this the failure could come from the folder and not from the file.
  std::filesystem::permissions(folder.path, std::filesystem::perms::all);
  const std::filesystem::path lp = folder.path / "plan.lp";
  const std::string old_text = "\\ an old programme, kept\n";
  std::ofstream(lp) << old_text;
  // Owned by nobody, in a group nobody is not in: the group cannot be kept by a new file.
  ASSERT_EQ(chown(lp.c_str(), 65534, 0), 0);
  std::filesystem::permissions(lp, std::filesystem::perms::owner_read |
                                       std::filesystem::perms::owner_write |
                                       std::filesystem::perms::group_read);
  // One block of 512 bytes is the limit for a single file. Going past it raises SIGXFSZ, which by
  // default ends a process; RunCli would report that as -1, so status 1 shows that the program
  // came through to print its message.
  const CliResult full = RunCli(Spawn{.arguments = {"--write-lp", lp.string()},
                                      .input = kResiduePivot,
                                      .file_size_blocks = 1,
                                      .as_nobody = true});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "prodplan-cli: " + lp.string() + ": File too large\n");
  // The text is compared whole, so neither the new first bytes nor a shortened length may remain.
  EXPECT_EQ(ReadFile(lp), old_text);
  EXPECT_THAT(folder.Names(), testing::ElementsAre("plan.lp"));

  // The same file and user without the size limit. Success here shows that the first run failed
  // for its size and not for lack of permission.
  const CliResult written = RunCli(
      Spawn{.arguments = {"--write-lp", lp.string()}, .input = kTwoProducts, .as_nobody = true});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_THAT(ReadFile(lp), testing::StartsWith("\\ prodplan: 2 products"));
  struct stat info {};
  ASSERT_EQ(stat(lp.c_str(), &info), 0);
  // A new file made by the child would carry its own group 65534. Finding group 0 still in place
  // shows that the existing file was written to.
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 0u);
  EXPECT_THAT(folder.Names(), testing::ElementsAre("plan.lp"));
}

// The LP text follows the report on standard output and is complete down to its End line. The
// check for a file called - makes sure that the dash was not taken for a name.
TEST(CliWriteLp, DashIsStandardOutputAndOtherFilesAreWrittenInPlace) {
  const CliResult dash = RunCli({"--write-lp", "-"}, kTwoProducts);
  EXPECT_EQ(dash.status, 0) << dash.err;
  EXPECT_THAT(dash.out,
              testing::StartsWith("Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n\\ prodplan"));
  EXPECT_THAT(dash.out, testing::EndsWith("End\n"));
  EXPECT_FALSE(std::filesystem::exists("-"));
  // A device cannot be replaced by renaming a new file over it without ceasing to be a device, so
  // it has to be opened and written directly.
  const CliResult device = RunCli({"--write-lp", "/dev/null"}, kTwoProducts);
  EXPECT_EQ(device.status, 0) << device.err;
}

TEST(CliWriteLp, ProfitsAreTheNearestDoublesOrExactlyAsTyped) {
  // The second profit differs from 0.1 in the 22nd decimal, too little for a double to hold, so
  // the natural form shows 0.1 and the exact form the typed digits. The grid uses decimal commas,
  // yet the LP text is written with full stops.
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
TEST(CliExplain, TinyFiguresAreRoundedExactlyNotCutAtThirtyDecimals) {
  // Profits scaled by 10^-30 scale the optimum and the shadow prices alike: 118.75 becomes
  // 1.1875e-28. Cut at thirty decimals it would be 1.18e-28, and the shadow price 3.125e-31 would
  // vanish. Loads and capacity ranges do not depend on that scale, so the text still shows 96.00
  // and 40.00 to 168.00.
  const std::string tiny = "3e-30\t5e-30\n25\t50\n50\t20\n40\t-\n-\t25\n";
  const nlohmann::json j = nlohmann::json::parse(RunCli({"--format=json"}, tiny).out);
  EXPECT_EQ(j["lp_optimum"], 1.1875e-28);
  EXPECT_EQ(j["shops"][0]["shadow_price"], 3.125e-31);
  EXPECT_EQ(j["shops"][1]["shadow_price"], 8.75e-31);
  const CliResult text = RunCli({"--explain"}, tiny);
  EXPECT_THAT(text.out, testing::HasSubstr("Штамповка    96.00\u00A0%    4.00\u00A0%           "
                                           "0.00   от 40.00\u00A0% до 168.00\u00A0% — "
                                           "ограничивает план\n"));
}

// Product 1 earns nothing and takes 1e-28 per cent of stamping a unit: at the best profit it
// could be made by the 10^30, beyond 64 bits. Without any figure it could grow without bound.
TEST(CliExplain, NothingFailsAfterTheReportWhenAQuantityHasNoUsefulBound) {
  // Finishing takes 100 / 5 = 20 per cent per unit of product 2, which gives 5 units and the whole
  // profit of 25. Product 1 adds nothing to it, so the best whole plan is 0 and 5.
  const std::string beyond = "0\t5\n1e30\t0\n0\t5\n0\t-\n-\t0\n";
  const CliResult text = RunCli({"--explain"}, beyond);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  EXPECT_THAT(text.out, testing::EndsWith("При наибольшей прибыли изделий 1 можно выпускать больше "
                                          "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0"
                                          "807\u00A0шт. без потери\nприбыли.\n"));
  const CliResult json = RunCli({"--format=json"}, beyond);
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out);
  // A quantity that is limited but too large for 64 bits has a list of its own, apart from the
  // products without any limit, which the last run checks.
  EXPECT_EQ(j["best_whole_beyond_int64_products"], nlohmann::json({1}));
  EXPECT_EQ(j["best_whole_plan"], nlohmann::json({0, 5}));
  EXPECT_EQ(j["best_whole_proven"], true);

  // Stamping is now 0 for product 1 as well, so nothing limits it. It moves from the list of very
  // large quantities to the unbounded one.
  const std::string free = "0\t5\n0\t0\n0\t5\n0\t-\n-\t0\n";
  EXPECT_THAT(RunCli({"--explain"}, free).out,
              testing::EndsWith("При наибольшей прибыли изделие 1 можно выпускать сколько угодно "
                                "без потери прибыли.\n"));
  const nlohmann::json k = nlohmann::json::parse(RunCli({"--format=json"}, free).out);
  EXPECT_EQ(k["best_whole_unbounded_products"], nlohmann::json({1}));
  EXPECT_EQ(k["best_whole_beyond_int64_products"], nlohmann::json::array());
}

struct LocationCase {
  const char* name;
  std::string input;
  std::string error;
};

void PrintTo(const LocationCase& c, std::ostream* os) {
  *os << c.name;
}

class CliFailureLocation : public testing::TestWithParam<LocationCase> {};

// The comma is the separator here, so the cases can use a semicolon or letters as the faulty text.
// The whole message is compared, including the row's name.
TEST_P(CliFailureLocation, ACellsFailureNamesItsLineRowAndProduct) {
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
                     "point value.\n"},
        LocationCase{"LineOfProductTwo", "1\t2\n5\t5\n0\t0\n0\t-\n-\t1;5\n",
                     "prodplan-cli: строка 5 (Сборка 2), изделие 2: '1;5' is not a valid floating "
                     "point value.\n"},
        // The first failing cell in reading order: product 1's cells come before product 2's.
        LocationCase{"FirstInReadingOrder", "1\t2\n5\tx\n0\ty\n0\t-\n-\t0\n",
                     "prodplan-cli: строка 2 (Штамповка), изделие 2: 'x' is not a valid floating "
                     "point value.\n"},
        LocationCase{"OverflowInTheConversion", "1\n1e999\n0\n0\n",
                     "prodplan-cli: строка 2 (Штамповка), изделие 1: Floating point overflow.\n"},
        // 100 / 1e-320 leaves the double range in the tableau's setup: that figure's cell.
        LocationCase{"OverflowInTheSetup", "1\n0\n0\n1e-320\n",
                     "prodplan-cli: строка 4 (Сборка 1), изделие 1: Floating point overflow.\n"}),
    [](const testing::TestParamInfo<LocationCase>& info) { return info.param.name; });

struct NewOptionCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  int status;
  std::string error_start;
};

void PrintTo(const NewOptionCase& c, std::ostream* os) {
  *os << c.name;
}

class CliNewOptions : public testing::TestWithParam<NewOptionCase> {};

// The same faults as in the plain report, now together with the newer options. A faulty value must
// still end with 1 and a wrong option with 2.
TEST_P(CliNewOptions, FailuresKeepTheirExitCodes) {
  const CliResult r = RunCli(GetParam().arguments, GetParam().input);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_THAT(r.err, testing::StartsWith(GetParam().error_start));
}

// The cases with status 2 have an empty input, yet the messages speak of the options and not of
// empty input. Options are therefore judged before the grid.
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

}  // namespace

namespace {

// True when the program ran and exited 0, its output discarded.
bool ProgramAccepts(std::vector<std::string> argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> pointers = Pointers(argv);
  pid_t pid;
  // Read by the return line even if nothing was started. WIFEXITED is false for -1, so a tool that
  // cannot be run counts as one that refused the file.
  int status = -1;
  // The name is looked up in PATH and the environment is passed on unchanged, unlike in RunCli,
  // since the tools' output is discarded and its language does not matter.
  if (posix_spawnp(&pid, pointers.front(), &actions, nullptr, pointers.data(), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct PlotCase {
  const char* name;
  // The extension chooses the picture's format.
  const char* file;
  // Called with the picture's path after each run. An ASSERT inside it leaves the check but not
  // the test that called it.
  std::function<void(const std::filesystem::path&)> check;
};

void PrintTo(const PlotCase& c, std::ostream* os) {
  *os << c.name;
}

class CliPlot : public testing::TestWithParam<PlotCase> {};

// Planes whose view lies beyond the doubles: the largest line beyond 10^308; a finishing line
// that nearly parallels stamping and crosses it near 5 * 10^308; a crossing at x2 = 2 * 10^-342.
const std::string kViewBeyondTheLargestDouble = "0\t1\n0\t50\n0\t0\n1.7e308\t-\n-\t10\n";
// The finishing figure is 100 + 10^-305, so a unit takes 1 - 10^-307 per cent. With stamping as x1
// - x2 = 50 and finishing as x1 - (1 - 10^-307) x2 = 100, the difference gives 10^-307 x2 = 50. As
// a double the figure is plain 100, and the lines would be parallel.
const std::string kCrossingNearTheLargestDouble =
    "1\t1\n50\t-50\n100\t-100." + std::string(304, '0') + "1\n10\t-\n-\t10\n";
const std::string kCrossingBelowTheSmallestDouble =
    "1\t-1\n50\t-1\n0\t0\n50." + std::string(339, '0') + "1\t-\n-\t0\n";

TEST_P(CliPlot, EachFormatOpensInItsReader) {
  // The macro is a plain value and not tested by the preprocessor, so the test is compiled in
  // either build and reported as skipped where pictures are not available.
  if (!PRODPLAN_PLOTS) GTEST_SKIP() << "built without cairo";
  ScratchFolder folder;
  const std::filesystem::path path = folder.path / GetParam().file;
  // The five grids are drawn to the same path, so from the second run on the program replaces an
  // existing picture. The count after the loop then shows that no other file was left beside it.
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

// The PDF case uses capitals in its extension, so the choice of format must not depend on case.
// SVG and PDF are opened by outside tools, which have to be installed for these cases to pass.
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
                               // The bytes read below are the 8 of the signature, 4 of the chunk
                               // length, 4 of its type, 4 of the width and 4 of the height: 24 in
                               // all.
                               ASSERT_GE(png.size(), 24u);
                               EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
                               // The header's width: 720 points of drawing and the margins.
                               const auto word = [&](std::size_t at) {
                                 // PNG stores numbers with the highest byte first. A width of 756
                                 // is 00 00 02 F4, that is 2 * 256 + 244. The casts matter because
                                 // F4 in a signed char would be -12 and spoil the other bits.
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
  // The target is relative to the link's own folder, and plan.svg does not exist yet. The link
  // leads nowhere at this point, so the program cannot compare two existing files and has to
  // resolve the names.
  std::filesystem::create_symlink("plan.svg", link);
  // The pairs are the same text twice, the same file through an extra dot in the path, and the
  // link. The message repeats each name as it was typed.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {plan, plan}, {plan, (folder.path / "." / "plan.svg").string()}, {plan, link.string()}};
  for (const auto& [picture, lp] : pairs) {
    const CliResult r = RunCli({"--plot", picture, "--write-lp", lp}, kTwoProducts);
    EXPECT_EQ(r.status, 2) << lp;
    EXPECT_THAT(r.err, testing::StartsWith("prodplan-cli: --plot " + picture + " и --write-lp " +
                                           lp + " называют один файл"));
    EXPECT_THAT(r.err, testing::HasSubstr("Использование:"));
    // Checked after each pair, because a picture left by one run would make the later names point
    // to an existing file.
    EXPECT_FALSE(std::filesystem::exists(plan));
  }
  // Two files are two files.
  EXPECT_EQ(RunCli({"--plot", plan, "--write-lp", (folder.path / "plan.lp").string()}, kTwoProducts)
                .status,
            0);
}

TEST(CliPlot, StandardOutputInputFileAndNamesAreCheckedAsForTheLpFile) {
  if (!PRODPLAN_PLOTS) GTEST_SKIP() << "built without cairo";
  // A dash has no extension to choose a format by, and the output then starts an XML text after
  // the report, so the picture is an SVG.
  const CliResult dash = RunCli({"--plot", "-"}, kTwoProducts);
  EXPECT_EQ(dash.status, 0) << dash.err;
  EXPECT_THAT(dash.out, testing::StartsWith("Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n<?xml"));

  ScratchFolder folder;
  // The grid is given a picture's extension so that the format is accepted and the comparison with
  // the input file is what refuses it.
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
  // The picture and the JSON would share standard output and spoil each other, so the pair is a
  // usage error.
  const CliResult json = RunCli({"--plot", "-", "--format=json"}, kTwoProducts);
  EXPECT_EQ(json.status, 2);
  EXPECT_THAT(json.err, testing::HasSubstr("не сочетается с --format=json"));
}

// Ten products with stamping figures of 103 990 decimals: under a 50 MB address space the report
// comes out, then the explanation's long numbers exhaust memory, in GMP or in operator new.
TEST(CliMemory, RunningOutOfMemoryEndsWithAMessageAndStatusOne) {
  if (PRODPLAN_SANITIZED || !std::string(PRODPLAN_CLI_EMULATOR).empty()) {
    GTEST_SKIP() << "the sanitizers' and the emulator's own memory need more address space";
  }
  // The fixed seed gives the same digits in each run, so the point where memory runs out does not
  // depend on chance.
  std::mt19937_64 random(5);
  std::string grid;
  for (int i = 1; i <= 10; ++i) grid += (i > 1 ? "\t" : "") + std::to_string(i);
  grid += "\n";
  for (int i = 1; i <= 10; ++i) {
    // Ten figures of 103,992 characters make 1,039,920 bytes, and the whole grid stays just below
    // the 1,048,576 bytes the program accepts. Many more decimals would be refused as too long an
    // input with status 2.
    grid += (i > 1 ? "\t1." : "1.");
    for (int d = 0; d < 103990; ++d) grid += static_cast<char>('0' + random() % 10);
  }
  grid += "\n50\t50\t50\t50\t50\t50\t50\t50\t50\t50\n";
  for (int k = 1; k <= 10; ++k) {
    // The figure 30 stands on the diagonal and dashes elsewhere, one row per product.
    for (int i = 1; i <= 10; ++i) grid += std::string(i > 1 ? "\t" : "") + (i == k ? "30" : "-");
    grid += "\n";
  }
  // The limit of 50,000 KiB is set by the shell before it execs the program, so it does not touch
  // the test process.
  const CliResult r = RunCli(Spawn{.arguments = {"--decimal-separator=.", "--explain"},
                                   .input = grid,
                                   .address_space_kib = 50000});
  // GMP's default reaction to a failed allocation is to abort, which RunCli would report as -1.
  // Status 1 together with the message means the program ended in its own way.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "prodplan-cli: недостаточно памяти\n");
  // The report may be there or not, but nothing else may come first. The failure text is cut to
  // 200 bytes because the output can be very long.
  EXPECT_TRUE(r.out.empty() || r.out.starts_with("Изделий №1 : ")) << r.out.substr(0, 200);
}

}  // namespace
