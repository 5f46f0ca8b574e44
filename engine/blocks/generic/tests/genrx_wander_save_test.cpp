// The wander recording over the stand-in's wander FIFO, fed by the module on
// every tick: the MTIE file's header and records per rate, alarms that
// suspend or abort the recording, ticks out of sequence, names refused, and
// file faults that end it with the file-error state.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

namespace {

using blocktest::CBlockEngine;
using blocktest::CSwitchedAlarm;
using Bytes = std::vector<uint8_t>;

// 2024-01-01 00:00:00 UTC.
constexpr int32_t kStartTime = 1704067200;
// The E1 receive block's time of one count.
constexpr float kE1Scale = 0.21192762f;
enum { RATE_30PER = 0, RATE_10PER = 1, RATE_5PER = 2, RATE_1PER = 3 };

// The recording with a fixed clock and a record file that can be made to
// take less than it is given on one of its writes.
class CTestWanderSave : public CWanderSaveEval {
public:
    using CWanderSaveEval::CWanderSaveEval;
    ~CTestWanderSave() override = default;

    int shortWrite = -1;  // the write (counted from 0) that comes up short
    int writes = 0;

protected:
    int32_t StartTime() const override { return kStartTime; }
    size_t WriteRecordFile(const void* data, size_t size) override
    {
        if (writes++ == shortWrite)
            return CWanderSaveEval::WriteRecordFile(data, size / 2);
        return CWanderSaveEval::WriteRecordFile(data, size);
    }
};

template <typename F>
std::string Printed(F f)
{
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

Bytes File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The TIE counts of the records after the header (the low 64 of their 72 bits).
std::vector<int64_t> Counts(const Bytes& file)
{
    std::vector<int64_t> counts;
    for (size_t at = CWanderSaveEval::kHeaderBytes; at + 9 <= file.size(); at += 9) {
        uint64_t v = 0;
        for (int b = 7; b >= 0; --b)
            v = (v << 8) | file[at + b];
        counts.push_back(static_cast<int64_t>(v));
    }
    return counts;
}

// Polls until the condition holds, at most 20 s: for the engine's own threads.
bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class GenRxWanderSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        // The module writes 30 records a tick, counting up from 0.
        ASSERT_EQ(engine.Server().Control("wander 0 feed 30 0 1"), "ok\n");
    }

    std::string Directory(const std::string& name = "Mtie1") const
    {
        return engine.ModuleDirectory() + "/mtie-results/" + name;
    }

    bool Running() const { return ppWanderMeasParamMeasure[0]->Read(0); }

    // The wander measurement started or stopped as the wander page does it:
    // the status event, then the pass in which the trigger acts.
    void Start()
    {
        ppWanderMeasStatusTrigStart[0]->FireEvent();
        engine.RunEvents();
    }
    void Stop()
    {
        ppWanderMeasStatusTrigStop[0]->FireEvent();
        engine.RunEvents();
    }
    // Runs a stop event the recording fired itself, if any.
    void RunEvents() { engine.RunEvents(); }

    void Arm(const char* name = "Mtie1", int32_t rate = RATE_30PER)
    {
        ASSERT_TRUE(engine.Transaction({{&this->rate, rate}}));
        WriteName(name);
        ASSERT_TRUE(engine.Transaction({{&enable, true}}));
    }

    void WriteName(const char* name)
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        fileName.Write(name, 0);
        ASSERT_TRUE(transaction.Commit());
    }

    CBlockEngine engine{1, 0, true};
    CStringParameter fileName{ppParameterManager[0], nullptr, nullptr, "Mtie1"};
    CEnumParameter rate{ppParameterManager[0], 4, nullptr, nullptr, &ecWanderRate, RATE_30PER};
    CBoolParameter enable{ppParameterManager[0], nullptr, nullptr, false};
    CAlarmResult* signal[2] = {ppAlarmResultLos[0], nullptr};
    CAlarmResult* reference[2] = {ppAlarmResultWanderExtClockSyncLoss[0], nullptr};
    CSwitchedAlarm los{ppAlarmManager[0], ppAlarmResultLos[0]};
    std::unique_ptr<CTestWanderSave> save{new CTestWanderSave(
        ppEvaluationManager[0], ppWanderMeasTrigger1[0], signal, reference, ppSampleV4Wander[0], &fileName, &rate,
        ppResultWanderState[0], ppWanderMeasStatusTrigStop[0], kE1Scale, "E1 WANDER", &enable)};
};

