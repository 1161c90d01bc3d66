#!/usr/bin/env bash
# Runs the built program under its own X server and drives it with real X key
# events: the main window comes up centred, Alt+H A opens the About box
# centred, Esc leaves it open, Enter closes it, it reopens where it was moved
# to, and Alt+V X ends the program with exit code 0.
#
# There is no window manager under a bare Xvfb, so the script gives the
# keyboard focus to a window itself (xdotool windowfocus) before typing.
set -uo pipefail

velra=${1:?usage: shell_e2e.sh PATH_TO_VELRA}
step_timeout=10
source "$(dirname "$0")/../../scripts/xvfb.sh"

work=$(mktemp -d)
velra_pid=""
cleanup() {
    [[ -n $velra_pid ]] && kill "$velra_pid" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xdpyinfo xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[[ -x $velra ]] || fail "no program at $velra"

# The centring checks below take the screen to be 1024 x 768.
start_xvfb 1024x768 || fail "no usable Xvfb"

# The one visible window whose name is exactly $1, waiting for it to appear.
find_window() {
    timeout "$step_timeout" xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

# Waits until no window named exactly $1 is visible.
wait_gone() {
    for ((i = 0; i < step_timeout * 10; i++)); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' is still open"
}

# Fails unless window $1's centre lies on the screen's centre, give or take
# $3 pixels across and $4 down, named $2 in the message.
expect_centred() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    local dx=$((512 - X - WIDTH / 2)) dy=$((384 - Y - HEIGHT / 2))
    ((dx >= -2 && dx <= $3 && dy >= -2 && dy <= $4)) || fail "$2 at $X,$Y (${WIDTH}x$HEIGHT) is not centred"
}

position_of() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X,$Y"
}

type_into() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" || fail "cannot focus window $window"
    xdotool key --delay 50 "$@"
}

about=バージョン情報

# Words that are not options are ignored; the program must start as usual
# with them. (Options, the toolkit's included, are checked in
# command_line_e2e.sh.)
QT_QPA_PLATFORM=xcb "$velra" unused-argument another >"$work/velra.log" 2>&1 &
velra_pid=$!

main=$(find_window velra401)
[[ -n $main ]] || fail "the main window did not appear: $(cat "$work/velra.log")"
expect_centred "$main" "the main window" 2 2

type_into "$main" alt+h a
box=$(find_window "$about")
[[ -n $box ]] || fail "Alt+H A did not open the About box"
# A dialog is centred with its frame, which Qt cannot measure without a
# window manager and guesses at 10 pixels across and a 40-pixel title bar.
expect_centred "$box" "the About box" 12 42

type_into "$box" Escape
sleep 0.5
xdotool search --onlyvisible --name "^$about\$" >/dev/null || fail "Esc closed the About box"

xdotool windowmove --sync "$box" 100 120
type_into "$box" Return
wait_gone "$about"

type_into "$main" alt+h a
box=$(find_window "$about")
[[ -n $box ]] || fail "the About box did not open a second time"
[[ $(position_of "$box") == 100,120 ]] || fail "the About box reopened at $(position_of "$box"), not where it was moved"
type_into "$box" Return
wait_gone "$about"

type_into "$main" alt+v x
for ((i = 0; i < step_timeout * 10; i++)); do
    kill -0 "$velra_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$velra_pid" 2>/dev/null && fail "Alt+V X did not end the program"
wait "$velra_pid"
status=$?
velra_pid=""
((status == 0)) || fail "the program ended with exit code $status"
echo "PASS"
