/*
 * Puts the jitter graph, the result rows and the setup entries of one port on a page with a start
 * and a stop button. The constructor builds the entries from the engine's per-port arrays;
 * onCreateChild switches the jitter mode on, starts the refresh timer, creates the windows and
 * begins watching the measure switch. The buttons only send requests: the page changes when the
 * switch itself does, which arrives in onCommand as ID_SWITCH_CHANGED. While it is on, the timer
 * refreshes results and graph. onClose stops the timer and switches the mode off again.
 */
#include "module-ui/tools/jitter/CJitterMeasSheet.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/jitter/CGuiFloatPassResult.h"
#include "module-ui/tools/jitter/CJitterGraph.h"
#include "module-ui/tools/jitter/ModeSetupPages.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "module-ui/widgets/ScreenStart.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

// Both buttons share this one rectangle, so exactly one of them may be visible at a time;
// showButtons sees to that.
constexpr int kButtonX = 270;
constexpr int kButtonY = 370;
constexpr int kButtonW = 100;
constexpr int kButtonH = 20;
constexpr int kGraphHeight = 220;
constexpr int kResultsHeight = 55;
constexpr int kSetupHeight = 85;
constexpr DWORD kPopupFlags = 0x20;

// Captions are string-table slots, so the buttons follow the language.
const _QUOR_CTRLDATA kButtons[2] = {
    {"pushbutton", 0, kButtonX, kButtonY, kButtonW, kButtonH, CJitterMeasSheet::ID_START, g_pStartStr, nullptr, nullptr,
     0, nullptr},
    {"pushbutton", 0, kButtonX, kButtonY, kButtonW, kButtonH, CJitterMeasSheet::ID_STOP, g_pStopStr, nullptr, nullptr,
     0, nullptr},
};

const char* const kFilterNames[] = {"HP1+LP", "HP2+LP"};

// Either the whole array or the port's slot may be null, and callers get null for both. The port
// isn't checked here; it must be an index the array has.
template <class T>
T* entryOf(T* const* array, int port)
{
    return array != nullptr ? array[port] : nullptr;
}

void fire(CBoolStatusEvent* const* events, int port)
{
    if (CBoolStatusEvent* e = entryOf(events, port))
        e->FireEvent();
}

}  // namespace

