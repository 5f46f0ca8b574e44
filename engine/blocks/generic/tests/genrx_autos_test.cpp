// The structure auto classes on parameters of their own (as the transmitter
// binds them), and the Contains questions about any signal.

#include <gtest/gtest.h>

#include <memory>

#include "engine/blocks/generic/GenRxAutos.h"
#include "engine/blocks/generic/GenRxContains.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"

using namespace blocktest::values;

namespace {

// A signal description of its own and one transaction at a time on it.
class AutoBench : public ::testing::Test {
protected:
    void TearDown() override { g_nTestMode = 0; }

    void Begin() { manager.StartWrite(0); }
    void End() { manager.Execute(0); }
    // A committed value, written directly so that no auto moves it.
    template <typename TParameter, typename TValue>
    void Commit(TParameter& parameter, TValue value)
    {
        Begin();
        parameter.Write(value, 0);
        End();
    }

    CParamManager manager{nullptr, nullptr};
    CEnumParameter line{&manager, 3, "L", nullptr, nullptr, PDH};
    CEnumParameter portType{&manager, 2, "P", nullptr, nullptr, EL};
    CEnumParameter sdhRate{&manager, 4, "R", nullptr, nullptr, STM1};
    CEnumParameter otnRate{&manager, 1, "O", nullptr, nullptr, 0};
    CEnumParameter otnMapping{&manager, 3, "M", nullptr, nullptr, PRBS};
    CEnumParameter auType{&manager, 2, "A", nullptr, nullptr, AU4};
    CEnumParameter vcType{&manager, 7, "V", nullptr, nullptr, VC12};
    CEnumParameter hiRate{&manager, 6, "H", nullptr, nullptr, HI_2M};
    CEnumParameter loRate{&manager, 8, "LO", nullptr, nullptr, LO_2M};
    CBoolParameter containsSdh{&manager, nullptr, nullptr, false};
    CBoolParameter containsPdh{&manager, nullptr, nullptr, true};
    CBoolParameter sonet{&manager, nullptr, nullptr, false};
    CBoolParameter quick{&manager, nullptr, nullptr, false};
    CBoolParameter bulk{&manager, nullptr, nullptr, false};
    CBoolParameter flag{&manager, nullptr, nullptr, false};
    CBoolParameter pdhLine{&manager, nullptr, nullptr, true};
    CBoolParameter balanced{&manager, nullptr, nullptr, false};
};

TEST_F(AutoBench, PortTypeFollowsTheLineAndKeepsAnElectricalStm1)
{
    struct SCase {
        int testMode;
        int committed;
        int line;
        int rate;
        int expected;
    };
    const SCase cases[] = {
        {0, EL, SDH, STM4, OPT},  {0, EL, SDH, STM16, OPT}, {0, EL, SDH, STM1, EL},
        {0, OPT, SDH, STM1, OPT}, {0, EL, SDH, STM0, EL},   {0, EL, OTN, STM1, OPT},
        {0, OPT, PDH, STM4, EL},  {3, EL, SDH, STM1, OPT},  {3, EL, SDH, STM0, OPT},
    };
    CPortTypeAuto a(&line, &sdhRate, &portType);
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.testMode << " line " << c.line << " rate " << c.rate);
        g_nTestMode = c.testMode;
        Commit(line, c.line == PDH ? SDH : PDH);
        Commit(portType, c.committed);
        Begin();
        sdhRate.Write(c.rate, 0);
        line.Write(c.line, 0);
        EXPECT_EQ(portType.ReadNew(0), c.expected);
        End();
    }
}

TEST_F(AutoBench, SdhRateFollowsOtu1AndTheJitterTestMode)
{
    CSdhRateAuto a(&line, &otnRate, &sdhRate);
    Commit(sdhRate, STM4);
    Commit(line, OTN);
    EXPECT_EQ(sdhRate.Read(0), STM16);
    Commit(sdhRate, STM4);
    Commit(line, SDH);
    EXPECT_EQ(sdhRate.Read(0), STM4);  // the committed rate stays
    g_nTestMode = 3;
    Commit(line, OTN);
    EXPECT_EQ(sdhRate.Read(0), STM1);
}

