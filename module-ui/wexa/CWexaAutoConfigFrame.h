// CWexaAutoConfigFrame: what the automatic configuration boxes (popup 43007)
// share: the button sets of both modes, the search timer, the OK, Exit and
// Rescan commands, the close message, the rapid-update switch, the copy of
// the found receive settings to the transmitter and the restore of the
// receiver from the transmitter. A box gives its states' kinds, its step and
// its copy rows; the frame runs the ticks.
#pragma once

#include "gui/framework/CSkinDialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CBoolResult;
class CDC;
class CParameter;

namespace wexa {

// A receive setting and its transmit twin.
struct SCopyRow {
    const char* rx;
    const char* tx;
    bool pattern;  // copied only with the pattern, never restored
};

// What a tick does in a state.
enum ETickAction : int {
    TICK_NONE = 0,
    TICK_RUN,             // evaluate (again) and re-arm the timer
    TICK_RESTORE,         // put the receiver back
    TICK_RESCAN_RESTORE,  // monitor mode: offer "Rescan"; put the receiver back
    TICK_LIVE,            // in-service monitoring, copy without the pattern, offer OK and Rescan
    TICK_FOUND,           // copy with the pattern, offer OK and Rescan
    TICK_IN_SERVICE,      // in-service monitoring only
};

// The engine's value lists: a name table's text, "?" outside it.
const char* nameOf(const char* const* table, int count, int value);

// A box's search state: its step from there (none: a final state) and what
// the tick does after an evaluation leads there.
template <class TBox>
struct SSearchState {
    int value;
    int (TBox::*step)();
    ETickAction tick;
};

}  // namespace wexa

class CWexaAutoConfigFrame : public CSkinDialog {
public:
    static constexpr int POPUP_ID = 43007;
    static constexpr int TIMER_ID = 12312;
    static constexpr int STEP_TICKS = 70;
    static constexpr int FIRST_TICKS = 150;
    enum { ID_OK = 1, ID_EXIT = 2, ID_RESCAN = 71 };

    // Switches rapid update off and puts the receiver back.
    ~CWexaAutoConfigFrame() override;

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;

    // One transaction copying the rows to the transmitter (the pattern rows
    // only with withPattern); the vote.
    bool copyToTx(bool withPattern);
    // One transaction copying the transmitter back to the receiver (never
    // the pattern); the vote.
    bool restoreSettings();
    // The port's evaluation manager's rapid update.
    void setRapidUpdate(bool on);

    // The entry of the mode's pattern list; -1 at its end.
    virtual int getPattern(int index) const = 0;
    // The receiver out of service on that entry, inverted or not, in one
    // transaction; a refusal counts for the step.
    bool setPrbs(int index, bool inverted);

    int getState() const { return m_nState; }
    bool isMonitor() const { return m_bMonitor; }
    int getPort() const { return m_nPort; }

protected:
    // evaluateAtOpen: the first evaluation runs at opening (and at Rescan)
    // with the first tick FIRST_TICKS later, and a tick acts on the state
    // before evaluating; else the first tick evaluates after STEP_TICKS and
    // a tick acts on the state the evaluation gives.
    CWexaAutoConfigFrame(const char* title, int port, bool monitor, bool evaluateAtOpen, const wexa::SCopyRow* rows,
                         int rowCount, CWnd* parent);

    // One evaluation step from the state; the next state.
    virtual int updateState(int state) = 0;
    virtual wexa::ETickAction tickAction(int state) const = 0;

    // The port's parameter of that key (null when the engine has none).
    CParameter* param(const char* key) const;
    int readInt(const char* key) const;
    bool readBool(const char* key) const;
    // A current result's value, and its suppression by a higher-layer alarm;
    // a result the engine does not have is off and not suppressed.
    bool on(const char* key) const;
    bool validOn(const char* key) const;
    bool suppressed(const char* key) const;
    // Writes a value by the parameter's kind (enum, bool, 8-bit number).
    static void writeValue(CParameter* p, int value);
    // StartWrite, the writes, Vote, then Execute or Recover; the vote.
    template <class F>
    bool transact(F&& writes);
    // "RX:PRBS:OOS" = value in one transaction.
    bool setOutOfService(bool value);
    void showButton(int id, bool show);
    // A write of the step: a refusal makes the step end in the refused
    // state. ok.
    bool noted(bool ok);
    // The step of a state of the box's table (each value at its index); the
    // state stays where it has none, and a refused write ends in `refused`.
    template <class TBox, size_t N>
    int runStep(const wexa::SSearchState<TBox> (&states)[N], int state, int refused);
    template <class TBox, size_t N>
    static wexa::ETickAction tickOf(const wexa::SSearchState<TBox> (&states)[N], int state);
    // A line of the last painting; empty outside the lines.
    template <size_t N>
    static const std::string& lineOf(const std::string (&lines)[N], int line);
    // The painting's start: texts black on transparent, boxes light; the
    // client rectangle.
    RECT beginPaint(CDC* dc);

    int m_nState = 0;
    const bool m_bMonitor;
    const int m_nPort;
    int m_nPatternIndex = 0;
    bool m_bInverted = false;
    bool m_bRefused = false;

private:
    CBoolResult* result(const char* key) const;
    bool copyRows(bool toTx, bool withPattern);
    void act(int state);
    void restart();

    const bool m_bEvaluateAtOpen;
    const wexa::SCopyRow* m_pRows;
    int m_nRows;
};

#include "engine/core/AppParamManager.h"
#include "engine/core/WriteTransaction.h"

template <class F>
bool CWexaAutoConfigFrame::transact(F&& writes)
{
    CWriteTransaction transaction(ppParameterManager[m_nPort], 0);
    writes();
    return transaction.Commit();
}

template <class TBox, size_t N>
int CWexaAutoConfigFrame::runStep(const wexa::SSearchState<TBox> (&states)[N], int state, int refused)
{
    const wexa::SSearchState<TBox>* row =
        state >= 0 && static_cast<size_t>(state) < N && states[state].value == state ? &states[state] : nullptr;
    if (row == nullptr || row->step == nullptr)
        return state;
    m_bRefused = false;
    const int next = (static_cast<TBox*>(this)->*row->step)();
    return m_bRefused ? refused : next;
}

template <class TBox, size_t N>
wexa::ETickAction CWexaAutoConfigFrame::tickOf(const wexa::SSearchState<TBox> (&states)[N], int state)
{
    return state >= 0 && static_cast<size_t>(state) < N && states[state].value == state ? states[state].tick
                                                                                        : wexa::TICK_NONE;
}

template <size_t N>
const std::string& CWexaAutoConfigFrame::lineOf(const std::string (&lines)[N], int line)
{
    static const std::string none;
    return line >= 0 && static_cast<size_t>(line) < N ? lines[line] : none;
}
