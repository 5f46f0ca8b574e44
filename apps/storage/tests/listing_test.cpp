// storage's answers without a document: the searchable types and stored
// names, a document's OEM and advanced-save information, and the delete,
// rename and lock of a stored file with their codes in check order.
#include "apps/storage/tests/support/StorageTestManager.h"
#include "apps/storage/tests/support/StorageTestSupport.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "module-ui/store/SdhAppModule.h"
#include "store/KestaSampleStores.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qotest::ProgramRun;
using storagetest::exists;
using storagetest::kBertFolder;
using storagetest::lines;
using storagetest::scriptLine;
using storagetest::StorageRoot;
using storagetest::xmlLine;

using Strings = std::vector<std::string>;

class StorageListing : public ::testing::Test {
protected:
    void TearDown() override { storagetest::g_onBertChange = nullptr; }

    std::string bert(const std::string& name) const { return m_root.at(std::string(kBertFolder) + "/" + name); }
    // The one answer line of an operation in its XML form: code and text.
    static std::pair<std::string, std::string> outcome(const ProgramRun& run)
    {
        const auto attrs = xmlLine(run.out);
        EXPECT_EQ(lines(run.out).size(), 1u) << run.out;
        const auto code = attrs.find("ret_code");
        return {code == attrs.end() ? "?" : code->second, attrs.count("ret_text") ? attrs.at("ret_text") : "?"};
    }

    StorageRoot m_root;
};

TEST_F(StorageListing, ListingAllGivesTheTwelveTypesThenTheirReports)
{
    m_root.plant("home/2g5/html-files/pulse", "mask.htm", "<html>pulse</html>");
    m_root.plant(kBertFolder, "office.html", "<html>office</html>\n");
    m_root.plant(kBertFolder, "notes.txt", "not a report");
    m_root.plant("home/2g5/html-files/jit", "jitter.HTML", "j");
    ::chmod(bert("office.html").c_str(), 01644);
    const ProgramRun run = m_root.run({"--storelistall", "--xmlout", "--module", "2g5", "--mode", "single"});
    ASSERT_EQ(run.status, 0);
    const Strings out = lines(run.out);
    ASSERT_EQ(out.size(), 15u) << run.out;
    const Strings types = {"sdh-bert", "sdh-wan", "sdh-jit", "sdh-mtj", "sdh-jtf", "sdh-pulse"};
    const Strings titles = {"OTN/SDH/PDH BERT Result", "SDH/PDH Wander Result", "SDH/PDH Jitter Result",
                            "SDH/PDH MTJ Result",      "SDH/PDH JTF Result",    "PDH Pulse Mask Result"};
    // The module's six, then the stored IP test results.
    const auto ping = xmlLine(out[6]);
    EXPECT_EQ(ping.at("port"), "manport");
    EXPECT_EQ(ping.at("storetype"), "ipping-result");
    EXPECT_EQ(ping.at("type_title"), "Ping Result");
    EXPECT_EQ(xmlLine(out[7]).at("storetype"), "iptrace-result");
    EXPECT_EQ(xmlLine(out[8]).at("storetype"), "iparpwiz-result");
    EXPECT_EQ(xmlLine(out[9]).at("storetype"), "ipftpget-result");
    EXPECT_EQ(xmlLine(out[10]).at("storetype"), "ipftpput-result");
    EXPECT_EQ(xmlLine(out[10]).at("type_title"), "FTP Upload Result");
    EXPECT_EQ(xmlLine(out[11]).at("storetype"), "iphttpget-result");
    EXPECT_EQ(xmlLine(out[11]).at("type_title"), "HTTP Test Result");
    for (size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(types[i]);
        const auto a = xmlLine(out[i]);
        EXPECT_EQ(a.at(""), "store_search_type2");
        EXPECT_EQ(a.at("module"), "2g5");
        EXPECT_EQ(a.at("mode"), "single");
        EXPECT_EQ(a.at("port"), "");
        EXPECT_EQ(a.at("port_title"), "");
        EXPECT_EQ(a.at("storetype"), types[i]);
        EXPECT_EQ(a.at("type_title"), titles[i]);
        EXPECT_EQ(a.at("flag_add1"), "2");
        EXPECT_EQ(a.at("flag_add2"), "0");
    }
    // Names in the order of the search types: BERT, jitter, pulse.
    const Strings names = {"office.html", "jitter.HTML", "mask.htm"};
    const Strings kinds = {"sdh-bert", "sdh-jit", "sdh-pulse"};
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const auto a = xmlLine(out[12 + i]);
        EXPECT_EQ(a.at(""), "store_search_unit2");
        EXPECT_EQ(a.at("name"), names[i]);
        EXPECT_EQ(a.at("storetype"), kinds[i]);
        EXPECT_EQ(a.at("embed_flag"), "0");
        EXPECT_EQ(a.at("lock_flag"), i == 0 ? "1" : "0");
        EXPECT_EQ(a.at("encrypt_flag"), "0");
        struct stat st;
        ASSERT_EQ(::stat(m_root
                             .at(std::string("home/2g5/html-files/") +
                                 (i == 0   ? "bert/"
                                  : i == 1 ? "jit/"
                                           : "pulse/") +
                                 names[i])
                             .c_str(),
                         &st),
                  0);
        EXPECT_EQ(a.at("save_date"), std::to_string(st.st_mtime));
        EXPECT_EQ(a.at("save_size"), std::to_string(st.st_size));
        EXPECT_EQ(a.at("flag_add1"), "2");
    }

    // The script form carries the same values.
    const ProgramRun script = m_root.run({"--storelistall", "--module", "2g5"});
    const Strings sout = lines(script.out);
    ASSERT_EQ(sout.size(), 15u);
    EXPECT_EQ(scriptLine(sout[0]),
              (Strings{"store_add_searchtype2", "2g5", "", "", "sdh-bert", "", "OTN/SDH/PDH BERT Result", "2", "0"}));
    const Strings unit = scriptLine(sout[12]);
    ASSERT_EQ(unit.size(), 15u);
    EXPECT_EQ(Strings(unit.begin(), unit.begin() + 8), (Strings{"store_add_searchunit2", "2g5", "", "", "sdh-bert",
                                                                "office.html", "", "OTN/SDH/PDH BERT Result"}));
}

