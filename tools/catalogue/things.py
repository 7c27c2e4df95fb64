"""Faces that show a thing: a food, a drink, the weather, an animal, an instrument, a
vehicle, a tool, a costume, or a word people type (slang, a phrase, a feeling).

SECTIONS maps a theme of themes.py to its sections. A section lists things, each as
(words, glyphs) or (words, glyphs, how many faces) or (words, glyphs, how many, frames):
the words become the faces' tags right after the category, so the first word is the one
people type; the glyphs draw the thing and go where a frame says THING. Frames are
recipes as in themes.py. A thing gets the section's "each" faces unless it says
otherwise, and the section's own frames unless it brings its own.

Glyphs are text that the installed fonts draw (symbols, box drawing, kana, a few kanji
that read as the thing): never emoji codepoints, which the generator refuses.
"""

THING = "thing"


def R(**slots):
    return slots


T = THING

# ---------------------------------------------------------------- frames
# A face enjoying a food, the food after it or in front of it.
EAT = [
    R(B="round", E="joy", M="yum", P=T),
    R(B="round", A=[("", "っ", "hold"), ("", "", "")], E="happy", M="yum", P=T),
    R(Q=T, B="round", E="cute", M="yum"),
    R(B="round", C="blush", E="love", M="cute", P=T),
]
# A face with a drink in hand.
SIP = [
    R(B="round", A=[("", "っ", "hold"), ("", "", "")], E="closed", M="neutral", P=T),
    R(B="round", E="happy", M="happy", P=T),
    R(Q=T, B="round", E="joy", M="open"),
]
# A face under the sky: the weather beside it.
SKY = [
    R(B="round", E="happy", M="happy", P=T),
    R(Q=T, B="round", E="closed", M="neutral"),
    R(B="round", E="wide", M="surprised", P=T),
    R(A="raise", B="round", E="joy", M="open", P=T),
]
# A face holding or showing something.
HOLD = [
    R(B="round", A=[("", "っ", "hold"), ("", "ﾉ", "hold"), ("", "", "")], E="happy", M="happy", P=T),
    R(B="round", C="cute", E="cute", M="cute", P=T),
    R(Q=T, B="round", E="joy", M="open"),
]
# A face playing: an instrument, a ball, a game.
PLAY = [
    R(B="round", A=[("", "ノ", ""), ("", "", "")], E="determined", M="open", P=T),
    R(A="raise", B="round", E="joy", M="open", P=T),
    R(B="round", E="closed", M="happy", P=T),
    R(Q=T, B="round", E="happy", M="happy"),
]
# A face riding or going by something.
RIDE = [
    R(B="round", E="happy", M="open", P=T),
    R(Q=T, B="round", E="joy", M="happy"),
    R(A="wave", B="round", E="happy", M="happy", P=T),
    R(B="round", E="determined", M="flat", P=T),
]
# A face wearing something on its head, drawn in front of it: worn after the face it would
# read as a thing held.
WEAR = [
    R(Q=T, B="round", E="happy", M="happy"),
    R(Q=T, B="round", E="smug", M="smirk"),
    R(Q=T, B="round", C="cute", E="cute", M="cute"),
]
# A face carrying or showing something in its hand: never in front of the face, where a
# thing reads as worn on the head.
CARRY = [f for f in HOLD if "Q" not in f]
# A face riding something it stands on: the vehicle after it, where the face is going.
ON_BOARD = [f for f in RIDE if "Q" not in f]
# A face with something on its back, seen walking away from it.
BACK = [
    R(Q=T, B="round", E="happy", M="happy", A=[("", "ﾉ", ""), ("", "", "")]),
    R(Q=T, B="round", E="determined", M="flat", A=[("", "ᕗ", "")]),
]
# A face wearing lipstick: the stick in hand and lips ready for a kiss.
LIPS = [R(B="round", A=[("", "っ", ""), ("", "ﾉ", "")], C=[("", "", ""), ("*", "*", "blush")], E="closed", M="kiss", P=T)]


# Lips pursed to blow, without the kiss mouths' hearts and stars.
LIPS_BLOWING = [("ε", "blow"), ("з", "blow"), ("3", "blow")]


# A face at work with a tool.
TOOL = [
    R(B="round", A=[("", "ノ", ""), ("", "ﾉ", ""), ("", "", "")], E="determined", M="flat", P=T),
    R(B="round", E="happy", M="happy", P=T),
    R(Q=T, B="round", E="determined", M="flat"),
]
# A face with a weapon.
ARMED = [
    R(B="round", A=[("", "ノ", ""), ("", "", "")], E="determined", M="flat", P=T),
    R(B="round", E="angry", M="angry", P=T),
    R(Q=T, B="round", E="evil", M="evil"),
]


def say(*frames):
    """Frames for a mood or a word: the given face recipes, each with the thing after it."""
    return [dict(f, P=T) for f in frames]


# ---------------------------------------------------------------- animals, each its own face
def beast(brackets, mouths, sounds, eyes="animal"):
    """Frames for an animal drawn by its ears, horns or shape (the brackets) and its muzzle,
    with and without the sound it makes."""
    return [
        R(B=brackets, E=eyes, M=mouths),
        R(B=brackets, E=eyes, M=mouths, P=sounds),
    ]


