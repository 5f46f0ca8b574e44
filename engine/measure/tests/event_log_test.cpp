// Events and the event log: record lines, display forms, the bound of the log
// and draining it.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"

namespace {

// Returns the stored form, including the newline that ends each record.
std::string SavedOf(const CEvent& event)
{
    std::ostringstream text;
    event.Save(text);
    return text.str();
}

std::string DisplayOf(const CEvent& event)
{
    std::ostringstream text;
    event.Read(text);
    return text.str();
}

// One kind of event with its expected texts. make is a factory, not a finished event, so the table
// can be copied freely and each test owns the object it asks for.
struct SRecord {
    const char* label;
    std::function<CEvent*()> make;
    eEventType type;
    const char* line;  // without the newline
    const char* display;
};

// Test names show the label, not the bytes.
void PrintTo(const SRecord& value, std::ostream* os)
{
    *os << value.label;
}

// A stored line holds the kind, the id, the time and then the fields of that kind. The display
// form drops kind and id and shows the time divided by ten with three decimals: 123 becomes
// 12.300. Unsigned values are printed as signed 32-bit numbers, so 4294967295 appears as -1. A
// time is stored that way too, but displayed unsigned: the last row has -1 in the line and
// 429496729.500 on display.
const SRecord kRecords[] = {
    {"start", [] { return new CEventStartStop(0, 123, true); }, EVENT_START_STOP, "0 0 123 START", "12.300 START"},
    {"stop", [] { return new CEventStartStop(105, 7, false); }, EVENT_START_STOP, "0 105 7 STOP", "0.700 STOP"},
    {"unsigned value", [] { return new CUint32Event(100, 10, 4294967295u); }, EVENT_UINT32, "1 100 10 -1", "1.000 -1"},
    {"alarm", [] { return new CEventAlarm(102, 50, 30); }, EVENT_ALARM, "2 102 50 30", "5.000 30"},
    {"value with extra", [] { return new CValueEventExt(103, 1, 2147483648u, 9); }, EVENT_VALUE_EXT,
     "3 103 1 -2147483648 9", "0.100 -2147483648 9"},
    {"start with frame", [] { return new CEventStartStopExt(1300, 4, true, 799); }, EVENT_START_STOP_EXT,
     "4 1300 4 START 799", "0.400 START 799"},
    {"alarm with frames", [] { return new CEventAlarmExt(1300, 20, 3, 700, 200); }, EVENT_ALARM_EXT,
     "5 1300 20 3 700 200", "2.000 3 700 200"},
    {"signed value", [] { return new CInt32Event(-1, 4294967295u, -42); }, EVENT_INT32, "6 -1 -1 -42",
     "429496729.500 -42"},
};

class EventRecord : public ::testing::TestWithParam<SRecord> {};

// Takes each record through saving, loading and saving again. The fields particular to a kind are
// compared through the second saved line, since the base class offers just type, id and time.
TEST_P(EventRecord, LineDisplayAndLoadBack)
{
    std::unique_ptr<CEvent> event(GetParam().make());
    EXPECT_EQ(event->getType(), GetParam().type);
    EXPECT_EQ(event->getEventLog(), nullptr);
    EXPECT_EQ(SavedOf(*event), std::string(GetParam().line) + "\n");
    EXPECT_EQ(DisplayOf(*event), GetParam().display);

    std::istringstream in(SavedOf(*event));
    std::unique_ptr<CEvent> loaded(CEvent::Load(in));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getType(), event->getType());
    EXPECT_EQ(loaded->getEventId(), event->getEventId());
    EXPECT_EQ(loaded->getTime(), event->getTime());
    EXPECT_EQ(SavedOf(*loaded), SavedOf(*event));

