// The configuration file: format, search order, the reading calls, and what
// the kit takes from it at start.
#include "platform/kit/src/Config.h"
#include "platform/kit/src/FontRegistry.h"
#include "platform/kit/tests/support/EngineHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace kittest;
using kit::CConfig;

namespace {

struct ParseCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    int result;
    const char* value;
};
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConfigParse, FindsValues)
{
    const ParseCase& c = GetParam();
    CConfig cfg;
    std::string error;
    ASSERT_TRUE(cfg.parse(c.text, &error)) << error;
    std::string v = "untouched";
    EXPECT_EQ(c.result, cfg.get(c.section, c.key, v));
    if (c.result == kit::ETC_RESULT_OK) {
        EXPECT_EQ(c.value, v);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigParse,
    ::testing::Values(ParseCase{"Plain", "[system]\ngal_engine=qvfb\n", "system", "gal_engine", 0, "qvfb"},
                      ParseCase{"BlanksTrimmed", "  [ system ]  \n\t gal_engine \t=  qvfb dummy \t\n", "system",
                                "gal_engine", 0, "qvfb dummy"},
                      ParseCase{"CrLf", "[a]\r\nk=v\r\n", "a", "k", 0, "v"},
                      ParseCase{"LaterDuplicateWins", "[a]\nk=1\n[b]\nx=2\n[a]\nk=3\n", "a", "k", 0, "3"},
                      ParseCase{"ValueKeepsEquals", "[a]\nk=x=y\n", "a", "k", 0, "x=y"},
                      ParseCase{"EmptyValue", "[a]\nk=\n", "a", "k", 0, ""},
                      ParseCase{"CommentIgnored", "# [a]\n[b]\n#k=1\nj=2\n", "b", "k", kit::ETC_RESULT_NOKEY, ""},
                      ParseCase{"NoNewlineAtEnd", "[a]\nk=v", "a", "k", 0, "v"},
                      ParseCase{"SectionMissing", "[a]\nk=v\n", "b", "k", kit::ETC_RESULT_NOSECTION, ""},
                      ParseCase{"NamesAsWritten", "[a]\nKey=v\n", "a", "key", kit::ETC_RESULT_NOKEY, ""}),
    [](const ::testing::TestParamInfo<ParseCase>& i) { return std::string(i.param.name); });

struct BadCase {
    const char* name;
    std::string text;
    const char* where;
};
void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigBad : public ::testing::TestWithParam<BadCase> {};

// A text that is not well formed fails with its line and keeps what was there.
TEST_P(ConfigBad, RefusedAndNothingLost)
{
    const BadCase& c = GetParam();
    CConfig cfg;
    ASSERT_TRUE(cfg.parse("[keep]\nk=old\n", nullptr));
    std::string error;
    EXPECT_FALSE(cfg.parse(c.text, &error));
    EXPECT_NE(std::string::npos, error.find(c.where)) << error;
    std::string v;
    EXPECT_EQ(0, cfg.get("keep", "k", v));
    EXPECT_EQ("old", v);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigBad,
                         ::testing::Values(BadCase{"KeyOutsideSection", "k=v\n", "line 1"},
                                           BadCase{"NotKeyValue", "[a]\nk=v\njunk\n", "line 3"},
                                           BadCase{"EmptyKey", "[a]\n=v\n", "line 2"},
                                           BadCase{"EmptySection", "[ ]\n", "line 1"},
                                           BadCase{"UnclosedSection", "[a\n", "line 1"},
                                           BadCase{"LineTooLong", "[a]\nk=" + std::string(1022, 'x') + "\n", "line 2"},
                                           BadCase{"NulByte", std::string("[a]\nk=v\0w\n", 10), "line 2"}),
                         [](const ::testing::TestParamInfo<BadCase>& i) { return std::string(i.param.name); });

TEST(ConfigFormat, LineOf1023BytesIsTaken)
{
    CConfig cfg;
    std::string value(1021, 'x');  // "k=" + 1021 = 1023 bytes
    ASSERT_TRUE(cfg.parse("[a]\nk=" + value + "\n", nullptr));
    std::string v;
    EXPECT_EQ(0, cfg.get("a", "k", v));
    EXPECT_EQ(value, v);
}

TEST(ConfigFormat, Numbers)
{
    struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"0", true, 0},
                 {"42", true, 42},
                 {"-7", true, -7},
                 {"0x1F", true, 31},
                 {"0XfF", true, 255},
                 {"2147483647", true, INT_MAX},
                 {"-2147483648", true, INT_MIN},
                 {"2147483648", false, 0},
                 {"", false, 0},
                 {"12a", false, 0},
                 {"0x", false, 0},
                 {" 1", false, 0},
                 {"1.5", false, 0},
                 {"--1", false, 0}};
    for (const auto& c : cases) {
        int v = 12345;
        EXPECT_EQ(c.ok, kit::parseConfigInt(c.text, v)) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.value, v) << c.text;
        }
    }
    gal_pixel px = 0;
    EXPECT_TRUE(kit::parseConfigColor("0xFF0000", px));
    EXPECT_EQ(0xF800u, px);
    EXPECT_TRUE(kit::parseConfigColor("0x00ff00", px));
    EXPECT_EQ(0x07E0u, px);
    for (const char* bad : {"FF0000", "0xFF00", "0xFF00001", "0xGG0000", ""})
        EXPECT_FALSE(kit::parseConfigColor(bad, px)) << bad;
}