TEST_F(StorageListing, KindsListedByTheirFlags)
{
    m_root.plant(kBertFolder, "office.html", "x");
    const struct {
        const char* name;
        Strings flags;
        size_t lineCount;
    } cases[] = {
        {"profiles", {"--storelistprof"}, 0},
        {"screen captures", {"--storelistscrc"}, 0},
        {"results", {"--storelistrslt"}, 13},
        {"profiles and results: results", {"--storelistprof", "--storelistrslt"}, 13},
        {"all three: all", {"--storelistprof", "--storelistrslt", "--storelistscrc"}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strings args = c.flags;
        args.push_back("--xmlout");
        const ProgramRun run = m_root.run(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(lines(run.out).size(), c.lineCount) << run.out;
    }
    // Without a store manager nothing is listed, and that is no failure.
    const ProgramRun bare = storagetest::runInProcess({"--storelistall"}, storagetest::allocBareStorage);
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(bare.out, "");
}

TEST_F(StorageListing, InformationOfAResultWithItsRecords)
{
    {
        std::strcpy(g_szSDH_appmodule, "2g5");
        CBrennStoreManager_base manager;
        manager.initManager();
        CKestaResult_XmlSample result;
        result.forceOBJValid(1);
        stKesta_Result_OEMInfo oem = {};
        oem.save_time_valid = oem.serial_number_valid = oem.mac_address_valid = oem.software_version_valid = 1;
        oem.mark_fields_valid = 1;
        oem.save_time = 1700000000;
        std::strcpy(oem.serial_number, "KX<2G5>&\"1\"");
        const uint8_t mac[6] = {0x00, 0x1b, 0xa2, 0x0c, 0x3d, 0xfe};
        std::memcpy(oem.mac_address, mac, 6);
        std::strcpy(oem.software_version, "2g5 V1.0");
        const uint8_t marks[8] = {1, 2, 3, 0xAB, 0, 0xFF, 7, 8};
        std::memcpy(oem.mark_fields, marks, 8);
        stKesta_Result_ADVInfo adv = {};
        std::strcpy(adv.job_id, "JOB-0815");
        std::strcpy(adv.comment, "it's done");
        std::strcpy(adv.tech_name, "Ada");
        result.setResult_oeminfo(&oem);
        result.setResult_advinfo(&adv);
        ASSERT_EQ(result.saveStore("office"), 0);
        result.setResult_oeminfo(nullptr);
        result.setResult_advinfo(nullptr);
        ASSERT_EQ(result.saveStore("bare"), 0);
        CStoreManager_base::resetStoreStrMAP();
    }
    const ProgramRun run = storagetest::runInProcess(
        {"--moreinfo", "--storetype", "xmlrslt-example", "--name", "office", "--magicnum", "77"},
        storagetest::allocTestStorage);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "<store_info magic_arg=\"77\" ret_code=\"0\" ret_text=\"\" >\n"
              "  <oem_info save_time=\"1700000000\" serial_number=\"KX&#60;2G5&#62;&#38;&#34;1&#34;\" "
              "mac_address=\"00:1B:A2:0C:3D:FE\" software_version=\"2g5 V1.0\" mark_fields=\"010203AB 00FF0708\" />\n"
              "  <adv_info job_id=\"JOB-0815\" comment=\"it&#39;s done\" tech_name=\"Ada\" />\n"
              "</store_info>\n");
    const ProgramRun bare =
        storagetest::runInProcess({"--moreinfo", "--storetype", "xmlrslt-example", "--name", "bare", "--magicnum", "1"},
                                  storagetest::allocTestStorage);
    EXPECT_EQ(bare.out, "<store_info magic_arg=\"1\" ret_code=\"0\" ret_text=\"\" >\n</store_info>\n");
    // The listing of the results type shows the saved names.
    const ProgramRun listed = storagetest::runInProcess({"--storelistrslt", "--xmlout"}, storagetest::allocTestStorage);
    EXPECT_NE(listed.out.find("name=\"office\""), std::string::npos) << listed.out;
}

TEST_F(StorageListing, InformationOfReportsDefaultsAndFailures)
{
    m_root.plant(kBertFolder, "office.html", "<html></html>");
    const struct {
        const char* name;
        Strings args;
        int status;
        std::string out;
    } cases[] = {
        {"a report has no records",
         {"--moreinfo", "--storetype", "sdh-bert", "--name", "office.html", "--magicnum", "5"},
         0,
         "<store_info magic_arg=\"5\" ret_code=\"0\" ret_text=\"\" >\n</store_info>\n"},
        {"the default of a profile type",
         {"--moreinfo", "--storetype", "kestaprofs-setting", "--name", "Default", "--magicnum", "5"},
         0,
         "<store_info magic_arg=\"5\" ret_code=\"0\" ret_text=\"\" >\n</store_info>\n"},
        {"a result type has no default",
         {"--moreinfo", "--storetype", "sdh-bert", "--name", "Default", "--magicnum", "5"},
         255,
         "ERR: CGI error(iPortID=0, iStoreType=32001, szStoreName=Default, err_code=21)!\n"},
        {"no object: 12 in XML",
         {"--moreinfo", "--storetype", "brenn-rslt", "--name", "x<y", "--magicnum", "5", "--xmlout"},
         255,
         "<store_info magic_arg=\"5\" ret_code=\"12\" ret_text=\"\" /> CGI error(iPortID=0, iStoreType=32000, "
         "szStoreName=x&#60;y </store_info>\n"},
        {"an unknown type",
         {"--moreinfo", "--storetype", "y", "--name", "a\"b", "--magicnum", "5"},
         255,
         "ERR: CGI error(iPortID=0, iStoreType=0, szStoreName=a\\\"b, err_code=12)!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = m_root.run(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
    }
    const ProgramRun bare =
        storagetest::runInProcess({"--moreinfo", "--storetype", "sdh-bert", "--name", "office.html", "--magicnum", "3"},
                                  storagetest::allocBareStorage);
    EXPECT_EQ(bare.status, 255);
    EXPECT_EQ(bare.out, "ERR: CGI error(iPortID=0, iStoreType=0, szStoreName=office.html, err_code=11)!\n");
}

TEST_F(StorageListing, DeleteChecksInOrder)
{
    const std::string outside = m_root.plant("elsewhere", "keep.html", "keep");
    const struct {
        const char* name;
        std::function<void()> prepare;
        Strings args;
        std::string code;
        std::string text;
        bool inProcess;
    } cases[] = {
        {"no manager",
         [] {},
         {"--storetype", "sdh-bert", "--name", "a.html"},
         "11",
         "ERR: No storage manager found!",
         true},
        {"no object",
         [] {},
         {"--storetype", "brenn-prof", "--name", "a.html"},
         "12",
         "ERR: Failed to alloc storage object!",
         false},
        {"not stored",
         [] {},
         {"--storetype", "sdh-bert", "--name", "a.html"},
         "21",
         "ERR: Failed to find the file!",
         false},
        {"locked",
         [&] { ::chmod(m_root.plant(kBertFolder, "a.html", "a").c_str(), 01644); },
         {"--storetype", "sdh-bert", "--name", "a.html"},
         "22",
         "ERR: Can not delete a locked file!",
         false},
        {"locked before built in",
         [] {},
         {"--storetype", "lumo-appsinfo", "--name", "Default"},
         "22",
         "ERR: Can not delete a locked file!",
         true},
        {"built in",
         [] {},
         {"--storetype", "kestaprofs-setting", "--name", "Default"},
         "23",
         "ERR: Can not delete a internal file!",
         false},
        {"gone after the listing",
         [&] {
             m_root.plant(kBertFolder, "b.html", "b");
             storagetest::g_onBertChange = [&](const char* n) { ::unlink(bert(n).c_str()); };
         },
         {"--storetype", "sdh-bert", "--name", "b.html"},
         "31",
         "Delete Failed!",
         true},
        {"a link after the listing",
         [&] {
             m_root.plant(kBertFolder, "c.html", "c");
             storagetest::g_onBertChange = [&](const char* n) {
                 ::unlink(bert(n).c_str());
                 ::symlink(outside.c_str(), bert(n).c_str());
             };
         },
         {"--storetype", "sdh-bert", "--name", "c.html"},
         "0",
         "Delete Accomplished!",
         true},
        {"deleted",
         [&] { m_root.plant(kBertFolder, "d.html", "d"); },
         {"--storetype", "sdh-bert", "--name", "d.html"},
         "0",
         "Delete Accomplished!",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        Strings args = {"--storedelete", "--xmlout"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const bool bare = std::string(c.name) == "no manager";
        const ProgramRun run = c.inProcess ? storagetest::runInProcess(args, bare ? storagetest::allocBareStorage
                                                                                  : storagetest::allocTestStorage)
                                           : m_root.run(args);
        storagetest::g_onBertChange = nullptr;
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(outcome(run), std::make_pair(c.code, c.text));
    }
    EXPECT_TRUE(exists(bert("a.html")));
    EXPECT_FALSE(exists(bert("c.html")));
    EXPECT_FALSE(exists(bert("d.html")));
    // A link in the way was removed itself, never what it led to.
    EXPECT_EQ(qotest::readFile(outside), "keep");
    const ProgramRun script = m_root.run({"--storedelete", "--storetype", "sdh-bert", "--name", "a.html"});
    EXPECT_EQ(scriptLine(script.out), (Strings{"store_add_deletedunit2", "", "", "", "sdh-bert", "a.html", "22",
                                               "ERR: Can not delete a locked file!"}));
}

TEST_F(StorageListing, RenameChecksInOrder)
{
    m_root.plant(kBertFolder, "office.html", "o");
    m_root.plant(kBertFolder, "lab.html", "l");
    ::chmod(m_root.plant(kBertFolder, "locked.html", "k").c_str(), 01644);
    m_root.plant("home/2g5/kesta-prof/kestaprofs-setting", "myprof", "<data/>");
    const std::string name63(63, 'n');
    const std::string name59(59, 'm');
    const struct {
        const char* name;
        std::string type;
        std::string from;
        std::string to;
        std::string code;
        std::string text;
        std::string nameDst;  // as answered
    } cases[] = {
        {"the same name", "sdh-bert", "office.html", "office.html", "5",
         "ERR: Can not rename file to it's orignal name!", "office.html"},
        {"the same once completed", "sdh-bert", "office.html", "office", "5",
         "ERR: Can not rename file to it's orignal name!", "office"},
        {"both empty", "sdh-bert", "", "", "5", "ERR: Can not rename file to it's orignal name!", ""},
        {"empty destination", "sdh-bert", "office.html", "", "6", "ERR: Destination name is empty!", ""},
        {"64 characters", "kestaprofs-setting", "myprof", name63 + "x", "7",
         "ERR: Destination name is too long(transcend 63 bytes)!", name63 + "x"},
        {"63 once completed", "sdh-bert", "office.html", name59, "7",
         "ERR: Destination name is too long(transcend 63 bytes)!", name59},
        {"a blank", "sdh-bert", "office.html", "a b", "8", "ERR: Destination name contains illegal char!", "a b"},
        {"a dot", "sdh-bert", "office.html", "a.html", "8", "ERR: Destination name contains illegal char!", "a.html"},
        {"a slash", "sdh-bert", "office.html", "../x", "8", "ERR: Destination name contains illegal char!", "../x"},
        {"no object", "brenn-prof", "office.html", "x", "12", "ERR: Failed to alloc storage object!", "x.html"},
        {"no source", "sdh-bert", "none.html", "x", "21", "ERR: Failed to find source file!", "x.html"},
        {"locked", "sdh-bert", "locked.html", "x", "22", "ERR: Can not rename a locked file!", "x.html"},
        {"built in", "kestaprofs-setting", "Default", "x", "23", "ERR: Can not rename a internal file!", "x"},
        {"destination taken", "sdh-bert", "office.html", "lab", "24", "ERR: Destination file already exist!",
         "lab.html"},
        {"63 characters", "kestaprofs-setting", "myprof", name63, "0", "Done!", name63},
        {"renamed", "sdh-bert", "office.html", "report_2", "0", "Done!", "report_2.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run =
            m_root.run({"--storerename", "--xmlout", "--storetype", c.type, "--name", c.from, "--name_dst", c.to});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(outcome(run), std::make_pair(c.code, c.text));
        EXPECT_EQ(xmlLine(run.out)["name_dst"], c.nameDst);
    }
    EXPECT_FALSE(exists(bert("office.html")));
    EXPECT_EQ(qotest::readFile(bert("report_2.html")), "o");
    EXPECT_EQ(qotest::readFile(bert("lab.html")), "l");
    EXPECT_TRUE(exists(m_root.at("home/2g5/kesta-prof/kestaprofs-setting/" + name63)));

    // The source gone after the listing: the rename fails.
    storagetest::g_onBertChange = [&](const char* n) { ::unlink(bert(n).c_str()); };
    const ProgramRun gone = storagetest::runInProcess(
        {"--storerename", "--xmlout", "--storetype", "sdh-bert", "--name", "lab.html", "--name_dst", "x"},
        storagetest::allocTestStorage);
    EXPECT_EQ(outcome(gone), std::make_pair(std::string("31"), std::string("ERR: Failed to rename storage file!")));
    const ProgramRun bare =
        storagetest::runInProcess({"--storerename", "--storetype", "sdh-bert", "--name", "lab.html", "--name_dst", "x"},
                                  storagetest::allocBareStorage);
    EXPECT_EQ(scriptLine(bare.out), (Strings{"store_add_renameunit2", "", "", "", "", "lab.html", "x.html", "11",
                                             "ERR: No storage manager found!"}));
}

TEST_F(StorageListing, LockAndUnlock)
{
    m_root.plant(kBertFolder, "office.html", "o");
    const struct {
        const char* name;
        std::string type;
        std::string file;
        std::string lock;
        std::string code;
        std::string text;
    } cases[] = {
        {"lock", "sdh-bert", "office.html", "1", "0", "Lock Done!"},
        {"lock again", "sdh-bert", "office.html", "7", "0", "Lock Done!"},
        {"a missing file", "sdh-bert", "none.html", "1", "31", "ERR: Lock failed!"},
        {"the built-in default has no file", "kestaprofs-setting", "Default", "1", "31", "ERR: Lock failed!"},
        {"unlock a missing file", "sdh-bert", "none.html", "0", "32", "ERR: Unlock failed!"},
        {"no object", "brenn-rslt", "office.html", "1", "12", "ERR: Failed to alloc storage object!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run =
            m_root.run({"--storelock", "--xmlout", "--storetype", c.type, "--name", c.file, "--lock_switch", c.lock});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(outcome(run), std::make_pair(c.code, c.text));
    }
    struct stat st;
    ASSERT_EQ(::stat(bert("office.html").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_ISVTX, 0u);
    const ProgramRun listed = m_root.run({"--storelistrslt", "--xmlout"});
    EXPECT_EQ(xmlLine(lines(listed.out).at(12))["lock_flag"], "1");
    const ProgramRun unlock =
        m_root.run({"--storelock", "--storetype", "sdh-bert", "--name", "office.html", "--lock_switch", "0"});
    EXPECT_EQ(scriptLine(unlock.out),
              (Strings{"store_add_lockunit2", "", "", "", "sdh-bert", "office.html", "0", "Unlock Done!"}));
    ASSERT_EQ(::stat(bert("office.html").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_ISVTX, 0u);
    const ProgramRun bare = storagetest::runInProcess(
        {"--storelock", "--xmlout", "--storetype", "sdh-bert", "--name", "office.html", "--lock_switch", "1"},
        storagetest::allocBareStorage);
    EXPECT_EQ(outcome(bare), std::make_pair(std::string("11"), std::string("ERR: No storage manager found!")));
}

}  // namespace
