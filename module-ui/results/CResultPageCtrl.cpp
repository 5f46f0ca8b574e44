/*
 * Holds the slot array that the page control works on. Derived constructors overwrite the
 * sentinels through place and then hand the array over with setPages; the destructor withdraws it
 * again before it frees the entries.
 */
#include "module-ui/results/CResultPageCtrl.h"

#include "module-ui/widgets/CGuiTabSheet.h"

CResultPageCtrl::CResultPageCtrl(int slots) : CTabSheetPageCtrl(ID_BASE), m_slots(slots > 0 ? slots : 0, &g_EvilPage) {}

CResultPageCtrl::~CResultPageCtrl()
{
    // The windows first (the page control walks its entries), then each
    // slot's sheet and its entry.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    SetPages(nullptr, 0);
    for (CPageParameter*& slot : m_slots) {
        if (slot && slot != &g_EvilPage) {
            // The sheet is reached through its entry, so it has to go first.
            delete slot->getTabSheet();
            delete slot;
        }
        slot = nullptr;
    }
}

CTabSheetPageCtrl::CPageParameter* CResultPageCtrl::getSlot(int index) const
{
    if (index < 0 || index >= getSlotCount())
        return nullptr;
    CPageParameter* slot = m_slots[static_cast<size_t>(index)];
    return slot == &g_EvilPage ? nullptr : slot;
}

void CResultPageCtrl::place(int index, CPageParameter* entry)
{
    // Unchecked: the index must be below the slot count.
    m_slots[static_cast<size_t>(index)] = entry;
}

void CResultPageCtrl::setPages()
{
    SetPages(m_slots.data(), getSlotCount());
}
