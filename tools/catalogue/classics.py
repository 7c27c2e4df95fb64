"""Hand-picked, well-known faces, listed first in their category.

Each entry is a face, or (face, extra tag words), or (face, extra tag words,
section label) when it belongs to a section other than the category's own.

GREATEST_HITS, at the end, picks faces of the finished catalogue to open the file.
"""

CLASSICS = {
    "shrug": [
        ("¯\\_(ツ)_/¯", "classic idk"), ("¯\\_(ツ)_/¯", ""), ("¯\\(°_o)/¯", "puzzled"), ("┐(´д｀)┌", "sigh"),
        ("┐(￣ヘ￣)┌", "meh"), ("╮(╯_╰)╭", "sigh"), ("┐( ˘_˘ )┌", "calm"), ("¯\\_(⊙︿⊙)_/¯", "confused"),
        ("ヽ(。_°)ノ", "lost"), ("┐(￣ー￣)┌", "smirk"), ("╮(￣ω￣;)╭", "sweat"), ("¯\\_( ͡° ͜ʖ ͡°)_/¯", "lenny"),
        ("乁( ◔ ౪◔)ㄏ", "dunno"), ("¯\\_(ಠ_ಠ)_/¯", "unimpressed"), ("┐(‘～`;)┌", "sweat"), ("ヽ(ー_ー )ノ", "indifferent"),
        ("¯\\(º_o)/¯", "puzzled"), ("┐(︶▽︶)┌", "carefree"), ("╮( ˘ ､ ˘ )╭", "meh"), ("¯\\_(シ)_/¯", "classic"),
    ],
    "tableflip": [
        ("(╯°□°)╯︵ ┻━┻", "classic rage"), ("(ノಠ益ಠ)ノ彡┻━┻", "furious"), ("┻━┻ ︵ヽ(`Д´)ﾉ︵ ┻━┻", "double"),
        ("(ﾉ≧∇≦)ﾉ ﾐ ┸━┸", "gleeful"), ("(╯°Д°)╯︵/(.□ . \\)", "person"), ("ʕノ•ᴥ•ʔノ ︵ ┻━┻", "bear"),
        ("(┛ಠ_ಠ)┛彡┻━┻", "glare"), ("(ノ°▽°)ノ︵┻━┻", "gleeful"), ("(╯ರ ~ ರ)╯︵ ┻━┻", "annoyed"),
        ("┻━┻ ︵╰(°□°)╯︵ ┻━┻", "double"), ("(ノ｀Д´)ノ彡┻━┻", "yell"), ("(ﾉ｀A´)ﾉ ⌒┫ ┻ ┣ ┳", "chaos"),
        ("(╯'□')╯︵ ┻━┻", "classic"), ("(ノ-_-)ノ ~┻━┻", "lazy"), ("(ﾉ ﾟｰﾟ)ﾉ ┻━┻", "calm"),
        ("┬─┬ノ( º _ ºノ)", "putback calm", "Table Back"), ("┬──┬◡ﾉ(° -°ﾉ)", "putback calm", "Table Back"),
        ("┬─┬ ノ( ゜-゜ノ)", "putback respect", "Table Back"), ("┬─┬ ︵ /(.□. \\）", "putback", "Table Back"),
        ("(ヘ･_･)ヘ┳━┳", "putback", "Table Back"), ("┳━┳ ヽ(ಠل͜ಠ)ﾉ", "putback", "Table Back"),
    ],
    "disapproval": [
        ("ಠ_ಠ", "classic look stare"), ("ಠ益ಠ", "mad"), ("ಠ~ಠ", "stare"), ("ಠ╭╮ಠ", "frown"), ("ಠ▃ಠ", "stare"),
        ("ಠ_ರೃ", "monocle"), ("(ಠ_ಠ)", "stare"), ("ಠಿ_ಠ", "skeptical"), ("ಠ︵ಠ", "frown"), ("(¬_¬)", "sideeye"),
        ("(ಠ .̫ ಠ)", "stare"), ("ರ_ರ", "stare"), ("(눈_눈)", "glare"), ("ಠ_ಥ", "hurt"), ("(ー_ー)!!", "annoyed"),
        ("¬_¬", "sideeye"), ("(¬､¬)", "sideeye"), ("(ಠ⌣ಠ)", "smirk"), ("ಠ⌣ಠ", "smirk"),
    ],
    "lenny": [
        ("( ͡° ͜ʖ ͡°)", "classic"), ("( ͡~ ͜ʖ ͡°)", "wink"), ("( ͠° ͟ʖ ͡°)", "suspicious"), ("( ͡ᵔ ͜ʖ ͡ᵔ )", "grin"),
        ("( ͡° ʖ̯ ͡°)", "frown"), ("( ͡ಠ ʖ̯ ͡ಠ)", "annoyed"), ("( ͡⚆ ͜ʖ ͡⚆)", "stare"), ("ʕ ͡° ͜ʖ ͡°ʔ", "bear"),
        ("( ͡°( ͡° ͜ʖ( ͡° ͜ʖ ͡°)ʖ ͡°) ͡°)", "crowd"), ("(☞ ͡° ͜ʖ ͡°)☞", "point"), ("( ͡°з ͡°)", "kiss"),
        ("( ͡◉ ͜ʖ ͡◉)", "stare"), ("( ͡☉ ͜ʖ ͡☉)", "stare"), ("( ͡$ ͜ʖ ͡$)", "money"), ("( ͡• ͜ʖ ͡• )", "creepy"),
        ("(▀̿Ĺ̯▀̿ ̿)", "shades"), ("( ͡°▽ ͡°)", "grin"),
    ],
    "happy": [
        ("(＾▽＾)", "classic grin"), ("(´∀｀)", "classic"), ("ヽ(・∀・)ﾉ", "cheer"), ("(◕‿◕)", "smile"), ("٩(◕‿◕)۶", "cheer"),
        ("(≧◡≦)", "joy"), ("(◠‿◠)", "smile"), ("(ᵔ◡ᵔ)", "smile"), ("(✿◠‿◠)", "flower"), ("(*^▽^*)", "blush"),
        ("(ﾉ◕ヮ◕)ﾉ*:･ﾟ✧", "sparkle excited"), ("(^▽^)", "grin"), ("ヽ(＾Д＾)ﾉ", "cheer"), ("(•‿•)", "smile"),
        ("(｡◕‿◕｡)", "cute"), ("＼(^o^)／", "cheer"), ("(⌒‿⌒)", "smile"), ("(^_^)", "smile"),
        ("(ノ^∇^)", "cheer"), ("(*´▽`*)", "blush"),
    ],
    "laughing": [
        ("(≧▽≦)", "haha classic"), ("(*≧∀≦*)", "haha"), ("ｗｗｗ", "lol wara"), ("(ノ∀`*)", "chuckle"),
        ("(^▽^)ｗ", "lol"), ("ヽ(≧▽≦)ﾉ", "haha"), ("(ﾉ≧∀≦)ﾉ", "haha"), ("(>▽<)", "haha"), ("(≧∇≦)ﾉ", "haha"),
        ("ʬʬʬ", "lol"), ("(☆▽☆)", "haha"), ("(ﾟ∀ﾟ)ｱﾋｬ", "cackle"), ("m9(^Д^)", "mock point"), ("(^∀^)ｹﾞﾗｹﾞﾗ", "guffaw"),
    ],
    "excited": [
        ("(ﾉ>ω<)ﾉ", "squee"), ("ヽ(°〇°)ﾉ", "wow"), ("(☆▽☆)", "starry"), ("\\(★ω★)/", "starry"), ("ヽ(*≧ω≦)ﾉ", "squee"),
        ("(*ﾟ▽ﾟ*)", "eager"), ("o(≧▽≦)o", "yay"), ("(ﾉ´ヮ`)ﾉ*: ･ﾟ", "yay"), ("＼(ﾟｰﾟ＼)", "hype"), ("(/^▽^)/", "yay"),
    ],
    "love": [
        ("(♥‿♥)", "classic"), ("(´｡• ω •｡`) ♡", "adore"), ("(◍•ᴗ•◍)❤", "heart"), ("(♡°▽°♡)", "heart"),
        ("(｡♥‿♥｡)", "crush"), ("( ˘ ³˘)♥", "kiss"), ("(灬♥ω♥灬)", "crush"), ("♡( ◡‿◡ )", "heart"),
        ("(づ￣ ³￣)づ", "kiss hug"), ("(´ ε ` )♡", "kiss"), ("♥(ˆ⌣ˆԅ)", "heart"), ("(っ˘з(˘⌣˘ )", "kiss couple"),
        ("(*♡∀♡)", "heart"), ("ლ(´ ❥ `ლ)", "heart"), ("(●♡∀♡)", "heart"), ("(♡˙︶˙♡)", "heart"),
        ("(´♡‿♡`)", "heart"), ("(ღ˘⌣˘ღ)", "dreamy"), ("(⁄ ⁄•⁄ω⁄•⁄ ⁄)♡", "blush"), ("σ(≧ε≦σ) ♡", "point kiss"),
    ],
    "heart": [
        ("♡", "symbol"), ("♥", "symbol"), ("❤", "symbol"), ("(｡･ω･｡)ﾉ♡", "wave"), ("♡＾▽＾♡", "smile"),
        ("(◕‿◕)♡", "smile"), ("❣", "symbol"), ("ღ", "symbol"), ("♡(˃͈ દ ˂͈ ༶ )", "shy"), ("(>^_^)>❤", "give"),
        ("♡〜٩( ╹▿╹ )۶〜♡", "twirl"), ("(人 •͈ᴗ•͈)", "hold"), ("❤(ӦｖӦ｡)", "glee"),
    ],
    "kissing": [
        ("(づ￣ ³￣)づ", "classic hug"), ("(*˘︶˘*).｡*♡", "dreamy"), ("( ˘ ³˘)♥", "smooch"), ("(っ˘з(˘⌣˘ ) ♡", "couple"),
        ("(˘ε˘)", "pucker"), ("(*￣3￣)╭", "blowkiss"), ("( ˶˘ ³˘(⋆❛ ہ ❛⋆)", "couple"), ("(ﾉ´ з `)ノ", "blowkiss"),
        ("( ˘⌣˘)♡(˘⌣˘ )", "couple"), ("(´ε｀ )♡", "kiss"), ("( ˘ з˘)ノ", "blowkiss"),
    ],
    "hugging": [
        ("(っ◕‿◕)っ", "classic"), ("(づ｡◕‿‿◕｡)づ", "classic"), ("༼ つ ◕_◕ ༽つ", "give"), ("(つ≧▽≦)つ", "excited"),
        ("⊂(◉‿◉)つ", "stare"), ("(⊃｡•́‿•̀｡)⊃", "sweet"), ("(っ´▽｀)っ", "warm"), ("⊂(・▽・⊂)", "grab"),
        ("(づ￣ ³￣)づ", "kiss"), ("(ノ^_^)ノ", "open"), ("(つ✧ω✧)つ", "starry"), ("(っಠ‿ಠ)っ", "creepy"),
        ("ʕっ•ᴥ•ʔっ", "bear"), ("(づ ◕‿◕ )づ", "give"), ("⊂(´・ω・｀⊂)", "lazy"), ("(っ´ω`)ﾉ(╥ω╥)", "comfort pat"),
    ],
    "embarrassed": [
        ("(⁄ ⁄•⁄ω⁄•⁄ ⁄)", "classic"), ("(*/ω＼*)", "hide"), ("(*ﾉ▽ﾉ)", "hide"), ("(〃▽〃)", "blush"),
        ("(/▽＼*)｡o○♡", "dream"), ("(//・_・//)", "blush"), ("(〃ω〃)", "blush"), ("(⁄ ⁄>⁄ ▽ ⁄<⁄ ⁄)", "blush"),
        ("(*^.^*)", "blush"), ("(ﾉ*ФωФ)ﾉ", "flustered"), ("(//ω//)", "blush"), ("(✿ ♡‿♡)", "blush"),
    ],
    "cute": [
        ("(◕ᴗ◕✿)", "flower"), ("(｡◕‿‿◕｡)", "smile"), ("(・ω・)", "simple"), ("(✿◠‿◠)", "flower"), ("(ᵕᴗᵕ)", "soft"),
        ("(◍•ᴗ•◍)", "round"), ("(っ˘ω˘ς )", "soft"), ("ʚ(•ω•)ɞ", "wings"), ("(ㅅ´ ˘ `)", "pray"), ("૮ ˶ᵔ ᵕ ᵔ˶ ა", "puppy"),
        ("(˶ᵔ ᵕ ᵔ˶)", "soft"), ("(。・ω・。)", "simple"), ("(*・ω・)ﾉ", "wave"),
    ],
    "uwu": [
        ("(⑅˘꒳˘)", "classic"), ("uwu", "word"), ("UwU", "word"), ("(ᵘʷᵘ)", "tiny"), ("(˘ω˘)", "soft"),
        ("(*ᴗ͈ˬᴗ͈)ꕤ*.ﾟ", "flower"), ("(˶˘ ³˘)", "blush"), ("( ˘꒳˘)", "soft"), ("(ᵕ꒳ᵕ)", "soft"), ("ʕ•ᴥ•ʔ uwu", "bear"),
    ],
    "owo": [
        ("OwO", "word"), ("owo", "word"), ("(・o・)", "curious"), ("(OwO)", "word"), ("ʘwʘ", "stare"), ("(°ㅂ°╬)", "startled"),
        ("(｡O ω O｡)", "curious"), ("(°o°)", "curious"), ("⊙ω⊙", "curious"), ("(◕ᴥ◕)", "curious"),
    ],
    "wink": [
        ("(^_-)", "classic"), ("(^_-)-☆", "star"), ("(・ω<)", "cute"), ("(◕‿-)", "smile"), ("(･ω<)☆", "star"),
        ("(^_~)", "tease"),
        ("(^_<)〜☆", "star"), ("(*^～^*)", "tease"), ("(~_^)", "tease"), ("(-^〇^-)", "cheeky"),
    ],
    "smug": [
        ("(￣ー￣)", "classic"), ("(￣︶￣)", "content"), ("(⌐■_■)", "shades cool"),
        ("( ͡° ͜ʖ ͡°)", "lenny"), ("(￣ω￣)", "smirk"), ("(ꈍᴗꈍ)", "content"), ("( •̀ ω •́ )✧", "confident"),
        ("(　-∀-)", "smirk"), ("(￢‿￢ )", "smirk"), ("(ㆆ_ㆆ)", "sly"), ("( ≖‿≖)", "scheming"), ("(￣^￣)", "proud"),
    ],
    "sad": [
        ("(｡•́︿•̀｡)", "classic"), ("(╥﹏╥)", "tears"), ("(´；ω；`)", "tears"), ("(ಥ﹏ಥ)", "tears"), ("(︶︹︺)", "frown"),
        ("(っ˘̩╭╮˘̩)っ", "sigh"), ("(ノ_<。)", "hurt"), ("(。╯︵╰。)", "gloomy"), ("( ; ω ; )", "tears"),
        ("(´・ω・`)", "shobon"), ("(ーー;)", "glum"), ("(◞‸◟)", "disappointed"), ("(´-ι_-｀)", "sigh"),
        ("(._.)", "quiet"), ("(｡•́ - •̀｡)", "hurt"), ("(︶︿︶)", "frown"),
    ],
    "crying": [
        ("(╥_╥)", "classic"), ("(T_T)", "classic"), ("(ಥ_ಥ)", "classic"), ("(;´༎ຶД༎ຶ`)", "sobbing"), ("｡･ﾟﾟ*(>д<)*ﾟﾟ･｡", "sobbing"),
        ("(TДT)", "wail"), ("(ㅠ﹏ㅠ)", "tears"), ("(ノД`)・゜・。", "sobbing"), ("(´；Д；`)", "sobbing"), ("(｡ﾉω＼｡)", "hide"),
        ("ヽ(´□｀。)ﾉ", "wail"), ("(πーπ)", "tears"), ("o(TヘTo)", "pout"), ("(ᗒᗣᗕ)՞", "wail"), ("(இ﹏இ`｡)", "tears"),
    ],
    "angry": [
        ("(╬ Ò﹏Ó)", "classic"), ("(＃`Д´)", "yell"), ("ヽ(`⌒´メ)ノ", "rage"), ("(ノಠ益ಠ)ノ", "rage"), ("(`皿´＃)", "gnash"),
        ("(ꐦ°᷄д°᷅)", "fuming"), ("(╯°益°)╯", "rage"), ("ლ(ಠ益ಠლ)", "why"), ("(҂ `з´ )", "grumpy"), ("凸(`△´＃)", "finger"),
        ("(•̀o•́)ง", "fight"), ("٩(╬ʘ益ʘ╬)۶", "furious"), ("(ಠ益ಠ)", "furious"), ("(¬_¬\")", "annoyed"),
        ("ヽ(#`Д´)ﾉ", "yell"), ("(ノ`Д´)ノ", "yell"),
    ],
    "confused": [
        ("(・・ ) ?", "question"), ("(⊙_☉)", "classic"), ("(￣ω￣;)", "sweat"), ("(゜-゜)", "blank"), ("(°ロ°) ?", "huh"),
        ("(⊙.☉)7", "scratch"), ("ლ(ಠ_ಠ ლ)", "why"), ("(・_・ヾ", "scratch"), ("(｡•ˇ‸ˇ•｡)", "puzzled"), ("ヽ(゜～゜o)ノ", "lost"),
        ("(・∧‐)ゞ", "scratch"), ("(@_@)", "dizzy"), ("(？_？)", "question"), ("(•ิ_•ิ)?", "question"), ("¿ⓧ_ⓧﮌ", "lost"),
    ],
    "surprised": [
        ("(°o°)", "classic"), ("(⊙_⊙)", "stare"), ("(O_O)", "stare"), ("w(°ｏ°)w", "wow"), ("Σ(°△°|||)", "shocked"),
        ("(ﾟдﾟ)", "shocked"), ("(*°ー°)", "hmm"), ("（゜◇゜）", "gasp"), ("(ʘᗩʘ')", "shocked"), ("Σ(ﾟДﾟ)", "shocked"),
        ("(°ロ°) !", "gasp"), ("(□_□)", "stunned"), ("⊙▂⊙", "stunned"), ("(ﾉﾟ0ﾟ)ﾉ~", "wow"), ("(〇_ｏ)", "stunned"),
    ],
    "scared": [
        ("(ﾉﾟ□ﾟ)ﾉ", "panic"), ("ヽ(ﾟДﾟ)ﾉ", "panic"), ("(((＞＜)))", "tremble"), ("(;;;*_*)", "fright"), ("(/ω＼)", "hide"),
        ("(⊙﹏⊙)", "nervous"), ("(ﾟﾛﾟ;)", "fright"), ("〣( ºΔº )〣", "fright"),
        ("(゜ロ゜)", "fright"), ("(ʘ言ʘ╬)", "terror"), ("(((ﾟДﾟ;)))", "tremble"), ("ヽ(゜Q。)ノ？", "panic"), ("(ノωヽ)", "hide"),
    ],
    "worried": [
        ("(￣ヘ￣;)", "sweat"), ("(・_・;)", "sweat"), ("(・・;)", "sweat"), ("(°ー°〃)", "uneasy"), ("(^_^;)", "nervous"),
        ("(；￣Д￣)", "uneasy"), ("(⊙﹏⊙✿)", "uneasy"), ("(ーー;)", "uneasy"), ("(´･_･`)", "uneasy"), ("(^▽^;)", "nervous"),
    ],
    "tired": [
        ("(－_－) zzZ", "sleepy"), ("(=_=)", "classic"), ("(¦3[▓▓]", "bed"), ("_(:3 」∠)_", "collapse"), ("(눈_눈)", "drained"),
        ("(￣o￣) . z Z", "yawn"), ("(´～`)", "weary"), ("(ーωー)", "sleepy"), ("(*´o`*)", "yawn"), ("(-_-;)・・・", "sigh"),
        ("(×_×)⌒☆", "exhausted"), ("_(´ཀ`」 ∠)_", "collapse"),
    ],
    "sleeping": [
        ("(-.-)Zzz...", "classic"), ("(－_－) zzZ", "classic"), ("(∪｡∪)｡｡｡zzZ", "nap"), ("(ᴗ˳ᴗ)", "peaceful"),
        ("(￣o￣) zzZZzzZZ", "snore"), ("(x . x) ~~zzZ", "snore"), ("(⊃‿⊂)zZ", "cozy"), ("(´〜｀*) zzz", "drowsy"),
        ("(ᴗ_ ᴗ。)", "nap"), ("(._.) zZ", "nap"), ("( ˘ω˘ )ｽﾔｧ", "peaceful"),
    ],
    "creepy": [
        ("(¬‿¬)", "smile smirk smug sly"), ("( ͡° ͜ʖ ͡°)", "lenny smile"), ("(͡ ͡° ͜ つ ͡͡°)", "lenny"), ("(◕‿◕✿)", "smile flower"),
        ("(☉‿☉✿)", "smile stare"), ("( ◉‿◉ )", "smile stare"), ("(ಠ‿ಠ)", "smile"), ("ʘ‿ʘ", "smile stare"),
        ("(ಡ‿ಡ)", "smile"), ("(⊙ᗜ⊙)", "grin"), ("(●__●)", "stare"), ("(╭☞ ͡ ͡° ͜ ʖ ͡ ͡°)╭☞", "point"),
        ("ಠ‿↼", "smile"), ("(°‿°)", "smile"), ("( ͡⊙ ͜ʖ ͡⊙)", "stare"),
    ],
    "evil": [
        ("ψ(｀∇´)ψ", "classic devil"), ("(￣ー￣)ｗ", "scheming"), ("(▼へ▼メ)", "menace"), ("(((ﾟ∀ﾟ)))", "cackle"),
        ("ψ(▼へ▼メ)～→", "devil"), ("(¬‿¬)ψ", "devil"), ("(◣_◢)", "sinister"), ("(ｰ̀εｰ́ )", "scheming"), ("Ψ(｀▽´)Ψ", "devil"),
        ("(⌐■_■)ψ", "devil"), ("ψ( ` ∇ ´ )ψ", "devil"), ("(◥▶ᴥ◀◤)", "sinister"),
    ],
    "dead": [
        ("(×_×)", "classic"), ("(x_x)", "classic"), ("(✖╭╮✖)", "ko"), ("(+_+)", "ko"), ("(×﹏×)", "ko"), ("(☓‿‿☓)", "ko"),
        ("_(┐「ε:)_", "collapse"), ("(っ×﹏×)っ", "ko"), ("(ꈍ﹃ꈍ)", "faint"), ("x_x", "ko"), ("(ｘ_ｘ)⌒☆", "knocked"),
        ("✝(▀̿Ĺ̯▀̿ ̿)✝", "rip"), ("_:(´ཀ`」 ∠):_", "collapse"),
    ],
    "bear": [
        ("ʕ•ᴥ•ʔ", "classic"), ("ʕ •ᴥ•ʔ", "classic"), ("ʕ·ᴥ·ʔ", "classic"), ("ʕ ᵔᴥᵔ ʔ", "happy"), ("ʕ￫ᴥ￩ʔ", "cute"),
        ("ʕ •̀ ω •́ ʔ", "determined"), ("ʕ ꈍᴥꈍʔ", "sleepy"), ("ʕっ•ᴥ•ʔっ", "hug"), ("ʕノ•ᴥ•ʔノ ︵ ┻━┻", "tableflip"),
        ("ʕ ´•̥̥̥ ᴥ•̥̥̥`ʔ", "sad"), ("(ᵔᴥᵔ)", "teddy"), ("ʕ•̀ω•́ʔ✧", "proud"), ("ʕ º ᴥ ºʔ", "surprised"),
        ("ʕ≧ᴥ≦ʔ", "happy"), ("ʕಠᴥಠʔ", "glare"), ("ʕ•ᴥ•ʔﾉ", "wave"), ("(´(ｪ)｀)", "kuma"), ("ʕ ● ᴥ ●ʔ", "stare"),
    ],
    "cat": [
        ("(=^･ω･^=)", "classic kitty"), ("(=^･ｪ･^=)", "kitty"), ("(=ↀωↀ=)", "stare"), ("ฅ^•ﻌ•^ฅ", "paws"),
        ("(^・x・^)", "kitty"), ("(=^‥^=)", "kitty"), ("(^._.^)ﾉ", "wave"), ("(=^-ω-^=)", "sleepy"), ("ฅ(^ω^ฅ)", "paws"),
        ("(ↀДↀ)✧", "hiss"), ("(=`ω´=)", "grumpy"), ("/ᐠ｡ꞈ｡ᐟ\\", "kitten"), ("(=^ ◡ ^=)", "happy"), ("ଲ(ⓛ ω ⓛ)ଲ", "stare"),
        ("(=①ω①=)", "stare"), ("(^=◕ᴥ◕=^)", "happy"), ("(=TェT=)", "sad"), ("ฅ(*°ω°*ฅ)*", "surprised"), ("(=^･^=)", "simple"),
        ("龴ↀ◡ↀ龴", "smile"),
    ],
    "dog": [
        ("U・ᴥ・U", "classic puppy"), ("▼・ᴥ・▼", "ears"), ("U^ェ^U", "happy"), ("∪･ω･∪", "puppy"), ("V●ᴥ●V", "ears"),
        ("(ᵔᴥᵔ)", "puppy"), ("૮ ・ﻌ・ა", "puppy"),
        ("U ´ᴥ` U", "calm"), ("∪＾ェ＾∪", "happy"), ("U＾ｪ＾U", "happy"), ("(◕ᴥ◕ʋ)", "puppy"), ("▽・ｪ・▽ﾉ", "wave"),
        ("U •̀ ᴥ •́ U", "grr"), ("υ´• ﻌ •`υ", "puppy"), ("(U・x・U)", "puppy"),
    ],
    "bunny": [
        ("(\\_/)", "classic rabbit"), ("(･ｘ･)", "rabbit"), ("／(･ × ･)＼", "rabbit"), ("(/)_(/)", "ears"), ("૮₍ ˶ᵔ ᵕ ᵔ˶ ₎ა", "cute"),
        ("／(=･ x ･=)＼", "rabbit"),
        ("ᘛ⁐̤ᕐᐷ", "hop"), ("(=^x^=)", "nose"), ("૮ ˶• ﻌ •˶ ა", "cute"),
    ],
    "fish": [
        ("<゜)))彡", "classic"), ("><(((º>", "classic"), ("<º)))><", "classic"), (">゜))彡", "small"),
        ("ϵ( 'Θ' )϶", "puffer"), ("><((((º>", "big"),
    ],
    "fighting": [
        ("(ง •̀_•́)ง", "classic fists"), ("(ง'̀-'́)ง", "classic fists"),
    ],
    "dancing": [
        ("┏(・o･)┛♪┗ (･o･) ┓", "classic"), ("♪┏(・o･)┛♪", "classic"), ("ヾ(⌐■_■)ノ♪", "cool"), ("(~‾▿‾)~", "wiggle"),
        ("└(＾＾)┐", "groove"), ("┌(＾＾)┘", "groove"), ("(〜￣▽￣)〜", "wiggle"), ("〜(￣▽￣〜)", "wiggle"),
        ("ƪ(˘⌣˘)ʃ", "sway"), ("┗(＾0＾)┓", "groove"), ("ヘ(￣ー￣ヘ)", "shuffle"), ("(∼‾▿‾)∼", "wiggle"),
        ("ヽ(⌐■_■)ノ♪♬", "cool"),
    ],
    "running": [
        ("ᕕ( ᐛ )ᕗ", "classic"), ("ε=ε=ε=┌(;*´Д`)ﾉ", "flee"), ("ε=ε=ε=┌(;￣▽￣)┘", "hurry"), ("ε＝ε＝ε＝┏(゜ロ゜;)┛", "panic"),
        ("三三ᕕ( ᐛ )ᕗ", "fast"), ("ε=┌( ≧▽≦)┘", "happy"), ("ε=ε=┏( >_<)┛", "hurry"), ("ε=ε=ε=(ノ≧∇≦)ノ", "excited"),
        ("ヘ(;´Д｀ヘ)", "flee"), ("C= C= C=┌(`ー´)┘", "dash"),
    ],
    "music": [
        ("♪～(￣ε￣；)", "whistle"), ("ヾ(´〇`)ﾉ♪♪♪", "sing"), ("♪♪♪ ヽ(ˇ∀ˇ )ゞ", "sing"), ("(￣▽￣)/♫•*¨*•.¸¸♪", "notes"),
        ("(◡‿◡✿)♪", "hum"), ("ヽ(o´∀`)ﾉ♪♬", "notes"), ("♪(´ε｀ )", "whistle"), ("(ˇ▽ˇ)ノ♪♬♫", "notes"),
        ("♪ヽ(^^ヽ)♪", "sway"), ("♫ヾ(・ω・ )ﾉ", "notes"),
    ],
    "food": [
        ("(っ˘ڡ˘ς)", "classic yum"), ("( ˘▽˘)っ♨", "hot"), ("(￣﹃￣)", "drool"), ("(*´﹃｀*)", "drool"), ("ლ(´ڡ`ლ)", "yum"),
        ("( ⁰ ڡ ⁰ )", "yum"), ("(°﹃°)", "drool"), ("(ˆڡˆ)", "yum"), ("(っ˘ω˘ς )旦", "tea"), ("(*´ڡ`●)", "yum"),
    ],
    "eating": [
        ("(*´▽`)ノ旦", "tea"), ("( ˘ ڡ ˘ )ψ", "fork"), ("ヽ(*´ч｀*)ﾉ", "chew"), ("(○´ч｀○)", "chew"), ("(っ´ω`)っ", "snack"),
        ("(´ω｀)ﾓｸﾞﾓｸﾞ", "munch"), ("(*´～`*)ﾓｸﾞ", "munch"),
    ],
    "sword": [
        ("o==[]::::::::::::::::>", "classic"), ("(ﾉ°益°)ﾉ⚔", "charge"), ("⚔(ง •̀_•́)ง", "duel"), ("(∩｀-´)⊃━━━━━╾", "draw"),
        ("ヽ(ｏ`皿′ｏ)ﾉ━━━━━╾", "attack"), ("(ﾒ｀ﾛ´)/━━━━━╾", "scar"), ("—(•・•)—", "staff"), ("(•̀ᴗ•́)و ̑̑⚔", "ready"),
    ],
    "magic": [
        ("(∩｀-´)⊃━☆ﾟ.*･｡ﾟ", "classic wand"), ("(⊃｡•́‿•̀｡)⊃━☆ﾟ.*･｡ﾟ", "cute wand"), ("(ﾉ>ω<)ﾉ :｡･:*:･ﾟ’★", "spell"),
        ("(/￣ー￣)/~~☆’.･.･:★", "spell"), ("╰( ͡° ͜ʖ ͡° )つ──☆*:・ﾟ", "lenny"), ("(∩ᄑ_ᄑ)⊃━☆ﾟ*･｡*･:≡( ε:)", "blast"),
        ("(ﾉ≧∀≦)ﾉ ‥…━━━★", "cast"), ("(ノ ˘_˘)ノ ζζζ", "summon"),
    ],
    "sparkles": [
        ("✧*。٩(ˊᗜˋ*)و✧*。", "classic"), ("☆*:.｡.o(≧▽≦)o.｡.:*☆", "classic"), ("(*≧ω≦*)✧", "shine"), ("✧･ﾟ: *✧･ﾟ:*", "glitter"),
        ("*:･ﾟ✧*:･ﾟ✧", "glitter"), (".｡*ﾟ+.*.｡(❁´◡`❁)｡.｡:+*", "bloom"), ("✧٩(•́⌄•́๑)و ✧", "proud"),
    ],
    "thanks": [
        ("(人 •ᴗ•)♡", "grateful"), ("m(_ _)m", "bow"), ("(◍•ᴗ•◍)ゝ", "salute"), ("(*^▽^*)ゞ", "happy"), ("(人´∀｀)", "grateful"),
        ("(*_ _)人", "bow"), ("m(._.)m", "bow"), ("(´▽`)ノ ty", "ty"), ("(｡•̀ᴗ-)✧ thx", "thx"), ("(≧▽≦)ゞ", "happy"),
    ],
    "sorry": [
        ("(シ_ _)シ", "classic bow"), ("<(_ _)>", "bow"), ("(っ- ‸ – ς)", "sad"), ("(´･ω･`)ゞ", "shy"), ("(ノ_<)", "hurt"),
        ("(._.)ゞ", "oops"), ("m(＿ ＿;)m", "bow"), ("(｡•́︿•̀｡)ゞ", "sad"), ("(人 •͈ᴗ•͈) sorry", "please"), ("<(_ _;)>", "bow"),
    ],
    "hello": [
        ("(・ω・)ノ", "classic"), ("ヾ(＾∇＾)", "hi"), ("(￣▽￣)ノ", "hey"), ("(^_^)/", "hi"), ("( ´ ▽ ` )ﾉ", "hi"),
        ("ヾ(・ω・*)", "hi"), ("(o^▽^o)ノ", "hi"), ("o/", "simple"), ("(^o^)/", "hi"), ("ヽ(^o^)丿", "hi"),
    ],
    "bye": [
        ("(^_^)/~~", "classic"), ("(ﾟ∀ﾟ)ﾉｼ", "later"), ("(￣▽￣)ノ~~", "later"), ("( ´ ∀ `)ノ～ ♡", "love"),
        ("(TωT)/~~~", "sad"), ("(｡･ω･)ﾉﾞ", "later"), ("(^_^)/~", "later"), ("(・∀・)ノシ", "later"), ("(o´ω`o)ﾉ", "later"),
        ("(ノ_<、)ﾉｼ", "sad"),
    ],
    "waving": [
        ("(・∀・)ノ", "classic"), ("(*^ω^)ﾉ", "hi"), ("(^-^)ﾉ", "hi"), ("ヾ(^▽^*)", "hi"), ("(￣ω￣)ノ", "hi"),
        ("(•◡•)/", "hi"), ("(｡･∀･)ﾉﾞ", "hi"), ("ヾ(*'▽'*)", "hi"), ("(ﾉ･ｪ･)ﾉ", "hi"), ("(ﾟ▽ﾟ)/", "hi"),
    ],
}

