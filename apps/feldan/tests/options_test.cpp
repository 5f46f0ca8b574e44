// feldan's command line and settings as the user gives them: what is
// refused before anything starts, the usage, and what is ignored.

#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using feldantest::CFeldan;
using feldantest::CLineClient;
using feldantest::CTempDir;
using feldantest::Seconds;

// One run of feldan that must end with status 2. envValue is read only when envName is set, but
// message is always handed to a string search, so it must never be null.
struct SRefusedCase {
    const char* name;
    std::vector<std::string> args;
    const char* envName;  // null: none
    const char* envValue;
    const char* message;
    bool usage;  // the usage follows the message on standard error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SRefusedCase. Failures then show the case's name instead of a dump of the struct's bytes.
void PrintTo(const SRefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class FeldanRefused : public ::testing::TestWithParam<SRefusedCase> {
protected:
    // GoogleTest builds a new fixture for each case, so no case sees another's directory. As a
    // member it also outlives the CFeldan that the test body creates on its path.
    CTempDir temp;
};

TEST_P(FeldanRefused, EndsAtOnceWithAClearMessage)
{
    const SRefusedCase& c = GetParam();
    CFeldan feldan(temp.Path());
    if (c.envName != nullptr)
        feldan.SetEnv(c.envName, c.envValue);
    ASSERT_TRUE(feldan.Start(c.args));
    const int status = feldan.WaitExit();
    // -1 is ruled out before the wait macros decode the value, and a death by signal stops at the
    // next check, so WEXITSTATUS is only applied to a normal exit.
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(feldan.Error().find(c.message), std::string::npos) << feldan.Error();
    // The position is kept, not just whether it was found, because the usage has to come after the
    // message. If the message is missing, its find gives npos, no position is greater than that,
    // and the order check fails too.
    const size_t usage = feldan.Error().find("Usage: feldan [OPTION]...");
    if (c.usage)
        EXPECT_TRUE(usage != std::string::npos && usage > feldan.Error().find(c.message)) << feldan.Error();
    else
        EXPECT_EQ(usage, std::string::npos) << feldan.Error();
    // Nothing was started: no USB server, no engine.
    EXPECT_EQ(feldan.Output(), "");
    CLineClient probe;
    // The process has already ended, so nothing can begin to listen later and there is no reason
    // to wait.
    EXPECT_FALSE(probe.Connect(feldan.UsbPort(), Seconds(0)));
}

// 64 characters, one more than the 63 the refusals name, so a limit that is off by one shows up.
const std::string kLong(64, 'x');

// The last argument turns each name into the end of the test's name, so names must be unique and
// hold only letters, digits and underscores. The usage flag is true just for options feldan does
// not recognise; a bad value for a known option or setting gives its message alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeldanRefused,
    ::testing::Values(SRefusedCase{"SerialTooLong",
                                   {"--serial", kLong},
                                   nullptr,
                                   nullptr,
                                   "feldan: --serial: value longer than 63 characters refused",
                                   false},
                      SRefusedCase{"TestModeTooLong",
                                   {"--testmode", kLong},
                                   nullptr,
                                   nullptr,
                                   "feldan: --testmode: value longer than 63 characters refused",
                                   false},
                      SRefusedCase{"ReslocTooLong",
                                   {"--resloc", kLong},
                                   nullptr,
                                   nullptr,
                                   "feldan: --resloc: value longer than 63 characters refused",
                                   false},
                      SRefusedCase{"SerialWithSlash",
                                   {"--serial", "../../tmp/x"},
                                   nullptr,
                                   nullptr,
                                   "feldan: --serial: \"../../tmp/x\" refused: a serial number may not hold '/'",
                                   false},
                      SRefusedCase{"UsbServerPortSetting",
                                   {},
                                   "OSTRUM_USB_SERVER_PORT",
                                   "70000",
                                   "feldan: OSTRUM_USB_SERVER_PORT \"70000\" is no TCP port (1 to 65535)",
                                   false},
                      SRefusedCase{"UsbServerControlPortSetting",
                                   {},
                                   "OSTRUM_USB_SERVER_CONTROL_PORT",
                                   "0",
                                   "feldan: OSTRUM_USB_SERVER_CONTROL_PORT \"0\" is no TCP port (1 to 65535)",
                                   false},
                      SRefusedCase{"UsbServerLoopSetting",
                                   {},
                                   "OSTRUM_USB_SERVER_LOOP",
                                   "both",
                                   "feldan: OSTRUM_USB_SERVER_LOOP \"both\" is neither on nor cross",
                                   false},
                      SRefusedCase{"SonetOnlySetting",
                                   {},
                                   "OSTRUM_SONET_ONLY",
                                   "yes",
                                   "feldan: OSTRUM_SONET_ONLY \"yes\" is neither 0 nor 1",
                                   false},
                      SRefusedCase{"Sys1ppsSetting",
                                   {},
                                   "OSTRUM_SYS_1PPS",
                                   "gps",
                                   "feldan: OSTRUM_SYS_1PPS \"gps\" is neither 0 nor 1",
                                   false},
                      // An option feldan does not know, even among good ones, starts nothing.
                      SRefusedCase{"UnknownLongOption",
                                   {"--serial", "SN2", "--bogus"},
                                   nullptr,
                                   nullptr,
                                   "feldan: unrecognized option '--bogus'",
                                   true},
                      SRefusedCase{
                          "UnknownShortOption", {"-i"}, nullptr, nullptr, "feldan: invalid option -- 'i'", true},
                      SRefusedCase{"PlatformOnlyOption",
                                   {"--app-group", "kesta"},
                                   nullptr,
                                   nullptr,
                                   "feldan: unrecognized option '--app-group'",
                                   true}),
    [](const ::testing::TestParamInfo<SRefusedCase>& i) { return std::string(i.param.name); });

// Not a row of the table, because Start takes a second argument here that the table's test does
// not pass. The bound fits the remote port 27015 of the README's session: 27015 + 38520 = 65535,
// the last TCP port, while 40000 would give 67015.
TEST(FeldanOptions, AppIndexBeyondThePortsIsRefused)
{
    CTempDir temp;
    CFeldan feldan(temp.Path());
    ASSERT_TRUE(feldan.Start({"--appindex", "40000"}, false));
    const int status = feldan.WaitExit();
    ASSERT_TRUE(status != -1 && WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(feldan.Error().find("--appindex: \"40000\" refused: the index must be 0 to 38520"), std::string::npos)
        << feldan.Error();
}

// The reverse of a refusal: the status is 0, the usage goes to standard output and standard error
// stays empty. A valid option before --help does not make feldan start.
TEST(FeldanOptions, HelpPrintsTheUsageAndStartsNothing)
{
    CTempDir temp;
    CFeldan feldan(temp.Path());
    ASSERT_TRUE(feldan.Start({"--serial", "SN2", "--help"}));
    const int status = feldan.WaitExit();
    ASSERT_TRUE(status != -1 && WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string out = feldan.Output();
    // rfind with position 0 can match only at the very start, so anything printed ahead of the
    // usage fails the test.
    EXPECT_EQ(out.rfind("Usage: feldan [OPTION]...\n", 0), 0u) << out;
    // Only the presence of each option is checked, not its order or description. A new option is
    // not covered until it is added to this list.
    for (const char* option : {"--log", "--serial", "--appindex", "--testmode", "--resloc", "--recal", "--help"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
    EXPECT_EQ(feldan.Error(), "");
    EXPECT_TRUE(feldan.ProgressLines().empty());
    CLineClient probe;
    EXPECT_FALSE(probe.Connect(feldan.UsbPort(), Seconds(0)));
    EXPECT_FALSE(probe.Connect(feldan.RemotePort(), Seconds(0)));
}

TEST(FeldanOptions, EngineAddressAndStrayWordsAreIgnored)
{
    CTempDir temp;
    // mkdir fails on a name that exists, so this also shows that the directory was not there
    // before feldan ran.
    ASSERT_EQ(mkdir((temp.Path() + "/dac.conf").c_str(), 0755), 0);
    CFeldan feldan(temp.Path());
    // The stray word and the -c pair stand ahead of --serial on purpose: a parser that stopped at
    // the first word it does not use would never reach SN2.
    ASSERT_TRUE(feldan.Start({"stray", "-c", "1.2.3.4:6001", "--serial", "SN2"}));
    // The file and the remote port are looked at only after this line has appeared, since before
    // it the setup may still be under way.
    ASSERT_TRUE(feldan.WaitForOutput("Setup Complete\n")) << feldan.Output() << feldan.Error();
    EXPECT_EQ(feldan.Error().find("Usage:"), std::string::npos) << feldan.Error();
    struct stat st;
    EXPECT_EQ(stat((temp.Path() + "/dac.conf/SN2_port1").c_str(), &st), 0);  // the later options were taken
    ASSERT_TRUE(feldan.ConnectRemote());
    // The reply is not looked at; the exit status below tells whether the command ended feldan
    // normally.
    feldan.Remote(":quit;");
    const int status = feldan.WaitExit();
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
