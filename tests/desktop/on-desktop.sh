#!/usr/bin/env bash
# Runs a command on a private desktop: an Xvfb screen with the openbox window manager, and a
# private PulseAudio server with a null sink (scripts/with-null-sink.sh), so that what the
# command starts gets real X input and its sound can be recorded at "bench.monitor":
#   tests/desktop/on-desktop.sh build-tests/tests/desktop_random_user --app build-tests/vantelo
# Exits with 77 (CTest's skip), saying why, when the X server, the window manager or the sound
# server cannot start. Needs the packages xvfb, openbox, xdotool and x11-utils.
set -euo pipefail

cannot_start=77
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "The desktop cannot start: $tool is not installed (packages xvfb, openbox, xdotool, x11-utils)"; exit $cannot_start; }
done

work=$(mktemp -d)
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb cannot start here:"; cat "$work/xvfb.log"; exit $cannot_start; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
# openbox is ready once it has named itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$manager" 2>/dev/null || break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || { echo "openbox cannot start here:"; cat "$work/openbox.log"; exit $cannot_start; }

status=0
bash "$(dirname "$0")/../../scripts/with-null-sink.sh" "$@" || status=$?
exit $status
