#!/usr/bin/env bash
# Installs what is missing, builds Velra and starts it. Without a display it
# starts it in a private X server, saves a screenshot of the main window and
# exits.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELRA_TESTS=OFF >/dev/null
cmake --build build-release

if [ -n "${DISPLAY:-}" ]; then
  exec build-release/app/velra
fi

shot="$PWD/build-release/velra-main-window.png"
source scripts/xvfb.sh
# A private runtime directory, as a desktop session would give the program.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
app=""
cleanup() {
  if [[ -n $app ]]; then kill "$app" 2>/dev/null || true; fi
  stop_xvfb
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
start_xvfb
build-release/app/velra &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^velra401$' | head -n 1)
sleep 0.5  # let the first frame settle
import -window "$window" "$shot"
echo "No display: Velra ran in a private X server; screenshot of its main window: $shot"
