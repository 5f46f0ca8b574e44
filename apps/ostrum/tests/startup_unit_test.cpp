// ostrum's start-up pieces in-process: the platform options on a copy of the
// arguments, the frame buffer's start with the old segment of an earlier run,
// the waits that the exit flag ends, and the module frame's top text.

#include "apps/ostrum/OstrumFrameBuffer.h"
#include "apps/ostrum/OstrumGlobals.h"
#include "apps/ostrum/OstrumOptions.h"
#include "client/KestaClient.h"
#include "engine/hw/ModuleGlobals.h"
#include "gui/kit-ext/GuiPrograms.h"
#include "module-ui/engine/ModuleOptions.h"
#include "module-ui/shell/BrennMainFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The options land in process-wide globals that outlive a test, and each table case also checks
// the options it does not pass. These values must therefore equal the defaults the cases expect:
// "kesta" for group, mode and test mode, empty for the two paths, 0 for the numbers.
void resetPlatformOptions()
{
    g_szFile_InitMark[0] = '\0';
    std::strcpy(g_szKesta_appgroup, "kesta");
    std::strcpy(g_szKesta_appmode, "kesta");
    std::strcpy(g_szKesta_testmode, "kesta");
    g_szKesta_resloc[0] = '\0';
    g_bKestaDebug = 0;
    CKestaClient::g_bVerbose = 0;
    // The app index lives in two globals, which ParsedOnACopy compares with the same expected
    // number, so both go back together.
    CKestaClient::g_iAppIndex = 0;
    quorspec_mg_appindex = 0;
}

// The arguments as main gets them; the vector keeps the words alive.
struct SArgs {
    // Pointers are taken only after the program name is in front, because the insertion moves the
    // strings and would leave earlier pointers dangling. For {"--appindex", "3"} argc() is 3 and
    // argv has four entries. Do not copy an SArgs: the copy's argv would still point into the
    // first one's words.
    explicit SArgs(std::vector<std::string> w) : words(std::move(w))
    {
        words.insert(words.begin(), "ostrum");
        for (std::string& s : words)
            argv.push_back(&s[0]);
        // The closing null is in argv but not in argc(), as main gets them.
        argv.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(words.size()); }
    std::vector<std::string> words;
    std::vector<char*> argv;
};

// One command line and the globals it must leave behind. The expected texts are bare pointers, so
// they must come from literals or from the constants below, which outlive the table. A warned case
// must write "refused" to stderr; the others must write nothing at all.
struct SPlatformCase {
    const char* name;
    std::vector<std::string> args;
    const char* initMark;
    const char* group;
    const char* mode;
    const char* testmode;
    const char* resloc;
    int appIndex;
    int debug;
    int verbose;
    bool warned;
};

// Pairs on both sides of a length limit. 63 characters and the closing zero make 64 bytes and are
// taken, 64 characters are refused. For the init mark the slash counts too: 1 + 254 = 255 is
// taken, 1 + 255 = 256 is refused.
const std::string k63(63, 'g');
const std::string k64(64, 'g');
const std::string k255 = "/" + std::string(254, 'm');
const std::string k256 = "/" + std::string(255, 'm');

