#!/usr/bin/env python3
"""Lists the feelings Unicode gives a face emoji of its own, and how the catalogue covers them.

For every fully-qualified emoji of the face subgroups of "Smileys & Emotion" in Unicode's
emoji-test.txt (sequences included: face exhaling, face in clouds), it prints the CLDR
English name and keywords, and after each word of them how many catalogue faces carry it
(in their category, tags or labels, one regular ending off as evaluate.py compares words)
and, with --search, how many the picker's own search finds for it. A feeling whose words
show zeros is one the catalogue has no face for: the words of the faces to draw.

Usage: feelings.py [CATALOGUE] [--search] [--under N]
    --under N   only the emoji none of whose feeling words is carried by N faces or more
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import emoji_things  # noqa: E402
import evaluate  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CATALOGUE = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "zelvorn.json"))
EMOJI_TEST = "/usr/share/unicode/emoji/emoji-test.txt"
CLDR = "/usr/share/unicode/cldr/common/annotations/en.xml"
GROUP = "Smileys & Emotion"
# The subgroups of that group that are faces; the rest are cats, monkeys, hearts and marks.
FACE_PREFIX = "face-"
# Words of CLDR's that say how an emoji is drawn, not what it feels: they are shown, not counted.
DRAWN = {"face", "eye", "eyes", "mouth", "open", "with", "and", "of", "the", "a", "hand", "over", "smiling",
         "grinning", "big", "tight", "closed", "squinting", "raised", "eyebrow", "frowning", "head", "tongue"}


def read_faces(path=EMOJI_TEST):
    """[(subgroup, emoji)] of the group's face subgroups, fully-qualified, in Unicode's order."""
    return [(sub, emoji) for group, sub, emoji in emoji_things.fully_qualified(path)
            if group == GROUP and sub.startswith(FACE_PREFIX)]


def carried(entries):
    """{word: how many faces carry it}, words compared as the judge compares them."""
    counts = {}
    for e in entries:
        for w in evaluate.face_words(e):
            counts[w] = counts.get(w, 0) + 1
    return counts


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("catalogue", nargs="?", default=DEFAULT_CATALOGUE)
    ap.add_argument("--search", action="store_true", help="also count what the picker's search finds")
    ap.add_argument("--under", type=int, help="only emoji whose feeling words all have fewer faces")
    args = ap.parse_args()
    with open(args.catalogue, encoding="utf-8") as f:
        counts = carried(json.load(f))
    names = emoji_things.read_cldr(CLDR)
    rows = []
    for sub, emoji in read_faces():
        base = emoji.replace("\ufe0f", "")
        if base not in names:
            continue
        name, keywords = names[base]
        words = []
        for phrase in [name] + keywords:
            for w in emoji_things.ascii_words(phrase):
                if w not in words:
                    words.append(w)
        rows.append((sub, emoji, name, keywords, words))
    found = {}
    if args.search:
        import check_queries
        queries = sorted({w for *_, words in rows for w in words if w not in DRAWN})
        found = dict(zip(queries, map(len, check_queries.search(args.catalogue, queries))))
    for sub, emoji, name, keywords, words in rows:
        feeling = [w for w in words if w not in DRAWN]
        if args.under is not None and any(counts.get(evaluate.norm(w), 0) >= args.under for w in feeling):
            continue
        shown = []
        for w in words:
            if w in DRAWN:
                shown.append(w)
            elif args.search:
                shown.append("%s %d/%d" % (w, counts.get(evaluate.norm(w), 0), found.get(w, 0)))
            else:
                shown.append("%s %d" % (w, counts.get(evaluate.norm(w), 0)))
        print("%-22s %s %-28s | %s" % (sub, emoji, name, " | ".join(keywords)))
        print("%26s %s" % ("", ", ".join(shown)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
