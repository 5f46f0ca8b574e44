// What the block and whole-engine benchmarks share: the USB server stand-in
// in-process with its clock frozen, a private module directory, the
// instances (both of the dual mode, or the single port's one) with the
// engine's managers and the blocks built in the engine's order, every
// instance reset as the bring-up resets it; all undone at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/blocks/BlockList.h"
#include "platform/usb-server/UsbServer.h"

class CBoolStatusEvent;
class CEnumResult;

namespace blockbench {

constexpr int kInstances = 2;

// Fires the status event of every instance (a test's start or stop) and
// runs the instances' queued events.
void Fire(CBoolStatusEvent** events);

// The receive area of an instance in the stand-in's control lines: the hex
// digits before a register's three ("0x4" of "0x4018").
const char* Area(int i);

// Waits until the module has carried out everything sent so far, as the
// hardware has before its next tick: a read of a register no map uses,
// answered after the batch before it.
void CarriedOut();

// The processor time of the calling thread, in microseconds.
double ThreadMicroseconds();

class CBlockBench {
public:
    // name: a word for the temporary directory. blocks: built in the
    // engine's order whatever the order given. instances: kInstances (the
    // dual mode) or 1 (the single port).
    CBlockBench(const char* name, std::vector<SBlock> blocks, int instances = kInstances);
    ~CBlockBench();
    CBlockBench(const CBlockBench&) = delete;
    CBlockBench& operator=(const CBlockBench&) = delete;

    // Whether the engine stands and the benchmark's own setup went well;
    // when not, the benchmark is skipped with the first failure's reason.
    bool Ready(benchmark::State& state) const;
    bool Built() const { return m_bBuilt; }
    void Fail(const char* why)
    {
        if (m_error.empty())
            m_error = why;
    }
    usbsim::CUsbServer& Server() { return m_server; }
    // A signal of level 1000 on instance i: its level register at the offset
    // in the receive area ("018", "028" on a 34 and 45 Mbit/s line).
    void Signal(int i, const char* offset = "018");
    // Counters the module moves every tick on instance i, each "offset width
    // step" ("C38 2 2") in its receive area.
    void Count(int i, std::initializer_list<const char*> counters);
    // A tick of the module (untimed when state is given), then the pass.
    void Tick(benchmark::State* state = nullptr);
    // Fires the events (Fire), then a tick.
    void FireAndTick(CBoolStatusEvent** events);
    // The benchmark's timed ticks, allocations counted: sets the counter
    // "allocs_per_pass" and returns the number of passes.
    uint64_t TimedTicks(benchmark::State& state);
    // TimedTicks, and the register operations the stand-in took per pass as
    // the counter "usb_ops_per_pass".
    uint64_t TimedTicksCountingOps(benchmark::State& state);
    // A test started on every instance (the start events fired, a tick), the
    // timed ticks counting operations, and the test stopped likewise.
    void TimedTicksWhileRunning(benchmark::State& state, CBoolStatusEvent** start, CBoolStatusEvent** stop);
    // Whole pulse tests on instance 0, from the start event until the
    // verdict holds a pass (at most maxPasses passes a test), each pass
    // timed on the passing thread: sets the counters "largest_pass_us" (the
    // test's dearest pass) and "passes_per_test".
    void LargestPulsePass(benchmark::State& state, CEnumResult* verdict, int maxPasses);
    // Fires the stop events (Fire) and lets the sequences' workers end:
    // three ticks, each once every instance's worker is done.
    template <class Sequence>
    void StopSequences(CBoolStatusEvent** stop, Sequence** sequences)
    {
        Fire(stop);
        for (int n = 0; n < 3; ++n) {
            for (int i = 0; i < kInstances; ++i)
                sequences[i]->WaitForWorker();
            Tick();
        }
    }
    // One tick pass of every instance.
    static void Pass();

private:
    usbsim::CUsbServer m_server;
    std::string m_directory;
    std::string m_error;
    std::vector<SBlock> m_blocks;
    int m_savedTestMode;
    bool m_bBuilt = false;
};

}  // namespace blockbench
