// The unit identity: the about block composed from a fixture tree of the
// platform's files or taken from its cache, the model table, and the hex form
// of the EPROM definition.
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/tests/support/BaseTestSupport.h"
#include "store/BrennUnitOptions.h"
#include "store/KestaUnitOptions.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string field(const uint8_t* about, int offset, int width)
{
    return std::string(reinterpret_cast<const char*>(about + offset),
                       strnlen(reinterpret_cast<const char*>(about + offset), static_cast<size_t>(width)));
}

int32_t buildDate(const uint8_t* about)
{
    const uint8_t* p = about + KESTA_ABOUT_BUILD_DATE;
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// An EPROM definition with the model letters, byte 74 and a serial number.
std::vector<uint8_t> eprom(char b17, char b18, uint8_t b74 = 0, const char* serial = "SN-TC-00001234")
{
    std::vector<uint8_t> e(KESTA_EPROM_SIZE, 0);
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    std::memcpy(e.data(), mac, 6);
    std::memcpy(e.data() + 16, serial, std::strlen(serial));
    std::memcpy(e.data() + 32, "REV-E-BRD-00077", 15);
    e[17] = static_cast<uint8_t>(b17);
    e[18] = static_cast<uint8_t>(b18);
    e[74] = b74;
    return e;
}

std::string hexText(const std::vector<uint8_t>& bytes)
{
    std::string text;
    char pair[3];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        text += pair;
        text += (i % 16 == 15) ? "\n" : " ";
    }
    return text;
}

class UnitOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.path().c_str());
        for (const char* dir :
             {"/usr/local/kesta/lib", "/etc", "/tmp/var/lib", "/tmp/var/etc/tolva-common", "/resv/lumo"})
            std::filesystem::create_directories(m_root.path() + dir);
        const char* tz = std::getenv("TZ");
        m_tz = tz ? tz : "";
        m_hadTz = tz != nullptr;
    }
    void TearDown() override
    {
        kesta_fakeroot[0] = '\0';
        if (m_hadTz)
            ::setenv("TZ", m_tz.c_str(), 1);
        else
            ::unsetenv("TZ");
        tzset();
    }

    std::string at(const std::string& path) const { return m_root.path() + path; }
    void put(const std::string& path, const std::string& text) const { qotest::writeFile(at(path), text); }
    std::string cache() const { return at(KESTA_ABOUT_CACHE_FILE); }

    qotest::TempDir m_root;
    std::string m_tz;
    bool m_hadTz = false;
};

TEST_F(UnitOptionsTest, OnlyACacheOfExactly1024BytesIsTaken)
{
    put("/usr/local/kesta/lib/vendor-info.txt", "VENDOR: Acme\n");
    struct Case {
        size_t size;
        bool taken;
    };
    for (const Case& c : {Case{1023, false}, Case{1024, true}, Case{1025, false}, Case{0, false}}) {
        SCOPED_TRACE(c.size);
        std::string cached(c.size, '\0');
        std::memcpy(&cached[0], "Cached Vendor", std::min<size_t>(c.size, 13));
        put(KESTA_ABOUT_CACHE_FILE, cached);
        CKestaUnitOptions unit;
        ASSERT_EQ(0, unit.selfInit());
        ASSERT_NE(nullptr, unit.getKestaAbout());
        EXPECT_EQ(c.taken ? "Cached Vendor" : "", field(unit.getKestaAbout(), KESTA_ABOUT_SUPPORT_URL, 128));
        EXPECT_EQ(c.taken ? "" : "Acme", field(unit.getKestaAbout(), KESTA_ABOUT_VENDOR, 64));
        // A rejected cache is replaced by the composed block.
        const std::string now = qotest::readFile(cache());
        ASSERT_EQ(1024u, now.size());
        EXPECT_EQ(0, std::memcmp(now.data(), unit.getKestaAbout(), 1024));
    }
}

