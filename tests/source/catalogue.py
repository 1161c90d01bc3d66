"""The gear tool's catalogue of words (core/gear/texts/words_*.cpp) and the
words the code looks up in it, read from the C++ source: string literals
with their escapes, adjacent literals joined as the compiler joins them.

An entry is `{"日本語", "English"}` or designated, `{.japanese = ...,
.english = ..., .note = ..., .englishPlural = ...}`; a look-up is a call of
Tr, TrCounted (the Qt side), Word or Counted (the core) whose first
arguments are the Japanese text and, where it has one, the note.
"""
import glob
import os
import re

FIELDS = ("japanese", "english", "note", "englishPlural")
_LITERAL = r'"(?:[^"\\\n]|\\.)*"'
_LITERALS = rf"(?:{_LITERAL}\s*)+"
_ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}


def _text(literals):
    """The joined value of adjacent literals."""
    parts = re.findall(_LITERAL, literals)
    return "".join(re.sub(r"\\(.)", lambda m: _ESCAPES[m.group(1)], p[1:-1]) for p in parts)


def _without_comments(source):
    """The source with its comments blanked, literals kept whole."""
    return re.sub(rf"({_LITERAL})|//[^\n]*|/\*.*?\*/", lambda m: m.group(1) or " ", source,
                  flags=re.S)


def catalogue_files(source_dir):
    return sorted(glob.glob(os.path.join(source_dir, "core", "gear", "texts", "words_*.cpp")))


def entries(source_dir):
    """Every entry, as {field: text}, with the file it is in."""
    found = []
    item = re.compile(rf"\s*(?:\.(\w+)\s*=\s*)?({_LITERALS}|\{{\s*\}})\s*,?")
    for path in catalogue_files(source_dir):
        source = _without_comments(open(path, encoding="utf-8").read())
        table = source[source.index("kWords[] = {") + len("kWords[] = {"):source.rindex("};")]
        for body in re.findall(rf"\{{((?:\s*(?:\.\w+\s*=\s*)?(?:{_LITERALS}|\{{\s*\}})\s*,?)+)\}}",
                               table):
            entry, place = {"file": path}, 0
            for name, value in item.findall(body):
                field = name or FIELDS[place]
                place = FIELDS.index(field) + 1
                entry[field] = "" if value.startswith("{") else _text(value)
            found.append(entry)
    return found


_LOOKUP = re.compile(rf"\b(Tr|TrCounted|Word|Counted)\(\s*(?:({_LITERALS})(?:,\s*({_LITERALS})(?=[,)]))?|(\w+))")


def lookups(paths):
    """Every look-up in the files: (path, line, Japanese, note or "", name
    of the argument when it is no literal)."""
    found = []
    for path in paths:
        source = _without_comments(open(path, encoding="utf-8").read())
        for match in _LOOKUP.finditer(source):
            line = source.count("\n", 0, match.start()) + 1
            japanese, note, name = match.group(2), match.group(3), match.group(4)
            if japanese is None and name in ("const", "std"):
                continue  # a declaration or definition
            found.append((path, line, _text(japanese) if japanese else None,
                          _text(note) if note else "", name))
    return found
