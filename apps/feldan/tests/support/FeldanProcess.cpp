/*
 * Runs feldan as a child process in its own process group and talks to it for the tests. Start
 * picks up the ports claimed in the constructor, builds the environment, forks, and hands both
 * output pipes to a reader thread, which fills two texts under one mutex; the waits sleep on its
 * condition variable. Remote lines go over one lasting connection, control lines over a new one
 * per command. WaitExit reaps feldan and keeps its status, and KillGroup ends whatever is left of
 * the group. StepPasses works on the log entries alone, without a process.
 */
#include "apps/feldan/tests/support/FeldanProcess.h"

#include "base/qoproc.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ftw.h>
#include <mutex>
#include <random>
#include <set>

extern char** environ;

namespace feldantest {

namespace {

using Clock = std::chrono::steady_clock;

// ProgressLines compares whole lines with these, so a line that merely contains one of them is not
// counted.
const char* const kProgress[] = {"Setup Start", "Reset Parameters", "Start Event queue", "Start Remote client",
                                 "Setup DAC",   "Start clock",      "Setup Complete",    "Setup Stopped"};

// The socket is closed again before the answer is used, so the answer holds for this moment only;
// ClaimPort covers the time after it.
bool Bindable(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Lets a port count as free while old connections on it are still in TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// Tests run side by side pick ports before their programs bind them, so a
// port is claimed for the rest of this process: by a record lock on its
// byte of one file shared by every test process, and in a set against
// this process's own picks (its record locks never conflict with each other).
bool ClaimPort(uint16_t port)
{
    static std::mutex mutex;
    static std::set<uint16_t> claimed;
    // Stays open for the life of the process: closing any descriptor of this file would drop all
    // the record locks the process holds on it.
    static const int fd = ::open("/tmp/ostrum-test-ports.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    const std::lock_guard<std::mutex> lock(mutex);
    if (claimed.count(port) != 0)
        return false;
    // Without the lock file, claims still hold within this process, through the set.
    if (fd >= 0) {
        struct flock range {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        range.l_start = port;
        range.l_len = 1;
        // F_SETLK does not wait: a byte locked by another process fails at once, and the caller
        // tries another port.
        if (::fcntl(fd, F_SETLK, &range) == -1)
            return false;
    }
    claimed.insert(port);
    return true;
}

// Below the kernel's ephemeral range, so outgoing connections do not take them.
uint16_t FreePort(uint16_t low, uint16_t high, int alsoFreeAt)
{
    static std::mt19937 random{std::random_device{}()};
    // Both ends of the distribution are inclusive, so high itself is never picked.
    std::uniform_int_distribution<int> pick(low, high - 1);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const uint16_t p = static_cast<uint16_t>(pick(random));
        const uint16_t also = static_cast<uint16_t>(p + alsoFreeAt);
        // Claims come last because they are not given back: a port that cannot be bound should not
        // use one up. With alsoFreeAt 0 there is no second port to check.
        if (Bindable(p) && (alsoFreeAt == 0 || Bindable(also)) && ClaimPort(p) && (alsoFreeAt == 0 || ClaimPort(also)))
            return p;
    }
    // No port found in 1000 tries; CFeldan::Start refuses to run with a port of 0.
    return 0;
}

// Callback for nftw, which stops its walk at the first result that is not 0.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

// Orphans of the group (the USB server outlives feldan) come back to this
// process, which reaps them.
void BecomeSubreaper()
{
    // A static initialiser, so the call is made once per process however many CFeldan objects
    // there are.
    static const bool done = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    (void)done;
}

// Leading NULs and spaces go as well as line ends; trailing spaces stay.
std::string Trim(std::string s)
{
    while (!s.empty() && (s.front() == '\0' || s.front() == '\n' || s.front() == '\r' || s.front() == ' '))
        s.erase(s.begin());
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// The lines of a text without their ends; a last end starts no empty line.
std::vector<std::string> SplitLines(const std::string& text)
{
    // For example, "a\n\nb\n" gives "a", "" and "b": empty lines inside the text are kept.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

size_t CountContaining(const std::vector<std::string>& lines, const std::string& text)
{
    size_t n = 0;
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos)
            ++n;
    return n;
}

// The value of the last write to the address, or -1 when the log has none; a value is never
// negative in the log's hex form, so 0 remains a real result.
int LastWrite(const std::vector<std::string>& log, unsigned address)
{
    int value = -1;
    for (const std::string& line : log) {
        const size_t at = line.find("write 0x");
        unsigned a = 0, v = 0;
        if (at != std::string::npos && std::sscanf(line.c_str() + at, "write 0x%x <- 0x%x", &a, &v) == 2 &&
            a == address)
            value = static_cast<int>(v);
    }
    return value;
}

// Lines that do not give all five fields, such as reads, batch ends and the closing ok line, are
// passed over. The sequence and batch numbers are parsed only to reach the fields behind them.
std::vector<SWrite> TimedWrites(CFeldan& feldan, uint64_t from)
{
    std::vector<SWrite> writes;
    for (const std::string& line : SplitLines(feldan.Control("log times " + std::to_string(from)))) {
        unsigned long long seq = 0;
        double ms = 0;
        unsigned batch = 0, address = 0, value = 0;
        if (std::sscanf(line.c_str(), "%llu +%lf batch %u: write 0x%x <- 0x%x", &seq, &ms, &batch, &address, &value) ==
            5)
            writes.push_back({ms, static_cast<uint16_t>(address), static_cast<uint8_t>(value)});
    }
    return writes;
}

CTempDir::CTempDir()
{
    // mkdtemp writes the name it made into this array, so it cannot be a string constant. On
    // failure m_path stays empty and the destructor removes nothing.
    char pattern[] = "/tmp/feldan_test.XXXXXX";
    if (::mkdtemp(pattern) != nullptr)
        m_path = pattern;
}

CTempDir::~CTempDir()
{
    // FTW_DEPTH visits the contents before their directory, which remove() needs to find empty;
    // FTW_PHYS keeps the walk from following symbolic links out of the tree.
    if (!m_path.empty())
        ::nftw(m_path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

CLineClient::~CLineClient()
{
    Close();
}

// Retries until the deadline, since a program just started may not listen yet. The deadline is
// checked after a failed try, so one attempt is made even with no patience.
bool CLineClient::Connect(uint16_t port, Seconds patience)
{
    Close();
    const auto deadline = Clock::now() + patience;
    for (;;) {
        // A new socket for each try: one whose connect has failed is not reliably usable again.
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
            return true;
        Close();
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void CLineClient::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    // Bytes left from the old connection must not be read as the first reply on the next one.
    m_pending.clear();
}

bool CLineClient::Send(const std::string& text)
{
    size_t done = 0;
    while (m_fd >= 0 && done < text.size()) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error here instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(m_fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return m_fd >= 0;
}

// Returns the text up to and including the end mark and keeps the rest for the next call. If
// "1;\n\rOK\n\r" arrives at once, the first call gives "1;\n\r" and the second "OK\n\r" without
// touching the socket. An empty string means a time-out or a lost connection.
std::string CLineClient::ReceiveUntil(const std::string& end, Seconds patience)
{
    const auto deadline = Clock::now() + patience;
    while (m_fd >= 0) {
        const size_t at = m_pending.find(end);
        if (at != std::string::npos) {
            std::string out = m_pending.substr(0, at + end.size());
            m_pending.erase(0, at + end.size());
            return out;
        }
        // A peer that did not answer in time is given up: every later call
        // on this connection fails at once instead of waiting again.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{m_fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) {
            Close();
            return {};
        }
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            Close();
            return {};
        }
        m_pending.append(buffer, static_cast<size_t>(n));
    }
    return {};
}

// Reads and drops whatever still arrives until the peer closes or the connection fails. It is also
// true when there was no connection to begin with.
bool CLineClient::WaitClosed(Seconds patience)
{
    const auto deadline = Clock::now() + patience;
    while (m_fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return true;
    }
    return true;
}

// The three port ranges do not overlap, so the picks cannot collide with each other. The remote
// range starts above 27015 because Start passes that port as an offset from it.
CFeldan::CFeldan(const std::string& moduleDirectory)
    : m_moduleDirectory(moduleDirectory), m_program(FELDAN_PROGRAM), m_usbPort(FreePort(10000, 19000, 0)),
      m_controlPort(FreePort(19000, 27000, 0)), m_remotePort(FreePort(27100, 32700, 0))
{
    BecomeSubreaper();
}

CFeldan::~CFeldan()
{
    // The group dies first: that closes the write ends of the pipes, so the reader sees their end
    // and can be joined. The read ends are closed only after the join, as the reader still uses
    // them until then.
    KillGroup();
    if (m_reader.joinable())
        m_reader.join();
    if (m_outFd >= 0)
        ::close(m_outFd);
    if (m_errFd >= 0)
        ::close(m_errFd);
}

bool CFeldan::Start(const std::vector<std::string>& args, bool withAppIndex)
{
    if (m_pid > 0 || m_usbPort == 0 || m_controlPort == 0 || m_remotePort == 0)
        return false;
    std::vector<std::string> words = {m_program};
    words.insert(words.end(), args.begin(), args.end());
    if (withAppIndex) {
        words.push_back("--appindex");
        // Port 27100, the lowest in the range, gives index 85.
        words.push_back(std::to_string(m_remotePort - 27015));
    }

    // Later assignments win: the inherited environment first, then the settings of this harness,
    // then m_env, with which a test can override both.
    std::map<std::string, std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq != nullptr)
            env[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
    }
    env["OSTRUM_USB_SERVER"] = OSTRUM_USB_SERVER_PROGRAM;
    env["OSTRUM_USB_SERVER_PORT"] = std::to_string(m_usbPort);
    env["OSTRUM_USB_SERVER_CONTROL_PORT"] = std::to_string(m_controlPort);
    env["OSTRUM_MODULE_DIR"] = m_moduleDirectory;
    env["OSTRUM_REMOTE_BIND"] = "127.0.0.1";
    for (const auto& e : m_env)
        env[e.first] = e.second;
    std::vector<std::string> envWords;
    for (const auto& e : env)
        envWords.push_back(e.first + "=" + e.second);

    // These hold pointers into words and envWords, which must not change until execve. They are
    // built before the fork because the child of a process with threads should not allocate
    // memory.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& w : envWords)
        envp.push_back(&w[0]);
    envp.push_back(nullptr);

    int out[2];
    int err[2];
    // Close-on-exec keeps the pipe ends out of other programs this process starts, where a stray
    // write end would hold off the end of file; the dup2 copies in the child do not carry the
    // flag.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return false;
    }
    // Parent and child both call setpgid, so the group exists whichever of them runs first, and a
    // later kill of the group cannot miss it.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        qo_proc_clean(1, 0);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (pid < 0) {
        ::close(out[0]);
        ::close(err[0]);
        return false;
    }
    ::setpgid(pid, pid);
    m_pid = pid;
    m_outFd = out[0];
    m_errFd = err[0];
    // Reset before the thread starts, since Collect sets it when it ends.
    m_bDrained = false;
    m_reader = std::thread([this] { Collect(); });
    return true;
}

// Body of the reader thread. It runs until both pipes have reached their end, which takes every
// process holding a write end to close it.
void CFeldan::Collect()
{
    pollfd fds[2] = {{m_outFd, POLLIN, 0}, {m_errFd, POLLIN, 0}};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            // Read under the lock, so that an empty pipe seen under it means
            // everything read so far is in the text (WaitExit).
            std::lock_guard<std::mutex> lock(m_mutex);
            // Does not block with the mutex held: poll has reported this pipe, and no other thread
            // reads from it.
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                // poll skips negative descriptors, so the finished pipe drops out while the other
                // is still read.
                fds[i].fd = -1;
                continue;
            }
            (i == 0 ? m_out : m_err).append(buffer, static_cast<size_t>(n));
            m_changed.notify_all();
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bDrained = true;
    m_changed.notify_all();
}

// Searches the whole text from its start, so text that came before the call counts, and waiting
// twice for the same words succeeds at once. The stream accessor is called with m_mutex held and
// must not lock it.
bool CFeldan::WaitFor(const std::string& (CFeldan::*stream)() const, const std::string& text, Seconds patience)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, patience, [&] { return (this->*stream)().find(text) != std::string::npos; });
}

bool CFeldan::WaitForOutput(const std::string& text, Seconds patience)
{
    return WaitFor(&CFeldan::OutText, text, patience);
}

bool CFeldan::WaitForError(const std::string& text, Seconds patience)
{
    return WaitFor(&CFeldan::ErrText, text, patience);
}

std::string CFeldan::Output()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_out;
}

