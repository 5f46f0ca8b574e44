// The optical power histogram: the bins that power reports and losses of
// signal fill, up to the present; the curves' colours and places; the time
// axis; the buttons' limits; and an emptied store.
#include "module-ui/results/signal/COpticalHistogram.h"
#include "module-ui/results/signal/tests/support/SignalTest.h"

#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace signaltest;
using widgetstest::pixelOf;

namespace {

constexpr int kHistogramWidth = 520, kHistogramHeight = 280;
// The plot takes 240 rows from y 20, and the scale spans 50 dB, so one dB is 4.8 rows.
constexpr int kTop = 20, kHeight = kHistogramHeight - 40;
constexpr int32_t kPower = 104, kLoss = 105;

// The curve's row of a power: -40 dBm at the bottom, +10 dBm at the top.
int RowOf(int32_t dbm)
{
    // Powers off the scale are limited to its ends, so even INT32_MIN, which stands for a lost
    // signal, lands on the bottom row 260. For -12 the row is 20 + 240 * (1 - 28 / 50) = 125.6,
    // cut to 125.
    const double v = std::min(std::max(static_cast<double>(dbm), -40.0), 10.0);
    return static_cast<int>(kTop + kHeight * (1.0 - (v + 40.0) / 50.0));
}

// Events go into the log, the store takes them from there, and the sheet sorts the store's events
// into bins up to the elapsed time. A test can read the bins directly or the pixels drawn from
// them.
class OpticalHistogramTest : public SignalFixture {
protected:
    void TearDown() override
    {
        // The sheet is a member and outlives TearDown, so its window is closed here, before the
        // base fixture goes.
        m_sheet.destroyWindow(0);
        SignalFixture::TearDown();
    }
    void measure(std::initializer_list<CEvent*> events)
    {
        // Each call begins a new measurement with its own start event at time 0, so the store
        // holds one event more than the test lists.
        m_trigger.begin();
        ASSERT_TRUE(m_log.Add(new CEventStartStop(0, 0, true)));
        add(events);
    }
    void add(std::initializer_list<CEvent*> events)
    {
        for (CEvent* e : events)
            ASSERT_TRUE(m_log.Add(e));
        m_store.updateData();
    }
    // Elapsed time is in seconds but events are timed in tenths: 20 here means 200 on the events'
    // scale, or four bins of the smallest width, 50.
    void elapsed(uint32_t seconds) { m_elapsed.Write(seconds, 0); }
    // The zero is the notification code of a click; any button test that needs another code calls
    // onCommand itself.
    void press(int id) { m_sheet.onCommand(static_cast<unsigned>(id), 0, nullptr); }
    // A bin's extremes as "high/low", "-" for an empty one.
    std::string bin(int i)
    {
        if (!m_sheet.holdsData(i))
            return "-";
        return std::to_string(m_sheet.getHighest(i)) + "/" + std::to_string(m_sheet.getLowest(i));
    }
    // Bin 0 is drawn at x 60, right of the label column, and each bin is one pixel wide.
    gal_pixel at(int binIndex, int32_t dbm) { return pixelOf(&m_sheet, 60 + binIndex, RowOf(dbm)); }

    // The order of these members matters: the store takes the trigger and the log, and the sheet
    // takes the store and the elapsed time, so each is constructed after what it points to and
    // destroyed before it. The sheet's last two arguments are the high and low thresholds.
    widgetstest::CManualTrigger m_trigger;
    CEventLog m_log;
    CEventStore m_store{5000, &m_trigger, &m_log};
    CResultManager m_results;
    CUint32Result m_elapsed{&m_results, "ETIM:CNT", false};
    COpticalHistogram m_sheet{"SFP", &m_store, &m_elapsed, 3.0f, -30.0f};
};

// The present, 200 tenths, lies in bin 4. The single report at time 0 is therefore carried through
// bins 0 to 3, and the bin of the present stays empty.
TEST_F(OpticalHistogramTest, AReportFillsItsBinsUpToThePresentAsAYellowLine)
{
    measure({new CInt32Event(kPower, 0, -12)});
    elapsed(20);
    show(&m_sheet, kHistogramWidth, kHistogramHeight);
    tick();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ("-12/-12", bin(i));
    }
    EXPECT_EQ("-", bin(4)) << "not reached yet";
    for (int x = 60; x <= 63; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(PIXEL_yellow, pixelOf(&m_sheet, x, RowOf(-12)));
    }
    EXPECT_NE(PIXEL_yellow, pixelOf(&m_sheet, 64, RowOf(-12)));
    EXPECT_EQ(PIXEL_lightgray, pixelOf(&m_sheet, 30, 100)) << "the label column";
}

