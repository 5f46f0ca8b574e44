// What the setup loaders and savers share: word tables of enumerations,
// address texts, and the stepped reading of the required attributes.
#pragma once

#include "store/KestaMxml.h"
#include "store/iptools/IpSetupXml.h"

#include <mxml.h>

#include <cstddef>
#include <string>

struct SIpWord {
    const char* text;
    int value;
};

// The value of text in words; missing for null, other for any other text.
template <size_t N>
int ip_word_load(const SIpWord (&words)[N], const char* text, int missing, int other)
{
    if (!text)
        return missing;
    for (const SIpWord& w : words)
        if (std::string(w.text) == text)
            return w.value;
    return other;
}
// The word of value, or fallback (null: nothing to write).
template <size_t N>
const char* ip_word_save(const SIpWord (&words)[N], int value, const char* fallback)
{
    for (const SIpWord& w : words)
        if (w.value == value)
            return w.text;
    return fallback;
}

// Address texts of family (AF_INET or AF_INET6) and back; false for a text
// that is no address.
bool ip_text2addr(int family, const char* text, uint8_t* out);
std::string ip_addr2text(int family, const uint8_t* in);
// Six bytes from six pairs of hexadecimal digits between colons, nothing
// after them; false, mac untouched, for any other text.
bool ip_read_mac(const char* text, uint8_t* mac);

// Required attributes: 0, the step when the attribute is missing, or the
// step after it when its text is refused.
int ip_req_onoff(mxml_node_t* e, const char* attr, int step, int* out);
int ip_req_addr(mxml_node_t* e, const char* attr, int family, int step, uint8_t* out);
// A count of servers, 0 to 2.
int ip_req_count(mxml_node_t* e, const char* attr, int step, int* out);

// The first child element of that name (not deeper).
mxml_node_t* ip_child(mxml_node_t* e, const char* name);
// A new child element, or null.
mxml_node_t* ip_new(mxml_node_t* parent, const char* name);
void ip_set_int(mxml_node_t* e, const char* attr, long value);

// The gateway, DNS and probe parts that IPv4 and IPv6 share, with their
// steps (41 to 44, 51 to 56, 71 to 76); 0 when read whole.
template <int Family, class Block>
int ip_load_gateway(mxml_node_t* e, Block* b)
{
    int v = 0;
    int step = ip_req_onoff(e, "switch", 41, &v);
    if (step)
        return step;
    b->set_gw_switch(v);
    return ip_req_addr(e, "addr", Family, 43, b->gw_addr());
}
template <int Family, class Block>
int ip_load_dns(mxml_node_t* e, Block* b)
{
    int n = 0;
    int step = ip_req_count(e, "num", 51, &n);
    if (step)
        return step;
    b->set_dns_num(n);
    if ((step = ip_req_addr(e, "server1", Family, 53, b->dns_server1())))
        return step;
    return ip_req_addr(e, "server2", Family, 55, b->dns_server2());
}
template <class Block>
int ip_load_probes(mxml_node_t* e, Block* b)
{
    int v = 0;
    int step = ip_req_onoff(e, "probe_ip", 71, &v);
    if (step)
        return step;
    b->set_probe_ip(v);
    if ((step = ip_req_onoff(e, "probe_gw", 73, &v)))
        return step;
    b->set_probe_gw(v);
    if ((step = ip_req_onoff(e, "probe_dns", 75, &v)))
        return step;
    b->set_probe_dns(v);
    return 0;
}

template <int Family, class Block>
int ip_save_gateway(mxml_node_t* parent, const Block& b)
{
    mxml_node_t* e = ip_new(parent, "gateway");
    if (!e)
        return -1;
    kestamxml_set_onoff(e, "switch", b.gw_switch());
    mxmlElementSetAttr(e, "addr", ip_addr2text(Family, b.gw_addr()).c_str());
    return 0;
}
template <int Family, class Block>
int ip_save_dns(mxml_node_t* parent, const Block& b)
{
    mxml_node_t* e = ip_new(parent, "dns");
    if (!e)
        return -1;
    ip_set_int(e, "num", b.dns_num());
    mxmlElementSetAttr(e, "server1", ip_addr2text(Family, b.dns_server1()).c_str());
    mxmlElementSetAttr(e, "server2", ip_addr2text(Family, b.dns_server2()).c_str());
    return 0;
}
template <class Block>
int ip_save_probes(mxml_node_t* parent, const Block& b)
{
    mxml_node_t* e = ip_new(parent, "step");
    if (!e)
        return -1;
    kestamxml_set_onoff(e, "probe_ip", b.probe_ip());
    kestamxml_set_onoff(e, "probe_gw", b.probe_gw());
    kestamxml_set_onoff(e, "probe_dns", b.probe_dns());
    return 0;
}

// The words of "type", ip_fixtype and with_gwdns that the IPv4 and IPv6
// elements begin with.
template <class Block, size_t N>
void ip_load_head(mxml_node_t* e, Block* b, const SIpWord (&types)[N], int missingType)
{
    b->set_type(ip_word_load(types, mxmlElementGetAttr(e, "type"), missingType, 0));
    b->set_ip_fixtype(kestamxml_load_int(e, "ip_fixtype", 0));
    const char* gwdns = mxmlElementGetAttr(e, "with_gwdns");
    b->set_with_gwdns(gwdns && std::string(gwdns) == "off" ? 0 : 1);
}
// Their element with those attributes and its "dhcp" child, which is
// returned; null for a type outside the words, which is not written.
template <class Block, size_t N>
mxml_node_t* ip_save_head(mxml_node_t* e, const Block& b, const SIpWord (&types)[N])
{
    const char* type = ip_word_save(types, b.type(), nullptr);
    if (type)
        mxmlElementSetAttr(e, "type", type);
    ip_set_int(e, "ip_fixtype", b.ip_fixtype());
    kestamxml_set_onoff(e, "with_gwdns", b.with_gwdns());
    mxml_node_t* d = ip_new(e, "dhcp");
    return type ? d : nullptr;
}

// The VLAN part of a block from or into its element.
template <class Block>
void ip_load_vlan_of(mxml_node_t* e, Block* b);

// The end of the IPv4 and IPv6 loaders: the probes and the VLAN part when
// no step went wrong before; the step.
template <class Block>
int ip_load_tail(mxml_node_t* e, Block* b, int step)
{
    mxml_node_t* probes = step ? nullptr : ip_child(e, "step");
    if (probes)
        step = ip_load_probes(probes, b);
    if (!step)
        ip_load_vlan_of(e, b);
    return step;
}

template <class Block>
void ip_load_vlan_of(mxml_node_t* e, Block* b)
{
    int count = 0;
    st8021Q_VlanInfo tags[4];
    ip_get_vlans(*b, &count, tags);
    mxml_load_vlansetup(e, &count, tags);
    ip_put_vlans(b, count, tags);
}
template <class Block>
int ip_save_vlan_of(mxml_node_t* e, const Block& b)
{
    int count = 0;
    st8021Q_VlanInfo tags[4];
    ip_get_vlans(b, &count, tags);
    return mxml_save_vlansetup(e, count, tags);
}
