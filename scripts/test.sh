#!/usr/bin/env bash
# Sets up what is missing, builds everything with warnings as errors and runs every test;
# then builds the core again under AddressSanitizer and UndefinedBehaviorSanitizer and runs
# its tests and the acceptance stories there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$here/scripts/install-deps.sh"

cmake -S "$here" -B "$here/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DTAVIOLA_CORE_ONLY=ON -DTAVIOLA_SANITIZE=ON
cmake --build "$here/build/sanitize" -j "$jobs"
(cd "$here/build/sanitize" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$jobs")

# Every reader of the program's files and input under libFuzzer, briefly; scripts/fuzz.sh SECONDS
# runs them longer.
"$here/scripts/fuzz.sh"

cmake -S "$here" -B "$here/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build/test" -j "$jobs"
cd "$here/build/test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
