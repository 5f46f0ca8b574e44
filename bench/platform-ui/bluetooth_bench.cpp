// The Bluetooth tabs over a full scan and pair result (256 scan records, the
// last selected; a paired phone with 256 service records, dial-up only in
// the last): the tool box's seven questions of the tab base, in ns; and one
// refresh of the device tab with an adapter plugged in, its values the same
// or its name changed each time, in µs; the Bluetooth page's tool-box reset
// of its seven buttons, and one pair report to the refreshed page, in µs.
#include "bench/gui/BenchFrame.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "platform-ui/bluetooth/KestaBlueToothPage.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Device.h"
#include "store/StoreWire.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 256;

class CBthBenchRoot : public CKestaClient {
public:
    void addBluetooth()
    {
        m_pBthClient = new CKestaClientOBJ_Bluetooth;
        m_pBthClient->initOBJ(nullptr);
    }
};

class CBthBenchFrame : public CMainFrame {
public:
    CBthBenchFrame() : CMainFrame("bench frame") {}
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        auto* root = new CBthBenchRoot;
        root->addBluetooth();
        g_pKestaClient = root;
        return 0;
    }
    ~CBthBenchFrame() override
    {
        delete g_pKestaClient;
        g_pKestaClient = nullptr;
    }
};

void feed(int type, std::vector<uint8_t>& r)
{
    auto* b = dynamic_cast<CKestaClientOBJ_Bluetooth*>(g_pKestaClient->getBthClientOBJ());
    b->addDataReport(0, type, r.data(), static_cast<int>(r.size()));
}

std::vector<uint8_t> status(const char* name)
{
    std::vector<uint8_t> r(548, 0);
    qostore_put32(r.data() + 8, 1);
    qostore_put32(r.data() + 12, 1);
    for (int i = 0; i < 6; ++i)
        r[size_t(16 + i)] = static_cast<uint8_t>(0x11 * (i + 1));
    std::memcpy(r.data() + 36, name, std::strlen(name));
    std::memcpy(r.data() + 292, "Acme Radio Ltd", 14);
    return r;
}

void fillResults()
{
    std::vector<uint8_t> s = status("hci0");
    feed(20500, s);
    std::vector<uint8_t> scan(296, 0);
    qostore_put32(scan.data() + 20, kRecords);
    for (int i = 0; i < kRecords; ++i) {
        qostore_put32(scan.data() + 24, i);
        scan[32] = static_cast<uint8_t>(i);
        feed(20502, scan);
    }
    auto* b = dynamic_cast<CKestaClientOBJ_Bluetooth*>(g_pKestaClient->getBthClientOBJ());
    b->getScanRetOBJ()->setScanSelIndex(kRecords - 1);
    std::vector<uint8_t> pair(280, 0);
    qostore_put32(pair.data() + 4, 1);
    qostore_put32(pair.data() + 20, 1);
    qostore_put32(pair.data() + 108, kRecords);
    for (int i = 0; i < kRecords; ++i) {
        qostore_put32(pair.data() + 112, i);
        uint8_t* service = pair.data() + 116;
        std::memset(service, 0, 164);
        qostore_put32(service + 64, 4);
        qostore_put32(service + 72, 1);
        for (int k = 0; k < 4; ++k) {
            service[80 + 20 * k] = 0x19;
            const uint16_t uuid = i == kRecords - 1 && k == 3 ? 0x1103 : 0x1101;
            service[84 + 20 * k] = static_cast<uint8_t>(uuid);
            service[85 + 20 * k] = static_cast<uint8_t>(uuid >> 8);
        }
        qostore_put32(service + 160, 2);
        feed(20503, pair);
    }
}

void BM_BthToolQuestions(benchmark::State& state)
{
    guibench::withFrame<CBthBenchFrame>(state, [&](CBthBenchFrame&) {
        fillResults();
        CKestaBlueTooth_Base tab("bench", 1004, 0, nullptr);
        int shown = 0;
        for (auto _ : state) {
            shown = 0;
            for (int i = 0; i < g_iKestaBthToolCount; ++i)
                shown += (tab.*g_stKestaBthTools[i].ask)();
            benchmark::DoNotOptimize(shown);
        }
        state.counters["shown"] = shown;
    });
}
BENCHMARK(BM_BthToolQuestions);

void BM_BthDeviceTabRefresh(benchmark::State& state)
{
    const bool changing = state.range(0) != 0;
    guibench::withFrame<CBthBenchFrame>(state, [&](CBthBenchFrame& frame) {
        fillResults();
        auto* tab = new CKestaBlueTooth_Device("Devices", 1004);
        if (!tab->createWindow(0, 0, 600, 400, 101, &frame, WS_VISIBLE, 0)) {
            delete tab;
            state.SkipWithError("no device tab");
            return;
        }
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        const std::string names[2] = {"hci0", "hci1"};
        long refreshes = 0;
        for (auto _ : state) {
            if (changing) {
                std::vector<uint8_t> s = status(names[refreshes % 2].c_str());
                feed(20500, s);
            }
            tab->onMaintain(1);
            frame.execStep(&quit);
            ++refreshes;
        }
        tab->destroyWindow(0);
    });
}
BENCHMARK(BM_BthDeviceTabRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The page over the frame with its tool box beside it, or null.
CKestaBlueToothPage* openPage(CMainFrame& frame, CKestaBlueToothtlBox** box)
{
    auto* page = new CKestaBlueToothPage("Bluetooth");
    if (!page->createWindow(0, 0, 600, 400, CKestaBlueToothPage::PAGE_ID, &frame, WS_VISIBLE, 0)) {
        delete page;
        return nullptr;
    }
    *box = new CKestaBlueToothtlBox("Tools", page);
    if (!(*box)->createWindow(600, 0, 160, 400, 0, &frame, WS_VISIBLE, 0)) {
        delete *box;
        *box = nullptr;
    }
    int quit = 0;
    for (int i = 0; i < 20; ++i)
        frame.execStep(&quit);
    return page;
}

void BM_BthToolBoxReset(benchmark::State& state)
{
    guibench::withFrame<CBthBenchFrame>(state, [&](CBthBenchFrame& frame) {
        fillResults();
        CKestaBlueToothtlBox* box = nullptr;
        CKestaBlueToothPage* page = openPage(frame, &box);
        if (!page || !box) {
            state.SkipWithError("no page or tool box");
            return;
        }
        for (auto _ : state)
            benchmark::DoNotOptimize(box->resetContent(-1));
        box->destroyWindow(0);
        page->destroyWindow(0);
    });
}
BENCHMARK(BM_BthToolBoxReset)->Unit(benchmark::kMicrosecond);

void BM_BthPairReportToPage(benchmark::State& state)
{
    guibench::withFrame<CBthBenchFrame>(state, [&](CBthBenchFrame& frame) {
        fillResults();
        CKestaBlueToothtlBox* box = nullptr;
        CKestaBlueToothPage* page = openPage(frame, &box);
        if (!page) {
            state.SkipWithError("no page");
            return;
        }
        std::vector<uint8_t> pair(280, 0);
        qostore_put32(pair.data() + 4, 1);
        qostore_put32(pair.data() + 20, 1);
        int quit = 0;
        for (auto _ : state) {
            page->onTestReport(20503, 0, pair.data(), static_cast<int>(pair.size()));
            frame.execStep(&quit);
        }
        if (box)
            box->destroyWindow(0);
        page->destroyWindow(0);
    });
}
BENCHMARK(BM_BthPairReportToPage)->Unit(benchmark::kMicrosecond);

}  // namespace
