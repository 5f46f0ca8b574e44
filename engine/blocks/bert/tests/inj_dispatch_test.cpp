// The error and alarm injection dispatchers against the stand-in: single,
// counted and rate errors with the generator's busy register, restarts,
// the poll budget, the delay marker; counted alarms on the frozen and
// stepped clock, continuous alarms, switching off and restarting, the
// overhead modifiers; numbers without injectors; and the teardown with an
// injection running.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/blocks/bert/ErrorExec.h"
#include "engine/blocks/bert/InjTx.h"
#include "engine/blocks/bert/InjTxExecutables.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/bert/InjTxValues.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/bert/tests/support/InjDispatch.h"
#include "engine/blocks/bert/tests/support/InjTestSupport.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

namespace {

using berttest::CInjEngine;
using namespace injtest;

constexpr int32_t k2mCode = 57;     // second generator, source 0, spacing 8192
constexpr int32_t k140mBit = 86;    // source 43, spacing 1000, 1/8 unit per bit
constexpr int32_t kOtu1SmBei = 3;   // multi-bit, count of 16 bits, 1/121920
constexpr int32_t kStm1MsRei = 33;  // multi-bit, count of 32 bits, 1/19152
constexpr int32_t k45mAis = 126;
constexpr int32_t kSng = INJ_FLOW_SNG, kCnt = INJ_FLOW_CNT, kRate = INJ_FLOW_RATE;
constexpr int32_t kCont = INJ_ALM_CONT, kCounted = INJ_ALM_CNT;

class InjErrors : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(e.IsReady()); }
    CInjEngine e;
};

TEST_F(InjErrors, SingleErrorEndsOnceTheGeneratorIsDone)
{
    ASSERT_TRUE(SetError(e, k2mCode, kSng));
    ASSERT_TRUE(SetErrorOn(e, true));
    EXPECT_EQ(Generator(e, 2), Expect(8192, 0, 1, 0, 1));
    EXPECT_EQ(Written(e, "TxCodeError"), 1u);
    EXPECT_EQ(Generator(e, 1), "n=0x00000000 d=0x00000000 source=0 length=0 rate=0 starts=0");
    // The clock stands: the burst is still in progress.
    RunQueued();
    EXPECT_TRUE(ErrorOn());
    e.Generic().Server().Step(1);
    ASSERT_TRUE(Until([] { return !ErrorOn(); }));
    EXPECT_EQ(Written(e, "TxCodeError"), 0u);
    EXPECT_EQ(Written(e, "SpInjBurstStart"), 0u);
    EXPECT_EQ(Written(e, "SpInjRateMode"), 0u);
}

TEST_F(InjErrors, CountedBurstOfAThousand)
{
    ASSERT_TRUE(SetError(e, k2mCode, kCnt, 1000));
    ASSERT_TRUE(SetErrorOn(e, true));
    EXPECT_EQ(Generator(e, 2), Expect(8192, 0, 1000, 0, 1));
    e.Generic().Server().Step(1);
    ASSERT_TRUE(Until([] { return !ErrorOn(); }));
    EXPECT_EQ(Written(e, "TxCodeError"), 0u);
}

