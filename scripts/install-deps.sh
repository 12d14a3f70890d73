#!/usr/bin/env bash
# Installs what building, running and testing need, when it is missing (Debian 12).
#   scripts/install-deps.sh          build and run
#   scripts/install-deps.sh --tests    also what the tests and screenshots need: Xvfb, a private
#                                      PulseAudio server for the sound as heard, the validators of
#                                      the installed desktop files, a spreadsheet that reads the
#                                      exported CSV back, a JACK server for the live MIDI test,
#                                      and what packaging needs
#   scripts/install-deps.sh --bench    also what the benchmarks need: Xvfb and PulseAudio
#   scripts/install-deps.sh --package  also what cpack needs to make the Debian package: dpkg-dev,
#                                      and `file`, which its dependency scan runs
set -euo pipefail

# qt6-l10n-tools has lupdate and lrelease; qt6-tools-dev the CMake functions that run them.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-l10n-tools qt6-tools-dev libqt6sql6-sqlite libfluidsynth-dev libasound2-dev libpulse-dev librtmidi-dev fluid-soundfont-gm
          fonts-dejavu-core fonts-dejavu-extra)
if [ "${1:-}" = "--tests" ] || [ "${1:-}" = "--bench" ]; then
  packages+=(xvfb xauth pulseaudio pulseaudio-utils)
fi
if [ "${1:-}" = "--tests" ] || [ "${1:-}" = "--package" ]; then
  # dpkg-dev builds the .deb; its dependency scan (dpkg-shlibdeps through CPack) runs `file`.
  packages+=(dpkg-dev file)
fi
if [ "${1:-}" = "--tests" ]; then
  # desktop-file-utils and appstream validate the installed files; lintian checks the .deb as
  # Debian does (man-db lets it read the manual page).
  packages+=(desktop-file-utils appstream lintian man-db)
  # A window manager, real input and xprop for the random user on a desktop (tests/desktop).
  packages+=(openbox xdotool x11-utils)
  # Gnumeric's ssconvert reads the exported history back as a spreadsheet does (a program the
  # test runs, never linked).
  packages+=(gnumeric)
  # The MIDI input test runs its own JACK server on the dummy driver (a program the test runs).
  packages+=(jackd2)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
# jackd2 asks whether to raise the real-time limits; the tests need no real-time priority.
echo 'jackd2 jackd/tweak_rt_limits boolean false' | $sudo debconf-set-selections
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
