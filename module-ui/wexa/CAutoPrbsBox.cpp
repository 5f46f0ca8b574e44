/*
 * Finds the receiver's pattern with a table-driven state machine. Each state's row in kStates
 * gives its step, tick action and display text; updateState() runs the step and returns the next
 * state. stepStart() decides whether a search is needed at all, and stepSearch() judges the
 * pattern set last before setting the next. The search reads its position from m_nPatternIndex and
 * m_bInverted, and onPaint() takes its text from the same row.
 */
#include "module-ui/wexa/CAutoPrbsBox.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/WexaPatternLists.h"

#include <cstdio>

namespace {

using Step = int (CAutoPrbsBox::*)();
struct SState {
    int value;
    Step step;
    wexa::ETickAction tick;
    // With withPattern set this is a printf format given two strings, the pattern name and "Inv"
    // or "". Otherwise it is printed literally. Null draws nothing.
    const char* text;
    bool withPattern;
};
const SState kStates[] = {
#define STATE(Value, StepFn, Tick, Text, WithPattern) {Value, StepFn, Tick, Text, WithPattern},
#include "module-ui/wexa/WexaAutoPrbsStates.def"
#undef STATE
};
constexpr int kStateCount = sizeof kStates / sizeof kStates[0];

// The state is used directly as index, so the rows must stand in order of their values, starting
// at 0. State 2 yields kStates[2] only if that row's value is 2; a misplaced row gives null
// instead of another state's step.
const SState* stateRow(int state)
{
    return state >= 0 && state < kStateCount && kStates[state].value == state ? &kStates[state] : nullptr;
}

// Only the pattern is copied; nothing is ever put back.
const wexa::SCopyRow kCopyRows[] = {
    {"RX:PRBS:PATT", "TX:PRBS:PATT", true},
    {"RX:PRBS:INVERT", "TX:PRBS:INVERT", true},
};

}  // namespace

CAutoPrbsBox::CAutoPrbsBox(int port)
    : CWexaAutoConfigFrame("Autoconfigure Pattern", port, false, false, kCopyRows,
                           sizeof kCopyRows / sizeof kCopyRows[0], nullptr)
{
    wexa::fillNameTables();
}

// The frame switches rapid update off.
CAutoPrbsBox::~CAutoPrbsBox() = default;

// Read anew on each call; a null parameter selects the list of the other rates.
const int32_t* CAutoPrbsBox::patternList() const
{
    CBoolParameter* ds1 = ppParamRxContains1m5[m_nPort];
    return ds1 && ds1->Read(0) ? wexa::ds1PrbsList : wexa::otherPrbsList;
}

int CAutoPrbsBox::getPattern(int index) const
{
    return wexa::listEntry(patternList(), index);
}

bool CAutoPrbsBox::errors() const
{
    return on("LSS:CUR") || on("BIT:CUR");
}

// A state without a row or a step is returned unchanged, so the machine rests there.
int CAutoPrbsBox::updateState(int state)
{
    const SState* row = stateRow(state);
    return row && row->step ? (this->*row->step)() : state;
}

wexa::ETickAction CAutoPrbsBox::tickAction(int state) const
{
    const SState* row = stateRow(state);
    return row ? row->tick : wexa::TICK_NONE;
}

int CAutoPrbsBox::stepStart()
{
    setRapidUpdate(true);
    const bool outOfService = readBool("RX:PRBS:OOS");
    if (suppressed("LSS:CUR") && outOfService)
        return PRBS_REFUSED;
    // The pattern already set is in sync.
    if (!suppressed("LSS:CUR") && !errors() && outOfService)
        return PRBS_FOUND;
    return setPrbs(0, false) ? PRBS_SEARCHING : PRBS_REFUSED;
}

int CAutoPrbsBox::stepSearch()
{
    // Tested before errors(), so that a suppressed LSS:CUR is not taken for a match.
    if (suppressed("LSS:CUR"))
        return PRBS_REFUSED;
    if (!errors())
        return PRBS_FOUND;
    int index = m_nPatternIndex;
    if (wexa::nextPattern(patternList(), &index, m_bInverted))
        return setPrbs(index, m_bInverted) ? PRBS_SEARCHING : PRBS_REFUSED;
    // The end of the plain pass restarts at index 0 inverted; the end of the inverted pass
    // finishes the search.
    if (m_bInverted)
        return PRBS_NONE;
    return setPrbs(0, true) ? PRBS_SEARCHING : PRBS_REFUSED;
}

int CAutoPrbsBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    return id == ID_OK ? CWexaAutoConfigFrame::onCommand(id, code, sender) : 0;
}

int CAutoPrbsBox::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightwhite);
    // Cleared before the row is looked up, so a state without text leaves an empty line and an
    // empty m_text.
    dc->fillBox(20, 60, width - 40, 20);
    m_text.clear();
    const SState* row = stateRow(m_nState);
    if (row == nullptr || row->text == nullptr)
        return 0;
    char text[96];
    if (row->withPattern)
        std::snprintf(text, sizeof text, row->text, wexa::patternName(readInt("RX:PRBS:PATT")),
                      readBool("RX:PRBS:INVERT") ? "Inv" : "");
    else
        std::snprintf(text, sizeof text, "%s", row->text);
    m_text = text;
    RECT line{20, 60, width - 20, 80};
    dc->drawText(text, -1, &line, 0x110);
    return 0;
}