TEST(OstrumPlatformOptions, ParsedOnACopy)
{
    // AmongModuleOptions mixes in the module's own options, which must be passed over without a
    // warning, and uses the "--appindex=2" spelling. "abc" reads as 0, also without a warning.
    const SPlatformCase cases[] = {
        {"None", {}, "", "kesta", "kesta", "kesta", "", 0, 0, 0, false},
        {"All",
         {"--debug", "--verbose", "--appindex", "3", "--app-initmark", "/tmp/m", "--app-group", "g", "--app-mode", "m",
          "--testmode", "t", "--resloc", "r"},
         "/tmp/m",
         "g",
         "m",
         "t",
         "r",
         3,
         1,
         1,
         false},
        {"AmongModuleOptions",
         {"--serial", "SN1", "-l", "inf", "--appindex=2", "--kesta", "10.0.0.1:6001", "-r", "--app-mode", "x"},
         "",
         "kesta",
         "x",
         "kesta",
         "",
         2,
         0,
         0,
         false},
        {"AppIndexAsAtoiReadsIt", {"--appindex", "abc"}, "", "kesta", "kesta", "kesta", "", 0, 0, 0, false},
        {"SixtyThreeCharacters", {"--app-group", k63}, "", k63.c_str(), "kesta", "kesta", "", 0, 0, 0, false},
        {"TextTooLongKeepsTheDefault",
         {"--app-group", k64, "--resloc", k64},
         "",
         "kesta",
         "kesta",
         "kesta",
         "",
         0,
         0,
         0,
         true},
        {"InitMark255", {"--app-initmark", k255}, k255.c_str(), "kesta", "kesta", "kesta", "", 0, 0, 0, false},
        {"InitMark256Refused", {"--app-initmark", k256}, "", "kesta", "kesta", "kesta", "", 0, 0, 0, true},
    };
    for (const SPlatformCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetPlatformOptions();
        SArgs a(c.args);
        // This compares the pointers, not the texts, so a mere reordering shows. getopt_long in
        // glibc moves non-option words to the end of the vector it is given, which is why the
        // parse has to work on a copy.
        const std::vector<char*> before = a.argv;
        // 5 differs from getopt's starting value of 1, so a parser that merely set the index back
        // to 1 would fail below.
        optind = 5;
        testing::internal::CaptureStderr();
        EXPECT_EQ(_this_specargs_proc(a.argc(), a.argv.data()), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(a.argv, before) << "the vector is not permuted";
        EXPECT_EQ(optind, 5) << "the option index is restored";
        EXPECT_STREQ(g_szFile_InitMark, c.initMark);
        EXPECT_STREQ(g_szKesta_appgroup, c.group);
        EXPECT_STREQ(g_szKesta_appmode, c.mode);
        EXPECT_STREQ(g_szKesta_testmode, c.testmode);
        EXPECT_STREQ(g_szKesta_resloc, c.resloc);
        EXPECT_EQ(quorspec_mg_appindex, c.appIndex);
        EXPECT_EQ(CKestaClient::g_iAppIndex, c.appIndex);
        EXPECT_EQ(g_bKestaDebug, c.debug);
        EXPECT_EQ(CKestaClient::g_bVerbose, c.verbose);
        EXPECT_EQ(!err.empty(), c.warned) << err;
        if (c.warned) {
            EXPECT_NE(err.find("refused"), std::string::npos) << err;
        }
    }
    // The last case leaves its values in the globals; later tests in this process expect the
    // defaults.
    resetPlatformOptions();
}

TEST(OstrumPlatformOptions, ModuleOptionsReadTheSameArgumentsAfterwards)
{
    resetPlatformOptions();
    SArgs a({"--app-group", "g", "--serial", "SN9", "--kesta", "10.1.2.3:7000", "--testmode", "dual"});
    _this_specargs_proc(a.argc(), a.argv.data());
    testing::internal::CaptureStderr();
    brenn_args_parse(a.argc(), a.argv.data());  // --app-group is no module option
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(g_szSDH_SerialNumber, "SN9");
    EXPECT_EQ(kestaEngineAddr, 0x0A010203u);
    EXPECT_EQ(kestaEnginePort, 7000);
    // The module's parser turns "dual" into the number 2, while the platform's parser keeps the
    // word.
    EXPECT_EQ(g_nTestMode, 2);
    EXPECT_STREQ(g_szKesta_testmode, "dual") << "both option sets take --testmode";
    // resetPlatformOptions covers only the platform's globals, so the module's are put back by
    // hand; 0x7F000001 is 127.0.0.1.
    g_szSDH_SerialNumber[0] = '\0';
    std::strcpy(g_szSDH_testmode, "single-2g5");
    g_nTestMode = 0;
    kestaEngineAddr = 0x7F000001;
    kestaEnginePort = 6001;
    resetPlatformOptions();
}

// ---- the frame buffer ----

class OstrumFrameBuffer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/ostrum-fb-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_fb.program = OSTRUM_QVFB_PROGRAM;
        // The process id as display number keeps test programs that run side by side from sharing
        // a key path.
        m_fb.display = static_cast<int>(getpid());
        g_bMGAppExit = 0;
    }
    void TearDown() override
    {
        // The guard matters: kill with -1 signals every process the user may signal, and with 0
        // the test's own group. Tests that have already reaped their child set m_child to -1 for
        // the same reason.
        if (m_child > 0) {
            kill(m_child, SIGTERM);
            waitpid(m_child, nullptr, 0);
        }
        if (m_stale >= 0)
            shmctl(m_stale, IPC_RMID, nullptr);
        unlink(KeyPath().c_str());
        ASSERT_EQ(std::system(("rm -rf '" + m_dir + "'").c_str()), 0);
        g_bMGAppExit = 0;
    }
    std::string KeyPath() const { return FrameBufferKeyPath(m_fb.display, kApp); }
    int Segment() const
    {
        // ftok fails while the key file does not exist. Size 0 without IPC_CREAT only looks up a
        // segment, so a result of 0 or more proves that someone else made it.
        const key_t key = ftok(KeyPath().c_str(), 'b');
        return key == static_cast<key_t>(-1) ? -1 : shmget(key, 0, 0);
    }
    // A segment at the key as an earlier run would leave it (the mouse FIFO
    // is what the key is made from).
    void LeaveStaleSegment()
    {
        ASSERT_EQ(mkfifo(KeyPath().c_str(), 0600), 0);
        // The FIFO has to exist before ftok can make a key from it. IPC_EXCL refuses a segment
        // that is already there, so m_stale is surely this test's own and TearDown may remove it.
        m_stale = shmget(ftok(KeyPath().c_str(), 'b'), 4096, IPC_CREAT | IPC_EXCL | 0600);
        ASSERT_GE(m_stale, 0);
    }
    std::string Script(const std::string& body)
    {
        const std::string path = m_dir + "/fb.sh";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // before it can be run. A second call overwrites the first script.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        chmod(path.c_str(), 0755);
        return path;
    }
    pid_t Invoke()
    {
        testing::internal::CaptureStderr();
        const pid_t pid = uiapp_invoke_qvfb(kApp, m_fb);
        m_err = testing::internal::GetCapturedStderr();
        // TearDown ends only the child of the latest call, so a test that invokes twice must end
        // the first one itself.
        m_child = pid;
        return pid;
    }
    bool Contains(const std::string& text) const { return m_err.find(text) != std::string::npos; }

    static constexpr int kApp = 5;
    std::string m_dir;
    SFrameBufferSettings m_fb;
    pid_t m_child = -1;
    int m_stale = -1;
    std::string m_err;
};

