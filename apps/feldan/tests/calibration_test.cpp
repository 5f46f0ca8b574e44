// The DAC calibration files of a feldan run: made once per port, reused,
// remade on --recal or when bad, and the runs where none can be kept.

#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <utility>

namespace {

using feldantest::CFeldan;
using feldantest::CLineClient;
using feldantest::CountContaining;
using feldantest::CTempDir;
using feldantest::Eventually;
using feldantest::Seconds;

// gtest builds a new fixture for each test, so a calibration file carries over only between the
// runs one test makes itself.
class FeldanCalibration : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running; with an empty path CalDir() would be
    // "/dac.conf", outside any temporary directory.
    void SetUp() override { ASSERT_FALSE(temp.Path().empty()); }

    std::string CalDir() const { return temp.Path() + "/dac.conf"; }
    // Fails when the directory is already there, so call it at most once in a test. The ASSERT
    // leaves this helper only; the calling test goes on.
    void MakeCalDir() { ASSERT_EQ(mkdir(CalDir().c_str(), 0755), 0); }

    // One whole run: bring-up, then SIGTERM; returns the stand-in's log of it.
    std::vector<std::string> Run(const std::vector<std::string>& args, std::string* out = nullptr)
    {
        // Each run is a new process over the same directory: files stay from run to run, while the
        // log returned is that of this run.
        CFeldan feldan(temp.Path());
        // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(feldan.Start(args));
        // feldan notes a quit signal that comes early and acts on it once the engine is started,
        // so signalling before this line could end the run before the calibration is through.
        EXPECT_TRUE(feldan.WaitForOutput("Setup Complete\n")) << feldan.Output() << feldan.Error();
        feldan.Signal(SIGTERM);
        const int status = feldan.WaitExit();
        // WIFEXITED tells a return from main after the handled SIGTERM from a process the signal
        // killed.
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        if (out != nullptr)
            *out = feldan.Output();
        return feldan.Log(0);
    }

    // 0 stands for a missing file and for one that is not 512 bytes long, so a non-zero result
    // also vouches for the size. Comparing two results tells a file put in the old one's place
    // from one left alone.
    static ino_t Inode(const std::string& path)
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0 && st.st_size == 512 ? st.st_ino : 0;
    }
    static size_t ComparatorReads(const std::vector<std::string>& log)
    {
        return CountContaining(log, "read 0x0060 ->");
    }

    // Outlives the CFeldan objects, which are locals of Run or of a test body, so the directory is
    // there until their processes are done with.
    CTempDir temp;
};

TEST_F(FeldanCalibration, MadeOnceReusedAndRemadeWithRecal)
{
    MakeCalDir();
    const std::string file = CalDir() + "/SN7_port1";

    const auto first = Run({"--serial", "SN7"});
    const ino_t made = Inode(file);
    ASSERT_NE(made, 0u) << "a 512-byte file";
    EXPECT_EQ(ComparatorReads(first), 256u);  // the stand-in's comparator clears at code 0

    const auto second = Run({"--serial", "SN7"});
    EXPECT_EQ(Inode(file), made) << "reused, not rewritten";
    EXPECT_EQ(ComparatorReads(second), 0u);
    EXPECT_EQ(CountContaining(second, "write 0x0062 <-"), 257u);  // applied address by address

    const auto third = Run({"--serial", "SN7", "--recal"});
    const ino_t remade = Inode(file);
    EXPECT_NE(remade, 0u);
    EXPECT_NE(remade, made) << "rewritten";
    EXPECT_EQ(ComparatorReads(third), 256u);
    // The reusing run is included: applying a saved file takes and gives back the lock just as
    // measuring does.
    for (const auto* log : {&first, &second, &third}) {
        EXPECT_EQ(CountContaining(*log, "calibration lock -> 1"), 1u);
        EXPECT_EQ(CountContaining(*log, "calibration unlock"), 1u);
    }
}

// One test mode: args go before the serial number, and files lists every calibration file the run
// must leave. Empty args run feldan's default mode.
struct SPortCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> files;
    // The mode's own set-up, seen on the wire, with how often each appears.
    std::vector<std::pair<std::string, size_t>> logTexts;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of SPortCase;
