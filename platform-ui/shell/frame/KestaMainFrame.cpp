// CKestaMainFrame: construction, start-up (pid file, global settings, root
// client, UI scheme), the settings flags of the page sequence and the end.
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaBrowserWnd.h"
#include "store/KestaStoreManager.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

CKestaMainFrame* CKestaMainFrame::g_pKestaMainFrame = nullptr;
int CKestaMainFrame::KESTAIPC_DBGLEVEL = -1;
int CKestaMainFrame::NETIPC_DBGLEVEL = -1;
int CKestaMainFrame::MODIPC_DBGLEVEL = -1;
int CKestaMainFrame::KESTAPOWER_DBGLEVEL = -1;
uint64_t CKestaMainFrame::m_tmBL_evin = 0;
int KESTA_SCANCODE_SAVE = -1;
int KESTA_SCANCODE_CLEAR = -1;
int KESTA_SCANCODE_HELP = -1;
int KESTA_SCANCODE_LOCKPAD = -1;
int KESTA_SCANCODE_APP = -1;

namespace {

constexpr const char* kOtherGUIMark = "/usr/local/lib/mgmark-switch";
constexpr const char* kRebootFlag = "/var/run/reboot-flag";
constexpr const char* kGlobalKeyFile = "/usr/local/kesta/share/res/keys/global";
constexpr size_t kGlobalSize = 1024;

// A text that does not fit is left empty rather than cut.
void text(char* out, size_t size, const char* value)
{
    if (std::snprintf(out, size, "%s", value) >= static_cast<int>(size))
        out[0] = 0;
}

}  // namespace

CKestaMainFrame::CKestaMainFrame(const char* name, uint32_t engineAddr, int enginePort, uint32_t networkAddr,
                                 int networkPort)
    : CMainFrame(name), m_ipc(*this, engineAddr, enginePort, networkAddr, networkPort)
{
    quorlog(quorAreaLine(FRAMEEXEC_DBGLEVEL, 0), "start ...");
    KESTAIPC_DBGLEVEL = quorAreaLevel("KESTAIPC_DBGLEVEL");
    NETIPC_DBGLEVEL = quorAreaLevel("NETIPC_DBGLEVEL");
    MODIPC_DBGLEVEL = quorAreaLevel("MODIPC_DBGLEVEL");
    KESTAVNC_DBGLEVEL = quorAreaLevel("KESTAVNC_DBGLEVEL");
    KESTAPOWER_DBGLEVEL = quorAreaLevel("KESTAPOWER_DBGLEVEL");
    m_tmBL_evin = 0;
    g_pKestaMainFrame = this;
    g_pRemoteViewMarks = this;
    quorlog(quorAreaLine(FRAMEEXEC_DBGLEVEL, 0), "done!");
}

CKestaMainFrame::~CKestaMainFrame()
{
    g_pKestaMainFrame = nullptr;
    // A browser program that outlives its page is not left behind.
    CKestaBrowserWnd::endStoppedBrowser(0);
    if (g_pRemoteViewMarks == this)
        g_pRemoteViewMarks = nullptr;
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    termFonts();
    if (g_pKestaClient) {
        g_pKestaClient->cleanOBJ();
        delete g_pKestaClient;
        g_pKestaClient = nullptr;
    }
    if (m_pSharedGlobal) {
        if (CKestaClient::g_buffGlobalSetting == m_pSharedGlobal)
            CKestaClient::g_buffGlobalSetting = nullptr;
        shmdt(m_pSharedGlobal);
    }
    disconnectModuleIPC();
    disconnectEngineIPC();
    disconnectVncIPC();
}

// ---- start-up ----