TEST_F(InjErrors, RateRunsUntilSwitchedOffAndRestartsOnANewRate)
{
    ASSERT_TRUE(SetError(e, k140mBit, kRate, 1, 0));
    ASSERT_TRUE(SetErrorOn(e, true));
    // "1E-3" on 1/8 unit per bit: one error every 125 units.
    EXPECT_EQ(Generator(e, 1), Expect(125, 43, 0, 1, 0));
    EXPECT_EQ(Written(e, "TxByteBitErr"), 1u);
    e.Generic().Server().Step(3);
    RunQueued();
    EXPECT_TRUE(ErrorOn());
    // "1E-6": 125,000 units.
    const SField enable = MapField("TxByteBitErr");
    const uint64_t mark = e.Mark();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(e.Write([] { ppParamTxInjRate[0]->Write(9, 0); }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(Generator(e, 1), "n=0x00004000 d=0x85EE4000 source=43 length=0 rate=1 starts=0");
    // The generator off (burst bit, rate mode, then the enable) before it runs at the new rate.
    std::vector<std::string> steps;
    for (const std::string& w : e.Generic().Writes(mark, {0x119, enable.offset})) {
        const unsigned address = std::stoul(w.substr(2, 4), nullptr, 16);
        const unsigned value = std::stoul(w.substr(7), nullptr, 16);
        steps.push_back(address == 0x119
                            ? "rate=" + std::to_string(value >> 1 & 1) + " burst=" + std::to_string(value & 1)
                            : "enable=" + std::to_string(value >> enable.firstBit & 1));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"rate=1 burst=0", "rate=0 burst=0", "enable=0", "enable=0",
                                               "rate=1 burst=0", "enable=1"}));
    EXPECT_EQ(Written(e, "TxByteBitErr"), 1u);
    ASSERT_TRUE(SetErrorOn(e, false));
    EXPECT_EQ(Written(e, "TxByteBitErr"), 0u);
    EXPECT_EQ(Written(e, "TxInjRateMode"), 0u);
}

TEST_F(InjErrors, MultiBitRatesSetTheErrorsPerBlock)
{
    // The OTU-1 BEI on 1/121920: 122 errors a block at "1E-3", 2 at "1E-5", none at "5E-6".
    const float otu = 1.0f / 121920;
    EXPECT_EQ(CMultiBitErrorExec::Plan(otu, 1, 0).bits, 122u);
    EXPECT_NEAR(CMultiBitErrorExec::Plan(otu, 1, 0).spacing, 1.0007, 1e-4);
    EXPECT_EQ(CMultiBitErrorExec::Plan(otu, 1, 6).bits, 2u);
    EXPECT_EQ(CMultiBitErrorExec::Plan(otu, 1, 7).bits, 0u);
    // A multiplier scales the block: STM-16 B2 at "1E-3".
    const float x = 16.0f * static_cast<float>(1.0f / 306432 * 1000.0f);
    EXPECT_EQ(CMultiBitErrorExec::Plan(1.0f / 306432, 16, 0).bits, static_cast<uint32_t>(1.0f / x + 1.0f));

    struct {
        int32_t type;
        int32_t rate;
        float factor;
        int source;
        const char* mask;
        const char* enable;
    } cases[] = {
        {kOtu1SmBei, 6, 1.0f / 121920, 8, "TxOtu1MultiMask", "TxOtu1MultiEn"},
        {kStm1MsRei, 0, 1.0f / 19152, 1, "TxStm1MultiMask", "TxStm1MultiEn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(SetError(e, c.type, kRate, 1, c.rate));
        ASSERT_TRUE(SetErrorOn(e, true));
        const float per = static_cast<float>(c.factor * static_cast<float>(CStandardErrorExec::BitsPerError(c.rate)));
        const uint32_t n = static_cast<uint32_t>(static_cast<float>(1.0f / per + 1.0f));
        EXPECT_EQ(Written(e, c.mask), n);
        EXPECT_EQ(Written(e, c.enable), 1u);
        EXPECT_EQ(Generator(e, 1), Expect(static_cast<float>(static_cast<float>(n) * per), c.source, 0, 1, 0));
        ASSERT_TRUE(SetErrorOn(e, false));
        EXPECT_EQ(Written(e, c.enable), 0u);
    }
    // "5E-6" on the OTU-1 BEI: one error a block, the multi registers untouched.
    ASSERT_TRUE(SetError(e, kOtu1SmBei, kRate, 1, 7));
    ASSERT_TRUE(SetErrorOn(e, true));
    EXPECT_EQ(Written(e, "TxOtu1MultiEn"), 0u);
    EXPECT_EQ(Written(e, "TxOtu1MultiMask"), 2u);
    EXPECT_EQ(Generator(e, 1), Expect(static_cast<float>(200000.0 * static_cast<double>(1.0f / 121920)), 8, 0, 1, 0));
}

TEST_F(InjErrors, ACountChangeDuringABurstRestartsIt)
{
    ASSERT_TRUE(SetError(e, k2mCode, kCnt, 10));
    ASSERT_TRUE(SetErrorOn(e, true));
    EXPECT_EQ(Generator(e, 2), Expect(8192, 0, 10, 0, 1));
    ASSERT_TRUE(e.Write([] { ppParamTxInjCount[0]->Write(20, 0); }));
    EXPECT_EQ(Generator(e, 2), Expect(8192, 0, 20, 0, 2));
    // The first burst's end is not reported: nothing turns "TX:ERROR" off.
    for (int k = 0; k < 3; ++k)
        RunQueued();
    EXPECT_TRUE(ErrorOn());
    EXPECT_EQ(Written(e, "TxCodeError"), 1u);
    e.Generic().Server().Step(1);
    ASSERT_TRUE(Until([] { return !ErrorOn(); }));
    EXPECT_EQ(Generator(e, 2), Expect(8192, 0, 20, 0, 2));
}

TEST_F(InjErrors, PollBudgetEndsAnInjectionThatNeverCompletes)
{
    ASSERT_EQ(e.Control("errgen 0 2 busy hold"), "ok");
    ASSERT_TRUE(SetError(e, k2mCode, kSng));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SetErrorOn(e, true));
    ASSERT_TRUE(Until([] { return !ErrorOn(); }));
    // 200 ms and a thousand polls of 10 ms at the least.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(10200));
    EXPECT_EQ(Written(e, "SpInjBurstStart"), 0u);
    EXPECT_EQ(Written(e, "TxCodeError"), 0u);
}

