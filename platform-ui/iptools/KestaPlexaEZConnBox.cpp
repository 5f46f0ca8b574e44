#include "platform-ui/iptools/KestaPlexaEZConnBox.h"

#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaPlexaEZConnPage.h"
#include "platform-ui/shell/controls/KestaToolRows.h"

#include <new>

namespace {

struct SButton {
    int id;
    const char* caption;
    const char* image;
    int row;  // 3: the bottom row
    int (CKestaPlexaEZConnPage::*shown)();
};

const SButton kButtons[] = {
#define KESTA_PLEXAEZ_BUTTON(id, caption, image, row, shown) {id, caption, image, row, &CKestaPlexaEZConnPage::shown},
#include "platform-ui/iptools/KestaPlexaEZButtons.def"
#undef KESTA_PLEXAEZ_BUTTON
};

constexpr int kBottomRow = 3;
// Hidden, the push button's own style bits.
constexpr DWORD kButtonStyle = 0x10002;

}  // namespace

CKestaPlexaEZConnBox::CKestaPlexaEZConnBox(const char* name, CKestaPlexaEZConnPage* page)
    : CToolBox(name, page), m_pPage(page)
{
}

int CKestaPlexaEZConnBox::createTools()
{
    if (CToolBox::createTools() != 0)
        return -1;
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    const int bottom = m_rcTools.bottom - pitch + (pitch - g_stUIScheme.toolBoxButtonHeight) / 2;
    for (const SButton& b : kButtons) {
        const int y = b.row == kBottomRow ? bottom : toolRowTop(b.row + 1);
        if (!addToolButton(b.id, b.caption, b.image ? b.image : g_stUIScheme.pageButtonImage, y, kButtonStyle))
            return -1;
    }
    return 0;
}

int CKestaPlexaEZConnBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    kestaShowToolRows(this, id, kButtons, m_pPage);
    return 0;
}
