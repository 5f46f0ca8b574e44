#include "module-ui/aux-pages/BrennStatusPage.h"

#include "gui/framework/CWnd.h"
#include "gui/scheme/UIScheme.h"

namespace {

// 30 per cent of the client width, in integer arithmetic.
int labelWidth(int clientWidth)
{
    return clientWidth * 30 / 100;
}

}  // namespace

int BrennCreateStatusFields(CWnd* page, const char* heading)
{
    RECT rc{0, 0, 0, 0};
    page->getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int row = g_stUIScheme.rowHeight;
    const int label = labelWidth(width);
    const _QUOR_CTRLDATA table[] = {
        {"quorstatic", WS_VISIBLE, rc.left, rc.top, width, row, 0, heading, nullptr, nullptr, 0, nullptr},
        {"quorstatic", WS_VISIBLE | WS_BORDER, rc.left + label, rc.top, label, row, BRENN_STATUS_ID, "", nullptr,
         nullptr, 0, nullptr},
    };
    return page->createChildWindows(2, table);
}

void BrennSetStatus(CWnd* page, const char* text)
{
    CWnd* status = page->getChild(BRENN_STATUS_ID);
    if (!status)
        return;
    status->setCaption(text);
    // A caption paints at once, and the heading's first paint, still queued,
    // would cover it: the field paints again after the heading.
    status->invalidateRect(nullptr, 1, 0);
}
