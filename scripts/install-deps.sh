#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program; skips what is present.
#
#   scripts/install-deps.sh          what building, running and testing need
#   scripts/install-deps.sh bench    also the tools of the benchmarks' comparisons (valgrind, Node.js)
#                                    and the X libraries the window program's benchmark watches with
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth
  desktop-file-utils dpkg-dev
  hunspell-ru hunspell-tools
)
if [ "${1:-}" = bench ]; then
  packages+=(libx11-6 libxdamage1)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The benchmarks' tools count as present when their commands are, wherever they came from (a Node.js
# installed outside the package manager must not be shadowed by Debian's).
if [ "${1:-}" = bench ]; then
  for pair in valgrind:valgrind node:nodejs npm:npm; do
    command -v "${pair%%:*}" > /dev/null || missing+=("${pair#*:}")
  done
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 update
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}"
