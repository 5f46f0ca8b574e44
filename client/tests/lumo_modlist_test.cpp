// The chassis module lists: the text readers and writers, the line
// helpers, the test-mode lists and their intake, the lister start against
// mod-list-app, and the command line of a chosen test mode.
#include "base/kestacfg.h"
#include "base/qofs.h"
#include "base/qoline.h"
#include "base/tests/support/BaseTestSupport.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoBoardRes.h"
#include "client/LumoClientOBJ_ModsList.h"
#include "client/tests/support/ClientTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using clienttest::ClientFixture;

int collectMode(void* record, void* list, void*, void*, void*)
{
    static_cast<std::vector<stLumo_ListMode_ret>*>(list)->push_back(*static_cast<stLumo_ListMode_ret*>(record));
    return 0;
}

std::vector<stLumo_ListMode_ret> readModes(const std::string& text, const stLumo_ListMode_cmd* query = nullptr)
{
    std::vector<stLumo_ListMode_ret> out;
    FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    stLumo_ListMode_ret record;
    lumo_mlin_testmode(collectMode, text.empty() ? nullptr : in, query, &record, &out, nullptr, nullptr, nullptr);
    if (in)
        std::fclose(in);
    return out;
}

stLumo_About_ret readAbout(const std::string& text)
{
    stLumo_About_ret about;
    FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    lumo_mlin_about(nullptr, in, nullptr, &about, nullptr, nullptr, nullptr, nullptr);
    std::fclose(in);
    return about;
}

template <class F>
std::string written(F write)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    write(out);
    std::fclose(out);
    std::string s(text, size);
    std::free(text);
    return s;
}

std::vector<unsigned char> wireOf(const stLumo_ListMode_ret& r)
{
    std::vector<unsigned char> w(LUMO_LISTMODE_RET_SIZE);
    lumo_listmode_to_wire(r, w.data());
    return w;
}

stLumo_ListMode_ret modeRecord(const char* name, int endnull = 0)
{
    stLumo_ListMode_ret r{};
    r.flag_endnull = endnull;
    std::snprintf(r.mode_name, sizeof r.mode_name, "%s", name);
    return r;
}

