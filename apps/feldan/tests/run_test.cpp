// feldan as a process against the USB server stand-in: the bring-up, the
// remote port with the result files of the module directory, and each way of
// ending it.

#include "apps/feldan/tests/support/DocSessions.h"
#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

using feldantest::CFeldan;
using feldantest::CLineClient;
using feldantest::CountContaining;
using feldantest::CTempDir;
using feldantest::ReadFile;
using feldantest::Seconds;
using Replies = std::vector<std::string>;

const std::vector<std::string> kBringUp = {"Setup Start",         "Reset Parameters", "Start Event queue",
                                           "Start Remote client", "Setup DAC",        "Start clock",
                                           "Setup Complete"};

class FeldanRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.Path().empty());
        ASSERT_EQ(mkdir((temp.Path() + "/dac.conf").c_str(), 0755), 0);
        feldan.reset(new CFeldan(temp.Path()));
    }

    void StartAndWaitForBringUp(const std::vector<std::string>& args = {"--serial", "SN1"})
    {
        ASSERT_TRUE(feldan->Start(args));
        ASSERT_TRUE(feldan->WaitForOutput("Setup Complete\n")) << feldan->Output() << feldan->Error();
    }

    void ExpectEndedWithZero()
    {
        const int status = feldan->WaitExit();
        ASSERT_NE(status, -1) << "still running\n" << feldan->Output();
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << feldan->Error();
    }

    // The outputs left safe, sent before the engine's link closed. The stand-in
    // sees the link close a little after the process has gone.
    void ExpectSafeStateSince(uint64_t mark)
    {
        std::vector<std::string> log;
        EXPECT_TRUE(feldantest::Eventually([&] {
            log = feldan->Log(mark);
            return !log.empty() && log.back().find("disconnect") != std::string::npos;
        })) << (log.empty() ? std::string("no log") : log.back());
        // LEDs green and yellow on; front ends, transmit DAC and optics off; the balanced LEDs dark.
        EXPECT_GE(CountContaining(log, "write 0x0003 <- 0x0F"), 1u);
        EXPECT_GE(CountContaining(log, "write 0x0001 <- 0x1E"), 1u);
        EXPECT_GE(CountContaining(log, "write 0x0002 <- 0x0B"), 1u);
        EXPECT_GE(CountContaining(log, "serial 0x0030 register 4 <-"), 1u);
        EXPECT_GE(CountContaining(log, "end of batch"), 1u);
    }

    CTempDir temp;
    std::unique_ptr<CFeldan> feldan;
};

TEST_F(FeldanRun, BringsUpInOrderServesItsPortAndQuitsRemotely)
{
    StartAndWaitForBringUp();
    EXPECT_EQ(feldan->ProgressLines(), kBringUp);
    EXPECT_NE(feldan->Output().find("ostrum-usb-server: listening on 127.0.0.1:" + std::to_string(feldan->UsbPort())),
              std::string::npos);
    EXPECT_NE(feldan->Control("status").find("serial=SN1"), std::string::npos);  // started with --serial
    // The first serial loads are the raw start words of the PLL, the DDS and the 5 V chain.
    std::vector<std::string> loads;
    for (const std::string& e : feldan->Log(0))
        if (e.find(": serial ") != std::string::npos && loads.size() < 8)
            loads.push_back(e.substr(e.find("serial ")));
    EXPECT_EQ(loads, (std::vector<std::string>{
                         "serial 0x0030 register 1 <- 0x00200061", "serial 0x0030 register 1 <- 0x00027920",
                         "serial 0x0030 register 1 <- 0x00404C02", "serial 0x0030 register 2 <- 0x00002138",
                         "serial 0x0030 register 2 <- 0x00002038", "serial 0x0030 register 2 <- 0x00004000",
                         "serial 0x0030 register 2 <- 0x00004800", "serial 0x0030 register 4 <- 0x000016A0"}));

    ASSERT_TRUE(feldan->ConnectRemote());
    EXPECT_EQ(feldan->Greeting(), "Remote Control Enabled");
    EXPECT_EQ(feldan->Remote(":TRIG TIMED,10,SEC;"), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":TRIG?;"), (std::vector<std::string>{"TIMED,0/0:0:10;", "OK"}));
    EXPECT_EQ(feldan->Remote(":START;"), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":STOP;"), (std::vector<std::string>{"OK"}));

    const uint64_t mark = feldan->LogMark();
    feldan->Remote(":quit;");
    ExpectEndedWithZero();
    ExpectSafeStateSince(mark);
    CLineClient late;
    EXPECT_FALSE(late.Connect(feldan->RemotePort(), Seconds(0)));  // the listener went with it
}

