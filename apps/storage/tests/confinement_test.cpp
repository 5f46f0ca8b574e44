// storage never leaves its root: folders planted as links are refused, a
// root prefix it cannot take ends the run, and a converter that is stopped
// or fails leaves nothing behind.
#include "apps/storage/tests/support/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using qotest::ProgramRun;
using qotest::readFile;
using storagetest::exists;
using storagetest::kBertFolder;
using storagetest::StorageRoot;
using storagetest::xmlLine;

using Strings = std::vector<std::string>;

// Runs storage against a root in which folders it works on are replaced by links, and checks that
// nothing behind a link is read, listed, changed or created. Most link tests move a folder out
// with linkOut, snapshot the outside tree, run operations, compare the tree again and put the
// folder back for the next case. The other tests give storage root prefixes it has to refuse,
// converters that fail or hang after writing part of their output, and stop signals during a
// conversion. The signal test needs storage running beside it, so it uses CBackgroundRun and polls
// with comes and gone.
class StorageConfinement : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root.plant(kBertFolder, "office.html", "<html>office</html>");
        // The outside folder lies below the same root, so linkOut can move folders there with a
        // plain rename, which does not work across file systems.
        m_outside = m_root.at("outside");
        fs::create_directories(m_outside);
    }

    // Every path below the outside folder with its content.
    std::map<std::string, std::string> outsideTree() const
    {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(m_outside)) {
            // lstat takes the mode of the entry itself, not of a link's target. The mode is part
            // of the value, so a changed permission shows as well as changed content: a regular
            // file of mode 0644 has its content followed by "/33188".
            struct stat st;
            ::lstat(e.path().c_str(), &st);
            files[e.path().string()] =
                (e.is_regular_file() ? readFile(e.path().string()) : "") + "/" + std::to_string(st.st_mode);
        }
        return files;
    }
    // Moves a folder below the root outside and leaves a link in its place.
    void linkOut(const std::string& rel) const
    {
        // The folder keeps its last name: "home/2g5/html-files" goes to "outside/html-files". The
        // callers rebuild this same path to move it back.
        const std::string target = m_outside + "/" + fs::path(rel).filename().string();
        fs::rename(m_root.at(rel), target);
        fs::create_symlink(target, m_root.at(rel));
    }

    StorageRoot m_root;
    std::string m_outside;
};

TEST_F(StorageConfinement, AReportFolderThatIsALinkIsNeverWalked)
{
    m_root.plant(kBertFolder, "lab.html", "<html>lab</html>");
    const struct {
        const char* what;
        std::string linked;  // the folder replaced by a link
    } folders[] = {{"the report folder", kBertFolder}, {"a folder above it", "home/2g5/html-files"}};
    // The code each operation answers when it cannot reach the document: 21 for delete and rename,
    // 31 for lock, 22 for a conversion.
    const struct {
        Strings args;
        std::string code;
    } ops[] = {
        {{"--storedelete", "--name", "office.html"}, "21"},
        {{"--storerename", "--name", "office.html", "--name_dst", "moved"}, "21"},
        {{"--storelock", "--name", "office.html", "--lock_switch", "1"}, "31"},
        {{"--store2txt", "--name", "office.html"}, "22"},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.what);
        linkOut(f.linked);
        // Taken after the move, so it holds the reports that a followed link would expose to the
        // operations below.
        const auto before = outsideTree();
        for (const auto& o : ops) {
            SCOPED_TRACE(o.args[0]);
            Strings args = o.args;
            args.insert(args.end(), {"--storetype", "sdh-bert", "--xmlout"});
            const ProgramRun run = m_root.run(args);
            EXPECT_EQ(xmlLine(run.out)["ret_code"], o.code) << run.out;
        }
        // The load is run apart from the table because its failure is a plain error line, not an
        // XML element.
        const ProgramRun load = m_root.run({"--storeload", "--storetype", "sdh-bert", "--name", "office.html"});
        EXPECT_EQ(load.status, 255);
        EXPECT_NE(load.out.find("err_code=21"), std::string::npos) << load.out;
        // A linked folder is no error for a listing: the run succeeds and merely leaves out what
        // lies behind the link.
        const ProgramRun list = m_root.run({"--storelistall", "--xmlout"});
        EXPECT_EQ(list.status, 0);
        EXPECT_EQ(list.out.find("office.html"), std::string::npos) << list.out;
        EXPECT_EQ(list.out.find("lab.html"), std::string::npos) << list.out;
        EXPECT_EQ(outsideTree(), before);
        // Back in place for the next case.
        fs::remove(m_root.at(f.linked));
        // The link had to be removed first: a folder cannot be renamed onto a name that is held by
        // a link.
        fs::rename(m_outside + "/" + fs::path(f.linked).filename().string(), m_root.at(f.linked));
    }
    // With the real folders back the report is listed, so its absence above was due to the link.
    const ProgramRun list = m_root.run({"--storelistrslt", "--xmlout"});
    EXPECT_NE(list.out.find("lab.html"), std::string::npos) << list.out;
}

