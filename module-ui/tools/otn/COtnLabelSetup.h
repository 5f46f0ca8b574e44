// The OTN Payload Label page (42005) of one port: the OPU payload type the
// transmitter sends (tab "TX") and the one the receiver expects with its
// mismatch detection switch (tab "RX"), each as a number and as its meaning.
// A tab is offered while its side's line is OTN. Writes and refreshes are the
// widgets' own; a change posts the frame's refresh, which re-reads every row.
#pragma once

#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"

class COpuLabelGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = 3;

    COpuLabelGrid(int port, bool receive);
    ~COpuLabelGrid() override;

    // The widget of a slot; null for an empty slot or one outside the grid.
    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};

class COpuLabelTab : public CTabSheetTabCtrl {
public:
    static constexpr int SHEET_ID = 3000;

    explicit COpuLabelTab(int port);
    ~COpuLabelTab() override;
    bool CanFocus() override { return true; }

    // 0 the send side's entry, 1 the receive side's.
    CTabParameter* getEntry(int order) const { return order == 0 || order == 1 ? m_pEntries[order] : nullptr; }
    COpuLabelGrid* getGrid(int order) const;

private:
    CTabParameter* m_pEntries[2];
};

class COtnLabelSetup : public CConfigTabPage {
public:
    static constexpr int PAGE_ID = 42005;

    explicit COtnLabelSetup(int port);
    ~COtnLabelSetup() override;

    COpuLabelTab* getTabs() const { return m_pLabelTab; }

private:
    COpuLabelTab* m_pLabelTab;
};