TEST_F(UnitOptionsTest, ACacheThatIsALinkIsNeitherReadNorWrittenThrough)
{
    const std::string elsewhere = at("/elsewhere.bin");
    const std::string planted(1024, 'P');
    qotest::writeFile(elsewhere, planted);
    ASSERT_EQ(0, ::symlink(elsewhere.c_str(), cache().c_str()));
    put("/usr/local/kesta/lib/vendor-info.txt", "VENDOR: Acme\n");
    CKestaUnitOptions unit;
    unit.selfInit();
    EXPECT_EQ("Acme", field(unit.getKestaAbout(), KESTA_ABOUT_VENDOR, 64));
    EXPECT_EQ(planted, qotest::readFile(elsewhere));
    struct stat st;
    ASSERT_EQ(0, ::lstat(cache().c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(1024, st.st_size);
}

TEST_F(UnitOptionsTest, AnUnwritableCacheOnlyCostsTheCache)
{
    std::filesystem::remove_all(at("/tmp/var/lib"));
    put("/usr/local/kesta/lib/vendor-info.txt", "VENDOR: Acme\n");
    CKestaUnitOptions unit;
    EXPECT_EQ(0, unit.selfInit());
    EXPECT_EQ("Acme", field(unit.getKestaAbout(), KESTA_ABOUT_VENDOR, 64));
    EXPECT_FALSE(std::filesystem::exists(cache()));
}

TEST_F(UnitOptionsTest, VendorLinesGiveTheBareValues)
{
    const std::string longUrl(200, 'u');
    put("/usr/local/kesta/lib/vendor-info.txt", "  VENDOR  :   Acme Test  Gear  \t\r\n"
                                                "a line without a colon\n"
                                                "SUPPORT-URL:" +
                                                    longUrl +
                                                    "\n"
                                                    "SUPPORT-LINE : +49 30 1234\r\n"
                                                    "SOFTWARE-VERSION: 1.0\n"
                                                    "SOFTWARE-VERSION: 2.4.1 build 7\n"
                                                    "vendor: lower case is another key\n"
                                                    "OTHER-KEY: ignored\n"
                                                    "VENDOR-NAME: not the vendor\n");
    CKestaUnitOptions unit;
    unit.selfInit();
    const uint8_t* about = unit.getKestaAbout();
    ASSERT_NE(nullptr, about);
    struct Case {
        int offset, width;
        std::string value;
    };
    for (const Case& c :
         {Case{KESTA_ABOUT_VENDOR, 64, "Acme Test  Gear"}, Case{KESTA_ABOUT_SUPPORT_URL, 128, longUrl.substr(0, 127)},
          Case{KESTA_ABOUT_SUPPORT_LINE, 64, "+49 30 1234"}, Case{KESTA_ABOUT_SW_VERSION, 64, "2.4.1 build 7"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.value, field(about, c.offset, c.width));
        EXPECT_EQ(0, about[c.offset + c.width - 1]);
    }
}

TEST_F(UnitOptionsTest, TheRootFileSystemVersionIsTheFirstLineWithText)
{
    struct Case {
        std::string file, version;
    };
    const Case cases[] = {
        {"\n   \n\t  rootfs 3.2.1  \r\nsecond line\n", "rootfs 3.2.1  "},
        {std::string(80, 'v') + "\n", std::string(63, 'v')},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        put("/etc/version", c.file);
        ::unlink(cache().c_str());
        CKestaUnitOptions unit;
        unit.selfInit();
        EXPECT_EQ(c.version, field(unit.getKestaAbout(), KESTA_ABOUT_ROOTFS_VERSION, 64));
    }
}

TEST_F(UnitOptionsTest, TheLastFullBuildLineGivesTheLocalBuildTime)
{
    struct Case {
        const char* tz;
        std::string file;
        std::tm utc;  // the build time in UTC
    };
    const Case cases[] = {
        // Summer time in Berlin is UTC+2: 14:05 there is 12:05 UTC.
        {"Europe/Berlin", "build-date: 2009-6-30:14-5-0\n", {0, 5, 12, 30, 5, 109, 0, 0, 0, 0, nullptr}},
        {"Europe/Berlin", "build-date: 2011-1-15:08-00-30\n", {30, 0, 7, 15, 0, 111, 0, 0, 0, 0, nullptr}},
        {"UTC", "build-date: 2009-6-30:14-5-0\n", {0, 5, 14, 30, 5, 109, 0, 0, 0, 0, nullptr}},
        {"UTC",
         "build-date: 2001-2-3:4-5-6\nbuild-date: 2009-6-30:14-5\nnoise\n",
         {6, 5, 4, 3, 1, 101, 0, 0, 0, 0, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + c.file);
        ::setenv("TZ", c.tz, 1);
        tzset();
        put("/usr/local/kesta/lib/build-info.txt", c.file);
        ::unlink(cache().c_str());
        CKestaUnitOptions unit;
        unit.selfInit();
        std::tm utc = c.utc;
        EXPECT_EQ(static_cast<int32_t>(timegm(&utc)), buildDate(unit.getKestaAbout()));
    }
}

TEST_F(UnitOptionsTest, TheEpromDefinitionComesFromTheArgumentOrTheHexFile)
{
    // The model letters are the serial number's second and third characters.
    const std::vector<uint8_t> fromFile = eprom('T', 'P', 0, "STP-2009-05678");
    put(KESTA_OPTHEX_FILE, hexText(fromFile));
    struct Case {
        const char* what;
        const std::vector<uint8_t>* argument;
        const char* type;
        const char* serial;
    };
    const std::vector<uint8_t> given = eprom('C', 'W', 0, "SCW-2011-01234");
    for (const Case& c : {Case{"hex file", nullptr, "Dovra", "STP-2009-05678"},
                          Case{"argument", &given, "JorvD3s", "SCW-2011-01234"}}) {
        SCOPED_TRACE(c.what);
        ::unlink(cache().c_str());
        CKestaUnitOptions unit;
        unit.selfInit(c.argument ? c.argument->data() : nullptr);
        const uint8_t* about = unit.getKestaAbout();
        const std::vector<uint8_t>& defs = c.argument ? *c.argument : fromFile;
        EXPECT_EQ(0, std::memcmp(defs.data(), unit.getEpromDefs(), KESTA_EPROM_SIZE));
        EXPECT_EQ(0, std::memcmp(defs.data(), about + KESTA_ABOUT_MAC, 6));
        EXPECT_EQ(0, about[KESTA_ABOUT_MAC + 6]);
        EXPECT_EQ(c.serial, field(about, KESTA_ABOUT_SERIAL, 64));
        EXPECT_EQ("REV-E-BRD-00077", field(about, KESTA_ABOUT_BOARD_VERSION, 64));
        EXPECT_STREQ(c.type, unit.getUnitTypeStr());
    }
}

TEST_F(UnitOptionsTest, WithoutAnEpromDefinitionTheUnitIsAPlainKesta)
{
    struct Case {
        const char* what;
        const char* hex;  // null: no file
        bool logged;
    };
    for (const Case& c : {Case{"no file", nullptr, true}, Case{"garbage", "ZZ TOP\n", false}}) {
        SCOPED_TRACE(c.what);
        ::unlink(at(KESTA_OPTHEX_FILE).c_str());
        ::unlink(cache().c_str());
        if (c.hex)
            put(KESTA_OPTHEX_FILE, c.hex);
        CKestaUnitOptions unit;
        const storetest::Outcome run = storetest::runLogged(
            "", [&] { return unit.selfInit(); }, 0);
        EXPECT_EQ(0, run.ret);
        const std::string& log = run.log;
        EXPECT_EQ(c.logged,
                  log.find("Fatal Error: read EPROM definition failed from opthex file!") != std::string::npos)
            << log;
        const std::vector<uint8_t> zero(KESTA_EPROM_SIZE, 0);
        ASSERT_NE(nullptr, unit.getEpromDefs());
        EXPECT_EQ(0, std::memcmp(zero.data(), unit.getEpromDefs(), KESTA_EPROM_SIZE));
        EXPECT_STREQ("Kesta", unit.getUnitTypeStr());
        EXPECT_EQ(0, unit.isKestaSeries());
        EXPECT_EQ(0, unit.isTolva_RevE());
    }
}

TEST_F(UnitOptionsTest, TheRevisionMarkerIsNoted)
{
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        ::unlink(cache().c_str());
        if (marked)
            put(KESTA_REVE_MARK_FILE, "");
        CKestaUnitOptions unit;
        unit.selfInit();
        EXPECT_EQ(marked ? "TolvaREVE" : "", field(unit.getKestaAbout(), KESTA_ABOUT_REVE_MARK, 10));
    }
}

// ---- models ----

TEST(UnitModels, EveryModelRowAnswersItsOwnQueries)
{
    struct Case {
        char b17, b18;
        uint8_t b74;
        const char* board;  // the one board query that answers 1, or ""
        const char* type;
        int arvo, brenn, gorm;
    };
    const Case cases[] = {
        {'M', '4', 0, "Arvo", "Arvo", 1, 0, 0},      {'M', '7', 0, "Bexa", "Bexa", 1, 0, 0},
        {'T', 'C', 0, "Brenn", "Brenn", 0, 1, 0},    {'T', 'D', 0xFD, "Brenn", "Brenn", 0, 1, 0},
        {'T', 'C', 0x02, "Cindr", "Cindr", 0, 1, 0}, {'T', 'D', 0x03, "Cindr", "Cindr", 0, 1, 0},
        {'T', 'P', 0, "Dovra", "Dovra", 0, 1, 0},    {'T', 'Q', 0, "Dovra", "Dovra", 0, 1, 0},
        {'T', 'R', 0, "Eskel", "Eskel", 0, 1, 0},    {'T', 'S', 0, "Eskel", "Eskel", 0, 1, 0},
        {'C', 'E', 0, "Hult", "Hult", 0, 0, 1},      {'C', 'U', 0, "Hults", "Hults", 0, 0, 1},
        {'C', 'D', 0, "Jorv", "Jorv", 0, 0, 1},      {'C', 'V', 0, "Jorvs", "Jorvs", 0, 0, 1},
        {'C', 'H', 0, "JorvD3", "JorvD3", 0, 0, 1},  {'C', 'W', 0, "JorvD3s", "JorvD3s", 0, 0, 1},
        {'T', 'U', 0, "Brennm", "Kesta", 0, 1, 0},   {'T', 'V', 0, "Brennm", "Kesta", 0, 1, 0},
        {'M', '5', 0, "", "Kesta", 0, 0, 0},         {'X', 'C', 0, "", "Kesta", 0, 0, 0},
        {'T', '\0', 0, "", "Kesta", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.b17) + c.b18 + " " + std::to_string(c.b74));
        std::vector<uint8_t> about(KESTA_ABOUT_SIZE, 0);
        const std::vector<uint8_t> defs = eprom(c.b17, c.b18, c.b74);
        std::memcpy(about.data() + KESTA_ABOUT_EPROM, defs.data(), defs.size());
        CKestaUnitOptions unit;
        ASSERT_EQ(0, unit.init(about.data()));
        struct SQuery {
            const char* board;
            int answer;
        };
#define KESTA_UNIT_MODEL(Name, Letter, Seconds, Mask, Value, Text) SQuery{#Name, unit.is##Name##Board()},
        const SQuery queries[] = {
#include "store/KestaUnitModels.def"
        };
#undef KESTA_UNIT_MODEL
        for (const SQuery& q : queries)
            EXPECT_EQ(std::strcmp(q.board, c.board) == 0 ? 1 : 0, q.answer) << q.board;
        char out[16];
        EXPECT_STREQ(c.type, unit.getUnitTypeStr(out));
        EXPECT_STREQ(c.type, out);
        EXPECT_STREQ(c.type, unit.getUnitTypeStr());
        EXPECT_EQ(c.arvo, unit.isArvoSeries());
        EXPECT_EQ(c.brenn, unit.isBrennSeries());
        EXPECT_EQ(c.gorm, unit.isGormSeries());
        EXPECT_EQ(c.arvo || c.brenn || c.gorm, unit.isKestaSeries());
        EXPECT_EQ(1, unit.isLumoSeries());
    }
}

TEST(UnitModels, BluetoothNameRevisionAndAnInvalidBlock)
{
    CKestaUnitOptions unit;
    char name[32] = "stale", serial[8] = "stale";
    EXPECT_EQ(0, unit.getBthDevDefs(name, serial));
    EXPECT_STREQ("", name);
    EXPECT_STREQ("", serial);
    EXPECT_EQ(-1, unit.init(nullptr));
    EXPECT_EQ(nullptr, unit.getKestaAbout());
    EXPECT_EQ(nullptr, unit.getEpromDefs());
    EXPECT_EQ(0, unit.isDovraBoard());
    EXPECT_STREQ("Kesta", unit.getUnitTypeStr());

    std::vector<uint8_t> about(KESTA_ABOUT_SIZE, 0);
    std::vector<uint8_t> defs = eprom('T', 'P', 0, "SN-TP-00001234");
    std::memcpy(about.data() + KESTA_ABOUT_EPROM, defs.data(), defs.size());
    ASSERT_EQ(0, unit.init(about.data()));
    EXPECT_EQ(0, unit.getBthDevDefs(name, serial));
    EXPECT_STREQ("Dovra S/N1234", name);
    EXPECT_STREQ("1234", serial);
    EXPECT_EQ(1, unit.isTolva_RevE());  // byte 36 of "REV-E-BRD-00077"
    about[KESTA_ABOUT_EPROM + 36] = 'D';
    unit.init(about.data());
    EXPECT_EQ(0, unit.isTolva_RevE());
}

TEST(UnitModels, TheModuleIdentityRegistersItselfWhileItLives)
{
    EXPECT_EQ(nullptr, g_pBrennUnitOptions);
    {
        CBrennUnitOptions module;
        EXPECT_EQ(&module, g_pBrennUnitOptions);
    }
    EXPECT_EQ(nullptr, g_pBrennUnitOptions);
}

// ---- the hex form ----

class HexFileTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return m_dir / name; }
    qotest::TempDir m_dir;
};

