// The DS2 receive and transmit halves over the stand-in: the framing forced
// to FRAM where a DS1 is taken out of (put into) a DS3 and its refusals,
// the multiplexer bits and the justification count, the DS2 alarms from
// the status register with LOF after persistent OOF and their suppression,
// the results found by key and left invalid, and two instances, each
// invalidating only its own results on a framing change.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/tcarrier/Ds2RxDrivers.h"
#include "engine/blocks/tcarrier/Ds2RxMeasure.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds2TxDrivers.h"
#include "engine/blocks/tcarrier/Ds2TxParams.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds3TxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/ResultManager.h"

namespace {

using namespace blocktest::values;
using blocktest::values::HI_45M;
using blocktest::values::LO_1M5;
using blocktest::values::LO_45M;
using blocktest::values::LO_64K;
using namespace ds3txtest;

// Drives a simulated DS3 engine through parameter transactions, pokes its status registers, then
// reads back the registers written, the alarms and the results. The fixture builds a new engine
// for each test; tests that need two instances, or a new engine for each case, build their own
// instead. Most tests first choose a PDH structure, since the DS2 parameters and alarms depend on
// a DS1 being carried inside the DS3. Alarm state moves on only with Pass(), so a poked status bit
// shows nothing until the next pass.
class Ds2 : public ::testing::Test {
protected:
    // An ASSERT that fails in SetUp keeps the test body from running, so no test touches the
    // parameter arrays of an engine that did not come up.
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }
    CDs3TxEngine engine;
};

// ---- Settings

TEST_F(Ds2, ADs1LowRateInsideADs3FramesTheDs2)
{
    // The refusal texts are compared exactly, and the two halves spell the rate differently: 1M5
    // for receive, 1m5 for transmit.
    const struct {
        const char* direction;
        std::function<bool()> structure;
        CEnumParameter** framing;
        CBoolParameter** framed;
        const char* message;
        EBlock block;
        const char* line;
    } cases[] = {
        {"receive", [this] { return engine.ReceivePdh(HI_45M, LO_1M5); }, ppParamRx6MFraming, ppParamRx6MFramed,
         "6M must be framed for 1M5 low rate", EBlock::Ds2Rx, "EnumParam RX:PDH:6M:FRAM V C 1"},
        {"transmit", [this] { return engine.TransmitPdh(HI_45M, LO_1M5); }, ppParamTx6MFraming, ppParamTx6MFramed,
         "6M must be framed for 1m5 low rate", EBlock::Ds2Tx, "EnumParam TX:PDH:6M:FRAM V C 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        // The starting point matters: the framing is UNFRAM and invalid here, so the FRAM read
        // after the structure is set was put there by the structure's transaction and not by a
        // default.
        EXPECT_EQ(c.framing[0]->Read(0), DS2_UNFRAM);
        EXPECT_FALSE(c.framing[0]->IsValid(0)) << "no DS2 in the structure";
        EXPECT_EQ(engine.Generic().BlockParameterLines(c.block), std::vector<std::string>{});
        ASSERT_TRUE(c.structure()) << engine.Generic().Refusal();
        EXPECT_EQ(c.framing[0]->Read(0), DS2_FRAM);
        EXPECT_TRUE(c.framed[0]->Read(0));
        EXPECT_EQ(engine.Generic().BlockParameterLines(c.block), std::vector<std::string>{c.line});
        // Refused returns the text of the refusal, or "(accepted)" when the transaction goes
        // through. The read after it checks that a refused write leaves the old value standing.
        EXPECT_EQ(engine.Refused([&] { c.framing[0]->Write(DS2_UNFRAM, 0); }), c.message);
        EXPECT_EQ(c.framing[0]->Read(0), DS2_FRAM);
        EXPECT_STREQ(ec6MFramed.getValueString(c.framing[0]->Read(0)), "FRAM");
    }
    // The same transaction writing UNFRAM with the structure is refused too.
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M)) << engine.Generic().Refusal();
    // The DS1 was taken out just before, so this transaction brings in both the low rate and the
    // conflicting framing. The rule therefore has to judge the values as they will be together,
    // not the structure in force when the transaction starts.
    EXPECT_EQ(engine.Refused([] {
        ppParamRxPdhLoRate[0]->Write(LO_1M5, 0);
        ppParamRx6MFraming[0]->Write(DS2_UNFRAM, 0);
    }),
              "6M must be framed for 1M5 low rate");
}

