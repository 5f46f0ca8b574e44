/*
 * Renders the ARP wizard's setup and records as HTML tables written straight to a stdio stream.
 * The writers test their pointers before the first output, so a -1 leaves the stream untouched.
 * The table variant only unpacks its table and passes the records on to the array variant.
 */
#include "store/iptools/IpArpWizHtml.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpHtml.h"
#include "store/iptools/KestaResult_NetStat.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <string>

namespace {

constexpr char kNone[] = "&nbsp;";
constexpr char kNoAddress[] = "*";

std::string subnetAddress(int index, const stIPC_IPV4_result* status)
{
    in_addr a{};
    CKestaResult_NetStat::SubIndex2Addr(index, status, &a);
    // An in_addr is in network byte order, so its bytes in memory are already the dotted parts
    // from left to right.
    return ip_html_v4(reinterpret_cast<const uint8_t*>(&a.s_addr));
}

}  // namespace

int html_dumpsetup_iparpwiz(const stIPC_ARPWIZ_setup* setup, const stIPC_IPV4_result* status, FILE* out, const char*,
                            int size)
{
    if (!setup || !out)
        return -1;
    ip_html_open(out);
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strArpwizStartIPAddr,
                subnetAddress(setup->subbegin(), status).c_str());
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strArpwizEndIPAddr, subnetAddress(setup->subend(), status).c_str());
    ip_html_number(out, size, g_strTimeout, setup->timeout());
    ip_html_close(out);
    return 0;
}

int html_dumpresult_iparpwiz1(int count, const stIPC_ARPWIZ_record* records, FILE* out, const char*, int size)
{
    // Null records are fine for a count of 0, which is what an empty table passes: its record(0)
    // is null. The output is then the heading row alone.
    if (!out || (count > 0 && !records))
        return -1;
    ip_html_open(out);
    ip_html_row(out, EIpHtmlRow::TightHeadTriple, size, g_strAddress, g_strRespTime, g_strMacAddr);
    static const uint8_t kZero[4] = {};
    for (int i = 0; i < count; ++i) {
        const stIPC_ARPWIZ_record& r = records[i];
        const std::string address =
            std::memcmp(r.dst_addr4(), kZero, sizeof kZero) == 0 ? kNoAddress : ip_html_v4(r.dst_addr4());
        // A response below 1 blanks the time and the MAC together, even if the record carries a
        // MAC.
        if (r.host_resp() >= 1) {
            char time[32];
            // Three decimals keep the full value: 1234 prints as 1.234.
            std::snprintf(time, sizeof time, "%.3f", r.host_resp() * 0.001);
            char mac[18];
            kestamxml_save_macaddr(r.mac_addr(), mac);
            ip_html_row(out, EIpHtmlRow::TightTriple, size, address.c_str(), time, mac);
        } else {
            ip_html_row(out, EIpHtmlRow::TightTriple, size, address.c_str(), kNone, kNone);
        }
    }
    ip_html_close(out);
    return 0;
}

int html_dumpresult_arptable(const CKestaArpTable* table, FILE* out, const char* anchor, int size)
{
    if (!table)
        return -1;
    return html_dumpresult_iparpwiz1(table->valid(), table->record(0), out, anchor, size);
}
