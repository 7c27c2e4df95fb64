#!/usr/bin/python3
"""Writes the picker's thesaurus as C++ tables: for each word people may type, the words of
the catalogue that stand for it, from WordNet and the hand-kept slang table; and the two word
lists that splitting joined tags needs.

A typed word (a WordNet lemma, or a key of the slang table) reaches catalogue words through
each of its senses: the sense's other lemmas, the forms derived from the word in that sense
(sad -> sadness), similar adjectives and verb groups, its nearest hypernyms that the
catalogue knows (poodle -> dog, up to three steps, stopping at the first the catalogue
has) and, for a noun, the head word of its gloss ("young domestic cat" -> cat) unless the
gloss names it by a relation ("the sister of your father or mother": an aunt).

Feelings are mostly adjectives, and WordNet often ties one to the catalogue's words only
indirectly: "surly" is similar to "ill-natured", which the catalogue lacks, but whose own
similar words (grumpy, glum, cross) it has; "delighted" is "greatly pleased". So each sense
also spreads past the first step (SPREAD_STEPS) along similar words, "see also" and derived
forms, and from an adjective to its gloss's head word in that word's dominant sense; a path
stops at the first synset the catalogue has a word of. What is reached only so comes after
every nearer word, and its senses must weigh MIN_SHARE like any other.

The search shows the faces of a word's first target first: a word's targets are ordered by
how near they are, then a word that names one of the catalogue's categories before others
when the link lands on the sense that category is about (senses.py: baffled shares a synset
with amaze, but the amazed faces are astonished ones; and never the name of a category that
gathers things of many kinds), then by strength (the share of senses
that reach it times how closely), then by how many faces carry it.

A word with many senses would bring the concepts of all of them, most of which nobody means
(crane the machine, the poet and the constellation; date the fruit). Each sense weighs its
share of the word's tagged uses in WordNet's sense index (one use added to every sense, so
that untagged senses share evenly); a catalogue word is kept only when the senses that reach
it weigh at least MIN_SHARE together.

A word that reaches nothing so closely may still be a kind of something the catalogue has
(a lizard is a reptile, and a reptile an animal): the nearest such word on the way up, not
searched for the typed word but offered as "search for it instead" when the search finds no
face (the related table, in the catalogue's own spelling).

Everything is stemmed with Snowball's English stemmer, as the picker stems typed words and
the catalogue's words. Lemmas that share a stem share its entry, so where a word's own
lemmas would reach other words (moping is mope's, not the moped's) it also has an entry of
its own, keyed as typed, which the picker looks up before the stem (surface_table).

Usage: make_thesaurus.py CATALOGUE.json SLANG.txt OUT.cpp [--wordnet DIR] [--explain WORD ...]
"""

import argparse
import collections
import functools
import gc
import json
import os
import re
import sys

import Stemmer

from senses import CategorySenses

MIN_SHARE = 1.0 / 3
MAX_TARGETS = 10
HYPERNYM_STEPS = 3
# How far up a related word may be, and how near WordNet's root it may not: above that depth
# the kinds (entity, object, whole, abstraction) name nothing anyone would search for.
RELATED_STEPS = 12
RELATED_MIN_DEPTH = 4
RELATED_MAX = 3
PART_MIN = 2
# How far the links between adjectives (and the nouns and verbs derived from them) are
# followed past the first step, and what each further step costs: "surly" is similar to
# "ill-natured", which the catalogue lacks but whose own similar words (grumpy, glum) it has.
SPREAD_STEPS = 2
SPREAD_DECAY = 0.8
# The links followed, by the part of speech they start from: an adjective's similar words, "see
# also" and derived forms; a noun's, verb's or adverb's derived forms (not a noun's hypernyms,
# which are its kinds), a verb's group. Not the attribute: it names the scale, not the pole
# (unhappy's attribute is happiness), and where it is the pole it is a derived form as well.
SPREAD_LINKS = {"a": ("&", "^", "+", "\\", "<"), "n": ("+",), "v": ("+", "$"), "r": ("\\", "+")}
# Words that turn a gloss's head into its opposite ("without hope", "not happy", "lacking
# confidence"): such a gloss says nothing the adjective is.
GLOSS_NEGATION = {"not", "without", "lacking", "lack", "no", "devoid", "free", "absence", "less", "never", "beyond",
                  "nor", "neither", "un", "non", "opposite", "contrary", "unlike", "instead"}
