#include "platform-ui/iptv/KestaIptvPlaceholders.h"

#include "gui/framework/CStatic.h"
#include "gui/scheme/UIScheme.h"

#include <new>

namespace {

// The name and "not built yet" as two rows at the top of the window.
void addLines(CWnd* w, const char* name)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    const int width = rc.right - rc.left, row = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    const struct {
        const char* text;
        int id, y;
    } lines[] = {{name, CKestaIPTV_Placeholder::IDC_TITLE, rc.top},
                 {"not built yet", CKestaIPTV_Placeholder::IDC_TEXT, rc.top + row}};
    for (const auto& l : lines) {
        auto* text = new (std::nothrow) CStatic(l.text, nullptr);
        if (text && !text->createWindow(rc.left, l.y, width, row, l.id, w, WS_VISIBLE, 0))
            delete text;
    }
}

}  // namespace

int CKestaIPTV_Placeholder::onCreateChild()
{
    CKestaIPTVTest_Base::onCreateChild();
    addLines(this, getName());
    return 0;
}
