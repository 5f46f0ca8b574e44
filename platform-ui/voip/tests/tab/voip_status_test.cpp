// The status area of the VoIP test modes: its tabs per mode, the Status
// sub-tab's times and current event with an injected clock, the Events
// pages, and the MOS and Packets cells from report units and result records.
#include "platform-ui/voip/KestaIpTools_StatusVoIP.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_Events.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_MOS.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_Packets.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_Status.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipStores.h"
#include "platform-ui/voip/tests/support/VoipTestSupport.h"
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include "gui/framework/CHorizSpinBox.h"

#include <cstring>
#include <string>
#include <vector>

using namespace voiptabtest;
using voiptest::statusUnit;

namespace {

// 2026-12-29 09:05:07 UTC.
constexpr time_t kStart = 1798535107;
// The tests move this by hand, so no real time has to pass. SetUp puts it back to kStart, which
// keeps one test's steps out of the next.
time_t g_now = kStart;
time_t testClock()
{
    return g_now;
}

// Bytes of a 464-byte report unit (its offsets) inside a ring unit.
void put(stVoipRetUnit& u, int unitOffset, int width, uint32_t v)
{
    // The low byte goes first: 1050 is 0x041A and lands as 1A 04. The 8 skips what stands before
    // the report inside the ring unit, so offset 192 is wire[200] here and wire[192] in the
    // overload below.
    for (int i = 0; i < width; ++i)
        u.wire[8 + unitOffset + i] = static_cast<uint8_t>(v >> (8 * i));
}

void put(stVoipRet& u, int offset, int width, uint32_t v)
{
    for (int i = 0; i < width; ++i)
        u.wire[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string caption(CWnd* parent, int id)
{
    CWnd* w = parent ? parent->getChild(id) : nullptr;
    if (!w)
        return "<none>";
    char text[96] = "";
    w->getCaption(text, sizeof text);
    return text;
}

class VoipStatus : public VoipTabTest {
protected:
    void SetUp() override
    {
        // The clock is reset and installed before the base SetUp runs, so anything read during it
        // already sees kStart. TearDown goes the other way round and takes the clock back after
        // the base is done.
        g_now = kStart;
        setVoipClock(testClock);
        VoipTabTest::SetUp();
    }
    void TearDown() override
    {
        VoipTabTest::TearDown();
        setVoipClock(nullptr);
    }
    CKestaIpTools_StatusVoIP* area()
    {
        // Looked up on each call and not kept, because createStatusUI() builds the area again and
        // an older pointer would be stale. Gives null without a tab or when the child is of
        // another type.
        return tab() ? dynamic_cast<CKestaIpTools_StatusVoIP*>(tab()->getChild(CKestaIpTools_VoIP::IDC_STATUS))
                     : nullptr;
    }
    CVoipResultManager* manager() { return engine()->getResult(); }
    // A test starts at the clock's time; the area is built again, as a start does.
    void begin()
    {
        // The order matters: the start has to be recorded before the area is built, as a Status
        // sub-tab built before any start has no time cells. Sub-tab pointers fetched before
        // begin() must be fetched again after it.
        manager()->createMeasureResult();
        manager()->startVoipTest();
        tab()->createStatusUI();
        pump();
    }
    void add(const stVoipRetUnit& u)
    {
        // Short path past the engine: the unit goes straight to the result manager, then the area
        // is told, and pump() lets the shown sub-tab take it in. parse() is used where the
        // engine's own path is under test.
        manager()->AddOneResultDataUnit(u.wire, stVoipRetUnit::kSize);
        area()->ReportData();
        pump();
    }
    void choose(int id)
    {
        // The index has to be searched because it depends on the mode: 108 is index 3 with four
        // tabs and index 2 in eVoipHadrel, which has no 107. An id that isn't found goes out with
        // index 0.
        int index = 0;
        for (int i = 0; i < area()->getTabCount(); ++i) {
            _QUORCTRL_TABCONTROLITEM item{};
            if (area()->getTabDataByIndex(&item, i) == 0 && item.id == id)
                index = i;
        }
        area()->onTabChangeNotify(id, index);
        pump();
    }
    std::vector<std::string> tabs()
    {
        std::vector<std::string> out;
        for (int i = 0; i < area()->getTabCount(); ++i) {
            _QUORCTRL_TABCONTROLITEM item{};
            if (area()->getTabDataByIndex(&item, i) == 0)
                out.push_back(std::to_string(item.id) + " " + (item.text ? item.text : ""));
        }
        return out;
    }
    // Null for a sub-tab that isn't up, which is how the tests see that the others are gone.
    CWnd* shown(int id) { return area()->subTab(id); }
};

TEST_F(VoipStatus, TheTabsOfEachMode)
{
    const std::vector<std::string> four{"105 Status", "106 MOS/R", "107 Packets", "108 Events"};
    const struct {
        int mode;
        std::vector<std::string> tabs;
    } cases[] = {{eVoipClient, four},
                 {eVoipServer, four},
                 {eVoipCheck, four},
                 {eVoipHadrel, {"105 Status", "106 PESQ", "108 Events"}}};
    // Each mode gets a fresh fixture by calling TearDown() and SetUp() by hand. The loop ends on a
    // SetUp(), so the TearDown() that the test framework runs afterwards still has its partner.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NE(nullptr, openVoip(c.mode, CKestaIpTools_VoIP::IDC_STATUS));
        ASSERT_NE(nullptr, area());
        EXPECT_EQ(c.tabs, tabs());
        EXPECT_NE(nullptr, shown(105)) << "the Status sub-tab first";
        TearDown();
        SetUp();
    }
}

TEST_F(VoipStatus, OneSubTabAtATimeAndAChosenTabIsNotRebuilt)
{
    ASSERT_NE(nullptr, openVoip(eVoipClient, CKestaIpTools_VoIP::IDC_STATUS));
    begin();
    choose(106);
    ASSERT_NE(nullptr, shown(106));
    for (int id : {105, 107, 108})
        EXPECT_EQ(nullptr, shown(id)) << id;
    // A marker text: a rebuild would create a new cell 31 without it, so finding it after the
    // second choose() shows that the sub-tab was left alone.
    shown(106)->getChild(31)->setCaption("kept");
    choose(106);
    EXPECT_EQ("kept", caption(shown(106), 31)) << "not rebuilt";
    // An id without a sub-tab selects no tab; new data then goes nowhere.
    area()->onTabChangeNotify(999, 7);
    int id = 0, index = 0;
    area()->getCurTab(&id, &index);
    EXPECT_EQ(-1, index);
    EXPECT_EQ(-1, area()->ReportData());
}

TEST_F(VoipStatus, ReportDataReachesTheShownSubTabWithNewData)
{
    ASSERT_NE(nullptr, openVoip(eVoipClient, CKestaIpTools_VoIP::IDC_STATUS));
    begin();
    choose(108);
    // Seven statuses overfill a page of six rows, so the seventh opens the second page and the box
    // must stand on index 1.
    for (int s : {0, 1, 2, 3, 4, 6, 8})
        add(statusUnit(s));
    CHorizSpinBox* box = dynamic_cast<CHorizSpinBox*>(shown(108)->getChild(32));
    ASSERT_NE(nullptr, box);
    int index = -1;
    box->getCurIndex(&index);
    EXPECT_EQ(1, index) << "lParam 0: the newest page";
    // The engine's own path: a parsed unit, the tab's hand-over, the area.
    box->setCurIndex(0);
    // The eighth event is the second row of the second page, hence cell 2002. The box was put back
    // to 0 just before, so index 1 shows that the arrival itself moved it.
    parse(statusUnit(9));
    box->getCurIndex(&index);
    EXPECT_EQ(1, index);
    EXPECT_EQ("Address Already in Use", caption(shown(108), 2002));
}

TEST_F(VoipStatus, TheStatusSubTabCountsAndStopsWithTheTest)
{
    ASSERT_NE(nullptr, openVoip(eVoipClient, CKestaIpTools_VoIP::IDC_STATUS));
    CWnd* before = shown(105);
    ASSERT_NE(nullptr, before);
    EXPECT_EQ("<none>", caption(before, 30)) << "opened before any start: empty";
    EXPECT_FALSE(before->isTimerInstalled(105));

    begin();
    // begin() has rebuilt the area, so the pointer in "before" must not be used any more.
    CWnd* s = shown(105);
    EXPECT_EQ("ST: 09:05:07", caption(s, 30));
    EXPECT_EQ("ET: 00:00:00", caption(s, 31));
    EXPECT_TRUE(s->isTimerInstalled(105));
    for (int second = 1; second <= 3; ++second) {
        // The tick is called directly after the clock has moved. The text comes from the clock and
        // not from counting ticks, as the stop below shows.
        g_now = kStart + second;
        s->onTimer(105);
        EXPECT_EQ("ET: 00:00:0" + std::to_string(second), caption(s, 31));
    }
    s->onTimer(104);
    // Three different times tell the sources apart: the last running tick showed 3, the test stops
    // at 7, and the clock stands at 70 when the next tick comes. That tick leaves 3 on screen; the
    // ReportData() after it prints 7 and not 70.
    g_now = kStart + 7;
    manager()->stopVoipTest();
    g_now = kStart + 70;
    s->onTimer(105);
    EXPECT_EQ("ET: 00:00:03", caption(s, 31)) << "the first tick after the stop only ends the timer";
    EXPECT_FALSE(s->isTimerInstalled(105));
    area()->ReportData();
    pump();
    EXPECT_EQ("ET: 00:00:07", caption(s, 31)) << "stop - start";
}

TEST_F(VoipStatus, ElapsedTimesPrintTheHoursTheyNeed)
{
    // Just the difference counts: 3761 - 100 = 3661 s is one hour, one minute and one second.
    // 359999 s is the last value with two hour digits; 360000 s needs three and must not be cut or
    // wrap.
    const struct {
        int32_t start, end;
        const char* text;
    } cases[] = {{0, 0, "ET: 00:00:00"},
                 {100, 3761, "ET: 01:01:01"},
                 {0, 100 * 3600, "ET: 100:00:00"},
                 {1798534800, 1798534800 + 359999, "ET: 99:59:59"}};
    for (const auto& c : cases) {
        char text[32];
        CKestaIpTools_StatusVoIP_Status::elapsedText(c.start, c.end, text, sizeof text);
        EXPECT_STREQ(c.text, text);
    }
}

TEST_F(VoipStatus, TheCurrentEventFollowsTheMode)
{
    const struct {
        int mode;
        const char* text;  // of status 6
    } cases[] = {{eVoipClient, "Rx Voice Stream - Downstream"},
                 {eVoipHadrel, "Rx Voice Stream - Loop"},
                 {eVoipCheck, "Test In Progress"},
                 {eVoipServer, "Rx Voice Stream - Downstream"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NE(nullptr, openVoip(c.mode, CKestaIpTools_VoIP::IDC_STATUS));
        begin();
        // Status 3 goes in before 6, so the cell has to show the newest event and not the first
        // one.
        add(statusUnit(3));
        add(statusUnit(6));
        EXPECT_EQ(c.text, caption(shown(105), 32));
        TearDown();
        SetUp();
    }
}

TEST_F(VoipStatus, EventsSixToAPage)
{
    ASSERT_NE(nullptr, openVoip(eVoipCheck, CKestaIpTools_VoIP::IDC_STATUS));
    begin();
    choose(108);
    CWnd* e = shown(108);
    CHorizSpinBox* box = dynamic_cast<CHorizSpinBox*>(e->getChild(32));
    ASSERT_NE(nullptr, box);
    // A marker in the first time cell: a ReportData() without events has to leave the rows as they
    // are.
    e->getChild(1001)->setCaption("untouched");
    area()->ReportData();
    pump();
    EXPECT_EQ("untouched", caption(e, 1001)) << "no events";

    // The first six codes fill one page, one minute apart, so row six reads 09:05:07 plus five
    // minutes. The times are in cells 1001 to 1006, the texts in 2001 to 2006. Code 12 is kept
    // back to open the second page.
    const int codes[] = {0, 2, 3, 4, 6, 8, 12};
    for (int i = 0; i < 6; ++i) {
        g_now = kStart + 60 * i;
        add(statusUnit(codes[i]));
    }
    int size = 0, index = -1;
    box->getSize(&size);
    EXPECT_EQ(1, size);
    EXPECT_EQ("09:05:07", caption(e, 1001));
    EXPECT_EQ("Connecting to Server...", caption(e, 2001));
    EXPECT_EQ("09:10:07", caption(e, 1006));

    g_now = kStart + 3600;
    add(statusUnit(codes[6]));
    box->getSize(&size);
    box->getCurIndex(&index);
    EXPECT_EQ(2, size);
    EXPECT_EQ(1, index);
    EXPECT_EQ("10:05:07", caption(e, 1001));
    EXPECT_EQ("Test Aborted", caption(e, 2001)) << "the check list's text";
    // The second page uses the same cells, so rows two to six must be emptied or the first page's
    // events would still stand under the new one.
    for (int r = 1; r < 6; ++r)
        EXPECT_EQ("", caption(e, 2001 + r)) << r;

    // A page the user picks stays until new data comes.
    box->setCurIndex(0);
    // With lParam 1 the sub-tab redraws the page the box stands on, while the ReportData() below
    // goes back to the newest page.
    CWnd::sendWndMessage(e, MSG_MAINTAIN, 0, 1);
    EXPECT_EQ("Connecting to Server...", caption(e, 2001));
    area()->ReportData();
    pump();
    EXPECT_EQ("Test Aborted", caption(e, 2001));
}

// A unit of known MOS values: up 4.10 (1050) and 4.00, down 3.50 (896).
stVoipRet mosUnit(uint16_t upMos, uint16_t downMos)
{
    // MOS values are two bytes wide and count in 256ths: 1050 / 256 = 4.10, 896 / 256 = 3.50, 998
    // / 256 = 3.90. The one-byte values all differ, so a cell that reads the wrong offset shows a
    // wrong number.
    stVoipRet u;
    put(u, 4, 1, 80);
    put(u, 5, 1, 78);
    put(u, 8, 2, upMos);
    put(u, 10, 2, 1024);
    put(u, 16, 1, 81);
    put(u, 17, 1, 79);
    put(u, 188, 1, 93);
    put(u, 189, 1, 76);
    put(u, 192, 2, downMos);
    put(u, 194, 2, 998);
    put(u, 216, 1, 75);
    put(u, 232, 1, 74);
    return u;
}

std::vector<std::string> mosCells(int mode, const stVoipRet& u)
{
    // Runs the cell builder without a window. Order is kept, so a comparison checks the sequence
    // of the cells as well as their texts.
    CKestaIpTools_StatusVoIP_MOS::SCellText cells[16];
    const int n = CKestaIpTools_StatusVoIP_MOS::cellsOf(mode, u, cells, 16);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(std::to_string(cells[i].id) + "=" + cells[i].text);
    return out;
}

TEST_F(VoipStatus, MosCellsOfAUnit)
{
    // Upstream cells have even ids, downstream cells odd ones. The last two of each side cross
    // over in the unit: 38 reads byte 17 and 40 byte 16, and likewise 39 reads byte 232 and 41
    // byte 216.
    const std::vector<std::string> up{"30=4.10", "32=4.00", "34=80", "36=78", "38=79", "40=81"};
    const std::vector<std::string> down{"31=3.50", "33=3.90", "35=93", "37=76", "39=74", "41=75"};
    auto both = [&] {
        std::vector<std::string> v;
        // The two directions alternate in the output: 30, 31, 32, 33 and so on.
        for (size_t i = 0; i < up.size(); ++i)
            v.push_back(up[i]), v.push_back(down[i]);
        return v;
    };
    EXPECT_EQ(both(), mosCells(eVoipClient, mosUnit(1050, 896)));
    // The first MOS of a direction decides for all its six cells: with 0 or 0xFFFF there the whole
    // side is left out, although its other bytes, such as the 998 at 194, are still set.
    EXPECT_EQ(up, mosCells(eVoipServer, mosUnit(1050, 0))) << "no down values";
    EXPECT_EQ(up, mosCells(eVoipClient, mosUnit(1050, 0xFFFF))) << "down not available";
    EXPECT_EQ(down, mosCells(eVoipClient, mosUnit(0, 896)));
    EXPECT_EQ(down, mosCells(eVoipCheck, mosUnit(1050, 896))) << "the check mode: down only";

    // These values are four bytes wide and count in thousandths: 3125 gives 3.125. Cells 30, 31
    // and 32 read offsets 108, 116 and 104 in that order. The 0 at 112 yields no cell, so three
    // come back and not four.
    stVoipRet pesq;
    put(pesq, 104, 4, 2500);
    put(pesq, 108, 4, 3125);
    put(pesq, 112, 4, 0);
    put(pesq, 116, 4, 4000);
    EXPECT_EQ((std::vector<std::string>{"30=3.125", "31=4.000", "32=2.500"}), mosCells(eVoipHadrel, pesq));
}

TEST_F(VoipStatus, TheMosSubTabOfEachLayout)
{
    ASSERT_NE(nullptr, openVoip(eVoipCheck, CKestaIpTools_VoIP::IDC_STATUS));
    begin();
    choose(106);
    CWnd* m = shown(106);
    // The check mode has downstream values alone, so just the odd ids may be built.
    for (int id = 30; id <= 41; ++id)
        EXPECT_EQ(id % 2 == 1, m->getChild(id) != nullptr) << id;
    stVoipRetUnit u = statusUnit(5);
    put(u, 192, 2, 896);
    put(u, 188, 1, 93);
    add(u);
    EXPECT_EQ("3.50", caption(m, 31));
    EXPECT_EQ("93", caption(m, 35));
    TearDown();
    SetUp();

    ASSERT_NE(nullptr, openVoip(eVoipHadrel, CKestaIpTools_VoIP::IDC_STATUS));
    begin();
    choose(106);
    m = shown(106);
    // This layout has four cells, 30 to 33, and none of the rows below them.
    for (int id = 30; id <= 41; ++id)
        EXPECT_EQ(id <= 33, m->getChild(id) != nullptr) << id;
    stVoipRetUnit h = statusUnit(5);
    // Just offset 104 is filled, which is cell 32. Cell 30 reads offset 108, still 0, and must
    // stay empty instead of showing 0.000.
    put(h, 104, 4, 2500);
    add(h);
    EXPECT_EQ("2.500", caption(m, 32));
    EXPECT_EQ("", caption(m, 30)) << "0 leaves the cell";
}

stIPC_VOIP_Result packetRecord(bool pair)
{
    // The copy leaves out the terminating null, so the short texts end properly only if a new
    // record starts zeroed. The 16-character text at 1096 fills its field and has no null inside
    // it.
    stIPC_VOIP_Result r;
    auto set = [&](uint32_t offset, const char* text) { std::memcpy(r.wire + offset, text, std::strlen(text)); };
    if (pair) {
        set(616, "64.00 kbps");
        set(632, "63.50 kbps");
        set(728, "0.25 %");
        set(1096, "0123456789ABCDEF");  // fills its 16 bytes
    } else {
        set(360, "64.00 kbps");
        set(456, "12");
    }
    return r;
}

TEST_F(VoipStatus, PacketPagesAndTheirCells)
{
    using P = CKestaIpTools_StatusVoIP_Packets;
    // The pages share 16 rows: eight to a page makes two in the check mode, seven to a page makes
    // three in the others, the last with 7 + 7 + 2 rows.
    EXPECT_EQ(2, P::pageCount(eVoipCheck));
    EXPECT_EQ(3, P::pageCount(eVoipClient));
    EXPECT_EQ(3, P::pageCount(eVoipServer));
    const struct {
        int mode, page, first, rows;
    } pages[] = {{eVoipCheck, 0, 0, 8},   {eVoipCheck, 1, 8, 8},   {eVoipClient, 0, 0, 7}, {eVoipClient, 1, 7, 7},
                 {eVoipServer, 2, 14, 2}, {eVoipClient, 3, -1, 0}, {eVoipCheck, 2, -1, 0}};
    for (const auto& c : pages) {
        int first = -1;
        EXPECT_EQ(c.rows, P::pageRows(c.mode, c.page, &first)) << c.mode << " " << c.page;
        // A page past the end has no rows, and then the first row isn't compared.
        if (c.rows) {
            EXPECT_EQ(c.first, first);
        }
    }
    P::SCellText cells[16];
    const stIPC_VOIP_Result pair = packetRecord(true);
    // Seven rows with two cells each. Up and down alternate, with id 100 + row for up and 117 +
    // row for down, so cells[13] is the down cell of row 6: 117 + 6 = 123.
    ASSERT_EQ(14, P::cellsOf(eVoipClient, 0, pair, cells, 16));
    EXPECT_EQ(100, cells[0].id);
    EXPECT_STREQ("64.00 kbps", cells[0].text);
    EXPECT_EQ(117, cells[1].id);
    EXPECT_EQ(123, cells[13].id);
    EXPECT_STREQ("0.25 %", cells[13].text);
    // The last page holds rows 14 and 15, so cells[2] is 100 + 15 and cells[3] is 117 + 15.
    ASSERT_EQ(4, P::cellsOf(eVoipServer, 2, pair, cells, 16));
    EXPECT_EQ(115, cells[2].id);
    EXPECT_STREQ("0123456789ABCDE", cells[2].text) << "read within its field";
    EXPECT_EQ(132, cells[3].id);

    const stIPC_VOIP_Result check = packetRecord(false);
    // The check mode has one cell per row with id 31 + row. Page 1 starts at row 8, hence 39. A
    // row without text still gets its cell, with an empty string.
    ASSERT_EQ(8, P::cellsOf(eVoipCheck, 1, check, cells, 16));
    EXPECT_EQ(39, cells[0].id);
    EXPECT_STREQ("", cells[0].text);
    EXPECT_STREQ("12", cells[1].text);

    // No throughput text: no result yet, whatever else the record holds.
    stIPC_VOIP_Result empty = pair;
    empty.wire[616] = '\0';
    EXPECT_EQ(0, P::cellsOf(eVoipClient, 0, empty, cells, 16));
    EXPECT_EQ(0, P::cellsOf(eVoipCheck, 0, pair, cells, 16)) << "the check mode reads data_thr";
}

TEST_F(VoipStatus, ThePacketsSubTabPagesByRebuilding)
{
    ASSERT_NE(nullptr, openVoip(eVoipClient, CKestaIpTools_VoIP::IDC_STATUS));
    begin();
    *voipStoresOf(tab()->getVoipClient()).clientResult = packetRecord(true);
    // The record has to be filled before the sub-tab is chosen, as the cells are expected to be
    // there without any ReportData().
    choose(107);
    CWnd* p = shown(107);
    EXPECT_EQ("64.00 kbps", caption(p, 100));
    EXPECT_EQ("63.50 kbps", caption(p, 117));
    EXPECT_EQ("<none>", caption(p, 107)) << "only the first page";

    constexpr int kPage = CKestaIpTools_StatusVoIP_Packets::IDC_PAGE;
    // The box is looked up on each step because turning a page rebuilds the children and replaces
    // it. A failed ASSERT in here leaves just the lambda, not the test.
    auto stepTo = [&](int page) {
        auto* box = dynamic_cast<CHorizSpinBox*>(p->getChild(kPage));
        ASSERT_NE(nullptr, box);
        box->setCurIndex(page);
        p->onCommand(kPage, 0xEF75, box);
        pump();
    };
    stepTo(2);
    EXPECT_EQ(2, dynamic_cast<CKestaIpTools_StatusVoIP_Packets*>(p)->page());
    EXPECT_EQ("<none>", caption(p, 100));
    EXPECT_EQ("0123456789ABCDE", caption(p, 115));
    EXPECT_EQ("", caption(p, 131));
    int boxes = 0;
    // Walks all children, since a lookup by id would not reveal a second box left behind by the
    // rebuild.
    for (CWnd* c = p->getNextChild(nullptr); c; c = p->getNextChild(c))
        boxes += dynamic_cast<CHorizSpinBox*>(c) != nullptr;
    EXPECT_EQ(1, boxes) << "one spin box after the rebuild";
    auto* box = dynamic_cast<CHorizSpinBox*>(p->getChild(kPage));
    ASSERT_NE(nullptr, box);
    int index = -1, size = 0;
    box->getCurIndex(&index);
    box->getSize(&size);
    EXPECT_EQ(2, index);
    EXPECT_EQ(3, size);

    // Away and back: the first page again.
    choose(108);
    choose(107);
    // The sub-tab was destroyed while Events was up, so the old pointer is dead and the page
    // number starts at 0 again.
    p = shown(107);
    EXPECT_EQ(0, dynamic_cast<CKestaIpTools_StatusVoIP_Packets*>(p)->page());
    EXPECT_EQ("64.00 kbps", caption(p, 100));

    // An empty throughput leaves the cells.
    voipStoresOf(tab()->getVoipClient()).clientResult->wire[616] = '\0';
    // Offset 632, the source of cell 117, still holds its text. The cell keeps the marker because
    // an empty throughput makes cellsOf() return 0 and nothing is written.
    p->getChild(117)->setCaption("kept");
    area()->ReportData();
    pump();
    EXPECT_EQ("kept", caption(p, 117));
}

}  // namespace
