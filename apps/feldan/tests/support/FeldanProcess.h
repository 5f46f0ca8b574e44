// feldan run as a process for the tests: started in a process group of its
// own with the stand-in's path and free loopback ports in its environment;
// its output is collected; the remote port and the stand-in's control port
// (a free port of its own) are reached over TCP. Whatever is left of the
// group (feldan does not stop its USB server) is killed and reaped when the
// object goes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace feldantest {

using Seconds = std::chrono::seconds;

// A directory from mkdtemp, removed with its content at the end.
class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// One TCP connection to a loopback port, line by line.
class CLineClient {
public:
    CLineClient() = default;
    ~CLineClient();
    CLineClient(const CLineClient&) = delete;
    CLineClient& operator=(const CLineClient&) = delete;

    // Tries until the deadline (the server may still be starting).
    bool Connect(uint16_t port, Seconds patience = Seconds(10));
    void Close();
    bool Send(const std::string& text);
    // Bytes up to and including the first occurrence of end; empty on
    // failure or at the deadline, after which the connection is closed.
    std::string ReceiveUntil(const std::string& end, Seconds patience = Seconds(10));
    // True when the peer closes before the deadline.
    bool WaitClosed(Seconds patience = Seconds(20));

private:
    int m_fd = -1;
    std::string m_pending;
};

class CFeldan {
public:
    // moduleDirectory: the module directory feldan is given.
    explicit CFeldan(const std::string& moduleDirectory);
    ~CFeldan();
    CFeldan(const CFeldan&) = delete;
    CFeldan& operator=(const CFeldan&) = delete;

    // The program started (default feldan); the module's other programs
    // take the same options and environment.
    void SetProgram(const std::string& path) { m_program = path; }
    // Environment entries added to or replacing the defaults before Start.
    void SetEnv(const std::string& name, const std::string& value) { m_env[name] = value; }
    // Starts feldan with args and "--appindex" for the free remote port.
    bool Start(const std::vector<std::string>& args, bool withAppIndex = true);

    bool WaitForOutput(const std::string& text, Seconds patience = Seconds(30));
    bool WaitForError(const std::string& text, Seconds patience = Seconds(30));
    std::string Output();
    std::string Error();
    // The known progress lines of the bring-up, in the order they came.
    std::vector<std::string> ProgressLines();

    void Signal(int sig);
    // feldan's process id while it runs, -1 before and after.
    pid_t Pid() const { return m_status == -1 ? m_pid : -1; }
    // Sends sig to the USB server feldan started (its child); false when there is none.
    bool SignalUsbServer(int sig);
    // Exit status once feldan has ended (raw waitpid status), -1 at the deadline.
    int WaitExit(Seconds patience = Seconds(30));
    bool Exited() const { return m_status != -1; }

    // The remote-control session: greeting first, then one reply per line.
    bool ConnectRemote();
    std::string Greeting() const { return m_greeting; }
    // Sends the line ended by CR; the reply texts up to and including "OK" or "FAIL".
    std::vector<std::string> Remote(const std::string& line);
    // The same in two steps, for what must happen while the line is on its way.
    bool SendRemote(const std::string& line);
    std::vector<std::string> RemoteReplies();

    // A command on the stand-in's control port; its whole answer.
    std::string Control(const std::string& line);
    // Log entries of the stand-in from sequence number from, without the numbers;
    // next gets the number after the last one.
    std::vector<std::string> Log(uint64_t from, uint64_t* next = nullptr);
    uint64_t LogMark();

    uint16_t UsbPort() const { return m_usbPort; }
    uint16_t ControlPort() const { return m_controlPort; }
    uint16_t RemotePort() const { return m_remotePort; }
    const std::string& ModuleDirectory() const { return m_moduleDirectory; }

private:
    void Collect();
    bool WaitFor(const std::string& (CFeldan::*stream)() const, const std::string& text, Seconds patience);
    const std::string& OutText() const { return m_out; }
    const std::string& ErrText() const { return m_err; }
    void KillGroup();
    // Waits until the reader has taken everything in both pipes (or the deadline).
    void DrainPipes(std::chrono::steady_clock::time_point deadline);

    std::string m_moduleDirectory;
    std::string m_program;
    std::map<std::string, std::string> m_env;
    uint16_t m_usbPort;
    uint16_t m_controlPort;  // given to the stand-in, not its port + 1000
    uint16_t m_remotePort;
    pid_t m_pid = -1;
    int m_status = -1;
    int m_outFd = -1;
    int m_errFd = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_out;
    std::string m_err;
    bool m_bDrained = false;  // both pipes reached their end
    CLineClient m_remote;
    std::string m_greeting;
};

// Entries of a log that contain text.
size_t CountContaining(const std::vector<std::string>& lines, const std::string& text);

// The last byte the stand-in's log shows written at an address; -1 for none.
int LastWrite(const std::vector<std::string>& log, unsigned address);

// One register write of the stand-in's timed log.
struct SWrite {
    double ms;
    uint16_t address;
    uint8_t value;
};

// The writes from a log position on: "SEQ +MS.mmm batch N: write 0xAAAA <- 0xVV ...".
std::vector<SWrite> TimedWrites(CFeldan& feldan, uint64_t from);

// What the stand-in's log, from just before one step of its frozen clock to
// tick, shows of the engine's passes. A pass reads its samples and then the
// tick in one batch (its pre-samples before, a sample's own reads after);
// the tick source polls the tick in a batch of its own and starts one pass
// for each change it sees. The step's pass therefore comes after the tick
// source's first poll of the new tick. A pass that reads the new tick before
// that poll, or the one before it, is a pass still due from before the step:
// it takes the step's counts, and the step's own pass then counts nothing,
// though its tick counts as test time.
struct SStepPasses {
    bool polled = false;       // the tick source has seen the tick
    unsigned passes = 0;       // batches of samples reading the tick since that poll
    bool counterRead = false;  // the register at counter read since that poll
    bool stray = false;        // a pass the step did not cause
};
SStepPasses StepPasses(const std::vector<std::string>& log, unsigned tick, unsigned counter);

// Polls every 50 ms until the condition holds, at most 20 s; whether it did.
bool Eventually(const std::function<bool()>& condition);

}  // namespace feldantest
