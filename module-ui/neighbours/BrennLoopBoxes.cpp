/*
 * Runs loop commands through engine events and shows how they proceed. Tables included from .def
 * files supply the buttons and the state texts, and the small helpers below select the event,
 * result or flag for a kind and port. A progress box fires the start event on creation, polls the
 * state result by timer, and fires the stop event if it is closed while the state still counts as
 * running. m_bSettled makes sure that the stop is fired at most once, whether OK or the destructor
 * gets there first.
 */
#include "module-ui/neighbours/BrennLoopBoxes.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

using namespace loopboxes;

namespace {

// Results reported in the close message: 2 when OK found the sequence running, 1 when it had
// already ended.
constexpr int kClosedStopped = 2, kClosedDone = 1;

// One tool box button; shownWhile is indexed by port to find the flag that controls its
// visibility.
struct SButton {
    EKind kind;
    int id;
    const char* caption;
    CBoolParameter** shownWhile;
};

const SButton kButtons[] = {
#define LOOP_BUTTON(Kind, Id, Caption, Flag) {Kind, Id, Caption, Flag},
#include "module-ui/neighbours/BrennLoopButtons.def"
#undef LOOP_BUTTON
};

const _QUOR_CTRLDATA kOkButton[] = {
    {"pushbutton", 0x8000220, 0, 0, 0, 0, CLoopProgressBox::OK_ID, "OK", nullptr, nullptr, 0, nullptr},
};

// Maps each value but 1 to 0, so the result can index the two-port arrays without a further check.
int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

// A missing array or a null entry reads as false, which hides the button.
bool reads(CBoolParameter* const* flags, int port)
{
    CBoolParameter* p = flags ? flags[port] : nullptr;
    return p && p->Read(CGuiObject::getGroup());
}

// Selects the event by kind, direction and edge: stopping a Ds1 loop up takes ds1[1][0]. The entry
// can be null, so callers test it before firing.
CBoolStatusEvent* eventOf(EKind kind, int port, bool up, bool start)
{
    // [up][start]
    static CBoolStatusEvent** const ds1[2][2] = {
        {ppDs1LoopInbandDownStatusTrigStop, ppDs1LoopInbandDownStatusTrigStart},
        {ppDs1LoopInbandUpStatusTrigStop, ppDs1LoopInbandUpStatusTrigStart}};
    static CBoolStatusEvent** const ds3[2][2] = {{ppDs3LoopDownStatusTrigStop, ppDs3LoopDownStatusTrigStart},
                                                 {ppDs3LoopUpStatusTrigStop, ppDs3LoopUpStatusTrigStart}};
    CBoolStatusEvent** const events = (kind == kDs1 ? ds1 : ds3)[up ? 1 : 0][start ? 1 : 0];
    return events[port];
}

CEnumResult* stateOf(EKind kind, int port)
{
    return kind == kDs1 ? ppResultDs1LoopState[port] : ppResultDs3LoopState[port];
}

}  // namespace

// ---- the tool boxes ----

CLoopToolBox::CLoopToolBox(EKind kind, int port, const char* name, CWnd* owner)
    : CToolBox(name, owner), m_eKind(kind), m_iPort(portOf(port))
{
}

int CLoopToolBox::createTools()
{
    if (CToolBox::createTools() != 0)
        return -1;
    const int w = g_stUIScheme.toolBoxButtonWidth, h = g_stUIScheme.toolBoxButtonHeight;
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    const RECT& area = toolsRect();
    // Centres the column of buttons in the tools area.
    const int x = area.left + (area.right - area.left - w) / 2;
    // Counts only buttons of this box's kind, so entries skipped in the shared table leave no
    // gaps.
    int row = 0;
    for (const SButton& b : kButtons) {
        if (b.kind != m_eKind)
            continue;
        auto* button = new CPushButton(b.caption, nullptr);
        if (!button->createWindow(x, area.top + row * pitch, w, h, b.id, this, 0x10002, 32)) {
            delete button;
            return -1;
        }
        ++row;
    }
    return 0;
}

int CLoopToolBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    for (const SButton& b : kButtons) {
        // Buttons of the other kind were not created in this box and are passed over as null.
        CWnd* w = b.kind == m_eKind ? getChild(b.id) : nullptr;
        const bool shown = reads(b.shownWhile, m_iPort);
        // Compares first, so a window is shown or hidden only when its state really changes.
        if (w && (w->isWindowVisible(0) != 0) != shown)
            w->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
    }
    return 0;
}

