// The IPv4 block, element "ipsetup" inside "ipv4".
#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

namespace {

const SIpWord kTypes[] = {{"dhcp", 1}, {"static", 2}};

int onOff(mxml_node_t* e, const char* attr)
{
    int v = 0;
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, attr), &v);
    return v;
}

// "a.b.c.d" with an optional ":port"; false without four numbers.
bool loadServer(const char* text, stIPC_IPV4_setup* b)
{
    unsigned n[5] = {};
    const int got = text ? std::sscanf(text, "%u.%u.%u.%u:%u", &n[0], &n[1], &n[2], &n[3], &n[4]) : 0;
    if (got < 4 || n[0] > 255 || n[1] > 255 || n[2] > 255 || n[3] > 255)
        return false;
    for (int i = 0; i < 4; ++i)
        b->dhcp_server1()[i] = static_cast<uint8_t>(n[i]);
    if (got == 5 && n[4] <= 0xFFFF)
        b->set_dhcp_servport(ip_port_word(n[4]));
    return true;
}

// An option of hex text; set when it gives more than atLeast bytes, with a
// zero after the bytes when there is room.
void loadOption(mxml_node_t* e, const char* attr, int atLeast, uint8_t* field, uint32_t width, int* length)
{
    uint8_t bytes[64];
    int n = 0;
    _ipv4setup_dhcpopt_hext2bin(mxmlElementGetAttr(e, attr), &n, bytes);
    if (n <= atLeast)
        return;
    std::memcpy(field, bytes, static_cast<size_t>(n));
    if (static_cast<uint32_t>(n) < width)
        field[n] = 0;
    *length = n;
}

void saveOption(mxml_node_t* e, const char* attr, int length, const uint8_t* bytes)
{
    char text[64 * 3 + 1];
    _ipv4setup_dhcpopt_bin2hext(length, bytes, text);
    mxmlElementSetAttr(e, attr, text);
}

int loadDhcp(mxml_node_t* d, stIPC_IPV4_setup* b)
{
    const int num = kestamxml_load_int(d, "num", 0);
    if (num < 0 || num > 2)
        return 21;
    b->set_dhcp_num(num);
    if (!loadServer(mxmlElementGetAttr(d, "server1"), b))
        return 22;
    b->set_with_dhcp_unicast(onOff(d, "with_dhcp_unicast"));
    b->set_with_dhcp_renew(onOff(d, "with_dhcp_renew"));
    b->set_with_dhcpopt_hostname(onOff(d, "with_dhcpopt_hostname"));
    if (const char* host = mxmlElementGetAttr(d, "dhcpopt_hostname"))
        b->set_dhcpopt_hostname(host);
    b->set_with_dhcpopt_clientid(onOff(d, "with_dhcpopt_clientid"));
    b->set_dhcpopt_clientid_man(onOff(d, "dhcpopt_clientid_man"));
    int length = 0;
    loadOption(d, "dhcpopt_clientid", 0, b->dhcpopt_clientid(), b->dhcpopt_clientid_width, &length);
    b->set_dhcpopt_clientid_len(length);
    b->set_with_dhcpopt_clientfqdn(onOff(d, "with_dhcpopt_clientfqdn"));
    b->set_dhcpopt_clientfqdn_man(onOff(d, "dhcpopt_clientfqdn_man"));
    length = 0;
    loadOption(d, "dhcpopt_clientfqdn", 3, b->dhcpopt_clientfqdn(), b->dhcpopt_clientfqdn_width, &length);
    b->set_dhcpopt_clientfqdn_len(length);
    b->set_with_dhcpopt_vendorclassid(onOff(d, "with_dhcpopt_vendorclassid"));
    if (const char* vendor = mxmlElementGetAttr(d, "dhcpopt_vendorclassid"))
        b->set_dhcpopt_vendorclassid(vendor);
    return 0;
}

