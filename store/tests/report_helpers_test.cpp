// The report and XML field helpers: attribute kinds, time attributes in two
// time zones, anchors, report times and where a report's files lie.
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/tests/support/BaseTestSupport.h"
#include "store/KestaHtml.h"
#include "store/KestaMxml.h"
#include "store/StoreDebug.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using storetest::CTimeZone;

TEST(MxmlFields, FlagsAndChoicesReadAndWriteTheirWords)
{
    using Loader = int (*)(const char*, int*);
    struct Case {
        const char* what;
        Loader load;
        const char* text;
        int value;
    };
    const Case loads[] = {
        {"on", kestamxml_load_onoffsel, "on", 1},
        {"off", kestamxml_load_onoffsel, "off", 0},
        {"On", kestamxml_load_onoffsel, "On", 0},
        {"null on/off", kestamxml_load_onoffsel, nullptr, 0},
        {"yes", kestamxml_load_yesnosel, "yes", 1},
        {"no", kestamxml_load_yesnosel, "no", 0},
        {"YES", kestamxml_load_yesnosel, "YES", 0},
        {"null yes/no", kestamxml_load_yesnosel, nullptr, 0},
        {"flow off", kestamxml_load_ethflwctrl, "off", 1},
        {"flow tx", kestamxml_load_ethflwctrl, "tx", 2},
        {"flow rx", kestamxml_load_ethflwctrl, "rx", 3},
        {"flow both", kestamxml_load_ethflwctrl, "both", 4},
        {"flow Both", kestamxml_load_ethflwctrl, "Both", 0},
        {"flow null", kestamxml_load_ethflwctrl, nullptr, 0},
        {"manual", kestamxml_load_mactype, "manual", 2},
        {"default", kestamxml_load_mactype, "default", 1},
        {"Manual", kestamxml_load_mactype, "Manual", 1},
        {"null mac type", kestamxml_load_mactype, nullptr, 1},
    };
    for (const Case& c : loads) {
        SCOPED_TRACE(c.what);
        int value = 99;
        EXPECT_EQ(0, c.load(c.text, &value));
        EXPECT_EQ(c.value, value);
        EXPECT_EQ(0, c.load(c.text, nullptr));
    }
    using Saver = int (*)(int, char*);
    struct Save {
        Saver save;
        int value;
        const char* text;
    };
    const Save saves[] = {
        {kestamxml_save_onoffsel, 1, "on"},        {kestamxml_save_onoffsel, 7, "on"},
        {kestamxml_save_onoffsel, 0, "off"},       {kestamxml_save_yesnosel, -1, "yes"},
        {kestamxml_save_yesnosel, 0, "no"},        {kestamxml_save_ethflwctrl, 1, "off"},
        {kestamxml_save_ethflwctrl, 2, "tx"},      {kestamxml_save_ethflwctrl, 3, "rx"},
        {kestamxml_save_ethflwctrl, 4, "both"},    {kestamxml_save_ethflwctrl, 7, "unknown"},
        {kestamxml_save_ethflwctrl, 0, "unknown"}, {kestamxml_save_mactype, 2, "manual"},
        {kestamxml_save_mactype, 1, "default"},    {kestamxml_save_mactype, 5, "default"},
    };
    for (const Save& s : saves) {
        SCOPED_TRACE(s.text);
        char out[16] = "stale";
        EXPECT_EQ(0, s.save(s.value, out));
        EXPECT_STREQ(s.text, out);
        EXPECT_EQ(0, s.save(s.value, nullptr));
    }
}

TEST(MxmlFields, MacAddressesNeedAllSixFields)
{
    struct Case {
        const char* text;
        uint8_t mac[6];
    };
    const Case cases[] = {
        {"00:1A:2b:3C:4D:FF", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xFF}},
        {"00:1A:2B:3C:4D", {0, 0, 0, 0, 0, 0}},
        {"00-1A-2B-3C-4D-5E", {0, 0, 0, 0, 0, 0}},
        {nullptr, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        uint8_t mac[6] = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(0, kestamxml_load_macaddr(c.text, mac));
        EXPECT_EQ(0, std::memcmp(c.mac, mac, 6));
    }
    const uint8_t mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0xfe};
    char out[18] = "stale";
    EXPECT_EQ(0, kestamxml_save_macaddr(mac, out));
    EXPECT_STREQ("00:1A:2B:3C:4D:FE", out);
    EXPECT_EQ(0, kestamxml_save_macaddr(nullptr, out));
    EXPECT_STREQ("", out);
}

