"""The window at twice the density (QT_SCALE_FACTOR=2) against the window at
its natural size.

    scale_e2e.py PATH_TO_VELRA SCREENSHOT_DIR

Both runs are screenshotted (scale1x.png, scale2x.png) and checked:

1. The window is 465 by 361 plus the menu bar at scale 1, and exactly twice
   as wide and high at scale 2.
2. Every control keeps its place and size in proportion: the extents that
   AT-SPI reports, turned into screen pixels, are twice those of the
   natural run. (Qt 6.4 reports extents in device-independent pixels, so at
   scale 2 they read as at scale 1; the frame's extents against the X
   window's size tell which unit is in use.)
3. Every text stays whole, judged from the pixels since labels offer AT-SPI
   no text extents. Inside each control the dark ink of its text is found
   in both screenshots: at scale 2 its bounding box must lie within a few
   pixels of twice the one at scale 1, so no glyph is lost, and it must not
   run into an edge that clips it, so no stroke is cut.
4. As a whole, the scale 2 screenshot halved matches the natural one
   closely (normalised cross-correlation of both, blurred by a pixel),
   which catches anything out of place that the controls' checks miss.
"""
import os
import subprocess
import sys
import time

import session
from atspi_view import LAYOUT, MainWindow, extents, find_application
from session import Failure, Program, keys, read_rgb

# Controls whose text is checked: the inset (pixels at scale 1) of the area
# in which the text is drawn, and which edges of that area clip it. Cells
# draw inside a one-pixel sunken frame; edits inside their frame and margins;
# spin fields from the top left corner of the client area inside their
# one-pixel frame, up to two pixels left of their arrow buttons; a radio
# button's extents
# start at its indicator and its caption is clipped by the widget's right
# edge; the labels clip at their own edges.
TEXT_AREAS = {f"StaticText{n}": ((1, 1, 1, 1), "ltrb") for n in range(1, 28)}
TEXT_AREAS.update({f"rse{j}": ((1, 1, 18, 2), "ltrb") for j in range(1, 10)})
TEXT_AREAS.update({f"fse{c}": ((1, 1, 18, 2), "ltrb") for c in (1, 2, 3)})
TEXT_AREAS.update({"Edit1": ((2, 2, 2, 2), "ltrb"), "Edit2": ((2, 2, 2, 2), "ltrb")})
TEXT_AREAS.update({f"Label{n}": ((0, 0, 0, 0), "lr") for n in (1, 2, 3, 4)})
TEXT_AREAS.update({f"RadioButton{n}": ((18, 0, 0, 0), "r") for n in range(1, 6)})
# A radio button's extents end with its caption; the widget is at least its
# layout width and grows to show its caption.
RADIO_WIDTHS = {"RadioButton1": 57, "RadioButton2": 65, "RadioButton3": 41, "RadioButton4": 49,
                "RadioButton5": 41}

INK = 128  # luma below this is text; frames and faces are lighter
# Pixels at scale 2 by which an ink edge may lie off twice its place at
# scale 1: the small Japanese face is drawn from hinted or bitmap glyphs,
# the large one from outlines. A lost glyph moves an edge by 12 or more.
SLACK = 5
# A glyph may end flush with a label that was sized to its text in another
# face; ink that reaches a clipping edge over this many pixels in a row at
# scale 2 is a stroke cut through.
CUT_RUN = 3
MIN_CORRELATION = 0.95
EDGE_NAMES = {"l": "left", "t": "top", "r": "right", "b": "bottom"}


class Ink:
    """The dark pixels of one area of a screenshot, counted per column and
    per row of the area."""

    def __init__(self, columns, rows):
        self.columns, self.rows = columns, rows
        xs = [i for i, n in enumerate(columns) if n]
        ys = [i for i, n in enumerate(rows) if n]
        # (x0, y0, x1, y1) relative to the area, ends exclusive.
        self.box = (xs[0], ys[0], xs[-1] + 1, ys[-1] + 1) if xs else None

    def run_at(self, edge):
        """How many columns (or rows) in a row hold ink, from an edge of
        the area inwards."""
        counts = {"l": self.columns, "r": self.columns[::-1], "t": self.rows, "b": self.rows[::-1]}[edge]
        run = 0
        while run < len(counts) and counts[run]:
            run += 1
        return run


class Shot:
    def __init__(self, path):
        self.width, self.height, self.rgb = read_rgb(path)

    def ink(self, left, top, right, bottom):
        columns, rows = [0] * (right - left), [0] * (bottom - top)
        for y in range(top, bottom):
            row = y * self.width * 3
            for x in range(left, right):
                i = row + 3 * x
                if 299 * self.rgb[i] + 587 * self.rgb[i + 1] + 114 * self.rgb[i + 2] < INK * 1000:
                    columns[x - left] += 1
                    rows[y - top] += 1
        return Ink(columns, rows)


