#!/usr/bin/env bash
# Installs what is missing, builds, and starts prodplan. Arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
BUILD_DIR="$build" "$root/scripts/build.sh" > /dev/null
if (($# == 0)); then set -- "$root/examples/two-products.tsv"; fi
exec "$build/cli/prodplan-cli" --decimal-separator=, "$@"
