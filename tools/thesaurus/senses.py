"""Which sense of its own name a category of the catalogue is about.

A word that names a category comes first among a typed word's targets, since the category's
faces were drawn for that very concept; but a link of WordNet's may land on another sense of
the name. "Baffle" and "amaze" share a synset (bewilder), and the amazed faces are astonished;
"petrified" is similar to "chilling" (frightening), and the chilling faces relax. A category's
sense is told by the words nearly all its faces carry, the tags its theme gives every face
(amazed: astonished, astounded, awestruck): the sense of its name whose synset, with what it
derives and its similar words, holds most of them. A link that lands elsewhere still reaches
the category's faces, but does not put them first. Nor does any link to a category whose
faces share no word but its name: it gathers things of many kinds, and being a large one it
would otherwise open on its faces every word that a hypernym leads to it ("pain" and
"terror" are kinds of activity).
"""

import collections

# A word nearly all of a category's faces carry is one of its theme's own: the parts of each
# recipe vary, the theme's tags do not.
CORE_SHARE = 0.5
# The links that keep a concept: what a sense derives, its similar words, participle and
# pertainym, a verb's group, "see also".
KIN_LINKS = {"+", "&", "<", "\\", "$", "^", "="}


def base_forms(word, lemmas, exceptions):
    """The WordNet lemmas a catalogue word is a form of: itself, an irregular form's lemma, and
    its regular endings taken off (chilling, amazed, dancing)."""
    out = {word} if word in lemmas else set()
    out |= exceptions.get(word, set())
    for end, add in (("ing", ""), ("ing", "e"), ("ed", ""), ("ed", "e"), ("d", ""), ("ied", "y"), ("s", ""),
                     ("es", ""), ("ies", "y")):
        if word.endswith(end) and len(word) > len(end) + 2:
            base = word[: -len(end)] + add
            for b in (base, base[:-1] if len(base) > 2 and base[-1] == base[-2] and not add else None):
                if b and b in lemmas:
                    out.add(b)
    return out


class CategorySenses:
    """For each stem that names a category: the synsets of the category's concept and their kin,
    or None where the theme's words tell no sense apart."""

    def __init__(self, wn, entries, stem):
        self.wn = wn
        faces = collections.defaultdict(list)
        for category, words in entries:
            faces[category].append({stem(w) for w in words})
        exceptions = collections.defaultdict(set)
        for infl, base, _ in wn.exceptions:
            exceptions[infl].add(base)
        self.concept = {}
        # The categories no word but their name is common to: a gathering of many kinds of
        # thing (objects, activities, food), whose name no link should put first, since no
        # face was drawn for the name's concept itself.
        self.collections = set()
        for category, sets in faces.items():
            if not category.isalpha():
                continue
            count = collections.Counter(s for one in sets for s in one)
            own = stem(category)
            core = {s for s, n in count.items() if n >= CORE_SHARE * len(sets)} - {own}
            keys = {(pos, off) for lemma in base_forms(category, wn.senses, exceptions)
                    for pos, off, _ in wn.senses[lemma]}
            scores = {k: len(core & {stem(w) for w in self.neighbourhood(k)}) for k in keys}
            best = max(scores.values(), default=0)
            if not core:
                self.collections.add(own)
            if best == 0:
                self.concept[own] = None
                continue
            kept = {k for k, v in scores.items() if v > 0}
            kin = set(kept)
            for k in kept:
                kin.update((tpos, target) for sym, target, tpos, _, _ in wn.synsets[k][1] if sym in KIN_LINKS)
            self.concept[own] = kin

    def neighbourhood(self, key):
        """The single words of a synset and of the synsets it keeps its concept through."""
        lemmas, pointers, _ = self.wn.synsets[key]
        words = list(lemmas)
        for sym, target, tpos, _, _ in pointers:
            if sym in KIN_LINKS:
                words += self.wn.synsets[(tpos, target)][0]
        return [part for w in words for part in w.replace("-", "_").split("_") if part.isalpha()]

    def lands(self, s, key):
        """Whether a link that reaches stem s in the synset key reaches what the category of
        that name is about (always, for a stem that names no category or no known sense)."""
        kin = self.concept.get(s)
        return kin is None or key in kin
