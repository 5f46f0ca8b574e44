// The remote rows of injection over the engine's processor: every query
// after a reset, each command with the query that shows it, the mode and
// type queries in SDH and SONET names, the tandem connections' numbers,
// refusals that change nothing, and the second instance by its port prefix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/bert/InjTxValues.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using berttest::CInjEngine;

class InjRemote : public CRcmdEngineTest<CInjEngine> {};

struct SQuery {
    std::string query;
    std::string reply;
};
struct SCommand {
    std::string command;
    std::string query;
    std::string reply;
};

TEST_F(InjRemote, QueriesAfterAResetAnswerTheDefaults)
{
    const SQuery cases[] = {
        {":TX:ALARM:MODE?;", "PDH;"},
        {":TX:ALARM:OTN:TYPE?;", "OTN:LOS;"},
        {":TX:ALARM:SDH:TYPE?;", "SDH:LOS;"},
        {":TX:ALARM:SONET:TYPE?;", "SONET:LOS;"},
        {":TX:ALARM:PDH:TYPE?;", "2M:LOS;"},
        {":TX:ALARM:DSN:TYPE?;", "2M:LOS;"},
        {":TX:ERROR:MODE?;", "PDH;"},
        {":TX:ERROR:OTN:TYPE?;", "OTU:FAS;"},
        {":TX:ERROR:SDH:TYPE?;", "SDH:FAS;"},
        {":TX:ERROR:SONET:TYPE?;", "SONET:FAS;"},
        {":TX:ERROR:PDH:TYPE?;", "2M:CODE;"},
        {":TX:ERROR:DSN:TYPE?;", "2M:CODE;"},
        {":TX:ERROR:PATT:TYPE?;", "BIT;"},
        {":TX:ERROR:FLOW?;", "SNG;"},
        {":TX:ERROR:RATE?;", "1E-3;"},
        {":TX:ERROR:COUNT?;", "10;"},
        {":TX:ALARM?;", "FALSE;"},
        {":TX:ALARM:FLOW?;", "CONT;"},
        {":TX:ALARM:LEN?;", "100MS;"},
        {":TX:ERROR?;", "FALSE;"},
        {":TX:ERROR:FRAM:ERROR?;", "1;"},
    };
    ExpectQueries(cases);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const std::string tcm = ":TX:ALARM:OTN:TCM:" + std::to_string(n) + ":TYPE?;";
        EXPECT_EQ(Line(tcm), Replies{"OTU:TCM:AIS;"});
        EXPECT_EQ(Line(":TX:ERROR:OTN:TCM:" + std::to_string(n) + ":TYPE?;"), Replies{"OTU:TCM:BIP;"});
    }
}

TEST_F(InjRemote, CommandsSetWhatTheirQueriesAnswer)
{
    const SCommand cases[] = {
        {":TX:ALARM:FLOW CNT;", ":TX:ALARM:FLOW?;", "CNT;"},
        {":TX:ALARM:LEN 10S;", ":TX:ALARM:LEN?;", "10S;"},
        {":TX:ERROR:FLOW COUNT;", ":TX:ERROR:FLOW?;", "CNT;"},
        {":TX:ERROR:COUNT 1000;", ":TX:ERROR:COUNT?;", "1000;"},
        {":TX:ERROR:FLOW RATE;", ":TX:ERROR:FLOW?;", "RATE;"},
        {":TX:ERROR:RATE 5E-7;", ":TX:ERROR:RATE?;", "5E-7;"},
        {":TX:ERROR:FLOW SING;", ":TX:ERROR:FLOW?;", "SNG;"},
        {":TX:PDH:2M:FRAM PCM31;:TX:ERROR:PDH:TYPE 2M:FAS;", ":TX:ERROR:PDH:TYPE?;", "2M:FAS;"},
        {":TX:ERROR:DSN:TYPE 2M:CODE;", ":TX:ERROR:PDH:TYPE?;", "2M:CODE;"},
        {":TX:ALARM:PDH:TYPE 2M:AIS;", ":TX:ALARM:DSN:TYPE?;", "2M:AIS;"},
        // The types of layers not selected are taken as they are, SONET keywords
        // for the same numbers as the SDH ones.
        {":TX:ALARM:OTN:TYPE ODU:LCK;", ":TX:ALARM:OTN:TYPE?;", "ODU:LCK;"},
        {":TX:ERROR:OTN:TYPE OTU:BEI;", ":TX:ERROR:OTN:TYPE?;", "OTU:BEI;"},
        {":TX:ALARM:SDH:TYPE SDH:HP:TIM;", ":TX:ALARM:SONET:TYPE?;", "SONET:PATH:TIM;"},
        {":TX:ALARM:SONET:TYPE SONET:VT:LOP;", ":TX:ALARM:SDH:TYPE?;", "SDH:TU:LOP;"},
        {":TX:ERROR:SDH:TYPE SDH:LP:REI;", ":TX:ERROR:SONET:TYPE?;", "SONET:VT:REI;"},
        {":TX:ERROR:SONET:TYPE SONET:LINE:BIP;", ":TX:ERROR:SDH:TYPE?;", "SDH:B2;"},
        {":TX:ERROR:PATT:TYPE OV:BIT;", ":TX:ERROR:PATT:TYPE?;", "OV:BIT;"},
        {":TX:ERROR:PATT:TYPE BIT;", ":TX:ERROR:PATT:TYPE?;", "BIT;"},
        {":TX:ERROR:FRAM:ERROR 100000;", ":TX:ERROR:FRAM:ERROR?;", "100000;"},
        {":TX:ALARM:MODE DSN;", ":TX:ALARM:MODE?;", "PDH;"},
        {":TX:ERROR:MODE PATT;", ":TX:ERROR:MODE?;", "PATT;"},
        {":TX:ERROR START;", ":TX:ERROR?;", "TRUE;"},
        {":TX:ERROR STOP;", ":TX:ERROR?;", "FALSE;"},
        {":TX:ALARM START;", ":TX:ALARM?;", "TRUE;"},
        {":TX:ALARM STOP;", ":TX:ALARM?;", "FALSE;"},
        {":TX:ERROR:OTN:TCM:3:TYPE OTU:TCM:BEI;", ":TX:ERROR:OTN:TCM:3:TYPE?;", "OTU:TCM:BEI;"},
        {":TX:ALARM:OTN:TCM:3:TYPE OTU:TCM:LTC;", ":TX:ALARM:OTN:TCM:3:TYPE?;", "OTU:TCM:LTC;"},
    };
    ExpectCommands(cases);
    // Query 468 is the alarm type of the third connection.
    EXPECT_EQ(ppParamTxInjAlarmOtnTcmType[2]->Read(0), 6);
    EXPECT_EQ(ppParamTxInjErrorOtnTcmType[2]->Read(0), 1);
}

