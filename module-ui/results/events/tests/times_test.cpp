// The time texts of the event log: clock times from the measurement start
// with tenths and with milliseconds from frames (a frame of a tick or more
// carries), the list's and the box's durations in ticks, and durations in
// frames in the largest unit exceeded 60 times; no 32-bit value overflows
// the buffer.
#include "module-ui/results/events/CDetailsBox.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/results/events/EventTimes.h"
#include "module-ui/results/events/tests/support/EventsTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace eventstest;

// Gives the sheet and the box the same start-time result, so that one set of expected clock texts
// can check both. m_zone is a member, so UTC is in force before SetUp() runs and until after
// TearDown().
class EventTimes : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        fwtest::FrameworkTest::SetUp();
        m_start.Write(static_cast<uint32_t>(utc(2026, 12, 16, 12, 0, 0)), 0);
        m_sheet.reset(new CEventSheet(0, nullptr, &m_start));
        m_box.reset(new CDetailsBox(0, nullptr, &m_start, nullptr));
    }
    void TearDown() override
    {
        // The widgets go before the base class's TearDown(), the reverse of SetUp(), and while
        // m_start, whose address they were given, still exists.
        m_box.reset();
        m_sheet.reset();
        fwtest::FrameworkTest::TearDown();
    }
    CUtcZone m_zone;
    CUint32Result m_start{nullptr, "STIM:CNT", true};
    std::unique_ptr<CEventSheet> m_sheet;
    std::unique_ptr<CDetailsBox> m_box;
};

std::string text(void (*format)(char*, uint32_t, size_t), uint32_t value)
{
    char buffer[EVENT_TIME_TEXT];
    format(buffer, value, sizeof buffer);
    return buffer;
}

TEST_F(EventTimes, ClockTimesCountFromTheMeasurementStart)
{
    char buffer[EVENT_TIME_TEXT];
    m_sheet->getTime(buffer, 125, true, sizeof buffer);
    EXPECT_STREQ("26/12/16 12:00:12.5", buffer);
    m_box->getTime(buffer, 125, sizeof buffer);
    EXPECT_STREQ("26/12/16 12:00:12.5", buffer);
    // A frame is 125 us, so 800 make one tick of 100 ms. 125 ticks and 400 frames are 12.5 s + 50
    // ms = 12.550; 129 and 799 are 12.999875 s, which must be cut to 12.999, not rounded up; 129
    // and 1600 carry two ticks, giving 13.100.
    const struct {
        uint32_t time, frame;
        const char* text;
    } cases[] = {
        {125, 400, "26/12/16 12:00:12.550"},
        {129, 800, "26/12/16 12:00:13.000"},  // a whole tick of frames is the next tick
        {129, 799, "26/12/16 12:00:12.999"},
        {129, 1600, "26/12/16 12:00:13.100"},
        {0, 0, "26/12/16 12:00:00.000"},
        {36000 * 12 - 1, 799, "26/12/16 23:59:59.999"},
        {36000 * 12, 0, "26/12/17 00:00:00.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + "/" + std::to_string(c.frame));
        m_sheet->getTimeExt(buffer, c.time, c.frame, true, sizeof buffer);
        EXPECT_STREQ(c.text, buffer);
        m_box->getTimeExt(buffer, c.time, c.frame, sizeof buffer);
        EXPECT_STREQ(c.text, buffer);
    }
}

TEST_F(EventTimes, DurationsInFramesTakeTheLargestUnitExceededSixtyTimes)
{
    char expected150[EVENT_TIME_TEXT];
    // 150 h are 6.25 days, a tie at one decimal, so the expected text is left to the library's own
    // rounding instead of being written out.
    std::snprintf(expected150, sizeof expected150, "%.1f d", 150.0 / 24);
    // The limit is strict: 600 ticks are exactly 60 s and stay in seconds, while 601 are 60.1 s
    // and read as 1.0 m. 61 h give 61 / 24 = 2.54, shown as 2.5 d. The last case is 150 * 3600 *
    // 8000 frames, more than 32 bits hold, so a 32-bit total would wrap.
    const struct {
        uint32_t ticks, frames;
        const char* text;
    } cases[] = {
        {0, 4, "500.0 us"},
        {0, 400, "50.0 ms"},
        {10, 0, "1.0 s"},
        {600, 0, "60.0 s"},
        {601, 0, "1.0 m"},
        {30 * kTicksPerHour, 0, "30.0 h"},
        {60 * kTicksPerHour, 0, "60.0 h"},  // days only above 60 hours
        {61 * kTicksPerHour, 0, "2.5 d"},
        {150 * kTicksPerHour, 0, expected150},  // 4.32e9 frames
    };
    char buffer[EVENT_TIME_TEXT];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_sheet->getTimeExt(buffer, c.ticks, c.frames, false, sizeof buffer);
        EXPECT_STREQ(c.text, buffer);
        m_box->getDurationExt(buffer, c.ticks, c.frames, sizeof buffer);
        EXPECT_STREQ(c.text, buffer);
    }
}

TEST_F(EventTimes, DurationsInTicksReadInHoursInTheListAndWithDaysInTheBox)
{
    char buffer[EVENT_TIME_TEXT];
    // The list drops whole days, so 25 h read there as one hour. The last case is 3 days plus 59
    // min, 59 s and 9 ticks, the highest value of each field below the hours.
    const struct {
        uint32_t ticks;
        const char *list, *box;
    } cases[] = {
        {25 * kTicksPerHour, "01:00:00.0", "1 01:00:00.0"},
        {20, "00:00:02.0", "0 00:00:02.0"},
        {kTicksPerHour * 24 * 3 + 600 * 59 + 10 * 59 + 9, "00:59:59.9", "3 00:59:59.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        m_sheet->getTime(buffer, c.ticks, false, sizeof buffer);
        EXPECT_STREQ(c.list, buffer);
        m_box->getDuration(buffer, c.ticks, sizeof buffer);
        EXPECT_STREQ(c.box, buffer);
    }
}

TEST_F(EventTimes, NoThirtyTwoBitValueOverflowsTheBuffer)
{
    // The latest start that 32 bits can hold, so that absolute times add the largest offsets to
    // the largest base. Two of the values below lie on either side of the sign bit.
    m_start.Write(0xFFFFFFFFu, 0);
    for (uint32_t v : {0u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(v);
        char buffer[EVENT_TIME_TEXT];
        for (bool absolute : {true, false}) {
            // Filling with a non-zero byte before each call removes any earlier terminator, so
            // strlen() stops inside the buffer only if this call wrote one there.
            std::memset(buffer, 'x', sizeof buffer);
            m_sheet->getTime(buffer, v, absolute, sizeof buffer);
            EXPECT_LT(std::strlen(buffer), sizeof buffer);
            std::memset(buffer, 'x', sizeof buffer);
            m_sheet->getTimeExt(buffer, v, v, absolute, sizeof buffer);
            EXPECT_LT(std::strlen(buffer), sizeof buffer);
        }
        EXPECT_LT(text(formatTickSpanWithDays, v).size(), EVENT_TIME_TEXT);
        EXPECT_LT(text(formatTickSpan, v).size(), EVENT_TIME_TEXT);
    }
}

}  // namespace
