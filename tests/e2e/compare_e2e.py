"""The gear chart and the comparison end to end: the gear table window opened
from the main window's menu, the chart and the comparison switched on from
its View menu by keys, both set-ups saved to a file through the file dialog,
the program ended and started again, the file opened from the recent files
and the comparison read back through AT-SPI.

    compare_e2e.py PATH_TO_VELRA SCREENSHOT_DIR

The expected figures are worked out here with exact fractions, independently
of the program; a screenshot of the window is saved as
SCREENSHOT_DIR/gear_chart.png.
"""
import json
import math
import os
import sys
import tempfile
from fractions import Fraction

import atspi_view
import session
from atspi_view import R, descendants
from session import Failure, Program, keys, run, wait_until

TITLE = "ギア表 — velra"
# Set-up A: what the gear window takes from the main window at its first
# start, 52-42-30 on the 11～21 nine-speed cassette and 2090 mm.
A = ((52, 42, 30), (11, 12, 13, 14, 15, 16, 17, 19, 21), 2090)
# Set-up B: what the comparison starts with, 50-34 on 11～28 and 2096 mm.
B = ((50, 34), (11, 12, 13, 14, 15, 17, 19, 21, 24, 28), 2096)


def round_half_away(value, decimals):
    scaled = Fraction(value) * 10 ** decimals
    whole = math.floor(abs(scaled) + Fraction(1, 2))
    whole = -whole if scaled < 0 else whole
    text = str(abs(whole)).rjust(decimals + 1, "0")
    sign = "-" if whole < 0 else ""
    return sign + (text[:-decimals] + "." + text[-decimals:] if decimals else text)


def ladder(setup):
    """Gears by ratio ascending; equal ratios in ring order, then sprocket order."""
    rings, sprockets, _ = setup
    gears = [(Fraction(c, s), ri, si, c, s) for ri, c in enumerate(rings) for si, s in enumerate(sprockets)]
    return [(c, s) for _, _, _, c, s in sorted(gears)]


def inches(gear, circumference):
    c, s = gear
    return round_half_away(c / s * circumference / math.pi / 25.4, 1)


def expected_rows():
    """Each gear of B with the nearest gear of A by distance per crank turn
    (nearest in proportion, the lower gear of A on a tie) and the
    difference in per cent."""
    a_gears, b_gears = ladder(A), ladder(B)
    rows = []
    for b in b_gears:
        distance_b = Fraction(b[0] * B[2], b[1])
        nearest = min(a_gears, key=lambda a: abs(math.log(distance_b / Fraction(a[0] * A[2], a[1]))))
        difference = round_half_away((distance_b / Fraction(nearest[0] * A[2], nearest[1]) - 1) * 100, 1)
        rows.append([f"{b[0]}×{b[1]}", inches(b, B[2]), f"{nearest[0]}×{nearest[1]}", inches(nearest, A[2]),
                     ("+" if not difference.startswith("-") and difference != "0.0" else "") + difference])
    return rows


def find(frame, role, test, what):
    def probe():
        frame.clear_cache()
        return next((a for a in descendants(frame) if a.getRole() == role and test(a)), None)
    return wait_until(what, probe)


def cells(table, row):
    t = table.queryTable()
    return [t.getAccessibleAt(row, c).name for c in range(t.nColumns)]


