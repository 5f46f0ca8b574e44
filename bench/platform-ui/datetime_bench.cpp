// The date page's clock at ten reports a second: one report 20005 through
// the page to its shown tab, with the same time (nothing to repaint) and
// with the seconds moving (one field repainted a report).
#include "bench/gui/BenchFrame.h"
#include "bench/gui/MallocCount.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaDateTimeRecord.h"
#include "platform-ui/shell/pages/KestaSetDateTimePage.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>

namespace {

class CDateBenchFrame : public CKestaMainFrame {
public:
    CDateBenchFrame() : CKestaMainFrame("bench frame", INADDR_LOOPBACK, 9, INADDR_LOOPBACK, 9) {}
    int isWithModule() override { return 0; }
};

void BM_DatePageReport(benchmark::State& state)
{
    guibench::withFrame<CDateBenchFrame>(state, [&](CDateBenchFrame& frame) {
        auto* page = new CKestaSetDateTimePage("set date&time");
        if (!page->createWindow(0, 0, 600, 360, 32206, &frame, WS_VISIBLE, 0)) {
            delete page;
            state.SkipWithError("no date page");
            return;
        }
        const bool moving = state.range(0) != 0;
        SKestaDateTime r;
        std::snprintf(r.zone, sizeof r.zone, "UTC");
        const int32_t tm[11] = {0, 30, 12, 15, 5, 126, 1, 165, 0, 0, 0};
        for (int i = 0; i < 11; ++i)
            r.tm[i] = tm[i];
        uint8_t bytes[SKestaDateTime::SIZE];
        auto report = [&](int n) {
            if (moving)
                r.tm[0] = n % 60;
            r.write(bytes);
            page->onTestReport(20005, 0, bytes, sizeof bytes);
        };
        for (int i = 0; i < 10; ++i)
            report(i);
        const long before = benchMallocCount();
        long reports = 0;
        for (auto _ : state)
            report(static_cast<int>(++reports));
        state.counters["allocs_per_report"] =
            reports ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(reports) : 0.0;
        delete page;
    });
}
BENCHMARK(BM_DatePageReport)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
