// The sequence block's configuration side in the engine: the masks against
// the standards' corner points at every scan frequency, the scan tables, the
// run parameters with their status bits, the multi-pattern settings with
// their rules, limits and auto, the loop rules, the results, and the block
// built for one and for two instances.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/blocks/sequence/tests/support/SequenceTestSupport.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/SequenceManager.h"

namespace {

using seqtest::CSequenceEngine;

struct SCorner {
    double hz;
    double y;
};

// A mask from its standard's corner points: log-log (tolerance, UI) or
// log-linear (transfer, dB) between them, nothing outside.
double Standard(const std::vector<SCorner>& corners, bool logY, double hz)
{
    for (size_t n = 0; n < corners.size(); ++n) {
        if (hz == corners[n].hz)
            return corners[n].y;
        if (n + 1 < corners.size() && hz > corners[n].hz && hz < corners[n + 1].hz) {
            const double t = std::log10(hz / corners[n].hz) / std::log10(corners[n + 1].hz / corners[n].hz);
            if (logY)
                return std::pow(10.0, std::log10(corners[n].y) + t * std::log10(corners[n + 1].y / corners[n].y));
            return corners[n].y + t * (corners[n + 1].y - corners[n].y);
        }
    }
    return 0.0;
}

void ExpectNearly(double expected, float actual)
{
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected) + 1e-6);
}

class SequenceSettings : public ::testing::Test {
protected:
    CSequenceEngine engine;
};

