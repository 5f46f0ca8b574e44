// The capture trace tab over the fixture capture through the readers'
// seam: pages from the packet index, the page the user chose kept in the
// port's UI settings, rows across two index nodes, one fetch per shown
// packet, the row tap's selection, IPv4 and IPv6 addresses, and a new
// capture's first row read again.
#include "platform-ui/pcap/KestaPCapResults_Trace.h"
#include "platform-ui/pcap/tests/support/PcapTabsTest.h"

#include "client/KestaNetClient.h"
#include "store/StoreWire.h"
#include "store/features/KestaPcapRecords.h"

#include <ctime>

using namespace pcaptest;

namespace {

using Trace = CKestaPCapResults_Trace;

// Formats in the local time zone, so expected texts hold wherever the tests run.
std::string localClock(uint32_t seconds)
{
    const time_t t = seconds;
    struct tm tm {};
    localtime_r(&t, &tm);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

// Exercises the trace tab through its refresh call, onMaintain: 1 asks for the newest page and 0
// for page 0, unless the user has chosen a page. Cell ids are column * 1000 + row, with rows 1 to
// 4, so 3002 is column 3 of the second row.
class CaptureTrace : public PcapTabsTest {
protected:
    // As a member it is in place before SetUp opens the page and stays until the fixture object is
    // destroyed.
    CFetchScope m_fetch{{&fixtureRecord, &fixturePayload}};

    Trace* trace() { return dynamic_cast<Trace*>(choose(202)); }
    CHorizSpinBox* box(Trace* t) { return dynamic_cast<CHorizSpinBox*>(t->getChild(Trace::IDC_PAGE)); }
    int size(Trace* t)
    {
        int n = 0;
        box(t)->getSize(&n);
        return n;
    }
    int shown(Trace* t)
    {
        // Starts at -1 so that a failed read can't pass for page 0.
        int n = -1;
        box(t)->getCurIndex(&n);
        return n;
    }
    // Moves the spin box and then delivers its notification to the tab by hand, which is what
    // records the page as the user's choice.
    void pageTo(Trace* t, int index)
    {
        ASSERT_EQ(0, box(t)->setCurIndex(index));
        t->onCommand(Trace::IDC_PAGE, 61301, box(t));
        settle();
    }
    // The port's UI settings: the word at 84 becomes 1 once the user has paged, and the word at 88
    // holds the chosen page.
    unsigned char* ui()
    {
        return reinterpret_cast<unsigned char*>(g_pKestaClient->getNetClientOBJ(kPort)->getUISettings());
    }
};

TEST_F(CaptureTrace, PagesFromTheIndexAndEmptyRowsDisabled)
{
    startCapture(0);
    Trace* t = trace();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0, t->onMaintain(1));
    EXPECT_EQ(1, size(t));
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ("", text(t, 1001 + r));
        EXPECT_FALSE(enabled(t, 6001 + r));
    }
    // Five packets at four to a page make two pages, the second with one filled row.
    grow(5);
    EXPECT_EQ(0, t->onMaintain(1));
    EXPECT_EQ(2, size(t));
    EXPECT_EQ(1, shown(t)) << "the newest page";
    EXPECT_EQ("5", text(t, 1001));
    EXPECT_TRUE(enabled(t, 1001));
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ("", text(t, 1001 + r));
        EXPECT_FALSE(enabled(t, 3001 + r));
    }
    EXPECT_EQ(0, t->onMaintain(0));
    EXPECT_EQ(0, shown(t)) << "page 0 before the user pages";
    EXPECT_EQ("1", text(t, 1001));
    EXPECT_EQ("4", text(t, 1004));
}

