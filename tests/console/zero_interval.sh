#!/usr/bin/env bash
# A chat interval of 0 typed into the speed window stops the chat timer in the console as in the
# window: in real time she stays quiet instead of printing small talk without pause.
#
#   zero_interval.sh CONSOLE
set -u
console=$1
dir=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
cd "$dir" || exit 1

{
  printf '/op skorostmenuClick Skorost=3 ChatTime=0\n/get ChatTime\n'
  sleep 3
  printf '/echo done\n/quit\n'
} | timeout 20 "$console" --seed 5 > out 2>&1
status=$?
grep -qx 'ChatTime=0' out || { echo "FAIL: the chat interval was not set to 0"; cat out; exit 1; }
grep -qx 'done' out || { echo "FAIL: the program did not answer after three seconds (status $status)"; exit 1; }
lines=$(wc -l < out)
# Three seconds of ordinary ticks print a handful of lines; a timer firing without pause prints
# thousands.
if [ "$lines" -gt 40 ]; then
  echo "FAIL: $lines lines printed in three seconds with the chat timer stopped"
  head -5 out
  exit 1
fi
echo "chat interval 0: $lines lines in three seconds"
