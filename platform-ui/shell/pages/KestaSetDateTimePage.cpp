/*
 * Runs the date and time page: it builds one tab at a time as a child and sends commands, reports
 * and refreshes to whichever tab getSubTab() finds. The constructor starts a thread that decodes
 * the zone map, and switching to the zone tab joins it first, so the tab is built with the map
 * pointer settled. A timer keeps asking for the time, and each answer goes to the client, then to
 * the shown tab, then to the clock text of the tool box. The tool box asks the shown tab which of
 * its buttons may be seen.
 */
#include "platform-ui/shell/pages/KestaSetDateTimePage.h"

#include "client/KestaClient.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/Binding.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaToolColumn.h"
#include "platform-ui/shell/pages/KestaTimeSetTabs.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

BITMAP* CKestaSetDateTimePage::g_pBMP_TimeZone = nullptr;
int CKestaSetDateTimePage::g_iLoadlMapId = 0;

namespace {

constexpr DWORD kTabStyle = 0x8000000;
constexpr int kQueryTicks = 10;  // 100 ms
constexpr DWORD kApplyStyle = 2;
constexpr DWORD kApplyExStyle = 32;

// The loader decodes into a bitmap of its own; the user-interface thread
// takes it only after the join, so nothing is shared while it runs.
struct SMapLoader {
    std::thread thread;
    BITMAP bitmap{};
    bool loaded = false;
    // Copy of the bitmap record that g_pBMP_TimeZone points at; the copy is of the struct, so the
    // pixels stay shared with `bitmap`.
    BITMAP taken{};
    ~SMapLoader()
    {
        // Destroying a std::thread that is still joinable ends the program, so a loader nobody
        // joined is waited for at exit.
        if (thread.joinable())
            thread.join();
    }
};
SMapLoader& mapLoader()
{
    static SMapLoader loader;
    return loader;
}

void __loadTimezoneMap(const std::string& path)
{
    SMapLoader& l = mapLoader();
    // LoadBitmapFromFile() returns 0 on success. The flag needs no lock because it is read after
    // the join.
    l.loaded = LoadBitmapFromFile(HDC_SCREEN, &l.bitmap, path.c_str()) == 0;
}

const _QUORCTRL_TABCONTROLITEM* tabItems()
{
    // Static because the caller gets a pointer to it; refilled on each call so that the captions
    // are the string table's present ones.
    static _QUORCTRL_TABCONTROLITEM tabs[2];
    tabs[0] = {CKestaSetDateTimePage::TAB_DATETIME, g_strDateTime, 0};
    tabs[1] = {CKestaSetDateTimePage::TAB_TIMEZONE, g_strTimeZone, 0};
    return tabs;
}

}  // namespace

CKestaSetDateTimePage::CKestaSetDateTimePage(const char* caption) : CMainPage(caption, 2, tabItems())
{
    // Starts a loader only when there is neither an image nor a recorded thread. A page closed
    // before the join leaves the flag at 1, so the next page reuses that thread instead of
    // assigning over a joinable one, which would end the program. A failed load clears the flag at
    // the join, and the next page tries again.
    if (!g_pBMP_TimeZone && !g_iLoadlMapId) {
        char path[512];
        std::snprintf(path, sizeof path, "%s%s/bitmaps/%s", g_stUIScheme.rootPrefix, g_stUIScheme.resFolder,
                      "MISC_TIMEZONE_MAP01.png");
        // The path travels as a string of its own, because the buffer is gone once this block
        // ends.
        mapLoader().thread = std::thread(__loadTimezoneMap, std::string(path));
        g_iLoadlMapId = 1;
    }
}

CKestaSetDateTimePage::~CKestaSetDateTimePage()
{
    killTimer(getID());
}

// Blocks until decoding has ended; with no recorded loader it returns at once, so repeated calls
// cost nothing.
int CKestaSetDateTimePage::joinMapLoader()
{
    SMapLoader& l = mapLoader();
    if (!g_iLoadlMapId)
        return 0;
    if (l.thread.joinable())
        l.thread.join();
    g_iLoadlMapId = 0;
    if (l.loaded) {
        l.taken = l.bitmap;
        g_pBMP_TimeZone = &l.taken;
    }
    return 0;
}

int CKestaSetDateTimePage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s->%s", g_strHomePage, g_strMenuEntry_Utilities, g_strMenuEntry_Settings,
                      g_strSet_DateTime);
    return 1;
}

CToolBox* CKestaSetDateTimePage::allocToolBox()
{
    return new CTimeSetToolBox("ToD ToolBox", this);
}

CWnd* CKestaSetDateTimePage::getSubTab()
{
    if (CWnd* tab = getChild(TAB_DATETIME))
        return tab;
    return getChild(TAB_TIMEZONE);
}

CTabControl* CKestaSetDateTimePage::allocDateTimeUI()
{
    return new CDateTimeSetTab(g_strDateTime, this);
}

CTabControl* CKestaSetDateTimePage::allocTimeZoneUI()
{
    return new CTimeZoneSetTab(g_strTimeZone, this);
}

// Any id other than TAB_DATETIME builds the zone tab. The result is that of placeChild(), where 0
// means success to onTabChangeNotify().
int CKestaSetDateTimePage::createTab(int id)
{
    CTabControl* tab = id == TAB_DATETIME ? allocDateTimeUI() : allocTimeZoneUI();
    return placeChild(tab, id, kTabStyle);
}

