// The VoIP status area of a Client test with a full record (every status of
// a run, the report of status 5 and 7 formatted): one refresh of each of the
// four sub-tabs (µs, heap calls a refresh), and the holds of the result
// manager's lock that the refreshes make (µs): the newest unit, the result
// record, the event list. Rings of the benchmark's own keys, removed at the end.
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/VoipEngineBench.h"
#include "client/KestaClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipStores.h"
#include "store/KestaStoreManager.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

class CStatusBench : public benchsupport::CVoipEngineBench {
public:
    CStatusBench() : CVoipEngineBench(0x5A000000)
    {
        g_pVoipEngine = &engine();
        engine().setCurrentMode(eVoipClient);
        CVoipResultManager* m = engine().getResult();
        m->createMeasureResult();
        m->startVoipTest();
        for (int status : {0, 2, 3, 4, 5, 6, 7})
            add(status);
    }
    ~CStatusBench() { g_pVoipEngine = nullptr; }

private:
    void add(int status)
    {
        stVoipRetUnit u;
        u.set_ready(1);
        u.body(0)->set_status(status);
        sVOIPReport& r = *u.body(0)->report(0);
        r.set_rlq_up(80), r.set_rcq_up(78), r.set_moslq_up256(1050), r.set_moscq_up256(1024);
        r.set_rlq_dn(79), r.set_rcq_dn(77), r.set_moslq_dn256(1011), r.set_moscq_dn256(998);
        r.set_packet_loss256(256), r.set_received_packets(2970), r.set_lost_count(31), r.set_duration(60);
        engine().getResult()->AddOneResultDataUnit(u.wire, stVoipRetUnit::kSize);
    }
};

void BM_StatusSubTabRefresh(benchmark::State& state)
{
    const int id = static_cast<int>(state.range(0));
    CStatusBench b;
    guibench::withFrame<guibench::CBenchFrame>(state, [&](guibench::CBenchFrame& frame) {
        auto* area = new CKestaIpTools_StatusVoIP("Status", 1002, b.voip());
        if (!area->createWindow(0, 0, 640, 400, 102, &frame, WS_VISIBLE, 0)) {
            delete area;
            state.SkipWithError("no status area");
            return;
        }
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        area->onTabChangeNotify(id, id - 105);
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        CTabControl* tab = area->subTab(id);
        if (!tab) {
            state.SkipWithError("no sub-tab");
            return;
        }
        CWnd::sendWndMessage(tab, MSG_MAINTAIN, 0, 0);
        const long before = benchMallocCount();
        long refreshes = 0;
        for (auto _ : state) {
            CWnd::sendWndMessage(tab, MSG_MAINTAIN, 0, 0);
            ++refreshes;
        }
        state.counters["allocs_per_refresh"] =
            refreshes ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(refreshes) : 0.0;
        area->destroyWindow(0);
    });
}

// The reads the refreshes make, each one hold of the manager's lock.
void BM_StatusLockHeld(benchmark::State& state)
{
    CStatusBench b;
    CVoipResultManager* m = b.engine().getResult();
    const stIPC_VOIP_Result* record = voipStoresOf(b.voip()).clientResult;
    switch (state.range(0)) {
    case 0:
        state.SetLabel("newest unit");
        for (auto _ : state)
            benchmark::DoNotOptimize(m->getTestResult());
        break;
    case 1:
        state.SetLabel("result record");
        for (auto _ : state) {
            stIPC_VOIP_Result copy;
            {
                std::lock_guard<std::mutex> hold(m->recordLock());
                copy = *record;
            }
            benchmark::DoNotOptimize(copy);
        }
        break;
    default:
        state.SetLabel("one event");
        for (auto _ : state) {
            stIPC_VOIP_Event e;
            benchmark::DoNotOptimize(m->getEventResultUnit(3, &e));
        }
    }
}

}  // namespace

BENCHMARK(BM_StatusSubTabRefresh)->DenseRange(105, 108)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusLockHeld)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
