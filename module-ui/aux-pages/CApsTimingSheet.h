// CApsTimingSheet: the APS switch-time measurement of one port: the setup
// grid (window 3101) over the results grid (3102), with Start or Stop under
// them as the measurement's running flag reads. Start and Stop fire the
// measurement's status events; the engine sets the flag, and a watch on it
// posts 2341, which swaps the buttons and refreshes the setup grid. It is
// the E1 APS page's content and the SDH/SONET APS page's "APS Timing" tab.
//
// The watch is reached by the engine's thread only while the sheet has its
// window: it is made when the window is attached and deleted before it is
// detached.
#pragma once

#include "module-ui/aux-pages/CApsTimingGrids.h"
#include "module-ui/widgets/CGuiTabSheet.h"

class CBoolParameter;
class CGuiBoolExecutable;

class CApsTimingSheet : public CGuiTabSheet {
public:
    static constexpr int ID_START = 101;
    static constexpr int ID_STOP = 102;
    static constexpr int ID_SETUP = 3101;
    static constexpr int ID_RESULTS = 3102;
    static constexpr int ID_RUNNING_CHANGED = 2341;
    static constexpr int SETUP_HEIGHT = 140;
    static constexpr int RESULTS_HEIGHT = 160;
    // The band the running flag's change repaints, below the sheet's top.
    static constexpr int BAND_TOP = 19;
    static constexpr int BAND_BOTTOM = 169;

    explicit CApsTimingSheet(int port);
    ~CApsTimingSheet() override;

    int destroyWindow(int flag) override;
    int onAttachCplusplus(HWND hWnd) override;
    int onDetachCplusplus() override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool CanFocus() override { return true; }
    void updateData() override;

    int getPort() const { return m_nPort; }
    CApsTimingSetupGrid* getSetupGrid() { return &m_setup; }
    CApsTimingResultsGrid* getResultsGrid() { return &m_results; }

private:
    void showButtons();

    CApsTimingSetupGrid m_setup;
    CApsTimingResultsGrid m_results;
    int m_nPort;
    CBoolParameter* m_pRunning;
    CGuiBoolExecutable* m_pWatch = nullptr;
};
