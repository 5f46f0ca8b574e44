#include "platform-ui/iptv/KestaIPTVTestBox.h"

#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptv/KestaIPTVTestPage.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace {

// Hidden, the push button's own style bits.
constexpr DWORD kButtonStyle = 0x10002;

struct SButton {
    int id;
    const char* const* caption;
    const char* image;
    int row;
    int (CKestaIPTVTestPage::*rule)();
};

const SButton kButtons[] = {
#define KESTA_IPTV_BUTTON(id, caption, image, row, rule) {id, &caption, image, row, &CKestaIPTVTestPage::rule},
#include "platform-ui/iptv/KestaIptvButtons.def"
#undef KESTA_IPTV_BUTTON
};

}  // namespace

int CKestaIPTVTestBox::createTools()
{
    int ret = CToolBox::createTools();
    for (const SButton& b : kButtons) {
        if (ret != 0)
            break;
        if (!addToolButton(b.id, *b.caption, b.image, toolRowTop(b.row), kButtonStyle))
            ret = -1;
    }
    return ret;
}

int CKestaIPTVTestBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    auto* page = isValidCWnd(m_pOwner) ? dynamic_cast<CKestaIPTVTestPage*>(m_pOwner) : nullptr;
    for (const SButton& b : kButtons) {
        if (id >= 0 && id != b.id)
            continue;
        CWnd* button = getChild(b.id);
        if (!button)
            continue;
        const int shown = page && (page->*b.rule)();
        if ((button->isWindowVisible(0) != 0) != (shown != 0))
            button->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
    }
    return 0;
}
