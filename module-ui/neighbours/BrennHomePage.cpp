/*
 * Builds a grid of buttons from one table and gives each button its target page's id, so that
 * onCommand can navigate by looking the id up in the same table.
 */
#include "module-ui/neighbours/BrennHomePage.h"

#include "gui/framework/CPushButton.h"

#include <cstdio>

namespace {

struct SHomeEntry {
    int pageId;
    const char* caption;
};

const SHomeEntry kEntries[] = {
#define HOME_ENTRY(Id, Caption) {Id, Caption},
#include "module-ui/neighbours/BrennHomeEntries.def"
#undef HOME_ENTRY
};

// Two columns of buttons, as wide as the page allows.
constexpr int kLeft = 160, kTop = 20, kWidth = 200, kHeight = 44, kGapX = 20, kGapY = 12;

}  // namespace

CBrennHomePage::CBrennHomePage(const char* name, int port)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPort(port)
{
}

int CBrennHomePage::onCreateChild()
{
    CMainPage::onCreateChild();
    int i = 0;
    for (const SHomeEntry& e : kEntries) {
        auto* button = new CPushButton(e.caption, nullptr);
        // The grid fills row by row: entry 3 gets x = 160 + 1 * 220 = 380 and y = 20 + 1 * 56 =
        // 76.
        const int x = kLeft + (i % 2) * (kWidth + kGapX);
        const int y = kTop + (i / 2) * (kHeight + kGapY);
        // A button without a window is deleted here, but its slot still counts, so the later ones
        // keep their places.
        if (!button->createWindow(x, y, kWidth, kHeight, e.pageId, this, WS_VISIBLE | WS_TABSTOP, 0))
            delete button;
        ++i;
    }
    return 0;
}

int CBrennHomePage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    for (const SHomeEntry& e : kEntries)
        if (static_cast<unsigned int>(e.pageId) == id)
            gotoPage(e.pageId, nullptr, 0, 1, 0, 0);
    return 0;
}

int CBrennHomePage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "%s", ">Home");
    return 1;
}
