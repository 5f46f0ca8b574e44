// The extension tools' upkeep with a data card on the daemons' stand-in:
// one pass with the detection due (the card's re-detection, the top bar's
// icon refreshed, the data card page in front told at once and the status
// tab refreshed), in µs with its heap calls per pass; and the status
// tab's refresh of a card that is not connected.
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/gui/MallocCount.h"
#include "bench/platform-ui/StandInFrame.h"
#include "client/ClientDueTime.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "client/KestaNetClient.h"
#include "platform-ui/datacard/KestaDataGPSPage.h"
#include "platform-ui/ext1/KestaExt1Shell.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <kit/testing.h>

#include <cstdio>

namespace {

benchsupport::CDaemonsStandIn& standIn()
{
    static benchsupport::CDaemonsStandIn s("bench_datacard");
    return s;
}

using CDcardBenchFrame = benchsupport::CStandInFrame<standIn>;

// Each pass finds the detection due: two seconds later every time.
qo_timeval g_now = {1000, 0};
qo_timeval steppedNow()
{
    return g_now;
}

// The data card page in front with a card detected on a dial-up port 1005;
// body(frame, page).
template <typename F>
void withCard(benchmark::State& state, F&& body)
{
    if (!standIn().Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", standIn().Root().c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", standIn().Root().c_str());
    CClientDueTime::setClock(steppedNow);
    guibench::withFrame<CDcardBenchFrame>(state, [&](CDcardBenchFrame& frame) {
        auto* gps =
            g_pKestaClient ? dynamic_cast<CKestaClientOBJ_DataGPS*>(g_pKestaClient->getDataGPSClientOBJ()) : nullptr;
        if (!gps || (!g_pKestaClient->getNetClientOBJ(1005) && g_pKestaClient->addNetClient(1005, 0) != 0)) {
            state.SkipWithError("no data card or port 1005 client");
            return;
        }
        if (CKestaProfile_NetSetup* setup = g_pKestaClient->getNetClientOBJ(1005)->getStoreOBJ_NetSetup()) {
            setup->forceOBJValid(1);
            setup->setNetMode(4);
        }
        gps->getDeviceStatus()[0] = 3;
        gps->getDeviceStatus()[1] = 1;
        *frame.loadedFlag() = 1;
        frame.gotoPage(CKestaDataGPSPage::PAGE_ID, nullptr, 0, 1, 0, 0);
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        auto* page = dynamic_cast<CKestaDataGPSPage*>(frame.getMainPage(0));
        if (!page || !page->getSubTab()) {
            state.SkipWithError("no data card page");
            return;
        }
        body(frame, *page);
    });
    CClientDueTime::setClock(nullptr);
    kesta_fakeroot[0] = '\0';
    kesta_fakehome[0] = '\0';
}

void BM_UpkeepPassWithACard(benchmark::State& state)
{
    withCard(state, [&](CDcardBenchFrame& frame, CKestaDataGPSPage&) {
        g_now.tv_sec += 2;
        kestaExt1Maintain(&frame);
        kit_test_pump();
        long rounds = 0, allocs = 0;
        for (auto _ : state) {
            g_now.tv_sec += 2;
            const long before = benchMallocCount();
            kestaExt1Maintain(&frame);
            // The status tab's refresh the pass posted.
            kit_test_pump();
            allocs += benchMallocCount() - before;
            ++rounds;
        }
        state.counters["allocs_per_pass"] = rounds ? static_cast<double>(allocs) / static_cast<double>(rounds) : 0.0;
    });
}

void BM_StatusTabRefresh(benchmark::State& state)
{
    withCard(state, [&](CDcardBenchFrame&, CKestaDataGPSPage& page) {
        CWnd* tab = page.getSubTab();
        tab->onMaintain(0);
        const long before = benchMallocCount();
        long rounds = 0;
        for (auto _ : state) {
            tab->onMaintain(0);
            ++rounds;
        }
        state.counters["allocs_per_refresh"] =
            rounds ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(rounds) : 0.0;
    });
}

}  // namespace

BENCHMARK(BM_UpkeepPassWithACard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusTabRefresh)->Unit(benchmark::kMicrosecond);
