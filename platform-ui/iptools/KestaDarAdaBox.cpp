#include "platform-ui/iptools/KestaDarAdaBox.h"

#include "platform-ui/iptools/KestaDarAdaPage.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "platform-ui/shell/controls/KestaToolRows.h"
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
    kestaShowToolRows(this, id, kButtons, tab);
    return 0;
}
