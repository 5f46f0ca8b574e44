// The results report's sections on engine objects of the test's own: the
// BERT tables, each analysis and end in the report's order with its rows,
// verdict names, the event log with every record kind, its times and
// durations, an empty store, and events that arrive while it is written.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G828RxResults.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/G829RxResults.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2100RxResults.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101RxResults.h"
#include "module-ui/report/CHtmlBase.h"
#include "module-ui/report/HtmlResults.h"
#include "module-ui/report/tests/support/HtmlCheck.h"
#include "module-ui/results/events/tests/support/EventsTest.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace eventstest;
using reporttest::heading;
using reporttest::kTable;
using reporttest::written;

// EventSection::SetUp points this at the fixture's store and TearDown clears it. It has to be a
// global because setReportEventStores takes testStore as a plain function, which cannot carry a
// store of its own.
CEventStore* g_store = nullptr;
CEventStore* testStore(int port)
{
    // Ports other than 0 have no store here, so a section written for the wrong port could not
    // show this test's events.
    return port == 0 ? g_store : nullptr;
}

// Port 0's engine objects for one test: each slot gets an object of the
// test's own and gets its own back at the end.
class Objects {
public:
    // Undoes the puts in reverse. If A replaced O in a slot and B then replaced A, going backwards
    // writes A and then O, while going forwards would leave A in the slot. The body runs before
    // the members are destroyed, so the slots are restored before m_owned deletes the objects they
    // pointed to.
    ~Objects()
    {
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
            (*it)();
    }
    // Replaces element 0, the slot of port 0, and records how to put the old pointer back. The
    // array is captured by reference and the old pointer by value, so the array must outlive this
    // object. Ownership stays with the caller: EventSection puts in its own m_startTime this way,
    // and add and flag record theirs in m_owned.
    template <typename T, size_t N>
    T* put(T* (&array)[N], T* object)
    {
        T* before = array[0];
        array[0] = object;
        m_restore.push_back([&array, before] { array[0] = before; });
        return object;
    }
    // Creates a result of the slot's element type and puts it in. T comes from the array, and the
    // typed null pointer passed to make serves just to select the overload. The new result is not
    // valid until a test writes it.
    template <typename T, size_t N>
    T* add(T* (&array)[N])
    {
        T* object = make(static_cast<T*>(nullptr));
        // The vector holds objects of unrelated types as void pointers, so the deleter has to cast
        // back to T for the right destructor to run.
        m_owned.push_back(std::shared_ptr<void>(object, [](void* p) { delete static_cast<T*>(p); }));
        return put(array, object);
    }
    // Parameters need the manager at construction, which is why they do not go through make as the
    // results do.
    CBoolParameter* flag(CBoolParameter* (&array)[kSlots], bool on)
    {
        auto* p = new CBoolParameter(&m_manager, nullptr, nullptr, on);
        m_owned.push_back(std::shared_ptr<void>(p, [](void* q) { delete static_cast<CBoolParameter*>(q); }));
        return put(array, p);
    }

    // A parameter changes through the manager's sequence of start, write, vote and execute, unlike
    // a result, which the tests write directly. ASSERT_TRUE returns from this function when the
    // vote fails: Execute is then skipped, but the calling test goes on.
    void set(CBoolParameter* flag, bool on)
    {
        m_manager.StartWrite(0);
        flag->Write(on, 0);
        ASSERT_TRUE(m_manager.Vote(0));
        m_manager.Execute(0);
    }

private:
    // The argument is an unused null pointer that picks the overload by type. A new kind of result
    // slot needs one more line here before add can serve it. The closing false leaves the result
    // invalid.
    static CUint32Result* make(CUint32Result*) { return new CUint32Result(nullptr, "T", false); }
    static CUint64Result* make(CUint64Result*) { return new CUint64Result(nullptr, "T", false); }
    static CFloatResult* make(CFloatResult*) { return new CFloatResult(nullptr, "T", false); }
    static CBoolResult* make(CBoolResult*) { return new CBoolResult(nullptr, "T", false); }
    static CEnumResult* make(CEnumResult*) { return new CEnumResult(nullptr, "T", nullptr, false); }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // owned parameters go while the manager they were built on still exists, and the manager goes
    // before the logger it was given.
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    std::vector<std::function<void()>> m_restore;
    std::vector<std::shared_ptr<void>> m_owned;
};

