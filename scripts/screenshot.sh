#!/usr/bin/env bash
# Renders the window with a filled grid on Qt's offscreen platform into docs/screenshot.png.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
BUILD_DIR="$build" "$root/scripts/build.sh" > /dev/null
QT_QPA_PLATFORM=offscreen "$build/tools/prodplan-screenshot" "$root/docs/screenshot.png"
echo "wrote $root/docs/screenshot.png"
