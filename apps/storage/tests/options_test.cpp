// storage's start-up: help, the options and their values, the one operation
// the dispatch picks, the answer stream and the exit status.
#include "apps/storage/StorageOptions.h"
#include "apps/storage/tests/support/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using qotest::readFile;
using qotest::writeFile;
using storagetest::exists;
using storagetest::kBertFolder;
using storagetest::lines;
using storagetest::StorageRoot;
using storagetest::xmlLine;

class StorageOptions : public ::testing::Test {
protected:
    void SetUp() override { m_report = m_root.plant(kBertFolder, "office.html", "<html>office</html>\n"); }

    StorageRoot m_root;
    std::string m_report;
};

TEST_F(StorageOptions, HelpIsAllThatRunsWithIt)
{
    const std::string out = m_root.at("answer.txt");
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"alone", {"--help"}},
        {"with an operation", {"--storedelete", "--storetype", "sdh-bert", "--name", "office.html", "--help"}},
        {"with an output file", {"--outfile", out, "--help", "--log", "dbg4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qotest::ProgramRun run = m_root.run(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, storagetest::helpText(STORAGE_PROGRAM));
        EXPECT_TRUE(exists(m_report));
        EXPECT_FALSE(exists(out));
    }
}

TEST_F(StorageOptions, DispatchRunsTheFirstOperationAskedFor)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string firstLineBegins;
        int status;
        bool reportStays;
    } cases[] = {
        {"nothing asked", {}, "ERR: unknown operation!", 255, true},
        {"only options",
         {"--storetype", "sdh-bert", "--name", "office.html", "--xmlout"},
         "ERR: unknown operation!",
         255,
         true},
        {"load before delete",
         {"--storedelete", "--storeload", "--storetype", "sdh-bert", "--name", "office.html"},
         "<html>office</html>",
         0,
         true},
        {"all kinds before profiles",
         {"--storelistprof", "--storelistall", "--xmlout"},
         "    <store_search_type2",
         0,
         true},
        {"delete before rename and lock",
         {"--storelock", "--storerename", "--storedelete", "--storetype", "sdh-bert", "--name", "office.html",
          "--name_dst", "lab", "--lock_switch", "1"},
         "    store_add_deletedunit2(",
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!exists(m_report))
            m_root.plant(kBertFolder, "office.html", "<html>office</html>\n");
        const qotest::ProgramRun run = m_root.run(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out.compare(0, c.firstLineBegins.size(), c.firstLineBegins), 0) << run.out;
        EXPECT_EQ(exists(m_report), c.reportStays);
        EXPECT_FALSE(exists(m_root.at(std::string(kBertFolder) + "/lab.html")));
        // Nothing is logged without --log.
        EXPECT_EQ(run.err, "");
    }
    m_root.plant(kBertFolder, "office.html", "<html>office</html>\n");
    const qotest::ProgramRun all = m_root.run({"--storelistprof", "--storelistall", "--xmlout"});
    EXPECT_EQ(lines(all.out).size(), 13u) << all.out;
}

TEST_F(StorageOptions, TheLastValueCounts)
{
    m_root.plant(kBertFolder, "lab.html", "<html>lab</html>");
    const qotest::ProgramRun run = m_root.run({"--storeload", "--storetype", "sdh-jit", "--name", "office.html",
                                               "--storetype", "sdh-bert", "--name", "lab.html"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "<html>lab</html>");
}

// A command line storage does not understand ends the run before it acts:
// the page's caller learns of its mistake, and nothing is changed on a guess.
TEST_F(StorageOptions, RefusedOptionsEndTheRunBeforeItActs)
{
    m_root.plant(kBertFolder, "lab.html", "<html>lab</html>");
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* said;  // by the parser or by storage
    } cases[] = {
        {"an unknown option", {"--bogus", "--storedelete", "--storetype", "sdh-bert", "--name", "lab.html"}, "--bogus"},
        {"a short option", {"--storedelete", "-x", "--storetype", "sdh-bert", "--name", "lab.html"}, "-- 'x'"},
        {"a missing argument", {"--storetype", "sdh-bert", "--storedelete", "--name"}, "'--name' requires an argument"},
        {"an unknown port",
         {"--storedelete", "--port", "nosuch", "--storetype", "sdh-bert", "--name", "lab.html"},
         "unknown --port nosuch"},
        {"a port key with a blank",
         {"--storedelete", "--port", "manport ", "--storetype", "sdh-bert", "--name", "lab.html"},
         "unknown --port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qotest::ProgramRun run = m_root.run(c.args);
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("nothing done"), std::string::npos) << run.err;
        EXPECT_TRUE(storagetest::exists(m_root.at(std::string(kBertFolder) + "/lab.html")));
    }
}