// Any port other than 1 becomes 0 (5 gives 0, for example), so m_iPort can index the per-port
// arrays without further checks.
CJitterMeasSheet::CJitterMeasSheet(int port)
    : CConfigPage(g_pJitterMeasurementAndGenerationStr, 2, kButtons), m_iPort(port == 1 ? 1 : 0)
{
    const int p = m_iPort;
    m_pResultEntries[0] = new CGuiLabel(g_pResultsStr, nullptr);
    m_pResultRow[0] = CGuiFloatPassResult::jitterRow(g_pCurrentStr, entryOf(ppResultJitterMeasCur, p),
                                                     entryOf(ppResultJitterMeasPassCur, p));
    m_pResultRow[1] = CGuiFloatPassResult::jitterRow(g_pMaxStr, entryOf(ppResultJitterMeasMax, p),
                                                     entryOf(ppResultJitterMeasPassMax, p));
    m_pResultEntries[1] = new CGuiObjectRow(m_pResultRow, 2, nullptr, true);
    m_results.setVMargin(0);
    m_results.setHMargin(1);
    m_results.SetParameters(m_pResultEntries, 2, 1);

    // The graph reads the same maximum result as the second result row, so bar and number show one
    // value.
    m_pGraph = new CJitterGraph(entryOf(ppResultJitterMeasList, p), entryOf(ppResultJitterMeasMax, p));

    // An entry whose engine object the build lacks stays null (never shown).
    int n = 0;
    m_pSetup[n++] = new CGuiLabel(g_pSetupStr, nullptr);
    int rate = 0;
// Each use adds two entries to m_pSetup, the filter and a generator row, and takes the next row of
// m_pGenerator. The row object is created even if some of its members are null. The uses come from
// the included .def file, and SetParameters is given SETUP_ENTRIES rather than n, so a line added
// there must be matched by the array sizes: three lines need 1 + 3 * 2 = 7 entries.
#define JITTER_SETUP(Filter, Generator, Frequency, Amplitude, Condition)                                               \
    {                                                                                                                  \
        CEnumParameter* filter = entryOf(Filter, p);                                                                   \
        m_pSetup[n++] =                                                                                                \
            filter != nullptr ? new CGuiEnumParameter(filter, g_pFilterStr, kFilterNames, nullptr) : nullptr;          \
        CBoolParameter* generator = entryOf(Generator, p);                                                             \
        CUint32Parameter* frequency = entryOf(Frequency, p);                                                           \
        CFloatParameter* amplitude = entryOf(Amplitude, p);                                                            \
        CGuiObject** row = m_pGenerator[rate++];                                                                       \
        row[0] = generator != nullptr ? new CGuiBoolParameter(generator, g_pGeneratorStr,                              \
                                                              CGuiBoolParameter::m_pStaticText, entryOf(Condition, p)) \
                                      : nullptr;                                                                       \
        row[1] = frequency != nullptr ? new CGuiUint32Parameter(frequency, g_pFrequencyStr) : nullptr;                 \
        row[2] = amplitude != nullptr ? new CGuiFloatParameter(amplitude, g_pAmplitudeStr) : nullptr;                  \
        m_pSetup[n++] = new CGuiObjectRow(row, GENERATOR_MEMBERS, nullptr, true);                                      \
    }
#include "module-ui/tools/jitter/JitterSetupRows.def"
#undef JITTER_SETUP
    m_setup.setVMargin(0);
    m_setup.setHMargin(1);
    m_setup.SetParameters(m_pSetup, SETUP_ENTRIES, 1);
}

CJitterMeasSheet::~CJitterMeasSheet()
{
    // The watch goes first: no engine thread posts to the page after it.
    delete m_pSwitch;
    m_pSwitch = nullptr;
    // The windows are destroyed while the graph and the entries still exist, because destroyWindow
    // below calls into m_pGraph and both lists. Deleting them first would leave it with dangling
    // pointers.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pGraph;
    deleteSlots(m_pResultEntries);
    deleteSlots(m_pSetup);
    // The rows deleted their members (m_pResultRow, m_pGenerator) and cleared the slots.
}

// The three child windows go before the page's own window, and always without erasing; only the
// page passes on the caller's wish.
int CJitterMeasSheet::destroyWindow(int erase)
{
    m_results.destroyWindow(0);
    m_setup.destroyWindow(0);
    m_pGraph->destroyWindow(0);
    return CConfigPage::destroyWindow(erase);
}

// The engine's own switch is the only record of a running measurement; the page keeps no copy. A
// port without the switch counts as not measuring.
bool CJitterMeasSheet::measuring() const
{
    CBoolParameter* running = entryOf(ppJitterMeasParamMeasure, m_iPort);
    return running != nullptr && running->Read(0);
}

void CJitterMeasSheet::showButtons(bool running)
{
    showChildWindow(ID_START, running ? SW_HIDE : SW_SHOWNORMAL);
    showChildWindow(ID_STOP, running ? SW_SHOWNORMAL : SW_HIDE);
}

int CJitterMeasSheet::onCreateChild()
{
    // onClose makes the matching call with false, so the two must stay paired for the same unit
    // and port.
    modesetup::switchMode(modesetup::UNIT_JITTER_SHEET, m_iPort, true);
    setTimer(TIMER_REFRESH, REFRESH_TICKS);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    m_pGraph->createWindow(rc.left, rc.top, w, kGraphHeight, ID_GRAPH, this, WS_VISIBLE, 0);
    m_results.createWindow(rc.left, rc.top + kGraphHeight, w, kResultsHeight, ID_RESULTS, this, WS_VISIBLE, 0);
    m_setup.createWindow(rc.left, rc.top + kGraphHeight + kResultsHeight, w, kSetupHeight, ID_SETUP, this, WS_VISIBLE,
                         0);
    const int ret = CConfigPage::onCreateChild();
    // The watch lives until the destructor, not until the window closes. The null check keeps a
    // second creation of the window from making another watch and losing the first.
    if (m_pSwitch == nullptr)
        if (CBoolParameter* running = entryOf(ppJitterMeasParamMeasure, m_iPort))
            m_pSwitch = new CGuiBoolExecutable(this, ID_SWITCH_CHANGED, running, false);
    // The buttons follow the state found now, so a page opened during a running measurement shows
    // Stop at once.
    showButtons(measuring());
    return ret;
}

