// The module's store manager and its HTML report classes: the registered
// types and titles, the search types by module name, the factory's pairs,
// the report name filter, and reports loaded and dumped byte for byte.
#include "base/kestacfg.h"
#include "base/tests/support/BaseTestSupport.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "module-ui/store/SdhAppModule.h"
#include "module-ui/store/SdhStoreClasses.h"
#include "store/BrennUnitOptions.h"
#include "store/KestaSettingStores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using qotest::readFile;
using qotest::writeFile;

// A root prefix of its own and the module manager under a module name.
class BrennStore : public ::testing::Test {
protected:
    // The root prefix is written before useModule builds the manager, so the paths the tests ask
    // for lie in this test's temporary directory. Starting with "2g5" gives each test the module
    // whose report types are searchable; a test that needs another name calls useModule again.
    void SetUp() override
    {
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.path().c_str());
        useModule("2g5");
    }
    // The prefix, the module name and the type maps are process globals and outlive the fixture.
    // The manager goes first, while they still hold its values; then the maps are emptied, the
    // name returns to "sdh" and the prefix to an empty string, so that the next test doesn't
    // inherit them.
    void TearDown() override
    {
        m_manager.reset();
        CStoreManager_base::resetStoreStrMAP();
        std::strcpy(g_szSDH_appmodule, "sdh");
        kesta_fakeroot[0] = '\0';
    }

    // Changing the name alone isn't enough: the manager is rebuilt under it. The order matters.
    // The old manager goes, the maps are emptied because a filled map refuses a second
    // registration, the name is written, and only then is the new manager constructed and
    // initialised.
    void useModule(const char* module)
    {
        m_manager.reset();
        CStoreManager_base::resetStoreStrMAP();
        std::snprintf(g_szSDH_appmodule, sizeof g_szSDH_appmodule, "%s", module);
        m_manager = std::make_unique<CBrennStoreManager_base>();
        m_manager->initManager();
    }

    // The caller owns what the factory returns. A pair the factory doesn't make comes back as a
    // null pointer, so the result tests false.
    std::unique_ptr<CStoreOBJ_base> make(int port, int type)
    {
        return std::unique_ptr<CStoreOBJ_base>(m_manager->allocStoreOBJ(port, type));
    }

    // The list arrives through an out parameter as a malloc'ed array that the caller must release
    // with free. With an empty list the loop is skipped, and free accepts a pointer that is still
    // null. The entries must say kind 2 and port 0 whichever kind was asked for, so a query for
    // 101 also gets entries of kind 2.
    std::vector<int> searchTypes(int kind)
    {
        stSearchType* types = nullptr;
        int count = 0;
        EXPECT_EQ(m_manager->storeSearch_ListTypes(kind, &types, &count), 0);
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(types[i].kind, 2);
            EXPECT_EQ(types[i].port, 0);
            ids.push_back(types[i].type);
        }
        std::free(types);
        return ids;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CBrennStoreManager_base> m_manager;
};

