"""The soak test's check of the gear window, run once on purpose: it passes
on the window as it opens, under a locale with a decimal point, one with a
decimal comma and one that shows the window in English, and it fails when the core's rows differ from the window's in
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
from gear_texts import Words
from soak_windows import GEAR_TITLE, GEAR_TITLE_ENGLISH, check_gear_window


def gear_frame(velra, locale, title):
    program = Program(velra, locale=locale)
    app = atspi_view.find_application(program.pid)
    keys(program.window, "alt+v", "g")
    program.wait_window(title)
    return wait_until("the gear window on the accessibility bus",
                      lambda: next(iter(atspi_view.top_levels(app, R.ROLE_FRAME, title)), None))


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
    for locale, separator, english in (("C.UTF-8", ".", False), ("en_US.UTF-8", ".", True),
                                       ("de_DE.UTF-8", ",", False)):
        frame = gear_frame(velra, locale, GEAR_TITLE_ENGLISH if english else GEAR_TITLE)
        soak = types.SimpleNamespace(gear_rows=gear_rows, separator=separator, words=Words(english))
        what = settled_check(soak, frame)
        # As the window opens: no comparison, no chart; the climbing
        # figures and the fit and find panels are there to check.
        if not {"rows", "climb", "fit"} <= set(what) or not any(w.startswith("find") for w in what):
            raise Failure(f"under {locale} the check did {what}, not the rows and the panels")
    soak = types.SimpleNamespace(gear_rows=core_with_one_figure_off(gear_rows), separator=",", words=Words(False))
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
