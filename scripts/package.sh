#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a Release build with Debian's hardening flags and from it the Debian package
# dist/prodplan_<version>_<arch>.deb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PACKAGE_BUILD_DIR:-$root/build-package}"
"$root/scripts/install-deps.sh" run ci

export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
"$root/scripts/quiet.sh" env BUILD_DIR="$build" "$root/scripts/build.sh" \
  -DCMAKE_BUILD_TYPE=Release -DPRODPLAN_TESTS=OFF -DPRODPLAN_BENCH=OFF -DPRODPLAN_WERROR=ON
(cd "$build" && "$root/scripts/quiet.sh" cpack -G DEB)
mkdir -p "$root/dist"
package=$(ls "$build"/prodplan_*.deb)
cp "$package" "$root/dist/"
echo "$root/dist/$(basename "$package")"
