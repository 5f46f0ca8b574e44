/*
 * Turns an HTML page into text lines and tables of cells, formats these as plain text or CSV, and
 * writes a result to disk. html_read_document loads the bytes, has libxml2 build a tree and walks
 * it twice: walkText for the lines, collectTables for the rows. Both walks gather text through
 * CTextSink, so a change to its white space rules shows in lines and cells alike. The formatters
 * need only the filled SHtmlDocument, as the tree is freed before the read returns.
 */
#include "platform/html-convert/HtmlDocument.h"

#include <libxml/HTMLparser.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool named(const xmlNode* node, const char* name)
{
    return node->name && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// td and th are not among these, so the cells of a row stay on one line.
bool isBlock(const xmlNode* node)
{
    static const char* const kBlocks[] = {"p",  "div", "br", "tr", "table", "h1", "h2",      "h3",      "h4",
                                          "h5", "h6",  "li", "ul", "ol",    "hr", "caption", "section", "pre"};
    for (const char* b : kBlocks)
        if (named(node, b))
            return true;
    return false;
}

bool isHidden(const xmlNode* node)
{
    return named(node, "head") || named(node, "script") || named(node, "style") || named(node, "title");
}

bool isCell(const xmlNode* node)
{
    // collectRows passes each child of a row, also text and comments, hence the type test.
    return node->type == XML_ELEMENT_NODE && (named(node, "td") || named(node, "th"));
}

// Collects text with runs of white space made one blank.
class CTextSink {
public:
    // A run of white space is only noted in m_blank and written before the next visible character,
    // so none starts or ends a line. The note outlasts the call: "a " and "b" from two nodes give
    // "a b".
    void text(const char* t)
    {
        for (const char* p = t; *p; ++p) {
            const bool white = *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f';
            if (white) {
                m_blank = !m_line.empty();
                continue;
            }
            if (m_blank)
                m_line += ' ';
            m_blank = false;
            m_line += *p;
        }
    }
    void cellBreak()
    {
        // Empty cells at the start of a line leave no tab, later ones do: the cells "", "a", "",
        // "b" give "a", two tabs, "b".
        if (!m_line.empty())
            m_line += '\t';
        m_blank = false;
    }
    void lineBreak()
    {
        // Drops the tabs of empty cells at the row's end. A line with nothing left is not stored,
        // so the repeated breaks of nested blocks add no empty lines.
        while (!m_line.empty() && (m_line.back() == ' ' || m_line.back() == '\t'))
            m_line.pop_back();
        if (!m_line.empty())
            m_lines.push_back(m_line);
        m_line.clear();
        m_blank = false;
    }
    std::vector<std::string> take()
    {
        // Text after the last block has had no break yet, so it is flushed here.
        lineBreak();
        return std::move(m_lines);
    }

private:
    std::string m_line;
    bool m_blank = false;
    std::vector<std::string> m_lines;
};

// Takes node and its following siblings; null is an empty list. Breaks on both sides of a block
// set it apart: "a<div>b</div>c" gives three lines.
void walkText(const xmlNode* node, CTextSink& sink)
{
    for (const xmlNode* n = node; n; n = n->next) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            if (n->content)
                sink.text(reinterpret_cast<const char*>(n->content));
            continue;
        }
        if (n->type != XML_ELEMENT_NODE || isHidden(n))
            continue;
        const bool block = isBlock(n);
        if (block)
            sink.lineBreak();
        if (isCell(n))
            sink.cellBreak();
        walkText(n->children, sink);
        if (block)
            sink.lineBreak();
    }
}

std::string cellText(const xmlNode* cell)
{
    CTextSink sink;
    walkText(cell->children, sink);
    std::string text;
    for (const std::string& line : sink.take()) {
        if (!text.empty())
            text += ' ';
        text += line;
    }
    // A cell is one value: the tabs of tables inside it become blanks.
    for (char& c : text)
        if (c == '\t')
            c = ' ';
    return text;
}

