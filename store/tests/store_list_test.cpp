// The stored-name list, the name operations and hostile names.
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace storetest;
using qotest::readFile;
using qotest::writeFile;

// The listed units by name.
std::map<std::string, qostore_list_unit> listed(CTestStore& s)
{
    // The map sorts by name and merges equal names, so a duplicate entry shows up as a size below
    // getListSize.
    std::map<std::string, qostore_list_unit> out;
    for (int i = 0; i < s.getListSize(); ++i) {
        qostore_list_unit u;
        EXPECT_EQ(s.getListUnit(i, &u), 0);
        out[u.name] = u;
    }
    return out;
}

// Allows names of any length, as a careless subclass might.
class CLooseStore : public CTestStore {
public:
    using CTestStore::CTestStore;
    // Accepting everything here means that a refusal seen through this class comes from the base
    // code's own checks and not from this override.
    int isValidListName(const char*, int) override { return 1; }
};

// Keeps a file and a folder outside the type folder as targets for links and "../" names. Tests
// call expectOutsideUntouched after an operation to prove that it did not reach through.
class ListTest : public StoreFixture {
protected:
    // A file outside every type folder that nothing may read or change.
    std::string outside() const { return m_root / "outside"; }
    void SetUp() override
    {
        StoreFixture::SetUp();
        // The mode is given explicitly because expectOutsideUntouched compares the permission bits
        // with 0644.
        writeFile(outside(), "outside content", 0644);
        ::mkdir((m_root / "outdir").c_str(), 0755);
        writeFile(m_root / "outdir/content", "outside folder");
    }
    // Compares content and mode but not times; a test that changes times has to check those
    // itself.
    void expectOutsideUntouched()
    {
        EXPECT_EQ(readFile(outside()), "outside content");
        EXPECT_EQ(statOf(outside()).st_mode & 07777, 0644u);
        EXPECT_EQ(readFile(m_root / "outdir/content"), "outside folder");
    }
};

TEST_F(ListTest, ATypeWithADefaultListsItFirstAndOnce)
{
    struct Case {
        const char* what;
        bool makeFolder;
        bool plantDefault;
    } cases[] = {{"missing folder", false, false}, {"empty folder", true, false}, {"file named Default", true, true}};
    // The order of the cases matters: the first needs a type folder that does not exist yet, and
    // plant creates it in the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.makeFolder)
            plant(Kind::Mxml, "seed", "x");
        // Removing the seed leaves an empty folder behind. In the first case there is nothing to
        // remove and the failure is ignored.
        std::remove(stored("seed").c_str());
        if (c.plantDefault)
            plant(Kind::Mxml, "Default", "x");
        CTestStore s(Kind::Mxml, kPort, kType, true);
        ASSERT_EQ(s.listStore(), 0);
        EXPECT_EQ(s.isLISTValid(), 1);
        ASSERT_EQ(s.getListSize(), 1);
        qostore_list_unit u;
        ASSERT_EQ(s.getListUnit(0, &u), 0);
        EXPECT_STREQ(u.name, "Default");
        // In the third case a real file has the same name, yet the built-in entry wins: the embed
        // flag is set, and date and size are 0 instead of the file's own.
        EXPECT_EQ(u.embed_flag, 1);
        EXPECT_EQ(u.port, kPort);
        EXPECT_EQ(u.storetype, kType);
        EXPECT_EQ(u.save_date, 0);
        EXPECT_EQ(u.save_size, 0);
        EXPECT_EQ(s.m_events, std::vector<std::string>{"listed"});
        std::remove(stored("Default").c_str());
    }
}

