// The test interface: manual clock, queue pump and delivery trace.
#include "platform/kit/src/Clock.h"
#include "platform/kit/src/Dc.h"
#include "platform/kit/src/FontRegistry.h"
#include "platform/kit/src/GlyphCache.h"
#include "platform/kit/src/MsgQueue.h"
#include "platform/kit/src/Rect.h"
#include "platform/kit/src/TextLayout.h"
#include "platform/kit/src/Trace.h"
#include "platform/kit/src/WinRec.h"

#include "kit/messages.h"
#include "kit/testing.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace kit {

namespace {

// What a test asked the kit to record: kept from start to the next start.
template <typename Entry>
struct RecordLog {
    // Guards entries; the atomic flag can be read without it.
    std::mutex mu;
    std::atomic<bool> on{false};
    std::vector<Entry> entries;

    // The old entries are dropped here and not when recording stops, so a test can stop first and
    // read them afterwards.
    void start()
    {
        std::lock_guard<std::mutex> lk(mu);
        entries.clear();
        on.store(true);
    }
    // Does not look at the flag: whether to record is the caller's decision.
    void add(const Entry& e)
    {
        std::lock_guard<std::mutex> lk(mu);
        entries.push_back(e);
    }
    int count()
    {
        std::lock_guard<std::mutex> lk(mu);
        return static_cast<int>(entries.size());
    }
    BOOL get(int index, Entry* entry)
    {
        std::lock_guard<std::mutex> lk(mu);
        // Valid indexes run from 0 to count() - 1; for another index or a null pointer the
        // caller's entry is left untouched.
        if (!entry || index < 0 || static_cast<size_t>(index) >= entries.size())
            return FALSE;
        *entry = entries[static_cast<size_t>(index)];
        return TRUE;
    }
};

RecordLog<KIT_TRACE_ENTRY>& traceLog()
{
    // Allocated once and not deleted, so a thread that still delivers messages while the process
    // exits finds a live log.
    static auto* t = new RecordLog<KIT_TRACE_ENTRY>;
    return *t;
}

RecordLog<KIT_TEXT_OVERFLOW>& textLog()
{
    static auto* t = new RecordLog<KIT_TEXT_OVERFLOW>;
    return *t;
}

}  // namespace

bool textWatched()
{
    return textLog().on.load();
}

namespace {

// A shared edge still counts as inside: 10..50 fits in 0..50.
bool inside(const RECT& r, const RECT& box)
{
    return r.left >= box.left && r.right <= box.right && r.top >= box.top && r.bottom <= box.bottom;
}

// The pixels of the line's glyphs, both ways; empty for a line without ink.
RECT inkPixels(const CFontUse& font, const CTextLayout& layout, const CTextLine& l)
{
    RECT r{0, 0, 0, 0};
    for (int i = l.first; i < l.end; ++i) {
        const CLayoutChar& c = layout.chars[i];
        if (c.kind != CCharKind::Glyph)
            continue;
        const CGlyph* g = nullptr;
        font.strike->glyphs(&c.cp, 1, &g);
        if (g->width <= 0 || g->rows <= 0)
            continue;
        // The same arithmetic as in drawTextLine, so the result matches the drawn pixels: line y
        // 10, ascent 12 and glyph top 9 put the first row at 10 + 12 - 9 = 13.
        const int x = l.x + c.x + g->left;
        const int y = l.y + layout.ascent - g->top;
        r = rectUnion(r, RECT{x, y, x + g->width, y + g->rows});
    }
    return r;
}

// The first child window that hides some of the ink the box lets through.
const RECT* coverOf(const CDcRec& dc, const RECT& ink, const RECT& box)
{
    // Ink that the box cuts off anyway cannot be hidden by a child, so only the rest is tested.
    // The pointer returned refers into dc.covers.
    const RECT drawn = rectIntersect(ink, box);
    if (rectEmpty(drawn))
        return nullptr;
    for (const RECT& c : dc.covers)
        if (!rectEmpty(rectIntersect(drawn, c)))
            return &c;
    return nullptr;
}

}  // namespace

