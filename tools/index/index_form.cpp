// Prepares the built-in catalogue at build time: loads resources/zelvorn.json with the
// program's own loader and writes the index's prepared form, which the program assembles
// into its read-only data (src/data/builtin.cpp) and uses where it lies.
//   zv_index_form CATALOGUE.json OUT
#include "data/index_form.h"
#include "base/files.h"
#include "data/catalogue.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zv_index_form CATALOGUE.json OUT\n");
        return 2;
    }
    Result<std::string> file = readFile(argv[1], kCatalogueLimit);
    if (file.err) {
        std::fprintf(stderr, "zv_index_form: %s: %s\n", argv[1], file.err.text().c_str());
        return 1;
    }
    int entry = -1;
    Result<IndexPtr> loaded = loadIndex(file.value, &entry);
    if (loaded.err) {
        std::fprintf(stderr, "zv_index_form: %s: entry %d: %s\n", argv[1], entry + 1,
                     loaded.err.text().c_str());
        return 1;
    }
    const std::span<const uint64_t> block = loaded.value->form->block;
    std::FILE *out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(block.data(), 1, block.size_bytes(), out) != block.size_bytes() ||
        std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
