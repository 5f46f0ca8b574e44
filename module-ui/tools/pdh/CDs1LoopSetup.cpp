/*
 * Offers the DS1 loop settings as a grid of parameter rows and starts loop up or loop down from a
 * command. The name tables and the rows come from two .def lists, expanded here with different
 * macros for declaring, filling and searching. The page owns the grid object and creates its
 * window as a child of its own. A loop command passes the measuring check before a progress box is
 * made, while a change notice makes the grid update itself.
 */
#include "module-ui/tools/pdh/CDs1LoopSetup.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CPrbsDWordParameter.h"
#include "module-ui/tools/loop/CDs1LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs1LoopBoxes.h"
#include "module-ui/tools/pdh/GridRows.h"
#include "module-ui/tools/pdh/LoopCommand.h"
#include "module-ui/tools/pdh/PdhPort.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace pdhtools;

namespace {

// The tables hold string-table entries: refilled for every grid, so that
// they follow the language switch.
#define LOOP_NAMES(Table, ...) const char* Table[countOf(__VA_ARGS__)];
#include "module-ui/tools/pdh/Ds1LoopNames.def"
#undef LOOP_NAMES

// There is one set of tables for all grids. A refill overwrites the entries in place, so the
// addresses given to earlier grids stay the same.
void fillNames()
{
#define LOOP_NAMES(Table, ...)                                \
    {                                                         \
        const char* const names[] = {__VA_ARGS__};            \
        std::copy(std::begin(names), std::end(names), Table); \
    }
#include "module-ui/tools/pdh/Ds1LoopNames.def"
#undef LOOP_NAMES
}

}  // namespace

// ---- the grid ----

CTxDs1LoopGrid::CTxDs1LoopGrid(int port)
{
    const int p = portOf(port);
    // Must come before the rows are made, since they are handed these tables as their display
    // names.
    fillNames();
    setHMargin(0);
    setVMargin(0);
    // The array has no initial values, so each slot gets a placeholder first. A row whose
    // parameter is missing for this port then becomes null.
    fillPlaceholders(m_pRows);
    int slot = 0;
#define DS1_LOOP_ROW(Label, Names, Param) \
    m_pRows[slot++] = Param[p] ? new CGuiEnumParameter(Param[p], Label, Names, nullptr) : nullptr;
#include "module-ui/tools/pdh/Ds1LoopRows.def"
#undef DS1_LOOP_ROW
    // slot now stands just behind the rows of the .def list, and the user word takes that place.
    // With ROWS at 7 the list may hold at most six rows; a seventh would push this write past the
    // array.
    CUint32Parameter* word = ppParamTxDs1InjLoopModeUserDword[p];
    CUint8Parameter* bits = ppParamTxDs1InjLoopModeUserDwordBits[p];
    m_pRows[slot] = word && bits ? new CPrbsDWordParameter(word, nullptr, bits, nullptr, "User", nullptr) : nullptr;
    SetParameters(m_pRows, ROWS, 1);
}

CTxDs1LoopGrid::~CTxDs1LoopGrid()
{
    // The widgets' windows go with the grid's.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows);
}

// Compares the name with each table's identifier as text. An unknown or null name gives null and
// leaves count untouched. The returned array is the shared one, so the caller must not free it,
// and a later refill changes its entries.
const char* const* CTxDs1LoopGrid::names(const char* table, int* count)
{
    fillNames();
#define LOOP_NAMES(Table, ...)                           \
    if (table && std::strcmp(table, #Table) == 0) {      \
        if (count)                                       \
            *count = static_cast<int>(std::size(Table)); \
        return Table;                                    \
    }
#include "module-ui/tools/pdh/Ds1LoopNames.def"
#undef LOOP_NAMES
    return nullptr;
}

// ---- the page ----

CDs1LoopSetup::CDs1LoopSetup(int port)
    : CConfigPage(g_pDS1LoopStr, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pGrid(new CTxDs1LoopGrid(port)),
      m_iPort(portOf(port))
{
}

// The window goes before the grid is deleted, because destroyWindow still uses m_pGrid.
CDs1LoopSetup::~CDs1LoopSetup()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pGrid;
}

int CDs1LoopSetup::destroyWindow(int erase)
{
    if (m_pGrid && m_pGrid->getHwnd() != HWND_INVALID)
        m_pGrid->destroyWindow(0);
    return CConfigPage::destroyWindow(erase);
}

int CDs1LoopSetup::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    m_pGrid->createWindow(rc.left, rc.top, rc.right, rc.bottom - rc.top, GRID_ID, this, WS_VISIBLE, 0);
    return CWnd::onCreateChild();
}

void CDs1LoopSetup::updateData()
{
    m_pGrid->updateData();
}

CToolBox* CDs1LoopSetup::allocToolBox()
{
    return new CDs1LoopToolBox(m_iPort, "Ds1Looptoolbox", this);
}

// refuseWhileMeasuring stands last in the condition, so it is asked just for a loop press and not
// for other commands.
int CDs1LoopSetup::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // Whatever the loop type: the in-band box.
    if (code == 0 && (id == LOOP_UP_ID || id == LOOP_DOWN_ID) && !refuseWhileMeasuring(this, m_iPort)) {
        const bool up = id == LOOP_UP_ID;
        showLoopBox(new CWexaDs1LoopInbandDetailsBox(m_iPort, up), up ? LOOP_UP_DIALOG_ID : LOOP_DOWN_DIALOG_ID);
    }
    // The loop type decides which rows are shown, so the grid is brought up to date as soon as a
    // value changes.
    if (code == UICODE_CHANGED) {
        m_pGrid->updateData();
        return 0;
    }
    // A loop command comes here as well, refused or not, since the branch above for it does not
    // return.
    return CMainPage::onCommand(id, code, sender);
}
