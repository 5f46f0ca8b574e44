// The APS settings: the saved lines of a fresh instance, every rule with
// its message, the sensor auto's lines, the validity that attaches the
// measurement, and the selection code every sensor writes on every signal.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/aps/ApsSensorCodes.h"
#include "engine/blocks/aps/ApsSensors.h"
#include "engine/blocks/aps/tests/support/ApsTestSupport.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using apstest::CApsEngine;
namespace v = blocktest::values;

// Opens no transaction of its own, so the tests call it inside engine.Write() or engine.Refused().
void Sensor(int32_t value)
{
    ppParamRxApsSensor[0]->Write(value, 0);
}

// Receives a signal with neither SDH nor 2M, the one on which the sensor auto falls back to
// APS_OFF and the validity goes false. Line, port and both rates change together in one
// transaction.
bool Line34M(CApsEngine& engine)
{
    return engine.Write([] {
        ppParamRxLine[0]->Write(v::PDH, 0);
        ppParamRxPortType[0]->Write(v::EL, 0);
        ppParamRxPdhHiRate[0]->Write(HI_34M, 0);
        ppParamRxPdhLoRate[0]->Write(LO_34M, 0);
    });
}

TEST(ApsSettings, AFreshInstanceSavesItsLinesAndLoadsThemBack)
{
    CApsEngine engine;
    ASSERT_TRUE(engine.IsReady());
    // The sensor is saved as its number, not its name. T1 and T2 start at 50 and 51, the lowest
    // values their limits let through.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::ApsRx),
              (std::vector<std::string>{"EnumParam RX:APS:SENSOR V U 3", "Uint32Param RX:APS:T1 V U 50",
                                        "Uint32Param RX:APS:T2 V U 51", "BoolParam RX:APS:REP V U 0"}));
    // Saved before the writes below, so the stream holds the defaults and not 120 and true.
    std::ostringstream saved;
    ppParameterManager[0]->Save(saved, 0);
    ASSERT_TRUE(engine.Write([] {
        ppParamRxApsT1[0]->Write(120, 0);
        ppParamRxApsRepeat[0]->Write(true, 0);
    }));
    std::istringstream in(saved.str());
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true));
    // Only a load that really writes brings T1 back from 120 to 50 and repeat from true to false.
    EXPECT_EQ(ppParamRxApsT1[0]->Read(0), 50u);
    EXPECT_FALSE(ppParamRxApsRepeat[0]->Read(0));
}

TEST(ApsSettings, TheLimitsOfT1AndT2)
{
    // The accepted rows sit on the limits and the refused ones a step outside. A refused row
    // breaks one limit only, so its message can come from no other rule. The message quotes
    // lowest, written and highest value, as in 50<49<200.
    const struct {
        uint32_t t1;
        uint32_t t2;
        const char* refusal;
    } cases[] = {
        {50, 51, "(accepted)"},
        {200, 4000, "(accepted)"},
        {49, 51, "Number RX:APS:T1 out of range 50<49<200"},
        {201, 51, "Number RX:APS:T1 out of range 50<201<200"},
        {50, 50, "Number RX:APS:T2 out of range 51<50<4000"},
        {50, 4001, "Number RX:APS:T2 out of range 51<4001<4000"},
    };
    CApsEngine engine;
    // One engine serves all rows, because each row writes both values and so depends on nothing an
    // earlier row left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.t1) + " " + std::to_string(c.t2));
        EXPECT_EQ(engine.Refused([&] {
            ppParamRxApsT1[0]->Write(c.t1, 0);
            ppParamRxApsT2[0]->Write(c.t2, 0);
        }),
                  c.refusal);
    }
}

