// The Measurements tab on the real engine: its rows and engine objects,
// which rows each trigger mode shows, a timed run set through the widgets
// ("Timed", 20, "Seconds"), a start time through the date widget, a
// duration the engine refuses, and, on this engine without the performance
// blocks, the analysis heading alone.
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/setup/CMeasurementSetup.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/widgets/CGuiDateParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using M = CMeasurementSetup;

// Drives the Measurements tab through its widgets and checks the result in two places, the rows
// that have a window and the engine objects behind them. Sheet() opens the page and the tab on
// first use; Choose() and Type() hand a value to one row and then run Refresh(), so that a
// following Shown() or Read() sees the settled state. The engine's trigger mode decides which rows
// have a window, so a test picks the mode before it works on a row that depends on it.
class MeasurementSetup : public setuptest::SetupFrame {
protected:
    CMeasurementSetup* Sheet()
    {
        if (!Page())
            Open();
        // The sheet is missing until the tab is first selected, so the notification is sent just
        // once and later calls get the same sheet.
        if (Page()->getMeasurementSetup() == nullptr) {
            Page()->onTabChangeNotify(CBrennSetupPage::TAB_MEASUREMENT, 1);
            kit_test_pump();
        }
        return Page()->getMeasurementSetup();
    }
    void Refresh()
    {
        // The first pump lets work left over from the widget's command finish before the page gets
        // its own command; the second does the same for what that command sets off.
        kit_test_pump();
        Page()->onCommand(0, 0x2001, nullptr);
        kit_test_pump();
    }
    std::vector<int> Shown()
    {
        std::vector<int> out;
        // A hidden row keeps its object and lacks a window, so the window is what counts. Slots
        // are walked upwards, which gives the expected lists their order.
        for (int i = 0; i < M::ROWS; ++i)
            if (CGuiObject* w = Sheet()->getRow(i))
                if (w->getHwnd() != HWND_INVALID)
                    out.push_back(i);
        return out;
    }
    void Choose(int slot, int value)
    {
        auto* w = dynamic_cast<CGuiEnumParameter*>(Sheet()->getRow(slot));
        // A failed ASSERT leaves this helper and not the calling test, which goes on with its own
        // checks.
        ASSERT_NE(nullptr, w);
        w->onCommand(CGuiEnumParameter::CONTROL_ID, static_cast<unsigned>(value), nullptr);
        Refresh();
    }
    void Type(int slot, const char* text)
    {
        setuptest::TypeText(Sheet()->getRow(slot), text);
        Refresh();
    }
};

