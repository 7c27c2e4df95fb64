"""Kaomoji parts and the words each part means.

Pair pools hold (left, right, words): brackets, arms, eyes and cheeks come in
pairs that sit either side of the mouth. Single pools hold (text, words):
mouths and props. The words become tags of every face built from the part, so
they should be words someone would type when looking for that face.
"""

# ---------------------------------------------------------------- brackets
BRACKETS = {
    "round": [("(", ")", ""), ("（", "）", "")],
    "round1": [("(", ")", "")],
    "soft": [("(", ")", ""), ("（", "）", ""), ("꒰", "꒱", "soft"), ("(", ")", "")],
    "tibetan": [("༼", "༽", "")],
    "bear": [("ʕ", "ʔ", "bear"), ("ʕ", "ʔ", "bear")],
    "cat": [("(=", "=)", "whiskers"), ("(^", "^)", "ears"), ("(=^", "^=)", "ears whiskers")],
    "dog": [("U", "U", "ears"), ("(U", "U)", "ears"), ("∪", "∪", "floppy")],
    "bunny": [("(\\(\\ ", ")", "ears"), ("⊂(", ")⊃", "ears"), ("/(", ")\\", "ears")],
    "pig": [("(", ")", "")],
    "none": [("", "", "")],
}

# ---------------------------------------------------------------- eyes
EYES = {
    "happy": [
        ("^", "^", "smile"), ("＾", "＾", "smile"), ("◕", "◕", "bright"), ("´", "｀", "content"),
        ("•", "•", "sweet"), ("◠", "◠", "smile"), ("ᵔ", "ᵔ", "sweet"), ("≧", "≦", "glee"),
        ("˘", "˘", "content"), ("・", "・", "simple"), ("◡", "◡", "smile"), ("ˆ", "ˆ", "smile"),
        ("⌒", "⌒", "smile"), ("｀", "´", "grin"),
    ],
    "joy": [
        ("≧", "≦", "glee"), ("^", "^", "smile"), ("＾", "＾", "smile"), ("◕", "◕", "bright"),
        ("☆", "☆", "star"), ("★", "★", "star"), ("✧", "✧", "starry"), ("⌒", "⌒", "smile"),
        ("´", "｀", "content"), ("•", "•", "sweet"), ("°", "°", "wide"), ("◍", "◍", "round"),
    ],
    "cute": [
        ("◕", "◕", "bright"), ("•", "•", "cute"), ("ᵔ", "ᵔ", "cute"), ("˶ᵔ", "ᵔ˶", "blush"),
        ("✿◠", "◠✿", "flower"), ("｡•", "•｡", "cute"), ("●", "●", "round"), ("ㅇ", "ㅇ", "round"),
        ("・", "・", "simple"), ("^", "^", "smile"), ("◍•", "•◍", "round"), ("˃", "˂", "squee"),
    ],
    "love": [
        ("♡", "♡", "heart"), ("♥", "♥", "heart"), ("❤", "❤", "heart"), ("´", "｀", "tender"),
        ("˘", "˘", "dreamy"), ("◕", "◕", "adoring"), ("ᵔ", "ᵔ", "sweet"), ("❣", "❣", "heart"),
        ("^", "^", "smile"), ("´ε", "｀", "blowkiss"),
    ],
    "closed": [
        ("˘", "˘", "closed"), ("－", "－", "closed"), ("-", "-", "closed"), ("ᴗ", "ᴗ", "closed"),
        ("=", "=", "closed"), ("︶", "︶", "closed"), ("ᵕ", "ᵕ", "closed"), ("ー", "ー", "closed"),
        ("◡", "◡", "closed"), ("ᐢ", "ᐢ", "closed"),
    ],
    "sad": [
        ("•́", "•̀", "glum"), ("´", "`", "glum"), ("ó", "ò", "pleading"), ("︶", "︶", "downcast"),
        ("＞", "＜", "hurt"), ("ᗒ", "ᗕ", "wail"), ("；", "；", "sweat"), ("◞", "◟", "downcast"),
        ("╯", "╰", "gloomy"), ("ˊ", "ˋ", "glum"), ("´•", "•`", "glum"), ("｡•́", "•̀｡", "pleading"),
    ],
    "tears": [
        ("╥", "╥", "tears"), ("T", "T", "tears"), ("ಥ", "ಥ", "tears"), ("ㅠ", "ㅠ", "tears"),
        ("Ｔ", "Ｔ", "tears"), ("〒", "〒", "tears"), ("ᗒ", "ᗕ", "wail"), ("; ;", "", "tears"),
        ("μ", "μ", "tears"), ("ಥ", "ಥ", "tears"), ("இ", "இ", "tears"), ("π", "π", "tears"),
    ],
    "angry": [
        ("Ò", "Ó", "glare"), ("ಠ", "ಠ", "glare"), ("｀", "´", "frown"), ("▼", "▼", "glare"),
        ("◣", "◢", "furious"), ("눈", "눈", "glare"), ("ò", "ó", "frown"), ("≖", "≖", "suspicious"),
        ("`", "´", "frown"), ("╬ Ò", "Ó", "vein"), ("￣", "￣", "annoyed"), ("⋋", "⋌", "frown"),
    ],
    "annoyed": [
        ("￣", "￣", "flat"), ("¬", "¬", "sideeye"), ("－", "－", "flat"), ("≖", "≖", "suspicious"),
        ("눈", "눈", "glare"), ("-", "-", "flat"), ("ㆆ", "ㆆ", "glare"), ("ಠ", "ಠ", "glare"),
        ("ー", "ー", "flat"), ("⇀", "↼", "glare"),
    ],
    "wide": [
        ("°", "°", "wide"), ("◎", "◎", "wide"), ("⊙", "⊙", "wide"), ("O", "O", "wide"),
        ("○", "○", "wide"), ("◉", "◉", "wide"), ("ʘ", "ʘ", "stare"), ("º", "º", "wide"),
        ("ﾟ", "ﾟ", "wide"), ("●", "●", "stare"), ("Ꙩ", "Ꙩ", "stare"), ("ㅇ", "ㅇ", "wide"),
    ],
    "scared": [
        ("ﾟ", "ﾟ", "fright"), ("°", "°", "fright"), ("ಠ", "ಠ", "fright"), ("⊙", "⊙", "wide"),
        ("ʘ", "ʘ", "stare"), ("；ﾟ", "ﾟ；", "sweat"), ("◎", "◎", "wide"), ("º", "º", "wide"),
        ("˚", "˚", "fright"), ("⊙", "⊙", "wide"), ("ꏿ", "ꏿ", "stare"),
    ],
    "worried": [
        ("・", "・;", "sweat"), ("´", "`;", "sweat"), ("•", "•", "uneasy"), ("ー", "ー;", "sweat"),
        ("°", "°", "uneasy"), ("ó", "ò", "uneasy"), ("＞", "＜", "stress"), ("゜", "゜", "uneasy"),
        ("⊙", "⊙", "uneasy"), ("・", "・", "uneasy"), ("；´", "`", "sweat"),
    ],
    "confused": [
        ("・", "・", "blank"), ("゜", "゜", "blank"), ("⊙", "⊙", "puzzled"), ("o", "O", "puzzled"),
        ("•", "•", "blank"), ("°", "°", "puzzled"), ("¿", "?", "question"), ("･ัω･ั", "", "puzzled"),
        ("ㆁ", "ㆁ", "puzzled"), ("◔", "◔", "puzzled"), ("⊙", "⊙", "puzzled"), ("O", "o", "puzzled"),
        ("ᵒ", "ᵒ", "puzzled"),
    ],
    "smug": [
        ("¬", "¬", "smirk"), ("￣", "￣", "smirk"), ("≖", "≖", "sly"), ("¬", "‿¬", "smirk"),
        ("ㅍ", "ㅍ", "sly"), ("⌐■", "■", "shades"), ("‾", "‾", "smirk"), ("ー", "ー", "smirk"),
        ("˘", "˘", "smug"), ("◔", "◔", "sly"), ("☞", "☜", "sly"), ("๏", "๏", "sly"),
    ],
    "wink": [
        ("^", "~", "wink"), ("・", "ω<", "wink"), ("^", "-", "wink"), ("◕", "‿-", "wink"),
        ("-", "^", "wink"), ("＾", "＿^", "wink"), ("•", "-", "wink"), ("⌒", "☆", "wink"),
        ("ゝ", "・", "wink"), ("^", "_-", "wink"), ("☆", "^", "wink"), ("・", "<", "wink"),
    ],
    "tired": [
        ("－", "－", "droopy"), ("=", "=", "droopy"), ("¦", "¦", "exhausted"), ("っ", "ー", "droopy"),
        ("˘", "˘", "drowsy"), ("︶", "︶", "drowsy"), ("ᴗ", "ᴗ", "drowsy"), ("×", "×", "exhausted"),
        ("ー", "ー", "droopy"), ("_", "_", "droopy"), ("ᵕ", "ᵕ", "drowsy"), ("◞", "◟", "drained"),
    ],
    "dead": [
        ("×", "×", "xeyes"), ("x", "x", "xeyes"), ("✖", "✖", "xeyes"), ("X", "X", "xeyes"), ("+", "+", "xeyes"),
        ("⊗", "⊗", "xeyes"), ("✕", "✕", "xeyes"), ("ｘ", "ｘ", "xeyes"), ("☓", "☓", "xeyes"), ("⨯", "⨯", "xeyes"),
    ],
    "creepy": [
        ("ಠ", "ಠ", "stare"), ("◉", "◉", "stare"), ("☉", "☉", "stare"), ("⊙", "⊙", "stare"),
        ("●", "●", "stare"), ("ʘ", "ʘ", "stare"), ("◕", "◕", "stare"), ("°", "°", "stare"),
        ("̿ ̿", "̿ ̿", "stare"), ("ꈍ", "ꈍ", "stare"), ("ↀ", "ↀ", "stare"), ("◐", "◑", "stare"),
    ],
    "evil": [
        ("▼", "▼", "sinister"), ("◣", "◢", "sinister"), ("ಠ", "ಠ", "sinister"), ("`", "´", "sinister"),
        ("≖", "≖", "scheming"), ("￣", "￣", "scheming"), ("ꈍ", "ꈍ", "sinister"), ("⌐■", "■", "shades"),
        ("ó", "ò", "sinister"), ("눈", "눈", "sinister"), ("◥", "◤", "sinister"), ("▀", "▀", "sinister"),
    ],
    "crazy": [
        ("◎", "⊙", "wild"), ("°", "º", "wild"), ("⊙", "◉", "wild"), ("@", "@", "dizzy"),
        ("◉", "●", "wild"), ("ʘ", "O", "wild"), ("⊙", "ʘ", "wild"), ("@", "O", "dizzy"),
        ("๑", "๏", "wild"), ("☉", "◉", "wild"), ("ꈍ", "°", "wild"),
    ],
    "determined": [
        ("•̀", "•́", "determined"), ("ò", "ó", "determined"), ("｀", "´", "serious"), ("ง", "ง", "ready"),
        ("˙", "˙", "focused"), ("•", "•", "focused"), ("ㆆ", "ㆆ", "focused"), ("▀", "▀", "serious"),
        ("ง'", "'", "ready"), ("`", "´", "serious"),
    ],
    "sideways": [
        ("・", "・", "look"), ("¬", "¬", "sideeye"), ("◔", "◔", "glance"), ("•", "•", "look"),
        ("ㆁ", "ㆁ", "look"), ("˘", "˘", "look"), ("゜", "゜", "look"), ("◑", "◑", "glance"),
    ],
    "dizzy": [
        ("@", "@", "dizzy"), ("◎", "◎", "dizzy"), ("୧", "୨", "dizzy"), ("ꈍ", "ꈍ", "dizzy"),
        ("꒪", "꒪", "dizzy"), ("๑", "๑", "dizzy"), ("×", "×", "dizzy"), ("≖", "≖", "queasy"),
    ],
    "shy": [
        ("⁄ ⁄•", "•⁄ ⁄", "shy"), ("/////", "", "shy"), ("*ﾉ∀`*", "", "shy"), ("〃▽〃", "", "shy"),
        ("✿╹", "╹✿", "shy"), ("• •", "", "shy"), ("⁄ ⁄>", "<⁄ ⁄", "shy"), ("˶ˊ", "ˋ˶", "shy"),
        ("*´", "`*", "shy"), ("〃´", "`〃", "shy"),
    ],
    "animal": [
        ("•", "•", "cute"), ("・", "・", "simple"), ("◕", "◕", "bright"), ("ᵔ", "ᵔ", "happy"),
        ("´", "`", "content"), ("^", "^", "happy"), ("˘", "˘", "content"), ("°", "°", "curious"),
        ("•́", "•̀", "teary"), ("ಠ", "ಠ", "glare"), ("◉", "◉", "curious"), ("≧", "≦", "happy"),
        ("`", "´", "grumpy"), ("ˊ", "ˋ", "cute"), ("－", "－", "sleepy"), ("ㅇ", "ㅇ", "curious"),
    ],
    "plain": [
        ("・", "・", ""), ("•", "•", ""), ("´", "`", ""), ("^", "^", "smile"), ("◕", "◕", ""),
        ("°", "°", ""), ("-", "-", ""), ("˘", "˘", ""), ("ᵔ", "ᵔ", ""), ("＾", "＾", "smile"),
        ("ㅇ", "ㅇ", ""), ("｀", "´", ""), ("◠", "◠", "smile"), ("≧", "≦", "glee"),
    ],
}

