// feldan's command line and settings as the user gives them: what is
// refused before anything starts, and what is reported and then ignored.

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

struct SRefusedCase {
    const char* name;
    std::vector<std::string> args;
    const char* envName;  // null: none
    const char* envValue;
    const char* message;
};

void PrintTo(const SRefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class FeldanRefused : public ::testing::TestWithParam<SRefusedCase> {
protected:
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
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(feldan.Error().find(c.message), std::string::npos) << feldan.Error();
    // Nothing was started: no USB server, no engine.
    EXPECT_EQ(feldan.Output(), "");
    CLineClient probe;
    EXPECT_FALSE(probe.Connect(feldan.UsbPort(), Seconds(0)));
}

const std::string kLong(64, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, FeldanRefused,
    ::testing::Values(
        SRefusedCase{"SerialTooLong",
                     {"--serial", kLong},
                     nullptr,
                     nullptr,
                     "feldan: --serial: value longer than 63 characters refused"},
        SRefusedCase{"TestModeTooLong",
                     {"--testmode", kLong},
                     nullptr,
                     nullptr,
                     "feldan: --testmode: value longer than 63 characters refused"},
        SRefusedCase{"ReslocTooLong",
                     {"--resloc", kLong},
                     nullptr,
                     nullptr,
                     "feldan: --resloc: value longer than 63 characters refused"},
        SRefusedCase{"SerialWithSlash",
                     {"--serial", "../../tmp/x"},
                     nullptr,
                     nullptr,
                     "feldan: --serial: \"../../tmp/x\" refused: a serial number may not hold '/'"},
        SRefusedCase{"UsbServerPortSetting",
                     {},
                     "OSTRUM_USB_SERVER_PORT",
                     "70000",
                     "feldan: OSTRUM_USB_SERVER_PORT \"70000\" is no TCP port (1 to 65535)"},
        SRefusedCase{
            "SonetOnlySetting", {}, "OSTRUM_SONET_ONLY", "yes", "feldan: OSTRUM_SONET_ONLY \"yes\" is neither 0 nor 1"},
        SRefusedCase{
            "Sys1ppsSetting", {}, "OSTRUM_SYS_1PPS", "gps", "feldan: OSTRUM_SYS_1PPS \"gps\" is neither 0 nor 1"}),
    [](const ::testing::TestParamInfo<SRefusedCase>& i) { return std::string(i.param.name); });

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

TEST(FeldanOptions, UnknownOptionsAreReportedAndIgnored)
{
    CTempDir temp;
    ASSERT_EQ(mkdir((temp.Path() + "/dac.conf").c_str(), 0755), 0);
    CFeldan feldan(temp.Path());
    ASSERT_TRUE(feldan.Start({"--bogus", "-i", "stray", "-c", "1.2.3.4:6001", "--serial", "SN2"}));
    ASSERT_TRUE(feldan.WaitForOutput("Setup Complete\n")) << feldan.Output() << feldan.Error();
    const std::string err = feldan.Error();
    EXPECT_NE(err.find("unrecognized option '--bogus'"), std::string::npos) << err;
    EXPECT_NE(err.find("invalid option -- 'i'"), std::string::npos) << err;
    struct stat st;
    EXPECT_EQ(stat((temp.Path() + "/dac.conf/SN2_port1").c_str(), &st), 0);  // the later options were taken
    ASSERT_TRUE(feldan.ConnectRemote());
    feldan.Remote(":quit;");
    const int status = feldan.WaitExit();
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
