// The HTML table of the capture setup: mode, buffer and filter, and the
// rows of the filter in use. A code without a text shows its number.
#include "store/KestaHtml.h"
#include "store/features/KestaPcapXml.h"
#include "store/strtable/QuorStrTable.h"

#include <string>

namespace {

void row(FILE* out, int size, const char* label, const std::string& value)
{
    std::fprintf(out, "\t<tr><font size=\"%d\"> <td>%s</td><td>%s</td></font></tr>\n", size,
                 kestahtml_escape(label).c_str(), kestahtml_escape(value.c_str()).c_str());
}

void codeRow(FILE* out, int size, const char* label, EKestaPcapTable table, int code)
{
    const char* text = kesta_pcap_text(table, code);
    row(out, size, label, text ? std::string(text) : std::to_string(code));
}

std::string macText(const uint8_t* m)
{
    char text[18];
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    return text;
}

std::string ipText(const uint8_t* a)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", a[0], a[1], a[2], a[3]);
    return text;
}

bool oneOf(int code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

}  // namespace

int html_dumpsetup_pcap(const stIPC_pcap_setup* setup, FILE* out, const char*, int size)
{
    if (!setup || !out)
        return 0;
    const stIPC_pcap_setup& s = *setup;
    std::fputs("<table border=\"1\">\n", out);
    row(out, size, "Capture Mode", s.mode() ? g_strPcapAutomatic : g_strPcapManual);
    codeRow(out, size, g_strPcapBufferSize, KESTA_PCAP_BUFFER, s.bufferSize());
    codeRow(out, size, "Filter Mode", KESTA_PCAP_FILTER, s.filtermode());
    switch (s.filtermode()) {
    case 1: {
        const int c = s.macipcombina();
        codeRow(out, size, "MAC/IP", KESTA_PCAP_COMBINATION, c);
        if (oneOf(c, {0, 2, 3}))
            row(out, size, g_strPcapMacSource, macText(s.macs_ource()));
        if (oneOf(c, {0, 2, 4}))
            row(out, size, g_strPcapMacDestination, macText(s.mac_destination()));
        if (oneOf(c, {0, 1, 7}))
            row(out, size, g_strPcapIpSource, ipText(s.ip_source()));
        if (oneOf(c, {0, 1, 8}))
            row(out, size, g_strPcapIpDestination, ipText(s.ip_destination()));
        break;
    }
    case 2: codeRow(out, size, g_strPcapUdpTcp, KESTA_PCAP_PROTOCOL, s.protocol()); break;
    case 3: codeRow(out, size, g_strPcapEvents, KESTA_PCAP_EVENT, s.events()); break;
    default: break;
    }
    std::fputs("</table>", out);
    return 0;
}
