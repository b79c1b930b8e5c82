#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# and runs every target for a while; fails when any of them finds a crash or a broken promise.
#
#   scripts/fuzz.sh            each target for 10 seconds, two at a time: about a minute and a half
#   scripts/fuzz.sh 1800       the long run: each target for half an hour
#
# What the fuzzers learn is kept in build/fuzz/runs/TARGET/corpus and carried to the next run; a
# finding is saved there as crash-*, leak-*, timeout-* or oom-* and named in the output. Replay it
# with build/fuzz/fuzz/fuzz_TARGET FILE.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
jobs=$(nproc)
build="$here/build/fuzz"

# Warnings are the gcc build's business; clang's own opinions must not stop the fuzzing. Line
# tables are all a finding's stack needs, and they keep the build short.
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DTAVIOLA_CORE_ONLY=ON -DBUILD_TESTING=OFF -DTAVIOLA_FUZZ=ON -DTAVIOLA_WERROR=OFF > /dev/null
mapfile -t targets < <(cd "$here/fuzz" && ls -1 *.cpp | sed 's/\.cpp$//')
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

# Targets that start the program save it, and every save syncs its files to the disk: in a folder
# in memory that costs nothing, which makes those targets a hundred times faster.
scratch="$build/runs"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi

run_target() {
  local target=$1 dir="$build/runs/$1"
  local tmp
  mkdir -p "$dir/corpus"
  tmp=$(mktemp -d "$scratch/taviola-fuzz-$target.XXXXXX")
  # New inputs go to the first folder; the seeds of the repository are only read.
  if TMPDIR="$tmp" "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=25 \
       -rss_limit_mb=2560 -artifact_prefix="$dir/" -print_final_stats=1 \
       "$dir/corpus" "$here/fuzz/corpus/$target" > "$dir/log" 2>&1; then
    echo "fuzz $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$') inputs, no finding"
  else
    echo "FAIL: fuzz $target found a problem; the input is saved as:"
    ls -1 "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-* 2>/dev/null | sed 's/^/  /'
    grep -E 'ERROR|broken promise|runtime error|SUMMARY' "$dir/log" | head -5 | sed 's/^/  /'
    rm -rf "$tmp"
    return 1
  fi
  rm -rf "$tmp"
}
export -f run_target
export build here seconds scratch

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target {}' || status=1
exit $status
