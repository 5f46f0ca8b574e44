/*
 * Runs a DS1 loop sequence behind a dialog: a box fires the start event of its kind as its
 * children are made, follows the engine's loop state by a timer, and shows the texts for that
 * state. onTimer reads state and count, and the painting works from the values it remembered.
 * Leaving by a button or by destruction fires the stop event when the state still allows one, and
 * m_bClosed keeps the destructor from repeating it. The classes at the end only choose a kind, a
 * direction and a button table.
 */
#include "module-ui/tools/loop/CWexaDs1LoopBoxes.h"

#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

using namespace ds1loop;

namespace {

constexpr uint32_t S(int state)
{
    return 1u << state;
}

// running and stops are bit masks over the loop states: a state in running keeps the timer going,
// one in stops lets the box fire its stop event on leaving.
struct SBox {
    EBox box;
    const char* title;
    CBoolStatusEvent** start[2];  // [up]: disarm/down first
    CBoolStatusEvent** stop[2];
    bool startAfterChildren;
    bool counting;
    uint32_t running;
    uint32_t stops;
};

// Indexed directly by EBox, so the rows of the .def file have to stand in the order of the enum.
// The macro swaps each up and down pair, because index 0 is down.
const SBox kBoxes[] = {
#define LOOP_BOX(Box, Title, StartUp, StartDown, StopUp, StopDown, After, Counting, Running, Stops) \
    {Box, Title, {StartDown, StartUp}, {StopDown, StopUp}, After, Counting, Running, Stops},
#include "module-ui/tools/loop/WexaDs1LoopBoxes.def"
#undef LOOP_BOX
};

enum EThen { kNothing, kCount, kQuery, kParams, kStillUp };

struct SText {
    EBox box;
    int state;
    const char* text[2];  // [up]
    EThen then[2];
};

// Each row of the .def file becomes an if with its own static row, and the first match returns. A
// pair without a row gets no text and no follow-up.
const SText& textRow(EBox box, int state)
{
    static const SText kNone{box, state, {nullptr, nullptr}, {kNothing, kNothing}};
#define LOOP_TEXT(Box, State, Up, UpThen, Down, DownThen)                   \
    if (box == Box && state == State) {                                     \
        static const SText row{Box, State, {Down, Up}, {DownThen, UpThen}}; \
        return row;                                                         \
    }
#include "module-ui/tools/loop/WexaDs1LoopTexts.def"
#undef LOOP_TEXT
    return kNone;
}

struct SUnit {
    int wires;
    uint32_t count;
    const char* name;
    bool smartjack;
};

const SUnit kUnits[] = {
#define LOOP_UNIT(Wires, Count, Name, Smartjack) {Wires, Count, Name, Smartjack},
#include "module-ui/tools/loop/WexaDs1LoopUnits.def"
#undef LOOP_UNIT
};

const SUnit* unitOf(int wires, uint32_t count)
{
    for (const SUnit& u : kUnits)
        if (u.wires == wires && u.count == count)
            return &u;
    return nullptr;
}

const _QUOR_CTRLDATA kExit[] = {
    {"pushbutton", 0x8000220, 0, 0, 0, 0, CWexaDs1LoopDetailsBox::EXIT_ID, "Exit", nullptr, nullptr, 0, nullptr},
};
// "Start Test" is made hidden: it shows with a successful loop up.
const _QUOR_CTRLDATA kStartAndExit[] = {
    {"pushbutton", 0x220, 0, 0, 0, 0, CWexaDs1LoopDetailsBox::START_TEST_ID, "Start Test", nullptr, nullptr, 0,
     nullptr},
    {"pushbutton", 0x8000220, 0, 0, 0, 0, CWexaDs1LoopDetailsBox::EXIT_ID, "Exit", nullptr, nullptr, 0, nullptr},
};

int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

const char* titleOf(EBox box, bool up)
{
    if (box == kInband)
        return up ? "Loop Up" : "Loop down";
    return kBoxes[box].title;
}

}  // namespace

CWexaDs1LoopDetailsBox::CWexaDs1LoopDetailsBox(EBox box, int port, bool up, int buttons, const _QUOR_CTRLDATA* table)
    : CSkinDialog(titleOf(box, up), buttons, table, 0, nullptr, nullptr), m_eBox(box), m_iPort(portOf(port)), m_bUp(up)
{
}

