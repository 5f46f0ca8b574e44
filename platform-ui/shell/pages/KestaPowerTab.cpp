#include "platform-ui/shell/pages/KestaPowerTab.h"

#include "client/KestaClient.h"
#include "gui/framework/CProgressBar.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/bars/KestaPowerInfoIcon.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr DWORD kStyle = 0x8000000;
constexpr DWORD kOverParent = 0x100;
constexpr DWORD kInfoStyle = 48;
// Ticks of 10 ms between two power queries.
constexpr int kPollTicks = 100;
constexpr int kButtonHeight = 25;

int32_t word(const void* data, int index)
{
    const auto* p = static_cast<const unsigned char*>(data) + 4 * index;
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

CKestaPowerTab::CKestaPowerTab(const char* caption, int)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
}

int CKestaPowerTab::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int R = g_stUIScheme.rowHeight;
    const int iconW = g_stUIScheme.topBarIconWidth, iconH = g_stUIScheme.topBarIconHeight;
    const int W = rc.right - rc.left - 2 * R;
    const int L = W * g_stUIScheme.titlePercent / 100, V = W - L;
    const int lx = rc.left + R, vx = lx + L;
    const int y0 = rc.top, y1 = y0 + iconH, y2 = y1 + R + R / 2, y3 = y2 + R + R / 2, y4 = y3 + R;
    const DWORD st = kStyle | (getWindowBkColor() == g_stUIScheme.transparentBkColor ? kOverParent : 0);
    const _QUOR_CTRLDATA table[] = {
        {"quorstatic", st, lx, y0, L, iconH, 0, g_strPowerSource, nullptr, nullptr, 0, nullptr},
        {"quorstatic", st, lx, y1, L, R, IDC_STATUSLABEL, g_strBatteryStatus, nullptr, nullptr, 0, nullptr},
        {"quorstatic", st, vx, y1, V, R, IDC_STATUS, "", nullptr, nullptr, 0, nullptr},
        {"progressbar", kStyle, lx + R, y2, W - 2 * R, R, IDC_BAR, "", nullptr, nullptr, 0, nullptr},
        {"quorstatic", st, lx, y3, L, R, IDC_CAPLABEL, g_strBatRemainCapacity, nullptr, nullptr, 0, nullptr},
        {"quorstatic", st, vx, y3, V, R, IDC_CAPACITY, "", nullptr, nullptr, 0, nullptr},
        {"quorstatic", st, lx, y4, L, R, IDC_TIMELABEL, g_strBatRemainTime, nullptr, nullptr, 0, nullptr},
        {"quorstatic", st, vx, y4, V, R, IDC_TIME, "", nullptr, nullptr, 0, nullptr},
    };
    createChildWindows(static_cast<int>(sizeof table / sizeof table[0]), table);
    auto* icon = new CKestaPowerInfoIcon("power");
    if (!icon->createWindow(vx, y0, iconW, iconH, IDC_ICON, this, kStyle, 32))
        delete icon;
    // The calibration button sits in the label column below the time row.
    auto* calibrate = new CPushButton(g_strBatCalibrateBtn, g_stUIScheme.skinDlgButtonImage);
    if (!calibrate->createWindow(lx, y4 + R + R / 2, g_stUIScheme.centredButtonWidth, kButtonHeight, IDC_CALIBRATE,
                                 this, 0, 0))
        delete calibrate;
    if (auto* bar = dynamic_cast<CProgressBar*>(getChild(IDC_BAR)))
        bar->setRange(0, 100);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    setTimer(getID(), kPollTicks);
    return 0;
}

int CKestaPowerTab::onTimer(int timerId)
{
    if (timerId == getID())
        sendTestCommand(10003, 0, nullptr, 0, this);
    return 0;
}

int CKestaPowerTab::applyBatCalibrate()
{
    unsigned char payload[CALIBRATE_SIZE] = {1};
    sendTestCommand(10004, 0, payload, sizeof payload, this);
    m_bCalibrating = 1;
    return 0;
}

int CKestaPowerTab::onTestReport(int type, int port, void* data, int size)
{
    if (type == 20003 && data && size >= 36) {
        if (g_pKestaClient)
            g_pKestaClient->addDataReport(port, type, data, size);
        sendWndMessage(this, MSG_MAINTAIN, 0, 0);
        return 1;
    }
    if (type == 20004 && data && size >= CALRESULT_SIZE) {
        m_bCalibrating = 0;
        quorlog(2, "battery calibrate result received");
        const char* text = word(data, 1)        ? g_strBatCal_info2
                           : word(data, 2) == 0 ? g_strBatCal_info3
                                                : g_strBatCal_info4;
        modalInfoDialog(IDD_INFO, "Information", text, 0, 0, this, kInfoStyle, 0);
        return 1;
    }
    return 0;
}

