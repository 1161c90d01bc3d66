"""The gear window's panels in the soak run: the comparison with set-up B,
the chart, and the side panels' tabs (climbing, fit, find), driven now and
then, and what must hold between them and the gear table.

Each invariant is worked out here from what the window itself shows (never
by asking the program for the answer), within the rounding that the shown
decimals allow. A part that is not on show, or whose inputs are broken, is
counted as skipped: it still shows what it showed for its last whole inputs.
"""
import re
from decimal import Decimal, InvalidOperation

import atspi_view
from atspi_view import R, states
from gear_texts import shown_plain
from session import Failure, click, run

# The window's parts by their accessible names (Japanese; gear_texts gives
# the run's language).
CHART = "ギアのグラフ"
AXIS = "グラフの横軸"
COMPARE_TABLE = "比較表"
COMPARE_SUMMARY = "比較のまとめ"
PANELS = "パネル"
FIND_ROWS = "候補"
FIND_RANKING = "並び順"  # the ranking line's description
RANKED = "並び順: 最大ステップの小さい順、次に必要なレンジを超える分の少ない順、次に歯数の合計の少ない順。"
CLIMB_SPEED = "登坂速度"  # the climbing speed line's description
FIT_FIGURES = ("設定 A", "取り付けの結果")  # "%1: %2"
SETUP_B = "設定 B: "
SWAP = "A と B を入れ替え(&X)"
TO_B = "B に入れて比較(&Z)"

# Metres a crank turn must cover per minute, per unit of speed shown.
METRES_PER_MINUTE = {"km/h": Decimal(1000) / 60, "mph": Decimal("1609.344") / 60}

# Fields the driver fills in whole: (accessible name's parts, texts taken,
# texts refused); the parts in LITERALS are the same in every language. A
# decimal point becomes the locale's separator.
LITERALS = {" (%)", " (W)", ": "}
FIELDS = [
    ((SETUP_B, "チェーンリングの歯数"), ["50-34", "46-30", "40", "53-39", "48-35-24"], ["5", "81", ""]),
    ((SETUP_B, "スプロケットの歯数"), ["11-12-13-14-15-17-19-21-24-28", "10-12-14-16-18-21-24-28-33-39-45-51",
                                   "11-13-15-17-19-22-25-28-32", "16"], ["8-61", "x"]),
    ((SETUP_B, "タイヤ周長 (mm)"), ["2096", "2136", "1500"], ["499"]),
    ((SETUP_B, "ケイデンス (rpm)"), ["90", "60"], ["29"]),
    ((SETUP_B, "速度"), ["30", "27.5"], ["1.2345"]),
    (("勾配", " (%)"), ["6", "10", "0", "15.5", "-2", "3"], ["99", "abc"]),
    (("出力", " (W)"), ["200", "120", "350", "80"], ["-1", "1e9"]),
    (("設定 A", ": ", "チェーンステー長 (mm)"), ["415", "405.5", "440"], ["10", ""]),
    (("登坂の最低ケイデンス (rpm)",), ["60", "70", "50"], ["0", "x"]),
    (("最高速",), ["50", "45", "60"], ["-5"]),
    (("許せる最大ステップ (%)",), ["", "15", "20"], ["0"]),
]


def generate(rng, separator):
    """One panel action as a JSON-able dict."""
    r = rng.random()
    if r < 0.15:
        return {"do": "panel", "what": "view", "key": rng.choice(["c", "m"])}
    if r < 0.30:
        return {"do": "panel", "what": "tab", "index": rng.randrange(3)}
    if r < 0.40:
        return {"do": "panel", "what": "press", "button": SWAP}
    if r < 0.50:
        return {"do": "panel", "what": "axis", "key": rng.choice(["Up", "Down"])}
    if r < 0.60:
        return {"do": "panel", "what": "find_to_b", "row": rng.randrange(5)}
    parts, takes, refuses = rng.choice(FIELDS)
    text = rng.choice(takes if rng.random() < 0.8 else refuses).replace(".", separator)
    return {"do": "panel", "what": "set", "field": list(parts), "text": text}


# Reading the window.

