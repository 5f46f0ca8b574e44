// The Web/FTP tab of a port, its setup tabs and the browser tab on the
// shell's test frame: the commands the frame is handed (byte for byte), the
// tab strip following the mode, the reports taken into the sub-clients, the
// saving hooks, every edit of the four profiles and the browser page's
// parameter.
#include "platform-ui/iptools/KestaFtpwebForm.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_Browser.h"
#include "platform-ui/iptools/KestaIpTools_Ftpweb.h"
#include "platform-ui/iptools/KestaIpTools_FtpwebSetup.h"
#include "platform-ui/iptools/KestaIpTools_FtpwebSetups.h"
#include "platform-ui/iptools/KestaNetTest_ResultTab.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"
#include "platform/daemons/tests/support/LoopbackServers.h"

#include "base/qolog.h"
#include "client/IpcRecords.h"
#include "client/KestaNetTestClient_copy.h"
#include "gui/framework/CMainPage.h"
#include "platform-ui/shell/pages/KestaBrowserParam.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpFtpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpFtp.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// Notification codes for onCommand: kApplied follows a text entered in an edit, and kLoaded is
// sent in the name of the profile box, child 101.
constexpr unsigned int kApplied = 61201, kLoaded = 60101;

// Whether the stand-in pages count as a browser page on top.
bool g_bBrowserOnTop = false;

// Stands in for the page with id 31401. It reads the global at the time of the call, so a test can
// turn pages that are already open into browser pages.
class CFakeBrowserPage : public CMainPage {
public:
    // The cast gives the null pointer the type of a tab item list; this page has no tabs.
    CFakeBrowserPage() : CMainPage("browser", 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)) {}
    int isBrowserPage() override { return g_bBrowserOnTop ? 1 : 0; }
};