TEST_F(SequenceSettings, ToleranceMasksFollowTheStandardsAtEveryScanFrequency)
{
    const struct {
        const CLineList* mask;
        const char* name;
        const uint32_t* table;
        std::vector<SCorner> corners;
    } cases[] = {
        // GR-499 DS1 and DS3 categories, G.823 2048 and 34368 kbit/s, G.825 STM-1.
        {pMtjMask1M5, "GR-499 DS1 Mask", MtjScanFreq1M5, {{10, 5}, {500, 5}, {8000, 0.1}, {40000, 0.1}}},
        {pMtjMask2M,
         "ITU-T G.823 2M Mask",
         MtjScanFreq2M,
         {{2, 15}, {20, 1.5}, {2400, 1.5}, {18000, 0.2}, {100000, 0.2}}},
        {pMtjMask34M,
         "ITU-T G.823 34M Mask",
         MtjScanFreq34M,
         {{4.4, 34.4}, {100, 1.5}, {1000, 1.5}, {10000, 0.15}, {800000, 0.15}}},
        {pMtjMask45M, "GR-499 45M Mask", MtjScanFreq45M, {{10, 5}, {2300, 5}, {60000, 0.1}, {300000, 0.1}}},
        {pMtjMaskStm1,
         "ITU-T G.825 STM1 Mask",
         MtjScanFreqStm1,
         {{19.3, 39}, {500, 1.5}, {6500, 1.5}, {65000, 0.15}, {1300000, 0.15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.mask, nullptr);
        EXPECT_STREQ(c.mask->getName(), c.name);
        for (int i = 0; i < kMtjScanFrequencies; ++i) {
            SCOPED_TRACE(c.table[i]);
            ExpectNearly(Standard(c.corners, true, c.table[i]), c.mask->getY(static_cast<float>(c.table[i])));
        }
    }
    // The DS3 scan's last frequency lies past its mask; the E1 scan starts
    // above its mask's first point.
    EXPECT_EQ(pMtjMask45M->getY(400000.0f), 0.0f);
    EXPECT_EQ(pMtjMask2M->getY(20.0f), 1.5f);
    EXPECT_FLOAT_EQ(pMtjMask2M->getY(2.0f), 15.0f);
}

TEST_F(SequenceSettings, TransferMasksFollowTheStandardsAtEveryScanPoint)
{
    const struct {
        const CLineList* mask;
        const char* name;
        const JtfScanTuple* points;
        int32_t count;
        std::vector<SCorner> corners;
    } cases[] = {
        // GR-499 DS1 and DS3, G.735 for 2048 kbit/s, G.751 for 34368 kbit/s, G.958 for STM-1.
        {pJtfMask1M5, "Bellcore GR-499 Mask", JtfScan1M5, 7, {{10, 0.1}, {350, 0.1}, {2500, -34}, {15000, -49.5}}},
        {pJtfMask2M, "ITU-T G.735 Mask", JtfScan2M, 6, {{10, 0.5}, {36000, 0.5}, {100000, -8.4}}},
        {pJtfMask34M, "ITU-T G.751 Mask", JtfScan34M, 8, {{10, 0.5}, {300, 0.5}, {3000, -19.5}, {800000, -19.5}}},
        {pJtfMask45M, "Bellcore GR-499 Mask", JtfScan45M, 5, {{10, 0.1}, {1000, 0.1}, {15000, -23.4}}},
        {pJtfMaskStm1, "ITU-T G.958 Mask", JtfScanStm1, 6, {{10, 0.1}, {130000, 0.1}, {1300000, -19.9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.mask, nullptr);
        EXPECT_STREQ(c.mask->getName(), c.name);
        for (int32_t i = 0; i < c.count; ++i) {
            SCOPED_TRACE(c.points[i].frequency);
            ExpectNearly(Standard(c.corners, false, c.points[i].frequency),
                         c.mask->getY(static_cast<float>(c.points[i].frequency)));
        }
    }
    // The STM-1 scan starts above its mask's first point.
    EXPECT_FLOAT_EQ(pJtfMaskStm1->getY(100.0f), 0.1f);
}

TEST_F(SequenceSettings, ScanTablesHaveTheirPointsInRisingFrequency)
{
    EXPECT_EQ(ScanPoints(MtjScanFreq1M5), 8);
    const struct {
        const char* name;
        int32_t points;
        int32_t expected;
        const JtfScanTuple* table;
    } cases[] = {{"DS1", ScanPoints(JtfScan1M5), 7, JtfScan1M5},
                 {"E1", ScanPoints(JtfScan2M), 6, JtfScan2M},
                 {"E3", ScanPoints(JtfScan34M), 8, JtfScan34M},
                 {"DS3", ScanPoints(JtfScan45M), 5, JtfScan45M},
                 {"STM-1", ScanPoints(JtfScanStm1), 6, JtfScanStm1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.points, c.expected);
        EXPECT_LE(c.points, kJtfScanPoints);
        for (int32_t i = 1; i < c.points; ++i)
            EXPECT_LT(c.table[i - 1].frequency, c.table[i].frequency);
    }
    for (const uint32_t* table : {MtjScanFreq1M5, MtjScanFreq2M, MtjScanFreq34M, MtjScanFreq45M, MtjScanFreqStm1})
        for (int i = 1; i < kMtjScanFrequencies; ++i)
            EXPECT_LT(table[i - 1], table[i]);
    EXPECT_EQ(JtfScanStm1[2].frequency, 10000u);
    EXPECT_EQ(JtfScanStm1[2].amplitude, 0.975f);
}

TEST_F(SequenceSettings, AFreshInstanceSavesNoSequenceLineAndMultiPatternModeShowsTheSlots)
{
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Sequence), std::vector<std::string>{});
    ASSERT_TRUE(engine.Write([] { ppParamDs1MultiBert[0]->Write(true, 0); }));
    std::vector<std::string> keys;
    for (int k = 1; k <= 8; ++k)
        for (const char* family : {"DS1:MULTI:EN:", "DS1:MULTI:PATT:", "DS1:MULTI:TIME:"})
            keys.push_back(family + std::to_string(k));
    keys.push_back("DS1:MULTI:CONT");
    keys.push_back("DS1:MULTI:COUNT");
    std::vector<std::string> named;
    for (CParameter* p : engine.Generic().BlockParameters(EBlock::Sequence))
        if (p->getName() != nullptr)
            named.push_back(p->getName());
    EXPECT_EQ(named, keys);
    // Continuous by default: the count is not valid and writes no line.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Sequence).size(), keys.size() - 1);

    const int32_t patterns[] = {PATT_FIX0000, PATT_3IN24,   PATT_1IN8, PATT_2IN8,
                                PATT_FIX1010, PATT_FIX1111, PATT_QRSS, PATT_PRBS15};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(ppParamDs1MultiBertPatt[k]->Read(0), patterns[k]);
        EXPECT_FALSE(ppParamDs1MultiBertEn[k]->Read(0));
        EXPECT_EQ(ppParamDs1MultiBertTime[k]->Read(0), 15u);
        EXPECT_TRUE(ppParamDs1MultiBertTime[k]->IsValid(0));
    }
    EXPECT_STREQ(ppParamDs1MultiBertPatt[2]->getValueString(0), "1IN8");
    EXPECT_TRUE(ppParamDs1MultiBertContinuous[0]->Read(0));
    EXPECT_EQ(ppParamDs1MultiBertCount[0]->Read(0), 1u);
}

TEST_F(SequenceSettings, TheCountAppliesInMultiPatternModeWhenNotContinuous)
{
    const struct {
        bool mode;
        bool continuous;
        bool valid;
    } cases[] = {{false, true, false}, {false, false, false}, {true, true, false}, {true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.continuous));
        ASSERT_TRUE(engine.Write([&] {
            ppParamDs1MultiBert[0]->Write(c.mode, 0);
            ppParamDs1MultiBertContinuous[0]->Write(c.continuous, 0);
        }));
        EXPECT_EQ(ppParamDs1MultiBertCountValid[0]->Read(0), c.valid);
        EXPECT_EQ(ppParamDs1MultiBertCount[0]->IsValid(0), c.valid);
    }
}

