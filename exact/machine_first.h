// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include "exact/machine_integer.h"

namespace exact {

// Which integers the exact side computes in: machine integers, and GMP's once a result leaves
// their range; or GMP's from the start (for tests that compare the two).
enum class Integers { kMachineFirst, kGmpOnly };

// Runs work(Int128()) and, where it raises MachineOverflow, work(mpz_class()) from the start: the
// argument only names the integer type. Both must return the same type. gmp_used tells which
// one answered.
template <class Work>
auto WithMachineIntegers(Work&& work, Integers integers, bool& gmp_used) {
  if (integers == Integers::kMachineFirst) {
    try {
      gmp_used = false;
      return work(Int128());
    } catch (const MachineOverflow&) {
    }
  }
  gmp_used = true;
  return work(mpz_class());
}

}  // namespace exact
