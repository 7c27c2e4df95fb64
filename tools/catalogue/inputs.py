"""Reads the generator's hand-written inputs, the text files of data/, and checks every
name they refer to, so that a mistake is reported as the file, the line and the name.

Every file is lines of words. A word in double quotes is text as JSON writes it (the
face, a part, a glyph: "¯\\\\_(ツ)_/¯"); a bare word is a name or a tag; key=value gives
a setting, its value bare or quoted; a list of parts is written [ part | part ]. A line
whose first character after the indent is # is a comment; indents are only for reading.

    parts.txt    pool KIND NAME, then its parts: "left" "right" words (brackets, eyes,
                 cheeks, arms) or "text" words (mouths, props), several a line split by |
    frames.txt   frames NAME, then its recipes, or "from NAME without=SLOT" for those of
                 another set of frames that do not fill that slot
    themes.txt   theme NAME label="..." n=FACES tags="...", then its recipes
    things.txt   section THEME label="..." each=FACES [tags="..."] [frames=NAME], then the
                 section's own recipes, then its things:
                 thing WORDS "glyph" "glyph" [n=FACES] [frames=NAME], and after a thing the
                 recipes that are its own
    classics.txt classics THEME, then "face" words [label="..."]; greatest-hits, then faces
    emoji.txt    the things drawn by their emoji, see emoji_things.py

A recipe names, slot by slot, a pool of parts (A=hug), lists its own parts (M=[ "ω" cute |
"ᴗ" smile ]) or holds the thing a section draws (P=thing); label= and tags= give the
section its faces are filed under and words every one of them carries.
"""

import json
import os
import re

import emoji_things

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")

# The slots of a face, left to right: prefix prop, outer arms, brackets, inner arms,
# cheeks, eyes, mouth (between the eyes, the closing halves then come back out), suffix prop.
SLOT_KINDS = {"Q": "props", "A": "arms", "B": "brackets", "I": "arms", "C": "cheeks", "E": "eyes",
              "M": "mouths", "P": "props"}
PAIR_KINDS = {"brackets", "eyes", "cheeks", "arms"}
KINDS = ("brackets", "eyes", "mouths", "cheeks", "arms", "props")
THING = "thing"

TOKEN_RE = re.compile(r'\s*(?:([A-Za-z]\w*)=)?("(?:[^"\\]|\\.)*"|[^\s"]+)')


class Token:
    def __init__(self, key, text):
        self.key = key
        self.quoted = text.startswith('"')
        self.value = json.loads(text) if self.quoted else text


class Line:
    """One line of an input file, split into tokens, that knows where it stands."""

    def __init__(self, path, number, text):
        self.where = "%s:%d" % (os.path.relpath(path, HERE) if path.startswith(HERE + os.sep) else path, number)
        self.tokens = []
        pos, text = 0, text.rstrip()
        while pos < len(text):
            m = TOKEN_RE.match(text, pos)
            if not m:
                self.fail("cannot read %r" % text[pos:].strip())
            try:
                self.tokens.append(Token(m.group(1), m.group(2)))
            except ValueError:
                self.fail("bad quoted text %s" % m.group(2))
            pos = m.end()

    def fail(self, why):
        raise SystemExit("%s: %s" % (self.where, why))

    def head(self):
        return self.tokens[0].value if not self.tokens[0].quoted else None

    def settings(self, start, allowed):
        """The key=value tokens from start on, as a dict; anything else is an error."""
        out = {}
        for tok in self.tokens[start:]:
            if tok.key is None:
                self.fail("expected key=value, found %r" % tok.value)
            if tok.key not in allowed:
                self.fail("unknown setting %r (known: %s)" % (tok.key, ", ".join(allowed)))
            out[tok.key] = tok.value
        return out

    def number(self, settings, key):
        value = settings.get(key)
        if value is not None and not value.isdigit():
            self.fail("%s=%s is not a number" % (key, value))
        return None if value is None else int(value)


def read_lines(name, folder=DATA):
    path = os.path.join(folder, name)
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            if text.strip() and not text.lstrip().startswith("#"):
                yield Line(path, number, text)


def read_part(line, tokens, kind):
    """One part from its tokens: its text (two halves for a pair) and the words it means."""
    n = 2 if kind in PAIR_KINDS else 1
    texts = [t.value for t in tokens[:n] if t.quoted and t.key is None]
    if len(texts) != n:
        line.fail("a part of %s needs %d quoted text%s" % (kind, n, "s" if n > 1 else ""))
    for t in tokens[n:]:
        if t.quoted or t.key is not None:
            line.fail("after a part's text come only its words, found %r" % t.value)
    return tuple(texts) + (" ".join(t.value for t in tokens[n:]),)


