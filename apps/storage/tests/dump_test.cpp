// storage's readable forms of a stored document: the report on the answer,
// its conversions below the web root through the converters, and the export
// of all four forms to the USB disk, with the failures of each step.
#include "apps/storage/tests/support/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qotest::ProgramRun;
using qotest::readFile;
using storagetest::exists;
using storagetest::kBertFolder;
using storagetest::lines;
using storagetest::scriptLine;
using storagetest::StorageRoot;
using storagetest::xmlLine;

using Strings = std::vector<std::string>;

// Checks the readable forms of a stored report: the report itself on standard output, its PDF,
// text and CSV conversions, and the export of all forms to the USB disk. SetUp plants one small
// report, and convert() fixes the document and the run number, so each case can name its output
// file in advance. Answers are taken apart with xmlLine or scriptLine, then the folders below the
// root are compared with what the answer claims. Cases of one test share a root: what a case
// prepares stays in force for the next one, so their order matters.
const char kReport[] = "<html><body><h1>BERT</h1><table><tr><td>BER</td><td>0</td></tr></table></body></html>\n";

// Each test gets its own fixture object with office.html already planted; nothing prepared in one
// test reaches another through m_root.
class StorageDump : public ::testing::Test {
protected:
    void SetUp() override { m_root.plant(kBertFolder, "office.html", kReport); }

