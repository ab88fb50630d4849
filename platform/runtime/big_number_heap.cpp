// SPDX-License-Identifier: MIT
#include "runtime/big_number_heap.h"

#include <malloc.h>

namespace platform {

void KeepBigNumbersOnHeap() {
  // 32 MiB is the highest mmap threshold glibc accepts; setting it also stops glibc from moving
  // the threshold, and the trim threshold with it, as blocks are freed.
  constexpr int kMib = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMib);
  mallopt(M_TRIM_THRESHOLD, 64 * kMib);
}

}  // namespace platform
