#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the window with a filled grid on Qt's offscreen platform into docs/screenshot.png, and
# the report box with its details open into docs/report-details.png.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" run dev
BUILD_DIR="$build" "$root/scripts/build.sh" -DPRODPLAN_TESTS=ON > /dev/null
# Russian, so that Qt's own details button reads as the user sees it.
LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=offscreen "$build/tools/prodplan-screenshot" \
  "$root/docs/screenshot.png" "$root/docs/report-details.png"
echo "wrote $root/docs/screenshot.png and $root/docs/report-details.png"