def expect_equal(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def read_comparison(frame):
    table = find(frame, R.ROLE_TABLE, lambda a: a.name == "比較表", "the comparison table")
    expected = expected_rows()

    def gear_cells(row):
        # Column 2 is B's cadence on the climb, a figure of the climbing
        # model that the widget and core tests check.
        return [text for column, text in enumerate(cells(table, row)) if column != 2]

    wait_until("a row per gear of B", lambda: table.queryTable().nRows == len(expected))
    wait_until("the comparison's first row", lambda: gear_cells(0) == expected[0])
    for row in (0, len(expected) // 2, len(expected) - 1):
        expect_equal(f"comparison row {row}", gear_cells(row), expected[row])
    summary = find(frame, R.ROLE_TABLE, lambda a: a.name == "比較のまとめ", "the comparison summary")
    low_a, low_b = inches(ladder(A)[0], A[2]), inches(ladder(B)[0], B[2])
    difference = round_half_away(Fraction(low_b) - Fraction(low_a), 1)
    expect_equal("lowest gears", cells(summary, 0), [low_a, low_b, difference])


def type_path(dialog_title, path, program):
    dialog = program.wait_window(dialog_title)
    session.focus(dialog)
    run(["xdotool", "type", "--delay", "20", path])
    keys(dialog, "Return")
    program.wait_window_gone(dialog_title)


def journey(velra, shots):
    program = Program(velra)
    app = atspi_view.find_application(program.pid)
    keys(program.window, "alt+v", "g")
    window = program.wait_window(TITLE)
    frame = wait_until("the gear window on the accessibility bus",
                       lambda: next(iter(atspi_view.top_levels(app, R.ROLE_FRAME, TITLE)), None))
    run(["xdotool", "windowsize", "--sync", window, "1280", "1000"])

    # The chart, shown from the first run: a dot per gear of A, each named by
    # its gear and gear inches.
    chart = find(frame, R.ROLE_CHART, lambda a: a.childCount == 27, "the chart with 27 dots")
    names = {chart.getChildAtIndex(i).name for i in range(chart.childCount)}
    dot = f"52×11 {inches((52, 11), A[2])} in"
    if dot not in names:
        raise Failure(f"no dot named '{dot}' among {sorted(names)}")

    # The comparison: B below A on the chart, the table and the summary.
    keys(window, "alt+v", "m")
    find(frame, R.ROLE_CHART, lambda a: a.childCount == 27 + 20, "both set-ups on the chart")
    read_comparison(frame)

    folder = tempfile.mkdtemp(prefix="velra-e2e-")
    path = os.path.join(folder, "two.velragear")
    keys(window, "alt+f", "a")
    type_path("名前を付けて保存", path, program)
    document = wait_until("the saved file", lambda: os.path.exists(path) and json.load(open(path, encoding="utf-8")))
    expect_equal("format", (document["format"], document["version"]), ("velra-gear-setups", 4))
    # The main window's circumference is a typed roll-out: no tyre size.
    expect_equal("set-up A", (document["A"]["chainrings"], document["A"]["circumferenceMm"], "tyre" in document["A"]),
                 ([52, 42, 30], 2090, False))
    # The climbing panel's inputs at their defaults, with the document.
    expect_equal("climbing inputs", (document["climb"]["gradientPercent"], document["climb"]["powerW"]), (6, 200))
    expect_equal("set-up B", (document["B"]["chainrings"], document["B"]["sprockets"]), ([50, 34], list(B[1])))
    # Each set-up with its fit inputs, at their defaults: 415 mm, no derailleur.
    expect_equal("fit inputs", (document["A"]["fit"], document["B"]["fit"]),
                 ({"chainstayTenthMm": 4150}, {"chainstayTenthMm": 4150}))

    os.makedirs(shots, exist_ok=True)
    program.screenshot(os.path.join(shots, "gear_chart.png"), window)

    # A new run of the program, its comparison off, opens the file again
    # from the recent files.
    keys(program.window, "alt+v", "x")
    program.wait_exit()
    program = Program(velra)
    app = atspi_view.find_application(program.pid)
    keys(program.window, "alt+v", "g")
    window = program.wait_window(TITLE)
    frame = wait_until("the gear window on the accessibility bus",
                       lambda: next(iter(atspi_view.top_levels(app, R.ROLE_FRAME, TITLE)), None))
    keys(window, "alt+f", "r", "1")
    read_comparison(frame)
    return program



if __name__ == "__main__":
    session.run_journey(sys.argv, "compare", journey)
