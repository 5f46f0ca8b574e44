// Tick sources and the tick thread against the USB server stand-in, its
// clock frozen so that every hardware tick is one Step()/Skip() of the test.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/Sample.h"
#include "engine/measure/TickSource.h"
#include "engine/measure/TickThread.h"
#include "engine/measure/Trigger.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using Clock = std::chrono::steady_clock;

// Generous: these bound waits for threads, they are not speed targets.
const auto kWait = std::chrono::seconds(5);
const auto kPrompt = std::chrono::seconds(2);
// Long enough for several 10 ms polls: what should not happen has had time to.
const auto kSettle = std::chrono::milliseconds(60);

template <typename F>
bool eventually(F condition)
{
    const auto deadline = Clock::now() + kWait;
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

template <typename F>
std::string capturedStdout(F f)
{
    fflush(stdout);
    ::testing::internal::CaptureStdout();
    f();
    fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

size_t occurrences(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

void countCallback(void* argument)
{
    static_cast<std::atomic<int>*>(argument)->fetch_add(1);
}

// Registered as a sample, so that it runs in the first step of every pass:
// records the tick number of the pass's own batch and the not-in-sync flag of
// the pass before; can hold one pass until the test releases it.
class CPassRecorder : public CSample {
public:
    CPassRecorder(CSampleManager* samples, CEvaluationManager* evaluations)
        : CSample(samples), m_pEvaluations(evaluations)
    {
    }

    void Sample() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ticks.push_back(m_pManager->getCurrentTick());
        previousNotSync.push_back(m_pEvaluations->isNotSync());
        passes.store(static_cast<int>(ticks.size()));
        if (passes.load() == holdAt) {
            held = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return released; });
        }
    }

    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        released = true;
        m_changed.notify_all();
    }

    bool WaitHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, kWait, [this] { return held; });
    }

    std::vector<uint8_t> Ticks()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return ticks;
    }
    std::vector<bool> PreviousNotSync()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return previousNotSync;
    }

    std::atomic<int> passes{0};
    int holdAt = -1;  // set before the thread starts

private:
    CEvaluationManager* m_pEvaluations;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<uint8_t> ticks;
    std::vector<bool> previousNotSync;
    bool held = false;
    bool released = false;
};

class TickTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rig.IsReady()); }

    // Moves the hardware tick to value without running the scripts.
    void setHardwareTick(uint8_t value)
    {
        const uint8_t now = rig.Server().Module().TickValues()[0];
        rig.Server().Skip(static_cast<uint8_t>(value - now));
        ASSERT_EQ(rig.Server().Module().TickValues()[0], value);
    }

    CManualTick rig;
};

// ---- Tick sources

struct SSourceCase {
    const char* name;
    bool engineSource;  // CSleepTimer3, else CSleepTimer2
    uint8_t start;
    std::vector<uint8_t> moves;  // Skip amounts, one per poll-visible change (0: none)
    int callbacks;
    const char* nonSync;  // expected diagnostic, "" for none
};

void PrintTo(const SSourceCase& c, std::ostream* os)
{
    *os << c.name;
}

class TickSources : public TickTest, public ::testing::WithParamInterface<SSourceCase> {};

TEST_P(TickSources, OneCallbackPerChangeOfTheTickNumber)
{
    const SSourceCase& c = GetParam();
    setHardwareTick(c.start);
    std::unique_ptr<CTimer> timer;
    if (c.engineSource)
        timer.reset(new CSleepTimer3(&rig.Usb(), &rig.TickPort()));
    else
        timer.reset(new CSleepTimer2(&rig.TickPort()));
    std::atomic<int> count{0};

    const std::string out = capturedStdout([&] {
        timer->RegisterCallback(&countCallback, &count);
        int expected = 0;
        for (uint8_t move : c.moves) {
            rig.Server().Skip(move);
            if (move == 0) {
                std::this_thread::sleep_for(kSettle);
                continue;
            }
            expected++;
            ASSERT_TRUE(eventually([&] { return count.load() >= expected; })) << "callback " << expected;
        }
        std::this_thread::sleep_for(kSettle);
        timer->UnregisterCallback();
    });

    EXPECT_EQ(count.load(), c.callbacks);
    if (*c.nonSync == '\0')
        EXPECT_EQ(occurrences(out, "NonSync"), 0u) << out;
    else
        EXPECT_EQ(out, c.nonSync);
}

