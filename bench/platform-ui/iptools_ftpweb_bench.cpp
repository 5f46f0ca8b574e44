// The Web/FTP tab on the daemons' stand-in: a download report (20114) from
// the stand-in to the result tab's texts (µs a report, with the heap calls
// from the receive to the texts after the first report), and the
// stand-in's own download of 64 MiB from the loopback FTP server (MB a
// second, the "MB" counter).
#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/StandInFrame.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIpTools_Ftpweb.h"
#include "platform-ui/iptools/KestaNetTest_ResultTab.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/Scenario.h"
#include "platform/daemons/tests/support/LoopbackServers.h"
#include "platform/daemons/tests/support/UdpPeer.h"
#include "store/iptools/IpFtpBlocks.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Shared by both benchmarks: the first uses its control commands and its root folder, the second
// its network address as well.
benchsupport::CDaemonsStandIn& standIn()
{
    static benchsupport::CDaemonsStandIn s("bench_ftpweb");
    return s;
}

using CFtpwebBenchFrame = benchsupport::CStandInFrame<standIn>;

// A download under way in which the size is the only value that differs between two reports. That
// makes the size the one text the benchmark can wait for.
stIPC_FTPGET_result report(uint64_t size)
{
    stIPC_FTPGET_result r;
    r.set_flag_running(1);
    r.set_overall_step(4);
    r.set_step_ctrlconn(6);
    r.set_srv_resp(3);
    r.set_step_datatran(4);
    r.set_data_size(size);
    r.set_data_time(500);
    r.set_speedcur(2 << 20);
    r.set_speedmin(1 << 20);
    r.set_speedmax(3 << 20);
    r.set_speedavg(2 << 20);
    return r;
}

// Goes from the tab through its child 102 to the result table now shown. Without such a table the
// text stays empty, which equals none of the expected sizes, so the waiting loop simply tries
// again.
std::string cell(CKestaIpTools_Ftpweb& tab, int id)
{
    auto* result = dynamic_cast<CKestaNetTest_ResultTab*>(tab.getChild(102));
    auto* table = result ? dynamic_cast<CTabControl*>(result->getCurRetTab()) : nullptr;
    char buf[64] = "";
    if (table)
        table->getChildCaption(id, buf, sizeof buf);
    return buf;
}

void BM_FtpReportToResultTexts(benchmark::State& state)
{
    if (!standIn().Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    // Set before withFrame, so the frame and the client are created with these paths in place.
    // snprintf cuts a path that is too long and still ends it with a zero.
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", standIn().Root().c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", standIn().Root().c_str());
    guibench::withFrame<CFtpwebBenchFrame>(state, [&](CFtpwebBenchFrame& frame) {
        // A client already there for port 1002 is kept, and one is added only if there is none.
        // The null test has to come first, as the other two calls go through the pointer.
        if (!g_pKestaClient || (!g_pKestaClient->getNetClientOBJ(1002) && g_pKestaClient->addNetClient(1002, 0) != 0)) {
            state.SkipWithError("no network client");
            return;
        }
        auto* tab = new CKestaIpTools_Ftpweb("Web/FTP", 1002);
        // After a failed createWindow the tab is deleted here; after a successful one it is ended
        // by destroyWindow instead.
        if (!tab->createWindow(0, 0, 516, 390, 4001, &frame, WS_VISIBLE, 0)) {
            delete tab;
            state.SkipWithError("no tab window");
            return;
        }
        int quit = 0;
        // cell() reads the table of the result sub-tab, so that sub-tab has to be in front before
        // the first report is sent.
        tab->switchToResultTab();
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        // The tab's reply token goes along as the cookie, which ties the report to this tab.
        const std::string to = " port 1002 cookie " + std::to_string(tab->getReplyToken()) +
                               " to 127.0.0.1:" + std::to_string(ntohs(frame.ipc().localAddr().sin_port));
        // Two sizes in turn, so each report changes the size shown.
        std::string record[2];
        // Sizes 1 << 20 and 2 << 20 are 1048576 and 2097152 bytes, so the tab's MB is 1024 * 1024
        // bytes.
        const char* shown[2] = {"1.000 MB", "2.000 MB"};
        for (int i = 0; i < 2; ++i) {
            const stIPC_FTPGET_result r = report(static_cast<uint64_t>(i + 1) << 20);
            record[i] = "record 20114 " + daemonsim::toHex(std::vector<uint8_t>(r.wire, r.wire + sizeof r.wire));
        }
        long allocs = 0, rounds = 0;
        for (auto _ : state) {
            // Rounds 0, 1, 2 take records 0, 1, 0. With one size throughout, the text left from
            // the round before would end the wait before the new report was in.
            const int k = static_cast<int>(rounds % 2);
            state.PauseTiming();
            // Storing the record is preparation and is not timed. It has to come before the send,
            // which names only the unit and not its contents.
            standIn().daemons().Command(record[k]);
            state.ResumeTiming();
            standIn().daemons().Command("send 20114" + to);
            // Read after the send command, so its heap calls are left out of the figure.
            const long before = benchMallocCount();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            do {
                frame.onReceiveIPC(1000);
                frame.execStep(&quit);
            } while (cell(*tab, 104) != shown[k] && std::chrono::steady_clock::now() < deadline);
            if (cell(*tab, 104) != shown[k]) {
                state.SkipWithError("the report did not reach the result tab");
                break;
            }
            // The first round only raises the count of rounds; its heap calls are not added.
            if (rounds++ > 0)
                allocs += benchMallocCount() - before;
        }
        // With 11 rounds, 10 were added up, hence the division by rounds - 1. A single round
        // leaves nothing to average and gives 0.
        state.counters["allocs_after_first"] = rounds > 1 ? static_cast<double>(allocs) / (rounds - 1) : 0.0;
        tab->destroyWindow(0);
    });
    // Stands outside the lambda, so the paths are cleared after an early return in there as well.
    kesta_fakeroot[0] = '\0';
    kesta_fakehome[0] = '\0';
}

