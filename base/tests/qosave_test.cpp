/*
 * Tests that saving a file or a folder of files replaces the old content as a whole, with the
 * requested modes, and leaves nothing behind. Each case works in a temporary folder, with a second
 * one outside it as the target of planted links. After a save the cases compare content and mode,
 * and also the full list of names in the folder, which would reveal a stray temporary file. The
 * last case kills a saving child at varying moments and checks that one complete version remains.
 */
#include "base/qosave.h"

#include "base/tests/support/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using qotest::readFile;
using qotest::TempDir;
using qotest::writeFile;

class SaveTest : public ::testing::Test {
protected:
    // The umask belongs to the whole process, so each case starts from 022 and the former value is
    // restored afterwards.
    void SetUp() override { savedMask_ = ::umask(022); }
    void TearDown() override { ::umask(savedMask_); }

    std::string p(const std::string& name) const { return dir_ / name; }

    static mode_t modeOf(const std::string& path)
    {
        struct stat st;
        // A missing path gives 0, which matches none of the modes expected here. A link is judged
        // by its own mode, not its target's.
        return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
    static bool exists(const std::string& path)
    {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0;
    }
    // Every name in a folder, "." and ".." left out.
    static std::set<std::string> entries(const std::string& folder)
    {
        std::set<std::string> names;
        // A folder that cannot be opened gives an empty set, the same as an empty folder.
        if (DIR* d = ::opendir(folder.c_str())) {
            while (const dirent* e = ::readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..")
                    names.insert(n);
            }
            ::closedir(d);
        }
        return names;
    }
    static int save(const std::string& path, const std::string& text, mode_t mode = 0644)
    {
        return qo_save_file(path.c_str(), text.data(), text.size(), mode);
    }
    static std::vector<SSavedFile> set(const std::string& tag)
    {
        // Both files carry the same tag, so a mix of two versions can be told, and the closing
        // "end" line shows that a file was not cut short.
        return {{"setup", "setup " + tag + "\nend\n"}, {"result", "result " + tag + "\nend\n"}};
    }

    TempDir dir_;
    TempDir outside_;

private:
    mode_t savedMask_ = 022;
};

TEST_F(SaveTest, FileGetsItsContentAndModeWhateverTheUmask)
{
    const mode_t masks[] = {000, 022, 077};
    const mode_t modes[] = {0644, 0600, 0640};
    for (mode_t mask : masks) {
        for (mode_t mode : modes) {
            // The trace prints decimal numbers: mask 022 with mode 0644 appears as "18 420".
            SCOPED_TRACE(std::to_string(mask) + " " + std::to_string(mode));
            ::umask(mask);
            ASSERT_EQ(save(p("profile"), "new text\n", mode), 0);
            EXPECT_EQ(readFile(p("profile")), "new text\n");
            // A mode passed only to open would be cut by the umask: 0644 under 077 would give
            // 0600.
            EXPECT_EQ(modeOf(p("profile")), mode);
            EXPECT_EQ(entries(dir_.path()), std::set<std::string>{"profile"});
        }
    }
    // An empty content is a file too.
    ASSERT_EQ(qo_save_file(p("empty").c_str(), nullptr, 0, 0644), 0);
    EXPECT_EQ(readFile(p("empty")), "");
}

TEST_F(SaveTest, PlantedLinksRedirectNothing)
{
    // Hard and symbolic links to files outside at a fixed temporary name, and
    // an outside hard link to the file itself.
    writeFile(outside_ / "victim", "victim\n");
    writeFile(outside_ / "target", "target\n");
    writeFile(p("profile"), "old\n");
    ASSERT_EQ(::link((outside_ / "victim").c_str(), p("profile.tmp").c_str()), 0);
    ASSERT_EQ(::symlink((outside_ / "target").c_str(), p(".profile.tmp").c_str()), 0);
    // After this, copy and profile are one file under two names. copy keeps "old" only if the save
    // puts a new file in place instead of writing into the existing one.
    ASSERT_EQ(::link(p("profile").c_str(), (outside_ / "copy").c_str()), 0);

    // The second round saves over the file that the first one made.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(save(p("profile"), "new\n"), 0) << round;
        EXPECT_EQ(readFile(p("profile")), "new\n");
    }
    EXPECT_EQ(readFile(outside_ / "victim"), "victim\n");
    EXPECT_EQ(readFile(outside_ / "target"), "target\n");
    EXPECT_EQ(readFile(outside_ / "copy"), "old\n");
    EXPECT_EQ(entries(dir_.path()), (std::set<std::string>{"profile", "profile.tmp", ".profile.tmp"}));
}

