/*
 * Lays text lines out on A4 pages with libHaru and returns the PDF as bytes in memory.
 * pdf_render_lines makes a CPdf for each call; its render picks a font first, since that decides
 * how lines are encoded, then shows the lines, opening pages as they fill up, and saves. Library
 * errors arrive through the onError callback and stay in m_errors, which the steps test at their
 * end instead of checking each call.
 */
#include "platform/html-convert/PdfDocument.h"

#include <hpdf.h>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr float kMargin = 50;
constexpr float kFontSize = 10;
constexpr float kLeading = 13;

// Fonts with the characters of every language the reports are written in.
const char* const kUnicodeFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

struct SErrors {
    HPDF_STATUS first = HPDF_OK;
    HPDF_STATUS detail = 0;
};

void onError(HPDF_STATUS error, HPDF_STATUS detail, void* data)
{
    auto* errors = static_cast<SErrors*>(data);
    // Later calls may fail only because of the first error, so that one is kept for reason().
    if (errors->first == HPDF_OK) {
        errors->first = error;
        errors->detail = detail;
    }
}

// A line the fallback font can show: ASCII, one "?" for each other character.
std::string asAscii(const std::string& line)
{
    std::string out;
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        // UTF-8 continuation bytes add nothing, so "é", bytes C3 A9, gives one "?". Control
        // characters become blanks.
        if (c < 0x80)
            out += c >= 0x20 ? ch : ' ';
        else if ((c & 0xC0) != 0x80)
            out += '?';
    }
    return out;
}

// The bytes of the UTF-8 character text begins with (1 for a stray byte).
HPDF_UINT characterBytes(const char* text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    HPDF_UINT n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The closing NUL does not continue a character either, so one cut off at the end of the text
    // is not read past it.
    for (HPDF_UINT i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return i;
    return n;
}

// Owns the libHaru document. A copy would free it twice, and the library holds the address of
// m_errors.
class CPdf {
public:
    CPdf() : m_doc(HPDF_New(onError, &m_errors)) {}
    ~CPdf()
    {
        if (m_doc)
            HPDF_Free(m_doc);
    }
    CPdf(const CPdf&) = delete;
    CPdf& operator=(const CPdf&) = delete;

    bool render(const std::vector<std::string>& lines, std::string* pdf)
    {
        if (!m_doc || !chooseFont())
            return false;
        for (const std::string& line : lines) {
            std::string text = m_unicode ? line : asAscii(line);
            for (size_t tab; (tab = text.find('\t')) != std::string::npos;)
                text.replace(tab, 1, "    ");
            if (!show(text))
                return false;
        }
        // No lines at all still give one blank page.
        if (!m_page && !newPage())
            return false;
        endPage();
        return save(pdf) && m_errors.first == HPDF_OK;
    }

    std::string reason() const
    {
        char text[64];
        std::snprintf(text, sizeof text, "PDF library error 0x%04X (%u)", static_cast<unsigned>(m_errors.first),
                      static_cast<unsigned>(m_errors.detail));
        return text;
    }

private:
    bool chooseFont()
    {
        for (const char* path : kUnicodeFonts) {
            if (::access(path, R_OK) != 0)
                continue;
            HPDF_UseUTFEncodings(m_doc);
            const char* name = HPDF_LoadTTFontFromFile(m_doc, path, HPDF_TRUE);
            m_font = name ? HPDF_GetFont(m_doc, name, "UTF-8") : nullptr;
            if (m_font) {
                m_unicode = true;
                return true;
            }
            // The error is cleared in the library and here, or the next font and render's last
            // test would fail on it.
            HPDF_ResetError(m_doc);
            m_errors = SErrors();
        }
        // A built-in font that needs no file; m_unicode stays false, so lines go through asAscii.
        m_font = HPDF_GetFont(m_doc, "Helvetica", nullptr);
        return m_font != nullptr;
    }

    bool newPage()
    {
        endPage();
        m_page = HPDF_AddPage(m_doc);
        if (!m_page)
            return false;
        HPDF_Page_SetSize(m_page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, m_font, kFontSize);
        // The top margin itself: show moves down by kLeading before it writes.
        m_y = HPDF_Page_GetHeight(m_page) - kMargin;
        return m_errors.first == HPDF_OK;
    }

    void endPage()
    {
        if (m_page)
            HPDF_Page_EndText(m_page);
        m_page = nullptr;
    }

    // One line of text, wrapped over as many lines as it needs.
    bool show(const std::string& text)
    {
        size_t at = 0;
        // Runs at least once, so an empty text still takes up a line.
        do {
            if ((!m_page || m_y < kMargin + kLeading) && !newPage())
                return false;
            const float width = HPDF_Page_GetWidth(m_page) - 2 * kMargin;
            const char* rest = text.c_str() + at;
            // The number of bytes that fit, broken between words. 0 means the first word alone is
            // too wide, and the next call breaks inside it.
            HPDF_UINT n = *rest ? HPDF_Page_MeasureText(m_page, rest, width, HPDF_TRUE, nullptr) : 0;
            if (*rest && n == 0)
                n = HPDF_Page_MeasureText(m_page, rest, width, HPDF_FALSE, nullptr);
            // Always on: a character wider than the page takes a line alone.
            if (*rest && n == 0)
                n = characterBytes(rest);
            const std::string piece(rest, n);
            m_y -= kLeading;
            HPDF_Page_TextOut(m_page, kMargin, m_y, piece.c_str());
            at += n;
            // Blanks at a break are dropped, so no wrapped piece starts with one.
            while (at < text.size() && text[at] == ' ')
                ++at;
        } while (at < text.size());
        return m_errors.first == HPDF_OK;
    }

    bool save(std::string* pdf)
    {
        if (HPDF_SaveToStream(m_doc) != HPDF_OK)
            return false;
        HPDF_UINT32 size = HPDF_GetStreamSize(m_doc);
        pdf->assign(size, '\0');
        // size goes in as the room and comes out as the bytes read. Reaching the end of the stream
        // may be reported as an error; it is accepted, then cleared below so that render's last
        // test passes.
        if (size > 0 && HPDF_ReadFromStream(m_doc, reinterpret_cast<HPDF_BYTE*>(&(*pdf)[0]), &size) != HPDF_OK &&
            m_errors.first != HPDF_STREAM_EOF)
            return false;
        pdf->resize(size);
        if (m_errors.first == HPDF_STREAM_EOF) {
            HPDF_ResetError(m_doc);
            m_errors = SErrors();
        }
        return true;
    }

    // Declared before m_doc, as HPDF_New gets its address and may already report into it.
    SErrors m_errors;
    HPDF_Doc m_doc;
    HPDF_Font m_font = nullptr;
    HPDF_Page m_page = nullptr;
    bool m_unicode = false;
    float m_y = 0;
};

}  // namespace

bool pdf_render_lines(const std::vector<std::string>& lines, std::string* pdf, std::string* error)
{
    CPdf doc;
    if (doc.render(lines, pdf))
        return true;
    *error = doc.reason();
    return false;
}
