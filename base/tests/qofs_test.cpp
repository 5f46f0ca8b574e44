#include "base/qofs.h"

#include "base/qolog.h"
#include "base/tests/support/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using qotest::readFile;
using qotest::StderrCapture;
using qotest::TempDir;
using qotest::writeFile;

// A temporary tree, a known umask and progress lines switched on.
class FsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedMask_ = ::umask(022);
        savedLevel_ = __quor_log_level;
        quorlog_set_level("inf");
    }
    void TearDown() override
    {
        ::umask(savedMask_);
        __quor_log_level = savedLevel_;
    }

    std::string p(const std::string& name) const { return dir_ / name; }

    static mode_t typeOf(const std::string& path)
    {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }
    static mode_t modeOf(const std::string& path)
    {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
    static bool exists(const std::string& path) { return typeOf(path) != 0; }

    // The message of each log line, without its level and location.
    static std::string texts(const std::string& log)
    {
        std::string out;
        size_t at = 0;
        while (at < log.size()) {
            size_t end = log.find('\n', at);
            if (end == std::string::npos)
                end = log.size();
            const std::string line = log.substr(at, end - at);
            const size_t close = line.find(") ");
            out +=
                (close == std::string::npos ? line : line.substr(0, line.find('(')) + ": " + line.substr(close + 2)) +
                "\n";
            at = end + 1;
        }
        return out;
    }

    TempDir dir_;

private:
    mode_t savedMask_ = 022;
    int32_t savedLevel_ = 0;
};

TEST_F(FsTest, MkdirMakesTheMissingChain)
{
    const std::string c = p("a/b/c");
    StderrCapture cap;
    ASSERT_EQ(qo_mkdir(c.c_str(), 0750), 0);
    EXPECT_EQ(texts(cap.take()), "inf: directory " + p("a") + " have been made\n" + "inf: directory " + p("a/b") +
                                     " have been made\n" + "inf: directory " + c + " have been made\n");
    for (const char* d : {"a", "a/b", "a/b/c"}) {
        EXPECT_EQ(typeOf(p(d)), S_IFDIR) << d;
        EXPECT_EQ(modeOf(p(d)), 0750u) << d;
    }

    // An existing directory, or a link to one, is left alone and gives no line.
    ::chmod(c.c_str(), 0700);
    ::symlink(c.c_str(), p("link").c_str());
    StderrCapture again;
    EXPECT_EQ(qo_mkdir(c.c_str(), 0755), 0);
    EXPECT_EQ(qo_mkdir(p("link").c_str(), 0755), 0);
    EXPECT_EQ(again.take(), "");
    EXPECT_EQ(modeOf(c), 0700u);
    EXPECT_EQ(typeOf(p("link")), S_IFLNK);
}

// Whatever stands at the path before a maker runs.
struct Standing {
    const char* what;
    std::function<void(const std::string&, const TempDir&)> make;
};

std::vector<Standing> standings()
{
    return {
        {"nothing", [](const std::string&, const TempDir&) {}},
        {"file", [](const std::string& at, const TempDir&) { writeFile(at, "old"); }},
        {"tree",
         [](const std::string& at, const TempDir&) {
             ::mkdir(at.c_str(), 0755);
             writeFile(at + "/inner", "x");
         }},
        {"dangling link", [](const std::string& at, const TempDir&) { ::symlink("/nonexistent/qocfg", at.c_str()); }},
        {"link to file",
         [](const std::string& at, const TempDir& d) {
             writeFile(d / "target", "keep");
             ::symlink((d / "target").c_str(), at.c_str());
         }},
    };
}

