// SPDX-License-Identifier: MIT
#include "runtime/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace platform {

namespace {

// One separator serves the whole process, '.' until start-up code replaces it with the locale's.
char g_separator = '.';

const char* NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    // A variable set to an empty text counts as unset, so the next one is tried.
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

}  // namespace

char DecimalSeparator() {
  return g_separator;
}

void SetDecimalSeparator(char separator) {
  g_separator = separator;
}

char16_t AsDecimalSeparator(char16_t typed) {
  // Going through unsigned char keeps a byte above 0x7F from being sign-extended into a different
  // UTF-16 unit.
  return typed == u'.' ? static_cast<char16_t>(static_cast<unsigned char>(DecimalSeparator()))
                       : typed;
}

bool IsUsableDecimalSeparator(char separator) {
  const unsigned char c = static_cast<unsigned char>(separator);
  // The lower bound also keeps out the null character, which strchr would find at the end of the
  // list.
  return c > ' ' && c < 0x7F && std::strchr("+-eE0123456789", c) == nullptr;
}

char LocaleDecimalSeparator() {
  // A private locale object: the process-wide locale, which other libraries may set, is untouched.
  locale_t numeric = newlocale(LC_NUMERIC_MASK, NumericLocaleName(), static_cast<locale_t>(0));
  if (numeric == static_cast<locale_t>(0)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
  char separator = '.';
  if (radix != nullptr && std::strlen(radix) == 1 && IsUsableDecimalSeparator(radix[0])) {
    separator = radix[0];
  }
  // The radix text belongs to the locale object, so its character is copied out before this call.
  freelocale(numeric);
  return separator;
}

void LoadDecimalSeparatorFromLocale() {
  SetDecimalSeparator(LocaleDecimalSeparator());
}

}  // namespace platform
