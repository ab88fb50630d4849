// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// The decimal separator that floating-point texts use. It is '.' until set.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The separator of the user's numeric locale, as named by LC_ALL, LC_NUMERIC or LANG (the first
// one set wins); '.' when the locale is unknown or gives no single-byte separator.
char LocaleDecimalSeparator();

// Called once at start-up by each program entry.
void LoadDecimalSeparatorFromLocale();

}  // namespace platform
