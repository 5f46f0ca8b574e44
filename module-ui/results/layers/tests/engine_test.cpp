// The layer grids and tapes on the real engine (every block, the USB server
// stand-in driven through its control lines): what a row shows against what
// its engine result holds, and a tape's bar against the stored alarm.
#include "module-ui/results/layers/COtnResults.h"
#include "module-ui/results/layers/COtnTickerTapes.h"
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/layers/CPdhTickerTapes.h"
#include "module-ui/results/layers/CSdhResults.h"
#include "module-ui/results/layers/CSdhTickerTapes.h"
#include "module-ui/results/layers/tests/support/LayerTest.h"

#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiDualResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace layertest;

// Runs a whole engine on a scripted server and compares three views of one result: the engine's
// counter, the grid row's text and colour, and the tape's bar. A test configures the line with
// Line(), injects errors or defects with Control(), measures with Start() and Seconds(), and reads
// grids and tapes built over the same results.
class LayersOnTheEngine : public widgetstest::FrameFixture {
protected:
    void SetUp() override
    {
        // The engine comes before the store, which takes the trigger and the event log of port 0
        // at construction.
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        widgetstest::FrameFixture::SetUp();
        m_store.reset(new CEventStore(5000, ppTrigger1[0], ppEventLog[0]));
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the store goes while the trigger and log it was given are still
        // there.
        m_store.reset();
        widgetstest::FrameFixture::TearDown();
        m_engine.reset();
    }
    // True when the processor accepts the line and no reply is exactly "FAIL". What is printed
    // meanwhile is captured and dropped, so it stays out of the test log.
    bool Line(const char* line)
    {
        CRcmdCaptureWriter writer;
        // Text already buffered goes out first, else it would be caught and lost with the
        // processor's output.
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line, &writer);
        testing::internal::GetCapturedStdout();
        return ok && std::find(writer.replies.begin(), writer.replies.end(), "FAIL") == writer.replies.end();
    }
    std::string Control(const std::string& line) { return m_engine->Server().Control(line); }
    // RunEvents() and a pass follow the command before a test counts its own ticks. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void Start()
    {
        ASSERT_TRUE(Line(":START;"));
        m_engine->RunEvents();
        m_engine->Pass();
    }
    // Ticks of 100 ms, the store pulled after them as the frame does.
    void Seconds(int tenths)
    {
        // The argument counts tenths: Seconds(30) runs 3 s. Alarm() and the tapes read m_store, so
        // the update has to follow the ticks, or they would look at its earlier state.
        m_engine->Pass(tenths);
        m_store->updateData();
    }
    // The value box's colour left of its text, after a refresh.
    static bool Red(CGuiResultGrid& grid, CGuiObject* row)
    {
        grid.updateResult();
        kit_test_pump();
        RECT rc{0, 0, 0, 0};
        row->getClientRect(&rc);
        CDC dc(row, 0);
        // A point 4 pixels past the label at half height lies on the background, so the digits
        // cannot change the answer.
        return GetPixel(dc.getClientDC(), row->getLabelWidth() + 4, (rc.top + rc.bottom) / 2) == PIXEL_red;
    }
    // The stored alarm of an id with its duration; false when none ended.
    bool Alarm(int id, uint32_t* time, uint32_t* duration)
    {
        // The first match in store order wins, and the outputs stay untouched when nothing
        // matches. Each event from getEvent() is owned here and freed at the end of its turn.
        for (unsigned i = 0; i < m_store->getNumberEvents(); ++i) {
            std::unique_ptr<CEvent> e(m_store->getEvent(i));
            if (e && e->getEventId() == id && e->getType() == EVENT_ALARM) {
                *time = e->getTime();
                *duration = static_cast<const CEventAlarm*>(e.get())->getDuration();
                return true;
            }
        }
        return false;
    }
    // The cells a whole alarm marks at a second per cell.
    static std::string Bar(uint32_t time, uint32_t duration)
    {
        // Ticks become second cells by integer division, and the sum is divided as a whole: time
        // 58 with duration 25 gives "5-8", while dividing the parts would end at 7.
        return std::to_string(time / 10) + "-" + std::to_string((time + duration) / 10);
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    std::unique_ptr<CEventStore> m_store;
};

