#!/usr/bin/env bash
# Runs a command against a private PulseAudio server whose only device is a null sink named
# "bench" (its sound can be recorded from "bench.monitor"), then stops the server. For the sound
# benchmarks on machines without a sound card:
#   scripts/with-null-sink.sh build/tests/bench_playback
# As on a desktop, the server runs with real-time priority (there rtkit grants it) and the command
# without (a user may not raise a thread's priority); run as root, the script arranges both.
# NULL_SINK_USER_REALTIME=1 lets the command keep real-time priority, as a user whose limits
# (RLIMIT_RTPRIO) or RealtimeKit grant it.
# Needs the packages pulseaudio and pulseaudio-utils (and util-linux's chrt and setpriv). Exits
# with 77 (CTest's skip) when the server cannot start, saying why.
set -euo pipefail

cannot_start=77
for tool in pulseaudio pactl parec; do
  command -v "$tool" >/dev/null || { echo "PulseAudio cannot start: $tool is not installed (packages pulseaudio, pulseaudio-utils)"; exit $cannot_start; }
done

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse" PULSE_STATE_PATH="$runtime/state"
export PULSE_SERVER="unix:$runtime/pulse/native"
mkdir -p "$runtime/pulse" "$runtime/state"

as_desktop_server=()
as_desktop_user=()
if [ "$(id -u)" -eq 0 ]; then
  # Where the container forbids them, the server runs without real-time priority.
  if chrt --rr 20 true 2>/dev/null; then as_desktop_server=(chrt --rr 20); fi  # kept by --realtime=yes
  if [ -z "${NULL_SINK_USER_REALTIME:-}" ] && setpriv --bounding-set=-sys_nice --inh-caps=-sys_nice -- true 2>/dev/null; then
    as_desktop_user=(setpriv --bounding-set=-sys_nice --inh-caps=-sys_nice --)
  fi
fi
"${as_desktop_server[@]}" pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --no-cpu-limit --realtime=yes -n \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$runtime/pulse/native" \
  --load="module-null-sink sink_name=bench rate=44100 format=float32le" \
  --log-level=error >"$runtime/pulseaudio.log" 2>&1 &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "PulseAudio cannot start here:"; cat "$runtime/pulseaudio.log"; exit $cannot_start; }
pactl set-default-sink bench
"${as_desktop_user[@]}" "$@"
