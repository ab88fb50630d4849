#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The test command: installs what is missing, builds the programs, the tests and the benchmark
# into build/, and runs the test suite. Sweeps labelled `long` (their full sizes) are left to CI
# (scripts/ci.sh), as are the sanitizer build, fuzzing, the soak, the package and arm64.
# Extra arguments go to CMake (CI adds -DPRODPLAN_WERROR=ON).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" run dev

BUILD_DIR="$build" "$root/scripts/build.sh" -DPRODPLAN_TESTS=ON -DPRODPLAN_BENCH=ON "$@"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE long