// ---- Search order ----

class ConfigLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        char buf[4096];
        ASSERT_NE(nullptr, getcwd(buf, sizeof buf));
        m_cwd = buf;
        if (const char* h = std::getenv("HOME")) {
            m_hadHome = true;
            m_home = h;
        }
        ASSERT_EQ(0, chdir(m_work.path().c_str()));
        setenv("HOME", m_homeDir.path().c_str(), 1);
    }
    void TearDown() override
    {
        EXPECT_EQ(0, chdir(m_cwd.c_str()));
        if (m_hadHome)
            setenv("HOME", m_home.c_str(), 1);
        else
            unsetenv("HOME");
    }
    static bool systemFilesPresent()
    {
        return access("/usr/local/etc/MiniGUI.cfg", F_OK) == 0 || access("/etc/MiniGUI.cfg", F_OK) == 0;
    }

    CRunRoot m_root;     // run root
    CRunRoot m_work;     // working directory
    CRunRoot m_homeDir;  // home
    std::string m_cwd, m_home;
    bool m_hadHome = false;
};

TEST_F(ConfigLookup, RunRootFirstWhenItNamesTheGraphicsEngine)
{
    m_root.writeConfig("[system]\ngal_engine=dummy\n");
    ASSERT_TRUE(writeText(m_work.file("MiniGUI.cfg"), "[system]\ngal_engine=dummy\n"));
    EXPECT_EQ(m_root.configPath(), kit::lookForEtcFile(m_root.path().c_str()));
}

TEST_F(ConfigLookup, RunRootWithoutGraphicsEngineIsPassedOver)
{
    m_root.writeConfig("[system]\nial_engine=dummy\n[qvfb]\ngal_engine=dummy\n");
    ASSERT_TRUE(writeText(m_work.file("MiniGUI.cfg"), "[a]\n"));
    EXPECT_EQ("MiniGUI.cfg", kit::lookForEtcFile(m_root.path().c_str()));
}

TEST_F(ConfigLookup, RelativeRunRootIsNotTried)
{
    m_root.writeConfig("[system]\ngal_engine=dummy\n");
    ASSERT_TRUE(writeText(m_work.file("MiniGUI.cfg"), "[a]\n"));
    std::string relative = m_root.path().substr(1);
    EXPECT_EQ("MiniGUI.cfg", kit::lookForEtcFile(relative.c_str()));
}

TEST_F(ConfigLookup, HomeFileAfterTheWorkingDirectory)
{
    ASSERT_TRUE(writeText(m_homeDir.file(".MiniGUI.cfg"), "[a]\n"));
    EXPECT_EQ(m_homeDir.file(".MiniGUI.cfg"), kit::lookForEtcFile(nullptr));
    ASSERT_TRUE(writeText(m_work.file("MiniGUI.cfg"), "[a]\n"));
    EXPECT_EQ("MiniGUI.cfg", kit::lookForEtcFile(nullptr));
}

TEST_F(ConfigLookup, NoFileMeansBuiltInDefaultsWithAWarning)
{
    if (systemFilesPresent())
        GTEST_SKIP() << "a system-wide MiniGUI.cfg exists on this machine";
    EXPECT_EQ("", kit::lookForEtcFile(m_root.path().c_str()));
    resetExt();
    ext().runroot = m_root.path().c_str();
    CEngineEnv env;
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(0, InitGUI(0, nullptr));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("KIT: no configuration file found, using built-in defaults.\n"));
    char buf[64];
    EXPECT_EQ(ETC_OK, GetMgEtcValue("system", "gal_engine", buf, sizeof buf));
    EXPECT_STREQ("dummy", buf);
    EXPECT_EQ(ETC_OK, GetMgEtcValue("bitmapinfo", "bitmappath", buf, sizeof buf));
    EXPECT_STREQ("/usr/local/share/res/kit", buf);
    TerminateGUI(0);
    ext().runroot = nullptr;
}

