// What the SDH/SONET tool pages share about their rows and tabs: a widget
// or tab is made only when its engine objects exist, a slot array starts
// as the library's placeholder, and a tab control owns its entries.
#pragma once

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/COwnedTabs.h"
#include "module-ui/widgets/GridSlots.h"

#include <cstddef>

namespace sdhtools {

inline int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

// The port's element of a per-instance array; null for a row the grid has not.
template <class T>
T* element(std::nullptr_t, int)
{
    return nullptr;
}
template <class T, class U>
T* element(U* const* array, int port)
{
    return array ? array[port] : nullptr;
}

// The high-order element when `isAu`, else the low-order one.
template <class T, class TAu, class TTu>
T* pick(TAu au, TTu tu, bool isAu, int port)
{
    return isAu ? element<T>(au, port) : element<T>(tu, port);
}

// The naming is chosen once, when the caller is built.
inline bool sonet(int port)
{
    CBoolParameter* mode = ppParamSonetMode[port];
    return mode && mode->Read(CGuiObject::getGroup());
}

// A boolean's value now; false while it is missing.
inline bool reads(CBoolParameter* p)
{
    return p && p->Read(CGuiObject::getGroup());
}

// A new widget when its object exists, else null (no row).
template <class TWidget, class... TArgs>
CGuiObject* makeIf(bool exists, TArgs&&... args)
{
    return exists ? new TWidget(static_cast<TArgs&&>(args)...) : nullptr;
}

using ::deleteRows;
using ::fillPlaceholders;

// A tab control over N entries it owns; an entry whose condition or sheet
// is missing is not made.
template <int N>
class CSdhTabs : public COwnedTabs<N> {
protected:
    // The entry of `slot`; takes the sheet (deleted here when no entry is made).
    void setTab(int slot, const char* title, CGuiTabSheet* sheet, CBoolParameter* first, CBoolParameter* second,
                bool needsSecond)
    {
        if (sheet && first && (second || !needsSecond)) {
            this->m_pEntries[slot] = new typename COwnedTabs<N>::CValidTabParameter(title, slot, sheet, first, second);
        } else {
            delete sheet;
            this->m_pEntries[slot] = nullptr;
        }
    }
};

}  // namespace sdhtools
