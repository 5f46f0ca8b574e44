// The HDSL long-loop, DS3 and E1 loop sequences as the engine builds them,
// over the stand-in: only the sequences of the transmitter's loop mode
// run; the E1 loop's V.54 commands and the DS3 loop's FEAC commands reach
// the module through the transmitters; the FEAC setting is locked while a
// DS3 loop is requested; the long-loop words reach the pattern generator.
// The far end is scripted with the pattern receiver's LSS bit.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/blocks/sequence/tests/support/SequenceTestSupport.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using seqtest::CSequenceEngine;

constexpr uint16_t kTxE1Config = 0xD64;  // bits 5-6: the V.54 loop code
constexpr uint16_t kTxFeac = 0xDB2;      // bit 0: a loop command

class LoopSequencesInTheEngine : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }

    std::vector<CLoopSequenceBase*> Loops() const
    {
        return {ppDs1LoopAdtranArmSequence[0],
                ppDs1LoopAdtranDisarmSequence[0],
                ppDs1LoopAdtranQueryParamSequence[0],
                ppDs1LoopAdtranQueryLoopSequence[0],
                ppDs1LoopAdtranTimeoutSequence[0],
                ppDs1LoopAdtranLoopUpSequence[0],
                ppDs1LoopAdtranLoopDownSequence[0],
                ppDs3LoopUpSequence[0],
                ppDs3LoopDownSequence[0],
                ppE1LoopUpSequence[0],
                ppE1LoopDownSequence[0]};
    }
    std::vector<CLoopSequenceBase*> Running() const
    {
        std::vector<CLoopSequenceBase*> running;
        for (CLoopSequenceBase* s : Loops())
            if (s->IsRunning())
                running.push_back(s);
        return running;
    }
    // One pass, every loop worker waited for, the queued events run.
    void Step(int count = 1)
    {
        for (int n = 0; n < count; ++n) {
            engine.Pass();
            for (CLoopSequenceBase* s : Loops())
                s->WaitForWorker();
            for (int e = 0; e < 4; ++e)
                ppStatusEventQueue[0]->processEvents();
        }
    }
    // Steps until no loop sequence runs and its run parameter is false.
    bool RunToEnd(CBoolParameter** run)
    {
        for (int n = 0; n < 400; ++n) {
            if (Running().empty() && !run[0]->Read(0))
                return true;
            Step();
        }
        return false;
    }
    bool Line(int32_t high, int32_t low)
    {
        return engine.Write([&] {
            ppParamRxLine[0]->Write(LINE_PDH, 0);
            ppParamRxPdhHiRate[0]->Write(high, 0);
            ppParamRxPdhLoRate[0]->Write(low, 0);
            ppParamTxLine[0]->Write(LINE_PDH, 0);
            ppParamTxPdhHiRate[0]->Write(high, 0);
            ppParamTxPdhLoRate[0]->Write(low, 0);
        });
    }
    void Lss(bool set)
    {
        ASSERT_EQ(engine.Control("poke " + std::to_string(seqtest::kRxPattStatus) + (set ? " 0x02" : " 0x00")), "ok");
    }
    void Signal() { ASSERT_EQ(engine.Control("poke " + std::to_string(seqtest::kRxLevel) + " 0xE8 0x03"), "ok"); }
    // The V.54 codes written from the mark on (0 none, 1 up, 2 down).
    std::vector<int> V54Codes(uint64_t mark)
    {
        std::vector<int> codes;
        for (const std::string& w : engine.Generic().Writes(mark, {kTxE1Config}))
            codes.push_back((std::stoi(w.substr(7), nullptr, 16) >> 5) & 3);
        return codes;
    }

    // What the DS3 FEAC sender sends, as the stand-in shows it once the
    // workers' batches have reached it.
    std::string Feac()
    {
        engine.Generic().Mark();
        const std::string status = engine.Control("feac 0");
        return status.rfind("ok ", 0) == 0 ? status.substr(3) : status;
    }
    // A FEAC code's word: 0, the six code bits, 0, eight ones.
    static std::string FeacWord(unsigned code)
    {
        char text[8];
        std::snprintf(text, sizeof text, "0x%04X", ((code & 0x3Fu) << 9) | 0xFFu);
        return text;
    }

    CSequenceEngine engine;
};

