/*
 * Shows alarm and error states as bars stacked in columns and refreshes them from one timer. A
 * tick reaches the sheet's updateResult, which calls the columns whose condition holds, and these
 * call their bars in the same way; a bar reads its state afresh and compares it with the stored
 * one. Windows are created in the same order, sheet, columns, bars, and an element whose condition
 * is false at that moment is left out. A column deletes its bars, while the sheet only destroys
 * its columns' windows.
 */
#include "module-ui/widgets/CSkylineSheet.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CLedBoxes.h"
#include "module-ui/widgets/MeasurementStart.h"

namespace {

// No condition means no restriction, so a null pointer counts as true.
bool conditionHolds(CBoolParameter* condition)
{
    return !condition || condition->Read(CGuiObject::getGroup());
}

// Height of the black band. The sheet fills it over its full width, each column fills its own part
// again and adds the title, and the bars start just below it.
constexpr int kHeader = 27;

}  // namespace

// ---- bars ----

CSkylineBox::CSkylineBox(const char* title, CWnd* notify, uint16_t jumpIndex, CBoolParameter* condition)
    : CTabControl(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pTitle(title), m_pCondition(condition),
      m_pNotify(notify), m_nJumpIndex(jumpIndex)
{
}

CSkylineBox::~CSkylineBox()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

bool CSkylineBox::isValid()
{
    return conditionHolds(m_pCondition);
}

// The jump is posted, not handled here: the page control answers it by destroying the sheet it
// shows, which may be the one holding this bar, and that must not happen inside the bar's own
// mouse handler.
int CSkylineBox::onLeftButtonDown(unsigned int, int, int)
{
    if (m_pNotify)
        postWndMessage(m_pNotify, MSG_COMMAND, uiCommandWord(UICODE_JUMP, m_nJumpIndex), 0);
    return 0;
}

// The port has to be stored first, because getCurrentState consults it through judged. The state
// is only stored here; nothing is drawn by this call.
void CSkylineBox::setPort(int port)
{
    m_nPort = port;
    m_nState = getCurrentState();
}

// The condition is the whole "no port, or port started" part. With state 2, a bar on port -1 gives
// 2, and one on port 1 gives 0 until port 1 has started, then 2.
int CSkylineBox::judged(int state) const
{
    return m_nPort < 0 || MeasurementStarted(m_nPort, CGuiObject::getGroup()) ? state : 0;
}

// The stored state goes in by address, so that it serves both as the value to compare with and as
// the place for the new one, which onPaint then uses.
void CSkylineBox::updateResult()
{
    UpdateStateBox(this, getCurrentState(), &m_nState);
}

int CSkylineBox::onPaint(CDC* dc)
{
    PaintStateBox(this, dc, m_nState, m_pTitle, 25, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    return 0;
}

CSkylineAlarmBox::CSkylineAlarmBox(const char* title, CBoolResult* current, CUint32Result* seconds, CWnd* notify,
                                   uint16_t jumpIndex, CBoolParameter* condition)
    : CSkylineBox(title, notify, jumpIndex, condition), m_pCurrent(current), m_pSeconds(seconds)
{
    // The base constructor cannot do this, since getCurrentState is pure virtual there and needs
    // the result pointers set just above. The port is still -1, so the state is taken as read.
    m_nState = getCurrentState();
}

int CSkylineAlarmBox::getCurrentState()
{
    return judged(AlarmState(m_pCurrent, m_pSeconds, CGuiObject::getGroup()));
}

CSkylineErrorBox::CSkylineErrorBox(const char* title, CBoolResult* current, CUint64Result* count, CWnd* notify,
                                   uint16_t jumpIndex, CBoolParameter* condition)
    : CSkylineBox(title, notify, jumpIndex, condition), m_pCurrent(current), m_pCount(count)
{
    m_nState = getCurrentState();
}

int CSkylineErrorBox::getCurrentState()
{
    return judged(AlarmState(m_pCurrent, m_pCount, CGuiObject::getGroup()));
}

// ---- columns ----

CSkylineCol::CSkylineCol(const char* title, CBoolParameter* condition)
    : CTabControl(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pTitle(title), m_pCondition(condition)
{
}

CSkylineCol::~CSkylineCol()
{
    // In a destructor this calls the column's own destroyWindow, which takes down the bars'
    // windows before the bars are deleted below.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (int i = 0; i < m_nCount; ++i) {
        delete m_ppBars[i];
        m_ppBars[i] = nullptr;
    }
    m_nCount = 0;
}

// The array is kept, not copied, so it must outlive the column, and its bars must come from new
// because the destructor deletes them. A null array or a negative count becomes an empty list,
// which the loops then skip.
void CSkylineCol::SetBoxes(CSkylineBox** bars, int count)
{
    m_ppBars = bars;
    m_nCount = bars && count > 0 ? count : 0;
}

bool CSkylineCol::isValid()
{
    return conditionHolds(m_pCondition);
}

int CSkylineCol::destroyWindow(int flag)
{
    // Conditions are not asked here: one may have turned false since its bar's window was created,
    // and that window has to go too.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppBars[i])
            m_ppBars[i]->destroyWindow(flag);
    return CTabControl::destroyWindow(flag);
}

int CSkylineCol::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // With rc.top 0 the bars shown lie at y 27, 54, 81. A skipped bar leaves no gap, as y moves on
    // only after a window is created, but the id follows the list index and so does not shift.
    int y = rc.top + kHeader;
    for (int i = 0; i < m_nCount; ++i) {
        CSkylineBox* bar = m_ppBars[i];
        if (!bar || !bar->isValid())
            continue;
        bar->createWindow(rc.left, y, m_nWidth, BAR_HEIGHT, FIRST_BAR_ID + i, this, WS_VISIBLE, 0);
        y += BAR_HEIGHT;
    }
    return CTabControl::onCreateChild();
}

int CSkylineCol::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, kHeader);
    if (m_pTitle) {
        dc->setBkMode(BM_TRANSPARENT);
        dc->setTextColor(PIXEL_lightwhite);
        RECT text{rc.left + 1, rc.top + 1, rc.right - 1, rc.top + kHeader};
        dc->drawText(m_pTitle, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}

void CSkylineCol::updateResult()
{
    // Conditions are read again on each call, but the layout is not redone: a bar whose condition
    // turned false keeps its window and just stops being refreshed.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppBars[i] && m_ppBars[i]->isValid())
            m_ppBars[i]->updateResult();
}

// ---- the sheet ----

CSkylineSheet::CSkylineSheet() : CGuiTabSheet("CSkylineSheet") {}

CSkylineSheet::~CSkylineSheet()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

// The columns stay the caller's. They must outlive the sheet's window, since destroyWindow, also
// when called from the destructor, goes through them.
void CSkylineSheet::SetCols(CSkylineCol** columns, int count)
{
    m_ppColumns = columns;
    m_nCount = columns && count > 0 ? count : 0;
}

int CSkylineSheet::destroyWindow(int flag)
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppColumns[i])
            m_ppColumns[i]->destroyWindow(flag);
    return CGuiTabSheet::destroyWindow(flag);
}

int CSkylineSheet::onCreateChild()
{
    // The interval counts in units of 10 ms, so 50 gives the 0.5 s refresh.
    setTimer(TIMER_ID, 50);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    int x = rc.left;
    for (int i = 0; i < m_nCount; ++i) {
        CSkylineCol* col = m_ppColumns[i];
        if (!col || !col->isValid())
            continue;
        col->createWindow(x, rc.top, col->getWidth(), rc.bottom - rc.top, FIRST_COLUMN_ID + i, this, WS_VISIBLE, 0);
        // Columns close up like the bars: at a width of 50 they stand at 0, 50, 100, whichever
        // entries were skipped.
        x += col->getWidth();
    }
    return CGuiTabSheet::onCreateChild();
}

int CSkylineSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Only the header band is filled, so that the black carries on to the right of the last
    // column.
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, kHeader);
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}

int CSkylineSheet::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CGuiTabSheet::onTimer(timerId);
    updateResult();
    return 0;
}

void CSkylineSheet::updateResult()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppColumns[i] && m_ppColumns[i]->isValid())
            m_ppColumns[i]->updateResult();
}
