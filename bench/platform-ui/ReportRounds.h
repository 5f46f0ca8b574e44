// Reports from the daemons' stand-in to a tab's text, timed: what the IP
// benches share for a status report's way from the stand-in's send through
// the frame's receive and dispatch to the text shown.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/gui/MallocCount.h"
#include "bench/platform-ui/DaemonsStandIn.h"
#include "gui/framework/CTabControl.h"
#include "platform/daemons/Scenario.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace benchsupport {

// One report the stand-in sends: the control line that records the block,
// the one that sends it, and the text the tab shows once it has arrived.
struct SReport {
    std::string record;
    std::string send;
    const char* shown;
};

// The report of IPC unit `unit` carrying `wire` (a block's bytes), sent to
// the frame's IPC socket from the daemon's `port`.
template <class Frame>
SReport Report(Frame& frame, int unit, int port, const uint8_t* wire, size_t size, const char* shown)
{
    const std::string u = std::to_string(unit);
    return {"record " + u + " " + daemonsim::toHex(std::vector<uint8_t>(wire, wire + size)),
            "send " + u + " port " + std::to_string(port) +
                " to 127.0.0.1:" + std::to_string(ntohs(frame.ipc().localAddr().sin_port)),
            shown};
}

// Timed rounds, the two reports in turn (so each changes the text): each
// recorded untimed, sent, and the frame run until child `id` of the tab
// shows the report's text (5 s at most). Sets the counter
// "allocs_after_first" (the heap calls from the send to the text, on
// average after the first round) and returns the most of any one round
// after the first; -1 when a report did not arrive, the benchmark then
// skipped with `failure`.
template <class Frame>
long TimedReports(benchmark::State& state, CDaemonsStandIn& standIn, Frame& frame, CTabControl& tab, int id,
                  const SReport (&reports)[2], const char* failure)
{
    long allocs = 0, worst = 0, rounds = 0;
    int quit = 0;
    char got[64];
    for (auto _ : state) {
        const SReport& report = reports[rounds % 2];
        state.PauseTiming();
        standIn.daemons().Command(report.record);
        state.ResumeTiming();
        standIn.daemons().Command(report.send);
        const long before = benchMallocCount();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            frame.onReceiveIPC(1000);
            frame.execStep(&quit);
            tab.getChildCaption(id, got, sizeof got);
        } while (std::strcmp(got, report.shown) != 0 && std::chrono::steady_clock::now() < deadline);
        if (std::strcmp(got, report.shown) != 0) {
            state.SkipWithError(failure);
            return -1;
        }
        if (rounds++ > 0) {
            const long made = benchMallocCount() - before;
            allocs += made;
            worst = made > worst ? made : worst;
        }
    }
    state.counters["allocs_after_first"] = rounds > 1 ? static_cast<double>(allocs) / (rounds - 1) : 0.0;
    return worst;
}

}  // namespace benchsupport
