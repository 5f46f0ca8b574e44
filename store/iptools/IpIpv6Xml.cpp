// The IPv6 block, element "ipv6setup" inside "ipv6".
#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const SIpWord kTypes[] = {{"ipv6_down", 0}, {"ipv6_auto", 1}, {"dhcp", 2}, {"static", 3}};

// "address,port", split at the comma; false without an address.
bool loadServer(const char* text, stIPC_IPV6_setup* b)
{
    if (!text)
        return false;
    const char* comma = std::strchr(text, ',');
    const std::string address = comma ? std::string(text, comma) : std::string(text);
    if (!ip_text2addr(AF_INET6, address.c_str(), b->dhcp_server1()))
        return false;
    if (comma) {
        char* end = nullptr;
        const unsigned long port = std::strtoul(comma + 1, &end, 10);
        if (end != comma + 1 && port <= 0xFFFF)
            b->set_dhcp_servport(ip_port_word(static_cast<unsigned>(port)));
    }
    return true;
}

int loadStatic(mxml_node_t* s, stIPC_IPV6_setup* b)
{
    int step = ip_req_addr(s, "ip_addr", AF_INET6, 31, b->ip_addr());
    if (step)
        return step;
    const char* preflen = mxmlElementGetAttr(s, "ip_preflen");
    if (!preflen)
        return 33;
    char* end = nullptr;
    const unsigned long n = std::strtoul(preflen, &end, 10);
    if (end == preflen || *end || n > 128)
        return 34;
    b->set_ip_preflen(static_cast<int32_t>(n));
    if (mxml_node_t* gateway = ip_child(s, "gateway"))
        return ip_load_gateway<AF_INET6>(gateway, b);
    return 0;
}

}  // namespace

int mxml_load_ipv6setup_v1(mxml_node_t* node, stIPC_IPV6_setup* block)
{
    quorlog(2, "start(pXmlNode=%p) ...", static_cast<void*>(node));
    mxml_node_t* e = node && block ? kestamxml_find(node, "ipv6setup") : nullptr;
    if (!e) {
        quorlog(2, "done!(ret=%d)", 0);
        return 0;
    }
    stIPC_IPV6_setup& b = *block;
    b = stIPC_IPV6_setup{};
    ip_load_head(e, &b, kTypes, 2);
    int step = 0;
    mxml_node_t* child = nullptr;
    if ((child = ip_child(e, "dhcp"))) {
        const int num = kestamxml_load_int(child, "num", 0);
        if (num < 0 || num > 2)
            step = 21;
        else
            b.set_dhcp_num(num);
        if (!step && !loadServer(mxmlElementGetAttr(child, "server1"), &b))
            step = 22;
    }
    // The DNS servers belong to the static part, though not its child.
    if (!step && (child = ip_child(e, "static"))) {
        step = loadStatic(child, &b);
        mxml_node_t* dns = ip_child(e, "dns");
        if (!step && dns)
            step = ip_load_dns<AF_INET6>(dns, &b);
    }
    step = ip_load_tail(e, &b, step);
    quorlog(step ? 0 : 2, "done!(ret=%d)", step);
    return 0;
}

int mxml_save_ipv6setup_v1(mxml_node_t* node, const stIPC_IPV6_setup* block)
{
    mxml_node_t* e = block ? ip_new(node, "ipv6setup") : nullptr;
    if (!e)
        return -1;
    const stIPC_IPV6_setup& b = *block;
    mxml_node_t* d = ip_save_head(e, b, kTypes);
    if (!d)
        return -1;
    ip_set_int(d, "num", b.dhcp_num());
    mxmlElementSetAttrf(d, "server1", "%s,%u", ip_addr2text(AF_INET6, b.dhcp_server1()).c_str(),
                        ip_word_port(b.dhcp_servport()));
    mxml_node_t* s = ip_new(e, "static");
    if (!s)
        return -1;
    mxmlElementSetAttr(s, "ip_addr", ip_addr2text(AF_INET6, b.ip_addr()).c_str());
    mxmlElementSetAttrf(s, "ip_preflen", "%u", static_cast<unsigned>(b.ip_preflen()));
    if (ip_save_gateway<AF_INET6>(s, b) || ip_save_dns<AF_INET6>(e, b) || ip_save_probes(e, b))
        return -1;
    return ip_save_vlan_of(e, b);
}