SECTIONS = {
    # ------------------------------------------------------------ feelings
    "happy": [
        dict(label="Happy Tears", each=12, frames=say(
            R(B="round", E=[("╥", "╥", "tears"), ("T", "T", "tears"), ("ಥ", "ಥ", "tears"), ("ㅠ", "ㅠ", "tears"), ("இ", "இ", "tears")],
              M=[("▽", "grin"), ("∀", "grin"), ("ᗜ", "grin"), ("‿", "smile"), ("ᴗ", "smile")])),
             things=[("happytears tearsofjoy touched", ["", "✧", "♡", "｡ﾟ"])]),
        dict(label="Satisfied", each=10, frames=say(R(B="round", E="closed", M="happy")),
             things=[("satisfied pleased", ["✧", "ﾌｩ", "b", "♪"])]),
    ],
    "crying": [
        dict(label="Crying", each=10, frames=say(R(B="round", E="tears", M="sad")),
             things=[("fml despair", ["ｵﾜﾀ", "...", "ｵﾜﾘ", "ﾁｰﾝ"])]),
    ],
    "sad": [
        dict(label="Heartbroken", each=12, frames=say(R(B="round", E="sad", M="sad"), R(B="round", E="tears", M="flat")),
             things=[("heartbroken brokenheart heartbreak", ["</3", "<∕3", "♡ﾉﾉ", "ﾊｰﾄﾌﾞﾚｲｸ"])]),
        dict(label="Down", each=10, frames=say(R(B="round", E="sad", M="flat"), R(B="round", E="tired", M="flat")),
             things=[("depressed gloom", ["ｽﾞｰﾝ", "...", "ﾄﾞﾖｰﾝ", "_"]),
                     ("disappointed letdown smh", ["ﾊｧ", "...", "ﾁｪｯ", "ｶﾞｯｶﾘ"])]),
        dict(label="Miss You", each=10, frames=say(R(B="round", E="sad", M="cute"), R(B="round", C="blush", E="sad", M="flat")),
             things=[("missyou miss", ["♡", "...", "ｻﾐｼｲ", "♡..."])]),
    ],
    "annoyed": [
        dict(label="Frustrated", each=10, frames=say(R(B="round", C="anger", E="angry", M="angry"),
                                                     R(A=[("ヽ", "ﾉ", ""), ("", "", "")], B="round", E="annoyed", M="angry")),
             things=[("frustrated argh", ["ｸﾞｷﾞｷﾞ", "ﾑｷｰ", "argh", "ｲﾗｲﾗ"]),
                     ("shutup quiet", ["ｳﾙｻｲ", "shh", "ﾀﾞﾏﾚ", "..."])]),
    ],
    "pouting": [
        dict(label="Jealous", each=12, frames=say(
            R(B="round", E=[("¬", "¬", "sideeye"), ("≖", "≖", "sideeye"), ("눈", "눈", "glare"), ("ㆆ", "ㆆ", "glare"), ("￣", "￣", "flat")],
              M="pout")),
             things=[("jealous envy", ["ﾑｽｯ", "ｼﾞｰ", "...", "ﾌﾟｲ"])]),
    ],
    "nervous": [
        dict(label="Stressed", each=12, frames=say(
            R(A=[("ヽ", "ﾉ", "panic"), ("〣", "〣", "panic"), ("", "", "")], B="round", E="worried", M="sad")),
             things=[("stressed stress overwhelmed", ["ﾊﾞﾀﾊﾞﾀ", "；；", "ｱﾜﾜ", "..."])]),
        dict(label="Yikes", each=10, frames=say(R(B="round", C="sweat", E="worried", M="smirk")),
             things=[("yikes eek", ["ﾋｨｨ", "；", "ｱﾊﾊ", "゛"]),
                     ("ohno uhoh", ["ｱｯ", "!", "ﾔﾊﾞｲ", "!?"])]),
    ],
    "sorry": [
        dict(label="Guilty", each=10, frames=say(R(B="round", C="sweat", E="sideways", M="flat"),
                                                 R(B="round", E="sad", M="flat")),
             things=[("guilty guilt ashamed", ["ｷﾞｸｯ", "...", "゛", "ﾋﾞｸｯ"]),
                     ("mybad oops", ["ﾃﾍ", "ｺﾞﾒﾝ", "☆", "ゞ"]),
                     ("excuseme pardon", ["ｱﾉｰ", "ﾁｮｯﾄ", "?", "ﾉ"])]),
    ],
    "surprised": [
        dict(label="Speechless", each=10, frames=say(R(B="round", E="wide", M=[("_", ""), ("ー", ""), ("．", ""), ("ᴗ", "")])),
             things=[("speechless nowords", ["...", "‥", "。", "ﾎﾟｶｰﾝ"]),
                     ("shook shaken", ["!!", "ｶﾞｰﾝ", "!?", "‼"]),
                     ("pog poggers", ["!!", "✧", "ﾜｫ", "!?"]),
                     ("noway nope", ["ﾏｼﾞ?", "?!", "ｳｿ", "!?"])]),
    ],
    "smug": [
        dict(label="Sarcastic", each=10, frames=say(R(B="round", E="smug", M="smirk")),
             things=[("sarcastic sarcasm yeahright", ["ﾊｲﾊｲ", "sure", "...", "ﾍｰ"]),
                     ("sassy sass diva", ["ﾌﾝｯ", "✧", "ﾌﾌﾝ", "~"]),
                     ("slay queen", ["✧", "☆", "ﾌﾌﾝ", "♛"])]),
    ],
    "cute": [
        dict(label="Innocent", each=10, frames=say(R(B="round", C="cute", E="cute", M="cute")),
             things=[("innocent whome", ["?", "✧", "❀", "ｷｮﾄﾝ"]),
                     ("blep tongue", ["", "♡", "~", "✧"], 10,
                      [R(B="round", E="cute", M=[("ڡ", ""), ("p", ""), ("ｐ", ""), ("冖", "")], P=T)]),
                     ("boop nose", ["σ", "☞", "ﾂﾝ", "つ"])]),
    ],
    "crazy": [
        dict(label="Silly", each=10, frames=say(R(B="round", E=[("◉", "⊙", ""), ("°", "º", ""), ("ㆁ", "•", ""), ("⊙", "◎", ""), ("•", "ㆁ", "")],
                                                  M="tongue")),
             things=[("silly goofy", ["~", "♪", "ﾍﾞｰ", "☆"]),
                     ("derp", ["?", "~", "", "..."])]),
    ],
    "evil": [
        dict(label="Evil Laugh", each=12, frames=say(R(B="round", E="evil", M="evil")),
             things=[("evillaugh laugh muahaha", ["ﾌﾊﾊﾊ", "ｸｸｸ", "muahaha", "ﾌﾌﾌ", "ﾜｰﾊｯﾊｯ"])]),
        dict(label="Devils", each=12, frames=[R(A=[("ψ", "ψ", ""), ("Ψ", "Ψ", "")], B=[("(", ")", ""), ("(ᐞ", "ᐞ)", "horns")], E="evil", M="evil", P=T)],
             things=[("devil demon", ["", "ψ", "~↝", "‡"])]),
    ],
    "praying": [
        dict(label="Hopeful", each=12, frames=say(R(A="pray", B="round", E=[("✧", "✧", "sparkle"), ("◕", "◕", "bright"), ("☆", "☆", "starry"), ("•́", "•̀", "pleading")],
                                                    M="cute")),
             things=[("hopeful hope fingerscrossed", ["", "✧", "☆", "ｵﾈｶﾞｲ"]),
                     ("goodluck luck", ["☆", "✧", "ﾌｧｲﾄ", "♧"]),
                     ("staysafe safe", ["♡", "✧", "", "ﾉ"])]),
    ],
    "disapproval": [
        dict(label="Bruh", each=10, frames=say(R(B="round", E=[("ಠ", "ಠ", "stare"), ("￣", "￣", "flat"), ("눈", "눈", "glare"), ("-", "-", "flat")], M="flat")),
             things=[("bruh", ["", "...", "ﾊｧ", "?"]),
                     ("cringe", ["ｳｯ", "...", "ｻﾑｲ", "ﾋｨ"])]),
    ],
    "shrug": [
        dict(label="Whatever", each=10, frames=[R(A="shrug", B="round", E="plain", M="flat", P=T)],
             things=[("nevermind nvm", ["", "...", "ﾏｲｯｶ", "~"]),
                     ("ohwell welp", ["", "ﾏｧｲｲｶ", "...", "~"]),
                     ("toobad", ["", "ｻﾞﾝﾈﾝ", "...", "~"])]),
    ],
    "laughing": [
        dict(label="Rolling", each=10, frames=say(R(A=[("三", "三", "roll"), ("⊂", "⊃", "roll"), ("", "", "")], B="round", E="joy", M="open")),
             things=[("rofl lmfao rolling", ["ｹﾞﾗｹﾞﾗ", "ｗｗｗ", "ﾊﾞﾝﾊﾞﾝ", "lmao"]),
                     ("xd", ["", "ｗ", "!", "~"], 10, [R(B="round", E=[("X", "X", ""), ("x", "x", ""), ("×", "×", ""), (">", "<", "")],
                                                         M=[("D", ""), ("Ｄ", ""), ("▽", ""), ("∀", "")], P=T)]),
                     ("hehe giggle", ["ﾌﾌｯ", "ｸｽｸｽ", "hehe", "ｴﾍﾍ"])]),
    ],
    "relieved": [
        dict(label="Calm Down", each=10, frames=say(R(B="round", E="closed", M="neutral"), R(A=[("", "ﾉ", "")], B="round", E="happy", M="happy")),
             things=[("calmdown easy", ["~", "ﾏｱﾏｱ", "ﾄﾞｳﾄﾞｳ", "..."])]),
    ],
    "chilling": [
        dict(label="Vibes", each=10, frames=say(R(B="round", E="closed", M="happy"), R(B="round", E="smug", M="smirk")),
             things=[("vibe vibing vibes", ["~♪", "♫", "~", "ﾉﾘﾉﾘ"])]),
        dict(label="Bath", each=10, frames=say(R(B="round", E="closed", M="happy"), R(B="round", C="blush", E="closed", M="neutral")),
             things=[("bath bathtub onsen", ["♨", "≋", "ﾁｬﾌﾟﾁｬﾌﾟ", "♨≋"]),
                     ("shower washing", ["⋰⋰", "∴", "ｼｬｰ", "⁖"])]),
    ],
    # ------------------------------------------------------------ words to people
    "love": [
        dict(label="Love You", each=12, frames=say(R(B="round", C="blush", E="love", M="cute"), R(A="hug", B="round", E="love", M="happy")),
             things=[("loveyou ily", ["♡", "ﾀﾞｲｽｷ", "♥", "❤"]),
                     ("bae babe", ["♡", "♥", "✧", "~♡"])]),
    ],
    "hugging": [
        dict(label="Big Hugs", each=10, frames=[R(A="hug", B="round", E="happy", M="happy", P=T), R(A="hug", B="round", C="cute", E="cute", M="cute", P=T)],
             things=[("bighug", ["", "ｷﾞｭｰ", "♡", "✧"]),
                     ("comehere", ["", "ｵｲﾃﾞ", "~", "!"])]),
    ],
    "friends": [
        dict(label="Best Friends", each=10, frames=[R(B="round", E="happy", M="happy", P=T)],
             things=[("bff bestfriend", ["(^▽^)", "(・∀・)", "(◕‿◕)", "(＾ω＾)", "♡(^▽^)"]),
                     ("highfive five", ["ﾉ☆ヾ(^▽^)", "ﾉ✧ヾ(・∀・)", "ﾉ☆ヽ(◕‿◕)", "ﾉ*ヾ(＾ω＾)"]),
                     ("fistbump bump", ["ง✧ว(^▽^)", "ง☆ว(・∀・)", "ง*ว(◕‿◕)"])]),
    ],
    "hello": [
        dict(label="Hi There", each=10, frames=[R(A="wave", B="round", E="happy", M="happy", P=T)],
             things=[("hithere", ["", "!", "♪", "✧"]),
                     ("welcomeback welcome", ["ｵｶｴﾘ", "!", "♡", "✧"]),
                     ("goodmorning morning", ["☀", "ｵﾊﾖｰ", "☼", "~"])]),
    ],
    "bye": [
        dict(label="See You", each=10, frames=[R(A="wave", B="round", E="happy", M="happy", P=T), R(B="round", E="closed", M="happy", P=T)],
             things=[("seeyou seeya cya", ["ﾉｼ", "ﾏﾀﾈ", "~", "ﾉﾞ"]),
                     ("takecare", ["ﾉｼ", "♡", "ｷｦﾂｹﾃ", "✧"]),
                     ("byebye", ["ﾊﾞｲﾊﾞｲ", "ﾉｼ", "~~", "ﾉﾞ"]),
                     ("peaceout peace", ["✌", "ｖ", "ﾉｼ ✌", "Ｖ"]),
                     ("gtg ttyl afk brb", ["ﾉｼ", "ε=ε=", "...", "≡3"])]),
    ],
    "no": [
        dict(label="Go Away", each=10, frames=say(R(A=[("", "ノ", "stop"), ("ヾ", "", "")], B="round", E="annoyed", M="flat")),
             things=[("goaway shoo", ["ｼｯｼｯ", "ﾊﾞｲ", "✕", "ﾊﾟｽ"])]),
    ],
    "yes": [
        dict(label="Well Done", each=10, frames=say(R(B="round", E="happy", M="happy"), R(A="clap", B="round", E="joy", M="open")),
             things=[("welldone goodjob nicework", ["b", "✧", "ｲｲﾈ", "☆"]),
                     ("notbad", ["b", "ﾌﾑ", "~", "ｳﾝ"]),
                     ("thx thanks", ["thx", "ｻﾝｸｽ", "ty", "♡"]),
                     ("np noproblem", ["b", "ok", "ｲｲﾖ", "✧"])]),
    ],
    "determined": [
        dict(label="You Got This", each=10, frames=say(R(B="round", E="determined", M="flat", A=[("", "ง", ""), ("", "و", "")])),
             things=[("yougotthis cheerup keepgoing", ["✧", "ﾌｧｲﾄ", "!", "☆"]),
                     ("letsgo go", ["!", "ｲｸｿﾞ", "GO", "✧"])]),
    ],
    "thinking": [
        dict(label="Hold On", each=10, frames=say(R(B="round", E="sideways", M="flat"), R(A=[("", "ノ", "")], B="round", E="plain", M="flat")),
             things=[("holdon wait waiting", ["...", "ﾏｯﾃ", "⧗", "ﾁｮｯﾄ"]),
                     ("search find", ["⌕", "○ー", "ｷｮﾛｷｮﾛ", "?"])]),
    ],
    "please": [
        dict(label="Help", each=10, frames=say(R(B="round", C="sweat", E="scared", M="scared"), R(A="pray", B="round", E="sad", M="cute")),
             things=[("helpme help", ["ﾀｽｹﾃ", "SOS", "!!", "ﾍﾙﾌﾟ"])]),
    ],
    "sleeping": [
        dict(label="Good Night", each=12, frames=say(R(B="round", E="closed", M="sleep"), R(B="round", C="cute", E="closed", M="cute")),
             things=[("goodnight nightnight gn", ["☾", "☽", "ｵﾔｽﾐ", "zzZ"]),
                     ("sweetdreams dream", ["｡o○", "☆", "♡", "☾✧"])]),
        dict(label="Waking Up", each=10, frames=say(R(A="raise", B="round", E="tired", M=[("o", "yawn"), ("O", "yawn"), ("ρ", "yawn")]),
                                                     R(B="round", E="wide", M="surprised")),
             things=[("wakeup awake", ["ﾊｯ", "!!", "ｵｷﾀ", "ﾝｰ"])]),
    ],
    "sick": [
        dict(label="Get Well", each=10, frames=say(R(B="round", C="sweat", E="tired", M="sick"), R(B="round", E="happy", M="happy")),
             things=[("getwell feelbetter", ["♡", "✚", "✧", "ﾀﾞｲｼﾞｮｳﾌﾞ"]),
                     ("sneeze achoo", ["ﾊｯｸｼｮﾝ", "ﾍｯｸｼｭ", "achoo", "ｸｼｭﾝ"])]),
    ],
    "scared": [
        dict(label="Screaming", each=10, frames=say(R(B="round", E="scared", M="scared"), R(A=[("ヽ", "ﾉ", ""), ("", "", "")], B="round", E="wide", M="surprised")),
             things=[("scream screaming", ["ｷｬｰ", "AAAH", "!!!", "ｷﾞｬｰ"])]),
    ],
    "peeking": [
        dict(label="Whisper", each=10, frames=say(R(B="round", E="sideways", M="neutral", A=[("", "ﾉ", ""), ("", "", "")])),
             things=[("whisper psst secret", ["ﾋｿﾋｿ", "psst", "…", "ｺｿｺｿ"])]),
    ],
    "pointing": [
        dict(label="Poke", each=10, frames=say(R(B="round", E="happy", M="happy"), R(B="round", E="smug", M="smirk")),
             things=[("poke nudge", ["σ", "ﾂﾝﾂﾝ", "つ", "☞"])]),
    ],
    "cheering": [
        dict(label="Woohoo", each=10, frames=say(R(A="raise", B="round", E="joy", M="open")),
             things=[("woohoo", ["!", "✧", "♪", "ﾋｬｯﾎｰ"]),
                     ("yolo", ["☆", "!!", "ｲｴｰｲ", "✧"])]),
    ],
    "wink": [
        dict(label="Just Kidding", each=10, frames=say(R(B="round", E="wink", M="happy")),
             things=[("jk justkidding", ["☆", "ﾃﾍ", "~", "jk"])]),
    ],
    "proud": [
        dict(label="Slay", each=10, frames=say(R(B="round", E="smug", M="happy"), R(A=[("", "ゞ", "")], B="round", E="closed", M="smirk")),
             things=[("slay", ["✧", "♛", "ﾌﾌﾝ", "☆"])]),
    ],
    # ------------------------------------------------------------ actions
    "jumping": [
        dict(label="Flying", each=12, frames=say(R(A=[("ʚ", "ɞ", "wings"), ("⊂", "⊃", "arms"), ("ヽ", "ﾉ", "")], B="round", E="joy", M="open")),
             things=[("fly flying", ["≡", "彡", "~", "=3"])]),
        dict(label="Stretching", each=10, frames=say(R(A="raise", B="round", E="closed", M="flat")),
             things=[("stretch stretching", ["ﾝｰ", "ｸﾞｰ", "~", "ﾉﾋﾞｰ"])]),
    ],
    "running": [
        dict(label="Walking", each=10, frames=say(R(B="round", E="happy", M="happy", A=[("", "ノ", ""), ("", "", "")]),
                                                  R(B="round", E="plain", M="neutral")),
             things=[("walk walking stroll", ["ﾃｸﾃｸ", "ﾄｺﾄｺ", "...", "ｽﾀｽﾀ"])]),
    ],
    "fighting": [
        dict(label="Bonk", each=10, frames=[R(B="round", E="angry", M="angry", A=[("", "ﾉ", "")], P=T), R(Q=T, B="round", E="dead", M="flat")],
             things=[("bonk", ["⌒☆", "┳", "ﾎﾟｶｯ", "⊖"])]),
        dict(label="Kick", each=10, frames=say(R(B="round", E="determined", M="angry")),
             things=[("kick", ["ﾉ彡", "ﾄﾞｶｯ", "⊂彡☆", "ｷｯｸ"])]),
    ],
    "writing": [
        dict(label="Drawing", each=10, frames=TOOL,
             things=[("draw drawing sketch", ["✐", "✎", "✏", "_✐"]),
                     ("paint painting brush", ["━◥", "ﾉ~~", "━◈", "╾◣"])]),
    ],
    "eating": [
    ],
    "working": [
        dict(label="Cooking", each=10, frames=TOOL,
             things=[("cook cooking kitchen", ["⊖━", "ﾉ◯─", "♨", "⊖━♨"]),
                     ("bake baking oven", ["▣", "⌓", "[▣]", "▣♨"])]),
        dict(label="Cleaning", each=10, frames=TOOL,
             things=[("clean cleaning tidy broom", ["━━彡", "┳彡", "≡彡", "━ミ"])]),
        dict(label="Typing", each=10, frames=TOOL,
             things=[("type typing keyboard", ["⌨", "ﾀﾀﾀ⌨", "⌨ｶﾀｶﾀ", "[⌨]"])]),
    ],
    "money": [
        dict(label="Shopping", each=10, frames=HOLD,
             things=[("shopping shop buy", ["[$]", "ᕮ$ᕭ", "⊔$", "[¥]"])]),
    ],
    # ------------------------------------------------------------ food
    "food": [
        dict(label="Sweets", tags="dessert sweet", each=10, frames=EAT, things=[
            ("cookie", ["⊛", "❂", "⊛⊛"]),
            ("donut doughnut", ["(◎)", "◎", "⊚"]),
            ("icecream", ["ᐁ", "ᐁ✧", "ᐁᐁ"]),
            ("lollipop", ["⚲", "⚲✧", "◎━"], 8),
            ("chocolate", ["▥", "▦", "▥▥"]),
            ("pie", ["◔", "◕", "◔✧"], 8),
            ("pancake", ["☰", "≣", "☰✧"], 8),
            ("honey", ["[蜜]", "(蜜)", "蜜"], 8),
        ]),
        dict(label="Fruit", tags="fruit", each=8, frames=EAT, things=[
            ("apple", ["ᐝ●", "ᐝ◍", "◍"], 10),
            ("banana", ["ᑕ", "⸦", "ᑕᑕ"], 10),
            ("strawberry", ["▼", "ᐯ", "▾"], 10),
            ("cherry", ["ᐟ●●", "⌒●●", "ꝏ"]),
            ("watermelon", ["◓", "◒", "◠"], 10),
            ("orange", ["⊕", "⊗", "✺"], 10),
            ("lemon", ["◊", "⬯", "◇"], 10),
            ("grape", ["ஃ", "∴", "⁂"]),
            ("peach", ["ღ", "♡"]),
        ]),
        dict(label="Vegetables", tags="veggie", each=7, frames=EAT, things=[
            ("carrot", ["◁", "ᐊ", "◀"]),
            ("corn", ["⁑", "⁞⁞", "▦"]),
            ("mushroom", ["ᗣ", "⌓", "ᙁ"]),
        ]),
    ],
    "drinking": [
        dict(label="Drinks", each=10, frames=SIP, things=[
            ("coffee", ["c[_]", "c[~]", "凵"]),
            ("tea", ["旦", "~旦", "c[_]"]),
            ("milk", ["▯", "◫", "[牛乳]"]),
            ("juice", ["ᕮ▿", "▿ᐟ", "[]ᐟ"]),
            ("water", ["≋", "[≋]", "◊"]),
            ("beer", ["ᗡ", "凵", "[]ᗡ"]),
            ("wine", ["Y", "ỿ", "▽ı"]),
            ("cocktail", ["▽", "▽ᐟ", "⊽"]),
            ("soda", ["[]ᐟ", "▯ᐟ", "◘"]),
            ("boba bubbletea", ["▯∴", "ᐁ∴", "[∵]"], 10),
            ("hotchocolate cocoa", ["c[_]♨", "凵♨", "[▦]♨"]),
            ("smoothie", ["▿ᐟ", "ᐁᐟ", "ᐁ"]),
            ("sake", ["▯◦", "凵", "[酒]"]),
            ("latte", ["c[♡]", "凵♡", "[♡]"]),
            ("matcha", ["[抹茶]", "凵≋", "旦≋"]),
            ("thirsty", ["[≋]", "≋", "▯"], 10),
        ]),
    ],
}