TEST_F(Ds2, ReceiveFramingIsRefusedWhileRunningTransmitFramingIsNot)
{
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_1M5)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.TransmitPdh(HI_45M, LO_1M5)) << engine.Generic().Refusal();
    // Out of the DS1 structure both framings may be written again.
    engine.StartMeasurement();
    // The receive structure still holds a DS1, so this write also breaks the rule that the DS2
    // must be framed; the running measurement is the reason that gets reported.
    EXPECT_EQ(engine.Refused([] { ppParamRx6MFraming[0]->Write(DS2_UNFRAM, 0); }),
              "Can't change 6M Framing whilst running");
    // Taking the low rate to 45M in the same transaction lifts the framing rule, which leaves the
    // running measurement as the only thing that could refuse the write.
    EXPECT_EQ(engine.Refused([] {
        ppParamTxPdhLoRate[0]->Write(LO_45M, 0);
        ppParamTx6MFraming[0]->Write(DS2_UNFRAM, 0);
    }),
              "(accepted)");
    engine.StopMeasurement();
    // FRAM is the value the DS1 structure demands, so the framing rule cannot interfere and the
    // result shows only that stopping the measurement lifted the lock.
    EXPECT_EQ(engine.Refused([] { ppParamRx6MFraming[0]->Write(DS2_FRAM, 0); }), "(accepted)");
}

TEST_F(Ds2, MultiplexerBitsFollowTheStructure)
{
    // The low rates go from a DS1 to none and back to one, so the bit has to be set, cleared and
    // set again; a driver that could only set it would fail on the second case.
    const struct {
        const char* name;
        int32_t low;
        int mux;
    } cases[] = {{"a DS1 inside", LO_1M5, 1}, {"the DS3 alone", LO_45M, 0}, {"64K of a DS1", LO_64K, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.TransmitPdh(HI_45M, c.low)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.ReceivePdh(HI_45M, c.low)) << engine.Generic().Refusal();
        // Only bit 2 of each DS3 configuration register is compared, because the other bits hold
        // settings this test does not control.
        EXPECT_EQ((engine.Written(ds3txtest::k45MConfig) >> 2) & 1, c.mux) << "DS2 signals in the DS3";
        EXPECT_EQ((engine.Written(kRx45MConfig) >> 2) & 1, c.mux) << "a DS2 taken out of the DS3";
    }
    // The DS1 blocks write the DS2 drivers: the DS1 number inside the DS2.
    ppTx6MMuxDriver[0]->Set(true);
    // The two directions get different numbers, 3 and 2, so a value that landed in the other
    // direction's register would show.
    ppTx6MChanDriver[0]->Set(static_cast<uint8_t>(3));
    ppRx6MMuxDriver[0]->Set(true);
    ppRx6MChanDriver[0]->Set(static_cast<uint8_t>(2));
    EXPECT_EQ(engine.Written(ds3txtest::k6MInj), 0x20) << "the multiplexer bit alone: nothing inserts DS2 alarms";
    EXPECT_EQ(engine.Written(ds3txtest::k6MConfig), 3);
    // Receive packs both values into one register, the multiplexer flag in bit 0 and the number
    // from bit 1 up: 1 | (2 << 1) = 0x05. Transmit keeps them apart, with the flag in the
    // injection register and the number unshifted in its own.
    EXPECT_EQ(engine.Written(kRx6MConfig), 0x01 | (2 << 1));
}

