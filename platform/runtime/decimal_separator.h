// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// The decimal separator that floating-point texts use. It is '.' until set.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// A full stop typed, pasted or keyed on the keypad into a figure stands for the decimal
// separator, whichever the locale's is; every other character stands for itself. The one place
// where '.' becomes the separator.
char16_t AsDecimalSeparator(char16_t typed);

// False for a character that the number forms already give a meaning to (a digit, an exponent
// letter, a sign), a blank or a control: as a separator it would make texts ambiguous.
bool IsUsableDecimalSeparator(char separator);

// The separator of the user's numeric locale, as named by LC_ALL, LC_NUMERIC or LANG (the first
// one set wins); '.' when the locale is unknown or gives no single-byte separator that is usable.
char LocaleDecimalSeparator();

// Called once at start-up by each program entry.
void LoadDecimalSeparatorFromLocale();

}  // namespace platform
