// The rows of a result container's page table, one .def per container:
//
//   RESULT_PAGE(index, sheet class, (constructor arguments), maker, entry, condition, needs)
//
// index      the slot, the page number of a jump (UICODE_JUMP); rows in index order
// maker      placeholder: a CResultPlaceholder named after the class, until
//                         the class is built; the arguments are not compiled
//            make:        new <class> <arguments>
//            absent:      no sheet yet; the slot stays null
// entry      page:  CPageParameter, always offered
//            valid: CValidPageParameter, offered while the condition of
//                   the port reads true (no second condition)
//            skyline: CValidSkylinePageParameter, offered while the
//                   skyline page holds a column
// condition  the per-instance array of the entry's boolean parameter, or
//            none for a page entry
// needs      any, or flag: only when the container is built with its flag
//            true; otherwise the slot stays null
//
// The arguments name the container's constructor arguments (port, flag) and
// `this`. Building a page is its header in the container's source and the
// word placeholder turned into make; an entry kind of its own is a
// RESULT_ENTRY_<kind>(sheet, condition) macro beside the others.
#pragma once

#include "module-ui/results/CResultPlaceholder.h"

#include <cstddef>

// A container reads its rows twice: with RESULT_PAGE as RESULT_PAGE_INDEX,
// the index column for the check that they come in index order, and as
// RESULT_PAGE_BUILD, the rows built.
#define RESULT_PAGE_BUILD(Index, Sheet, Args, Maker, Entry, Condition, Needs) \
    if (RESULT_NEEDS_##Needs)                                                 \
        RESULT_MAKE_##Maker(Index, Sheet, Args, Entry, Condition);            \
    else                                                                      \
        place(Index, nullptr);

#define RESULT_NEEDS_any true
#define RESULT_NEEDS_flag flag

#define RESULT_MAKE_placeholder(Index, Sheet, Args, Entry, Condition) \
    place(Index, RESULT_ENTRY_##Entry(new CResultPlaceholder(#Sheet), Condition))
#define RESULT_MAKE_make(Index, Sheet, Args, Entry, Condition) \
    place(Index, RESULT_ENTRY_##Entry(new Sheet Args, Condition))
#define RESULT_MAKE_absent(Index, Sheet, Args, Entry, Condition) place(Index, nullptr)

#define RESULT_ENTRY_page(Sheet, Condition) new CTabSheetPageCtrl::CPageParameter(Sheet)
#define RESULT_ENTRY_valid(Sheet, Condition) new CTabSheetPageCtrl::CValidPageParameter(Sheet, Condition[port], nullptr)
#define RESULT_ENTRY_skyline(Sheet, Condition) new CValidSkylinePageParameter(Sheet)

#define RESULT_PAGE_INDEX(Index, Sheet, Args, Maker, Entry, Condition, Needs) Index,

template <size_t N>
constexpr bool ResultRowsInOrder(const int (&indexes)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (indexes[i] != static_cast<int>(i))
            return false;
    return true;
}
