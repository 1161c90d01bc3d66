"""The soak run's panel invariants (soak_panels.check_*) held against gear
windows made of small stand-ins for the accessibles, without X or a bus: each
check passes on a window whose figures agree, also at the edge of what the
shown rounding allows, and fails, naming the figure, on a window where one
shown figure is off by more than that.

The stand-ins answer exactly the calls that the checks and the driver's
reading of the window make (soak_panels.parts_of, find, showing, table_of;
atspi_view.states). Every window is read in Japanese, in English and in
Japanese with a decimal comma.

All figures below are worked out by hand for set-up A, rings 50-34 and
sprockets 11-15 on a 2096 mm tyre, and set-up B, rings 52-36 and sprockets
11-14 on the same tyre:

  wheel diameter   2096 / π / 25.4 = 26.2668 in
  gear inches      rings/sprocket × 26.2668
  development      rings/sprocket × 2.096 m

  A 50×11  50/11 = 4.5455  119.395 → 119.4 in   9.5273 → 9.53 m
  A 50×15  50/15 = 3.3333   87.556 →  87.6 in   6.9867 → 6.99 m
  A 34×11  34/11 = 3.0909   81.188 →  81.2 in   6.4785 → 6.48 m
  A 34×15  34/15 = 2.2667   59.538 →  59.5 in   4.7509 → 4.75 m
  B 52×11  52/11 = 4.7273  124.170 → 124.2 in
  B 52×14  52/14 = 3.7143   97.563 →  97.6 in
  B 36×11  36/11 = 3.2727   85.964 →  86.0 in
  B 36×14  36/14 = 2.5714   67.543 →  67.5 in
"""
import re
import unittest

import soak_panels
from atspi_view import R
from gear_texts import Words
from session import Failure

LANGUAGES = [("Japanese", Words(english=False), "."), ("English", Words(english=True), "."),
             ("Japanese, decimal comma", Words(english=False), ",")]


# Stand-ins for the accessibles.

class StateSet:
    def __init__(self, states):
        self._states = list(states)

    def getStates(self):
        return self._states


class Accessible:
    def __init__(self, role, name="", description="", children=(), showing=True):
        self.role, self.name, self.description = role, name, description
        self.children = list(children)
        self.showing = showing

    @property
    def childCount(self):
        return len(self.children)

    def getChildAtIndex(self, i):
        return self.children[i]

    def getRole(self):
        return self.role

    def getState(self):
        return StateSet([R.STATE_ENABLED, R.STATE_VISIBLE] + ([R.STATE_SHOWING] if self.showing else []))

    def queryTable(self):
        raise NotImplementedError(f"'{self.name}' has no table interface")


class Table(Accessible):
    """A table: column headers and rows of (row header, cells), all texts."""

    def __init__(self, name, headers, rows, showing=True):
        super().__init__(R.ROLE_TABLE, name, showing=showing)
        self.headers = [Accessible(R.ROLE_TABLE_COLUMN_HEADER, text) for text in headers]
        self.rows = [(Accessible(R.ROLE_TABLE_ROW_HEADER, header), [Accessible(R.ROLE_TABLE_CELL, c) for c in cells])
                     for header, cells in rows]
        self.children = self.headers + [cell for _h, cells in self.rows for cell in cells]

    def queryTable(self):
        return TableInterface(self)


class TableInterface:
    def __init__(self, table):
        self._table = table
        self.nRows = len(table.rows)
        self.nColumns = len(table.headers)

    def getColumnHeader(self, column):
        return self._table.headers[column]

    def getRowHeader(self, row):
        return self._table.rows[row][0]

    def getAccessibleAt(self, row, column):
        return self._table.rows[row][1][column]


# The window as it shows itself.

def say(words, japanese, *args, disambiguation=None):
    """A text of the window in the run's language, its %1, %2, ... filled."""
    text = words.tr(japanese, disambiguation)
    for n in range(len(args), 0, -1):
        text = text.replace(f"%{n}", args[n - 1])
    return text


GEAR_COLUMNS = ["チェーンリング (T)", "スプロケット (T)", "ギア比", "ギアインチ (in)", "展開 (m)", "ゲインレシオ",
                "速度 (%1)", "ケイデンス (rpm)", "ステップ (%)", "登坂ケイデンス", "マーク"]