TEST_F(CaptureTrace, APageTheUserChoseStaysAsPacketsArrive)
{
    startCapture(12);
    Trace* t = trace();
    ASSERT_NE(nullptr, t);
    pageTo(t, 2);
    EXPECT_EQ(1, qostore_get32(ui() + 84));
    EXPECT_EQ(2, qostore_get32(ui() + 88));
    // The first count repeats the current 12, so a refresh without new packets is covered too.
    // Page 2 starts at packet 2 * 4 + 1 = 9.
    for (int count : {12, 20, 40}) {
        SCOPED_TRACE(count);
        grow(count);
        for (int update : {0, 1}) {
            EXPECT_EQ(0, t->onMaintain(update));
            EXPECT_EQ(2, shown(t));
            EXPECT_EQ("9", text(t, 1001));
        }
    }
    // Kept across the tab's own life until a capture starts.
    t = dynamic_cast<Trace*>((choose(201), choose(202)));
    ASSERT_NE(nullptr, t);
    t->onMaintain(1);
    EXPECT_EQ(2, shown(t));
    // Starting a test on the page drops the kept choice, so the refresh goes to the newest page:
    // 40 packets fill pages 0 to 9.
    page()->initPCapTest();
    t->onMaintain(1);
    EXPECT_EQ(9, shown(t));
}

