// Dual result rows: the split of the value box, each side's text and colour.
#include "module-ui/widgets/CGuiDualResults.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/measure/ResultManager.h"

#include <gtest/gtest.h>

using namespace widgetstest;

namespace {

class DualResultsTest : public FrameFixture {
protected:
    // Shows the row `width` wide and reads both sides back.
    void show(CGuiDualResult& w, int width)
    {
        ASSERT_EQ(1, w.createWindow(0, 0, width, 27, 7, m_frame));
        pump();
        // The samples sit 2 pixels into each side at y 3, near the corner, to read the side's
        // colour clear of the text; the divider is the column at the split itself.
        const int W = w.getLabelWidth();
        m_left = pixelOf(&w, W + 2, 3);
        m_right = pixelOf(&w, W + w.getSplit() + 2, 3);
        m_divider = pixelOf(&w, W + w.getSplit(), 12);
        // Taken down after reading so that the same row can be created again for the next values;
        // the tests still read its texts after this.
        w.destroyWindow(0);
        pump();
    }

    // Declared before the results that take its address, so it is built first and destroyed last.
    CResultManager m_results;
    CUint32Result m_count{&m_results, "C", false};
    CUint64Result m_count64{&m_results, "C64", false};
    CFloatResult m_ratio{&m_results, "R", false};
    CFloatResult m_other{&m_results, "O", false};
    gal_pixel m_left = 0, m_right = 0, m_divider = 0;
};

TEST_F(DualResultsTest, ACountAndRatioRowGivesTheRatioSixtyPixelsWhenRoomAllows)
{
    // The even row below splits 300 at 100, which fits a value box of 200 beside the label; here
    // the last 60 go to the ratio, and 200 - 60 = 140 is the split. On narrower rows the count's
    // side shrinks to 60 and then 50.
    struct SCase {
        int width, split;
    } cases[] = {{300, 140}, {180, 60}, {179, 60}, {150, 50}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.width);
        CGuiUint32AndFloatResult w(nullptr, "B1", &m_count, &m_ratio, true);
        ASSERT_EQ(1, w.createWindow(0, 0, c.width, 27, 7, m_frame));
        EXPECT_EQ(c.split, w.getSplit());
        w.destroyWindow(0);
    }
    CGuiDualUint32Result even(nullptr, "P", &m_count, &m_count, false);
    ASSERT_EQ(1, even.createWindow(0, 0, 300, 27, 7, m_frame));
    EXPECT_EQ(100, even.getSplit());
    even.destroyWindow(0);
}

TEST_F(DualResultsTest, TheAlarmFlagTurnsANonZeroCountRedWhileTheRatioStaysGrey)
{
    CGuiUint32AndFloatResult w(nullptr, "B1", &m_count, &m_ratio, true);
    m_count.Write(0, 0);
    // A ratio that is not zero, so its unchanged grey shows that the alarm flag works on the count
    // alone.
    m_ratio.Write(0.000001f, 0);
    show(w, 300);
    EXPECT_STREQ("0", w.getText());
    EXPECT_STREQ("1.0E-06", w.getRightText());
    EXPECT_EQ(PIXEL_lightwhite, m_left);
    EXPECT_EQ(PIXEL_lightgray, m_right);
    EXPECT_EQ(PIXEL_black, m_divider);

    m_count.Write(3, 0);
    show(w, 300);
    EXPECT_EQ(PIXEL_red, m_left);
    EXPECT_EQ(PIXEL_lightgray, m_right);

    // NaN and no value are told apart: NaN shows NA, an invalidated result an asterisk. The last
    // count written was 3, yet an invalid one is not red.
    m_ratio.WriteNaN(0);
    m_count.Invalidate(0);
    show(w, 300);
    EXPECT_STREQ("*", w.getText());
    EXPECT_STREQ("NA", w.getRightText());
    EXPECT_EQ(PIXEL_lightwhite, m_left);
}

TEST_F(DualResultsTest, EachMemberFormatsItsSidesAndTheSuffixGoesLeftOnly)
{
    CGuiDualUint32Result pair(nullptr, "P", &m_count, &m_count, true);
    pair.setSuffix("s");
    // Both sides show the same result, so one write gives 7 on both and turns both red.
    m_count.Write(7, 0);
    show(pair, 300);
    EXPECT_STREQ("7 s", pair.getText());
    EXPECT_STREQ("7", pair.getRightText());
    EXPECT_EQ(PIXEL_red, m_left);
    EXPECT_EQ(PIXEL_red, m_right);

    CGuiUint32AndUint64Result wide(nullptr, "W", &m_count, &m_count64, true);
    m_count64.Write(UINT64_MAX, 0);
    show(wide, 300);
    EXPECT_STREQ("18446744073709551615", wide.getRightText());
    EXPECT_EQ(PIXEL_red, m_right);

    CGuiDualFloatResult floats(nullptr, "F", &m_ratio, &m_other, true);
    m_ratio.Write(2500.0f, 0);
    m_other.Invalidate(0);
    show(floats, 300);
    EXPECT_STREQ("2.5E+03", floats.getText());
    EXPECT_STREQ("*", floats.getRightText());
    EXPECT_EQ(PIXEL_lightwhite, m_left) << "floats take no alarm colour";

    CGuiUint64AndFloatResult big(nullptr, "B2", &m_count64, &m_ratio, false);
    m_ratio.Write(0.5f, 0);
    testing::internal::CaptureStdout();
    big.onPrint();
    // The dump leaves out the suffix that getText() shows.
    pair.onPrint();
    EXPECT_EQ("B2\t18446744073709551615\t5.0E+01P\t7\t7", testing::internal::GetCapturedStdout());
}

}  // namespace
