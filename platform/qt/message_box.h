// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The modal message box: the text, no icon, one OK button that Enter and Escape press, the
// application's title as caption, centred on the screen. Returns once it is closed.
void ShowMessage(std::string_view text);

// The same box with the error icon, for an error's text.
void ShowErrorMessage(std::string_view text);

// A modal question with "Да" and "Нет", the first the default, Escape the second; true for "Да".
bool AskYesNo(std::string_view question);
