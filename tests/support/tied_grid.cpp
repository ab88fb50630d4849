// SPDX-License-Identifier: MIT
#include "support/tied_grid.h"

namespace testing_support {

// Pairs each profit with a stamping figure that shrinks as the profit grows, keeping their product
// at 104 729: 2 x 52 364,5 = 64 x 1 636,390625. Finishing and assembly stay "0".
std::vector<ProductTexts> TiedRatioGrid() {
  const char* const profit[] = {"2", "4", "8", "10", "16", "20", "32", "40", "50", "64"};
  const char* const stamping[] = {"52364,5", "26182,25",   "13091,125", "10472,9", "6545,5625",
                                  "5236,45", "3272,78125", "2618,225",  "2094,58", "1636,390625"};
  std::vector<ProductTexts> products;
  for (int i = 0; i < 10; ++i) products.push_back({profit[i], stamping[i], "0", "0"});
  return products;
}

}  // namespace testing_support
