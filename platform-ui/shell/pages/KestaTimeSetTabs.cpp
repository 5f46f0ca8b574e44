/*
 * Lets the user set the clock and the time zone through two tabs that exchange date-time records
 * with a daemon. Answers enter through onTestReport, user input through onCommand, and both end in
 * onInitChild, which brings the controls in line with the kept values. Apply sends a record with
 * command 10005 and marks it as sent. Two flags, edited and sent, decide whether an answer may
 * replace the kept values and whether Apply is enabled. The base class supplies the lock test and
 * the way to the page's tool box.
 */
#include "platform-ui/shell/pages/KestaTimeSetTabs.h"

#include "client/KestaClient.h"
#include "gui/framework/CComboDialog.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/pages/KestaSetDateTimePage.h"
#include "store/KestaRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr DWORD kEditStyle = 0x8400000;
constexpr DWORD kLockStyle = 0x8000000;
constexpr DWORD kZoneLockStyle = 34;
constexpr gal_pixel kRed = 0xF800;
constexpr int kDropW = 400, kDropH = 300;
constexpr int kMapW = 480, kMapH = 300;

// Fields of the edit: control id, index into the broken-down time, the
// value shown minus the value kept, limits of what may be entered.
struct SField {
    int id;
    int tm;
    int shift;
    int low, high;
    const char* format;
};
// The rows must stay in the order of ids 52 to 56: onCommand indexes the table with id - 52, and
// m_shown uses the same position plus one, its slot 0 being the month. For the year, an entered
// 2024 is kept as 2024 - 1900 = 124 and shown as 124 + 1900.
const SField kFields[] = {
    {52, 3, 0, 1, 31, "%.2d"}, {53, 5, 1900, 1901, 9998, "%.4d"}, {54, 2, 0, 0, 23, "%.2d"},
    {55, 1, 0, 0, 59, "%.2d"}, {56, 0, 0, 0, 59, "%.2d"},
};

// A decimal number of the text, saturated to an int; false for none.
bool readNumber(const char* text, long* out)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (end == text)
        return false;
    while (std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    // Only spaces may follow the number: " 12 " gives 12, while "12a" is refused and leaves *out
    // untouched.
    if (*end)
        return false;
    if (v > INT_MAX)
        v = INT_MAX;
    if (v < INT_MIN)
        v = INT_MIN;
    *out = v;
    return true;
}

}  // namespace

// ---- base ----

CTimeSetBaseTab::CTimeSetBaseTab(const char* caption, CKestaSetDateTimePage* page)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pPage(page)
{
    // Without a client there are no settings, and isLocked then reports every flag as unlocked.
    m_pSetting = g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr;
}

int CTimeSetBaseTab::resetToolBox(int which)
{
    return CWnd::isValidCWnd(m_pPage) ? m_pPage->resetToolBox(which) : 0;
}

// The offset counts bytes from the start of the settings record. The result is reduced to 0 or 1,
// so callers can compare it with the state they last showed.
int CTimeSetBaseTab::isLocked(int at) const
{
    if (!m_pSetting)
        return 0;
    int32_t flag = 0;
    std::memcpy(&flag, reinterpret_cast<const unsigned char*>(m_pSetting) + at, sizeof flag);
    return flag != 0 ? 1 : 0;
}

// ---- date and time ----

CDateTimeSetTab::CDateTimeSetTab(const char* caption, CKestaSetDateTimePage* page) : CTimeSetBaseTab(caption, page) {}