COMPARE_COLUMNS = ["B のギア", "B (in)", "B 登坂ケイデンス", "近い A のギア", "A (in)", "差 (%)"]
FIND_COLUMNS = ["ドライブトレイン", "登坂の最も軽いギア (rpm)", "最高速 (%1)", "レンジ (%)", "最大ステップ (%)",
                "平均ステップ (%)", "実質段数", "必要キャパシティ (T)", "チェーン (リンク)", "満たさない条件"]
NEAREST = ("条件を満たすものがないため、最も近い %n 通りを近い順に示します。"
           "満たさない条件とその差は右端の列にあります。")


class Window:
    """The texts of a gear window whose figures agree, written with a decimal
    point; a test changes one of them, then reads the window through the
    stand-ins in a language and with a separator.

    The checks read only some of the gear table's columns (name, gear
    inches, development, climbing cadence); the others are left blank."""

    def __init__(self):
        # [name, gear inches, development, climbing cadence, in the band]
        # Climbing at 10.0 km/h = 10000/60 = 166.667 m/min; cadence =
        # 166.667 / development:
        #   50×11  166.667 / 9.5273 = 17.49 → 17.5
        #   50×15  166.667 / 6.9867 = 23.85 → 23.9
        #   34×11  166.667 / 6.4785 = 25.73 → 25.7 (in a band from 25 rpm)
        #   34×15  166.667 / 4.7509 = 35.08 → 35.1 (in the band)
        self.gears = [["50×11", "119.4", "9.53", "17.5", False],
                      ["50×15", "87.6", "6.99", "23.9", False],
                      ["34×11", "81.2", "6.48", "25.7", True],
                      ["34×15", "59.5", "4.75", "35.1", True]]
        self.speed = ["10.0", "km/h"]
        # [B's gear, B's inches, nearest gear of A, A's inches, difference]:
        # nearest on a log scale, difference = B/A − 1 from the teeth:
        #   52×11 124.2: 50×11 (119.4)                  52/50 − 1 = +4.0 %
        #   52×14  97.6: 50×15 (87.6; 119.4 is farther)  52·15/(14·50) − 1 = 780/700 − 1 = +11.43 → +11.4 %
        #   36×11  86.0: 50×15 (87.6 is nearer than 81.2) 36·15/(11·50) − 1 = 540/550 − 1 = −1.82 → −1.8 %
        #   36×14  67.5: 34×15 (59.5; ratio 1.134 against 81.2's 1.202)
        #                                               36·15/(14·34) − 1 = 540/476 − 1 = +13.45 → +13.4 %
        self.compare_shown = True
        self.compare = [["52×11", "124.2", "50×11", "119.4", "+4.0"],
                        ["52×14", "97.6", "50×15", "87.6", "+11.4"],
                        ["36×11", "86.0", "50×15", "87.6", "-1.8"],
                        ["36×14", "67.5", "34×15", "59.5", "+13.4"]]
        # [line, A, B, B − A]:
        #   lowest  34×15 59.5, 36×14 67.5: +8.0; highest 50×11 119.4, 52×11 124.2: +4.8
        #   range   100 × (50/11)/(34/15) = 200.5 → 201 %; 100 × (52/11)/(36/14) = 183.8 → 184 %: −17
        #   4 distinct gears each: 0
        #   largest and mean step, one step a ring: 15/11 − 1 = 36.4 %; 14/11 − 1 = 27.3 %: −9.1
        self.summary = [["最も軽いギア (in)", "59.5", "67.5", "+8.0"],
                        ["最も重いギア (in)", "119.4", "124.2", "+4.8"],
                        ["レンジ (%)", "201", "184", "-17"],
                        ["実質段数", "4", "4", "0"],
                        ["最大ステップ (%)", "36.4", "27.3", "-9.1"],
                        ["平均ステップ (%)", "36.4", "27.3", "-9.1"]]
        self.chart_shown = True
        self.dots = ([f"A {name} {inches} in" for name, inches, *_rest in self.gears]
                     + [f"B {gear_b} {inches_b} in" for gear_b, inches_b, *_rest in self.compare])
        # Capacity needed: (50 − 34) + (15 − 11) = 20 T. The chains are only
        # held to an even number of links.
        self.fit = [("%1: %2", [("チェーン（巻き付け法）",), ("%1 リンク", "100")]),
                    ("%1: %2", [("チェーン（公式）",), ("%1 リンク", "102")]),
                    ("%1: %2", [("必要なキャパシティ",), ("%1 T", "20")])]
        self.teeth = ([50, 34], [11, 15])
        # [drivetrain, largest step, misses]; the largest steps of the
        # cassettes: 11-12-13-14-15-17-19-21-23-25-28: 17/15 − 1 = 13.3 %;
        # 11-12-13-14-16-18-20-22-25-28-32: 16/14 − 1 = 32/28 − 1 = 14.3 %;
        # 11-13-15-17-19-21-23-25-27-30-34: 13/11 − 1 = 18.2 %.
        self.ranked = True
        self.found = [["2× 50-34 / 11s 11–28", "13.3", []],
                      ["2× 50-34 / 11s 11–32", "14.3", []],
                      ["2× 46-30 / 11s 11–32", "14.3", []],
                      ["2× 50-34 / 11s 11–34", "18.2", []]]
        self.find_shown = True

    def nearest(self):
        """The find panel when nothing qualifies: each row's misses."""
        self.ranked = False
        self.found = [["2× 50-34 / 11s 11–28", "13.3", [("登坂 %1 rpm（%2 rpm に %3 足りない）", "55.0", "60", "5")]],
                      ["2× 50-34 / 11s 11–34", "18.2", [("最大ステップ %1 %（%2 % を %3 超える）", "18.2", "15", "3.2"),
                                                       ("最高速 %1 %2（%3 に %4 足りない）", "48.0", "km/h", "50", "2")]]]
        return self

    def frame(self, words, separator):
        def figure(text):
            return text.replace(".", separator)

        def gear_name(name):
            teeth, _blank, hub_gear = name.partition(" ")
            return say(words, "%1 %2速", teeth, hub_gear) if hub_gear else teeth

        def dot_name(dot):
            # A hub's dot is given as (gear, figure): the window words its
            # hub gear as the table does.
            if isinstance(dot, tuple):
                return gear_name(dot[0]) + " " + figure(dot[1])
            return figure(dot)

        def line(template, args):
            return say(words, template, *(line(a[0], a[1:]) if isinstance(a, tuple) else figure(a) for a in args))

        gear_rows = []
        for name, inches, development, climb, in_band in self.gears:
            ring, sprocket = name.split(" ")[0].split("×")
            cadence = say(words, "%1 帯内", figure(climb)) if in_band else figure(climb)
            gear_rows.append((gear_name(name), [ring, sprocket, "", figure(inches), figure(development), "", "", "",
                                                "", cadence, ""]))
        gear_table = Table(words.tr("ギア表"), [say(words, c, "km/h") for c in GEAR_COLUMNS], gear_rows)
        compare = Table(words.tr(soak_panels.COMPARE_TABLE), [words.tr(c) for c in COMPARE_COLUMNS],
                        [(str(n + 1), [gear_name(b), figure(inches_b), "", gear_name(a), figure(inches_a), figure(d)])
                         for n, (b, inches_b, a, inches_a, d) in enumerate(self.compare)],
                        showing=self.compare_shown)
        summary = Table(words.tr(soak_panels.COMPARE_SUMMARY), ["A", "B", words.tr("差 (B − A)")],
                        [(words.tr(name), [figure(a), figure(b), figure(d)]) for name, a, b, d in self.summary],
                        showing=self.compare_shown)
        chart = Accessible(R.ROLE_CHART, words.tr(soak_panels.CHART), showing=self.chart_shown,
                           children=[Accessible(R.ROLE_IMAGE, dot_name(dot)) for dot in self.dots])
        speed = Accessible(R.ROLE_LABEL, say(words, "速度 %1 %2", figure(self.speed[0]), self.speed[1]),
                           description=words.tr(soak_panels.CLIMB_SPEED))
        setup_a, figures = (words.tr(part) for part in soak_panels.FIT_FIGURES)
        fit = Accessible(R.ROLE_LABEL, "\n".join(line(template, args) for template, args in self.fit or []),
                         description=say(words, "%1: %2", setup_a, figures, disambiguation="set-up, field"))
        ranking = Accessible(R.ROLE_LABEL, words.tr(soak_panels.RANKED) if self.ranked
                             else words.tr(NEAREST).replace("%n", str(len(self.found))),
                             description=words.tr(soak_panels.FIND_RANKING))
        found = Table(words.tr(soak_panels.FIND_ROWS), [say(words, c, "km/h") for c in FIND_COLUMNS],
                      [(str(n + 1), [name, "", "", "", figure(step), "", "", "", "",
                                     words.tr("、").join(line(m[0], m[1:]) if isinstance(m, tuple) else m
                                                        for m in misses)])
                       for n, (name, step, misses) in enumerate(self.found)])
        tabs = Accessible(R.ROLE_PAGE_TAB_LIST, words.tr(soak_panels.PANELS),
                          children=[Accessible(R.ROLE_PAGE_TAB, words.tr(t)) for t in ("登坂", "取り付け")])
        pages = Accessible(R.ROLE_PANEL, children=[
            Accessible(R.ROLE_PANEL, children=[speed]),
            Accessible(R.ROLE_PANEL, children=[fit] if self.fit is not None else []),
            Accessible(R.ROLE_PANEL, children=[ranking, found] if self.find_shown else [])])
        client = Accessible(R.ROLE_FILLER, children=[
            gear_table, Accessible(R.ROLE_PANEL, children=[compare, summary]), chart, tabs, pages])
        return Accessible(R.ROLE_FRAME, children=[client])


