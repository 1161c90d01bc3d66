"""The soak test's check of the gear window, run once on purpose: it passes
on the window as it opens, under a locale with a decimal point and one with a
decimal comma, and it fails when the core's rows differ from the window's in
one figure.

    soak_check_e2e.py PATH_TO_VELRA SCREENSHOT_DIR   (GEAR_ROWS: tests/e2e/gear_rows)
"""
import os
import stat
import sys
import time
import types

import atspi_view
import session
from atspi_view import R
from session import Failure, Program, keys, wait_until
from soak_windows import GEAR_TITLE, check_gear_window


def gear_frame(velra, locale):
    program = Program(velra, locale=locale)
    app = atspi_view.find_application(program.pid)
    keys(program.window, "alt+v", "g")
    program.wait_window(GEAR_TITLE)
    return wait_until("the gear window on the accessibility bus",
                      lambda: next(iter(atspi_view.top_levels(app, R.ROLE_FRAME, GEAR_TITLE)), None))


def settled_check(soak, frame):
    """The check's result once the window has filled its table."""
    deadline = time.monotonic() + session.STEP_TIMEOUT
    while True:
        try:
            return check_gear_window(soak, frame)
        except Failure:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.2)


def core_with_one_figure_off(gear_rows):
    """A stand-in for gear_rows whose first row has other gear inches."""
    path = os.path.join(os.environ["HOME"], "gear_rows_off")
    with open(path, "w") as script:
        script.write("#!/bin/bash\nset -o pipefail\n"
                     f"'{gear_rows}' \"$@\" | awk -F'\\t' 'BEGIN {{ OFS = \"\\t\" }} NR == 1 {{ $5 = \"999.9\" }} 1'\n")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


def journey(velra, _shots):
    gear_rows = os.environ["GEAR_ROWS"]
    for locale, separator in (("C.UTF-8", "."), ("de_DE.UTF-8", ",")):
        frame = gear_frame(velra, locale)
        soak = types.SimpleNamespace(gear_rows=gear_rows, separator=separator)
        what = settled_check(soak, frame)
        if what != "rows":
            raise Failure(f"under {locale} the check did '{what}', not the rows")
    soak = types.SimpleNamespace(gear_rows=core_with_one_figure_off(gear_rows), separator=",")
    try:
        check_gear_window(soak, frame)
    except Failure as failure:
        # The changed figure, as the check writes the core's figures: with
        # the window's separator.
        if "999,9" not in str(failure):
            raise Failure(f"the check failed for another reason: {failure}") from None
    else:
        raise Failure("the check passed although one of the core's figures was changed")


if __name__ == "__main__":
    session.run_journey(sys.argv, "soak_gear_check", journey)