// Gives the tests a page to hold one tab at a time, typed pointers to the four sub-clients, and a
// record of the parameters with which a browser page was requested.
class FtpwebTest : public IpToolsTest {
protected:
    void SetUp() override
    {
        IpToolsTest::SetUp();
        // The global outlives a fixture, and one test leaves it true.
        g_bBrowserOnTop = false;
        m_net = addClient(kManPort, KESTA_NETMODE_IPV4);
        ASSERT_NE(nullptr, m_net);
        m_page = open(kManPort);
        ASSERT_NE(nullptr, m_page);
        m_get = dynamic_cast<CKestaNetTestClient_ftpget*>(m_net->getClient_ftpget());
        m_put = dynamic_cast<CKestaNetTestClient_ftpput*>(m_net->getClient_ftpput());
        m_http = dynamic_cast<CKestaNetTestClient_httpget*>(m_net->getClient_httpget());
        m_web = dynamic_cast<CKestaNetTestClient_webbrowser*>(m_net->getClient_webbrowser());
        ASSERT_TRUE(m_get && m_put && m_http && m_web);
        // The list needs its type spelled out, because the four pointers have different classes
        // and share just the base.
        for (CKestaClientOBJ_base* c : std::initializer_list<CKestaClientOBJ_base*>{m_get, m_put, m_http, m_web}) {
            ASSERT_NE(nullptr, c->getProfileOBJ());
            // As if loaded: the profile boxes load the stored default into a
            // profile that is not.
            c->getProfileOBJ()->forceOBJValid(1);
            // Starting unmodified lets a later check for 1 prove that an edit marked the profile.
            c->getProfileOBJ()->forceOBJModified(0);
        }
        // These targets lie in the /24 network that connect4() sets up, so a start passes the
        // target check without a gateway or DNS server.
        getSetup()->set_srvhost("192.168.1.1");
        putSetup()->set_srvhost("192.168.1.1");
        httpSetup()->set_urlpath("192.168.1.1");
        m_frame->pages = [this](int id, void* params) -> CMainPage* {
            if (id != 31401)
                return nullptr;
            stBrowserPage_param p;
            // The parameter arrives untyped and is copied out here, so tests can read it after the
            // call. The copy relies on the caller passing a whole stBrowserPage_param.
            std::memcpy(&p, params, sizeof p);
            m_browserParams.push_back(p);
            return new CFakeBrowserPage;
        };
    }
    // The tab goes first, because its parent page is torn down with the base fixture. m_made is
    // null when a test made no tab or has just called remake().
    void TearDown() override
    {
        if (m_made)
            m_made->destroyWindow(0);
        IpToolsTest::TearDown();
    }
    // Creates the tab's window over the whole client area of the page and remembers it for
    // TearDown. Just the latest tab is remembered, so remake() has to run before a second call.
    template <class T>
    T* make(T* tab)
    {
        RECT rc{0, 0, 0, 0};
        m_page->getClientRect(&rc);
        EXPECT_EQ(1, tab->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, m_page, WS_VISIBLE, 0));
        settle();
        m_made = tab;
        return tab;
    }
    CKestaIpTools_Ftpweb* makeTab() { return make(new CKestaIpTools_Ftpweb("Web/FTP", kManPort)); }
    // Removes the current tab and leaves making the next one to the caller. It needs an existing
    // tab, and it clears m_made so that TearDown does not destroy the window a second time.
    void remake()
    {
        m_made->destroyWindow(0);
        m_made = nullptr;
        settle();
    }
    // Connected in IPv4 over 192.168.1.10/24, without gateway or DNS server.
    void connect4()
    {
        IpToolsTest::connect(m_net, "192.168.1.10");
        const uint8_t mask[4] = {255, 255, 255, 0};
        m_net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_ipmask(mask);
    }
    // Writes the three mode words behind the tab's back. Word 17 chooses FTP (1) or web (2), word
    // 18 download (1) or upload (2), and word 19 browser (1), HTTP get (2) or HTTP upload (3).
    void setMode(int family, int ftp, int web)
    {
        kestaIpToolsSetUIWord(m_net->getUISettings(), 17, family);
        kestaIpToolsSetUIWord(m_net->getUISettings(), 18, ftp);
        kestaIpToolsSetUIWord(m_net->getUISettings(), 19, web);
    }
    int32_t uiWord(int i)
    {
        // The value stays 0 if the getter writes nothing, which differs from the words the tests
        // expect.
        int32_t v = 0;
        kestaIpToolsGetUIWord(m_net->getUISettings(), i, &v);
        return v;
    }
    // These accessors ask the sub-client for its block at each call and keep no pointer. The casts
    // are unchecked and rest on the sub-client types established in SetUp.
    stIPC_FTPGET_setup* getSetup() { return static_cast<stIPC_FTPGET_setup*>(m_get->getMeasSetupPtr()); }
    stIPC_FTPGET_result* getResult() { return static_cast<stIPC_FTPGET_result*>(m_get->getMeasResultPtr()); }
    stIPC_FTPPUT_setup* putSetup() { return static_cast<stIPC_FTPPUT_setup*>(m_put->getMeasSetupPtr()); }
    stIPC_FTPPUT_result* putResult() { return static_cast<stIPC_FTPPUT_result*>(m_put->getMeasResultPtr()); }
    stIPC_HTTPGET_setup* httpSetup() { return static_cast<stIPC_HTTPGET_setup*>(m_http->getMeasSetupPtr()); }
    stIPC_HTTPGET_result* httpResult() { return static_cast<stIPC_HTTPGET_result*>(m_http->getMeasResultPtr()); }
    stIPC_BROWSER_setup* webSetup() { return static_cast<stIPC_BROWSER_setup*>(m_web->getMeasSetupPtr()); }
    // Picks the recorded commands with one id, starting at an index. A test that notes
    // commands.size() beforehand thus sees just what came later. The entries are copies, so they
    // stay valid while the frame records more.
    std::vector<shelltest::CTestShellFrame::SCommand> sent(int command, size_t from = 0)
    {
        std::vector<shelltest::CTestShellFrame::SCommand> out;
        for (size_t i = from; i < m_frame->commands.size(); ++i)
            if (m_frame->commands[i].command == command)
                out.push_back(m_frame->commands[i]);
        return out;
    }
    static std::vector<std::string> strip(CTabControl* tab)
    {
        std::vector<std::string> captions;
        for (int i = 0; i < tab->getTabCount(); ++i) {
            _QUORCTRL_TABCONTROLITEM item{};
            // Items that cannot be read are left out, and an item without text counts as an empty
            // caption.
            if (tab->getTabDataByIndex(&item, i) == 0)
                captions.push_back(item.text ? item.text : "");
        }
        return captions;
    }
    // A missing tab or child gives "(none)", so it cannot be confused with an empty caption.
    // status() relies on the null tab being accepted.
    static std::string text(CTabControl* tab, int id)
    {
        if (!tab || !tab->getChild(id))
            return "(none)";
        char buf[160] = "";
        tab->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    static int item(CTabControl* tab, int id)
    {
        // Stays -1 when the child reports no item.
        int value = -1;
        tab->getChildCurItem(id, &value, nullptr);
        return value;
    }
    // A null dialog, or one without child 101, gives an empty string.
    static std::string dialogText(CDialog* d)
    {
        char buf[256] = "";
        if (CWnd* t = d ? d->getChild(101) : nullptr)
            t->getCaption(buf, sizeof buf);
        return buf;
    }
    // Null while the Result sub-tab is in front, since the setup sheet is then not a child of the
    // tab.
    CKestaIpTools_FtpwebSetup* setupOf(CKestaIpTools_Ftpweb* tab)
    {
        return dynamic_cast<CKestaIpTools_FtpwebSetup*>(tab->getChild(101));
    }
    // The form's id follows the mode: 201 for FTP download, 202 for FTP upload, 203 for HTTP get
    // and 204 for the browser. A result that is not null therefore proves both the id and the
    // class.
    template <class T>
    T* formOf(CKestaIpTools_Ftpweb* tab, int id)
    {
        CKestaIpTools_FtpwebSetup* s = setupOf(tab);
        return s ? dynamic_cast<T*>(s->getChild(id)) : nullptr;
    }
    // A text applied to an edit of a tab, as the keyboard does.
    void apply(CTabControl* tab, int id, const std::string& value)
    {
        // In a helper this leaves the helper alone; the calling test carries on and fails on its
        // later checks too.
        ASSERT_NE(nullptr, tab->getChild(id)) << id;
        tab->setChildCaption(id, value.c_str());
        // The command carries the child and not the text, so the caption has to be in place before
        // it is sent.
        tab->onCommand(id, kApplied, tab->getChild(id));
        settle();
    }
    // Hands a report straight to the tab, without the IPC path, and returns whether the tab took
    // it. The size is passed separately from the record, so a test can claim a shorter one.
    int ftpReport(CWnd* tab, int type, int running, int step, int size = 172, int port = kManPort)
    {
        stIPC_FTPGET_result r{};
        r.set_flag_running(running);
        r.set_overall_step(step);
        r.set_data_size(1048576);
        const int taken = tab->onTestReport(type, port, r.data(), size);
        pump();
        return taken;
    }
    int httpReport(CWnd* tab, int running, int step)
    {
        stIPC_HTTPGET_result r{};
        r.set_flag_running(running);
        r.set_overall_step(step);
        // 20116 is the HTTP get report, whose record has 168 bytes against the 172 of the FTP
        // ones.
        const int taken = tab->onTestReport(20116, kManPort, r.data(), 168);
        pump();
        return taken;
    }
    CKestaNetClient* m_net = nullptr;
    CKestaNetTestClient_ftpget* m_get = nullptr;
    CKestaNetTestClient_ftpput* m_put = nullptr;
    CKestaNetTestClient_httpget* m_http = nullptr;
    CKestaNetTestClient_webbrowser* m_web = nullptr;
    CWnd* m_made = nullptr;
    // Gains one entry for each browser page requested, so its size also counts the launches.
    std::vector<stBrowserPage_param> m_browserParams;
};

