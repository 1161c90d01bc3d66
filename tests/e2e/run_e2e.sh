#!/usr/bin/env bash
# Runs one end-to-end test script of this folder against the built program,
# under an X server and a D-Bus session bus of its own, so that several runs
# (and other tests) can go on side by side:
#
#   run_e2e.sh PATH_TO_VELRA SCREENSHOT_DIR SCRIPT.py [ARGS...]
#
# Xvfb picks a free display itself (-displayfd). The script runs inside
# dbus-run-session under a time limit; it starts the accessibility bus and
# the program itself and ends them when it ends. reap.py collects whatever
# the session leaves running or unreaped (bus daemons, the AT-SPI registry).
# Whatever way this runner ends, the trap takes down the session (timeout
# signals its whole process group, the program included) and then Xvfb,
# which scripts/xvfb.sh starts.
set -uo pipefail

velra=${1:?usage: run_e2e.sh PATH_TO_VELRA SCREENSHOT_DIR SCRIPT.py [ARGS...]}
shots=${2:?no screenshot folder}
script=${3:?no test script}
shift 3
here=$(cd "$(dirname "$0")" && pwd)
limit=${E2E_TIME_LIMIT:-100}  # seconds for the whole script
source "$here/../../scripts/xvfb.sh"

work=$(mktemp -d)
session_pid=""
cleanup() {
    if [[ -n $session_pid ]] && kill -0 "$session_pid" 2>/dev/null; then
        kill -TERM "$session_pid" 2>/dev/null
        wait "$session_pid" 2>/dev/null
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xdpyinfo xdotool dbus-run-session import convert identify /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
[[ -x $velra ]] || fail "no program at $velra"

# Large enough for the window at twice its size.
start_xvfb 1280x1024 || fail "no usable Xvfb"

# Private runtime folder: the accessibility bus puts its socket there, and
# Qt wants one.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Private settings too: what the gear window remembers stays in this run.
export XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_CONFIG_HOME"
# And a private home, where the program starts: file dialogs that random
# input answers save there and nowhere else.
export HOME=$work/home
mkdir -m 700 "$HOME"
export LC_ALL=C.UTF-8
export PYTHONDONTWRITEBYTECODE=1

timeout -k 5 "$limit" /usr/bin/python3 "$here/reap.py" \
    dbus-run-session -- /usr/bin/python3 "$here/$script" "$velra" "$shots" "$@" \
    2> >(grep -v 'Failed to set fd limit' >&2) &
session_pid=$!
wait "$session_pid"
status=$?
session_pid=""
((status == 124)) && fail "$script did not finish within $limit s"
exit "$status"