TEST_F(GenRxWanderSave, FileHoldsTheHeaderThenTheThinnedRecords)
{
    Arm();
    const std::string printed = Printed([&] {
        Start();
        engine.Pass(20);
        Stop();
    });
    EXPECT_EQ(Count(printed, "Flush etc\n"), 1u) << printed;
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_RECORDING);
    const Bytes file = File(Directory() + "/mtie");
    ASSERT_GE(file.size(), CWanderSaveEval::kHeaderBytes);
    // Start time, records per second and the scale, little-endian.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 12),
              (Bytes{0x80, 0x00, 0x92, 0x65, 0x1E, 0x00, 0x00, 0x00, 0x8E, 0x03, 0x59, 0x3E}));
    EXPECT_EQ((file.size() - 12) % 9, 0u) << "no trailer";
    const Bytes type = File(Directory() + "/type");
    EXPECT_EQ(std::string(type.begin(), type.end()), "E1 WANDER");
    const Bytes setup = File(Directory() + "/setup");
    EXPECT_EQ(std::string(setup.begin(), setup.end()).rfind("OrsaConfig Start2\n", 0), 0u);
}

TEST_F(GenRxWanderSave, EachRateKeepsEveryNthFifoEntryAcrossTicks)
{
    struct SCase {
        int32_t rate;
        uint8_t perSecond;
        int64_t step;
    };
    // The FIFO delivers 300 entries a second.
    for (const SCase& c :
         {SCase{RATE_30PER, 30, 10}, SCase{RATE_10PER, 10, 30}, SCase{RATE_5PER, 5, 60}, SCase{RATE_1PER, 1, 300}}) {
        SCOPED_TRACE(c.perSecond);
        const std::string name = "rate" + std::to_string(c.perSecond);
        Arm(name.c_str(), c.rate);
        const int passes = 42;
        Printed([&] {
            Start();
            engine.Pass(passes);
            Stop();
        });
        const Bytes file = File(Directory(name) + "/mtie");
        ASSERT_GE(file.size(), 12u);
        EXPECT_EQ(file[4], c.perSecond);
        const std::vector<int64_t> counts = Counts(file);
        // From the first entry after the start's restart of the FIFO, every
        // step-th one, counted on across ticks: the sample's first pass after
        // the restart (the tick that is not recorded) holds none, so every
        // pass's 30 entries count, the stop's pass included.
        ASSERT_FALSE(counts.empty());
        for (size_t k = 1; k < counts.size(); ++k)
            ASSERT_EQ(counts[k] - counts[k - 1], c.step) << "record " << k;
        const int64_t recorded = (passes + 1) * 30;
        EXPECT_EQ(static_cast<int64_t>(counts.size()), (recorded + c.step - 1) / c.step);
    }
}

TEST_F(GenRxWanderSave, LossOfSignalEarlySuspendsTheRecordingUntilTheNextSecond)
{
    Arm();
    const std::string printed = Printed([&] {
        Start();
        engine.Pass(4);  // 0.5 s into the measurement
        los.on = true;
        engine.Pass(2);
        los.on = false;
        engine.Pass(20);
        Stop();
    });
    EXPECT_EQ(Count(printed, "Alarm failure"), 0u) << printed;
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_RECORDING);
    const std::vector<int64_t> counts = Counts(File(Directory() + "/mtie"));
    ASSERT_GT(counts.size(), 2u);
    // One gap: the two alarm ticks and the ticks up to the second boundary.
    int gaps = 0;
    for (size_t k = 1; k < counts.size(); ++k) {
        if (counts[k] - counts[k - 1] != 10) {
            ++gaps;
            EXPECT_GT(counts[k] - counts[k - 1], 2 * 30);
        }
    }
    EXPECT_EQ(gaps, 1);
}

