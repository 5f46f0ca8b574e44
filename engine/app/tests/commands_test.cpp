// The engine-wide branch of the remote-control language on the engine that
// AppManagerCtor builds: every row of the command table makes its call (object
// number, overload, constants first), the rows without an engine-wide object
// fail, and the engine-wide objects answer and act on the engine itself.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/tests/support/AppEngine.h"
#include "engine/app/tests/support/AppLineTest.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/Thread.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/DebugFlags.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/EngineWideNumbers.h"

using apptest::CAppEngine;
using apptest::SLine;

namespace {

using CCallLog = std::vector<std::string>;

// Instance 0 gives no prefix, so its log entries equal the plain text from C() and Q(). Instance 1
// gives "1:", which a test has to put in front itself.
std::string Prefix(int instance)
{
    return instance == 0 ? "" : std::to_string(instance) + ":";
}

// The letter records which overload the parser picked: Command(unsigned int) with 1 is logged as
// "u1", Command(bool) with true as "b1". Without it, a row calling the wrong overload could still
// match.
std::string U(unsigned int value)
{
    return "u" + std::to_string(value);
}

std::string B(bool value)
{
    return value ? "b1" : "b0";
}

// A call as the recorders note it, by the name of its number.
std::string C(eEngineWideCommand number, const std::string& args = "")
{
    // This must build the same text as CRecordingCommand::Note, because the tests compare the two
    // as strings. The enum value is printed as its number, which is also what getNumber() is
    // printed as there.
    return "C" + std::to_string(number) + "(" + args + ")";
}

// Query indexes are plain numbers without a type letter, as in "8,16", since CRecordingQuery has
// unsigned indexes only. The format has to stay in step with CRecordingQuery::Note.
std::string Q(eEngineWideQuery number, const std::string& args = "")
{
    return "Q" + std::to_string(number) + "(" + args + ")";
}

// Notes every call as "C<number>(<arguments>)", "u" for unsigned, "b" for
// bool, "f" for float, "s" for a string with its quotes; instance 1 calls
// start with "1:".
class CRecordingCommand : public CRemoteCommand {
public:
    // The log is borrowed, not owned, and has to outlive the recorder. The instance and number
    // passed to the base are what Note later prints, so one class serves any slot.
    CRecordingCommand(int instance, int number, CCallLog* log)
        : CRemoteCommand(pRemoteProcessor, instance, number), m_pLog(log)
    {
    }
    bool Command() override { return Note(""); }
    bool Command(bool v) override { return Note(B(v)); }
    bool Command(unsigned int v) override { return Note(U(v)); }
    // std::to_string prints a float with six decimals, so 1.5 would be logged as "f1.500000".
    bool Command(float v) override { return Note("f" + std::to_string(v)); }
    // The callee owns the string: the text is copied out first and the pointer is then deleted. A
    // null pointer is logged as a bare "s". The quotes of the command line are still part of the
    // text, so "setup.cfg" in quotes is expected with them.
    bool Command(std::string* v) override
    {
        const std::string text = v ? *v : "";
        delete v;
        return Note("s" + text);
    }
    bool Command(unsigned int a, unsigned int b) override { return Note(U(a) + "," + U(b)); }
    bool Command(unsigned int a, unsigned int b, unsigned int c) override
    {
        return Note(U(a) + "," + U(b) + "," + U(c));
    }
    bool Command(unsigned int a, unsigned int b, unsigned int c, unsigned int d) override
    {
        return Note(U(a) + "," + U(b) + "," + U(c) + "," + U(d));
    }
    bool Command(unsigned int a, unsigned int b, unsigned int c, unsigned int d, unsigned int e,
                 unsigned int f) override
    {
        return Note(U(a) + "," + U(b) + "," + U(c) + "," + U(d) + "," + U(e) + "," + U(f));
    }
    // This differs from the overload with three unsigned values only in the type of its last
    // argument, which the "b" in the log makes visible.
    bool Command(unsigned int a, unsigned int b, bool v) override { return Note(U(a) + "," + U(b) + "," + B(v)); }

private:
    // Returning true reports success, so a line with several calls goes on to its next one. That
    // is how :TRIG AUTO can log three entries.
    bool Note(const std::string& args)
    {
        m_pLog->push_back(Prefix(getInstance()) + "C" + std::to_string(getNumber()) + "(" + args + ")");
        return true;
    }
    CCallLog* m_pLog;
};

// The same for queries, "Q<number>(<indexes>)"; writes no reply.
class CRecordingQuery : public CRemoteQuery {
public:
    CRecordingQuery(int instance, int number, CCallLog* log)
        : CRemoteQuery(pRemoteProcessor, instance, number), m_pLog(log)
    {
    }
    // The writer is ignored in all three overloads. A line run against recorders therefore proves
    // which query was reached and with which indexes, not what it would answer.
    void Query(CRemoteWriter*) override { Note(""); }
    void Query(CRemoteWriter*, unsigned int i) override { Note(std::to_string(i)); }
    void Query(CRemoteWriter*, unsigned int r, unsigned int c) override
    {
        Note(std::to_string(r) + "," + std::to_string(c));
    }

private:
    // Returns nothing, unlike its counterpart for commands, because Query has no result to pass
    // on.
    void Note(const std::string& args)
    {
        m_pLog->push_back(Prefix(getInstance()) + "Q" + std::to_string(getNumber()) + "(" + args + ")");
    }
    CCallLog* m_pLog;
};

// Recorders in the slots that the calls name, for as long as it lives; the
// objects that were there come back afterwards.
class CRecorders {
public:
    // Takes the slots from expected-call texts and ignores their arguments. The number is cut out
    // between the letter and the bracket: in "C12(u1)" the bracket is at position 3, so substr(1,
    // 2) gives "12". The log must be declared before this object, so that it is destroyed after
    // the recorders that point to it.
    CRecorders(int instance, const std::vector<std::string>& calls, CCallLog* log) : m_nInstance(instance)
    {
        for (const std::string& call : calls) {
            const int number = std::stoi(call.substr(1, call.find('(') - 1));
            // The same number may occur in many calls. Taking it a second time would save the
            // recorder itself as the original, and the destructor would then register a deleted
            // object.
            if (call[0] == 'C' && m_commands.count(number) == 0) {
                // The present occupant has to be read before the recorder is made, since
                // constructing the recorder is the step that puts it into the slot. The result is
                // null where no object is registered, and that null is put back later.
                CRemoteCommand* original = pRemoteProcessor->GetCommand(instance, number);
                m_commands[number] = {std::make_unique<CRecordingCommand>(instance, number, log), original};
            } else if (call[0] == 'Q' && m_queries.count(number) == 0) {
                CRemoteQuery* original = pRemoteProcessor->GetQuery(instance, number);
                m_queries[number] = {std::make_unique<CRecordingQuery>(instance, number, log), original};
            }
        }
    }
    // Restores each slot, including the empty ones, so later lines reach the engine's own objects
    // again.
    ~CRecorders()
    {
        for (auto& entry : m_commands) {
            // The recorder is destroyed before the original is registered. In this order the
            // original is the last thing written to the slot, whatever the recorder's destruction
            // does to it.
            entry.second.first.reset();
            pRemoteProcessor->RegisterCommand(m_nInstance, entry.first, entry.second.second);
        }
        for (auto& entry : m_queries) {
            entry.second.first.reset();
            pRemoteProcessor->RegisterQuery(m_nInstance, entry.first, entry.second.second);
        }
    }

private:
    int m_nInstance;
    // Keyed by command number. Each entry holds the owned recorder first and the borrowed original
    // second, which is not deleted here and may be null.
    std::map<int, std::pair<std::unique_ptr<CRecordingCommand>, CRemoteCommand*>> m_commands;
    std::map<int, std::pair<std::unique_ptr<CRecordingQuery>, CRemoteQuery*>> m_queries;
};

// Who registers the object a row calls: the engine-wide bindings, a
// measurement block (not built here), or nobody in this system.
enum class EOwner { Engine, Block, None };

// One line of the language with what it must cause. The owner holds for all calls of the row, so a
// row cannot mix calls of different owners.
struct SRow {
    const char* line;
    // In the order the line makes them, because the log is compared as a sequence: :TRIG AUTO sets
    // the mode, then the start time, then the run time.
    std::vector<std::string> calls;
    EOwner owner;
};

// Every row of the engine-wide command table, with sample values.
const std::vector<SRow>& Rows()
{
    // Arguments are written as the objects receive them. The first value of the UINT8, UINT16 and
    // UINT32 rows is the width taken from the keyword, so "UINT8:DTX 0x41,0x5a" becomes
    // u8,u65,u90. Hexadecimal and binary input arrive as numbers too: 0b101 is u5. Words become
    // constants, such as EXT for u2 and MIN for u1. A row added here is picked up by all tests
    // that loop over the table.
    static const std::vector<SRow> rows = {
        {":VER?;", {Q(kRemoteQVer)}, EOwner::Engine},
        {":SERIAL?;", {Q(kRemoteQSerialNumber)}, EOwner::Engine},
        {":START;", {C(kRemoteCStart)}, EOwner::Engine},
        {":STOP;", {C(kRemoteCStop)}, EOwner::Engine},
        {":MODE:WEXA?;", {Q(kRemoteQWexaOperatingMode)}, EOwner::Block},
        {":MODE:WEXA TRUE;", {C(kRemoteCWexaOperatingMode, "b1")}, EOwner::Block},
        {":SONET 1;", {C(kRemoteCSonetMode, "b1")}, EOwner::Block},
        {":SONET?;", {Q(kRemoteQSonetMode)}, EOwner::Block},
        {":AUDIBLE:ALARM?;", {Q(kRemoteQAudibleAlarm)}, EOwner::Block},
        {":AUDIBLE:ALARM FALSE;", {C(kRemoteCAudibleAlarm, "b0")}, EOwner::Block},
        {":JUMP:START?;", {Q(kRemoteQJumpOnStart)}, EOwner::Block},
        {":JUMP:START TRUE;", {C(kRemoteCJumpOnStart, "b1")}, EOwner::Block},
        {":AUTOSAVE?;", {Q(kRemoteQAutoSave)}, EOwner::Block},
        {":AUTOSAVE 0;", {C(kRemoteCAutoSave, "b0")}, EOwner::Block},
        {":MEAS:CLK?;", {Q(kRemoteQSensMeasClk)}, EOwner::Block},
        {":MEAS:CLK EXT;", {C(kRemoteCSensMeasClk, "u2")}, EOwner::Block},
        {":MEAS:CLK TX:CLK;", {C(kRemoteCSensMeasClk, "u1")}, EOwner::Block},
        {":WEXA:MODE SONET;", {C(kRemoteCWexaMode, "u3")}, EOwner::None},
        {":WEXA:MODE?;", {Q(kRemoteQWexaMode)}, EOwner::None},
        {":COPY:RX;", {C(kRemoteCCopyRxToTx)}, EOwner::Block},
        {":COPY:TX;", {C(kRemoteCCopyTxToRx)}, EOwner::Block},
        {":STS1:COMP?;", {Q(kRemoteQSensSts1CompatibilityMode)}, EOwner::Block},
        {":STS1:COMP TRUE;", {C(kRemoteCSensSts1CompatibilityMode, "b1")}, EOwner::Block},
        {":STATUS?;", {Q(kRemoteQStatus)}, EOwner::Engine},
        {":STATUS:DS1:LOOP?;", {Q(kRemoteQStatusDs1Loop)}, EOwner::Block},
        {":STATUS:DS1:EMUL?;", {Q(kRemoteQDs1EmulStatus)}, EOwner::Engine},
        {":STATUS:DS3:LOOP?;", {Q(kRemoteQStatusDs3Loop)}, EOwner::Block},
        {":STATUS:2M:LOOP?;", {Q(kRemoteQStatusE1Loop)}, EOwner::Block},
        {":STATUS:PTR?;", {Q(kRemoteQPtrStatus)}, EOwner::Engine},
        {":SEQ:MTJ:START;", {C(kRemoteCSeqMtjStart)}, EOwner::Block},
        {":SEQ:MTJ:STOP;", {C(kRemoteCSeqMtjStop)}, EOwner::Block},
        {":SEQ:JTF:START;", {C(kRemoteCSeqJtfStart)}, EOwner::Block},
        {":SEQ:JTF:STOP;", {C(kRemoteCSeqJtfStop)}, EOwner::Block},
        {":VF TRUE;", {C(kRemoteCVf, "b1")}, EOwner::Block},
        {":VF?;", {Q(kRemoteQVf)}, EOwner::Block},
        {":JIT FALSE;", {C(kRemoteCJitter, "b0")}, EOwner::Block},
        {":JIT?;", {Q(kRemoteQJitter)}, EOwner::Block},
        {":WAN 1;", {C(kRemoteCWander, "b1")}, EOwner::Block},
        {":WAN?;", {Q(kRemoteQWander)}, EOwner::Block},
        {":CONFIG:LOAD \"setup.cfg\";", {C(kRemoteCConfigLoad, "s\"setup.cfg\"")}, EOwner::Engine},
        {":CONFIG:SAVE \"setup.cfg\";", {C(kRemoteCConfigSave, "s\"setup.cfg\"")}, EOwner::Engine},
        {":DEBUG:UINT8 16,255;", {C(kRemoteCDebugUint, "u8,u16,u255")}, EOwner::None},
        {":DEBUG:UINT8 16?;", {Q(kRemoteQDebugUint, "8,16")}, EOwner::None},
        {":DEBUG:UINT8:DTX 0x41,0x5a;", {C(kRemoteCDebugDirectTx, "u8,u65,u90")}, EOwner::Engine},
        {":DEBUG:UINT8:DTX 0x41?;", {Q(kRemoteQDebugDirectTx, "8,65")}, EOwner::Engine},
        {":DEBUG:UINT8:DRX 7,1;", {C(kRemoteCDebugDirectRx, "u8,u7,u1")}, EOwner::Engine},
        {":DEBUG:UINT8:DRX 7?;", {Q(kRemoteQDebugDirectRx, "8,7")}, EOwner::Engine},
        {":DEBUG:UINT16:DTX 5,4660;", {C(kRemoteCDebugDirectTx, "u16,u5,u4660")}, EOwner::Engine},
        {":DEBUG:UINT16:DTX 5?;", {Q(kRemoteQDebugDirectTx, "16,5")}, EOwner::Engine},
        {":DEBUG:UINT16:DRX 6,2;", {C(kRemoteCDebugDirectRx, "u16,u6,u2")}, EOwner::Engine},
        {":DEBUG:UINT16:DRX 6?;", {Q(kRemoteQDebugDirectRx, "16,6")}, EOwner::Engine},
        {":DEBUG:UINT16 3,4;", {C(kRemoteCDebugUint, "u16,u3,u4")}, EOwner::None},
        {":DEBUG:UINT16 3?;", {Q(kRemoteQDebugUint, "16,3")}, EOwner::None},
        {":DEBUG:UINT32:DTX 8,0xdeadbeef;", {C(kRemoteCDebugDirectTx, "u32,u8,u3735928559")}, EOwner::Engine},
        {":DEBUG:UINT32:DTX 8?;", {Q(kRemoteQDebugDirectTx, "32,8")}, EOwner::Engine},
        {":DEBUG:UINT32:DRX 9,0b101;", {C(kRemoteCDebugDirectRx, "u32,u9,u5")}, EOwner::Engine},
        {":DEBUG:UINT32:DRX 9?;", {Q(kRemoteQDebugDirectRx, "32,9")}, EOwner::Engine},
        {":DEBUG:UINT32 1,2;", {C(kRemoteCDebugUint, "u32,u1,u2")}, EOwner::None},
        {":DEBUG:UINT32 1?;", {Q(kRemoteQDebugUint, "32,1")}, EOwner::None},
        {":DEBUG:UINT32:SERIAL 4,100;", {C(kRemoteCDebugSerial, "u32,u4,u100")}, EOwner::Engine},
        {":DEBUG:UINT32:SERIAL 4?;", {Q(kRemoteQDebugSerial, "32,4")}, EOwner::Engine},
        {":DEBUG:TIM?;", {Q(kRemoteQDebugTime)}, EOwner::Engine},
        {":DEBUG:DTX 1;", {C(kRemoteCDebugDirectTx, "u1")}, EOwner::Engine},
        {":DEBUG:DRX 2;", {C(kRemoteCDebugDirectRx, "u2")}, EOwner::Engine},
        {":DEBUG:SERIAL 0;", {C(kRemoteCDebugSerial, "u0")}, EOwner::Engine},
        {":DEBUG:DTX:IGNORE 0x41;", {C(kRemoteCDebugDirectTxIgnore, "u65")}, EOwner::Engine},
        {":DEBUG:DRX:IGNORE 3;", {C(kRemoteCDebugDirectRxIgnore, "u3")}, EOwner::Engine},
        {":DEBUG:SERIAL:IGNORE 4;", {C(kRemoteCDebugSerialIgnore, "u4")}, EOwner::Engine},
        {":DEBUG:START;", {C(kRemoteCDebugStart)}, EOwner::Engine},
        {":DEBUG:AMP TRUE;", {C(kRemoteCDebugAmp, "b1")}, EOwner::Engine},
        {":DEBUG:APS LINE:AIS,20;", {C(kRemoteCApsDebug, "u0,u20")}, EOwner::Block},
        {":DEBUG:APS B3,5;", {C(kRemoteCApsDebug, "u10,u5")}, EOwner::Block},
        {":DEBUG:RTD:CAL?;", {Q(kRemoteQDebugRtdCal)}, EOwner::Block},
        {":DEBUG:RTD:CAL VAL;", {C(kRemoteCDebugRtdCal, "u2")}, EOwner::Block},
        {":DEBUG:INFO?;", {Q(kRemoteQDebugInfo)}, EOwner::Engine},
        {":DEBUG:TEMP TRUE;", {C(kRemoteCDebugTemp, "b1")}, EOwner::Block},
        {":DEBUG:TEMP?;", {Q(kRemoteQDebugTemp)}, EOwner::Block},
        {":ERROR:LOG?;", {Q(kRemoteQErrorLog)}, EOwner::Engine},
        {":ERROR:LOG:COUNT?;", {Q(kRemoteQErrorLogCount)}, EOwner::Engine},
        {":TRIG?;", {Q(kRemoteQTimed)}, EOwner::Engine},
        {":TRIG CONT;", {C(kRemoteCTimed, "u0")}, EOwner::Engine},
        {":TRIG TIMED,10,MIN;", {C(kRemoteCTimed, "u1"), C(kRemoteCRunTime, "u10,u1")}, EOwner::Engine},
        {":TRIG AUTO,2024/1/31/23:59:0,1,HR;",
         {C(kRemoteCTimed, "u2"), C(kRemoteCStartTime, "u2024,u1,u31,u23,u59,u0"), C(kRemoteCRunTime, "u1,u2")},
         EOwner::Engine},
    };
    return rows;
}

// Numbers repeat in this list, for instance one for each register width. CRecorders accepts that
// and fills a slot once.
std::vector<std::string> AllCalls()
{
    std::vector<std::string> calls;
    for (const SRow& row : Rows())
        calls.insert(calls.end(), row.calls.begin(), row.calls.end());
    return calls;
}

// Looks at instance 0 alone and ignores the arguments. It tells something about the engine only
// while no CRecorders is alive, since a recorder makes its slot look registered.
bool IsRegistered(const std::string& call)
{
    const int number = std::stoi(call.substr(1, call.find('(') - 1));
    return call[0] == 'C' ? pRemoteProcessor->GetCommand(0, number) != nullptr
                          : pRemoteProcessor->GetQuery(0, number) != nullptr;
}

// Sets (or clears) bit 0 of the queue it is fired into.
class CTestEvent : public CStatusEvent {
public:
    // Nothing happens until the event is fired and the queue is processed. The event is then
    // judged by getAction().
    CTestEvent(CStatusEventQueue* queue, bool action) : CStatusEvent(queue, 0), m_bAction(action) {}
    void Execute() override {}
    bool getAction() override { return m_bAction; }

private:
    bool m_bAction;
};

uint32_t LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    // std::tm counts years from 1900 and months from 0, so 31 January 2024 is stored as 124, 0,
    // 31. mktime reads the fields in the local time zone, so the expected number depends on the
    // machine, and the tests calculate it rather than spell it out.
    std::tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Zero tells mktime to take the fields as standard time instead of working out daylight saving
    // itself.
    local.tm_isdst = 0;
    return static_cast<uint32_t>(std::mktime(&local));
}

