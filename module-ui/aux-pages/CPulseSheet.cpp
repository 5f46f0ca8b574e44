/*
 * Draws a port's measured pulse over the template curves of its line type and lists the measured
 * values of the shown sign in a grid. The constructor looks the type up in a table and builds one
 * grid per sign, and m_bPositive decides which grid, title and trace are in view. A timer
 * refreshes the values of the visible grid. Start and Stop only fire events; the running flag's
 * watch then posts back to onCommand, which repaints the graph and swaps the buttons. The watch
 * lives only while a window is attached.
 */
#include "module-ui/aux-pages/CPulseSheet.h"

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/PulseMaskEval.h"
#include "gui/framework/CDC.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "module-ui/widgets/PulseTemplates.h"
#include "module-ui/widgets/ScreenStart.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr unsigned kCentred = 0x111;

// Folds every port other than 1 to index 0, so the per-port arrays are read only at 0 or 1.
int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

// One row per pulse type. Each result entry points at a per-port array of pointers, so the result
// itself is looked up only when resultsOf applies the port. The menu and name are addresses of
// string pointers for the same reason: the text is read when it is used, not when the table is
// built.
struct SPulseType {
    int type;
    int32_t hiRate;
    const char* const* menu;
    const char* const* name;
    CFloatResult* const* positive[5];
    CFloatResult* const* negative[5];
    CFloatResult* const* level;
    CEnumResult* const* verdict;
};

// The row file is expanded twice with different macros, here for the types and in buildGrid for
// the grid rows, so a change to it can touch both.
const SPulseType kTypes[] = {
#define PULSE_TYPE(Type, HiRate, Menu, Name, PW, PO, PR, PU, PF, NW, NO, NR, NU, NF, Level, Verdict) \
    {Type, HiRate, &Menu, &Name, {PW, PO, PR, PU, PF}, {NW, NO, NR, NU, NF}, Level, Verdict},
#include "module-ui/aux-pages/PulseSheetRows.def"
};

