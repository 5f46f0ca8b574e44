// The data card: the AT port and signal texts against dcard-modem,
// detection over fake sysfs trees, the dial-up scripts against golden
// files, and the detection timing on an injected clock.
#include "base/kestacfg.h"
#include "base/qofs.h"
#include "client/ClientDueTime.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "client/KestaDataCard.h"
#include "client/KestaDataCardDetector.h"
#include "client/KestaFeatureNetClients.h"
#include "client/tests/support/ClientTestSupport.h"
#include "client/tests/support/FakeSysfs.h"
#include "store/KestaIpRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using clienttest::CFakeSysfs;
using clienttest::ClientFixture;
using clienttest::CModemProcess;

// The injected clock stands still unless a test moves it, so intervals can be checked to the
// microsecond without waiting.
qo_timeval g_now = {500, 0};
qo_timeval fakeNow()
{
    return g_now;
}

// The routines' long waits shortened; the 200 ms before an answer is read
// stays whole, so the modem has answered by then.
void shortSleep(int ms)
{
    ::usleep(static_cast<useconds_t>(ms > 200 ? 200 : ms) * 1000);
}

// The new card's 2 s wait held until the test opens the gate: the detection
// is then under way on the worker. The other waits are short.
struct SGate {
    // Guards both flags; the worker sets held and the test sets open, each signalling the one
    // condition variable.
    std::mutex lock;
    std::condition_variable changed;
    bool open = false;
    bool held = false;
};
// Null outside the one test that sets it, and gatedSleep then behaves like shortSleep.
SGate* g_gate = nullptr;

// Stands in for the detection's sleep routine. Waits under 2000 ms pass through shortened; a
// longer one reports itself through held and blocks until open.
void gatedSleep(int ms)
{
    if (!g_gate || ms < 2000)
        return shortSleep(ms);
    // Waiting releases the lock, so the test can see held and set open. Once open stays true,
    // further long waits return at once.
    std::unique_lock<std::mutex> lock(g_gate->lock);
    g_gate->held = true;
    g_gate->changed.notify_all();
    g_gate->changed.wait(lock, [] { return g_gate->open; });
}

// Runs `step` until it answers true, at most 20 s.
template <class F>
bool within20s(F step)
{
    // Uses the real steady clock, because the injected one does not advance by itself and the
    // deadline would not come.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The step runs at least once, and a true answer returns without sleeping.
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        ::usleep(10 * 1000);
    }
    return true;
}

std::string fixture(const std::string& name)
{
    return qotest::readFile(std::string(CLIENT_TEST_FIXTURES) + "/dialup/" + name);
}

// Uses lstat, so a symbolic link is reported as a link and not as its target. For a missing path
// the zeroed structure gives mode 0.
mode_t modeOf(const std::string& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode;
}

// Each search starts again from the beginning of the text, so the replacement must not contain the
// searched string, or the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at; (at = text.find(from)) != std::string::npos;)
        text.replace(at, from.size(), to);
    return text;
}

class DataCard : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        qospec_datagps_reset();
        // Settings and clock are in place before the root client starts, so no code run by it sees
        // the real waits or time.
        g_stDataCardSetting.sleepMs = shortSleep;
        g_stDataCardSetting.type3Apn = "carrier.example";
        g_now = {500, 0};
        CClientDueTime::setClock(fakeNow);
        m_sysfs.installTools();
        m_rootClient = startRoot(0);
    }
    void TearDown() override
    {
        qospec_datagps_reset();
        // Drops the test's sleep hook and access point name, which would otherwise reach the next
        // test in the process.
        g_stDataCardSetting = stKesta_datacard_setting{};
        ::unsetenv("DCARD_TOOL_LOG");
        CClientDueTime::setClock(nullptr);
        // The root client is cleaned and destroyed while the fixture's root still stands; the base
        // class is torn down last.
        m_rootClient->cleanOBJ();
        m_rootClient.reset();
        ClientFixture::TearDown();
    }
    CKestaClientOBJ_DataGPS& client()
    {
        return *dynamic_cast<CKestaClientOBJ_DataGPS*>(m_rootClient->getDataGPSClientOBJ());
    }
    // Port 1005's dial-up setup.
    stIPC_DialUp_setup& dialUp(const char* apn, const char* user, const char* password)
    {
        // The net client is made on first use. Later calls overwrite the same stored setup, which
        // lets a test walk through several credentials.
        if (!m_rootClient->getNetClientOBJ(1005))
            m_rootClient->addNetClient(1005, 0);
        stIPC_DialUp_setup& setup = *m_rootClient->getNetClientOBJ(1005)->getStoreOBJ_NetSetup()->getPtr_DialUp();
        setup.set_apn(apn);
        setup.set_username(user);
        setup.set_password(password);
        return setup;
    }
    std::string peer() { return at("usr/etc/ppp/peers/dial-1005"); }
    std::string chat() { return at("usr/etc/ppp/dial-chat-1005"); }
    std::string log() { return at("var/log/pppd-dial-1005.log"); }

    // Can be built from the temporary root because the base class that owns m_root is constructed
    // before this member.
    CFakeSysfs m_sysfs{m_root.path()};
    std::unique_ptr<CProbeClient> m_rootClient;
};

