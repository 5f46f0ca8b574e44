// The WiFi wizard on a frame buffer of its own: the tool box's rows idle,
// scanning, associated and with the network up, and the Status sub-tab of
// an association, by regions of the screenshot.
#include "platform-ui/wifi/KestaWiFiWizPage.h"
#include "platform-ui/wifi/KestaWiFiWiz_ConnStatus.h"
#include "platform-ui/wifi/KestaWiFiWiz_Connect.h"

#include "client/KestaNetClient_wifi.h"
#include "gui/framework/CToolBox.h"
#include "platform-ui/shell/tests/support/ShellTest.h"
#include "platform-ui/wifi/tests/support/WifiTest.h"
#include "store/features/FeatureBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <vector>

namespace {

using wifitest::kPort;

class WiFiWizScreen : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        ShellTest::SetUp();
        if (!g_pKestaClient->getNetClientOBJ(kPort)) {
            ASSERT_EQ(0, g_pKestaClient->addNetClient(kPort, 0));
        }
        m_wifi = dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(kPort));
        ASSERT_NE(nullptr, m_wifi);
        m_wifi->getStoreOBJ_NetSetup()->forceOBJValid(1);
        shelltest::hooks().page = [](const std::string& feature, int id, void*) -> CMainPage* {
            return feature == "wifi" && id == 31103 ? new CKestaWiFiWizPage("wifi wiz", kPort) : nullptr;
        };
    }
    void TearDown() override
    {
        closeFrame();
        CKestaWiFiWiz_ConnStatus::s_bNoAdapterShown = 0;
        ShellTest::TearDown();
    }
    static int ink(const guitest::CShot& shot, const RECT& rc) { return shot.countOther(rc, shot.at(rc.left, rc.top)); }
    static int differ(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
    guitest::CShot shot(CWnd* page)
    {
        page->sendWndMessage(page, MSG_MAINTAIN, 0, 0);
        settle();
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
    void associated(int32_t signal)
    {
        stIPC_WIFICONN_result r;
        r.set_valid(1);
        r.set_connecting(1);
        r.set_connected(1);
        r.set_state(3);
        r.set_essid("lab-wpa2");
        r.set_cur_quality(70);
        r.set_cur_signal(signal);
        m_wifi->addDataReport(kPort, 20211, r.wire, static_cast<int>(sizeof r.wire));
    }
    CKestaNetClient_wifi* m_wifi = nullptr;
};

TEST_F(WiFiWizScreen, ToolBoxInTheFourStates)
{
    m_frame->gotoPage(31103, nullptr, 0, 0, 0, 0);
    settle();
    auto* page = dynamic_cast<CKestaWiFiWizPage*>(m_frame->getMainPage(31103));
    ASSERT_NE(nullptr, page);
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    // One region a row: Scan/Stop, Connect AP/Disconnect AP, Connect IP/Disconnect IP.
    std::vector<RECT> rows;
    for (int id : {30431, 30433, 30302}) {
        CWnd* b = box->getChild(id);
        ASSERT_NE(nullptr, b) << id;
        b->showWindow(SW_SHOW, 0);
        rows.push_back(clientOnScreen(b));
        ASSERT_GT(rows.back().right - rows.back().left, 0);
    }
    const guitest::CShot idle = shot(page);
    EXPECT_GT(ink(idle, RECT{0, 0, 800, 460}), 0) << "the screen drawn";
    EXPECT_GT(ink(idle, rows[0]), 0) << "Scan";
    EXPECT_GT(ink(idle, rows[1]), 0) << "Connect AP";
    EXPECT_EQ(0, ink(idle, rows[2])) << "no IP button without an access point";

    std::vector<uint8_t> scan(220, 0);
    scan[0] = 1;
    scan[4] = 1;
    m_wifi->addDataReport(kPort, 20210, scan.data(), static_cast<int>(scan.size()));
    const guitest::CShot scanning = shot(page);
    EXPECT_GT(ink(scanning, rows[0]), 0) << "Stop";
    EXPECT_GT(differ(idle, scanning, rows[0]), 0) << "Stop in Scan's place";

    scan[4] = 0;
    m_wifi->addDataReport(kPort, 20210, scan.data(), static_cast<int>(scan.size()));
    associated(-60);
    const guitest::CShot joined = shot(page);
    EXPECT_GT(ink(joined, rows[1]), 0) << "Disconnect AP";
    EXPECT_GT(differ(idle, joined, rows[1]), 0) << "Disconnect AP in Connect AP's place";
    EXPECT_GT(ink(joined, rows[2]), 0) << "Connect IP";

    m_wifi->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_IPV4);
    stIPC_IPV4_result* v4 = m_wifi->getStoreOBJ_NetStat()->getPtr_IPv4();
    const uint8_t address[4] = {10, 0, 0, 5};
    v4->set_iptype(1);
    v4->set_allstep(KESTA_STEP_PASS);
    v4->set_ipaddr(address);
    const guitest::CShot up = shot(page);
    EXPECT_GT(ink(up, rows[2]), 0) << "Disconnect IP";
    EXPECT_GT(differ(joined, up, rows[2]), 0) << "Disconnect IP in Connect IP's place";
}

TEST_F(WiFiWizScreen, StatusOfAnAssociation)
{
    associated(-60);
    m_frame->gotoPage(31103, nullptr, 0, 0, 0, 0);
    settle();
    auto* page = dynamic_cast<CKestaWiFiWizPage*>(m_frame->getMainPage(31103));
    ASSERT_NE(nullptr, page);
    page->switchToAPTab(1);
    settle();
    auto* connect = dynamic_cast<CKestaWiFiWiz_Connect*>(page->getChild(104));
    ASSERT_NE(nullptr, connect);
    CWnd* status = connect->getChild(102);
    ASSERT_NE(nullptr, status);
    const guitest::CShot s = shot(page);
    EXPECT_GT(ink(s, clientOnScreen(status->getChild(51))), 0) << "Connection Successful";
    EXPECT_GT(ink(s, clientOnScreen(status->getChild(58))), 0) << "-60 dBm";
    EXPECT_GT(ink(s, clientOnScreen(status->getChild(CKestaWiFiWiz_ConnStatus::IDC_QUALITY_BAR))), 0)
        << "the quality bar at 70";
    CWnd* signalBar = status->getChild(CKestaWiFiWiz_ConnStatus::IDC_SIGNAL_BAR);
    ASSERT_NE(nullptr, signalBar);
    EXPECT_EQ(0, signalBar->isWindowVisible(0)) << "no signal bar for dBm";
}

}  // namespace
