// Full-surface fills and copies: the cost of repainting a whole page.
#include "kit/kit.h"

#include <benchmark/benchmark.h>

namespace {

HDC memDc(int w, int h)
{
    return CreateMemDC(w, h, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
}

// FillBox over a whole 800 x 480 memory context.
void BM_FillBox800x480(benchmark::State& state)
{
    HDC dc = memDc(800, 480);
    gal_pixel c = 0;
    for (auto _ : state) {
        SetBrushColor(dc, c++ & 0xFFFF);
        FillBox(dc, 0, 0, 800, 480);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 800 * 480);
    DeleteMemDC(dc);
}
BENCHMARK(BM_FillBox800x480);

// A page drawn off screen copied onto the whole screen.
void BM_BitBltFullScreen(benchmark::State& state)
{
    int w = GetGDCapability(HDC_SCREEN, GDCAP_MAXX) + 1;
    int h = GetGDCapability(HDC_SCREEN, GDCAP_MAXY) + 1;
    HDC page = memDc(w, h);
    SetBrushColor(page, PIXEL_cyan);
    FillBox(page, 0, 0, w, h);
    for (auto _ : state) {
        BitBlt(page, 0, 0, 0, 0, HDC_SCREEN, 0, 0, ROP_SET);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * w * h);
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
    DeleteMemDC(page);
}
BENCHMARK(BM_BitBltFullScreen);

// The same between two 800 x 480 memory contexts.
void BM_BitBltMemory800x480(benchmark::State& state)
{
    HDC src = memDc(800, 480), dst = memDc(800, 480);
    for (auto _ : state) {
        BitBlt(src, 0, 0, 0, 0, dst, 0, 0, ROP_SET);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 800 * 480);
    DeleteMemDC(src);
    DeleteMemDC(dst);
}
BENCHMARK(BM_BitBltMemory800x480);

}  // namespace
