// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "certified/grid_bounds.h"
#include "cli/grid_input.h"

namespace cli {

// The most input the console front end reads.
inline constexpr std::size_t kInputLimit = certified::kMostGridBytes;

// Input that cannot be read, or is longer than kInputLimit; the message names the source.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads FILE, or standard input for "-", piece by piece into the reader, which may refuse the
// grid before the end is read. Raises InputError with the system's reason when reading fails,
// partway included, and when the input passes kInputLimit bytes.
GridInput ReadGrid(const std::string& path);

}  // namespace cli
