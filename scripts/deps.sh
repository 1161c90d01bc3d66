#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build, run and test
# dependencies this machine is missing. Safe to run again: it installs nothing
# when all is there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ clang pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  # the gear window's English catalogue: Qt6LinguistTools and lrelease
  qt6-tools-dev qt6-l10n-tools
  googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  # run: the X11 platform plug-in and the Japanese UI face
  qt6-qpa-plugins fonts-ipafont-gothic
  # tests and screenshots in a private X server
  xvfb xauth xdotool x11-utils imagemagick
  dbus at-spi2-core python3-pyatspi
  # fuzzing: libFuzzer and clang's sanitizer runtimes
  libclang-rt-14-dev
  # start-up benchmark: the first-frame tool
  libx11-dev libxdamage-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
