"""A long run of seeded random user actions against the built program, with
real X input, and the window's invariants read back through AT-SPI.

    soak.py PATH_TO_VELRA SHOT_DIR --gear-rows GEAR_ROWS --minutes M --seed S --log LOG [--every N] [--memory]
            [--locale L]
    soak.py PATH_TO_VELRA SHOT_DIR --gear-rows GEAR_ROWS --replay LOG [--every N]

Actions: keys (digits, letters, punctuation, Tab and Shift+Tab, arrows, Page
keys, Home/End, Enter, Escape, Alt with the menus' access keys), typed words,
clicks anywhere in and near the window on top, held arrow keys and held mouse
buttons of up to several seconds, pastes of hostile clipboard texts into a
field, the menus, and the program's other windows as the table WINDOWS in
soak_windows.py lists them; while one of those is open beside the main
window, half of the actions go to the main window, and some of the gear
window's own work its panels (soak_panels.py: comparison, chart, climbing,
fit, find). A message box that
appears is answered and counted. Every N actions,
and at the end, the invariants are checked: the program answers; every tooth
count is an integer 1-60; every visible cell shows the cut ratio of its
chainring and sprocket in the locale's decimal separator; one radio button
of each group is on; fields, cells and lists follow the modes; at most one
modal box is open; no sanitizer report is in the program's output; and
each open window's own check holds (the gear table's rows are the core's
figures, which GEAR_ROWS prints, for the set-up that the window shows, and
its panels agree with its table, as soak_panels.py says). The locale is L,
or one that the seed picks among LOCALES.

Every action is written to LOG (JSON lines, the seed and locale first) before
it is done, so that --replay LOG does the same actions in the same order. A
failure prints the seed, the last actions and the log's path. The run ends
the program through its menu, so that the leak checker has its say too.
"""
import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import time

from gi.repository import GLib

import atspi_view
import session
from atspi_view import R
from session import Failure, Program, run
import soak_panels
from gear_texts import Words
from soak_windows import GEAR_TITLE, GEAR_TITLE_ENGLISH, GEAR_TITLES, KNOWN_TITLES, MAIN_TITLE, WINDOWS, \
    check_main_window

# The locales that a seed picks from: the gear window is English under
# en_US (the main window is Japanese under every locale); two of them write
# a decimal comma.
LOCALES = ["C.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"]
# The share of the actions in the gear window that work its panels.
PANEL_SHARE = 0.15


def on_screen(x, y):
    """xdotool's words for a point, moved onto the screen: a click "near" a
    window at the screen's edge would otherwise be a negative number, which
    xdotool reads as an option."""
    return str(max(0, x)), str(max(0, y))


DIGITS = list("0123456789")
LETTERS = list("abcdefghijklmnopqrstuvwxyzADEXZ")
PUNCTUATION = ["period", "comma", "minus", "plus", "space", "slash", "dollar", "numbersign", "equal",
               "apostrophe", "semicolon", "colon", "x"]