TEST_F(ListTest, EntriesAreListedOnlyWhenTheyFitTheKindAndTheNameRules)
{
    // The longest name allowed has 63 characters. The two names use different letters so that the
    // longer one, if it were cut to 63, could not pass for the other.
    const std::string name63(63, 'n');
    const std::string name64(64, 'm');
    plant(Kind::Mxml, "plain", "12345");
    plant(Kind::Mxml, name63, "x");
    plant(Kind::Mxml, name64, "x");
    // The leading 1 in the mode is the sticky bit, which the listing reports as lock_flag.
    plant(Kind::Mxml, "locked", "x", 01644);
    plant(Kind::Mxml, "secret", "<encrypted/>\nblocks");
    plant(Kind::Mxml, "half.tmp", "x");
    plant(Kind::Mxml, "bad\nname", "x");
    plant(Kind::PathSpec, "afolder", "x");
    ASSERT_EQ(::symlink(outside().c_str(), stored("link").c_str()), 0);
    ASSERT_EQ(::symlink((m_root / "outdir").c_str(), stored("dirlink").c_str()), 0);
    ASSERT_EQ(::mkfifo(stored("fifo").c_str(), 0644), 0);
    // The first entry is the access time, left alone by UTIME_OMIT; the second sets the
    // modification time that save_date must show.
    struct timespec times[2] = {{0, UTIME_OMIT}, {1234567890, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, stored("plain").c_str(), times, 0), 0);

    struct Case {
        Kind kind;
        std::vector<std::string> names;
    } cases[] = {
        {Kind::Mxml, {"locked", name63, "plain", "secret"}},
        {Kind::File, {"locked", name63, "plain", "secret"}},
        {Kind::FileSpec, {"locked", name63, "plain", "secret"}},
        {Kind::PathSpec, {"afolder"}},
        {Kind::None, {}},
    };
    // All kinds look at the same folder, so the differences come from the kind alone. The expected
    // names are in sorted order because listed returns a map. Kind::None still lists successfully,
    // with an empty result.
    for (const Case& c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        CTestStore s(c.kind);
        ASSERT_EQ(s.listStore(), 0);
        EXPECT_EQ(s.isLISTValid(), 1);
        const auto units = listed(s);
        std::vector<std::string> names;
        for (const auto& u : units)
            names.push_back(u.first);
        EXPECT_EQ(names, c.names);
        // These lists have no "plain" entry, and units.at would throw.
        if (c.kind == Kind::PathSpec || c.kind == Kind::None)
            continue;
        const qostore_list_unit& plain = units.at("plain");
        EXPECT_EQ(plain.port, kPort);
        EXPECT_EQ(plain.storetype, kType);
        EXPECT_EQ(plain.save_date, 1234567890);
        EXPECT_EQ(plain.save_size, 5);
        // The OR of the five flags is 0 only if each of them is 0.
        EXPECT_EQ(plain.embed_flag | plain.lock_flag | plain.encrypt_flag | plain.flag_add1 | plain.flag_add2, 0);
        EXPECT_EQ(units.at("locked").lock_flag, 1);
        EXPECT_EQ(units.at("secret").encrypt_flag, c.kind == Kind::Mxml ? 1 : 0);
    }
}

TEST_F(ListTest, ListUnitAccess)
{
    CTestStore s(Kind::Mxml);
    qostore_list_unit u;
    // The filler makes a unit that was left unwritten differ from one that was cleared.
    std::memset(&u, 0x5A, sizeof u);
    EXPECT_EQ(s.getListUnit(0, &u), -1);  // not listed yet
    EXPECT_EQ(s.getListSize(), 0);
    plant(Kind::Mxml, "one", "x");
    ASSERT_EQ(s.listStore(), 0);
    // With one entry only index 0 is valid, so these are one below the range, one past its end and
    // one far outside. Each failure must also clear the whole unit, which is why the filler is
    // written again every round.
    for (int index : {-1, 1, 100}) {
        SCOPED_TRACE(index);
        std::memset(&u, 0x5A, sizeof u);
        EXPECT_EQ(s.getListUnit(index, &u), -1);
        const qostore_list_unit zero = {};
        EXPECT_EQ(std::memcmp(&u, &zero, sizeof u), 0);
    }
    EXPECT_EQ(s.posListUnit("one", 0), 0);
    // Lookup is case-sensitive.
    EXPECT_EQ(s.posListUnit("One", 0), -1);
    EXPECT_EQ(s.posListUnit("", 0), -1);
    EXPECT_EQ(s.posListUnit(nullptr, 0), -1);
    // This store was built without a default, so the flagged lookup finds nothing.
    EXPECT_EQ(s.posListUnit("Default", 1), -1);
    s.cleanupLIST();
    // Cleaning up drops both the entries and the valid mark, so a name that was found before is
    // now unknown.
    EXPECT_EQ(s.isLISTValid(), 0);
    EXPECT_EQ(s.getListSize(), 0);
    EXPECT_EQ(s.posListUnit("one", 0), -1);
}