def read(window, words, separator):
    """(parts, gear rows, gear headers, comparison rows) as the soak driver
    reads them (soak_windows.check_gear_window)."""
    parts = soak_panels.parts_of(window.frame(words, separator))
    headers, gears = soak_panels.table_of(soak_panels.find(parts, R.ROLE_TABLE, words.tr("ギア表")))
    comparison = soak_panels.find(parts, R.ROLE_TABLE, words.tr(soak_panels.COMPARE_TABLE))
    rows = soak_panels.table_of(comparison)[1] if soak_panels.showing(comparison) else []
    return parts, gears, headers, rows


def put(seq, index, value):
    seq[index] = value


class PanelCheck(unittest.TestCase):
    """One check, run by run_check on each window in every language."""

    def run_check(self, window, words, separator):
        raise NotImplementedError

    def assert_passes(self, window, word, change=None):
        for language, words, separator in LANGUAGES:
            with self.subTest(language=language):
                w = window()
                if change:
                    change(w)
                self.assertEqual(self.run_check(w, words, separator), word)

    def assert_fails(self, cases, window=Window):
        """cases: [(what is changed, change(window), the text that the
        failure names, written with a decimal point)]."""
        for what, change, named in cases:
            for language, words, separator in LANGUAGES:
                with self.subTest(what, language=language):
                    w = window()
                    change(w)
                    named_here = named(words) if callable(named) else named.replace(".", separator)
                    with self.assertRaisesRegex(Failure, re.escape(named_here)):
                        self.run_check(w, words, separator)


