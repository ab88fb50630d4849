#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on the X display in DISPLAY with openbox managing its windows: starts the window
# manager, waits until it has taken the screen, runs the command and stops the manager again.
set -euo pipefail
openbox --sm-disable &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
"$@"
