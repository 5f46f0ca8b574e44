// The Trace Identifier page (41204) of one port: the J0, J1 and J2 traces
// the transmitter sends (TX) and the receiver expects (RX), with the
// mismatch switches and the received traces. Each sheet holds a settings
// grid over a result grid; SDH or SONET naming is fixed when the page is
// built.
#pragma once

#include "module-ui/tools/sdh/CTraceGrids.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CGuiTabSheet.h"

// A settings grid (window 3101, 140 pixels) over a result grid (3102, 160
// pixels) of one port and side.
template <class TGrid, class TResults>
class CTraceSheet : public CGuiTabSheet {
public:
    static constexpr int SETUP_ID = 3101;
    static constexpr int RESULTS_ID = 3102;
    static constexpr int SETUP_HEIGHT = 140;
    static constexpr int RESULTS_HEIGHT = 160;

    ~CTraceSheet() override;

    int onCreateChild() override;
    int destroyWindow(int flag) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool CanFocus() override { return true; }
    void updateData() override;

    TGrid& getSetupGrid() { return m_setup; }
    TResults& getResultGrid() { return m_results; }

protected:
    CTraceSheet(const char* name, int port, bool rx);

private:
    TGrid m_setup;
    TResults m_results;
};

class CRsTraceSheet : public CTraceSheet<CRsTraceGrid, CRsTraceResultGrid> {
public:
    CRsTraceSheet(int port, bool rx) : CTraceSheet("CRsTraceSheet", port, rx) {}
};

class CHpTraceSheet : public CTraceSheet<CHpTraceGrid, CHpTraceResultGrid> {
public:
    CHpTraceSheet(int port, bool rx) : CTraceSheet("CHpTraceSheet", port, rx) {}
};

// Shown as J1 with a TU-3 and as J2 with a multiframed container; both
// edit the same low-order trace.
class CLpTraceSheet : public CTraceSheet<CLpTraceGrid, CLpTraceResultGrid> {
public:
    CLpTraceSheet(int port, bool rx) : CTraceSheet("CLpTraceSheet", port, rx) {}
};

// The trace tabs of one side (`rx`: the expected traces).
class CTraceByteTab : public sdhtools::CSdhTabs<4> {
public:
    CTraceByteTab(int port, bool rx);
};

// TX and RX.
class CTraceTab : public sdhtools::CSdhTabs<2> {
public:
    explicit CTraceTab(int port);
};

class CTraceSetup : public CConfigTabPage {
public:
    static constexpr int PAGE_ID = 41204;

    explicit CTraceSetup(int port);
    ~CTraceSetup() override;

    CTraceTab* getTabs() const { return m_pTraceTab; }

private:
    CTraceTab* m_pTraceTab;
};