// A file that cannot be opened gives an empty string, so a caller searching for text in it fails
// its check there.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// True for a directory as well as a file. Any failure of stat counts as absent.
bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

// The engine of this fixture has one instance. Its lines go through the whole remote path, and the
// results are checked on the global parameters or in the module behind the server.
class EngineWideCommands : public apptest::CAppLineTest {
protected:
    // Reads the byte from the module's side instead of through a query, so a register command is
    // checked independently of the code that reads it back. When nothing can be read, the test is
    // marked as failed and 0 is returned, which avoids indexing an empty vector.
    uint8_t Written(uint16_t address)
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(m_engine.Server().Module().GetWritten(address, 1, &bytes));
        return bytes.empty() ? 0 : bytes[0];
    }
};

TEST_F(EngineWideCommands, EveryRowMakesItsCall)
{
    CCallLog log;
    // All slots named in the table get a recorder, so rows whose objects belong to a block, or to
    // nobody, succeed here as well.
    CRecorders recorders(0, AllCalls(), &log);
    for (const SRow& row : Rows()) {
        // The log is emptied for each row, so a call left over from one row cannot satisfy the
        // next.
        log.clear();
        const SLine result = Line(row.line);
        EXPECT_TRUE(result.ok) << row.line;
        EXPECT_EQ(log, row.calls) << row.line;
    }
}

