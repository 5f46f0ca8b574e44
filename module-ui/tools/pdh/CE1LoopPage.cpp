/*
 * Starts an E1 loop sequence for a port and follows it in a progress box. The page checks the
 * port's flags, then creates the box, and the box fires the start event as its children are made.
 * A timer polls the state result and repaints on a change, until OK posts the close. m_bSettled
 * and m_nLastState together decide whether a stop event is still due, so that a sequence left
 * running is stopped once, by OK or by the destructor.
 */
#include "module-ui/tools/pdh/CE1LoopPage.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "module-ui/tools/pdh/PdhPort.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/PageText.h"
#include "module-ui/widgets/ScreenStart.h"
#include "module-ui/widgets/SkinButtonGrid.h"
#include "store/strtable/QuorStrTable.h"

using pdhtools::portOf;

namespace {

constexpr uint32_t kButtonStyle = 0x8000002;  // visible
constexpr uint16_t kGreen = 0x7E0, kRed = 0xF800;
constexpr const char* kPdhImage = "MAIN_BRENN_PDH_ntb.png";
// The error box: size class 3, plain border. The progress box: thick
// border, size class 2.
constexpr DWORD kErrorBoxFlags = 48;
constexpr DWORD kBoxFlags = 0x3020;
// The results handed to postClose: stopped when OK came during a running state, done otherwise.
constexpr int kClosedStopped = 2, kClosedDone = 1;

const _QUOR_CTRLDATA kOkButton[] = {
    {"pushbutton", 0x8000220, 0, 0, 0, 0, CE1LoopDetailsBox::OK_ID, "OK", nullptr, nullptr, 0, nullptr},
};

// A missing flag does not read true.
bool reads(CBoolParameter* const* flags, int port)
{
    CBoolParameter* p = flags[port];
    return p && p->Read(CGuiObject::getGroup());
}

void fire(CBoolStatusEvent* const* events, int port)
{
    // A port without the event is passed over silently.
    if (CBoolStatusEvent* e = events[port])
        e->FireEvent();
}

// -1 is what readState gives when no valid state exists. It counts as running, so a sequence that
// was started but has not reported yet still gets its stop.
bool running(int state)
{
    return state == -1 || state == 0 || state == 1;
}

}  // namespace

// ---- the progress box ----

CE1LoopDetailsBox::CE1LoopDetailsBox(int port, bool loopUp)
    : CSkinDialog(loopUp ? "Loop Up" : "Loop down", 1, kOkButton, 0, nullptr, nullptr), m_bLoopUp(loopUp),
      m_iPort(portOf(port))
{
}

// Covers a box that goes away without OK. It judges by the state of the last timer tick: after 1
// the stop is fired, after 2 it is not.
CE1LoopDetailsBox::~CE1LoopDetailsBox()
{
    if (!m_bSettled && running(m_nLastState))
        fireStop();
}

// The list expands to one case per state, each with a loop-up and a loop-down text. A state
// outside it gives null, and onPaint then draws nothing.
const char* CE1LoopDetailsBox::stateText(int state) const
{
    switch (state) {
#define LOOP_STATE(State, Up, Down) \
    case State:                     \
        return m_bLoopUp ? Up : Down;
#include "module-ui/tools/pdh/E1LoopStates.def"
#undef LOOP_STATE
    default: return nullptr;
    }
}

int CE1LoopDetailsBox::readState() const
{
    CEnumResult* r = ppResultE1LoopState[m_iPort];
    const uint8_t g = CGuiObject::getGroup();
    return r && r->IsValid(g) ? r->Read(g) : -1;
}

void CE1LoopDetailsBox::fireStop()
{
    // Set before the event is fired, so anything the event sets off already finds the box settled.
    // Both callers test the flag first.
    m_bSettled = true;
    fire(m_bLoopUp ? ppE1LoopUpStatusTrigStop : ppE1LoopDownStatusTrigStop, m_iPort);
}

int CE1LoopDetailsBox::onCreateChild()
{
    // Not on a lost module link, as a remote start.
    CBoolStatusEvent* const* starts = m_bLoopUp ? ppE1LoopUpStatusTrigStart : ppE1LoopDownStatusTrigStart;
    BrennScreenStart(starts[m_iPort], m_iPort, nullptr);
    const int ret = CWnd::onCreateChild();
    setTimer(TIMER_ID, PERIOD);
    // Done whatever ret says. If the children failed, the start may already be out, and -1 makes
    // the destructor fire the stop.
    m_nLastState = -1;
    return ret;
}

