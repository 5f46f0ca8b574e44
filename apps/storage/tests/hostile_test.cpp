// storage with hostile input: names that name no stored document, texts
// that would break the answer lines, a huge module text, a full disk at
// every write, encrypted documents, and documents that hold passwords.
#include "apps/storage/StorageAnswer.h"
#include "apps/storage/StorageOptions.h"
#include "apps/storage/tests/support/StorageTestManager.h"
#include "apps/storage/tests/support/StorageTestSupport.h"
#include "base/kesta_rsa.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "module-ui/store/SdhAppModule.h"
#include "store/KestaSampleStores.h"
#include "store/KestaSettingStores.h"
#include "store/StoreIo.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qotest::ProgramRun;
using qotest::readFile;
using storagetest::kBertFolder;
using storagetest::lines;
using storagetest::runInProcess;
using storagetest::scriptLine;
using storagetest::StorageRoot;
using storagetest::xmlLine;

using Strings = std::vector<std::string>;

// Gives storage input it has to refuse or carry through unharmed, then checks both the answer and
// the files. Most cases start the program with m_root.run. Those that need a failing write, a
// special storage allocator or a very long argument call it inside the test process with
// runInProcess, and a few call the escaping functions directly. Refused operations are framed by
// two tree() snapshots that must be equal. Tests that need a real stored document save one first
// through withModuleManager, then let storage work on it.
class StorageHostile : public ::testing::Test {
protected:
    void SetUp() override { m_root.plant(kBertFolder, "office.html", "<html>office</html>"); }

    // Every file below the root but the converters and the key, with its content.
    std::map<std::string, std::string> tree() const
    {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(m_root.path())) {
            const std::string rel = e.path().string().substr(m_root.path().size() + 1);
            // These parts are left out of the comparison; keys are paths relative to the root,
            // such as "home/2g5/html-files/up.html".
            if (rel.rfind("usr/", 0) == 0 || rel.rfind("home/kesta/etc", 0) == 0 || rel.rfind("tmp", 0) == 0)
                continue;
            // is_regular_file follows links, so links are excluded separately. Reading only
            // regular files also keeps the snapshot from blocking on a FIFO that has no writer.
            files[rel] = e.is_regular_file() && !e.is_symlink() ? readFile(e.path().string()) : "<not a file>";
        }
        return files;
    }

    // Saves a document through a short-lived module manager.
    template <class Save>
    static void withModuleManager(Save save)
    {
        // The module name is in place before the manager is initialised, and the manager lives
        // until the save is done. A failed ASSERT inside the save leaves only that function, so
        // the reset still runs.
        std::strcpy(g_szSDH_appmodule, "2g5");
        CBrennStoreManager_base manager;
        manager.initManager();
        save();
        CStoreManager_base::resetStoreStrMAP();
    }

    StorageRoot m_root;
};

