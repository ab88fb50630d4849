// SPDX-License-Identifier: MIT
#include "cli/terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace cli {

namespace {

// Characters that a terminal shows as nothing or as an ordinary space, as of Unicode 15, so that
// a message could read other than the input holds: the format characters (Cf: a byte order mark,
// the bidirectional controls), every space but the ASCII one (Zs: U+2000 looks like the space
// the parser accepts), the line and paragraph separators (Zl, Zp) and the default-ignorable
// code points (the combining grapheme joiner, the variation selectors, the fillers).
constexpr std::uint32_t kInvisibleCharacters[][2] = {
    {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},
    {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsInvisible(std::uint32_t code) {
  for (const auto& range : kInvisibleCharacters) {
    if (code >= range[0] && code <= range[1]) return true;
  }
  return false;
}

// The length of the UTF-8 sequence at the start of text, or 0 when it is not one; its code
// point goes to code.
std::size_t Utf8Length(std::string_view text, std::uint32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  code = lead;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool c1_control = code >= 0x80 && code <= 0x9F;
  if (overlong || surrogate || code > 0x10FFFF || c1_control) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  out += escaped;
}

}  // namespace

std::string TerminalSafe(std::string_view text, std::size_t max_characters) {
  std::string out;
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters == max_characters) {
      out += "…";
      break;
    }
    ++characters;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    std::uint32_t code = 0;
    const std::size_t length = Utf8Length(text, code);
    if (length == 0 || lead < 0x20 || lead == 0x7F) {
      AppendEscaped(out, lead);
      text.remove_prefix(1);
    } else if (IsInvisible(code)) {
      char escaped[16];
      std::snprintf(escaped, sizeof escaped, "\\u{%04X}", static_cast<unsigned>(code));
      out += escaped;
      text.remove_prefix(length);
    } else if (lead == '\\') {
      out += "\\\\";
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

}  // namespace cli