TEST_F(Ds2, JustificationCountFollowsTheDs3Framing)
{
    // 0x552A and 0x769C: the DS2 stuffing rate an M13 and a C-bit DS3 carry.
    const struct {
        int32_t framing;
        uint16_t count;
    } cases[] = {{DS3_M13, 0x552A}, {DS3_CBIT, 0x769C}, {DS3_M13, 0x552A}};
    ASSERT_TRUE(engine.TransmitPdh(HI_45M, LO_1M5)) << engine.Generic().Refusal();
    // The count is already right before any framing is written, so the first M13 case below could
    // pass without a new write. The change to C-bit and the return to M13 are what prove that the
    // count follows the framing.
    EXPECT_EQ(engine.Written16(k6MJust), 0x552A) << "from the bring-up";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framing);
        ASSERT_TRUE(engine.Write([&] { ppParamTx45MFraming[0]->Write(c.framing, 0); }));
        EXPECT_EQ(engine.Written16(k6MJust), c.count);
    }
}

// ---- Alarms

// A framed DS2 out of a framed DS3 on the receive input, with a signal.
void Ds1InDs3(CDs3TxEngine& engine)
{
    // ASSERT macros need a function that returns void, and a failure here leaves only this helper,
    // not the test that called it.
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_1M5)) << engine.Generic().Refusal();
    // Loss of signal suppresses the DS2 alarms, so without a signal the alarm tests could not see
    // them come on.
    ASSERT_TRUE(engine.SignalPresent());
    ASSERT_TRUE(ppParamRx6MFramed[0]->Read(0));
}

TEST_F(Ds2, PersistentOofBecomesLof)
{
    Ds1InDs3(engine);
    ASSERT_TRUE(engine.Poke(kRx6MStatus, kOof));
    // OOF has no delay and reads true from the first tick, while LOF has to stay off through tick
    // 21.
    for (int tick = 1; tick <= 21; ++tick) {
        engine.Pass();
        ASSERT_TRUE(ppAlarmResult6MOof[0]->Read()) << tick;
        ASSERT_FALSE(ppAlarmResult6MLof[0]->Read()) << tick;
    }
    engine.Pass();
    EXPECT_TRUE(ppAlarmResult6MLof[0]->Read()) << "the 22nd OOF tick";
    EXPECT_TRUE(ppAlarmResult6MOof[0]->IsSuppressed()) << "by LOF";
    // One clean tick clears both and starts the count again.
    ASSERT_TRUE(engine.Poke(kRx6MStatus, 0));
    engine.Pass();
    EXPECT_FALSE(ppAlarmResult6MLof[0]->Read());
    EXPECT_FALSE(ppAlarmResult6MOof[0]->Read());
    ASSERT_TRUE(engine.Poke(kRx6MStatus, kOof));
    // Together with the 22 OOF ticks before the clean one this makes 43, far beyond the limit. LOF
    // stays off only because the clean tick set the count back to zero, which leaves these 21 one
    // short.
    engine.Pass(21);
    EXPECT_FALSE(ppAlarmResult6MLof[0]->Read());
}

TEST_F(Ds2, LofSuppressesOofAndWithItAisIdleAndYellow)
{
    Ds1InDs3(engine);
    ASSERT_TRUE(engine.Poke(kRx6MStatus, ds3txtest::kAis | ds3txtest::kIdle | ds3txtest::kYell));
    engine.Pass(2);
    // Without OOF the three alarms stand side by side, so none of them suppresses another; the
    // suppression seen further down must come from the OOF bit added next.
    for (CAlarmResult** a : {ppAlarmResult6MAis, ppAlarmResult6MIdle, ppAlarmResult6MYell})
        EXPECT_TRUE(a[0]->Read() && !a[0]->IsSuppressed());
    ASSERT_TRUE(engine.Poke(kRx6MStatus, ds3txtest::kAis | ds3txtest::kIdle | ds3txtest::kYell | kOof));
    // 22 passes are the fewest that turn the OOF bit into LOF.
    engine.Pass(22);
    EXPECT_TRUE(ppAlarmResult6MLof[0]->Read());
    for (CAlarmResult** a : {ppAlarmResult6MOof, ppAlarmResult6MAis, ppAlarmResult6MIdle, ppAlarmResult6MYell}) {
        // The status bits are all still set, so a false reading here comes from suppression and
        // not from an alarm that has cleared.
        EXPECT_FALSE(a[0]->Read());
        EXPECT_TRUE(a[0]->IsSuppressed());
    }
}

