#!/usr/bin/env bash
# The program from a terminal: --help in English and in Japanese, --version,
# an unknown option and a value given to an option in the locale's language,
# an answer that cannot be written (full disk, closed output, gone reader,
# hung-up terminal), a start without a usable display, a start with a missing
# or unwritable HOME and no XDG_RUNTIME_DIR, and the report of a missing
# Japanese font.
#
#   command_line_e2e.sh PATH_TO_VELRA VERSION XVFB_HELPER
set -uo pipefail

velra=${1:?usage: command_line_e2e.sh PATH_TO_VELRA VERSION XVFB_HELPER}
version=${2:?no version}
xvfb_helper=${3:?no Xvfb helper}
step_timeout=15

work=$(mktemp -d)
velra_pid=""
cleanup() {
    [[ -n $velra_pid ]] && kill "$velra_pid" 2>/dev/null && wait "$velra_pid" 2>/dev/null
    stop_xvfb 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[[ -x $velra ]] || { echo "FAIL: no program at $velra" >&2; exit 1; }

# Runs the program without any display in a clean environment plus the given
# VAR=value words (up to the first word with a dash, an argument such as
# --help=x); leaves its status in $status and its output in $work/out and
# $work/err.
run_bare() {
    local vars=()
    while [[ $# -gt 0 && $1 == *=* && $1 != -* ]]; do vars+=("$1"); shift; done
    env -i PATH="$PATH" HOME="$work" "${vars[@]}" timeout "$step_timeout" "$velra" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
}

# As run_bare, standard output and standard error going to the paths given
# first (standard error to $work/err for "-"), or closed for "closed".
run_with_output() {
    local out=$1 err=$2
    shift 2
    [[ $err == - ]] && err=$work/err
    local vars=()
    while [[ $# -gt 0 && $1 == *=* && $1 != -* ]]; do vars+=("$1"); shift; done
    (
        if [[ $out == closed ]]; then exec >&-; else exec >"$out"; fi
        if [[ $err == closed ]]; then exec 2>&-; else exec 2>"$err"; fi
        exec env -i PATH="$PATH" HOME="$work" "${vars[@]}" timeout "$step_timeout" "$velra" "$@"
    )
    status=$?
}

lines() { wc -l <"$1"; }

# name, expected status, expected stdout, expected stderr.
expect_run() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    [[ $status == "$want_status" ]] || fail "$name: exit status $status, expected $want_status"
    [[ $(cat "$work/out") == "$want_out" ]] || fail "$name: standard output was '$(cat "$work/out")'"
    [[ $(cat "$work/err") == "$want_err" ]] || fail "$name: standard error was '$(cat "$work/err")'"
}

english_usage='Usage: velra [OPTION]
       velra COMMAND [OPTION]...
Bicycle gear ratio and cadence calculator. Without a command it opens its window.

Commands, which print their answer and end without a window:
  table  the gear table of a set-up
  fit    chain length, rear-derailleur capacity and skid patches of a set-up
  find   drivetrains of the catalogues for a climb and a top speed
Only the first word can name a command; `velra COMMAND --help` lists its options.

  -h, --help     show this help and exit
  -v, --version  show the version and exit'
japanese_usage='使い方: velra [オプション]
       velra コマンド [オプション]...
自転車のギア比とケイデンスの計算機です。コマンドなしで起動するとウィンドウを開きます。

コマンド (ウィンドウを開かずに結果を表示して終了します):
  table  設定のギア表
  fit    設定のチェーンの長さ、リアディレイラーのキャパシティ、スキッドパッチ
  find   登りと最高速度に合うカタログのドライブトレイン
コマンドになるのは最初の語だけです。`velra コマンド --help` でオプションを表示します。

  -h, --help     この使い方を表示して終了します
  -v, --version  バージョンを表示して終了します'
unknown_english="velra: unknown option '--bogus' (velra --help lists the options)"
unknown_japanese="velra: 不明なオプション '--bogus' です (velra --help で一覧を表示します)"
no_display_english='velra: cannot open a display; set DISPLAY to a running X server or start velra in a desktop session'
no_display_japanese='velra: ディスプレイを開けません。DISPLAY に動作中の X サーバーを指定するか、デスクトップ環境で起動してください'

# Options work without a display; the language follows LC_ALL, then
# LC_MESSAGES, then LANG.
run_bare LC_ALL=C --help;                         expect_run "--help (C)" 0 "$english_usage" ""
run_bare LC_ALL=C -h;                             expect_run "-h (C)" 0 "$english_usage" ""
run_bare LC_ALL=ja_JP.UTF-8 --help;               expect_run "--help (LC_ALL=ja)" 0 "$japanese_usage" ""
run_bare LANG=ja_JP.UTF-8 --help;                 expect_run "--help (LANG=ja)" 0 "$japanese_usage" ""
run_bare LANG=ja_JP.UTF-8 LC_ALL=en_US.UTF-8 -h;  expect_run "-h (LC_ALL over LANG)" 0 "$english_usage" ""
run_bare LC_ALL=C --version;                      expect_run "--version" 0 "velra $version" ""
run_bare LC_ALL=ja_JP.UTF-8 -v;                   expect_run "-v (ja)" 0 "velra $version" ""
run_bare LC_ALL=C --bogus;                        expect_run "--bogus (C)" 2 "" "$unknown_english"
run_bare LC_ALL=ja_JP.UTF-8 --bogus;              expect_run "--bogus (ja)" 2 "" "$unknown_japanese"
run_bare LC_MESSAGES=ja_JP.UTF-8 --bogus;         expect_run "--bogus (LC_MESSAGES=ja)" 2 "" "$unknown_japanese"

# Every refusal of the command line in the locale's language, whatever the
# toolkit's own sentence would be; a German locale gets English.
value_english() { echo "velra: option '$1' takes no value (velra --help lists the options)"; }
value_japanese() { echo "velra: オプション '$1' には値を指定できません (velra --help で一覧を表示します)"; }
for locale in C ja_JP.UTF-8 de_DE.UTF-8; do
    language=english
    [[ $locale == ja_* ]] && language=japanese
    run_bare LC_ALL="$locale" --help=x
    expect_run "--help=x ($locale)" 2 "" "$("value_$language" --help)"
    run_bare LC_ALL="$locale" --version=x
    expect_run "--version=x ($locale)" 2 "" "$("value_$language" --version)"
    run_bare LC_ALL="$locale" --bogus
    unknown_line=unknown_$language
    expect_run "--bogus ($locale)" 2 "" "${!unknown_line}"
done
# A usage error keeps its status when even standard error cannot be written.
run_with_output "$work/out" /dev/full LC_ALL=C --help=x
[[ $status == 2 ]] || fail "--help=x with standard error on /dev/full: exit status $status, expected 2"
[[ -s $work/out ]] && fail "--help=x with standard error on /dev/full: standard output was '$(cat "$work/out")'"

# An answer that cannot be written: status 1 and one line on standard error,
# as the shell's tools do.
full_english='velra: write error: No space left on device'
full_japanese='velra: 書き込みエラー: デバイスに空き領域がありません'
closed_english='velra: write error: Standard output is not open for writing'
closed_japanese='velra: 書き込みエラー: 標準出力が書き込み用に開かれていません'
# name, expected standard error.
expect_write_error() {
    [[ $status == 1 ]] || fail "$1: exit status $status, expected 1"
    [[ $(cat "$work/err") == "$2" ]] || fail "$1: standard error was '$(cat "$work/err")'"
}
run_with_output /dev/full - LC_ALL=C --help;               expect_write_error "--help >/dev/full (C)" "$full_english"
run_with_output /dev/full - LC_ALL=ja_JP.UTF-8 --help;     expect_write_error "--help >/dev/full (ja)" "$full_japanese"
run_with_output /dev/full - LC_ALL=de_DE.UTF-8 --help;     expect_write_error "--help >/dev/full (de)" "$full_english"
run_with_output /dev/full - LC_ALL=C --version;            expect_write_error "--version >/dev/full (C)" "$full_english"
run_with_output /dev/full - LANG=ja_JP.UTF-8 -v;           expect_write_error "-v >/dev/full (LANG=ja)" "$full_japanese"
run_with_output closed - LC_ALL=C --help;                  expect_write_error "--help >&- (C)" "$closed_english"
run_with_output closed - LC_ALL=ja_JP.UTF-8 --version;     expect_write_error "--version >&- (ja)" "$closed_japanese"
# Nowhere to report it either: still status 1.
run_with_output /dev/full closed LC_ALL=C --help
[[ $status == 1 ]] || fail "--help >/dev/full 2>&-: exit status $status, expected 1"
run_with_output closed /dev/full LC_ALL=C --help
[[ $status == 1 ]] || fail "--help >&- 2>/dev/full: exit status $status, expected 1"

# A reader that has gone: with the pipe signal ignored, the failure is
# reported; by default the signal ends the program quietly, as it does the
# shell's tools. A terminal whose other side has closed fails with an
# input/output error.
python3 - "$velra" <<'PYTHON' >"$work/pipes" || fail "the pipe and terminal runs did not finish"
import os, pty, subprocess, sys

def run(output, locale, ignore_pipe_signal):
    done = subprocess.run([sys.argv[1], "--help"], stdout=output, stderr=subprocess.PIPE,
                          env={"PATH": os.environ["PATH"], "LC_ALL": locale}, timeout=15,
                          restore_signals=not ignore_pipe_signal)
    return "%d|%s" % (done.returncode, done.stderr.decode())

reader, writer = os.pipe()
os.close(reader)
print(run(writer, "C", True), end="")
print(run(writer, "ja_JP.UTF-8", True), end="")
print(run(writer, "C", False))
controller, terminal = pty.openpty()
os.close(controller)
print(run(terminal, "C", False), end="")
print(run(terminal, "ja_JP.UTF-8", False), end="")
PYTHON
[[ $(cat "$work/pipes") == "1|velra: write error: Broken pipe
1|velra: 書き込みエラー: パイプが切断されました
-13|
1|velra: write error: Input/output error
1|velra: 書き込みエラー: 入出力エラーです" ]] || fail "pipe and terminal: status|standard error were '$(cat "$work/pipes")'"

# The toolkit's own options are not taken, even with a display at hand.
run_bare LC_ALL=C DISPLAY=:0 -reverse;            expect_run "-reverse" 2 "" "$(sed 's/--bogus/-reverse/' <<<"$unknown_english")"

# No display at all, and a display where no server answers.
run_bare LC_ALL=C;                                expect_run "no DISPLAY (C)" 1 "" "$no_display_english"
run_bare LANG=ja_JP.UTF-8;                        expect_run "no DISPLAY (ja)" 1 "" "$no_display_japanese"
silent=99
while [[ -e /tmp/.X11-unix/X$silent || -e /tmp/.X$silent-lock ]]; do silent=$((silent + 1)); done
run_bare LC_ALL=C DISPLAY=":$silent";             expect_run "DISPLAY=:$silent, no server" 1 "" "$no_display_english"
run_bare LC_ALL=C QT_QPA_PLATFORM=xcb;            expect_run "QT_QPA_PLATFORM=xcb, no DISPLAY" 1 "" "$no_display_english"
# A Wayland compositor that is named but gone (a terminal outliving its
# session) is no display either.
run_bare LC_ALL=C XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-gone
expect_run "WAYLAND_DISPLAY of no compositor, no DISPLAY" 1 "" "$no_display_english"

# With a server: odd environments still give the window, and it closes
# normally with Alt+V X. The start-up reports of a missing font are checked
# in the same runs.
# shellcheck source=/dev/null
source "$xvfb_helper"
start_xvfb || { echo "FAIL: no Xvfb" >&2; exit 1; }

# A server that takes the connection but never replies (one that is stopped
# or hung): the program gives up after a few seconds with the same line. A
# listener on a free display's socket stands in for it; X clients try that
# abstract socket first, so no other server of the machine can answer.
silent_server="$work/silent_server"
python3 -c '
import socket, sys, time
for number in range(90, 400):
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        listener.bind("\0/tmp/.X11-unix/X%d" % number)
    except OSError:
        listener.close()
        continue
    listener.listen(8)
    print(number, flush=True)
    held = []
    while True:
        held.append(listener.accept()[0])
' >"$silent_server" &
silent_pid=$!
for ((i = 0; i < 50; i++)); do [[ -s $silent_server ]] && break; sleep 0.1; done
env -i PATH="$PATH" DISPLAY=":$(head -n1 "$silent_server")" LC_ALL=C timeout "$step_timeout" "$velra" \
  >"$work/out" 2>"$work/err"
status=$?
kill "$silent_pid"
expect_run "a server that never replies" 1 "" "$no_display_english"

# Starts the program under the X server in a clean environment plus the given
# VAR=value words, waits for its window, closes it from the keyboard and
# checks that it ended with status 0; its standard error is left in $work/err,
# or closed when error_output is "closed".
error_output=$work/err
start_and_close() {
    local name=$1
    shift
    (
        if [[ $error_output == closed ]]; then exec 2>&-; else exec 2>"$error_output"; fi
        exec env -i PATH="$PATH" DISPLAY="$DISPLAY" LC_ALL=C.UTF-8 "$@" "$velra" >"$work/out"
    ) &
    velra_pid=$!
    local window
    window=$(timeout "$step_timeout" xdotool search --sync --onlyvisible --pid "$velra_pid" --name '^velra401$' | head -n1)
    if [[ -z $window ]]; then
        fail "$name: no window: $(cat "$work/err")"
        kill "$velra_pid" 2>/dev/null
        wait "$velra_pid" 2>/dev/null
        velra_pid=""
        return
    fi
    xdotool windowfocus --sync "$window" key --delay 50 alt+v x
    local i
    for ((i = 0; i < step_timeout * 10; i++)); do
        kill -0 "$velra_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$velra_pid" 2>/dev/null; then
        fail "$name: Alt+V X did not end the program"
        kill "$velra_pid"
    fi
    wait "$velra_pid"
    local code=$?
    velra_pid=""
    ((code == 0)) || fail "$name: ended with status $code: $(cat "$work/err")"
}

font_line="velra: no Japanese font is installed, the window's text cannot be shown; install the package fonts-ipafont-gothic"

# Root may write anywhere it has permission bits for; /proc refuses everyone.
for home in "" /nonexistent/home /proc; do
    if [[ -z $home ]]; then
        start_and_close "no HOME, no XDG_RUNTIME_DIR"
    else
        start_and_close "HOME=$home, no XDG_RUNTIME_DIR" HOME="$home"
    fi
    ! grep -q fonts-ipafont-gothic "$work/err" || fail "a missing font was reported with the fonts installed"
done

# Standard error closed: the display's connection must not take its number,
# or the toolkit's report of the missing XDG_RUNTIME_DIR would be written
# into it and the window would never come.
: >"$work/err"
error_output=closed
start_and_close "standard error closed, no XDG_RUNTIME_DIR" HOME="$work"
error_output=$work/err

# Fonts limited to one Latin family: the window comes up, and the missing
# Japanese face is reported once, with the package to install.
latin_fonts=$(fc-list -f '%{file}\n' :lang=en | grep -m1 -i dejavu)
if [[ -n $latin_fonts ]]; then
    cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$(dirname "$latin_fonts")</dir>
  <cachedir>$work/font-cache</cachedir>
</fontconfig>
CONF
    start_and_close "no Japanese font" HOME="$work" FONTCONFIG_FILE="$work/fonts.conf"
    [[ $(grep -c fonts-ipafont-gothic "$work/err") == 1 ]] ||
        fail "missing font: standard error was '$(cat "$work/err")'"
    grep -qxF "$font_line" "$work/err" || fail "missing font: not the expected line: '$(cat "$work/err")'"
else
    fail "no DejaVu font to build a font set without Japanese from"
fi

((failures == 0)) || exit 1
echo PASS
