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

// The folder for LOCPATH that holds the locales the tests use: ru_RU.UTF-8 and xx_XX.UTF-8 (numbers
// only, with a decimal comma). Under ctest a fixture compiles them once for the whole suite into
// the build's tests/test-locales; where that folder is not there, a test program compiles them
// once into a folder of its own, removed when it exits. Empty when localedef fails.
std::filesystem::path TestLocales();

// Compiles the locales of TestLocales() into folder. False when localedef fails.
bool CompileTestLocales(const std::filesystem::path& folder);

}  // namespace testing_support
