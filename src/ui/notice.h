// The panel's notice: one line in its footer for what went wrong where nobody would see it
// otherwise (a broken catalogue, a paste that cannot happen). It is also written to standard
// error, which a detached instance sends to its log. Main thread, but for postNotice.
#pragma once

#include <string>
#include <string_view>

// Shows text (without the "zelvorn-picker: " that begins the program's messages) in the footer
// until clearNotice or another notice replaces it, and writes "zelvorn-picker: " + text as one
// line to standard error.
void showNotice(std::string_view text);
// Adds text to what the footer shows (after "; "), for what a start has to tell: each part is
// one line on standard error as showNotice writes it.
void addNotice(std::string_view text);
// Empties the footer; the panel gives the grid its room back.
void clearNotice();
// What the footer shows now, "" when nothing.
const std::string &currentNotice();

// showNotice from any thread: queued for the main loop, like a socket command.
// runs on any thread
void postNotice(std::string text);