// Each structure rule refuses the sensors its signal cannot feed.
TEST(ApsSettings, SensorsTheSignalCannotFeedAreRefused)
{
    // SDH without a low path or 2M, 2M without a frame, and 2M with a frame: together they reach
    // each of the structure rules in the table.
    enum ELine { kStm1Vc4, kE1Unframed, kE1Framed };
    // Where several rules could refuse a sensor, the row fixes which message comes first:
    // APS_TU_AIS on the framed E1 line gets the general SDH message, and the low path message only
    // once SDH is there. APS_TSE is refused on both kinds of signal with the same words.
    const struct {
        ELine line;
        int32_t sensor;
        const char* refusal;
    } cases[] = {
        {kE1Framed, APS_MS_AIS, "SDH sensors only available with SDH"},
        {kE1Framed, APS_AU_AIS, "SDH sensors only available with SDH"},
        {kE1Framed, APS_TU_AIS, "SDH sensors only available with SDH"},
        {kE1Framed, APS_LOF, "SDH sensors only available with SDH"},
        {kE1Framed, APS_B1, "SDH sensors only available with SDH"},
        {kE1Framed, APS_B2, "SDH sensors only available with SDH"},
        {kE1Framed, APS_B3, "SDH sensors only available with SDH"},
        {kE1Framed, APS_FAS, "SDH sensors only available with SDH"},
        {kE1Framed, APS_MS_RDI, "SDH sensors only available with SDH"},
        {kE1Framed, APS_MS_REI, "SDH sensors only available with SDH"},
        {kE1Framed, APS_HP_RDI, "SDH sensors only available with SDH"},
        {kE1Framed, APS_HP_REI, "SDH sensors only available with SDH"},
        {kE1Framed, APS_AU_LOP, "SDH sensors only available with SDH"},
        {kE1Framed, APS_2M_AIS, "(accepted)"},
        {kE1Framed, APS_2M_LOF, "(accepted)"},
        {kE1Framed, APS_LOS, "(accepted)"},
        {kE1Framed, APS_LSS, "(accepted)"},
        {kE1Framed, APS_TSE, "Not currently available"},
        {kE1Unframed, APS_2M_LOF, "2M-LOF only available with 2M Framed"},
        {kStm1Vc4, APS_TU_AIS, "TU-AIS only available with SDH Low Path"},
        {kStm1Vc4, APS_2M_AIS, "2M-AIS only available with 2M"},
        {kStm1Vc4, APS_2M_LOF, "2M-AIS only available with 2M"},
        {kStm1Vc4, APS_TSE, "Not currently available"},
        {kStm1Vc4, APS_OFF, "(accepted)"},
        {kStm1Vc4, APS_B3, "(accepted)"},
    };
    for (ELine line : {kStm1Vc4, kE1Unframed, kE1Framed}) {
        SCOPED_TRACE(line);
        // A new engine for each line, so no sensor accepted on one signal is carried over to the
        // next.
        CApsEngine engine;
        ASSERT_TRUE(line == kStm1Vc4 ? engine.ReceiveStm1() : engine.ReceiveE1(line == kE1Framed));
        // Checks the premise of the 2M rows: if the VC-4 signal contained a 2M, their refusals
        // would say nothing about the rule.
        ASSERT_FALSE(ppParamRxContains2m[0]->Read(0) && line == kStm1Vc4);
        for (const auto& c : cases) {
            if (c.line != line)
                continue;
            // Puts the sensor's name into a failure text, since many rows share one refusal.
            SCOPED_TRACE(ecApsSensor.getValueString(c.sensor));
            EXPECT_EQ(engine.Refused([&] { Sensor(c.sensor); }), c.refusal);
        }
    }
}

