#include "platform-ui/datacard/KestaDCardGPSToolBox.h"

#include "gui/scheme/UIScheme.h"
#include "platform-ui/datacard/KestaDCardGPS_Base.h"
#include "platform-ui/datacard/KestaDataGPSPage.h"

namespace {

// Hidden until the sub-tab offers the dial-up; the push button's own bits.
constexpr DWORD kButtonStyle = 0x10002;

}  // namespace

int CKestaDCardGPSToolBox::createTools()
{
    const int ret = CToolBox::createTools();
    if (ret != 0)
        return ret;
    return addToolButton(IDC_DIALUP, "Dial Up", g_stUIScheme.pageButtonImage, toolRowTop(1), kButtonStyle) ? 0 : -1;
}

int CKestaDCardGPSToolBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    if (id >= 0 && id != IDC_DIALUP)
        return 0;
    CWnd* button = getChild(IDC_DIALUP);
    if (!button)
        return 0;
    // The owner page may be gone while the frame still holds the box.
    auto* page = CWnd::isValidCWnd(m_pOwner) ? dynamic_cast<CKestaDataGPSPage*>(m_pOwner) : nullptr;
    auto* tab = page ? dynamic_cast<CKestaDCardGPS_Base*>(page->getSubTab()) : nullptr;
    const int shown = tab && tab->isAbleNetDialUp() ? 1 : 0;
    if ((button->isWindowVisible(0) != 0) != (shown != 0))
        button->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
    return 0;
}