// without it a failing case would be shown as raw bytes.
void PrintTo(const SPortCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class FeldanCalibrationPorts : public FeldanCalibration, public ::testing::WithParamInterface<SPortCase> {};

TEST_P(FeldanCalibrationPorts, OneFilePerPortOfTheTestMode)
{
    MakeCalDir();
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--serial", "S"});
    const auto log = Run(args);
    for (const std::string& f : GetParam().files)
        EXPECT_NE(Inode(CalDir() + "/" + f), 0u) << f;
    // The other port must have no file: for SinglePort2, which lists S_port2, S_port1 has to give
    // 0. Dual lists both and skips this check.
    for (const char* f : {"S_port1", "S_port2"}) {
        bool expected = false;
        for (const std::string& e : GetParam().files)
            expected = expected || e == f;
        if (!expected) {
            EXPECT_EQ(Inode(CalDir() + "/" + f), 0u) << f;
        }
    }
    EXPECT_EQ(CountContaining(log, "calibration lock -> 1"), GetParam().files.size());  // each port under its own lock
    // Counts are exact, so a set-up step sent once too often fails as a missing one does.
    for (const auto& [text, count] : GetParam().logTexts)
        EXPECT_EQ(CountContaining(log, text), count) << text;
}

// The second port's serial address is the first's plus 0x8000: 0x0030 becomes 0x8030. Jitter
// writes to both but calibrates port 1 alone. The names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, FeldanCalibrationPorts,
    ::testing::Values(
        // The PLL's E1 function word: the bring-up's, then the 2 Mbit/s
        // transmitter's on the default 2M line (its internal clock, and the
        // re-lock after the offset of 0).
        SPortCase{
            "SinglePort1", {}, {"S_port1"}, {{"fpga download 1", 1}, {"serial 0x0030 register 1 <- 0x00404C02", 3}}},
        SPortCase{"SinglePort2",
                  {"--testmode", "single-2g5", "--resloc", "LxAx2"},
                  {"S_port2"},
                  {{"serial 0x8030 register 1 <- 0x00404C02", 3}}},
        SPortCase{"Dual",
                  {"--testmode", "dual-2g5"},
                  {"S_port1", "S_port2"},
                  {{"serial 0x0030 register 4 <- 0x000016A0", 1}, {"serial 0x8030 register 4 <- 0x000016A0", 1}}},
        // The jitter hardware behind the second port's PLL, and the external clock level.
        SPortCase{
            "Jitter",
            {"--testmode", "jitter-2g5"},
            {"S_port1"},
            {{"fpga download 2", 1}, {"serial 0x8030 register 1 <- 0x0040BF0E", 1}, {"write 0x0009 <- 0xE0", 1}}}),
    [](const ::testing::TestParamInfo<SPortCase>& i) { return std::string(i.param.name); });

TEST_F(FeldanCalibration, ShortFileIsNeverAppliedButMadeAnew)
{
    MakeCalDir();
    const std::string file = CalDir() + "/SN7_port1";
    {
        // The stream is a temporary, closed at the semicolon, so all 100 bytes are in the file
        // before feldan starts.
        std::ofstream(file, std::ios::binary) << std::string(100, '\x01');
    }
    std::string out;
    const auto log = Run({"--serial", "SN7"}, &out);
    EXPECT_NE(out.find("Could not read CalDac " + file + "\n"), std::string::npos) << out;
    EXPECT_EQ(ComparatorReads(log), 256u);
    // Inode accepts 512 bytes only, so the 100-byte file written above would give 0 here.
    EXPECT_NE(Inode(file), 0u) << "now a whole calibration";
}

// MakeCalDir is left out on purpose: feldan has to create dac.conf before it can save.
TEST_F(FeldanCalibration, FirstStartMakesTheDirectory)
{
    std::string out;
    const auto log = Run({"--serial", "SN7"}, &out);
    EXPECT_EQ(out.find("Could not write CalDac"), std::string::npos) << out;
    EXPECT_EQ(ComparatorReads(log), 256u);
    struct stat st;
    ASSERT_EQ(stat(CalDir().c_str(), &st), 0) << "the directory is made";
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_NE(Inode(CalDir() + "/SN7_port1"), 0u);
}