TEST_F(InjErrors, TypesWithoutInjectorInjectNothingAndEnd)
{
    for (int32_t type : {94, 97, 100}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(SetError(e, type, kSng));
        testing::internal::CaptureStdout();
        ASSERT_TRUE(SetErrorOn(e, true));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "No error Exec Registered " + std::to_string(type) + "\n");
        ASSERT_TRUE(Until([] { return !ErrorOn(); }));
    }
    EXPECT_EQ(Generator(e, 1), "n=0x00000000 d=0x00000000 source=0 length=0 rate=0 starts=0");
    EXPECT_EQ(Generator(e, 2), "n=0x00000000 d=0x00000000 source=0 length=0 rate=0 starts=0");
}

TEST_F(InjErrors, DelayMarkerIsTwelveUnitsSentAtOnce)
{
    CStandardErrorExec* const patterns[] = {
        ppError2mBitExec[0],       ppError2mMux34mBitExec[0], ppError2mMux8mBitExec[0], ppError8mBitExec[0],
        ppError8mMux34mBitExec[0], ppError34mBitExec[0],      ppError45mBitExec[0],     ppError1m5BitExec[0],
        ppError1m5MuxBitExec[0],   ppError140mBitExec[0],     ppErrorVc11BitExec[0],    ppErrorVc12BitExec[0],
        ppErrorVc3BitExec[0],      ppErrorVc4BitExec[0],      ppErrorVc4_4cBitExec[0],  ppErrorVc4_16cBitExec[0]};
    for (CStandardErrorExec* p : patterns)
        EXPECT_NE(p, nullptr);
    EXPECT_EQ(ppError2mBitExec[1], nullptr);
    // No batch end of its own is needed: the marker is sent by itself.
    ppError2mBitExec[0]->InjectDelay();
    EXPECT_EQ(Generator(e, 1), Expect(1, 23, 12, 0, 1));
    EXPECT_EQ(Written(e, "TxBitErr"), 1u);
    ppError2mBitExec[0]->InjectOff();
    ppError2mBitExec[0]->SendNow();
    EXPECT_EQ(Written(e, "TxBitErr"), 0u);
    EXPECT_EQ(Written(e, "TxInjBurstStart"), 0u);
}

