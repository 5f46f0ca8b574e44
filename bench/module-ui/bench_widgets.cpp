// The event store's once-a-second upkeep with a full engine log waiting, and
// the post of each engine-to-window adapter: time and heap allocations.
#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/KitExt.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiBoolOrExecutable.h"
#include "module-ui/widgets/CGuiEnumExecutable.h"
#include "module-ui/widgets/CGuiRemoteUpdate.h"
#include "module-ui/widgets/CGuiStatusClient.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// A trigger whose lock a second thread can hold.
class CBenchTrigger : public CTrigger {
public:
    CBenchTrigger() : CTrigger(nullptr) {}
    void Trigger() override {}
    bool Execute() override { return true; }
    COSMutex& lock() { return m_mutex; }
};

// A full engine log: the measurement start, then pairs of an alarm's start
// and stop and one-second counts in turn. Returns the pairs.
int fill(CEventLog& log)
{
    int pairs = 0;
    log.Add(new CEventStartStop(0, 0, true));
    for (uint32_t t = 1; !log.Full(); ++t) {
        if (t % 3 == 0) {
            log.Add(new CUint32Event(100, t, t));
        } else if (t % 3 == 1) {
            log.Add(new CEventStartStop(static_cast<int32_t>(t % 50 + 1), t, true));
        } else {
            log.Add(new CEventStartStop(static_cast<int32_t>((t - 1) % 50 + 1), t, false));
            ++pairs;
        }
    }
    return pairs;
}

// updateData with 5000 events waiting, one page registered, while another
// thread holds the trigger's lock throughout: the upkeep waits for no engine lock.
void BM_EventStoreUpkeep5000(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        CBenchTrigger trigger;
        CEventLog log;
        CEventStore store(5000, &trigger, &log);
        store.Register(&frame);
        std::atomic<bool> held{false}, done{false};
        std::thread holder([&] {
            std::lock_guard<COSMutex> hold(trigger.lock());
            held = true;
            while (!done)
                std::this_thread::yield();
        });
        while (!held)
            std::this_thread::yield();
        uint64_t allocations = 0, pairs = 0, stored = 0;
        for (auto _ : state) {
            state.PauseTiming();
            store.clearData();
            drain();
            pairs += static_cast<uint64_t>(fill(log));
            TakeAllocationCount();
            CountAllocations(true);
            state.ResumeTiming();
            benchmark::DoNotOptimize(store.updateData());
            state.PauseTiming();
            CountAllocations(false);
            allocations += TakeAllocationCount();
            stored += store.getNumberEvents();
            state.ResumeTiming();
        }
        done = true;
        holder.join();
        store.Unregister(&frame);
        drain();
        const double n = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(allocations) / n;
        state.counters["paired_alarms"] = static_cast<double>(pairs) / n;
        state.counters["stored"] = static_cast<double>(stored) / n;
    });
}
BENCHMARK(BM_EventStoreUpkeep5000)->Unit(benchmark::kMicrosecond);

// One adapter's post, the kit's queue drained every 256 posts (not timed).
void timePosts(benchmark::State& state, const std::function<void()>& post)
{
    uint64_t allocations = 0, posts = 0;
    for (auto _ : state) {
        CountAllocations(true);
        post();
        CountAllocations(false);
        if (++posts % 256 == 0) {
            state.PauseTiming();
            allocations += TakeAllocationCount();
            drain();
            state.ResumeTiming();
        }
    }
    allocations += TakeAllocationCount();
    drain();
    state.counters["allocs"] = posts ? static_cast<double>(allocations) / static_cast<double>(posts) : 0.0;
}

struct SParams {
    CParamManager manager{nullptr, nullptr};
    CBoolParameter a{&manager, "A", nullptr, true};
    CBoolParameter b{&manager, "B", nullptr, false};
    CEnumParameter e{&manager, 8, "E", nullptr, nullptr, 5};
};

void BM_PostBoolExecutable(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SParams p;
        CGuiBoolExecutable exe(&frame, 41602, &p.a, false);
        timePosts(state, [&] { benchmark::DoNotOptimize(exe.Execute()); });
    });
}
BENCHMARK(BM_PostBoolExecutable);

void BM_PostBoolOrExecutable(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SParams p;
        CGuiBoolOrExecutable exe(&frame, 41604, &p.a, &p.b, false);
        timePosts(state, [&] { benchmark::DoNotOptimize(exe.Execute()); });
    });
}
BENCHMARK(BM_PostBoolOrExecutable);

void BM_PostEnumExecutable(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SParams p;
        CGuiEnumExecutable exe(&frame, 41611, &p.e, false);
        timePosts(state, [&] { benchmark::DoNotOptimize(exe.Execute()); });
    });
}
BENCHMARK(BM_PostEnumExecutable);

void BM_PostStatusClient(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        CBenchTrigger trigger;
        CGuiStatusClient status(&frame, 41606, &trigger);
        timePosts(state, [&] { status.Update(TRIGGER_RUNNING); });
    });
}
BENCHMARK(BM_PostStatusClient);

// Each call posts: the frame has taken the previous refresh.
void BM_PostRemoteUpdate(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        CGuiRemoteUpdate update(nullptr);
        timePosts(state, [&] {
            update.RemoteUpdate();
            update.RefreshTaken();
        });
    });
}
BENCHMARK(BM_PostRemoteUpdate);

// A line while a refresh is pending: nothing posted.
void BM_RemoteUpdatePending(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame&) {
        CGuiRemoteUpdate update(nullptr);
        update.RemoteUpdate();
        timePosts(state, [&] { update.RemoteUpdate(); });
    });
}
BENCHMARK(BM_RemoteUpdatePending);

}  // namespace