# The meals are many: the eating theme shows them.
SECTIONS["eating"] = SECTIONS["eating"] + [
    dict(label="Meals", each=7, frames=EAT, things=[
        ("pizza", ["◬", "▲", "◭"], 8),
        ("burger hamburger", ["◓≡", "⊜", "(≡)"], 8),
        ("fries", ["∏", "‖‖", "⊔ııı"]),
        ("hotdog", ["⊂≡⊃", "⊂━⊃", "(━)"]),
        ("sandwich", ["◸", "◩", "◪"]),
        ("taco", ["ᕱ", "◡", "⌣"]),
        ("sushi", ["[◉]", "◉◉", "▭"], 8),
        ("ramen noodles noodle", ["凵≋", "┳┻≋", "≋≋"], 10),
        ("rice", ["米", "凵∴", "◓"]),
        ("onigiri riceball", ["◓", "△", "▲"]),
        ("dumpling", ["◠", "◒", "ᗜ"]),
        ("bread", ["⌓", "▭", "◠▭"], 6),
        ("toast bread", ["▢", "⊡", "□"], 6),
        ("egg", ["◯", "⬭", "⊙"]),
        ("cheese", ["◿", "◺", "◿◺"]),
        ("soup", ["凵♨", "◡♨", "⊔"]),
        ("salad", ["凵✿", "⊔❦", "❦"]),
        ("pasta spaghetti", ["ξ", "≋ψ", "〰ψ"], 8),
        ("steak meat", ["◍", "⬮", "⊂◍⊃"], 8),
        ("bacon", ["≈", "⌇", "〰"]),
        ("breakfast", ["⊙▢", "☀⊙", "c[_]▢"]),
        ("lunch bento", ["[▦]", "▣", "[▦]ψ"]),
        ("waffle", ["▦", "[▦]", "▦♡"], 6),
        ("skewer kebab dango", ["━●■●", "━◯◯◯", "━●●●"], 6),
    ]),
    dict(label="Bubble Gum", each=6, frames=[R(B="round", C=[("", "", ""), ("*", "*", "blush")], E="closed", M=LIPS_BLOWING, P=T),
                                             R(B="round", E="wide", M=LIPS_BLOWING, P=T)], things=[
        ("bubblegum gum", ["○", "◯", "〇", "◯!"]),
        ("dinner", ["ψ◯", "ψ○ﾄ", "ψ"]),
    ]),
]