TEST_F(FeldanRun, ResultSetSavedIntoAFolderOfTheModuleDirectoryLoadsBack)
{
    StartAndWaitForBringUp();
    ASSERT_EQ(mkdir((temp.Path() + "/run1").c_str(), 0755), 0);
    ASSERT_TRUE(feldan->ConnectRemote());

    EXPECT_EQ(feldan->Remote(":TRIG TIMED,20,MIN;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:SAVE \"run1\";"), Replies{"OK"});
    const std::string setup = ReadFile(temp.Path() + "/run1/setup");
    EXPECT_EQ(setup.rfind("OrsaConfig Start2\n", 0), 0u) << setup;
    EXPECT_NE(setup.find("TRIG:STOP:TIME"), std::string::npos) << setup;
    EXPECT_EQ(ReadFile(temp.Path() + "/run1/result").rfind("OrsaResult Start\n", 0), 0u);

    EXPECT_EQ(feldan->Remote(":TRIG CONT;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TRIG?;"), (Replies{"CONT;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:RESULT:LOAD \"run1\";"), Replies{"OK"});
    const Replies loaded = feldan->Remote(":TRIG?;");
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].rfind("TIMED,", 0), 0u) << loaded[0];

    // No result of that name; the collection and the event log are empty.
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"NO:SUCH:RESULT\";"), Replies{"FAIL"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT?;:RX:RESULT:LIST?;:RX:RESULT:EVENT:COUNT?;:RX:RESULT:EVENT?;"),
              (Replies{";", ";", "0;", ";", "OK"}));
    // Outside the module directory nothing is written, and the reply says why.
    const Replies why = feldan->Remote(":RX:RESULT:SAVE \"../run1\";");
    ASSERT_EQ(why.size(), 2u);
    EXPECT_NE(why[0].find("Result save \"../run1\" refused"), std::string::npos) << why[0];
    EXPECT_EQ(why[1], "FAIL");
    struct stat st;
    EXPECT_NE(stat((temp.Path() + "/../run1/setup").c_str(), &st), 0);
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
    // A row whose object this system does not have fails without a reply.
    EXPECT_EQ(feldan->Remote(":RX:OTN:MUX TRUE;"), Replies{"FAIL"});

    feldan->Remote(":quit;");
    ExpectEndedWithZero();
}

TEST_F(FeldanRun, QuitWhileATestStartIsPendingStillEnds)
{
    StartAndWaitForBringUp();
    ASSERT_TRUE(feldan->ConnectRemote());
    // The start and stop wait in the status-event thread for a tick pass to take them.
    feldan->Remote(":START;:STOP;:START;:quit;");
    ExpectEndedWithZero();
}