def split_parts(tokens):
    group = []
    for t in tokens:
        if t.value == "|" and not t.quoted:
            yield group
            group = []
        else:
            group.append(t)
    yield group


def read_parts(folder=DATA):
    """The pools of parts: {kind: {name: [part, ...]}}."""
    pools = {kind: {} for kind in KINDS}
    current = kind = None
    for line in read_lines("parts.txt", folder):
        if line.head() == "pool":
            if len(line.tokens) != 3 or line.tokens[1].value not in pools:
                line.fail("expected: pool KIND NAME, KIND one of %s" % ", ".join(KINDS))
            kind, name = line.tokens[1].value, line.tokens[2].value
            if name in pools[kind] or name == THING:
                line.fail("%s pool %r is defined twice or reserved" % (kind, name))
            current = pools[kind][name] = []
        elif current is None:
            line.fail("parts before the first pool")
        else:
            current.extend(read_part(line, group, kind) for group in split_parts(line.tokens))
    return pools


class Reader:
    """Reads recipes against the pools and the named frames read so far."""

    def __init__(self, pools):
        self.pools = pools
        self.frames = {}

    def slot(self, line, slot, tokens):
        """A slot's parts: a pool by name, THING, or a list written in place."""
        kind = SLOT_KINDS[slot]
        first = tokens[0]
        if first.value == "[" and not first.quoted:
            if tokens[-1].value != "]" or len(tokens) < 3:
                line.fail("slot %s: a list of parts is written [ part | part ]" % slot)
            return [read_part(line, group, kind) for group in split_parts(tokens[1:-1])]
        if len(tokens) > 1 or first.quoted:
            line.fail("slot %s: expected a %s pool's name or a [ list ]" % (slot, kind))
        if first.value == THING:
            return THING
        if first.value not in self.pools[kind]:
            line.fail("unknown %s pool %r in slot %s" % (kind, first.value, slot))
        return self.pools[kind][first.value]

    def recipe(self, line):
        recipe, i, toks = {}, 1, line.tokens
        while i < len(toks):
            tok = toks[i]
            if tok.key in ("label", "tags"):
                recipe[tok.key] = tok.value
                i += 1
                continue
            if tok.key not in SLOT_KINDS:
                line.fail("a recipe holds slots %s, label= and tags=, found %r" % ("".join(SLOT_KINDS), tok.value))
            end = i + 1
            if tok.value == "[" and not tok.quoted:
                while end < len(toks) and not (toks[end].value == "]" and not toks[end].quoted):
                    end += 1
                end += 1
            recipe[tok.key] = self.slot(line, tok.key, [Token(None, json.dumps(tok.value))] if tok.quoted else
                                        [Token(None, tok.value)] + toks[i + 1:end])
            i = end
        return recipe

    def named_frames(self, line, name):
        if name not in self.frames:
            line.fail("unknown frames %r" % name)
        return self.frames[name]

    def read_frames(self, folder=DATA):
        current = None
        for line in read_lines("frames.txt", folder):
            head = line.head()
            if head == "frames" and len(line.tokens) == 2:
                name = line.tokens[1].value
                if name in self.frames:
                    line.fail("frames %r are defined twice" % name)
                current = self.frames[name] = []
            elif current is None:
                line.fail("expected: frames NAME")
            elif head == "recipe":
                current.append(self.recipe(line))
            elif head == "from" and len(line.tokens) == 3 and line.tokens[2].key == "without":
                slot = line.tokens[2].value
                current.extend(f for f in self.named_frames(line, line.tokens[1].value) if slot not in f)
            else:
                line.fail("expected a recipe or: from FRAMES without=SLOT")
        return self.frames


def read_themes(reader, folder=DATA):
    themes = []
    for line in read_lines("themes.txt", folder):
        head = line.head()
        if head == "theme" and len(line.tokens) > 1 and line.tokens[1].key is None:
            s = line.settings(2, ("label", "n", "tags"))
            if "label" not in s or "n" not in s:
                line.fail("a theme needs label= and n=")
            if any(t["name"] == line.tokens[1].value for t in themes):
                line.fail("theme %r is defined twice" % line.tokens[1].value)
            themes.append(dict(name=line.tokens[1].value, label=s["label"], tags=s.get("tags", ""),
                               n=line.number(s, "n"), recipes=[]))
        elif head == "recipe" and themes:
            themes[-1]["recipes"].append(reader.recipe(line))
        else:
            line.fail("expected: theme NAME label=... n=... or a recipe of the theme above")
    return themes


