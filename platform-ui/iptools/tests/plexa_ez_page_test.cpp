// The companion connection page (32104) against the DHCP init script's
// stand-in under the test's root: the environment file, the script's runs,
// the lease scan, maintenance while the port is connected and while
// serving, the tool box's states, the close question and the bounded wait.
#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/CMainFrame.h"
#include "platform-ui/iptools/KestaPlexaEZConnPage.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"
#include "store/KestaUnitOptions.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace iptoolstest;
namespace fs = std::filesystem;

namespace {

using EzConnPage = CKestaPlexaEZConnPage;

// These paths are completed with the test's root, so nothing outside it is read or written.
const std::string kScript = "/usr/etc/init.d/dhcpd";
const std::string kLog = "/var/log/dhcp-server-init.log";
const std::string kEnv = "/var/etc/dhcpd.env";
const std::string kLeases = "/var/db/dhcpd.leases";
const std::string kScenario = "/var/etc/dhcp-server-init.scenario";

// One run as the stand-in logs it.
std::string run(const std::string& root, const char* arg, const char* wait, const char* dev, int keep)
{
    // The path includes the root, so a comparison also proves which script was started. A start
    // leaves WAIT_APP_STOPPED unset and a stop sets it to 1; keep is the value the environment
    // file held at that run.
    return "path " + root + kScript + "\nargs [" + arg + "]\nWAIT_APP_STOPPED=" + wait + "\nenv\nUDHCPD_IFACE=" + dev +
           "\nUDHCPD_KEEPIP_ONSTOP=" + std::to_string(keep) + "\nend\n";
}

int count(const std::string& text, const std::string& what)
{
    int n = 0;
    // Moves on by one character after a match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

void install(const std::string& root)
{
    for (const char* d : {"/usr/etc/init.d", "/var/etc", "/var/db", "/var/log"})
        fs::create_directories(root + d);
    // Overwriting lets the function run again on the same root. The mode set next makes the copy
    // executable whatever the source file's mode is.
    fs::copy_file(DHCP_SERVER_INIT, root + kScript, fs::copy_options::overwrite_existing);
    ::chmod((root + kScript).c_str(), 0755);
}

// The page keeps its server and lease state in static members, which outlive the page and the
// test. SetUp therefore resets them, or one test's running server would show in the next.
class PlexaEZ : public IpToolsTest {
protected:
    void SetUp() override
    {
        IpToolsTest::SetUp();
        EzConnPage::m_bDhcpdRunning = 0;
        EzConnPage::m_bDhcpConnected = 0;
        EzConnPage::m_szDhcpClientInfo[0] = '\0';
        EzConnPage::m_iScriptWaitMs = 10000;
        install(m_root.path());
    }
    void TearDown() override
    {
        IpToolsTest::TearDown();
        // One test shortens the wait to 300 ms; it is put back here so that the value cannot leak
        // into other tests, even if that test fails midway.
        EzConnPage::m_iScriptWaitMs = 10000;
    }
    EzConnPage* openPage()
    {
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 32104 ? new EzConnPage("plexa ez connect") : nullptr;
        };
        m_frame->gotoPage(32104, nullptr, 0, 0, 0, 0);
        settle();
        m_plexa = dynamic_cast<EzConnPage*>(m_frame->getMainPage(32104));
        return m_plexa;
    }
    std::vector<int> shown()
    {
        // The visible buttons in ascending id order: 30452 and 30453 start the server, 30454 stops
        // it, 30455 opens the lease details, and 30451 is what remains on a connected port. No
        // tool box gives an empty list.
        std::vector<int> ids;
        CToolBox* b = m_frame->getToolBox();
        for (int id : {30451, 30452, 30453, 30454, 30455})
            if (CWnd* w = b ? b->getChild(id) : nullptr)
                if (w->isWindowVisible(0))
                    ids.push_back(id);
        return ids;
    }
    int textShown(int id)
    {
        CWnd* w = m_plexa ? m_plexa->getChild(id) : nullptr;
        return w ? w->isWindowVisible(0) : -1;
    }
    void press(int id)
    {
        // Sends the command straight to the page, whether or not the button is visible. The page
        // must be open.
        m_plexa->onCommand(id, 0, nullptr);
        settle();
    }
    std::string log() { return m_root.read(kLog); }
    const std::string& root() { return m_root.path(); }
    // Not owned; the frame's page can go away while this still points to it, so a test that closes
    // the page sets it to null.
    EzConnPage* m_plexa = nullptr;
};

TEST_F(PlexaEZ, TheEnvironmentFileNamesTheDeviceAndTheKeepValue)
{
    std::vector<uint8_t> about(KESTA_ABOUT_SIZE, 0);
    // These two letters in a block of zeros are all that sets this unit apart, and with them the
    // device changes from eth0 to eth1.
    about[KESTA_ABOUT_EPROM + 17] = 'C';
    about[KESTA_ABOUT_EPROM + 18] = 'E';
    CKestaUnitOptions moduleServed;
    ASSERT_EQ(0, moduleServed.init(about.data()));
    CKestaUnitOptions* before = g_pKestaUnitOptions;
    addClient(1002, 1);
    const struct {
        CKestaUnitOptions* unit;
        int keep;
        const char* bytes;
    } cases[] = {{before, 0, "UDHCPD_IFACE=eth0\nUDHCPD_KEEPIP_ONSTOP=0\n"},
                 {&moduleServed, 1, "UDHCPD_IFACE=eth1\nUDHCPD_KEEPIP_ONSTOP=1\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        g_pKestaUnitOptions = c.unit;
        // The first argument is 1 for start and 0 for stop, the second goes into the file as the
        // keep value.
        EzConnPage::switchDHCPService(0, c.keep);
        // Restored right after the call and before any assertion, because moduleServed is a local
        // and the global must not point to it once the test has ended.
        g_pKestaUnitOptions = before;
        EXPECT_EQ(c.bytes, m_root.read(kEnv));
        struct stat st {};
        ASSERT_EQ(0, ::lstat(m_root.file(kEnv).c_str(), &st));
        EXPECT_EQ(0644u, st.st_mode & 0777);
        // No temporary file may be left beside the finished one.
        EXPECT_FALSE(fs::exists(m_root.file(kEnv + ".tmp")));
    }
}

TEST_F(PlexaEZ, WithoutAClientTheDeviceIsEmptyAndALinkIsNotFollowed)
{
    fs::create_directories(root() + "/elsewhere");
    m_root.put("/elsewhere/target", "untouched");
    fs::create_symlink(root() + "/elsewhere/target", root() + kEnv);
    // The link itself is replaced by a regular file, and the file it pointed to keeps its content.
    // The start goes ahead without a client, with an empty device name.
    EzConnPage::switchDHCPService(1, 0);
    EXPECT_EQ("untouched", m_root.read("/elsewhere/target"));
    EXPECT_FALSE(fs::is_symlink(root() + kEnv));
    EXPECT_EQ("UDHCPD_IFACE=\nUDHCPD_KEEPIP_ONSTOP=0\n", m_root.read(kEnv));
    EXPECT_EQ(1, EzConnPage::m_bDhcpdRunning);
}

TEST_F(PlexaEZ, StartThenStopRunTheScriptsTwoForms)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, openPage());
    EXPECT_EQ(std::vector<int>{30452}, shown());
    press(30452);
    EXPECT_EQ(1, EzConnPage::m_bDhcpdRunning);
    EXPECT_EQ(std::vector<int>{30454}, shown());
    press(30454);
    EXPECT_EQ(0, EzConnPage::m_bDhcpdRunning);
    EXPECT_EQ(std::vector<int>{30452}, shown());
    // The whole log is compared, so a third run or a swapped order would fail as well.
    EXPECT_EQ(run(root(), "start", "(unset)", "eth0", 0) + run(root(), "stop", "1", "eth0", 0), log());
}

