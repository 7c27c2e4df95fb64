#!/usr/bin/env python3
"""Judges the picker's search on ten lists of queries: how many faces it finds and how many
of its first results are about the query.

- queries.txt, the acceptance list, judged by its own words: a face is relevant when it
  carries every content word of the query, or the query's words joined ("seeyou").
- held_queries.txt, everyday words written down before the search was rebuilt and never
  used to add faces or tags: "query: word word ...", a face is relevant when it carries
  any of the words after the colon.
- fresh_queries.txt, concrete things and activities written down before the faces drawn by
  emoji were built, in the same form and judged the same way.
- fresh2_queries.txt, feelings, moods, reactions and conversational words written down before
  the thesaurus followed WordNet's indirect links, in the same form and judged the same way.
- fresh3_queries.txt, everyday words of every kind written down before the thesaurus learned
  which sense of a catalogue word its links may land on, in the same form and judged the same way.
- fresh4_queries.txt, people (family, ages, jobs) and verdicts written down before faces of
  people and of verdicts were drawn, in the same form and judged the same way.
- fresh5_queries.txt, everyday words of every kind written down before the thesaurus learned
  which sense each of the catalogue's words is used in, in the same form and judged the same way.
- fresh6_queries.txt, everyday verbs written down before the thesaurus took a verb's gloss
  into account, in the same form and judged the same way.
- fresh7_queries.txt, everyday words and short phrases of every kind written down at the start
  of the round that followed, before any of its work, in the same form and judged the same way.
- slang_queries.txt, internet shorthand and slang written down before the slang table was
  widened and kept from whoever widened it, in the same form and judged the same way.

No query may be in two lists, and no word of the held and fresh2 to fresh7 lists may be a
key of the hand-kept slang table (tools/catalogue/slang.txt): those lists judge what the
search finds by itself. The slang list's words may be keys: it judges the table.

A face carries the words of its category, tags and labels, split at anything that is not a
letter or a digit; both sides lose one regular ending (s, es, ies, ing, ed) before they are
compared. This rule is the judge's own and stays fixed: it is not the picker's matching.

The search is the picker's own: build/zv_search_batch loads the catalogue with the picker's
loader and orders each query's results as the panel does (no favourites, no chip).

Usage: evaluate.py [--catalogue FILE] [--batch PROGRAM] [--worst N] [--compare OLD_BATCH]
                   [--only LIST ...] [--check]
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
STOP = {"in", "on", "of", "the", "a", "an", "to", "you", "i", "my", "me", "it", "is", "and", "or", "for", "at",
        "with", "so", "too"}
FIRST = 30  # results read per query


def norm(word):
    """One regular ending off, doubled final consonant folded: judge-side only."""
    w = word.lower()
    if len(w) > 4 and w.endswith("ies"):
        return w[:-3] + "y"
    for end in ("ing", "ed"):
        if len(w) > len(end) + 2 and w.endswith(end):
            w = w[: -len(end)]
            if len(w) > 2 and w[-1] == w[-2] and w[-1] not in "aeiouls":
                w = w[:-1]
            return w
    if len(w) > 4 and w.endswith("es") and w[-3] in "sxhz":
        return w[:-2]
    if len(w) > 3 and w.endswith("s") and not w.endswith("ss"):
        return w[:-1]
    return w


def face_words(entry):
    text = " ".join([entry.get("c", "")] + entry.get("g", []) + entry.get("l", []))
    return {norm(w) for w in re.split(r"[^\w]+|_", text.lower()) if w}


def load_acceptance(path):
    """queries.txt as [(query, test)], test(words) telling a relevant face."""
    out = []
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#") or line.startswith("["):
            continue
        words = line.lower().split()
        content = [norm(w) for w in words if w not in STOP] or [norm(w) for w in words]
        joined = norm("".join(words))
        out.append((line, lambda fw, c=content, j=joined: j in fw or all(w in fw for w in c)))
    return out


def load_held(path):
    out = []
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.strip()
        if not line or line.startswith("#") or line.startswith("["):
            continue
        if ":" not in line:
            raise SystemExit("%s:%d: no judge words" % (path, n))
        query, judge = line.split(":", 1)
        words = {norm(w) for w in judge.split()}
        out.append((query.strip(), lambda fw, j=words: not fw.isdisjoint(j)))
    return out


def slang_keys(path):
    keys = set()
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if line and not line.startswith("#") and ":" in line:
            keys.add(line.split(":", 1)[0].strip().lower())
    return keys


def run_search(batch, catalogue, queries, first=FIRST):
    text = "".join(q + "\n" for q in queries)
    res = subprocess.run([batch, catalogue, str(first)], input=text, capture_output=True, text=True, check=True,
                         timeout=600)
    rows = []
    for line in res.stdout.splitlines():
        count, _, first = line.partition("\t")
        rows.append((int(count), [int(p) for p in first.split()]))
    if len(rows) != len(queries):
        raise SystemExit("search answered %d of %d queries" % (len(rows), len(queries)))
    return rows


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def judge(name, items, rows, words, out):
    rel10, prec30, good = [], [], 0
    details = []
    for (query, test), (count, first) in zip(items, rows):
        marks = [test(words[p]) for p in first]
        r10 = sum(marks[:10])
        p30 = sum(marks) / len(marks) if marks else 0.0
        rel10.append(r10)
        prec30.append(p30)
        good += r10 >= 5
        details.append((query, count, r10, p30))
    n = len(items)
    zero = sum(1 for _, c, _, _ in details if c == 0)
    under5 = sum(1 for _, c, _, _ in details if c < 5)
    print("%-14s %5d %5d %5d %8.2f %8.2f %8.2f %7.1f %%" % (
        name, n, zero, under5, statistics.mean(rel10), statistics.median(prec30), percentile(prec30, 0.1),
        100.0 * good / n), file=out)
    return details


def print_weakest(details, n):
    """The n queries with the fewest relevant faces in their first 10 (none when n is 0)."""
    if n:
        weakest = sorted(details, key=lambda d: (d[2], d[3]))[:n]
        print("  weakest: " + ", ".join("%s %d/%d" % (q, r, c) for q, c, r, _ in weakest))


def compare(old_batch, new_batch, catalogue, name, items, words):
    """Faces the old search finds and the new one does not: how many the judge holds
    relevant, and how many not."""
    queries = [q for q, _ in items]
    old = run_search(old_batch, catalogue, queries, first=10 ** 7)
    new = run_search(new_batch, catalogue, queries, first=10 ** 7)
    useful = junk = 0
    for (_, test), (_, o), (_, n) in zip(items, old, new):
        for p in set(o) - set(n):
            if test(words[p]):
                useful += 1
            else:
                junk += 1
    print("%-14s found only by %s: %d relevant, %d not" % (name, os.path.basename(old_batch), useful, junk))


# The judged lists in the order they are reported: name, command-line option, file, reader, and
# whether the list judges what the search finds by itself (then no key of the slang table may
# be one of its queries).
JUDGED = [
    ("queries.txt", "acceptance", "queries.txt", load_acceptance, False),
    ("held", "held", "held_queries.txt", load_held, True),
    ("fresh", "fresh", "fresh_queries.txt", load_held, False),
    ("fresh2", "fresh2", "fresh2_queries.txt", load_held, True),
    ("fresh3", "fresh3", "fresh3_queries.txt", load_held, True),
    ("fresh4", "fresh4", "fresh4_queries.txt", load_held, True),
    ("fresh5", "fresh5", "fresh5_queries.txt", load_held, True),
    ("fresh6", "fresh6", "fresh6_queries.txt", load_held, True),
    ("fresh7", "fresh7", "fresh7_queries.txt", load_held, True),
    ("slang", "slang-queries", "slang_queries.txt", load_held, False),
]


def judged_lists(*paths):
    """The lists as [(name, [(query, test)])], from a path per list of JUDGED and then the slang
    table's; SystemExit when a query is in two of them or a key of the slang table is a query
    of a list that judges the search by itself."""
    *list_paths, slang = paths
    lists = [(name, read(path)) for (name, _, _, read, _), path in zip(JUDGED, list_paths)]
    seen = {}
    for name, items in lists:
        overlap = [q for q, _ in items if seen.setdefault(q, name) != name]
        if overlap:
            raise SystemExit("%s queries also in another list: %s" % (name, ", ".join(overlap)))
    keys = slang_keys(slang)
    for (name, items), (_, _, _, _, by_itself) in zip(lists, JUDGED):
        if by_itself:
            taken = sorted(keys & {q.lower() for q, _ in items})
            if taken:
                raise SystemExit("slang table keys that are %s queries: %s" % (name, ", ".join(taken)))
    return lists


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--catalogue", default=os.path.join(ROOT, "resources", "zelvorn.json"))
    ap.add_argument("--batch", default=os.path.join(ROOT, "build", "zv_search_batch"))
    for _, option, filename, _, _ in JUDGED:
        ap.add_argument("--" + option, default=os.path.join(HERE, filename))
    ap.add_argument("--slang", default=os.path.join(HERE, "slang.txt"))
    ap.add_argument("--only", nargs="+", metavar="LIST", help="judge only these lists (the overlap checks still read all)")
    ap.add_argument("--check", action="store_true", help="only check that the lists are apart, searching nothing")
    ap.add_argument("--worst", type=int, default=0, help="list the N weakest queries of each list")
    ap.add_argument("--compare", metavar="OLD_BATCH", help="count what another build's search finds beyond this one")
    args = ap.parse_args()
    lists = judged_lists(*[getattr(args, option.replace("-", "_")) for _, option, _, _, _ in JUDGED], args.slang)
    if args.check:
        print("%d lists apart; the slang table takes none of the words they judge the search by" % len(lists))
        return 0
    entries = json.load(open(args.catalogue, encoding="utf-8"))
    words = [face_words(e) for e in entries]
    print("%-14s %5s %5s %5s %8s %8s %8s %9s" % ("list", "n", "0", "<5", "rel@10", "p30 med", "p30 p10",
                                                  ">=5 of 10"))
    for name, items in lists:
        if args.only and name not in args.only:
            continue
        rows = run_search(args.batch, args.catalogue, [q for q, _ in items])
        details = judge(name, items, rows, words, sys.stdout)
        if args.compare:
            compare(args.compare, args.batch, args.catalogue, name, items, words)
        print_weakest(details, args.worst)
    return 0


if __name__ == "__main__":
    sys.exit(main())