# What frames the head of an adjective's gloss ("feeling or showing anger", "full of delight",
# "extremely pleased"): framing verbs and degrees, not what the adjective is about.
GLOSS_FRAME = {"feeling", "feel", "showing", "show", "full", "marked", "characterized", "characterised",
               "affected", "filled", "having", "being", "causing", "expressing", "experiencing", "manifesting",
               "displaying", "exhibiting", "indicating", "inclined", "tending", "given", "prone", "of",
               "by", "or", "and", "with", "in", "a", "an", "the", "to", "very", "much", "great", "extreme",
               "intense", "high", "deep", "strong", "slight", "excessive", "mixed", "sudden", "state", "quality",
               "mood", "sense", "some", "something", "someone", "one", "as", "if", "into", "more",
               "overly", "unduly", "easily", "readily", "become", "becoming", "made", "make"}
# Where a gloss's head noun phrase ends: the words that start what qualifies it.
GLOSS_CUT = {"of", "that", "which", "who", "whose", "with", "for", "in", "used", "to", "from", "by", "on", "when",
             "where", "as", "having", "or", "and", "especially", "usually", "typically", "without", "at"}
# What may come before a gloss's first noun without qualifying it.
DETERMINERS = {"a", "an", "the", "any", "one", "either", "each", "some", "every"}
# English's closed classes (articles, pronouns, prepositions, conjunctions, auxiliaries), which
# WordNet leaves out: typed among other words they carry no topic ("in love", "tired of work").
# With them the words of degree ("so much", "kinda sad") and the pieces a contraction is cut
# into at its apostrophe, or written without one in chat ("i'm" -> i m, "don't", "im").
FUNCTION_WORDS = """a an the i me my mine you your yours we us our he him his she her it its they them
their this that these those of in on at to for from with by about into onto over under up down off
out as and or but so nor if than then too very is am are was were be been being do does did have
has had will would shall should can could may might must not no
really quite rather somewhat kinda sorta totally extremely much just let
m s re ve ll d t don doesn didn isn aren wasn weren wouldn couldn shouldn haven hasn hadn ain
im ive youre dont doesnt didnt isnt cant""".split()
# What a word found nowhere weighs (in its category's sense or not, how closely), and the score
# that puts an irregular form's own lemma before every band.
NOWHERE = (False, 0)
FIRST = (3, 1.0, True)
POS_FILES = {"n": "noun", "v": "verb", "a": "adj", "s": "adj", "r": "adv"}
WORD = re.compile(r"^[a-z]+$")

_stemmer = Stemmer.Stemmer("english")


@functools.cache
def stem(word):
    """Snowball's English stem of word, kept: the same words are stemmed many times over."""
    return _stemmer.stemWord(word)


def tokens(text):
    return [w for w in re.split(r"[^0-9a-z]+", text.lower()) if w]


class WordNet:
    def __init__(self, root):
        self.root = root
        self.synsets = {}  # (pos, offset) -> (lemmas, pointers, gloss)
        for pos in ("noun", "verb", "adj", "adv"):
            self._read_data(pos)
        self.exceptions = []  # (inflected form, lemma, its part of speech)
        for name, part in (("noun", "n"), ("verb", "v"), ("adj", "a")):
            for line in open(os.path.join(root, name + ".exc"), encoding="utf-8"):
                f = line.split()
                if len(f) >= 2 and WORD.match(f[0]) and WORD.match(f[1]):
                    self.exceptions.append((f[0], f[1], part))
        self.senses = collections.defaultdict(list)  # lemma -> [(pos, offset, tag count)]
        for line in open(os.path.join(root, "index.sense"), encoding="utf-8"):
            key, offset, _number, count = line.split()
            lemma, _, rest = key.partition("%")
            pos = "nvara"[int(rest[0]) - 1]  # 5, a satellite adjective, lies with the adjectives
            self.senses[lemma].append((pos, offset, int(count)))

    def _read_data(self, name):
        for line in open(os.path.join(self.root, "data." + name), encoding="utf-8"):
            if line.startswith(" "):
                continue
            head, _, gloss = line.partition("|")
            f = head.split()
            offset, pos = f[0], f[2]
            pos = "a" if pos == "s" else pos
            count = int(f[3], 16)
            lemmas = [re.sub(r"\(.*\)$", "", f[4 + 2 * k]).lower() for k in range(count)]
            at = 4 + 2 * count
            pointers = []
            for k in range(int(f[at])):
                sym, target, tpos, st = f[at + 1 + 4 * k: at + 5 + 4 * k]
                pointers.append((sym, target, "a" if tpos == "s" else tpos, int(st[:2], 16), int(st[2:], 16)))
            self.synsets[(pos, offset)] = (lemmas, pointers, gloss.strip())


