// The settings of G.828, G.829, M.2100 and M.2101 in the configuration
// text: a chosen analysis with its type, allocation and multiplier is saved
// and loads back to the same values after a reset.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G828Types.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/G829Types.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2100Types.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace blocktest::values;
using perftest::CPerfEngine;

// Round-trips the settings of four analyses through the configuration text. A case receives a line
// its analysis can work on, sets a timed run, writes its choice and keeps the saved text. A reset
// then has to change that text, and loading it has to bring back both the same text and the same
// parameter values. The order matters: the text is taken before the reset, and the values are read
// only after the load.
TEST(PerfConfig, ChosenSettingsLoadBackToTheSameValues)
{
    // The writes and checks are lambdas because the table is built before any engine exists. The
    // ppParam pointers are looked up only when a lambda runs, inside the lifetime of that case's
    // CPerfEngine.
    const struct {
        const char* name;
        bool sdh;
        int32_t vcType;
        std::function<void()> writes;
        const char* line;  // one line the saved text must hold
        std::function<void()> expect;
    } cases[] = {
        {"G.828 LPBIP at a quarter", true, VC12,
         [] {
             ppParamAnalType[0]->Write(ANAL_G828, 0);
             ppParamRxG828Type[0]->Write(G828_LPBIP, 0);
             ppParamRxG828Alloc[0]->Write(25.0f, 0);
         },
         "RX:PERF:G828:ALLOC",
         [] {
             EXPECT_EQ(ppParamRxG828Type[0]->Read(0), G828_LPBIP);
             // Exact comparison works here: 25, 50, 40, 2.5 and 0.5 all have exact binary float
             // values and short decimal forms, so the text need not round them.
             EXPECT_EQ(ppParamRxG828Alloc[0]->Read(0), 25.0f);
             // The case never writes this flag itself; it is read to see that the chosen type is
             // in force after the load.
             EXPECT_TRUE(ppParamRxG828Lp[0]->Read(0));
         }},
        {"G.829 B2", true, VC4,
         [] {
             ppParamAnalType[0]->Write(ANAL_G829, 0);
             ppParamRxG829Type[0]->Write(G829_B2, 0);
         },
         "RX:PERF:G829:TYPE",
         [] {
             EXPECT_EQ(ppParamRxG829Type[0]->Read(0), G829_B2);
             EXPECT_TRUE(ppParamRxG829B2[0]->Read(0));
         }},
        {"M.2100 2M:CRC at half with multiplier 2.5", false, 0,
         [] {
             ppParamAnalType[0]->Write(ANAL_M2100, 0);
             ppParamRxM2100Type[0]->Write(M2100_2M_CRC, 0);
             ppParamRxM2100Alloc[0]->Write(50.0f, 0);
             ppParamRxM2100BisoMulti[0]->Write(2.5f, 0);
         },
         "RX:PERF:M2100:BISO",
         [] {
             EXPECT_EQ(ppParamRxM2100Type[0]->Read(0), M2100_2M_CRC);
             EXPECT_EQ(ppParamRxM2100Alloc[0]->Read(0), 50.0f);
             EXPECT_EQ(ppParamRxM2100BisoMulti[0]->Read(0), 2.5f);
             EXPECT_TRUE(ppParamRxM21002MCrc[0]->Read(0));
         }},
        {"M.2101 B3 at 40 with multiplier 0.5", true, VC4,
         [] {
             ppParamAnalType[0]->Write(ANAL_M2101, 0);
             ppParamRxM2101Type[0]->Write(M2101_B3, 0);
             ppParamRxM2101Alloc[0]->Write(40.0f, 0);
             ppParamRxM2101BisoMulti[0]->Write(0.5f, 0);
         },
         "RX:PERF:M2101:BISO",
         [] {
             EXPECT_EQ(ppParamRxM2101Type[0]->Read(0), M2101_B3);
             EXPECT_EQ(ppParamRxM2101Alloc[0]->Read(0), 40.0f);
             EXPECT_EQ(ppParamRxM2101BisoMulti[0]->Read(0), 0.5f);
             EXPECT_TRUE(ppParamRxM2101Hp[0]->Read(0));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPerfEngine engine;
        ASSERT_TRUE(engine.IsReady());
        // vcType counts only on the SDH path; the E1 case carries 0 there and takes a framed line
        // with CRC instead.
        ASSERT_TRUE(c.sdh ? engine.Receive({STM1, AU4, c.vcType}) : engine.ReceiveE1(true, true))
            << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([] {
            ppTriggerMode[0]->Write(1, 0);  // TIMED
            ppRunTimeNumber[0]->Write(20, 0);
        })) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write(c.writes)) << engine.Generic().Refusal();
        const std::string text = engine.Generic().Saved();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;

        ppParameterManager[0]->Reset(0);
        // Without this difference the comparison after the load would also hold if Load did
        // nothing.
        ASSERT_NE(engine.Generic().Saved(), text);
        std::istringstream in(text);
        ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Generic().Saved(), text);
        // Equal texts are not enough: a multiplier left out of the text would be missing from
        // both, and only reading the parameter would show that 2.5 was lost.
        c.expect();
    }
}

}  // namespace
