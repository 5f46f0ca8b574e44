// The IP tools page of the management port against the daemons' stand-in: a
// tab switch Setup -> Status -> Setup (ms, with the heap calls per round),
// and an IPv4 status report from the stand-in to the current tab's
// maintenance (µs); on the network set-up tab, the mode box's choice of the
// mode already set (the tab's children rebuilt) and of another mode (the
// page rebuilt), each from the command to the end of the rebuild (ms, with
// the heap calls per round); the IPv4 set-up tab's second sub-page with four
// VLAN tags and every DHCP option shown, built again (ms, with the heap
// calls per round).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/NetClientFrame.h"
#include "bench/platform-ui/StandInFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/UIFramework.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "platform-ui/iptools/KestaIpTools_IPV4Setup.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Built at the first call and kept to the end of the process, so the benchmarks below share one
// set of daemons. The function itself, not its result, is the template argument of CIpBenchFrame.
benchsupport::CDaemonsStandIn& standIn()
{
    static benchsupport::CDaemonsStandIn s("bench_iptools");
    return s;
}

// A tab that counts its maintenance messages.
class CCountTab : public CKestaIpTools_Base {
public:
    CCountTab(int port) : CKestaIpTools_Base("count", port, 0, nullptr) {}
    // The base's handler is not called, so a round times the way of a report to the tab and not a
    // tab's own refresh.
    int onMaintain(int) override
    {
        ++maintained;
        return 0;
    }
    // Static because the page makes the tab itself and a benchmark has no pointer to it. It is not
    // reset; a round compares it with the value read at its start.
    static long maintained;
};
long CCountTab::maintained = 0;

// The network set-up tab counting its builds.
class CCountNet : public CKestaMiscIpTools_NetSetup {
public:
    using CKestaMiscIpTools_NetSetup::CKestaMiscIpTools_NetSetup;
    // The count goes up before the base builds the children, so a changed count alone does not
    // mean a finished build. chooseMode reads it only between its calls into the tab and the
    // frame.
    int onCreateChild() override
    {
        ++built;
        return CKestaMiscIpTools_NetSetup::onCreateChild();
    }
    static long built;
};
long CCountNet::built = 0;

// Puts the counting tab in through the set-up tab's own factory method, so it sits where the page
// would have its usual network tab.
class CCountSetup : public CKestaMiscIpTools_Setup {
public:
    using CKestaMiscIpTools_Setup::CKestaMiscIpTools_Setup;
    CKestaIpTools_NetSetup* allocNetUI() override { return new CCountNet("Network", m_iPortID); }
};

class CBenchPage : public CKestaMiscIpToolsPage {
public:
    CBenchPage() : CKestaMiscIpToolsPage("ip tools", 1002) {}
    // withSetup is read when the page asks for its Setup tab, so a benchmark has to set it before
    // withPage.
    CKestaIpTools_Base* allocSetupUI(int, int) override
    {
        if (withSetup)
            return new CCountSetup("Setup", m_iPortID);
        return new CCountTab(m_iPortID);
    }
    // False gives the light counting tab, true the real set-up tab. The benchmarks that set it
    // clear it after withPage; a return inside their body leaves only the lambda, so the clearing
    // still runs.
    static bool withSetup;
};
bool CBenchPage::withSetup = false;

CMainPage* makePage()
{
    return new CBenchPage;
}

using CIpBenchFrame = benchsupport::CStandInFrame<standIn, 31101, makePage>;

// The page over the frame on the stand-in; body(frame, page).
template <typename F>
void withPage(benchmark::State& state, F&& body)
{
    benchsupport::withNetClient<CIpBenchFrame>(state, standIn(), [&](CIpBenchFrame& frame, CKestaNetClient&) {
        frame.gotoPage(31101, nullptr, 0, 0, 0, 0);
        int quit = 0;
        // The steps let the page change settle before the page is looked up and before a body
        // starts to time or count.
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        // The cast gives null both for a missing page and for one of another type, so one test
        // covers the two.
        auto* page = dynamic_cast<CBenchPage*>(frame.getMainPage(31101));
        if (!page) {
            state.SkipWithError("no page");
            return;
        }
        body(frame, *page);
    });
}

void BM_TabSwitchSetupStatusSetup(benchmark::State& state)
{
    withPage(state, [&](CIpBenchFrame&, CBenchPage& page) {
        const long before = benchMallocCount();
        long rounds = 0;
        for (auto _ : state) {
            // 106 is the Status tab and 105 the Setup tab. Going there and back within one round
            // leaves the page on Setup, so the next round starts from the same tab.
            page.onTabChangeNotify(106, 1);
            page.onTabChangeNotify(105, 0);
            ++rounds;
        }
        if (page.getTestTabID() != 105)
            state.SkipWithError("the switch did not end on Setup");
        // An average over the whole loop: 3000 heap calls in 150 rounds give 20. With no round
        // done the counter is 0 instead of a division by zero.
        state.counters["allocs_per_round"] =
            rounds ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(rounds) : 0.0;
    });
}

