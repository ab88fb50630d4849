#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Line coverage of the project's code by the fuzz corpora: builds the targets once more with
# clang's source-based coverage, runs every input of the seed and working corpora through them
# and prints llvm-cov's per-file report (harnesses left out).
# Usage: scripts/fuzz-coverage.sh   (after scripts/fuzz.sh, whose working corpora it reads)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fuzz_build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
build="${FUZZ_COVERAGE_BUILD_DIR:-$root/build-fuzz-coverage}"

"$root/scripts/install-deps.sh" run dev ci
BUILD_DIR="$build" "$root/scripts/build.sh" -DCMAKE_CXX_COMPILER=clang++ -DPRODPLAN_FUZZ=ON \
  -DPRODPLAN_WINDOW=OFF -DPRODPLAN_TESTS=OFF -DPRODPLAN_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fprofile-instr-generate -fcoverage-mapping"

rm -rf "$build/profiles"
mkdir -p "$build/profiles"
objects=()
for target in conversion solve-run cli-input; do
  corpora=("$root/fuzz/corpus/$target")
  [[ -d "$fuzz_build/corpus/$target" ]] && corpora+=("$fuzz_build/corpus/$target")
  LLVM_PROFILE_FILE="$build/profiles/$target-%p.profraw" \
    "$build/fuzz/fuzz-$target" -runs=0 "${corpora[@]}" >/dev/null 2>&1
  objects+=(-object "$build/fuzz/fuzz-$target")
done
llvm-profdata-14 merge -sparse "$build"/profiles/*.profraw -o "$build/fuzz.profdata"
llvm-cov-14 report -instr-profile="$build/fuzz.profdata" "${objects[@]:1}" \
  -ignore-filename-regex='(^/usr/|/fuzz/)'
