// The companion connection page's blocking steps on the user-interface
// thread: a scan of a 16 KiB lease file (µs), and one start with the init
// script's stand-in (ms), the thread's wait for the script included.
#include "base/kestacfg.h"
#include "platform-ui/iptools/KestaPlexaEZConnPage.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class CRoot {
public:
    CRoot()
    {
        char tmpl[] = "/tmp/plexa-bench-XXXXXX";
        if (mkdtemp(tmpl))
            m_dir = tmpl;
        for (const char* d : {"/usr/etc/init.d", "/var/etc", "/var/db", "/var/log"})
            fs::create_directories(m_dir + d);
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_dir.c_str());
    }
    ~CRoot()
    {
        kesta_fakeroot[0] = '\0';
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    const std::string& dir() const { return m_dir; }

private:
    std::string m_dir;
};

void BM_LeaseScan16KiB(benchmark::State& state)
{
    CRoot root;
    std::string file;
    for (int i = 0; file.size() < 16 * 1024; ++i)
        file += "lease 10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1) +
                " {\n  starts 2 2026/12/29 12:00:00;\n  ends 3 2026/12/30 12:00:00;\n"
                "  binding state active;\n  hardware ethernet 00:1b:21:3c:4d:5e;\n  uid \"\\001\";\n}\n";
    file.resize(16 * 1024);
    std::ofstream(root.dir() + "/var/db/dhcpd.leases", std::ios::binary) << file;
    for (auto _ : state) {
        CKestaPlexaEZConnPage::detectDHCPLeases();
        benchmark::DoNotOptimize(CKestaPlexaEZConnPage::m_szDhcpClientInfo[0]);
    }
    state.SetLabel(CKestaPlexaEZConnPage::m_bDhcpConnected ? "leases found" : "no lease");
}
BENCHMARK(BM_LeaseScan16KiB)->Unit(benchmark::kMicrosecond);

void BM_StartWithTheStandInScript(benchmark::State& state)
{
    CRoot root;
    const std::string script = root.dir() + "/usr/etc/init.d/dhcpd";
    fs::copy_file(DHCP_SERVER_INIT, script, fs::copy_options::overwrite_existing);
    ::chmod(script.c_str(), 0755);
    for (auto _ : state)
        CKestaPlexaEZConnPage::switchDHCPService(1, 0);
    CKestaPlexaEZConnPage::m_bDhcpdRunning = 0;
}
BENCHMARK(BM_StartWithTheStandInScript)->Unit(benchmark::kMillisecond);

}  // namespace