# ---------------------------------------------------------------- sky, seasons and holidays
SECTIONS["weather"] = [
    dict(label="Weather", each=10, frames=SKY, things=[
        ("sun sunny sunshine", ["☀", "☼", "✹"], 12),
        ("rain rainy", ["⛆", "∵∴", "ﾟ∴ﾟ"]),
        ("umbrella", ["☂", "ゞ☂", "☂∴"]),
        ("snow snowflake", ["❄", "❅", "❆"]),
        ("cloud cloudy", ["☁", "☁☁", "≈☁"]),
        ("storm thunder lightning", ["☇", "☈", "⛈", "ϟ"], 12),
        ("wind windy", ["≋", "〜〜", "彡"]),
        ("rainbow", ["⌒", "⁀", "◝◜"]),
        ("tornado", ["≋ᐁ", "ᐁ", "▼≡"], 10),
        ("snowball snowballfight", ["⌒○", "⌒◯❄", "彡○"], 8, [R(B="round", A=[("", "ﾉ", "throw"), ("", "ノ", "throw")], E="joy", M="open", P=T),
                                                            R(B="round", A=[("", "ﾉ", "throw")], E="determined", M="flat", P=T)]),
    ]),
    dict(label="Cold", each=10, frames=[R(B="round", C="sweat", E="sad", M="scared", P=T), R(Q=T, B="round", E="sad", M="sad")], things=[
        ("cold freezing chilly", ["❄", "ﾌﾞﾙﾌﾞﾙ", "((❄))", "ｻﾑｲ"]),
    ]),
    dict(label="Heat", each=10, frames=[R(B="round", C="sweat", E="tired", M="flat", P=T), R(Q=T, B="round", E="tired", M="sad")], things=[
        ("hot heat heatwave", ["☀", "♨", "ｱﾂｲ", "☼"]),
    ]),
    dict(label="Sky", tags="sky", each=10, frames=SKY, things=[
        ("moon night", ["☾", "☽", "◐"], 12),
        ("shootingstar star", ["☆彡", "⌒☆", "★彡"]),
        ("sunset sunrise dusk", ["◓≋", "☀≋", "≋◒≋"], 10),
        ("comet", ["☄", "☄✧", "─☄"], 10),
        ("planet space", ["⊖", "◍", "♁"]),
        ("galaxy space stars", ["✺", "⁂", "✧⋆"], 10),
    ]),
    dict(label="Seasons", each=10, frames=SKY, things=[
        ("autumn fall leaves", ["❦", "❧", "❦❧"]),
        ("winter", ["❄", "☃", "❅❆"]),
    ]),
]
SECTIONS["flower"] = [
    dict(label="Spring", each=12, frames=SKY, things=[
        ("sakura cherryblossom blossom", ["✿", "❀", "❁"]),
        ("spring", ["✿", "❀ﾟ", "ꕤ"]),
    ]),
]
SECTIONS["party"] = [
    dict(label="Party Food", tags="dessert sweet", each=10, frames=EAT, things=[
        ("cake", ["⛁", "[▤]", "▤"], 12),
        ("cupcake", ["⛀", "⛀✧", "⛀♡"], 8),
        ("candy", ["▸●◂", "⋈", "ᐅ◎ᐊ"]),
        ("popcorn", ["⁂", "∵∴", "⁂▿"], 8),
    ]),
    dict(label="Holidays", tags="holiday", each=8, frames=HOLD, things=[
        ("christmas xmas merrychristmas", ["⋆▲⋆", "△✧", "▲★", "☃"], 10),
        ("santa", ["ホッホッ", "◣✧", "[△]"], 8, [R(Q=[("◣", "hat"), ("▲", "hat")], B="round", E="happy", M="happy", P=T)]),
        ("halloween trickortreat", ["◍ᐞ", "ᗢ", "ﾊﾛｳｨﾝ"], 10),
        ("pumpkin", ["◍ᐞ", "(◍)", "ᐞ◍"]),
        ("easter egg", ["◯", "⬭", "⬯"]),
        ("valentine", ["♡", "♥♥", "ღ"]),
        ("newyear happynewyear", ["ｱｹｵﾒ", "✺", "ﾟ･*:.｡"], 10),
        ("fireworks", ["✺", "✹", "⁂✺"]),
        ("thanksgiving", ["ᗡ", "◍ψ", "⋆ᗡ"], 8),
        ("wedding", ["⚭", "♡⚭", "⚭✧"]),
        ("graduation graduate", ["◆", "▂◆", "≡◆"], 8),
        ("stpatricks stpatricksday shamrock", ["☘", "☘✧", "♪☘"], 6),
        ("ramadan eid", ["☪", "☪✧", "☾✧"], 6),
        ("lunarnewyear chinesenewyear", ["[福]", "福", "福✧"], 6),
        ("hanukkah", ["✡", "✡✧", "ⅰⅰⅰ"], 6),
        ("anniversary", ["♡⚭", "∞", "♡∞"], 8),
    ]),
    dict(label="Birthday", each=12, frames=HOLD, things=[
        ("birthday happybirthday bday", ["i⛁i", "⛁", "ⅰ▤ⅰ"]),
        ("gift present", ["[♡]", "⊠", "▣"], 10),
    ]),
    dict(label="Winter", each=10, frames=HOLD, things=[
        ("snowman winter", ["☃", "⛇", "☃❄"]),
    ]),
]
SECTIONS["magic"] = [
    dict(label="Fantasy", tags="fantasy", each=11, frames=HOLD, things=[
        ("fairy", ["ʚ✧ɞ", "ʚɞ", "⊹ʚɞ"], 10, [R(A=[("ʚ", "ɞ", "wings"), ("ε", "з", "wings")], B="round", E="cute", M="cute", P=T)]),
        ("unicorn", ["ﾋﾋｰﾝ", "✧", "❀"], 10, [R(Q=[("ᐞ", "horn"), ("▲", "horn"), ("⋀", "horn")], B=[("(", ")", ""), ("∩(", ")", "ears")], E="cute", M="animal_bunny", P=T)]),
        ("mermaid", ["≋", "∽≋", "⋐"], 10, [R(B="round", E="cute", M="cute", P=T, Q=[("≋", "sea")])]),
        ("wizard", ["⊃━☆", "━★", "━✧"], 10, [R(Q=[("▲", "hat"), ("◭", "hat")], B="round", E="determined", M="flat", P=T)]),
        ("witch", ["⊃━☆", "━✧", "彡"], 10, [R(Q=[("◣", "hat"), ("◥", "hat")], B="round", E="evil", M="evil", P=T)]),
        ("elf", ["✧", "➶", "❀"], 10, [R(B=[("ᐸ(", ")ᐳ", "ears"), ("◀(", ")▶", "ears")], E="cute", M="cute", P=T)]),
        ("angel", ["✧", "♡", "⊹"], 10, [R(Q=[("○", "halo"), ("◯", "halo")], A=[("ʚ", "ɞ", "wings")], B="round", E="closed", M="cute", P=T)]),
    ]),
]
SECTIONS["bat"] = [
    dict(label="Vampire", each=12, frames=[R(B=[("⌒(", ")⌒", "cape"), ("/|\\(", ")/|\\", "cape")], E="evil", M=[("▼▼", "fangs"), ("ᴗ", ""), ("益", "fangs")], P=T)],
         things=[("vampire dracula", ["", "✧", "ﾌﾌﾌ", "♱"])]),
]
SECTIONS["dragon"] = [
    dict(label="Dinosaurs", each=12, frames=[R(Q=[("ᐱᐱ", "spikes"), ("ʌʌ", "spikes")], B=[("(", ")", ""), ("ʕ", "ʔ", "")], E="animal", M=[("ᴥ", ""), ("皿", "teeth"), ("Д", "roar")], P=T)],
         things=[("dinosaur dino trex", ["", "ｶﾞｵｰ", "rawr", "~"]),
                 ("rawr roar", ["rawr", "ｶﾞｵｰ", "!!", "rawr!"])]),
]
SECTIONS["bird"] = [
    dict(label="Farm Birds", tags="farm", each=11, frames=[], things=[
        ("chicken hen rooster", ["ｺｹｺｯｺｰ", "ｺｯｺ", "", "✧"], 11,
         [R(Q=[("ψ", "comb"), ("Ѱ", "comb")], B=[("(", ")", ""), ("ε(", ")з", "wings")], E="animal", M=[("ө", "beak"), ("▽", "beak"), ("ᐁ", "beak")], P=T)]),
        ("duck quack", ["ｸﾞﾜｯ", "quack", "", "≋"], 11,
         [R(B=[("(", ")", ""), ("ε(", ")з", "wings")], E="animal", M=[("⊃", "bill"), ("ᗜ", "bill"), ("⌔", "bill")], P=T)]),
        ("chick chirp", ["ﾋﾟﾖ", "ﾋﾟﾖﾋﾟﾖ", "", "♪"], 10,
         [R(B=[("(", ")", ""), ("ᐡ(", ")ᐡ", "wings")], E=[("•", "•", "cute"), ("・", "・", "simple"), ("ᵔ", "ᵔ", "happy")], M=[("ө", "beak"), ("ᴗ", "beak"), ("θ", "beak")], P=T)]),
    ]),
]