TEST_F(FeldanRun, DeadModuleLinkNeverHoldsTheQuit)
{
    StartAndWaitForBringUp();
    ASSERT_TRUE(feldan->ConnectRemote());
    // Every register write of the transmit area is printed from here on, so the
    // safe state shows although no module takes it any more.
    ASSERT_EQ(feldan->Remote(":DEBUG:DTX 1;"), (std::vector<std::string>{"OK"}));
    ASSERT_TRUE(feldan->SignalUsbServer(SIGKILL));
    // Once the engine has seen the link go, every read yields 0 (the hardware
    // tick is 0 only one time in 256, and not three times running).
    const std::vector<std::string> zero = {"0x0;", "OK"};
    int zeros = 0;
    for (int reads = 0; zeros < 3 && reads < 200; ++reads)
        zeros = feldan->Remote(":DEBUG:UINT8:DTX 0x0?;") == zero ? zeros + 1 : 0;
    ASSERT_EQ(zeros, 3) << "the dead link was not noticed";
    // From here on the passes run on the engine's own clock, without the module.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(feldan->Remote(":TRIG CONT;"), (std::vector<std::string>{"OK"}));
    // No test starts without the module; the stop is taken all the same.
    EXPECT_EQ(feldan->Remote(":START;"), (std::vector<std::string>{"Module link lost", "FAIL"}));
    EXPECT_EQ(feldan->Remote(":STOP;"), (std::vector<std::string>{"OK"}));
    const size_t mark = feldan->Output().size();
    EXPECT_EQ(feldan->Remote(":quit;"), (std::vector<std::string>{"OK"}));
    const int status = feldan->WaitExit(Seconds(5));
    ASSERT_NE(status, -1) << "still running\n" << feldan->Output().substr(mark);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << feldan->Error();
    // The outputs' safe state was written: interface, LED and optics registers.
    const std::string out = feldan->Output().substr(mark);
    for (const char* write : {":DEBUG:UINT8:DTX 0x1,0x1E;", ":DEBUG:UINT8:DTX 0x3,0xF;", ":DEBUG:UINT8:DTX 0x2,0xB;"})
        EXPECT_NE(out.find(write), std::string::npos) << write << "\n" << out;
}

TEST_F(FeldanRun, QuitIsAnsweredBeforeTheConnectionCloses)
{
    // Short sessions, each ended by the line: its "OK" comes before the close.
    for (int session = 0; session < 5; ++session) {
        SCOPED_TRACE(session);
        feldan.reset(new CFeldan(temp.Path()));
        StartAndWaitForBringUp();
        ASSERT_TRUE(feldan->ConnectRemote());
        EXPECT_EQ(feldan->Remote(":VER?;:quit;"), (std::vector<std::string>{"X86 Debug;", "OK"}));
        ExpectEndedWithZero();
    }
}

TEST_F(FeldanRun, SigtermAndASecondSigintEndItSafely)
{
    StartAndWaitForBringUp();
    const uint64_t mark = feldan->LogMark();
    feldan->Signal(SIGTERM);
    ASSERT_TRUE(feldan->WaitForOutput("WARN: quit signal(num=15) got, mark quit flag."));
    feldan->Signal(SIGINT);  // during the quit: no effect
    ExpectEndedWithZero();
    ExpectSafeStateSince(mark);
}

TEST_F(FeldanRun, SigtermDuringBringUpWaitsForItThenEndsSafely)
{
    ASSERT_TRUE(feldan->Start({"--serial", "SN1"}));
    // The DAC step takes well over a second: 100 ms and 5 ms per address of settling.
    ASSERT_TRUE(feldan->WaitForOutput("Setup DAC\n")) << feldan->Output();
    const uint64_t mark = feldan->LogMark();
    feldan->Signal(SIGTERM);
    ExpectEndedWithZero();
    const std::string out = feldan->Output();
    EXPECT_NE(out.find("WARN: quit signal(num=15) got, mark quit flag."), std::string::npos);
    EXPECT_NE(out.find("Setup Stopped\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Setup Complete"), std::string::npos);
    EXPECT_EQ(out.find("Start clock"), std::string::npos);
    // An unfinished search is no calibration: nothing was stored. (Whether the
    // search had begun when the signal came depends on timing, so the message
    // "Could not measure CalDac" may or may not be there.)
    struct stat st;
    EXPECT_NE(stat((temp.Path() + "/dac.conf/SN1_port1").c_str(), &st), 0);
    ExpectSafeStateSince(mark);
    EXPECT_GE(CountContaining(feldan->Log(mark), "calibration unlock"), 1u);
}

TEST_F(FeldanRun, SigtermRightAfterTheStartIsKept)
{
    ASSERT_TRUE(feldan->Start({"--serial", "SN1"}));
    // Right after the USB server is up feldan is still waiting for it or building the engine.
    ASSERT_TRUE(feldan->WaitForOutput("ostrum-usb-server: listening"));
    feldan->Signal(SIGTERM);
    ExpectEndedWithZero();
    EXPECT_EQ(feldan->Output().find("Setup Complete"), std::string::npos) << feldan->Output();
}

}  // namespace
