#include "platform-ui/iptools/KestaIpToolsPlaceholder.h"

#include "gui/framework/CStatic.h"
#include "gui/scheme/UIScheme.h"

CKestaIpTools_Placeholder::CKestaIpTools_Placeholder(const char* title, int port)
    : CKestaIpTools_Base(title, port, 0, nullptr)
{
}

int CKestaIpTools_Placeholder::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, row = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    auto* title = new CStatic(getName(), nullptr);
    if (!title->createWindow(rc.left, rc.top, w, row, IDC_TITLE, this, WS_VISIBLE, 0))
        delete title;
    auto* text = new CStatic("not built yet", nullptr);
    if (!text->createWindow(rc.left, rc.top + row, w, row, IDC_TEXT, this, WS_VISIBLE, 0))
        delete text;
    return 0;
}