def gloss_head(gloss):
    """The noun a noun's gloss says it is a kind of ("young domestic cat" -> cat, "doglike
    nocturnal mammal of Africa" -> mammal); None when the gloss names it by a relation instead,
    its first word a noun of ("the sister of your father or mother", "a member of the genus
    Canis", "a family of viruses"): an aunt is no kind of sister."""
    clause = re.sub(r"\([^)]*\)", "", gloss.split(";")[0].split('"')[0]).lower()
    words = []
    for w in re.split(r"[^a-z-]+", clause):
        if not w:
            continue
        if w in GLOSS_CUT and words:
            if w == "of" and all(v in DETERMINERS for v in words[:-1]):
                return None
            return words[-1]
        words.append(w)
    return words[-1] if words else None


def adjective_gloss_head(wn, gloss):
    """The word an adjective's gloss says it is, past its frame and its adverbs: "greatly
    pleased" -> pleased, "full of high-spirited delight" -> delight."""
    clause = re.sub(r"\([^)]*\)", "", gloss.split(";")[0].split('"')[0]).lower()
    for w in re.split(r"[^a-z]+", clause):
        if w in GLOSS_NEGATION:
            return None
        if not w or w in GLOSS_FRAME:
            continue
        senses = wn.senses.get(w)
        if not senses or all(pos == "r" for pos, _, _ in senses):
            continue  # an adverb of degree, or a form WordNet does not index (brought)
        return w
    return None


