#include "platform-ui/shell/tests/support/ShellTest.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/GuiPrograms.h"
#include "gui/scheme/HideUIApp.h"
#include "gui/scheme/UIScheme.h"
#include "platform/daemons/Scenario.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace shelltest {

std::vector<uint8_t> words(const std::vector<int32_t>& w)
{
    return daemonsim::test::wordsLe(w);
}

// ---- recording windows ----

int CRecordPage::onTestReport(int type, int port, void*, int size)
{
    got.push_back("report " + std::to_string(type) + " " + std::to_string(port) + " " + std::to_string(size));
    return 0;
}

int CRecordPage::onMaintain(int code)
{
    got.push_back("maintain " + std::to_string(code));
    return 0;
}

int CRecordPage::isNeedMaintain(int, int type, int* value)
{
    if (!needMaintain)
        return 0;
    *value = type;
    return 1;
}

int CRecordBar::isNeedUpTopText(int type, int)
{
    asked.push_back(type);
    // Text and icons are wanted for type 20003 alone; the other types are just noted as asked.
    return type == 20003 ? 1 : 0;
}

int CRecordBar::isNeedUpTopIcons(int type, int, int* ids)
{
    if (type != 20003)
        return 0;
    ids[0] = 30136;
    ids[1] = 30135;
    ids[2] = 0;
    ids[3] = 30999;  // behind the end mark: never reset
    return 1;
}

int CRecordBar::resetContent(int id)
{
    resets.push_back(id);
    return 0;
}

int CRecordClient::addDataReport(int port, int type, const void*, int size)
{
    got.push_back(std::to_string(type) + " " + std::to_string(port) + " " + std::to_string(size));
    return 0;
}

int CTestRootClient::onInitBthOBJs()
{
    // An existing client is kept, so a repeated call neither replaces nor leaks it; hooks() may
    // supply the test's own.
    if (!m_pBthClient)
        m_pBthClient = hooks().bthClient ? hooks().bthClient() : new CRecordClient;
    return 0;
}

int CTestRootClient::onInitDataGPSOBJs()
{
    if (!m_pDataGPSClient)
        m_pDataGPSClient = hooks().gpsClient ? hooks().gpsClient() : new CRecordClient;
    return 0;
}

int CTestShellFrame::onTestReport(int type, int port, void* data, int size)
{
    // Noted before the base handles it, so reports also holds those the frame then ignores.
    reports.push_back(std::to_string(type) + " " + std::to_string(port) + " " + std::to_string(size));
    return CKestaMainFrame::onTestReport(type, port, data, size);
}

int CTestShellFrame::onTestCommand(int command, UICOMMAND_MSG_LPARAM* record)
{
    if (record) {
        const auto* at = static_cast<const uint8_t*>(record->data);
        // The bytes are copied, so the note stays valid whatever happens to the record; a null
        // data pointer gives an empty list.
        commands.push_back({command, record->port, record->sender,
                            at ? std::vector<uint8_t>(at, at + record->size) : std::vector<uint8_t>{}});
    }
    return CKestaMainFrame::onTestCommand(command, record);
}

CTopBar* CTestShellFrame::allocTopBar()
{
    // withBar chooses: 0 gives no bar, 2 the frame's real one, any other value the recording bar.
    if (!withBar)
        return nullptr;
    if (withBar == 2)
        return CKestaMainFrame::allocTopBar();
    bar = new CRecordBar();
    return bar;
}

CMainPage* CTestShellFrame::allocMainPage(int pageId, void* params)
{
    // The test's factory is asked first; a null answer falls through to the frame's own pages.
    if (pages)
        if (CMainPage* p = pages(pageId, params))
            return p;
    return CKestaMainFrame::allocMainPage(pageId, params);
}

// ---- root ----

CShellRoot::CShellRoot()
{
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_dir.Path().c_str());
    // The platform home below it, so that no test writes into the machine's.
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_dir.Path().c_str());
    // Parents stand before their children, because mkdir makes one level at a time.
    for (const char* d : {"/tmp", "/tmp/var", "/tmp/var/run", "/tmp/var/etc", "/usr", "/usr/local", "/usr/local/lib",
                          "/usr/local/kesta", "/usr/local/kesta/lib", "/usr/local/kesta/share", "/var", "/var/run",
                          "/home", "/home/kesta"})
        mkdir((m_dir.Path() + d).c_str(), 0700);
    // The generated images and font stubs in the unit's resource folder,
    // whose keys folder is the root's own.
    const std::string res = m_dir.Path() + "/usr/local/kesta/share/res";
    mkdir(res.c_str(), 0700);
    mkdir((res + "/keys").c_str(), 0700);
    // Linked and not copied, so these folders are shared by all tests, unlike the keys folder made
    // above.
    for (const char* d : {"bitmaps", "fonts"})
        symlink((std::string(GUI_TEST_RES_DIR "/res/") + d).c_str(), (res + "/" + d).c_str());
}

CShellRoot::~CShellRoot()
{
    // Emptied so that no path into this root remains in use after the object is gone.
    kesta_fakeroot[0] = 0;
    kesta_fakehome[0] = 0;
}

void CShellRoot::put(const std::string& rel, const std::string& text) const
{
    std::string path = m_dir.Path();
    std::stringstream parts(rel);
    std::string part, built;
    std::vector<std::string> items;
    while (std::getline(parts, part, '/'))
        if (!part.empty())
            items.push_back(part);
    // Makes every folder but the last item: "/a/b/c.txt" creates /a and /a/b. A folder that exists
    // already just makes mkdir fail, which is ignored.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        path += "/" + items[i];
        mkdir(path.c_str(), 0700);
    }
    // The path is joined without a separator, so rel has to begin with a slash.
    std::ofstream(m_dir.Path() + rel, std::ios::binary) << text;
}

