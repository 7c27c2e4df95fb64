#!/usr/bin/env python3
"""Writes the built-in face catalogue, resources/zelvorn.json.

The catalogue is the hand-picked faces of classics.py followed, per theme, by
faces combined from the parts of parts.py along the recipes of themes.py; then
the greatest hits of classics.py are moved to the front of the file.
The output depends on nothing but these files: the same inputs always give
the same bytes, so the committed JSON can be checked against a fresh run.

Usage: generate.py [--out PATH]     (default: resources/zelvorn.json of this tree)
"""

import argparse
import itertools
import json
import os
import re
import sys
import unicodedata
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from classics import CLASSICS, GREATEST_HITS  # noqa: E402
from parts import ARMS, BRACKETS, CHEEKS, EYES, MOUTHS, PROPS  # noqa: E402
from themes import THEMES  # noqa: E402
from things import SECTIONS, THING  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "zelvorn.json"))

# Slot order of a face, and where each slot's named pools live.
PAIR_SLOTS = {"A": ARMS, "B": BRACKETS, "I": ARMS, "C": CHEEKS, "E": EYES}
SINGLE_SLOTS = {"M": MOUTHS, "P": PROPS, "Q": PROPS}
SLOT_ORDER = "QABICEMP"

MAX_TAGS = 9
# A face of a section names its thing with one or more words: a shorter list keeps
# the thing's words from being crowded by the words of the parts.
SECTION_TAGS = 8
# A combined face wider than this many character cells would shrink below the
# smallest size the tiles paint faces at, so it is not offered.
MAX_CELLS = 22
TAG_RE = re.compile(r"^[a-z0-9]+$")

# Codepoints the text fonts do not draw and colour-emoji fonts would: faces stay text.
EMOJI_BMP = set("⌚⌛⏩⏪⏫⏬⏰⏳◽◾☔☕♿⚓⚡⚪⚫⚽⚾⛄⛅⛎⛔⛪⛲⛳⛵⛺⛽✅✊✋✨❌❎❓❔❕❗➕➖➗➰➿⬛⬜⭐⭕")


def is_emoji(ch):
    cp = ord(ch)
    return cp >= 0x1F000 or ch in EMOJI_BMP or 0x2648 <= cp <= 0x2653


def cells(text):
    """Rough width in monospace cells, as the CJK face font draws it."""
    n = 0
    for ch in text:
        if unicodedata.combining(ch) or unicodedata.category(ch) in ("Mn", "Me", "Cf"):
            continue
        n += 2 if unicodedata.east_asian_width(ch) in ("W", "F", "A") else 1
    return n


# Invisible format characters (a zero-width space, a byte order mark) copy along
# unseen and break searching for a face by its text; a joiner a face needs to be
# drawn right would be named here, with the reason. No face needs one today.
NEEDED_FORMAT_CHARACTERS = {}


def face_problem(face):
    """Why a face cannot go into the catalogue, or None."""
    if not face or face != face.strip() or "  " in face:
        return "blank or padded"
    for ch in face:
        if unicodedata.category(ch) in ("Cc", "Zl", "Zp") or ch == "\t":
            return "control character"
        if unicodedata.category(ch) == "Cf" and ch not in NEEDED_FORMAT_CHARACTERS:
            return "invisible format character U+%04X" % ord(ch)
        if is_emoji(ch):
            return "emoji codepoint U+%04X" % ord(ch)
    return None


# Faces that differ only by white space look alike in a tile and both come up for the same
# query, so they count as one face: the key they are compared by drops every space.
SPACE_RE = re.compile(r"\s+")


def same_face_key(face):
    return SPACE_RE.sub("", face)


class Taken:
    """The faces already in the catalogue, by their key: a face that differs from one of
    them only by spaces is the same face."""

    def __init__(self):
        self.entries = {}

    def __contains__(self, face):
        return same_face_key(face) in self.entries

    def add(self, entry):
        self.entries[same_face_key(entry["t"])] = entry

    def fold(self, face, tags):
        """Gives the entry holding a face spaced differently from this one the tags it lacks."""
        kept = self.entries[same_face_key(face)]
        if kept["t"] != face:
            kept["g"] = kept["g"] + [t for t in tags if t not in kept["g"]]


def words(text):
    return [w for w in text.split() if w]


def merge_tags(*groups):
    seen, out = set(), []
    for group in groups:
        for w in group:
            if w not in seen:
                seen.add(w)
                out.append(w)
    return out[:MAX_TAGS]


def stable_key(*parts):
    """A fixed pseudo-random sort key: the same on every run and every Python."""
    return zlib.crc32("\x1f".join(parts).encode("utf-8"))


def pool(slot, ref, thing=None):
    if ref == THING:
        return [g if isinstance(g, tuple) else (g, "") for g in thing]
    if isinstance(ref, str):
        table = PAIR_SLOTS.get(slot) or SINGLE_SLOTS[slot]
        return table[ref]
    return ref


def combine(recipe, thing=None):
    """Every face a recipe can build, as (face text, the parts chosen), in recipe order.
    A slot holding THING takes the glyphs of the thing given."""
    pools = []
    for slot in SLOT_ORDER:
        ref = recipe.get(slot)
        if ref is None:
            pools.append([("", "", "")] if slot in PAIR_SLOTS else [("", "")])
        else:
            pools.append(pool(slot, ref, thing))
    out = []
    for choice in itertools.product(*pools):
        q, a, b, i, c, e, m, p = choice
        face = q[0] + a[0] + b[0] + i[0] + c[0] + e[0] + m[0] + e[1] + c[1] + i[1] + b[1] + a[1] + p[0]
        out.append((face, choice))
    return out


