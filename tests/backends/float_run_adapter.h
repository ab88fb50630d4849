// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The float run behind a plain interface, built once per arithmetic backend: hardware_float_run
// over the program's own float run, portable_float_run over a copy built with the software
// arithmetic whose solver and platform namespaces are renamed, so that both share a binary.
#define PRODPLAN_DECLARE_FLOAT_RUN_ADAPTER(adapter)                                               \
  namespace adapter {                                                                             \
  /* Reads the texts ([product - 1][grid row - 1]) into this build's planning state. */           \
  void ReadCells(const std::vector<std::vector<std::string>>& texts, char separator);             \
  /* Sets up the tableau and pivots it to the end; returns minus the objective's value. */        \
  double SolveFromNumbers();                                                                      \
  /* A whole float run from the texts: how it ended (or its error), its pivots and the bits */    \
  /* of its final tableau and basis. */                                                           \
  std::string FloatRunDigest(const std::vector<std::vector<std::string>>& texts, char separator); \
  }

PRODPLAN_DECLARE_FLOAT_RUN_ADAPTER(hardware_float_run)
PRODPLAN_DECLARE_FLOAT_RUN_ADAPTER(portable_float_run)

#ifndef FLOAT_RUN_ADAPTER
#define FLOAT_RUN_ADAPTER hardware_float_run
#endif