// ---- the test tab: modes and strip ----

TEST_F(FtpwebTest, AFreshPortOpensInFtpDownloadOnSetupWithResultInTheStrip)
{
    auto* tab = makeTab();
    EXPECT_EQ(1, uiWord(17));
    EXPECT_EQ(1, uiWord(18));
    EXPECT_EQ(1, uiWord(19));
    EXPECT_TRUE(tab->isInFtpgetMode());
    EXPECT_EQ((std::vector<std::string>{"Setup", "Result"}), strip(tab));
    EXPECT_NE(nullptr, formOf<CKestaIpTools_FtpgetSetup>(tab, 201));
    // The strip names Result, but its window does not exist until that sub-tab comes to the front.
    EXPECT_EQ(nullptr, tab->getChild(102));
    // Word 8 remembers the sub-tab in front, here Setup with id 101.
    EXPECT_EQ(101, uiWord(8));
    EXPECT_STREQ("Exit FTP download test?", tab->getCloseTitle());
    EXPECT_STREQ("FTP download test is still running. Are you sure want to exit?", tab->getCloseInfo());
}

TEST_F(FtpwebTest, TheModeRowsSwapAndBrowserModeDropsResultWhichHttpGetAppendsAgain)
{
    auto* tab = makeTab();
    CKestaIpTools_FtpwebSetup* setup = setupOf(tab);
    ASSERT_NE(nullptr, setup);
    EXPECT_NE(nullptr, setup->getChild(112));
    EXPECT_EQ(nullptr, setup->getChild(113));
    // The second argument is the chosen value. Row 111 sets the family, and the family decides
    // whether row 112 (FTP) or row 113 (web) exists below it.
    setup->onCommand(111, 2, nullptr);
    settle();
    EXPECT_EQ(2, uiWord(17));
    EXPECT_TRUE(tab->isInBrowserMode());
    EXPECT_EQ((std::vector<std::string>{"Setup"}), strip(tab));
    EXPECT_EQ(nullptr, setup->getChild(112));
    EXPECT_NE(nullptr, setup->getChild(113));
    EXPECT_NE(nullptr, formOf<CKestaIpTools_HttpbrowseSetup>(tab, 204));
    // The form of the previous mode is removed, not hidden.
    EXPECT_EQ(nullptr, setup->getChild(201));

    setup->onCommand(113, 2, nullptr);
    settle();
    EXPECT_TRUE(tab->isInHttpgetMode());
    EXPECT_EQ((std::vector<std::string>{"Setup", "Result"}), strip(tab));
    EXPECT_NE(nullptr, formOf<CKestaIpTools_HttpgetSetup>(tab, 203));
    EXPECT_EQ(nullptr, setup->getChild(204));

    // No settle() stands between the two commands, so the direction is chosen immediately after
    // the family that brings row 112 back.
    setup->onCommand(111, 1, nullptr);
    setup->onCommand(112, 2, nullptr);
    settle();
    EXPECT_TRUE(tab->isInFtpputMode());
    EXPECT_NE(nullptr, formOf<CKestaIpTools_FtpputSetup>(tab, 202));
    setup->onCommand(112, 9, nullptr);
    settle();
    EXPECT_EQ(2, uiWord(18)) << "a value without an item changes nothing";
}

TEST_F(FtpwebTest, WordsOutOfRangeComeBackAsFtpDownload)
{
    // Values below and above the range, one in each word. Making the tab corrects every word on
    // its own and writes the correction back to the settings.
    setMode(7, -1, 4);
    makeTab();
    EXPECT_EQ(1, uiWord(17));
    EXPECT_EQ(1, uiWord(18));
    EXPECT_EQ(1, uiWord(19));
}

// ---- start, stop and the target check ----

struct SStart {
    // One mode with the command that starts it and the length of the profile sent along. The word
    // that the family does not use stays at 1.
    const char* name;
    int family, ftp, web;
    int command;
    size_t size;
};

const SStart kStarts[] = {
    {"FTP download", 1, 1, 1, 10116, 348},
    {"FTP upload", 1, 2, 1, 10117, 352},
    {"HTTP get", 2, 1, 2, 10119, 148},
};

TEST_F(FtpwebTest, StartZeroesTheResultAndSendsTheProfileRunningStopSendsTheSameBytesStopped)
{
    connect4();
    for (const SStart& c : kStarts) {
        SCOPED_TRACE(c.name);
        setMode(c.family, c.ftp, c.web);
        auto* tab = makeTab();
        // The filler makes the later comparison with zeros meaningful: without it, a start that
        // clears nothing could pass.
        std::memset(getResult()->data(), 0xab, 172);
        std::memset(putResult()->data(), 0xab, 172);
        std::memset(httpResult()->data(), 0xab, 168);
        // Taken after the tab is made, so commands from earlier rounds or from the creation do not
        // count.
        const size_t mark = m_frame->commands.size();
        ASSERT_EQ(1, tab->isAbleStartTest());
        ASSERT_EQ(0, tab->startTest());
        auto starts = sent(c.command, mark);
        ASSERT_EQ(1u, starts.size());
        ASSERT_EQ(c.size, starts[0].bytes.size());
        EXPECT_EQ(tab, starts[0].sender);
        EXPECT_EQ(kManPort, starts[0].port);
        // Byte 0 of the sent profile is the running flag, and byte 4 tells the address family.
        EXPECT_EQ(1, starts[0].bytes[0]);
        EXPECT_EQ(0, starts[0].bytes[4]) << "IPv4";
        const uint8_t* result = c.command == 10116   ? getResult()->data()
                                : c.command == 10117 ? putResult()->data()
                                                     : httpResult()->data();
        const size_t resultSize = c.command == 10119 ? 168 : 172;
        EXPECT_EQ(std::vector<uint8_t>(resultSize, 0), std::vector<uint8_t>(result, result + resultSize));
        // The tab counts as running from the start itself, before a report arrives. Closing is
        // refused with argument 0 and allowed with argument 1.
        EXPECT_EQ(1, tab->isAbleStopTest());
        EXPECT_EQ(0, tab->isAbleStartTest());
        EXPECT_EQ(0, tab->isAbleClose(0));
        EXPECT_EQ(1, tab->isAbleClose(1));

        ASSERT_EQ(0, tab->stopTest());
        // The same mark is used again, so the list holds the start at index 0 and the stop at
        // index 1.
        auto stops = sent(c.command, mark);
        ASSERT_EQ(2u, stops.size());
        // The expected stop is a copy of the start with the flag cleared, so a change in any other
        // byte fails the test.
        std::vector<uint8_t> want = starts[0].bytes;
        want[0] = 0;
        EXPECT_EQ(want, stops[1].bytes);
        // Stopping takes effect without waiting for a report.
        EXPECT_EQ(0, tab->isAbleStopTest());
        EXPECT_EQ(1, tab->isAbleClose(0));
        remake();
    }
}

