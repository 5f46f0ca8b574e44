/*
 * Builds the SDH/SONET menu pages from one shared button table and acts on their presses. Creation
 * picks the table rows that belong to the page's own menu and turns each into a skin button on a
 * grid. A press is looked up in that same menu, judged by SdhMenuPress for the port, and ends as
 * an error box, a page change or nothing.
 */
#include "module-ui/tools/sdh/BrennSdhToolsMenus.h"

#include "base/qolog.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/widgets/PageText.h"
#include "module-ui/widgets/SkinButtonGrid.h"
#include "store/strtable/QuorStrTable.h"

#include <vector>

namespace {

constexpr uint32_t kButtonStyle = 0x8000002;  // visible
// The show flags of the error box: size class 3, plain border.
constexpr DWORD kErrorBoxFlags = 48;
// The module scheme's slot of the SDH/SONET skin.
constexpr int kSkinSlot = 3;
constexpr int kJitterWanderButton = 41210;

}  // namespace

CBrennSdhMenu::CBrennSdhMenu(const char* name, int port, ESdhMenu menu) : CToolsMenuPage(name, port), m_eMenu(menu) {}

int CBrennSdhMenu::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The tools menu: five rows; the other two.
    const SSkinButtonGrid grid(rc, m_eMenu == kSdhToolsMenu ? 5 : 2);

    size_t count = 0;
    const SSdhMenuButton* buttons = SdhMenuButtons(&count);
    std::vector<_QUORCTRL_BUTTONDATA> skins;
    std::vector<_QUOR_CTRLDATA> records;
    // Each record keeps a pointer into skins, so skins must not reallocate while it grows. The
    // count of the whole table is enough, since the loop adds at most one entry per table row.
    skins.reserve(count);
    records.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const SSdhMenuButton& b = buttons[i];
        if (b.menu != m_eMenu)
            continue;
        skins.push_back({g_pBrennuiSetup->image[kSkinSlot], b.colour});
        // A hidden button still gets its record and its grid cell, only with style 0.
        const bool hidden = b.id == kJitterWanderButton && !SdhMenuJitterMode();
        records.push_back({"skinbutton", hidden ? 0u : kButtonStyle, grid.x(b.column), grid.y(b.row), grid.width,
                           grid.height, b.id, b.caption, nullptr, &skins.back(), 0, nullptr});
    }
    if (!initControls(1, static_cast<int>(records.size()), records.data())) {
        quorlog(0, "SDH/SONET menu %d: step 11 failed", getID());
        return -1;
    }
    if (CWnd::onCreateChild() != 0) {
        quorlog(0, "SDH/SONET menu %d: step 12 failed", getID());
        return -1;
    }
    return 0;
}

int CBrennSdhMenu::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0 || SdhMenuButton(m_eMenu, static_cast<int>(id)) == nullptr)
        return 0;
    // The button's id is also the page number given to gotoPage, so the two must stay equal in the
    // table.
    const SSdhMenuAnswer a = SdhMenuPress(static_cast<int>(id), m_iPort);
    if (a.kind == SSdhMenuAnswer::kRefuse)
        popInfoDialog(ERROR_DIALOG_ID, a.title, a.text, 0, -1, nullptr, kErrorBoxFlags, 0);
    else if (a.kind == SSdhMenuAnswer::kOpen)
        gotoPage(static_cast<int>(id), nullptr, 0, 1, 0, 0);
    return 0;
}

int CBrennSdhMenu::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, m_eMenu == kSdhToolsMenu ? g_pSdhToolsNavStr : g_pSdhJitWanToolsNavStr);
}
