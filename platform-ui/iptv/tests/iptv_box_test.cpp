// The IPTV page's tool box: which buttons each state of the page shows, a
// reset of one button, a box whose page is gone, and the Viewer tab's
// saving.
#include "platform-ui/iptv/KestaIPTVTestBox.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"

#include <memory>

using namespace iptvtest;

namespace {

// The order here is the order of the results of visible() and of the caption list, so 30355
// (Delete Table) comes before 30354 (Load Table) in expected lists.
const int kButtons[] = {30331, 30332, 30351, 30352, 30353, 30355, 30354};

// A null box gives an empty list, and a missing button is skipped just like a hidden one. A test
// that must tell the two apart has to check getChild itself.
std::vector<int> visible(CWnd* box)
{
    std::vector<int> ids;
    for (int id : kButtons)
        if (CWnd* w = box ? box->getChild(id) : nullptr)
            if (w->isWindowVisible(0))
                ids.push_back(id);
    return ids;
}

class IptvBox : public IptvTest {
protected:
    // Leaves each test on the Setup tab with a channel set and the probe sub-tab showing, which is
    // the state the first expectations start from.
    void SetUp() override
    {
        IptvTest::SetUp();
        m_page = openPage();
        ASSERT_NE(nullptr, m_page);
        m_box = dynamic_cast<CKestaIPTVTestBox*>(m_frame->getToolBox());
        ASSERT_NE(nullptr, m_box);
        setChannel(m_page, "239.1.2.3", "5000");
        showSub(m_page, true);
    }
    void TearDown() override { IptvTest::TearDown(); }
    void toTab(int id, int index)
    {
        m_page->onTabChangeNotify(id, index);
        settle();
    }
    void press(unsigned id)
    {
        m_page->onCommand(id, 0, nullptr);
        settle();
    }
    CKestaIPTVTestPage* m_page = nullptr;
    CKestaIPTVTestBox* m_box = nullptr;
};

TEST_F(IptvBox, TheButtonsFollowTheStateAndTheTab)
{
    // Made in the order of the table, all with their captions.
    std::vector<std::string> captions;
    for (int id : kButtons) {
        char text[64] = "";
        ASSERT_NE(nullptr, m_box->getChild(id));
        m_box->getChild(id)->getCaption(text, sizeof text);
        captions.push_back(text);
    }
    EXPECT_EQ((std::vector<std::string>{"Start", "Stop", "Start Probe", "Stop Probe", "Save Table", "Delete Table",
                                        "Load Table"}),
              captions);

    EXPECT_EQ((std::vector<int>{30331, 30351, 30353, 30355}), visible(m_box)) << "probe, idle";
    press(30351);
    EXPECT_EQ((std::vector<int>{30352, 30353, 30355}), visible(m_box)) << "probe running";
    // The probe is stopped before the sub-tab changes, so the editor is seen in its idle state.
    press(30352);
    showSub(m_page, false);
    EXPECT_EQ((std::vector<int>{30331, 30354}), visible(m_box)) << "editor, idle";
    press(30331);
    // Start on Setup has moved the page to Analysis, which offers neither the probe nor the table
    // buttons. That is why Start stands alone after the Stop below.
    EXPECT_EQ(102, m_page->getTestTabID());
    EXPECT_EQ((std::vector<int>{30332}), visible(m_box)) << "analysis running";
    press(30332);
    EXPECT_EQ((std::vector<int>{30331}), visible(m_box)) << "after Stop";
    toTab(104, 2);
    press(30331);
    EXPECT_EQ((std::vector<int>{30332}), visible(m_box)) << "viewer running";
    press(30332);
    EXPECT_EQ((std::vector<int>{30331}), visible(m_box)) << "after Stop";
}

TEST_F(IptvBox, AResetOfOneIdChangesOnlyThatButton)
{
    ASSERT_EQ((std::vector<int>{30331, 30351, 30353, 30355}), visible(m_box));
    // The flag is set by hand, so nothing refreshes the box. Resetting 30353 hides Save Table
    // while Start and Start Probe keep their outdated state; resetting 30332 adds Stop; -1 brings
    // all seven up to date.
    m_page->m_bAnalysRunning = 1;
    EXPECT_EQ(0, m_box->resetContent(30353));
    EXPECT_EQ((std::vector<int>{30331, 30351, 30355}), visible(m_box));
    EXPECT_EQ(0, m_box->resetContent(30332));
    EXPECT_EQ((std::vector<int>{30331, 30332, 30351, 30355}), visible(m_box));
    EXPECT_EQ(0, m_box->resetContent(-1));
    EXPECT_EQ((std::vector<int>{30332}), visible(m_box));
    m_page->m_bAnalysRunning = 0;
}

TEST_F(IptvBox, ABoxWhosePageIsGoneHidesEveryButton)
{
    auto* owner = new CKestaIPTVTestPage("other");
    auto* box = new CKestaIPTVTestBox("Tools", owner);
    RECT rc{0, 0, 0, 0};
    m_box->getClientRect(&rc);
    ASSERT_TRUE(box->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4711, m_frame, WS_VISIBLE, 0));
    box->resetContent(-1);
    EXPECT_EQ((std::vector<int>{30331}), visible(box)) << "a page without a tab offers Start";
    // The box still has this page as its owner, so the next reset must notice that the page is
    // gone instead of reading it.
    delete owner;
    EXPECT_EQ(0, box->resetContent(-1));
    EXPECT_TRUE(visible(box).empty());
    box->destroyWindow(0);
}

TEST_F(IptvBox, TheViewerTabSavesNothing)
{
    toTab(104, 2);
    // Filled beforehand so that the empty title below shows the call cleared the buffer.
    char title[64] = "stale";
    EXPECT_EQ(nullptr, m_page->getSavingOBJ(title, sizeof title));
    EXPECT_STREQ("", title);
}

}  // namespace
