// The analyser's store: one sample record of 1024 bins through the sample
// step, and a receive step that takes twenty whole records from a socket
// (drawing excluded: the store draws nothing).
#include "platform-ui/wsa/KestaWSAStore.h"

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

}  // namespace
