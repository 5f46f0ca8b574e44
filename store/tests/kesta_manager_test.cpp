// The platform store manager: its registration table, the feature hooks
// around it, the factory, the search types and their listings, and the
// language switch with built test modules.
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/KestaStoreManager.h"
#include "store/KestaUnitOptions.h"
#include "store/strtable/QuorStrTable.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using storetest::CTestStore;
using storetest::Kind;

namespace {

struct SFeatureObject {
    std::string feature;
    int port;
    int type;
    Kind kind;
};

// The manager with every feature hook recorded and some pairs owned by hooks.
class CHookedManager : public CKestaStoreManager {
public:
    int initStorePrepare() override
    {
        m_calls.push_back("prepare");
        return 0;
    }
#define KESTA_STORE_FEATURE(Name)                                                \
    int initStoreStrMAP_##Name() override                                        \
    {                                                                            \
        m_calls.push_back("strmap:" #Name);                                      \
        m_typesAtHooks = g_iMAPType2Str_size;                                    \
        return 0;                                                                \
    }                                                                            \
    int initStoreSearch_##Name() override                                        \
    {                                                                            \
        m_calls.push_back("search:" #Name);                                      \
        m_searchAtHooks = isWithSearchType(1002, 12106);                         \
        return 0;                                                                \
    }                                                                            \
    CStoreOBJ_base* allocStoreOBJ_##Name(int port, int type) override            \
    {                                                                            \
        for (const SFeatureObject& o : m_objects)                                \
            if (o.feature == #Name && o.port == port && o.type == type)          \
                return new CTestStore(o.kind, port, type, o.kind == Kind::Mxml); \
        return nullptr;                                                          \
    }
#include "store/KestaStoreFeatures.def"
#undef KESTA_STORE_FEATURE

    std::vector<std::string> m_calls;
    std::vector<SFeatureObject> m_objects;
    int m_typesAtHooks = -1;
    int m_searchAtHooks = -1;
};

class KestaManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CStoreManager_base::resetStoreStrMAP();
        ::setenv("STORAGE_PATHPREF", m_root.path().c_str(), 1);
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.path().c_str());
    }
    void TearDown() override
    {
        CStoreManager_base::resetStoreStrMAP();
        ::unsetenv("STORAGE_PATHPREF");
        kesta_fakeroot[0] = '\0';
    }

