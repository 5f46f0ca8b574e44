// What the shell's Bluetooth hooks do: the page factory's step, the icon's
// tap, the unpair at close on a hand-stepped clock, the top bar's refresh
// rule, and the device icon's states.
#include "platform-ui/bluetooth/KestaBTHDevInfoIcon.h"
#include "platform-ui/bluetooth/KestaBlueToothPage.h"
#include "platform-ui/bluetooth/KestaBthShell.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaFeatureNetClients.h"
#include "client/KestaNetClient.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "store/KestaStoreManager.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

using namespace bthtest;

namespace {

int32_t g_clock = 0;
int32_t steppedClock(qo_timeval* record)
{
    if (record) {
        record->tv_sec = g_clock;
        record->tv_usec = 0;
    }
    return g_clock;
}

class BthHooks : public BthShellTest {
protected:
    void TearDown() override
    {
        if (m_savedClock)
            CMainFrame::s_readClock = m_savedClock;
        BthShellTest::TearDown();
    }
    void stepClock(int32_t start)
    {
        m_savedClock = CMainFrame::s_readClock;
        g_clock = start;
        CMainFrame::s_readClock = steppedClock;
    }
    void paired() { feed(20503, pairReport(0, 1, 1, kPhone, 0, 0, {})); }

    int32_t (*m_savedClock)(qo_timeval*) = nullptr;
};

// Counts its paints.
class CCountingIcon : public CKestaBTHDevInfoIcon {
public:
    CCountingIcon() : CKestaBTHDevInfoIcon(nullptr) {}
    int onPaint(CDC* dc) override
    {
        ++paints;
        return CKestaBTHDevInfoIcon::onPaint(dc);
    }
    int paints = 0;
};

TEST_F(BthHooks, ThePageFactoryMakesTheBluetoothPageOnly)
{
    std::unique_ptr<CMainPage> page(kestaBthAllocPage(33105));
    ASSERT_NE(nullptr, dynamic_cast<CKestaBlueToothPage*>(page.get()));
    EXPECT_STREQ("Bluetooth", page->getName());
    for (int id : {33104, 33106, 31101, 0}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(nullptr, kestaBthAllocPage(id));
    }
}

TEST_F(BthHooks, TheIconsTapShowsTheInformationWithThePageOpenElseOpensIt)
{
    std::vector<int> pages;
    m_frame->pages = [&](int id, void*) -> CMainPage* {
        pages.push_back(id);
        return kestaBthAllocPage(id);
    };
    *m_frame->loadedFlag() = 1;
    EXPECT_EQ(0, kestaBthOnCommand(m_frame, 30138, 0));
    EXPECT_EQ(0, kestaBthOnCommand(m_frame, 30137, 4));
    settle();
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(0, kestaBthOnCommand(m_frame, 30138, 4));
    settle();
    EXPECT_EQ(std::vector<int>{33105}, pages);
    ASSERT_NE(nullptr, m_frame->getMainPage(33105));

    std::vector<int> dialogs;
    m_frame->onStep = [&] {
        if (CDialog* d = CWnd::getModalDialog()) {
            dialogs.push_back(d->getID());
            d->endDialog(1, 0);
        }
    };
    EXPECT_EQ(0, kestaBthOnCommand(m_frame, 30138, 4));
    m_frame->onStep = nullptr;
    settle();
    EXPECT_EQ(std::vector<int>{30034}, dialogs);
    EXPECT_EQ(std::vector<int>{33105}, pages) << "not opened twice";
}

TEST_F(BthHooks, ACloseWithoutAPairedDeviceSendsNothing)
{
    const uint64_t from = m_daemons->NextSeq();
    EXPECT_EQ(0, kestaBthUnpairAtClose(m_frame));
    EXPECT_TRUE(m_daemons->Received(from).empty());
}

TEST_F(BthHooks, AnUnansweredUnpairTimesOutOnceFiveWholeSecondsHavePassed)
{
    ASSERT_EQ(0u, send("drop 10505 all").rfind("ok", 0));
    paired();
    ASSERT_EQ(1, bth()->isDevicePaired());
    stepClock(1000);
    int steps = 0;
    // Each receive step takes a quarter of a second.
    int32_t quarters = 0;
    m_frame->onStep = [&] {
        ++steps;
        g_clock = 1000 + ++quarters / 4;
    };
    const uint64_t from = m_daemons->NextSeq();
    EXPECT_EQ(-1, kestaBthUnpairAtClose(m_frame));
    m_frame->onStep = nullptr;
    EXPECT_EQ(1006, g_clock) << "past start + 5";
    EXPECT_GE(quarters, 5 * 4);
    EXPECT_LT(quarters, 6 * 4 + 1);
    daemonsim::test::SReceivedUnit unit;
    ASSERT_TRUE(m_daemons->WaitFor(10505, 5000, &unit, from));
    EXPECT_EQ(32u + 64u, unit.length);
}

TEST_F(BthHooks, AnAnsweredUnpairEndsTheWait)
{
    // The stand-in answers the unpair with an unpaired report.
    paired();
    stepClock(50);
    m_frame->onStep = [&] { ++g_clock; };
    EXPECT_EQ(1, kestaBthUnpairAtClose(m_frame));
    m_frame->onStep = nullptr;
    EXPECT_EQ(0, bth()->isDevicePaired());
    EXPECT_LE(g_clock, 54) << "ended before the deadline";
}

TEST_F(BthHooks, AnUnpairReportFromElsewhereEndsTheWaitToo)
{
    ASSERT_EQ(0u, send("drop 10505 all").rfind("ok", 0));
    paired();
    stepClock(50);
    m_frame->onStep = [&] {
        ++g_clock;
        if (g_clock == 52)
            feed(20503, pairReport(0, 0, 0, kPhone, 0, 0, {}));
    };
    EXPECT_EQ(1, kestaBthUnpairAtClose(m_frame));
    m_frame->onStep = nullptr;
    EXPECT_EQ(0, bth()->isDevicePaired());
    EXPECT_EQ(52, g_clock);
}

TEST_F(BthHooks, TheTopBarRefreshesTheIconOnItsReports)
{
    const struct {
        int type, port, need;
    } cases[] = {{20000, 0, 1},    {20500, 0, 1},    {20503, 0, 1}, {20105, 1004, 1},
                 {20105, 1006, 0}, {20105, 1002, 0}, {20502, 0, 0}, {20003, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        int ids[4] = {7, 7, 7, 7};
        EXPECT_EQ(c.need, kestaBthTopIcons(c.type, c.port, ids));
        EXPECT_EQ(c.need ? 30138 : 7, ids[0]);
        EXPECT_EQ(7, ids[1]) << "the caller ends the list";
        EXPECT_EQ(c.need, kestaBthTopIcons(c.type, c.port, nullptr));
    }
    std::unique_ptr<CWnd> icon(kestaBthAllocIcon(30138));
    EXPECT_NE(nullptr, dynamic_cast<CKestaBTHDevInfoIcon*>(icon.get()));
}

TEST_F(BthHooks, TheIconsImageFollowsReadyPairedAndConnected)
{
    const struct {
        int valid, ready, paired, connected, image;
    } cases[] = {{0, 1, 1, 1, -1}, {1, 0, 0, 0, -1}, {1, 0, 1, 1, -1}, {1, 1, 0, 0, 3},
                 {1, 1, 0, 1, 3},  {1, 1, 1, 0, 1},  {1, 1, 1, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.valid << c.ready << c.paired << c.connected);
        EXPECT_EQ(c.image, CKestaBTHDevInfoIcon::iconIndexOf(c.valid, c.ready, c.paired, c.connected));
    }
    CKestaBTHDevInfoIcon icon(nullptr);
    EXPECT_STREQ("TB_BlueTooth_4states.png", icon.onGetIconFileName());
    EXPECT_EQ(4, icon.onGetPaintIconNumber());
    EXPECT_EQ(-1, icon.onGetPaintIconIndex()) << "nothing before the first maintain";
}

TEST_F(BthHooks, TheIconShowsHidesAndRepaintsOnlyOnAChange)
{
    auto* icon = new CCountingIcon;
    ASSERT_TRUE(icon->createWindow(0, 0, 32, 32, 30138, m_frame, WS_VISIBLE, 0));
    pump();
    // No adapter: hidden, and nothing to draw.
    icon->sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
    pump();
    EXPECT_FALSE(icon->isWindowVisible(0));
    EXPECT_EQ(-1, icon->onGetPaintIconIndex());

    feed(20500, deviceStatus(1, 1, kPhone, "hci0", "Acme"));
    icon->sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
    pump();
    EXPECT_TRUE(icon->isWindowVisible(0));
    EXPECT_EQ(3, icon->onGetPaintIconIndex());
    paired();
    icon->sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
    pump();
    EXPECT_EQ(1, icon->onGetPaintIconIndex());
    const int paints = icon->paints;
    EXPECT_GT(paints, 0);
    for (int i = 0; i < 3; ++i)
        icon->sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
    pump();
    EXPECT_EQ(paints, icon->paints) << "unchanged values repaint nothing";
    // Dial-up over the phone connected on port 1004 (switched on, all steps passed).
    if (!g_pKestaClient->getNetClientOBJ(1004)) {
        ASSERT_EQ(0, g_pKestaClient->addNetClient(1004, 0));
    }
    CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1004);
    ASSERT_NE(nullptr, net->getStoreOBJ_NetSetup());
    net->getStoreOBJ_NetSetup()->setNetMode(4);
    net->getStoreOBJ_NetSetup()->forceOBJValid(1);
    std::vector<uint8_t> dialup = shelltest::words({0, 1, 6});
    dialup.resize(88, 0);
    net->addDataReport(1004, 20105, dialup.data(), static_cast<int>(dialup.size()));
    ASSERT_EQ(1, net->isNetConnected());
    icon->sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
    pump();
    EXPECT_EQ(2, icon->onGetPaintIconIndex());
    EXPECT_GT(icon->paints, paints);
    icon->setStatus(0, 1, 1);
    pump();
    EXPECT_FALSE(icon->isWindowVisible(0));
    icon->destroyWindow(0);
    delete icon;
}

// The PAN port's client with a connection status: the store keeps no
// documents of port 1006, so it borrows the dial-up port's status type.
class CPanClient : public CKestaNetClient_bthpan {
public:
    int onInitOBJ(const void* init) override
    {
        CKestaNetClient_bthpan::onInitOBJ(init);
        if (!m_pNetStat && g_pKestaStoreManager)
            m_pNetStat = dynamic_cast<CKestaResult_NetStat*>(g_pKestaStoreManager->allocStoreOBJ(1004, 12100));
        return 0;
    }
};

// A network client of the port, connected or not, by its status report.
void connectPort(int port, bool connected)
{
    if (!g_pKestaClient->getNetClientOBJ(port)) {
        ASSERT_EQ(0, g_pKestaClient->addNetClient(port, 0));
    }
    CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(port);
    ASSERT_NE(nullptr, net);
    std::vector<uint8_t> report;
    int type = 0;
    if (port == 1004) {
        // Dial-up: switched on, all steps passed (or still in progress).
        ASSERT_NE(nullptr, net->getStoreOBJ_NetSetup());
        net->getStoreOBJ_NetSetup()->forceOBJValid(1);
        net->getStoreOBJ_NetSetup()->setNetMode(4);
        report = shelltest::words({0, 1, connected ? 6 : 1});
        report.resize(88, 0);
        type = 20105;
    } else {
        // The PAN port on IPv4: an address type and all steps passed.
        report = shelltest::words({0, 0, connected ? 6 : 1, 1});
        report.resize(180, 0);
        type = 20106;
    }
    net->addDataReport(port, type, report.data(), static_cast<int>(report.size()));
    ASSERT_EQ(connected ? 1 : 0, net->isNetConnected()) << port;
}

TEST_F(BthHooks, ThePanPortCountsAsConnectedWhenTheDialUpPortIsNot)
{
    static_cast<shelltest::CTestRootClient*>(g_pKestaClient)->netClients = [](int port) -> CKestaNetClient* {
        return port == 1006 ? new CPanClient : nullptr;
    };
    auto* icon = new CCountingIcon;
    ASSERT_TRUE(icon->createWindow(0, 0, 32, 32, 30138, m_frame, WS_VISIBLE, 0));
    feed(20500, deviceStatus(1, 1, kPhone, "hci0", "Acme"));
    paired();
    struct SCase {
        const char* what;
        int dialUp;  // -1 no client, else connected
        int pan;
        int image;
    } cases[] = {
        {"no network client", -1, -1, 1}, {"dial-up not connected, no PAN client", 0, -1, 1},
        {"both not connected", 0, 0, 1},  {"PAN connected, dial-up not", 0, 1, 2},
        {"both connected", 1, 1, 2},      {"dial-up connected, PAN not", 1, 0, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dialUp >= 0)
            connectPort(1004, c.dialUp != 0);
        if (c.pan >= 0)
            connectPort(1006, c.pan != 0);
        icon->sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
        pump();
        EXPECT_EQ(c.image, icon->onGetPaintIconIndex());
        EXPECT_TRUE(icon->isWindowVisible(0));
    }
    icon->destroyWindow(0);
    delete icon;
}

}  // namespace