def parts_of(frame):
    """Every accessible of the window but the items inside tables, charts,
    lists and combo boxes, which are read through their own object."""
    out = []

    def walk(acc):
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None:
                continue
            out.append(child)
            if child.getRole() not in (R.ROLE_TABLE, R.ROLE_CHART, R.ROLE_LIST, R.ROLE_COMBO_BOX,
                                       R.ROLE_MENU_BAR, R.ROLE_PAGE_TAB_LIST):
                walk(child)
    walk(frame)
    return out


def find(parts, role, name=None, description=None):
    for acc in parts:
        if acc.getRole() == role and (name is None or shown_plain(acc.name) == name) and (
                description is None or acc.description == description):
            return acc
    return None


def showing(acc):
    return acc is not None and R.STATE_SHOWING in states(acc)


def table_of(acc):
    """(headers, [(row header, [cells])]) of a table."""
    t = acc.queryTable()
    headers = [t.getColumnHeader(c).name if t.getColumnHeader(c) else "" for c in range(t.nColumns)]
    rows = []
    for r in range(t.nRows):
        header = t.getRowHeader(r)
        rows.append((header.name if header else "", [t.getAccessibleAt(r, c).name for c in range(t.nColumns)]))
    return headers, rows


def number(text, separator):
    """(value, half of the last shown place) of a figure as shown, or None."""
    text = text.strip().replace(separator, ".").lstrip("+")
    try:
        value = Decimal(text)
    except InvalidOperation:
        return None
    places = -value.as_tuple().exponent if value.as_tuple().exponent < 0 else 0
    return value, Decimal(5) / 10 ** (places + 1)


def gear_key(name):
    """(chainring, sprocket, hub gear) of a gear's name, "52×11", "52×11 3速"
    or "52×11 gear 3", so that the chart's names and the table's meet."""
    match = re.fullmatch(r"(\d+)×(\d+)(?:\D*?(\d+)\D*)?", name.strip())
    return match.groups() if match else None


# Acting on the window.

def gear_frame(soak):
    frames = atspi_view.top_levels(soak.window.app, R.ROLE_FRAME, soak.gear_title)
    return frames[0] if frames else None


