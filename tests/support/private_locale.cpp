// SPDX-License-Identifier: MIT
#include "support/private_locale.h"

#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

// Runs the localedef tool as a child process to build locale folders, and picks the folder that
// tests should use. TestLocales prefers the shared folder and otherwise compiles a private one
// that lives as long as the process. The child inherits this process's environment through
// environ.
extern char** environ;

namespace testing_support {

namespace {

bool RunLocaledef(const char* const* argv) {
  pid_t pid;
  int status = -1;
  // If the spawn fails, status stays -1, which counts neither as success nor as a normal exit with
  // code 1.
  if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  return status == 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 1);  // 1: warnings
}

}  // namespace

bool CompileLocale(const std::filesystem::path& folder, const char* locale) {
  std::filesystem::create_directories(folder);
  const std::string target = (folder / (std::string(locale) + ".UTF-8")).string();
  const char* argv[] = {"localedef", "-i", locale, "-f", "UTF-8", target.c_str(), nullptr};
  RunLocaledef(argv);
  // The result rests on the output being there, not on the exit status.
  return std::filesystem::exists(target);
}

bool CompileNumericLocale(const std::filesystem::path& folder, const char* name,
                          const char* decimal_point) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path source = folder / (std::string(name) + ".src");
  // The unnamed stream is closed at the end of this statement, so the source is fully written
  // before localedef reads it.
  std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"" << decimal_point
                        << "\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
  const std::string target = (folder / (std::string(name) + ".UTF-8")).string();
  // -c: the other categories are left undefined, as nothing here reads them.
  const char* argv[] = {"localedef", "-c",    "-i",           source.c_str(),
                        "-f",        "UTF-8", target.c_str(), nullptr};
  RunLocaledef(argv);
  // The compiled locale is a folder, so the check is for the category file inside it.
  return std::filesystem::exists(std::filesystem::path(target) / "LC_NUMERIC");
}

bool CompileTestLocales(const std::filesystem::path& folder) {
  return CompileLocale(folder, "ru_RU") && CompileNumericLocale(folder, "xx_XX", "<U002C>");
}

namespace {

// A folder compiled for this process alone, removed at exit.
class OwnLocales {
 public:
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folders.
  OwnLocales()
      : folder_(std::filesystem::temp_directory_path() /
                ("prodplan-test-locales-" + std::to_string(getpid()))) {
    // An empty path marks failure: callers receive it as it is, and the destructor then removes
    // nothing.
    if (!CompileTestLocales(folder_)) folder_.clear();
  }
  ~OwnLocales() {
    // With an error code, remove_all reports a failed removal without throwing from the
    // destructor.
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace

std::filesystem::path TestLocales() {
  // The suite's fixture leaves its folder complete before any test starts.
  const std::filesystem::path shared = PRODPLAN_TEST_LOCALES;
  std::error_code error;
  if (std::filesystem::exists(shared / "ru_RU.UTF-8", error) &&
      std::filesystem::exists(shared / "xx_XX.UTF-8" / "LC_NUMERIC", error)) {
    return shared;
  }
  // Built on the first call that gets here and reused by later ones; its destructor runs at normal
  // process exit.
  static const OwnLocales own;
  return own.Folder();
}

}  // namespace testing_support
