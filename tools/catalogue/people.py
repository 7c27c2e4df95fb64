#!/usr/bin/python3
"""Lists the people Unicode gives an emoji of its own, and the verdict words WordNet gives for
good and bad, with how many catalogue faces carry each word: the lists the concepts of the
folks theme (the "people" section of data/themes.txt, one label per concept) were chosen from.

People: every fully-qualified emoji of the "People & Body" subgroups PEOPLE_SUBGROUPS of
Unicode's emoji-test.txt, ZWJ sequences included (health worker, cook, judge, pilot, the
families and couples), skin tones left out as the same person again. Each is shown with its
CLDR English name and keywords (annotations/en.xml, or annotationsDerived/en.xml for the
sequences), and after each word how many faces carry it (in their category, tags or labels,
one regular ending off, as evaluate.py compares words). The gestures of person-gesture are
hand signs that the gesture themes draw; of them only the ones that say who someone is count.

Verdicts: the adjective clusters of WordNet headed by good (good.a.01) and bad (bad.a.01),
and by superior, inferior and extraordinary, where WordNet files excellent, first-rate,
shoddy, fantastic and wonderful: the head's lemmas and its satellites' (the "&" pointers:
great, superb, awful, lousy, ...),
with their tagged uses in index.sense, and CLDR's words for the verdict emoji VERDICT_EMOJI.
Not every word is taken: one whose common sense is something else (sound, fine, big, hot,
sick) would send its everyday searches to the verdict faces through the thesaurus.

    people.py                  # the people, then the verdict words
    people.py --people         # only the people
    people.py --verdicts       # only the verdict words
    people.py --under 3        # only the people none of whose words 3 faces carry
    people.py --tags grandmother judge   # what a face of each could carry, from WordNet

--tags prints, for each of the first noun senses of a word, its lemmas and those of the kinds
directly under it (grandmother: gran, grandma, granny, nanna; mother: mom, mama, mommy),
single words only, with how many faces carry each: the everyday words for the same person
that a face of it could be tagged with.

Run it with Debian's Python (/usr/bin/python3), which has the Snowball stemmer the thesaurus uses.
"""

import argparse
import functools
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools", "thesaurus"))

import emoji_things  # noqa: E402
import evaluate  # noqa: E402
import feelings  # noqa: E402

DEFAULT_CATALOGUE = os.path.join(ROOT, "resources", "zelvorn.json")
EMOJI_TEST = "/usr/share/unicode/emoji/emoji-test.txt"
CLDR = "/usr/share/unicode/cldr/common/annotations/en.xml"
CLDR_DERIVED = "/usr/share/unicode/cldr/common/annotationsDerived/en.xml"
WORDNET = "/usr/share/wordnet"
GROUP = "People & Body"
PEOPLE_SUBGROUPS = ("person", "person-gesture", "person-role", "person-fantasy", "family")
SKIN_TONES = {chr(c) for c in range(0x1F3FB, 0x1F400)}
# The verdict emoji: thumbs up and down, hundred points, check mark button, cross mark, OK button.
VERDICT_EMOJI = ("\U0001F44D", "\U0001F44E", "\U0001F4AF", "\u2705", "\u274C", "\U0001F197")
# The index.sense keys of the cluster heads good.a.01 and bad.a.01, and of the heads whose
# satellites say how good or bad in their own words: superior (excellent, first-rate, super),
# inferior (shoddy, second-rate, crummy) and extraordinary (fantastic, wonderful, terrific).
VERDICT_HEADS = ("good%3:00:01::", "bad%3:00:00::", "superior%3:00:02::", "inferior%3:00:02::",
                 "extraordinary%3:00:00::", "correct%3:00:00::", "incorrect%3:00:00::", "true%3:00:00::",
                 "false%3:00:00::")
# Words of CLDR's that say how an emoji is drawn or are too common to say who someone is.
DRAWN = {"with", "and", "of", "the", "a", "in", "person", "people", "man", "woman", "hand",
         "hands", "skin", "tone", "gesture", "face", "human"}


def read_people(path=EMOJI_TEST):
    """[(subgroup, emoji)] of PEOPLE_SUBGROUPS, fully-qualified, without skin tones."""
    return [(sub, emoji) for group, sub, emoji in emoji_things.fully_qualified(path)
            if group == GROUP and sub in PEOPLE_SUBGROUPS and not SKIN_TONES & set(emoji)]