class Thesaurus:
    def __init__(self, wn, catalogue_stems, senses=None):
        self.wn = wn
        self.known = catalogue_stems
        self.senses = senses
        self._depths = {}
        self._spread = {}
        self._lemma_stem = {}
        self._targets = {}

    def lemma_stems(self, lemma):
        """The catalogue stem a WordNet lemma stands for: the word, or a phrase joined."""
        if lemma not in self._lemma_stem:
            joined = lemma.replace("_", "").replace("-", "")
            s = stem(joined) if WORD.match(joined) else None
            self._lemma_stem[lemma] = s if s in self.known else None
        return self._lemma_stem[lemma]

    def lands(self, lemma, key):
        """The catalogue stem lemma stands for, when a link reaches it in the synset key, and
        whether that sense is the one the category of that name is about (see senses.py; true
        of a stem that names no category); None when lemma stands for no catalogue stem."""
        s = self.lemma_stems(lemma)
        return (s, self.meant(s, key)) if s else None

    def meant(self, s, key):
        """Whether reaching catalogue stem s in the synset key reaches what its category is
        about (true where key is unknown, and of a stem that names no category)."""
        return key is None or self.senses is None or self.senses.lands(s, key)

    def reach(self, lemma, pos, offset):
        """The catalogue stems one sense of lemma reaches, each with how closely: near (the
        sense's own lemmas, derived forms, similar words, what kind of thing a noun is),
        indirect (spread: what those lead to) and far (a verb's or an adjective's
        hypernyms)."""
        lemmas, pointers, gloss = self.wn.synsets[(pos, offset)]
        near, far = {}, {}
        own = lemmas.index(lemma) + 1 if lemma in lemmas else 0

        def add(found, words, weight, key):
            for s, meant in filter(None, (self.lands(w, key) for w in words)):
                found[s] = max(found.get(s, NOWHERE), (meant, weight))

        add(near, lemmas, 1.0, (pos, offset))
        for sym, target, tpos, src, dst in pointers:
            words = self.wn.synsets[(tpos, target)][0]
            if sym in ("+", "\\", "<") and (src == 0 or src == own):
                add(near, [words[dst - 1]] if dst else words, 0.95, (tpos, target))
            elif sym in ("&", "$", "^") and src == 0:
                add(near, words, 0.9, (tpos, target))
        # A noun's hypernym is the kind of thing it is (poodle -> dog), as is its gloss's head
        # ("young domestic cat"); a verb's is only a looser way of doing it (frighten -> excite).
        # The hypernyms come as catalogue stems already: stemmed again, some would be lost
        # (Snowball cuts "coffe" to "coff", so espresso would never reach coffee).
        for s, (meant, steps) in self.hypernyms(pos, offset).items():
            found = near if pos == "n" else far
            found[s] = max(found.get(s, NOWHERE), (meant, 0.85 ** steps))
        if pos == "n":
            head = gloss_head(gloss)
            s = stem(head) if head and WORD.match(head) else None
            sense = self.dominant_sense(head, "n") if s in self.known else None
            if s in self.known:
                near[s] = max(near.get(s, NOWHERE), (self.meant(s, sense), 0.85))
        return near, self.spread(pos, offset, own), far

    def dominant_sense(self, word, parts):
        """The sense of word that most of its tagged uses have, among parts of speech parts;
        None when no sense holds MIN_SHARE of them (a word of many meanings says nothing)."""
        senses = [(c, pos, off) for pos, off, c in self.wn.senses.get(word, []) if pos in parts]
        total = sum(c + 1 for c, _, _ in senses)
        if not senses:
            return None
        count, pos, off = max(senses, key=lambda s: s[0])  # max keeps WordNet's first of a tie
        return (pos, off) if (count + 1) / total >= MIN_SHARE else None

    def spread(self, pos, offset, own):
        """The catalogue stems that one sense reaches past the first step of its links (see
        SPREAD_LINKS) and, for an adjective, through its gloss's head word in that word's
        dominant sense. Each path stops at the first synset the catalogue has a word of: the
        nearest concept, not what lies beyond it. The first step weighs as reach's similar words,
        each further one SPREAD_DECAY less."""
        if (pos, offset, own) in self._spread:
            return self._spread[(pos, offset, own)]
        found = self._spread[(pos, offset, own)] = {}
        seen = {(pos, offset)}
        frontier = [(pos, offset, own)]
        for steps in range(1, SPREAD_STEPS + 1):
            nxt = []
            for key, idx in ((f[:2], f[2]) for f in frontier):
                lemmas, pointers, gloss = self.wn.synsets[key]
                links = []
                for sym, target, tpos, src, dst in pointers:
                    if sym in SPREAD_LINKS[key[0]] and (src == 0 or src == idx):
                        links.append(((tpos, target), dst))
                if key[0] == "a":
                    head = adjective_gloss_head(self.wn, gloss)
                    sense = self.dominant_sense(head, "an") if head and head not in lemmas else None
                    if sense:
                        words = self.wn.synsets[sense][0]
                        links.append((sense, words.index(head) + 1 if head in words else 0))
                for to, dst in links:
                    if to in seen:
                        continue
                    seen.add(to)
                    words = self.wn.synsets[to][0]
                    hits = [h for h in (self.lands(w, to) for w in ([words[dst - 1]] if dst else words)) if h]
                    for s, meant in hits:
                        found[s] = max(found.get(s, NOWHERE), (meant, 0.9 * SPREAD_DECAY ** (steps - 1)))
                    if not hits:
                        nxt.append((to[0], to[1], dst))
            frontier = nxt
        return found

    def hypernyms(self, pos, offset):
        """The catalogue stems of the nearest hypernyms on each path, with their steps."""
        found, frontier = {}, [(pos, offset)]
        for steps in range(1, HYPERNYM_STEPS + 1):
            nxt = []
            for key in frontier:
                for sym, target, tpos, _, _ in self.wn.synsets[key][1]:
                    if sym != "@":
                        continue
                    up = (tpos, target)
                    hits = [h for h in (self.lands(w, up) for w in self.wn.synsets[up][0]) if h]
                    for s, meant in hits:
                        if s not in found or meant and not found[s][0]:
                            found[s] = (meant, steps)
                    if not hits:
                        nxt.append((tpos, target))
            frontier = nxt
        return found

    def depth(self, key, seen=None):
        """Steps from the synset key up to WordNet's root, along its shortest path."""
        if key not in self._depths:
            ups = [(tpos, t) for sym, t, tpos, _, _ in self.wn.synsets[key][1] if sym == "@"]
            self._depths[key] = 0  # a guard against cycles while this one is measured
            self._depths[key] = 1 + min((self.depth(u) for u in ups), default=-1)
        return self._depths[key]

    def related(self, lemma):
        """The catalogue stems that are the nearest kinds of what lemma names, each with the
        share of lemma's senses that reach it; only those whose senses weigh MIN_SHARE."""
        senses = self.wn.senses.get(lemma, [])
        total = sum(c + 1 for _, _, c in senses)
        share = collections.Counter()
        for pos, offset, count in senses:
            if pos != "n":
                continue
            found, frontier = set(), [(pos, offset)]
            for _ in range(RELATED_STEPS):
                nxt = []
                for key in frontier:
                    for sym, target, tpos, _, _ in self.wn.synsets[key][1]:
                        if sym != "@":  # not "@i": a city is no kind of its country's words
                            continue
                        up = (tpos, target)
                        hits = [s for s in map(self.lemma_stems, self.wn.synsets[up][0]) if s]
                        if hits and self.depth(up) >= RELATED_MIN_DEPTH:
                            found.update(hits)
                        elif self.depth(up) >= RELATED_MIN_DEPTH:
                            nxt.append(up)
                frontier = nxt
            for s in found:
                share[s] += (count + 1) / total
        ranked = sorted(((v, s) for s, v in share.items() if v >= MIN_SHARE), key=lambda vs: (-vs[0], vs[1]))
        return [s for _, s in ranked[:RELATED_MAX]]

    def targets(self, lemma, parts=None):
        """Catalogue stems with their strength: (band, the share of lemma's senses that reach
        them times how closely). A stem is kept when its senses weigh at least MIN_SHARE. The
        near ones come first (band 1), then the indirect ones (band 0), whose own senses must
        weigh MIN_SHARE as well. Far links only count when neither is kept: they are the
        nearest concept, not more of the same. With parts, only the senses of those parts of
        speech count ("fuming" is the verb, not the gas)."""
        if (lemma, parts) not in self._targets:
            self._targets[(lemma, parts)] = self._find_targets(lemma, parts)
        return self._targets[(lemma, parts)]

    def _find_targets(self, lemma, parts):
        senses = [s for s in self.wn.senses.get(lemma, []) if parts is None or s[0] in parts]
        total = sum(c + 1 for _, _, c in senses)
        share = [collections.Counter(), collections.Counter(), collections.Counter()]
        close = [{}, {}, {}]
        for pos, offset, count in senses:
            for k, found in enumerate(self.reach(lemma, pos, offset)):
                for s, weight in found.items():
                    share[k][s] += (count + 1) / total
                    close[k][s] = max(close[k].get(s, NOWHERE), weight)
        key = stem(lemma)
        kept = [{s: (close[k][s][0], v * close[k][s][1]) for s, v in share[k].items() if v >= MIN_SHARE and s != key}
                for k in (0, 1, 2)]
        out = {s: (0, v, meant) for s, (meant, v) in kept[1].items() if s not in kept[0]}
        out.update((s, (1, v, meant)) for s, (meant, v) in kept[0].items())
        return out or {s: (0, v, meant) for s, (meant, v) in kept[2].items()}


