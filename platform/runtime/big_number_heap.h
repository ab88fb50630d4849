// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// Keeps the blocks of long numbers on the heap once freed, up to tens of megabytes, so that the
// next number of the same size reuses pages already there. By default glibc hands large blocks
// to mmap and trims the heap's top, and every pivot on half-million-digit numbers then spends a
// third of its time faulting fresh pages in. The peak stays what it was; only the return of
// freed memory to the system is put off. Called once, at start-up, before any long number.
void KeepBigNumbersOnHeap();

}  // namespace platform
