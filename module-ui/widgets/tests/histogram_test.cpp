// Histogram: the bins the store's count events fill, paging and zoom, the
// bars' heights, clicks on the bars, and a store cleared between two reads.
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CHistogramSheet.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"

#include <gtest/gtest.h>

using namespace widgetstest;

namespace {

// The id the sheet is built with; kBit + 1 is used for events that it has to leave out.
constexpr int32_t kBit = 1100;

class HistogramTest : public FrameFixture {
protected:
    void TearDown() override
    {
        // The sheet's window goes before the base takes down the frame it sits in.
        m_sheet.destroyWindow(0);
        FrameFixture::TearDown();
    }
    // Starts a new measurement: the trigger begins first, then the start event and the given
    // events go into the log. An empty list leaves just the start event. Calling it again replaces
    // what the store held before.
    void measure(std::initializer_list<CEvent*> events)
    {
        m_trigger.begin();
        ASSERT_TRUE(m_log.Add(new CEventStartStop(0, 0, true)));
        add(events);
    }
    void add(std::initializer_list<CEvent*> events)
    {
        for (CEvent* e : events)
            ASSERT_TRUE(m_log.Add(e));
        // The log alone is not enough: the sheet reads the store, which takes in new events on
        // this call.
        m_store.updateData();
    }
    // The second argument, 0, is the code of a click; the sheet ignores other codes.
    void press(int id) { m_sheet.onCommand(static_cast<unsigned>(id), 0, nullptr); }

