#!/usr/bin/python3
"""Lists the WordNet adjectives that describe a person's character, manner or disposition,
the most used first, with how many of the catalogue's faces already carry their words: the
list the concepts of the persona theme (the "character" section of data/themes.txt, one
label per concept) were chosen from.

An adjective sense (a cluster head or a satellite) counts as describing character when WordNet
derives from it (its "+" pointers) a noun that is a kind of one of CHARACTER_ROOTS: a trait
(character, temperament, manner, discipline, pride, wisdom, laziness, ...), a quality of good
or evil, of compassion or its lack, of faithfulness or naivety, a disposition of mind (greed),
or intelligence or stupidity. Nouns of feeling (noun.feeling) are left out on purpose: they
are passing states, which the mood themes hold, not what a person is like.

Senses are ranked by their tagged uses in index.sense (the uses of all their lemmas in that
sense). A sense's faces are the catalogue entries carrying the Snowball stem of one of its
single-word lemmas among the words of their category, tags or labels, as the picker matches
a typed word by its stem.

The rule catches some senses said more of things than of people (individual, special,
private, rural, physical): the list is read, not taken whole. Near-synonyms come as several
senses (brave,courageous; audacious,brave,fearless; valiant), each showing its cluster head
(for a satellite) so that they can be merged into one concept.

    traits.py                     # every sense, most used first
    traits.py --lacking 5 --top 150   # the most used senses that fewer than 5 faces carry
    traits.py --tags brave greedy     # a word's character senses: lemmas, similar words, nouns

--tags prints, for each character sense of each word, what a face of it could be tagged
with: the sense's lemmas, its similar adjectives (a head's satellites, a satellite's head)
and the nouns derived from it, single words only. Not all of them are taken: a word that
shares its stem with an everyday word of another meaning (severe, several) would bring these
faces to that word's search (see the comment above the theme).

Run it with Debian's Python (/usr/bin/python3), which has the Snowball stemmer the picker
uses (python3-stemmer).

Usage: traits.py [--catalogue FILE] [--wordnet DIR] [--lacking N] [--top N] [--tags WORD ...]
"""

import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "thesaurus"))

from make_thesaurus import WordNet, stem  # noqa: E402

# The noun senses (index.sense keys) under which a derived noun names what a person is like.
# Most of character lies under trait; goodness, kindness and their opposites lie under
# quality, greed under an attitude of mind, cleverness under intelligence (noun.cognition).
CHARACTER_ROOTS = (
    "trait%1:07:00::",          # character, nature, temperament, demeanor, manner, ...
    "morality%1:07:00::",       # goodness, honesty, righteousness, kindness, generosity
    "immorality%1:07:00::",     # evil, cruelty, dishonesty
    "humaneness%1:07:00::",     # mercy, compassion
    "inhumaneness%1:07:00::",   # heartlessness, brutality
    "fidelity%1:07:00::",       # loyalty
    "infidelity%1:07:00::",     # disloyalty
    "naivete%1:07:00::",        # innocence, credulity
    "snootiness%1:07:00::",
    "disposition%1:07:02::",    # an attitude of mind: tendency, inclination, greed
    "intelligence%1:09:00::",   # brightness, cleverness, wit
    "stupidity%1:09:00::",      # dullness, foolishness
)
WORD = re.compile(r"^[a-z]+$")


