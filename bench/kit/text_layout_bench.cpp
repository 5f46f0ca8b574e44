// Laying out and drawing a page of text (800 x 460, the 15-pixel system font
// and the 17-pixel UI font) with warm and cold glyph caches.
#include "kit/kit.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Whole paragraphs are added until the text holds at least 3000 bytes, so it runs a little past
// that and ends in a line break.
std::string pageText()
{
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows,
    // and the f of "fung" is one.
    const std::string para = "Measurement results of port 1: 2048 kbit/s, HDB3, framed, CRC-4 on. Errored seconds 0, "
                             "severely errored seconds 0, unavailable seconds 0. Pr\xC3\xBC"
                             "fung l\xC3\xA4uft seit 00:12:41; "
                             "Bitfehlerrate 1.0E-9.\tAlarm: none.\n";
    std::string text;
    while (text.size() < 3000)
        text += para;
    return text;
}

struct Page {
    HDC dc = CreateMemDC(800, 460, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
    std::string text = pageText();
    ~Page() { DeleteMemDC(dc); }
};

// Shared by the layout and drawing runs, so both wrap the text and expand its tabs alike.
const UINT kFormat = DT_WORDBREAK | DT_EXPANDTABS;

void BM_LayoutPage(benchmark::State& st)
{
    Page p;
    PLOGFONT f = CreateLogFontByName("qpf-quor-rrncnn-5-17-UTF-8");
    SelectFont(p.dc, f);
    for (auto _ : st) {
        // Made anew in each iteration because DT_CALCRECT writes the measured size back into the
        // rectangle, which would change the wrapping width of the next pass.
        RECT rc{10, 10, 790, 450};
        benchmark::DoNotOptimize(DrawText(p.dc, p.text.c_str(), -1, &rc, kFormat | DT_CALCRECT));
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(p.text.size()));
    // The context must let go of the font before DestroyLogFont frees it, as the Page still holds
    // the context until the function ends.
    SelectFont(p.dc, GetSystemFont(SYSLOGFONT_DEFAULT));
    DestroyLogFont(f);
}
BENCHMARK(BM_LayoutPage);

// No font is selected here, so the text comes out in the font a new memory context starts with.
// Each pass draws over the one before, without clearing.
void BM_DrawPage(benchmark::State& st)
{
    Page p;
    SetBkMode(p.dc, BM_TRANSPARENT);
    for (auto _ : st) {
        RECT rc{10, 10, 790, 450};
        benchmark::DoNotOptimize(DrawText(p.dc, p.text.c_str(), -1, &rc, kFormat));
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(p.text.size()));
}
BENCHMARK(BM_DrawPage);

// A fresh strike each time: every glyph is rendered by FreeType once.
void BM_LayoutPageColdCache(benchmark::State& st)
{
    Page p;
    for (auto _ : st) {
        // Making and destroying the font are inside the timing, so the figure is for both of these
        // and the layout.
        PLOGFONT f = CreateLogFontByName("qpf-bench-rrncnn-6-18-UTF-8");
        SelectFont(p.dc, f);
        RECT rc{10, 10, 790, 450};
        benchmark::DoNotOptimize(DrawText(p.dc, p.text.c_str(), -1, &rc, kFormat | DT_CALCRECT));
        SelectFont(p.dc, GetSystemFont(SYSLOGFONT_DEFAULT));
        DestroyLogFont(f);
    }
}
BENCHMARK(BM_LayoutPageColdCache);

void BM_TextExtentLine(benchmark::State& st)
{
    Page p;
    // The first 100 bytes end inside "severely errored" and are plain ASCII, so the cut splits no
    // UTF-8 character.
    const std::string line = p.text.substr(0, 100);
    for (auto _ : st) {
        SIZE s;
        benchmark::DoNotOptimize(GetTextExtent(p.dc, line.c_str(), -1, &s));
    }
}
BENCHMARK(BM_TextExtentLine);

}  // namespace