# ---------------------------------------------------------------- animals of their own
SECTIONS["animals"] = [
    dict(label="Farm", tags="farm", each=11, frames=[], things=[
        # Tall ears, a woolly coat and a long neck, or the spit it is known for.
        ("llama alpaca", [""], 10, [R(Q=[("ᑎᑎ", "ears"), ("∩∩", "ears")], B="round", E="animal", M=[("ᆺ", "muzzle"), ("ω", "muzzle")],
                                     P=[("≋║", "wool"), ("≋≋║", "wool"), ("ﾍﾟｯ∵", "spit")])]),
        ("cow moo", [""], 11, beast([("ᕲ(", ")ᕳ", "horns"), ("ᓚ(", ")ᓗ", "horns"), ("∩(", ")∩", "horns")],
                                     [("(oo)", "snout"), ("(‥)", "snout"), ("ᴥ", "snout")], [("ﾓｰ", "moo"), ("moo", "moo"), ("ﾓｫ~", "moo")])),
        ("horse neigh", [""], 11, beast([("ミ(", ")", "mane"), ("≋(", ")", "mane"), ("彡(", ")", "mane")],
                                        [("ᴥ", "muzzle"), ("◡", "muzzle"), ("ｪ", "muzzle")], [("ﾋﾋｰﾝ", "neigh"), ("ﾊﾟｶﾊﾟｶ", "gallop"), ("Ω", "horseshoe")])),
        ("sheep lamb", [""], 11, beast([("@(", ")@", "wool"), ("ꔫ(", ")ꔫ", "wool"), ("∞(", ")∞", "wool")],
                                       [("ᴥ", "muzzle"), ("ω", "muzzle"), ("ｪ", "muzzle")], [("ﾒｪｰ", "baa"), ("baa", "baa"), ("ﾓｺﾓｺ", "fluffy")])),
        ("goat", [""], 10, beast([("ᕲ(", ")ᕳ", "horns"), ("ɣ(", ")ɣ", "horns")],
                                 [("ᴥ", "goatee"), ("ｪ", "goatee"), ("ᵥ", "goatee")], [("ﾒｪ", "bleat"), ("ﾒｪｪ", "bleat"), ("ᵥ", "goatee")])),
    ]),
    dict(label="Wild", tags="wild", each=11, frames=[], things=[
        ("lion", [""], 11, beast([("ミ(", ")彡", "mane"), ("彡(", ")ミ", "mane"), ("※(", ")※", "mane")],
                                 "animal_cat", [("ｶﾞｵｰ", "roar"), ("rawr", "roar"), ("♛", "king")])),
        ("tiger", [""], 11, beast([("≡(", ")≡", "stripes"), ("≣(", ")≣", "stripes"), ("三(", ")三", "stripes")],
                                  "animal_cat", [("ｶﾞｵｰ", "roar"), ("ｶﾞﾙﾙ", "growl"), ("rawr", "roar")])),
        ("wolf howl", [""], 11, beast([("ᐱ(", ")ᐱ", "ears"), ("⋀(", ")⋀", "ears"), ("∧(", ")∧", "ears")],
                                      "animal_dog", [("ｱｵｰﾝ", "howl"), ("~☾", "moon"), ("awoo", "howl")])),
        ("elephant", [""], 11, beast([("◖(", ")◗", "ears"), ("ᗦ(", ")ᗤ", "ears"), ("ᕮ(", ")ᕭ", "ears")],
                                     [("ʃ", "trunk"), ("ᘏ", "trunk"), ("ʆ", "trunk"), ("ɾ", "trunk")], [("ﾊﾟｵｰﾝ", "paoon"), ("~", ""), ("≋", "splash")])),
        # Knobbed horns over the head and the spotted neck below it: without them either is any face.
        ("giraffe", [""], 10, [R(Q=[("ȣȣ", "horns"), ("ᵒᵒ", "horns")], B=[("(", ")", ""), ("(∵", "∵)", "spots")], E="animal",
                                M=[("ᴥ", "muzzle"), ("ｪ", "muzzle")], P=[("∴║", "neck"), ("∴|∴|", "neck"), ("║∵", "neck")])]),
        ("koala", [""], 10, beast([("ɷ(", ")ɷ", "ears"), ("ᴖ(", ")ᴖ", "ears"), ("ⓞ(", ")ⓞ", "ears")],
                                  [("●", "nose"), ("⬮", "nose"), ("◆", "nose")], [("ﾓｸﾞﾓｸﾞ", "munch"), ("zzZ", "sleep"), ("❦", "leaf")])),
        ("deer", [""], 10, beast([("ᛉ(", ")ᛉ", "antlers"), ("Ѱ(", ")Ѱ", "antlers"), ("Ψ(", ")Ψ", "antlers")],
                                 [("ᴥ", "nose"), ("ｪ", "nose"), ("ᆺ", "nose")], [("✧", ""), ("❦", "leaf"), ("ﾋﾟｮｺ", "hop")])),
        ("squirrel", [""], 10, beast([("(", ")ᘏ", "tail"), ("(", ")§", "tail"), ("ᐡ(", ")ᘏ", "tail")],
                                     [("ᆺ", "nose"), ("ω", "cheeks"), ("ｪ", "nose")], [("◓", "acorn"), ("ｶﾘｶﾘ", "nibble"), ("◓◓", "acorn")])),
        ("raccoon", [""], 10, beast([("ᐱ(", ")ᐱ", "ears"), ("∧(", ")∧", "ears")],
                                    [("ᴥ", "nose"), ("ｪ", "nose")], [("≡≡", "tail"), ("≣", "tail"), ("ｺｿｺｿ", "sneak")],
                                    eyes=[("◐", "◑", "mask"), ("◉", "◉", "mask"), ("■", "■", "mask"), ("●", "●", "mask")])),
        ("hedgehog", [""], 10, [R(Q=[("ʌʌʌ", "spikes"), ("ᐱᐱᐱ", "spikes"), ("∧∧∧", "spikes"), ("⋀⋀", "spikes")], B="round", E="animal",
                                  M=[("ᴥ", "nose"), ("ｪ", "nose"), ("ᆺ", "nose")], P=T)]),
        ("snake hiss", [""], 11, [R(Q=[("~~~", "body"), ("ʃʃ", "body"), ("≈≈", "body"), ("∫∫", "body")], B="round",
                                    E=[("°", "°", ""), ("•", "•", ""), ("◉", "◉", ""), ("ಠ", "ಠ", "")], M=[("ᴗ", ""), ("_", ""), ("ω", "")],
                                    P=[("~<", "tongue"), ("-<", "tongue"), ("ｼｬｰ", "hiss"), ("ᐸ", "tongue")])]),
    ]),
    dict(label="Bugs", tags="bug insect", each=11, frames=[], things=[
        ("bee buzz", [""], 11, [R(A=[("ʚ", "ɞ", "wings"), ("ε", "з", "wings")], B=[("(≡", "≡)", "stripes"), ("(", ")", "")], E="animal",
                                  M=[("ᴗ", ""), ("ω", ""), ("▿", "")], P=[("bzz", "buzz"), ("ﾌﾞﾝ", "buzz"), ("~ꕤ", "flower"), ("~✿", "flower")])]),
        ("butterfly", [""], 11, [R(A=[("Ƹ", "Ʒ", "wings"), ("ʚ", "ɞ", "wings"), ("ᙏ", "ᙏ", "wings")], B="round", E="cute", M="cute",
                                   P=[("", ""), ("~❀", "flower"), ("ﾋﾗﾋﾗ", "flutter")])]),
        ("ladybug", [""], 10, [R(Q=[("ᵔᵔ", "antennae"), ("", "")], B="round", C=[("∴", "∴", "spots"), ("⁘", "⁘", "spots"), ("ᐧ", "ᐧ", "spots")],
                                 E="animal", M=[("ᴗ", ""), ("ω", "")], P=[("", ""), ("~❦", "leaf")])]),
        ("snail slow", [""], 10, [R(Q=[("ᐟᐟ", "antennae"), ("", "")], B="round", E="animal", M=[("ᴗ", ""), ("ω", ""), ("_", "")],
                                    P=[("@", "shell"), ("_@", "shell"), ("_ᘓ", "shell"), ("ᘓ", "shell")])]),
    ]),
]
SECTIONS["sea"] = [
    dict(label="Sea Life", tags="ocean", each=11, frames=[], things=[
        ("shark", [""], 11, [R(Q=[("≋▲≋", "fin"), ("~▲~", "fin"), ("≈◢≈", "fin")], B="round", E=[("°", "°", ""), ("•", "•", ""), ("◉", "◉", ""), ("ಠ", "ಠ", "")],
                               M=[("▼▼", "teeth"), ("ᴗ", ""), ("皿", "teeth"), ("vvv", "teeth")])]),
        ("whale", [""], 11, [R(Q=[("。゜", "spout"), ("ﾟ｡", "spout"), ("ᐝ", "spout")], B="round", E="animal", M=[("◡", ""), ("ᴗ", ""), ("‿", "")],
                               P=[("◥", "tail"), ("~◥", "tail"), ("ᐟ", "tail")])]),
        ("dolphin", [""], 11, [R(B="round", E="animal", M=[("◡", ""), ("ᴗ", ""), ("▽", "")], P=[("◢~", "fin"), ("ｷｭｰ", "squeak"), ("≋◢", "fin"), ("ﾋﾟｭｲ", "squeak")],
                                 Q=[("≋", "wave"), ("", "")])]),
        ("octopus", [""], 11, [R(B="round", C=[("", "", ""), ("*", "*", "blush")], E="animal", M=[("з", ""), ("ε", ""), ("o", "")],
                                 P=[("ﾉﾉﾉ", "tentacles"), ("ʃʃʃ", "tentacles"), ("ξξξ", "tentacles"), ("ʅʅʅ", "tentacles")])]),
        ("crab", [""], 11, [R(A=[("(V)", "(V)", "claws"), ("Ѱ", "Ѱ", "claws"), ("ʋ", "ʋ", "claws")], B="round", E="animal",
                              M=[(",,,", "legs"), ("ᴗ", ""), ("︶", "")], P=[("", ""), ("ｶﾆ", "crab"), ("≋", "")])]),
        ("jellyfish", [""], 11, [R(B=[("◜", "◝", "dome"), ("(", ")", "")], E="cute", M=[("ᴗ", ""), ("ω", ""), ("‿", "")],
                                   P=[("≀≀≀", "tentacles"), ("ʃʃ", "tentacles"), ("⌇⌇⌇", "tentacles")])]),
        ("seal", [""], 10, [R(B=[("ᑦ(", ")ᑐ", "flippers"), ("⊂(", ")⊃", "flippers")], C=[("=", "=", "whiskers"), ("", "", "")], E="animal",
                              M=[("ω", ""), ("ᴥ", ""), ("ㅅ", "")], P=[("", ""), ("ｱｳｱｳ", "arf"), ("≋", "")])]),
        ("otter", [""], 10, [R(B=[("⊂(", "⊂)", "paws"), ("(", ")", "")], E="animal", M=[("ᴥ", ""), ("ω", ""), ("ㅅ", "")],
                               P=[("◒", "shell"), ("~◒", "shell"), ("≋", "float")])]),
        ("shrimp prawn", [""], 10, [R(Q=[("ᐟᐟ", "antennae"), ("ᐟ", "antennae")], B="round", E="animal", M=[("ᴗ", ""), ("ω", "")],
                                     P=[("ᘓ", "tail"), ("ᘓ≋", "tail"), ("ᘓﾉﾉ", "legs")])]),
        ("squid", [""], 10, [R(Q=[("◁", "head"), ("◀", "head"), ("⊲", "head")], B="round", E="animal", M=[("ᴗ", ""), ("o", ""), ("ω", "")],
                               P=[("ʃʃʃ", "tentacles"), ("ξξ", "tentacles"), ("≡≡", "tentacles")])]),
        ("starfish", [""], 10, [R(B=[("☆(", ")☆", "star"), ("★(", ")★", "star"), ("✩(", ")✩", "star"), ("✯(", ")✯", "star")], E="animal",
                                  M=[("ᴗ", ""), ("ω", ""), ("‿", "")], P=[("", ""), ("≋", "")])]),
        # The head looks out of a shell of plates; a shell alone in front of a face read as a hat.
        ("turtle tortoise", [""], 11, [R(B="round", E="animal", M=[("ᴗ", ""), ("ω", ""), ("_", "")],
                                         P=[("⬢", "shell"), ("⬢≋", "swim"), ("⬢ﾉｿﾉｿ", "slow"), ("⬢ﾉﾉ", "legs")])]),
    ]),
]

