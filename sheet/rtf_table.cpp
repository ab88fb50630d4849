// SPDX-License-Identifier: MIT
#include "sheet/rtf_table.h"

#include <cstdint>

namespace sheet {

namespace {

// One code point from UTF-8 at text[k], k moved past it; U+FFFD for a malformed sequence.
char32_t NextCodePoint(const std::string& text, std::size_t& k) {
  // Plain char may be signed, which would spoil the shifts and comparisons below.
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(k);
  const int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
  // A stray continuation byte or a sequence cut off by the end of the text consumes one byte, so
  // the caller's loop still advances.
  if (length == 0 || k + static_cast<std::size_t>(length) > text.size()) {
    ++k;
    return 0xFFFD;
  }
  // Keeps the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. For C3 A9, 0xC3 gives 3,
  // and the next byte makes it 0xE9.
  char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (int n = 1; n < length; ++n) {
    if ((byte(k + n) & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so a valid character right after it is still read.
      ++k;
      return 0xFFFD;
    }
    code = (code << 6) | (byte(k + n) & 0x3F);
  }
  k += static_cast<std::size_t>(length);
  return code;
}

void AppendUnit(std::string& rtf, char16_t unit) {
  // \uN takes a signed 16-bit number; "?" stands for it where a reader has no Unicode.
  rtf += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
}

std::string Escaped(const std::string& text) {
  std::string rtf;
  for (std::size_t k = 0; k < text.size();) {
    const char32_t code = NextCodePoint(text, k);
    if (code == '\\' || code == '{' || code == '}') {
      rtf += '\\';
      rtf += static_cast<char>(code);
    } else if (code >= 0x20 && code < 0x80) {
      rtf += static_cast<char>(code);
    } else if (code < 0x20) {
      rtf += ' ';  // no control character stands in a cell
    } else if (code < 0x10000) {
      AppendUnit(rtf, static_cast<char16_t>(code));
    } else {
      // Beyond 16 bits the character needs a surrogate pair: U+1F600 gives v = 0xF600, then the
      // units 0xD83D and 0xDE00.
      const char32_t v = code - 0x10000;
      AppendUnit(rtf, static_cast<char16_t>(0xD800 + (v >> 10)));
      AppendUnit(rtf, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
  }
  return rtf;
}

}  // namespace

std::string RtfTable(const Table& table) {
  std::string rtf = "{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl{\\f0 Liberation Sans;}}\n";
  for (const auto& row : table) {
    rtf += "\\trowd";
    // \cellx gives a cell's right edge measured from the row's start, not its width, so three
    // cells get 2000, 4000 and 6000.
    for (std::size_t c = 1; c <= row.size(); ++c) rtf += "\\cellx" + std::to_string(2000 * c);
    rtf += "\n\\pard\\intbl ";
    for (const TableCell& cell : row) {
      const std::string text = Escaped(cell.text);
      // The braces confine bold to this cell, and the space after \b ends the control word without
      // being shown.
      rtf += (cell.bold ? "{\\b " + text + "}" : text) + "\\cell ";
    }
    rtf += "\\row\n";
  }
  return rtf + "}\n";
}

}  // namespace sheet