INSTANTIATE_TEST_SUITE_P(Polls, TickSources,
                         ::testing::Values(SSourceCase{"WrapIsInSequence", true, 253, {1, 1, 1, 1}, 4, ""},
                                           SSourceCase{"JumpFrom10To13", true, 10, {3, 1}, 2, "NonSync 13 10\n"},
                                           SSourceCase{"SameNumberGivesNoCallback", true, 20, {0, 1, 0}, 1, ""},
                                           SSourceCase{"DirectPollerWrap", false, 254, {1, 1, 0}, 2, ""},
                                           SSourceCase{"DirectPollerJumpIsSilent", false, 10, {3}, 1, ""}),
                         [](const ::testing::TestParamInfo<SSourceCase>& info) { return info.param.name; });

TEST_F(TickTest, FreeRunningSourceCallsBackUntilStopped)
{
    CSleepTimer timer;
    std::atomic<int> count{0};
    timer.RegisterCallback(&countCallback, &count);
    ASSERT_TRUE(eventually([&] { return count.load() >= 2; }));
    timer.UnregisterCallback();
    const int seen = count.load();
    EXPECT_FALSE(timer.IsRunning());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(count.load(), seen);
}

// A source whose reads the test makes by hand.
class CHandSource : public CTimer {
public:
    void StartTimer() override {}
    void StopTimer() override {}
    using CTimer::Callback;
    using CTimer::Unchanged;
};

// Silent means the tick was read and found held still for the time: a source
// whose reads wait (behind another thread's batch on the link, or for its
// thread to be scheduled) is only late.
TEST(TickSilence, OnlyATickReadUnchangedForTheTimeIsSilent)
{
    const unsigned long kMs = 50;
    CHandSource source;
    std::atomic<int> count{0};
    EXPECT_TRUE(source.IsSilent(kMs)) << "not started";
    EXPECT_FALSE(source.IsStarted());

    source.RegisterCallback(&countCallback, &count);
    EXPECT_TRUE(source.IsStarted());
    EXPECT_FALSE(source.IsSilent(kMs)) << "its first tick is still to come";
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kMs));
    EXPECT_FALSE(source.IsSilent(kMs)) << "a source that has not read since is taken for a tick held still";
    source.Unchanged();
    EXPECT_TRUE(source.IsSilent(kMs));

    source.Callback();
    EXPECT_EQ(count.load(), 1);
    EXPECT_FALSE(source.IsSilent(kMs)) << "a tick came";

    source.UnregisterCallback();
    EXPECT_TRUE(source.IsSilent(kMs));
    EXPECT_FALSE(source.IsStarted());
}

TEST_F(TickTest, TheEngineSourceFindsAFrozenTickHeldStill)
{
    CSleepTimer3 timer(&rig.Usb(), &rig.TickPort());
    std::atomic<int> count{0};
    timer.RegisterCallback(&countCallback, &count);
    EXPECT_TRUE(eventually([&] { return timer.IsSilent(50); }));
    timer.UnregisterCallback();
    EXPECT_EQ(count.load(), 0);
}

