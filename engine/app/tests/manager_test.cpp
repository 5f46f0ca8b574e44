// AppManagerCtor and AppManagerDtor over the USB server stand-in: which slots
// each mode fills, what the instances share, and a teardown that leaves
// nothing behind, also with every engine thread running or with a test start
// that no tick pass will ever take.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppManager.h"
#include "engine/app/tests/support/AppEngine.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/Thread.h"
#include "engine/core/tests/support/EnteredExecutable.h"
#include "engine/core/tests/support/ExpectEnds.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/ResultsExecutable.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/TickSource.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServiceTable.h"
#include "engine/remote/TelnetRemoteClient.h"
#include "engine/remote/grammar/EngineWideNumbers.h"
#include "engine/remote/tests/support/RcmdLoopback.h"

using apptest::CAppEngine;
using apptest::Eventually;

namespace {

// One per-instance array, read as its two slots.
struct SFamily {
    const char* name;
    // A plain function pointer, not a stored address: it reads the array when called, so one table
    // entry serves before, during and after an engine's life. The result is const void* because
    // the arrays hold unrelated class types.
    std::array<const void*, 2> (*slots)();
};

// #pp turns the array's name into the text that a failed check prints. The lambda captures
// nothing, which is what lets it convert to the function pointer in SFamily; the globals it reads
// need no capture.
#define FAMILY(pp)                                                     \
    SFamily                                                            \
    {                                                                  \
#pp, [] { return std::array<const void*, 2>{{pp[0], pp[1]}}; } \
    }

// An array listed here is checked by the one-instance, the dual-mode and the teardown test alike,
// so it must hold an object in slot 0 in each mode and one in slot 1 only when there are two
// instances. An array that jitter mode fills in part, such as ppUsbAreaTx, still fits, as that
// mode is checked here only after teardown.
const std::vector<SFamily>& Families()
{
    // Built once and kept across engines, which is sound because the entries hold functions and no
    // object addresses.
    static const std::vector<SFamily> families = {
        FAMILY(ppStatusEventQueue),
        FAMILY(ppPtrStatusEventQueue),
        FAMILY(ppDs1EmulStatusEventQueue),
        FAMILY(ppIsdnStatusEventQueue),
        FAMILY(ppRtdStatusEventQueue),
        FAMILY(ppUsbAreaTx),
        FAMILY(ppUsbAreaRx),
        FAMILY(ppUsbAreaSerial),
        FAMILY(ppPortTick),
        FAMILY(ppAlarmManager),
        FAMILY(ppParameterManager),
        FAMILY(ppSampleManager),
        FAMILY(ppEvaluationManager),
        FAMILY(ppResultManager),
        FAMILY(ppResultCollector),
        FAMILY(ppEventLog),
        FAMILY(ppByteCapEventLog),
        FAMILY(ppOpticalPowerEventLog),
        FAMILY(ppTriggerManager),
        FAMILY(ppTriggerMode),
        FAMILY(ppTrigger1),
        FAMILY(ppStatusTrigStart),
        FAMILY(ppAtmMeasureTrigger1),
        FAMILY(ppSingleTestRule),
        FAMILY(ppSequenceManager),
        FAMILY(ppTimer),
        FAMILY(ppTimingManager),
        FAMILY(ppRemoteCStart),
        FAMILY(ppRemoteCTimed),
        FAMILY(ppRemoteCDebugDirectTx),
        FAMILY(ppRemoteQVer),
        FAMILY(ppRemoteQStatus),
        FAMILY(ppRemoteQDebugInfo),
        FAMILY(ppResultsExecutable),
    };
    return families;
}

#undef FAMILY

// Unlike the families, these pairs copy the pointer values at the moment of the call. The vector
// is therefore made anew each time; one kept from before a teardown would still show the old
// addresses.
std::vector<std::pair<const char*, const void*>> Singles()
{
    return {{"pErrorLogger", pErrorLogger},
            {"pUsbArea", pUsbArea},
            {"pQuitSemaphore", pQuitSemaphore},
            {"pRemoteProcessor", pRemoteProcessor},
            {"pRemoteClient", pRemoteClient},
            {"pRemoteQErrorLog", pRemoteQErrorLog},
            {"pRemoteQErrorLogCount", pRemoteQErrorLogCount}};
}

// Sets (or clears) bit 0 of the queue it is fired into; changes nothing else.
class CManagerTestEvent : public CStatusEvent {
public:
    CManagerTestEvent(CStatusEventQueue* queue, bool action) : CStatusEvent(queue, 0), m_bAction(action) {}
    void Execute() override {}
    bool getAction() override { return m_bAction; }

private:
    bool m_bAction;
};

}  // namespace

