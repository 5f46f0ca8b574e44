// The stored pictures' files: the listing (kind from the name's end, at most
// 100 in collation order), the checked save that takes the first free
// number, renames that never replace, and Clear All that leaves links alone.
#include "platform-ui/fiberscope/KestaFS_Pictures.h"

#include "platform/qvfb/tests/support/QvfbChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives each test a directory of its own. The pictures lie in its scope/ folder and the capture
// file beside that folder, so entries() lists only what the code under test left among the
// pictures.
class Pictures : public ::testing::Test {
protected:
    // Ends in a slash because file names are appended to it directly.
    std::string dir() const { return m_dir.Path() + "/scope/"; }
    void SetUp() override { ASSERT_EQ(0, mkdir(dir().c_str(), 0700)); }
    // A test may have taken the write permission away, and without it the files inside can't be
    // deleted.
    void TearDown() override { chmod(dir().c_str(), 0700); }
    void put(const std::string& file, const std::string& data = "x") const
    {
        std::ofstream(dir() + file, std::ios::binary) << data;
    }
    // A file that can't be opened reads as an empty string, so a missing picture shows up as a
    // difference in content.
    std::string read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Leaves out "." and ".." but keeps names such as .hidden.raw. Sorted, because readdir()
    // promises no order.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir().c_str())) {
            while (const dirent* e = readdir(d))
                if (e->d_name[0] != '.' || (e->d_name[1] && e->d_name[1] != '.'))
                    names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string capture() const { return m_dir.Path() + "/fscapture.raw"; }

    qvfb::test::CTempDir m_dir;
};

// Only the last ending counts: x_Before_None.raw is kind 0 with the name x_Before. The match is
// case-sensitive, and an ending with anything after it, as in a temporary file's name, makes no
// picture.
TEST_F(Pictures, TheKindComesFromTheNameEnd)
{
    const struct {
        const char* file;
        int kind;  // -1: not a picture
        const char* name;
    } cases[] = {
        {"A_Before.raw", 1, "A"},  {"A_After.raw", 2, "A"},
        {"A_None.raw", 0, "A"},    {"x_Before_None.raw", 0, "x_Before"},
        {"_None.raw", 0, ""},      {"A_none.raw", -1, ""},
        {"fscapture.raw", -1, ""}, {"A_None.raw.tmp-1a2b3c", -1, ""},
        {"A_Before.bmp", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string name = "unchanged";
        EXPECT_EQ(c.kind, kestaFS_parse(c.file, &name));
        if (c.kind >= 0) {
            EXPECT_EQ(c.name, name);
        }
    }
    EXPECT_EQ("A_After.raw", kestaFS_fileName("A", 2));
    // Kinds outside 0 to 2 have no file name, and the empty string says so.
    EXPECT_EQ("", kestaFS_fileName("A", 3));
    EXPECT_EQ("", kestaFS_fileName("A", -1));
}

TEST_F(Pictures, TheListingSkipsDotFilesAndFilesWithoutAKind)
{
    for (const char* f : {"A_Before.raw", "A_After.raw", "A_None.raw", "x_Before_None.raw", ".B_None.raw",
                          "fscapture.raw", "notes.txt"})
        put(f);
    // Sorting goes by the full file name, not by name and kind: A_After, A_Before, A_None,
    // x_Before_None, which gives the kinds 2, 1, 0, 0.
    const std::vector<SKestaFSPicture> list = kestaFS_list(dir());
    std::vector<std::pair<std::string, int>> got;
    for (const SKestaFSPicture& p : list)
        got.emplace_back(p.name, p.kind);
    // Collation order of the file names.
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"A", 2}, {"A", 1}, {"A", 0}, {"x_Before", 0}}), got);
}

TEST_F(Pictures, AtMostTheFirstHundredInSortOrderAreListed)
{
    // Made from P100 down to P000, so creation order is the reverse of sort order. A listing that
    // stopped after the first hundred entries it met, before sorting, could lose P000; the right
    // one loses P100.
    for (int i = 0; i < 101; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "P%03d_None.raw", 100 - i);
        put(name);
    }
    const std::vector<SKestaFSPicture> list = kestaFS_list(dir());
    // Fatal on purpose, since front() and back() of an empty vector are undefined.
    ASSERT_EQ(100u, list.size());
    EXPECT_STREQ("P000", list.front().name);
    EXPECT_STREQ("P099", list.back().name);
}

// A directory that can't be read is no different to the caller from an empty one; the reason goes
// to stderr only.
TEST_F(Pictures, AnUnreadableDirectoryListsNothing)
{
    testing::internal::CaptureStderr();
    EXPECT_TRUE(kestaFS_list(dir() + "missing/").empty());
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("scandir"));
}