TEST_F(FsTest, MakersReplaceWhateverStandsThere)
{
    struct Maker {
        const char* name;
        std::function<int(const std::string&)> make;
        mode_t type;
        const char* line;
    };
    const Maker makers[] = {
        {"mkdir", [](const std::string& at) { return qo_mkdir(at.c_str(), 0755); }, S_IFDIR,
         "directory %s have been made"},
        {"mkfifo", [](const std::string& at) { return qo_mkfifo(at.c_str(), 0600); }, S_IFIFO,
         "fifo device %s have been made"},
    };
    int n = 0;
    for (const Maker& m : makers) {
        for (const Standing& s : standings()) {
            const std::string at = p("case" + std::to_string(++n));
            s.make(at, dir_);
            const bool already = typeOf(at) == m.type;
            StderrCapture cap;
            EXPECT_EQ(m.make(at), 0) << m.name << " over " << s.what;
            EXPECT_EQ(typeOf(at), m.type) << m.name << " over " << s.what;
            char line[512];
            std::snprintf(line, sizeof line, m.line, at.c_str());
            // The right kind already there is left alone, without a line.
            EXPECT_EQ(texts(cap.take()), already ? std::string() : std::string("inf: ") + line + "\n")
                << m.name << " over " << s.what;
            if (already) {
                EXPECT_TRUE(exists(at + "/inner"));
            }
            if (exists(p("target"))) {
                // A link standing there goes, its target stays.
                EXPECT_EQ(readFile(p("target")), "keep");
                ::unlink(p("target").c_str());
            }
        }
    }
}

TEST_F(FsTest, MksymlinkReplacesAllButAnExistingLink)
{
    int n = 0;
    for (const Standing& s : standings()) {
        const std::string at = p("case" + std::to_string(++n));
        s.make(at, dir_);
        const bool wasLink = typeOf(at) == S_IFLNK;
        StderrCapture cap;
        EXPECT_EQ(qo_mksymlink("/etc/hostname", at.c_str()), 0) << s.what;
        const std::string log = cap.take();
        char target[256] = {};
        ASSERT_GT(::readlink(at.c_str(), target, sizeof target - 1), 0) << s.what;
        if (wasLink) {
            // Left untouched even though it points elsewhere.
            EXPECT_STRNE(target, "/etc/hostname") << s.what;
            EXPECT_EQ(log, "") << s.what;
        } else {
            EXPECT_STREQ(target, "/etc/hostname") << s.what;
            EXPECT_EQ(texts(log), "inf: symbol link \"" + at + "\" --> \"/etc/hostname\" have been made\n") << s.what;
        }
    }
}

TEST_F(FsTest, MissingParentsOfFifosAndLinksGetMode0644)
{
    ASSERT_EQ(qo_mkfifo(p("fifos/ui").c_str(), 0600), 0);
    EXPECT_EQ(modeOf(p("fifos")), 0644u);
    EXPECT_EQ(typeOf(p("fifos/ui")), S_IFIFO);
    EXPECT_EQ(modeOf(p("fifos/ui")), 0600u);
    ASSERT_EQ(qo_mksymlink("/etc/hostname", p("links/one").c_str()), 0);
    EXPECT_EQ(modeOf(p("links")), 0644u);
}

TEST_F(FsTest, MakersFailWithTheirStepCode)
{
    StderrCapture cap;
    EXPECT_EQ(qo_mkdir(nullptr, 0755), -1);
    EXPECT_EQ(qo_mkdir("", 0755), -1);
    EXPECT_EQ(qo_mkdir_parent(nullptr, 0755), -1);
    const std::string log = texts(cap.take());
    EXPECT_EQ(log, "err: build directory() failed!(ret=1)\n"
                   "err: build directory() failed!(ret=1)\n"
                   "err: build parent directory of path() failed!(ret=1)\n");

    // A path under /proc cannot be made.
    StderrCapture proc;
    EXPECT_EQ(qo_mkdir("/proc/self/qocfg_test", 0755), -1);
    EXPECT_EQ(texts(proc.take()), "err: build directory(/proc/self/qocfg_test) failed!(ret=21)\n");
    StderrCapture deep;
    EXPECT_EQ(qo_mkfifo("/proc/self/qocfg/fifo", 0600), -1);
    EXPECT_EQ(texts(deep.take()), "err: build parent directory of path(/proc/self/qocfg/fifo) failed!(ret=21)\n"
                                  "err: build fifo device(/proc/self/qocfg/fifo) failed!(ret=11)\n");
    StderrCapture deeper;
    EXPECT_EQ(qo_mkdir("/proc/self/qocfg/a/b", 0755), -1);
    EXPECT_EQ(texts(deeper.take()), "err: build parent directory of path(/proc/self/qocfg/a) failed!(ret=21)\n"
                                    "err: build parent directory of path(/proc/self/qocfg/a/b) failed!(ret=11)\n"
                                    "err: build directory(/proc/self/qocfg/a/b) failed!(ret=11)\n");
}

