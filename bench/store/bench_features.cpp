// The feature records: the store manager's factory over every (port, type)
// pair of the features' table, a made and deleted object per pair, in ns
// per pair with our code's heap calls per object; and the protected form of
// a 64-byte secret, sealed and opened, in microseconds.
#include <benchmark/benchmark.h>

#include "base/kestacfg.h"
#include "bench/gui/MallocCount.h"
#include "store/KestaStoreManager.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreSecret.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// A root prefix of its own with the platform manager and the unit key in
// it; removed at exit.
class CFeatureRoot {
public:
    CFeatureRoot()
    {
        char name[] = "/tmp/bench_features_XXXXXX";
        if (::mkdtemp(name))
            m_path = name;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_path.c_str());
        std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_path.c_str());
        ::setenv(QOSTORE_SECRET_KEYFILE_ENV, (m_path + "/etc/secret.key").c_str(), 1);
        m_manager.initManager();
    }
    ~CFeatureRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    CKestaStoreManager& manager() { return m_manager; }

private:
    std::string m_path;
    CKestaStoreManager m_manager;
};

CFeatureRoot& root()
{
    static CFeatureRoot r;
    return r;
}

// Each feature row of the factory on a port it serves.
std::vector<std::pair<int, int>> featurePairs()
{
    std::vector<std::pair<int, int>> pairs;
#define FEATURE_PORT_ANY 1002
#define FEATURE_PORT_AT_1003 1003
#define FEATURE_PORT_OWN_1004 1004
#define FEATURE_PORT_OWN_1005 1005
#define FEATURE_OBJ(Feature, Type, Rule, Class) pairs.emplace_back(FEATURE_PORT_##Rule, Type);
#include "store/features/FeatureFactory.def"
#undef FEATURE_OBJ
    return pairs;
}

// One pair an iteration, the pairs in turn: the time is per pair.
void BM_AllocStoreObj(benchmark::State& state)
{
    CKestaStoreManager& manager = root().manager();
    const std::vector<std::pair<int, int>> pairs = featurePairs();
    size_t next = 0;
    long made = 0;
    long news = 0;
    for (auto _ : state) {
        const std::pair<int, int>& p = pairs[next];
        next = next + 1 == pairs.size() ? 0 : next + 1;
        const long before = benchMallocCount();
        CStoreOBJ_base* obj = manager.allocStoreOBJ(p.first, p.second);
        news += benchMallocCount() - before;
        made += obj != nullptr;
        benchmark::DoNotOptimize(obj);
        delete obj;
    }
    state.counters["allocs/object"] = made ? static_cast<double>(news) / static_cast<double>(made) : 0;
    state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_AllocStoreObj);

const std::string kSecret(64, 's');

void BM_SecretSeal64(benchmark::State& state)
{
    root();
    char text[256];
    for (auto _ : state) {
        if (qostore_secret_seal(kSecret.data(), kSecret.size(), text, sizeof text) != 0)
            state.SkipWithError("no seal");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SecretSeal64)->Unit(benchmark::kMicrosecond);

void BM_SecretOpen64(benchmark::State& state)
{
    root();
    char text[256];
    if (qostore_secret_seal(kSecret.data(), kSecret.size(), text, sizeof text) != 0) {
        state.SkipWithError("no seal");
        return;
    }
    char plain[128];
    size_t length = 0;
    for (auto _ : state) {
        if (qostore_secret_open(text, plain, sizeof plain, &length) != 0 || length != 64)
            state.SkipWithError("not opened");
        benchmark::DoNotOptimize(plain);
    }
}
BENCHMARK(BM_SecretOpen64)->Unit(benchmark::kMicrosecond);

}  // namespace
