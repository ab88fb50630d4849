// SPDX-License-Identifier: MIT
#include "planner/text_wrap.h"

#include <algorithm>

namespace planner {

namespace {

// A space where a line may end: not before a dash or "=", nor after "=".
bool Breakable(std::string_view text, std::size_t space) {
  const std::string_view next = text.substr(space + 1);
  if (next.substr(0, 3) == "—" || next.substr(0, 1) == "=") return false;
  return space == 0 || text[space - 1] != '=';
}

// The next space after from where a line may end; npos for none.
std::size_t NextBreak(std::string_view text, std::size_t from) {
  for (std::size_t space = text.find(' ', from); space != std::string_view::npos;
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
  const std::size_t first_room = width - std::min(width - 1, indent);
  const std::size_t room = width - std::min(width - 1, hanging.size());
  // The pieces asked about grow from one start, so the characters are counted as they grow.
  std::string_view counted;
  std::size_t characters = 0;
  const std::vector<std::string_view> pieces =
      BrokenAtSpaces(line.substr(indent), [&](std::string_view piece, std::size_t k) {
        if (piece.data() != counted.data() || piece.size() < counted.size()) counted = {};
        characters = (counted.empty() ? 0 : characters) + Characters(piece.substr(counted.size()));
        counted = piece;
        return characters <= (k == 0 ? first_room : room);
      });
  std::string out(line.substr(0, indent));
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    out += (k == 0 ? "" : "\n" + hanging) + std::string(pieces[k]);
  }
  return out;
}

}  // namespace

std::vector<std::string_view> BrokenAtSpaces(
    std::string_view line, const std::function<bool(std::string_view, std::size_t)>& fits) {
  std::vector<std::string_view> pieces;
  std::string_view rest = line;
  // Each piece takes at least one word, so the pieces are no more than the spaces. Each asks
  // fits of ever longer prefixes of the rest, up to the first that does not fit.
  for (;;) {
    const std::size_t k = pieces.size();
    std::size_t cut = std::string_view::npos;  // the last break whose piece fits
    std::size_t next = NextBreak(rest, 1);
    for (; next != std::string_view::npos && fits(rest.substr(0, next), k);
         next = NextBreak(rest, next + 1)) {
      cut = next;
    }
    if (next == std::string_view::npos && fits(rest, k)) break;
    if (cut == std::string_view::npos) cut = NextBreak(rest, 1);  // one long word stays whole
    if (cut == std::string_view::npos) break;
    pieces.push_back(rest.substr(0, cut));
    rest = rest.substr(cut + 1);
  }
  pieces.push_back(rest);
  return pieces;
}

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