TEST_F(LoopSequencesInTheEngine, AnE1LoopUpWithTheWordBackFindsALoopAndSendsNoV54)
{
    ASSERT_TRUE(Line(HI_2M, LO_64K)) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamTxContains64k2m[0]->Read(0));
    Signal();
    Step(3);
    const int32_t pattern = ppParamTxPrbsPatt[0]->Read(0);
    const uint64_t mark = engine.Generic().Mark();
    engine.Fire(ppE1LoopUpStatusTrigStart);
    Step();
    EXPECT_EQ(Running(), std::vector<CLoopSequenceBase*>{ppE1LoopUpSequence[0]});
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), 0xD5u);
    EXPECT_EQ(ppParamRxPrbsDwordBits[0]->Read(0), 8);
    ASSERT_TRUE(RunToEnd(ppE1LoopUpParam));
    EXPECT_EQ(ppResultE1LoopState[0]->Read(0), LOOP_CODE_PRESENT);
    EXPECT_TRUE(V54Codes(mark).empty());
    EXPECT_EQ(ppParamTxPrbsPatt[0]->Read(0), pattern);
    EXPECT_EQ(engine.Status(), 0u);
}

// A start written as soon as the run before has ended, before the next
// pass, is a new run: the ended run's stop does not take it back.
TEST_F(LoopSequencesInTheEngine, AStartRightAfterTheRunBeforeEndedRunsAgain)
{
    ASSERT_TRUE(Line(HI_2M, LO_64K)) << engine.Generic().Refusal();
    Signal();
    Step(3);
    engine.Fire(ppE1LoopUpStatusTrigStart);
    for (int n = 0; n < 400 && ppE1LoopUpParam[0]->Read(0); ++n)
        Step();
    ASSERT_FALSE(ppE1LoopUpParam[0]->Read(0));
    ASSERT_EQ(ppResultE1LoopState[0]->Read(0), LOOP_CODE_PRESENT);
    const uint32_t word = ppParamTxPrbsDword[0]->Read(0);
    ASSERT_NE(word, 0xD5u) << "the settings from before are back";
    engine.Fire(ppE1LoopUpStatusTrigStart);
    ASSERT_TRUE(ppE1LoopUpParam[0]->Read(0));
    Step(2);
    EXPECT_TRUE(ppE1LoopUpParam[0]->Read(0)) << "the ended run's stop took the start back";
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), 0xD5u) << "no new run";
    ASSERT_TRUE(RunToEnd(ppE1LoopUpParam));
    EXPECT_EQ(ppResultE1LoopState[0]->Read(0), LOOP_CODE_PRESENT);
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), word);
    EXPECT_EQ(engine.Status(), 0u);
}

TEST_F(LoopSequencesInTheEngine, AnE1LoopUpSendsTheV54ActivationAndStopsItBeforeWatching)
{
    ASSERT_TRUE(Line(HI_2M, LO_64K)) << engine.Generic().Refusal();
    Signal();
    Lss(true);
    Step(3);
    const uint64_t mark = engine.Generic().Mark();
    engine.Fire(ppE1LoopUpStatusTrigStart);
    Step(2 + 12);
    EXPECT_EQ(ppResultE1LoopState[0]->Read(0), LOOP_CODE_IN_PROGRESS);
    EXPECT_TRUE(ppParamTxE1V54InjLoopUp[0]->Read(0));
    EXPECT_EQ(V54Codes(mark), (std::vector<int>{0, 1}));
    Step(1 + 6);
    EXPECT_FALSE(ppParamTxE1V54InjLoopUp[0]->Read(0));
    EXPECT_EQ(V54Codes(mark), (std::vector<int>{0, 1, 0}));
    // The far end loops: the check word comes back.
    Lss(false);
    ASSERT_TRUE(RunToEnd(ppE1LoopUpParam));
    EXPECT_EQ(ppResultE1LoopState[0]->Read(0), LOOP_CODE_SUCCEEDED);
    EXPECT_EQ(V54Codes(mark), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(engine.Status(), 0u);
}

TEST_F(LoopSequencesInTheEngine, ADs3LoopSendsTheFeacCommandAndLocksTheFeacSetting)
{
    ASSERT_TRUE(Line(HI_45M, LO_45M)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTx45MFraming[0]->Write(DS3_CBIT, 0); }));
    ASSERT_TRUE(ppParamTxDs3InjLoopValid[0]->Read(0));
    Signal();
    Lss(true);
    Step(3);
    const uint64_t mark = engine.Generic().Mark();
    engine.Fire(ppDs3LoopDownStatusTrigStart);
    EXPECT_EQ(engine.Refused([] { ppParamTx45MFeac[0]->Write(3, 0); }), "Can't change 45M FEAC whilst looping");
    Step(3);
    EXPECT_EQ(Running(), std::vector<CLoopSequenceBase*>{ppDs3LoopDownSequence[0]});
    EXPECT_TRUE(ppParamTxDs3InjLoopDown[0]->Read(0));
    EXPECT_EQ(ppParamTxPdhLoRate[0]->Read(0), LO_1M5);
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), 0x1D5u);
    ASSERT_FALSE(engine.Generic().Writes(mark, {kTxFeac}).empty());
    // The network interface unit's loop-down code, once, then the code that
    // closes every loop command.
    EXPECT_EQ(Feac().substr(0, 20), "single " + FeacWord(18) + " " + FeacWord(27));
    // The word is lost: the far end has released its loop.
    ASSERT_TRUE(RunToEnd(ppDs3LoopDownParam));
    EXPECT_EQ(ppResultDs3LoopState[0]->Read(0), LOOP_CODE_SUCCEEDED);
    EXPECT_FALSE(ppParamTxDs3InjLoopDown[0]->Read(0));
    EXPECT_EQ(Feac().substr(0, 3), "off") << "no FEAC message set";
    EXPECT_EQ(ppParamTxPdhLoRate[0]->Read(0), LO_45M);
    EXPECT_EQ(engine.Refused([] { ppParamTx45MFeac[0]->Write(3, 0); }), "(accepted)");
}