// ---- the progress boxes ----

bool CLoopProgressBox::hasSequence(EKind kind, int port, bool loopUp)
{
    const int p = portOf(port);
    return eventOf(kind, p, loopUp, true) && eventOf(kind, p, loopUp, false) && stateOf(kind, p);
}

CLoopProgressBox::CLoopProgressBox(EKind kind, int port, bool loopUp)
    : CSkinDialog(loopUp ? "Loop Up" : "Loop down", 1, kOkButton, 0, nullptr, nullptr), m_eKind(kind),
      m_iPort(portOf(port)), m_bLoopUp(loopUp)
{
}

// Judges by the last polled state rather than a new read. Before the first valid poll that state
// is -1, which counts as running, so a box closed that early fires the stop as well.
CLoopProgressBox::~CLoopProgressBox()
{
    if (!m_bSettled && running(m_nLastState))
        fireStop();
}

const char* CLoopProgressBox::stateText(int state) const
{
// Each table row becomes one test, and the first row matching both kind and state gives the text.
#define LOOP_STATE(Kind, State, Up, Down, Running) \
    if (Kind == m_eKind && State == state)         \
        return m_bLoopUp ? Up : Down;
#include "module-ui/neighbours/BrennLoopStates.def"
#undef LOOP_STATE
    return nullptr;
}

bool CLoopProgressBox::running(int state) const
{
    // An unknown state counts as running, so that a sequence just started is stopped rather than
    // left going.
    if (state == -1)
        return true;
#define LOOP_STATE(Kind, State, Up, Down, Running) \
    if (Kind == m_eKind && State == state)         \
        return Running;
#include "module-ui/neighbours/BrennLoopStates.def"
#undef LOOP_STATE
    return false;
}

int CLoopProgressBox::readState() const
{
    CEnumResult* r = stateOf(m_eKind, m_iPort);
    const uint8_t g = CGuiObject::getGroup();
    return r && r->IsValid(g) ? r->Read(g) : -1;
}

void CLoopProgressBox::fireStop()
{
    // Settled before firing and even when there is no event, so neither OK nor the destructor
    // tries again.
    m_bSettled = true;
    if (CBoolStatusEvent* e = eventOf(m_eKind, m_iPort, m_bLoopUp, false))
        e->FireEvent();
}

int CLoopProgressBox::onCreateChild()
{
    // The start is fired before the timer is set, so each poll comes after the start request.
    if (CBoolStatusEvent* e = eventOf(m_eKind, m_iPort, m_bLoopUp, true))
        e->FireEvent();
    const int ret = CWnd::onCreateChild();
    setTimer(TIMER_ID, PERIOD);
    m_nLastState = -1;
    return ret;
}

int CLoopProgressBox::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CWnd::onTimer(timerId);
    const int state = readState();
    // Repaints only on a change; the -1 set at creation makes the first valid state draw its text.
    if (state != m_nLastState)
        invalidateRect(nullptr, 1, 0);
    m_nLastState = state;
    return 0;
}

int CLoopProgressBox::onPaint(CDC* dc)
{
    const char* text = m_nLastState == -1 ? nullptr : stateText(m_nLastState);
    if (!text)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    RECT line{20, 80, rc.right - rc.left - 20, 100};
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->drawText(text, -1, &line, DT_WORDBREAK | DT_NOCLIP);
    return 0;
}

int CLoopProgressBox::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != OK_ID)
        return 0;
    // A second OK before the frame closed the box fires nothing more.
    int result = kClosedDone;
    // Reads the state afresh, as it may have moved on since the last tick. A second OK while the
    // sequence still winds down reports kClosedStopped again but fires nothing.
    if (running(readState())) {
        if (!m_bSettled)
            fireStop();
        result = kClosedStopped;
    }
    m_bSettled = true;
    // Packs the result into the high half and the box's id into the low 16 bits: result 2 and id
    // 0x1234 give 0x00021234.
    const WPARAM word = (static_cast<WPARAM>(result) << 16) | (static_cast<WPARAM>(getID()) & 0xFFFF);
    postWndMessage(AfxGetMainFrame(), MSG_CLOSEPOPUPDIALOG, word, 0);
    return 0;
}