TEST(ApsSettings, NothingChangesWhileRunning)
{
    // Switching the sensor off is refused like any other change, so a running measurement has to
    // be stopped by its stop event first.
    const struct {
        const char* name;
        void (*write)();
        const char* refusal;
    } cases[] = {
        {"sensor", [] { Sensor(APS_B2); }, "Can't change Aps Sensor whilst running"},
        {"off", [] { Sensor(APS_OFF); }, "Can't change Aps Sensor whilst running"},
        {"T1", [] { ppParamRxApsT1[0]->Write(60, 0); }, "Can't change Aps T1 whilst running"},
        {"T2", [] { ppParamRxApsT2[0]->Write(300, 0); }, "Can't change Aps T2 whilst running"},
        {"repeat", [] { ppParamRxApsRepeat[0]->Write(true, 0); }, "Can't change Aps Repeat whilst running"},
    };
    CApsEngine engine;
    ASSERT_TRUE(engine.ReceiveStm1());
    // Every row below differs from these values (B2 for MS-AIS, 60 for 50, 300 for 200, true for
    // false), so each one attempts a real change.
    ASSERT_TRUE(engine.Configure(APS_MS_AIS, 50, 200, false));
    ASSERT_TRUE(engine.StartAps());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine.Refused(c.write), c.refusal);
    }
    // A refused write leaves the old value in place: the sensor is still MS-AIS, and T2 is 200 and
    // not 300.
    EXPECT_EQ(ppParamRxApsSensor[0]->Read(0), APS_MS_AIS);
    EXPECT_EQ(ppParamRxApsT2[0]->Read(0), 200u);
    // Stopped, the same writes pass.
    EXPECT_FALSE(engine.StopAps());
    EXPECT_EQ(engine.Refused([] { Sensor(APS_B2); }), "(accepted)");
}

TEST(ApsSettings, TheStartIsRefusedWhileTheSensorIsOff)
{
    CApsEngine engine;
    ASSERT_TRUE(engine.ReceiveStm1());
    // Written after the signal is received, because the auto answers SDH with the sensor off by
    // choosing APS_MS_AIS, which would let the start through.
    ASSERT_TRUE(engine.Write([] { Sensor(APS_OFF); }));
    EXPECT_FALSE(engine.StartAps());
    // The whole list is compared, so the refused start must give this one message and no other.
    EXPECT_EQ(engine.Generic().Messages(), std::vector<std::string>{"None not a valid APS sensor"});
    EXPECT_EQ(engine.Result(), -1);
}

TEST(ApsSettings, ClearingThePatternTestIsRefusedWhileTheSensorIsLss)
{
    CApsEngine engine;
    ASSERT_TRUE(engine.ReceiveStm1());
    ASSERT_TRUE(engine.Write([] { Sensor(APS_LSS); }));
    // The rule is checked from the pattern test's side here, and from the sensor's side at the end
    // of the test.
    EXPECT_EQ(engine.Refused([] { ppParamRxPrbsOos[0]->Write(false, 0); }), "LSS only available with OSS");
    // The refusal has left the pattern test enabled, which the next steps build on.
    EXPECT_TRUE(ppParamRxPrbsEn[0]->Read(0));
    // B2 does not need the pattern test, so with it selected the very same write is accepted.
    ASSERT_TRUE(engine.Write([] { Sensor(APS_B2); }));
    EXPECT_EQ(engine.Refused([] { ppParamRxPrbsOos[0]->Write(false, 0); }), "(accepted)");
    // Depends on the accepted write just before: with the pattern test cleared, choosing LSS meets
    // the same rule and the same message.
    EXPECT_EQ(engine.Refused([] { Sensor(APS_LSS); }), "LSS only available with OSS");
}

