// The capture frame details tab: its default selection, the frame and
// Ethernet blocks with their tag rows by the record's counts, the "+" and
// "-" toggles, the payload's pages, and what a failing reader leaves.
#include "platform-ui/pcap/KestaPCapResults_Frames.h"
#include "platform-ui/pcap/tests/support/PcapTabsTest.h"

#include "store/StoreWire.h"
#include "store/features/KestaPcapRecords.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

using namespace pcaptest;

namespace {

using Frames = CKestaPCapResults_Frames;

// A reader of made-up records and payloads.
struct SMade {
    int32_t vlans = 0, labels = 0;
    int32_t lines = 0;
    std::string type = "IPv4";
};
// The readers are plain functions without a context argument, so a test chooses their answers
// through this global. SetUp resets it to keep one test's values out of the next.
SMade g_made;

// Answers kind 1, the frame details, and refuses other kinds. The call is counted before that
// check, so refused calls count too.
int madeRecord(int, int32_t, int kind, void* image)
{
    ++g_fixtureRecordCalls;
    if (kind != 1)
        return -1;
    _PCAP_FRAME_DETAILS d;
    d.length = 64;
    d.vlan_num = g_made.vlans;
    d.mpls_num = g_made.labels;
    // All three slots are filled whatever the counts say, so the rows on screen depend on the
    // counts alone. The values differ by slot: VLAN slot 1 has priority 2 and id 11, label slot 1
    // has label 101 and TTL 61.
    for (int i = 0; i < 3; ++i) {
        d.vlan[i] = {{0x8100, 1 + i, 0, 10 + i}};
        d.mpls[i] = {{100 + i, i == 2, 5, 60 + i}};
    }
    std::snprintf(d.type, sizeof d.type, "%s", g_made.type.c_str());
    kestaPCapWriteDetails(d, static_cast<unsigned char*>(image));
    return 0;
}

// Lines lie in slots of 128 bytes, so line i starts at 128 * i. The extra slot keeps the
// allocation non-empty for 0 lines, and calloc leaves it as an empty text.
int madePayload(int, int32_t, int32_t* lines, char** buffer)
{
    ++g_fixturePayloadCalls;
    char* out = static_cast<char*>(std::calloc(static_cast<size_t>(g_made.lines + 1), 128));
    for (int i = 0; i < g_made.lines; ++i)
        std::snprintf(out + 128 * i, 128, "line %d", i);
    *lines = g_made.lines;
    *buffer = out;
    return 0;
}

class CaptureFrames : public PcapTabsTest {
protected:
    void SetUp() override
    {
        PcapTabsTest::SetUp();
        g_made = SMade();
    }
    Frames* frames() { return dynamic_cast<Frames*>(choose(203)); }
    // Looks the tab up without choosing it again. After a toggle the tests take the pointer from
    // here instead of keeping the one they had.
    Frames* shown() { return dynamic_cast<Frames*>(results()->getChild(203)); }
    CHorizSpinBox* box(Frames* f) { return dynamic_cast<CHorizSpinBox*>(f->getChild(Frames::IDC_PAGE)); }
    int pages(Frames* f)
    {
        int n = 0;
        box(f)->getSize(&n);
        return n;
    }
    // The assertion ends just this helper when it fails; the calling test goes on with its next
    // line.
    void toggle(Frames* f, int id)
    {
        ASSERT_EQ(0, f->onCommand(id, 4, nullptr));
        settle();
    }
    // Lists the Ethernet rows in id order: 100 to 102 are the fixed rows, 103 to 108 hold two VLAN
    // tags of three rows, and 109 to 116 two labels of four.
    std::vector<int> present(Frames* f)
    {
        std::vector<int> ids;
        for (int id = 100; id <= 116; ++id)
            if (f->getChild(id))
                ids.push_back(id);
        return ids;
    }
};

TEST_F(CaptureFrames, WithoutNodesNothingIsSelectedAndOnlyTheTogglesShow)
{
    CFetchScope fetch{{&fixtureRecord, &fixturePayload}};
    auto* result = dynamic_cast<CKestaResult_PCap*>(capture()->getResultOBJ());
    // With no nodes there is no packet to select, so the stored position stays 0 and the record
    // reader is not called, even by the refused toggle.
    result->pcapNodes_init(0);
    Frames* f = frames();
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(0, qostore_get32(setup() + 8));
    EXPECT_EQ("+", text(f, 92));
    EXPECT_EQ("+", text(f, 98));
    EXPECT_EQ("", text(f, 93));
    EXPECT_EQ(-1, f->onCommand(92, 4, nullptr)) << "refused without a packet";
    EXPECT_EQ(0, f->isFrameExpanded());
    EXPECT_EQ(0, g_fixtureRecordCalls);
}

TEST_F(CaptureFrames, TheNewestNodesFirstPacketByDefaultFromTheFixture)
{
    CFetchScope fetch{{&fixtureRecord, &fixturePayload}};
    startCapture(103);
    Frames* f = frames();
    ASSERT_NE(nullptr, f);
    // Word 3 of the setup record holds the selected packet's number and word 2 its position in the
    // file. Packet numbers start at 1, so packet 101 is m_packets[100].
    EXPECT_EQ(101, qostore_get32(setup() + 12));
    EXPECT_EQ(m_packets[100].position, qostore_get32(setup() + 8));
    EXPECT_EQ("Frame 101 (60 bytes on wire, 60 bytes captured)", text(f, 93));
    EXPECT_EQ("Ethernet II, Src: 00:AA:BB:CC:DD:EE, Dst: 00:11:22:33:44:64", text(f, 99));
    EXPECT_EQ(2, f->getFrameDetails().vlan_num) << "packet 101 has two VLAN tags";
    // Sixteen bytes go on a line, so 60 bytes take three full lines and one of 12. At two lines a
    // page that makes two pages.
    EXPECT_EQ(4, f->getLineCount());
    EXPECT_EQ(2, pages(f));
    EXPECT_EQ("0000  00 11 22 33 44 64 00 aa bb cc dd ee 81 00 a0 64", text(f, 1001));
    EXPECT_NE(nullptr, f->getPayloadFont());
    EXPECT_EQ(f->getPayloadFont(), f->getChildFont(1001));

    toggle(f, 92);
    f = shown();
    EXPECT_EQ("-", text(f, 92));
    // Packet 101 lies 100 seconds after the fixture's start. The expected text is built with
    // localtime_r, so the test holds in whatever time zone it runs.
    const time_t t = kFixtureStart + 100;
    struct tm tm {};
    localtime_r(&t, &tm);
    char when[40];
    std::snprintf(when, sizeof when, "%02d %02d, %04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    EXPECT_EQ(when, text(f, 94));
    EXPECT_EQ("101", text(f, 95));
    EXPECT_EQ("60 bytes", text(f, 97));
    toggle(f, 98);
    f = shown();
    EXPECT_EQ("00:11:22:33:44:64", text(f, 100));
    EXPECT_EQ("00:AA:BB:CC:DD:EE", text(f, 101));
    EXPECT_EQ("IPv4 (0x0800)", text(f, 102));
    // These rows decode the tag bytes a0 64 of the payload line above: the top three bits of
    // 0xA064 give priority 5, the next bit CFI 0, and the low twelve bits, 0x064, give id 100.
    EXPECT_EQ("5", text(f, 103));
    EXPECT_EQ("100", text(f, 105));
    EXPECT_EQ("4", text(f, 106));
    EXPECT_EQ("1", text(f, 107));
    EXPECT_EQ("110", text(f, 108));
    toggle(f, 92);
    f = shown();
    EXPECT_EQ("+", text(f, 92));
    EXPECT_EQ(nullptr, f->getChild(94));
    // Still one read after three toggles: expanding and collapsing work from the record already
    // held.
    EXPECT_EQ(1, g_fixtureRecordCalls) << "read once per tab";
    EXPECT_EQ(1, g_fixturePayloadCalls);
}

TEST_F(CaptureFrames, TagRowsByTheRecordsCounts)
{
    CFetchScope fetch{{&madeRecord, &madePayload}};
    startCapture(3);
    // With one kind of tag present, up to two get rows, so counts of 3 show the same rows as 2.
    // With both kinds present just the first of each is shown: {2, 1} stops the VLAN rows at 105
    // and goes on with the label at 109. Negative counts act as 0.
    const struct {
        int32_t vlans, labels;
        std::vector<int> rows;
    } cases[] = {
        {2, 1, {100, 101, 102, 103, 104, 105, 109, 110, 111, 112}},
        {1, 0, {100, 101, 102, 103, 104, 105}},
        {2, 0, {100, 101, 102, 103, 104, 105, 106, 107, 108}},
        {0, 1, {100, 101, 102, 109, 110, 111, 112}},
        {1, 1, {100, 101, 102, 103, 104, 105, 109, 110, 111, 112}},
        {0, 2, {100, 101, 102, 109, 110, 111, 112, 113, 114, 115, 116}},
        {3, 0, {100, 101, 102, 103, 104, 105, 106, 107, 108}},
        {0, 3, {100, 101, 102, 109, 110, 111, 112, 113, 114, 115, 116}},
        {-1, -1, {100, 101, 102}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vlans << " " << c.labels);
        g_made.vlans = c.vlans;
        g_made.labels = c.labels;
        // Leaves the frames tab first, so that choosing 203 makes a new one. A tab that stayed
        // would keep the record it read for the case before.
        choose(201);
        Frames* f = frames();
        ASSERT_NE(nullptr, f);
        toggle(f, 98);
        f = shown();
        EXPECT_EQ(c.rows, present(f));
        // Each VLAN row shows its own tag's priority, CFI and id.
        for (int tag = 0; tag < 2; ++tag) {
            // The rows of VLAN tag n start at 103 + 3 * n, so the second tag has 106 to 108 and
            // shows 2, 0 and 11.
            if (!f->getChild(103 + 3 * tag))
                continue;
            EXPECT_EQ(std::to_string(1 + tag), text(f, 103 + 3 * tag));
            EXPECT_EQ("0", text(f, 104 + 3 * tag));
            EXPECT_EQ(std::to_string(10 + tag), text(f, 105 + 3 * tag));
        }
        // Row 110 shows the record's third word and row 111 its second: the made label {100, 0, 5,
        // 60} appears as 100, 5, 0, 60.
        if (f->getChild(109)) {
            EXPECT_EQ("100", text(f, 109));
            EXPECT_EQ("5", text(f, 110));
            EXPECT_EQ("0", text(f, 111));
            EXPECT_EQ("60", text(f, 112));
        }
    }
}

TEST_F(CaptureFrames, PayloadPages)
{
    CFetchScope fetch{{&madeRecord, &madePayload}};
    startCapture(3);
    const struct {
        int32_t lines;
        int pages;
        const char* first;
        const char* second;
    } cases[] = {{0, 1, "", ""}, {3, 2, "line 2", ""}, {4, 2, "line 2", "line 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        g_made.lines = c.lines;
        choose(201);
        Frames* f = frames();
        ASSERT_NE(nullptr, f);
        EXPECT_EQ(c.pages, pages(f));
        ASSERT_EQ(0, f->onMaintain(1));
        EXPECT_EQ(c.first, text(f, 1001));
        EXPECT_EQ(c.second, text(f, 1002));
        if (c.pages > 1) {
            box(f)->setCurIndex(0);
            f->onCommand(Frames::IDC_PAGE, 61301, box(f));
            settle();
            EXPECT_EQ("line 0", text(f, 1001));
            EXPECT_EQ("line 1", text(f, 1002));
        }
    }
}

TEST_F(CaptureFrames, ATypeTextOf63CharactersIsShownWhole)
{
    CFetchScope fetch{{&madeRecord, &madePayload}};
    // 63 characters are the most the type text can hold; the record test below shows a longer
    // field cut to that length.
    g_made.type = std::string(63, 'T');
    startCapture(1);
    Frames* f = frames();
    toggle(f, 98);
    EXPECT_EQ(g_made.type, text(shown(), 102));
}

TEST_F(CaptureFrames, AFailingReaderLeavesZerosAndNoPayload)
{
    CFetchScope fetch{{&failingRecord, &failingPayload}};
    startCapture(2);
    Frames* f = frames();
    ASSERT_NE(nullptr, f);
    EXPECT_EQ("Frame 1 (0 bytes on wire, 0 bytes captured)", text(f, 93));
    EXPECT_EQ("Ethernet II, Src: 00:00:00:00:00:00, Dst: 00:00:00:00:00:00", text(f, 99));
    EXPECT_EQ(-1, f->onMaintain(0));
    EXPECT_EQ(0, f->getLineCount());
    // Counted after the first onMaintain(0), so the difference measures the read of the second
    // call alone.
    const int before = g_fixtureRecordCalls;
    f->onMaintain(0);
    EXPECT_EQ(before + 1, g_fixtureRecordCalls) << "tried again while the length is 0";
    toggle(f, 98);
    EXPECT_EQ((std::vector<int>{100, 101, 102}), present(shown()));
}

}  // namespace

namespace {

TEST(CapturePacketRecords, ReadFieldByFieldWithTextsCutInTheirFields)
{
    unsigned char image[KESTA_PCAP_FRAME_RECORD_SIZE];
    // Filling the image with a letter leaves the text fields without a terminator, so the reader
    // has to end the texts itself.
    std::memset(image, 'x', sizeof image);
    qostore_put32(image, 1514);
    qostore_put32(image + 4, 1330837567);
    qostore_put32(image + 84, 7);
    // The VLAN count lies at 84 and three tags of four words follow from 88, so the second tag's
    // last word is at 88 + 16 + 12 = 116. The tags end at 136, where the label count stands, and
    // the labels begin at 140.
    qostore_put32(image + 88 + 16 + 12, 42);  // second VLAN's id
    qostore_put32(image + 136, -1);
    qostore_put32(image + 140 + 12, 255);  // first label's TTL
    _PCAP_FRAME_DETAILS d;
    kestaPCapReadDetails(image, &d);
    EXPECT_EQ(1514u, d.length);
    EXPECT_EQ(1330837567, d.time);
    EXPECT_EQ(std::string(63, 'x'), d.type) << "no terminator in the field";
    EXPECT_EQ(42, d.vlan[1].words[3]);
    EXPECT_EQ(255, d.mpls[0].words[3]);
    // The count from a record is brought into 0 to 3, the number of tag slots, before it can serve
    // as a loop bound: 7 becomes 3 and -1 becomes 0.
    const struct {
        int32_t count, taken;
    } counts[] = {{7, 3}, {3, 3}, {2, 2}, {0, 0}, {-1, 0}};
    for (const auto& c : counts)
        EXPECT_EQ(c.taken, kestaPCapTagCount(c.count)) << c.count;

    std::memset(image, 'x', sizeof image);
    _PCAP_FRAME_TRACE t;
    kestaPCapReadTrace(image, &t);
    EXPECT_EQ(std::string(15, 'x'), t.protocol);
    EXPECT_EQ(std::string(127, 'x'), t.info);
    _PCAP_FRAME_TRACE back;
    unsigned char again[KESTA_PCAP_FRAME_RECORD_SIZE];
    kestaPCapWriteTrace(t, again);
    kestaPCapReadTrace(again, &back);
    // Compares the whole struct, including the bytes behind the texts' terminators, so both reads
    // must fill these alike.
    EXPECT_EQ(0, std::memcmp(&t, &back, sizeof t));
}

}  // namespace
