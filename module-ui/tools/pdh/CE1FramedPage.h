// The E1 Frame Words page (41303) of one port: the national bits Sa4 to Sa8
// received ("RX" tab, while the received 2M signal is framed) and those to
// send ("TX" tab, while the sent one is framed), each as eight binary digits.
// Refresh, the tabs offered and the writes are the widget library's.
#pragma once

#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"

// A one-column grid of the five Sa rows, which it owns.
template <class TGrid>
class CE1SaGrid : public TGrid {
public:
    static constexpr int ROWS = 5;

    ~CE1SaGrid() override
    {
        // The widgets' windows go before the widgets.
        if (this->getHwnd() != HWND_INVALID)
            this->destroyWindow(0);
        for (CGuiObject*& row : m_pRows) {
            if (row != &CGuiObjectGrid::g_EvilParam)
                delete row;
            row = nullptr;
        }
    }

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

protected:
    CE1SaGrid()
    {
        for (CGuiObject*& row : m_pRows)
            row = &CGuiObjectGrid::g_EvilParam;
    }

    CGuiObject* m_pRows[ROWS];
};

class CE1FramedResults : public CE1SaGrid<CGuiResultGrid> {
public:
    explicit CE1FramedResults(int port);
};

class CE1FramedSetup : public CE1SaGrid<CGuiObjectGrid> {
public:
    explicit CE1FramedSetup(int port);
};

class CE1FramedTab : public CTabSheetTabCtrl {
public:
    static constexpr int SHEET_ID = 3000;
    static constexpr int TABS = 2;

    explicit CE1FramedTab(int port);
    ~CE1FramedTab() override;

    bool CanFocus() override { return true; }
    void updateData() override {}

    // Null for a tab not made.
    CTabParameter* getEntry(int slot) const { return slot >= 0 && slot < TABS ? m_pEntries[slot] : nullptr; }

private:
    CTabParameter* m_pEntries[TABS];
};

class CE1FramedPage : public CConfigTabPage {
public:
    static constexpr int PAGE_ID = 41303;

    explicit CE1FramedPage(int port);
    ~CE1FramedPage() override;

    int isWithToolBox() override { return 1; }
    CE1FramedTab* getTabs() const { return m_pFramedTab; }

private:
    CE1FramedTab* m_pFramedTab;
};