TEST_F(HexFileTest, TheReaderSkipsBlanksAndStopsAtTheFirstBadPair)
{
    struct Case {
        std::string text;
        int max;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"00 1A\nff", 3, {0x00, 0x1A, 0xFF}},
        {"00 1A\nff", 2, {0x00, 0x1A}},
        {"00 1A\nff", 0, {}},
        {"00 1G 22", 8, {0x00}},
        {"0A 1", 8, {0x0A}},
        {"0a1b2C3d", 8, {0x0A, 0x1B, 0x2C, 0x3D}},
        {"  \t\r\n", 8, {}},
        {"garbage", 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        qotest::writeFile(file("hex"), c.text);
        uint8_t out[8] = {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
        ASSERT_EQ(static_cast<int>(c.bytes.size()), _lumo_hexfile2bytes(file("hex").c_str(), out, c.max));
        EXPECT_EQ(c.bytes, std::vector<uint8_t>(out, out + c.bytes.size()));
        EXPECT_EQ(0x55, out[c.bytes.size()]);
    }
}

TEST_F(HexFileTest, TheReaderReadsAtMost1023BytesOfTheFile)
{
    std::vector<uint8_t> bytes(512);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    const std::string text = hexText(bytes);
    ASSERT_GT(text.size(), 1023u);
    qotest::writeFile(file("hex"), text);
    // Every three characters ("XX " or "XX\n") are one byte.
    const int within = 1023 / 3 + (1023 % 3 >= 2 ? 1 : 0);
    std::vector<uint8_t> out(512);
    ASSERT_EQ(within, _lumo_hexfile2bytes(file("hex").c_str(), out.data(), 512));
    EXPECT_EQ(0, std::memcmp(bytes.data(), out.data(), static_cast<size_t>(within)));
}

TEST_F(HexFileTest, TheWriterWritesGroupsOfFourAndReadsBack)
{
    std::vector<uint8_t> bytes(20);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i);
    ASSERT_EQ(20, _lumo_bytes2hexfile(bytes.data(), 20, file("hex").c_str()));
    EXPECT_EQ("00010203 04050607  08090A0B 0C0D0E0F\n10111213\n", qotest::readFile(file("hex")));

    std::vector<uint8_t> full(KESTA_EPROM_SIZE);
    for (size_t i = 0; i < full.size(); ++i)
        full[i] = static_cast<uint8_t>(255 - i * 3);
    ASSERT_EQ(256, _lumo_bytes2hexfile(full.data(), 256, file("hex").c_str()));
    std::vector<uint8_t> back(KESTA_EPROM_SIZE);
    EXPECT_EQ(256, _lumo_hexfile2bytes(file("hex").c_str(), back.data(), 256));
    EXPECT_EQ(full, back);
    ASSERT_EQ(0, _lumo_bytes2hexfile(full.data(), 0, file("hex").c_str()));
    EXPECT_EQ("", qotest::readFile(file("hex")));
}

