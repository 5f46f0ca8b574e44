// The DS1 loop sequences in the engine, on a DS1 line of the stand-in whose
// far end is scripted tick by tick through the pattern loss bit: a device
// already looping, no answer, an answer, a suppressed loss, the user-word
// send's times, a withdrawn request, a loop type without a variant, the
// send while the long-loop codes are on and after them, and what the
// pattern generator and the data link then send.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/blocks/sequence/tests/support/SequenceTestSupport.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

namespace {

using seqtest::CSequenceEngine;

// Instance 0's registers in the stand-in.
constexpr uint16_t kRxFreq = hpathrxtest::kRx + 0xC27;  // the DS1 clock counter, 32 bits
constexpr uint16_t kTxWord = 0xD03;                     // a bit of the generator's word per write
constexpr uint16_t kTxWordBits = 0xD04;                 // the word's length - 1
constexpr uint16_t kDataLink = 0xD45;                   // 32 cells

class Ds1LoopLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(Ds1Line(DS1_LOOP_IN)) << engine.Generic().Refusal();
        ASSERT_EQ(engine.Control("poke " + std::to_string(seqtest::kRxLevel) + " 0xE8 0x03"), "ok");
        ASSERT_EQ(engine.Control("script add " + std::to_string(kRxFreq) + " 4 154400"), "ok");
        Loss(false);
        Step(3);
    }

    bool Ds1Line(int32_t loopType)
    {
        return engine.Write([loopType] {
            ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
            ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
            ppParamRxPdhHiRate[0]->Write(HI_1M5, 0);
            ppParamRxPdhLoRate[0]->Write(LO_1M5, 0);
            ppParamTxLine[0]->Write(blocktest::values::PDH, 0);
            ppParamTxPdhHiRate[0]->Write(HI_1M5, 0);
            ppParamTxPdhLoRate[0]->Write(LO_1M5, 0);
            ppParamTx1M5Framing[0]->Write(2, 0);  // ESF
            ppParamRx1M5Framing[0]->Write(2, 0);
            ppParamTxDs1InjLoopType[0]->Write(loopType, 0);
        });
    }
    bool LoopType(int32_t loopType)
    {
        return engine.Write([loopType] { ppParamTxDs1InjLoopType[0]->Write(loopType, 0); });
    }
    // The far end's answer from now on: the pattern lost (set) or found.
    void Loss(bool set)
    {
        ASSERT_EQ(engine.Control("poke " + std::to_string(seqtest::kRxPattStatus) + (set ? " 0x02" : " 0x00")), "ok");
    }
    // One pass, then waits for every loop sequence's worker and runs the events.
    void Step(int count = 1)
    {
        for (int n = 0; n < count; ++n) {
            engine.Pass();
            for (CLoopSequenceBase* s : Sequences())
                s->WaitForWorker();
            for (int e = 0; e < 4; ++e)
                ppStatusEventQueue[0]->processEvents();
            words.insert(ppParamTxPrbsDword[0]->Read(0));
        }
    }
    // Steps until the state shows value; the steps taken, or -1 after limit.
    int StepUntilState(int32_t value, int limit = 800)
    {
        for (int n = 1; n <= limit; ++n) {
            Step();
            if (ppResultDs1LoopState[0]->Read(0) == value)
                return n;
        }
        return -1;
    }
    std::vector<CLoopSequenceBase*> Sequences() const
    {
        return {ppDs1LoopInbandSendSequence[0],    ppDs1LoopNiuCsuUpSequence[0],      ppDs1LoopNiuCsuDownSequence[0],
                ppDs1LoopHdslUpSequence[0],        ppDs1LoopHdslDownSequence[0],      ppDs1LoopFdlUpSequence[0],
                ppDs1LoopFdlDownSequence[0],       ppDs1LoopAdtranTimeoutSequence[0], ppDs1LoopAdtranLoopUpSequence[0],
                ppDs1LoopAdtranLoopDownSequence[0]};
    }
    std::vector<CLoopSequenceBase*> Running() const
    {
        std::vector<CLoopSequenceBase*> running;
        for (CLoopSequenceBase* s : Sequences())
            if (s->IsRunning())
                running.push_back(s);
        return running;
    }
    uint32_t LoopBits() const { return ppDs1LoopStatusEventQueue[0]->getStatus(); }
    // The generator's word and length as the writes since the mark left them.
    std::pair<uint32_t, int> SentWord(uint64_t mark)
    {
        uint32_t word = 0;
        int bits = -1;
        for (const std::string& w : engine.Generic().Writes(mark, {kTxWord, kTxWordBits})) {
            const uint16_t address = static_cast<uint16_t>(std::stoul(w.substr(2, 4), nullptr, 16));
            const unsigned value = static_cast<unsigned>(std::stoul(w.substr(7), nullptr, 16));
            if (address == kTxWordBits) {
                bits = static_cast<int>(value) + 1;
            } else if (value & 0x80) {
                word |= 1u << (value & 0x1F);
            } else {
                word &= ~(1u << (value & 0x1F));
            }
        }
        // Bits above the length keep what an earlier word left there.
        return {bits > 0 && bits < 32 ? word & ((1u << bits) - 1) : word, bits};
    }
    std::string DataLink()
    {
        // The worker's batch reaches the stand-in before the control line asks.
        engine.Generic().Mark();
        std::string cells;
        for (char c : engine.Control("cells " + std::to_string(kDataLink) + " 32").substr(3))
            if (c != ' ')
                cells += c;
        return cells;
    }
    static std::string CellsOf(uint16_t word)
    {
        std::string cells;
        for (int k = 0; k < 32; ++k)
            cells += ((word >> (k % 16)) & 1u) ? '1' : '0';
        return cells;
    }

    CSequenceEngine engine;
    std::set<uint32_t> words;  // every transmit word seen after a step
};