// A name of n characters that makes the path under the test directory
// exactly length characters long (one component, within the file system's
// 255-byte name limit for the lengths used here).
std::string nameFor(const std::string& directory, size_t length)
{
    return std::string(length - directory.size() - 1, 'n');
}

TEST_F(FsTest, PathsOf255CharactersWorkAnd256Fail)
{
    const std::string fits = p(nameFor(dir_.path(), 255));
    const std::string tooLong = p(nameFor(dir_.path(), 256));
    ASSERT_EQ(fits.size(), 255u);
    ASSERT_EQ(tooLong.size(), 256u);

    EXPECT_EQ(qo_mkdir(fits.c_str(), 0755), 0);
    EXPECT_EQ(typeOf(fits), S_IFDIR);
    StderrCapture cap;
    EXPECT_EQ(qo_mkdir(tooLong.c_str(), 0755), -1);
    EXPECT_EQ(qo_mkfifo(tooLong.c_str(), 0600), -1);
    EXPECT_EQ(qo_mksymlink("/etc/hostname", tooLong.c_str()), -1);
    EXPECT_EQ(qo_mkdir_parent((tooLong + "/x").c_str(), 0755), -1);
    // One failure line each (the log call cuts lines this long short).
    const std::string log = texts(cap.take());
    size_t failures = 0;
    for (size_t at = log.find("err: build "); at != std::string::npos; at = log.find("err: build ", at + 1))
        ++failures;
    EXPECT_EQ(failures, 4u) << log;
    EXPECT_FALSE(exists(tooLong));

    // The removal builds each child's path in the same room: a child whose
    // path has 255 characters goes, one of 256 stops the walk.
    ASSERT_EQ(::mkdir(p("tree").c_str(), 0755), 0);
    const std::string child = p("tree/" + nameFor(p("tree"), 255));
    writeFile(child, "x");
    EXPECT_EQ(qo_rmdir(p("tree").c_str(), 1), 0);
    EXPECT_FALSE(exists(p("tree")));
    ASSERT_EQ(::mkdir(p("tree").c_str(), 0755), 0);
    writeFile(p("tree/" + nameFor(p("tree"), 256)), "x");
    StderrCapture removal;
    EXPECT_EQ(qo_rmdir(p("tree").c_str(), 1), -1);
    EXPECT_EQ(texts(removal.take()), "err: remove storage path(full_name=" + p("tree") + ") failed(ret=51)\n");
    EXPECT_TRUE(exists(p("tree")));
}

TEST_F(FsTest, PlainFileWhereAParentFolderMustBeIsReplaced)
{
    struct Maker {
        const char* name;
        std::function<int(const std::string&)> make;
        mode_t type;
    };
    writeFile(p("source"), "content");
    const std::string source = p("source");
    const Maker makers[] = {
        {"mkdir", [](const std::string& at) { return qo_mkdir(at.c_str(), 0755); }, S_IFDIR},
        {"mkfifo", [](const std::string& at) { return qo_mkfifo(at.c_str(), 0600); }, S_IFIFO},
        {"mksymlink", [](const std::string& at) { return qo_mksymlink("/etc/hostname", at.c_str()); }, S_IFLNK},
        {"install", [&](const std::string& at) { return qo_install_file(source.c_str(), at.c_str(), 0644); }, S_IFREG},
    };
    int n = 0;
    for (const Maker& m : makers) {
        SCOPED_TRACE(m.name);
        // The file stands where the grandparent folder of the target must be.
        const std::string top = p("case" + std::to_string(++n));
        writeFile(top, "in the way");
        const std::string at = top + "/middle/target";
        StderrCapture cap;
        EXPECT_EQ(m.make(at), 0);
        cap.take();
        EXPECT_EQ(typeOf(top), S_IFDIR);
        EXPECT_EQ(typeOf(top + "/middle"), S_IFDIR);
        EXPECT_EQ(typeOf(at), m.type);
    }
    EXPECT_EQ(readFile(p("case4/middle/target")), "content");
}

