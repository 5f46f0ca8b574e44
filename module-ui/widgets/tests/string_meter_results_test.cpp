// Byte-string, time, progress and frequency rows: the shown text, the copy
// into the expected trace, what the timer redraws, the bar and the pointer.
#include "module-ui/widgets/CGuiByteStringResults.h"
#include "module-ui/widgets/CGuiMeterResults.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/core/ErrorLogger.h"
#include "engine/core/Rule.h"
#include "engine/measure/ResultManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace widgetstest;

namespace {

// Refuses every change of its parameter while armed.
class CRefuseRule : public CRule {
public:
    explicit CRefuseRule(CParameter* p) : CRule("Trace refused") { p->Register(this); }
    // The vote ignores the proposed value, so a test switches between accepting and refusing
    // without changing the data.
    bool Vote(uint8_t) override { return !armed; }
    bool armed = false;
};

class StringMeterTest : public FrameFixture {
protected:
    // Fills the whole result: cells past the end of the text become 0, and text beyond the
    // result's size is dropped. An empty text therefore gives a valid trace of zeros, which is not
    // the same as an invalid one.
    void setTrace(CUint8ArrayResult& r, const char* text)
    {
        for (uint32_t i = 0; i < r.getSize(); ++i)
            r.Write(i, static_cast<uint8_t>(i < std::strlen(text) ? text[i] : 0), 0);
        r.Validate(0);
    }
    // Takes all bytes, zeros included, so a comparison needs the full length: four letters in a
    // target of 16 are followed by twelve '\0'.
    std::string target(const CUint8ArrayParameter& p)
    {
        std::string out;
        for (uint32_t i = 0; i < p.getLen(); ++i)
            out += static_cast<char>(p.Read(i, 0));
        return out;
    }