// ---- Reading calls ----

class ConfigRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetExt();
        m_root.use();
        m_root.writeConfig(engineConfig("dummy", "dummy", 0) +
                           "[numbers]\ndec=42\nhex=0x10\nneg=-3\nbad=4x\nbig=99999999999\n"
                           "[bitmapinfo]\nbitmappath=" +
                           std::string(300, 'p') + "\n");
    }
    void TearDown() override { TerminateMisc(); }
    CRunRoot m_root;
};

TEST_F(ConfigRead, CodesAndValues)
{
    char buf[16];
    EXPECT_EQ(ETC_NOTLOADED, GetMgEtcValue("system", "gal_engine", buf, sizeof buf));
    ASSERT_TRUE(InitMisc());
    EXPECT_EQ(ETC_OK, GetMgEtcValue("system", "gal_engine", buf, sizeof buf));
    EXPECT_STREQ("dummy", buf);
    EXPECT_EQ(ETC_SECTIONNOTFOUND, GetMgEtcValue("nosuch", "gal_engine", buf, sizeof buf));
    EXPECT_EQ(ETC_KEYNOTFOUND, GetMgEtcValue("system", "nosuch", buf, sizeof buf));
    EXPECT_EQ(ETC_SECTIONNOTFOUND, GetMgEtcValue(nullptr, "k", buf, sizeof buf));
    EXPECT_EQ(ETC_KEYNOTFOUND, GetMgEtcValue("system", nullptr, buf, sizeof buf));

    int v = 0;
    EXPECT_EQ(ETC_OK, GetMgEtcIntValue("numbers", "dec", &v));
    EXPECT_EQ(42, v);
    EXPECT_EQ(ETC_OK, GetMgEtcIntValue("numbers", "hex", &v));
    EXPECT_EQ(16, v);
    EXPECT_EQ(ETC_OK, GetMgEtcIntValue("numbers", "neg", &v));
    EXPECT_EQ(-3, v);
    v = 7;
    EXPECT_EQ(ETC_INTCONV, GetMgEtcIntValue("numbers", "bad", &v));
    EXPECT_EQ(ETC_INTCONV, GetMgEtcIntValue("numbers", "big", &v));
    EXPECT_EQ(7, v);
    EXPECT_EQ(ETC_KEYNOTFOUND, GetMgEtcIntValue("numbers", "none", &v));
}

TEST_F(ConfigRead, LongValueIsCutToTheBuffer)
{
    ASSERT_TRUE(InitMisc());
    char buf[257];
    std::memset(buf, 'z', sizeof buf);
    EXPECT_EQ(ETC_OK, GetMgEtcValue("bitmapinfo", "bitmappath", buf, 257));
    EXPECT_EQ(256u, std::strlen(buf));
    char one[1] = {'z'};
    EXPECT_EQ(ETC_OK, GetMgEtcValue("bitmapinfo", "bitmappath", one, 1));
    EXPECT_EQ('\0', one[0]);
}

TEST_F(ConfigRead, ReleasedDataAnswersNotLoaded)
{
    ASSERT_TRUE(InitMisc());
    TerminateMgEtc();
    char buf[16];
    EXPECT_EQ(ETC_NOTLOADED, GetMgEtcValue("system", "gal_engine", buf, sizeof buf));
    int v;
    EXPECT_EQ(ETC_NOTLOADED, GetMgEtcIntValue("numbers", "dec", &v));
}

// ---- What the kit takes from it ----

class ConfigAtStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetExt();
        m_root.use();
    }
    void TearDown() override { TerminateGUI(0); }
    CEngineEnv m_env;
    CRunRoot m_root;
};

