/*
 * Builds the page from the inside out: the page creates the tab control, which creates one grid
 * per direction, and each grid turns the shared row table into widgets bound to one port's engine
 * objects. The direction decides which half of a table row is used. Ownership runs the same way,
 * so each destructor first destroys its window, if there is one, and then deletes what it created.
 */
#include "module-ui/tools/otn/COtnLabelSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/tools/otn/OtnLabelTable.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiLabelParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// Any port other than 1 falls back to element 0, so the index is 0 or 1: port 1 gives 1, port 7
// gives 0.
int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

// A widget only over an engine object that exists; null takes no row.
CGuiObject* number(const char* title, CUint8Parameter* p)
{
    return p ? new CGuiUint8Parameter(p, title, nullptr) : nullptr;
}

CGuiObject* decode(const char* title, CUint8Parameter* p)
{
    return p ? new CGuiLabelParameter(p, title, sLabelKnownStringsOtn, kOtnLabelCount, nullptr) : nullptr;
}

CGuiObject* toggle(const char* title, CBoolParameter* p)
{
    return p ? new CGuiBoolParameter(p, title, CGuiBoolParameter::m_pStaticText, nullptr) : nullptr;
}

}  // namespace

COpuLabelGrid::COpuLabelGrid(int port, bool receive)
{
    const int p = portOf(port);
    int slot = 0;
// The conditional evaluates only the chosen side, so no widget of the other direction is created.
// The table must yield exactly ROWS rows, because m_pRows has no initial values and slot is not
// checked.
#define OPU_ROW(Tx, Rx) m_pRows[slot++] = receive ? (Rx) : (Tx);
#define NUMBER(Title, Param) number(Title, Param[p])
#define DECODE(Title, Param) decode(Title, Param[p])
#define SWITCH(Title, Param) toggle(Title, Param[p])
#define NONE() nullptr
#include "module-ui/tools/otn/OpuLabelRows.def"
#undef OPU_ROW
#undef NUMBER
#undef DECODE
#undef SWITCH
#undef NONE
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_pRows, ROWS, 1);
}

COpuLabelGrid::~COpuLabelGrid()
{
    // The widgets' windows go before the widgets.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteSlots(m_pRows);
}

COpuLabelTab::COpuLabelTab(int port) : CTabSheetTabCtrl(SHEET_ID)
{
    const int p = portOf(port);
    m_pEntries[0] = new CValidTabParameter(g_pTxStr, 0, new COpuLabelGrid(p, false), ppParamTxOtnLine[p], nullptr);
    m_pEntries[1] = new CValidTabParameter(g_pRxStr, 1, new COpuLabelGrid(p, true), ppParamRxOtnLine[p], nullptr);
    SetTabs(m_pEntries, 2);
}

COpuLabelTab::~COpuLabelTab()
{
    // The sheets' windows go before the entries that own them.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteSlots(m_pEntries);
}

COpuLabelGrid* COpuLabelTab::getGrid(int order) const
{
    // The cast holds because the constructor puts a COpuLabelGrid in both entries; an order other
    // than 0 or 1 gives null.
    CTabParameter* entry = getEntry(order);
    return entry ? static_cast<COpuLabelGrid*>(entry->getTabSheet()) : nullptr;
}

COtnLabelSetup::COtnLabelSetup(int port)
    : CConfigTabPage(g_pOtnToolsLabelNavStr, new COpuLabelTab(port)), m_pLabelTab(static_cast<COpuLabelTab*>(m_pTabs))
{
}

COtnLabelSetup::~COtnLabelSetup()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Cleared before the delete, so the base destructor, which runs later, finds no pointer to a
    // deleted object.
    m_pTabs = nullptr;
    delete m_pLabelTab;
}
