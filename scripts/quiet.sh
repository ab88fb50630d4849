#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command with its output held back: nothing is shown while it works, and all of it is
# shown, on standard error, when it fails. The command's exit status is kept.
# Usage: scripts/quiet.sh COMMAND [ARG...]
set -uo pipefail
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
"$@" >"$log" 2>&1
status=$?
if ((status != 0)); then
  cat "$log" >&2
  echo "failed ($status): $*" >&2
fi
exit "$status"
