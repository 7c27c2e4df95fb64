#!/usr/bin/env python3
"""Shows what the picker's search finds in a catalogue for the queries people type most.

Without queries on the command line it prints, topic by topic, how the acceptance list
queries.txt fares: how many queries, how many find fewer than 5 and fewer than 10
faces, and the weakest ten; with --query it prints each query's count and first faces.

The search is the picker's own, as evaluate.py runs it: build/zv_search_batch (or the
program ZV_SEARCH_BATCH names) loads the catalogue with the picker's loader and orders
each query's results as the panel does, with no favourites and no chip.

Usage: check_queries.py [CATALOGUE] [--list FILE] [--query Q ...] [--tuned] [--first N]
"""

import argparse
import json
import os
import sys

import evaluate

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CATALOGUE = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "zelvorn.json"))
DEFAULT_LIST = os.path.join(HERE, "queries.txt")
# What the acceptance list asks of every query, and of nine in ten.
FLOOR, GOAL, GOAL_SHARE = 5, 10, 0.9

# The queries the catalogue is tuned for; each must find at least MIN_RESULTS faces.
QUERIES = [
    "shrug", "flip", "table", "bear", "cat", "dog", "bunny", "love", "heart", "kiss", "hug", "cry", "sad",
    "angry", "happy", "laugh", "dance", "wave", "sleep", "run", "music", "food", "sword", "magic", "sparkle",
    "confused", "scared", "surprised", "wink", "smug", "dead", "tired", "thanks", "sorry", "bye", "hello",
    "gf", "lol", "idk", "uwu", "owo", "creepy smile",
]
MIN_RESULTS = 10


def batch_program():
    path = os.environ.get("ZV_SEARCH_BATCH") or os.path.join(evaluate.ROOT, "build", "zv_search_batch")
    if not os.access(path, os.X_OK):
        raise SystemExit("no search program at %s: ninja -C build zv_search_batch, or set ZV_SEARCH_BATCH" % path)
    return path


def search(catalogue, queries):
    """Each query's matches, as catalogue positions in the panel's order."""
    rows = evaluate.run_search(batch_program(), catalogue, list(queries), first=10 ** 7)
    return [positions for _, positions in rows]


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


def table(catalogue, topics, out=sys.stdout):
    """Prints the table by topic; returns the queries under FLOOR and the share at GOAL or more."""
    rows, under_floor, total, at_goal = [], [], 0, 0
    print("%-22s %7s %4s %5s  %s" % ("topic", "queries", "<5", "<10", "weakest ten (faces found)"), file=out)
    found = iter(search(catalogue, [q for _, queries in topics for q in queries]))
    for topic, queries in topics:
        counts = [(len(next(found)), q) for q in queries]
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
    if not args.query and not args.tuned:
        under_floor, share = table(args.catalogue, load_list(args.list))
        if under_floor:
            print("fewer than %d faces: %s" % (FLOOR, ", ".join(under_floor)))
        return 1 if under_floor or share < GOAL_SHARE else 0
    short = []
    queries = args.query or QUERIES
    for q, found in zip(queries, search(args.catalogue, queries)):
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