// The auto's lines, each from a sensor on one signal to another signal.
TEST(ApsSettings, TheSensorFollowsTheStructure)
{
    enum ELine { kStm1Vc4, kStm1Vc12, kStm4Vc4, kE1Framed, kE1Unframed, k34M };
    // The number in a name is the line of the auto that the row exercises. Rows 6 and 7 show the
    // order of choice after OFF: the VC-12 signal holds both SDH and 2M and gets APS_2M_AIS, while
    // the VC-4 signal holds SDH only and gets APS_MS_AIS. The last row moves LOS to APS_2M_AIS
    // although framed E1 accepts LOS, so the auto does more than replace sensors that would be
    // refused.
    const struct {
        const char* name;
        ELine from;
        int32_t sensor;
        ELine to;
        int32_t chosen;
        bool valid;
    } cases[] = {
        {"1: neither 2M nor SDH", kStm1Vc4, APS_MS_AIS, k34M, APS_OFF, false},
        {"1: neither, from 2M", kE1Framed, APS_2M_LOF, k34M, APS_OFF, false},
        {"2: 2M without SDH", kStm1Vc4, APS_B1, kE1Framed, APS_2M_AIS, true},
        {"3: no low path for TU-AIS", kStm1Vc12, APS_TU_AIS, kStm1Vc4, APS_MS_AIS, true},
        {"4: no 2M for 2M-AIS", kStm1Vc12, APS_2M_AIS, kStm1Vc4, APS_MS_AIS, true},
        {"5: no 2M frame for 2M-LOF", kE1Framed, APS_2M_LOF, kE1Unframed, APS_2M_AIS, true},
        {"6: 2M after OFF", k34M, APS_OFF, kStm1Vc12, APS_2M_AIS, true},
        {"7: SDH after OFF", k34M, APS_OFF, kStm1Vc4, APS_MS_AIS, true},
        {"8: kept", kStm1Vc4, APS_B1, kStm4Vc4, APS_B1, true},
        {"2: any sensor on 2M without SDH", kStm1Vc12, APS_LOS, kE1Framed, APS_2M_AIS, true},
    };
    const auto receive = [](CApsEngine& engine, ELine line) {
        switch (line) {
        case kStm1Vc4: return engine.ReceiveStm1();
        case kStm1Vc12: return engine.Receive({v::STM1, v::AU4, v::VC12});
        case kStm4Vc4: return engine.Receive({v::STM4, v::AU4, v::VC4});
        case kE1Framed: return engine.ReceiveE1(true);
        case kE1Unframed: return engine.ReceiveE1(false);
        case k34M: return Line34M(engine);
        }
        // Reached only by a value outside the enumeration, and then fails the caller's assertion.
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so the auto sees only the step from one signal to the other.
        CApsEngine engine;
        ASSERT_TRUE(receive(engine, c.from)) << engine.Generic().Refusal();
        // The OFF rows start on the 34M line, where the auto has already switched the sensor off,
        // so there is nothing to write.
        if (c.sensor != APS_OFF) {
            ASSERT_TRUE(engine.Write([&] { Sensor(c.sensor); })) << engine.Generic().Refusal();
        }
        // Makes sure the row really starts from its sensor; otherwise a wrong start could pass for
        // a choice of the auto.
        ASSERT_EQ(ppParamRxApsSensor[0]->Read(0), c.sensor);
        ASSERT_TRUE(receive(engine, c.to)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamRxApsSensor[0]->Read(0), c.chosen);
        // Validity follows the signal and not the sensor's history: it is false in the rows ending
        // on 34M and true wherever SDH or 2M is contained.
        EXPECT_EQ(ppParamRxApsValid[0]->Read(0), c.valid);
    }
}

// Without SDH and 2M nothing can be measured: no start, and a start
// afterwards on a signal again runs from a fresh result.
TEST(ApsSettings, WithoutAValidSignalTheMeasurementIsDetached)
{
    CApsEngine engine;
    ASSERT_TRUE(engine.ReceiveStm1());
    ASSERT_TRUE(engine.Configure(APS_MS_AIS, 50, 200, false));
    ASSERT_TRUE(engine.StartAps());
    // The value right after a start. The same 5 is expected after the second start below, which
    // shows that run begins afresh.
    EXPECT_EQ(engine.Result(), 5);
    EXPECT_FALSE(engine.StopAps());
    // Both halves of the detaching come from this one change of signal: the auto turns the sensor
    // off and the validity drops.
    ASSERT_TRUE(Line34M(engine));
    EXPECT_FALSE(ppParamRxApsValid[0]->Read(0));
    EXPECT_EQ(engine.Result(), -1) << "detaching invalidates the results";
    EXPECT_FALSE(engine.StartAps());
    // No new Configure() is needed: the auto takes the sensor from OFF to APS_MS_AIS as soon as
    // SDH is back, and the measurement can start again.
    ASSERT_TRUE(engine.ReceiveStm1());
    EXPECT_TRUE(ppParamRxApsValid[0]->Read(0));
    EXPECT_TRUE(engine.StartAps()) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Result(), 5);
}

