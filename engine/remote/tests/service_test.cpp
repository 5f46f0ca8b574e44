// The engine-wide service objects: saving and loading inside the module
// directory, the results collector, the error and event logs, the status
// words, the debug objects, and the table of numbers they are built under.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "base/kestacfg.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/Thread.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/ResultsCollector.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/RemoteServiceCollector.h"
#include "engine/remote/RemoteServiceDebug.h"
#include "engine/remote/RemoteServiceLogs.h"
#include "engine/remote/RemoteServicePath.h"
#include "engine/remote/RemoteServicePersistence.h"
#include "engine/remote/RemoteServiceStatus.h"
#include "engine/remote/RemoteServiceTable.h"
#include "engine/remote/grammar/EngineWideNumbers.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "engine/remote/tests/support/RcmdFakeArea.h"
#include "engine/remote/tests/support/RcmdTempDir.h"

namespace {

// Builds the string the way the scanner passes a STRING token on, with its quotes kept: set1
// becomes the six characters "set1". The heap string is handed to the command under test, and no
// test here deletes it, so pass a fresh one to every call and do not reuse the pointer.
std::string* Quoted(const std::string& name)
{
    return new std::string("\"" + name + "\"");
}

// A file that cannot be opened gives an empty string, because streaming from the failed buffer
// inserts nothing. A missing file and an empty one therefore look alike here; use Exists where the
// difference matters.
std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses lstat so that a link as the last part of the path counts as present even when its target is
// missing. With stat, a dangling link left behind by a refused save would pass for nothing.
bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The numbers of the service table, each built when its bound objects exist.
std::set<int> TableCommands()
{
    // Returned by value, so a test can erase the numbers it leaves unbound without touching
    // another test's set. A command added to the service table has to be added here too, or
    // ExpectBuilt reports its number as unexpected.
    return {kRemoteCConfigLoad,
            kRemoteCConfigSave,
            kRemoteCStart,
            kRemoteCStop,
            kRemoteCApsStart,
            kRemoteCApsStop,
            kRemoteCRtdStart,
            kRemoteCRtdStop,
            kRemoteCPulseStart,
            kRemoteCPulseStop,
            kRemoteCJitterMeasStart,
            kRemoteCJitterMeasStop,
            kRemoteCResultLoad,
            kRemoteCResultSave,
            kRemoteCResultCollectorAdd,
            kRemoteCResultCollectorRemove,
            kRemoteCResultCollectorClear,
            kRemoteCTimed,
            kRemoteCRunTime,
            kRemoteCStartTime,
            kRemoteCDebugSerial,
            kRemoteCDebugDirectTx,
            kRemoteCDebugDirectRx,
            kRemoteCDebugSerialIgnore,
            kRemoteCDebugDirectTxIgnore,
            kRemoteCDebugDirectRxIgnore,
            kRemoteCDebugStart,
            kRemoteCDebugAmp};
}

// Query numbers are kept apart from command numbers because the processor looks them up
// separately, through GetQuery instead of GetCommand; the same integer may stand in both sets.
std::set<int> TableQueries()
{
    return {kRemoteQVer,
            kRemoteQSerialNumber,
            kRemoteQStatus,
            kRemoteQDs1EmulStatus,
            kRemoteQPtrStatus,
            kRemoteQIsdnStatus,
            kRemoteQErrorLog,
            kRemoteQErrorLogCount,
            kRemoteQResultCollectorQuery,
            kRemoteQResultCollectorList,
            kRemoteQEvent,
            kRemoteQEventCount,
            kRemoteQTimed,
            kRemoteQDebugSerial,
            kRemoteQDebugDirectTx,
            kRemoteQDebugDirectRx,
            kRemoteQDebugTime,
            kRemoteQDebugInfo};
}

// Fixture with one parameter manager, two saved settings and a processor, on top of two temporary
// directories. Members are built in declaration order and destroyed in reverse, so the logger must
// stay above the manager, and the manager above the parameters and the processor that point to it.
// Command objects are locals of the tests and go before any of these.
class Service : public ::testing::Test {
protected:
    // An empty path stops the test before its body, so no name is resolved against a directory
    // that was not made. The line writer receives what ProcessEnd answers, which is where the
    // refusal texts are read from.
    void SetUp() override
    {
        ASSERT_FALSE(module.path().empty());
        ASSERT_FALSE(outside.path().empty());
        SetRemoteModuleDirectory(module.path().c_str());
        processor.SetLineWriter(&writer);
    }
    // The module directory is process-wide, so it goes back to the default before the temporary
    // directory disappears. GoogleTest calls this even when an assertion in SetUp or in the body
    // ended the test early.
    void TearDown() override { SetRemoteModuleDirectory(nullptr); }

    // Ends the line as the language does for an accepted line.
    bool EndLine() { return processor.ProcessEnd(true); }

    // The instance has objects under exactly these numbers.
    void ExpectBuilt(int instance, const std::set<int>& commands, const std::set<int>& queries)
    {
        // The comparison works in both directions: a missing object fails, and so does one under a
        // number outside the set. The bounds 513 and 501 repeat the sizes given to the processor
        // member and have to change with them, since a smaller bound would leave the upper numbers
        // unchecked.
        for (int n = 0; n < 513; ++n)
            EXPECT_EQ(processor.GetCommand(instance, n) != nullptr, commands.count(n) == 1) << "command " << n;
        for (int n = 0; n < 501; ++n)
            EXPECT_EQ(processor.GetQuery(instance, n) != nullptr, queries.count(n) == 1) << "query " << n;
    }

    // The replies since the last call.
    std::vector<std::string> Replies()
    {
        // The swap leaves the writer empty, so a call whose result is dropped serves to discard
        // replies of earlier lines before the one under test.
        std::vector<std::string> replies;
        replies.swap(writer.replies);
        return replies;
    }

    // Writes both settings in one transaction on instance 0: open, write, execute. The parameters
    // hide the members of the same name, hence this->. Nothing here reports a refused vote, so
    // keep level at 100 or below; a larger one would leave the old values standing and mislead the
    // checks that follow.
    void Set(uint8_t level, uint32_t count)
    {
        manager.StartWrite(0);
        this->level.Write(level, 0);
        this->count.Write(count, 0);
        manager.Execute(0);
    }

