// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace bench {

// Every operator new and every block GMP asks for (its allocation and reallocation functions) in
// this process, counted from start-up. The peers' C libraries allocate with malloc, which this
// does not see; the counters are read for our side only.
std::uint64_t AllocationsSoFar();

// Sets GMP's allocation functions to counting ones; called once, before any long number.
void CountGmpAllocations();

}  // namespace bench