TEST_F(MeasurementSetup, EachRowBindsItsEngineObject)
{
    CMeasurementSetup* sheet = Sheet();
    ASSERT_NE(nullptr, sheet);
    char nav[32] = "";
    sheet->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ("Measurement", nav);
    // The table is local so that its engine pointers are read after the frame and the sheet are
    // up.
    const struct {
        int slot;
        const char* title;
        CParameter* parameter;
    } rows[] = {
        {M::MODE, "Mode", ppTriggerMode[0]},
        {M::START_TIME, "Start Time [yyyy/mm/dd hh:mm:ss]", ppStartTime[0]},
        {M::DURATION_NUMBER, "Duration", ppRunTimeNumber[0]},
        {M::UNITS, "Units", ppRunTimeUnit[0]},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        auto* w = dynamic_cast<CGuiParameter*>(sheet->getRow(r.slot));
        ASSERT_NE(nullptr, w);
        EXPECT_STREQ(r.title, w->getTitle());
        EXPECT_EQ(r.parameter, w->getParameter());
    }
    EXPECT_NE(nullptr, dynamic_cast<CGuiDateParameter*>(sheet->getRow(M::START_TIME)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiUint32Parameter*>(sheet->getRow(M::DURATION_NUMBER)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiLabel*>(sheet->getRow(M::START)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiLabel*>(sheet->getRow(M::DURATION)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiLabel*>(sheet->getRow(M::ANALYSIS)));
    for (int slot = M::ANALYSIS + 1; slot < M::ROWS; ++slot)
        EXPECT_EQ(nullptr, sheet->getRow(slot)) << "no performance object for slot " << slot;
}

TEST_F(MeasurementSetup, RowsFollowTheTriggerMode)
{
    // No mode is chosen before this check: the test counts on the engine starting in mode 0.
    EXPECT_EQ((std::vector<int>{M::MODE, M::ANALYSIS}), Shown()) << "Manual";
    Choose(M::MODE, 1);
    EXPECT_EQ((std::vector<int>{M::MODE, M::DURATION, M::DURATION_NUMBER, M::UNITS, M::ANALYSIS}), Shown()) << "Timed";
    Choose(M::MODE, 2);
    EXPECT_EQ(
        (std::vector<int>{M::MODE, M::START, M::START_TIME, M::DURATION, M::DURATION_NUMBER, M::UNITS, M::ANALYSIS}),
        Shown())
        << "Auto";
    Choose(M::MODE, 0);
    EXPECT_EQ((std::vector<int>{M::MODE, M::ANALYSIS}), Shown());
}

TEST_F(MeasurementSetup, TimedTwentySeconds)
{
    Choose(M::MODE, 1);
    Type(M::DURATION_NUMBER, "20");
    // Going to 1 and back makes the final 0 a choice made through the widget, not a value that was
    // there from the start. The number must stay 20 through both changes.
    Choose(M::UNITS, 1);
    Choose(M::UNITS, 0);
    EXPECT_EQ(1, ppTriggerMode[0]->Read(0));
    EXPECT_EQ(20u, ppRunTimeNumber[0]->Read(0));
    EXPECT_EQ(0, ppRunTimeUnit[0]->Read(0));
    EXPECT_NE(std::string::npos, setuptest::SavedLine(ppRunTimeNumber[0]).find("TRIG:STOP:TIME"))
        << setuptest::SavedLine(ppRunTimeNumber[0]);
    EXPECT_NE(std::string::npos, setuptest::SavedLine(ppRunTimeNumber[0]).find("20"))
        << setuptest::SavedLine(ppRunTimeNumber[0]);
    char caption[16] = "";
    static_cast<CGuiEditParameter*>(Sheet()->getRow(M::DURATION_NUMBER))->getEdit()->getCaption(caption, 16);
    EXPECT_STREQ("20", caption);

    // The refused text must go from the edit too, which shows the engine's 20 again.
    Type(M::DURATION_NUMBER, "61");
    EXPECT_EQ(20u, ppRunTimeNumber[0]->Read(0)) << "beyond the engine's maximum";
    static_cast<CGuiEditParameter*>(Sheet()->getRow(M::DURATION_NUMBER))->getEdit()->getCaption(caption, 16);
    EXPECT_STREQ("20", caption);
    // The object is unsigned: the sign must neither be dropped, giving 5, nor wrap to 4294967291.
    Type(M::DURATION_NUMBER, "-5");
    EXPECT_EQ(20u, ppRunTimeNumber[0]->Read(0));
}

TEST_F(MeasurementSetup, AStartTimeThroughTheDateFields)
{
    // The fields are read as local time, so the zone is fixed before the date is typed.
    setenv("TZ", "UTC", 1);
    tzset();
    Choose(M::MODE, 2);
    auto* date = dynamic_cast<CGuiDateParameter*>(Sheet()->getRow(M::START_TIME));
    ASSERT_NE(nullptr, date);
    ASSERT_NE(nullptr, date->getEdit(CGuiDateParameter::YEAR));
    date->getEdit(CGuiDateParameter::YEAR)->setCaption("2030");
    // Setting the caption is silent; this command makes the widget read its fields, and its id is
    // the first id plus the field's index.
    date->onCommand(CGuiDateParameter::FIRST_ID + CGuiDateParameter::YEAR, EDITN_CHANGED, nullptr);
    // Just the year is typed, so the other fields must already stand at 1 January, 00:00:00. From
    // 1970 that is 60 years with 15 leap days: 21915 days of 86400 seconds.
    EXPECT_EQ(1893456000u, ppStartTime[0]->Read(0)) << "2030-01-01 00:00:00 UTC";
}

}  // namespace
