/*
 * Wraps writes in a transaction, runs status events on the caller's thread and polls for
 * conditions set by other threads.
 */
#include "engine/blocks/sequence/tests/support/RigBench.h"

#include <chrono>
#include <thread>

#include "engine/core/WriteTransaction.h"

namespace seqtest {

bool CRigBench::Write(const std::function<void()>& writes)
{
    CWriteTransaction transaction(&params, 0);
    writes();
    return transaction.Commit();
}

void CRigBench::Fire(CBoolStatusEvent& event)
{
    event.FireEvent();
    RunEvents();
}

void CRigBench::RunEvents()
{
    // A fixed count bounds the work even if events queue more events.
    for (int n = 0; n < 4; ++n)
        queue.processEvents();
}

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the deadline, so it gets at least one look.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace seqtest