TEST_F(AutoBench, ContainsPdhAndSdhFollowLineMappingAndBulk)
{
    struct SCase {
        int line;
        int mapping;
        bool bulk;
        bool pdh;
        bool sdh;
    };
    const SCase cases[] = {
        {PDH, PRBS, false, true, false},  {SDH, PRBS, false, true, true}, {SDH, PRBS, true, false, true},
        {OTN, PRBS, false, false, false}, {OTN, SYNC, false, true, true}, {OTN, ASYNC, false, true, true},
        {OTN, SYNC, true, false, true},
    };
    CBoolParameter pdh(&manager, nullptr, nullptr, true);
    CPdhAuto p(&line, &bulk, &otnMapping, &pdh);
    CSdhContainsAuto s(&line, &otnMapping, &containsSdh);
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " mapping " << c.mapping << " bulk " << c.bulk);
        Begin();
        line.Write(c.line, 0);
        otnMapping.Write(c.mapping, 0);
        bulk.Write(c.bulk, 0);
        End();
        EXPECT_EQ(pdh.Read(0), c.pdh);
        EXPECT_EQ(containsSdh.Read(0), c.sdh);
    }
}

TEST_F(AutoBench, VcTypeStepsDownToWhatTheRateAndAuTypeCarry)
{
    struct SCase {
        const char* name;
        int committed;
        int rate;
        int au;
        bool sonet;
        bool quickBert;
        int expected;
    };
    const SCase cases[] = {
        {"VC-4-16c on STM-1", VC4_16C, STM1, AU4, false, false, VC4},
        {"VC-4-16c on STM-0 in an AU-3", VC4_16C, STM0, AU3, false, false, VC3},
        {"VC-4-16c on STM-4", VC4_16C, STM4, AU4, false, false, VC4_4C},
        {"VC-4-16c on STM-16", VC4_16C, STM16, AU4, false, false, VC4_16C},
        {"VC-4 in an AU-3", VC4, STM4, AU3, false, false, VC3},
        {"STS-3c in SONET", VC4, STM1, AU3, true, false, VC4},
        {"TU-11 in an AU-4", TU11_VC11, STM1, AU4, false, false, VC3},
        {"VT1.5 in SONET", TU11_VC11, STM1, AU4, true, false, TU11_VC11},
        {"TU-11 in an AU-3", TU11_VC11, STM1, AU3, false, false, TU11_VC11},
        {"TU-12 carrying VC-11", TU12_VC11, STM1, AU3, false, false, TU11_VC11},
        {"TU-12 carrying VC-11 in quick BERT", TU12_VC11, STM1, AU3, false, true, VC3},
        {"VC-12 in quick BERT", VC12, STM1, AU4, false, true, VC3},
        {"VC-12", VC12, STM0, AU3, false, false, VC12},
        {"VC-3 stays", VC3, STM0, AU3, false, true, VC3},
    };
    CVcAuto a(&containsSdh, &sonet, &quick, &auType, &vcType, &sdhRate);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Commit(vcType, c.committed);
        Begin();
        sonet.Write(c.sonet, 0);
        quick.Write(c.quickBert, 0);
        auType.Write(c.au, 0);
        sdhRate.Write(c.rate, 0);
        containsSdh.Write(!containsSdh.Read(0), 0);  // runs the auto whatever else changed
        EXPECT_EQ(vcType.ReadNew(0), c.expected);
        manager.Recover(0);
    }
}