TEST_F(ListTest, AddingUnitsGrowsReplacesAndRefuses)
{
    CLooseStore s(Kind::Mxml);
    // Nine names take positions 0 to 8, so the list has to grow while it keeps the order of
    // adding.
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(s.onAddListUnit(names[i], 0, 0, 0, 100 + i, i), 0);
    // A null name is accepted with the first flag set. It is found below as "Default" with flag 1
    // at position 9, behind the nine names.
    ASSERT_EQ(s.onAddListUnit(nullptr, 1, 0, 0, 0, 0), 0);
    // An existing name is overwritten in place.
    ASSERT_EQ(s.onAddListUnit("c", 0, 1, 1, 999, 77), 0);
    struct Refused {
        const char* what;
        std::string name;
        int size;
    } refused[] = {
        {"64 characters", std::string(64, 'x'), 0},
        {"a slash", "a/b", 0},
        {"dot dot", "..", 0},
        {"control character", "x\n", 0},
        {"negative size", "z", -1},
    };
    for (const Refused& r : refused) {
        // The subclass accepts any name, so these refusals must come from onAddListUnit. The names
        // have to stay out of the list as well, as the later lookup of the 64 characters shows.
        SCOPED_TRACE(r.what);
        EXPECT_EQ(s.onAddListUnit(r.name.c_str(), 0, 0, 0, 0, r.size), -1);
    }
    // The list was never built by a listing, so it is read through posListUnit.
    EXPECT_EQ(s.posListUnit("a", 0), 0);
    EXPECT_EQ(s.posListUnit("i", 0), 8);
    EXPECT_EQ(s.posListUnit("Default", 1), 9);
    EXPECT_EQ(s.posListUnit("c", 0), 2);
    EXPECT_EQ(s.posListUnit(std::string(64, 'x').c_str(), 0), -1);
    // Listing starts afresh.
    ASSERT_EQ(s.listStore(), 0);
    // Nothing was planted, so the new listing is empty and the units added by hand are gone.
    EXPECT_EQ(s.getListSize(), 0);
    EXPECT_EQ(s.posListUnit("a", 0), -1);
}

TEST_F(ListTest, AddedUnitsKeepTheirFields)
{
    CTestStore s(Kind::Mxml);
    plant(Kind::Mxml, "x", "x");
    // The listing comes first because it makes the list valid for getListUnit. "x" takes index 0,
    // so n0 to n4 land at 1 to 5.
    ASSERT_EQ(s.listStore(), 0);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(s.onAddListUnit(("n" + std::to_string(i)).c_str(), 0, i % 2, 1, 1000 + i, 10 * i), 0);
    ASSERT_EQ(s.onAddListUnit("n2", 0, 0, 0, 5, 6), 0);
    // Adding "n2" again overwrites it at index 3, so the size stays at 6 instead of 7.
    ASSERT_EQ(s.getListSize(), 6);
    qostore_list_unit u;
    // For i = 4 the added values are lock 4 % 2 = 0, encrypt 1, date 1000 + 4 and size 10 * 4.
    ASSERT_EQ(s.getListUnit(5, &u), 0);
    EXPECT_STREQ(u.name, "n4");
    EXPECT_EQ(u.lock_flag, 0);
    EXPECT_EQ(u.encrypt_flag, 1);
    EXPECT_EQ(u.save_date, 1004);
    EXPECT_EQ(u.save_size, 40);
    ASSERT_EQ(s.getListUnit(3, &u), 0);
    EXPECT_STREQ(u.name, "n2");
    EXPECT_EQ(u.save_date, 5);
    EXPECT_EQ(u.save_size, 6);
}