TEST_F(PlexaEZ, TheLeaseExampleGivesItsDetailText)
{
    m_root.put(kLeases, "# written by the server\n"
                        "lease 192.168.1.10 {\n"
                        "  starts 4 2026/12/24 10:00:00;\n"
                        "  hardware ethernet 00:11:22:33:44:55;\n"
                        "  uid \"\\001\\000\";\n"
                        "}\n");
    EzConnPage::detectDHCPLeases();
    EXPECT_EQ(1, EzConnPage::m_bDhcpConnected);
    // The comment, the uid line and the closing brace are left out, the lease line becomes a Host
    // line, and the semicolons at the line ends are dropped.
    EXPECT_STREQ("Host: 192.168.1.10\n  starts 4 2026/12/24 10:00:00\n  hardware ethernet 00:11:22:33:44:55\n",
                 EzConnPage::m_szDhcpClientInfo);
}

TEST_F(PlexaEZ, ManyLeasesFillTheDetailTextTo511Characters)
{
    std::string file, full;
    for (int i = 1; i <= 20; ++i) {
        const std::string host = "10.1.2." + std::to_string(i);
        const std::string starts = "  starts 2 2026/12/29 12:00:" + std::to_string(10 + i);
        const std::string ends = "  ends 3 2026/12/30 12:00:" + std::to_string(10 + i);
        const std::string binding = "  binding state active";
        file += "lease " + host + " {\n" + starts + ";\n" + ends + ";\n" + binding + ";\n}\n";
        full += "Host: " + host + "\n" + starts + "\n" + ends + "\n" + binding + "\n";
    }
    ASSERT_GT(full.size(), 511u);
    m_root.put(kLeases, file);
    EzConnPage::detectDHCPLeases();
    EXPECT_EQ(1, EzConnPage::m_bDhcpConnected);
    // The text is cut by characters, not by lines. The first leases take 98 characters each, so
    // five fill 490 and the sixth breaks off 21 characters in, within its starts line.
    EXPECT_EQ(full.substr(0, 511), std::string(EzConnPage::m_szDhcpClientInfo));
}

