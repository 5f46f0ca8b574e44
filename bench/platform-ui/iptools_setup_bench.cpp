// The set-up sub-tabs of the IP tools page against the daemons' stand-in:
// a choice that rebuilds the tab, from the command to the end of the
// rebuild (ms, with the heap calls per round): the Port tab's Auto-Neg
// on and off, the PPPoE tab's "Manual DNS" click, the IPv6 tab's address
// type; and the MAC text read by macStrToAddr (ns).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/NetClientFrame.h"
#include "bench/platform-ui/StandInFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/UIFramework.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIpTools_EthPortSetup.h"
#include "platform-ui/iptools/KestaIpTools_IPV6Setup.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_PPPoESetup.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <arpa/inet.h>
#include <cstdio>
#include <functional>

namespace {

benchsupport::CDaemonsStandIn& standIn()
{
    static benchsupport::CDaemonsStandIn s("bench_iptools_setup");
    return s;
}

// One counter for the three kinds of tab. A static member of CCounting would exist once for each
// Tab type, and the waiting loop would have to know which one to read.
long g_built = 0;

// Each tab counting its builds.
template <typename Tab>
class CCounting : public Tab {
public:
    using Tab::Tab;
    // Goes up before the base builds the children; rebuildAfterChoice reads it only between its
    // calls into the tab and the frame.
    int onCreateChild() override
    {
        ++g_built;
        return Tab::onCreateChild();
    }
};

// The counting tabs come in through a chain of factory methods: the page makes CCountSetup, which
// makes this class and the Port tab, and this class makes the PPPoE and IPv6 tabs. The page's own
// code thus places and builds them as usual.
class CCountNet : public CKestaMiscIpTools_NetSetup {
public:
    using CKestaMiscIpTools_NetSetup::CKestaMiscIpTools_NetSetup;
    CTabControl* allocPPPoETab() override
    {
        return new CCounting<CKestaIpTools_PPPoESetup>("PPPoE", m_iPortID, m_pNetSetup);
    }
    CTabControl* allocIPV6Tab() override
    {
        return new CCounting<CKestaIpTools_IPV6Setup>("Setup", m_iPortID, m_pNetSetup);
    }
};

class CCountSetup : public CKestaMiscIpTools_Setup {
public:
    using CKestaMiscIpTools_Setup::CKestaMiscIpTools_Setup;
    CKestaIpTools_NetSetup* allocNetUI() override { return new CCountNet("Network", m_iPortID); }
    CTabControl* allocPortUI() override { return new CCounting<CKestaIpTools_EthPortSetup>("Port", m_iPortID); }
};

class CBenchPage : public CKestaMiscIpToolsPage {
public:
    CBenchPage() : CKestaMiscIpToolsPage("ip tools", 1002) {}
    CKestaIpTools_Base* allocSetupUI(int, int) override { return new CCountSetup("Setup", m_iPortID); }
};

CMainPage* makePage()
{
    return new CBenchPage;
}

using CSetupBenchFrame = benchsupport::CStandInFrame<standIn, 31101, makePage>;

// The page on the management port in `mode`, the Setup tab on `subTab`;
// each round sends command(round) to the tab and steps the frame until the
// tab was built again.
void rebuildAfterChoice(benchmark::State& state, int mode, int subTab,
                        const std::function<void(CTabControl&, long)>& command)
{
    benchsupport::withNetClient<CSetupBenchFrame>(state, standIn(), [&](CSetupBenchFrame& frame, CKestaNetClient& net) {
        // The mode has to be in the profile before gotoPage, as it decides which tab the network
        // set-up shows: the benchmarks below use 3 for PPPoE and 2 for IPv6.
        if (CKestaProfile_NetSetup* profile = net.getStoreOBJ_NetSetup()) {
            profile->setNetMode(mode);
            profile->forceOBJValid(1);
        }
        // Replaces the stored settings with an empty block, so a choice left by an earlier
        // benchmark does not carry over.
        if (stIPC_IPTOOLS_uiprof* ui = net.getUISettings())
            *ui = stIPC_IPTOOLS_uiprof{};
        frame.gotoPage(31101, nullptr, 0, 0, 0, 0);
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        CMainPage* page = frame.getMainPage(31101);
        auto* setup = page ? dynamic_cast<CKestaIpTools_Setup*>(page->getChild(105)) : nullptr;
        if (!setup) {
            state.SkipWithError("no Setup tab");
            return;
        }
        // The Port tab has to be brought to the front first; for the network tab no switch is
        // made.
        if (subTab == CKestaIpTools_Setup::IDC_PORT)
            setup->onTabChangeNotify(subTab, 1);
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        CWnd* sub = setup->getChild(subTab);
        // The Port tab takes the command itself, while under the network tab it is the child
        // IDC_MODETAB that does. The test of sub keeps getChild from being called on null, and the
        // cast passes null on.
        auto* tab = dynamic_cast<CTabControl*>(
            subTab == CKestaIpTools_Setup::IDC_PORT || !sub ? sub : sub->getChild(CKestaIpTools_NetSetup::IDC_MODETAB));
        if (!tab) {
            state.SkipWithError("no set-up tab");
            return;
        }
        const long before = benchMallocCount();
        long rounds = 0;
        for (auto _ : state) {
            // Read before the command, so a rebuild made within the command counts as well and
            // needs no steps.
            const long built = g_built;
            // The same tab serves all rounds, so a command may rebuild the tab's children but must
            // not replace the tab itself.
            command(*tab, rounds);
            // Ends at the first step after which the count has moved; the limit of 100 keeps a
            // command without effect from hanging the run.
            for (int i = 0; i < 100 && g_built == built; ++i)
                frame.execStep(&quit);
            if (g_built == built) {
                state.SkipWithError("the tab was not built again");
                break;
            }
            ++rounds;
        }
        // Heap calls of the commands and the steps together, averaged over the completed rounds; 0
        // if there were none.
        state.counters["allocs_per_round"] =
            rounds ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(rounds) : 0.0;
    });
}

void BM_PortTabAutoNegChoice(benchmark::State& state)
{
    // Rounds 0, 1, 2 send 2, 1, 2, so each choice differs from the one before it.
    rebuildAfterChoice(state, 1, CKestaIpTools_Setup::IDC_PORT,
                       [](CTabControl& tab, long round) { tab.onCommand(102, round % 2 ? 1 : 2, nullptr); });
}

void BM_PppoeTabManualDnsClick(benchmark::State& state)
{
    // A click carries no value, so each round sends the same command and the round number is not
    // used.
    rebuildAfterChoice(state, 3, CKestaIpTools_Setup::IDC_NETWORK,
                       [](CTabControl& tab, long) { tab.onCommand(104, 0, nullptr); });
}

void BM_Ipv6TabAddressType(benchmark::State& state)
{
    // Rounds 0, 1, 2 send types 3, 1, 3, so the type changes in each round.
    rebuildAfterChoice(state, 2, CKestaIpTools_Setup::IDC_NETWORK,
                       [](CTabControl& tab, long round) { tab.onCommand(101, round % 2 ? 1 : 3, nullptr); });
}

void BM_MacStrToAddr(benchmark::State& state)
{
    unsigned char mac[6];
    for (auto _ : state) {
        // The first group has a single digit, which makes the text 16 characters instead of 17, so
        // the groups cannot be read at fixed positions.
        const int ok = CKestaIpTools_EthPortSetup::macStrToAddr("0-1a-2b-3c-4d-5e", mac);
        benchmark::DoNotOptimize(ok);
        // The address is marked as used along with the return value, so the writes to mac are not
        // dropped either.
        benchmark::DoNotOptimize(mac);
    }
}

}  // namespace

BENCHMARK(BM_PortTabAutoNegChoice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PppoeTabManualDnsClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ipv6TabAddressType)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MacStrToAddr)->Unit(benchmark::kNanosecond);
