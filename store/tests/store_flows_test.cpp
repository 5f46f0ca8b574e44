// The flows of a stored document and their step codes.
#include "store/StoreIo.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace storetest;
using qotest::readFile;
using qotest::writeFile;

mode_t modeOf(const std::string& path)
{
    return statOf(path).st_mode & 07777;
}

class FlowsTest : public StoreFixture {
protected:
    void TearDown() override
    {
        qostore_io_fail_at(0, 0);
        StoreFixture::TearDown();
    }

public:
    // Makes "prof" a plain file, so no type folder can be built below it.
    void blockFolders() const { writeFile(m_root / "prof", "not a folder"); }
};

// One flow in one situation, and the step it must fail with.
struct FlowCase {
    const char* what;
    Kind kind;
    std::function<void(FlowsTest&, CTestStore&)> setup;
    const char* func;
    std::function<int(CTestStore&)> op;
    int step;
};

int load(CTestStore& s, const char* name = "office")
{
    return s.loadStore(name);
}

int save(CTestStore& s, const char* name = "office")
{
    return s.saveStore(name);
}

void valid(FlowsTest&, CTestStore& s)
{
    s.setText("content");
}

void nothing(FlowsTest&, CTestStore&) {}

TEST_F(FlowsTest, EveryFlowFailsWithItsStep)
{
    const std::string longRoot = "/" + std::string(249, 'r');
    const std::string target = m_root / "serialised";
    auto plantFile = [](Kind k, const char* content) {
        return [k, content](FlowsTest& t, CTestStore&) { t.plant(k, "office", content); };
    };
    auto longPrefix = [longRoot](FlowsTest&, CTestStore& s) {
        ::setenv("STORAGE_PATHPREF", longRoot.c_str(), 1);
        s.setText("content");
    };
    auto failSave = [](FlowsTest&, CTestStore& s) {
        s.setText("content");
        s.m_failSave = true;
    };
    auto failLoad = [](Kind k) {
        return [k](FlowsTest& t, CTestStore& s) {
            t.plant(k, "office", "<?xml version=\"1.0\"?><data><item text=\"a\"/></data>");
            s.m_failLoad = true;
        };
    };
    auto blocked = [](FlowsTest& t, CTestStore& s) {
        t.blockFolders();
        s.setText("content");
    };
    auto failWrite = [](int nth) {
        return [nth](FlowsTest&, CTestStore& s) {
            s.setText("content");
            qostore_io_fail_at(nth, ENOSPC);
        };
    };
    auto serialiseTo = [target](CTestStore& s) { return s.serialize(target.c_str()); };
    auto deserialiseFrom = [target](CTestStore& s) { return s.deserialize(target.c_str(), "named"); };
    auto plantTarget = [target](const char* content) {
        return [target, content](FlowsTest&, CTestStore&) { writeFile(target, content); };
    };

    const FlowCase cases[] = {
        // load
        {"load, null name", Kind::Mxml, nothing, "loadStore", [](CTestStore& s) { return s.loadStore(nullptr); }, 1},
        {"load, empty name", Kind::Mxml, nothing, "loadStore", [](CTestStore& s) { return load(s, ""); }, 1},
        {"load, path too long", Kind::Mxml, longPrefix, "loadStore", [](CTestStore& s) { return load(s); }, 21},
        {"load, no store kind", Kind::None, plantFile(Kind::Mxml, "x"), "loadStore",
         [](CTestStore& s) { return load(s); }, 51},
        {"load xml, missing file", Kind::Mxml, nothing, "loadStore", [](CTestStore& s) { return load(s); }, 101},
        {"load xml, no data", Kind::Mxml, plantFile(Kind::Mxml, "<?xml version=\"1.0\"?><x/>"), "loadStore",
         [](CTestStore& s) { return load(s); }, 102},
        {"load xml, hook fails", Kind::Mxml, failLoad(Kind::Mxml), "loadStore", [](CTestStore& s) { return load(s); },
         1001},
        {"load raw, missing file", Kind::File, nothing, "loadStore", [](CTestStore& s) { return load(s); }, 201},
        {"load raw, hook fails", Kind::File, failLoad(Kind::File), "loadStore", [](CTestStore& s) { return load(s); },
         1002},
        {"load file-spec, hook fails", Kind::FileSpec, failLoad(Kind::FileSpec), "loadStore",
         [](CTestStore& s) { return load(s); }, 1003},
        {"load path-spec, hook fails", Kind::PathSpec, failLoad(Kind::PathSpec), "loadStore",
         [](CTestStore& s) { return load(s); }, 1004},
        // save
        {"save, empty name", Kind::Mxml, valid, "saveStore", [](CTestStore& s) { return save(s, ""); }, 1},
        {"save, not valid", Kind::Mxml, nothing, "saveStore", [](CTestStore& s) { return save(s); }, 11},
        {"save, path too long", Kind::Mxml, longPrefix, "saveStore", [](CTestStore& s) { return save(s); }, 21},
        {"save, no store kind", Kind::None, valid, "saveStore", [](CTestStore& s) { return save(s); }, 51},
        {"save xml, folder cannot be made", Kind::Mxml, blocked, "saveStore", [](CTestStore& s) { return save(s); },
         101},
        {"save xml, hook fails", Kind::Mxml, failSave, "saveStore", [](CTestStore& s) { return save(s); }, 1001},
        {"save xml, disk full", Kind::Mxml, failWrite(3), "saveStore", [](CTestStore& s) { return save(s); }, 105},
        {"save raw, folder cannot be made", Kind::File, blocked, "saveStore", [](CTestStore& s) { return save(s); },
         201},
        {"save raw, file cannot be made", Kind::File, failWrite(3), "saveStore", [](CTestStore& s) { return save(s); },
         202},
        {"save raw, hook fails", Kind::File, failSave, "saveStore", [](CTestStore& s) { return save(s); }, 1002},
        {"save raw, disk full", Kind::File, failWrite(4), "saveStore", [](CTestStore& s) { return save(s); }, 203},
        {"save file-spec, folder cannot be made", Kind::FileSpec, blocked, "saveStore",
         [](CTestStore& s) { return save(s); }, 301},
        {"save file-spec, hook fails", Kind::FileSpec, failSave, "saveStore", [](CTestStore& s) { return save(s); },
         1003},
        {"save path-spec, folder cannot be made", Kind::PathSpec, blocked, "saveStore",
         [](CTestStore& s) { return save(s); }, 401},
        {"save path-spec, hook fails", Kind::PathSpec, failSave, "saveStore", [](CTestStore& s) { return save(s); },
         1004},
        // serialise and deserialise
        {"serialise, empty path", Kind::Mxml, valid, "serialize", [](CTestStore& s) { return s.serialize(""); }, 1},
        {"serialise, not valid", Kind::Mxml, nothing, "serialize", serialiseTo, 11},
        {"serialise, target folder missing", Kind::Mxml, valid, "serialize",
         [this](CTestStore& s) { return s.serialize((m_root / "none/x").c_str()); }, 21},
        {"serialise xml, hook fails", Kind::Mxml, failSave, "serialize", serialiseTo, 101},
        {"serialise file-spec", Kind::FileSpec, valid, "serialize", serialiseTo, 101},
        {"serialise raw, disk full", Kind::File, failWrite(3), "serialize", serialiseTo, 22},
        {"deserialise, null path", Kind::Mxml, nothing, "deserialize",
         [](CTestStore& s) { return s.deserialize(nullptr, "x"); }, 1},
        {"deserialise, missing source", Kind::Mxml, nothing, "deserialize", deserialiseFrom, 21},
        {"deserialise xml, not a document", Kind::Mxml, plantTarget("<data"), "deserialize", deserialiseFrom, 101},
        {"deserialise path-spec", Kind::PathSpec, plantTarget("x"), "deserialize", deserialiseFrom, 101},
        // default and report
        {"default, type has none", Kind::Mxml, nothing, "initDefault", [](CTestStore& s) { return s.initDefault(); },
         21},
        {"dump, null stream", Kind::Mxml, valid, "dumpStore", [](CTestStore& s) { return s.dumpStore(nullptr, ""); },
         1},
        {"dump, not valid", Kind::Mxml, nothing, "dumpStore", [](CTestStore& s) { return s.dumpStore(stdout, ""); },
         11},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv("STORAGE_PATHPREF", m_root.path().c_str(), 1);
        CTestStore s(c.kind);
        c.setup(*this, s);
        const Outcome o = run(c.func, [&] { return c.op(s); });
        qostore_io_fail_at(0, 0);
        EXPECT_EQ(o.ret, -1);
        EXPECT_EQ(o.step, c.step) << o.log;
        // Nothing half written is left beside the name.
        EXPECT_FALSE(exists(stored("office.tmp")));
        std::filesystem::remove_all(m_root / "prof");
        std::remove(target.c_str());
    }
}

