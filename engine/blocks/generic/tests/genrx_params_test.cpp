// The generic receiver's parameters: what a fresh instance saves, that the
// text loads back, the value names, the range of the OTN settings, and that
// the structure flags start where the auto network puts them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

using blocktest::CBlockEngine;

namespace {

TEST(GenRxParams, FreshInstanceSavesTheLinesOfTheSettingsThatApply)
{
    CBlockEngine engine;
    // The OTN and SDH settings and the customer edition's jitter bools do not
    // apply at their defaults: no line.
    const std::vector<std::string> expected = {
        "EnumParam RX:PORT:TYPE V U 0", "EnumParam RX:LINE V U 0",    "BoolParam SONET I U 0",
        "EnumParam RX:RATE:LO V U 2",   "EnumParam RX:RATE:HI V U 0", "BoolParam AUDIBLE:ALARM I U 0",
        "BoolParam JUMP:START I U 1",   "BoolParam COUPLED I U 0",    "BoolParam AUTOSAVE I U 0",
        "EnumParam MEAS:CLOCK V U 0",   "BoolParam RX:PDH:BAL V U 0", "EnumParam WEXA:MODE V U 0",
    };
    EXPECT_EQ(engine.BlockLines(), expected);
}

TEST(GenRxParams, SavedTextLoadsBackToTheSameValues)
{
    CBlockEngine engine;
    ASSERT_TRUE(engine.Transaction({{ppParamRxLine, 1}, {ppParamRxSdhRate, 1}}));
    ASSERT_TRUE(engine.Transaction({{ppParamRxSdhVcType, 3}, {ppParamRxPdhHiRate, 4}}));
    ASSERT_TRUE(engine.Transaction({{ppParamAudibleAlarm, true}, {ppParamTickSrc, 2}}));
    const std::string text = engine.Saved();
    const blocktest::SSnapshot changed = engine.Snapshot();
    EXPECT_NE(text.find("EnumParam RX:SDH:VC:TYPE V C 3"), std::string::npos) << text;

    ppParameterManager[0]->Reset(0);
    ASSERT_NE(engine.Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Refusal();
    EXPECT_EQ(engine.Saved(), text);
    EXPECT_TRUE(engine.Snapshot() == changed);
}

TEST(GenRxParams, ConvertersNameTheEngineCodes)
{
    struct SCase {
        const char* name;
        const CEnumConverter& converter;
        std::vector<const char*> names;
    };
    const SCase cases[] = {
        {"ecPortType", ecPortType, {"EL", "OPT"}},
        {"ecLine", ecLine, {"PDH", "SDH", "OTN"}},
        {"ecLineSonet", ecLineSonet, {"DSN", "SONET", "OTN"}},
        {"ecOtnRate", ecOtnRate, {"OTU1"}},
        {"ecOtnMapping", ecOtnMapping, {"PRBS", "SYNC", "ASYNC", "ODU0BULK", "ODU0GE"}},
        {"ecSdhRate", ecSdhRate, {"STM1", "STM4", "STM16", "STM0"}},
        {"ecSonetRate", ecSonetRate, {"STS3", "STS12", "STS48", "STS1"}},
        {"ecSdhAuType", ecSdhAuType, {"AU3", "AU4"}},
        {"ecSdhVcType", ecSdhVcType, {"TU11_VC11", "TU12_VC11", "VC12", "VC3", "VC4", "VC4_4C", "VC4_16C"}},
        {"ecSdhVcTypeSonet", ecSdhVcTypeSonet, {"VT15", "VT15_", "VT2", "STS1", "STS3C", "STS12C", "STS48C"}},
        {"ecHiRate", ecHiRate, {"2M", "34M", "140M", "1M5", "45M", "8M"}},
        {"ecLoRate", ecLoRate, {"56K", "64K", "2M", "34M", "140M", "1M5", "45M", "8M"}},
        {"ecMeasClk", ecMeasClk, {"INT", "TX:CLK", "EXT"}},
        {"ecWanderRate", ecWanderRate, {"30PER", "10PER", "5PER", "1PER"}},
        {"ecJitterMeasFilter", ecJitterMeasFilter, {"HP1LP", "HP2LP"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int count = static_cast<int>(c.names.size());
        for (int n = 0; n < count; ++n)
            EXPECT_STREQ(c.converter.getValueString(n), c.names[n]) << n;
        EXPECT_EQ(c.converter.getValueString(count), nullptr);
        EXPECT_EQ(c.converter.getValueString(-1), nullptr);
    }
}

TEST(GenRxParams, OtnSettingsRefuseValuesOutsideTheirRange)
{
    struct SCase {
        blocktest::SWrite write;
        const char* message;  // null: accepted
    };
    const SCase cases[] = {
        {{ppParamRxOtnMapping, 2}, nullptr},
        // The converter names 3 and 4, the parameter takes three values.
        {{ppParamRxOtnMapping, 3}, "Enum RX:OTN:MAP out of range 3<3"},
        {{ppParamRxOtnMapping, 4}, "Enum RX:OTN:MAP out of range 4<3"},
        {{ppParamRxOtnRate, 1}, "Enum RX:OTN:RATE out of range 1<1"},
        {{ppParamRxLine, 3}, "Enum RX:LINE out of range 3<3"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "accepted");
        CBlockEngine engine;
        EXPECT_EQ(engine.Transaction({c.write}), c.message == nullptr);
        EXPECT_EQ(engine.Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST(GenRxParams, EachInstanceOwnsItsParametersAndAnUnbuiltSlotStaysEmpty)
{
    {
        CBlockEngine one(1);
        EXPECT_NE(ppParamRxLine[0], nullptr);
        EXPECT_EQ(ppParamRxLine[1], nullptr);
        EXPECT_EQ(ppParamWanderClkSrcExt2m[1], nullptr);
        EXPECT_EQ(ppParamRxLine[0]->getManager(), ppParameterManager[0]);
    }
    EXPECT_EQ(ppParamRxLine[0], nullptr);
    CBlockEngine two(2);
    ASSERT_NE(ppParamRxLine[1], nullptr);
    EXPECT_EQ(ppParamRxLine[1]->getManager(), ppParameterManager[1]);
    EXPECT_EQ(ppParameterManager[1]->Find("RX:LINE"), ppParamRxLine[1]);
    // The second instance's network is its own: a change of the first leaves it alone.
    ASSERT_TRUE(two.Transaction({{ppParamRxLine, 2}}));
    EXPECT_TRUE(ppParamRxOtnLine[0]->Read(0));
    EXPECT_FALSE(ppParamRxOtnLine[1]->Read(0));
    EXPECT_EQ(ppParamRxSdhRate[1]->Read(0), 0);
}

// The flags' defaults are what the network derives from the settings' defaults:
// moving each setting away and back again leaves every value as it was built.
TEST(GenRxParams, DefaultsAreWhatTheNetworkDerives)
{
    CBlockEngine engine;
    const blocktest::SSnapshot fresh = engine.Snapshot();
    const std::vector<std::vector<blocktest::SWrite>> steps = {
        {{ppParamRxLine, 1}},
        {{ppParamRxLine, 0}},
        {{ppParamRxLine, 2}},
        {{ppParamRxLine, 0}, {ppParamRxSdhRate, 0}},
        {{ppParamRxOtnMapping, 1}},
        {{ppParamRxOtnMapping, 0}},
        {{ppParamRxPdhHiRate, 3}},
        {{ppParamRxPdhHiRate, 0}, {ppParamRxPdhBalanced, false}},
        {{ppParamRxPdhLoRate, 1}},
        {{ppParamRxPdhLoRate, 2}},
        {{ppParamWexaOperatingMode, 2}},
        {{ppParamWexaOperatingMode, 0}, {ppParamSonetMode, false}},
        {{ppParamJitterNormalMode, true}},
        {{ppParamJitterNormalMode, false}},
        {{ppParamWander, true}},
        {{ppParamWander, false}},
    };
    for (size_t k = 0; k < steps.size(); ++k)
        ASSERT_TRUE(engine.Transaction(steps[k])) << "step " << k << ": " << engine.Refusal();
    EXPECT_TRUE(engine.Snapshot() == fresh);
}

}  // namespace
