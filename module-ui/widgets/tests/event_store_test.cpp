// Event store: what it keeps of the engine log (from the measurement start,
// alarms paired into one event), its capacity, the windows it tells, and the
// text log it writes and reads back.
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

using namespace widgetstest;

namespace {

// Codes the store sends to registered windows: new events taken, and store emptied.
constexpr unsigned kNew = 948, kCleared = 949;

CEvent* start(int32_t id, uint32_t time)
{
    return new CEventStartStop(id, time, true);
}
CEvent* stop(int32_t id, uint32_t time)
{
    return new CEventStartStop(id, time, false);
}

// The record line of an event, as the text log holds it.
std::string line(const CEvent& e)
{
    std::ostringstream out;
    e.Save(out);
    return out.str();
}

// Every stored event's record line, oldest first.
std::vector<std::string> lines(CEventStore& store)
{
    std::vector<std::string> out;
    for (unsigned i = 0; i < store.getNumberEvents(); ++i) {
        // getEvent() makes a copy that belongs to the caller, hence the unique_ptr.
        std::unique_ptr<CEvent> e(store.getEvent(i));
        out.push_back(line(*e));
    }
    return out;
}

class EventStoreTest : public FrameFixture {
protected:
    void add(std::initializer_list<CEvent*> events)
    {
        for (CEvent* e : events)
            ASSERT_TRUE(m_log.Add(e));
    }