TEST_F(OstrumFrameBuffer, StartsAndWaitsForItsSegment)
{
    const pid_t pid = Invoke();
    ASSERT_GT(pid, 0) << m_err;
    // Looked up without a wait, since the call itself must not return before the segment is there.
    EXPECT_GE(Segment(), 0);
    EXPECT_TRUE(Contains("INFO: qvfb(pid=" + std::to_string(pid) + ") now up!\n")) << m_err;
    EXPECT_EQ(getpgid(pid), pid) << "a process group of its own";
}

TEST_F(OstrumFrameBuffer, HeadlessIsGivenToTheProgramOnlyWhenSet)
{
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless);
        const std::string args = m_dir + "/args";
        // The words are written before the exec, so they can be read as soon as the segment is up.
        // exec keeps the process id, so the signal below reaches the frame buffer and not a shell
        // around it.
        m_fb.program = Script("echo \"$@\" > '" + args + "'; exec '" OSTRUM_QVFB_PROGRAM "' \"$@\"");
        m_fb.headless = headless;
        const pid_t pid = Invoke();
        ASSERT_GT(pid, 0) << m_err;
        std::ifstream in(args);
        std::string words;
        std::getline(in, words);
        // The added spaces make the option match as a whole word, also when it is first or last.
        EXPECT_EQ((" " + words + " ").find(" -headless ") != std::string::npos, headless) << words;
        // Both rounds use the same display, so the first program must be gone before the second
        // starts.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        m_child = -1;
    }
}

TEST_F(OstrumFrameBuffer, OwnStaleSegmentIsRemovedFirst)
{
    LeaveStaleSegment();
    const int stale = m_stale;
    const pid_t pid = Invoke();
    ASSERT_GT(pid, 0) << m_err;
    EXPECT_TRUE(Contains("INFO: former qvfb not down, wait ...\n")) << m_err;
    struct shmid_ds ds;
    // Asked by id, because a lookup by key would find the new segment in its place.
    EXPECT_NE(shmctl(stale, IPC_STAT, &ds), 0) << "the old segment is gone";
    m_stale = -1;
    EXPECT_GE(Segment(), 0);
}

