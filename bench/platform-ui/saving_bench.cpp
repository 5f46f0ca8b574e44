// The lock key's screen capture of the whole screen at the three PNG levels
// of the global settings (0, 3, 7): one capture in milliseconds and the
// file's bytes. And the once-a-second polls: a power report to the power
// tab, a storage report to the storage dialog (argument 0: the same figures
// as the second before, 1: new figures each report) and the remote-view
// marks; the counter shows the heap calls per report.
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "client/KestaClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "platform-ui/shell/dialogs/KestaDiskInfoDlg.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaPowerTab.h"
#include "store/KestaRecords.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The whole frame start on a root of its own; the daemons' addresses lead
// nowhere, so no report comes.
class CSaveBenchFrame : public CKestaMainFrame {
public:
    CSaveBenchFrame() : CKestaMainFrame("bench frame", INADDR_LOOPBACK, 9, INADDR_LOOPBACK, 9) {}
    int isWithModule() override { return 0; }
};

class CBenchRoot {
public:
    CBenchRoot()
    {
        char dir[] = "/tmp/save-bench-XXXXXX";
        if (!mkdtemp(dir))
            return;
        m_root = dir;
        for (const char* d : {"/home", "/home/kesta", "/home/kesta/screen", "/tmp", "/tmp/var", "/tmp/var/run"})
            mkdir((m_root + d).c_str(), 0700);
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.c_str());
        std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_root.c_str());
    }
    ~CBenchRoot()
    {
        kesta_fakeroot[0] = '\0';
        kesta_fakehome[0] = '\0';
        if (!m_root.empty())
            std::system(("rm -rf '" + m_root + "'").c_str());
    }
    bool ok() const { return !m_root.empty(); }
    std::string screen() const { return m_root + "/home/kesta/screen"; }

private:
    std::string m_root;
};

// A screen like a result page: flat areas, lines of varying colour and a
// band of fine detail.
void paintTestScreen()
{
    const int w = g_rcScr.right, h = g_rcScr.bottom;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int r = 230, g = 230, b = 230;
            if (y % 28 < 2)
                r = g = b = 40;
            else if (y > h / 2 && y < h / 2 + 60)
                r = (x * 7 + y * 13) & 0xFF, g = (x * x + y) & 0xFF, b = (x ^ y) & 0xFF;
            else if (x < w / 4)
                r = 30, g = 60, b = 150;
            SetPixel(HDC_SCREEN, x, y,
                     RGB2Pixel(HDC_SCREEN, static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b)));
        }
}

long emptyFolder(const std::string& folder)
{
    long bytes = 0;
    DIR* d = opendir(folder.c_str());
    if (!d)
        return 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        const std::string path = folder + "/" + e->d_name;
        struct stat st {};
        if (stat(path.c_str(), &st) == 0)
            bytes += st.st_size;
        unlink(path.c_str());
    }
    closedir(d);
    return bytes;
}

stKesta_global_setting* loadedSettings()
{
    if (!g_pKestaClient)
        return nullptr;
    if (auto* store = g_pKestaClient->getStore_GlobalSetting())
        store->forceOBJValid(1);
    return g_pKestaClient->getGlobalSetting();
}

void BM_CaptureTheScreen(benchmark::State& state)
{
    CBenchRoot root;
    if (!root.ok()) {
        state.SkipWithError("no root folder");
        return;
    }
    guibench::withFrame<CSaveBenchFrame>(state, [&](CSaveBenchFrame& frame) {
        stKesta_global_setting* s = loadedSettings();
        if (!s) {
            state.SkipWithError("no global settings");
            return;
        }
        s->save_screen_compress = static_cast<int32_t>(state.range(0));
        s->save_screen_maxnum = 1 << 30;
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        paintTestScreen();
        long bytes = 0, captures = 0;
        for (auto _ : state) {
            if (frame.onSaveScreen() != 0) {
                state.SkipWithError("the capture failed");
                break;
            }
            state.PauseTiming();
            bytes += emptyFolder(root.screen());
            ++captures;
            state.ResumeTiming();
        }
        state.counters["bytes"] = captures ? static_cast<double>(bytes) / static_cast<double>(captures) : 0.0;
    });
}
BENCHMARK(BM_CaptureTheScreen)->Arg(0)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond);

// A report's words written in place, so that the report itself costs no heap.
template <size_t N>
void putWords(unsigned char (&out)[N], const int32_t* words, size_t count)
{
    for (size_t k = 0; k < count && 4 * k + 3 < N; ++k)
        for (int i = 0; i < 4; ++i)
            out[4 * k + static_cast<size_t>(i)] =
                static_cast<unsigned char>(static_cast<uint32_t>(words[k]) >> (8 * i));
}

template <typename F>
void countPerReport(benchmark::State& state, F&& report)
{
    for (int i = 0; i < 10; ++i)
        report(i);
    const long before = benchMallocCount();
    long reports = 0;
    for (auto _ : state)
        report(static_cast<int>(++reports));
    state.counters["allocs_per_report"] =
        reports ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(reports) : 0.0;
}

void BM_PowerTabReport(benchmark::State& state)
{
    CBenchRoot root;
    guibench::withFrame<CSaveBenchFrame>(state, [&](CSaveBenchFrame& frame) {
        auto* tab = new CKestaPowerTab("power", 1);
        if (!tab->createWindow(0, 0, 600, 360, 32207, &frame, WS_VISIBLE, 0)) {
            delete tab;
            state.SkipWithError("no power tab");
            return;
        }
        // Discharging; with new figures the remaining time falls a minute a report.
        const int moving = static_cast<int>(state.range(0));
        unsigned char rec[36];
        countPerReport(state, [&](int n) {
            const int k = moving ? n : 0;
            const int32_t w[9] = {1, 1, 0, 1, 1, 0, 200 - k % 150, 1000, 700 - k % 500};
            putWords(rec, w, 9);
            tab->onTestReport(20003, 0, rec, sizeof rec);
        });
        delete tab;
    });
}
BENCHMARK(BM_PowerTabReport)->Arg(0)->Arg(1);

void BM_StorageDialogReport(benchmark::State& state)
{
    CBenchRoot root;
    guibench::withFrame<CSaveBenchFrame>(state, [&](CSaveBenchFrame& frame) {
        auto* dialog = new CKestaDiskInfoDlg("Storage Information", &frame);
        if (!dialog->show(30021, 16, 0, 0)) {
            delete dialog;
            state.SkipWithError("no storage dialog");
            return;
        }
        int32_t w[68] = {};
        unsigned char rec[272];
        w[2] = 1;
        w[35] = 0xEF53;
        w[36] = 4096;
        w[37] = 1000000;
        w[51] = 2;
        w[53] = 2048;
        w[54] = 500000;
        const int moving = static_cast<int>(state.range(0));
        countPerReport(state, [&](int n) {
            const int k = moving ? n : 0;
            w[38] = 250000 + k % 1000;
            w[55] = 100000 + k % 1000;
            putWords(rec, w, 68);
            dialog->onTestReport(20010, 0, rec, sizeof rec);
        });
        dialog->endDialog(0, 1);
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
    });
}
BENCHMARK(BM_StorageDialogReport)->Arg(0)->Arg(1);

void BM_RemoteViewMarks(benchmark::State& state)
{
    CBenchRoot root;
    guibench::withFrame<CSaveBenchFrame>(
        state, [&](CSaveBenchFrame& frame) { countPerReport(state, [&](int) { frame.onMaintain_vnc(); }); });
}
BENCHMARK(BM_RemoteViewMarks);

}  // namespace
