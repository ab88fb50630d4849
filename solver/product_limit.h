// SPDX-License-Identifier: MIT
#pragma once

// How many products a grid can hold: the float run's arrays, the exact side's grid and the
// engine's bases are all sized by it.
namespace solver {

inline constexpr int kMaxProducts = 10;

}  // namespace solver