TEST_F(FeldanCalibration, DirectoryThatIsAFileCalibratesAndSaysSo)
{
    // A regular file in the directory's place makes any path below it fail to open, even for root,
    // which a directory without write permission would not do.
    std::ofstream(CalDir()) << "not a directory";
    std::string out;
    const auto log = Run({"--serial", "SN7"}, &out);
    EXPECT_NE(out.find("Could not write CalDac " + CalDir() + "/SN7_port1\n"), std::string::npos) << out;
    // The calibration is still measured in full; only saving it fails, and Run has checked that
    // the exit status stays 0.
    EXPECT_EQ(ComparatorReads(log), 256u);
    struct stat st;
    ASSERT_EQ(stat(CalDir().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "the file is left alone";
}

// Does not use Run, since the environment must be set before Start and the process has to stay up
// for the remote connection.
TEST_F(FeldanCalibration, NoUsbServerProgramStillEndsClean)
{
    MakeCalDir();
    CFeldan feldan(temp.Path());
    const std::string missing = temp.Path() + "/no-such-server";
    feldan.SetEnv("OSTRUM_USB_SERVER", missing);
    ASSERT_TRUE(feldan.Start({"--serial", "SN7"}));
    ASSERT_TRUE(feldan.WaitForOutput("Setup Complete\n")) << feldan.Output() << feldan.Error();
    EXPECT_NE(feldan.Error().find("cannot start \"" + missing + "\""), std::string::npos) << feldan.Error();
    const std::string out = feldan.Output();
    EXPECT_NE(out.find("Socket Connect complete 0"), std::string::npos);
    EXPECT_NE(out.find("Could not measure CalDac"), std::string::npos) << out;
    EXPECT_EQ(Inode(CalDir() + "/SN7_port1"), 0u) << "no calibration made without the module";
    ASSERT_TRUE(feldan.ConnectRemote());  // remote control works without the module
    feldan.Signal(SIGTERM);
    const int status = feldan.WaitExit();
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// At the unit's pause the 400 attempts would take 400 x 100 ms = 40 s; at 1 ms the pauses add up
// to 0.4 s.
TEST_F(FeldanCalibration, LockNeverGrantedGoesOnWithoutIt)
{
    MakeCalDir();
    CFeldan feldan(temp.Path());
    // The 400 refused attempts without the unit's 100 ms between them.
    feldan.SetEnv("OSTRUM_CAL_LOCK_PAUSE_MS", "1");
    ASSERT_TRUE(feldan.Start({"--serial", "SN7"}));
    // Holding the stand-in's one client connection keeps the engine's link
    // waiting until the lock is refused.
    CLineClient hold;
    ASSERT_TRUE(hold.Connect(feldan.UsbPort()));
    const std::string first = feldan.Control("log 0");
    // The test races the engine for the connection. If the engine's download is already logged,
    // the refusal may come too late to count, so the test is skipped and not failed.
    if (first.find("fpga download") != std::string::npos)
        GTEST_SKIP() << "the engine reached the stand-in first";
    // Must come before hold.Close(): once the connection is free the engine could be granted the
    // lock.
    ASSERT_EQ(feldan.Control("calibration refuse"), "ok\n");
    hold.Close();

    ASSERT_TRUE(feldan.WaitForOutput("Setup Complete\n")) << feldan.Output();
    EXPECT_NE(feldan.Output().find("Calibration lock of port 1 not granted, going on without it\n"), std::string::npos);
    // The unlock left with the bring-up's last batch; the stand-in may still be taking it in.
    std::vector<std::string> log;
    // Keeps the last log fetched, so the counts below are taken from the same copy that satisfied
    // the wait.
    EXPECT_TRUE(Eventually([&] {
        log = feldan.Log(0);
        return CountContaining(log, "calibration unlock") > 0;
    }));
    EXPECT_EQ(CountContaining(log, "calibration lock -> 0"), 400u);
    // The unlock is sent once even though the lock was never granted, and the calibration is still
    // made and saved.
    EXPECT_EQ(CountContaining(log, "calibration unlock"), 1u);
    EXPECT_NE(Inode(CalDir() + "/SN7_port1"), 0u);
    feldan.Signal(SIGTERM);
    const int status = feldan.WaitExit();
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
