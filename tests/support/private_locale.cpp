// SPDX-License-Identifier: MIT
#include "support/private_locale.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace testing_support {

bool CompileLocale(const std::filesystem::path& folder, const char* locale) {
  std::filesystem::create_directories(folder);
  const std::string target = (folder / (std::string(locale) + ".UTF-8")).string();
  const char* argv[] = {"localedef", "-i", locale, "-f", "UTF-8", target.c_str(), nullptr};
  pid_t pid;
  int status = -1;
  if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  return std::filesystem::exists(target);
}

}  // namespace testing_support
