// The IP tools page's Status tab on the daemons' stand-in: an IPv4 status
// report (20106) from the stand-in to the INET4 tab's texts (µs a report,
// with the heap calls from the receive to the texts after the first report,
// on average and the most of any one report), the tab's maintain when the
// block has not changed (µs, heap calls per round), and the tab built again
// on a layout change, the DNS row shared by two entries and back to one
// full-width row (ms a rebuild).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/NetClientFrame.h"
#include "bench/platform-ui/ReportRounds.h"
#include "bench/platform-ui/StandInFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CTabControl.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIpTools_Connect.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/Scenario.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

benchsupport::CDaemonsStandIn& standIn()
{
    static benchsupport::CDaemonsStandIn s("bench_ipstatus");
    return s;
}

CMainPage* makePage()
{
    return new CKestaMiscIpToolsPage("ip tools", 1002);
}

using CStatusBenchFrame = benchsupport::CStandInFrame<standIn, 31101, makePage>;

// A DHCP lease passed to the DNS checks, the address ending in last.
stIPC_IPV4_result lease(uint8_t last, int32_t dhcpstep, int32_t withdns)
{
    stIPC_IPV4_result r;
    r.set_allstep(KESTA_STEP_PASS);
    r.set_iptype(1);
    r.set_dhcpstep(dhcpstep);
    const uint8_t server[4] = {192, 168, 0, 1}, address[4] = {192, 168, 0, last}, mask[4] = {255, 255, 255, 0};
    std::memcpy(r.servaddr(), server, 4);
    r.set_servport(67u << 8);
    r.set_leasetime(90061);
    for (auto set : {&stIPC_IPV4_result::set_ipstep, &stIPC_IPV4_result::set_gwstep, &stIPC_IPV4_result::set_dnsstep})
        (r.*set)(KESTA_STEP_PASS);
    std::memcpy(r.ipaddr(), address, 4);
    std::memcpy(r.ipmask(), mask, 4);
    std::memcpy(r.gwaddr(), server, 4);
    r.set_gwprobe_done(1);
    r.set_gwprobe_reach(1);
    r.set_withdns(withdns);
    std::memcpy(r.dns1addr(), server, 4);
    r.set_dns1probe_done(1);
    r.set_dns1probe_reach(1);
    return r;
}

// The page on the stand-in with its Status tab in front; body(frame, tab).
template <typename F>
void withStatus(benchmark::State& state, F&& body)
{
    benchsupport::withNetClient<CStatusBenchFrame>(
        state, standIn(), [&](CStatusBenchFrame& frame, CKestaNetClient& net) {
            *net.getStoreOBJ_NetStat()->getPtr_IPv4() = lease(101, KESTA_STEP_PASS, 1);
            auto* page = benchsupport::ShowIpToolsTab(frame, 106, 1);
            auto* connect = page ? dynamic_cast<CKestaIpTools_Connect*>(page->getChild(106)) : nullptr;
            auto* tab = connect ? dynamic_cast<CTabControl*>(connect->getStatusTab()) : nullptr;
            if (!tab) {
                state.SkipWithError("no status tab");
                return;
            }
            body(frame, net, *tab);
        });
}

std::string text(CTabControl& tab, int id)
{
    char buf[128] = "";
    tab.getChildCaption(id, buf, sizeof buf);
    return buf;
}

void BM_Ipv4ReportToStatusTexts(benchmark::State& state)
{
    withStatus(state, [&](CStatusBenchFrame& frame, CKestaNetClient&, CTabControl& tab) {
        // Two leases in turn, the second first, so each report changes the
        // address shown.
        const stIPC_IPV4_result second = lease(102, KESTA_STEP_PASS, 1), first = lease(101, KESTA_STEP_PASS, 1);
        const benchsupport::SReport reports[2] = {
            benchsupport::Report(frame, 20106, 1002, second.wire, sizeof second.wire, "192.168.0.102"),
            benchsupport::Report(frame, 20106, 1002, first.wire, sizeof first.wire, "192.168.0.101")};
        const long worst =
            benchsupport::TimedReports(state, standIn(), frame, tab, 53, reports, "the report did not reach the tab");
        if (worst < 0)
            return;
        if (text(tab, 61) != "DNS1(PASS)" || text(tab, 52) != "1 days 1 hours 1 minutes 1 seconds ")
            state.SkipWithError("the tab's texts are not the lease's");
        // The most heap calls of any one report after the first: the receive,
        // the dispatch, the top bar and the repaint of the changed texts.
        state.counters["allocs_max_after_first"] = static_cast<double>(worst);
    });
}

void BM_StatusRebuildOnLayoutChange(benchmark::State& state)
{
    withStatus(state, [&](CStatusBenchFrame& frame, CKestaNetClient& net, CTabControl& tab) {
        stIPC_IPV4_result* block = net.getStoreOBJ_NetStat()->getPtr_IPv4();
        int quit = 0;
        long rounds = 0;
        for (auto _ : state) {
            // Before the lease: both DNS entries share a row; after: one.
            const bool shared = rounds++ % 2 == 0;
            *block = lease(101, shared ? KESTA_STEP_INPROGRESS : KESTA_STEP_PASS, 1);
            tab.onMaintain(0);
            for (int i = 0; i < 50 && (tab.getChild(57) != nullptr) != shared; ++i)
                frame.execStep(&quit);
            if ((tab.getChild(57) != nullptr) != shared) {
                state.SkipWithError("the tab was not built again");
                return;
            }
        }
    });
}

// The maintain of each report when the block has not changed: every value
// read and compared, nothing written.
void BM_StatusRefreshUnchanged(benchmark::State& state)
{
    withStatus(state, [&](CStatusBenchFrame&, CKestaNetClient&, CTabControl& tab) {
        tab.onMaintain(0);
        const long before = benchMallocCount();
        long rounds = 0;
        for (auto _ : state) {
            tab.onMaintain(0);
            ++rounds;
        }
        if (text(tab, 53) != "192.168.0.101")
            state.SkipWithError("the tab does not show the lease");
        state.counters["allocs_per_round"] =
            rounds ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(rounds) : 0.0;
    });
}

}  // namespace

BENCHMARK(BM_StatusRefreshUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ipv4ReportToStatusTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusRebuildOnLayoutChange)->Unit(benchmark::kMillisecond);
