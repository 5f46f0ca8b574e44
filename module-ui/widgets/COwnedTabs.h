// A tab control over N entries it owns (each entry owns its sheet). Every
// slot starts as the library's placeholder tab, so one a subclass forgets
// shows.
#pragma once

#include "module-ui/widgets/CTabSheetTabCtrl.h"

template <int N>
class COwnedTabs : public CTabSheetTabCtrl {
public:
    static constexpr int SHEET_ID = 3000;

    ~COwnedTabs() override
    {
        // The sheets' windows go before the entries that own them.
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
        for (CTabParameter*& entry : m_pEntries) {
            if (entry != &g_EvilTab)
                delete entry;
            entry = nullptr;
        }
    }

    CTabParameter* getEntry(int slot) const { return slot >= 0 && slot < N ? m_pEntries[slot] : nullptr; }

protected:
    explicit COwnedTabs(int idBase = SHEET_ID) : CTabSheetTabCtrl(idBase)
    {
        for (CTabParameter*& entry : m_pEntries)
            entry = &g_EvilTab;
    }
    void showTabs() { SetTabs(m_pEntries, N); }

    CTabParameter* m_pEntries[N];
};