TEST_F(TickTest, DebugCheckerReportsPortsThatMoveApart)
{
    CPelkeDirectArea tx2(&rig.Usb(), 0x8000, measuretest::kAreaSize, "DTX2", "RRRRRR");
    CROPort8 tick2(&tx2, 0);
    setHardwareTick(10);
    CDebugSleepTimer3 checker(&rig.TickPort(), &tick2);
    // Three reads of the first port logged after a move: the first may still
    // be of the poll that began before it, the third begins the poll after
    // the one that read the moved tick, so that one has printed.
    auto polledAfterTheMove = [&] {
        const uint64_t from = rig.Server().Log().NextSeq();
        return eventually([&] {
            int reads = 0;
            for (const usbsim::CLogEntry& e : rig.Server().Log().Entries(from))
                reads += e.op == usbsim::ELogOp::Read && e.address == 0;
            return reads >= 3;
        });
    };
    bool polled = false;
    const std::string out = capturedStdout([&] {
        checker.StartTimer();
        rig.Server().Step();  // in step: silent
        polled = polledAfterTheMove();
        rig.Server().Skip(3);
        polled = polled && polledAfterTheMove();
        checker.StopTimer();
    });
    ASSERT_TRUE(polled);
    EXPECT_TRUE(std::regex_match(out, std::regex("[0-9]+ NonSync2? 14 11 12 14\n"))) << out;
}

// ---- The tick thread

class TickThreadTest : public TickTest {
protected:
    void SetUp() override
    {
        TickTest::SetUp();
        recorder.reset(new CPassRecorder(&rig.Samples(), &rig.Evaluations()));
        recorder->Register();
        timer.reset(new CSleepTimer3(&rig.Usb(), &rig.TickPort()));
        tick.reset(new CTick(timer.get(), &rig.Samples(), &rig.Triggers(), &rig.Sequences(), &rig.Evaluations(),
                             &rig.Alarms()));
    }

    void TearDown() override
    {
        if (recorder)
            recorder->Release();
        tick.reset();
        timer.reset();
        recorder.reset();
    }

    // True once pass n has run to its end.
    bool waitPass(int n)
    {
        return eventually([&] { return recorder->passes.load() >= n && !tick->InTick(); });
    }

