// Font files: our font stubs, which name the TrueType face a font is rendered
// with. UTF-8 text, one key=value a line, '#' comments; keys "face" (absolute,
// or relative to the stub's folder; required) and "bold" (0 or 1).
#include "platform/kit/src/FontName.h"
#include "platform/kit/src/FontRegistry.h"
#include "platform/kit/src/GlyphCache.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace kit {

namespace {

// The addresses of these two tables are their identity: GetCharsetOps hands them out and charsetOf
// compares pointers, so a copy with the same name is not recognised.
const CHARSETOPS kUtf8Ops = {"UTF-8", 4};
const CHARSETOPS kLatin1Ops = {"ISO8859-1", 1};
constexpr std::streamsize kMaxStubBytes = 64 * 1024;

std::string trim(const std::string& s)
{
    // Including the carriage return lets stubs with CRLF line ends parse the same way.
    const char* ws = " \t\r\n";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos)
        return "";
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

struct CStub {
    std::string face;
    bool bold = false;
};

// False (with the reason in `why`) for a missing, oversized or malformed stub.
bool readStub(const std::string& file, CStub& out, std::string& why)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    // One byte more than the limit is requested to tell a full stub from an oversized one: 65536
    // bytes pass, 65537 do not.
    std::string text(static_cast<size_t>(kMaxStubBytes) + 1, '\0');
    in.read(&text[0], kMaxStubBytes + 1);
    if (in.gcount() > kMaxStubBytes) {
        why = "too large";
        return false;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    std::istringstream lines(text);
    std::string line;
    int no = 0;
    while (std::getline(lines, line)) {
        ++no;
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        // Only the first '=' splits the line, so a value may contain more of them.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            why = "line " + std::to_string(no) + " is not key=value";
            return false;
        }
        const std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        // Unknown keys are ignored, and a repeated key overrides the earlier value.
        if (key == "face") {
            out.face = value;
        } else if (key == "bold") {
            if (value != "0" && value != "1") {
                why = "bold must be 0 or 1";
                return false;
            }
            out.bold = value == "1";
        }
    }
    if (out.face.empty()) {
        why = "names no face";
        return false;
    }
    // A stub "/fonts/a" naming "x.ttf" gives "/fonts/x.ttf"; a stub path without a slash gives
    // "./x.ttf".
    if (out.face[0] != '/') {
        const size_t slash = file.rfind('/');
        out.face = (slash == std::string::npos ? std::string(".") : file.substr(0, slash)) + "/" + out.face;
    }
    return true;
}

}  // namespace

bool charsetOf(const CHARSETOPS* ops, CCharset& out)
{
    if (ops == &kUtf8Ops) {
        out = CCharset::Utf8;
        return true;
    }
    if (ops == &kLatin1Ops) {
        out = CCharset::Latin1;
        return true;
    }
    return false;
}

}  // namespace kit

using namespace kit;

extern "C" const FONTOPS qpf_font_ops = {"qpf"};

extern "C" const CHARSETOPS* GetCharsetOps(const char* charset_name)
{
    if (!charset_name)
        return nullptr;
    if (sameText(charset_name, "UTF-8"))
        return &kUtf8Ops;
    if (sameText(charset_name, "ISO8859-1"))
        return &kLatin1Ops;
    return nullptr;
}

extern "C" BOOL LoadQPFont(const char* file, QPF_INFO* info)
{
    if (!file || !*file || !info)
        return FALSE;
    // Drops the face of an earlier load first, so info->face must be null or come from this
    // function. Every later failure leaves it null.
    UnloadQPFont(info);
    // Ends the name even if the caller filled the whole array, before it is parsed or printed.
    info->font_name[LEN_DEVFONT_NAME] = 0;
    CFontName n;
    // The name must have a height of at least 1 and a known charset; a width of 0 is accepted.
    if (!parseFontName(info->font_name, n) || n.height < 1 || !GetCharsetOps(n.charset.c_str())) {
        std::fprintf(stderr, "KIT: font %s: bad font name\n", info->font_name);
        return FALSE;
    }
    CStub stub;
    std::string why;
    if (!readStub(file, stub, why)) {
        std::fprintf(stderr, "KIT: font stub %s: %s\n", file, why.c_str());
        return FALSE;
    }
    auto face = CFace::open(stub.face);
    if (!face) {
        std::fprintf(stderr, "KIT: font stub %s: face %s cannot be opened\n", file, stub.face.c_str());
        return FALSE;
    }
    info->height = n.height;
    info->width = n.width;
    // Stores the table's spelling, so a name ending in "utf-8" reports "UTF-8".
    std::snprintf(info->charset, sizeof info->charset, "%s", GetCharsetOps(n.charset.c_str())->name);
    // Only the stub's own flag is kept here; addDevFont combines it with the style field of the
    // name.
    info->bold = stub.bold ? 1 : 0;
    // The info owns this heap-allocated reference until UnloadQPFont deletes it.
    info->face = new CFaceRef(std::move(face));
    return TRUE;
}

extern "C" void UnloadQPFont(QPF_INFO* info)
{
    if (!info || !info->face)
        return;
    // The cast must name the same type that LoadQPFont allocated. A registry entry made from this
    // info has its own reference, so its face stays open.
    delete static_cast<CFaceRef*>(info->face);
    info->face = nullptr;
}