// The order of the tests matters. A changed value refreshes the page whatever its id, the switch
// is handled whatever its code, and other nonzero codes end here, so the button branches see plain
// clicks only.
int CJitterMeasSheet::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        updateData();
        return 0;
    }
    if (id == ID_SWITCH_CHANGED) {
        updateData();
        const bool running = measuring();
        showButtons(running);
        CBoolResult* ok = entryOf(ppResultJitterMeasOk, m_iPort);
        CMainFrame* frame = AfxGetMainFrame();
        // The message appears only if the measurement has ended with a valid result that says
        // false. An invalid or missing result stays silent, and so does the page while another
        // popup is open.
        if (!running && ok != nullptr && ok->IsValid(0) && !ok->Read(0) && frame != nullptr &&
            frame->getPopupDialog(0) == nullptr)
            popInfoDialog(POPUP_ABORTED, g_strError, g_pJitterMeasurementAbortedDueToLosStr, 0, 0, nullptr, kPopupFlags,
                          0);
        return 0;
    }
    if (code != 0)
        return 0;
    // Stopping only fires the event. The buttons don't change here; they follow when the switch
    // reports that the measurement is off.
    if (id == ID_STOP) {
        fire(ppJitterMeasStatusTrigStop, m_iPort);
        return 0;
    }
    if (id == ID_START) {
        BrennScreenStart(ppJitterMeasStatusTrigStart[m_iPort], m_iPort, this);
        return 0;
    }
    return CConfigPage::onCommand(id, code, sender);
}

// Ticks that arrive while nothing is measured leave the results and the graph untouched; timers
// with other ids go to the base page.
int CJitterMeasSheet::onTimer(int id)
{
    if (id != TIMER_REFRESH)
        return CConfigPage::onTimer(id);
    if (measuring()) {
        m_results.updateResult();
        m_pGraph->updateResult();
    }
    return 0;
}

// The graph's updateData has an empty body, so this call repaints nothing there; the curve moves
// through updateResult on the timer.
void CJitterMeasSheet::updateData()
{
    m_setup.updateData();
    m_results.updateData();
    m_pGraph->updateData();
}

// Returns 1 if the page may close: when forced, or when nothing is being measured. Otherwise it
// returns 0 and asks the user to stop first, but only if no popup is open, so repeated attempts
// don't stack dialogs.
int CJitterMeasSheet::isAbleClose(int force)
{
    if (force || !measuring())
        return 1;
    CMainFrame* frame = AfxGetMainFrame();
    if (frame != nullptr && frame->getPopupDialog(0) == nullptr)
        popInfoDialog(POPUP_STOP_FIRST, g_strWarning, g_pPleaseStopJitterMeasurementFirstStr, 0, 0, nullptr,
                      kPopupFlags, 0);
    return 0;
}

// Undoes the first two steps of onCreateChild, the timer before the mode, so no refresh tick is
// due once the mode is being switched off.
int CJitterMeasSheet::onClose()
{
    killTimer(TIMER_REFRESH);
    // Not while the program shuts down (the switch leaves that to the frame).
    modesetup::switchMode(modesetup::UNIT_JITTER_SHEET, m_iPort, false);
    return CConfigPage::onClose();
}

// A null buffer is allowed and the answer is 1 either way; a title longer than the buffer is cut
// to fit.
int CJitterMeasSheet::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "%s", getPageTitle());
    return 1;
}
