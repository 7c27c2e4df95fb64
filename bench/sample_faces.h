// A fixed page of faces with tag lines, hand-written for painting benchmarks: a mix of short
// and long faces, CJK, Kannada and combining marks, the way a real result page looks.
#pragma once

#include <string>
#include <vector>

// A constant table of text pairs, built once and read by the paint benchmark as the content of its
// tiles. The first call to the accessor fills a function-local vector, and later calls hand back
// the same one by const reference. fill_page walks it with i % faces.size(), so its 600 tiles are
// ten passes over the 60 rows: tile 60 shows row 0 again. Row order and count therefore decide
// what a paint has to draw, and timings compare only between runs with the same table.
struct SampleFace {
    const char *face;
    // One label, a colon, then further words separated by commas. Labels may repeat between rows.
    // The chip texts in fill_page are fixed strings, so editing tags changes no chip.
    const char *tags;
};

// Being inline, it can be included from several sources and they still share one table. The table
// must keep at least one row, because fill_page takes a remainder by its size.
inline const std::vector<SampleFace> &sample_faces() {
    // Initialised on the first call, which the benchmark makes in fill_page before its timed loop,
    // so building the vector is not measured.
    static const std::vector<SampleFace> faces = {
        {"\u00af\\_(\u30c4)_/\u00af", "shrug: whatever, idk"},
        {"(\u256f\u00b0\u25a1\u00b0)\u256f\ufe35 \u253b\u2501\u253b", "angry: table flip, rage"},
        {"\u252c\u2500\u252c\u30ce( \u00ba _ \u00ba\u30ce)", "calm: table, put back"},
        {"(\u25d5\u203f\u25d5)", "happy: smile"},
        {"(\u00ac\u203f\u00ac)", "creepy: smirk"},
        {"(\u2665\u203f\u2665)", "love: heart, gf"},
        {"(\u1d54\u1d25\u1d54)", "bear: cute"},
        {"(=^\uff65\u03c9\uff65^=)", "cat: kitty"},
        {"\u0ca0_\u0ca0", "disapproval: look"},
        {"( \u0361\u00b0 \u035c\u0296 \u0361\u00b0)", "lenny: suggestive"},
        {"(\u3065\uff61\u25d5\u203f\u203f\u25d5\uff61)\u3065", "hug: cuddle, love"},
        {"\u0295\u2022\u1d25\u2022\u0294", "bear: koala"},
        {"(\u0e07'\u0300-'\u0301)\u0e07", "fight: fists"},
        {"(\u261e\uff9f\u30ee\uff9f)\u261e", "point: you"},
        {"\u30fd(\u00b4\u30fc\uff40)\u30ce", "relief: sigh"},
        {"(\u0482\u2323\u0300_\u2323\u0301)", "serious: glare"},
        {"(*^\u25bd^*)", "happy: joy, grin"},
        {"(T_T)", "sad: cry"},
        {"(\u2565\ufe4f\u2565)", "sad: tears, sob"},
        {"(\u00ac_\u00ac)", "annoyed: side eye"},
        {"\u10da(\u0ca0\u76ca\u0ca0\u10da)", "angry: why"},
        {"(\u3063\u02d8\u03c9\u02d8\u03c2 )", "sleepy: cozy"},
        {"(\u2310\u25a0_\u25a0)", "cool: sunglasses"},
        {"(\u30ce\u25d5\u30ee\u25d5)\u30ce*:\uff65\uff9f\u2727", "magic: sparkle, excited"},
        {"\u2501\u2501\u2501\u2501\u252b \u309b\u03c9\u309b \u2523\u2501\u2501\u2501\u2501", "peek: shy"},
        {"(\u3003\u00ac o \u00ac\u3003)", "bored: meh"},
        {"(\uff61\u2022\u0300\u1d17-)\u2727", "wink: confident"},
        {"\u2570(\u2579\u25e1\u2579)\u256f", "excited: cheer"},
        {"(\u00b4\uff65\u03c9\uff65`)", "cute: shy"},
        {"(o^\u25bd^o)", "happy: cheerful"},
        {"(\u30fb\u3078\u30fb)", "blank: huh"},
        {"\u03a3(\u00b0\u25b3\u00b0|||)", "shock: surprise"},
        {"(\u2299_\u2299)", "stare: surprised"},
        {"(\u00ac\u00ba-\u00b0)\u00ac", "suspicious: hmm"},
        {"\uff3c(\uff3e\u25bd\uff3e)\uff0f", "celebrate: hooray"},
        {"(\u2229\uff40-\u00b4)\u2283\u2501\u2606\uff9f.*\uff65\uff61\uff9f", "magic: wand, spell"},
        {"(\uff89\u00b4\u30ee`)\uff89*: \uff65\uff9f", "sparkle: joy"},
        {"(\u00b4\u0414\uff40)", "upset: argh"},
        {"(-_-;)", "awkward: sweat"},
        {"(^_^)v", "peace: victory"},
        {"<(\uffe3\ufe36\uffe3)>", "smug: proud"},
        {"(\u2312_\u2312;)", "nervous: sweat"},
        {"m(_ _)m", "sorry: bow"},
        {"(\u30fb\u03c9\u30fb)", "cute: neutral"},
        {"\u30fe(\u2267\u25bd\u2266*)o", "laugh: giggle"},
        {"(\u3000\uff65\u03c9\uff65)\u3064\u2501\u2606", "fish: throw"},
        {"(\u0e51\u02c3\u1d17\u02c2)\ufeed", "happy: squee"},
        {"\u00af\\(\u00b0_o)/\u00af", "confused: shrug"},
        {"(\u0ca5\ufe4f\u0ca5)", "cry: sob"},
        {"\u0ca0\u256d\u256e\u0ca0", "disapproval: frown"},
        {"(\u3065\uffe3 \u00b3\uffe3)\u3065", "kiss: smooch"},
        {"( \u02d8\u25bd\u02d8)\u3063\u2668", "food: ramen, hot"},
        {"\u0669(\u25d5\u203f\u25d5\uff61)\u06f6", "cheer: yay"},
        {"(\u2022_\u2022) ( \u2022_\u2022)>\u2310\u25a0-\u25a0 (\u2310\u25a0_\u25a0)", "cool: deal with it"},
        {"(\uff89\u0ca5\u76ca\u0ca5\uff09\uff89 \u253b\u2501\u253b", "rage: table flip, furious"},
        {"(>_<)", "pain: ouch"},
        {"(o_O)", "confused: what"},
        {"(^\u03c9^)", "happy: cat mouth"},
        {"(\u02f6\u1d54 \u1d55 \u1d54\u02f6)", "cute: soft"},
        {"\u0f3c \u3064 \u25d5_\u25d5 \u0f3d\u3064", "give: gimme"},
    };
    return faces;
}
