// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace platform {

// From now on, memory that runs out ends the program the same way wherever it runs out: standard
// output is flushed, "<program>: недостаточно памяти" goes to standard error and the process
// exits with status 1 at once (_exit). GMP's allocation functions may not return without memory
// nor throw, so a message is all there can be; operator new is routed the same way.
void EndOnMemoryExhaustion(const char* program);

// Ends the program the same way unless `bytes` more of memory could be had now: for work done by
// code that does not survive a failed allocation (a toolkit laying out text), asked before it.
void EnsureMemory(std::size_t bytes);

}  // namespace platform
