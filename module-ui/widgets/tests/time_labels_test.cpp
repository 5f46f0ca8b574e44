// The time bars: their texts for chosen second counts and start times, what
// they redraw when nothing changed, and the remaining label's middle third.
#include "module-ui/widgets/CGuiTimeLabels.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ResultManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace widgetstest;

namespace {

// The bars look up their engine objects through global pointer tables, by the index passed to
// their constructors. The fixture puts its own objects into slot 0 before a test builds a bar, and
// restores the slot and the time zone afterwards so that other tests in the process are not
// affected.
class TimeLabelsTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The bars bind the port's engine objects: the test's own stand here.
        m_saved[0] = ppResultStimCnt[0];
        m_saved[1] = ppResultEtimCnt[0];
        m_saved[2] = ppResultRtimCnt[0];
        m_savedValid = ppParamRunTimeValid[0];
        ppResultStimCnt[0] = &m_start;
        ppResultEtimCnt[0] = &m_elapsed;
        ppResultRtimCnt[0] = &m_remaining;
        ppParamRunTimeValid[0] = &m_runTimeValid;
        const char* tz = std::getenv("TZ");
        // The value is copied because the setenv() below may invalidate the pointer from getenv().
        // m_hadTz keeps an unset TZ apart from an empty one, as the C library treats the two
        // differently.
        m_tz = tz ? tz : "";
        m_hadTz = tz != nullptr;
        // Start times are shown as local time, so the expected texts hold only in a fixed zone.
        // tzset() makes the C library take up the change.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override
    {
        // The slots get their old pointers back before the fixture's results are destroyed, so the
        // globals do not keep addresses of dead objects.
        ppResultStimCnt[0] = m_saved[0];
        ppResultEtimCnt[0] = m_saved[1];
        ppResultRtimCnt[0] = m_saved[2];
        ppParamRunTimeValid[0] = m_savedValid;
        if (m_hadTz)
            setenv("TZ", m_tz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        FrameFixture::TearDown();
    }
    void show(CGuiObject& w)
    {
        ASSERT_EQ(1, w.createWindow(0, 0, 450, 27, 8, m_frame));
        pump();
    }

    CResultManager m_results;
    CParamManager m_manager{nullptr, nullptr};
    CUint32Result m_start{&m_results, "STIM:CNT", false};
    CUint32Result m_elapsed{&m_results, "ETIM:CNT", false};
    CUint32Result m_remaining{&m_results, "RTIM:CNT", false};
    CBoolParameter m_runTimeValid{&m_manager, "RUNTIME", nullptr, false};
    CUint32Result* m_saved[3];
    CBoolParameter* m_savedValid;
    std::string m_tz;
    bool m_hadTz = false;
};

TEST_F(TimeLabelsTest, ElapsedSecondsReadAsDaysHoursMinutesAndSeconds)
{
    // The text is days/hours:minutes:seconds. 3725 is 1 h, 2 min and 5 s; 90061 is one day plus
    // 3661 s. The largest value is 49710 days and 23295 s, which is 06:28:15: the day field has at
    // least two digits and grows as needed.
    struct SCase {
        uint32_t seconds;
        const char* text;
    } cases[] = {
        {0, "00/00:00:00"},     {3725, "00/01:02:05"},   {86399, "00/23:59:59"},          {90000, "01/01:00:00"},
        {90061, "01/01:01:01"}, {172800, "02/00:00:00"}, {4294967295u, "49710/06:28:15"},
    };
    CGuiETResult et(&m_elapsed);
    CGuiInfoLabel info("Summary", 0);
    show(et);
    ASSERT_EQ(1, info.createWindow(0, 30, 450, 27, 9, m_frame));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        m_elapsed.Write(c.seconds, 0);
        et.updateResult();
        info.updateResult();
        pump();
        EXPECT_STREQ(c.text, et.getText());
        EXPECT_EQ(std::string("ET:") + c.text, info.getElapsedText());
    }
    EXPECT_EQ(PIXEL_black, pixelOf(&et, 10, 2));
    EXPECT_EQ(PIXEL_blue, pixelOf(&info, 160, 2));
    // The widgets are locals, so their windows are destroyed before they leave scope.
    et.destroyWindow(0);
    info.destroyWindow(0);
}