TEST_F(EngineWideCommands, PrefixSelectsTheInstanceExceptForTheErrorLog)
{
    CCallLog log;
    // Only the letters and numbers count here, because CRecorders skips the arguments.
    const std::vector<std::string> calls = {C(kRemoteCTimed), C(kRemoteCRunTime), Q(kRemoteQErrorLog),
                                            Q(kRemoteQErrorLogCount), Q(kRemoteQVer)};
    CRecorders first(0, calls, &log);
    // Instance 1 is empty in this engine; recorders stand in for its objects.
    CRecorders second(1, calls, &log);
    // Ports are counted from 1 and instances from 0, so "::2:" means instance 1. The prefix holds
    // for the rest of the line: :VER? has none of its own and still lands on instance 1.
    EXPECT_TRUE(Line("::2:TRIG TIMED,10,MIN;:VER?;").ok);
    EXPECT_TRUE(Line("::2:ERROR:LOG?;:ERROR:LOG:COUNT?;").ok);
    EXPECT_TRUE(Line("::1:VER?;").ok);
    // Both recorder sets write to one log, so the order across instances is checked too. The two
    // error log entries carry no "1:" although their line began with "::2:".
    const CCallLog expected = {"1:" + C(kRemoteCTimed, "u1"), "1:" + C(kRemoteCRunTime, "u10,u1"),
                               "1:" + Q(kRemoteQVer),         Q(kRemoteQErrorLog),
                               Q(kRemoteQErrorLogCount),      Q(kRemoteQVer)};
    EXPECT_EQ(log, expected);
}

