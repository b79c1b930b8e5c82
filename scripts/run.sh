#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it in the user's game folder.
# The window program starts when a display is available, the console program otherwise.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$here/build/release"

game="${TAVIOLA_HOME:-$HOME/.local/share/taviola}"
mkdir -p "$game"
cd "$game"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$here/build/release/taviola" "$@"
else
  exec "$here/build/release/taviola-console" "$@"
fi