// Writes v with the lowest byte first whatever the host's byte order: 1 becomes 01 00 00 00. The
// caller must leave four bytes from at on within the vector.
void put(std::vector<uint8_t>* b, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        (*b)[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

void BM_StandInDownload64MiB(benchmark::State& state)
{
    if (!standIn().Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    const std::string folder = standIn().Root() + "/ftp";
    std::filesystem::create_directories(folder);
    {
        // The enclosing block closes the stream, and so writes out its buffer, before the server
        // can read the file.
        std::ofstream out(folder + "/file-64M", std::ios::binary);
        const std::string mib(1 << 20, 'z');
        for (int i = 0; i < 64; ++i)
            out << mib;
    }
    daemonsim::test::CLoopbackFtpServer ftp(folder);
    daemonsim::test::CUdpPeer peer;
    if (!ftp.Start()) {
        state.SkipWithError("no FTP server");
        return;
    }
    std::vector<uint8_t> setup(348, 0);
    put(&setup, 0, 1);
    put(&setup, 8, 1);
    const std::string host = "127.0.0.1:" + std::to_string(ftp.Port());
    std::memcpy(&setup[28], host.data(), host.size());
    std::memcpy(&setup[92], "/file-64M", 9);
    uint64_t bytes = 0;
    for (auto _ : state) {
        peer.Send(standIn().daemons().NetworkAddress(), daemonsim::test::unitBytes(10116, 1002, 7, setup));
        daemonsim::test::SDatagram d;
        bool passed = false;
        // Other units, and reports whose body word at 4 is not 0, are passed over. The first
        // report left decides: its word at 16 must be 6. If Receive fails, passed stays false.
        while (peer.Receive(&d, 10000)) {
            if (daemonsim::test::le32At(d.bytes, 12) != 20114 || daemonsim::test::le32At(d.bytes, 32 + 4) != 0)
                continue;
            passed = daemonsim::test::le32At(d.bytes, 32 + 16) == 6;
            break;
        }
        if (!passed) {
            state.SkipWithError("the download did not pass");
            break;
        }
        bytes += 64ull << 20;
    }
    // Counted in units of 1e6 bytes, so one download adds 67.108864; kIsRate divides the sum by
    // the elapsed time.
    state.counters["MB"] = benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_FtpReportToResultTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandInDownload64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();