TEST_F(LayersOnTheEngine, OtuFrameErrorsShowTheirCountOnRedAndTheirRatio)
{
    ASSERT_TRUE(Line(":RX:LINE OTN;:RX:OTN:FEC FALSE;"));
    // Added before the start, so the five errors a tick already run when the measurement begins.
    ASSERT_EQ("ok\n", Control("script add 0x4E11 4 5"));
    Start();
    Seconds(20);
    COtuErrorsResults grid(0);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 240, 4321, m_frame, WS_VISIBLE, 0));
    pump();
    auto* fas = dynamic_cast<CGuiDualResult*>(grid.getRow(2));
    ASSERT_NE(nullptr, fas);
    EXPECT_TRUE(Red(grid, fas));
    // No pass lies between this read and the refresh inside Red(), so the text and the result must
    // agree exactly.
    const uint64_t count = ppResultOtuFasErrCnt[0]->Read(0);
    // Twenty ticks of five make 100; the bound of 95 lets one tick at the edge go uncounted.
    EXPECT_GE(count, 5u * 19);
    EXPECT_EQ(std::to_string(count), fas->getText());
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.1E", static_cast<double>(ppResultOtuFasErrRate[0]->Read(0)));
    EXPECT_STREQ(ratio, fas->getRightText());
    EXPECT_FALSE(grid.isCreated(6)) << "no FEC rows with the receive FEC off";
    grid.destroyWindow(0);
}

TEST_F(LayersOnTheEngine, AnOtuLossOfFrameCountsItsSecondsAndDrawsItsBar)
{
    ASSERT_TRUE(Line(":RX:LINE OTN;"));
    Start();
    // Half a second without the defect, 3 s with it and 1.5 s after it, so the alarm has ended by
    // the time Alarm() looks for it.
    Seconds(5);
    ASSERT_EQ("ok\n", Control("otn 0 defect lof 1"));
    Seconds(30);
    ASSERT_EQ("ok\n", Control("otn 0 defect lof 0"));
    Seconds(15);

    COtuResults grid(0);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 240, 4321, m_frame, WS_VISIBLE, 0));
    pump();
    CGuiObject* lof = grid.getRow(3);
    ASSERT_NE(nullptr, lof);
    EXPECT_TRUE(Red(grid, lof));
    const uint32_t seconds = ppResultOtuLofCnt[0]->Read(0);
    // Three seconds of defect may touch a fourth counting second, so the count has only a lower
    // bound.
    EXPECT_GE(seconds, 3u);
    EXPECT_EQ(std::to_string(seconds), static_cast<CGuiResult*>(lof)->getText());
    grid.destroyWindow(0);

    COtuAlarmTickerTape tape(0, m_store.get(), ppResultStimCnt[0], ppResultEtimCnt[0]);
    tape.updateResult();
    uint32_t time = 0, duration = 0;
    ASSERT_TRUE(Alarm(1300, &time, &duration));
    EXPECT_EQ(30u, duration) << "3 s of ticks";
    EXPECT_EQ(Bar(time, duration), Runs(tape.getRow(1)));
    // Row 1 is the loss of frame; the other nine rows must stay empty, which shows that the defect
    // marked no other alarm.
    for (int row : {0, 2, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(row);
        EXPECT_EQ("", Runs(tape.getRow(row)));
    }
}