// One engine per cause: the engine's managers are one per process.
TEST(Ds2Alarms, Ds3AisLossOfSignalAndPathAlarmsSuppressLof)
{
    struct SCause {
        const char* name;
        // The table keeps the alarm arrays and not the alarms themselves, because it is filled
        // before any engine exists. Element 0 is read inside the loop, once that pass's engine has
        // been built.
        CAlarmResult** alarm;  // switched on by the test, or null
        bool los;
        bool ds3Ais;
    } causes[] = {
        {"DS3 AIS", nullptr, false, true},
        {"LOS", nullptr, true, false},
        {"AU-AIS", ppAlarmResultSdhAuAis, false, false},
        {"TU-AIS", ppAlarmResultSdhTuAis, false, false},
        {"TU-LOP", ppAlarmResultSdhTuLop, false, false},
    };
    for (const SCause& c : causes) {
        SCOPED_TRACE(c.name);
        CDs3TxEngine fresh;
        ASSERT_TRUE(fresh.IsReady());
        Ds1InDs3(fresh);
        // Declared after the engine so that it is destroyed first, while the alarm manager it was
        // registered with still exists.
        std::unique_ptr<blocktest::CSwitchedAlarm> path;
        if (c.alarm != nullptr)
            path.reset(new blocktest::CSwitchedAlarm(ppAlarmManager[0], c.alarm[0]));
        ASSERT_TRUE(fresh.Poke(kRx6MStatus, kOof | ds3txtest::kAis));
        fresh.Pass(22);
        // LOF has to be on and unsuppressed before the cause is applied; otherwise the suppression
        // checked at the end would prove nothing about the cause.
        ASSERT_TRUE(ppAlarmResult6MLof[0]->Read() && !ppAlarmResult6MLof[0]->IsSuppressed());
        if (path)
            path->on = true;
        if (c.los) {
            ASSERT_TRUE(fresh.Poke(kRxLevel, 0, 2));
        }
        if (c.ds3Ais) {
            // The DS3 status register uses the same AIS mask as the DS2 one, so the register
            // address alone decides which level raises the alarm.
            ASSERT_TRUE(fresh.Poke(kRx45MStatus, ds3txtest::kAis));
        }
        fresh.Pass(2);
        EXPECT_TRUE(ppAlarmResult6MLof[0]->IsSuppressed());
        EXPECT_FALSE(ppAlarmResult6MLof[0]->Read());
        EXPECT_EQ(ppAlarmResult6MAis[0]->IsSuppressed(), true) << "by OOF, or the loss of signal";
    }
}

TEST_F(Ds2, AlarmsRunOnlyWhileAFramedDs2IsReceived)
{
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.SignalPresent());
    // A signal is present and both alarm bits are set, so the missing DS2 in the structure is the
    // only thing left to keep the alarms off.
    ASSERT_TRUE(engine.Poke(kRx6MStatus, ds3txtest::kAis | kOof));
    engine.Pass(2);
    EXPECT_FALSE(ppAlarmResult6MAis[0]->IsEnabled());
    EXPECT_FALSE(ppAlarmResult6MOof[0]->Read());
    EXPECT_FALSE(ppAlarmResult6MLof[0]->IsEnabled());
}

// ---- Results

