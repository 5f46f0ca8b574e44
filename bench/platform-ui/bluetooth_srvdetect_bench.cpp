// The service detection dialog over seven services: one 20501 report to the
// refreshed list page (µs; heap calls a report), and one rebuild of a
// service record view whose lines change (µs).
#include "bench/gui/BenchFrame.h"
#include "bench/gui/MallocCount.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "platform-ui/bluetooth/KestaBTHServiceRecUICtrl.h"
#include "platform-ui/bluetooth/KestaBTHSrvDetectDlg.h"
#include "store/StoreWire.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kServices = 7;

class CSrvBenchRoot : public CKestaClient {
public:
    void addBluetooth()
    {
        m_pBthClient = new CKestaClientOBJ_Bluetooth;
        m_pBthClient->initOBJ(nullptr);
    }
};

class CSrvBenchFrame : public CMainFrame {
public:
    CSrvBenchFrame() : CMainFrame("bench frame") {}
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        auto* root = new CSrvBenchRoot;
        root->addBluetooth();
        g_pKestaClient = root;
        return 0;
    }
    ~CSrvBenchFrame() override
    {
        delete g_pKestaClient;
        g_pKestaClient = nullptr;
    }
};

// Report i of the detection; classes and RFCOMM as asked.
std::vector<uint8_t> report(int i, int classes, int rfcomm)
{
    std::vector<uint8_t> r(208, 0);
    qostore_put32(r.data() + 36, kServices);
    qostore_put32(r.data() + 40, i);
    uint8_t* s = r.data() + 44;
    std::memcpy(s, "Dial-up Networking", 18);
    qostore_put32(s + 64, classes);
    qostore_put32(s + 68, 1);
    qostore_put32(s + 72, rfcomm);
    for (int k = 0; k < classes; ++k) {
        s[80 + 20 * k] = 0x19;
        s[84 + 20 * k] = 0x03;
        s[85 + 20 * k] = 0x11;
    }
    qostore_put32(s + 160, 3);
    return r;
}

void BM_BthSrvReportToDialog(benchmark::State& state)
{
    guibench::withFrame<CSrvBenchFrame>(state, [&](CSrvBenchFrame& frame) {
        auto* dlg = new CKestaBTHSrvDetectDlg("[Phone] Bluetooth Service Detect", 1004);
        if (!dlg->show(30071, 0x10, 0, 0)) {
            state.SkipWithError("no dialog");
            return;
        }
        int quit = 0;
        for (int i = 0; i < kServices; ++i) {
            std::vector<uint8_t> r = report(i, 2, 1);
            dlg->onTestReport(20501, 1004, r.data(), static_cast<int>(r.size()));
        }
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        std::vector<uint8_t> last = report(kServices - 1, 2, 1);
        long reports = 0;
        const long before = benchMallocCount();
        for (auto _ : state) {
            dlg->onTestReport(20501, 1004, last.data(), static_cast<int>(last.size()));
            frame.execStep(&quit);
            ++reports;
        }
        state.counters["mallocs"] = reports ? double(benchMallocCount() - before) / double(reports) : 0;
        dlg->endDialog(1, 1);
        for (int i = 0; i < 5; ++i)
            frame.execStep(&quit);
    });
}
BENCHMARK(BM_BthSrvReportToDialog)->Unit(benchmark::kMicrosecond);

void BM_BthServiceRecordRebuild(benchmark::State& state)
{
    guibench::withFrame<CSrvBenchFrame>(state, [&](CSrvBenchFrame& frame) {
        auto* view = new CKestaBTHServiceRecUICtrl("server service");
        if (!view->createWindow(0, 0, 600, 160, 301, &frame, WS_VISIBLE, 0)) {
            delete view;
            state.SkipWithError("no view");
            return;
        }
        const std::vector<uint8_t> records[2] = {report(0, 4, 1), report(1, 1, 0)};
        int quit = 0;
        long n = 0;
        for (auto _ : state) {
            view->setServiceRecord("1) ", records[n % 2].data() + 44);
            frame.execStep(&quit);
            ++n;
        }
        view->destroyWindow(0);
    });
}
BENCHMARK(BM_BthServiceRecordRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
