// The ARPWiz tab on the daemons' stand-in probing 192.168.0.1 to .254 of
// its /24, every host answering in 1 ms: the time from a finished record
// reaching the tab to the next request sent (µs an address, on average
// and the most of one address), and the heap calls of the whole handling
// of a record (the receive, the tab, the result's refresh) after the
// first record of a run and before its end, once a first run has warmed up.
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/NetClientFrame.h"
#include "bench/platform-ui/StandInFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_arpwiz.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIpTools_Arpwiz.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kHosts = 254;

benchsupport::CDaemonsStandIn& standIn()
{
    static benchsupport::CDaemonsStandIn s("bench_iparpwiz");
    return s;
}

// The tab with the time and heap calls from each finished record to the
// request it leads to.
class CTimedArpwiz : public CKestaIpTools_Arpwiz {
public:
    using CKestaIpTools_Arpwiz::CKestaIpTools_Arpwiz;
    int onTestReport(int type, int port, void* data, int size) override
    {
        m_at = Clock::now();
        m_timing = true;
        const int ret = CKestaIpTools_Arpwiz::onTestReport(type, port, data, size);
        m_timing = false;
        return ret;
    }
    int startArpTest(int subIndex) override
    {
        const int ret = CKestaIpTools_Arpwiz::startArpTest(subIndex);
        if (m_timing) {
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - m_at).count();
            total += us;
            worst = us > worst ? us : worst;
            ++steps;
        }
        return ret;
    }
    double total = 0, worst = 0;
    long steps = 0;

private:
    Clock::time_point m_at;
    bool m_timing = false;
};

class CArpPage : public CKestaMiscIpToolsPage {
public:
    CArpPage() : CKestaMiscIpToolsPage("ip tools", 1002) {}
    CKestaIpTools_Base* allocARPWizUI() override { return new CTimedArpwiz("ARPWiz", m_iPortID); }
};

CMainPage* makePage()
{
    return new CArpPage;
}

using CArpBenchFrame = benchsupport::CStandInFrame<standIn, 31101, makePage>;

void connected(stIPC_IPV4_result* r)
{
    r->set_allstep(KESTA_STEP_PASS);
    r->set_iptype(1);
    const uint8_t address[4] = {192, 168, 0, 101}, mask[4] = {255, 255, 255, 0};
    std::memcpy(r->ipaddr(), address, 4);
    std::memcpy(r->ipmask(), mask, 4);
}

void BM_ArpRangeRecordToNextRequest(benchmark::State& state)
{
    if (!standIn().Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    for (int i = 1; i <= kHosts; ++i) {
        char line[80];
        std::snprintf(line, sizeof line, "arp host %d 1000 02:00:5E:00:01:%02X", i, i);
        standIn().daemons().Command(line);
    }
    benchsupport::withNetClient<CArpBenchFrame>(state, standIn(), [&](CArpBenchFrame& frame, CKestaNetClient& net) {
        connected(net.getStoreOBJ_NetStat()->getPtr_IPv4());
        auto* arp = dynamic_cast<CKestaNetTestClient_arpwiz*>(net.getClient_arpwiz());
        auto* setup = arp ? static_cast<stIPC_ARPWIZ_setup*>(arp->getMeasSetupPtr()) : nullptr;
        if (!setup) {
            state.SkipWithError("no ARP wizard profile");
            return;
        }
        // As if loaded: the setup's profile box loads the stored default
        // into a profile that is not.
        arp->getProfileOBJ()->forceOBJValid(1);
        setup->set_subbegin(1);
        setup->set_subend(kHosts);
        setup->set_timeout(3);
        auto* page = benchsupport::ShowIpToolsTab(frame, 111, -1);
        int quit = 0;
        auto* tab = page ? dynamic_cast<CTimedArpwiz*>(page->getChild(111)) : nullptr;
        if (!tab) {
            state.SkipWithError("no ARPWiz tab");
            return;
        }
        tab->switchToResultTab();
        // One range: false when it is refused or does not finish; the heap
        // calls from the first finished record to the last but one (the end
        // of the run, the tool box's Start again and the status, is no
        // record's handling).
        auto runRange = [&](long* allocs) {
            if (tab->startTest() != 0) {
                state.SkipWithError("the start was refused");
                return false;
            }
            long before = -1, after = -1;
            const auto deadline = Clock::now() + std::chrono::seconds(30);
            while (tab->isAbleStopTest() && Clock::now() < deadline) {
                frame.onReceiveIPC(1000);
                frame.execStep(&quit);
                const int valid = arp->getValidArpNum();
                if (before < 0 && valid >= 2)
                    before = benchMallocCount();
                if (after < 0 && valid >= kHosts - 1)
                    after = benchMallocCount();
            }
            for (int i = 0; i < 5; ++i)
                frame.execStep(&quit);
            if (tab->isAbleStopTest() || arp->getValidArpNum() != kHosts) {
                std::fprintf(stderr, "records %d, requests %ld, running %d\n", arp->getValidArpNum(), tab->steps,
                             tab->isAbleStopTest());
                state.SkipWithError("the range did not finish");
                return false;
            }
            *allocs += after - before;
            return true;
        };
        // A first range warms what is made once: the glyphs of the new
        // digits, the captions' storage, the windows' paint lists.
        long allocs = 0, records = 0;
        if (!runRange(&allocs))
            return;
        allocs = 0;
        tab->total = tab->worst = 0;
        tab->steps = 0;
        for (auto _ : state) {
            if (!runRange(&allocs))
                return;
            records += kHosts - 3;
        }
        state.counters["us_record_to_request"] = tab->steps ? tab->total / static_cast<double>(tab->steps) : 0.0;
        state.counters["us_record_to_request_max"] = tab->worst;
        state.counters["allocs_per_record"] = records ? static_cast<double>(allocs) / static_cast<double>(records) : 0;
    });
}
BENCHMARK(BM_ArpRangeRecordToNextRequest)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
