// The capture result tabs: one trace refresh of a page of four packets, each
// record read through the readers' seam (an in-memory reader), and one
// summary refresh of a stopped capture, in µs with the heap allocations of
// a refresh.
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/CaptureFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "platform-ui/pcap/KestaPCapFetch.h"
#include "platform-ui/pcap/KestaPCapFrameRecords.h"
#include "platform-ui/pcap/KestaPCapResults_Summary.h"
#include "platform-ui/pcap/KestaPCapResults_Trace.h"
#include "store/StoreWire.h"
#include "store/features/KestaPcapRecords.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kPort = benchsupport::CCaptureFrame::kPort;

class CTabsBenchFrame : public benchsupport::CCaptureFrame {
public:
    CTabsBenchFrame() : CCaptureFrame("bench_pcap_tabs") {}
    // A running capture of the file with a stopped-capture record and
    // eight indexed packets 80 bytes apart.
    bool prepare()
    {
        CKestaNetTestClient_netpcap* c = capture();
        if (!c)
            return false;
        std::vector<uint8_t> report = captureReport();
        qostore_put32(report.data() + 132, 24);
        c->addDataReport(kPort, 20121, report.data(), 268);
        auto* result = dynamic_cast<CKestaResult_PCap*>(c->getResultOBJ());
        stPCapNodes_head* head = result ? result->getPCapNodes_head() : nullptr;
        if (!head)
            return false;
        for (int k = 0; k < 8; ++k)
            head->newest->entries[k] = {k + 1, 24 + 80 * k};
        head->total = 8;
        auto* r = static_cast<unsigned char*>(c->getMeasResultPtr());
        qostore_put32(r, 6);
        qostore_put32(r + 160, 1330837567);
        qostore_put32(r + 164, 1330837574);
        qostore_put32(r + 168, 7);
        std::memcpy(r + 172, "Ethernet", 9);
        qostore_put32(r + 236, 4000);
        qostore_put32(r + 244, 3360);
        qostore_put32(r + 248, 8);
        return true;
    }
};

int memoryRecord(int, int32_t position, int, void* image)
{
    _PCAP_FRAME_TRACE t;
    t.time = 1330837567 + position / 80;
    const uint8_t a[4] = {192, 168, 0, 101}, b[4] = {192, 168, 0, 102};
    std::memcpy(t.source, a, 4);
    std::memcpy(t.destination, b, 4);
    std::memcpy(t.protocol, "UDP", 4);
    std::memcpy(t.info, "1024 > 80", 10);
    kestaPCapWriteTrace(t, static_cast<unsigned char*>(image));
    return 0;
}

int noPayload(int, int32_t, int32_t*, char**)
{
    return -1;
}

template <class Tab>
void runTab(benchmark::State& state, int flag)
{
    guibench::withFrame<CTabsBenchFrame>(state, [&](CTabsBenchFrame& frame) {
        if (!frame.prepare()) {
            state.SkipWithError("no capture client");
            return;
        }
        const SKestaPCapFetch before = kestaPCapSetFetch({&memoryRecord, &noPayload});
        auto* tab = new Tab("tab", kPort);
        if (!tab->createWindow(0, 0, 600, 400, 202, &frame, WS_VISIBLE, 0)) {
            kestaPCapSetFetch(before);
            state.SkipWithError("no tab");
            return;
        }
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        const long allocs = benchMallocCount();
        long refreshes = 0;
        for (auto _ : state) {
            tab->onMaintain(flag);
            ++refreshes;
        }
        state.counters["allocs_per_refresh"] =
            refreshes ? static_cast<double>(benchMallocCount() - allocs) / static_cast<double>(refreshes) : 0.0;
        tab->destroyWindow(0);
        kestaPCapSetFetch(before);
    });
}

void BM_PcapTraceRefresh(benchmark::State& state)
{
    runTab<CKestaPCapResults_Trace>(state, 1);
}
BENCHMARK(BM_PcapTraceRefresh)->Unit(benchmark::kMicrosecond);

void BM_PcapSummaryRefresh(benchmark::State& state)
{
    runTab<CKestaPCapResults_Summary>(state, 0);
}
BENCHMARK(BM_PcapSummaryRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
