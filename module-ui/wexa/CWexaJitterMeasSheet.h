// CWexaJitterMeasSheet: one filter's sheet of the results pages' "Jitter"
// tab: the jitter graph over the filter's list and maximum (window 2341,
// 240 pixels high), and under it "Results" with "Current" and "Max" in
// unit intervals and their pass colours (window 90, 55 pixels). The
// values and the graph are read only while a measurement runs, on the
// 0.5 s timer; otherwise they stay as last drawn.
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiTabSheet.h"

class CBoolResult;
class CFloatListResult;
class CFloatResult;
class CGuiObject;
class CJitterGraph;

class CWexaJitterMeasSheet : public CGuiTabSheet {
public:
    static constexpr int TIMER_REFRESH = 1033;
    static constexpr int REFRESH_TICKS = 50;
    static constexpr int ID_GRAPH = 2341;
    static constexpr int ID_RESULTS = 90;
    static constexpr int GRAPH_HEIGHT = 240;
    static constexpr int RESULTS_HEIGHT = 55;

    // `first` picks the first filter's results, else the second's.
    CWexaJitterMeasSheet(int port, bool first);
    ~CWexaJitterMeasSheet() override;

    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;
    bool CanFocus() override { return true; }
    void updateData() override;
    void onPrint() override {}

    int getPort() const { return m_iPort; }
    CJitterGraph* getGraph() const { return m_pGraph; }
    CGuiObjectGrid& getResultGrid() { return m_grid; }
    // Current (0) and Max (1).
    CGuiObject* getResult(int i) const { return i >= 0 && i < 2 ? m_pValues[i] : nullptr; }
    CFloatResult* getCurrentResult() const { return m_pCurrent; }

private:
    CGuiObjectGrid m_grid;
    CJitterGraph* m_pGraph = nullptr;
    CGuiObject* m_pTitle = nullptr;
    CGuiObject* m_pRow = nullptr;
    CGuiObject* m_pValues[2] = {};
    CGuiObject* m_pSlots[2] = {};
    CFloatListResult* m_pList = nullptr;
    CFloatResult* m_pCurrent = nullptr;
    CBoolResult* m_pCurrentPass = nullptr;
    CFloatResult* m_pMaximum = nullptr;
    CBoolResult* m_pMaximumPass = nullptr;
    int m_iPort;
};