TEST_F(StorageConfinement, AnOutputOrPrivateFolderThatIsALinkIsRefused)
{
    // The code tells which folder was refused: 44 for an output folder below the web root, 31 for
    // the temporary folder, 5 for the USB disk.
    const struct {
        const char* op;
        std::string linked;
        std::string code;
    } cases[] = {
        {"--store2txt", "var/www/txt-files", "44"}, {"--store2pdf", "var/www/pdf-files", "44"},
        {"--store2csv", "var/www/csv-files", "44"}, {"--store2txt", "tmp", "31"},
        {"--store2usb", "home/usbd", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linked);
        linkOut(c.linked);
        const auto before = outsideTree();
        const ProgramRun run = m_root.run({c.op, "--storetype", "sdh-bert", "--name", "office.html", "--xmlout"});
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(xmlLine(run.out)["ret_code"], c.code) << run.out;
        // Equal trees show that no output, temporary or export folder was made through the link.
        EXPECT_EQ(outsideTree(), before);
        fs::remove(m_root.at(c.linked));
        fs::rename(m_outside + "/" + fs::path(c.linked).filename().string(), m_root.at(c.linked));
    }
}

// A root prefix storage cannot take ends the run whatever the log level: it
// never works on the real root instead.
TEST_F(StorageConfinement, ARootPrefixItCannotTakeEndsTheRun)
{
    const std::string tooLong = "/" + std::string(250, 'r');
    // A relative path, one with a ".." part, one of 251 characters, and two with a control
    // character (newline and tab).
    const Strings roots = {"relative/root", m_root.path() + "/../x", tooLong, m_root.path() + "\n",
                           m_root.path() + "/a\tb"};
    for (const std::string& root : roots) {
        for (const Strings& level : {Strings{}, Strings{"--log", "err"}, Strings{"--log", "dbg4"}}) {
            SCOPED_TRACE(root + (level.empty() ? "" : " " + level[1]));
            // The command is a delete, so the document still standing after the run shows that the
            // operation did not reach the planted root.
            Strings args = {"--storedelete", "--storetype", "sdh-bert", "--name", "office.html"};
            args.insert(args.end(), level.begin(), level.end());
            const ProgramRun run = m_root.run(args, {"KESTA_FAKEROOT=" + root});
            EXPECT_EQ(run.status, 255);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find("KESTA_FAKEROOT refused"), std::string::npos) << run.err;
            EXPECT_TRUE(exists(m_root.at(std::string(kBertFolder) + "/office.html")));
        }
    }
}

