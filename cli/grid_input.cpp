// SPDX-License-Identifier: MIT
#include "cli/grid_input.h"

#include "solver/planning_state.h"

namespace cli {

namespace {

// Turns the bytes of a text table into rows of cells through a chain of small steps. Feed holds
// the first bytes until Decide knows the encoding; AddByte then checks UTF-8 or assembles UTF-16
// units, and both routes reach AddCharacter as UTF-8. AddCharacter unifies line ends, and
// AddToLine splits the text into cells and lines that EndLine stores. Unfinished characters and
// lines wait in members, so a piece may end anywhere. Finish must come last, once: it checks what
// is left over and moves the grid out.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void Fail(std::size_t line, const std::string& what) {
  throw GridShapeError("строка " + std::to_string(line) + ": " + what);
}

std::string Count(std::size_t n) {
  return std::to_string(n);
}

}  // namespace

void GridReader::Feed(std::string_view data) {
  for (const char c : data) {
    if (encoding_ == Encoding::kUnknown) {
      head_ += c;
      // Decide passes the held bytes on itself, this one included, so the loop must not add it
      // again.
      Decide(false);
      continue;
    }
    AddByte(static_cast<unsigned char>(c));
  }
}

// Tells the encoding from the byte order mark once enough of the first bytes are in (at_end: all
// there are), then reads the bytes held.
void GridReader::Decide(bool at_end) {
  const std::string_view head = head_;
  // True while the bytes so far are a proper beginning of the mark. FF FE is a whole UTF-16 mark
  // but also half of the UTF-32 one, so two more bytes may be needed; a first byte "1" fits no
  // mark and settles the matter at once.
  const auto maybe = [&](std::string_view mark) {
    return !at_end && head.size() < mark.size() && mark.starts_with(head);
  };
  // The lengths are given because these marks contain zero bytes, at which a plain string literal
  // would be cut.
  constexpr std::string_view kUtf32Little("\xFF\xFE\0\0", 4), kUtf32Big("\0\0\xFE\xFF", 4);
  constexpr std::string_view kUtf16Little = "\xFF\xFE", kUtf16Big = "\xFE\xFF";
  for (const std::string_view mark : {kByteOrderMark, kUtf16Big, kUtf32Little, kUtf32Big}) {
    if (maybe(mark)) return;
  }
  // Tested before UTF-16, whose little-endian mark also begins the UTF-32 one.
  if (head.starts_with(kUtf32Little) || head.starts_with(kUtf32Big)) {
    Fail(1, "ввод в кодировке UTF-32: сохраните таблицу как текст в UTF-8 или UTF-16");
  }
  std::size_t mark = 0;
  encoding_ = Encoding::kUtf8;
  if (head.starts_with(kByteOrderMark)) {
    mark = kByteOrderMark.size();
  } else if (head.starts_with(kUtf16Little)) {
    encoding_ = Encoding::kUtf16Little;
    mark = 2;
  } else if (head.starts_with(kUtf16Big)) {
    encoding_ = Encoding::kUtf16Big;
    mark = 2;
  }
  // The encoding is set by now, as AddByte depends on it. Reading starts after the mark: from FF
  // FE 31 only 31 is passed on.
  const std::string held = std::move(head_);
  head_.clear();
  for (std::size_t i = mark; i < held.size(); ++i) AddByte(static_cast<unsigned char>(held[i]));
}

void GridReader::NotUtf8(unsigned char byte) const {
  const std::string guess = byte == 0 ? "байт 0: похоже на UTF-16 без метки порядка байтов"
                                      : "байт 0x" + std::string(1, "0123456789ABCDEF"[byte >> 4]) +
                                            "0123456789ABCDEF"[byte & 15] +
                                            ": похоже на однобайтовую кодировку, например "
                                            "Windows-1251";
  Fail(LineNumber(),
       "ввод не в кодировке UTF-8 (" + guess + "); сохраните таблицу как текст в UTF-8 или UTF-16");
}

