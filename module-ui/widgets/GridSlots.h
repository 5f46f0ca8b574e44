// A grid's widget slots: each starts as the library's placeholder, so a slot
// that a table forgets shows, and holds a widget the grid's owner made (null
// for no row).
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"

inline void fillPlaceholders(CGuiObject** slots, int count)
{
    for (int i = 0; i < count; ++i)
        slots[i] = &CGuiObjectGrid::g_EvilParam;
}

// Deletes every made widget of the slots (the placeholder and null are
// skipped) and clears the slots.
inline void deleteRows(CGuiObject** slots, int count)
{
    for (int i = 0; i < count; ++i) {
        if (slots[i] != &CGuiObjectGrid::g_EvilParam)
            delete slots[i];
        slots[i] = nullptr;
    }
}

template <int N>
void fillPlaceholders(CGuiObject* (&slots)[N])
{
    fillPlaceholders(slots, N);
}

template <int N>
void deleteRows(CGuiObject* (&slots)[N])
{
    deleteRows(slots, N);
}
