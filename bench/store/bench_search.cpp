// Gathering the stored-files list of all results: ten search types holding
// 10,000 names in all, each type listed by a fresh store object.
#include <benchmark/benchmark.h>

#include "store/KestaStoreManager.h"
#include "store/StoreOBJ_base.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kTypes = 10;
constexpr int kFirstType = 12900;
constexpr int kNamesPerType = 1000;

class CResultStore : public CStoreOBJ_base {
public:
    CResultStore(int port, int type) : CStoreOBJ_base(port), m_type(type) {}
    int getStoreType() override { return m_type; }
    int getSavePath(char* out) override
    {
        std::snprintf(out, 256, "rslt/%d", m_type);
        return 0;
    }
    int isFileStore() override { return 1; }

private:
    int m_type;
};

// The bench's result types come from the first feature's hooks.
class CBenchManager : public CKestaStoreManager {
public:
    int initStoreSearch_ext1() override
    {
        for (int t = kFirstType; t < kFirstType + kTypes; ++t)
            addSearchType(KESTA_SEARCH_RESULT, 0, t);
        return 0;
    }
    CStoreOBJ_base* allocStoreOBJ_ext1(int port, int type) override
    {
        return type >= kFirstType && type < kFirstType + kTypes ? new CResultStore(port, type) : nullptr;
    }
};

// A store root of its own, filled once and removed at exit.
class CSearchRoot {
public:
    CSearchRoot()
    {
        char name[] = "/tmp/bench_search_XXXXXX";
        if (::mkdtemp(name))
            m_path = name;
        for (int t = kFirstType; t < kFirstType + kTypes; ++t) {
            const std::string folder = m_path + "/rslt/" + std::to_string(t);
            std::filesystem::create_directories(folder);
            for (int i = 0; i < kNamesPerType; ++i)
                if (FILE* f = std::fopen((folder + "/result-" + std::to_string(i)).c_str(), "w"))
                    std::fclose(f);
        }
    }
    ~CSearchRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void BM_ListUnitsOfAllResults(benchmark::State& state)
{
    static CSearchRoot root;
    ::setenv("STORAGE_PATHPREF", root.path().c_str(), 1);
    CBenchManager manager;
    manager.initManager();
    int count = 0;
    for (auto _ : state) {
        qostore_list_unit* units = nullptr;
        manager.storeSearch_ListUnits(KESTA_SEARCH_RESULT, &units, &count);
        benchmark::DoNotOptimize(units);
        std::free(units);
    }
    if (count != kTypes * kNamesPerType)
        state.SkipWithError("the listing missed names");
    state.SetItemsProcessed(state.iterations() * count);
    CStoreManager_base::resetStoreStrMAP();
}
BENCHMARK(BM_ListUnitsOfAllResults)->Unit(benchmark::kMillisecond);

}  // namespace
