// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "runtime/decimal_separator.h"
#include "solver/planning_state.h"
#include "support/text_grid.h"

// The grid of a solve run's fuzz input. Its first line is the header: the first byte gives the
// number of products (digit d is d products, '0' ten; any other byte is taken modulo ten) and a
// ',' as its second byte makes ',' the decimal separator, which this sets. Each further line is
// the text of the next open cell in reading order; cells the input leaves out hold "0".
inline testing_support::TextGrid GridFromFuzzInput(std::string_view input) {
  const int count = (static_cast<unsigned char>(input[0]) - '0' + 260) % 10;
  testing_support::TextGrid cells(count == 0 ? 10 : count);
  platform::SetDecimalSeparator(input.size() > 1 && input[1] == ',' ? ',' : '.');
  const std::size_t header_end = input.find('\n');
  input.remove_prefix(header_end == std::string_view::npos ? input.size() : header_end + 1);
  for (int i = 1; i <= solver::ProductCount; ++i) {
    for (int j = 1; j <= solver::GridRowCount() && !input.empty(); ++j) {
      if (!solver::IsOpenCell(i, j)) continue;
      const std::size_t end = input.find('\n');
      cells.Set(i, j, std::string(input.substr(0, end)));
      input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
  }
  return cells;
}