// The level passed is 2 and the headings come out as h3, one deeper. Alarms and errors are
// separate tables with anchors of their own, both built from the same prefix.
TEST(BertSection, AlarmAndErrorTablesWhileThePatternIsOn)
{
    Objects o;
    CBoolParameter* on = o.flag(ppParamRxPrbsEn, true);
    o.add(ppResultLssCnt)->Write(3, 0);
    // The count is larger than 4294967295, so a writer that cut it to 32 bits would show a
    // different number.
    o.add(ppResultBitErr)->Write(12345678901ull, 0);
    o.add(ppResultBitErrRate)->Write(1.5f, 0);
    const std::string expected = heading(3, "2g5Sdh-result-Bert", "BERT Alarms") + kTable +
                                 "\t<tr> <td>LSS</td> <td>3</td> </tr>\n</table>" +
                                 heading(3, "2g5Sdh-result-BertErrors", "BERT Errors") + kTable +
                                 "\t<tr> <td>BIT</td><td>12345678901</td> <td>1.5E+00</td> </tr>\n</table>";
    EXPECT_EQ(expected, written([](FILE* s) { html_dumpresult_bert(0, s, "2g5Sdh-result", 2); }));
    // The results stay valid and in their slots. With the pattern off, not even a heading may
    // remain.
    o.set(on, false);
    EXPECT_EQ("", written([](FILE* s) { html_dumpresult_bert(0, s, "2g5Sdh-result", 2); }));
}