// The third save starts at sequence 3, finds it held by Cap3_After.raw, takes 4 and leaves 5. The
// picture that holds the number must keep its content.
TEST_F(Pictures, SavesTakeTheFirstNumberNoPictureOfAnyKindHolds)
{
    // One mebibyte and 17 bytes: a copy made in blocks of a power of two up to that size must also
    // get a short last block right. The varying bytes show up a copy that merely has the right
    // length.
    std::string image(1024 * 1024 + 17, '\0');
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7);
    std::ofstream(capture(), std::ios::binary) << image;
    put("Cap3_After.raw", "after");
    int32_t sequence = 1, number = 0;
    const int32_t expected[] = {1, 2, 4, 5};
    for (int32_t want : expected) {
        SCOPED_TRACE(want);
        ASSERT_EQ(0, kestaFS_save(dir(), capture(), "Cap", &sequence, &number));
        EXPECT_EQ(want, number);
        EXPECT_EQ(want + 1, sequence);
        EXPECT_EQ(image, read(dir() + "Cap" + std::to_string(want) + "_None.raw"));
    }
    EXPECT_EQ("after", read(dir() + "Cap3_After.raw"));
    EXPECT_EQ((std::vector<std::string>{"Cap1_None.raw", "Cap2_None.raw", "Cap3_After.raw", "Cap4_None.raw",
                                        "Cap5_None.raw"}),
              entries())
        << "no temporary left";
}

TEST_F(Pictures, AFailedSaveKeepsTheSequenceAndLeavesNothing)
{
    std::ofstream(capture(), std::ios::binary) << "picture";
    // The link points to a good capture file, so this case can fail only because the source is a
    // link.
    symlink(capture().c_str(), (m_dir.Path() + "/linked.raw").c_str());
    const struct {
        const char* what;
        std::string source;
        std::string prefix;
        bool readOnly;
    } cases[] = {
        {"no capture file", m_dir.Path() + "/none.raw", "Cap", false},
        {"the capture file a link", m_dir.Path() + "/linked.raw", "Cap", false},
        {"a prefix with a slash", capture(), "a/b", false},
        {"a read-only directory", capture(), "Cap", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.readOnly && geteuid() == 0)
            continue;  // root writes anyway
        // Set in every round, so a case never depends on the mode the one before it used.
        chmod(dir().c_str(), c.readOnly ? 0500 : 0700);
        int32_t sequence = 7, number = 0;
        EXPECT_EQ(-1, kestaFS_save(dir(), c.source, c.prefix, &sequence, &number));
        // The sequence starts at 7, away from the usual 1, so a reset would be noticed as well as
        // a step forward.
        EXPECT_EQ(7, sequence);
        chmod(dir().c_str(), 0700);
        EXPECT_TRUE(entries().empty());
    }
}

TEST_F(Pictures, ARenameNeverReplacesAFile)
{
    put("A_None.raw", "none");
    put("A_After.raw", "after");
    EXPECT_EQ(-1, kestaFS_rename(dir(), "A_None.raw", "A_After.raw"));
    // Read straight after the refused rename, before another call can change errno.
    EXPECT_EQ(EEXIST, errno);
    EXPECT_EQ("none", read(dir() + "A_None.raw"));
    EXPECT_EQ("after", read(dir() + "A_After.raw"));
    EXPECT_EQ(0, kestaFS_rename(dir(), "A_None.raw", "B_None.raw"));
    EXPECT_EQ("none", read(dir() + "B_None.raw"));
}

TEST_F(Pictures, NamesWithASlashOrAControlCharacterAreRefused)
{
    // The empty text is accepted, so a caller that needs a name has to check for that itself. 0x7f
    // counts as a control character along with tab and newline.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"Cap", true},   {"a b.c", true}, {"", true},      {"a/b", false},
                 {"../x", false}, {"a\nb", false}, {"a\tb", false}, {"a\x7f", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.ok, kestaFS_nameOk(c.text));
    }
    put("A_None.raw");
    // The folder exists, so a plain rename into it would succeed; the refusal has to come from the
    // slash in the name.
    mkdir((dir() + "sub").c_str(), 0700);
    EXPECT_EQ(-1, kestaFS_rename(dir(), "A_None.raw", "sub/A_None.raw"));
    // This path leads back to the existing A_None.raw, so again only the check of the name can
    // stop the removal.
    EXPECT_EQ(-1, kestaFS_remove(dir(), "../scope/A_None.raw"));
    EXPECT_EQ((std::vector<std::string>{"A_None.raw", "sub"}), entries());
}

// Of the regular files only those with an ending go: A_None.raw, fscapture.raw and notes.txt. The
// dot file, the name without a dot, the folder and the link stay, and the result is still 0, so
// what is skipped is no error.
TEST_F(Pictures, ClearAllRemovesRegularFilesOnlyAndNeverFollowsALink)
{
    const std::string outside = m_dir.Path() + "/target.raw";
    std::ofstream(outside) << "keep";
    symlink(outside.c_str(), (dir() + "link_None.raw").c_str());
    for (const char* f : {"A_None.raw", "fscapture.raw", "notes.txt", ".hidden.raw", "noext"})
        put(f);
    mkdir((dir() + "folder.d").c_str(), 0700);
    EXPECT_EQ(0, kestaFS_clearAll(dir()));
    EXPECT_EQ((std::vector<std::string>{".hidden.raw", "folder.d", "link_None.raw", "noext"}), entries());
    EXPECT_EQ("keep", read(outside));
}

}  // namespace
