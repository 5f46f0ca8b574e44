// The receiver branch on the engine that AppManagerCtor builds, before any
// measurement block: the rows of the engine-wide services reach the engine's
// own objects and act on them; every row whose number has no object yet fails
// its line without a reply.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/tests/support/AppLineTest.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/EnumConverter.h"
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

}  // namespace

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
                  {"2M:CRC:COUNT,2M:LOS;", "2M:CRC:COUNT,*,2M:LOS,*;"});
    count.Write(1234u, 0);
    los.Write(true, 0);
    ExpectReplies(":RX:RESULT?;", {"2M:CRC:COUNT,1234,2M:LOS,TRUE;"});

    // A name the instance does not know fails the line; what follows is not done.
    ExpectSilentFail(":RX:RESULT:ADD \"2M:NOTHING\";:RX:RESULT:CLEAR;");
    ExpectReplies(":RX:RESULT:LIST?;", {"2M:CRC:COUNT,2M:LOS;"});
    ExpectReplies(":RX:RESULT:REMOVE \"2m:los\";:RX:RESULT:LIST?;", {"2M:CRC:COUNT;"});
    ExpectReplies(":RX:RESULT:CLEAR;:RX:RESULT:LIST?;:RX:RESULT?;", {";", ";"});
}

namespace {

const char* const kStateNames[] = {"IDLE", "RUNNING"};
const CEnumConverter kStateConverter(kStateNames, 2);

template <class R, class... Args>
std::unique_ptr<CResult> Made(Args... args)
{
    return std::make_unique<R>(ppResultManager[0], "KIND", args...);
}

// One result in a state and what the collector answers for it.
struct SKindCase {
    const char* label;
    std::function<std::unique_ptr<CResult>()> make;
    const char* answer;
};

template <class R, class T>
SKindCase Written(const char* label, T value, const char* answer)
{
    return {label,
            [value] {
                auto r = std::make_unique<R>(ppResultManager[0], "KIND", false);
                r->Write(value, 0);
                return std::unique_ptr<CResult>(std::move(r));
            },
            answer};
}

// A float result, or a ratio as the blocks make their rates, written; `nan`
// then marks it not a number.
SKindCase Float(const char* label, bool ratio, float value, bool nan, const char* answer)
{
    return {label,
            [ratio, value, nan] {
                auto r = std::make_unique<CFloatResult>(ppResultManager[0], "KIND", false, ratio);
                r->Write(value, 0);
                if (nan)
                    r->WriteNaN(0);
                return std::unique_ptr<CResult>(std::move(r));
            },
            answer};
}

}  // namespace

// Every kind of result as the remote line answers it: "*" while it has no
// value, "NA" while a float is not a number, a ratio in the exponent form of
// the pages, every other value as it is.
TEST_F(ReceiverRows, CollectorAnswersEveryKindOfResultInItsForm)
{
    const SKindCase cases[] = {
        {"bool never written", [] { return Made<CBoolResult>(false); }, "*"},
        Written<CBoolResult>("bool", true, "TRUE"),
        {"count never written", [] { return Made<CUint32Result>(false); }, "*"},
        Written<CUint32Result>("count of none", 0u, "0"),
        Written<CUint64Result>("count at its top", ~uint64_t{0}, "18446744073709551615"),
        Written<CInt32Result>("signed", -12, "-12"),
        {"enum with a name",
         [] {
             auto r = std::make_unique<CEnumResult>(ppResultManager[0], "KIND", &kStateConverter, false);
             r->Write(1, 0);
             return std::unique_ptr<CResult>(std::move(r));
         },
         "RUNNING"},
        Float("level", false, 2.5f, false, "2.5"),
        Float("offset", false, -0.75f, false, "-0.75"),
        Float("float not a number", false, 1.0f, true, "NA"),
        {"ratio never written", [] { return Made<CFloatResult>(false, true); }, "*"},
        Float("ratio of no units (0/0)", true, 0.0f, true, "NA"),
        Float("ratio of no errors", true, 0.0f, false, "0.00E+00"),
        Float("ratio of 1E-3", true, 1.0e-3f, false, "1.00E-03"),
        // 7 errors in 10 s at 2.048 Mbit/s: 7 / 20,480,000 = 3.418e-7.
        Float("ratio of 7 bits in 10 s of E1", true, static_cast<float>(7.0 / (10 * 2048000.0)), false, "3.42E-07"),
        Float("ratio of every bit", true, 1.0f, false, "1.00E+00"),
        {"bytes",
         [] {
             auto r = std::make_unique<CUint8ArrayResult>(ppResultManager[0], "KIND", 3, false);
             r->Write(0, 76, 0);
             r->Write(1, 200, 0);
             return std::unique_ptr<CResult>(std::move(r));
         },
         "76,-56,0"},
        {"float list",
         [] {
             auto r = std::make_unique<CFloatListResult>(ppResultManager[0], "KIND", 4, false);
             r->Write(0.25f, 0);
             r->Write(0.5f, 0);
             return std::unique_ptr<CResult>(std::move(r));
         },
         "2 , 0.25 , 0.5"},
    };
    for (const SKindCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::unique_ptr<CResult> result = c.make();
        ExpectReplies(":RX:RESULT:CLEAR;:RX:RESULT:ADD \"kind\";:RX:RESULT?;", {std::string("KIND,") + c.answer + ";"});
        // Whatever its kind and value, a result that is not valid reads "*".
        result->Invalidate(0);
        ExpectReplies(":RX:RESULT?;", {"KIND,*;"});
        // Before the result goes: the collector keeps no pointer to it.
        ExpectReplies(":RX:RESULT:CLEAR;", {});
    }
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
