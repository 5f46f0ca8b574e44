// Cost of a tick pass of both instances of the dual mode with the generic,
// section and high-order path receivers built, on an optical STM-1 carrying
// an AU-4 with its VC-4, HP-TIM on, and a measurement running, against the
// USB server stand-in (in-process, clock frozen, one tick stepped per pass
// outside the timing). The module counts 5 B3 errors, 2 HP-REI, one
// positive and one negative justification a tick, so every second books
// counts, events and the pointer offset.
//   cpu time           processor time of one pass of both instances
//   allocs_per_pass    allocations on the passing thread per pass (event records only)
//   usb_ops_per_pass   register operations the stand-in took per pass
// The same pass with both directions' generic, section and high-order path
// blocks built and a continuous AU pointer action running: the transmitter
// adds nothing to the pass. And the transmitter's own costs: a transaction
// that changes one AU pointer setting (the old program runs on 200 ms), a
// configuration load of one instance, and the pointer watcher's processor
// time while it polls a single action that never ends.
//   watcher_cpu_percent  the watcher thread's processor time over the wall time
// The low-order path transmitter likewise: the pass of both directions'
// blocks up to the low-order path on a VC-12 with and without it, a
// continuous TU-12 pointer action running, and its transaction changing
// one TU pointer setting (its three TU generators each let the old program
// run 200 ms) and its configuration load of one instance.
#include <benchmark/benchmark.h>

#include <pthread.h>
#include <time.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "bench/blocks/BlockBench.h"
#include "bench/blocks/BlockLines.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxExecutables.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using blockbench::Commit;
using blockbench::kInstances;

void BM_HPathRxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("hpathrx", {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx)});
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::ReceiveStm1Au4(i, VC_VC4);
            ppParamRxSdhHpTim[i]->Write(true, 0);
        });
        bench.Count(i, {"650 2 5", "654 2 2", "50C 2 1", "50A 2 1"});
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_HPathRxTickPass)->Unit(benchmark::kMicrosecond);

// Both directions on an optical STM-1 AU-4 VC-4.
void TransmitAu4(int i)
{
    CWriteTransaction transaction(ppParameterManager[i], 0);
    ppParamTxLine[i]->Write(1, 0);       // SDH
    ppParamTxSdhRate[i]->Write(0, 0);    // STM-1
    ppParamTxPortType[i]->Write(1, 0);   // optical
    ppParamTxSdhAuType[i]->Write(1, 0);  // AU-4
    ppParamTxSdhVcType[i]->Write(4, 0);  // VC-4
    transaction.Commit();
}

const std::vector<SBlock> kBothDirections = {BLOCK_OF(GenRx), BLOCK_OF(GenTx),   BLOCK_OF(SohRx),
                                             BLOCK_OF(SohTx), BLOCK_OF(HPathRx), BLOCK_OF(HPathTx)};

// Arg 0 without the high-order path transmitter, 1 with it.
void BM_HPathTxTickPass(benchmark::State& state)
{
    const bool withTx = state.range(0) != 0;
    std::vector<SBlock> blocks = kBothDirections;
    if (!withTx)
        blocks.pop_back();
    blockbench::CBlockBench bench("hpathtx", blocks);
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        TransmitAu4(i);
        Commit(i, [i, withTx] {
            blockbench::ReceiveStm1Au4(i, VC_VC4);
            ppParamRxSdhHpTim[i]->Write(true, 0);
            if (withTx)
                ppParamTxSdhAuPtrGen[i]->Write(true, 0);  // continuous increments
        });
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_HPathTxTickPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One transaction changing the pointer interval, as the pointer page sends it.
template <class Setup>
void PointerSettings(benchmark::State& state, const char* name, const std::vector<SBlock>& blocks, Setup setup,
                     CUint32Parameter** interval)
{
    blockbench::CBlockBench bench(name, blocks);
    if (!bench.Ready(state))
        return;
    setup();
    uint32_t value = 100;
    for (auto _ : state) {
        value = value == 100 ? 200 : 100;
        Commit(0, [interval, value] { interval[0]->Write(value, 0); });
    }
}

// A configuration of instance 0 loaded, what change() writes among what differs.
template <class Setup, class Change>
void ConfigurationLoads(benchmark::State& state, const char* name, const std::vector<SBlock>& blocks, Setup setup,
                        Change change)
{
    blockbench::CBlockBench bench(name, blocks);
    if (!bench.Ready(state))
        return;
    setup();
    std::ostringstream first, second;
    ppParameterManager[0]->Save(first, 0);
    Commit(0, change);
    ppParameterManager[0]->Save(second, 0);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        std::istringstream in(flip ? first.str() : second.str());
        ppParameterManager[0]->Load(in, 0, true);
    }
}

void BM_HPathTxPointerSetting(benchmark::State& state)
{
    PointerSettings(
        state, "hpathtx", kBothDirections, [] { TransmitAu4(0); }, ppParamTxSdhAuPtrInterval);
}