class CompareCheck(PanelCheck):
    def run_check(self, window, words, separator):
        parts, gears, _headers, _rows = read(window, words, separator)
        return soak_panels.check_compare(words, separator, parts, gears)

    def test_agreeing_window_passes(self):
        self.assert_passes(Window, "comparison")

    def test_hidden_comparison_is_not_checked(self):
        def hide(w):
            w.compare_shown = False
            w.compare[1][4] = "+20.0"
        self.assert_passes(Window, "comparison not shown", hide)

    def test_figures_at_the_edge_of_the_rounding_pass(self):
        # 52×14 against 50×15: the shown inches allow
        # (97.55/87.65 − 1) × 100 − 0.05 = 11.245 to (97.65/87.55 − 1) × 100 + 0.05 = 11.586;
        # +11.5 is 0.07 off the exact +11.43 and still inside.
        self.assert_passes(Window, "comparison", lambda w: put(w.compare[1], 4, "+11.5"))
        # Highest gear 124.2 − 119.4 = 4.8; each of the three figures may be
        # half a place off: 4.9 is within 0.15.
        self.assert_passes(Window, "comparison", lambda w: put(w.summary[1], 3, "+4.9"))

    def test_a_changed_figure_fails(self):
        self.assert_fails([
            # just above 11.586
            ("difference", lambda w: put(w.compare[1], 4, "+11.6"), "+11.6"),
            ("sign of the difference", lambda w: put(w.compare[2], 4, "+1.8"), "+1.8"),
            # (97.95/87.65 − 1) × 100 − 0.05 = 11.70 above the shown +11.4
            ("B's gear inches", lambda w: put(w.compare[1], 1, "98.0"), "98.0"),
            ("A's gear inches against the gear table", lambda w: put(w.compare[1], 3, "87.7"), "87.7"),
            # 34×11 shows 81.2 in the gear table
            ("nearest gear of A", lambda w: put(w.compare[1], 2, "34×11"), "34×11"),
            # |5.0 − 4.8| = 0.2 > 0.15
            ("summary difference", lambda w: put(w.summary[1], 3, "+5.0"), "+5.0"),
            # a count has no rounding, but the check allows 1.5: |−19 − (−17)| = 2
            ("summary difference in whole numbers", lambda w: put(w.summary[2], 3, "-19"), "-19"),
            ("summary figure of B", lambda w: put(w.summary[0], 2, "67.8"), "67.8"),
        ])


