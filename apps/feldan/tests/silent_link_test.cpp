// A module link that stays open and goes silent (a hung USB server: the
// stand-in stopped, or told never to answer) is a lost link within the
// link's bound, exactly as a closed one: the same message, starts and
// module writes refused, and no quit waits for it. A port that another
// program holds before the start is never talked to.

#include "apps/feldan/tests/support/FeldanSession.h"

#include "engine/hw/UsbArea.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

const std::string kLost = "Module link lost: every test is stopped\n";
const Replies kRefused = {"Module link lost", "FAIL"};

// When the stand-in goes silent.
enum class EPhase {
    kAtConnect,  // never answers at all: the engine's first wait is its FPGA download
    kInBringUp,  // stopped once the bring-up reports "Setup DAC"
    kAfterBringUp,
};

struct SSilentCase {
    const char* name;
    EPhase phase;
    bool quitLine;  // ":quit;" rather than SIGTERM
};

class FeldanSilentBase : public feldantest::FeldanSession {
protected:
    // The stand-in under a wrapper that makes it silent from its start (exec
    // keeps the process id that feldan started).
    void SilentFromTheStart()
    {
        const std::string wrapper = temp.Path() + "/silent-usb-server";
        FILE* f = std::fopen(wrapper.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "#!/bin/sh\nexec '%s' --silent \"$@\"\n", OSTRUM_USB_SERVER_PROGRAM);
        std::fclose(f);
        ASSERT_EQ(chmod(wrapper.c_str(), 0755), 0);
        feldan->SetEnv("OSTRUM_USB_SERVER", wrapper);
    }
};

class FeldanSilentLink : public FeldanSilentBase, public ::testing::WithParamInterface<SSilentCase> {};
class FeldanSilentStart : public FeldanSilentBase {};

TEST_P(FeldanSilentLink, IsALostLinkAndNeverHoldsTheQuit)
{
    const SSilentCase& c = GetParam();
    if (c.phase == EPhase::kAtConnect)
        SilentFromTheStart();
    ASSERT_TRUE(feldan->Start({"--serial", "SN1"}));
    if (c.phase == EPhase::kInBringUp) {
        ASSERT_TRUE(feldan->WaitForOutput("Setup DAC\n")) << feldan->Output();
        ASSERT_TRUE(feldan->SignalUsbServer(SIGSTOP));
    } else if (c.phase == EPhase::kAfterBringUp) {
        ASSERT_TRUE(feldan->WaitForOutput("Setup Complete\n")) << feldan->Output();
        ASSERT_TRUE(feldan->SignalUsbServer(SIGSTOP));
    }

    // The bring-up goes on without the module and the loss is reported as a
    // closed link's is, with what the server failed to do.
    ASSERT_TRUE(feldan->WaitForOutput("Setup Complete\n")) << feldan->Output();
    ASSERT_TRUE(feldan->WaitForOutput(kLost)) << feldan->Output();
    const std::string out = feldan->Output();
    EXPECT_TRUE(out.find("USB server sent no reply for " + std::to_string(CUsbArea::kLinkTimeoutMs) +
                         " ms: link lost\n") != std::string::npos ||
                out.find("USB server took no byte for") != std::string::npos)
        << out;

    ASSERT_TRUE(feldan->ConnectRemote());
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"Module link lost;", "OK"}));
    // A line that writes the module is not answered OK, nor is a start.
    EXPECT_EQ(feldan->Remote(":TX:PRBS:PATT PRBS23;"), kRefused);
    EXPECT_EQ(feldan->Remote(":START;"), kRefused);
    EXPECT_EQ(feldan->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
    // What reaches no register still answers.
    EXPECT_EQ(feldan->Remote(":VER?;"), (Replies{"X86 Debug;", "OK"}));

    QuitWithinBound(c.quitLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeldanSilentLink,
                         ::testing::Values(SSilentCase{"AtConnectSigterm", EPhase::kAtConnect, false},
                                           SSilentCase{"AtConnectQuitLine", EPhase::kAtConnect, true},
                                           SSilentCase{"InBringUpSigterm", EPhase::kInBringUp, false},
                                           SSilentCase{"InBringUpQuitLine", EPhase::kInBringUp, true},
                                           SSilentCase{"AfterBringUpSigterm", EPhase::kAfterBringUp, false},
                                           SSilentCase{"AfterBringUpQuitLine", EPhase::kAfterBringUp, true}),
                         [](const ::testing::TestParamInfo<SSilentCase>& info) { return info.param.name; });

// A SIGTERM while the engine is still waiting for its first reply (the
// FPGA download, before the quit semaphore exists) ends feldan in its bound.
TEST_F(FeldanSilentStart, SigtermInTheFirstWaitEndsInTheBound)
{
    SilentFromTheStart();
    ASSERT_TRUE(feldan->Start({"--serial", "SN1"}));
    ASSERT_TRUE(feldan->WaitForOutput("Socket Connect complete 1\n")) << feldan->Output() << feldan->Error();
    QuitWithinBound(false);
}

// A listening loopback socket of the test's own on port.
class CHeldPort {
public:
    explicit CHeldPort(uint16_t port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_bListening = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::listen(m_fd, 8) == 0;
    }
    ~CHeldPort()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CHeldPort(const CHeldPort&) = delete;
    CHeldPort& operator=(const CHeldPort&) = delete;
    bool Listening() const { return m_bListening; }
    // Whether anyone connected (the socket does not block).
    bool Contacted()
    {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return errno != EAGAIN && errno != EWOULDBLOCK;
        ::close(fd);
        return true;
    }

private:
    int m_fd = -1;
    bool m_bListening = false;
};

TEST_F(FeldanSilentStart, APortHeldByAnotherProgramIsNeverTalkedTo)
{
    CHeldPort other(feldan->UsbPort());
    ASSERT_TRUE(other.Listening());
    ASSERT_TRUE(feldan->Start({"--serial", "SN1"}));
    // The stand-in cannot bind and ends; feldan says so and counts the link as lost.
    ASSERT_TRUE(feldan->WaitForError("the USB server ended before it listened; module link lost\n")) << feldan->Error();
    EXPECT_NE(feldan->Error().find(") ended with status 1\n"), std::string::npos) << feldan->Error();
    ASSERT_TRUE(feldan->WaitForOutput("Setup Complete\n")) << feldan->Output();
    ASSERT_TRUE(feldan->WaitForOutput(kLost)) << feldan->Output();
    EXPECT_NE(feldan->Output().find("Socket Connect complete 0\n"), std::string::npos) << feldan->Output();
    EXPECT_FALSE(other.Contacted()) << "feldan connected to a program it did not start";

    ASSERT_TRUE(feldan->ConnectRemote());
    EXPECT_EQ(feldan->Remote(":START;"), kRefused);
    EXPECT_EQ(feldan->Remote(":TX:PRBS:PATT PRBS23;"), kRefused);
    QuitWithinBound(false);
    EXPECT_FALSE(other.Contacted());
}

}  // namespace
