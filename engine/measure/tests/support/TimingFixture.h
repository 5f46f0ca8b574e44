#pragma once
// One instance's test timing built by its builder on test doubles: a
// parameter manager with an error logger, a running status-event thread
// with the round-trip delay, ISDN and DS1-emulation sub-queues, a result
// manager, the two event logs and the manual tick, which steps the built
// trigger manager.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace measuretest {

class TimingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tick.IsReady());
        STestTimingLinks links[2] = {
            {&m_params, &m_queue, &m_rtdQueue, &m_isdnQueue, &m_ds1EmulQueue, &m_results, &m_tick.Samples(),
             &m_eventLog, &m_byteCapEventLog},
            {},
        };
        AppTriggerManagerCtor(1, links);
        m_tick.UseManagers(ppTriggerManager[0], nullptr);
        m_queue.Start(nullptr);
    }

    void TearDown() override
    {
        m_queue.Stop(true);
        AppTriggerManagerDtor();
    }

    // Drains a log as "start@T" / "stop@T".
    static std::vector<std::string> Drain(CEventLog& log)
    {
        std::vector<std::string> out;
        while (CEvent* event = log.getNextEvent()) {
            const CEventStartStop* startStop = dynamic_cast<const CEventStartStop*>(event);
            out.push_back(startStop == nullptr
                              ? std::string("other")
                              : (startStop->getStart() ? "start@" : "stop@") + std::to_string(event->getTime()));
            delete event;
        }
        return out;
    }

    // Fires the event and waits until the status-event thread has run it
    // whole: a marker fired behind it has run. Its firing's number.
    uint64_t FireAndRun(CStatusEvent* event)
    {
        const uint64_t firing = event->FireEvent();
        const uint64_t marked = m_marker.FireEvent();
        EXPECT_TRUE(Eventually([&] { return m_marker.IsCarriedOut(marked); }));
        return firing;
    }

    // The logger's messages, oldest first.
    std::vector<std::string> Errors()
    {
        std::vector<std::string> out;
        while (m_logger.GetErrorCount() != 0) {
            char* text = m_logger.GetError();
            out.push_back(text != nullptr ? text : "");
            std::free(text);
        }
        return out;
    }

    CManualTick m_tick;
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;
    CEventLog m_eventLog;
    CEventLog m_byteCapEventLog;
    CStatusEventQueueHead m_queue;
    CStatusEventQueueSub m_ds1EmulQueue{&m_queue, 12};
    CStatusEventQueueSub m_isdnQueue{&m_queue, 13};
    CStatusEventQueueSub m_rtdQueue{&m_queue, 7};
    CBoolParameter m_markerRun{&m_params, nullptr, nullptr, false};
    CBoolStatusEvent m_marker{&m_queue, 31, &m_markerRun, false, 0};
};

}  // namespace measuretest