def read_slang(path):
    table = {}
    stems = {}
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if ":" not in line:
            raise SystemExit("%s:%d: want 'word: words'" % (path, n))
        word, words = line.split(":", 1)
        word = word.strip().lower()
        # The search looks a typed word up as one word, by its stem: a key of two words or of
        # another key's stem would never be reached, or would silently replace that key.
        if tokens(word) != [word]:
            raise SystemExit("%s:%d: %r is not one word" % (path, n, word))
        if stem(word) in stems:
            raise SystemExit("%s:%d: %s stems as %s does" % (path, n, word, stems[stem(word)]))
        stems[stem(word)] = word
        table[word] = tokens(words)
    return table


def catalogue_faces(path):
    """Each face's category and words: its category's, tags' and labels'."""
    faces = []
    for e in json.load(open(path, encoding="utf-8")):
        face = set()
        for text in [e.get("c", "")] + e.get("g", []) + e.get("l", []):
            face.update(tokens(text))
        faces.append((e.get("c", ""), face))
    return faces


def catalogue_words(faces):
    """The catalogue's words, each with the number of faces it is a word of."""
    words = collections.Counter()
    for _, face in faces:
        words.update(face)
    return words


def stem_faces(cat_words):
    """The number of faces that carry each catalogue stem (a face with two words of one stem
    counts twice: rare, and only an order depends on it)."""
    out = collections.Counter()
    for w, n in cat_words.items():
        out[stem(w)] += n
    return out


def categories(path):
    return {e.get("c", "") for e in json.load(open(path, encoding="utf-8"))} - {""}


def related_table(wn, cat_words, cats, table):
    """For typed words the thesaurus reaches nothing from, the nearest kinds among the
    catalogue's categories, spelt as the categories are. Only categories: a tag's word may
    mean something else in WordNet (a face's tongue is no language), a category names its
    faces' one concept."""
    known = {stem(w) for w in cat_words}
    # A category named by what faces do (writing, working) is no kind of thing: WordNet's noun
    # "writing" is a document, which would answer for a franchise.
    spelling = {stem(c): c for c in sorted(cats) if WORD.match(c) and not c.endswith("ing")}
    th = Thesaurus(wn, set(spelling))
    out = {}
    for lemma in wn.senses:
        key = stem(lemma) if WORD.match(lemma) else None
        if not key or key in table or key in known or key in out:
            continue
        words = [spelling[s] for s in th.related(lemma)]
        if words:
            out[key] = words
    return out


