// SPDX-License-Identifier: MIT
#include "exact/recycled_blocks.h"

#include <array>
#include <new>

namespace exact {

namespace {

struct KeptBlocks {
  static constexpr int kKept = 4;
  std::size_t size = 0;
  std::array<void*, kKept> blocks{};
  int count = 0;
  ~KeptBlocks();
};

// Trivially destroyed, so still readable while the thread's other objects are destroyed: a
// block given back after the kept ones are gone goes straight to the heap.
thread_local bool kept_gone = false;
thread_local KeptBlocks kept;

KeptBlocks::~KeptBlocks() {
  for (int k = 0; k < count; ++k) ::operator delete(blocks[k]);
  count = 0;
  kept_gone = true;
}

}  // namespace

void* TakeBlock(std::size_t size) {
  if (!kept_gone && kept.count > 0 && kept.size == size) return kept.blocks[--kept.count];
  return ::operator new(size);
}

void GiveBlock(void* block, std::size_t size) noexcept {
  if (kept_gone || kept.count == KeptBlocks::kKept || (kept.count > 0 && kept.size != size)) {
    ::operator delete(block);
    return;
  }
  kept.size = size;
  kept.blocks[kept.count++] = block;
}

}  // namespace exact
