// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace exact {

// Blocks of one size kept for reuse by the thread that gave them back: a solve run makes one
// model and drops the one before, so that after the first press of the button an ordinary run
// asks nothing of the heap. A few blocks are kept; others go back to the heap.
void* TakeBlock(std::size_t size);
void GiveBlock(void* block, std::size_t size) noexcept;

// An allocator over those blocks, for std::allocate_shared.
template <class T>
struct RecycledBlocks {
  using value_type = T;
  RecycledBlocks() = default;
  template <class U>
  RecycledBlocks(const RecycledBlocks<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { GiveBlock(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const RecycledBlocks<U>&) const {
    return true;
  }
};

}  // namespace exact
