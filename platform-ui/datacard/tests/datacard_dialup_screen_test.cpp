// The data card's set-up tabs on a frame buffer of their own: the labels in
// the label column, the chosen provider and the texts drawn in the field
// column, the password masked (its field differs from the same text in
// plain), and the port tab's one row.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/datacard/KestaDialUpNet_DCardSetup.h"
#include "platform-ui/datacard/KestaDialUpPort_DCardSetup.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <string>

using namespace iptoolstest;

namespace {

constexpr int kDcardPort = 1005;

class DCardDialUpScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
    }
    // The tab alone over the area of page 31101 of the port, drawn.
    template <class Tab>
    Tab* show(Tab* tab)
    {
        CMainPage* page = open(kDcardPort);
        if (!page) {
            delete tab;
            return nullptr;
        }
        RECT area{0, 0, 0, 0};
        page->getClientRect(&area);
        for (CWnd* c = page->getNextChild(nullptr); c; c = page->getNextChild(c))
            c->showWindow(SW_HIDE, 1);
        if (!tab->createWindow(0, 0, area.right - area.left, area.bottom - area.top, 4001, page, WS_VISIBLE, 0)) {
            delete tab;
            return nullptr;
        }
        settle();
        return tab;
    }
    // Pixels of the window that differ from its text drawn left and centred
    // on one line over the colour of its bottom right corner.
    int diff(const guitest::CShot& shot, CWnd* w, const std::string& t)
    {
        const RECT rc = clientOnScreen(w);
        const guitest::SRgb bg = shot.at(rc.right - 1, rc.bottom - 1);
        return guitest::countDiffText(shot, rc, t.c_str(), GetWindowFont(w->getHwnd()),
                                      GetVCtrlFgColor(w->getHwnd(), 0), RGB2Pixel(HDC_SCREEN, bg.r, bg.g, bg.b),
                                      DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    static int ink(const guitest::CShot& shot, CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        return shot.countOther(rc, shot.at(rc.right - 1, rc.bottom - 1));
    }
    // Pixels that differ between two windows' client areas of the same size.
    static int differing(const guitest::CShot& shot, CWnd* a, CWnd* b)
    {
        const RECT ra = clientOnScreen(a), rb = clientOnScreen(b);
        int n = 0;
        for (int y = 0; y < ra.bottom - ra.top; ++y)
            for (int x = 0; x < ra.right - ra.left; ++x) {
                const guitest::SRgb p = shot.at(ra.left + x, ra.top + y), q = shot.at(rb.left + x, rb.top + y);
                n += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        return n;
    }
};

TEST_F(DCardDialUpScreen, TheNetworkSetupTabWithAMaskedPassword)
{
    CKestaNetClient* net = addClient(kDcardPort, KESTA_NETMODE_DIALUP);
    ASSERT_NE(nullptr, net);
    stIPC_DialUp_setup* b = net->getStoreOBJ_NetSetup()->getPtr_DialUp();
    b->set_provider("Provider 3");
    // The same text as APN and as password: only the mask tells them apart.
    b->set_apn("s3cr3t-Pw");
    b->set_username("alice");
    b->set_password("s3cr3t-Pw");
    auto* tab = show(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kDcardPort));
    ASSERT_NE(nullptr, tab);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));

    const RECT t = clientOnScreen(tab);
    const int label = (t.right - t.left) * g_stUIScheme.titlePercent / 100;
    const struct {
        int id;
        const char* label;
    } rows[] = {{102, "Service Provider"}, {103, "APN"}, {104, "User Name"}, {105, "Password"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        CWnd* l = tab->getChild(r.id + 1000);
        CWnd* field = tab->getChild(r.id);
        ASSERT_NE(nullptr, l);
        ASSERT_NE(nullptr, field);
        EXPECT_EQ(0, diff(shot, l, r.label)) << "the label drawn";
        EXPECT_GE(clientOnScreen(field).left, t.left + label) << "the field in the field column";
        EXPECT_GT(ink(shot, field), 20) << "the field's content drawn";
    }
    EXPECT_GT(differing(shot, tab->getChild(103), tab->getChild(105)), 20) << "the password is not drawn in plain";
}

TEST_F(DCardDialUpScreen, ThePortTabWithItsOneRow)
{
    addClient(kDcardPort, KESTA_NETMODE_DIALUP);
    auto* tab = show(new CKestaDialUpPort_DCardSetup("Datacard Port", kDcardPort));
    ASSERT_NE(nullptr, tab);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    CWnd* l = tab->getChild(1101);
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(0, diff(shot, l, "HSO Port"));
    const RECT field = clientOnScreen(tab->getChild(101));
    EXPECT_EQ(clientOnScreen(l).top, field.top) << "label and field on one row";
}

}  // namespace
