#include "platform-ui/wifi/KestaWiFiWiztlBox.h"

#include "base/qolog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/wifi/KestaWiFiWizPage.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

struct SButton {
    int id;
    const char* const* caption;
    const char* image;
    int row;
    int (CKestaWiFiWizPage::*ask)();
};
const SButton kButtons[] = {
#define KESTA_WIFI_BUTTON(id, caption, image, row, ask, action) {id, &caption, image, row, &CKestaWiFiWizPage::ask},
#include "platform-ui/wifi/KestaWiFiWizButtons.def"
#undef KESTA_WIFI_BUTTON
};

// Hidden, the push button's own style bits.
constexpr DWORD kButtonStyle = 0x10002;

}  // namespace

CKestaWiFiWiztlBox::CKestaWiFiWiztlBox(const char* name, CKestaWiFiWizPage* owner)
    : CKestaIptlBox(name, owner), m_pOwner(owner)
{
}

int CKestaWiFiWiztlBox::isWithChildCtrl(int id, char* caption, size_t size)
{
    if (caption && (id == 30302 || id == 30303)) {
        std::snprintf(caption, size, "%s", id == 30302 ? g_strWiFiConnectIP : g_strWiFiDisconnectIP);
        return 1;
    }
    return CKestaIptlBox::isWithChildCtrl(id, caption, size);
}

int CKestaWiFiWiztlBox::getCommChildTop()
{
    return CKestaIptlBox::getCommChildTop() + g_stUIScheme.toolBoxRowPitch;
}

int CKestaWiFiWiztlBox::createTools()
{
    int ret = CKestaIptlBox::createTools();
    const int w = g_stUIScheme.toolBoxButtonWidth, h = g_stUIScheme.toolBoxButtonHeight;
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    const int x = m_rcTools.left + (m_rcTools.right - m_rcTools.left - w) / 2;
    const int top = m_rcTools.top + (pitch - h) / 2;
    for (const SButton& b : kButtons) {
        CWnd* button = allocButton(b.id, *b.caption, b.image);
        if (!button || !button->createWindow(x, top + (b.row - 1) * pitch, w, h, b.id, this, kButtonStyle, 0x20)) {
            delete button;
            ret = -1;
        }
    }
    return ret;
}

int CKestaWiFiWiztlBox::resetContent(int id)
{
    CKestaIptlBox::resetContent(id);
    for (const SButton& b : kButtons) {
        if (id != -1 && id != b.id)
            continue;
        CWnd* button = getChild(b.id);
        if (!button)
            continue;
        const int shown = m_pOwner ? (m_pOwner->*b.ask)() : 0;
        if ((button->isWindowVisible(0) != 0) != (shown != 0))
            button->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
    }
    return 0;
}
