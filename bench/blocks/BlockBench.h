// What the block and whole-engine benchmarks share: the USB server stand-in
// in-process with its clock frozen, a private module directory, the
// instances (both of the dual mode, or the single port's one) with the
// engine's managers and the blocks built in the engine's order, every
// instance reset as the bring-up resets it; all undone at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/blocks/BlockList.h"
#include "platform/usb-server/UsbServer.h"

class CBoolStatusEvent;

namespace blockbench {

constexpr int kInstances = 2;

// Fires the status event of every instance (a test's start or stop) and
// runs the instances' queued events.
void Fire(CBoolStatusEvent** events);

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
    // A tick of the module (untimed when state is given), then the pass.
    void Tick(benchmark::State* state = nullptr);
    // The benchmark's timed ticks, allocations counted: sets the counter
    // "allocs_per_pass" and returns the number of passes.
    uint64_t TimedTicks(benchmark::State& state);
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
