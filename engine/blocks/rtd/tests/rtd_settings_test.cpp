// The delay block's settings: the delay type and calibration constant the
// autos derive from the received structure, re-derived over a constant taken
// over from a calibration; the repeat rule; the parameters' defaults.

#include <gtest/gtest.h>

#include <string>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/rtd/RtdAutos.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/tests/support/RtdTestSupport.h"
#include "engine/core/Parameter.h"

namespace {

using namespace rtdtest;
namespace v = blocktest::values;

// Checks each structure in two ways: directly on the functions that derive type and constant, and
// through an engine whose autos write the two parameters.
class RtdSettings : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(e.IsReady()); }

    void Expect(int32_t type, uint32_t constant)
    {
        EXPECT_EQ(ppParamRtdType[0]->Read(0), type);
        EXPECT_EQ(ppParamRtdCalConst[0]->Read(0), constant);
    }
    // The tables themselves, also for structures the engine's rules refuse.
    static void ExpectOf(const SRtdStructure& s, int32_t type, uint32_t constant)
    {
        // Starts from a value that is no delay type, so a type that was not written shows up.
        int32_t derived = -1;
        EXPECT_TRUE(RtdTypeOf(s, &derived));
        EXPECT_EQ(derived, type);
        EXPECT_EQ(RtdCalConstantOf(s), constant);
    }
    // A structure apart from the one under test, so that the autos run.
    void Elsewhere(int32_t low = LO_2M)
    {
        // The autos run on a change, so the detour must differ from the case that follows: 34
        // Mbit/s serves most cases, and 8 Mbit/s those whose low rate is itself 34 Mbit/s.
        if (low == LO_34M)
            ASSERT_TRUE(e.ReceivePdh(HI_8M, LO_8M));
        else
            ASSERT_TRUE(e.ReceivePdh(HI_34M, LO_34M));
    }

    CRtdEngine e;
};

// Both rates count. With a low rate of 64 kbit/s, the high rates 2, 8 and 34 Mbit/s give types 2,
// 4 and 3 but share the constant 18846. Where the expected constant is 0, as for 140 over 2
// Mbit/s, there is a type but nothing to subtract.
TEST_F(RtdSettings, ThePdhRatesGiveTheTypeAndTheConstant)
{
    const struct {
        int32_t high;
        int32_t low;
        int32_t type;
        uint32_t constant;
    } cases[] = {
        {HI_2M, LO_2M, 2, 2903},    {HI_8M, LO_2M, 4, 926},     {HI_34M, LO_2M, 3, 926},    {HI_140M, LO_2M, 2, 0},
        {HI_2M, LO_64K, 2, 18846},  {HI_8M, LO_64K, 4, 18846},  {HI_34M, LO_64K, 3, 18846}, {HI_140M, LO_64K, 2, 0},
        {HI_1M5, LO_64K, 0, 23000}, {HI_45M, LO_64K, 1, 23000}, {HI_1M5, LO_56K, 0, 23000}, {HI_45M, LO_56K, 1, 23000},
        {HI_8M, LO_8M, 5, 114},     {HI_34M, LO_8M, 6, 114},    {HI_140M, LO_8M, 5, 114},   {HI_34M, LO_34M, 7, 190},
        {HI_140M, LO_34M, 7, 190},  {HI_140M, LO_140M, 9, 181}, {HI_1M5, LO_1M5, 0, 4550},  {HI_45M, LO_1M5, 1, 1174},
        {HI_45M, LO_45M, 8, 84},    {HI_2M, LO_34M, 7, 190},    {HI_2M, LO_45M, 8, 84},     {HI_8M, LO_1M5, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.high) + "/" + std::to_string(c.low));
        // The direct check comes before the skip below, so the combinations the engine refuses are
        // still covered.
        ExpectOf({false, false, 0, VC_VC4, c.high, c.low}, c.type, c.constant);
        // Through the engine where its rules let the line be received (no
        // electrical 140 Mbit/s line).
        if (c.high == HI_140M || (c.high == HI_2M && (c.low == LO_34M || c.low == LO_45M)) ||
            (c.high == HI_8M && c.low == LO_1M5))
            continue;
        // Without this step a case equal to the current rates would change nothing, and the values
        // of an earlier case would be read.
        Elsewhere(c.low);
        ASSERT_TRUE(e.ReceivePdh(c.high, c.low)) << e.Generic().Refusal();
        Expect(c.type, c.constant);
    }
}

// The container decides the type, and the line rate still enters the constant: VC-3 is type 12 at
// both rates, with 600 at STM-1 and 814 at STM-0.
TEST_F(RtdSettings, BulkContainersGoByTheContainer)
{
    const struct {
        int32_t vc;
        int32_t rate;
        int32_t type;
        uint32_t constant;
    } cases[] = {
        {VC_TU11_VC11, v::STM1, 10, 14492}, {VC_TU12_VC11, v::STM1, 10, 14492}, {VC_VC12, v::STM1, 11, 10703},
        {VC_VC3, v::STM1, 12, 600},         {VC_VC3, v::STM0, 12, 814},         {VC_VC4, v::STM1, 13, 292},
        {VC_VC4_4C, v::STM4, 14, 200},      {VC_VC4_16C, v::STM16, 15, 134},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vc) + " at " + std::to_string(c.rate));
        // The 2 Mbit/s rates passed here would mean type 2 for a payload; getting types 10 to 15
        // shows that they are ignored for bulk.
        ExpectOf({true, true, c.rate, c.vc, HI_2M, LO_2M}, c.type, c.constant);
        // The engine takes TU-12 carried VC-11 in SONET only.
        if (c.vc == VC_TU12_VC11)
            continue;
        Elsewhere();
        ASSERT_TRUE(e.ReceiveSdh(c.vc, true, c.rate)) << e.Generic().Refusal();
        Expect(c.type, c.constant);
    }
}

