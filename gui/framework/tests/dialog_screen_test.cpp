// Dialogs on the frame-buffer program's screen: the frame they draw, what a
// closing dialog leaves behind, and Escape through the program's control FIFO.
#include "gui/framework/tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>

using namespace fwtest;
using guitest::CShot;
using guitest::rgbOf;

namespace {

class DialogsOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = openFrame(m_dir.Path());
        // Each IPC step waits a millisecond for input, as the platform frame
        // waits for its reports.
        m_frame->ipc = [](int) { poll(nullptr, 0, 1); };
    }
    void TearDown() override { closeFrame(m_frame); }
    bool shot(CShot* out) { return m_screen.dump(out); }

    guitest::CScreenSession m_screen{3, 800, 460};
    qvfb::test::CTempDir m_dir;
    CTestFrame* m_frame = nullptr;
};

// A dialog with a 20-pixel bottom strip below its client area.
class CStripDialog : public CTestDialog {
public:
    CStripDialog() : CTestDialog(nullptr, "strip") {}
    int getBorderWidth(int* left, int* top, int* right, int* bottom, int* border) override
    {
        CDialog::getBorderWidth(left, top, right, bottom, border);
        if (bottom)
            *bottom += 20;
        return 1;
    }
};

TEST_F(DialogsOnScreen, BorderCaptionAndBottomStripInTheirColours)
{
    const struct {
        DWORD flags;
        gal_pixel caption;
        int border;
    } cases[] = {
        {0x3220, PIXEL_red, 4},     // thick frame, red caption
        {0x0320, PIXEL_yellow, 2},  // plain border
        {0x0120, PIXEL_green, 2},
        {0x2020, PIXEL_green, 0},  // thin frame: no border drawn
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.flags);
        auto* d = new CStripDialog;
        ASSERT_EQ(1, d->show(1, k.flags, 0, 0));
        CShot s;
        ASSERT_TRUE(shot(&s));
        RECT w{};
        d->getWindowRect(&w);
        const int b = k.border;
        const int captionTop = w.top + b, clientTop = captionTop + 30;
        const int stripTop = w.bottom - b - 20;
        if (b > 0) {
            EXPECT_EQ(0, s.countOther(RECT{w.left, w.top, w.right, w.top + b}, rgbOf(PIXEL_darkgray))) << "top";
            EXPECT_EQ(0, s.countOther(RECT{w.left, w.bottom - b, w.right, w.bottom}, rgbOf(PIXEL_darkgray)));
            EXPECT_EQ(0, s.countOther(RECT{w.left, w.top, w.left + b, w.bottom}, rgbOf(PIXEL_darkgray)));
            EXPECT_EQ(0, s.countOther(RECT{w.right - b, w.top, w.right, w.bottom}, rgbOf(PIXEL_darkgray)));
        }
        // The caption strip, left of the centred title.
        EXPECT_EQ(0, s.countOther(RECT{w.left + b, captionTop, w.left + 150, clientTop}, rgbOf(k.caption)));
        EXPECT_EQ(0, s.countOther(RECT{w.left + b, clientTop, w.right - b, stripTop}, rgbOf(PIXEL_lightwhite)))
            << "the client area";
        EXPECT_EQ(0, s.countOther(RECT{w.left + b, stripTop, w.right - b, w.bottom - b}, rgbOf(PIXEL_darkgray)))
            << "the bottom strip";
        // The title in white, centred in the strip.
        const RECT title{w.left + 150, captionTop, w.right - 150, clientTop};
        EXPECT_GT(s.countOther(title, rgbOf(k.caption)), 0);
        d->endDialog(0, 1);
    }
}

TEST_F(DialogsOnScreen, AClosingDialogLeavesNothingOfItselfBehind)
{
    // A captioned window under the dialog's top left corner.
    CTestMain box("box");
    ASSERT_EQ(1, box.createWindow(50, 70, 400, 300, 2, nullptr, WS_VISIBLE | WS_CAPTION | WS_BORDER, 0));
    CShot before;
    ASSERT_TRUE(shot(&before));
    const gal_pixel boxBk = g_stUIScheme.wndBkColor;
    ASSERT_EQ(0, before.countOther(RECT{52, 102, 448, 368}, rgbOf(boxBk)));

    auto* d = new CTestDialog(nullptr);
    ASSERT_EQ(1, d->show(1, 0x30 | 0x10000 | 0x40000 | 0x200, 0, 0));  // at (0, 60), red caption
    CShot over;
    ASSERT_TRUE(shot(&over));
    ASSERT_EQ(0, over.countOther(RECT{10, 70, 100, 90}, rgbOf(PIXEL_red)));
    d->endDialog(0, 0);
    CShot after;
    ASSERT_TRUE(shot(&after));
    int changed = 0;
    for (int y = 0; y < 460; ++y)
        for (int x = 0; x < 800; ++x)
            changed += before.at(x, y) == after.at(x, y) ? 0 : 1;
    EXPECT_EQ(0, changed) << "frame band, caption strip and client area are back";
}

TEST_F(DialogsOnScreen, EscapeFromTheKeyboardEndsAModalDialog)
{
    CShot before;
    ASSERT_TRUE(shot(&before));
    auto* d = new CTestDialog(nullptr);
    int steps = 0;
    auto start = std::chrono::steady_clock::now();
    m_frame->ipc = [&](int) {
        if (++steps == 1) {
            EXPECT_TRUE(m_screen.control("key 1"));
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10))
            d->endDialog(99, 0);
        poll(nullptr, 0, 1);
    };
    EXPECT_EQ(0, d->modal(7, 0x20, 0, 0));
    EXPECT_FALSE(CWnd::isValidCWnd(d));
    CShot after;
    ASSERT_TRUE(shot(&after));
    EXPECT_EQ(0, after.countOther(RECT{0, 0, 800, 460}, rgbOf(g_stUIScheme.frameBkColor)))
        << "the frame is whole again";
}

}  // namespace
