// The command line's --search: the faces the panel lists for a query, one a line, with the
// user's catalogue and favourites and no display.
#pragma once

#include <iosfwd>
#include <string>

// Prints up to limit faces (limit <= 0: all) to out and what went wrong to err. 0 when any
// face matched, 1 when none did, 2 when no catalogue could be read.
int searchFaces(const std::string &query, int limit, std::ostream &out, std::ostream &err);
