// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace testing_support {

// Compiles a locale (such as "ru_RU" in UTF-8) into folder with localedef, so that a test can
// use it through LOCPATH without the system having it. False when localedef fails.
bool CompileLocale(const std::filesystem::path& folder, const char* locale);

// Compiles a locale that defines only its numbers, with the given decimal point (a locale source
// symbol such as "<U0065>"), as folder/name.UTF-8.
bool CompileNumericLocale(const std::filesystem::path& folder, const char* name,
                          const char* decimal_point);

}  // namespace testing_support
