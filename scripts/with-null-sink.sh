#!/usr/bin/env bash
# Runs a command against a private PulseAudio server whose only device is a null sink named
# "bench" (its sound can be recorded from "bench.monitor"), then stops the server. For the sound
# benchmarks on machines without a sound card:
#   scripts/with-null-sink.sh build/tests/bench_playback
# As on a desktop, the server runs with real-time priority (there rtkit grants it) and the command
# without (a user may not raise a thread's priority); run as root, the script arranges both.
# Needs the packages pulseaudio and pulseaudio-utils (and util-linux's chrt and setpriv).
set -euo pipefail

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse" PULSE_STATE_PATH="$runtime/state"
export PULSE_SERVER="unix:$runtime/pulse/native"
mkdir -p "$runtime/pulse" "$runtime/state"

as_desktop_server=()
as_desktop_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_desktop_server=(chrt --rr 20)  # kept by --realtime=yes for its sound threads
  as_desktop_user=(setpriv --bounding-set=-sys_nice --inh-caps=-sys_nice --)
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
pactl info >/dev/null || { echo "PulseAudio did not start:"; cat "$runtime/pulseaudio.log"; exit 1; }
pactl set-default-sink bench
"${as_desktop_user[@]}" "$@"
