#include "platform-ui/shell/pages/KestaSettingPage.h"

#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

// Rebuilt on every call: the captions follow the language switch.
CKestaToolsListPage::stToolsEntry g_entries[CKestaSettingPage::ENTRY_COUNT];

struct SEntry {
    const char* name;
    int id;
    const char* const* caption;
    const char* icon;
};
const SEntry kEntries[] = {
#define KESTA_SETTING_ENTRY(Name, Id, Caption, Icon) {Name, Id, &Caption, Icon},
#include "platform-ui/shell/pages/KestaSettingEntries.def"
#undef KESTA_SETTING_ENTRY
};
static_assert(sizeof kEntries / sizeof kEntries[0] == CKestaSettingPage::ENTRY_COUNT, "settings entries");

}  // namespace

int CKestaSettingPage::onToolsList_prepfull(stToolsEntry** list, int* count)
{
    for (int i = 0; i < ENTRY_COUNT; ++i)
        std::snprintf(g_entries[i].name, sizeof g_entries[i].name, "%s", kEntries[i].name);
    if (list)
        *list = g_entries;
    if (count)
        *count = ENTRY_COUNT;
    return 0;
}

int CKestaSettingPage::onToolsList_prepload(stToolsEntry** list, int* count)
{
    if (list)
        *list = nullptr;
    if (count)
        *count = 0;
    return -1;
}

int CKestaSettingPage::onToolsList_entry2ctrl(const stToolsEntry* entry, int* ctrlId, char* caption, char* icon,
                                              size_t captionSize, size_t iconSize)
{
    stToolsRow rows[ENTRY_COUNT];
    for (int i = 0; i < ENTRY_COUNT; ++i)
        rows[i] = {kEntries[i].name, kEntries[i].id, *kEntries[i].caption, kEntries[i].icon};
    return rowToCtrl(rows, ENTRY_COUNT, entry, ctrlId, caption, icon, captionSize, iconSize);
}

int CKestaSettingPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s", g_strHomePage, g_strMenuEntry_Utilities, g_strMenuEntry_Settings);
    return 1;
}

int CKestaSettingPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code != 0)
        return 0;
    switch (id) {
    case 32201:
    case 32204:
    case 32206:
    case 32207:
    case 32208: gotoPage(static_cast<int>(id), nullptr, 0, 1, 0, 0); return 0;
    case 32103: {
        const int32_t fromSettings = 1;
        gotoPage(32103, &fromSettings, sizeof fromSettings, 1, 0, 0);
        return 0;
    }
    case 32203:
        if (modalInfoDialog(IDD_CALCONFIRM, g_strWarning, g_strAlignScreenConfirm, MB_YESNO, 0, this, 0, 0) == IDYES)
            gotoPage(32203, nullptr, 0, 1, 0, 0);
        return 0;
    case 33105: KestaBTHUI_Settings_gotoBlueToothPage(); return 0;
    default: return CKestaToolsListPage::onCommand(id, code, sender);
    }
}

int KestaBTHUI_Settings_gotoBlueToothPage()
{
    CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame;
    if (!frame || !frame->isSettingLoaded() || frame->isShuttingDown())
        return 0;
    frame->gotoPage(33105, nullptr, 0, 1, 0, 0);
    return 1;
}