    // The names in a folder (below the root), sorted.
    Strings namesIn(const std::string& rel) const
    {
        Strings names;
        std::error_code ec;
        // With the error code given, a folder that cannot be opened yields no entries instead of
        // an exception, so an absent folder also gives an empty list.
        for (const auto& e : std::filesystem::directory_iterator(m_root.at(rel), ec))
            names.push_back(e.path().filename().string());
        // A directory is read in no particular order; sorting lets the tests compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Whether the process has ended within two seconds of the kill that
    // reached it.
    static bool endsSoon(int pid)
    {
        // 200 rounds of 10 ms make the two seconds.
        for (int i = 0; i < 200; ++i) {
            const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
            const size_t paren = stat.rfind(')');
            // The process has ended when its stat file is gone or its state, the letter two places
            // after the last ")", is Z. In "57 (sleep) S 1" that letter is S, so the loop goes on.
            if (stat.empty() || (paren != std::string::npos && stat.compare(paren + 2, 1, "Z") == 0))
                return true;
            ::usleep(10000);
        }
        return false;
    }
    // The extra options follow the fixed ones, and the last of a repeated option counts. Passing
    // "--runrandom", "-1" therefore replaces the 7.
    ProgramRun convert(const std::string& op, const Strings& more = {}, const Strings& env = {}) const
    {
        Strings args = {"--" + op, "--storetype", "sdh-bert", "--name", "office.html", "--runrandom", "7", "--xmlout"};
        args.insert(args.end(), more.begin(), more.end());
        return m_root.run(args, env);
    }

    StorageRoot m_root;
};

TEST_F(StorageDump, ReportIsWrittenByteForByte)
{
    // "<html>" and the bytes 1 to 255, 261 bytes in all. Any change of line ends, character set or
    // markup on the way out would show.
    std::string binary = "<html>";
    for (int i = 1; i < 256; ++i)
        binary += static_cast<char>(i);
    m_root.plant(kBertFolder, "bytes.html", binary);
    m_root.plant(kBertFolder, "empty.html", "");
    // Opens, but reading it is an error: a failure, never an empty report.
    std::filesystem::create_directory(m_root.at(kBertFolder) + "/folder.html");
    // Loading writes the bare report even when --xmlout is given, and its failure line is the same
    // in kind for every failing case. The line carries numbers for port and store type: port 0
    // when none was given, 1002 for manport, where the document exists in the store but the answer
    // is 12 instead of 21.
    const struct {
        const char* name;
        Strings args;
        int status;
        std::string out;
    } cases[] = {
        {"a report", {"--storetype", "sdh-bert", "--name", "office.html"}, 0, kReport},
        {"every byte", {"--storetype", "sdh-bert", "--name", "bytes.html", "--xmlout"}, 0, binary},
        {"an empty report", {"--storetype", "sdh-bert", "--name", "empty.html"}, 0, ""},
        {"missing",
         {"--storetype", "sdh-bert", "--name", "none.html"},
         255,
         "ERR: CGI error(iPortID=0, iStoreType=32001, szStoreName=none.html, err_code=21)!\n"},
        {"unreadable",
         {"--storetype", "sdh-bert", "--name", "folder.html"},
         255,
         "ERR: CGI error(iPortID=0, iStoreType=32001, szStoreName=folder.html, err_code=21)!\n"},
        {"no default for results",
         {"--storetype", "sdh-bert", "--name", "Default"},
         255,
         "ERR: CGI error(iPortID=0, iStoreType=32001, szStoreName=Default, err_code=21)!\n"},
        {"no object",
         {"--port", "manport", "--storetype", "sdh-bert", "--name", "office.html"},
         255,
         "ERR: CGI error(iPortID=1002, iStoreType=32001, szStoreName=office.html, err_code=12)!\n"},
        // The line is shown as HTML: the name is escaped for it in both forms.
        {"a name with markup",
         {"--storetype", "sdh-bert", "--name", "<b>\"x\".html"},
         255,
         "ERR: CGI error(iPortID=0, iStoreType=32001, szStoreName=&#60;b&#62;&#34;x&#34;.html, err_code=21)!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strings args = {"--storeload"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = m_root.run(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
    }
}

TEST_F(StorageDump, DefaultIsDumpedButNeverConverted)
{
    // A setting type has a built-in "Default" that can be dumped without a stored file, unlike the
    // result type in the test above.
    const ProgramRun load = m_root.run({"--storeload", "--storetype", "kestaprofs-setting", "--name", "Default"});
    EXPECT_EQ(load.status, 0);
    EXPECT_EQ(load.out.compare(0, 6, "<html "), 0) << load.out;
    EXPECT_NE(load.out.find("</html>"), std::string::npos);
    const ProgramRun pdf = m_root.run(
        {"--store2pdf", "--storetype", "kestaprofs-setting", "--name", "Default", "--runrandom", "7", "--xmlout"});
    EXPECT_EQ(pdf.status, 255);
    const auto a = xmlLine(pdf.out);
    // A conversion does not accept that default: it fails as a document that cannot be loaded,
    // with both paths empty.
    EXPECT_EQ(a.at("ret_code"), "22");
    EXPECT_EQ(a.at("ret_text"), "ERR: Failed to load storage object!");
    EXPECT_EQ(a.at("file_path"), "");
    EXPECT_EQ(a.at("http_path"), "");
}

TEST_F(StorageDump, ConversionsLandBelowTheWebRootNamedByTheRun)
{
    // What each operation is expected to use: its XML element, its folder below the web root, its
    // file extension and the script function called in the other form.
    const struct {
        const char* op;
        const char* element;
        const char* folder;
        const char* ext;
        const char* call;
    } cases[] = {
        {"store2pdf", "store_topdf_unit2", "pdf-files", "pdf", "store_add_topdfunit2"},
        {"store2txt", "store_totxt_unit2", "txt-files", "txt", "store_add_totxtunit2"},
        {"store2csv", "store_tocsv_unit2", "csv-files", "csv", "store_add_tocsvunit2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        const ProgramRun run = convert(c.op, {"--module", "2g5", "--mode", "m"});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string rel = std::string("var/www/") + c.folder + "/office.html-7." + c.ext;
        // The whole map is compared, so a missing or an additional attribute fails too. The
        // element's name is stored under the empty key, and port is empty because no --port was
        // given.
        EXPECT_EQ(xmlLine(run.out), (std::map<std::string, std::string>{
                                        {"", c.element},
                                        {"module", "2g5"},
                                        {"mode", "m"},
                                        {"port", ""},
                                        {"storetype", "sdh-bert"},
                                        {"name", "office.html"},
                                        {"ret_code", "0"},
                                        {"ret_text", "Done!"},
                                        {"file_path", m_root.at(rel)},
                                        {"http_path", std::string("/") + c.folder + "/office.html-7." + c.ext}}));
        EXPECT_TRUE(exists(m_root.at(rel)));
        // Nothing of the run is left in the temporary folder.
        EXPECT_EQ(namesIn("tmp"), Strings{});
        // No run number is given here, so storage draws one. The script call carries no path, only
        // the function name, module, mode, port, type, name, code and text.
        const ProgramRun script =
            m_root.run({std::string("--") + c.op, "--storetype", "sdh-bert", "--name", "office.html"});
        EXPECT_EQ(scriptLine(script.out), (Strings{c.call, "", "", "", "sdh-bert", "office.html", "0", "Done!"}));
    }
    // The text form keeps the heading and separates cells by a tab. The CSV form holds only the
    // table, with CRLF line ends. For the PDF only the signature at its start is compared.
    EXPECT_EQ(readFile(m_root.at("var/www/txt-files/office.html-7.txt")), "BERT\nBER\t0\n");
    EXPECT_EQ(readFile(m_root.at("var/www/csv-files/office.html-7.csv")), "BER,0\r\n");
    EXPECT_EQ(readFile(m_root.at("var/www/pdf-files/office.html-7.pdf")).substr(0, 5), "%PDF-");
    // The run number is written unsigned.
    const ProgramRun negative = convert("store2txt", {"--runrandom", "-1"});
    // -1 as an unsigned 32-bit number is 4294967295.
    EXPECT_EQ(xmlLine(negative.out).at("http_path"), "/txt-files/office.html-4294967295.txt");
}

TEST_F(StorageDump, DebugKeepsTheTemporaryFolder)
{
    const ProgramRun run = convert("store2txt", {"--debug", "1"});
    EXPECT_EQ(run.status, 0);
    // Without --debug the folder would be gone by now; exactly one is left because one conversion
    // ran.
    const Strings left = namesIn("tmp");
    ASSERT_EQ(left.size(), 1u);
    // The X's are a pattern whose six places must have been filled in: 11 characters of
    // "html2txt-7." and 6 more give the 17 checked below.
    EXPECT_NE(left[0], "html2txt-7.XXXXXX");
    EXPECT_EQ(left[0].substr(0, 11), "html2txt-7.");
    EXPECT_EQ(left[0].size(), 17u);
    // The converter's input is the document's name with ".html" added, even when the name already
    // ends that way. It is the only file left, as the result went below the web root.
    EXPECT_EQ(namesIn("tmp/" + left[0]), Strings{"office.html.html"});
    EXPECT_EQ(readFile(m_root.at("tmp/" + left[0] + "/office.html.html")), kReport);
    struct stat st;
    ASSERT_EQ(::stat(m_root.at("tmp/" + left[0]).c_str(), &st), 0);
    // Only the owner may enter the folder, since it holds a copy of the document.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(StorageDump, PlantedPathsAtTheOldTemporaryNamesAreLeftAlone)
{
    const std::string outside = m_root.plant("elsewhere", "keep", "keep");
    // Three kinds of obstacle at names made of the tool and the run number alone: a folder with a
    // file in it, a link to a folder and a link to a file. Run number 7 is the one convert() uses.
    std::filesystem::create_directories(m_root.at("tmp/html2pdf-7"));
    m_root.plant("tmp/html2pdf-7", "office.html.html", "planted");
    std::filesystem::create_symlink(m_root.at("elsewhere"), m_root.at("tmp/html2txt-7"));
    std::filesystem::create_symlink(outside, m_root.at("tmp/html2csv-7"));
    for (const char* op : {"store2pdf", "store2txt", "store2csv"}) {
        SCOPED_TRACE(op);
        const ProgramRun run = convert(op);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(xmlLine(run.out).at("ret_text"), "Done!");
    }
    // The conversions worked in folders of their own: the planted file is unchanged and nothing
    // was written through either link.
    EXPECT_EQ(readFile(m_root.at("tmp/html2pdf-7/office.html.html")), "planted");
    EXPECT_EQ(namesIn("elsewhere"), Strings{"keep"});
    EXPECT_EQ(readFile(outside), "keep");
    // Only the planted entries remain, so each run removed its own folder and no other.
    EXPECT_EQ(namesIn("tmp"), (Strings{"html2csv-7", "html2pdf-7", "html2txt-7"}));
}

TEST_F(StorageDump, ConverterFailuresAreNeverDone)
{
    const std::string pidFile = m_root.at("converter.pid");
    // The cases build on each other and must stay in this order: each prepare replaces the
    // converter the one before it left. Everything that goes wrong with the converter itself
    // answers 43; only the one that outlasts its time answers 42.
    const struct {
        const char* name;
        std::function<void()> prepare;
        Strings env;
        std::string code;
        std::string text;
    } cases[] = {
        {"missing", [&] { m_root.removeConverter("lumo-html2txt"); }, {}, "43", "ERR: html2txt conversion app failed!"},
        {"failing",
         [&] { m_root.converterScript("lumo-html2txt", "exit 3"); },
         {},
         "43",
         "ERR: html2txt conversion app failed!"},
        {"ends well without a file",
         [&] { m_root.converterScript("lumo-html2txt", "exit 0"); },
         {},
         "43",
         "ERR: html2txt conversion app failed!"},
        {"not runnable",
         [&] {
             // The file exists but lacks execute permission, which has to be answered like a
             // converter that failed.
             m_root.converterScript("lumo-html2txt", "exit 0");
             ::chmod(m_root.at("usr/local/kesta/bin/lumo-html2txt").c_str(), 0644);
         },
         {},
         "43",
         "ERR: html2txt conversion app failed!"},
        {"hanging",
         [&] { m_root.converterScript("lumo-html2txt", "sleep 1000 &\necho $! > " + pidFile + "\nwait"); },
         {"STORAGE_CONVERT_TIMEOUT=1"},
         "42",
         "ERR: Failed to wait html2txt conversion app!"},
        {"no result folder",
         [&] {
             // The real converter is put back as a link; the script from the case before has to go
             // first because a link cannot be created over an existing name. Then only the missing
             // folder can cause the failure.
             m_root.removeConverter("lumo-html2txt");
             std::filesystem::create_symlink(HTML2TXT_PROGRAM, m_root.at("usr/local/kesta/bin/lumo-html2txt"));
             std::filesystem::remove_all(m_root.at("var/www/txt-files"));
         },
         {},
         "43",
         "ERR: html2txt conversion app failed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const ProgramRun run = convert("store2txt", {}, c.env);
        EXPECT_EQ(run.status, 255);
        const auto a = xmlLine(run.out);
        EXPECT_EQ(a.at("ret_code"), c.code);
        EXPECT_EQ(a.at("ret_text"), c.text);
        // No output may remain, and the temporary folder has to be gone after a failure as after a
        // success.
        EXPECT_FALSE(exists(m_root.at("var/www/txt-files/office.html-7.txt")));
        EXPECT_EQ(namesIn("tmp"), Strings{});
        // The converter's answer never mixes into storage's.
        EXPECT_EQ(lines(run.out).size(), 1u) << run.out;
    }
    // What the hanging converter started went with it (gone, or a zombie
    // waiting for whoever adopted it).
    const std::string pid = readFile(pidFile);
    // The pid is that of the sleep started by the converter, not of the converter itself, so the
    // timeout has to reach further than storage's direct child. An empty text would make stoi
    // throw.
    ASSERT_FALSE(pid.empty());
    EXPECT_TRUE(endsSoon(std::stoi(pid)));
}

TEST_F(StorageDump, ExportsGoToNumberedFoldersOnTheUsbDisk)
{
    const std::string usb = "home/usbd/Tolva-html/";
    for (int copy = 1; copy <= 3; ++copy) {
        SCOPED_TRACE(copy);
        // The first export uses the document's name alone; the next ones append "-2" and "-3", so
        // an earlier export is not overwritten.
        const std::string suffix = copy == 1 ? "" : "-" + std::to_string(copy);
        const ProgramRun xml =
            m_root.run({"--store2usb", "--storetype", "sdh-bert", "--name", "office.html", "--xmlout"});
        EXPECT_EQ(xml.status, 0) << xml.err;
        const auto a = xmlLine(xml.out);
        EXPECT_EQ(a.at(""), "store_tousb_unit2");
        EXPECT_EQ(a.at("ret_code"), "0");
        EXPECT_EQ(a.at("ret_text"), "Done!");
        EXPECT_EQ(a.at("file_path"), m_root.at(usb + "office.html" + suffix));
        // The path for the page starts at "/usbd", while the folder itself lies at home/usbd below
        // the root.
        EXPECT_EQ(a.at("http_path"), "/usbd/Tolva-html/office.html" + suffix);
        // The number is part of the folder's name only; the four files inside are named alike in
        // every copy.
        EXPECT_EQ(namesIn(usb + "office.html" + suffix),
                  (Strings{"office.html.csv", "office.html.html", "office.html.pdf", "office.html.txt"}));
        EXPECT_EQ(readFile(m_root.at(usb + "office.html" + suffix + "/office.html.html")), kReport);
    }
    const ProgramRun script = m_root.run({"--store2usb", "--storetype", "sdh-bert", "--name", "office.html"});
    // The fourth export, so its folder ends in "-4". Compared with a conversion the call has two
    // more values: the folder's path and a ready-made link for the page.
    EXPECT_EQ(scriptLine(script.out), (Strings{"store_add_tousbdunit2", "", "", "", "sdh-bert", "office.html", "0",
                                               "Done!", m_root.at(usb + "office.html-4"),
                                               "<a href='/usbd/Tolva-html/office.html-4'> office.html-4 </a>"}));
}

TEST_F(StorageDump, ExportFailuresStopTheChain)
{
    const std::string usb = "home/usbd/Tolva-html/";
    // The lists of files show the order of the chain: the HTML copy, then PDF, then text. When the
    // text converter fails the first two exist; when the PDF converter is missing, only the copy
    // does.
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::string code;
        std::string text;
        Strings made;  // in the export folder
    } cases[] = {
        {"the text converter fails",
         [&] { m_root.converterScript("lumo-html2txt", "exit 1"); },
         "43",
         "ERR: html2txt conversion app failed!",
         {"office.html.html", "office.html.pdf"}},
        {"the PDF converter is missing",
         [&] { m_root.removeConverter("lumo-html2pdf"); },
         "43",
         "ERR: html2pdf conversion app failed!",
         {"office.html.html"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would export to "office.html-2" and the path checked below
        // would not match.
        std::filesystem::remove_all(m_root.at(usb));
        // The failing text converter of the first case is still in place in the second, but the
        // PDF step fails before it is reached.
        c.prepare();
        const ProgramRun run =
            m_root.run({"--store2usb", "--storetype", "sdh-bert", "--name", "office.html", "--xmlout"});
        EXPECT_EQ(run.status, 255);
        const auto a = xmlLine(run.out);
        EXPECT_EQ(a.at("ret_code"), c.code);
        EXPECT_EQ(a.at("ret_text"), c.text);
        // The folder and what was written into it stay.
        EXPECT_EQ(a.at("file_path"), m_root.at(usb + "office.html"));
        EXPECT_EQ(namesIn(usb + "office.html"), c.made);
    }
}

TEST_F(StorageDump, NoExportFolderWithoutTheUsbDisk)
{
    // Each later case rebuilds what it needs, as the first one deletes the whole disk folder. All
    // three have to give the same code 5 and text.
    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"no USB disk", [&] { std::filesystem::remove_all(m_root.at("home/usbd")); }},
        {"a file in the way",
         [&] {
             std::filesystem::create_directories(m_root.at("home/usbd"));
             m_root.plant("home/usbd", "Tolva-html", "a user's file");
         }},
        {"a link in the way",
         [&] {
             // This also clears the plain file of the case before, whose name the link needs.
             std::filesystem::remove_all(m_root.at("home/usbd"));
             std::filesystem::create_directories(m_root.at("home/usbd"));
             std::filesystem::create_directories(m_root.at("elsewhere"));
             std::filesystem::create_symlink(m_root.at("elsewhere"), m_root.at("home/usbd/Tolva-html"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const ProgramRun run =
            m_root.run({"--store2usb", "--storetype", "sdh-bert", "--name", "office.html", "--xmlout"});
        EXPECT_EQ(run.status, 255);
        const auto a = xmlLine(run.out);
        EXPECT_EQ(a.at("ret_code"), "5");
        EXPECT_EQ(a.at("ret_text"), "ERR: Can not create directory in USB storage!");
    }
    // The link leads here, so an export that followed it would have left a folder.
    EXPECT_EQ(namesIn("elsewhere"), Strings{});
    EXPECT_FALSE(exists(m_root.at("home/usbd/Tolva-html")) && !exists(m_root.at("elsewhere")));
    // A missing store object, after the folder: the folder stays empty.
    std::filesystem::remove_all(m_root.at("home/usbd"));
    // A fresh disk folder without obstacles, so that the failure below comes from the document and
    // not from the folder.
    std::filesystem::create_directories(m_root.at("home/usbd"));
    const ProgramRun none = m_root.run({"--store2usb", "--storetype", "sdh-bert", "--name", "none.html", "--xmlout"});
    const auto a = xmlLine(none.out);
    EXPECT_EQ(a.at("ret_code"), "22");
    // The path is answered although the run failed, because the export folder was made before the
    // document was looked for.
    EXPECT_EQ(a.at("http_path"), "/usbd/Tolva-html/none.html");
    EXPECT_EQ(namesIn("home/usbd/Tolva-html/none.html"), Strings{});
}

}  // namespace