// Adds one entry for each line whose advance box or ink leaves its allowed area, or whose ink lies
// under a child window. It does not test whether the watch is on; that is what textWatched is for.
void traceText(const CDcRec& dc, const CFontUse& font, const CTextLayout& layout, const char* text, const RECT& within,
               bool inkFree)
{
    if (dc.kind == DC_KIND_MEMORY || dc.kind == DC_KIND_SCREEN || layout.empty || !text)
        return;
    const RECT& s = dc.shown;
    const RECT box{std::max<int>(within.left, s.left), std::max<int>(within.top, s.top),
                   std::min<int>(within.right, s.right), std::min<int>(within.bottom, s.bottom)};
    // With inkFree the ink may spill sideways as far as the shown area, but the line's advance box
    // must still fit in box.
    const RECT inkBox = inkFree ? RECT{s.left, box.top, s.right, box.bottom} : box;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const CTextLine& l = layout.lines[i];
        if (l.width <= 0)
            continue;
        RECT line{l.x, l.y, l.x + l.width, l.y + layout.lineHeight};
        // The ink across (a hook or a slant may reach beyond the advance).
        const RECT pixels = inkPixels(font, layout, l);
        // Only the sides are widened below; ink above or below the line's height does not count as
        // overflow.
        RECT ink = line;
        if (!rectEmpty(pixels)) {
            ink.left = std::min(ink.left, pixels.left);
            ink.right = std::max(ink.right, pixels.right);
        }
        // A child of the window over the glyphs hides them as a short box cuts them.
        const RECT* cover = coverOf(dc, pixels, inkBox);
        if (inside(line, box) && inside(ink, inkBox) && !cover)
            continue;
        // Must come before the child's edges are compared with line.left, so that overhanging ink
        // counts as part of the line there.
        line.left = std::min(line.left, ink.left);
        line.right = std::max(line.right, ink.right);
        KIT_TEXT_OVERFLOW e{};
        e.hwnd = dc.hwnd;
        const int from = l.first < static_cast<int>(layout.chars.size()) ? layout.chars[l.first].pos : 0;
        // One byte less than the buffer, which e{} has zeroed, keeps the text terminated. The cut
        // is by bytes and can split a UTF-8 character.
        const int bytes = std::min<int>(layout.lineBytes(i), static_cast<int>(sizeof e.text) - 1);
        std::memcpy(e.text, text + from, static_cast<size_t>(std::max(bytes, 0)));
        e.line = line;
        // In a wide box, a line at 10..60 with a child at 40..80 ends up with box.right 40; with a
        // child at 0..20 it gets box.left 20.
        e.box = box;
        // The box as the child leaves it: what lies before the child's edge.
        if (cover && cover->left > line.left)
            e.box.right = std::min<int>(e.box.right, cover->left);
        else if (cover)
            e.box.left = std::max<int>(e.box.left, cover->right);
        textLog().add(e);
    }
}

// Needs no layout: the box alone is compared with the shown area. Across, a box of 10..50 in a
// shown area of 0..40 is recorded with e.box 10..40.
void traceCutBox(const CDcRec& dc, const char* text, const RECT& box)
{
    if (dc.kind == DC_KIND_MEMORY || dc.kind == DC_KIND_SCREEN || !text || box.left >= box.right ||
        box.top >= box.bottom)
        return;
    const RECT& s = dc.shown;
    if (inside(box, s))
        return;
    KIT_TEXT_OVERFLOW e{};
    e.hwnd = dc.hwnd;
    std::snprintf(e.text, sizeof e.text, "%s", text);
    if (char* end = std::strchr(e.text, '\n'))
        *end = 0;
    e.line = box;
    e.box = RECT{std::max<int>(box.left, s.left), std::max<int>(box.top, s.top), std::min<int>(box.right, s.right),
                 std::min<int>(box.bottom, s.bottom)};
    textLog().add(e);
}

void traceDelivery(HWND hwnd, int message, WPARAM wParam, LPARAM lParam)
{
    // Testing the flag first spares each delivery the lock while no trace runs.
    if (traceLog().on.load())
        traceLog().add(KIT_TRACE_ENTRY{hwnd, message, wParam, lParam});
}

}  // namespace kit

using namespace kit;

extern "C" {

void kit_test_set_manual_clock(BOOL manual)
{
    // The clock changes before the queues wake, so a woken thread already reads the new time.
    clock::setManual(manual != FALSE);
    wakeAllQueues();
}

void kit_test_advance_ticks(unsigned int ticks)
{
    clock::advance(ticks);
    wakeAllQueues();
}

// Runs until no message is left, so messages that handlers post to this thread during the loop are
// dispatched and counted too.
int kit_test_pump(void)
{
    int n = 0;
    MSG msg;
    while (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++n;
    }
    return n;
}

// Lists the windows from the end of zorder to its start. The count goes on past max: with three
// windows and max 2, two handles are written and 3 is returned, so a null out serves to ask for
// the size.
int kit_test_main_windows(HWND* out, int max)
{
    kit::CKitState& st = kit::state();
    std::lock_guard<std::mutex> lk(st.mu);
    int n = 0;
    for (auto it = st.zorder.rbegin(); it != st.zorder.rend(); ++it, ++n)
        if (out && n < max)
            out[n] = (*it)->handle;
    return n;
}

void kit_test_trace_start(void)
{
    traceLog().start();
}

void kit_test_trace_stop(void)
{
    traceLog().on.store(false);
}

int kit_test_trace_count(void)
{
    return traceLog().count();
}

BOOL kit_test_trace_get(int index, KIT_TRACE_ENTRY* entry)
{
    return traceLog().get(index, entry);
}

void kit_test_text_watch_start(void)
{
    textLog().start();
}

void kit_test_text_watch_stop(void)
{
    textLog().on.store(false);
}

int kit_test_text_overflow_count(void)
{
    return textLog().count();
}

BOOL kit_test_text_overflow_get(int index, KIT_TEXT_OVERFLOW* entry)
{
    return textLog().get(index, entry);
}

}  // extern "C"
