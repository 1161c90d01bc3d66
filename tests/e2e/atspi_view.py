"""What the main window shows, read back through AT-SPI from the real widgets.

Controls are found the way a person finds them: by their kind (the AT-SPI
role) and their place in the window, whose layout is fixed, or by their
visible caption. What they show is read from their accessible names where
the program announces it there:

- a ratio cell is a push button named by its combination and its text,
  "52×11 4.72";
- a readout is named by its meaning, followed by its text when it shows
  one: "ケイデンス", "ケイデンス 50.6";
- a radio button's extents are its click area (indicator and caption), not
  the whole widget.

Read only once the accessibility bus is up (session.start_accessibility_bus):
libatspi aborts the process when it finds no bus.
"""
import time

import pyatspi
from gi.repository import GLib

from session import Failure, wait_until

R = pyatspi

# The window's layout in pixels at 96 dpi, relative to the parent's client
# area. Group boxes: name -> (parent, left, top, width, height, caption).
GROUPS = {
    "GroupBox1": (None, 248, 8, 209, 345, "設定"),
    "GroupBox2": ("GroupBox1", 8, 24, 193, 89, "フロント"),
    "GroupBox3": ("GroupBox1", 8, 120, 193, 97, "リア"),
    "GroupBox4": ("GroupBox1", 8, 225, 193, 113, "ケイデンス関係"),
    "GroupBox5": (None, 8, 8, 233, 345, "計算結果"),
}

# The readouts and the meaning that their names begin with.
READOUTS = {"rpm": "ケイデンス", "Label5": "ギア比", "Label6": "組み合わせ"}

_SPIN_TOPS = {9: 22, 8: 54, 7: 86, 6: 118, 5: 150, 4: 182, 3: 214, 2: 248, 1: 280}
_CELL_TOPS = [24, 56, 88, 120, 152, 184, 216, 248, 280]  # rows 1 (rse9) to 9 (rse1)


def _layout():
    """Every control: name -> (parent, role, left, top, width, height)."""
    table = {}
    for name, (parent, left, top, width, height, _caption) in GROUPS.items():
        table[name] = (parent, R.ROLE_PANEL, left, top, width, height)
    for name, top, width in (("RadioButton1", 24, 57), ("RadioButton2", 56, 65)):
        table[name] = ("GroupBox2", R.ROLE_RADIO_BUTTON, 16, top, width, 17)
    table["fexa"] = ("GroupBox2", R.ROLE_LIST, 104, 16, 81, 65)
    for name, top, width in (("RadioButton3", 24, 41), ("RadioButton4", 48, 49), ("RadioButton5", 72, 41)):
        table[name] = ("GroupBox3", R.ROLE_RADIO_BUTTON, 16, top, width, 17)
    table["rexa"] = ("GroupBox3", R.ROLE_LIST, 104, 16, 81, 75)
    for name, left, top, width in (("Label1", 16, 22, 87), ("Label2", 14, 46, 89), ("Label3", 62, 70, 41),
                                   ("Label4", 37, 90, 66), ("Label5", 107, 70, 4), ("Label6", 107, 90, 4)):
        table[name] = ("GroupBox4", R.ROLE_LABEL, left, top, width, 12)
    table["Edit1"] = ("GroupBox4", R.ROLE_TEXT, 104, 16, 81, 20)
    table["Edit2"] = ("GroupBox4", R.ROLE_TEXT, 104, 40, 81, 20)
    for j, top in _SPIN_TOPS.items():
        table[f"rse{j}"] = ("GroupBox5", R.ROLE_TEXT, 176, top, 49, 27)
    for c in (1, 2, 3):
        table[f"fse{c}"] = ("GroupBox5", R.ROLE_TEXT, 8 + 56 * (c - 1), 312, 49, 27)
    table["rpm"] = ("GroupBox5", R.ROLE_LABEL, 176, 312, 49, 25)
    for n in range(1, 28):
        c, r = (n - 1) // 9 + 1, (n - 1) % 9 + 1
        table[f"StaticText{n}"] = ("GroupBox5", R.ROLE_PUSH_BUTTON, 8 + 56 * (c - 1), _CELL_TOPS[r - 1], 49, 25)
    return table