TEST_F(LayersOnTheEngine, SectionLossAndOutOfFrameBitsCountAndDraw)
{
    ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"));
    Start();
    // The STM-1 alarm register, one bit after the other (a loss of frame
    // masks the out-of-frame): OOF (bit 2), then LOF (bit 1), 3 s each.
    for (const char* bits : {"0x04", "0x02"}) {
        // The quiet half second keeps the two alarms apart, and the 0x00 at the end of each turn
        // clears one bit before the next is set.
        Seconds(5);
        ASSERT_EQ("ok\n", Control(std::string("poke 0x4404 ") + bits));
        Seconds(30);
        ASSERT_EQ("ok\n", Control("poke 0x4404 0x00"));
    }
    Seconds(15);

    CSohResults grid(0);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 300, 4321, m_frame, WS_VISIBLE, 0));
    pump();
    CSdhAlarmTickerTape tape(0, m_store.get(), ppResultStimCnt[0], ppResultEtimCnt[0]);
    tape.updateResult();
    // Each case ties a counter to its grid row, tape row and event id. A grid row here is two past
    // its tape row, because the heading and ET come first in the grid: LOF is 3 and 1.
    const struct {
        const char* what;
        int gridRow, tapeRow, id;
        CUint32Result* count;
    } cases[] = {
        {"LOF", 3, 1, 201, ppResultSdhLofCnt[0]},
        {"OOF", 4, 2, 202, ppResultSdhOofCnt[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CGuiObject* row = grid.getRow(c.gridRow);
        ASSERT_NE(nullptr, row);
        EXPECT_TRUE(Red(grid, row));
        EXPECT_GE(c.count->Read(0), 3u);
        EXPECT_EQ(std::to_string(c.count->Read(0)), static_cast<CGuiResult*>(row)->getText());
        uint32_t time = 0, duration = 0;
        ASSERT_TRUE(Alarm(c.id, &time, &duration));
        EXPECT_EQ(Bar(time, duration), Runs(tape.getRow(c.tapeRow)));
    }
    EXPECT_EQ("", Runs(tape.getRow(4))) << "no MS-AIS";
    grid.destroyWindow(0);
}

TEST_F(LayersOnTheEngine, PathAlarmsCountOnTheirRowsAndTapes)
{
    ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;:RX:SDH:VC:TYPE VC12;"));
    Start();
    Seconds(5);
    ASSERT_EQ("ok\n", Control("path 0 defect au-ais 1"));
    Seconds(20);
    ASSERT_EQ("ok\n", Control("path 0 defect au-ais 0"));
    Seconds(5);
    ASSERT_EQ("ok\n", Control("path 0 defect vc12-ais 1"));
    Seconds(20);
    ASSERT_EQ("ok\n", Control("path 0 defect vc12-ais 0"));
    Seconds(15);

    CHpResults hp(0);
    CLpResults lp(0);
    ASSERT_EQ(1, hp.createWindow(0, 0, 400, 240, 4321, m_frame, WS_VISIBLE, 0));
    // The second window starts at y 240, where the first ends, so neither hides a pixel that Red()
    // reads from the other.
    ASSERT_EQ(1, lp.createWindow(0, 240, 400, 240, 4322, m_frame, WS_VISIBLE, 0));
    pump();
    CAuTickerTape au(0, m_store.get(), ppResultStimCnt[0], ppResultEtimCnt[0]);
    CTuTickerTape tu(0, m_store.get(), ppResultStimCnt[0], ppResultEtimCnt[0]);
    au.updateResult();
    tu.updateResult();
    // The grid travels with its row because Red() must refresh the grid that the row belongs to.
    const struct {
        const char* what;
        CGuiResultGrid* grid;
        CGuiObject* row;
        CUint32Result* count;
        CTickerTapeRow* tapeRow;
        int id;
    } cases[] = {
        {"AU-AIS", &hp, hp.getRow(2), ppResultSdhAuAisCnt[0], au.getRow(0), 303},
        {"TU-AIS", &lp, lp.getRow(3), ppResultSdhTuAisCnt[0], tu.getRow(1), 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, c.row);
        EXPECT_TRUE(Red(*c.grid, c.row));
        EXPECT_GE(c.count->Read(0), 2u);
        EXPECT_EQ(std::to_string(c.count->Read(0)), static_cast<CGuiResult*>(c.row)->getText());
        uint32_t time = 0, duration = 0;
        ASSERT_TRUE(Alarm(c.id, &time, &duration));
        EXPECT_EQ(Bar(time, duration), Runs(c.tapeRow));
    }
    hp.destroyWindow(0);
    lp.destroyWindow(0);
}

// The cells the stored error seconds of an id mark, as "first-last" runs;
// `count` takes the number of those events.
std::string ErrorSeconds(CEventStore* store, int id, int* count)
{
    std::set<uint32_t> cells;
    *count = 0;
    for (unsigned i = 0; i < store->getNumberEvents(); ++i) {
        std::unique_ptr<CEvent> e(store->getEvent(i));
        if (e && e->getEventId() == id) {
            // Events are counted, not cells: two consecutive error seconds give 2 here but mark
            // three cells.
            ++*count;
            // An error second covers its ten ticks, up to and with the next second's start.
            cells.insert(e->getTime() / 10);
            cells.insert((e->getTime() + 10) / 10);
        }
    }
    std::string out;
    // The inner loop advances the iterator, so the outer one has no step. Events at 30 and 40 mark
    // cells 3, 4 and 5 and give "3-5"; another at 80 adds 8 and 9, for "3-5 8-9".
    for (auto it = cells.begin(); it != cells.end();) {
        const uint32_t first = *it;
        uint32_t last = first;
        while (++it != cells.end() && *it == last + 1)
            last = *it;
        out += (out.empty() ? "" : " ") + std::to_string(first) + "-" + std::to_string(last);
    }
    return out;
}

// One decimal and an exponent, the form expected of the ratio column: 0.005 becomes "5.0E-03".
// Comparing texts hides differences beyond the second digit.
std::string Ratio(float rate)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1E", static_cast<double>(rate));
    return text;
}