# ---------------------------------------------------------------- mouths
MOUTHS = {
    "happy": [
        ("▽", "grin"), ("∀", "cheerful"), ("‿", "smile"), ("ᴗ", "smile"), ("ω", "soft"),
        ("◡", "smile"), ("ᗜ", "grin"), ("▿", "grin"), ("ヮ", "glee"), ("⌣", "smile"),
        ("ᵕ", "smile"), ("ᴥ", "soft"), ("◇", "grin"), ("ڡ", "tongue"), ("ｖ", "grin"),
    ],
    "open": [("▽", "grin"), ("∀", "cheerful"), ("ヮ", "glee"), ("ᗜ", "grin"), ("◇", "grin"), ("Д", "shout"), ("o", "open"), ("ロ", "shout")],
    "cute": [
        ("ω", "cute"), ("꒳", "cute"), ("ᴗ", "smile"), ("‿", "smile"), ("ᵕ", "smile"),
        ("ㅅ", "cute"), ("ᴥ", "cute"), ("◡", "smile"), ("▿", "grin"), ("v", "cute"), ("_", "calm"),
    ],
    "kiss": [("3", "kiss"), ("ε", "kiss"), ("з", "kiss"), ("ε゛", "kiss"), ("*", "smooch"), ("з゛", "kiss")],
    "flat": [("_", "flat"), ("ー", "flat"), ("-", "flat"), ("︿", "frown"), ("ㅡ", "flat"), ("、", "flat")],
    "sad": [
        ("﹏", "frown"), ("︿", "frown"), ("_", "glum"), ("Д", "wail"), ("⌓", "frown"), ("^", "pout"),
        ("︵", "frown"), ("ᆺ", "pout"), ("ㅁ", "wail"), ("△", "wail"), ("ᴖ", "frown"), ("o", "sob"),
    ],
    "angry": [
        ("益", "gritted"), ("Д", "yell"), ("皿", "gnash"), ("﹏", "snarl"), ("︿", "scowl"), ("_", "stern"),
        ("言", "rant"), ("ロ", "shout"), ("^", "scowl"), ("へ", "scowl"), ("ᗝ", "yell"), ("ᴖ", "scowl"),
    ],
    "surprised": [
        ("□", "gasp"), ("ロ", "gasp"), ("Д", "gasp"), ("o", "gasp"), ("O", "gasp"), ("口", "gasp"),
        ("○", "gasp"), ("ᗝ", "gasp"), ("д", "gasp"), ("ｏ", "gasp"), ("ω", "wow"),
    ],
    "scared": [("□", "gasp"), ("Д", "shriek"), ("ロ", "shriek"), ("﹏", "tremble"), ("д", "gasp"), ("o", "gasp"), ("ᗝ", "shriek"), ("_", "frozen"), ("〰", "tremble")],
    "smirk": [("‿", "smirk"), ("ー", "smirk"), ("ω", "smirk"), ("∀", "grin"), ("v", "smirk"), ("_", "smirk"), ("▿", "smirk"), ("ᴗ", "smirk"), ("ε", "smirk")],
    "tongue": [("ڡ", "tongue"), ("ᴗ", "smile"), ("p", "tongue"), ("ε", "blep"), ("ｐ", "tongue"), ("冖", "tongue"), ("ω", "cute")],
    "yum": [("ڡ", "yum"), ("﹃", "drool"), ("ч", "chew"), ("～", "munch"), ("ω", "nom"), ("ρ", "slurp"), ("ᴗ", "yum"), ("〜", "munch")],
    "creepy": [("‿", "smile"), ("ᗜ", "grin"), ("▽", "grin"), ("ω", "smile"), ("‿‿", "smile"), ("益", "grin"), ("┏┓", ""), ("ᴗ", "smile"), ("∀", "grin")],
    "evil": [("‿", "smile"), ("益", "grin"), ("▽", "grin"), ("∀", "cackle"), ("ᗜ", "cackle"), ("ω", "smile"), ("ヮ", "cackle"), ("言", "plot")],
    "animal_cat": [("ω", "mew"), ("ㅅ", "mew"), ("ﻌ", "mew"), ("ᆺ", "mew"), ("Д", "hiss"), ("w", "mew"), ("▽", "grin")],
    "animal_dog": [("ᴥ", "snout"), ("ｪ", "snout"), ("ω", "snout"), ("ェ", "snout"), ("x", "snout"), ("∀", "grin"), ("o", "bark")],
    "animal_bear": [("ᴥ", "snout"), ("ｪ", "snout"), ("㉨", "snout"), ("ω", "snout"), ("Ⴒ", "snout"), ("ﻌ", "snout")],
    "animal_bunny": [("x", "nose"), ("ㅅ", "nose"), ("ω", "nose"), ("ᴥ", "nose"), ("Y", "nose"), ("ᆺ", "nose")],
    "animal_pig": [("(oo)", "snout"), ("ᴥ", "snout"), ("(‥)", "snout"), ("ⓞⓞ", "snout"), ("(ｏｏ)", "snout"), ("°°", "snout")],
    "animal_bird": [("v", "beak"), ("θ", "beak"), ("▽", "beak"), ("ε", "beak"), ("Θ", "beak"), ("ｖ", "beak"), ("◇", "beak")],
    "animal_mouse": [("ｪ", "nose"), ("ᆺ", "nose"), ("ω", "nose"), ("x", "nose"), ("ᴥ", "nose"), ("･", "nose")],
    "animal_monkey": [("◎", "muzzle"), ("ʖ", "muzzle"), ("ｪ", "muzzle"), ("ᴥ", "muzzle"), ("△", "muzzle"), ("皿", "grin")],
    "animal_fox": [("ω", "snout"), ("ᴥ", "snout"), ("w", "snout"), ("▽", "grin"), ("∀", "grin"), ("ｪ", "snout")],
    "animal_frog": [("ᴗ", "smile"), ("ㅇ", "croak"), ("◡", "smile"), ("ー", "flat"), ("_", "flat"), ("ワ", "croak")],
    "sleep": [("ᴗ", "peaceful"), ("_", "quiet"), ("ー", "quiet"), ("o", "snore"), ("ω", "snooze"), ("‿", "peaceful"), ("﹃", "drool"), ("．", "quiet"), ("ε", "snore")],
    "sick": [("﹏", "queasy"), ("ж", "mask"), ("□", "ill"), ("ㅁ", "mask"), ("︿", "ill"), ("Д", "cough"), ("ᗝ", "cough"), ("~", "queasy")],
    "disgust": [("Д", "eww"), ("﹏", "eww"), ("益", "yuck"), ("皿", "yuck"), ("︿", "eww"), ("ᗝ", "gross"), ("ㅂ", "yuck"), ("ᴖ", "yuck")],
    "pout": [("３", "pout"), ("ε", "pout"), ("з", "pout"), ("^", "pout"), ("ᴖ", "pout"), ("へ", "pout"), ("ｰ", "pout"), ("◇", "pout")],
    "neutral": [("_", "flat"), ("ー", "flat"), ("-", "flat"), ("ロ", "plain"), ("ᴗ", "soft"), ("ω", "soft"), ("‿", "soft"), ("ε", "soft"), ("∀", "soft"), ("▽", "soft")],
    "talk": [("o", "talking"), ("▽", "talking"), ("∀", "talking"), ("ロ", "shouting"), ("ᗜ", "talking"), ("Д", "shouting"), ("ｏ", "talking"), ("◇", "talking")],
    "sing": [("o", "singing"), ("▽", "singing"), ("∀", "singing"), ("ᗜ", "singing"), ("ｏ", "singing"), ("○", "singing"), ("ε", "whistle"), ("з", "whistle"), ("◇", "singing")],
}