def run_at(velra, scale, shot_path):
    """Starts the program at a scale, screenshots it, reads the screen
    rectangles of all controls relative to the window and closes it through
    its menu."""
    program = Program(velra, scale=scale)
    window = MainWindow(find_application(program.pid))
    frame_x, frame_y, frame_w, _frame_h = extents(window.frame)
    geometry = program.geometry()
    unit = geometry[2] / frame_w  # screen pixels per AT-SPI unit
    rects = {}
    for name in LAYOUT:
        x, y, w, h = window.rect(name)
        rects[name] = tuple(round(v * unit) for v in (x - frame_x, y - frame_y, w, h))
    menu_height = round(extents(window.menu_bar)[3] * unit)
    client_top = round((window.origin()[1] - frame_y) * unit)
    program.screenshot(shot_path)
    keys(program.window, "alt+v", "x")
    code = program.wait_exit()
    if code != 0:
        raise Failure(f"the program at scale {scale} ended with {code}")
    return geometry, menu_height, client_top, rects


def correlation(one_path, two_path, size, halved_path):
    """Normalised cross-correlation of the scale 1 screenshot with the scale
    2 one halved, both blurred by a pixel: the two sizes of the face differ
    in their details, while a control one or two pixels out of place drops
    the value far below the limit."""
    subprocess.run(["convert", two_path, "-filter", "Box", "-resize", f"{size[0]}x{size[1]}!", halved_path],
                   check=True, timeout=30)
    blurred = []
    for path in (one_path, halved_path):
        blurred.append(os.path.join(os.environ["XDG_RUNTIME_DIR"], "blurred-" + os.path.basename(path)))
        subprocess.run(["convert", path, "-blur", "0x1", blurred[-1]], check=True, timeout=30)
    compared = subprocess.run(["compare", "-metric", "NCC", *blurred, "null:"],
                              capture_output=True, text=True, timeout=30)
    try:
        return float(compared.stderr.split()[0])
    except (IndexError, ValueError):
        raise Failure(f"compare gave no result: {compared.stderr}") from None


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: scale_e2e.py PATH_TO_VELRA SCREENSHOT_DIR")
    velra, shots = argv[1], argv[2]
    began = time.monotonic()
    session.start_accessibility_bus()
    one_path, two_path = os.path.join(shots, "scale1x.png"), os.path.join(shots, "scale2x.png")
    g1, menu1, top1, rects1 = run_at(velra, None, one_path)
    g2, _menu2, _top2, rects2 = run_at(velra, 2, two_path)
    problems = []

    # 1. The window.
    if (g1[2], g1[3]) != (465, 361 + menu1) or top1 != menu1:
        problems.append(f"at scale 1 the window is {g1[2]}x{g1[3]} with a {menu1}-pixel menu bar "
                        f"and the client area at {top1}")
    if abs(g2[2] - 2 * g1[2]) > 1 or abs(g2[3] - 2 * g1[3]) > 1:
        problems.append(f"at scale 2 the window is {g2[2]}x{g2[3]}, not twice {g1[2]}x{g1[3]}")

    # 2. Every control in proportion.
    for name in LAYOUT:
        r1, r2 = rects1[name], rects2[name]
        if any(abs(b - 2 * a) > 2 for a, b in zip(r1, r2)):
            problems.append(f"{name} is at {r2} at scale 2, at {r1} at scale 1")

    # 3. Every text whole and in proportion.
    one, two = Shot(one_path), Shot(two_path)
    worst = 0
    for name, ((il, it, ir, ib), clipping) in TEXT_AREAS.items():
        inks = []
        for shot, rects, k in ((one, rects1, 1), (two, rects2, 2)):
            x, y, w, h = rects[name]
            if name in RADIO_WIDTHS:
                w = max(w, k * RADIO_WIDTHS[name])
            inks.append(shot.ink(x + k * il, y + k * it, x + w - k * ir, y + h - k * ib))
        box1, box2 = (ink.box for ink in inks)
        if box1 is None or box2 is None:
            problems.append(f"{name} shows no text at scale {1 if box1 is None else 2}")
            continue
        deviation = max(abs(b - 2 * a) for a, b in zip(box1, box2))
        worst = max(worst, deviation)
        if deviation > SLACK:
            problems.append(f"the text of {name} covers {box2} at scale 2, not about twice {box1}")
        for edge in clipping:
            if inks[1].run_at(edge) >= CUT_RUN:
                problems.append(f"the text of {name} is cut at its {EDGE_NAMES[edge]} edge: its ink runs into "
                                f"the edge over {inks[1].run_at(edge)} px at scale 2 "
                                f"({inks[0].run_at(edge)} px at scale 1)")

    # 4. The whole picture.
    value = correlation(one_path, two_path, g1[2:], os.path.join(shots, "scale2x-halved.png"))
    if value < MIN_CORRELATION:
        problems.append(f"the halved scale 2 screenshot correlates only {value:.3f} with scale 1")

    if problems:
        print("FAIL scale2x:\n  " + "\n  ".join(problems), flush=True)
        sys.exit(1)
    print(f"PASS scale2x ({time.monotonic() - began:.1f} s; {len(TEXT_AREAS)} texts within {worst} px "
          f"of twice their scale 1 extent, correlation {value:.3f})", flush=True)


if __name__ == "__main__":
    main(sys.argv)
