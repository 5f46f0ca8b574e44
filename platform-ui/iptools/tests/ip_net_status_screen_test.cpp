// The Status tab on a frame buffer of its own while the stand-in walks the
// connection: the IPv4 tab with its address step in progress, then after
// the pass, and the PPPoE tab with the modem's hang-up; each value drawn
// where its row puts it. During DHCP the DNS row holds "DNS IP" alone, its
// value column empty; a lease of two servers puts both pairs on the row.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_Connect.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// Runs the tab on a real drawing surface, so a test can compare the text a control holds with the
// pixels it left. Each test starts a walk, taps Connect, waits for a caption and then dumps the
// screen.
class NetStatusScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        // Both members must be set before the base class's SetUp(), which runs with whatever they
        // hold at that point.
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
    }
    void start(int mode, const std::vector<std::string>& lines)
    {
        // The walk is laid down before there is a client, so no connect can run ahead of it. A
        // line not answered with "ok" stops the set-up.
        for (const std::string& l : lines)
            ASSERT_EQ("ok", send(l)) << l;
        m_net = addClient(1002, mode);
        ASSERT_NE(nullptr, m_net);
        // Seven words of four bytes each, which is the 28 passed as the length below.
        const std::vector<uint8_t> up = shelltest::words({6, 1, 3, 2, 0, 0, 0});
        m_net->addDataReport(1002, 20103, up.data(), 28);
        // The page factory has to be in place before gotoPage() asks for 31101. Other ids get no
        // page.
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 31101 ? new CKestaMiscIpToolsPage("ip tools", 1002) : nullptr;
        };
        const int32_t word = 1002;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        m_tools = dynamic_cast<CKestaMiscIpToolsPage*>(m_frame->getMainPage(31101));
        ASSERT_NE(nullptr, m_tools);
    }
    // Looked up at each call and null while there is no connect window or no status tab in it, so
    // the helpers below can be polled at any time.
    CTabControl* tab()
    {
        auto* c = dynamic_cast<CKestaIpTools_Connect*>(m_tools->getChild(106));
        return c ? dynamic_cast<CTabControl*>(c->getStatusTab()) : nullptr;
    }
    // Without a tab or a caption the result is the empty string, so a wait for an empty text also
    // ends when the tab is gone.
    std::string text(int id)
    {
        char buf[256] = "";
        if (CTabControl* t = tab())
            t->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    // Tests the condition first, then takes in messages and pumps the windows, until it holds or
    // ten seconds have passed. The settle at the end lets pending painting finish, so a screen
    // dumped right after a true result matches the captions read.
    bool until(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_frame->onReceiveIPC(10);
            pump();
        }
        settle();
        return true;
    }
    // Connect at the tool box's first row, tapped on the screen.
    bool tapConnect()
    {
        CWnd* button = box() ? box()->getChild(30302) : nullptr;
        if (!button)
            return false;
        // The tap goes to the middle of the button: edges at 100 and 160 give 130.
        const RECT rc = clientOnScreen(button);
        return m_screen->input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                   std::to_string((rc.top + rc.bottom) / 2),
                               MSG_LBUTTONUP);
    }
    // Pixels of the value's rectangle that differ from its text drawn left
    // and centred on one line over the colour of its bottom right corner;
    // with an empty text, the pixels that differ from that colour.
    int diff(const guitest::CShot& shot, int id)
    {
        // The -1 for a control that does not exist cannot be taken for a match, which is 0.
        CWnd* w = tab() ? tab()->getChild(id) : nullptr;
        if (!w)
            return -1;
        const RECT rc = clientOnScreen(w);
        // The right and bottom edges lie outside the rectangle, hence the 1 taken off. Text is
        // drawn from the left, so this corner is expected to show plain background.
        const guitest::SRgb bg = shot.at(rc.right - 1, rc.bottom - 1);
        const std::string t = text(id);
        if (t.empty())
            return shot.countOther(rc, bg);
        // The expected text is drawn with the control's own font and foreground colour, so a
        // difference comes from the content or its place and not from the style.
        return guitest::countDiffText(shot, rc, t.c_str(), GetWindowFont(w->getHwnd()),
                                      GetVCtrlFgColor(w->getHwnd(), 0), RGB2Pixel(HDC_SCREEN, bg.r, bg.g, bg.b),
                                      DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // Pixels of the value's rectangle that differ from its background.
    int ink(const guitest::CShot& shot, int id)
    {
        // Here -1 fails both kinds of check made on the result, more than 10 and exactly 0.
        CWnd* w = tab() ? tab()->getChild(id) : nullptr;
        if (!w)
            return -1;
        const RECT rc = clientOnScreen(w);
        return shot.countOther(rc, shot.at(rc.right - 1, rc.bottom - 1));
    }

    CKestaNetClient* m_net = nullptr;
    CKestaMiscIpToolsPage* m_tools = nullptr;
};

TEST_F(NetStatusScreen, TheIpv4TabWhileTheAddressIsInProgressThenPassed)
{
    start(1, {"walk step 20", "walk stop ip"});
    // The type has to be in the profile before the tap, because the connect starts from it.
    m_net->getStoreOBJ_NetSetup()->getPtr_IPv4()->set_type(1);
    ASSERT_TRUE(tapConnect());
    settle();
    ASSERT_TRUE(until([&] { return text(59) == "In Progress..."; })) << text(59);
    guitest::CShot during;
    ASSERT_TRUE(m_screen->dump(&during));
    EXPECT_EQ("PASS", text(58));
    EXPECT_EQ("192.168.0.1:67", text(51));
    // Both checks are needed. A blank control with an empty caption has a diff of 0, so only the
    // ink count proves that something was drawn.
    for (int id : {51, 52, 58, 59}) {
        SCOPED_TRACE(id);
        EXPECT_GT(ink(during, id), 10) << "a text drawn";
        EXPECT_EQ(0, diff(during, id)) << "\"" << text(id) << "\" on the screen";
    }
    for (int id : {53, 54, 55, 60}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(0, ink(during, id)) << "empty until its step passed";
    }

    // The walk to its end: Disconnect, then Connect again.
    ASSERT_EQ("ok", send("walk stop off"));
    m_tools->onCommand(30303, 0, nullptr);
    // Waits for the connection to be down and for the first walk's caption to be gone, so that the
    // second walk starts from a cleared tab.
    ASSERT_TRUE(until([&] { return m_net->isNetConnected() == 0 && text(59).empty(); }));
    ASSERT_TRUE(tapConnect());
    settle();
    ASSERT_TRUE(until([&] { return text(61) == "DNS1(PASS)"; })) << text(61);
    guitest::CShot after;
    ASSERT_TRUE(m_screen->dump(&after));
    EXPECT_EQ("192.168.0.101", text(53));
    for (int id : {51, 52, 53, 54, 55, 56, 58, 59, 60, 61}) {
        SCOPED_TRACE(id);
        EXPECT_GT(ink(after, id), 10) << "a text drawn";
        EXPECT_EQ(0, diff(after, id)) << "\"" << text(id) << "\" on the screen";
    }
    // The row held "In Progress..." in the first dump. A different pixel count shows that this
    // longer caption did not stay on the screen.
    EXPECT_NE(ink(during, 59), ink(after, 59)) << "the step's caption repainted";
}

// The captions of the tab's controls on the row of the control with the id.
std::vector<std::string> rowCaptions(CTabControl* tab, int id)
{
    // A control belongs to the row if its top edge is exactly that of the given one. Empty
    // captions are left out, and the order is that of the child windows, not sorted by position.
    // An unknown id gives an empty list.
    std::vector<std::string> captions;
    CWnd* value = tab ? tab->getChild(id) : nullptr;
    if (!value)
        return captions;
    RECT row{}, rc{};
    value->getWindowRect(&row);
    for (CWnd* w = tab->getNextChild(nullptr); w; w = tab->getNextChild(w)) {
        w->getWindowRect(&rc);
        char text[64] = "";
        w->getCaption(text, sizeof text);
        if (rc.top == row.top && text[0] != '\0')
            captions.push_back(text);
    }
    return captions;
}

TEST_F(NetStatusScreen, TheDnsRowHoldsOnePairUntilTheServersAreKnown)
{
    // The two literals join into one lease line, so the blank after 3600 is needed. Its last two
    // addresses are the DNS servers expected at the end of the test.
    start(1, {"walk step 20", "walk stop dhcp",
              "walk lease 10.1.2.50 255.255.0.0 10.1.0.1 10.1.0.2 67 3600 "
              "10.1.0.53 10.1.0.54"});
    m_net->getStoreOBJ_NetSetup()->getPtr_IPv4()->set_type(1);
    ASSERT_TRUE(tapConnect());
    settle();
    ASSERT_TRUE(until([&] { return text(58) == "In Progress..."; })) << text(58);
    guitest::CShot during;
    ASSERT_TRUE(m_screen->dump(&during));
    EXPECT_EQ(nullptr, tab()->getChild(57)) << "no second pair while the servers are not known";
    EXPECT_EQ(std::vector<std::string>{"DNS IP"}, rowCaptions(tab(), 56));
    EXPECT_EQ(0, ink(during, 56)) << "the value column of the DNS row is empty";
    // The mask's value has a row to itself, so an equal left edge shows that the DNS value is not
    // squeezed into half a row.
    CWnd* mask = tab()->getChild(54);
    ASSERT_NE(nullptr, mask);
    EXPECT_EQ(clientOnScreen(mask).left, clientOnScreen(tab()->getChild(56)).left) << "a full row";

    ASSERT_EQ("ok", send("walk stop off"));
    m_tools->onCommand(30303, 0, nullptr);
    // The wait is on 58 this time, the caption that the walk stopped at DHCP left at "In
    // Progress...".
    ASSERT_TRUE(until([&] { return m_net->isNetConnected() == 0 && text(58).empty(); }));
    ASSERT_TRUE(tapConnect());
    settle();
    // The check row names both servers only when both have answered, and by then both address
    // values must be drawn.
    ASSERT_TRUE(until([&] { return text(61) == "DNS1(PASS) DNS2(PASS)"; })) << text(61);
    guitest::CShot after;
    ASSERT_TRUE(m_screen->dump(&after));
    EXPECT_EQ("10.1.0.53", text(56));
    EXPECT_EQ("10.1.0.54", text(57));
    EXPECT_EQ((std::vector<std::string>{"DNS IP", "10.1.0.53", "Second DNS", "10.1.0.54"}), rowCaptions(tab(), 56));
    for (int id : {56, 57}) {
        SCOPED_TRACE(id);
        EXPECT_GT(ink(after, id), 10) << "a text drawn";
        EXPECT_EQ(0, diff(after, id)) << "\"" << text(id) << "\" on the screen";
    }
}

TEST_F(NetStatusScreen, ThePppoeTabShowsTheModemsHangup)
{
    start(3, {"walk step 20", "walk hangup 1"});
    // Type 3 lays out the CHAP row 104 as well as the PAP row 105. The walk uses CHAP, so 105 is
    // there but stays blank, and it is checked apart from the others.
    m_net->getStoreOBJ_NetSetup()->getPtr_PPPoE()->set_authtype(3);
    ASSERT_TRUE(tapConnect());
    settle();
    ASSERT_TRUE(until([&] { return text(101) == "Modem Hangup"; })) << text(101);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    for (int id : {101, 102, 103, 104, 106, 107, 108, 109}) {
        SCOPED_TRACE(id);
        EXPECT_GT(ink(shot, id), 10) << "a text drawn";
        EXPECT_EQ(0, diff(shot, id)) << "\"" << text(id) << "\" on the screen";
    }
    EXPECT_EQ("", text(105)) << "either: CHAP was used";
    EXPECT_EQ(0, ink(shot, 105));
    // Each row one scheme row below the one above.
    CWnd* first = tab()->getChild(101);
    CWnd* last = tab()->getChild(110);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, last);
    // Ids 101 to 110 are ten rows, so the tops of the first and the last are nine row heights
    // apart: with a height of 30 that is 270.
    EXPECT_EQ(9 * g_stUIScheme.rowHeight, clientOnScreen(last).top - clientOnScreen(first).top);
}

}  // namespace