    qotest::TempDir m_root;
};

// ---- registration ----

struct SId {
    int id;
    const char* key;
    const char* title;
};

TEST_F(KestaManagerTest, InitRegistersThePlatformsPortsAndTypesInOrder)
{
    CKestaStoreManager manager;
    ASSERT_EQ(0, manager.initManager());
    const SId ports[] = {{1002, "manport", "Management Port"},
                         {1003, "wifiport", "Wifi Port"},
                         {1004, "bthport", "Bluetooth Port"},
                         {1005, "dcardport", "Datacard Port"}};
    const SId types[] = {
        {10010, "kestaprofs-setting", "Kesta Apps Setting"},
        {10020, "lumo-appsinfo", "Lumo Apps Setting"},
        {10030, "kestaglobal-setting", "Kesta Global Setting"},
        {10031, "kestara-setting", "kestara-setting"},
        {10032, "advsave-setting", "advsave-setting"},
        {10000, "binprof-example", "Sample Binary Profile"},
        {10001, "xmlprof-exmaple", "Sample Xml Profile"},
        {12000, "binrslt-example", "Sample Binary Result"},
        {12001, "xmlrslt-example", "Sample Xml Result"},
        {12009, "scrcap", "Screen Capture"},
        {10101, "network-setup", "Network Setup"},
        {10102, "ipping-setup", "Ping Setup"},
        {10103, "iptrace-setup", "Trace Route Setup"},
        {10104, "iparpwiz-setup", "ARP Wiz Setup"},
        {10105, "ipftpget-setup", "FTP Download Setup"},
        {10106, "ipftpput-setup", "FTP Upload Setup"},
        {10107, "ipbrowser-setup", "Web Browser Setup"},
        {10108, "iphttpget-setup", "HTTP Test Setup"},
        {10109, "tcpthrpt-setup", "TCP Throughput Setup"},
        {10111, "pcap-setup", "Packet Capture Setup"},
        {10110, "nwdisc-setup", "nwdisc-setup"},
        {12100, "network-status", "Network Status"},
        {12101, "ipping-result", "Ping Result"},
        {12102, "iptrace-result", "Trace Route Result"},
        {12103, "iparpwiz-result", "ARP Wiz Result"},
        {12104, "ipftpget-result", "FTP Download Result"},
        {12105, "ipftpput-result", "FTP Upload Result"},
        {12106, "iphttpget-result", "HTTP Test Result"},
        {12107, "tcpthrpt-result", "TCP Throughput Result"},
        {12503, "pcap-result", "Packet Capture Result"},
        {12501, "nwdisc-result", "DarAda Discovery Result"},
        {12502, "nwcabletest-result", "DarAda Cable Test Result"},
    };
    struct STable {
        const char* what;
        const _qostore_strmapunit* table;
        int count;
        const SId* rows;
        size_t rowCount;
    };
    for (const STable& t : {STable{"ports", g_pMAPPort2Str, g_iMAPPort2Str_size, ports, std::size(ports)},
                            STable{"types", g_pMAPType2Str, g_iMAPType2Str_size, types, std::size(types)}}) {
        SCOPED_TRACE(t.what);
        // The features' types follow the platform's (store/features).
        if (t.rows == types) {
            ASSERT_LE(static_cast<int>(t.rowCount), t.count);
        } else {
            ASSERT_EQ(static_cast<int>(t.rowCount), t.count);
        }
        for (size_t i = 0; i < t.rowCount; ++i) {
            SCOPED_TRACE(t.rows[i].key);
            EXPECT_EQ(t.rows[i].id, t.table[i].id);
            EXPECT_STREQ(t.rows[i].key, t.table[i].key);
            EXPECT_STREQ(t.rows[i].title, t.table[i].title);
        }
    }
}

TEST_F(KestaManagerTest, FeatureHooksComeAfterThePlatformsOwnRegistrationsAndSearchTypes)
{
    CHookedManager manager;
    ASSERT_EQ(0, manager.initManager());
    const std::vector<std::string> order = {"prepare",       "strmap:ext1",      "strmap:voip",    "strmap:iptv",
                                            "strmap:wifi",   "strmap:bluetooth", "strmap:netpcap", "search:ext1",
                                            "search:voip",   "search:iptv",      "search:wifi",    "search:bluetooth",
                                            "search:netpcap"};
    EXPECT_EQ(order, manager.m_calls);
    EXPECT_EQ(32, manager.m_typesAtHooks);
    EXPECT_EQ(1, manager.m_searchAtHooks);
}

TEST_F(KestaManagerTest, ModuleNamesAndPaths)
{
    CKestaStoreManager manager;
    char text[256];
    EXPECT_EQ(0, manager.getAppModName(text));
    EXPECT_STREQ("kesta", text);
    EXPECT_EQ(0, manager.getStrTablePref(text));
    EXPECT_STREQ("kesta", text);
    EXPECT_EQ(0, manager.getAppResPath(text));
    EXPECT_EQ(m_root.path() + "/usr/local/kesta/share/res", text);
    EXPECT_STREQ("en", manager.getLangAbbr());
    std::unique_ptr<CKestaUnitOptions> options(manager.allocOptionOBJ());
    ASSERT_NE(nullptr, options);
    EXPECT_EQ(nullptr, options->getKestaAbout());
}

// ---- the factory ----

TEST_F(KestaManagerTest, TheFirstFeatureHookThatAnswersMakesTheObject)
{
    CHookedManager manager;
    manager.initManager();
    manager.m_objects = {{"wifi", 3, 777, Kind::File},
                         {"voip", 3, 777, Kind::Mxml},
                         {"netpcap", 4, 777, Kind::File},
                         {"ext1", 5, 10101, Kind::File}};
    struct Case {
        int port, type;
        bool made;
        Kind kind;
        const char* logged;
    };
    const Case cases[] = {
        {3, 777, true, Kind::Mxml, "voip store object("},
        {4, 777, true, Kind::File, "netpcap store object("},
        {5, 10101, true, Kind::File, "ext1 store object("},
        {6, 777, false, Kind::None, nullptr},
        // A type without a row on any port; the network records' rows are
        // in the factory tests of the records.
        {1002, 12107, false, Kind::None, nullptr},
        {0, 12000, false, Kind::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + "/" + std::to_string(c.type));
        CStoreOBJ_base* obj = nullptr;
        const std::string log = storetest::runLogged(
                                    "", [&] { return (obj = manager.allocStoreOBJ(c.port, c.type)) ? 0 : -1; }, 2)
                                    .log;
        std::unique_ptr<CStoreOBJ_base> owned(obj);
        ASSERT_EQ(c.made, obj != nullptr);
        if (!c.made) {
            EXPECT_EQ("", log);
            continue;
        }
        EXPECT_EQ(c.kind, static_cast<CTestStore*>(obj)->m_kind);
        EXPECT_EQ(c.port, obj->getStorePortID());
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        EXPECT_NE(std::string::npos, log.find("inf(")) << log;
    }
}

// ---- search types ----

TEST_F(KestaManagerTest, AddSearchTypeRefusesBadAndRepeatedPairs)
{
    CKestaStoreManager manager;
    manager.initManager();
    struct Case {
        const char* what;
        int kind, port, type, ret;
    };
    const Case cases[] = {
        {"negative kind", -1, 0, 777, -1},
        {"negative port", 1, -1, 777, -1},
        {"type 0", 1, 0, 0, -1},
        {"pair under another kind", 2, 1002, 10101, -1},
        {"pair under its kind", 1, 1002, 10101, -1},
        {"a new pair", 2, 1003, 10101, 0},
        {"the new pair again", 1, 1003, 10101, -1},
        {"kind 0 and port 0", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.ret, manager.addSearchType(c.kind, c.port, c.type));
    }
    EXPECT_EQ(1, manager.isWithSearchType(1003, 10101));
    EXPECT_EQ(0, manager.isWithSearchType(1003, 10102));
    stSearchType* all = nullptr;
    int count = 0;
    ASSERT_EQ(0, manager.storeSearch_ListTypes(KESTA_SEARCH_ALL, &all, &count));
    EXPECT_EQ(17, count);
    std::free(all);
}

TEST_F(KestaManagerTest, ListTypesGivesTheEntriesOfOneKindInOrder)
{
    CKestaStoreManager manager;
    manager.initManager();
    struct Case {
        int kind;
        std::vector<int> types;
    };
    const Case cases[] = {
        {3, {12009}},
        {1, {10101, 10102, 10104, 10103, 10105, 10106, 10108, 10107}},
        {2, {12101, 12103, 12102, 12104, 12105, 12106}},
        {101,
         {12009, 10101, 10102, 10104, 10103, 10105, 10106, 10108, 10107, 12101, 12103, 12102, 12104, 12105, 12106}},
        {4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        stSearchType* types = reinterpret_cast<stSearchType*>(1);
        int count = -1;
        ASSERT_EQ(0, manager.storeSearch_ListTypes(c.kind, &types, &count));
        ASSERT_EQ(static_cast<int>(c.types.size()), count);
        if (c.types.empty()) {
            EXPECT_EQ(nullptr, types);
        }
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(c.types[i], types[i].type);
            EXPECT_EQ(c.types[i] == 12009 ? 0 : 1002, types[i].port);
            EXPECT_EQ(c.kind == 101 ? (i == 0 ? 3 : i < 9 ? 1 : 2) : c.kind, types[i].kind);
        }
        std::free(types);
    }
    EXPECT_EQ(-1, manager.storeSearch_ListTypes(1, nullptr, nullptr));
}

// A stored file of the test store's layout: <prefix>/prof/<type key>/<name>.
void plant(const std::string& root, int type, const std::string& name)
{
    const std::string folder = root + "/prof/" + CStoreManager_base::typeID2typeStr(type);
    std::filesystem::create_directories(folder);
    qotest::writeFile(folder + "/" + name, "x");
}

TEST_F(KestaManagerTest, ListUnitsGathersTheNamesOfEveryTypeOfTheKind)
{
    CHookedManager manager;
    manager.initManager();
    // Objects for four of the platform's search types; of the others only
    // the ping, ARP-wizard, FTP and HTTP profiles of the platform's factory list
    // something, their built-in defaults.
    manager.m_objects = {{"ext1", 0, 12009, Kind::File},
                         {"voip", 1002, 10101, Kind::Mxml},
                         {"iptv", 1002, 10103, Kind::File},
                         {"wifi", 1002, 12102, Kind::File}};
    plant(m_root.path(), 12009, "shot1.png");
    plant(m_root.path(), 12009, "shot2.png");
    plant(m_root.path(), 10101, "lab");
    plant(m_root.path(), 10103, "trace-a");
    plant(m_root.path(), 12102, "trace-b");
    plant(m_root.path(), 12102, "trace-c");
    struct Case {
        int kind;
        // Types in order, each with its names.
        std::vector<std::pair<int, std::set<std::string>>> types;
    };
    const std::set<std::string> captures = {"shot1.png", "shot2.png"}, setups = {"Default", "lab"},
                                traces = {"trace-a"}, results = {"trace-b", "trace-c"};
    const Case cases[] = {
        {3, {{12009, captures}}},
        {1,
         {{10101, setups},
          {10102, {"Default"}},
          {10104, {"Default"}},
          {10103, traces},
          {10105, {"Default"}},
          {10106, {"Default"}},
          {10108, {"Default"}},
          {10107, {"Default"}}}},
        {2, {{12102, results}}},
        {101,
         {{12009, captures},
          {10101, setups},
          {10102, {"Default"}},
          {10104, {"Default"}},
          {10103, traces},
          {10105, {"Default"}},
          {10106, {"Default"}},
          {10108, {"Default"}},
          {10107, {"Default"}},
          {12102, results}}},
        {7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        qostore_list_unit* units = nullptr;
        int count = -1;
        ASSERT_EQ(0, manager.storeSearch_ListUnits(c.kind, &units, &count));
        std::vector<std::pair<int, std::set<std::string>>> got;
        for (int i = 0; i < count; ++i) {
            if (got.empty() || got.back().first != units[i].storetype)
                got.push_back({units[i].storetype, {}});
            got.back().second.insert(units[i].name);
            const int kind = units[i].storetype == 12009 ? 3 : units[i].storetype < 12000 ? 1 : 2;
            EXPECT_EQ(kind, units[i].flag_add1) << units[i].name;
            EXPECT_EQ(units[i].storetype == 12009 ? 0 : 1002, units[i].port) << units[i].name;
        }
        EXPECT_EQ(c.types, got);
        if (count == 0) {
            EXPECT_EQ(nullptr, units);
        }
        std::free(units);
    }
}

// ---- the language switch ----

// The built modules by name ("de", "en", and the broken ones).
std::map<std::string, std::string> fixtureModules()
{
    std::map<std::string, std::string> modules;
    std::istringstream list(STORE_FIXTURE_MODULES);
    std::string item;
    while (std::getline(list, item, ','))
        modules[item.substr(0, item.find('='))] = item.substr(item.find('=') + 1);
    return modules;
}

class LanguageSwitchTest : public KestaManagerTest {
protected:
    void SetUp() override
    {
        KestaManagerTest::SetUp();
        std::memcpy(&m_english, &g_QuorStrTable, sizeof m_english);
        std::memcpy(m_heights, g_iQuorFontHeights, sizeof m_heights);
        std::filesystem::create_directories(m_root.path() + "/usr/local/kesta/lib");
    }
    void TearDown() override
    {
        // Whatever a case did, the next one starts in English.
        std::memcpy(&g_QuorStrTable, &m_english, sizeof m_english);
        std::memcpy(g_iQuorFontHeights, m_heights, sizeof m_heights);
        KestaManagerTest::TearDown();
    }

    // Puts the built module `which` where the manager looks for language `lang`.
    void install(const std::string& which, const std::string& lang)
    {
        const auto modules = fixtureModules();
        ASSERT_EQ(1u, modules.count(which)) << which;
        std::filesystem::copy_file(modules.at(which),
                                   m_root.path() + "/usr/local/kesta/lib/kesta_strtable_" + lang + "_table.so",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    storetest::Outcome switchTo(char* lang)
    {
        return storetest::runLogged("switchStrTable", [&] { return m_manager.switchStrTable(3, lang); });
    }

    bool unchanged() const
    {
        return std::memcmp(&m_english, &g_QuorStrTable, sizeof m_english) == 0 &&
               std::memcmp(m_heights, g_iQuorFontHeights, sizeof m_heights) == 0;
    }

    CKestaStoreManager m_manager;
    SQuorStrTable m_english;
    int32_t m_heights[QUOR_FONT_NUMBER];
};

struct SNamed {
    const char* name;
    const char* const* pointer;
};

const SNamed kNamed[] = {
#define QUOR_STRTABLE_NAME(Name, Slot) {#Name, &Name},
#include "store/strtable/QuorStrTableNames.def"
#undef QUOR_STRTABLE_NAME
};

TEST_F(LanguageSwitchTest, ALanguageReachesEveryPointerGlobalAndTheFontHeights)
{
    std::map<std::string, std::string> english;
    for (const SNamed& n : kNamed)
        english[n.name] = *n.pointer;
    install("de", "de");
    install("en", "en");
    char lang[32] = "de";
    const storetest::Outcome s = switchTo(lang);
    ASSERT_EQ(0, s.ret) << s.log;
    EXPECT_STREQ("de", m_manager.getLangAbbr());
    EXPECT_NE(std::string::npos,
              s.log.find("use file " + m_root.path() + "/usr/local/kesta/lib/kesta_strtable_de_table.so"))
        << s.log;
    for (const SNamed& n : kNamed) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ("de:" + english[n.name], *n.pointer);
    }
    EXPECT_STREQ("de:N/A", __quor_strtable__1);
    const int32_t heights[] = {13, 16, 18, 25, 30};
    EXPECT_EQ(0, std::memcmp(heights, g_iQuorFontHeights, sizeof heights));
    // Titles follow the language current at registration.
    m_manager.initStoreStrMAP();
    EXPECT_STREQ("de:Management Port", CStoreManager_base::portID2portTitle(1002));
    EXPECT_STREQ("Sample Xml Profile", CStoreManager_base::typeID2typeTitle(10001));

    // Back to English through its module, with no code given.
    char empty[32] = "";
    const storetest::Outcome back = switchTo(empty);
    ASSERT_EQ(0, back.ret) << back.log;
    EXPECT_STREQ("en", empty);
    EXPECT_STREQ("en", m_manager.getLangAbbr());
    EXPECT_TRUE(unchanged());
}

TEST_F(LanguageSwitchTest, ARefusedModuleOrCodeLeavesEveryTextAsItWas)
{
    struct Case {
        const char* what;
        const char* module;  // installed as language "xx"; null: none
        const char* lang;
        int step;
    };
    const Case cases[] = {
        {"no module", nullptr, "fr", 21},
        {"no text block", "table", "xx", 31},
        {"no size", "size", "xx", 32},
        {"a size counting the tail", "bigsize", "xx", 33},
        {"no font number", "fontnumber", "xx", 41},
        {"no font heights", "fontheights", "xx", 42},
        {"another font number", "otherfontnumber", "xx", 43},
        {"a path", "de", "../de", 1},
        {"upper case", "de", "DE", 1},
        {"one letter", "de", "d", 1},
        {"a word", "de", "deutsch", 1},
    };
    install("de", "de");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.module)
            install(c.module, "xx");
        char lang[32];
        std::snprintf(lang, sizeof lang, "%s", c.lang);
        const storetest::Outcome s = switchTo(lang);
        EXPECT_EQ(-1, s.ret);
        EXPECT_EQ(c.step, s.step) << s.log;
        EXPECT_TRUE(unchanged());
        EXPECT_STREQ("en", m_manager.getLangAbbr());
        EXPECT_STREQ(c.lang, lang);
    }
}

TEST_F(LanguageSwitchTest, NoCodeAsksForTheEnglishModule)
{
    const storetest::Outcome s = switchTo(nullptr);
    EXPECT_EQ(-1, s.ret);
    EXPECT_EQ(21, s.step);
    EXPECT_NE(std::string::npos, s.log.find("kesta_strtable_en_table.so")) << s.log;
    install("en", "en");
    EXPECT_EQ(0, switchTo(nullptr).ret);
    EXPECT_TRUE(unchanged());
}

}  // namespace
