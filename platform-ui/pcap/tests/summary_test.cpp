// The capture summary tab: values from the result record by state and
// count, the averages with their truncated quotient, the elapsed time on
// its own refresh and on the timer's ticks (an injected clock), the state
// line, and the two pages.
#include "platform-ui/pcap/KestaPCapResults_Summary.h"
#include "platform-ui/pcap/tests/support/PcapTabsTest.h"

#include "store/StoreWire.h"

#include <cstring>

using namespace pcaptest;

namespace {

using Summary = CKestaPCapResults_Summary;

// The time the tab sees, in seconds. It is not reset between tests, so a test that depends on the
// time sets it before the tick.
int32_t g_now = 0;
int32_t testClock()
{
    return g_now;
}

class CaptureSummary : public PcapTabsTest {
protected:
    void SetUp() override
    {
        PcapTabsTest::SetUp();
        // setClock() hands back the clock it replaces. TearDown() puts that one back, so the test
        // clock does not outlive the test.
        m_clock = Summary::setClock(&testClock);
    }
    void TearDown() override
    {
        Summary::setClock(m_clock);
        PcapTabsTest::TearDown();
    }
    // Looks the tab up afresh on each call. Tests repeat the call after a page or state change
    // instead of keeping the old pointer.
    Summary* summary() { return dynamic_cast<Summary*>(results() ? results()->getChild(201) : nullptr); }
    // The record as a report of the state would leave it.
    void record(int32_t state, int32_t packets, int32_t bytes, int32_t elapse)
    {
        unsigned char* r = result();
        qostore_put32(r, state);
        qostore_put32(r + 160, 1330837567);
        qostore_put32(r + 164, 1330837569);
        qostore_put32(r + 168, elapse);
        // Clearing all 64 bytes before copying the 8 letters leaves the name terminated and free
        // of an earlier value.
        std::memset(r + 172, 0, 64);
        std::memcpy(r + 172, "Ethernet", 8);
        qostore_put32(r + 236, 1234);
        qostore_put32(r + 240, 0);
        qostore_put32(r + 244, bytes);
        qostore_put32(r + 248, packets);
    }

