// The capture detail page on a frame buffer of its own: each of its three
// tabs, chosen by a tap on its tab, draws into the page's client area,
// checked by a region of the screenshot.
#include "platform-ui/pcap/KestaPCAPDetailPage.h"
#include "platform-ui/pcap/tests/support/PcapShellTest.h"

#include "gui/kit-ext/tests/support/GuiSession.h"

using namespace pcaptest;

namespace {

class DetailScreen : public PcapShellTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        PcapShellTest::SetUp();
    }
};

TEST_F(DetailScreen, TheThreeTabsDraw)
{
    m_frame->pages = [](int id, void*) -> CMainPage* {
        return id == CKestaPCAPDetailPage::PAGE_ID ? new CKestaPCAPDetailPage("pcap detail", kPort) : nullptr;
    };
    m_frame->gotoPage(CKestaPCAPDetailPage::PAGE_ID, nullptr, 0, 1, 0, 0);
    settle();
    auto* p = dynamic_cast<CKestaPCAPDetailPage*>(m_frame->getMainPage(0));
    ASSERT_NE(nullptr, p);
    const int ids[] = {CKestaPCAPDetailPage::TAB_SUMMARY, CKestaPCAPDetailPage::TAB_TRACE,
                       CKestaPCAPDetailPage::TAB_FRAMES};
    for (int index = 0; index < 3; ++index) {
        p->onTabChangeNotify(ids[index], index);
        settle();
        CWnd* tab = p->getChild(ids[index]);
        ASSERT_NE(nullptr, tab) << ids[index];
        guitest::CShot shot;
        ASSERT_TRUE(m_screen->dump(&shot));
        RECT rc = clientOnScreen(tab);
        rc.left += 2;
        rc.top += 2;
        rc.right -= 2;
        rc.bottom -= 2;
        EXPECT_GT(shot.countOther(rc, shot.at(rc.left, rc.bottom - 1)), 100) << "tab " << ids[index] << " drew";
    }
}

}  // namespace
