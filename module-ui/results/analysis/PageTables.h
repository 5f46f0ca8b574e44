// What the two containers share: the check that a page table's rows come in
// index order, and the teardown of their entries.
#pragma once

#include "module-ui/widgets/CTabSheetPageCtrl.h"

#include <cstddef>

namespace analysispages {

template <size_t N>
constexpr bool InOrder(const int (&indexes)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (indexes[i] != static_cast<int>(i))
            return false;
    return true;
}

// Puts every slot to the sentinel.
void Clear(CTabSheetPageCtrl::CPageParameter** pages, int count);
// Deletes each entry's sheet, then the entry, and empties the slots.
void Delete(CTabSheetPageCtrl::CPageParameter** pages, int count);
// Null for the sentinel or an index outside.
CTabSheetPageCtrl::CPageParameter* At(CTabSheetPageCtrl::CPageParameter* const* pages, int count, int index);

}  // namespace analysispages
