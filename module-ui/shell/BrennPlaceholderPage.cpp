#include "module-ui/shell/BrennPlaceholderPage.h"

#include "gui/framework/CStatic.h"
#include "module-ui/tools/jitter/ModeSetupPages.h"

#include <cstdio>

namespace {

// The page unit whose engine mode the page needs while it is open; -1 for
// none. Tolerance 41x13 and transfer 41x14 of the SDH/SONET, PDH and
// DS1/DS3 menus.
int modeUnit(int pageId)
{
    const int menu = pageId / 100;
    if (menu != 412 && menu != 413 && menu != 414)
        return -1;
    switch (pageId % 100) {
    case 13: return modesetup::UNIT_JITTER_TOLERANCE;
    case 14: return modesetup::UNIT_JITTER_TRANSFER;
    }
    return -1;
}

}  // namespace

CBrennPlaceholderPage::CBrennPlaceholderPage(const char* className, int pageId, const SBrennPageArgs& args)
    : CMainPage(args.name.empty() ? className : args.name.c_str(), 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)),
      m_className(className), m_iPageId(pageId), m_args(args)
{
}

int CBrennPlaceholderPage::onCreateChild()
{
    const int unit = modeUnit(m_iPageId);
    if (unit >= 0)
        modesetup::switchMode(static_cast<modesetup::EPageUnit>(unit), m_args.port, true);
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

int CBrennPlaceholderPage::onClose()
{
    const int unit = modeUnit(m_iPageId);
    if (unit >= 0)
        modesetup::switchMode(static_cast<modesetup::EPageUnit>(unit), m_args.port, false);
    return CMainPage::onClose();
}

int CBrennPlaceholderPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s", m_args.name.empty() ? m_className.c_str() : m_args.name.c_str());
    return 1;
}