TEST_F(SequenceSettings, MultiPatternLimitsAndRules)
{
    const struct {
        const char* name;
        std::function<void()> writes;
        const char* refusal;
    } cases[] = {
        {"time 1", [] { ppParamDs1MultiBertTime[5]->Write(1, 0); }, "(accepted)"},
        {"time 3599", [] { ppParamDs1MultiBertTime[5]->Write(3599, 0); }, "(accepted)"},
        {"time 0", [] { ppParamDs1MultiBertTime[5]->Write(0, 0); }, "Number DS1:MULTI:TIME:6 out of range 1<0<3599"},
        {"time 3600", [] { ppParamDs1MultiBertTime[5]->Write(3600, 0); },
         "Number DS1:MULTI:TIME:6 out of range 1<3600<3599"},
        {"count 0", [] { ppParamDs1MultiBertCount[0]->Write(0, 0); }, "Number DS1:MULTI:COUNT out of range 1<0<999"},
        {"count 999", [] { ppParamDs1MultiBertCount[0]->Write(999, 0); }, "(accepted)"},
        {"pattern DWORD", [] { ppParamDs1MultiBertPatt[3]->Write(PATT_DWORD, 0); },
         "Invalid pattern whilst in MultiBert mode"},
        {"pattern DWORD32_1", [] { ppParamDs1MultiBertPatt[3]->Write(PATT_DWORD32_1, 0); },
         "Invalid pattern whilst in MultiBert mode"},
        {"pattern DWORD32_10", [] { ppParamDs1MultiBertPatt[3]->Write(PATT_DWORD32_10, 0); },
         "Invalid pattern whilst in MultiBert mode"},
        {"pattern 2IN8", [] { ppParamDs1MultiBertPatt[3]->Write(PATT_2IN8, 0); }, "(accepted)"},
        {"pattern 29", [] { ppParamDs1MultiBertPatt[3]->Write(29, 0); }, "Enum DS1:MULTI:PATT:4 out of range 29<29"},
        {"pattern -1", [] { ppParamDs1MultiBertPatt[3]->Write(-1, 0); },
         "Enum DS1:MULTI:PATT:4 out of range 4294967295<29"},
        {"pattern with the run",
         [] {
             ppDs1MultiBertParamMeasure[0]->Write(true, 0);
             ppParamDs1MultiBertPatt[1]->Write(PATT_QRSS, 0);
         },
         "Can't change Pattern whilst MultiBert is running"},
        {"enable with the run",
         [] {
             ppDs1MultiBertParamMeasure[0]->Write(true, 0);
             ppParamDs1MultiBertEn[7]->Write(true, 0);
         },
         "Can't change Enable whilst MultiBert is running"},
        {"time with the run",
         [] {
             ppDs1MultiBertParamMeasure[0]->Write(true, 0);
             ppParamDs1MultiBertTime[0]->Write(20, 0);
         },
         "Can't change time whilst MultiBert is running"},
    };
    for (bool mode : {false, true}) {
        ASSERT_TRUE(engine.Write([&] { ppParamDs1MultiBert[0]->Write(mode, 0); }));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (mode ? " in the mode" : " out of it"));
            const std::string before = engine.Generic().Saved();
            const std::string refusal = engine.Refused(c.writes);
            EXPECT_EQ(refusal, c.refusal);
            if (refusal != "(accepted)") {
                EXPECT_EQ(engine.Generic().Saved(), before);
            }
        }
    }
}