def click_on(acc):
    x, y, w, h = atspi_view.extents(acc)
    if w <= 0 or h <= 0:
        return False
    click(x + w // 2, y + h // 2)
    return True


def do(soak, action, window):
    """Does the panel action in the gear window (X window id `window`);
    a part that is not on show is left alone, as a user cannot reach it."""
    words = soak.words
    what = action["what"]
    if what == "view":
        run(["xdotool", "key", "--clearmodifiers", "alt+v"])
        run(["xdotool", "sleep", "0.2", "key", action["key"]])
        return
    frame = gear_frame(soak)
    if frame is None:
        return
    parts = parts_of(frame)
    if what == "tab":
        tabs = find(parts, R.ROLE_PAGE_TAB_LIST)
        if showing(tabs) and action["index"] < tabs.childCount:
            click_on(tabs.getChildAtIndex(action["index"]))
    elif what == "press":
        button = find(parts, R.ROLE_PUSH_BUTTON, words.tr(action["button"]))
        if showing(button):
            click_on(button)
    elif what == "axis":
        axis = find(parts, R.ROLE_COMBO_BOX, words.tr(AXIS))
        if showing(axis) and click_on(axis):
            run(["xdotool", "sleep", "0.2", "key", action["key"], "sleep", "0.1", "key", "Return"])
    elif what == "find_to_b":
        rows = find(parts, R.ROLE_TABLE, words.tr(FIND_ROWS))
        button = find(parts, R.ROLE_PUSH_BUTTON, words.tr(TO_B))
        if showing(rows) and showing(button) and action["row"] < rows.queryTable().nRows:
            if click_on(rows.queryTable().getAccessibleAt(action["row"], 0)):
                click_on(button)
    elif what == "set":
        name = "".join(part if part in LITERALS else words.tr(part) for part in action["field"])
        field = find(parts, R.ROLE_TEXT, name)
        if showing(field) and R.STATE_ENABLED in states(field) and click_on(field):
            run(["xdotool", "key", "--clearmodifiers", "ctrl+a"])
            if action["text"]:
                run(["xdotool", "type", "--delay", "20", "--", action["text"]])
            else:
                run(["xdotool", "key", "BackSpace"])


# The invariants. Each returns the word it is counted under.

def check_compare(words, separator, parts, gears):
    """Every comparison row: its nearest gear of A shows A's gear inches as
    the gear table does, and its difference is B's gear inches over A's,
    less one, in per cent, within the shown rounding; every summary line's
    difference is B's figure minus A's, within the shown rounding."""
    table = find(parts, R.ROLE_TABLE, words.tr(COMPARE_TABLE))
    if not showing(table):
        return "comparison not shown"
    inches_of_a = {gear_key(name): cells[3] for name, cells in gears}
    _headers, rows = table_of(table)
    # Column 2 is B's cadence on the climb, which the core and widget tests check.
    for _n, (gear_b, inches_b, _climb_b, gear_a, inches_a, difference) in rows:
        if inches_of_a.get(gear_key(gear_a)) != inches_a:
            raise Failure(f"comparison row {gear_b}: A's {gear_a} shows {inches_a} in, "
                          f"the gear table {inches_of_a.get(gear_key(gear_a))}")
        (b, hb), (a, ha), (d, hd) = (number(t, separator) for t in (inches_b, inches_a, difference))
        low, high = ((b - hb) / (a + ha) - 1) * 100 - hd, ((b + hb) / (a - ha) - 1) * 100 + hd
        if not low <= d <= high:
            raise Failure(f"comparison row {gear_b}: difference {difference} % is not {inches_b} over "
                          f"{inches_a} (between {low:.3f} and {high:.3f})")
    summary = find(parts, R.ROLE_TABLE, words.tr(COMPARE_SUMMARY))
    for line, (a_text, b_text, difference) in table_of(summary)[1]:
        shown = [number(t, separator) for t in (a_text, b_text, difference)]
        if None in shown:
            continue  # "—": no such figure for one of the set-ups
        (a, ha), (b, hb), (d, hd) = shown
        if abs(d - (b - a)) > ha + hb + hd:
            raise Failure(f"comparison summary '{line}': difference {difference} is not {b_text} − {a_text}")
    return "comparison"


def check_chart(words, separator, parts, gears, comparison_rows):
    """Every dot of the chart is named by its gear and its figure on the
    chosen axis, as the gear table (A) or the comparison table (B) shows it,
    and each set-up has a dot per gear."""
    chart = find(parts, R.ROLE_CHART, words.tr(CHART))
    if not showing(chart):
        return "chart not shown"
    table = {"A": {gear_key(name): cells for name, cells in gears}, "B": {}}
    for _n, cells in comparison_rows:
        table["B"][gear_key(cells[0])] = [None, None, None, cells[1], None]
    dots = {"A": 0, "B": 0}
    for i in range(chart.childCount):
        name = chart.getChildAtIndex(i).name
        # A hub gear follows the teeth: "50×11 2速", "50×11 gear 2".
        match = re.fullmatch(r"(?:([AB]) )?(\d+×\d+(?: \S+| gear \d+)?) (\S+) (in|m)", name)
        if match is None:
            raise Failure(f"a chart dot is named '{name}'")
        setup, gear, figure, axis = match.groups()
        setup = setup or "A"
        dots[setup] += 1
        cells = table[setup].get(gear_key(gear))
        if cells is None:
            raise Failure(f"the chart's dot '{name}' is no gear of {setup}'s table")
        shown = cells[3 if axis == "in" else 4]
        if shown is not None and shown != figure:
            raise Failure(f"the chart's dot '{name}' against the table's {shown}")
    if dots["A"] != len(gears) or dots["B"] not in (0, len(comparison_rows)):
        raise Failure(f"the chart has {dots} dots for {len(gears)} gears of A and {len(comparison_rows)} of B")
    return "chart"


def check_climb(words, separator, parts, gears, headers):
    """Every gear's climbing cadence is the climbing speed over the gear's
    development, within the shown rounding."""
    speed = find(parts, R.ROLE_LABEL, description=words.tr(CLIMB_SPEED))
    match = re.fullmatch(r"\D*?(-?[\d.,]+) (km/h|mph)", speed.name if speed else "")
    if match is None:
        return "climb without a speed"
    v, hv = number(match.group(1), separator)
    per_minute = METRES_PER_MINUTE[match.group(2)]
    column = headers.index(words.tr("登坂ケイデンス"))
    checked = 0
    for name, cells in gears:
        shown = re.match(r"-?[\d.,]+", cells[column])
        if not shown:
            continue
        (rpm, hr), (development, hd) = number(shown.group(), separator), number(cells[4], separator)
        low = (v - hv) * per_minute / (development + hd) - hr
        high = (v + hv) * per_minute / (development - hd) + hr
        if not low <= rpm <= high:
            raise Failure(f"{name}: climbing cadence {cells[column]} at {speed.name} on {cells[4]} m "
                          f"(between {low:.2f} and {high:.2f})")
        checked += 1
    return "climb" if checked else "climb without cadences"


def check_fit(words, parts, teeth):
    """Set-up A's fit figures: every chain is an even number of links, and
    the capacity needed is the rings' difference plus the sprockets'."""
    name = words.tr("%1: %2", "set-up, field")
    description = name.replace("%1", words.tr(FIT_FIGURES[0])).replace("%2", words.tr(FIT_FIGURES[1]))
    figures = find(parts, R.ROLE_LABEL, description=description)
    if figures is None:
        raise Failure(f"the gear window has no fit figures '{description}'")
    text = figures.name
    for links in re.findall(r"(\d+) (?:リンク|links)", text):
        if int(links) % 2:
            raise Failure(f"the fit figures show an odd chain: {text!r}")
    if teeth is None:
        return "fit (set-up broken)"
    rings, sprockets = teeth
    needed = max(rings) - min(rings) + max(sprockets) - min(sprockets)
    for line in text.splitlines():
        match = re.match(r"(?:必要なキャパシティ: |Capacity needed: |キャパシティ |Capacity )(\d+) [Tt]\b", line)
        if match and int(match.group(1)) != needed:
            raise Failure(f"capacity needed {match.group(1)} for rings {rings} and sprockets {sprockets} "
                          f"(expected {needed})")
    return "fit"


# What names a constraint in a miss: the words its text begins with, a
# derailleur's limits named as the fit panel names them.
MISSES = ("登坂 ", "最高速 ", "最大ステップ ", "キャパシティ ", "最大スプロケット ", "前の歯数差 ",
          "Climb ", "Top speed ", "Largest step ", "Capacity ", "Largest sprocket ", "Front difference ")


def check_find(words, separator, parts):
    """The find panel's rows: ranked as its line says (largest step
    smallest first, none missing anything), or, when none qualifies, each
    row says which constraints it misses."""
    table = find(parts, R.ROLE_TABLE, words.tr(FIND_ROWS))
    ranking = find(parts, R.ROLE_LABEL, description=words.tr(FIND_RANKING))
    if table is None or ranking is None:
        raise Failure("the gear window has no find panel")
    headers, rows = table_of(table)
    if words.tr("最大ステップ (%)") not in headers:
        # The list's headings are read through its first row: none yet
        # while the first search runs.
        raise Failure(f"the find list shows no headings yet: {headers}")
    step = headers.index(words.tr("最大ステップ (%)"))
    misses = headers.index(words.tr("満たさない条件"))
    if ranking.name == words.tr(RANKED):
        steps = [number(cells[step], separator) for _n, cells in rows]
        steps = [s[0] for s in steps if s is not None]
        if steps != sorted(steps):
            raise Failure(f"find rows not ranked as '{ranking.name}': largest steps "
                          f"{[cells[step] for _n, cells in rows]}")
        for _n, cells in rows:
            if cells[misses]:
                raise Failure(f"find row {cells[0]} is ranked as qualifying but misses '{cells[misses]}'")
        return "find ranked"
    for _n, cells in rows:
        for miss in cells[misses].split(", " if words.english else "、"):
            if not miss.startswith(MISSES):
                raise Failure(f"find row {cells[0]}: '{miss}' names no constraint ({ranking.name})")
    return "find nearest" if rows else "find empty"
