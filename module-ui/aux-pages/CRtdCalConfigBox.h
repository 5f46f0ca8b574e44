// The calibration box of the round-trip delay page (popup 43007): asks for
// a loopback, starts the engine's calibration, polls its state every 0.7 s
// and, when it completed, stores the measured time as the calibration
// constant. A box that goes while its calibration runs stops it.
#pragma once

#include "gui/framework/CSkinDialog.h"

enum eRtdCalState : int { kRtdCalPrompt = 0, kRtdCalInProgress = 1, kRtdCalFailed = 2, kRtdCalComplete = 3 };

class CRtdCalConfigBox : public CSkinDialog {
public:
    static constexpr int DIALOG_ID = 43007;
    static constexpr unsigned long DIALOG_FLAGS = 12320;
    static constexpr int TIMER_ID = 12312;
    static constexpr int PERIOD = 70;  // kit ticks: 0.7 s
    static constexpr int OK_ID = 1;
    static constexpr int CANCEL_ID = 2;
    static constexpr int RESCAN_ID = 71;
    static constexpr int RESULT_DONE = 1, RESULT_CANCELLED = 2;

    CRtdCalConfigBox(int port, CWnd* owner);
    // Gone while its calibration still ran (the frame closed it, the page
    // was left): stops it.
    ~CRtdCalConfigBox() override;

    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;

    // The state that follows `state` after one poll.
    eRtdCalState updateState(eRtdCalState state);
    // Stores the measured calibration time as the constant; false when
    // the engine refused it.
    bool setCalibration();

    eRtdCalState getState() const { return m_eState; }
    // The state's words; null outside the table.
    static const char* stateText(int state);

private:
    void start();
    void showButton(int id, bool shown);
    void close(int result);

    eRtdCalState m_eState = kRtdCalPrompt;
    int m_nPort;
    // Started and neither cancelled nor completed: the destructor stops it.
    bool m_bRunning = false;
};
