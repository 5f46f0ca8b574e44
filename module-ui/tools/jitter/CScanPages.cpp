/*
 * Builds the two scan pages of a port and links their buttons, prompts and messages to the engine.
 * A page creates its tab control, which holds a result table and a graph reading the same engine
 * results. Start and Stop only fire status events; the page reacts when a watch on the measure
 * parameter sends a change command back to onCommand, where the tool box is reset and an end
 * message may be shown. The transfer page also polls two prompt flags on a timer and clears a flag
 * once its popup is confirmed. Windows must be destroyed before the objects behind them, which
 * sets the order in the destructors.
 */
#include "module-ui/tools/jitter/CScanPages.h"

#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/LineList.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/jitter/CScanGraphs.h"
#include "module-ui/tools/jitter/CScanResultRows.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiMeterResults.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/JitterLines.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

using namespace scanpage;

namespace {

constexpr DWORD kPopupFlags = 0x20;
constexpr int kPromptTimer = 1033;
constexpr int kPromptTicks = 50;

// The order follows the engine's state values: CMtjPage::endText uses 3 and 4 for the same two
// failures.
const char* const kMtjNames[] = {
    "Running",        "Passed", "Failed", "Failed - LOS Detected", "Failed - Pre-test check failed",
    "Failed - Error", "Stopped"};
// Filled from the string table when a transfer sheet is built. It has static storage, so the array
// given to CGuiEnumResult outlives that constructor. Index 3 is the loss of signal that
// CJtfPage::endText tests for.
const char* g_jtfNames[6] = {};

template <class T>
T* at(T* const* slots, int port)
{
    return slots != nullptr && (port == 0 || port == 1) ? slots[port] : nullptr;
}

// A missing parameter reads as false, so callers treat it as a switch that is off.
template <class T>
bool reads(T* p)
{
    return p != nullptr && p->Read(0);
}

// Any port but 1 becomes 0: port 7 gives 0. Lookups made with the result therefore stay inside the
// two slots.
int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

// A state result that is valid, or -1.
int stateOf(CEnumResult* state)
{
    // -1 matches no state the endText methods test for, so an invalid result brings up no message.
    return state != nullptr && state->IsValid(0) ? state->Read(0) : -1;
}

// One transaction that clears an answered prompt's flag.
void clearFlag(CBoolParameter* flag)
{
    CParamManager* manager = flag != nullptr ? flag->getManager() : nullptr;
    if (manager == nullptr)
        return;
    // StartWrite opens the transaction and one of two calls must end it: Execute when the vote
    // accepts the write, Recover when it does not.
    manager->StartWrite(0);
    flag->Write(false, 0);
    if (manager->Vote(0))
        manager->Execute(0);
    else
        manager->Recover(0);
}

void fire(CBoolStatusEvent* event)
{
    if (event != nullptr)
        event->FireEvent();
}

CGuiObject* maskLabel(CLineList* mask)
{
    return mask != nullptr ? new CGuiLabel(mask->getName(), nullptr) : nullptr;
}

}  // namespace

// ---- the table sheets ----

void CScanMeasSheet::take()
{
    setVMargin(0);
    setHMargin(0);
    // Hands over the whole array, so the derived constructors call this last, once their entries
    // are filled in. Slots left null are allowed.
    SetParameters(m_pEntries, ENTRIES, 1);
}

CScanMeasSheet::~CScanMeasSheet()
{
    // The grid's window goes while its entries still exist; the entries are deleted only
    // afterwards.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (CGuiObject*& e : m_pEntries) {
        delete e;
        e = nullptr;
    }
}