void GridReader::AddByte(unsigned char byte) {
  if (encoding_ == Encoding::kUtf8) {
    // Well-formed UTF-8 passes byte by byte; its multi-byte characters are only checked.
    if (utf8_continuations_ > 0) {
      // A continuation byte has 10 as its top two bits.
      if ((byte & 0xC0) != 0x80) NotUtf8(byte);
      --utf8_continuations_;
      pending_ += static_cast<char>(byte);
      if (utf8_continuations_ == 0) {
        const std::string whole = std::move(pending_);
        pending_.clear();
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        const unsigned char first = static_cast<unsigned char>(whole[0]);
        // A whole character here has at least two bytes, and the second one shows the bad forms.
        // E0 9F BF would spell U+07FF in three bytes instead of two, and 9F < A0 refuses it.
        const unsigned char second = static_cast<unsigned char>(whole[1]);
        if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0) ||
            (first == 0xF0 && second < 0x90) || (first == 0xF4 && second >= 0x90)) {
          NotUtf8(second);
        }
        for (const char c : whole) AddCharacter(c);
      }
      return;
    }
    // Zero is refused although UTF-8 allows it: "1" in unmarked UTF-16 arrives as 31 00 or 00 31.
    if (byte == 0) NotUtf8(byte);
    if (byte < 0x80) {
      AddCharacter(static_cast<char>(byte));
      return;
    }
    // The lead byte tells how many bytes follow: D0 asks for one. C0 and C1 could only start
    // overlong forms, F5 and up pass U+10FFFF, and 80 to BF cannot start a character.
    if (byte >= 0xC2 && byte <= 0xDF) {
      utf8_continuations_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      utf8_continuations_ = 2;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      utf8_continuations_ = 3;
    } else {
      NotUtf8(byte);
    }
    pending_.assign(1, static_cast<char>(byte));
    return;
  }
  pending_ += static_cast<char>(byte);
  if (pending_.size() < 2) return;
  // Little-endian 31 00 has its high byte second and gives 0x0031, the digit 1.
  const auto high = static_cast<unsigned char>(pending_[encoding_ == Encoding::kUtf16Big ? 0 : 1]);
  const auto low = static_cast<unsigned char>(pending_[encoding_ == Encoding::kUtf16Big ? 1 : 0]);
  pending_.clear();
  AddUtf16Unit(static_cast<char16_t>((high << 8) | low));
}

// A high half waits in high_surrogate_ for the next unit; 0 can mean "none" because it is no
// surrogate. A half without its partner is an error in either order.
void GridReader::AddUtf16Unit(char16_t unit) {
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    if (high_surrogate_ != 0)
      Fail(LineNumber(), "ввод в UTF-16 с ошибкой: половина суррогатной пары");
    high_surrogate_ = unit;
    return;
  }
  if (unit >= 0xDC00 && unit <= 0xDFFF) {
    if (high_surrogate_ == 0)
      Fail(LineNumber(), "ввод в UTF-16 с ошибкой: половина суррогатной пары");
    // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    const char32_t code_point =
        0x10000 + ((char32_t{high_surrogate_} - 0xD800) << 10) + (char32_t{unit} - 0xDC00);
    high_surrogate_ = 0;
    AddUtf8(code_point);
    return;
  }
  if (high_surrogate_ != 0)
    Fail(LineNumber(), "ввод в UTF-16 с ошибкой: половина суррогатной пары");
  if (unit == 0) Fail(LineNumber(), "ввод в UTF-16 с символом 0");
  AddUtf8(unit);
}

