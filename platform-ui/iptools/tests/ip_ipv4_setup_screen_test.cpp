// The IPv4 set-up tab on a frame buffer of its own: the first sub-page of a
// static setup with both DNS servers, row by row from the tab's top with
// labels and controls drawn; the second sub-page with two tags and the DHCP
// options; the gateway warning drawn over the page.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "gui/kit-ext/CtrlEdit.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_IPV4Setup.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "platform-ui/iptools/KestaIpTools_VLANSetup.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/KestaProfile_NetSetup.h"

using namespace iptoolstest;

namespace {

// Opens the real page for each test and measures controls in screen coordinates, so one set of row
// sums serves both the window checks and the pixel checks.
class Ipv4SetupScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        // Both members are set ahead of the base SetUp, which would otherwise run with their
        // earlier values.
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
    }
    // Fills the stored block first and opens the page second, so the first build of the rows
    // already finds a static setup with two servers and two tags. The tab is then reached child by
    // child; a missing link gives a null pointer, which the tests assert on.
    CKestaIpTools_IPV4Setup* openTab()
    {
        CKestaNetClient* net = addClient(1002, 1);
        stIPC_IPV4_setup* b = net->getStoreOBJ_NetSetup()->getPtr_IPv4();
        *b = stIPC_IPV4_setup{};
        ip_init_ipv4(b, 1002);
        b->set_type(2);
        b->set_dns_num(2);
        b->set_vlan_num(2);
        // The factory answers for page 31101 alone and reads its parameter as one int32_t, so
        // gotoPage must be handed the address and size of such a word.
        m_frame->pages = [](int id, void* params) -> CMainPage* {
            return id == 31101 ? new CKestaMiscIpToolsPage("ip tools", *static_cast<const int32_t*>(params)) : nullptr;
        };
        const int32_t word = 1002;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        CMainPage* page = m_frame->getMainPage(31101);
        CWnd* setup = page ? page->getChild(105) : nullptr;
        CWnd* netTab = setup ? setup->getChild(CKestaIpTools_Setup::IDC_NETWORK) : nullptr;
        return netTab ? dynamic_cast<CKestaIpTools_IPV4Setup*>(netTab->getChild(CKestaIpTools_NetSetup::IDC_MODETAB))
                      : nullptr;
    }
    // Both corners are converted through the parent's window, because the child's rectangle is
    // taken as relative to that parent. Pass the direct parent, or the result is shifted.
    static RECT onScreen(CWnd* parent, CWnd* w)
    {
        RECT wr{0, 0, 0, 0};
        w->getWindowRect(&wr);
        WindowToScreen(parent->getHwnd(), &wr.left, &wr.top);
        WindowToScreen(parent->getHwnd(), &wr.right, &wr.bottom);
        return wr;
    }
};

TEST_F(Ipv4SetupScreen, TheStaticSetupShowsItsRowsWithBothDnsServers)
{
    CKestaIpTools_IPV4Setup* tab = openTab();
    ASSERT_NE(nullptr, tab);
    const RECT area = clientOnScreen(tab);
    const int width = area.right - area.left, row = g_stUIScheme.rowHeight;
    const int top = area.top + g_stUIScheme.firstRowOffset, label = width * g_stUIScheme.titlePercent / 100;
    // Taken as the remainder, so that label and value add up to the full width in spite of the
    // integer division. A width of 333 at 30 per cent gives 99 and 234.
    const int value = width - label;
    // Index is the row. Rows 4 and 5 are shared: 107 and 109 take the right half of the label
    // column, and 110 and 111 split the value column between the two servers.
    const struct {
        int id, index, left, right;
    } controls[] = {
        {101, 0, area.left + label, area.right},
        {104, 1, area.left + label, area.right},
        {105, 2, area.left + label, area.right},
        {106, 3, area.left + label, area.right},
        {107, 4, area.left + label / 2, area.left + label},
        {108, 4, area.left + label, area.right},
        {109, 5, area.left + label / 2, area.left + label},
        {110, 5, area.left + label, area.left + label + value / 2},
        {111, 5, area.left + label + value / 2, area.right},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        CWnd* w = tab->getChild(c.id);
        ASSERT_NE(nullptr, w);
        const RECT wr = onScreen(tab, w);
        EXPECT_EQ(top + c.index * row, wr.top);
        EXPECT_EQ(row, wr.bottom - wr.top);
        EXPECT_EQ(c.left, wr.left);
        EXPECT_EQ(c.right, wr.right);
    }
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    // Sampled in row 6, the first row below the six in use (0 to 5), where this sub-page has no
    // control.
    const guitest::SRgb background = shot.at(area.left + 2, top + 6 * row + 10);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Only the left half of the label column is counted. In rows 4 and 5 the right half holds
        // a control, whose pixels would pass for a label.
        const RECT labelRow{area.left, top + i * row, area.left + label / 2, top + (i + 1) * row};
        EXPECT_GT(shot.countOther(labelRow, background), 20) << "the row's label drawn";
        const RECT valueRow{area.left + label, top + i * row, area.right, top + (i + 1) * row};
        EXPECT_GT(shot.countOther(valueRow, background), 20) << "the row's control drawn";
    }
}

