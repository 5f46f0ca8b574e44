// CResultPageCtrl: the base of the result tabs' containers. A container has
// one slot per row of its page table (ResultPageRows.h): every slot starts as
// the sentinel, the constructor builds each row's sheet and entry in table
// order, then the slots go to the page control. The container owns every
// sheet and entry; its sheets refresh themselves, so updateData does nothing.
#pragma once

#include "module-ui/widgets/CTabSheetPageCtrl.h"

#include <vector>

class CResultPageCtrl : public CTabSheetPageCtrl {
public:
    // The shown page's window gets ID_BASE + 1.
    static constexpr int ID_BASE = 3000;

    ~CResultPageCtrl() override;

    bool CanFocus() override { return true; }
    void updateData() override {}

    int getSlotCount() const { return static_cast<int>(m_slots.size()); }
    // Null for a row that is not there (or outside the table).
    CPageParameter* getSlot(int index) const;

protected:
    explicit CResultPageCtrl(int slots);
    // Puts a row's entry in its slot.
    void place(int index, CPageParameter* entry);
    // Hands the slots to the page control once every row is placed.
    void setPages();

private:
    std::vector<CPageParameter*> m_slots;
};