    // Stops the tick thread; how long it took.
    std::chrono::milliseconds stopTime()
    {
        const auto start = Clock::now();
        tick->Stop(true);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    std::unique_ptr<CPassRecorder> recorder;
    std::unique_ptr<CSleepTimer3> timer;
    std::unique_ptr<CTick> tick;
};

struct SStartCase {
    const char* name;
    uint8_t hardwareTick;
    bool firstNotSync;
};

void PrintTo(const SStartCase& c, std::ostream* os)
{
    *os << c.name;
}

class TickThreadStart : public TickThreadTest, public ::testing::WithParamInterface<SStartCase> {};

TEST_P(TickThreadStart, TwoPassesBeforeTheFirstTickThenOnePerTick)
{
    const SStartCase& c = GetParam();
    setHardwareTick(c.hardwareTick);
    tick->Start(nullptr);
    ASSERT_TRUE(waitPass(2));
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(recorder->passes.load(), 2);
    EXPECT_TRUE(rig.Evaluations().isNotSync());  // the second pass read the same number again

    rig.Server().Step();
    ASSERT_TRUE(waitPass(3));
    EXPECT_FALSE(rig.Evaluations().isNotSync());
    const uint8_t t = c.hardwareTick;
    EXPECT_EQ(recorder->Ticks(), (std::vector<uint8_t>{t, t, static_cast<uint8_t>(t + 1)}));
    EXPECT_EQ(recorder->PreviousNotSync()[1], c.firstNotSync);
    tick->Stop(true);
    EXPECT_FALSE(timer->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(HardwareTick, TickThreadStart,
                         ::testing::Values(SStartCase{"At1FirstPassInSync", 1, false},
                                           SStartCase{"At5FirstPassNotInSync", 5, true},
                                           SStartCase{"At0FirstPassNotInSync", 0, true}),
                         [](const ::testing::TestParamInfo<SStartCase>& info) { return info.param.name; });

TEST_F(TickThreadTest, JumpFrom10To13GivesOnePassMarkedNotInSync)
{
    setHardwareTick(10);
    const std::string out = capturedStdout([&] {
        tick->Start(nullptr);
        ASSERT_TRUE(waitPass(2));
        rig.Server().Skip(3);
        ASSERT_TRUE(waitPass(3));
        EXPECT_TRUE(rig.Evaluations().isNotSync());
        std::this_thread::sleep_for(kSettle);
        EXPECT_EQ(recorder->passes.load(), 3);
        rig.Server().Step();
        ASSERT_TRUE(waitPass(4));
        EXPECT_FALSE(rig.Evaluations().isNotSync());
        std::this_thread::sleep_for(kSettle);
        tick->Stop(true);
    });
    EXPECT_EQ(out, "NonSync 13 10\n");
    EXPECT_EQ(recorder->Ticks(), (std::vector<uint8_t>{10, 10, 13, 14}));
    EXPECT_TRUE(recorder->PreviousNotSync()[3]);
}

TEST_F(TickThreadTest, TicksDuringALongPassAreRunBackToBack)
{
    recorder->holdAt = 3;
    tick->Start(nullptr);
    ASSERT_TRUE(waitPass(2));
    rig.Server().Step();
    ASSERT_TRUE(recorder->WaitHeld());
    ASSERT_TRUE(tick->InTick());
    const std::string out = capturedStdout([&] {
        CTick::Interrupt(nullptr);  // no tick thread: nothing
        CTick::Interrupt(tick.get());
        CTick::Interrupt(tick.get());
    });
    EXPECT_EQ(out, "AlreadyTicking\nAlreadyTicking\n");
    recorder->Release();
    ASSERT_TRUE(waitPass(5));
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(recorder->passes.load(), 5);
    const uint8_t t = rig.Server().Module().TickValues()[0];
    EXPECT_EQ(recorder->Ticks().back(), t);
}

struct SStopCase {
    const char* name;
    bool clockRunning;
};

void PrintTo(const SStopCase& c, std::ostream* os)
{
    *os << c.name;
}

class TickThreadStop : public TickThreadTest, public ::testing::WithParamInterface<SStopCase> {};

TEST_P(TickThreadStop, StopReturnsPromptlyAndStopsTheSource)
{
    if (GetParam().clockRunning)
        rig.Server().Resume();
    tick->Start(nullptr);
    ASSERT_TRUE(waitPass(2));
    EXPECT_LT(stopTime(), kPrompt);
    EXPECT_FALSE(tick->IsRunning());
    EXPECT_FALSE(timer->IsRunning());
    const int passes = recorder->passes.load();
    rig.Server().Step();
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(recorder->passes.load(), passes);
}

INSTANTIATE_TEST_SUITE_P(Clock, TickThreadStop,
                         ::testing::Values(SStopCase{"FrozenTick", false}, SStopCase{"RunningTick", true}),
                         [](const ::testing::TestParamInfo<SStopCase>& info) { return info.param.name; });

struct SDeadCase {
    const char* name;
    bool stopServer;  // else the connection is dropped
};

void PrintTo(const SDeadCase& c, std::ostream* os)
{
    *os << c.name;
}

class TickThreadDeadServer : public TickThreadTest, public ::testing::WithParamInterface<SDeadCase> {};

TEST_P(TickThreadDeadServer, ShutdownDoesNotHang)
{
    rig.Server().Resume();
    tick->Start(nullptr);
    ASSERT_TRUE(waitPass(3));
    if (GetParam().stopServer)
        rig.Server().Stop();
    else
        ASSERT_TRUE(rig.Server().Drop());
    ASSERT_TRUE(eventually([&] { return !rig.Usb().IsConnected(); }));
    const auto start = Clock::now();
    tick.reset();  // the destructor stops the thread
    EXPECT_LT(Clock::now() - start, kPrompt);
    EXPECT_FALSE(timer->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Link, TickThreadDeadServer,
                         ::testing::Values(SDeadCase{"ConnectionDropped", false}, SDeadCase{"ServerStopped", true}),
                         [](const ::testing::TestParamInfo<SDeadCase>& info) { return info.param.name; });

// Counts its steps; never started by a run parameter.
class CCountingTrigger : public CTrigger {
public:
    explicit CCountingTrigger(CTriggerManager* manager) : CTrigger(manager) {}
    bool Execute() override { return true; }
    void Trigger() override { steps.fetch_add(1); }
    std::atomic<int> steps{0};
};

// A link that dies keeps the passes going on the source's own clock, so that
// the triggers still take requests; nothing is measured on its zeros, and the
// handler hears of it once.
TEST_P(TickThreadDeadServer, LostLinkStepsTheTriggersWithoutMeasuring)
{
    CCountingTrigger trigger(&rig.Triggers());
    std::atomic<int> lost{0};
    std::atomic<int> samplesAtLoss{-1};
    tick->SetLinkLostHandler([&] {
        samplesAtLoss.store(recorder->passes.load());
        lost.fetch_add(1);
    });
    tick->Start(nullptr);
    ASSERT_TRUE(waitPass(2));
    EXPECT_EQ(lost.load(), 0) << "a frozen clock is no lost link";
    if (GetParam().stopServer)
        rig.Server().Stop();
    else
        ASSERT_TRUE(rig.Server().Drop());
    ASSERT_TRUE(eventually([&] { return lost.load() == 1; })) << "the loss was not noticed";
    const int steps = trigger.steps.load();
    ASSERT_TRUE(eventually([&] { return trigger.steps.load() >= steps + 3; })) << "the passes stopped with the link";
    EXPECT_EQ(lost.load(), 1);
    EXPECT_EQ(recorder->passes.load(), samplesAtLoss.load()) << "sampled after the loss";
    tick->Stop(true);
}

// ---- The processor time of a pass

// The calling thread's processor time so far.
std::chrono::nanoseconds threadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Spins until the calling thread has used `spent` of processor time.
void spendProcessorTime(std::chrono::milliseconds spent)
{
    const auto until = threadTime() + spent;
    while (threadTime() < until) {
    }
}

// A sample whose pass spends processor time itself, or waits while another
// thread of the process spends it.
class CSpendingSample : public CSample {
public:
    using CSample::CSample;
    void Sample() override
    {
        if (ownWork)
            spendProcessorTime(kSpent);
        else
            std::thread([] { spendProcessorTime(kSpent); }).join();
    }
    static constexpr std::chrono::milliseconds kSpent{30};
    bool ownWork = true;
};

// A pass notes the processor time of its own thread, which its port's
// ::N:DEBUG:TIM? answers: what another thread spends meanwhile (the other
// port's pass, the remote line) is not its.
TEST_F(TickTest, APassNotesTheProcessorTimeOfItsOwnThread)
{
    std::atomic<float> passTime{-1.0f};
    rig.Tick().SetPassTime(&passTime);
    CSpendingSample sample(&rig.Samples());
    sample.Register();
    const float spent = std::chrono::duration<float>(CSpendingSample::kSpent).count();

    rig.Pass();
    EXPECT_GE(passTime.load(), spent);
    sample.ownWork = false;
    rig.Pass();
    EXPECT_GE(passTime.load(), 0.0f);
    EXPECT_LT(passTime.load(), spent / 3) << "another thread's time counted";
    sample.Unregister();
}

// ---- The manual driver

TEST_F(TickTest, ManualPassesFollowTheHardwareTick)
{
    CPassRecorder recorder(&rig.Samples(), &rig.Evaluations());
    recorder.Register();
    struct {
        uint32_t ticks;
        bool notSync;
    } passes[] = {{1, false}, {1, false}, {3, true}, {1, false}, {0, true}, {1, false}};
    for (const auto& p : passes) {
        rig.Pass(p.ticks);
        EXPECT_EQ(rig.NotSync(), p.notSync) << "pass " << rig.getPassCount();
    }
    EXPECT_EQ(recorder.Ticks(), (std::vector<uint8_t>{1, 2, 5, 6, 6, 7}));
    setHardwareTick(254);
    rig.Pass(0);
    rig.Passes(3);  // 255, 0, 1
    EXPECT_FALSE(rig.NotSync());
    EXPECT_EQ(rig.Samples().getCurrentTick(), 1);
}

}  // namespace