TEST(AppManager, OneInstanceFillsSlotZeroAndLeavesSlotOneEmpty)
{
    CAppEngine engine(1, 0);
    // An assertion, not an expectation, since the lines below dereference the global slots and
    // would crash on an engine that did not come up.
    ASSERT_TRUE(engine.IsReady());
    for (const SFamily& family : Families()) {
        const auto slots = family.slots();
        EXPECT_NE(slots[0], nullptr) << family.name;
        EXPECT_EQ(slots[1], nullptr) << family.name;
    }
    for (const auto& single : Singles())
        EXPECT_NE(single.second, nullptr) << single.first;

    // Compares addresses: the instance's parameter manager must hand out the very objects behind
    // the globals, not equal copies.
    EXPECT_EQ(ppParameterManager[0]->getUsbArea(), pUsbArea);
    EXPECT_EQ(ppParameterManager[0]->getErrorLogger(), pErrorLogger);
    // The processor holds the quit semaphore until the quit command.
    EXPECT_EQ(pQuitSemaphore->getValue(), 0);
    // Nothing runs yet.
    EXPECT_FALSE(pRemoteClient->IsRunning());
    EXPECT_FALSE(ppTimingManager[0]->IsRunning());
    EXPECT_FALSE(ppStatusEventQueue[0]->IsRunning());

    // The error-log queries exist once, under instance 0; instance 1 has no
    // object at all, the register debug objects included.
    EXPECT_EQ(pRemoteProcessor->GetQuery(0, kRemoteQErrorLog), pRemoteQErrorLog);
    EXPECT_EQ(pRemoteProcessor->GetQuery(0, kRemoteQErrorLogCount), pRemoteQErrorLogCount);
    // Asks for numbers 0 to 512 under an instance that was not built; the lookup must answer null
    // for them all. The query loop below does the same for 0 to 500.
    for (int number = 0; number < 513; ++number)
        EXPECT_EQ(pRemoteProcessor->GetCommand(1, number), nullptr) << "command " << number;
    for (int number = 0; number < 501; ++number)
        EXPECT_EQ(pRemoteProcessor->GetQuery(1, number), nullptr) << "query " << number;
}

TEST(AppManager, DualModeFillsBothSlotsWithOneLoggerAndOneUsbArea)
{
    CAppEngine engine(2, 2);
    ASSERT_TRUE(engine.IsReady());
    for (const SFamily& family : Families()) {
        const auto slots = family.slots();
        EXPECT_NE(slots[0], nullptr) << family.name;
        EXPECT_NE(slots[1], nullptr) << family.name;
        // Two filled slots are not enough: both could point at one object, and then the two
        // instances would share state.
        EXPECT_NE(slots[0], slots[1]) << family.name;
    }
    for (int i = 0; i < 2; ++i) {
        // The opposite of the slot check above: here both instances must give the same address,
        // the one logger and the one USB area.
        EXPECT_EQ(ppParameterManager[i]->getErrorLogger(), pErrorLogger) << i;
        EXPECT_EQ(ppParameterManager[i]->getUsbArea(), pUsbArea) << i;
        // Each instance's remote objects are its own.
        EXPECT_EQ(pRemoteProcessor->GetQuery(i, kRemoteQVer), ppRemoteQVer[i]) << i;
        // The command is looked up by instance index, so a start sent to the second instance
        // reaches the second slot's object and not the first's.
        EXPECT_EQ(pRemoteProcessor->GetCommand(i, kRemoteCStart), ppRemoteCStart[i]) << i;
    }
    // Only instance 0 has the error-log queries.
    EXPECT_EQ(pRemoteProcessor->GetQuery(1, kRemoteQErrorLog), nullptr);
}