    CRcmdTempDir module;
    CRcmdTempDir outside;
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CParamManager* managers[2] = {&manager, nullptr};
    COSSemaphore quit{1};
    // The two sizes bound the command and query numbers, giving 0 to 512 and 0 to 500.
    CRemoteProcessor processor{managers, nullptr, &logger, &quit, 513, 501};
    CRcmdCaptureWriter writer;
    // The three figures are the start value, the maximum and the minimum: level starts at 1 and
    // takes 0 to 100. The refusal tests depend on that maximum, for instance with 101 or a saved
    // 200.
    CUint8Parameter level{&manager, "LEVEL", nullptr, 1, 100, 0};
    CUint32Parameter count{&manager, "COUNT", nullptr, 5, 1000, 0};
    // Two tests' run parameters.
    CBoolParameter measuring{&manager, nullptr, nullptr, false};
    CBoolParameter jitterMeasuring{&manager, nullptr, nullptr, false};
    // Closed by a null entry and passed to the load objects, which refuse to load while one of the
    // listed flags is true. Some tests declare a local parameter also called running, and there
    // this array has to be written this->running.
    const CBoolParameter* running[3] = {&measuring, &jitterMeasuring, nullptr};
};

// Saves 42 and 777, overwrites them with 3 and 4, then loads. The values in between differ from
// the saved ones, so a load that reports success without doing anything is caught.
TEST_F(Service, ConfigurationRoundTripsInsideTheModuleDirectory)
{
    CRemotePersistenceConfigSave save(&processor, 0, kRemoteCConfigSave, &manager);
    CRemotePersistenceConfigLoad load(&processor, 0, kRemoteCConfigLoad, &manager, running);
    // The folder has to be there first: a save does not create it, and a name below a missing
    // folder is refused.
    ASSERT_EQ(::mkdir((module / "profiles").c_str(), 0700), 0);

    for (const char* name : {"setup1", "profiles/setup2"}) {
        Set(42, 777);
        EXPECT_TRUE(save.Command(Quoted(name))) << name;
        EXPECT_TRUE(EndLine()) << name;
        // rfind with position 0 can match only at the start, so this is a test for a prefix. The
        // start line is checked and the rest of the format is left open.
        EXPECT_EQ(FileText(module / name).rfind("OrsaConfig Start2", 0), 0u) << name;

        Set(3, 4);
        EXPECT_TRUE(load.Command(Quoted(name))) << name;
        EXPECT_TRUE(EndLine()) << name;
        EXPECT_EQ(level.Read(0), 42) << name;
        EXPECT_EQ(count.Read(0), 777u) << name;
    }
    EXPECT_EQ(logger.GetErrorCount(), 0u);
}

// Tries names that leave the module directory as text (absolute, with "..") and names that leave
// it through a link, on saving and on loading. Checking the return value is not enough, so the
// test also looks at the places outside where a wrongly accepted save would have written.
TEST_F(Service, NamesOutsideTheModuleDirectoryAreRefusedAndNothingIsWritten)
{
    CRemotePersistenceConfigSave save(&processor, 0, kRemoteCConfigSave, &manager);
    CRemotePersistenceConfigLoad load(&processor, 0, kRemoteCConfigLoad, &manager, running);
    CResultManager results;
    CRemotePersistenceResultSave saveSet(&processor, 0, kRemoteCResultSave, &results, &manager);
    CRemotePersistenceResultLoad loadSet(&processor, 0, kRemoteCResultLoad, &results, &manager, running);

    // A configuration outside, reachable through links planted inside.
    Set(9, 9);
    // Calls the manager directly because the save command would refuse a path outside the module
    // directory.
    ASSERT_TRUE(manager.Save((outside / "victim").c_str(), 0));
    ASSERT_EQ(::mkdir((outside / "set").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(outside.path().c_str(), (module / "out").c_str()), 0);
    ASSERT_EQ(::symlink((outside / "victim").c_str(), (module / "victimlink").c_str()), 0);
    ASSERT_EQ(::symlink((outside / "set").c_str(), (module / "setlink").c_str()), 0);
    // The file outside holds level 9, and the next line sets the live level to 1. A load that
    // followed a link would show as 9, and a save that followed one would change the text kept
    // here.
    const std::string victim = FileText(outside / "victim");
    Set(1, 5);

    const std::string absolute = outside / "abs";
    // A refused name fails the line with its message as the line's reply; the
    // error log keeps the rules' refusals only.
    for (const std::string& name :
         {std::string(""), std::string("/etc/passwd"), std::string("../escape"), std::string("a/../../escape"),
          std::string(".."), std::string("out/new"), std::string("out/victim"), std::string("missing/new"), absolute}) {
        // The casts give both pointers the same base type, which the braced list needs. Every name
        // thus goes through save and load alike.
        for (auto* command : {static_cast<CRemoteCommand*>(&save), static_cast<CRemoteCommand*>(&load)}) {
            Replies();
            EXPECT_FALSE(command->Command(Quoted(name))) << name;
            // EndLine passes true, as if the grammar had accepted the text, and the line still
            // fails because the command recorded its refusal. The call also closes the failed
            // line; without it the next name would run in the same line.
            EXPECT_FALSE(EndLine()) << name;
            const std::vector<std::string> replies = Replies();
            ASSERT_EQ(replies.size(), 1u) << name;
            const std::string what = command == &save ? "Config save" : "Config load";
            // Only the start of the reply is compared, since the reason after "refused: " differs
            // from name to name.
            EXPECT_EQ(replies[0].rfind(what + " \"" + name + "\" refused: ", 0), 0u) << replies[0];
        }
    }
    EXPECT_EQ(logger.GetErrorCount(), 0u);
    // A link to a file outside is not loaded through.
    EXPECT_FALSE(load.Command(Quoted("victimlink")));
    EXPECT_FALSE(EndLine());
    EXPECT_EQ(level.Read(0), 1);

    // Result sets: the directory must lie below the module directory.
    for (const std::string& name :
         {std::string("setlink"), std::string("out/set"), std::string("."), std::string("../") + "x", outside.path()}) {
        // The name "." is the module directory itself and is refused as well, because a set needs
        // a folder below it. For setlink, an accepted save would put its file at set/setup in the
        // outside directory, which is checked after the loop.
        EXPECT_FALSE(saveSet.Command(Quoted(name))) << name;
        EXPECT_FALSE(EndLine()) << name;
        EXPECT_FALSE(loadSet.Command(Quoted(name))) << name;
        EXPECT_FALSE(EndLine()) << name;
    }
    EXPECT_FALSE(Exists(outside / "set/setup"));
    EXPECT_FALSE(Exists(outside / "escape"));
    EXPECT_FALSE(Exists(outside / "new"));
    EXPECT_EQ(FileText(outside / "victim"), victim);

    // A token shorter than its two quotes is refused too.
    Replies();
    // One quote character cannot hold an opening and a closing quote, so there is no name to
    // repeat in the reply. The empty name in the loop above is a full token of two quotes and gets
    // the ordinary "refused" text instead.
    EXPECT_FALSE(save.Command(new std::string("\"")));
    EXPECT_FALSE(EndLine());
    EXPECT_EQ(Replies(), std::vector<std::string>{"Config save: no name given"});
    EXPECT_EQ(logger.GetErrorCount(), 0u);
}

TEST_F(Service, NamesWithQuotesOrControlCharactersAndTheEnginesOwnFoldersAreRefused)
{
    CRemotePersistenceConfigSave save(&processor, 0, kRemoteCConfigSave, &manager);
    CRemotePersistenceConfigLoad load(&processor, 0, kRemoteCConfigLoad, &manager, running);
    CResultManager results;
    CRemotePersistenceResultSave saveSet(&processor, 0, kRemoteCResultSave, &results, &manager);
    CRemotePersistenceResultLoad loadSet(&processor, 0, kRemoteCResultLoad, &results, &manager, running);
    // The order of the list matters: mtie-results has to exist before rec1 can be made in it.
    for (const char* own : {"dac.conf", "mtie-results", "mtie-results/rec1"})
        ASSERT_EQ(::mkdir((module / own).c_str(), 0755), 0) << own;
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // command runs.
    std::ofstream(module / "dac.conf/SN1_port1") << "calibration";
    // The link targets are relative and resolve from the folder the link lies in, here the module
    // directory. The links therefore never leave it, and what gets them refused is the folder they
    // reach.
    ASSERT_EQ(::symlink("dac.conf/SN1_port1", (module / "cal").c_str()), 0);
    ASSERT_EQ(::symlink("dac.conf", (module / "calfolder").c_str()), 0);
    ASSERT_EQ(::symlink("mtie-results/rec1", (module / "recording").c_str()), 0);
    Set(7, 8);

    struct Case {
        std::string name;
        bool file;  // a configuration's name; otherwise a result set's
        const char* why;
    } cases[] = {
        {"q\\", true, "name holds a double quote, a backslash or a control character"},
        {"q\"uote.cfg", true, "name holds a double quote, a backslash or a control character"},
        {"tab\there", true, "name holds a double quote, a backslash or a control character"},
        {"line\nbreak", true, "name holds a double quote, a backslash or a control character"},
        {"del\x7f", true, "name holds a double quote, a backslash or a control character"},
        {"dac.conf/SN1_port1", true, "in the engine's own folder dac.conf"},
        {"./dac.conf/new", true, "in the engine's own folder dac.conf"},
        {"dac.conf", true, "in the engine's own folder dac.conf"},
        {"calfolder/SN1_port1", true, "in the engine's own folder dac.conf"},
        {"cal", true, "leads into the engine's own folder dac.conf"},
        {"mtie-results/rec1/setup", true, "in the engine's own folder mtie-results"},
        {"dac.conf", false, "in the engine's own folder dac.conf"},
        {"calfolder", false, "in the engine's own folder dac.conf"},
        {"mtie-results/rec1", false, "in the engine's own folder mtie-results"},
        {"recording", false, "in the engine's own folder mtie-results"},
        {"set\x01", false, "name holds a double quote, a backslash or a control character"},
    };
    // The wording depends on where the link stands. The file name cal is itself a link and "leads
    // into" the folder, while calfolder/SN1_port1 passes a link on its way and counts as "in" it.
    // A result set names a folder, so recording, although a link, also gets "in".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<CRemoteCommand*, std::string>> commands;
        if (c.file)
            commands = {{&save, "Config save"}, {&load, "Config load"}};
        else
            commands = {{&saveSet, "Result save"}, {&loadSet, "Result load"}};
        for (const auto& command : commands) {
            Replies();
            EXPECT_FALSE(command.first->Command(Quoted(c.name)));
            EXPECT_FALSE(EndLine());
            // Compares the whole reply and demands exactly one. The name comes back unchanged, so
            // for the tab case a real tab stands between the quotes.
            EXPECT_EQ(Replies(), std::vector<std::string>{command.second + " \"" + c.name + "\" refused: " + c.why});
        }
    }
    EXPECT_EQ(FileText(module / "dac.conf/SN1_port1"), "calibration");
    EXPECT_FALSE(Exists(module / "dac.conf/new"));
    EXPECT_FALSE(Exists(module / "dac.conf/setup"));
    EXPECT_FALSE(Exists(module / "mtie-results/rec1/setup"));
    EXPECT_FALSE(Exists(module / "q\\"));
    // Still the 7 set before the loop, so none of the refused loads reached the parameters.
    EXPECT_EQ(level.Read(0), 7);
    EXPECT_EQ(logger.GetErrorCount(), 0u);
    // Names beside the own folders are the user's.
    EXPECT_TRUE(save.Command(Quoted("dac.conf.cfg")));
    // This name begins with the letters of an own folder but is a different path component. A
    // comparison of leading characters alone would refuse it.
    EXPECT_TRUE(EndLine());
}

// Saves a configuration and a result set with level 33 and 1234 errors, then tries to load them
// with each run flag up in turn. Both live values are changed beforehand, so a partial load would
// be visible.
TEST_F(Service, LoadsWhileATestRunsAreRefusedAndChangeNothing)
{
    CRemotePersistenceConfigSave save(&processor, 0, kRemoteCConfigSave, &manager);
    CRemotePersistenceConfigLoad load(&processor, 0, kRemoteCConfigLoad, &manager, running);
    CResultManager results;
    CUint32Result errors(&results, "2M:CRC:COUNT", true);
    CRemotePersistenceResultSave saveSet(&processor, 0, kRemoteCResultSave, &results, &manager);
    CRemotePersistenceResultLoad loadSet(&processor, 0, kRemoteCResultLoad, &results, &manager, running);
    ASSERT_EQ(::mkdir((module / "set1").c_str(), 0755), 0);
    Set(33, 44);
    errors.Write(1234, 0);
    ASSERT_TRUE(save.Command(Quoted("good")));
    ASSERT_TRUE(saveSet.Command(Quoted("set1")));
    ASSERT_TRUE(EndLine());

    // One flag at a time is up, which shows that either entry of the running list is enough to
    // block a load. The flag is lowered again at the end of the round, so that the second round
    // does not depend on the first flag.
    for (CBoolParameter* test : {&measuring, &jitterMeasuring}) {
        manager.StartWrite(0);
        test->Write(true, 0);
        manager.Execute(0);
        Set(1, 2);
        errors.Write(5, 0);
        for (auto* command : {static_cast<CRemoteCommand*>(&load), static_cast<CRemoteCommand*>(&loadSet)}) {
            Replies();
            EXPECT_FALSE(command->Command(Quoted(command == &load ? "good" : "set1")));
            EXPECT_FALSE(EndLine());
            EXPECT_EQ(Replies(), std::vector<std::string>{"Can't load whilst running"});
            // A refusal must not leave a write open on the instance; an open transaction would be
            // carried into whatever command came next.
            EXPECT_FALSE(manager.InTransaction(0));
            EXPECT_TRUE(test->Read(0));
            EXPECT_EQ(level.Read(0), 1);
            EXPECT_EQ(count.Read(0), 2u);
            EXPECT_EQ(errors.Read(0), 5u);
        }
        manager.StartWrite(0);
        test->Write(false, 0);
        manager.Execute(0);
    }
    // Stopped, both load.
    EXPECT_TRUE(load.Command(Quoted("good")));
    EXPECT_TRUE(EndLine());
    EXPECT_EQ(level.Read(0), 33);
    // Changes the level again so that the 33 read below has to come from the set's own setup and
    // not from the configuration loaded just before.
    Set(1, 2);
    EXPECT_TRUE(loadSet.Command(Quoted("set1")));
    EXPECT_TRUE(EndLine());
    EXPECT_EQ(level.Read(0), 33);
    EXPECT_EQ(errors.Read(0), 1234u);
    EXPECT_EQ(logger.GetErrorCount(), 0u);
}

// Covers three ways a load fails: the text cannot be used at all, the text is incomplete, or the
// vote refuses a value. In each of them both settings must keep the values they had before, and no
// transaction may stay open.
TEST_F(Service, FailedLoadsAnswerFailAndChangeNothing)
{
    CRemotePersistenceConfigLoad load(&processor, 0, kRemoteCConfigLoad, &manager, running);
    CRemoteUint8Command setLevel(&processor, 0, 40, &level);
    Set(7, 8);
    // Values the vote refuses (level above 100) and a text that is not a configuration.
    {
        // A second manager whose LEVEL allows up to 255 writes a well-formed file with level 200,
        // which the fixture's limit of 100 refuses. Its COUNT of 9 would be acceptable, so finding
        // count still at 8 after the load shows that the text is taken as a whole or not at all.
        CParamManager other(nullptr, nullptr);
        CUint8Parameter otherLevel(&other, "LEVEL", nullptr, 200, 255, 0);
        CUint32Parameter otherCount(&other, "COUNT", nullptr, 9, 1000, 0);
        ASSERT_TRUE(other.Save((module / "refused").c_str(), 0));
    }
    std::ofstream(module / "garbage") << "not a configuration\n";

    // A file that cannot be read, or is no configuration text, changes nothing.
    for (const char* name : {"absent", "garbage"}) {
        EXPECT_FALSE(load.Command(Quoted(name))) << name;
        EXPECT_FALSE(EndLine()) << name;
        EXPECT_EQ(level.Read(0), 7) << name;
        EXPECT_EQ(count.Read(0), 8u) << name;
        EXPECT_FALSE(manager.InTransaction(0)) << name;
    }
    // A refused vote, a cut text and one of its start line only put back the
    // values before the load; the vote's refusal is in the error log, the
    // load's failure is the reply.
    std::ofstream(module / "cut") << "OrsaConfig Start2\nUint8Param LEVEL V C 9\n";
    std::ofstream(module / "header") << "OrsaConfig Start2\n";
    // The text in cut carries a valid level of 9 and then ends. If that one value were kept, level
    // would read 9 here instead of 7.
    for (const char* name : {"cut", "header"}) {
        Replies();
        EXPECT_FALSE(load.Command(Quoted(name))) << name;
        EXPECT_FALSE(EndLine()) << name;
        EXPECT_EQ(level.Read(0), 7) << name;
        EXPECT_EQ(count.Read(0), 8u) << name;
        EXPECT_EQ(Replies(), std::vector<std::string>{"Config load failed"}) << name;
    }
    EXPECT_EQ(logger.GetErrorCount(), 0u);
    // Starts counting afresh, so the single entry expected after the next load can only come from
    // that load.
    logger.Clear();
    Replies();
    EXPECT_FALSE(load.Command(Quoted("refused")));
    EXPECT_FALSE(EndLine());
    EXPECT_EQ(level.Read(0), 7);
    EXPECT_EQ(count.Read(0), 8u);
    EXPECT_FALSE(manager.InTransaction(0));
    // The two channels are kept apart: the rule's refusal goes to the error log, and the caller's
    // reply says merely that the load failed.
    EXPECT_EQ(logger.GetErrorCount(), 1u) << "the vote's refusal";
    EXPECT_EQ(Replies(), std::vector<std::string>{"Config load failed"});

    // After a write of the same line to the instance the load is refused, and
    // the line's write is rolled back with it.
    Set(7, 8);
    ASSERT_TRUE(manager.Save((module / "good").c_str(), 0));
    Set(1, 2);
    logger.Clear();
    Replies();
    // The command is accepted and opens the line's transaction, but 50 is not in force yet. The
    // load that follows is refused, and the end of the line drops the pending write: level reads
    // 1, neither 50 nor the 7 in the file.
    EXPECT_TRUE(setLevel.Command(50u));
    EXPECT_FALSE(load.Command(Quoted("good")));
    EXPECT_FALSE(EndLine());
    EXPECT_EQ(level.Read(0), 1);
    EXPECT_EQ(count.Read(0), 2u);
    EXPECT_EQ(Replies(),
              std::vector<std::string>{"Config load refused: settings of this port were already changed in the line"});
    EXPECT_EQ(logger.GetErrorCount(), 0u);
    EXPECT_FALSE(manager.InTransaction(0));

    // Alone in its line the same load applies at once.
    EXPECT_TRUE(load.Command(Quoted("good")));
    EXPECT_EQ(level.Read(0), 7);
    EXPECT_TRUE(EndLine());
}

// A result set is a folder with two files, setup for the parameters and result for the measured
// values. The folder has to exist before the save.
TEST_F(Service, ResultSetsRoundTripAndTooLongNamesAreRefused)
{
    CResultManager results;
    CUint32Result errors(&results, "2M:CRC:COUNT", true);
    CRemotePersistenceResultSave save(&processor, 0, kRemoteCResultSave, &results, &manager);
    CRemotePersistenceResultLoad load(&processor, 0, kRemoteCResultLoad, &results, &manager, running);
    ASSERT_EQ(::mkdir((module / "set1").c_str(), 0700), 0);

    Set(33, 44);
    errors.Write(1234, 0);
    EXPECT_TRUE(save.Command(Quoted("set1")));
    EXPECT_TRUE(EndLine());
    EXPECT_TRUE(Exists(module / "set1/setup"));
    EXPECT_TRUE(Exists(module / "set1/result"));

    Set(1, 2);
    errors.Write(1, 0);
    EXPECT_TRUE(load.Command(Quoted("set1")));
    EXPECT_TRUE(EndLine());
    EXPECT_EQ(level.Read(0), 33);
    EXPECT_EQ(errors.Read(0), 1234u);

    // A missing directory fails; so does one whose path does not fit the
    // result manager's buffers ("%s/result" in 99 characters).
    EXPECT_FALSE(save.Command(Quoted("absent")));
    EXPECT_FALSE(EndLine());
    // The longest name that still fits: the limit less 7 for "/result", less the module path, less
    // 1 for the slash before the name. With a module path of 20 characters that is MAX_PATH_LENGTH
    // - 28. The arithmetic is unsigned, so the temporary path must leave room for it, or the
    // result wraps to a huge number.
    const size_t room = CResultManager::MAX_PATH_LENGTH - 7 - module.path().size() - 1;
    const std::string fits(room, 'f');
    const std::string tooLong(room + 1, 'l');
    ASSERT_EQ(::mkdir((module / fits).c_str(), 0700), 0);
    // The folder for the longer name is made too, so its refusal is due to the length and not to a
    // missing directory.
    ASSERT_EQ(::mkdir((module / tooLong).c_str(), 0700), 0);
    EXPECT_TRUE(save.Command(Quoted(fits)));
    EXPECT_TRUE(EndLine());
    logger.Clear();
    Replies();
    EXPECT_FALSE(save.Command(Quoted(tooLong)));
    EXPECT_FALSE(EndLine());
    const std::vector<std::string> replies = Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].rfind("Result save \"" + tooLong + "\" refused: ", 0), 0u) << replies[0];
    EXPECT_EQ(logger.GetErrorCount(), 0u);
    EXPECT_FALSE(Exists(module / tooLong + "/setup"));
}

