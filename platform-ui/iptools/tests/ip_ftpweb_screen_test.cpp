// The Web/FTP tab on a frame buffer of its own: the setup rows where the
// layout puts them, and a Start tap that brings the result forward while
// the stand-in's download from a loopback FTP server fills it.
#include "platform-ui/iptools/KestaIpTools_Ftpweb.h"
#include "platform-ui/iptools/KestaIpTools_FtpwebSetup.h"
#include "platform-ui/iptools/KestaNetTest_ResultTab.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"
#include "platform/daemons/tests/support/LoopbackServers.h"

#include "client/KestaNetTestClient_copy.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpFtpBlocks.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <chrono>
#include <fstream>

using namespace iptoolstest;

namespace {

// Runs the tab inside its real page on a rendered screen, so that taps travel through the screen's
// input and the checks can look at drawn pixels as well as at window positions.
class FtpwebScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        // Both values are assigned before the base SetUp, so that it already runs with them.
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, 1);
        ASSERT_NE(nullptr, m_net);
        connect(m_net, "192.168.1.10");
        m_net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_withdns(1);
        // The page factory answers id 31101 alone; a request for another id gets a null pointer.
        // It captures nothing, so the port comes from the constant.
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 31101 ? new CKestaMiscIpToolsPage("ip tools", kManPort) : nullptr;
        };
        // The page parameter is the port, handed over as one raw 32-bit word together with its
        // size.
        const int32_t word = kManPort;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        m_tools = dynamic_cast<CKestaMiscIpToolsPage*>(m_frame->getMainPage(31101));
        ASSERT_NE(nullptr, m_tools);
        // The tab is selected by id and the change is then notified by hand. The child with id 109
        // is looked up after settle(), when the switch has been worked off.
        m_tools->setCurTabById(109);
        m_tools->onTabChangeNotify(109, -1);
        settle();
        m_tab = dynamic_cast<CKestaIpTools_Ftpweb*>(m_tools->getChild(109));
        ASSERT_NE(nullptr, m_tab);
    }
    // Taps the middle of a window in screen coordinates: a left edge of 100 and a right edge of
    // 140 give x = 120. The result is that of the input call, which is told to expect a button
    // release.
    bool tap(CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        return m_screen->input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                   std::to_string((rc.top + rc.bottom) / 2),
                               MSG_LBUTTONUP);
    }
    // Receives and pumps until the condition holds, which is tested first, so one that is already
    // true costs no receive. The deadline is looked at between rounds, so a long receive can
    // overrun the 10 seconds. Windows are settled on success alone.
    template <class F>
    bool until(F done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_frame->onReceiveIPC(20000);
            pump();
        }
        settle();
        return true;
    }
    // Borrowed pointers, looked up in SetUp and not deleted by the fixture.
    CKestaNetClient* m_net = nullptr;
    CKestaMiscIpToolsPage* m_tools = nullptr;
    CKestaIpTools_Ftpweb* m_tab = nullptr;
};