// The type is the one the same rates have on a plain PDH line, but the constant is larger: 2
// Mbit/s keeps type 2 and goes from 2903 to 16393. The line rate counts too: 34 Mbit/s in VC-3 has
// 1111 at STM-1 and 1417 at STM-0.
TEST_F(RtdSettings, PayloadsInsideSdhGoByTheirRates)
{
    const struct {
        int32_t vc;
        int32_t rate;
        int32_t high;
        int32_t low;
        int32_t type;
        uint32_t constant;
    } cases[] = {
        {VC_VC12, v::STM1, HI_2M, LO_2M, 2, 16393},        {VC_VC12, v::STM1, HI_2M, LO_64K, 2, 17000},
        {VC_VC3, v::STM1, HI_34M, LO_34M, 7, 1111},        {VC_VC3, v::STM0, HI_34M, LO_34M, 7, 1417},
        {VC_VC4, v::STM1, HI_140M, LO_140M, 9, 493},       {VC_TU11_VC11, v::STM1, HI_1M5, LO_1M5, 0, 23088},
        {VC_VC3, v::STM1, HI_45M, LO_45M, 8, 1046},        {VC_VC3, v::STM0, HI_45M, LO_45M, 8, 1309},
        {VC_VC3, v::STM1, HI_34M, LO_8M, 6, 539},          {VC_VC3, v::STM0, HI_34M, LO_8M, 6, 655},
        {VC_TU11_VC11, v::STM1, HI_1M5, LO_56K, 0, 22000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vc) + " at " + std::to_string(c.rate) + " " + std::to_string(c.high) + "/" +
                     std::to_string(c.low));
        ExpectOf({true, false, c.rate, c.vc, c.high, c.low}, c.type, c.constant);
        // Back to plain 34 Mbit/s PDH before each case, so that receiving the SDH structure is a
        // change and the autos derive both values anew.
        Elsewhere();
        ASSERT_TRUE(e.ReceiveSdh(c.vc, false, c.rate, c.high, c.low)) << e.Generic().Refusal();
        Expect(c.type, c.constant);
    }
}

TEST_F(RtdSettings, FiftySixKilobitsUnderAnotherHighRateKeepsTheType)
{
    for (int32_t high : {HI_2M, HI_34M, HI_140M, HI_8M}) {
        SCOPED_TRACE(high);
        // A marker value: RtdTypeOf must return false and leave its output untouched, so 99 has to
        // survive the call.
        int32_t type = 99;
        EXPECT_FALSE(RtdTypeOf({false, false, 0, VC_VC4, high, LO_56K}, &type));
        EXPECT_EQ(type, 99);
        EXPECT_EQ(RtdCalConstantOf({false, false, 0, VC_VC4, high, LO_56K}), 0u);
    }
    ASSERT_TRUE(e.ReceivePdh(HI_34M, LO_34M));
    Expect(7, 190);
    // Whether the engine accepts this rate is left open. If it does, the type stays 7 from the 34
    // Mbit/s line while the constant drops from 190 to 0.
    const std::string refused = e.Refused([] { ppParamRxPdhLoRate[0]->Write(LO_56K, 0); });
    if (refused == "(accepted)") {
        // The constant table gives nothing there.
        Expect(7, 0);
    }
}

TEST_F(RtdSettings, ARateChangeReplacesAConstantTakenOverFromACalibration)
{
    ASSERT_TRUE(e.ReceivePdh(HI_34M, LO_34M));
    ASSERT_TRUE(e.ReceivePdh(HI_2M, LO_2M));
    // Stands for the constant taken over from a calibration: a direct write holds as long as the
    // rates stay the same.
    ASSERT_TRUE(e.Write([] { ppParamRtdCalConst[0]->Write(3100, 0); }));
    Expect(2, 3100);
    ASSERT_TRUE(e.Write([] { ppParamRxPdhHiRate[0]->Write(HI_8M, 0); }));
    Expect(4, 926);
    // Going back to 2 Mbit/s gives the table's 2903, not the 3100 written before: the earlier
    // constant is not remembered.
    ASSERT_TRUE(e.Write([] { ppParamRxPdhHiRate[0]->Write(HI_2M, 0); }));
    Expect(2, 2903);
}

TEST_F(RtdSettings, RepeatCannotChangeWhileTheDelayRuns)
{
    ASSERT_TRUE(e.ReceivePdh(HI_2M, LO_2M));
    // The same write is accepted before the start, so the refusal below comes from the running
    // measurement and not from the parameter.
    ASSERT_EQ(e.Refused([] { ppParamRtdRepeat[0]->Write(true, 0); }), "(accepted)");
    ASSERT_TRUE(e.Start());
    EXPECT_EQ(e.Refused([] { ppParamRtdRepeat[0]->Write(false, 0); }), "Can't change RTD Repeat whilst running");
    // The refused write must leave the old value in place.
    EXPECT_TRUE(ppParamRtdRepeat[0]->Read(0));
    EXPECT_FALSE(e.Stop());
    // Once the run is stopped, the rule lets the change through again.
    EXPECT_EQ(e.Refused([] { ppParamRtdRepeat[0]->Write(false, 0); }), "(accepted)");
}

TEST_F(RtdSettings, OnlyTheRepeatIsSaved)
{
    // One line for the whole block means that the type, the constant and the calibration mode are
    // not saved; the type and constant are derived from the received structure.
    const std::vector<std::string> lines = e.Generic().BlockParameterLines(EBlock::RtdRx);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" RX:RTD:REP "), std::string::npos) << lines[0];
    EXPECT_EQ(ppParamRtdCal[0]->Read(0), 0);
}

}  // namespace