def names():
    """{emoji without variation selectors: (name, keywords)} from CLDR and its derived names."""
    out = {}
    for path in (CLDR_DERIVED, CLDR):
        if os.path.exists(path):
            for cp, value in emoji_things.read_cldr(path).items():
                out.setdefault(cp.replace("\ufe0f", ""), value)
    return out


def words_of(name, keywords):
    out = []
    for phrase in [name] + keywords:
        for w in emoji_things.ascii_words(phrase):
            if w not in out:
                out.append(w)
    return out


@functools.cache
def wordnet(wn_dir=WORDNET):
    """WordNet, read once for the verdicts and the people's tags alike."""
    from make_thesaurus import WordNet
    return WordNet(wn_dir)


def verdict_words(wn_dir=WORDNET):
    """[(head, [(uses, lemma)])] for each verdict cluster: its head's lemmas and its satellites'."""
    wn = wordnet(wn_dir)
    offsets, uses = {}, {}
    for line in open(os.path.join(wn_dir, "index.sense"), encoding="utf-8"):
        key, offset, _number, count = line.split()
        offsets[key] = offset
        if "%3:" in key or "%5:" in key:
            uses[(key.split("%")[0], offset)] = int(count)
    out = []
    for key in VERDICT_HEADS:
        head = offsets[key]
        members = [head] + [t for sym, t, tpos, _s, _d in wn.synsets[("a", head)][1] if sym == "&" and tpos == "a"]
        lemmas = {}
        for offset in members:
            for lemma in wn.synsets[("a", offset)][0]:
                lemma = lemma.split("(")[0]
                if "_" not in lemma and "-" not in lemma:
                    lemmas[lemma] = lemmas.get(lemma, 0) + uses.get((lemma, offset), 0)
        out.append((key.split("%")[0], sorted(((u, w) for w, u in lemmas.items()), key=lambda r: (-r[0], r[1]))))
    return out


def noun_tags(word, wn_dir=WORDNET, senses=2):
    """[(gloss, [(lemma, ...)])] for the word's most used noun senses: lemmas, then the kinds under."""
    wn = wordnet(wn_dir)
    ranked = sorted((s for s in wn.senses.get(word, []) if s[0] == "n"), key=lambda s: -s[2])
    out = []
    for _pos, offset, _count in ranked[:senses]:
        lemmas, pointers, gloss = wn.synsets[("n", offset)]
        words = [w for w in lemmas if w.isalpha()]
        for sym, target, tpos, _s, _d in pointers:
            if sym in ("~", "~i") and tpos == "n":
                words.extend(w for w in wn.synsets[("n", target)][0] if w.isalpha() and w not in words)
        out.append((gloss.split(";")[0], words))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--catalogue", default=DEFAULT_CATALOGUE)
    ap.add_argument("--people", action="store_true", help="only the people")
    ap.add_argument("--verdicts", action="store_true", help="only the verdict words")
    ap.add_argument("--under", type=int, help="only people whose words all have fewer faces")
    ap.add_argument("--tags", nargs="+", metavar="WORD", help="WordNet's words for each WORD's person")
    args = ap.parse_args()
    with open(args.catalogue, encoding="utf-8") as f:
        counts = feelings.carried(json.load(f))

    def count(w):
        return "%s %d" % (w, counts.get(evaluate.norm(w), 0))

    if args.tags:
        for word in args.tags:
            for gloss, words in noun_tags(word):
                print("%s (%s): %s" % (word, gloss[:60], ", ".join(map(count, words))))
        return 0
    cldr = names()
    both = not args.people and not args.verdicts
    if args.people or both:
        for sub, emoji in read_people():
            base = emoji.replace("\ufe0f", "")
            if base not in cldr:
                continue
            name, keywords = cldr[base]
            words = [w for w in words_of(name, keywords) if w not in DRAWN]
            if args.under is not None and any(counts.get(evaluate.norm(w), 0) >= args.under for w in words):
                continue
            print("%-15s %s %-30s | %s" % (sub, emoji, name, " | ".join(keywords)))
            print("%18s %s" % ("", ", ".join(map(count, words))))
    if args.verdicts or both:
        for head, lemmas in verdict_words():
            print("%s: %s" % (head, ", ".join("%s(%d) %d" % (w, u, counts.get(evaluate.norm(w), 0)) for u, w in lemmas)))
        for emoji in VERDICT_EMOJI:
            name, keywords = cldr[emoji]
            print("%s %-20s %s" % (emoji, name, ", ".join(map(count, words_of(name, keywords)))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