// Searches by the stored type number, not by position, so the row order is free. Null for an
// unknown type, which each caller checks for.
const SPulseType* typeRow(int type)
{
    for (const SPulseType& t : kTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

// Without a table row all members come back null, and buildGrid then makes no widgets. The
// initialiser goes by position, so the table's order of width, over, rise, under and fall must
// match SPulseResults. Level and verdict are the same result for both signs.
SPulseResults resultsOf(const SPulseType* t, int port, bool positive)
{
    if (!t)
        return {};
    CFloatResult* const* const* sign = positive ? t->positive : t->negative;
    return {sign[0][port], sign[1][port],  sign[2][port],   sign[3][port],
            sign[4][port], t->level[port], t->verdict[port]};
}

template <class TWidget>
CGuiObject* widget(const char* title, const char* format, CFloatResult* result)
{
    // A missing result gives a null widget, which leaves its half of the row empty.
    if (!result)
        return nullptr;
    auto* w = new TWidget(nullptr, title, result, false);
    w->setFormat(format);
    w->setLabelWidth(CPulseSheet::LABEL_WIDTH);
    return w;
}

// Start and Stop on one spot, hidden until the running flag picks one.
const _QUOR_CTRLDATA kControls[3] = {
    {"pushbutton", 0, 200, 370, 100, 20, CPulseSheet::ID_START, g_pStartStr, nullptr, nullptr, 0, nullptr},
    {"pushbutton", 0, 200, 370, 100, 20, CPulseSheet::ID_STOP, g_pStopStr, nullptr, nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 320, 370, 100, 20, CPulseSheet::ID_SWITCH, g_pNegResultStr, nullptr, nullptr, 0,
     nullptr},
};

}  // namespace

CPulseSheet::CPulseSheet(int port, int type)
    : CConfigPage(g_pPulseMaskStr, 3, kControls), m_nPort(portOf(port)), m_nType(type), m_pTemplate(nullptr),
      m_pRunning(ppPulseParamMeasure[portOf(port)])
{
    // The verdict row picks its text from this array, and VERDICTS is passed as its length, so a
    // new verdict needs both changed together.
    m_pVerdicts[0] = g_pPassStr;
    m_pVerdicts[1] = g_pFailStr;
    m_pVerdicts[2] = g_pInsufficientDataStr;
    m_pVerdicts[3] = g_pOverflowStr;
    const SPulseType* t = typeRow(type);
    // An unknown type leaves the template null; the page then paints its title and an empty graph
    // box, and both grids stay without rows.
    if (t)
        m_pTemplate = pulseTemplate(t->hiRate);
    buildGrid(0, resultsOf(t, m_nPort, true));
    buildGrid(1, resultsOf(t, m_nPort, false));
}

// Sign 0 fills the positive grid and sign 1 the negative. Grid row n takes widget slots 2n and 2n
// + 1, so row 2 uses slots 4 and 5, the last of the six; slot 3 of the rows is kept for the
// verdict.
void CPulseSheet::buildGrid(int sign, const SPulseResults& r)
{
    CGuiObject** rows = m_pRows[sign];
    CGuiObject** widgets = m_pWidgets[sign];
    // A widget only over a result that exists: an unknown type or a port
    // without the block has none.
    // clang-format off
#define PULSE_ROW(Row, LeftWidget, LeftTitle, LeftFormat, LeftResult, RightWidget, RightTitle, RightFormat, RightResult) \
    {                                                                                                    \
        CGuiObject** pair = widgets + 2 * (Row);                                                         \
        pair[0] = widget<CGui##LeftWidget##Result>(LeftTitle, LeftFormat, r.LeftResult);                \
        pair[1] = widget<CGui##RightWidget##Result>(RightTitle, RightFormat, r.RightResult);            \
        rows[Row] = pair[0] || pair[1] ? new CGuiObjectRow(pair, 2, nullptr, true) : nullptr;            \
    }
#include "module-ui/aux-pages/PulseSheetRows.def"
    // clang-format on
    rows[3] = nullptr;
    // The verdict row is a single widget placed straight in the row slot, so it has no entry in
    // m_pWidgets.
    if (r.verdict) {
        auto* verdict = new CGuiEnumResult(nullptr, g_pVerdictStr, r.verdict, m_pVerdicts, VERDICTS, nullptr);
        verdict->setLabelWidth(LABEL_WIDTH);
        rows[3] = verdict;
    }
    CGuiObjectGrid& grid = sign == 0 ? m_positive : m_negative;
    grid.SetParameters(rows, ROWS, 1);
    grid.setVMargin(0);
    grid.setHMargin(1);
}

CPulseSheet::~CPulseSheet()
{
    // Order matters: first the watch that posts to the window, then the windows of the grids that
    // point at the rows, and only then the rows.
    delete m_pWatch;
    m_pWatch = nullptr;
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // A row of two deletes its widgets.
    for (auto& rows : m_pRows)
        deleteSlots(rows);
}

CGuiObject* CPulseSheet::getRow(bool positive, int row) const
{
    // Null stands both for a row out of range and for a slot that has no widget, so callers must
    // check it.
    return row >= 0 && row < ROWS ? m_pRows[positive ? 0 : 1][row] : nullptr;
}

int CPulseSheet::onAttachCplusplus(HWND hWnd)
{
    const int ret = CConfigPage::onAttachCplusplus(hWnd);
    // The m_pWatch test keeps a second attach from making a second watch.
    if (m_pRunning && !m_pWatch)
        m_pWatch = new CGuiBoolExecutable(this, ID_RUNNING_CHANGED, m_pRunning, false);
    return ret;
}

int CPulseSheet::onDetachCplusplus()
{
    // Once the watch has let go, the engine posts nothing to this window.
    delete m_pWatch;
    m_pWatch = nullptr;
    return CConfigPage::onDetachCplusplus();
}

int CPulseSheet::destroyWindow(int flag)
{
    // The grids are members, not the kit's to delete.
    m_positive.destroyWindow(0);
    m_negative.destroyWindow(0);
    return CConfigPage::destroyWindow(flag);
}

int CPulseSheet::getTopNavigationText(char* buffer, size_t size)
{
    // The base text is written first and stays in place when the type is unknown.
    CConfigPage::getTopNavigationText(buffer, size);
    if (const SPulseType* t = typeRow(m_nType))
        std::snprintf(buffer, size, "%s>%s", *t->menu, *t->name);
    return 1;
}

void CPulseSheet::updateData()
{
    getGrid(m_bPositive)->updateData();
}

void CPulseSheet::updateResult()
{
    // The hidden grid is not refreshed; after a switch it catches up at the next timer tick.
    getGrid(m_bPositive)->updateResult();
}

void CPulseSheet::showButtons()
{
    // A missing flag counts as not running, so Start is the button shown.
    const bool running = m_pRunning && m_pRunning->Read(CGuiObject::getGroup());
    showChildWindow(ID_START, running ? SW_HIDE : SW_SHOWNORMAL);
    showChildWindow(ID_STOP, running ? SW_SHOWNORMAL : SW_HIDE);
}

int CPulseSheet::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    setTimer(TIMER_REFRESH, REFRESH_TICKS);
    // Leaves 250 above the grid and 30 below it: a client height of 400 gives 120, so the grid
    // ends at 370, where the buttons begin.
    const int height = rc.bottom - rc.top - 280;
    m_positive.createWindow(rc.left, rc.top + 250, rc.right - rc.left, height, ID_POSITIVE_GRID, this, WS_VISIBLE, 0);
    m_negative.createWindow(rc.left, rc.top + 250, rc.right - rc.left, height, ID_NEGATIVE_GRID, this, WS_VISIBLE, 0);
    // Both grids are created visible on the same spot, so the one not in use is hidden at once.
    getGrid(!m_bPositive)->showWindow(SW_HIDE, 0);
    CConfigPage::onCreateChild();
    showButtons();
    return 0;
}

