// The progress box of a DS3 loop up or down: fires the sequence's start
// event when created, reads the port's DS3 loop state every 0.5 s and shows
// it as one line. "OK" stops a sequence that still runs (and closes with 2),
// else closes with 1, which after a loop up starts the measurement whatever
// the outcome. A box closed any other way while the sequence runs stops it
// from its destructor, once.
#pragma once

#include "gui/framework/CSkinDialog.h"

class CWexaDs3LoopDetailsBox : public CSkinDialog {
public:
    static constexpr int TIMER_ID = 12312;
    static constexpr int PERIOD = 50;  // kit ticks: 0.5 s
    static constexpr int OK_ID = 1;

    CWexaDs3LoopDetailsBox(int port, bool up);
    ~CWexaDs3LoopDetailsBox() override;

    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;

    // The line for the last state shown; null when none is drawn.
    const char* text() const;
    int getLastState() const { return m_nLastState; }
    bool isUp() const { return m_bUp; }

private:
    // -1 while the state result is missing or not valid.
    int readState() const;
    // Not valid, or a state whose sequence still runs.
    bool running(int state) const;
    void fire(bool start);

    int m_nLastState = -1;
    int m_iPort;
    bool m_bUp;
    // Closed by "OK": the destructor fires nothing more.
    bool m_bClosed = false;
};
