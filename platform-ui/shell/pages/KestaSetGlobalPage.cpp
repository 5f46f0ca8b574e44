/*
 * Hosts the three settings tabs, one alive at a time, and hands each the record pointer fetched
 * from the client in the constructor. createTab() builds, places and selects a tab, both at the
 * first showing and at each later change. Languages are handled by their position in the code
 * table: the combo items carry it, and two static helpers turn it into a code and back. The other
 * static helpers copy a setting into the UI scheme and recount the saved screens, and need no page
 * object.
 */
#include "platform-ui/shell/pages/KestaSetGlobalPage.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/pages/KestaSetGlobalTabs.h"
#include "store/KestaRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

// The position is the language index kept in m_iLanguageIndex and in the combo items, so
// reordering changes what an index means. The first entry is also the fallback for unknown codes
// and indexes.
const char* const g_pQuorLangSet[] = {"en", "cn", "de", "fr", "ja", "hu", "ru"};
const int g_iQuorLangNumber = static_cast<int>(sizeof g_pQuorLangSet / sizeof g_pQuorLangSet[0]);

int CKestaSetGlobalPage::m_iLanguageIndex = 0;

namespace {

// Display names by code; the texts follow the language switch.
struct SLangName {
    const char* code;
    // Address of the string table's variable, not the text itself, so each lookup reads the text
    // that is set at that moment.
    const char* const* name;
};
// May name more codes than are installed: "kr", "it", "nw" and "sp" stand here but are not
// offered, as the combo is filled from g_pQuorLangSet.
const SLangName kLangNames[] = {
    {"en", &g_strLanguageEnglish},   {"de", &g_strLanguageGerman},   {"fr", &g_strLanguageFrench},
    {"cn", &g_strLanguageChinese},   {"ja", &g_strLanguageJapanese}, {"ru", &g_strLanguageRussian},
    {"kr", &g_strLanguageKorean},    {"it", &g_strLanguageItalian},  {"nw", &g_strLanguageNorwegian},
    {"hu", &g_strLanguageHungarian}, {"sp", &g_strLanguageSpanish},
};

const char* displayName(const char* code)
{
    for (const SLangName& n : kLangNames)
        if (std::strcmp(n.code, code) == 0)
            return *n.name;
    return nullptr;
}

constexpr DWORD kTabStyle = 0x8000000;

// The tab strip's records; the texts point into the string table.
const _QUORCTRL_TABCONTROLITEM* tabItems()
{
    static _QUORCTRL_TABCONTROLITEM tabs[3];
    tabs[0] = {CKestaSetGlobalPage::TAB_GENERAL, g_strGlobalSetting_General, 0};
    tabs[1] = {CKestaSetGlobalPage::TAB_STORAGE, g_strGlobalSetting_Storage, 0};
    tabs[2] = {CKestaSetGlobalPage::TAB_SAVESCREEN, g_strGlobalSetting_SaveScreen, 0};
    return tabs;
}

}  // namespace

CKestaSetGlobalPage::CKestaSetGlobalPage(const char* caption, int firstTab)
    : CMainPage(caption, 3, tabItems()), m_iFirstTab(firstTab)
{
    // Null without a client; the tabs accept that and then store nothing in a record.
    m_pSetting = g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr;
    // Taken from the scheme's present language, so "de" gives 2 and the combo opens on it.
    m_iLanguageIndex = langAbbr2Index(g_stUIScheme.langCode);
}

int CKestaSetGlobalPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s->%s", g_strKestaHome, g_strKestaUtilities, g_strKestaSettings,
                      g_strSet_Global);
    return 1;
}

// Virtual, so a derived page can supply its own general tab while createTab() still places it.
CTabControl* CKestaSetGlobalPage::allocGeneralUI()
{
    return new CKestaSetGlobal_general(g_strGlobalSetting_General, m_pSetting);
}

