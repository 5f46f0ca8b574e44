#include "module-ui/tools/loop/CWexaDs3LoopDetailsBox.h"

#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr int kClosedStopped = 2, kClosedDone = 1;

const _QUOR_CTRLDATA kOk[] = {
    {"pushbutton", 0x8000220, 0, 0, 0, 0, CWexaDs3LoopDetailsBox::OK_ID, "OK", nullptr, nullptr, 0, nullptr},
};

struct SText {
    int state;
    const char* text[2];  // [up]
    bool running;
};

// Read at each use: the texts follow the language switch.
bool rowOf(int state, SText* out)
{
#define DS3_LOOP_TEXT(State, Up, Down, Running)   \
    if (state == State) {                         \
        *out = SText{State, {Down, Up}, Running}; \
        return true;                              \
    }
#include "module-ui/tools/loop/WexaDs3LoopTexts.def"
#undef DS3_LOOP_TEXT
    return false;
}

}  // namespace

CWexaDs3LoopDetailsBox::CWexaDs3LoopDetailsBox(int port, bool up)
    : CSkinDialog(up ? "Loop Up" : "Loop down", 1, kOk, 0, nullptr, nullptr), m_iPort(port == 1 ? 1 : 0), m_bUp(up)
{
}

CWexaDs3LoopDetailsBox::~CWexaDs3LoopDetailsBox()
{
    // Closed with its page or the frame: a sequence still running goes too.
    if (!m_bClosed && running(readState()))
        fire(false);
}

int CWexaDs3LoopDetailsBox::readState() const
{
    CEnumResult* r = ppResultDs3LoopState[m_iPort];
    const uint8_t g = CGuiObject::getGroup();
    return r && r->IsValid(g) ? r->Read(g) : -1;
}

bool CWexaDs3LoopDetailsBox::running(int state) const
{
    if (state == -1)
        return true;
    SText row{};
    return rowOf(state, &row) && row.running;
}

void CWexaDs3LoopDetailsBox::fire(bool start)
{
    CBoolStatusEvent* const* events = m_bUp ? (start ? ppDs3LoopUpStatusTrigStart : ppDs3LoopUpStatusTrigStop)
                                            : (start ? ppDs3LoopDownStatusTrigStart : ppDs3LoopDownStatusTrigStop);
    if (CBoolStatusEvent* e = events[m_iPort])
        e->FireEvent();
}

const char* CWexaDs3LoopDetailsBox::text() const
{
    SText row{};
    if (m_nLastState == -1 || !rowOf(m_nLastState, &row))
        return nullptr;
    return row.text[m_bUp];
}

int CWexaDs3LoopDetailsBox::onCreateChild()
{
    fire(true);
    const int ret = CWnd::onCreateChild();
    setTimer(TIMER_ID, PERIOD);
    m_nLastState = -1;
    return ret;
}

int CWexaDs3LoopDetailsBox::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CWnd::onTimer(timerId);
    const int state = readState();
    if (state != m_nLastState) {
        m_nLastState = state;
        invalidateRect(nullptr, 1, 0);
    }
    if (running(state)) {
        if (!isTimerInstalled(TIMER_ID))
            setTimer(TIMER_ID, PERIOD);
    } else {
        killTimer(TIMER_ID);
    }
    return 0;
}

int CWexaDs3LoopDetailsBox::onPaint(CDC* dc)
{
    // Nothing while the result is not valid now, whatever was shown last.
    const char* line = readState() == -1 ? nullptr : text();
    if (!line)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    RECT band{20, 80, rc.right - rc.left - 20, 100};
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->drawText(line, -1, &band, DT_LEFT | DT_WORDBREAK | DT_NOCLIP);
    return 0;
}

int CWexaDs3LoopDetailsBox::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != OK_ID)
        return 0;
    int result = kClosedDone;
    if (running(readState())) {
        // A second "OK" before the frame closed the box fires nothing more.
        if (!m_bClosed)
            fire(false);
        result = kClosedStopped;
    }
    m_bClosed = true;
    const WPARAM word = (static_cast<WPARAM>(result) << 16) | (static_cast<WPARAM>(getID()) & 0xFFFF);
    postWndMessage(AfxGetMainFrame(), MSG_CLOSEPOPUPDIALOG, word, 0);
    return 0;
}
