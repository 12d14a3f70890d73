#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it.
#   contents: the package's files and declared dependencies (the sound font included)
#   install:  dpkg installs it, the files are in place, dpkg removes it and they are gone.
#             Needs root and a package system that is free; skips (exit 77) where it is not.
#   lintian:  Debian's package checker finds no error and no warning. Skips (exit 77) where
#             lintian is not installed (scripts/install-deps.sh --tests installs it).
# Usage: check_package.sh <build dir> <application id> <executable> contents|install|lintian
set -uo pipefail
build=$1 id=$2 exe=$3 mode=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIP: $*"; exit 77; }

command -v dpkg-shlibdeps >/dev/null || { echo "FAIL: dpkg-shlibdeps is missing (package dpkg-dev)"; exit 1; }
command -v file >/dev/null || { echo "FAIL: file is missing (package file; CPack's dependency scan runs it)"; exit 1; }
if [ "$mode" = lintian ]; then command -v lintian >/dev/null || skip "lintian is not installed (package lintian)"; fi
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$out"/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }
package=$(dpkg-deb --field "$deb" Package)

expected_files=(
  "./usr/bin/$exe"
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/icons/hicolor/48x48/apps/$id.png"
  "./usr/share/icons/hicolor/256x256/apps/$id.png"
  "./usr/share/doc/$exe/copyright"
  "./usr/share/doc/$exe/changelog.gz"
  "./usr/share/man/man1/$exe.1.gz"
)

if [ "$mode" = lintian ]; then
  # Errors and warnings fail; the informational and pedantic tags are for reading.
  lintian --fail-on error,warning --display-level ">=warning" "$deb" >"$out/lintian.log" 2>&1
  code=$?
  grep -v "running with root privileges" "$out/lintian.log"
  [ $code -eq 0 ] || { echo "FAIL: lintian found errors or warnings in $(basename "$deb")"; exit 1; }
  echo "lintian check passed ($(basename "$deb"))"
  exit 0
fi

if [ "$mode" = contents ]; then
  listing=$(dpkg-deb --contents "$deb" | awk '{print $6}')
  for f in "${expected_files[@]}"; do grep -qx "$f" <<<"$listing" || fail "the package lacks $f"; done
  depends=$(dpkg-deb --field "$deb" Depends)
  for dep in fluid-soundfont-gm fonts-dejavu-core libfluidsynth3 libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -qw -- "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
  done
  [ "$(dpkg-deb --field "$deb" Version)" != "" ] || fail "no version"
  # The copyright file carries the licence agreement that the License window shows, to its end.
  dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$exe/copyright" >"$out/copyright"
  grep -q "^License: " "$out/copyright" || fail "the copyright file names no licence"
  grep -q "^ 11. Acknowledgment" "$out/copyright" || fail "the copyright file lacks the agreement's last section"
  if [ $failures -eq 0 ]; then echo "package contents check passed ($package)"; exit 0; fi
  exit 1
fi

[ "$(id -u)" -eq 0 ] || skip "installing a .deb needs root"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed"; then
  skip "$package is installed on this machine already; the check would replace it"
fi
log=$out/dpkg.log
if ! dpkg -i "$deb" >"$log" 2>&1; then
  if grep -qi "lock" "$log"; then skip "the package system is busy: $(head -n1 "$log")"; fi
  cat "$log"
  dpkg -r "$package" >/dev/null 2>&1
  echo "FAIL: dpkg -i"
  exit 1
fi
for f in "${expected_files[@]}"; do [ -e "${f#.}" ] || fail "installed, yet ${f#.} is missing"; done
dpkg -L "$package" | grep -qx "/usr/bin/$exe" || fail "dpkg -L does not list /usr/bin/$exe"
dpkg -r "$package" >"$log" 2>&1 || { cat "$log"; fail "dpkg -r"; }
for f in "${expected_files[@]}"; do [ ! -e "${f#.}" ] || fail "removed, yet ${f#.} is still there"; done
dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" && fail "$package still installed"
if [ $failures -eq 0 ]; then echo "package install and removal check passed ($package)"; exit 0; fi
exit 1
