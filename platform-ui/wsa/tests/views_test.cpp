// The analyser's views on a memory context from a store fed with fixture
// sweeps: the colour table, the amplitude scale, the density colours, the
// waterfall's rows, skipping and labels, and the planar and topographic
// updates bin by bin.
#include "platform-ui/wsa/KestaWSAViews.h"

#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Put on a pixel before a drawing call, it tells afterwards whether that pixel was painted: a
// marker still standing means the call left it alone.
constexpr gal_pixel kMarker = 0x1234;

// The fixture is the store's bin sink as well: sampleStep() calls onBin() for the bins it updates,
// and onBin() passes them on to the views. Feeding a sweep therefore already draws on m_dc. The
// views work on the fixture's own m_view, so a test switches views and options by setting its
// fields between sweeps.
class WsaViews : public ::testing::Test, public CWsaBinSink {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        m_store = std::make_unique<CKestaWSAStore>();
        m_store->initData(0);
        // The main view covers the same area as the upper and middle ones, so a test reads pixels
        // either from main or from the split views.
        m_view.main = RECT{50, 24, 473, 324};
        m_view.upper = RECT{50, 24, 473, 124};
        m_view.middle = RECT{50, 146, 473, 246};
        m_view.lower = RECT{50, 268, 473, 368};
        m_views = std::make_unique<CWsaViews>(*m_store, m_view);
        m_dc = std::make_unique<CDC>(nullptr, 700, 420);
        // The sink goes in last, because onBin() uses both m_views and m_dc.
        m_store->setBinSink(this);
        // A global that outlives the test; the planar test leaves it true.
        bPrevCurrent = false;
    }
    void onBin(int i, const wsa::SRecord& rec, int32_t cell, bool raised) override
    {
        m_views->binUpdate(m_dc.get(), i, rec, cell, raised);
    }
    gal_pixel px(int x, int y) { return GetPixel(m_dc->getClientDC(), x, y); }
    void mark(int x, int y) { m_dc->setPixel(x, y, kMarker); }
    // A sweep of `v.size()` bins.
    void feed(std::vector<int32_t> v)
    {
        wsa::SRecord rec{};
        rec.type = wsa::TYPE_SAMPLES;
        rec.count = static_cast<int32_t>(v.size());
        std::copy(v.begin(), v.end(), rec.v);
        m_store->sampleStep(rec);
    }
    void flat(int32_t dbm, int bins = 100) { feed(std::vector<int32_t>(static_cast<size_t>(bins), dbm)); }
    // One receive step with nothing to read: the next second.
    void tick()
    {
        wsa::CRecordReader reader;
        m_store->receive(reader, -1, nullptr);
    }
    void only(bool planar, bool topo, bool spectral)
    {
        m_view.planar = planar, m_view.topo = topo, m_view.spectral = spectral;
        m_view.vstep = planar && topo ? 10 : 30;
    }

    guitest::CKitSession m_kit;
    std::unique_ptr<CKestaWSAStore> m_store;
    wsa::SViewState m_view;
    std::unique_ptr<CWsaViews> m_views;
    std::unique_ptr<CDC> m_dc;
};

