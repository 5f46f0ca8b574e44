// The dial-up tabs on a frame buffer of their own: the set-up tab with both
// DNS rows (the DNS label in the first 35 % of the label column, the box in
// the rest), and the Status tab of a dial-up port after the stand-in walked
// its connect to the pass.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaDialUpNet_Setup.h"
#include "platform-ui/iptools/KestaIpTools_Connect.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>

using namespace iptoolstest;

namespace {

// The fixture opens the page through the frame, as the user would reach it, and then compares
// pixels of a dumped frame buffer with text drawn by the same font and colours.
class DialUpScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        // Both fields are set ahead of the base SetUp(), which could not take them into account if
        // they came later.
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
    }
    // A null tab gives an empty text, so a caller can poll for a caption before the tab exists.
    static std::string text(CTabControl* t, int id)
    {
        char buf[256] = "";
        if (t)
            t->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    // Pixels of the window that differ from its text drawn left and centred
    // on one line over the colour of its bottom right corner.
    int diff(const guitest::CShot& shot, CWnd* w, const std::string& t)
    {
        // The bottom right pixel stands for the background, so a text that reached that corner
        // would spoil the comparison.
        const RECT rc = clientOnScreen(w);
        const guitest::SRgb bg = shot.at(rc.right - 1, rc.bottom - 1);
        return guitest::countDiffText(shot, rc, t.c_str(), GetWindowFont(w->getHwnd()),
                                      GetVCtrlFgColor(w->getHwnd(), 0), RGB2Pixel(HDC_SCREEN, bg.r, bg.g, bg.b),
                                      DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // Counts the pixels unlike the corner colour, whatever they show. It backs up diff(), which
    // would also be 0 for an empty text on a blank window.
    int ink(const guitest::CShot& shot, CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        return shot.countOther(rc, shot.at(rc.right - 1, rc.bottom - 1));
    }
    // getWindowRect() is taken as relative to the parent, so both corners are moved by the
    // parent's window origin to match the coordinates of the shot.
    static RECT onScreen(CWnd* parent, CWnd* w)
    {
        RECT wr{0, 0, 0, 0};
        w->getWindowRect(&wr);
        WindowToScreen(parent->getHwnd(), &wr.left, &wr.top);
        WindowToScreen(parent->getHwnd(), &wr.right, &wr.bottom);
        return wr;
    }
    // Page 31101 of the port shown by the frame.
    CKestaMiscIpToolsPage* openTools()
    {
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 31101 ? new CKestaMiscIpToolsPage("ip tools", kManPort) : nullptr;
        };
        const int32_t word = kManPort;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        // The cast gives null when the frame holds no such page, and the tests assert on that
        // before they go on.
        return dynamic_cast<CKestaMiscIpToolsPage*>(m_frame->getMainPage(31101));
    }
    static CWnd* labelOf(CWnd* t, const char* caption)
    {
        for (CWnd* c = t->getNextChild(nullptr); c; c = t->getNextChild(c)) {
            char buf[64] = "";
            // Labels carry id 0, which keeps an edit or a box with the same caption out. The
            // caption must match in full and in case.
            if (c->getID() == 0 && c->getCaption(buf, sizeof buf) == 0 && std::strcmp(buf, caption) == 0)
                return c;
        }
        return nullptr;
    }
    CKestaNetClient* m_net = nullptr;
};

TEST_F(DialUpScreen, TheSetupTabWithBothDnsRows)
{
    m_net = addClient(kManPort, KESTA_NETMODE_DIALUP);
    ASSERT_NE(nullptr, m_net);
    // The block is cleared and filled before the tab is created, because the tab lays out its rows
    // from what is stored at that time.
    stIPC_DialUp_setup* b = m_net->getStoreOBJ_NetSetup()->getPtr_DialUp();
    *b = stIPC_DialUp_setup{};
    b->set_apn("internet.example");
    b->set_username("alice");
    // The value 1 brings the second DNS row, child 108, which the checks below need.
    b->set_dnstype(1);
    inet_pton(AF_INET, "10.0.0.53", b->dns_server1());
    inet_pton(AF_INET, "10.0.0.54", b->dns_server2());
    CMainPage* page = openTools();
    ASSERT_NE(nullptr, page);
    RECT area{0, 0, 0, 0};
    page->getClientRect(&area);
    // The page's own tabs hidden: the set-up tab alone over its area.
    for (CWnd* c = page->getNextChild(nullptr); c; c = page->getNextChild(c))
        c->showWindow(SW_HIDE, 1);
    auto* tab = new CKestaDialUpNet_Setup("DialUp Setup", kManPort);
    ASSERT_EQ(1, tab->createWindow(0, 0, area.right - area.left, area.bottom - area.top, 4001, page, WS_VISIBLE, 0));
    settle();
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));

    const RECT t = clientOnScreen(tab);
    // Integer division cuts the fraction, and the expected edges have to be cut the same way. With
    // a width of 400 and a titlePercent of 30 the column is 120 wide, the DNS label ends at 120 *
    // 35 / 100 = 42 and the box runs from 42 to 120.
    const int label = (t.right - t.left) * g_stUIScheme.titlePercent / 100;
    CWnd* dns = labelOf(tab, "DNS");
    ASSERT_NE(nullptr, dns);
    const RECT l = onScreen(tab, dns), box = onScreen(tab, tab->getChild(106));
    EXPECT_EQ(t.left, l.left);
    EXPECT_EQ(t.left + label * 35 / 100, l.right);
    EXPECT_EQ(l.right, box.left);
    EXPECT_EQ(t.left + label, box.right);
    EXPECT_EQ(0, diff(shot, dns, "DNS")) << "the label drawn in its 35 %";
    // The tab's colour below its last row.
    const guitest::SRgb back = shot.at(t.left + 2, onScreen(tab, tab->getChild(108)).bottom + 10);
    EXPECT_GT(shot.countOther(box, back), 20) << "the box drawn in the other 65 %";
    for (const char* name : {"APN", "User Name", "Password"}) {
        SCOPED_TRACE(name);
        CWnd* w = labelOf(tab, name);
        ASSERT_NE(nullptr, w);
        EXPECT_EQ(0, diff(shot, w, name));
    }
    for (int id : {103, 104, 107, 108}) {
        SCOPED_TRACE(id);
        ASSERT_NE(nullptr, tab->getChild(id));
        EXPECT_GT(shot.countOther(onScreen(tab, tab->getChild(id)), back), 20) << "\"" << text(tab, id) << "\" drawn";
    }
    EXPECT_EQ(g_stUIScheme.rowHeight, clientOnScreen(tab->getChild(108)).top - clientOnScreen(tab->getChild(107)).top);
}

