// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace certified {

// The plan as a text: one line per product, "Изделий №<i> : <whole units> шт.", each ended by
// CR LF; quantities[i - 1] is product i's.
std::string ReportText(std::span<const std::int64_t> quantities);

}  // namespace certified
