/*
 * Builds four tools menus from one shared button table and turns a press into a page change.
 * onCreateChild takes the rows whose menu equals m_eMenu and places them on a grid; onCommand
 * looks the id up again under the same menu. A button's id is also the number of the page it
 * opens, so it ties together table row, child window and target page. BrennToolsRefusal, asked at
 * the press, decides between gotoPage and the error box.
 */
#include "module-ui/tools/pdh/BrennToolsMenus.h"

#include "module-ui/widgets/PageText.h"
#include "module-ui/widgets/SkinButtonGrid.h"
#include "store/strtable/QuorStrTable.h"

#include <vector>

namespace {

constexpr uint32_t kButtonStyle = 0x8000002;  // visible
// The show flags of the error box: size class 3, plain border.
constexpr DWORD kErrorBoxFlags = 48;

const char* navigationText(EToolsMenu menu)
{
    switch (menu) {
    case kPdhMenu: return g_pPdhToolsNavStr;
    case kDs13Menu: return g_pDs13ToolsNavStr;
    case kPdhJitWanMenu: return g_pPdhJitWanToolsNavStr;
    case kDs13JitWanMenu: return g_pDs13JitWanToolsNavStr;
    }
    return "";
}

bool isMainMenu(EToolsMenu menu)
{
    return menu == kPdhMenu || menu == kDs13Menu;
}

// The Jitter & Wander button of a main menu: hidden outside the jitter test mode.
bool isJitterWanderButton(int id)
{
    return id == 41308 || id == 41408;
}

}  // namespace

CBrennToolsMenu::CBrennToolsMenu(const char* name, int port, EToolsMenu menu)
    : CToolsMenuPage(name, port), m_eMenu(menu)
{
}

int CBrennToolsMenu::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Main menus: five rows; the others two.
    const SSkinButtonGrid grid(rc, isMainMenu(m_eMenu) ? 5 : 2);

    size_t count = 0;
    const SToolsButton* buttons = BrennToolsButtons(&count);
    std::vector<_QUORCTRL_BUTTONDATA> skins;
    std::vector<_QUOR_CTRLDATA> records;
    // Each record keeps a pointer to skins.back(), so skins must not reallocate while it grows.
    // Reserving the whole table's count, more than one menu needs, rules that out.
    skins.reserve(count);
    records.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const SToolsButton& b = buttons[i];
        if (b.menu != m_eMenu)
            continue;
        skins.push_back({b.image, b.colour});
        // A hidden button still gets a record, with style 0 and its own grid cell, so the getChild
        // check below expects it too. The mode is read here once; a later change does not alter a
        // menu already built.
        const bool hidden = isJitterWanderButton(b.id) && !BrennToolsJitterMode();
        records.push_back({"skinbutton", hidden ? 0u : kButtonStyle, grid.x(b.column), grid.y(b.row), grid.width,
                           grid.height, b.id, b.caption, nullptr, &skins.back(), 0, nullptr});
    }
    if (!initControls(1, static_cast<int>(records.size()), records.data()))
        return -1;
    if (CWnd::onCreateChild() != 0)
        return -1;
    for (const _QUOR_CTRLDATA& r : records)
        if (getChild(r.id) == nullptr)
            return -1;
    return 0;
}

int CBrennToolsMenu::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0 || BrennToolsButton(m_eMenu, static_cast<int>(id)) == nullptr)
        return 0;
    if (const char* why = BrennToolsRefusal(static_cast<int>(id), m_iPort))
        popInfoDialog(ERROR_DIALOG_ID, g_pBrennErrorStr, why, 0, 0, nullptr, kErrorBoxFlags, 0);
    else
        gotoPage(static_cast<int>(id), nullptr, 0, 1, 0, 0);
    return 0;
}

int CBrennToolsMenu::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, navigationText(m_eMenu));
}
