// The pulse-mask page on the frame-buffer program, by screenshot regions:
// each type's template edges in black in the white graph, a captured E1
// pulse in blue inside the template, and nothing blue without a capture.
#include "module-ui/aux-pages/CPulseSheet.h"
#include "module-ui/aux-pages/tests/pulse/support/PulseBoard.h"

#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace pulsetest;

namespace {

using guitest::CShot;
using guitest::rgbOf;

class PulseScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Checked first, since the pixel tests mean nothing without a running screen.
        ASSERT_TRUE(m_screen.ok());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        m_board = std::make_unique<CPulseBoard>();
    }
    void TearDown() override
    {
        // Taken down in reverse order: the page before the frame that is its parent window, and
        // the board last, because the page reads the board's objects.
        m_page.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_board.reset();
    }
    void Open(int type)
    {
        m_page = std::make_unique<CPulseSheet>(0, type);
        ASSERT_EQ(1, m_page->createWindow(0, 0, kWidth, kHeight, 41301, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        // Finds where the page's client origin lies on the screen. Screenshots use screen
        // coordinates, so each later pixel adds m_x and m_y to a position on the page.
        int l = 0, t = 0;
        ClientToScreen(m_page->getHwnd(), &l, &t);
        m_x = l;
        m_y = t;
    }
    CShot Shot()
    {
        // Pending paints must be carried out before the dump, or the shot would show the earlier
        // picture.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // The graph's inside, on the screen.
    RECT Graph() const { return RECT{m_x + 2, m_y + 21, m_x + kWidth - 2, m_y + 243}; }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<CPulseBoard> m_board;
    std::unique_ptr<CPulseSheet> m_page;
    int m_x = 0, m_y = 0;
};

TEST_F(PulseScreen, EachTemplateShowsItsEdgesInBlackOnWhite)
{
    // The middle of one vertical edge of each curve, from the tables.
    const struct {
        // The window, scale and offset describe the type's graph. Each edge is one time with the
        // levels at its two ends, so E1's upper edge at 110 ns runs from 0.5 to 1.2.
        const char* what;
        int type;
        float window, vScale, offset;
        float upperTime, upperFrom, upperTo, lowerTime, lowerFrom, lowerTo;
    } cases[] = {
        {"E1", 0, 488, 150, 37.5f, 110, 0.5f, 1.2f, 135, -0.2f, 0.5f},
        {"E3", 1, 29.1f, 150, 37.5f, 22.55f, 1.2f, 0.5f, 20.6f, 0.5f, -0.2f},
        {"DS1", 3, 1250, 120, 67.5f, 323.83f, 0.8f, 1.15f, 647.67f, 0.5f, -0.45f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.type);
        const CShot shot = Shot();
        for (const auto& [time, from, to] : {std::make_tuple(c.upperTime, c.upperFrom, c.upperTo),
                                             std::make_tuple(c.lowerTime, c.lowerFrom, c.lowerTo)}) {
            // Both ends share one time and so one column; the probe takes the row halfway between
            // them, away from the corners where the edge meets the next stretch.
            const SPixel a = At(time, from, c.window, c.vScale, c.offset);
            const SPixel b = At(time, to, c.window, c.vScale, c.offset);
            EXPECT_EQ(rgbOf(PIXEL_black), shot.at(m_x + a.x, m_y + (a.y + b.y) / 2));
        }
        EXPECT_EQ(rgbOf(PIXEL_lightwhite), shot.at(m_x + 5, m_y + 100)) << "the graph is white";
        const RECT top{m_x + 2, m_y + 22, m_x + kWidth - 2, m_y + 23};
        // The strip is one pixel high, so a count equal to its width means that no pixel in it is
        // black.
        EXPECT_EQ(top.right - top.left, shot.countOther(top, rgbOf(PIXEL_black))) << "no black in the graph's top row";
        // The old page is gone before the next one opens at the same place with the same id.
        m_page.reset();
    }
    // DS3: the upper curve's peak (1.03 from 10.54 to 11.81 ns) as one black run.
    Open(2);
    const CShot shot = Shot();
    // 11.2 ns lies inside the flat stretch of the peak.
    const SPixel peak = At(11.2f, 1.03f, 22.35f, 150, 37.5f);
    EXPECT_EQ(rgbOf(PIXEL_black), shot.at(m_x + peak.x, m_y + peak.y));
}

TEST_F(PulseScreen, ACapturedE1PulseIsDrawnInBlueInsideTheGraph)
{
    Open(0);
    const RECT graph = Graph();
    // Without a blue pixel the box is all zeros.
    EXPECT_EQ(guitest::inkBox(Shot(), graph, rgbOf(PIXEL_blue)), (RECT{0, 0, 0, 0})) << "no capture, no trace";
    // A raised cosine over the middle of the window, peak 1.0.
    std::vector<float> samples(360, 0.0f);
    // The curve starts at 0 for sample 120 and reaches 1.0 at sample 180: 0.5 * (1 - cos(pi)). The
    // samples outside the bump stay 0 and draw the base line.
    for (int i = 120; i < 240; ++i)
        samples[size_t(i)] = 0.5f * (1.0f - std::cos(2 * 3.14159265f * float(i - 120) / 120.0f));
    m_board->Samples(0, 0, true, samples);
    // The samples are put in behind the page's back, so the test asks for the repaint itself.
    m_page->invalidateRect(nullptr, 1, 0);
    const RECT ink = guitest::inkBox(Shot(), graph, rgbOf(PIXEL_blue));
    // Rules out an empty box before its sides are compared.
    ASSERT_LT(ink.left, ink.right);
    EXPECT_EQ(graph.left, ink.left) << "from the graph's left edge";
    EXPECT_EQ(m_y + At(0, 1.0f, 488, 150, 37.5f).y, ink.top) << "the peak";
    // The box's bottom is exclusive, so the last blue row is one less.
    EXPECT_EQ(m_y + At(0, 0.0f, 488, 150, 37.5f).y, ink.bottom - 1) << "the base line";
}

}  // namespace
