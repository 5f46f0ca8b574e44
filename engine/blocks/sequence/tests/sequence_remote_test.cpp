// The sequence block's remote rows over the engine's processor, and the
// scans in the engine: a status command only queues its event, the status
// queries answer the sub-queues' words, only the scan of the rate whose line
// jitter is on runs, and a tolerance scan on an E1 line over the stand-in
// (bit errors by script, loss of signal and pattern loss by poke).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/blocks/sequence/tests/support/SequenceTestSupport.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using seqtest::CSequenceEngine;

class SequenceRemote : public CRcmdEngineTest<CSequenceEngine> {
protected:
    void RunEvents()
    {
        for (int n = 0; n < 4; ++n)
            ppStatusEventQueue[0]->processEvents();
    }
    // A line, then the events it queued.
    Replies LineAndEvents(const std::string& line)
    {
        Replies replies = Line(line);
        RunEvents();
        return replies;
    }
    // The scans of instance 0 that run.
    std::vector<CWorkerSequence*> Running()
    {
        std::vector<CWorkerSequence*> running;
        for (CWorkerSequence* scan : engine.Scans())
            if (scan->IsRunning())
                running.push_back(scan);
        return running;
    }
};

TEST_F(SequenceRemote, StatusCommandsQueueTheirEventsAndTheQueriesShowTheBits)
{
    // A 64 kbit/s channel on the 2M line, which the E1 loop codes need.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamTxPdhHiRate[0]->Write(HI_2M, 0);
        ppParamTxPdhLoRate[0]->Write(LO_64K, 0);
    }));
    const struct {
        const char* line;
        const char* query;
        const char* reply;
    } rows[] = {
        {":SEQ:MTJ:STOP;", ":STATUS?;", "0;"},
        {":SEQ:MTJ:START;", ":STATUS?;", "10000;"},
        {":SEQ:JTF:START;", ":STATUS?;", "30000;"},
        {":SEQ:MTJ:STOP;", ":STATUS?;", "20000;"},
        {":SEQ:JTF:STOP;", ":STATUS?;", "0;"},
        {":TX:PDH:2M:LOOP:UP:START;", ":STATUS:2M:LOOP?;", "1;"},
        {":TX:PDH:2M:LOOP:DOWN:START;", ":STATUS:2M:LOOP?;", "3;"},
        {":TX:PDH:2M:LOOP:UP:STOP;", ":STATUS:2M:LOOP?;", "2;"},
        {":TX:DSN:2M:LOOP:DOWN:STOP;", ":STATUS:2M:LOOP?;", "0;"},
        {":TX:PDH:2M:LOOP:UP:START;", ":STATUS?;", "40000;"},
        {":TX:PDH:2M:LOOP:UP:STOP;", ":STATUS?;", "0;"},
        {":SEQ:MTJ:START;", ":STATUS:DS1:LOOP?;", "0;"},
        {":SEQ:MTJ:STOP;", ":STATUS:DS3:LOOP?;", "0;"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(LineAndEvents(r.line), Replies{});
        EXPECT_EQ(Line(r.query), Replies{r.reply});
    }
    EXPECT_FALSE(ppE1LoopUpParam[0]->Read(0));
    EXPECT_FALSE(ppMtjParamMeasure[0]->Read(0));
    EXPECT_EQ(Line(":ERROR:LOG:COUNT?;"), Replies{"0;"});

    // The transmitter off the 2M line: the start is refused on the event
    // thread and sets no bit (no tick runs here, so the line cannot wait
    // for the vote; the feldan tests show its reply).
    ASSERT_TRUE(engine.Write([] {
        ppParamTxPdhHiRate[0]->Write(HI_45M, 0);
        ppParamTxPdhLoRate[0]->Write(LO_45M, 0);
    }));
    LineAndEvents(":TX:PDH:2M:LOOP:UP:START;");
    EXPECT_EQ(Line(":STATUS:2M:LOOP?;"), Replies{"0;"});
    EXPECT_EQ(Line(":STATUS?;"), Replies{"0;"});
    EXPECT_FALSE(ppE1LoopUpParam[0]->Read(0));
    EXPECT_EQ(Line(":ERROR:LOG?;"), Replies{"2M Loop only valid when in 2M mode;"});
    EXPECT_EQ(Line(":ERROR:LOG:COUNT?;"), Replies{"0;"});
}