TEST_F(EngineWideCommands, RowsWithoutAnEngineWideObjectFailWithoutAReply)
{
    // This loop has to run before the recorders below exist, because it checks which slots the
    // engine itself has filled.
    for (const SRow& row : Rows()) {
        for (const std::string& call : row.calls) {
            EXPECT_EQ(IsRegistered(call), row.owner == EOwner::Engine) << row.line << " " << call;
        }
        if (row.owner != EOwner::Engine)
            ExpectSilentFail(row.line);
    }
    // Value errors fail the same way and call nothing.
    CCallLog log;
    // With recorders in place, the lines below cannot fail for lack of an object. What remains is
    // the value: 2 and 7 are not accepted as a bool, while 1 and TRUE are.
    CRecorders recorders(0, AllCalls(), &log);
    ExpectSilentFail(":SONET 2;");
    ExpectSilentFail(":DEBUG:AMP 7;");
    EXPECT_TRUE(log.empty());
}

TEST_F(EngineWideCommands, VersionAndSerialNumber)
{
    ExpectReplies(":VER?;:SERIAL?;", {"X86 Debug;", "Simulation;"});
    // The second port exists in no single mode.
    ExpectSilentFail("::2:VER?;");
}

TEST_F(EngineWideCommands, ErrorLogHandsOutRefusalsOldestFirst)
{
    // With nothing logged, the answer is an empty text followed by the terminator.
    ExpectReplies(":ERROR:LOG?;", {";"});
    ExpectReplies(":ERROR:LOG:COUNT?;", {"0;"});

    // The run time accepts 1 to 60: the line is refused and rolled back whole.
    const SLine refused = Line(":TRIG TIMED,100,SEC;");
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.replies.empty()) << "refusals are not replies";
    // TIMED alone would have set the mode to 1. It still reads 0, so the valid first write was
    // dropped together with the refused run time, which keeps its default of 10.
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 0);
    EXPECT_EQ(ppRunTimeNumber[0]->Read(0), 10u);

    ExpectReplies(":ERROR:LOG:COUNT?;", {"1;"});
    // The port prefix of instance 1 still reads the one error logger.
    ExpectReplies("::2:ERROR:LOG?;", {"Number TRIG:STOP:TIME out of range 1<100<60;"});
    // Reading an entry removes it, so the count falls from 1 to 0 and the next read is empty
    // again. The message above gives the lower limit, the offered value and the upper limit.
    ExpectReplies("::2:ERROR:LOG:COUNT?;", {"0;"});
    ExpectReplies(":ERROR:LOG?;", {";"});
}

