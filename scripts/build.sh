#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds prodplan into ${BUILD_DIR:-build}; extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build"
