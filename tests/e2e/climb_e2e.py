"""The climbing panel end to end: the gear table window opened from the menu
by its access keys, a gradient typed into the panel with real X keys (reached
once by its access key, once by a click), and the one-line answer read back
through AT-SPI.

    climb_e2e.py PATH_TO_VELRA SCREENSHOT_DIR

The run's settings are private (run_e2e.sh), so the window starts from the
main window's set-up and the panel's defaults. The expected answers are
worked out here with a model of our own (the power equation solved by
bisection), independently of the program.
"""
import math
import os
import sys
import traceback

import atspi_view
import session
from atspi_view import R
from session import Failure, Program, click, keys, wait_until

GEAR_WINDOW = "ギア表 — velra"

# What the gear window takes from the main window at its first start:
# 52-42-30 with the 11～21 nine-speed cassette on 2090 mm.
CHAINRINGS = (52, 42, 30)
SPROCKETS = (11, 12, 13, 14, 15, 16, 17, 19, 21)
CIRCUMFERENCE_M = 2.090

# The panel's defaults: 200 W, 70 + 9 kg, CdA 0.32 m², Crr 0.004, sea level
# at 15 °C, no wind, a 70-100 rpm band.
POWER_W, MASS_KG, CDA, CRR = 200.0, 79.0, 0.32, 0.004
BAND = (70.0, 100.0)
# Dry air at 101325 Pa and 288.15 K with the standard atmosphere's constants.
RHO = 101325 * 0.0289644 / (8.31432 * 288.15)


def power(v, gradient):
    """Martin et al. (1998) at steady speed, no wind."""
    c, s = 1 / math.sqrt(1 + gradient ** 2), gradient / math.sqrt(1 + gradient ** 2)
    return (0.5 * RHO * (CDA + 0.0044) * v ** 3 + CRR * MASS_KG * 9.81 * c * v
            + (91 + 8.7 * v) * v / 1000 + MASS_KG * 9.81 * s * v) / 0.976


def speed(gradient):
    lo, hi = 0.0, 100.0
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if power(mid, gradient) < POWER_W else (lo, mid)
    return (lo + hi) / 2


def one_decimal(x):
    """Half away from zero, as the program rounds its figures."""
    return f"{math.floor(x * 10 + 0.5) / 10:.1f}"


def expected_answer(percent):
    v = speed(percent / 100)
    gears = [(c, s, v * 60 / (CIRCUMFERENCE_M * c / s)) for c in CHAINRINGS for s in SPROCKETS]
    easiest_c, easiest_s, easiest_rpm = max(gears, key=lambda g: g[2])
    if float(one_decimal(easiest_rpm)) < BAND[0]:
        sprocket = math.ceil(easiest_s * BAND[0] / easiest_rpm)
        chainring = math.floor(easiest_c * easiest_rpm / BAND[0])
        return (f"最も軽い {easiest_c}×{easiest_s} でも {one_decimal(easiest_rpm)} rpm で帯より低い。"
                f"リア {sprocket}T 以上かフロント {chainring}T 以下が必要です")
    middle = sum(BAND) / 2
    c, s, rpm = min(gears, key=lambda g: abs(float(one_decimal(g[2])) - middle))
    shown = one_decimal(rpm)
    if BAND[0] <= float(shown) <= BAND[1]:
        return f"{c}×{s} が最適: {shown} rpm"
    return f"{c}×{s} が最も近い: {shown} rpm（帯の外）"


def find(root, role, predicate, what):
    def probe():
        for acc in atspi_view.descendants(root):
            if acc.getRole() == role and predicate(acc):
                return acc
        return None
    return wait_until(what, probe)


def main(argv):
    velra, shots = argv[1], argv[2]
    session.start_accessibility_bus()
    program = Program(velra)
    try:
        app = atspi_view.find_application(program.pid)
        keys(program.window, "alt+v", "g")
        window = program.wait_window(GEAR_WINDOW)
        frame = wait_until("the gear window on the accessibility bus",
                           lambda: next(iter(atspi_view.top_levels(app, R.ROLE_FRAME, GEAR_WINDOW)), None))
        gradient = find(frame, R.ROLE_TEXT, lambda a: a.name == "勾配 (%)", "the gradient field")
        answer = find(frame, R.ROLE_LABEL, lambda a: a.description == "答え", "the answer")

        # The first gradient by keyboard (Alt+G reaches the field and selects
        # its text), the second by a click into the field.
        for percent, reach in ((10, "keys"), (3, "mouse")):
            if reach == "keys":
                keys(window, "alt+g", *str(percent))
            else:
                click(*atspi_view.MainWindow.centre_of(gradient))
                keys(window, "ctrl+a", *str(percent))
            wait_until(f"{percent} in the gradient field",
                       lambda: gradient.queryText().getText(0, -1) == str(percent))
            expected = expected_answer(percent)

            def shows_expected():
                answer.clear_cache()
                return answer.name == expected
            try:
                wait_until(f"the answer for {percent} %", shows_expected)
            except Failure:
                raise Failure(f"at {percent} % the answer reads {answer.name!r}, expected {expected!r}")
            print(f"{percent} %: {answer.name}", flush=True)
        program.screenshot(os.path.join(shots, "climb.png"), window)
        print("PASS climb", flush=True)
    except Exception as error:
        print(f"FAIL climb: {error}", flush=True)
        if not isinstance(error, Failure):
            traceback.print_exc()
        try:
            program.screenshot(os.path.join(shots, "climb-failed.png"))
        except Exception:
            pass
        print(program.output(), file=sys.stderr)
        sys.exit(1)
    finally:
        session.end_programs()


if __name__ == "__main__":
    main(sys.argv)
