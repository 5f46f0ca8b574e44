// The report images: one 440 x 280 jitter transfer graph of an STM-1 port
// drawn and saved, and the pulse section of a 2 Mbit/s port with its two
// images written beside a report (ms).
#include "bench/module-ui/PulseSlots.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "gui/report-graphics/CGraphicDC.h"
#include "gui/report-graphics/KestaHtmlGui.h"
#include "module-ui/report/HtmlGraphs.h"
#include "module-ui/report/HtmlImage.h"
#include "module-ui/report/HtmlSingle.h"
#include "module-ui/report/tests/support/SlotObjects.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Owns a temporary folder for as long as the object lives. Both benchmarks declare it first, so it
// is removed last, after the report in it has been closed.
class CBenchFolder {
public:
    CBenchFolder()
    {
        // This must be a writable array, because mkdtemp replaces the X characters in place. If it
        // fails, the path stays empty and the destructor removes nothing.
        char pattern[] = "/tmp/bench_report_graphs_XXXXXX";
        if (::mkdtemp(pattern))
            m_path = pattern;
    }
    ~CBenchFolder()
    {
        // The error_code form reports a failed removal without throwing out of the destructor.
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void BM_JtfGraphImage(benchmark::State& state)
{
    CBenchFolder folder;
    SequenceMasksCtor();
    reporttest::CSlotObjects o;
    o.flag(ppParamRxSdhStm1o, true);
    // Six values are given, and the result number below is set to 6 to match them; change both
    // together.
    o.values(ppResultJtfValue, {0.05f, 0.0f, -0.5f, -2.0f, -8.0f, -20.0f}, kJtfScanPoints);
    o.count(ppResultJtfResultNumber, 6);
    FILE* report = std::fopen((folder.path() + "/r.html").c_str(), "w");
    std::unique_ptr<CGraphicDC> dc(AllocGraphicDC(440, 280));
    // A failure here skips the loop but still runs into the shared clean-up below, which copes
    // with either one being null.
    if (!report || !dc) {
        state.SkipWithError("no report or context");
    } else {
        for (auto _ : state) {
            // The graph is built anew in each pass, so its construction is timed with the drawing
            // and saving. The context and the open report are reused throughout.
            CJtfHtmlGraph graph(0);
            if (html_dump_image(report, dc.get(), "jtf-", [&graph](CGraphicDC* d) { graph.onPaint(d); }) != 0)
                state.SkipWithError("not saved");
        }
    }
    if (report)
        std::fclose(report);
    // Released by hand because the unique_ptr would otherwise free the context at the end of the
    // function, after the graphics library has been shut down.
    dc.reset();
    kestahtml_TerminateGUI();
    // One item per pass, so the output also shows images per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JtfGraphImage)->Unit(benchmark::kMillisecond);

void BM_PulseReport(benchmark::State& state)
{
    CBenchFolder folder;
    reporttest::CSlotObjects o;
    PassedE1Pulse(o);
    FILE* report = std::fopen((folder.path() + "/r.html").c_str(), "w");
    // Nothing is open yet at this point, so a plain return is enough; the folder still removes
    // itself.
    if (!report) {
        state.SkipWithError("no report");
        return;
    }
    // Each pass writes the whole section, with both images, to the same open report; any result
    // other than 0 marks the run as failed.
    for (auto _ : state)
        if (html_dumpresult_pulse(0, report, "2g5Sdh-result", 1) != 0)
            state.SkipWithError("not saved");
    std::fclose(report);
    kestahtml_TerminateGUI();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PulseReport)->Unit(benchmark::kMillisecond);

}  // namespace
