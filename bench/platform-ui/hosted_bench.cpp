// A hosted page entered and left: the environment file written, the capture
// manager's control created and painted (the stand-in started), then deleted
// (killed and waited for by process id), in ms.
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "platform-ui/hosted/KestaHostedPage.h"
#include "platform-ui/hosted/KestaHostedWnd.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A root of its own with the stand-in installed as packcap.
class CHostedBenchFrame : public CMainFrame {
public:
    CHostedBenchFrame() : CMainFrame("bench frame") {}
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        char dir[] = "/tmp/bench_hosted_XXXXXX";
        if (mkdtemp(dir))
            m_dir = dir;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_dir.c_str());
        std::filesystem::create_directories(m_dir + "/var/etc");
        std::filesystem::create_directories(m_dir + "/usr/local/kesta/bin");
        std::error_code ignored;
        std::filesystem::copy_file(KESTA_BROWSER_BIN, m_dir + "/usr/local/kesta/bin/packcap", ignored);
        return 0;
    }
    ~CHostedBenchFrame() override
    {
        kesta_fakeroot[0] = 0;
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

private:
    std::string m_dir;
};

void BM_HostedPageEnteredAndLeft(benchmark::State& state)
{
    guibench::withFrame<CHostedBenchFrame>(state, [&](CHostedBenchFrame& frame) {
        CKestaPackCapPage page("Packet Capture", 1);
        int quit = 0;
        for (auto _ : state) {
            if (page.writeEnvFile(RECT{0, 60, 480, 360}) != 0) {
                state.SkipWithError("no environment file");
                return;
            }
            auto* wnd = new CKestaPackCapWnd;
            if (!wnd->createWindow(0, 0, 480, 300, CKestaHostedPage::IDC_CONTAINER, &frame, WS_VISIBLE, 0)) {
                delete wnd;
                state.SkipWithError("no control");
                return;
            }
            for (int i = 0; i < 5 && !wnd->isStarted(); ++i)
                frame.execStep(&quit);
            if (!wnd->isStarted())
                wnd->forkPackCapAPP();
            delete wnd;
        }
    });
}
BENCHMARK(BM_HostedPageEnteredAndLeft)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
