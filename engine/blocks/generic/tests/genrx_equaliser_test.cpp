// The cable equaliser over the stand-in: the input level register, the
// attenuator and amplifier corrections, the monitor point, the choice of
// table and the interpolation, written to the three equaliser controls.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/blocks/generic/EqualiserEval.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/EvaluationManager.h"

namespace {

using blocktest::CBlockEngine;

// Each test drives the equaliser through a chosen input level and compares the three control bytes
// that reach the module. In most tests the level goes into the module's level register, one pass
// runs, and the evaluation corrects the reading for attenuator and amplifier, picks a table by
// level and termination and interpolates between two rows. One test skips the register and calls
// Equalise directly, so rows can be checked without the corrections. The fixture owns the
// parameters and the evaluation, and a committed enabling flag decides whether a pass touches the
// equaliser at all.
struct SControls {
    uint8_t eq1, eq2, eq3;
    bool operator==(const SControls& o) const { return eq1 == o.eq1 && eq2 == o.eq2 && eq3 == o.eq3; }
};

// Lets a failed comparison print the controls as numbers. Without the int casts a uint8_t would go
// to the stream as a character.
std::ostream& operator<<(std::ostream& out, const SControls& c)
{
    return out << int(c.eq1) << ", " << int(c.eq2) << ", " << int(c.eq3);
}

enum { TERM = 0, MON = 1, HIZ = 2 };

// The evaluation under test is a member beside the engine, so every test starts with fresh
// parameters, TERM selected and the equaliser already switched on by SetUp.
class GenRxEqualiser : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.Transaction({{&enable, true}}));
    }

    // The three controls the module last got (receive 0x01C to 0x01E).
    SControls Controls()
    {
        // The mark itself is not needed here, only the three bytes read after it: 0x401C is
        // receive register 0x01C on the module's receive base 0x4000, and eq1, eq2 and eq3 follow
        // in address order.
        engine.Mark();
        std::vector<uint8_t> bytes;
        engine.Server().Module().GetWritten(0x401C, 3, &bytes);
        return {bytes[0], bytes[1], bytes[2]};
    }

    // One pass with the level register at raw; the controls it sets.
    SControls Equalised(uint16_t raw, std::string* printed = nullptr)
    {
        // EXPECT rather than ASSERT, because the fatal gtest checks can only be used in functions
        // that return void.
        EXPECT_EQ(engine.Server().Control("eqlevel 0 " + std::to_string(raw)), "ok\n");
        // Text still buffered in stdout has to go out before the capture starts, or it would turn
        // up in the captured output.
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        engine.Pass();
        // Likewise the pass's own output has to leave the buffer before the capture is read.
        std::fflush(stdout);
        const std::string out = ::testing::internal::GetCapturedStdout();
        if (printed != nullptr)
            *printed = out;
        return Controls();
    }

    // Declared first, so that it is built before the members that use its managers and drivers and
    // destroyed after them.
    CBlockEngine engine{1, 0, true};
    CBoolParameter enable{ppParameterManager[0], nullptr, nullptr, false};
    // Commits to this parameter tell the evaluation which point it is connected to; only a value
    // equal to the MON passed below counts as a monitor point.
    CEnumParameter termination{ppParameterManager[0], 3, nullptr, nullptr, nullptr, TERM};
    // The unbalanced E1 input's factors: attenuator 3.5, amplifier 4.8; monitor point "MON".
    CEqualiserEval eval{ppEvaluationManager[0],
                        ppSampleEqLevel[0],
                        ppRxElecAttenDisDriver[0],
                        3.5f,
                        ppRxElecAdcAmpDriver[0],
                        4.8f,
                        ppRxEqLevel1Driver[0],
                        ppRxEqLevel2Driver[0],
                        ppRxEqLevel3Driver[0],
                        &termination,
                        MON,
                        &enable};
};

