// SPDX-License-Identifier: MIT
#include "allocation_count.h"

#include <gmp.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

namespace {

// Two routes feed one process-wide counter: the replaced global operator new, and wrappers that
// GMP is given around its own functions. The count only grows, as frees leave it alone, so a
// caller measures some work by the difference of two readings.
std::atomic<std::uint64_t> allocations{0};

void* (*gmp_allocate)(std::size_t);
void* (*gmp_reallocate)(void*, std::size_t, std::size_t);
void (*gmp_free)(void*, std::size_t);

void* CountedGmpAllocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return gmp_allocate(size);
}

void* CountedGmpReallocate(void* block, std::size_t old_size, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return gmp_reallocate(block, old_size, size);
}

}  // namespace

std::uint64_t AllocationsSoFar() {
  return allocations.load(std::memory_order_relaxed);
}

void CountGmpAllocations() {
  // GMP's current functions are saved first: read after the change, they would be the wrappers,
  // which would then call themselves without end.
  mp_get_memory_functions(&gmp_allocate, &gmp_reallocate, &gmp_free);
  mp_set_memory_functions(CountedGmpAllocate, CountedGmpReallocate, gmp_free);
}

}  // namespace bench

// The replaceable allocation functions; the sized and aligned forms of delete fall back to these.
void* operator new(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for size 0, which would pass for a failure here.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