TEST_F(PlexaEZ, LinesThatDoNotFitOrParseAreSkipped)
{
    // 9 + 246 characters give 255, the longest line still taken; 7 + 293 give 300, which is
    // skipped as a whole and not cut.
    const std::string at255 = "  starts " + std::string(246, 'a');
    const std::string at300 = "  ends " + std::string(293, 'b');
    ASSERT_EQ(255u, at255.size());
    ASSERT_EQ(300u, at300.size());
    // 300 is no valid part of an address, so this lease gets no Host line, yet its state line is
    // still copied. The second lease is the one that counts as found.
    m_root.put(kLeases, "lease 10.0.0.300 {\n  binding state free;\n}\n"
                        "lease 10.0.0.5 {\n" +
                            at300 + ";\n" + at255 + "\n  hardware ethernet 00:00:00:00:00:05;\n}\n");
    EzConnPage::detectDHCPLeases();
    EXPECT_EQ(1, EzConnPage::m_bDhcpConnected);
    EXPECT_EQ("  binding state free\nHost: 10.0.0.5\n" + at255 + "\n  hardware ethernet 00:00:00:00:00:05\n",
              std::string(EzConnPage::m_szDhcpClientInfo));
}

TEST_F(PlexaEZ, AMissingOrLinkedLeaseFileIsNoLease)
{
    // Old state is planted first, so the checks prove that a scan without a file clears both the
    // flag and the text.
    std::snprintf(EzConnPage::m_szDhcpClientInfo, EzConnPage::INFO_SIZE, "%s", "old");
    EzConnPage::m_bDhcpConnected = 1;
    EzConnPage::detectDHCPLeases();
    EXPECT_EQ(0, EzConnPage::m_bDhcpConnected);
    EXPECT_STREQ("", EzConnPage::m_szDhcpClientInfo);
    m_root.put("/elsewhere/leases", "lease 10.0.0.5 {\n}\n");
    // The link leads to a file with a good lease, and still the result is none: the lease file has
    // to be a regular file.
    fs::create_symlink(root() + "/elsewhere/leases", root() + kLeases);
    EzConnPage::detectDHCPLeases();
    EXPECT_EQ(0, EzConnPage::m_bDhcpConnected);
    EXPECT_STREQ("", EzConnPage::m_szDhcpClientInfo);
}