// The level of a CSQ rssi: -113 dBm at 0, 2 dB a step, to -51 dBm at 31;
// 99 is "not known" (3GPP TS 27.007).
std::string csqText(int rssi, int ber)
{
    // An rssi of 20 gives -113 + 40, so the text reads "-73dBm (+CSQ: 20,99)" with an error rate
    // of 99.
    return std::to_string(-113 + 2 * rssi) + "dBm (+CSQ: " + std::to_string(rssi) + "," + std::to_string(ber) + ")";
}

// Separates two outcomes: no answer fails with 1 and shows "--", while an answer without a usable
// rssi returns 0 and shows "N/A".
TEST_F(DataCard, SignalTextsOfTheCsqAnswers)
{
    // Named strings, because the table below keeps bare pointers into them and they must live as
    // long as it does.
    const std::string lowest = csqText(0, 99), rssi20 = csqText(20, 99), highest = csqText(31, 0);
    struct Case {
        const char* what;
        std::vector<std::string> modem;
        const char* text;
        int failed;
    } cases[] = {
        {"rssi 20", {"--answer", "AT+CSQ=\\r\\n+CSQ: 20,99\\r\\n\\r\\nOK\\r\\n"}, rssi20.c_str(), 0},
        {"rssi 31", {"--answer", "AT+CSQ=\\r\\n+CSQ: 31,0\\r\\nOK\\r\\n"}, highest.c_str(), 0},
        {"rssi 0", {"--answer", "AT+CSQ=\\r\\n+CSQ: 0,99\\r\\nOK\\r\\n"}, lowest.c_str(), 0},
        {"rssi not known", {"--answer", "AT+CSQ=\\r\\n+CSQ: 99,99\\r\\nOK\\r\\n"}, "N/A", 0},
        {"rssi above 31", {"--answer", "AT+CSQ=\\r\\n+CSQ: 32,99\\r\\nOK\\r\\n"}, "N/A", 0},
        {"no answer", {"--silent"}, "--", 1},
        {"junk", {"--answer", "AT+CSQ=\\r\\ngarbage\\r\\n"}, "N/A", 0},
        {"255 bytes and more", {"--answer", "AT+CSQ=" + std::string(400, 'X')}, "N/A", 0},
        {"rssi out of range", {"--answer", "AT+CSQ=+CSQ: 2147483647,1\\r\\n"}, "N/A", 0},
    };
    // Every case gets its own modem process. The values 31 and 32 test both sides of the upper
    // limit, and 2147483647 is one that would overflow if doubled before the range check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CModemProcess modem(m_root.path(), "/dev/ttyUSB2", c.modem);
        ASSERT_TRUE(modem.up());
        ASSERT_EQ(0, initCMDPort(3, at("dev/ttyUSB2").c_str()));
        EXPECT_EQ(c.failed, getSignalInfo(3));
        EXPECT_STREQ(c.text, qospec_datagps_state().signalText);
        // The global state is reset so that the next case opens its port anew and does not inherit
        // this signal text.
        qospec_datagps_reset();
        modem.stop();
        const std::vector<std::string> lines = modem.lines();
        // Exactly two commands are expected: echo off from opening the port, then a single query.
        ASSERT_EQ(2u, lines.size());
        EXPECT_EQ("ATE0", lines[0]);
        EXPECT_EQ("AT+CSQ", lines[1]);
    }
}