TEST_F(FsTest, RmdirRemovesTreesAndOnlyLinksToOutside)
{
    ::mkdir(p("keep").c_str(), 0755);
    writeFile(p("keep/file"), "kept");
    ::mkdir(p("tree").c_str(), 0755);
    ::mkdir(p("tree/sub").c_str(), 0755);
    writeFile(p("tree/sub/f"), "x");
    writeFile(p("tree/g"), "y");
    ::symlink(p("keep").c_str(), p("tree/sub/to_keep").c_str());

    StderrCapture cap;
    EXPECT_EQ(qo_rmdir(p("tree").c_str(), 0), 0);
    EXPECT_EQ(qo_rmdir(p("missing").c_str(), 0), 0);
    EXPECT_EQ(cap.take(), "");
    EXPECT_FALSE(exists(p("tree")));
    EXPECT_EQ(readFile(p("keep/file")), "kept");
}

TEST_F(FsTest, RmdirFailuresKeepWhatWasThere)
{
    writeFile(p("file"), "x");
    ::mkdir(p("d").c_str(), 0755);
    ::mkdir(p("d/sub").c_str(), 0755);
    ::symlink("/nonexistent/qocfg", p("d/sub/dangling").c_str());

    const std::string rel = "qocfg_relative_" + std::to_string(::getpid());
    ::mkdir(rel.c_str(), 0755);

    struct Case {
        const char* path;
        int force;
        std::string log;
    };
    const std::string file = p("file");
    const std::string d = p("d");
    const Case cases[] = {
        {nullptr, 1, "err: remove storage path(full_name=) failed(ret=1)\n"},
        {rel.c_str(), 1, "err: remove storage path(full_name=" + rel + ") failed(ret=2)\n"},
        {file.c_str(), 0, "err: remove storage path(full_name=" + file + ") failed(ret=12)\n"},
        // Nothing may unlink a /proc entry: the failure is reported.
        {"/proc/self/status", 1, "err: remove storage path(full_name=/proc/self/status) failed(ret=13)\n"},
        // A dangling link inside stops the walk.
        {d.c_str(), 1,
         "err: remove storage path(full_name=" + p("d/sub") + ") failed(ret=51)\n" +
             "err: remove storage path(full_name=" + p("d") + ") failed(ret=71)\n"},
    };
    for (const Case& c : cases) {
        StderrCapture cap;
        EXPECT_EQ(qo_rmdir(c.path, c.force), -1) << c.log;
        EXPECT_EQ(texts(cap.take()), c.log);
    }
    EXPECT_EQ(typeOf(rel), S_IFDIR);
    EXPECT_EQ(readFile(file), "x");
    EXPECT_EQ(typeOf(p("d/sub/dangling")), S_IFLNK);
    ::rmdir(rel.c_str());

    // With force a file goes.
    EXPECT_EQ(qo_rmdir(file.c_str(), 1), 0);
    EXPECT_FALSE(exists(file));
}

TEST_F(FsTest, InstallCopiesIntoMissingFolders)
{
    std::string content(10000, '\0');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7);
    writeFile(p("src"), content);
    writeFile(p("empty"), "");
    ::mkdir(p("busy").c_str(), 0755);
    writeFile(p("busy/inner"), "x");

    struct Case {
        const char* source;
        const char* destination;
        std::string content;
    };
    const Case cases[] = {
        {"src", "new/dir/dst", content},
        {"empty", "empty_copy", ""},
        {"src", "busy", content},  // a folder in the way goes with its content
        {"src", "src", content},   // over itself: nothing is lost
    };
    for (const Case& c : cases) {
        const std::string src = p(c.source), dst = p(c.destination);
        StderrCapture cap;
        ASSERT_EQ(qo_install_file(src.c_str(), dst.c_str(), 0640), 0) << c.destination;
        const std::string log = texts(cap.take());
        EXPECT_NE(log.find("inf: file \"" + src + "\" --> \"" + dst + "\" installed\n"), std::string::npos) << log;
        EXPECT_EQ(typeOf(dst), S_IFREG);
        EXPECT_EQ(readFile(dst), c.content) << c.destination;
    }
    EXPECT_EQ(modeOf(p("new/dir/dst")), 0640u);
    EXPECT_EQ(modeOf(p("new")), 0644u);
}