std::string CShellRoot::read(const std::string& rel) const
{
    std::ifstream in(m_dir.Path() + rel, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- the fixture ----

int CTestShellFrame::onReceiveIPC(int wait)
{
    // Runs before each receive, also those of a modal dialog's loop, which lets a test act while a
    // call blocks.
    if (onStep)
        onStep();
    return CKestaMainFrame::onReceiveIPC(wait);
}

int CTestShellFrame::switchLanguage(const char* language)
{
    // A null language is noted as the empty string, since a std::string cannot be built from null.
    languages.push_back(language ? language : "");
    return CKestaMainFrame::switchLanguage(language);
}

int CTestShellFrame::onRecreateChild(int deleteAll)
{
    ++recreated;
    return CKestaMainFrame::onRecreateChild(deleteAll);
}

void ShellTest::SetUp()
{
    if (m_onScreen) {
        m_screen = std::make_unique<guitest::CScreenSession>(7, 800, 460);
        ASSERT_TRUE(m_screen->ok());
    } else {
        m_kit = std::make_unique<guitest::CKitSession>();
        ASSERT_TRUE(m_kit->ok());
    }
    quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
    // Reset before the frame exists, because the root client asks these hooks when it makes its
    // clients.
    hooks() = SHooks{};
    // The segment's key comes from the key file's inode; one that another
    // program's segment already has is tried again with another file.
    std::string error;
    bool up = false;
    for (int attempt = 0; attempt < 8 && !up; ++attempt) {
        // Each try leaves one more file behind, so that the key file made again after the unlink
        // can get another inode.
        m_root.put("/key-pad-" + std::to_string(attempt), "");
        unlink(m_root.file("/usr/local/kesta/share/res/keys/global").c_str());
        m_daemons = std::make_unique<daemonsim::test::CDaemonsProcess>(m_root.path(), m_scenario);
        up = m_daemons->Start(&error);
    }
    ASSERT_TRUE(up) << error;
    // The last chance to change members that openFrame() reads, or to replace the daemons whose
    // ports it takes.
    prepare();
    openFrame();
}

void ShellTest::openFrame()
{
    // The dialog-information file goes below the test's root.
    CDialog::s_szInfoTop = m_root.path().c_str();
    CKestaMainFrame::_init_sighand();
    m_frame = new CTestShellFrame("kesta frame", INADDR_LOOPBACK, m_daemons->EnginePort(), INADDR_LOOPBACK,
                                  m_daemons->NetworkPort());
    // The options go in before init() and createWindow(), so the frame's own set-up already works
    // with them.
    m_frame->withModule = m_withModule;
    m_frame->withBar = m_withBar;
    m_frame->seqPages = m_seqPages;
    m_frame->init(nullptr);
    ASSERT_EQ(1, m_frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
    pump();
}

void ShellTest::closeFrame()
{
    // The check makes a second call harmless: a derived TearDown() may close the frame before the
    // base does so again.
    if (m_frame) {
        m_frame->destroyWindow(0);
        delete m_frame;
        m_frame = nullptr;
    }
}

void ShellTest::TearDown()
{
    closeFrame();
    if (m_daemons)
        m_daemons->Stop();
    // Nothing in the test program may be left ignoring the end signals.
    for (int signo : {SIGINT, SIGTERM, SIGIO, SIGUSR1, SIGUSR2, SIGCHLD})
        signal(signo, SIG_DFL);
    CDialog::s_szInfoTop = QOSPEC_MG_MARKER_TOP;
    quorspec_cpluspluswnd_proc_ptr = nullptr;
    g_hUIInputHook = nullptr;
    g_bHideUIApp = 0;
    // Done while the kit session still exists; the sessions are ended last.
    CBitMap::UnloadAllBitMaps(nullptr);
    CKestaClient::g_buffGlobalSetting = nullptr;
    CKestaClient::g_iAppIndex = 0;
    m_screen.reset();
    m_kit.reset();
}

bool ShellTest::receive(size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Counts all reports since the frame was made, not just those after this call; five seconds
    // without enough of them gives false.
    while (m_frame->reports.size() < count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        m_frame->onReceiveIPC(20000);
        pump();
    }
    return true;
}

void ShellTest::raw(const std::vector<uint8_t>& bytes)
{
    // The port is stored in network byte order, hence ntohs before it is printed.
    const std::string to = "to 127.0.0.1:" + std::to_string(ntohs(m_frame->ipc().localAddr().sin_port));
    // With position 0, rfind() can match only at the start, so the check demands a reply that
    // begins with "ok".
    ASSERT_EQ(0u, send("raw " + daemonsim::toHex(bytes) + " via engine " + to).rfind("ok", 0));
}

void ShellTest::settle()
{
    // A step of a chain may post the next one, so one pump is not enough; the number of rounds is
    // fixed and does not wait for a result.
    for (int i = 0; i < 20; ++i)
        pump();
}

RECT ShellTest::clientOnScreen(CWnd* w)
{
    RECT rc{};
    if (!w)
        return rc;
    w->getClientRect(&rc);
    int x = 0, y = 0;
    ClientToScreen(w->getHwnd(), &x, &y);
    // The client origin moved to the screen plus the client size; a null window has already
    // returned an empty rectangle.
    return RECT{x, y, x + rc.right - rc.left, y + rc.bottom - rc.top};
}

}  // namespace shelltest
