// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

// The widest line of text the programs print for a reader, in characters.
inline constexpr std::size_t kLineWidth = 100;

// Characters in UTF-8 text (code points; every character the texts use is one column wide).
std::size_t Characters(std::string_view text);

// One line of text broken at spaces into pieces, each as long as fits allows: fits(piece, k) says
// whether piece fits as the k-th piece (from 0). A piece never ends before a dash or "=" nor
// after "=", which keep a name with what is said of it; a word that alone does not fit stays
// whole. Every wrapped text of the programs, in characters or in a drawing's width, is broken
// here.
std::vector<std::string_view> BrokenAtSpaces(
    std::string_view line, const std::function<bool(std::string_view, std::size_t)>& fits);

// The text with each line longer than width broken at spaces. A continued line keeps the
// line's indent, and a list item's ("- ") continues under its text. A line never ends before a
// dash or "=" nor after "=". A word longer than the line stays whole.
std::string Wrapped(std::string_view text, std::size_t width = kLineWidth);

}  // namespace planner