// Cells thus hold UTF-8 whatever the input's encoding. U+041F becomes D0 9F: 0xC0 | 0x10, then
// 0x80 | 0x1F.
void GridReader::AddUtf8(char32_t c) {
  if (c < 0x80) {
    AddCharacter(static_cast<char>(c));
  } else if (c < 0x800) {
    AddCharacter(static_cast<char>(0xC0 | (c >> 6)));
    AddCharacter(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    AddCharacter(static_cast<char>(0xE0 | (c >> 12)));
    AddCharacter(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    AddCharacter(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    AddCharacter(static_cast<char>(0xF0 | (c >> 18)));
    AddCharacter(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    AddCharacter(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    AddCharacter(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// A CR ends a line, and an LF right after it belongs to the same line end.
void GridReader::AddCharacter(char c) {
  // The flag lasts for one character only, so CR LF LF is two line ends, not one.
  const bool after_carriage_return = after_carriage_return_;
  after_carriage_return_ = false;
  if (c == '\n' && after_carriage_return) return;
  if (c == '\r') {
    after_carriage_return_ = true;
    c = '\n';
  }
  AddToLine(c);
}

void GridReader::AddToLine(char c) {
  const std::size_t expected_lines = static_cast<std::size_t>(grid_.products) + 3;
  const bool grid_complete = grid_.products > 0 && grid_.rows.size() == expected_lines;
  // A line opens with one empty cell, so its cells number one more than its tabs.
  if (!line_started_) {
    line_started_ = true;
    line_.assign(1, std::string());
  }
  if (c == '\n') {
    EndLine();
    return;
  }
  // After the grid's last line only empty lines may follow.
  if (grid_complete) {
    Fail(LineNumber(), "лишняя строка: при " + Count(grid_.products) + " изделиях строк " +
                           Count(expected_lines));
  }
  if (c == '\t') {
    StartCell();
  } else {
    line_.back() += c;
  }
}

// Counting at each tab refuses a long line before its end arrives. On the first line N is not
// known yet, so the limit is kMaxProducts.
void GridReader::StartCell() {
  line_.emplace_back();
  if (grid_.rows.empty()) {
    if (line_.size() > static_cast<std::size_t>(solver::kMaxProducts)) {
      Fail(1, "ячеек больше " + Count(solver::kMaxProducts) + ", а изделий может быть от 1 до " +
                  Count(solver::kMaxProducts));
    }
  } else if (line_.size() > static_cast<std::size_t>(grid_.products)) {
    Fail(LineNumber(), "лишняя ячейка: ожидалось ячеек " + Count(grid_.products));
  }
}

void GridReader::EndLine() {
  line_started_ = false;
  const std::size_t expected_lines = static_cast<std::size_t>(grid_.products) + 3;
  if (grid_.products > 0 && grid_.rows.size() == expected_lines) {
    ++trailing_empty_lines_;  // AddCharacter let nothing else through
    return;
  }
  if (grid_.rows.empty()) {
    // An empty first line is no grid of one product with an empty profit: it is out of place.
    if (line_.size() == 1 && line_[0].empty()) {
      Fail(1, "строка пуста, ожидалась строка прибыли: от 1 до " + Count(solver::kMaxProducts) +
                  " ячеек через табуляцию");
    }
    grid_.products = static_cast<int>(line_.size());
  }
  // Only a short line can fail here, as StartCell has stopped longer ones. The check precedes
  // push_back because LineNumber counts the stored rows.
  if (line_.size() != static_cast<std::size_t>(grid_.products)) {
    Fail(LineNumber(), "ячеек " + Count(line_.size()) + ", ожидалось " + Count(grid_.products));
  }
  grid_.rows.push_back(std::move(line_));
  line_.clear();
}

GridInput GridReader::Finish() {
  // Short input may still be held undecided; its bytes must pass through before the checks for a
  // broken character.
  if (encoding_ == Encoding::kUnknown) Decide(true);
  if (!pending_.empty() || high_surrogate_ != 0) {
    if (encoding_ == Encoding::kUtf8) NotUtf8(static_cast<unsigned char>(pending_.back()));
    Fail(LineNumber(), "ввод в UTF-16 обрывается посреди символа");
  }
  // Closes a last line that has no line end. After a line end nothing is open, so no extra row
  // appears.
  if (line_started_) EndLine();
  if (grid_.rows.empty()) {
    Fail(1, "ввод пуст, ожидалась строка прибыли: от 1 до " + Count(solver::kMaxProducts) +
                " ячеек через табуляцию");
  }
  const std::size_t expected_lines = static_cast<std::size_t>(grid_.products) + 3;
  if (grid_.rows.size() < expected_lines) {
    Fail(grid_.rows.size() + 1, "строки нет: при " + Count(grid_.products) +
                                    " изделиях ожидалось строк " + Count(expected_lines));
  }
  return std::move(grid_);
}

GridInput ReadGridInput(std::string_view data) {
  GridReader reader;
  reader.Feed(data);
  return reader.Finish();
}

// Both indices count from 1. The view points into the grid, which must outlive it.
std::string_view GridInputCells::CellText(int product, int grid_row) {
  if (!solver::IsOpenCell(product, grid_row)) return solver::kClosedCellText;
  return grid_.rows[grid_row - 1][product - 1];
}

}  // namespace cli
