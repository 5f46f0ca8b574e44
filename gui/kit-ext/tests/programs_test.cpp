// Several GUI programs on one screen: names by application index, the dummy
// engines without a screen, the block of GUI programs, the marker file and
// the options block over the kit's start and end.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include "platform/qvfb/QvfbLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace guitest;
using qvfb::test::CTempDir;

namespace {

// Checks what several GUI programs share on one machine and what each keeps to itself: screens,
// the global block, marker files and the options block. Tests that need a running kit set the
// index and run root and call InitGUI, or let a CKitSession do the start and end. The others call
// the attach and marker functions directly on paths in temporary folders. Segments and globals
// outlive a test, so the tests detach, remove and reset what they used. This helper builds the
// marker path that the marker tests look for.
std::string markerPath(const std::string& top, int app, int pid)
{
    return top + "/var/lib/qomg/app" + std::to_string(app) + "/proc-" + std::to_string(pid);
}

void fillScreen(gal_pixel colour)
{
    SetBrushColor(HDC_SCREEN, colour);
    FillBox(HDC_SCREEN, 0, 0, g_rcScr.right, g_rcScr.bottom);
}

TEST(GuiPrograms, IndexesOneAndTwoDrawIntoTheirOwnFrameBuffers)
{
    // Both configurations differ in the index alone, so any name the two servers had in common
    // would show as an equal path or segment.
    qvfb::test::SChildConfig c1, c2;
    c1.app = 1;
    c2.app = 2;
    c1.width = c2.width = 40;
    c1.height = c2.height = 30;
    qvfb::test::CQvfbChild one(c1), two(c2);
    ASSERT_TRUE(one.WaitUp());
    ASSERT_TRUE(two.WaitUp());
    // One display, two indexes: no name and no segment in common.
    EXPECT_EQ(c1.display, c2.display);
    EXPECT_NE(one.MousePath(), two.MousePath());
    EXPECT_NE(one.KeyboardPath(), two.KeyboardPath());
    EXPECT_NE(one.SegmentId(), two.SegmentId());

    CRunRoot root("qvfb", c1.display);
    // The run root and the index are globals that InitGUI reads, so they have to be set before it
    // is called.
    std::snprintf(quorspec_mg_runroot, sizeof quorspec_mg_runroot, "%s", root.path().c_str());
    quorspec_mg_withgui = 1;
    const SRgb black = rgbOf(0), red = rgbOf(0xF800), blue = rgbOf(0x001F);
    const RECT all{0, 0, 40, 30};
    // Each step lists the colour expected on both screens. Step 1 paints the first red and leaves
    // the second black; step 2 paints the second blue and must leave the first red.
    struct Step {
        int app;
        gal_pixel colour;
        SRgb onOne, onTwo;
    };
    for (const Step& s : {Step{1, 0xF800, red, black}, Step{2, 0x001F, red, blue}}) {
        SCOPED_TRACE(s.app);
        quorspec_mg_appindex = s.app;
        ASSERT_EQ(0, InitGUI(0, nullptr));
        EXPECT_EQ(40, g_rcScr.right);
        fillScreen(s.colour);
        // The program ends before the dump, so the picture has to stay in the frame buffer without
        // it.
        TerminateGUI(0);
        for (qvfb::test::CQvfbChild* child : {&one, &two}) {
            CShot shot;
            // The step is part of the name: with one name for both steps, the wait below would end
            // at once on the file of the step before.
            std::string png = child->TempFile("shot-" + std::to_string(s.app) + ".png");
            ASSERT_TRUE(child->Control("dump " + png));
            ASSERT_TRUE(pumpUntil([&] { return exists(png); }));
            ASSERT_TRUE(readPng(png, &shot));
            EXPECT_EQ(0, shot.countOther(all, child == &one ? s.onOne : s.onTwo));
        }
    }
    // These are process-wide, and later tests in the same program start from them.
    quorspec_mg_runroot[0] = '\0';
    quorspec_mg_withgui = 0;
}

TEST(GuiPrograms, WithoutAScreenTheDummyEnginesAreTakenWhateverTheConfigurationSays)
{
    // The configuration names a frame buffer that does not exist.
    CRunRoot root("qvfb", static_cast<int>(getpid()));
    std::snprintf(quorspec_mg_runroot, sizeof quorspec_mg_runroot, "%s", root.path().c_str());
    quorspec_mg_withgui = 0;
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_EQ(800, g_rcScr.right);  // the configured mode of the dummy screen
    EXPECT_EQ(460, g_rcScr.bottom);
    TerminateGUI(0);
    quorspec_mg_withgui = 1;
    // This failure is what gives the first start its meaning: it shows that the configured frame
    // buffer really cannot be used, so the first start did not try it.
    EXPECT_NE(0, InitGUI(0, nullptr));  // the same configuration with a screen fails
    quorspec_mg_withgui = 0;
    quorspec_mg_runroot[0] = '\0';
}

TEST(GuiPrograms, APrivateBlockHoldsTheOwnIndexAndItsStartTime)
{
    timespec before{}, after{};
    // The clock is read before and after the start, and the block's time stamp has to fall between
    // the two.
    clock_gettime(CLOCK_MONOTONIC, &before);
    CKitSession kit(6);
    ASSERT_TRUE(kit.ok());
    clock_gettime(CLOCK_MONOTONIC, &after);
    ASSERT_NE(nullptr, quorspec_mg_global);
    EXPECT_EQ(-1, quorspec_shmid_global);
    EXPECT_EQ(6u, qospec_mg_global_word(quorspec_mg_global, 2));
    EXPECT_EQ(6u, qospec_mg_global_word(quorspec_mg_global, 3));
    // Word 0 counts seconds and word 1 the microseconds within the second: 12 and 345678 make
    // 12345678.
    uint64_t stamp =
        uint64_t(qospec_mg_global_word(quorspec_mg_global, 0)) * 1000000 + qospec_mg_global_word(quorspec_mg_global, 1);
    EXPECT_LT(qospec_mg_global_word(quorspec_mg_global, 1), 1000000u);
    // Dividing by 1000 rounds down, as a stamp in whole microseconds does, so a start within the
    // same microsecond still passes.
    EXPECT_GE(stamp, uint64_t(before.tv_sec) * 1000000 + uint64_t(before.tv_nsec) / 1000);
    EXPECT_LE(stamp, uint64_t(after.tv_sec) * 1000000 + uint64_t(after.tv_nsec) / 1000);
    for (int w = 4; w < 64; ++w)
        EXPECT_EQ(0u, qospec_mg_global_word(quorspec_mg_global, w)) << "word " << w;
    // The words are little-endian bytes.
    EXPECT_EQ(6, quorspec_mg_global[8]);
    EXPECT_EQ(0, quorspec_mg_global[9]);
}

TEST(GuiPrograms, ALaterProgramAttachingToASharedBlockOnlyRaisesTheHighestIndex)
{
    CTempDir dir;
    const std::string anchor = dir.File("mg-global");
    int id1 = -1, id3 = -1;
    unsigned char* first = qospec_mg_attach_global_at(anchor.c_str(), 1, 1, &id1);
    ASSERT_NE(nullptr, first);
    ASSERT_GE(id1, 0);
    struct stat st;
    // lstat looks at the entry itself, so a link to a FIFO would not pass as one.
    ASSERT_EQ(0, lstat(anchor.c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    struct shmid_ds ds;
    ASSERT_EQ(0, shmctl(id1, IPC_STAT, &ds));
    EXPECT_EQ(0600u, ds.shm_perm.mode & 0777);
    EXPECT_EQ(1u, qospec_mg_global_word(first, 2));
    EXPECT_EQ(1u, qospec_mg_global_word(first, 3));
    // The start time and word 2 as the first program left them; the second attach must not rewrite
    // them.
    uint32_t words[3];
    for (int w = 0; w < 3; ++w)
        words[w] = qospec_mg_global_word(first, w);

    unsigned char* third = qospec_mg_attach_global_at(anchor.c_str(), 3, 1, &id3);
    ASSERT_NE(nullptr, third);
    EXPECT_EQ(id1, id3);
    // Read through the first mapping, which also proves that both attaches reach the same memory.
    for (int w = 0; w < 3; ++w)
        EXPECT_EQ(words[w], qospec_mg_global_word(first, w)) << "word " << w;
    EXPECT_EQ(3u, qospec_mg_global_word(first, 3));
    shmdt(third);
    shmdt(first);
    // A System V segment stays after its last user detaches, so it has to be removed by hand.
    shmctl(id1, IPC_RMID, nullptr);
}

TEST(GuiPrograms, TheBlockAnchorIsNeverFollowed)
{
    CTempDir dir;
    const std::string anchor = dir.File("mg-global");
    const std::string target = dir.File("target");
    {
        std::FILE* f = std::fopen(target.c_str(), "w");
        ASSERT_NE(nullptr, f);
        std::fclose(f);
    }
    // A planted link goes; our own FIFO takes its place.
    ASSERT_EQ(0, symlink(target.c_str(), anchor.c_str()));
    int id = -1;
    unsigned char* block = qospec_mg_attach_global_at(anchor.c_str(), 1, 1, &id);
    ASSERT_NE(nullptr, block);
    struct stat st;
    ASSERT_EQ(0, lstat(anchor.c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The link was replaced without touching what it pointed to: the target is still a regular
    // file.
    ASSERT_EQ(0, lstat(target.c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    shmdt(block);
    shmctl(id, IPC_RMID, nullptr);
    // Anything else at the path is refused.
    unlink(anchor.c_str());
    // Now a regular file stands at the anchor's path, and this one is neither replaced nor used.
    ASSERT_EQ(0, rename(target.c_str(), anchor.c_str()));
    EXPECT_EQ(nullptr, qospec_mg_attach_global_at(anchor.c_str(), 1, 1, &id));
    // The variable still held the first segment's id, so -1 shows that a refusal overwrites it.
    EXPECT_EQ(-1, id);
}

// A segment under the block's key that is not a block (a frame buffer whose
// key met it, or any other program's) is refused and left as it was.
TEST(GuiPrograms, AForeignSegmentUnderTheBlocksKeyIsRefused)
{
    // Frame buffers and the block derive their keys with ftok, so different project numbers keep
    // the two apart for the same path.
    EXPECT_NE(QOSPEC_MG_KEY_PROJECT, qvfb::kKeyProject);
    CTempDir dir;
    const std::string anchor = dir.File("mg-global");
    int id = -1;
    // A genuine block comes first, to show the magic and size words it carries and to create the
    // anchor that ftok needs below.
    unsigned char* own = qospec_mg_attach_global_at(anchor.c_str(), 1, 1, &id);
    ASSERT_NE(nullptr, own);
    EXPECT_EQ(QOSPEC_MG_MAGIC, qospec_mg_global_word(own, QOSPEC_MG_WORD_MAGIC));
    EXPECT_EQ(uint32_t{QOSPEC_MG_GLOBAL_SIZE}, qospec_mg_global_word(own, QOSPEC_MG_WORD_SIZE));
    shmdt(own);
    // Frees the key for the foreign segments; the anchor remains, so the key stays the same.
    shmctl(id, IPC_RMID, nullptr);

    const key_t key = ftok(anchor.c_str(), QOSPEC_MG_KEY_PROJECT);
    ASSERT_NE(-1, key);
    // The sizes matter: the first segment is a frame buffer with room for 320 by 240 pixels, the
    // second has exactly the block's size, so its size cannot give it away and its content must,
    // and the third is too small to be a block.
    const struct {
        const char* what;
        size_t size;
        uint32_t magic;
    } cases[] = {{"a frame buffer", qvfb::kHeaderSize + 320 * 240 * 2, qvfb::kMagic},
                 {"a block-sized segment of another kind", QOSPEC_MG_GLOBAL_SIZE, qvfb::kMagic},
                 {"a smaller segment", 64, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // IPC_EXCL makes this fail if a segment is still there, so the case cannot run on a
        // leftover.
        const int foreign = shmget(key, c.size, IPC_CREAT | IPC_EXCL | 0600);
        ASSERT_GE(foreign, 0);
        auto* bytes = static_cast<unsigned char*>(shmat(foreign, nullptr, 0));
        ASSERT_NE(reinterpret_cast<void*>(-1), bytes);
        std::memset(bytes, 0x5a, c.size);
        // After the fill, which would otherwise overwrite the magic.
        qospec_mg_global_set_word(bytes, 0, c.magic);
        std::vector<unsigned char> before(bytes, bytes + c.size);
        // Starts at 0, so the -1 checked below must have been written by the refused call.
        int got = 0;
        EXPECT_EQ(nullptr, qospec_mg_attach_global_at(anchor.c_str(), 2, 1, &got));
        EXPECT_EQ(-1, got);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), bytes));
        shmdt(bytes);
        // The next case needs the same key with IPC_EXCL, so the segment must be gone by then.
        shmctl(foreign, IPC_RMID, nullptr);
    }
}

TEST(GuiPrograms, AfterTerminateNoMarkerAndNoOptionsBlockRemain)
{
    const std::string marker = markerPath(QOSPEC_MG_MARKER_TOP, 7, static_cast<int>(getpid()));
    // A probe before the real test: a shared machine may have this folder under another user, and
    // then the kit could not place its marker there either.
    int dir = qospec_mg_open_appdir(QOSPEC_MG_MARKER_TOP, 7, 1);
    if (dir < 0)
        GTEST_SKIP() << "/tmp/var/lib/qomg belongs to another user here";
    close(dir);
    {
        CKitSession kit(7);
        ASSERT_TRUE(kit.ok());
        struct stat st;
        ASSERT_EQ(0, lstat(marker.c_str(), &st));
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(0644u, st.st_mode & 0777);
        EXPECT_EQ(0, st.st_size);
        ASSERT_NE(nullptr, quorspec_mg_opts);
        // A new block has the PNG level at 3 and the other words at 0.
        for (int w = 0; w < QUORSPEC_MG_OPTS_WORDS; ++w)
            EXPECT_EQ(w == QUORSPEC_OPT_PNGLEVEL ? 3 : 0, quorspec_mg_opts[w]) << "word " << w;
    }
    EXPECT_FALSE(exists(marker));
    EXPECT_EQ(nullptr, quorspec_mg_opts);
    // Without a block the getter gives 0, not the default of 3.
    EXPECT_EQ(0, quorspec_mg_opt(QUORSPEC_OPT_PNGLEVEL));
    EXPECT_EQ(nullptr, quorspec_mg_global);
    EXPECT_EQ(-1, quorspec_shmid_global);
}

TEST(GuiPrograms, MarkerDirectoriesAreMadeForThisUserOnly)
{
    CTempDir top;
    ASSERT_EQ(0, qospec_mg_marker_add(top.Path().c_str(), 4, 1234));
    struct stat st;
    for (const char* d : {"/var", "/var/lib", "/var/lib/qomg", "/var/lib/qomg/app4"}) {
        SCOPED_TRACE(d);
        ASSERT_EQ(0, lstat((top.Path() + d).c_str(), &st));
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(0755u, st.st_mode & 0777);
    }
    EXPECT_TRUE(exists(markerPath(top.Path(), 4, 1234)));
    EXPECT_EQ(0, qospec_mg_marker_del(top.Path().c_str(), 4, 1234));
    EXPECT_FALSE(exists(markerPath(top.Path(), 4, 1234)));
    // Deleting a marker that does not exist counts as success, so an end of program may repeat it.
    EXPECT_EQ(0, qospec_mg_marker_del(top.Path().c_str(), 4, 1234));  // already gone
}

TEST(GuiPrograms, APlantedLinkOnTheMarkerPathIsNotFollowed)
{
    struct Case {
        const char* what;
        const char* link;    // below the top
        const char* target;  // in the outside folder
    };
    // Each row puts the link at a different depth: at the first directory, at the last one, and at
    // the marker itself with an existing and a missing target.
    const Case cases[] = {
        {"first directory", "var", ""},
        {"application directory", "var/lib/qomg/app4", ""},
        {"marker file", "var/lib/qomg/app4/proc-1234", "victim"},
        {"dangling marker link", "var/lib/qomg/app4/proc-1234", "nothing-here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTempDir top, outside;
        // The directories above the link exist as the kit would make them.
        std::string path = top.Path();
        std::string rel = c.link;
        // Makes each directory above the link and leaves the last part for the link itself.
        // "var/lib/qomg/app4" creates var, var/lib and var/lib/qomg; plain "var" has no slash, so
        // nothing is made.
        for (size_t slash; (slash = rel.find('/')) != std::string::npos; rel = rel.substr(slash + 1)) {
            path += "/" + rel.substr(0, slash);
            ASSERT_EQ(0, mkdir(path.c_str(), 0755));
        }
        const std::string victim = outside.File("victim");
        std::FILE* f = std::fopen(victim.c_str(), "w");
        ASSERT_NE(nullptr, f);
        std::fputs("keep", f);
        std::fclose(f);
        ASSERT_EQ(0, symlink(outside.File(c.target).c_str(), (top.Path() + "/" + c.link).c_str()));

        EXPECT_EQ(-1, qospec_mg_marker_add(top.Path().c_str(), 4, 1234));
        // Nothing appeared or changed behind the link.
        EXPECT_FALSE(exists(outside.File("lib")));
        EXPECT_FALSE(exists(outside.File("proc-1234")));
        EXPECT_FALSE(exists(outside.File("nothing-here")));
        struct stat st;
        ASSERT_EQ(0, lstat(victim.c_str(), &st));
        // The four bytes of "keep": the file was neither emptied nor written to.
        EXPECT_EQ(4, st.st_size);
    }
}

TEST(GuiPrograms, TheKitStartsWhenTheMarkerCannotBeMade)
{
    // An application directory that is a link somewhere else.
    const int app = 100000 + static_cast<int>(getpid() % 100000);
    // Opening index 0 creates the folders above it, without which the link below could not be
    // made.
    int qomg = qospec_mg_open_appdir(QOSPEC_MG_MARKER_TOP, 0, 1);
    if (qomg < 0)
        GTEST_SKIP() << "/tmp/var/lib/qomg belongs to another user here";
    close(qomg);
    CTempDir outside;
    const std::string appDir = std::string(QOSPEC_MG_MARKER_TOP) + "/var/lib/qomg/app" + std::to_string(app);
    ASSERT_EQ(0, symlink(outside.Path().c_str(), appDir.c_str()));
    {
        CKitSession kit(app);
        EXPECT_TRUE(kit.ok());
        // The session still runs here, so a marker written through the link would be visible now.
        EXPECT_FALSE(exists(outside.Path() + "/proc-" + std::to_string(getpid())));
    }
    // Removes the link alone, since unlink does not follow it, and leaves the shared folder
    // without a trace of this index.
    unlink(appDir.c_str());
}

}  // namespace