NAVIGATION = ["Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Prior", "Next", "Home", "End",
              "Return", "KP_Enter", "Escape", "BackSpace", "Delete", "shift+Home", "shift+End", "ctrl+a",
              "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "shift+Insert", "F1", "F10", "Menu"]
# Access keys of the menus and of nothing at all. "alt+v" then "x" ends the
# program: the run then starts it again and counts the exit. Ctrl+W closes the
# gear window.
ACCESS = ["alt+v", "alt+h", "alt+a", "alt+x", "alt+f", "alt+l", "alt+1", "alt+Down", "ctrl+w"]
HOLD_KEYS = ["Up", "Down", "Left", "Right", "Prior", "Next", "BackSpace", "1", "Tab"]
ANSWERS = ["Return", "Escape", "space", "KP_Enter", "Tab", "click"]

# Clipboard texts that no field should take whole, and some that it may.
HOSTILE = [
    "9" * 100000, "2090" * 5000, "\x01\x02\x03\x07\x08\x1b\x7f", "12\x0034", "\t\n\r",
    "１２３４", "٢٠٩٠", "२०९०", "๒๐๙๐", "二〇九〇", "nan", "NaN", "-0", "+0", "1e308", "-1e308", "inf", "0x3c",
    "$ff", " 52", "52 ", "+60", "61", "-1", "99999999999999999999", "", "🚲🚲", "1,5", "1.5", "2090", "30",
    "0", "00", "\u200b7", "d", "ｄ", "5\u0301",
]

# How long a program whose windows have gone may take to end.
EXIT_TIME = 300
# The Discard button of the gear window's unsaved set-up question, as Qt's
# own message box writes it in the window's two languages (a desktop's
# platform theme may word it otherwise, but the soak runs on a bare X server).
DISCARD_NAMES = ("変更を破棄", "Discard")

SANITIZER_REPORT = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: \w+Sanitizer")

# Places on the main window where a paste lands in a field.
PASTE_TARGETS = ["Edit1", "Edit2", "fse1", "fse3", "rse1", "rse5", "rse9"]


def generate(rng, top_is_box, menu_open, exits=True, fills=()):
    """One random action as a JSON-able dict. Without `exits`, the program's
    own menu is never opened, by its access key or a click on the menu bar
    (the key or click that opens it can come a moment before the menu shows,
    and the next key or click may then end the program) and an open menu gets only keys that close it or move in it, so
    that one run of the program sees every action (for its memory figures).
    `fills` are the window's fields that a user fills in whole (see
    soak_windows.Fill): one of them now and then, all of them with texts
    they take less often, as a user who types in a whole set-up."""
    if top_is_box and rng.random() < 0.7:
        answer = rng.choice(ANSWERS)
        if answer == "click":
            return {"do": "click", "on": "box", "fx": rng.uniform(-0.1, 1.1), "fy": rng.uniform(-0.1, 1.1),
                    "button": 1}
        return {"do": "key", "keys": [answer]}
    if menu_open and not exits:
        return {"do": "key", "keys": [rng.choice(["Escape", "Down", "Up", "Left", "Right"])]}
    if menu_open and rng.random() < 0.5:
        # Away from "x" of the program's menu most of the time.
        return {"do": "key", "keys": [rng.choice(["Escape", "Down", "Up", "Left", "Right", "Return", "a",
                                                   "x" if rng.random() < 0.1 else "Escape"])]}
    if fills and rng.random() < 0.2:
        if rng.random() < 0.25:
            return {"do": "fill", "steps": [[f.keys, rng.choice(f.takes)] for f in fills]}
        field = rng.choice(fills)
        return {"do": "fill", "steps": [[field.keys, rng.choice(field.takes + field.refuses)]]}
    # Holds of up to four seconds, most of them short: a long hold costs the
    # run as much time as a dozen other actions.
    hold = round(min(4.0, 0.2 + rng.expovariate(1.5)), 2)
    # Clicks and holds from above the window, or below the menu bar (a
    # tenth of the main window's height) when the menu must stay shut.
    top = -0.08 if exits else 0.1
    r = rng.random()
    if r < 0.30:
        pool = rng.choice([DIGITS, DIGITS, LETTERS, PUNCTUATION, NAVIGATION, NAVIGATION])
        return {"do": "key", "keys": [rng.choice(pool)]}
    if r < 0.38:
        word = "".join(rng.choice("0123456789" * 3 + "d.,-+ ex") for _ in range(rng.randint(1, 6)))
        return {"do": "type", "text": word}
    if r < 0.62:
        return {"do": "click", "on": "top", "fx": rng.uniform(-0.08, 1.08), "fy": rng.uniform(top, 1.08),
                "button": rng.choice([1, 1, 1, 1, 1, 3, 2])}
    if r < 0.66:
        return {"do": "hold_key", "key": rng.choice(HOLD_KEYS), "seconds": hold}
    if r < 0.72:
        return {"do": "hold_button", "fx": rng.uniform(0, 1), "fy": rng.uniform(max(0, top), 1),
                "seconds": hold}
    if r < 0.80:
        return {"do": "paste", "text": rng.choice(HOSTILE), "into": rng.choice(PASTE_TARGETS),
                "keys": rng.choice(["ctrl+v", "shift+Insert", "middle"])}
    if r < 0.87:
        return {"do": "key", "keys": [rng.choice(ACCESS if exits else [k for k in ACCESS if k != "alt+v"])]}
    if r < 0.90:
        window = rng.choice([w for w in WINDOWS if w.opener])
        return {"do": "open", "window": window.title}
    if r < 0.93 and exits:
        return {"do": "click", "on": "menu", "fx": rng.uniform(0, 0.5), "fy": 0.5, "button": 1}
    return {"do": "key", "keys": [rng.choice(NAVIGATION)]}


class Soak:
    def __init__(self, velra, locale, gear_rows, settle_menus=False):
        """With `settle_menus`, an access key is followed by a wait for the
        menu that it may open."""
        self.velra, self.locale, self.gear_rows = velra, locale, gear_rows
        self.settle_menus = settle_menus
        self.separator = "," if locale.startswith("de_") else "."
        self.words = Words(english=locale.startswith("en_"))
        self.gear_title = GEAR_TITLE_ENGLISH if self.words.english else GEAR_TITLE
        self.boxes = {}  # title -> boxes answered
        self.exits = 0
        self.checks = 0
        self.window_checks = {}  # (title, what was checked) -> count
        self.clipboard = None
        self.outputs = []  # output of ended runs, scanned at the end too
        self.start_program()

    # The program.

    def start_program(self):
        self.program = Program(self.velra, locale=self.locale)
        self.actions_in_run = 0  # since this run of the program started
        self.window = atspi_view.MainWindow(atspi_view.find_application(self.program.pid))
        self.names = {self.program.window: (MAIN_TITLE, "normal")}

    def rss_kb(self):
        return self.memory_status().get("VmRSS", -1)

    def memory_status(self):
        """{field: kB} of the memory lines of the program's status."""
        with open(f"/proc/{self.program.pid}/status") as status:
            return {key: int(value.split()[0]) for key, value in
                    (line.split(":", 1) for line in status) if key.startswith(("Vm", "Rss"))}

    def memory_breakdown(self):
        """Where the resident memory is: heap and other private pages,
        file pages, and shared memory: the X shared-memory segments (shared
        writable mappings), which hold the windows' back buffers and images
        on their way to the server; and the windows the program has, shown
        or not, with their sizes, which explain the segments."""
        status = self.memory_status()
        segments = []
        with open(f"/proc/{self.program.pid}/maps") as maps:
            for line in maps:
                fields = line.split()
                if fields[1] == "rw-s":
                    start, end = (int(a, 16) for a in fields[0].split("-"))
                    segments.append((end - start) // 1024)
        # The server is the run's own, so every top-level window with a class
        # is the program's. (A search by the window's process id misses
        # hidden windows.)
        windows = []
        for wid, title, width, height in re.findall(r'(0x[0-9a-f]+) "(.*)": \(".*?\)\s+(\d+)x(\d+)',
                                                     run(["xwininfo", "-root", "-children"], check=False)):
            mapped = "IsViewable" in run(["xwininfo", "-id", wid], check=False)
            windows.append(f"{title} {width}x{height}{'' if mapped else ' (hidden)'}")
        return (f"anon {status.get('RssAnon')} kB, file {status.get('RssFile')} kB, "
                f"shmem {status.get('RssShmem')} kB; segments (kB) {sorted(segments, reverse=True)}; "
                f"windows: {'; '.join(windows)}")

    def windows(self):
        """[(id, title, kind)] of the program's visible windows, the main
        window first; kind is the window type that the toolkit sets:
        "dialog", "menu", "tooltip" or "normal"."""
        ids = run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.program.pid)],
                  check=False).split()
        out = []
        for wid in ids:
            if wid not in self.names:
                title = run(["xdotool", "getwindowname", wid], check=False).strip()
                types = run(["xprop", "-id", wid, "_NET_WM_WINDOW_TYPE"], check=False)
                kind = next((k for marker, k in (("DIALOG", "dialog"), ("MENU", "menu"), ("COMBO", "menu"),
                                                 ("TOOLTIP", "tooltip")) if marker in types), "normal")
                self.names[wid] = (title, kind)
            out.append((wid, *self.names[wid]))
        out.sort(key=lambda w: w[0] != self.program.window)
        return out

    def boxes_open(self, windows):
        """[(id, title)] of the windows other than the main window that take
        input: message boxes and the program's other windows."""
        return [(wid, title) for wid, title, kind in windows
                if wid != self.program.window and kind in ("dialog", "normal")]

    def independent_boxes(self):
        """Titles of the open boxes that are not a box's own box: a file
        dialog shows its questions ("replace?", "not found") over itself."""
        boxes = [wid for wid, _title, kind in self.windows() if kind == "dialog"]
        parents = {}
        for wid in boxes:
            transient = run(["xprop", "-id", wid, "WM_TRANSIENT_FOR"], check=False)
            match = re.search(r"window id # (0x[0-9a-f]+)", transient)
            parents[wid] = int(match.group(1), 16) if match else None
        return [self.names[wid][0] for wid in boxes if parents[wid] not in {int(b) for b in boxes}]

    def menu_open(self, windows):
        return any(kind == "menu" for _wid, _title, kind in windows)

    def top(self):
        """((id, title, kind) of the window on top, [every window])."""
        windows = self.windows()
        boxes = self.boxes_open(windows)
        if not boxes:
            return (self.program.window, MAIN_TITLE, "normal"), windows
        wid, title = boxes[-1]
        return (wid, title, self.names[wid][1]), windows

    # Actions.

    # A box may close between finding it and acting on it (a key held
    # before, an answer still being handled): then the action goes to the
    # main window, as the user's would.

    def focus(self, window):
        if window is None:
            return
        try:
            session.focus(window)
        except Failure:
            session.focus(self.program.window)

    def geometry(self, window):
        try:
            return self.program.geometry(window)
        except Failure:
            return self.program.geometry()

    def do(self, action):
        (target, _title, top_kind), windows = self.top()
        if action.get("target") == "main" and top_kind != "dialog":
            # Another window of the program is open beside the main window.
            target = self.program.window
        if self.menu_open(windows) and action["do"] in ("key", "type", "hold_key"):
            # An open menu has the keyboard; keys go to it as they come.
            target = None
        kind = action["do"]
        if kind == "key":
            self.focus(target)
            run(["xdotool", "key", "--clearmodifiers", *action["keys"]])
        elif kind == "type":
            self.focus(target)
            run(["xdotool", "type", "--delay", "20", "--", action["text"]])
        elif kind == "fill":
            self.focus(target)
            for keys, text in action["steps"]:
                run(["xdotool", "key", "--clearmodifiers", *keys])
                run(["xdotool", "type", "--delay", "20", "--", text])
        elif kind == "click":
            window = self.program.window if action["on"] == "menu" or target is None else target
            self.bring_forward(window, top_kind)
            x, y, w, h = self.geometry(window)
            if action["on"] == "menu":
                h = self.window.origin()[1] - y
            run(["xdotool", "mousemove", *on_screen(x + int(action["fx"] * w), y + int(action["fy"] * h)),
                 "click", str(action["button"])])
        elif kind == "hold_key":
            self.focus(target)
            run(["xdotool", "keydown", action["key"], "sleep", str(action["seconds"]), "keyup", action["key"]],
                timeout=action["seconds"] + session.STEP_TIMEOUT)
        elif kind == "hold_button":
            self.bring_forward(target or self.program.window, top_kind)
            x, y, w, h = self.geometry(target or self.program.window)
            run(["xdotool", "mousemove", *on_screen(x + int(action["fx"] * w), y + int(action["fy"] * h)),
                 "mousedown", "1", "sleep", str(action["seconds"]), "mouseup", "1"],
                timeout=action["seconds"] + session.STEP_TIMEOUT)
        elif kind == "paste":
            self.set_clipboard(action["text"], primary=action["keys"] == "middle")
            # The field's place, also while a mode hides it: a user aims
            # at where the field was.
            self.bring_forward(self.program.window, top_kind)
            ox, oy = self.window.origin()
            left, top, width, height = atspi_view.client_rect(action["into"])
            x, y = ox + left + width // 2, oy + top + height // 2
            if action["keys"] == "middle":
                session.click(x, y, button=2)
            else:
                session.click(x, y)
                self.focus(target if top_kind == "dialog" else self.program.window)
                run(["xdotool", "key", "--clearmodifiers", action["keys"]])
        elif kind == "panel":
            if target is not None and self.names.get(target, ("",))[0] in GEAR_TITLES:
                self.focus(target)
                soak_panels.do(self, action, target)
        elif kind == "open":
            # The openers are the main window's keys; a modal box on top
            # takes them, as it would a user's.
            self.focus(target if top_kind == "dialog" else self.program.window)
            run(["xdotool", "key", "--delay", "60", *KNOWN_TITLES[action["window"]].opener])
        else:
            raise Failure(f"unknown action {action}")

    def bring_forward(self, window, top_kind):
        """Raises the window that a click is meant for, as a window manager
        would on the click; there is none here, and the gear window opens
        over the main window. Not over a modal box, which keeps the front."""
        if top_kind != "dialog":
            run(["xdotool", "windowraise", window], check=False)

    def set_clipboard(self, text, primary):
        """xclip serves the text in the foreground until another owner takes
        the selection; the previous server is ended here."""
        self.end_clipboard()
        selection = "primary" if primary else "clipboard"
        self.clipboard = subprocess.Popen(["xclip", "-quiet", "-selection", selection],
                                          stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)
        self.clipboard.stdin.write(text.encode("utf-8", "surrogatepass"))
        self.clipboard.stdin.close()
        time.sleep(0.05)

    def end_clipboard(self):
        if self.clipboard is not None:
            session._end(self.clipboard)
            self.clipboard = None

    # After an action.

    def restart_if_ended(self):
        """Starts the program again if an action ended it through its menu;
        any other end is a failure."""
        if self.program.proc.poll() is None:
            return False
        code = self.program.wait_exit()
        self.outputs.append(self.program.output())
        self.check_output(self.outputs[-1])
        if code != 0:
            raise Failure(f"the program ended with {code}")
        self.exits += 1
        session.end_programs()
        self.start_program()
        return True

    def act(self, action):
        """Does the action and counts the boxes that it closed."""
        before = self.boxes_open(self.windows())
        self.actions_in_run += 1
        try:
            self.do(action)
        except (Failure, GLib.Error) as error:
            # The program may have ended halfway through, from the menu: its
            # window and its place on the accessibility bus go a moment
            # before the process.
            try:
                self.program.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                raise Failure(f"{error} (and the program still runs)") from None
        if self.restart_if_ended():
            return
        time.sleep(0.02)
        windows = self.windows()
        if self.settle_menus and action["do"] == "key" and any(k.startswith("alt+") for k in action["keys"]):
            # A menu shows a moment after its access key; the next action is
            # chosen once it shows, so that no key meant for a field lands
            # in it (an "x" there ends the program).
            deadline = time.monotonic() + 0.5
            while not self.menu_open(windows) and time.monotonic() < deadline:
                time.sleep(0.05)
                windows = self.windows()
        now = {wid for wid, _title in self.boxes_open(windows)}
        for wid, title in before:
            if wid not in now:
                self.boxes[title] = self.boxes.get(title, 0) + 1

    def check_output(self, text):
        match = SANITIZER_REPORT.search(text)
        if match:
            start = max(0, match.start() - 200)
            raise Failure("sanitizer report in the program's output:\n" + text[start:start + 4000])

    def check(self):
        """The invariants, retried for a while: the program may still be
        working through the events of the last action."""
        self.checks += 1
        self.restart_if_ended()
        self.check_output(self.program.output())
        deadline = time.monotonic() + session.STEP_TIMEOUT
        while True:
            try:
                return self.check_once()
            except (Failure, GLib.Error):
                if self.restart_if_ended():
                    continue
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.2)

    def check_once(self):
        w = self.window
        w.frame.clear_cache()
        if w.frame.name != MAIN_TITLE:
            raise Failure(f"the main window is announced as '{w.frame.name}'")
        check_main_window(w, self.separator)
        modal = [a.name for role in (R.ROLE_DIALOG, R.ROLE_ALERT) for a in atspi_view.top_levels(w.app, role)]
        stacked = self.independent_boxes()
        if len(stacked) > 1:
            raise Failure(f"{len(stacked)} modal boxes open: {stacked}")
        checked = []  # counted once all of them hold, as the whole check is retried
        for title in modal:
            # A message box of another window may bear that window's title.
            window = KNOWN_TITLES.get(title)
            if window is not None and window.modal and window.check is not None:
                box = next(iter(atspi_view.top_levels(w.app, R.ROLE_DIALOG, title)))
                checked += [(title, what) for what in words_of(window.check(self, box))]
        for window in WINDOWS:
            if not window.modal and window.check is not None:
                for frame in atspi_view.top_levels(w.app, R.ROLE_FRAME, window.title):
                    checked += [(window.title, what) for what in words_of(window.check(self, frame))]
        for key in checked:
            self.window_checks[key] = self.window_checks.get(key, 0) + 1

    def finish(self):
        """Closes every box and window, ends the program through its menu and
        reads its last output, where the leak checker reports."""
        answered = {}  # box title -> boxes of that title answered so far
        for _ in range(30):
            (target, title, kind), windows = self.top()
            if title == MAIN_TITLE and not self.menu_open(windows):
                break
            self.focus(target)
            if self.menu_open(windows):
                key = "Escape"
            elif kind == "normal":
                key = "ctrl+w"  # another window of the program
            else:
                # Escape closes most boxes; a box of a title met before (the
                # question about unsaved changes that Ctrl+W brings back)
                # has its changes discarded, or takes its default answer.
                key = "Escape" if title not in answered else None
                answered[title] = answered.get(title, 0) + 1
                if key is None and not self.discard(title):
                    key = "Return"
            if key is not None:
                run(["xdotool", "key", key])
            time.sleep(0.3)
        code = self.exit_through_menu()
        self.end_clipboard()
        output = self.program.output()
        self.check_output(output)
        if code != 0:
            raise Failure(f"the program ended with {code} when asked to exit: {output[-2000:]}")

    def discard(self, title):
        """Presses the Discard button of the open box of that title, if it
        has one, and says whether it did. The gear window's question about
        its unsaved set-up takes Save as its default answer, but a set-up
        with a broken field cannot be saved: the window says so and stays
        open, so at the end the changes are discarded."""
        # A message box is an alert to AT-SPI, other boxes are dialogs.
        try:
            boxes = [box for role in (R.ROLE_ALERT, R.ROLE_DIALOG)
                     for box in atspi_view.top_levels(self.window.app, role, title)]
            for box in boxes:
                for button in atspi_view.descendants(box):
                    if button.getRole() == R.ROLE_PUSH_BUTTON and button.name in DISCARD_NAMES:
                        button.queryAction().doAction(0)
                        return True
        except GLib.Error:
            pass  # the box closed meanwhile
        return False

    def exit_through_menu(self):
        """Ends the program through its menu and returns its exit status.
        On a busy machine the menu can show after the "x" meant for it, and
        a window may ask about its unsaved set-up first: then the menu is
        opened again, or the question has the changes discarded, for up to a
        minute. Once its windows are gone the program has EXIT_TIME to end:
        after a long run the sanitizers' leak check scans a heap of hundreds
        of megabytes. A program that outlasts either time is taken for hung,
        and its windows and threads' stacks go into the failure."""
        deadline = time.monotonic() + 60
        gone = None  # when the program's windows went
        while True:
            try:
                (target, title, kind), windows = self.top()
                if not self.windows():
                    gone = gone or time.monotonic()
                elif self.menu_open(windows):
                    self.focus(target)
                    run(["xdotool", "key", "Escape"])
                elif title != MAIN_TITLE:
                    if kind != "dialog" or not self.discard(title):
                        self.focus(target)
                        run(["xdotool", "key", "Return" if kind == "dialog" else "ctrl+w"])
                else:
                    self.focus(target)
                    run(["xdotool", "key", "alt+v"])
                    menu_by = time.monotonic() + 3
                    while not self.menu_open(self.windows()) and time.monotonic() < menu_by:
                        time.sleep(0.05)
                    run(["xdotool", "key", "x"])
            except Failure:
                pass  # the program's windows went as it ended
            try:
                code = self.program.wait_exit(timeout=2)
                if gone is not None and time.monotonic() - gone > 10:
                    print(f"the program ended {time.monotonic() - gone:.0f} s after its windows went",
                          flush=True)
                return code
            except Failure:
                if gone is not None and time.monotonic() - gone > EXIT_TIME:
                    raise Failure(f"the program has not ended {EXIT_TIME} s after its windows went; "
                                  f"its threads:\n{self.stacks()}") from None
                if gone is None and time.monotonic() > deadline:
                    windows = ", ".join(f"{title} ({kind})" for _wid, title, kind in self.windows())
                    raise Failure(f"the program did not end within a minute of being asked through its "
                                  f"menu; its windows: {windows}; its threads:\n{self.stacks()}") from None

    def stacks(self):
        """The program's threads' stacks, if gdb is at hand."""
        if shutil.which("gdb") is None:
            return "(no gdb to show them)"
        return subprocess.run(["gdb", "-p", str(self.program.pid), "-batch", "-ex", "thread apply all bt 12"],
                              capture_output=True, text=True, timeout=120).stdout[-6000:]