CTabControl* CKestaSetGlobalPage::createTab(int id)
{
    CTabControl* tab = nullptr;
    if (id == TAB_STORAGE)
        tab = new CKestaSetGlobal_storage(g_strGlobalSetting_Storage, m_pSetting);
    else if (id == TAB_SAVESCREEN)
        tab = new CKestaSetGlobal_savescreen(g_strGlobalSetting_SaveScreen, m_pSetting);
    else
        tab = allocGeneralUI();
    // A tab that could not be placed is not selected, and the caller gets null.
    if (placeChild(tab, id, kTabStyle) != 0)
        return nullptr;
    setCurTabById(id);
    return tab;
}

int CKestaSetGlobalPage::onCreateChild()
{
    CMainPage::onCreateChild();
    const int id = m_iFirstTab == 1 ? TAB_STORAGE : m_iFirstTab == 2 ? TAB_SAVESCREEN : TAB_GENERAL;
    createTab(id);
    return 0;
}

int CKestaSetGlobalPage::onTabChangeNotify(int id, int)
{
    int current = -1, index = -1;
    getCurTab(&current, &index);
    if (current == id && getChild(id))
        return 0;
    // The selected tab is deleted before its successor is built. When its child is already
    // missing, getChild() gives null and the delete does nothing.
    if (current > 0)
        delete getChild(current);
    createTab(id);
    return 0;
}

int CKestaSetGlobalPage::onMaintain(int code)
{
    for (int id : {TAB_GENERAL, TAB_STORAGE, TAB_SAVESCREEN})
        if (CWnd* tab = getChild(id))
            postWndMessage(tab, MSG_MAINTAIN, 0, code);
    return 0;
}

const char* CKestaSetGlobalPage::langIndex2Abbr(int index)
{
    // For example 3 gives "fr", while -1 and 7 both give "en".
    return index >= 0 && index < g_iQuorLangNumber ? g_pQuorLangSet[index] : g_pQuorLangSet[0];
}

int CKestaSetGlobalPage::langAbbr2Index(const char* code)
{
    if (!code)
        return 0;
    for (int i = 0; i < g_iQuorLangNumber; ++i)
        if (std::strcmp(g_pQuorLangSet[i], code) == 0)
            return i;
    return 0;
}

int CKestaSetGlobalPage::__InitLanguageComboItems(_QUORCTRL_COMBOBOXITEM* items, int capacity)
{
    int n = 0;
    // i and n run apart: a language without a name is skipped, yet later items keep their table
    // index, which the combo reports back on a choice.
    for (int i = 0; i < g_iQuorLangNumber && n < capacity; ++i)
        if (const char* name = displayName(g_pQuorLangSet[i]))
            items[n++] = _QUORCTRL_COMBOBOXITEM{i, name};
    return n;
}

int CKestaSetGlobalPage::applySettingToUIScheme(const stKesta_global_setting* record)
{
    if (!record)
        return -1;
    // The edit boxes and the keyboard read the flag as showPasswords.
    g_stUIScheme.softKbdStyle = record->show_password ? 1 : 0;
    g_stUIScheme.showPasswords = g_stUIScheme.softKbdStyle;
    return 0;
}

int CKestaSetGlobalPage::syncSavedScreenNumber()
{
    quorlog(2, "start ...");
    stKesta_global_setting* record = g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr;
    int ret = 0;
    char path[512];
    std::snprintf(path, sizeof path, "%s/screen", kesta_fakehome);
    // With these flags the open fails if `screen` is itself a link or not a folder. Without a
    // record nothing is opened at all.
    const int fd = record ? open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
    DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
    if (!record) {
        ret = 1;
    } else if (!dir) {
        // fdopendir() takes over the descriptor only on success; after a failure it still has to
        // be closed here, whereas closedir() closes it in the other branch.
        if (fd >= 0)
            close(fd);
        ret = 21;
    } else {
        int count = 0;
        while (const dirent* e = readdir(dir)) {
            // The entry is looked up relative to the open folder. "." and ".." and subfolders are
            // not regular files and so do not count.
            struct stat st {};
            // A link is not a capture, whatever it points at.
            if (fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                ++count;
        }
        closedir(dir);
        record->save_screen_curnum = count;
    }
    quorlog(2, "done!(ret=%d)", ret);
    // Callers see just 0 or -1; the codes 1 and 21 appear in the log line above.
    return ret == 0 ? 0 : -1;
}
