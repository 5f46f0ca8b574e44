/*
 * Starts the frame-buffer program with fork and exec, talks to it through its log, shared memory
 * and FIFOs, and removes what it leaves. Spawn sends the output to a log file, which WaitLog polls
 * and WaitUp uses to learn that the segment can be attached. Once pid_ is -1 there is no child
 * left to signal or reap; Wait and Cleanup keep that rule. Waits for the child's own progress are
 * bounded by kWait.
 */
#include "platform/qvfb/tests/support/QvfbChild.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace qvfb::test {

namespace {

using Clock = std::chrono::steady_clock;

// Depth first, because rmdir only removes an empty directory. lstat does not follow symbolic
// links, so a link to a directory is unlinked and its target stays.
void RemoveTree(const std::string& path)
{
    if (DIR* d = ::opendir(path.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..")
                continue;
            const std::string child = path + "/" + name;
            struct stat st;
            if (::lstat(child.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                RemoveTree(child);
            else
                ::unlink(child.c_str());
        }
        ::closedir(d);
    }
    ::rmdir(path.c_str());
}

std::string ReadFile(const std::string& path)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return text;
}

// Forks and execs the program; its standard output and error go to log.
pid_t Spawn(const std::vector<std::string>& args, const std::string& xDisplay, const std::string& log)
{
    std::vector<std::string> argStore{"qvfb"};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The environment is made before the fork: the child only execs.
    std::vector<std::string> envStore;
    // The inherited DISPLAY is dropped even when no replacement is given, so a test run from a
    // desktop session does not open windows there.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0)
            envStore.push_back(*e);
    if (!xDisplay.empty())
        envStore.push_back("DISPLAY=" + xDisplay);
    std::vector<char*> envp;
    for (std::string& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // The descriptor itself closes on exec; the copies dup2 makes on 1 and 2 do not carry that
    // flag and stay open in the program.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0)
        return -1;
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died between fork and prctl, and then no death signal would come. A
        // changed parent pid reveals that case.
        if (::getppid() != parent)
            _exit(127);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execve(QVFB_PROGRAM, argv.data(), envp.data());
        _exit(127);
    }
    ::close(out);
    return pid;
}

// Exit status within the wait, -1 otherwise (the child keeps running).
int WaitExit(pid_t pid, bool* exited)
{
    *exited = false;
    const auto deadline = Clock::now() + kWait;
    while (true) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            *exited = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // Nothing to wait for, for example because the child was already reaped. Reporting it as
        // exited keeps callers from signalling a pid that is no longer theirs.
        if (r < 0) {
            *exited = true;
            return -1;
        }
        if (Clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

CTempDir::CTempDir()
{
    char tmpl[] = "/tmp/qvfb-test-XXXXXX";
    if (::mkdtemp(tmpl))
        path_ = tmpl;
}

CTempDir::~CTempDir()
{
    if (!path_.empty())
        RemoveTree(path_);
}

int UniqueDisplay()
{
    // Two live processes in one pid namespace cannot share a pid, so parallel test programs get
    // different keys and pipe names. Two children inside one process need different display or app
    // numbers.
    return static_cast<int>(::getpid());
}

CQvfbChild::CQvfbChild(SChildConfig config) : config_(std::move(config))
{
    std::vector<std::string> args = {
        "-app",     std::to_string(config_.app),    "-left",  std::to_string(config_.left),
        "-top",     std::to_string(config_.top),    "-width", std::to_string(config_.width),
        "-height",  std::to_string(config_.height), "-depth", "16",
        "-display", std::to_string(config_.display)};
    // Extra arguments come last, after the fixed ones.
    args.insert(args.end(), config_.extra.begin(), config_.extra.end());
    pid_ = Spawn(args, config_.xDisplay, dir_.File("qvfb.log"));
}

CQvfbChild::~CQvfbChild()
{
    Cleanup();
}

bool CQvfbChild::WaitUp()
{
    // The log line comes first: before it the segment may not exist yet.
    if (pid_ <= 0 || !WaitLog("qvfb: up,"))
        return false;
    const key_t key = SegmentKey(config_.display, config_.app);
    // Size 0 and no flags look up an existing segment and never create one.
    segmentId_ = key == -1 ? -1 : ::shmget(key, 0, 0);
    if (segmentId_ < 0)
        return false;
    void* p = ::shmat(segmentId_, nullptr, 0);
    if (p == reinterpret_cast<void*>(-1))
        return false;
    // Stored before the magic number is checked, so Cleanup detaches the mapping even when this
    // returns false.
    segment_ = static_cast<uint8_t*>(p);
    return LoadU32(segment_ + kOffMagic) == kMagic;
}

std::string CQvfbChild::Log() const
{
    return ReadFile(dir_.File("qvfb.log"));
}

bool CQvfbChild::WaitLog(const std::string& text) const
{
    const auto deadline = Clock::now() + kWait;
    while (Log().find(text) == std::string::npos) {
        if (Clock::now() > deadline)
            return false;
        // Ended: the log is complete, no need to wait longer.
        siginfo_t info{};
        // WNOWAIT leaves the ended child unreaped, so a later Wait still gets its exit status. The
        // log is read once more because the text may have been written after the loop's last look.
        if (pid_ > 0 && ::waitid(P_PID, pid_, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_)
            return Log().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool CQvfbChild::Control(const std::string& line)
{
    // Opening a FIFO for writing with O_NONBLOCK fails at once when nobody has it open for
    // reading, instead of hanging the test.
    const int fd = ::open(ControlFifo().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::string text = line + "\n";
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

bool CQvfbChild::ReadRecord(int* fd, const std::string& path, uint8_t* out, size_t size)
{
    // Opened on first use and then kept, so records queue in the pipe between calls.
    if (*fd < 0)
        *fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (*fd < 0)
        return false;
    size_t got = 0;
    const auto deadline = Clock::now() + kWait;
    while (got < size) {
        const ssize_t n = ::read(*fd, out + got, size - got);
        if (n > 0) {
            got += static_cast<size_t>(n);
            continue;
        }
        // Both EAGAIN and a read of 0, which means no writer has the pipe open, are waited out
        // until the deadline. Partial reads add up in got until the record is whole.
        if (n < 0 && errno != EAGAIN)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p = {*fd, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left));
    }
    return true;
}

bool CQvfbChild::ReadMouse(SMouseRecord* out)
{
    uint8_t rec[kMouseRecordSize];
    if (!ReadRecord(&mouseFd_, MousePath(), rec, sizeof rec))
        return false;
    *out = DecodeMouse(rec);
    return true;
}

bool CQvfbChild::ReadKey(SKeyRecord* out)
{
    uint8_t rec[kKeyRecordSize];
    if (!ReadRecord(&keyFd_, KeyboardPath(), rec, sizeof rec))
        return false;
    *out = DecodeKey(rec);
    return true;
}

bool CQvfbChild::Empty(int* fd, const std::string& path)
{
    if (*fd < 0)
        *fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    uint8_t b;
    // Only EAGAIN counts as empty: a writer is there but has sent nothing. The probe takes a byte
    // if there is one, so use it after the expected records have been read.
    return *fd >= 0 && ::read(*fd, &b, 1) < 0 && errno == EAGAIN;
}

bool CQvfbChild::MouseEmpty()
{
    return Empty(&mouseFd_, MousePath());
}
bool CQvfbChild::KeyEmpty()
{
    return Empty(&keyFd_, KeyboardPath());
}

int CQvfbChild::Signal(int sig)
{
    if (pid_ <= 0)
        return -1;
    ::kill(pid_, sig);
    return Wait();
}

int CQvfbChild::Wait()
{
    if (pid_ <= 0)
        return -1;
    bool exited = false;
    const int status = WaitExit(pid_, &exited);
    // Forget the pid once reaped; after a timeout it is kept so that Cleanup can still kill the
    // child.
    if (exited)
        pid_ = -1;
    return status;
}

void CQvfbChild::Cleanup()
{
    if (segment_)
        ::shmdt(segment_);
    segment_ = nullptr;
    for (int* fd : {&mouseFd_, &keyFd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    // Signal clears pid_, but the creator check on the segment below still needs the number.
    const pid_t child = pid_;
    if (pid_ > 0)
        ::kill(pid_, SIGCONT);  // a test may have stopped it
    // Signal gives -1 for an abnormal end as well as for a timeout. Only after a timeout is pid_
    // still positive, and then SIGKILL follows.
    if (pid_ > 0 && Signal(SIGTERM) == -1 && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // What a killed program leaves: its segment (only if it made it) and FIFOs.
    if (segmentId_ >= 0)
        ::shmctl(segmentId_, IPC_RMID, nullptr);
    const key_t key = SegmentKey(config_.display, config_.app);
    // Looked up again by key, because WaitUp may never have run or got this far. The creator pid
    // must match, so a segment that another process made under the same key is left alone.
    const int id = key == -1 ? -1 : ::shmget(key, 0, 0);
    shmid_ds ds;
    if (id >= 0 && child > 0 && ::shmctl(id, IPC_STAT, &ds) == 0 && ds.shm_cpid == child)
        ::shmctl(id, IPC_RMID, nullptr);
    for (const std::string& path : {MousePath(), KeyboardPath(), ControlFifo()}) {
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
            ::unlink(path.c_str());
    }
}

int RunProgram(const std::vector<std::string>& args, std::string* log)
{
    // Lives until the return, so the log is read before its directory is removed.
    CTempDir dir;
    const std::string logPath = dir.File("qvfb.log");
    const pid_t pid = Spawn(args, "", logPath);
    if (pid <= 0)
        return -1;
    bool exited = false;
    int status = WaitExit(pid, &exited);
    // WaitExit has not reaped the child here, so the pid still belongs to it and can be killed and
    // collected.
    if (!exited) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        status = -1;
    }
    *log = ReadFile(logPath);
    return status;
}

}  // namespace qvfb::test