TEST_F(LoopSequencesInTheEngine, WithHdslLongCodesTheLongLoopSequencesTakeTheRequests)
{
    ASSERT_TRUE(Line(HI_1M5, LO_1M5)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopType[0]->Write(DS1_LOOP_HDSL_LONG, 0); }));
    ASSERT_TRUE(ppParamTxDs1InjLoopHdslLongValid[0]->Read(0));
    const struct {
        const char* name;
        CBoolStatusEvent** start;
        CBoolStatusEvent** stop;
        CLoopSequenceBase* sequence;
        uint32_t word;
        uint8_t bits;
    } cases[] = {
        {"arm", ppDs1LoopAdtranArmStatusTrigStart, ppDs1LoopAdtranArmStatusTrigStop, ppDs1LoopAdtranArmSequence[0],
         0x18, 5},
        {"parameter query", ppDs1LoopAdtranQueryParamStatusTrigStart, ppDs1LoopAdtranQueryParamStatusTrigStop,
         ppDs1LoopAdtranQueryParamSequence[0], 0xDB, 8},
        {"time-out override", ppDs1LoopInbandSendStatusTrigStart, ppDs1LoopInbandSendStatusTrigStop,
         ppDs1LoopAdtranTimeoutSequence[0], 0xAB6B, 24},
        {"loop-up", ppDs1LoopInbandUpStatusTrigStart, ppDs1LoopInbandUpStatusTrigStop, ppDs1LoopAdtranLoopUpSequence[0],
         0xCBCB, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Fire(c.start);
        Step();
        EXPECT_EQ(Running(), std::vector<CLoopSequenceBase*>{c.sequence});
        EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), c.word);
        EXPECT_EQ(ppParamTxPrbsDwordBits[0]->Read(0), c.bits);
        EXPECT_EQ(ppParamTxPrbsPatt[0]->Read(0), PATT_DWORD);
        engine.Fire(c.stop);
        Step(3);
        EXPECT_TRUE(Running().empty());
        EXPECT_NE(ppParamTxPrbsPatt[0]->Read(0), PATT_DWORD);
        EXPECT_FALSE(ppTrigger1[0]->IsSequenceEnabled());
    }
    // Another loop type: none of them.
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopType[0]->Write(DS1_LOOP_IN, 0); }));
    engine.Fire(ppDs1LoopAdtranArmStatusTrigStart);
    Step(3);
    EXPECT_TRUE(Running().empty());
}

TEST(LoopSequencesBuilt, TwoInstancesEachHaveTheirOwn)
{
    CSequenceEngine engine(2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(ppDs1LoopAdtranArmSequence[i], nullptr);
        EXPECT_NE(ppE1LoopDownSequence[i], nullptr);
    }
    EXPECT_NE(ppDs3LoopUpSequence[0], ppDs3LoopUpSequence[1]);
}

}  // namespace
