// The report graph images decoded back: the plot frame, the decades and
// steps with their labels, the points in their verdicts' colours, the
// arrowhead at the generator's limit, the pulse templates and traces, the
// graphs of signals without a template, and images drawn on a worker.
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "gui/report-graphics/CGraphicDC.h"
#include "module-ui/report/HtmlGraphs.h"
#include "module-ui/report/HtmlImage.h"
#include "module-ui/report/HtmlSingle.h"
#include "module-ui/report/tests/support/ImageReport.h"
#include "module-ui/report/tests/support/SlotObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using guitest::SRgb;
using reporttest::countOf;

// The plot of a 440 x 280 image.
constexpr int kLeft = 100, kTop = 10, kRight = 415, kBottom = 235;

// Gives the pixel column of v on a logarithmic axis. The offset is cut to a whole pixel, not
// rounded: 100 Hz on an axis from 19.3 to 2000000 lies 0.714 of 5.015 decades along, which is
// 44.87 pixels, so the column is 144. Both v and min must be above zero for the logarithms to be
// finite.
int logX(double v, double min, double max)
{
    return kLeft + int((std::log10(v) - std::log10(min)) * (kRight - kLeft) / (std::log10(max) - std::log10(min)));
}
// Rows grow downwards, so the offset is taken from kBottom after it has been cut. The value 10 on
// an axis from 0.01 to 50 lies 182.48 pixels up and gives row 235 - 182 = 53.
int logY(double v, double min, double max)
{
    return kBottom - int((std::log10(v) - std::log10(min)) * (kBottom - kTop) / (std::log10(max) - std::log10(min)));
}
// The linear counterpart for the dB axis. From -80 to 10 a step of 10 dB is 225 / 9 = 25 pixels,
// so -80 gives row 235 and 0 gives row 35.
int linY(double v, double min, double max)
{
    return kBottom - int((v - min) * (kBottom - kTop) / (max - min));
}

// Holds the report that paints the graphs and the engine objects that the graphs read. A test
// first chooses the signal and puts its results, then calls draw(), and only after that compares
// pixels, because draw() also fills in the named colours.
class GraphImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before the call below, since afterwards the pointer no longer tells whether
        // the masks existed before this test.
        m_bOwnMasks = pJtfMaskStm1 == nullptr;
        SequenceMasksCtor();
    }
    void TearDown() override
    {
        // Masks that were already there when the test began belong to someone else and stay.
        if (m_bOwnMasks)
            SequenceMasksDtor();
    }

    void stm1() { m_o.flag(ppParamRxSdhStm1o, true); }
    // The STM-1 flag is turned off first so that the signal is plainly a PDH line. In these tests
    // hiRate 0 goes with the E1 figures and 3 with the DS1 figures.
    void pdh(int32_t hiRate)
    {
        m_o.flag(ppParamRxSdhStm1o, false);
        m_o.flag(ppParamRxPdhLine, true);
        m_o.choice(ppParamRxPdhHiRate, hiRate);
    }
    // With both flags off there is a signal for which neither jitter graph has a template.
    void noLine()
    {
        m_o.flag(ppParamRxSdhStm1o, false);
        m_o.flag(ppParamRxPdhLine, false);
    }
    // Builds the graph from the given arguments, paints it through the report and returns the
    // decoded image. The graph lives only for this call, so the shot must not depend on it.
    template <typename Graph, typename... Args>
    CShot draw(Args... args)
    {
        Graph graph(args...);
        CShot shot = m_report.paint([&graph](CGraphicDC* dc) { graph.onPaint(dc); });
        // The named colours are set here on each draw. Before a test's first draw they hold their
        // initial value, and comparing a pixel with them would mean nothing.
        blue = rgbOf(PIXEL_blue);
        green = rgbOf(PIXEL_green);
        red = rgbOf(PIXEL_red);
        yellow = rgbOf(PIXEL_yellow);
        lightWhite = rgbOf(PIXEL_lightwhite);
        black = rgbOf(PIXEL_black);
        return shot;
    }
    // Tells whether anything was drawn on a white margin. It shows that a label or title is there,
    // not what it says.
    bool inked(const CShot& shot, const RECT& rc) { return shot.countOther(rc, kWhite) > 0; }

    const SRgb kWhite{255, 255, 255};
    SRgb blue{}, green{}, red{}, yellow{}, lightWhite{}, black{};
    reporttest::CImageReport m_report;
    reporttest::CSlotObjects m_o;
    bool m_bOwnMasks = false;
};

