// CKestaAdvancedToolsPage: the advanced tools (ids 31104 to 31109): the
// tools the features list, the companion connection and the signature pad.
#pragma once

#include "platform-ui/shell/pages/KestaToolsListPage.h"

class CKestaAdvancedToolsPage : public CKestaToolsListPage {
public:
    static constexpr int kListMax = 64;
    static constexpr int IDD_SIGPAD_WARNING = 30072;

    explicit CKestaAdvancedToolsPage(int index);

    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 31104; }
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onToolsList_prepfull(stToolsEntry** list, int* count) override;
    int onToolsList_prepload(stToolsEntry** list, int* count) override;
    int onToolsList_entry2ctrl(const stToolsEntry* entry, int* ctrlId, char* caption, char* icon, size_t captionSize,
                               size_t iconSize) override;

    // ---- feature hooks, in slot order (KestaToolsFeatures.def) ----
#define KESTA_TOOLS_FEATURE(Name)                                                                                \
    virtual int onToolsList_prepfull_##Name(stToolsEntry** list, int* count);                                    \
    virtual int onToolsList_entry2ctrl_##Name(const stToolsEntry* entry, int* ctrlId, char* caption, char* icon, \
                                              size_t captionSize, size_t iconSize);                              \
    virtual int onCommand_##Name(unsigned int id, unsigned int code, CWnd* sender);
#include "platform-ui/shell/pages/KestaToolsFeatures.def"
#undef KESTA_TOOLS_FEATURE

private:
    stToolsEntry m_list[kListMax] = {};
};