// Reports come 100 tenths apart, so case k starts at bin 2k; 12 is the sixth value and starts at
// bin 10. Values equal to a threshold, 3 and -30, stay yellow, so only powers beyond the limits
// change colour.
TEST_F(OpticalHistogramTest, EachBinIsColouredByItsThresholdsAndClampedToTheScale)
{
    // Two bins each, so each value draws a level stretch of its own colour.
    const struct {
        int32_t dbm;
        gal_pixel pen;
    } cases[] = {
        {-12, PIXEL_yellow}, {5, PIXEL_red},  {-35, PIXEL_blue}, {3, PIXEL_yellow},
        {-30, PIXEL_yellow}, {12, PIXEL_red}, {-45, PIXEL_blue}, {-12, PIXEL_yellow},
    };
    measure({});
    uint32_t t = 0;
    for (const auto& c : cases) {
        add({new CInt32Event(kPower, t, c.dbm)});
        t += 100;
    }
    elapsed(t / 10);
    show(&m_sheet, kHistogramWidth, kHistogramHeight);
    tick();
    // The last report only ends the stretch of -45 before it and is not checked itself.
    for (size_t k = 0; k + 1 < sizeof cases / sizeof cases[0]; ++k) {
        SCOPED_TRACE(cases[k].dbm);
        EXPECT_EQ(cases[k].pen, at(static_cast<int>(2 * k), cases[k].dbm));
    }
    EXPECT_EQ(kTop, RowOf(12)) << "+12 dBm at the top edge";
    EXPECT_EQ(kTop + kHeight, RowOf(-45)) << "-45 dBm at the bottom edge";
    EXPECT_EQ("12/12", bin(10)) << "the bins keep the unclamped value";
}

// The loss starts at 100, in bin 2, which keeps -10 as its highest value and gets INT32_MIN as its
// lowest. The loss ends at 200, but bins 4 and 5 stay lost, because no power is known again until
// the report at 300 in bin 6.
TEST_F(OpticalHistogramTest, ALossDropsTheLowestCurveToTheBottomInBlue)
{
    measure({new CInt32Event(kPower, 0, -10), new CEventStartStop(kLoss, 100, true),
             new CEventStartStop(kLoss, 200, false), new CInt32Event(kPower, 300, -10)});
    elapsed(40);
    show(&m_sheet, kHistogramWidth, kHistogramHeight);
    tick();
    const std::string lost = std::to_string(INT32_MIN) + "/" + std::to_string(INT32_MIN);
    const std::vector<std::string> expected = {
        "-10/-10", "-10/-10", "-10/" + std::to_string(INT32_MIN), lost, lost, lost, "-10/-10", "-10/-10", "-"};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i], bin(static_cast<int>(i)));
    }
    for (int i = 3; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PIXEL_blue, pixelOf(&m_sheet, 60 + i, kTop + kHeight)) << "both curves lie at the bottom";
    }
    EXPECT_EQ(PIXEL_yellow, at(0, -10));
    EXPECT_EQ(PIXEL_yellow, at(6, -10));
}

// Only a signed event with the power number counts as a report: number 103, the unsigned event and
// the alarm must leave the bins alone, although two of them carry the power number.
TEST_F(OpticalHistogramTest, EventsOutOfTimeOrderAndOtherEventsAreTakenAsTheyCome)
{
    measure({new CInt32Event(kPower, 120, -5), new CInt32Event(kPower, 20, -8), new CInt32Event(103, 30, 0),
             new CUint32Event(kPower, 40, 7), new CEventAlarm(kPower, 50, 10), new CInt32Event(kPower, 130, -20)});
    elapsed(20);
    m_sheet.updateResult();
    // -5 goes to bin 2; -8 to bin 0, moving the current bin back, so the
    // next report fills bin 1 with -8 on its way to bin 2, which it widens.
    EXPECT_EQ("-8/-8", bin(0));
    EXPECT_EQ("-8/-8", bin(1));
    EXPECT_EQ("-5/-20", bin(2));
    // The present is in bin 4, so the last report, -20, is carried on into bin 3 alone.
    EXPECT_EQ("-20/-20", bin(3));
    m_sheet.updateResult();
    EXPECT_EQ("-5/-20", bin(2)) << "taken in twice changes nothing";
}

