// Dispatches the kit's messages until a condition holds, for tests whose
// condition a worker thread brings about. Bounded by the clock, not by a
// count of rounds, so a loaded machine gives it the same time.
#pragma once

#include "kit/testing.h"

#include <chrono>
#include <functional>
#include <thread>

namespace widgetstest {

inline bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        kit_test_pump();
        if (done())
            return true;
        std::this_thread::yield();
    }
    return done();
}

}  // namespace widgetstest
