// CAutoConfig: the Auto-config tab of the setup page. It finds out what the
// port receives by a timed search through 90 states (AutoConfigTables.h):
// each step applies one state's settings to the receiver (and the
// transmitter while coupled) in one transaction, waits, judges the results
// and reports the levels that passed; while it runs, the row over the
// buttons names the state being tried in the signal sheets' words
// (AutoConfigWords.def). "Fast" first checks the settings in force. Init is
// applied on the sheet's own worker behind the please-wait box 43012.
// A search changes only what it found: when it ends (at its verdict or by
// "Stop") every receive setting (and transmit setting while coupled) goes
// back to what it was before the start, except the settings of the levels
// it went past that the signal found has (AutoConfigObjects.def's levels);
// a search left with the tab or the page puts everything back, and the
// port's next tab says so. Before its first search the rows under the band
// say in dark grey what "Fast" and "Start" do (a hint; reports are black).
// isBusy holds while the worker runs, and the destructor stops the timers,
// joins the worker and closes the box, so nothing outlives the sheet.
// Without every receive object the search reads or writes, the tab only
// says that it is not available.
#pragma once

#include "engine/core/Thread.h"
#include "module-ui/setup/AutoConfigObjects.h"
#include "module-ui/setup/AutoConfigTables.h"
#include "module-ui/widgets/CGuiTabSheet.h"
#include "module-ui/widgets/CSettingsSnapshot.h"

#include <string>
#include <vector>

class CParamManager;
class CParameter;

class CAutoConfig : public CGuiTabSheet, public CThread {
public:
    enum { ID_STOP = 3, ID_START = 91, ID_FAST = 92 };
    static constexpr int TIMER_STEP = 1033;
    static constexpr int TIMER_WORKER = 1034;
    static constexpr int POPUP_WAIT = 43012;
    static constexpr int POPUP_INFO = 43000;
    static constexpr int BAND = 30;  // title band and report rows

    // The port's objects from the engine.
    explicit CAutoConfig(int port);
    // Objects given by the caller (a test's own manager).
    CAutoConfig(int port, const autoconfig::SObjects& objects);
    ~CAutoConfig() override;

    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return true; }
    void updateData() override {}
    bool isBusy() override { return IsRunning(); }
    virtual bool SetAndShowFocus(bool focus) { return focus; }
    void Run(void* arg) override;

    // Applies the current state in one transaction; whether the vote passed.
    bool SetState();
    // Writes one state's settings (and those it implies) into the open transaction.
    void SetState(eAutoConfig state);
    // One evaluation step: judges the current state, leaves the next one.
    void EvalState();
    // The quick check of a "Fast" run.
    void RapidStart();
    void Report(const char* text);

    bool isAvailable() const { return m_pMissing == nullptr; }
    // The first object the search needs that this build lacks.
    const char* getMissing() const { return m_pMissing; }
    bool isRunning() const { return m_bRunning; }
    eAutoConfig getState() const { return m_eState; }
    void setState(eAutoConfig state) { m_eState = state; }
    const std::vector<const char*>& getReports() const { return m_reports; }
    bool isLineStaged() const { return m_bStageLine; }
    int getPort() const { return m_nPort; }
    const autoconfig::SObjects& getObjects() const { return m_objects; }
    // The levels the search has gone past (autoconfig::ELevel): those below it.
    autoconfig::ELevel getPassed() const { return m_ePassed; }
    // The state's words as the row over the buttons names it; empty for
    // none.
    std::string trialWords(eAutoConfig state) const;

private:
    void start(bool fast);
    void stop();
    void step();
    void pollWorker();
    // The row over the buttons that names the state being tried.
    RECT tryingRow();
    // Ends the search's timers and worker, and the worker's box; a search
    // still going puts the port back as it found it.
    void halt();
    // The settings back as they were before the start, but those found
    // (keepFound); the vote. Nothing to do once they are settled.
    bool settle(bool keepFound);
    // The settings of the levels passed that the signal found has.
    std::vector<CParameter*> foundSettings() const;
    // After a step from `from` to `to`: the levels gone past.
    void notePassed(eAutoConfig from, eAutoConfig to);
    void postRefresh();
    CParamManager* manager() const;
    // A parameter write followed by its transmit twin while coupled.
    void write(autoconfig::EParam id, int32_t value);
    bool test(autoconfig::ETest test) const;
    bool concatenated() const;
    bool inRange(const CFloatResult* offset) const;
    bool flag(const CBoolResult* result) const;
    bool sonet() const;
    int32_t read(autoconfig::EParam id) const;
    void reportPair(const char* sonetText, const char* sdhText);
    bool rapidLine();  // false at an early stop
    void rapidPayload(int hiRate, bool sdhVariant);
    void rapidDs1(bool sdhVariant);

    bool m_bRunning = false;
    bool m_bSearched = false;  // a search has started: the hint is gone
    eAutoConfig m_eState = acEnd;
    std::vector<const char*> m_reports;
    int m_nPort;
    bool m_bStageLine = false;
    autoconfig::SObjects m_objects;
    const char* m_pMissing;
    LPARAM m_nBoxTag = 0;
    // The port's settings before the start, until the search is settled.
    CSettingsSnapshot m_before;
    autoconfig::ELevel m_ePassed = autoconfig::LevelLine;
};