TEST_F(TimeLabelsTest, AnInvalidTimeIsDrawnOnceAndNotAgain)
{
    // Both results are made invalid before the bars exist, so the first drawing already shows the
    // invalid texts without a call to updateResult().
    m_elapsed.Invalidate(0);
    m_start.Invalidate(0);
    CGuiETResult et(&m_elapsed);
    CGuiInfoLabel info("Summary", 0);
    show(et);
    ASSERT_EQ(1, info.createWindow(0, 30, 450, 27, 9, m_frame));
    pump();
    EXPECT_STREQ("*", et.getText());
    // An invalid time adds a colon of its own after the prefix, so the text is ET::* and not ET:*.
    EXPECT_STREQ("ET::*", info.getElapsedText());
    EXPECT_STREQ("ST::*", info.getStartText());
    // updateResult() must compare with what is already shown: an unchanged invalid value, like an
    // unchanged second further down, asks for no repaint.
    EXPECT_EQ(0, paintsDuring(&et, [&] { et.updateResult(); }));
    EXPECT_EQ(0, paintsDuring(&info, [&] { info.updateResult(); }));
    m_elapsed.Write(5, 0);
    EXPECT_EQ(1, paintsDuring(&et, [&] { et.updateResult(); }));
    EXPECT_EQ(0, paintsDuring(&et, [&] { et.updateResult(); })) << "the same second again";
    et.destroyWindow(0);
    info.destroyWindow(0);
}

TEST_F(TimeLabelsTest, StartTimesAreLocalCalendarTimes)
{
    // Second 0 is midnight on 1 January 1970 in the UTC zone set by the fixture. The two labels
    // format it differently: one leaves out the year, the other writes the full date.
    m_start.Write(0, 0);
    m_elapsed.Write(0, 0);
    CGuiInfoLabel info("Summary", 0);
    CGuiRemainingLabel remaining(0);
    show(info);
    ASSERT_EQ(1, remaining.createWindow(0, 30, 450, 27, 9, m_frame));
    pump();
    EXPECT_STREQ("ST:01/01 00:00:00", info.getStartText());
    EXPECT_STREQ("ST:1970-01-01 00:00:00", remaining.getStartText());
    info.destroyWindow(0);
    remaining.destroyWindow(0);
}

TEST_F(TimeLabelsTest, TheRemainingTimeShowsOnlyForATimedMeasurement)
{
    m_start.Write(86400, 0);
    m_elapsed.Invalidate(0);
    // The remaining time holds a valid 3600 from the start, so the empty text below follows from
    // m_runTimeValid being false and not from a missing value.
    m_remaining.Write(3600, 0);
    CGuiRemainingLabel label(0);
    show(label);
    EXPECT_STREQ("", label.getRemainingText());
    // 225,13 is the centre of the 450 by 27 label, inside its middle third.
    EXPECT_EQ(PIXEL_blue, pixelOf(&label, 225, 13)) << "the middle third stays plain";
    EXPECT_EQ(0, paintsDuring(&label, [&] { label.updateResult(); }));

    ASSERT_TRUE(Commit(&m_runTimeValid, true));
    // The switch to a timed measurement is picked up on the next read: 3600 s appears as one hour,
    // while the elapsed part still reads invalid.
    label.updateResult();
    pump();
    EXPECT_STREQ("RT:00/01:00:00", label.getRemainingText());
    EXPECT_STREQ("ET::*", label.getElapsedText());

    // A measurement begins: the start part is read again too.
    m_start.Write(2 * 86400, 0);
    m_elapsed.Write(0, 0);
    label.updateResult();
    pump();
    EXPECT_STREQ("ST:1970-01-03 00:00:00", label.getStartText());
    EXPECT_STREQ("ET:00/00:00:00", label.getElapsedText());
    label.destroyWindow(0);
}

}  // namespace
