/*
 * Creates the IP tools buttons once, hidden, and afterwards only switches their visibility.
 * createTools lets the base tool box do its part, places the buttons of one table by row number
 * and then gives the VoIP hook its starting height. resetContent walks the same table and asks the
 * page's current tab, or the port's network client when there is no tab, whether a button applies.
 * A new line in the def file is therefore both created and refreshed without further code here.
 */
#include "platform-ui/iptools/KestaIptlBox.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

// `ask` is the tab method whose non-zero answer shows the button; askClient marks a button the
// network client may answer for when no tab is current.
struct SButton {
    int id;
    const char* const* caption;
    const char* image;
    int row;
    int (CKestaIpTools_Base::*ask)();
    int askClient;
};

const SButton kButtons[] = {
#define KESTA_IPTL_BUTTON(id, caption, image, row, ask, askClient) \
    {id, &caption, image, row, &CKestaIpTools_Base::ask, askClient},
#include "platform-ui/iptools/KestaIptlButtons.def"
#undef KESTA_IPTL_BUTTON
};

// Hidden, the push button's own style bits.
constexpr DWORD kButtonStyle = 0x10002;

}  // namespace

int CKestaIptlBox::isWithChildCtrl(int id, char* caption, size_t size)
{
    if (caption && (id == 30302 || id == 30303))
        std::snprintf(caption, size, "%s", id == 30302 ? g_strIPTLConnect : g_strIPTLDisconnect);
    return 1;
}

int CKestaIptlBox::getCommChildTop()
{
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    // Centres a button in its row and starts one pitch down: area top 0, pitch 40 and height 30
    // give 5 + 40 = 45.
    return m_rcTools.top + (pitch - g_stUIScheme.toolBoxButtonHeight) / 2 + pitch;
}

CWnd* CKestaIptlBox::allocButton(int, const char* caption, const char* image)
{
    return new (std::nothrow) CPushButton(caption, image);
}

int CKestaIptlBox::createTools()
{
    quorlog(2, "start ...");
    int ret = CToolBox::createTools();
    const int w = g_stUIScheme.toolBoxButtonWidth, h = g_stUIScheme.toolBoxButtonHeight;
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    const int x = m_rcTools.left + (m_rcTools.right - m_rcTools.left - w) / 2;
    const int top = getCommChildTop();
    for (const SButton& b : kButtons) {
        if (ret != 0)
            break;
        char caption[CAPTION_SIZE];
        std::snprintf(caption, sizeof caption, "%s", *b.caption);
        // Connect and Disconnect: only when asked for, and never fatal.
        const bool common = b.row == 1;
        if (common && !isWithChildCtrl(b.id, caption, sizeof caption))
            continue;
        // The object keeps the name it is made with: the string-table text;
        // a caption isWithChildCtrl changed is set once the window exists.
        CWnd* button = allocButton(b.id, *b.caption, b.image);
        // Buttons with the same row number get the same rectangle, so resetContent decides which
        // of them is seen.
        if (!button || !button->createWindow(x, top + (b.row - 1) * pitch, w, h, b.id, this, kButtonStyle, 0x20)) {
            delete button;
            if (!common)
                ret = -1;
            // After a failed row 1 button ret is still 0 and the loop goes on; for another row the
            // test at the top of the loop ends it.
            continue;
        }
        if (std::strcmp(caption, *b.caption) != 0)
            button->setCaption(caption);
    }
    if (ret == 0)
        createTools_voip(top + 2 * pitch);
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIptlBox::resetContent(int id)
{
    // With a target of another class both tab and net stay null, and each button refreshed is
    // hidden.
    auto* page = dynamic_cast<CKestaIpToolsPage*>(m_pTarget);
    CKestaIpTools_Base* tab = page ? page->getTestTab() : nullptr;
    CKestaNetClient* net = page && g_pKestaClient ? g_pKestaClient->getNetClientOBJ(page->getPortID()) : nullptr;
    for (const SButton& b : kButtons) {
        if (id != -1 && id != b.id)
            continue;
        CWnd* button = getChild(b.id);
        if (!button)
            continue;
        int shown = 0;
        if (tab)
            shown = (tab->*b.ask)();
        else if (b.askClient && net)
            shown = b.id == 30302 ? net->isAbleNetConnect() : net->isAbleNetDisconnect();
        // Both sides are reduced to yes or no, so showWindow is called only on a real change.
        if ((button->isWindowVisible(0) != 0) != (shown != 0))
            button->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
    }
    resetContent_voip(id);
    return 0;
}