TEST(AppManager, EachSubQueueReportsToItsOwnInstancesHead)
{
    CAppEngine engine(2, 2);
    struct SSub {
        const char* name;
        CStatusEventQueueSub** queues;
        int headBit;
    };
    // headBit is the bit of the head's status word that stands for a busy sub-queue. With the ISDN
    // queue at status 1 the head reads 1 << 13 = 0x2000; the round-trip delay's bit 7 gives 0x80.
    const SSub subs[] = {{"pointer", ppPtrStatusEventQueue, 11},
                         {"DS1 emulation", ppDs1EmulStatusEventQueue, 12},
                         {"ISDN", ppIsdnStatusEventQueue, 13},
                         {"round-trip delay", ppRtdStatusEventQueue, 7}};
    for (int i = 0; i < 2; ++i) {
        for (const SSub& sub : subs) {
            SCOPED_TRACE(std::string(sub.name) + " of instance " + std::to_string(i));
            // Both events are locals handed to the queue by address, so each must be fired and
            // processed before this pass of the loop ends.
            CManagerTestEvent set(sub.queues[i], true);
            CManagerTestEvent clear(sub.queues[i], false);
            set.FireEvent();
            // The head runs the sub-queue's event on its own (here: this) thread.
            ppStatusEventQueue[i]->processEvents();
            EXPECT_EQ(sub.queues[i]->getStatus(), 1u);
            // Compares the whole word, so a sub-queue that also set a neighbour's bit would fail
            // here.
            EXPECT_EQ(ppStatusEventQueue[i]->getStatus(), 1u << sub.headBit);
            // With two instances, 1 - i is the other one: 1 for 0 and 0 for 1. Its head must not
            // see the event.
            EXPECT_EQ(ppStatusEventQueue[1 - i]->getStatus(), 0u);
            // Clearing checks that the head's bit falls with the sub-queue's status, and it also
            // brings the head back to 0, which the exact comparison for the next sub-queue relies
            // on.
            clear.FireEvent();
            ppStatusEventQueue[i]->processEvents();
            EXPECT_EQ(ppStatusEventQueue[i]->getStatus(), 0u);
        }
    }
}

TEST(AppManager, JitterModeBuildsOnlyTheSecondPortsRegisterDebugObjects)
{
    CAppEngine engine(1, 3);
    ASSERT_TRUE(engine.IsReady());
    // One instance in mode 3 fills slot 1 in part: the second port has its USB area while the
    // parameter manager and the status queue of that slot stay null. Code that takes one filled
    // slot as proof of a whole instance would go wrong here.
    ASSERT_NE(ppUsbAreaTx[1], nullptr);
    EXPECT_EQ(ppParameterManager[1], nullptr);
    EXPECT_EQ(ppStatusEventQueue[1], nullptr);
    for (int number : {kRemoteCDebugSerial, kRemoteCDebugDirectTx, kRemoteCDebugDirectRx, kRemoteCDebugSerialIgnore,
                       kRemoteCDebugDirectTxIgnore, kRemoteCDebugDirectRxIgnore})
        EXPECT_NE(pRemoteProcessor->GetCommand(1, number), nullptr) << "command " << number;
    for (int number : {kRemoteQDebugSerial, kRemoteQDebugDirectTx, kRemoteQDebugDirectRx})
        EXPECT_NE(pRemoteProcessor->GetQuery(1, number), nullptr) << "query " << number;
    // The second port needs a debug object of its own; the first port's object registered under
    // both indexes would pass the null checks above.
    EXPECT_NE(ppRemoteCDebugDirectTx[1], ppRemoteCDebugDirectTx[0]);
    // The debug start and amp commands belong to this absent group despite their names: they do
    // not come with the register debug objects.
    for (int number : {kRemoteCConfigLoad, kRemoteCConfigSave, kRemoteCStart, kRemoteCStop, kRemoteCTimed,
                       kRemoteCDebugStart, kRemoteCDebugAmp})
        EXPECT_EQ(pRemoteProcessor->GetCommand(1, number), nullptr) << "command " << number;
    for (int number :
         {kRemoteQVer, kRemoteQSerialNumber, kRemoteQStatus, kRemoteQTimed, kRemoteQDebugTime, kRemoteQDebugInfo})
        EXPECT_EQ(pRemoteProcessor->GetQuery(1, number), nullptr) << "query " << number;
}

