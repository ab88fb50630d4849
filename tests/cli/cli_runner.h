// SPDX-License-Identifier: MIT
// Runs the console program as a user would, for the tests of each of its features, and the grids
// those tests share.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace cli_testing {

struct CliResult {
  int status = -1;
  std::string out, err;
};

// How the program's standard streams are set up.
enum class Output { kFile, kFullDevice, kClosed, kReaderGone };

struct Spawn {
  std::vector<std::string> arguments{};
  std::string input{};
  bool input_closed = false;
  Output output = Output::kFile;
  std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
  long address_space_kib = -1;  // where set, the program runs under ulimit -v with this many KiB
  long file_size_blocks = -1;   // where set, under ulimit -f with this many 512-byte blocks
  bool as_nobody = false;       // run as the user nobody (the tests must run as root)
};

// The file's whole contents.
std::string ReadFile(const std::filesystem::path& path);
// The golden file's text (tests/cli/golden/NAME). With PRODPLAN_UPDATE_GOLDEN=1 in the
// environment, actual is written to it first: a deliberate change of output is recorded by one
// run, and the diff is reviewed before it is committed.
std::string Golden(const std::string& name, const std::string& actual);
// The console program, behind the emulator that runs it where it was cross-compiled.
std::vector<std::string> CliCommand();
// The test's environment with the additions.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& additions);
// The texts as a null-terminated array of C strings, for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts);
// Runs the program as spawn says and returns its exit status and streams.
CliResult RunCli(const Spawn& spawn);
CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input,
                 const std::vector<std::string>& environment = {"LC_ALL=C.UTF-8"});
// Starts the program on a pipe that is never closed, writes input into it and waits up to 10 s
// for the program to end by itself: it must refuse the input without waiting for more.
CliResult RunOnOpenPipe(const std::string& input);
// True when the program ran and exited 0, its output discarded.
bool ProgramAccepts(std::vector<std::string> argv);

// A scratch folder of the test's own, removed with it.
struct ScratchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("prodplan-lp-folder-" + std::to_string(getpid()));
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

inline const std::string kClosed = "----------";
inline const std::string kTwoProducts = "3\t5\n25\t50\n50\t20\n40\t-\n-\t25\n";
inline const std::string kUnbounded = "5\t1\n50\t0\n0\t0\n20\t-\n-\t0\n";
// The float run ends on a quotient of -2^-47 / 20: a residue, bounded exactly; the exact stage
// overrides the run's "2".
inline const std::string kNegativeResidue = "2\t1\n3\t0\n3\t5\n0\t-\n-\t0\n";
// The float run's last step leaves a rounding residue that the exact stage agrees is 0.
inline const std::string kRoundingResidue = "5\t15\n200\t30\n50\t100\n40\t-\n-\t30\n";
// Ten products: every tableau is split into blocks of columns.
inline const std::string kTenProducts =
    "7\t5\t12\t4.5\t9\t5\t9\t7\t7\t3\n1500\t800\t2000\t500\t1000\t1500\t1200\t2000\t300\t300\n"
    "1000\t1000\t600\t600\t900\t600\t1000\t400\t200\t200\n200\t-\t-\t-\t-\t-\t-\t-\t-\t-\n"
    "-\t300\t-\t-\t-\t-\t-\t-\t-\t-\n-\t-\t0\t-\t-\t-\t-\t-\t-\t-\n-\t-\t-\t100\t-\t-\t-\t-\t-\t-\n"
    "-\t-\t-\t-\t200\t-\t-\t-\t-\t-\n-\t-\t-\t-\t-\t200\t-\t-\t-\t-\n-\t-\t-\t-\t-\t-\t400\t-\t-\t-"
    "\n"
    "-\t-\t-\t-\t-\t-\t-\t0\t-\t-\n-\t-\t-\t-\t-\t-\t-\t-\t200\t-\n-\t-\t-\t-\t-\t-\t-\t-\t-\t0\n";
// The float run's second pivot rests on a rounding residue, a zero exactly.
inline const std::string kResiduePivot =
    "67\t71\t74\t67\t64\t38\t69\t85\n40\t250\t150\t25\t25\t100\t10\t20\n"
    "100\t250\t0\t300\t20\t0\t80\t20\n150\t-\t-\t-\t-\t-\t-\t-\n"
    "-\t10\t-\t-\t-\t-\t-\t-\n-\t-\t300\t-\t-\t-\t-\t-\n-\t-\t-\t20\t-\t-\t-\t-\n"
    "-\t-\t-\t-\t200\t-\t-\t-\n-\t-\t-\t-\t-\t40\t-\t-\n-\t-\t-\t-\t-\t-\t20\t-\n"
    "-\t-\t-\t-\t-\t-\t-\t50\n";

}  // namespace cli_testing