int CDateTimeSetTab::onCreateChild()
{
    CTabControl::onCreateChild();
    CKestaRowTable rows(this);
    const char* const months[] = {g_strMonthJan, g_strMonthFeb, g_strMonthMar, g_strMonthApr,
                                  g_strMonthMay, g_strMonthJun, g_strMonthJul, g_strMonthAug,
                                  g_strMonthSep, g_strMonthOct, g_strMonthNov, g_strMonthDec};
    CKestaRowTable::Items items;
    // Item ids run from 1 to 12, while the kept month runs from 0 to 11; onInitChild and onCommand
    // convert between the two.
    for (int m = 0; m < 12; ++m)
        items.push_back({m + 1, months[m]});
    _QUORCTRL_EDITLIMITS limits[5];
    for (int i = 0; i < 5; ++i)
        limits[i] = {{kFields[i].low, kFields[i].high}};
    rows.title(g_strDateTitle);
    rows.combo(51, g_strMonth, items);
    rows.control(52, g_strDate, "quornumedit", kEditStyle, "", &limits[0]);
    rows.control(53, g_strYear, "quornumedit", kEditStyle, "", &limits[1]);
    rows.title(g_strTimeTitle);
    rows.control(54, g_strHour, "quornumedit", kEditStyle, "", &limits[2]);
    rows.control(55, g_strMinute, "quornumedit", kEditStyle, "", &limits[3]);
    rows.control(56, g_strSecond, "quornumedit", kEditStyle, "", &limits[4]);
    rows.create(this);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int y = rows.next() + rows.rowHeight();
    // One row, or the line of its larger font where that is higher.
    const PLOGFONT big = g_stUIScheme.fonts[4];
    const int lockHeight = big && big->size > rows.rowHeight() ? big->size : rows.rowHeight();
    const _QUOR_CTRLDATA lock = {
        "quorstatic", kLockStyle, 0, y,      rc.right - rc.left, lockHeight, 57, g_strWrn_ToDLocked,
        nullptr,      nullptr,    0, nullptr};
    createChildWindows(1, &lock);
    setChildFgColor(57, kRed, 1, 1);
    if (big)
        setChildFont(57, big);
    // Hidden at first; onInitChild shows it when the lock flag is set.
    showChildWindow(57, SW_HIDE);
    onCreateChild_more(y + rows.rowHeight());
    return 0;
}

// Writes the text only if the value differs from the one last shown. The new value is remembered
// only when the caption call returns 0, so a failed write is tried again on the next refresh.
void CDateTimeSetTab::showField(int id, int value, const char* format, int* shown)
{
    if (*shown == value)
        return;
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    if (setChildCaption(id, text) == 0)
        *shown = value;
}

// This is the refresh routine as well as the first set-up: reports and commands call it again.
// Until a first report has come, the fields are left alone. The lock text changes only when the
// lock state does; m_iLockShown starts at -1, so the first call always applies it.
int CDateTimeSetTab::onInitChild()
{
    if (m_bHaveTime) {
        const int month = m_tmEdit.tm[4] + 1;
        if (m_shown[0] != month && setChildCurItemById(51, month) == 0)
            m_shown[0] = month;
        for (int i = 0; i < 5; ++i)
            showField(kFields[i].id, m_tmEdit.tm[kFields[i].tm] + kFields[i].shift, kFields[i].format, &m_shown[i + 1]);
        resetToolBox(IDC_APPLY_TOD);
    }
    const int locked = isLocked(LOCK_TOD_AT);
    if (locked != m_iLockShown) {
        showChildWindow(57, locked ? SW_SHOW : SW_HIDE);
        if (locked)
            setReadOnly(1, 1);
        m_iLockShown = locked;
    }
    return 0;
}

int CDateTimeSetTab::isAble_ApplyToD()
{
    return !isLocked(LOCK_TOD_AT) && m_bEdited && !m_bApplySent ? 1 : 0;
}

// While nothing is edited, each valid report replaces the kept time. After an edit, reports are
// dropped until Apply was sent and one arrives with setTime set. That report clears both flags and
// its time is taken over. Other reports still on their way therefore can't overwrite the user's
// input.
int CDateTimeSetTab::onTestReport(int type, int, void* data, int size)
{
    SKestaDateTime report;
    if (type != 20005 || !report.read(data, size))
        return 1;
    bool changed = false;
    if (!m_bEdited) {
        changed = true;
    } else if (m_bApplySent && report.setTime != 0) {
        m_bEdited = 0;
        m_bApplySent = 0;
        changed = true;
    }
    if (changed) {
        std::memcpy(m_tmEdit.tm, report.tm, sizeof m_tmEdit.tm);
        m_bHaveTime = 1;
        onInitChild();
    }
    return 1;
}