TEST_F(ListTest, DeleteRenameLockAndTime)
{
    plant(Kind::Mxml, "office", "office");
    plant(Kind::Mxml, "lab", "lab");
    CTestStore s(Kind::Mxml);

    // Rename to a name too long: nothing moves.
    const std::string name64(64, 'r');
    Outcome o = run("renameStore", [&] { return s.renameStore("office", name64.c_str()); });
    // Step 12 stands for the second name; a bad first name gives 11.
    EXPECT_EQ(o.step, 12);
    EXPECT_TRUE(exists(stored("office")));
    // Rename onto an existing name replaces it.
    ASSERT_EQ(s.renameStore("office", "lab"), 0);
    EXPECT_FALSE(exists(stored("office")));
    EXPECT_EQ(readFile(stored("lab")), "office");
    o = run("renameStore", [&] { return s.renameStore("missing", "other"); });
    // Both names are valid here, so the failure comes later, at step 21, when the source turns out
    // not to exist.
    EXPECT_EQ(o.step, 21);

    // Lock and unlock keep the other mode bits.
    ASSERT_EQ(::chmod(stored("lab").c_str(), 0640), 0);
    ASSERT_EQ(s.lockStore("lab"), 0);
    // Locking adds the sticky bit, 01000, to the mode: 0640 becomes 01640, and unlocking takes it
    // back to 0640.
    EXPECT_EQ(statOf(stored("lab")).st_mode & 07777, 01640u);
    // Locking a locked name succeeds and reports its event again, which is why the event list
    // below holds "locked:lab=1" twice.
    ASSERT_EQ(s.lockStore("lab"), 0);
    ASSERT_EQ(s.listStore(), 0);
    EXPECT_EQ(listed(s).at("lab").lock_flag, 1);
    ASSERT_EQ(s.unlockStore("lab"), 0);
    EXPECT_EQ(statOf(stored("lab")).st_mode & 07777, 0640u);
    // Locking and unlocking report their steps under the shared label setSticky.
    o = run("setSticky", [&] { return s.lockStore("missing"); });
    EXPECT_EQ(o.step, 12);

    // Times: 0 keeps both, a time sets the modification time only.
    struct timespec set[2] = {{1000000000, 0}, {1100000000, 0}};
    // The two times differ, so a swap or a wrong overwrite of either would show.
    ASSERT_EQ(::utimensat(AT_FDCWD, stored("lab").c_str(), set, 0), 0);
    ASSERT_EQ(s.chtimeStore("lab", 0), 0);
    EXPECT_EQ(statOf(stored("lab")).st_atime, 1000000000);
    EXPECT_EQ(statOf(stored("lab")).st_mtime, 1100000000);
    ASSERT_EQ(s.chtimeStore("lab", 1200000000), 0);
    EXPECT_EQ(statOf(stored("lab")).st_atime, 1000000000);
    EXPECT_EQ(statOf(stored("lab")).st_mtime, 1200000000);

    ASSERT_EQ(s.deleteStore("lab"), 0);
    EXPECT_FALSE(exists(stored("lab")));
    o = run("deleteStore", [&] { return s.deleteStore("lab"); });
    EXPECT_EQ(o.step, 21);

    // The refused calls leave no event, and neither do the two successful chtimeStore calls.
    const std::vector<std::string> events{"renamed:office>lab", "locked:lab=1", "locked:lab=1", "listed",
                                          "locked:lab=0",       "deleted:lab"};
    EXPECT_EQ(s.m_events, events);
}

// A name of this kind is a folder with a file "content" in it. The nested folder and file make
// sure that the removal goes all the way down.
TEST_F(ListTest, DeletingAPathSpecNameRemovesItsFolder)
{
    plant(Kind::PathSpec, "office", "x");
    ASSERT_EQ(::mkdir((stored("office") + "/deeper").c_str(), 0755), 0);
    writeFile(stored("office") + "/deeper/file", "x");
    CTestStore s(Kind::PathSpec);
    ASSERT_EQ(s.deleteStore("office"), 0);
    EXPECT_FALSE(exists(stored("office")));
    // The same name as an XML store is a file: a folder is not removed.
    plant(Kind::PathSpec, "office", "x");
    CTestStore x(Kind::Mxml);
    // The kind decides what may be deleted. An XML store expects a file, so the call fails and the
    // folder keeps its content.
    EXPECT_EQ(x.deleteStore("office"), -1);
    EXPECT_TRUE(exists(stored("office/content")));
}