TEST_F(AutoBench, LowRateMovesIntoTheHighRate)
{
    struct SCase {
        int hi;
        int committed;
        bool quickTest;
        int expected;
    };
    const SCase cases[] = {
        {HI_2M, LO_64K, false, LO_64K},   {HI_2M, LO_34M, false, LO_2M},    {HI_34M, LO_8M, false, LO_8M},
        {HI_34M, LO_140M, false, LO_34M}, {HI_140M, LO_2M, false, LO_140M}, {HI_1M5, LO_64K, false, LO_64K},
        {HI_1M5, LO_64K, true, LO_1M5},   {HI_1M5, LO_56K, true, LO_1M5},   {HI_1M5, LO_45M, false, LO_1M5},
        {HI_45M, LO_1M5, true, LO_1M5},   {HI_45M, LO_64K, true, LO_45M},   {HI_45M, LO_56K, false, LO_56K},
        {HI_45M, LO_2M, false, LO_45M},   {HI_8M, LO_2M, false, LO_2M},     {HI_8M, LO_34M, false, LO_8M},
    };
    CLoRateAuto a(&hiRate, &quick, &loRate);
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "hi " << c.hi << " lo " << c.committed << " quick " << c.quickTest);
        Commit(hiRate, c.hi == HI_2M ? HI_8M : HI_2M);
        Commit(loRate, c.committed);
        Begin();
        quick.Write(c.quickTest, 0);
        hiRate.Write(c.hi, 0);
        EXPECT_EQ(loRate.ReadNew(0), c.expected);
        manager.Recover(0);
    }
}

TEST_F(AutoBench, HighRateFollowsTheContainerAndLeaves140mOnAPdhLine)
{
    struct SCase {
        bool sdh;
        bool isBulk;
        int vc;
        bool onPdh;
        int committed;
        int expected;
    };
    const SCase cases[] = {
        {true, false, TU11_VC11, false, HI_2M, HI_1M5}, {true, false, TU12_VC11, false, HI_2M, HI_1M5},
        {true, false, VC12, false, HI_45M, HI_2M},      {true, false, VC3, false, HI_45M, HI_45M},
        {true, false, VC3, false, HI_2M, HI_34M},       {true, false, VC4, false, HI_2M, HI_140M},
        {true, false, VC4_4C, false, HI_45M, HI_45M},   {true, true, VC12, false, HI_45M, HI_45M},
        {false, false, VC12, true, HI_140M, HI_2M},     {false, false, VC12, true, HI_34M, HI_34M},
        {false, false, VC4, false, HI_140M, HI_140M},
    };
    CHiRateAuto a(&containsSdh, &bulk, &vcType, &pdhLine, &hiRate);
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "sdh " << c.sdh << " bulk " << c.isBulk << " vc " << c.vc);
        Commit(hiRate, c.committed);
        Begin();
        containsSdh.Write(c.sdh, 0);
        bulk.Write(c.isBulk, 0);
        pdhLine.Write(c.onPdh, 0);
        vcType.Write(c.vc == VC12 ? VC3 : VC12, 0);
        vcType.Write(c.vc, 0);
        EXPECT_EQ(hiRate.ReadNew(0), c.expected);
        manager.Recover(0);
    }
}

