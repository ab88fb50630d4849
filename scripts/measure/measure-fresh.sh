#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the README's two commands from a clean clone on a fresh Debian 12: each in its own copy
# of a minimal debootstrap of bookworm, installs included. The run command is timed to the
# moment the program starts (with no display it stops there). Needs root and debootstrap.
# Usage: scripts/measure/measure-fresh.sh [FOLDER]   (default /tmp/prodplan-fresh)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
folder="${1:-/tmp/prodplan-fresh}"
mkdir -p "$folder"
if [[ ! -x "$folder/base/bin/bash" ]]; then
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
  debootstrap --variant=minbase bookworm "$folder/base" http://deb.debian.org/debian >/dev/null
fi

measure() {  # measure NAME COMMAND
  local name="$1" command="$2" target="$folder/$1"
  rm -rf "$target"
  cp -a "$folder/base" "$target"
  cp /etc/resolv.conf "$target/etc/resolv.conf"
  git clone -q "$root" "$target/src"
  mount --bind /dev "$target/dev"
  mount -t proc proc "$target/proc"
  mount -t tmpfs tmpfs "$target/dev/shm"
  local start end status=0
  start=$(date +%s)
  chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    bash -c "cd /src && $command" >"$folder/$name.log" 2>&1 || status=$?
  end=$(date +%s)
  # A lazy unmount: a process of the window tests may still hold the device folder.
  umount -l "$target/dev/shm" "$target/proc" "$target/dev"
  echo "$name: $((end - start)) s, exit $status (log $folder/$name.log)"
}
measure run "bash scripts/run.sh"
measure test "bash scripts/test.sh"
