/*
 * Puts the received and the sent Sa words of an E1 port on two tabs. Both grids expand the same
 * E1SaRows.def, one using the element number into the result and the other the parameter, so their
 * rows stay in step. The tab control builds both grids and ties each tab to the framed flag of its
 * direction. The page owns the tab control, which its base class also reaches through m_pTabs.
 */
#include "module-ui/tools/pdh/CE1FramedPage.h"

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/tools/pdh/PdhPort.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "store/strtable/QuorStrTable.h"

using pdhtools::portOf;

namespace {

// Takes over the sheet in either case: it is deleted here when the port has no flag, else it
// passes to the new entry. Callers can therefore create the sheet without checking first.
CTabSheetTabCtrl::CTabParameter* entry(const char* title, int order, CGuiTabSheet* sheet, CBoolParameter* shownWhile)
{
    if (!shownWhile) {
        delete sheet;
        return nullptr;
    }
    return new CTabSheetTabCtrl::CValidTabParameter(title, order, sheet, shownWhile, nullptr);
}

// One received Sa word in eight binary digits; "*" while not known.
CGuiObject* receivedSa(const char* label, CUint8ArrayResult* result, unsigned element)
{
    if (!result)
        return nullptr;
    auto* w = new CGuiUint8InArrayResult(nullptr, label, result, element, false);
    w->setBase(RESULT_BASE_BIN, 8);
    return w;
}

}  // namespace

CE1FramedResults::CE1FramedResults(int port)
{
    const int p = portOf(port);
    int slot = 0;
// A port without the result gets null in place of the placeholder. The list must not exceed the
// ROWS slots, as slot is not checked.
#define SA_ROW(Label, Element, Param) m_pRows[slot++] = receivedSa(Label, ppResult2MSaBits[p], Element);
#include "module-ui/tools/pdh/E1SaRows.def"
#undef SA_ROW
    SetParameters(m_pRows, ROWS, 1);
}

CE1FramedSetup::CE1FramedSetup(int port)
{
    const int p = portOf(port);
    int slot = 0;
#define SA_ROW(Label, Element, Param) \
    m_pRows[slot++] = Param[p] ? new CGuiBinaryUint8Parameter(Param[p], Label, 8, nullptr) : nullptr;
#include "module-ui/tools/pdh/E1SaRows.def"
#undef SA_ROW
    SetParameters(m_pRows, ROWS, 1);
}

CE1FramedTab::CE1FramedTab(int port) : CTabSheetTabCtrl(SHEET_ID)
{
    const int p = portOf(port);
    // A slot holds the shared g_EvilTab until its entry is made. A tab without a flag ends as
    // null, not as the placeholder.
    for (CTabParameter*& e : m_pEntries)
        e = &g_EvilTab;
    m_pEntries[0] = entry(g_pRxStr, 0, new CE1FramedResults(p), ppParamRx2MFramed[p]);
    m_pEntries[1] = entry(g_pTxStr, 1, new CE1FramedSetup(p), ppParamTx2MFramed[p]);
    SetTabs(m_pEntries, TABS);
}

CE1FramedTab::~CE1FramedTab()
{
    // The sheets' windows go before the entries that own them.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (CTabParameter*& e : m_pEntries) {
        // g_EvilTab is a shared object and must not be deleted; a null entry is harmless to
        // delete.
        if (e != &g_EvilTab)
            delete e;
        e = nullptr;
    }
}

CE1FramedPage::CE1FramedPage(int port)
    : CConfigTabPage(g_pPdhToolsFramedNavStr, new CE1FramedTab(port)), m_pFramedTab(static_cast<CE1FramedTab*>(m_pTabs))
{
}

CE1FramedPage::~CE1FramedPage()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The base destructor runs after this body, so it must not find a pointer to the object
    // deleted on the next line.
    m_pTabs = nullptr;
    delete m_pFramedTab;
}