# ---------------------------------------------------------------- costumes, jobs, tools, weapons
SECTIONS["dressup"] = [
    dict(label="Costumes", tags="costume", each=9, frames=[], things=[
        ("princess tiara", ["✧", "♡", "❀"], 10, [R(Q=[("♕", "tiara"), ("⋆♕", "tiara")], B="round", E="cute", M="cute", P=T)]),
        ("prince", ["✧", "⚔", "☆"], 10, [R(Q=[("♔", "crown"), ("⋆♔", "crown")], B="round", E="happy", M="happy", P=T)]),
        ("king crown", ["", "✧", "♪", "ﾌﾊﾊ"], 10, [R(Q=[("♚", "crown"), ("♔", "crown")], B="round", E="smug", M="smirk", P=T)]),
        ("queen crown", ["", "✧", "♡", "ｵﾎﾎ"], 10, [R(Q=[("♛", "crown"), ("♕", "crown")], B="round", E="smug", M="smirk", P=T)]),
        ("superhero hero", ["彡", "✧", "≡"], 10, [R(A=[("ᕦ", "ᕤ", "flex"), ("⊂", "⊃", "fly")], B="round", E="determined", M="flat", P=T, Q=[("", ""), ("⌒", "cape")])]),
        ("clown", ["♪", "☆", "ﾋﾟｴﾛ"], 10, [R(B="round", C=[("*", "*", "paint"), ("○", "○", "paint")], E="joy", M=[("●", "nose"), ("◉", "nose")], P=T)]),
        ("cowboy yeehaw", ["ﾋｰﾊｰ", "✧", "ﾊﾟﾝ"], 10, [R(Q=[("◠", "hat"), ("⌒", "hat")], B="round", E="smug", M="smirk", P=T)]),
    ]),
    dict(label="Accessories", each=10, frames=WEAR, things=[
        ("glasses", ["", "✧"], 10, [R(B="round", E=[("⌐□", "□", "glasses"), ("◎", "◎", "glasses"), ("ʘ", "ʘ", "glasses"), ("⊙", "⊙", "glasses")], M="happy", P=T)]),
        ("sunglasses shades", ["", "✧", "b"], 10, [R(B="round", E=[("⌐■", "■", "shades"), ("▀", "▀", "shades"), ("■", "■", "shades"), ("▰", "▰", "shades")], M="smirk", P=T)]),
        ("ribbon bow", ["ʚɞ", "⋈", "ʚ♡ɞ"]),
        ("bag handbag purse", ["ᑎ▇", "⊓▆", "ᕮ⊓ᕭ"], 10, CARRY),
        ("necklace", ["◦◦◊◦◦", "∘∘◇∘∘", "⁀◊⁀"], 10, CARRY),
        ("shoes heels", ["◣◣", "◢◣", "▙▙"], 10, CARRY),
        ("lipstick makeup", ["▮", "♡▮", "✧▮"], 10, LIPS),
        # A bow tie and a scarf sit under the chin, which in a line of text is after the face.
        ("tie bowtie", ["⋈", "⋈✧", "⋈♪"], 10, [R(B="round", E="happy", M="happy", P=T), R(B="round", E="smug", M="smirk", P=T)]),
        ("scarf", ["≋ミ", "≋≋ﾐ", "〰ミ"], 10, [R(B="round", E="happy", M="happy", P=T), R(B="round", C="cute", E="cute", M="cute", P=T)]),
        ("gloves mittens", ["", "✧", "❄"], 10, [R(B=[("ᗣ(", ")ᗣ", ""), ("⊂ᗣ(", ")ᗣ⊃", "")], E="happy", M="happy", P=T)]),
        ("mask", ["", "ｺﾞﾎ"], 10, [R(B="round", E="happy", M=[("▭", "mask"), ("▬", "mask"), ("▢", "mask")], P=T)]),
        ("watch", ["◷", "◴", "◷✧"], 10, CARRY),
        ("flowercrown", ["✿✿", "❀❀", "ꕤꕤ"], 10),
    ]),
]
SECTIONS["working"] = SECTIONS["working"] + [
    dict(label="Tools", tags="tool", each=10, frames=TOOL, things=[
        ("hammer", ["┳", "┻━", "⊤"]),
        ("wrench", ["ᑕ━", "⊂━", "⊃━"]),
        ("saw", ["ᨓ", "⩘⩘", "ﾉ≡"]),
        ("scissors", ["✂", "✄", "✁"], 10),
        ("key", ["⚷", "o━ᒣ", "⚿"], 10),
        ("lock padlock", ["∩▮", "⋂■", "∩■"], 10, [f for f in TOOL if "Q" not in f]),
        ("shovel", ["⍦", "━◆", "┣◆"]),
        ("flashlight torch", ["▭◁", "▬◁", "▷≡"]),
        ("magnifyingglass magnifier", ["⌕", "○━", "◯━"]),
        ("laptop computer", ["[_]", "⌨▭", "▭⌨"]),
    ]),
    dict(label="Jobs", tags="job", each=10, frames=[], things=[
        ("chef", ["", "ψ", "♨"], 10, [R(Q=[("⛀", "hat"), ("◓", "hat")], B="round", E="happy", M="happy", P=T)]),
        ("doctor", ["✚", "ᑐ", "✚✧"], 10, [R(Q=[("✚", "cross"), ("", "")], B="round", E="plain", M="flat", P=T)]),
        ("nurse", ["✚", "♡", "ᐞ"], 10, [R(Q=[("✚", "cross"), ("⊕", "cross")], B="round", E="cute", M="cute", P=T)]),
        ("police cop", ["ﾋﾟｰ", "☆", "!"], 10, [R(Q=[("◘", "cap"), ("▀", "cap")], B="round", E="determined", M="flat", P=T)]),
        ("astronaut", ["✦", "☆", "♁"], 10, [R(B=[("[(", ")]", "helmet"), ("(", ")", "helmet")], E="happy", M="open", P=T)]),
    ]),
]
SECTIONS["weapons"] = [
    dict(label="Weapons", each=10, frames=ARMED, things=[
        ("archery bow arrow", ["D➳", "(➳", "⊃➳"], 12),
        ("arrow", ["➳", "➵", "⇶"]),
        ("shield", ["⛨", "[+]", "◈"]),
        ("bomb", ["●~✲", "◍~*", "●⁓"]),
        ("axe", ["━◤", "━◣", "┳◥"]),
        ("spear", ["━━➤", "──⊳", "━━▶"]),
        ("knife", ["━▷", "─◁", "╾▷"]),
        ("dagger", ["‡", "†", "╾ᐅ"]),
    ]),
]
SECTIONS["gaming"] = [
    dict(label="Games", each=10, frames=PLAY, things=[
        ("chess", ["♞", "♛", "♜"]),
        ("dice", ["⚀", "⚄", "⚅⚃"]),
        ("cards", ["♠", "♥♣", "♦"]),
    ]),
    dict(label="Gamer Talk", each=10, frames=say(R(B="round", E="smug", M="smirk"), R(B="round", E="confused", M="flat")), things=[
        ("ez easy", ["ez", "✧", "b", "ｗ"]),
        ("noob newbie", ["?", "??", "ｱﾚ", "..."]),
    ]),
    dict(label="Game Over", each=10, frames=say(R(B="round", E="tears", M="sad"), R(B="round", E="dead", M="flat")), things=[
        ("lose loser defeat gameover", ["GAME OVER", "orz", "ﾏｹﾀ", "..."]),
    ]),
]
SECTIONS["music"] = [
    dict(label="Instruments", tags="instrument", each=11, frames=PLAY, things=[
        ("guitar", ["♪◍═╡", "◍━┫", "♫◍═"], 12),
        ("piano", ["▥", "▯▮▯▮", "♪▥"], 12),
        ("drum drums", ["⊜", "(⊜)ﾉ", "⊜♩"], 12),
        ("trumpet", ["═╦╦═◁", "=◁", "◁═♪"]),
        ("violin", ["∞═", "♪∞═╾", "ʃ8═"]),
        ("flute", ["━◦◦◦━", "─°°°─", "♪━◦◦"]),
        ("saxophone sax", ["ʆ", "ʆ♪", "ɕ♫"], 10),
        ("microphone mic", ["━◉", "─●", "♪━◉"], 12),
        ("headphones", [""], 10, [R(B=[("[", "]", ""), ("((", "))", ""), ("d(", ")b", "")], E="closed", M="happy", P=[("♪", ""), ("♫", ""), ("~♪", "")])]),
        ("bell", ["⍾", "⍾♪", "⍾~"], 10),
        ("concert band", ["♪♫♬", "♬⊜♪", "♫◍═"], 10),
        ("dj", ["◎◎", "◉⊜◉", "⊚♪"], 10),
    ]),
]
SECTIONS["sports"] = [
    dict(label="Sports", tags="sport", each=10, frames=PLAY, things=[
        ("soccer football", ["～●", "⊂●", "●⌒"], 12),
        ("basketball", ["⊕", "⌒⊕", "⊕彡"]),
        ("baseball", ["━◍", "◍⌒", "━⌒◍"]),
        ("tennis", ["⚲", "⚲◦", "◦⚲"]),
        ("golf", ["⚐", "┏◦", "⚑◦"]),
        ("bowling", ["◍ ıııı", "●⁞⁞", "◉ııı"]),
        ("volleyball", ["◒", "⌒◒", "◒彡"]),
        ("hockey", ["┛▬", "┗━▬", "┛●"]),
        ("boxing", ["◗", "◖", "ᕦ◗"]),
        ("skiing ski", ["⛷", "//", "⛷彡"]),
        ("skating skate", ["⛸", "⛸~", "≡⛸"]),
        ("surfing surf", ["≋≋", "◠≋", "≋◡≋"]),
        ("swimming swim", ["≋", "~≋~", "ﾊﾞｼｬ"]),
        ("yoga", ["ॐ", "~", "✧"]),
        ("workout gym exercise", ["ǂ", "●━●", "■━■"]),
        ("trophy medal champion", ["♕", "◎", "✪"], 12),
        ("yeet throw", ["⌒●", "彡●", "⌒☆"]),
    ]),
]
SECTIONS["travel"] = [
    dict(label="Vehicles", tags="vehicle", each=11, frames=RIDE, things=[
        ("car drive", ["⛍", "⛐", "[▃▃]"], 12),
        ("bus", ["[▤▤]", "▥▥", "⊏▤▤⊐"]),
        ("train", ["▭▭▭", "[■]=[■]", "≡▭▭"], 12),
        ("plane airplane", ["✈", "✈彡", "≡✈"], 12),
        ("bike bicycle cycling", ["ʘ‾ʘ", "⊙ー⊙", "◎‾◎"], 12),
        ("boat ship", ["⛴", "▁▂◣", "≋⛴"], 12),
        ("rocket", ["▻", "=▷", "≡►"], 12),
        ("taxi", ["⛍", "[TAXI]", "▂▇▂"], 10),
        ("truck", ["⛟", "⛟≡", "[▇▇]"], 10),
        ("scooter", ["┓◦━◦", "┐◦━◦", "┑◦▁◦"], 10, ON_BOARD),
        ("motorcycle", ["⊙═⊙", "⊙≡⊙", "◎═◎"], 10),
    ]),
    dict(label="Travel", tags="travel", each=11, frames=HOLD, things=[
        ("trip roadtrip", ["⛍", "✈", "⛐"]),
        ("suitcase luggage", ["▣", "[▣]", "ᒣ▣"], 10),
        ("backpack", ["[▣]", "[▦]", "⊂[▦]"], 10, BACK),
        ("vacation", ["⛱", "☀", "✈"]),
        ("beach summer", ["⛱", "≋⛱", "☀≋"], 12),
        ("camping tent", ["△", "▲", "⟁"], 10),
    ]),
]