// The window holds [start, start + 450 bins): an event timed at its end
// falls in the next window's first bin.
TEST_F(OpticalHistogramTest, AnEventAtTheWindowsEndBelongsToTheNextWindow)
{
    // With bins of 50 tenths the window spans 22500 tenths, or 2250 seconds.
    const uint32_t end = COpticalHistogram::BINS * COpticalHistogram::MIN_WIDTH;
    const std::string lost = std::to_string(INT32_MIN);
    const struct {
        const char* what;
        bool power;
        std::string nextFirstBin;
    } cases[] = {
        {"a power report", true, "-5/-5"},
        {"a loss of signal from the bin's start", false, lost + "/" + lost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared by both cases, and the first one ends with the window moved
        // forward.
        m_sheet.setStart(0);
        CEvent* atEnd =
            c.power ? static_cast<CEvent*>(new CInt32Event(kPower, end, -5)) : new CEventStartStop(kLoss, end, true);
        measure({new CInt32Event(kPower, 0, -12), atEnd});
        elapsed(end / 10);
        m_sheet.updateResult();
        EXPECT_EQ("-12/-12", bin(0));
        EXPECT_EQ("-12/-12", bin(COpticalHistogram::BINS - 2)) << "filled up to the last bin but one";
        EXPECT_EQ("-", bin(COpticalHistogram::BINS - 1)) << "only a report in it fills the last bin";
        EXPECT_EQ(COpticalHistogram::BINS - 1, m_sheet.getCurrentBin());
        press(COpticalHistogram::ID_FORWARD);
        ASSERT_EQ(end, m_sheet.getStart());
        // The event at 22500 now lies at the very start of the window. The present is in the same
        // bin, so the event's own value must fill bin 0 and nothing may be carried to bin 1.
        EXPECT_EQ(c.nextFirstBin, bin(0));
        EXPECT_EQ("-", bin(1)) << "not reached yet";
    }
}

TEST_F(OpticalHistogramTest, TheTimeAxisLabelsWholeMinutesOrHours)
{
    using L = std::vector<std::pair<int, int64_t>>;
    auto labels = [this] {
        L out;
        for (const auto& l : m_sheet.timeLabels())
            out.emplace_back(l.x, l.value);
        return out;
    };
    measure({});
    // Ten minutes are 6000 tenths, or 120 bins of 50, which is the distance between the labels.
    EXPECT_EQ((L{{0, 0}, {120, 10}, {240, 20}, {360, 30}}), labels()) << "x 60, 180, 300 and 420";
    EXPECT_STREQ("min", m_sheet.timeUnit());
    // Three doublings take the width from 50 to 400. An hour is then 36000 / 400 = 90 bins, and
    // the labels stand two hours apart.
    for (int i = 0; i < 3; ++i)
        press(COpticalHistogram::ID_ZOOM_OUT);
    ASSERT_EQ(400, m_sheet.getBinWidth());
    EXPECT_EQ((L{{0, 0}, {180, 2}, {360, 4}}), labels()) << "x 60, 240 and 420";
    EXPECT_STREQ("hr", m_sheet.timeUnit());
    for (int i = 0; i < 3; ++i)
        press(COpticalHistogram::ID_ZOOM_IN);
    // An hour has passed, so a whole window of 22500 tenths fits before the present and the
    // forward button moves by all of it.
    elapsed(3600);
    press(COpticalHistogram::ID_FORWARD);
    ASSERT_EQ(22500u, m_sheet.getStart());
    // 37.5 minutes: the first label, 38, half a minute (6 bins) in.
    EXPECT_EQ((L{{6, 38}, {126, 48}, {246, 58}, {366, 68}}), labels());
}

TEST_F(OpticalHistogramTest, TheButtonsStopAtTheirLimits)
{
    measure({new CInt32Event(kPower, 0, -12)});
    elapsed(20);
    m_sheet.updateResult();
    press(COpticalHistogram::ID_ZOOM_IN);
    EXPECT_EQ(50, m_sheet.getBinWidth()) << "+ at 50";
    press(COpticalHistogram::ID_BACK);
    EXPECT_EQ(0u, m_sheet.getStart()) << "< at 0";
    EXPECT_EQ("-12/-12", bin(3));
    std::vector<int32_t> widths;
    // Each press doubles the width from 50, and the eleventh reaches 102400; the two presses after
    // it must change nothing.
    for (int i = 0; i < 13; ++i) {
        press(COpticalHistogram::ID_ZOOM_OUT);
        widths.push_back(m_sheet.getBinWidth());
    }
    EXPECT_EQ((std::vector<int32_t>{100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600, 51200, 102400, 102400, 102400}),
              widths);
    EXPECT_EQ("-12/-12", bin(0)) << "rebuilt from the first event";
    m_sheet.onCommand(COpticalHistogram::ID_ZOOM_IN, 1, nullptr);
    EXPECT_EQ(102400, m_sheet.getBinWidth()) << "only a click counts";
}

// Forward normally moves by a whole window, here 22500 tenths, but only 1000 have passed, so the
// start stops at 1000. With 1200 elapsed, the present is four bins into that window and bins 0 to
// 3 take the earlier -12.
TEST_F(OpticalHistogramTest, ForwardStopsAtThePresentAndAWindowAfterItFillsNothing)
{
    measure({new CInt32Event(kPower, 0, -12)});
    elapsed(100);
    press(COpticalHistogram::ID_FORWARD);
    EXPECT_EQ(1000u, m_sheet.getStart()) << "not past the present";
    press(COpticalHistogram::ID_FORWARD);
    EXPECT_EQ(1000u, m_sheet.getStart());
    elapsed(120);
    m_sheet.updateResult();
    EXPECT_EQ("-12/-12", bin(0)) << "the report before the window carries into it";
    EXPECT_EQ("-12/-12", bin(3));
    EXPECT_EQ("-", bin(4));
    press(COpticalHistogram::ID_BACK);
    EXPECT_EQ(0u, m_sheet.getStart());
    elapsed(100);
    press(COpticalHistogram::ID_FORWARD);
    elapsed(50);  // the present behind the window
    // The bins are emptied first, so a value found in bin 0 afterwards could come only from this
    // update.
    m_sheet.clearData();
    m_sheet.updateResult();
    EXPECT_EQ(1000u, m_sheet.getStart());
    EXPECT_EQ(0, m_sheet.getCurrentBin());
    EXPECT_EQ("-", bin(0)) << "nothing filled after the present";
    // The present, 500, is now before the start, 1000; limiting the start to the present must not
    // pull the window backwards.
    press(COpticalHistogram::ID_FORWARD);
    EXPECT_EQ(1000u, m_sheet.getStart()) << "never moved back";
}

// Clearing the store must itself count as a change: the next tick paints once, with empty bins,
// and the ticks after that paint nothing.
TEST_F(OpticalHistogramTest, AnEmptiedStoreClearsTheCurvesAtTheNextTick)
{
    measure({new CInt32Event(kPower, 0, -12), new CInt32Event(kPower, 60, -11)});
    elapsed(20);
    show(&m_sheet, kHistogramWidth, kHistogramHeight);
    tick();
    ASSERT_EQ("-12/-12", bin(0));
    m_store.clearData();
    EXPECT_EQ(1, paintsOver(&m_sheet, 1));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ("-", bin(i)) << i;
    EXPECT_NE(PIXEL_yellow, pixelOf(&m_sheet, 61, RowOf(-12)));
    EXPECT_EQ(0, paintsOver(&m_sheet, 3)) << "nothing new";
}

// The first measurement leaves three events, with index 2 the last one taken, and the second
// leaves two. The number of events alone thus matches the old position, so the sheet must notice
// the new measurement in another way and start again from its first event.
TEST_F(OpticalHistogramTest, AStoreRefilledToThePositionTakenIsReadAnew)
{
    measure({new CInt32Event(kPower, 0, -12), new CInt32Event(kPower, 60, -11)});
    elapsed(20);
    m_sheet.updateResult();
    ASSERT_EQ("-12/-12", bin(0));
    // A new measurement between two ticks: as many events as the index last taken.
    measure({new CInt32Event(kPower, 0, -25)});
    ASSERT_EQ(2u, m_store.getNumberEvents());
    m_sheet.updateResult();
    EXPECT_EQ("-25/-25", bin(0)) << "nothing of the old measurement stays";
    // Bin 1 held -11 from the old report at 60, so -25 here shows that the old bins were cleared
    // and not merely widened.
    EXPECT_EQ("-25/-25", bin(1));
}

}  // namespace
