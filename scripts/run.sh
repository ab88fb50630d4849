#!/usr/bin/env bash
# Installs what is missing, builds, and starts the prodplan window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
BUILD_DIR="$build" "$root/scripts/build.sh" > /dev/null
exec "$build/window/prodplan" "$@"
