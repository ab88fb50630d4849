// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace solver {

// The bases a run has had, each as the set of its basic columns (bit c for column c), so that a
// run knows when a pivot brings one back: from then on it follows Bland's rule, which cannot
// cycle. A run has few bases: the first ones stay in place, searched from the front, and only a
// long run allocates.
class BasisHistory {
 public:
  // Records the basis; true when the run has had it before.
  bool Repeats(std::uint32_t basis) {
    const auto* first = recent_.data();
    const auto* last = first + std::min(count_, recent_.size());
    if (std::find(first, last, basis) != last ||
        std::find(older_.begin(), older_.end(), basis) != older_.end()) {
      return true;
    }
    if (count_ < recent_.size()) {
      recent_[count_] = basis;
    } else {
      older_.push_back(basis);
    }
    ++count_;
    return false;
  }

 private:
  std::array<std::uint32_t, 64> recent_;
  std::size_t count_ = 0;
  std::vector<std::uint32_t> older_;
};

}  // namespace solver
