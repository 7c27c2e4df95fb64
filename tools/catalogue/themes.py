"""The categories of the catalogue, in file order, with the recipes that build their faces.

Search shows results in catalogue order, so a theme that another theme's words
would also match comes first when its faces are the better answer (crying
before sad, since "cry" also looks for sad; laughing before happy, since "lol"
also looks for joy; kisses before hearts and love). For the same reason the
hugs above uwu and owo keep the words cute, happy, blush and curious out of
their parts' meanings, and the themes above hearts keep heart out, or those
queries would find hugs and kisses first.

A recipe names a pool for each slot of a face; the slots are, left to right:
Q prefix prop, A outer arms, B brackets, I inner arms, C cheeks, E eyes,
M mouth (between the eyes), then the closing halves and P, the suffix prop.
A slot may name a pool of parts.py or hold its own list of parts. "label"
files the recipe's faces under a section other than the theme's own; "tags"
adds words to every face of the recipe.

Faces that show a thing (a food, an animal, a vehicle, a word people type) are
listed in things.py, by theme; the last themes here hold only such faces.
"""


def R(**slots):
    return slots


THEMES = [
    # ------------------------------------------------------------ affection
    dict(name="hugging", label="Hugs", tags="hug cuddle embrace", n=83, recipes=[
        R(A="hug", B="round", E="happy", M="happy"),
        R(B="round", I=[("づ", "", "hug"), ("っ", "", "hug"), ("つ", "", "hug"), ("⊃", "", "hug")],
          E="happy", M="happy", A=[("", "づ", "hug"), ("", "っ", "hug"), ("", "つ", "hug"), ("", "⊃", "hug")]),
        R(A="hug", B="round", E="sad", M="flat", tags="comfort"),
        R(A=[("(づ", ")づ", "hug"), ("(っ", ")っ", "hug"), ("(⊃", ")⊃", "hug")], B="none", E="happy", M="happy",
          C=[("｡", "｡", "sweet"), ("", "", "")]),
    ]),
    dict(name="uwu", label="UwU", tags="soft blush", n=43, recipes=[
        R(B="soft", C="blush", E=[("u", "u", "uwu"), ("U", "U", "uwu"), ("ᵘ", "ᵘ", "uwu"), ("˘", "˘", "soft"), ("ᵕ", "ᵕ", "soft")],
          M=[("w", "uwu"), ("ω", "uwu"), ("꒳", "uwu"), ("ʷ", "uwu")]),
    ]),
    dict(name="owo", label="OwO", tags="curious", n=38, recipes=[
        R(B="soft", E=[("o", "o", "owo"), ("O", "O", "owo"), ("ᵒ", "ᵒ", "owo"), ("°", "°", "curious"), ("⊙", "⊙", "curious")],
          M=[("w", "owo"), ("ω", "owo"), ("ʷ", "owo"), ("꒳", "owo")], P=[("", ""), ("?", "what"), ("✧", "")]),
    ]),
    dict(name="kissing", label="Kisses", tags="kiss smooch mwah", n=63, recipes=[
        R(B="round", E="closed", M="kiss", P="kiss"),
        R(B="round", C="blush", E="happy", M="kiss"),
        R(A="hug", B="round", E="closed", M="kiss"),
    ]),
    dict(name="heart", label="Hearts", tags="heart hearts", n=63, recipes=[
        R(B="round", I=[("", "ﾉ", "give"), ("", "ノ", "give"), ("", "っ", "give")], E="happy", M="cute",
          P=[("♡", "heart"), ("♥", "heart"), ("❤", "heart"), ("❥", "heart")]),
        R(Q=[("♡", "heart"), ("♥", "heart"), ("❤", "heart")], B="round", E="plain", M="happy",
          P=[("♡", "heart"), ("♥", "heart"), ("❤", "heart")]),
        R(A="raise", B="round", E="love", M="open", P=[("♡♡", "hearts"), ("♥♥♥", "hearts"), ("❤❤", "hearts")]),
    ]),
    dict(name="love", label="Love & Romance", tags="love romance crush adore", n=153, recipes=[
        R(B="round", E="love", M="happy"),
        R(B="round", C="blush", E="love", M="cute", P="heart"),
        R(A="cheer", B="round", E="love", M="happy", P="heart"),
        R(B="round", E="happy", M="happy", P="heart", tags="girlfriend boyfriend dating"),
        R(A="hug", B="round", E="love", M="cute", tags="cuddle"),
        R(Q="heart", B="round", E="closed", M="happy"),
    ]),
    # ------------------------------------------------------------ the famous ones
    dict(name="shrug", label="Shrug", tags="shrugging whatever dunno", n=48, recipes=[
        R(A="shrug", B="round", E="plain", M="flat"),
        R(A="shrug", B="round", E="annoyed", M="neutral", tags="meh"),
        R(A="shrug", B="round", E="confused", M="flat", tags="unsure"),
    ]),
    dict(name="tableflip", label="Table Flip", tags="table flip flipping rage", n=63, recipes=[
        R(B="round1", I=[("╯", "", ""), ("ノ", "", ""), ("┛", "", ""), ("ﾉ", "", "")], E="wide", M="surprised",
          A=[("", "╯", ""), ("", "ノ", ""), ("", "┛", ""), ("", "ﾉ", "")], P="tableflip"),
        R(B="round1", I=[("╯", "", ""), ("ノ", "", ""), ("ﾉ", "", "")], E="angry", M="angry",
          A=[("", "╯", ""), ("", "ノ", ""), ("", "ﾉ", "")], P="tableflip"),
        R(Q=[("┬─┬", "putback"), ("┬──┬", "putback"), ("┳━┳", "putback")], A=[(" ノ", "", "calm")], B="round1",
          E=[(" º", "º", "calm"), (" ゜", "゜", "calm"), (" ･", "･", "calm"), (" °", "°", "calm"), (" -", "-", "calm")],
          M=[(" _ ", "calm"), ("-", "calm"), ("_", "calm"), (" ー ", "calm")], I=[("", "ノ", "")],
          label="Table Back", tags="putback restore"),
    ]),
    dict(name="disapproval", label="Look of Disapproval", tags="disapprove look stare unimpressed", n=38, recipes=[
        R(B="none", E=[("ಠ", "ಠ", "stare"), ("ರ", "ರ", "stare"), ("ಠ", "ರೃ", "monocle"), ("ಥ", "ಠ", "stare")],
          M=[("_", "flat"), ("益", "mad"), ("~", "wavy"), ("︵", "frown"), ("▃", "stare"), ("⌣", "smirk"),
             ("_ಠ", "stare"), ("ー", "flat"), ("ʖ", "stare")]),
        R(B="round1", E=[("ಠ", "ಠ", "stare"), ("ರ", "ರ", "stare")], M=[("_", "flat"), ("益", "mad"), ("︵", "frown"), ("ー", "flat")],
          A=[("", "", ""), ("ლ", "ლ", "why"), ("", "ノ", "")]),
    ]),
    dict(name="lenny", label="Lenny", tags="lenny meme suggestive", n=33, recipes=[
        R(B=[("( ͡", ")", ""), ("(͡ ͡", " ͡͡)", "")],
          E=[("°", "°", ""), ("ᵔ", "ᵔ", "grin"), ("~", "°", "wink"), ("◉", "◉", "stare"), ("☉", "☉", "stare"),
             ("ಠ", "ಠ", "stare"), ("•", "•", ""), ("$", "$", "money"), ("♥", "♥", "love"), ("⊙", "⊙", "stare")],
          M=[(" ͜ʖ ͡", ""), (" ʖ̯ ͡", "frown"), (" ͟ʖ ͡", "suspicious"), ("з ͡", "kiss")]),
    ]),
    # ------------------------------------------------------------ joy
    dict(name="laughing", label="Laughing", tags="laugh haha lol funny", n=93, recipes=[
        R(B="round", E="joy", M="open", P=[("ｗ", "lol"), ("ｗｗ", "lol"), ("www", "lol"), ("ﾜﾗ", "lol"), ("ｹﾗｹﾗ", "giggle")]),
        R(A="cheer", B="round", E="joy", M="open", tags="haha"),
        R(B="round", I=[("ノ", "", "cheer"), ("ﾉ", "", "cheer")], E="closed", M="open", P=[("ｗ", "lol"), ("", ""), ("♪", "giggle")]),
        R(A=[("m9", "", "point"), ("", "σ", "point")], B="round", E="joy", M="open", tags="mock"),
    ]),
    dict(name="happy", label="Happy & Joyful", tags="smile joy glad cheerful", n=224, recipes=[
        R(B="soft", C="some", E="happy", M="happy"),
        R(A="cheer", B="round", E="happy", M="open"),
        R(B="round", I="inner_cheer", E="happy", M="happy", P="sparkle"),
        R(B="round", C="cute", E="happy", M="happy", A="wave"),
        R(A="raise", B="round", C="blush", E="joy", M="happy"),
        R(Q="sparkle", B="round", E="happy", M="happy", P="star"),
    ]),
    dict(name="excited", label="Excited", tags="excite yay hype eager", n=83, recipes=[
        R(A="raise", B="round", E="joy", M="open", P="sparkle"),
        R(B="round", C="blush", E=[("☆", "☆", "starry"), ("★", "★", "starry"), ("✧", "✧", "starry"), ("*", "*", "starry"), ("◕", "◕", "bright")],
          M="open", P="exclaim"),
        R(A="cheer", B="round", E="cute", M=[("ω", "squee"), ("▽", "squee"), ("∀", "squee")], P="exclaim"),
    ]),
    dict(name="cute", label="Cute & Soft", tags="kawaii sweet adorable", n=113, recipes=[
        R(B="soft", C="cute", E="cute", M="cute"),
        R(B="round", C="blush", E="cute", M="cute", P="flower"),
        R(A=[("ʚ", "ɞ", "wings"), ("꒰", "꒱", "soft"), ("₍", "₎", "tiny")], B="round", E="cute", M="cute"),
        R(B="round", I="paws", E="cute", M="cute", P="sparkle"),
    ]),
    dict(name="embarrassed", label="Blushing & Embarrassed", tags="blush flustered shy", n=73, recipes=[
        R(B="round", C="blush", E="happy", M="cute"),
        R(B="round", E="shy", M=[("", ""), ("ω", "cute"), ("▽", "giggle")]),
        R(B="round", C="blush", E="sad", M="flat", P="sweat", tags="awkward"),
        R(A=[("(*ﾉ", "", "hide"), ("(/", "", "hide"), ("(ﾉ", "", "hide")], B=[("", ")", "")], C="blush", E="cute", M="cute",
          tags="cover"),
    ]),
    dict(name="shy", label="Shy", tags="timid bashful blush", n=48, recipes=[
        R(B="round", C="blush", E="closed", M="cute", I=[("/", "＼", "cover"), ("ノ", "", "fidget"), ("", "", "")]),
        R(B="round", C="blush", E="sideways", M="flat", P=[("", ""), ("...", "quiet"), ("゛", "sweat")]),
    ]),
    dict(name="wink", label="Wink", tags="winking flirt tease", n=58, recipes=[
        R(B="round", E="wink", M="happy"),
        R(B="round", E="wink", M="happy", P=[("☆", "star"), ("-☆", "star"), ("〜☆", "star"), ("♡", "flirt"), ("✧", "sparkle")]),
        R(B="round", I="inner_cheer", E="wink", M="smirk"),
    ]),
    dict(name="smug", label="Smug & Sly", tags="smirk sly cocky", n=63, recipes=[
        R(B="round", E="smug", M="smirk"),
        R(B="round", E="smug", M="smirk", P=[("✧", "confident"), ("b", "cool"), ("ｖ", "cool"), ("~♪", "whistle")]),
        R(A=[("┐", "┌", "shrug"), ("", "ゞ", ""), ("σ", "", "point")], B="round", E="smug", M="smirk"),
    ]),
    # ------------------------------------------------------------ sorrow
    dict(name="crying", label="Crying", tags="cry tears sob weep", n=103, recipes=[
        R(B="round", E="tears", M="sad"),
        R(B="round", C="some", E="tears", M="sad", P="tears"),
        R(A=[("ヽ", "ﾉ", "wail"), ("o", "o", "sob"), ("｡ﾟ", "ﾟ｡", "sob"), ("", "ﾉ", "")], B="round", E="tears", M="sad"),
        R(Q="tears", B="round", E="sad", M=[("Д", "wail"), ("д", "wail"), ("△", "wail")], P="tears"),
    ]),
    dict(name="sad", label="Sad & Down", tags="upset down sorrow gloomy", n=153, recipes=[
        R(B="round", C="some", E="sad", M="sad"),
        R(B="round", E="sad", M="sad", P=[("...", "sigh"), ("ｼｮﾎﾞﾝ", "shobon"), ("…", "sigh"), ("ﾊｧ", "sigh")]),
        R(B="round", C="sweat", E="sad", M="flat"),
        R(Q=[("(っ", "pat"), ("(", "")], B=[("", ")", "")], E="sad", M="sad", C="some"),
    ]),
    dict(name="lonely", label="Lonely", tags="alone isolated", n=33, recipes=[
        R(B="round", E="sad", M="flat", P=[("...", "alone"), (" ｡ｏ○", "daydream"), (" ...ﾎﾟﾂﾝ", "alone")]),
        R(Q=[("_", "corner"), ("|", "corner")], B="round", E="closed", M="flat"),
    ]),
    # ------------------------------------------------------------ anger
    dict(name="angry", label="Angry & Mad", tags="mad furious rage", n=153, recipes=[
        R(B="round", C="anger", E="angry", M="angry"),
        R(A="fists", B="round", E="angry", M="angry"),
        R(B="round", E="angry", M="angry", P="anger"),
        R(A=[("ヽ", "ノ", "stomp"), ("٩", "۶", "rage"), ("ლ", "ლ", "why"), ("", "╯", "rage")], B="round", C="anger", E="angry", M="angry"),
    ]),
    dict(name="annoyed", label="Annoyed", tags="irritated grumpy ugh", n=58, recipes=[
        R(B="round", E="annoyed", M="flat"),
        R(B="round", E="annoyed", M="flat", P=[("", ""), ("ﾁｯ", "tsk"), ("...", "sigh"), ("ﾊｧ", "sigh")]),
        R(A=[("", "", ""), ("", "ゞ", "")], B="round", C="anger", E="annoyed", M="pout"),
    ]),
    dict(name="pouting", label="Pouting", tags="pout sulk huff", n=43, recipes=[
        R(B="round", C="blush", E="angry", M="pout"),
        R(B="round", E="sad", M="pout", P=[("ﾌﾟﾝ", "huff"), ("ﾌﾟｲ", "huff"), ("", "")]),
    ]),
    dict(name="disgusted", label="Disgusted", tags="disgust gross eww yuck", n=43, recipes=[
        R(B="round", E="annoyed", M="disgust"),
        R(B="round", C="sweat", E="sad", M="disgust", P=[("", ""), ("ｵｪｯ", "ugh"), ("ｹﾞｯ", "ugh")]),
    ]),
    # ------------------------------------------------------------ surprise and fear
    dict(name="confused", label="Confused", tags="puzzled huh what", n=83, recipes=[
        R(B="round", E="confused", M="flat", P="question"),
        R(B="round", E="confused", M="neutral"),
        R(B="round", C="sweat", E="confused", M="surprised", P=[("", ""), ("?", "question"), ("ゞ", "scratch")]),
    ]),
    dict(name="surprised", label="Surprised & Shocked", tags="surprise shocked wow gasp", n=93, recipes=[
        R(B="round", E="wide", M="surprised"),
        R(Q=[("Σ", "shock"), ("w", "wow"), ("", "")], B="round", E="wide", M="surprised", P="exclaim"),
        R(A=[("ヽ", "ﾉ", "startled"), ("＼", "／", "startled"), ("щ", "щ", "what")], B="round", E="wide", M="surprised"),
    ]),
    dict(name="scared", label="Scared", tags="fear afraid terrified", n=83, recipes=[
        R(B="round", C="sweat", E="scared", M="scared"),
        R(A=[("(((", ")))", "tremble"), ("((", "))", "tremble")], B="round", E="scared", M="scared"),
        R(A=[("ヽ", "ﾉ", "panic"), ("〣", "〣", "panic"), ("щ", "щ", "panic")], B="round", E="scared", M="scared"),
    ]),
    dict(name="worried", label="Worried", tags="worry anxious concerned", n=63, recipes=[
        R(B="round", E="worried", M="flat"),
        R(B="round", E="worried", M="sad", P=[("", ""), ("...", "hmm"), ("ｵﾛｵﾛ", "fret")]),
    ]),
    dict(name="nervous", label="Nervous", tags="anxious jittery uneasy", n=43, recipes=[
        R(B="round", C="sweat", E="worried", M="smirk", tags="awkward"),
        R(B="round", E="worried", M="flat", P="sweat"),
    ]),
    # ------------------------------------------------------------ low energy
    dict(name="sleeping", label="Sleeping", tags="sleep asleep nap snooze", n=73, recipes=[
        R(B="round", E="closed", M="sleep", P="sleep"),
        R(Q=[("(ᴗ˳ᴗ)", "")], B="none", E=[("", "", "")], M=[("", "")], P="sleep"),
        R(B="round", C="cute", E="closed", M="sleep", P=[("ｽﾔｧ", "peaceful"), ("ｸｰ", "peaceful"), ("", "")], tags="peaceful"),
    ]),
    dict(name="tired", label="Tired", tags="exhausted weary sleepy", n=63, recipes=[
        R(B="round", E="tired", M="flat"),
        R(B="round", E="tired", M=[("o", "yawn"), ("O", "yawn"), ("ρ", "yawn"), ("〇", "yawn")], P=[("", ""), ("~", "yawn"), ("ﾌｧ", "yawn")],
          tags="yawn"),
        R(Q=[("_(", "collapse"), ("_(:", "collapse")], B="none", E=[("3", "」∠)_", "collapse"), ("з", "」∠)_", "collapse")], M=[("", "")]),
    ]),
    dict(name="bored", label="Bored", tags="boring meh dull", n=53, recipes=[
        R(B="round", E="annoyed", M="flat", P=[("", ""), ("...", "sigh"), ("ﾎﾞｰ", "blank"), ("~", "")]),
        R(A=[("(", "", "")], B=[("", ")", "")], E="tired", M="flat", P=[("ﾎﾞｰｯ", "blank"), ("…", "sigh")]),
    ]),
    dict(name="sick", label="Sick", tags="ill unwell fever", n=43, recipes=[
        R(B="round", C="sweat", E="tired", M="sick"),
        R(B="round", E="sad", M="sick", P=[("ｹﾞﾎｹﾞﾎ", "cough"), ("ｺﾞﾎｯ", "cough"), ("ﾊｸｼｮﾝ", "sneeze"), ("", "")]),
    ]),
    dict(name="dead", label="Dead & KO", tags="ded rip ko", n=48, recipes=[
        R(B="round", E="dead", M=[("_", ""), ("﹏", ""), ("╭╮", ""), ("‿‿", ""), ("ロ", ""), ("Д", ""), ("o", "")]),
        R(Q=[("✝", "rip"), ("_", "collapse")], B="round", E="dead", M="flat", P=[("", ""), ("⌒☆", "knocked"), ("ﾁｰﾝ", "rip")]),
    ]),
    # ------------------------------------------------------------ dark
    dict(name="creepy", label="Creepy", tags="creep weird unsettling", n=63, recipes=[
        R(B="round", E="creepy", M="creepy", tags="smile"),
        R(B="round", C="cute", E="creepy", M="creepy", P=[("✿", "flower"), ("", ""), ("♡", "heart")]),
        R(A=[("", "っ", "grab"), ("⊂", "⊃", "grab"), ("╭☞", "☞", "point")], B="round", E="creepy", M="creepy"),
    ]),
    dict(name="evil", label="Evil", tags="villain wicked devil", n=63, recipes=[
        R(B="round", E="evil", M="evil"),
        R(A=[("ψ", "ψ", "devil"), ("Ψ", "Ψ", "devil"), ("", "ψ", "devil")], B="round", E="evil", M="evil"),
        R(B="round", E="evil", M="evil", P=[("ｸｸｸ", "chuckle"), ("ﾌﾌﾌ", "chuckle"), ("ｹｹｹ", "cackle")], tags="scheming"),
    ]),
    dict(name="crazy", label="Crazy", tags="insane wild unhinged", n=43, recipes=[
        R(B="round", E="crazy", M="open"),
        R(A=[("ヽ", "ﾉ", "flail"), ("〜", "〜", "wobble")], B="round", E="crazy", M="creepy"),
    ]),
    dict(name="dizzy", label="Dizzy", tags="spinning woozy", n=33, recipes=[
        R(B="round", E="dizzy", M="flat", P=[("", ""), ("~", "woozy"), ("@", "spin")]),
        R(Q=[("〜", "wobble")], B="round", E="dizzy", M="sad"),
    ]),
    # ------------------------------------------------------------ mind
    dict(name="thinking", label="Thinking", tags="think ponder hmm", n=53, recipes=[
        R(B="round", E="sideways", M="flat", P=[("ﾝｰ", "hmm"), ("?", "wonder"), ("。o○", "idea"), ("…", "hmm")]),
        R(B="round", I=[("", "ゞ", "chin"), ("¬", "", "chin")], E="sideways", M="flat"),
    ]),
    dict(name="determined", label="Determined", tags="focus motivated gogo", n=43, recipes=[
        R(B="round", E="determined", M="flat", A=[("", "ง", "fight"), ("", "و", "go")]),
        R(B="round1", I=[("ง", "", "fight"), ("ง ", "", "fight")], E="determined", M="flat", A=[("", "ง", "")]),
        R(B="round", E="determined", M="happy", P=[("✧", "sparkle"), ("ｸﾞｯ", "grit")]),
    ]),
    dict(name="proud", label="Proud", tags="pride confident boast", n=43, recipes=[
        R(B="round", E="smug", M="happy", P=[("ｴｯﾍﾝ", "ahem"), ("✧", "shine"), ("", "")]),
        R(A=[("", "b", "thumbsup"), ("d", "", "thumbsup"), ("", "ゞ", "")], B="round", E="closed", M="smirk"),
    ]),
    dict(name="relieved", label="Relieved", tags="relief phew calm", n=33, recipes=[
        R(B="round", E="closed", M="happy", P=[("ﾎｯ", "phew"), ("~", "sigh"), ("ﾌｩ", "phew")]),
        R(B="round", C="sweat", E="closed", M="happy"),
    ]),
    dict(name="chilling", label="Chilling", tags="chill relax cozy calm", n=43, recipes=[
        R(B="round", E="closed", M="happy", P=[("旦", "tea"), ("~♪", "hum"), ("ﾏﾀｰﾘ", "mellow")]),
        R(A=[("┐", "┌", "laidback"), ("ヾ", "", "")], B="round", E="closed", M="neutral"),
    ]),
    # ------------------------------------------------------------ words to people
    dict(name="sorry", label="Sorry", tags="apologize apology oops", n=53, recipes=[
        R(A="pray", B="round", E="sad", M="flat"),
        R(B="round", E="sad", M="sad", P=[("ｺﾞﾒﾝ", "gomen"), ("ｽﾏﾝ", "sumimasen"), ("m(_ _)m", "bow")], tags="gomen"),
        R(Q=[("m(", "bow"), ("ｍ(", "bow")], B="none", E=[("_ _", "", "bow"), ("＿ ＿", "", "bow"), ("__", "", "bow")], M=[(")m", "bow"), (")ｍ", "bow")]),
    ]),
    dict(name="thanks", label="Thank You", tags="thank thankyou grateful", n=53, recipes=[
        R(A="pray", B="round", E="closed", M="happy"),
        R(B="round", E="happy", M="happy", P=[("ｱﾘｶﾞﾄ", "arigato"), ("ty", "ty"), ("ｻﾝｸｽ", "thx"), ("♡", "heart")]),
        R(Q=[("m(", "bow")], B="none", E=[("_ _", "", "bow"), ("_ _ ", "", "bow")], M=[(")m", "bow")], P=[("", ""), (" ♡", "heart"), (" ｱﾘｶﾞﾄ", "arigato")]),
    ]),
    dict(name="please", label="Please", tags="begging beg plead", n=43, recipes=[
        R(A="pray", B="round", E="sad", M="cute"),
        R(B="round", C="cute", E=[("◕", "◕", "puppyeyes"), ("•́", "•̀", "pleading"), ("ﾟ", "ﾟ", "puppyeyes")], M="sad", P=[("ｵﾈｶﾞｲ", "onegai"), ("?", "ask")]),
    ]),
    dict(name="hello", label="Hello", tags="hi hey greeting", n=53, recipes=[
        R(B="round", E="happy", M="open", A="wave"),
        R(B="round", E="happy", M="happy", P=[("ﾊﾛｰ", "hello"), ("ﾔｯﾎｰ", "yoohoo"), ("ﾉ hi", "hi"), ("ﾉ yo", "yo")]),
        R(A=[("o/", "", "hi"), ("", "\\o", "hi")], B="round", E="happy", M="happy"),
    ]),
    dict(name="bye", label="Goodbye", tags="goodbye farewell later", n=53, recipes=[
        R(B="round", E="happy", M="happy", P="bye"),
        R(B="round", E="sad", M="cute", P="bye", tags="miss"),
        R(B="round", E="closed", M="happy", P=[("ﾉｼ bye", "bye"), ("ﾉ ﾏﾀﾈ", "matane"), ("ﾉｼ ~", "bye")]),
    ]),
    dict(name="waving", label="Waving", tags="wave hi bye", n=73, recipes=[
        R(A="wave", B="round", E="happy", M="happy"),
        R(A="wave", B="round", C="cute", E="cute", M="cute"),
        R(B="round", I=[("", "ﾉ", "wave"), ("ヾ", "", "wave")], E="plain", M="happy", P=[("~", "wave"), ("ﾞ", "wave"), ("", "")]),
    ]),
    dict(name="yes", label="Yes & OK", tags="agree okay nod ok", n=43, recipes=[
        R(B="round", E="happy", M="happy", P=[("b", "thumbsup"), ("ok", "ok"), ("ｳﾝ", "nod"), ("✓", "check")]),
        R(A=[("", "ゞ", "nod"), ("ｺｸｺｸ", "", "nod")], B="round", E="closed", M="happy"),
    ]),
    dict(name="no", label="No & Nope", tags="nope refuse deny", n=43, recipes=[
        R(A=[("", "ノ", "stop"), ("ヾ", "", "nope"), ("", "ﾉ✕", "deny")], B="round", E="annoyed", M="flat"),
        R(B="round", E="annoyed", M="angry", P=[("✕", "deny"), ("nope", "nope"), ("ﾑﾘ", "muri"), ("ﾀﾞﾒ", "dame")]),
    ]),
    # ------------------------------------------------------------ gestures
    dict(name="cheering", label="Cheering", tags="cheer hooray yay", n=63, recipes=[
        R(A="raise", B="round", E="joy", M="open"),
        R(A="raise", B="round", E="happy", M="open", P=[("ﾜｰｲ", "yay"), ("ﾊﾞﾝｻﾞｲ", "banzai"), ("♪", "")]),
    ]),
    dict(name="clapping", label="Clapping", tags="clap applause bravo", n=43, recipes=[
        R(B="round", E="joy", M="open", A="clap"),
        R(B="round", E="happy", M="happy", A="clap", P=[("", ""), ("✧", "")]),
    ]),
    dict(name="victory", label="Victory & Peace", tags="peace win gg", n=43, recipes=[
        R(B="round", E="happy", M="happy", P="victory"),
        R(Q="victory", B="round", E="wink", M="happy"),
    ]),
    dict(name="salute", label="Salute", tags="saluting respect yessir", n=33, recipes=[
        R(B="round", E="determined", M="flat", A="salute"),
        R(B="round", E="happy", M="happy", A="salute"),
    ]),
    dict(name="praying", label="Praying", tags="pray hope wish", n=33, recipes=[
        R(B="round", E="closed", M="flat", A="pray"),
        R(B="round", E="sad", M="cute", A="pray", P=[("", ""), ("✧", "hope")]),
    ]),
    dict(name="facepalm", label="Facepalm", tags="ugh disbelief palm", n=28, recipes=[
        R(B="round", I=[("－‸", "", "palm"), ("ノ", "", "palm"), ("ლ", "", "palm")], E="annoyed", M="flat", P=[("", ""), ("ﾊｧ", "sigh")]),
        R(B="round", I=[("／", "", "palm"), (">_", "", "palm")], E="closed", M="flat"),
    ]),
    # ------------------------------------------------------------ actions
    dict(name="dancing", label="Dancing", tags="dance groove party", n=103, recipes=[
        R(A="dance", B="round", E="happy", M="happy"),
        R(A="dance", B="round", E="closed", M="happy", P="music"),
        R(Q="music", A="dance", B="round", E="joy", M="open"),
        R(A="dance", B="round", E="smug", M="smirk", tags="groovy"),
    ]),
    dict(name="running", label="Running", tags="run dash sprint", n=73, recipes=[
        R(A="run", B="round", E="determined", M="flat"),
        R(A="run", B="round", E="scared", M="scared", tags="flee"),
        R(Q=[("ε=ε=", "dash"), ("ε=ε=ε=", "dash"), ("=3", "dash")], B="round", I=[("ﾉ", "", ""), ("", "", "")], E="happy", M="open", A=[("", "ﾉ", ""), ("", "ノ", "")]),
    ]),
    dict(name="jumping", label="Jumping", tags="jump hop bounce", n=43, recipes=[
        R(A=[("⁽⁽", "⁾⁾", "bounce"), ("＼", "／", "leap"), ("ヽ", "ﾉ", "leap"), ("└", "┘", "hop")], B="round", E="joy", M="open"),
        R(A="raise", B="round", E="happy", M="happy", P=[("ﾋﾟｮﾝ", "boing"), ("ﾋﾟｮﾝﾋﾟｮﾝ", "boing"), ("彡", "whoosh")]),
    ]),
    dict(name="fighting", label="Fighting", tags="fight punch battle", n=103, recipes=[
        R(A="fists", B="round", E="determined", M="angry"),
        R(A="fists", B="round", E="angry", M="angry", P=[("ﾊﾞｷ", "punch"), ("ﾄﾞｶ", "punch"), ("彡", "swing")]),
        R(B="round1", I=[("ง", "", "fistup"), ("ง ", "", "fistup")], A=[("", "ง", "")], E="determined", M="flat",
          P=[("", ""), ("ｼｭｯ", "jab"), ("ﾊｯ", "kiai")]),
    ]),
    dict(name="flexing", label="Flexing & Strong", tags="flex strong muscle gym", n=43, recipes=[
        R(A="flex", B="round", E="determined", M="flat"),
        R(A="flex", B="round", E="smug", M="happy"),
    ]),
    dict(name="sword", label="Swords", tags="blade weapon slash duel", n=63, recipes=[
        R(B="round", E="determined", M="flat", I=[("", "ノ", ""), ("", "ﾉ", "")], P="sword"),
        R(B="round", E="angry", M="angry", A=[("", "", ""), ("", "ﾉ", "")], P="sword"),
    ]),
    dict(name="weapons", label="Weapons", tags="weapon gun shoot", n=53, recipes=[
        R(B="round", E="determined", M="flat", P="gun"),
        R(B="round", E="smug", M="flat", P="gun", tags="sniper"),
    ]),
    dict(name="magic", label="Magic", tags="spell wizard witch", n=83, recipes=[
        R(B="round", I=[("∩", "", "cast"), ("⊃", "", ""), ("ﾉ", "", "")], E="happy", M="happy", A=[("", "⊃", "cast"), ("", "ﾉ", ""), ("", "", "")], P="magic"),
        R(B="round", E="determined", M="flat", P="magic"),
        R(B="round", E="closed", M="open", P="magic", tags="abracadabra"),
    ]),
    dict(name="sparkles", label="Sparkles", tags="sparkle shiny glitter", n=73, recipes=[
        R(Q="sparkle", B="round", E="joy", M="happy", P="sparkle"),
        R(B="round", E=[("✧", "✧", "sparkle"), ("☆", "☆", "star"), ("★", "★", "star"), ("✦", "✦", "sparkle")], M="happy", P="sparkle"),
    ]),
    dict(name="music", label="Music", tags="song melody tune", n=83, recipes=[
        R(Q="music", B="round", E="closed", M="happy", P="music"),
        R(B="round", E="happy", M="happy", P="music", A=[("", "", ""), ("ヾ", "", "")]),
        R(A=[("", "♪", "listen"), ("♪", "", "listen")], B=[("[", "]", "headphones"), ("((", "))", "headphones")], E="closed", M="happy"),
    ]),
    dict(name="singing", label="Singing", tags="sing song karaoke", n=53, recipes=[
        R(B="round", E="closed", M="sing", P="music"),
        R(A="raise", B="round", E="joy", M="sing", P="music"),
    ]),
    dict(name="food", label="Food", tags="meal snack delicious yummy", n=73, recipes=[
        R(B="round", E="joy", M="yum", P="food"),
        R(Q="food", B="round", E="cute", M="yum", P="heart"),
    ]),
    dict(name="eating", label="Eating", tags="eat yum hungry nom", n=63, recipes=[
        R(B="round", E="happy", M="yum", P="food"),
        R(B="round", I=[("っ", "", ""), ("", "ς", "")], E="closed", M="yum"),
        R(Q="food", B="round", E="happy", M="yum"),
    ]),
    dict(name="drinking", label="Drinking", tags="drink sip beverage", n=63, recipes=[
        R(B="round", E="closed", M="neutral", P="drink", I=[("", "っ", "hold"), ("", "", "")]),
        R(Q="drink", B="round", E="happy", M="happy"),
        R(B="round", E="happy", M="open", P=[("ｶﾝﾊﾟｲ", "cheers"), ("乾杯", "cheers")], A="raise", tags="cheers"),
    ]),
    dict(name="writing", label="Writing", tags="write note pen", n=63, recipes=[
        R(B="round", E="determined", M="flat", P="write"),
        R(B="round", E="closed", M="neutral", P="write", tags="study"),
    ]),
    dict(name="reading", label="Reading", tags="read book study", n=43, recipes=[
        R(B="round", E="sideways", M="flat", P="read", I=[("", "つ", "hold"), ("", "", "")]),
    ]),
    dict(name="working", label="Working", tags="work job office computer", n=53, recipes=[
        R(B="round", E="tired", M="flat", P="work"),
        R(B="round", E="determined", M="flat", P="work", tags="busy"),
    ]),
    dict(name="gaming", label="Gaming", tags="game gamer play videogame", n=53, recipes=[
        R(B="round", E="determined", M="happy", P="game"),
        R(B="round", E="angry", M="angry", P="game", tags="ragequit"),
    ]),
    dict(name="sports", label="Sports", tags="sport ball play", n=53, recipes=[
        R(B="round", E="determined", M="open", P="ball", A=[("", "ノ", "throw"), ("", "", "")]),
        R(A="raise", B="round", E="joy", M="open", P="ball", tags="goal"),
    ]),
    dict(name="pointing", label="Pointing", tags="point look there", n=53, recipes=[
        R(A="point", B="round", E="happy", M="happy"),
        R(A="point", B="round", E="smug", M="smirk", tags="you"),
        R(B="round", E="plain", M="happy", P="point"),
    ]),
    dict(name="hiding", label="Hiding", tags="hide hidden wall", n=53, recipes=[
        R(A="hide", B="round", E="sideways", M="flat"),
        R(A=[("┬┴┬┴┤", "", "wall")], B="round", E="scared", M="flat", P=[("", ""), ("├┬┴┬┴", "wall")]),
    ]),
    dict(name="peeking", label="Peeking", tags="peek spy sneak", n=43, recipes=[
        R(Q=[("|", "peek"), ("┃", "peek"), ("|ω", "peek")], B=[("", ")", "")], E="sideways", M=[("", "")]),
        R(Q=[("|", "peek"), ("┃", "peek")], B=[("", ")", "")], E="sideways", M="neutral", P=[("", ""), ("ﾁﾗ", "glance"), ("ｼﾞｰ", "stare")]),
    ]),
    # ------------------------------------------------------------ themes
    dict(name="friends", label="Friends", tags="friend buddy together pals", n=63, recipes=[
        R(B="round", E="happy", M="happy", P=[("(^▽^)", "pair"), ("(・∀・)", "pair"), ("(◕‿◕)", "pair"), ("(＾ω＾)", "pair")], I=[("", "人", "together"), ("", "ノ", "")]),
        R(Q=[("(o^^)o", "pair"), ("(^^)", "pair"), ("(・ω・)", "pair")], B="round", E="happy", M="happy", P=[("", ""), ("♪", "")]),
    ]),
    dict(name="money", label="Money", tags="rich cash", n=43, recipes=[
        R(B="round", E=[("$", "$", "money"), ("￥", "￥", "yen"), ("€", "€", "euro")], M="happy"),
        R(B="round", E="smug", M="smirk", P="money"),
    ]),
    dict(name="weather", label="Weather", tags="sun rain snow", n=43, recipes=[
        R(B="round", E="happy", M="happy", P="weather"),
        R(Q="weather", B="round", E="closed", M="neutral"),
    ]),
    dict(name="flower", label="Flowers", tags="flowers bloom spring", n=43, recipes=[
        R(B="round", C="cute", E="happy", M="happy", P="flower"),
        R(Q="flower", B="round", E="closed", M="cute"),
    ]),
    dict(name="party", label="Party & Celebration", tags="celebrate birthday festive", n=53, recipes=[
        R(A="raise", B="round", E="joy", M="open", P="party"),
        R(Q="party", B="round", E="happy", M="happy", P=[("", ""), ("ｵﾒﾃﾞﾄ", "congrats")]),
    ]),
    dict(name="calling", label="Phone", tags="phone call", n=33, recipes=[
        R(B="round", E="happy", M="talk", P="phone"),
        R(Q="phone", B="round", E="sideways", M="talk"),
    ]),
    # ------------------------------------------------------------ animals
    dict(name="cat", label="Cat", tags="kitty neko meow", n=220, recipes=[
        R(B="cat", E="animal", M="animal_cat"),
        R(A="paws", B="cat", E="animal", M="animal_cat"),
        R(B=[("ฅ(", ")ฅ", "paws"), ("(", ")", ""), ("/ᐠ", "ᐟ\\", "ears")], E="animal", M="animal_cat"),
        R(B="cat", E="animal", M="animal_cat", P=[("ﾆｬｰ", "nya"), ("ﾆｬﾝ", "nya"), ("♡", "love"), ("zzZ", "sleep"), ("♪", "purr")]),
    ]),
    dict(name="dog", label="Dog", tags="puppy doggo woof", n=153, recipes=[
        R(B="dog", E="animal", M="animal_dog"),
        R(B=[("▼", "▼", "ears"), ("V", "V", "ears"), ("૮ ", " ა", "puppy"), ("υ", "υ", "ears")], E="animal", M="animal_dog"),
        R(B="dog", E="animal", M="animal_dog", P=[("ﾜﾝ", "woof"), ("ﾜﾝﾜﾝ", "woof"), ("♡", "love"), ("ﾉ", "paw")]),
    ]),
    dict(name="bear", label="Bear", tags="teddy kuma", n=153, recipes=[
        R(B="bear", E="animal", M="animal_bear"),
        R(B="bear", I=[("っ", "", "hug"), ("ノ", "", ""), ("", "", "")], E="animal", M="animal_bear",
          A=[("", "っ", "hug"), ("", "ノ", "wave"), ("", "", "")]),
        R(B=[("(", ")", "")], E="animal", M=[("(ｪ)", "snout"), ("(ｴ)", "snout"), ("(ᴥ)", "snout")], tags="kuma"),
        R(B="bear", E="animal", M="animal_bear", P=[("♡", "love"), ("✧", "sparkle"), ("ﾉ", "wave"), ("zzZ", "sleep")]),
    ]),
    dict(name="bunny", label="Bunny", tags="rabbit hop", n=93, recipes=[
        R(B=[("(\\_/)(", ")", "ears"), ("(\\(\\(", ")", "ears"), ("／(", ")＼", "ears"), ("૮₍", "₎ა", "ears")], E="animal", M="animal_bunny"),
        R(B=[("(\\(\\(", ")", "ears"), ("૮₍", "₎ა", "ears")], E="animal", M="animal_bunny", P=[("ﾋﾟｮﾝ", "hop"), ("♡", "love")]),
    ]),
    dict(name="bird", label="Bird", tags="birb chick tweet", n=73, recipes=[
        R(B=[("ε(", ")з", "wings"), ("ᐡ(", ")ᐡ", "wings")], E="animal", M="animal_bird"),
        R(B="round", E="animal", M="animal_bird", P=[("ﾋﾟﾖ", "tweet"), ("ﾋﾟﾖﾋﾟﾖ", "tweet"), ("tweet", "tweet")]),
    ]),
    dict(name="pig", label="Pig", tags="piggy oink", n=53, recipes=[
        R(B=[("(", ")", ""), ("^(", ")^", "ears")], E="animal", M="animal_pig"),
        R(B="round", E="animal", M="animal_pig", P=[("ﾌﾞﾋ", "oink"), ("ﾌﾞｰ", "oink")]),
    ]),
    dict(name="monkey", label="Monkey", tags="ape chimp", n=53, recipes=[
        R(B=[("@(", ")@", "ears"), ("c(", ")ɔ", "ears"), ("ᘳ", "ᘰ", "ears")], E="animal", M="animal_monkey"),
        R(B=[("@(", ")@", "ears")], E="animal", M="animal_monkey", P=[("ｳｷｰ", "ook"), ("ｳｷｳｷ", "ook")]),
    ]),
    dict(name="fish", label="Fish", tags="swim sea ocean", n=43, recipes=[
        R(Q=[("><(((", "fish"), ("><((", "fish"), ("<><(((", "fish")], B="none",
          E=[("º", "", "eye"), ("°", "", "eye"), ("•", "", "eye"), ("◉", "", "eye"), ("ﾟ", "", "eye"), ("o", "", "eye")],
          M=[(">", ""), ("> ~", "bubbles"), ("> ｡o", "bubbles"), ("> ･ﾟ", "splash")]),
        R(Q=[("~ <", "bubbles"), ("<", ""), ("｡o <", "bubbles")], B="none",
          E=[("º", "", "eye"), ("°", "", "eye"), ("•", "", "eye"), ("◉", "", "eye"), ("ﾟ", "", "eye")],
          M=[(")))><", "fish"), ("))><", "fish"), (")))彡", "fish")]),
    ]),
    dict(name="spider", label="Spider", tags="bug creepy web", n=33, recipes=[
        R(B=[("/╲/\\╭(", ")╮/\\╱\\", "legs"), ("/╲/(", ")/╱\\", "legs"), ("╱╲╱(", ")╱╲╱", "legs")],
          E=[("ఠ", "ఠ", "eyes"), ("°", "°", "eyes"), ("ºº", "ºº", "eyes"), ("•", "•", "eyes"), ("◉", "◉", "eyes")],
          M=[("益", "fangs"), ("_", ""), ("෴", "fangs"), ("ᗝ", "")]),
    ]),
    dict(name="owl", label="Owl", tags="hoot bird night", n=33, recipes=[
        R(B=[("{", "}", "owl"), ("(", ")", ""), ("(({", "}))", "wings")], E=[("O", "O", "eyes"), ("◉", "◉", "eyes"), ("⊙", "⊙", "eyes"), ("ㆁ", "ㆁ", "eyes"), ("°", "°", "eyes"), ("o", "o", "eyes")],
          M=[(",", "beak"), ("v", "beak"), ("ｖ", "beak"), ("▾", "beak"), ("Ꞷ", "beak")]),
    ]),
    dict(name="mouse", label="Mouse", tags="rat hamster squeak", n=43, recipes=[
        R(B=[("ᘛ(", ")ᘚ", "ears"), ("ϵ(", ")϶", "ears"), ("°(", ")°", "ears"), ("○(", ")○", "ears")], E="animal", M="animal_mouse"),
        R(B=[("(", ")", "")], E="animal", M="animal_mouse", P=[("ﾁｭｳ", "squeak"), ("ﾁｭｰ", "squeak")]),
    ]),
    dict(name="fox", label="Fox", tags="kitsune foxy", n=43, recipes=[
        R(B=[("ᐢ", "ᐢ", "ears"), ("^(", ")^", "ears"), ("/(", ")\\", "ears")], E="animal", M="animal_fox"),
        R(B=[("ᐢ", "ᐢ", "ears")], E="animal", M="animal_fox", P=[("ｺﾝ", "kon"), ("ｺﾝｺﾝ", "kon")]),
    ]),
    dict(name="frog", label="Frog", tags="toad ribbit", n=33, recipes=[
        R(B=[("(", ")", ""), ("⁽", "⁾", "")], E=[("°", "°", "eyes"), ("•", "•", "eyes"), ("ㆁ", "ㆁ", "eyes"), ("◉", "◉", "eyes"), ("ꈍ", "ꈍ", "sleepy")],
          M="animal_frog", P=[("ｹﾛ", "ribbit"), ("ｹﾛｹﾛ", "ribbit"), ("ribbit", "ribbit")]),
    ]),
    dict(name="penguin", label="Penguin", tags="pingu waddle", n=28, recipes=[
        R(B=[("ᓚ(", ")ᓗ", "flippers"), ("ᑦ(", ")ᑐ", "flippers")], E="animal", M=[("v", "beak"), ("▽", "beak"), ("ᐞ", "beak"), ("ʌ", "beak")]),
    ]),
    dict(name="panda", label="Panda", tags="bamboo bear", n=33, recipes=[
        R(B="bear", E=[("●", "●", "patches"), ("◕", "◕", "patches"), ("◐", "◑", "patches"), ("⬤", "⬤", "patches")], M="animal_bear", P=[("", ""), ("ﾓｸﾞﾓｸﾞ", "munch")]),
    ]),
    dict(name="bat", label="Bat", tags="vampire night wings", n=23, recipes=[
        R(B=[("/|\\^(", ")^/|\\", "wings"), ("⌒(", ")⌒", "wings"), ("ᕕ(", ")ᕗ", "wings")], E=[("ಠ", "ಠ", ""), ("o", "o", ""), ("•", "•", ""), ("◣", "◢", "")],
          M=[("益", "fangs"), ("_", ""), ("▼", "fangs")]),
    ]),
    dict(name="robot", label="Robot", tags="bot machine android", n=33, recipes=[
        R(B=[("[", "]", "boxy"), ("[|", "|]", "boxy"), ("{", "}", "boxy"), ("|[", "]|", "boxy")],
          E=[("◎", "◎", "lens"), ("■", "■", "visor"), ("⊡", "⊡", "lens"), ("◉", "◉", "lens"), ("▪", "▪", "pixel")],
          M=[("_", ""), ("▭", "speaker"), ("皿", "grille"), ("ロ", "beep")]),
    ]),
    dict(name="ghost", label="Ghost", tags="spooky boo halloween", n=28, recipes=[
        R(B=[("ᕕ(", ")ᕗ", ""), ("〜(", ")〜", "float"), ("ヘ(", ")ヘ", "float")], E="wide", M="scared", P="ghost"),
    ]),
    dict(name="alien", label="Alien", tags="ufo space extraterrestrial", n=18, recipes=[
        R(B=[("⊂(", ")⊃", "antenna"), ("d(", ")b", "antenna"), ("[\\", "/]", "antenna")], E=[("◉", "◉", "eyes"), ("ʘ", "ʘ", "eyes"), ("⊙", "⊙", "eyes")], M=[("_", ""), ("◡", "")]),
    ]),
    dict(name="dragon", label="Dragon", tags="dino fire roar", n=23, recipes=[
        R(B=[("(", ")", ""), ("ʕ", "ʔ", "")], E=[("ಠ", "ಠ", ""), ("◣", "◢", ""), ("`", "´", ""), ("▼", "▼", "")], M=[("益", "roar"), ("Д", "roar"), ("皿", "roar")], P="fire"),
    ]),    # ------------------------------------------------------------ things (their faces are in things.py)
    dict(name="animals", label="Animals", tags="", n=0, recipes=[]),
    dict(name="sea", label="Sea Life", tags="", n=0, recipes=[]),
    dict(name="travel", label="Travel", tags="", n=0, recipes=[]),
    dict(name="dressup", label="Dress-Up", tags="", n=0, recipes=[]),
]
