// What the IP records' HTML tables share: the line formats of
// IpHtmlRows.def, the table's frame, address texts and section anchors.
// Cells are written as given: a text a user typed (a host, a user name)
// goes through kestahtml_escape first, captions of the string table and
// texts the code makes do not.
#pragma once

#include "store/KestaHtml.h"

#include <cstdint>
#include <cstdio>
#include <string>

enum class EIpHtmlRow {
#define IP_HTML_ROW(name, format) name,
#include "store/iptools/IpHtmlRows.def"
#undef IP_HTML_ROW
};

// The format of a row.
const char* ip_html_format(EIpHtmlRow row);

// One line of a format whose cells are texts (one to four of them); the
// formats with numbers have their own writers below.
void ip_html_row(FILE* out, EIpHtmlRow row, int size, const char* a, const char* b = nullptr, const char* c = nullptr,
                 const char* d = nullptr);
// A caption and a number (TightNumber).
void ip_html_number(FILE* out, int size, const char* caption, int value);
// A VLAN tag row: its two captions with the id and the priority.
void ip_html_vlantag(FILE* out, int size, const char* idCaption, int vlanid, const char* priCaption, int priority);

void ip_html_open(FILE* out);
// "</table>", no line end.
void ip_html_close(FILE* out);

// The anchor joined with part (compose_html_anchorid).
std::string ip_html_anchor(const char* anchor, const char* part);
// A section heading or an index link to it, with its anchor as given.
void ip_html_head(FILE* out, int size, const std::string& anchor, const char* title);
void ip_html_link(FILE* out, int size, const std::string& anchor, const char* title);

// Standard text forms: dotted IPv4, compressed IPv6.
std::string ip_html_v4(const uint8_t* address);
std::string ip_html_v6(const uint8_t* address);
