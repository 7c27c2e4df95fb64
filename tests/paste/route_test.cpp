#include "paste/route.h"

#include <gtest/gtest.h>

namespace {

// A session described by the letters of what it offers: W Wayland, X X11, K a virtual
// keyboard, w wtype, x xdotool, P the portal, M mutter's interface, D declined.
SessionOffers offers(std::string_view letters) {
    SessionOffers o;
    for (char c : letters) {
        switch (c) {
        case 'W':
            o.wayland = true;
            break;
        case 'X':
            o.x11 = true;
            break;
        case 'K':
            o.virtualKeyboard = true;
            break;
        case 'w':
            o.wtype = true;
            break;
        case 'x':
            o.xdotool = true;
            break;
        case 'P':
            o.portal = true;
            break;
        case 'M':
            o.mutter = true;
            break;
        case 'D':
            o.declined = true;
            break;
        }
    }
    return o;
}

const char *name(const Result<PasteRoute> &r) {
    if (r.err.is(ErrorKind::pasteDeclined)) return "declined";
    if (r.err.is(ErrorKind::pasteToolMissing)) return "missing";
    if (r.err.is(ErrorKind::pasteNoRoute)) return "no route";
    if (r.err) return "error";
    switch (r.value) {
    case PasteRoute::x11Tool:
        return "x11";
    case PasteRoute::wtype:
        return "wtype";
    case PasteRoute::portal:
        return "portal";
    case PasteRoute::mutter:
        return "mutter";
    case PasteRoute::none:
        break;
    }
    return "none";
}

} // namespace

TEST(PasteRoute, ChosenFromWhatTheSessionOffers) {
    struct Case {
        const char *offers, *want;
    } cases[] = {
        {"WXKwx", "wtype"},      // sway with Xwayland: the virtual keyboard reaches X11 windows too
        {"WXwxPM", "portal"},    // GNOME: wtype and xdotool installed, neither can reach the window
        {"WXwxM", "mutter"},     // GNOME without the portal
        {"WXxPM", "portal"},     // KDE with only xdotool installed
        {"WXx", "no route"},     // never xdotool under Wayland
        {"WXKx", "missing"},     // sway without wtype: it is what to install
        {"WXwxPMD", "declined"}, // declined once: asked no more, mutter not tried behind the user's back
        {"WKwD", "wtype"},       // a virtual keyboard needs no consent
        {"Xx", "x11"},           {"Xw", "missing"}, {"", "none"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(name(choosePasteRoute(offers(c.offers))), c.want) << c.offers;
}

TEST(PasteRoute, AdviceFitsTheDesktop) {
    const std::string still =
        " The face is on the clipboard: paste it yourself, or turn off paste after pick in Settings.";
    struct Case {
        ErrorKind kind;
        const char *text, *desktop;
        std::string want;
    } cases[] = {
        {ErrorKind::pasteNoRoute, "x", "GNOME",
         "could not paste: this desktop offers no way to send the paste key; install xdg-desktop-portal and "
         "xdg-desktop-portal-gnome." +
             still},
        {ErrorKind::pasteNoRoute, "x", "ubuntu:GNOME",
         "could not paste: this desktop offers no way to send the paste key; install xdg-desktop-portal and "
         "xdg-desktop-portal-gnome." +
             still},
        {ErrorKind::pasteNoRoute, "x", "KDE",
         "could not paste: this desktop offers no way to send the paste key; install xdg-desktop-portal and "
         "xdg-desktop-portal-kde." +
             still},
        {ErrorKind::pasteToolMissing, "wtype", "sway",
         "could not paste: wtype is not installed; install it (package wtype)." + still},
        {ErrorKind::pasteDeclined, "paste declined", "GNOME",
         "paste declined: the face is on the clipboard; paste it with Ctrl+V (Ctrl+Shift+V in a terminal), "
         "or turn off paste after pick in Settings."},
        {ErrorKind::other, "Start: the portal refused (2)", "KDE",
         "could not paste: Start: the portal refused (2)." + still},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pasteAdvice(Error(c.text, c.kind), c.desktop), c.want) << c.desktop;
}

TEST(PasteRoute, ChordsPressAndReleaseInOrder) {
    using K = std::vector<std::pair<uint32_t, bool>>;
    EXPECT_EQ(chordKeysyms(PasteKey::ctrlV),
              (K{{0xffe3, true}, {0x76, true}, {0x76, false}, {0xffe3, false}}));
    EXPECT_EQ(
        chordKeysyms(PasteKey::ctrlShiftV),
        (K{{0xffe3, true}, {0xffe1, true}, {0x76, true}, {0x76, false}, {0xffe1, false}, {0xffe3, false}}));
    EXPECT_EQ(chordKeysyms(PasteKey::shiftInsert),
              (K{{0xffe1, true}, {0xff63, true}, {0xff63, false}, {0xffe1, false}}));
}
