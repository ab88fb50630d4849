#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# prodplan-cli on a system whose cairo cannot be loaded: in a private mount namespace the library
# is hidden behind an empty file. --plot must say why and exit 1, having written no file; the
# report, --format=json and --write-lp must work as before. Skipped (77) where no namespace can
# be made, as for a user who is not root.
# Usage: plot_without_cairo.sh PRODPLAN_CLI GRID
set -euo pipefail
cli="$1" grid="$2"
library=$(ldconfig -p | awk '/libcairo\.so\.2 /{print $NF; exit}')
if [[ -z "$library" ]] || ! unshare --mount true 2>/dev/null; then
  echo "no cairo to hide, or no mount namespace here: skipped"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

unshare --mount bash -s "$cli" "$grid" "$library" "$scratch" <<'INNER'
set -uo pipefail
cli="$1" grid="$2" library="$3" scratch="$4"
mount --bind /dev/null "$library" || exit 3
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cli" --plot "$scratch/plan.svg" "$grid" >"$scratch/out" 2>"$scratch/err"
status=$?
[[ $status -eq 1 ]] || fail "--plot exited $status, not 1"
[[ "$(cat "$scratch/err")" == "prodplan-cli: --plot недоступен: не найдена библиотека cairo" ]] ||
  fail "--plot said: $(cat "$scratch/err")"
[[ ! -e "$scratch/plan.svg" ]] || fail "--plot left a file"

"$cli" "$grid" >"$scratch/report" || fail "the plain report failed"
grep -q "шт\." "$scratch/report" || fail "the plain report: $(cat "$scratch/report")"
"$cli" --format=json "$grid" >"$scratch/json" || fail "--format=json failed"
grep -q '"best_whole_plan"' "$scratch/json" || fail "--format=json: $(cat "$scratch/json")"
"$cli" --write-lp "$scratch/plan.lp" "$grid" >/dev/null || fail "--write-lp failed"
grep -q "Maximize" "$scratch/plan.lp" || fail "--write-lp wrote: $(cat "$scratch/plan.lp")"
echo "without cairo: --plot refused with its message, the other modes worked"
INNER