std::string CFeldan::Error()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_err;
}

std::vector<std::string> CFeldan::ProgressLines()
{
    std::vector<std::string> lines;
    for (const std::string& line : SplitLines(Output())) {
        for (const char* p : kProgress)
            if (line == p)
                lines.push_back(line);
    }
    return lines;
}

// While m_status is -1 feldan has not been reaped, so its process id cannot have passed to another
// process.
void CFeldan::Signal(int sig)
{
    if (m_pid > 0 && m_status == -1)
        ::kill(m_pid, sig);
}

bool CFeldan::SignalUsbServer(int sig)
{
    if (m_pid <= 0 || m_status != -1)
        return false;
    // The kernel lists the direct children here; the first one is taken as the USB server. With no
    // child the read fails and the result is false.
    const std::string children = "/proc/" + std::to_string(m_pid) + "/task/" + std::to_string(m_pid) + "/children";
    std::ifstream in(children);
    pid_t child = 0;
    return (in >> child) && child > 0 && ::kill(child, sig) == 0;
}

// Returns the raw status from waitpid, to be read with WIFEXITED and its kin, or -1 when feldan
// has not ended in time. Once reaped, later calls return the stored status at once.
int CFeldan::WaitExit(Seconds patience)
{
    const auto deadline = Clock::now() + patience;
    while (m_pid > 0 && m_status == -1) {
        int status = 0;
        const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid) {
            m_status = status;
            // What it wrote just before ending may still be in the pipes (a USB
            // server it left behind keeps them open, so no end of file comes).
            DrainPipes(Clock::now() + std::chrono::seconds(2));
            break;
        }
        if (r < 0 || Clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_status;
}

// Waits until both pipes are empty or the reader has finished. FIONREAD gives the bytes still
// unread, and a pipe that cannot be asked counts as empty.
void CFeldan::DrainPipes(std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            int outPending = 0;
            int errPending = 0;
            if (m_bDrained || ((::ioctl(m_outFd, FIONREAD, &outPending) != 0 || outPending == 0) &&
                               (::ioctl(m_errFd, FIONREAD, &errPending) != 0 || errPending == 0)))
                return;
        }
        // Bounded because a USB server still alive could go on writing.
        if (Clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void CFeldan::KillGroup()
{
    if (m_pid <= 0)
        return;
    int status = 0;
    if (m_status == -1) {
        // The leader is not reaped: the group id is still ours.
        ::kill(-m_pid, SIGKILL);
        if (::waitpid(m_pid, &status, 0) == m_pid)
            m_status = status;
    } else if (::waitpid(-m_pid, &status, WNOHANG) == 0) {
        // feldan is gone; its USB server, orphaned to this process, still runs.
        ::kill(-m_pid, SIGKILL);
    }
    // Reaps the rest of the group until waitpid finds no child left in it. Orphans can be waited
    // for here only because BecomeSubreaper made this process their new parent.
    while (::waitpid(-m_pid, &status, 0) > 0 || errno == EINTR) {
    }
    // Makes a second call return at once; m_status keeps the exit status.
    m_pid = -1;
}

bool CFeldan::ConnectRemote()
{
    if (!m_remote.Connect(m_remotePort))
        return false;
    // The greeting is taken off the connection here; otherwise the first remote line would get it
    // as its reply.
    m_greeting = Trim(m_remote.ReceiveUntil("\n\r"));
    return !m_greeting.empty();
}

std::vector<std::string> CFeldan::Remote(const std::string& line)
{
    if (!SendRemote(line))
        return {};
    return RemoteReplies();
}

bool CFeldan::SendRemote(const std::string& line)
{
    return m_remote.Send(line + "\r");
}

// Collects replies up to and including OK or FAIL, so ":STATUS?;" may give "1;" and "OK". A list
// without either at its end means the connection closed or timed out.
std::vector<std::string> CFeldan::RemoteReplies()
{
    std::vector<std::string> replies;
    for (;;) {
        const std::string raw = m_remote.ReceiveUntil("\n\r");
        if (raw.empty())
            return replies;
        replies.push_back(Trim(raw));
        if (replies.back() == "OK" || replies.back() == "FAIL")
            return replies;
    }
}

// Returns the answer with its line ends, up to the first line that begins with ok or fail, such as
// "ok on\n". If the answer breaks off, what had come is returned.
std::string CFeldan::Control(const std::string& line)
{
    CLineClient control;
    if (!control.Connect(ControlPort()) || !control.Send(line + "\n"))
        return {};
    std::string all;
    for (;;) {
        const std::string l = control.ReceiveUntil("\n");
        if (l.empty())
            return all;
        all += l;
        if (l.rfind("ok", 0) == 0 || l.rfind("fail", 0) == 0)
            return all;
    }
}

// Entries lose their leading sequence number: "12 connect" becomes "connect". The closing "ok 37"
// sets next to 37, and without such a line next is left as it was.
std::vector<std::string> CFeldan::Log(uint64_t from, uint64_t* next)
{
    std::vector<std::string> entries;
    for (const std::string& line : SplitLines(Control("log " + std::to_string(from)))) {
        if (line.rfind("ok ", 0) == 0) {
            if (next != nullptr)
                *next = std::strtoull(line.c_str() + 3, nullptr, 10);
            continue;
        }
        const size_t space = line.find(' ');
        if (space != std::string::npos)
            entries.push_back(line.substr(space + 1));
    }
    return entries;
}

uint64_t CFeldan::LogMark()
{
    uint64_t next = 0;
    // Only the number in the closing line is wanted, so the start is set very high to ask for no
    // entries; without an answer the mark is 0.
    Log(UINT32_MAX, &next);
    return next;
}

// A batch whose single read is address 0 is a poll; one that reads it among others is a pass. For
// tick 0x50, the batches poll 0x4F, poll 0x50, pass 0x50 give polled true, one pass and no stray;
// the same pass before the second poll would be a stray.
SStepPasses StepPasses(const std::vector<std::string>& log, unsigned tick, unsigned counter)
{
    struct SBatch {
        unsigned number;
        unsigned reads;
        int tick;  // -1: the batch did not read it
        bool counter;
    };
    std::vector<SBatch> batches;
    for (const std::string& entry : log) {
        unsigned batch = 0, address = 0, value = 0;
        if (std::sscanf(entry.c_str(), "batch %u: read 0x%x -> 0x%x", &batch, &address, &value) != 3)
            continue;
        // Reads of one batch stand together in the log, so a change of number is enough to begin a
        // new one.
        if (batches.empty() || batches.back().number != batch)
            batches.push_back({batch, 0, -1, false});
        SBatch& b = batches.back();
        ++b.reads;
        if (address == 0)
            b.tick = static_cast<int>(value);
        else if (address == counter)
            b.counter = true;
    }
    // The tick is one byte and wraps: for tick 0 the one before is 0xFF.
    const int now = static_cast<int>(tick & 0xFF), before = static_cast<int>((tick - 1) & 0xFF);
    SStepPasses s;
    for (const SBatch& b : batches) {
        // Stands before the tick check so that a batch reading the counter but not the tick still
        // counts; reads before the poll do not.
        s.counterRead = s.counterRead || (s.polled && b.counter);
        if (b.tick < 0)
            continue;
        // The order of the cases matters: polled must be set by an earlier batch for a pass on the
        // new tick to count as the step's own.
        if (b.reads == 1)
            s.polled = s.polled || b.tick == now;
        else if (b.tick == before || (b.tick == now && !s.polled))
            s.stray = true;
        else if (b.tick == now)
            ++s.passes;
    }
    return s;
}

// The condition is tested before the clock, so it runs at least once. The 20 seconds do not cut
// short a condition that is itself slow.
bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace feldantest
