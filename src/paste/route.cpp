/*
 * Turns what the session offers into one paste route, a failed paste into words for the user, and
 * a paste key into the keysym events that the remote-desktop routes send. Choosing comes first,
 * and its errors carry a kind that pasteAdvice later matches to pick the sentence. Nothing here
 * sends a key or keeps state between calls.
 */
#include "paste/route.h"

#include "base/i18n.h"

#include <string_view>

// N_ only marks the text for translation; tr looks it up at each use. The leading space separates
// it from the sentence it is appended to.
const char *const kStillCopied =
    N_(" The face is on the clipboard: paste it yourself, or turn off paste after pick in Settings.");

namespace {

bool desktopIs(const std::string &desktop, std::string_view name) {
    // XDG_CURRENT_DESKTOP is a colon-separated list ("ubuntu:GNOME").
    size_t from = 0;
    // "ubuntu:GNOME" gives 0 to 6, then 7 to 12, and ends at 13. Whole items are compared, case
    // included, so "GNOME" does not match "GNOME-Classic".
    while (from <= desktop.size()) {
        size_t to = desktop.find(':', from);
        if (to == std::string::npos) to = desktop.size();
        if (std::string_view(desktop).substr(from, to - from) == name) return true;
        from = to + 1;
    }
    return false;
}

std::string portalPackage(const std::string &desktop) {
    if (desktopIs(desktop, "GNOME")) return "xdg-desktop-portal-gnome";
    if (desktopIs(desktop, "KDE")) return "xdg-desktop-portal-kde";
    return tr("the portal of your desktop");
}

constexpr uint32_t kControl = 0xffe3, kShift = 0xffe1, kInsert = 0xff63, kV = 0x76;

} // namespace

Result<PasteRoute> choosePasteRoute(const SessionOffers &o) {
    if (o.wayland) {
        if (o.virtualKeyboard && o.wtype) return {PasteRoute::wtype, {}};
        // Tested after wtype, which needs no consent, but before both remote-desktop routes: a
        // refusal of the portal must not be sidestepped through mutter.
        if (o.declined) return fail(Error("paste declined", ErrorKind::pasteDeclined));
        if (o.portal) return {PasteRoute::portal, {}};
        if (o.mutter) return {PasteRoute::mutter, {}};
        // Reached only when neither portal nor mutter is there, so the user is asked to install
        // wtype only if it is the one way left.
        if (o.virtualKeyboard) return fail(Error("wtype", ErrorKind::pasteToolMissing));
        return fail(Error("no way to send a key", ErrorKind::pasteNoRoute));
    }
    if (o.x11) {
        if (o.xdotool) return {PasteRoute::x11Tool, {}};
        return fail(Error("xdotool", ErrorKind::pasteToolMissing));
    }
    return {PasteRoute::none, {}}; // no display at all: nothing to paste into, nothing to tell
}

std::string pasteAdvice(const Error &err, const std::string &desktop) {
    if (err.is(ErrorKind::pasteDeclined))
        return tr("paste declined: the face is on the clipboard; paste it with Ctrl+V (Ctrl+Shift+V in a "
                  "terminal), or turn off paste after pick in Settings.");
    const std::string what = err.text();
    // For this kind the error's text is the bare tool name, as choosePasteRoute sets it, and it
    // serves as the package name too.
    if (err.is(ErrorKind::pasteToolMissing))
        return printed(tr("could not paste: %s is not installed; install it (package %s)."), what.c_str(),
                       what.c_str()) +
               tr(kStillCopied);
    if (err.is(ErrorKind::pasteNoRoute))
        return printed(tr("could not paste: this desktop offers no way to send the paste key; install "
                          "xdg-desktop-portal and %s."),
                       portalPackage(desktop).c_str()) +
               tr(kStillCopied);
    return printed(tr("could not paste: %s."), what.c_str()) + tr(kStillCopied);
}

std::string consentNotice() {
    return tr("To paste for you, the picker asks the desktop once to let it send the paste key (remote "
              "interaction). Decline to paste by hand.");
}

// Releases mirror the presses, so the modifiers are down around the main key and none stays held
// after a complete chord.
std::vector<std::pair<uint32_t, bool>> chordKeysyms(PasteKey key) {
    switch (key) {
    case PasteKey::ctrlShiftV:
        return {{kControl, true}, {kShift, true},  {kV, true},
                {kV, false},      {kShift, false}, {kControl, false}};
    case PasteKey::shiftInsert:
        return {{kShift, true}, {kInsert, true}, {kInsert, false}, {kShift, false}};
    case PasteKey::ctrlV:
        break;
    }
    return {{kControl, true}, {kV, true}, {kV, false}, {kControl, false}};
}
