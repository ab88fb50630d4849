#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), from the seed
# corpus in fuzz/corpus. Inputs that find new paths go to a working corpus in the build folder;
# a crash, failed check, leak or input slower than 10 s leaves its input in the build folder's
# artifacts/ and fails the script.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   targets: conversion solve-run cli-input plan-picture paste
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(conversion solve-run cli-input plan-picture paste)

"$root/scripts/install-deps.sh" run dev ci
BUILD_DIR="$build" "$root/scripts/build.sh" -DCMAKE_CXX_COMPILER=clang++ -DPRODPLAN_FUZZ=ON \
  -DPRODPLAN_WINDOW=OFF -DPRODPLAN_TESTS=OFF -DPRODPLAN_BENCH=OFF

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  log="$build/fuzz-$target.log"
  mkdir -p "$corpus"
  echo "fuzz-$target: ${seconds} s"
  status=0
  "$build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -dict="$root/fuzz/$target.dict" \
    -artifact_prefix="$build/artifacts/$target-" "$corpus" "$root/fuzz/corpus/$target" \
    >"$log" 2>&1 || status=$?
  if ((status != 0)); then
    tail -n 60 "$log"
    echo "fuzz-$target failed (exit $status); the input is in $build/artifacts/" >&2
    exit 1
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'DONE *cov: [0-9]* ft: [0-9]* corp: [^ ]*' "$log" | tail -n 1 | sed 's/^DONE *//')
  echo "  executions: $executions; $coverage; working corpus $(ls "$corpus" | wc -l) inputs"
done
