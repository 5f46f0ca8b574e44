// The FTP records: every caption function of the FTP and HTTP reports in
// nanoseconds, with their heap calls per call (none expected), and a
// management-port download result's report with its connection sections in
// microseconds.
#include <benchmark/benchmark.h>

#include "bench/gui/MallocCount.h"
#include "bench/store/BenchIpRoot.h"
#include "bench/store/BenchReport.h"
#include "store/iptools/IpCaptions.h"
#include "store/iptools/IpFtpDefaults.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpFtp.h"

#include <arpa/inet.h>

#include <cstring>
#include <memory>

namespace {

CBenchIpRoot& root()
{
    static CBenchIpRoot r("bench_ftp");
    return r;
}

// Each caption over a spread of values, so that every step of its ladder
// is met; heap calls per caption as the counter mallocs.
template <class Call>
void captionBench(benchmark::State& state, Call call)
{
    static const int64_t kValues[] = {0, 125, 1023, 4096, 3 << 20, 5LL << 30, 7LL << 40, -1};
    char text[KESTA_CAPTION_SIZE];
    char other[KESTA_CAPTION_SIZE];
    const long before = benchMallocCount();
    size_t i = 0;
    for (auto _ : state) {
        call(kValues[i], text, other);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(other);
        i = (i + 1) % (sizeof kValues / sizeof kValues[0]);
    }
    state.counters["mallocs"] =
        benchmark::Counter(static_cast<double>(benchMallocCount() - before) / static_cast<double>(state.iterations()));
}

// clang-format off
void BM_SizeNetcap(benchmark::State& s) { captionBench(s, [](int64_t v, char* t, char*) { _nettest_size_to_netcap(static_cast<uint64_t>(v), t); }); }
void BM_SizeTelcap(benchmark::State& s) { captionBench(s, [](int64_t v, char* t, char*) { _nettest_size_to_telcap(static_cast<uint64_t>(v), t); }); }
void BM_SpeedNetcap(benchmark::State& s) { captionBench(s, [](int64_t v, char* t, char*) { _nettest_speed_to_netcap(static_cast<int32_t>(v), t); }); }
void BM_SpeedTelcap(benchmark::State& s) { captionBench(s, [](int64_t v, char* t, char*) { _nettest_speed_to_telcap(static_cast<int32_t>(v), t); }); }
void BM_FtpStepCaption(benchmark::State& s) { captionBench(s, [](int64_t v, char* t, char*) { _ftptest_step_to_caption(static_cast<int32_t>(v & 7), t); }); }
void BM_FtpTimeCaption(benchmark::State& s) { captionBench(s, [](int64_t v, char* t, char*) { _ftptest_time_to_caption(6, static_cast<int32_t>(v), t); }); }
void BM_FtpSizeCaption(benchmark::State& s) { captionBench(s, [](int64_t v, char* n, char* t) { _ftptest_size_to_caption(6, static_cast<uint64_t>(v), n, t); }); }
void BM_FtpSpeedCaption(benchmark::State& s) { captionBench(s, [](int64_t v, char* n, char* t) { _ftptest_speed_to_caption(6, static_cast<int32_t>(v), n, t); }); }
void BM_HttpStepCaption(benchmark::State& s) { captionBench(s, [](int64_t v, char* t, char*) { _http_step_to_caption(static_cast<int32_t>(v & 7), t); }); }
void BM_HttpTimeCaption(benchmark::State& s) { captionBench(s, [](int64_t v, char* t, char*) { _http_time_to_caption(6, static_cast<int32_t>(v), t); }); }
void BM_HttpSizeCaption(benchmark::State& s) { captionBench(s, [](int64_t v, char* n, char* t) { _http_size_to_caption(6, static_cast<int32_t>(v), n, t); }); }
void BM_HttpSpeedCaption(benchmark::State& s) { captionBench(s, [](int64_t v, char* n, char* t) { _http_speed_to_caption(6, static_cast<int32_t>(v), n, t); }); }
// clang-format on
BENCHMARK(BM_SizeNetcap);
BENCHMARK(BM_SizeTelcap);
BENCHMARK(BM_SpeedNetcap);
BENCHMARK(BM_SpeedTelcap);
BENCHMARK(BM_FtpStepCaption);
BENCHMARK(BM_FtpTimeCaption);
BENCHMARK(BM_FtpSizeCaption);
BENCHMARK(BM_FtpSpeedCaption);
BENCHMARK(BM_HttpStepCaption);
BENCHMARK(BM_HttpTimeCaption);
BENCHMARK(BM_HttpSizeCaption);
BENCHMARK(BM_HttpSpeedCaption);

// A finished download with the line rate shown, and the snapshot of a
// connected DHCP port.
std::unique_ptr<CKestaResult_IpFtpGet> measuredResult()
{
    auto result = root().make<CKestaResult_IpFtpGet>(12104);
    auto setup = root().make<CKestaProfile_NetSetup>(10101);
    if (!result || !setup || setup->initDefault() != 0)
        return nullptr;
    stIPC_FTPGET_result* r = result->getPtr_Result();
    for (auto set : {&stIPC_FTPGET_result::set_overall_step, &stIPC_FTPGET_result::set_step_ctrlconn,
                     &stIPC_FTPGET_result::set_step_datatran})
        (r->*set)(KESTA_STEP_PASS);
    inet_pton(AF_INET, "192.0.2.21", r->dstaddr4());
    r->set_srv_resp(35);
    r->set_data_size(10u << 20);
    r->set_data_time(2600);
    r->set_speedcur(4100000);
    r->set_speedmin(-1);
    r->set_speedmax(4194304);
    r->set_speedavg(4032984);
    r->set_with_rx_linerate(1);
    r->set_ln_rx_cur(4200000);
    stIPC_FTPGET_setup ran;
    kestainit_ftpget_setup(&ran);
    result->setResult_meassetup(ran.data());
    CKestaResult_NetStat* status = result->getNetStatOBJ(1);
    status->fillSetup(setup.get());
    stIPC_IPV4_result* v4 = status->getPtr_IPv4();
    v4->set_allstep(KESTA_STEP_PASS);
    v4->set_iptype(1);
    inet_pton(AF_INET, "192.0.2.10", v4->ipaddr());
    result->forceOBJValid(1);
    return result;
}

void BM_FtpResultReport(benchmark::State& state)
{
    auto result = measuredResult();
    reportBench(state, result.get(), "no FTP result");
}
BENCHMARK(BM_FtpResultReport)->Unit(benchmark::kMicrosecond);

}  // namespace
