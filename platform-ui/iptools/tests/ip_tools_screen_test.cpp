// The IP tools page on a frame buffer of its own, reached by a tap on the
// home page's "IP" entry: the tab row's captions drawn in screen order, the
// tool box's Connect button drawn at row 1 (nothing at rows 2 and 3 on the
// Setup tab), a tap on it connecting the port through the stand-in, and the
// top bar's text repainted with the port's address.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaClient.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "platform-ui/shell/bars/KestaTopBar.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>

using namespace iptoolstest;

namespace {

constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

struct STabOnScreen {
    std::string text;
    RECT rc;  // screen coordinates
    bool current;
};

class IpToolsScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
    }
    // Taps the middle of the window through the frame-buffer program.
    bool tap(CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    // The page's tabs: the row next to the sheet first, each row left to right.
    static std::vector<STabOnScreen> tabsOf(CWnd* page)
    {
        std::vector<STabOnScreen> tabs;
        const auto* d = reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(page->getHwnd()));
        for (int i = 0; d && i < d->count; ++i) {
            RECT r = d->rects[i];
            WindowToScreen(page->getHwnd(), &r.left, &r.top);
            WindowToScreen(page->getHwnd(), &r.right, &r.bottom);
            tabs.push_back({d->items[i].text ? d->items[i].text : "", r, i == d->current});
        }
        std::sort(tabs.begin(), tabs.end(), [](const STabOnScreen& a, const STabOnScreen& b) {
            return a.rc.top != b.rc.top ? a.rc.top > b.rc.top : a.rc.left < b.rc.left;
        });
        return tabs;
    }
    // A DHCP lease of 192.168.0.101/24 as the stand-in's answer to 10108.
    void lease()
    {
        std::vector<int32_t> w(45, 0);
        w[2] = 6;  // allstep: pass
        w[3] = 1;  // iptype
        in_addr a{};
        inet_pton(AF_INET, "192.168.0.101", &a);
        std::vector<uint8_t> bytes = shelltest::words(w);
        std::memcpy(bytes.data() + 120, &a, 4);
        ASSERT_EQ(0u, send("record 20106 " + daemonsim::toHex(bytes)).rfind("ok", 0));
    }
};