// Fills the fixed slots: title, state, mask name, headers, then points from FIRST_ROW and progress
// in the last slot. Line, mask and limits are read once here, so a later change of the port's line
// does not reach an open table.
CJtfMeasSheet::CJtfMeasSheet(int port)
{
    const int p = portOf(port);
    const char* const names[] = {g_pRunningStr,           g_pPassedStr,      g_pFailedStr,
                                 g_pFailedLosDetectedStr, g_pFailedErrorStr, g_pStoppedStr};
    for (int i = 0; i < 6; ++i)
        g_jtfNames[i] = names[i];
    const SJitterLine* line = jitterLine(jitterLineOf(p));
    CLineList* mask = line != nullptr ? *line->jtfMask : nullptr;
    const int points = line != nullptr ? line->jtfPoints : 0;
    CFloatArrayResult* values = at(ppResultJtfValue, p);
    CUint32Result* count = at(ppResultJtfResultNumber, p);
    m_pEntries[0] = new CGuiLabel(g_pJtfResultsStr, nullptr);
    if (CEnumResult* state = at(ppResultJtfState, p))
        m_pEntries[1] = new CGuiEnumResult(nullptr, g_pStatusStr, state, g_jtfNames);
    m_pEntries[2] = line != nullptr ? maskLabel(mask) : nullptr;
    m_pEntries[3] = new CGuiJtfResultLabel();
    // Both bounds matter: the line may have fewer points than there are rows, and more than 8
    // would run into the progress slot, since rows fill slots 4 to 11 and progress is 12. Without
    // a line, points is 0 and line is never dereferenced.
    for (int i = 0; i < points && i < ROWS; ++i) {
        const uint32_t f = line->jtfScan[i].frequency;
        // The limit is the mask's value at this frequency, the same lookup the graph uses to
        // colour its cross.
        m_pEntries[FIRST_ROW + i] =
            new CGuiJtfResult(f, values, unsigned(i), count, mask != nullptr ? mask->getY(float(f)) : 0.0f);
    }
    if (count != nullptr)
        m_pEntries[ENTRIES - 1] = new CGuiProgressResult(nullptr, g_pProgressStr, count, unsigned(points));
    take();
}

CMtjMeasSheet::CMtjMeasSheet(int port)
{
    const int p = portOf(port);
    const SJitterLine* line = jitterLine(jitterLineOf(p));
    CLineList* mask = line != nullptr ? *line->mtjMask : nullptr;
    CFloatArrayResult* values = at(ppResultMtjValue, p);
    CUint32Result* count = at(ppResultMtjResultNumber, p);
    m_pEntries[0] = new CGuiLabel("MTJ Results", nullptr);
    if (CEnumResult* state = at(ppResultMtjState, p))
        m_pEntries[1] = new CGuiEnumResult(nullptr, g_pStatusStr, state, kMtjNames);
    m_pEntries[2] = line != nullptr ? maskLabel(mask) : nullptr;
    m_pEntries[3] = new CGuiMtjResultLabel();
    // The row count is a constant here, so the missing line has to be tested in the loop itself.
    for (int i = 0; line != nullptr && i < ROWS; ++i) {
        const uint32_t f = line->mtjScan[i];
        // Each row also gets the generator's maximum at its frequency, which the transfer rows
        // have no need of.
        m_pEntries[FIRST_ROW + i] = new CGuiMtjResult(f, values, unsigned(i), count, line->maxJitter(f),
                                                      mask != nullptr ? mask->getY(float(f)) : 0.0f);
    }
    if (count != nullptr)
        m_pEntries[ENTRIES - 1] = new CGuiProgressResult(nullptr, g_pProgressStr, count, unsigned(ROWS));
    take();
}

// ---- the tab controls ----

CScanTab::CScanTab(CScanMeasSheet* sheet, CScanGraph* graph)
    : CTabSheetTabCtrl(SHEET_ID), m_pSheet(sheet), m_pGraph(graph)
{
    // The entries own the sheet and the graph; m_pSheet and m_pGraph are just shortcuts to them
    // and must not be deleted.
    m_pEntries[0] = new CTabParameter(g_pTableStr, 0, sheet);
    m_pEntries[1] = new CTabParameter(g_pGraphStr, 1, graph);
    SetTabs(m_pEntries, TABS);
}

CScanTab::~CScanTab()
{
    // The sheets' windows go before the entries that own them.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (CTabParameter*& e : m_pEntries) {
        delete e;
        e = nullptr;
    }
}

// The sheet normalises the port itself, but the graph does not: with a port other than 0 or 1 it
// would find no results, hence portOf here.
CCJtfTab::CCJtfTab(int port) : CScanTab(new CJtfMeasSheet(port), new CJtfGraph(portOf(port))) {}

CCMtjTab::CCMtjTab(int port) : CScanTab(new CMtjMeasSheet(port), new CMtjGraph(portOf(port))) {}

// ---- the tool boxes ----

CJtfToolBox::CJtfToolBox(int port, const char* name, CWnd* target)
    : CScanToolBox(name, target, ppJtfParamMeasure, port, JTF_START, JTF_STOP)
{
}