// The code each sensor writes into the selection field, by the part of the
// signal it depends on; a value outside the table writes 0.
TEST(ApsSettings, TheSelectionCodeOfEverySensor)
{
    struct SCase {
        int32_t sensor;
        SApsSignal signal;  // port, rate, AU, VC, analyser V4
        uint8_t code;
    };
    // The signal the other ones are derived from; rate() and vc() copy it and change a single
    // field, so a different code can only come from that field.
    const SApsSignal stm1{1, 0, 1, 4, true};
    const auto rate = [&](int32_t r) {
        SApsSignal s = stm1;
        s.sdhRate = r;
        return s;
    };
    const auto vc = [&](int32_t type) {
        SApsSignal s = stm1;
        s.vcType = type;
        return s;
    };
    // Differs from stm1 in the AU and the VC, for the path sensors whose code depends on the AU.
    const auto au3 = SApsSignal{1, 0, 0, 3, true};
    // Has port 0 and no analyser V4. APS_TSE, APS_LSS and APS_LOS appear with this signal and with
    // stm1, and get a different code on each.
    const auto s3 = SApsSignal{0, 0, 1, 2, false};
    // The seven sensors listed by rate lose 7 with each step from rate 0 to 2, as APS_MS_AIS does
    // with 17, 10 and 3. Rate 3 repeats the code of rate 0 except for B1 (23, not 18) and B2 (24,
    // not 19), so it cannot be folded into rate 0. APS_B3, APS_HP_RDI and APS_HP_REI gain 3 on
    // au3, as in 43 to 46. For APS_TU_AIS the VC types 0 and 1 share code 50, and types 4 and 6
    // have none.
    const SCase cases[] = {
        {APS_MS_AIS, rate(0), 17},
        {APS_MS_AIS, rate(1), 10},
        {APS_MS_AIS, rate(2), 3},
        {APS_MS_AIS, rate(3), 17},
        {APS_LOF, rate(0), 16},
        {APS_LOF, rate(1), 9},
        {APS_LOF, rate(2), 2},
        {APS_LOF, rate(3), 16},
        {APS_B1, rate(0), 18},
        {APS_B1, rate(1), 11},
        {APS_B1, rate(2), 4},
        {APS_B1, rate(3), 23},
        {APS_B2, rate(0), 19},
        {APS_B2, rate(1), 12},
        {APS_B2, rate(2), 5},
        {APS_B2, rate(3), 24},
        {APS_FAS, rate(0), 21},
        {APS_FAS, rate(1), 14},
        {APS_FAS, rate(2), 7},
        {APS_FAS, rate(3), 21},
        {APS_MS_RDI, rate(0), 22},
        {APS_MS_RDI, rate(1), 15},
        {APS_MS_RDI, rate(2), 8},
        {APS_MS_RDI, rate(3), 22},
        {APS_MS_REI, rate(0), 20},
        {APS_MS_REI, rate(1), 13},
        {APS_MS_REI, rate(2), 6},
        {APS_MS_REI, rate(3), 20},
        {APS_MS_AIS, rate(4), 0},
        {APS_MS_AIS, rate(-1), 0},
        {APS_AU_AIS, stm1, 40},
        {APS_AU_LOP, stm1, 41},
        {APS_TU_AIS, vc(0), 50},
        {APS_TU_AIS, vc(1), 50},
        {APS_TU_AIS, vc(2), 49},
        {APS_TU_AIS, vc(3), 42},
        {APS_TU_AIS, vc(4), 0},
        {APS_TU_AIS, vc(6), 0},
        {APS_B3, stm1, 43},
        {APS_B3, au3, 46},
        {APS_HP_RDI, stm1, 45},
        {APS_HP_RDI, au3, 48},
        {APS_HP_REI, stm1, 44},
        {APS_HP_REI, au3, 47},
        {APS_2M_AIS, s3, 52},
        {APS_2M_LOF, s3, 53},
        {APS_TSE, stm1, 55},
        {APS_TSE, s3, 56},
        {APS_LSS, stm1, 51},
        {APS_LSS, s3, 54},
        {APS_LOS, s3, 1},
        {APS_LOS, stm1, 0},
        {APS_OFF, stm1, 0},
        {19, stm1, 0},
        {-1, stm1, 0},
    };
    for (const SCase& c : cases) {
        // Sensor, rate and VC type are all traced because the sensor alone does not single out a
        // row.
        SCOPED_TRACE(c.sensor);
        SCOPED_TRACE(c.signal.sdhRate);
        SCOPED_TRACE(c.signal.vcType);
        // Called without an engine, so the rows can hold values no receive helper sets up, such as
        // rate -1 or sensor 19.
        EXPECT_EQ(ApsSelectionCode(c.sensor, c.signal), c.code);
    }
}

