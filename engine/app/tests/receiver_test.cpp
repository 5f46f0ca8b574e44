// The receiver branch on the engine that AppManagerCtor builds, before any
// measurement block: the rows of the engine-wide services reach the engine's
// own objects and act on them; every row whose number has no object yet fails
// its line without a reply.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/app/tests/support/AppLineTest.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdBranchRows.h"

namespace {

bool IsRegistered(const SRcmdRow& row, int instance)
{
    return row.kind == ERcmdRowKind::QUERY ? pRemoteProcessor->GetQuery(instance, row.number) != nullptr
                                           : pRemoteProcessor->GetCommand(instance, row.number) != nullptr;
}

class ReceiverRows : public apptest::CAppLineTest {
protected:
    // Runs the status events that the line's commands fired, then one tick,
    // in which the measurement's trigger takes the new state.
    void RunEvents()
    {
        ppStatusEventQueue[0]->processEvents();
        m_engine.Pass();
    }
};

}  // namespace

TEST_F(ReceiverRows, RowsWhoseNumberHasNoObjectFailWithoutAReply)
{
    for (const SRcmdRow& row : RcmdReceiverRows()) {
        SCOPED_TRACE(row.text);
        if (row.owner == ERcmdRowOwner::SERVICE) {
            EXPECT_TRUE(IsRegistered(row, 0));
        } else if (row.owner == ERcmdRowOwner::NONE) {
            EXPECT_FALSE(IsRegistered(row, 0));
        }
        // One port: nothing answers on the second.
        EXPECT_FALSE(IsRegistered(row, 1));
        SRcmdSampleLine sample;
        std::string why;
        ASSERT_TRUE(RcmdSampleRow(row, 0, &sample, &why)) << why;
        if (!IsRegistered(row, 0))
            ExpectSilentFail("::1" + sample.line + ";");
        ExpectSilentFail("::2" + sample.line + ";");
    }
}

TEST_F(ReceiverRows, CollectorAnswersTheChosenResultsOfThePort)
{
    CUint32Result count(ppResultManager[0], "2M:CRC:COUNT", true);
    CBoolResult los(ppResultManager[0], "2M:LOS", true);

    ExpectReplies(":RX:RESULT?;:RX:RESULT:LIST?;", {";", ";"});
    ExpectReplies(":RX:RESULT:ADD \"2m:crc:count\";:RX:RESULT:ADD \"2M:LOS\";:RX:RESULT:LIST?;:RX:RESULT?;",
                  {"2M:CRC:COUNT,2M:LOS;", "2M:CRC:COUNT,NaN,2M:LOS,NaN;"});
    count.Write(1234u, 0);
    los.Write(true, 0);
    ExpectReplies(":RX:RESULT?;", {"2M:CRC:COUNT,1234,2M:LOS,TRUE;"});

    // A name the instance does not know fails the line; what follows is not done.
    ExpectSilentFail(":RX:RESULT:ADD \"2M:NOTHING\";:RX:RESULT:CLEAR;");
    ExpectReplies(":RX:RESULT:LIST?;", {"2M:CRC:COUNT,2M:LOS;"});
    ExpectReplies(":RX:RESULT:REMOVE \"2m:los\";:RX:RESULT:LIST?;", {"2M:CRC:COUNT;"});
    ExpectReplies(":RX:RESULT:CLEAR;:RX:RESULT:LIST?;:RX:RESULT?;", {";", ";"});
}

TEST_F(ReceiverRows, EventLogHandsOutTheOldestEventFirst)
{
    ExpectReplies(":RX:RESULT:EVENT:COUNT?;:RX:RESULT:EVENT?;", {"0;", ";"});
    ASSERT_TRUE(ppEventLog[0]->Add(new CUint32Event(307, 25, 99)));
    ASSERT_TRUE(ppEventLog[0]->Add(new CEventStartStop(303, 30, false)));
    // Named after the time; SDH names, as no block has made the SONET setting here.
    ExpectReplies(":RX:RESULT:EVENT:COUNT?;:RX:RESULT:EVENT?;:RX:RESULT:EVENT?;:RX:RESULT:EVENT?;",
                  {"2;", "2.500 HP-REI 99;", "3.000 AU-AIS STOP;", ";"});
    ExpectReplies(":RX:RESULT:EVENT:COUNT?;", {"0;"});
}

TEST_F(ReceiverRows, StartAndStopCommandsRunTheirMeasurements)
{
    struct SCase {
        const char* start;
        const char* stop;
        CBoolParameter* running;
        const char* statusWhileRunning;  // the instance's status word, where it has a bit
    };
    // Bit 4 the pulse mask, bit 5 APS, bit 7 the round-trip-delay sub-queue.
    const SCase cases[] = {
        {":RX:APS START;", ":RX:APS STOP;", ppApsParamMeasure[0], "20;"},
        {":RX:PULSE START;", ":RX:PULSE STOP;", ppPulseParamMeasure[0], "10;"},
        {":RX:RTD:START;", ":RX:RTD:STOP;", ppRtdParamMeasure[0], "80;"},
        {":RX:JIT START;", ":RX:JIT STOP;", ppJitterMeasParamMeasure[0], nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.start);
        ExpectReplies(c.start, {});
        RunEvents();
        EXPECT_TRUE(c.running->Read(0));
        if (c.statusWhileRunning)
            ExpectReplies(":STATUS?;", {c.statusWhileRunning});
        ExpectReplies(c.stop, {});
        RunEvents();
        EXPECT_FALSE(c.running->Read(0));
        ExpectReplies(":STATUS?;", {"0;"});
    }
}

TEST_F(ReceiverRows, ResultSetSavedIntoAFolderLoadsBack)
{
    CUint32Result count(ppResultManager[0], "2M:CRC:COUNT", true);
    const std::string folder = m_engine.ModuleDirectory() + "/run1";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);

    ExpectReplies(":TRIG TIMED,20,MIN;", {});
    count.Write(1234u, 0);
    ExpectReplies(":RX:RESULT:SAVE \"run1\";", {});
    struct stat st;
    EXPECT_EQ(::stat((folder + "/setup").c_str(), &st), 0);
    EXPECT_EQ(::stat((folder + "/result").c_str(), &st), 0);

    ExpectReplies(":TRIG CONT;", {});
    count.Write(1u, 0);
    ExpectReplies(":RX:RESULT:LOAD \"run1\";", {});
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 1);
    EXPECT_EQ(ppRunTimeNumber[0]->Read(0), 20u);
    EXPECT_EQ(count.Read(0), 1234u);

    // Only folders inside the module directory; a refused one changes nothing.
    count.Write(1u, 0);
    // A refused one fails its line with the reason as its reply.
    for (const char* line : {":RX:RESULT:SAVE \"../run1\";", ":RX:RESULT:LOAD \"/tmp\";"}) {
        SCOPED_TRACE(line);
        const apptest::SLine refused = Line(line);
        EXPECT_FALSE(refused.ok);
        ASSERT_EQ(refused.replies.size(), 1u);
        EXPECT_NE(refused.replies[0].find("refused"), std::string::npos) << refused.replies[0];
    }
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 1);
    EXPECT_EQ(count.Read(0), 1u);
}
