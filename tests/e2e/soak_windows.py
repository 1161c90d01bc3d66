"""The program's windows as the soak test knows them: how each one opens from
the main window and what must hold while it is open, and the main window's
own invariants. A new window is one entry in WINDOWS."""
import json
import re
import subprocess
from decimal import Decimal, InvalidOperation

import pyatspi

import atspi_view
import soak_panels
from atspi_view import R
from gear_texts import shown_plain
from journeys import check_modes, ratio_text
from session import Failure

MAIN_TITLE = "velra401"
GEAR_TITLE = "ギア表 — velra"
GEAR_TITLE_ENGLISH = "Gear table — velra"
GEAR_TITLES = (GEAR_TITLE, GEAR_TITLE_ENGLISH)


class Fill:
    """A field that a user fills in whole: the keys that select its text,
    texts that it takes and texts that it refuses."""

    def __init__(self, keys, takes, refuses):
        self.keys, self.takes, self.refuses = keys, takes, refuses


class Window:
    """A window's title, the key strokes that open it from the main window
    (None for the main window), whether it is modal, and its check: a
    function of the soak run and the window's accessible object that raises
    Failure, or returns a word for what it checked to be counted. `fills` are
    fields that a user fills in whole, as Fill entries: random keys alone
    leave a form's fields broken most of the time, and a window with a broken
    field shows what it showed before."""

    def __init__(self, title, opener, modal, check, fills=()):
        self.title, self.opener, self.modal, self.check, self.fills = title, opener, modal, check, fills


def check_main_window(w, separator):
    """The main window's invariants: tooth counts 1-60, one radio button on in
    each group, fields, cells and lists as the modes say, and every visible
    cell the cut ratio of its chainring and sprocket with the locale's
    decimal separator."""
    counts = {}
    for name in [f"fse{c}" for c in (1, 2, 3)] + [f"rse{j}" for j in range(1, 10)]:
        text = w.text(name)
        if not re.fullmatch(r"[0-9]+", text) or not 1 <= int(text) <= 60:
            raise Failure(f"{name} shows '{text}', not a tooth count 1-60")
        counts[name] = int(text)
    fronts = [r for r in ("RadioButton1", "RadioButton2") if w.checked(r)]
    rears = [r for r in ("RadioButton3", "RadioButton4", "RadioButton5") if w.checked(r)]
    if len(fronts) != 1 or len(rears) != 1:
        raise Failure(f"radio buttons on: {fronts + rears}")
    front = "triple" if fronts[0] == "RadioButton1" else "double"
    rear = {"RadioButton3": 9, "RadioButton4": 8, "RadioButton5": 7}[rears[0]]
    # Fields, cells and lists as the modes say, as the journeys check them.
    check_modes(w, front, rear)
    columns = 3 if front == "triple" else 2
    wrong = []
    for n in range(1, 28):
        c, r = (n - 1) // 9 + 1, (n - 1) % 9 + 1
        if c <= columns and 10 - r <= rear:
            name = f"StaticText{n}"
            expected = ratio_text(counts[f"fse{c}"], counts[f"rse{10 - r}"]).replace(".", separator)
            if w.text(name) != expected:
                wrong.append(f"{name} shows '{w.text(name)}', not '{expected}'")
    if wrong:
        raise Failure(f"modes {front}/{rear}s: " + ", ".join(wrong))


def check_about(_soak, box):
    texts = atspi_view.labels_of(box)
    if "OK" not in texts or not any(t.startswith("velra") for t in texts):
        raise Failure(f"the About box shows {texts}")
    return "texts"


# The gear window's set-up A: each field by the caption that labels it.
GEAR_FIELDS = {
    "chainrings": "チェーンリング(&C) (T):",
    "sprockets": "スプロケット(&S) (T):",
    "circumference": "タイヤ周長(&W) (mm):",
    "crank": "クランク長(&K) (mm):",
    "hub": "内装変速(&J):",
    "cadence": "ケイデンス(&D) (rpm):",
    "speed": "速度(&P):",
    "unit": "単位(&U):",
}
NO_HUB = "(なし)"
# gear_rows's status for a set-up that the core refuses (the window then shows
# the last one it took); any other failure, an unknown hub among them, is one.
GEAR_ROWS_REFUSED = 3
# The gear table's first columns: chainring, sprocket, ratio, gear inches,
# development, gain ratio, speed, cadence and step; the marks come later,
# under their own header.
FIGURE_COLUMNS = 9
MARKS_HEADER = "マーク"
MARKS = ("重複", "クロス")


def gear_fields(frame, words, parts):
    """{field: (shown text, problem described)} of set-up A."""
    captions = {words.tr(caption): field for field, caption in GEAR_FIELDS.items()}
    fields = {}
    for acc in parts:
        field = captions.get(shown_plain(acc.name)) if acc.getRole() == R.ROLE_LABEL else None
        if field is None or field in fields:
            continue
        for relation in acc.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                target = relation.getTarget(0)
                text = (target.name if target.getRole() == R.ROLE_COMBO_BOX
                        else target.queryText().getText(0, -1))
                fields[field] = (text, bool(target.description))
    missing = set(GEAR_FIELDS) - set(fields)
    if missing:
        raise Failure(f"the gear window has no field {sorted(missing)}")
    return fields


