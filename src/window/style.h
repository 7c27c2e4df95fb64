// Fonts of the painted text and the application stylesheet.
#pragma once

// Loads the controller's last stylesheet again (after the text size changed); nothing before
// the first zv_set_css.
void reload_css();

// Builds ws.look.ui_font and ws.look.face_font from the installed families; once both exist it does nothing.
void choose_fonts();
