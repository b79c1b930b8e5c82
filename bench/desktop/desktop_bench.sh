#!/usr/bin/env bash
# The window program as its user meets it, under a virtual X display: time from launch to the first
# drawn window against a minimal Qt Widgets window, and CPU and memory at rest over a minute with
# autonomy off and on (animation included).
#
#   bench/desktop/desktop_bench.sh [BUILD_DIR] [RUNS] [REST_SECONDS]
#
# Builds the two programs in BUILD_DIR (default build/desktop-bench, Release) and prints JSON lines;
# bench/README.md keeps the results.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$here/build/desktop-bench}")
runs=${2:-9}
rest=${3:-60}

"$here/scripts/install-deps.sh" bench
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIOLA_BENCH=ON > /dev/null
cmake --build "$build" --target taviola taviola-console taviola_minimal_window

work=$(mktemp -d)
display_number=$((90 + RANDOM % 100))
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$display_number"
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display_number" ] && break
  sleep 0.1
done

watch=(python3 "$here/bench/desktop/window_watch.py")
echo "# start-up, $runs runs each, taking turns: taviola against the minimal window"
"${watch[@]}" startup "$runs" "$build/taviola" --against "$build/bench/taviola_minimal_window"

# A game folder with autonomy off at start, made by the console; a fresh folder starts with it on.
mkdir -p "$work/off" "$work/on"
(cd "$work/off" && printf '/set zagrsamost 0\n/set samost 0\n/save\n/quit\n' | "$build/taviola-console" > /dev/null)
echo "# at rest for $rest s, autonomy off"
"${watch[@]}" rest "$rest" "$work/off" "$build/taviola"
echo "# at rest for $rest s, autonomy on"
"${watch[@]}" rest "$rest" "$work/on" "$build/taviola"
echo "# at rest for $rest s, the minimal window"
"${watch[@]}" rest "$rest" "$work" "$build/bench/taviola_minimal_window"
