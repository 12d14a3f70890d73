#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds there: the executable,
# the desktop entry and the metainfo (as the desktop's own validators judge them), an icon of every
# size of the icon theme, and that the entry's command starts the application.
# Usage: check_install.sh <build dir> <application id> <executable>
set -uo pipefail
build=$1 id=$2 exe=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh --tests installs it)"; exit 1; }
done

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -x "$prefix/bin/$exe" ] || fail "no executable bin/$exe"
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"

# The validators' hints count too: a clean entry prints nothing.
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1)
  [ $? -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
  grep -qx "Exec=$exe" "$desktop" || fail "the entry does not run $exe"
  grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the icon $id"
fi
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo does not launch $id.desktop"
fi

# PNG width and height are big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$icon" ]; then fail "no ${size}x${size} icon"; continue; fi
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "icon ${size}x${size} is $(png_size "$icon")"
done

# The entry's command, run from the installed bin folder, starts the application and keeps it
# running (the splash and then the main window) until it is stopped.
if [ -x "$prefix/bin/$exe" ]; then
  PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen VANTELO_SOUNDFONT=/nonexistent timeout 3 "$exe" >/dev/null 2>&1
  code=$?
  [ $code -eq 124 ] || fail "the installed $exe ended by itself with code $code"
fi

if [ $failures -eq 0 ]; then echo "install check passed"; exit 0; fi
exit 1