def setup_file(fields):
    """The set-up shown, as a set-up file, or None when a field does not hold
    a whole set-up: the window then still shows the last one that did."""
    if any(problem for _text, problem in fields.values()):
        return None
    text = {field: shown for field, (shown, _problem) in fields.items()}
    try:
        def teeth(shown):
            return [int(part) for part in re.split(r"[-, ]+", shown) if part]

        def thousandths(shown, places):
            # The window takes a decimal comma too.
            value = Decimal(shown.strip().replace(",", ".")) * 10 ** places
            if value != value.to_integral_value():
                raise ValueError(shown)
            return int(value)

        setup = {"chainrings": teeth(text["chainrings"]), "sprockets": teeth(text["sprockets"]),
                 "circumferenceMm": int(text["circumference"]), "crankTenthMm": thousandths(text["crank"], 1),
                 "cadenceRpm": int(text["cadence"]), "speedMilli": thousandths(text["speed"], 3),
                 "unit": text["unit"]}
    except (ValueError, InvalidOperation):
        return None
    return json.dumps({"format": "velra-gear-setups", "version": 1, "A": setup})


def core_rows(soak, document, hub):
    """[(row name, cells up to the marks)] that the core works out for the
    set-up, or None when the core refuses it."""
    words = soak.words
    args = [soak.gear_rows] + ([hub] if hub != words.tr(NO_HUB) else [])
    done = subprocess.run(args, input=document, capture_output=True, text=True, timeout=30)
    if done.returncode == GEAR_ROWS_REFUSED:
        return None
    if done.returncode != 0:
        raise Failure(f"gear_rows failed ({done.returncode}) for {document}, hub '{hub}': {done.stderr}")
    rows = []
    for line in done.stdout.splitlines():
        hub_gear, *cells = line.split("\t")
        figures, near, cross = cells[:FIGURE_COLUMNS], cells[FIGURE_COLUMNS] == "1", cells[FIGURE_COLUMNS + 1] == "1"
        # gear_rows writes the figures as other programs read them, with a
        # point; the window shows every figure with the locale's separator.
        figures = [figure.replace(".", soak.separator) for figure in figures]
        teeth = f"{figures[0]}×{figures[1]}"
        name = teeth if hub_gear == "-" else words.tr("%1 %2速").replace("%1", teeth).replace("%2", hub_gear)
        marks = " ".join(words.tr(mark, "a row's mark") for mark, on in zip(MARKS, (near, cross)) if on)
        rows.append((name, figures + [marks]))
    return rows


def setup_teeth(document):
    """([chainrings], [sprockets]) of a set-up file's set-up A."""
    setup = json.loads(document)["A"]
    return setup["chainrings"], setup["sprockets"]


def check_gear_window(soak, frame):
    """Every row of the gear table agrees with the core's figures for the
    set-up that the window shows, whatever the sorting or grouping; and the
    panels agree with the table and with each other (soak_panels)."""
    words = soak.words
    parts = soak_panels.parts_of(frame)
    fields = gear_fields(frame, words, parts)
    table = soak_panels.find(parts, R.ROLE_TABLE, words.tr("ギア表"))
    if table is None:
        raise Failure("the gear window has no gear table")
    headers, shown = soak_panels.table_of(table)
    comparison = soak_panels.find(parts, R.ROLE_TABLE, words.tr(soak_panels.COMPARE_TABLE))
    comparison_rows = soak_panels.table_of(comparison)[1] if soak_panels.showing(comparison) else []
    checked = [soak_panels.check_compare(words, soak.separator, parts, shown),
               soak_panels.check_chart(words, soak.separator, parts, shown, comparison_rows),
               soak_panels.check_climb(words, soak.separator, parts, shown, headers),
               soak_panels.check_find(words, soak.separator, parts)]
    document = setup_file(fields)
    expected = None if document is None else core_rows(soak, document, fields["hub"][0])
    checked.append(soak_panels.check_fit(words, parts, None if expected is None else setup_teeth(document)))
    if document is None:
        return checked + ["incomplete set-up"]
    if expected is None:
        return checked + ["refused set-up"]
    marks = words.tr(MARKS_HEADER)
    if marks not in headers:
        raise Failure(f"the gear table has no column '{marks}': {headers}")
    columns = list(range(FIGURE_COLUMNS)) + [headers.index(marks)]
    rows = [(name, [cells[c] for c in columns]) for name, cells in shown]
    if sorted(rows) != sorted(expected):
        extra = [row for row in rows if row not in expected]
        missing = [row for row in expected if row not in rows]
        raise Failure(f"the gear table for {document} shows {len(rows)} rows against the core's "
                      f"{len(expected)}; not the core's: {extra[:3]}; not shown: {missing[:3]}")
    return checked + ["rows"]


# Set-up A's fields by their access keys, with texts that fit them (one
# chainring and one sprocket for a hub among them) and some that do not.
GEAR_FILLS = [
    Fill(["alt+c", "ctrl+a"], ["50-34", "52-42-30", "40", "46-30", "53-39", "53, 39"], ["5", "81"]),
    Fill(["alt+s", "ctrl+a"], ["11-12-13-14-15-17-19-21-24-28", "10-12-14-16-18-21-24-28-33-39-45-51", "18", "16",
                               "9-10-11-12-13-14-16-18-21-25-30-36-42", "11 13 15"], ["8-61"]),
    Fill(["alt+w", "ctrl+a"], ["2096", "2136", "1500", "2300"], ["499"]),
    Fill(["alt+d", "ctrl+a"], ["90", "60", "120"], ["29"]),
    Fill(["alt+p", "ctrl+a"], ["30", "27.5", "18.25", "45", "0.5"], ["1.2345"]),
]

WINDOWS = [
    Window(MAIN_TITLE, None, False, None),
    Window("バージョン情報", ["alt+h", "a"], True, check_about),
    Window(GEAR_TITLE, ["alt+v", "g"], False, check_gear_window, GEAR_FILLS),
    # The same window under an English locale, opened by the same keys.
    Window(GEAR_TITLE_ENGLISH, None, False, check_gear_window, GEAR_FILLS),
]
KNOWN_TITLES = {w.title: w for w in WINDOWS}
