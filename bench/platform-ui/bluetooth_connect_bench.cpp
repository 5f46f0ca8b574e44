// The connection tab's status view over a pairing with seven services: one
// refresh of the status page and one of a record page (µs; heap calls a
// refresh).
#include "bench/gui/BenchFrame.h"
#include "bench/gui/MallocCount.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Connect.h"
#include "store/StoreWire.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kServices = 7;

class CConnBenchRoot : public CKestaClient {
public:
    void addBluetooth()
    {
        m_pBthClient = new CKestaClientOBJ_Bluetooth;
        m_pBthClient->initOBJ(nullptr);
    }
};

class CConnBenchFrame : public CMainFrame {
public:
    CConnBenchFrame() : CMainFrame("bench frame") {}
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        auto* root = new CConnBenchRoot;
        root->addBluetooth();
        g_pKestaClient = root;
        return 0;
    }
    ~CConnBenchFrame() override
    {
        delete g_pKestaClient;
        g_pKestaClient = nullptr;
    }
};

// Pair report i of the pairing: paired, the phone's name and service i.
std::vector<uint8_t> report(int i)
{
    std::vector<uint8_t> r(280, 0);
    qostore_put32(r.data() + 4, 1);
    qostore_put32(r.data() + 20, 1);
    for (int b = 0; b < 6; ++b) {
        r[28 + b] = static_cast<uint8_t>(0x11 * (b + 1));
        r[36 + b] = static_cast<uint8_t>(b + 1);
    }
    std::memcpy(r.data() + 44, "Field phone", 11);
    qostore_put32(r.data() + 108, kServices);
    qostore_put32(r.data() + 112, i);
    uint8_t* s = r.data() + 116;
    std::memcpy(s, "Dial-up Networking", 18);
    qostore_put32(s + 64, 1);
    qostore_put32(s + 72, 1);
    s[80] = 0x19;
    s[84] = 0x03;
    s[85] = 0x11;
    qostore_put32(s + 160, 3);
    return r;
}

void refresh(benchmark::State& state, int page)
{
    guibench::withFrame<CConnBenchFrame>(state, [&](CConnBenchFrame& frame) {
        auto* client = dynamic_cast<CKestaClientOBJ_Bluetooth*>(g_pKestaClient->getBthClientOBJ());
        for (int i = 0; i < kServices; ++i) {
            std::vector<uint8_t> r = report(i);
            client->addDataReport(0, 20503, r.data(), static_cast<int>(r.size()));
        }
        auto* view = new CKestaBlueTooth_ConnStatus("Status", 1004);
        if (!view->createWindow(0, 0, 600, 360, 301, &frame, WS_VISIBLE, 0)) {
            delete view;
            state.SkipWithError("no view");
            return;
        }
        int quit = 0;
        view->onSubHBoxChange(0, page);
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        long n = 0;
        const long before = benchMallocCount();
        for (auto _ : state) {
            view->onMaintain(0);
            frame.execStep(&quit);
            ++n;
        }
        state.counters["mallocs"] = n ? double(benchMallocCount() - before) / double(n) : 0;
        view->destroyWindow(0);
    });
}

void BM_BthConnStatusPageRefresh(benchmark::State& state)
{
    refresh(state, 0);
}
BENCHMARK(BM_BthConnStatusPageRefresh)->Unit(benchmark::kMicrosecond);

void BM_BthConnRecordPageRefresh(benchmark::State& state)
{
    refresh(state, 2);
}
BENCHMARK(BM_BthConnRecordPageRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