CMtjToolBox::CMtjToolBox(int port, const char* name, CWnd* target)
    : CScanToolBox(name, target, ppMtjParamMeasure, port, MTJ_START, MTJ_STOP)
{
}

// ---- the pages ----

CScanPage::CScanPage(const char* title, int port, CScanTab* tabs, modesetup::EPageUnit unit, CBoolParameter* measure,
                     const char* stopFirst)
    : CConfigTabPage(title, tabs), m_nPort(portOf(port)), m_pMeasure(measure), m_pTitle(title), m_pScanTab(tabs),
      m_eUnit(unit), m_pStopFirst(stopFirst)
{
}

CScanPage::~CScanPage()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The base's pointer is cleared before the delete, so that the base destructor is not left
    // with a dangling tab control.
    m_pTabs = nullptr;
    delete m_pScanTab;
}

int CScanPage::onCreateChild()
{
    // Switches the port's mode on before the child windows are created; onClose switches it off
    // again before the base closes, so the two calls must stay paired.
    modesetup::switchMode(m_eUnit, m_nPort, true);
    return CConfigTabPage::onCreateChild();
}

int CScanPage::onClose()
{
    modesetup::switchMode(m_eUnit, m_nPort, false);
    return CConfigTabPage::onClose();
}

// A request made while another popup is open is dropped, not queued. The transfer prompts survive
// this because their flags stay set and prompt() asks again.
bool CScanPage::popup(int id, const char* title, const char* text, CWnd* owner)
{
    if (getPopupDialog(0) != nullptr)
        return false;
    popInfoDialog(id, title, text, 0, 0, owner, kPopupFlags, 0);
    return true;
}

// A forced close is let through even while measuring. Otherwise a running scan refuses it and
// tells the user to stop first.
int CScanPage::isAbleClose(int force)
{
    if (force || !reads(m_pMeasure))
        return 1;
    popup(POPUP_MESSAGE, g_strWarning, m_pStopFirst, nullptr);
    return 0;
}

int CScanPage::getTopNavigationText(char* buf, size_t size)
{
    // A title too long for the buffer is cut off but still terminated.
    if (buf != nullptr && size > 0)
        std::snprintf(buf, size, "%s", m_pTitle);
    return 1;
}

// The measure parameter is looked up with portOf(port) because m_nPort does not exist until the
// base is constructed; the body can then use both members.
CJtfPage::CJtfPage(int port)
    : CScanPage("Home>JTF", port, new CCJtfTab(port), modesetup::UNIT_JITTER_TRANSFER,
                at(ppJtfParamMeasure, portOf(port)), g_pPleaseStopJtfMeasurementFirstStr)
{
    const struct {
        int id;
        CBoolParameter* param;
    } watches[] = {{JTF_MEASURE_CHANGED, m_pMeasure},
                   {JTF_CALIBRATE_CHANGED, at(ppParamJtfCalibrate, m_nPort)},
                   {JTF_DUT_CHANGED, at(ppParamJtfDut, m_nPort)}};
    for (int i = 0; i < 3; ++i)
        if (watches[i].param != nullptr)
            m_pWatch[i] = new CGuiBoolExecutable(this, unsigned(watches[i].id), watches[i].param, false);
}

CJtfPage::~CJtfPage()
{
    // The watches go first: no engine thread posts to a page on its way out.
    for (CGuiBoolExecutable*& w : m_pWatch) {
        delete w;
        w = nullptr;
    }
}

int CJtfPage::onCreateChild()
{
    // The flags are polled as well as watched: a flag set before the page opened, or while another
    // popup was up, sends no further change command.
    setTimer(kPromptTimer, kPromptTicks);
    return CScanPage::onCreateChild();
}

// Only state 3 has a text. A pass, a plain failure, a stop or an invalid state ends quietly.
const char* CJtfPage::endText()
{
    return stateOf(at(ppResultJtfState, m_nPort)) == 3 ? g_pJtfMeasurementAbortedDueToLosStr : nullptr;
}

// Calibration comes first when both flags are set, and at most one popup opens per call.
void CJtfPage::prompt()
{
    if (reads(at(ppParamJtfCalibrate, m_nPort)))
        popup(POPUP_CALIBRATE, g_pCalibrateStr, g_pPleaseLoopRxBackToTxStr, this);
    else if (reads(at(ppParamJtfDut, m_nPort)))
        popup(POPUP_DUT, g_pStartTestStr, g_pPleaseConnectTheDeviceUnderTestStr, this);
}

int CJtfPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == JTF_START && code == 0) {
        // Neither button touches the tool box; that waits for JTF_MEASURE_CHANGED, so the buttons
        // show what the engine really did.
        fire(at(ppJtfStatusTrigStart, m_nPort));
        return 0;
    }
    if (id == JTF_STOP && code == 0) {
        fire(at(ppJtfStatusTrigStop, m_nPort));
        return 0;
    }
    if (id == JTF_MEASURE_CHANGED) {
        resetToolBox(-1);
        // The parameter is read again instead of trusting code. The tool box is reset on both
        // changes, but an end message belongs only to the switch going off.
        if (!reads(m_pMeasure))
            if (const char* text = endText())
                popup(POPUP_MESSAGE, g_strError, text, nullptr);
        return 0;
    }
    // Only a flag being set opens a prompt; a change with code 0 falls through to the base.
    if (id == JTF_CALIBRATE_CHANGED && code == 1) {
        popup(POPUP_CALIBRATE, g_pCalibrateStr, g_pPleaseLoopRxBackToTxStr, this);
        return 0;
    }
    if (id == JTF_DUT_CHANGED && code == 1) {
        popup(POPUP_DUT, g_pStartTestStr, g_pPleaseConnectTheDeviceUnderTestStr, this);
        return 0;
    }
    return CScanPage::onCommand(id, code, sender);
}

int CJtfPage::onPopupClosed(int id, int result)
{
    // The base handles the closing first, and its result is what the caller gets.
    const int done = CScanPage::onPopupClosed(id, result);
    // Result 1 on a prompt is the user's confirmation, and clearing the flag tells the engine so.
    if (result == 1 && id == POPUP_CALIBRATE)
        clearFlag(at(ppParamJtfCalibrate, m_nPort));
    else if (result == 1 && id == POPUP_DUT)
        clearFlag(at(ppParamJtfDut, m_nPort));
    else
        prompt();
    return done;
}

int CJtfPage::onTimer(int id)
{
    if (id != kPromptTimer)
        return CScanPage::onTimer(id);
    prompt();
    return 0;
}

CToolBox* CJtfPage::allocToolBox()
{
    return new CJtfToolBox(m_nPort, "JtfToolbox", this);
}

CMtjPage::CMtjPage(int port)
    : CScanPage("Home>MTJ", port, new CCMtjTab(port), modesetup::UNIT_JITTER_TOLERANCE,
                at(ppMtjParamMeasure, portOf(port)), "Please stop the MTJ measurement first")
{
    // One watch is enough: this page has no prompts, so it needs no timer or popup handling
    // either.
    if (m_pMeasure != nullptr)
        m_pWatch = new CGuiBoolExecutable(this, MTJ_MEASURE_CHANGED, m_pMeasure, false);
}

CMtjPage::~CMtjPage()
{
    // Deleted here, before the CScanPage destructor takes down the window the watch reports to.
    delete m_pWatch;
    m_pWatch = nullptr;
}

// Texts exist for loss of signal (3) and a failed pre-test check (4). Other states, including 5,
// "Failed - Error", and an invalid result, show just in the table's status row.
const char* CMtjPage::endText()
{
    switch (stateOf(at(ppResultMtjState, m_nPort))) {
    case 3: return "Loss of Signal Detected! The MTJ test has been stopped.";
    case 4:
        return "Verify that the test signal is properly configured, in sync, and error free before starting the MTJ "
               "test.";
    default: return nullptr;
    }
}

int CMtjPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == MTJ_START && code == 0) {
        fire(at(ppMtjStatusTrigStart, m_nPort));
        return 0;
    }
    if (id == MTJ_STOP && code == 0) {
        fire(at(ppMtjStatusTrigStop, m_nPort));
        return 0;
    }
    // Same sequence as on the transfer page: reset the tool box on either change, then look for an
    // end message only if the scan is now off.
    if (id == MTJ_MEASURE_CHANGED) {
        resetToolBox(-1);
        if (!reads(m_pMeasure))
            if (const char* text = endText())
                popup(POPUP_MESSAGE, g_strError, text, nullptr);
        return 0;
    }
    return CScanPage::onCommand(id, code, sender);
}

CToolBox* CMtjPage::allocToolBox()
{
    return new CMtjToolBox(m_nPort, "MtjToolbox", this);
}