TEST_F(Ds1LoopLine, ADeviceAlreadyLoopingGivesFiveAfterTwelveTicksAndNeverSeesTheLoopWord)
{
    const uint32_t before = ppParamTxPrbsDword[0]->Read(0);
    engine.Fire(ppDs1LoopInbandUpStatusTrigStart);
    Step();
    ASSERT_EQ(Running(), std::vector<CLoopSequenceBase*>{ppDs1LoopNiuCsuUpSequence[0]});
    EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 1);
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), 0x1D5u);
    // The pre-configuration's transaction ends, then twelve ticks of the check.
    EXPECT_EQ(StepUntilState(5), 13);
    Step(3);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(words, (std::set<uint32_t>{before, 0x1D5u}));
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), before);
    EXPECT_FALSE(ppDs1LoopInbandUpParam[0]->Read(0));
    EXPECT_EQ(LoopBits(), 0u);
}

TEST_F(Ds1LoopLine, NoAnswerFailsWithSixAfterAHundredTicksOfTheLoopWord)
{
    Loss(true);
    Step();
    const uint64_t mark = engine.Generic().Mark();
    engine.Fire(ppDs1LoopInbandUpStatusTrigStart);
    EXPECT_EQ(StepUntilState(2), 14) << "the check ends on its twelfth tick";
    Step();
    // The CSU loop-up word goes out and is expected back.
    EXPECT_EQ(SentWord(mark), std::make_pair(0x10u, 5));
    EXPECT_EQ(ppParamRxPrbsDword[0]->Read(0), 0x10u);
    EXPECT_EQ(ppParamRxPrbsDwordBits[0]->Read(0), 5);
    EXPECT_EQ(StepUntilState(6), 100);
    Step(3);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(LoopBits(), 0u);
}

TEST_F(Ds1LoopLine, AnAnswerScriptedTickByTickSucceedsOnTheTickTheWordComesBack)
{
    Loss(true);
    Step();
    // HDSL short-loop NREM: 1110000.
    ASSERT_TRUE(LoopType(DS1_LOOP_HDSL_SHORT));
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopModeHdslShort[0]->Write(3, 0); }));
    engine.Fire(ppDs1LoopInbandUpStatusTrigStart);
    ASSERT_EQ(StepUntilState(2), 14);
    Step();
    ASSERT_EQ(Running(), std::vector<CLoopSequenceBase*>{ppDs1LoopHdslUpSequence[0]});
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), 0x70u);
    // Lost for five more ticks, then found.
    ASSERT_EQ(engine.Control("script seq " + std::to_string(seqtest::kRxPattStatus) + " 1 2 2 2 2 2 0"), "ok");
    EXPECT_EQ(StepUntilState(3), 6);
    Step(3);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 3);
}

