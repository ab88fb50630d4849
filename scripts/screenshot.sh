#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the window with a filled grid into docs/screenshot.png, the report box with its
# details open into docs/report-details.png, and the pictures of the two-product example as the
# details show them into docs/plan-pictures.png, and its steps with the path on the plane into
# docs/steps.png: on Xvfb with openbox managing the windows, under
# ru_RU (a locale built for the run), as a user of the program sees them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" run dev
"$root/scripts/quiet.sh" env BUILD_DIR="$build" "$root/scripts/build.sh" -DPRODPLAN_TESTS=ON
locales="$(mktemp -d)"
trap 'rm -rf "$locales"' EXIT
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8"
LOCPATH="$locales" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$root/tests/window/with_openbox.sh" \
  "$build/tools/prodplan-screenshot" "$root/docs/screenshot.png" "$root/docs/report-details.png" \
  "$root/docs/plan-pictures.png" "$root/docs/steps.png"
echo "wrote $root/docs/screenshot.png, $root/docs/report-details.png," \
  "$root/docs/plan-pictures.png and $root/docs/steps.png"