class ChartCheck(PanelCheck):
    def run_check(self, window, words, separator):
        parts, gears, _headers, rows = read(window, words, separator)
        return soak_panels.check_chart(words, separator, parts, gears, rows)

    def test_agreeing_window_passes(self):
        self.assert_passes(Window, "chart")

    def test_development_axis_without_comparison_passes(self):
        def development(w):
            w.compare_shown = False
            w.dots = [f"{name} {development} m" for name, _inches, development, *_rest in w.gears]
        self.assert_passes(Window, "chart", development)

    def test_hub_gears_meet_across_languages(self):
        # A hub's direct gear (ratio 1) on 50×11: the same 119.4 in as
        # without the hub. The table and the chart name it "50×11 2速", or
        # "50×11 gear 2" in English.
        self.assert_passes(Window, "chart", self.hub)

    @staticmethod
    def hub(w):
        w.gears = [["50×11 2", "119.4", "9.53", "17.5", False]]
        w.compare_shown = False
        w.dots = [("50×11 2", "119.4 in")]

    def test_a_changed_figure_fails(self):
        self.assert_fails([
            ("A's dot", lambda w: put(w.dots, 0, "A 50×11 119.5 in"), "A 50×11 119.5 in"),
            ("B's dot", lambda w: put(w.dots, 5, "B 52×14 97.7 in"), "B 52×14 97.7 in"),
            ("a dot of no gear", lambda w: put(w.dots, 1, "A 50×13 101.0 in"), "A 50×13 101.0 in"),
            ("a dot without its unit", lambda w: put(w.dots, 2, "A 34×11 81.2"), "A 34×11 81.2"),
            ("a missing dot of A", lambda w: w.dots.pop(3), "for 4 gears of A"),
            ("a missing dot of B", lambda w: w.dots.pop(), "and 4 of B"),
            ("the hub gear", lambda w: (self.hub(w), put(w.dots, 0, ("50×11 3", "119.4 in"))),
             lambda words: say(words, "%1 %2速", "50×11", "3") + " 119"),
        ])

    def test_a_changed_development_fails(self):
        def development(w):
            w.compare_shown = False
            w.dots = [f"{name} {development} m" for name, _inches, development, *_rest in w.gears]
            w.dots[2] = "34×11 6.49 m"
        self.assert_fails([("a dot's development", development, "34×11 6.49 m")])


class ClimbCheck(PanelCheck):
    def run_check(self, window, words, separator):
        parts, gears, headers, _rows = read(window, words, separator)
        return soak_panels.check_climb(words, separator, parts, gears, headers)

    def test_agreeing_window_passes(self):
        self.assert_passes(Window, "climb")

    def test_figures_at_the_edge_of_the_rounding_pass(self):
        # 50×11: speed 9.95 to 10.05 km/h, development 9.525 to 9.535 m:
        # 9.95 × 16.667 / 9.535 − 0.05 = 17.342 to 10.05 × 16.667 / 9.525 + 0.05 = 17.635.
        for cadence in ("17.4", "17.6"):
            self.assert_passes(Window, "climb", lambda w, c=cadence: put(w.gears[0], 3, c))

    def test_a_changed_figure_fails(self):
        self.assert_fails([
            ("cadence above", lambda w: put(w.gears[0], 3, "17.7"), "17.7"),
            ("cadence below", lambda w: put(w.gears[0], 3, "17.3"), "17.3"),
            # 34×15: 10.05 × 16.667 / 4.745 + 0.05 = 35.35 at the most
            ("cadence in the band", lambda w: put(w.gears[3], 3, "35.4"), "35.4"),
            # 166.667 / 9.405 − 0.05 = 17.67 at the least, against 17.5
            ("development", lambda w: put(w.gears[0], 2, "9.40"), "9.40"),
            # 10.45 × 16.667 / 9.535 − 0.05 = 18.21 at the least
            ("speed", lambda w: put(w.speed, 0, "10.5"), "10.5"),
            # 10 mph = 16093.44/60 = 268.2 m/min: 28.2 rpm on 9.53 m
            ("unit", lambda w: put(w.speed, 1, "mph"), "mph"),
        ])


