// The VoIP tab on a frame buffer of its own: the tool box's VoIP rows empty
// in the check mode with Start drawn; a tap on "Register" in the IP-phone
// mode, then "Unregister" and "Call" drawn in the VoIP rows; and the DTMF
// keypad's keys where their row, width, gap and centring put them.
#include "platform-ui/voip/KestaIpTools_DTMFVoIP.h"
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include "gui/framework/CInfoDialog.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"

#include <string>

using namespace voiptabtest;

namespace {

// Adds to the tab fixture what the drawing tests share: a tap at the centre of a window and the
// geometry of the tool box rows. Expected rectangles are computed here from the box's own area and
// compared with the real windows, so a layout change has to be repeated in toolRow().
class VoipScreen : public VoipTabTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        VoipTabTest::SetUp();
    }
    // The result says only whether the input call succeeded. The callers run settle() afterwards,
    // before they look at what the tap changed.
    bool tap(CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    // The tool box's row r (1 the first common row), in screen coordinates.
    RECT toolRow(int r)
    {
        // The column is 120 wide and centred in the box. Rows are 40 high with a gap of 4, so they
        // repeat every 44 from an offset of 46: row 2 spans 90 to 130 below the box's top, row 3
        // spans 134 to 174.
        const RECT area = clientOnScreen(box());
        const int left = area.left + (area.right - area.left - 120) / 2, top = area.top + 46 + (r - 1) * 44;
        return RECT{left, top, left + 120, top + 40};
    }
};

TEST_F(VoipScreen, TheCheckModeDrawsStartAndNoVoipTool)
{
    ASSERT_NE(nullptr, openVoip(eVoipCheck));
    settle();
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const RECT start = toolRow(2);
    EXPECT_EQ(start, clientOnScreen(box()->getChild(30305)));
    // The band begins where row 3 does, 130 + 4 = 134 below the box's top, and ends with row 7 at
    // 350.
    const RECT below{start.left, start.bottom + 4, start.right, toolRow(7).bottom};
    const guitest::SRgb background = shot.at(below.left + 60, below.top + 2);
    // More than 2400 of the row's 4800 pixels must differ from the background, so a stray line or
    // a caption alone does not pass as a drawn button.
    EXPECT_GT(shot.countOther(start, background), 120 * 40 / 2) << "Start drawn";
    EXPECT_EQ(0, shot.countOther(below, background)) << "rows 3 to 7 empty";
}

TEST_F(VoipScreen, ATapOnRegisterThenUnregisterAndCallAreDrawn)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    settle();
    phone()->set_jitterswitch(1);  // "Auto"
    CWnd* reg = box()->getChild(30326);
    ASSERT_NE(nullptr, reg);
    EXPECT_EQ(toolRow(3), clientOnScreen(reg)) << "the first VoIP row below the common tools";
    ASSERT_TRUE(tap(reg));
    settle();
    ASSERT_FALSE(t->dialogs.empty());
    EXPECT_EQ(114, t->dialogs.back().id) << "empty user and password";
    // The test answers the recorded dialog itself; the buttons change only after this call.
    t->onPopupClosed(114, 1);
    settle();
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    // Rows 5 to 7 in one rectangle, 222 to 350 below the box's top, with the gaps between the rows
    // included.
    const RECT empty{toolRow(5).left, toolRow(5).top, toolRow(7).right, toolRow(7).bottom};
    const guitest::SRgb background = shot.at(empty.left + 60, empty.top + 2);
    EXPECT_EQ(toolRow(3), clientOnScreen(box()->getChild(30327)));
    EXPECT_EQ(toolRow(4), clientOnScreen(box()->getChild(30321)));
    EXPECT_GT(shot.countOther(toolRow(3), background), 120 * 40 / 2) << "Unregister drawn";
    EXPECT_GT(shot.countOther(toolRow(4), background), 120 * 40 / 2) << "Call drawn";
    EXPECT_EQ(0, shot.countOther(empty, background)) << "Clear, MOS and MOS View not shown";
    // The pointer from before the tap is used again, so Register has to be hidden, not deleted,
    // when Unregister takes over its row.
    EXPECT_FALSE(reg->isWindowVisible(0));
}