TEST_F(HexFileTest, TheWriterReplacesALinkAndNotItsTarget)
{
    qotest::writeFile(file("target"), "precious");
    ASSERT_EQ(0, ::symlink(file("target").c_str(), file("hex").c_str()));
    const uint8_t bytes[] = {0xAB, 0xCD};
    ASSERT_EQ(2, _lumo_bytes2hexfile(bytes, 2, file("hex").c_str()));
    EXPECT_EQ("precious", qotest::readFile(file("target")));
    EXPECT_EQ("ABCD\n", qotest::readFile(file("hex")));
    struct stat st;
    ASSERT_EQ(0, ::lstat(file("hex").c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST_F(HexFileTest, BadArgumentsAndMissingFiles)
{
    uint8_t out[4];
    const uint8_t bytes[] = {1, 2};
    struct Case {
        const char* what;
        int got, want;
    };
    const std::string missing = file("none/hex");
    const Case cases[] = {
        {"read: null path", _lumo_hexfile2bytes(nullptr, out, 4), -1},
        {"read: empty path", _lumo_hexfile2bytes("", out, 4), -1},
        {"read: null output", _lumo_hexfile2bytes(missing.c_str(), nullptr, 4), -2},
        {"read: negative max", _lumo_hexfile2bytes(missing.c_str(), out, -1), -2},
        {"read: no file", _lumo_hexfile2bytes(missing.c_str(), out, 4), -3},
        {"write: null path", _lumo_bytes2hexfile(bytes, 2, nullptr), -1},
        {"write: empty path", _lumo_bytes2hexfile(bytes, 2, ""), -1},
        {"write: null data", _lumo_bytes2hexfile(nullptr, 2, missing.c_str()), -2},
        {"write: negative count", _lumo_bytes2hexfile(bytes, -1, missing.c_str()), -2},
        {"write: no folder", _lumo_bytes2hexfile(bytes, 2, missing.c_str()), -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.want, c.got);
    }
}

}  // namespace