TEST_F(FlowsTest, EveryKindRoundTripsAndRaisesItsEvents)
{
    for (Kind kind : {Kind::Mxml, Kind::File, Kind::FileSpec, Kind::PathSpec}) {
        SCOPED_TRACE(kindName(kind));
        CTestStore out(kind);
        out.setText("round trip");
        ASSERT_EQ(out.saveStore("office"), 0);
        EXPECT_EQ(out.isOBJValid(), 1);
        EXPECT_EQ(out.isOBJModified(), 1);  // callers clear it
        EXPECT_STREQ(out.getStoreNamePtr(), "office");
        EXPECT_EQ(out.m_events, std::vector<std::string>{"saved:office"});

        CTestStore in(kind);
        ASSERT_EQ(in.loadStore("office"), 0);
        EXPECT_EQ(in.m_text, "round trip");
        EXPECT_EQ(in.isOBJValid(), 1);
        EXPECT_EQ(in.isOBJModified(), 0);
        EXPECT_EQ(in.isDefault(), 0);
        EXPECT_STREQ(in.getStoreNamePtr(), "office");
        const std::vector<std::string> events{"begin:office", "end:office", "loaded:office"};
        EXPECT_EQ(in.m_events, events);
        std::remove(stored("office").c_str());
        in.removeSavePath(stored("office").c_str());
    }
}

