// The engine's start, connection and stop with the engine's stand-in under a
// root of the test's own: the band argument, the mount, the private folder,
// the bounded wait, a missing engine and a foreign peer.
#include "platform-ui/shell/tests/support/ShellTest.h"
#include "platform-ui/wsa/KestaWSAEngine.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using clock_type = std::chrono::steady_clock;

long msSince(clock_type::time_point t)
{
    // The cast drops the fraction, so a result of 400 proves that at least 400 ms have passed and
    // the lower bounds in the tests hold.
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(clock_type::now() - t).count());
}

// The stand-in at the engine's place under the root.
void installEngine(const shelltest::CShellRoot& root)
{
    // An output stream creates a file but no folders, so the folder has to be there before the
    // copy is opened.
    root.put("/usr/local/bin/.keep", "");
    const std::string to = root.file("/usr/local/bin/wsa_raw");
    std::ifstream in(WSA_ENGINE_BIN, std::ios::binary);
    // The unnamed output stream closes at the end of this statement. The copy is therefore
    // complete, and no longer open for writing, when the engine is run from it.
    std::ofstream(to, std::ios::binary) << in.rdbuf();
    chmod(to.c_str(), 0755);
}

class WsaEngineLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        installEngine(m_root);
        wsaEngineSettings() = SWsaEngineSettings{};
        wsaEngineSettings().mountTool = WSA_TOOL_RECORDER;
        // Both logs are named through the environment, which a child process inherits, so they
        // have to be set before the engine is started.
        setenv("DCARD_TOOL_LOG", m_root.file("/tools.log").c_str(), 1);
        setenv("WSA_ENGINE_LOG", m_root.file("/engine.log").c_str(), 1);
        unsetenv("WSA_ENGINE_MODE");
        s_band = 0;
    }
    void TearDown() override
    {
        // The settings are global to the process. The engine stops while they still hold this
        // test's values, and the next test then begins with the defaults.
        StopAppEngines();
        wsaEngineSettings() = SWsaEngineSettings{};
        unsetenv("DCARD_TOOL_LOG");
        unsetenv("WSA_ENGINE_LOG");
        unsetenv("WSA_ENGINE_MODE");
        s_band = 0;
    }
    std::string file(const std::string& rel) const
    {
        // A file that does not exist reads as an empty string, which the link test uses to show
        // that no engine wrote its log.
        std::ifstream in(m_root.file(rel));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The next whole record from the engine, at most 3 s.
    bool nextRecord(wsa::SRecord* rec)
    {
        const auto start = clock_type::now();
        while (msSince(start) < 3000) {
            if (wsaEngineReader().next(sockFd, rec))
                return true;
            pollfd p{sockFd, POLLIN, 0};
            poll(&p, 1, 50);
        }
        return false;
    }
    static bool noChildLeft()
    {
        errno = 0;
        // ECHILD means the process has no children at all. A running child would give 0 and an
        // unreaped one its pid, so both count as left behind.
        return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
    }

    shelltest::CShellRoot m_root;
};

TEST_F(WsaEngineLink, StartsTheEngineForTheBandAndStopsIt)
{
    struct Case {
        int band;
        const char* line;
        int32_t samples;
    } cases[] = {{0, "wsa_raw\n", 423}, {1, "wsa_raw -r 2\n", 846}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        // The log starts afresh for each band so that it can be compared with one line. The tool
        // log is kept, which is why two mounts are expected after the loop.
        unlink(m_root.file("/engine.log").c_str());
        s_band = c.band;
        ASSERT_TRUE(StartAppEngines());
        const pid_t engine = wsaEnginePid();
        EXPECT_GT(engine, 0);
        EXPECT_GE(sockFd, 0);
        wsa::SRecord rec{};
        ASSERT_TRUE(nextRecord(&rec));
        EXPECT_EQ(102, rec.type);
        EXPECT_EQ(c.samples, rec.count);
        ASSERT_TRUE(nextRecord(&rec));
        EXPECT_EQ(101, rec.type);
        EXPECT_EQ(c.samples, rec.count);
        EXPECT_EQ(c.line, file("/engine.log"));
        struct stat st {};
        // lstat looks at the entry itself, so a link to a private folder would not pass for the
        // folder.
        ASSERT_EQ(0, lstat(m_root.file("/var/run/wsa").c_str(), &st));
        EXPECT_EQ(0700u, st.st_mode & 0777u);

        StopAppEngines();
        EXPECT_EQ(0, wsaEnginePid());
        EXPECT_EQ(-1, sockFd);
        EXPECT_EQ(-1, mainEngineSock);
        // Signal 0 only asks whether the process exists. An ended but unreaped child still exists,
        // so a failure here shows that it was reaped too.
        EXPECT_NE(0, kill(engine, 0)) << "killed and reaped";
        EXPECT_NE(0, access(wsaSocketPath().c_str(), F_OK));
    }
    EXPECT_EQ("mount -t usbfs none /proc/bus/usb\nmount -t usbfs none /proc/bus/usb\n", file("/tools.log"));
}

