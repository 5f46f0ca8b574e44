/*
 * Runs a calibration as a small state machine: a prompt, a start on OK, timed polls of the
 * engine's result, then success or failure. The state table gives the words to paint, the buttons
 * to show and whether to poll again. OK means start until the state is complete, when it stores
 * the measured time and closes the box. m_bRunning records a started run that was neither
 * cancelled nor completed, which the destructor uses to decide whether to fire Stop.
 */
#include "module-ui/aux-pages/CRtdCalConfigBox.h"

#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/RtdRxResults.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/ScreenStart.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <iterator>

namespace {

// Reads, writes and the vote must all name the same bank, so it is kept in one place.
constexpr uint8_t kBank = 0;
constexpr DWORD kShown = WS_VISIBLE | 0x0220;
constexpr DWORD kHidden = 0x0220;
constexpr int kLeftInset = 20, kRightInset = 40;
constexpr unsigned int kTextFlags = 0x115;  // centred both ways, word wrap

struct SState {
    const char* text;
    bool ok, rescan, cancel, pollAgain;
};

// Indexed directly by the eRtdCalState value, so the rows must stay in the order of the enum.
const SState kStates[] = {
#define RTD_CAL_STATE(State, Text, Ok, Rescan, Cancel, Poll) {Text, Ok, Rescan, Cancel, Poll},
#include "module-ui/aux-pages/RtdCalStates.def"
#undef RTD_CAL_STATE
};

// Captions are read at each box, so they follow the language.
const _QUOR_CTRLDATA* buttons()
{
    // Static because a pointer to it goes to the base constructor; each new box rewrites the same
    // three entries.
    static _QUOR_CTRLDATA table[3];
    table[0] = {"pushbutton", kShown, 0, 0, 0, 0, CRtdCalConfigBox::OK_ID, "OK", nullptr, nullptr, 0, nullptr};
    table[1] = {"pushbutton", kHidden, 0,       0, 0,      0, CRtdCalConfigBox::RESCAN_ID,
                g_pRescanStr, nullptr, nullptr, 0, nullptr};
    table[2] = {"pushbutton", kHidden, 0,       0, 0,      0, CRtdCalConfigBox::CANCEL_ID,
                g_pCancelStr, nullptr, nullptr, 0, nullptr};
    return table;
}

// Null when either the slot array or the port's entry is missing. The port must already be 0 or 1,
// which the constructor ensures.
template <class T>
T* at(T* const* slots, int port)
{
    return slots != nullptr ? slots[port] : nullptr;
}

void fire(CBoolStatusEvent* const* events, int port)
{
    if (CBoolStatusEvent* e = at(events, port))
        e->FireEvent();
}

}  // namespace

CRtdCalConfigBox::CRtdCalConfigBox(int port, CWnd* owner)
    : CSkinDialog(g_pCalibrateStr, 3, buttons(), 0, nullptr, owner), m_nPort(port == 1 ? 1 : 0)
{
}

CRtdCalConfigBox::~CRtdCalConfigBox()
{
    // A failed run leaves the flag set, so closing the box after a failure also fires Stop.
    if (m_bRunning)
        fire(ppRtdCalStatusTrigStop, m_nPort);
    m_bRunning = false;
}

const char* CRtdCalConfigBox::stateText(int state)
{
    // The range check lets onPaint skip drawing for a state outside the table.
    return state >= 0 && state < static_cast<int>(std::size(kStates)) ? kStates[state].text : nullptr;
}

void CRtdCalConfigBox::showButton(int id, bool shown)
{
    // Acts only when the visibility differs, so repeated polls cause no needless redraw.
    if (CWnd* button = getChild(id))
        if ((button->isWindowVisible(0) != 0) != shown)
            button->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
}

void CRtdCalConfigBox::close(int result)
{
    CConfigMsgBox::postClose(DIALOG_ID, result, 0);
}

