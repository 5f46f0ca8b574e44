// A test start against the loss of the module link: a start fired just as the
// link went, after the tick thread had already stopped every test for the
// loss, must not leave a test running on a dead link.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/app/tests/support/AppEngine.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTimingManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ComplexTrigger.h"

using apptest::CAppEngine;
using apptest::Eventually;

namespace {

bool Stopped()
{
    return !ppParamMeasure[0]->Read(0) && (ppStatusEventQueue[0]->getStatus() & 1u) == 0;
}

// Loses the link while a start is fired into it, lets a tick pass see the
// loss (which stops every test), and only then hands the start on to the
// instance's queue: the order of a start that found the link up just
// before it went.
class CLosingQueue : public CStatusEventQueue {
public:
    explicit CLosingQueue(CAppEngine& engine) : m_engine(engine) {}
    void AddEvent(CStatusEvent* event) override
    {
        m_engine.Server().Drop();
        m_engine.Pass();
        m_bStopsRan = ModuleLinkLost() && Eventually(Stopped);
        ppStatusEventQueue[0]->AddEvent(event);
    }
    bool StopsRan() const { return m_bStopsRan; }

private:
    CAppEngine& m_engine;
    bool m_bStopsRan = false;
};

TEST(LinkStart, AStartFiredAsTheLinkGoesIsTakenBack)
{
    CAppEngine engine(1, 0);
    ASSERT_TRUE(engine.IsReady());
    ppStatusEventQueue[0]->Start(nullptr);
    CLosingQueue losing(engine);
    CBoolStatusEvent start(&losing, 0, ppParamMeasure[0], true, 0);

    EXPECT_FALSE(AppFireTestStart(&start, 0));
    ASSERT_TRUE(losing.StopsRan());
    // The start runs after the loss's stops; the stop fired behind it wins.
    // That stop waits in its transaction for a pass to take the start's
    // request, so passes go on, on a thread of their own as the tick
    // thread's do, until both have been carried out.
    const uint64_t stop = ppStatusTrigStop[0]->getFired();
    std::atomic<bool> ticking{true};
    std::thread ticker([&] {
        while (ticking.load()) {
            engine.Pass();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const bool ran = Eventually([&] { return start.IsCarriedOut(1) && ppStatusTrigStop[0]->IsCarriedOut(stop); });
    ticking.store(false);
    ticker.join();
    ASSERT_TRUE(ran) << "the start or the stop behind it never ran";
    EXPECT_FALSE(ppParamMeasure[0]->Read(0)) << "the test stays started";
    engine.Passes(3);
    EXPECT_EQ(ppTrigger1[0]->getState(), TRIGGER_STOPPED);
    ASSERT_TRUE(Eventually(Stopped));

    // Once lost, nothing is fired at all.
    EXPECT_FALSE(AppFireTestStart(ppStatusTrigStart[0], 0));
    engine.Passes(2);
    EXPECT_EQ(ppTrigger1[0]->getState(), TRIGGER_STOPPED);
    ppStatusEventQueue[0]->Stop(true);
}

TEST(LinkStart, OnALiveLinkTheStartIsFired)
{
    CAppEngine engine(1, 0);
    ASSERT_TRUE(engine.IsReady());
    ppStatusEventQueue[0]->Start(nullptr);
    EXPECT_TRUE(AppFireTestStart(ppStatusTrigStart[0], 0));
    ASSERT_TRUE(Eventually([] { return ppParamMeasure[0]->Read(0); }));
    engine.Pass();
    EXPECT_NE(ppTrigger1[0]->getState(), TRIGGER_STOPPED);
    ppStatusEventQueue[0]->Stop(true);
}

}  // namespace
