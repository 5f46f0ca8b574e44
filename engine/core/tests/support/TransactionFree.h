// Whether a write transaction of another thread could start now: a lock left
// held by an ended transaction shows in seconds, not at a test's time-out.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

#include "engine/core/ParamManager.h"

namespace coretest {

// Another thread starts and ends a transaction on the group. When it cannot
// within a few seconds the lock was never released; that thread can then not
// be brought back, so the test program ends right after the failure.
inline void ExpectTransactionFree(CParamManager& manager, const char* after, uint8_t group = 0)
{
    auto started = std::make_shared<std::promise<void>>();
    std::future<void> done = started->get_future();
    std::thread([&manager, group, started] {
        manager.StartWrite(group);
        manager.Recover(group);
        started->set_value();
    }).detach();
    if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the transaction lock is still held after " << after;
        std::fprintf(stderr, "the transaction lock is still held after %s: the test program ends here\n", after);
        std::_Exit(1);
    }
}

}  // namespace coretest
