// SPDX-License-Identifier: MIT
#include "certified/report.h"

#include "runtime/integer_conversion.h"

namespace certified {

// Numbers the quantities from 1 in the order given, so index 0 becomes product 1; an empty span
// gives an empty text.
std::string ReportText(std::span<const std::int64_t> quantities) {
  std::string text;
  for (std::size_t i = 0; i < quantities.size(); ++i) {
    text += "Изделий №";
    text += platform::IntToStr(static_cast<std::int64_t>(i + 1));
    text += " : ";
    text += platform::IntToStr(quantities[i]);
    text += " шт.\r\n";
  }
  return text;
}

}  // namespace certified
