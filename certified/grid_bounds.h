// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace certified {

// The most text of a grid that either face takes in at once: a file or standard input in the
// console, a pasted block in the window. A grid of ten products with long figures needs far
// less, and the exact side answers any grid within it in seconds.
inline constexpr std::size_t kMostGridBytes = std::size_t{1} << 20;

}  // namespace certified
