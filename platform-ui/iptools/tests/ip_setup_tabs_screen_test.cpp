// The port, PPPoE and IPv6 set-up tabs on a frame buffer of their own: the
// port tab with its speed and duplex rows and "Apply" below, the PPPoE tab
// with both DNS server rows, the static IPv6 tab; each row's label and
// control drawn where the rows put them.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_EthPortSetup.h"
#include "platform-ui/iptools/KestaIpTools_IPV6Setup.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_PPPoESetup.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "store/KestaUnitOptions.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <vector>

using namespace iptoolstest;

namespace {

class SetupTabsScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
        // An Arvo unit: the port tab has its PHY rows.
        std::vector<uint8_t> about(KESTA_ABOUT_SIZE, 0);
        about[KESTA_ABOUT_EPROM + 17] = 'M';
        about[KESTA_ABOUT_EPROM + 18] = '4';
        m_unit.init(about.data());
        m_saved = g_pKestaUnitOptions;
        g_pKestaUnitOptions = &m_unit;
    }
    void TearDown() override
    {
        IpToolsTest::TearDown();
        g_pKestaUnitOptions = m_saved;
    }
    CWnd* openSetup(int mode)
    {
        CKestaNetClient* net = addClient(1002, mode);
        m_profile = net->getStoreOBJ_NetSetup();
        m_frame->pages = [](int id, void* params) -> CMainPage* {
            return id == 31101 ? new CKestaMiscIpToolsPage("ip tools", *static_cast<const int32_t*>(params)) : nullptr;
        };
        const int32_t word = 1002;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        CMainPage* page = m_frame->getMainPage(31101);
        return page ? page->getChild(105) : nullptr;
    }
    CTabControl* modeTab(int mode)
    {
        CWnd* setup = openSetup(mode);
        CWnd* net = setup ? setup->getChild(CKestaIpTools_Setup::IDC_NETWORK) : nullptr;
        return net ? dynamic_cast<CTabControl*>(net->getChild(CKestaIpTools_NetSetup::IDC_MODETAB)) : nullptr;
    }
    static RECT onScreen(CWnd* parent, CWnd* w)
    {
        RECT wr{0, 0, 0, 0};
        w->getWindowRect(&wr);
        WindowToScreen(parent->getHwnd(), &wr.left, &wr.top);
        WindowToScreen(parent->getHwnd(), &wr.right, &wr.bottom);
        return wr;
    }
    // Each control on its row, and each of the rows drawn in its label and
    // value columns against the background below the last row.
    void expectRows(CTabControl* tab, int firstRow, int rows, const std::vector<std::pair<int, int>>& controls)
    {
        const RECT area = clientOnScreen(tab);
        const int width = area.right - area.left, row = g_stUIScheme.rowHeight;
        const int top = area.top + g_stUIScheme.firstRowOffset, label = width * g_stUIScheme.titlePercent / 100;
        for (const auto& c : controls) {
            SCOPED_TRACE(c.first);
            CWnd* w = tab->getChild(c.first);
            ASSERT_NE(nullptr, w);
            EXPECT_EQ(top + c.second * row, onScreen(tab, w).top);
        }
        guitest::CShot shot;
        ASSERT_TRUE(m_screen->dump(&shot));
        const guitest::SRgb background = shot.at(area.left + 2, top + (firstRow + rows) * row + 10);
        for (int i = firstRow; i < firstRow + rows; ++i) {
            SCOPED_TRACE(i);
            const RECT labelRow{area.left, top + i * row, area.left + label / 2, top + (i + 1) * row};
            EXPECT_GT(shot.countOther(labelRow, background), 20) << "the row's label drawn";
            const RECT valueRow{area.left + label, top + i * row, area.right, top + (i + 1) * row};
            EXPECT_GT(shot.countOther(valueRow, background), 20) << "the row's control drawn";
        }
    }

    CKestaUnitOptions m_unit;
    CKestaUnitOptions* m_saved = nullptr;
    CKestaProfile_NetSetup* m_profile = nullptr;
};

TEST_F(SetupTabsScreen, ThePortTabWithSpeedAndDuplex)
{
    CWnd* setup = openSetup(1);
    ASSERT_NE(nullptr, setup);
    stIPC_ETHPORT_setup* b = m_profile->getPtr_PortSet();
    ASSERT_NE(nullptr, b);
    kestainit_iptools_portset(b);
    b->set_mode(1);
    b->set_neg(2);
    static_cast<CKestaIpTools_Setup*>(setup)->onTabChangeNotify(CKestaIpTools_Setup::IDC_PORT, 1);
    settle();
    auto* tab = dynamic_cast<CKestaIpTools_EthPortSetup*>(setup->getChild(CKestaIpTools_Setup::IDC_PORT));
    ASSERT_NE(nullptr, tab);
    // The profile box on row 0, then Auto-Neg, Speed, Duplex and MAC.
    expectRows(tab, 1, 4, {{102, 1}, {103, 2}, {104, 3}, {106, 4}, {108, 4}});
    CWnd* apply = tab->getChild(CKestaIpTools_EthPortSetup::IDC_APPLY);
    ASSERT_NE(nullptr, apply);
    EXPECT_TRUE(apply->isWindowVisible(1));
    const RECT area = clientOnScreen(tab), ar = onScreen(tab, apply);
    EXPECT_EQ(area.bottom, ar.bottom) << "at the bottom";
    EXPECT_LE(std::abs((ar.left + ar.right) / 2 - (area.left + area.right) / 2), 1) << "centred";
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const guitest::SRgb background = shot.at(area.left + 2, ar.top + 2);
    EXPECT_GT(shot.countOther(ar, background), 50) << "the button drawn";
}

TEST_F(SetupTabsScreen, ThePppoeTabWithBothDnsRows)
{
    CKestaNetClient* net = addClient(1002, 3);
    stIPC_PPPoE_setup* b = net->getStoreOBJ_NetSetup()->getPtr_PPPoE();
    ip_init_pppoe(b);
    b->set_manualdns(1);
    b->set_dns_num(2);
    b->set_username("alice");
    b->set_password("s3cret");
    auto* tab = dynamic_cast<CKestaIpTools_PPPoESetup*>(modeTab(3));
    ASSERT_NE(nullptr, tab);
    expectRows(tab, 0, 4, {{101, 0}, {102, 1}, {103, 2}, {104, 3}, {105, 3}, {106, 4}, {107, 5}});
}

TEST_F(SetupTabsScreen, TheStaticIpv6Tab)
{
    CKestaNetClient* net = addClient(1002, 2);
    stIPC_IPV6_setup* b = net->getStoreOBJ_NetSetup()->getPtr_IPv6();
    ip_init_ipv6(b);
    b->set_type(3);
    b->set_dns_num(2);
    auto* tab = dynamic_cast<CKestaIpTools_IPV6Setup*>(modeTab(2));
    ASSERT_NE(nullptr, tab);
    expectRows(tab, 0, 6, {{101, 0}, {102, 1}, {103, 2}, {104, 3}, {105, 4}, {106, 4}, {107, 5}, {108, 5}, {109, 6}});
}

}  // namespace