class Traits:
    def __init__(self, wn_dir):
        self.wn = WordNet(wn_dir)
        self.key_offset = {}
        for line in open(os.path.join(wn_dir, "index.sense"), encoding="utf-8"):
            key, offset, _number, _count = line.split()
            self.key_offset[key] = offset
        self.satellites = set()
        for line in open(os.path.join(wn_dir, "data.adj"), encoding="utf-8"):
            if not line.startswith(" "):
                f = line.split(None, 3)
                if f[2] == "s":
                    self.satellites.add(f[0])
        self.character = set()
        for key in CHARACTER_ROOTS:
            self._below(("n", self.key_offset[key]))
        # Tagged uses of each (lemma, adjective synset).
        self.uses = {}
        for lemma, senses in self.wn.senses.items():
            for pos, offset, count in senses:
                if pos == "a":
                    self.uses[(lemma, offset)] = count

    def _below(self, root):
        stack = [root]
        while stack:
            key = stack.pop()
            if key in self.character:
                continue
            self.character.add(key)
            for sym, target, tpos, _src, _dst in self.wn.synsets[key][1]:
                if sym in ("~", "~i"):
                    stack.append((tpos, target))

    def nouns(self, offset):
        """The character nouns derived from an adjective synset, by the lemma each points to."""
        out = []
        for sym, target, tpos, _src, dst in self.wn.synsets[("a", offset)][1]:
            if sym == "+" and tpos == "n" and ("n", target) in self.character:
                words = self.wn.synsets[("n", target)][0]
                word = words[dst - 1] if dst else words[0]
                if word not in out:
                    out.append(word)
        return out

    def similar(self, offset):
        """A head's satellites, or a satellite's head: its similar adjectives."""
        out = []
        for sym, target, tpos, _src, _dst in self.wn.synsets[("a", offset)][1]:
            if sym == "&" and tpos == "a":
                out.extend(w for w in self.wn.synsets[("a", target)][0] if w not in out)
        return out

    def head(self, offset):
        return self.similar(offset)[0] if offset in self.satellites else ""

    def senses(self):
        """Every adjective synset describing character: (uses, offset)."""
        rows = []
        for (pos, offset), (lemmas, _pointers, _gloss) in self.wn.synsets.items():
            if pos == "a" and self.nouns(offset):
                rows.append((sum(self.uses.get((lemma, offset), 0) for lemma in lemmas), offset))
        rows.sort(key=lambda r: (-r[0], self.wn.synsets[("a", r[1])][0]))
        return rows


def catalogue_stems(path):
    """The entries (by their place in the file) that carry each stem among the words of
    their category, tags and labels."""
    carriers = {}
    for number, entry in enumerate(json.load(open(path, encoding="utf-8"))):
        for text in [entry["c"]] + entry.get("g", []) + entry.get("l", []):
            for w in re.split(r"[^0-9a-z]+", text.lower()):
                if w:
                    carriers.setdefault(stem(w), set()).add(number)
    return carriers


def single(words):
    return [w for w in words if WORD.match(w)]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--catalogue", default=os.path.join(ROOT, "resources", "zelvorn.json"))
    ap.add_argument("--wordnet", default="/usr/share/wordnet")
    ap.add_argument("--lacking", type=int, help="only senses fewer than N faces carry")
    ap.add_argument("--top", type=int, help="only the N most used senses shown")
    ap.add_argument("--tags", nargs="+", metavar="WORD", help="the tag words of a word's character senses")
    args = ap.parse_args()

    traits = Traits(args.wordnet)
    if args.tags:
        for word in args.tags:
            for pos, offset, count in traits.wn.senses.get(word, []):
                if pos != "a" or not traits.nouns(offset):
                    continue
                lemmas, _pointers, gloss = traits.wn.synsets[("a", offset)]
                print("%s (%d uses): %s" % (word, count, gloss.split(";")[0]))
                print("  lemmas:  %s" % " ".join(single(lemmas)))
                print("  similar: %s" % " ".join(single(traits.similar(offset))))
                print("  nouns:   %s" % " ".join(single(traits.nouns(offset))))
        return

    carried = catalogue_stems(args.catalogue)
    shown = 0
    print("%5s %5s  %-45s %-14s %s" % ("uses", "faces", "lemmas", "head", "derived nouns: gloss"))
    for uses, offset in traits.senses():
        lemmas, _pointers, gloss = traits.wn.synsets[("a", offset)]
        faces = len(set().union(*(carried.get(stem(w), set()) for w in single(lemmas))))
        if args.lacking is not None and faces >= args.lacking:
            continue
        print("%5d %5d  %-45s %-14s %s: %s" % (uses, faces, ",".join(lemmas)[:45], traits.head(offset),
                                             ",".join(traits.nouns(offset)), gloss.split(";")[0][:70]))
        shown += 1
        if args.top and shown >= args.top:
            break


if __name__ == "__main__":
    main()
