#include "base/qoio.h"

#include "base/tests/support/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using qotest::TempDir;
using qotest::writeFile;

// One answer of the scripted call: a count of bytes (0 is the end), or -1
// with an errno.
struct SStep {
    ssize_t result;
    int error;
};

const std::string kSource = "0123456789abcdef";

// The scripted read- and write-like calls answer from this script in turn;
// past its last step they answer 0.
std::vector<SStep> g_script;
size_t g_next = 0;
std::string g_written;

ssize_t answer(size_t size)
{
    if (g_next >= g_script.size())
        return 0;
    const SStep step = g_script[g_next++];
    if (step.result < 0) {
        errno = step.error;
        return -1;
    }
    // Never more than the call asked for, as a real call.
    return static_cast<ssize_t>(std::min(static_cast<size_t>(step.result), size));
}

size_t g_readAt = 0;

ssize_t scriptedRead(int, void* data, size_t size)
{
    const ssize_t n = answer(size);
    if (n > 0) {
        std::memcpy(data, kSource.data() + g_readAt, static_cast<size_t>(n));
        g_readAt += static_cast<size_t>(n);
    }
    return n;
}

ssize_t scriptedWrite(int, const void* data, size_t size)
{
    const ssize_t n = answer(size);
    if (n > 0)
        g_written.append(static_cast<const char*>(data), static_cast<size_t>(n));
    return n;
}

void startScript(const std::vector<SStep>& script)
{
    g_script = script;
    g_next = 0;
    g_readAt = 0;
    g_written.clear();
}

struct SReadCase {
    const char* name;
    std::vector<SStep> script;
    size_t size;
    size_t count;  // the count returned, also the bytes that must have arrived
    bool failed;
    size_t calls;  // none after the size, the end or a failure
};

const SReadCase kReadCases[] = {
    {"all at once", {{16, 0}}, 16, 16, false, 1},
    {"in short pieces", {{3, 0}, {1, 0}, {12, 0}}, 16, 16, false, 3},
    {"interrupted between pieces", {{-1, EINTR}, {5, 0}, {-1, EINTR}, {-1, EINTR}, {11, 0}}, 16, 16, false, 5},
    {"ends early", {{4, 0}, {2, 0}, {0, 0}, {6, 0}}, 16, 6, false, 3},
    {"empty", {{0, 0}}, 8, 0, false, 1},
    {"fails at once", {{-1, EIO}}, 8, 0, true, 1},
    {"fails after a piece", {{5, 0}, {-1, EBADF}, {3, 0}}, 8, 5, true, 2},
    {"asks for nothing", {{-1, EIO}}, 0, 0, false, 0},
};

TEST(QoReadAll, ScriptedReads)
{
    for (const SReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        startScript(c.script);
        char buffer[16] = {};
        bool failed = !c.failed;
        EXPECT_EQ(qo_read_all(scriptedRead, -1, buffer, c.size, &failed), c.count);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(std::string(buffer, c.count), kSource.substr(0, c.count));
        EXPECT_EQ(g_next, c.calls);
        // Without the flag, the count alone.
        startScript(c.script);
        EXPECT_EQ(qo_read_all(scriptedRead, -1, buffer, c.size), c.count);
    }
}

TEST(QoReadAll, FileOfExactlyTheSizeShortFileAndAFailingDescriptor)
{
    TempDir dir;
    writeFile(dir / "ten", "0123456789");
    char buffer[16];

    int fd = ::open((dir / "ten").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    bool failed = true;
    EXPECT_EQ(qo_read_all(fd, buffer, 10, &failed), 10u);
    EXPECT_FALSE(failed);
    EXPECT_EQ(std::string(buffer, 10), "0123456789");
    // At the end now: nothing more, and no failure.
    EXPECT_EQ(qo_read_all(fd, buffer, 4, &failed), 0u);
    EXPECT_FALSE(failed);
    ::close(fd);

    fd = ::open((dir / "ten").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(qo_read_all(fd, buffer, sizeof buffer, &failed), 10u);
    EXPECT_FALSE(failed);
    ::close(fd);

    // A folder opens but does not read.
    fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(qo_read_all(fd, buffer, sizeof buffer, &failed), 0u);
    EXPECT_TRUE(failed);
    ::close(fd);
}

TEST(QoReadAll, GathersAPipeWrittenInPieces)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::thread writer([&] {
        for (size_t at = 0; at < kSource.size(); at += 5) {
            const size_t n = std::min<size_t>(5, kSource.size() - at);
            EXPECT_EQ(::write(fds[1], kSource.data() + at, n), static_cast<ssize_t>(n));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::close(fds[1]);
    });
    char buffer[16];
    bool failed = true;
    EXPECT_EQ(qo_read_all(fds[0], buffer, sizeof buffer, &failed), sizeof buffer);
    EXPECT_FALSE(failed);
    EXPECT_EQ(std::string(buffer, sizeof buffer), kSource);
    writer.join();
    ::close(fds[0]);
}

struct SWriteCase {
    const char* name;
    std::vector<SStep> script;
    bool ok;
    size_t written;
};

const SWriteCase kWriteCases[] = {
    {"at once", {{16, 0}}, true, 16},
    {"short and interrupted", {{7, 0}, {-1, EINTR}, {2, 0}, {7, 0}}, true, 16},
    {"a zero write", {{7, 0}, {0, 0}, {9, 0}}, false, 7},
    {"an error", {{-1, ENOSPC}, {16, 0}}, false, 0},
};

TEST(QoWriteAll, ScriptedWrites)
{
    for (const SWriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        startScript(c.script);
        EXPECT_EQ(qo_write_all(scriptedWrite, -1, kSource.data(), kSource.size()), c.ok);
        EXPECT_EQ(g_written, kSource.substr(0, c.written));
    }
}

TEST(QoSendAll, APeerGoneIsAFailureNotASignal)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    EXPECT_TRUE(qo_send_all(fds[0], kSource.data(), kSource.size()));
    char buffer[16];
    EXPECT_EQ(qo_read_all(fds[1], buffer, sizeof buffer), sizeof buffer);
    ::close(fds[1]);
    EXPECT_FALSE(qo_send_all(fds[0], kSource.data(), kSource.size()));
    EXPECT_EQ(errno, EPIPE);
    ::close(fds[0]);
}

}  // namespace