// Every operation on a name refuses hostile names with its first step and
// touches nothing.
TEST_F(ListTest, HostileNamesAreRefusedEverywhere)
{
    // "office" exists, so that renaming it to a hostile name fails through the second name and not
    // through a missing source.
    plant(Kind::Mxml, "office", "<?xml version=\"1.0\"?><data><item text=\"a\"/></data>");
    // From the type folder, "../x" would reach this file and "../../outside" the fixture's outside
    // file, so a name that got through would hit something that is checked.
    writeFile(m_root / "prof/x", "beside the type folder");
    const std::string transfer = m_root / "transfer";
    {
        // Makes a good transfer file, so that deserialize has nothing but the name to refuse.
        CTestStore s(Kind::Mxml);
        s.setText("a");
        ASSERT_EQ(s.serialize(transfer.c_str()), 0);
    }
    // Holds the label that run looks for, the step expected for a bad name and the call itself.
    // renameStore appears twice because its two names fail at different steps, 11 and 12.
    struct Operation {
        const char* func;
        int step;
        std::function<int(CTestStore&, const char*)> call;
    } operations[] = {
        {"loadStore", 1, [](CTestStore& s, const char* n) { return s.loadStore(n); }},
        {"saveStore", 1, [](CTestStore& s, const char* n) { return s.saveStore(n); }},
        {"deserialize", 1, [&](CTestStore& s, const char* n) { return s.deserialize(transfer.c_str(), n); }},
        {"deleteStore", 11, [](CTestStore& s, const char* n) { return s.deleteStore(n); }},
        {"renameStore", 11, [](CTestStore& s, const char* n) { return s.renameStore(n, "moved"); }},
        {"renameStore", 12, [](CTestStore& s, const char* n) { return s.renameStore("office", n); }},
        {"setSticky", 11, [](CTestStore& s, const char* n) { return s.lockStore(n); }},
        {"setSticky", 11, [](CTestStore& s, const char* n) { return s.unlockStore(n); }},
        {"chtimeStore", 11, [](CTestStore& s, const char* n) { return s.chtimeStore(n, 5); }},
    };
    // Covers empty and dot names, slashes, control characters (0x7F among them) and the suffix
    // ".tmp", which is refused even behind a good name.
    const char* names[] = {"", ".", "..", "a/b", "../x", "../../outside", "x\n", "\x7f", "office.tmp", ".tmp"};
    for (const Operation& op : operations) {
        for (const char* name : names) {
            SCOPED_TRACE(std::string(op.func) + " step " + std::to_string(op.step) + " \"" + name + "\"");
            // Each of the 90 pairs of operation and name gets a new store, so no state carries
            // over from an earlier refusal.
            CTestStore s(Kind::Mxml);
            s.setText("content");
            const Outcome o = run(op.func, [&] { return op.call(s, name); });
            EXPECT_EQ(o.ret, -1);
            EXPECT_EQ(o.step, op.step);
            expectOutsideUntouched();
            EXPECT_EQ(readFile(m_root / "prof/x"), "beside the type folder");
            EXPECT_TRUE(exists(stored("office")));
            // "moved" is the target of the first rename entry, so it would appear if a hostile
            // source had been accepted.
            EXPECT_FALSE(exists(stored("moved")));
        }
    }
}

