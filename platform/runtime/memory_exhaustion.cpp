// SPDX-License-Identifier: MIT
#include "runtime/memory_exhaustion.h"

#include <gmp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {

namespace {

// Set once at start-up; the message is composed then, so that ending needs no memory.
char message[128];

[[noreturn]] void End() {
  // _exit skips the stdio clean-up, so buffered output would be lost without this flush.
  std::fflush(stdout);
  const std::size_t length = std::strlen(message);
  for (std::size_t written = 0; written < length;) {
    // write may accept only part of the message, so the loop resumes at the unwritten rest and
    // gives up on an error.
    const ssize_t n = write(STDERR_FILENO, message + written, length - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  _exit(1);
}

void* Allocate(std::size_t size) {
  void* block = std::malloc(size);
  if (block == nullptr) End();
  return block;
}

void* Reallocate(void* block, std::size_t, std::size_t size) {
  void* moved = std::realloc(block, size);
  if (moved == nullptr) End();
  return moved;
}

void Free(void* block, std::size_t) {
  std::free(block);
}

}  // namespace

void EnsureMemory(std::size_t bytes) {
  // The probe is released at once: it reserves nothing for the work that follows.
  void* probe = std::malloc(bytes);
  if (probe == nullptr) End();
  std::free(probe);
}

void EndOnMemoryExhaustion(const char* program) {
  // A long program name is cut to fit, with the terminator kept.
  std::snprintf(message, sizeof message, "%s: недостаточно памяти\n", program);
  mp_set_memory_functions(Allocate, Reallocate, Free);
  // operator new calls this handler when an allocation fails; since End does not return, new
  // neither retries nor throws.
  std::set_new_handler([] { End(); });
}

}  // namespace platform
