// The discovery's result views on a frame buffer of their own, from one
// table of seven devices: the Summary draws its status line and values,
// Global its counts, Detail the third page's one device over two blank
// rows; a tap on the page box's left arrow steps back and the page stays
// over the next report.
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "platform-ui/iptools/KestaDarAdaPage.h"
#include "platform-ui/iptools/KestaDarAda_Discovery.h"
#include "platform-ui/iptools/KestaDarAda_ResultDiscovery.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaDarAdaClient_discover.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CStatic.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// Fixture that draws the discovery page on a screen and judges it by its pixels. SetUp() opens
// page 31102 and sends the reports for seven devices, results() switches to the result views, and
// shot() takes a picture in which drawn() counts pixels within one control. The reports reach the
// views through the port's discovery client, so a test can send another with report() and have the
// page read the table again.
class NetWizResultScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        // Both members are set ahead of the base SetUp(), so they are in place when it runs.
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, KESTA_NETMODE_IPV4);
        ASSERT_NE(nullptr, m_net);
        m_disc = dynamic_cast<CKestaDarAdaClient_discover*>(m_net->getClient_nwdiscover());
        ASSERT_NE(nullptr, m_disc);
        // Has to be installed before gotoPage(), which gets its page from here. An id other than
        // 31102 gives no page.
        m_frame->pages = [](int id, void*) -> CMainPage* {
            return id == 31102 ? new CKestaDarAdaPage("net wiz", kManPort) : nullptr;
        };
        m_frame->gotoPage(31102, nullptr, 0, 0, 0, 0);
        settle();
        m_wiz = dynamic_cast<CKestaDarAdaPage*>(m_frame->getMainPage(31102));
        ASSERT_NE(nullptr, m_wiz);
        // Seven devices found, the run at its last phase.
        for (int i = 0; i < 7; ++i)
            report(4, 2, i);
        // Status 4 keeps the run in progress at phase 15, so the views treat the table as running:
        // Detail opens on its newest page.
        report(4, 15, 0);
    }
    // Builds a 116-byte report by offset. Only the lowest byte of each number is written, so
    // status, phase and index must stay below 256, and the zero fill supplies the rest. The
    // attribute starts at 48 and the next text at 80, so it may have at most 32 characters.
    void report(int status, int phase, int index, const char* attribute = "Printer")
    {
        std::vector<uint8_t> r(116, 0);
        r[0] = static_cast<uint8_t>(status);
        r[4] = static_cast<uint8_t>(phase);
        r[8] = static_cast<uint8_t>(index);
        r[12] = 120;
        r[16] = 110;
        r[24] = 7;
        r[28] = 1;
        r[32] = 1;
        // The index counts from 0 and the addresses from 1: index 6 is device 7 at 192.168.0.7.
        const uint8_t ip[4] = {192, 168, 0, static_cast<uint8_t>(index + 1)};
        std::memcpy(&r[36], ip, 4);
        r[40] = 2;
        r[45] = static_cast<uint8_t>(index + 1);
        std::memcpy(&r[48], attribute, std::strlen(attribute));
        // No terminator is copied; the zero-filled buffer already ends these short texts.
        std::memcpy(&r[80], "PC", 2);
        std::memcpy(&r[98], "LAB", 3);
        m_disc->addDataReport(kManPort, 20120, r.data(), 116);
    }
    bool tapAt(int x, int y)
    {
        // Takes screen coordinates, so callers derive the point from clientOnScreen().
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    guitest::CShot shot()
    {
        settle();
        guitest::CShot s;
        // EXPECT, not ASSERT, because ASSERT returns without a value and this function has to
        // return a shot.
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
    // Drawn pixels of a child: those unlike its bottom-right corner.
    static int drawn(const guitest::CShot& s, const RECT& rc)
    {
        // right and bottom lie just outside the rectangle, hence the -1. The corner pixel stands
        // for the background, so a control of one plain colour counts 0.
        return s.countOther(rc, s.at(rc.right - 1, rc.bottom - 1));
    }
    CKestaDarAda_ResultDiscovery* results()
    {
        auto* tab = dynamic_cast<CKestaDarAda_Discovery*>(m_wiz->getTestTab());
        if (!tab)
            return nullptr;
        // Child 132 is looked up only after the switch and settle(), when the result view is in
        // place.
        tab->switchToResultTab();
        settle();
        return dynamic_cast<CKestaDarAda_ResultDiscovery*>(tab->getChild(132));
    }
    CKestaNetClient* m_net = nullptr;
    CKestaDarAdaClient_discover* m_disc = nullptr;
    CKestaDarAdaPage* m_wiz = nullptr;
};

TEST_F(NetWizResultScreen, SummaryAndGlobalDrawTheirValues)
{
    CKestaDarAda_ResultDiscovery* r = results();
    ASSERT_NE(nullptr, r);
    CWnd* summary = r->getChild(101);
    ASSERT_NE(nullptr, summary);
    guitest::CShot s = shot();
    // The limits only tell text from blank. The status line is a whole sentence and gets 100, the
    // short values get 10.
    EXPECT_GT(drawn(s, clientOnScreen(summary->getChild(51))), 100) << "the status line";
    for (int id : {52, 53, 54, 57, 58})
        EXPECT_GT(drawn(s, clientOnScreen(summary->getChild(id))), 10) << id;
    // The reports here carry no link speed, so the control is there but has nothing to draw.
    EXPECT_EQ(0, drawn(s, clientOnScreen(summary->getChild(55)))) << "no link status yet";

    // Ids are used again on each level: 102 in the outer container is Devices, and 101 within
    // Devices is Global.
    r->onTabChangeNotify(102, 1);
    auto* devs = dynamic_cast<CTabControl*>(r->getChild(102));
    ASSERT_NE(nullptr, devs);
    CWnd* global = devs->getChild(101);
    ASSERT_NE(nullptr, global);
    s = shot();
    // Even a count of 0 is drawn as a digit, so all four controls must show some pixels.
    for (int id = 51; id <= 54; ++id)
        EXPECT_GT(drawn(s, clientOnScreen(global->getChild(id))), 5) << id;
}

TEST_F(NetWizResultScreen, DetailShowsTheLastPageAndATapStepsBackAndStays)
{
    CKestaDarAda_ResultDiscovery* r = results();
    ASSERT_NE(nullptr, r);
    r->onTabChangeNotify(102, 1);
    auto* devs = dynamic_cast<CTabControl*>(r->getChild(102));
    ASSERT_NE(nullptr, devs);
    // The same arguments as above, now on the inner container, where 102 is Detail.
    devs->onTabChangeNotify(102, 1);
    auto* grid = dynamic_cast<CTabControl*>(devs->getChild(102));
    ASSERT_NE(nullptr, grid);
    guitest::CShot last = shot();
    // A cell's id is column * 1000 + row. Seven devices at three to a page leave device 7 alone on
    // the third, so 1001 to 6001 are drawn and rows 2 and 3 are blank.
    for (int c = 1; c <= 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GT(drawn(last, clientOnScreen(grid->getChild(c * 1000 + 1))), 5) << "device 7";
        EXPECT_EQ(0, drawn(last, clientOnScreen(grid->getChild(c * 1000 + 2))));
        EXPECT_EQ(0, drawn(last, clientOnScreen(grid->getChild(c * 1000 + 3))));
    }
    auto* box = dynamic_cast<CHorizSpinBox*>(grid->getChild(51));
    ASSERT_NE(nullptr, box);
    const RECT b = clientOnScreen(box);
    // 4 pixels in from the left edge and halfway down falls on the left arrow.
    ASSERT_TRUE(tapAt(b.left + 4, (b.top + b.bottom) / 2));
    guitest::CShot second = shot();
    // Starts at -1 so that an index never filled in cannot pass. Pages count from 0: the tap goes
    // from 2 to 1.
    int page = -1;
    box->getCurIndex(&page);
    EXPECT_EQ(1, page);
    // Page 1 holds devices 4 to 6, so all three rows of the address column are filled.
    for (int row = 1; row <= 3; ++row)
        EXPECT_GT(drawn(second, clientOnScreen(grid->getChild(2000 + row))), 5) << row;
    int differ = 0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            differ += last.at(x, y) == second.at(x, y) ? 0 : 1;
    EXPECT_GT(differ, 0) << "the page box's text changed";

    // A later report keeps the picked page.
    report(6, 15, 0);
    auto* tab = dynamic_cast<CKestaDarAda_Discovery*>(m_wiz->getTestTab());
    // The table now has status 6, and this makes the views read it again.
    tab->updateResults();
    guitest::CShot kept = shot();
    box->getCurIndex(&page);
    EXPECT_EQ(1, page);
    // Compared pixel by pixel over the page box. ASSERT ends the test at the first difference, so
    // a changed box does not print one failure per pixel.
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            ASSERT_EQ(second.at(x, y), kept.at(x, y)) << x << "," << y;
}

// The headings and a device whose attribute is cut to 11 characters and
// "...": every cell shows its whole text in the font it is drawn with.
TEST_F(NetWizResultScreen, EveryDetailHeadingAndACutAttributeFitTheirColumns)
{
    // Index 6 is device 7, the one on the page Detail opens with. "Gateway router" has 14
    // characters, so its cell shows the first 11 and three dots.
    report(4, 2, 6, "Gateway router");
    CKestaDarAda_ResultDiscovery* r = results();
    ASSERT_NE(nullptr, r);
    r->onTabChangeNotify(102, 1);
    auto* devs = dynamic_cast<CTabControl*>(r->getChild(102));
    ASSERT_NE(nullptr, devs);
    devs->onTabChangeNotify(102, 1);
    auto* grid = dynamic_cast<CTabControl*>(devs->getChild(102));
    ASSERT_NE(nullptr, grid);
    settle();
    std::vector<std::string> texts;
    for (CWnd* c = grid->getNextChild(nullptr); c; c = grid->getNextChild(c)) {
        const char* text = GetWindowCaption(c->getHwnd());
        // Blank cells have no text to measure, and the page box is not a CStatic.
        if (!text || !*text || !dynamic_cast<CStatic*>(c))
            continue;
        texts.push_back(text);
        // Measured through the control's own device context, which is released before the next
        // control is taken. The -1 makes GetTextExtent measure up to the terminator.
        HDC dc = GetClientDC(c->getHwnd());
        SIZE size{0, 0};
        GetTextExtent(dc, text, -1, &size);
        ReleaseDC(dc);
        RECT rc{0, 0, 0, 0};
        c->getClientRect(&rc);
        EXPECT_LE(size.cx, rc.right - rc.left) << text;
    }
    // Shows that the loop really met these texts; without it, a grid with no captions would pass.
    for (const char* want : {"Attribute", "Group Name", "Machine Name", "Gateway rou..."})
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), want)) << want;
}

}  // namespace
