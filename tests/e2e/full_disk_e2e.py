"""Saving and exporting onto a real file system that is full: the gear
window's set-up saved over an earlier good one, and the table as CSV and the
chart as SVG and PDF written over earlier exports, each on a 64 KiB tmpfs
that a filler file has filled.

    full_disk_e2e.py PATH_TO_VELRA SCREENSHOT_DIR save|csv|svg|pdf

Each case checks what a rider would: the warning names the file and says the
disk is full, the earlier file is byte for byte as it was, nothing else is
left in the folder, and for the set-up, the window still counts its changes
as unsaved (closing it asks to save them, and once there is room that save
succeeds). full_disk_e2e.sh runs this in a mount namespace of its own as
root, so that the tmpfs is gone with the test however it ends.
"""
import errno
import json
import os
import re
import sys
import tempfile

import atspi_view
import session
from atspi_view import R, descendants
from session import Failure, Program, keys, run, wait_until

TITLE = "ギア表 — velra"
WARNING = "警告"
PAGE = 4096  # tmpfs gives files whole pages

# Per export: its menu command (access keys), its dialog's title, its suffix,
# bytes an earlier export may have left, and the room left beside the
# filler. The SVG and the PDF are several pages long, so with one page free
# their writing is cut off part way, the fault that a write in place turns
# into a truncated file; the CSV fits in a page and meets a disk with none.
EXPORTS = {
    "csv": (("alt+l", "v"), "CSV で書き出し", "csv", b"\xef\xbb\xbfearlier,export\r\n", 0),
    "svg": (("alt+l", "s"), "SVG で書き出し", "svg", b"<svg xmlns='http://www.w3.org/2000/svg'/>\n", PAGE),
    "pdf": (("alt+l", "d"), "PDF で書き出し", "pdf", b"%PDF-1.4\n% an earlier export\n", PAGE),
}

# How each export starts once written whole: UTF-8's byte order mark, the
# XML declaration, the PDF header.
MAGIC = {"csv": b"\xef\xbb\xbf", "svg": b"<?xml", "pdf": b"%PDF-"}


def mount_small_tmpfs():
    folder = tempfile.mkdtemp(prefix="velra-full-")
    run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0755", "tmpfs", folder])
    return folder


def fill(folder, spare):
    """Fills the file system with a filler file, then frees `spare` bytes."""
    filler = os.path.join(folder, "filler")
    with open(filler, "wb", buffering=0) as out:
        try:
            while True:
                out.write(b"\0" * PAGE)
        except OSError as error:
            if error.errno != errno.ENOSPC:
                raise
    if spare:
        os.truncate(filler, os.path.getsize(filler) - spare)
    free = os.statvfs(folder)
    if free.f_bavail * free.f_frsize != spare:
        raise Failure(f"{free.f_bavail * free.f_frsize} bytes free beside the filler, not {spare}")
    return filler


def read(path):
    with open(path, "rb") as f:
        return f.read()