int CDateTimeSetTab::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    quorlog(2, "start(id=%u, code=%u) ...", id, code);
    int ret = 0;
    if (id == 51) {
        const int month = static_cast<int>(code);
        if (month >= 1 && month <= 12) {
            m_tmEdit.tm[4] = month - 1;
            m_bEdited = 1;
        } else {
            // Forgetting the shown month makes onInitChild select the kept one again.
            m_shown[0] = -1;
            ret = 1;
        }
    } else if (id >= 52 && id <= 56) {
        if (code != EDITN_CHANGED) {
            quorlog(2, "done!(ret=%d)", 0);
            return 0;
        }
        const SField& f = kFields[id - 52];
        char text[64] = "";
        long v = 0;
        if (getChildCaption(static_cast<int>(id), text, sizeof text) != 0 || !readNumber(text, &v)) {
            ret = 41;
        } else if (v < f.low || v > f.high) {
            // Outside the edit's limits: the kept value stands.
            ret = 42;
        } else {
            m_tmEdit.tm[f.tm] = static_cast<int32_t>(v) - f.shift;
            m_bEdited = 1;
        }
        // Shown again from the kept value, whatever was typed.
        m_shown[id - 52 + 1] = -1;
    } else if (id == IDC_APPLY_TOD) {
        if (code != 0 || isLocked(LOCK_TOD_AT)) {
            ret = 1;
        } else {
            // Works on a copy, so the marks set for sending don't end up in the kept time. setZone
            // is 0 and the zone text is cleared: this record asks for a change of time alone.
            SKestaDateTime set = m_tmEdit;
            set.setZone = 0;
            std::memset(set.zone, 0, sizeof set.zone);
            set.setTime = 1;
            uint8_t bytes[SKestaDateTime::SIZE];
            set.write(bytes);
            sendTestCommand(10005, 0, bytes, sizeof bytes, CWnd::isValidCWnd(m_pPage) ? m_pPage : nullptr);
            m_bApplySent = 1;
        }
    } else {
        quorlog(2, "done!(ret=%d)", 0);
        return CTimeSetBaseTab::onCommand(id, code, sender);
    }
    onInitChild();
    // Needed although onInitChild does the same, because that call skips it while no report has
    // arrived.
    resetToolBox(IDC_APPLY_TOD);
    quorlog(2, "done!(ret=%d)", ret);
    return 0;
}

// ---- zone ----

int CComboBox_TimeZone::showDropDown(int show)
{
    if (!show)
        return CComboBox::showDropDown(0);
    // The list is refused if it is already open, or if the box is read-only, disabled or has no
    // window.
    if (getDroppedState() || isReadOnly() || getHwnd() == HWND_INVALID || (getWindowStyle() & WS_DISABLED))
        return -1;
    (new CComboDialog(this))->modal(CMainFrame::IDD_UILIB_COMBOLIST, 0, kDropW, kDropH);
    return 0;
}

// Each item's id is its row in the zone table, which is how onCommand gets from a selection back
// to a name. The combo box is later given the address of this storage, so the list is filled here
// once and must not grow afterwards.
CTimeZoneSetTab::CTimeZoneSetTab(const char* caption, CKestaSetDateTimePage* page) : CTimeSetBaseTab(caption, page)
{
    for (int row = 0; row < kestaTimeZoneCount(); ++row)
        m_items.push_back({row, kestaTimeZoneText(row)});
}

