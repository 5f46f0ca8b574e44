#include "apps/storage/StorageAnswer.h"

#include "apps/storage/StorageOptions.h"

#include <cstdio>

namespace {

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

void appendCode(std::string& out, const char* format, unsigned value)
{
    char code[16];
    std::snprintf(code, sizeof code, format, value);
    out += code;
}

}  // namespace

std::string kesta_cgi_xml_escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // XML 1.0 has no room for the other C0 controls, not even as
        // references: they become the replacement character.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            out += "&#65533;";
        else if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || isControl(c))
            appendCode(out, "&#%u;", c);
        else
            out += ch;
    }
    return out;
}

std::string kesta_cgi_script_escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+2028 and U+2029 end a line in older script parsers.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else if (c == '\\' || c == '"') {
            out += '\\';
            out += text[i];
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '<' || c == '>' || c == '&' || c == '\'' || isControl(c)) {
            appendCode(out, "\\x%02X", c);
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string kesta_cgi_escape(const std::string& text)
{
    return g_bCGImod_xmlout ? kesta_cgi_xml_escape(text) : kesta_cgi_script_escape(text);
}

std::string kesta_cgi_url_path(const std::string& path)
{
    std::string out;
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain)
            out += ch;
        else
            appendCode(out, "%%%02X", c);
    }
    return out;
}
