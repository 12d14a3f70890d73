#!/usr/bin/env bash
# Runs every benchmark on the plain build (build/, RelWithDebInfo) and prints one table of what the
# user gets: start-up, memory, CPU, the sound's timing as recorded from a PulseAudio null sink, the
# sound lost to dropouts on a busy machine beside a plain FluidSynth program's, the delay from a
# press to its sound (as a user refused real-time priority for the sound thread, then as one
# granted it), the statistics window's paint time, the learner's history with 100,000 checks (a
# Check's write, the Progress window's opening and its memory), and how many checks Focus on my
# mistakes saves simulated learners. Takes about twenty minutes; the
# windows are on an Xvfb screen. The benchmarks' own reports go to build/benchmarks.log.
#   bash scripts/benchmarks.sh                              prints the table
#   bash scripts/benchmarks.sh benchmarks/$(date +%F).txt   and writes it to that file too
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-}"

bash scripts/install-deps.sh --bench
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target bench_startup bench_memory bench_playback plain_fluidsynth bench_stats bench_progress bench_focus bench_midi_answer -j2 >/dev/null

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
export VANTELO_BENCH_TABLE="$rows"
log=build/benchmarks.log
load=$(cut -d' ' -f1-3 /proc/loadavg)
: >"$log"
retried=()
# A benchmark that fails is run once more, and the table says so: a crash is not lost.
run() {
  echo "running $*" >&2
  "$@" >>"$log" 2>&1 && return
  echo "failed once: $* (see $log); running it again" >&2
  retried+=("$(basename "${@: -1}")")
  "$@" >>"$log" 2>&1 || { echo "failed: $* (see $log)" >&2; exit 1; }
}
run xvfb-run -a build/tests/bench_startup
run xvfb-run -a scripts/with-null-sink.sh build/tests/bench_memory
run xvfb-run -a scripts/with-null-sink.sh build/tests/bench_playback
# Once more as a user whose desktop grants the sound thread real-time priority (RealtimeKit).
NULL_SINK_USER_REALTIME=1 run xvfb-run -a scripts/with-null-sink.sh build/tests/bench_playback dropouts keys firstnote
run xvfb-run -a build/tests/bench_stats
run xvfb-run -a build/tests/bench_progress
# The same with one check stored: the memory the window costs without a history to show.
run xvfb-run -a build/tests/bench_progress 1 20
# Focus on my mistakes against the usual draw, for simulated learners: no window, no sound.
run build/tests/bench_focus
# A MIDI keyboard on a JACK server of the benchmark's own answering the row.
run build/tests/bench_midi_answer

{
  echo "Vantelo benchmarks, $(date '+%F %H:%M'), commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
  echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load average $load at the start"
  echo "plain build (RelWithDebInfo), Xvfb screen, private PulseAudio server with a null sink (20 ms buffer)"
  [ ${#retried[@]} -eq 0 ] || echo "failed once and run again (see build/benchmarks.log): ${retried[*]}"
  echo
  awk -F'|' '{ w = length($1) > w ? length($1) : w; what[NR] = $1; figure[NR] = $2 }
             END { for (i = 1; i <= NR; ++i) printf "%-" w "s  %s\n", what[i], figure[i] }' "$rows"
} | if [ -n "$out" ]; then mkdir -p "$(dirname "$out")"; tee "$out"; else cat; fi
