#!/usr/bin/env python3
"""Writes the built-in face catalogue, resources/zelvorn.json.

The catalogue is, per theme, the hand-picked faces of data/classics.txt followed by
faces combined from the parts of data/parts.txt along the theme's recipes
(data/themes.txt); then the faces of things (data/things.txt, framed by the recipes
of data/frames.txt); then the greatest hits are moved to the front of the file.
inputs.py reads and checks those files. The output depends on nothing but them: the
same inputs always give the same bytes, so the committed JSON can be checked against
a fresh run.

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

import inputs  # noqa: E402
from inputs import SLOT_KINDS, THING  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "zelvorn.json"))

SLOT_ORDER = "".join(SLOT_KINDS)
PAIR_SLOTS = {slot for slot, kind in SLOT_KINDS.items() if kind in inputs.PAIR_KINDS}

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


def face_problem(face, emoji=()):
    """Why a face cannot go into the catalogue, or None. emoji are the emoji codepoints the
    face may hold: those of a thing drawn by its emoji (emoji_things.py), else none."""
    if not face or face != face.strip() or "  " in face:
        return "blank or padded"
    for ch in face:
        if unicodedata.category(ch) in ("Cc", "Zl", "Zp") or ch == "\t":
            return "control character"
        if unicodedata.category(ch) == "Cf" and ch not in NEEDED_FORMAT_CHARACTERS:
            return "invisible format character U+%04X" % ord(ch)
        if is_emoji(ch) and ch not in emoji:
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


def pool(ref, thing=None):
    """A slot's parts: those the recipe names, or the glyphs of the thing it frames."""
    return [(g, "") for g in thing] if ref == THING else ref


def combine(recipe, thing=None):
    """Every face a recipe can build, as (face text, the parts chosen), in recipe order.
    A slot holding THING takes the glyphs of the thing given."""
    pools = []
    for slot in SLOT_ORDER:
        ref = recipe.get(slot)
        if ref is None:
            pools.append([("", "", "")] if slot in PAIR_SLOTS else [("", "")])
        else:
            pools.append(pool(ref, thing))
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


def lead_with(entries, faces, listed=None):
    """The entries with those of the given faces first, in the given order, and the
    rest after them in their own order. Entries are moved, never changed. listed says
    where each face is written, for the error."""
    where = {e["t"]: i for i, e in enumerate(entries)}
    picked = []
    for n, face in enumerate(faces):
        at = "%s: " % listed[n] if listed else ""
        if face not in where:
            raise SystemExit("%sgreatest hit %r is not in the catalogue" % (at, face))
        if where[face] in picked:
            raise SystemExit("%sgreatest hit %r is listed twice" % (at, face))
        picked.append(where[face])
    chosen = set(picked)
    return [entries[i] for i in picked] + [e for i, e in enumerate(entries) if i not in chosen]


def ordered(seed, recipes, thing=None):
    """Every face of the recipes, as (face, choice, recipe): round-robin over the recipes,
    each recipe's faces in a fixed pseudo-random order drawn from the seed (a tuple of
    names) and the recipe's place."""
    out = []
    for k, recipe in enumerate(recipes):
        made = combine(recipe, thing)
        made.sort(key=lambda fc: (stable_key(*seed, str(k), fc[0]), fc[0]))
        out.append([(face, choice, recipe) for face, choice in made])
    return interleave(out)


def usable(face, taken, emoji=()):
    return face not in taken and not face_problem(face, emoji) and cells(face) <= MAX_CELLS


def pick(candidates, want, taken, entry, emoji=()):
    """Takes the first `want` usable candidates into the catalogue, each made into an entry by
    entry(face, choice, recipe); returns how many it took. emoji: as for face_problem."""
    got = 0
    for face, choice, recipe in candidates:
        if got >= want:
            break
        if usable(face, taken, emoji):
            taken.add(entry(face, choice, recipe))
            got += 1
    return got


def add_classics(entries, taken, name, base, classics, label):
    for face, extra, section in classics:
        problem = face_problem(face)
        if problem:
            raise SystemExit("classic face %r of %s: %s" % (face, name, problem))
        if face in taken:
            # Spaced differently from a classic listed before: one face, found by the words
            # of both. A face listed again as it is keeps the words of its first place.
            taken.fold(face, merge_tags(base, extra))
            continue
        entries.append({"t": face, "c": name, "g": merge_tags(base, extra), "l": [section or label]})
        taken.add(entries[-1])


def add_theme(entries, taken, theme, classics):
    """A theme's classics, then combined faces up to the theme's count."""
    name, label = theme["name"], theme["label"]
    base = [name] + words(theme["tags"])
    start = len(entries)
    add_classics(entries, taken, name, base, classics, label)

    def entry(face, choice, recipe):
        tags = merge_tags(base, words(recipe.get("tags", "")), meaning(choice))
        entries.append({"t": face, "c": name, "g": tags, "l": [recipe.get("label", label)]})
        return entries[-1]

    pick(ordered((name,), theme["recipes"]), theme["n"] - (len(entries) - start), taken, entry)


def add_sections(entries, taken, name, sections):
    """A theme's sections: each thing a section lists gets its own faces, built by the
    section's frames (or the thing's own) around the thing's glyphs and tagged first with
    the category, then the thing's words, then the section's and the parts' words."""
    for sec in sections:
        for thing in sec["things"]:
            def entry(face, choice, recipe):
                tags = merge_tags([name], thing["words"], words(sec["tags"]), words(recipe.get("tags", "")),
                                  meaning(choice))[:SECTION_TAGS]
                entries.append({"t": face, "c": name, "g": tags, "l": [recipe.get("label", sec["label"])]})
                return entries[-1]

            seed = (name, sec["label"] + "/" + thing["words"][0])
            got = pick(ordered(seed, thing["frames"], thing["glyphs"]), thing["want"], taken, entry,
                       thing.get("emoji", ()))
            if got < thing["want"]:
                raise SystemExit("%s / %s: only %d of %d faces for %r" % (name, sec["label"], got, thing["want"],
                                                                           " ".join(thing["words"])))


def build(data=None):
    """The catalogue's entries from the inputs (read from data/ unless given)."""
    data = data or inputs.read_all()
    entries = []
    taken = Taken()
    for theme in data["themes"]:
        add_theme(entries, taken, theme, data["classics"].get(theme["name"], []))
    # The faces of things come after every theme's own faces, so that a word found inside
    # another word (dog in hotdog, bat in bath, cat in vacation) lists the theme's own
    # faces first; within them the themes keep their order.
    for theme in data["themes"]:
        add_sections(entries, taken, theme["name"], data["sections"].get(theme["name"], []))

    for e in entries:
        for tag in e["g"]:
            if not TAG_RE.match(tag):
                raise SystemExit("bad tag %r on %r" % (tag, e["t"]))
    return lead_with(entries, [face for face, _ in data["hits"]], [at for _, at in data["hits"]])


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