int CKestaPowerTab::onMaintain(int)
{
    stIPC_powerstat_status* power = g_pKestaClient ? g_pKestaClient->getGlobalStatus_power() : nullptr;
    if (!power)
        return 0;
    if (auto* icon = dynamic_cast<CKestaPowerInfoIcon*>(getChild(IDC_ICON)))
        icon->updateStatus(power);
    if (!power->battery_present()) {
        for (int id = IDC_STATUSLABEL; id <= IDC_TIME; ++id)
            kestaShowChild(this, id, SW_HIDE);
        kestaShowChild(this, IDC_CALIBRATE, SW_HIDE);
        return 0;
    }
    int percent = 0;
    if (power->remain_capacity() < 0 || power->full_capacity() <= 0)
        percent = 0;
    else if (power->remain_capacity() > power->full_capacity())
        percent = 100;
    else
        percent = static_cast<int>(static_cast<int64_t>(power->remain_capacity()) * 100 / power->full_capacity());
    kestaSetChildText(this, IDC_STATUS,
                      power->fully_charged() ? g_strBatFullyCharged
                      : power->discharging() ? g_strBatDischarging
                                             : g_strBatCharging);
    auto* bar = dynamic_cast<CProgressBar*>(getChild(IDC_BAR));
    if (bar && percent != m_iShownPercent) {
        bar->setPos(percent);
        m_iShownPercent = percent;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d %%", percent);
    kestaSetChildText(this, IDC_CAPACITY, text);
    const int t = power->remain_minutes();
    if (t >= 60)
        std::snprintf(text, sizeof text, "%d %s %d %s", t / 60, g_strHours, t % 60, g_strMinutes);
    else if (t >= 1)
        std::snprintf(text, sizeof text, "%d %s", t, g_strMinutes);
    else
        text[0] = 0;
    kestaSetChildText(this, IDC_TIME, text);
    for (int id = IDC_STATUSLABEL; id <= IDC_CAPACITY; ++id)
        kestaShowChild(this, id, SW_SHOW);
    const int timeRows = power->discharging() && t >= 0 ? SW_SHOW : SW_HIDE;
    kestaShowChild(this, IDC_TIMELABEL, timeRows);
    kestaShowChild(this, IDC_TIME, timeRows);
    kestaShowChild(this, IDC_CALIBRATE, SW_SHOW);
    return 0;
}

int CKestaPowerTab::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == IDC_CALIBRATE && code == 0) {
        if (m_bCalibrating)
            modalInfoDialog(IDD_INFO, g_strWarning, g_strBatCal_info1, 0, 0, this, kInfoStyle, 0);
        else
            applyBatCalibrate();
        return 0;
    }
    return CTabControl::onCommand(id, code, sender);
}

CKestaPowerPage::CKestaPowerPage(const char* name) : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)) {}

int CKestaPowerPage::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* tab = new CKestaPowerTab(getName(), 1);
    if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, getID(), this, kStyle, 0))
        delete tab;
    return 0;
}

int CKestaPowerPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s->%s", g_strHomePage, g_strMenuEntry_Utilities, g_strMenuEntry_Settings,
                      g_strSet_Power);
    return 1;
}

namespace {

const _QUOR_CTRLDATA* okButton()
{
    static const _QUOR_CTRLDATA table[] = {
        {"pushbutton", 0x8000220, 0, 0, 0, 0, 1, g_strBtnOK, nullptr, nullptr, 0, nullptr},
    };
    return table;
}

}  // namespace

CKestaPowerInfoDlg::CKestaPowerInfoDlg(const char* caption, CWnd* owner)
    : CSkinDialog(caption, 1, okButton(), 0, nullptr, owner)
{
}

int CKestaPowerInfoDlg::onInitChild()
{
    CSkinDialog::onInitChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* tab = new (std::nothrow) CKestaPowerTab(g_strDlgTitlePowerInfo, 0);
    if (!tab)
        return -1;
    if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, getID(), this, kStyle, 0))
        delete tab;
    return 0;
}

int CKestaPowerInfoDlg::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == 1 && code == 0)
        return endDialog(1, 0);
    if (id == CKestaPowerTab::IDC_CALIBRATE && code == 0) {
        if (auto* tab = dynamic_cast<CKestaPowerTab*>(getChild(getID())))
            tab->applyBatCalibrate();
        return 0;
    }
    return CSkinDialog::onCommand(id, code, sender);
}
