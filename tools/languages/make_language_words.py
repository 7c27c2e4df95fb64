#!/usr/bin/python3
"""Writes the search words of other languages as C++ tables: for each word of a language, the
English words it stands for, learnt from the Unicode CLDR annotations (the names and keywords
of emoji in each language).

The join goes through the emoji. Every emoji has English words and words in each language;
a word of a language means the English word that labels the same emoji: German "Katze" is on
🐈 🐱 😺 😸 ... and so is English "cat". The closeness of a word w and an English word e is
measured on the emoji they label (closeness(): mostly how many of w's emoji e labels, and
somewhat how many of e's emoji w labels), and an English word is kept for w when it is close
and nearly as close as the closest. This is also what keeps noise out: a keyword shared by
unrelated emoji labels a set that no single English word shares, so it reaches little or
nothing (Japanese 動物, "animal", is on a hundred emoji: it reaches "animal", never "cat"); an
English word that labels one of w's emoji among many others (face, pet) stays out.

Keys are written as the program looks them up (data/language_words): lower-cased, accents
folded (uberrascht for überrascht; German also as ueberrascht), Cyrillic ё as е, and stemmed
with the language's Snowball stemmer, the same library the program runs. Japanese and Chinese
keys are whole keywords, katakana folded to hiragana; the program cuts a typed run of them
into the longest keys it finds.

Usage: make_language_words.py CLDR_COMMON_DIR OUT.cpp [--explain LANG:WORD ...] [--report]
"""

import argparse
import collections
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET

import Stemmer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "thesaurus"))
import make_thesaurus  # noqa: E402

english_stem = Stemmer.Stemmer("english").stemWord
# The languages beyond English, with their Snowball stemmer (None: keys are whole keywords).
LANGUAGES = [("de", "german"), ("es", "spanish"), ("fr", "french"), ("it", "italian"), ("pt", "portuguese"),
             ("ja", None), ("zh", None), ("ru", "russian")]
MIN_SCORE = 0.3
NEAR_BEST = 0.95
MAX_TARGETS = 4
NAME_WEIGHT = 2
BETA = 0.5
SKIN_TONES = {chr(c) for c in range(0x1F3FB, 0x1F400)}
# Characters that are not letters of the word: the variation selector is part of the emoji.
DROP = {"\ufe0f"}
# What accent folding does beyond "the letter without its marks".
FOLD_EXTRA = {"ß": "ss", "æ": "ae", "œ": "oe", "ø": "o", "đ": "d", "ł": "l", "ı": "i", "ð": "d", "þ": "th",
              "ё": "е"}
GERMAN_FOLD = {"ä": "ae", "ö": "oe", "ü": "ue", "ß": "ss"}
# Marks a key that is a word as written, which the program tries before the folded stem: the
# stem and the folding join words that differ (Bär and Bar are both "bar" to the German
# stemmer, which folds umlauts itself).
EXACT = "="
# English's function words are no translation of anything ("com", Portuguese "with").
FUNCTION_WORDS = {english_stem(w) for w in make_thesaurus.FUNCTION_WORDS}

def fold_char(c):
    """What a lower-case character folds to, or None when it stays."""
    if c in FOLD_EXTRA:
        return FOLD_EXTRA[c]
    o = ord(c)
    if 0xC0 <= o < 0x250:
        base = unicodedata.normalize("NFD", c)[0]
        if base != c and base.isascii() and base.isalpha():
            return base
    if 0x30A1 <= o <= 0x30F6:  # katakana as hiragana: ネコ and ねこ are one word
        return chr(o - 0x60)
    return None


def fold(text):
    return "".join(fold_char(c) or c for c in text)


def annotations(cldr, lang):
    """emoji -> [(phrase, whether it is the emoji's name)], from annotations and
    annotationsDerived; an emoji with a skin tone says nothing its base does not."""
    out = collections.defaultdict(list)
    for sub in ("annotations", "annotationsDerived"):
        path = os.path.join(cldr, sub, lang + ".xml")
        if not os.path.exists(path):
            continue
        for a in ET.parse(path).getroot().iter("annotation"):
            cp = "".join(c for c in a.get("cp", "") if c not in DROP)
            if not cp or SKIN_TONES & set(cp) or not a.text or a.text.strip() == "↑↑↑":
                continue
            name = a.get("type") == "tts"
            out[cp] += [(p.strip().lower(), name) for p in a.text.split("|") if p.strip()]
    return out


def weighted(phrases, words_of):
    """The words of an emoji's phrases, each with its weight: NAME_WEIGHT for a word of the
    name, which says what the emoji is, 1 for one of the keywords only."""
    out = {}
    for phrase, name in phrases:
        for w in words_of(phrase):
            out[w] = max(out.get(w, 0), NAME_WEIGHT if name else 1)
    return out


def english_words(phrase):
    """As the program's catalogue words: split at what is not a letter, accents folded
    (piñata -> pinata), stemmed."""
    return {english_stem(fold(w)) for w in re.split(r"[\W_]+", phrase) if w}


