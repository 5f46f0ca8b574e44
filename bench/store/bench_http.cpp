// The HTTP get result of the management port: its save (with the fsync of
// a stored file), load and report with the connection sections in
// microseconds, and the start time's text read back (stingToTime) in
// nanoseconds.
#include <benchmark/benchmark.h>

#include "bench/store/BenchIpRoot.h"
#include "bench/store/BenchReport.h"
#include "store/iptools/IpHttpDefaults.h"
#include "store/iptools/IpHttpTime.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpHttpGet.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

CBenchIpRoot& root()
{
    static CBenchIpRoot r("bench_http");
    return r;
}

void utc()
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
}

// A finished get with the receive line rate shown, and the snapshot of a
// connected DHCP port.
std::unique_ptr<CKestaResult_IpHttpGet> measuredResult()
{
    auto result = root().make<CKestaResult_IpHttpGet>(12106);
    auto setup = root().make<CKestaProfile_NetSetup>(10101);
    if (!result || !setup || setup->initDefault() != 0)
        return nullptr;
    stIPC_HTTPGET_result* r = result->getPtr_Result();
    for (auto set : {&stIPC_HTTPGET_result::set_overall_step, &stIPC_HTTPGET_result::set_step_prepare,
                     &stIPC_HTTPGET_result::set_step_connect, &stIPC_HTTPGET_result::set_step_gethead,
                     &stIPC_HTTPGET_result::set_step_download})
        (r->*set)(KESTA_STEP_PASS);
    r->set_time_start(1709285400);
    inet_pton(AF_INET, "192.0.2.80", r->dstaddr4());
    r->set_time_conn(18);
    r->set_time_head(42);
    r->set_time_data(2560);
    r->set_size_head(384);
    r->set_size_data(10 << 20);
    r->set_speedcur(4100000);
    r->set_speedmin(-1);
    r->set_speedmax(4194304);
    r->set_speedavg(4096000);
    r->set_with_rx_linerate(1);
    r->set_ln_rx_cur(4200000);
    stIPC_HTTPGET_setup ran;
    kestainit_httpget_setup(&ran);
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

void BM_HttpResultSave(benchmark::State& state)
{
    utc();
    auto result = measuredResult();
    if (!result) {
        state.SkipWithError("no HTTP result");
        return;
    }
    for (auto _ : state)
        if (result->saveStore("bench") != 0) {
            state.SkipWithError("not saved");
            break;
        }
}
BENCHMARK(BM_HttpResultSave)->Unit(benchmark::kMicrosecond);

void BM_HttpResultLoad(benchmark::State& state)
{
    utc();
    auto result = measuredResult();
    auto back = root().make<CKestaResult_IpHttpGet>(12106);
    if (!result || !back || result->saveStore("bench") != 0) {
        state.SkipWithError("no stored HTTP result");
        return;
    }
    for (auto _ : state)
        if (back->loadStore("bench") != 0) {
            state.SkipWithError("not loaded");
            break;
        }
}
BENCHMARK(BM_HttpResultLoad)->Unit(benchmark::kMicrosecond);

void BM_HttpResultReport(benchmark::State& state)
{
    utc();
    auto result = measuredResult();
    reportBench(state, result.get(), "no HTTP result");
}
BENCHMARK(BM_HttpResultReport)->Unit(benchmark::kMicrosecond);

// Under a zone with summer time, whose rules mktime consults each call.
void BM_StingToTime(benchmark::State& state)
{
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    static const char* const kTexts[] = {"2024-03-01 09:30:00", "2024-07-14 23:59:59", "1970-01-01 00:00:00",
                                         "2038-01-19 03:14:07"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stingToTime(kTexts[i]));
        i = (i + 1) % (sizeof kTexts / sizeof kTexts[0]);
    }
}
BENCHMARK(BM_StingToTime);

}  // namespace
