#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on the X display in DISPLAY with openbox managing its windows: starts the window
# manager, waits until it has taken the screen, runs the command and stops the manager again.
# A fresh server can refuse its first client while the previous one on the same number is still
# going away, so the manager is started again when it gives up, and the command never runs
# without it.
set -euo pipefail
log=$(mktemp)
manager=
trap 'if [ -n "$manager" ]; then kill "$manager" 2>/dev/null || true; fi; rm -f "$log"' EXIT

manager_took_screen() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

for attempt in 1 2 3 4 5; do
  openbox --sm-disable 2>>"$log" &
  manager=$!
  for _ in $(seq 100); do
    manager_took_screen && break 2
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.05
  done
  kill "$manager" 2>/dev/null || true
  wait "$manager" 2>/dev/null || true
  manager=
  echo "openbox did not take the screen (attempt $attempt), starting it again" >&2
  sleep 0.5
done
if [ -z "$manager" ]; then
  echo "openbox never took the screen on display $DISPLAY:" >&2
  cat "$log" >&2
  exit 1
fi
"$@"
