"""End-to-end journeys through the built program: real X mouse and keyboard
input in, the window's state read back through AT-SPI.

    journeys.py PATH_TO_VELRA SCREENSHOT_DIR JOURNEY...

Each journey starts the program afresh, ends with checks of what the window
shows and saves a screenshot of the main window as SCREENSHOT_DIR/JOURNEY.png.
Expected values are worked out here from the tooth counts and the preset
tables, independently of the program.
"""
import os
import sys
import time

from gi.repository import GLib

import atspi_view
import session
from atspi_view import R
from session import Failure, Program, click, hold, keys, move, wait_until

# Preset tables: list text -> tooth counts, chainrings from fse1, sprockets
# from the top field down (rse9 first for 9 speeds, rse8 for 8, rse7 for 7).
TRIPLE = [("52-42-30", (52, 42, 30)), ("48-36-26", (48, 36, 26)), ("46-36-26", (46, 36, 26)),
          ("46-34-24", (46, 34, 24)), ("44-32-22", (44, 32, 22)), ("42-32-22", (42, 32, 22))]
DOUBLE = [("53-42", (53, 42)), ("53-39", (53, 39)), ("52-42", (52, 42)), ("52-39", (52, 39)),
          ("50-39", (50, 39)), ("46-36", (46, 36))]
CASSETTE9 = [("11～21", (11, 12, 13, 14, 15, 16, 17, 19, 21)), ("11～23", (11, 12, 13, 14, 15, 17, 19, 21, 23)),
             ("11～32", (11, 12, 14, 16, 18, 21, 24, 28, 32)), ("11～34", (11, 13, 15, 17, 20, 23, 26, 30, 34)),
             ("12～21", (12, 13, 14, 15, 16, 17, 18, 19, 21)), ("12～23", (12, 13, 14, 15, 16, 17, 19, 21, 23)),
             ("12～25", (12, 13, 14, 15, 17, 19, 21, 23, 25)), ("12～27", (12, 13, 14, 15, 17, 19, 21, 24, 27)),
             ("12～34", (12, 14, 16, 18, 20, 23, 26, 30, 34)), ("13～23", (13, 14, 15, 16, 17, 18, 19, 21, 23)),
             ("13～25", (13, 14, 15, 16, 17, 19, 21, 23, 25)), ("14～25", (14, 15, 16, 17, 18, 19, 21, 23, 25))]
CASSETTE8 = [("11～28", (11, 12, 14, 16, 18, 21, 24, 28)), ("11～30", (11, 13, 15, 17, 20, 23, 26, 30)),
             ("12～21", (12, 13, 14, 15, 16, 17, 19, 21)), ("12～23", (12, 13, 14, 15, 17, 19, 21, 23)),
             ("12～25", (12, 13, 15, 17, 19, 21, 23, 25)), ("13～23", (13, 14, 15, 16, 17, 19, 21, 23)),
             ("13～26", (13, 14, 15, 17, 19, 21, 23, 26))]
CASSETTE7 = [("11～28", (11, 13, 15, 18, 21, 24, 28)), ("11～30", (11, 13, 15, 18, 21, 24, 30)),
             ("12～21", (12, 13, 14, 15, 17, 19, 21)), ("12～28", (12, 14, 16, 18, 21, 24, 28)),
             ("13～21", (13, 14, 15, 16, 17, 19, 21)), ("13～23", (13, 14, 15, 17, 19, 21, 23)),
             ("13～26", (13, 14, 15, 17, 21, 23, 26)), ("13～28", (13, 15, 17, 19, 21, 24, 28))]
FRONT_LISTS = {"triple": TRIPLE, "double": DOUBLE}
REAR_LISTS = {9: CASSETTE9, 8: CASSETTE8, 7: CASSETTE7}


def preset(table, text):
    return dict(table)[text]


def ratio_text(chainring, sprocket):
    """The first four characters of the quotient written with 15 significant
    digits and no trailing zeros."""
    return ("%.15g" % (chainring / sprocket))[:4]


def cadence_text(circumference, speed, ratio):
    """rpm for the texts of the two edits and a cell, cut after one decimal."""
    quotient = "%.15g" % (float(speed) / 60 * 1000000 / (float(circumference) * float(ratio)))
    point = quotient.index(".")
    return quotient[:point + 2]


