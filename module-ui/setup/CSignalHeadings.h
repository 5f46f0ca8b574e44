// The column headings of the Signal tab. "TX" and "RX" open the copy
// dialog and run the chosen copy on the heading's own worker thread while
// the please-wait box is up; "Coupled" opens the decouple dialog. Neither
// opens while a measurement runs.
#pragma once

#include "engine/core/Thread.h"
#include "module-ui/widgets/CGuiLabel.h"

class CTxRxLabel : public CGuiLabel, public CThread {
public:
    enum ECommand { COPY_COUPLED = 101, COPY_TX_IS_RX = 102, COPY_RX_IS_TX = 103 };
    static constexpr int INFO_ID = 43000;
    static constexpr int DIALOG_ID = 43002;
    static constexpr int WAIT_ID = 43012;

    CTxRxLabel(int port, const char* title);
    // The worker uses this object: it ends first.
    ~CTxRxLabel() override;

    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    void onPrint() override {}
    bool isBusy() override { return IsRunning(); }
    void Run(void* arg) override;

    void setCommand(int command) { m_nCommand = command; }
    int getCommand() const { return m_nCommand; }
    int getPort() const { return m_nPort; }
    // What the worker's posts need, taken on the user-interface thread
    // before the box starts it: the box's tag, this heading's id and handle.
    void prepareRun(LPARAM waitTag);

private:
    int m_nPort;
    int m_nCommand = 0;
    LPARAM m_nWaitTag = 0;
    int m_nWindowId = 0;
    HWND m_hWindow = HWND_INVALID;
};

class CCoupledLabel : public CGuiLabel {
public:
    static constexpr int DIALOG_ID = 43003;

    CCoupledLabel(int port, const char* title);

    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    void onPrint() override {}

    int getPort() const { return m_nPort; }

private:
    int m_nPort;
};

namespace signalsetup {
// True (and the information box shown) while a measurement runs on the port.
bool refuseWhileMeasuring(CWnd* owner, int port);
}  // namespace signalsetup