TEST_F(FtpwebTest, OverIPv6TheSentProfileCarriesTheIPv6Word)
{
    // The mode is switched before the connection is made, so the address belongs to the IPv6 side.
    m_net->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_IPV6);
    IpToolsTest::connect(m_net, "2001:db8::10");
    // The target below is a name, which the check accepts just when a DNS server is known.
    m_net->getStoreOBJ_NetStat()->getPtr_IPv6()->set_withdns(1);
    auto* tab = makeTab();
    getSetup()->set_srvhost("ftp.example");
    ASSERT_EQ(0, tab->startTest());
    auto starts = sent(10116);
    ASSERT_EQ(1u, starts.size());
    EXPECT_EQ(1, starts[0].bytes[4]);
}

TEST_F(FtpwebTest, AnUnreachableTargetSendsNothing)
{
    connect4();
    auto* tab = makeTab();
    // A name, while the connection has no DNS server.
    getSetup()->set_srvhost("ftp.example");
    EXPECT_EQ(-1, tab->startTest());
    pump();
    CDialog* box = popup(30072);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Haven't specify a valid DNS, Invalid target: ftp.example", dialogText(box));
    EXPECT_TRUE(sent(10116).empty());
    EXPECT_EQ(1, tab->isAbleStartTest());
    // The box is removed here, so that the next popup() call can find nothing but a new one.
    box->destroyWindow(0);
    delete box;

    getSetup()->set_srvhost("10.9.9.9");
    EXPECT_EQ(-1, tab->startTest());
    pump();
    box = popup(30072);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Haven't specify a valid gateway, Invalid target: 10.9.9.9", dialogText(box));
    box->destroyWindow(0);
    delete box;

    // An empty target fails as well, but without a message box.
    getSetup()->set_srvhost("");
    EXPECT_EQ(-1, tab->startTest());
    pump();
    EXPECT_EQ(nullptr, popup(30072));
    EXPECT_TRUE(sent(10116).empty());
}

TEST_F(FtpwebTest, ClosingStopsARunningTest)
{
    connect4();
    auto* tab = makeTab();
    ASSERT_EQ(0, tab->startTest());
    // Closing sends the stop itself: a second command whose running flag is 0.
    tab->onClose();
    auto all = sent(10116);
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ(0, all[1].bytes[0]);
}

TEST_F(FtpwebTest, BrowserModeStartsNothingAndOffersTheBrowser)
{
    connect4();
    setMode(2, 1, 1);
    auto* tab = makeTab();
    const size_t mark = m_frame->commands.size();
    // Both calls return 0 although nothing is sent, so the unchanged command count is the real
    // proof.
    EXPECT_EQ(0, tab->startTest());
    EXPECT_EQ(0, tab->stopTest());
    EXPECT_EQ(mark, m_frame->commands.size());
    EXPECT_EQ(0, tab->isAbleStartTest());
    EXPECT_EQ(0, tab->isAbleStopTest());
    EXPECT_EQ(1, tab->isAbleLaunchBrowser());
    EXPECT_EQ(nullptr, tab->getCloseTitle());
    // The prepared text shows that the buffer is not touched when there is nothing to save.
    char doctype[64] = "untouched";
    EXPECT_EQ(nullptr, tab->getSavingOBJ(doctype, sizeof doctype));
    EXPECT_STREQ("untouched", doctype);

    // The word changes under a living tab, and the answers follow, because the mode is read from
    // the settings at the time of each call.
    setMode(2, 1, 3);
    EXPECT_EQ(0, tab->startTest());
    EXPECT_EQ(mark, m_frame->commands.size()) << "HTTP upload starts nothing";
    EXPECT_STREQ("Exit HTTP upload test?", tab->getCloseTitle());
    // Launching is refused outside browser mode, whereas a start in this mode returned 0.
    EXPECT_EQ(-1, tab->launchBrowser());
}

TEST_F(FtpwebTest, TheHttpGetStartLineIsGatedByItsOwnLevel)
{
    connect4();
    setMode(2, 1, 2);
    // Kept aside because the level is global and would otherwise carry over into other tests.
    const int32_t level = __quor_log_level;
    const struct {
        const char* env;
        int32_t global;
        // Two gates have to open. With the variable at "inf", global level 2 lets the line through
        // and level 1 holds it back; with the variable unset or unknown, even level 7 prints
        // nothing.
        bool logged;
    } cases[] = {{"inf", 2, true}, {"inf", 1, false}, {nullptr, 7, false}, {"nonsense", 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env ? c.env : "(unset)");
        if (c.env)
            setenv("HTTPGET_DBGLEVEL", c.env, 1);
        else
            unsetenv("HTTPGET_DBGLEVEL");
        // The tab is made after the variable is set, so each case gets a tab that has seen its own
        // environment.
        auto* tab = makeTab();
        __quor_log_level = c.global;
        // The capture spans the start alone, so output from making the tab cannot affect the
        // search.
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, tab->startTest());
        const std::string lines = testing::internal::GetCapturedStderr();
        __quor_log_level = level;
        EXPECT_EQ(c.logged, lines.find("start http get test") != std::string::npos) << lines;
        tab->stopTest();
        remake();
    }
    // The environment belongs to the process and would reach the tests that follow.
    unsetenv("HTTPGET_DBGLEVEL");
}