TEST_F(EngineWideCommands, TriggerModeWithRunTimeAndStartTime)
{
    ExpectReplies(":TRIG TIMED,10,MIN;", {});
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 1);
    EXPECT_EQ(ppRunTimeNumber[0]->Read(0), 10u);
    EXPECT_EQ(ppRunTimeUnit[0]->Read(0), 1);
    // TIMED has no start time, so this parameter keeps its initial 0.
    EXPECT_EQ(ppStartTime[0]->Read(0), 0u);
    // The run time in seconds behind the answer is derived by the receiver block.
    const SLine timed = Line(":TRIG?;");
    ASSERT_EQ(timed.replies.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a test for the prefix. The
    // rest of the answer is left open.
    EXPECT_EQ(timed.replies[0].rfind("TIMED,", 0), 0u) << timed.replies[0];

    ExpectReplies(":TRIG AUTO,2024/1/31/23:59:0,1,HR;", {});
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 2);
    EXPECT_EQ(ppStartTime[0]->Read(0), LocalSeconds(2024, 1, 31, 23, 59, 0));
    EXPECT_EQ(ppRunTimeNumber[0]->Read(0), 1u);
    EXPECT_EQ(ppRunTimeUnit[0]->Read(0), 2);
    const SLine autoMode = Line(":TRIG?;");
    ASSERT_EQ(autoMode.replies.size(), 1u);
    // The stored seconds are turned back into the local date and time the line was given, with no
    // zeros added: the seconds read "0".
    EXPECT_EQ(autoMode.replies[0].rfind("AUTO,2024/1/31/23:59:0,", 0), 0u) << autoMode.replies[0];

    // Continuous leaves run time and start time alone. The writes of a line
    // take effect at its end, so the query goes on a line of its own.
    ExpectReplies(":TRIG CONT;", {});
    ExpectReplies(":TRIG?;", {"CONT;"});
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 0);
    EXPECT_EQ(ppRunTimeNumber[0]->Read(0), 1u);
    EXPECT_EQ(ppRunTimeUnit[0]->Read(0), 2);
    EXPECT_EQ(ppStartTime[0]->Read(0), LocalSeconds(2024, 1, 31, 23, 59, 0));
}

