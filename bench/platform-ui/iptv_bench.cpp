// The IPTV page: reading a channel table of 128 rows, one analysis report
// (20401) from a loopback port to the IPTV client's record while the page
// runs the analyser stand-in, the same report on to the refreshed tool box
// and Analysis tab, a tool-box reset of the seven buttons, one maintain
// of each Analysis summary, of the PID map and of Video page 1 (with their
// heap calls) and a Video page change (with the controls it makes).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/gui/MallocCount.h"
#include "bench/platform-ui/IptvFrame.h"
#include "client/IpcUnit.h"
#include "client/KestaClient.h"
#include "client/KestaNetTestClient_iptv.h"
#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/iptv/KestaIPTVTestBox.h"
#include "platform-ui/iptv/KestaIPTVTestPage.h"
#include "platform-ui/iptv/KestaIPTV_Analysis.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisDetails.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "platform-ui/iptv/KestaIptvSettings.h"
#include "platform-ui/iptv/KestaIptvTables.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/StoreWire.h"
#include "store/features/KestaIptvRecords.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using benchsupport::STempRoot;
using CBenchIptvFrame = benchsupport::CIptvBenchFrame;

void BM_ReadTable128(benchmark::State& state)
{
    STempRoot root("iptv-bench");
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", root.path.c_str());
    const std::string dir = kestaIPTV_tablesDir();
    stIPC_IPTV_probe probe{};
    probe.set_chan_num(128);
    for (int i = 0; i < 128; ++i) {
        record_put_text(probe.chan_hosts() + 32 * i, 32, ("239.255." + std::to_string(i) + ".11").c_str());
        record_put_le(probe.chan_ports() + 4 * i, 4, 5000 + i);
    }
    if (root.path.empty() || kestaIPTV_addTablesDir(dir) != 0 || kestaIPTV_saveTable(dir, "bench", probe) != 0) {
        state.SkipWithError("no table folder");
        kesta_fakeroot[0] = 0;
        return;
    }
    stIPC_IPTV_probe out{};
    for (auto _ : state) {
        kestaIPTV_readTable(dir, "bench.csv", &out);
        benchmark::DoNotOptimize(out);
    }
    if (out.chan_num() != 128)
        state.SkipWithError("the table did not read whole");
    kesta_fakeroot[0] = 0;
}
BENCHMARK(BM_ReadTable128)->Unit(benchmark::kMicrosecond);

// The page's system tools do nothing and its table folder is the bench's.
void harmlessTools(const std::string& root)
{
    for (std::string* tool : {&g_stKestaIPTVSettings.insmod, &g_stKestaIPTVSettings.rmmod,
                              &g_stKestaIPTVSettings.ifconfig, &g_stKestaIPTVSettings.route})
        *tool = "/bin/true";
    g_stKestaIPTVSettings.tablesDir = root + "/tables";
}

void BM_AnalysisReportToRecord(benchmark::State& state)
{
    STempRoot root("iptv-bench");
    const int sender = socket(AF_INET, SOCK_DGRAM, 0);
    if (root.path.empty() || sender < 0) {
        state.SkipWithError("no root or socket");
        return;
    }
    // The stand-in runs (so that the frame takes the page's reports) but
    // sends only now and then.
    g_stKestaIPTVSettings.analyser = IPTV_ANALYSER_BIN;
    harmlessTools(root.path);
    setenv("IPTV_APP_PERIOD_MS", "100000", 1);
    guibench::withFrame<CBenchIptvFrame>(state, [&](CBenchIptvFrame& frame) {
        int quit = 0;
        frame.gotoPage(31204, nullptr, 0, 0, 0, 0);
        for (int i = 0; i < 100; ++i)
            frame.execStep(&quit);
        frame.page = dynamic_cast<CKestaIPTVTestPage*>(frame.getMainPage(31204));
        if (!frame.page || !frame.page->m_pIptvClient || !frame.page->m_pIptvClient->getResultOBJ_analys()) {
            state.SkipWithError(!frame.page ? "no page" : g_pKestaClient ? "no IPTV client" : "no root client");
            return;
        }
        frame.page->iptvTestStart();
        auto* record =
            static_cast<stIPC_IPTV_analys*>(frame.page->m_pIptvClient->getResultOBJ_analys()->getStoreBuffPtr());
        std::vector<unsigned char> unit(KESTA_IPC_HEADER_SIZE + stIPC_IPTV_analys::kSize, 0);
        kesta_ipc_put_header(unit.data(), 20401, 1002, frame.page->getReplyToken(), stIPC_IPTV_analys::kSize);
        sockaddr_in to = frame.ipc().localAddr();
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int32_t n = 0;
        for (auto _ : state) {
            qostore_put32(unit.data() + KESTA_IPC_HEADER_SIZE + 9240, ++n);  // total packets
            sendto(sender, unit.data(), unit.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            frame.onReceiveIPC(100000);
        }
        const bool reached = record->total_packets() == n;
        frame.page->iptvTestStop();
        if (!reached)
            state.SkipWithError("a unit did not reach the record");
    });
    close(sender);
    unsetenv("IPTV_APP_PERIOD_MS");
    g_stKestaIPTVSettings = SKestaIPTVSettings{};
}
BENCHMARK(BM_AnalysisReportToRecord)->Unit(benchmark::kMicrosecond);

CKestaIPTVTestPage* openPage(CBenchIptvFrame& frame)
{
    int quit = 0;
    frame.gotoPage(31204, nullptr, 0, 0, 0, 0);
    for (int i = 0; i < 100; ++i)
        frame.execStep(&quit);
    return dynamic_cast<CKestaIPTVTestPage*>(frame.getMainPage(31204));
}

void BM_ToolBoxReset(benchmark::State& state)
{
    STempRoot root("iptv-bench");
    harmlessTools(root.path);
    guibench::withFrame<CBenchIptvFrame>(state, [&](CBenchIptvFrame& frame) {
        CKestaIPTVTestPage* page = openPage(frame);
        auto* box = dynamic_cast<CKestaIPTVTestBox*>(frame.getToolBox());
        if (!page || !box) {
            state.SkipWithError("no page or tool box");
            return;
        }
        const long before = benchMallocCount();
        for (auto _ : state)
            benchmark::DoNotOptimize(box->resetContent(-1));
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(benchMallocCount() - before), benchmark::Counter::kAvgIterations);
    });
    g_stKestaIPTVSettings = SKestaIPTVSettings{};
}
BENCHMARK(BM_ToolBoxReset)->Unit(benchmark::kMicrosecond);

