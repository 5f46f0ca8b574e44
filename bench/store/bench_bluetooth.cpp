// The Bluetooth helpers the pages call for every listed service and device,
// in nanoseconds per call; and a pair profile with its sealed link key, its
// document built and written out as text and read back from that text, in
// microseconds (the file's write and fsync are the store's, measured
// elsewhere).
#include <benchmark/benchmark.h>

#include "bench/store/BenchIpRoot.h"
#include "store/StoreSecret.h"
#include "store/features/KestaBluetoothRecords.h"
#include "store/features/KestaBthHelpers.h"

#include <mxml.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A root prefix with its own unit key; removed at exit.
CBenchIpRoot& root()
{
    static CBenchIpRoot r("bench_bluetooth");
    static const bool keyed = [] {
        ::setenv(QOSTORE_SECRET_KEYFILE_ENV, (std::string(kesta_fakeroot) + "/etc/secret.key").c_str(), 1);
        return true;
    }();
    (void)keyed;
    return r;
}

void BM_BthSrvClass2Str(benchmark::State& state)
{
    qo_uuid_t uuids[3];
    const uint16_t classes[2] = {0x1103, 0x1234};
    for (int i = 0; i < 2; ++i) {
        uuids[i].set_type(KESTA_BTH_UUID16);
        uuids[i].value()[0] = static_cast<uint8_t>(classes[i]);
        uuids[i].value()[1] = static_cast<uint8_t>(classes[i] >> 8);
    }
    uuids[2].set_type(KESTA_BTH_UUID128);
    std::memset(uuids[2].value(), 0x5A, 16);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(_bth_srvclass2str(&uuids[i++ % 3]));
}
BENCHMARK(BM_BthSrvClass2Str)->Unit(benchmark::kNanosecond);

void BM_BthStrToBdaddr(benchmark::State& state)
{
    const char* texts[2] = {"06:05:04:03:02:01", "0A-1B-2C-3D-4E-5F"};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(_bth_str_to_bdaddr(texts[i++ % 2]));
}
BENCHMARK(BM_BthStrToBdaddr)->Unit(benchmark::kNanosecond);

void keyedPair(CKestaProfile_BTH_Pair* pair)
{
    pair->initDefault();
    auto& s = *static_cast<stIPC_bthpair_setting*>(pair->getStoreBuffPtr());
    const uint8_t phone[6] = {0x13, 0x71, 0xDA, 0x7D, 0x1A, 0x00};
    uint8_t key[16];
    for (int i = 0; i < 16; ++i)
        key[i] = static_cast<uint8_t>(i * 17 + 1);
    s.set_pair_bdaddr(phone);
    s.set_pair_linkkey(key);
    s.set_with_key(1);
}

std::string documentText(CKestaProfile_BTH_Pair& pair)
{
    mxml_node_t* tree = mxmlNewXML("1.0");
    mxml_node_t* data = mxmlNewElement(tree, "data");
    mxmlElementSetAttr(data, "port", "bthport");
    std::string out;
    if (pair.onSaveImpl(data, "bench") == 0) {
        char* text = mxmlSaveAllocString(tree, MXML_NO_CALLBACK);
        out = text ? text : "";
        std::free(text);
    }
    mxmlDelete(tree);
    return out;
}

void BM_BthPairSaveSealed(benchmark::State& state)
{
    root();
    CKestaProfile_BTH_Pair pair;
    keyedPair(&pair);
    for (auto _ : state) {
        const std::string text = documentText(pair);
        if (text.find("enc1:") == std::string::npos)
            state.SkipWithError("no sealed key");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_BthPairSaveSealed)->Unit(benchmark::kMicrosecond);

void BM_BthPairLoadSealed(benchmark::State& state)
{
    root();
    CKestaProfile_BTH_Pair pair;
    keyedPair(&pair);
    const std::string text = documentText(pair);
    CKestaProfile_BTH_Pair back;
    for (auto _ : state) {
        mxml_node_t* tree = mxmlLoadString(nullptr, text.c_str(), MXML_OPAQUE_CALLBACK);
        mxml_node_t* data = mxmlFindElement(tree, tree, "data", nullptr, nullptr, MXML_DESCEND);
        if (back.onLoadImpl(data, "bench", "bthpair-setup", "1.0") != 0)
            state.SkipWithError("not loaded");
        mxmlDelete(tree);
    }
    if (!static_cast<stIPC_bthpair_setting*>(back.getStoreBuffPtr())->with_key())
        state.SkipWithError("the key did not open");
}
BENCHMARK(BM_BthPairLoadSealed)->Unit(benchmark::kMicrosecond);

}  // namespace