SECTIONS["creepy"] = [
    dict(label="Monsters", tags="halloween costume", each=10, frames=[], things=[
        ("zombie", ["ｳｩｩ", "ﾉﾉ", "ｳｱｰ"], 10, [R(A=[("", "ﾉ", "arms"), ("", "ノ", "arms")], B="round", E=[("×", "°", ""), ("◉", "×", ""), ("ಠ", "°", "")], M=[("Д", "groan"), ("﹏", "groan")], P=T)]),
        ("mummy", ["ｳｩｩ", "≡", "…"], 10, [R(B=[("[≡", "≡]", "wrapped"), ("(≡", "≡)", "wrapped")], E="wide", M=[("_", ""), ("Д", "groan")], P=T)]),
        ("skeleton skull", ["ｶﾀｶﾀ", "☠", "…"], 10, [R(B="round", E=[("◉", "◉", "sockets"), ("●", "●", "sockets"), ("⊙", "⊙", "sockets")], M=[("▾", "nose"), ("益", "teeth"), ("Ш", "teeth")], P=T)]),
        ("monster", ["ｶﾞｵｰ", "!!", "ｸﾞｵｵ"], 10, [R(A=[("ᕦ", "ᕤ", ""), ("щ", "щ", "claws")], B="round", E=[("◣", "◢", ""), ("ʘ", "ʘ", ""), ("◉", "◉", "")], M=[("益", "teeth"), ("皿", "teeth")], P=T)]),
    ]),
]
SECTIONS["sword"] = [
    dict(label="Warriors", tags="costume", each=10, frames=[], things=[
        ("pirate arr", ["ｱｰﾙ", "☠", "✧"], 10, [R(Q=[("☠", "skull"), ("▀", "hat")], B="round", E=[("◉", "■", "eyepatch"), ("•", "■", "eyepatch"), ("■", "◉", "eyepatch")], M="smirk", P=T)]),
        ("ninja", ["彡☆", "≡", "✦"], 10, [R(B=[("(", ")", ""), ("[", "]", "")], E=[("▬", "▬", ""), ("￣", "￣", ""), ("ー", "ー", "")],
                                                M=[("▄", "mask"), ("■", "mask"), ("▆", "mask")], P=T, Q=[("", ""), ("ε=", "dash")])]),
        ("knight", ["⚔", "⛨", "━╾"], 10, [R(Q=[("⛨", "shield"), ("", "")], B=[("[", "]", "helmet"), ("[▪", "▪]", "helmet")], E="determined", M=[("╪", "visor"), ("_", ""), ("≡", "visor")], P=T)]),
        ("samurai", ["⚔", "━╾", "ｼｬｷｰﾝ"], 10, [R(Q=[("▽", "helmet"), ("⋎", "helmet")], B="round", E="determined", M="flat", P=T)]),
    ]),
]