void BM_StatusReportToTabMaintain(benchmark::State& state)
{
    withPage(state, [&](CIpBenchFrame& frame, CBenchPage&) {
        // The port is held in network byte order, and ntohs turns it into the number the command
        // text needs. The text is the same for each round, so it is built once, outside the
        // timing.
        const std::string send =
            "send 20106 port 1002 to 127.0.0.1:" + std::to_string(ntohs(frame.ipc().localAddr().sin_port));
        int quit = 0;
        for (auto _ : state) {
            // Read before the send, so that the loop below waits for this round's report and not
            // for an earlier one.
            const long before = CCountTab::maintained;
            standIn().daemons().Command(send);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            // One pass may come too early for the datagram, so receiving and stepping are
            // repeated. The deadline ends a round whose report is lost; the steady clock does not
            // jump when the system time is set.
            while (CCountTab::maintained == before && std::chrono::steady_clock::now() < deadline) {
                frame.onReceiveIPC(1000);
                frame.execStep(&quit);
            }
            if (CCountTab::maintained == before) {
                state.SkipWithError("the report did not reach the tab");
                return;
            }
        }
    });
}

// The mode box's choice on the page's network set-up tab, stepped until the
// tab was built again; next(round) gives the mode of each round.
template <typename Next>
void chooseMode(benchmark::State& state, Next&& next)
{
    CBenchPage::withSetup = true;
    withPage(state, [&](CIpBenchFrame& frame, CBenchPage& page) {
        // Looked up again in each round, because the choice of another mode rebuilds more than the
        // tab's children and a pointer from the round before might no longer hold. A missing Setup
        // tab or a child of another type gives null.
        auto net = [&page]() -> CKestaIpTools_NetSetup* {
            CWnd* setup = page.getChild(105);
            return setup ? dynamic_cast<CKestaIpTools_NetSetup*>(setup->getChild(CKestaIpTools_Setup::IDC_NETWORK))
                         : nullptr;
        };
        const long before = benchMallocCount();
        long rounds = 0;
        int quit = 0;
        for (auto _ : state) {
            CKestaIpTools_NetSetup* tab = net();
            if (!tab) {
                state.SkipWithError("no network set-up tab");
                break;
            }
            // Taken before the command, so a build made inside onCommand itself is seen too; the
            // stepping loop is then not entered at all.
            const long built = CCountNet::built;
            tab->onCommand(CKestaIpTools_NetSetup::IDC_MODE, static_cast<unsigned>(next(rounds)), nullptr);
            // Stops at the first step after which the count has moved, so no idle steps are timed;
            // 100 steps without a build count as a failure.
            for (int i = 0; i < 100 && CCountNet::built == built; ++i)
                frame.execStep(&quit);
            if (CCountNet::built == built) {
                state.SkipWithError("the tab was not built again");
                break;
            }
            ++rounds;
        }
        // The errors above break out of the loop instead of returning, so the counter is still set
        // from the rounds that were completed.
        state.counters["allocs_per_round"] =
            rounds ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(rounds) : 0.0;
    });
    CBenchPage::withSetup = false;
}

void BM_NetSetupSameMode(benchmark::State& state)
{
    chooseMode(state, [](long) { return 1; });
}

void BM_NetSetupOtherMode(benchmark::State& state)
{
    // Rounds 0, 1, 2, 3 choose modes 2, 1, 2, 1, so each choice differs from the one before. A
    // constant value would measure the same-mode rebuild from the second round on.
    chooseMode(state, [](long round) { return round % 2 ? 1 : 2; });
}

void BM_Ipv4SetupSecondPageFourTags(benchmark::State& state)
{
    CBenchPage::withSetup = true;
    withPage(state, [&](CIpBenchFrame& frame, CBenchPage& page) {
        CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1002);
        CKestaProfile_NetSetup* profile = net ? net->getStoreOBJ_NetSetup() : nullptr;
        CWnd* setup = page.getChild(105);
        CWnd* netTab = setup ? setup->getChild(CKestaIpTools_Setup::IDC_NETWORK) : nullptr;
        auto* tab = netTab ? dynamic_cast<CKestaIpTools_IPV4Setup*>(netTab->getChild(201)) : nullptr;
        // Each lookup tests the one before it, so a break anywhere in the chain arrives here as
        // null.
        if (!profile || !tab) {
            state.SkipWithError("no IPv4 set-up tab");
            return;
        }
        stIPC_IPV4_setup* b = profile->getPtr_IPv4();
        // The defaults go in first, since they would overwrite the fields set below. The block is
        // filled through the pointer, in the profile itself, before the sub-page is shown, so that
        // the page is built with the four tags and the options.
        ip_init_ipv4(b, 1002);
        b->set_vlan_num(4);
        b->set_with_dhcpopt_hostname(1);
        b->set_with_dhcpopt_clientfqdn(1);
        b->set_dhcpopt_clientfqdn_man(1);
        b->set_dhcpopt_clientfqdn_len(20);
        // Moves the tab to its second sub-page; the steps after it let the change finish before
        // the heap calls are counted.
        tab->onSubHBoxChange(0, 1);
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        const long before = benchMallocCount();
        long rounds = 0;
        for (auto _ : state) {
            // SendMessage returns after the window has handled the message, so a round needs no
            // stepping or waiting as in chooseMode.
            SendMessage(tab->getHwnd(), MSG_RECREATECHILD, 0, 0);
            ++rounds;
        }
        // Without the tag box and the option fields the time would be that of a smaller page, so
        // the result is rejected.
        if (!tab->getChild(CKestaIpTools_IPV4Setup::IDC_VLAN) || !tab->getChild(208) || !tab->getChild(210))
            state.SkipWithError("the second page is not shown whole");
        state.counters["allocs_per_round"] =
            rounds ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(rounds) : 0.0;
    });
    CBenchPage::withSetup = false;
}

}  // namespace

BENCHMARK(BM_Ipv4SetupSecondPageFourTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetSetupSameMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetSetupOtherMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabSwitchSetupStatusSetup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatusReportToTabMaintain)->Unit(benchmark::kMicrosecond);
