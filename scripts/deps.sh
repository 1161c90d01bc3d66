#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine is missing of the
# named groups of dependencies; safe to run again, it installs nothing when
# all is there.
#
#   scripts/deps.sh [GROUP...]       installs the groups (default: all of them)
#   scripts/deps.sh --list GROUP...  prints the groups' packages, one a line
#
#   build  compilers, CMake and the Qt headers, for the program itself
#   run    what the installed program needs or recommends at run time, and
#          nothing else
#   test   the test frameworks, the private X server and the accessibility
#          stack of the end-to-end tests, clang's libFuzzer for the fuzzing
#          with llvm-symbolizer for its stacks, gdb for the stacks of a soak
#          run's program that does not end
#   package  the .deb, its dependencies (dpkg-shlibdeps) and its checks,
#            the manual pages formatted by man as a reader would see them
#   bench  Google Benchmark and the X libraries of the first-frame tool
#   web    the web page: its module's build (CMake, Ninja, clang, lld and
#          LLVM's archiver 19 with libc++, libc++abi, the builtins and
#          wasi-libc for wasm32-wasi, cmake/wasm32-wasi.cmake), Node for its
#          tests, the server and the screenshots, and Chromium with a
#          Japanese face for the browser test
set -euo pipefail

declare -A groups=(
  [build]="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
           libxcb1-dev qt6-svg-dev
           nlohmann-json3-dev"
  [run]="libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-ipafont-gothic qt6-translations-l10n"
  [test]="googletest libgtest-dev libgmock-dev
          xvfb xauth xdotool x11-utils imagemagick dbus at-spi2-core python3-pyatspi
          locales fontconfig clang libclang-rt-14-dev llvm gdb xclip poppler-utils"
  [package]="dpkg-dev file lintian appstream desktop-file-utils man-db"
  [bench]="libbenchmark-dev libx11-dev libxdamage-dev"
  [web]="clang-19 lld-19 llvm-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32
         libclang-rt-19-dev-wasm32 wasi-libc cmake ninja-build nodejs
         chromium fonts-ipafont-gothic"
)
all_groups=(build run test package bench web)

list=false
if [[ ${1:-} == --list ]]; then
  list=true
  shift
fi
chosen=("$@")
[[ ${#chosen[@]} -gt 0 ]] || chosen=("${all_groups[@]}")

packages=()
for group in "${chosen[@]}"; do
  if [[ -z ${groups[$group]+set} ]]; then
    echo "deps.sh: no group '$group'; the groups are: ${all_groups[*]}" >&2
    exit 2
  fi
  read -r -d '' -a members <<<"${groups[$group]}" || true
  packages+=("${members[@]}")
done

if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
# sudo resets the environment: the variable goes through env.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
