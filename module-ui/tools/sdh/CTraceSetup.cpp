/*
 * Builds the trace page as nested tabs: sides at the top, trace levels under each side, and in
 * each level a sheet that stacks a settings grid over a results grid. Both tab layers come from
 * TraceTabs.def, included once per layer with the other layer's macro left empty. A change
 * reported by a child refreshes both grids of its sheet.
 */
#include "module-ui/tools/sdh/CTraceSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "gui/framework/UiCodes.h"
#include "store/strtable/QuorStrTable.h"

using namespace sdhtools;

template <class TGrid, class TResults>
CTraceSheet<TGrid, TResults>::CTraceSheet(const char* name, int port, bool rx)
    : CGuiTabSheet(name), m_setup(port, rx), m_results(port, rx)
{
}

// The window must go here, while the member grids are still alive.
template <class TGrid, class TResults>
CTraceSheet<TGrid, TResults>::~CTraceSheet()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

template <class TGrid, class TResults>
int CTraceSheet<TGrid, TResults>::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    m_setup.createWindow(rc.left, rc.top, w, SETUP_HEIGHT, SETUP_ID, this, WS_VISIBLE, 0);
    // The results start exactly where the fixed-height settings end, and both take the full client
    // width.
    m_results.createWindow(rc.left, rc.top + SETUP_HEIGHT, w, RESULTS_HEIGHT, RESULTS_ID, this, WS_VISIBLE, 0);
    CGuiTabSheet::onCreateChild();
    return 0;
}

template <class TGrid, class TResults>
int CTraceSheet<TGrid, TResults>::destroyWindow(int flag)
{
    // The grids are members: their windows go before the base would delete them.
    m_setup.destroyWindow(0);
    m_results.destroyWindow(0);
    return CGuiTabSheet::destroyWindow(flag);
}

template <class TGrid, class TResults>
int CTraceSheet<TGrid, TResults>::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // Refreshes both grids whichever child sent the change, and keeps the command from the base.
    if (code == UICODE_CHANGED) {
        updateData();
        return 0;
    }
    return CGuiTabSheet::onCommand(id, code, sender);
}

template <class TGrid, class TResults>
void CTraceSheet<TGrid, TResults>::updateData()
{
    m_setup.updateData();
    m_results.updateData();
}

// The template bodies are in this source, so the three sheet types are instantiated here.
template class CTraceSheet<CRsTraceGrid, CRsTraceResultGrid>;
template class CTraceSheet<CHpTraceGrid, CHpTraceResultGrid>;
template class CTraceSheet<CLpTraceGrid, CLpTraceResultGrid>;

#define TRACE_SIDE(Slot, Title, Rx, Condition)
// Relies on the locals p, s and rx of the constructor. A line with TxNeedsNormal set passes
// ppParamTxNormalMode[p] and true on the transmit side, but null and false on the receive side.
#define TRACE_TAB(Slot, Sonet, Sdh, Sheet, RxCondition, TxCondition, TxNeedsNormal)       \
    setTab(Slot, s ? Sonet : Sdh, new Sheet(p, rx), rx ? RxCondition[p] : TxCondition[p], \
           rx || !(TxNeedsNormal) ? nullptr : ppParamTxNormalMode[p], !rx && (TxNeedsNormal));
CTraceByteTab::CTraceByteTab(int port, bool rx)
{
    const int p = portOf(port);
    const bool s = sonet(p);
#include "module-ui/tools/sdh/TraceTabs.def"
    showTabs();
}
#undef TRACE_TAB
#undef TRACE_SIDE

// For the second inclusion the roles swap: side lines each build a whole CTraceByteTab, and level
// lines vanish.
#define TRACE_SIDE(Slot, Title, Rx, Condition) \
    setTab(Slot, Title, new CTraceByteTab(p, Rx), Condition[p], nullptr, false);
#define TRACE_TAB(...)
CTraceTab::CTraceTab(int port)
{
    const int p = portOf(port);
#include "module-ui/tools/sdh/TraceTabs.def"
    showTabs();
}
#undef TRACE_TAB
#undef TRACE_SIDE

CTraceSetup::CTraceSetup(int port)
    : CConfigTabPage(g_pSdhToolsTraceNavStr, new CTraceTab(port)), m_pTraceTab(static_cast<CTraceTab*>(m_pTabs))
{
}

CTraceSetup::~CTraceSetup()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The base must not keep a pointer to the tabs deleted next.
    m_pTabs = nullptr;
    delete m_pTraceTab;
}