# ---------------------------------------------------------------- everyday life
# A face at its desk: the thing it works on after it, its mood in the eyes.
DESK = [
    R(B="round", E="determined", M="flat", P=T),
    R(B="round", A=[("", "ﾉ", ""), ("", "っ", "")], E="plain", M="flat", P=T),
    R(B="round", C="sweat", E="worried", M="sad", P=T),
    R(B="round", E="tired", M="flat", P=T),
]
# A face enjoying a pastime: the thing it does with after it.
HOBBY = [
    R(B="round", A=[("", "ﾉ", ""), ("", "っ", "")], E="happy", M="happy", P=T),
    R(B="round", E="closed", M="happy", P=T),
    R(B="round", E="determined", M="open", P=T),
]
# The small of an animal: tiny brackets round its own ears, eyes and mouth.
KITTEN = [
    R(B=[("₍^", "^₎", "ears"), ("₍˄", "˄₎", "ears"), ("ฅ₍^", "^₎ฅ", "paws")], E="cute", M="animal_cat",
      P=[("", ""), ("ﾐｬｰ", "mew"), ("mew", "mew"), ("ﾆｬ", "mew"), ("♡", "")]),
]
# Eyes that are hearts, with the mouths of a happy face.
HEART_EYES = [
    R(B="round", E=[("♡", "♡", ""), ("♥", "♥", ""), ("❤", "❤", ""), ("❣", "❣", "")], M="happy", P=T),
    R(B="round", C="blush", E=[("♡", "♡", ""), ("♥", "♥", ""), ("❤", "❤", "")], M="cute", P=T),
]
# Two faces together, a heart between them: the thing is the second face with its heart.
COUPLE = [
    R(B="round", E="happy", M="happy", P=T),
    R(B="round", C="blush", E="closed", M="cute", P=T),
]

SECTIONS["cat"] = [
    dict(label="Kittens", each=12, frames=KITTEN, things=[("kitten kitty", [""])]),
]
SECTIONS["reading"] = [
    dict(label="School", tags="school", each=8, frames=DESK, things=[
        ("homework assignment", ["✎▤", "✎[≡]", "✎[▤▤▤]"]),
        ("exam test quiz", ["[A+]", "[100]", "[✓✓✗]", "✎[?]"]),
        ("grade score", ["[A+]", "[B-]", "[F]", "[100]"], 6),
        ("math maths", ["π", "∑", "[1+1=2]", "x²"]),
        ("science chemistry", ["⚗", "⚛", "[H₂O]"]),
        ("teacher class classroom", ["ﾉ[A+B]", "━[≡]", "ﾉ[abc]"]),
    ]),
]
SECTIONS["writing"] = SECTIONS["writing"] + [
    dict(label="Office", tags="office work", each=8, frames=DESK, things=[
        ("office desk", ["⌨[▭]", "┬┴[▭]", "[▭]⌨"]),
        ("email mail letter", ["✉", "[✉]", "✉✧"]),
        ("deadline", ["⧗", "[⧗]", "⧗!!"]),
        ("calendar schedule", ["[▦]", "[▦]✎", "▦"]),
        ("presentation chart", ["[▁▃▅]", "┃▁▃▅▇", "[▁▃▅]ﾉ"]),
    ]),
]
SECTIONS["chilling"] = SECTIONS["chilling"] + [
    dict(label="Hobbies", tags="hobby", each=8, frames=HOBBY, things=[
        ("fishing fish", ["⊸~<゜)))彡", "~~~><>", "━~<゜)))<"]),
        ("camera photo photography", ["[◉]", "[◉]¨", "◘◉"]),
        ("movie film cinema", ["[▶]", "[▶]ﾎﾟｯﾌﾟｺｰﾝ", "▶"]),
        ("hiking hike mountain", ["⛰", "⛰✧", "⩘⛰"]),
        ("candle", ["¡", "¡¡¡", "¡✧"]),
    ]),
]
SECTIONS["love"] = SECTIONS["love"] + [
    dict(label="Heart Eyes", each=12, frames=HEART_EYES, things=[("hearteyes smitten", ["", "✧", "♪", "~"])]),
    dict(label="Couple", each=10, frames=COUPLE, things=[
        ("couple together", ["♡(•ᴗ•)", "♥(ᵔᴗᵔ)", "❤(˘ᴗ˘)", "♡(^▽^)"]),
    ]),
]
SECTIONS["hello"] = SECTIONS["hello"] + [
    dict(label="Greetings", each=8, frames=[R(A="wave", B="round", E="happy", M="happy", P=T)], things=[
        ("goodevening evening", ["☾", "☽✧", "ｺﾝﾊﾞﾝﾊ", "☾~"]),
        ("goodafternoon afternoon", ["☀", "ｺﾝﾆﾁﾊ", "☼~"]),
        ("nicetomeetyou nicetomeet", ["ﾖﾛｼｸ", "✧", "♪", "ﾊｼﾞﾒﾏｼﾃ"]),
        ("howareyou", ["?", "ｹﾞﾝｷ?", "~?"]),
        ("whatsup sup yo", ["ﾖｯ", "?", "yo", "~"]),
    ]),
]
SECTIONS["bye"] = SECTIONS["bye"] + [
    dict(label="Have A Nice Day", each=8, frames=[R(A="wave", B="round", E="happy", M="happy", P=T)], things=[
        ("niceday haveaniceday", ["☀", "✧", "♪", "☼~"]),
        ("seeyoutomorrow tomorrow", ["ﾏﾀｱｼﾀ", "ﾉｼ", "~☀"]),
        ("goodweekend weekend", ["♪", "ﾉｼ", "✧"]),
    ]),
]