def build(wn, entries, cats, slang):
    cat_words = catalogue_words(entries)
    known = {stem(w) for w in cat_words}
    th = Thesaurus(wn, known, CategorySenses(wn, entries, stem))
    table = collections.defaultdict(dict)  # typed stem -> {catalogue stem: (band, strength)}

    def put(key, s, score):
        if score > table[key].get(s, (-1, 0)):
            table[key][s] = score

    for lemma in wn.senses:
        if not WORD.match(lemma):
            continue
        key = stem(lemma)
        for s, score in th.targets(lemma).items():
            put(key, s, score)
    # Irregular forms (wolves, mice, went) do not stem to their lemma's stem: they take the
    # lemma itself and what it reaches.
    for infl, base, _ in wn.exceptions:
        key, lemma_stem = stem(infl), th.lemma_stems(base)
        if key == stem(base):
            continue
        if lemma_stem:
            put(key, lemma_stem, FIRST)
        for s, score in th.targets(base).items():
            put(key, s, score)
    # The search shows the faces of a word's first target before those of its second, so the
    # first must be the one that stands for it best. Lemmas that stem alike share a key, and
    # one's strongest word may be what another is not about: "cheer" is cheerful (happy,
    # glad) and cheering (shout), which weighs more. So within a band a word that names one
    # of the catalogue's categories comes first, as its faces were drawn for that very
    # concept; then the stronger; and of two as strong (the lemmas of one synset always are)
    # the word more faces carry, the catalogue's central word before a rare one.
    faces = stem_faces(cat_words)
    named = {stem(c) for c in cats} - th.senses.collections

    def rank(score):
        ranked = sorted(score.items(), key=lambda kv: (-kv[1][0], not (kv[0] in named and kv[1][2]), -kv[1][1],
                                                       -faces[kv[0]], kv[0]))
        return [s for s, _ in ranked[:MAX_TARGETS]]

    out = {}
    for key, score in table.items():
        if score:
            out[key] = rank(score)
    # The slang table is the hand-kept answer: it replaces what WordNet makes of the word.
    slang_keys = set()
    for word, words in slang.items():
        key = stem(word)
        slang_keys.add(key)
        ranked = [s for s in dict.fromkeys(map(stem, words)) if s != key][:MAX_TARGETS]
        if ranked:
            out[key] = ranked
        else:
            out.pop(key, None)
    return out, surface_table(wn, th, out, slang_keys, rank)


@functools.cache
def forms(lemma, pos):
    """The regular forms of a lemma in one part of speech that stem as the lemma does: a
    guess at English's spelling (moping, moped; mopping, mopped), so forms that stem elsewhere
    are dropped rather than trusted (mop's "moped" is mope's)."""
    out = set()
    if pos in "nv":
        out.add(plural(lemma))
    if pos == "v":
        if lemma.endswith("e") and not lemma.endswith(("ee", "ye", "oe")):
            out |= {lemma[:-1] + "ing", lemma + "d"}
        elif len(lemma) > 1 and lemma.endswith("y") and lemma[-2] not in "aeiou":
            out |= {lemma + "ing", lemma[:-1] + "ied"}
        else:
            out |= {lemma + "ing", lemma + "ed"}
        if len(lemma) > 2 and lemma[-1] not in "aeiouwxy" and lemma[-2] in "aeiou" and lemma[-3] not in "aeiou":
            out |= {lemma + lemma[-1] + "ing", lemma + lemma[-1] + "ed"}
    if pos == "a":
        base = lemma[:-1] if lemma.endswith("e") else lemma[:-1] + "i" if lemma.endswith("y") else lemma
        out |= {base + "er", base + "est"}
    key = stem(lemma)
    return {f for f in out if stem(f) == key}