TEST_F(VoipScreen, TheKeypadsKeysLieInTheirRows)
{
    CProbeVoip* t = openVoip(eVoipIpPhone, 104);
    ASSERT_NE(nullptr, t);
    settle();
    auto* keypad = dynamic_cast<CKestaIpTools_DTMFVoIP*>(t->getChild(CKestaIpTools_VoIP::IDC_DTMF));
    ASSERT_NE(nullptr, keypad);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const RECT pad = clientOnScreen(keypad);
    const int W = pad.right - pad.left, R = g_stUIScheme.rowHeight;
    // For a keypad 800 wide the keys are 100 and the gaps 20. Four keys and three gaps make 460,
    // which leaves 170 on the left.
    const int key = W / 8, gap = key / 5, left = pad.left + (W - (4 * key + 3 * gap)) / 2;
    const unsigned int ids[4][4] = {{31, 32, 33, 34}, {35, 36, 37, 38}, {39, 45, 40, 46}, {41, 42, 43, 44}};
    // Sampled two pixels from the left edge at the height of the first key row, in the margin that
    // the centring leaves free.
    const guitest::SRgb background = shot.at(pad.left + 2, pad.top + 3 * R + R / 2);
    for (int row = 0; row < 4; ++row) {
        // Key rows take every second row from the third on: their tops are at 3, 5, 7 and 9 times
        // R.
        const int top = pad.top + (3 + 2 * row) * R;
        for (int col = 0; col < 4; ++col) {
            SCOPED_TRACE(ids[row][col]);
            CWnd* k = keypad->getChild(static_cast<int>(ids[row][col]));
            ASSERT_NE(nullptr, k);
            const RECT want{left + col * (key + gap), top, left + col * (key + gap) + key, top + R};
            EXPECT_EQ(want, clientOnScreen(k));
            EXPECT_GT(shot.countOther(want, background), key * R / 2) << "the key drawn";
        }
        // The empty row between two key rows.
        const RECT between{left, top + R + 1, left + 4 * key + 3 * gap, top + 2 * R - 1};
        // The band leaves out one pixel at each end, next to the key rows. Nothing is asked of the
        // area below the last key row.
        if (row < 3) {
            EXPECT_EQ(0, shot.countOther(between, background)) << "below key row " << row;
        }
    }
}

}  // namespace

namespace {

// The IP tools page of a port that is down: a tap on its VoIP tab says that
// the port must be connected first and leaves the page on its Setup tab.
class VoipTabOnADownPort : public VoipScreen {
protected:
    // The tab row's tab with this caption, in screen coordinates.
    bool tabAt(CWnd* page, const char* caption, int* x, int* y)
    {
        // The tab control keeps its items and rectangles in the window's second additional data.
        // Without that data the loop does not run and the result is false.
        const auto* d = reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(page->getHwnd()));
        for (int i = 0; d && i < d->count; ++i)
            if (d->items[i].text && std::string(d->items[i].text) == caption) {
                *x = (d->rects[i].left + d->rects[i].right) / 2;
                *y = (d->rects[i].top + d->rects[i].bottom) / 2;
                // The centre is in the page window's coordinates until this call converts x and y
                // in place. When no caption matches, both keep the caller's values.
                return WindowToScreen(page->getHwnd(), x, y) != FALSE;
            }
        return false;
    }
};

TEST_F(VoipTabOnADownPort, ItsTapSaysToConnectFirst)
{
    CKestaNetClient* net = addClient(1002, 1);
    ASSERT_NE(nullptr, net);
    // Seven words of four bytes give the 28 bytes passed as the report's length below.
    const std::vector<uint8_t> linkDown = shelltest::words({6, 2, 0, 0, 0, 0, 0});
    net->addDataReport(1002, 20103, linkDown.data(), 28);
    m_frame->pages = [](int id, void*) -> CMainPage* { return id == 31101 ? new CVoipPage(1002) : nullptr; };
    const int32_t word = 1002;
    m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
    settle();
    auto* page = dynamic_cast<CVoipPage*>(m_frame->getMainPage(31101));
    ASSERT_NE(nullptr, page);
    // Checked before the tap as well, so that the same value afterwards means the tap did not
    // switch the tab.
    ASSERT_EQ(105, page->getTestTabID());
    int x = 0, y = 0;
    ASSERT_TRUE(tabAt(page, "VoIP", &x, &y));
    ASSERT_TRUE(m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    settle();
    EXPECT_EQ(105, page->getTestTabID()) << "no VoIP tab on a port that is down";
    CDialog* box = m_frame->getPopupDialog(30072);
    ASSERT_NE(nullptr, box) << "a tap that says nothing";
    // Starts empty, so a dialog without the text child fails the comparison below instead of
    // comparing uninitialised memory.
    char text[128] = "";
    if (CWnd* t = box->getChild(CInfoDialog::IDC_INFOTEXT))
        t->getCaption(text, sizeof text);
    EXPECT_STREQ("Please Connect to the Network First!", text);
}

}  // namespace
