// CJitterMeasSheet: the "Jitter Measurement & Generation" page of a port
// (41211, 41311, 41411). While open, the port's engine is in its jitter
// mode. Start and Stop only fire the engine's status events; the buttons
// follow the measurement switch, whose changes come back as command 2341.
// While measuring, the results and the graph refresh every 500 ms.
#pragma once

#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"

class CGuiBoolExecutable;
class CGuiObject;
class CJitterGraph;

class CJitterMeasSheet : public CConfigPage {
public:
    static constexpr int ID_SWITCH_CHANGED = 2341;
    static constexpr int ID_STOP = 2342;
    static constexpr int ID_START = 2343;
    static constexpr int TIMER_REFRESH = 1033;
    static constexpr int REFRESH_TICKS = 50;
    static constexpr int ID_RESULTS = 90;
    static constexpr int ID_GRAPH = 91;
    static constexpr int ID_SETUP = 92;
    static constexpr int POPUP_ABORTED = 40011;
    static constexpr int POPUP_STOP_FIRST = 40003;
    static constexpr int RATES = 5;
    static constexpr int SETUP_ENTRIES = 1 + 2 * RATES;
    static constexpr int GENERATOR_MEMBERS = 3;

    explicit CJitterMeasSheet(int port);
    ~CJitterMeasSheet() override;

    int onCreateChild() override;
    // The grids and the graph are the sheet's own: their windows go before
    // the base deletes the children it finds.
    int destroyWindow(int erase) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;
    int onClose() override;
    int isAbleClose(int force) override;
    int getTopNavigationText(char* buf, size_t size) override;
    void onPrint() override {}
    void updateData() override;
    virtual bool CanFocus() { return true; }

    int getPort() const { return m_iPort; }
    CJitterGraph* getGraph() const { return m_pGraph; }
    CGuiObjectGrid& getResultGrid() { return m_results; }
    CGuiObjectGrid& getSetupGrid() { return m_setup; }
    CGuiObject* getSetupEntry(int i) const { return i >= 0 && i < SETUP_ENTRIES ? m_pSetup[i] : nullptr; }
    // Current (0) and Max (1).
    CGuiObject* getResult(int i) const { return i >= 0 && i < 2 ? m_pResultRow[i] : nullptr; }

private:
    // Start while the switch is off, Stop while it is on.
    void showButtons(bool running);
    bool measuring() const;

    CGuiObjectGrid m_results;
    CGuiObjectGrid m_setup;
    CGuiObject* m_pResultEntries[2] = {};
    CGuiObject* m_pResultRow[2] = {};
    CGuiObject* m_pSetup[SETUP_ENTRIES] = {};
    CGuiObject* m_pGenerator[RATES][GENERATOR_MEMBERS] = {};
    CJitterGraph* m_pGraph = nullptr;
    CGuiBoolExecutable* m_pSwitch = nullptr;
    int m_iPort;
};
