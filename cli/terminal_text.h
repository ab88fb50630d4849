// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// A text from the input as it may stand in a message on a terminal: control characters (C0, DEL
// and C1) and bytes that are not UTF-8 written as \xHH; characters that show as nothing or as a
// space (format characters, spaces other than ASCII's, line and paragraph separators,
// default-ignorable code points) as \u{XXXX}; a backslash as \\; and everything past the first
// max_characters characters replaced by "…".
std::string TerminalSafe(std::string_view text, std::size_t max_characters = 60);

}  // namespace cli
