// What the desktop asks of every application's look: a high-contrast theme. Read once the
// toolkit is up and again whenever the desktop changes it.
#pragma once

// True for a theme name that asks for high contrast ("HighContrast", "HighContrastInverse",
// and the themes named after them), in any case.
bool is_high_contrast_theme(const char *name);
// Reads the desktop's preferences into ws and follows their changes.
void watch_desktop_prefs();