TEST_F(SequenceSettings, LoopRunParametersNeedTheirTransmitStructure)
{
    using blocktest::values::PDH;
    const auto transmit = [](int32_t high, int32_t low) {
        return [high, low] {
            ppParamTxLine[0]->Write(PDH, 0);
            ppParamTxPdhHiRate[0]->Write(high, 0);
            ppParamTxPdhLoRate[0]->Write(low, 0);
        };
    };
    ASSERT_TRUE(engine.Write(transmit(HI_45M, LO_45M)));
    const struct {
        const char* name;
        CBoolParameter** run;
        const char* refusal;
    } noDs1[] = {
        {"DS1 up", ppDs1LoopInbandUpParam, "DS1 Loop only valid when in DS1 mode"},
        {"DS1 down", ppDs1LoopInbandDownParam, "DS1 Loop only valid when in DS1 mode"},
        {"DS1 send", ppDs1LoopInbandSendParam, "DS1 Loop only valid when in DS1 mode"},
        {"Adtran arm", ppDs1LoopAdtranArmParam, "(accepted)"},
        {"Adtran disarm", ppDs1LoopAdtranDisarmParam, "(accepted)"},
        {"Adtran query parameters", ppDs1LoopAdtranQueryParamParam, "(accepted)"},
        {"Adtran query loop", ppDs1LoopAdtranQueryLoopParam, "(accepted)"},
        {"E1 up", ppE1LoopUpParam, "2M Loop only valid when in 2M mode"},
        {"E1 down", ppE1LoopDownParam, "2M Loop only valid when in 2M mode"},
    };
    for (const auto& c : noDs1) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine.Refused([&] { c.run[0]->Write(true, 0); }), c.refusal);
        ASSERT_TRUE(engine.Write([&] { c.run[0]->Write(false, 0); }));
    }

    // A DS1 in the structure; dropping it while looping is refused.
    ASSERT_TRUE(engine.Write(transmit(HI_1M5, LO_1M5)));
    ASSERT_EQ(engine.Refused([] { ppDs1LoopInbandUpParam[0]->Write(true, 0); }), "(accepted)");
    EXPECT_EQ(engine.Refused(transmit(HI_2M, LO_2M)), "DS1 Loop only valid when in DS1 mode");
    EXPECT_EQ(ppParamTxPdhHiRate[0]->Read(0), HI_1M5);
    ASSERT_TRUE(engine.Write([] { ppDs1LoopInbandUpParam[0]->Write(false, 0); }));

    // An E1 loop needs the 2M line and a 64k channel.
    ASSERT_TRUE(engine.Write(transmit(HI_2M, LO_2M)));
    EXPECT_EQ(engine.Refused([] { ppE1LoopUpParam[0]->Write(true, 0); }), "2M Loop only valid when in 64k mode");
    EXPECT_EQ(engine.Refused([] { ppE1LoopDownParam[0]->Write(true, 0); }), "2M Loop only valid when in 64k mode");
    ASSERT_TRUE(engine.Write(transmit(HI_2M, LO_64K)));
    EXPECT_EQ(engine.Refused([] { ppE1LoopUpParam[0]->Write(true, 0); }), "(accepted)");
}