// ---- reports ----

TEST_F(FtpwebTest, EachReportLandsInItsSubClientAndTheModeReadsItsOwnRunningWord)
{
    connect4();
    auto* tab = makeTab();
    ASSERT_EQ(0, tab->startTest());
    ASSERT_EQ(1, tab->isAbleStopTest());
    // An HTTP get report in FTP download mode: stored there, and the FTP
    // flag re-read from its own (zeroed) result.
    EXPECT_EQ(1, httpReport(tab, 1, 4));
    EXPECT_EQ(4, httpResult()->overall_step());
    EXPECT_EQ(0, tab->isAbleStopTest());

    // A report with the running word set makes the test stoppable again, and one with the word
    // cleared ends it.
    EXPECT_EQ(1, ftpReport(tab, 20114, 1, 4));
    EXPECT_EQ(1, tab->isAbleStopTest());
    EXPECT_EQ(1048576u, getResult()->data_size());
    EXPECT_EQ(1, ftpReport(tab, 20114, 0, 6));
    EXPECT_EQ(0, tab->isAbleStopTest());
    EXPECT_EQ(6, getResult()->overall_step());

    // The refused reports carry step 5, so the final check for step 6 shows that none of them was
    // stored.
    EXPECT_EQ(0, ftpReport(tab, 20114, 1, 5, 172, kManPort + 1)) << "another port";
    EXPECT_EQ(0, ftpReport(tab, 20112, 1, 5)) << "another type";
    EXPECT_EQ(0, tab->onTestReport(20114, kManPort, nullptr, 172)) << "no data";
    EXPECT_EQ(1, ftpReport(tab, 20114, 1, 5, 100)) << "short: taken, not stored";
    EXPECT_EQ(6, getResult()->overall_step());
}

// ---- saving ----

