#include "platform-ui/shell/pages/KestaAdvancedToolsPage.h"

#include "client/KestaClient.h"
#include "store/KestaRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSigPadWarning =
    "Signature Capture is only available when Advanced Saving is enabled. Please enable Advanced Saving first "
    "under %s. Press OK to continue.";

constexpr CKestaToolsListPage::stToolsRow kOwnTools[] = {
    {"Plexa-EZ", 32104, "Plexa EZ", "MAIN_PlexaEZ_ntb.png"},
    {"Signature-PAD", 33107, "Signature Pad", "MAIN_SIGPAD_ntb.png"},
};

}  // namespace

CKestaAdvancedToolsPage::CKestaAdvancedToolsPage(int index) : CKestaToolsListPage("advanced tools", index) {}

int CKestaAdvancedToolsPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s", g_strKestaHome, g_strKestaAdvancedTools);
    return 1;
}

int CKestaAdvancedToolsPage::onToolsList_prepfull(stToolsEntry** list, int* count)
{
    int n = 0;
    auto take = [&](int answer, const stToolsEntry* entries, int number) {
        if (answer != 0 || !entries)
            return;
        for (int i = 0; i < number && n < kListMax; ++i)
            m_list[n++] = entries[i];
    };
    std::memset(m_list, 0, sizeof m_list);
#define KESTA_TOOLS_FEATURE(Name)                                          \
    {                                                                      \
        stToolsEntry* entries = nullptr;                                   \
        int number = 0;                                                    \
        const int answer = onToolsList_prepfull_##Name(&entries, &number); \
        take(answer, entries, number);                                     \
    }
#include "platform-ui/shell/pages/KestaToolsFeatures.def"
#undef KESTA_TOOLS_FEATURE
    if (list)
        *list = m_list;
    if (count)
        *count = n;
    return 0;
}

int CKestaAdvancedToolsPage::onToolsList_prepload(stToolsEntry** list, int* count)
{
    if (list)
        *list = nullptr;
    if (count)
        *count = 0;
    return -1;
}

int CKestaAdvancedToolsPage::onToolsList_entry2ctrl(const stToolsEntry* entry, int* ctrlId, char* caption, char* icon,
                                                    size_t captionSize, size_t iconSize)
{
#define KESTA_TOOLS_FEATURE(Name)                                                                \
    if (onToolsList_entry2ctrl_##Name(entry, ctrlId, caption, icon, captionSize, iconSize) == 0) \
        return 0;
#include "platform-ui/shell/pages/KestaToolsFeatures.def"
#undef KESTA_TOOLS_FEATURE
    if (rowToCtrl(kOwnTools, static_cast<int>(sizeof kOwnTools / sizeof kOwnTools[0]), entry, ctrlId, caption, icon,
                  captionSize, iconSize) == 0)
        return 0;
    return CKestaToolsListPage::onToolsList_entry2ctrl(entry, ctrlId, caption, icon, captionSize, iconSize);
}

int CKestaAdvancedToolsPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    onCommand_ext1(id, code, sender);
    onCommand_iptv(id, code, sender);
    if (code != 0)
        return 0;
    if (id == 32104 || id == 37051)
        return gotoPage(static_cast<int>(id), nullptr, 0, 1, 0, 0);
    if (id == 33107) {
        stKesta_global_setting* settings = g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr;
        if (settings && settings->advanced_save)
            return gotoPage(33107, nullptr, 0, 1, 0, 0);
        char where[256], text[512];
        std::snprintf(where, sizeof where, "%s -> %s -> %s -> %s : %s", g_strKestaHome, g_strKestaUtilities,
                      g_strKestaSettings, g_strKestaGlobal, g_strKestaStorageSetting);
        std::snprintf(text, sizeof text, kSigPadWarning, where);
        if (!getPopupDialog(IDD_SIGPAD_WARNING))
            popInfoDialog(IDD_SIGPAD_WARNING, "Warning", text, 0, 0, this, 32, 0);
    }
    return 0;
}