def theme_named(line, themes, index):
    if len(line.tokens) <= index or line.tokens[index].key is not None:
        line.fail("expected a theme's name")
    name = line.tokens[index].value
    if name not in themes:
        line.fail("unknown theme %r" % name)
    return name


def read_thing(line, reader):
    """thing WORDS "glyph"... [n=N] [frames=NAME]"""
    toks = line.tokens[1:]
    words = [t.value for t in toks if not t.quoted and t.key is None]
    glyphs = [t.value for t in toks if t.quoted and t.key is None]
    if not words or not glyphs or toks[len(words)].quoted is False:
        line.fail("expected: thing WORDS \"glyph\"... [n=N] [frames=NAME]")
    s = line.settings(len(words) + len(glyphs) + 1, ("n", "frames"))
    frames = list(reader.named_frames(line, s["frames"])) if "frames" in s else None
    return dict(words=words, glyphs=glyphs, want=line.number(s, "n"), frames=frames, own=frames is None)


def read_sections(reader, themes, folder=DATA):
    """{theme: [section, ...]} in file order; a thing without frames of its own takes the section's."""
    sections, section, thing = {}, None, None
    for line in read_lines("things.txt", folder):
        head = line.head()
        if head == "section":
            name = theme_named(line, themes, 1)
            s = line.settings(2, ("label", "each", "tags", "frames"))
            if "label" not in s or "each" not in s:
                line.fail("a section needs label= and each=")
            frames = list(reader.named_frames(line, s["frames"])) if "frames" in s else []
            section = dict(label=s["label"], tags=s.get("tags", ""), each=line.number(s, "each"), frames=frames,
                           things=[], own="frames" not in s)
            sections.setdefault(name, []).append(section)
            thing = None
        elif section is None:
            line.fail("expected: section THEME label=... each=...")
        elif head == "thing":
            thing = read_thing(line, reader)
            section["things"].append(thing)
        elif head == "recipe":
            owner = thing or section
            if not owner["own"]:
                line.fail("a recipe here would add to named frames: give it its own frames instead")
            if owner is thing and thing["frames"] is None:
                thing["frames"] = []
            owner["frames"].append(reader.recipe(line))
        else:
            line.fail("expected a section, a thing or a recipe")
    for secs in sections.values():
        for sec in secs:
            for th in sec["things"]:
                th["frames"] = th["frames"] or sec["frames"]
                th["want"] = th["want"] if th["want"] is not None else sec["each"]
    return sections


def read_classics(themes, folder=DATA):
    """({theme: [(face, words, label or None)]}, [(face, where)]) of classics.txt."""
    classics, hits, current = {}, [], None
    for line in read_lines("classics.txt", folder):
        head = line.head()
        if head == "classics":
            current = classics.setdefault(theme_named(line, themes, 1), [])
        elif head == "greatest-hits" and len(line.tokens) == 1:
            current = hits
        elif current is None or not line.tokens[0].quoted:
            line.fail("expected: classics THEME, greatest-hits, or a quoted face")
        elif current is hits:
            if len(line.tokens) != 1:
                line.fail("a greatest hit is a face alone")
            hits.append((line.tokens[0].value, line.where))
        else:
            words = [t.value for t in line.tokens[1:] if t.key is None]
            if any(t.quoted for t in line.tokens[1:] if t.key is None):
                line.fail("one quoted face a line, then its words")
            s = line.settings(1 + len(words), ("label",))
            current.append((line.tokens[0].value, words, s.get("label")))
    return classics, hits


def read_all(folder=DATA):
    """Every input, read and checked: a dict of pools, frames, themes, sections, classics, hits."""
    reader = Reader(read_parts(folder))
    frames = reader.read_frames(folder)
    themes = read_themes(reader, folder)
    names = {t["name"] for t in themes}
    sections = read_sections(reader, names, folder)
    emoji_things.add_sections(sections, reader, names, folder)
    classics, hits = read_classics(names, folder)
    return dict(pools=reader.pools, frames=frames, themes=themes, sections=sections, classics=classics, hits=hits)