TEST_F(SequenceRemote, TheDs1AndDs3LoopQueriesReadTheirOwnSubQueues)
{
    engine.Fire(ppDs1LoopAdtranQueryParamStatusTrigStart);
    engine.Fire(ppDs3LoopDownStatusTrigStart);
    EXPECT_EQ(Line(":STATUS:DS1:LOOP?;"), Replies{"20;"});
    EXPECT_EQ(Line(":STATUS:DS3:LOOP?;"), Replies{"2;"});
    EXPECT_EQ(Line(":STATUS:2M:LOOP?;"), Replies{"0;"});
    EXPECT_EQ(Line(":STATUS?;"), Replies{"c000;"});
}

TEST_F(SequenceRemote, AStopWhileIdleChangesNothing)
{
    ASSERT_TRUE(engine.E1Line(true));
    ppResultMtjState[0]->Write(1, 0);
    EXPECT_EQ(LineAndEvents(":SEQ:MTJ:STOP;"), Replies{});
    engine.Step(3);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(ppResultMtjState[0]->Read(0), 1);
    EXPECT_EQ(engine.Status(), 0u);
}

TEST_F(SequenceRemote, OnlyTheScanOfTheRateWithLineJitterRuns)
{
    using blocktest::values::PDH;
    using blocktest::values::SDH;
    const struct {
        const char* name;
        int32_t line;
        int32_t high;
        int32_t low;
        CBoolParameter** enable;
        CMtjSequence** mtj;
        CJtfSequence** jtf;
    } cases[] = {
        {"DS1", PDH, HI_1M5, LO_1M5, ppParamTx1M5LineJitterEn, ppMtj1M5Sequence, ppJtf1M5Sequence},
        {"E1", PDH, HI_2M, LO_2M, ppParamTx2MLineJitterEn, ppMtj2MSequence, ppJtf2MSequence},
        {"E3", PDH, HI_34M, LO_34M, ppParamTx34MLineJitterEn, ppMtj34MSequence, ppJtf34MSequence},
        {"DS3", PDH, HI_45M, LO_45M, ppParamTx45MLineJitterEn, ppMtj45MSequence, ppJtf45MSequence},
        {"SDH", SDH, HI_2M, LO_2M, ppParamTxSdhLineJitterEn, ppMtjSdhSequence, ppJtfSdhSequence},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Write([&] {
            ppParamTxLine[0]->Write(c.line, 0);
            ppParamTxPdhHiRate[0]->Write(c.high, 0);
            ppParamTxPdhLoRate[0]->Write(c.low, 0);
            ppParamJitterNormalMode[0]->Write(true, 0);
        })) << engine.Generic().Refusal();
        ASSERT_TRUE(c.enable[0]->Read(0));

        EXPECT_EQ(LineAndEvents(":SEQ:MTJ:START;"), Replies{});
        engine.Step();
        EXPECT_EQ(Running(), std::vector<CWorkerSequence*>{c.mtj[0]});
        EXPECT_EQ(LineAndEvents(":SEQ:MTJ:STOP;"), Replies{});
        engine.Step(3);
        EXPECT_TRUE(Running().empty());
        // Without a signal the pre-check ends it; the state is the scan's.
        EXPECT_EQ(ppResultMtjState[0]->Read(0), MTJ_PRECHECK);
        EXPECT_EQ(engine.Status(), 0u);

        EXPECT_EQ(LineAndEvents(":SEQ:JTF:START;"), Replies{});
        EXPECT_EQ(engine.Status(), 1u << 17);
        engine.Step();
        EXPECT_EQ(Running(), std::vector<CWorkerSequence*>{c.jtf[0]});
        EXPECT_TRUE(ppParamJtfCalibrate[0]->Read(0));
        EXPECT_EQ(LineAndEvents(":SEQ:JTF:STOP;"), Replies{});
        engine.Step(3);
        EXPECT_TRUE(Running().empty());
        EXPECT_EQ(ppResultJtfState[0]->Read(0), JTF_STOPPED);
        EXPECT_FALSE(ppParamJtfCalibrate[0]->Read(0));
        EXPECT_EQ(engine.Status(), 0u);

        ASSERT_TRUE(engine.Write([] { ppParamJitterNormalMode[0]->Write(false, 0); }));
    }
}

TEST_F(SequenceRemote, WithoutLineJitterNoScanStartsUntilItComesOn)
{
    ASSERT_TRUE(engine.E1Line(false));
    ASSERT_EQ(engine.Control("poke " + std::to_string(seqtest::kRxLevel) + " 0xE8 0x03"), "ok");
    EXPECT_EQ(LineAndEvents(":SEQ:MTJ:START;"), Replies{});
    engine.Step(5);
    EXPECT_TRUE(Running().empty());
    EXPECT_FALSE(ppResultMtjState[0]->IsValid(0));
    EXPECT_TRUE(ppMtjParamMeasure[0]->Read(0));
    ASSERT_TRUE(engine.E1Line(true));
    engine.Step();
    EXPECT_EQ(Running(), std::vector<CWorkerSequence*>{ppMtj2MSequence[0]});
    EXPECT_EQ(ppResultMtjState[0]->Read(0), MTJ_RUNNING);
}

