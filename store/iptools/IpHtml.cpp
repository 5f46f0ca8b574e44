#include "store/iptools/IpHtml.h"

#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>  // AF_INET, AF_INET6

namespace {

const char* const kFormats[] = {
#define IP_HTML_ROW(name, format) format,
#include "store/iptools/IpHtmlRows.def"
#undef IP_HTML_ROW
};

const char* cell(const char* text)
{
    return text ? text : "";
}

}  // namespace

const char* ip_html_format(EIpHtmlRow row)
{
    return kFormats[static_cast<int>(row)];
}

void ip_html_row(FILE* out, EIpHtmlRow row, int size, const char* a, const char* b, const char* c, const char* d)
{
    // A format takes only the cells it names; the others are ignored.
    std::fprintf(out, ip_html_format(row), size, cell(a), cell(b), cell(c), cell(d));
}

void ip_html_number(FILE* out, int size, const char* caption, int value)
{
    std::fprintf(out, ip_html_format(EIpHtmlRow::TightNumber), size, cell(caption), value);
}

void ip_html_vlantag(FILE* out, int size, const char* idCaption, int vlanid, const char* priCaption, int priority)
{
    std::fprintf(out, ip_html_format(EIpHtmlRow::VlanTag), size, cell(idCaption), vlanid, cell(priCaption), priority);
}

void ip_html_open(FILE* out)
{
    std::fputs("<table border=\"1\">\n", out);
}

void ip_html_close(FILE* out)
{
    std::fputs("</table>", out);
}

std::string ip_html_anchor(const char* anchor, const char* part)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    std::snprintf(id, sizeof id, "%s", anchor ? anchor : "");
    compose_html_anchorid(id, part);
    return id;
}

void ip_html_head(FILE* out, int size, const std::string& anchor, const char* title)
{
    std::fprintf(out, ip_html_format(EIpHtmlRow::SectionHead), size, kestahtml_escape(anchor.c_str()).c_str(),
                 cell(title));
}

void ip_html_link(FILE* out, int size, const std::string& anchor, const char* title)
{
    std::fprintf(out, ip_html_format(EIpHtmlRow::IndexLink), size, kestahtml_escape(anchor.c_str()).c_str(),
                 cell(title));
}

std::string ip_html_v4(const uint8_t* address)
{
    return ip_addr2text(AF_INET, address);
}

std::string ip_html_v6(const uint8_t* address)
{
    return ip_addr2text(AF_INET6, address);
}
