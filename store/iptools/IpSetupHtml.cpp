#include "store/iptools/IpSetupHtml.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpSetupXml.h"
#include "store/strtable/QuorStrTable.h"

#include <string>

namespace {

constexpr int kMaxTags = 4;
constexpr char kPasswordMask[] = "********";

template <class Block>
void vlanOf(const Block& b, FILE* out, const char* anchor, int size)
{
    int count = 0;
    st8021Q_VlanInfo tags[kMaxTags];
    ip_get_vlans(b, &count, tags);
    html_dumpsetup_vlan(count, tags, out, anchor, size);
}

void onOff(FILE* out, int size, const char* caption, int on)
{
    ip_html_row(out, EIpHtmlRow::SpacedPair, size, caption, on ? g_strNetEnable : g_strNetDisable);
}

// The gateway and DNS rows IPv4 and IPv6 share; text is the family's form.
template <class Block>
void gatewayRows(const Block& b, FILE* out, int size, std::string (*text)(const uint8_t*))
{
    if (b.gw_switch())
        ip_html_row(out, EIpHtmlRow::TightPair, size, g_strNetGateway, text(b.gw_addr()).c_str());
    else
        ip_html_row(out, EIpHtmlRow::HalfPair, size, g_strNetGateway, g_strNetOff);
}

template <class Block>
void dnsRows(const Block& b, FILE* out, int size, std::string (*text)(const uint8_t*))
{
    if (b.dns_num() > 0) {
        ip_html_row(out, EIpHtmlRow::TightPair, size, g_strNetPrimaryDns, text(b.dns_server1()).c_str());
        if (b.dns_num() > 1)
            ip_html_row(out, EIpHtmlRow::TightPair, size, g_strNetSecondaryDns, text(b.dns_server2()).c_str());
    } else {
        ip_html_row(out, EIpHtmlRow::TightPair, size, g_strNetDns, g_strNetOff);
    }
}

// The table's end after its last rows: the VLAN table, then the closing.
template <class Block>
int closeWithVlans(const Block& b, FILE* out, const char* anchor, int size)
{
    vlanOf(b, out, anchor, size);
    ip_html_close(out);
    return 0;
}

int closeEmpty(FILE* out)
{
    ip_html_close(out);
    return -1;
}

}  // namespace

int html_dumpsetup_vlan(int count, const st8021Q_VlanInfo* tags, FILE* out, const char* anchor, int size)
{
    static_cast<void>(anchor);
    if (!out)
        return -1;
    const char* const titles[] = {g_strNetVlan1Tag, g_strNetVlan2Tags, g_strNetVlan3Tags};
    ip_html_open(out);
    if (count == 0)
        ip_html_row(out, EIpHtmlRow::SpacedPair, size, g_strNetVlan, g_strNetOff);
    else if (count >= 1 && count <= 3)
        ip_html_row(out, EIpHtmlRow::SpacedWidePair, size, g_strNetVlan, titles[count - 1]);
    for (int i = 0; tags && i < count && i < kMaxTags; ++i)
        ip_html_vlantag(out, size, g_strNetVlanId, tags[i].vlanid(), g_strNetVlanPri, tags[i].priority());
    ip_html_close(out);
    return tags ? 0 : -1;
}

int html_dumpsetup_ipaddr(const stIPC_IPV4_setup* block, FILE* out, const char* anchor, int size)
{
    if (!block || !out)
        return -1;
    const stIPC_IPV4_setup& b = *block;
    ip_html_open(out);
    const int type = b.type();
    if (type != 1 && type != 2)
        return closeEmpty(out);
    ip_html_row(out, EIpHtmlRow::SpacedPair, size, g_strNetIpAddress, type == 1 ? g_strNetDhcp : g_strNetStatic);
    onOff(out, size, g_strNetGwDns, b.with_gwdns());
    if (type == 2) {
        ip_html_row(out, EIpHtmlRow::HalfPair, size, g_strNetIpAddress, ip_html_v4(b.ip_addr()).c_str());
        ip_html_row(out, EIpHtmlRow::HalfPair, size, g_strNetSubnetMask, ip_html_v4(b.ip_mask()).c_str());
        gatewayRows(b, out, size, ip_html_v4);
        dnsRows(b, out, size, ip_html_v4);
    }
    return closeWithVlans(b, out, anchor, size);
}

int html_dumpsetup_ipaddrv6(const stIPC_IPV6_setup* block, FILE* out, const char* anchor, int size)
{
    if (!block || !out)
        return -1;
    const stIPC_IPV6_setup& b = *block;
    ip_html_open(out);
    const int type = b.type();
    const char* caption = type == 1 ? g_strNetAuto : type == 2 ? g_strNetDhcp : type == 3 ? g_strNetStatic : nullptr;
    if (!caption)
        return closeEmpty(out);
    ip_html_row(out, EIpHtmlRow::SpacedPair, size, g_strNetIpAddress, caption);
    onOff(out, size, g_strNetGwDns, b.with_gwdns());
    if (type == 3) {
        ip_html_row(out, EIpHtmlRow::HalfPair, size, g_strNetIpAddress, ip_html_v6(b.ip_addr()).c_str());
        ip_html_row(out, EIpHtmlRow::HalfPair, size, g_strNetSubnetMask, std::to_string(b.ip_preflen()).c_str());
        gatewayRows(b, out, size, ip_html_v6);
    }
    dnsRows(b, out, size, ip_html_v6);
    return closeWithVlans(b, out, anchor, size);
}

int html_dumpsetup_pppoe(const stIPC_PPPoE_setup* block, FILE* out, const char* anchor, int size)
{
    if (!block || !out)
        return -1;
    const stIPC_PPPoE_setup& b = *block;
    ip_html_open(out);
    const int auth = b.authtype();
    const char* caption = auth == 1 ? g_strNetPap : auth == 2 ? g_strNetChap : auth == 3 ? g_strNetChapOrPap : nullptr;
    if (!caption)
        return closeEmpty(out);
    ip_html_row(out, EIpHtmlRow::SpacedWidePair, size, g_strNetAuthentication, caption);
    ip_html_row(out, EIpHtmlRow::TightWidePair, size, g_strNetUserId, kestahtml_escape(b.username().c_str()).c_str());
    ip_html_row(out, EIpHtmlRow::TightWidePair, size, g_strNetPassword, b.password().empty() ? "" : kPasswordMask);
    if (b.manualdns()) {
        const int n = b.dns_num();
        const char* count = n == 0 ? g_strNetOff : n == 1 ? g_strNetDnsPrimary : n == 2 ? g_strNetDnsBoth : "";
        ip_html_row(out, EIpHtmlRow::TightTriple, size, g_strNetDns, g_strNetManualDns, count);
        if (n > 0)
            ip_html_row(out, EIpHtmlRow::WideValue, size, ip_html_v4(b.dns_server1()).c_str());
        if (n > 1)
            ip_html_row(out, EIpHtmlRow::WideValue, size, ip_html_v4(b.dns_server2()).c_str());
    }
    return closeWithVlans(b, out, anchor, size);
}