TEST_F(Ipv4SetupScreen, TheSecondSubPageShowsTwoTagsAndTheDhcpOptions)
{
    CKestaIpTools_IPV4Setup* tab = openTab();
    ASSERT_NE(nullptr, tab);
    // A DHCP setup shows the options below the tags.
    tab->onCommand(101, 1, nullptr);
    settle();
    // The switch comes after the DHCP choice has settled, so the second sub-page is built for type
    // 1 and includes the options.
    tab->onSubHBoxChange(0, 1);
    settle();
    // Looked up only now, since the sub-page change builds the children anew.
    auto* vlan = dynamic_cast<CKestaIpTools_VLANSetup*>(tab->getChild(CKestaIpTools_IPV4Setup::IDC_VLAN));
    ASSERT_NE(nullptr, vlan);
    const RECT area = clientOnScreen(tab);
    const int row = g_stUIScheme.rowHeight, top = area.top + g_stUIScheme.firstRowOffset;
    const RECT vr = onScreen(tab, vlan);
    EXPECT_EQ(top, vr.top);
    EXPECT_EQ(2 * row, vr.bottom - vr.top);
    EXPECT_EQ(area.left, vr.left);
    EXPECT_EQ(area.right, vr.right);
    for (int id : {151, 152, 153, 154}) {
        SCOPED_TRACE(id);
        CWnd* w = vlan->getChild(id);
        ASSERT_NE(nullptr, w);
        // Two controls share each tag's row: 151 and 152 give 0, 153 and 154 give 1. Their parent
        // is the VLAN tab, not the set-up tab, so that window does the conversion.
        EXPECT_EQ(top + (id - 151) / 2 * row, onScreen(vlan, w).top);
    }
    // The title, then host name, client identifier, FQDN and vendor class.
    const struct {
        // Rows 0 and 1 belong to the two tags and row 2 to the title, so the options start at 3. A
        // repeated index means a mode box and its value side by side.
        int id, index;
    } options[] = {{201, 3}, {203, 4}, {204, 4}, {206, 5}, {209, 6}, {210, 6}};
    for (const auto& o : options) {
        SCOPED_TRACE(o.id);
        CWnd* w = tab->getChild(o.id);
        ASSERT_NE(nullptr, w);
        EXPECT_EQ(top + o.index * row, onScreen(tab, w).top);
    }
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    // Two tag rows, the title and four option rows fill 0 to 6, which leaves row 7 as plain
    // background.
    const guitest::SRgb background = shot.at(area.left + 2, top + 7 * row + 10);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const RECT line{area.left, top + i * row, area.right, top + (i + 1) * row};
        EXPECT_GT(shot.countOther(line, background), 20) << "the row drawn";
    }
}

TEST_F(Ipv4SetupScreen, ARefusedGatewayShowsTheWarning)
{
    CKestaIpTools_IPV4Setup* tab = openTab();
    ASSERT_NE(nullptr, tab);
    // Taken before the edit, so that the colour of the page under the dialog is known later.
    guitest::CShot before;
    ASSERT_TRUE(m_screen->dump(&before));
    tab->setChildCaption(108, "192.168.0.255");
    tab->onCommand(108, EDITN_CHANGED, nullptr);
    settle();
    CDialog* d = popup(30072);
    ASSERT_NE(nullptr, d);
    const RECT dr = clientOnScreen(d);
    ASSERT_LT(dr.left, dr.right);
    guitest::CShot after;
    ASSERT_TRUE(m_screen->dump(&after));
    const guitest::SRgb old = before.at((dr.left + dr.right) / 2, (dr.top + dr.bottom) / 2);
    // More than a twentieth of the dialog's area must differ from the page colour at its centre;
    // for 300 by 100 pixels that is over 1500.
    EXPECT_GT(after.countOther(dr, old), (dr.right - dr.left) * (dr.bottom - dr.top) / 20) << "the dialog drawn";
    // The refused text has been replaced by the stored gateway, so the edit no longer shows
    // 192.168.0.255.
    EXPECT_EQ("192.168.0.1", [&] {
        char text[32] = "";
        tab->getChildCaption(108, text, sizeof text);
        return std::string(text);
    }());
}

}  // namespace
