#!/usr/bin/env python3
"""Shows what the picker's search finds in a catalogue for the queries people type most.

Without queries on the command line it prints, topic by topic, how the acceptance list
queries.txt fares: how many queries, how many find fewer than 5 and fewer than 10
faces, and the weakest ten; with --query it prints each query's count and first faces.

Matching is the picker's own: each entry's search string is its face, category,
tags and labels joined by spaces and lower-cased; each query word becomes a
group of alternatives (the word, its shorthand expansion, a naive singular),
and an entry matches when every group has an alternative somewhere in the
string. Results come in catalogue order.

Usage: check_queries.py [CATALOGUE] [--list FILE] [--all] [--query Q ...] [--first N]
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CATALOGUE = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "zelvorn.json"))
DEFAULT_LIST = os.path.join(HERE, "queries.txt")
# What the acceptance list asks of every query, and of nine in ten.
FLOOR, GOAL, GOAL_SHARE = 5, 10, 0.9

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


def load_list(path):
    """The acceptance list as [(topic, [query, ...]), ...] in file order."""
    topics = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                topics.append((line[1:-1], []))
            elif not topics:
                raise SystemExit("%s:%d: query before the first [topic]" % (path, n))
            else:
                topics[-1][1].append(line)
    return topics


def table(hays, topics, out=sys.stdout):
    """Prints the table by topic; returns the queries under FLOOR and the share at GOAL or more."""
    rows, under_floor, total, at_goal = [], [], 0, 0
    print("%-22s %7s %4s %5s  %s" % ("topic", "queries", "<5", "<10", "weakest ten (faces found)"), file=out)
    for topic, queries in topics:
        counts = [(len(search(hays, q)), q) for q in queries]
        low5 = [q for c, q in counts if c < FLOOR]
        low10 = sum(1 for c, _ in counts if c < GOAL)
        under_floor += low5
        total += len(counts)
        at_goal += len(counts) - low10
        weakest = sorted(counts, key=lambda cq: (cq[0], cq[1]))[:10]
        rows.append((topic, len(counts), len(low5), low10, ", ".join("%s %d" % (q, c) for c, q in weakest)))
    for r in rows:
        print("%-22s %7d %4d %5d  %s" % r, file=out)
    share = at_goal / total if total else 1.0
    print("%-22s %7d %4d %5d  %.1f %% find %d or more" % ("all", total, len(under_floor), total - at_goal,
                                                           100 * share, GOAL), file=out)
    return under_floor, share


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("catalogue", nargs="?", default=DEFAULT_CATALOGUE)
    ap.add_argument("--first", type=int, default=8, help="how many first results to show")
    ap.add_argument("--query", action="append", help="query to show with its first faces")
    ap.add_argument("--tuned", action="store_true", help="show the tuned queries with their first faces")
    ap.add_argument("--list", default=DEFAULT_LIST, help="the acceptance list (default: queries.txt)")
    args = ap.parse_args()
    entries = load(args.catalogue)
    hays = [hay(e) for e in entries]
    if not args.query and not args.tuned:
        under_floor, share = table(hays, load_list(args.list))
        if under_floor:
            print("fewer than %d faces: %s" % (FLOOR, ", ".join(under_floor)))
        return 1 if under_floor or share < GOAL_SHARE else 0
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