TEST_F(EngineWideCommands, StartDateThatCannotBeConvertedWritesNoStartTimeAndTheLineGoesOn)
{
    // A known start time other than 0 is set first, so that "unchanged" can be told from "cleared"
    // in the loop.
    ExpectReplies(":TRIG AUTO,2024/1/31/23:59:0,1,HR;", {});
    const uint32_t start = LocalSeconds(2024, 1, 31, 23, 59, 0);
    // Before 1970, and past the 32-bit seconds.
    for (const char* line : {":TRIG AUTO,1950/1/1/0:0:0,5,MIN;:TRIG?;", ":TRIG AUTO,2200/1/1/0:0:0,5,MIN;:TRIG?;"}) {
        SCOPED_TRACE(line);
        // Puts the mode back to 0, so the 2 read below must come from the line under test. The
        // year 2200 lies about 7.3 billion seconds after 1970, more than the 4.29 billion that fit
        // into 32 bits.
        ExpectReplies(":TRIG CONT;", {});
        const SLine result = Line(line);
        EXPECT_TRUE(result.ok);
        // Only the number of replies is checked. The query shares its line with the writes, which
        // take effect at the end of the line, so it does not yet show the new mode.
        ASSERT_EQ(result.replies.size(), 1u) << "the query after it still answers";
        EXPECT_EQ(ppTriggerMode[0]->Read(0), 2);
        EXPECT_EQ(ppRunTimeNumber[0]->Read(0), 5u);
        EXPECT_EQ(ppRunTimeUnit[0]->Read(0), 1);
        EXPECT_EQ(ppStartTime[0]->Read(0), start) << "the start time stays";
    }
}

TEST_F(EngineWideCommands, StatusWordsOfTheQueues)
{
    ExpectReplies(":STATUS?;:STATUS:DS1:EMUL?;:STATUS:PTR?;", {"0;", "0;", "0;"});
    CTestEvent pointer(ppPtrStatusEventQueue[0], true);
    pointer.FireEvent();
    // Firing only queues the event. The test processes the queue itself, so the word has changed
    // before the next line asks for it. Processing the instance's queue also brings the pointer
    // sub-queue up to date.
    ppStatusEventQueue[0]->processEvents();
    // The pointer sub-queue's own word, and its bit 11 in the instance's word.
    ExpectReplies(":STATUS?;:STATUS:PTR?;", {"800;", "1;"});
    CTestEvent emulation(ppDs1EmulStatusEventQueue[0], true);
    emulation.FireEvent();
    ppStatusEventQueue[0]->processEvents();
    // The answers are hexadecimal. 1800 is bit 12 for the emulation sub-queue plus bit 11, still
    // set by the pointer event, so this query gives the instance's word. The sub-queue's own word
    // would have been 1.
    ExpectReplies(":STATUS:DS1:EMUL?;", {"1800;"});

    // :RESET clears the instance's word along with its settings.
    ExpectReplies(":TRIG TIMED,20,MIN;", {});
    ExpectReplies(":RESET;", {});
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 0);
    EXPECT_EQ(ppRunTimeNumber[0]->Read(0), 10u);
    ExpectReplies(":STATUS?;", {"0;"});
}

