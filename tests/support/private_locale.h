// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace testing_support {

// Compiles a locale (such as "ru_RU" in UTF-8) into folder with localedef, so that a test can
// use it through LOCPATH without the system having it. False when localedef fails.
bool CompileLocale(const std::filesystem::path& folder, const char* locale);

}  // namespace testing_support
