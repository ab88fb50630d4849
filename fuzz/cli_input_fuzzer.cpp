// SPDX-License-Identifier: MIT
// The console front end's reader of a grid. Input it refuses must raise GridShapeError naming a
// line; input it takes must be a grid of one to ten products with N + 3 rows of N cells whose
// texts, joined again with tabs and line feeds, give back the input (decoded from UTF-16 after
// its byte order mark, less a leading UTF-8 one) with every CR LF and lone CR read as a line
// feed, up to line feeds alone at the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/grid_input.h"
#include "fuzz_check.h"
#include "solver/planning_state.h"

namespace {

// UTF-16 code units to UTF-8, surrogate pairs joined; the reader refuses what is not UTF-16.
std::string FromUtf16(std::string_view data, bool big_endian) {
  std::string text;
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(data[k]); };
    std::uint32_t c = big_endian ? (byte(i) << 8 | byte(i + 1)) : (byte(i + 1) << 8 | byte(i));
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < data.size()) {
      const std::uint32_t low =
          big_endian ? (byte(i + 2) << 8 | byte(i + 3)) : (byte(i + 3) << 8 | byte(i + 2));
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      text += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
               static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      text += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
               static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return text;
}

std::string PlainText(std::string_view data) {
  std::string decoded;
  if (data.starts_with("\xFF\xFE") || data.starts_with("\xFE\xFF")) {
    decoded = FromUtf16(data.substr(2), data[0] == '\xFE');
  } else {
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
    decoded = data;
  }
  std::string plain;
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (decoded[i] != '\r') {
      plain += decoded[i];
    } else if (i + 1 == decoded.size() || decoded[i + 1] != '\n') {
      plain += '\n';
    }
  }
  return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  cli::GridInput grid;
  try {
    grid = cli::ReadGridInput(input);
  } catch (const cli::GridShapeError& e) {
    FUZZ_CHECK(std::string_view(e.what()).starts_with("строка "));
    return 0;
  }
  FUZZ_CHECK(grid.products >= 1 && grid.products <= solver::kMaxProducts);
  FUZZ_CHECK(grid.rows.size() == static_cast<std::size_t>(grid.products) + 3);
  std::string joined;
  for (const auto& row : grid.rows) {
    FUZZ_CHECK(row.size() == static_cast<std::size_t>(grid.products));
    if (&row != &grid.rows.front()) joined += '\n';
    for (std::size_t i = 0; i < row.size(); ++i) joined += (i == 0 ? "" : "\t") + row[i];
  }
  const std::string plain = PlainText(input);
  FUZZ_CHECK(plain.starts_with(joined));
  FUZZ_CHECK(plain.find_first_not_of('\n', joined.size()) == std::string::npos);

  // The cells as the solver reads them: closed cells hold the closed-cell text.
  solver::ProductCount = static_cast<std::uint8_t>(grid.products);
  cli::GridInputCells cells(grid);
  for (int i = 1; i <= grid.products; ++i) {
    for (int j = 1; j <= grid.products + 3; ++j) {
      const std::string_view text = cells.CellText(i, j);
      FUZZ_CHECK(solver::IsOpenCell(i, j) ? text == grid.rows[j - 1][i - 1]
                                          : text == solver::kClosedCellText);
    }
  }
  return 0;
}
