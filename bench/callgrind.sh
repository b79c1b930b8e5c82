#!/usr/bin/env bash
# Counts the instructions of one reaction-base search for the no-match phrase at 10^5 entries,
# with callgrind collecting only that search (the index is already built).
# Usage: bench/callgrind.sh BUILD_DIR [ENTRIES]   (a build configured with -DTAVIOLA_BENCH=ON)
set -euo pipefail

build=${1:?usage: bench/callgrind.sh BUILD_DIR [ENTRIES]}
entries=${2:-100000}
driver="$build/bench/taviola_search_count"
[ -x "$driver" ] || { echo "no $driver: build with -DTAVIOLA_BENCH=ON first" >&2; exit 1; }
"$(dirname "$0")/../scripts/install-deps.sh" bench

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/callgrind.out" \
  "$driver" "$entries" >"$out/stdout" 2>"$out/stderr" || { cat "$out/stdout" "$out/stderr" >&2; exit 1; }
count=$(awk '/^totals:/ { print $2 }' "$out/callgrind.out")
verdict="not met"
[ "$count" -le 100000 ] && verdict="met"
echo "instructions of one search, no match, $entries entries: $count  (goal <= 100000)  $verdict"