class SequenceScanOnE1 : public SequenceRemote {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.E1Line(true)) << engine.Generic().Refusal();
        ASSERT_EQ(engine.Control("poke " + std::to_string(seqtest::kRxLevel) + " 0xE8 0x03"), "ok");
        engine.Step(3);
    }
};

TEST_F(SequenceScanOnE1, PatternLossFailsThePreCheckAndChangesNothing)
{
    ASSERT_EQ(engine.Control("poke " + std::to_string(seqtest::kRxPattStatus) + " 0x02"), "ok");
    engine.Step(2);
    EXPECT_EQ(LineAndEvents(":SEQ:MTJ:START;"), Replies{});
    EXPECT_EQ(engine.Status(), 1u << 16);
    engine.Step(3);
    EXPECT_EQ(ppResultMtjState[0]->Read(0), MTJ_PRECHECK);
    EXPECT_FALSE(ppParamTxJitter[0]->Read(0));
    EXPECT_EQ(ppParamTx2MJitterFrequency[0]->Read(0), 900u);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(engine.Status(), 0u);
}

TEST_F(SequenceScanOnE1, StepsFailOnBitErrorsAndLossOfSignalEndsTheScan)
{
    EXPECT_EQ(LineAndEvents(":SEQ:MTJ:START;"), Replies{});
    engine.Step();
    // The first step: the table's first frequency at 0 UI, jitter on.
    EXPECT_EQ(ppResultMtjState[0]->Read(0), MTJ_RUNNING);
    EXPECT_TRUE(ppParamTxJitter[0]->Read(0));
    EXPECT_EQ(ppParamTx2MJitterFrequency[0]->Read(0), 20u);
    EXPECT_EQ(ppParamTx2MJitterAmp[0]->Read(0), 0.0f);
    engine.Step();
    EXPECT_TRUE(ppTrigger1[0]->IsSequenceEnabled());

    // Ten bit errors fail the step at 0 UI: the frequency stores 0 and the
    // scan goes on to the next one.
    ASSERT_EQ(engine.Control("script add " + std::to_string(seqtest::kRxBitErr) + " 4 10 1"), "ok");
    for (int n = 0; n < 60 && ppResultMtjResultNumber[0]->Read(0) == 0; ++n)
        engine.Step();
    ASSERT_EQ(ppResultMtjResultNumber[0]->Read(0), 1u);
    EXPECT_EQ(ppResultMtjValue[0]->Read(0, 0), 0.0f);
    EXPECT_EQ(ppParamTx2MJitterFrequency[0]->Read(0), 200u);
    EXPECT_EQ(ppParamTx2MJitterAmp[0]->Read(0), 0.0f);

    // A clean step passes after 50 ticks: the generator's largest amplitude
    // at 200 Hz comes next.
    engine.Step(52);
    EXPECT_EQ(ppParamTx2MJitterAmp[0]->Read(0), ppParamTx2MJitterMaxAmp[0]->Read(0));
    EXPECT_GT(ppParamTx2MJitterAmp[0]->Read(0), 1.0f);

    // No signal: the scan ends, jitter off.
    ASSERT_EQ(engine.Control("poke " + std::to_string(seqtest::kRxLevel) + " 0 0"), "ok");
    engine.Step(5);
    EXPECT_EQ(ppResultMtjState[0]->Read(0), MTJ_LOS);
    EXPECT_FALSE(ppParamTxJitter[0]->Read(0));
    EXPECT_TRUE(Running().empty());
    EXPECT_FALSE(ppTrigger1[0]->IsSequenceEnabled());
    EXPECT_EQ(engine.Status(), 0u);
}

TEST_F(SequenceScanOnE1, TheStopCommandEndsARunningScanStoppedWithTheJitterOff)
{
    EXPECT_EQ(LineAndEvents(":SEQ:MTJ:START;"), Replies{});
    engine.Step(10);
    ASSERT_TRUE(ppParamTxJitter[0]->Read(0));
    EXPECT_EQ(LineAndEvents(":SEQ:MTJ:STOP;"), Replies{});
    engine.Step(3);
    EXPECT_EQ(ppResultMtjState[0]->Read(0), MTJ_STOPPED);
    EXPECT_FALSE(ppParamTxJitter[0]->Read(0));
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(Line(":STATUS?;"), Replies{"0;"});
}

}  // namespace
