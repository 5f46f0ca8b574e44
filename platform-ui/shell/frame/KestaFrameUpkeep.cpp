// CKestaMainFrame: report routing, the once-a-second upkeep and page
// sequence, the health-check timer, the frame's commands, keys and popups,
// the address-conflict dialogs and the backlight level.
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CBottomBar.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CTopBar.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/HideUIApp.h"
#include "platform-ui/shell/frame/KestaNeighbours.h"
#include "platform-ui/shell/frame/KestaReportBar.h"
#include "store/KestaRecords.h"

#include <cstring>

namespace {

constexpr int kResetCauseFrozen = 0x1010001;

void putWord(unsigned char* out, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(u >> (8 * i));
}

int32_t frameLine(int offset)
{
    return quorAreaLine(CMainFrame::FRAMEEXEC_DBGLEVEL, offset);
}

}  // namespace

// ---- reports ----

int CKestaMainFrame::onTestReport(int type, int port, void* data, int size)
{
    CKestaClient* root = g_pKestaClient;
    if (root && type == 20000)
        root->addDataReport(port, type, data, size);
    if (type >= 20100 && type <= 20299) {
        if (CKestaNetClient* net = root ? root->getNetClientOBJ(port) : nullptr)
            net->addDataReport(port, type, data, size);
        onReport_netconflict(type, port, data, size);
    }
    if (root && type == 20003 && size >= 36)
        root->addDataReport(port, type, data, size);
    if (root && type == 20006)
        root->addDataReport(port, type, data, size);
    if (root && (type == 20000 || (type >= 20500 && type <= 20599)))
        if (CKestaClientOBJ_base* bth = root->getBthClientOBJ())
            bth->addDataReport(port, type, data, size);
    if (root && type >= 20600 && type <= 20650)
        if (CKestaClientOBJ_base* gps = root->getDataGPSClientOBJ())
            gps->addDataReport(port, type, data, size);
    int ids[CKestaReportBar::kIds];
    if (auto* top = dynamic_cast<CKestaReportBar*>(getTopBar())) {
        if (top->isNeedUpTopText(type, port))
            resetTopBar(30122);
        std::memset(ids, 0, sizeof ids);
        if (top->isNeedUpTopIcons(type, port, ids))
            for (int i = 0; i < CKestaReportBar::kIds && ids[i] >= 1; ++i)
                resetTopBar(ids[i]);
    }
    if (auto* bottom = dynamic_cast<CKestaReportBar*>(getBottomBar())) {
        std::memset(ids, 0, sizeof ids);
        if (bottom->isNeedUpBottomIcons(type, port, ids))
            for (int i = 0; i < CKestaReportBar::kIds && ids[i] >= 1; ++i)
                resetBottomBar(ids[i]);
    }
    if (CMainPage* page = getMainPage(0)) {
        int value = 0;
        if (page->isNeedMaintain(port, type, &value))
            postWndMessage(page, MSG_MAINTAIN, 0, static_cast<LPARAM>(value));
    }
    return 0;
}

int CKestaMainFrame::onReport_netconflict(int type, int port, const void* data, int size)
{
    if (type != 20109 || !data || size < KESTA_IPV6_CONFLICT_SIZE)
        return 0;
    // The dialog opens from the queue with a copy: the receive buffer is
    // reused by the next datagram, and a modal loop must not run inside a
    // delivery.
    std::memcpy(m_aIPv6Pending, data, KESTA_IPV6_CONFLICT_SIZE);
    m_iIPv6Port = port;
    if (!m_bIPv6Pending) {
        m_bIPv6Pending = 1;
        postWndMessage(this, MSG_SPECIALDATA1, 20109, 0);
    }
    return 0;
}

int CKestaMainFrame::onSpecialData1(int code, void* data)
{
    if (code == 20109)
        return onIPV6ConflictPosted();
    return CMainFrame::onSpecialData1(code, data);
}

int CKestaMainFrame::onIPV6ConflictPosted()
{
    if (!m_bIPv6Pending)
        return 0;
    unsigned char record[KESTA_IPV6_CONFLICT_SIZE];
    std::memcpy(record, m_aIPv6Pending, sizeof record);
    const int port = m_iIPv6Port;
    m_bIPv6Pending = 0;
    CDialog* dialog = kestaNewIpConflictDialog6(nullptr, port, record, this);
    if (!dialog)
        return 0;
    const int result = dialog->modal(IDD_IPV6CONFLICT, 0x3020, 0, 0);
    if (result >= 1) {
        CKestaNetClient* net = g_pKestaClient
                                   ? g_pKestaClient->getNetClientOBJ(kestaIpConflictDialogPort(KESTA_IPCONFLICT_IPV6))
                                   : nullptr;
        if (net) {
            stIPC_IPNET_fix fix{};
            fix.set_choice(result == 5 ? 2 : 1);
            net->ipv6ConnectFix(&fix);
        }
    }
    return 0;
}