def words_of(checked):
    """A window's check says what it checked in a word or a list of them."""
    return checked if isinstance(checked, list) else [checked]


def actions_of(log_path):
    with open(log_path) as log:
        lines = [json.loads(line) for line in log if line.strip()]
    return lines[0], [line["action"] for line in lines[1:]]


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("velra")
    parser.add_argument("shots")
    parser.add_argument("--minutes", type=float, default=2)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--log")
    parser.add_argument("--replay")
    parser.add_argument("--every", type=int, default=25)
    parser.add_argument("--memory", action="store_true")
    parser.add_argument("--locale", choices=LOCALES, help="the run's locale (by default the seed picks one)")
    parser.add_argument("--gear-rows", required=True, help="the core's gear table for a set-up (tests/e2e/gear_rows)")
    args = parser.parse_args(argv[1:])

    if args.replay:
        header, recorded = actions_of(args.replay)
        seed, locale = header["seed"], header["locale"]
        log_path = args.replay + ".again"
    else:
        seed, recorded = args.seed, None
        locale = args.locale or random.Random(seed).choice(LOCALES)
        log_path = args.log
    rng = random.Random(seed)
    session.start_accessibility_bus()
    soak = Soak(args.velra, locale, args.gear_rows, settle_menus=args.memory)
    log = open(log_path, "w")
    log.write(json.dumps({"seed": seed, "locale": locale}) + "\n")
    log.flush()
    memory = {}
    if args.memory:
        memory[0] = soak.rss_kb()
        print(f"resident memory at start: {memory[0]} kB", flush=True)
        print(f"  {soak.memory_breakdown()}", flush=True)
    deadline = time.monotonic() + args.minutes * 60
    done = 0
    history = []
    began = time.monotonic()
    try:
        while recorded is None and time.monotonic() < deadline or recorded is not None and done < len(recorded):
            soak.restart_if_ended()
            if recorded is None:
                (_target, title, kind), windows = soak.top()
                window = KNOWN_TITLES.get(title)
                fills = window.fills if window is not None and kind == "normal" else ()
                action = generate(rng, kind == "dialog", soak.menu_open(windows), exits=not args.memory,
                                  fills=fills)
                if kind == "normal" and title in GEAR_TITLES and action["do"] != "fill" \
                        and rng.random() < PANEL_SHARE:
                    action = soak_panels.generate(rng, soak.separator)
                elif kind == "normal" and title != MAIN_TITLE and action["do"] != "fill" and rng.random() < 0.5:
                    # Another window is open: half of the actions go to the main window.
                    action["target"] = "main"
            else:
                action = recorded[done]
            log.write(json.dumps({"n": done, "action": action}, ensure_ascii=False) + "\n")
            log.flush()
            history.append(action)
            soak.act(action)
            done += 1
            # A whole set-up typed in is checked at once: random keys soon
            # break one of its fields again.
            if done % args.every == 0 or action["do"] == "fill" and len(action["steps"]) > 1:
                soak.check()
            if args.memory and done % 1000 == 0:
                memory[done] = soak.rss_kb()
                print(f"resident memory after {done} actions: {memory[done]} kB "
                      f"({soak.actions_in_run} of them in this run of the program)", flush=True)
                print(f"  {soak.memory_breakdown()}", flush=True)
            if done % 500 == 0:
                print(f"{done} actions, {time.monotonic() - began:.0f} s", flush=True)
        soak.check()
        if args.memory:
            memory[done] = soak.rss_kb()
            print(f"resident memory after {done} actions: {memory[done]} kB "
                  f"({soak.actions_in_run} of them in this run of the program)", flush=True)
        soak.finish()
    except Exception as error:
        print(f"FAIL after {done} actions (seed {seed}, locale {locale}): {error}", flush=True)
        print("last actions:", flush=True)
        for n, action in enumerate(history[-30:], start=max(0, len(history) - 30)):
            print(f"  {n}: {json.dumps(action, ensure_ascii=False)[:200]}", flush=True)
        # The memory mode drives the program differently (one run, menus waited
        # for), so its actions replay only in that mode.
        replay = "--release --replay" if args.memory else "--replay"
        print(f"action log: {log_path}  (scripts/soak.sh {replay} {log_path})", flush=True)
        running = session.last_program()
        if running is not None:
            try:
                running.screenshot(os.path.join(args.shots, "soak-failed.png"))
            except Exception:
                pass
            print(running.output()[-4000:], file=sys.stderr)
        sys.exit(1)
    boxes = ", ".join(f"{title}: {count}" for title, count in sorted(soak.boxes.items())) or "none"
    window_checks = ", ".join(f"{title} ({what}): {count}"
                              for (title, what), count in sorted(soak.window_checks.items())) or "none"
    print(f"PASS soak: seed {seed}, locale {locale}, {done} actions in {time.monotonic() - began:.0f} s, "
          f"{soak.checks} checks, boxes answered: {boxes}, exits through the menu: {soak.exits}, "
          f"windows checked: {window_checks}", flush=True)


if __name__ == "__main__":
    main(sys.argv)