TEST(WsaColours, TheTableFollowsItsFourRuns)
{
    // The runs written out step by step.
    int r = 0, g = 0, b = 128;
    uint8_t expected[240][3];
    for (int e = 0; e < 240; ++e) {
        // Each entry is stored before the step runs, so it shows the result of the step before:
        // the start value fills entry 0, and entry 2 holds what i = 1 made, 1, 1 and 130.
        expected[e][0] = static_cast<uint8_t>(r), expected[e][1] = static_cast<uint8_t>(g),
        expected[e][2] = static_cast<uint8_t>(b);
        const int i = e % 60;
        if (e < 60) {
            r = i, g = i, b = b + 1;
        } else if (e < 120) {
            // The fractions are cut off, not rounded. For entry 62 i is 1: 59 + 3.27 gives 62 and
            // 188 - 3.13 gives 184.
            g = static_cast<int>(59 + i * (255.0 - 59) / 60);
            b = static_cast<int>(188 - i * 188.0 / 60);
        } else if (e < 180) {
            r = i * 255 / 60;
        } else {
            g = 255 - i * 255 / 60;
        }
    }
    uint8_t table[240][3];
    wsa::colourRuns(table);
    // Fixed numbers around the joins of the runs check the expected table itself, before it is
    // used to judge the whole of the other one.
    struct Case {
        int entry;
        int r, g, b;
    } cases[] = {{0, 0, 0, 128},   {2, 1, 1, 130},     {60, 59, 59, 188},  {62, 59, 62, 184}, {120, 59, 251, 3},
                 {121, 0, 251, 3}, {180, 250, 251, 3}, {181, 250, 255, 3}, {239, 250, 9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(c.r, expected[c.entry][0]);
        EXPECT_EQ(c.g, expected[c.entry][1]);
        EXPECT_EQ(c.b, expected[c.entry][2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(expected[c.entry][k], table[c.entry][k]) << k;
    }
    for (int e = 0; e < 240; ++e)
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(expected[e][k], table[e][k]) << e << " " << k;
}

TEST(WsaColours, AmplitudesAndDensitiesToEntries)
{
    // 5 GHz: floor -100, range 50.
    EXPECT_EQ(0, wsa::amplitudeColour(-100, 100, 50));
    // The arguments are the level, the negated floor and the range: (-75 + 100) * 240 / 50 = 120.
    // At the ceiling the same sum gives 240, which is held to the last entry, 239.
    EXPECT_EQ(120, wsa::amplitudeColour(-75, 100, 50));
    EXPECT_EQ(239, wsa::amplitudeColour(-50, 100, 50));
    EXPECT_EQ(0, wsa::amplitudeColour(-120, 110, 100)) << "below the floor";
    EXPECT_EQ(239, wsa::amplitudeColour(-5, 110, 100)) << "above the ceiling";
    // The factor doubles at peaks of 200 and 400, which keeps a single count visible: 6000 / 199
    // is entry 30, while 12000 / 200 and 24000 / 400 are both entry 60.
    struct Case {
        int peak, factor;
    } cases[] = {{199, 6000}, {200, 12000}, {399, 12000}, {400, 24000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peak);
        EXPECT_EQ(c.factor, wsa::densityFactor(c.peak));
        EXPECT_EQ(239, wsa::densityColour(c.peak, c.peak)) << "a cell equal to the peak";
        EXPECT_EQ(static_cast<int>(static_cast<int64_t>(c.factor) / c.peak), wsa::densityColour(1, c.peak));
    }
    // The product 2000000 * 6000 does not fit 32 bits. Such a cell is possible because the
    // recording-time wrap resets the peak but not the cells.
    EXPECT_EQ(239, wsa::densityColour(2000000, 1)) << "no overflow after the peak went back to 1";
    EXPECT_EQ(2, wsa::secondsPerRow(598, 299));
    // The division rounds up: 598 seconds fit 299 rows at two a row, and 600 already need three.
    EXPECT_EQ(3, wsa::secondsPerRow(600, 299));
    EXPECT_EQ(1, wsa::secondsPerRow(61, 299));
}

TEST_F(WsaViews, TheScaleAndItsClampInsideTheView)
{
    const RECT& rc = m_view.main;
    // The view is 300 pixels high for 100 dB, so 3 pixels a dB: -60 lies 50 dB above the floor,
    // 324 - 150 = 174.
    EXPECT_EQ(324, m_views->yOf(rc, -110));
    EXPECT_EQ(24, m_views->yOf(rc, -10));
    EXPECT_EQ(174, m_views->yOf(rc, -60));
    // Positions are held one pixel inside the frame, 25 to 323, so that a trace at either limit
    // does not paint over the border.
    EXPECT_EQ(25, __validate_and_correct_position(rc, 0, 24));
    EXPECT_EQ(25, __validate_and_correct_position(rc, 0, 3));
    EXPECT_EQ(323, __validate_and_correct_position(rc, 0, 324));
    EXPECT_EQ(323, __validate_and_correct_position(rc, 0, 400));
    EXPECT_EQ(100, __validate_and_correct_position(rc, 0, 100));
}

TEST_F(WsaViews, AViewNarrowerThanItsStepDrawsItsFrameOnly)
{
    // The view is 30 pixels wide against a step of 47, so not even the first vertical line would
    // fit.
    const RECT narrow{100, 100, 130, 200};
    m_views->drawGrid(m_dc.get(), narrow, 47, 10);
    EXPECT_EQ(PIXEL_lightwhite, px(100, 150));
    EXPECT_EQ(PIXEL_black, px(115, 150));
    EXPECT_NE(PIXEL_lightwhite, px(97, 110)) << "no ticks";
    m_views->drawGrid(m_dc.get(), m_view.upper, 47, 10);
    // The tick stands left of the frame at x 50 and ten pixels below its top at 24. The dashed
    // line is at 50 + 47 = 97.
    EXPECT_EQ(PIXEL_lightwhite, px(48, 34)) << "a tick";
    EXPECT_EQ(PIXEL_darkgray, px(97, 25)) << "a dashed line starts with a dot";
}

TEST_F(WsaViews, TheWaterfallsRowsSkippingAndLabels)
{
    only(false, false, true);
    const RECT& rc = m_view.main;  // 299 rows
    for (int s = 1; s <= 600; ++s) {
        tick();
        flat(-60);
        if (s == 60) {
            // Up to second 60 drawWaterfall() returns 1 and draws nothing itself;
            // maintainSpectral() then paints the one-minute form.
            EXPECT_EQ(1, m_views->drawWaterfall(m_dc.get(), true)) << "the one-minute form's second";
            m_views->maintainSpectral(m_dc.get());
            EXPECT_STREQ("sec 20 40", m_views->timeLabels());
            EXPECT_EQ(m_views->colour(120), px(rc.left + 5, rc.bottom - 2)) << "-60 dBm is half way";
        }
        if (s == 61) {
            // At 61 seconds a row holds one second, counted up from the bottom, so rows 0 to 60
            // are painted. The markers on rows 61 and 200 show that a partial draw does not clear
            // the rest.
            for (int r : {0, 60, 61, 200})
                mark(rc.left + 5, rc.bottom - 1 - r);
            EXPECT_EQ(0, m_views->drawWaterfall(m_dc.get(), false));
            EXPECT_STREQ("sec 20 40", m_views->timeLabels());
            EXPECT_EQ(m_views->colour(120), px(rc.left + 5, rc.bottom - 1));
            EXPECT_EQ(m_views->colour(120), px(rc.left + 5, rc.bottom - 61));
            EXPECT_EQ(kMarker, px(rc.left + 5, rc.bottom - 62)) << "row 61 holds no second yet";
            EXPECT_EQ(kMarker, px(rc.left + 5, rc.bottom - 201));
        }
        if (s == 62) {
            // With one second a row, even seconds are skipped with 3. With more seconds a row, the
            // skip returns 2 when the second is a multiple of that number, as 598 is of 2.
            EXPECT_EQ(3, m_views->drawWaterfall(m_dc.get(), false)) << "even second";
        }
        if (s == 597) {
            EXPECT_EQ(0, m_views->drawWaterfall(m_dc.get(), false)) << "597 mod 2";
        }
        if (s == 598) {
            EXPECT_EQ(2, m_views->drawWaterfall(m_dc.get(), false)) << "598 mod 2";
        }
        if (s == 600) {
            EXPECT_EQ(2, m_views->drawWaterfall(m_dc.get(), false)) << "600 mod 3";
            // Asking for the whole view overrides the skip. The labels stand at the thirds, 200
            // and 400 seconds, cut to 3 and 6 minutes.
            EXPECT_EQ(0, m_views->drawWaterfall(m_dc.get(), true));
            EXPECT_STREQ("min 3 6", m_views->timeLabels());
        }
    }
    m_view.spectral = false;
    // With the spectral view off both functions return 1, even when the whole view is asked for.
    EXPECT_EQ(1, m_views->drawWaterfall(m_dc.get(), true));
    EXPECT_EQ(1, m_views->drawMinuteWaterfall(m_dc.get(), 61, true));
}

TEST_F(WsaViews, TheOneMinuteWaterfallsRowsAndLabels)
{
    only(false, false, true);
    const RECT& rc = m_view.main;
    tick();
    flat(-110);
    tick();
    flat(-10);
    ASSERT_EQ(0, m_views->drawMinuteWaterfall(m_dc.get(), 61, false));
    // The thirds of two seconds are 0 and 1 after cutting, and the zero label is left out.
    EXPECT_STREQ("sec 1", m_views->timeLabels());
    // Second 1 in the upper half, the newest (2) at the bottom.
    EXPECT_EQ(m_views->colour(239), px(rc.left + 5, rc.bottom - 20));
    EXPECT_EQ(m_views->colour(0), px(rc.left + 5, rc.top + 20));
    // Two more seconds bring the thirds to 1 and 2, so both labels appear.
    tick();
    flat(-60);
    tick();
    flat(-60);
    ASSERT_EQ(0, m_views->drawMinuteWaterfall(m_dc.get(), 61, false));
    EXPECT_STREQ("sec 1 2", m_views->timeLabels()) << "4 s: 4 x 1 / 3 and 4 x 2 / 3";
}

TEST_F(WsaViews, PlanarBarsTraceAndRefresh)
{
    only(true, true, false);
    const RECT& rc = m_view.upper;
    flat(-60);  // no previous sweep: nothing of the previous trace
    m_views->paintPlanar(m_dc.get());
    EXPECT_EQ(PIXEL_black, px(rc.left + 1, 50)) << "one sweep: no max-hold bars";
    feed(std::vector<int32_t>(100, -40));
    // Max -40, min -60 at every bin but 0; the average -50.
    m_views->paintPlanar(m_dc.get());
    // The upper view has one pixel a dB: -40 lies at y 54 and -60 at 74. Both pixels read here
    // fall between the two holds, where the bar is blue.
    EXPECT_EQ(PIXEL_blue, px(rc.left + 1, m_views->yOf(rc, -60) - 2)) << "bin 0 on a whole repaint";
    EXPECT_EQ(PIXEL_blue, px(rc.left + 11, m_views->yOf(rc, -45)));

    // A bin update: the average bar from -50 down to the min-hold.
    m_view.current = false;
    feed(std::vector<int32_t>(100, -40));  // sums 140, 3 records: 46
    // The average is now -46, at y 60. The pixel at 64 lies under it and turns green, the one at
    // 59 lies above it and stays blue.
    EXPECT_EQ(PIXEL_green, px(rc.left + 11, m_views->yOf(rc, -50)));
    EXPECT_EQ(PIXEL_blue, px(rc.left + 11, m_views->yOf(rc, -45))) << "above the average";
    EXPECT_EQ(PIXEL_blue, px(rc.left + 1, m_views->yOf(rc, -50))) << "bin 0 not drawn by updates";

    // Current on draws the yellow trace; off again erases the old segment in black.
    m_view.current = true;
    // Without the average and max-hold bars, only the trace can colour the pixels read next.
    m_view.average = false;
    m_view.max = false;
    flat(-90);
    const int y = m_views->yOf(rc, -90);
    EXPECT_EQ(PIXEL_yellow, px(rc.left + 30, y));
    m_view.current = false;
    // Set by hand to say that the last sweep's trace is still on the screen; without it there
    // would be nothing to erase.
    bPrevCurrent = true;
    flat(-90);
    EXPECT_EQ(PIXEL_black, px(rc.left + 1, y)) << "the old segment of bin 1";
    EXPECT_EQ(PIXEL_yellow, px(rc.left + 30, y)) << "only bin 1 is erased by the update";

    // A refresh request repaints the view whole once.
    m_view.planarRefresh = true;
    mark(rc.left + 300, rc.top + 5);
    flat(-90);
    EXPECT_EQ(PIXEL_black, px(rc.left + 300, rc.top + 5));
    EXPECT_EQ(PIXEL_black, px(rc.left + 30, y)) << "the old trace is gone";
    EXPECT_FALSE(m_view.planarRefresh);
    // The request was used up by the last sweep, so the same spot, marked again, has to survive
    // the next one.
    mark(rc.left + 300, rc.top + 5);
    flat(-90);
    EXPECT_EQ(kMarker, px(rc.left + 300, rc.top + 5));
}

TEST_F(WsaViews, TheDensityRepaintsWholeAtMultiplesOfTwentyFive)
{
    only(false, true, false);
    const RECT& rc = m_view.main;
    m_views->paintTopo(m_dc.get());
    // The legend is 240 pixels wide, one a colour, and centred: its frame is at (50 + 473 - 240) /
    // 2 = 141, so entry 0 is at 142 and entry 239 at 381.
    EXPECT_EQ(m_views->colour(0), px((rc.left + rc.right - 240) / 2 + 1, rc.top - 8)) << "the legend's first colour";
    EXPECT_EQ(m_views->colour(239), px((rc.left + rc.right - 240) / 2 + 240, rc.top - 8)) << "and its last";
    EXPECT_EQ(PIXEL_black, px((rc.left + rc.right - 240) / 2, rc.top - 8)) << "its frame";
    // The peak starts at 1, so the first sweep does not raise it and the 24th brings it to 24, one
    // short of a whole repaint.
    for (int n = 1; n <= 24; ++n)
        flat(-60);
    mark(rc.left + 300, rc.top + 5);
    flat(-60);  // -60 - the 24th raise
    ASSERT_EQ(25, m_store->peakDensity());
    EXPECT_EQ(PIXEL_black, px(rc.left + 300, rc.top + 5)) << "repainted whole";
    EXPECT_EQ(m_views->colour(239), px(rc.left + 10, m_views->yOf(rc, -60)));
    mark(rc.left + 300, rc.top + 5);
    // The peak goes to 26, no multiple of 25, so only the bins are drawn and the marker stays.
    flat(-60);
    EXPECT_EQ(kMarker, px(rc.left + 300, rc.top + 5));
    // A level met once among 26 sweeps: 6000 / 26 = 230.
    flat(-30);
    // At a peak of 25 a single count would still reach the last entry, 6000 / 25 = 240 held to
    // 239; 26 is the first peak that tells it from a full cell.
    EXPECT_EQ(m_views->colour(6000 / 26), px(rc.left + 10, m_views->yOf(rc, -30)));
}

}  // namespace