    Summary::Clock m_clock = nullptr;
};

TEST_F(CaptureSummary, ValuesFollowTheStateAndTheCount)
{
    Summary* s = summary();
    ASSERT_NE(nullptr, s);
    record(6, 3, 300, 2);
    ASSERT_EQ(0, s->onMaintain(1));
    EXPECT_EQ("1234bytes", text(s, 43));
    EXPECT_EQ("Ethernet", text(s, 44));
    EXPECT_EQ("Packet Capture: Stopped", text(s, 42));

    const struct {
        int32_t state, packets;
        const char* line;
    } cleared[] = {
        {3, 3, "Packet Capture: Stopped"},  // 3 leaves the line
        {4, 0, "Packet Capture: In Progress..."},
        {5, 3, "Packet Capture: Failed"},
    };
    // Each round first fills the fields from a stopped record, so an empty text proves that they
    // were cleared. That also sets the line to "Stopped", which is why state 3 expects this text.
    // State 4 clears because its count is 0.
    for (const auto& c : cleared) {
        SCOPED_TRACE(c.state);
        record(6, 3, 300, 2);
        s->onMaintain(1);
        record(c.state, c.packets, 300, 2);
        ASSERT_EQ(0, s->onMaintain(1));
        EXPECT_EQ("", text(s, 43));
        EXPECT_EQ("", text(s, 44));
        EXPECT_EQ("", text(s, 45));
        EXPECT_EQ(c.line, text(s, 42));
    }
}

TEST_F(CaptureSummary, AveragesUseTheTruncatedQuotientAndNeedASecond)
{
    Summary* s = summary();
    ASSERT_NE(nullptr, s);
    s->onCommand(Summary::IDC_PAGE, 61301, nullptr);  // no change without a tap
    auto* box = dynamic_cast<CHorizSpinBox*>(s->getChild(Summary::IDC_PAGE));
    ASSERT_NE(nullptr, box);
    // The tap is imitated in two steps: the box takes the new index, then the command passes the
    // box itself. The call above passed null and so left the page alone.
    box->setCurIndex(1);
    s->onCommand(Summary::IDC_PAGE, 61301, box);
    settle();
    s = summary();
    ASSERT_EQ(1, s->getPageIndex());
    // 3 packets in 2 seconds give 1.500, and 999 bytes in 3 packets give 333.000. 999 bytes in 2
    // seconds would be 499.5 but show as 499.000, because this quotient is cut to a whole number
    // first.
    record(4, 3, 999, 2);
    ASSERT_EQ(0, s->onMaintain(1));
    EXPECT_EQ("3", text(s, 48));
    EXPECT_EQ("999", text(s, 49));
    EXPECT_EQ("1.500", text(s, 50));
    EXPECT_EQ("333.000bytes", text(s, 51));
    EXPECT_EQ("499.000", text(s, 53));
    EXPECT_EQ("0.004", text(s, 52));
    // An elapsed time of 0 cannot be divided by, so the count moves on to 5 while the averages
    // stay as they were.
    record(4, 5, 2000, 0);
    ASSERT_EQ(0, s->onMaintain(1));
    EXPECT_EQ("5", text(s, 48));
    EXPECT_EQ("499.000", text(s, 53)) << "elapse 0 keeps the averages";
    EXPECT_EQ("1.500", text(s, 50));
    EXPECT_EQ("<none>", text(s, 43)) << "page 0's values are not on page 1";
}

TEST_F(CaptureSummary, ElapsedShowsHoursModulo24OnItsOwnRefresh)
{
    Summary* s = summary();
    ASSERT_NE(nullptr, s);
    const struct {
        int32_t elapse;
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown without leading zeros. 90000
        // seconds are 25 hours, which wrap to 1.
        const char* shown;
    } cases[] = {{3725, "1:2:5"}, {90000, "1:0:0"}, {59, "0:0:59"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapse);
        record(6, 1, 60, c.elapse);
        ASSERT_EQ(0, s->onMaintain(0));
        EXPECT_EQ(c.shown, text(s, Summary::IDC_ELAPSED));
    }
    record(6, 1, 60, 7);
    s->onMaintain(1);
    EXPECT_EQ("0:0:59", text(s, Summary::IDC_ELAPSED)) << "a report's refresh leaves it";
}

TEST_F(CaptureSummary, TheTimerRunsTheElapsedTimeUntilTheCaptureStops)
{
    page()->onCommand(CKestaPacketCapturePage::IDC_START, 0, nullptr);
    settle();
    Summary* s = summary();
    ASSERT_NE(nullptr, s);
    // Start has put its time at offset 16 of the setup record, and the tick measures from there.
    const int32_t start = qostore_get32(setup() + 16);
    // Elapse is 0 here, so the 3725 found after the tick must be the clock's 3725 seconds since
    // the start.
    record(4, 10, 1000, 0);
    g_now = start + 3725;
    ASSERT_EQ(0, s->onTimer(s->getID()));
    EXPECT_EQ(3725, qostore_get32(result() + 168));
    EXPECT_EQ("1:2:5", text(s, Summary::IDC_ELAPSED));
    EXPECT_TRUE(s->isTimerInstalled(s->getID()));

    page()->onCommand(CKestaPacketCapturePage::IDC_STOP, 0, nullptr);
    settle();
    s = summary();
    // Had the tick still counted, the record would now hold 4000. Instead this first tick after
    // Stop leaves the value and removes the timer.
    g_now = start + 4000;
    s->onTimer(s->getID());
    EXPECT_EQ(3725, qostore_get32(result() + 168)) << "stays after Stop";
    EXPECT_FALSE(s->isTimerInstalled(s->getID()));
    record(6, 10, 1000, 3725);
    feed(page(), report(6, m_file, 10, 0));
    // The explicit refresh with code 0 is needed for the elapsed text, which a report's refresh
    // does not touch.
    s->onMaintain(0);
    EXPECT_EQ("Packet Capture: Stopped", text(s, 42));
    EXPECT_EQ("1:2:5", text(s, Summary::IDC_ELAPSED));
}

TEST_F(CaptureSummary, ATabMadeOverAStoppedRecordStopsAtTheFirstTick)
{
    qostore_put32(setup(), 1);
    record(6, 10, 1000, 50);
    // Leaving Summary and coming back makes a new tab over the stopped record. It installs its
    // timer all the same, and the first tick takes it away.
    choose(202);
    Summary* s = dynamic_cast<Summary*>(choose(201));
    ASSERT_NE(nullptr, s);
    EXPECT_TRUE(s->isTimerInstalled(s->getID()));
    // A time far from the stored 50 seconds, so a tick that still counted would show in the
    // record.
    g_now = 1 << 30;
    s->onTimer(s->getID());
    EXPECT_FALSE(s->isTimerInstalled(s->getID()));
    EXPECT_EQ(50, qostore_get32(result() + 168));
    // A tick with an id that is not the tab's own only has to return.
    s->onTimer(s->getID() + 1);
}

TEST_F(CaptureSummary, PageOneAndBackFillAgainFromTheRecord)
{
    record(6, 4, 400, 2);
    Summary* s = summary();
    ASSERT_NE(nullptr, s);
    for (int pageIndex : {1, 0}) {
        SCOPED_TRACE(pageIndex);
        // Box and tab are both looked up again in each round, since the page change before may
        // have replaced them.
        auto* box = dynamic_cast<CHorizSpinBox*>(s->getChild(Summary::IDC_PAGE));
        ASSERT_NE(nullptr, box);
        box->setCurIndex(pageIndex);
        s->onCommand(Summary::IDC_PAGE, 61301, box);
        settle();
        s = summary();
        ASSERT_EQ(pageIndex, s->getPageIndex());
        if (pageIndex == 1)
            EXPECT_EQ("200.000", text(s, 53));
        else
            EXPECT_EQ("1234bytes", text(s, 43));
    }
}

TEST_F(CaptureSummary, NoResultRecordShowsNothing)
{
    ASSERT_EQ(0, g_pKestaClient->delNetClient(kPort, 0, 0));
    // This tab has neither a window nor a client. A refresh reports -1 for the absent record,
    // while a tick still returns 0.
    Summary lone("Summary", kPort);
    EXPECT_EQ(-1, lone.onMaintain(0));
    EXPECT_EQ(0, lone.onTimer(lone.getID()));
}

}  // namespace