# The catalogue opens with these faces, in this order: with no query the picker
# shows the file's first entries, so they are the best-known faces of many themes
# rather than one theme's first page. Each keeps the category, tags and labels it
# has where the generator put it; the rest of the file follows in its own order.
#
# The order also decides which face leads a query, since any query one of these
# faces matches shows it first. So a face comes before the faces whose words would
# steal its queries: uwu and owo before the happy faces (their shorthands look for
# cute, happy, blush, curious), laughing before happy (lol looks for joy), the hug
# and a kiss before love (hug and kiss look for love), crying before sad (cry looks
# for sad), goodbye before the wave (the wave is tagged bye), sleeping before tired
# (tired faces are tagged sleepy).
GREATEST_HITS = [
    "¯\\_(ツ)_/¯", "(╯°□°)╯︵ ┻━┻", "┬─┬ノ( º _ ºノ)", "ಠ_ಠ", "( ͡° ͜ʖ ͡°)", "(⑅˘꒳˘)", "OwO",
    "(≧▽≦)", "(＾▽＾)", "(っ◕‿◕)っ", "( ˘ ³˘)♥", "(♥‿♥)", "(╥_╥)", "(ﾉ◕ヮ◕)ﾉ*:･ﾟ✧",
    "ʕ•ᴥ•ʔ", "(=^･ω･^=)", "U・ᴥ・U", "(^_^)/~~", "(・∀・)ノ", "♪┏(・o･)┛♪", "(ง •̀_•́)ง",
    "(∩｀-´)⊃━☆ﾟ.*･｡ﾟ", "(－_－) zzZ", "(｡•́︿•̀｡)", "(╬ Ò﹏Ó)", "(⌐■_■)", "(⊙_⊙)", "(^_-)",
    "ᕕ( ᐛ )ᕗ", "(⁄ ⁄•⁄ω⁄•⁄ ⁄)", "(×_×)", "(¬‿¬)", "ψ(｀∇´)ψ", "／(･ × ･)＼", "<゜)))彡",
    "(シ_ _)シ", "(・ω・)ノ", "(っ˘ڡ˘ς)", "♪～(￣ε￣；)", "✧*。٩(ˊᗜˋ*)و✧*。", "_(:3 」∠)_", "(´・ω・`)",
    "(T_T)", "ヾ(⌐■_■)ノ♪", "٩(◕‿◕)۶", "(ノಠ益ಠ)ノ彡┻━┻", "ʕっ•ᴥ•ʔっ", "(^._.^)ﾉ", "o==[]::::::::::::::::>",
]