    // The clone is a separate object owned by the caller, hence the second unique_ptr.
    std::unique_ptr<CEvent> copy(event->clone());
    EXPECT_EQ(SavedOf(*copy), SavedOf(*event));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EventRecord, ::testing::ValuesIn(kRecords),
                         [](const ::testing::TestParamInfo<SRecord>& info) {
                             std::string name;
                             // Test names in gtest may not hold spaces, so "value with extra"
                             // becomes value_with_extra. Labels must still differ after this,
                             // because names have to be unique. The cast keeps isalnum defined
                             // where char is signed.
                             for (const char* p = info.param.label; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(EventRecordFields, LoadRestoresUnsignedBitsAndTheExtendedAlarmOrder)
{
    // Two records of different kinds in one stream: the first Load must stop at the end of its own
    // line for the second to succeed.
    std::istringstream in("1 100 10 -1\n5 7 20 3 700 200\n");
    std::unique_ptr<CEvent> value(CEvent::Load(in));
    std::unique_ptr<CEvent> alarm(CEvent::Load(in));
    ASSERT_NE(value, nullptr);
    ASSERT_NE(alarm, nullptr);
    // The static casts rely on the leading number of the line: 1 yields a CUint32Event and 5 a
    // CEventAlarmExt.
    EXPECT_EQ(static_cast<CUint32Event*>(value.get())->getValue(), 4294967295u);
    auto* ext = static_cast<CEventAlarmExt*>(alarm.get());
    EXPECT_EQ(ext->getDuration(), 3u);
    EXPECT_EQ(ext->getFrame(), 700u);
    EXPECT_EQ(ext->getDurationFrame(), 200u);
}

TEST(EventRecordFields, StoredLogReadsUntilTheEndLine)
{
    std::istringstream in("0 0 10 START\n2 102 12 5\n0 0 90 STOP\nOrsaLog End\n");
    std::vector<std::unique_ptr<CEvent>> records;
    // Load returns null at the end line, which ends the loop; each record before it passes into
    // the ownership of the vector.
    while (CEvent* event = CEvent::Load(in))
        records.emplace_back(event);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2]->getTime(), 90u);
    EXPECT_FALSE(static_cast<CEventStartStop*>(records[2].get())->getStart());
}

TEST(EventRecordFields, UnreadableLinesGiveNull)
{
    // Covers the end line, kinds outside 0 to 6, numbers too large for 32 bits, an empty line,
    // records cut short and a value that is no number. The number of fields depends on the kind:
    // "3 0 12 5" lacks its second value and "5 0 12 1 2" its last.
    for (const char* line : {"OrsaLog End", "7 0 1 5", "-1 0 1 5", "99999999999 0 1", "", "0 0", "0 0 12", "1 0 12",
                             "3 0 12 5", "5 0 12 1 2", "1 0 12 x", "1 0 99999999999 1"}) {
        std::istringstream in(line);
        std::unique_ptr<CEvent> event(CEvent::Load(in));
        EXPECT_EQ(event, nullptr) << line;
    }
}

TEST(EventPairs, AlarmRecordsFromStartAndStop)
{
    CEventStartStop start(102, 40, true);
    CEventStartStop stop(102, 65, false);
    // The alarm takes id and time from the start record, and its duration is the difference of the
    // times: 65 - 40 = 25.
    CEventAlarm alarm(&start, &stop);
    EXPECT_EQ(alarm.getEventId(), 102);
    EXPECT_EQ(alarm.getTime(), 40u);
    EXPECT_EQ(alarm.getDuration(), 25u);
}

TEST(EventPairs, ExtendedAlarmBorrowsATickWhenTheStopFrameIsEarlier)
{
    // The ticks are 10 and 14, so the plain difference is 4. With frames 700 and 100 the frame
    // difference is -600; one tick is borrowed as 800 frames, which gives 3 ticks and 200 frames.
    // Equal frames need no borrowing and give 4 and 0.
    struct {
        uint32_t startFrame, stopFrame, duration, frames;
    } const cases[] = {{700, 100, 3, 200}, {100, 700, 4, 600}, {300, 300, 4, 0}};
    for (const auto& c : cases) {
        CEventStartStopExt start(1300, 10, true, c.startFrame);
        CEventStartStopExt stop(1300, 14, false, c.stopFrame);
        CEventAlarmExt alarm(&start, &stop);
        EXPECT_EQ(alarm.getTime(), 10u);
        EXPECT_EQ(alarm.getFrame(), c.startFrame);
        EXPECT_EQ(alarm.getDuration(), c.duration) << c.startFrame << " " << c.stopFrame;
        EXPECT_EQ(alarm.getDurationFrame(), c.frames) << c.startFrame << " " << c.stopFrame;
    }
}

TEST(EventTemplates, WritesAddStampedRecordsAndLeaveTheTemplateAlone)
{
    CEventLog log;
    // Built with a log and an id, an event serves as a template: Write adds a record with that id
    // and the given time to the log, while the template keeps its own time of 0.
    CEventStartStop run(&log, 0);
    CEventStartStopExt frame(&log, 105);
    CValueEventExt value(&log, 103);
    CEventAlarm alarm(&log, 102);
    run.Write(123, true);
    frame.Write(5, false, 12);
    value.Write(6, 1, 2);
    alarm.Write(7);
    EXPECT_EQ(run.getTime(), 0u);
    EXPECT_EQ(run.getEventLog(), &log);
    ASSERT_EQ(log.getNumberEvents(), 4u);

    std::vector<std::string> lines;
    // Records come out oldest first and belong to the caller, who deletes them. They carry no log
    // pointer, unlike the templates they were made from.
    while (CEvent* event = log.getNextEvent()) {
        EXPECT_EQ(event->getEventLog(), nullptr);
        lines.push_back(SavedOf(*event));
        delete event;
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"0 0 123 START\n", "4 105 5 STOP 12\n", "3 103 6 1 2\n", "2 102 7 0\n"}));
    EXPECT_EQ(log.getNextEvent(), nullptr);
}

TEST(EventTemplates, TemplateWithoutLogDropsSilently)
{
    CUint32Event event(nullptr, 1);
    event.Write(5, 9u);
    // Without a log there is no record to add, yet the template still takes the value.
    EXPECT_EQ(event.getValue(), 9u);
}

