#include "window/style.h"

#include <cmath>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "window/bridge.h"
#include "window/paint.h"
#include "window/state.h"

static const char *const ui_families[] = {"ProggyClean Nerd Font Propo", "Noto Sans Mono"};
static const char *const face_family = "Noto Sans Mono CJK JP";

// Asked of fontconfig itself: listing the families through Pango would keep an object for
// each of the hundreds installed for as long as the program runs.
static bool family_installed(const char *family) {
    FcPattern *pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet *fields = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *found = pattern && fields ? FcFontList(nullptr, pattern, fields) : nullptr;
    const bool installed = found && found->nfont > 0;
    if (found) FcFontSetDestroy(found);
    if (fields) FcObjectSetDestroy(fields);
    if (pattern) FcPatternDestroy(pattern);
    return installed;
}

void choose_fonts() {
    if (ws.look.ui_font && ws.look.face_font) return;
    const char *chosen = "monospace";
    for (const char *want : ui_families) {
        if (family_installed(want)) {
            chosen = want; // the name as we spell it, not as the font spells it
            break;
        }
    }
    if (ws.look.ui_font) pango_font_description_free(ws.look.ui_font);
    if (ws.look.face_font) pango_font_description_free(ws.look.face_font);
    ws.look.ui_font = pango_font_description_from_string(chosen);
    ws.look.face_font = pango_font_description_from_string(face_family);
    // Measurements taken with other fonts no longer hold.
    drop_measure_cache();
}

// The controller's last stylesheet, kept to be loaded again when the text size changes.
static char *last_css = nullptr;

void zv_set_css(const char *css) {
    if (css != last_css) {
        g_free(last_css);
        last_css = g_strdup(css);
    }
    GdkScreen *screen = gdk_screen_get_default();
    if (!ws.widgets.css_provider) {
        ws.widgets.css_provider = gtk_css_provider_new();
        // One above the user's own stylesheet (800): the accent theme overrides both.
        if (screen)
            gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(ws.widgets.css_provider),
                                                      801);
    }
    if (!ws.look.ui_font) choose_fonts();
    // The entries' text follows the painted text's size.
    char *size =
        ws.look.text_scale == 1.0
            ? g_strdup("")
            : g_strdup_printf("\n#zv-search, #zv-search:focus, #zv-hex, #zv-hex:focus { font-size: %dpx; }\n",
                              int(std::lround(px(14))));
    char *text = g_strdup_printf("* { font-family: \"%s\"; }\n%s%s",
                                 pango_font_description_get_family(ws.look.ui_font), css, size);
    g_free(size);
    // Parse errors are the stylesheet author's business; the provider keeps what it understood.
    gtk_css_provider_load_from_data(ws.widgets.css_provider, text, -1, nullptr);
    g_free(text);
}

void reload_css() {
    if (last_css) zv_set_css(last_css);
}