TEST_F(GraphImages, JtfOnStm1FrameDecadesAndSteps)
{
    stm1();
    const CShot shot = draw<CJtfHtmlGraph>(0);
    ASSERT_EQ(440u, shot.width);
    ASSERT_EQ(280u, shot.height);
    // Black plot, blue frame from (100, 10) to (414, 234), white margins.
    EXPECT_EQ(black, shot.at(120, 120));
    EXPECT_EQ(blue, shot.at(kLeft, 120));
    EXPECT_EQ(blue, shot.at(kRight - 1, 120));
    EXPECT_EQ(blue, shot.at(120, kTop));
    EXPECT_EQ(blue, shot.at(120, kBottom - 1));
    EXPECT_EQ(kWhite, shot.at(kLeft - 1, 120));
    EXPECT_EQ(kWhite, shot.at(kRight + 2, 120));
    // Decades 10 (on the clamped edge), 100 Hz ... 1 MHz.
    std::vector<int> xs{kLeft};
    // The decade 10 is below the axis start of 19.3, so logX would put it left of the frame; the
    // list therefore starts with kLeft itself.
    for (double f : {100.0, 1e3, 1e4, 1e5, 1e6})
        xs.push_back(logX(f, 19.3, 2000000.0));
    // Pins logX to literal columns, so that a mistake in the helper cannot hide the same mistake
    // in the graph.
    EXPECT_EQ((std::vector<int>{100, 144, 207, 270, 333, 396}), xs);
    for (int x : xs) {
        SCOPED_TRACE(x);
        EXPECT_EQ(blue, shot.at(x, 120));
        EXPECT_TRUE(inked(shot, RECT{x - 20, kBottom + 10, x + 20, kBottom + 30}));
    }
    // The labels are looked for within 20 pixels of their lines, up to 164 for the decade at 144
    // and from 187 for the one at 207. This strip lies between them, so an extra label on a step
    // inside the decade would show here.
    EXPECT_FALSE(inked(shot, RECT{170, kBottom + 1, 180, 280}));
    // Steps of 10 dB from -80 to 0; 10 is not labelled.
    for (int db = -80; db <= 0; db += 10) {
        SCOPED_TRACE(db);
        const int y = linY(db, -80, 10);
        EXPECT_EQ(blue, shot.at(412, y));  // right of the mask's end
        EXPECT_TRUE(inked(shot, RECT{30, y - 6, kLeft - 25, y + 6}));
    }
    // The label for 10 dB would stand at row 10. The strip starts at column 52 to keep clear of
    // the title in the top left corner, which is checked below.
    EXPECT_FALSE(inked(shot, RECT{52, 0, kLeft, 20}));
    // The titles and the mask's name.
    EXPECT_TRUE(inked(shot, RECT{kRight - 50, kBottom + 25, kRight, 280}));
    EXPECT_TRUE(inked(shot, RECT{0, 0, 50, 30}));
    EXPECT_TRUE(inked(shot, RECT{0, 260, 200, 280}));
}

TEST_F(GraphImages, MtjOnStm1DecadesFrom001To10)
{
    stm1();
    const CShot shot = draw<CMtjHtmlGraph>(0);
    for (double v : {0.01, 0.1, 1.0, 10.0}) {
        SCOPED_TRACE(v);
        // The four decades fall on rows 235, 175, 114 and 53, about 60.8 pixels apart.
        const int y = logY(v, 0.01, 50.0);
        EXPECT_EQ(blue, shot.at(120, y));
        EXPECT_TRUE(inked(shot, RECT{30, y - 6, kLeft - 25, y + 6}));
    }
    // Nothing between the decades 10 and the top edge.
    EXPECT_EQ(0, countOf(shot, RECT{120, kTop + 1, 125, logY(10.0, 0.01, 50.0)}, blue));
}

