// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace solver {

// Shows a text to the user and returns once the user has closed it.
class MessageOperation {
 public:
  virtual ~MessageOperation() = default;
  virtual void Show(std::string_view text) = 0;
};

}  // namespace solver