int CKestaMainFrame::init(const char*)
{
    quorlog(quorAreaLine(FRAMEEXEC_DBGLEVEL, 0), "start ...");
    onApp_Begin();
    getPIDName(m_szPidPath, sizeof m_szPidPath);
    // No link planted at the path is followed; a file that cannot be made is skipped.
    int fd = open(m_szPidPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        fchmod(fd, 0644);
        char pid[16];
        const int n = std::snprintf(pid, sizeof pid, "%d", static_cast<int>(getpid()));
        if (write(fd, pid, static_cast<size_t>(n)) != n)
            quorlog(0, "pid file %s not written (errno=%d)", m_szPidPath, errno);
        fsync(fd);
        close(fd);
    } else {
        quorlog(0, "pid file %s not opened (errno=%d)", m_szPidPath, errno);
        m_szPidPath[0] = 0;
    }
    connectVncIPC();
    connectEngineIPC();
    if (!CKestaClient::g_buffGlobalSetting)
        attachGlobalSettings();
    if (!g_pKestaClient) {
        g_pKestaClient = allocClientOBJ();
        if (g_pKestaClient) {
            stKestaClient_InitArgs args{};
            onInitClientArgs(&args);
            g_pKestaClient->initOBJ(&args);
        }
    }
    onInitUIScheme();
    onInitUIResource();
    quorlog(quorAreaLine(FRAMEEXEC_DBGLEVEL, 0), "done!");
    return 0;
}

int CKestaMainFrame::attachGlobalSettings()
{
    char path[512];
    std::snprintf(path, sizeof path, "%s%s", kesta_fakeroot, kGlobalKeyFile);
    if (access(path, F_OK) != 0)
        return -1;
    const key_t key = ftok(path, 'V');
    if (key == static_cast<key_t>(-1))
        return -1;
    const int id = shmget(key, 0, 0);
    if (id == -1)
        return -1;
    // A segment smaller than the record would be read past its end.
    shmid_ds ds{};
    if (shmctl(id, IPC_STAT, &ds) != 0 || ds.shm_segsz < kGlobalSize) {
        quorlog(0, "global settings segment(id=%d) too small, the private block is used", id);
        return -1;
    }
    void* block = shmat(id, nullptr, 0);
    if (block == reinterpret_cast<void*>(-1))
        return -1;
    m_pSharedGlobal = block;
    CKestaClient::g_buffGlobalSetting = static_cast<stKesta_global_setting*>(block);
    return 0;
}

int CKestaMainFrame::onCreateChild()
{
    if (setTimer(TIMER_HEALTH, 10))
        m_bHealthTimer = 1;
    else
        std::printf("CKestaMainFrame::CKestaMainFrame ID_HEALTH_CHECK_TIMER \n");
    return CMainFrame::onCreateChild();
}

CKestaClient* CKestaMainFrame::allocClientOBJ()
{
    return new CKestaClient();
}

int CKestaMainFrame::onInitClientArgs(void* args)
{
    auto* a = static_cast<stKestaClient_InitArgs*>(args);
    if (!a)
        return -1;
    a->withNetwork = 1;
    a->secondFlag = 0;
    a->client = &m_ipc.localAddr();
    a->engine = &m_ipc.engineAddr();
    a->network = &m_ipc.networkAddr();
    return 0;
}

