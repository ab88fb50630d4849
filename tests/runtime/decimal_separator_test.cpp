// SPDX-License-Identifier: MIT
#include "runtime/decimal_separator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/private_locale.h"

namespace {

// Compiles the Russian locale into a private folder, so that the test needs no system locale.
class LocaleSeparator : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ =
        std::filesystem::temp_directory_path() / ("prodplan-locales-" + std::to_string(getpid()));
    built_ = testing_support::CompileLocale(folder_, "ru_RU");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  void SetUp() override {
    ASSERT_TRUE(built_) << "localedef could not build ru_RU.UTF-8 (package locales)";
    setenv("LOCPATH", folder_.c_str(), 1);
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(name);
  }
  void TearDown() override { unsetenv("LOCPATH"); }

  static inline std::filesystem::path folder_;
  static inline bool built_ = false;
};

TEST_F(LocaleSeparator, FollowsLcAllThenLcNumericThenLang) {
  EXPECT_EQ(platform::LocaleDecimalSeparator(), '.') << "no locale named";
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(platform::LocaleDecimalSeparator(), ',');
  setenv("LC_NUMERIC", "C", 1);
  EXPECT_EQ(platform::LocaleDecimalSeparator(), '.');
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  EXPECT_EQ(platform::LocaleDecimalSeparator(), ',');
  setenv("LC_ALL", "", 1);  // an empty variable counts as unset
  EXPECT_EQ(platform::LocaleDecimalSeparator(), '.');
}

TEST_F(LocaleSeparator, UnknownLocaleGivesTheFullStop) {
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_EQ(platform::LocaleDecimalSeparator(), '.');
}

// A locale whose decimal point is part of a number's grammar would read "2e1" as 2.1.
TEST_F(LocaleSeparator, ASeparatorThatNumbersAlreadyUseCountsAsNone) {
  for (const char* point : {"<U0065>", "<U002B>", "<U0037>"}) {  // 'e', '+', '7'
    ASSERT_TRUE(testing_support::CompileNumericLocale(folder_, "xx_XX", point)) << point;
    setenv("LC_ALL", "xx_XX.UTF-8", 1);
    EXPECT_EQ(platform::LocaleDecimalSeparator(), '.') << point;
  }
  ASSERT_TRUE(testing_support::CompileNumericLocale(folder_, "xx_XX", "<U003B>"));  // ';'
  EXPECT_EQ(platform::LocaleDecimalSeparator(), ';');
}

TEST_F(LocaleSeparator, LoadingSetsTheRuntimeSetting) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  platform::SetDecimalSeparator('.');
  platform::LoadDecimalSeparatorFromLocale();
  EXPECT_EQ(platform::DecimalSeparator(), ',');
}

}  // namespace
