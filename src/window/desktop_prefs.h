// What the desktop asks of every application's look: a high-contrast theme and a text size.
// Read once the toolkit is up and again whenever the desktop changes them.
#pragma once

// True for a theme name that asks for high contrast ("HighContrast", "HighContrastInverse",
// and the themes named after them), in any case.
bool is_high_contrast_theme(const char *name);
// The painted text's scale for the screen's resolution in dpi (which already holds
// GDK_DPI_SCALE when the desktop sets a dpi) or, when that is not positive, for 96 dpi times
// dpi_scale (GDK_DPI_SCALE, nullptr when unset). Between 0.5 and 3.
double text_scale_for(double resolution, const char *dpi_scale);
// Reads the desktop's preferences into ws and follows their changes.
void watch_desktop_prefs();
