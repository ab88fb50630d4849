// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The modal message box: the text, no icon, one OK button that Enter and Escape press, the
// application's title as caption, centred on the screen. Returns once it is closed.
void ShowMessage(std::string_view text);

// The same box with a details button that shows, below the text, what details returns. It is
// called once, under a wait cursor, when the details are first shown or the box is copied with
// Ctrl+C, which copies them too.
void ShowMessage(std::string_view text, const std::function<std::string()>& details);

// The same box with the error icon, for an error's text.
void ShowErrorMessage(std::string_view text);