// An E1 line at 2 Mbit/s with a level, so that no loss of signal shows.
constexpr const char* kE1Line = ":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;";
const std::string kE1Level = "poke " + std::to_string(0x4018) + " 232 3";

TEST_F(LayersOnTheEngine, E1FrameAndCrc4ErrorsShowTheirCountsAndRatiosOnRedAndMarkEverySecond)
{
    ASSERT_TRUE(Line((std::string(kE1Line) + ":RX:PDH:2M:FRAM PCM31C;").c_str()));
    ASSERT_EQ("ok\n", Control(kE1Level));
    // The level gets two ticks to take effect before the errors and the measurement start.
    m_engine->Pass(2);
    // The FAS and CRC-4 error counters, 2 and 20 a tick.
    ASSERT_EQ("ok\n", Control("script add 0x4C38 2 2"));
    ASSERT_EQ("ok\n", Control("script add 0x4C36 2 20"));
    Start();
    Seconds(100);

    CE1ErrResults grid(0);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 240, 4321, m_frame, WS_VISIBLE, 0));
    pump();
    const struct {
        const char* what;
        int row;
        CUint64Result* count;
        CFloatResult* rate;
    } cases[] = {
        {"FAS", 3, ppResult2MFasErrCnt[0], ppResult2MFasErrRate[0]},
        {"CRC", 4, ppResult2MCrcErrCnt[0], ppResult2MCrcErrRate[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* row = dynamic_cast<CGuiDualResult*>(grid.getRow(c.row));
        ASSERT_NE(nullptr, row);
        ASSERT_TRUE(grid.isCreated(c.row));
        EXPECT_TRUE(Red(grid, row));
        EXPECT_GT(c.count->Read(0), 0u);
        EXPECT_EQ(std::to_string(c.count->Read(0)), row->getText());
        EXPECT_EQ(Ratio(c.rate->Read(0)), row->getRightText());
    }
    // 2 FAS errors in 400 words a tick; 20 CRC-4 errors in 204800 bits.
    EXPECT_EQ(Ratio(2 / 400.0f), static_cast<CGuiDualResult*>(grid.getRow(3))->getRightText());
    // 20 against 2 a tick: the factor is exactly 10 only if both counters ran over the same ticks.
    EXPECT_EQ(10 * ppResult2MFasErrCnt[0]->Read(0), ppResult2MCrcErrCnt[0]->Read(0));
    grid.destroyWindow(0);

    CE1TickerTape tape(0, m_store.get(), ppResultStimCnt[0], ppResultEtimCnt[0]);
    tape.updateResult();
    int seconds = 0;
    const std::string stored = ErrorSeconds(m_store.get(), 704, &seconds);
    // Ten seconds ran; the bound of 8 leaves room for incomplete seconds at the ends.
    EXPECT_GE(seconds, 8) << "an error second for every second measured";
    // ErrorSeconds() puts a space between runs, so none means one unbroken run.
    EXPECT_EQ(std::string::npos, stored.find(' ')) << "no second without errors: " << stored;
    EXPECT_EQ(stored, Runs(tape.getRow(5)));
    EXPECT_EQ(ErrorSeconds(m_store.get(), 705, &seconds), Runs(tape.getRow(6)));
    EXPECT_EQ("", Runs(tape.getRow(3))) << "no LOF";
}

TEST_F(LayersOnTheEngine, BitErrorsOfFiftyTicksAndTwoSecondsOfLssCountAndDraw)
{
    ASSERT_TRUE(Line(kE1Line));
    ASSERT_EQ("ok\n", Control(kE1Level));
    m_engine->Pass(2);
    Start();
    // 10 bit errors a tick for 50 ticks.
    ASSERT_EQ("ok\n", Control("script add 0x4D08 4 10 50"));
    // One tick short of a second's window: the status sequence below then
    // starts with that window and covers two whole seconds.
    Seconds(59);
    CBertResults grid(0);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 160, 4321, m_frame, WS_VISIBLE, 0));
    pump();
    auto* bit = dynamic_cast<CGuiDualResult*>(grid.getRow(3));
    ASSERT_NE(nullptr, bit);
    EXPECT_TRUE(Red(grid, bit));
    // Exact, as the 50 scripted ticks have run out within the 59 passed: 50 x 10 = 500.
    EXPECT_EQ(500u, ppResultBitErr[0]->Read(0));
    EXPECT_STREQ("500", bit->getText());
    EXPECT_EQ(Ratio(ppResultBitErrRate[0]->Read(0)), bit->getRightText());

    // The LSS bit of the pattern status for 20 ticks.
    std::string values;
    for (int t = 0; t < 20; ++t)
        values += "2 ";
    // Twenty values with the bit set, then a closing 0 that clears it. The 40 ticks that follow
    // cover the alarm and another 2 s, so it has ended when the tape is read.
    ASSERT_EQ("ok\n", Control("script seq 0x4D07 1 " + values + "0"));
    Seconds(40);
    CGuiObject* lss = grid.getRow(2);
    EXPECT_TRUE(Red(grid, lss));
    EXPECT_EQ(2u, ppResultLssCnt[0]->Read(0));
    EXPECT_STREQ("2", static_cast<CGuiResult*>(lss)->getText());
    grid.destroyWindow(0);

    CBertTickerTape tape(0, m_store.get(), ppResultStimCnt[0], ppResultEtimCnt[0]);
    tape.updateResult();
    uint32_t time = 0, duration = 0;
    ASSERT_TRUE(Alarm(800, &time, &duration));
    EXPECT_EQ(20u, duration) << "2 s of ticks";
    EXPECT_EQ(Bar(time, duration), Runs(tape.getRow(0)));
}

}  // namespace
