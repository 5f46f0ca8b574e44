// The WiFi records: a scan result of 32 access points written as its
// element and read back from that text, in microseconds with our code's
// heap calls per pass; and a ping result of the WiFi port saved with its
// connection (file and HTML copy written and synced), in microseconds.
#include <benchmark/benchmark.h>

#include "bench/gui/MallocCount.h"
#include "bench/store/BenchIpRoot.h"
#include "store/features/KestaWifiRecords.h"
#include "store/features/KestaWifiXml.h"

#include <mxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kWifiPort = 1003;

CBenchIpRoot& root()
{
    static CBenchIpRoot r("bench_wifi");
    return r;
}

// 32 access points, every text field full.
struct SScan {
    SScan()
    {
        header.set_flag_valid(1);
        header.set_flag_pass(1);
        header.set_ap_number(KESTA_WIFI_MAX_APS);
        for (int i = 0; i < KESTA_WIFI_MAX_APS; ++i) {
            stIPC_WIFISCAN_aprec& ap = records[i];
            const uint8_t bssid[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, static_cast<uint8_t>(i)};
            ap.set_bssid(bssid);
            std::memset(ap.data() + ap.essid_offset, 'A' + i % 26, ap.essid_width);
            ap.set_mode("Master");
            ap.set_channel(1 + i % 13);
            ap.set_with_enc(i % 2);
            ap.set_enctype("WPA2");
            ap.set_str_quality("70/70");
            ap.set_str_signal("-45 dBm");
            ap.set_str_noise("-95 dBm");
        }
    }
    stIPC_WIFISCAN_result header;
    stIPC_WIFISCAN_aprec records[KESTA_WIFI_MAX_APS];
};

std::string scanText(const SScan& scan)
{
    mxml_node_t* tree = mxmlNewXML("1.0");
    mxml_node_t* data = mxmlNewElement(tree, "data");
    mxml_save_wifiscanresult_v1(data, &scan.header, nullptr, scan.records);
    char* text = mxmlSaveAllocString(tree, MXML_NO_CALLBACK);
    std::string out = text ? text : "";
    std::free(text);
    mxmlDelete(tree);
    return out;
}

void BM_WifiScanResultWrite32(benchmark::State& state)
{
    const SScan scan;
    long calls = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const long before = benchMallocCount();
        const std::string text = scanText(scan);
        calls += benchMallocCount() - before;
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["allocs/write"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WifiScanResultWrite32)->Unit(benchmark::kMicrosecond);

void BM_WifiScanResultRead32(benchmark::State& state)
{
    const SScan scan;
    const std::string text = scanText(scan);
    SScan back;
    long calls = 0;
    for (auto _ : state) {
        const long before = benchMallocCount();
        mxml_node_t* tree = mxmlLoadString(nullptr, text.c_str(), MXML_OPAQUE_CALLBACK);
        mxml_load_wifiscanresult_v1(tree, &back.header, nullptr, back.records);
        mxmlDelete(tree);
        calls += benchMallocCount() - before;
    }
    if (back.header.ap_number() != KESTA_WIFI_MAX_APS ||
        std::memcmp(back.records, scan.records, sizeof scan.records) != 0)
        state.SkipWithError("records lost");
    state.counters["allocs/read"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WifiScanResultRead32)->Unit(benchmark::kMicrosecond);

void BM_WifiPingResultSave(benchmark::State& state)
{
    auto result = root().make<CKestaResult_IpPing_wifi>(12101, kWifiPort);
    auto setup = root().make<CKestaProfile_NetSetup_wifi>(10101, kWifiPort);
    if (!result || !setup || setup->initDefault() != 0) {
        state.SkipWithError("no WiFi ping result");
        return;
    }
    stIPC_WIFICONN_setup* conn = setup->getPtr_WiFiPortSet();
    conn->set_essid("Lab-AP");
    conn->set_with_enc(1);
    conn->set_enctype("WPA2");
    conn->set_enckey("bench-key");
    result->getPtr_Result()->set_pkt_sent(10);
    result->getPtr_Result()->set_pkt_recv(9);
    auto* status = dynamic_cast<CKestaResult_NetStat_wifi*>(result->getNetStatOBJ(1));
    status->fillSetup(setup.get());
    status->getPtr_WiFiPortStat()->set_essid("Lab-AP");
    status->getPtr_WiFiPortStat()->set_channel(6);
    result->forceOBJValid(1);
    for (auto _ : state)
        if (result->saveStore("bench") != 0) {
            state.SkipWithError("not saved");
            break;
        }
    std::error_code ec;
    state.counters["doc_bytes"] =
        static_cast<double>(std::filesystem::file_size(root().home("kesta-rslt/wifiport/ipping-result/bench"), ec));
    state.counters["html_bytes"] = static_cast<double>(
        std::filesystem::file_size(root().home("../fileman/kesta/kesta-rslt/wifiport/ipping-result/bench.html"), ec));
}
BENCHMARK(BM_WifiPingResultSave)->Unit(benchmark::kMicrosecond);

}  // namespace