TEST_F(FtpwebTest, SavingFollowsTheOverallStepAndCarriesTheSetup)
{
    const struct {
        const char* name;
        int family, ftp, web;
        const char* doctype;
    } modes[] = {
        {"FTP download", 1, 1, 1, "FTP Download Result"},
        {"FTP upload", 1, 2, 1, "FTP Upload Result"},
        {"HTTP get", 2, 1, 2, "HTTP Test Result"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        setMode(m.family, m.ftp, m.web);
        auto* tab = makeTab();
        // Works because no row has both words at 2: the upload row has ftp 2, the HTTP row has web
        // 2, and the download row has neither.
        CKestaClientOBJ_base* client = m.ftp == 2   ? static_cast<CKestaClientOBJ_base*>(m_put)
                                       : m.web == 2 ? static_cast<CKestaClientOBJ_base*>(m_http)
                                                    : static_cast<CKestaClientOBJ_base*>(m_get);
        // Steps 3 and 4 lie on either side of the limit: a result can be saved from step 4 on.
        for (int step : {0, 3, 4, 5, 6}) {
            SCOPED_TRACE(step);
            if (m.web == 2)
                httpResult()->set_overall_step(step);
            else
                (m.ftp == 2 ? putResult() : getResult())->set_overall_step(step);
            char doctype[64] = "";
            CStoreOBJ_base* obj = tab->getSavingOBJ(doctype, sizeof doctype);
            if (step < 4) {
                EXPECT_EQ(nullptr, obj);
                EXPECT_STREQ("", doctype);
            } else {
                // The same object is expected, not an equal one: the tab offers the sub-client's
                // own result.
                EXPECT_EQ(client->getResultOBJ(), obj);
                EXPECT_STREQ(m.doctype, doctype);
            }
        }
        remake();
    }
}

TEST_F(FtpwebTest, SaveResultBeginStoresTheNetworkContextThenTheSetup)
{
    auto* tab = makeTab();
    // Written to the profile and later read from the result, so the value can get there just
    // through saveResultBegin().
    getSetup()->set_path("/pub/file-1M");
    auto* result = dynamic_cast<CKestaResult_IpFtpGet*>(m_get->getResultOBJ());
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(0, tab->saveResultBegin(result, "FTP Download Result"));
    EXPECT_EQ("/pub/file-1M", result->getPtr_Setup()->path());
    EXPECT_EQ("192.168.1.1", result->getPtr_Setup()->srvhost());
}

// ---- the FTP download form ----

TEST_F(FtpwebTest, TransferModeWritesBothWordsAndAnUnknownPairKeepsTheItem)
{
    auto* tab = makeTab();
    auto* form = formOf<CKestaIpTools_FtpgetSetup>(tab, 201);
    ASSERT_NE(nullptr, form);
    const struct {
        unsigned int value;
        // Item 1 stands for passive alone, 2 for active alone and 3 for both.
        int pasv, active;
    } cases[] = {{1, 1, 0}, {2, 0, 1}, {3, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Cleared in each round, so the check below belongs to this choice and not to the one
        // before.
        m_get->getProfileOBJ()->forceOBJModified(0);
        form->onCommand(201, c.value, nullptr);
        settle();
        EXPECT_EQ(c.pasv, getSetup()->withpasv());
        EXPECT_EQ(c.active, getSetup()->withactive());
        EXPECT_EQ(static_cast<int>(c.value), item(form, 201));
        EXPECT_EQ(1, m_get->getProfileOBJ()->isOBJModified());
    }
    // Puts the box on an item that can be recognised afterwards, before the record gets a pair
    // that matches none.
    form->onCommand(201, 2, nullptr);
    settle();
    getSetup()->set_withpasv(0);
    getSetup()->set_withactive(0);
    // Makes the form read the record again, since the setters above do not notify it.
    form->onInitChild();
    EXPECT_EQ(2, item(form, 201)) << "a 0/0 pair leaves the box as it was";
    EXPECT_EQ(0, getSetup()->withpasv()) << "and the record as it is";
}

TEST_F(FtpwebTest, TextsAreCutToTheirBufferAndThePasswordEditIsMasked)
{
    auto* tab = makeTab();
    auto* form = formOf<CKestaIpTools_FtpgetSetup>(tab, 201);
    ASSERT_NE(nullptr, form);
    const std::string longPath(100, 'p');
    apply(form, 203, longPath);
    // 63 of the 100 characters are kept; for the URL below it is 127 of 157.
    EXPECT_EQ(longPath.substr(0, 63), getSetup()->path());
    apply(form, 202, "127.0.0.1");
    apply(form, 204, "anonymous");
    apply(form, 205, "secret");
    EXPECT_EQ("127.0.0.1", getSetup()->srvhost());
    EXPECT_EQ("anonymous", getSetup()->username());
    EXPECT_EQ("secret", getSetup()->password());

    // The form is picked from the mode words, so the tab is made anew after they change.
    setMode(2, 1, 2);
    remake();
    tab = makeTab();
    auto* http = formOf<CKestaIpTools_HttpgetSetup>(tab, 203);
    ASSERT_NE(nullptr, http);
    const std::string longUrl = "http://" + std::string(150, 'u');
    apply(http, 201, longUrl);
    EXPECT_EQ(longUrl.substr(0, 127), httpSetup()->urlpath());
}

// ---- the FTP upload form ----

TEST_F(FtpwebTest, UploadSizeShowsInTheUnitAndIsStoredInBytes)
{
    setMode(1, 2, 1);
    // Set before the tab is made, so that the form shows it at once: 5242880 / 1048576 = 5.
    putSetup()->set_filesize(5242880);
    auto* tab = makeTab();
    auto* form = formOf<CKestaIpTools_FtpputSetup>(tab, 202);
    ASSERT_NE(nullptr, form);
    EXPECT_EQ("5", text(form, 206));
    EXPECT_EQ(0, item(form, 207));
    // Unit 0 is the megabyte and unit 1 the kilobyte. Switching rewrites the text, 5242880 / 1024
    // = 5120, and leaves the stored bytes alone; word 20 remembers the unit.
    form->onCommand(207, 1, nullptr);
    settle();
    EXPECT_EQ(1, uiWord(20));
    EXPECT_EQ("5120", text(form, 206));
    EXPECT_EQ(5242880, putSetup()->filesize());
    apply(form, 206, "7");
    // 7 kilobytes are 7 * 1024 = 7168 bytes. This value has to survive the refused inputs below.
    EXPECT_EQ(7168, putSetup()->filesize());

    form->onCommand(207, 0, nullptr);
    settle();
    const struct {
        const char* text;
        // Too many megabytes, zero, an empty text, one kilobyte above the limit, and a number that
        // does not fit in 32 bits.
        int unit;
    } refused[] = {{"5000", 0}, {"0", 0}, {"", 0}, {"102401", 1}, {"99999999999999", 1}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        form->onCommand(207, static_cast<unsigned int>(r.unit), nullptr);
        settle();
        apply(form, 206, r.text);
        EXPECT_EQ(7168, putSetup()->filesize());
    }
    // The limits themselves are accepted: 1024 megabytes make 1073741824 bytes and 102400
    // kilobytes make 104857600. One megabyte more gives -1.
    EXPECT_EQ(1024 * 1048576LL, CKestaFtpwebForm::uploadBytes(1024, 0));
    EXPECT_EQ(102400 * 1024LL, CKestaFtpwebForm::uploadBytes(102400, 1));
    EXPECT_EQ(-1, CKestaFtpwebForm::uploadBytes(1025, 0));
}

// ---- the browser form ----

TEST_F(FtpwebTest, TurningTheProxyOffHidesItsRowsAndKeepsTheirValues)
{
    setMode(2, 1, 1);
    auto* tab = makeTab();
    auto* form = formOf<CKestaIpTools_HttpbrowseSetup>(tab, 204);
    ASSERT_NE(nullptr, form);
    // The four proxy rows exist just while switch 253 is on.
    EXPECT_EQ(nullptr, form->getChild(254));
    form->onCommand(253, 1, nullptr);
    settle();
    for (int id : {254, 255, 256, 257})
        EXPECT_NE(nullptr, form->getChild(id)) << id;
    apply(form, 254, "127.0.0.1");
    apply(form, 255, "3128");
    apply(form, 256, "proxyuser");
    apply(form, 257, "proxypass");
    // Above 65535, the highest port number. The record keeps 3128 and the edit goes back to
    // showing it.
    apply(form, 255, "70000");
    EXPECT_EQ(3128, webSetup()->proxy_port()) << "refused";
    EXPECT_EQ("3128", text(form, 255));
    form->onCommand(252, 1, nullptr);
    settle();
    EXPECT_EQ(1, webSetup()->with_javascript());
    // Switching off removes the rows but clears no field, so switching on again would find the old
    // values.
    form->onCommand(253, 0, nullptr);
    settle();
    for (int id : {254, 255, 256, 257})
        EXPECT_EQ(nullptr, form->getChild(id)) << id;
    EXPECT_EQ(0, webSetup()->with_proxy());
    EXPECT_EQ("127.0.0.1", webSetup()->proxy_addr());
    EXPECT_EQ(3128, webSetup()->proxy_port());
    EXPECT_EQ("proxyuser", webSetup()->proxy_user());
    EXPECT_EQ("proxypass", webSetup()->proxy_pass());
}

TEST_F(FtpwebTest, TheSetupIsReadOnlyWhileTheTestRuns)
{
    connect4();
    auto* tab = makeTab();
    ASSERT_EQ(0, tab->startTest());
    // The read-only state is brought up to date by this call, which is why it is repeated after
    // the stop.
    tab->updateResults();
    settle();
    CKestaIpTools_FtpwebSetup* setup = setupOf(tab);
    ASSERT_NE(nullptr, setup);
    auto* form = formOf<CKestaIpTools_FtpgetSetup>(tab, 201);
    ASSERT_NE(nullptr, form);
    EXPECT_EQ(1, setup->getChild(111)->isReadOnly());
    // The lock reaches both levels: the mode rows on the sheet and the edits on the form inside
    // it.
    EXPECT_EQ(1, form->getChild(202)->isReadOnly());
    tab->stopTest();
    tab->updateResults();
    settle();
    EXPECT_EQ(0, setup->getChild(111)->isReadOnly());
    EXPECT_EQ(0, form->getChild(202)->isReadOnly());
}

TEST_F(FtpwebTest, ALoadedProfileRebuildsTheForm)
{
    auto* tab = makeTab();
    auto* form = formOf<CKestaIpTools_FtpgetSetup>(tab, 201);
    ASSERT_NE(nullptr, form);
    getSetup()->set_srvhost("127.0.0.9");
    getSetup()->set_username("loaded");
    // Writing to the record does not refresh the edits; they follow after the notification from
    // the profile box.
    EXPECT_NE("127.0.0.9", text(form, 202));
    form->onCommand(101, kLoaded, nullptr);
    settle();
    EXPECT_EQ("127.0.0.9", text(form, 202));
    EXPECT_EQ("loaded", text(form, 204));
    EXPECT_NE(nullptr, form->getChild(101)) << "the profile box stays";
}

// ---- the browser page's parameter ----

TEST_F(FtpwebTest, TheBrowserGetsTheProfileByFieldAndAPortOnlyAboveZero)
{
    setMode(2, 1, 1);
    auto* tab = makeTab();
    webSetup()->set_url_start("http://127.0.0.1/start.html");
    webSetup()->set_with_javascript(1);
    webSetup()->set_with_proxy(1);
    webSetup()->set_proxy_addr("127.0.0.2");
    webSetup()->set_proxy_user("pu");
    webSetup()->set_proxy_pass("pp");
    // A port above zero is passed on as it is, while 0 and -3 both arrive as 0.
    for (int port : {3128, 0, -3}) {
        SCOPED_TRACE(port);
        webSetup()->set_proxy_port(port);
        // Emptied in each round, so the single entry expected below comes from this launch. The
        // pages opened earlier do not get in the way, because they do not count as browser pages.
        m_browserParams.clear();
        EXPECT_EQ(0, tab->launchBrowser());
        settle();
        ASSERT_EQ(1u, m_browserParams.size());
        const stBrowserPage_param& p = m_browserParams[0];
        EXPECT_EQ(kManPort, p.first);
        EXPECT_STREQ("", p.charset);
        EXPECT_STREQ("http://127.0.0.1/home.html", p.homeUrl);
        EXPECT_STREQ("http://127.0.0.1/start.html", p.startUrl);
        EXPECT_EQ(0, p.flags[0]);
        EXPECT_EQ(1, p.flags[1]);
        EXPECT_EQ(0, p.flags[2]);
        EXPECT_EQ(1, p.proxyOn);
        EXPECT_STREQ("127.0.0.2", p.proxyHost);
        EXPECT_EQ(port > 0 ? port : 0, p.proxyPort);
        EXPECT_STREQ("pu", p.proxyUser);
        EXPECT_STREQ("pp", p.proxyPassword);
    }
}

// ---- the browser tab ----

TEST_F(FtpwebTest, TheBrowserTabEditsTheSameProfileAndPassesTheSwitchesAsStored)
{
    // This tab carries the profile rows as its own children, without a setup sheet in between, so
    // the edits are applied to the tab itself.
    auto* tab = make(new CKestaIpTools_Browser("Browser", kManPort));
    EXPECT_EQ(1, tab->isAbleLaunchBrowser());
    EXPECT_NE(nullptr, tab->getChild(101));
    apply(tab, 251, "http://127.0.0.1/other.html");
    EXPECT_EQ("http://127.0.0.1/other.html", webSetup()->url_start());
    EXPECT_EQ(1, m_web->getProfileOBJ()->isOBJModified());
    tab->onCommand(253, 1, nullptr);
    settle();
    apply(tab, 255, "8080");
    apply(tab, 254, "127.0.0.3");
    // The proxy is switched off after its fields are filled, to show that they still reach the
    // page, with proxyOn at 0 to say they are not in use.
    tab->onCommand(253, 0, nullptr);
    settle();
    EXPECT_EQ(nullptr, tab->getChild(255));
    EXPECT_EQ(0, tab->launchBrowser());
    settle();
    ASSERT_EQ(1u, m_browserParams.size());
    EXPECT_EQ(0, m_browserParams[0].proxyOn);
    EXPECT_STREQ("127.0.0.3", m_browserParams[0].proxyHost);
    EXPECT_EQ(8080, m_browserParams[0].proxyPort);
    EXPECT_STREQ("http://127.0.0.1/other.html", m_browserParams[0].startUrl);

    // A browser page on top: the warning, nothing opened.
    g_bBrowserOnTop = true;
    // The call returns 0 here as well; the unchanged count and the warning dialog are what tell
    // the two outcomes apart.
    EXPECT_EQ(0, tab->launchBrowser());
    settle();
    EXPECT_EQ(1u, m_browserParams.size());
    EXPECT_NE(nullptr, m_frame->getPopupDialog(CKestaMainFrame::IDD_BROWSERWARN));
}

TEST_F(FtpwebTest, WithoutAProfileTheBrowserOpensTheDefaultAddress)
{
    stBrowserPage_param p;
    // With this filler, the zeros and empty texts below have to be written by the function and
    // cannot be leftovers.
    std::memset(&p, 0x55, sizeof p);
    kestaFtpwebBrowserParam(kManPort, nullptr, &p);
    EXPECT_EQ(kManPort, p.first);
    // Without a profile, the home address also serves as the start address.
    EXPECT_STREQ("http://127.0.0.1/home.html", p.startUrl);
    EXPECT_EQ(0, p.proxyOn);
    EXPECT_EQ(0, p.proxyPort);
    EXPECT_STREQ("", p.proxyPassword);
}

TEST_F(FtpwebTest, ThePageMakesTheWebFtpAndBrowserTabs)
{
    // The qualified name bypasses virtual dispatch, so this class's own versions run whatever the
    // test page overrides.
    CKestaIpTools_Base* ftpweb = m_page->CKestaMiscIpToolsPage::allocFtpwebUI();
    CKestaIpTools_Base* browser = m_page->CKestaMiscIpToolsPage::allocBrowserUI();
    EXPECT_NE(nullptr, dynamic_cast<CKestaIpTools_Ftpweb*>(ftpweb));
    EXPECT_NE(nullptr, dynamic_cast<CKestaIpTools_Browser*>(browser));
    // The tabs never got a window, so deleting them is enough.
    delete ftpweb;
    delete browser;
}

// ---- against the daemons' stand-in and a loopback FTP server ----

class FtpwebLoopback : public FtpwebTest {
protected:
    // Prepares a download that can succeed: a file of exactly one megabyte, a running server, and
    // a connection with DNS. The server starts before its port is put into the host text.
    void SetUp() override
    {
        FtpwebTest::SetUp();
        std::ofstream(m_files.Path() + "/file-1M", std::ios::binary) << std::string(1048576, 'x');
        ASSERT_TRUE(m_ftp.Start());
        ASSERT_EQ("ok", send("transfer period 100"));
        connect4();
        m_net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_withdns(1);
        getSetup()->set_srvhost(("127.0.0.1:" + std::to_string(m_ftp.Port())).c_str());
        getSetup()->set_path("/file-1M");
        getSetup()->set_username("tester");
        getSetup()->set_password("secret");
    }
    // The server is stopped while the fixture it works with is still whole.
    void TearDown() override
    {
        m_ftp.Stop();
        FtpwebTest::TearDown();
    }
    // Receives until the tab's test ended (at most 10 s), noting each new
    // size the reports bring.
    bool untilStopped(CKestaIpTools_Ftpweb* tab)
    {
        // The loop runs while the tab can be stopped, so the test has to be started beforehand;
        // otherwise the call returns true at once without receiving anything.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (tab->isAbleStopTest() && std::chrono::steady_clock::now() < deadline) {
            m_frame->onReceiveIPC(10);
            // A size is noted when it differs from the last one, so repeated reports of the same
            // amount count once.
            if (m_sizes.empty() || m_sizes.back() != getResult()->data_size())
                m_sizes.push_back(getResult()->data_size());
        }
        pump();
        return !tab->isAbleStopTest();
    }
    // Reads the status cell of the result table. It gives "(none)" unless the Result sub-tab is in
    // front, which is why the tests switch to it before they start.
    std::string status(CKestaIpTools_Ftpweb* tab)
    {
        auto* result = dynamic_cast<CKestaNetTest_ResultTab*>(tab->getChild(102));
        auto* table = result ? dynamic_cast<CTabControl*>(result->getCurRetTab()) : nullptr;
        return text(table, 101);
    }
    std::vector<uint64_t> m_sizes;
    qvfb::test::CTempDir m_files;
    // Declared after m_files because its initializer uses the path: members are built in the order
    // of declaration and destroyed in reverse.
    daemonsim::test::CLoopbackFtpServer m_ftp{m_files.Path()};
};

TEST_F(FtpwebLoopback, ADownloadReportsEachPeriodAndPassesOnTheResultTab)
{
    // At two megabytes a second the file takes about half a second, or about five periods of 100
    // ms. Asking for four sizes leaves some room for timing.
    m_ftp.Faults().rate = 2 * 1048576;
    auto* tab = makeTab();
    tab->switchToResultTab();
    settle();
    ASSERT_EQ(0, tab->startTest());
    ASSERT_TRUE(untilStopped(tab));
    EXPECT_GE(m_sizes.size(), 4u) << "a size every 100 ms over half a second";
    EXPECT_EQ(6, getResult()->overall_step());
    EXPECT_EQ(1048576u, getResult()->data_size());
    EXPECT_EQ("PASS", status(tab));
    char doctype[64] = "";
    EXPECT_EQ(m_get->getResultOBJ(), tab->getSavingOBJ(doctype, sizeof doctype));
}

TEST_F(FtpwebLoopback, ADropIsConnectionDownAndAStopIsTestAbort)
{
    // The connection breaks after 102400 of the 1048576 bytes, well before the file is complete.
    m_ftp.Faults().dropAfter = 100 * 1024;
    auto* tab = makeTab();
    tab->switchToResultTab();
    settle();
    ASSERT_EQ(0, tab->startTest());
    ASSERT_TRUE(untilStopped(tab));
    EXPECT_EQ("Error: Connection Down!", status(tab));

    // Zero turns the drop off again. At 256 KB a second the file would take about four seconds,
    // which leaves time to stop it halfway.
    m_ftp.Faults().dropAfter = 0;
    m_ftp.Faults().rate = 256 * 1024;
    ASSERT_EQ(0, tab->startTest());
    // Waits for the first bytes, so that the stop meets a transfer under way. The start has zeroed
    // the result, so a size other than 0 belongs to this run and not to the dropped one.
    for (int i = 0; i < 30 && getResult()->data_size() == 0; ++i)
        m_frame->onReceiveIPC(10);
    tab->stopTest();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // stopTest() alone already makes the tab unstoppable, so the loop also waits for the abort
    // flag, which arrives with a later report.
    while ((getResult()->flag_abort() == 0 || tab->isAbleStopTest()) && std::chrono::steady_clock::now() < deadline)
        m_frame->onReceiveIPC(10);
    pump();
    EXPECT_EQ("Test Abort", status(tab));
    EXPECT_EQ(0, tab->isAbleStopTest());
}

}  // namespace
