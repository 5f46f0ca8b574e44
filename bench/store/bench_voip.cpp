// The IP-phone result with 30 full trace entries: its document built and
// written out as text, and read back from that text, in microseconds with
// our code's heap calls per pass; and its HTML report, in microseconds.
#include <benchmark/benchmark.h>

#include "base/kestacfg.h"
#include "bench/gui/MallocCount.h"
#include "store/StoreSecret.h"
#include "store/features/KestaVoipRecords.h"
#include "store/features/KestaVoipXml.h"

#include <mxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A root prefix of its own with the unit key in it; removed at exit.
class CVoipRoot {
public:
    CVoipRoot()
    {
        char name[] = "/tmp/bench_voip_XXXXXX";
        if (::mkdtemp(name))
            m_path = name;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_path.c_str());
        std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_path.c_str());
        ::setenv(QOSTORE_SECRET_KEYFILE_ENV, (m_path + "/etc/secret.key").c_str(), 1);
    }
    ~CVoipRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }

private:
    std::string m_path;
};

// Every value and every trace field full, the messages in lines.
void fill(CKestaResult_IpVoIP_IPPhone* phone)
{
    static CVoipRoot root;
    stIPC_VOIP_PhoneSetup setup;
    kestainit_voip_ipphone_setup(&setup);
    setup.set_password("bench-password");
    phone->setResult_meassetup(setup.data());
    auto* r = static_cast<stIPC_VOIP_PhoneResult*>(phone->getStoreBuffPtr());
    for (const record_field* f = stIPC_VOIP_Result::fields();
         f != stIPC_VOIP_Result::fields() + stIPC_VOIP_Result::fieldCount(); ++f)
        if (f->kind == RECORD_TEXT)
            record_put_text(r->data() + f->offset, f->width, "12345.67 pk/s");
    for (int i = 0; i < stIPC_VOIP_PhoneResult::traces_count; ++i) {
        stIPC_VOIP_TraceMsg* t = r->traces(i);
        std::memset(t->data() + t->header_offset, 'h', t->header_width);
        std::string message;
        while (message.size() + 40 < t->message_width)
            message += "Via: SIP/2.0/UDP <192.168.8.30>\r\n";
        t->set_message(message.c_str());
    }
    r->set_trace_num(stIPC_VOIP_PhoneResult::traces_count);
    phone->forceOBJValid(1);
}

std::string documentText(CKestaResult_IpVoIP_IPPhone& phone)
{
    mxml_node_t* tree = mxmlNewXML("1.0");
    mxml_node_t* data = mxmlNewElement(tree, "data");
    mxmlElementSetAttr(data, "type", "ipvoip-ipphone-result");
    mxmlElementSetAttr(data, "version", "1.0");
    phone.onSaveImpl(data, "bench");
    char* text = mxmlSaveAllocString(tree, MXML_NO_CALLBACK);
    std::string out = text ? text : "";
    std::free(text);
    mxmlDelete(tree);
    return out;
}

void BM_IPPhoneResultSave30(benchmark::State& state)
{
    CKestaResult_IpVoIP_IPPhone phone(1002);
    fill(&phone);
    long calls = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const long before = benchMallocCount();
        const std::string text = documentText(phone);
        calls += benchMallocCount() - before;
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["allocs/save"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IPPhoneResultSave30)->Unit(benchmark::kMicrosecond);

void BM_IPPhoneResultLoad30(benchmark::State& state)
{
    CKestaResult_IpVoIP_IPPhone phone(1002);
    fill(&phone);
    const std::string text = documentText(phone);
    CKestaResult_IpVoIP_IPPhone back(1002);
    long calls = 0;
    for (auto _ : state) {
        const long before = benchMallocCount();
        mxml_node_t* tree = mxmlLoadString(nullptr, text.c_str(), MXML_OPAQUE_CALLBACK);
        mxml_node_t* data = mxmlFindElement(tree, tree, "data", nullptr, nullptr, MXML_DESCEND);
        if (back.onLoadImpl(data, "bench", "ipvoip-ipphone-result", "1.0") != 0)
            state.SkipWithError("not loaded");
        mxmlDelete(tree);
        calls += benchMallocCount() - before;
    }
    if (static_cast<stIPC_VOIP_PhoneResult*>(back.getStoreBuffPtr())->trace_num() != 30)
        state.SkipWithError("traces lost");
    state.counters["allocs/load"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IPPhoneResultLoad30)->Unit(benchmark::kMicrosecond);

void BM_IPPhoneResultHtml30(benchmark::State& state)
{
    CKestaResult_IpVoIP_IPPhone phone(1002);
    fill(&phone);
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state)
        if (phone.dumpStore(out, "") != 0)
            state.SkipWithError("not dumped");
    std::fclose(out);
}
BENCHMARK(BM_IPPhoneResultHtml30)->Unit(benchmark::kMicrosecond);

}  // namespace
