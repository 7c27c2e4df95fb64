// Runs the picker's own search on many queries in one go, for tools/catalogue/evaluate.py:
// the catalogue file is loaded with the picker's loader and each query, one a line on
// standard input, goes through the ordering the panel uses, with no favourites and no chip.
// Prints per query one line: the count of matches, a tab, the first positions (catalogue
// order, from 0) separated by spaces.
#include "base/files.h"
#include "data/catalogue.h"
#include "data/favorites.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: zv_search_batch CATALOGUE.json [FIRST] < queries\n";
        return 2;
    }
    Result<std::string> bytes = readFile(argv[1], kCatalogueLimit);
    if (bytes.err) {
        std::cerr << "zv_search_batch: " << bytes.err.text() << '\n';
        return 1;
    }
    Result<IndexPtr> idx = loadIndex(bytes.value);
    if (idx.err) {
        std::cerr << "zv_search_batch: " << idx.err.text() << '\n';
        return 1;
    }
    const size_t first = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 30;
    std::string query;
    while (std::getline(std::cin, query)) {
        std::vector<int> found = FilterFav(*idx.value, query, "", {}, false);
        std::cout << found.size() << '\t';
        for (size_t k = 0; k < found.size() && k < first; ++k)
            std::cout << (k ? " " : "") << found[k];
        std::cout << '\n';
    }
    return 0;
}
