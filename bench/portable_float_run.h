// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The float run built with the software arithmetic beside the one the program uses, for the
// benchmark: its code lives in namespaces of its own, so the two can share a binary.
namespace portable_float_run {

// Reads the texts ([product - 1][grid row - 1]) into the software build's planning state.
void ReadCells(const std::vector<std::vector<std::string>>& texts);
// Sets up the tableau and pivots it to the end; returns minus the objective's value.
double SolveFromNumbers();

}  // namespace portable_float_run
