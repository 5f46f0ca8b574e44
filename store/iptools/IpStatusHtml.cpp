#include "store/iptools/IpStatusHtml.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpSetupXml.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr size_t kCaptionSize = 32;

void half(FILE* out, int size, const char* caption, const std::string& value)
{
    ip_html_row(out, EIpHtmlRow::HalfPair, size, caption, value.c_str());
}

std::string stepCaption(int step)
{
    char text[kCaptionSize];
    _pppoe_step_to_caption(step, text);
    return text;
}

// The rows IPv4 and IPv6 share after the DHCP ones.
template <class Status>
void addressRows(const Status& s, FILE* out, int size, std::string (*text)(const uint8_t*), const std::string& mask)
{
    half(out, size, g_strNetIpAddress, text(s.ipaddr()));
    half(out, size, g_strNetSubnetMask, mask);
    if (s.withgw() > 0)
        ip_html_row(out, EIpHtmlRow::TightPair, size, g_strNetGateway, text(s.gwaddr()).c_str());
    else
        half(out, size, g_strNetGateway, g_strNetOff);
    if (s.withdns() > 0) {
        ip_html_row(out, EIpHtmlRow::TightPair, size, g_strNetPrimaryDns, text(s.dns1addr()).c_str());
        if (s.withdns() > 1)
            ip_html_row(out, EIpHtmlRow::TightPair, size, g_strNetSecondaryDns, text(s.dns2addr()).c_str());
    } else {
        ip_html_row(out, EIpHtmlRow::TightPair, size, g_strNetDns, g_strNetOff);
    }
}

// The server with the port of its status word (network order in the first
// two bytes), then the lease.
template <class Status>
void dhcpRows(const Status& s, FILE* out, int size, std::string (*text)(const uint8_t*))
{
    half(out, size, g_strNetDhcpServer, text(s.servaddr()) + ":" + std::to_string(ip_word_port(s.servport())));
    half(out, size, g_strNetDhcpLease, ip_lease_text(static_cast<int32_t>(s.leasetime())));
}

}  // namespace

std::string ip_lease_text(int32_t seconds)
{
    std::string text;
    if (seconds < 1)
        return text;
    const struct {
        int32_t value;
        const char* unit;
    } parts[] = {{seconds / 86400, g_strNetDays},
                 {seconds / 3600 % 24, g_strNetHours},
                 {seconds / 60 % 60, g_strNetMinutes},
                 {seconds % 60, g_strNetSeconds}};
    for (const auto& p : parts)
        if (p.value > 0)
            text += std::to_string(p.value) + " " + p.unit + " ";
    return text;
}

int _pppoe_step_to_caption(int step, char* text)
{
    if (!text)
        return 0;
    const char* caption = step == KESTA_STEP_PASS           ? g_strNetPass
                          : step == KESTA_STEP_FAIL         ? g_strNetFailed
                          : step == KESTA_STEP_INPROGRESS   ? g_strNetInProgress
                          : step == KESTA_STEP_NOTAVAILABLE ? g_strNetNotAvailable
                                                            : "&nbsp;";
    std::snprintf(text, kCaptionSize, "%s", caption);
    return 0;
}

int html_dumpresult_ipaddr(const stIPC_IPV4_result* status, FILE* out, const char*, int size)
{
    if (!status || !out)
        return -1;
    ip_html_open(out);
    if (status->iptype() == 1)
        dhcpRows(*status, out, size, ip_html_v4);
    addressRows(*status, out, size, ip_html_v4, ip_html_v4(status->ipmask()));
    ip_html_close(out);
    return 0;
}

int html_dumpresult_ipaddrv6(const stIPC_IPV6_result* status, FILE* out, const char*, int size)
{
    if (!status || !out)
        return -1;
    ip_html_open(out);
    if (status->iptype() == 2)
        dhcpRows(*status, out, size, ip_html_v6);
    addressRows(*status, out, size, ip_html_v6, std::to_string(status->ip_preflen()));
    ip_html_close(out);
    return 0;
}

int html_dumpresult_pppoe(const stIPC_PPPoE_result* status, FILE* out, const char*, int size)
{
    if (!status || !out)
        return -1;
    const stIPC_PPPoE_result& s = *status;
    ip_html_open(out);
    half(out, size, g_strNetConnStatus, s.hangup() ? std::string(g_strNetModemHangup) : stepCaption(s.allstep()));
    half(out, size, g_strNetDiscoverStatus, stepCaption(s.discover_step()));
    half(out, size, g_strNetLcpStatus, stepCaption(s.lcp_step()));
    half(out, size, g_strNetChapStatus, stepCaption(s.chap_step()));
    half(out, size, g_strNetPapStatus, stepCaption(s.pap_step()));
    half(out, size, g_strNetNcpStatus, stepCaption(s.ncp_step()));
    if (s.allstep() == KESTA_STEP_PASS) {
        half(out, size, g_strNetLocalIp, ip_html_v4(s.ipaddr()));
        half(out, size, g_strNetRemoteIp, ip_html_v4(s.rmaddr()));
        if (s.withdns() > 0)
            half(out, size, g_strNetDnsIp, ip_html_v4(s.dns1()));
        if (s.withdns() > 1)
            half(out, size, g_strNetSecondDns, ip_html_v4(s.dns2()));
    }
    ip_html_close(out);
    return 0;
}