TEST_F(GenRxWanderSave, LossOfSignalLaterAbortsTheMeasurement)
{
    Arm();
    std::string printed = Printed([&] {
        Start();
        engine.Pass(20);
        los.on = true;
        engine.Pass(2);
    });
    EXPECT_EQ(Count(printed, "LOS Alarm failure\n"), 2u) << "once per tick until the measurement ends";
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_ABORTED_LOS);
    ASSERT_TRUE(Running());
    printed = Printed([&] { RunEvents(); });
    EXPECT_FALSE(Running());
    EXPECT_NE(printed.find("Flush etc\n"), std::string::npos) << printed;
    EXPECT_FALSE(Counts(File(Directory() + "/mtie")).empty()) << "what came before stays";
}

TEST_F(GenRxWanderSave, LossOfTheWanderReferenceAbortsWithItsOwnState)
{
    CSwitchedAlarm referenceLost(ppAlarmManager[0], ppAlarmResultWanderExtClockSyncLoss[0]);
    Arm();
    const std::string printed = Printed([&] {
        Start();
        engine.Pass(20);
        referenceLost.on = true;
        engine.Pass(1);
        RunEvents();
    });
    // The alarm's tick, and the tick in which the stop takes effect.
    EXPECT_EQ(Count(printed, "ExtAlarm failure\n"), 2u) << printed;
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_ABORTED_REFERENCE);
    EXPECT_FALSE(Running());
}

TEST_F(GenRxWanderSave, TickOutOfSequenceSkipsTheAlarmChecksOfItAndTheNext)
{
    Arm();
    const std::string printed = Printed([&] {
        Start();
        engine.Pass(20);
        los.on = true;
        engine.Server().Skip(1);
        engine.Pass(2);  // out of sequence, then the one after
        los.on = false;
        engine.Pass(5);
        Stop();
    });
    EXPECT_EQ(Count(printed, "Alarm failure"), 0u) << printed;
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_RECORDING);
    // Their records were still written: no gap anywhere.
    const std::vector<int64_t> counts = Counts(File(Directory() + "/mtie"));
    ASSERT_GT(counts.size(), 40u);
    for (size_t k = 1; k < counts.size(); ++k)
        ASSERT_EQ(counts[k] - counts[k - 1], 10) << "record " << k;
}