class FitCheck(PanelCheck):
    def run_check(self, window, words, separator):
        parts, _gears, _headers, _rows = read(window, words, separator)
        return soak_panels.check_fit(words, parts, window.teeth)

    def test_agreeing_window_passes(self):
        self.assert_passes(Window, "fit")

    def test_other_tooth_figures_are_not_taken_for_the_capacity(self):
        # With a derailleur the needed capacity is on its own line with the
        # limit, beside the largest sprocket (15 T) and the rings' difference
        # (50 − 34 = 16 T, at its limit): neither is the capacity.
        def derailleur(w):
            w.fit[2:] = [("%1 %2 T / 上限 %3 T: %4", [("キャパシティ",), "20", "37", ("収まる",)]),
                         ("%1 %2 T / 上限 %3 T: %4", [("最大スプロケット",), "15", "34", ("収まる",)]),
                         ("%1 %2 T / 上限 %3 T: %4", [("前の歯数差",), "16", "16", ("収まる",)])]
        self.assert_passes(Window, "fit", derailleur)

    def test_broken_setup_still_holds_the_chain(self):
        def broken(w):
            w.teeth = None
        self.assert_passes(Window, "fit (set-up broken)", broken)
        self.assert_fails([("odd chain", lambda w: (broken(w), put(w.fit, 0, (w.fit[0][0], [w.fit[0][1][0], ("%1 リンク", "99")]))),
                            lambda words: say(words, "%1 リンク", "99"))])

    def test_a_changed_figure_fails(self):
        self.assert_fails([
            ("odd chain by wrap", lambda w: put(w.fit, 0, (w.fit[0][0], [w.fit[0][1][0], ("%1 リンク", "101")])),
             lambda words: say(words, "%1 リンク", "101")),
            ("odd chain by formula", lambda w: put(w.fit, 1, (w.fit[1][0], [w.fit[1][1][0], ("%1 リンク", "103")])),
             lambda words: say(words, "%1 リンク", "103")),
            ("capacity needed", lambda w: put(w.fit, 2, (w.fit[2][0], [w.fit[2][1][0], ("%1 T", "21")])),
             "capacity needed 21"),
            ("capacity at the derailleur", lambda w: put(w.fit, 2, ("%1 %2 T / 上限 %3 T: %4",
                                                                   [("キャパシティ",), "19", "37", ("収まる",)])),
             "capacity needed 19"),
            ("figures gone", lambda w: setattr(w, "fit", None), "no fit figures"),
        ])


class FindCheck(PanelCheck):
    def run_check(self, window, words, separator):
        parts, _gears, _headers, _rows = read(window, words, separator)
        return soak_panels.check_find(words, separator, parts)

    def test_ranked_window_passes(self):
        self.assert_passes(Window, "find ranked")

    def test_nearest_window_passes(self):
        self.assert_passes(lambda: Window().nearest(), "find nearest")

    def test_steps_rank_as_numbers(self):
        # 10s 12-13-...-21: 13/12 − 1 = 8.3 % ranks before 13.3 %, though
        # "13.3" sorts before "8.3" as text.
        self.assert_passes(Window, "find ranked", lambda w: w.found.insert(0, ["2× 50-34 / 10s 12–21", "8.3", []]))

    def test_a_changed_figure_fails(self):
        self.assert_fails([
            ("step out of order", lambda w: put(w.found[1], 1, "12.0"), "12.0"),
            ("a miss in a ranked row", lambda w: put(w.found[2], 2, [("%1 %2 T（%3 T を %4 T 超える）",
                                                                   ("最大スプロケット",), "32", "30", "2")]),
             lambda words: say(words, "%1 %2 T（%3 T を %4 T 超える）", words.tr("最大スプロケット"), "32", "30", "2")),
            ("no find panel", lambda w: setattr(w, "find_shown", False), "no find panel"),
        ])
        self.assert_fails([
            ("a miss naming no constraint", lambda w: w.found[1][2].append("重量 9.1 kg"),
             lambda _words: "重量 9.1 kg"),
            ("a row missing nothing", lambda w: put(w.found[0], 2, []), "2× 50-34 / 11s 11–28"),
        ], window=lambda: Window().nearest())


if __name__ == "__main__":
    unittest.main()
