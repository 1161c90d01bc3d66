"""The gear tool's words have one source, the catalogue in core/gear/texts:
every text the Qt side and the core look up is in it, with the same places
("%1", "%n") in Japanese and English; every entry of it is looked up; no
entry is written twice; and every look-up names its text as a literal, so
that this check sees it.

    words_check.py SOURCE_DIR
"""
import collections
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogue  # noqa: E402

# The folders whose code looks words up.
LOOKING_UP = ("core", "ui/gear", "app", "web/module")
# A wrapper passes on the text it was given under this name.
PASSED_ON = "japanese"


def places(text):
    return sorted(set(re.findall(r"%[1-9n]", text)))


def main(source_dir):
    problems = []
    entries = catalogue.entries(source_dir)
    keys = collections.Counter((e["japanese"], e.get("note", "")) for e in entries)
    for (japanese, note), count in keys.items():
        if count > 1:
            problems.append(f"written {count} times: {japanese!r} {note!r}")
    for e in entries:
        for field in ("japanese", "english"):
            if not e.get(field):
                problems.append(f"{e['file']}: an entry without its {field} text: {e}")
        # The form for one may name the one instead of writing "%n".
        forms = [(e.get("english", ""), bool(e.get("englishPlural")))]
        if e.get("englishPlural"):
            forms.append((e["englishPlural"], False))
        for english, may_drop_count in forms:
            wanted = [p for p in places(e["japanese"]) if not (may_drop_count and p == "%n")]
            have = [p for p in places(english) if not (may_drop_count and p == "%n")]
            if have != wanted:
                problems.append(f"{e['japanese']!r} and {english!r} differ in their places")

    paths = [p for folder in LOOKING_UP
             for p in glob.glob(os.path.join(source_dir, folder, "**", "*.*"), recursive=True)
             if p.endswith((".cpp", ".h"))]
    used = set()
    for path, line, japanese, note, name in catalogue.lookups(paths):
        where = f"{os.path.relpath(path, source_dir)}:{line}"
        if japanese is None:
            if name != PASSED_ON:
                problems.append(f"{where}: a look-up of {name}, not of a literal text")
            continue
        if (japanese, note) not in keys:
            problems.append(f"{where}: not in the catalogue: {japanese!r}" +
                            (f" (note {note!r})" if note else ""))
        used.add((japanese, note))
    for japanese, note in sorted(set(keys) - used):
        problems.append(f"in the catalogue but never looked up: {japanese!r}" +
                        (f" (note {note!r})" if note else ""))

    if problems:
        print("FAIL:", *problems, sep="\n", file=sys.stderr)
        return 1
    print(f"PASS: {len(keys)} entries, every one looked up")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