// What transmits by itself on instance 0, as the engine names it for a result load.
CBoolParameter* g_serviceStopped[2] = {nullptr, nullptr};

// Answers for instance 0 alone and skips empty entries, so with the array unset the list is empty
// for every instance and a result load has nothing to stop.
std::vector<CBoolParameter*> ServiceStopped(int instance)
{
    std::vector<CBoolParameter*> stopped;
    for (CBoolParameter* run : g_serviceStopped) {
        if (instance == 0 && run != nullptr)
            stopped.push_back(run);
    }
    return stopped;
}

// A result set is loaded to be looked at: the run flags the engine names come
// back stopped whatever the set holds, their other settings and the results
// as saved. A configuration load brings back all it holds.
TEST_F(Service, AResultLoadLeavesWhatTransmitsStopped)
{
    // Both flags carry names because a saved text lists its values by name, as in "Uint8Param
    // LEVEL V C 9". They also differ from the flags in running, so having them on does not block
    // the loads.
    CBoolParameter inject{&manager, "INJECT", nullptr, false};
    CBoolParameter alarm{&manager, "ALARM", nullptr, false};
    CResultManager results;
    CUint32Result errors(&results, "2M:CRC:COUNT", true);
    CRemotePersistenceResultSave saveSet(&processor, 0, kRemoteCResultSave, &results, &manager);
    CRemotePersistenceResultLoad loadSet(&processor, 0, kRemoteCResultLoad, &results, &manager, running);
    CRemotePersistenceConfigSave save(&processor, 0, kRemoteCConfigSave, &manager);
    CRemotePersistenceConfigLoad load(&processor, 0, kRemoteCConfigLoad, &manager, running);
    ASSERT_EQ(::mkdir((module / "old").c_str(), 0755), 0);
    const auto runs = [&](bool on) {
        manager.StartWrite(0);
        inject.Write(on, 0);
        alarm.Write(on, 0);
        manager.Execute(0);
    };
    Set(33, 44);
    runs(true);
    errors.Write(1234, 0);
    ASSERT_TRUE(saveSet.Command(Quoted("old")));
    // The configuration has its own name because old is already the result set's folder.
    ASSERT_TRUE(save.Command(Quoted("old.cfg")));
    ASSERT_TRUE(EndLine());

    g_serviceStopped[0] = &inject;
    g_serviceStopped[1] = &alarm;
    SetRemoteResultLoadStopped(ServiceStopped);
    // Unsets the process-wide callback on every way out, including an ASSERT that returns early.
    // It is declared after inject and alarm and so is destroyed before them, which keeps the
    // callback from handing out flags that no longer exist.
    struct CUnset {
        ~CUnset() { SetRemoteResultLoadStopped(nullptr); }
    } unset;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // In round 0 the flags are down and the load must not raise them from the saved set; in
        // round 1 they are up and the load must lower them. Either round alone would pass with a
        // load that left the flags untouched or one that merely copied the set.
        runs(round == 1);  // stopped since, or running again
        Set(1, 2);
        errors.Write(5, 0);
        EXPECT_TRUE(loadSet.Command(Quoted("old")));
        EXPECT_TRUE(EndLine());
        EXPECT_FALSE(inject.Read(0));
        EXPECT_FALSE(alarm.Read(0));
        EXPECT_EQ(level.Read(0), 33);
        EXPECT_EQ(count.Read(0), 44u);
        EXPECT_EQ(errors.Read(0), 1234u);
        EXPECT_FALSE(manager.InTransaction(0));
    }

    EXPECT_TRUE(load.Command(Quoted("old.cfg")));
    EXPECT_TRUE(EndLine());
    EXPECT_TRUE(inject.Read(0));
    EXPECT_TRUE(alarm.Read(0));

    // Without the engine's list the set comes back as it holds it.
    SetRemoteResultLoadStopped(nullptr);
    // Lowered first, so that the true values read below must come from the set.
    runs(false);
    EXPECT_TRUE(loadSet.Command(Quoted("old")));
    EXPECT_TRUE(EndLine());
    EXPECT_TRUE(inject.Read(0));
    EXPECT_TRUE(alarm.Read(0));
    EXPECT_EQ(logger.GetErrorCount(), 0u);
}

