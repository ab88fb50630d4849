#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures, on a private Xvfb display, the time from launching prodplan to its window being
# shown, and its resident memory once the grid for ten products stands. Needs xdotool.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
program="${BUILD_DIR:-$root/build}/window/prodplan"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY="$display"
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

runs=${RUNS:-10}
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" & pid=$!
  until window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [[ -n "$window" ]]; do
    sleep 0.005
  done
  end=$(date +%s%N)
  echo "shown after $(((end - start) / 1000000)) ms"
  if ((run == runs)); then
    sleep 0.5
    xdotool windowfocus --sync "$window"
    xdotool key --window "$window" 1 0
    xdotool mousemove --window "$window" 540 340 click 1
    sleep 1
    echo "caption: $(xdotool getwindowname "$window")"
    grep -E 'VmRSS|VmHWM' "/proc/$pid/status"
  fi
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