class Drivetrain:
    """The tooth counts the window should hold: fse1..fse3, rse1..rse9."""

    def __init__(self):
        self.front = [52, 42, 30]
        self.rear = {j: t for j, t in zip(range(9, 0, -1), CASSETTE9[0][1])}

    def set_front(self, counts):
        self.front[:len(counts)] = counts

    def set_rear(self, counts):
        """Counts from the top field of the mode down to rse1."""
        for j, t in zip(range(len(counts), 0, -1), counts):
            self.rear[j] = t


def eventually(check, timeout=session.STEP_TIMEOUT):
    """Retries a check until it passes; after `timeout` its last failure
    stands. AT-SPI errors are retried too: the program may replace an
    object while it is being read."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            return check()
        except (Failure, GLib.Error):
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)


def expect(condition, message):
    if not condition:
        raise Failure(message)


def expect_equal(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, window shows {actual!r}")


def check_counts_and_grid(w, train):
    wrong = []
    for c in (1, 2, 3):
        if w.value(f"fse{c}") != train.front[c - 1]:
            wrong.append(f"fse{c}={w.text(f'fse{c}')} (expected {train.front[c - 1]})")
    for j in range(1, 10):
        if w.value(f"rse{j}") != train.rear[j]:
            wrong.append(f"rse{j}={w.text(f'rse{j}')} (expected {train.rear[j]})")
    # Every cell, hidden ones too, holds the ratio of its chainring and sprocket.
    for n in range(1, 28):
        c, r = (n - 1) // 9 + 1, (n - 1) % 9 + 1
        expected = ratio_text(train.front[c - 1], train.rear[10 - r])
        if w.text(f"StaticText{n}") != expected:
            wrong.append(f"StaticText{n}='{w.text(f'StaticText{n}')}' (expected '{expected}')")
    if wrong:
        raise Failure("tooth counts and ratio cells: " + ", ".join(wrong))


def check_modes(w, front, rear):
    """Radio buttons, visibility of fields and cells, and the list entries of
    the modes `front` ('triple' or 'double') and `rear` (9, 8 or 7)."""
    radios = {"RadioButton1": front == "triple", "RadioButton2": front == "double",
              "RadioButton3": rear == 9, "RadioButton4": rear == 8, "RadioButton5": rear == 7}
    wrong = [f"{name} is {'off' if on else 'on'}" for name, on in radios.items() if w.checked(name) != on]
    columns = 3 if front == "triple" else 2
    shown_fields = {f"fse{c}": c <= columns for c in (1, 2, 3)}
    shown_fields.update({f"rse{j}": j <= rear for j in range(1, 10)})
    for name, shown in shown_fields.items():
        if w.visible(name) != shown:
            wrong.append(f"{name} is {'hidden' if shown else 'visible'}")
    for n in range(1, 28):
        c, r = (n - 1) // 9 + 1, (n - 1) % 9 + 1
        shown = c <= columns and 10 - r <= rear
        if w.visible(f"StaticText{n}") != shown:
            wrong.append(f"StaticText{n} is {'hidden' if shown else 'visible'}")
    for name, table in (("fexa", FRONT_LISTS[front]), ("rexa", REAR_LISTS[rear])):
        texts = [text for text, _sel, _showing in w.items(name)]
        if texts != [text for text, _counts in table]:
            wrong.append(f"{name} lists {texts}")
    if wrong:
        raise Failure(f"modes {front}/{rear}s: " + ", ".join(wrong))


def check_selection(w, name, expected):
    expect_equal(f"selection of {name}", w.selection(name), [expected] if expected else [])


def start(velra):
    program = Program(velra)
    window = atspi_view.MainWindow(atspi_view.find_application(program.pid))
    return program, window


def check_start_state(w):
    train = Drivetrain()
    check_modes(w, "triple", 9)
    check_counts_and_grid(w, train)
    check_selection(w, "fexa", "52-42-30")
    check_selection(w, "rexa", "11～21")
    expect_equal("Edit1", w.text("Edit1"), "2090")
    expect_equal("Edit2", w.text("Edit2"), "30")
    for name in ("rpm", "Label5", "Label6"):
        expect_equal(name, w.text(name), "")
    return train


# The journeys. Each returns the running program for the final screenshot.

def journey_presets(velra):
    """A cassette picked with the mouse (scrolled to with the wheel), then a
    crankset picked with the arrow keys after tabbing back to its list."""
    program, w = start(velra)
    train = check_start_state(w)
    # No window manager activates the window; once it has the keyboard focus,
    # the first tab stop holds it.
    session.focus(program.window)
    eventually(lambda: expect(w.focused("RadioButton1"), "the focus does not start on トリプル"))

    target = "12～25"
    move(*w.centre("rexa"))
    _x, list_top, _w, list_height = w.rect("rexa")

    def scrolled_into_view():
        _x, y, _w, h = atspi_view.extents(w.item("rexa", target))
        if y >= list_top and y + h <= list_top + list_height:
            return True
        click(*w.centre("rexa"), button=5)  # one wheel step down
        return False

    wait_until(f"'{target}' to scroll into view", scrolled_into_view, interval=0.2)
    click(*w.centre_of(w.item("rexa", target)))
    train.set_rear(preset(CASSETTE9, target))
    eventually(lambda: check_selection(w, "rexa", target))
    eventually(lambda: check_counts_and_grid(w, train))
    check_selection(w, "fexa", "52-42-30")

    # Tab order backwards: rexa, the rear radio button that is on, fexa.
    eventually(lambda: expect(w.focused("rexa"), "rexa has no focus after the click"))
    keys(program.window, "shift+Tab", "shift+Tab")
    eventually(lambda: expect(w.focused("fexa"), "Shift+Tab twice did not reach fexa"))
    keys(program.window, "Down", "Down", "Down")
    train.set_front(preset(TRIPLE, "46-34-24"))
    eventually(lambda: check_selection(w, "fexa", "46-34-24"))
    eventually(lambda: check_counts_and_grid(w, train))
    check_selection(w, "rexa", target)
    check_modes(w, "triple", 9)
    return program


def journey_modes(velra):
    """Front and rear modes switched with the mouse and with the arrow keys
    inside a radio group: fields and cells hide and show, the lists swap and
    the remembered presets are applied."""
    program, w = start(velra)
    train = check_start_state(w)

    def expect_state(front, rear, fexa, rexa):
        eventually(lambda: check_modes(w, front, rear))
        eventually(lambda: check_counts_and_grid(w, train))
        check_selection(w, "fexa", fexa)
        check_selection(w, "rexa", rexa)

    click(*w.centre("RadioButton2"))  # ダブル
    train.set_front(preset(DOUBLE, "53-42"))  # fse3 keeps 30
    expect_state("double", 9, "53-42", "11～21")

    click(*w.centre("RadioButton4"))  # 8s
    train.set_rear(preset(CASSETTE8, "11～28"))  # rse9 keeps 11
    expect_state("double", 8, "53-42", "11～28")

    keys(program.window, "Down")  # 8s -> 7s
    train.set_rear(preset(CASSETTE7, "11～28"))  # rse9 and rse8 keep theirs
    expect_state("double", 7, "53-42", "11～28")

    keys(program.window, "Up")  # 7s -> 8s
    train.set_rear(preset(CASSETTE8, "11～28"))
    expect_state("double", 8, "53-42", "11～28")
    keys(program.window, "Up")  # 8s -> 9s
    train.set_rear(preset(CASSETTE9, "11～21"))
    expect_state("double", 9, "53-42", "11～21")

    # Back along the tab order to the front radio button that is on, then up.
    keys(program.window, "shift+Tab", "shift+Tab")
    eventually(lambda: expect(w.focused("RadioButton2"), "Shift+Tab twice from 9s did not reach ダブル"))
    keys(program.window, "Up")  # ダブル -> トリプル
    train.set_front(preset(TRIPLE, "52-42-30"))
    expect_state("triple", 9, "52-42-30", "11～21")
    return program


def journey_autorepeat(velra):
    """An arrow button held for 1.05 s keeps stepping: the first repeat after
    400 ms, then every 100 ms, and once more on release."""
    program, w = start(velra)
    train = check_start_state(w)
    hold(*w.arrow("rse1", "up"), 1.05)
    value = atspi_view.wait_stable(lambda: w.value("rse1"))
    steps = value - 21
    # Eight steps on an idle machine; a loaded one may lose or bunch a tick.
    if not 6 <= steps <= 10:
        raise Failure(f"holding the up arrow of rse1 for 1.05 s stepped it {steps} times (21 -> {value})")
    print(f"holding the arrow for 1.05 s: {steps} steps", flush=True)
    train.rear[1] = value
    check_counts_and_grid(w, train)
    check_selection(w, "rexa", None)  # no 9-speed preset ends on that sprocket
    check_selection(w, "fexa", "52-42-30")
    eventually(lambda: expect(w.focused("rse1"), "the arrow press left rse1 unfocused"))
    return program


def journey_circumference(velra):
    """A circumference typed with a leading 0 is refused with a warning, and
    after OK the field shows the last accepted text again."""
    program, w = start(velra)
    check_start_state(w)
    click(*w.centre("Edit1"))
    eventually(lambda: expect(w.focused("Edit1"), "Edit1 has no focus"))
    keys(program.window, "End", "BackSpace")
    eventually(lambda: expect_equal("Edit1", w.text("Edit1"), "209"))
    keys(program.window, "Home", "0")
    box = program.wait_window("警告")
    alert = wait_until("the warning box on the accessibility bus", lambda: next(iter(
        atspi_view.top_levels(w.app, R.ROLE_DIALOG, "警告")
        + atspi_view.top_levels(w.app, R.ROLE_ALERT, "警告")), None))
    texts = atspi_view.labels_of(alert)
    if "1から9999までの値を入力してください" not in texts or "OK" not in texts:
        raise Failure(f"the warning box shows {texts}")
    expect_equal("Edit1 behind the warning", w.text("Edit1"), "0209")
    program.screenshot(os.path.join(SHOTS, "circumference-warning.png"), box)
    keys(box, "Return")
    program.wait_window_gone("警告")
    eventually(lambda: expect_equal("Edit1 after OK", w.text("Edit1"), "209"))
    return program


def journey_selection_paste(velra):
    """Text selected in Edit1 becomes X11's primary selection. A middle click
    pastes it into the speed field, but never into a tooth count."""
    program, w = start(velra)
    train = check_start_state(w)
    click(*w.centre("Edit1"))
    eventually(lambda: expect(w.focused("Edit1"), "Edit1 has no focus"))
    keys(program.window, "End", "shift+Home")
    click(*w.centre("rse1"), button=2)
    time.sleep(0.3)
    expect_equal("rse1 after a middle click", w.text("rse1"), "21")
    check_counts_and_grid(w, train)
    # The same click on the speed field shows that the selection was there.
    click(*w.centre("Edit2"), button=2)
    eventually(lambda: expect(w.text("Edit2") != "30", "the middle click pasted nothing into Edit2 either"))
    return program


# Worked examples for the start values: 2090 mm at 30 km/h.
DEFAULT_CADENCES = [("StaticText1", "50.6", "4.72", "52-11"), ("StaticText27", "168.4", "1.42", "30-21"),
                    ("StaticText12", "74.0", "3.23", "42-13"), ("StaticText21", "104.0", "2.30", "30-13")]


def journey_cadence(velra):
    """Clicks on ratio cells show cadence, ratio and combination; the
    cadence's hint appears on the readout after the pointer rests there."""
    program, w = start(velra)
    check_start_state(w)

    def expect_readouts(rpm, ratio, combination):
        def check():
            expect_equal("rpm", w.text("rpm"), rpm)
            expect_equal("Label5", w.text("Label5"), ratio)
            expect_equal("Label6", w.text("Label6"), combination)
            expect_equal("rpm's hint", w.hint("rpm"), "rpm=" + rpm)
        eventually(check)

    for cell, rpm, ratio, combination in DEFAULT_CADENCES:
        click(*w.centre(cell))
        expect_readouts(rpm, ratio, combination)
    # The readouts size themselves to their text and stay inside their box.
    box_x, _y, box_w, _h = w.rect("GroupBox4")
    for name in ("Label5", "Label6"):
        x, _y, width, _h = w.rect(name)
        if width <= 4 or x + width > box_x + box_w:
            raise Failure(f"{name} with '{w.text(name)}' is {width} wide at x={x}")

    # Another speed, then a cell: the texts now on screen are what counts.
    click(*w.centre("Edit2"))
    keys(program.window, "End", "BackSpace", "BackSpace", "2", "5")
    eventually(lambda: expect_equal("Edit2", w.text("Edit2"), "25"))
    click(*w.centre("StaticText14"))
    expect_readouts(cadence_text("2090", "25", ratio_text(42, 15)), ratio_text(42, 15), "42-15")

    # The hint: shows after the pointer has rested 500 ms, hides 2.5 s later.
    def tips():
        return [t for t in atspi_view.top_levels(w.app, R.ROLE_TOOL_TIP) if t.name.startswith("rpm=")]

    rested = time.monotonic()
    move(*w.centre("rpm"))
    tip = wait_until("the hint of rpm", tips, timeout=6)[0]
    shown = time.monotonic()
    expect_equal("the hint", tip.name, "rpm=" + w.text("rpm"))
    wait_until("the hint to hide", lambda: not tips(), timeout=10)
    hidden = time.monotonic()
    if not (0.4 <= shown - rested <= 3.0 and 1.5 <= hidden - shown <= 6.0):
        raise Failure(f"the hint showed {shown - rested:.2f} s after the pointer came to rest and stayed "
                      f"{hidden - shown:.2f} s; expected about 0.5 s and 2.5 s")
    print(f"hint shown after {shown - rested:.2f} s for {hidden - shown:.2f} s", flush=True)
    return program


