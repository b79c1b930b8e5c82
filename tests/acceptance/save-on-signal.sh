#!/usr/bin/env bash
# Each of SIGINT, SIGTERM and SIGHUP closes the console program the way the window's close box
# does: the main game is saved before it ends.
set -u
console=$1
dir=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
cd "$dir" || exit 1
status=0
for signal in INT TERM HUP; do
  rm -f main.t10
  mkfifo input
  "$console" --manual < input > output 2>&1 &
  pid=$!
  exec 3> input                      # keep its input open, so only the signal can end it
  printf '/echo ready\n' >&3
  for _ in $(seq 100); do grep -q '^ready$' output 2>/dev/null && break; sleep 0.05; done
  kill -"$signal" "$pid"
  wait "$pid"
  exec 3>&-
  rm -f input
  if [ "$(stat -c %s main.t10 2>/dev/null)" != 21988 ]; then
    echo "FAIL: no main game saved after SIG$signal"
    status=1
  fi
done
exit $status
