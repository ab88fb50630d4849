#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the window's icons into PNG files at the hicolor sizes: the small drawing for 16, 24
# and 32 px, the full one above. The PNG files are kept in the repository; run this after
# changing a drawing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
icons="$root/window/icons"
command -v rsvg-convert >/dev/null || {
  sudo_cmd=(); [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends librsvg2-bin
}
# The sizes as the build names them.
sizes="$(sed -n 's/^set(PRODPLAN_ICON_SIZES \(.*\))$/\1/p' "$root/CMakeLists.txt")"
[[ -n "$sizes" ]] || { echo "no PRODPLAN_ICON_SIZES in CMakeLists.txt" >&2; exit 1; }
for size in $sizes; do
  drawing="$icons/prodplan.svg"
  ((size <= 32)) && drawing="$icons/prodplan-small.svg"
  rsvg-convert -w "$size" -h "$size" "$drawing" -o "$icons/prodplan-$size.png"
done
echo "rendered $(ls "$icons"/prodplan-*.png | wc -l) icons into $icons"
