// An IP test result's network snapshot: taking it (the status object made,
// then the setup and the port's status copied in) and writing it as the
// result's environment sections, in microseconds with our own code's heap
// calls each (the XML library's own are not counted).
#include <benchmark/benchmark.h>

#include "bench/gui/MallocCount.h"
#include "store/iptools/KestaResult_IpTools.h"

#include <mxml.h>

#include <cstdlib>
#include <cstring>

namespace {
// A management-port result, as a ping result of that port would be.
class CBenchResult : public CKestaResult_IpTools {
public:
    CBenchResult() : CKestaResult_IpTools(1002) {}
    CKestaResult_NetStat* allocNetStatOBJ() override { return new CKestaResult_NetStat_EthComm(getStorePortID()); }
};

// The port's setup and status as its network client holds them.
struct SPort {
    SPort() : setup(1002), status(1002)
    {
        setup.onInitImpl();
        setup.setNetMode(KESTA_NETMODE_IPV4);
        setup.getPtr_PPPoE()->set_username("kesta@example.com");
        stIPC_IPV4_result* r = status.getPtr_IPv4();
        r->set_allstep(KESTA_STEP_PASS);
        r->set_iptype(1);
        const uint8_t address[4] = {192, 0, 2, 10};
        const uint8_t mask[4] = {255, 255, 255, 0};
        r->set_ipaddr(address);
        r->set_ipmask(mask);
        status.getPtr_PortStat()->set_state(6);
        status.fillSetup(&setup);
    }
    CKestaProfile_NetSetup_EthComm setup;
    CKestaResult_NetStat_EthComm status;
};

void BM_TakeNetworkSnapshot(benchmark::State& state)
{
    SPort port;
    CBenchResult result;
    const long before = benchMallocCount();
    for (auto _ : state) {
        result.cleanup();
        CKestaResult_NetStat* own = result.getNetStatOBJ(1);
        own->fillSetup(&port.setup);
        own->fillResult(&port.status);
        benchmark::DoNotOptimize(own);
    }
    state.counters["allocs/snapshot"] =
        benchmark::Counter(static_cast<double>(benchMallocCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TakeNetworkSnapshot)->Unit(benchmark::kMicrosecond);

void BM_SaveEnvironmentSections(benchmark::State& state)
{
    SPort port;
    CBenchResult result;
    CKestaResult_NetStat* own = result.getNetStatOBJ(1);
    own->fillSetup(&port.setup);
    own->fillResult(&port.status);
    size_t bytes = 0;
    const long before = benchMallocCount();
    for (auto _ : state) {
        mxml_node_t* doc = mxmlNewXML("1.0");
        mxml_node_t* data = mxmlNewElement(doc, "data");
        result.onSaveImpl_envsetup(data, "bench");
        result.onSaveImpl_envresult(data, "bench");
        benchmark::DoNotOptimize(data);
        if (bytes == 0) {
            state.PauseTiming();
            char* text = mxmlSaveAllocString(data, MXML_NO_CALLBACK);
            bytes = text ? std::strlen(text) : 0;
            std::free(text);
            state.ResumeTiming();
        }
        mxmlDelete(doc);
    }
    state.counters["allocs/save"] =
        benchmark::Counter(static_cast<double>(benchMallocCount() - before) / static_cast<double>(state.iterations()));
    state.counters["xml_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveEnvironmentSections)->Unit(benchmark::kMicrosecond);

}  // namespace
