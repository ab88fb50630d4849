#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Soak: RUNS (default 100000) presses of the grid's button through the window's own handler on
# Qt's offscreen platform, every box closed by the program, figures changing from run to run.
# Prints resident memory along the way and fails unless memory stays flat and nothing is left
# behind. BUILD_DIR=build-sanitize runs it in the sanitizer build, where the leak check at exit
# stands in for the memory figures.
# Usage: scripts/soak.sh [RUNS] [PRODUCTS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" run dev
"$root/scripts/quiet.sh" env BUILD_DIR="$build" "$root/scripts/build.sh" -DPRODPLAN_TESTS=ON
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  "$build/tools/prodplan-soak" "${1:-100000}" "${2:-3}"
