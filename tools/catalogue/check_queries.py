#!/usr/bin/env python3
"""Shows what the picker's search finds in a catalogue for the queries people type most.

Matching is the picker's own: each entry's search string is its face, category,
tags and labels joined by spaces and lower-cased; each query word becomes a
group of alternatives (the word, its shorthand expansion, a naive singular),
and an entry matches when every group has an alternative somewhere in the
string. Results come in catalogue order.

Usage: check_queries.py [CATALOGUE] [--first N] [QUERY ...]
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CATALOGUE = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "zelvorn.json"))

SHORTHAND = {
    "gf": "girlfriend love heart kiss dating",
    "bf": "boyfriend love heart kiss dating",
    "idk": "shrug unsure dunno whatever",
    "dunno": "shrug unsure whatever",
    "omg": "shocked surprised wow",
    "lol": "laugh laughing haha joy",
    "lmao": "laugh laughing haha",
    "wtf": "confused shocked angry",
    "ily": "love heart",
    "ty": "thanks grateful thankful",
    "pls": "please begging apologize",
    "plz": "please begging",
    "brb": "wave bye leaving",
    "uwu": "cute happy blush",
    "owo": "cute curious happy",
    "nsfw": "lewd blush",
    "flip": "table flipping rage",
    "shrug": "shrug whatever meh",
    "cry": "crying tears sad",
    "hug": "hugging cuddle love",
    "kiss": "kissing love heart",
    "meh": "bored indifferent shrug",
    "yawn": "tired sleeping bored",
    "gg": "win triumph happy",
}

# The queries the catalogue is tuned for; each must find at least MIN_RESULTS faces.
QUERIES = [
    "shrug", "flip", "table", "bear", "cat", "dog", "bunny", "love", "heart", "kiss", "hug", "cry", "sad",
    "angry", "happy", "laugh", "dance", "wave", "sleep", "run", "music", "food", "sword", "magic", "sparkle",
    "confused", "scared", "surprised", "wink", "smug", "dead", "tired", "thanks", "sorry", "bye", "hello",
    "gf", "lol", "idk", "uwu", "owo", "creepy smile",
]
MIN_RESULTS = 10


def lower(text):
    """Lower-cases character by character (simple mapping), as the picker does: no final
    sigma rule, and a letter whose full lower case is longer keeps its first character."""
    return "".join(ch.lower()[:1] for ch in text)


def hay(entry):
    text = " ".join([entry.get("t", ""), entry.get("c", ""), " ".join(entry.get("g", [])), " ".join(entry.get("l", []))])
    return lower(text)


def query_groups(query):
    groups = []
    for w in lower(query).split():
        group = [w]
        for x in SHORTHAND.get(w, "").split():
            if x not in group:
                group.append(x)
        if len(w.encode("utf-8")) > 3 and w.endswith("s") and w[:-1] not in group:
            group.append(w[:-1])
        groups.append(group)
    return groups


def search(hays, query):
    groups = query_groups(query)
    return [i for i, h in enumerate(hays) if all(any(alt in h for alt in g) for g in groups)]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("catalogue", nargs="?", default=DEFAULT_CATALOGUE)
    ap.add_argument("--first", type=int, default=8, help="how many first results to show")
    ap.add_argument("--query", action="append", help="query to check (default: the tuned list)")
    args = ap.parse_args()
    entries = load(args.catalogue)
    hays = [hay(e) for e in entries]
    short = []
    for q in args.query or QUERIES:
        found = search(hays, q)
        firsts = "  ".join(entries[i]["t"] for i in found[: args.first])
        print("%-14s %5d  %s" % (q, len(found), firsts))
        if len(found) < MIN_RESULTS:
            short.append(q)
    if short:
        print("fewer than %d results: %s" % (MIN_RESULTS, ", ".join(short)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
