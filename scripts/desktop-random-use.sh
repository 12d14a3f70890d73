#!/usr/bin/env bash
# A longer random use of the application on a real X desktop (Xvfb, openbox, a private PulseAudio
# server), with real mouse and keyboard input, under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/desktop-random-use.sh [seed] [actions]     e.g. scripts/desktop-random-use.sh 7 3000
# The run stops after the actions, or after an hour. It prints its reach (menus opened, holds
# interrupted, answers typed, windows minimised and restored, episodes, actions); a failure prints
# the seed, what failed and the last actions. The whole action log, the application's output and
# the screen of a failure are kept in build-tests/desktop-random-use/. Uses the test build of
# scripts/test.sh. Exits non-zero when a check failed, 77 when the desktop cannot start.
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-7}"
actions="${2:-2000}"
# Runs started side by side (one seed each) build one at a time.
mkdir -p build-tests
(
  flock 9
  cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DVANTELO_SANITIZE=ON > /dev/null
  cmake --build build-tests --target vantelo desktop_random_user -j"$(nproc)"
) 9> build-tests/.build.lock
artifacts=build-tests/desktop-random-use
mkdir -p "$artifacts"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export QT_LOGGING_RULES="qt.qpa.*=false"
bash tests/desktop/on-desktop.sh build-tests/tests/desktop_random_user --app build-tests/vantelo \
  --seed "$seed" --actions "$actions" --budget 3600 --artifacts "$artifacts"