// A name that stands for no regular file (a FIFO, a folder, a link to a
// FIFO; in a result set also any link) is refused at once with its reason,
// whatever is in it, and leaves every setting and what stands there as it was.
TEST_F(Service, NamesThatAreNoRegularFileAreRefusedAtOnce)
{
    CResultManager results;
    CUint32Result errors(&results, "2M:CRC:COUNT", true);
    CRemotePersistenceResultSave saveSet(&processor, 0, kRemoteCResultSave, &results, &manager);
    CRemotePersistenceResultLoad loadSet(&processor, 0, kRemoteCResultLoad, &results, &manager, running);
    CRemotePersistenceConfigSave save(&processor, 0, kRemoteCConfigSave, &manager);
    CRemotePersistenceConfigLoad load(&processor, 0, kRemoteCConfigLoad, &manager, running);
    ASSERT_EQ(::mkdir((module / "good").c_str(), 0755), 0);
    Set(33, 44);
    ASSERT_TRUE(saveSet.Command(Quoted("good")));
    ASSERT_TRUE(EndLine());
    // Kept as text so that the sets below start as exact copies of one known to be valid.
    const std::string setup = FileText(module / "good/setup");
    const std::string result = FileText(module / "good/result");

    // Opening a FIFO to read normally blocks until a writer appears, and there is none here. A
    // command that opened the name before checking its type would hang the test instead of failing
    // it.
    ASSERT_EQ(::mkfifo((module / "pipe").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir((module / "folder").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("pipe", (module / "to-pipe").c_str()), 0);
    // Sets with one file replaced: a FIFO, a folder, a link to a good copy.
    const struct {
        const char* set;
        const char* file;
        const char* kind;
    } sets[] = {{"s1", "setup", "fifo"},    {"s2", "result", "fifo"}, {"s3", "setup", "folder"},
                {"s4", "result", "folder"}, {"s5", "setup", "link"},  {"s6", "result", "link"}};
    // Every folder first gets both valid files and then loses one to the planted object. The other
    // file stays good, so the refusal has to come from the replaced one, which the expected reply
    // also names.
    for (const auto& planted : sets) {
        const std::string folder = module / planted.set;
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        std::ofstream(folder + "/setup") << setup;
        std::ofstream(folder + "/result") << result;
        const std::string at = folder + "/" + planted.file;
        // The regular file has to go first, because mkfifo, mkdir and symlink all fail on a name
        // that is taken.
        ASSERT_EQ(::unlink(at.c_str()), 0);
        const std::string kind = planted.kind;
        if (kind == "fifo")
            ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        else if (kind == "folder")
            ASSERT_EQ(::mkdir(at.c_str(), 0755), 0);
        else
            ASSERT_EQ(::symlink((module / "good/" + planted.file).c_str(), at.c_str()), 0);
    }
    Set(7, 8);
    errors.Write(5, 0);

    const std::string why = " refused: not a regular file";
    // Each entry holds the command, the name and the full expected reply. For a result load the
    // name itself must be a directory, so pipe is refused with "no such directory" before the
    // files in it come into question.
    std::vector<std::pair<CRemoteCommand*, std::pair<std::string, std::string>>> cases = {
        {&load, {"pipe", "Config load \"pipe\"" + why}},
        {&load, {"folder", "Config load \"folder\"" + why}},
        {&load, {"to-pipe", "Config load \"to-pipe\"" + why}},
        {&save, {"pipe", "Config save \"pipe\"" + why}},
        {&save, {"folder", "Config save \"folder\"" + why}},
        {&loadSet, {"pipe", "Result load \"pipe\" refused: no such directory"}},
    };
    for (const auto& planted : sets)
        cases.push_back({&loadSet,
                         {planted.set, "Result load \"" + std::string(planted.set) + "\" refused: \"" + planted.file +
                                           "\" is not a regular file"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second.first);
        Replies();
        EXPECT_FALSE(c.first->Command(Quoted(c.second.first)));
        EXPECT_FALSE(EndLine());
        EXPECT_EQ(Replies(), std::vector<std::string>{c.second.second});
        EXPECT_EQ(level.Read(0), 7);
        EXPECT_EQ(count.Read(0), 8u);
        EXPECT_EQ(errors.Read(0), 5u);
        EXPECT_FALSE(manager.InTransaction(0));
    }
    struct stat st;
    // The type is read with lstat after all the attempts. A save that had replaced the FIFO with a
    // regular file would fail here even if it had returned false.
    for (const std::string& name : {std::string("pipe"), std::string("s1/setup"), std::string("s2/result")})
        EXPECT_TRUE(::lstat((module / name).c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << name;
    EXPECT_EQ(logger.GetErrorCount(), 0u);
    // A link inside the module directory to a whole configuration still loads.
    ASSERT_EQ(::symlink("good/setup", (module / "to-setup").c_str()), 0);
    EXPECT_TRUE(load.Command(Quoted("to-setup")));
    EXPECT_TRUE(EndLine());
    EXPECT_EQ(level.Read(0), 33);
}

// Follows one collection from empty to filled, with duplicates, and back to empty. The answer
// keeps the order in which results were added, not the order in which they were created.
TEST_F(Service, CollectorAnswersTheChosenResultsInOneReply)
{
    CResultManager results;
    CFloatResult rate(&results, "2M:CRC:RATE", false, true);
    CBoolResult los(&results, "2M:LOS", false);
    CUint32Result counter(&results, "2M:CRC:COUNT", false);
    CResultsCollector collector(&results);
    CRemoteResultCollectorAdd add(&processor, 0, kRemoteCResultCollectorAdd, &collector);
    CRemoteResultCollectorRemove remove(&processor, 0, kRemoteCResultCollectorRemove, &collector);
    CRemoteResultCollectorClear clear(&processor, 0, kRemoteCResultCollectorClear, &collector);
    CRemoteResultCollectorQuery query(&processor, 0, kRemoteQResultCollectorQuery, &collector);
    CRemoteResultCollectorList list(&processor, 0, kRemoteQResultCollectorList, &collector);

    // Clears the writer first, so that Single() sees the answer to this query and nothing older.
    auto ask = [&](CRemoteQuery& q) {
        writer.replies.clear();
        q.Query(&writer);
        return writer.Single();
    };
    EXPECT_EQ(ask(query), ";");
    // Names are matched without regard to letter case, and the reply uses the spelling the result
    // was created with: 2m:los is answered as 2M:LOS.
    EXPECT_TRUE(add.Command(Quoted("2m:los")));
    EXPECT_TRUE(add.Command(Quoted("2M:CRC:COUNT")));
    EXPECT_TRUE(add.Command(Quoted("2m:Crc:Rate")));
    EXPECT_FALSE(add.Command(Quoted("2M:NOTHING")));
    // A result that has not been written yet is shown as "*". The refused 2M:NOTHING leaves no gap
    // or entry behind.
    EXPECT_EQ(ask(query), "2M:LOS,*,2M:CRC:COUNT,*,2M:CRC:RATE,*;");
    los.Write(true, 0);
    counter.Write(5, 0);
    EXPECT_EQ(ask(query), "2M:LOS,TRUE,2M:CRC:COUNT,5,2M:CRC:RATE,*;");
    // Five errors in a second of 2.048 Mbit/s.
    rate.Write(static_cast<float>(5 / 2048000.0), 0);
    // 5 / 2048000 is 0.00000244140625, which the reply gives with two decimals as 2.44E-06.
    EXPECT_EQ(ask(query), "2M:LOS,TRUE,2M:CRC:COUNT,5,2M:CRC:RATE,2.44E-06;");
    EXPECT_EQ(ask(list), "2M:LOS,2M:CRC:COUNT,2M:CRC:RATE;");

    // The same result may be added twice and is then listed twice. One remove takes out both
    // entries, as the list after it shows.
    EXPECT_TRUE(add.Command(Quoted("2M:LOS")));
    EXPECT_EQ(ask(list), "2M:LOS,2M:CRC:COUNT,2M:CRC:RATE,2M:LOS;");
    EXPECT_TRUE(remove.Command(Quoted("2m:los")));
    EXPECT_EQ(ask(list), "2M:CRC:COUNT,2M:CRC:RATE;");
    EXPECT_FALSE(remove.Command(Quoted("2M:NOTHING")));
    EXPECT_TRUE(clear.Command());
    EXPECT_EQ(ask(list), ";");
    // The unknown names above made add and remove return false, yet the line ends well: they
    // record no failure of their own. Whether such a false fails the line is decided by the code
    // that calls the command. A malformed token, as below, does record one.
    EXPECT_TRUE(EndLine());

    // A token shorter than its quotes fails the line.
    EXPECT_FALSE(add.Command(new std::string("x")));
    EXPECT_FALSE(EndLine());
}

TEST_F(Service, ErrorAndEventLogsGiveTheOldestFirst)
{
    CRemoteErrorLog errorLog(&processor, 0, kRemoteQErrorLog, &logger);
    CRemoteErrorLogCount errorCount(&processor, 0, kRemoteQErrorLogCount, &logger);
    CRemoteUint8Command setLevel(&processor, 0, 40, &level);
    auto ask = [&](CRemoteQuery& q) {
        writer.replies.clear();
        q.Query(&writer);
        return writer.Single();
    };

    // Three refused lines.
    std::string messages[3];
    // The values 101, 102 and 103 all exceed the maximum of 100. The command itself succeeds
    // because it only enters the value into the line; the vote at the end of the line refuses it
    // and leaves one log entry.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(setLevel.Command(static_cast<unsigned int>(101 + i)));
        EXPECT_FALSE(EndLine());
    }
    EXPECT_EQ(ask(errorCount), "3;");
    // Each query takes the oldest entry out of the log. After three reads the log is empty,
    // answers a bare ";" and counts 0, so asking has a side effect.
    for (std::string& message : messages) {
        message = ask(errorLog);
        EXPECT_GT(message.size(), 1u);
        EXPECT_EQ(message.back(), ';');
    }
    EXPECT_NE(messages[0].find("101"), std::string::npos) << messages[0];
    EXPECT_NE(messages[2].find("103"), std::string::npos) << messages[2];
    EXPECT_EQ(ask(errorLog), ";");
    EXPECT_EQ(ask(errorCount), "0;");

    CEventLog events;
    CRemoteEventQuery eventQuery(&processor, 0, kRemoteQEvent, &events, &manager);
    CRemoteEventCount eventCount(&processor, 0, kRemoteQEventCount, &events);
    EXPECT_EQ(ask(eventQuery), ";");
    ASSERT_TRUE(events.Add(new CEventStartStop(0, 0, true)));
    // The arguments are the id, the time in tenths of a second and the count: 801 is shown as BIT,
    // 25 as 2.500 and 99 as it stands.
    ASSERT_TRUE(events.Add(new CUint32Event(801, 25, 99)));
    EXPECT_EQ(ask(eventCount), "2;");
    EXPECT_EQ(ask(eventQuery), "0.000 START;");
    EXPECT_EQ(ask(eventQuery), "2.500 BIT 99;");
    EXPECT_EQ(ask(eventQuery), ";");
    EXPECT_EQ(ask(eventCount), "0;");
}

// An event line names its alarm or error after the time, in the naming the
// instance's SONET setting chooses; the measurement's own start and stop
// stay unnamed, and an id without a name shows its number.
TEST_F(Service, EventLinesNameTheirAlarmOrErrorKind)
{
    // The query object is given the manager and not this parameter, so the setting has to be
    // registered there under the name SONET. Without it there would be nothing to switch the
    // naming by.
    CBoolParameter sonet{&manager, "SONET", nullptr, false};
    CEventLog events;
    CRemoteEventQuery eventQuery(&processor, 0, kRemoteQEvent, &events, &manager);
    auto ask = [&](CRemoteQuery& q) {
        writer.replies.clear();
        q.Query(&writer);
        return writer.Single();
    };
    // Each event is rendered under both namings: id 303 at time 70 reads "7.000 AU-AIS START;" in
    // the one and "7.000 AIS-P START;" in the other. Kinds with a common name, such as 705, repeat
    // the same text, and 1234 shows what is printed for an id without a name.
    const struct {
        CEvent* event;
        const char* sdh;
        const char* sonet;
    } cases[] = {
        {new CEventStartStop(0, 0, true), "0.000 START;", "0.000 START;"},
        {new CEventStartStop(303, 70, true), "7.000 AU-AIS START;", "7.000 AIS-P START;"},
        {new CEventStartStop(303, 100, false), "10.000 AU-AIS STOP;", "10.000 AIS-P STOP;"},
        {new CUint32Event(307, 50, 20), "5.000 HP-REI 20;", "5.000 REI-P 20;"},
        {new CEventStartStop(304, 50, true), "5.000 HP-RDI START;", "5.000 RDI-P START;"},
        {new CEventStartStop(202, 11, true), "1.100 OOF START;", "1.100 SEF START;"},
        {new CEventStartStop(402, 12, true), "1.200 TU-LOM START;", "1.200 LOM START;"},
        {new CUint32Event(705, 30, 3), "3.000 2M:CRC 3;", "3.000 2M:CRC 3;"},
        {new CEventStartStop(800, 40, false), "4.000 LSS STOP;", "4.000 LSS STOP;"},
        {new CEventStartStop(1201, 40, true), "4.000 6M:LOF START;", "4.000 6M:LOF START;"},
        {new CEventStartStop(103, 40, true), "4.000 WAN:EXT:LOS START;", "4.000 WAN:EXT:LOS START;"},
        {new CUint32Event(1234, 10, 7), "1.000 1234 7;", "1.000 1234 7;"},
        {new CEventStartStop(0, 123, false), "12.300 STOP;", "12.300 STOP;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sdh);
        for (bool inSonet : {false, true}) {
            manager.StartWrite(0);
            sonet.Write(inSonet, 0);
            manager.Execute(0);
            // The query consumes the event it prints, and each case is printed twice, so the log
            // gets a clone each time. The original stays with the test, which deletes it at the
            // end of the case.
            ASSERT_TRUE(events.Add(c.event->clone()));
            EXPECT_EQ(ask(eventQuery), inSonet ? c.sonet : c.sdh);
        }
        delete c.event;
    }
}

TEST_F(Service, StatusCommandsFireTheirEventsAndTheWordIsHexadecimal)
{
    CStatusEventQueueHead queue;
    CBoolParameter running(&manager, nullptr, nullptr, false);
    CBoolParameter pulse(&manager, nullptr, nullptr, false);
    // The second argument is the bit the event works on in the status word. Start sets bit 0 and
    // the pulse event bit 4, giving 0x11; stop clears bit 0 and leaves 0x10.
    CBoolStatusEvent start(&queue, 0, &running, true, 0);
    CBoolStatusEvent pulseStart(&queue, 4, &pulse, true, 0);
    CBoolStatusEvent stop(&queue, 0, &running, false, 0);
    CRemoteStatusCommand startCommand(&processor, 0, kRemoteCStart, &start);
    CRemoteStatusCommand pulseCommand(&processor, 0, kRemoteCPulseStart, &pulseStart);
    CRemoteStatusCommand stopCommand(&processor, 0, kRemoteCStop, &stop);
    CRemoteStatusQuery status(&processor, 0, kRemoteQStatus, &queue);
    queue.Start(nullptr);

    // Firing returns before the event has taken effect, since the queue handles it on its own
    // thread. This polls for up to 1000 steps of 5 ms, about five seconds, and returns the last
    // word seen, so a timeout shows up as a wrong value in the assertion.
    auto waitFor = [&](uint32_t word) {
        for (int i = 0; i < 1000 && queue.getStatus() != word; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return queue.getStatus();
    };
    EXPECT_TRUE(startCommand.Command());
    EXPECT_TRUE(pulseCommand.Command());
    EXPECT_FALSE(manager.InTransaction(0)) << "firing is not a parameter write of the line";
    ASSERT_EQ(waitFor(0x11u), 0x11u);
    EXPECT_TRUE(running.Read(0));
    status.Query(&writer);
    // The word is printed in hexadecimal without a prefix: 0x11 is answered as "11;", not as 17.
    EXPECT_EQ(writer.Single(), "11;");

    EXPECT_TRUE(stopCommand.Command());
    ASSERT_EQ(waitFor(0x10u), 0x10u);
    writer.replies.clear();
    status.Query(&writer);
    EXPECT_EQ(writer.Single(), "10;");
    // The queue is stopped while the events and parameters are still alive. They are declared
    // after it and so are destroyed before it, and a running thread could otherwise still reach
    // for them.
    queue.Stop(true);
}

// A stop of a stopped test is done already: it answers at once and fires
// nothing; a stop of a running one fires and waits for its pass (which no
// thread runs here, so the short done wait runs out).
TEST_F(Service, AStopIsAnsweredAtOnceOnlyWhenTheTestIsStoppedAlready)
{
    CStatusEventQueueHead queue;  // its thread not started: events run by hand
    CBoolParameter running(&manager, nullptr, nullptr, false);
    CBoolStatusEvent start(&queue, 0, &running, true, 0);
    CBoolStatusEvent stop(&queue, 0, &running, false, 0);
    CRemoteStatusCommand stopCommand(&processor, 0, kRemoteCStop, &stop);
    processor.SetDoneWaitMs(50);

    // The parameter is false from the start, so the stop has nothing to do. The fired count stays
    // at 0, and the line ends without waiting.
    EXPECT_TRUE(stopCommand.Command());
    EXPECT_EQ(stop.getFired(), 0u);
    EXPECT_TRUE(EndLine());
    EXPECT_EQ(Replies(), std::vector<std::string>{});

    start.FireEvent();
    // Runs the pending start on the test's own thread, which makes the flag true. The next stop
    // then has something to stop and must fire.
    queue.processEvents();
    ASSERT_TRUE(running.Read(0));
    EXPECT_TRUE(stopCommand.Command());
    EXPECT_EQ(stop.getFired(), 1u);
    // The command returned true, but the line is judged at its end: nobody processes the fired
    // stop, the wait runs out, and the line fails with the reason as its one reply.
    EXPECT_FALSE(EndLine());
    EXPECT_EQ(Replies(), std::vector<std::string>{CRemoteProcessor::kNotDoneReason});
}

TEST_F(Service, DebugObjectsReachRegistersAndTheTraces)
{
    CRcmdFakeArea area;
    CRemoteDebugCommand write(&processor, 0, kRemoteCDebugDirectRx, &area);
    CRemoteDebugIgnoreCommand ignore(&processor, 0, kRemoteCDebugDirectRxIgnore, &area);
    CRemoteDebugQuery read(&processor, 0, kRemoteQDebugDirectRx, &area);
    auto ask = [&](unsigned int width, unsigned int address) {
        writer.replies.clear();
        read.Query(&writer, width, address);
        return writer.Single();
    };

    struct Case {
        unsigned int width;
        bool accepted;
        const char* reply;  // read back with the same width
    };
    // The value 0x1234 is written and read back in each width. With 8 bits only the low byte 0x34
    // remains, while 16 and 32 bits keep it whole, and the answer is not padded with zeros. Width
    // 12 is refused, so the cleared area reads 0x0.
    const Case cases[] = {{8, true, "0x34;"}, {16, true, "0x1234;"}, {32, true, "0x1234;"}, {12, false, "0x0;"}};
    for (const Case& c : cases) {
        // Without clearing, the refused width would read what the 32-bit case left behind, and the
        // 0x0 would prove nothing.
        area.bytes.clear();
        EXPECT_EQ(write.Command(c.width, 0x40u, 0x1234u), c.accepted) << c.width;
        EXPECT_EQ(ask(c.width, 0x40), c.reply) << c.width;
    }
    area.bytes.clear();
    EXPECT_TRUE(write.Command(32u, 0x40u, 0xDEADBEEFu));
    // One 32-bit write read in three widths at the same address: narrower reads give the low part
    // of 0xDEADBEEF, first 0xef, then 0xbeef.
    EXPECT_EQ(ask(8, 0x40), "0xef;");
    EXPECT_EQ(ask(16, 0x40), "0xbeef;");
    EXPECT_EQ(ask(32, 0x40), "0xdeadbeef;");
    EXPECT_FALSE(manager.InTransaction(0)) << "register writes are no parameter writes";

    // With one argument the object sets the area's trace level instead of writing a register.
    // 0x102 arrives as 2, its low eight bits.
    EXPECT_TRUE(write.Command(0x102u));
    EXPECT_EQ(area.getDebug(), 2);
    EXPECT_TRUE(ignore.Command(0x77u));
    EXPECT_TRUE(area.IgnoreDebug(0x77));
    EXPECT_FALSE(area.IgnoreDebug(0x78));

    CRemoteDebugStart debugStart(&processor, 0, kRemoteCDebugStart);
    CRemoteDebugAmp debugAmp(&processor, 0, kRemoteCDebugAmp);
    // The trace flag is global to the process and the start command only raises it, so its former
    // value is kept and put back for the tests that follow.
    const bool wasDebug = g_bDebug;
    EXPECT_TRUE(debugStart.Command());
    EXPECT_TRUE(g_bDebug);
    g_bDebug = wasDebug;
    EXPECT_TRUE(debugAmp.Command(true));
    EXPECT_TRUE(g_bDebugAmp);
    EXPECT_TRUE(debugAmp.Command(false));
    EXPECT_FALSE(g_bDebugAmp);

    // Each port answers its own pass.
    const float previous[2] = {evalTime[0].load(), evalTime[1].load()};
    // 0.25 and 0.0625 are exact in binary, so the six printed decimals are fixed and can be
    // compared as text. Two different values show that each instance reads its own entry.
    evalTime[0] = 0.25f;
    evalTime[1] = 0.0625f;
    for (int instance = 0; instance < 2; ++instance) {
        CRemoteDebugTimeQuery time(&processor, instance, kRemoteQDebugTime);
        writer.replies.clear();
        time.Query(&writer);
        EXPECT_EQ(writer.Single(), instance == 0 ? "Eval Time 0.250000\n;" : "Eval Time 0.062500\n;");
    }
    evalTime[0] = previous[0];
    evalTime[1] = previous[1];

    CResultManager results;
    CUint32Result saved(&results, "X:SAVED", true);
    CUint32Result unsaved(&results, "X:UNSAVED", false);
    CRemoteDebugInfo info(&processor, 0, kRemoteQDebugInfo, &manager, &results);
    writer.replies.clear();
    info.Query(&writer);
    // The four replies are LEVEL, COUNT, the line "Results" at index 2, and X:SAVED. The two run
    // flags of the fixture have no name and are left out, as is the result created as unsaved.
    ASSERT_EQ(writer.replies.size(), 4u) << "two parameters, the separator, one saved result";
    EXPECT_EQ(writer.replies[2], "Results");
    EXPECT_TRUE(EndLine());
}

// Binds part of the table on one instance and checks that exactly the objects with their bindings
// present are built, that the global pointers name the same objects as the processor, and that the
// destructor function clears both.
TEST_F(Service, TableBuildsEveryObjectUnderItsNumber)
{
    CResultManager results;
    CResultsCollector collector(&results);
    CEventLog events;
    CStatusEventQueueHead queue;
    CBoolParameter running(&manager, nullptr, nullptr, false);
    CBoolStatusEvent start(&queue, 0, &running, true, 0);
    CBoolStatusEvent stop(&queue, 0, &running, false, 0);
    CEnumParameter mode(&manager, 3, "TRIG:MODE", nullptr, nullptr, 0);
    CUint32Parameter runNumber(&manager, "TRIG:STOP:TIME", nullptr, 10, 60, 1);
    CEnumParameter runUnit(&manager, 4, "TRIG:STOP:UNIT", nullptr, nullptr, 0);
    CUint32Parameter runTime(&manager, nullptr, nullptr, 10, 0xFFFFFFFFu, 0);
    CUint32Parameter startTime(&manager, "TRIG:START:TIME", nullptr, 0, 0xFFFFFFFFu, 0);
    CRcmdFakeArea serial, tx, rx, serial1, tx1, rx1;

    // The empty braces set every field to null, and a field left out below counts as unbound: the
    // objects that need it are not built. That is how the APS, round-trip delay, pulse and jitter
    // commands stay out here.
    SRemoteServiceBindings b = {};
    b.parameterManager = &manager;
    b.resultManager = &results;
    b.resultCollector = &collector;
    b.eventLog = &events;
    b.statusTrigStart = &start;
    b.statusTrigStop = &stop;
    b.statusEventQueue = &queue;
    b.triggerMode = &mode;
    b.runTimeNumber = &runNumber;
    b.runTimeUnit = &runUnit;
    b.runTime = &runTime;
    b.startTime = &startTime;
    b.usbAreaSerial = &serial;
    b.usbAreaTx = &tx;
    b.usbAreaRx = &rx;
    // The local parameter called running hides the fixture's array, so this-> is needed to bind
    // the null-closed list of run flags.
    b.testsRunning = this->running;
    // Only the three register areas are filled in. With an instance count of 1 these bindings
    // supply the debug objects of instance 1.
    SRemoteServiceBindings jitter = {};
    jitter.usbAreaSerial = &serial1;
    jitter.usbAreaTx = &tx1;
    jitter.usbAreaRx = &rx1;

    RemoteServiceCtor(&processor, &logger, 1, &b, &jitter);
    // Every number of the table whose bound objects exist here, and nothing
    // else: no events for APS, round-trip delay, pulse or jitter, no pointer
    // or ISDN queue.
    std::set<int> commands = TableCommands();
    for (int n : {kRemoteCApsStart, kRemoteCApsStop, kRemoteCRtdStart, kRemoteCRtdStop, kRemoteCPulseStart,
                  kRemoteCPulseStop, kRemoteCJitterMeasStart, kRemoteCJitterMeasStop})
        commands.erase(n);
    std::set<int> queries = TableQueries();
    queries.erase(kRemoteQPtrStatus);
    queries.erase(kRemoteQIsdnStatus);
    ExpectBuilt(0, commands, queries);
    EXPECT_EQ(processor.GetQuery(1, kRemoteQErrorLog), nullptr) << "the error log is instance 0's";
    EXPECT_EQ(pRemoteQErrorLog, processor.GetQuery(0, kRemoteQErrorLog));
    EXPECT_EQ(ppRemoteCConfigSave[0], processor.GetCommand(0, kRemoteCConfigSave));
    // This array holds the command object in spite of the Q in its name, so it is compared with
    // GetCommand.
    EXPECT_EQ(ppRemoteQResultCollectorClear[0], processor.GetCommand(0, kRemoteCResultCollectorClear));
    EXPECT_EQ(ppRemoteQDebugInfo[0], processor.GetQuery(0, kRemoteQDebugInfo));

    // The jitter test mode: instance 1 has the nine register debug objects and nothing else.
    ExpectBuilt(1,
                {kRemoteCDebugSerial, kRemoteCDebugDirectTx, kRemoteCDebugDirectRx, kRemoteCDebugSerialIgnore,
                 kRemoteCDebugDirectTxIgnore, kRemoteCDebugDirectRxIgnore},
                {kRemoteQDebugSerial, kRemoteQDebugDirectTx, kRemoteQDebugDirectRx});
    // Stops the test here if the object is missing, since the next line dereferences it.
    ASSERT_NE(processor.GetCommand(1, kRemoteCDebugDirectRx), nullptr);
    // Writes 0x5A to register 3 through instance 1 and expects it in rx1 alone. Reading 0 from rx
    // shows that the two instances are not bound to the same area.
    EXPECT_TRUE(processor.GetCommand(1, kRemoteCDebugDirectRx)->Command(8u, 3u, 0x5Au));
    EXPECT_EQ(rx1.Read8(3), 0x5A);
    EXPECT_EQ(rx.Read8(3), 0);

    // Bound as built: the version, the trigger mode, and a configuration saved by number.
    processor.GetQuery(0, kRemoteQVer)->Query(&writer);
    processor.GetQuery(0, kRemoteQTimed)->Query(&writer);
    ASSERT_EQ(writer.replies.size(), 2u);
    EXPECT_EQ(writer.replies[0], "X86 Debug;");
    EXPECT_EQ(writer.replies[1], "CONT;");
    EXPECT_TRUE(processor.GetCommand(0, kRemoteCConfigSave)->Command(Quoted("bynumber")));
    EXPECT_TRUE(EndLine());
    EXPECT_TRUE(Exists(module / "bynumber"));

    // Has to run while the processor and the bound local objects still exist. Afterwards both
    // instances are empty and the global pointers are null, so another test can build the table
    // again.
    RemoteServiceDtor();
    ExpectBuilt(0, {}, {});
    ExpectBuilt(1, {}, {});
    EXPECT_EQ(ppRemoteCConfigSave[0], nullptr);
}

TEST_F(Service, TableWithEveryBindingFillsEveryNumberOfBothInstances)
{
    CResultManager results;
    CResultsCollector collector(&results);
    CEventLog events;
    CStatusEventQueueHead queue;
    CBoolParameter running(&manager, nullptr, nullptr, false);
    // One event stands in for all the start and stop fields. That is enough because this test
    // checks which objects get built and fires none of them.
    CBoolStatusEvent event(&queue, 0, &running, true, 0);
    CEnumParameter mode(&manager, 3, "TRIG:MODE", nullptr, nullptr, 0);
    CUint32Parameter number(&manager, "TRIG:STOP:TIME", nullptr, 10, 60, 1);
    CEnumParameter unit(&manager, 4, "TRIG:STOP:UNIT", nullptr, nullptr, 0);
    CRcmdFakeArea area;
    // Every field bound, in field order; fields of one type share one object.
    SRemoteServiceBindings b = {&manager, &results, &collector, &events, &event, &event, &event, &event,       &event,
                                &event,   &event,   &event,     &event,  &event, &queue, &queue, &queue,       &mode,
                                &number,  &unit,    &number,    &number, &area,  &area,  &area,  this->running};
    // Both instances share one set of bindings, so a wrong pairing of field and object would go
    // unnoticed here; the preceding test checks where writes and saves end up. The initializer
    // above goes by position, so a field inserted into the struct has to be inserted there at the
    // same place.
    const SRemoteServiceBindings both[2] = {b, b};

    // With two instances the jitter mode's areas are not used a second time.
    RemoteServiceCtor(&processor, &logger, 2, both, &b);
    ExpectBuilt(0, TableCommands(), TableQueries());
    // Instance 1 gets everything except the two error log queries, because there is one error log
    // and it is reached through instance 0.
    std::set<int> queries = TableQueries();
    queries.erase(kRemoteQErrorLog);
    queries.erase(kRemoteQErrorLogCount);
    ExpectBuilt(1, TableCommands(), queries);
    // The global arrays are indexed by instance, so entry 1 must be the object the processor holds
    // for the second port.
    EXPECT_EQ(ppRemoteCJitterMeasStop[1], processor.GetCommand(1, kRemoteCJitterMeasStop));
    EXPECT_EQ(ppRemoteQIsdnStatus[1], processor.GetQuery(1, kRemoteQIsdnStatus));
    RemoteServiceDtor();
    ExpectBuilt(0, {}, {});
    ExpectBuilt(1, {}, {});
}

// Needs no fixture and sets the null directory itself, so it does not depend on which test ran
// before. The expected path is put together from the root prefix, so the check holds whatever that
// prefix is.
TEST(ServicePath, DefaultModuleDirectoryIsUnderTheRootPrefix)
{
    SetRemoteModuleDirectory(nullptr);
    EXPECT_EQ(GetRemoteModuleDirectory(), std::string(kesta_fakeroot) + "/home/2g5");
}

}  // namespace
