// SPDX-License-Identifier: MIT
#include "runtime/decimal_separator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/private_locale.h"

namespace {

// The Russian locale comes from the suite's private folder, so that the test needs no system
// locale.
class LocaleSeparator : public testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = testing_support::TestLocales(); }

  void SetUp() override {
    ASSERT_FALSE(folder_.empty()) << "localedef could not build ru_RU.UTF-8 (package locales)";
    setenv("LOCPATH", folder_.c_str(), 1);
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(name);
  }
  void TearDown() override { unsetenv("LOCPATH"); }

  static inline std::filesystem::path folder_;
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
// These odd locales go to a folder of the test's own: the shared one is read by other tests.
TEST_F(LocaleSeparator, ASeparatorThatNumbersAlreadyUseCountsAsNone) {
  const std::filesystem::path own =
      std::filesystem::temp_directory_path() / ("prodplan-odd-points-" + std::to_string(getpid()));
  setenv("LOCPATH", own.c_str(), 1);
  for (const char* point : {"<U0065>", "<U002B>", "<U0037>"}) {  // 'e', '+', '7'
    ASSERT_TRUE(testing_support::CompileNumericLocale(own, "yy_YY", point)) << point;
    setenv("LC_ALL", "yy_YY.UTF-8", 1);
    EXPECT_EQ(platform::LocaleDecimalSeparator(), '.') << point;
  }
  ASSERT_TRUE(testing_support::CompileNumericLocale(own, "yy_YY", "<U003B>"));  // ';'
  EXPECT_EQ(platform::LocaleDecimalSeparator(), ';');
  std::filesystem::remove_all(own);
}

TEST_F(LocaleSeparator, LoadingSetsTheRuntimeSetting) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  platform::SetDecimalSeparator('.');
  platform::LoadDecimalSeparatorFromLocale();
  EXPECT_EQ(platform::DecimalSeparator(), ',');
}

}  // namespace
