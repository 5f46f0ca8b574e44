// The dial-up tabs on the daemons' stand-in: a dial-up status report
// (20105) from the stand-in to the status tab's texts (µs a report, with
// the heap calls from the receive to the texts after the first report, on
// average and the most of any one report), and the dial-up set-up tab built
// again after the DNS choice (ms a rebuild).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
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
    if (!standIn().Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", standIn().Root().c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", standIn().Root().c_str());
    CKestaManIpToolsPage::NO_MANPORT_STATQUERY = 1;
    guibench::withFrame<CDialUpBenchFrame>(state, [&](CDialUpBenchFrame& frame) {
        if (!g_pKestaClient || (!g_pKestaClient->getNetClientOBJ(1002) && g_pKestaClient->addNetClient(1002, 0) != 0)) {
            state.SkipWithError("no network client");
            return;
        }
        CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1002);
        net->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_DIALUP);
        net->getStoreOBJ_NetSetup()->forceOBJValid(1);
        *net->getStoreOBJ_NetStat()->getPtr_DialUp() = session(101);
        frame.gotoPage(31101, nullptr, 0, 0, 0, 0);
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        auto* page = dynamic_cast<CKestaMiscIpToolsPage*>(frame.getMainPage(31101));
        if (page)
            page->onTabChangeNotify(106, 1);
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        auto* connect = page ? dynamic_cast<CKestaIpTools_Connect*>(page->getChild(106)) : nullptr;
        auto* tab = connect ? dynamic_cast<CTabControl*>(connect->getStatusTab()) : nullptr;
        if (!tab) {
            state.SkipWithError("no dial-up status tab");
            return;
        }
        body(frame, *net, *page, *tab);
    });
    kesta_fakeroot[0] = '\0';
    kesta_fakehome[0] = '\0';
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
        const std::string to = " port 1002 to 127.0.0.1:" + std::to_string(ntohs(frame.ipc().localAddr().sin_port));
        // Two sessions in turn, so each report changes the address shown.
        std::string record[2], send[2];
        const char* shown[2] = {"10.64.0.101", "10.64.0.102"};
        for (int i = 0; i < 2; ++i) {
            const stIPC_DialUp_result r = session(static_cast<uint8_t>(101 + i));
            record[i] = "record 20105 " + daemonsim::toHex(std::vector<uint8_t>(r.wire, r.wire + sizeof r.wire));
            send[i] = "send 20105" + to;
        }
        long allocs = 0, worst = 0, rounds = 0;
        int quit = 0;
        char got[64];
        for (auto _ : state) {
            const int k = static_cast<int>(rounds % 2 == 0 ? 1 : 0);
            state.PauseTiming();
            standIn().daemons().Command(record[k]);
            state.ResumeTiming();
            standIn().daemons().Command(send[k]);
            const long before = benchMallocCount();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            do {
                frame.onReceiveIPC(1000);
                frame.execStep(&quit);
                tab.getChildCaption(106, got, sizeof got);
            } while (std::strcmp(got, shown[k]) != 0 && std::chrono::steady_clock::now() < deadline);
            if (std::strcmp(got, shown[k]) != 0) {
                state.SkipWithError("the report did not reach the tab");
                return;
            }
            if (rounds++ > 0) {
                const long made = benchMallocCount() - before;
                allocs += made;
                worst = made > worst ? made : worst;
            }
        }
        if (text(tab, 101) != "PASS" || text(tab, 109) != "10.64.0.1")
            state.SkipWithError("the tab's texts are not the session's");
        state.counters["allocs_after_first"] = rounds > 1 ? static_cast<double>(allocs) / (rounds - 1) : 0.0;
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
