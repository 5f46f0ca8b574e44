// The kit on its dummy engines with one full-screen frame window, for the
// module's page and widget benchmarks.
#pragma once

#include "gui/framework/CMainFrame.h"

#include <benchmark/benchmark.h>

#include <functional>

class CBenchFrame : public CMainFrame {
public:
    CBenchFrame() : CMainFrame("bench frame") {}
    int init(const char*) override;
};

// Hands every queued message to its window.
void drain();

// Starts the kit, opens the frame, hands out the first messages, runs
// body(frame), closes the frame and stops the kit; a kit or window that
// does not come up skips the benchmark with the reason.
void withFrame(benchmark::State& state, const std::function<void(CBenchFrame&)>& body);
