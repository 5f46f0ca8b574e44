/*
 * Fills six level tabs, each with a sheet that pairs a setup grid with a results grid for one port
 * and level. Both grids find their engine objects through levelIndex, and the results grid expands
 * the shared row table with local macros. A switch, counter or error row without its engine object
 * leaves a null slot. Each grid destroys its window before deleting its rows.
 */
#include "module-ui/tools/otn/COtnTcmSetup.h"

#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/otn/OtnGridSlots.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiDualResults.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "store/strtable/QuorStrTable.h"

using namespace otnpages;

namespace {

const char* const kLevelTitles[6] = {"1", "2", "3", "4", "5", "6"};

// Element of the level's objects: port x 6 + level.
int levelIndex(int port, int level)
{
    // Out-of-range input falls back to the first port or level, so the index stays within the two
    // ports' elements. With six levels, port 1 and level 2 give 6 * 1 + 2 = 8, and port 1 and
    // level 9 give 6.
    const int p = port == 1 ? 1 : 0;
    const int l = level >= 0 && level < kOtnTcmLevels ? level : 0;
    return kOtnTcmLevels * p + l;
}

CGuiObject* counter(const char* label, CUint32Result* count, CBoolParameter* condition)
{
    // Only the count decides whether the counter exists; the condition is passed on as it is, even
    // when null.
    return count ? new CGuiUint32Result(condition, label, count, true) : nullptr;
}

}  // namespace

COtnTcmSetupGrid::COtnTcmSetupGrid(int port, int level)
{
    fillPlaceholders(m_pRows, ROWS);
    CBoolParameter* enable = ppParamRxTcmOtnEn[levelIndex(port, level)];
    m_pRows[0] = new CGuiLabel(g_pSetupStr, nullptr);
    m_pRows[1] =
        enable ? new CGuiBoolParameter(enable, g_pEnabledStr, CGuiBoolParameter::m_pStaticText, nullptr) : nullptr;
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_pRows, ROWS, 1);
}

COtnTcmSetupGrid::~COtnTcmSetupGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows, ROWS);
}

COtnTcmResultsGrid::COtnTcmResultsGrid(int port, int level)
{
    fillPlaceholders(m_pRows, ROWS);
    const int at = levelIndex(port, level);
    int slot = 0;
    int pair = 0;
// Each of the three macros uses up one slot, even for a missing object, so the rows after it keep
// their places.
#define TCM_TITLE(Text, Condition) m_pRows[slot++] = new CGuiLabel(Text, Condition[at]);
// The widgets pointer leads into m_pPairs, so the row gets an array that lives as long as the
// grid. One existing counter is enough for a row, which may then hold a null beside it. The pair
// number advances even when no row is made, so getCounter follows the table's order.
#define TCM_PAIR(Label1, Count1, Condition1, Label2, Count2, Condition2)                                     \
    {                                                                                                        \
        CGuiObject** widgets = m_pPairs[pair++];                                                             \
        widgets[0] = counter(Label1, Count1[at], Condition1[at]);                                            \
        widgets[1] = counter(Label2, Count2[at], Condition2[at]);                                            \
        m_pRows[slot++] = widgets[0] || widgets[1] ? new CGuiObjectRow(widgets, 2, nullptr, true) : nullptr; \
    }
// One widget shows count and rate together, so both must exist.
#define TCM_ERROR(Label, Count, Rate, Condition)                                               \
    {                                                                                          \
        CGuiObject* w = nullptr;                                                               \
        if (Count[at] && Rate[at]) {                                                           \
            w = new CGuiUint64AndFloatResult(Condition[at], Label, Count[at], Rate[at], true); \
            w->setLabelWidth(LABEL_WIDTH);                                                     \
        }                                                                                      \
        m_pRows[slot++] = w;                                                                   \
    }
#include "module-ui/tools/otn/OtnTcmRows.def"
#undef TCM_ERROR
#undef TCM_PAIR
#undef TCM_TITLE
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_pRows, ROWS, 1);
}

COtnTcmResultsGrid::~COtnTcmResultsGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Each row deletes its two counters.
    deleteRows(m_pRows, ROWS);
}

COtnTcmTab::COtnTcmTab(int port)
{
    // The tab order doubles as the level: the tab titled "3" has order 2 and shows level 2.
    for (int level = 0; level < 6; ++level)
        m_pEntries[level] = new CTabParameter(kLevelTitles[level], level, new COtnTcmSheet(port, level));
    // Comes after the loop, when all six entries exist.
    showTabs();
}

COtnTcmSetup::COtnTcmSetup(int port)
    : CConfigTabPage(g_pOtnToolsTcmNavStr, new COtnTcmTab(port)), m_pTcmTab(static_cast<COtnTcmTab*>(m_pTabs))
{
}

COtnTcmSetup::~COtnTcmSetup()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The base destructor runs after this body and must not find a pointer to the deleted control.
    m_pTabs = nullptr;
    delete m_pTcmTab;
}