def surface_table(wn, th, out, slang_keys, rank):
    """Entries keyed by the word as typed, where the lemmas it is a form of reach other words
    than all the lemmas of its stem together: "moping" is mope's (the verb's), not the
    moped's that shares its stem; "elated" is not the elater, a beetle. A word takes the words
    of its own lemmas, in the parts of speech its form is of, and of the lemmas of its stem
    that are no strangers to it (below). Only where that differs from the stem's entry, which
    stays for every form not listed; an empty entry where nothing is left. The hand-kept slang
    stays the answer for its stems."""
    units = collections.defaultdict(set)  # surface -> {(lemma, parts, lemma is irregular)}
    parts_of = collections.defaultdict(set)
    for lemma, senses in wn.senses.items():
        if WORD.match(lemma):
            parts_of[lemma].update(pos for pos, _, _ in senses)
    by_stem = collections.defaultdict(set)  # stem -> its lemmas' (lemma, part)
    for lemma, parts in parts_of.items():
        by_stem[stem(lemma)].update((lemma, p) for p in parts)
    for lemma, parts in parts_of.items():
        units[lemma].add((lemma, None, False))
        # A form stems as its lemma does: where that stem is one lemma in one part of speech,
        # its forms can only be what the stem's entry is.
        if len(by_stem[stem(lemma)]) < 2:
            continue
        for p in parts:
            for f in forms(lemma, p):
                units[f].add((lemma, p, False))
    for infl, base, part in wn.exceptions:
        if part in parts_of.get(base, ()):
            units[infl].add((base, part, True))
    # Lemmas of one stem are mostly derived from one another (forlorn, forlornness; petrify,
    # petrifying) and mean one thing: they stay. Two lemmas are strangers when one is spelt
    # like a form of the other that WordNet does not derive from it (moped and mope, elater
    # and elate), unless that one is an adjective: the participle or the comparative (elated,
    # petrifying), which WordNet seldom links; a plural, mostly the same thing in numbers
    # (hostilities); or a noun in -ing, the doing of it (bawling).
    linked = set()
    for (pos, _), (lemmas, pointers, _) in wn.synsets.items():
        for sym, target, tpos, src, dst in pointers:
            if sym not in ("+", "\\", "<", "=") or not dst and sym != "=":
                continue
            there = wn.synsets[(tpos, target)][0]
            for a in [lemmas[src - 1]] if src else lemmas:
                for b in [there[dst - 1]] if dst else there:
                    if a != b and WORD.match(a) and WORD.match(b) and stem(a) == stem(b):
                        linked |= {(a, b), (b, a)}
    lemmas_of = collections.defaultdict(list)
    for lemma in parts_of:
        lemmas_of[stem(lemma)].append(lemma)
    strangers = collections.defaultdict(set)  # lemma -> the lemmas of its stem strange to it
    for key, group in lemmas_of.items():
        if len(group) < 2:
            continue
        for c in group:
            for p in "va":
                for b in forms(c, p):
                    if (b != plural(c) and not b.endswith("ing") and b in parts_of and "a" not in parts_of[b]
                            and (b, c) not in linked):
                        strangers[b].add(c)
                        strangers[c].add(b)
    surfaces = {}
    for word, us in units.items():
        key = stem(word)
        if key in slang_keys:
            continue
        own = {lemma for lemma, _, _ in us}
        strange = set().union(*(strangers.get(lemma, ()) for lemma in own))
        # A word of another stem (an irregular form) has no kin here.
        others = [c for c in lemmas_of.get(key, []) if c not in own and c not in strange]
        us = us | {(c, None, False) for c in others}
        mine = {(lemma, p) for lemma, parts, _ in us for p in (parts_of[lemma] if parts is None else parts)}
        # Every lemma of the stem, in every part, is what the stem's entry already holds.
        if not any(u[2] for u in us) and mine >= by_stem[key]:
            continue
        score = {}
        for lemma, parts, irregular in us:
            lemma_stem = th.lemma_stems(lemma)
            if irregular and lemma_stem and lemma_stem != key:
                score[lemma_stem] = max(score.get(lemma_stem, (-1, 0)), FIRST)
            for s, sc in th.targets(lemma, None if parts is None else frozenset(parts)).items():
                if s != key and sc > score.get(s, (-1, 0)):
                    score[s] = sc
        ranked = rank(score)
        if ranked != out.get(key, []):
            surfaces[word] = ranked
    return surfaces


def word_lists(wn):
    """The parts joined tags are split into (lemmas that people use: tagged at least once); the
    lemmas that such parts could spell but that are words of their own (sunglasses, carpet):
    those stay whole; and the irregular forms of the lemmas people use (struck, blown, went):
    not parts of their own, which would split amphora as am + ph + ora, but words, where a tag
    splits two ways (star + struck, stars + truck)."""
    parts = set()
    lemmas = set()
    used = set()
    for lemma, senses in wn.senses.items():
        if WORD.match(lemma):
            lemmas.add(lemma)
            if any(c > 0 for _, _, c in senses):
                used.add(lemma)
                if len(lemma) >= PART_MIN:
                    parts.add(lemma)
                    if any(pos == "n" for pos, _, _ in senses):
                        parts.add(plural(lemma))
    whole = {w for w in lemmas if len(w) >= 2 * PART_MIN and w not in parts and splits(w, parts)}
    whole |= {w for w in parts if len(w) >= 2 * PART_MIN and splits(w, parts, but=w)}
    forms = {infl for infl, base, _ in wn.exceptions if base in used}
    return sorted(parts), sorted(whole), sorted(forms)