CWexaDs1LoopDetailsBox::~CWexaDs1LoopDetailsBox()
{
    // Closed with its page or the frame: a sequence it may stop goes too.
    if (!m_bClosed && mayStop())
        fire(false);
}

bool CWexaDs1LoopDetailsBox::valid() const
{
    CEnumResult* r = ppResultDs1LoopState[m_iPort];
    return r && r->IsValid(CGuiObject::getGroup());
}

// -1 means nothing to show yet. A counting box needs a valid result for any other value, while the
// others take the state as it reads, valid or not.
int CWexaDs1LoopDetailsBox::readState() const
{
    CEnumResult* r = ppResultDs1LoopState[m_iPort];
    if (!r || (kBoxes[m_eBox].counting && !valid()))
        return -1;
    return r->Read(CGuiObject::getGroup());
}

bool CWexaDs1LoopDetailsBox::isRunning(int state) const
{
    // The range is checked before S() shifts, as a shift by 32 or more, or by a negative number,
    // is undefined for a 32-bit value.
    return state >= 0 && state < 32 && (kBoxes[m_eBox].running & S(state)) != 0;
}

bool CWexaDs1LoopDetailsBox::mayStop() const
{
    // Without a valid result the state is unknown and the sequence this box started may be going,
    // so it counts as stoppable. With a valid state of 3, bit 3 of stops, value 8, decides.
    if (!valid())
        return true;
    const int state = readState();
    return state >= 0 && state < 32 && (kBoxes[m_eBox].stops & S(state)) != 0;
}

void CWexaDs1LoopDetailsBox::fire(bool start)
{
    CBoolStatusEvent** events = start ? kBoxes[m_eBox].start[m_bUp] : kBoxes[m_eBox].stop[m_bUp];
    if (CBoolStatusEvent* e = events[m_iPort])
        e->FireEvent();
}

void CWexaDs1LoopDetailsBox::close(int result)
{
    if (!m_bClosed && mayStop())
        fire(false);
    m_bClosed = true;
    // The result goes in the upper 16 bits and the dialog id in the lower: result 2 and id 5 give
    // 0x20005. Posting it lets the button's handler return before the main frame acts on it.
    const WPARAM word = (static_cast<WPARAM>(result) << 16) | (static_cast<WPARAM>(getID()) & 0xFFFF);
    postWndMessage(AfxGetMainFrame(), MSG_CLOSEPOPUPDIALOG, word, 0);
}

int CWexaDs1LoopDetailsBox::onCreateChild()
{
    // The row decides whether the sequence starts before or after the child controls are made;
    // either way the event is fired once.
    const bool after = kBoxes[m_eBox].startAfterChildren;
    if (!after)
        fire(true);
    const int ret = CWnd::onCreateChild();
    if (after)
        fire(true);
    setTimer(TIMER_ID, PERIOD);
    // -1 keeps the box blank until a timer tick has read a state, and makes that first state count
    // as a change.
    m_nLastState = -1;
    m_nLastCount = 0;
    return ret;
}

int CWexaDs1LoopDetailsBox::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CWnd::onTimer(timerId);
    const int state = readState();
    uint32_t count = 0;
    CUint32Result* c = ppResultDs1LoopQueryCount[m_iPort];
    if (kBoxes[m_eBox].counting && c && c->IsValid(CGuiObject::getGroup()))
        count = c->Read(CGuiObject::getGroup());
    // Compared before the timer may be stopped below, so the last state of a sequence is still
    // painted.
    if (state != m_nLastState || count != m_nLastCount) {
        m_nLastState = state;
        m_nLastCount = count;
        invalidateRect(nullptr, 1, 0);
    }
    // A finished state, one that is valid and not in running, ends the polling; an unknown one
    // does not.
    if (state == -1 || !valid() || isRunning(state)) {
        if (!isTimerInstalled(TIMER_ID))
            setTimer(TIMER_ID, PERIOD);
    } else {
        killTimer(TIMER_ID);
    }
    return 0;
}

