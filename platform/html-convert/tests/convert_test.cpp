// The HTML converters: what they take from a page (the visible text, the
// tables' cells), the forms they write, and the failures they end with.
#include "base/tests/support/BaseTestSupport.h"
#include "platform/html-convert/HtmlDocument.h"
#include "platform/html-convert/PdfDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using qotest::readFile;
using qotest::runProgram;
using qotest::TempDir;
using qotest::writeFile;

const char kReport[] = "<html lang='en'>\n<head><title>Hidden title</title><style>td { x }</style></head>\n"
                       "<body>\n<h1>BERT  Result</h1>\n<p>Saved\n  at 10:00</p><script>var x = 1;</script>\n"
                       "<table>\n<thead><tr><th>Name</th><th>Value</th></tr></thead>\n"
                       "<tbody><tr><td>BER</td><td>1.0E-9</td></tr>\n"
                       "<tr><td>Errors, total</td><td>say \"3\"</td></tr></tbody>\n</table>\n"
                       "<table><tr><td> lead</td><td>caf\xC3\xA9</td></tr></table>\n</body></html>\n";

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(HtmlDocumentTest, TextAndTablesOfAPage)
{
    TempDir dir;
    writeFile(dir / "r.html", kReport);
    SHtmlDocument doc;
    std::string error;
    ASSERT_TRUE(html_read_document(dir / "r.html", &doc, &error)) << error;
    EXPECT_EQ(doc.lines, (std::vector<std::string>{"BERT Result", "Saved at 10:00", "Name\tValue", "BER\t1.0E-9",
                                                   "Errors, total\tsay \"3\"", "lead\tcaf\xC3\xA9"}));
    ASSERT_EQ(doc.tables.size(), 2u);
    EXPECT_EQ(html_text(doc), "BERT Result\nSaved at 10:00\nName\tValue\nBER\t1.0E-9\nErrors, total\tsay \"3\"\n"
                              "lead\tcaf\xC3\xA9\n");
    // Quoted where a value holds a comma, a quote or a blank at an end.
    EXPECT_EQ(html_csv(doc),
              "Name,Value\r\nBER,1.0E-9\r\n\"Errors, total\",\"say \"\"3\"\"\"\r\n\r\nlead,caf\xC3\xA9\r\n");
}

TEST(HtmlDocumentTest, EmptyMissingAndUnreadablePages)
{
    TempDir dir;
    writeFile(dir / "empty.html", "");
    SHtmlDocument doc;
    std::string error;
    EXPECT_TRUE(html_read_document(dir / "empty.html", &doc, &error));
    EXPECT_TRUE(doc.lines.empty());
    EXPECT_EQ(html_csv(doc), "");
    EXPECT_FALSE(html_read_document(dir / "missing.html", &doc, &error));
    EXPECT_NE(error.find("missing.html"), std::string::npos);
    EXPECT_FALSE(html_read_document(dir.path(), &doc, &error));
}

TEST(HtmlDocumentTest, OutputNeverFollowsALinkAndIsRemovedWhenNotWritten)
{
    TempDir dir;
    writeFile(dir / "outside", "keep");
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (dir / "link").c_str()), 0);
    std::string error;
    EXPECT_FALSE(html_write_output(dir / "link", "x", false, &error));
    EXPECT_EQ(readFile(dir / "outside"), "keep");
    EXPECT_FALSE(html_write_output(dir / "no/folder", "x", false, &error));
    // Nothing but a regular file is written, and nothing else removed.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(html_write_output(dir / "fifo", "x", true, &error));
    struct stat st;
    ASSERT_EQ(::lstat((dir / "fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(html_write_output(dir / "out", "data", true, &error));
    EXPECT_EQ(readFile(dir / "out"), "data");
}

TEST(HtmlDocumentTest, LongTextWrapsOverPages)
{
    std::vector<std::string> lines(150, "line");
    lines.push_back(std::string(3000, 'w'));
    lines.push_back("\xE6\x97\xA5\xE6\x9C\xAC and more");
    std::string pdf;
    std::string error;
    ASSERT_TRUE(pdf_render_lines(lines, &pdf, &error)) << error;
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_GE(count(pdf, "/Type /Page\r") + count(pdf, "/Type /Page\n"), 3u);
    std::string empty;
    ASSERT_TRUE(pdf_render_lines({}, &empty, &error)) << error;
    EXPECT_EQ(count(empty, "/Type /Page\r") + count(empty, "/Type /Page\n"), 1u);
}

TEST(ConverterProgramTest, CommandLinesOfTheStoragePrograms)
{
    TempDir dir;
    writeFile(dir / "r.html", kReport);
    const struct {
        const char* name;
        std::vector<std::string> argv;
        std::string output;
        int status;
    } cases[] = {
        {"text",
         {HTML2TXT_PROGRAM, "--hide", "--auto-quit", "--input", dir / "r.html", "--output", dir / "r.txt"},
         dir / "r.txt",
         0},
        {"csv",
         {HTML2TXT_PROGRAM, "--hide", "--auto-quit", "--csv", "--input", dir / "r.html", "--output", dir / "r.csv"},
         dir / "r.csv",
         0},
        {"pdf", {HTML2PDF_PROGRAM, "--encoding", "utf8", dir / "r.html", dir / "r.pdf"}, dir / "r.pdf", 0},
        {"pdf synced",
         {HTML2PDF_PROGRAM, "--encoding", "utf8", "--fsync", dir / "r.html", dir / "s.pdf"},
         dir / "s.pdf",
         0},
        {"text of a missing page",
         {HTML2TXT_PROGRAM, "--input", dir / "none.html", "--output", dir / "n.txt"},
         dir / "n.txt",
         1},
        {"pdf into a missing folder", {HTML2PDF_PROGRAM, dir / "r.html", dir / "no/r.pdf"}, dir / "no/r.pdf", 1},
        {"text without output", {HTML2TXT_PROGRAM, "--input", dir / "r.html"}, "", 2},
        {"text with an unknown option",
         {HTML2TXT_PROGRAM, "--x", "--input", dir / "r.html", "--output", dir / "x"},
         dir / "x",
         2},
        {"pdf in another encoding",
         {HTML2PDF_PROGRAM, "--encoding", "latin1", dir / "r.html", dir / "l.pdf"},
         dir / "l.pdf",
         2},
        {"pdf with one file", {HTML2PDF_PROGRAM, dir / "r.html"}, "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qotest::ProgramRun run = runProgram(c.argv, {});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, "");
        struct stat st;
        EXPECT_EQ(!c.output.empty() && ::stat(c.output.c_str(), &st) == 0, c.status == 0);
        EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
    }
    EXPECT_EQ(readFile(dir / "r.txt"), "BERT Result\nSaved at 10:00\nName\tValue\nBER\t1.0E-9\nErrors, total\tsay "
                                       "\"3\"\nlead\tcaf\xC3\xA9\n");
    EXPECT_EQ(readFile(dir / "r.csv").substr(0, 12), "Name,Value\r\n");
    EXPECT_EQ(readFile(dir / "r.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
