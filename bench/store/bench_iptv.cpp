// The IPTV analysis result of an analyser's report with its network
// context: saved under a root of its own (the file written and synced, the
// result form filled and the HTML copy written beside it), in microseconds
// with our code's heap calls per save; and the file loaded back, in
// microseconds.
#include <benchmark/benchmark.h>

#include "bench/gui/MallocCount.h"
#include "bench/store/BenchIpRoot.h"
#include "store/features/KestaIptvRecords.h"
#include "store/features/KestaIptvXml.h"
#include "store/features/tests/support/IptvReports.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <memory>

namespace {

CBenchIpRoot& root()
{
    static CBenchIpRoot r("bench_iptv");
    return r;
}

std::unique_ptr<CKestaResult_IpIPTV_Analys> analysedResult()
{
    auto result = root().make<CKestaResult_IpIPTV_Analys>(12401);
    auto setup = root().make<CKestaProfile_NetSetup>(10101);
    if (!result || !setup || setup->initDefault() != 0)
        return nullptr;
    const stIPC_IPTV_analys report = featuretest::iptvAnalysReport(2);
    result->addAnalysReport(report.data(), KESTA_IPTV_ANALYS_REPORT_SIZE);
    stIPTV_analys_setup analysSetup;
    kestainit_iptvanalys_setup(&analysSetup);
    result->setResult_meassetup(analysSetup.data());
    result->getNetStatOBJ(1)->fillSetup(setup.get());
    result->forceOBJValid(1);
    return result;
}

void BM_IptvAnalysResultSave(benchmark::State& state)
{
    auto result = analysedResult();
    if (!result) {
        state.SkipWithError("no analysis result");
        return;
    }
    long calls = 0;
    for (auto _ : state) {
        const long before = benchMallocCount();
        if (result->saveStore("bench") != 0)
            state.SkipWithError("not saved");
        calls += benchMallocCount() - before;
    }
    state.counters["allocs/save"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IptvAnalysResultSave)->Unit(benchmark::kMicrosecond);

void BM_IptvAnalysResultLoad(benchmark::State& state)
{
    auto result = analysedResult();
    auto back = root().make<CKestaResult_IpIPTV_Analys>(12401);
    if (!result || !back || result->saveStore("bench-load") != 0) {
        state.SkipWithError("no analysis result");
        return;
    }
    for (auto _ : state)
        if (back->loadStore("bench-load") != 0)
            state.SkipWithError("not loaded");
}
BENCHMARK(BM_IptvAnalysResultLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
