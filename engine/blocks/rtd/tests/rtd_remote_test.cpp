// The delay block's remote rows over the engine's processor: the
// calibration mode's query and command with their values, a bad value that
// changes nothing, and the start and stop commands running a delay
// measurement that the calibration mode then shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/tests/support/RtdTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using rtdtest::CRtdEngine;

struct SQuery {
    const char* query;
    const char* reply;
};
struct SCommand {
    const char* command;
    const char* query;
    const char* reply;
};

class RtdRemote : public CRcmdEngineTest<CRtdEngine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
        ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    }
};

TEST_F(RtdRemote, TheCalibrationModeAnswersItsName)
{
    const SQuery defaults[] = {{":DEBUG:RTD:CAL?;", "OFF;"}};
    ExpectQueries(defaults);
    const SCommand rows[] = {
        {":DEBUG:RTD:CAL VAL;", ":DEBUG:RTD:CAL?;", "VAL;"},
        {":DEBUG:RTD:CAL DIFF;", ":DEBUG:RTD:CAL?;", "DIFF;"},
        {":DEBUG:RTD:CAL OFF;", ":DEBUG:RTD:CAL?;", "OFF;"},
    };
    ExpectCommands(rows);
    EXPECT_EQ(ppParamRtdCal[0]->Read(0), 0);
}

TEST_F(RtdRemote, AnUnknownModeFailsAndChangesNothing)
{
    ASSERT_EQ(Line(":DEBUG:RTD:CAL DIFF;"), Replies{});
    const SCommand rows[] = {
        {":DEBUG:RTD:CAL ON;", ":DEBUG:RTD:CAL?;", "DIFF;"},
        {":DEBUG:RTD:CAL 3;", ":DEBUG:RTD:CAL?;", "DIFF;"},
        {":DEBUG:RTD:CAL;", ":DEBUG:RTD:CAL?;", "DIFF;"},
    };
    ExpectRefusals(rows);
}

TEST_F(RtdRemote, StartAndStopRunTheDelayInTheModeSet)
{
    ASSERT_EQ(engine.Counter("first 150359 2"), "ok");
    ASSERT_EQ(Line(":DEBUG:RTD:CAL VAL;"), Replies{});
    EXPECT_EQ(Line(":RX:RTD:START;"), Replies{});
    engine.RunEvents();
    EXPECT_TRUE(engine.Running());
    engine.Pass(5);
    EXPECT_EQ(rtdtest::State(), 0);
    EXPECT_EQ(Line(":RX:RTD:STOP;"), Replies{});
    engine.RunEvents();
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(rtdtest::State(), 3);
    EXPECT_TRUE(std::isnan(rtdtest::Time()));
    // A second run in the value mode shows the mean count itself.
    EXPECT_EQ(Line(":RX:RTD:START;"), Replies{});
    engine.RunEvents();
    ASSERT_GT(engine.PassUntil([] { return rtdtest::State() == 3; }, 100), 0);
    EXPECT_FLOAT_EQ(rtdtest::Time(), 150359.0f);
}

}  // namespace