TEST_F(EngineWideCommands, RegisterAccessReachesTheModule)
{
    // The query on the same line already sees the new value, because register writes go out at
    // once, unlike parameter writes, which wait for the end of the line.
    ExpectReplies(":DEBUG:UINT8:DTX 0x41,0x5a;:DEBUG:UINT8:DTX 0x41?;", {"0x5a;"});
    EXPECT_EQ(Written(0x0041), 0x5a);
    ExpectReplies(":DEBUG:UINT32:DTX 0xe00,0x12345678;:DEBUG:UINT32:DTX 0xe00?;", {"0x12345678;"});
    ExpectReplies(":DEBUG:UINT16:DRX 0x602,0xbeef;:DEBUG:UINT16:DRX 0x602?;", {"0xbeef;"});
    // Receive addresses lie 0x4000 above the number in the line, so 0x602 is found at 0x4602. The
    // low byte comes first: 0xbeef is stored as ef, then be.
    EXPECT_EQ(Written(0x4602), 0xef);
    EXPECT_EQ(Written(0x4603), 0xbe);
    // No second port in the single mode.
    ExpectSilentFail("::2:DEBUG:UINT8:DTX 0x41,0x33;");
    ExpectSilentFail("::2:DEBUG:UINT8:DTX 0x41?;");
    // 0x8041 is where the second port's transmit register 0x41 would be: 0x8000 plus 0x41.
    EXPECT_NE(Written(0x8041), 0x33);
}

TEST_F(EngineWideCommands, ConfigurationSaveAndLoadInsideTheModuleDirectory)
{
    ExpectReplies(":TRIG TIMED,20,MIN;", {});
    ExpectReplies(":CONFIG:SAVE \"trig.cfg\";", {});
    const std::string path = m_engine.ModuleDirectory() + "/trig.cfg";
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("OrsaConfig Start2"), std::string::npos) << text;
    EXPECT_NE(text.find("TRIG:MODE"), std::string::npos) << text;

    // Moves the mode away from the saved value, so that reading 1 after the load shows it came
    // from the file.
    ExpectReplies(":TRIG CONT;", {});
    ExpectReplies(":CONFIG:LOAD \"trig.cfg\";", {});
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 1);
    EXPECT_EQ(ppRunTimeNumber[0]->Read(0), 20u);

    // A name leading out of the module directory is refused and saves nothing;
    // the refusal is the line's reply, not an entry of the rules' error log.
    const SLine escape = Line(":CONFIG:SAVE \"../escape.cfg\";");
    EXPECT_FALSE(escape.ok);
    ASSERT_EQ(escape.replies.size(), 1u);
    EXPECT_EQ(escape.replies[0].rfind("Config save \"../escape.cfg\" refused: ", 0), 0u) << escape.replies[0];
    // Cuts the last part off the module directory, giving the place where "../escape.cfg" would
    // have ended up.
    const std::string parent = m_engine.ModuleDirectory().substr(0, m_engine.ModuleDirectory().rfind('/'));
    EXPECT_FALSE(Exists(parent + "/escape.cfg"));
    const SLine missing = Line(":CONFIG:LOAD \"missing.cfg\";");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.replies, std::vector<std::string>{"Config load failed"});
    // The failed load has changed nothing: the mode is still the one from the successful load
    // above.
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 1);
    ExpectReplies(":ERROR:LOG:COUNT?;", {"0;"});
}

TEST_F(EngineWideCommands, DebugDescriptionsAndFlags)
{
    const SLine info = Line(":DEBUG:INFO?;");
    EXPECT_TRUE(info.ok);
    bool results = false;
    bool trigMode = false;
    for (const std::string& reply : info.replies) {
        // "Results" must be a whole reply, while TRIG:MODE may stand anywhere within one.
        results = results || reply == "Results";
        trigMode = trigMode || reply.find("TRIG:MODE") != std::string::npos;
    }
    EXPECT_TRUE(results);
    EXPECT_TRUE(trigMode);

    const SLine time = Line(":DEBUG:TIM?;");
    ASSERT_EQ(time.replies.size(), 1u);
    EXPECT_EQ(time.replies[0].rfind("Eval Time ", 0), 0u) << time.replies[0];
    // The text ends with a line break of its own before the terminator, so the last two characters
    // are checked as a pair.
    EXPECT_EQ(time.replies[0].substr(time.replies[0].size() - 2), "\n;");

    ExpectReplies(":DEBUG:AMP TRUE;", {});
    EXPECT_TRUE(g_bDebugAmp.load());
    ExpectReplies(":DEBUG:AMP FALSE;", {});
    EXPECT_FALSE(g_bDebugAmp.load());

    ExpectReplies(":DEBUG:START;", {});
    EXPECT_TRUE(g_bDebug.load());
    // The flag is global and outlives this engine, so it is cleared by hand to keep it from
    // leaking into later tests.
    g_bDebug.store(false);
}

