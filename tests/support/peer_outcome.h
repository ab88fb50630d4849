// SPDX-License-Identifier: MIT
#pragma once

namespace testing_support {

// What a peer solver reports of a programme, in its own floating-point arithmetic.
struct PeerOutcome {
  bool optimal = false;
  bool unbounded = false;
  double profit = 0;  // when optimal
};

}  // namespace testing_support
