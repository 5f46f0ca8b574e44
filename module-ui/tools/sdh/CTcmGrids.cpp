/*
 * Fills the TCM setup and results grids for one path of a port, with the high-order or low-order
 * engine objects chosen by one flag. Both constructors work alike: placeholders go into the slots,
 * widgets replace them, and SetParameters hands the finished array to the grid. The results rows
 * come from a table, TcmResultRows.def, whose lines are turned into code by macros defined just
 * before it is included.
 */
#include "module-ui/tools/sdh/CTcmGrids.h"

#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiDualResults.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "store/strtable/QuorStrTable.h"

using namespace sdhtools;

namespace {

CBoolParameter* enableOf(int port, bool hp)
{
    return pick<CBoolParameter>(ppParamRxTcmHpEn, ppParamRxTcmLpEn, hp, port);
}

// A null widget passes through, so a row that was not made needs no test at the call.
CGuiObject* labelled(CGuiObject* w, int width)
{
    if (w && width > 0)
        w->setLabelWidth(width);
    return w;
}

}  // namespace

CTcmSetupGrid::CTcmSetupGrid(int port, bool hp)
{
    const int p = portOf(port);
    fillPlaceholders(m_pRows, ROWS);
    CBoolParameter* enable = enableOf(p, hp);
    m_pRows[0] = new CGuiLabel(g_pSetupStr, nullptr);
    m_pRows[1] =
        makeIf<CGuiBoolParameter>(enable != nullptr, enable, g_pEnabledStr, CGuiBoolParameter::m_pStaticText, nullptr);
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_pRows, ROWS, 1);
}

// The window goes while the widgets still exist; only then are the rows deleted.
CTcmSetupGrid::~CTcmSetupGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows, ROWS);
}

CTcmResultsGrid::CTcmResultsGrid(int port, bool hp)
{
    const int p = portOf(port);
    fillPlaceholders(m_pRows, ROWS);
    CBoolParameter* enable = enableOf(p, hp);
    // Goes into the condition of every widget below, so without an enable parameter no title or
    // result widget is made.
    const bool made = enable != nullptr;
    // Both counters run on through the whole table and are not checked against the arrays: the
    // table may yield at most ROWS (7) rows, of which at most two are pairs.
    int slot = 0;
    int pair = 0;
#define TCM_TITLE(Text) m_pRows[slot++] = makeIf<CGuiLabel>(made, Text, enable);
// Two counts side by side in one row. The row is made when at least one of the two results exists.
// Its widget pointers sit in the member m_pPairs, not in a local array, so they outlast the
// constructor.
#define TCM_PAIR(Label1, Hp1, Lp1, Label2, Hp2, Lp2)                                                  \
    {                                                                                                 \
        CUint32Result* first = pick<CUint32Result>(Hp1, Lp1, hp, p);                                  \
        CUint32Result* second = pick<CUint32Result>(Hp2, Lp2, hp, p);                                 \
        CGuiObject** widgets = m_pPairs[pair++];                                                      \
        widgets[0] = makeIf<CGuiUint32Result>(made && first, enable, Label1, first, true);            \
        widgets[1] = makeIf<CGuiUint32Result>(made && second, enable, Label2, second, true);          \
        m_pRows[slot++] = makeIf<CGuiObjectRow>(widgets[0] || widgets[1], widgets, 2, nullptr, true); \
    }
#define TCM_ALARM(Label, Hp, Lp)                                                                                      \
    {                                                                                                                 \
        CUint32Result* count = pick<CUint32Result>(Hp, Lp, hp, p);                                                    \
        m_pRows[slot++] = labelled(makeIf<CGuiUint32Result>(made && count, enable, Label, count, true), LABEL_WIDTH); \
    }
// Count and rate share one widget, so the row needs both results; if either is missing, the widget
// is not made.
#define TCM_ERROR(Label, Hp, Lp, HpRate, LpRate)                                                                     \
    {                                                                                                                \
        CUint64Result* count = pick<CUint64Result>(Hp, Lp, hp, p);                                                   \
        CFloatResult* rate = pick<CFloatResult>(HpRate, LpRate, hp, p);                                              \
        m_pRows[slot++] = labelled(                                                                                  \
            makeIf<CGuiUint64AndFloatResult>(made && count && rate, enable, Label, count, rate, true), LABEL_WIDTH); \
    }
#include "module-ui/tools/sdh/TcmResultRows.def"
#undef TCM_ERROR
#undef TCM_ALARM
#undef TCM_PAIR
#undef TCM_TITLE
    setVMargin(0);
    setHMargin(1);
    // Comes last, when the table has filled the slots.
    SetParameters(m_pRows, ROWS, 1);
}

CTcmResultsGrid::~CTcmResultsGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Each row deletes its two widgets.
    deleteRows(m_pRows, ROWS);
}