// Every result slot of the analyses, invalid: each row a star.
void addAllPerf(Objects& o)
{
    // The lists take the arrays' addresses so that the length stays part of the type, which add
    // needs to deduce it. A braced list needs one common type, hence a separate loop for each kind
    // of result.
    for (auto* a : {&ppResultG821Pass, &ppResultG826Pass, &ppResultG828Pass})
        o.add(*a);
    for (auto* a : {&ppResultM2100Verdict, &ppResultM2101Verdict})
        o.add(*a);
    for (auto* a : {&ppResultG821Efs, &ppResultG821Es, &ppResultG821Ses, &ppResultG821As, &ppResultG821Uas,
                    &ppResultG826NBe, &ppResultG826FBe})
        o.add(*a);
    for (auto* a : {&ppResultG821Esr, &ppResultG821Sesr})
        o.add(*a);
// Pastes the slot names together: SIDE(G826, N) reaches ppResultG826NEfs, ppResultG826NEsr and so
// on. The last statement has no semicolon, as the one after the macro's use completes it.
#define SIDE(Name, End)                                                                                               \
    for (auto* a :                                                                                                    \
         {&ppResult##Name##End##Efs, &ppResult##Name##End##Es, &ppResult##Name##End##Ses, &ppResult##Name##End##Uas}) \
        o.add(*a);                                                                                                    \
    for (auto* a : {&ppResult##Name##End##Esr, &ppResult##Name##End##Sesr})                                           \
    o.add(*a)
// Expands to two statements, so it must not be the unbraced body of an if or a loop. It is used
// for G826, G828, G829 and M2101, the analyses whose row lists below have BBE and Rate.
#define BBE(Name, End)               \
    o.add(ppResult##Name##End##Bbe); \
    o.add(ppResult##Name##End##Bber)
// Used for G828 and M2101, the two analyses whose row lists have SEP and the percentage after it.
#define SEP(Name, End)               \
    o.add(ppResult##Name##End##Sep); \
    o.add(ppResult##Name##End##Sepi)
    SIDE(G826, N);
    SIDE(G826, F);
    SIDE(G828, N);
    SIDE(G828, F);
    SIDE(G829, N);
    SIDE(G829, F);
    SIDE(M2100, N);
    SIDE(M2100, F);
    SIDE(M2101, N);
    SIDE(M2101, F);
    BBE(G826, N);
    BBE(G826, F);
    BBE(G828, N);
    BBE(G828, F);
    BBE(G829, N);
    BBE(G829, F);
    BBE(M2101, N);
    BBE(M2101, F);
    SEP(G828, N);
    SEP(G828, F);
    SEP(M2101, N);
    SEP(M2101, F);
#undef SEP
#undef BBE
#undef SIDE
}

// The labels of a table's rows, in order.
std::vector<std::string> labels(const std::string& table)
{
    std::vector<std::string> out;
    // The pattern starts at the row's opening tag, so it takes the first cell and passes over the
    // values. A label containing an escaped character would come back in its escaped form.
    const std::regex cell("\t<tr> <td>([^<]*)</td>");
    for (std::sregex_iterator it(table.begin(), table.end(), cell), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

TEST(PerfSection, EachAnalysisAndEndInOrderWithItsRows)
{
    Objects o;
    addAllPerf(o);
    // Kept in an array so that the end of the test can switch the same flags off again.
    CBoolParameter* flags[] = {
        o.flag(ppParamRxG821, true),   o.flag(ppParamRxG826, true),    o.flag(ppParamRxG8262MCrc, true),
        o.flag(ppParamRxG828, true),   o.flag(ppParamRxG828Far, true), o.flag(ppParamRxG829, true),
        o.flag(ppParamRxG829B2, true), o.flag(ppParamRxM2100, true),   o.flag(ppParamRxM21002MCrc, true),
        o.flag(ppParamRxM2101, true),  o.flag(ppParamRxM2101Far, true)};
    // A label that occurs twice stands for two rows: the first % belongs to ES and the second to
    // SES. The order is part of the check: G.821 has EFS before Result, while G.828 puts SEP after
    // UAS and M.2101 puts it before.
    const std::vector<std::string> g821 = {"EFS", "Result", "ES", "%", "SES", "%", "AS (s)", "UAS (s)"};
    const std::vector<std::string> g826 = {"Result", "EFS", "ES", "%", "SES", "%", "BE", "BBE", "Rate", "UAS (s)"};
    const std::vector<std::string> g828 = {"Result", "EFS",  "ES",      "%",   "SES", "%",
                                           "BBE",    "Rate", "UAS (s)", "SEP", "%"};
    const std::vector<std::string> g829 = {"EFS", "ES", "%", "SES", "%", "BBE", "Rate", "UAS (s)"};
    const std::vector<std::string> m2100 = {"Result", "EFS", "ES", "%", "SES", "%", "UAS (s)"};
    const std::vector<std::string> m2101 = {"Result", "EFS",  "ES",  "%", "SES",    "%",
                                            "BBE",    "Rate", "SEP", "%", "UAS (s)"};
    // The part goes into the anchor and the heading into the visible text. The rows are references
    // to the lists above, which both ends of an analysis share.
    const struct {
        const char* part;
        const char* heading;
        const std::vector<std::string>& rows;
    } order[] = {{"G821", "G.821", g821},           {"G826Near", "G.826 Near", g826},
                 {"G826Far", "G.826 Far", g826},    {"G828Near", "G.828 Near", g828},
                 {"G828Far", "G.828 Far", g828},    {"G829Near", "G.829 Near", g829},
                 {"G829Far", "G.829 Far", g829},    {"M2100Near", "M.2100 Near", m2100},
                 {"M2100Far", "M.2100 Far", m2100}, {"M2101Near", "M.2101 Near", m2101},
                 {"M2101Far", "M.2101 Far", m2101}};
    const std::string text = written([](FILE* s) { html_dumpresult_perf(0, s, "2g5Sdh-result", 1); });
    // The position where the next section has to start. Since each heading must be found exactly
    // there, a stray character between two sections fails the test as surely as a missing or
    // misplaced section.
    size_t at = 0;
    for (const auto& a : order) {
        SCOPED_TRACE(a.part);
        const std::string h = heading(2, std::string("2g5Sdh-result-") + a.part, a.heading) + kTable;
        ASSERT_EQ(at, text.find(h, at));
        const size_t end = text.find("</table>", at);
        ASSERT_NE(std::string::npos, end);
        // The text between the table's opening and its closing tag, so that rows of the next
        // section cannot be counted here.
        const std::string table = text.substr(at + h.size(), end - at - h.size());
        EXPECT_EQ(a.rows, labels(table));
        // Invalid results: a star in each row.
        EXPECT_EQ(a.rows.size(), static_cast<size_t>(std::count(table.begin(), table.end(), '*')));
        // Steps over "</table>", which has 8 characters.
        at = end + 8;
    }
    // Nothing may follow the last table, which also rules out a section that the list does not
    // name.
    EXPECT_EQ(text.size(), at);

    // Only what is switched on.
    for (CBoolParameter* f : flags)
        o.set(f, false);
    // The result objects are still in their slots, so it is the flags alone that make the sections
    // disappear.
    EXPECT_EQ("", written([](FILE* s) { html_dumpresult_perf(0, s, "x", 1); }));
}

// There is one pass result for both ends of G.826, while the counts are separate. ES is 4 at the
// near end and 9 at the far end, so a section that read the other end's slot would show the wrong
// number. The last argument is true for the near end.
TEST(PerfSection, BothG826EndsShareTheirResultAndVerdictsAreNamed)
{
    Objects o;
    addAllPerf(o);
    ppResultG826Pass[0]->Write(true, 0);
    ppResultG826NEs[0]->Write(4, 0);
    ppResultG826FEs[0]->Write(9, 0);
    // Ratios are stored as fractions: 0.25 becomes 25.00 % in a percentage row, whereas the 0.004
    // below is written as 4.00E-03 in the Rate row.
    ppResultG826NEsr[0]->Write(0.25f, 0);
    ppResultG826FBber[0]->Write(0.004f, 0);
    const std::string nearEnd = written([](FILE* s) { html_dumpresult_g826(0, s, "r", 1, true); });
    const std::string farEnd = written([](FILE* s) { html_dumpresult_g826(0, s, "r", 1, false); });
    EXPECT_NE(std::string::npos, nearEnd.find("\t<tr> <td>Result</td><td>Pass</td> </tr>\n"));
    EXPECT_NE(std::string::npos, farEnd.find("\t<tr> <td>Result</td><td>Pass</td> </tr>\n"));
    EXPECT_NE(std::string::npos, nearEnd.find("\t<tr> <td>ES</td> <td>4</td> </tr>\n"));
    EXPECT_NE(std::string::npos, nearEnd.find("\t<tr> <td>%</td><td>25.00 %</td> </tr>\n"));
    EXPECT_NE(std::string::npos, farEnd.find("\t<tr> <td>ES</td> <td>9</td> </tr>\n"));
    EXPECT_NE(std::string::npos, farEnd.find("\t<tr> <td>Rate</td><td>4.00E-03</td> </tr>\n"));

    // The index is the verdict's value, so 0 is Pass and 2 is Fail. The loop checks M.2100 at its
    // near end and M.2101 at its far end.
    const char* names[] = {"Pass", "Uncertain", "Fail"};
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        ppResultM2100Verdict[0]->Write(v, 0);
        ppResultM2101Verdict[0]->Write(v, 0);
        const std::string row = std::string("\t<tr> <td>Result</td><td>") + names[v] + "</td> </tr>\n";
        EXPECT_NE(std::string::npos, written([](FILE* s) { html_dumpresult_m2100(0, s, "r", 1, true); }).find(row));
        EXPECT_NE(std::string::npos, written([](FILE* s) { html_dumpresult_m2101(0, s, "r", 1, false); }).find(row));
    }
}

class EventSection : public EventsFrame {
protected:
    void SetUp() override
    {
        // The frame is set up first, as the lines below use its members. The start time has to be
        // in its slot before a section is written, because the events hold ticks counted from it.
        EventsFrame::SetUp();
        m_start = static_cast<uint32_t>(utc(2026, 12, 16, 12, 0, 0));
        m_startTime.Write(m_start, 0);
        m_objects.put(ppResultStimCnt, &m_startTime);
        g_store = &m_store;
        setReportEventStores(testStore);
    }
    void TearDown() override
    {
        // The report lets go of testStore before the frame is torn down, so no later section can
        // reach this fixture's store.
        setReportEventStores(nullptr);
        g_store = nullptr;
        EventsFrame::TearDown();
    }
    // The local (UTC) time of the start plus ticks, with tenths or milliseconds.
    std::string clock(uint64_t ticks, int millis = -1)
    {
        // A tick is a tenth of a second. 125 ticks give 12 whole seconds here and the digit 5
        // below, so the text ends in 12:00:12.5.
        const time_t t = static_cast<time_t>(m_start) + static_cast<time_t>(ticks / 10);
        struct tm parts;
        gmtime_r(&t, &parts);
        char text[64];
        // Given milliseconds replace the tenth and are not added to it. Callers therefore pass
        // ticks of a whole second: clock(120, 412) ends in 12.412.
        if (millis < 0)
            std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d.%d", parts.tm_year % 100, parts.tm_mon + 1,
                          parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(ticks % 10));
        else
            std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d.%03d", parts.tm_year % 100,
                          parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, millis);
        return text;
    }
    std::string events()
    {
        return written([](FILE* s) { html_dumpresult_event(0, s, "2g5Sdh-result", 1); });
    }

    // As a member of the derived class it is destroyed before the frame's members, so the start
    // time's slot is restored while m_startTime still exists.
    Objects m_objects;
    uint32_t m_start = 0;
};

// The table is left open, so the tests append their rows and the closing tag. The h2 follows from
// the level 1 that events passes.
const std::string kEventHead = heading(2, "2g5Sdh-result-event", "Events") + kTable +
                               "\t<tr> <th>#</th> <th>Type</th> <th>Start</th> <th>Dur/Count</th> </tr>\n";

TEST_F(EventSection, AnEmptyStoreGivesTheHeaderAlone)
{
    EXPECT_EQ(kEventHead + "</table>", events());
    // With no store function set, the port has no store at all, and the section must look the same
    // as for an empty one.
    setReportEventStores(nullptr);
    EXPECT_EQ(kEventHead + "</table>", events());
}

// begin supplies the first row, Start, and the nine records added here make ten. Rows follow the
// order of arrival and not the time: row 2 is at tick 125 and row 3 at tick 30. A frame lasts 125
// us, so 900 frames are 112.5 ms, and 12.3 s plus that is cut to 12.412.
TEST_F(EventSection, EveryRecordKindWithItsTimeAndValue)
{
    begin();
    // A minute has 600 ticks, so this duration is 2 hours, 3 minutes and 4.5 seconds. The codes
    // 104 and 4242 come out as Unknown but keep their time and value.
    add({new CUint32Event(801, 125, 7), new CEventAlarm(100, 30, 2 * kTicksPerHour + 3 * 600 + 45),
         new CEventStartStopExt(202, 123, true, 900), new CEventAlarmExt(1309, 129, 30 * kTicksPerHour, 800, 0),
         new CInt32Event(104, 125, -5), new CEventAlarm(100, 40, 25 * kTicksPerHour), new CValueEventExt(100, 50, 1, 2),
         new CUint32Event(4242, 60, 1), new CEventStartStop(0, 600, false)});
    const std::string expected =
        kEventHead + "\t<tr> <td>1</td> <td>Start</td> <td>" + clock(0) + "</td> <td>&nbsp;</td> </tr>\n" +
        "\t<tr> <td>2</td> <td>BIT</td><td>" + clock(125) + "</td><td>7</td> </tr>\n" +
        "\t<tr> <td>3</td> <td>LOS</td><td>" + clock(30) + "</td><td>02:03:04.5</td> </tr>\n" +
        // 123 ticks and 900 frames: 12 s and 412 ms after the start.
        "\t<tr> <td>4</td> <td>OOF</td><td>" + clock(120, 412) + "</td><td>&nbsp;</td> </tr>\n" +
        // 800 frames: the next tenth.
        "\t<tr> <td>5</td> <td>OTU:FAS</td><td>" + clock(130, 0) + "</td><td>30.0 h</td> </tr>\n" +
        "\t<tr> <td>6</td> <td>Unknown</td><td>" + clock(125) + "</td><td>-5</td> </tr>\n" +
        "\t<tr> <td>7</td> <td>LOS</td><td>" + clock(40) + "</td><td>1 01:00:00.0</td> </tr>\n" +
        "\t<tr> <td>8</td> <td>LOS</td><td>" + clock(50) + "</td><td>&nbsp;</td> </tr>\n" +
        "\t<tr> <td>9</td> <td>Unknown</td><td>" + clock(60) + "</td><td>1</td> </tr>\n" +
        "\t<tr> <td>10</td> <td>Stop</td> <td>" + clock(600) + "</td> <td>&nbsp;</td> </tr>\n</table>";
    EXPECT_EQ(expected, events());
    // Checks the helper against a fixed text, since the expected rows above are built with it and
    // would share a mistake in it.
    EXPECT_EQ("26/12/16 12:00:12.412", clock(120, 412));
}

// Ticks and frames are added before the unit is chosen: 2 ticks and 400 frames are 200 ms plus 50
// ms, so 250.0 ms. 900 ticks are 90 s and become 1.5 m. 30 hours still read as hours, while 72
// hours become 3.0 d.
TEST_F(EventSection, DurationsWithFramesInTheirUnit)
{
    struct {
        uint32_t ticks, frames;
        const char* text;
    } cases[] = {{0, 4, "500.0 us"},
                 {2, 400, "250.0 ms"},
                 {590, 0, "59.0 s"},
                 {900, 0, "1.5 m"},
                 {3 * kTicksPerHour, 0, "3.0 h"},
                 {30 * kTicksPerHour, 0, "30.0 h"},
                 {72 * kTicksPerHour, 0, "3.0 d"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int count = 0;
        EXPECT_EQ(c.text, written([&](FILE* s) { count = html_dumptime_ext(0, s, c.ticks, c.frames, false); }));
        // The return value is the number of characters written, for example 8 for "500.0 us".
        EXPECT_EQ(static_cast<int>(std::string(c.text).size()), count);
    }
    // The plain form has a day count from 24 hours on: 25 hours give "1 01:00:00.0", and one tick
    // less than a day is the longest text without it.
    EXPECT_EQ("02:03:04.5", written([](FILE* s) { html_dumptime(0, s, 2 * kTicksPerHour + 3 * 600 + 45, false); }));
    EXPECT_EQ("1 01:00:00.0", written([](FILE* s) { html_dumptime(0, s, 25 * kTicksPerHour, false); }));
    EXPECT_EQ("23:59:59.9", written([](FILE* s) { html_dumptime(0, s, 24 * kTicksPerHour - 1, false); }));
}

// One thread appends while this one writes the report. How many of the new events get in depends
// on timing, so the test checks bounds and numbering instead of a fixed text.
TEST_F(EventSection, EventsThatArriveWhileWritingAreTakenUpToTheCount)
{
    begin();
    addCounts(200);
    std::atomic<bool> done{false};
    std::thread more([&] {
        for (int i = 0; i < 300; ++i)
            add({new CUint32Event(801, 5000 + static_cast<uint32_t>(i), 2)});
        done = true;
    });
    const std::string text = events();
    // Joined before the first ASSERT, which may return from the test. Destroying a thread that is
    // still joinable ends the whole program.
    more.join();
    const std::regex numbered("\t<tr> <td>([0-9]+)</td>");
    // Row numbers must run from 1 without a gap or a repeat. After the loop this is one past the
    // last row, hence the subtraction below.
    int expected = 1;
    for (std::sregex_iterator it(text.begin(), text.end(), numbered), end; it != end; ++it, ++expected)
        ASSERT_EQ(std::to_string(expected), (*it)[1].str());
    // The Start record and the 200 counts were stored before the thread began, so 201 rows are the
    // least. The 300 late events raise the most to 501.
    EXPECT_GE(expected - 1, 201);
    EXPECT_LE(expected - 1, 501);
    EXPECT_EQ(501u, m_store.getNumberEvents());
    EXPECT_EQ("</table>", text.substr(text.size() - 8));
}

// The result sections in one document, as a browser gets it.
class CResultSections : public CHtmlBase {
public:
    CResultSections() : CHtmlBase("Result") {}
    int dumpHtmlBody(int port, FILE* stream, const char* anchor) override
    {
        char id[64] = "";
        // Adds the part that the sections expect in their prefix: "2g5Sdh" becomes
        // "2g5Sdh-result", and the event heading's anchor then reads "2g5Sdh-result-event". An
        // anchor too long for the buffer is cut.
        std::snprintf(id, sizeof id, "%s-result", anchor);
        html_dumpresult_bert(port, stream, id, 1);
        html_dumpresult_perf(port, stream, id, 1);
        return html_dumpresult_event(port, stream, id, 1);
    }
};

// Sends BERT, analyses and events through the whole document frame and into a parser, where the
// other tests compare text. The results stay invalid, so their rows hold stars, while the event
// rows have real values.
TEST_F(EventSection, TheDocumentIsWellFormedHtml)
{
    m_objects.flag(ppParamRxPrbsEn, true);
    m_objects.add(ppResultLssCnt);
    m_objects.add(ppResultBitErr);
    m_objects.add(ppResultBitErrRate);
    addAllPerf(m_objects);
    m_objects.flag(ppParamRxG826, true);
    m_objects.flag(ppParamRxM2101Far, true);
    begin();
    add({new CEventAlarm(100, 30, 20), new CUint32Event(801, 40, 3), new CEventStartStop(0, 600, false)});
    reporttest::ExpectParsesAsHtml(written([](FILE* stream) { CResultSections().dumpToHTML(0, stream, "2g5Sdh"); }));
}

}  // namespace
