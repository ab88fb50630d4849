// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace planner {

// The widest line of text the programs print for a reader, in characters.
inline constexpr std::size_t kLineWidth = 100;

// Characters in UTF-8 text (code points; every character the texts use is one column wide).
std::size_t Characters(std::string_view text);

// The text with each line longer than width broken at spaces. A continued line keeps the
// line's indent, and a list item's ("- ") continues under its text. A line never ends before a
// dash or "=" nor after "=". A word longer than the line stays whole.
std::string Wrapped(std::string_view text, std::size_t width = kLineWidth);

}  // namespace planner