void BM_AnalysisReportToRefreshedTabs(benchmark::State& state)
{
    STempRoot root("iptv-bench");
    const int sender = socket(AF_INET, SOCK_DGRAM, 0);
    if (root.path.empty() || sender < 0) {
        state.SkipWithError("no root or socket");
        return;
    }
    g_stKestaIPTVSettings.analyser = IPTV_ANALYSER_BIN;
    harmlessTools(root.path);
    setenv("IPTV_APP_PERIOD_MS", "100000", 1);
    guibench::withFrame<CBenchIptvFrame>(state, [&](CBenchIptvFrame& frame) {
        CKestaIPTVTestPage* page = openPage(frame);
        if (!page || !page->m_pIptvClient || !page->m_pIptvClient->getResultOBJ_analys()) {
            state.SkipWithError("no page or IPTV client");
            return;
        }
        // Start on the Analysis tab: the analyser runs, the tool box shows Stop.
        page->onTabChangeNotify(102, 1);
        page->onCommand(30331, 0, nullptr);
        auto* record = static_cast<stIPC_IPTV_analys*>(page->m_pIptvClient->getResultOBJ_analys()->getStoreBuffPtr());
        std::vector<unsigned char> unit(KESTA_IPC_HEADER_SIZE + stIPC_IPTV_analys::kSize, 0);
        kesta_ipc_put_header(unit.data(), 20401, 1002, page->getReplyToken(), stIPC_IPTV_analys::kSize);
        sockaddr_in to = frame.ipc().localAddr();
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int32_t n = 0;
        int quit = 0;
        for (auto _ : state) {
            qostore_put32(unit.data() + KESTA_IPC_HEADER_SIZE + 9240, ++n);  // total packets
            sendto(sender, unit.data(), unit.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            frame.onReceiveIPC(100000);
            // The maintain messages posted to the page and its tab.
            frame.execStep(&quit);
        }
        const bool reached = record->total_packets() == n;
        page->iptvTestStop();
        if (!reached)
            state.SkipWithError("a unit did not reach the record");
    });
    close(sender);
    unsetenv("IPTV_APP_PERIOD_MS");
    g_stKestaIPTVSettings = SKestaIPTVSettings{};
}
BENCHMARK(BM_AnalysisReportToRefreshedTabs)->Unit(benchmark::kMicrosecond);

// One maintain of the Analysis tab's TS summary (0) or streams summary (1)
// over a report with stream data (with its heap calls).
void BM_AnalysisSummaryMaintain(benchmark::State& state)
{
    STempRoot root("iptv-bench");
    harmlessTools(root.path);
    guibench::withFrame<CBenchIptvFrame>(state, [&](CBenchIptvFrame& frame) {
        CKestaIPTVTestPage* page = openPage(frame);
        auto* record = page && page->m_pIptvClient ? kestaIptvReportOf(page->m_pIptvClient) : nullptr;
        if (!record) {
            state.SkipWithError("no page or report");
            return;
        }
        record->set_video_packets(9000);
        record->set_audio_packets(800);
        record->set_total_bandwidth(4194304);
        record->set_video_bandwidth(3800000);
        record->set_audio_bandwidth(196608);
        page->onTabChangeNotify(CKestaIPTVTestPage::IDT_ANALYSIS, 1);
        auto* analysis = dynamic_cast<CKestaIPTV_Analysis*>(page->getChild(CKestaIPTVTestPage::IDT_ANALYSIS));
        const int sub = state.range(0) == 0 ? CKestaIPTV_Analysis::IDT_TS : CKestaIPTV_Analysis::IDT_STREAMS;
        if (analysis && sub != CKestaIPTV_Analysis::IDT_TS)
            analysis->onTabChangeNotify(sub, 1);
        CWnd* view = analysis ? analysis->getChild(sub) : nullptr;
        if (!view) {
            state.SkipWithError("no summary");
            return;
        }
        const long before = benchMallocCount();
        for (auto _ : state)
            benchmark::DoNotOptimize(view->onMaintain(0));
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(benchMallocCount() - before), benchmark::Counter::kAvgIterations);
    });
    g_stKestaIPTVSettings = SKestaIPTVSettings{};
}
BENCHMARK(BM_AnalysisSummaryMaintain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The Details container's view id (101 PID map, 102 Video) over a report
// with stream data and three programs.
CWnd* detailView(CBenchIptvFrame& frame, int id)
{
    CKestaIPTVTestPage* page = openPage(frame);
    auto* record = page && page->m_pIptvClient ? kestaIptvReportOf(page->m_pIptvClient) : nullptr;
    if (!record)
        return nullptr;
    record->set_video_packets(9000);
    record->set_audio_packets(800);
    record->set_actual_programs(3);
    for (int i = 0; i < 3; ++i)
        record->programs(i)->set_program_number(static_cast<uint32_t>(i + 1));
    record->programs(0)->set_video_desp("MPEG-2 Video");
    record->set_picture_width(1920);
    page->onTabChangeNotify(CKestaIPTVTestPage::IDT_ANALYSIS, 1);
    auto* analysis = dynamic_cast<CKestaIPTV_Analysis*>(page->getChild(CKestaIPTVTestPage::IDT_ANALYSIS));
    if (!analysis)
        return nullptr;
    analysis->onTabChangeNotify(CKestaIPTV_Analysis::IDT_DETAILS, 2);
    auto* details = dynamic_cast<CKestaIPTV_Analysis_Details*>(analysis->getChild(CKestaIPTV_Analysis::IDT_DETAILS));
    if (!details)
        return nullptr;
    if (id != CKestaIPTV_Analysis_Details::IDT_PIDMAP)
        details->onTabChangeNotify(id, id - CKestaIPTV_Analysis_Details::IDT_PIDMAP);
    int quit = 0;
    frame.execStep(&quit);
    return details->getChild(id);
}

// One maintain of the PID map (0) or of Video page 1 (1).
void BM_DetailViewMaintain(benchmark::State& state)
{
    STempRoot root("iptv-bench");
    harmlessTools(root.path);
    guibench::withFrame<CBenchIptvFrame>(state, [&](CBenchIptvFrame& frame) {
        CWnd* view = detailView(frame, state.range(0) == 0 ? CKestaIPTV_Analysis_Details::IDT_PIDMAP
                                                           : CKestaIPTV_Analysis_Details::IDT_VIDEO);
        if (!view) {
            state.SkipWithError("no detail view");
            return;
        }
        const long before = benchMallocCount();
        for (auto _ : state)
            benchmark::DoNotOptimize(view->onMaintain(0));
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(benchMallocCount() - before), benchmark::Counter::kAvgIterations);
    });
    g_stKestaIPTVSettings = SKestaIPTVSettings{};
}
BENCHMARK(BM_DetailViewMaintain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A step of the Video view's page spin box: the children rebuilt and the
// new page filled.
void BM_VideoPageChange(benchmark::State& state)
{
    STempRoot root("iptv-bench");
    harmlessTools(root.path);
    guibench::withFrame<CBenchIptvFrame>(state, [&](CBenchIptvFrame& frame) {
        auto* video =
            dynamic_cast<CKestaIPTV_Analysis_Details_Video*>(detailView(frame, CKestaIPTV_Analysis_Details::IDT_VIDEO));
        if (!video || !video->pageBox()) {
            state.SkipWithError("no Video view");
            return;
        }
        int quit = 0;
        long controls = 0, changes = 0;
        for (auto _ : state) {
            video->pageBox()->setCurIndex((video->currentPage() + 1) % CKestaIPTV_Analysis_Details_Video::PAGES);
            video->onCommand(CKestaIPTV_Analysis_Details_Video::IDC_PAGE, VHSN_SELCHANGED, nullptr);
            frame.execStep(&quit);
            for (CWnd* c = video->getNextChild(nullptr); c; c = video->getNextChild(c))
                ++controls;
            ++changes;
        }
        state.counters["controls"] = changes ? static_cast<double>(controls) / static_cast<double>(changes) : 0.0;
    });
    g_stKestaIPTVSettings = SKestaIPTVSettings{};
}
BENCHMARK(BM_VideoPageChange)->Unit(benchmark::kMicrosecond);

}  // namespace