// Of the three names only "2g5" has search types and the prefix "ostrum"; "sdh" and the empty name
// get an empty list and "brenn". Kinds 2 and 101 must give the same list.
TEST_F(BrennStore, ModuleNameChoosesSearchTypesAndStringTablePrefix)
{
    // The vectors are compared element by element, so the order counts as well: 32005 comes
    // second, not fifth.
    const std::vector<int> results = {32001, 32005, 32002, 32003, 32004, 32006};
    const struct {
        const char* module;
        std::vector<int> kind2;
        const char* prefix;
    } cases[] = {{"2g5", results, "ostrum"}, {"sdh", {}, "brenn"}, {"", {}, "brenn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        useModule(c.module);
        // The buffer starts as "x" so that the empty module name is a real check: the call has to
        // write an empty string, not leave the buffer as it was.
        char name[KESTA_MODNAME_SIZE] = "x";
        EXPECT_EQ(m_manager->getAppModName(name), 0);
        EXPECT_STREQ(name, c.module);
        char prefix[KESTA_MODNAME_SIZE] = "";
        EXPECT_EQ(m_manager->getStrTablePref(prefix), 0);
        EXPECT_STREQ(prefix, c.prefix);
        EXPECT_EQ(searchTypes(2), c.kind2);
        EXPECT_EQ(searchTypes(101), c.kind2);
        // None of the platform's lists of profiles or screen captures.
        EXPECT_EQ(searchTypes(1), std::vector<int>{});
        EXPECT_EQ(searchTypes(3), std::vector<int>{});
        // The single query must agree with the list: 32001 on port 0 is found under "2g5" and not
        // under the two names with empty lists.
        EXPECT_EQ(m_manager->isWithSearchType(0, 32001), c.kind2.empty() ? 0 : 1);
        EXPECT_EQ(m_manager->isWithSearchType(1002, 10101), 0);
    }
    // A null buffer is accepted and still reported as success.
    EXPECT_EQ(m_manager->getAppModName(nullptr), 0);
    EXPECT_EQ(m_manager->getStrTablePref(nullptr), 0);
}

TEST_F(BrennStore, ModuleTypesAreRegisteredAfterThePlatformsWithTheirTitles)
{
    // The rows stand in registration order, which isn't numeric: 32001 comes last. The profile
    // types and 32000 have a key but an empty title, while the six reports have both.
    const struct {
        int id;
        const char* key;
        const char* title;
    } types[] = {
        {30001, "brenn-prof", ""},
        {30002, "brenn-ds1-prof", ""},
        {30003, "brenn-ds3-prof", ""},
        {30004, "brenn-sonet-prof", ""},
        {32000, "brenn-rslt", ""},
        {32002, "sdh-jit", "SDH/PDH Jitter Result"},
        {32003, "sdh-mtj", "SDH/PDH MTJ Result"},
        {32004, "sdh-jtf", "SDH/PDH JTF Result"},
        {32005, "sdh-wan", "SDH/PDH Wander Result"},
        {32006, "sdh-pulse", "PDH Pulse Mask Result"},
        {32001, "sdh-bert", "OTN/SDH/PDH BERT Result"},
    };
    // The platform's come first, the module's follow in this order.
    const int platform = g_iMAPType2Str_size - static_cast<int>(std::size(types));
    // The module's entries are the last eleven of the table, so platform is the index of the first
    // of them: with 40 entries in all it would be 29. The assertion stops the test before the loop
    // could index in front of the table.
    ASSERT_GT(platform, 0);
    EXPECT_STREQ(g_pMAPType2Str[0].key, "kestaprofs-setting");
    for (size_t i = 0; i < std::size(types); ++i) {
        SCOPED_TRACE(types[i].key);
        EXPECT_EQ(g_pMAPType2Str[platform + i].id, types[i].id);
        EXPECT_EQ(CStoreManager_base::typeStr2typeID(types[i].key), types[i].id);
        EXPECT_STREQ(CStoreManager_base::typeID2typeStr(types[i].id), types[i].key);
        EXPECT_STREQ(CStoreManager_base::typeID2typeTitle(types[i].id), types[i].title);
    }
    // The platform's ports stay; port 0 has no key.
    EXPECT_EQ(CStoreManager_base::portStr2portID("manport"), 1002);
    EXPECT_STREQ(CStoreManager_base::portID2portStr(0), "");
    // A second registration is refused and changes nothing.
    const int count = g_iMAPType2Str_size;
    EXPECT_EQ(m_manager->initStoreStrMAP(), 0);
    EXPECT_EQ(g_iMAPType2Str_size, count);
}

// A report type is made for port 0 only; the same type on port 1 or 201 gives null. Each object
// must also name its own folder, which keeps the six kinds of report apart on disk.
TEST_F(BrennStore, FactoryMakesTheHtmlReportsOfPortZeroOnly)
{
    const struct {
        int type;
        const char* path;
    } reports[] = {{32001, "html-files/bert"}, {32002, "html-files/jit"}, {32003, "html-files/mtj"},
                   {32004, "html-files/jtf"},  {32005, "html-files/wan"}, {32006, "html-files/pulse"}};
    for (const auto& r : reports) {
        SCOPED_TRACE(r.type);
        auto obj = make(0, r.type);
        ASSERT_TRUE(obj);
        EXPECT_NE(dynamic_cast<CSdhStore_HtmlResult*>(obj.get()), nullptr);
        EXPECT_EQ(obj->getStoreType(), r.type);
        EXPECT_EQ(obj->getStorePortID(), 0);
        EXPECT_EQ(obj->isMxmlStore(), 0);
        EXPECT_EQ(obj->isFileStore(), 1);
        char path[256] = "";
        EXPECT_EQ(obj->getSavePath(path), 0);
        EXPECT_STREQ(path, r.path);
        char file[256] = "";
        // The absolute path is built from the root prefix, "/home/", the module name, the save
        // path and the file name. For 32001 that is the root followed by
        // /home/2g5/html-files/bert/office.html.
        EXPECT_EQ(obj->getAbsSavePath("office.html", file), 0);
        EXPECT_EQ(file, m_root.path() + "/home/2g5/" + r.path + "/office.html");
        EXPECT_FALSE(make(1, r.type));
        EXPECT_FALSE(make(201, r.type));
    }
    // The temporary unique_ptr lives until the end of the full expression, so the cast pointer is
    // compared while its object still exists.
    EXPECT_NE(dynamic_cast<CSdhResult_PulseHtml*>(make(0, 32006).get()), nullptr);
    // Being registered doesn't mean being made: 30001 to 30004 and 32000 have keys in the type
    // table, yet the factory returns null for them, just as for 32007 and 0, which the module
    // doesn't register.
    for (int type : {30001, 30002, 30003, 30004, 32000, 32007, 0})
        EXPECT_FALSE(make(0, type)) << type;
    // The platform's pairs are the platform's.
    EXPECT_NE(dynamic_cast<CKestaProfile_KestaProfs*>(make(0, 10010).get()), nullptr);
    // The returned options object must be the one the global points to, not a second instance. The
    // cast brings both pointers to the base type for the comparison, and the unique_ptr deletes
    // the object when the test ends.
    auto options = std::unique_ptr<CKestaUnitOptions>(m_manager->allocOptionOBJ());
    EXPECT_EQ(static_cast<CKestaUnitOptions*>(g_pBrennUnitOptions), options.get());

    char pref[256] = "";
    // These classes are constructed directly, without the factory. The strings they return equal
    // the keys registered for types 32000 and 30001.
    CSdhResult_BertHtml bert(0);
    EXPECT_EQ(bert.getModRsltSavePref(pref), 0);
    EXPECT_STREQ(pref, "brenn-rslt");
    CSdhStore_Profile profile(0);
    EXPECT_EQ(profile.getModProfSavePref(pref), 0);
    EXPECT_STREQ(pref, "brenn-prof");
    CSdhStore_Result result(0);
    EXPECT_EQ(result.getModRsltSavePref(pref), 0);
    EXPECT_STREQ(pref, "brenn-rslt");
}

// The ending is compared without regard to case and needs at least one character before it, so
// ".html" alone is refused. It must also be the real end of the name, which rules out
// "report.html.bak". The second argument, 0 or 1, makes no difference here.
TEST_F(BrennStore, ReportNamesAreKnownByTheirEnding)
{
    CSdhResult_BertHtml bert(0);
    // 95 letters and the 5 of ".html" make 100 characters. The name filter accepts that length;
    // the limit on long names shows up only when a folder is listed.
    const std::string hundred = std::string(95, 'r') + ".html";
    const struct {
        const char* name;
        int valid;
    } cases[] = {
        {"report.html", 1},   {"report.HTML", 1}, {"a.htm", 1}, {"A.HtM", 1},
        {hundred.c_str(), 1}, {".html", 0},       {".htm", 0},  {"report.html.bak", 0},
        {"report.txt", 0},    {"html", 0},        {"", 0},      {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        EXPECT_EQ(bert.isValidListName(c.name, 0), c.valid);
        EXPECT_EQ(bert.isValidListName(c.name, 1), c.valid);
    }
}

TEST_F(BrennStore, ListingTakesReportsThatFitAListUnit)
{
    const std::string folder = m_root.path() + "/home/2g5/html-files/bert";
    std::filesystem::create_directories(folder);
    // This is the longest name that is listed. The same name with "x" in front has 64 characters
    // and must be left out, although its ending is valid.
    const std::string longest = std::string(58, 'l') + ".html";  // 63 characters
    for (const std::string& name : {std::string("office.html"), std::string("lab.HTM"), longest, "x" + longest,
                                    std::string("notes.txt"), std::string(".html")})
        writeFile(folder + "/" + name, "<html></html>");
    // A directory and a symbolic link, both with a valid ending, must be missing from the result:
    // the name alone doesn't make an entry, even when the link points to a listed report.
    std::filesystem::create_directory(folder + "/folder.html");
    std::filesystem::create_symlink(folder + "/office.html", folder + "/link.html");

    auto obj = make(0, 32001);
    ASSERT_EQ(obj->listStore(), 0);
    std::vector<std::string> names;
    for (int i = 0; i < obj->getListSize(); ++i) {
        qostore_list_unit unit;
        ASSERT_EQ(obj->getListUnit(i, &unit), 0);
        EXPECT_EQ(unit.port, 0);
        EXPECT_EQ(unit.storetype, 32001);
        EXPECT_EQ(unit.embed_flag, 0);
        // Each file was written with "<html></html>", 6 + 7 = 13 bytes.
        EXPECT_EQ(unit.save_size, 13);
        names.push_back(unit.name);
    }
    // Directory order isn't defined, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lab.HTM", longest, "office.html"}));
}

TEST_F(BrennStore, ReportsLoadAndDumpByteForByte)
{
    const std::string folder = m_root.path() + "/home/2g5/html-files/jit";
    std::filesystem::create_directories(folder);
    // The filler i * 7 % 256 runs through all 256 byte values because 7 and 256 share no factor,
    // and its first byte is zero. Code that treated the report as a C string would stop there,
    // after 12 characters. The whole report is 12 + 70000 + 15 = 70027 bytes.
    std::string report = "<html><body>";
    for (int i = 0; i < 70000; ++i)
        report += static_cast<char>(i * 7 % 256);
    report += "</body></html>\n";
    const struct {
        const char* name;
        std::string content;
    } cases[] = {{"empty.html", ""}, {"one.html", "x"}, {"big.html", report}};
    // One object loads all three files in turn, so each load has to replace the content of the one
    // before. The empty file comes first and must count as a valid load of length 0.
    auto obj = make(0, 32002);
    auto* html = dynamic_cast<CKestaStore_HtmlResult*>(obj.get());
    ASSERT_NE(html, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder + "/" + c.name, c.content);
        ASSERT_EQ(obj->loadStore(c.name), 0);
        EXPECT_EQ(obj->isOBJValid(), 1);
        EXPECT_EQ(html->getContentLength(), static_cast<int32_t>(c.content.size()));
        const std::string out = m_root.path() + "/out.html";
        FILE* f = std::fopen(out.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(obj->dumpStore(f, ""), 0);
        // Closing the stream flushes its buffer; the file has to be complete before readFile
        // compares it.
        std::fclose(f);
        EXPECT_EQ(readFile(out), c.content);
    }
    // After cleanup there is neither length nor pointer. In that state a missing file gives -1,
    // and a dump to a null stream returns 0.
    obj->cleanup();
    EXPECT_EQ(html->getContentLength(), 0);
    EXPECT_EQ(html->getContentPtr(), nullptr);
    EXPECT_EQ(obj->loadStore("missing.html"), -1);
    EXPECT_EQ(obj->onDumpImpl(nullptr, ""), 0);
}

TEST_F(BrennStore, AReportThatCannotBeReadFailsToLoadAndHoldsNothing)
{
    const std::string folder = m_root.path() + "/home/2g5/html-files/bert";
    std::filesystem::create_directories(folder + "/x.html");  // opens, but reading it is an error
    writeFile(folder + "/good.html", "<html>good</html>");
    auto obj = make(0, 32001);
    auto* html = dynamic_cast<CKestaStore_HtmlResult*>(obj.get());
    ASSERT_NE(html, nullptr);

    // The good report is loaded first so that the failing load has something to drop: afterwards
    // the object is invalid and its old content is gone.
    ASSERT_EQ(obj->loadStore("good.html"), 0);
    EXPECT_EQ(obj->loadStore("x.html"), -1);
    EXPECT_EQ(obj->isOBJValid(), 0);
    EXPECT_EQ(html->getContentLength(), 0);
    EXPECT_EQ(html->getContentPtr(), nullptr);

    // The hook itself: a read error, no file, a file without status.
    FILE* dir = std::fopen((folder + "/x.html").c_str(), "rb");
    ASSERT_NE(dir, nullptr);
    EXPECT_NE(html->onLoadImpl(dir, "x.html"), 0);
    std::fclose(dir);
    EXPECT_NE(html->onLoadImpl(static_cast<FILE*>(nullptr), "x.html"), 0);
    FILE* closed = std::fopen((folder + "/good.html").c_str(), "rb");
    ASSERT_NE(closed, nullptr);
    // This load puts 17 bytes (6 + 4 + 7) into the object, so the length of 0 checked further down
    // proves that the failing call released them.
    ASSERT_EQ(html->onLoadImpl(closed, "good.html"), 0);
    EXPECT_EQ(html->getContentLength(), 17);
    // The duplicate gives the second stream a descriptor of its own, which survives the fclose of
    // the first. Closing that descriptor underneath the stream then leaves a non-null FILE whose
    // status can't be queried.
    FILE* pipeEnd = ::fdopen(::dup(::fileno(closed)), "rb");
    std::fclose(closed);
    ASSERT_NE(pipeEnd, nullptr);
    ::close(::fileno(pipeEnd));  // its status can no longer be read
    EXPECT_NE(html->onLoadImpl(pipeEnd, "good.html"), 0);
    EXPECT_EQ(html->getContentLength(), 0) << "nothing half held after a failure";
    // The descriptor is already closed; this call is still needed to release the stream object.
    std::fclose(pipeEnd);

    // The next good load is whole again.
    ASSERT_EQ(obj->loadStore("good.html"), 0);
    EXPECT_EQ(html->getContentLength(), 17);
}

}  // namespace