def journey_about_exit(velra):
    """Alt+H A opens the About box, Enter closes it; Alt+V X ends the
    program with exit code 0."""
    program, w = start(velra)
    check_start_state(w)
    keys(program.window, "alt+h", "a")
    box = program.wait_window("バージョン情報")
    about = wait_until("the About box on the accessibility bus",
                       lambda: next(iter(atspi_view.top_levels(w.app, R.ROLE_DIALOG, "バージョン情報")),
                                    None))
    texts = atspi_view.labels_of(about)
    if "velra4.01" not in texts or "OK" not in texts:
        raise Failure(f"the About box shows {texts}")
    program.screenshot(os.path.join(SHOTS, "about-box.png"), box)
    keys(box, "Return")
    program.wait_window_gone("バージョン情報")
    check_start_state(w)  # the box changed nothing
    program.screenshot(os.path.join(SHOTS, "about_exit.png"))
    keys(program.window, "alt+v", "x")
    code = program.wait_exit()
    expect_equal("exit code", code, 0)
    return None


JOURNEYS = {"presets": journey_presets, "modes": journey_modes, "autorepeat": journey_autorepeat,
            "circumference": journey_circumference, "cadence": journey_cadence,
            "selection_paste": journey_selection_paste, "about_exit": journey_about_exit}
SHOTS = "."


def main(argv, journeys=None):
    """Runs the named journeys (of this file, or of `journeys`, a table of
    another script) one after another."""
    global SHOTS
    journeys = journeys or JOURNEYS
    if len(argv) < 4 or any(name not in journeys for name in argv[3:]):
        sys.exit(f"usage: {os.path.basename(argv[0])} PATH_TO_VELRA SCREENSHOT_DIR {{{','.join(journeys)}}}...")
    velra, SHOTS, names = argv[1], argv[2], argv[3:]
    session.start_accessibility_bus()
    failed = 0
    for name in names:
        began = time.monotonic()
        program = None
        try:
            program = journeys[name](velra)
            if program is not None:
                program.screenshot(os.path.join(SHOTS, f"{name}.png"))
            print(f"PASS {name} ({time.monotonic() - began:.1f} s)", flush=True)
        except Exception as error:  # report, keep evidence, go on with the next journey
            failed += 1
            session.report_failure(name, error, SHOTS)
        session.end_programs()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main(sys.argv)