int CKestaSetDateTimePage::onCreateChild()
{
    createTab(TAB_DATETIME);
    setCurTabByIndex(0);
    // The page's own id serves as the timer id; onTimer() compares with it and the destructor
    // kills it.
    setTimer(getID(), kQueryTicks);
    return CMainPage::onCreateChild();
}

int CKestaSetDateTimePage::onTabChangeNotify(int id, int index)
{
    int current = -1, currentIndex = -1;
    getCurTab(&current, &currentIndex);
    if (current != id || !getChild(id)) {
        // The old tab goes before the new one is made: getSubTab() looks for 101 first, so with
        // both alive it would never find 102.
        if (CWnd* shown = getSubTab())
            delete shown;
        int rc = -1;
        if (id == TAB_DATETIME) {
            rc = createTab(TAB_DATETIME);
        } else if (id == TAB_TIMEZONE) {
            joinMapLoader();
            rc = createTab(TAB_TIMEZONE);
        }
        if (rc == 0)
            setCurTabByIndex(index);
    }
    // -1 refreshes both "Apply" buttons and the clock, since the new tab may allow other actions
    // than the old one.
    resetToolBox(-1);
    return 0;
}

int CKestaSetDateTimePage::onTimer(int timerId)
{
    if (timerId == getID())
        sendTestCommand(10005, 0, nullptr, 0, this);
    return 0;
}

int CKestaSetDateTimePage::onTestReport(int type, int port, void* data, int size)
{
    // The client gets the report first, because the clock refresh below reads the client's global
    // status.
    if (type == 20005 && g_pKestaClient)
        g_pKestaClient->addDataReport(port, type, data, size);
    if (CWnd* tab = getSubTab())
        fwdTestReport(tab, type, port, data, size);
    if (type == 20005)
        resetToolBox(CTimeSetBaseTab::IDC_CLOCK);
    return 0;
}

int CKestaSetDateTimePage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // Packs the code above the low 16 bits: id 1001 with code 2 becomes 1001 + 131072 = 132073.
    // The id must therefore stay below 65536.
    if (CWnd* tab = getSubTab())
        postWndMessage(tab, MSG_COMMAND, static_cast<WPARAM>(id + code * 65536u), static_cast<LPARAM>(-1));
    return 0;
}

int CKestaSetDateTimePage::onMaintain(int)
{
    if (CWnd* tab = getSubTab())
        postWndMessage(tab, MSG_CPLUSPLUS_INITCHILD, 0, 0);
    return 0;
}

// ---- tool box ----

int CTimeSetToolBox::createTools()
{
    // Both buttons get the same place in the column; resetContent() decides which is seen.
    const SKestaToolColumn column(this);
    for (int id : {CTimeSetBaseTab::IDC_APPLY_TOD, CTimeSetBaseTab::IDC_APPLY_TZ})
        column.addButton(this, id, g_strApplyBtn, "RCTB_BUTTONGREEN_3states.png", column.rowTop(1), kApplyStyle,
                         kApplyExStyle);
    return 0;
}

// A negative `which` refreshes the two "Apply" buttons and the clock, an id just that control. The
// two SPEC buttons are refreshed by their own id alone, not by -1.
int CTimeSetToolBox::resetContent(int which)
{
    // The page pointer is checked before use, and the cast gives null for a missing tab or one of
    // another type; then nothing is changed.
    auto* tab = CWnd::isValidCWnd(m_pPage) ? dynamic_cast<CTimeSetBaseTab*>(m_pPage->getSubTab()) : nullptr;
    if (!tab)
        return 0;
    if (which < 0 || which == CTimeSetBaseTab::IDC_APPLY_TOD)
        showChildWindow(CTimeSetBaseTab::IDC_APPLY_TOD, tab->isAble_ApplyToD() ? SW_SHOW : SW_HIDE);
    if (which < 0 || which == CTimeSetBaseTab::IDC_APPLY_TZ)
        showChildWindow(CTimeSetBaseTab::IDC_APPLY_TZ, tab->isAble_ApplyTZ() ? SW_SHOW : SW_HIDE);
    if ((which < 0 || which == CTimeSetBaseTab::IDC_CLOCK) && getChild(CTimeSetBaseTab::IDC_CLOCK) && g_pKestaClient &&
        g_pKestaClient->getGlobalStatus()) {
        const time_t t = g_pKestaClient->getGlobalStatus()->seconds;
        struct tm local {};
        // Converts to the process's local zone; tm_year counts from 1900 and tm_mon from 0, hence
        // the additions below.
        localtime_r(&t, &local);
        char text[64];
        std::snprintf(text, sizeof text, "%.4d-%.2d-%.2d\n%.2d:%.2d:%.2d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        setChildCaption(CTimeSetBaseTab::IDC_CLOCK, text);
    }
    for (int spec : {CTimeSetBaseTab::IDC_APPLY_SPEC1, CTimeSetBaseTab::IDC_APPLY_SPEC2})
        if (which == spec)
            showChildWindow(spec, tab->isAble_ApplySpec(spec) ? SW_SHOW : SW_HIDE);
    return 0;
}