TEST_F(Ds1LoopLine, ASuppressedLossCountsAsLost)
{
    // No signal: the loss of signal suppresses the pattern loss.
    ASSERT_EQ(engine.Control("poke " + std::to_string(seqtest::kRxLevel) + " 0 0"), "ok");
    Step(2);
    ASSERT_TRUE(ppResultLssCur[0]->ReadSuppressed(0));
    engine.Fire(ppDs1LoopInbandDownStatusTrigStart);
    Step();
    EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 2) << "a loop-down has no check";
    // The pre-configuration's and the configuring transaction's ends, then
    // success on the first tick of the watching.
    EXPECT_EQ(StepUntilState(3), 3);
    Step(3);
    EXPECT_TRUE(Running().empty());

    engine.Fire(ppDs1LoopInbandUpStatusTrigStart);
    EXPECT_EQ(StepUntilState(2), 14) << "the check passes";
    EXPECT_EQ(StepUntilState(6), 101);
}

TEST_F(Ds1LoopLine, TheSendRunsForTheUsersTimeAndAChangeAppliesOnTheNextTick)
{
    ASSERT_TRUE(LoopType(DS1_LOOP_USER));
    const struct {
        uint8_t seconds;
        int ticks;
    } cases[] = {{1, 10}, {60, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s");
        ASSERT_TRUE(engine.Write([&] {
            ppParamTxDs1InjLoopModeUserTimeout[0]->Write(c.seconds, 0);
            ppParamTxDs1InjLoopModeUserDword[0]->Write(1, 0);
            ppParamTxDs1InjLoopModeUserDwordBits[0]->Write(16, 0);
        })) << engine.Generic().Refusal();
        const uint64_t mark = engine.Generic().Mark();
        engine.Fire(ppDs1LoopInbandSendStatusTrigStart);
        Step();
        ASSERT_EQ(Running(), std::vector<CLoopSequenceBase*>{ppDs1LoopInbandSendSequence[0]});
        EXPECT_EQ(SentWord(mark), std::make_pair(0x8000u, 16));
        Step();  // its transaction has ended
        EXPECT_EQ(StepUntilState(3), c.ticks);
        Step(3);
        EXPECT_TRUE(Running().empty());
        EXPECT_EQ(LoopBits(), 0u);
    }

    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopModeUserTimeout[0]->Write(60, 0); }));
    engine.Fire(ppDs1LoopInbandSendStatusTrigStart);
    Step(2);
    Step(20);
    EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 2);
    ASSERT_TRUE(engine.Write([] { ppParamTxDs1InjLoopModeUserTimeout[0]->Write(2, 0); }));
    Step();
    EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 3);
}

TEST_F(Ds1LoopLine, AWithdrawnLoopUpKeepsTwoRestoresAndFiresNoStopEvent)
{
    Loss(true);
    Step();
    const uint32_t before = ppParamTxPrbsDword[0]->Read(0);
    engine.Fire(ppDs1LoopInbandUpStatusTrigStart);
    ASSERT_EQ(StepUntilState(2), 14);
    Step(20);
    // The loop type changes: the in-band variant is no longer enabled.
    ASSERT_TRUE(LoopType(DS1_LOOP_USER));
    Step(3);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 2) << "nobody confirmed a loop";
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), before);
    // No stop event: the request and its status bit stay.
    EXPECT_TRUE(ppDs1LoopInbandUpParam[0]->Read(0));
    EXPECT_EQ(LoopBits(), 2u);

    // The user withdraws the next one while it checks: 1 stays.
    engine.Fire(ppDs1LoopInbandUpStatusTrigStop);
    ASSERT_TRUE(LoopType(DS1_LOOP_IN));
    engine.Fire(ppDs1LoopInbandUpStatusTrigStart);
    Step(5);
    EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 1);
    engine.Fire(ppDs1LoopInbandUpStatusTrigStop);
    Step(3);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 1);
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), before);
}

TEST_F(Ds1LoopLine, ALoopTypeWithoutAVariantStartsNothing)
{
    ASSERT_TRUE(LoopType(DS1_LOOP_USER));
    ppResultDs1LoopState[0]->Write(3, 0);
    const uint32_t before = ppParamTxPrbsDword[0]->Read(0);
    engine.Fire(ppDs1LoopInbandUpStatusTrigStart);
    Step(20);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 3);
    EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), before);
    EXPECT_TRUE(ppDs1LoopInbandUpParam[0]->Read(0));
    EXPECT_EQ(LoopBits(), 2u);
}