TEST_F(GenRxWanderSave, ExistingRecordingOfTheSameNameIsOverwritten)
{
    ASSERT_EQ(::mkdir((engine.ModuleDirectory() + "/mtie-results").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(Directory().c_str(), 0755), 0);
    std::ofstream(Directory() + "/mtie") << std::string(1000, 'x');
    std::ofstream(Directory() + "/type") << "OLD TYPE TEXT";
    Arm();
    Printed([&] {
        Start();
        engine.Pass(3);
        Stop();
    });
    const Bytes file = File(Directory() + "/mtie");
    ASSERT_GE(file.size(), 12u);
    EXPECT_EQ(file[0], 0x80);
    EXPECT_LT(file.size(), 1000u);
    const Bytes type = File(Directory() + "/type");
    EXPECT_EQ(std::string(type.begin(), type.end()), "E1 WANDER");
}

TEST_F(GenRxWanderSave, NameOtherThanOneDirectoryIsAFileError)
{
    // Outside the module directory, where a link would lead.
    const std::string outside = engine.ModuleDirectory() + "/outside";
    ASSERT_EQ(::mkdir(outside.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((engine.ModuleDirectory() + "/mtie-results").c_str(), 0755), 0);
    ASSERT_EQ(::symlink(outside.c_str(), Directory("link").c_str()), 0);
    for (const char* name : {"", ".", "..", "a/b", "../outside", "link"}) {
        SCOPED_TRACE(name);
        Arm(name);
        const std::string printed = Printed([&] {
            Start();
            engine.Pass(3);
            RunEvents();
        });
        EXPECT_NE(printed.find("init file failed\n"), std::string::npos) << printed;
        EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_FILE_ERROR);
        EXPECT_FALSE(Running()) << "the stop event ended the measurement";
        ASSERT_TRUE(engine.Transaction({{&enable, false}}));
    }
    EXPECT_FALSE(Exists(outside + "/setup"));
    EXPECT_FALSE(Exists(outside + "/mtie"));
    EXPECT_FALSE(Exists(engine.ModuleDirectory() + "/setup"));
    EXPECT_FALSE(Exists(Directory("a")));
}

TEST_F(GenRxWanderSave, FailedConfigurationSaveMakesNoOtherFile)
{
    // A directory where the configuration file should go.
    ASSERT_EQ(::mkdir((engine.ModuleDirectory() + "/mtie-results").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(Directory().c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((Directory() + "/setup").c_str(), 0755), 0);
    Arm();
    const std::string printed = Printed([&] {
        Start();
        engine.Pass(5);
        RunEvents();
    });
    EXPECT_NE(printed.find("File error setup save!\n"), std::string::npos) << printed;
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_FILE_ERROR);
    EXPECT_FALSE(Exists(Directory() + "/type"));
    EXPECT_FALSE(Exists(Directory() + "/mtie"));
    EXPECT_FALSE(Running());
}

TEST_F(GenRxWanderSave, ShortHeaderWriteClosesTheFileAndRecordsNothing)
{
    save->shortWrite = 1;  // the records-per-second field
    Arm();
    const std::string printed = Printed([&] {
        Start();
        engine.Pass(10);
        RunEvents();
    });
    EXPECT_NE(printed.find("File error - failed to write header info!\n"), std::string::npos) << printed;
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_FILE_ERROR);
    EXPECT_EQ(save->writes, 2) << "nothing after the short write";
    EXPECT_LT(File(Directory() + "/mtie").size(), 12u);
    EXPECT_FALSE(Running());
}

TEST_F(GenRxWanderSave, FirstShortRecordWriteEndsTheRecordingOnce)
{
    save->shortWrite = 3 + 5;  // the header's three fields, then the sixth record
    Arm();
    std::string printed = Printed([&] {
        Start();
        engine.Pass(10);
    });
    EXPECT_EQ(Count(printed, "write failure\n"), 1u) << printed;
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_FILE_ERROR);
    EXPECT_EQ(save->writes, 9) << "no write after the failed one";
    printed = Printed([&] { RunEvents(); });
    EXPECT_FALSE(Running());
    EXPECT_EQ(printed.find("Flush etc"), std::string::npos) << "the file was closed at the failure";
    // The header and the five whole records, then half of the sixth.
    EXPECT_EQ(File(Directory() + "/mtie").size(), 12u + 5 * 9 + 4);
}

// The descriptor this process holds open on path; -1 when none.
int OpenDescriptor(const std::string& path)
{
    for (int fd = 0; fd < 1024; ++fd) {
        char link[64], target[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t n = ::readlink(link, target, sizeof target - 1);
        if (n > 0 && std::string(target, static_cast<size_t>(n)) == path)
            return fd;
    }
    return -1;
}

TEST_F(GenRxWanderSave, RecordsLostAtTheStopAreAFileError)
{
    Arm();
    Printed([&] {
        Start();
        engine.Pass(5);
    });
    // The disk fills up under the open file: its buffered records cannot go out.
    char real[4096];
    ASSERT_NE(::realpath((Directory() + "/mtie").c_str(), real), nullptr);
    const int fd = OpenDescriptor(real);
    ASSERT_GE(fd, 0);
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    ASSERT_EQ(::dup2(full, fd), fd);
    ::close(full);
    const std::string printed = Printed([&] { Stop(); });
    EXPECT_EQ(Count(printed, "Flush etc\n"), 1u) << printed;
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_FILE_ERROR) << "never reported as recorded";
}

