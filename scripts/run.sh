#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it in the user's game folder.
# The window program starts when a display is available, the console program otherwise.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$here/build/release"

# The program makes the folder and gives a new one her starter phrase bases.
game="${TAVIOLA_HOME:-$HOME/.local/share/taviola}"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$here/build/release/taviola" --game-folder "$game" "$@"
else
  exec "$here/build/release/taviola-console" --game-folder "$game" "$@"
fi