TEST_F(WsaEngineLink, AnEngineThatNeverConnectsEndsTheWaitWithNoEngine)
{
    setenv("WSA_ENGINE_MODE", "absent", 1);
    wsaEngineSettings().connectWaitMs = 400;
    const auto start = clock_type::now();
    EXPECT_FALSE(StartAppEngines());
    EXPECT_GE(msSince(start), 400);
    EXPECT_LT(msSince(start), 3000);
    EXPECT_EQ(-1, sockFd);
    EXPECT_EQ(-1, mainEngineSock);
    EXPECT_EQ(0, wsaEnginePid());
    EXPECT_TRUE(noChildLeft());
}

TEST_F(WsaEngineLink, AMissingEngineEndsTheWaitWhenItsChildEnds)
{
    unlink(m_root.file("/usr/local/bin/wsa_raw").c_str());
    // The default wait is pinned because the upper bound below relies on it: a return within 2500
    // ms cannot be the 5000 ms wait running out.
    EXPECT_EQ(5000, wsaEngineSettings().connectWaitMs);
    const auto start = clock_type::now();
    EXPECT_FALSE(StartAppEngines());
    EXPECT_LT(msSince(start), 2500);
    EXPECT_EQ(-1, sockFd);
    EXPECT_TRUE(noChildLeft());
}

TEST_F(WsaEngineLink, ALinkInPlaceOfTheSocketFolderIsRefused)
{
    char elsewhere[] = "/tmp/wsa-elsewhere-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(elsewhere));
    m_root.put("/var/run/.keep", "");
    ASSERT_EQ(0, symlink(elsewhere, m_root.file("/var/run/wsa").c_str()));
    EXPECT_FALSE(StartAppEngines());
    EXPECT_EQ(0, wsaEnginePid());
    EXPECT_NE(0, access((std::string(elsewhere) + "/SERVERSOCK").c_str(), F_OK));
    EXPECT_EQ("", file("/engine.log")) << "no engine started";
    EXPECT_EQ(0, rmdir(elsewhere)) << "nothing was put there";
}

TEST(WsaPeer, OnlyOurChildOrOurUserIsTaken)
{
    struct Case {
        pid_t peer;
        uid_t uid;
        bool taken;
    } cases[] = {{500, 1000, true}, {501, 0, true}, {501, 1000, false}, {0, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.peer) + " " + std::to_string(c.uid));
        EXPECT_EQ(c.taken, wsaPeerAccepted(c.peer, c.uid, 500, 0));
    }
    // Peer 0 equals child 0 here, so a bare comparison of the two would accept it.
    EXPECT_FALSE(wsaPeerAccepted(0, 1000, 0, 0)) << "no child names no peer";
}

TEST_F(WsaEngineLink, AForeignPeerIsRefusedAndTheWaitGoesOn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a peer of another user needs root";
    setenv("WSA_ENGINE_MODE", "absent", 1);
    wsaEngineSettings().connectWaitMs = 1500;
    const std::string path = wsaSocketPath();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int report[2];
    ASSERT_EQ(0, pipe(report));
    const pid_t helper = fork();
    ASSERT_GE(helper, 0);
    if (helper == 0) {
        // Another user to the socket's credentials, still root to the folder.
        if (seteuid(65534) != 0)
            _exit(2);
        // seteuid moved the file system user along with the effective one. Setting it back to 0
        // lets the helper through the 0700 folder, while the socket still reports user 65534.
        setfsuid(0);
        // The helper starts before the socket exists and keeps trying: 300 rounds of 10 ms are
        // about 3 s, twice the engine's wait of 1500 ms.
        for (int i = 0; i < 300; ++i) {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
                char c;
                const ssize_t n = read(fd, &c, 1);
                const char what = n == 0 ? 'e' : 'x';
                if (write(report[1], &what, 1) != 1)
                    _exit(3);
                _exit(0);
            }
            close(fd);
            usleep(10000);
        }
        _exit(4);
    }
    // With the parent's write end closed, a helper that exits without reporting ends the pipe, and
    // the read below returns 0 instead of blocking.
    close(report[1]);
    const auto start = clock_type::now();
    EXPECT_FALSE(StartAppEngines()) << "the foreign peer is no engine";
    const long waited = msSince(start);
    EXPECT_GE(waited, 1500) << "the wait went on after the refusal";
    char what = 0;
    pollfd p{report[0], POLLIN, 0};
    ASSERT_EQ(1, poll(&p, 1, 3000));
    EXPECT_EQ(1, read(report[0], &what, 1));
    EXPECT_EQ('e', what) << "its connection was closed";
    int status = 0;
    ASSERT_EQ(helper, waitpid(helper, &status, 0));
    EXPECT_EQ(0, WEXITSTATUS(status));
    close(report[0]);
}

}  // namespace