int CPulseSheet::onTimer(int timerId)
{
    if (timerId != TIMER_REFRESH)
        return CConfigPage::onTimer(timerId);
    updateResult();
    return 0;
}

int CPulseSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, 20);
    RECT title{rc.left + 1, rc.top + 1, rc.right - 1, rc.top + 19};
    dc->drawText(m_bPositive ? g_pPositivePulseStr : g_pNegativePulseStr, -1, &title, kCentred);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(rc.left + 1, rc.top + GRAPH_TOP, rc.right - rc.left - 2, GRAPH_BOTTOM - GRAPH_TOP);
    dc->rectangle(rc.left + 1, rc.top + GRAPH_TOP, rc.right - 1, rc.top + GRAPH_BOTTOM);
    if (!m_pTemplate)
        return 0;
    // onDraw builds its frame from the same template and edges, which is what lines the trace up
    // with these curves.
    const CPulseFrame frame(*m_pTemplate, rc.left, rc.right, rc.top + GRAPH_BOTTOM);
    // Each curve begins with a moveTo, so the end of the upper one is not joined to the start of
    // the lower one.
    for (const auto& [curve, points] : {std::make_pair(m_pTemplate->upper, *m_pTemplate->upperPoints),
                                        std::make_pair(m_pTemplate->lower, *m_pTemplate->lowerPoints)})
        for (int32_t i = 0; i < points; ++i) {
            const int x = frame.column(curve[i].fTime);
            const int y = frame.row(curve[i].fLevel);
            if (i == 0)
                dc->moveTo(x, y);
            else
                dc->lineTo(x, y);
        }
    dc->setBrushColor(PIXEL_lightwhite);
    // Drawn last, so that the measured trace lies on top of the template.
    onDraw(dc);
    return 0;
}

void CPulseSheet::onDraw(CDC* dc)
{
    if (!m_pTemplate)
        return;
    dc->setPenColor(PIXEL_blue);
    CFloatArrayResult* samples = pulseSamples(*m_pTemplate, m_nPort, m_bPositive);
    // A trace needs two valid samples; with fewer the template stands alone.
    const int n =
        samples && samples->IsValid(CGuiObject::getGroup()) ? int(samples->getSize(CGuiObject::getGroup())) : 0;
    if (n < 2)
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const CPulseFrame frame(*m_pTemplate, rc.left, rc.right, rc.top + GRAPH_BOTTOM);
    const uint8_t group = CGuiObject::getGroup();
    // Starts at sample 0 and draws n - 1 segments, so two samples give one line.
    dc->moveTo(frame.sampleColumn(0, n), frame.row(samples->Read(0, group)));
    for (int i = 1; i < n; ++i)
        dc->lineTo(frame.sampleColumn(i, n), frame.row(samples->Read(uint32_t(i), group)));
}

int CPulseSheet::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        updateData();
        return 0;
    }
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (id == ID_RUNNING_CHANGED) {
        // Reaches from 19 to 269 and so covers the whole graph, 20 to 244, and the top of the grid
        // that starts at 250.
        RECT band{rc.left + 1, rc.top + 19, rc.right - 1, rc.top + 269};
        invalidateRect(&band, 1, 0);
        showButtons();
        return 0;
    }
    // Only plain clicks pass; other notification codes end here and do not reach the base class.
    if (code != 0)
        return 0;
    switch (id) {
    case ID_START:
        // The engine sets the running flag; the buttons follow the watch.
        BrennScreenStart(ppPulseStatusTrigStart[m_nPort], m_nPort, this);
        return 0;
    case ID_STOP:
        if (CBoolStatusEvent* stop = ppPulseStatusTrigStop[m_nPort])
            stop->FireEvent();
        return 0;
    case ID_SWITCH:
        // Flipped first, so the two calls below hide the old grid and show the new one.
        m_bPositive = !m_bPositive;
        getGrid(!m_bPositive)->showWindow(SW_HIDE, 0);
        getGrid(m_bPositive)->showWindow(SW_SHOWNORMAL, 0);
        // The button names the pulse it would switch to, not the one in view.
        setChildCaption(ID_SWITCH, m_bPositive ? g_pNegResultStr : g_pPosResultStr);
        // The title and the trace depend on the sign as well, so the whole client area is
        // repainted.
        invalidateRect(&rc, 1, 0);
        return 0;
    default: return CMainPage::onCommand(id, code, sender);
    }
}
