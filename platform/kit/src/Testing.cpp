// The test interface: manual clock, queue pump and delivery trace.
#include "platform/kit/src/Clock.h"
#include "platform/kit/src/Dc.h"
#include "platform/kit/src/MsgQueue.h"
#include "platform/kit/src/TextLayout.h"
#include "platform/kit/src/Trace.h"

#include "kit/messages.h"
#include "kit/testing.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace kit {

namespace {

struct TraceLog {
    std::mutex mu;
    std::atomic<bool> on{false};
    std::vector<KIT_TRACE_ENTRY> entries;
};

TraceLog& traceLog()
{
    static TraceLog* t = new TraceLog;
    return *t;
}

struct TextLog {
    std::mutex mu;
    std::atomic<bool> on{false};
    std::vector<KIT_TEXT_OVERFLOW> entries;
};

TextLog& textLog()
{
    static TextLog* t = new TextLog;
    return *t;
}

}  // namespace

bool textWatched()
{
    return textLog().on.load();
}

void traceText(const CDcRec& dc, const CTextLayout& layout, const char* text, const RECT& box)
{
    if (dc.kind == DC_KIND_MEMORY || dc.kind == DC_KIND_SCREEN || layout.empty || !text)
        return;
    TextLog& t = textLog();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const CTextLine& l = layout.lines[i];
        if (l.width <= 0)
            continue;
        const RECT line{l.x, l.y, l.x + l.width, l.y + layout.lineHeight};
        if (line.left >= box.left && line.right <= box.right && line.top >= box.top && line.bottom <= box.bottom)
            continue;
        KIT_TEXT_OVERFLOW e{};
        e.hwnd = dc.hwnd;
        const int from = l.first < static_cast<int>(layout.chars.size()) ? layout.chars[l.first].pos : 0;
        const int bytes = std::min<int>(layout.lineBytes(i), static_cast<int>(sizeof e.text) - 1);
        std::memcpy(e.text, text + from, static_cast<size_t>(std::max(bytes, 0)));
        e.line = line;
        e.box = box;
        std::lock_guard<std::mutex> lk(t.mu);
        t.entries.push_back(e);
    }
}

void traceDelivery(HWND hwnd, int message, WPARAM wParam, LPARAM lParam)
{
    TraceLog& t = traceLog();
    if (!t.on.load())
        return;
    std::lock_guard<std::mutex> lk(t.mu);
    t.entries.push_back(KIT_TRACE_ENTRY{hwnd, message, wParam, lParam});
}

}  // namespace kit

using namespace kit;

extern "C" {

void kit_test_set_manual_clock(BOOL manual)
{
    clock::setManual(manual != FALSE);
    wakeAllQueues();
}

void kit_test_advance_ticks(unsigned int ticks)
{
    clock::advance(ticks);
    wakeAllQueues();
}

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

void kit_test_trace_start(void)
{
    TraceLog& t = traceLog();
    std::lock_guard<std::mutex> lk(t.mu);
    t.entries.clear();
    t.on.store(true);
}

void kit_test_trace_stop(void)
{
    traceLog().on.store(false);
}

int kit_test_trace_count(void)
{
    TraceLog& t = traceLog();
    std::lock_guard<std::mutex> lk(t.mu);
    return static_cast<int>(t.entries.size());
}

BOOL kit_test_trace_get(int index, KIT_TRACE_ENTRY* entry)
{
    TraceLog& t = traceLog();
    std::lock_guard<std::mutex> lk(t.mu);
    if (!entry || index < 0 || static_cast<size_t>(index) >= t.entries.size())
        return FALSE;
    *entry = t.entries[static_cast<size_t>(index)];
    return TRUE;
}

void kit_test_text_watch_start(void)
{
    TextLog& t = textLog();
    std::lock_guard<std::mutex> lk(t.mu);
    t.entries.clear();
    t.on.store(true);
}

void kit_test_text_watch_stop(void)
{
    textLog().on.store(false);
}

int kit_test_text_overflow_count(void)
{
    TextLog& t = textLog();
    std::lock_guard<std::mutex> lk(t.mu);
    return static_cast<int>(t.entries.size());
}

BOOL kit_test_text_overflow_get(int index, KIT_TEXT_OVERFLOW* entry)
{
    TextLog& t = textLog();
    std::lock_guard<std::mutex> lk(t.mu);
    if (!entry || index < 0 || static_cast<size_t>(index) >= t.entries.size())
        return FALSE;
    *entry = t.entries[static_cast<size_t>(index)];
    return TRUE;
}

}  // extern "C"