TEST_F(FlowsTest, AFailedLoadEmptiesTheObjectButCallsBeginAndEnd)
{
    plant(Kind::File, "office", "stored");
    CTestStore s(Kind::File);
    s.setText("previous");
    s.m_failLoad = true;
    EXPECT_EQ(s.loadStore("office"), -1);
    EXPECT_EQ(s.isOBJValid(), 0);
    EXPECT_EQ(s.m_text, "");  // what the hook took before failing is gone too
    const std::vector<std::string> events{"begin:office", "end:office"};
    EXPECT_EQ(s.m_events, events);

    // A refused name does not touch the content.
    s.setText("kept");
    EXPECT_EQ(s.loadStore(""), -1);
    EXPECT_EQ(s.isOBJValid(), 1);
    EXPECT_EQ(s.m_text, "kept");
}

TEST_F(FlowsTest, MissingTypeAndVersionReachTheHookAsNull)
{
    plant(Kind::Mxml, "office", "<?xml version=\"1.0\"?><data port=\"manport\"><item text=\"a\"/></data>");
    CTestStore s(Kind::Mxml);
    ASSERT_EQ(s.loadStore("office"), 0);
    EXPECT_EQ(s.m_loadedType, "(null)");
    EXPECT_EQ(s.m_loadedVersion, "(null)");
}

TEST_F(FlowsTest, SavingAnInvalidObjectWritesNothing)
{
    CTestStore s(Kind::Mxml);
    EXPECT_EQ(s.saveStore("office"), -1);
    EXPECT_FALSE(exists(m_root / "prof"));
}

TEST_F(FlowsTest, SavingUnderANewNameMakesTheFoldersAndTakesTheName)
{
    CTestStore s(Kind::Mxml);
    s.setText("x");
    ASSERT_EQ(s.saveStore("first"), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf(m_root / "prof"), 0775 & ~mask);
    EXPECT_EQ(modeOf(folder()), 0775 & ~mask);
    ASSERT_EQ(s.saveStore("second"), 0);
    int encrypted = 1;
    EXPECT_STREQ(s.getStoreNamePtr(&encrypted), "second");
    EXPECT_EQ(encrypted, 0);
    EXPECT_TRUE(exists(stored("first")));
    EXPECT_TRUE(exists(stored("second")));
}