TEST_F(InjErrors, ARunningInjectorThatLeavesSwitchesItselfOffAndEnds)
{
    ASSERT_TRUE(SetError(e, k140mBit, kRate, 1, 0));
    ASSERT_TRUE(SetErrorOn(e, true));
    ASSERT_EQ(Written(e, "TxInjRateMode"), 1u);
    ASSERT_EQ(Written(e, "TxByteBitErr"), 1u);
    delete ppError140mBitExec[0];
    ppError140mBitExec[0] = nullptr;
    // Off and sent at once (no transaction ends the batch), and "TX:ERROR" goes off.
    EXPECT_EQ(Written(e, "TxInjRateMode"), 0u);
    EXPECT_EQ(Written(e, "TxByteBitErr"), 0u);
    ASSERT_TRUE(Until([] { return !ErrorOn(); }));
}

class InjAlarms : public InjErrors {};

uint32_t Ais(berttest::CBertEngine& e)
{
    return Written(e, "Tx45MAisErr");
}

TEST_F(InjAlarms, CountedLengthsEndAfterTheirTicksWithOneStop)
{
    const struct {
        int32_t length;
        int ticks;
    } cases[] = {{0, 1}, {1, 10}, {2, 100}, {3, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ASSERT_TRUE(SetAlarm(e, k45mAis, kCounted, c.length));
        ASSERT_TRUE(SetAlarmOn(e, true));
        EXPECT_EQ(Ais(e), 1u);
        for (int t = 1; t < c.ticks; ++t)
            ASSERT_TRUE(StepSeen(e));
        RunQueued();
        EXPECT_TRUE(AlarmOn());
        EXPECT_EQ(Ais(e), 1u);
        ASSERT_TRUE(StepSeen(e));
        ASSERT_TRUE(Until([&] { return !AlarmOn(); }));
        EXPECT_EQ(Ais(e), 0u);
        // One stop only: a second would switch the next alarm off.
        ASSERT_TRUE(e.Write([] {
            ppParamTxInjAlarmFlow[0]->Write(kCont, 0);
            ppParamTxInjAlarm[0]->Write(true, 0);
        }));
        for (int k = 0; k < 3; ++k)
            RunQueued();
        EXPECT_TRUE(AlarmOn());
        EXPECT_EQ(Ais(e), 1u);
        ASSERT_TRUE(SetAlarmOn(e, false));
    }
}

// On a loaded machine ticks pass between the worker's looks, or before its
// first: they count all the same, so the alarm lasts no longer than asked.
TEST_F(InjAlarms, TicksThatPassUnseenCountTowardsTheLength)
{
    // Nine of the ten ticks of "1S" at once, after the worker has looked.
    ASSERT_TRUE(SetAlarm(e, k45mAis, kCounted, 1));
    ASSERT_TRUE(SetAlarmOn(e, true));
    ASSERT_TRUE(SkipSeen(e, 9));
    RunQueued();
    EXPECT_TRUE(AlarmOn());
    ASSERT_TRUE(StepSeen(e));
    ASSERT_TRUE(Until([&] { return !AlarmOn(); }));
    EXPECT_EQ(Ais(e), 0u);
    // The one tick of "100MS", passed whether or not the worker has looked.
    ASSERT_TRUE(SetAlarm(e, k45mAis, kCounted, 0));
    ASSERT_TRUE(SetAlarmOn(e, true));
    EXPECT_EQ(Ais(e), 1u);
    e.Generic().Server().Skip(1);
    ASSERT_TRUE(Until([&] { return !AlarmOn(); }));
    EXPECT_EQ(Ais(e), 0u);
}

TEST_F(InjAlarms, ContinuousStaysUntilSwitchedOff)
{
    ASSERT_TRUE(SetAlarm(e, k45mAis, kCont));
    ASSERT_TRUE(SetAlarmOn(e, true));
    e.Generic().Server().Step(20);
    RunQueued();
    EXPECT_TRUE(AlarmOn());
    EXPECT_EQ(Ais(e), 1u);
    ASSERT_TRUE(SetAlarmOn(e, false));
    EXPECT_EQ(Ais(e), 0u);
}

TEST_F(InjAlarms, SwitchedOffDuringACountFiresNoStop)
{
    ASSERT_TRUE(SetAlarm(e, k45mAis, kCounted, 2));
    ASSERT_TRUE(SetAlarmOn(e, true));
    for (int t = 0; t < 20; ++t)
        ASSERT_TRUE(StepSeen(e));
    ASSERT_TRUE(SetAlarmOn(e, false));
    EXPECT_EQ(Ais(e), 0u);
    // A stale stop event would switch the next alarm off.
    ASSERT_TRUE(SetAlarm(e, k45mAis, kCont));
    ASSERT_TRUE(SetAlarmOn(e, true));
    for (int k = 0; k < 3; ++k)
        RunQueued();
    EXPECT_TRUE(AlarmOn());
    EXPECT_EQ(Ais(e), 1u);
}

TEST_F(InjAlarms, ALengthChangeRestartsTheCount)
{
    ASSERT_TRUE(SetAlarm(e, k45mAis, kCounted, 1));
    ASSERT_TRUE(SetAlarmOn(e, true));
    for (int t = 0; t < 5; ++t)
        ASSERT_TRUE(StepSeen(e));
    ASSERT_TRUE(e.Write([] { ppParamTxInjAlarmLength[0]->Write(0, 0); }));
    EXPECT_EQ(Ais(e), 1u);
    RunQueued();
    EXPECT_TRUE(AlarmOn());
    ASSERT_TRUE(StepSeen(e));
    ASSERT_TRUE(Until([&] { return !AlarmOn(); }));
    EXPECT_EQ(Ais(e), 0u);
}

TEST_F(InjAlarms, ModifiersForceAndInvertOverheadBytes)
{
    // HP-RDI on a VC-4: G1 0x41 goes out as 0x49 while on.
    ASSERT_TRUE(e.TransmitSdh(blocktest::values::VC4, false));
    ASSERT_TRUE(e.Write([] { ppParamTxSdhHpPoh[0]->Write(3, 0x41, 0); }));
    const uint32_t c2 = Written(e, "TxVc4C2Byte");
    EXPECT_EQ(Written(e, "TxVc4G1Byte"), 0x41u);
    ASSERT_TRUE(SetAlarm(e, 81, kCont));
    ASSERT_TRUE(SetAlarmOn(e, true));
    EXPECT_EQ(Written(e, "TxVc4G1Byte"), 0x49u);
    EXPECT_EQ(Written(e, "TxVc4C2Byte"), c2);
    ASSERT_TRUE(SetAlarmOn(e, false));
    EXPECT_EQ(Written(e, "TxVc4G1Byte"), 0x41u);

    // OPU-PLM: the payload type 0x02 goes out inverted, 0xFD.
    ASSERT_TRUE(e.Write([] { ppParamTxLine[0]->Write(blocktest::values::OTN, 0); }));
    ASSERT_TRUE(e.Write([] { ppParamTxOpuLabel[0]->Write(0x02, 0); }));
    EXPECT_EQ(Written(e, "TxOtu1OpuPsi"), 0x02u);
    ASSERT_TRUE(SetAlarm(e, 13, kCont));
    ASSERT_TRUE(SetAlarmOn(e, true));
    EXPECT_EQ(Written(e, "TxOtu1OpuPsi"), 0xFDu);
    ASSERT_TRUE(SetAlarmOn(e, false));
    EXPECT_EQ(Written(e, "TxOtu1OpuPsi"), 0x02u);
}

TEST_F(InjAlarms, PathAlarmsForceTheirOverheadBitsOnly)
{
    // C2 0x13 and G1 0x41 of a VC-4; V5 0x04 of a VC-12 (signal label 010; the module makes its BIP-2 and REI).
    ASSERT_TRUE(e.TransmitSdh(blocktest::values::VC4, false));
    ASSERT_TRUE(e.Write([] {
        ppParamTxSdhHpPoh[0]->Write(2, 0x13, 0);
        ppParamTxSdhHpPoh[0]->Write(3, 0x41, 0);
    }));
    const struct {
        int32_t type;
        uint32_t c2;
        uint32_t g1;
    } hp[] = {
        {77, 0x00, 0x41},  // HP-UNEQ: C2 cleared
        {79, 0xEC, 0x41},  // HP-PLM: C2 inverted
        {81, 0x13, 0x49},  // HP-RDI: the RDI bit of G1 (0x08) set
    };
    for (const auto& c : hp) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(SetAlarm(e, c.type, kCont));
        ASSERT_TRUE(SetAlarmOn(e, true));
        EXPECT_EQ(Written(e, "TxVc4C2Byte"), c.c2);
        EXPECT_EQ(Written(e, "TxVc4G1Byte"), c.g1);
        ASSERT_TRUE(SetAlarmOn(e, false));
        EXPECT_EQ(Written(e, "TxVc4C2Byte"), 0x13u);
        EXPECT_EQ(Written(e, "TxVc4G1Byte"), 0x41u);
    }

    ASSERT_TRUE(e.TransmitSdh(blocktest::values::VC12, false));
    ASSERT_TRUE(e.Write([] { ppParamTxSdhLpPoh[0]->Write(0, 0x04, 0); }));
    ASSERT_EQ(Written(e, "TxVc12V5Byte"), 0x04u);
    const struct {
        int32_t type;
        uint32_t v5;
    } lp[] = {
        {95, 0x00},   // LP-UNEQ: signal label 000
        {98, 0x0A},   // LP-PLM: signal label inverted
        {101, 0x05},  // LP-RDI
        {103, 0x14},  // LP-RFI
    };
    for (const auto& c : lp) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(SetAlarm(e, c.type, kCont));
        ASSERT_TRUE(SetAlarmOn(e, true));
        EXPECT_EQ(Written(e, "TxVc12V5Byte"), c.v5);
        ASSERT_TRUE(SetAlarmOn(e, false));
        EXPECT_EQ(Written(e, "TxVc12V5Byte"), 0x04u);
    }
}