// This card type is asked with its own command, and its answer is already in dBm: the text shows
// -75 unchanged instead of applying the rssi formula.
TEST_F(DataCard, TheRssiCommandOfTheType1Card)
{
    CModemProcess modem(m_root.path(), "/dev/ttyUSB0", {"--answer", "at!rssi?=\\r\\n-75\\r\\nOK\\r\\n"});
    ASSERT_TRUE(modem.up());
    ASSERT_EQ(0, initCMDPort(1, at("dev/ttyUSB0").c_str()));
    EXPECT_EQ(0, getSignalInfo(1));
    EXPECT_STREQ("-75 dBm", qospec_datagps_state().signalText);
    qospec_datagps_reset();
    modem.stop();
    EXPECT_EQ((std::vector<std::string>{"ATE0", "at!rssi?"}), modem.lines());
}

// A port that fails to open gives -1 and a null path gives 1; after both the port stays at -1.
// Polling without a port counts as success, not as a failed poll.
TEST_F(DataCard, APortThatCannotBeOpenedIsNotReady)
{
    EXPECT_EQ(-1, initCMDPort(3, at("dev/ttyUSB2").c_str()));
    EXPECT_EQ(1, initCMDPort(3, nullptr));
    EXPECT_EQ(-1, qospec_datagps_state().atPort);
    EXPECT_EQ(0, getSignalInfo(3)) << "nothing to poll";
}

// Walks through maker, product and disk node. The same "USB 308" is type 3 with the disk node and
// no card without it, and "USB 598" from another maker is not accepted.
TEST_F(DataCard, DetectionByTheCardTable)
{
    struct Case {
        const char* what;
        const char* manufacturer;
        const char* product;
        bool disk;
        int type;
        const char* tool;  // a call the detection made, or null
    } cases[] = {
        {"Beceem", "Beceem Communications", "WiMAX", false, 1, "insmod /lib/modules/sierra.ko"},
        {"Sierra USB 598", "Sierra", "Sierra Wireless USB 598", false, 1, "insmod /lib/modules/sierra.ko"},
        {"Option", "Option N.V.", "Globetrotter", false, 2, "ozerocdoff -i 0x6971"},
        {"Sierra USB 308 with disk", "Sierra", "USB 308", true, 3, "insmod /lib/modules/sierra.ko"},
        {"Sierra USB 308 without disk", "Sierra", "USB 308", false, 0, nullptr},
        {"another maker", "Acme", "USB 598", false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh root per case keeps the previous device and tool log out of sight. The global
        // root is pointed at it, and restored after the loop for the fixture's teardown.
        qotest::TempDir root;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", root.path().c_str());
        CFakeSysfs tree(root.path());
        tree.installTools();
        tree.addUsbDevice("1-1.2", c.manufacturer, c.product, "6971");
        if (c.disk)
            tree.addDiskNode();
        // The starting value of 7 is none of the expected results, so a word the detection left
        // unwritten would show.
        int32_t status[3] = {7, 7, 7};
        EXPECT_EQ(c.type, qospec_datagps_detect(status));
        EXPECT_EQ(c.type, status[0]);
        EXPECT_EQ(c.type ? 1 : 0, status[1]);
        EXPECT_EQ(0, status[2]);
        const std::vector<std::string> calls = tree.toolCalls();
        if (c.tool) {
            // Looks for the call anywhere in the log, so its position among the other calls is not
            // checked.
            EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), c.tool)) << calls.size();
        }
        EXPECT_EQ(-1, qospec_datagps_state().atPort) << "no modem: the port is not ready";
        qospec_datagps_reset();
    }
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.path().c_str());
}

TEST_F(DataCard, NoDeviceMeansNoCard)
{
    // The status starts as if a card had been present, which shows that the type is cleared and
    // not merely left alone.
    int32_t status[3] = {1, 1, 0};
    EXPECT_EQ(0, qospec_datagps_detect(status));
    EXPECT_EQ(0, status[0]);
    EXPECT_TRUE(m_sysfs.toolCalls().empty());
}

// The mount runs for every id, the mode switch for a valid one alone. "12345" is refused although
// all its characters are hex digits, "12;x" for its characters, and "abcd" passes, giving one, one
// and two calls.
TEST_F(DataCard, AProductIdThatIsNoHexNumberRunsNoSwitch)
{
    for (const char* id : {"12345", "12;x", "abcd"}) {
        // Each id starts without a tool log, so the number of calls belongs to that id alone.
        SCOPED_TRACE(id);
        ::unlink(m_sysfs.toolLog().c_str());
        m_sysfs.addUsbDevice("1-1", "Option", "GT", id);
        qospec_ozerocdoff(at("sys/bus/usb/devices/1-1").c_str());
        const std::vector<std::string> calls = m_sysfs.toolCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ("mount -t usbfs none /proc/bus/usb", calls[0]);
        EXPECT_EQ(std::string(id) == "abcd" ? 2u : 1u, calls.size());
    }
}