int loadStatic(mxml_node_t* s, stIPC_IPV4_setup* b)
{
    int step = ip_req_addr(s, "ip_addr", AF_INET, 31, b->ip_addr());
    if (!step)
        step = ip_req_addr(s, "ip_mask", AF_INET, 33, b->ip_mask());
    mxml_node_t* child = nullptr;
    if (!step && (child = ip_child(s, "gateway")))
        step = ip_load_gateway<AF_INET>(child, b);
    if (!step && (child = ip_child(s, "dns")))
        step = ip_load_dns<AF_INET>(child, b);
    return step;
}

}  // namespace

int mxml_load_ipv4setup_v1(mxml_node_t* node, stIPC_IPV4_setup* block)
{
    mxml_node_t* e = node && block ? kestamxml_find(node, "ipsetup") : nullptr;
    if (!e)
        return 0;
    quorlog(2, "start(pXmlNode=%p) ...", static_cast<void*>(node));
    stIPC_IPV4_setup& b = *block;
    b = stIPC_IPV4_setup{};
    ip_load_head(e, &b, kTypes, 1);
    int step = 0;
    mxml_node_t* child = nullptr;
    if ((child = ip_child(e, "dhcp")))
        step = loadDhcp(child, &b);
    if (!step && (child = ip_child(e, "static")))
        step = loadStatic(child, &b);
    step = ip_load_tail(e, &b, step);
    quorlog(step ? 0 : 2, "done!(ret=%d)", step);
    return 0;
}

int mxml_save_ipv4setup_v1(mxml_node_t* node, const stIPC_IPV4_setup* block)
{
    mxml_node_t* e = block ? ip_new(node, "ipsetup") : nullptr;
    if (!e)
        return -1;
    const stIPC_IPV4_setup& b = *block;
    mxml_node_t* d = ip_save_head(e, b, kTypes);
    if (!d)
        return -1;
    ip_set_int(d, "num", b.dhcp_num());
    mxmlElementSetAttrf(d, "server1", "%s:%u", ip_addr2text(AF_INET, b.dhcp_server1()).c_str(),
                        ip_word_port(b.dhcp_servport()));
    kestamxml_set_onoff(d, "with_dhcp_unicast", b.with_dhcp_unicast());
    kestamxml_set_onoff(d, "with_dhcp_renew", b.with_dhcp_renew());
    kestamxml_set_onoff(d, "with_dhcpopt_hostname", b.with_dhcpopt_hostname());
    if (!b.dhcpopt_hostname().empty())
        mxmlElementSetAttr(d, "dhcpopt_hostname", b.dhcpopt_hostname().c_str());
    kestamxml_set_onoff(d, "with_dhcpopt_clientid", b.with_dhcpopt_clientid());
    kestamxml_set_onoff(d, "dhcpopt_clientid_man", b.dhcpopt_clientid_man());
    if (b.dhcpopt_clientid_len() > 1)
        saveOption(d, "dhcpopt_clientid", b.dhcpopt_clientid_len(), b.dhcpopt_clientid());
    kestamxml_set_onoff(d, "with_dhcpopt_clientfqdn", b.with_dhcpopt_clientfqdn());
    kestamxml_set_onoff(d, "dhcpopt_clientfqdn_man", b.dhcpopt_clientfqdn_man());
    if (b.dhcpopt_clientfqdn_len() > 3)
        saveOption(d, "dhcpopt_clientfqdn", b.dhcpopt_clientfqdn_len(), b.dhcpopt_clientfqdn());
    kestamxml_set_onoff(d, "with_dhcpopt_vendorclassid", b.with_dhcpopt_vendorclassid());
    if (!b.dhcpopt_vendorclassid().empty())
        mxmlElementSetAttr(d, "dhcpopt_vendorclassid", b.dhcpopt_vendorclassid().c_str());

    mxml_node_t* s = ip_new(e, "static");
    if (!s)
        return -1;
    mxmlElementSetAttr(s, "ip_addr", ip_addr2text(AF_INET, b.ip_addr()).c_str());
    mxmlElementSetAttr(s, "ip_mask", ip_addr2text(AF_INET, b.ip_mask()).c_str());
    if (ip_save_gateway<AF_INET>(s, b) || ip_save_dns<AF_INET>(s, b) || ip_save_probes(e, b))
        return -1;
    return ip_save_vlan_of(e, b);
}
