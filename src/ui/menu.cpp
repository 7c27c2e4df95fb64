#include "ui/menu.h"

#include "base/i18n.h"
#include "data/catalogue.h"
#include "data/language.h"
#include "settings/settings.h"
#include "theme/palette.h"
#include "ui/app.h"
#include "ui/notice.h"
#include "ui/pick.h"
#include "ui/results.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <malloc.h>

void openSettings(const std::string &accentText) {
    ZvSettings shown{accentText.c_str(), {}};
    for (int j = 0; j < kSwitchCount; j++)
        shown.on[j] = switchValue(ctl.settings, j);
    zv_settings(shown);
}

void reloadData() {
    std::string ownFaces;
    Result<IndexPtr> data = readData(&ownFaces);
    if (data.err) {
        // The faces already loaded stay; the footer tells why the file's were not taken.
        showNotice(tr(kReloadNotice) + data.err.text() + tr("; kept the faces loaded before"));
        return;
    }
    const std::string &notice = currentNotice();
    if (notice.starts_with(tr(kDataNotice)) || notice.starts_with(tr(kReloadNotice)) ||
        notice.starts_with(tr(kOwnFacesNotice)))
        clearNotice();
    if (!ownFaces.empty()) showNotice(tr(kOwnFacesNotice) + ownFaces);
    ctl.idx = data.value;
    ctl.suggester.reset(); // it holds the catalogue just replaced
    ctl.activeCat = -1;
    rebuildChips();
    refilter(kFirstPage, 0);
    std::fprintf(stderr, "zelvorn-picker: reloaded %d zelvorn in %d categories\n",
                 static_cast<int>(ctl.idx->Entries.size()), static_cast<int>(ctl.idx->Cats.size()));
    malloc_trim(0); // the index replaced and the file's JSON are freed: hand them back
}

void goMenu(int code) {
    switch (code) {
    case zv_menu_open:
        zv_show(ctl.settings.AlwaysOnTop ? 1 : 0);
        break;
    case zv_menu_settings:
        openSettings(ctl.settings.Accent);
        zv_show(ctl.settings.AlwaysOnTop ? 1 : 0);
        break;
    case zv_menu_reload:
        reloadData();
        break;
    case zv_menu_exit:
        zv_quit();
        break;
    default:
        break;
    }
}

std::string unreadableAccent(Colour accent) {
    PaletteCheck check = checkPalette(accent);
    if (check.ok) return "";
    std::string pairs;
    for (const auto &[pair, floor] : check.floors) {
        const double ratio = check.contrast[pair];
        if (ratio >= floor) continue;
        if (!pairs.empty()) pairs += "; ";
        // TRANSLATORS: a pair of the panel's colours, its contrast and the least it needs.
        pairs += printed(tr("%s contrast %.2f, needs %.1f"), pair.c_str(), ratio, floor);
    }
    if (pairs.empty()) pairs = check.err.text();
    return printed(tr("%s is too dark to read: %s"), hex(accent).c_str(), pairs.c_str());
}

char *goSaveSettings(ZvSettings chosen) {
    Result<Colour> parsed = parseHex(chosen.accent ? chosen.accent : "");
    if (parsed.err) return strdup(parsed.err.text().c_str());
    // An accent the panel cannot be read in (a near-black one paints the selected face in
    // near-black on a near-black tile) is refused before anything is written.
    if (std::string refused = unreadableAccent(parsed.value); !refused.empty())
        return strdup(refused.c_str());

    const std::string accent = hex(parsed.value);
    // The file is written first: the running picker changes only after the settings are safe.
    Settings saved{accent};
    for (int j = 0; j < kSwitchCount; j++)
        setSwitchValue(saved, j, chosen.on[j]);
    if (Error err = saveSettingsFile(saved)) return strdup((tr("could not save: ") + err.text()).c_str());

    const bool newLanguage = saved.Language != ctl.settings.Language;
    ctl.settings = saved;
    if (newLanguage) {
        useLanguage(ctl.settings.Language);
        zv_retranslate();
        rebuildChips(); // the favourites' and the recent chips' words
    }
    if (!ctl.settings.PasteAfterPick) pasteSwitchedOff(); // its notice no longer applies
    if (!ctl.settings.RememberRecent) {
        // Off means forgotten, not merely hidden: the history leaves the disk too.
        if (Error err = forgetRecent())
            std::cerr << "zelvorn-picker: could not remove recent faces: " << err.text() << '\n';
        chipStates();
    }

    const std::string icon = applyTheme();
    zv_set_icon(icon.c_str());
    zv_set_keep_above(ctl.settings.AlwaysOnTop ? 1 : 0);
    refilter(kFirstPage, 0);
    return nullptr;
}