TEST(AppManager, TeardownEmptiesEverySlot)
{
    // The last run matters most for null handling, because its slot 1 is filled only in part.
    // Running all three in one process also shows that a new engine can be built after a teardown.
    const struct {
        int instances;
        int testMode;
    } runs[] = {{1, 0}, {2, 2}, {1, 3}};
    for (const auto& run : runs) {
        SCOPED_TRACE("instances " + std::to_string(run.instances) + ", mode " + std::to_string(run.testMode));
        {
            // The inner scope destroys the engine before the slots are read below.
            CAppEngine engine(run.instances, run.testMode);
            ASSERT_TRUE(engine.IsReady());
        }
        for (const SFamily& family : Families()) {
            const auto slots = family.slots();
            EXPECT_EQ(slots[0], nullptr) << family.name;
            EXPECT_EQ(slots[1], nullptr) << family.name;
        }
        for (const auto& single : Singles())
            EXPECT_EQ(single.second, nullptr) << single.first;
    }
}

TEST(AppManager, TearsDownWhileEveryEngineThreadRuns)
{
    // Locals are destroyed in reverse order, so declaring the client before the engine is what
    // keeps its connection open through the teardown.
    CRcmdLoopbackClient client;  // still connected when the engine goes
    CAppEngine engine(2, 2, /*frozen=*/false);
    ASSERT_TRUE(engine.IsReady());
    for (int i = 0; i < 2; ++i) {
        ppStatusEventQueue[i]->Start(nullptr);
        ppTimingManager[i]->Start(nullptr);
    }
    uint16_t port = RcmdFreePort();
    ASSERT_NE(port, 0);
    // Set before Start, so that the server listens on the loopback address from the beginning.
    pRemoteClient->SetBindAddress("127.0.0.1");
    pRemoteClient->Start(&port);

    ASSERT_TRUE(client.Connect(port));
    // The greeting is taken off the connection first; otherwise the read for the reply below would
    // return it along with the OK.
    EXPECT_EQ(client.Read(25).size(), 25u) << "greeting";
    // One line starts both instances: the ::2 prefix addresses the second, which is index 1 in the
    // arrays. The whole line gets a single OK.
    ASSERT_TRUE(client.Send(":START;::2:START;\r"));
    EXPECT_EQ(client.ReadUntil("\n\r"), "OK\n\r");
    // The status threads run the start events and the tick threads the tests.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Eventually([i] { return ppTrigger1[i]->getState() == TRIGGER_RUNNING; })) << i;
    }
    // The engine goes with the line server, the tick threads and the status
    // threads still running and a client connected.
}

TEST(AppManager, TearsDownWhileATestStartWaitsForAPassThatNeverComes)
{
    // The tick thread never started (a dead link looks the same: no pass
    // comes), or it was stopped: nothing takes the start, and the stop after
    // it waits in the status-event thread until its thread or the tick stops.
    for (const bool tickStopped : {false, true}) {
        SCOPED_TRACE(tickStopped ? "tick stopped" : "tick never started");
        // Held by pointer so that the teardown can be run at a chosen point, inside the timed call
        // below, and not at the end of the scope.
        auto engine = std::make_unique<CAppEngine>(1, 0, /*frozen=*/false);
        ASSERT_TRUE(engine->IsReady());
        auto entered = std::make_unique<coretest::CEnteredExecutable>(ppParamMeasure[0]);
        ppStatusEventQueue[0]->Start(nullptr);
        // Comes before the line is sent, so the start is fired at a tick that has already stopped.
        if (tickStopped)
            ppTimingManager[0]->Stop(true);
        // The line must answer OK although no pass will take its start.
        EXPECT_TRUE(engine->Line(":START;:STOP;").ok);
        // Waits until both the start and the stop have reached the measure parameter's executable.
        // Tearing down earlier could miss the case under test, where the status-event thread is
        // held in the stop.
        ASSERT_TRUE(Eventually([&] { return entered->Entered() == 2; }));

        // The order counts. The threads stop first, since the status-event thread may still be
        // inside the executable; the executable goes next, while the parameter it was made on
        // still exists; the engine goes last. The time limit turns a teardown that hangs into a
        // failure.
        coretest::ExpectEndsWithin(std::chrono::seconds(10), "the teardown", [&engine, &entered] {
            AppManagerStopThreads();
            entered.reset();
            engine.reset();
        });
        EXPECT_EQ(ppStatusEventQueue[0], nullptr);
        EXPECT_EQ(ppTrigger1[0], nullptr);
    }
}
