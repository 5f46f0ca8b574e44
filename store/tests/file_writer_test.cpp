// The store's file writer in its two ways for files it must not reuse and
// for descriptors opened elsewhere: new files only, nothing followed, every
// write and the sync through the fault seam.
#include "base/tests/support/BaseTestSupport.h"
#include "store/StoreIo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qotest::readFile;
using qotest::TempDir;
using qotest::writeFile;

TEST(FileWriterTest, NewFileIsCreatedOnlyWhereNothingStands)
{
    TempDir dir;
    writeFile(dir / "outside", "keep");
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0755), 0);
    writeFile(dir / "file", "old");
    for (const char* planted : {"link", "folder", "file"}) {
        SCOPED_TRACE(planted);
        CStoreFileWriter w;
        EXPECT_EQ(w.openNew((dir / planted).c_str(), 0600), -1);
        EXPECT_EQ(w.stream(), nullptr);
    }
    EXPECT_EQ(readFile(dir / "outside"), "keep");
    EXPECT_EQ(readFile(dir / "file"), "old");

    CStoreFileWriter w;
    ASSERT_EQ(w.openNew((dir / "new").c_str(), 0640), 0);
    std::fputs("content", w.stream());
    char path[256];
    EXPECT_TRUE(CStoreFileWriter::pathOf(w.stream(), path, sizeof path));
    EXPECT_EQ(path, dir / "new");
    EXPECT_EQ(w.commit(), 0);
    EXPECT_EQ(readFile(dir / "new"), "content");
    struct stat st;
    ASSERT_EQ(::stat((dir / "new").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077 & ~0640u, 0u);
}

TEST(FileWriterTest, EverySeamCallOfANewFileCanFail)
{
    TempDir dir;
    // create, write, fsync.
    for (int nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE(nth);
        const std::string path = dir / ("f" + std::to_string(nth));
        CStoreFileWriter w;
        qostore_io_fail_at(nth, ENOSPC);
        const bool opened = w.openNew(path.c_str(), 0600) == 0;
        if (opened)
            std::fputs("content", w.stream());
        EXPECT_EQ(opened && w.commit() == 0, false);
        qostore_io_fail_at(0, 0);
    }
}

TEST(FileWriterTest, AttachedDescriptorsAreSyncedOnlyWhenRegularFiles)
{
    TempDir dir;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    {
        CStoreFileWriter w;
        ASSERT_EQ(w.attach(pipeFds[1], false), 0);
        std::fputs("through the pipe", w.stream());
        const int before = qostore_io_fsyncs();
        EXPECT_EQ(w.commit(), 0);
        EXPECT_EQ(qostore_io_fsyncs(), before);
    }
    // Not owned: still open.
    EXPECT_EQ(::write(pipeFds[1], "!", 1), 1);
    ::close(pipeFds[1]);
    char buffer[64] = {};
    EXPECT_EQ(::read(pipeFds[0], buffer, sizeof buffer - 1), 17);
    EXPECT_STREQ(buffer, "through the pipe!");
    ::close(pipeFds[0]);

    const int fd = ::open((dir / "answer").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    CStoreFileWriter w;
    ASSERT_EQ(w.attach(fd, true), 0);
    std::fputs("answer", w.stream());
    const int before = qostore_io_fsyncs();
    EXPECT_EQ(w.commit(), 0);
    EXPECT_EQ(qostore_io_fsyncs(), before + 1);
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
    EXPECT_EQ(readFile(dir / "answer"), "answer");

    // A full disk shows in the commit.
    const int again = ::open((dir / "answer").c_str(), O_WRONLY);
    ASSERT_GE(again, 0);
    CStoreFileWriter full;
    ASSERT_EQ(full.attach(again, true), 0);
    qostore_io_fail_at(1, ENOSPC);
    std::fputs("lost", full.stream());
    EXPECT_EQ(full.commit(), -1);
    qostore_io_fail_at(0, 0);
    EXPECT_EQ(full.attach(-1, true), -1);
}

}  // namespace
