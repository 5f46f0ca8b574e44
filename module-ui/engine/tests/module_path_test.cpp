// The module's own folders: made with their parents below the module
// directory, and refused where a part is a file or cannot be written.

#include "engine/remote/RemoteServicePath.h"
#include "module-ui/engine/ModulePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks CreatePath against a temporary module directory, looking at the real file system
// afterwards. SetUp makes the directory and registers it with SetRemoteModuleDirectory, so the
// relative paths given to CreatePath resolve below it. CreatePath answers 1 when the directory is
// there and writable at the end, and 0 otherwise. The registered directory is shared by the whole
// process, so TearDown withdraws it before deleting the tree.
class ModulePath : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/module-path-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        SetRemoteModuleDirectory(m_dir.c_str());
    }
    void TearDown() override
    {
        SetRemoteModuleDirectory(nullptr);
        // Permissions are given back first, because rm cannot delete entries inside a directory
        // without write permission, and one test makes such a directory.
        const std::string rm = "chmod -R u+rwx '" + m_dir + "' && rm -rf '" + m_dir + "'";
        ASSERT_EQ(std::system(rm.c_str()), 0);
    }
    bool IsDirectory(const std::string& rel) const
    {
        struct stat st;
        // A path that does not exist and one that is a plain file both give false.
        return stat((m_dir + "/" + rel).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    std::string m_dir;
};

TEST_F(ModulePath, ExistingWritableDirectoryIsTakenAsItIs)
{
    // Mode 0700 is compared before and after, so a call that changed the permissions of an
    // existing directory would be noticed.
    ASSERT_EQ(mkdir((m_dir + "/ostrum-prof").c_str(), 0700), 0);
    struct stat before;
    ASSERT_EQ(stat((m_dir + "/ostrum-prof").c_str(), &before), 0);
    EXPECT_EQ(CreatePath("ostrum-prof"), 1);
    struct stat after;
    ASSERT_EQ(stat((m_dir + "/ostrum-prof").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST_F(ModulePath, NestedPathIsMadeWhole)
{
    EXPECT_EQ(CreatePath("html-files/prof1"), 1);
    EXPECT_TRUE(IsDirectory("html-files"));
    EXPECT_TRUE(IsDirectory("html-files/prof1"));
    EXPECT_EQ(CreatePath("dac.conf"), 1);
    EXPECT_TRUE(IsDirectory("dac.conf"));
}

TEST_F(ModulePath, MissingModuleDirectoryIsMadeToo)
{
    // Neither home nor 2g5 exists yet, so two levels of the module directory itself have to be
    // made before dac.conf.
    SetRemoteModuleDirectory((m_dir + "/home/2g5").c_str());
    EXPECT_EQ(CreatePath("dac.conf"), 1);
    EXPECT_TRUE(IsDirectory("home/2g5/dac.conf"));
}

TEST_F(ModulePath, RefusedWhereItCannotBeADirectory)
{
    std::ofstream(m_dir + "/plain") << "x";
    EXPECT_EQ(CreatePath("plain"), 0) << "a file is no directory";
    // Here the file stands where a parent directory is needed, so the path fails at its first
    // part.
    EXPECT_EQ(CreatePath("plain/below"), 0);
    EXPECT_EQ(CreatePath(""), 0);
    EXPECT_EQ(CreatePath(nullptr), 0);
    std::ifstream in(m_dir + "/plain");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "x") << "the file is left alone";
}

TEST_F(ModulePath, ReadOnlyDirectoryGivesZero)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root passes every access test";
    // 0500 allows listing and entering but not writing, so existing is not enough for CreatePath
    // to answer 1.
    ASSERT_EQ(mkdir((m_dir + "/locked").c_str(), 0500), 0);
    EXPECT_EQ(CreatePath("locked"), 0);
    EXPECT_EQ(CreatePath("locked/below"), 0);
    EXPECT_FALSE(IsDirectory("locked/below"));
}

}  // namespace