TEST_F(Ds1LoopLine, TheSendLeavesTheRequestToTheLongLoopCodes)
{
    ASSERT_TRUE(LoopType(DS1_LOOP_HDSL_LONG));
    ppResultDs1LoopState[0]->Write(6, 0);
    engine.Fire(ppDs1LoopInbandSendStatusTrigStart);
    Step(5);
    EXPECT_FALSE(ppDs1LoopInbandSendSequence[0]->IsRunning());
    // The long-loop codes' time-out override answers it instead, and only it.
    EXPECT_TRUE(ppDs1LoopAdtranTimeoutSequence[0]->IsRunning());
}

TEST_F(Ds1LoopLine, ASendTakingTheRequestOverWaitsForTheOthersRestoreAndShowsItsOwnState)
{
    ASSERT_TRUE(LoopType(DS1_LOOP_USER));
    ASSERT_TRUE(engine.Write([] {
        ppParamTxDs1InjLoopModeUserTimeout[0]->Write(2, 0);
        ppParamTxDs1InjLoopModeUserDword[0]->Write(1, 0);
        ppParamTxDs1InjLoopModeUserDwordBits[0]->Write(16, 0);
    })) << engine.Generic().Refusal();
    const uint32_t before = ppParamTxPrbsDword[0]->Read(0);
    const int32_t pattern = ppParamTxPrbsPatt[0]->Read(0);
    const struct {
        const char* name;
        int32_t from;
        int32_t to;
        const char* first;  // the sequence that answers the request first
        const char* then;   // the one that takes it over
        uint32_t word;      // the word it sends
    } cases[] = {
        {"back to the user word", DS1_LOOP_HDSL_LONG, DS1_LOOP_USER, "override", "send", 0x8000u},
        {"on to the long-loop codes", DS1_LOOP_USER, DS1_LOOP_HDSL_LONG, "send", "override",
         hdsllong::kTimeoutOverride.word},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoopType(c.from));
        engine.Fire(ppDs1LoopInbandSendStatusTrigStart);
        Step(3);
        const auto running = [] {
            return std::string(ppDs1LoopAdtranTimeoutSequence[0]->IsRunning() ? "override" : "") +
                   (ppDs1LoopInbandSendSequence[0]->IsRunning() ? "send" : "");
        };
        ASSERT_EQ(running(), c.first);

        // The first is withdrawn and the request stands: pass by pass, which
        // of the two runs, the state and the word on the line.
        ASSERT_TRUE(LoopType(c.to));
        std::vector<std::string> timeline;
        bool taken = false;
        for (int n = 0; n < 800 && (!taken || !running().empty()); ++n) {
            Step();
            taken = taken || running() == c.then;
            timeline.push_back(running() + " " + std::to_string(ppResultDs1LoopState[0]->Read(0)) + " " +
                               std::to_string(ppParamTxPrbsDword[0]->Read(0)));
        }
        SCOPED_TRACE(::testing::PrintToString(timeline));
        ASSERT_TRUE(taken);
        for (const std::string& pass : timeline)
            EXPECT_EQ(pass.rfind("overridesend", 0), std::string::npos) << "the two never run in one pass";
        // The first one's restore has ended (the first one still there, or
        // neither, as the pass order has it); then the other from its start
        // shows that it sends, with its own word, until its own end.
        const std::string then = c.then;
        const auto first = std::find_if(timeline.begin(), timeline.end(),
                                        [&then](const std::string& pass) { return pass.rfind(then, 0) == 0; });
        ASSERT_NE(first, timeline.begin());
        EXPECT_EQ((first - 1)->substr((first - 1)->find(' ')), " 3 " + std::to_string(before));
        EXPECT_EQ(*first, then + " 2 " + std::to_string(c.word));
        EXPECT_EQ(*(first + 1), then + " 2 " + std::to_string(c.word));
        EXPECT_EQ(ppResultDs1LoopState[0]->Read(0), 3);
        EXPECT_FALSE(ppDs1LoopInbandSendParam[0]->Read(0)) << "its own end fired the stop event";
        EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), before) << "it kept the settings from before both";
        EXPECT_EQ(ppParamTxPrbsPatt[0]->Read(0), pattern);
    }
}

