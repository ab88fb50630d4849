#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Everything CI checks: the test command, then the full-size sweeps, the whole suite once more
# with AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target briefly, a short soak,
# the Debian package with its checks, and the arm64 build under qemu-user.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
sanitize_build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
step() { printf '\n== %s (%s)\n' "$1" "$(date -u +%H:%M:%S)"; }

# Formatting first: a misplaced brace should not wait for the whole test command to be reported.
"$root/scripts/install-deps.sh" run dev ci
step "formatting"
# clang-format 14, as .clang-format was written for; every C++ source of the project.
(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror)

step "test command"
BUILD_DIR="$build" "$root/scripts/test.sh" -DPRODPLAN_WERROR=ON

step "full-size sweeps"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -L long

step "sanitizer build"
BUILD_DIR="$sanitize_build" "$root/scripts/build.sh" -DPRODPLAN_SANITIZE=ON -DPRODPLAN_BENCH=OFF \
  -DPRODPLAN_WERROR=ON
# The sanitizers' options come with each test (tests/CMakeLists.txt).
ctest --test-dir "$sanitize_build" --output-on-failure -j "$(nproc)" -LE long

step "fuzzing and soak"
"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
# Two products, so that the details opened in one report of ten draw the plane too.
BUILD_DIR="$build" "$root/scripts/soak.sh" "${SOAK_RUNS:-2000}" 2

step "Debian package"
# lintian, desktop entry, metainfo, man pages, a solve from the unpacked files.
"$root/scripts/check-package.sh"

step "arm64"
# Cross-built, tested under qemu-user, and compared with the x86-64 console front end.
BUILD_DIR="$build" "$root/scripts/test-arm64.sh" "${ARM64_GRIDS:-2000}"
step "done"
