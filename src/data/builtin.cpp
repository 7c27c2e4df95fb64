#include "data/catalogue.h"
#include "data/index_form.h"

// The built-in catalogue's prepared form, made from resources/zelvorn.json at build time by
// tools/index and assembled into the engine's read-only data: its pages are clean pages of
// the engine file, read in as search and painting touch them, never copied into the heap.
#ifndef ZV_INDEX_FORM
#error "ZV_INDEX_FORM names the prepared catalogue to include"
#endif
extern "C" const uint64_t zv_index_form_begin[], zv_index_form_end[];
__asm__(".section .rodata\n"
        ".balign 64\n"
        ".globl zv_index_form_begin\n"
        ".hidden zv_index_form_begin\n"
        "zv_index_form_begin:\n"
        ".incbin \"" ZV_INDEX_FORM "\"\n"
        ".balign 8\n"
        ".globl zv_index_form_end\n"
        ".hidden zv_index_form_end\n"
        "zv_index_form_end:\n"
        ".previous\n");

std::span<const uint64_t> builtinForm() {
    return {zv_index_form_begin, static_cast<size_t>(zv_index_form_end - zv_index_form_begin)};
}

Result<IndexPtr> builtinIndex() {
    // Opened once: the tables are checked on the first call, and later calls share the index.
    static const Result<IndexPtr> index = []() -> Result<IndexPtr> {
        Result<std::shared_ptr<IndexForm>> form = openForm(builtinForm());
        if (form.err) return fail(Error::wrap("built-in catalogue: " + form.err.text(), form.err));
        return {indexOn(std::move(form.value)), {}};
    }();
    return index;
}
