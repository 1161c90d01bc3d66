"""One start of a program as a desktop would start it: the main window comes
up, the accessibility bus reads its title, and the X window's class is the
one the desktop entry promises (StartupWMClass), so that the desktop groups
the window under the entry's icon.

    title_e2e.py PATH_TO_VELRA SCREENSHOT_DIR WM_CLASS
"""
import os
import sys

import atspi_view
import session
from atspi_view import R
from session import Failure, Program, run, wait_until

TITLE = "velra401"


def main(argv):
    if len(argv) != 4:
        sys.exit("usage: title_e2e.py PATH_TO_VELRA SCREENSHOT_DIR WM_CLASS")
    velra, shots, wm_class = argv[1:]
    session.start_accessibility_bus()
    program = Program(velra)
    try:
        app = atspi_view.find_application(program.pid)
        frames = wait_until("a window of the program on the accessibility bus",
                            lambda: atspi_view.top_levels(app, R.ROLE_FRAME))
        names = [frame.name for frame in frames]
        if names != [TITLE]:
            raise Failure(f"the accessibility bus shows the windows {names}, expected ['{TITLE}']")
        # WM_CLASS(STRING) = "instance", "class"
        classes = run(["xprop", "-id", program.window, "WM_CLASS"]).split("=", 1)[1]
        found = [part.strip().strip('"') for part in classes.split(",")]
        if found[-1] != wm_class:
            raise Failure(f"window class {found}, the desktop entry expects '{wm_class}'")
        program.screenshot(os.path.join(shots, "package.png"))
    except Exception:
        print(program.output(), file=sys.stderr)
        raise
    finally:
        session.end_programs()
    print("PASS")


if __name__ == "__main__":
    main(sys.argv)