    // The order of these members matters: the store takes the addresses of the trigger and the
    // log, and the sheet that of the store, so each is built after what it uses and destroyed
    // before it.
    CManualTrigger m_trigger;
    CEventLog m_log;
    CEventStore m_store{6000, &m_trigger, &m_log};
    CHistogramSheet m_sheet{"Bit errors", &m_store, nullptr, nullptr, kBit};
};

// A bin is 18000 ticks wide at first and a view has 30 of them, 540000 ticks. Ticks 20000 and
// 20001 both fall into bin 1 (18000 to 35999), which gives 1000 + 500. Tick 540000 is the first of
// the next view.
TEST_F(HistogramTest, CountEventsOfItsIdAreSummedIntoTheirBins)
{
    measure({new CUint32Event(kBit, 20000, 1000), new CUint32Event(kBit, 20001, 500), new CUint32Event(kBit, 10, 3),
             new CUint32Event(kBit + 1, 10, 7), new CEventAlarm(kBit, 10, 50), new CUint32Event(kBit, 540000, 9)});
    m_sheet.updateResult();
    EXPECT_EQ(3u, m_sheet.getBin(0)) << "other ids and kinds never count";
    EXPECT_EQ(1500u, m_sheet.getBin(1));
    EXPECT_EQ(0u, m_sheet.getBin(29)) << "540000 is past the first view";
    // The heights fit a logarithmic scale of 18 pixels a decade above a first pixel: 1 + 3 * 18 =
    // 55 for 1000 and 1 + 12 * 18 = 217 for 10^12, where the bar is held. An empty bin has no bar,
    // so a count of 1 can be told from it.
    EXPECT_EQ(55, CHistogramSheet::barHeight(1000));
    EXPECT_EQ(1, CHistogramSheet::barHeight(1));
    EXPECT_EQ(0, CHistogramSheet::barHeight(0));
    EXPECT_EQ(217, CHistogramSheet::barHeight(1000000000000ull));
    EXPECT_EQ(217, CHistogramSheet::barHeight(1000000000000000ull)) << "10^15 stands at the top line";
    EXPECT_EQ(217, CHistogramSheet::barHeight(UINT64_MAX));

    press(CHistogramSheet::ID_FORWARD);
    EXPECT_EQ(540000u, m_sheet.getStart());
    // Paging fills the bins for the new view by itself, without another updateResult.
    EXPECT_EQ(9u, m_sheet.getBin(0));
    EXPECT_EQ(0u, m_sheet.getBin(1));
}

TEST_F(HistogramTest, PagingAndZoomStayWithinTheirLimits)
{
    measure({});
    press(CHistogramSheet::ID_BACK);
    EXPECT_EQ(0u, m_sheet.getStart());
    press(CHistogramSheet::ID_ZOOM_IN);
    EXPECT_EQ(18000u, m_sheet.getBinWidth()) << "the narrowest";
    press(CHistogramSheet::ID_ZOOM_OUT);
    EXPECT_EQ(36000u, m_sheet.getBinWidth());
    press(CHistogramSheet::ID_ZOOM_OUT);
    EXPECT_EQ(72000u, m_sheet.getBinWidth());
    press(CHistogramSheet::ID_ZOOM_OUT);
    EXPECT_EQ(72000u, m_sheet.getBinWidth()) << "the widest";
    press(CHistogramSheet::ID_ZOOM_IN);
    EXPECT_EQ(36000u, m_sheet.getBinWidth());
    press(CHistogramSheet::ID_ZOOM_IN);
    press(CHistogramSheet::ID_FORWARD);
    EXPECT_EQ(540000u, m_sheet.getStart());
    press(CHistogramSheet::ID_BACK);
    EXPECT_EQ(0u, m_sheet.getStart());
    // 9000 pages of 540000 ticks are 4.86 billion, more than 32 bits hold, so the loop is sure to
    // reach the end of the range. The start is held there so that a full view still fits.
    for (int i = 0; i < 9000; ++i)
        press(CHistogramSheet::ID_FORWARD);
    EXPECT_EQ(UINT32_MAX - 540000u, m_sheet.getStart()) << "no wrap past the last tick";
    m_sheet.onCommand(CHistogramSheet::ID_BACK, 1, nullptr);
    EXPECT_EQ(UINT32_MAX - 540000u, m_sheet.getStart()) << "only a click counts";
}

// Each new measurement holds more events than the one before, so the number of events alone would
// look like mere growth. The sheet has to notice the clearing, or old counts would stay in the
// bins.
TEST_F(HistogramTest, AStoreClearedAndRefilledBetweenTwoReadsStartsTheBinsAgain)
{
    ASSERT_EQ(1, m_sheet.createWindow(0, 0, 520, 280, 61, m_frame, WS_VISIBLE, 0));
    pump();
    measure({new CUint32Event(kBit, 100, 5), new CUint32Event(kBit, 20000, 5)});
    m_sheet.updateResult();
    EXPECT_EQ(5u, m_sheet.getBin(0));
    measure({new CUint32Event(kBit, 30000, 2), new CUint32Event(kBit, 40000, 2), new CUint32Event(kBit, 50000, 2),
             new CUint32Event(kBit, 60000, 2)});
    pump();
    m_sheet.updateResult();
    EXPECT_EQ(0u, m_sheet.getBin(0));
    EXPECT_EQ(2u, m_sheet.getBin(1));
    // Ticks 40000 and 50000 share bin 2, which runs from 36000 to 53999.
    EXPECT_EQ(4u, m_sheet.getBin(2));
    EXPECT_EQ(2u, m_sheet.getBin(3));

    // The tab is left: without a window the store's notice reaches no one.
    m_sheet.destroyWindow(0);
    // The kBit + 1 events make the store longer without changing a bin. Only the two 7s (bin 0)
    // and the 3 at tick 80000 (bin 4) may show once the window is back.
    measure({new CUint32Event(kBit, 100, 7), new CUint32Event(kBit, 200, 7), new CUint32Event(kBit + 1, 300, 1),
             new CUint32Event(kBit + 1, 400, 1), new CUint32Event(kBit, 80000, 3)});
    pump();
    ASSERT_EQ(1, m_sheet.createWindow(0, 0, 520, 280, 61, m_frame, WS_VISIBLE, 0));
    pump();
    m_sheet.updateResult();
    EXPECT_EQ(14u, m_sheet.getBin(0));
    EXPECT_EQ(0u, m_sheet.getBin(1));
    EXPECT_EQ(0u, m_sheet.getBin(2));
    EXPECT_EQ(3u, m_sheet.getBin(4));
}

// Bins are 15 pixels wide, bin 0 from x = 60. The 1500 of the first test is 1000 here, so the bar
// of bin 1 covers rows 200 to 254, and the pixels just above and below it must not be red.
TEST_F(HistogramTest, BarsAreRedFromTheBaseLineAndClicksOnThemAreTaken)
{
    measure({new CUint32Event(kBit, 20000, 1000), new CUint32Event(kBit, 40000, 2000000000u),
             new CUint32Event(kBit, 40001, 2000000000u)});
    ASSERT_EQ(1, m_sheet.createWindow(0, 0, 520, 280, 61, m_frame, WS_VISIBLE, 0));
    pump();
    m_sheet.updateResult();
    pump();
    // Bin 1 spans x 75 to 89; its bar 55 high ends one pixel below the base line.
    EXPECT_EQ(PIXEL_red, pixelOf(&m_sheet, 80, 254));
    EXPECT_EQ(PIXEL_red, pixelOf(&m_sheet, 80, 200));
    EXPECT_NE(PIXEL_red, pixelOf(&m_sheet, 80, 199));
    EXPECT_NE(PIXEL_red, pixelOf(&m_sheet, 80, 255));
    EXPECT_NE(PIXEL_red, pixelOf(&m_sheet, 70, 240)) << "bin 0 is empty";
    EXPECT_EQ(PIXEL_lightgray, pixelOf(&m_sheet, 30, 100)) << "label column";
    // The point lies in the column of bin 1 but above its bar, which starts at row 200.
    EXPECT_EQ(0, m_sheet.onLeftButtonDown(0, 80, 100));
}

}  // namespace