# ---------------------------------------------------------------- cheeks
CHEEKS = {
    "none": [("", "", "")],
    "blush": [("*", "*", "blush"), ("˶", "˶", "blush"), ("⁄ ", " ⁄", "blush"), ("〃", "〃", "blush"), ("///", "///", "blush"), ("//", "//", "blush"), ("o", "o", "blush")],
    "cute": [("", "", ""), ("｡", "｡", "cute"), ("✿", "", "flower"), ("๑", "๑", "cute"), ("*", "*", "blush"), ("˵", "˵", "cute"), ("っ", "", "cute")],
    "sweat": [("", "", ""), (";", ";", "sweat"), ("；", "", "sweat"), ("", "；", "sweat"), ("'", "'", "sweat"), ("゜", "゜", "sweat"), ("٥", "", "sweat")],
    "anger": [("", "", ""), ("╬ ", "", "vein"), ("", " ╬", "vein"), ("#", "", "vein"), ("ꐦ", "", "vein"), ("๑", "", ""), ("`", "", "")],
    "some": [("", "", ""), ("", "", ""), ("｡", "｡", "cute"), ("*", "*", "blush"), ("๑", "๑", "")],
    "plain": [("", "", "")],
}

# ---------------------------------------------------------------- arms (outside or inside the brackets)
ARMS = {
    "none": [("", "", "")],
    "cheer": [("ヽ", "ﾉ", "cheer"), ("＼", "／", "cheer"), ("٩", "۶", "cheer"), ("ヾ", "ﾉ", "cheer"), ("o", "o", "cheer"), ("⸜", "⸝", "cheer"), ("\\", "/", "cheer"), ("ヽ", "ノ", "cheer"), ("", "ﾉ", "cheer"), ("٩", "و", "cheer")],
    "raise": [("ヽ", "ﾉ", "armsup"), ("＼", "／", "armsup"), ("٩", "۶", "armsup"), ("\\", "/", "armsup"), ("⸜", "⸝", "armsup"), ("ヽ", "ノ", "armsup")],
    "wave": [("", "ﾉ", "wave"), ("", "ノ", "wave"), ("ヾ", "", "wave"), ("", "ﾉ゛", "wave"), ("", "/", "wave"), ("", "ﾉ~", "wave"), ("ヾ", "ﾉ", "wave"), ("", "ノ゛", "wave"), ("", "ﾉｼ", "wave")],
    "hug": [("⊂", "⊃", "hug"), ("", "づ", "hug"), ("⊂", "つ", "hug"), ("", "っ", "hug"), ("ლ", "ლ", "hug"), ("c", "ɔ", "hug"), ("", "⊃", "hug"), ("⊂", "", "hug")],
    "shrug": [("¯\\_", "_/¯", "shrug"), ("┐", "┌", "shrug"), ("╮", "╭", "shrug"), ("┑", "┍", "shrug"), ("乁", "ㄏ", "shrug"), ("ヽ", "ゞ", "shrug"), ("┐", "┌", "shrug"), ("L", "Γ", "shrug")],
    "flex": [("ᕦ", "ᕤ", "flex"), ("ᕙ", "ᕗ", "flex"), ("ᕦ", "ᕥ", "flex"), ("٩", "۶", "flex"), ("ᕙ", "ᕤ", "flex"), ("ᕕ", "ᕗ", "flex")],
    "fists": [("ლ", "ლ", "fists"), ("ᕦ", "ᕤ", "fists"), ("", "ง", "fists"), ("o", "o", "fists"), ("٩", "۶", "fists"), ("ψ", "ψ", "claws"), ("", "ﾉ", "fists")],
    "point": [("☞", "", "point"), ("", "☞", "point"), ("☜", "", "point"), ("☞", "☞", "point"), ("", "σ", "point"), ("(☞", ")☞", "point")],
    "dance": [("┏", "┛", "dance"), ("┗", "┓", "dance"), ("┌", "┘", "dance"), ("└", "┐", "dance"), ("♪┏", "┛", "dance"), ("ヘ", "ヘ", "dance"), ("ヽ", "ノ", "dance"), ("⁽⁽", "⁾⁾", "bounce"), ("ᕕ", "ᕗ", "dance"), ("┗", "┛", "dance")],
    "run": [("ᕕ", "ᕗ", "run"), ("ε=ε=", "", "dash"), ("", "ノ", "run"), ("ε=┌", "┘", "dash"), ("", "ﾉ", "run"), ("┌", "┘", "run"), ("", "ᕗ", "run"), ("ε=ε=ε=", "", "dash")],
    "hide": [("┬┴┬┴┤", "├┬┴┬┴", "wall"), ("|", "", "peek"), ("┃", "", "peek"), ("┬┴┬┴┤", "", "wall"), ("|", "ﾉ", "peek"), ("", "|", "peek")],
    "paws": [("", "", ""), ("ฅ", "ฅ", "paws"), ("", "ฅ", "paw"), ("ฅ", "", "paw"), ("", "ﾉ", "paw"), ("ヾ", "", "paw"), ("=", "=", "whiskers")],
    "inner_cheer": [("ﾉ", "", "cheer"), ("", "ﾉ", "cheer"), ("ノ", "", "cheer"), ("ﾉ", "ヽ", "cheer")],
    "salute": [("", "ゝ", "salute"), ("", "ゞ", "salute"), ("", "ゝ☆", "salute"), ("", "ゞ ", "salute"), ("ゞ", "", "salute")],
    "clap": [("", "ﾉﾉﾞ", "clap"), ("", "ﾉ☆ﾉ", "clap"), ("", "パチパチ", "clap"), ("", "ﾉﾞﾉﾞ", "clap"), ("八", "", "clap"), ("", "八", "clap"), ("", "ﾉﾉ", "clap")],
    "pray": [("人", "", "pray"), ("", "人", "pray"), ("m", "m", "bow"), ("", "人 ", "pray"), ("Ｍ", "Ｍ", "bow"), ("ﾐ", "ﾐ", "pray")],
}