int CKestaMainFrame::onIPV4Conflict(int port, const stIPC_IPV4_conflict* conflict)
{
    int ret = 0;
    if (port < 0)
        ret = 1;
    else if (!conflict)
        ret = 2;
    else if (getPopupDialog(IDD_IPV4CONFLICT))
        ret = 11;
    CDialog* dialog = ret ? nullptr : kestaNewIpConflictDialog(nullptr, port, conflict, this);
    if (!ret && !dialog)
        ret = 21;
    if (dialog && !dialog->show(IDD_IPV4CONFLICT, 0x3020, 0, 0))
        delete dialog;
    if (ret)
        quorlog(frameLine(0), "done!(ret=%d)", ret);
    return ret ? -1 : 0;
}

int CKestaMainFrame::onPopupClosed(int id, int result)
{
    const int ret = CMainFrame::onPopupClosed(id, result);
    if (id == IDD_IPV4CONFLICT) {
        if (CKestaNetClient* net =
                g_pKestaClient ? g_pKestaClient->getNetClientOBJ(kestaIpConflictDialogPort(KESTA_IPCONFLICT_IPV4))
                               : nullptr) {
            stIPC_IPNET_fix fix{};
            fix.set_choice(result == 5 ? 2 : 1);
            net->ipv4ConnectFix(&fix);
        }
    } else if (id == 33104) {
        resetToolBox(-1);
    }
    return ret;
}

// ---- once a second ----

int CKestaMainFrame::onMaintainApp()
{
    qo_timeval now{0, 0};
    const int32_t second = s_readClock(&now);
    quorlog(frameLine(1), "start(time=%d) ...", second);
    m_tmLastMaintain = now;
    if (m_tmRestoreLast.tv_sec == 0 && m_tmRestoreLast.tv_usec == 0 && isSettingLoaded()) {
        m_tmRestoreLast = now;
        if (m_tmRestoreLast.tv_sec == 0 && m_tmRestoreLast.tv_usec == 0)
            m_tmRestoreLast.tv_usec = 1;
        onRun_RestoreLast();
    }
    if (isWithNewInput())
        clearNewInputMark();
    unsigned char heartbeat[12];
    putWord(heartbeat, 1);
    putWord(heartbeat + 4, 0);
    putWord(heartbeat + 8, 0);
    sendTestCommand(10000, 0, heartbeat, sizeof heartbeat, this);
    onMaintain_ext1();
    onMaintain_vnc();
    onMaintain_network();
    onMaintain_bluetooth();
    onMaintainModApp();
    quorlog(frameLine(1), "done!");
    return 0;
}

int CKestaMainFrame::onMaintainModApp()
{
    return onMaintain(0);
}

