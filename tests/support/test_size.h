// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <cstring>

namespace testing_support {

// Sweeps that take long by design run at a quick size in the test command and at full size in
// CI, which sets PRODPLAN_LONG_TESTS=1 for the tests labelled `long`.
inline bool LongTests() {
  const char* value = std::getenv("PRODPLAN_LONG_TESTS");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

inline int SweepSize(int quick, int full) {
  return LongTests() ? full : quick;
}

}  // namespace testing_support
