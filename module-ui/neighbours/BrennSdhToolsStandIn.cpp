/*
 * Lays out one button per row of a tool table and opens the matching page when a button is tapped.
 * The table is filled from a list file through a macro, and the page id in each row is also the
 * control id of its button, so onCommand finds the page by comparing ids.
 */
#include "module-ui/neighbours/BrennSdhToolsStandIn.h"

#include "gui/framework/CPushButton.h"

#include <cstdio>
#include <iterator>

namespace {

struct STool {
    int pageId;
    const char* caption;
};

const STool kTools[] = {
#define SDH_TOOL(Id, Caption) {Id, Caption},
#include "module-ui/neighbours/BrennSdhToolsEntries.def"
#undef SDH_TOOL
};

// Two columns of buttons, clear of the frame's tool box on the right.
constexpr int kLeft = 40, kTop = 20, kWidth = 200, kHeight = 44, kGapX = 20, kGapY = 12;

}  // namespace

// Any port other than 1 is taken as 0.
CBrennSdhToolsStandIn::CBrennSdhToolsStandIn(const char* name, int port)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPort(port == 1 ? 1 : 0)
{
}

int CBrennSdhToolsStandIn::toolCount()
{
    return static_cast<int>(std::size(kTools));
}

int CBrennSdhToolsStandIn::toolPage(int index)
{
    return index >= 0 && index < toolCount() ? kTools[index].pageId : -1;
}

int CBrennSdhToolsStandIn::onCreateChild()
{
    CMainPage::onCreateChild();
    int i = 0;
    for (const STool& t : kTools) {
        auto* button = new CPushButton(t.caption, nullptr);
        // The index runs across, then down: button 3 is in column 1 of row 1, at x = 40 + 220 =
        // 260 and y = 20 + 56 = 76.
        const int x = kLeft + (i % 2) * (kWidth + kGapX);
        const int y = kTop + (i / 2) * (kHeight + kGapY);
        // A button whose window cannot be made is deleted at once; the index still advances, so
        // the others keep their places.
        if (!button->createWindow(x, y, kWidth, kHeight, t.pageId, this, WS_VISIBLE | WS_TABSTOP, 0))
            delete button;
        ++i;
    }
    return 0;
}

int CBrennSdhToolsStandIn::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    // Pushed above the menu: the keep flag set and no page closed.
    for (const STool& t : kTools)
        if (static_cast<unsigned int>(t.pageId) == id)
            gotoPage(t.pageId, nullptr, 0, 1, 0, 0);
    return 0;
}

int CBrennSdhToolsStandIn::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s", getName());
    return 1;
}