TEST_F(DataCard, TheModemPortIndexChoosesTheOptionPort)
{
    // Without any modem port the index is 0.
    EXPECT_EQ(0, getDcardWexaPortsInfo());
    m_sysfs.addModemPortType(0, "Diagnostic");
    m_sysfs.addModemPortType(3, "Modem");
    m_sysfs.addModemPortType(4, "Modem");
    // Port 0 is skipped for its type, and of the two modem ports the lower index wins, which leads
    // to /dev/ttyHS3 below.
    EXPECT_EQ(3, getDcardWexaPortsInfo());
    m_sysfs.addUsbDevice("1-1.4.1", "Option", "GT", "6971");
    CModemProcess modem(m_root.path(), "/dev/ttyHS3", {"--answer", "AT+CSQ=+CSQ: 20,99\\r\\n"});
    ASSERT_TRUE(modem.up());
    int32_t status[3];
    EXPECT_EQ(2, qospec_datagps_detect(status));
    EXPECT_EQ(1, qospec_datagps_state().portReady);
    EXPECT_STREQ("-73dBm (+CSQ: 20,99)", qospec_datagps_state().signalText);
    char info[KESTA_DCARD_INFO_SIZE];
    // The text handed to readers has to match the one in the detection state.
    qospec_datagps_readinfo(status, info);
    EXPECT_STREQ("-73dBm (+CSQ: 20,99)", info);
}

// The modem answers after 3 s, too late for either poll. The first miss keeps the card and the
// ready port with "--" as the text; the second closes the port and reports no card.
TEST_F(DataCard, TwoSilentPollsCloseThePort)
{
    m_sysfs.addUsbDevice("1-1", "Sierra", "USB 308", "68a3");
    m_sysfs.addDiskNode();
    CModemProcess modem(m_root.path(), "/dev/ttyUSB2", {"--delay-ms", "3000"});
    ASSERT_TRUE(modem.up());
    int32_t status[3];
    EXPECT_EQ(3, qospec_datagps_detect(status));
    EXPECT_EQ(1, qospec_datagps_state().portReady);
    EXPECT_STREQ("--", qospec_datagps_state().signalText);
    EXPECT_EQ(0, qospec_datagps_detect(status));
    EXPECT_EQ(0, status[0]);
    EXPECT_EQ(-1, qospec_datagps_state().atPort);
    EXPECT_EQ(0, qospec_datagps_state().portReady);
}

// The three types share one setup and are written one after another to the same two paths, so each
// round also shows that earlier scripts are replaced.
TEST_F(DataCard, ScriptsOfEachCardType)
{
    dialUp("internet.example", "dial user", "s3cret-pw");
    m_sysfs.addModemPortType(3, "Modem");
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        // The type is set by hand; no device is added to the tree for this test.
        client().getDeviceStatus()[0] = type;
        ASSERT_EQ(0, client().genDialUpScripts(1005));
        const std::string suffix = "type" + std::to_string(type);
        // The expected files hold placeholders for the log and chat paths, because the temporary
        // root differs from run to run.
        EXPECT_EQ(replaced(replaced(fixture(suffix + ".peer"), "@LOG@", log()), "@CHAT@", chat()),
                  qotest::readFile(peer()));
        EXPECT_EQ(fixture(suffix + ".chat"), qotest::readFile(chat()));
        // The mask removes the file type from the mode and leaves the permission bits to compare.
        EXPECT_EQ(0600u, modeOf(peer()) & 07777u) << "the peer file holds the password";
        EXPECT_EQ(0644u, modeOf(chat()) & 07777u);
    }
    EXPECT_EQ(1, qospec_datagps_state().dialUp);
}

// Even when it returns 1 and writes no script, the generation closes the AT port and marks the
// dial-up as begun.
TEST_F(DataCard, WithoutASetupNothingIsWritten)
{
    CModemProcess modem(m_root.path(), "/dev/ttyUSB2", {});
    ASSERT_TRUE(modem.up());
    ASSERT_EQ(0, initCMDPort(3, at("dev/ttyUSB2").c_str()));
    client().getDeviceStatus()[0] = 3;
    EXPECT_EQ(1, client().genDialUpScripts(1005));
    EXPECT_NE(0, ::access(peer().c_str(), F_OK));
    EXPECT_NE(0, ::access(chat().c_str(), F_OK));
    EXPECT_EQ(-1, qospec_datagps_state().atPort) << "pppd is to have the modem";
    EXPECT_EQ(1, qospec_datagps_state().dialUp);
}

