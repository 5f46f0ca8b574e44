#include "platform-ui/shell/pages/KestaHomePage.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr CKestaToolsListPage::stToolsRow kEntries[] = {
#define KESTA_HOME_ENTRY(Name, Id, Caption, Icon, Listed) {Name, Id, Caption, Icon},
#include "platform-ui/shell/pages/KestaHomeEntries.def"
#undef KESTA_HOME_ENTRY
};
constexpr int kListed[] = {
#define KESTA_HOME_ENTRY(Name, Id, Caption, Icon, Listed) Listed,
#include "platform-ui/shell/pages/KestaHomeEntries.def"
#undef KESTA_HOME_ENTRY
};
constexpr int kEntryCount = static_cast<int>(sizeof kEntries / sizeof kEntries[0]);

}  // namespace

CKestaHomePage::CKestaHomePage(int index) : CKestaToolsListPage("home page", index) {}

int CKestaHomePage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "%s", ">Home");
    return 1;
}

int CKestaHomePage::onToolsList_prepfull(stToolsEntry** list, int* count)
{
    int n = 0;
    for (int i = 0; i < kEntryCount; ++i)
        if (kListed[i])
            std::snprintf(m_full[n++].name, sizeof m_full[0].name, "%s", kEntries[i].name);
    if (list)
        *list = m_full;
    if (count)
        *count = n;
    return 0;
}

int CKestaHomePage::onToolsList_prepload(stToolsEntry** list, int* count)
{
    if (list)
        *list = nullptr;
    if (count)
        *count = 0;
    return -1;
}

int CKestaHomePage::onToolsList_entry2ctrl(const stToolsEntry* entry, int* ctrlId, char* caption, char* icon,
                                           size_t captionSize, size_t iconSize)
{
    if (rowToCtrl(kEntries, kEntryCount, entry, ctrlId, caption, icon, captionSize, iconSize) == 0)
        return 0;
    return CKestaToolsListPage::onToolsList_entry2ctrl(entry, ctrlId, caption, icon, captionSize, iconSize);
}

int CKestaHomePage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == 0 && (id == 31101 || id == 31103 || id == 31102))
        return gotoPage(static_cast<int>(id), nullptr, 0, 1, 0, 0);
    if (code == 0 && id == 31013)
        return gotoPage(31013, nullptr, 0, 0, 0, 0);
    return CKestaToolsListPage::onCommand(id, code, sender);
}