TEST_F(SequenceSettings, The45MFeacStaysWhileADs3LoopRuns)
{
    for (CBoolParameter** run : {ppDs3LoopUpParam, ppDs3LoopDownParam}) {
        SCOPED_TRACE(run == ppDs3LoopUpParam ? "up" : "down");
        EXPECT_EQ(engine.Refused([&] {
            run[0]->Write(true, 0);
            ppParamTx45MFeac[0]->Write(1, 0);
        }),
                  "Can't change 45M FEAC whilst looping");
        ASSERT_TRUE(engine.Write([&] { run[0]->Write(true, 0); }));
        EXPECT_EQ(engine.Refused([] { ppParamTx45MFeac[0]->Write(2, 0); }), "Can't change 45M FEAC whilst looping");
        EXPECT_EQ(ppParamTx45MFeac[0]->Read(0), 0);
        ASSERT_TRUE(engine.Write([&] { run[0]->Write(false, 0); }));
    }
    EXPECT_EQ(engine.Refused([] { ppParamTx45MFeac[0]->Write(2, 0); }), "(accepted)");
}

TEST_F(SequenceSettings, StartAndStopEventsSetAndClearTheirStatusBits)
{
    // A 64 kbit/s channel on the 2M line, which the E1 loop codes need.
    const auto lowRate = [](int32_t low) { return [low] { ppParamTxPdhLoRate[0]->Write(low, 0); }; };
    ASSERT_TRUE(engine.Write(lowRate(LO_64K)));
    const struct {
        const char* name;
        CBoolStatusEvent** start;
        CBoolStatusEvent** stop;
        CBoolParameter** run;
        CStatusEventQueueSub* const* sub;
        uint32_t bit;  // of the sub-queue, or of the head without one
        uint32_t head;
    } cases[] = {
        {"MTJ", ppMtjStatusTrigStart, ppMtjStatusTrigStop, ppMtjParamMeasure, nullptr, 16, 16},
        {"JTF", ppJtfStatusTrigStart, ppJtfStatusTrigStop, ppJtfParamMeasure, nullptr, 17, 17},
        {"multi-pattern", ppDs1MultiBertStatusTrigStart, ppDs1MultiBertStatusTrigStop, ppDs1MultiBertParamMeasure,
         nullptr, 30, 30},
        {"Adtran arm", ppDs1LoopAdtranArmStatusTrigStart, ppDs1LoopAdtranArmStatusTrigStop, ppDs1LoopAdtranArmParam,
         ppDs1LoopStatusEventQueue, 3, 14},
        {"Adtran query loop", ppDs1LoopAdtranQueryLoopStatusTrigStart, ppDs1LoopAdtranQueryLoopStatusTrigStop,
         ppDs1LoopAdtranQueryLoopParam, ppDs1LoopStatusEventQueue, 6, 14},
        {"DS3 down", ppDs3LoopDownStatusTrigStart, ppDs3LoopDownStatusTrigStop, ppDs3LoopDownParam,
         ppDs3LoopStatusEventQueue, 1, 15},
        {"E1 up", ppE1LoopUpStatusTrigStart, ppE1LoopUpStatusTrigStop, ppE1LoopUpParam, ppE1LoopStatusEventQueue, 0,
         18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Fire(c.start);
        const uint32_t own = c.sub != nullptr ? c.sub[0]->getStatus() : engine.Status();
        EXPECT_EQ(own, 1u << c.bit);
        EXPECT_EQ(engine.Status(), 1u << c.head);
        engine.Fire(c.stop);
        EXPECT_EQ(engine.Status(), 0u);
        EXPECT_FALSE(c.run[0]->Read(0));
    }
    // A start refused by its rule (no 64k channel on the 2M line) started
    // nothing and sets no bit, in the sub-queue or above it.
    ASSERT_TRUE(engine.Write(lowRate(LO_2M)));
    engine.Generic().Messages();
    engine.Fire(ppE1LoopUpStatusTrigStart);
    EXPECT_FALSE(ppE1LoopUpParam[0]->Read(0));
    EXPECT_EQ(ppE1LoopStatusEventQueue[0]->getStatus(), 0u);
    EXPECT_EQ(engine.Status(), 0u);
    EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{"2M Loop only valid when in 64k mode"});
}