TEST_F(FlowsTest, DefaultContent)
{
    CTestStore s(Kind::Mxml, kPort, kType, true);
    ASSERT_EQ(s.initDefault(), 0);
    EXPECT_STREQ(s.getStoreNamePtr(), "Default");
    EXPECT_EQ(s.isDefault(), 1);
    EXPECT_EQ(s.isOBJValid(), 1);
    EXPECT_EQ(s.m_text, "built-in");
    EXPECT_TRUE(s.m_events.empty());

    // A failing default leaves nothing behind; the name stays.
    s.m_failInit = true;
    const Outcome o = run("initDefault", [&] { return s.initDefault(); });
    EXPECT_EQ(o.step, 1001);
    EXPECT_EQ(s.isOBJValid(), 0);
    EXPECT_EQ(s.m_text, "");
    EXPECT_STREQ(s.getStoreNamePtr(), "Default");
}

TEST_F(FlowsTest, SerialiseAndDeserialiseRaiseNoEventAndNameTheContent)
{
    CTestStore out(Kind::File);
    out.setText("raw bytes\0with a zero");
    const std::string target = m_root / "serialised";
    ASSERT_EQ(out.serialize(target.c_str()), 0);
    EXPECT_EQ(readFile(target), out.m_text);

    CTestStore in(Kind::File);
    ASSERT_EQ(in.deserialize(target.c_str(), nullptr), 0);
    EXPECT_EQ(in.m_text, out.m_text);
    EXPECT_STREQ(in.getStoreNamePtr(), "");
    ASSERT_EQ(in.deserialize(target.c_str(), "named"), 0);
    EXPECT_STREQ(in.getStoreNamePtr(), "named");
    // Serialising never goes through a link planted at the target.
    ASSERT_EQ(::symlink(stored("elsewhere").c_str(), (m_root / "link").c_str()), 0);
    EXPECT_EQ(out.serialize((m_root / "link").c_str()), -1);
    EXPECT_FALSE(exists(stored("elsewhere")));

    const std::vector<std::string> events{"begin:(null)", "end:(null)", "begin:(null)", "end:(null)"};
    EXPECT_EQ(in.m_events, events);
}

TEST_F(FlowsTest, DumpCallsTheHooksWithTheExtraText)
{
    CTestStore s(Kind::Mxml);
    s.setText("report");
    char buf[64] = {};
    FILE* out = ::fmemopen(buf, sizeof buf, "w");
    ASSERT_EQ(s.dumpStore(out, " extra"), 0);
    std::fclose(out);
    EXPECT_STREQ(buf, "<p>report extra</p>");

    // The base class has no report.
    CStoreOBJ_base base(0);
    base.forceOBJValid(1);
    const Outcome o = run("dumpStore", [&] { return base.dumpStore(stdout, ""); });
    EXPECT_EQ(o.step, 101);
}

TEST_F(FlowsTest, PrefixComesFromTheStoreVariableThenHome)
{
    CTestStore s(Kind::Mxml);
    char out[256];
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    ASSERT_EQ(s.getPrefPath(out), 0);
    EXPECT_EQ(out, m_root.path());
    ::setenv("STORAGE_PATHPREF", "", 1);
    ::setenv("HOME", "/home/tester", 1);
    ASSERT_EQ(s.getPrefPath(out), 0);
    EXPECT_STREQ(out, "/home/tester");
    ::unsetenv("HOME");
    EXPECT_EQ(s.getPrefPath(out), -1);
    EXPECT_EQ(s.getAbsSavePath("x", out), -1);
    EXPECT_STREQ(out, "");
    if (home)
        ::setenv("HOME", savedHome.c_str(), 1);

    ::setenv("STORAGE_PATHPREF", m_root.path().c_str(), 1);
    ASSERT_EQ(s.getAbsSavePath("office", out), 0);
    EXPECT_EQ(out, stored("office"));
    // A base object has no save path.
    CStoreOBJ_base base(0);
    EXPECT_EQ(base.getAbsSavePath("office", out), -1);
}