TEST_F(ConfigAtStart, ElementDefaultsDesktopAndFont)
{
    m_root.writeConfig(engineConfig("dummy", "dummy", 0, "200x100-16bpp") +
                       "[windowelementcolors]\nwec_frame_normal=0xFF0000\nbkc_control_def=0x0000FF\n"
                       "[windowelementmetrics]\nborder=7\ncaptiony=22\n"
                       "[desktop]\nbkcolor=0x00FF00\n"
                       "[systemfont]\nheight=24\n");
    ext().nocleanInitscr = 0;
    ASSERT_EQ(0, InitGUI(0, nullptr));
    kit_test_pump();
    // The first desktop erase uses the configured colour.
    EXPECT_EQ(0x07E0u, GetPixel(HDC_SCREEN, 10, 10));
    EXPECT_EQ(0x07E0u, GetPixel(HDC_SCREEN, 199, 99));

    Script s;
    HWND m = makeMain(&s, WS_VISIBLE, RECT{0, 0, 50, 50});
    ASSERT_NE(HWND_INVALID, m);
    EXPECT_EQ(0xF800u, GetWindowElementColorEx(m, WEC_FRAME_NORMAL));
    EXPECT_EQ(0x001Fu, GetWindowElementColorEx(m, BKC_CONTROL_DEF));
    EXPECT_EQ(7, GetWindowElementMetricsEx(m, MWM_BORDER));
    EXPECT_EQ(22, GetWindowElementMetricsEx(m, MWM_CAPTIONY));
    EXPECT_EQ(4, GetWindowElementMetricsEx(m, MWM_THICKFRAME));  // not configured: built in
    DestroyMainWindow(m);

    PLOGFONT sys = GetSystemFont(SYSLOGFONT_DEFAULT);
    ASSERT_NE(nullptr, sys);
    EXPECT_EQ(24, sys->size);
}

TEST_F(ConfigAtStart, NextStartForgetsTheOldValues)
{
    m_root.writeConfig(engineConfig("dummy", "dummy", 0) +
                       "[windowelementmetrics]\nborder=9\n[desktop]\nbkcolor=0xFFFFFF\n");
    ASSERT_EQ(0, InitGUI(0, nullptr));
    TerminateGUI(0);
    m_root.writeConfig(engineConfig("dummy", "dummy", 0));
    ext().nocleanInitscr = 0;
    ASSERT_EQ(0, InitGUI(0, nullptr));
    kit_test_pump();
    EXPECT_EQ(0u, GetPixel(HDC_SCREEN, 5, 5));
    Script s;
    HWND m = makeMain(&s, WS_VISIBLE, RECT{0, 0, 50, 50});
    EXPECT_EQ(2, GetWindowElementMetricsEx(m, MWM_BORDER));
    DestroyMainWindow(m);
}

TEST_F(ConfigAtStart, StockBitmapsFromTheConfiguredFolder)
{
    // A 3 x 2 PNG written by the kit itself names the image.
    HDC mem = CreateMemDC(3, 2, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
    SetBrushColor(mem, 0xF800);
    FillBox(mem, 0, 0, 3, 2);
    BITMAP shot;
    ASSERT_TRUE(GetBitmapFromDC(mem, 0, 0, 3, 2, &shot));
    DeleteMemDC(mem);
    mkdir(m_root.file("img").c_str(), 0700);
    ASSERT_EQ(ERR_BMP_OK, SaveBitmapToFile(HDC_SCREEN, &shot, m_root.file("img/red.png").c_str()));
    UnloadBitmap(&shot);

    m_root.writeConfig(engineConfig("dummy", "dummy", 0) + "[bitmapinfo]\nbitmappath=" + m_root.file("img") +
                       "\ncheckbox_states=red.png\n");
    ASSERT_EQ(0, InitGUI(0, nullptr));
    const BITMAP* b = GetStockBitmap("checkbox_states", -1, -1);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(3u, b->bmWidth);
    EXPECT_EQ(2u, b->bmHeight);
    EXPECT_EQ(nullptr, GetStockBitmap("radiobox_states", -1, -1));  // not configured
}

TEST_F(ConfigAtStart, BadFileFailsTheStart)
{
    m_root.writeConfig(engineConfig("dummy", "dummy", 0) + "oops\n");
    ::testing::internal::CaptureStderr();
    EXPECT_NE(0, InitGUI(0, nullptr));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find(m_root.configPath())) << err;
    EXPECT_NE(std::string::npos, err.find("line 7")) << err;
    EXPECT_EQ(-1, termEndCode());  // the extension's part was undone
    char buf[8];
    EXPECT_EQ(ETC_NOTLOADED, GetMgEtcValue("system", "gal_engine", buf, sizeof buf));
    // Nothing is left running: a good file starts normally.
    m_root.writeConfig(engineConfig("dummy", "dummy", 0));
    EXPECT_EQ(0, InitGUI(0, nullptr));
}

}  // namespace