    // Trigger and log come before the store, which holds their addresses and leaves the trigger's
    // client list when destroyed, so both must outlive it.
    CManualTrigger m_trigger;
    CEventLog m_log;
    CEventStore m_store{5000, &m_trigger, &m_log};
};

TEST_F(EventStoreTest, WhatCameBeforeTheMeasurementStartIsDroppedAndReadersGetCopies)
{
    EXPECT_FALSE(m_store.updateData());
    // The start with id 0 opens the measurement, so the three events before it are dropped, the
    // start with id 5 among them. The records read kind, id, time and then the kind's own fields.
    add({stop(0, 3), start(5, 4), new CUint32Event(9, 5, 2), start(0, 10), new CUint32Event(9, 12, 4)});
    EXPECT_TRUE(m_store.updateData());
    EXPECT_EQ(0u, m_log.getNumberEvents());
    EXPECT_EQ((std::vector<std::string>{"0 0 10 START\n", "1 9 12 4\n"}), lines(m_store));

    std::unique_ptr<CEvent> first(m_store.getEvent(0));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(EVENT_START_STOP, first->getType());
    EXPECT_EQ(nullptr, m_store.getEvent(2));
    // The copy outlives a clear.
    m_store.clearData();
    EXPECT_EQ(0u, m_store.getNumberEvents());
    EXPECT_EQ(10u, first->getTime());

    // Dropped events alone take nothing.
    add({new CUint32Event(9, 20, 1)});
    // Clearing made the store wait for a measurement start again, so this event is dropped though
    // a start had been seen before.
    EXPECT_FALSE(m_store.updateData());
}

TEST_F(EventStoreTest, AStopClosesTheLatestOpenStartOfItsIdIntoOneAlarm)
{
    // An alarm record gives the start time and the length: 62 - 20 = 42. With frames, stop 51/100
    // after start 50/700 borrows the one tick, leaving 0, and the frame difference becomes 100 +
    // 800 - 700 = 200, so a tick holds 800 frames. In order, 52 - 50 = 2 ticks and 300 - 100 = 200
    // frames need no borrowing.
    struct SCase {
        const char* what;
        std::vector<CEvent*> events;
        std::vector<std::string> stored;
    } cases[] = {
        {"one pair of id 7", {start(7, 20), stop(7, 62)}, {"2 7 20 42\n"}},
        {"two starts, one stop: the later start pairs",
         {start(7, 20), start(7, 30), stop(7, 35)},
         {"0 7 20 START\n", "2 7 30 5\n"}},
        {"a stop without start stays a stop", {stop(8, 40)}, {"0 8 40 STOP\n"}},
        {"other ids do not pair", {start(7, 20), stop(6, 25)}, {"0 7 20 START\n", "0 6 25 STOP\n"}},
        {"the measurement's own stop does not pair", {stop(0, 90)}, {"0 0 90 STOP\n"}},
        {"frames: a stop frame below the start's borrows a tick",
         {new CEventStartStopExt(3, 50, true, 700), new CEventStartStopExt(3, 51, false, 100)},
         {"5 3 50 0 700 200\n"}},
        {"frames in order",
         {new CEventStartStopExt(3, 50, true, 100), new CEventStartStopExt(3, 52, false, 300)},
         {"5 3 50 2 100 200\n"}},
        {"a kind-4 stop does not close a kind-0 start",
         {start(3, 50), new CEventStartStopExt(3, 52, false, 300)},
         {"0 3 50 START\n", "4 3 52 STOP 300\n"}},
    };
    for (SCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_store.clearData();
        // The cleared store drops what comes before an id 0 start, so each case needs one of its
        // own; it is the first record wanted below.
        ASSERT_TRUE(m_log.Add(start(0, 1)));
        for (CEvent* e : c.events)
            ASSERT_TRUE(m_log.Add(e));
        EXPECT_TRUE(m_store.updateData());
        std::vector<std::string> want{"0 0 1 START\n"};
        want.insert(want.end(), c.stored.begin(), c.stored.end());
        EXPECT_EQ(want, lines(m_store));
    }
}

TEST_F(EventStoreTest, AFullStoreStopsPullingAndTheLogKeepsTheRest)
{
    CEventLog log;
    CEventStore small(256, nullptr, &log);
    ASSERT_TRUE(log.Add(start(0, 0)));
    // One start and 299 values make 300 events: 256 fill the store and 44 stay in the log. The
    // last one stored has index and time 255.
    for (uint32_t i = 1; i < 300; ++i)
        ASSERT_TRUE(log.Add(new CUint32Event(4, i, i)));
    EXPECT_TRUE(small.updateData());
    EXPECT_EQ(256u, small.getNumberEvents());
    EXPECT_EQ(44u, log.getNumberEvents());
    // Full, the store answers false although the log still holds events.
    EXPECT_FALSE(small.updateData());
    std::unique_ptr<CEvent> last(small.getEvent(255));
    EXPECT_EQ(255u, last->getTime());

    CEventStore unfed(10, nullptr, nullptr);
    EXPECT_FALSE(unfed.updateData());
}

TEST_F(EventStoreTest, TheTriggersStartEmptiesTheStoreAndItsStopKeepsIt)
{
    // The store put itself on the trigger's list when it was built.
    ASSERT_EQ(1u, m_trigger.getClientList().size());
    add({start(0, 0), new CUint32Event(1, 3, 3)});
    m_store.updateData();
    m_store.Stop();
    EXPECT_EQ(2u, m_store.getNumberEvents());
    m_trigger.begin();
    EXPECT_EQ(0u, m_store.getNumberEvents());
    {
        // The second store joins the list and leaves it at the end of this block; an entry left
        // behind would point to a destroyed store at the trigger's next start.
        CEventStore other(4, &m_trigger, &m_log);
        EXPECT_EQ(2u, m_trigger.getClientList().size());
    }
    EXPECT_EQ(1u, m_trigger.getClientList().size());
}

TEST_F(EventStoreTest, EachRegistrationIsToldOnceAndAnUnregisteredWindowNotAtAll)
{
    // A window registered twice gets each message twice, and the one Unregister() below ends both.
    m_store.Register(m_frame);
    m_store.Register(m_frame);
    m_store.clearData();
    // Three events, one of them a stop that becomes part of an alarm, still give a single
    // new-events message per registration.
    add({start(0, 0), start(2, 1), stop(2, 3)});
    EXPECT_TRUE(m_store.updateData());
    EXPECT_FALSE(m_store.updateData());  // nothing new: nothing posted
    pump();
    EXPECT_EQ((std::vector<SCommand>{{0, kCleared}, {0, kCleared}, {0, kNew}, {0, kNew}}), taken());

    m_store.Unregister(m_frame);
    m_store.clearData();
    pump();
    EXPECT_TRUE(taken().empty());
}

// A page showing events: registered while it lives.
class CEventsWindow : public fwtest::CCommandMain {
public:
    explicit CEventsWindow(CEventStore* store) : CCommandMain("events"), m_pStore(store) { m_pStore->Register(this); }
    // Leaves the store while the window object is still whole, since the base destructors run
    // after this body.
    ~CEventsWindow() override { m_pStore->Unregister(this); }

private:
    CEventStore* m_pStore;
};

TEST_F(EventStoreTest, AWindowThatGoesHasLeftTheStore)
{
    {
        CEventsWindow page(&m_store);
        ASSERT_EQ(1, page.createWindow(0, 0, 100, 100, 41110, nullptr, WS_VISIBLE, 0));
        add({start(0, 0)});
        m_store.updateData();
        pump();
        ASSERT_EQ(1u, page.commands.size());
        EXPECT_EQ(kNew, page.commands[0].code);
    }
    // A post to the page now would reach a deleted object.
    add({new CUint32Event(1, 2, 2)});
    EXPECT_TRUE(m_store.updateData());
    m_store.clearData();
    pump();
}

TEST_F(EventStoreTest, SavingAndLoadingGivesTheSameEventsInTheSameOrder)
{
    // Nine events become seven records: 12 and 3 each have a start and a stop that merge into one
    // alarm, kept at the place of its start. The start of 13 stays open and is stored as a START.
    add({start(0, 0), start(12, 305), stop(12, 347), new CUint32Event(1, 310, 9), new CValueEventExt(2, 311, 4, 5),
         new CEventStartStopExt(3, 320, true, 10), new CEventStartStopExt(3, 322, false, 5),
         new CInt32Event(6, 330, -4), start(13, 400)});
    ASSERT_TRUE(m_store.updateData());
    const std::vector<std::string> before = lines(m_store);
    ASSERT_EQ(7u, before.size());
    EXPECT_EQ("2 12 305 42\n", before[1]);

    ASSERT_TRUE(m_store.Save(m_dir.Path().c_str(), "events.log"));
    std::ifstream saved(m_dir.File("events.log"));
    std::stringstream text;
    text << saved.rdbuf();
    std::string want = "OrsaLog Start\n";
    for (const std::string& l : before)
        want += l;
    EXPECT_EQ(want + "OrsaLog End\n", text.str());

    // Loading needs neither trigger nor log. It replaces the contents, which windows hear of as
    // one clearing, with no new-events message after it.
    CEventStore loaded(5000, nullptr, nullptr);
    loaded.Register(m_frame);
    ASSERT_TRUE(loaded.Load(m_dir.Path().c_str(), "events.log"));
    EXPECT_EQ(before, lines(loaded));
    pump();
    EXPECT_EQ((std::vector<SCommand>{{0, kCleared}}), taken());
    loaded.Unregister(m_frame);

    // A smaller store keeps the first records.
    CEventStore small(3, nullptr, nullptr);
    ASSERT_TRUE(small.Load(m_dir.Path().c_str(), "events.log"));
    EXPECT_EQ(std::vector<std::string>(before.begin(), before.begin() + 3), lines(small));
}

TEST_F(EventStoreTest, ABadTextIsRefusedWholeAndTheStoreKeepsWhatItHeld)
{
    add({start(0, 0), new CUint32Event(1, 3, 3)});
    ASSERT_TRUE(m_store.updateData());
    const std::vector<std::string> held = lines(m_store);
    // Several texts carry a valid record before the damage, so a loader that stored records as it
    // read would fail the comparison with the held ones.
    const char* texts[] = {
        "OrsaConfig Start\n0 0 0 START\nOrsaLog End\n",          // wrong header
        "OrsaLog\n",                                             // cut in the header
        "",                                                      // empty
        "OrsaLog Start\n0 0 0 START\n7 1 2 3\nOrsaLog End\n",    // kind 7
        "OrsaLog Start\n0 0 0 START\n1 1 2\nOrsaLog End\n",      // value missing
        "OrsaLog Start\n0 0 0 START\n1 1 2 x\nOrsaLog End\n",    // damaged value
        "OrsaLog Start\n0 0 0 START\n1 1 2 3 4\nOrsaLog End\n",  // more than a record
        "OrsaLog Start\n0 0 0 START\n1 1 2 3\n",                 // no end line: cut
        "OrsaLog Start\n0 0 0 START\nOrsaLog Stop\n",            // wrong end line
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        std::istringstream in(t);
        EXPECT_FALSE(m_store.Load(in));
        EXPECT_EQ(held, lines(m_store));
    }
    // A missing file and a folder that does not exist fail without touching the store either.
    EXPECT_FALSE(m_store.Load(m_dir.Path().c_str(), "missing.log"));
    EXPECT_FALSE(m_store.Save((m_dir.Path() + "/none").c_str(), "events.log"));
    EXPECT_EQ(held, lines(m_store));

    // A header and an end line with no records between them are a valid text, and loading it
    // empties the store.
    std::istringstream empty("OrsaLog Start\nOrsaLog End\n");
    EXPECT_TRUE(m_store.Load(empty));
    EXPECT_EQ(0u, m_store.getNumberEvents());
}

}  // namespace