int CKestaMainFrame::onMaintain(int reason)
{
    CMainPage* current = getMainPage(0);
    auto isCurrent = [&](int id) { return current && getMainPage(id) == current; };
    if (isNeedInitKestaTSLIB() && !getMainPage(PAGE_SCREEN)) {
        unsigned char one[4];
        putWord(one, 1);
        gotoPage(PAGE_SCREEN, one, sizeof one, 0, 0, 0);
    } else if (isAbleLoadKestaSetting() && !getMainPage(PAGE_BOOT)) {
        const stKestaSeqPageParam p{&m_bKestaLoaded, &m_bKestaLoadAborted};
        gotoPage(PAGE_BOOT, &p, sizeof p, 0, 0, 0);
    } else if (isAbleSaveKestaSetting() && !getMainPage(PAGE_EXIT)) {
        const stKestaSeqPageParam p{&m_bKestaSaved, &m_bKestaSaveAborted};
        gotoPage(PAGE_EXIT, &p, sizeof p, 0, 0, 0);
    } else if (isSettingLoaded() && isCurrent(PAGE_BOOT)) {
        gotoPage(PAGE_HOME, nullptr, 0, 0, 0, 0);
    } else if (getMainPageNumber() == 0) {
        gotoPage(PAGE_HOME, nullptr, 0, 0, 0, 0);
    }
    if (reason == 1 && isCurrent(PAGE_WIFISA))
        postWndMessage(current, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaMainFrame::onRun_RestoreLast()
{
    quorlog(frameLine(0), "restore last shutting down status ...");
    quorlog(frameLine(0), "restore last shutting down done!");
    return 0;
}

int CKestaMainFrame::onMaintain_network()
{
    if (!g_pKestaClient)
        return 0;
    g_pKestaClient->onNetMaintain(isShuttingDown());
    int port = 0;
    stIPC_IPV4_conflict conflict{};
    if (g_pKestaClient->isWithIPv4Conflict(&port, &conflict))
        onIPV4Conflict(port, &conflict);
    return 0;
}

// ---- health check ----

int CKestaMainFrame::onTimer(int timerId)
{
    if (timerId != TIMER_HEALTH)
        return 0;
    if (m_bHealthCheck) {
        if (g_pKestaClient)
            g_pKestaClient->onHealthCheckMaintain();
        if (m_bBKEngineCheck) {
            if (m_uBKEngineCounter != m_uBKEngineLast)
                m_iBKEngineSame = 0;
            else
                ++m_iBKEngineSame;
            m_uBKEngineLast = m_uBKEngineCounter;
            if (m_iBKEngineSame > 60) {
                quorlog(0, "background engine counter frozen, reset cause %#x", kResetCauseFrozen);
                if (g_pKestaClient)
                    g_pKestaClient->setResetCause(kResetCauseFrozen);
                killTimer(TIMER_HEALTH);
                m_bHealthTimer = 0;
            }
        }
    }
    if (m_bBKEngineCheck && m_bHealthTimer)
        tryHealthCheckWithBKEngine();
    return 0;
}

int CKestaMainFrame::setHealthCheckValid(int valid, int cause)
{
    m_bHealthCheck = static_cast<uint8_t>(valid);
    if (valid != 1 && g_pKestaClient)
        g_pKestaClient->setResetCause(cause);
    return 0;
}

// ---- the frame's commands and keys ----

int CKestaMainFrame::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (m_hWnd == HWND_INVALID)
        return 0;
        // Every feature sees the command first, in the order of its rows.
#define KESTA_FRAME_PAGE_FEATURE(Name, Label)
#define KESTA_FRAME_COMMAND_FEATURE(Name) onCommand_##Name(id, code, sender);
#define KESTA_FRAME_MAINTAIN_FEATURE(Name)
#include "platform-ui/shell/frame/KestaFrameFeatures.def"
#undef KESTA_FRAME_PAGE_FEATURE
#undef KESTA_FRAME_COMMAND_FEATURE
#undef KESTA_FRAME_MAINTAIN_FEATURE
    if (id == 30131 && code == 0) {
        if (CMainPage* page = getMainPage(0))
            page->closePage(0);
    } else if (id == 30134 && code == 0) {
        gotoPage(PAGE_HOME, nullptr, 0, 0, 0, 0);
    } else if (id == 30135 && code == STN_CLICKED) {
        if (CDialog* dialog = allocDlg_StorageInfo())
            dialog->modal(IDD_STORAGEINFO, 16, 0, 0);
    } else if (id == 30136 && code == STN_CLICKED) {
        if (CDialog* dialog = allocDlg_PowerInfo())
            dialog->modal(IDD_POWERINFO, 0x3020, 0, 0);
    }
    return 0;
}

int CKestaMainFrame::onKeyDown(int scancode, unsigned int keyFlags)
{
    CMainPage* top = getMainPage(0);
    if (scancode == SCANCODE_ESCAPE && keyFlags == 0 && top && top->getID() == PAGE_SCREEN) {
        // The touch calibration is left by Escape too, at any step.
        top->closePage(0);
    } else if (scancode == 102 && keyFlags == 0) {
        gotoPage(PAGE_HOME, nullptr, 0, 0, 0, 0);
    } else if (scancode == KESTA_SCANCODE_SAVE) {
        saveResult(1, nullptr);
    } else if (scancode == KESTA_SCANCODE_HELP && keyFlags == 0) {
        onGotoHelp(0, 0);
    } else if (scancode == KESTA_SCANCODE_LOCKPAD && keyFlags == 0) {
        stKesta_global_setting* settings = g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr;
        if (!settings)
            return 0;
        if (settings->save_screen_enable) {
            quorlog(1, "Lock key pressed, capture screen.");
            postWndMessage(this, MSG_SAVESCREEN, 0, 0);
        } else {
            settings->screen_locked = settings->screen_locked ? 0 : 1;
            quorlog(1, settings->screen_locked ? "Lock key pressed, lock screen!" : "Lock key pressed, unlock screen!");
            resetTopBar(-1);
        }
        return 0;
    }
    return CMainFrame::onKeyDown(scancode, keyFlags);
}

// ---- backlight ----

int CKestaMainFrame::updateBLCtrl()
{
    if (isInFPGADownload() || g_bHideUIApp)
        return 0;
    int wanted = 63;
    stKesta_global_setting* settings = g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr;
    if (settings)
        wanted = g_pKestaClient->isPower_OnAC() ? settings->screen_setting.br_level_AC
                                                : settings->screen_setting.br_level_battery;
    // Word 3 of the chassis part of the global status is the current level.
    const int32_t* chassis = g_pKestaClient ? g_pKestaClient->getGlobalStatus_lumospec() : nullptr;
    const int current = chassis ? chassis[3] : -1;
    if (wanted < 0 || (current >= 0 && wanted == current))
        return 0;
    unsigned char level[4];
    putWord(level, wanted);
    sendTestCommand(10006, 0, level, sizeof level, this);
    quorlog(quorAreaLine(KESTAPOWER_DBGLEVEL, 0), "set brightness level to %d", wanted);
    return 0;
}
