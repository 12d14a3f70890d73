#!/usr/bin/env bash
# A longer random use of every window, under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/random-use.sh [seeds] [actions per seed]     e.g. scripts/random-use.sh 1,2,3,4 25000
# A failure prints the seed, the action that broke an invariant and the actions before it; a
# sanitizer report stops the run with its stack. Uses the test build of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="${1:-11,12,13}"
actions="${2:-1500}"
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DVANTELO_SANITIZE=ON > /dev/null
cmake --build build-tests --target test_random_use -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.qpa.*=false" \
VANTELO_RANDOM_SEEDS="$seeds" VANTELO_RANDOM_ACTIONS="$actions" \
  ./build-tests/tests/test_random_use -maxwarnings 0
