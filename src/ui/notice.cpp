/*
 * Keeps the footer's text in one string, which each change hands to the window and currentNotice
 * returns by reference.
 */
#include "ui/notice.h"

#include "base/main_loop.h"
#include "window/bridge.h"

#include <iostream>

namespace {

std::string shown;

} // namespace

void showNotice(std::string_view text) {
    std::cerr << "zelvorn-picker: " << text << std::endl; // a log line is worth a flush
    shown = std::string(text);
    zv_set_notice(shown.c_str());
}

void addNotice(std::string_view text) {
    // Avoids a leading "; ": adding "a", then "b", to an empty footer shows "a; b".
    if (shown.empty()) return showNotice(text);
    std::cerr << "zelvorn-picker: " << text << std::endl;
    shown += "; ";
    shown += text;
    zv_set_notice(shown.c_str());
}

void clearNotice() {
    if (shown.empty()) return;
    shown.clear();
    zv_set_notice("");
}

const std::string &currentNotice() {
    return shown;
}

// runs on any thread
void postNotice(std::string text) {
    postToMainLoop([text = std::move(text)] { showNotice(text); });
}
