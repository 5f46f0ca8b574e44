// CGuiSummaryResult: a row of the summary grid that judges a list of alarm
// or error records of one layer: red while one is present now, yellow while
// none is but one was counted in the measurement, green when every record
// taken into account is clean, a black "*" while none is taken into account.
// A record's current result counts only while valid and not suppressed by a
// higher-layer alarm; its count is judged on its own validity, even when its
// current result is not taken into account: a count above 0 stands while a
// higher alarm holds the record, but a held record is never clean, so a row
// whose records are all held reads "*", as they read on the grids. A row
// told its port judges nothing ("*") until that port's measurement has
// started. The lists belong to the page.
#pragma once

#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/CGuiResult.h"

#include <cstdint>

class CWnd;
class CEnumParameter;

enum eSummaryState { SUMMARY_NONE = 0, SUMMARY_PRESENT = 1, SUMMARY_HISTORY = 2, SUMMARY_OK = 3 };

// The item's state over a list ended by a null record.
int SummaryState(const sSummaryAlarmResult* records);
int SummaryState(const sSummaryErrorResult* records);
// The first pass alone: SUMMARY_NONE, SUMMARY_PRESENT or SUMMARY_OK.
int SummaryCurrentState(const sSummaryAlarmResult* records);
int SummaryCurrentState(const sSummaryErrorResult* records);

class CGuiSummaryResult : public CGuiResult {
public:
    // The owner and the word take no part in its behaviour.
    CGuiSummaryResult(CBoolParameter* condition, const char* title, CWnd* owner, uint16_t word);

    // Fills the value box with the paint context's brush and has the item
    // draw its state into it.
    void onDraw(CDC* dc) override;
    virtual void drawResult(CDC* dc, RECT box) = 0;

    // The state drawn last (eSummaryState).
    int getState() const { return m_nState; }
    // The port whose measurement start the row waits for.
    void setPort(int port) { m_nPort = port; }

protected:
    // The state, or SUMMARY_NONE before the row's port has started.
    int judged(int state) const;

    // The state's text in its colour, right-aligned (none without
    // `withText`); the text colour black after.
    void drawState(CDC* dc, RECT box, int state, const char* present, const char* history, bool withText = true);

    int m_nState = SUMMARY_NONE;
    int m_nPort = -1;  // none: judged at once
};

class CGuiSummaryAlarmResult : public CGuiSummaryResult {
public:
    CGuiSummaryAlarmResult(CBoolParameter* condition, const char* title, sSummaryAlarmResult* records, CWnd* owner,
                           uint16_t word);
    void drawResult(CDC* dc, RECT box) override;
    void onPrint() override;

protected:
    sSummaryAlarmResult* m_pRecords;
};

class CGuiSummaryErrorResult : public CGuiSummaryResult {
public:
    CGuiSummaryErrorResult(CBoolParameter* condition, const char* title, sSummaryErrorResult* records, CWnd* owner,
                           uint16_t word);
    void drawResult(CDC* dc, RECT box) override;
    void onPrint() override;

protected:
    sSummaryErrorResult* m_pRecords;
};

// The external clock's row: its present text names the input the
// transmitter clock takes (ppParamTxClkExtPort); another value draws no text.
class CGuiSummaryExtClkResult : public CGuiSummaryResult {
public:
    CGuiSummaryExtClkResult(int port, CBoolParameter* condition, const char* title, sSummaryAlarmResult* records,
                            CWnd* owner, uint16_t word);
    void drawResult(CDC* dc, RECT box) override;
    // Prints nothing.
    void onPrint() override {}

protected:
    sSummaryAlarmResult* m_pRecords;
    int m_nInputPort;
};