// Each port's :DEBUG:TIM? answers the processor time of its own last pass.
TEST(EngineWideDebugTime, EachPortAnswersItsOwnPass)
{
    CAppEngine engine(2, 2);
    ASSERT_TRUE(engine.IsReady());
    ASSERT_NE(ppTimingManager[0], nullptr);
    ASSERT_NE(ppTimingManager[1], nullptr);
    const std::string none = "Eval Time -1.000000\n;";
    // A measured time is not negative, so -1 marks a port that has had no pass since. It is
    // printed with six decimals, as in the text above.
    evalTime[0] = -1.0f;
    evalTime[1] = -1.0f;
    // Only the second port makes a pass. If both shared one value, the first port's answer below
    // would change as well.
    ppTimingManager[1]->Pass();
    EXPECT_EQ(engine.Line("::1:DEBUG:TIM?;").replies, std::vector<std::string>{none});
    const std::vector<std::string> second = engine.Line("::2:DEBUG:TIM?;").replies;
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0], none);
    // The leading "0." also requires that the pass took less than one second of processor time.
    EXPECT_EQ(second[0].rfind("Eval Time 0.", 0), 0u) << second[0];
    ppTimingManager[0]->Pass();
    EXPECT_NE(engine.Line("::1:DEBUG:TIM?;").replies, std::vector<std::string>{none});
}

TEST_F(EngineWideCommands, QuitReleasesTheQuitSemaphoreOnce)
{
    EXPECT_EQ(pQuitSemaphore->getValue(), 0);
    EXPECT_FALSE(pRemoteProcessor->ShouldQuit());
    // The semaphore would stand at 2 after this line if each :QUIT released it. The further :QUIT
    // below shows that a later line adds nothing either.
    ExpectReplies(":QUIT;:QUIT;", {});
    EXPECT_TRUE(pRemoteProcessor->ShouldQuit());
    EXPECT_EQ(pQuitSemaphore->getValue(), 1);
    ExpectReplies(":QUIT;", {});
    EXPECT_EQ(pQuitSemaphore->getValue(), 1);
}

TEST(EngineWideCommandsJitterMode, SecondPortPrefixReachesTheSecondTransmitArea)
{
    CAppEngine engine(1, 3);
    ASSERT_TRUE(engine.IsReady());
    // The prefix is repeated for the query so that it plainly reads the port just written. Reading
    // the first port afterwards gives 0x0, which shows that the same register number there was not
    // touched.
    const SLine second = engine.Line("::2:DEBUG:UINT8:DTX 0x41,0x33;::2:DEBUG:UINT8:DTX 0x41?;");
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.replies, std::vector<std::string>{"0x33;"});
    const SLine first = engine.Line("::1:DEBUG:UINT8:DTX 0x41?;");
    EXPECT_EQ(first.replies, std::vector<std::string>{"0x0;"});
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine.Server().Module().GetWritten(0x8041, 1, &bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>{0x33});
    // Only the register objects exist for the second port.
    EXPECT_FALSE(engine.Line("::2:VER?;").ok);
}

TEST(EngineWideCommandsDualMode, EachPortHasItsOwnObjectsAndBothShareTheErrorLog)
{
    // Two instances, so both sets of objects are the engine's own and no recorders are needed for
    // the second port.
    CAppEngine engine(2, 2);
    ASSERT_TRUE(engine.IsReady());
    SLine line = engine.Line("::2:VER?;:SERIAL?;");
    EXPECT_TRUE(line.ok);
    EXPECT_EQ(line.replies, (std::vector<std::string>{"X86 Debug;", "Simulation;"}));

    EXPECT_TRUE(engine.Line("::2:TRIG TIMED,5,HR;").ok);
    EXPECT_EQ(ppTriggerMode[1]->Read(0), 1);
    EXPECT_EQ(ppRunTimeNumber[1]->Read(0), 5u);
    EXPECT_EQ(ppRunTimeUnit[1]->Read(0), 2);
    EXPECT_EQ(ppTriggerMode[0]->Read(0), 0);

    // Fired into the instance's own queue, the event sets bit 0 of the word itself, giving "1;"
    // for port 2 and leaving port 1 at "0;".
    CTestEvent running(ppStatusEventQueue[1], true);
    running.FireEvent();
    ppStatusEventQueue[1]->processEvents();
    // The prefix can change within a line: the second one sends the rest to port 1.
    line = engine.Line("::2:STATUS?;::1:STATUS?;");
    EXPECT_EQ(line.replies, (std::vector<std::string>{"1;", "0;"}));

    EXPECT_FALSE(engine.Line("::2:TRIG TIMED,99,SEC;").ok);
    EXPECT_EQ(ppRunTimeNumber[1]->Read(0), 5u);
    // Port 1 hands out the refusal that port 2 caused, and the text does not name the port.
    line = engine.Line("::1:ERROR:LOG?;");
    EXPECT_EQ(line.replies, std::vector<std::string>{"Number TRIG:STOP:TIME out of range 1<99<60;"});
}
