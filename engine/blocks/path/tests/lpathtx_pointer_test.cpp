// The TU pointer generators over the stand-in's sequencers: only the
// selected tributary's is programmed and it moves with the structure, a
// single action ends through the stop event, and over the loop cable each
// single action reaches the receiver as one justification or new data flag.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppResultManager.h"

namespace {

using namespace blocktest::values;
using lpathtxtest::CLPathTxEngine;

class LPathTxPointer : public ::testing::Test {
protected:
    // The structure is sent with the pointer generation still off; each test switches it on
    // itself.
    void SetUp() override { ASSERT_TRUE(engine.Transmit({STM1, AU4, VC12})) << engine.Generic().Refusal(); }
    CLPathTxEngine engine;
};

// Polls the status events until the generation is off.
bool WaitForStop(CLPathTxEngine& engine, int milliseconds)
{
    // The stop event takes effect only when RunEvents handles it, so sleeping alone would never
    // see the end. Generation must be on before the call, otherwise the first poll returns true at
    // once. The limit counts the sleeps and not the time spent in RunEvents; 3000 allows 150
    // polls.
    for (int waited = 0; waited < milliseconds; waited += 20) {
        engine.Generic().RunEvents();
        if (!ppParamTxSdhTuPtrGen[0]->Read(0))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST_F(LPathTxPointer, OnlyTheSelectedTributarysSequencerIsProgrammed)
{
    constexpr uint32_t kInc = 0x10000000, kJump = 0x40000000;
    // Only the switch is written, so the program comes from the default movement and type, and its
    // first word is the increment.
    ASSERT_TRUE(engine.Write([] { ppParamTxSdhTuPtrGen[0]->Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Program("tu12").front(), kInc);
    EXPECT_EQ(engine.SequencerState("tu12").substr(0, 6), "ok 0 0") << "released";
    // This is the state of a sequencer held in reset; the generators not selected must stay in it.
    EXPECT_EQ(engine.SequencerState("tu3"), "ok 0 1 0");
    EXPECT_EQ(engine.SequencerState("tu11"), "ok 0 1 0");
    EXPECT_EQ(engine.SequencerState("au"), "ok 0 1 0");
    // Another tributary moves the generation with it.
    ASSERT_TRUE(engine.Transmit({STM1, AU4, VC3})) << engine.Generic().Refusal();
    // The generation switch survives the structure change: the TU-12 sequencer goes back into
    // reset and the TU-3 one is loaded with the same movement and released.
    EXPECT_EQ(engine.SequencerState("tu12"), "ok 0 1 0");
    EXPECT_EQ(engine.SequencerState("tu3").substr(0, 6), "ok 0 0");
    EXPECT_EQ(engine.Program("tu3").front(), kInc);
    // A single decrement runs to its self-jump, and the stop event ends the generation.
    ASSERT_TRUE(engine.Write([] {
        // The generation is still on here, so the new movement and type must reload the program
        // that is running.
        ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_DEC, 0);
        ppParamTxSdhTuPtrType[0]->Write(PTR_TYPE_SING, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Program("tu3"), (std::vector<uint32_t>{0x20000000, kJump | 2}));
    engine.Ticks(1);
    EXPECT_EQ(engine.Actions("tu3"), (std::vector<hpathtxtest::SAction>{{2, "DEC"}}));
    ASSERT_TRUE(WaitForStop(engine, 3000)) << "the watcher switched the generation off";
    // The tributary's own switch has to go off with the general one, and bit 1 of the pointer
    // status with them.
    EXPECT_FALSE(ppParamTxSdhTu3PtrGen[0]->Read(0));
    EXPECT_EQ(ppPtrStatusEventQueue[0]->getStatus() & 2u, 0u);
    EXPECT_EQ(engine.SequencerState("tu3"), "ok 0 1 0") << "held in reset";
}

TEST_F(LPathTxPointer, OverTheLoopTheReceiverCountsEachSingleAction)
{
    ASSERT_EQ(engine.Control("loop on"), "ok on");
    ASSERT_TRUE(engine.Write([] {
        // The loop carries a signal only with the laser on, and the receiver must be set to the
        // transmitter's structure, otherwise it has no TU-12 pointer to follow.
        ppParamTxSdhLaser[0]->Write(true, 0);
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamRxPortType[0]->Write(OPT, 0);
        ppParamRxSdhRate[0]->Write(STM1, 0);
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamRxSdhVcType[0]->Write(VC12, 0);
    })) << engine.Generic().Refusal();
    engine.Generic().Pass(2);
    // The table keeps the address of each global result slot. That allows reading the counter
    // later and also telling the expected one from the other two by comparing pointers.
    const struct {
        const char* name;
        std::function<void()> write;
        CUint32Result** counted;
    } cases[] = {
        {"INC", [] { ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_INC, 0); }, ppResultSdhTuPjeErrCnt},
        {"DEC", [] { ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_DEC, 0); }, ppResultSdhTuNjeErrCnt},
        {"NEW 100",
         [] {
             ppParamTxSdhTuPtrMovement[0]->Write(PTR_MOVE_NEW, 0);
             ppParamTxSdhTuPtrValue[0]->Write(100, 0);
         },
         ppResultSdhTuNdfErrCnt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Generation is off at this point in every pass, so the action is only prepared here and
        // cannot happen before the measurement runs.
        ASSERT_TRUE(engine.Write([&] {
            ppParamTxSdhTuPtrType[0]->Write(PTR_TYPE_SING, 0);
            c.write();
        })) << engine.Generic().Refusal();
        // The measurement starts before the generation is switched on, so the single action falls
        // inside it. Each pass expects counts of its own, 1 and 0, so counts from the pass before
        // must not carry over.
        engine.StartMeasurement();
        ASSERT_TRUE(engine.Write([] { ppParamTxSdhTuPtrGen[0]->Write(true, 0); }));
        ASSERT_TRUE(WaitForStop(engine, 3000));
        engine.Generic().Pass(12);
        EXPECT_EQ(c.counted[0]->Read(0), 1u);
        // The other two counters must stay at 0: a new pointer with its data flag may not count as
        // a justification as well, nor an increment as a decrement.
        for (CUint32Result** other : {ppResultSdhTuPjeErrCnt, ppResultSdhTuNjeErrCnt, ppResultSdhTuNdfErrCnt}) {
            if (other != c.counted) {
                EXPECT_EQ(other[0]->Read(0), 0u);
            }
        }
        engine.StopMeasurement();
    }
}

}  // namespace
