"""The main window as a screen reader meets it, through AT-SPI, with real X
input to compare against.

    accessibility_e2e.py PATH_TO_VELRA SCREENSHOT_DIR {walk,comma_locale}...

walk: the whole accessible tree of the main window has a unique, non-empty
name on every object; the ratio cells are push buttons outside the tab
order, each with one action, and that action gives, for every visible cell,
the same readouts as an xdotool click on it.

comma_locale: under de_DE.UTF-8 a click on a cell of the start state shows
its cadence with the locale's decimal comma, read back through AT-SPI.

Expected readouts are worked out here from the tooth counts, independently
of the program.
"""
import sys

import atspi_view
import journeys
from atspi_view import R
from journeys import Drivetrain, cadence_text, eventually, expect, expect_equal, ratio_text
from session import Program, click


def start(velra, locale=None):
    program = Program(velra, locale=locale)
    window = atspi_view.MainWindow(atspi_view.find_application(program.pid))
    return program, window


def cells(train):
    """(name, combination, ratio text) of every cell, in cell order."""
    out = []
    for n in range(1, 28):
        c, r = (n - 1) // 9 + 1, (n - 1) % 9 + 1
        chainring, sprocket = train.front[c - 1], train.rear[10 - r]
        out.append((f"StaticText{n}", f"{chainring}-{sprocket}", ratio_text(chainring, sprocket)))
    return out


def readouts(w):
    return w.text("rpm"), w.hint("rpm"), w.text("Label5"), w.text("Label6")


def wait_readouts(w, expected):
    def check():
        expect_equal("readouts", readouts(w), expected)
    eventually(check)
    return readouts(w)


def journey_walk(velra):
    program, w = start(velra)
    train = Drivetrain()

    # Every object under the window, menus and list entries included.
    names = {}
    unnamed = []
    for acc in atspi_view.descendants(w.frame):
        # A menu separator is only drawn; nothing announces or selects it.
        if acc.getRole() == R.ROLE_SEPARATOR:
            continue
        if not acc.name:
            unnamed.append(f"{acc.getRoleName()} at {atspi_view.extents(acc)}")
        names.setdefault(acc.name, []).append(acc.getRoleName())
    expect(len(names) > 60, f"the tree holds only {len(names)} names")
    expect(not unnamed, f"objects without a name: {unnamed}")
    print(f"{len(names)} objects, all named differently", flush=True)
    repeated = {name: roles for name, roles in names.items() if len(roles) > 1}
    expect(not repeated, f"names used more than once: {repeated}")
    for control, name in (("fse1", "フロント 1 歯数"), ("rse9", "リア 9 歯数"), ("fexa", "クランクセット プリセット"),
                          ("rexa", "カセット プリセット"), ("Edit1", "タイヤ周長 (mm)"), ("Edit2", "速度 (km/h)"),
                          ("rpm", "ケイデンス"), ("Label5", "ギア比"), ("Label6", "組み合わせ"),
                          ("StaticText1", "52×11 4.72"), ("StaticText21", "30×13 2.30")):
        expect_equal(f"the name of {control}", w.acc(control).name, name)

    # Cells: buttons with one action, never a tab stop.
    for name, _combination, _ratio in cells(train):
        acc = w.acc(name)
        expect(R.STATE_FOCUSABLE not in atspi_view.states(acc), f"{name} takes the focus")
        expect_equal(f"actions of {name}", acc.queryAction().nActions, 1)

    # Each cell by its action, then each by a real click: the same readouts,
    # and the ones worked out here. Neighbouring cells differ in their
    # combination, so each step waits for its own result.
    by_action = {}
    for name, combination, ratio in cells(train):
        rpm = cadence_text("2090", "30", ratio)
        w.acc(name).queryAction().doAction(0)
        by_action[name] = wait_readouts(w, (rpm, "rpm=" + rpm, ratio, combination))
    for name, combination, ratio in cells(train):
        click(*w.centre(name))
        rpm = cadence_text("2090", "30", ratio)
        expect_equal(f"{name} clicked, against its action", wait_readouts(w, by_action[name]),
                     (rpm, "rpm=" + rpm, ratio, combination))
    # The readouts are announced with what they show.
    expect_equal("rpm's name", w.acc("rpm").name, "ケイデンス " + cadence_text("2090", "30", "1.42"))
    return program


def journey_comma_locale(velra):
    program, w = start(velra, locale="de_DE.UTF-8")
    expect_equal("StaticText1 under de_DE", w.text("StaticText1"), "4,72")
    click(*w.centre("StaticText1"))
    # 500000 / (2090 × 4.72) = 50.68…, cut to one decimal, with a comma.
    wait_readouts(w, ("50,6", "rpm=50,6", "4,72", "52-11"))
    # A cell whose ratio is whole gives its cadence with a comma as well, and
    # no cell shows a point.
    click(*w.centre("StaticText3"))
    wait_readouts(w, ("59,8", "rpm=59,8", "4", "52-13"))  # 500000 / 8360 = 59.80…
    for n in range(1, 28):
        expect("." not in w.text(f"StaticText{n}"), f"StaticText{n} shows '{w.text(f'StaticText{n}')}'")
    return program


JOURNEYS = {"walk": journey_walk, "comma_locale": journey_comma_locale}


if __name__ == "__main__":
    journeys.main(sys.argv, JOURNEYS)
