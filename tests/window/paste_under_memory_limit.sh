#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs PROGRAM once under each address-space limit given (KiB, as ulimit -v takes it). Each run
# must either finish ("solved", exit 0) or end on running out of memory with the window's own
# message and exit code 1; a signal, another exit code or a silent end fails.
# Usage: paste_under_memory_limit.sh PROGRAM LIMIT...
set -uo pipefail
program=$1
shift
failures=0
for limit in "$@"; do
  out=$(mktemp) err=$(mktemp)
  (ulimit -v "$limit" && exec "$program") >"$out" 2>"$err"
  status=$?
  if ((status == 0)) && grep -q '^solved$' "$out"; then
    echo "ok: ${limit} KiB: $(head -n 1 "$out"), solved"
  elif ((status == 1)) && grep -q '^prodplan: недостаточно памяти$' "$err"; then
    echo "ok: ${limit} KiB: $(head -n 1 "$out" || true) ended with the window's message"
  else
    echo "FAILED: ${limit} KiB: exit $status"
    tail -n 20 "$out" "$err"
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
done
exit $((failures > 0))
