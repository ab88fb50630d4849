// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "support/text_grid.h"

namespace testing_support {

// Ten products that all earn the same per per cent of stamping, 1 047,29 for the whole shop, and
// every profit even (2 to 64): many whole plans tie, and the best earns 104 728, product 1 alone.
std::vector<ProductTexts> TiedRatioGrid();

}  // namespace testing_support