class Language:
    def __init__(self, code, stemmer):
        self.code = code
        self.stem = Stemmer.Stemmer(stemmer).stemWord if stemmer else None

    def keys(self, phrase):
        """The keys a phrase of the language gives: each word as written (lower-cased, marked
        with EXACT), and its stem with accents folded."""
        if not self.stem:
            whole = fold(phrase)
            return {whole} if whole else set()
        out = set()
        for word in re.split(r"[\W_]+", phrase):
            if len(word) < 2 or word.isdigit():
                continue
            out.add(EXACT + word)
            out.add(self.stem(fold(word)))
            if self.code == "de" and any(c in GERMAN_FOLD for c in word):
                out.add(self.stem(fold("".join(GERMAN_FOLD.get(c, c) for c in word))))
        return out


def join(cldr):
    english = {cp: weighted(p, english_words) for cp, p in annotations(cldr, "en").items()}
    by_english = collections.defaultdict(dict)
    for cp, words in english.items():
        for w, weight in words.items():
            by_english[w][cp] = weight
    tables = {}
    for code, stemmer in LANGUAGES:
        lang = Language(code, stemmer)
        by_key = collections.defaultdict(dict)
        for cp, phrases in annotations(cldr, code).items():
            if cp in english:
                for k, weight in weighted(phrases, lang.keys).items():
                    by_key[k][cp] = weight
        table = {k: translate(emoji, english, by_english) for k, emoji in by_key.items()}
        tables[code] = keep_exact_where_closer(lang, table)
    return tables


def keep_exact_where_closer(lang, table):
    """A word as written is kept apart from its stem only where it translates more closely:
    Bär (bear) beside the stem bar that it shares with Bar (drink), but not кошки (its own
    emoji: pets) beside the stem кошк (cat) of every form of кошка."""
    def best(targets):
        return targets[0][1] if targets else 0.0
    out = {}
    for k, targets in table.items():
        if k.startswith(EXACT) and lang.stem:
            stem = lang.stem(fold(k[len(EXACT):]))
            if best(table.get(stem, [])) >= best(targets):
                continue
        out[k] = targets
    return out


def closeness(emoji, labelled):
    """F-beta of the share of the key's emoji the English word labels (precision) and the share
    of the English word's emoji the key labels (recall), each emoji counted by its weight on
    its own side: precision counts more (BETA), since a language may label fewer emoji with
    a word than English does (кошка is on three emoji, "cat" on twelve) but must not mean
    something else on most of them; recall keeps the English word that labels many other
    emoji (face, sweet, celebration) behind the one that labels these."""
    both = emoji.keys() & labelled.keys()
    if not both:
        return 0.0
    p = sum(emoji[cp] for cp in both) / sum(emoji.values())
    r = sum(labelled[cp] for cp in both) / sum(labelled.values())
    return (1 + BETA ** 2) * p * r / (BETA ** 2 * p + r)


def translate(emoji, english, by_english):
    """The English words of the emoji a key labels, closest first: those at least MIN_SCORE
    close and within NEAR_BEST of the closest."""
    candidates = set().union(*(english[cp].keys() for cp in emoji)) - FUNCTION_WORDS
    scored = sorted((-closeness(emoji, by_english[w]), w) for w in candidates)
    if not scored or -scored[0][0] < MIN_SCORE:
        return []
    floor = max(MIN_SCORE, -scored[0][0] * NEAR_BEST)
    return [(w, -s) for s, w in scored[:MAX_TARGETS] if -s >= floor]


def fold_table():
    """The folds as sorted code points and what each becomes."""
    points = [c for c in range(0xC0, 0x30F7) if fold_char(chr(c)) is not None]
    points += [ord("ё")]
    points = sorted(set(points))
    return points, [fold_char(chr(c)) for c in points]


def write_cpp(path, tables):
    # One list for all languages: "de katz", "ja ねこ", ... (a space never is in a key), in code
    # point order, which is the byte order of UTF-8 that the program's binary search compares.
    rows = {"%s %s" % (code, k): [w for w, _ in targets]
            for code, table in tables.items() for k, targets in table.items() if targets}
    keys, targets, first = make_thesaurus.flatten(rows)
    points, folded = fold_table()
    out = ["// Made by tools/languages/make_language_words.py from the Unicode CLDR annotations.",
           '#include "data/language_tables.h"', ""]
    make_thesaurus.table_of(out, "kLangKey", keys)
    make_thesaurus.table_of(out, "kLangTarget", targets)
    out.append("const uint32_t kLangFirst[] = {%s};" % ", ".join(map(str, first)))
    out.append("const uint32_t kFoldPoint[] = {%s};" % ", ".join(map(str, points)))
    make_thesaurus.table_of(out, "kFoldTo", folded)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def report(tables):
    for code, table in tables.items():
        kept = sum(1 for t in table.values() if t)
        print("%s: %d keys, %d with English words" % (code, len(table), kept))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("cldr")
    ap.add_argument("out")
    ap.add_argument("--explain", action="append", default=[], help="LANG:WORD, print what it reaches")
    ap.add_argument("--report", action="store_true")
    args = ap.parse_args()
    tables = join(args.cldr)
    for item in args.explain:
        code, _, word = item.partition(":")
        lang = Language(code, dict(LANGUAGES)[code])
        for k in sorted(lang.keys(word.lower())):
            print("%s %s -> %s" % (code, k, " ".join("%s %.2f" % t for t in tables[code].get(k, []))))
    if args.report:
        report(tables)
    if args.explain or args.report:
        return 0
    write_cpp(args.out, tables)
    return 0


if __name__ == "__main__":
    sys.exit(main())
