// The chassis panel view: the configuration page listing the test modes of
// six boards of two port sets each from the daemons' stand-in (a whole
// listing, in ms), and one repaint of the whole panel (in µs).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoClientOBJ_ModsList.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/panel/LumoPanelConfigPage.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// kesta-daemons --panel with six two-port-set boards, two modes each.
class CChassisStandIn {
public:
    CChassisStandIn()
    {
        char dir[] = "/tmp/bench_lumo_XXXXXX";
        if (mkdtemp(dir))
            root_ = dir;
        std::vector<std::string> lines = {"mode-gap 1 1"};
        const int types[] = {3, 4, 5, 3, 4, 5};
        for (int slot = 0; slot < 6; ++slot) {
            lines.push_back("board " + std::to_string(slot) + " " + std::to_string(types[slot]) + " SNUK00000000000" +
                            std::to_string(slot));
            for (int ps = 0; ps < 2; ++ps)
                for (const char* m : {"a", "b"})
                    lines.push_back("mode " + std::to_string(slot) + " " + std::to_string(ps) + " g " + m + " Mode");
        }
        daemons_.reset(new daemonsim::test::CDaemonsProcess(root_, lines));
        daemons_->SetExtraArgs({"--panel"});
        std::string error;
        up_ = daemons_->Start(&error);
        if (!up_)
            std::fprintf(stderr, "stand-in: %s\n", error.c_str());
    }
    ~CChassisStandIn()
    {
        daemons_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    bool Up() const { return up_; }
    int EnginePort() const { return daemons_->EnginePort(); }
    const std::string& Root() const { return root_; }

private:
    std::string root_;
    std::unique_ptr<daemonsim::test::CDaemonsProcess> daemons_;
    bool up_ = false;
};

CChassisStandIn& standIn()
{
    static CChassisStandIn s;
    return s;
}

class CBenchPanelPage : public CLumoPanelConfigPage {
public:
    CBenchPanelPage() : CLumoPanelConfigPage("panel", 1) {}
    int onSpecEvent_listdone(int) override
    {
        ++done;
        return 0;
    }
    int done = 0;
};

class CBenchChassisFrame : public CKestaMainFrame {
public:
    CBenchChassisFrame()
        : CKestaMainFrame("bench frame", INADDR_LOOPBACK, standIn().EnginePort(), INADDR_LOOPBACK,
                          standIn().EnginePort())
    {
    }
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        return connectEngineIPC();
    }
    int isWithModule() override { return 0; }
};

// The chassis clients over the stand-in's segment, for one benchmark.
struct SChassisClients {
    SChassisClients()
    {
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", standIn().Root().c_str());
        g_pLumoClientPanel = new CKestaClientOBJ_LumoPanel();
        g_pLumoClientPanel->initOBJ(nullptr);
        g_pLumoClientModes = new CLumoClientOBJ_ModsList();
        g_pLumoClientModes->initOBJ(nullptr);
    }
    ~SChassisClients()
    {
        CClientOBJ_base::cleanSubOBJ(&g_pLumoClientPanel);
        CClientOBJ_base::cleanSubOBJ(&g_pLumoClientModes);
        kesta_fakeroot[0] = '\0';
    }
    static void forgetLists()
    {
        auto* modes = lumo_modslist_client();
        for (int slot = 0; slot < 6; ++slot)
            for (int ps = 0; ps < 2; ++ps)
                if (auto* l = modes->getListOBJ_TestMode(slot, ps, 1))
                    l->cleanModeList();
    }
};

void BM_ConfigPageListsSixBoards(benchmark::State& state)
{
    if (!standIn().Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    SChassisClients clients;
    guibench::withFrame<CBenchChassisFrame>(state, [&](CBenchChassisFrame& frame) {
        int quit = 0;
        RECT rc{};
        frame.getClientRect(&rc);
        for (auto _ : state) {
            state.PauseTiming();
            SChassisClients::forgetLists();
            std::unique_ptr<CBenchPanelPage> page(new CBenchPanelPage);
            const bool made = page->createWindow(0, 0, rc.right, rc.bottom, 31013, &frame, WS_VISIBLE, 0);
            state.ResumeTiming();
            if (!made) {
                state.SkipWithError("no page");
                return;
            }
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!page->done && std::chrono::steady_clock::now() < deadline) {
                page->onTimer(page->getID());
                frame.onReceiveIPC(1000);
                frame.execStep(&quit);
            }
            state.PauseTiming();
            const bool done = page->done != 0;
            page->destroyWindow(0);
            page.reset();
            state.ResumeTiming();
            if (!done) {
                state.SkipWithError("the listing did not end");
                return;
            }
        }
    });
}
BENCHMARK(BM_ConfigPageListsSixBoards)->Unit(benchmark::kMillisecond);

void BM_PanelRepaint(benchmark::State& state)
{
    if (!standIn().Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    SChassisClients clients;
    guibench::withFrame<CBenchChassisFrame>(state, [&](CBenchChassisFrame& frame) {
        int quit = 0;
        RECT rc{};
        frame.getClientRect(&rc);
        CBenchPanelPage page;
        if (!page.createWindow(0, 0, rc.right, rc.bottom, 31013, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page");
            return;
        }
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        for (auto _ : state) {
            page.invalidateRect(nullptr, 1, 0);
            page.updateWindow(1);
        }
        page.destroyWindow(0);
    });
}
BENCHMARK(BM_PanelRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
