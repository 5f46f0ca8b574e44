// The companion connection page and the address-conflict dialog on a frame
// buffer of their own: the page's three texts drawn in their rows, the
// warning and the green band hidden until their state; a tap on "Start DHCP"
// with the stand-in leasing at once shows the band in blue on green; a type 3
// record's dialog draws its message and rows, and a tap on "Abort" ends it.
#include "client/IpcRecords.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpConflictDialog.h"
#include "platform-ui/iptools/KestaPlexaEZConnPage.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include <arpa/inet.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

using namespace iptoolstest;
namespace fs = std::filesystem;

namespace {

using EzConnPage = CKestaPlexaEZConnPage;

// The page's colours: the warning red, the band's blue text on green.
constexpr gal_pixel kRed = 0xF800, kBlue = 0x001F, kGreen = 0x07E0;

class PlexaEZScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
        EzConnPage::m_bDhcpdRunning = 0;
        EzConnPage::m_bDhcpConnected = 0;
        EzConnPage::m_szDhcpClientInfo[0] = '\0';
        for (const char* d : {"/usr/etc/init.d", "/var/etc", "/var/db", "/var/log"})
            fs::create_directories(m_root.path() + d);
        const std::string script = m_root.file("/usr/etc/init.d/dhcpd");
        fs::copy_file(DHCP_SERVER_INIT, script, fs::copy_options::overwrite_existing);
        ::chmod(script.c_str(), 0755);
    }
    // Taps the middle of the window through the frame-buffer program.
    bool tap(CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    // The label's caption drawn in its rectangle, left and vertically
    // centred on one line over the colour of its bottom right corner:
    // differing pixels, 0 when the text is on the screen.
    static int textDiff(const guitest::CShot& shot, CWnd* w, gal_pixel fg)
    {
        char text[256] = "";
        w->getCaption(text, sizeof text);
        const RECT rc = clientOnScreen(w);
        const guitest::SRgb bg = shot.at(rc.right - 1, rc.bottom - 1);
        return guitest::countDiffText(shot, rc, text, GetWindowFont(w->getHwnd()), fg,
                                      RGB2Pixel(HDC_SCREEN, bg.r, bg.g, bg.b), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // Pixels of the rectangle in the colour.
    static int countOf(const guitest::CShot& shot, const RECT& rc, gal_pixel colour)
    {
        const int all = (rc.right - rc.left) * (rc.bottom - rc.top);
        return all - shot.countOther(rc, guitest::rgbOf(static_cast<uint16_t>(colour)));
    }
};

TEST_F(PlexaEZScreen, TheTextsThenTheBandAfterATapOnStart)
{
    addClient(1002, 1);
    m_frame->pages = [](int id, void*) -> CMainPage* {
        return id == 32104 ? new EzConnPage("plexa ez connect") : nullptr;
    };
    m_frame->gotoPage(32104, nullptr, 0, 0, 0, 0);
    settle();
    auto* page = dynamic_cast<EzConnPage*>(m_frame->getMainPage(32104));
    ASSERT_NE(nullptr, page);
    RECT area = clientOnScreen(page);

    guitest::CShot before;
    ASSERT_TRUE(m_screen->dump(&before));
    const guitest::SRgb back = before.at(area.right - 2, area.top + 1);
    const char* const texts[] = {
        "Please connect your PC's Ethernet port through the Ethernet management port on the side of the unit.",
        "Make sure your PC is set for DHCP mode.", "Launch Plexa, press connect, you should see me."};
    int row = 0;
    for (CWnd* w = page->getNextChild(nullptr); w; w = page->getNextChild(w)) {
        if (w->getID() != 0)
            continue;
        ASSERT_LT(row, 3);
        SCOPED_TRACE(texts[row]);
        char caption[256] = "";
        w->getCaption(caption, sizeof caption);
        EXPECT_STREQ(texts[row], caption);
        const RECT rc = clientOnScreen(w);
        // Rows 0, 2 and 4 of the scheme below the first row's offset.
        EXPECT_EQ(area.top + g_stUIScheme.firstRowOffset + 2 * row * g_stUIScheme.rowHeight, rc.top);
        EXPECT_GT(before.countOther(rc, back), 100) << "a text drawn";
        const gal_pixel fg = GetVCtrlFgColor(w->getHwnd(), 0);
        if (row == 0) {
            // The first text is longer than the page is wide: it wraps into
            // the row below it, which the next text leaves free.
            EXPECT_EQ(2 * g_stUIScheme.rowHeight, rc.bottom - rc.top);
            const int middle = (rc.top + rc.bottom) / 2;
            EXPECT_GT(countOf(before, RECT{rc.left, rc.top, rc.right, middle}, fg), 50) << "its first line";
            EXPECT_GT(countOf(before, RECT{rc.left, middle, rc.right, rc.bottom}, fg), 50) << "its second line";
        } else {
            EXPECT_EQ(0, textDiff(before, w, fg)) << "the text on the screen";
        }
        ++row;
    }
    EXPECT_EQ(3, row);
    CWnd* warning = page->getChild(EzConnPage::IDC_WARNING);
    CWnd* band = page->getChild(EzConnPage::IDC_LEASE);
    ASSERT_NE(nullptr, warning);
    ASSERT_NE(nullptr, band);
    const RECT bandRc = clientOnScreen(band);
    EXPECT_EQ(area.bottom, bandRc.bottom) << "the band at the page's foot";
    EXPECT_EQ(area.right - area.left, bandRc.right - bandRc.left) << "across the page";
    EXPECT_EQ(0, countOf(before, clientOnScreen(warning), kRed)) << "no warning while not connected";
    EXPECT_EQ(0, countOf(before, bandRc, kGreen)) << "no band without a lease";

    // The stand-in leases at once; the next maintain stops the server.
    m_root.put("/var/etc/dhcp-server-init.scenario", "lease 192.168.1.10 0\n");
    CToolBox* box = m_frame->getToolBox();
    CWnd* start = box ? box->getChild(30452) : nullptr;
    ASSERT_NE(nullptr, start);
    ASSERT_TRUE(start->isWindowVisible(0));
    ASSERT_TRUE(tap(start));
    settle();
    EXPECT_EQ(1, EzConnPage::m_bDhcpdRunning);
    page->onMaintain(0);
    settle();
    ASSERT_EQ(1, EzConnPage::m_bDhcpConnected);
    EXPECT_EQ(0, EzConnPage::m_bDhcpdRunning);

    guitest::CShot after;
    ASSERT_TRUE(m_screen->dump(&after));
    const int all = (bandRc.right - bandRc.left) * (bandRc.bottom - bandRc.top);
    EXPECT_GT(countOf(after, bandRc, kGreen), all / 2) << "the band green";
    EXPECT_GT(countOf(after, bandRc, kBlue), 100) << "its text blue";
    EXPECT_EQ(0, textDiff(after, band, kBlue)) << "\"Plexa EZ DHCP Lease Detected!\" on the screen";
    EXPECT_EQ(0, countOf(after, clientOnScreen(warning), kRed));
}

TEST_F(PlexaEZScreen, ATypeThreeConflictDrawsItsRowsAndAbortEndsIt)
{
    stIPC_IPV4_conflict record{};
    const int32_t words[] = {3, 1002};
    std::memcpy(record.wire, words, sizeof words);
    inet_pton(AF_INET, "192.168.1.20", record.wire + 8);
    inet_pton(AF_INET, "255.255.255.0", record.wire + 12);
    inet_pton(AF_INET, "192.168.1.99", record.wire + 28);
    const unsigned char mac[6] = {0x00, 0x1B, 0x2C, 0xAD, 0xBE, 0xEF};
    std::memcpy(record.wire + 32, mac, sizeof mac);
    addClient(1002, 1);
    auto* d = new CKestaIpConflictDialog(nullptr, 1002, &record, m_frame);
    ASSERT_TRUE(d->show(30051, 0x3020, 0, 0));
    settle();
    char title[32] = "";
    d->getCaption(title, sizeof title);
    EXPECT_STREQ("Warning", title);

    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const RECT client = clientOnScreen(d);
    const guitest::SRgb back = shot.at(client.right - 2, client.top + 1);
    const struct {
        int id;  // 0: a label, found by its text
        const char* text;
    } shown[] = {{0, "Duplicate IP address detected on the network!"},
                 {0, "This Port"},
                 {101, "Management Port"},
                 {0, "Local IP"},
                 {102, "192.168.1.20/255.255.255.0"},
                 {0, "Host IP"},
                 {107, "192.168.1.99"},
                 {0, "Host MAC"},
                 {108, "00-1b-2c-ad-be-ef"}};
    CWnd* w = d->getNextChild(nullptr);
    for (const auto& s : shown) {
        SCOPED_TRACE(s.text);
        while (w && w->getID() == 3)
            w = d->getNextChild(w);
        ASSERT_NE(nullptr, w);
        char caption[128] = "";
        w->getCaption(caption, sizeof caption);
        EXPECT_EQ(s.id, w->getID());
        EXPECT_STREQ(s.text, caption);
        const RECT rc = clientOnScreen(w);
        EXPECT_GT(shot.countOther(rc, back), 20) << "a text drawn";
        EXPECT_EQ(0, textDiff(shot, w, GetVCtrlFgColor(w->getHwnd(), 0))) << "the text on the screen";
        w = d->getNextChild(w);
    }
    CWnd* abort = d->getChild(3);
    ASSERT_NE(nullptr, abort);
    EXPECT_GT(shot.countOther(clientOnScreen(abort), back), 100) << "Abort drawn";

    ASSERT_TRUE(tap(abort));
    settle();
    EXPECT_FALSE(CWnd::isValidCWnd(d)) << "Abort ended the dialog";
    guitest::CShot gone;
    ASSERT_TRUE(m_screen->dump(&gone));
    const RECT middle{client.left + 10, client.top + 10, client.right - 10, client.bottom - 10};
    EXPECT_EQ((middle.right - middle.left) * (middle.bottom - middle.top), gone.countOther(middle, back))
        << "the dialog's area repainted";
}

}  // namespace