TEST_F(GenRxEqualiser, LevelSelectsTheControlsEveryTick)
{
    // The level register reads 390/467 of the level the tables use.
    struct SCase {
        const char* what;
        uint16_t raw;
        int32_t term;
        SControls controls;
    };
    // Interpolated controls are cut off, not rounded. For 111.73 between 108 and 117 the share is
    // 3.73 / 9 = 0.414: eq1 = 200 + 3 x 0.414 = 201.24, giving 201, and eq2 = 167 - 3 x 0.414 =
    // 165.76, giving 165.
    const SCase cases[] = {
        // 1300 x 0.8351 = 1085.7: above the first row (1023).
        {"strong signal", 1300, TERM, {0, 0, 0}},
        // 0: the monitor table's last row.
        {"no signal", 0, TERM, {231, 170, 70}},
        // 30 x 0.8351 = 25.05, below 186: monitor table at 25.05 x 4.4596 = 111.73,
        // between 117 (203, 164, 60) and 108 (200, 167, 60).
        {"weak signal", 30, TERM, {201, 165, 60}},
        // A monitor point reads ten times the level: 250.5 in the other table,
        // between 260 (51, 23, 3) and 229 (55, 27, 5).
        {"weak signal at a monitor point", 30, MON, {52, 24, 3}},
        {"high impedance is no monitor point", 30, HIZ, {201, 165, 60}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The termination is committed before the pass, since the same raw 30 gives different
        // controls depending on it.
        ASSERT_TRUE(engine.Transaction({{&termination, c.term}}));
        EXPECT_EQ(Equalised(c.raw), c.controls);
    }
}

TEST_F(GenRxEqualiser, AttenuatorAndAmplifierDivideTheLevel)
{
    struct SCase {
        const char* what;
        uint8_t attenuatorOff, amplifierOn;
        SControls controls;
    };
    // Here too fractions are dropped: at 310.19 the share above row 281 is 29.19 / 39 = 0.748, so
    // eq1 = 41 - 2.25 = 38.75 becomes 38 and eq2 = 14 + 3.74 = 17.74 becomes 17. In the last case
    // the level stays at 1085.65, above the first row, hence all zeros.
    const SCase cases[] = {
        // 1085.65 / 3.5 = 310.19, between 320 (38, 19, 8) and 281 (41, 14, 6).
        {"attenuator off", 1, 0, {38, 17, 7}},
        // 1085.65 / 4.8 = 226.18, between 229 (55, 27, 5) and 202 (66, 30, 0).
        {"amplifier on", 0, 1, {56, 27, 4}},
        // Only a read-back of exactly 1 means the amplifier is on.
        {"amplifier at 2", 0, 2, {0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both drivers are set in each case, so nothing carries over from the case before. They
        // are written directly, without a transaction, and take effect in the next pass.
        ppRxElecAttenDisDriver[0]->Set(c.attenuatorOff);
        ppRxElecAdcAmpDriver[0]->Set(c.amplifierOn);
        EXPECT_EQ(Equalised(1300), c.controls);
    }
}

TEST_F(GenRxEqualiser, BalancedInputDividesByItsOwnFactor)
{
    CBoolParameter balanced(ppParameterManager[0], nullptr, nullptr, false);
    // The fixture's evaluation writes the same three drivers, so it is switched off before the
    // second one is switched on; otherwise both would set the controls in one pass.
    ASSERT_TRUE(engine.Transaction({{&enable, false}}));
    CEqualiserEval input(ppEvaluationManager[0], ppSampleEqLevel[0], ppRxElecAttenDisDriver[0], 2.3f,
                         ppRxElecAdcAmpDriver[0], 4.8f, ppRxEqLevel1Driver[0], ppRxEqLevel2Driver[0],
                         ppRxEqLevel3Driver[0], &termination, MON, &balanced);
    ASSERT_TRUE(engine.Transaction({{&balanced, true}}));
    ppRxElecAttenDisDriver[0]->Set(static_cast<uint8_t>(1));
    // 1085.65 / 2.3 = 472.02, between 523 (8, 0, 0) and 470 (12, 0, 0).
    EXPECT_EQ(Equalised(1300), (SControls{11, 0, 0}));
}

TEST_F(GenRxEqualiser, PrintsTheLevelBeforeAndAfterItsCorrections)
{
    std::string printed;
    ppRxElecAttenDisDriver[0]->Set(static_cast<uint8_t>(1));
    Equalised(1300, &printed);
    char expected[128];
    // The product and the quotient are each narrowed to float. Near 310 neighbouring floats lie
    // about 0.00003 apart, which six printed decimals show, so an expectation worked out in double
    // could differ in the last digits.
    std::snprintf(expected, sizeof expected, "fLevel = %f after = %f BOn 1 nOn2 0\n", 1300.0,
                  static_cast<float>(static_cast<float>(1300.0f * 0.8351177730192719f) / 3.5f));
    EXPECT_EQ(printed, expected);
}

TEST_F(GenRxEqualiser, TableRowsAreHitExactlyAndInterpolatedBetween)
{
    // With the flag off no pass writes the controls, while a direct call to Equalise still does.
    ASSERT_TRUE(engine.Transaction({{&enable, false}}));
    struct SCase {
        const char* what;
        float level;
        bool monitor;
        SControls controls;
    };
    const SCase cases[] = {
        {"row 15 exactly", 186.0f, false, {72, 34, 4}},
        // 185 x 4.4596 = 825.03, between 1024 (30, 0, 0) and 809 (76, 34, 6).
        {"just below 186", 185.0f * 4.459627329f, true, {72, 31, 5}},
        {"monitor row 0", 1024.0f, true, {30, 0, 0}},
        {"above row 0", 5000.0f, false, {0, 0, 0}},
        {"last row", 0.0f, false, {200, 150, 70}},
        // Halfway between 40 (184, 99, 30) and 0 (200, 150, 70).
        {"halfway", 20.0f, false, {192, 124, 50}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The caller chooses the table and scales the level; Equalise applies neither factor nor
        // correction, which is why the 185 case is handed over already multiplied by 4.4596.
        if (c.monitor)
            eval.Equalise(c.level, MonitorEqList);
        else
            eval.Equalise(c.level, NonMonitorEqList);
        EXPECT_EQ(Controls(), c.controls);
    }
}

TEST_F(GenRxEqualiser, StoppedEqualiserLeavesTheControlsAndTheLevelUnread)
{
    EXPECT_EQ(Equalised(30), (SControls{201, 165, 60}));
    ASSERT_TRUE(engine.Transaction({{&enable, false}}));
    // Taken after the equaliser is stopped and before the next pass, so that reads from the first,
    // running pass are not counted.
    const uint64_t mark = engine.Mark();
    // A running equaliser would set 0, 0, 0 at 1300, so the old controls show that nothing was
    // written.
    EXPECT_EQ(Equalised(1300), (SControls{201, 165, 60}));
    for (const std::string& t : engine.Traffic(mark))
        ASSERT_NE(t, "R 4013") << "the level is not read";
}

}  // namespace