int CKestaMainFrame::onInitUIScheme()
{
    KESTA_UISCHEME* s = &g_stUIScheme;
    kestaUISchemeDefaults(s, g_rcScr);
    text(s->rootPrefix, sizeof s->rootPrefix, kesta_fakeroot);
    if (std::snprintf(s->homeFolder, sizeof s->homeFolder, "%s/home/kesta", kesta_fakeroot) >=
        static_cast<int>(sizeof s->homeFolder))
        s->homeFolder[0] = 0;
    if (g_pKestaStoreManager) {
        char res[256] = {};
        if (g_pKestaStoreManager->getAppResPath(res) == 0 && res[0]) {
            // The folder is kept below the root prefix, which paths add in front.
            const size_t root = std::strlen(kesta_fakeroot);
            const char* rel = root && std::strncmp(res, kesta_fakeroot, root) == 0 ? res + root : res;
            text(s->resFolder, sizeof s->resFolder, rel);
        }
    }
    if (!s->langCode[0])
        text(s->langCode, sizeof s->langCode, "en");
    s->wndThirdColor = 0x8410;
    const uint32_t page[6] = {0xFFFF, 0x8410, 0xFFFF, 0x001F, 0xFFFF, 0xE60E};
    std::memcpy(s->pageCapColors, page, sizeof page);
    s->transparentBkColor = 0xFFFF;
    s->extraColors[0] = 0xFFFF;
    s->extraColors[1] = 0x3186;
    const int other = isWithOtherGUI();
    s->appBarWidth = other ? 140 : 0;
    s->topBarHeight = 60;
    s->topBarTextWidth = other ? 240 : 380;
    s->topBarIconWidth = 60;
    s->topBarIconHeight = 60;
    s->menuEntryWidth = 140;
    s->toolBoxWidth = 140;
    s->toolBoxRowPitch = 44;
    s->toolBoxButtonWidth = 120;
    s->toolBoxButtonHeight = 40;
    text(s->pageButtonImage, sizeof s->pageButtonImage, "RCTB_BUTTONGRAY_3states.png");
    s->bottomBarDateWidth = 200;
    s->bottomBarPortWidth = 140;
    s->bottomBarPortHeight = 140;
    s->bottomBarItemHeight = 20;
    text(s->bottomBarPortImage, sizeof s->bottomBarPortImage, "BB_PORTBTN_3states.png");
    s->bottomBarModeWidth = 140;
    s->bottomBarModeHeight = 20;
    text(s->bottomBarModeImage, sizeof s->bottomBarModeImage, "BB_CONFBTN_3states.png");
    text(s->bottomBarSkin, sizeof s->bottomBarSkin, "BB_BKGROUND.png");
    s->toolsItemWidth = 280;
    s->toolsItemHeight = 80;
    s->secondItemWidth = 240;
    s->secondItemHeight = 80;
    s->firstRowOffset = 0;
    s->rowHeight = 28;
    s->titlePercent = 50;
    s->centredButtonWidth = 120;
    s->smallGap = 25;
    s->rowGap = 30;
    text(s->greenButtonImage, sizeof s->greenButtonImage, "RCTB_BUTTONGREEN_3states.png");
    // The framework's LED strips: the menu's big and small LEDs, and every other LED.
    text(CMenuEntry::MENTRYVLED_BIGICON, sizeof CMenuEntry::MENTRYVLED_BIGICON, "MISC_LEDB_4states.png");
    text(CMenuEntry::MENTRYVLED_SMLICON, sizeof CMenuEntry::MENTRYVLED_SMLICON, "MISC_LEDL_4states.png");
    text(CVLEDControl::UILIBVLED_DEFICON, sizeof CVLEDControl::UILIBVLED_DEFICON, "MISC_LEDL_4states.png");
    // The platform frame has neither a top-bar skin nor a bottom bar.
    s->topBarSkin[0] = 0;
    s->bottomBarHeight = 0;
    KESTA_SCANCODE_SAVE = 59;
    KESTA_SCANCODE_CLEAR = 60;
    KESTA_SCANCODE_HELP = 61;
    KESTA_SCANCODE_LOCKPAD = 62;
    KESTA_SCANCODE_APP = -1;
    return 0;
}

int CKestaMainFrame::onInitUIResource()
{
    static const char* const kImages[] = {
        "RCTB_BUTTONGRAY_3states.png", "RCTB_BUTTONGREEN_3states.png", "RCTB_BUTTONORANGE_3states.png",
        "RCTB_BUTTONRED_3states.png",  "MISC_LEDL_4states.png",        "MISC_LEDB_4states.png",
        "MISC_APPBAR_arrow.png",
    };
    for (const char* name : kImages)
        CBitMap::LoadBitMap(name, nullptr, -1, -1);
    return 0;
}

// ---- questions ----

int CKestaMainFrame::isWithOtherGUI()
{
    if (m_iOtherGUI < 0) {
        char path[512];
        std::snprintf(path, sizeof path, "%s%s", kesta_fakeroot, kOtherGUIMark);
        m_iOtherGUI = access(path, F_OK) == 0 ? 1 : 0;
    }
    return m_iOtherGUI;
}

int CKestaMainFrame::getTestModeName(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "%s", "kesta");
    return 0;
}

int CKestaMainFrame::getPIDName(char* buf, size_t size)
{
    if (!buf || !size)
        return -1;
    const int index = getAppIndex();
    const int n = index > 0 ? std::snprintf(buf, size, "%s/tmp/var/run/uid-%d.pid", kesta_fakeroot, index)
                            : std::snprintf(buf, size, "%s/tmp/var/run/uid.pid", kesta_fakeroot);
    // A cut path is no path.
    if (n < 0 || static_cast<size_t>(n) >= size) {
        buf[0] = 0;
        return -1;
    }
    return 0;
}

