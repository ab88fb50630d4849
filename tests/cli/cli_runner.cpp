// SPDX-License-Identifier: MIT
#include "cli/cli_runner.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Starts the console program as a child process with posix_spawn and hands its exit status and
// output back to the tests. A Spawn is turned into file actions for the streams, an argument list
// that may be wrapped in other programs, and an environment; RunCli then waits for the child and
// reads its streams back from files. RunOnOpenPipe uses pipes instead, because it has to hold the
// child's input open. The scratch folder is named by process id and SIGPIPE's handling is set for
// the whole process, so runs within one process must follow one another.
extern char** environ;

namespace cli_testing {

// Binary mode keeps every byte as written, which the picture and golden comparisons need. A file
// that can't be opened reads as an empty string, with no error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Golden(const std::string& name, const std::string& actual) {
  const std::filesystem::path path = std::filesystem::path(PRODPLAN_GOLDEN_DIR) / name;
  if (const char* update = std::getenv("PRODPLAN_UPDATE_GOLDEN");
      update != nullptr && std::string(update) == "1") {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read back below.
    std::ofstream(path, std::ios::binary) << actual;
  }
  return ReadFile(path);
}

// The console program, behind the emulator that runs it where it was cross-compiled.
std::vector<std::string> CliCommand() {
  std::vector<std::string> command;
  const std::string emulator = PRODPLAN_CLI_EMULATOR;
  if (!emulator.empty()) command.push_back(emulator);
  command.push_back(PRODPLAN_CLI_PATH);
  return command;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& additions) {
  std::vector<std::string> env_text = additions;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // The caller's locale must not reach the program: with LC_ALL=C.UTF-8 added, an inherited
    // LC_NUMERIC or LANG is dropped, while PATH and the rest pass through.
    if (!entry.starts_with("LC_") && !entry.starts_with("LANG=")) env_text.push_back(entry);
  }
  return env_text;
}

// The pointers lead into the strings of texts, so texts must outlive the spawn call and stay
// unchanged until then.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs the built console program with the given arguments, standard streams and environment
// additions, and collects what it wrote and its exit status (-1 when a signal ended it).
CliResult RunCli(const Spawn& spawn) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("prodplan-cli-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "in", std::ios::binary) << spawn.input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (spawn.input_closed) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, (folder / "in").c_str(), O_RDONLY, 0);
  }
  int pipe_ends[2] = {-1, -1};
  switch (spawn.output) {
    case Output::kFile:
      posix_spawn_file_actions_addopen(&actions, 1, (folder / "out").c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
      break;
    case Output::kFullDevice:
      // Every write to /dev/full fails with "no space left on device", so the program meets a full
      // disk.
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
    case Output::kClosed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
    case Output::kReaderGone:
      if (pipe(pipe_ends) != 0) return {};
      // With the read end closed before the child starts, the pipe has no reader from the first
      // write on.
      close(pipe_ends[0]);
      posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
      break;
  }
  posix_spawn_file_actions_addopen(&actions, 2, (folder / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argv_text = CliCommand();
  argv_text.insert(argv_text.end(), spawn.arguments.begin(), spawn.arguments.end());
  std::string limits;
  if (spawn.address_space_kib >= 0)
    limits += "ulimit -v " + std::to_string(spawn.address_space_kib) + "; ";
  if (spawn.file_size_blocks >= 0)
    limits += "ulimit -f " + std::to_string(spawn.file_size_blocks) + "; ";
  // For a limit of 50000 KiB this gives /bin/sh -c 'ulimit -v 50000; exec "$@"' sh PROGRAM
  // ARGUMENTS. The word sh fills $0, so "$@" starts at the program, and exec keeps the process id,
  // so waitpid sees the program's own status. The limits bind the child alone.
  if (!limits.empty())
    argv_text.insert(argv_text.begin(), {"/bin/sh", "-c", limits + "exec \"$@\"", "sh"});
  // Put in front last, so the user changes before the shell and the program start. The file
  // actions run earlier still, so the out and err files are opened with the test's own rights.
  if (spawn.as_nobody) {
    argv_text.insert(argv_text.begin(),
                     {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
  }
  std::vector<std::string> env_text = EnvironmentWith(spawn.environment);
  // With the reader gone, SIGPIPE is ignored (the child inherits that), so writes fail instead.
  const auto previous = signal(SIGPIPE, spawn.output == Output::kReaderGone ? SIG_IGN : SIG_DFL);

  CliResult result;
  pid_t pid;
  if (posix_spawnp(&pid, argv_text.front().c_str(), &actions, nullptr, Pointers(argv_text).data(),
                   Pointers(env_text).data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  signal(SIGPIPE, previous);
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  posix_spawn_file_actions_destroy(&actions);
  // Only Output::kFile creates this file; for the other kinds out is empty. Both files must be
  // read before the folder is removed.
  result.out = ReadFile(folder / "out");
  result.err = ReadFile(folder / "err");
  std::filesystem::remove_all(folder);
  return result;
}

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input,
                 const std::vector<std::string>& environment) {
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
  // The child drops its copies of the test's pipe ends, so that it doesn't itself hold the writing
  // end of its own input.
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  std::vector<std::string> argv_text = CliCommand();
  std::vector<std::string> env_text = EnvironmentWith({"LC_ALL=C.UTF-8"});
  CliResult result;
  pid_t pid;
  if (posix_spawnp(&pid, argv_text.front().c_str(), &actions, nullptr, Pointers(argv_text).data(),
                   Pointers(env_text).data()) == 0) {
    close(in[0]);
    // Unless the test gives up its copy of the writing end, the read loop below would never see
    // the end of the error stream.
    close(err[1]);
    const ssize_t written = write(in[1], input.data(), input.size());
    EXPECT_EQ(written, static_cast<ssize_t>(input.size()));
    int status = 0;
    // 1000 waits of 10 ms make the 10 s. in[1] stays open throughout, since closing it would give
    // the program the end of input it must not need.
    for (int waited = 0; waited < 1000 && waitpid(pid, &status, WNOHANG) == 0; ++waited) {
      usleep(10000);
    }
    // If the loop already collected the child, this waitpid returns -1 and leaves status as it
    // was; 0 means the child is still running, and it is killed and then collected.
    if (waitpid(pid, &status, WNOHANG) == 0 && kill(pid, SIGKILL) == 0) {
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "the program waited for more input";
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    char buffer[4096];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) result.err.append(buffer, n);
  }
  close(in[1]);
  close(err[0]);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

// Taken by value because Pointers needs strings it can point into for writing.
bool ProgramAccepts(std::vector<std::string> argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> pointers = Pointers(argv);
  pid_t pid;
  // On Linux -1 doesn't decode as a normal exit, so a program that could not be started counts as
  // not accepting.
  int status = -1;
  if (posix_spawnp(&pid, pointers.front(), &actions, nullptr, pointers.data(), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace cli_testing
