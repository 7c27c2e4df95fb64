"""Things drawn by their Unicode emoji and named by Unicode CLDR, as sections of faces.

data/emoji.txt says which subgroups of Unicode's emoji list to take and how to draw them;
every emoji of those subgroups that is one fully-qualified code point becomes a thing whose
words are its CLDR English name and keywords, each joined into one tag word. Names no
list here gives: a new emoji in a taken subgroup gets its faces on the next run, and one
that CLDR does not name yet is left out until it does.
"""

import os
import re
import unicodedata
import xml.etree.ElementTree as ET

import inputs

WORD_RE = re.compile(r"[a-z0-9]+")


def subgroup_key(name):
    return name.replace(" ", "")


def read_emoji_test(path):
    """[(subgroup, emoji)] in Unicode's order, for the fully-qualified emoji of one code point,
    with the variation selector that asks for its emoji form where it needs one (from the
    emoji planes only)."""
    out, subgroup = [], None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("# subgroup:"):
                subgroup = subgroup_key(line.split(":", 1)[1].strip())
            elif line.strip() and not line.startswith("#"):
                points, rest = line.split(";", 1)
                points = points.split()
                # A symbol older than the emoji (♥, ☁, ✈) is text in the hand-made faces: its
                # emoji form would be the same face again, differing by an invisible selector.
                one = len(points) == 1 or (len(points) == 2 and points[1] == "FE0F" and int(points[0], 16) >= 0x1F000)
                if rest.split("#", 1)[0].strip() == "fully-qualified" and one:
                    out.append((subgroup, "".join(chr(int(p, 16)) for p in points)))
    return out


def fully_qualified(path):
    """[(group, subgroup, emoji)] of every fully-qualified emoji, sequences too, in Unicode's
    order: what the listing scripts pick their groups from."""
    out, group, subgroup = [], None, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("# group:"):
                group = line.split(":", 1)[1].strip()
            elif line.startswith("# subgroup:"):
                subgroup = line.split(":", 1)[1].strip()
            elif line.strip() and not line.startswith("#"):
                points, rest = line.split(";", 1)
                if rest.split("#", 1)[0].strip() == "fully-qualified":
                    out.append((group, subgroup, "".join(chr(int(p, 16)) for p in points.split())))
    return out


def read_cldr(path):
    """{emoji: (name, [keyword, ...])} of CLDR's English annotations."""
    names, keywords = {}, {}
    for a in ET.parse(path).getroot().iter("annotation"):
        if a.get("type") == "tts":
            names[a.get("cp")] = a.text.strip()
        else:
            keywords[a.get("cp")] = [k.strip() for k in a.text.split("|")]
    return {cp: (name, keywords.get(cp, [])) for cp, name in names.items()}


def ascii_words(phrase):
    """The words of a CLDR phrase in lower-case ASCII: piñata -> pinata, T-shirt -> t shirt."""
    flat = unicodedata.normalize("NFKD", phrase.replace("’", "")).encode("ascii", "ignore").decode()
    return WORD_RE.findall(flat.lower())


def thing_words(name, keywords, drop):
    """The name and each keyword as one joined tag word, without the words dropped and
    without bare numbers; the name first, since it is what people type."""
    out = []
    for phrase in [name] + keywords:
        word = "".join(w for w in ascii_words(phrase) if w not in drop)
        if word and not word.isdigit() and word not in out:
            out.append(word)
    return out


class Settings:
    """What data/emoji.txt says."""

    def __init__(self):
        self.each = None
        self.emoji_list = self.names = None
        self.subgroups = {}
        self.drop = set()
        self.skip = set()


def read_settings(reader, themes, folder):
    s = Settings()
    for line in inputs.read_lines("emoji.txt", folder):
        head, rest = line.head(), line.tokens[1:]
        if head == "faces" and len(rest) == 1 and rest[0].value.isdigit():
            s.each = int(rest[0].value)
        elif head in ("list", "names") and len(rest) == 1 and rest[0].quoted:
            setattr(s, "emoji_list" if head == "list" else "names", rest[0].value)
        elif head == "drop" and rest and not any(t.quoted or t.key for t in rest):
            s.drop.update(t.value for t in rest)
        elif head == "skip" and rest and all(t.quoted and t.key is None for t in rest):
            s.skip.update(t.value for t in rest)
        elif head == "subgroup" and rest and rest[0].key is None:
            settings = line.settings(2, ("theme", "frames", "label", "tags"))
            if not {"theme", "frames", "label"} <= set(settings):
                line.fail("a subgroup needs theme=, frames= and label=")
            if settings["theme"] not in themes:
                line.fail("unknown theme %r" % settings["theme"])
            frames = list(reader.named_frames(line, settings["frames"]))
            s.subgroups[rest[0].value] = (line, dict(settings, frames=frames))
        else:
            line.fail("expected: list \"FILE\", names \"FILE\", faces N, subgroup NAME theme=... frames=... "
                      "label=..., drop WORDS or skip \"emoji\"")
    if s.each is None or s.emoji_list is None or s.names is None:
        raise SystemExit("%s: needs a list, a names and a faces line" % os.path.join(folder, "emoji.txt"))
    return s


def add_sections(sections, reader, themes, folder):
    """Adds a section per subgroup of data/emoji.txt to sections ({theme: [section]}), after
    the theme's own. Nothing when the folder has no emoji.txt."""
    if not os.path.exists(os.path.join(folder, "emoji.txt")):
        return
    s = read_settings(reader, themes, folder)
    listed = read_emoji_test(s.emoji_list)
    names = read_cldr(s.names)
    known = {sub for sub, _ in listed}
    for sub, (line, _) in s.subgroups.items():
        if sub not in known:
            line.fail("unknown emoji subgroup %r" % sub)
    made = {}
    for sub, emoji in listed:
        # CLDR names an emoji by its code point, without the selector.
        base = emoji.replace("\ufe0f", "")
        if sub not in s.subgroups or base in s.skip or base not in names:
            continue
        words = thing_words(*names[base], s.drop)
        if not words:
            continue
        if sub not in made:
            conf = s.subgroups[sub][1]
            made[sub] = dict(label=conf["label"], tags=conf.get("tags", ""), each=s.each, frames=conf["frames"],
                             things=[])
            sections.setdefault(conf["theme"], []).append(made[sub])
        made[sub]["things"].append(dict(words=words, glyphs=[emoji], want=s.each, frames=made[sub]["frames"],
                                        emoji={base}))