// Each spelling of a flow sets the value it names, from every other value
// of the flow, read back in the engine: an answer fed back would read the
// same whatever a spelling set.
TEST_F(InjRemote, EachSpellingOfAFlowSetsTheValueItNames)
{
    const struct {
        const char* line;
        CEnumParameter** flow;
        int32_t values;
        int32_t named;
    } cases[] = {
        {":TX:ERROR:FLOW SING;", ppParamTxInjErrorFlow, kInjErrorFlows, INJ_FLOW_SNG},
        {":TX:ERROR:FLOW SNG;", ppParamTxInjErrorFlow, kInjErrorFlows, INJ_FLOW_SNG},
        {":TX:ERROR:FLOW COUNT;", ppParamTxInjErrorFlow, kInjErrorFlows, INJ_FLOW_CNT},
        {":TX:ERROR:FLOW CNT;", ppParamTxInjErrorFlow, kInjErrorFlows, INJ_FLOW_CNT},
        {":TX:ERROR:FLOW RATE;", ppParamTxInjErrorFlow, kInjErrorFlows, INJ_FLOW_RATE},
        {":TX:ALARM:FLOW CONT;", ppParamTxInjAlarmFlow, kInjAlarmFlows, INJ_ALM_CONT},
        {":TX:ALARM:FLOW CNT;", ppParamTxInjAlarmFlow, kInjAlarmFlows, INJ_ALM_CNT},
        {":TX:ALARM:FLOW COUNT;", ppParamTxInjAlarmFlow, kInjAlarmFlows, INJ_ALM_CNT},
    };
    for (const auto& c : cases) {
        for (int32_t from = 0; from < c.values; ++from) {
            if (from == c.named)
                continue;
            SCOPED_TRACE(testing::Message() << c.line << " from " << from);
            ASSERT_TRUE(engine.Generic().Transaction({blocktest::SWrite(c.flow, from)}));
            ASSERT_EQ(c.flow[0]->Read(0), from);
            EXPECT_EQ(Line(c.line), Replies{});
            EXPECT_EQ(c.flow[0]->Read(0), c.named);
        }
    }
}

TEST_F(InjRemote, TheModesAnswerInSonetNamesInSonetMode)
{
    EXPECT_EQ(Line(":TX:ERROR:MODE?;:TX:ALARM:MODE?;"), (Replies{"PDH;", "PDH;"}));
    ASSERT_EQ(Line(":SONET TRUE;"), Replies{});
    EXPECT_EQ(Line(":TX:ERROR:MODE?;:TX:ALARM:MODE?;"), (Replies{"DSN;", "DSN;"}));
    EXPECT_EQ(Line(":TX:ERROR:SDH:TYPE?;:TX:ERROR:SONET:TYPE?;"), (Replies{"SDH:FAS;", "SONET:FAS;"}));
    EXPECT_EQ(Line(":TX:ALARM:SONET:TYPE?;"), Replies{"SONET:LOS;"});
}

