#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The arm64 build: cross-compiles the runtime, the solver, the console front end and their tests
# with Debian's g++-aarch64-linux-gnu (the float run on the software arithmetic), runs the tests
# under qemu-user, and checks that the arm64 console front end prints byte for byte what the
# x86-64 one prints on a seeded set of random grids. Installs what it needs, which includes
# adding arm64 as a foreign architecture to this machine's dpkg; it says so before it does.
# Usage: scripts/test-arm64.sh [GRIDS]   (default 2000)
# The x86-64 console front end is taken from BUILD_DIR (default build/); where it is not built
# there, it is built alone in build-arm64-host/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ARM64_BUILD_DIR:-$root/build-arm64}"
host_cli="${BUILD_DIR:-$root/build}/cli/prodplan-cli"
grids="${1:-2000}"

if [[ ! -x "$host_cli" ]]; then
  host_build="$root/build-arm64-host"
  host_cli="$host_build/cli/prodplan-cli"
  echo "test-arm64: building the x86-64 console front end to compare with, in $host_build"
  "$root/scripts/install-deps.sh" run
  cmake -S "$root" -B "$host_build" -G Ninja -DPRODPLAN_TESTS=OFF -DPRODPLAN_BENCH=OFF \
    -DPRODPLAN_WINDOW=OFF >/dev/null
  cmake --build "$host_build" --target prodplan-cli
fi

if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "test-arm64: adding arm64 as a foreign architecture to dpkg on this machine" \
    "(dpkg --add-architecture arm64), to install the arm64 libraries"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" dpkg --add-architecture arm64
  "${sudo_cmd[@]}" apt-get update -qq
fi
"$root/scripts/install-deps.sh" arm64

start=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DPRODPLAN_WINDOW=OFF -DPRODPLAN_BENCH=OFF -DPRODPLAN_TESTS=ON >/dev/null
cmake --build "$build"
built=$(date +%s)
# The quick sizes: the full-size sweeps run natively in CI.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE long
tested=$(date +%s)

# The same grids through both console front ends: report, "2", errors and exit codes alike.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
awk -v grids="$grids" -v folder="$scratch" 'BEGIN {
  srand(20261216)
  split("10 20 25 50 75 100 150 300 0 0 3 9 11 22 12,5 33,5 -50 1e3 0,001", round, " ")
  for (g = 0; g < grids; g++) {
    n = 1 + int(rand() * 10)
    file = sprintf("%s/grid-%05d.tsv", folder, g)
    for (j = 1; j <= n + 3; j++) {
      line = ""
      for (i = 1; i <= n; i++) {
        if (j > 3 && j != 3 + i) cell = "-"
        else if (rand() < 0.5) cell = round[1 + int(rand() * 19)]
        else if (rand() < 0.5) cell = sprintf("%d", 1 + int(rand() * 500))
        else cell = sprintf("%d,%03d", int(rand() * 500), int(rand() * 1000))
        line = line (i > 1 ? "\t" : "") cell
      }
      print line > file
    }
    close(file)
  }
}'
# Each grid's report, and for one grid in four its --explain, with the exit code; both console
# front ends on the same files, as many at a time as there are cores.
run_one() {  # run_one NAME FILE PROGRAM...
  local name="$1" file="$2"
  shift 2
  local options=("")
  (( 10#$(basename "$file" .tsv | tr -dc 0-9) % 4 == 0 )) && options+=("--explain")
  for option in "${options[@]}"; do
    printf '== %s %s\n' "$(basename "$file")" "$option"
    status=0
    "$@" --decimal-separator=, $option "$file" 2>&1 || status=$?
    printf 'exit %d\n' "$status"
  done > "$file.$name"
}
export -f run_one
for name in x86-64 arm64; do
  program=("$host_cli")
  [[ $name == arm64 ]] && program=(qemu-aarch64 "$build/cli/prodplan-cli")
  ls "$scratch"/grid-*.tsv | xargs -P "$(nproc)" -I{} bash -c 'run_one "$@"' _ "$name" {} "${program[@]}"
  cat "$scratch"/grid-*.tsv."$name" > "$scratch/$name.txt"
done
if ! cmp -s "$scratch/x86-64.txt" "$scratch/arm64.txt"; then
  diff "$scratch/x86-64.txt" "$scratch/arm64.txt" | head -n 40 >&2
  echo "the arm64 console front end printed something else" >&2
  exit 1
fi
compared=$(date +%s)
echo "arm64: built in $((built - start)) s, tests in $((tested - built)) s under qemu;" \
  "$grids grids (reports, and --explain for one in four) printed alike, $(wc -c < "$scratch/arm64.txt") bytes," \
  "compared in $((compared - tested)) s"
