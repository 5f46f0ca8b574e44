/*
 * Hosts one port's timing sheet and answers whether a page may close. The answer comes from the
 * port's measurement parameters, not from the sheet, so another page can ask it without owning
 * one.
 */
#include "module-ui/aux-pages/CApsSetup.h"

#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/aux-pages/CApsTimingSheet.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

bool reads(CBoolParameter* p)
{
    return p && p->Read(CGuiObject::getGroup());
}

}  // namespace

CApsSetup::CApsSetup(int port)
    : CConfigPage(g_pPdhToolsE1ApsNavStr, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_nPort(port == 1 ? 1 : 0),
      m_pSheet(new CApsTimingSheet(port))
{
}

CApsSetup::~CApsSetup()
{
    // Must run while m_pSheet is alive, since destroyWindow uses it; a base destructor would no
    // longer reach this override.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pSheet;
}

int CApsSetup::destroyWindow(int erase)
{
    // The sheet's window first: the sheet is the page's, not the kit's to delete.
    m_pSheet->destroyWindow(0);
    return CConfigPage::destroyWindow(erase);
}

int CApsSetup::onCreateChild()
{
    createOverClient(m_pSheet, SHEET_ID);
    return CConfigPage::onCreateChild();
}

int CApsSetup::apsPageAbleClose(CWnd* page, int port, int force)
{
    if (force)
        return 1;
    // A null parameter reads as not running and so does not hold the page open.
    if (!reads(ppApsParamMeasure[port]) && !reads(ppByteCapParamMeasure[port]))
        return 1;
    // With a popup already open the close is still refused, just without a second dialog.
    if (!page->getPopupDialog(0))
        page->popInfoDialog(WARNING_ID, g_strWarning, "Please stop the APS measurement first", 0, 0, nullptr,
                            WARNING_FLAGS, 0);
    return 0;
}

int CApsSetup::isAbleClose(int force)
{
    return apsPageAbleClose(this, m_nPort, force);
}
