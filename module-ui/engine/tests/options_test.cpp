// The module options as both engine programs parse them.

#include "base/qolog.h"
#include "engine/hw/ModuleGlobals.h"
#include "module-ui/engine/ModuleOptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Feeds command lines to brenn_args_parse and compares the global settings it leaves behind. Each
// row of kCases holds the words after the program name, the expected return value and the expected
// settings; the ModuleOptions fixture turns the words into an argv and runs the parser. Because
// the results live in globals, the fixture resets them before and after each test. Log levels,
// repeated parsing and the engine address have tests of their own on the same fixture, and
// BrennTestMode is also called directly.
struct SOptionCase {
    const char* name;
    std::vector<std::string> args;
    int result;
    int testMode;
    int instances;
    const char* serial;
    const char* resloc;
    unsigned short remotePort;
    bool recal;
};

// Gives GoogleTest the row's name to print in place of the raw bytes of the struct.
void PrintTo(const SOptionCase& c, std::ostream* os)
{
    *os << c.name;
}

// The TEST_F tests use this fixture only for Reset and Parse; they must not call GetParam, which
// has a value only in a TEST_P test.
class ModuleOptions : public ::testing::TestWithParam<SOptionCase> {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        g_szSDH_SerialNumber[0] = '\0';
        g_szSDH_resloc[0] = '\0';
        std::strcpy(g_szSDH_testmode, "single-2g5");
        g_nTestMode = 0;
        g_iAppIndex = 0;
        g_bReCalibrate = false;
        // The first number of the address sits in the top byte: 0x7F000001 is 127.0.0.1.
        kestaEngineAddr = 0x7F000001;
        kestaEnginePort = 6001;
        __quor_log_level = 2;
    }

    static int Parse(const std::vector<std::string>& args)
    {
        // The parser takes the first word as the program name and skips it, so the options start
        // at index 1.
        std::vector<std::string> words = {"feldan"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // The pointers are taken only once words is complete, since adding to it could move the
        // strings. They stay valid for the call because words outlives it.
        for (std::string& w : words)
            argv.push_back(&w[0]);
        // The closing null is not counted in the argc passed below.
        argv.push_back(nullptr);
        return brenn_args_parse(static_cast<int>(words.size()), argv.data());
    }
};

// The longest accepted value and one character more. They stand before kCases because its rows
// copy them, and one keeps k63.c_str(), which needs k63 built first and alive as long as the
// table.
const std::string k63(63, 's');
const std::string k64(64, 's');

// The result is 0 for a good line, 1 when help is asked for, -1 for an unknown option and -2 for a
// refused value; both negative results win over help. The remote port is 27015 plus the app index:
// 3 gives 27018 and 38520 gives 65535, while 38521 would need 65536 and is refused. A refused
// value leaves its setting at the default. Port 2 in single mode needs a 2 as the fifth character
// of the resource location, so LxAx2 selects it and the shorter LA2 does not.
const SOptionCase kCases[] = {
    {"NoOptions", {}, 0, 0, 1, "", "", 27015, false},
    {"SinglePort1", {"--testmode", "single-2g5", "--resloc", "LxAx1"}, 0, 0, 1, "", "LxAx1", 27015, false},
    {"SinglePort2", {"--testmode", "single-2g5", "--resloc", "LxAx2"}, 0, 1, 1, "", "LxAx2", 27015, false},
    {"ShortReslocIsPort1", {"--resloc", "LA2"}, 0, 0, 1, "", "LA2", 27015, false},
    {"Jitter", {"--testmode", "jitter-2g5"}, 0, 3, 1, "", "", 27015, false},
    {"AnyOtherNameIsDual", {"--testmode", "dual"}, 0, 2, 2, "", "", 27015, false},
    {"AppIndexOffsetsThePort", {"--appindex", "3"}, 0, 0, 1, "", "", 27018, false},
    {"AppIndexNoNumberIsZero", {"--appindex", "abc"}, 0, 0, 1, "", "", 27015, false},
    {"HighestAppIndex", {"--appindex", "38520"}, 0, 0, 1, "", "", 65535, false},
    {"SerialAndRecal", {"--serial", "SN0042", "-r"}, 0, 0, 1, "SN0042", "", 27015, true},
    {"LongRecal", {"--recal"}, 0, 0, 1, "", "", 27015, true},
    {"AbbreviationsAndEquals", {"--ser=AB", "--rec", "--app=2"}, 0, 0, 1, "AB", "", 27017, true},
    {"EngineAddressIgnored", {"-c", "10.0.0.1:6001"}, 0, 0, 1, "", "", 27015, false},
    {"NonOptionsIgnored", {"stray", "--serial", "X"}, 0, 0, 1, "X", "", 27015, false},
    {"SixtyThreeCharacters", {"--serial", k63}, 0, 0, 1, k63.c_str(), "", 27015, false},
    // The usage asked for; a wrong value or option still wins.
    {"Help", {"--help"}, 1, 0, 1, "", "", 27015, false},
    {"HelpAbbreviatedAmongOthers", {"--serial", "X", "--he"}, 1, 0, 1, "X", "", 27015, false},
    {"HelpWithUnknownOption", {"--help", "--bogus"}, -1, 0, 1, "", "", 27015, false},
    {"HelpWithRefusedValue", {"--help", "--serial", "a/b"}, -2, 0, 1, "", "", 27015, false},
    // Reported by getopt_long; what follows is still parsed.
    {"UnknownLongOption", {"--bogus", "--serial", "X"}, -1, 0, 1, "X", "", 27015, false},
    {"UnknownShortOption", {"-i", "--recal"}, -1, 0, 1, "", "", 27015, true},
    {"NoPlatformOption", {"--app-group", "g"}, -1, 0, 1, "", "", 27015, false},
    // Refused values: the caller must not start.
    {"SerialTooLong", {"--serial", k64}, -2, 0, 1, "", "", 27015, false},
    {"SerialWithSlash", {"--serial", "../../etc/x"}, -2, 0, 1, "", "", 27015, false},
    {"TestModeTooLong", {"--testmode", k64}, -2, 0, 1, "", "", 27015, false},
    {"ReslocTooLong", {"--resloc", k64}, -2, 0, 1, "", "", 27015, false},
    {"AppIndexBeyondThePorts", {"--appindex", "38521"}, -2, 0, 1, "", "", 27015, false},
    {"NegativeAppIndex", {"--appindex", "-1"}, -2, 0, 1, "", "", 27015, false},
};

