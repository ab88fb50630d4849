// SPDX-License-Identifier: MIT
#include "runtime/big_number_heap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Numbers of a few megabytes made and freed again and again, as a pivot's temporaries are: by
// default glibc trims the freed top of the heap each round and faults the pages in again.
long FaultsOverRounds(int rounds) {
  constexpr std::size_t kBlock = 3 << 20;
  long faults = 0;
  for (int round = 0; round < rounds; ++round) {
    const long before = MinorFaults();
    std::array<char*, 3> blocks{};
    for (char*& block : blocks) {
      block = static_cast<char*>(std::malloc(kBlock));
      if (block == nullptr) {
        ADD_FAILURE() << "no memory for a block";
        return 0;
      }
    }
    for (char* block : blocks) std::memset(block, round + 1, kBlock);
    for (char* block : blocks) std::free(block);
    if (round > 0) faults += MinorFaults() - before;
  }
  return faults;
}

TEST(BigNumberHeap, FreedBlocksAreReusedWithoutFaultingPagesInAgain) {
  if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator replaces glibc's";
  // A block of one megabyte first, so that glibc's own thresholds settle where they would.
  std::free(std::malloc(1 << 20));
  platform::KeepBigNumbersOnHeap();
  // 9 MiB a round is 2 304 pages; after the first round they should all be there already.
  EXPECT_LT(FaultsOverRounds(20), 500);
}

}  // namespace
