#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: once in the normal build, once more in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target briefly,
# a short soak, the Debian package with its checks, and the arm64 build under qemu-user.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
sanitize_build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
"$root/scripts/install-deps.sh" run dev

BUILD_DIR="$build" "$root/scripts/build.sh" -DPRODPLAN_TESTS=ON -DPRODPLAN_BENCH=ON
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

BUILD_DIR="$sanitize_build" "$root/scripts/build.sh" -DPRODPLAN_SANITIZE=ON -DPRODPLAN_BENCH=OFF
# The sanitizers' options come with each test (tests/CMakeLists.txt).
ctest --test-dir "$sanitize_build" --output-on-failure -j "$(nproc)"

# A short run of each fuzz target from its seed corpus, and a short soak of the window's handler.
"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
BUILD_DIR="$build" "$root/scripts/soak.sh" "${SOAK_RUNS:-2000}"

# The Debian package: lintian, desktop entry, metainfo, man pages, a solve from the unpacked files.
"$root/scripts/check-package.sh"

# arm64: cross-built, tested under qemu-user, and compared with the x86-64 console front end.
BUILD_DIR="$build" "$root/scripts/test-arm64.sh" "${ARM64_GRIDS:-2000}"
