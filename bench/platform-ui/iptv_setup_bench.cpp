// The IPTV Setup tab: one refresh of the Probe list over a report of 128
// channels, and "Load Table" opening Table Setup over 64 tables of 128
// channels each (the listing, the reading and the dialog's copy and boxes).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/IptvFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetTestClient_iptv.h"
#include "platform-ui/iptv/KestaIPTVTestPage.h"
#include "platform-ui/iptv/KestaIPTV_Setup.h"
#include "platform-ui/iptv/KestaIPTV_TableDlgs.h"
#include "platform-ui/iptv/KestaIptvSettings.h"
#include "platform-ui/iptv/KestaIptvTables.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/features/KestaIptvRecords.h"

#include <cstdlib>
#include <netinet/in.h>
#include <string>

namespace {

using benchsupport::STempRoot;
using CBenchSetupFrame = benchsupport::CIptvBenchFrame;

// The page's system tools do nothing and its table folder is the bench's.
void harmlessSettings(const std::string& root)
{
    for (std::string* tool : {&g_stKestaIPTVSettings.insmod, &g_stKestaIPTVSettings.rmmod,
                              &g_stKestaIPTVSettings.ifconfig, &g_stKestaIPTVSettings.route})
        *tool = "/bin/true";
    g_stKestaIPTVSettings.tablesDir = "/tables";
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", root.c_str());
}

stIPC_IPTV_probe channels128()
{
    stIPC_IPTV_probe probe{};
    probe.set_chan_num(128);
    for (int i = 0; i < 128; ++i) {
        record_put_text(probe.chan_hosts() + 32 * i, 32, ("239.255." + std::to_string(i) + ".11").c_str());
        record_put_le(probe.chan_ports() + 4 * i, 4, 5000 + i);
    }
    return probe;
}

CKestaIPTVTestPage* openPage(CBenchSetupFrame& frame)
{
    frame.gotoPage(31204, nullptr, 0, 0, 0, 0);
    frame.steps(100);
    return dynamic_cast<CKestaIPTVTestPage*>(frame.getMainPage(31204));
}

void BM_ProbeRefresh128(benchmark::State& state)
{
    STempRoot root("iptv-setup-bench");
    harmlessSettings(root.path);
    guibench::withFrame<CBenchSetupFrame>(state, [&](CBenchSetupFrame& frame) {
        CKestaIPTVTestPage* page = openPage(frame);
        auto* setup = page ? dynamic_cast<CKestaIPTV_Setup*>(page->getChild(101)) : nullptr;
        if (!setup || !page->m_pIptvClient) {
            state.SkipWithError("no Setup tab");
            return;
        }
        *static_cast<stIPC_IPTV_probe*>(page->m_pIptvClient->getResultOBJ_probe()->getStoreBuffPtr()) = channels128();
        setup->onTabChangeNotify(103, 1);
        frame.steps(20);
        auto* probe = dynamic_cast<CKestaIPTV_Setup_Probe*>(setup->getChild(103));
        if (!probe) {
            state.SkipWithError("no Probe sub-tab");
            return;
        }
        for (auto _ : state)
            benchmark::DoNotOptimize(probe->onMaintain(1));
    });
    kesta_fakeroot[0] = 0;
    g_stKestaIPTVSettings = SKestaIPTVSettings{};
}
BENCHMARK(BM_ProbeRefresh128)->Unit(benchmark::kMicrosecond);

void BM_OpenTableSetup64x128(benchmark::State& state)
{
    STempRoot root("iptv-setup-bench");
    harmlessSettings(root.path);
    const std::string dir = kestaIPTV_tablesDir();
    const stIPC_IPTV_probe probe = channels128();
    bool written = !root.path.empty() && kestaIPTV_addTablesDir(dir) == 0;
    for (int i = 0; written && i < 64; ++i)
        written = kestaIPTV_saveTable(dir, ("t" + std::to_string(i)).c_str(), probe) == 0;
    if (!written) {
        state.SkipWithError("no tables");
        kesta_fakeroot[0] = 0;
        return;
    }
    guibench::withFrame<CBenchSetupFrame>(state, [&](CBenchSetupFrame& frame) {
        CKestaIPTVTestPage* page = openPage(frame);
        if (!page) {
            state.SkipWithError("no page");
            return;
        }
        for (auto _ : state) {
            page->onCommand(30354, 0, nullptr);
            frame.steps(5);
            auto* dialog = dynamic_cast<CKestaIPTV_TableDlg*>(frame.getPopupDialog(105));
            if (!dialog || !dialog->tables() || dialog->tables()->tableCount != 64) {
                state.SkipWithError("Table Setup did not open over 64 tables");
                break;
            }
            state.PauseTiming();
            CDialog::closeDialog(dialog, 2, 1);
            frame.steps(5);
            state.ResumeTiming();
        }
    });
    kesta_fakeroot[0] = 0;
    g_stKestaIPTVSettings = SKestaIPTVSettings{};
}
BENCHMARK(BM_OpenTableSetup64x128)->Unit(benchmark::kMillisecond);

}  // namespace