// Runs a time call with the store's log at "wrn"; the step it logged.
int timeStep(const std::function<int()>& call, int* ret)
{
    ::setenv("STOREOBJ_DBGLEVEL", "wrn", 1);
    qostore_read_dbglevels();
    const storetest::Outcome run = storetest::runLogged("", call);
    ::unsetenv("STOREOBJ_DBGLEVEL");
    qostore_read_dbglevels();
    *ret = run.ret;
    return storetest::stepIn(run.log, "kestamxml_load_time") + storetest::stepIn(run.log, "kestamxml_save_time");
}

TEST(MxmlFields, TimesRoundTripInLocalTimeAllYear)
{
    struct Case {
        const char* tz;
        std::tm utc;
        const char* text;
    };
    const Case cases[] = {
        {"UTC", {9, 8, 7, 5, 2, 111, 0, 0, 0, 0, nullptr}, "2011-03-05:07-08-09"},
        // Berlin in July is UTC+2, in January UTC+1.
        {"Europe/Berlin", {0, 30, 10, 14, 6, 123, 0, 0, 0, 0, nullptr}, "2023-07-14:12-30-00"},
        {"Europe/Berlin", {0, 30, 10, 14, 0, 123, 0, 0, 0, 0, nullptr}, "2023-01-14:11-30-00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + c.text);
        CTimeZone zone(c.tz);
        std::tm utc = c.utc;
        const time_t t = timegm(&utc);
        mxml_node_t* doc = mxmlNewXML("1.0");
        mxml_node_t* el = mxmlNewElement(doc, "data");
        ASSERT_EQ(0, kestamxml_save_time(el, "save_time", &t));
        EXPECT_STREQ(c.text, mxmlElementGetAttr(el, "save_time"));
        time_t back = 1;
        ASSERT_EQ(0, kestamxml_load_time(el, "save_time", &back));
        EXPECT_EQ(t, back);
        mxmlDelete(doc);
    }
}

TEST(MxmlFields, TimeStepsTellWhatIsWrong)
{
    CTimeZone zone("UTC");
    mxml_node_t* doc = mxmlNewXML("1.0");
    mxml_node_t* el = mxmlNewElement(doc, "data");
    mxmlElementSetAttr(el, "five", "2011-03-05:07-08");
    mxmlElementSetAttr(el, "date", "2011-03-05");
    const time_t t = 1000;
    struct Case {
        const char* what;
        std::function<int()> call;
        int step;
    };
    time_t out = 5;
    const Case cases[] = {
        {"save without element", [&] { return kestamxml_save_time(nullptr, "a", &t); }, 1},
        {"save without attribute", [&] { return kestamxml_save_time(el, "", &t); }, 2},
        {"save without time", [&] { return kestamxml_save_time(el, "a", nullptr); }, 3},
        {"load without element", [&] { return kestamxml_load_time(nullptr, "a", &out); }, 1},
        {"load without attribute name", [&] { return kestamxml_load_time(el, nullptr, &out); }, 2},
        {"load of an absent attribute", [&] { return kestamxml_load_time(el, "absent", &out); }, 11},
        {"load of five numbers", [&] { return kestamxml_load_time(el, "five", &out); }, 12},
        {"load of a date only", [&] { return kestamxml_load_time(el, "date", &out); }, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        out = 5;
        int ret = 0;
        EXPECT_EQ(c.step, timeStep(c.call, &ret));
        EXPECT_EQ(-1, ret);
        if (std::strncmp(c.what, "load", 4) == 0) {
            EXPECT_EQ(0, out);
        }
    }
    EXPECT_EQ(nullptr, mxmlElementGetAttr(el, "a"));
    mxmlDelete(doc);
}

// ---- report helpers ----

TEST(ReportHelpers, AnchorsJoinTheirWords)
{
    struct Case {
        std::string id;
        const char* part;
        std::string result;
    };
    const Case cases[] = {
        {"", "oeminfo", "oeminfo"},
        {"2g5Sdh", "oeminfo", "2g5Sdh-oeminfo"},
        {"2g5Sdh", "", "2g5Sdh"},
        {"2g5Sdh", nullptr, "2g5Sdh"},
        {std::string(60, 'a'), "oeminfo", std::string(60, 'a') + "-oe"},
        {std::string(63, 'a'), "oeminfo", std::string(63, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        char id[KESTAHTML_ANCHOR_SIZE];
        std::snprintf(id, sizeof id, "%s", c.id.c_str());
        compose_html_anchorid(id, c.part);
        EXPECT_EQ(c.result, id);
    }
    compose_html_anchorid(nullptr, "oeminfo");
}

TEST(ReportHelpers, ReportTimesAreLocal)
{
    CTimeZone zone("Europe/Berlin");
    std::tm utc = {9, 8, 5, 30, 5, 109, 0, 0, 0, 0, nullptr};  // 2009-06-30 05:08:09 UTC
    char out[32];
    EXPECT_EQ(out, kestahtml_ctime(timegm(&utc), out));
    EXPECT_STREQ("2009-06-30 07:08:09", out);
    const char* mine = kestahtml_ctime(0, nullptr);
    EXPECT_STREQ("1970-01-01 01:00:00", mine);
}

class CompanionTest : public ::testing::Test {
protected:
    void SetUp() override { std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.path().c_str()); }
    void TearDown() override { kesta_fakeroot[0] = '\0'; }

    struct SPlace {
        std::string path, link;
    };
    static SPlace place(FILE* report, const char* prefix, const char* name, const char* ext)
    {
        char path[KESTAHTML_PATH_SIZE] = "stale", link[KESTAHTML_PATH_SIZE] = "stale";
        EXPECT_EQ(0, kestahtml_get_tmpfile_path(report, prefix, name, ext, path, link));
        return {path, link};
    }

    qotest::TempDir m_root;
};

TEST_F(CompanionTest, AReportFileKeepsItsFilesInAFolderBesideIt)
{
    struct Case {
        const char* report;
        const char* folder;
    };
    for (const Case& c :
         {Case{"office.html", "office_files"}, Case{"r.old.html", "r.old_files"}, Case{"plain", "plain_files"},
          // Written through its temporary file: the folder of the final name.
          Case{"office.html.tmp", "office_files"}, Case{"plain.tmp", "plain_files"}, Case{".tmp", "_files"}}) {
        SCOPED_TRACE(c.report);
        const std::string report = m_root / c.report;
        FILE* f = std::fopen(report.c_str(), "w");
        ASSERT_NE(nullptr, f);
        const SPlace named = place(f, "sig-", "job7", ".png");
        EXPECT_EQ(m_root.path() + "/" + c.folder + "/sig-job7.png", named.path);
        EXPECT_EQ(std::string(c.folder) + "/sig-job7.png", named.link);
        EXPECT_TRUE(std::filesystem::is_directory(m_root / c.folder));
        std::fclose(f);
    }
}

TEST_F(CompanionTest, ARandomNameIsMadeExclusivelyAndDiffers)
{
    const std::string report = m_root / "office.html";
    FILE* f = std::fopen(report.c_str(), "w");
    ASSERT_NE(nullptr, f);
    char path[KESTAHTML_PATH_SIZE], link[KESTAHTML_PATH_SIZE];
    ASSERT_EQ(0, kestahtml_get_imgpath(f, "scr-", path, link));
    const std::string first = path;
    const std::string folder = m_root.path() + "/office_files/scr-";
    ASSERT_EQ(folder, first.substr(0, folder.size()));
    EXPECT_EQ(".png", first.substr(first.size() - 4));
    EXPECT_EQ("office_files/" + first.substr(m_root.path().size() + 14), link);
    struct stat st;
    ASSERT_EQ(0, ::lstat(path, &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(0, st.st_size);
    ASSERT_EQ(0, kestahtml_get_imgpath(f, "scr-", path, link));
    EXPECT_NE(first, path);
    std::fclose(f);
}

TEST_F(CompanionTest, StreamsAndUnresolvableReportsUseTheTemporaryFolder)
{
    std::filesystem::create_directories(m_root / "tmp/tmp-files");
    int fds[2];
    ASSERT_EQ(0, ::pipe(fds));
    FILE* pipeEnd = ::fdopen(fds[1], "w");
    struct Case {
        const char* what;
        FILE* report;
    };
    for (const Case& c : {Case{"no report", nullptr}, Case{"standard output", stdout}, Case{"standard error", stderr},
                          Case{"a pipe", pipeEnd}}) {
        SCOPED_TRACE(c.what);
        const SPlace p = place(c.report, "g-", "bert", ".png");
        EXPECT_EQ(m_root.path() + "/tmp/tmp-files/g-bert.png", p.path);
        EXPECT_EQ("/tmp-files/g-bert.png", p.link);
    }
    const SPlace r = place(stdout, "scr-", nullptr, ".png");
    EXPECT_EQ("/tmp-files/scr-", r.link.substr(0, 15));
    EXPECT_TRUE(std::filesystem::is_regular_file(r.path));
    std::fclose(pipeEnd);
    ::close(fds[0]);
}

TEST_F(CompanionTest, PartsAreCutToTheirFields)
{
    const std::string longPrefix(200, 'p'), longName(100, 'n'), longExt(100, 'e');
    const SPlace p = place(nullptr, longPrefix.c_str(), longName.c_str(), longExt.c_str());
    EXPECT_EQ("/tmp-files/" + longPrefix.substr(0, 127) + longName.substr(0, 63) + longExt.substr(0, 63), p.link);
    const SPlace empty = place(nullptr, nullptr, "x", nullptr);
    EXPECT_EQ("/tmp-files/x", empty.link);
}

}  // namespace
