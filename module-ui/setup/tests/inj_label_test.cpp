// The injection choices' names: each table as long as the engine's
// enumeration, the wording by SONET mode, the TCM levels, values outside a
// table, and a port whose injection block is not there.

#include "module-ui/setup/CInjLabel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace injnames;

// Checks the name tables and the lookups built on them without starting an engine. The table tests
// come first: length, ends, entries and the difference between the two wordings. The lookups then
// pick a table by mode and wording and take the entry by type, giving null when either number is
// out of range. The last test asks by port, where a missing block must also end in null.
TEST(InjNames, TablesHaveTheEnumerationsCounts)
{
    const struct {
        const char* name;
        const SInjTable& table;
        int count;
    } cases[] = {
        {"alarm modes SONET", kAlarmModesSonet, 9},
        {"alarm modes SDH", kAlarmModesSdh, 9},
        {"PDH alarms", kPdhAlarms, 25},
        {"SONET alarms", kSonetAlarms, 19},
        {"SDH alarms", kSdhAlarms, 19},
        {"OTN alarms", kOtnAlarms, 14},
        {"TCM alarms", kTcmAlarms, 7},
        {"alarm flows", kAlarmFlows, 2},
        {"alarm lengths", kAlarmLengths, 4},
        {"error modes SONET", kErrorModesSonet, 10},
        {"error modes SDH", kErrorModesSdh, 10},
        {"pattern errors", kPatternErrors, 2},
        {"PDH errors", kPdhErrors, 18},
        {"SONET errors", kSonetErrors, 8},
        {"SDH errors", kSdhErrors, 8},
        {"OTN errors", kOtnErrors, 8},
        {"TCM errors", kTcmErrors, 2},
        {"error flows", kErrorFlows, 3},
        {"rates", kRates, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table.count, c.count);
        // A table of 9 answers for 0 to 8; -1 and 9 are the nearest values outside and must give
        // null.
        EXPECT_EQ(c.table.at(-1), nullptr);
        EXPECT_EQ(c.table.at(c.count), nullptr);
        for (int i = 0; i < c.count; ++i)
            EXPECT_GT(std::strlen(c.table.at(i)), 0u) << i;
    }
}

// Value 10 sends one error in 2,000,000 bits and 11 one in 5,000,000.
TEST(InjNames, RatesNameWhatTheEngineSends)
{
    // The samples fit three steps to a decade: 0 is 1E-3, so 9 would be 1E-6, 10 is 5E-7, 11 is
    // 2E-7 and 18, the last of the 19 entries, is 1E-9.
    EXPECT_STREQ(kRates.at(0), "1E-3");
    EXPECT_STREQ(kRates.at(10), "5E-7");
    EXPECT_STREQ(kRates.at(11), "2E-7");
    EXPECT_STREQ(kRates.at(18), "1E-9");
}

TEST(InjNames, ModesDifferOnlyInTheSectionWording)
{
    // Building a std::string makes this compare the text and not the pointers. Only mode 1 may
    // differ between the wordings. The loop uses one table's count for both, which holds because
    // they are equally long.
    for (int i = 0; i < kAlarmModesSonet.count; ++i)
        EXPECT_EQ(std::string(kAlarmModesSonet.at(i)) == kAlarmModesSdh.at(i), i != 1) << i;
    // The differing entry is 2 here because the error modes begin with the pattern, which moves
    // the SDH entry up by one.
    for (int i = 0; i < kErrorModesSonet.count; ++i)
        EXPECT_EQ(std::string(kErrorModesSonet.at(i)) == kErrorModesSdh.at(i), i != 2) << i;
}

TEST(InjLabel, NamesTheChoiceOfModeAndType)
{
    // Alarm modes run PDH, SDH, OTN, then TCM1 to TCM6 as 3 to 8; error modes have the pattern in
    // front, so TCM1 to TCM6 are 4 to 9. Alarm mode 5 is thus TCM3, and type 1 gives "TCM IAE":
    // the name leaves out the level. The rows without text sit just past a table, such as type 14
    // of the 14 OTN alarms.
    const struct {
        const char* what;
        bool alarm;
        int mode, type;
        bool sonet;
        const char* name;  // null: no text
    } cases[] = {
        {"OTN TCM3 type 1", true, 5, 1, false, "TCM IAE"},
        {"TCM6 last type", true, 8, 6, true, "TCM LTC"},
        {"SDH MS AIS", true, 1, 2, false, "SDH MS AIS"},
        {"the same value on SONET", true, 1, 2, true, "Line AIS"},
        {"PDH alarm in either wording", true, 0, 12, true, "2M LOS"},
        {"OTN alarm", true, 2, 13, false, "OPU PLM"},
        {"alarm mode 9", true, 9, 0, false, nullptr},
        {"negative alarm mode", true, -1, 0, false, nullptr},
        {"alarm type past its table", true, 2, 14, false, nullptr},
        {"negative alarm type", true, 0, -1, false, nullptr},
        {"pattern OV BIT", false, 0, 1, false, "OV BIT"},
        {"PDH error", false, 1, 6, false, "2M CODE"},
        {"SDH B1", false, 2, 1, false, "SDH B1"},
        {"SONET Section BIP", false, 2, 1, true, "Section BIP"},
        {"OTN error", false, 3, 5, false, "UNCOR FEC"},
        {"TCM1 BEI", false, 4, 1, false, "TCM BEI"},
        {"TCM6 BIP", false, 9, 0, false, "TCM BIP"},
        {"error mode 10", false, 10, 0, false, nullptr},
        {"TCM error type 2", false, 4, 2, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const char* got =
            c.alarm ? CInjLabel::alarmName(c.mode, c.type, c.sonet) : CInjLabel::errorName(c.mode, c.type, c.sonet);
        if (c.name == nullptr)
            EXPECT_EQ(got, nullptr);
        else
            EXPECT_STREQ(got, c.name);
    }
}

TEST(InjLabel, APortWithoutTheInjectionBlockHasNoText)
{
    // No engine is created in this test, so even port 0 has no block; -1 and 2 add numbers outside
    // the two ports.
    for (int port : {0, 1, 2, -1}) {
        EXPECT_EQ(CInjLabel::getAlarmType(port), nullptr) << port;
        EXPECT_EQ(CInjLabel::getErrorType(port), nullptr) << port;
    }
}

}  // namespace
