// The wait for the started USB server counts only a listener of that very
// process: a port another program holds is told apart from the server's own.

#include "module-ui/engine/ModuleExec.h"
#include "module-ui/engine/ServerWait.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A loopback listener of this process on a free port.
struct SListener {
    SListener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 1) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
    ~SListener()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd = -1;
    unsigned short port = 0;
};

// Whether pid runs the program named (its exec is done), polled for up to 5 s.
bool Runs(pid_t pid, const std::string& name)
{
    const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
    for (int i = 0; i < 500; ++i) {
        char target[256];
        const ssize_t n = ::readlink(exe.c_str(), target, sizeof target - 1);
        if (n > 0 && std::string(target, static_cast<size_t>(n)).find(name) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(ServerWait, OnlyTheStartedProcessesListenerCounts)
{
    SListener held;
    ASSERT_NE(held.port, 0);
    EXPECT_TRUE(BrennTcpListening(held.port));
    EXPECT_TRUE(BrennTcpListening(held.port, ::getpid()));

    // A started program that never listens: the port is someone else's.
    const char* const args[] = {"/bin/sleep", "30", nullptr};
    const pid_t child = cli_cmd_vforkexec("/bin/sleep", const_cast<char* const*>(args));
    ASSERT_GT(child, 0);
    ASSERT_TRUE(Runs(child, "sleep")) << "the child shares the listener until its exec";
    EXPECT_FALSE(BrennTcpListening(held.port, child));
    EXPECT_EQ(BrennWaitForServer(child, held.port, 100, nullptr), EServerWait::kPortTaken);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // Nothing on the port at all.
    const unsigned short freed = held.port;
    ::close(held.fd);
    held.fd = -1;
    const pid_t idle = cli_cmd_vforkexec("/bin/sleep", const_cast<char* const*>(args));
    ASSERT_GT(idle, 0);
    EXPECT_EQ(BrennWaitForServer(idle, freed, 100, nullptr), EServerWait::kNotListening);
    ::kill(idle, SIGKILL);
    testing::internal::CaptureStderr();
    // Its end comes before anything listens.
    EXPECT_EQ(BrennWaitForServer(idle, freed, 5000, nullptr), EServerWait::kEnded);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("USB server(pid=" + std::to_string(idle) + ") killed by signal 9"),
        std::string::npos);
}

}  // namespace
