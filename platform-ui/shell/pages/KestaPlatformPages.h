// The page rows of the frame's factory (KestaPlatformPages.def and each
// feature's Kesta<Feature>Pages.def): a range of page ids with the maker that
// builds its page, and the one look-up that reads them.
#pragma once

#include <cstddef>
#include <cstdint>

class CMainPage;

namespace kestapages {

// What a maker gets: the page id, the request's parameter with its size
// (none: null and 0; 0 too where the caller does not know it) and the
// parameter's first word (0 when the size holds none).
struct SCall {
    int pageId;
    const void* param;
    int size;
    int word;
};

using Maker = CMainPage* (*)(const SCall& call);

struct SRow {
    int first;
    int last;
    Maker make;
    const char* log;  // null: the maker writes its own line, if any
};

// A table's row: const SRow kPages[] = {
// #include "platform-ui/<feature>/Kesta<Feature>Pages.def"
// };
#define KESTA_PLATFORM_PAGE(First, Last, Maker, Log) {First, Last, Maker, Log},

// The platform's own rows in the order they are matched; `count` gets their
// number.
const SRow* rows(size_t* count);

// The first of `count` rows whose range holds `pageId`; null when none does.
const SRow* find(const SRow* rows, size_t count, int pageId);

// The row's page, made by its maker after the row's log line at `level`.
CMainPage* make(const SRow& row, const SCall& call, int32_t level);

// The page of a table's row that holds the call's page id; null when no row
// holds it.
template <size_t N>
CMainPage* make(const SRow (&rows)[N], const SCall& call, int32_t level)
{
    const SRow* row = find(rows, N, call.pageId);
    return row ? make(*row, call, level) : nullptr;
}

}  // namespace kestapages
