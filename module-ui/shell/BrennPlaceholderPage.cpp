#include "module-ui/shell/BrennPlaceholderPage.h"

#include "gui/framework/CStatic.h"

#include <cstdio>

CBrennPlaceholderPage::CBrennPlaceholderPage(const char* className, int pageId, const SBrennPageArgs& args)
    : CMainPage(args.name.empty() ? className : args.name.c_str(), 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)),
      m_className(className), m_iPageId(pageId), m_args(args)
{
}

int CBrennPlaceholderPage::onCreateChild()
{
    CMainPage::onCreateChild();
    char id[16];
    std::snprintf(id, sizeof id, "%d", m_iPageId);
    const char* lines[] = {m_className.c_str(), id, "not built yet"};
    int y = 40;
    for (const char* line : lines) {
        auto* text = new CStatic(line, nullptr);
        if (!text->createWindow(40, y, 400, 30, -1, this, WS_VISIBLE, 0))
            delete text;
        y += 40;
    }
    return 0;
}

int CBrennPlaceholderPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s", m_args.name.empty() ? m_className.c_str() : m_args.name.c_str());
    return 1;
}