TEST_F(StorageConfinement, AFailedConversionLeavesNoPartOfItsOutput)
{
    // The document's name, "-", the run number and the extension make the file name; --runrandom 7
    // fixes it in advance.
    const std::string out = m_root.at("var/www/txt-files/office.html-7.txt");
    const struct {
        const char* what;
        std::string body;
        Strings env;
        // The eval line picks the script's last argument, the output path: with three arguments it
        // becomes last=${3}. Both scripts leave a partial file there, one exiting with 3 (code
        // 43), the other sleeping past the one second timeout (code 42).
        std::string code;
    } cases[] = {
        {"fails after writing", "eval last=\\${$#}\necho partial > \"$last\"\nexit 3", {}, "43"},
        {"hangs after writing",
         "eval last=\\${$#}\necho partial > \"$last\"\nexec sleep 1000",
         {"STORAGE_CONVERT_TIMEOUT=1"},
         "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_root.converterScript("lumo-html2txt", c.body);
        const ProgramRun run = m_root.run(
            {"--store2txt", "--storetype", "sdh-bert", "--name", "office.html", "--runrandom", "7", "--xmlout"}, c.env);
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(xmlLine(run.out)["ret_code"], c.code) << run.out;
        EXPECT_FALSE(exists(out));
    }
}

// storage started in the background with its answer and log in files.
class CBackgroundRun {
public:
    // Forks and executes storage with standard output going to m_out. If the execution fails the
    // child leaves through _exit(127), so it runs none of the test's own code.
    CBackgroundRun(const StorageRoot& root, const Strings& args) : m_out(root.at("answer.txt"))
    {
        Strings argv = {STORAGE_PROGRAM};
        argv.insert(argv.end(), args.begin(), args.end());
        const Strings env = root.environment();
        m_pid = ::fork();
        if (m_pid == 0) {
            const int out = ::open(m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            std::vector<char*> a;
            std::vector<char*> e;
            // execve takes arrays of pointers ended by a null pointer. The pointers refer to the
            // strings in argv and env, which stay alive until the new program replaces the child.
            for (const std::string& s : argv)
                a.push_back(const_cast<char*>(s.c_str()));
            for (const std::string& s : env)
                e.push_back(const_cast<char*>(s.c_str()));
            a.push_back(nullptr);
            e.push_back(nullptr);
            ::execve(a[0], a.data(), e.data());
            ::_exit(127);
        }
    }
    // A failed ASSERT leaves the test before wait(), and this ends the process then. After wait()
    // the pid may belong to another process, so it must not be signalled any more.
    ~CBackgroundRun()
    {
        if (m_pid > 0 && !m_waited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    pid_t pid() const { return m_pid; }
    // The exit status, or 128 + the signal that ended it.
    int wait()
    {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_waited = true;
        // A run ended by SIGKILL (9) gives 137, which cannot be confused with storage's own 255.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Complete only once wait() has returned; before that storage may still be writing.
    std::string answer() const { return readFile(m_out); }

private:
    std::string m_out;
    // Stays -1 if the fork fails; the destructor acts only on a pid above 0.
    pid_t m_pid = -1;
    bool m_waited = false;
};

// Waits for a condition that will come; a generous bound for a loaded
// machine, so the test fails rather than hangs when it does not.
bool comes(const std::function<bool()>& condition)
{
    // 3000 rounds of 10 ms, so about 30 seconds at the least.
    for (int i = 0; i < 3000; ++i) {
        if (condition())
            return true;
        ::usleep(10000);
    }
    return false;
}

// The state letter follows the command name in parentheses, as in "41 (sh) Z 1". The last ")" is
// searched because the name may contain one itself. A zombie counts as gone: it has ended and only
// waits to be reaped.
bool gone(int pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const size_t paren = stat.rfind(')');
    return stat.empty() || (paren != std::string::npos && stat.compare(paren + 2, 1, "Z") == 0);
}

// The converter writes its own and its child's pid, then waits forever.
const char kWaitingConverter[] = "sleep 1000 &\necho $$ $! > \"$STORAGE_TEST_PIDS.new\"\n"
                                 "mv \"$STORAGE_TEST_PIDS.new\" \"$STORAGE_TEST_PIDS\"\nwait";

TEST_F(StorageConfinement, AStopSignalEndsTheConverterAndRemovesThePrivateFolder)
{
    const std::string pids = m_root.at("pids");
    m_root.converterScript("lumo-html2txt", "STORAGE_TEST_PIDS=" + pids + "\n" + kWaitingConverter);
    // SIGKILL comes last because storage cannot clean up after it, and a folder left in tmp would
    // break the emptiness check of the other signals. The pid file is removed each round, or the
    // old one would end the wait at once.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(signal);
        ::unlink(pids.c_str());
        CBackgroundRun run(m_root, {"--store2txt", "--storetype", "sdh-bert", "--name", "office.html", "--runrandom",
                                    "7", "--xmlout"});
        ASSERT_TRUE(comes([&] { return exists(pids); }));
        int shell = 0;
        int sleeper = 0;
        // The script renames the finished file into place, so once it exists both numbers are in
        // it: the converter's own pid, then its child's.
        ASSERT_EQ(std::sscanf(readFile(pids).c_str(), "%d %d", &shell, &sleeper), 2);
        ::kill(run.pid(), signal);
        if (signal == SIGKILL) {
            EXPECT_EQ(run.wait(), 128 + SIGKILL);
            // The converter dies with storage.
            EXPECT_TRUE(comes([&] { return gone(shell); }));
            ::kill(sleeper, SIGKILL);
            // No answer and no removed folder can be expected here; the sleeping child is ended by
            // the test itself.
            continue;
        }
        // A signal storage can catch leads to an ordinary exit with an answer, code 42 as for a
        // timeout, not to a death by that signal.
        EXPECT_EQ(run.wait(), 255);
        EXPECT_EQ(xmlLine(run.answer())["ret_code"], "42") << run.answer();
        EXPECT_TRUE(comes([&] { return gone(shell) && gone(sleeper); }));
        EXPECT_TRUE(fs::is_empty(m_root.at("tmp")));
        EXPECT_FALSE(exists(m_root.at("var/www/txt-files/office.html-7.txt")));
    }
}

}  // namespace