TEST_F(DialUpScreen, TheStatusTabAfterTheWalk)
{
    ASSERT_EQ("ok", send("walk step 20"));
    m_net = addClient(kManPort, KESTA_NETMODE_DIALUP);
    ASSERT_NE(nullptr, m_net);
    // Seven 32-bit words make the 28 bytes passed below. The report is in place before the page
    // opens and the button is tapped.
    const std::vector<uint8_t> up = shelltest::words({6, 1, 3, 2, 0, 0, 0});
    m_net->addDataReport(kManPort, 20103, up.data(), 28);
    auto* tools = openTools();
    ASSERT_NE(nullptr, tools);
    CWnd* button = box() ? box()->getChild(30302) : nullptr;
    ASSERT_NE(nullptr, button);
    const RECT b = clientOnScreen(button);
    // The tap goes to the middle of the button through the screen's input, so it also covers the
    // way from a touch to the command. Edges at 100 and 180 give 140.
    ASSERT_TRUE(m_screen->input(
        "tap " + std::to_string((b.left + b.right) / 2) + " " + std::to_string((b.top + b.bottom) / 2), MSG_LBUTTONUP));
    settle();
    // Looked up afresh on every call, since the connect tab and its status tab need not exist yet
    // while the loop below polls.
    const auto tab = [&]() -> CTabControl* {
        auto* c = dynamic_cast<CKestaIpTools_Connect*>(tools->getChild(106));
        return c ? dynamic_cast<CTabControl*>(c->getStatusTab()) : nullptr;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (text(tab(), 101) != "PASS" && std::chrono::steady_clock::now() < deadline) {
        m_frame->onReceiveIPC(10);
        pump();
    }
    settle();
    // The loop also ends at its deadline, so the pass is asserted before the screen is dumped.
    ASSERT_EQ("PASS", text(tab(), 101));
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    for (int id : {101, 106, 107, 108}) {
        SCOPED_TRACE(id);
        CWnd* w = tab()->getChild(id);
        ASSERT_NE(nullptr, w);
        // Without this floor an empty caption in an empty window would satisfy the comparison
        // below.
        EXPECT_GT(ink(shot, w), 10) << "a text drawn";
        EXPECT_EQ(0, diff(shot, w, text(tab(), id))) << "\"" << text(tab(), id) << "\" on the screen";
    }
    EXPECT_EQ("192.168.0.101", text(tab(), 106));
    for (const char* name : {"Connection Status:", "Local IP", "Remote IP", "DNS IP", "Second DNS"}) {
        SCOPED_TRACE(name);
        CWnd* w = labelOf(tab(), name);
        ASSERT_NE(nullptr, w);
        EXPECT_EQ(0, diff(shot, w, name));
    }
}

}  // namespace