TEST(EventLogBound, FullLogDropsNewEventsUntilDrained)
{
    CEventLog log;
    CUint32Event counter(&log, 100);
    // Fills the log exactly to its bound. The times double as sequence numbers, so a lost or
    // reordered record shows when draining.
    for (uint32_t t = 0; t < CEventLog::MAX_EVENTS; ++t)
        counter.Write(t, t);
    EXPECT_TRUE(log.Full());
    counter.Write(5000, 5000);  // the 5001st: dropped
    EXPECT_EQ(log.getNumberEvents(), 5000u);

    std::unique_ptr<CEvent> oldest(log.getNextEvent());
    ASSERT_NE(oldest, nullptr);
    // Time 0 is still there, so the full log refused the new event and did not push out the
    // oldest.
    EXPECT_EQ(oldest->getTime(), 0u);
    EXPECT_FALSE(log.Full());

    counter.Write(5001, 5001);  // accepted again
    EXPECT_TRUE(log.Full());
    std::unique_ptr<CEvent> record(new CUint32Event(1, 1, 1));
    // A refused record is not taken over, so the unique_ptr still deletes it; a log that kept it
    // would lead to a double delete.
    EXPECT_FALSE(log.Add(record.get()));  // stays the caller's
    EXPECT_FALSE(log.Add(nullptr));

    uint32_t expected = 1;
    uint32_t last = 0;
    while (CEvent* event = log.getNextEvent()) {
        last = event->getTime();
        // The drained times are 1 to 4999 followed by 5001, as 5000 was dropped. The last one is
        // left out of the running comparison, so expected ends at 5000.
        if (last != 5001) {
            EXPECT_EQ(last, expected++);
        }
        delete event;
    }
    EXPECT_EQ(expected, 5000u);
    EXPECT_EQ(last, 5001u);
    EXPECT_EQ(log.getNumberEvents(), 0u);
}

TEST(EventLogBound, DestructorDeletesHeldRecords)
{
    // Left for the destructor: the leak checker of the sanitizer build shows a fault.
    CEventLog log;
    // Declared after the log it points to, so the template is destroyed first.
    CInt32Event value(&log, 6);
    for (int i = 0; i < 10; ++i)
        value.Write(static_cast<uint32_t>(i), -i);
    EXPECT_EQ(log.getNumberEvents(), 10u);
}

TEST(EventLogBound, AClearedLogTakesEventsAgainFromEmpty)
{
    // Full first: a cleared log holds nothing and takes the next event.
    CEventLog log;
    CUint32Event counter(&log, 801);
    for (uint32_t t = 0; t < CEventLog::MAX_EVENTS; ++t)
        counter.Write(t, t);
    ASSERT_TRUE(log.Full());
    log.Clear();
    EXPECT_EQ(log.getNumberEvents(), 0u);
    EXPECT_EQ(log.getNextEvent(), nullptr);
    counter.Write(7, 3);
    std::unique_ptr<CEvent> next(log.getNextEvent());
    ASSERT_NE(next, nullptr);
    // A record left over from before Clear would come out first, with time 0.
    EXPECT_EQ(next->getTime(), 7u);
    log.Clear();  // an empty log stays empty
    EXPECT_EQ(log.getNumberEvents(), 0u);
}

TEST(EventRecordFields, TheDisplayFormWithANameHasItAfterTheTime)
{
    std::ostringstream start, count;
    // Time 70 reads 7.000, then comes the name, then the same fields as in the plain form.
    CEventStartStop(303, 70, true).Read(start, "AU-AIS");
    CUint32Event(307, 50, 20).Read(count, "HP-REI");
    EXPECT_EQ(start.str(), "7.000 AU-AIS START");
    EXPECT_EQ(count.str(), "5.000 HP-REI 20");
    EXPECT_EQ(DisplayOf(CEventStartStop(303, 70, true)), "7.000 START") << "the plain form stays";
}

TEST(EventLogBound, ConcurrentWriterAndDrainerKeepOrder)
{
    constexpr uint32_t kCount = 4000;  // below the bound: nothing is dropped
    CEventLog log;
    // The template lives inside the writer thread, so the log is the one object both threads use.
    std::thread writer([&log] {
        CUint32Event event(&log, 1);
        for (uint32_t t = 0; t < kCount; ++t)
            event.Write(t, t);
    });
    uint32_t next = 0;
    while (next < kCount) {
        std::unique_ptr<CEvent> event(log.getNextEvent());
        // Null means empty at this moment, not finished; the end is known from the count alone. A
        // dropped record would therefore keep this loop running forever, which is why kCount must
        // stay below MAX_EVENTS.
        if (!event) {
            std::this_thread::yield();
            continue;
        }
        EXPECT_EQ(event->getTime(), next);
        ++next;
    }
    // Joined before log leaves scope, since the thread holds a reference to it.
    writer.join();
    EXPECT_EQ(log.getNumberEvents(), 0u);
}

}  // namespace