TEST_F(GenRxWanderSave, SavingSwitchedOffDuringARecordingEndsItAsAStopDoes)
{
    Arm();
    Printed([&] {
        Start();
        engine.Pass(10);
    });
    const std::string printed = Printed([&] { ASSERT_TRUE(engine.Transaction({{&enable, false}})); });
    EXPECT_EQ(Count(printed, "Flush etc\n"), 1u) << printed;
    EXPECT_FALSE(ppResultWanderState[0]->IsValid(0));
    const size_t size = File(Directory() + "/mtie").size();
    EXPECT_EQ((size - 12) % 9, 0u);
    EXPECT_GT(size, 12u);
    // The measurement goes on without it; nothing more is written.
    engine.Pass(10);
    Printed([&] { Stop(); });
    EXPECT_EQ(File(Directory() + "/mtie").size(), size);
    // Switched on again, the next measurement records afresh.
    ASSERT_TRUE(engine.Transaction({{&enable, true}}));
    Printed([&] {
        Start();
        engine.Pass(3);
        Stop();
    });
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_RECORDING);
    EXPECT_LT(File(Directory() + "/mtie").size(), size);
}

// The running engine, as the wander page and a remote client drive it: the
// recording's enable follows the wander switch of a remote line (the way the
// receive blocks derive it), the measurement starts and stops by its status
// events, and the module feeds its FIFO for a few seconds.
TEST(GenRxWanderRecording, RemoteLineAndStatusEventsRecordAFewSecondsOnTheRunningEngine)
{
    CBlockEngine engine(1, 0, true);
    ASSERT_TRUE(engine.IsReady());
    CStringParameter fileName(ppParameterManager[0], nullptr, nullptr, "Mtie1");
    CEnumParameter rate(ppParameterManager[0], 4, nullptr, nullptr, &ecWanderRate, RATE_30PER);
    CAlarmResult* signal[] = {ppAlarmResultLos[0], nullptr};
    CAlarmResult* reference[] = {ppAlarmResultWanderExtClockSyncLoss[0], nullptr};
    CWanderSaveEval save(ppEvaluationManager[0], ppWanderMeasTrigger1[0], signal, reference, ppSampleV4Wander[0],
                         &fileName, &rate, ppResultWanderState[0], ppWanderMeasStatusTrigStop[0], kE1Scale, "E1 WANDER",
                         ppParamWander[0]);
    ASSERT_EQ(engine.Server().Control("wander 0 feed 30 -100000 1"), "ok\n");
    engine.StartThreads();

    CRcmdCaptureWriter writer;
    ASSERT_TRUE(pRemoteProcessor->processLine(":WAN TRUE;", &writer));
    ASSERT_TRUE(save.IsEnabled());
    const std::string path = engine.ModuleDirectory() + "/mtie-results/Mtie1/mtie";
    ppWanderMeasStatusTrigStart[0]->FireEvent();
    // Three seconds of the measurement.
    ASSERT_TRUE(Eventually([&] { return ppWanderMeasTrigger1[0]->getElapsedTime() >= 30; }));
    ppWanderMeasStatusTrigStop[0]->FireEvent();
    ASSERT_TRUE(Eventually([&] { return !ppWanderMeasParamMeasure[0]->Read(0); }));
    // Closed at the stop: the size no longer moves. The evaluation leaves the
    // pass before it closes the file, so wait for the descriptor to go.
    char real[4096];
    ASSERT_NE(::realpath(path.c_str(), real), nullptr);
    ASSERT_TRUE(Eventually([&] { return !save.IsStarted() && OpenDescriptor(real) == -1; }));
    const Bytes file = File(path);
    // The stand-in feeds in real time: a loaded machine may miss a tick's
    // worth at either end, so ask for two of the three seconds.
    ASSERT_GE(file.size(), 12u + 9 * 60);
    EXPECT_EQ((file.size() - 12) % 9, 0u);
    EXPECT_EQ(file[4], 30);
    EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + 12), (Bytes{0x8E, 0x03, 0x59, 0x3E}));
    const std::vector<int64_t> counts = Counts(file);
    for (size_t k = 1; k < counts.size(); ++k)
        ASSERT_EQ(counts[k] - counts[k - 1], 10) << "record " << k;
    EXPECT_LT(counts.front(), 0) << "the sign reaches the file";
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_RECORDING);
}

}  // namespace
