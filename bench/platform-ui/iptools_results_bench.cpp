// The IP test result tables: the caption functions with the pages' idle
// text (ns per call, beside bench_ftp's report figures), and one maintain of
// the FTP download table with every cell of page 1 and 2 written (µs, the
// heap calls per maintain).
#include "bench/gui/BenchFrame.h"
#include "platform-ui/iptools/KestaIpTools_FtpwebResults.h"
#include "store/iptools/IpCaptions.h"

#include <cstdint>

namespace {

void BM_PageSizeCaption(benchmark::State& state)
{
    char net[KESTA_CAPTION_SIZE], tel[KESTA_CAPTION_SIZE];
    // 5 << 30 is 5368709120, more than 32 bits hold, hence the ull. Adding 4097 after each call
    // gives the next one a new size to format.
    uint64_t size = 5ull << 30;
    for (auto _ : state) {
        _ftptest_size_to_caption(6, size, net, tel, KESTA_CAPTION_EMPTY);
        // Makes the text count as used, so that the compiler cannot drop the work that wrote it.
        benchmark::DoNotOptimize(net);
        size += 4097;
    }
}
BENCHMARK(BM_PageSizeCaption);

void BM_PageSpeedCaption(benchmark::State& state)
{
    char net[KESTA_CAPTION_SIZE], tel[KESTA_CAPTION_SIZE];
    int32_t speed = 1 << 20;
    for (auto _ : state) {
        _http_speed_to_caption(5, speed, net, tel, KESTA_CAPTION_EMPTY);
        benchmark::DoNotOptimize(net);
        speed += 97;
    }
}
BENCHMARK(BM_PageSpeedCaption);

void BM_PageIdleCaption(benchmark::State& state)
{
    char net[KESTA_CAPTION_SIZE], tel[KESTA_CAPTION_SIZE];
    for (auto _ : state) {
        // Step and speed stay the same here, unlike the changing values above, so each call
        // repeats the same work.
        _ftptest_speed_to_caption(3, 1000, net, tel, KESTA_CAPTION_EMPTY);
        benchmark::DoNotOptimize(net);
    }
}
BENCHMARK(BM_PageIdleCaption);

// A download sub-client whose result is the bench's record.
class CBenchFtpget : public CKestaNetTestClient_ftpget {
public:
    // Each value the table reads is set once, so there is a text for the cells. The speeds are in
    // a plausible order: 1000 at the least, 524288 on average, 1048576 now and 2097152 at the
    // most.
    CBenchFtpget() : CKestaNetTestClient_ftpget(1002)
    {
        record.set_overall_step(6);
        record.set_step_ctrlconn(6);
        record.set_srv_resp(18);
        record.set_step_datatran(6);
        record.set_data_time(4500);
        record.set_data_size(5ull << 30);
        record.set_speedcur(1 << 20);
        record.set_speedmin(1000);
        record.set_speedmax(2 << 20);
        record.set_speedavg(1 << 19);
    }
    void* getMeasResultPtr() override { return &record; }
    stIPC_FTPGET_result record{};
};

void BM_FtpTableMaintain(benchmark::State& state)
{
    guibench::withFrame<guibench::CBenchFrame>(state, [&](guibench::CBenchFrame& frame) {
        // Must outlive the tab, which is given its address and reads the record through it.
        CBenchFtpget client;
        auto* tab = new CKestaNetTest_FtpgetRetTab2("ftp get result", 1002, &client);
        if (!tab->createWindow(0, 0, 516, 330, 4001, &frame, WS_VISIBLE, 0)) {
            // The window was not made, so the tab is deleted here; otherwise destroyWindow ends
            // it.
            delete tab;
            state.SkipWithError("no table window");
            return;
        }
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        // Taken after the steps, so the heap calls of building the table are not counted.
        const long before = benchMallocCount();
        // The record is the same in each round, so this is the cost of a maintain with no new
        // values.
        for (auto _ : state)
            tab->onMaintain(0);
        state.counters["mallocs/maintain"] = benchmark::Counter(static_cast<double>(benchMallocCount() - before) /
                                                                static_cast<double>(state.iterations()));
        tab->destroyWindow(0);
    });
}
BENCHMARK(BM_FtpTableMaintain)->Unit(benchmark::kMicrosecond);

}  // namespace
