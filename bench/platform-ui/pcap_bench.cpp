// The packet capture page: one capture report (20121, state 4, a new packet
// of a capture of 100) taken by the page, which refreshes its Setup tab and
// the tool box, in µs with the heap allocations of a report.
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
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

constexpr int kPort = 1002;

// The root client with the management port under a root of its own, its
// capture folder holding the capture file.
class CPcapBenchFrame : public CMainFrame {
public:
    CPcapBenchFrame() : CMainFrame("bench frame") {}
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        char dir[] = "/tmp/bench_pcap_XXXXXX";
        if (mkdtemp(dir))
            m_dir = dir;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_dir.c_str());
        std::filesystem::create_directories(m_dir + "/tmp/pcap");
        std::ofstream(capturePath()) << std::string(24, '\0');
        g_pKestaClient = &m_root;
        stKestaClient_InitArgs args = {0, 0, nullptr, nullptr, nullptr};
        m_root.initOBJ(&args);
        m_root.addNetClient(kPort, 0);
        return 0;
    }
    ~CPcapBenchFrame() override
    {
        m_root.cleanOBJ();
        g_pKestaClient = nullptr;
        kesta_fakeroot[0] = 0;
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::string capturePath() const { return m_dir + "/tmp/pcap/capture.pcap"; }

private:
    std::string m_dir;
    CKestaClient m_root;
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
        std::vector<uint8_t> report(268, 0);
        qostore_put32(report.data(), 4);
        const std::string path = frame.capturePath();
        std::memcpy(report.data() + 4, path.data(), path.size());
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