def expect_equal(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def boxes(app, title):
    """Message boxes (alerts) and dialogs of that title on the screen."""
    return atspi_view.top_levels(app, R.ROLE_ALERT, title) + atspi_view.top_levels(app, R.ROLE_DIALOG, title)


def box_saying(app, title, text, whole=True):
    """The box of that title with a label that reads `text` (or, not
    `whole`, has it in it)."""
    def says(box):
        return any(label == text if whole else text in label for label in atspi_view.labels_of(box))

    def probe():
        return next((box for box in boxes(app, title) if says(box)), None)
    return wait_until(lambda: f"a box '{title}' saying {text!r}; open: "
                      f"{[atspi_view.labels_of(b) for b in boxes(app, title)]}", probe)


def press(box, caption):
    """Presses the button of `box` whose caption starts with `caption`."""
    for button in descendants(box):
        if button.getRole() == R.ROLE_PUSH_BUTTON and button.name.startswith(caption):
            button.queryAction().doAction(0)
            return
    raise Failure(f"no button '{caption}' in {atspi_view.labels_of(box)}")


def open_gear_window(velra):
    program = Program(velra)
    app = atspi_view.find_application(program.pid)
    keys(program.window, "alt+v", "g")
    window = program.wait_window(TITLE)
    wait_until("the gear window on the accessibility bus",
               lambda: next(iter(atspi_view.top_levels(app, R.ROLE_FRAME, TITLE)), None))
    return program, app, window


def type_name(program, dialog_title, path):
    """Types a name into the file dialog of that title and presses Return."""
    dialog = program.wait_window(dialog_title)
    session.focus(dialog)
    run(["xdotool", "type", "--delay", "20", path])
    keys(dialog, "Return")


def expect_disk_full_warning(program, app, path, shots, name):
    """The warning that names `path` and a full disk, answered with OK."""
    message = f"{path} に保存できません: ディスクの空きが足りません" if name == "save" else \
        f"{path} に書き出せません: ディスクの空きが足りません"
    box_saying(app, WARNING, message)
    window = program.wait_window(WARNING)
    program.screenshot(os.path.join(shots, f"full_disk_{name}.png"), window)
    keys(window, "Return")
    program.wait_window_gone(WARNING)


def expect_left(folder, names):
    expect_equal(f"the files in {folder}", sorted(os.listdir(folder)), sorted(names))


def journey_save(velra, shots, folder):
    program, app, window = open_gear_window(velra)
    # Saved once, with room: typed without its suffix, which the dialog adds.
    path = os.path.join(folder, "good.velragear")
    keys(window, "alt+f", "a")
    type_name(program, "名前を付けて保存", os.path.join(folder, "good"))
    program.wait_window_gone("名前を付けて保存")
    saved = wait_until("the first save", lambda: os.path.exists(path) and read(path))
    if "B" in json.loads(saved):
        raise Failure("the first save already holds set-up B")
    # A change: the comparison adds set-up B to what a save would write.
    keys(window, "alt+v", "m")
    filler = fill(folder, 0)

    keys(window, "ctrl+s")
    expect_disk_full_warning(program, app, path, shots, "save")
    expect_equal("the earlier set-up", read(path), saved)
    expect_left(folder, ["good.velragear", "filler"])
    # The title names the file and keeps the mark of unsaved changes.
    program.wait_window(re.escape(f"good.velragear* — {TITLE}"))

    # Not marked saved: closing the window asks about the change, and with
    # room again the save the question offers writes set-up B.
    os.remove(filler)
    keys(window, "ctrl+w")
    question = box_saying(app, TITLE, "good.velragear への変更を保存しますか?")
    press(question, "保存")
    program.wait_window_gone(TITLE)
    document = wait_until("the save after the question",
                          lambda: (lambda d: "B" in d and d)(json.loads(read(path))))
    expect_equal("set-up B saved", document["B"]["chainrings"], [50, 34])
    expect_left(folder, ["good.velragear"])
    return program


def journey_export(name):
    command, dialog_title, suffix, earlier, spare = EXPORTS[name]

    def journey(velra, shots, folder):
        program, app, window = open_gear_window(velra)
        path = os.path.join(folder, f"gears.{suffix}")
        with open(path, "wb") as out:
            out.write(earlier)

        def export():
            keys(window, *command)
            # Typed without its suffix: the dialog asks about replacing the
            # earlier export of the full name.
            type_name(program, dialog_title, os.path.join(folder, "gears"))
            question = box_saying(app, dialog_title, f"gears.{suffix} は既に存在します。", whole=False)
            press(question, "はい")
            program.wait_window_gone(dialog_title)

        filler = fill(folder, spare)
        export()
        expect_disk_full_warning(program, app, path, shots, name)
        expect_equal(f"the earlier {suffix.upper()}", read(path), earlier)
        expect_left(folder, [f"gears.{suffix}", "filler"])

        # With room again the same export is written whole; being larger than
        # the room the filler left, it was cut off part way before.
        os.remove(filler)
        export()
        written = wait_until("the export with room", lambda: read(path) != earlier and read(path))
        if len(written) <= spare:
            raise Failure(f"the {suffix.upper()} has {len(written)} bytes, which fit the {spare} left free")
        expect_equal(f"how the {suffix.upper()} starts", written[:len(MAGIC[suffix])], MAGIC[suffix])
        expect_left(folder, [f"gears.{suffix}"])
        return program

    return journey


JOURNEYS = {"save": journey_save, "csv": journey_export("csv"), "svg": journey_export("svg"),
            "pdf": journey_export("pdf")}


def main(argv):
    if len(argv) != 4 or argv[3] not in JOURNEYS:
        sys.exit(f"usage: {os.path.basename(argv[0])} PATH_TO_VELRA SCREENSHOT_DIR {'|'.join(JOURNEYS)}")
    velra, shots, name = argv[1:]
    folder = mount_small_tmpfs()
    try:
        session.run_journey([argv[0], velra, shots], f"full_disk_{name}",
                            lambda v, s: JOURNEYS[name](v, s, folder))
    finally:
        run(["umount", "-l", folder], check=False)
        os.rmdir(folder)


if __name__ == "__main__":
    main(sys.argv)