TEST_F(Ds1LoopLine, ALoopTakingTheRequestOverWaitsForTheOthersRestoreAndBothLeaveTheSettingsFromBefore)
{
    Loss(true);
    Step();
    const auto settings = [] {
        return std::vector<uint32_t>{static_cast<uint32_t>(ppParamTxPrbsPatt[0]->Read(0)),
                                     ppParamTxPrbsDword[0]->Read(0),
                                     ppParamTxPrbsDwordBits[0]->Read(0),
                                     static_cast<uint32_t>(ppParamRxPrbsPatt[0]->Read(0)),
                                     ppParamRxPrbsDword[0]->Read(0),
                                     ppParamRxPrbsDwordBits[0]->Read(0),
                                     ppParamRxPrbsOos[0]->Read(0)};
    };
    const std::vector<uint32_t> before = settings();
    // The loop type changes while the first runs and the request stands.
    const struct {
        const char* name;
        bool up;
        int32_t from;
        int32_t to;
        CLoopSequenceBase* first;
        CLoopSequenceBase* then;
    } cases[] = {
        {"in-band to HDSL short, up", true, DS1_LOOP_IN, DS1_LOOP_HDSL_SHORT, ppDs1LoopNiuCsuUpSequence[0],
         ppDs1LoopHdslUpSequence[0]},
        {"HDSL short to HDSL long, up", true, DS1_LOOP_HDSL_SHORT, DS1_LOOP_HDSL_LONG, ppDs1LoopHdslUpSequence[0],
         ppDs1LoopAdtranLoopUpSequence[0]},
        {"HDSL long to in-band, up", true, DS1_LOOP_HDSL_LONG, DS1_LOOP_IN, ppDs1LoopAdtranLoopUpSequence[0],
         ppDs1LoopNiuCsuUpSequence[0]},
        {"in-band to FDL, down", false, DS1_LOOP_IN, DS1_LOOP_FDL, ppDs1LoopNiuCsuDownSequence[0],
         ppDs1LoopFdlDownSequence[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither answers: no loop-up comes back, a loop-down's word stays.
        Loss(c.up);
        ASSERT_TRUE(LoopType(c.from));
        engine.Fire(c.up ? ppDs1LoopInbandUpStatusTrigStart : ppDs1LoopInbandDownStatusTrigStart);
        Step(20);
        ASSERT_EQ(Running(), std::vector<CLoopSequenceBase*>{c.first});
        ASSERT_NE(settings(), before);
        ASSERT_TRUE(LoopType(c.to));
        bool both = false;
        for (int n = 0; n < 20 && !c.then->IsRunning(); ++n) {
            Step();
            both = both || (c.first->IsRunning() && c.then->IsRunning());
        }
        EXPECT_FALSE(both) << "the two never run in one pass";
        EXPECT_EQ(Running(), std::vector<CLoopSequenceBase*>{c.then});
        Step(5);
        engine.Fire(c.up ? ppDs1LoopInbandUpStatusTrigStop : ppDs1LoopInbandDownStatusTrigStop);
        Step(5);
        EXPECT_TRUE(Running().empty());
        EXPECT_EQ(settings(), before) << "the second kept the settings from before both";
    }
}

TEST_F(Ds1LoopLine, TheDataLinkSendsTheLoopbackMessageWhileTheCheckWordRuns)
{
    ASSERT_TRUE(LoopType(DS1_LOOP_FDL));
    const struct {
        const char* name;
        int32_t mode;
        bool up;
        uint16_t message;
    } cases[] = {{"line up", DS1_FDL_LINE, true, 0x0EFF},
                 {"payload up", DS1_FDL_PAYL, true, 0x14FF},
                 {"line down", DS1_FDL_LINE, false, 0x38FF},
                 {"payload down", DS1_FDL_PAYL, false, 0x32FF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loss(true);
        ASSERT_TRUE(engine.Write([&] { ppParamTxDs1InjLoopModeFdl[0]->Write(c.mode, 0); }));
        Step();
        ASSERT_EQ(DataLink(), CellsOf(0x7EFF)) << "idle";
        engine.Fire(c.up ? ppDs1LoopInbandUpStatusTrigStart : ppDs1LoopInbandDownStatusTrigStart);
        // After the check (loop-up) the configuring transaction sets the command.
        Step(c.up ? 14 : 2);
        EXPECT_EQ(DataLink(), CellsOf(c.message));
        EXPECT_EQ(ppParamTxPrbsDword[0]->Read(0), 0x1D5u);
        EXPECT_EQ(ppParamRxPrbsDword[0]->Read(0), 0x1D5u);
        Loss(!c.up);
        EXPECT_EQ(StepUntilState(3), 2);
        Step(3);
        EXPECT_TRUE(Running().empty());
        EXPECT_EQ(DataLink(), CellsOf(0x7EFF)) << "idle again";
    }
}

}  // namespace
