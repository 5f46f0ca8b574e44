// What the idle engine costs before any block exists: one instance's tick
// source polling every 10 ms and its tick thread running empty passes, both
// on their own threads against the USB server stand-in (in-process, clock
// running), for a few seconds of real time. Each thread's processor time is
// read from its own CPU clock, so the stand-in's threads are not counted.
//   poll_cpu_us   processor time of the polling thread per poll (the poll's
//                 round trip and its 10 ms sleep)
//   pass_cpu_us   processor time of the tick thread per pass (its wake-up and
//                 the pass's one read transaction)
//   idle_percent  both threads together, in percent of one core
// BM_BarePolledRoundTrip is the floor to compare with: an engine thread that
// sends the poll's own four bytes on a plain socket, reads the one-byte reply
// and sleeps 10 ms, with nothing of the engine in between.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

#include "engine/core/Thread.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/TickSource.h"
#include "engine/measure/TickThread.h"
#include "engine/measure/Trigger.h"
#include "engine/measure/TriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

const uint32_t kTxBase = 0x0000;
const uint32_t kAreaSize = 0x4000;
const auto kRun = std::chrono::seconds(3);

double ThreadCpuSeconds(const CThread& thread)
{
    clockid_t clock;
    timespec now{};
    if (pthread_getcpuclockid(*thread.GetThread(), &clock) != 0 || clock_gettime(clock, &now) != 0)
        return 0.0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Counts the passes; a trigger step of a few comparisons like every other.
class CCountingTrigger : public CTrigger {
public:
    explicit CCountingTrigger(CTriggerManager* manager) : CTrigger(manager) {}
    bool Execute() override { return true; }
    void Trigger() override { m_nPasses.fetch_add(1); }
    uint64_t Passes() const { return m_nPasses.load(); }

private:
    std::atomic<uint64_t> m_nPasses{0};
};

// The tick port reads on the wire (polls and passes alike).
uint64_t TickReads(usbsim::COperationLog& log, uint64_t from)
{
    uint64_t reads = 0;
    for (const usbsim::CLogEntry& e : log.Entries(from))
        if (e.op == usbsim::ELogOp::Read && e.address == kTxBase)
            ++reads;
    return reads;
}

void BM_IdleEngine(benchmark::State& state)
{
    usbsim::CUsbServer server;
    if (!server.Start()) {
        state.SkipWithError("stand-in did not start");
        return;
    }
    CUsbArea usb("", server.Port());
    CPelkeDirectArea tx(&usb, kTxBase, kAreaSize, "DTX", "TTTTTT");
    CROPort8 tickPort(&tx, 0);
    CSampleManager samples(&usb, &tickPort);
    CAlarmManager alarms;
    CEvaluationManager evaluations;
    CTriggerManager triggers;
    CCountingTrigger counter(&triggers);
    CSequenceManager sequences;
    CSleepTimer3 timer(&usb, &tickPort);
    CTick tick(&timer, &samples, &triggers, &sequences, &evaluations, &alarms);

    for (auto _ : state) {
        tick.Start(nullptr);
        // Past the start-up passes and the first polls.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const uint64_t from = server.Log().NextSeq();
        const uint64_t passes0 = counter.Passes();
        const double poll0 = ThreadCpuSeconds(timer);
        const double pass0 = ThreadCpuSeconds(tick);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kRun);
        const double pollCpu = ThreadCpuSeconds(timer) - poll0;
        const double passCpu = ThreadCpuSeconds(tick) - pass0;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const uint64_t passes = counter.Passes() - passes0;
        const uint64_t reads = TickReads(server.Log(), from);
        tick.Stop(true);
        state.SetIterationTime(wall);

        const uint64_t polls = reads > passes ? reads - passes : 0;
        if (polls == 0 || passes == 0) {
            state.SkipWithError("the tick source or the tick thread did not run");
            break;
        }
        state.counters["polls_per_s"] = static_cast<double>(polls) / wall;
        state.counters["passes_per_s"] = static_cast<double>(passes) / wall;
        state.counters["poll_cpu_us"] = pollCpu * 1e6 / static_cast<double>(polls);
        state.counters["pass_cpu_us"] = passCpu * 1e6 / static_cast<double>(passes);
        state.counters["idle_percent"] = (pollCpu + passCpu) * 100.0 / wall;
    }
    server.Stop();
}
BENCHMARK(BM_IdleEngine)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The poll without the engine: the same bytes on a plain loopback socket.
class CBarePoller : public CThread {
public:
    explicit CBarePoller(uint16_t port) : CThread(20), m_nPort(port) {}
    ~CBarePoller() override { Stop(true); }

    void Run(void*) override
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address;
        std::memset(&address, 0, sizeof address);
        address.sin_family = AF_INET;
        address.sin_port = htons(m_nPort);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd == -1 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (fd != -1)
                ::close(fd);
            return;
        }
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Read of offset 0 on page 0, then the end of the batch.
        const unsigned char request[] = {0x91, 0x00, 0x00, 0x87};
        while (ShouldRun()) {
            unsigned char reply = 0;
            if (::send(fd, request, sizeof request, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof request) ||
                ::recv(fd, &reply, 1, 0) != 1)
                break;
            m_nPolls.fetch_add(1);
            Sleep(10);
        }
        ::close(fd);
    }

    uint64_t Polls() const { return m_nPolls.load(); }

private:
    uint16_t m_nPort;
    std::atomic<uint64_t> m_nPolls{0};
};

void BM_BarePolledRoundTrip(benchmark::State& state)
{
    usbsim::CUsbServer server;
    if (!server.Start()) {
        state.SkipWithError("stand-in did not start");
        return;
    }
    for (auto _ : state) {
        CBarePoller poller(server.Port());
        poller.Start(nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const uint64_t polls0 = poller.Polls();
        const double cpu0 = ThreadCpuSeconds(poller);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kRun);
        const double cpu = ThreadCpuSeconds(poller) - cpu0;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const uint64_t polls = poller.Polls() - polls0;
        poller.Stop(true);
        state.SetIterationTime(wall);
        if (polls == 0) {
            state.SkipWithError("no round trip");
            break;
        }
        state.counters["polls_per_s"] = static_cast<double>(polls) / wall;
        state.counters["poll_cpu_us"] = cpu * 1e6 / static_cast<double>(polls);
        state.counters["idle_percent"] = cpu * 100.0 / wall;
    }
    server.Stop();
}
BENCHMARK(BM_BarePolledRoundTrip)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