// Each value holds a character that could end a quoted string or a line of the scripts. A newline
// in the user name, for instance, would turn "noauth" into an option of its own.
TEST_F(DataCard, ASetupThatWouldBreakTheScriptsIsRefused)
{
    struct Case {
        const char* what;
        const char* apn;
        const char* user;
        const char* password;
    } cases[] = {
        {"quote in the password", "internet", "user", "pass\"\nconnect /bin/sh"},
        {"newline in the user", "internet", "user\nnoauth", "pw"},
        {"single quote in the APN", "inter'net", "user", "pw"},
        {"backslash", "internet", "us\\er", "pw"},
    };
    client().getDeviceStatus()[0] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialUp(c.apn, c.user, c.password);
        // The log is captured to show that a refusal does not print the password; "pass" occurs in
        // the first case's password.
        const auto o = clienttest::runLogged("", [&] { return client().genDialUpScripts(1005); });
        EXPECT_EQ(1, o.ret);
        EXPECT_NE(0, ::access(peer().c_str(), F_OK));
        EXPECT_EQ(std::string::npos, o.log.find("pass")) << "no credential logged";
    }
}

// A link planted at the script's path must be replaced by a regular file, with the link's target
// left as it was.
TEST_F(DataCard, AScriptPathIsReplacedNeverFollowed)
{
    dialUp("internet.example", "dial user", "s3cret-pw");
    const std::string victim = at("victim");
    qotest::writeFile(victim, "keep\n");
    // The directory has to exist before the link can be placed in it, since no script has been
    // written yet.
    qo_mkdir_parent(peer().c_str(), 0755);
    ASSERT_EQ(0, ::symlink(victim.c_str(), peer().c_str()));
    client().getDeviceStatus()[0] = 2;
    ASSERT_EQ(0, client().genDialUpScripts(1005));
    EXPECT_EQ("keep\n", qotest::readFile(victim));
    EXPECT_TRUE(S_ISREG(modeOf(peer())));
}

// The redial delay counts from the change to the dial-up connection. The same 10 s after an IPv4
// change does not make a redial due, though the hang-up flag is set.
TEST_F(DataCard, AHungUpDialUpIsDialledAgainIn10Seconds)
{
    ASSERT_EQ(0, m_rootClient->addNetClient(1005, 0));
    stIPC_DialUp_result* status = m_rootClient->getNetClientOBJ(1005)->getStoreOBJ_NetStat()->getPtr_DialUp();
    status->set_hangup(1);
    m_rootClient->onNetConnectChange(1005, KESTA_NETMODE_IPV4);
    g_now.tv_sec += 10;
    EXPECT_FALSE(client().isNeedNetReDial()) << "not the dial-up connection";
    // Back to 500 s, so the dial-up change is stamped there and the redial falls due at 510 s.
    g_now.tv_sec -= 10;
    m_rootClient->onNetConnectChange(1005, KESTA_NETMODE_DIALUP);
    EXPECT_FALSE(client().isNeedNetReDial());
    g_now.tv_sec += 10;
    EXPECT_TRUE(client().isNeedNetReDial());
}

TEST_F(DataCard, DetectionIsDueAfterItsInterval)
{
    CKestaClientOBJ_DataGPS& c = client();
    c.detectDeviceStatus();
    EXPECT_FALSE(c.isDetectNeeded());
    g_now.tv_sec += 4;
    // One microsecond short of 5 s is still too early; 505 s exactly is due.
    g_now.tv_usec = 999999;
    EXPECT_FALSE(c.isDetectNeeded());
    g_now = {505, 0};
    EXPECT_TRUE(c.isDetectNeeded()) << "5 s without a card";
    // The tree holds no device, so the presence words are set by hand to get the interval used
    // with a card. Detected again at 505 s, it is not due at 506 s and is due at 507 s.
    c.getDeviceStatus()[0] = c.getDeviceStatus()[1] = 1;
    c.detectDeviceStatus();
    g_now.tv_sec += 1;
    EXPECT_FALSE(c.isDetectNeeded());
    g_now.tv_sec += 1;
    EXPECT_TRUE(c.isDetectNeeded()) << "2 s with one";
    // The comma operator adds the net client before it is looked up; the cast then shows that port
    // 1005 gets the data card kind.
    EXPECT_NE(nullptr, dynamic_cast<CKestaNetClient_datacard*>(
                           (m_rootClient->addNetClient(1005, 0), m_rootClient->getNetClientOBJ(1005))));
}