TEST_P(ModuleOptions, ParsesIntoTheSettings)
{
    const SOptionCase& c = GetParam();
    EXPECT_EQ(Parse(c.args), c.result);
    EXPECT_EQ(g_nTestMode, c.testMode);
    EXPECT_EQ(BrennInstanceCount(), c.instances);
    EXPECT_STREQ(g_szSDH_SerialNumber, c.serial);
    EXPECT_STREQ(g_szSDH_resloc, c.resloc);
    EXPECT_EQ(BrennRemotePort(), c.remotePort);
    EXPECT_EQ(g_bReCalibrate, c.recal);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ModuleOptions, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SOptionCase>& i) { return std::string(i.param.name); });

TEST_F(ModuleOptions, LogLevelByName)
{
    EXPECT_EQ(Parse({"--log", "dbg0"}), 0);
    EXPECT_EQ(__quor_log_level, 3);
    EXPECT_EQ(Parse({"-l", "err"}), 0);
    EXPECT_EQ(__quor_log_level, 0);
    EXPECT_EQ(Parse({"--log", "loud"}), 0);  // an unknown name silences the log
    EXPECT_EQ(__quor_log_level, -1);
}

TEST_F(ModuleOptions, ParsesAgainFromTheStart)
{
    // getopt_long keeps its position in globals between calls, so a second parse sees its options
    // only if the parser sets that position back. The first call still takes A despite the unknown
    // option, and B must replace it.
    ASSERT_EQ(Parse({"--bogus", "--serial", "A"}), -1);
    ASSERT_EQ(Parse({"--serial", "B"}), 0);
    EXPECT_STREQ(g_szSDH_SerialNumber, "B");
}

struct SKestaCase {
    const char* name;
    std::vector<std::string> args;
    uint32_t addr;
    int port;
};

// The engine address as "--kesta" or "-c" gives it; refused values keep the default.
TEST_F(ModuleOptions, EngineAddress)
{
    const SKestaCase cases[] = {
        {"Default", {}, 0x7F000001, 6001},
        {"AddressAndPort", {"--kesta", "10.1.2.3:7001"}, 0x0A010203, 7001},
        {"ShortOption", {"-c", "192.168.0.9:6002"}, 0xC0A80009, 6002},
        {"AddressKeepsPort", {"--kesta", "10.1.2.3"}, 0x0A010203, 6001},
        {"AddressWithBadPortText", {"--kesta=10.1.2.3:x"}, 0x0A010203, 6001},
        {"ThreeNumbersChangeNothing", {"--kesta", "10.1.2"}, 0x7F000001, 6001},
        {"ComponentAbove255", {"--kesta", "300.0.0.1"}, 0x7F000001, 6001},
        {"PortAbove65535", {"--kesta", "10.1.2.3:70000"}, 0x7F000001, 6001},
        {"PortZero", {"--kesta", "10.1.2.3:0"}, 0x7F000001, 6001},
        {"HugeNumber", {"--kesta", "99999999999999999999.0.0.1"}, 0x7F000001, 6001},
        {"SignedNumber", {"--kesta", "-1.0.0.1:5"}, 0x7F000001, 6001},
    };
    for (const SKestaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so without this an address taken by one row would
        // still stand when the next expects the default.
        Reset();
        // Unlike a bad serial number, a bad engine address does not make the parse fail.
        EXPECT_EQ(Parse(c.args), 0);
        EXPECT_EQ(kestaEngineAddr, c.addr);
        EXPECT_EQ(kestaEnginePort, c.port);
    }
}

TEST(ModuleTestMode, FromNameAndResourceLocation)
{
    EXPECT_EQ(BrennTestMode("single-2g5", "RxCx2"), 1);
    EXPECT_EQ(BrennTestMode("single-2g5", "RxCx22"), 1);  // the fifth character decides
    EXPECT_EQ(BrennTestMode("single-2g5", ""), 0);
    // The resource location counts only in single mode; jitter stays 3 although the fifth
    // character is 2.
    EXPECT_EQ(BrennTestMode("jitter-2g5", "RxCx2"), 3);
    EXPECT_EQ(BrennTestMode("", ""), 2);
    // The name is compared with case, so this one falls to dual mode like any other unknown name.
    EXPECT_EQ(BrennTestMode("Single-2g5", ""), 2);
}

}  // namespace