TEST_F(FlowsTest, RemovingPathsAndFiles)
{
    CStoreOBJ_base s(0);
    const Outcome relative = run("removeSavePath", [&] { return s.removeSavePath("prof"); });
    EXPECT_EQ(relative.ret, -1);
    EXPECT_NE(relative.log.find("remove storage path(abs_path=prof) failed(ret=2)"), std::string::npos);
    EXPECT_EQ(s.removeSavePath(nullptr), -1);
    EXPECT_EQ(s.removeSaveFile("relative"), -1);

    // Inside a tree: files, folders and links go, what a link points to stays.
    const std::string tree = m_root / "tree";
    const std::string outside = m_root / "outside";
    ASSERT_EQ(::mkdir(outside.c_str(), 0755), 0);
    writeFile(outside + "/keep", "keep");
    ASSERT_EQ(::mkdir(tree.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((tree + "/sub").c_str(), 0755), 0);
    writeFile(tree + "/a", "a");
    writeFile(tree + "/sub/b", "b");
    ASSERT_EQ(::symlink(outside.c_str(), (tree + "/sub/to-folder").c_str()), 0);
    ASSERT_EQ(::symlink((outside + "/keep").c_str(), (tree + "/to-file").c_str()), 0);
    ASSERT_EQ(s.removeSavePath(tree.c_str()), 0);
    EXPECT_FALSE(exists(tree));
    EXPECT_EQ(readFile(outside + "/keep"), "keep");

    // A link given as the folder itself is not entered.
    ASSERT_EQ(::symlink(outside.c_str(), (m_root / "link").c_str()), 0);
    EXPECT_EQ(s.removeSavePath((m_root / "link").c_str()), -1);
    EXPECT_EQ(readFile(outside + "/keep"), "keep");
}

// A full disk at each write of a save over an existing file: the old file
// stays byte for byte, no NAME.tmp is left, and the save says which step.
TEST_F(FlowsTest, AFullDiskAtAnyWriteLeavesTheOldFile)
{
    struct Case {
        Kind kind;
        int errorCode;
    } cases[] = {{Kind::Mxml, ENOSPC}, {Kind::Mxml, EIO}, {Kind::File, ENOSPC}, {Kind::File, EIO}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kindName(c.kind)) + (c.errorCode == EIO ? " EIO" : " ENOSPC"));
        CTestStore first(c.kind);
        first.setText("the old content");
        ASSERT_EQ(first.saveStore("office"), 0);
        ASSERT_EQ(::chmod(stored("office").c_str(), 01640), 0);
        const std::string old = readFile(stored("office"));

        CTestStore next(c.kind);
        next.setText("the new content, somewhat longer than the old");
        qostore_io_fail_at(-1, 0);  // count only
        ASSERT_EQ(next.saveStore("probe"), 0);
        const int calls = qostore_io_calls();
        ASSERT_GE(calls, 4);  // create, write, fsync, rename
        for (int nth = 1; nth <= calls; ++nth) {
            SCOPED_TRACE("failing call " + std::to_string(nth));
            qostore_io_fail_at(nth, c.errorCode);
            const Outcome o = run("saveStore", [&] { return next.saveStore("office"); });
            qostore_io_fail_at(0, 0);
            EXPECT_EQ(o.ret, -1);
            const int expected = c.kind == Kind::Mxml ? 105 : (nth == 1 ? 202 : 203);
            EXPECT_EQ(o.step, expected);
            EXPECT_EQ(readFile(stored("office")), old);
            EXPECT_EQ(modeOf(stored("office")), 01640u);
            EXPECT_FALSE(exists(stored("office.tmp")));
        }
        // Once the disk is fine the new file replaces the old and keeps its mode.
        ASSERT_EQ(next.saveStore("office"), 0);
        EXPECT_EQ(readFile(stored("office")), readFile(stored("probe")));
        EXPECT_EQ(modeOf(stored("office")), 01640u);
        std::remove(stored("office").c_str());
        std::remove(stored("probe").c_str());
    }
}

TEST_F(FlowsTest, ALeftOverTmpFileIsReplacedNotFollowed)
{
    plant(Kind::Mxml, "office", "<?xml version=\"1.0\"?><data><item text=\"old\"/></data>");
    writeFile(m_root / "victim", "victim");
    ASSERT_EQ(::symlink((m_root / "victim").c_str(), stored("office.tmp").c_str()), 0);
    CTestStore s(Kind::Mxml);
    s.setText("new");
    ASSERT_EQ(s.saveStore("office"), 0);
    EXPECT_EQ(readFile(m_root / "victim"), "victim");
    EXPECT_FALSE(exists(stored("office.tmp")));
    CTestStore in(Kind::Mxml);
    ASSERT_EQ(in.loadStore("office"), 0);
    EXPECT_EQ(in.m_text, "new");
}

}  // namespace