TEST_F(PlexaEZ, ALeaseLeftFromEarlierShowsAtOnce)
{
    m_root.put(kLeases, "lease 10.0.0.5 {\n}\n");
    ASSERT_NE(nullptr, openPage());
    EXPECT_EQ(1, textShown(EzConnPage::IDC_LEASE));
    EXPECT_EQ(0, textShown(EzConnPage::IDC_WARNING));
    // 30453 takes the place of 30452 once a lease is known, and the details button joins it. The
    // empty log below shows that opening the page only scanned and ran no script.
    EXPECT_EQ((std::vector<int>{30453, 30455}), shown());
    EXPECT_EQ("", log());
}

TEST_F(PlexaEZ, AConnectedPortWarnsAndStopsTheServerOncePerConnection)
{
    connect(addClient(1002, 1), "192.168.0.101");
    // A lease is present as well, but the connected port comes first: the warning shows and the
    // lease buttons do not.
    m_root.put(kLeases, "lease 10.0.0.5 {\n}\n");
    ASSERT_NE(nullptr, openPage());
    EXPECT_EQ(1, m_plexa->isPortConnected());
    EXPECT_EQ(1, textShown(EzConnPage::IDC_WARNING));
    EXPECT_EQ(std::vector<int>{30451}, shown());
    EXPECT_EQ(run(root(), "stop", "1", "eth0", 0), log());
    // Ten more maintenance rounds on the same connection must add no run; otherwise the script
    // would be started again at every round.
    for (int i = 0; i < 10; ++i)
        m_plexa->onMaintain(0);
    EXPECT_EQ(1, count(log(), "args ["));
}

TEST_F(PlexaEZ, TheFirstLeaseWhileServingStopsWithTheAddressKept)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, openPage());
    m_root.put(kScenario, "lease 10.0.0.7 0\n");
    press(30452);
    EXPECT_EQ(1, EzConnPage::m_bDhcpdRunning);
    // The start does not look for leases, so the server still counts as running until this round
    // finds one and stops it.
    m_plexa->onMaintain(0);
    settle();
    EXPECT_EQ(0, EzConnPage::m_bDhcpdRunning);
    EXPECT_EQ(1, EzConnPage::m_bDhcpConnected);
    // The stop carries the keep value 1, unlike a stop by button, which carries 0: the address
    // must survive the server's end for the new connection to stay usable.
    EXPECT_EQ(run(root(), "start", "(unset)", "eth0", 0) + run(root(), "stop", "1", "eth0", 1), log());
    EXPECT_EQ("UDHCPD_IFACE=eth0\nUDHCPD_KEEPIP_ONSTOP=1\n", m_root.read(kEnv));
    EXPECT_EQ(1, textShown(EzConnPage::IDC_LEASE));
    EXPECT_EQ((std::vector<int>{30453, 30455}), shown());
    press(30455);
    CDialog* detail = popup(30071);
    ASSERT_NE(nullptr, detail);
    char title[64] = "";
    detail->getCaption(title, sizeof title);
    EXPECT_STREQ("Plexa EZ DHCP Detail", title);
}