TEST_F(GraphImages, CrossesInTheirVerdictsColours)
{
    struct Case {
        const char* name;
        bool mtj;
        double factor;  // of the mask (MTJ); offset in dB (JTF)
    } cases[] = {
        // On the mask both pass, as the scans' verdicts have it: a gain not
        // above the transfer mask, a tolerance not below the tolerance mask.
        {"JTF below", false, -5.0}, {"JTF on", false, 0.0}, {"JTF above", false, 5.0},
        {"MTJ below", true, 0.5},   {"MTJ on", true, 1.0},  {"MTJ above", true, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two masks bound opposite sides. A gain passes at or below its mask, so an offset of
        // -5 or 0 dB is green; a tolerance passes at or above its mask, so a factor of 1 or 2 is
        // green.
        const bool pass = c.mtj ? c.factor >= 1.0 : c.factor <= 0.0;
        reporttest::CSlotObjects o;
        o.flag(ppParamRxSdhStm1o, true);
        const int i = 1;  // the second scan point: a flat stretch of both masks
        CShot shot;
        int x = 0, y = 0;
        if (c.mtj) {
            const float f = float(MtjScanFreqStm1[i]);
            const float v = float(pMtjMaskStm1->getY(f) * c.factor);
            // The value under test sits at index 1 to match the scan point i. The 1.0 before it
            // only fills the first point, and the count must be 2 for the second one to be drawn.
            o.values(ppResultMtjValue, {1.0f, v}, kMtjScanFrequencies);
            o.count(ppResultMtjResultNumber, 2);
            shot = draw<CMtjHtmlGraph>(0);
            x = logX(f, 19.3, 2000000.0);
            y = logY(v, 0.01, 50.0);
        } else {
            const float f = float(JtfScanStm1[i].frequency);
            const float v = float(pJtfMaskStm1->getY(f) + c.factor);
            o.values(ppResultJtfValue, {-10.0f, v}, kJtfScanPoints);
            o.count(ppResultJtfResultNumber, 2);
            shot = draw<CJtfHtmlGraph>(0);
            x = logX(f, 19.3, 2000000.0);
            y = linY(v, -80.0, 10.0);
        }
        const SRgb want = pass ? green : red;
        // Samples the rising arm away from the centre: k = 5 looks at (x + 5, y - 5) and k = -5 at
        // (x - 5, y + 5). The two checks after the loop take the ends of the falling arm.
        for (int k : {-6, -5, 5, 6})
            EXPECT_EQ(want, shot.at(x + k, y - k)) << k;
        EXPECT_EQ(want, shot.at(x - 7, y - 7));
        EXPECT_EQ(want, shot.at(x + 7, y + 8));
        // On the centre row, nine pixels out, the colour must be gone; a mark spread wider than
        // the cross would fail here.
        EXPECT_FALSE(want == shot.at(x + 9, y));
    }
}

TEST_F(GraphImages, ToleranceBeyondTheGeneratorIsAnArrowheadAtItsLimit)
{
    pdh(0);
    // FLT_MAX stands for a tolerance that was not reached within the generator's range. It has no
    // place of its own on the axis, so the mark goes to the limit instead.
    m_o.values(ppResultMtjValue, {FLT_MAX}, kMtjScanFrequencies);
    m_o.count(ppResultMtjResultNumber, 1);
    const CShot shot = draw<CMtjHtmlGraph>(0);
    // 20 Hz on the 2M axes; the E1 generator makes 10 UI there.
    const int x = logX(20.0, 1.0, 200000.0);
    // The apex comes out at column 177 and row 31. The sides fall one pixel per column and end at
    // (171, 37) and (183, 37), so the rows just above and just below must not be yellow.
    const int y = logY(10.0, 0.01, 20.0);
    for (int k = 0; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(yellow, shot.at(x - k, y + k));
        EXPECT_EQ(yellow, shot.at(x + k, y + k));
    }
    EXPECT_FALSE(yellow == shot.at(x, y - 1));
    EXPECT_FALSE(yellow == shot.at(x, y + 7));
    // The arrowhead replaces the cross: a verdict colour anywhere in the plot would mean that both
    // were drawn.
    EXPECT_EQ(0, countOf(shot, RECT{kLeft, kTop, kRight, kBottom}, green));
    EXPECT_EQ(0, countOf(shot, RECT{kLeft, kTop, kRight, kBottom}, red));
}

TEST_F(GraphImages, PointsStopAtTheCountAndAtTheTable)
{
    stm1();
    std::vector<float> v;
    // Twice the mask makes each point pass, so each cross is expected in green and a missing one
    // is easy to tell.
    for (uint32_t f : MtjScanFreqStm1)
        v.push_back(2.0f * pMtjMaskStm1->getY(float(f)));
    m_o.values(ppResultMtjValue, v);
    CUint32Result* count = m_o.count(ppResultMtjResultNumber, 20);
    const CShot all = draw<CMtjHtmlGraph>(0);
    // Looks at the lower left arm of the cross of point i, five pixels from its centre.
    auto at = [&](const CShot& s, int i) {
        const int x = logX(MtjScanFreqStm1[i], 19.3, 2000000.0);
        const int y = logY(v[size_t(i)], 0.01, 50.0);
        return s.at(x - 5, y + 5);
    };
    for (int i = 0; i < kMtjScanFrequencies; ++i)
        EXPECT_EQ(green, at(all, i)) << i;
    // The count is rewritten while the values stay in place. With 3, the indexes 0 to 2 are drawn
    // and index 3 is not, so a graph that went by the length of the array would fail.
    count->Write(3, 0);
    const CShot three = draw<CMtjHtmlGraph>(0);
    EXPECT_EQ(green, at(three, 2));
    EXPECT_FALSE(green == at(three, 3));
}

TEST_F(GraphImages, ANegativeToleranceLiesOnTheBottomEdge)
{
    stm1();
    // A logarithmic axis has no place for -1, so the point is expected with its centre on row 235,
    // and in red because it is below the mask.
    m_o.values(ppResultMtjValue, {-1.0f}, kMtjScanFrequencies);
    m_o.count(ppResultMtjResultNumber, 1);
    const CShot shot = draw<CMtjHtmlGraph>(0);
    const int x = logX(MtjScanFreqStm1[0], 19.3, 2000000.0);
    // Row 240 is below the frame's last row, 234, so this also shows that the cross is not clipped
    // to the plot.
    EXPECT_EQ(red, shot.at(x - 5, kBottom + 5));
    EXPECT_EQ(red, shot.at(x + 5, kBottom - 5));
}

TEST_F(GraphImages, SignalWithoutATemplateGivesTheEmptyPlot)
{
    noLine();
    // A gain result is there on purpose: the JTF plot must be empty for want of a template, not
    // for want of points.
    m_o.values(ppResultJtfValue, {0.0f}, kJtfScanPoints);
    m_o.count(ppResultJtfResultNumber, 1);
    for (const bool mtj : {false, true}) {
        SCOPED_TRACE(mtj);
        const CShot shot = mtj ? draw<CMtjHtmlGraph>(0) : draw<CJtfHtmlGraph>(0);
        EXPECT_EQ(black, shot.at(250, 120));
        EXPECT_EQ(blue, shot.at(kLeft, 120));
        EXPECT_EQ(0, countOf(shot, RECT{kLeft + 1, kTop + 1, kRight - 1, kBottom - 1}, blue));
        // The rectangle leaves out the frame itself. Inside it a grid line, a mask or a cross
        // would each count as a pixel that is not black.
        EXPECT_EQ(0, shot.countOther(RECT{kLeft + 1, kTop + 1, kRight - 1, kBottom - 1}, black));
        // The titles alone on the margins.
        EXPECT_TRUE(inked(shot, RECT{0, 0, 50, 30}));
        EXPECT_TRUE(inked(shot, RECT{kRight - 50, kBottom + 25, kRight, 280}));
        // Covers the left margin below the title, where the step labels would stand. The next
        // check covers the bottom margin left of the axis title, with the decade labels and the
        // mask's name.
        EXPECT_FALSE(inked(shot, RECT{0, 35, kLeft, 280}));
        EXPECT_FALSE(inked(shot, RECT{kLeft, kBottom + 1, kRight - 55, 280}));
    }
}

TEST_F(GraphImages, PulseTemplatesAtTheirPixels)
{
    struct Case {
        const char* name;
        int32_t hiRate;
        // The time at the right end of the axis, the pixels per unit of amplitude, and the height
        // of the zero level above row 244. For E1 the zero level is therefore at 206.5.
        double lastTime, vScale, offset;
        float time, from, to;  // a vertical stretch of a curve
    } cases[] = {
        {"E1 upper", 0, 488.0, 150.0, 37.5, 110.0f, 0.5f, 1.2f},
        {"E1 lower", 0, 488.0, 150.0, 37.5, 135.0f, -0.2f, 0.5f},
        {"DS1 upper", 3, 1250.0, 120.0, 67.5, 323.83f, 0.8f, 1.15f},
        {"DS1 lower", 3, 1250.0, 120.0, 67.5, 349.74f, -0.05f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reporttest::CSlotObjects o;
        o.choice(ppParamRxPdhHiRate, c.hiRate);
        const CShot shot = draw<CPulseHtmlGraph>(0, true);
        // For "E1 upper" the column is 1 + 110 * 438 / 488 = 99.73, cut to 99, and the stretch
        // from 1.2 down to 0.5 covers rows 26 to 131.
        const int x = int(1 + c.time * (438.0 / c.lastTime));
        const int top = int(244 - c.offset - c.to * c.vScale);
        const int bottom = int(244 - c.offset - c.from * c.vScale);
        // The right and bottom of a RECT are exclusive, hence the + 1. The black pixels must fill
        // the whole stretch, 106 of them for "E1 upper", so a gap in the curve fails.
        EXPECT_EQ(bottom - top + 1, countOf(shot, RECT{x, top, x + 1, bottom + 1}, black));
        EXPECT_EQ(lightWhite, shot.at(x - 3, (top + bottom) / 2));
        // The title band.
        EXPECT_EQ(black, shot.at(2, 2));
        EXPECT_GT(countOf(shot, RECT{100, 1, 340, 19}, lightWhite), 20);
    }
}

TEST_F(GraphImages, PulseTraceSpreadOverTheWidth)
{
    m_o.choice(ppParamRxPdhHiRate, 0);
    m_o.values(ppResult2MPosPulse, std::vector<float>(360, 0.5f));
    const CShot shot = draw<CPulseHtmlGraph>(0, true);
    const int row = int(244 - 37.5 - 0.5 * 150);
    // The step is the width divided by the number of samples, 360, and not by the 359 gaps, so the
    // last sample lies at column 437, a little short of the right end.
    const int last = int(1 + 359 * (438.0 / 360));
    EXPECT_EQ(437, last);
    // Blue in each column from 1 to 437 means that the trace has no gaps and lies over the black
    // template curves where it crosses them.
    EXPECT_EQ(last, countOf(shot, RECT{1, row, 440, row + 1}, blue));
    EXPECT_EQ(blue, shot.at(last, row));
    EXPECT_FALSE(blue == shot.at(last + 1, row));
    // The negative pulse has no samples.
    EXPECT_EQ(0, countOf(draw<CPulseHtmlGraph>(0, false), RECT{0, 0, 440, 280}, blue));
}

TEST_F(GraphImages, NoTraceFromFewerThanTwoSamples)
{
    m_o.choice(ppParamRxPdhHiRate, 3);
    for (const size_t n : {0u, 1u}) {
        SCOPED_TRACE(n);
        reporttest::CSlotObjects o;
        if (n == 0)
            o.put(ppResult1M5PosPulse, new CFloatArrayResult(nullptr, "T", 0, false))->Validate(0);
        else
            o.values(ppResult1M5PosPulse, {0.5f});
        EXPECT_EQ(0, countOf(draw<CPulseHtmlGraph>(0, true), RECT{0, 0, 440, 280}, blue));
    }
}

TEST_F(GraphImages, PulseOutsideTheFourRatesIsTheEmptyArea)
{
    m_o.choice(ppParamRxPdhHiRate, 2);
    const CShot shot = draw<CPulseHtmlGraph>(0, true);
    EXPECT_EQ(black, shot.at(2, 2));
    // The area inside the border has one single colour: no template curve and no axis is drawn for
    // this rate, while the title band and the border remain.
    EXPECT_EQ(0, shot.countOther(RECT{2, 21, 439, 244}, lightWhite));
    EXPECT_EQ(black, shot.at(1, 100));
}

TEST_F(GraphImages, AFailedSaveWritesNoImageLine)
{
    // A report on no file of its own puts its images under the root's
    // "tmp/tmp-files", which this root does not have.
    char* buffer = nullptr;
    size_t size = 0;
    // The stream fills in buffer and size, which are to be relied on only after a flush or close.
    // That is why each text is read after fclose, and the buffer then has to be freed by the
    // caller.
    FILE* stream = open_memstream(&buffer, &size);
    std::unique_ptr<CGraphicDC> dc(AllocGraphicDC(440, 280));
    EXPECT_EQ(-1, html_dump_image(stream, dc.get(), "t-", [](CGraphicDC*) {}));
    EXPECT_EQ(-1, html_dump_image(stream, nullptr, "t-", [](CGraphicDC*) {}));
    std::fclose(stream);
    EXPECT_EQ("", std::string(buffer, size));
    std::free(buffer);
    // With the folder the same report gets its image.
    std::filesystem::create_directories(m_report.root() + "/tmp/tmp-files");
    stream = open_memstream(&buffer, &size);
    EXPECT_EQ(0, html_dump_image(stream, dc.get(), "t-", [](CGraphicDC*) {}));
    std::fclose(stream);
    // The position 0 means that the line is the first thing written. The address in it starts at
    // "/tmp-files", without the "tmp" folder that holds it on disk.
    EXPECT_EQ(0, std::string(buffer, size).find("<br> <img src=\"/tmp-files/t-"));
    std::free(buffer);
}

TEST_F(GraphImages, ImagesDrawnOnAWorkerWhileTheInterfacePaints)
{
    stm1();
    m_o.values(ppResultMtjValue, {1.0f, 2.0f, 3.0f}, kMtjScanFrequencies);
    m_o.count(ppResultMtjResultNumber, 3);
    // The worker's images (two reports), then the same drawn alone.
    std::atomic<bool> done{false};
    std::string texts[2];
    // Starts at 1 so that a result the worker never set cannot pass for the 0 of success.
    int results[2] = {1, 1};
    std::thread worker([&] {
        for (int i = 0; i < 2; ++i)
            texts[i] =
                m_report.write([](FILE* f) { return html_dumpresult_mtj(0, f, "2g5Sdh-result", 1); }, &results[i]);
        // Set last. The texts and results are not atomic, and this thread reads them only after
        // the join.
        done = true;
    });
    std::unique_ptr<CGraphicDC> screen(AllocGraphicDC(320, 240));
    int paints = 0;
    // At least three paintings are made even if the worker has finished before the loop begins.
    while (!done || paints < 3) {
        CJtfHtmlGraph graph(0);
        if (screen)
            graph.onPaint(screen.get());
        ++paints;
    }
    // Joined before the first ASSERT, because an ASSERT that fails returns from the test, and
    // destroying a thread that is still joinable ends the program.
    worker.join();
    const std::vector<CShot> alone =
        m_report.images(m_report.write([](FILE* f) { return html_dumpresult_mtj(0, f, "2g5Sdh-result", 1); }));
    ASSERT_EQ(1u, alone.size());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(0, results[i]);
        const std::vector<CShot> shots = m_report.images(texts[i]);
        ASSERT_EQ(1u, shots.size());
        // The whole images are compared pixel by pixel, so drawing state that leaked between the
        // two threads would show as a difference.
        EXPECT_EQ(alone[0].rgb, shots[0].rgb);
    }
}

}  // namespace