def plural(noun):
    if noun.endswith(("s", "x", "z", "ch", "sh")):
        return noun + "es"
    if len(noun) > 1 and noun.endswith("y") and noun[-2] not in "aeiou":
        return noun[:-1] + "ies"
    return noun + "s"


def splits(word, parts, but=None):
    """Whether word is a run of parts; a part equal to but does not count (a word is not
    split into itself, and copying the set without it for every word took minutes)."""
    ok = [True] + [False] * len(word)
    for end in range(PART_MIN, len(word) + 1):
        ok[end] = any(ok[b] and word[b:end] in parts and word[b:end] != but for b in range(0, end - PART_MIN + 1))
    return ok[len(word)]


def c_string(words):
    """Words end to end as a C string literal (UTF-8; bytes past ASCII, quotes and backslashes
    escaped) and their byte starts."""
    data = "".join(words).encode("utf-8")
    starts, at = [0], 0
    for w in words:
        at += len(w.encode("utf-8"))
        starts.append(at)
    chunks = ['"%s"' % "".join("\\%03o" % b if b >= 0x80 or b in (0x22, 0x5C) else chr(b) for b in data[k:k + 100])
              for k in range(0, len(data), 100)]
    return "\n".join(chunks) or '""', ", ".join(map(str, starts))


def table_of(out, name, words):
    """Appends to out the C tables of a word list as TextList reads them."""
    text, starts = c_string(words)
    out.append("const char %sText[] =\n%s;" % (name, text))
    out.append("const uint32_t %sStart[] = {%s};" % (name, starts))
    out.append("const size_t %sCount = %d;" % (name, len(words)))


def flatten(table):
    keys = sorted(table)
    targets, first = [], [0]
    for k in keys:
        targets += table[k]
        first.append(len(targets))
    return keys, targets, first


def write_cpp(path, table, surfaces, related, parts, whole, forms):
    keys, targets, first = flatten(table)
    out = ["// Made by tools/thesaurus/make_thesaurus.py from WordNet and tools/catalogue/slang.txt.",
           '#include "data/thesaurus_tables.h"', ""]

    table_of(out, "kThesKey", keys)
    table_of(out, "kThesTarget", targets)
    out.append("const uint32_t kThesFirst[] = {%s};" % ", ".join(map(str, first)))
    surf_keys, surf_targets, surf_first = flatten(surfaces)
    table_of(out, "kThesSurfKey", surf_keys)
    table_of(out, "kThesSurfTarget", surf_targets)
    out.append("const uint32_t kThesSurfFirst[] = {%s};" % ", ".join(map(str, surf_first)))
    rel_keys, rel_words, rel_first = flatten(related)
    table_of(out, "kRelKey", rel_keys)
    table_of(out, "kRelWord", rel_words)
    out.append("const uint32_t kRelFirst[] = {%s};" % ", ".join(map(str, rel_first)))
    table_of(out, "kPartWord", parts)
    table_of(out, "kWholeWord", whole)
    table_of(out, "kFormWord", forms)
    table_of(out, "kFunctionWord", sorted(set(FUNCTION_WORDS)))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("catalogue")
    ap.add_argument("slang")
    ap.add_argument("out")
    ap.add_argument("--wordnet", default="/usr/share/wordnet")
    ap.add_argument("--explain", action="append", default=[], help="print what WORD reaches and why")
    args = ap.parse_args()
    wn = WordNet(args.wordnet)
    # WordNet's tables live as long as the run: the collector need not walk them again on each
    # of the many small tables the thesaurus builds, which took a third of the time.
    gc.freeze()
    faces = catalogue_faces(args.catalogue)
    cat_words = catalogue_words(faces)
    cats = categories(args.catalogue)
    table, surfaces = build(wn, faces, cats, read_slang(args.slang))
    related = related_table(wn, cat_words, cats, table)
    for word in args.explain:
        own = " ".join(surfaces[word]) if word in surfaces else "(the stem's)"
        print("%s -> %s; as typed: %s; related: %s" % (word, " ".join(table.get(stem(word), [])), own,
                                                      " ".join(related.get(stem(word), []))))
    if args.explain:
        return 0
    write_cpp(args.out, table, surfaces, related, *word_lists(wn))
    return 0


if __name__ == "__main__":
    sys.exit(main())