TEST_F(StorageOptions, NumbersAreDecimalFromTheStartOfTheirArgument)
{
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {{"42", 42},
                 {"12x", 12},
                 {"abc", 0},
                 {"", 0},
                 {"-7", -7},
                 {" 9", 9},
                 {"0x1F", 0},
                 {"1e3", 1},
                 {"99999999999", INT32_MAX},
                 {"-99999999999", INT32_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kesta_cgi_number(c.text), c.value);
        const qotest::ProgramRun run = m_root.run(
            {"--moreinfo", "--storetype", "sdh-bert", "--name", "office.html", "--magicnum", c.text, "--xmlout"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(xmlLine(lines(run.out).at(0) + "</store_info>")["magic_arg"], std::to_string(c.value));
    }
    // Drawn when not given: a non-negative 31-bit number.
    const qotest::ProgramRun drawn = m_root.run({"--moreinfo", "--storetype", "sdh-bert", "--name", "office.html"});
    const std::string magic = xmlLine(lines(drawn.out).at(0) + "</store_info>")["magic_arg"];
    ASSERT_FALSE(magic.empty()) << drawn.out;
    EXPECT_GE(std::stoll(magic), 0);
}

// An output file that cannot be opened fails the run before it acts: the
// caller would wait for an answer in the file.
TEST_F(StorageOptions, AnswerGoesIntoTheOutputFileWholeOrToStandardOutput)
{
    const std::string file = m_root.at("answer.txt");
    const std::string listing =
        "    store_add_lockunit2(\"\", \"\", \"\", \"sdh-bert\", \"office.html\", \"0\", \"Lock Done!\");\n";
    const std::vector<std::string> lock = {"--storelock", "--storetype",   "sdh-bert", "--name",
                                           "office.html", "--lock_switch", "1"};
    const struct {
        const char* name;
        std::vector<std::string> extra;
        bool withOld;
        std::string out;
        std::string inFile;
        int status = 0;
        bool locked = true;
    } cases[] = {
        {"a new file", {"--outfile", file}, false, "", listing},
        // The old content goes: a shorter answer leaves none of it behind.
        {"over a longer file", {"--outfile", file}, true, "", listing},
        {"with --stdout as well", {"--stdout", "--outfile", file}, true, "", listing},
        {"a file that cannot be made", {"--outfile", m_root.at("no/folder/answer.txt")}, false, "", "", 255, false},
        {"a link", {"--outfile", m_root.at("link.txt")}, false, "", "", 255, false},
        {"standard output", {"--stdout"}, false, listing, ""},
    };
    writeFile(m_root.at("aside.txt"), "kept");
    std::filesystem::create_symlink(m_root.at("aside.txt"), m_root.at("link.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(file.c_str());
        if (c.withOld)
            writeFile(file, std::string(4096, '#'));
        std::vector<std::string> args = lock;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        ::chmod(m_root.at(std::string(kBertFolder) + "/office.html").c_str(), 0644);
        const qotest::ProgramRun run = m_root.run(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(readFile(file), c.inFile);
        EXPECT_EQ(readFile(m_root.at("aside.txt")), "kept");
        struct stat locked;
        ASSERT_EQ(::stat(m_root.at(std::string(kBertFolder) + "/office.html").c_str(), &locked), 0);
        EXPECT_EQ((locked.st_mode & S_ISVTX) != 0, c.locked);
        if (c.status) {
            EXPECT_NE(run.err.find("cannot open --outfile"), std::string::npos) << run.err;
        }
        struct stat st;
        if (!c.inFile.empty() && !c.withOld && ::stat(file.c_str(), &st) == 0) {
            EXPECT_EQ(st.st_mode & 0777 & ~0664u, 0u);
        }
    }
}

TEST_F(StorageOptions, LogLinesOnlyWithALevel)
{
    const std::vector<std::string> failing = {"--storeload", "--storetype", "sdh-bert", "--name", "missing.html"};
    const qotest::ProgramRun silent = m_root.run(failing);
    EXPECT_EQ(silent.status, 255);
    EXPECT_EQ(silent.err, "");
    std::vector<std::string> logged = failing;
    logged.insert(logged.end(), {"--log", "inf"});
    const qotest::ProgramRun run = m_root.run(logged);
    EXPECT_EQ(run.status, 255);
    EXPECT_NE(run.err.find("start ..."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("done! (ret=21)"), std::string::npos) << run.err;
}

TEST_F(StorageOptions, LanguagesThatCannotBeLoadedLeaveEnglish)
{
    for (const char* lang : {"de", "en", "xyz", "../x", "EN", "e", "abcd", ""}) {
        SCOPED_TRACE(lang);
        const qotest::ProgramRun run = m_root.run({"--storelistrslt", "--xmlout", "--lang", lang});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        ASSERT_GE(lines(run.out).size(), 1u);
        EXPECT_EQ(xmlLine(lines(run.out)[0])["type_title"], "OTN/SDH/PDH BERT Result");
    }
}

TEST_F(StorageOptions, WithTypeAnswersByStatusAlone)
{
    const struct {
        const char* port;
        const char* type;
        int status;
    } cases[] = {{"", "sdh-bert", 0},
                 {"", "sdh-pulse", 0},
                 {"", "sdh-wan", 0},
                 {"manport", "sdh-bert", 255},
                 {"", "brenn-rslt", 255},
                 {"", "scrcap", 255},
                 {"manport", "ipping-setup", 255},
                 {"", "", 255},
                 {"nosuch", "sdh-bert", 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.port) + "/" + c.type);
        const qotest::ProgramRun run = m_root.run({"--withtype", "--port", c.port, "--storetype", c.type});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