TEST_F(FtpwebScreen, TheModeRowsThenTheProfileAndTheDownloadRowsSitInTheirColumns)
{
    auto* setup = dynamic_cast<CKestaIpTools_FtpwebSetup*>(m_tab->getChild(101));
    ASSERT_NE(nullptr, setup);
    auto* form = dynamic_cast<CTabControl*>(setup->getChild(201));
    ASSERT_NE(nullptr, form);
    const RECT s = clientOnScreen(setup);
    const RECT f = clientOnScreen(form);
    const int width = s.right - s.left;
    // Integer arithmetic: a width of 480 with a titlePercent of 30 would put the column border at
    // 144.
    const int label = width * g_stUIScheme.titlePercent / 100;
    const int row = g_stUIScheme.rowHeight;
    EXPECT_EQ(s.top + 2 * row, f.top) << "the form below the two mode rows";
    // The form's first row holds child 101, so the edit rows begin one row further down plus the
    // scheme's offset.
    const int top = f.top + row + g_stUIScheme.firstRowOffset;
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    // The reference colour is one pixel near the lower left corner of the setup sheet; a cell
    // counts as drawn when enough of its pixels differ from it.
    const guitest::SRgb back = shot.at(s.left + 2, s.bottom - 2);
    // Owner, id, left, right, top.
    const struct {
        // left and right are offsets from the sheet's left edge, while y is already a screen
        // coordinate. The last row is split: with label 144 and width 480, child 204 spans 72 to
        // 144 and child 205 spans 312 to 480.
        CTabControl* owner;
        int id, left, right, y;
    } cells[] = {{setup, 111, label, width, s.top},
                 {setup, 112, label, width, s.top + row},
                 {form, 101, 0, width, f.top},
                 {form, 201, label, width, top},
                 {form, 202, label, width, top + row},
                 {form, 203, label, width, top + 2 * row},
                 {form, 204, label / 2, label, top + 3 * row},
                 {form, 205, label + (width - label) / 2, width, top + 3 * row}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.id);
        CWnd* w = c.owner->getChild(c.id);
        ASSERT_NE(nullptr, w);
        const RECT r = clientOnScreen(w);
        // Two pixels of tolerance absorb borders and rounding; the bottom edge is not compared.
        EXPECT_NEAR(s.left + c.left, r.left, 2);
        EXPECT_NEAR(s.left + c.right, r.right, 2);
        EXPECT_NEAR(c.y, r.top, 2);
        EXPECT_GT(shot.countOther(r, back), 10) << "drawn";
    }
}

TEST_F(FtpwebScreen, AStartTapShowsTheResultWhichTheDownloadFills)
{
    // Declared before the server, so the directory is removed after the server is destroyed.
    qvfb::test::CTempDir files;
    std::ofstream(files.Path() + "/file-1M", std::ios::binary) << std::string(1048576, 'd');
    daemonsim::test::CLoopbackFtpServer ftp(files.Path());
    ASSERT_TRUE(ftp.Start());
    // rfind with position 0 is a prefix test: it yields 0 just when the reply begins with "ok".
    ASSERT_EQ(0u, send("transfer period 100").rfind("ok", 0));
    auto* client = dynamic_cast<CKestaNetTestClient_ftpget*>(m_net->getClient_ftpget());
    ASSERT_NE(nullptr, client);
    auto* setup = static_cast<stIPC_FTPGET_setup*>(client->getMeasSetupPtr());
    setup->set_srvhost(("127.0.0.1:" + std::to_string(ftp.Port())).c_str());
    setup->set_path("/file-1M");
    CWnd* start = box() ? box()->getChild(30305) : nullptr;
    ASSERT_NE(nullptr, start);
    ASSERT_TRUE(tap(start));
    settle();
    auto* result = dynamic_cast<CKestaNetTest_ResultTab*>(m_tab->getChild(102));
    ASSERT_NE(nullptr, result) << "the result sub-tab in front";
    // The tab keeps a child window for the sub-tab in front, so the setup sheet is gone once the
    // result shows.
    EXPECT_EQ(nullptr, m_tab->getChild(101));
    auto* r = static_cast<stIPC_FTPGET_result*>(client->getMeasResultPtr());
    // Both conditions are awaited: the final step in the stored result and the tab's own view that
    // nothing is left to stop.
    ASSERT_TRUE(until([&] { return r->overall_step() == 6 && !m_tab->isAbleStopTest(); }));
    auto* table = dynamic_cast<CTabControl*>(result->getCurRetTab());
    ASSERT_NE(nullptr, table);
    char status[64] = "", size[64] = "";
    table->getChildCaption(101, status, sizeof status);
    table->getChildCaption(104, size, sizeof size);
    EXPECT_STREQ("PASS", status);
    // The served file is 1048576 bytes long, which is exactly one binary megabyte.
    EXPECT_STREQ("1.000 MB", size);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const RECT cell = clientOnScreen(table->getChild(101));
    const RECT t = clientOnScreen(table);
    EXPECT_GT(shot.countOther(cell, shot.at(t.left + 2, t.bottom - 40)), 10) << "the status drawn";
    ftp.Stop();
}

}  // namespace
