// The network set-up tab of the misc page on a frame buffer of its own: on
// the management port three rows of the scheme's height from its top
// margin, the label column at the scheme's percentage of the width, the
// profile box across the whole row, labels and boxes drawn; while the port
// is connected a tap on the mode box opens nothing, a tap on the port box
// still opens its list.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"

using namespace iptoolstest;

namespace {

class NetSetupScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
    }
    CKestaIpTools_NetSetup* openNet(int port)
    {
        m_frame->pages = [](int id, void* params) -> CMainPage* {
            return id == 31101 ? new CKestaMiscIpToolsPage("ip tools", *static_cast<const int32_t*>(params)) : nullptr;
        };
        const int32_t word = port;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        CMainPage* page = m_frame->getMainPage(31101);
        CWnd* setup = page ? page->getChild(105) : nullptr;
        return setup ? dynamic_cast<CKestaIpTools_NetSetup*>(setup->getChild(CKestaIpTools_Setup::IDC_NETWORK))
                     : nullptr;
    }
    static int differing(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) {
                const guitest::SRgb p = a.at(x, y), q = b.at(x, y);
                n += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        return n;
    }
};

TEST_F(NetSetupScreen, TheManagementPortsRowsFollowTheScheme)
{
    CKestaNetClient* net = addClient(1002, 1);
    CKestaIpTools_NetSetup* tab = openNet(1002);
    ASSERT_NE(nullptr, tab);
    const RECT area = clientOnScreen(tab);
    const int width = area.right - area.left;
    // The platform's scheme: 28-pixel rows from a top margin of 0, labels
    // over half of the width.
    const int row = 28, top = area.top + 0, label = width * 50 / 100;
    ASSERT_EQ(row, g_stUIScheme.rowHeight);
    ASSERT_EQ(50, g_stUIScheme.titlePercent);

    const struct {
        int id, index, left, right;
    } boxes[] = {
        {101, 0, area.left + label, area.right},
        {102, 1, area.left, area.right},
        {103, 2, area.left + label, area.right},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.id);
        CWnd* w = tab->getChild(b.id);
        ASSERT_NE(nullptr, w);
        RECT wr{0, 0, 0, 0};
        w->getWindowRect(&wr);
        WindowToScreen(tab->getHwnd(), &wr.left, &wr.top);
        WindowToScreen(tab->getHwnd(), &wr.right, &wr.bottom);
        EXPECT_EQ(top + b.index * row, wr.top);
        EXPECT_EQ(row, wr.bottom - wr.top);
        EXPECT_EQ(b.left, wr.left);
        EXPECT_EQ(b.right, wr.right);
    }

    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const guitest::SRgb background = shot.at(area.left + 2, top + 3 * row + 10);
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        const RECT labelRow{area.left, top + i * row, area.left + label, top + (i + 1) * row};
        EXPECT_GT(shot.countOther(labelRow, background), 20) << "the row's label drawn";
        const RECT valueRow{area.left + label, top + i * row, area.right, top + (i + 1) * row};
        EXPECT_GT(shot.countOther(valueRow, background), 20) << "the row's box drawn";
    }
    const RECT profileRow{area.left, top + row, area.right, top + 2 * row};
    EXPECT_GT(shot.countOther(profileRow, background), 40) << "the profile box drawn";

    // Connected: the mode box opens no list on a tap, the port box does.
    connect(net, "192.168.0.101");
    tab->onMaintain(0);
    settle();
    // The box's list runs modally: it is noted and closed.
    int lists = 0;
    m_frame->onStep = [&lists]() {
        if (CDialog* d = CWnd::getModalDialog()) {
            ++lists;
            d->endDialog(IDCANCEL, 0);
        }
    };
    const RECT below{area.left, top + 3 * row, area.right, area.bottom};
    auto tapRow = [&](int index) {
        const int x = area.left + label + (width - label) / 2, y = top + index * row + row / 2;
        EXPECT_TRUE(m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
        settle();
    };
    tapRow(2);
    EXPECT_EQ(0, lists) << "the mode box is read-only";
    guitest::CShot after;
    ASSERT_TRUE(m_screen->dump(&after));
    EXPECT_EQ(0, differing(shot, after, below));
    tapRow(0);
    EXPECT_EQ(1, lists) << "the port box's list opened";
    m_frame->onStep = nullptr;
}

}  // namespace