TEST_F(PlexaEZ, TheButtonsFollowConnectionServerAndLease)
{
    CKestaNetClient* net = addClient(1002, 1);
    ASSERT_NE(nullptr, openPage());
    const struct {
        int connected, running, lease;
        std::vector<int> buttons;
    } cases[] = {
        {0, 0, 0, {30452}}, {0, 1, 0, {30454}}, {0, 0, 1, {30453, 30455}}, {0, 1, 1, {30454, 30455}},
        {1, 0, 0, {30451}}, {1, 1, 0, {30451}}, {1, 0, 1, {30451}},        {1, 1, 1, {30451}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.connected << c.running << c.lease);
        if (c.connected)
            connect(net, "192.168.0.101");
        else
            net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_iptype(0);
        ASSERT_EQ(c.connected, g_pKestaClient->isNetConnected(1002) ? 1 : 0);
        // Maintain reads the connection; the server and lease are set after,
        // as a start or scan would leave them.
        EzConnPage::m_bDhcpdRunning = 0;
        EzConnPage::m_bDhcpConnected = 0;
        m_plexa->onMaintain(0);
        EzConnPage::m_bDhcpdRunning = c.running;
        EzConnPage::m_bDhcpConnected = c.lease;
        // The static members were changed behind the tool box's back, so it has to be told to read
        // them again.
        m_frame->getToolBox()->resetContent(-1);
        EXPECT_EQ(c.buttons, shown());
        EXPECT_FALSE(m_plexa->isAbleStartDHCP() && m_plexa->isAbleStopDHCP());
    }
}

TEST_F(PlexaEZ, ClosingWhileServingAsksAndYesStopsWithTheAddressKept)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, openPage());
    press(30452);
    // The 0 means not yet: the page stays open, and the question that comes up decides.
    EXPECT_EQ(0, m_plexa->isAbleClose(0));
    settle();
    CDialog* question = popup(CMainFrame::IDD_UILIB_CLOSEPAGE);
    ASSERT_NE(nullptr, question);
    char title[64] = "";
    question->getCaption(title, sizeof title);
    EXPECT_STREQ("Exit Plexa EZ?", title);
    // 6 is the dialog's yes. It stops the server and then closes the page.
    CDialog::closeDialog(question, 6, 1);
    settle();
    EXPECT_EQ(nullptr, m_frame->getMainPage(32104));
    // The page is gone by now, so the pointer is dropped before anything could use it.
    m_plexa = nullptr;
    EXPECT_EQ(run(root(), "start", "(unset)", "eth0", 0) + run(root(), "stop", "1", "eth0", 1), log());
    EXPECT_EQ(0, EzConnPage::m_bDhcpdRunning);
}

TEST_F(PlexaEZ, AScriptThatNeverEndsIsKilledAfterTheBound)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, openPage());
    m_root.put(kScenario, "hang\n");
    EzConnPage::m_iScriptWaitMs = 300;
    const auto t0 = std::chrono::steady_clock::now();
    press(30452);
    const auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    // Well below the usual bound of 10 seconds, so a page that ignored the shortened wait would
    // fail here.
    EXPECT_LT(waited, std::chrono::seconds(5));
    // A start that had to be killed still counts as running. That way the page offers Stop, and
    // whatever the script had begun can be ended.
    EXPECT_EQ(1, EzConnPage::m_bDhcpdRunning);
    EXPECT_EQ(std::vector<int>{30454}, shown());
    fs::remove(root() + kScenario);
    press(30454);
    EXPECT_EQ(0, EzConnPage::m_bDhcpdRunning);
    EXPECT_EQ(2, count(log(), "args ["));
}

TEST_F(PlexaEZ, ARootPrefixWithABlankAndSemicolonIsOneArgument)
{
    const std::string odd = root() + "/a b;touch pwned";
    install(odd);
    char saved[sizeof kesta_fakeroot];
    std::snprintf(saved, sizeof saved, "%s", kesta_fakeroot);
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", odd.c_str());
    EzConnPage::switchDHCPService(1, 0);
    // The global prefix is put back before the checks, so a failure here cannot leave the odd root
    // behind for other tests.
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", saved);
    // The logged path holds the blank and the semicolon unchanged. Read by a shell, the line would
    // be split at the semicolon and its second half would create the file looked for below.
    EXPECT_EQ(run(odd, "start", "(unset)", "", 0), m_root.read("/a b;touch pwned" + kLog));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(root() + "/pwned"));
}

}  // namespace
