/*
 * Stands the engine up against an in-process USB server and measures its tick passes. The
 * constructor starts the server, sets the process-wide test mode and module directory, then builds
 * managers and blocks; the destructor undoes this. A tick steps the server's clock once and then
 * runs the engine's pass on the calling thread, so time advances only as the benchmark asks. The
 * timed loops build on that tick and publish their results as counters of the benchmark state.
 */
#include "bench/blocks/BlockBench.h"

#include "bench/engine_measure/AllocationCount.h"

#include <stdlib.h>
#include <time.h>

#include <algorithm>

#include <filesystem>
#include <utility>

#include "engine/app/AppManager.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/RemoteServicePath.h"

namespace blockbench {

namespace {

usbsim::CUsbServerOptions Frozen()
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    return options;
}

}  // namespace

// A step that fails leaves its reason in m_error and returns with m_bBuilt false; Ready then skips
// the benchmark and the destructor tears nothing down. The server comes first because the managers
// are given its port.
CBlockBench::CBlockBench(const char* name, std::vector<SBlock> blocks, int instances)
    : m_server(Frozen()), m_blocks(std::move(blocks)), m_savedTestMode(g_nTestMode)
{
    if (!m_server.Start()) {
        m_error = "stand-in did not start";
        return;
    }
    std::string pattern = std::string("/tmp/bench-") + name + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        m_error = "no temporary directory";
        m_server.Stop();
        return;
    }
    m_directory = pattern;
    g_nTestMode = instances == kInstances ? 2 : 0;
    SetRemoteModuleDirectory(m_directory.c_str());
    AppManagerCtor(instances, m_server.Port());
    BuildBlocks(m_blocks, instances);
    for (int i = 0; i < instances; ++i)
        ppParameterManager[i]->Reset(0);
    m_bBuilt = true;
}

// Blocks go before the managers they were built on, and the server stops only once both are gone.
CBlockBench::~CBlockBench()
{
    if (!m_bBuilt)
        return;
    TearDownBlocks(m_blocks);
    AppManagerDtor();
    m_server.Stop();
    SetRemoteModuleDirectory(nullptr);
    g_nTestMode = m_savedTestMode;
    std::error_code ignored;
    std::filesystem::remove_all(m_directory, ignored);
}

void CBlockBench::Signal(int i, const char* offset)
{
    // For instance 0 and offset "018" this sends "poke 0x4018 0xE8 0x03", which is 1000 (0x03E8)
    // with the low byte first.
    m_server.Control(std::string("poke ") + Area(i) + offset + " 0xE8 0x03");
}

void CBlockBench::Count(int i, std::initializer_list<const char*> counters)
{
    for (const char* counter : counters)
        m_server.Control(std::string("script add ") + Area(i) + counter);
}

bool CBlockBench::Ready(benchmark::State& state) const
{
    if (!m_error.empty())
        state.SkipWithError(m_error.c_str());
    return m_error.empty();
}

void CBlockBench::Tick(benchmark::State* state)
{
    // The server's step is kept out of the measured time; only the pass counts.
    if (state)
        state->PauseTiming();
    m_server.Step(1);
    if (state)
        state->ResumeTiming();
    Pass();
}

void CBlockBench::FireAndTick(CBoolStatusEvent** events)
{
    Fire(events);
    Tick();
}

uint64_t CBlockBench::TimedTicks(benchmark::State& state)
{
    uint64_t passes = 0;
    TakeAllocationCount();
    // Counting is on for the loop alone, so building the engine and starting a test stay out of
    // the figure.
    CountAllocations(true);
    for (auto _ : state) {
        Tick(&state);
        ++passes;
    }
    CountAllocations(false);
    state.counters["allocs_per_pass"] = passes ? static_cast<double>(TakeAllocationCount()) / passes : 0.0;
    return passes;
}

uint64_t CBlockBench::TimedTicksCountingOps(benchmark::State& state)
{
    // The log's sequence number serves as an operation counter: going from 1200 to 1500 over 100
    // passes gives 3 per pass.
    const uint64_t before = m_server.Log().NextSeq();
    const uint64_t passes = TimedTicks(state);
    state.counters["usb_ops_per_pass"] =
        passes ? static_cast<double>(m_server.Log().NextSeq() - before) / static_cast<double>(passes) : 0.0;
    return passes;
}

void CBlockBench::TimedTicksWhileRunning(benchmark::State& state, CBoolStatusEvent** start, CBoolStatusEvent** stop)
{
    // The ticks that start and stop the test fall outside the counted loop.
    FireAndTick(start);
    TimedTicksCountingOps(state);
    FireAndTick(stop);
}

void Fire(CBoolStatusEvent** events)
{
    // Walks kInstances entries however many instances the bench was built with, so events needs
    // one for each.
    for (int i = 0; i < kInstances; ++i) {
        events[i]->FireEvent();
        ppStatusEventQueue[i]->processEvents();
    }
}

const char* Area(int i)
{
    return i == 0 ? "0x4" : "0xC";
}

void CarriedOut()
{
    CROPort8 sync(ppUsbAreaTx[0], 0x3FFF);
    sync.Read();
}

double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

void CBlockBench::LargestPulsePass(benchmark::State& state, CEnumResult* verdict, int maxPasses)
{
    double largest = 0;
    uint64_t passes = 0;
    uint64_t tests = 0;
    for (auto _ : state) {
        ppPulseStatusTrigStart[0]->FireEvent();
        ppStatusEventQueue[0]->processEvents();
        // Ends at the first valid verdict or after maxPasses, whichever comes first, so a test
        // that never concludes cannot hang the benchmark.
        for (int pass = 0; pass < maxPasses && !verdict->IsValid(0); ++pass) {
            state.PauseTiming();
            CarriedOut();
            m_server.Step();
            state.ResumeTiming();
            const double start = ThreadMicroseconds();
            Pass();
            // Thread processor time leaves out waiting and other threads' work. The maximum runs
            // over all iterations: passes of 120, 340 and 200 microseconds report 340.
            largest = std::max(largest, ThreadMicroseconds() - start);
            ++passes;
        }
        state.PauseTiming();
        // Running out of passes and a verdict other than 0 both end the benchmark with an error.
        if (!verdict->IsValid(0) || verdict->Read(0) != 0) {
            state.SkipWithError("the pulse test gave no pass");
            break;
        }
        ++tests;
        // The verdict's stop event ends the test.
        ppStatusEventQueue[0]->processEvents();
        Tick();
        state.ResumeTiming();
    }
    state.counters["largest_pass_us"] = largest;
    state.counters["passes_per_test"] = tests ? static_cast<double>(passes) / static_cast<double>(tests) : 0.0;
}

void CBlockBench::Pass()
{
    // Empty slots are skipped, so the pass covers just the instances that have a tick object.
    for (CTick* tick : ppTimingManager) {
        if (tick != nullptr)
            tick->Pass();
    }
}

}  // namespace blockbench
