// The management port's network setup as a stored document: a save (the
// password sealed, the file and its HTML copy written and synced) and a
// load (the password opened), in microseconds, with the document's size.
#include <benchmark/benchmark.h>

#include "base/kestacfg.h"
#include "store/KestaStoreManager.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A root prefix of its own with the platform manager; removed at exit.
class CNetRoot {
public:
    CNetRoot()
    {
        char name[] = "/tmp/bench_netsetup_XXXXXX";
        if (::mkdtemp(name))
            m_path = name;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_path.c_str());
        std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_path.c_str());
        m_manager.initManager();
    }
    ~CNetRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::unique_ptr<CKestaProfile_NetSetup> make()
    {
        auto* setup = dynamic_cast<CKestaProfile_NetSetup*>(m_manager.allocStoreOBJ(1002, 10101));
        if (setup && setup->initDefault() == 0) {
            setup->setNetMode(KESTA_NETMODE_PPPOE);
            setup->getPtr_PPPoE()->set_username("kesta@example.com");
            setup->getPtr_PPPoE()->set_password("bench-password");
        }
        return std::unique_ptr<CKestaProfile_NetSetup>(setup);
    }
    std::string stored(const char* name) const
    {
        return m_path + "/home/kesta/kesta-prof/manport/network-setup/" + name;
    }

private:
    std::string m_path;
    CKestaStoreManager m_manager;
};

CNetRoot& root()
{
    static CNetRoot r;
    return r;
}

void BM_SaveManagementPortSetup(benchmark::State& state)
{
    auto setup = root().make();
    if (!setup) {
        state.SkipWithError("no network setup");
        return;
    }
    for (auto _ : state)
        if (setup->saveStore("bench") != 0) {
            state.SkipWithError("not saved");
            break;
        }
    std::error_code ec;
    state.counters["doc_bytes"] = static_cast<double>(std::filesystem::file_size(root().stored("bench"), ec));
}
BENCHMARK(BM_SaveManagementPortSetup)->Unit(benchmark::kMicrosecond);

void BM_LoadManagementPortSetup(benchmark::State& state)
{
    auto setup = root().make();
    if (!setup || setup->saveStore("bench") != 0) {
        state.SkipWithError("not saved");
        return;
    }
    for (auto _ : state)
        if (setup->loadStore("bench") != 0) {
            state.SkipWithError("not loaded");
            break;
        }
    std::error_code ec;
    state.counters["doc_bytes"] = static_cast<double>(std::filesystem::file_size(root().stored("bench"), ec));
}
BENCHMARK(BM_LoadManagementPortSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