void CRtdCalConfigBox::start()
{
    // Refused as the remote delay start is: no calibration without the module.
    if (!BrennScreenStart(at(ppRtdCalStatusTrigStart, m_nPort), m_nPort, this))
        return;
    showButton(OK_ID, false);
    showButton(RESCAN_ID, false);
    showButton(CANCEL_ID, true);
    m_eState = kRtdCalInProgress;
    invalidateRect(nullptr, 1, 0);
    // Set only once the start was accepted; from here on the destructor must stop the run.
    m_bRunning = true;
    setTimer(TIMER_ID, PERIOD);
}

int CRtdCalConfigBox::onPaint(CDC* dc)
{
    const char* text = stateText(m_eState);
    if (dc == nullptr || text == nullptr)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    rc.left += kLeftInset;
    rc.right -= kRightInset;
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->drawText(text, -1, &rc, kTextFlags);
    return 0;
}

int CRtdCalConfigBox::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id == CANCEL_ID) {
        // Clearing the flag after Stop keeps the destructor from firing it a second time.
        fire(ppRtdCalStatusTrigStop, m_nPort);
        m_bRunning = false;
        killTimer(TIMER_ID);
        close(RESULT_CANCELLED);
    } else if (id == OK_ID && m_eState == kRtdCalComplete) {
        setCalibration();
        close(RESULT_DONE);
    } else if (id == OK_ID || id == RESCAN_ID) {
        // OK before completion and Rescan are the same action, a fresh start.
        start();
    }
    return 0;
}

int CRtdCalConfigBox::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CSkinDialog::onTimer(timerId);
    // Each tick is used once; the timer is armed again only if the new state asks for another
    // poll.
    killTimer(TIMER_ID);
    m_eState = updateState(m_eState);
    invalidateRect(nullptr, 0, 0);
    const SState& s = kStates[m_eState];
    if (m_eState == kRtdCalComplete)
        m_bRunning = false;
    // While polling goes on the buttons stay as start() left them, with Cancel alone in view.
    if (s.pollAgain) {
        setTimer(TIMER_ID, PERIOD);
        return 0;
    }
    showButton(OK_ID, s.ok);
    showButton(RESCAN_ID, s.rescan);
    showButton(CANCEL_ID, s.cancel);
    return 0;
}

// Failed and complete are final here; only start() leaves them. A missing or not yet valid result
// keeps the state in progress, as does a result value that the list does not name.
eRtdCalState CRtdCalConfigBox::updateState(eRtdCalState state)
{
    if (state == kRtdCalPrompt)
        return kRtdCalInProgress;
    if (state != kRtdCalInProgress)
        return state;
    CEnumResult* result = at(ppResultRtdCalState, m_nPort);
    if (result == nullptr || !result->IsValid(kBank))
        return state;
    switch (result->Read(kBank)) {
#define RTD_CAL_RESULT(Value, Next) \
    case Value:                     \
        return Next;
#include "module-ui/aux-pages/RtdCalResults.def"
#undef RTD_CAL_RESULT
    default: return state;
    }
}

bool CRtdCalConfigBox::setCalibration()
{
    CParamManager* manager = at(ppParameterManager, m_nPort);
    CUint32Parameter* constant = at(ppParamRtdCalConst, m_nPort);
    CUint32Result* time = at(ppResultRtdCalTime, m_nPort);
    // All three are checked before StartWrite, so no write is opened that could not be finished.
    if (manager == nullptr || constant == nullptr || time == nullptr)
        return false;
    manager->StartWrite(kBank);
    std::printf("pParamRtdCalConst was %d\n", static_cast<int>(constant->Read(kBank)));
    // The write takes effect only through the vote: Execute applies it and Recover drops it, and
    // one of the two must follow each StartWrite.
    constant->Write(time->Read(kBank), kBank);
    // A refusal keeps the old constant, without a message.
    if (!manager->Vote(kBank)) {
        manager->Recover(kBank);
        return false;
    }
    manager->Execute(kBank);
    std::printf("pParamRtdCalConst now %d\n", static_cast<int>(constant->Read(kBank)));
    return true;
}
