#include "platform-ui/iptools/KestaDarAdaBox.h"

#include "platform-ui/iptools/KestaDarAdaPage.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "store/strtable/QuorStrTable.h"

namespace {

struct SButton {
    int id;
    const char* const* caption;
    const char* image;
    int (CKestaIpTools_Base::*shown)();
};

const SButton kButtons[] = {
#define KESTA_DARADA_BUTTON(id, caption, image, shown) {id, &caption, image, &CKestaIpTools_Base::shown},
#include "platform-ui/iptools/KestaDarAdaButtons.def"
#undef KESTA_DARADA_BUTTON
};

// Hidden, the push button's own style bits.
constexpr DWORD kButtonStyle = 0x10002;

}  // namespace

CKestaDarAdaBox::CKestaDarAdaBox(const char* name, CKestaDarAdaPage* page) : CToolBox(name, page), m_pPage(page) {}

int CKestaDarAdaBox::createTools()
{
    if (CToolBox::createTools() != 0)
        return -1;
    for (const SButton& b : kButtons)
        if (!addToolButton(b.id, *b.caption, b.image, toolRowTop(1), kButtonStyle))
            return -1;
    return 0;
}

int CKestaDarAdaBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    CKestaIpTools_Base* tab = m_pPage && CWnd::isValidCWnd(m_pPage) ? m_pPage->getTestTab() : nullptr;
    for (const SButton& b : kButtons) {
        if (id >= 0 && id != b.id)
            continue;
        CWnd* button = getChild(b.id);
        if (!button)
            continue;
        const int shown = tab && (tab->*b.shown)() ? 1 : 0;
        button->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
        button->markWindowVisible(shown);
    }
    return 0;
}