TEST_F(ListTest, ALinkToAFileOutsideIsNeverFollowed)
{
    // No plant call runs in this test, so the folders are made by hand, the parent first.
    ASSERT_EQ(::mkdir((m_root / "prof").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(folder().c_str(), 0755), 0);
    for (Kind kind : {Kind::Mxml, Kind::File, Kind::FileSpec}) {
        SCOPED_TRACE(kindName(kind));
        // The link is made anew for each kind; the rename and delete at the end of the round clear
        // the name again.
        ASSERT_EQ(::symlink(outside().c_str(), stored("link").c_str()), 0);
        CTestStore s(kind);
        ASSERT_EQ(s.listStore(), 0);
        EXPECT_EQ(s.getListSize(), 0);
        Outcome o = run("loadStore", [&] { return s.loadStore("link"); });
        // A link gives step 21, while a name that does not exist gives 101.
        EXPECT_EQ(o.step, 21);
        EXPECT_EQ(s.m_text, "");
        EXPECT_EQ(run("setSticky", [&] { return s.lockStore("link"); }).step, 12);
        EXPECT_EQ(run("setSticky", [&] { return s.unlockStore("link"); }).step, 12);
        EXPECT_EQ(run("chtimeStore", [&] { return s.chtimeStore("link", 5); }).step, 12);
        expectOutsideUntouched();
        // The time passed to chtimeStore was 5, so finding it on the target would mean that the
        // link was followed.
        EXPECT_EQ(statOf(outside()).st_mtime != 5, true);

        // Renaming and deleting act on the link itself.
        ASSERT_EQ(s.renameStore("link", "moved"), 0);
        // This works because statOf reports on the link itself and not on its target.
        EXPECT_TRUE(S_ISLNK(statOf(stored("moved")).st_mode));
        ASSERT_EQ(s.deleteStore("moved"), 0);
        EXPECT_FALSE(exists(stored("moved")));
        expectOutsideUntouched();
    }
    // Saving over a link replaces the link (XML and raw) or is refused.
    for (Kind kind : {Kind::Mxml, Kind::File, Kind::FileSpec}) {
        SCOPED_TRACE(std::string("save ") + kindName(kind));
        ASSERT_EQ(::symlink(outside().c_str(), stored("link").c_str()), 0);
        CTestStore s(kind);
        s.setText("new");
        const int ret = s.saveStore("link");
        // FileSpec refuses to save over the link; the other two succeed and put a new file in its
        // place. In both cases the target keeps its content.
        EXPECT_EQ(ret, kind == Kind::FileSpec ? -1 : 0);
        expectOutsideUntouched();
        // Clears whatever stands at the name now, a link or a new file, so that the next round can
        // create its link.
        std::remove(stored("link").c_str());
    }
}

// A FIFO, a folder or a link to a FIFO at a name of a store of files: every
// operation on it fails at once, with no writer to wait for, and what stands
// there stays as it was; a save over the FIFO or the folder is refused too
// (one over a link replaces the link, as above).
TEST_F(ListTest, ANameThatIsNoRegularFileIsRefusedAtOnce)
{
    ASSERT_EQ(::mkdir((m_root / "prof").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(folder().c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(stored("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(stored("folder").c_str(), 0755), 0);
    ASSERT_EQ(::symlink(stored("fifo").c_str(), stored("to-fifo").c_str()), 0);
    // Type and permission bits are compared as one value, so both a replaced entry and a changed
    // mode are noticed.
    const auto typeOf = [&](const char* name) { return statOf(stored(name)).st_mode & (S_IFMT | 07777); };
    const mode_t fifo = typeOf("fifo");
    const mode_t folderMode = typeOf("folder");
    for (Kind kind : {Kind::Mxml, Kind::File}) {
        for (const char* name : {"fifo", "folder", "to-fifo"}) {
            SCOPED_TRACE(std::string(kindName(kind)) + " " + name);
            CTestStore s(kind);
            EXPECT_EQ(s.loadStore(name), -1);
            EXPECT_EQ(s.m_text, "");
            EXPECT_EQ(run("setSticky", [&] { return s.lockStore(name); }).step, 12);
            EXPECT_EQ(run("chtimeStore", [&] { return s.chtimeStore(name, 5); }).step, 12);
            // Saving over the link would replace it, and the next kind and the check after the
            // loop still need it.
            if (std::strcmp(name, "to-fifo") != 0) {
                s.setText("new");
                EXPECT_EQ(s.saveStore(name), -1);
            }
        }
        // Checked after each kind, so a change is traced to the kind that caused it.
        EXPECT_EQ(typeOf("fifo"), fifo);
        EXPECT_EQ(typeOf("folder"), folderMode);
        EXPECT_TRUE(S_ISLNK(statOf(stored("to-fifo")).st_mode));
    }
}

TEST_F(ListTest, ALinkToAFolderInsideAPathSpecStoreIsNeverEntered)
{
    plant(Kind::PathSpec, "real", "inside");
    ASSERT_EQ(::symlink((m_root / "outdir").c_str(), stored("dirlink").c_str()), 0);
    ASSERT_EQ(::symlink(stored("real").c_str(), stored("innerlink").c_str()), 0);
    CTestStore s(Kind::PathSpec);
    ASSERT_EQ(s.listStore(), 0);
    // Only "real" is listed. A link is left out even if it points to a folder of the same store,
    // as "innerlink" does.
    EXPECT_EQ(listed(s).size(), 1u);
    EXPECT_EQ(run("loadStore", [&] { return s.loadStore("dirlink"); }).step, 21);
    s.setText("overwrite");
    // Saving has a step of its own for this, 401, while loading stops at 21 and locking at 12.
    EXPECT_EQ(run("saveStore", [&] { return s.saveStore("dirlink"); }).step, 401);
    EXPECT_EQ(run("setSticky", [&] { return s.lockStore("dirlink"); }).step, 12);
    // Deleting a PathSpec name removes a folder tree, so following a link here would empty its
    // target. "innerlink" leads to "real", whose content must survive.
    ASSERT_EQ(s.deleteStore("dirlink"), 0);
    ASSERT_EQ(s.deleteStore("innerlink"), 0);
    EXPECT_FALSE(exists(stored("dirlink")));
    EXPECT_EQ(readFile(stored("real") + "/content"), "inside");
    expectOutsideUntouched();
}

TEST_F(ListTest, ARootTooLongForItsPathsFailsAndReadsNothing)
{
    std::string root = m_root.path();
    // Pads the root to exactly 250 characters. The subtraction is unsigned, so m_root's own path
    // must not be longer than that.
    root += std::string(250 - root.size(), 'p');
    ASSERT_EQ(root.size(), 250u);
    ::setenv("STORAGE_PATHPREF", root.c_str(), 1);
    CTestStore s(Kind::Mxml, kPort, kType, true);
    s.setText("x");
    EXPECT_EQ(run("loadStore", [&] { return s.loadStore("office"); }).step, 21);
    // The failed load has emptied the object, so the text is set again for saveStore.
    s.setText("x");
    EXPECT_EQ(run("saveStore", [&] { return s.saveStore("office"); }).step, 21);
    EXPECT_EQ(run("deleteStore", [&] { return s.deleteStore("office"); }).step, 21);
    EXPECT_EQ(run("renameStore", [&] { return s.renameStore("office", "b"); }).step, 21);
    // Locking and changing the time stop at step 11 here, the step they also use for a bad name;
    // for a good name with no usable file it is 12.
    EXPECT_EQ(run("setSticky", [&] { return s.lockStore("office"); }).step, 11);
    EXPECT_EQ(run("chtimeStore", [&] { return s.chtimeStore("office", 5); }).step, 11);
    // The store has a default entry, yet the failed listing does not become valid on the strength
    // of it.
    EXPECT_EQ(run("listStore", [&] { return s.listStore(); }).step, 23);
    EXPECT_EQ(s.isLISTValid(), 0);
    expectOutsideUntouched();
}

TEST_F(ListTest, ANameChangedAfterTheListingIsStillNeverFollowed)
{
    plant(Kind::Mxml, "office", "x");
    plant(Kind::Mxml, "gone", "x");
    CTestStore s(Kind::Mxml);
    ASSERT_EQ(s.listStore(), 0);
    ASSERT_EQ(s.getListSize(), 2);
    // Between the listing and the operations: one removed, one made a link.
    ASSERT_EQ(::unlink(stored("gone").c_str()), 0);
    ASSERT_EQ(::unlink(stored("office").c_str()), 0);
    // The name keeps its place in the list but now leads outside, so each operation has to look at
    // the entry again instead of relying on the listing.
    ASSERT_EQ(::symlink(outside().c_str(), stored("office").c_str()), 0);

    EXPECT_EQ(run("setSticky", [&] { return s.lockStore("office"); }).step, 12);
    EXPECT_EQ(run("chtimeStore", [&] { return s.chtimeStore("office", 5); }).step, 12);
    EXPECT_EQ(run("loadStore", [&] { return s.loadStore("office"); }).step, 21);
    EXPECT_EQ(run("setSticky", [&] { return s.lockStore("gone"); }).step, 12);
    // A vanished file gives 101, unlike the 21 for the link above, so the two changes can be told
    // apart.
    EXPECT_EQ(run("loadStore", [&] { return s.loadStore("gone"); }).step, 101);
    EXPECT_EQ(run("deleteStore", [&] { return s.deleteStore("gone"); }).step, 21);
    // Deleting succeeds because it removes the link itself.
    ASSERT_EQ(s.deleteStore("office"), 0);
    expectOutsideUntouched();
    EXPECT_EQ(s.getListSize(), 2);  // the list is a snapshot
}

}  // namespace