TEST_F(StorageHostile, NamesOfNoStoredDocument)
{
    // The file is outside the report folder but inside the root, so tree() covers it and a change
    // made through the link would show.
    const std::string outside = m_root.plant("elsewhere", "secret.html", "outside the store");
    std::filesystem::create_symlink(outside, m_root.at(std::string(kBertFolder) + "/link.html"));
    m_root.plant("home/2g5/html-files", "up.html", "one folder up");
    // 59 letters and ".html" make 64 characters. The file is really planted, so its refusal is due
    // to the length of the name and not to a missing file.
    const std::string long64 = std::string(59, 'l') + ".html";
    m_root.plant(kBertFolder, long64, "too long to be named");
    const auto before = tree();
    // Several of these would lead to an existing file if they were resolved, cut or trimmed: the
    // paths with "..", the link, the absolute path, and "office.html" with a newline at its end.
    // The others are empty, dots only, contain a slash or end in ".tmp".
    const Strings names = {"",
                           ".",
                           "..",
                           "../up.html",
                           "../../elsewhere/secret.html",
                           "a/b",
                           "link.html",
                           long64,
                           m_root.at(std::string(kBertFolder) + "/office.html"),
                           "office.html\n",
                           "office.html.tmp"};
    // Delete, rename and lock report the refusal in their answer but still exit with 0; the other
    // four exit with 255.
    const struct {
        const char* op;
        std::string code;
        int status;
    } ops[] = {{"--storedelete", "21", 0}, {"--storerename", "21", 0}, {"--storelock", "31", 0},
               {"--moreinfo", "21", 255},  {"--storeload", "21", 255}, {"--store2txt", "22", 255},
               {"--store2usb", "22", 255}};
    // 11 names with 7 operations each, 77 runs on the same root, so a change made by any of them
    // shows in the final comparison.
    for (const std::string& name : names) {
        for (const auto& o : ops) {
            SCOPED_TRACE(std::string(o.op) + " " + name);
            // All operations get the same options, including the new name and the lock switch that
            // only some of them need.
            const ProgramRun run = m_root.run({o.op, "--xmlout", "--storetype", "sdh-bert", "--name", name,
                                               "--name_dst", "renamed", "--lock_switch", "1"});
            EXPECT_EQ(run.status, o.status);
            const std::string answer = run.out;
            // The load answers with a plain error line even under --xmlout. The information answer
            // is searched as text, and the rest are parsed as one XML line.
            if (std::string(o.op) == "--storeload") {
                EXPECT_NE(answer.find("err_code=21)!"), std::string::npos) << answer;
            } else if (std::string(o.op) == "--moreinfo") {
                EXPECT_NE(answer.find("ret_code=\"21\""), std::string::npos) << answer;
            } else {
                EXPECT_EQ(xmlLine(answer)["ret_code"], o.code) << answer;
            }
        }
    }
    // Nothing changed anywhere: no file, no lock. Only the one plain file
    // name got its export folder, made before the load failed, and empty.
    EXPECT_TRUE(std::filesystem::is_empty(m_root.at("home/usbd/Tolva-html/link.html")));
    // The first snapshot was taken before this folder existed, so it has to go before the trees
    // are compared.
    std::filesystem::remove_all(m_root.at("home/usbd/Tolva-html"));
    EXPECT_EQ(tree(), before);
    struct stat st;
    // tree() records no modes, so a lock set through link.html on its target is looked for here,
    // in the sticky bit.
    ASSERT_EQ(::stat(outside.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_ISVTX, 0u);
}

// A FIFO (with no writer), a folder or a link to a FIFO named like a stored
// report: every operation answers its failure at once and leaves what
// stands there as it was, a folder's mode too.
TEST_F(StorageHostile, NamesThatAreNoRegularFileAreRefusedAtOnce)
{
    const std::string folder = m_root.at(kBertFolder);
    // Opening a FIFO for reading normally blocks until a writer comes. An operation that opened it
    // that way would hang here.
    ASSERT_EQ(::mkfifo((folder + "/pipe.html").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir((folder + "/dir.html").c_str(), 0755), 0);
    // The target is relative and resolves within the report folder, to the FIFO made above.
    ASSERT_EQ(::symlink("pipe.html", (folder + "/to-pipe.html").c_str()), 0);
    const auto before = tree();
    const struct {
        const char* op;
        std::string code;
        int status;
    } ops[] = {{"--storedelete", "21", 0}, {"--storerename", "21", 0}, {"--storelock", "31", 0},
               {"--moreinfo", "21", 255},  {"--storeload", "21", 255}, {"--store2txt", "22", 255},
               {"--store2usb", "22", 255}};
    // The expected codes are those of a document that does not exist; the kind of entry makes no
    // difference to the answer.
    for (const char* name : {"pipe.html", "dir.html", "to-pipe.html"}) {
        for (const auto& o : ops) {
            SCOPED_TRACE(std::string(o.op) + " " + name);
            const ProgramRun run = m_root.run({o.op, "--xmlout", "--storetype", "sdh-bert", "--name", name,
                                               "--name_dst", "renamed", "--lock_switch", "1"});
            EXPECT_EQ(run.status, o.status);
            const std::string answer = run.out;
            if (std::string(o.op) == "--storeload")
                EXPECT_NE(answer.find("err_code=21)!"), std::string::npos) << answer;
            else if (std::string(o.op) == "--moreinfo")
                EXPECT_NE(answer.find("ret_code=\"21\""), std::string::npos) << answer;
            else
                EXPECT_EQ(xmlLine(answer)["ret_code"], o.code) << answer;
        }
    }
    // An export may have made its folder before the load was refused, as in the test above.
    std::filesystem::remove_all(m_root.at("home/usbd/Tolva-html"));
    EXPECT_EQ(tree(), before);
    struct stat st;
    // The trees record only that this is no regular file, so its kind is checked here; lstat looks
    // at the entry without opening it.
    ASSERT_EQ(::lstat((folder + "/pipe.html").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat((folder + "/dir.html").c_str(), &st), 0);
    // The mask includes the special bits, so a sticky bit set by a lock would show as well as a
    // changed permission.
    EXPECT_EQ(st.st_mode & 07777, 0755u) << "never locked";
}

TEST_F(StorageHostile, AnswersDecodeBackToWhatWasGiven)
{
    // A quote, a backslash and a closing script tag: the first two matter inside a script string,
    // the last to the HTML parser around it.
    const std::string module = "a\"b\\c</script>";
    // Both kinds of text appear here: line breaks, the UTF-8 forms of U+2028 and U+2029, which
    // older script engines take as line ends, a DEL character and an accented letter. The space
    // after \x7F is needed, or the letters c, a and f would be read as more hex digits.
    const std::string mode = "'&\t\r\n\xE2\x80\xA8\xE2\x80\xA9\x7F caf\xC3\xA9";
    const Strings stored = {"a\"b.html", "x&y.html", "<i>.html", "it's.html", "back\\slash.html"};
    for (const std::string& name : stored)
        m_root.plant(kBertFolder, name, "r");
    // Script form: every value as the page reads it.
    const ProgramRun script = m_root.run({"--storelistrslt", "--module", module, "--mode", mode});
    ASSERT_EQ(script.status, 0);
    Strings listedScript;
    for (const std::string& line : lines(script.out)) {
        const Strings args = scriptLine(line);
        // Function name, module and mode come first in every line; what follows depends on the
        // function.
        ASSERT_GE(args.size(), 3u) << line;
        EXPECT_EQ(args[1], module);
        EXPECT_EQ(args[2], mode);
        EXPECT_NE(args.back(), "<malformed>") << line;
        // Nothing a script or page parser would end the string or line at.
        EXPECT_EQ(line.find_first_of("<>&'\n\r\t"), std::string::npos) << line;
        EXPECT_EQ(line.find("\xE2\x80\xA8"), std::string::npos);
        // In a search line the name is the sixth value, after function, module, mode, port and
        // store type.
        if (args[0] == "store_add_searchunit2")
            listedScript.push_back(args[5]);
    }
    // XML form: the same values through the XML parser.
    const ProgramRun xml = m_root.run({"--storelistrslt", "--xmlout", "--module", module, "--mode", mode});
    Strings listedXml;
    // An XML parser turns a bare tab or newline in an attribute into a space. The mode can only
    // come back equal if these were written as character references.
    for (const std::string& line : lines(xml.out)) {
        const auto a = xmlLine(line);
        ASSERT_FALSE(a.empty()) << line;
        EXPECT_EQ(a.at("module"), module);
        EXPECT_EQ(a.at("mode"), mode);
        if (a.at("") == "store_search_unit2")
            listedXml.push_back(a.at("name"));
    }
    // SetUp planted office.html beside the five names. All three lists are sorted because the
    // order of the listing is not what is tested.
    Strings expected = stored;
    expected.push_back("office.html");
    std::sort(expected.begin(), expected.end());
    std::sort(listedScript.begin(), listedScript.end());
    std::sort(listedXml.begin(), listedXml.end());
    EXPECT_EQ(listedScript, expected);
    EXPECT_EQ(listedXml, expected);

    // A name that is no stored name comes back as given, newline and all.
    for (const std::string& name : {std::string("two\nlines.html"), std::string("<script>\"x\".html")}) {
        SCOPED_TRACE(name);
        const ProgramRun del = m_root.run({"--storedelete", "--storetype", "sdh-bert", "--name", name});
        // The answer repeats the name although no such document exists, so the page can show which
        // request failed.
        EXPECT_EQ(scriptLine(del.out).at(5), name);
        const ProgramRun delXml = m_root.run({"--storedelete", "--xmlout", "--storetype", "sdh-bert", "--name", name});
        EXPECT_EQ(xmlLine(delXml.out).at("name"), name);
        const ProgramRun info = m_root.run({"--moreinfo", "--xmlout", "--storetype", "sdh-bert", "--name", name});
        // The newline in the first name must be escaped, or this answer would fall into two lines.
        EXPECT_EQ(lines(info.out).size(), 1u) << info.out;
    }
    // The script form of the information failure, too.
    const ProgramRun info = m_root.run({"--moreinfo", "--storetype", "sdh-bert", "--name", "x\"\n"});
    // Without --xmlout the quote and the newline are written as backslash escapes, so the error
    // still takes one line.
    EXPECT_EQ(info.out, "ERR: CGI error(iPortID=0, iStoreType=32001, szStoreName=x\\\"\\n, err_code=21)!\n");
    // Controls XML cannot carry become the replacement character.
    EXPECT_EQ(kesta_cgi_xml_escape(std::string("a\x01z", 3)), "a&#65533;z");
    // Characters without a special meaning, among them a slash and a two-byte letter, have to pass
    // both escapes unchanged.
    const std::string plain = "Plain text 0-9 /usbd/x.html caf\xC3\xA9 (ok) [1,2]; =?!";
    EXPECT_EQ(kesta_cgi_xml_escape(plain), plain);
    EXPECT_EQ(kesta_cgi_script_escape(plain), plain);
    // The slashes stay, while the blank, the apostrophe and "<" are coded, and the accented letter
    // becomes two codes, one for each of its bytes.
    EXPECT_EQ(kesta_cgi_url_path("/usbd/Tolva-html/a b'<\xC3\xA9>.html"), "/usbd/Tolva-html/a%20b%27%3C%C3%A9%3E.html");
}

// A link's path keeps the unreserved bytes and "/"; every other byte is
// "%" and two upper-case hex digits, the low ones too ("%0A", never "%A").
TEST(StorageUrlPath, EveryOtherByteIsAPercentAndTwoHexDigits)
{
    const char hex[] = "0123456789ABCDEF";
    const std::string unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
    // All 256 values are tried, each between two plain letters, so a code of the wrong length
    // would also shift what follows it.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        // The high four bits choose the first digit and the low four the second: byte 10 gives
        // hex[0] and hex[10], "%0A". Byte 0 is still a string of length one, so it is not found
        // among the unreserved bytes and becomes "%00".
        const std::string coded =
            unreserved.find(byte) != std::string::npos ? byte : std::string{'%', hex[b >> 4], hex[b & 0xF]};
        EXPECT_EQ(kesta_cgi_url_path("/a" + byte + "z"), "/a" + coded + "z");
    }
    EXPECT_EQ(kesta_cgi_url_path("/usbd/a\nb\x01.html"), "/usbd/a%0Ab%01.html");
}

TEST_F(StorageHostile, UsbLinkIsEscapedForThePage)
{
    // The apostrophe would end the link's href, which is quoted with apostrophes; "<", ">" and "&"
    // would be read as markup in its text.
    const std::string name = "r'<b>&.html";
    m_root.plant(kBertFolder, name, "<html>r</html>");
    const ProgramRun run = m_root.run({"--store2usb", "--storetype", "sdh-bert", "--name", name});
    EXPECT_EQ(run.status, 0) << run.err;
    const Strings args = scriptLine(run.out);
    ASSERT_EQ(args.size(), 10u) << run.out;
    EXPECT_EQ(args[7], "Done!");
    // The path is the plain name as it stands on the disk; only the link in the next value is
    // escaped for the page.
    EXPECT_EQ(args[8], m_root.at("home/usbd/Tolva-html/" + name));
    // The same name is coded in two ways: percent codes in the address, character entities in the
    // visible text. The apostrophe may stay in the text, where it ends nothing.
    EXPECT_EQ(args[9], "<a href='/usbd/Tolva-html/r%27%3Cb%3E%26.html'> r'&lt;b&gt;&amp;.html </a>");
}

TEST_F(StorageHostile, AHugeModuleTextIsCarriedWhole)
{
    // 1,048,576 characters, two of which need escaping, so the written text is longer than the
    // given one and a buffer sized to the input would not hold it.
    std::string module(1 << 20, 'm');
    module[1000] = '"';
    module[2000] = '<';
    for (const bool xmlForm : {true, false}) {
        SCOPED_TRACE(xmlForm ? "XML" : "script");
        Strings args = {"--storelistrslt", "--module", module};
        if (xmlForm)
            args.push_back("--xmlout");
        // Linux limits a single program argument to 128 KiB, so a text of this size can be handed
        // over only inside the process.
        const ProgramRun run = runInProcess(args);
        ASSERT_EQ(run.status, 0);
        const Strings out = lines(run.out);
        // The module text is repeated in each line, so it has to survive whole 13 times in either
        // form.
        ASSERT_EQ(out.size(), 13u);
        for (const std::string& line : out)
            EXPECT_EQ(xmlForm ? xmlLine(line).at("module") : scriptLine(line).at(1), module);
    }
}

TEST_F(StorageHostile, AFullDiskAtAnyWriteFailsTheRun)
{
    const std::string answer = m_root.at("answer.txt");
    const struct {
        const char* name;
        Strings args;
        // Empty for the listing, which makes no file besides its answer. For the export it is the
        // CSV file, which is missing whenever the chain stops early.
        std::string result;  // a file the run makes
    } cases[] = {
        {"listing", {"--storelistall", "--xmlout"}, ""},
        {"conversion",
         {"--store2txt", "--xmlout", "--storetype", "sdh-bert", "--name", "office.html", "--runrandom", "7"},
         "var/www/txt-files/office.html-7.txt"},
        {"export",
         {"--store2usb", "--xmlout", "--storetype", "sdh-bert", "--name", "office.html"},
         "home/usbd/Tolva-html/office.html/office.html.csv"},
    };
    for (const auto& c : cases) {
        Strings args = c.args;
        args.insert(args.end(), {"--outfile", answer});
        // The writes a clean run makes through the seam.
        std::filesystem::remove_all(m_root.at("home/usbd/Tolva-html"));
        // With 0 no call is made to fail. This first run only counts the calls and keeps the
        // answer that later runs are measured against.
        qostore_io_fail_at(0, 0);
        const ProgramRun clean = runInProcess(args);
        ASSERT_EQ(clean.status, 0) << c.name << clean.err;
        const int calls = qostore_io_calls();
        const std::string whole = readFile(answer);
        // Guards the loop below: with hardly any counted calls the test would pass without having
        // tried much.
        ASSERT_GT(calls, 2) << c.name;
        // Each run fails one call, the first, then the second, up to the last one counted, so
        // every write of the undisturbed run has its turn.
        for (int nth = 1; nth <= calls; ++nth) {
            SCOPED_TRACE(std::string(c.name) + ", seam call " + std::to_string(nth));
            // A result left by the round before would pass for one made now, and a second export
            // would get a numbered folder, so its answer would differ from the expected one.
            std::filesystem::remove_all(m_root.at("home/usbd/Tolva-html"));
            if (!c.result.empty())
                ::unlink(m_root.at(c.result).c_str());
            ::unlink(answer.c_str());
            qostore_io_fail_at(nth, ENOSPC);
            const ProgramRun run = runInProcess(args);
            // Switched off at once, so that the file handling of the test itself is not hit.
            qostore_io_fail_at(0, 0);
            // The answer is in the file or, if that could not be made, on standard output; joining
            // both covers either case.
            const std::string got = readFile(answer) + run.out;
            const bool made = c.result.empty() || std::filesystem::exists(m_root.at(c.result));
            // Success only with the whole answer (on standard output when
            // the answer's file could not be made) and the result in place;
            // "Done!" only when the result is there.
            if (run.status == 0) {
                EXPECT_EQ(got, whole);
                EXPECT_TRUE(made);
            } else {
                // Any failed write has to end in this one status, whichever step it hit.
                EXPECT_EQ(run.status, 255);
            }
            // A run may fail after its conversion succeeded, while the answer is being written.
            // "Done!" can then stand in a failed run's output, and only the result's presence is
            // demanded.
            if (got.find("\"Done!\"") != std::string::npos) {
                EXPECT_TRUE(made) << got;
            }
        }
    }
    // Conversions and exports only read the stored report, so no failure may have altered it.
    EXPECT_EQ(readFile(m_root.at(std::string(kBertFolder) + "/office.html")), "<html>office</html>");
}

TEST_F(StorageHostile, EncryptedDocumentsAreListedAndNeedTheirKey)
{
    // Saves a real profile document to work on; the failed checks in the function end only the
    // function itself.
    withModuleManager([] {
        CKestaProfile_XmlSample sample;
        ASSERT_EQ(sample.initDefault(), 0);
        ASSERT_EQ(sample.saveStore("plain"), 0);
    });
    const std::string folder = m_root.at("home/2g5/kesta-prof/xmlprof-exmaple");
    // The encrypted copy is written beside the plain document, so the listing has to show both and
    // tell them apart by the flag.
    ASSERT_EQ(kesta_rsa_encryptfile((folder + "/plain").c_str(), nullptr, (folder + "/sealed").c_str()), 0);
    // Listed with its flag through a search type of the profile.
    const ProgramRun listed = runInProcess({"--storelistprof", "--xmlout"}, storagetest::allocTestStorage);
    std::map<std::string, std::string> flags;
    for (const std::string& line : lines(listed.out)) {
        const auto a = xmlLine(line);
        // Lines of other elements are skipped; only search lines carry a document's name and its
        // flag.
        if (a.at("") == "store_search_unit2")
            flags[a.at("name")] = a.at("encrypt_flag");
    }
    EXPECT_EQ(flags, (std::map<std::string, std::string>{{"plain", "0"}, {"sealed", "1"}}));
    // Loaded with the unit's key, refused with another.
    const Strings load = {"--storeload", "--storetype", "xmlprof-exmaple", "--name", "sealed"};
    const ProgramRun good = m_root.run(load);
    EXPECT_EQ(good.status, 0);
    // The output starts as an HTML page, so the document was decrypted and rendered, not passed on
    // as stored.
    EXPECT_EQ(good.out.compare(0, 6, "<html "), 0) << good.out;
    const std::string otherKey = m_root.at("other.pem");
    storetest::useFreshRsaKey(otherKey);
    // The document is the same and only the key file differs. The answer is the one given for a
    // document that cannot be loaded, with nothing of its content.
    const ProgramRun bad = m_root.run(load, {"KESTA_RSA_KEYFILE=" + otherKey});
    EXPECT_EQ(bad.status, 255);
    EXPECT_EQ(bad.out, "ERR: CGI error(iPortID=0, iStoreType=10001, szStoreName=sealed, err_code=21)!\n");
    const ProgramRun info = m_root.run({"--moreinfo", "--storetype", "xmlprof-exmaple", "--name", "sealed", "--xmlout"},
                                       {"KESTA_RSA_KEYFILE=" + otherKey});
    // The information operation has to read the document too, so it fails with the same code under
    // the wrong key.
    EXPECT_NE(info.out.find("ret_code=\"21\""), std::string::npos) << info.out;
}

TEST_F(StorageHostile, NoPasswordReachesAnAnswer)
{
    // Distinctive texts, so that finding one in an output cannot be chance.
    const Strings passwords = {"Adm1n-pw", "Sup3r-pw", "R3gular-pw"};
    const std::string file = m_root.at("home/kesta/etc/kesta_ra_passwd");
    qotest::writeFile(
        file, "admin: " + passwords[0] + "\nsuper-user: " + passwords[1] + "\nregular-user: " + passwords[2] + "\n",
        0600);
    ::setenv("KESTA_RA_PASSWD_FILE", file.c_str(), 1);
    // The document is built inside the test process, so the password file is named in this
    // process's environment around the save. The started runs get the same setting through their
    // own environment list.
    withModuleManager([] {
        CKestaProfile_RemoteAccessSetting setting;
        ASSERT_EQ(setting.initDefault(), 0);
        // This password is written into the record itself, so the saved document holds one that
        // does not come from the password file.
        auto* record = static_cast<stKesta_remoteaccess_setting*>(setting.getStoreBuffPtr());
        std::strcpy(record->websupuser_passwd, "Web-pw-7");
        ASSERT_EQ(setting.saveStore("lab"), 0);
    });
    ::unsetenv("KESTA_RA_PASSWD_FILE");
    // The delete is last because it removes the document the others need. It runs with a detailed
    // log level, so the log is searched as well as the answer.
    const std::vector<Strings> runs = {
        {"--storeload", "--storetype", "kestara-setting", "--name", "Default"},
        {"--storeload", "--storetype", "kestara-setting", "--name", "lab"},
        {"--moreinfo", "--storetype", "kestara-setting", "--name", "lab"},
        {"--store2txt", "--storetype", "kestara-setting", "--name", "lab", "--runrandom", "3"},
        {"--storedelete", "--storetype", "kestara-setting", "--name", "lab", "--log", "dbg4"},
    };
    for (const Strings& args : runs) {
        SCOPED_TRACE(args[0]);
        const ProgramRun run = m_root.run(args, {"KESTA_RA_PASSWD_FILE=" + file});
        EXPECT_EQ(run.status, 0) << run.out;
        // Answer and log are searched together, for every password and every run.
        std::string seen = run.out + run.err;
        // The name follows from the document and run number 3. The file exists from the conversion
        // on and is searched as well.
        const std::string txt = m_root.at("var/www/txt-files/lab-3.txt");
        if (std::filesystem::exists(txt))
            seen += readFile(txt);
        for (const std::string& p : {passwords[0], passwords[1], passwords[2], std::string("Web-pw-7")})
            EXPECT_EQ(seen.find(p), std::string::npos) << p;
    }
}

}  // namespace
