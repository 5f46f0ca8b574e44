// The platform's stored documents: listing and sorting a profile type of
// 10,000 names (the store dialogs' list), sorting alone, and saving a result
// with its HTML copy and job file, with the fsyncs a save makes (one per
// file written).
#include <benchmark/benchmark.h>

#include "base/kestacfg.h"
#include "store/KestaRecords.h"
#include "store/KestaSampleStores.h"
#include "store/KestaStoreManager.h"
#include "store/KestaStore_Profile.h"
#include "store/StoreIo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kNames = 10000;

// A root prefix of its own, with the platform manager registered; removed
// at exit.
class CKestaRoot {
public:
    CKestaRoot()
    {
        char name[] = "/tmp/bench_kesta_XXXXXX";
        if (::mkdtemp(name))
            m_path = name;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_path.c_str());
        std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_path.c_str());
        m_manager.initManager();
        // The sample profile's folder, with the names a busy unit holds.
        const std::string folder = m_path + "/home/kesta/kesta-prof/xmlprof-exmaple";
        std::filesystem::create_directories(folder);
        for (int i = 0; i < kNames; ++i)
            if (FILE* f = std::fopen((folder + "/profile-" + std::to_string((i * 7919) % kNames)).c_str(), "w"))
                std::fclose(f);
    }
    ~CKestaRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }

private:
    std::string m_path;
    CKestaStoreManager m_manager;
};

CKestaRoot& root()
{
    static CKestaRoot r;
    return r;
}

// The list the dialogs show, built and sorted from the folder.
void BM_ListAndSortProfiles(benchmark::State& state)
{
    root();
    CKestaProfile_XmlSample profiles;
    for (auto _ : state)
        profiles.listStore();
    if (profiles.getListSize() != kNames + 1)
        state.SkipWithError("the listing missed names");
    state.counters["per_name"] =
        benchmark::Counter(kNames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListAndSortProfiles)->Unit(benchmark::kMillisecond);

// The sort alone, over the units in the folder's order.
void BM_SortProfileList(benchmark::State& state)
{
    root();
    CKestaProfile_XmlSample profiles;
    profiles.listStore();
    std::vector<qostore_list_unit> units(static_cast<size_t>(profiles.getListSize()));
    for (size_t i = 0; i < units.size(); ++i)
        profiles.getListUnit(static_cast<int>(i), &units[i]);
    std::reverse(units.begin() + 1, units.end());
    std::vector<qostore_list_unit> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = units;
        state.ResumeTiming();
        std::qsort(work.data(), work.size(), sizeof work[0], _qsort_compar_storeunit);
        benchmark::DoNotOptimize(work.data());
    }
    state.counters["per_name"] =
        benchmark::Counter(kNames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SortProfileList)->Unit(benchmark::kMillisecond);

// A result saved as the platform saves one: the XML document, then its
// report and job file in the file-manager tree.
void BM_SaveResultWithCopies(benchmark::State& state)
{
    root();
    CKestaResult_XmlSample result;
    result.forceOBJValid(1);
    auto* text = static_cast<stKesta_sample_text*>(result.getStoreBuffPtr());
    std::strcpy(text->text, "BERT 2.5G: 0 errors in 15 min");
    text->length = static_cast<int32_t>(std::strlen(text->text));
    stKesta_Result_OEMInfo oem = {};
    oem.save_time_valid = oem.serial_number_valid = oem.software_version_valid = 1;
    oem.save_time = 1700000000;
    std::strcpy(oem.serial_number, "KX2G5-000123");
    std::strcpy(oem.software_version, "2g5 V1.0");
    stKesta_Result_ADVInfo adv = {};
    std::strcpy(adv.job_id, "JOB-0815");
    std::strcpy(adv.tech_name, "Ada");
    result.setResult_oeminfo(&oem);
    result.setResult_advinfo(&adv);
    const int fsyncs = qostore_io_fsyncs();
    for (auto _ : state)
        if (result.saveStore("office") != 0)
            state.SkipWithError("save failed");
    state.counters["fsyncs_per_save"] =
        benchmark::Counter(qostore_io_fsyncs() - fsyncs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveResultWithCopies)->Unit(benchmark::kMicrosecond);

}  // namespace
