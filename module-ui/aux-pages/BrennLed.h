// CBrennLed: the module's four LEDs of each port in the frame's menu entry
// (Signal, Frame, Pattern, ALM/ERR), each set from a table of current
// results and a table of history results (BrennLedTables.def), and the
// module's summary state in the chassis panel's port set of this program.
// User-interface thread only; the results are read as the engine committed
// them, without a lock.
#pragma once

class CBoolResult;
class CHistoryBoolResult;
class CKestaMainFrame;

class CBrennLed {
public:
    // The LED states as the menu's LEDs show them.
    enum { STATE_NONE = 1, STATE_CLEAR = 2, STATE_ALARM = 3, STATE_HISTORY = 4 };
    enum { LED_FIRST_PORT1 = 40201, LED_FIRST_PORT2 = 40211 };
    // The panel's status word: no state, all clear, alarm or error.
    enum { PANEL_NONE = 1, PANEL_CLEAR = 2, PANEL_ALARM = 3 };

    // A table entry: an engine result array indexed by port. A table ends
    // with a null entry.
    using CCurrentEntry = CBoolResult* const*;
    using CHistoryEntry = CHistoryBoolResult* const*;

    CBrennLed() = default;
    // Puts the attached port set's status back to 1.
    ~CBrennLed();
    CBrennLed(const CBrennLed&) = delete;
    CBrennLed& operator=(const CBrennLed&) = delete;

    // Fills the tables and attaches this program's port set of the chassis
    // panel when there is one. 0.
    int Init();
    // Sets port 1's LEDs and, in the dual test mode, port 2's; then the
    // panel's status. On a lost module link every LED reads none and so
    // does the panel. Nothing before Init. 0.
    int Update(CKestaMainFrame* frame);
    // Sets one LED (nothing without a frame) from a port's tables and
    // returns its state: alarm while a current result is set, history while
    // a history result is, clear while a current result is valid, else none.
    // A current result that a higher alarm suppresses counts as none, as in
    // the results and their summary, and its history with it.
    static int SetLed(CKestaMainFrame* frame, int ledId, const CCurrentEntry* current, const CHistoryEntry* history,
                      int port);
    static int SetLedBlocked(CKestaMainFrame* frame, int ledId, const CCurrentEntry* current,
                             const CHistoryEntry* history, int port);

    bool isInitialised() const { return m_bInit != 0; }
    // The attached port set's record, or null.
    unsigned char* getPortSet() const { return m_pPortSet; }

private:
    enum { SIGNAL, FRAME, PATTERN, ALMERR, GROUPS };
    // The tables' sizes with their end mark.
    enum { CAP_SIGNAL = 3, CAP_FRAME = 17, CAP_PATTERN = 3, CAP_ALMERR = 159 };
    enum { CAP_ALL = CAP_SIGNAL + CAP_FRAME + CAP_PATTERN + CAP_ALMERR };

    struct STables {
        CCurrentEntry* current;
        CHistoryEntry* history;
        int capacity;
    };
    STables tables(int group);

    CCurrentEntry m_tLedCurrent[CAP_ALL] = {};
    CHistoryEntry m_tLedHist[CAP_ALL] = {};
    int m_bInit = 0;
    unsigned char* m_pPortSet = nullptr;
};