LAYOUT = _layout()
CLIENT_WIDTH, CLIENT_HEIGHT = 465, 361
# Controls whose extents are not the widget: radio buttons report their click
# area, and the two readouts size themselves to their text.
_POSITION_ONLY = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
                  "Label5", "Label6"}
# Caption labels are sized to their text and keep their right edge, so that
# the captions line up in front of the fields whatever the face's widths.
_RIGHT_EDGE = {"Label1", "Label2", "Label3", "Label4"}


def client_rect(name):
    """(left, top, width, height) of a control in the window's client area."""
    parent, _role, left, top, width, height = LAYOUT[name]
    while parent is not None:
        parent, _r, pleft, ptop, _w, _h = LAYOUT[parent]
        left, top = left + pleft, top + ptop
    return left, top, width, height


def extents(acc):
    e = acc.queryComponent().getExtents(R.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def states(acc):
    return set(acc.getState().getStates())


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_application(pid, timeout=20.0):
    desktop = R.Registry.getDesktop(0)

    def probe():
        desktop.clear_cache()
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except GLib.Error:  # an application that has just gone away
                continue
        return None

    return wait_until(f"process {pid} on the accessibility bus", probe, timeout=timeout)


def top_levels(app, role, name=None):
    """The application's windows of a role (and name) on the screen."""
    app.clear_cache()
    found = []
    for i in range(app.childCount):
        try:
            win = app.getChildAtIndex(i)
            if win is None or win.getRole() != role or (name is not None and win.name != name):
                continue
            if R.STATE_SHOWING in states(win):
                found.append(win)
        except GLib.Error:  # a window that closed meanwhile
            continue
    return found


class MainWindow:
    """The main window of one program run. All controls are visible right
    after start, so each is found once then by role and place, and the same
    object is read later, also while a mode hides it."""

    def __init__(self, app):
        self.app = app
        self.frame = wait_until("the main window on the accessibility bus",
                                lambda: next(iter(top_levels(app, R.ROLE_FRAME, "velra401")), None))
        self.menu_bar, self.client = wait_until("the menu bar and the client area", self._parts)
        # AT-SPI units per layout pixel: 1, unless the toolkit reports device
        # pixels on a scaled screen.
        self.unit = max(1, round(extents(self.frame)[2] / CLIENT_WIDTH))
        self.controls = {}
        self._identify()

    def _parts(self):
        menu = client = None
        for i in range(self.frame.childCount):
            child = self.frame.getChildAtIndex(i)
            if child.getRole() == R.ROLE_MENU_BAR:
                menu = child
            elif child.getRole() == R.ROLE_FILLER and extents(child)[2] > 0:
                client = child
        return (menu, client) if menu and client else None

    def origin(self):
        x, y, _w, _h = extents(self.client)
        return x, y

    def _identify(self):
        ox, oy = self.origin()
        candidates = [(acc, acc.getRole(), extents(acc)) for acc in descendants(self.client)]
        k = self.unit
        for name, (_parent, role, *_rest) in LAYOUT.items():
            left, top, width, height = (k * v for v in client_rect(name))
            if name in _RIGHT_EDGE:
                hits = [acc for acc, r, (x, y, w, h) in candidates
                        if r == role and abs(x + w - ox - (left + width)) <= k and abs(y - oy - top) <= k
                        and w >= width - k]
            else:
                hits = [acc for acc, r, (x, y, w, h) in candidates
                        if r == role and abs(x - ox - left) <= k and abs(y - oy - top) <= k
                        and (name in _POSITION_ONLY or (abs(w - width) <= k and abs(h - height) <= k))]
            if len(hits) != 1:
                found = [(a.getRoleName(), a.name, e) for a, r, e in candidates
                         if abs(e[0] - ox - left) <= 3 and abs(e[1] - oy - top) <= 3]
                raise Failure(f"{name}: expected one {role} at {left},{top} {width}x{height} in the client "
                              f"area, found {len(hits)}; near there: {found}")
            self.controls[name] = hits[0]
        for n in range(1, 6):
            radio = self.controls[f"RadioButton{n}"]
            caption = ("トリプル", "ダブル", "9s", "8s", "7s")[n - 1]
            if radio.name != caption:
                raise Failure(f"the radio button at RadioButton{n}'s place reads '{radio.name}', not '{caption}'")

    # Reading.

    def acc(self, name):
        return self.controls[name]

    def text(self, name):
        """What the control shows: the text of an edit or spin field, or the
        caption of a label; '' for a label that shows nothing."""
        acc = self.controls[name]
        if acc.getRole() == R.ROLE_TEXT:
            return acc.queryText().getText(0, -1)
        if name.startswith("StaticText"):
            return acc.name.split(" ", 1)[1]
        if name in READOUTS:
            meaning, _blank, shown = acc.name.partition(" ")
            if meaning != READOUTS[name]:
                raise Failure(f"{name} is announced as '{acc.name}', not as '{READOUTS[name]}'")
            return shown
        return acc.name

    def value(self, name):
        text = self.text(name)
        if not text.isdigit():
            raise Failure(f"{name} shows '{text}', not a tooth count")
        return int(text)

    def hint(self, name):
        return self.controls[name].description

    def visible(self, name):
        return R.STATE_VISIBLE in states(self.controls[name])

    def checked(self, name):
        return R.STATE_CHECKED in states(self.controls[name])

    def focused(self, name):
        return R.STATE_FOCUSED in states(self.controls[name])

    def items(self, name):
        """[(text, selected, showing)] of a list's entries, in list order."""
        acc = self.controls[name]
        acc.clear_cache()
        out = []
        for i in range(acc.childCount):
            item = acc.getChildAtIndex(i)
            s = states(item)
            out.append((item.name, R.STATE_SELECTED in s, R.STATE_SHOWING in s))
        return out

    def selection(self, name):
        return [text for text, selected, _showing in self.items(name) if selected]

    def item(self, name, text):
        acc = self.controls[name]
        acc.clear_cache()
        for i in range(acc.childCount):
            item = acc.getChildAtIndex(i)
            if item.name == text:
                return item
        raise Failure(f"{name} has no entry '{text}'")

    def rect(self, name):
        return extents(self.controls[name])

    # Places to click, in screen pixels.

    @staticmethod
    def centre_of(acc):
        x, y, w, h = extents(acc)
        if w <= 0 or h <= 0:
            raise Failure(f"'{acc.name}' is not on the screen")
        return x + w // 2, y + h // 2

    def centre(self, name):
        return self.centre_of(self.controls[name])

    def arrow(self, name, which):
        """Centre of the up or down arrow button inside a spin field."""
        buttons = [a for a in descendants(self.controls[name]) if a.getRole() == R.ROLE_PUSH_BUTTON]
        if len(buttons) != 2:
            raise Failure(f"{name} has {len(buttons)} arrow buttons, not 2")
        buttons.sort(key=lambda a: extents(a)[1])
        return self.centre_of(buttons[0] if which == "up" else buttons[1])


def labels_of(window):
    """Captions of the labels and buttons in a dialog, in tree order."""
    return [a.name for a in descendants(window) if a.getRole() in (R.ROLE_LABEL, R.ROLE_PUSH_BUTTON)]


def wait_stable(read, settle=0.4, timeout=10.0):
    """Reads until the value has not changed for `settle` seconds."""
    deadline = time.monotonic() + timeout
    last, since = read(), time.monotonic()
    while time.monotonic() - since < settle:
        if time.monotonic() > deadline:
            raise Failure(f"the value kept changing, last {last!r}")
        time.sleep(0.05)
        now = read()
        if now != last:
            last, since = now, time.monotonic()
    return last
