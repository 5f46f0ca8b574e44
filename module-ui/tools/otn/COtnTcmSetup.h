// The OTN TCM Tasks page (42008) of a port: six tabs "1" to "6", always
// offered, one per tandem connection level. Each level's sheet holds its
// monitoring switch over its alarm counts and its BIP-8 and BEI errors,
// which show only while the level is monitored.
#pragma once

#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CGridPairSheet.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CGuiTabSheet.h"
#include "module-ui/widgets/COwnedTabs.h"

// "Setup" over the level's "Enabled" switch.
class COtnTcmSetupGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = 2;
    COtnTcmSetupGrid(int port, int level);
    ~COtnTcmSetupGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};

class COtnTcmResultsGrid : public CGuiResultGrid {
public:
    static constexpr int ROWS = 7;
    static constexpr int PAIRS = 4;
    static constexpr int LABEL_WIDTH = 86;
    COtnTcmResultsGrid(int port, int level);
    ~COtnTcmResultsGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }
    // Counter `index` (0 or 1) of the row of two `pair` (0 to 3).
    CGuiObject* getCounter(int pair, int index) const
    {
        return pair >= 0 && pair < PAIRS && (index == 0 || index == 1) ? m_pPairs[pair][index] : nullptr;
    }

private:
    CGuiObject* m_pRows[ROWS];
    // The rows' counters; each row deletes its own.
    CGuiObject* m_pPairs[PAIRS][2] = {};
};

// `level` 0 to 5 is TCM1 to TCM6.
class COtnTcmSheet : public CGridPairSheet<COtnTcmSetupGrid, COtnTcmResultsGrid> {
public:
    COtnTcmSheet(int port, int level) : CGridPairSheet("COtnTcmSheet", port, level) {}
};

class COtnTcmTab : public COwnedTabs<6> {
public:
    explicit COtnTcmTab(int port);
};

class COtnTcmSetup : public CConfigTabPage {
public:
    static constexpr int PAGE_ID = 42008;

    explicit COtnTcmSetup(int port);
    ~COtnTcmSetup() override;
    int isWithToolBox() override { return 1; }

    COtnTcmTab* getTab() const { return m_pTcmTab; }

private:
    COtnTcmTab* m_pTcmTab;
};
