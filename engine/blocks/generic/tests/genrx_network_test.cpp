// The receiver's auto network: the structure after each change of a
// user-facing setting, a direct write winning over its auto, the jitter test
// mode, and the run times.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/tests/support/GenRxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

using genrxtest::CGenRxEngine;
using genrxtest::ExpectValues;
using genrxtest::SExpect;
using genrxtest::SWrite;

using namespace genrxtest::values;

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
    CGenRxEngine engine(1, c.testMode);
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
             GENRX_EXPECT(ppParamRxPortType, OPT),      GENRX_EXPECT(ppParamRxSdhContains, true),
             GENRX_EXPECT(ppParamRxContainsPdh, true),  GENRX_EXPECT(ppParamRxSdhLine, true),
             GENRX_EXPECT(ppParamRxPdhLine, false),     GENRX_EXPECT(ppParamRxSdhSdh, true),
             GENRX_EXPECT(ppParamRxSdhSonet, false),    GENRX_EXPECT(ppParamRxSdhStm4, true),
             GENRX_EXPECT(ppParamRxSdhStm1, false),     GENRX_EXPECT(ppParamRxSdhStm16, false),
             GENRX_EXPECT(ppParamRxGxb, true),          GENRX_EXPECT(ppParamRxSerDesHiSpeed, false),
             GENRX_EXPECT(ppParamRxElectrical, false),  GENRX_EXPECT(ppParamRxElectricalBnc, false),
             GENRX_EXPECT(ppParamRxSdhVcType, VC12),    GENRX_EXPECT(ppParamRxPdhHiRate, HI_2M),
             GENRX_EXPECT(ppParamRxContains2m, true),   GENRX_EXPECT(ppParamRx2mLine, false),
             GENRX_EXPECT(ppParamRx2mUnBalLine, false), GENRX_EXPECT(ppParamJitterAdc, false),
         }},
        {"SDH line at STM-1 keeps the electrical port",
         0,
         {{{ppParamRxLine, SDH}}},
         {
             GENRX_EXPECT(ppParamRxPortType, EL),
             GENRX_EXPECT(ppParamRxSdhStm1, true),
             GENRX_EXPECT(ppParamRxSdhStm1e, true),
             GENRX_EXPECT(ppParamRxSdhStm1o, false),
             GENRX_EXPECT(ppParamRxGxb, false),
             GENRX_EXPECT(ppParamRxSdhAuTypeInt, AU4),
         }},
        {"OTN at OTU-1 with the test pattern",
         0,
         {{{ppParamRxLine, OTN}}},
         {
             GENRX_EXPECT(ppParamRxSdhRate, STM16),
             GENRX_EXPECT(ppParamRxPortType, OPT),
             GENRX_EXPECT(ppParamRxOtnLine, true),
             GENRX_EXPECT(ppParamRxOtnOtu1, true),
             GENRX_EXPECT(ppParamRxOtnBulk, true),
             GENRX_EXPECT(ppParamRxOtnBulkOtu1, true),
             GENRX_EXPECT(ppParamRxSdhContains, false),
             GENRX_EXPECT(ppParamRxContainsPdh, false),
             GENRX_EXPECT(ppParamRxSdhStm16, false),
             GENRX_EXPECT(ppParamRxGxb, true),
             GENRX_EXPECT(ppParamRxSerDesHiSpeed, true),
             GENRX_EXPECT(ppParamRxContains2m, false),
             GENRX_EXPECT(ppParamRxPrbsSinkPelkS3, false),
             GENRX_EXPECT(ppParamRxPrbsSinkPelkV4, true),
         }},
        {"OTN at OTU-1 with a synchronous mapping carries STM-16",
         0,
         {{{ppParamRxLine, OTN}, {ppParamRxOtnMapping, SYNC}}},
         {
             GENRX_EXPECT(ppParamRxOtnBulk, false),
             GENRX_EXPECT(ppParamRxOtnBulkOtu1, false),
             GENRX_EXPECT(ppParamRxSdhContains, true),
             GENRX_EXPECT(ppParamRxContainsPdh, true),
             GENRX_EXPECT(ppParamRxSdhStm16, true),
             GENRX_EXPECT(ppParamRxSdhStm16Line, false),
             GENRX_EXPECT(ppParamRxPdhHiRate, HI_2M),
             GENRX_EXPECT(ppParamRxContains2m, true),
         }},
        {"VC-4-16c on STM-16, then STM-0: AU-3 first, the VC steps down to VC-3, bulk stays",
         0,
         {{{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM16}, {ppParamRxSdhVcType, VC4_16C}}, {{ppParamRxSdhRate, STM0}}},
         {
             GENRX_EXPECT(ppParamRxSdhAuType, AU3),
             GENRX_EXPECT(ppParamRxSdhAuTypeInt, AU3),
             GENRX_EXPECT(ppParamRxSdhVcType, VC3),
             GENRX_EXPECT(ppParamRxSdhBulk, true),
             GENRX_EXPECT(ppParamRxPdhHiRate, HI_2M),
             GENRX_EXPECT(ppParamRxContainsPdh, false),
             GENRX_EXPECT(ppParamRxPortType, OPT),
             GENRX_EXPECT(ppParamRxSdhStm0, true),
             GENRX_EXPECT(ppParamRxSdhStm0o, true),
             GENRX_EXPECT(ppParamRxSdhStm0e, false),
             GENRX_EXPECT(ppParamRxSdhStm16, false),
             GENRX_EXPECT(ppParamRxGxb, false),
         }},
        {"SDH carrying VC-4 back to PDH: 140 Mbit/s gives way to 2 Mbit/s",
         0,
         {{{ppParamRxLine, SDH}, {ppParamRxSdhVcType, VC4}}, {{ppParamRxLine, PDH}}},
         {
             GENRX_EXPECT(ppParamRxPdhHiRate, HI_2M),
             GENRX_EXPECT(ppParamRxPdhLoRate, LO_2M),
             GENRX_EXPECT(ppParamRxContains140m, false),
             GENRX_EXPECT(ppParamRx140mLine, false),
             GENRX_EXPECT(ppParamRxContains2m, true),
             GENRX_EXPECT(ppParamRx2mLine, true),
             GENRX_EXPECT(ppParamRx2mUnBalLine, true),
             GENRX_EXPECT(ppParamRxPdhLine, true),
             GENRX_EXPECT(ppParamRxSdhContains, false),
             GENRX_EXPECT(ppParamRxPortType, EL),
             GENRX_EXPECT(ppParamRxPrbsSinkPelkS3, true),
             GENRX_EXPECT(ppParamJitterAdc, true),
         }},
        {"SDH carrying VC-4 holds 140 Mbit/s for the V4 pattern receiver",
         0,
         {{{ppParamRxLine, SDH}, {ppParamRxSdhVcType, VC4}}},
         {
             GENRX_EXPECT(ppParamRxPdhHiRate, HI_140M),
             GENRX_EXPECT(ppParamRxPdhLoRate, LO_140M),
             GENRX_EXPECT(ppParamRxContains140m, true),
             GENRX_EXPECT(ppParamRx140mLine, false),
             GENRX_EXPECT(ppParamRxContains34m, false),
             GENRX_EXPECT(ppParamRxContains2m, false),
             GENRX_EXPECT(ppParamRxPrbsSinkPelkS3, true),
         }},
        {"PDH at 140 Mbit/s is analysed by the V4 pattern receiver",
         0,
         {{{ppParamRxPdhHiRate, HI_140M}}},
         {
             GENRX_EXPECT(ppParamRxPdhLoRate, LO_140M),
             GENRX_EXPECT(ppParamRx140mLine, true),
             GENRX_EXPECT(ppParamRxContains140m, true),
             GENRX_EXPECT(ppParamRxPrbsSinkPelkS3, false),
             GENRX_EXPECT(ppParamRxPrbsSinkPelkV4, true),
             GENRX_EXPECT(ppParamRx2mLine, false),
             GENRX_EXPECT(ppParamJitterAdc, false),
         }},
        {"2 Mbit/s inside 34 Mbit/s inside 140 Mbit/s",
         0,
         {{{ppParamRxPdhHiRate, HI_140M}}, {{ppParamRxPdhHiRate, HI_34M}, {ppParamRxPdhLoRate, LO_2M}}},
         {
             GENRX_EXPECT(ppParamRx34mLine, true),
             GENRX_EXPECT(ppParamRxContains34m, true),
             GENRX_EXPECT(ppParamRx34mMuxed, false),
             GENRX_EXPECT(ppParamRxContains8m, true),
             GENRX_EXPECT(ppParamRx8mMuxed, true),
             GENRX_EXPECT(ppParamRxContains2m, true),
             GENRX_EXPECT(ppParamRx2mMuxed, true),
             GENRX_EXPECT(ppParamRx2mLine, false),
             GENRX_EXPECT(ppParamRxContains140m, false),
         }},
        {"a DS1 channel inside DS3",
         0,
         {{{ppParamRxPdhHiRate, HI_45M}}, {{ppParamRxPdhLoRate, LO_56K}}},
         {
             GENRX_EXPECT(ppParamRx45mLine, true),
             GENRX_EXPECT(ppParamRxContains45m, true),
             GENRX_EXPECT(ppParamRxContains6m, true),
             GENRX_EXPECT(ppParamRx6mMuxed, true),
             GENRX_EXPECT(ppParamRxContains1m5, true),
             GENRX_EXPECT(ppParamRx1m5Muxed, true),
             GENRX_EXPECT(ppParamRx1m5Line, false),
             GENRX_EXPECT(ppParamRxContains56k1m5, true),
             GENRX_EXPECT(ppParamRxContains64k1m5, false),
             GENRX_EXPECT(ppParamRxPdhBalanced, false),
             GENRX_EXPECT(ppParamJitterAdc, false),
         }},
        {"a balanced DS1 line",
         0,
         {{{ppParamRxPdhHiRate, HI_1M5}}},
         {
             GENRX_EXPECT(ppParamRxPdhLoRate, LO_1M5),
             GENRX_EXPECT(ppParamRxPdhBalanced, true),
             GENRX_EXPECT(ppParamRxPdhBalLine, true),
             GENRX_EXPECT(ppParamRxElectricalBnc, false),
             GENRX_EXPECT(ppParamRx1m5Line, true),
             GENRX_EXPECT(ppParamRxContains1m5, true),
             GENRX_EXPECT(ppParamRx2mLine, false),
             GENRX_EXPECT(ppParamRx2mBalLine, false),
             GENRX_EXPECT(ppParamJitterAdc, true),
         }},
        {"a balanced E1 line and a 64 kbit/s timeslot",
         0,
         {{{ppParamRxPdhBalanced, true}, {ppParamRxPdhLoRate, LO_64K}}},
         {
             GENRX_EXPECT(ppParamRx2mBalLine, true),
             GENRX_EXPECT(ppParamRx2mUnBalLine, false),
             GENRX_EXPECT(ppParamRxContains64k2m, true),
             GENRX_EXPECT(ppParamRxContains2m, true),
         }},
        {"customer edition in DS3 mode",
         0,
         {{{ppParamJitterDs3Mode, true}}, {{ppParamWexaOperatingMode, 2}}},
         {
             GENRX_EXPECT(ppParamSonetMode, true),
             GENRX_EXPECT(ppParamSdhMode, false),
             GENRX_EXPECT(ppParamWexaFeatures, true),
             GENRX_EXPECT(ppParamWexaDs1, false),
             GENRX_EXPECT(ppParamWexaDs3, true),
             GENRX_EXPECT(ppParamWexaSonet, false),
             GENRX_EXPECT(ppParamJitter, true),
             GENRX_EXPECT(ppParamJitterOrWander, true),
         }},
        {"leaving the customer edition keeps SONET mode and takes the normal jitter choice",
         0,
         {{{ppParamJitterDs3Mode, true}}, {{ppParamWexaOperatingMode, 2}}, {{ppParamWexaOperatingMode, 0}}},
         {
             GENRX_EXPECT(ppParamSonetMode, true),
             GENRX_EXPECT(ppParamWexaFeatures, false),
             GENRX_EXPECT(ppParamWexaDs3, false),
             GENRX_EXPECT(ppParamJitter, false),
         }},
        {"SONET mode: the internal AU type follows the container",
         0,
         {{{ppParamSonetMode, true}, {ppParamRxLine, SDH}}, {{ppParamRxSdhVcType, VC4}}},
         {
             GENRX_EXPECT(ppParamRxSdhSonet, true),
             GENRX_EXPECT(ppParamRxSdhSdh, false),
             GENRX_EXPECT(ppParamRxSdhAuTypeInt, AU4),
             GENRX_EXPECT(ppParamRxPdhHiRate, HI_140M),
         }},
        {"SONET quick BERT: VC-3 bulk",
         0,
         {{{ppParamRxLine, SDH}}, {{ppParamWexaSonetQuickBert, true}}},
         {
             GENRX_EXPECT(ppParamRxSdhVcType, VC3),
             GENRX_EXPECT(ppParamRxSdhBulk, true),
             GENRX_EXPECT(ppParamRxContainsPdh, false),
         }},
        {"jitter test mode: an SDH line is optical STM-1 whatever the rate was",
         3,
         {{{ppParamRxSdhRate, STM4}}, {{ppParamRxLine, SDH}}},
         {
             GENRX_EXPECT(ppParamRxPortType, OPT),
             GENRX_EXPECT(ppParamRxSdhRate, STM1),
             GENRX_EXPECT(ppParamRxSdhStm1o, true),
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
         GENRX_EXPECT(ppParamRxPortType, EL),
         GENRX_EXPECT(ppParamRxPortType, OPT)},
        {"SDH rate together with the line",
         {},
         {{ppParamRxLine, SDH}},
         {ppParamRxSdhRate, STM4},
         GENRX_EXPECT(ppParamRxSdhRate, STM1),
         GENRX_EXPECT(ppParamRxSdhRate, STM4)},
        {"low rate with the high rate",
         {},
         {{ppParamRxPdhHiRate, HI_8M}},
         {ppParamRxPdhLoRate, LO_8M},
         GENRX_EXPECT(ppParamRxPdhLoRate, LO_2M),
         GENRX_EXPECT(ppParamRxPdhLoRate, LO_8M)},
        {"140 Mbit/s kept when leaving a VC-4",
         {{{ppParamRxLine, SDH}, {ppParamRxSdhVcType, VC4}}},
         {{ppParamRxLine, PDH}},
         {ppParamRxPdhHiRate, HI_140M},
         GENRX_EXPECT(ppParamRxPdhHiRate, HI_2M),
         GENRX_EXPECT(ppParamRxPdhHiRate, HI_140M)},
        {"AU-4 kept at STM-0",
         {{{ppParamRxLine, SDH}}},
         {{ppParamRxSdhRate, STM0}},
         {ppParamRxSdhAuType, AU4},
         GENRX_EXPECT(ppParamRxSdhAuType, AU3),
         GENRX_EXPECT(ppParamRxSdhAuType, AU4)},
    };
    for (const SDirect& c : cases) {
        SCOPED_TRACE(c.name);
        for (int withWrite = 0; withWrite < 2; ++withWrite) {
            CGenRxEngine engine;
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
    CGenRxEngine engine;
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
