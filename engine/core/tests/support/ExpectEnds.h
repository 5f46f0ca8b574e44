// Bounded waits for work that must not hang (a teardown, a lock that must be
// free): the work runs on a thread of its own, and a hang fails in seconds
// rather than at the test's time-out.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace coretest {

// A thread that hangs cannot be brought back, and the objects it uses would go
// under it: the test program ends right after the failure is reported.
inline void ExpectEndsWithin(std::chrono::seconds limit, const std::string& what, std::function<void()> work)
{
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> done = ended->get_future();
    std::thread([work, ended] {
        work();
        ended->set_value();
    }).detach();
    if (done.wait_for(limit) != std::future_status::ready) {
        ADD_FAILURE() << what << " hangs";
        std::fprintf(stderr, "%s hangs: the test program ends here\n", what.c_str());
        std::_Exit(1);
    }
}

}  // namespace coretest