TEST_F(FsTest, InstallFailuresAreReported)
{
    writeFile(p("dst"), "old");
    ::mkdir(p("folder").c_str(), 0755);
    ASSERT_EQ(::mkfifo(p("fifo").c_str(), 0600), 0);
    struct Case {
        std::string source, destination;
        int step;
    };
    const Case cases[] = {
        {"", p("dst"), 1},
        {p("src"), "", 2},
        {p("missing"), p("dst"), 12},       // nothing removed
        {p("folder"), p("dst"), 12},        // not a file
        {p("fifo"), p("dst"), 12},          // nor is a FIFO, and it does not wait for a writer
        {"/proc/self/mem", p("dst2"), 22},  // read error
    };
    for (const Case& c : cases) {
        StderrCapture cap;
        EXPECT_EQ(qo_install_file(c.source.c_str(), c.destination.c_str(), 0644), -1) << c.source;
        EXPECT_EQ(texts(cap.take()), "err: file \"" + c.source + "\" --> \"" + c.destination +
                                         "\" install failed!(ret=" + std::to_string(c.step) + ")\n");
    }
    EXPECT_EQ(readFile(p("dst")), "old");
}

TEST_F(FsTest, InstallReportsAShortWrite)
{
    writeFile(p("src"), std::string(10000, 'z'));
    const std::string src = p("src"), dst = p("dst");
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Writes past 4096 bytes fail with EFBIG.
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const int fd = ::open("/dev/null", O_WRONLY);
        ::dup2(fd, 2);
        ::_exit(qo_install_file(src.c_str(), dst.c_str(), 0644) == -1 ? 21 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 21) << status;
}

TEST_F(FsTest, NewmarkFileWritesAndTruncates)
{
    const std::string mark = p("mark");
    writeFile(mark, "a much longer old content");
    StderrCapture cap;
    ASSERT_EQ(qo_newmark_file(mark.c_str(), 0600, "on"), 0);
    EXPECT_EQ(readFile(mark), "on");
    ASSERT_EQ(qo_newmark_file(p("fresh").c_str(), 0640, nullptr), 0);
    EXPECT_EQ(readFile(p("fresh")), "");
    EXPECT_EQ(modeOf(p("fresh")), 0640u);
    EXPECT_EQ(cap.take(), "");
}

TEST_F(FsTest, NewmarkFileRefusesPlantedLinksAndFifos)
{
    writeFile(p("target"), "keep");
    ::symlink(p("target").c_str(), p("link").c_str());
    ::mkfifo(p("fifo").c_str(), 0600);
    EXPECT_EQ(qo_newmark_file(p("link").c_str(), 0644, "x"), -1);
    EXPECT_EQ(qo_newmark_file(p("fifo").c_str(), 0644, "x"), -1);  // does not block either
    EXPECT_EQ(qo_newmark_file(nullptr, 0644, "x"), -1);
    EXPECT_EQ(qo_newmark_file("", 0644, "x"), -1);
    EXPECT_EQ(qo_newmark_file(p("no/such/dir/mark").c_str(), 0644, "x"), -1);
    EXPECT_EQ(readFile(p("target")), "keep");
}

