// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <optional>
#include <utility>

#include "exact/machine_integer.h"

namespace exact {

// Which integers the exact side computes in: machine integers, and GMP's once a result leaves
// their range; or GMP's from the start (for tests that compare the two).
enum class Integers { kMachineFirst, kGmpOnly };

// What attempt returns, or nothing where a machine integer on the way overflowed: the one place
// where an overflow turns into "use GMP's integers instead".
template <class Attempt>
auto InMachineIntegers(Attempt&& attempt) -> std::optional<decltype(attempt())> {
  try {
    return attempt();
  } catch (const MachineOverflow&) {
    return std::nullopt;
  }
}

// Runs work(Int128()) and, where it raises MachineOverflow, work(mpz_class()) from the start: the
// argument only names the integer type. Both must return the same type. gmp_used tells which
// one answered.
template <class Work>
auto WithMachineIntegers(Work&& work, Integers integers, bool& gmp_used) {
  if (integers == Integers::kMachineFirst) {
    if (auto answer = InMachineIntegers([&] { return work(Int128()); })) {
      gmp_used = false;
      return std::move(*answer);
    }
  }
  gmp_used = true;
  return work(mpz_class());
}

}  // namespace exact
