// What the signal sheets share about their rows: a slot array goes with its
// sheet (windows first, then the widgets), and a widget is made only when
// its engine objects exist.
#pragma once

#include "engine/core/Parameter.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/ValueLabels.h"

#include <array>
#include <cstddef>

namespace signalsetup {

// Deletes every widget of the slots (the placeholder and null are skipped).
inline void deleteRows(CGuiObject** slots, int count)
{
    for (int i = 0; i < count; ++i) {
        if (slots[i] != &CGuiObjectGrid::g_EvilParam)
            delete slots[i];
        slots[i] = nullptr;
    }
}

inline void fillPlaceholders(CGuiObject** slots, int count)
{
    for (int i = 0; i < count; ++i)
        slots[i] = &CGuiObjectGrid::g_EvilParam;
}

// Whether an enumerated object's values all have a name in the list (the
// widgets read the names by value); false for a missing object.
template <int N>
bool namesCover(const CEnumParameter* p, const char* const (&)[N])
{
    return p && p->getNumberOfEnums() <= N;
}

template <size_t N>
bool namesCover(const CEnumParameter* p, const std::array<const char*, N>&)
{
    return p && p->getNumberOfEnums() <= static_cast<int>(N);
}

inline bool namesCover(const CEnumParameter* p, const valuelabels::SLabels& names)
{
    return p && p->getNumberOfEnums() <= names.count;
}

// A new widget when every given object exists, else null.
template <class TWidget, class... TArgs>
CGuiObject* makeIf(bool exists, TArgs&&... args)
{
    return exists ? new TWidget(static_cast<TArgs&&>(args)...) : nullptr;
}

}  // namespace signalsetup
