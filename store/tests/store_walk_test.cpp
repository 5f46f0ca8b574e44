// The store's folder walks: the root prefix opened as it is, every other
// step never through a link, and a path that only begins with the root's
// characters walked as the outside path it is.
#include "base/kestacfg.h"
#include "base/tests/support/BaseTestSupport.h"
#include "store/StoreWalk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class StoreWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The root is reached through a link, as a root prefix may be.
        fs::create_directories(m_base / "real/X");
        fs::create_directory_symlink(m_base / "real", m_root);
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.c_str());
        write(m_base / "real/X/f", "inside");
    }
    void TearDown() override { kesta_fakeroot[0] = '\0'; }

    static void write(const fs::path& path, const std::string& text)
    {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(nullptr, f) << path;
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    // What the file at path holds, read through the walk to its folder.
    static std::string walkedRead(const std::string& path)
    {
        std::string leaf;
        const int parent = qostore_walk_parent(path.c_str(), &leaf);
        if (parent < 0)
            return "(no walk)";
        const int fd = ::openat(parent, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        ::close(parent);
        if (fd < 0)
            return "(no file)";
        char buffer[64];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : "";
    }

    qotest::TempDir m_dir;
    // Without links of its own, so that a walk from "/" can reach it.
    fs::path m_base = fs::canonical(m_dir.path());
    fs::path m_root = m_base / "root";
};

TEST_F(StoreWalkTest, BelowTheRootTheWalkStartsAtTheRootAsItIs)
{
    EXPECT_TRUE(qostore_walk_ok(m_root.c_str()));
    EXPECT_TRUE(qostore_walk_ok((m_root / "X").c_str()));
    EXPECT_EQ("inside", walkedRead(m_root / "X/f"));
}

TEST_F(StoreWalkTest, APathThatOnlyBeginsWithTheRootsCharactersIsOutsideIt)
{
    const std::string outside = m_root.string() + "X";
    fs::create_directory(outside);
    write(outside + "/f", "outside");
    EXPECT_EQ("outside", walkedRead(outside + "/f")) << "not <root>/X/f";
    EXPECT_TRUE(qostore_walk_ok(outside.c_str()));

    // Walked from "/", its own steps are never taken through a link.
    fs::remove_all(outside);
    fs::create_directory_symlink(m_base / "real/X", outside);
    EXPECT_TRUE(qostore_walk_refused(outside.c_str()));
    EXPECT_FALSE(qostore_walk_ok(outside.c_str()));
    EXPECT_EQ("(no walk)", walkedRead(outside + "/f"));
}

}  // namespace
