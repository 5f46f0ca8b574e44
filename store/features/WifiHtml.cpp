// The HTML tables of the WiFi records. ESSIDs and the other texts come
// from the air or from the user, so every text cell is escaped; the key
// is never written.
#include "store/KestaHtml.h"
#include "store/features/KestaWifiXml.h"
#include "store/iptools/IpHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <string>

namespace {

// Writes WiFi connection and scan records to an open FILE as HTML tables. The connection setup,
// connection result and scan setup go out one label and value per row through pair and number,
// while the scan result walks kScanColumns, first for the headings and then once per record for
// the cells. Each writer returns 0 even when a missing record or stream made it write nothing, so
// the return value does not tell whether a table appeared.
std::string esc(const std::string& text)
{
    return kestahtml_escape(text.c_str());
}

void pair(FILE* out, int size, const char* label, const std::string& value)
{
    ip_html_row(out, EIpHtmlRow::TightPair, size, esc(label).c_str(), esc(value).c_str());
}

void number(FILE* out, int size, const char* label, int value)
{
    ip_html_number(out, size, esc(label).c_str(), value);
}

// Reads six bytes and prints them in stored order. The 18 characters are exactly 12 digits, 5
// colons and the terminator.
std::string colonMac(const uint8_t* mac)
{
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

// The scan table's columns, in order: the heading and the cell a record
// gives.
struct SScanColumn {
    const char* const* heading;
    std::string (*cell)(const stIPC_WIFISCAN_aprec& ap);
};
// The dump prints a cell's text as it comes, so a cell that returns free text must call esc
// itself; the channel and the BSSID are built from numbers and need none. A heading is the address
// of the string-table pointer, so its text is read when the table is dumped.
const SScanColumn kScanColumns[] = {
    {&g_strWifiEssid, [](const stIPC_WIFISCAN_aprec& ap) { return esc(ap.essid()); }},
    {&g_strWifiEnc, [](const stIPC_WIFISCAN_aprec& ap) { return esc(ap.enctype()); }},
    {&g_strWifiSignal, [](const stIPC_WIFISCAN_aprec& ap) { return esc(ap.str_signal()); }},
    {&g_strWifiChannel, [](const stIPC_WIFISCAN_aprec& ap) { return std::to_string(ap.channel()); }},
    {&g_strWifiBssid, [](const stIPC_WIFISCAN_aprec& ap) { return colonMac(ap.bssid()); }},
};

}  // namespace

int html_dumpsetup_wificonn(const stIPC_WIFICONN_setup* setup, FILE* out, const char*, int size)
{
    if (!setup || !out)
        return 0;
    ip_html_open(out);
    pair(out, size, g_strWifiEssid, setup->essid());
    // The encryption type gets a row only in this branch; without encryption the password row just
    // says off.
    if (setup->with_enc() != 0) {
        // Neither the key nor its length is shown.
        ip_html_row(out, EIpHtmlRow::TightTriple, size, esc(g_strWifiPassword).c_str(), esc(g_strWifiOn).c_str(),
                    "******");
        pair(out, size, g_strWifiEncType, setup->enctype());
    } else {
        pair(out, size, g_strWifiPassword, g_strWifiOff);
    }
    ip_html_close(out);
    return 0;
}

int html_dumpresult_wificonn(const stIPC_WIFICONN_result* status, FILE* out, const char*, int size)
{
    if (!status || !out)
        return 0;
    ip_html_open(out);
    pair(out, size, g_strWifiEssid, status->essid());
    pair(out, size, g_strWifiBssid, colonMac(status->bssid()));
    number(out, size, g_strWifiChannel, status->channel());
    pair(out, size, g_strWifiEncryption, status->enctype());
    pair(out, size, g_strWifiMode, status->mode());
    ip_html_close(out);
    return 0;
}

int html_dumpsetup_wifiscan(const stIPC_WIFISCAN_setup* setup, FILE* out, const char*, int size)
{
    if (!setup || !out)
        return 0;
    ip_html_open(out);
    pair(out, size, g_strWifiSpecificEssid, setup->essid());
    number(out, size, g_strWifiTimeout, setup->timeout());
    ip_html_close(out);
    return 0;
}

int html_dumpresult_wifiscan(const stIPC_WIFISCAN_result*, int count, const stIPC_WIFISCAN_aprec* records, FILE* out,
                             const char*, int size)
{
    if (!out)
        return 0;
    ip_html_open(out);
    std::fprintf(out, "\t<tr><font size=\"%d\"> ", size);
    for (const SScanColumn& c : kScanColumns)
        std::fprintf(out, "<th>%s</th>", esc(*c.heading).c_str());
    std::fputs("</font></tr>\n", out);
    // The callers' room is 32 records.
    const int aps = records ? kesta_wifi_ap_count(count) : 0;
    // With five columns this is 4: cell 0 opens the row and cell 4 closes it.
    constexpr size_t kLast = sizeof kScanColumns / sizeof kScanColumns[0] - 1;
    for (int i = 0; i < aps; ++i)
        for (size_t k = 0; k <= kLast; ++k)
            std::fprintf(out, "\t%s<font size=\"%d\"> <td>%s</td></font>%s\n", k == 0 ? "<tr>" : "", size,
                         kScanColumns[k].cell(records[i]).c_str(), k == kLast ? "</tr>" : "");
    ip_html_close(out);
    return 0;
}