TEST_F(AutoBench, BalancedIsRequiredAtDs1AndAChoiceAtE1)
{
    CBalancedAuto a(&pdhLine, &hiRate, &balanced);
    const struct {
        int hi;
        bool committed;
        bool expected;
    } cases[] = {
        {HI_1M5, false, true},  {HI_2M, true, true},   {HI_2M, false, false}, {HI_34M, true, false},
        {HI_140M, true, false}, {HI_45M, true, false}, {HI_8M, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hi " << c.hi << " committed " << c.committed);
        Commit(hiRate, c.hi == HI_1M5 ? HI_2M : HI_1M5);
        Commit(balanced, c.committed);
        Begin();
        hiRate.Write(c.hi, 0);
        EXPECT_EQ(balanced.ReadNew(0), c.expected);
        manager.Recover(0);
    }
    // Off a PDH line, never balanced.
    Commit(balanced, true);
    Commit(pdhLine, false);
    EXPECT_FALSE(balanced.Read(0));
}

TEST_F(AutoBench, SonetModeAndJitterFollowTheOperatingMode)
{
    CEnumParameter mode(&manager, 4, "W", nullptr, nullptr, 0);
    CBoolParameter normal(&manager, nullptr, nullptr, false);
    CBoolParameter ds1(&manager, nullptr, nullptr, false);
    CBoolParameter ds3(&manager, nullptr, nullptr, true);
    CBoolParameter sonetJitter(&manager, nullptr, nullptr, false);
    CBoolParameter jitter(&manager, nullptr, nullptr, false);
    CSonetAuto s(&mode, &sonet);
    CJitterAuto j(&mode, &normal, &ds1, &ds3, &sonetJitter, &jitter);
    Commit(mode, 2);
    EXPECT_TRUE(sonet.Read(0));
    EXPECT_TRUE(jitter.Read(0));  // the DS3 choice
    Commit(mode, 0);
    EXPECT_TRUE(sonet.Read(0));  // kept after leaving the edition's modes
    EXPECT_FALSE(jitter.Read(0));
    Commit(normal, true);
    EXPECT_TRUE(jitter.Read(0));
    Commit(sonet, false);
    Commit(mode, 3);
    EXPECT_TRUE(sonet.Read(0));
    EXPECT_FALSE(jitter.Read(0));
}

TEST_F(AutoBench, RunTimeInSeconds)
{
    CEnumParameter unit(&manager, 5, "U", nullptr, nullptr, 0);
    CUint32Parameter number(&manager, "N", nullptr, 10, 60, 1);
    CUint32Parameter runTime(&manager, nullptr, nullptr, 10, UINT32_MAX, 0);
    CRunTimeAuto a(&unit, &number, &runTime);
    const struct {
        int unit;
        uint32_t number;
        uint32_t seconds;
    } cases[] = {{0, 45, 45}, {1, 10, 600}, {2, 3, 10800}, {3, 60, 60u * 86400u}, {4, 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit);
        Begin();
        unit.Write(c.unit, 0);
        number.Write(c.number, 0);
        End();
        EXPECT_EQ(runTime.Read(0), c.seconds);
    }
}

// Flag true: the transmitter follows the receiver's setting (or has no PDH or
// SDH); flag false: each computes as its base.
TEST_F(AutoBench, TransmitterVariantsFollowTheirSourceWhileFlagged)
{
    CEnumParameter txVc(&manager, 7, "TV", nullptr, nullptr, VC12);
    CEnumParameter txAu(&manager, 2, "TA", nullptr, nullptr, AU4);
    CBoolParameter txBulk(&manager, nullptr, nullptr, false);
    CEnumParameter txRate(&manager, 4, "TR", nullptr, nullptr, STM1);
    CBoolParameter txPdh(&manager, nullptr, nullptr, true);
    CBoolParameter txSdh(&manager, nullptr, nullptr, false);
    CTxVcAuto vc(&containsSdh, &sonet, &quick, &auType, &txVc, &sdhRate, &flag, &vcType);
    CTxAuAuto au(&containsSdh, &sdhRate, &txAu, &flag, &auType);
    CTxBulkAuto bk(&containsSdh, &quick, &vcType, &txBulk, &flag, &bulk);
    CTxSdhRateAuto rate(&line, &otnRate, &sdhRate, &flag, &txRate);
    CTxPdhAuto pdh(&flag, &line, &bulk, &otnMapping, &txPdh);
    CTxSdhContainsAuto sdh(&flag, &line, &otnMapping, &txSdh);

    // The receiver's settings change while flagged: the transmitter takes them.
    Begin();
    flag.Write(true, 0);
    line.Write(SDH, 0);
    containsSdh.Write(true, 0);
    vcType.Write(VC3, 0);
    auType.Write(AU3, 0);
    bulk.Write(true, 0);
    sdhRate.Write(STM4, 0);
    End();
    EXPECT_EQ(txVc.Read(0), VC3);
    EXPECT_EQ(txAu.Read(0), AU3);
    EXPECT_TRUE(txBulk.Read(0));
    EXPECT_EQ(txRate.Read(0), STM4);
    EXPECT_FALSE(txPdh.Read(0));
    EXPECT_FALSE(txSdh.Read(0));

    // Unflagged: the base rules (STM-0 forces AU-3, VC-4 does not fit it, an
    // SDH line contains SDH; without the flag the SDH rate ignores the test mode).
    g_nTestMode = 3;
    Begin();
    flag.Write(false, 0);
    bulk.Write(false, 0);
    sdhRate.Write(STM0, 0);
    txVc.Write(VC4, 0);
    End();
    Begin();
    auType.Write(AU4, 0);
    line.Write(OTN, 0);
    line.Write(SDH, 0);
    End();
    EXPECT_EQ(txAu.Read(0), AU3);
    EXPECT_EQ(txVc.Read(0), VC3);
    EXPECT_EQ(txRate.Read(0), STM4);  // committed, not the jitter mode's STM-1
    EXPECT_TRUE(txPdh.Read(0));
    EXPECT_TRUE(txSdh.Read(0));
    Commit(line, OTN);
    EXPECT_EQ(txRate.Read(0), STM16);
}

TEST(GenRxContains, AnswersForAnySignal)
{
    CParamManager manager(nullptr, nullptr);
    CBoolParameter valid(&manager, nullptr, nullptr, true);
    CEnumParameter hi(&manager, 6, "H", nullptr, nullptr, HI_2M);
    CEnumParameter lo(&manager, 8, "L", nullptr, nullptr, LO_2M);
    using FContains = bool (*)(CBoolParameter*, CEnumParameter*, CEnumParameter*, uint8_t);
    struct SCase {
        const char* name;
        FContains contains;
        int hi;
        int lo;
        bool expected;
    };
    const SCase cases[] = {
        {"8M line", Contains8M, HI_8M, LO_8M, true},
        {"8M in 34M", Contains8M, HI_34M, LO_8M, true},
        {"8M in 140M", Contains8M, HI_140M, LO_2M, true},
        {"8M from a 34M low rate", Contains8M, HI_34M, LO_34M, false},
        {"2M line", Contains2M, HI_2M, LO_2M, true},
        {"2M in 8M", Contains2M, HI_8M, LO_64K, true},
        {"2M under an 8M low rate", Contains2M, HI_8M, LO_8M, false},
        {"34M in 140M", Contains34M, HI_140M, LO_34M, true},
        {"34M in 8M", Contains34M, HI_8M, LO_8M, false},
        {"140M whatever the low rate", Contains140M, HI_140M, LO_56K, true},
        {"140M from 34M", Contains140M, HI_34M, LO_34M, false},
        {"1M5 in 45M", Contains1M5, HI_45M, LO_56K, true},
        {"1M5 under a 45M low rate", Contains1M5, HI_45M, LO_45M, false},
        {"1M5 line", Contains1M5, HI_1M5, LO_1M5, true},
        {"45M", Contains45M, HI_45M, LO_45M, true},
        {"45M from 1M5", Contains45M, HI_1M5, LO_1M5, false},
        {"64K whatever the high rate", Contains64K, HI_45M, LO_64K, true},
        {"64K from 56K", Contains64K, HI_1M5, LO_56K, false},
        {"56K", Contains56K, HI_2M, LO_56K, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        manager.StartWrite(0);
        hi.Write(c.hi, 0);
        lo.Write(c.lo, 0);
        // New values decide.
        EXPECT_EQ(c.contains(&valid, &hi, &lo, 0), c.expected);
        valid.Write(false, 0);
        EXPECT_FALSE(c.contains(&valid, &hi, &lo, 0));
        manager.Recover(0);
    }
}

}  // namespace
