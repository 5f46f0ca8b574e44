// The loop tool box of the FEAC Tasks page and the progress box of its loop
// commands, until the customer-edition pages build their own. A tool box
// shows each button while the port's loop flag of that button reads true; a
// press reaches the owner page's onCommand with code 0.
// A progress box fires its sequence's start event when created, shows the
// sequence's state every 0.5 s, and stops a still-running sequence once: on
// its button, or from its destructor when closed any other way.
#pragma once

#include "gui/framework/CSkinDialog.h"
#include "gui/framework/CToolBox.h"

class CBoolStatusEvent;
class CEnumResult;

namespace loopboxes {
enum EKind { kDs1, kDs3 };
}

class CLoopToolBox : public CToolBox {
public:
    // Refreshes the buttons' visibility from the port's flags.
    int resetContent(int id) override;
    int createTools() override;

    loopboxes::EKind getKind() const { return m_eKind; }

protected:
    CLoopToolBox(loopboxes::EKind kind, int port, const char* name, CWnd* owner);

private:
    loopboxes::EKind m_eKind;
    int m_iPort;
};

class CDs3LoopToolBox : public CLoopToolBox {
public:
    CDs3LoopToolBox(int port, const char* name, CWnd* owner) : CLoopToolBox(loopboxes::kDs3, port, name, owner) {}
};

class CLoopProgressBox : public CSkinDialog {
public:
    static constexpr int TIMER_ID = 12312;
    static constexpr int PERIOD = 50;  // kit ticks: 0.5 s
    static constexpr int OK_ID = 1;

    // The port's start and stop events and state result of the kind's
    // sequence all exist: without them a box would show nothing.
    static bool hasSequence(loopboxes::EKind kind, int port, bool loopUp);

    // Closed while the sequence may still run: stops it.
    ~CLoopProgressBox() override;

    int onCreateChild() override;
    int onTimer(int timerId) override;
    int onPaint(CDC* dc) override;
    // OK: stops a sequence still running, then asks the frame to close the box.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The state's words; null for a state without any.
    const char* stateText(int state) const;
    int getLastState() const { return m_nLastState; }
    bool isLoopUp() const { return m_bLoopUp; }

protected:
    CLoopProgressBox(loopboxes::EKind kind, int port, bool loopUp);

private:
    // -1 while the result is missing or not valid.
    int readState() const;
    bool running(int state) const;
    void fireStop();

    loopboxes::EKind m_eKind;
    int m_iPort;
    bool m_bLoopUp;
    int m_nLastState = -1;
    // Stopped, or closed after the end: nothing more to fire.
    bool m_bSettled = false;
};

class CWexaDs3LoopDetailsBox : public CLoopProgressBox {
public:
    CWexaDs3LoopDetailsBox(int port, bool loopUp) : CLoopProgressBox(loopboxes::kDs3, port, loopUp) {}
};