TEST_F(SaveTest, LeftoversOfTheNameAloneAreRemoved)
{
    writeFile(outside_ / "target", "target\n");
    // What killed saves of "profile" left: files and a link.
    writeFile(p(".profile.save-Ab12Cd"), "half");
    // A leftover is a dot, the file name, ".save-" and six letters or digits.
    writeFile(p(".profile.save-000000"), "");
    ASSERT_EQ(::symlink((outside_ / "target").c_str(), p(".profile.save-zzzzzz").c_str()), 0);
    // Not leftovers of it: other names, other forms, a folder.
    const std::set<std::string> others = {".other.save-Ab12Cd",   ".profile.save-Ab12C", ".profile.save-Ab12Cde",
                                          ".profile.save-Ab.2Cd", "profile.save-Ab12Cd", ".profile.save-folder"};
    for (const std::string& n : others) {
        if (n == ".profile.save-folder")
            ASSERT_EQ(::mkdir(p(n).c_str(), 0755), 0);
        else
            writeFile(p(n), "keep");
    }

    ASSERT_EQ(save(p("profile"), "new\n"), 0);
    std::set<std::string> expected = others;
    expected.insert("profile");
    EXPECT_EQ(entries(dir_.path()), expected);
    // Removing the planted link must take the link alone and leave the file it points to.
    EXPECT_EQ(readFile(outside_ / "target"), "target\n");
}