std::vector<std::string> CWexaDs1LoopDetailsBox::lines() const
{
    std::vector<std::string> out;
    if (m_nLastState == -1)
        return out;
    const SText& row = textRow(m_eBox, m_nLastState);
    if (row.text[m_bUp])
        out.emplace_back(row.text[m_bUp]);
    char count[16];
    std::snprintf(count, sizeof count, "[%d]", static_cast<int>(m_nLastCount));
    CEnumParameter* w = ppParamTxDs1InjLoopWiresHdslLong[m_iPort];
    const int wires = w ? w->Read(CGuiObject::getGroup()) : 0;
    const SUnit* unit = unitOf(wires, m_nLastCount);
    switch (row.then[m_bUp]) {
    case kNothing: break;
    case kCount: out.emplace_back(count); break;
    case kQuery:
        if (m_nLastCount == 0)
            break;
        out.push_back(unit ? std::string("Loopback discovered at ") + unit->name : "No loopback found");
        out.emplace_back(count);
        break;
    case kParams:
        if (m_nLastCount == 0)
            break;
        out.emplace_back(m_nLastCount == 11    ? "Attenuation or Margin Failed"
                         : m_nLastCount == 111 ? "Attenuation & Margin OK"
                                               : "Parameter information not reported");
        out.emplace_back(count);
        break;
    case kStillUp:
        if (unit) {
            out.push_back(std::string(unit->name) + " loop still up");
            if (unit->smartjack)
                out.emplace_back("(maybe configured as NIU)");
        }
        // The count goes on the second line at the earliest.
        if (out.empty())
            out.emplace_back();
        out.emplace_back(count);
        break;
    }
    return out;
}

int CWexaDs1LoopDetailsBox::onPaint(CDC* dc)
{
    if (m_nLastState == -1 || (kBoxes[m_eBox].counting && !valid()))
        return 0;
    if (m_eBox == kArm && m_nLastState > 6) {
        std::printf("Help %d\n", m_nLastState);
        std::fflush(stdout);
    }
    // The button was made hidden; painting state 3 of a loop up is what brings it out, and nothing
    // here hides it again.
    if (m_eBox == kLoop && m_bUp && m_nLastState == 3)
        if (CWnd* start = getChild(START_TEST_ID))
            start->showWindow(SW_SHOW, 0);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    int top = 80;
    for (const std::string& line : lines()) {
        // Bands start at 80, 110, 140 and so on. An empty line draws nothing but still takes its
        // 30 pixels, which holds the count on the second line.
        RECT band{20, top, rc.right - rc.left - 20, top + 20};
        if (!line.empty())
            dc->drawText(line.c_str(), -1, &band, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
        top += 30;
    }
    return 0;
}

int CWexaDs1LoopDetailsBox::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id == EXIT_ID)
        close(2);
    else if (id == START_TEST_ID && m_eBox == kLoop && m_bUp)
        close(1);
    return 0;
}

// ---- the family ----

CWexaDs1LoopInbandSendDetailsBox::CWexaDs1LoopInbandSendDetailsBox(int port)
    : CWexaDs1LoopDetailsBox(kInbandSend, port, true, 1, kExit)
{
}

CWexaDs1LoopInbandDetailsBox::CWexaDs1LoopInbandDetailsBox(int port, bool up)
    : CWexaDs1LoopDetailsBox(kInband, port, up, 1, kExit)
{
}

CWexaDs1LoopHdslLongArmDetailsBox::CWexaDs1LoopHdslLongArmDetailsBox(int port, bool arm)
    : CWexaDs1LoopDetailsBox(kArm, port, arm, 1, kExit)
{
}

CWexaDs1LoopHdslLongQueryLoopDetailsBox::CWexaDs1LoopHdslLongQueryLoopDetailsBox(int port)
    : CWexaDs1LoopDetailsBox(kQueryLoop, port, true, 1, kExit)
{
}

CWexaDs1LoopHdslLongQueryParamDetailsBox::CWexaDs1LoopHdslLongQueryParamDetailsBox(int port)
    : CWexaDs1LoopDetailsBox(kQueryParam, port, true, 1, kExit)
{
}

CWexaDs1LoopHdslLongTimeoutDetailsBox::CWexaDs1LoopHdslLongTimeoutDetailsBox(int port)
    : CWexaDs1LoopDetailsBox(kTimeout, port, true, 1, kExit)
{
}

// The button count has to match the table: two for a loop up, with Start Test, and one for a loop
// down.
CWexaDs1LoopHdslLongLoopDetailsBox::CWexaDs1LoopHdslLongLoopDetailsBox(int port, bool up)
    : CWexaDs1LoopDetailsBox(kLoop, port, up, up ? 2 : 1, up ? kStartAndExit : kExit)
{
}
