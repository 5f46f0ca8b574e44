// The VoIP tab on the IP tools page of the management port, against the
// daemons' stand-in, in the IP-phone mode and registered: a burst of 100
// units from the parser to the refreshed tool box (ms, with the hand-over
// posts per burst), and one DTMF key from the keypad to its package in the
// command ring (µs), and one rebuild of the Setup sub-tab's SIP page 1 (µs,
// with the controls made and the heap calls per rebuild). Rings of the
// benchmark's own keys, removed at the end.
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/gui/MallocCount.h"
#include "bench/platform-ui/DaemonsStandIn.h"
#include "bench/platform-ui/VoipEngineBench.h"
#include "client/IpcRecords.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/voip/KestaIpTools_DTMFVoIP.h"
#include "platform-ui/voip/KestaIpTools_SetupVoIP.h"
#include "platform-ui/voip/KestaIpTools_VoIP.h"
#include "platform-ui/voip/VoipRings.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The rings of the benchmark's own keys and an engine name of its own, set
// before the stand-in starts.
struct SVoipOwnNames {
    SVoipOwnNames()
    {
        // The left-over check ends every process of its name: one of this
        // benchmark alone, so that no other program's VoIP engine is hit.
        CKestaNetTestClient_voip::g_szVoipEngineName = engineName.c_str();
    }
    benchsupport::CVoipRingKeys rings{0x59000000};
    std::string engineName = "vbench" + std::to_string(::getpid() % 100000);
};

class CStandIn : private SVoipOwnNames, public benchsupport::CDaemonsStandIn {
public:
    CStandIn() : CDaemonsStandIn("bench_voip_tab") {}
};

CStandIn& standIn()
{
    static CStandIn s;
    return s;
}

// The tab counting its hand-overs and tool-box refreshes.
class CCountVoip : public CKestaIpTools_VoIP {
public:
    using CKestaIpTools_VoIP::CKestaIpTools_VoIP;
    long handovers = 0, refreshed = 0;

protected:
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == MSG_VOIP_REPORT)
            ++handovers;
        return CKestaIpTools_VoIP::onMiscMsg(message, wParam, lParam);
    }
    void refreshTools() override
    {
        ++refreshed;
        CKestaIpTools_VoIP::refreshTools();
    }
};

class CBenchPage : public CKestaMiscIpToolsPage {
public:
    CBenchPage() : CKestaMiscIpToolsPage("ip tools", 1002) {}
    CKestaIpTools_Base* allocSubTab_voip(int id) override
    {
        return id == 113 ? new CCountVoip("VoIP", m_iPortID) : nullptr;
    }
};

class CVoipBenchFrame : public CKestaMainFrame {
public:
    CVoipBenchFrame()
        : CKestaMainFrame("bench frame", INADDR_LOOPBACK, standIn().daemons().EnginePort(), INADDR_LOOPBACK,
                          standIn().daemons().NetworkPort())
    {
    }
    int isWithModule() override { return 0; }
    int isAbleLoadKestaSetting() override { return 0; }
    CMainPage* allocMainPage(int pageId, void* param) override
    {
        return pageId == 31101 ? new CBenchPage : CKestaMainFrame::allocMainPage(pageId, param);
    }
};

// The VoIP tab registered in the IP-phone mode on the sub-tab given; body(frame, tab).
template <typename F>
void withTab(benchmark::State& state, int subTab, F&& body)
{
    if (!standIn().Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", standIn().Root().c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", standIn().Root().c_str());
    CKestaManIpToolsPage::NO_MANPORT_STATQUERY = 1;
    guibench::withFrame<CVoipBenchFrame>(state, [&](CVoipBenchFrame& frame) {
        CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(1002) : nullptr;
        if (!net && g_pKestaClient && g_pKestaClient->addNetClient(1002, 0) == 0)
            net = g_pKestaClient->getNetClientOBJ(1002);
        CKestaResult_NetStat* status = net ? net->getStoreOBJ_NetStat() : nullptr;
        if (!status || !net->getUISettings()) {
            state.SkipWithError("no network client");
            return;
        }
        uint8_t address[4] = {192, 168, 0, 101};
        status->getPtr_IPv4()->set_iptype(1);
        status->getPtr_IPv4()->set_allstep(KESTA_STEP_PASS);
        status->getPtr_IPv4()->set_ipaddr(address);
        net->getUISettings()->words[CKestaIpTools_VoIP::MODE_WORD] = eVoipIpPhone;
        net->getUISettings()->words[CKestaIpTools_VoIP::SUBTAB_WORD] = subTab;
        frame.gotoPage(31101, nullptr, 0, 0, 0, 0);
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        auto* page = dynamic_cast<CBenchPage*>(frame.getMainPage(31101));
        CCountVoip* tab = nullptr;
        if (page && page->onTabChangeNotify(113, 6) == 0)
            tab = dynamic_cast<CCountVoip*>(page->getTestTab());
        if (!tab || tab->getEngine()->Register(0) != 0) {
            state.SkipWithError("no registered VoIP tab");
            return;
        }
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        body(frame, *tab);
        tab->getEngine()->UnRegister();
    });
    kesta_fakeroot[0] = '\0';
    kesta_fakehome[0] = '\0';
}