// The rows of one table: its own tr, also inside thead, tbody and tfoot.
void collectRows(const xmlNode* parent, std::vector<std::vector<std::string>>& rows)
{
    // Cells are not searched for rows, so those of a nested table stay out of the outer one. A tr
    // without cells still gives an empty row.
    for (const xmlNode* n = parent->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (named(n, "tr")) {
            std::vector<std::string> cells;
            for (const xmlNode* c = n->children; c; c = c->next)
                if (isCell(c))
                    cells.push_back(cellText(c));
            rows.push_back(std::move(cells));
        } else if (named(n, "thead") || named(n, "tbody") || named(n, "tfoot")) {
            collectRows(n, rows);
        }
    }
}

void collectTables(const xmlNode* node, SHtmlDocument* doc)
{
    for (const xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (named(n, "table")) {
            std::vector<std::vector<std::string>> rows;
            collectRows(n, rows);
            doc->tables.push_back(std::move(rows));
        }
        // Goes into tables too: a nested table follows its outer one as a separate entry, and its
        // text also stands in the outer cell.
        collectTables(n->children, doc);
    }
}

bool readAll(const std::string& path, std::string* data, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = "cannot read " + path + (fd < 0 ? std::string(": ") + std::strerror(errno) : ": not a file");
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = "cannot read " + path + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        data->append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

std::string csvField(const std::string& field)
{
    // Blanks at either end are quoted too, for readers that trim bare fields. Quotes inside are
    // doubled: a "b" becomes "a ""b""".
    const bool quote = field.find_first_of(",\"\r\n") != std::string::npos ||
                       (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quote)
        return field;
    std::string out = "\"";
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

bool html_read_document(const std::string& path, SHtmlDocument* doc, std::string* error)
{
    *doc = SHtmlDocument();
    std::string data;
    if (!readAll(path, &data, error))
        return false;
    // Settled here, so that an empty file does not depend on what the parser returns for no input.
    if (data.empty())
        return true;
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    htmlDocPtr html = htmlReadMemory(data.data(), static_cast<int>(data.size()), path.c_str(), "UTF-8", options);
    if (!html) {
        *error = "cannot parse " + path;
        return false;
    }
    // A null root is fine: both walks then do nothing.
    const xmlNode* root = xmlDocGetRootElement(html);
    CTextSink sink;
    walkText(root, sink);
    doc->lines = sink.take();
    collectTables(root, doc);
    xmlFreeDoc(html);
    return true;
}

std::string html_text(const SHtmlDocument& doc)
{
    std::string out;
    for (const std::string& line : doc.lines)
        out += line + "\n";
    return out;
}

std::string html_csv(const SHtmlDocument& doc)
{
    std::string out;
    for (size_t t = 0; t < doc.tables.size(); ++t) {
        // Each row ends its own line, so one more line end makes the empty line.
        if (t > 0)
            out += "\r\n";
        for (const std::vector<std::string>& row : doc.tables[t]) {
            for (size_t c = 0; c < row.size(); ++c)
                out += (c ? "," : "") + csvField(row[c]);
            out += "\r\n";
        }
    }
    return out;
}

bool html_write_output(const std::string& path, const std::string& data, bool sync, std::string* error)
{
    // Never blocks on a FIFO; only a regular file is written (and removed
    // when the write fails).
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // A link at path fails here, and so does a FIFO without a reader. O_TRUNC is not used: the
    // file is emptied only once fstat has shown it to be regular.
    if (fd < 0) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        *error = "cannot write " + path + ": not a regular file";
        ::close(fd);
        return false;
    }
    bool ok = true;
    // write may take only part of the data; 0 bytes count as failure, or the loop could spin.
    for (size_t done = 0; ok && done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    ok = ok && (!sync || ::fsync(fd) == 0);
    // close may overwrite errno. It stands left of && so that it also runs after a failure, and
    // its own error counts too.
    const int saved = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        *error = "cannot write " + path + ": " + std::strerror(saved ? saved : errno);
        ::unlink(path.c_str());
    }
    return ok;
}
