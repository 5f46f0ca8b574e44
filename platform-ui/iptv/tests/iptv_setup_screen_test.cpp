// The Setup tab on a frame buffer of its own: the Editor's address edit in
// both address types, the Probe list's second page of ten channels and the
// Table Setup dialog's boxes, by regions of the screenshot.
#include "platform-ui/iptv/KestaIPTV_Setup.h"
#include "platform-ui/iptv/KestaIPTV_TableDlgs.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"
#include "store/records/RecordRows.h"

#include <cstring>

using namespace iptvtest;

namespace {

// Opens the page on a drawn screen and finds its Setup tab, child 101. A fatal failure in SetUp
// makes GoogleTest skip the test body, so the tests use m_page and m_setup unchecked.
class IptvSetupScreen : public IptvTest {
protected:
    void SetUp() override
    {
        // Set first, so that it is in place when the base SetUp runs.
        m_onScreen = true;
        IptvTest::SetUp();
        m_page = openPage();
        ASSERT_NE(nullptr, m_page);
        m_setup = dynamic_cast<CKestaIPTV_Setup*>(m_page->getChild(101));
        ASSERT_NE(nullptr, m_setup);
    }
    // Takes the top-left pixel as the background, so a region of one plain colour gives 0.
    static int ink(const guitest::CShot& s, const RECT& rc) { return s.countOther(rc, s.at(rc.left, rc.top)); }
    // Right and bottom edges are left out: a 10 by 10 region that changed entirely gives 100.
    static int differ(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
    guitest::CShot shot()
    {
        // Pending work is let through before the dump, or the shot could show the state before the
        // last command.
        settle();
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
    CKestaIPTVTestPage* m_page = nullptr;
    CKestaIPTV_Setup* m_setup = nullptr;
};

TEST_F(IptvSetupScreen, TheEditorsAddressInBothTypes)
{
    CTabControl* editor = dynamic_cast<CTabControl*>(m_setup->getChild(102));
    ASSERT_NE(nullptr, editor);
    // 1 selects multicast and 0 unicast. Ids count within one parent: 102 is the editor inside the
    // Setup tab, and the type control inside the editor.
    editor->onCommand(102, 1, nullptr);
    const guitest::CShot multicast = shot();
    const RECT host = clientOnScreen(editor->getChild(103));
    const RECT type = clientOnScreen(editor->getChild(102));
    EXPECT_GT(ink(multicast, host), 0) << "239.255.0.11";
    EXPECT_GT(ink(multicast, type), 0);
    editor->onCommand(102, 0, nullptr);
    const guitest::CShot unicast = shot();
    EXPECT_GT(ink(unicast, host), 0);
    EXPECT_GT(differ(multicast, unicast, host), 0) << "another host, read-only";
    EXPECT_GT(differ(multicast, unicast, type), 0) << "IPv4 Unicast";
    const RECT port = clientOnScreen(editor->getChild(104));
    // The port must stay the same to the pixel, which shows that the type change touches only the
    // fields it should.
    EXPECT_EQ(0, differ(multicast, unicast, port));
}

TEST_F(IptvSetupScreen, TheProbeListsSecondPageOfTenChannels)
{
    auto* probe = static_cast<stIPC_IPTV_probe*>(m_page->m_pIptvClient->getResultOBJ_probe()->getStoreBuffPtr());
    probe->set_chan_num(10);
    for (int i = 0; i < 10; ++i) {
        const std::string host = "239.255.0." + std::to_string(i + 2);
        std::memcpy(probe->chan_hosts() + 32 * i, host.c_str(), host.size());
        record_put_le(probe->chan_ports() + 4 * i, 4, 1234);
    }
    showSub(m_page, true);
    auto* list = dynamic_cast<CKestaIPTV_Setup_Probe*>(m_setup->getChild(103));
    ASSERT_NE(nullptr, list);
    const guitest::CShot first = shot();
    list->onMaintain(0);
    const guitest::CShot second = shot();
    // A page has seven rows, so ten channels leave three for the second page. Rows 0 to 2 must
    // hold ink there and rows 3 to 6 must be blank, with nothing left over from the first page.
    for (int r = 0; r < 7; ++r) {
        const RECT name = clientOnScreen(list->getChild(2001 + r));
        const RECT address = clientOnScreen(list->getChild(3001 + r));
        EXPECT_GT(ink(first, name), 0) << r;
        EXPECT_EQ(r<3, ink(second, address)> 0) << r;
        EXPECT_EQ(r<3, ink(second, name)> 0) << r;
    }
    const RECT page = clientOnScreen(list->getChild(102));
    EXPECT_GT(differ(first, second, page), 0) << "Page 2 of 2";
}

TEST_F(IptvSetupScreen, TheTableSetupDialog)
{
    // The table file is written before the command that opens the dialog, so it is there from the
    // start.
    m_root.put(g_stKestaIPTVSettings.tablesDir + "/lab1.csv",
               std::string(g_strIptvTableHeader) +
                   "1,chan 1,ipv4-multicast,239.255.0.11,1234,NONE,NONE,NONE,Auto,Auto,TS ISO,NONE,NONE\n");
    m_page->onCommand(30354, 0, nullptr);
    auto* d = dynamic_cast<CKestaIPTV_TableDlg*>(m_frame->getPopupDialog(105));
    ASSERT_NE(nullptr, d);
    ASSERT_NE(nullptr, d->tab());
    const guitest::CShot s = shot();
    for (int id : {101, 102, 1101, 1102}) {
        CWnd* w = d->tab()->getChild(id);
        ASSERT_NE(nullptr, w) << id;
        EXPECT_GT(ink(s, clientOnScreen(w)), 0) << id;
    }
    // Closed and settled here so that the popup is not still open when the fixture is torn down.
    CDialog::closeDialog(d, 2, 0);
    settle();
}

}  // namespace
