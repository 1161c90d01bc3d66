#!/usr/bin/env bash
# The gear commands as a script meets them: the built program without a
# display, its answer in the locale's language and decimal mark, a refusal
# as one line with status 2 and nothing on standard output, an answer that
# cannot be written, a set-up file, and a program installed without its
# gear module.
#
#   gear_commands_e2e.sh PATH_TO_VELRA
set -uo pipefail

velra=${1:?usage: gear_commands_e2e.sh PATH_TO_VELRA}
step_timeout=15

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[[ -x $velra ]] || { echo "FAIL: no program at $velra" >&2; exit 1; }

# Runs a program (velra unless PROGRAM= is given first) with no display in
# a clean environment plus the VAR=value words given first; leaves its
# status in $status and its output in $work/out and $work/err.
run() {
    local program=$velra vars=()
    while [[ $# -gt 0 && $1 == *=* && $1 != -* ]]; do
        if [[ $1 == PROGRAM=* ]]; then program=${1#PROGRAM=}; else vars+=("$1"); fi
        shift
    done
    env -i PATH="$PATH" HOME="$work" "${vars[@]}" timeout "$step_timeout" "$program" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
}

# name, expected status, expected standard error (standard output must be
# empty).
expect_refusal() {
    [[ $status == "$2" ]] || fail "$1: exit status $status, expected $2"
    [[ -s $work/out ]] && fail "$1: standard output was '$(cat "$work/out")'"
    [[ $(cat "$work/err") == "$3" ]] || fail "$1: standard error was '$(cat "$work/err")'"
}

expect_answer() {
    [[ $status == 0 ]] || fail "$1: exit status $status: $(cat "$work/err")"
    [[ -s $work/err ]] && fail "$1: standard error was '$(cat "$work/err")'"
}

setup=(--rings 47 --sprockets 17)

# 47 × 17 on 2096 mm at 90 rpm: ratio 2.76, 72.6 in, development 5.79 m,
# gain ratio 5.43, 31.3 km/h, 86.3 rpm at 30 km/h (worked in
# tests/app/commands/command_answers_test.cpp). The row in the terminal's
# language and decimal mark; the export's forms with a point everywhere.
run LC_ALL=C.UTF-8 table "${setup[@]}"
expect_answer "table (C)"
grep -q '^47×17  *47  *17  *2\.76  *72\.6  *5\.79  *5\.43  *31\.3  *86\.3$' "$work/out" ||
    fail "table (C): no row 47×17 in '$(cat "$work/out")'"
grep -q 'Ratio' "$work/out" || fail "table (C): English headings expected"
run LC_ALL=de_DE.UTF-8 table "${setup[@]}"
expect_answer "table (de)"
grep -q '  2,76  *72,6  *5,79' "$work/out" || fail "table (de): decimal comma expected: '$(cat "$work/out")'"
run LANG=ja_JP.UTF-8 table "${setup[@]}"
expect_answer "table (ja)"
grep -q 'ギア比' "$work/out" || fail "table (ja): Japanese headings expected: '$(cat "$work/out")'"
run LC_ALL=de_DE.UTF-8 table "${setup[@]}" --format tsv
expect_answer "table tsv (de)"
[[ $(sed -n 2p "$work/out") == $'47\t17\t2.76\t72.6\t5.79\t5.43\t31.3\t86.3\t\t\r' ]] ||
    fail "table tsv: second line was '$(sed -n 2p "$work/out" | od -c)'"
run LC_ALL=C.UTF-8 table "${setup[@]}" --format csv
[[ $(head -c 3 "$work/out" | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "table csv: no byte-order mark"
run LC_ALL=C.UTF-8 table "${setup[@]}" --format json
expect_answer "table json"
python3 -c '
import json, sys
answer = json.load(open(sys.argv[1]))
row = answer["rows"][0]
assert answer["setup"]["chainrings"] == [47], answer["setup"]
assert (row["ratio"], row["gearInches"], row["speed"]) == ("2.76", "72.6", "31.3"), row
' "$work/out" || fail "table json: '$(cat "$work/out")'"

# 47 × 17: 17 skid patches, 34 with either foot forward; 50-34 with 11-34
# needs 39 t of capacity, over a 38 t derailleur by 1, and its 34 t sprocket
# fits a derailleur rated for 34 t.
run LC_ALL=C.UTF-8 fit "${setup[@]}" --chainstay 410
expect_answer "fit skid"
grep -q '^Skid patches  *17$' "$work/out" || fail "fit skid: '$(cat "$work/out")'"
grep -q '^Skidding with either foot forward  *34$' "$work/out" || fail "fit skid: '$(cat "$work/out")'"
run LC_ALL=C.UTF-8 fit --rings 50-34 --sprockets 11-12-13-14-15-17-19-21-24-27-30-34 \
    --chainstay 410 --derailleur-capacity 38 --derailleur-sprocket 34
expect_answer "fit capacity"
grep -q '^Capacity  *39  *t  *38  *over by 1 t$' "$work/out" ||
    fail "fit capacity: '$(cat "$work/out")'"
grep -q '^Largest sprocket  *34  *t  *34  *fits$' "$work/out" ||
    fail "fit capacity: '$(cat "$work/out")'"

run LC_ALL=C.UTF-8 find --gradient 8 --power 250 --rider 75 --bicycle 9 --min-cadence 70 \
    --top-speed 55 --top-cadence 110 --limit 3 --format json
expect_answer "find json"
python3 -c '
import json, sys
answer = json.load(open(sys.argv[1]))
assert 1 <= len(answer["drivetrains"]) <= 3, answer
for found in answer["drivetrains"]:
    assert all(isinstance(t, int) for t in found["chainrings"] + found["sprockets"]), found
    # Top speed by hand: largest ring / smallest sprocket x 2.096 m x 110 x 60 / 1000.
    kmh = max(found["chainrings"]) / min(found["sprockets"]) * 2.096 * 6.6
    assert kmh >= 55 - 0.05 and found["topSpeed"] == "%.1f" % kmh, found
' "$work/out" || fail "find json: '$(cat "$work/out")'"

# Refusals: one line in the locale's language, status 2, nothing on
# standard output.
run LC_ALL=C.UTF-8 table "${setup[@]}" --crank 171
expect_refusal "--crank 171 (C)" 2 \
    "velra table: --crank '171': Enter a crank length from 150 to 185 mm (in steps of 2.5 mm)"
run LC_ALL=ja_JP.UTF-8 table "${setup[@]}" --cadence 29
expect_refusal "--cadence 29 (ja)" 2 "velra table: --cadence '29': ケイデンスは30～200 rpmの範囲で入力してください"
run LC_ALL=C.UTF-8 fit --bogus
expect_refusal "fit --bogus" 2 "velra fit: unknown option '--bogus' (velra fit --help lists the options)"
run LC_ALL=C.UTF-8 find --gradient 8
expect_refusal "find without power" 2 "velra find: option '--power' is missing: Enter a value in 0–2000 W"

# Each command's help, and the program's, which names the commands.
for command in table fit find; do
    run LC_ALL=C.UTF-8 "$command" --help
    expect_answer "$command --help"
    [[ $(head -n1 "$work/out") == "Usage: velra $command "* ]] || fail "$command --help: '$(head -n1 "$work/out")'"
done
run LC_ALL=C.UTF-8 --help
grep -q '^  find ' "$work/out" || fail "velra --help does not list find"

# An answer that cannot be written: status 1 and one line, as for --help.
env -i PATH="$PATH" LC_ALL=C.UTF-8 "$velra" table "${setup[@]}" >/dev/full 2>"$work/err"
status=$?
[[ $status == 1 && $(cat "$work/err") == "velra: write error: No space left on device" ]] ||
    fail "table >/dev/full: status $status, standard error '$(cat "$work/err")'"
env -i PATH="$PATH" LC_ALL=ja_JP.UTF-8 "$velra" fit "${setup[@]}" --chainstay 410 >/dev/full 2>"$work/err"
status=$?
[[ $status == 1 && $(cat "$work/err") == "velra: 書き込みエラー: デバイスに空き領域がありません" ]] ||
    fail "fit >/dev/full (ja): status $status, standard error '$(cat "$work/err")'"

# A set-up file, options beside it replacing its values; a pipe is refused
# without waiting on it.
cat >"$work/a.velragear" <<'JSON'
{"format": "velra-gear-setups", "version": 2,
 "A": {"chainrings": [47], "sprockets": [17], "circumferenceMm": 2096, "crankTenthMm": 1700,
       "cadenceRpm": 90, "speedMilli": 30000, "unit": "km/h"}}
JSON
run LC_ALL=C.UTF-8 table --file "$work/a.velragear" --format tsv
expect_answer "table --file"
[[ $(sed -n 2p "$work/out") == $'47\t17\t2.76\t72.6\t5.79\t5.43\t31.3\t86.3\t\t\r' ]] ||
    fail "table --file: '$(cat "$work/out")'"
mkfifo "$work/pipe"
run LC_ALL=C.UTF-8 table --file "$work/pipe"
expect_refusal "table --file PIPE" 2 \
    "velra table: --file '$work/pipe': it is not a regular file (but a folder, a device, a pipe or the like)"

# The program without its gear module beside it: one line, status 1.
cp "$velra" "$work/velra"
run PROGRAM="$work/velra" LC_ALL=C.UTF-8 table "${setup[@]}"
[[ $status == 1 && ! -s $work/out && $(wc -l <"$work/err") == 1 ]] ||
    fail "without the module: status $status, standard error '$(cat "$work/err")'"
grep -q '^velra: cannot load the gear module: ' "$work/err" || fail "without the module: '$(cat "$work/err")'"

((failures == 0)) || exit 1
echo PASS
