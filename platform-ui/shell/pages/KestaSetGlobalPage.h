// CKestaSetGlobalPage: the global settings page (32204) with its three tabs
// (general, storage, save screen), each editing the shared global-settings
// record in place. It also holds the table of installed languages and the
// two helpers the boot page calls once the settings are loaded.
#pragma once

#include "gui/framework/CMainPage.h"

struct stKesta_global_setting;
class CTabControl;

// The installed languages' two-letter codes and their count.
extern const char* const g_pQuorLangSet[];
extern const int g_iQuorLangNumber;

class CKestaSetGlobalPage : public CMainPage {
public:
    static constexpr int TAB_GENERAL = 101;
    static constexpr int TAB_STORAGE = 102;
    static constexpr int TAB_SAVESCREEN = 103;
    static constexpr int MAX_LANGUAGE_ITEMS = 16;

    // firstTab: 1 storage, 2 save screen, else general.
    CKestaSetGlobalPage(const char* caption, int firstTab);

    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 32101; }
    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;
    int onMaintain(int code) override;

    // ---- the page's own operations, in slot order ----
    virtual CTabControl* allocGeneralUI();

    stKesta_global_setting* record() const { return m_pSetting; }

    // The code at index; outside the table the first code.
    static const char* langIndex2Abbr(int index);
    // The index of the code; null or unknown gives 0.
    static int langAbbr2Index(const char* code);
    // The keyboard style flag of the UI scheme from the show-passwords field.
    static int applySettingToUIScheme(const stKesta_global_setting* record);
    // Counts the regular files of the screen folder into the record: 0, or -1
    // (21 the folder cannot be opened, nothing changed; 1 no record).
    static int syncSavedScreenNumber();
    // Items (table index, display name) of the languages with a name, at
    // most `capacity`: their number.
    static int __InitLanguageComboItems(struct _QUORCTRL_COMBOBOXITEM* items, int capacity);

    // Index of the chosen language in the table.
    static int m_iLanguageIndex;

private:
    CTabControl* createTab(int id);

    int m_iFirstTab;
    stKesta_global_setting* m_pSetting = nullptr;
};
