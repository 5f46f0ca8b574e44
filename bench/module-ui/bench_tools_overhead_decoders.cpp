// The decoding byte boxes' getters and the K2 box's refresh:
//   BM_ByteDecoders  every getter over all 256 codes, in SDH naming with
//                    linear APS (/0) and SONET naming with ring APS (/1);
//                    ns per decode, allocations per decode
//   BM_K2BoxRefresh  one half-second refresh of an analyser's K2 box whose
//                    byte did not change (no field set, nothing repaints)
#include <benchmark/benchmark.h>

#include "bench/engine_measure/AllocationCount.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/tools/overhead/CC2MsgBox.h"
#include "module-ui/tools/overhead/CS1MsgBox.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/CV5MsgBox.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"

namespace {

// Zero-based row 4, column 6 in rows of nine: 9 * 4 + 6 = 42 of the 81 bytes. The K2 box below is
// given the same 4 and 6, so the two must change together.
constexpr uint32_t kK2 = 9 * 4 + 6;

// The port's naming and APS decoding on parameters of the benchmark's own.
class CModes {
public:
    // The members are already built when this body runs, so the port 0 globals can be pointed at
    // them here. The old pointers are saved first, for the destructor to put back.
    CModes(bool sonetNaming, bool ringDecode)
    {
        m_savedSonet = ppParamSonetMode[0];
        m_savedDecode = ppParamRxSdhApsDecode[0];
        ppParamSonetMode[0] = &sonet;
        ppParamRxSdhApsDecode[0] = &decode;
        // Both values are written between StartWrite and the vote, and Execute runs only if the
        // vote passes.
        manager.StartWrite(0);
        sonet.Write(sonetNaming, 0);
        decode.Write(ringDecode ? 1 : 0, 0);
        if (manager.Vote(0))
            manager.Execute(0);
    }
    // This body runs before the members are destroyed, so the globals stop pointing at them while
    // they still exist.
    ~CModes()
    {
        ppParamSonetMode[0] = m_savedSonet;
        ppParamRxSdhApsDecode[0] = m_savedDecode;
    }

private:
    // Declaration order matters: the manager takes the logger's address and both parameters take
    // the manager's, and destruction runs in reverse.
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CBoolParameter sonet{&manager, "BENCH:SONET", nullptr, false};
    CEnumParameter decode{&manager, 2, "BENCH:APS:DEC", nullptr, nullptr, 0};
    CBoolParameter* m_savedSonet;
    CEnumParameter* m_savedDecode;
};

void BM_ByteDecoders(benchmark::State& state)
{
    // One argument sets both flags, so the two mixed combinations are not measured.
    CModes modes(state.range(0) != 0, state.range(0) != 0);
    uint64_t allocations = 0;
    size_t length = 0;
    TakeAllocationCount();
    for (auto _ : state) {
        CountAllocations(true);
        for (int code = 0; code < 256; ++code) {
            const char* texts[] = {CC2MsgBox::getC2Message(0, code), CV5MsgBox::getV5Message(code),
                                   CK1MsgBox::getK1Message(0, code), CK2MsgBox::getK2Path(0, static_cast<char>(code)),
                                   CK2MsgBox::getK2Message(0, code), CS1MsgBox::getS1Message(0, code)};
            // Reading each text's first character uses every result; a null text adds nothing.
            for (const char* t : texts)
                length += t ? t[0] : 0;
        }
        CountAllocations(false);
        allocations += TakeAllocationCount();
    }
    benchmark::DoNotOptimize(length);
    // The 6 is the number of entries in texts, giving 1536 decodes per pass; a getter added there
    // must be counted here.
    const double decodes = 256.0 * 6;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * decodes));
    // The inverted rate is seconds per decode: 1000 passes in 0.1536 s give 1e-7, or 100 ns.
    state.counters["ns/decode"] = benchmark::Counter(static_cast<double>(state.iterations()) * decodes,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / decodes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ByteDecoders)->Arg(0)->Arg(1);

void BM_K2BoxRefresh(benchmark::State& state)
{
    // Declared before the box, so the globals are restored only after the box is gone.
    CModes modes(false, false);
    CResultManager results;
    CUint8ArrayResult soh(&results, "BENCH:SOH", 81, false);
    CUint8ArrayResult* table[1] = {&soh};
    CRxUint8MultiArrayAccess access(table, nullptr, 9, 1);
    // Written once and never again, so each timed refresh meets the same byte.
    soh.Write(kK2, 0x15, 0);
    soh.Validate(0);
    withFrame(state, [&](CBenchFrame& frame) {
        CK2MsgBox box(0, "Byte Decoder", "K2", &access, 4, 6, 0, false);
        if (!box.createWindow(0, 0, 660, 420, CK2MsgBox::PAGE_ID, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no box window");
            return;
        }
        // Handles the messages left from creating the window, so that the first painting stays out
        // of the loop.
        drain();
        TakeAllocationCount();
        uint64_t allocations = 0, fields = 0;
        for (auto _ : state) {
            CountAllocations(true);
            fields += static_cast<uint64_t>(box.frame().refresh(&box, false));
            CountAllocations(false);
            allocations += TakeAllocationCount();
        }
        state.counters["fields"] = benchmark::Counter(static_cast<double>(fields), benchmark::Counter::kAvgIterations);
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        // The window goes and its messages are drained while box and frame still exist.
        box.destroyWindow(0);
        drain();
    });
}
BENCHMARK(BM_K2BoxRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
