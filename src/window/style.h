// Fonts of the painted text and the application stylesheet.
#pragma once

// Builds ws.ui_font and ws.face_font from the installed families; once both exist it does nothing.
void choose_fonts();
