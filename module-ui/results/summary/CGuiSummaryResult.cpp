/*
 * Reduces a list of alarm or error records to one summary state and paints or prints that state as
 * a row's value. On paint, onDraw clears the value box and calls drawResult, which passes
 * SummaryState through judged to drawState. Printing uses SummaryCurrentState instead, so earlier
 * counts play no part in it. The list walks are templates because the two record types differ but
 * both carry pCur and pCnt. Results are read for the group that CGuiObject::getGroup() gives at
 * the time of the call.
 */
#include "module-ui/results/summary/CGuiSummaryResult.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/MeasurementStart.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

bool takenIntoAccount(const CResult* r)
{
    const uint8_t g = CGuiObject::getGroup();
    return r->IsValid(g) && !r->ReadSuppressed(g);
}

// One present record decides at once; otherwise a single clean record is enough for SUMMARY_OK. A
// null or empty list, or one with no record taken into account, stays SUMMARY_NONE.
template <class TRecord>
int currentState(const TRecord* records)
{
    int state = SUMMARY_NONE;
    for (const TRecord* e = records; e && e->pCur; ++e) {
        if (!takenIntoAccount(e->pCur))
            continue;
        state = SUMMARY_OK;
        if (e->pCur->Read(CGuiObject::getGroup()))
            return SUMMARY_PRESENT;
    }
    return state;
}

// A record that a higher alarm holds now (its current result or its count
// suppressed) is not measured now.
template <class TRecord>
bool held(const TRecord* e)
{
    const uint8_t g = CGuiObject::getGroup();
    return e->pCur->ReadSuppressed(g) || e->pCnt->ReadSuppressed(g);
}

// The second pass only runs when nothing is present now. Example: a clean current result with a
// count of 3 gives SUMMARY_OK in the first pass and SUMMARY_HISTORY here. The walk ends on pCnt
// while held() reads pCur, so both pointers of a record must be set together.
template <class TRecord>
int state(const TRecord* records)
{
    int s = currentState(records);
    if (s == SUMMARY_PRESENT)
        return s;
    // The end record is found by the count field here.
    for (const TRecord* e = records; e && e->pCnt; ++e) {
        const uint8_t g = CGuiObject::getGroup();
        // An invalid count changes nothing: the result of the first pass stands.
        if (!e->pCnt->IsValid(g))
            continue;
        // A count stands while its record is held, as the layer's page and
        // the remote line read it; but a held record is never clean.
        if (e->pCnt->Read(g) != 0)
            return SUMMARY_HISTORY;
        // A valid count of 0 makes the row clean even if no current result was valid. With one
        // held record and a count of 0, s stays SUMMARY_NONE.
        if (!held(e))
            s = SUMMARY_OK;
    }
    return s;
}

// Expects a state from the first pass: whatever is neither none nor OK prints the present text.
void printCurrent(int current, const char* present)
{
    std::printf("\t%s", current == SUMMARY_NONE ? "*" : current == SUMMARY_OK ? g_pOKStr : present);
}

}  // namespace

int SummaryState(const sSummaryAlarmResult* records)
{
    return state(records);
}

int SummaryState(const sSummaryErrorResult* records)
{
    return state(records);
}

int SummaryCurrentState(const sSummaryAlarmResult* records)
{
    return currentState(records);
}

int SummaryCurrentState(const sSummaryErrorResult* records)
{
    return currentState(records);
}

CGuiSummaryResult::CGuiSummaryResult(CBoolParameter* condition, const char* title, CWnd* /*owner*/, uint16_t /*word*/)
    : CGuiResult(condition, title, false)
{
}

int CGuiSummaryResult::judged(int state) const
{
    // The || binds before the ?:, so a row without a port (-1) gets its state back unchanged and
    // never asks for the measurement start.
    return m_nPort < 0 || MeasurementStarted(m_nPort, getGroup()) ? state : SUMMARY_NONE;
}

