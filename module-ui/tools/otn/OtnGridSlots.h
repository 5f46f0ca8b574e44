// The slot arrays of the OTN pages' grids: each starts as the library's
// placeholder, so a slot a table forgets shows, and holds the widgets the
// grid owns (null for no row).
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"

namespace otnpages {

inline void fillPlaceholders(CGuiObject** slots, int count)
{
    for (int i = 0; i < count; ++i)
        slots[i] = &CGuiObjectGrid::g_EvilParam;
}

// Every made widget of the slots; the placeholder and null are skipped.
inline void deleteRows(CGuiObject** slots, int count)
{
    for (int i = 0; i < count; ++i) {
        if (slots[i] != &CGuiObjectGrid::g_EvilParam)
            delete slots[i];
        slots[i] = nullptr;
    }
}

}  // namespace otnpages