TEST_F(Ds2, ResultsAreFoundByKeyAndStayInvalid)
{
    Ds1InDs3(engine);
    const struct {
        const char* key;
        CResult* result;
    } cases[] = {
        {"6M:LOF:CUR", ppResult6MLofCur[0]},
        {"6M:LOF:HIST", ppResult6MLofHist[0]},
        {"6M:LOF:CNT", ppResult6MLofCnt[0]},
        {"6M:AIS:HIST", ppResult6MAisHist[0]},
        {"6M:FAS:HIST", ppResult6MFasErrHist[0]},
        {"6M:MFAS:RATE", ppResult6MMFasErrRate[0]},
        {"6M:FEAC:LOS:HIST", ppResult6MFeacLosHist[0]},
        {"6M:FREQ:MAX", ppResult6MFreqMax[0]},
        {"6M:PULSE:PASS", ppResult6MPulsePass[0]},
        {"6M:CBIT:DATA", ppResult6MCbitData[0]},
    };
    // AIS is raised for the whole measurement, so the AIS history would have something to record
    // if it were evaluated.
    ASSERT_TRUE(engine.Poke(kRx6MStatus, ds3txtest::kAis));
    engine.StartMeasurement();
    engine.Pass(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Compares addresses: the key has to lead to the very object held in the array, not to
        // another result with equal content.
        EXPECT_EQ(ppResultManager[0]->FindResult(c.key), c.result);
        EXPECT_FALSE(c.result->IsValid(0)) << "nothing evaluates the DS2 results";
    }
    engine.StopMeasurement();
}

TEST(Ds2Instances, TwoInstancesAreBuiltAndTornDown)
{
    {
        // The inner block ends the engine's life before the checks below, which read the arrays
        // after teardown.
        CDs3TxEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamRx6MFraming[i], nullptr);
            EXPECT_NE(ppParamTx6MFraming[i], nullptr);
            EXPECT_NE(ppAlarmResult6MLof[i], nullptr);
            EXPECT_NE(ppResult6MPulsePass[i], nullptr);
            EXPECT_NE(ppTx6MJustificationDriver[i], nullptr);
        }
    }
    // Teardown has to leave null in the slots of both instances, so that no pointer to a destroyed
    // object remains for the next engine in the process.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ppParamRx6MFraming[i], nullptr);
        EXPECT_EQ(ppAlarmResult6MLof[i], nullptr);
        EXPECT_EQ(ppTx6MJustificationDriver[i], nullptr);
    }
}

TEST(Ds2Instances, AFramingChangeInvalidatesOnlyItsInstancesResults)
{
    CDs3TxEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    for (int changed = 0; changed < 2; ++changed) {
        SCOPED_TRACE("framing written on instance " + std::to_string(changed));
        // The DS2 results as an evaluation would leave them, in both instances.
        for (int i = 0; i < 2; ++i) {
            // Writing makes a result valid. Both instances are written again on each pass, because
            // the pass before left one of them invalid.
            ppResult6MFeacLosCnt[i]->Write(4u, 0);
            ppResult6MFreqMax[i]->Write(12.5f, 0);
        }
        // Out of a DS3 the framing is written alone: no auto or other
        // executable reacts, so only the framing's invalidator runs.
        CWriteTransaction transaction(ppParameterManager[changed], 0);
        // Each instance's framing is written once in this test, so both passes move it from its
        // initial UNFRAM to FRAM, a real change.
        ppParamRx6MFraming[changed]->Write(DS2_FRAM, 0);
        ASSERT_TRUE(transaction.Commit());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("results of instance " + std::to_string(i));
            // With instance 0 changed, its results must be invalid and those of instance 1 still
            // valid; the second pass expects the reverse.
            EXPECT_EQ(ppResult6MFeacLosCnt[i]->IsValid(0), i != changed);
            EXPECT_EQ(ppResult6MFreqMax[i]->IsValid(0), i != changed);
        }
    }
}

}  // namespace
