// The packet capture page on a frame buffer of its own against the daemons'
// stand-in: a tap on the tool box's Start reaches the page at once and sends
// the one start, Stop is drawn where Start was, the stand-in's reports come
// within the frame's next passes and make the setup read-only, and a tap on
// Stop ends the capture, leaving the setup editable and Start drawn again as
// it was.
#include "platform-ui/pcap/tests/support/PcapShellTest.h"

#include "gui/framework/CToolBox.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "store/StoreWire.h"

#include <functional>
#include <string>

using namespace pcaptest;

namespace {

using Page = CKestaPacketCapturePage;

class CaptureScreen : public PcapShellTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        PcapShellTest::SetUp();
    }
    // Taps the middle of the rectangle through the frame-buffer program.
    bool tap(const RECT& rc)
    {
        const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    // The frame's receive passes until done, at most `passes`.
    bool passes(int passes, const std::function<bool()>& done)
    {
        for (int i = 0; i < passes && !done(); ++i) {
            m_frame->onReceiveIPC(20000);
            settle();
        }
        return done();
    }
    bool setupReadOnly(Page* p)
    {
        CWnd* setup = p->getChild(Page::TAB_SETUP);
        return setup && setup->isReadOnly();
    }
    // Pixels of the rectangle that differ between the two shots.
    static int differing(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
};

TEST_F(CaptureScreen, TapsOnStartAndStopRunACaptureOfTheStandIn)
{
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    CWnd* start = box->getChild(Page::IDC_START);
    ASSERT_NE(nullptr, start);
    ASSERT_TRUE(start->isWindowVisible(0));
    const RECT button = clientOnScreen(start);
    guitest::CShot before;
    ASSERT_TRUE(m_screen->dump(&before));
    const guitest::SRgb around = before.at(button.left + 2, button.bottom + 2);
    EXPECT_GT(before.countOther(button, around), (button.right - button.left) * (button.bottom - button.top) / 2)
        << "Start drawn";

    // The tap reaches the page in the step that delivers it: Stop shows at
    // once and the start is on its way.
    const uint64_t from = m_daemons->NextSeq();
    ASSERT_TRUE(tap(button));
    settle();
    EXPECT_TRUE(shows(Page::IDC_STOP));
    EXPECT_FALSE(shows(Page::IDC_START));
    ASSERT_TRUE(passes(50, [&] { return starts(from).size() == 1; })) << "the start at the stand-in";
    EXPECT_EQ(1, qostore_get32(starts(from)[0].data())) << "run flag";
    ASSERT_TRUE(passes(50, [&] { return qostore_get32(result() + 248) == 10; })) << "the reports within 50 passes";
    EXPECT_EQ(4, qostore_get32(result()));
    EXPECT_TRUE(setupReadOnly(p));
    guitest::CShot running;
    ASSERT_TRUE(m_screen->dump(&running));
    EXPECT_GT(differing(before, running, button), 30) << "Stop drawn in Start's place";

    ASSERT_TRUE(tap(button));
    settle();
    ASSERT_TRUE(passes(50, [&] { return qostore_get32(result()) == 6; })) << "the stop's state 6";
    ASSERT_EQ(2u, starts(from).size());
    EXPECT_EQ(0, qostore_get32(starts(from)[1].data())) << "run flag";
    EXPECT_FALSE(setupReadOnly(p));
    EXPECT_TRUE(shows(Page::IDC_START));
    const std::string file(reinterpret_cast<const char*>(result() + 4));
    EXPECT_EQ(0u, file.rfind(m_root.path() + "/tmp/pcap/", 0)) << file;
    guitest::CShot after;
    ASSERT_TRUE(m_screen->dump(&after));
    EXPECT_EQ(0, differing(before, after, button)) << "Start drawn again as before";
}

}  // namespace
