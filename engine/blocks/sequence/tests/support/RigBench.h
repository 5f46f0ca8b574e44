#pragma once
// What every sequence rig stands on: a parameter manager with its error
// logger, a result manager, a status-event queue whose events run on the
// test's thread, a sequence manager, and the run and enable parameters of
// the sequences under test; and the wait for what another thread brings
// about.

#include <functional>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/SequenceManager.h"

namespace seqtest {

class CRigBench {
public:
    CRigBench() = default;
    CRigBench(const CRigBench&) = delete;
    CRigBench& operator=(const CRigBench&) = delete;

    // A transaction of the given writes; whether it was accepted.
    bool Write(const std::function<void()>& writes);
    // Fires the event and runs it at once.
    void Fire(CBoolStatusEvent& event);

    CErrorLogger logger;
    CParamManager params{nullptr, &logger};
    CResultManager results;
    CStatusEventQueueHead queue;
    CSequenceManager sequences;

    CBoolParameter run{&params, nullptr, nullptr, false};
    CBoolParameter enable{&params, nullptr, nullptr, true};

protected:
    // Runs the queued status events: each run takes one, a tick queues at most a few.
    void RunEvents();
};

// Waits by yielding, at most a generous 30 s, for a condition another
// thread brings about; false past that.
bool Eventually(const std::function<bool()>& condition);

}  // namespace seqtest
