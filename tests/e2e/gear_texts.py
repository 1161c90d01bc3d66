"""The gear window's words in the language that it shows: Japanese, or
English under an English locale, read from the gear tool's own catalogue
(core/gear/texts), so that the end-to-end scripts name the window's parts in
the language of the run without a second copy of the texts.

Access keys move as the window grows; they are left out of every compare
(`plain`), so a caption is known by its words alone.
"""
import os
import re
import sys

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(SOURCE, "tests", "source"))
import catalogue  # noqa: E402


def plain(text):
    """The caption without its access key: "比較(&M)", "Co&mpare" and the
    digit before an English caption, "&1 Power", as shown, "比較", "Compare"
    and "Power"."""
    return re.sub(r"\(&.\)|^&[0-9] ", "", text).replace("&", "")


def shown_plain(name):
    """An accessible name without the access key that Qt leaves in a
    Japanese caption: "チェーンリング(C) (T):" as "チェーンリング (T):"."""
    return re.sub(r"(?<=\S)\([A-Z0-9]\)", "", name)


def _english():
    """{(plain Japanese, note or None): plain English, in its plural form
    where it counts}."""
    return {(plain(e["japanese"]), e.get("note") or None):
            plain(e.get("englishPlural") or e["english"]) for e in catalogue.entries(SOURCE)}


class Words:
    """tr(japanese) -> what the window shows for it in the run's language."""

    def __init__(self, english):
        self.english = english
        self._table = _english() if english else {}

    def tr(self, japanese, disambiguation=None):
        if not self.english:
            return plain(japanese)
        key = (plain(japanese), disambiguation)
        if key not in self._table:
            raise KeyError(f"no English for '{japanese}' in the catalogue")
        return self._table[key]