TEST_F(SaveTest, FailuresLeaveTheTargetAsItWas)
{
    writeFile(p("profile"), "old\n");
    ASSERT_EQ(::mkdir(p("folder").c_str(), 0755), 0);
    writeFile(p("folder/inner"), "inner\n");
    ASSERT_EQ(::mkfifo(p("fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        int error;
    } cases[] = {
        {p("missing/profile"), ENOENT},
        {p("folder"), EISDIR},  // a folder is never replaced by a file
        {p("fifo"), EINVAL},    // nor is a FIFO
        {"", EINVAL},
        {p("folder/.."), EINVAL},
        {"/", EINVAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared before each call, so an error number left by the previous case cannot pass for
        // this one.
        errno = 0;
        EXPECT_EQ(save(c.path, "new\n"), -1);
        EXPECT_EQ(errno, c.error);
    }
    EXPECT_EQ(qo_save_file(nullptr, "x", 1, 0644), -1);
    EXPECT_EQ(readFile(p("profile")), "old\n");
    EXPECT_EQ(readFile(p("folder/inner")), "inner\n");
    struct stat st;
    ASSERT_EQ(::lstat(p("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The exact list also shows that no failed save left a temporary file.
    EXPECT_EQ(entries(dir_.path()), (std::set<std::string>{"profile", "folder", "fifo"}));
}

TEST_F(SaveTest, FolderReplacesTheSetInOneStepAndKeepsWhatElseIsInIt)
{
    ::umask(077);
    // Made where there is none.
    ASSERT_EQ(qo_save_folder(p("run1").c_str(), set("1"), 0644, 0755), 0);
    EXPECT_EQ(readFile(p("run1/setup")), "setup 1\nend\n");
    EXPECT_EQ(readFile(p("run1/result")), "result 1\nend\n");
    // The umask of 077 would turn 0755 into 0700, so the requested modes must be set regardless of
    // it.
    EXPECT_EQ(modeOf(p("run1")), 0755u);
    EXPECT_EQ(modeOf(p("run1/setup")), 0644u);
    EXPECT_EQ(modeOf(p("run1/result")), 0644u);

    // Replaced whole: an entry of the user's own stays, files and folders.
    writeFile(p("run1/notes"), "mine\n");
    ASSERT_EQ(::mkdir(p("run1/more").c_str(), 0700), 0);
    writeFile(p("run1/more/inner"), "inner\n");
    ASSERT_EQ(qo_save_folder(p("run1").c_str(), set("2"), 0644, 0755), 0);
    EXPECT_EQ(readFile(p("run1/setup")), "setup 2\nend\n");
    EXPECT_EQ(readFile(p("run1/result")), "result 2\nend\n");
    EXPECT_EQ(readFile(p("run1/notes")), "mine\n");
    EXPECT_EQ(readFile(p("run1/more/inner")), "inner\n");
    EXPECT_EQ(entries(p("run1")), (std::set<std::string>{"setup", "result", "notes", "more"}));
    // Nothing but run1 may remain, so a folder used while replacing the set has to be gone as
    // well.
    EXPECT_EQ(entries(dir_.path()), std::set<std::string>{"run1"});
}

TEST_F(SaveTest, FolderNeverGoesThroughALinkOrOverAFile)
{
    ASSERT_EQ(::mkdir((outside_ / "set").c_str(), 0755), 0);
    writeFile(outside_ / "set/setup", "outside\n");
    ASSERT_EQ(::symlink((outside_ / "set").c_str(), p("link").c_str()), 0);
    writeFile(p("file"), "file\n");
    for (const char* name : {"link", "file"}) {
        SCOPED_TRACE(name);
        errno = 0;
        EXPECT_EQ(qo_save_folder(p(name).c_str(), set("x"), 0644, 0755), -1);
        // A link to a folder is refused with the same error as a plain file, although its target
        // is a folder.
        EXPECT_EQ(errno, ENOTDIR);
    }
    EXPECT_EQ(readFile(outside_ / "set/setup"), "outside\n");
    EXPECT_EQ(readFile(p("file")), "file\n");
    // Names of the set must be plain file names.
    const std::vector<SSavedFile> bad = {{"../escape", "x"}};
    EXPECT_EQ(qo_save_folder(p("run1").c_str(), bad, 0644, 0755), -1);
    EXPECT_EQ(entries(dir_.path()), (std::set<std::string>{"link", "file"}));
    EXPECT_EQ(entries(outside_.path()), std::set<std::string>{"set"});
}

// A save killed at any moment leaves the old whole or the new whole, never a
// part of each; the next save removes what the killed one left.
TEST_F(SaveTest, KilledSavesLeaveOneWholeVersion)
{
    // The fixed seed repeats the same delays in each run, though the point a child has reached by
    // then still varies.
    std::mt19937 random(43);
    std::uniform_int_distribution<int> delay(0, 3000);
    ASSERT_EQ(qo_save_folder(p("run1").c_str(), set("0"), 0644, 0755), 0);
    ASSERT_EQ(save(p("profile"), "profile 0\n"), 0);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop and so cannot run on into the rest of the test;
            // only SIGKILL ends it.
            for (int i = 1;; ++i) {
                const std::string tag = std::to_string(i);
                qo_save_folder(p("run1").c_str(), set(tag), 0644, 0755);
                save(p("profile"), "profile " + tag + "\n");
            }
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped it can write no more, so the files read below stay still.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        SCOPED_TRACE(round);
        const std::string setup = readFile(p("run1/setup"));
        ASSERT_EQ(setup.rfind("setup ", 0), 0u) << setup;
        // In "setup 12\nend\n" the line end is at 8, and 8 - 6 = 2 characters give "12". The tag
        // is "0" when the child was killed before its first save took effect.
        const std::string tag = setup.substr(6, setup.find('\n') - 6);
        EXPECT_EQ(setup, "setup " + tag + "\nend\n");
        EXPECT_EQ(readFile(p("run1/result")), "result " + tag + "\nend\n");
        // The profile is saved by a separate call after the folder, so its tag may be one behind,
        // and only its form is checked.
        const std::string profile = readFile(p("profile"));
        EXPECT_EQ(profile.rfind("profile ", 0), 0u);
        EXPECT_EQ(profile.back(), '\n');

        // These saves also clear what the killed child left, so the exact lists below hold again.
        ASSERT_EQ(qo_save_folder(p("run1").c_str(), set("0"), 0644, 0755), 0);
        ASSERT_EQ(save(p("profile"), "profile 0\n"), 0);
        EXPECT_EQ(entries(dir_.path()), (std::set<std::string>{"run1", "profile"}));
        EXPECT_EQ(entries(p("run1")), (std::set<std::string>{"setup", "result"}));
    }
}

}  // namespace
