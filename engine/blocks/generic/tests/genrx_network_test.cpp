// The receiver's auto network: the structure after each change of a
// user-facing setting, a direct write winning over its auto, the jitter test
// mode, and the run times.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

using blocktest::CBlockEngine;
using blocktest::ExpectValues;
using blocktest::SExpect;
using blocktest::SWrite;

using namespace blocktest::values;

namespace {

struct SCase {
    const char* name;
    int testMode;
    // Transactions in turn, each one accepted.
    std::vector<std::vector<SWrite>> steps;
    std::vector<SExpect> expected;
};

void RunCase(const SCase& c)
{
    SCOPED_TRACE(c.name);
    CBlockEngine engine(1, c.testMode);
    ASSERT_TRUE(engine.Steps(c.steps)) << engine.Refusal();
    ExpectValues(c.expected);
}

TEST(GenRxNetwork, StructureFollowsTheSettings)
{
    const SCase cases[] = {
        {"PDH to SDH at STM-4 (VC-12 keeps 2 Mbit/s)",
         0,
         {{{ppParamRxSdhRate, STM4}}, {{ppParamRxLine, SDH}}},
         {
             SLOT_EXPECT(ppParamRxPortType, OPT),      SLOT_EXPECT(ppParamRxSdhContains, true),
             SLOT_EXPECT(ppParamRxContainsPdh, true),  SLOT_EXPECT(ppParamRxSdhLine, true),
             SLOT_EXPECT(ppParamRxPdhLine, false),     SLOT_EXPECT(ppParamRxSdhSdh, true),
             SLOT_EXPECT(ppParamRxSdhSonet, false),    SLOT_EXPECT(ppParamRxSdhStm4, true),
             SLOT_EXPECT(ppParamRxSdhStm1, false),     SLOT_EXPECT(ppParamRxSdhStm16, false),
             SLOT_EXPECT(ppParamRxGxb, true),          SLOT_EXPECT(ppParamRxSerDesHiSpeed, false),
             SLOT_EXPECT(ppParamRxElectrical, false),  SLOT_EXPECT(ppParamRxElectricalBnc, false),
             SLOT_EXPECT(ppParamRxSdhVcType, VC12),    SLOT_EXPECT(ppParamRxPdhHiRate, HI_2M),
             SLOT_EXPECT(ppParamRxContains2m, true),   SLOT_EXPECT(ppParamRx2mLine, false),
             SLOT_EXPECT(ppParamRx2mUnBalLine, false), SLOT_EXPECT(ppParamJitterAdc, false),
         }},
        {"SDH line at STM-1 keeps the electrical port",
         0,
         {{{ppParamRxLine, SDH}}},
         {
             SLOT_EXPECT(ppParamRxPortType, EL),
             SLOT_EXPECT(ppParamRxSdhStm1, true),
             SLOT_EXPECT(ppParamRxSdhStm1e, true),
             SLOT_EXPECT(ppParamRxSdhStm1o, false),
             SLOT_EXPECT(ppParamRxGxb, false),
             SLOT_EXPECT(ppParamRxSdhAuTypeInt, AU4),
         }},
        {"OTN at OTU-1 with the test pattern",
         0,
         {{{ppParamRxLine, OTN}}},
         {
             SLOT_EXPECT(ppParamRxSdhRate, STM16),
             SLOT_EXPECT(ppParamRxPortType, OPT),
             SLOT_EXPECT(ppParamRxOtnLine, true),
             SLOT_EXPECT(ppParamRxOtnOtu1, true),
             SLOT_EXPECT(ppParamRxOtnBulk, true),
             SLOT_EXPECT(ppParamRxOtnBulkOtu1, true),
             SLOT_EXPECT(ppParamRxSdhContains, false),
             SLOT_EXPECT(ppParamRxContainsPdh, false),
             SLOT_EXPECT(ppParamRxSdhStm16, false),
             SLOT_EXPECT(ppParamRxGxb, true),
             SLOT_EXPECT(ppParamRxSerDesHiSpeed, true),
             SLOT_EXPECT(ppParamRxContains2m, false),
             SLOT_EXPECT(ppParamRxPrbsSinkPelkS3, false),
             SLOT_EXPECT(ppParamRxPrbsSinkPelkV4, true),
         }},
        {"OTN at OTU-1 with a synchronous mapping carries STM-16",
         0,
         {{{ppParamRxLine, OTN}, {ppParamRxOtnMapping, SYNC}}},
         {
             SLOT_EXPECT(ppParamRxOtnBulk, false),
             SLOT_EXPECT(ppParamRxOtnBulkOtu1, false),
             SLOT_EXPECT(ppParamRxSdhContains, true),
             SLOT_EXPECT(ppParamRxContainsPdh, true),
             SLOT_EXPECT(ppParamRxSdhStm16, true),
             SLOT_EXPECT(ppParamRxSdhStm16Line, false),
             SLOT_EXPECT(ppParamRxPdhHiRate, HI_2M),
             SLOT_EXPECT(ppParamRxContains2m, true),
         }},
        {"VC-4-16c on STM-16, then STM-0: AU-3 first, the VC steps down to VC-3, bulk stays",
         0,
         {{{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM16}, {ppParamRxSdhVcType, VC4_16C}}, {{ppParamRxSdhRate, STM0}}},
         {
             SLOT_EXPECT(ppParamRxSdhAuType, AU3),
             SLOT_EXPECT(ppParamRxSdhAuTypeInt, AU3),
             SLOT_EXPECT(ppParamRxSdhVcType, VC3),
             SLOT_EXPECT(ppParamRxSdhBulk, true),
             SLOT_EXPECT(ppParamRxPdhHiRate, HI_2M),
             SLOT_EXPECT(ppParamRxContainsPdh, false),
             SLOT_EXPECT(ppParamRxPortType, OPT),
             SLOT_EXPECT(ppParamRxSdhStm0, true),
             SLOT_EXPECT(ppParamRxSdhStm0o, true),
             SLOT_EXPECT(ppParamRxSdhStm0e, false),
             SLOT_EXPECT(ppParamRxSdhStm16, false),
             SLOT_EXPECT(ppParamRxGxb, false),
         }},
        {"SDH carrying VC-4 back to PDH: 140 Mbit/s gives way to 2 Mbit/s",
         0,
         {{{ppParamRxLine, SDH}, {ppParamRxSdhVcType, VC4}}, {{ppParamRxLine, PDH}}},
         {
             SLOT_EXPECT(ppParamRxPdhHiRate, HI_2M),
             SLOT_EXPECT(ppParamRxPdhLoRate, LO_2M),
             SLOT_EXPECT(ppParamRxContains140m, false),
             SLOT_EXPECT(ppParamRx140mLine, false),
             SLOT_EXPECT(ppParamRxContains2m, true),
             SLOT_EXPECT(ppParamRx2mLine, true),
             SLOT_EXPECT(ppParamRx2mUnBalLine, true),
             SLOT_EXPECT(ppParamRxPdhLine, true),
             SLOT_EXPECT(ppParamRxSdhContains, false),
             SLOT_EXPECT(ppParamRxPortType, EL),
             SLOT_EXPECT(ppParamRxPrbsSinkPelkS3, true),
             SLOT_EXPECT(ppParamJitterAdc, true),
         }},
        {"SDH carrying VC-4 holds 140 Mbit/s for the V4 pattern receiver",
         0,
         {{{ppParamRxLine, SDH}, {ppParamRxSdhVcType, VC4}}},
         {
             SLOT_EXPECT(ppParamRxPdhHiRate, HI_140M),
             SLOT_EXPECT(ppParamRxPdhLoRate, LO_140M),
             SLOT_EXPECT(ppParamRxContains140m, true),
             SLOT_EXPECT(ppParamRx140mLine, false),
             SLOT_EXPECT(ppParamRxContains34m, false),
             SLOT_EXPECT(ppParamRxContains2m, false),
             SLOT_EXPECT(ppParamRxPrbsSinkPelkS3, false),
             SLOT_EXPECT(ppParamRxPrbsSinkPelkV4, true),
         }},
        {"PDH at 140 Mbit/s is analysed by the V4 pattern receiver",
         0,
         {{{ppParamRxPdhHiRate, HI_140M}}},
         {
             SLOT_EXPECT(ppParamRxPdhLoRate, LO_140M),
             SLOT_EXPECT(ppParamRx140mLine, true),
             SLOT_EXPECT(ppParamRxContains140m, true),
             SLOT_EXPECT(ppParamRxPrbsSinkPelkS3, false),
             SLOT_EXPECT(ppParamRxPrbsSinkPelkV4, true),
             SLOT_EXPECT(ppParamRx2mLine, false),
             SLOT_EXPECT(ppParamJitterAdc, false),
         }},
        {"2 Mbit/s inside 34 Mbit/s inside 140 Mbit/s",
         0,
         {{{ppParamRxPdhHiRate, HI_140M}}, {{ppParamRxPdhHiRate, HI_34M}, {ppParamRxPdhLoRate, LO_2M}}},
         {
             SLOT_EXPECT(ppParamRx34mLine, true),
             SLOT_EXPECT(ppParamRxContains34m, true),
             SLOT_EXPECT(ppParamRx34mMuxed, false),
             SLOT_EXPECT(ppParamRxContains8m, true),
             SLOT_EXPECT(ppParamRx8mMuxed, true),
             SLOT_EXPECT(ppParamRxContains2m, true),
             SLOT_EXPECT(ppParamRx2mMuxed, true),
             SLOT_EXPECT(ppParamRx2mLine, false),
             SLOT_EXPECT(ppParamRxContains140m, false),
         }},
        {"a DS1 channel inside DS3",
         0,
         {{{ppParamRxPdhHiRate, HI_45M}}, {{ppParamRxPdhLoRate, LO_56K}}},
         {
             SLOT_EXPECT(ppParamRx45mLine, true),
             SLOT_EXPECT(ppParamRxContains45m, true),
             SLOT_EXPECT(ppParamRxContains6m, true),
             SLOT_EXPECT(ppParamRx6mMuxed, true),
             SLOT_EXPECT(ppParamRxContains1m5, true),
             SLOT_EXPECT(ppParamRx1m5Muxed, true),
             SLOT_EXPECT(ppParamRx1m5Line, false),
             SLOT_EXPECT(ppParamRxContains56k1m5, true),
             SLOT_EXPECT(ppParamRxContains64k1m5, false),
             SLOT_EXPECT(ppParamRxPdhBalanced, false),
             SLOT_EXPECT(ppParamJitterAdc, false),
         }},
        {"a balanced DS1 line",
         0,
         {{{ppParamRxPdhHiRate, HI_1M5}}},
         {
             SLOT_EXPECT(ppParamRxPdhLoRate, LO_1M5),
             SLOT_EXPECT(ppParamRxPdhBalanced, true),
             SLOT_EXPECT(ppParamRxPdhBalLine, true),
             SLOT_EXPECT(ppParamRxElectricalBnc, false),
             SLOT_EXPECT(ppParamRx1m5Line, true),
             SLOT_EXPECT(ppParamRxContains1m5, true),
             SLOT_EXPECT(ppParamRx2mLine, false),
             SLOT_EXPECT(ppParamRx2mBalLine, false),
             SLOT_EXPECT(ppParamJitterAdc, true),
         }},
        {"a balanced E1 line and a 64 kbit/s timeslot",
         0,
         {{{ppParamRxPdhBalanced, true}, {ppParamRxPdhLoRate, LO_64K}}},
         {
             SLOT_EXPECT(ppParamRx2mBalLine, true),
             SLOT_EXPECT(ppParamRx2mUnBalLine, false),
             SLOT_EXPECT(ppParamRxContains64k2m, true),
             SLOT_EXPECT(ppParamRxContains2m, true),
         }},
        {"customer edition in DS3 mode",
         0,
         {{{ppParamJitterDs3Mode, true}}, {{ppParamWexaOperatingMode, 2}}},
         {
             SLOT_EXPECT(ppParamSonetMode, true),
             SLOT_EXPECT(ppParamSdhMode, false),
             SLOT_EXPECT(ppParamWexaFeatures, true),
             SLOT_EXPECT(ppParamWexaDs1, false),
             SLOT_EXPECT(ppParamWexaDs3, true),
             SLOT_EXPECT(ppParamWexaSonet, false),
             SLOT_EXPECT(ppParamJitter, true),
             SLOT_EXPECT(ppParamJitterOrWander, true),
         }},
        {"leaving the customer edition keeps SONET mode and takes the normal jitter choice",
         0,
         {{{ppParamJitterDs3Mode, true}}, {{ppParamWexaOperatingMode, 2}}, {{ppParamWexaOperatingMode, 0}}},
         {
             SLOT_EXPECT(ppParamSonetMode, true),
             SLOT_EXPECT(ppParamWexaFeatures, false),
             SLOT_EXPECT(ppParamWexaDs3, false),
             SLOT_EXPECT(ppParamJitter, false),
         }},
        {"SONET mode: the internal AU type follows the container",
         0,
         {{{ppParamSonetMode, true}, {ppParamRxLine, SDH}}, {{ppParamRxSdhVcType, VC4}}},
         {
             SLOT_EXPECT(ppParamRxSdhSonet, true),
             SLOT_EXPECT(ppParamRxSdhSdh, false),
             SLOT_EXPECT(ppParamRxSdhAuTypeInt, AU4),
             SLOT_EXPECT(ppParamRxPdhHiRate, HI_140M),
         }},
        {"SONET quick BERT: VC-3 bulk",
         0,
         {{{ppParamRxLine, SDH}}, {{ppParamWexaSonetQuickBert, true}}},
         {
             SLOT_EXPECT(ppParamRxSdhVcType, VC3),
             SLOT_EXPECT(ppParamRxSdhBulk, true),
             SLOT_EXPECT(ppParamRxContainsPdh, false),
         }},
        {"jitter test mode: an SDH line is optical STM-1 whatever the rate was",
         3,
         {{{ppParamRxSdhRate, STM4}}, {{ppParamRxLine, SDH}}},
         {
             SLOT_EXPECT(ppParamRxPortType, OPT),
             SLOT_EXPECT(ppParamRxSdhRate, STM1),
             SLOT_EXPECT(ppParamRxSdhStm1o, true),
         }},
    };
    for (const SCase& c : cases)
        RunCase(c);
}

// What the network gives without the direct write, and what the write keeps.
TEST(GenRxNetwork, DirectWriteBeatsItsAuto)
{
    struct SDirect {
        const char* name;
        std::vector<std::vector<SWrite>> before;
        std::vector<SWrite> trigger;
        SWrite direct;
        SExpect derived;
        SExpect written;
    };
    const SDirect cases[] = {
        {"port type on an SDH line at STM-1",
         {},
         {{ppParamRxLine, SDH}},
         {ppParamRxPortType, OPT},
         SLOT_EXPECT(ppParamRxPortType, EL),
         SLOT_EXPECT(ppParamRxPortType, OPT)},
        {"SDH rate together with the line",
         {},
         {{ppParamRxLine, SDH}},
         {ppParamRxSdhRate, STM4},
         SLOT_EXPECT(ppParamRxSdhRate, STM1),
         SLOT_EXPECT(ppParamRxSdhRate, STM4)},
        {"low rate with the high rate",
         {},
         {{ppParamRxPdhHiRate, HI_8M}},
         {ppParamRxPdhLoRate, LO_8M},
         SLOT_EXPECT(ppParamRxPdhLoRate, LO_2M),
         SLOT_EXPECT(ppParamRxPdhLoRate, LO_8M)},
        {"140 Mbit/s kept when leaving a VC-4",
         {{{ppParamRxLine, SDH}, {ppParamRxSdhVcType, VC4}}},
         {{ppParamRxLine, PDH}},
         {ppParamRxPdhHiRate, HI_140M},
         SLOT_EXPECT(ppParamRxPdhHiRate, HI_2M),
         SLOT_EXPECT(ppParamRxPdhHiRate, HI_140M)},
        {"AU-4 kept at STM-0",
         {{{ppParamRxLine, SDH}}},
         {{ppParamRxSdhRate, STM0}},
         {ppParamRxSdhAuType, AU4},
         SLOT_EXPECT(ppParamRxSdhAuType, AU3),
         SLOT_EXPECT(ppParamRxSdhAuType, AU4)},
    };
    for (const SDirect& c : cases) {
        SCOPED_TRACE(c.name);
        for (int withWrite = 0; withWrite < 2; ++withWrite) {
            CBlockEngine engine;
            ASSERT_TRUE(engine.Steps(c.before));
            std::vector<SWrite> writes = c.trigger;
            if (withWrite) {
                // Before and after the trigger: the order does not matter.
                writes.insert(writes.begin(), c.direct);
                writes.push_back(c.direct);
            }
            ASSERT_TRUE(engine.Transaction(writes)) << withWrite;
            ExpectValues({withWrite ? c.written : c.derived});
        }
    }
}

TEST(GenRxNetwork, RunTimesFollowTheirNumberAndUnit)
{
    CBlockEngine engine;
    CParamManager* manager = ppParameterManager[0];
    manager->StartWrite(0);
    ppRunTimeNumber[0]->Write(10, 0);
    ppRunTimeUnit[0]->Write(1, 0);  // MIN
    ppWanderMeasRunTimeNumber[0]->Write(2, 0);
    ppWanderMeasRunTimeUnit[0]->Write(3, 0);  // DAY
    ASSERT_TRUE(manager->Vote(0));
    manager->Execute(0);
    EXPECT_EQ(ppRunTime[0]->Read(0), 600u);
    EXPECT_EQ(ppWanderMeasRunTime[0]->Read(0), 2u * 86400u);

    manager->StartWrite(0);
    ppRunTimeUnit[0]->Write(2, 0);  // HR
    ASSERT_TRUE(manager->Vote(0));
    manager->Execute(0);
    EXPECT_EQ(ppRunTime[0]->Read(0), 36000u);
}

}  // namespace