void BM_UnitBurstToToolBox(benchmark::State& state)
{
    withTab(state, CKestaIpTools_VoIP::IDC_STATUS, [&](CVoipBenchFrame& frame, CCountVoip& tab) {
        stVoipRetUnit unit;
        unit.set_ready(1);
        unit.set_type(eRetVoip);
        const long before = tab.handovers;
        long bursts = 0;
        int quit = 0;
        for (auto _ : state) {
            const long refreshed = tab.refreshed;
            for (int i = 0; i < 100; ++i)
                tab.getEngine()->ParsePackage(unit.wire, stVoipRetUnit::kSize);
            for (int i = 0; i < 100 && tab.refreshed == refreshed; ++i)
                frame.execStep(&quit);
            if (tab.refreshed == refreshed) {
                state.SkipWithError("the tool box was not refreshed");
                return;
            }
            ++bursts;
        }
        state.counters["posts_per_burst"] =
            bursts ? static_cast<double>(tab.handovers - before) / static_cast<double>(bursts) : 0.0;
    });
}

void BM_DtmfKeyToRing(benchmark::State& state)
{
    withTab(state, CKestaIpTools_VoIP::IDC_DTMF, [&](CVoipBenchFrame& frame, CCountVoip& tab) {
        auto* keypad = dynamic_cast<CKestaIpTools_DTMFVoIP*>(tab.getChild(CKestaIpTools_VoIP::IDC_DTMF));
        if (!keypad || !g_engineCmd) {
            state.SkipWithError("no keypad");
            return;
        }
        int quit = 0;
        for (auto _ : state) {
            const int i = g_engineCmdIndex;
            keypad->onCommand(31, 0, nullptr);
            uint8_t* slot = g_engineCmd + i * VOIP_CMD_SLOT_SIZE;
            if (!voipSlotReady(slot)) {
                state.SkipWithError("no package");
                return;
            }
            // The daemon takes it; the display's refresh is run outside the timing.
            voipSetSlotReady(slot, 0);
            state.PauseTiming();
            frame.execStep(&quit);
            state.ResumeTiming();
        }
    });
}

void BM_SetupSipPageRebuild(benchmark::State& state)
{
    withTab(state, CKestaIpTools_VoIP::IDC_SETUP, [&](CVoipBenchFrame& frame, CCountVoip& tab) {
        auto* setup = dynamic_cast<CKestaIpTools_SetupVoIP*>(tab.getChild(CKestaIpTools_VoIP::IDC_SETUP));
        tab.getEngine()->setCurrentProtocol(0);
        if (!setup || setup->getMode() != eVoipIpPhone || setup->getPage() != 0) {
            state.SkipWithError("no SIP page 1");
            return;
        }
        int quit = 0;
        long rebuilds = 0, mallocs = 0;
        for (auto _ : state) {
            const long before = benchMallocCount();
            CWnd::sendWndMessage(setup, MSG_RECREATECHILD, 0, 0);
            mallocs += benchMallocCount() - before;
            ++rebuilds;
            state.PauseTiming();
            frame.execStep(&quit);
            state.ResumeTiming();
        }
        int controls = 0;
        for (CWnd* c = setup->getNextChild(nullptr); c; c = setup->getNextChild(c))
            ++controls;
        state.counters["controls"] = controls;
        state.counters["mallocs_per_rebuild"] = rebuilds ? static_cast<double>(mallocs) / rebuilds : 0.0;
    });
}

}  // namespace

BENCHMARK(BM_UnitBurstToToolBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DtmfKeyToRing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetupSipPageRebuild)->Unit(benchmark::kMicrosecond);