# ---------------------------------------------------------------- props and actions (after the face)
PROPS = {
    "none": [("", "")],
    "sparkle": [("*:･ﾟ✧", "sparkle"), ("✧", "sparkle"), ("☆", "star"), ("*ﾟ", "sparkle"), ("✧*。", "sparkle"),
                ("ﾟ･✿", "flower"), ("･ﾟ✧", "sparkle"), ("☆彡", "star"), ("✩", "star"), ("⋆｡˚", "sparkle")],
    "music": [("♪", "note"), ("♫", "note"), ("♬", "note"), ("♪♪", "notes"), ("♩", "note"), ("♫♪", "notes"),
              ("～♪", "note"), ("♪～", "note"), ("♬♪", "notes")],
    "heart": [("♡", "heart"), ("♥", "heart"), ("❤", "heart"), ("♡♡", "hearts"), ("❣", "heart"),
              ("♥♥", "hearts"), ("~♡", "heart"), ("♡*", "heart"), ("❥", "heart")],
    "kiss": [("~♡", "blowkiss"), ("chu", "chu"), ("♡", "blowkiss"), ("~☆", "blowkiss"), ("~❤", "blowkiss"),
             ("ﾁｭｯ", "chu"), ("❣", "blowkiss")],
    "tableflip": [("︵ ┻━┻", "flip"), ("︵ ┻┻", "flip"), ("彡┻━┻", "flip"), ("︵ ┸━┸", "flip"),
                  ("︵ ┻━┻ ︵ ┻━┻", "double"), ("┻━┻", "flip")],
    "sword": [("⚔", "swords"), ("━━━━━╾", "blade"), ("=={:::::>", "blade"), ("‡", "dagger"),
              ("o==[]::::>", "longsword"), ("--{===>", "blade"), ("ᓚ═════", "katana"), ("⊂═══⊃", "staff")],
    "gun": [("︻デ═一", "rifle"), ("▄︻┻═━一", "sniper"), ("︻╦╤─", "rifle"), ("ー═┻┳︻▄", "bazooka"),
            ("︻┳デ═—", "rifle"), ("▬ι═══ﺤ", "blade")],
    "magic": [("━☆ﾟ.*･｡ﾟ", "wand"), ("⊃━☆ﾟ.*･｡ﾟ", "wand"), ("━★", "wand"), ("━✧･ﾟ", "wand"),
              ("⊃━☆", "wand"), ("━☆ﾟ", "wand"), ("*:･ﾟ✧*:･ﾟ", "spell"), ("━━☆", "wand"), ("~☆彡", "spell")],
    "food": [("旦", "tea"), ("♨", "hot"), ("c[_]", "coffee"), ("ψ", "fork"), ("◓", "riceball"), ("o○", "bubbles"),
             ("(◎)", "donut"), ("┳┻", "chopsticks"), ("~旦", "tea"), ("▭", "bread"), ("◔", "pie")],
    "drink": [("旦", "tea"), ("c[_]", "coffee"), ("□", "cup"), ("~旦", "tea"), ("▽", "cocktail"), ("凵", "mug"),
              ("[]", "glass"), ("⊃旦", "tea"), ("c[~]", "coffee")],
    "write": [("✎", "pencil"), ("✍", "writing"), ("φ", "pen"), ("_✎", "pencil"), ("φ__", "pen"), ("__φ", "pen"),
              ("✎﹏", "notes"), ("✐", "pencil")],
    "read": [("[▯]", "book"), ("[□]", "book"), ("▤", "page"), ("〔▤〕", "book"), ("[||]", "book"), ("≣", "page")],
    "work": [("⌨", "keyboard"), ("[_]", "laptop"), ("▭", "screen"), ("⌨▭", "computer"), ("[□]", "screen"),
             ("⊃⌨", "typing"), ("═╦═", "desk")],
    "game": [("⊂⊃", "controller"), ("◘", "handheld"), ("[◉°]", "controller"), ("▣", "screen"),
             ("⊂□⊃", "controller"), ("◙", "handheld"), ("⌂", "arcade")],
    "ball": [("●", "ball"), ("○", "ball"), ("◯", "ball"), ("⌒●", "throw"), ("⊂●", "ball"), ("～●", "kick"),
             ("◎", "target")],
    "point": [("☞", "point"), ("☜", "point"), ("σ", "point"), ("➜", "point"), ("→", "point"), ("☝", "point")],
    "money": [("$", "dollar"), ("$$", "dollars"), ("¥", "yen"), ("€", "euro"), ("£", "pound"), ("＄", "dollar"),
              ("¢", "cents"), ("₿", "crypto")],
    "weather": [("☀", "sun"), ("☁", "cloud"), ("☂", "umbrella"), ("☃", "snowman"), ("❄", "snow"), ("☼", "sunny"),
                ("ϟ", "lightning"), ("ゞ☂", "rain"), ("❅", "snow"), ("≋", "wind")],
    "flower": [("✿", "flower"), ("❀", "flower"), ("✾", "flower"), ("❁", "flower"), ("⚘", "bouquet"),
               ("✽", "flower"), ("❃", "flower"), ("ꕤ", "flower")],
    "party": [("☆*:.｡.", "confetti"), ("*:･ﾟ", "confetti"), ("✧*", "confetti"), ("♪", "music"),
              ("⌒*", "streamers"), ("⁂", "confetti"), ("✦", "confetti"), ("☆", "star")],
    "sleep": [("zzZ", "snore"), ("zZ", "snore"), ("Zzz", "snore"), ("..zzZ", "snore"), ("ᶻᶻ", "snore"),
              ("｡o○", "dream"), ("✩", "dream")],
    "sweat": [("；", "sweat"), ("٥", "sweat"), ("゛", "sweat"), ("''", "sweat"), ("；；", "sweat")],
    "anger": [("ꐦ", "vein"), ("凸", "finger"), ("╬", "vein"), ("#", "vein"), ("ﾑｶ", "mad"), ("ﾌﾟﾝ", "huff"),
              ("ﾑｶｯ", "mad")],
    "question": [("?", "question"), ("？", "question"), ("??", "questions"), ("?¿", "question"), ("⁇", "questions"),
                 ("ﾊﾃ?", "huh")],
    "exclaim": [("!", "exclaim"), ("！", "exclaim"), ("!!", "exclaim"), ("!?", "exclaim"), ("‼", "exclaim"),
                ("!!!", "exclaim"), ("ﾋｨｨｨ", "shriek")],
    "tears": [("｡ﾟ", "tears"), ("ﾟ｡", "tears"), ("･ﾟ", "tears"), ("。", "tear"), ("ｼｸｼｸ", "sob"), ("ﾟ･｡", "tears")],
    "ghost": [("~", "floating"), ("ﾟ･", "spooky"), ("〜", "floating"), ("ｵﾊﾞｹ", "spooky"), ("～～", "floating")],
    "phone": [("☎", "phone"), ("☏", "phone"), ("▯", "phone"), ("[▯]", "phone"), ("✆", "phone")],
    "bye": [("ﾉｼ", "bye"), ("/", "wave"), ("ﾉﾞ", "wave"), ("ノシ", "bye"), ("~", "wave"), ("ﾉ", "wave")],
    "fire": [("ψ", "fire"), ("灬", "fire"), ("炎", "fire")],
    "star": [("☆", "star"), ("★", "star"), ("✩", "star"), ("✦", "star"), ("✧", "sparkle"), ("⋆", "star")],
    "victory": [("v", "peace"), ("✌", "peace"), ("ｖ", "peace"), ("Ｖ", "peace"), ("vv", "peace")],
    "thumb": [("b", "thumbsup"), ("d", "thumbsup"), ("ｂ", "thumbsup"), ("ᕤ", "flex")],
}
