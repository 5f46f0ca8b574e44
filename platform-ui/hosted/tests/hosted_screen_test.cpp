// The result manager page on a frame buffer of its own, the program missing
// so nothing draws over the control: the control's caption shows, checked by
// a region of the screenshot.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "gui/kit-ext/tests/support/GuiSession.h"
#include "platform-ui/hosted/KestaHostedHooks.h"
#include "platform-ui/hosted/KestaHostedPage.h"

#include <cstdint>

using namespace shelltest;

namespace {

class HostedScreen : public ShellTest {
protected:
    void prepare() override { m_root.put("/var/etc/.keep", ""); }
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        ShellTest::SetUp();
    }
    void TearDown() override
    {
        closeFrame();
        ShellTest::TearDown();
    }
};

TEST_F(HostedScreen, TheCaptionShowsUntilTheProgramDraws)
{
    m_frame->pages = [](int id, void* data) -> CMainPage* { return kestaFmanAllocPage(id, data); };
    const int32_t block = 1;
    m_frame->gotoPage(CKestaResultManPage::PAGE_ID, &block, sizeof block, 0, 0, 0);
    settle();
    auto* page = dynamic_cast<CKestaHostedPage*>(m_frame->getMainPage(CKestaResultManPage::PAGE_ID));
    ASSERT_NE(nullptr, page);
    CWnd* wnd = page->getChild(CKestaHostedPage::IDC_CONTAINER);
    ASSERT_NE(nullptr, wnd);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    RECT rc = clientOnScreen(wnd);
    ASSERT_GT(rc.bottom - rc.top, 20);
    // The caption's text inside the control, its corners plain.
    const RECT inner{rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom - 2};
    const RECT corner{rc.left + 2, rc.top + 2, rc.left + 12, rc.top + 12};
    EXPECT_GT(shot.countOther(inner, shot.at(inner.left, inner.top)), 30) << "the caption's pixels";
    EXPECT_EQ(0, shot.countOther(corner, shot.at(inner.left, inner.top)));
    page->closePage(0);
    settle();
}

}  // namespace
