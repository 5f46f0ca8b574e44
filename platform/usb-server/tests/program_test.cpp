// The ostrum-usb-server program as scripts start it.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CRawClient;

// The program as a child process, its standard output on a pipe.
class CProgram {
public:
    // If the pipe cannot be made, no child is started and both members keep -1, which the
    // destructor takes as nothing to clean up.
    explicit CProgram(std::vector<std::string> args)
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            // execv takes a null-terminated array of writable pointers. They point into args and
            // program, which stay alive until the call replaces the process.
            std::vector<char*> argv;
            static std::string program = OSTRUM_USB_SERVER_PROGRAM;
            argv.push_back(program.data());
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // Reached only when execv fails. _exit ends the child without running the test
            // program's exit handlers, and 127 differs from the 0 and 2 the tests expect.
            _exit(127);
        }
        // The parent must give up its write end, or Line would never see the end of the output
        // once the child has gone.
        close(out[1]);
        out_ = out[0];
    }
    // A test that leaves early through ASSERT still has its child killed and reaped here.
    ~CProgram()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            close(out_);
    }

    // Reading one byte at a time leaves what follows the newline for the next call. End of output,
    // or 10 seconds without a byte, returns what has come so far, perhaps nothing.
    std::string Line()
    {
        std::string line;
        char c;
        while (true) {
            pollfd p = {out_, POLLIN, 0};
            if (poll(&p, 1, 10000) <= 0 || read(out_, &c, 1) != 1 || c == '\n')
                return line;
            line += c;
        }
    }

    // Sends the signal and returns the exit status, -1 when it did not exit normally.
    int Stop(int signal)
    {
        kill(pid_, signal);
        return Wait();
    }
    int Wait()
    {
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_)
            return -1;
        // The child is reaped, so its number may be reused; -1 keeps the destructor from
        // signalling another process.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

TEST(UsbProgram, ServesOnTheGivenPortsAndStopsOnTerm)
{
    // Port 0 lets the system pick free ports, so the real numbers have to be read from the ready
    // line.
    CProgram program({"--serial", "SN-1234", "--resloc", "LxAxx", "--port", "0", "--control-port", "0"});
    const std::string ready = program.Line();
    unsigned port = 0, controlPort = 0;
    ASSERT_EQ(std::sscanf(ready.c_str(), "ostrum-usb-server: listening on 127.0.0.1:%u, control on 127.0.0.1:%u", &port,
                          &controlPort),
              2)
        << ready;

    CRawClient control;
    ASSERT_TRUE(control.Connect(static_cast<uint16_t>(controlPort)));
    auto command = [&](const std::string& line) {
        control.SendText(line + "\n");
        return control.ReceiveLine();
    };
    // Freezing comes first so that only step moves the tick: 0x41 becomes 0x42.
    EXPECT_EQ(command("freeze"), "ok");
    EXPECT_EQ(command("poke 0x0000 0x41"), "ok");
    EXPECT_EQ(command("step"), "ok 0x42 0x01");

    CRawClient client;
    ASSERT_TRUE(client.Connect(static_cast<uint16_t>(port)));
    ASSERT_TRUE(client.Send({0x9F, 0x01, 0x91, 0x00, 0x00, 0x87}));
    EXPECT_EQ(client.Receive(2), (Bytes{0x01, 0x42}));
    EXPECT_EQ(command("status"),
              "ok connected=1 frozen=1 tick=0x42,0x01 fpga=1 calibration=free errors=0 serial=SN-1234");

    EXPECT_EQ(program.Stop(SIGTERM), 0);
    // Output written before the exit stays in the pipe and can be read after the child was reaped.
    EXPECT_EQ(program.Line(), "ostrum-usb-server: stopped (Terminated)");
}

TEST(UsbProgram, StartsWithTheLoopCableAsAsked)
{
    for (const std::string mode : {"on", "cross"}) {
        CProgram program({"--port", "0", "--control-port", "0", "--loop", mode});
        unsigned port = 0, controlPort = 0;
        const std::string ready = program.Line();
        ASSERT_EQ(std::sscanf(ready.c_str(), "ostrum-usb-server: listening on 127.0.0.1:%u, control on 127.0.0.1:%u",
                              &port, &controlPort),
                  2)
            << ready;
        CRawClient control;
        ASSERT_TRUE(control.Connect(static_cast<uint16_t>(controlPort)));
        control.SendText("loop\n");
        EXPECT_EQ(control.ReceiveLine(), "ok " + mode);
    }
}

TEST(UsbProgram, RefusesBadOptions)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "65536"}, {"--port", "-1"},       {"--port", "90x"}, {"--control-port", ""}, {"--bogus"}, {"stray"},
        {"--port", "65000"}, {"--loop", "sideways"}, {"--loop"},
    };
    for (const auto& args : bad) {
        CProgram program(args);
        // No signal is sent: the program must end by itself, with status 2.
        EXPECT_EQ(program.Wait(), 2) << args[0] << ' ' << (args.size() > 1 ? args[1] : "");
    }
}

}  // namespace