int CTimeZoneSetTab::onCreateChild()
{
    CTabControl::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    const int row = g_stUIScheme.rowHeight;
    const int title = w * g_stUIScheme.titlePercent / 100;
    const _QUOR_CTRLDATA label = {
        "quorstatic", CKestaRowTable::LABEL_STYLE, 0, 0, title, row, 0, g_strZoneSel, nullptr, nullptr, 0, nullptr};
    createChildWindows(1, &label);
    auto* zones = new CComboBox_TimeZone("", static_cast<int>(m_items.size()), m_items.data());
    if (!zones->createWindow(title, 0, w - title, row, 101, this, CKestaRowTable::COMBO_STYLE, 0))
        delete zones;
    // The lock text takes the bottom one and a half rows: with a row of 40 it is 60 high and
    // starts at h - 60.
    const _QUOR_CTRLDATA lock = {"quorstatic", kZoneLockStyle,    0,       h - row * 3 / 2, w, row * 3 / 2,
                                 102,          g_strWrn_TZLocked, nullptr, nullptr,         0, nullptr};
    createChildWindows(1, &lock);
    setChildFgColor(102, kRed, 1, 1);
    if (g_stUIScheme.fonts[4])
        setChildFont(102, g_stUIScheme.fonts[4]);
    showChildWindow(102, SW_HIDE);
    return 0;
}

int CTimeZoneSetTab::onInitChild()
{
    CKestaRowTable::selectById(this, 101, kestaTimeZoneRow(m_szZone));
    const int locked = isLocked(LOCK_TZ_AT);
    showChildWindow(102, locked ? SW_SHOW : SW_HIDE);
    if (locked)
        setReadOnly(1, 1);
    resetToolBox(IDC_APPLY_TZ);
    return 0;
}

int CTimeZoneSetTab::onPaint(CDC* dc)
{
    CTimeSetBaseTab::onPaint(dc);
    BITMAP* map = CKestaSetDateTimePage::g_pBMP_TimeZone;
    if (!map || !dc)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(1);
    // The map is centred. In an area 800 wide and 600 high it is drawn 160 from the left and 150
    // from the top; in an area smaller than the map the offsets turn negative.
    dc->fillBoxWithBitmap(map, rc.left + (rc.right - rc.left - kMapW) / 2, rc.top + (rc.bottom - rc.top - kMapH) / 2,
                          kMapW, kMapH);
    return 0;
}

int CTimeZoneSetTab::isAble_ApplyTZ()
{
    return !isLocked(LOCK_TZ_AT) && m_bEdited && !m_bApplySent ? 1 : 0;
}

// While unedited, the zone follows the reports, but the controls are refreshed only when the name
// really differs. After an edit, only a report with setZone set is taken, and only once Apply was
// sent.
int CTimeZoneSetTab::onTestReport(int type, int, void* data, int size)
{
    SKestaDateTime report;
    if (type != 20005 || !report.read(data, size))
        return 0;
    bool changed = false;
    if (!m_bEdited) {
        changed = std::strcmp(m_szZone, report.zone) != 0;
        std::snprintf(m_szZone, sizeof m_szZone, "%s", report.zone);
    } else if (m_bApplySent && report.setZone != 0) {
        m_bEdited = 0;
        m_bApplySent = 0;
        std::snprintf(m_szZone, sizeof m_szZone, "%s", report.zone);
        // Makes the C library read its zone setting again, so that local times in this process
        // follow the change.
        tzset();
        changed = true;
    }
    if (changed)
        onInitChild();
    return 0;
}

int CTimeZoneSetTab::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == 101) {
        const char* name = kestaTimeZoneName(static_cast<int>(code));
        // An unknown row is ignored. Choosing the zone already kept isn't an edit, so it doesn't
        // stop the reports from being followed.
        if (!name || std::strcmp(name, m_szZone) == 0)
            return 0;
        std::snprintf(m_szZone, sizeof m_szZone, "%s", name);
        m_bEdited = 1;
    } else if (id == IDC_APPLY_TZ) {
        // A second Apply is refused while the first still waits for its confirming report.
        if (code != 0 || m_bApplySent || isLocked(LOCK_TZ_AT))
            return 0;
        SKestaDateTime set;
        set.setZone = 1;
        std::snprintf(set.zone, sizeof set.zone, "%s", m_szZone);
        uint8_t bytes[SKestaDateTime::SIZE];
        set.write(bytes);
        sendTestCommand(10005, 0, bytes, sizeof bytes, CWnd::isValidCWnd(m_pPage) ? m_pPage : nullptr);
        m_bApplySent = 1;
    } else {
        return CTimeSetBaseTab::onCommand(id, code, sender);
    }
    onInitChild();
    return 0;
}
