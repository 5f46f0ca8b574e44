#include "module-ui/tools/pdh/CFeacSetup.h"

#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/loop/CDs3LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs3LoopDetailsBox.h"
#include "module-ui/tools/pdh/GridRows.h"
#include "module-ui/tools/pdh/LoopCommand.h"
#include "module-ui/tools/pdh/PdhPort.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/CLedBoxes.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <iterator>

using namespace pdhtools;

namespace {

// Refilled for every grid: "None" follows the language switch.
#define FEAC_TX_ROW(Label, Table, Param, ...) const char* Table[countOf(__VA_ARGS__)];
#include "module-ui/tools/pdh/FeacNames.def"
#undef FEAC_TX_ROW

void fillNames()
{
#define FEAC_TX_ROW(Label, Table, Param, ...)                 \
    {                                                         \
        const char* const names[] = {__VA_ARGS__};            \
        std::copy(std::begin(names), std::end(names), Table); \
    }
#include "module-ui/tools/pdh/FeacNames.def"
#undef FEAC_TX_ROW
}

}  // namespace

// ---- the transmit grid ----

CTxFeacGrid::CTxFeacGrid(int port)
{
    const int p = portOf(port);
    fillNames();
    setHMargin(0);
    setVMargin(0);
    fillPlaceholders(m_pRows);
    int slot = 0;
#define FEAC_TX_ROW(Label, Table, Param, ...) \
    m_pRows[slot++] = Param[p] ? new CGuiEnumParameter(Param[p], Label, Table, nullptr) : nullptr;
#include "module-ui/tools/pdh/FeacNames.def"
#undef FEAC_TX_ROW
    SetParameters(m_pRows, ROWS, 1);
}

CTxFeacGrid::~CTxFeacGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows);
}

const char* const* CTxFeacGrid::names(int slot, int* count)
{
    fillNames();
    int at = 0;
#define FEAC_TX_ROW(Label, Table, Param, ...)            \
    if (at++ == slot) {                                  \
        if (count)                                       \
            *count = static_cast<int>(std::size(Table)); \
        return Table;                                    \
    }
#include "module-ui/tools/pdh/FeacNames.def"
#undef FEAC_TX_ROW
    return nullptr;
}

// ---- the counts ----

CFeacResults::CFeacResults(int port)
{
    const int p = portOf(port);
    setHMargin(0);
    setVMargin(0);
    fillPlaceholders(m_pRows);
    int slot = 0;
#define FEAC_ROW(Label, Current, Count)                                \
    if (CUint32Result* count = Count[p]) {                             \
        auto* row = new CGuiUint32Result(nullptr, Label, count, true); \
        row->setLabelWidth(LABEL_WIDTH);                               \
        m_pRows[slot++] = row;                                         \
    } else {                                                           \
        m_pRows[slot++] = nullptr;                                     \
    }
#include "module-ui/tools/pdh/FeacRows.def"
#undef FEAC_ROW
    SetParameters(m_pRows, ROWS, 1);
}

CFeacResults::~CFeacResults()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows);
}

// ---- the LEDs ----

CFeacLeds::CFeacLeds(int port)
    : CGuiTabSheet("CFeacLeds"), m_pArea(new CLedArea("FEAC", ppParamRx45MCBit[portOf(port)]))
{
    const int p = portOf(port);
    int slot = 0;
#define FEAC_ROW(Label, Current, Count) m_pBoxes[slot++] = new CLedAlarmBox(Label, Current[p], Count[p], nullptr);
#include "module-ui/tools/pdh/FeacRows.def"
#undef FEAC_ROW
    m_pArea->setWidth(LED_WIDTH);
    m_pArea->SetBoxes(m_pBoxes, BOXES);
}

CFeacLeds::~CFeacLeds()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The area's window took the boxes' windows first: each box goes once, here.
    delete m_pArea;
    for (CLedBox*& box : m_pBoxes) {
        delete box;
        box = nullptr;
    }
}

int CFeacLeds::destroyWindow(int flag)
{
    if (m_pArea && m_pArea->getHwnd() != HWND_INVALID)
        m_pArea->destroyWindow(flag);
    return CGuiTabSheet::destroyWindow(flag);
}

int CFeacLeds::onCreateChild()
{
    setTimer(TIMER_ID, PERIOD);
    if (m_pArea && m_pArea->isValid()) {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        m_pArea->createWindow(rc.left, rc.top, rc.right, rc.bottom - rc.top, AREA_ID, this, WS_VISIBLE, 0);
    }
    return CWnd::onCreateChild();
}

int CFeacLeds::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CWnd::onTimer(timerId);
    updateResult();
    return 0;
}

void CFeacLeds::updateResult()
{
    if (m_pArea && m_pArea->isValid())
        m_pArea->updateResult();
}

// ---- the receive pages ----

CRxFeacTab::CRxFeacTab(int port) : CTabSheetPageCtrl(PAGE_ID_BASE)
{
    m_pEntries[0] = new CPageParameter(new CFeacLeds(port));
    m_pEntries[1] = new CPageParameter(new CFeacResults(port));
    SetPages(m_pEntries, 2);
}

CRxFeacTab::~CRxFeacTab()
{
    // The sheet's window goes before the sheet.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (CPageParameter*& entry : m_pEntries) {
        delete entry->getTabSheet();
        delete entry;
        entry = nullptr;
    }
}

// ---- the tabs ----

CFeacTab::CFeacTab(int port) : CTabSheetTabCtrl(SHEET_ID)
{
    const int p = portOf(port);
    m_pEntries[0] = new CValidTabParameter(g_pTxStr, 0, new CTxFeacGrid(p), ppParamTxDs3InjLoopValid[p], nullptr);
    m_pEntries[1] = new CValidTabParameter(g_pRxStr, 1, new CRxFeacTab(p), ppParamRx45MCBit[p], nullptr);
    SetTabs(m_pEntries, 2);
}

CFeacTab::~CFeacTab()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Each entry takes its sheet with it.
    for (CTabParameter*& entry : m_pEntries) {
        delete entry;
        entry = nullptr;
    }
}

// ---- the page ----

CFeacSetup::CFeacSetup(int port)
    : CConfigTabPage(g_pFEACTasksStr, new CFeacTab(port)), m_pFeacTab(static_cast<CFeacTab*>(m_pTabs)),
      m_iPort(portOf(port))
{
}

CFeacSetup::~CFeacSetup()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    m_pTabs = nullptr;
    delete m_pFeacTab;
}

CToolBox* CFeacSetup::allocToolBox()
{
    return new CDs3LoopToolBox(m_iPort, "Ds3Looptoolbox", this);
}

int CFeacSetup::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == 0 && (id == LOOP_UP_ID || id == LOOP_DOWN_ID)) {
        const bool up = id == LOOP_UP_ID;
        if (!refuseWhileMeasuring(this, m_iPort))
            showLoopBox(new CWexaDs3LoopDetailsBox(m_iPort, up), up ? LOOP_UP_DIALOG_ID : LOOP_DOWN_DIALOG_ID);
        return 0;
    }
    return CConfigTabPage::onCommand(id, code, sender);
}