int CKestaMainFrame::getAppStackNum()
{
    if (m_iAppStackNum < 0) {
        // Anything but a number of 0 to 99 counts as none.
        const char* v = std::getenv("QUORAPP_IN_STACK");
        char* end = nullptr;
        const long n = v && *v ? std::strtol(v, &end, 10) : 0;
        m_iAppStackNum = v && *v && end && *end == 0 && n >= 0 && n <= 99 ? static_cast<int>(n) : 0;
    }
    return m_iAppStackNum;
}

int CKestaMainFrame::getAppIndex()
{
    return CKestaClient::getAppIndex();
}

int CKestaMainFrame::pendingParamSize()
{
    CPopwndStack* stack = getPageStack(0);
    int size = 0;
    if (!stack || stack->getNewPageParam(nullptr, nullptr, &size, nullptr, nullptr, nullptr) != 0)
        return 0;
    return size;
}

int CKestaMainFrame::getTopText(char* buf, size_t size)
{
    return CMainFrame::getTopText(buf, size);
}

int CKestaMainFrame::getTopNavigationText(char* buf, size_t size)
{
    return CMainFrame::getTopNavigationText(buf, size);
}

// ---- settings flags of the page sequence ----

int CKestaMainFrame::isAbleLoadKestaSetting()
{
    if (isShuttingDown() || isNeedInitKestaTSLIB() || m_bKestaLoadAborted)
        return 0;
    return m_bKestaLoaded ? 0 : 1;
}

int CKestaMainFrame::isAbleLoadModuleSetting()
{
    if (isShuttingDown() || !isWithModule() || isNeedInitKestaTSLIB() || isAbleLoadKestaSetting() ||
        m_bKestaLoadAborted)
        return 0;
    return m_bModuleLoaded ? 0 : 1;
}

int CKestaMainFrame::isSettingLoaded()
{
    return m_bKestaLoaded && (!isWithModule() || m_bModuleLoaded) ? 1 : 0;
}

int CKestaMainFrame::isNeedSaveSetting()
{
    return m_bKestaSaveAborted ? 0 : isSettingLoaded();
}

int CKestaMainFrame::isSettingSaved()
{
    if (isWithModule() && !m_bModuleSaved)
        return 0;
    return m_bKestaSaved ? 1 : 0;
}

int CKestaMainFrame::isAbleSaveModuleSetting()
{
    return isShuttingDown() && isWithModule() && isSettingLoaded() && !m_bKestaSaveAborted && !m_bModuleSaved ? 1 : 0;
}

int CKestaMainFrame::isAbleSaveKestaSetting()
{
    return isShuttingDown() && !isAbleSaveModuleSetting() && isSettingLoaded() && !m_bKestaSaveAborted && !m_bKestaSaved
               ? 1
               : 0;
}

int CKestaMainFrame::isBootingUp()
{
    if (isShuttingDown())
        return 0;
    return isAbleLoadKestaSetting() || isAbleLoadModuleSetting() ? 1 : 0;
}

int CKestaMainFrame::isShuttingDown()
{
    return CMainFrame::isShuttingDown();
}

int CKestaMainFrame::clearLoadedSetting(int kesta, int module)
{
    if (kesta)
        m_bKestaLoaded = 0;
    if (module)
        m_bModuleLoaded = 0;
    return 1;
}

int CKestaMainFrame::markSettingAsSaved(int kesta, int module)
{
    if (kesta)
        m_bKestaSaved = 1;
    if (module)
        m_bModuleSaved = 1;
    return 1;
}

// ---- the end ----

int CKestaMainFrame::reboot()
{
    char path[512];
    std::snprintf(path, sizeof path, "%s%s", kesta_fakeroot, kRebootFlag);
    const int fd = open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0664);
    if (fd >= 0) {
        fchmod(fd, 0664);
        close(fd);
    } else {
        quorlog(0, "reboot flag %s not made (errno=%d)", path, errno);
    }
    exitExec(1);
    return 0;
}

void CKestaMainFrame::exitExec(int poweroff)
{
    if (m_szPidPath[0]) {
        unlink(m_szPidPath);
        m_szPidPath[0] = 0;
    }
    CMainFrame::exitExec(poweroff);
}

int CKestaMainFrame::execClose()
{
    if (g_pKestaClient)
        g_pKestaClient->cleanNetOBJs();
    onExecClose_bluetooth();
    onApp_End();
    return CMainFrame::execClose();
}
