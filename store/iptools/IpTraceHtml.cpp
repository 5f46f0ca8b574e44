#include "store/iptools/IpTraceHtml.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpTraceHops.h"
#include "store/strtable/QuorStrTable.h"

#include <string>

namespace {

constexpr char kNoTime[] = "&nbsp;";
constexpr char kNoAddress[] = "*";

bool zero(const uint8_t* bytes, int n)
{
    for (int i = 0; i < n; ++i)
        if (bytes[i])
            return false;
    return true;
}

std::string hopAddress(const stIPC_TRACERT_hop& hop, bool inet6)
{
    if (zero(hop.hop_addr(), inet6 ? 16 : 4))
        return kNoAddress;
    return inet6 ? ip_html_v6(hop.hop_addr()) : ip_html_v4(hop.hop_addr());
}

}  // namespace

int html_dumpsetup_iptrace(const stIPC_TRACERT_setup* setup, FILE* out, const char*, int size)
{
    if (!setup || !out)
        return -1;
    ip_html_open(out);
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strDestInfo, kestahtml_escape(setup->dst_host().c_str()).c_str());
    ip_html_number(out, size, g_strTraceTimeout, setup->timeout());
    ip_html_number(out, size, g_strMaxHop, setup->hopmax());
    ip_html_close(out);
    return 0;
}

int html_dumpresult_iptrace(const stIPC_TRACERT_result* result, FILE* out, const char*, int size)
{
    if (!result || !out)
        return -1;
    const bool inet6 = result->use_inet6() != 0;
    ip_html_open(out);
    ip_html_row(out, EIpHtmlRow::TightHeadTriple, size, g_strHopStatus, g_strTTLStatus, g_strAddrStatus);
    const int count = kesta_trace_hopcount(*result);
    for (int i = 0; i < count; ++i) {
        const stIPC_TRACERT_hop hop = kesta_trace_hop(*result, i);
        const std::string time = hop.hop_resp() >= 1 ? std::to_string(hop.hop_resp()) : kNoTime;
        ip_html_row(out, EIpHtmlRow::TightTriple, size, std::to_string(i + 1).c_str(), time.c_str(),
                    hopAddress(hop, inet6).c_str());
    }
    ip_html_close(out);
    return 0;
}
