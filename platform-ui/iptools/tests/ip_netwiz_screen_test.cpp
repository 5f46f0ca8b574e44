// The Net Wiz page on a frame buffer of its own: the Setup sub-tab draws its
// four method boxes and no fifth; a tap on Start while the port is down
// shows the Results sub-tab and the information box with Start kept; with
// the port up, a tap on Start, then a report, turns the button to Stop, and
// status 6 brings back the same Start pixel for pixel.
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "platform-ui/iptools/KestaDarAdaPage.h"
#include "platform-ui/iptools/KestaDarAda_Discovery.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaDarAdaClient_discover.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <cstring>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// The fixture opens page 31102 for port 1002 on a real drawing surface and finds windows by their
// screen rectangles. The tests feed it taps and hand-made reports, then compare screen dumps.
class NetWizScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
        m_net = addClient(1002, KESTA_NETMODE_IPV4);
        ASSERT_NE(nullptr, m_net);
        auto* disc = dynamic_cast<CKestaDarAdaClient_discover*>(m_net->getClient_nwdiscover());
        ASSERT_NE(nullptr, disc);
        // Marked valid before the page is opened, so that the defaults written by the next call
        // stay in place and no stored profile is loaded over them.
        disc->getProfileOBJ()->forceOBJValid(1);
        kesta_disc_init_setup(static_cast<stIPC_NWDISC_setup*>(disc->getMeasSetupPtr()));
        // The frame asks this factory for a page by id, so it has to be set before gotoPage; an id
        // other than 31102 gets null.
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 31102 ? new CKestaDarAdaPage("net wiz", 1002) : nullptr;
        };
        m_frame->gotoPage(31102, nullptr, 0, 0, 0, 0);
        settle();
        m_wiz = dynamic_cast<CKestaDarAdaPage*>(m_frame->getMainPage(31102));
        ASSERT_NE(nullptr, m_wiz);
    }
    bool tap(CWnd* w)
    {
        // The tap lands on the centre of the window: edges 100 and 180 give x 140. It goes in as
        // screen input rather than as a command, so the window must be visible and uncovered.
        const RECT rc = clientOnScreen(w);
        return m_screen->input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                   std::to_string((rc.top + rc.bottom) / 2),
                               MSG_LBUTTONUP);
    }
    CWnd* button(int id)
    {
        CToolBox* box = m_frame->getToolBox();
        return box ? box->getChild(id) : nullptr;
    }
    // The shot's pixels of a rectangle, row by row.
    static std::vector<guitest::SRgb> region(const guitest::CShot& shot, const RECT& rc)
    {
        // Right and bottom are exclusive: a rectangle 3 wide and 2 high gives 6 pixels. Two
        // results are equal when size and pixels both match.
        std::vector<guitest::SRgb> px;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                px.push_back(shot.at(x, y));
        return px;
    }
    CKestaDarAda_Discovery* tab() { return dynamic_cast<CKestaDarAda_Discovery*>(m_wiz->getTestTab()); }
    CKestaNetClient* m_net = nullptr;
    CKestaDarAdaPage* m_wiz = nullptr;
};

TEST_F(NetWizScreen, TheSetupDrawsFourMethodBoxes)
{
    ASSERT_NE(nullptr, tab());
    CWnd* setup = tab()->getChild(131);
    ASSERT_NE(nullptr, setup);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const RECT arp = clientOnScreen(setup->getChild(33));
    const RECT ping = clientOnScreen(setup->getChild(35));
    for (int id : {33, 34, 35, 36}) {
        SCOPED_TRACE(id);
        ASSERT_NE(nullptr, setup->getChild(id));
        const RECT rc = clientOnScreen(setup->getChild(id));
        // The bottom right pixel inside the box serves as its background colour; with right 120
        // and bottom 40 that is pixel (119, 39). More than 50 pixels must differ from it.
        const guitest::SRgb back = shot.at(rc.right - 1, rc.bottom - 1);
        EXPECT_GT(shot.countOther(rc, back), 50) << "a box and its label drawn";
    }
    EXPECT_EQ(arp.left, ping.left) << "Ping below ARP";
    EXPECT_GT(ping.top, arp.top);
    // Nothing drawn right of Ping: no box for ping broadcast.
    RECT rest = ping;
    // The strip keeps Ping's height and runs from its right edge to that of the setup tab; one
    // pixel of another colour in it fails the test.
    rest.left = ping.right;
    rest.right = clientOnScreen(setup).right;
    EXPECT_EQ(0, shot.countOther(rest, shot.at(rest.left + 1, rest.top + 1)));
}

TEST_F(NetWizScreen, StartTurnsToStopWhileItRunsAndBackAtStatus6)
{
    CWnd* start = button(30411);
    CWnd* stop = button(30412);
    ASSERT_NE(nullptr, start);
    ASSERT_NE(nullptr, stop);
    ASSERT_TRUE(start->isWindowVisible(0));
    ASSERT_FALSE(stop->isWindowVisible(0));
    // Measured while Start is visible; the same rectangle is cut out of all three shots, so the
    // comparisons are about one spot on the screen.
    const RECT place = clientOnScreen(start);
    EXPECT_EQ(place.top, clientOnScreen(stop).top) << "one place for both";
    // This shot has to come before the first tap, as it is the reference for Start at rest.
    guitest::CShot idle;
    ASSERT_TRUE(m_screen->dump(&idle));

    // Down: Results, the box, Start kept.
    ASSERT_TRUE(tap(start));
    settle();
    EXPECT_NE(nullptr, tab()->getChild(132));
    ASSERT_NE(nullptr, popup(30072));
    // The box is closed before Start is tapped a second time.
    m_wiz->closePopupDialog(30072, IDOK);
    settle();
    EXPECT_TRUE(start->isWindowVisible(0));

    IpToolsTest::connect(m_net, "192.168.0.101");
    const uint8_t mask[4] = {255, 255, 255, 0};
    m_net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_ipmask(mask);
    ASSERT_TRUE(tap(start));
    settle();
    EXPECT_TRUE(start->isWindowVisible(0)) << "Start stays until the first report";
    // A report is 116 bytes. Byte 0 is the low byte of the status word and byte 4 that of the
    // phase, so this one says status 4, phase 1.
    std::vector<uint8_t> r(116, 0);
    r[0] = 4;
    r[4] = 1;
    // The report goes straight to the tab's handler, with no network in between; settle() then
    // lets the tool box redraw before the dump.
    tab()->onTestReport(20120, 1002, r.data(), 116);
    settle();
    EXPECT_TRUE(stop->isWindowVisible(0));
    EXPECT_FALSE(start->isWindowVisible(0));
    guitest::CShot running;
    ASSERT_TRUE(m_screen->dump(&running));
    EXPECT_NE(region(idle, place), region(running, place)) << "Stop drawn in Start's place";

    // The buffer is used again with status 6 and phase 15; everything else stays zero, so the
    // change of status is what brings Start back.
    r[0] = 6;
    r[4] = 15;
    tab()->onTestReport(20120, 1002, r.data(), 116);
    settle();
    guitest::CShot done;
    ASSERT_TRUE(m_screen->dump(&done));
    EXPECT_TRUE(start->isWindowVisible(0));
    EXPECT_EQ(region(idle, place), region(done, place)) << "the same Start again";
}

}  // namespace
