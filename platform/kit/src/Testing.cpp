// The test interface: manual clock, queue pump and delivery trace.
#include "platform/kit/src/Clock.h"
#include "platform/kit/src/MsgQueue.h"
#include "platform/kit/src/Trace.h"

#include "kit/messages.h"
#include "kit/testing.h"

#include <atomic>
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

}  // namespace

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

}  // extern "C"
