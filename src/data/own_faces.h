// The user's own faces: my-faces.json in the configuration directory, in the catalogue's
// format, added in front of the faces in use, whether those are the built-in catalogue or
// the user's zelvorn.json. Also the catalogue written back out (--export-catalogue).
#pragma once

#include "base/error.h"
#include "data/catalogue.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kOwnFacesFile = "my-faces.json";
// The category of an own face that names none.
inline constexpr std::string_view kOwnCategory = "mine";

// The path of my-faces.json, "" when there is no configuration directory.
std::string ownFacesPath();

// own's faces first, in file order, then base's entries whose face own does not hold (an own
// face takes the place of the same face in base). An own face without a category goes to
// kOwnCategory; the categories are counted afresh over both.
IndexPtr mergeFaces(const Index &base, std::vector<Entry> own);
// base with the faces of the file at path added: base itself when there is no such file or it
// holds no face; an error naming the file and the place of the fault when it does not load.
Result<IndexPtr> withOwnFaces(IndexPtr base, const std::string &path);

// Every entry of an index, in order, as a catalogue file writes it.
std::vector<Entry> entriesOf(const Index &idx);
// A catalogue file's text: a JSON array, one entry per line, members t, c, g, l.
std::string encodeCatalogue(const std::vector<Entry> &entries);
// Writes the faces of idx to path as a catalogue file (0644), replacing it atomically.
Error exportCatalogue(const Index &idx, const std::string &path);

// Why a face cannot be added: empty (blanks only count as empty), not UTF-8, or holding a
// control character (a line break or a tab among them), which no face shows. No error when fine.
Error checkOwnFace(std::string_view face);
// Appends face with tags (its category the first tag, else kOwnCategory) to the file at path,
// creating the file and its directory when missing. Refuses what checkOwnFace refuses, a tag
// that is empty or holds a blank or a control character, a face the file already holds, and a
// file that is there but does not load (which is left as it is).
Error addOwnFace(const std::string &path, std::string_view face, const std::vector<std::string> &tags);
