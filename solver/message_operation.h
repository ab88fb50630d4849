// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace solver {

struct CertifiedPlan;

// Shows a text to the user and returns once the user has closed it.
class MessageOperation {
 public:
  virtual ~MessageOperation() = default;
  virtual void Show(std::string_view text) = 0;
  // The plan that the messages to come report, decided before the first of them; for those who
  // explain it. It lives until the last of them is shown.
  virtual void Decided(const CertifiedPlan&) {}
};

}  // namespace solver