TEST_F(OstrumFrameBuffer, AnotherUsersSegmentIsKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a segment to another user";
    LeaveStaleSegment();
    struct shmid_ds ds;
    // IPC_SET takes group and mode from the structure as well, so it is filled with the present
    // values before the owner is changed.
    ASSERT_EQ(shmctl(m_stale, IPC_STAT, &ds), 0);
    ds.shm_perm.uid = 4242;
    ASSERT_EQ(shmctl(m_stale, IPC_SET, &ds), 0);
    // Kept, so no frame buffer of ours can start: no kit then.
    EXPECT_EQ(Invoke(), -1) << m_err;
    EXPECT_TRUE(Contains("of another user kept, no qvfb started")) << m_err;
    EXPECT_EQ(shmctl(m_stale, IPC_STAT, &ds), 0) << "still there";
    EXPECT_EQ(ds.shm_perm.uid, 4242u);
    m_child = -1;
}

TEST_F(OstrumFrameBuffer, MissingProgramEndsWith127AndNoKit)
{
    m_fb.program = m_dir + "/no-qvfb";
    EXPECT_EQ(Invoke(), -1);
    EXPECT_TRUE(Contains("ended with status 127")) << m_err;
    m_child = -1;
}

TEST_F(OstrumFrameBuffer, ExitFlagEndsTheWaitForTheNewOne)
{
    // The sleeping program never makes a segment, so the call stays in its wait until the thread
    // sets the flag.
    m_fb.program = Script("exec sleep 30");
    std::thread later([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        g_bMGAppExit = 1;
    });
    const pid_t pid = Invoke();
    // Joined before the ASSERT, which returns from the test on failure: destroying a thread that
    // is still joinable ends the whole program.
    later.join();
    ASSERT_GT(pid, 0) << "the child is returned for main to end it";
    EXPECT_TRUE(Contains("INFO: qvfb not up, wait ...\n")) << m_err;
    EXPECT_FALSE(Contains("now up")) << m_err;
    // Signal 0 only asks whether the process exists.
    EXPECT_EQ(kill(pid, 0), 0) << "still running until main ends it";
}

TEST_F(OstrumFrameBuffer, ExitFlagEndsTheWaitForTheOldOne)
{
    LeaveStaleSegment();
    m_stale = -1;
    std::thread later([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        g_bMGAppExit = 1;
    });
    // EXPECT and not ASSERT, so that the join below is reached on failure too.
    EXPECT_EQ(Invoke(), -1) << "no frame buffer started";
    later.join();
    EXPECT_TRUE(Contains("INFO: former qvfb not down, wait ...\n")) << m_err;
    EXPECT_FALSE(Contains("qvfb not up")) << m_err;
    m_child = -1;
    g_bMGAppExit = 1;
    EXPECT_EQ(Invoke(), -1) << "a flag already set starts nothing";
    m_child = -1;
}

// ---- the module frame's top text ----

TEST(OstrumTopText, FollowsTheCurrentPortsTriggerState)
{
    CBrennMainFrame frame("2g5", nullptr, 0, 2);
    char buf[256];
    ASSERT_EQ(frame.getTopText(buf, sizeof buf), 1);
    EXPECT_STREQ(buf, ">Stopped... --- Tolva 2.5G");
    // Indexed by the state sent: 2 and 3 both show as running, and 4 leaves the part before the
    // dashes empty.
    const char* const texts[] = {">Stopped... --- Tolva 2.5G", ">Waiting.. --- Tolva 2.5G",
                                 ">Running... --- Tolva 2.5G", ">Running... --- Tolva 2.5G", " --- Tolva 2.5G"};
    for (unsigned state = 0; state <= 4; ++state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(frame.onCommand(CBrennMainFrame::ID_STATUS_PORT1, state, nullptr), 0);
        ASSERT_EQ(frame.getTopText(buf, sizeof buf), 1);
        EXPECT_STREQ(buf, texts[state]);
    }
    // Port 1 is stopped first, so a running state leaking over from port 2 would change the text.
    frame.onCommand(CBrennMainFrame::ID_STATUS_PORT1, 0, nullptr);
    // Port 2's status client reports under its own id: port 1's text stays.
    frame.onCommand(CBrennMainFrame::ID_STATUS_PORT2, 2, nullptr);
    // Ports count from 0 here, so 1 is port 2.
    EXPECT_EQ(frame.getPortStatus(1), 2);
    frame.getTopText(buf, sizeof buf);
    EXPECT_STREQ(buf, ">Stopped... --- Tolva 2.5G");

    EXPECT_EQ(frame.getTestModeName(buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "Tolva 2.5G");
    EXPECT_EQ(frame.getStrTablePref(buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "brenn");
    EXPECT_EQ(frame.getTestModeName(nullptr, 0), 0);
    EXPECT_EQ(frame.isWithModule(), 1);
}

}  // namespace
