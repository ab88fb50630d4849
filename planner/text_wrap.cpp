// SPDX-License-Identifier: MIT
#include "planner/text_wrap.h"

#include <algorithm>

namespace planner {

namespace {

// Bytes of text that hold its first count characters.
std::size_t BytesOf(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) break;
  }
  return i;
}

// A space where a line may end: not before a dash or "=", nor after "=", which keep a name
// with what is said of it.
bool Breakable(std::string_view text, std::size_t space) {
  const std::string_view next = text.substr(space + 1);
  if (next.substr(0, 3) == "—" || next.substr(0, 1) == "=") return false;
  return space == 0 || text[space - 1] != '=';
}

// The last space at or before the byte position where a line may end; npos for none.
std::size_t LastBreak(std::string_view text, std::size_t position) {
  for (std::size_t space = text.rfind(' ', position); space != std::string_view::npos && space > 0;
       space = text.rfind(' ', space - 1)) {
    if (Breakable(text, space)) return space;
  }
  return std::string_view::npos;
}

// The first space after the start where a line may end; npos for none.
std::size_t FirstBreak(std::string_view text) {
  for (std::size_t space = text.find(' ', 1); space != std::string_view::npos;
       space = text.find(' ', space + 1)) {
    if (Breakable(text, space)) return space;
  }
  return std::string_view::npos;
}

std::string WrappedLine(std::string_view line, std::size_t width) {
  const std::size_t indent = line.find_first_not_of(' ');
  if (indent == std::string_view::npos || Characters(line) <= width) return std::string(line);
  const bool item = line.substr(indent, 2) == "- ";
  const std::string hanging(indent + (item ? 2 : 0), ' ');
  // The first piece starts after the line's own indent, the others after the hanging one.
  std::string out(line.substr(0, indent));
  std::string_view rest = line.substr(indent);
  std::size_t room = width - std::min(width - 1, indent);
  while (Characters(rest) > room) {
    std::size_t cut = LastBreak(rest, BytesOf(rest, room));
    if (cut == std::string_view::npos) {
      cut = FirstBreak(rest);  // one long word: it stays whole
      if (cut == std::string_view::npos) break;
    }
    out += std::string(rest.substr(0, cut)) + "\n" + hanging;
    rest = rest.substr(cut + 1);
    room = width - std::min(width - 1, hanging.size());
  }
  return out + std::string(rest);
}

}  // namespace

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

std::string Wrapped(std::string_view text, std::size_t width) {
  std::string out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    out += WrappedLine(text.substr(0, end), width);
    if (end == std::string_view::npos) break;
    out += '\n';
    text = text.substr(end + 1);
  }
  return out;
}

}  // namespace planner
