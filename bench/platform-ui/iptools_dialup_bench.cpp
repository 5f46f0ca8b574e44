// The dial-up tabs on the daemons' stand-in: a dial-up status report
// (20105) from the stand-in to the status tab's texts (µs a report, with
// the heap calls from the receive to the texts after the first report, on
// average and the most of any one report), and the dial-up set-up tab built
// again after the DNS choice (ms a rebuild).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/NetClientFrame.h"
#include "bench/platform-ui/ReportRounds.h"
#include "bench/platform-ui/StandInFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CTabControl.h"
#include "platform-ui/iptools/KestaDialUpNet_Setup.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIpTools_Connect.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/Scenario.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

benchsupport::CDaemonsStandIn& standIn()
{
    static benchsupport::CDaemonsStandIn s("bench_ipdialup");
    return s;
}

CMainPage* makePage()
{
    return new CKestaMiscIpToolsPage("ip tools", 1002);
}

using CDialUpBenchFrame = benchsupport::CStandInFrame<standIn, 31101, makePage>;

// A passed dial-up session, the local address ending in last.
stIPC_DialUp_result session(uint8_t last)
{
    stIPC_DialUp_result r;
    r.set_switchon(1);
    r.set_allstep(KESTA_STEP_PASS);
    for (auto set :
         {&stIPC_DialUp_result::set_lcp_step, &stIPC_DialUp_result::set_chap_step, &stIPC_DialUp_result::set_ncp_step})
        (r.*set)(KESTA_STEP_PASS);
    const uint8_t local[4] = {10, 64, 0, last}, peer[4] = {10, 64, 0, 1}, dns[4] = {10, 64, 0, 53};
    std::memcpy(r.ipaddr(), local, 4);
    std::memcpy(r.rmaddr(), peer, 4);
    r.set_withdns(2);
    std::memcpy(r.dns1(), dns, 4);
    std::memcpy(r.dns2(), peer, 4);
    return r;
}

// The page on the stand-in in dial-up mode with its Status tab in front;
// body(frame, net, page, tab).
template <typename F>
void withDialUp(benchmark::State& state, F&& body)
{
    benchsupport::withNetClient<CDialUpBenchFrame>(
        state, standIn(), [&](CDialUpBenchFrame& frame, CKestaNetClient& net) {
            net.getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_DIALUP);
            net.getStoreOBJ_NetSetup()->forceOBJValid(1);
            *net.getStoreOBJ_NetStat()->getPtr_DialUp() = session(101);
            auto* page = benchsupport::ShowIpToolsTab(frame, 106, 1);
            auto* connect = page ? dynamic_cast<CKestaIpTools_Connect*>(page->getChild(106)) : nullptr;
            auto* tab = connect ? dynamic_cast<CTabControl*>(connect->getStatusTab()) : nullptr;
            if (!tab) {
                state.SkipWithError("no dial-up status tab");
                return;
            }
            body(frame, net, *page, *tab);
        });
}

std::string text(CTabControl& tab, int id)
{
    char buf[128] = "";
    tab.getChildCaption(id, buf, sizeof buf);
    return buf;
}

void BM_DialUpReportToStatusTexts(benchmark::State& state)
{
    withDialUp(state, [&](CDialUpBenchFrame& frame, CKestaNetClient&, CMainPage&, CTabControl& tab) {
        // Two sessions in turn, the second first, so each report changes the
        // address shown.
        const stIPC_DialUp_result second = session(102), first = session(101);
        const benchsupport::SReport reports[2] = {
            benchsupport::Report(frame, 20105, 1002, second.wire, sizeof second.wire, "10.64.0.102"),
            benchsupport::Report(frame, 20105, 1002, first.wire, sizeof first.wire, "10.64.0.101")};
        const long worst =
            benchsupport::TimedReports(state, standIn(), frame, tab, 106, reports, "the report did not reach the tab");
        if (worst < 0)
            return;
        if (text(tab, 101) != "PASS" || text(tab, 109) != "10.64.0.1")
            state.SkipWithError("the tab's texts are not the session's");
        state.counters["allocs_max_after_first"] = static_cast<double>(worst);
    });
}

void BM_DialUpSetupRebuildAfterDnsChoice(benchmark::State& state)
{
    withDialUp(state, [&](CDialUpBenchFrame& frame, CKestaNetClient& net, CMainPage& page, CTabControl&) {
        RECT area{0, 0, 0, 0};
        page.getClientRect(&area);
        auto* setup = new CKestaDialUpNet_Setup("DialUp Setup", 1002);
        if (!setup->createWindow(0, 0, area.right - area.left, area.bottom - area.top, 4001, &page, WS_VISIBLE, 0)) {
            delete setup;
            state.SkipWithError("no set-up tab");
            return;
        }
        stIPC_DialUp_setup* block = net.getStoreOBJ_NetSetup()->getPtr_DialUp();
        int quit = 0;
        for (auto _ : state) {
            // The choice made; a stored 1 first so that each round rebuilds
            // from the two-row layout.
            state.PauseTiming();
            block->set_dnstype(1);
            state.ResumeTiming();
            CWnd* apn = setup->getChild(103);
            setup->onCommand(106, 0, nullptr);
            for (int i = 0; i < 50 && setup->getChild(103) == apn; ++i)
                frame.execStep(&quit);
            if (setup->getChild(103) == apn) {
                state.SkipWithError("the tab was not built again");
                return;
            }
        }
        setup->destroyWindow(0);
    });
}

}  // namespace

BENCHMARK(BM_DialUpReportToStatusTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DialUpSetupRebuildAfterDnsChoice)->Unit(benchmark::kMillisecond);
