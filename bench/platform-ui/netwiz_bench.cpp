// The Net Wiz page on the daemons' stand-in: one discovery report (20120)
// through the discovery tab into the result table (ns a report, heap calls
// a report once warmed up), and a whole run of 254 devices from Start to
// status 6 (ms a run: 11 phase reports, 4 x 254 device reports, the end;
// the stand-in paces them a millisecond apart, so the wall time is about a
// second and the CPU time is the user interface's own), and one maintain
// pass of the results' Detail grid over a full table (us a pass, heap
// calls a pass).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/NetClientFrame.h"
#include "bench/platform-ui/StandInFrame.h"
#include "client/KestaClient.h"
#include "client/KestaDarAdaClient_discover.h"
#include "client/KestaNetClient.h"
#include "platform-ui/iptools/KestaDarAdaDisc_DeviceDetail.h"
#include "platform-ui/iptools/KestaDarAdaPage.h"
#include "platform-ui/iptools/KestaDarAda_Discovery.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

benchsupport::CDaemonsStandIn& standIn()
{
    static benchsupport::CDaemonsStandIn s("bench_netwiz");
    return s;
}

CMainPage* makePage()
{
    return new CKestaDarAdaPage("net wiz", 1002);
}

using CNetWizBenchFrame = benchsupport::CStandInFrame<standIn, 31102, makePage>;

// The page on the stand-in, port 1002 connected over 192.168.0.101/24;
// body(frame, tab, result).
template <typename F>
void withNetWiz(benchmark::State& state, F&& body)
{
    benchsupport::withNetClient<CNetWizBenchFrame>(
        state, standIn(), [&](CNetWizBenchFrame& frame, CKestaNetClient& net) {
            stIPC_IPV4_result* v4 = net.getStoreOBJ_NetStat()->getPtr_IPv4();
            v4->set_allstep(KESTA_STEP_PASS);
            v4->set_iptype(1);
            const uint8_t address[4] = {192, 168, 0, 101}, mask[4] = {255, 255, 255, 0};
            std::memcpy(v4->ipaddr(), address, 4);
            std::memcpy(v4->ipmask(), mask, 4);
            frame.gotoPage(31102, nullptr, 0, 0, 0, 0);
            int quit = 0;
            for (int i = 0; i < 20; ++i)
                frame.execStep(&quit);
            auto* page = dynamic_cast<CKestaDarAdaPage*>(frame.getMainPage(31102));
            auto* tab = page ? dynamic_cast<CKestaDarAda_Discovery*>(page->getTestTab()) : nullptr;
            auto* result = tab && tab->getClient()
                               ? static_cast<stIPC_NWDISC_result*>(tab->getClient()->getMeasResultPtr())
                               : nullptr;
            if (!result) {
                state.SkipWithError("no discovery tab");
                return;
            }
            body(frame, *page, *tab, *result);
        });
}

void BM_DiscoveryReportToResult(benchmark::State& state)
{
    withNetWiz(state, [&](CNetWizBenchFrame& frame, CKestaDarAdaPage&, CKestaDarAda_Discovery& tab,
                          stIPC_NWDISC_result& result) {
        std::vector<uint8_t> r(116, 0);
        const uint32_t words[8] = {4, 2, 0, 100, 90, 0, 1, 1};
        std::memcpy(r.data(), words, sizeof words);
        std::memcpy(&r[48], "N/A", 3);
        int quit = 0;
        long rounds = 0, before = 0;
        for (auto _ : state) {
            // Each report a device of its own, round the table.
            const uint32_t index = static_cast<uint32_t>(rounds % 254);
            std::memcpy(&r[8], &index, 4);
            r[39] = static_cast<uint8_t>(index + 1);
            tab.onTestReport(20120, 1002, r.data(), static_cast<int>(r.size()));
            if (++rounds == 1)
                before = benchMallocCount();
            // The posted maintain messages go, not timed.
            state.PauseTiming();
            frame.execStep(&quit);
            state.ResumeTiming();
        }
        if (result.totaldevs() < 1)
            state.SkipWithError("the report did not reach the result");
        state.counters["allocs_per_report"] =
            rounds > 1 ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(rounds - 1) : 0.0;
    });
}

void BM_RunOf254DevicesToStatus6(benchmark::State& state)
{
    daemonsim::test::CDaemonsProcess& d = standIn().daemons();
    d.Command("discovery stock");
    // A burst of 1028 datagrams overruns the receive buffer: the stand-in
    // sends one a millisecond, and the CPU time is the frame's share.
    d.Command("discovery period 1");
    for (int i = 1; i <= 254; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, "discovery device 192.168.0.%d 02:00:5e:00:00:%02x %d - HOST%d GROUP%d", i,
                      i & 0xff, i % 2, i, i % 4);
        d.Command(line);
    }
    withNetWiz(state, [&](CNetWizBenchFrame& frame, CKestaDarAdaPage& page, CKestaDarAda_Discovery& tab,
                          stIPC_NWDISC_result& result) {
        int quit = 0;
        for (auto _ : state) {
            page.startDarAdaTest();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (tab.isAbleStopTest() && std::chrono::steady_clock::now() < deadline) {
                frame.onReceiveIPC(1000);
                frame.execStep(&quit);
            }
            if (result.status() != 6 || result.totaldevs() != 254) {
                state.SkipWithError("the run did not end with 254 devices");
                return;
            }
            state.PauseTiming();
            page.onTabChangeNotify(101, 0);
            tab.onTabChangeNotify(131, 0);
            state.ResumeTiming();
        }
    });
    d.Command("discovery stock");
}

void BM_DetailGridMaintain(benchmark::State& state)
{
    withNetWiz(state, [&](CNetWizBenchFrame& frame, CKestaDarAdaPage& page, CKestaDarAda_Discovery& tab,
                          stIPC_NWDISC_result& result) {
        result.set_status(4);
        result.set_totaldevs(254);
        for (int i = 0; i < 254; ++i) {
            stIPC_NWDISC_device d{};
            d.set_ping(i % 2);
            const uint8_t ip[4] = {192, 168, 0, static_cast<uint8_t>(i + 1)};
            std::memcpy(d.ipaddress(), ip, 4);
            d.set_attribute("A printer of the second floor");
            d.set_machinename("HOST");
            d.set_groupname("");
            kesta_disc_setdevice(&result, i, d);
        }
        auto* grid = new CKestaDarAdaDisc_DeviceDetail("Detail", 1002, tab.getClient());
        RECT rc{0, 0, 0, 0};
        page.getClientRect(&rc);
        if (!grid->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, &page, WS_VISIBLE, 0)) {
            delete grid;
            state.SkipWithError("no grid");
            return;
        }
        int quit = 0;
        frame.execStep(&quit);
        long rounds = 0, before = 0;
        for (auto _ : state) {
            grid->onMaintain(1);
            if (++rounds == 1)
                before = benchMallocCount();
        }
        if (grid->pageCount() != 85)
            state.SkipWithError("the grid did not page the table");
        state.counters["allocs_per_pass"] =
            rounds > 1 ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(rounds - 1) : 0.0;
        grid->destroyWindow(0);
    });
}

}  // namespace

BENCHMARK(BM_DetailGridMaintain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiscoveryReportToResult)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RunOf254DevicesToStatus6)->Unit(benchmark::kMillisecond)->Iterations(3);
