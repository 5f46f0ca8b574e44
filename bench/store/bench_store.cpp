// Listing a type folder must cost the same per name whether it holds 1,000
// or 10,000 stored files; one small save includes its fsync.
#include <benchmark/benchmark.h>

#include "store/StoreManager_base.h"
#include "store/StoreOBJ_base.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kType = 7001;

class CBenchStore : public CStoreOBJ_base {
public:
    CBenchStore() : CStoreOBJ_base(0) {}
    int getStoreType() override { return kType; }
    int getSavePath(char* out) override
    {
        std::snprintf(out, 256, "prof/%s", CStoreManager_base::typeID2typeStr(kType));
        return 0;
    }
    int isMxmlStore() override { return 1; }
    int onSaveImpl(mxml_node_t* data, const char*) override
    {
        mxml_node_t* item = mxmlNewElement(data, "item");
        mxmlElementSetAttr(item, "text", "a small profile");
        return 0;
    }
};

// A store root of its own under the temporary folder, removed at exit.
class CBenchRoot {
public:
    CBenchRoot()
    {
        char name[] = "/tmp/bench_store_XXXXXX";
        if (::mkdtemp(name))
            m_path = name;
        ::setenv("STORAGE_PATHPREF", m_path.c_str(), 1);
        CStoreManager_base::registerTypeMAP(kType, "benchtype", "Bench");
    }
    ~CBenchRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // Fills a fresh folder with count stored files.
    std::string fill(int count)
    {
        const std::string root = m_path + "/" + std::to_string(count);
        const std::string folder = root + "/prof/benchtype";
        std::filesystem::create_directories(folder);
        for (int i = 0; i < count; ++i) {
            FILE* f = std::fopen((folder + "/profile-" + std::to_string(i)).c_str(), "w");
            if (f) {
                std::fputs("<?xml version=\"1.0\"?><data/>\n", f);
                std::fclose(f);
            }
        }
        return root;
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

CBenchRoot& benchRoot()
{
    static CBenchRoot root;
    return root;
}

void BM_ListStore(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string root = benchRoot().fill(count);
    ::setenv("STORAGE_PATHPREF", root.c_str(), 1);
    CBenchStore store;
    for (auto _ : state) {
        store.listStore();
        benchmark::DoNotOptimize(store.getListSize());
    }
    if (store.getListSize() != count)
        state.SkipWithError("listing missed files");
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_name"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    store.cleanup();
}
BENCHMARK(BM_ListStore)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SaveSmall(benchmark::State& state)
{
    ::setenv("STORAGE_PATHPREF", benchRoot().path().c_str(), 1);
    CBenchStore store;
    store.forceOBJValid(1);
    for (auto _ : state)
        if (store.saveStore("small") != 0)
            state.SkipWithError("save failed");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveSmall)->Unit(benchmark::kMicrosecond);

}  // namespace
