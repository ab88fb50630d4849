// SPDX-License-Identifier: MIT
#include "certified/failure_explanation.h"

#include <cstdint>
#include <limits>

#include "certified/shop_names.h"
#include "exact/number_text.h"
#include "exact/whole_quantities.h"

namespace certified {

std::string FailureExplanation(const platform::Exception& failure) {
  const auto* wide = dynamic_cast<const exact::WideWholePart*>(&failure);
  if (wide == nullptr) return {};
  const std::string limit = exact::GroupedText(std::numeric_limits<std::int64_t>::max());
  if (wide->basic.IsProduct()) {
    return "изделие " + std::to_string(wide->basic.index + 1) + ": целое количество больше " +
           limit + exact::kNoBreakSpace + "шт. и не умещается в 64 бита";
  }
  const int grid_row = wide->basic.SlackRow() + 1;
  return "строка " + std::to_string(grid_row) + " (" + GridRowCaption(grid_row) +
         "): резерв мощности больше " + limit + exact::kNoBreakSpace + "% и не умещается в 64 бита";
}

}  // namespace certified
