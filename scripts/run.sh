#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the programs alone into build-run/, and starts the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-run}"
"$root/scripts/install-deps.sh" run
"$root/scripts/quiet.sh" env BUILD_DIR="$build" "$root/scripts/build.sh" -DPRODPLAN_TESTS=OFF \
  -DPRODPLAN_BENCH=OFF
exec "$build/window/prodplan" "$@"
