// Cost of the injection workers against the USB server stand-in (in-process,
// clock frozen), both instances of the dual mode with every block built:
//   BM_InjErrorWorkerWatching  a single error whose burst the stand-in holds
//                              in progress: the error worker polls the busy
//                              register every 10 ms
//   BM_InjAlarmWorkerCounting  a counted "100S" 45 Mbit/s AIS: the alarm
//                              worker reads the tick register every 1 ms
//   cpu_ms_per_s    processor time of the whole process (the worker, the
//                   link and the stand-in serving it) per second of watching
//   reads_per_s     register reads the stand-in took per second
//   BM_InjWorkerPollAllocations  the register read and the timed wait of one
//                   poll, made on the benchmark's thread with its
//                   allocations counted (allocs_per_poll, none expected)
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "bench/blocks/BlockBench.h"
#include "bench/engine_measure/AllocationCount.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/bert/InjTxValues.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/hw/Port.h"
#include "engine/hw/RegisterMap.h"
#include "platform/usb-server/UsbServer.h"

namespace {

constexpr int32_t k2mCode = 57;
constexpr int32_t k45mAis = 126;
constexpr int32_t k100s = 3;

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

uint64_t Reads(usbsim::CUsbServer& server, uint64_t from)
{
    uint64_t n = 0;
    for (const usbsim::CLogEntry& e : server.Log().Entries(from))
        n += e.op == usbsim::ELogOp::Read ? 1 : 0;
    return n;
}

// One second of wall time per iteration, the process's processor time and
// the stand-in's reads over it.
void Watch(benchmark::State& state, usbsim::CUsbServer& server)
{
    double cpu = 0, seconds = 0;
    uint64_t reads = 0;
    for (auto _ : state) {
        const uint64_t from = server.Log().NextSeq();
        const double before = ProcessCpuMs();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += ProcessCpuMs() - before;
        seconds += wall;
        reads += Reads(server, from);
        state.SetIterationTime(wall);
    }
    state.counters["cpu_ms_per_s"] = seconds > 0 ? cpu / seconds : 0.0;
    state.counters["reads_per_s"] = seconds > 0 ? static_cast<double>(reads) / seconds : 0.0;
}

void BM_InjErrorWorkerWatching(benchmark::State& state)
{
    blockbench::CBlockBench bench("injerr", AllBlocks());
    if (!bench.Ready(state))
        return;
    bench.Server().Control("errgen 0 2 busy hold");
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTxInjErrorTypeInt[0]->Write(k2mCode, 0);
        ppParamTxInjErrorFlow[0]->Write(INJ_FLOW_SNG, 0);
        ppParamTxInjError[0]->Write(true, 0);
        transaction.Commit();
    }
    Watch(state, bench.Server());
    CWriteTransaction transaction(ppParameterManager[0], 0);
    ppParamTxInjError[0]->Write(false, 0);
    transaction.Commit();
}

void BM_InjAlarmWorkerCounting(benchmark::State& state)
{
    blockbench::CBlockBench bench("injalm", AllBlocks());
    if (!bench.Ready(state))
        return;
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTxInjAlarmTypeInt[0]->Write(k45mAis, 0);
        ppParamTxInjAlarmFlow[0]->Write(INJ_ALM_CNT, 0);
        transaction.Commit();
    }
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTxInjAlarmLength[0]->Write(k100s, 0);
        ppParamTxInjAlarm[0]->Write(true, 0);
        transaction.Commit();
    }
    Watch(state, bench.Server());
    CWriteTransaction transaction(ppParameterManager[0], 0);
    ppParamTxInjAlarm[0]->Write(false, 0);
    transaction.Commit();
}

void BM_InjWorkerPollAllocations(benchmark::State& state)
{
    blockbench::CBlockBench bench("injpoll", AllBlocks());
    if (!bench.Ready(state))
        return;
    std::mutex lock;
    std::condition_variable changed;
    uint64_t polls = 0;
    TakeAllocationCount();
    CountAllocations(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ppPortTxErrInProg[0]->Read());
        benchmark::DoNotOptimize(ppPortTick[0]->Read());
        std::unique_lock<std::mutex> held(lock);
        changed.wait_for(held, std::chrono::microseconds(1), [] { return false; });
        ++polls;
    }
    CountAllocations(false);
    state.counters["allocs_per_poll"] =
        polls ? static_cast<double>(TakeAllocationCount()) / static_cast<double>(polls) : 0.0;
}

BENCHMARK(BM_InjErrorWorkerWatching)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InjAlarmWorkerCounting)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InjWorkerPollAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
