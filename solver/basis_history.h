// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace solver {

// The bases a run has had, each as the set of its basic columns (bit c for column c), so that a
// run knows when a pivot brings one back: from then on it follows Bland's rule, which cannot
// cycle. A run has few bases, so a list searched from the front is the cheapest store.
class BasisHistory {
 public:
  // Records the basis; true when the run has had it before.
  bool Repeats(std::uint32_t basis) {
    if (std::find(seen_.begin(), seen_.end(), basis) != seen_.end()) return true;
    seen_.push_back(basis);
    return false;
  }

 private:
  std::vector<std::uint32_t> seen_;
};

}  // namespace solver