    // The managers stand before the results and parameters that are built with their addresses.
    CResultManager m_results;
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CUint8ArrayResult m_trace16{&m_results, "J0", 16, false};
    CUint8ArrayResult m_trace20{&m_results, "J0L", 20, false};
    CUint8ArrayParameter m_expected{&m_manager, "EXP", nullptr, 16};
    CUint32Result m_u32{&m_results, "U32", false};
};

TEST_F(StringMeterTest, ATraceIsShownAsCharactersAndRedWithTheFlagWhateverItHolds)
{
    CGuiUint8ArrayStrResult plain(nullptr, "J0", &m_trace16, false);
    CGuiUint8ArrayStrResult flagged(nullptr, "J0", &m_trace16, true);
    setTrace(m_trace16, "ABCDEFGHIJKLMNOP");
    SRender r = render(&plain, m_frame);
    EXPECT_EQ("ABCDEFGHIJKLMNOP", r.text);
    EXPECT_EQ(PIXEL_lightwhite, r.box);
    // All zeros but still valid, so the flag alone must colour the box red.
    setTrace(m_trace16, "");
    EXPECT_EQ(PIXEL_red, render(&flagged, m_frame).box) << "no test of the content";
    // Without a valid result the flag no longer counts: the text is a star and the box is white
    // again.
    m_trace16.Invalidate(0);
    r = render(&flagged, m_frame);
    EXPECT_EQ("*", r.text);
    EXPECT_EQ(PIXEL_lightwhite, r.box);
}

TEST_F(StringMeterTest, CopyWritesTheSmallerOfResultAndTargetAndRefreshesThePage)
{
    // A result shorter than the target, and one longer.
    CUint8ArrayResult shortTrace{&m_results, "J0S", 4, false};
    setTrace(shortTrace, "WXYZ");
    CGuiUint8ArrayStrWithCopyResult shorter(nullptr, "J0", &shortTrace, &m_expected, false);
    ASSERT_EQ(1, shorter.createWindow(0, 0, 300, 27, 12, m_frame));
    // Clears the commands so far, so that the one found after the copy is the copy's own.
    taken();
    EXPECT_TRUE(shorter.copy());
    // Only the four cells of the result are written. The remaining twelve still hold their
    // starting zeros.
    EXPECT_EQ(std::string("WXYZ") + std::string(12, '\0'), target(m_expected));
    pump();
    // The notice carries the row's own window id, 12.
    EXPECT_EQ((std::vector<SCommand>{{12, 0x2001}}), taken());
    shorter.destroyWindow(0);

    setTrace(m_trace20, "ABCDEFGHIJKLMNOPQRST");
    CGuiUint8ArrayStrWithCopyResult longer(nullptr, "J0", &m_trace20, &m_expected, false);
    ASSERT_EQ(1, longer.createWindow(0, 0, 300, 27, 13, m_frame));
    EXPECT_EQ(RECT({30, 1, 100, 26}), windowPlace(longer.getButton()));
    pump();
    // The shown text is cut before any copy is made, so the row displays exactly the 16 characters
    // that the button would transfer.
    EXPECT_STREQ("ABCDEFGHIJKLMNOP", longer.getText()) << "at most the target's length";
    // The same copy as above, this time by way of the button's command with code 0.
    longer.onCommand(CGuiUint8ArrayStrWithCopyResult::BUTTON_ID, 0, nullptr);
    EXPECT_EQ("ABCDEFGHIJKLMNOP", target(m_expected));
    testing::internal::CaptureStdout();
    longer.onPrint();
    EXPECT_EQ("J0\tABCDEFGHIJKLMNOP", testing::internal::GetCapturedStdout());
    longer.destroyWindow(0);
}

TEST_F(StringMeterTest, ACopyOfAnInvalidTraceWritesNothingAndARefusedOneIsUndone)
{
    CRefuseRule rule(&m_expected);
    setTrace(m_trace16, "ABCDEFGHIJKLMNOP");
    CGuiUint8ArrayStrWithCopyResult w(nullptr, "J0", &m_trace16, &m_expected, false);
    ASSERT_EQ(1, w.createWindow(0, 0, 300, 27, 12, m_frame));
    pump();
    taken();
    // An invalid trace leaves the target alone, yet the transaction succeeds with nothing in it,
    // so copy() returns true and the page still gets its one refresh.
    m_trace16.Invalidate(0);
    EXPECT_TRUE(w.copy()) << "the transaction still runs";
    EXPECT_EQ(std::string(16, '\0'), target(m_expected));
    pump();
    EXPECT_EQ(1u, taken().size());

    // Valid again, so this time there is something to write and the rule has something to refuse.
    // The zeros found afterwards show that the attempt was taken back.
    m_trace16.Validate(0);
    rule.armed = true;
    EXPECT_FALSE(w.copy());
    EXPECT_EQ(std::string(16, '\0'), target(m_expected)) << "recovered";
    pump();
    EXPECT_TRUE(taken().empty()) << "no refresh after a refusal";
    w.onCommand(CGuiUint8ArrayStrWithCopyResult::BUTTON_ID, 1, nullptr);
    w.onCommand(3235, 0, nullptr);
    EXPECT_EQ(std::string(16, '\0'), target(m_expected));
    w.destroyWindow(0);
}

TEST_F(StringMeterTest, ATimeRowShowsDaysToSecondsAndRedrawsOnlyOnChange)
{
    CGuiTimeResult w(nullptr, "Time", &m_u32);
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The largest 32-bit count leaves 23295
    // seconds after 49710 days, which is 06:28:15, so the day field must be able to grow past two
    // digits.
    struct SCase {
        uint32_t s;
        const char* text;
    } cases[] = {
        {90061, "01/01:01:01"}, {86399, "00/23:59:59"}, {90000, "01/01:00:00"}, {4294967295u, "49710/06:28:15"}};
    for (const SCase& c : cases) {
        m_u32.Write(c.s, 0);
        EXPECT_EQ(c.text, render(&w, m_frame).text);
    }
    ASSERT_EQ(1, w.createWindow(0, 0, 300, 27, 12, m_frame));
    pump();
    // The value is the one already painted, so a refresh must cost nothing.
    EXPECT_EQ(0, paintsDuring(&w, [&] { w.updateResult(); }));
    m_u32.Write(1, 0);
    EXPECT_EQ(1, paintsDuring(&w, [&] { w.updateResult(); }));
    // Losing validity counts as a change once; the second refresh in the same state paints
    // nothing.
    m_u32.Invalidate(0);
    EXPECT_EQ(1, paintsDuring(&w, [&] { w.updateResult(); }));
    EXPECT_STREQ("*", w.getText());
    EXPECT_EQ(0, paintsDuring(&w, [&] { w.updateResult(); }));
    testing::internal::CaptureStdout();
    w.onPrint();
    // A time row prints nothing at all, not even its label.
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    w.destroyWindow(0);
}

TEST_F(StringMeterTest, AProgressBarIsClampedToItsBox)
{
    // Bar and percentage are both rounded down: 3 of 8 gives 3 * 80 / 8 = 30 pixels and 37 for
    // 37.5 percent. In the last case 2147483647 * 80 does not fit 32 bits, so the product needs a
    // wider type to reach 39. A maximum of 0 gives no bar and prints a star, as there is nothing
    // to divide by.
    struct SCase {
        const char* what;
        unsigned maximum;
        int count;  // -1 invalid
        int bar;
        const char* print;
    } cases[] = {
        {"3 of 8", 8, 3, 30, "P\t37%"}, {"none", 8, 0, 0, "P\t0%"},
        {"invalid", 8, -1, 0, "P\t*"},  {"above the maximum", 8, 20, 80, "P\t100%"},
        {"maximum 0", 0, 5, 0, "P\t*"}, {"largest count", 4294967295u, static_cast<int>(2147483647), 39, "P\t49%"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.count < 0)
            m_u32.Invalidate(0);
        else
            m_u32.Write(static_cast<uint32_t>(c.count), 0);
        CGuiProgressResult w(nullptr, "P", &m_u32, c.maximum);
        // The label width sets where the box begins, so it is fixed before the window is made and
        // the pixel positions below depend on it.
        w.setLabelWidth(100);
        EXPECT_EQ(c.bar, w.barWidth(80));
        // A row whose box is 80 wide: W + 2 + 80 = 182.
        ASSERT_EQ(1, w.createWindow(0, 0, 182, 27, 12, m_frame));
        pump();
        // The box's frame takes x 100 and its inside runs from 101 to 180. A bar of 30 fills 101
        // to 130, so its first and last pixels are tested here and the first one after it, 131,
        // below.
        if (c.bar > 0) {
            EXPECT_EQ(PIXEL_lightgray, pixelOf(&w, 101, 10));
            EXPECT_EQ(PIXEL_lightgray, pixelOf(&w, 101 + c.bar - 1, 10));
        }
        // A full bar has no empty pixel to test: 101 + 80 is already the frame.
        if (c.bar < 80) {
            EXPECT_EQ(PIXEL_lightwhite, pixelOf(&w, 101 + c.bar, 10));
            EXPECT_EQ(PIXEL_lightwhite, pixelOf(&w, 180, 10));
        }
        EXPECT_EQ(PIXEL_black, pixelOf(&w, 181, 10)) << "the frame";
        w.destroyWindow(0);
        testing::internal::CaptureStdout();
        w.onPrint();
        EXPECT_EQ(c.print, testing::internal::GetCapturedStdout());
    }
}

TEST_F(StringMeterTest, TheFrequencyPointerStandsOnItsScale)
{
    // The last three numbers are the nominal value and the lower and upper limits. The scale
    // leaves 30 pixels at each side, so in a width of 300 it runs from 30 to 270 with the nominal
    // value at 150.
    CGuiFrequencyResult w(nullptr, "F", &m_u32, 2048000, 2047898, 2048102);
    const int L = 0, R = 300;
    m_u32.Write(2048000, 0);
    EXPECT_EQ(L + 30 + (R - L - 60) / 2, w.pointerX(L, R));
    // Below the lower limit the pointer leaves the scale and stands in the middle of the left
    // margin; above the upper limit it does the same on the right.
    m_u32.Write(2047000, 0);
    EXPECT_EQ(L + 15, w.pointerX(L, R));
    m_u32.Write(2049000, 0);
    EXPECT_EQ(R - 15, w.pointerX(L, R));
    // The limit itself still belongs to the scale. 102 of 2048000 is 49.8 ppm, and (49.8 + 50) /
    // 100 * 240 rounds down to 239.
    m_u32.Write(2048102, 0);
    EXPECT_EQ(L + 30 + 239, w.pointerX(L, R)) << "+49.8 ppm, just left of the right mark";
    m_u32.Invalidate(0);
    EXPECT_EQ(-1, w.pointerX(L, R));

    // Here the limits are wider than the scale: 2000 lies between 0 and 5000 but is far beyond +50
    // ppm, so it is held at the scale's right end, 270, and not in the margin.
    CGuiFrequencyResult wide(nullptr, "F", &m_u32, 1000, 0, 5000);
    m_u32.Write(2000, 0);
    EXPECT_EQ(L + 30 + 240, wide.pointerX(L, R)) << "past +50 ppm it stays on the scale";
    CGuiFrequencyResult none(nullptr, "F", &m_u32, 0, 0, 5000);
    EXPECT_EQ(-1, none.pointerX(L, R)) << "no nominal value: no pointer";

    // Back to the nominal value, as the cases above left 2000 in the shared result. The tip is
    // therefore expected in the middle, at x 150.
    m_u32.Write(2048000, 0);
    ASSERT_EQ(1, w.createWindow(0, 0, 300, 140, 12, m_frame));
    pump();
    EXPECT_EQ(PIXEL_red, pixelOf(&w, 15, 100));
    EXPECT_EQ(PIXEL_black, pixelOf(&w, 150, 119)) << "the pointer's tip";
    w.destroyWindow(0);
}

}  // namespace
