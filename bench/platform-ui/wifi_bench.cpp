// The WiFi wizard on the daemons' stand-in: one connection status report
// (20211) from the stand-in to the repainted Status sub-tab (µs a report,
// heap calls per report after the first), and the page's upkeep pass with
// an association up (µs, heap calls per pass); one scan report (20210) from
// the stand-in to the repainted AP List (µs, heap calls per report after the
// first), and the top-bar icon's refresh with nothing changed (ns).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/gui/MallocCount.h"
#include "bench/platform-ui/ReportRounds.h"
#include "bench/platform-ui/StandInFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient_wifi.h"
#include "gui/framework/CTabControl.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/wifi/KestaWiFiWizPage.h"
#include "platform-ui/wifi/KestaWiFiWiz_Connect.h"
#include "platform-ui/wifi/KestaWifiDevInfoIcon.h"
#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/Scenario.h"
#include "store/features/FeatureBlocks.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

benchsupport::CDaemonsStandIn& standIn()
{
    static benchsupport::CDaemonsStandIn s("bench_wifi");
    return s;
}

CMainPage* makePage()
{
    return new CKestaWiFiWizPage("wifi wiz", 1003);
}

using CWiFiBenchFrame = benchsupport::CStandInFrame<standIn, 31103, makePage>;

stIPC_WIFICONN_result connected(int32_t quality)
{
    stIPC_WIFICONN_result r;
    r.set_valid(1);
    r.set_connecting(1);
    r.set_connected(1);
    r.set_state(3);
    r.set_essid("lab-wpa2");
    r.set_frequency("2.437 GHz");
    r.set_channel(6);
    r.set_enctype("WPA2");
    r.set_cur_quality(quality);
    r.set_cur_signal(-60);
    return r;
}

// The page on the stand-in with Connect's Status in front and an
// association up; body(frame, page, status).
template <typename F>
void withStatus(benchmark::State& state, F&& body)
{
    if (!standIn().Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", standIn().Root().c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", standIn().Root().c_str());
    guibench::withFrame<CWiFiBenchFrame>(state, [&](CWiFiBenchFrame& frame) {
        if (!g_pKestaClient || (!g_pKestaClient->getNetClientOBJ(1003) && g_pKestaClient->addNetClient(1003, 0) != 0)) {
            state.SkipWithError("no WiFi client");
            return;
        }
        auto* wifi = dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(1003));
        const stIPC_WIFICONN_result r = connected(70);
        if (wifi)
            wifi->addDataReport(1003, 20211, r.wire, static_cast<int>(sizeof r.wire));
        frame.gotoPage(31103, nullptr, 0, 0, 0, 0);
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        auto* page = dynamic_cast<CKestaWiFiWizPage*>(frame.getMainPage(31103));
        if (page)
            page->switchToAPTab(1);
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        auto* connect = page ? dynamic_cast<CKestaWiFiWiz_Connect*>(page->getChild(104)) : nullptr;
        auto* status = connect ? dynamic_cast<CTabControl*>(connect->getChild(102)) : nullptr;
        if (!status) {
            state.SkipWithError("no status sub-tab");
            return;
        }
        body(frame, *page, *status);
    });
    kesta_fakeroot[0] = '\0';
    kesta_fakehome[0] = '\0';
}

void BM_ConnReportToRepaintedStatus(benchmark::State& state)
{
    withStatus(state, [&](CWiFiBenchFrame& frame, CKestaWiFiWizPage&, CTabControl& status) {
        // Two qualities in turn, so each report changes the value shown.
        const stIPC_WIFICONN_result low = connected(40), high = connected(80);
        const benchsupport::SReport reports[2] = {
            benchsupport::Report(frame, 20211, 1003, low.wire, sizeof low.wire, "40 %"),
            benchsupport::Report(frame, 20211, 1003, high.wire, sizeof high.wire, "80 %")};
        benchsupport::TimedReports(state, standIn(), frame, status, 59, reports, "the report did not reach the Status");
    });
}

void BM_UpkeepPass(benchmark::State& state)
{
    withStatus(state, [&](CWiFiBenchFrame&, CKestaWiFiWizPage& page, CTabControl&) {
        page.onMaintain(0);
        const long before = benchMallocCount();
        long rounds = 0;
        for (auto _ : state) {
            page.onMaintain(0);
            ++rounds;
        }
        state.counters["allocs_per_round"] =
            rounds ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(rounds) : 0.0;
    });
}

stIPC_WIFISCAN_result scanRecord(const char* essid)
{
    stIPC_WIFISCAN_result r;
    r.set_flag_valid(1);
    r.set_flag_pass(1);
    r.set_ap_number(1);
    r.set_record_num(1);
    stIPC_WIFISCAN_aprec a;
    const uint8_t bssid[6] = {0x02, 0, 0, 0, 0, 1};
    a.set_bssid(bssid);
    a.set_essid(essid);
    a.set_channel(6);
    a.set_enctype("WPA2");
    a.set_with_enc(1);
    a.set_str_signal("-60 dBm");
    std::memcpy(r.wire + 28, a.wire, sizeof a.wire);
    return r;
}

void BM_ScanReportToRepaintedList(benchmark::State& state)
{
    withStatus(state, [&](CWiFiBenchFrame& frame, CKestaWiFiWizPage& page, CTabControl&) {
        int quit = 0;
        page.switchToScanResults();
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        CWnd* tab = page.getChild(102);
        auto* list = tab ? dynamic_cast<CTabControl*>(tab->getChild(102)) : nullptr;
        if (!list) {
            state.SkipWithError("no AP List");
            return;
        }
        // Two ESSIDs in turn, so each report changes the row shown.
        const stIPC_WIFISCAN_result a = scanRecord("office-a"), b = scanRecord("office-b");
        const benchsupport::SReport reports[2] = {
            benchsupport::Report(frame, 20210, 1003, a.wire, sizeof a.wire, "office-a"),
            benchsupport::Report(frame, 20210, 1003, b.wire, sizeof b.wire, "office-b")};
        benchsupport::TimedReports(state, standIn(), frame, *list, 2001, reports,
                                   "the report did not reach the AP List");
    });
}

void BM_IconRefresh(benchmark::State& state)
{
    withStatus(state, [&](CWiFiBenchFrame& frame, CKestaWiFiWizPage&, CTabControl&) {
        int32_t* chassis = g_pKestaClient->getGlobalStatus_lumospec();
        if (!chassis) {
            state.SkipWithError("no global status");
            return;
        }
        chassis[6] = 1;
        CKestaWifiDevInfoIcon icon(nullptr);
        if (!icon.createWindow(700, 0, 60, 60, CKestaWifiDevInfoIcon::ID, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no icon window");
            return;
        }
        icon.onMaintain(0);
        icon.onMaintain(0);
        for (auto _ : state)
            benchmark::DoNotOptimize(icon.onMaintain(0));
        icon.destroyWindow(0);
        chassis[6] = 0;
    });
}

}  // namespace

BENCHMARK(BM_ScanReportToRepaintedList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconRefresh)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ConnReportToRepaintedStatus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpkeepPass)->Unit(benchmark::kMicrosecond);
