// Saving a 440 x 280 report graph as PNG at the compression levels 0, 3
// (the kit's start value) and 9.
#include <benchmark/benchmark.h>

#include "gui/kit-ext/KitOptions.h"
#include "gui/report-graphics/CGraphicDC.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The graph a result report carries: grid, frame, curve and labels.
void drawGraph(CGraphicDC& dc)
{
    dc.setBrushColor(CGraphicDC::RGB2Pixel(255, 255, 255, 255));
    dc.fillBox(0, 0, 440, 280);
    dc.setPenColor(CGraphicDC::RGB2Pixel(200, 200, 200, 255));
    for (int x = 40; x <= 420; x += 38)
        dc.lineEx(x, 30, x, 250);
    for (int y = 30; y <= 250; y += 44)
        dc.lineEx(40, y, 420, y);
    dc.setPenColor(CGraphicDC::RGB2Pixel(0, 0, 0, 255));
    dc.rectangle(40, 30, 420, 250);
    dc.setPenColor(CGraphicDC::RGB2Pixel(200, 0, 0, 255));
    dc.moveTo(40, 250);
    for (int i = 0; i <= 380; i += 4)
        dc.lineTo(40 + i, 140 + ((i * 37) % 90) - 45);
    dc.setBkMode(BM_TRANSPARENT);
    dc.textOut(150, 8, "BERT errors per second", 0);
}

void BM_SaveReportGraph(benchmark::State& state)
{
    static const bool gdi = InitGDI();
    benchmark::DoNotOptimize(gdi);
    std::vector<int32_t> opts(QUORSPEC_MG_OPTS_WORDS, 0);
    opts[QUORSPEC_OPT_PNGLEVEL] = static_cast<int32_t>(state.range(0));
    quorspec_mg_opts = opts.data();
    char dir[] = "/tmp/bench_graph_XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("no folder");
        return;
    }
    const std::string path = std::string(dir) + "/graph.png";
    CGraphicDC dc(nullptr, 440, 280);
    drawGraph(dc);
    for (auto _ : state)
        if (dc.saveAsImage(path.c_str(), 0, 0, 0, 0) != 1)
            state.SkipWithError("save failed");
    std::error_code ec;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, ec));
    state.SetItemsProcessed(state.iterations());
    quorspec_mg_opts = nullptr;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveReportGraph)->Arg(0)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
