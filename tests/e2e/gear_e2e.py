"""The gear table window end to end: opened from the main window's menu by
its access keys, a 12-speed cassette and a tyre picked by keyboard, three
rows and the summary read back through AT-SPI.

    gear_e2e.py PATH_TO_VELRA SCREENSHOT_DIR

The expected figures are worked out here from the tooth counts and the tyre
table with exact fractions, independently of the program; a screenshot of
the window is saved as SCREENSHOT_DIR/gear_table.png.
"""
import math
import os
import re
import sys
from fractions import Fraction

import atspi_view
import session
from atspi_view import R, descendants
from session import Failure, Program, keys, wait_until

TITLE = "ギア表 — velra"
# What the program starts with in its main window: the triple crankset,
# 2090 mm and 30 km/h; the gear window takes them on its first opening.
CHAINRINGS = (52, 42, 30)
SPEED_KMH = 30
CADENCE_RPM = 90
CRANK_MM = 170
# 28-622: π × (622 + 2 × 28) = 2129.9998, so 2130 mm.
TYRE = "28-622 (700×28C, 28×1.10)"
TYRE_MM = 2130


def round_half_away(value, decimals):
    """Text of `value` (a Fraction or float) rounded half away from zero."""
    scaled = Fraction(value) * 10 ** decimals
    whole = math.floor(abs(scaled) + Fraction(1, 2))
    whole = -whole if scaled < 0 else whole
    text = str(abs(whole)).rjust(decimals + 1, "0")
    sign = "-" if whole < 0 else ""
    return sign + (text[:-decimals] + "." + text[-decimals:] if decimals else text)


def ratio_text(chainring, sprocket):
    """The gear window's ratio: the exact fraction rounded half away from
    zero, always two decimals (50/11 = 4.5454... is "4.55", 50/20 "2.50")."""
    return round_half_away(Fraction(chainring, sprocket), 2)


def expected_row(chainring, sprocket, sprockets):
    """The cells of one gear: chainring, sprocket, ratio, gear inches,
    development, gain ratio, speed, cadence, step."""
    ratio = Fraction(chainring, sprocket)
    c = TYRE_MM
    harder = [s for s in sprockets if s < sprocket]
    step = ""
    if harder:  # next-harder gear on the same ring: the next smaller sprocket
        step = round_half_away((Fraction(sprocket, max(harder)) - 1) * 100, 1)
    return [str(chainring), str(sprocket), ratio_text(chainring, sprocket),
            round_half_away(chainring / sprocket * c / math.pi / 25.4, 1),
            round_half_away(ratio * c / 1000, 2),
            round_half_away(chainring / sprocket * (c / (2 * math.pi)) / CRANK_MM, 2),
            round_half_away(CADENCE_RPM * ratio * c * 60 / 10 ** 6, 1),
            round_half_away(Fraction(SPEED_KMH * 10 ** 6, 60) / (c * ratio), 1),
            step]


def gear_frame(app):
    return wait_until("the gear window on the accessibility bus",
                      lambda: next(iter(atspi_view.top_levels(app, R.ROLE_FRAME, TITLE)), None))


def find(frame, role, test, what):
    def probe():
        frame.clear_cache()
        return next((a for a in descendants(frame) if a.getRole() == role and test(a.name or "")), None)
    return wait_until(what, probe)


def cells(table, row):
    t = table.queryTable()
    return [t.getAccessibleAt(row, c).name for c in range(t.nColumns)]


def row_named(table, name):
    t = table.queryTable()
    for r in range(t.nRows):
        header = t.getRowHeader(r)
        if header is not None and header.name == name:
            return r
    raise Failure(f"no row headed '{name}'")


def expect_equal(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def journey(velra, shots):
    program = Program(velra)
    app = atspi_view.find_application(program.pid)
    keys(program.window, "alt+v", "g")
    window = program.wait_window(TITLE)
    frame = gear_frame(app)

    # Alt+A reaches the cassette list; typing "12s" picks its first 12-speed
    # entry, and the sprocket field takes the entry's sequence.
    keys(window, "alt+a", "1", "2", "s")
    cassette = find(frame, R.ROLE_COMBO_BOX, lambda n: n.startswith("12s "), "a 12-speed cassette chosen")
    field = find(frame, R.ROLE_TEXT, lambda n: n == "スプロケットの歯数", "the sprocket field")
    sequence = field.queryText().getText(0, -1)
    sprockets = sorted(int(t) for t in sequence.split("-"))
    if len(sprockets) != 12:
        raise Failure(f"'{sequence}' from '{cassette.name}' does not list 12 sprockets")
    # The entry says each fact once: its speeds and range, its sprockets only
    # where another cassette has the same range.
    label = f"12s {sprockets[0]}～{sprockets[-1]}"
    if cassette.name not in (label, f"{label} ({sequence})"):
        raise Failure(f"the cassette reads '{cassette.name}', expected '{label}'")
    # Alt+Y reaches the tyre box; the ISO size typed and Enter take that tyre.
    keys(window, "alt+y", *("minus" if ch == "-" else ch for ch in TYRE.split()[0]), "Return")
    find(frame, R.ROLE_COMBO_BOX, lambda n: n.startswith(TYRE), f"the tyre {TYRE} chosen")
    # A target speed, so that the screenshot shows the nearest gears.
    keys(window, "alt+t", "3", "2")
    find(frame, R.ROLE_LABEL, lambda n: n.count("×") == 3, "the three nearest gears listed")

    # By its name: the shift pattern beside the chart is a table too.
    table = find(frame, R.ROLE_TABLE, lambda n: n == "ギア表", "the gear table")
    t = table.queryTable()
    wait_until("a row per gear", lambda: t.nRows == len(CHAINRINGS) * len(sprockets))
    headers = [t.getColumnHeader(c).name for c in range(t.nColumns)]
    expect_equal("column headers", headers[:3], ["チェーンリング (T)", "スプロケット (T)", "ギア比"])
    expect_equal("speed header", headers[6], "速度 (km/h)")

    gears = sorted(((ch, sp) for ch in CHAINRINGS for sp in sprockets), key=lambda g: Fraction(*g))
    lowest, highest = gears[0], gears[-1]
    # The ladder starts with the lowest gear and ends with the highest.
    wait_until("the ladder's first row", lambda: cells(table, 0)[:9] == expected_row(*lowest, sprockets))
    expect_equal("first row", cells(table, 0)[:9], expected_row(*lowest, sprockets))
    expect_equal("last row", cells(table, t.nRows - 1)[:9], expected_row(*highest, sprockets))
    middle = row_named(table, "42×17")
    expect_equal("row 42×17", cells(table, middle)[:9], expected_row(42, 17, sprockets))

    summary = find(frame, R.ROLE_LABEL, lambda n: n.startswith("最も軽いギア"), "the summary line")
    low_in = expected_row(*lowest, sprockets)[3]
    high_in = expected_row(*highest, sprockets)[3]
    for part in (f"最も軽いギア {low_in} in", f"最も重いギア {high_in} in",
                 f"レンジ {round_half_away(Fraction(*highest) / Fraction(*lowest) * 100, 0)} %"):
        if part not in summary.name:
            raise Failure(f"the summary '{summary.name}' does not say '{part}'")

    os.makedirs(shots, exist_ok=True)
    program.screenshot(os.path.join(shots, "gear_table.png"), window)
    return program



if __name__ == "__main__":
    session.run_journey(sys.argv, "gear_table", journey)
