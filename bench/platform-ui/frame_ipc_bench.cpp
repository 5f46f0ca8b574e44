// The platform frame's receive step: a report datagram from the engine
// daemon's address to a page's onTestReport, and a main-loop step with no
// datagram. Both count the heap calls per unit or step (none is wanted).
#include "bench/gui/BenchFrame.h"
#include "bench/gui/MallocCount.h"
#include "client/IpcUnit.h"
#include "gui/framework/CMainPage.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// The engine daemon's stand-in for the bench: a loopback socket.
int g_daemon = -1;
int g_daemonPort = 0;

class CBenchPage : public CMainPage {
public:
    CBenchPage() : CMainPage("bench page", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)) {}
    int onTestReport(int, int, void*, int size) override
    {
        bytes += size;
        ++reports;
        return 0;
    }
    long reports = 0, bytes = 0;
};

class CBenchShellFrame : public CKestaMainFrame {
public:
    CBenchShellFrame() : CKestaMainFrame("bench frame", INADDR_LOOPBACK, g_daemonPort, INADDR_LOOPBACK, g_daemonPort) {}
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        return connectEngineIPC();
    }
    int isWithModule() override { return 0; }
    CMainPage* allocMainPage(int pageId, void*) override
    {
        if (pageId != 35001)
            return nullptr;
        page = new CBenchPage;
        return page;
    }
    CBenchPage* page = nullptr;
};

bool openDaemon()
{
    if (g_daemon >= 0)
        return true;
    g_daemon = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (g_daemon < 0 || bind(g_daemon, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(g_daemon, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return false;
    g_daemonPort = ntohs(a.sin_port);
    return true;
}

void BM_DatagramToPageReport(benchmark::State& state)
{
    if (!openDaemon()) {
        state.SkipWithError("no loopback socket");
        return;
    }
    guibench::withFrame<CBenchShellFrame>(state, [&](CBenchShellFrame& frame) {
        int quit = 0;
        frame.gotoPage(35001, nullptr, 0, 0, 0, 0);
        for (int i = 0; i < 100; ++i)
            frame.execStep(&quit);
        if (!frame.page) {
            state.SkipWithError("no page");
            return;
        }
        std::vector<unsigned char> unit(32 + 216, 0);
        kesta_ipc_put_header(unit.data(), 20000, 0, frame.page->getReplyToken(), 216);
        const sockaddr_in to = frame.ipc().localAddr();
        const long before = benchMallocCount();
        long units = 0;
        for (auto _ : state) {
            sendto(g_daemon, unit.data(), unit.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            frame.onReceiveIPC(100000);
            ++units;
        }
        state.counters["allocs_per_unit"] =
            units ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(units) : 0.0;
        if (frame.page->reports != units)
            state.SkipWithError("a unit did not reach the page");
    });
}
BENCHMARK(BM_DatagramToPageReport);

void BM_LoopStepNoDatagram(benchmark::State& state)
{
    if (!openDaemon()) {
        state.SkipWithError("no loopback socket");
        return;
    }
    guibench::withFrame<CBenchShellFrame>(state, [&](CBenchShellFrame& frame) { guibench::timeSteps(state, frame); });
}
BENCHMARK(BM_LoopStepNoDatagram);

}  // namespace