TEST_F(InjAlarms, NumberWithoutInjectorForcesNothingAndEnds)
{
    ASSERT_TRUE(SetAlarm(e, 108, kCont));
    const uint64_t mark = e.Mark();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(SetAlarmOn(e, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No alarm Exec Registered\n");
    EXPECT_TRUE(e.Generic().Writes(mark, {0x0100, 0x0450, 0x0D61}).empty());
    ASSERT_TRUE(Until([] { return !AlarmOn(); }));
}

// The engine without the injection block, which the test builds and tears
// down itself while the stand-in still logs.
class InjTeardown : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(e.IsReady());
        InjTxCtor(1);
    }
    void TearDown() override { InjTxDtor(); }
    berttest::CBertEngine e{1, false};
};

TEST_F(InjTeardown, SwitchesRunningInjectionsOffAndJoinsTheWorkers)
{
    ASSERT_TRUE(SetError(e, k140mBit, kRate, 1, 0));
    ASSERT_TRUE(SetErrorOn(e, true));
    ASSERT_TRUE(SetAlarm(e, k45mAis, kCounted, 3));
    ASSERT_TRUE(SetAlarmOn(e, true));
    ASSERT_TRUE(StepSeen(e));
    ASSERT_EQ(Written(e, "TxInjRateMode"), 1u);
    ASSERT_EQ(Written(e, "TxByteBitErr"), 1u);
    ASSERT_EQ(Ais(e), 1u);
    InjTxDtor();
    EXPECT_EQ(Written(e, "TxInjRateMode"), 0u);
    EXPECT_EQ(Written(e, "TxByteBitErr"), 0u);
    EXPECT_EQ(Ais(e), 0u);
}

}  // namespace