// The detection on the detector's worker: while it waits for the new card,
// the caller goes on, a second request is refused, nothing is there to take
// and the signal text reads at once; then the card's status is taken.
TEST_F(DataCard, TheDetectorFindsTheCardOnItsWorkerWhileTheCallerGoesOn)
{
    m_sysfs.addUsbDevice("1-1", "Sierra", "USB 308", "68a3");
    m_sysfs.addDiskNode();
    CModemProcess modem(m_root.path(), "/dev/ttyUSB2", {"--answer", "AT+CSQ=\\r\\n+CSQ: 20,99\\r\\n\\r\\nOK\\r\\n"});
    ASSERT_TRUE(modem.up());
    // Declared outside the detector's block, so the gate outlives the worker that waits on it.
    SGate gate;
    g_gate = &gate;
    g_stDataCardSetting.sleepMs = gatedSleep;
    {
        CKestaDataCardDetector detector;
        int32_t status[KESTA_DCARD_STATUS_WORDS] = {7, 7, 7};
        ASSERT_TRUE(detector.request(false));
        {
            std::unique_lock<std::mutex> lock(gate.lock);
            // The predicate covers a worker that reached the gate before this wait began.
            ASSERT_TRUE(gate.changed.wait_for(lock, std::chrono::seconds(20), [&] { return gate.held; }));
        }
        // A take during the detection must leave the caller's words alone, which the untouched 7
        // shows.
        EXPECT_FALSE(detector.take(status)) << "under way";
        EXPECT_EQ(7, status[0]);
        EXPECT_FALSE(detector.request(false)) << "one detection at a time";
        char info[KESTA_DCARD_INFO_SIZE];
        EXPECT_EQ(0, qospec_datagps_readinfo(status, info));
        EXPECT_STREQ("", info) << "no port ready yet";
        {
            // The flag changes under the lock, so the worker cannot miss it between testing the
            // flag and going to sleep.
            std::lock_guard<std::mutex> lock(gate.lock);
            gate.open = true;
        }
        gate.changed.notify_all();
        ASSERT_TRUE(within20s([&] { return detector.take(status); }));
        EXPECT_EQ(3, status[0]);
        EXPECT_EQ(1, status[1]);
        EXPECT_EQ(0, status[2]);
        EXPECT_FALSE(detector.take(status)) << "taken once";
        qospec_datagps_readinfo(status, info);
        EXPECT_STREQ("-73dBm (+CSQ: 20,99)", info);
    }
    // Cleared after the detector has gone, when no worker uses the gate any more.
    g_gate = nullptr;
}

// The client's detector runs each due detection; the status it takes is the
// device status and schedules the next one (2 s with a card). The detector
// goes with the client.
TEST_F(DataCard, TheClientsDetectorRunsTheDueDetectionAndSchedulesTheNext)
{
    m_sysfs.addUsbDevice("1-1.2", "Sierra", "USB 308", "68a3");
    m_sysfs.addDiskNode();
    CModemProcess modem(m_root.path(), "/dev/ttyUSB2", {"--answer", "AT+CSQ=\\r\\n+CSQ: 20,99\\r\\n\\r\\nOK\\r\\n"});
    ASSERT_TRUE(modem.up());
    // Before startDetector a step does nothing and returns 0.
    EXPECT_EQ(0, client().stepDetection()) << "no detector";
    ASSERT_EQ(0, client().startDetector());
    ASSERT_EQ(1, client().isDetectorStarted());
    ASSERT_TRUE(client().isDetectNeeded());
    // A step returns 1 when it has taken a finished status, so it is repeated until the worker is
    // done. The injected clock stays at 500 s meanwhile, which puts the next detection at exactly
    // 502 s.
    ASSERT_TRUE(within20s([&] { return client().stepDetection() == 1; }));
    EXPECT_EQ(3, client().getDeviceStatus()[0]);
    EXPECT_EQ(1, client().isDeviceExist());
    EXPECT_FALSE(client().isDetectNeeded());
    g_now = {502, 0};
    EXPECT_TRUE(client().isDetectNeeded()) << "2 s with a card";
}

}  // namespace
