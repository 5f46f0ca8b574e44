// The packet capture page: one capture report (20121, state 4, a new packet
// of a capture of 100) taken by the page, which refreshes its Setup tab and
// the tool box, in µs with the heap allocations of a report.
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/CaptureFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "platform-ui/pcap/KestaPacketCapturePage.h"
#include "store/StoreWire.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kPort = benchsupport::CCaptureFrame::kPort;

class CPcapBenchFrame : public benchsupport::CCaptureFrame {
public:
    CPcapBenchFrame() : CCaptureFrame("bench_pcap") {}
};

void BM_PcapReportToPage(benchmark::State& state)
{
    guibench::withFrame<CPcapBenchFrame>(state, [&](CPcapBenchFrame& frame) {
        auto* page = new CKestaPacketCapturePage("packet capture", kPort);
        if (!page->getCaptureClient() || !page->getCaptureClient()->getMeasSetupPtr()) {
            delete page;
            state.SkipWithError("no capture client");
            return;
        }
        auto* box = new CKestaPacketCaptureBox("PacketCapture toolbox", page);
        if (!page->createWindow(0, 0, 600, 400, CKestaPacketCapturePage::PAGE_ID, &frame, WS_VISIBLE, 0) ||
            !box->createWindow(600, 0, 160, 400, 30114, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page or tool box");
            return;
        }
        std::vector<uint8_t> report = frame.captureReport();
        qostore_put32(report.data() + 132, 24 + 80 * 100);
        qostore_put32(report.data() + 140, 24 + 80 * 99);
        qostore_put32(report.data() + 148, 1);
        qostore_put32(report.data() + 248, 100);
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        const long before = benchMallocCount();
        long reports = 0;
        for (auto _ : state) {
            page->onTestReport(20121, kPort, report.data(), 268);
            box->resetContent(-1);
            frame.execStep(&quit);
            ++reports;
        }
        state.counters["allocs_per_report"] =
            reports ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(reports) : 0.0;
        box->destroyWindow(0);
        page->destroyWindow(0);
    });
}
BENCHMARK(BM_PcapReportToPage)->Unit(benchmark::kMicrosecond);

}  // namespace