TEST_F(IpToolsScreen, FromTheHomeListTheCaptionsConnectAtRowOneAndTheAddressAfterATap)
{
    CKestaNetClient* net = addClient(1002, 1);
    ASSERT_NE(nullptr, net);
    const std::vector<uint8_t> up = shelltest::words({6, 1, 3, 2, 0, 0, 0});
    net->addDataReport(1002, 20103, up.data(), 28);
    lease();
    // The shell's row of 31101 with the request's first word, 0 without one.
    std::vector<int> asked;
    m_frame->pages = [&asked](int id, void* params) -> CMainPage* {
        if (id != 31101)
            return nullptr;
        const int word = params ? *static_cast<const int32_t*>(params) : 0;
        asked.push_back(word);
        return new CKestaMiscIpToolsPage("ip tools", word);
    };
    m_frame->gotoPage(CKestaMainFrame::PAGE_HOME, nullptr, 0, 0, 0, 0);
    settle();
    CMainPage* home = m_frame->getMainPage(CKestaMainFrame::PAGE_HOME);
    ASSERT_NE(nullptr, home);
    CWnd* entry = home->getChild(31101);
    ASSERT_NE(nullptr, entry) << "the home list's IP entry";
    ASSERT_TRUE(tap(entry));
    settle();
    auto* page = dynamic_cast<CKestaMiscIpToolsPage*>(m_frame->getMainPage(0));
    ASSERT_NE(nullptr, page) << "page 31101 on top";
    EXPECT_EQ(page, m_frame->getMainPage(31101));
    EXPECT_EQ(std::vector<int>{0}, asked);
    EXPECT_EQ(1002, page->getPortID()) << "nothing connected: the management port";
    EXPECT_EQ(105, page->getTestTabID());

    // The IPv4 tab row, each caption drawn centred on its tab in the
    // caption colours (the current tab's open, the others closed).
    guitest::CShot before;
    ASSERT_TRUE(m_screen->dump(&before));
    const std::vector<std::string> captions = {"Setup", "Status", "Ping", "Trace Route", "Web/FTP", "ARPWiz", "VoIP"};
    const std::vector<STabOnScreen> tabs = tabsOf(page);
    ASSERT_EQ(captions.size(), tabs.size());
    const HWND strip = page->getHwnd();
    for (size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(captions[i]);
        const STabOnScreen& t = tabs[i];
        EXPECT_EQ(captions[i], t.text);
        EXPECT_EQ(i == 0, t.current);
        // Inside the border and the focus frame, centred as the tab is.
        const RECT inner{t.rc.left + 4, t.rc.top + 4, t.rc.right - 4, t.rc.bottom - 4};
        const gal_pixel fg = GetWindowElementColorEx(strip, t.current ? FGC_CAPTION_ACTIVED : FGC_CAPTION_NORMAL);
        const gal_pixel bg = GetWindowElementColorEx(strip, t.current ? BKC_CAPTION_ACTIVED : BKC_CAPTION_NORMAL);
        EXPECT_GT(before.countOther(inner, guitest::rgbOf(static_cast<uint16_t>(bg))), 10) << "a caption drawn";
        EXPECT_EQ(0, guitest::countDiffText(before, inner, captions[i].c_str(), GetWindowFont(strip), fg, bg, kCentred))
            << "the caption on the screen";
    }

    // Connect at row 1 of the tool box; rows 2 and 3 empty.
    CWnd* connect = box() ? box()->getChild(30302) : nullptr;
    ASSERT_NE(nullptr, connect);
    const RECT button = clientOnScreen(connect);
    const RECT area = clientOnScreen(box());
    EXPECT_EQ(area.left + (area.right - area.left - 120) / 2, button.left);
    EXPECT_EQ(area.top + 46, button.top);
    EXPECT_EQ(120, button.right - button.left);
    EXPECT_EQ(40, button.bottom - button.top);
    const guitest::SRgb background = before.at(button.left + 60, button.top + 44 + 20);
    const RECT rows23{button.left, button.top + 44, button.right, button.bottom + 88};
    EXPECT_EQ(0, before.countOther(rows23, background));
    EXPECT_GT(before.countOther(button, background), 120 * 40 / 2);

    // A tap on Connect: the mode's setup to the stand-in, its lease back.
    const uint64_t from = m_daemons->NextSeq();
    ASSERT_TRUE(tap(connect));
    settle();
    ASSERT_TRUE(m_daemons->WaitFor(10108, 5000, nullptr, from));
    for (int i = 0; i < 100 && !net->isNetConnected(); ++i) {
        m_frame->onReceiveIPC(20000);
        pump();
    }
    ASSERT_EQ(1, net->isNetConnected());
    settle();
    EXPECT_EQ(106, page->getTestTabID());
    char text[256] = "";
    page->getTopText(text, sizeof text);
    EXPECT_NE(nullptr, std::strstr(text, "-- 192.168.0.101"));

    // The top bar's text line shows the page's top text; Disconnect took
    // Connect's place.
    guitest::CShot after;
    ASSERT_TRUE(m_screen->dump(&after));
    CWnd* bar = m_frame->getTopBar();
    CWnd* top = bar ? bar->getChild(CKestaTopBar::IDC_TOPTEXT) : nullptr;
    ASSERT_NE(nullptr, top);
    char shown[256] = "";
    top->getCaption(shown, sizeof shown);
    EXPECT_STREQ(text, shown);
    const RECT line = clientOnScreen(top);
    const guitest::SRgb back = after.at(line.right - 1, line.bottom - 1);
    const RECT drawn{line.left + CKestaTopBar::TEXT_INSET, line.top, line.right, line.bottom};
    EXPECT_EQ(
        0, guitest::countDiffText(after, drawn, text, GetWindowFont(top->getHwnd()), GetVCtrlFgColor(top->getHwnd(), 0),
                                  RGB2Pixel(HDC_SCREEN, back.r, back.g, back.b), DT_LEFT | DT_VCENTER | DT_SINGLELINE))
        << "the address on the screen";
    EXPECT_GT(after.countOther(line, back), 50);
    CWnd* disconnect = box()->getChild(30303);
    ASSERT_NE(nullptr, disconnect);
    EXPECT_TRUE(disconnect->isWindowVisible(0));
    EXPECT_FALSE(connect->isWindowVisible(0));
}

}  // namespace
