#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package and checks it as a maintainer would: lintian, the desktop entry, the
# AppStream metainfo and the man pages; then unpacks it into a scratch folder and runs the
# console front end from there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PACKAGE_BUILD_DIR:-$root/build-package}"
package=$(bash "$root/scripts/package.sh" | tail -n 1)
echo "package: $package ($(stat -c %s "$package") bytes)"

lintian --fail-on error,warning "$package"
# The window loads Qt's translations of its standard menus; the package must bring them.
depends=$(dpkg-deb -f "$package" Depends)
if [[ "$depends" != *qt6-translations-l10n* ]]; then
  echo "Depends lacks qt6-translations-l10n: $depends" >&2
  exit 1
fi
desktop-file-validate "$root/window/io.github.prodplan.Prodplan.desktop"
appstreamcli validate --no-net "$build/packaging/io.github.prodplan.Prodplan.metainfo.xml"
for page in prodplan.1 prodplan-cli.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$build/packaging/$page" 2>&1 >/dev/null)
  if [[ -n "$warnings" ]]; then
    echo "$page: $warnings" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$package" "$scratch"
"$scratch/usr/bin/prodplan-cli" --version
report=$(printf '3\t5\n25\t50\n50\t20\n40\t-\n-\t25\n' |
  "$scratch/usr/bin/prodplan-cli" --decimal-separator=,)
expected=$'Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.'
if [[ "$report" != "$expected" ]]; then
  echo "the unpacked prodplan-cli reported: $report" >&2
  exit 1
fi
# The user's guide, with every picture it shows, where the man pages say it is.
guide="$scratch/usr/share/doc/prodplan/guide.ru.md"
if [[ ! -s "$guide" ]] || ! grep -q '^## Консольная программа' "$guide"; then
  echo "the package has no user's guide at /usr/share/doc/prodplan/guide.ru.md" >&2
  exit 1
fi
for picture in $(grep -o '](\([a-z-]*\.png\))' "$guide" | tr -d '()]'); do
  if [[ ! -s "$scratch/usr/share/doc/prodplan/$picture" ]]; then
    echo "the guide's picture $picture is not in the package" >&2
    exit 1
  fi
done
echo "package checks passed: lintian, desktop entry, metainfo, man pages, guide, unpacked solve"
