#!/usr/bin/env bash
# A longer random use of every window, under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/random-use.sh [seeds] [actions per seed]     e.g. scripts/random-use.sh 1,2,3,4 25000
# Each seed runs as a process of its own, all at once, with its log in
# build-tests/random-use/seed-N.log. A failure prints the seed, the action that broke an invariant
# and the actions before it; a sanitizer report stops that run with its stack. A seed's waits pass on
# a clock of the run's own, so running the same seed again replays the same actions. Uses the test
# build of scripts/test.sh. Exits non-zero when any seed failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="${1:-11,12,13}"
actions="${2:-1500}"
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DVANTELO_SANITIZE=ON > /dev/null
cmake --build build-tests --target test_random_use -j"$(nproc)"
logs=build-tests/random-use
mkdir -p "$logs"

declare -A runs
for seed in ${seeds//,/ }; do
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.qpa.*=false" \
  VANTELO_RANDOM_SEEDS="$seed" VANTELO_RANDOM_ACTIONS="$actions" QTEST_FUNCTION_TIMEOUT=86400000 \
    ./build-tests/tests/test_random_use -maxwarnings 0 > "$logs/seed-$seed.log" 2>&1 &
  runs[$seed]=$!
done

failed=0
for seed in "${!runs[@]}"; do
  if wait "${runs[$seed]}"; then
    grep -h "actions in" "$logs/seed-$seed.log" | sed 's/^.*) //' || true
  else
    failed=1
    echo "seed $seed FAILED; its log, from the first report:"
    grep -v "^QWARN" "$logs/seed-$seed.log" | grep -A40 -m1 -E "FAIL|ERROR|Sanitizer|runtime error" || tail -40 "$logs/seed-$seed.log"
  fi
done
exit $failed
