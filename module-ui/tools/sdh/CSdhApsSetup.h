// The APS Tasks page (41206) of one port: the "APS Timing" sheet and the
// "APS Sequence" list of the K1/K2 capture, two tabs over the frame's
// byte-capture store of the port. The page does not close while the APS
// measurement or the capture runs, unless the close is forced.
#pragma once

#include "module-ui/aux-pages/CApsSetup.h"
#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"

class CApsEventSheet;
class CEventStore;

class CApsTab : public CTabSheetTabCtrl {
public:
    static constexpr int SHEET_ID = 3000;
    enum { TAB_TIMING = 0, TAB_SEQUENCE = 1, TAB_COUNT = 2 };

    // The store is the running frame's byte-capture store of the port (null without one).
    explicit CApsTab(int port);
    ~CApsTab() override;

    CTabParameter* getEntry(int slot) const { return slot >= 0 && slot < TAB_COUNT ? m_pEntries[slot] : nullptr; }
    CApsEventSheet* getSequenceSheet() const;

private:
    CTabParameter* m_pEntries[TAB_COUNT];
};

class CSdhApsSetup : public CConfigTabPage {
public:
    static constexpr int PAGE_ID = 41206;
    static constexpr int WARNING_ID = CApsSetup::WARNING_ID;
    static constexpr int WARNING_FLAGS = CApsSetup::WARNING_FLAGS;

    explicit CSdhApsSetup(int port);
    ~CSdhApsSetup() override;

    // While the APS measurement or the capture runs: 0, with the warning
    // when no popup is open; 1 when forced or neither runs.
    int isAbleClose(int forceClose) override;

    CApsTab* getTabs() const { return m_pApsTab; }
    int getPort() const { return m_nPort; }

private:
    CApsTab* m_pApsTab;
    int m_nPort;
};
