// CKestaSettingPage: the settings list (32101, its second page 32102), a
// tools list of the eight settings pages; and the signature pad of the
// global settings' storage tab.
#pragma once

#include "platform-ui/shell/pages/KestaSignatureTab.h"
#include "platform-ui/shell/pages/KestaToolsListPage.h"

class CKestaSettingPage : public CKestaToolsListPage {
public:
    static constexpr int IDD_CALCONFIRM = 30072;
    static constexpr int ENTRY_COUNT = 8;

    CKestaSettingPage(const char* caption, int pageNumber) : CKestaToolsListPage(caption, pageNumber) {}

    int onToolsList_prepfull(stToolsEntry** list, int* count) override;
    int onToolsList_prepload(stToolsEntry** list, int* count) override;
    int onToolsList_entry2ctrl(const stToolsEntry* entry, int* ctrlId, char* caption, char* icon, size_t captionSize,
                               size_t iconSize) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 32101; }
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
};

// The pad of the storage tab: the current job's signature loaded at once,
// its buttons at the right.
class CKestaSignatureTab_storage : public CKestaSignatureTab {
public:
    explicit CKestaSignatureTab_storage(const char* caption) : CKestaSignatureTab(caption) {}
    int isNeedAutoLoad() override { return 1; }
    int isWithRightButtons() override { return 1; }
};

// Opens the Bluetooth page over the current one: 1, or 0 (nothing done)
// without a frame, before the settings are loaded or while shutting down.
int KestaBTHUI_Settings_gotoBlueToothPage();