BENCHMARK(BM_HPathTxPointerSetting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The pointer settings among what changes.
void BM_HPathTxConfigurationLoad(benchmark::State& state)
{
    ConfigurationLoads(
        state, "hpathtx", kBothDirections, [] { TransmitAu4(0); },
        [] {
            ppParamTxSdhAuPtrSeqType[0]->Write(PTR_SEQ_87_3, 0);
            ppParamTxSdhHpTrace16[0]->Write(0, 'X', 0);
        });
}

BENCHMARK(BM_HPathTxConfigurationLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The watcher polling a single decrement whose program counter stands (the
// stand-in's clock is frozen): its thread's processor time over a second.
void BM_HPathTxWatcherPolling(benchmark::State& state)
{
    blockbench::CBlockBench bench("hpathtx", kBothDirections);
    if (!bench.Ready(state))
        return;
    TransmitAu4(0);
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamTxSdhAuPtrMovement[0]->Write(PTR_MOVE_DEC, 0);
        ppParamTxSdhAuPtrType[0]->Write(PTR_TYPE_SING, 0);
        ppParamTxSdhAuPtrGen[0]->Write(true, 0);
        transaction.Commit();
    }
    clockid_t clock;
    if (pthread_getcpuclockid(*ppAuPointerExec[0]->GetThread(), &clock) != 0) {
        state.SkipWithError("no clock of the watcher thread");
        return;
    }
    const auto cpu = [clock] {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    double used = 0, wall = 0;
    for (auto _ : state) {
        const double start = cpu();
        const auto begin = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        used += cpu() - start;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["watcher_cpu_percent"] = wall > 0 ? 100.0 * used / wall : 0.0;
    CWriteTransaction transaction(ppParameterManager[0], 0);
    ppParamTxSdhAuPtrGen[0]->Write(false, 0);
    transaction.Commit();
}

BENCHMARK(BM_HPathTxWatcherPolling)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The same with the low-order path receiver on a VC-12 of the AU-4, LP-TIM
// on: the module counts 5 LP-BIP errors, 2 LP-REI, one positive and one
// negative TU-12 justification a tick.
void BM_LPathRxTickPass(benchmark::State& state)
{
    blockbench::CBlockBench bench("lpathrx", {BLOCK_OF(GenRx), BLOCK_OF(SohRx), BLOCK_OF(HPathRx), BLOCK_OF(LPathRx)});
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i) {
        Commit(i, [i] {
            blockbench::ReceiveStm1Au4(i, VC_VC12);
            ppParamRxSdhLpTim[i]->Write(true, 0);
        });
        bench.Count(i, {"94C 2 5", "952 2 2", "944 2 1", "946 2 1"});
    }
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_LPathRxTickPass)->Unit(benchmark::kMicrosecond);

// Both directions on an optical STM-1 AU-4 carrying a VC-12.
void BothWaysVc12(int i, bool tuGeneration)
{
    TransmitAu4(i);
    Commit(i, [i, tuGeneration] {
        ppParamTxSdhVcType[i]->Write(VC_VC12, 0);
        blockbench::ReceiveStm1Au4(i, VC_VC12);
        ppParamRxSdhLpTim[i]->Write(true, 0);
        if (tuGeneration)
            ppParamTxSdhTuPtrGen[i]->Write(true, 0);  // continuous increments
    });
}

const std::vector<SBlock> kBothDirectionsLp = {BLOCK_OF(GenRx),   BLOCK_OF(GenTx),   BLOCK_OF(SohRx),
                                               BLOCK_OF(SohTx),   BLOCK_OF(HPathRx), BLOCK_OF(HPathTx),
                                               BLOCK_OF(LPathRx), BLOCK_OF(LPathTx)};

// Arg 0 without the low-order path transmitter, 1 with it.
void BM_LPathTxTickPass(benchmark::State& state)
{
    const bool withTx = state.range(0) != 0;
    std::vector<SBlock> blocks = kBothDirectionsLp;
    if (!withTx)
        blocks.pop_back();
    blockbench::CBlockBench bench("lpathtx", blocks);
    if (!bench.Ready(state))
        return;
    for (int i = 0; i < kInstances; ++i)
        BothWaysVc12(i, withTx);
    bench.TimedTicksWhileRunning(state, ppStatusTrigStart, ppStatusTrigStop);
}

BENCHMARK(BM_LPathTxTickPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LPathTxPointerSetting(benchmark::State& state)
{
    PointerSettings(
        state, "lpathtx", kBothDirectionsLp, [] { BothWaysVc12(0, false); }, ppParamTxSdhTuPtrInterval);
}

BENCHMARK(BM_LPathTxPointerSetting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The TU pointer and trace settings among what changes.
void BM_LPathTxConfigurationLoad(benchmark::State& state)
{
    ConfigurationLoads(
        state, "lpathtx", kBothDirectionsLp, [] { BothWaysVc12(0, false); },
        [] {
            ppParamTxSdhTuPtrSeqType[0]->Write(PTR_SEQ_87_3, 0);
            ppParamTxSdhLpTrace16[0]->Write(0, 'X', 0);
        });
}

BENCHMARK(BM_LPathTxConfigurationLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