// The executable writes the code of the committed settings into the
// field, for every kind of dependence.
TEST(ApsSettings, TheModuleGetsTheCodeOfTheSignalReceived)
{
    enum ELine { kStm1Vc4, kStm1Bulk, kStm4Vc4, kStm1Au3, kStm1Vc12, kE1Framed };
    // The codes agree with the table of the previous test, now reached through real settings:
    // STM-4 gives APS_MS_AIS the 10 of rate 1, VC-12 gives APS_TU_AIS the 49 of type 2, and AU-3
    // gives APS_B3 its 46.
    const struct {
        ELine line;
        int32_t sensor;
        int code;
    } cases[] = {
        {kStm1Vc4, APS_MS_AIS, 17},  {kStm4Vc4, APS_MS_AIS, 10},  {kStm4Vc4, APS_B2, 12},   {kStm1Vc4, APS_B3, 43},
        {kStm1Au3, APS_B3, 46},      {kStm1Vc12, APS_TU_AIS, 49}, {kStm1Bulk, APS_LSS, 51}, {kE1Framed, APS_LSS, 54},
        {kE1Framed, APS_2M_LOF, 53}, {kE1Framed, APS_LOS, 1},     {kStm1Vc4, APS_LOS, 0},   {kStm1Vc4, APS_AU_LOP, 41},
    };
    // The sensors of one line are written in turn on the same engine, so each code must replace
    // the one before. On kStm1Vc4 the field goes 17, 43, 0, 41, and the 0 of APS_LOS is thereby a
    // real write over 43.
    for (ELine line : {kStm1Vc4, kStm1Bulk, kStm4Vc4, kStm1Au3, kStm1Vc12, kE1Framed}) {
        SCOPED_TRACE(line);
        CApsEngine engine;
        // Stays false for a line without a case, so the assertion after the switch fails instead
        // of testing no signal.
        bool received = false;
        switch (line) {
        case kStm1Vc4: received = engine.ReceiveStm1(); break;
        case kStm1Bulk: received = engine.Receive({v::STM1, v::AU4, v::VC4, true}); break;
        case kStm4Vc4: received = engine.Receive({v::STM4, v::AU4, v::VC4}); break;
        case kStm1Au3: received = engine.Receive({v::STM1, v::AU3, v::VC3}); break;
        case kStm1Vc12: received = engine.Receive({v::STM1, v::AU4, v::VC12}); break;
        case kE1Framed: received = engine.ReceiveE1(true); break;
        }
        ASSERT_TRUE(received) << engine.Generic().Refusal();
        for (const auto& c : cases) {
            if (c.line != line)
                continue;
            SCOPED_TRACE(ecApsSensor.getValueString(c.sensor));
            ASSERT_TRUE(engine.Write([&] { Sensor(c.sensor); })) << engine.Generic().Refusal();
            // Only the low six bits are compared, a range of 0 to 63 that holds every code of the
            // table, the highest being 56. The register's upper bits are left out of the check.
            EXPECT_EQ(engine.Written(apstest::kSensorSelect) & 0x3F, c.code);
        }
    }
}

}  // namespace
