// The platform's boot page with the cells platform_demo boots with (the
// last-used names from their stored file, the global, remote-access and
// advanced-save settings and the management port's setup, all in the
// process's own store tree): one boot from the page's creation until the
// frame's loaded flag is set, in milliseconds.
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/KestaRecords.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

// The whole frame start (root client, store objects) on a root of its own;
// its daemons' addresses lead nowhere, so no report comes.
class CBootBenchFrame : public CKestaMainFrame {
public:
    CBootBenchFrame() : CKestaMainFrame("bench frame", INADDR_LOOPBACK, 9, INADDR_LOOPBACK, 9) {}
    int isWithModule() override { return 0; }
};

std::string makeRoot()
{
    char dir[] = "/tmp/boot-bench-XXXXXX";
    if (!mkdtemp(dir))
        return "";
    const std::string root = dir;
    for (const char* d : {"/tmp", "/tmp/var", "/tmp/var/run", "/tmp/var/etc", "/home", "/home/kesta"})
        mkdir((root + d).c_str(), 0700);
    return root;
}

// Every setting object as before a boot: nothing loaded.
void unload(CKestaMainFrame& frame)
{
    CKestaClient* root = g_pKestaClient;
    for (CStoreOBJ_base* obj :
         {root->getStore_KestaAllProfNames(), static_cast<CStoreOBJ_base*>(root->getStore_GlobalSetting()),
          root->getStore_RemoteAccessSetting(), root->getStore_AdvSaveSetting()})
        if (obj)
            obj->cleanup();
    if (CKestaNetClient* man = root->getNetClientOBJ(1002))
        if (CStoreOBJ_base* setup = man->getStoreOBJ_NetSetup())
            setup->cleanup();
    if (auto* global = root->getStore_GlobalSetting())
        if (auto* record = static_cast<stKesta_global_setting*>(global->getStoreBuffPtr()))
            record->state = 0;
    *frame.loadedFlag() = 0;
}

void BM_BootWithTheDemosCells(benchmark::State& state)
{
    const std::string root = makeRoot();
    if (root.empty()) {
        state.SkipWithError("no root folder");
        return;
    }
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", root.c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", root.c_str());
    setenv("STORAGE_PATHPREF", kesta_fakehome, 1);
    guibench::withFrame<CBootBenchFrame>(state, [&](CBootBenchFrame& frame) {
        if (!g_pKestaClient || !g_pKestaClient->getStore_KestaAllProfNames()) {
            state.SkipWithError("no root client");
            return;
        }
        // The last-used names come from their stored file, as on a unit that ran before.
        CStoreOBJ_base* names = g_pKestaClient->getStore_KestaAllProfNames();
        names->initDefault();
        names->saveStore("Last configuration");
        int quit = 0;
        long boots = 0, steps = 0;
        for (auto _ : state) {
            state.PauseTiming();
            unload(frame);
            state.ResumeTiming();
            const stKestaSeqPageParam p{frame.loadedFlag(), frame.loadAbortedFlag()};
            frame.gotoPage(CKestaMainFrame::PAGE_BOOT, &p, sizeof p, 0, 0, 0);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!*frame.loadedFlag() && std::chrono::steady_clock::now() < deadline) {
                frame.execStep(&quit);
                ++steps;
            }
            if (!*frame.loadedFlag()) {
                state.SkipWithError("the boot page did not finish");
                break;
            }
            ++boots;
        }
        state.counters["steps_per_boot"] = boots ? static_cast<double>(steps) / static_cast<double>(boots) : 0.0;
    });
    unsetenv("STORAGE_PATHPREF");
    kesta_fakeroot[0] = '\0';
    kesta_fakehome[0] = '\0';
    std::system(("rm -rf '" + root + "'").c_str());
}
BENCHMARK(BM_BootWithTheDemosCells)->Unit(benchmark::kMillisecond);

}  // namespace
