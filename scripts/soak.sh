#!/usr/bin/env bash
# Drives the real program for a while with seeded random user actions under a
# private X server and checks the window's invariants through AT-SPI
# (tests/e2e/soak.py says which actions and which invariants):
#
#   scripts/soak.sh [minutes] [seed]            (default: 2 minutes, seed 1)
#   scripts/soak.sh --locale L [minutes] [seed] in locale L (C.UTF-8, ja_JP.UTF-8,
#                                               de_DE.UTF-8 or en_US.UTF-8)
#                                               rather than the one the seed picks
#   scripts/soak.sh --replay LOG                the actions of an earlier run again
#                                               (logged anew to LOG.again)
#   scripts/soak.sh --release [minutes] [seed]  a Release build, reporting its
#                                               resident memory at start, after
#                                               1,000 and 10,000 actions
#
# The program is built with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-soak (SOAK_BUILD_DIR names another folder configured the same way,
# e.g. the test command's build-asan), or without them in
# build-soak-release. The action log goes to <build>/soak/seed-<seed>.log; a
# failure prints the seed, the last actions and that path, and exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 [--release] [--locale L] [minutes] [seed] | $0 [--release] --replay LOG" >&2
  exit 2
}

release=false
replay=""
locale=""
positional=()
while (($#)); do
  case $1 in
    --release) release=true ;;
    --replay) replay=${2:-}; [[ -n $replay ]] || usage; shift ;;
    --locale) locale=${2:-}; [[ -n $locale ]] || usage; shift ;;
    -h|--help) usage ;;
    *) positional+=("$1") ;;
  esac
  shift
done
minutes=${positional[0]:-2}
seed=${positional[1]:-1}
[[ $minutes =~ ^[0-9]+([.][0-9]+)?$ && $seed =~ ^[0-9]+$ ]] || usage
[[ -z $replay || -f $replay ]] || { echo "no action log at $replay" >&2; exit 2; }
[[ -z $replay ]] || replay=$(realpath "$replay")

scripts/deps.sh build run test
# The run picks its locale from the seed; two of them use a decimal comma,
# and the gear window is English under en_US.
scripts/locales.sh C ja_JP.UTF-8 de_DE.UTF-8 en_US.UTF-8

if $release; then
  build=${SOAK_BUILD_DIR:-build-soak-release}
  # Every option that the other kind of run sets is given, as a folder
  # configured before keeps the cached value otherwise.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELRA_SANITIZE=OFF -DVELRA_TESTS=ON >/dev/null
else
  build=${SOAK_BUILD_DIR:-build-soak}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELRA_SANITIZE=ON -DVELRA_TESTS=ON >/dev/null
fi
# The program (with its gear window's module) and the tool that prints the
# core's gear table, against which the driver checks the gear window.
cmake --build "$build" --target velra gear_rows
mkdir -p "$build/soak"

# A sanitizer report ends the program (UBSan's too, with halt_on_error) and
# lands in its output, which the driver reads.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

args=(--every 25 --gear-rows "$PWD/$build/tests/e2e/gear_rows")
if [[ -n $replay ]]; then
  args+=(--replay "$replay")
  limit=$((6 * 3600))
else
  log="$PWD/$build/soak/seed-$seed${locale:+-$locale}.log"
  args+=(--minutes "$minutes" --seed "$seed" --log "$log")
  [[ -z $locale ]] || args+=(--locale "$locale")
  # The run itself, then the last check and the exit (up to a minute for the
  # menu and five for the leak check); a hang is caught before this by the
  # driver's own time limits.
  limit=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 + 600 }')
fi
$release && args+=(--memory)
E2E_TIME_LIMIT=$limit tests/e2e/run_e2e.sh "$PWD/$build/app/velra" "$PWD/$build/soak" soak.py "${args[@]}"
