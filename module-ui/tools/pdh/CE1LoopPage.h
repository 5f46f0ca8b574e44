// The V.54 page (41310) of one port: "Loop Up" and "Loop Down" send a V.54
// loop command over the E1 line's 64 kbit/s channel. Each press, when the
// port allows it, opens a progress box that starts the engine's E1 loop
// sequence, shows its state every 0.5 s and, closed before the sequence
// ended, stops it. A refusal shows the reason in an "Error" box.
#pragma once

#include "gui/framework/CMainPage.h"
#include "gui/framework/CSkinDialog.h"

class CE1LoopDetailsBox : public CSkinDialog {
public:
    static constexpr int TIMER_ID = 12312;
    static constexpr int PERIOD = 50;  // kit ticks: 0.5 s
    static constexpr int OK_ID = 1;

    CE1LoopDetailsBox(int port, bool loopUp);
    // Closed while the sequence may still run (the page left, the popups
    // cleared, shutdown, or never shown): stops it.
    ~CE1LoopDetailsBox() override;

    // Starts the sequence, then the poll.
    int onCreateChild() override;
    int onTimer(int timerId) override;
    int onPaint(CDC* dc) override;
    // OK: stops a sequence still running, then asks the frame to close the box.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The state's words in this box's kind; null for none.
    const char* stateText(int state) const;
    int getLastState() const { return m_nLastState; }
    bool isLoopUp() const { return m_bLoopUp; }

private:
    // The state now; -1 while the result is missing or not valid.
    int readState() const;
    void fireStop();

    int m_nLastState = -1;
    bool m_bLoopUp;
    int m_iPort;
    // Stopped, or closed after the end: nothing more to fire.
    bool m_bSettled = false;
};

class CE1LoopPage : public CMainPage {
public:
    static constexpr int PAGE_ID = 41310;
    static constexpr int LOOP_UP_ID = 41431;
    static constexpr int LOOP_DOWN_ID = 41432;
    static constexpr int ERROR_DIALOG_ID = 43000;
    static constexpr int LOOP_UP_DIALOG_ID = 43016;
    static constexpr int LOOP_DOWN_DIALOG_ID = 43015;

    CE1LoopPage(int port, const char* name);

    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }
    // The two buttons; -1 when they cannot be made.
    int onCreateChild() override;
    // A press (code 0): the port's checks, then the box. 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    int getPort() const { return m_iPort; }
    // The text of the first check that fails now, null when all pass.
    const char* refusal() const;

private:
    int m_iPort;
};
