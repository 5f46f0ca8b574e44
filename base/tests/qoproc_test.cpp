/*
 * Tests process lookup, stopping, starting and descriptor clean-up on real child processes. The
 * ProcTest fixture forks the children, remembers their pids and kills and reaps what is left when
 * a case ends, so a case that has reaped such a child calls forget. Lookup cases wait until a
 * started program shows its new argument 0, because before exec the child still looks like the
 * test program. Stopping and starting cases compare captured log text, mostly with level and
 * location stripped. Calls that replace or alter the calling process run in a forked child, which
 * reports by exit status, file or pipe.
 */
#include "base/qoproc.h"

#include "base/qolog.h"
#include "base/tests/support/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using qotest::readFile;
using qotest::StderrCapture;
using qotest::TempDir;
using qotest::writeFile;

// The pid keeps names apart between test programs running at once, the counter within one: in
// process 4242 the first call with "qo_sleep" gives "qo_sleep_4242_1". The lookups under test are
// not limited to this test's children, so a shared name would upset the expected counts.
std::string uniqueName(const char* stem)
{
    static int counter = 0;
    return std::string(stem) + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Children started by a case are killed and reaped when it ends.
class ProcTest : public ::testing::Test {
protected:
    void SetUp() override { savedLevel_ = __quor_log_level; }
    // SIGKILL cannot be caught, blocked or ignored, so the blocking waitpid after it ends even for
    // a child that pauses for ever. The log level is a global that cases change, so it is put back
    // for the next case.
    void TearDown() override
    {
        for (pid_t pid : children_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        __quor_log_level = savedLevel_;
    }

    // A copy of /bin/sleep under a name no other process has.
    std::string sleepCopy(const std::string& name, const std::string& sub = "")
    {
        const std::string folder = sub.empty() ? dir_.path() : dir_ / sub;
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name;
        // copy_file throws when the target exists, so a name can be used once per folder. A second
        // copy with the same base name needs another sub folder.
        std::filesystem::copy_file("/bin/sleep", path);
        ::chmod(path.c_str(), 0755);
        return path;
    }

    // Runs path with argv and waits until the exec has happened.
    pid_t run(const std::string& path, std::vector<std::string> argv)
    {
        // argv is this call's own copy, so data() gives writable strings that live until the fork
        // has duplicated them. execv also needs the closing null pointer.
        std::vector<char*> av;
        for (std::string& a : argv)
            av.push_back(a.data());
        av.push_back(nullptr);
        const pid_t pid = ::fork();
        // If exec fails, _exit ends the child at once, without running the test program's exit
        // handlers or writing its buffered output a second time.
        if (pid == 0) {
            ::execv(path.c_str(), av.data());
            ::_exit(127);
        }
        children_.push_back(pid);
        // argv[0] has to differ from the test program's own argument 0, or this wait would be
        // satisfied before the exec. A wait that fails marks the test as failed, but the pid is
        // still returned.
        awaitArgv0(pid, argv[0]);
        return pid;
    }

    // Polls until the child shows its new argument 0 (bounded, not timed).
    static void awaitArgv0(pid_t pid, const std::string& argv0)
    {
        // 500 tries with 10 ms between them give the child about 5 seconds. A failed lookup just
        // leads to the next try.
        for (int i = 0; i < 500; ++i) {
            char* av[8];
            if (qo_pid2argv(pid, av, 8) == 0 && av[0] && argv0 == av[0])
                return;
            ::usleep(10000);
        }
        // FAIL returns from the current function only, so it ends this helper and not the test
        // that called it.
        FAIL() << "child " << pid << " did not start";
    }

    // Forks a child that runs body and exits with its result.
    template <typename F>
    pid_t forkChild(F body)
    {
        // The child leaves through _exit, so the destructors of the fixture it inherited do not
        // run in it. Only the low 8 bits of the body's result reach the parent as exit status.
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(body());
        children_.push_back(pid);
        return pid;
    }

    // Call this once the child has been reaped. Its pid is then free for reuse, and TearDown would
    // otherwise send SIGKILL to whatever process holds it.
    void forget(pid_t pid) { children_.erase(std::remove(children_.begin(), children_.end(), pid), children_.end()); }

    TempDir dir_;

private:
    std::vector<pid_t> children_;
    int32_t savedLevel_ = 0;
};

TEST(ClockTest, MonotonicSecondsAndMicroseconds)
{
    qo_timeval a{}, b{};
    const int32_t s = qo_get_clock(&a);
    EXPECT_EQ(s, a.tv_sec);
    EXPECT_GE(a.tv_usec, 0);
    EXPECT_LT(a.tv_usec, 1000000);
    qo_get_clock(&b);
    // Widening to 64 bits comes before the multiplication: a clock at 3000 seconds is already
    // 3000000000 microseconds, more than an int32_t holds.
    EXPECT_GE(int64_t(b.tv_sec) * 1000000 + b.tv_usec, int64_t(a.tv_sec) * 1000000 + a.tv_usec);
    EXPECT_GE(qo_get_clock(nullptr), s);
}

TEST(ReadWaitTest, ReadableTimedOutAndBadDescriptors)
{
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    EXPECT_EQ(qo_read_wait(p[0], nullptr), 0);  // immediate poll, nothing there
    const qo_timeval shortWait = {0, 20000};
    EXPECT_EQ(qo_read_wait(p[0], &shortWait), 0);
    ASSERT_EQ(::write(p[1], "x", 1), 1);
    // The byte is never read, so the pipe stays readable and the duplicate descriptor below sees
    // the same byte.
    EXPECT_EQ(qo_read_wait(p[0], nullptr), 1);

    // A descriptor beyond a select set's size still works.
    const int high = ::dup2(p[0], 1500);
    // dup2 gives -1 when the limit on open files is 1500 or less, and then this part is skipped.
    // 1500 lies above the 1024 descriptors of a usual select set.
    if (high == 1500) {
        EXPECT_EQ(qo_read_wait(high, nullptr), 1);
        ::close(high);
        EXPECT_EQ(qo_read_wait(high, nullptr), -1);  // closed
    }
    EXPECT_EQ(qo_read_wait(-1, nullptr), -1);
    ::close(p[0]);
    ::close(p[1]);
}

TEST(TmpnamTest, CreatesPrivateFileUnderTmp)
{
    EXPECT_EQ(qo_get_tmpnam(nullptr), nullptr);
    char a[QO_TMPNAM_SIZE], b[QO_TMPNAM_SIZE];
    ASSERT_EQ(qo_get_tmpnam(a), a);
    ASSERT_EQ(qo_get_tmpnam(b), b);
    EXPECT_TRUE(std::regex_match(a, std::regex("/tmp/\\.qo_[0-9]{1,10}"))) << a;
    EXPECT_STRNE(a, b);
    // lstat does not follow links, so a symbolic link under that name would fail the S_ISREG
    // check.
    struct stat st;
    ASSERT_EQ(::lstat(a, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The mask 07777 also takes in the set-id and sticky bits, so the mode has to be exactly read
    // and write for the owner.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_size, 0);
    ::unlink(a);
    ::unlink(b);
}

TEST_F(ProcTest, FindsProcessesByBaseName)
{
    const std::string name = uniqueName("qo_sleep");
    const std::string here = sleepCopy(name);
    const std::string there = sleepCopy(name, "other");
    std::vector<pid_t> started = {run(here, {name, "30"}), run(here, {name, "30"}), run(there, {name, "30"})};
    // The order in which a lookup lists pids is left open, so both sides are sorted before
    // comparing. The binary_search at the end relies on this order too.
    std::sort(started.begin(), started.end());

    int32_t pids[8] = {};
    ASSERT_EQ(qo_get_pidarr(name.c_str(), pids, 8), 3);
    std::vector<pid_t> found(pids, pids + 3);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, started);

    // The array has one element more than the max of 2 passed below; its -7 shows whether a third
    // match is written out of range.
    int32_t two[3] = {0, 0, -7};
    EXPECT_EQ(qo_get_pidarr(name.c_str(), two, 2), 2);
    EXPECT_EQ(two[2], -7);  // nothing stored past max
    // Without an array the call only counts, and all three matches are reported.
    EXPECT_EQ(qo_get_pidarr(name.c_str(), nullptr, 8), 3);

    // Only the base name counts: another folder finds the same programs.
    const int32_t first = qo_get_pidof(("/usr/bin/" + name).c_str());
    EXPECT_TRUE(std::binary_search(started.begin(), started.end(), first)) << first;
}

TEST_F(ProcTest, FindsByFirstArgumentAndFindsItself)
{
    const std::string alias = uniqueName("qo_alias");
    // The program file is the ordinary sleep, so the alias exists only as argument 0 and the match
    // can come from nowhere else.
    const pid_t pid = run("/bin/sleep", {alias, "30"});
    EXPECT_EQ(qo_get_pidof(alias.c_str()), pid);

    char self[256];
    ASSERT_EQ(qo_pid2basename(::getpid(), self), 0);
    int32_t pids[64];
    const int n = qo_get_pidarr(self, pids, 64);
    // Other processes may share the test program's name, so this looks for the own pid among the
    // results and expects no particular count.
    EXPECT_NE(std::find(pids, pids + n, ::getpid()), pids + n);
}

TEST_F(ProcTest, LookUpFailuresGiveNothing)
{
    int32_t pids[4];
    // "/usr/bin/" ends in a slash and so has an empty base name. The cast gives the list one
    // element type, which a bare nullptr beside string literals would not allow.
    for (const char* bad : {static_cast<const char*>(nullptr), "", "/usr/bin/"})
        EXPECT_EQ(qo_get_pidarr(bad, pids, 4), 0) << (bad ? bad : "null");
    const std::string none = uniqueName("qo_nobody");
    EXPECT_EQ(qo_get_pidarr(none.c_str(), pids, 4), 0);
    EXPECT_EQ(qo_get_pidof(none.c_str()), -1);
}

TEST_F(ProcTest, BaseNameAndArgumentsOfAProcess)
{
    const std::string name = uniqueName("qo_sleep");
    // Argument 0 differs from the file name on purpose: the base name has to come from the program
    // and the argument list from what was passed.
    const pid_t pid = run(sleepCopy(name), {"renamed", "30", "1"});
    char base[256];
    ASSERT_EQ(qo_pid2basename(pid, base), 0);
    EXPECT_EQ(base, name);

    char* argv[8];
    ASSERT_EQ(qo_pid2argv(pid, argv, 8), 0);
    std::vector<std::string> args;
    for (char** a = argv; *a; ++a)
        args.push_back(*a);
    EXPECT_EQ(args, (std::vector<std::string>{"renamed", "30", "1"}));

    ASSERT_EQ(qo_pid2argv(pid, argv, 2), 0);  // room for one argument and the end
    EXPECT_STREQ(argv[0], "renamed");
    EXPECT_EQ(argv[1], nullptr);

    // Old text is put in the buffer before each failing call, so an empty string afterwards proves
    // that the call cleared it.
    std::strcpy(base, "stale");
    EXPECT_EQ(qo_pid2basename(-1, base), -1);
    EXPECT_STREQ(base, "");
    std::strcpy(base, "stale");
    // 0x7fffffff is above the highest pid Linux hands out, so no such process can exist.
    EXPECT_EQ(qo_pid2basename(0x7fffffff, base), -1);
    EXPECT_STREQ(base, "");
    // A non-null pointer goes in first, so the null found later must have been stored by the
    // failing call.
    argv[0] = base;
    EXPECT_EQ(qo_pid2argv(0x7fffffff, argv, 8), -1);
    EXPECT_EQ(argv[0], nullptr);
}

TEST_F(ProcTest, ArgumentsOfAnEndedChildAreEmpty)
{
    const pid_t pid = forkChild([] { return 0; });
    siginfo_t info;
    ASSERT_EQ(::waitid(P_PID, pid, &info, WEXITED | WNOWAIT), 0);  // ended, not reaped
    char* argv[4];
    // -2 sets an ended but unreaped child, which has a pid and no arguments, apart from the -1 for
    // a pid that does not exist.
    EXPECT_EQ(qo_pid2argv(pid, argv, 4), -2);
    EXPECT_EQ(argv[0], nullptr);
}

// --- stopping children ---

std::string killwaitLines(pid_t pid, std::initializer_list<const char*> texts)
{
    // Each text is a printf format that may use the pid once: for pid 42, "kill process(pid=%d) by
    // SIGTERM." becomes "kill process(pid=42) by SIGTERM." and a line end. A text without %d, such
    // as "done!", ignores the extra argument.
    std::string out;
    char line[128];
    for (const char* t : texts) {
        std::snprintf(line, sizeof line, t, pid);
        out += line;
        out += '\n';
    }
    return out;
}

// The text of each log line, without the level and location.
std::string texts(const std::string& log)
{
    // With multiline, ^ matches at the start of each line, so "inf(file:12) done!" becomes
    // "done!". Only one prefix goes per line: a message that itself begins with "process(pid=42) "
    // keeps that part.
    static const std::regex location("^[a-z0-9]+\\([^)]*\\) ", std::regex::multiline);
    return std::regex_replace(log, location, "");
}

TEST_F(ProcTest, KillwaitReapsAnEndedChildWithoutSignals)
{
    quorlog_set_level("inf");
    int32_t pid = forkChild([] { return 0; });
    siginfo_t info;
    ASSERT_EQ(::waitid(P_PID, pid, &info, WEXITED | WNOWAIT), 0);
    // The call sets pid to 0 when the child is gone, so the number is kept for the checks that
    // follow.
    const pid_t child = pid;
    StderrCapture cap;
    EXPECT_EQ(qo_proc_killwait(2, &pid, 1, 2000000), 0);
    EXPECT_EQ(texts(cap.take()), killwaitLines(child, {"process(pid=%d) already exited!", "done!"}));
    EXPECT_EQ(pid, 0);
    // -1 means that this process has no such child any more; a child still waiting to be reaped
    // would give its pid.
    EXPECT_EQ(::waitpid(child, nullptr, WNOHANG), -1);  // reaped
    forget(child);
}

TEST_F(ProcTest, KillwaitSleepsWholeSecondsWhileOneRemains)
{
    quorlog_set_level("inf");
    // The child ends 300 ms after SIGTERM; block it until the child waits for it.
    sigset_t term, old;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &term, &old);
    // The child inherits the blocked SIGTERM, so a signal sent before it reaches sigwait stays
    // pending instead of killing it.
    int32_t pid = forkChild([&term] {
        int sig = 0;
        ::sigwait(&term, &sig);
        ::usleep(300000);
        return 0;
    });
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
    const pid_t child = pid;

    StderrCapture cap;
    // 2000000 microseconds leave room for a whole second of sleep. The child ends about 300 ms
    // into it, so exactly one wait line is expected.
    EXPECT_EQ(qo_proc_killwait(2, &pid, 1, 2000000), 0);
    EXPECT_EQ(texts(cap.take()),
              killwaitLines(child, {"kill process(pid=%d) by SIGTERM.", "wait process(pid=%d) by sleep(1) ...",
                                    "process(pid=%d) were killed by SIGTERM!", "done!"}));
    EXPECT_EQ(pid, 0);
    forget(child);
}

TEST_F(ProcTest, KillwaitWithoutSignalsLeavesAChildThatStays)
{
    quorlog_set_level("inf");
    // The return after the endless loop is never reached; it gives the lambda the int result that
    // forkChild passes to _exit.
    int32_t pid = forkChild([] {
        for (;;)
            ::pause();
        return 0;
    });
    const pid_t child = pid;
    StderrCapture cap;
    // With 0 as third argument no signal is sent. The 100000 microseconds are less than a second,
    // so the waits are logged as usleep.
    EXPECT_EQ(qo_proc_killwait(2, &pid, 0, 100000), -1);
    const std::string log = texts(cap.take());
    EXPECT_EQ(pid, child);
    EXPECT_TRUE(
        std::regex_match(log, std::regex("(wait process\\(pid=[0-9]+\\) by usleep\\([0-9]+\\) \\.\\.\\.\n)+done!\n")))
        << log;
    EXPECT_FALSE(contains(log, "kill"));
    // 0 from waitpid means the child exists and has not ended; TearDown kills it.
    EXPECT_EQ(::waitpid(child, nullptr, WNOHANG), 0);  // still running
}

TEST_F(ProcTest, KillwaitEndsAChildThatIgnoresSigterm)
{
    quorlog_set_level("inf");
    const std::string name = uniqueName("qo_sleep");
    const std::string path = sleepCopy(name);
    // The ignored SIGTERM and the core limit pass to the child through exec.
    struct sigaction ignore {
    }, old{};
    // An ignored signal stays ignored across exec, whereas a handler function would be reset to
    // the default. The parent takes its old action back right after the fork.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTERM, &ignore, &old);
    const pid_t child = ::fork();
    if (child == 0) {
        // A core limit of 0 keeps the SIGSEGV that ends this child from leaving a core file.
        struct rlimit none = {0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        ::execl(path.c_str(), name.c_str(), "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::sigaction(SIGTERM, &old, nullptr);
    // This child was forked by hand and is not in children_, so the test has to see to it that it
    // is reaped, in either branch below.
    awaitArgv0(child, name);

    int32_t pid = child;
    StderrCapture cap;
    const int ret = qo_proc_killwait(2, &pid, 1, 100000);
    const std::string log = texts(cap.take());
    EXPECT_TRUE(contains(log, killwaitLines(child, {"kill process(pid=%d) by SIGTERM."}))) << log;
    EXPECT_TRUE(contains(log, killwaitLines(child, {"kill process(pid=%d) by SIGSEGV."}))) << log;
    EXPECT_FALSE(contains(log, "were killed by SIGTERM")) << log;
    if (ret == 0) {
        EXPECT_TRUE(contains(log, killwaitLines(child, {"process(pid=%d) killed by SIGSEGV!"}))) << log;
        EXPECT_EQ(pid, 0);
    } else {
        // Slower than 20 ms to die: it is reported as still there.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);
    }
}

TEST_F(ProcTest, KillwaitWithoutAChildReturnsAtOnce)
{
    // kill() takes 0 and negative numbers as process groups, 0 being the caller's own, so these
    // values must never reach it as a pid.
    int32_t none = 0;
    int32_t negative = -5;
    EXPECT_EQ(qo_proc_killwait(2, nullptr, 1, 1000000), 0);
    EXPECT_EQ(qo_proc_killwait(2, &none, 1, 1000000), 0);
    EXPECT_EQ(qo_proc_killwait(2, &negative, 1, 1000000), 0);
    EXPECT_EQ(negative, -5);
}

// --- starting children ---

// Script that writes its argument count and arguments, one a line.
std::string argumentWriter(const TempDir& dir)
{
    const std::string path = dir / "args.sh";
    // The count comes first, then one argument a line: "-a" and "-b" give "2", "-a", "-b". Quoting
    // "$@" keeps an argument with spaces on one line.
    writeFile(path, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$QO_TEST_OUT\"\n", 0755);
    return path;
}

TEST_F(ProcTest, InvokeRefusesMissingPrograms)
{
    quorlog_set_level("inf");
    const std::string missing = dir_ / "missing";
    const std::string plain = dir_ / "plain";
    writeFile(plain, "data", 0644);
    struct Case {
        const char* path;
        std::string line;
    };
    const Case cases[] = {
        {nullptr, "running app not specified!\n"},
        {"", "running app not specified!\n"},
        {missing.c_str(), "running app(" + missing + ") doesn't exist!\n"},
        {plain.c_str(), "running app(" + plain + ") doesn't exist!\n"},  // no execute bit, even for root
    };
    for (const Case& c : cases) {
        StderrCapture cap;
        // A successful start would replace the test program itself. These calls can run here
        // because a refused start returns 0.
        EXPECT_EQ(qo_proc_invoke(2, c.path, "-a"), 0);
        const char* const args[] = {"-a", nullptr};
        EXPECT_EQ(qo_proc_invokev(2, c.path, args), 0);
        // Both forms log the same refusal, so the line is expected twice.
        EXPECT_EQ(texts(cap.take()), c.line + c.line);
    }
}

TEST_F(ProcTest, InvokeRefusesACommandLineItWouldCut)
{
    quorlog_set_level("inf");
    const std::string script = argumentWriter(dir_);
    // 300 characters exceed what the text form accepts; it has to refuse them instead of running
    // the script with a shortened argument.
    const std::string args(300, 'a');
    StderrCapture cap;
    EXPECT_EQ(qo_proc_invoke(2, script.c_str(), args.c_str()), 0);
    EXPECT_TRUE(contains(cap.take(), "args of app(" + script + ") too long!"));
}

// vector selects the call: true passes words, which must end in nullptr, and false passes text.
// output is what the script is expected to write.
struct InvokeCase {
    bool vector;
    const char* text;
    std::vector<const char*> words;
    std::string output;
};

TEST_F(ProcTest, InvokeRunsTheProgramWithItsArguments)
{
    const std::string script = argumentWriter(dir_);
    const InvokeCase cases[] = {
        {false, "-a  -b", {}, "2\n-a\n-b\n"},
        {false, " \t-x\t", {}, "1\n-x\n"},
        {false, "", {}, "0\n"},
        // Words from outside stay whole and are not interpreted.
        {true, nullptr, {"a  b", "$HOME;rm x", "", nullptr}, "3\na  b\n$HOME;rm x\n\n"},
    };
    int n = 0;
    for (const InvokeCase& c : cases) {
        const std::string out = dir_ / ("out" + std::to_string(++n));
        const std::string log = dir_ / ("log" + std::to_string(n));
        const pid_t pid = forkChild([&] {
            ::setenv("QO_TEST_OUT", out.c_str(), 1);
            // Descriptor 2 is turned to a file in the child, so the log line written before the
            // exec can be read by the parent.
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, 2);
            __quor_log_level = 2;
            if (c.vector)
                qo_proc_invokev(2, script.c_str(), c.words.data());
            else
                qo_proc_invoke(2, script.c_str(), c.text);
            // Reached only when the program was not started, so status 99 tells a failed start
            // from the script's own 0.
            return 99;
        });
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        forget(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(readFile(out), c.output) << n;

        // The text form logs its fixed arguments; the vector form only the program.
        const std::string expected = "run app(" + script + ") in proc=" + std::to_string(pid) +
                                     (c.vector ? std::string() : " with args(" + std::string(c.text) + ")") + " ...\n";
        EXPECT_EQ(texts(readFile(log)), expected);
    }
}

TEST_F(ProcTest, InvokeMakesTheBaseNameArgumentZero)
{
    const std::string name = uniqueName("qo_sleep");
    const std::string path = sleepCopy(name);
    const pid_t pid = forkChild([&] {
        // Two spaces between the numbers still make two arguments. The child goes on sleeping, so
        // its arguments can be read, and TearDown ends it.
        qo_proc_invoke(-1, path.c_str(), "30  1");
        return 99;
    });
    awaitArgv0(pid, name);
    char* argv[8];
    ASSERT_EQ(qo_pid2argv(pid, argv, 8), 0);
    std::vector<std::string> args;
    for (char** a = argv; *a; ++a)
        args.push_back(*a);
    EXPECT_EQ(args, (std::vector<std::string>{name, "30", "1"}));
}

// --- preparing children ---

// Bit n set when descriptor n of the calling process is open, n < 64.
uint64_t openDescriptors()
{
    uint64_t bits = 0;
    for (int fd = 0; fd < 64; ++fd)
        if (::fcntl(fd, F_GETFD) != -1)
            bits |= uint64_t(1) << fd;
    return bits;
}

bool isDevNull(int fd)
{
    struct stat a, b;
    // st_rdev is the device a node stands for, so equal numbers on a character device mean the
    // null device.
    return ::fstat(fd, &a) == 0 && ::stat("/dev/null", &b) == 0 && a.st_rdev == b.st_rdev && S_ISCHR(a.st_mode);
}

TEST_F(ProcTest, CleanClosesInheritedDescriptorsButTheKeptOnes)
{
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t pid = forkChild([&] {
        // Descriptor layout: 3..8 taken (so /dev/null gets 9), 40 above it,
        // 50 the kept report pipe.
        ::dup2(report[1], 50);
        ::close_range(3, 49, 0);
        // close_range has emptied 3 to 49 and open takes the lowest free number, so these become 3
        // to 8. The next open gets 9, which is copied to 40 and closed again, leaving 9 free.
        for (int fd = 3; fd <= 8; ++fd)
            ::open("/dev/zero", O_RDONLY);
        ::open("/dev/zero", O_RDONLY);
        ::dup2(9, 40);
        ::close(9);
        struct {
            uint64_t open;
            int stdioNull;
            int ret;
        } r{};
        // The 1 counts the descriptors to keep and 50 is that one; the leading 0 gives up the
        // standard ones, which become /dev/null.
        r.ret = qo_proc_clean(0, 1, 50);
        r.open = openDescriptors();
        r.stdioNull = isDevNull(0) && isDevNull(1) && isDevNull(2);
        return ::write(50, &r, sizeof r) == sizeof r ? 0 : 1;
    });
    ::close(report[1]);
    // The child sends its struct as raw bytes, so both definitions must keep the same members in
    // the same order.
    struct {
        uint64_t open;
        int stdioNull;
        int ret;
    } r{};
    // The parent has closed its write end, so a child that dies early gives end of file here and
    // not an endless wait.
    ASSERT_EQ(::read(report[0], &r, sizeof r), static_cast<ssize_t>(sizeof r));
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    forget(pid);
    EXPECT_EQ(r.ret, 0);
    // 0x7 stands for descriptors 0, 1 and 2, and the other bit for 50; 3 to 8 and 40 must be gone.
    EXPECT_EQ(r.open, uint64_t(0x7) | (uint64_t(1) << 50));
    EXPECT_TRUE(r.stdioNull);
}

TEST_F(ProcTest, CleanCanKeepStandardDescriptors)
{
    const std::string marker = dir_ / "stdout";
    const pid_t pid = forkChild([&] {
        const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::open("/dev/zero", O_RDONLY);
        qo_proc_clean(1, 0);
        // Masking out the low three bits leaves every other descriptor below 64, so 0 means that
        // both extra ones were closed.
        const bool closed = (openDescriptors() & ~uint64_t(0x7)) == 0;
        return ::write(1, closed ? "kept" : "open", 4) == 4 ? 0 : 1;
    });
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    forget(pid);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(marker), "kept");
}

}  // namespace
