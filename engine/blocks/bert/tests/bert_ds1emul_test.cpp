// The DS1 loopback emulation with the pattern test built, over a crossed
// loop cable (each set's output to the other's input): instance 0's
// generator sends the CSU in-band codes as its user word, and instance 1,
// playing the far-end CSU, closes and opens its line loop; while that loop
// is open, the all ones instance 1 sends arrive at instance 0's ESF
// receiver as AIS. Passes run by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace berttest;
using namespace blocktest::values;

// Instance 1's loop field (transmit area 0x8000, bits 0-1).
constexpr uint16_t kLoopback1 = 0x8000 + 0x0D49;
constexpr int kNormal = 0;
constexpr int kLine = 2;

// One transaction on instance i; whether accepted.
bool Write(int i, const std::function<void()>& writes)
{
    CWriteTransaction transaction(ppParameterManager[i], 0);
    writes();
    return transaction.Commit();
}

// Both directions of instance i on an ESF DS1 line.
bool Ds1Esf(int i)
{
    return Write(i,
                 [i] {
                     ppParamRxLine[i]->Write(PDH, 0);
                     ppParamRxPortType[i]->Write(EL, 0);
                     ppParamRxPdhHiRate[i]->Write(HI_1M5, 0);
                     ppParamRxPdhLoRate[i]->Write(LO_1M5, 0);
                     ppParamTxLine[i]->Write(PDH, 0);
                     ppParamTxPdhHiRate[i]->Write(HI_1M5, 0);
                     ppParamTxPdhLoRate[i]->Write(LO_1M5, 0);
                 }) &&
           Write(i, [i] {
               ppParamRx1M5Framing[i]->Write(DS1_ESF, 0);
               ppParamTx1M5Framing[i]->Write(DS1_ESF, 0);
           });
}

TEST(BertDs1Emul, OverACrossedCableTheFarEndTakesTheInbandCodesSentAndItsAisArrives)
{
    CBertEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    ASSERT_EQ(engine.Control("loop cross"), "ok cross");
    ASSERT_TRUE(Ds1Esf(0)) << engine.Generic().Refusal();
    ASSERT_TRUE(Ds1Esf(1)) << engine.Generic().Refusal();
    ASSERT_TRUE(Write(0, [] { ppParamTxPrbsPatt[0]->Write(PATT_DWORD, 0); })) << engine.Generic().Refusal();
    // The far end: the CSU codes, the emulation on and started.
    ASSERT_TRUE(Write(1, [] {
        ppParamRx1M5LoopEmulationOn[1]->Write(true, 0);
        ppParamRx1M5LoopEmulation[1]->Write(DS1_EMUL_CSU, 0);
    })) << engine.Generic().Refusal();
    ppWexaEmulationStatusTrigStart[1]->FireEvent();
    ppStatusEventQueue[1]->processEvents();
    engine.Pass(3);
    ASSERT_EQ(engine.Written(kLoopback1) & 0x03, kNormal);
    EXPECT_TRUE(ppResult1M5AisCur[0]->Read(0)) << "the far end's all ones, no loop closed";

    // 10000 and 100 repeated; the first bit sent is the word's bit 0.
    const struct {
        const char* what;
        uint8_t bits;
        int loop;
        int status;
        bool ais;
    } steps[] = {
        {"loop-up", 5, kLine, 4, false},
        {"loop-down", 3, kNormal, 0, true},
    };
    int loop = kNormal;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(Write(0, [&] {
            ppParamTxPrbsDword[0]->Write(1, 0);
            ppParamTxPrbsDwordBits[0]->Write(s.bits, 0);
        })) << engine.Generic().Refusal();
        engine.Pass(25);
        EXPECT_EQ(engine.Written(kLoopback1) & 0x03, loop) << "under three seconds of the code";
        engine.Pass(10);
        EXPECT_EQ(engine.Written(kLoopback1) & 0x03, s.loop);
        EXPECT_EQ(ppResult1M5LoopbackStatus[1]->Read(0), s.status);
        EXPECT_EQ(ppResult1M5AisCur[0]->Read(0), s.ais);
        loop = s.loop;
    }
}

}  // namespace
