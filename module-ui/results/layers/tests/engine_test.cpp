// The layer grids and tapes on the real engine (every block, the USB server
// stand-in driven through its control lines): what a row shows against what
// its engine result holds, and a tape's bar against the stored alarm.
#include "module-ui/results/layers/COtnResults.h"
#include "module-ui/results/layers/COtnTickerTapes.h"
#include "module-ui/results/layers/CSdhResults.h"
#include "module-ui/results/layers/CSdhTickerTapes.h"
#include "module-ui/results/layers/tests/support/LayerTest.h"

#include "engine/blocks/BlockList.h"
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
#include <string>

namespace {

using namespace layertest;

class LayersOnTheEngine : public widgetstest::FrameFixture {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        widgetstest::FrameFixture::SetUp();
        m_store.reset(new CEventStore(5000, ppTrigger1[0], ppEventLog[0]));
    }
    void TearDown() override
    {
        m_store.reset();
        widgetstest::FrameFixture::TearDown();
        m_engine.reset();
    }
    bool Line(const char* line)
    {
        CRcmdCaptureWriter writer;
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line, &writer);
        testing::internal::GetCapturedStdout();
        return ok && std::find(writer.replies.begin(), writer.replies.end(), "FAIL") == writer.replies.end();
    }
    std::string Control(const std::string& line) { return m_engine->Server().Control(line); }
    void Start()
    {
        ASSERT_TRUE(Line(":START;"));
        m_engine->RunEvents();
        m_engine->Pass();
    }
    // Ticks of 100 ms, the store pulled after them as the frame does.
    void Seconds(int tenths)
    {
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
        return GetPixel(dc.getClientDC(), row->getLabelWidth() + 4, (rc.top + rc.bottom) / 2) == PIXEL_red;
    }
    // The stored alarm of an id with its duration; false when none ended.
    bool Alarm(int id, uint32_t* time, uint32_t* duration)
    {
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
        return std::to_string(time / 10) + "-" + std::to_string((time + duration) / 10);
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    std::unique_ptr<CEventStore> m_store;
};

TEST_F(LayersOnTheEngine, OtuFrameErrorsShowTheirCountOnRedAndTheirRatio)
{
    ASSERT_TRUE(Line(":RX:LINE OTN;:RX:OTN:FEC FALSE;"));
    ASSERT_EQ("ok\n", Control("script add 0x4E11 4 5"));
    Start();
    Seconds(20);
    COtuErrorsResults grid(0);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 240, 4321, m_frame, WS_VISIBLE, 0));
    pump();
    auto* fas = dynamic_cast<CGuiDualResult*>(grid.getRow(2));
    ASSERT_NE(nullptr, fas);
    EXPECT_TRUE(Red(grid, fas));
    const uint64_t count = ppResultOtuFasErrCnt[0]->Read(0);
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
    EXPECT_GE(seconds, 3u);
    EXPECT_EQ(std::to_string(seconds), static_cast<CGuiResult*>(lof)->getText());
    grid.destroyWindow(0);

    COtuAlarmTickerTape tape(0, m_store.get(), ppResultStimCnt[0], ppResultEtimCnt[0]);
    tape.updateResult();
    uint32_t time = 0, duration = 0;
    ASSERT_TRUE(Alarm(1300, &time, &duration));
    EXPECT_EQ(30u, duration) << "3 s of ticks";
    EXPECT_EQ(Bar(time, duration), Runs(tape.getRow(1)));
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
    ASSERT_EQ(1, lp.createWindow(0, 240, 400, 240, 4322, m_frame, WS_VISIBLE, 0));
    pump();
    CAuTickerTape au(0, m_store.get(), ppResultStimCnt[0], ppResultEtimCnt[0]);
    CTuTickerTape tu(0, m_store.get(), ppResultStimCnt[0], ppResultEtimCnt[0]);
    au.updateResult();
    tu.updateResult();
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

}  // namespace