TEST_F(InjRemote, TheSdhLayersAnswerSdhOutOfSonetModeAndSonetInIt)
{
    ASSERT_EQ(Line(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;"
                   ":TX:ERROR:MODE SDH;:TX:ALARM:MODE SDH;:TX:ERROR:SDH:TYPE SDH:B3;:TX:ALARM:SDH:TYPE SDH:AU:AIS;"),
              Replies{});
    EXPECT_EQ(Line(":TX:ERROR:MODE?;:TX:ALARM:MODE?;"), (Replies{"SDH;", "SDH;"}));
    // The SONET query names the type the same way in either mode.
    EXPECT_EQ(Line(":TX:ERROR:SONET:TYPE?;:TX:ALARM:SONET:TYPE?;"), (Replies{"SONET:PATH:BIP;", "SONET:PATH:AIS;"}));
    ASSERT_EQ(Line(":SONET TRUE;"), Replies{});
    EXPECT_EQ(Line(":TX:ERROR:MODE?;:TX:ALARM:MODE?;"), (Replies{"SONET;", "SONET;"}));
    EXPECT_EQ(Line(":TX:ERROR:SDH:TYPE?;:TX:ALARM:SONET:TYPE?;"), (Replies{"SDH:B3;", "SONET:PATH:AIS;"}));
}

TEST_F(InjRemote, RefusalsChangeNothing)
{
    const SCommand cases[] = {
        {":TX:ERROR:COUNT 0;", ":TX:ERROR:COUNT?;", "10;"},
        {":TX:ERROR:COUNT 1001;", ":TX:ERROR:COUNT?;", "10;"},
        {":TX:ERROR:PDH:TYPE 34M:CODE;", ":TX:ERROR:PDH:TYPE?;", "2M:CODE;"},
        {":TX:ERROR:PDH:TYPE 140M:CODE;", ":TX:ERROR:PDH:TYPE?;", "2M:CODE;"},
        {":TX:ERROR:MODE OTN;", ":TX:ERROR:MODE?;", "PDH;"},
        {":TX:ALARM:MODE SDH;", ":TX:ALARM:MODE?;", "PDH;"},
        {":TX:ERROR:OTN:TCM:7:TYPE?;", ":TX:ERROR:MODE?;", "PDH;"},
        {":TX:ALARM:OTN:TCM:7:TYPE?;", ":TX:ALARM:MODE?;", "PDH;"},
    };
    ExpectRefusals(cases);
    // One refused write takes back every write of its line.
    ExpectFailed(Line(":TX:ERROR:FLOW RATE;:TX:ERROR:RATE 5E-7;:TX:ERROR:COUNT 0;"));
    EXPECT_EQ(Line(":TX:ERROR:FLOW?;:TX:ERROR:RATE?;:TX:ERROR:COUNT?;"), (Replies{"SNG;", "1E-3;", "10;"}));
    ExpectFailed(Line(":TX:ERROR START;:TX:ALARM START;:TX:ERROR:PDH:TYPE 34M:FAS;"));
    EXPECT_EQ(Line(":TX:ERROR?;:TX:ALARM?;"), (Replies{"FALSE;", "FALSE;"}));
    // A running injection stays on when a line that would change its type is refused.
    ASSERT_EQ(Line(":TX:ERROR START;"), Replies{});
    ExpectFailed(Line(":TX:ERROR:PDH:TYPE 34M:FAS;"));
    EXPECT_EQ(Line(":TX:ERROR?;:TX:ERROR:PDH:TYPE?;"), (Replies{"TRUE;", "2M:CODE;"}));
}

// Both instances: a port prefix holds for the commands after it, and
// reaches the second instance's objects, its connections' entries included.
class InjRemoteDual : public CRcmdEngineTest<berttest::CDualInjEngine> {};

TEST_F(InjRemoteDual, ThePortPrefixReachesTheSecondInstance)
{
    ASSERT_TRUE(engine.IsReady());
    EXPECT_EQ(Line("::2:TX:ERROR:COUNT 500;:TX:ERROR:OTN:TCM:3:TYPE OTU:TCM:BEI;:TX:ALARM START;"), Replies{});
    EXPECT_EQ(Line("::2:TX:ERROR:COUNT?;:TX:ERROR:OTN:TCM:3:TYPE?;:TX:ALARM?;"),
              (Replies{"500;", "OTU:TCM:BEI;", "TRUE;"}));
    EXPECT_EQ(Line("::1:TX:ERROR:COUNT?;:TX:ERROR:OTN:TCM:3:TYPE?;:TX:ALARM?;"),
              (Replies{"10;", "OTU:TCM:BIP;", "FALSE;"}));
    EXPECT_EQ(ppParamTxInjCount[1]->Read(0), 500u);
    EXPECT_EQ(ppParamTxInjErrorOtnTcmType[kInjTcms + 2]->Read(0), 1);
    EXPECT_EQ(ppParamTxInjErrorOtnTcmType[2]->Read(0), 0);
    EXPECT_TRUE(ppParamTxInjAlarm[1]->Read(0));
    EXPECT_FALSE(ppParamTxInjAlarm[0]->Read(0));
    // A refusal on the second instance leaves it as it was.
    ExpectFailed(Line("::2:TX:ERROR:COUNT 0;"));
    EXPECT_EQ(Line("::2:TX:ERROR:COUNT?;::1:TX:ERROR:COUNT?;"), (Replies{"500;", "10;"}));
}

}  // namespace
