#!/usr/bin/env python3
"""Judges the search in each language on its list of everyday queries (queries/<lang>.txt,
written before the search learnt the languages and never used to add words): for each
query, how many of the first 10 faces carry one of the judge's English words.

The search is the picker's own (build/zv_search_batch, as tools/catalogue/evaluate.py runs
it), in the language that ZELVORN_PICKER_LANGUAGE chooses; the judge is
tools/catalogue/evaluate.py's.

Usage: evaluate.py [--batch PROGRAM] [--catalogue FILE] [--worst N] [LANG ...]
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "catalogue"))
import evaluate as judge_tool  # noqa: E402

LANGUAGES = ["de", "es", "fr", "it", "pt", "ja", "zh", "ru"]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--catalogue", default=os.path.join(ROOT, "resources", "zelvorn.json"))
    ap.add_argument("--batch", default=os.path.join(ROOT, "build", "zv_search_batch"))
    ap.add_argument("--worst", type=int, default=0, help="list the N weakest queries of each language")
    ap.add_argument("languages", nargs="*", default=LANGUAGES)
    args = ap.parse_args()
    entries = json.load(open(args.catalogue, encoding="utf-8"))
    words = [judge_tool.face_words(e) for e in entries]
    print("%-14s %5s %5s %5s %8s %8s %8s %9s" % ("language", "n", "0", "<5", "rel@10", "p30 med", "p30 p10",
                                                  ">=5 of 10"))
    for lang in args.languages:
        items = judge_tool.load_held(os.path.join(HERE, "queries", lang + ".txt"))
        os.environ["ZELVORN_PICKER_LANGUAGE"] = lang
        rows = judge_tool.run_search(args.batch, args.catalogue, [q for q, _ in items])
        details = judge_tool.judge(lang, items, rows, words, sys.stdout)
        judge_tool.print_weakest(details, args.worst)
    return 0


if __name__ == "__main__":
    sys.exit(main())