int CE1LoopDetailsBox::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CWnd::onTimer(timerId);
    const int state = readState();
    if (state != m_nLastState)
        invalidateRect(nullptr, 1, 0);
    m_nLastState = state;
    return 0;
}

int CE1LoopDetailsBox::onPaint(CDC* dc)
{
    // Keeps the text area blank until a tick has seen a valid state. The text itself comes from a
    // fresh read, so it can be newer than the state that caused the repaint.
    if (m_nLastState == -1)
        return 0;
    const char* text = stateText(readState());
    if (!text)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Leaves 20 pixels free on both sides: a client width of 300 gives a line from 20 to 280.
    RECT line{20, 80, rc.right - rc.left - 20, 100};
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->drawText(text, -1, &line, DT_WORDBREAK | DT_NOCLIP);
    return 0;
}

int CE1LoopDetailsBox::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != OK_ID)
        return 0;
    // A second OK before the frame closed the box fires nothing more.
    int result = kClosedDone;
    // Reads the state anew rather than trusting the last tick. State 1 fires the stop and closes
    // with 2; state 2 fires nothing and closes with 1.
    if (running(readState())) {
        if (!m_bSettled)
            fireStop();
        result = kClosedStopped;
    }
    // Needed on the done path too. If the last tick saw 1 and the read above gave 2, the
    // destructor would otherwise still fire a stop.
    m_bSettled = true;
    CConfigMsgBox::postClose(getID(), result, 0);
    return 0;
}

// ---- the page ----

CE1LoopPage::CE1LoopPage(int port, const char* name)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPort(portOf(port))
{
}

int CE1LoopPage::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, g_pPdhToolsV54NavStr);
}

int CE1LoopPage::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The first row of four.
    const SSkinButtonGrid grid(rc, 4);
    const int y = grid.y(1), bw = grid.width, bh = grid.height;
    // The records point into this local array, which stays alive through both initControls and the
    // making of the children below.
    _QUORCTRL_BUTTONDATA skins[] = {{kPdhImage, kGreen}, {kPdhImage, kRed}};
    const _QUOR_CTRLDATA records[] = {
        {"skinbutton", kButtonStyle, grid.x(1), y, bw, bh, LOOP_UP_ID, g_pLoopUpStr, nullptr, &skins[0], 0, nullptr},
        {"skinbutton", kButtonStyle, grid.x(2), y, bw, bh, LOOP_DOWN_ID, g_pLoopDownStr, nullptr, &skins[1], 0,
         nullptr},
    };
    if (!initControls(1, 2, records))
        return -1;
    return CWnd::onCreateChild() != 0 ? -1 : 0;
}

// Gives the first reason that applies, or null when the loop may start. A missing flag reads as
// false, so it does not count as a running measurement but does refuse at the line and 64k tests.
const char* CE1LoopPage::refusal() const
{
    const int p = m_iPort;
    if (reads(ppParamMeasure, p))
        return g_pMeasurementInProgressStr;
    if (!reads(ppParamRx2mLine, p) || !reads(ppParamTx2mLine, p))
        return g_pOnly2MRxTxLineStr;
    if (!reads(ppParamRxContains64k2m, p) || !reads(ppParamTxContains64k2m, p))
        return g_pOnly64KStr;
    return nullptr;
}

int CE1LoopPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    // Asked before the id is examined, so any command with code 0 brings up the error box while a
    // reason stands.
    if (const char* why = refusal()) {
        popInfoDialog(ERROR_DIALOG_ID, g_pBrennErrorStr, why, 0, 0, nullptr, kErrorBoxFlags, 0);
        return 0;
    }
    if (id != LOOP_UP_ID && id != LOOP_DOWN_ID)
        return 0;
    const bool up = id == LOOP_UP_ID;
    // The page keeps no pointer to the box. Once shown, it is closed by the postClose in its own
    // onCommand.
    auto* box = new CE1LoopDetailsBox(m_iPort, up);
    // A box that cannot be shown goes at once; its destructor stops what
    // its creation may have started.
    if (!box->show(up ? LOOP_UP_DIALOG_ID : LOOP_DOWN_DIALOG_ID, kBoxFlags, 0, 0))
        delete box;
    return 0;
}