def meaning(choice):
    """The words of the parts a face was built from, eyes and mouth first."""
    q, a, b, i, c, e, m, p = choice
    out = []
    for part in (e, m, c, i, a, b, q, p):
        out.extend(words(part[-1]))
    return out


def interleave(lists):
    """Round-robin over lists so a theme's first faces show every recipe."""
    for group in itertools.zip_longest(*lists):
        for item in group:
            if item is not None:
                yield item


def lead_with(entries, faces):
    """The entries with those of the given faces first, in the given order, and the
    rest after them in their own order. Entries are moved, never changed."""
    where = {e["t"]: i for i, e in enumerate(entries)}
    picked = []
    for face in faces:
        if face not in where:
            raise SystemExit("greatest hit %r is not in the catalogue" % face)
        if where[face] in picked:
            raise SystemExit("greatest hit %r is listed twice" % face)
        picked.append(where[face])
    chosen = set(picked)
    return [entries[i] for i in picked] + [e for i, e in enumerate(entries) if i not in chosen]


def ordered(name, key, recipes, thing=None):
    """The faces of each recipe in a fixed pseudo-random order, as lists for interleave."""
    out = []
    for k, recipe in enumerate(recipes):
        made = combine(recipe, thing)
        made.sort(key=lambda fc: (stable_key(name, key, str(k), fc[0]), fc[0]))
        out.append([(face, choice, recipe) for face, choice in made])
    return out


def usable(face, taken):
    return face not in taken and not face_problem(face) and cells(face) <= MAX_CELLS


def add_sections(entries, taken, name):
    """A theme's sections: each thing a section lists gets its own faces, built by the
    section's frames (or the thing's own) around the thing's glyphs and tagged first with
    the category, then the thing's words, then the section's and the parts' words."""
    for sec in SECTIONS.get(name, []):
        for words_of_thing, glyphs, *more in sec["things"]:
            want = more[0] if more else sec["each"]
            frames = more[1] if len(more) > 1 else sec["frames"]
            thing_words = words(words_of_thing)
            got = 0
            key = sec["label"] + "/" + thing_words[0]
            for face, choice, recipe in interleave(ordered(name, key, frames, glyphs)):
                if got >= want:
                    break
                if not usable(face, taken):
                    continue
                got += 1
                tags = merge_tags([name], thing_words, words(sec.get("tags", "")), words(recipe.get("tags", "")),
                                  meaning(choice))[:SECTION_TAGS]
                entries.append({"t": face, "c": name, "g": tags, "l": [recipe.get("label", sec["label"])]})
                taken.add(entries[-1])
            if got < want:
                raise SystemExit("%s / %s: only %d of %d faces for %r" % (name, sec["label"], got, want, words_of_thing))


def build():
    entries = []
    taken = Taken()
    for theme in THEMES:
        name, label = theme["name"], theme["label"]
        base = [name] + words(theme["tags"])
        start = len(entries)

        for item in CLASSICS.get(name, []):
            if isinstance(item, str):
                item = (item,)
            face = item[0]
            extra = words(item[1]) if len(item) > 1 else []
            section = item[2] if len(item) > 2 else label
            problem = face_problem(face)
            if problem:
                raise SystemExit("classic face %r of %s: %s" % (face, name, problem))
            if face in taken:
                # Spaced differently from a classic listed before: one face, found by the words
                # of both. A face listed again as it is keeps the words of its first place.
                taken.fold(face, merge_tags(base, extra))
                continue
            entries.append({"t": face, "c": name, "g": merge_tags(base, extra), "l": [section]})
            taken.add(entries[-1])

        per_recipe = []
        for k, recipe in enumerate(theme["recipes"]):
            made = combine(recipe)
            made.sort(key=lambda fc: (stable_key(name, str(k), fc[0]), fc[0]))
            per_recipe.append([(face, choice, recipe) for face, choice in made])

        for face, choice, recipe in interleave(per_recipe):
            if len(entries) - start >= theme["n"]:
                break
            if not usable(face, taken):
                continue
            tags = merge_tags(base, words(recipe.get("tags", "")), meaning(choice))
            entries.append({"t": face, "c": name, "g": tags, "l": [recipe.get("label", label)]})
            taken.add(entries[-1])

    # The faces of things come after every theme's own faces, so that a word found inside
    # another word (dog in hotdog, bat in bath, cat in vacation) lists the theme's own
    # faces first; within them the themes keep their order.
    names = [theme["name"] for theme in THEMES]
    unknown = sorted(set(SECTIONS) - set(names))
    if unknown:
        raise SystemExit("sections for themes that do not exist: %s" % ", ".join(unknown))
    for name in names:
        add_sections(entries, taken, name)

    for e in entries:
        for tag in e["g"]:
            if not TAG_RE.match(tag):
                raise SystemExit("bad tag %r on %r" % (tag, e["t"]))
    return lead_with(entries, GREATEST_HITS)


def render(entries):
    lines = [json.dumps(e, ensure_ascii=False, separators=(",", ":")) for e in entries]
    return ("[\n" + ",\n".join(lines) + "\n]\n").encode("utf-8")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=DEFAULT_OUT, help="where to write the catalogue")
    args = ap.parse_args()
    data = render(build())
    with open(args.out, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
