// Stand-in of the module's LED logic until its subsystem builds it: the
// four LEDs of each port in the frame's menu entry (Signal, Frame, Pattern,
// ALM/ERR), each set from its table of current and history results
// (BrennLedTables.def). The chassis panel's summary state is not kept yet.
// User-interface thread only.
#pragma once

#include <vector>

class CBoolResult;
class CKestaMainFrame;

class CBrennLed {
public:
    // The LED states as the menu's LEDs show them.
    enum { STATE_NONE = 1, STATE_CLEAR = 2, STATE_ALARM = 3, STATE_HISTORY = 4 };
    enum { LED_FIRST_PORT1 = 40201, LED_FIRST_PORT2 = 40211 };

    // A table of one port: its results in order; an entry whose block is
    // not built is null.
    using CTable = std::vector<CBoolResult*>;

    // Fills the tables from the engine's result arrays. 0.
    int Init();
    // Sets the LEDs of port 1 and, in the dual test mode, of port 2;
    // nothing before Init. 0.
    int Update(CKestaMainFrame* frame);
    // Sets one LED from a port's tables and returns its state.
    static int SetLed(CKestaMainFrame* frame, int ledId, const CTable& current, const CTable& history);

    bool isInitialised() const { return m_bInit; }

private:
    enum { SIGNAL, FRAME, PATTERN, ALMERR, GROUPS };
    enum { PORTS = 2 };

    bool m_bInit = false;
    CTable m_current[PORTS][GROUPS];
    CTable m_history[PORTS][GROUPS];
};