void CGuiSummaryResult::onDraw(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The box leaves the label and a thin margin untouched. With a label width of 118 and a client
    // area of 300 by 20 it runs from 119,1 to 298,18, and fillBox gets the size 179 by 17.
    RECT box{getLabelWidth() + 1, rc.top + 1, rc.right - 2, rc.bottom - 2};
    // The label's paint leaves its own brush: the box is white.
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    dc->setBkMode(BM_TRANSPARENT);
    drawResult(dc, box);
}

void CGuiSummaryResult::drawState(CDC* dc, RECT box, int state, const char* present, const char* history, bool withText)
{
    // Stored before drawing and regardless of withText, so getState() also tells the state of a
    // row that shows no text.
    m_nState = state;
    gal_pixel colour = PIXEL_black;
    const char* text = "*";
    switch (state) {
    case SUMMARY_PRESENT:
        colour = PIXEL_red;
        text = present;
        break;
    case SUMMARY_HISTORY:
        colour = PIXEL_yellow;
        text = history;
        break;
    case SUMMARY_OK:
        colour = PIXEL_green;
        text = g_pOKStr;
        break;
    default: break;
    }
    dc->setTextColor(colour);
    // The widget's own text follows what is drawn, and is emptied when nothing is.
    setText(withText ? text : "");
    if (withText)
        dc->drawText(text, -1, &box, DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
    dc->setTextColor(PIXEL_black);
}

CGuiSummaryAlarmResult::CGuiSummaryAlarmResult(CBoolParameter* condition, const char* title,
                                               sSummaryAlarmResult* records, CWnd* owner, uint16_t word)
    : CGuiSummaryResult(condition, title, owner, word), m_pRecords(records)
{
}

void CGuiSummaryAlarmResult::drawResult(CDC* dc, RECT box)
{
    drawState(dc, box, judged(SummaryState(m_pRecords)), g_pAlarmStr, g_pSummaryAlarmsDetectedStr);
}

void CGuiSummaryAlarmResult::onPrint()
{
    // The qualified call goes straight to CGuiObject and passes over any override in between; the
    // state then follows it after a tab.
    CGuiObject::onPrint();
    printCurrent(judged(SummaryCurrentState(m_pRecords)), g_pAlarmStr);
}

CGuiSummaryErrorResult::CGuiSummaryErrorResult(CBoolParameter* condition, const char* title,
                                               sSummaryErrorResult* records, CWnd* owner, uint16_t word)
    : CGuiSummaryResult(condition, title, owner, word), m_pRecords(records)
{
}

void CGuiSummaryErrorResult::drawResult(CDC* dc, RECT box)
{
    drawState(dc, box, judged(SummaryState(m_pRecords)), g_pBrennErrorStr, g_pSummaryErrorsDetectedStr);
}

void CGuiSummaryErrorResult::onPrint()
{
    CGuiObject::onPrint();
    printCurrent(judged(SummaryCurrentState(m_pRecords)), g_pBrennErrorStr);
}

CGuiSummaryExtClkResult::CGuiSummaryExtClkResult(int port, CBoolParameter* condition, const char* title,
                                                 sSummaryAlarmResult* records, CWnd* owner, uint16_t word)
    : CGuiSummaryResult(condition, title, owner, word), m_pRecords(records), m_nInputPort(port == 1 ? 1 : 0)
{
}

void CGuiSummaryExtClkResult::drawResult(CDC* dc, RECT box)
{
    CEnumParameter* input = ppParamTxClkExtPort[m_nInputPort];
    // A missing parameter reads as -1. Only 0 and 1 draw text, so for other values the "*", OK and
    // history texts are left out too, not just the present text.
    const int32_t which = input ? input->Read(getGroup()) : -1;
    // Another input: the colour is set, no text drawn.
    drawState(dc, box, judged(SummaryState(m_pRecords)),
              which == 0 ? "RX2 Unbal loss of clock sync" : "RX2 Bal loss of clock sync", g_pSummaryAlarmsDetectedStr,
              which == 0 || which == 1);
}
