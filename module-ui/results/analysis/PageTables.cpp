/*
 * Fills, empties and reads a page table in which a slot holds an entry, null or the address of the
 * shared sentinel g_EvilPage, which is neither deleted nor handed out.
 */
#include "module-ui/results/analysis/PageTables.h"

namespace analysispages {

void Clear(CTabSheetPageCtrl::CPageParameter** pages, int count)
{
    for (int i = 0; i < count; ++i)
        pages[i] = &CTabSheetPageCtrl::g_EvilPage;
}

void Delete(CTabSheetPageCtrl::CPageParameter** pages, int count)
{
    for (int i = 0; i < count; ++i) {
        if (pages[i] && pages[i] != &CTabSheetPageCtrl::g_EvilPage) {
            // The sheet goes first, since its pointer is read from the entry.
            delete pages[i]->getTabSheet();
            delete pages[i];
        }
        // An emptied slot makes a second Delete pass over it.
        pages[i] = nullptr;
    }
}

CTabSheetPageCtrl::CPageParameter* At(CTabSheetPageCtrl::CPageParameter* const* pages, int count, int index)
{
    if (index < 0 || index >= count || pages[index] == &CTabSheetPageCtrl::g_EvilPage)
        return nullptr;
    return pages[index];
}

}  // namespace analysispages