TEST(LumoModeText, ReadsSectionsIntoRecords)
{
    const struct {
        const char* what;
        const char* text;
        std::vector<std::string> names;  // "" for the end-of-list record
    } cases[] = {
        {"two sections without a trailing blank line",
         "[test mode]\n\tmode-name: sdh\n[test mode]\n\tname: otn",
         {"sdh", "otn", ""}},
        {"no mode-name", "[test mode]\n\tmode-title: Nothing\n", {""}},
        {"a blank line ends a record", "[test mode]\n\tmode-name: a\n\n\tmode-title: T\n", {"a", ""}},
        {"another section drops the record", "[test mode]\n\tmode-name: a\n[other]\n\tmode-name: b\n", {"a", ""}},
        {"empty text", "", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<stLumo_ListMode_ret> got = readModes(c.text);
        ASSERT_EQ(c.names.size(), got.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(c.names[i], got[i].mode_name);
            EXPECT_EQ(i + 1 == got.size() ? 1 : 0, got[i].flag_endnull);
        }
    }
}

TEST(LumoModeText, ReadsItemsAndTheModeArgs)
{
    const std::vector<stLumo_ListMode_ret> got =
        readModes("[mode args]\n\tmagic_mark: 196609\n\tapp_index: 3\n\tboard_index: 3\n\tportset_index: 1\n"
                  "\tboard_sn: SNUK000000000004XYZ\n"
                  "[test mode]\n  group-name  :   sonet  \r\n\tgroup-title: SONET\n\tmode-name: oc192\n"
                  "\ttitle: OC-192 Test\n\tdual-port: YES\n\tdual-module: 1\n\tui-app: /bin/ui\n\tui-args: -x 1\n");
    ASSERT_EQ(2u, got.size());
    const stLumo_ListMode_ret& m = got[0];
    EXPECT_EQ(196609, m.magic);
    EXPECT_EQ(3, m.app_index);
    EXPECT_EQ(3, m.board_index);
    EXPECT_EQ(1, m.portset_index);
    EXPECT_STREQ("SNUK000000000004", m.board_sn) << "16 characters";
    EXPECT_STREQ("sonet", m.group_name) << "blanks around key, colon and value";
    EXPECT_STREQ("SONET", m.group_title);
    EXPECT_STREQ("OC-192 Test", m.mode_title);
    EXPECT_EQ(1, m.flag_dualport) << "YES in any case";
    EXPECT_EQ(0, m.flag_dualmodule) << "1 is no yes";
    EXPECT_STREQ("/bin/ui", m.exec_uiapp);
    EXPECT_STREQ("-x 1", m.exec_uiarg);
    EXPECT_EQ(196609, got[1].magic) << "the end record carries the header";

    stLumo_ListMode_cmd query{};
    query.magic = 7;
    query.app_index = 2;
    const std::vector<stLumo_ListMode_ret> asked =
        readModes("[mode args]\n\tmagic_mark: 9\n[test mode]\n\tname: a\n", &query);
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ(7, asked[0].magic) << "a query header wins over the text's";
    EXPECT_EQ(2, asked[1].app_index);
}

TEST(LumoModeText, KeepsEveryTextWithinItsField)
{
    const std::string longValue(100, 'v');
    char field[64];
    std::memset(field, 'x', sizeof field);
    qo_strnzcpy(field, longValue.c_str(), sizeof field);
    EXPECT_EQ(63u, std::strlen(field));
    const std::vector<stLumo_ListMode_ret> got = readModes("[test mode]\n\tmode-name: " + longValue + "\n");
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(std::string(63, 'v'), got[0].mode_name);
    const stLumo_About_ret about = readAbout("[about]\n\tsupport_url: " + std::string(300, 'u') + "\n");
    EXPECT_EQ(127u, std::strlen(about.support_url));
}

TEST(LumoModeText, SplitsItemLines)
{
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {{"a: b", "a", "b"},   {"a  :   b c", "a", "b c"}, {":b", "", "b"},
                 {"no colon", "", ""}, {"k: v: w", "k", "v: w"},   {"k:", "k", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        char key[512] = "junk", value[512] = "junk";
        qo_line_getitem(c.line, key, value);
        EXPECT_STREQ(c.key, key);
        EXPECT_STREQ(c.value, value);
    }
}

TEST(LumoAboutText, ReadsTheAboutSectionUpToABlankLine)
{
    const stLumo_About_ret about = readAbout(
        "[other]\n\tsw_version: no\n[about]\n\tsupport_url: http://x\n\tsw_version: 1.2\n\tadd4_text: last\n\n"
        "\tfw_version: after\n");
    EXPECT_STREQ("http://x", about.support_url);
    EXPECT_STREQ("1.2", about.sw_version);
    EXPECT_STREQ("last", about.add4_text);
    EXPECT_STREQ("", about.fw_version) << "read no further than the blank line";
}

TEST(LumoModeText, WritersFeedTheReaders)
{
    EXPECT_EQ("[about];\tsupport_url: u;\tsw_version: 1;",
              written([](FILE* out) { lumo_mlout_about2(out, 1, "u", "", "1", nullptr); }));
    const std::string text = written([](FILE* out) {
        lumo_mlout_modeargs2(out, 0, 0x30001, 4, 3, 1, "SNUK1");
        lumo_mlout_testmode3(out, 0, "g", "G", "m1", "M one", 1, 0, "/bin/a", "--x");
        lumo_mlout_testmode3(out, 0, "", "", "m2", "", 0, 1, "", "");
    });
    EXPECT_NE(std::string::npos, text.find("\tdual-port: yes\n\tdual-module: no\n"));
    const std::vector<stLumo_ListMode_ret> got = readModes(text);
    ASSERT_EQ(3u, got.size());
    EXPECT_EQ(0x30001, got[0].magic);
    EXPECT_EQ(4, got[0].app_index);
    EXPECT_STREQ("SNUK1", got[0].board_sn);
    EXPECT_STREQ("M one", got[0].mode_title);
    EXPECT_EQ(1, got[0].flag_dualport);
    EXPECT_STREQ("m2", got[1].mode_name);
    EXPECT_EQ(1, got[1].flag_dualmodule);
    EXPECT_EQ(1, got[2].flag_endnull);
}

TEST(LumoModeList, CountsModesWithoutTheEndRecord)
{
    CLumoClientOBJ_ModList_TestMode list;
    list.initOBJ(nullptr);
    list.addDataReport(0, 20084, wireOf(modeRecord("", 1)).data(), LUMO_LISTMODE_RET_SIZE);
    list.addDataReport(0, 20084, wireOf(modeRecord("a")).data(), LUMO_LISTMODE_RET_SIZE - 1);
    list.addDataReport(0, 20083, wireOf(modeRecord("a")).data(), LUMO_LISTMODE_RET_SIZE);
    list.addDataReport(0, 20084, wireOf(modeRecord("a")).data(), LUMO_LISTMODE_RET_SIZE);
    stLumo_ListMode_ret b = modeRecord("b");
    std::snprintf(b.group_name, sizeof b.group_name, "g");
    list.addDataReport(0, 20084, wireOf(b).data(), LUMO_LISTMODE_RET_SIZE);
    EXPECT_EQ(1, list.isTestModeListed());
    EXPECT_EQ(2, list.getTestModeNumber());
    ASSERT_NE(nullptr, list.getTestModeInfo(0));
    EXPECT_STREQ("a", list.getTestModeInfo(0)->mode_name) << "the end record stored first is skipped";
    EXPECT_EQ(nullptr, list.getTestModeInfo(2));
    EXPECT_EQ(nullptr, list.getTestModeInfo(-1));
    EXPECT_STREQ("b", list.getTestModeInfo("g", "b")->mode_name);
    EXPECT_STREQ("b", list.getTestModeInfo(nullptr, "b")->mode_name);
    EXPECT_EQ(nullptr, list.getTestModeInfo("h", "b"));
    EXPECT_EQ(nullptr, list.getTestModeInfo("g", ""));
    list.cleanModeList();
    EXPECT_EQ(0, list.isTestModeListed());
    EXPECT_EQ(0, list.getRecordCount());
    list.cleanOBJ();
}

TEST(LumoModeList, TerminatesTextsAndKeepsAtMostItsLimit)
{
    CLumoClientOBJ_ModList_TestMode list;
    list.initOBJ(nullptr);
    std::vector<unsigned char> wire(LUMO_LISTMODE_RET_SIZE, 'A');
    lumo_res_put32(wire.data(), 4, 0);
    list.addDataReport(0, 20084, wire.data(), static_cast<int>(wire.size()));
    const stLumo_ListMode_ret* r = list.getTestModeInfo(0);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(63u, strnlen(r->mode_name, sizeof r->mode_name));
    EXPECT_EQ(255u, strnlen(r->exec_uiarg, sizeof r->exec_uiarg));
    EXPECT_EQ(31u, strnlen(r->board_sn, sizeof r->board_sn));
    for (int i = 0; i < 2000; ++i)
        list.addDataReport(0, 20084, wireOf(modeRecord("m")).data(), LUMO_LISTMODE_RET_SIZE);
    EXPECT_EQ(CLumoClientOBJ_ModList_TestMode::kMaxRecords, list.getRecordCount());
    list.cleanOBJ();
}

class LumoModLists : public ClientFixture {
protected:
    std::vector<std::string> daemonArgs() const override { return {"--panel"}; }
    std::vector<std::string> scenario() const override { return {"board 3 3 SNUK000000000004", "portset 3 1 2"}; }
    // mod-list-app installed as the lister of a sub-module.
    std::string installLister(const std::string& module, const std::string& sub)
    {
        const std::string path = at("usr/local/" + module + "/bin/mod-list-app-" + sub);
        qo_mkdir_parent(path.c_str(), 0755);
        qotest::writeFile(path, qotest::readFile(MOD_LIST_APP_PROGRAM), 0755);
        return path;
    }
};

TEST_F(LumoModLists, StartTheListerWithItsCommandLines)
{
    const std::string lister = installLister("kesta", "10g");
    qotest::writeFile(lister + ".modes", "[test mode]\n\tmode-name: oc192\n");
    qotest::writeFile(lister + ".about", "[about]\n\tsw_version: 2.0\n");
    const std::string out = at("modes.txt");
    FILE* f = std::fopen(out.c_str(), "w+");
    ASSERT_NE(nullptr, f);
    std::fputs("before\n", f);
    EXPECT_EQ(0, lumo_mlout_subapp_testmodes("kesta", "10g", f, 0, "SNUK4", "R-B-2", "3", "10.0.0.2"));
    EXPECT_EQ(0, lumo_mlout_subapp_testmodes("kesta", "10g", f, 0, "SNUK4", "R-B-2", "3", ""));
    EXPECT_EQ(0, lumo_mlout_subapp_about("kesta", "10g", f, 0, "SNUK4", "R-B"));
    std::fclose(f);
    EXPECT_EQ("before\n[test mode]\n\tmode-name: oc192\n[test mode]\n\tmode-name: oc192\n[about]\n\tsw_version: 2.0\n",
              qotest::readFile(out));
    EXPECT_EQ("arg: mod-list-app-10g\narg: --appindex\narg: 3\narg: --modname\narg: kesta\narg: --resloc\n"
              "arg: R-B-2\narg: --boardsn\narg: SNUK4\narg: --modaddr4\narg: 10.0.0.2\narg: --modelist\nend\n"
              "arg: mod-list-app-10g\narg: --appindex\narg: 3\narg: --modname\narg: kesta\narg: --resloc\n"
              "arg: R-B-2\narg: --boardsn\narg: SNUK4\narg: --modelist\nend\n"
              "arg: mod-list-app-10g\narg: --modname\narg: kesta\narg: --resloc\narg: R-B\narg: --boardsn\n"
              "arg: SNUK4\narg: --about\nend\n",
              qotest::readFile(lister + ".log"))
        << "an empty environment";
    qotest::writeFile(lister + ".status", "3\n");
    FILE* again = std::tmpfile();
    EXPECT_EQ(3, lumo_mlout_subapp_about("kesta", "10g", again, 0, "", ""));
    std::fclose(again);
}

TEST_F(LumoModLists, RefuseMissingListersAndOddNames)
{
    FILE* f = std::tmpfile();
    char path[512], name[128];
    EXPECT_EQ(-1, lumo_mlout_subapp_about("kesta", "2g5", f, 0, "", "")) << "no lister";
    EXPECT_EQ(1, _get_lumo_mlout_subapp("kesta", "2g5", path, name));
    EXPECT_EQ(at("usr/local/kesta/bin/mod-list-app-2g5"), path);
    EXPECT_STREQ("mod-list-app-2g5", name);
    for (const char* bad : {"", "../x", "a/b", "a b", ".."}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(-1, _get_lumo_mlout_subapp("kesta", bad, path, name));
        EXPECT_EQ(-1, _get_lumo_mlout_subapp(bad, "2g5", path, name));
        EXPECT_STREQ("", path);
    }
    EXPECT_EQ(-1, _get_lumo_mlout_subapp(nullptr, "2g5", nullptr, nullptr));
    // Executable but no program: the start fails in the child.
    const std::string broken = at("usr/local/kesta/bin/mod-list-app-bad");
    qo_mkdir_parent(broken.c_str(), 0755);
    qotest::writeFile(broken, "not a program", 0755);
    EXPECT_EQ(127, lumo_mlout_subapp_about("kesta", "bad", f, 0, "", ""));
    std::fclose(f);
}

TEST_F(LumoModLists, SaveAndReadBackAList)
{
    CLumoClientOBJ_ModList_TestMode list;
    list.initOBJ(nullptr);
    stLumo_ListMode_ret a = modeRecord("a");
    a.magic = 0x30001;
    a.app_index = 2;
    a.board_index = 3;
    a.portset_index = 1;
    std::memcpy(a.board_sn, "SNUK000000000004", 16);
    std::snprintf(a.exec_uiapp, sizeof a.exec_uiapp, "/bin/ui");
    a.flag_dualport = 1;
    list.addDataReport(0, 20084, wireOf(a).data(), LUMO_LISTMODE_RET_SIZE);
    list.addDataReport(0, 20084, wireOf(modeRecord("b")).data(), LUMO_LISTMODE_RET_SIZE);
    list.addDataReport(0, 20084, wireOf(modeRecord("", 1)).data(), LUMO_LISTMODE_RET_SIZE);
    const std::string path = at("list.txt");
    ::symlink(at("elsewhere").c_str(), path.c_str());
    EXPECT_EQ(0, list.serialToFile(path.c_str()));
    struct stat st {};
    ::lstat(path.c_str(), &st);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "the link is replaced, not written through";
    EXPECT_FALSE(storetest::exists(at("elsewhere")));
    EXPECT_EQ(0, list.serialToFile(""));

    CLumoClientOBJ_ModList_TestMode back;
    back.initOBJ(nullptr);
    EXPECT_EQ(0, back.deserialFromFile(path.c_str()));
    EXPECT_EQ(1, back.isTestModeListed());
    ASSERT_EQ(2, back.getTestModeNumber());
    const stLumo_ListMode_ret* r = back.getTestModeInfo(0);
    EXPECT_STREQ("a", r->mode_name);
    EXPECT_EQ(0x30001, r->magic);
    EXPECT_EQ(2, r->app_index);
    EXPECT_STREQ("SNUK000000000004", r->board_sn);
    EXPECT_STREQ("/bin/ui", r->exec_uiapp);
    EXPECT_EQ(1, r->flag_dualport);
    EXPECT_STREQ("b", back.getTestModeInfo(1)->mode_name);
    EXPECT_EQ(2, back.getTestModeInfo(1)->app_index) << "every record takes the file's mode args";
    EXPECT_EQ(-1, back.deserialFromFile(at("missing").c_str()));
    list.cleanOBJ();
    back.cleanOBJ();
}

TEST_F(LumoModLists, RouteReportsAndGiveTheCommandLineOfAMode)
{
    std::unique_ptr<CProbeClient> root = startRoot(0);
    CLumoClientOBJ_ModsList* modes = lumo_modslist_client();
    ASSERT_NE(nullptr, modes);
    ASSERT_NE(nullptr, lumo_panel_client());
    EXPECT_EQ(nullptr, modes->getListOBJ_TestMode(3, 2, 2));
    EXPECT_EQ(nullptr, modes->getListOBJ_TestMode(3, 1, 0));
    EXPECT_EQ(nullptr, modes->getListOBJ_Board(8));

    stLumo_ListMode_ret m = modeRecord("oc192");
    m.board_index = 3;
    m.portset_index = 1;
    m.app_index = 2;
    std::snprintf(m.group_name, sizeof m.group_name, "sonet");
    std::snprintf(m.exec_uiapp, sizeof m.exec_uiapp, "/usr/local/kesta/bin/sonet-ui");
    std::snprintf(m.exec_uiarg, sizeof m.exec_uiarg, "--mode=oc192");
    modes->addDataReport(0, 20084, wireOf(m).data(), LUMO_LISTMODE_RET_SIZE);
    m.board_index = 6;
    modes->addDataReport(0, 20084, wireOf(m).data(), LUMO_LISTMODE_RET_SIZE);
    EXPECT_EQ(1, modes->getListOBJ_TestMode(3, 1, 2)->getTestModeNumber());

    stLumo_About_ret about{};
    about.board_index = 3;
    std::snprintf(about.sw_version, sizeof about.sw_version, "2.0");
    std::vector<unsigned char> wire(LUMO_ABOUT_RET_SIZE);
    lumo_about_to_wire(about, wire.data());
    modes->addDataReport(0, 20082, wire.data(), LUMO_ABOUT_RET_SIZE);
    EXPECT_STREQ("2.0", modes->getListOBJ_Board(3)->getAboutInfo()->sw_version);

    char program[128], args[288];
    const std::string engine = "--kesta=127.0.0.1 ";
    EXPECT_EQ(0, modes->getExecAppInfo(2, "sonet", "oc192", program, args));
    EXPECT_STREQ("/usr/local/kesta/bin/sonet-ui", program);
    EXPECT_EQ(engine + "--mode=oc192", args);
    EXPECT_EQ(0, modes->getExecAppInfo(2, "sdh", "oc192", program, args));
    EXPECT_STREQ("/usr/local/kesta/bin/kesta-ui-app", program);
    EXPECT_EQ(engine + "--appindex=2", args);
    EXPECT_EQ(0, modes->getExecAppInfo(5, nullptr, "oc192", program, args)) << "an application without a port set";
    EXPECT_EQ(engine + "--appindex=5", args);
    root->cleanOBJ();
}

}  // namespace