TEST_F(CaptureTrace, RowsOnTwoNodesAndOneFetchPerShownPacket)
{
    startCapture(104);
    Trace* t = trace();
    ASSERT_NE(nullptr, t);
    const struct {
        int page;
        const char* first;
        const char* last;
    } cases[] = {{24, "97", "100"}, {25, "101", "104"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Writes the user's choice straight into the settings, so that a refresh with 0 goes to
        // this page instead of page 0.
        qostore_put32(ui() + 84, 1);
        qostore_put32(ui() + 88, c.page);
        g_fixtureRecordCalls = 0;
        EXPECT_EQ(0, t->onMaintain(0));
        EXPECT_EQ(4, g_fixtureRecordCalls);
        EXPECT_EQ(c.first, text(t, 1001));
        EXPECT_EQ(c.last, text(t, 1004));
        // Index of the fourth row's packet: page 24 gives 99, while page 25 gives 103, which wraps
        // to 0 and so shows the start time again.
        const int k = (c.page * 4 + 3) % 103;
        EXPECT_EQ(localClock(kFixtureStart + k), text(t, 2004));
    }

    grow(9);  // 9 packets: the last page holds one
    // Clears the choice left by the loop, otherwise both kinds of refresh would stay on page 25.
    qostore_put32(ui() + 84, 0);
    qostore_put32(ui() + 88, 0);
    g_fixtureRecordCalls = 0;
    t->onMaintain(1);
    t->onMaintain(1);
    t->onMaintain(0);
    t->onMaintain(1);
    // The second refresh in a row reads nothing, as its page is already shown. Going back to page
    // 2 reads again, so only the page on display is remembered.
    EXPECT_EQ(1 + 4 + 1, g_fixtureRecordCalls) << "page 2, page 0, page 2 again";
    EXPECT_EQ("9", text(t, 1001));
}

TEST_F(CaptureTrace, TheInfoCellOfARowSelectsItsPacket)
{
    startCapture(12);
    Trace* t = trace();
    ASSERT_NE(nullptr, t);
    pageTo(t, 1);
    EXPECT_EQ(0, t->onCommand(6003, 4, nullptr));
    // Page 1 holds packets 5 to 8, so its third row is packet 7, at index 6 of m_packets. The tap
    // stores the number at 12 in the setup block and the file position at 8.
    EXPECT_EQ(7, qostore_get32(setup() + 12));
    EXPECT_EQ(m_packets[6].position, qostore_get32(setup() + 8));
    t->onCommand(6003, 5, nullptr);  // not a click
    // Column 7 has no selecting cell, so the selection must stay at packet 7.
    t->onCommand(7003, 4, nullptr);
    EXPECT_EQ(7, qostore_get32(setup() + 12));
}

TEST_F(CaptureTrace, IPv4AndIPv6Rows)
{
    startCapture(4);
    Trace* t = trace();
    ASSERT_NE(nullptr, t);
    // The four rows are packet kinds 0 to 3: IPv4/UDP, IPv4/TCP, IPv6/UDP and one VLAN.
    t->onMaintain(0);
    EXPECT_EQ("192.168.0.101", text(t, 3001));
    EXPECT_EQ("192.168.0.102", text(t, 4001));
    EXPECT_EQ("UDP", text(t, 5001));
    EXPECT_EQ("1024 > 80", text(t, 6001));
    EXPECT_EQ("TCP", text(t, 5002));
    EXPECT_EQ("2001:db8::1", text(t, 3003));
    EXPECT_EQ("2001:db8::2", text(t, 4003));
}

TEST_F(CaptureTrace, ANewCapturesFirstRowIsReadAgain)
{
    startCapture(1);
    Trace* t = trace();
    ASSERT_NE(nullptr, t);
    t->onMaintain(1);
    // Both captures have packet 1 at position 24, so number and position alone can't tell the tab
    // that its row is out of date.
    ASSERT_EQ(24, t->getRememberedOffset());
    // The same file position in the next capture holds another packet.
    restart(1);
    g_fixtureRecordCalls = 0;
    t->onMaintain(1);
    EXPECT_EQ(1, g_fixtureRecordCalls);
    // The refresh at zero packets matters: it lets the tab see the count drop before the same
    // packet returns.
    grow(0);
    t->onMaintain(1);
    grow(1);
    g_fixtureRecordCalls = 0;
    t->onMaintain(1);
    EXPECT_EQ(1, g_fixtureRecordCalls) << "the count dropped";
}

TEST_F(CaptureTrace, NoFileOrIndexDisablesEveryCell)
{
    // No capture was started here, so the refresh reports -1.
    Trace* t = trace();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(-1, t->onMaintain(1));
    for (int id : {1001, 2002, 3003, 4004, 5001, 6004})
        EXPECT_FALSE(enabled(t, id));
}

TEST_F(CaptureTrace, TheClientsReaderLeavesAZeroRecord)
{
    // Replaces the fixture's readers until the end of this test, when its destructor puts them
    // back.
    CFetchScope client{{nullptr, nullptr}};
    startCapture(1);
    Trace* t = trace();
    ASSERT_NE(nullptr, t);
    t->onMaintain(1);
    // The number comes from the index and so survives; the other cells show an all-zero record,
    // with time 0 and address 0.0.0.0.
    EXPECT_EQ("1", text(t, 1001));
    EXPECT_EQ(localClock(0), text(t, 2001));
    EXPECT_EQ("0.0.0.0", text(t, 3001));
    EXPECT_EQ("0.0.0.0", text(t, 4001));
    EXPECT_EQ("", text(t, 5001));
    EXPECT_EQ(24, t->getRememberedOffset());
}

}  // namespace

namespace {

TEST_F(CaptureTrace, APacketWithoutAKnownPositionShowsItsNumberUnread)
{
    startCapture(4);
    auto* result = dynamic_cast<CKestaResult_PCap*>(capture()->getResultOBJ());
    // As the client indexes a report of several packets: only the first
    // one's position is known.
    for (int j = 1; j < 4; ++j)
        result->getPCapNodes_head()->newest->entries[j].filePos = 0;
    // Reset before the tab is opened, so the count covers opening it as well as the refresh.
    g_fixtureRecordCalls = 0;
    Trace* t = trace();
    ASSERT_NE(nullptr, t);
    t->onMaintain(0);
    EXPECT_EQ(1, g_fixtureRecordCalls);
    EXPECT_EQ(24, t->getRememberedOffset());
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(std::to_string(r + 1), text(t, 1001 + r));
        // A row without a position still counts as filled: its cells stay enabled, unlike those of
        // a row past the last packet.
        EXPECT_TRUE(enabled(t, 6001 + r));
    }
    EXPECT_EQ("0.0.0.0", text(t, 3004));
    EXPECT_EQ(localClock(0), text(t, 2004));
}

}  // namespace
