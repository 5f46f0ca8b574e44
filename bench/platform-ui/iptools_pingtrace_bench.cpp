// The ping and trace-route result sub-tabs: one ping report copied into the
// result block and the result sub-tab refreshed and repainted (µs, heap
// calls per report after warm-up: 0 expected), and
// one refresh of the trace-route result at 60 hops (µs).
#include "bench/gui/BenchFrame.h"
#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaIpTools_ResultPing.h"
#include "platform-ui/iptools/KestaIpTools_TraceResult.h"
#include "store/iptools/IpBlocks.h"

#include <cstdint>
#include <cstring>

namespace {

// The result block is a member of the client: the benchmark writes it directly and the tab reads
// it through getMeasResultPtr, with no daemon involved.
class CBenchPing : public CKestaNetTestClient_ping {
public:
    CBenchPing() : CKestaNetTestClient_ping(1002) {}
    void* getMeasResultPtr() override { return &record; }
    stIPC_PING_result record{};
};

class CBenchTrace : public CKestaNetTestClient_tracert {
public:
    CBenchTrace() : CKestaNetTestClient_tracert(1002)
    {
        record.set_state(4);
        record.set_hop_num(60);
        for (int i = 0; i < 60; ++i) {
            uint8_t* e = record.hops() + 20 * i;
            e[0] = static_cast<uint8_t>(i + 1);
            const uint8_t a[4] = {10, 0, static_cast<uint8_t>(i / 200), static_cast<uint8_t>(i + 1)};
            std::memcpy(e + 4, a, 4);
        }
    }
    void* getMeasResultPtr() override { return &record; }
    stIPC_TRACERT_result record{};
};

// On failure the tab is already deleted and the benchmark marked as skipped, so the caller only
// returns. On success the caller ends the tab with destroyWindow.
template <class T>
T* made(guibench::CBenchFrame& frame, T* tab, benchmark::State& state)
{
    if (!tab->createWindow(0, 0, 516, 330, 4001, &frame, WS_VISIBLE, 0)) {
        delete tab;
        state.SkipWithError("no result window");
        return nullptr;
    }
    int quit = 0;
    for (int i = 0; i < 20; ++i)
        frame.execStep(&quit);
    return tab;
}

void BM_PingReportToResult(benchmark::State& state)
{
    guibench::withFrame<guibench::CBenchFrame>(state, [&](guibench::CBenchFrame& frame) {
        // Declared before the tab, which is given its address, and still alive when destroyWindow
        // ends the tab.
        CBenchPing client;
        auto* tab = made(frame, new CKestaIpTools_ResultPing("Result", 1002, &client), state);
        if (!tab)
            return;
        stIPC_PING_result report{};
        report.set_state(4);
        const uint8_t dst[4] = {127, 0, 0, 1};
        report.set_dst_addr(dst);
        int quit = 0;
        int32_t n = 0;
        // Each report differs from the last, so there are new texts to write: the counts grow by
        // one, and the current value runs 101, 102 up to 999 and falls to 100 at n = 900.
        const auto oneReport = [&] {
            ++n;
            report.set_pkt_sent(n);
            report.set_pkt_recv(n);
            report.set_rtp_cur(100 + n % 900);
            std::memcpy(client.record.data(), report.data(), sizeof report);
            // onMaintain refreshes the tab from the record just copied; the step after it brings
            // the repaint into the figure.
            tab->onMaintain(1);
            frame.execStep(&quit);
        };
        // Warm-up: the first reports size the kit's reused text and context
        // records; counted are the reports after them.
        for (int i = 0; i < 200; ++i)
            oneReport();
        const long before = benchMallocCount();
        for (auto _ : state)
            oneReport();
        // Read after the loop, when iterations() is the number of reports timed; the 200 of the
        // warm-up are in neither figure.
        state.counters["mallocs/report"] = benchmark::Counter(static_cast<double>(benchMallocCount() - before) /
                                                              static_cast<double>(state.iterations()));
        tab->destroyWindow(0);
    });
}
BENCHMARK(BM_PingReportToResult)->Unit(benchmark::kMicrosecond);

void BM_TraceRefreshAt60Hops(benchmark::State& state)
{
    guibench::withFrame<guibench::CBenchFrame>(state, [&](guibench::CBenchFrame& frame) {
        CBenchTrace client;
        auto* tab = made(frame, new CKestaIpTools_TraceResult("Result", 1002, &client), state);
        if (!tab)
            return;
        const long before = benchMallocCount();
        // The record does not change between rounds and no step follows, so painting left to a
        // later step is not in this time.
        for (auto _ : state)
            tab->onMaintain(1);
        state.counters["mallocs/refresh"] = benchmark::Counter(static_cast<double>(benchMallocCount() - before) /
                                                               static_cast<double>(state.iterations()));
        tab->destroyWindow(0);
    });
}
BENCHMARK(BM_TraceRefreshAt60Hops)->Unit(benchmark::kMicrosecond);

}  // namespace