TEST_F(SequenceSettings, ResultsAreSavedUnderTheirKeysAndInvalidAtFirst)
{
    const struct {
        const char* key;
        CResult* result;
    } cases[] = {
        {"MTJ:STATE", ppResultMtjState[0]},
        {"MTJ:RES:NUM", ppResultMtjResultNumber[0]},
        {"MTJ:VAL", ppResultMtjValue[0]},
        {"JTF:STATE", ppResultJtfState[0]},
        {"JTF:RES:NUM", ppResultJtfResultNumber[0]},
        {"JTF:VAL", ppResultJtfValue[0]},
        {"DS1:LOOP:STATE", ppResultDs1LoopState[0]},
        {"DS1:LOOP:QUERY:COUNT", ppResultDs1LoopQueryCount[0]},
        {"DS3:LOOP:STATE", ppResultDs3LoopState[0]},
        {"DS1:MULTI:BIT:CNT:1", ppResultDs1MultiBertBitCnt[0]},
        {"DS1:MULTI:ETIM:CNT:8", ppResultDs1MultiBertETimCnt[7]},
        {"DS1:MULTI:ES:CNT:TOT", ppResultDs1MultiBertEsCntTotal[0]},
        {"DS1:MULTI:RES:NUM", ppResultDs1MultiBertResultNumber[0]},
        {"DS1:MULTI:ES", ppResultDs1MultiBertEs[0]},
        {"PDH:2M:LOOP:STATE", ppResultE1LoopState[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CResult* found = ppResultManager[0]->FindResult(c.key);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found, c.result);
        EXPECT_TRUE(found->ShouldSave());
        EXPECT_FALSE(found->IsValid(0));
    }
    EXPECT_EQ(ppResultMtjValue[0]->getSize(), 8u);
    EXPECT_EQ(ppResultJtfValue[0]->getSize(), 8u);
    // Slot k of the multi-pattern families is element k - 1.
    EXPECT_STREQ(ppResultDs1MultiBertFasCnt[4]->getName(), "DS1:MULTI:FAS:CNT:5");
    EXPECT_STREQ(ppResultDs1MultiBertCodeCnt[7]->getName(), "DS1:MULTI:CODE:CNT:8");
    // The state results read as their numbers.
    ppResultMtjState[0]->Write(6, 0);
    std::ostringstream text;
    ppResultMtjState[0]->Read(text, 0);
    EXPECT_EQ(text.str(), "6");
}

TEST(SequenceInstances, OneInstanceFillsIndexZeroOnlyAndTwoShareTheMasks)
{
    {
        CSequenceEngine one(1);
        EXPECT_NE(ppMtjParamMeasure[0], nullptr);
        EXPECT_EQ(ppMtjParamMeasure[1], nullptr);
        EXPECT_NE(ppMtj2MSequence[0], nullptr);
        EXPECT_EQ(ppMtj2MSequence[1], nullptr);
        EXPECT_EQ(ppE1LoopStatusEventQueue[1], nullptr);
        EXPECT_NE(ppParamDs1MultiBertTime[7], nullptr);
        EXPECT_EQ(ppParamDs1MultiBertTime[8], nullptr);
        EXPECT_EQ(ppResultDs1MultiBertEsCnt[8], nullptr);
        EXPECT_NE(pJtfMaskStm1, nullptr);
    }
    EXPECT_EQ(pJtfMaskStm1, nullptr);
    EXPECT_EQ(ppMtjParamMeasure[0], nullptr);
    CSequenceEngine two(2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(ppJtfSdhSequence[i], nullptr);
        EXPECT_NE(ppParamDs1MultiBertTime[8 * i + 7], nullptr);
        EXPECT_EQ(ppParamDs1MultiBertTime[8 * i + 7]->getManager(), ppMtjParamMeasure[i]->getManager());
        EXPECT_NE(ppResultManager[i]->FindResult("JTF:VAL"), nullptr);
    }
    EXPECT_NE(ppParamDs1MultiBertTime[7], ppParamDs1MultiBertTime[15]);
    EXPECT_NE(pMtjMask2M, nullptr);
}

}  // namespace