// A name a user gave opens at once whatever stands there, and only a regular
// file is kept: FIFOs, folders, sockets and devices are refused, a link is
// followed unless refused.
TEST_F(FsTest, OpenRegularTakesOnlyARegularFileAndNeverWaits)
{
    // Longer than one read.
    const std::string content = std::string(10000, 'x') + "\n";
    writeFile(p("file"), content);
    ASSERT_EQ(::mkfifo(p("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(p("folder").c_str(), 0755), 0);
    ASSERT_EQ(::symlink(p("fifo").c_str(), p("to-fifo").c_str()), 0);
    ASSERT_EQ(::symlink(p("file").c_str(), p("to-file").c_str()), 0);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = p("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const struct {
        std::string path;
        int flags;
        int error;  // 0: opened
    } cases[] = {
        {p("file"), 0, 0},
        {p("file"), O_NOFOLLOW, 0},
        {p("to-file"), 0, 0},
        {p("to-file"), O_NOFOLLOW, ELOOP},
        {p("fifo"), 0, EINVAL},
        {p("to-fifo"), 0, EINVAL},
        {p("to-fifo"), O_NOFOLLOW, ELOOP},
        {p("folder"), 0, EISDIR},
        {socketPath, 0, EINVAL},
        {"/dev/null", 0, EINVAL},
        {p("missing"), 0, ENOENT},
        {"", 0, ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.flags));
        errno = 0;
        std::string text = "left over";
        const int read = qo_read_regular(AT_FDCWD, c.path.c_str(), c.flags, text);
        if (c.error == 0) {
            EXPECT_EQ(read, 0);
            EXPECT_EQ(text, content);
        } else {
            EXPECT_EQ(read, -1);
            EXPECT_EQ(errno, c.error);
            EXPECT_EQ(text, "");
            EXPECT_EQ(qo_not_regular(c.error), c.error != ENOENT);
        }
    }
    ::close(socket);

    // Relative to an open folder; the descriptor kept blocks again.
    const int dir = ::open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    const int fd = qo_open_regular(dir, "file", O_NOFOLLOW);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    ::close(fd);
    errno = 0;
    EXPECT_EQ(qo_open_regular(dir, "fifo", 0), -1);
    EXPECT_EQ(errno, EINVAL);
    ::close(dir);
    EXPECT_EQ(qo_open_regular(AT_FDCWD, nullptr, 0), -1);
}

TEST_F(FsTest, SysctlReadsThenWrites)
{
    const std::string f = p("ctl");
    writeFile(f, "12345\n");
    char buf[64] = {};
    uint32_t len = sizeof buf;
    ASSERT_EQ(qo_sysctl_readwrite(f.c_str(), buf, &len, nullptr, 0), 0);
    EXPECT_EQ(len, 6u);
    EXPECT_EQ(std::string(buf, len), "12345\n");

    len = 3;
    ASSERT_EQ(qo_sysctl_readwrite(f.c_str(), buf, &len, "9", 1), 0);
    EXPECT_EQ(std::string(buf, len), "123");
    EXPECT_EQ(readFile(f), "92345\n");  // written in place, like a control file

    // Write only: the read length is not touched.
    writeFile(p("w"), "");
    len = 77;
    ASSERT_EQ(qo_sysctl_readwrite(p("w").c_str(), nullptr, &len, "abc", 3), 0);
    EXPECT_EQ(len, 77u);
    EXPECT_EQ(readFile(p("w")), "abc");
}

TEST_F(FsTest, SysctlFailuresStopBeforeWriting)
{
    writeFile(p("empty"), "");
    char buf[8];
    uint32_t len = sizeof buf;
    // Reading nothing ends the call before its write.
    EXPECT_EQ(qo_sysctl_readwrite(p("empty").c_str(), buf, &len, "x", 1), -1);
    EXPECT_EQ(readFile(p("empty")), "");
    EXPECT_EQ(len, sizeof buf);
    EXPECT_EQ(qo_sysctl_readwrite("", buf, &len, nullptr, 0), -1);
    EXPECT_EQ(qo_sysctl_readwrite(nullptr, buf, &len, nullptr, 0), -1);
    EXPECT_EQ(qo_sysctl_readwrite(p("missing").c_str(), buf, &len, nullptr, 0), -1);
    EXPECT_EQ(qo_sysctl_readwrite(p("missing").c_str(), nullptr, nullptr, "x", 1), -1);
    EXPECT_FALSE(exists(p("missing")));  // never created
}

}  // namespace
