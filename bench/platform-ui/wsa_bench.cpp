// The analyser's store: one sample record of 1024 bins through the sample
// step, and a receive step that takes twenty whole records from a socket
// (drawing excluded: the store draws nothing). The views on a memory
// context: the waterfall redrawn near the end of the hour (299 rows of 12
// seconds of 423 bins), a whole topographic repaint (1024 bins of 100
// levels) and one bin update of the combined view.
#include "gui/kit-ext/KitExt.h"
#include "platform-ui/wsa/KestaWSAStore.h"
#include "platform-ui/wsa/KestaWSAViews.h"

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

std::vector<uint8_t> sweepBytes(int k)
{
    std::vector<uint8_t> r(wsa::RECORD_BYTES, 0);
    r[0] = 101;
    r[5] = 4;  // count 1024
    for (int i = 0; i < wsa::RECORD_WORDS; ++i) {
        const auto v = static_cast<uint32_t>(-(20 + (i * 7 + k) % 95));
        for (int b = 0; b < 4; ++b)
            r[static_cast<size_t>(8 + 4 * i + b)] = static_cast<uint8_t>(v >> (8 * b));
    }
    return r;
}

void BM_WsaSampleStep(benchmark::State& state)
{
    auto store = std::make_unique<CKestaWSAStore>();
    store->initData(0);
    const auto bytes = sweepBytes(3);
    wsa::SRecord rec{};
    for (auto _ : state) {
        wsa::decodeRecord(bytes.data(), &rec);
        store->sampleStep(rec);
        benchmark::DoNotOptimize(store->peakDensity());
    }
}
BENCHMARK(BM_WsaSampleStep)->Unit(benchmark::kMicrosecond);

void BM_WsaTwentyRecordsATick(benchmark::State& state)
{
    auto store = std::make_unique<CKestaWSAStore>();
    store->initData(0);
    int fd[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fd) != 0) {
        state.SkipWithError("socketpair");
        return;
    }
    const int room = 1 << 20;
    setsockopt(fd[1], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    std::vector<uint8_t> burst;
    for (int k = 0; k < CKestaWSAStore::RECORDS_PER_TICK; ++k) {
        const auto one = sweepBytes(k);
        burst.insert(burst.end(), one.begin(), one.end());
    }
    wsa::CRecordReader reader;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t at = 0; at < burst.size();) {
            const ssize_t n = write(fd[1], burst.data() + at, burst.size() - at);
            if (n < 1)
                break;
            at += static_cast<size_t>(n);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(store->receive(reader, fd[0], nullptr).records);
    }
    close(fd[0]);
    close(fd[1]);
}
BENCHMARK(BM_WsaTwentyRecordsATick)->Unit(benchmark::kMillisecond);

// The kit on its dummy engines, a store and its views in the 2.4 GHz
// layout, and a memory context to draw on.
class CViewBench {
public:
    CViewBench()
    {
        quorspec_mg_withgui = 0;
        m_ok = InitGUI(0, nullptr) == 0;
        store = std::make_unique<CKestaWSAStore>();
        store->initData(0);
        view.main = RECT{50, 24, 473, 324};
        view.upper = RECT{50, 24, 473, 124};
        view.middle = RECT{50, 146, 473, 246};
        views = std::make_unique<CWsaViews>(*store, view);
        dc = std::make_unique<CDC>(nullptr, 700, 420);
    }
    ~CViewBench()
    {
        dc.reset();
        if (m_ok)
            TerminateGUI(0);
    }
    bool ok() const { return m_ok && dc->getClientDC() != 0; }
    // `seconds` receive steps, each with one sweep of `bins` bins.
    void fill(int seconds, int bins)
    {
        wsa::CRecordReader reader;
        wsa::SRecord rec{};
        for (int s = 0; s < seconds; ++s) {
            store->receive(reader, -1, nullptr);
            wsa::decodeRecord(sweepBytes(s).data(), &rec);
            rec.count = bins;
            store->sampleStep(rec);
        }
    }

    std::unique_ptr<CKestaWSAStore> store;
    wsa::SViewState view;
    std::unique_ptr<CWsaViews> views;
    std::unique_ptr<CDC> dc;

private:
    bool m_ok = false;
};

void BM_WsaWaterfallNearTheEndOfTheHour(benchmark::State& state)
{
    CViewBench b;
    if (!b.ok()) {
        state.SkipWithError("kit");
        return;
    }
    b.view.planar = b.view.topo = false;
    b.view.spectral = true;
    b.fill(3580, 423);  // 12 seconds a row
    for (auto _ : state)
        benchmark::DoNotOptimize(b.views->drawWaterfall(b.dc.get(), true));
}
BENCHMARK(BM_WsaWaterfallNearTheEndOfTheHour)->Unit(benchmark::kMillisecond);

void BM_WsaTopographicRepaint(benchmark::State& state)
{
    CViewBench b;
    if (!b.ok()) {
        state.SkipWithError("kit");
        return;
    }
    b.view.planar = b.view.spectral = false;
    b.fill(400, 1024);  // the sweeps cover 95 levels of every bin
    for (auto _ : state)
        b.views->paintTopo(b.dc.get());
}
BENCHMARK(BM_WsaTopographicRepaint)->Unit(benchmark::kMillisecond);

void BM_WsaOneBinUpdate(benchmark::State& state)
{
    CViewBench b;
    if (!b.ok()) {
        state.SkipWithError("kit");
        return;
    }
    b.fill(30, 423);
    const wsa::SRecord rec = b.store->ring(b.store->latestSlot());
    int i = 1;
    for (auto _ : state) {
        b.views->binUpdate(b.dc.get(), i, rec, 5, false);
        i = i >= 422 ? 1 : i + 1;
    }
}
BENCHMARK(BM_WsaOneBinUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
