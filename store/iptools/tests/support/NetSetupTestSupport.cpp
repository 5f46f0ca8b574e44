/*
 * Builds and inspects what the network setup tests compare: Mini-XML trees, printed addresses,
 * filled setup blocks and captured report text. A test usually fills a setup, has the code under
 * test save it into a CXmlDoc root, then looks at elements and attributes or loads the tree into a
 * second block. CXmlDoc owns its tree, so nodes and attribute texts taken from it live no longer
 * than the object. The address helpers work on raw network-order bytes, the form the blocks hold,
 * and the fill functions use them too.
 */
#include "store/iptools/tests/support/NetSetupTestSupport.h"

#include "store/iptools/IpSetupXml.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace iptest {

// The wrapper element gives the parser one root even when the text holds several elements or none.
// Here document and root are the same node. A text that does not parse leaves both null, which
// find and text check for.
CXmlDoc::CXmlDoc(const std::string& text)
{
    const std::string data = "<data>" + text + "</data>";
    m_doc = mxmlLoadString(nullptr, data.c_str(), MXML_NO_CALLBACK);
    m_root = m_doc;
}

// The XML declaration is the top node and "data" its child, so the two pointers differ here, and
// deleting m_doc also frees the root.
CXmlDoc::CXmlDoc()
{
    m_doc = mxmlNewXML("1.0");
    m_root = mxmlNewElement(m_doc, "data");
}

CXmlDoc::~CXmlDoc()
{
    mxmlDelete(m_doc);
}

mxml_node_t* CXmlDoc::find(const char* element) const
{
    // The search descends through the whole tree, so a nested element such as hop_0 inside
    // traceresult is found by name alone. The first match in document order wins.
    return m_doc ? mxmlFindElement(m_doc, m_doc, element, nullptr, nullptr, MXML_DESCEND) : nullptr;
}

// The returned text belongs to the tree and must not be freed or kept beyond the document.
const char* CXmlDoc::attr(const char* element, const char* name) const
{
    mxml_node_t* e = find(element);
    return e ? mxmlElementGetAttr(e, name) : nullptr;
}

std::string CXmlDoc::text() const
{
    // Saving from m_root rather than m_doc keeps the XML declaration out of the text of a built
    // document. Mini-XML allocates the string and the caller has to free it.
    char* s = m_root ? mxmlSaveAllocString(m_root, MXML_NO_CALLBACK) : nullptr;
    std::string out = s ? s : "";
    std::free(s);
    return out;
}

std::string v4(const uint8_t* a)
{
    // Starts empty so that a failed conversion returns an empty text instead of uninitialised
    // bytes.
    char t[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, a, t, sizeof t);
    return t;
}

std::string v6(const uint8_t* a)
{
    // inet_ntop shortens the longest run of zero groups, so expected texts need the short
    // spelling: 2001:db8::1, not 2001:db8:0:0:0:0:0:1.
    char t[INET6_ADDRSTRLEN] = "";
    inet_ntop(AF_INET6, a, t, sizeof t);
    return t;
}

std::string mac(const uint8_t* a)
{
    // Six pairs of digits, five colons and the terminating zero: 12 + 5 + 1 = 18.
    char t[18];
    std::snprintf(t, sizeof t, "%02X:%02X:%02X:%02X:%02X:%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
    return t;
}

void setV4(uint8_t* field, const char* text)
{
    inet_pton(AF_INET, text, field);
}

void setV6(uint8_t* field, const char* text)
{
    // Writes sixteen bytes, so the field must be a full IPv6 address.
    inet_pton(AF_INET6, text, field);
}

namespace {

template <class Block>
void fillVlans(Block* b, int count)
{
    // Each tag gets values of its own, so mixed-up tags or members show in a comparison: tags[2]
    // has protocol 0x8102, priority 3 and VLAN 102. All four are filled whatever the count; the
    // callers pass 2, 3 and 4.
    st8021Q_VlanInfo tags[4];
    for (int i = 0; i < 4; ++i) {
        tags[i].set_protocol(0x8100 + i);
        tags[i].set_priority(i + 1);
        tags[i].set_vlanid(100 + i);
    }
    ip_put_vlans(b, count, tags);
}

}  // namespace

void fillPppoe(stIPC_PPPoE_setup* b, const char* password)
{
    b->set_flag_manual_mtu(1);
    b->set_manualdns(1);
    b->set_lcp_mtu(1400);
    b->set_authtype(3);
    b->set_username("kesta@example.com");
    b->set_password(password);
    b->set_dns_num(2);
    setV4(b->dns_server1(), "192.0.2.53");
    setV4(b->dns_server2(), "192.0.2.54");
    fillVlans(b, 2);
}

void fillIpv4(stIPC_IPV4_setup* b)
{
    b->set_type(2);
    b->set_ip_fixtype(7);
    b->set_with_gwdns(0);
    b->set_dhcp_num(2);
    setV4(b->dhcp_server1(), "192.0.2.67");
    b->set_dhcp_servport(ip_port_word(6767));
    b->set_with_dhcp_unicast(1);
    b->set_with_dhcp_renew(1);
    b->set_with_dhcpopt_hostname(1);
    b->set_dhcpopt_hostname("lab-unit.example.com");
    b->set_with_dhcpopt_clientid(1);
    b->set_dhcpopt_clientid_man(1);
    // Copied as bytes with a separate length because the second byte is zero: a string copy would
    // stop after the first of the seven.
    const uint8_t id[] = {0x01, 0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    std::memcpy(b->dhcpopt_clientid(), id, sizeof id);
    b->set_dhcpopt_clientid_len(sizeof id);
    b->set_with_dhcpopt_clientfqdn(1);
    b->set_dhcpopt_clientfqdn_man(1);
    // Holds zero bytes as well, hence memcpy and an explicit length of 6.
    const uint8_t fqdn[] = {0x01, 0x00, 0x00, 'l', 'a', 'b'};
    std::memcpy(b->dhcpopt_clientfqdn(), fqdn, sizeof fqdn);
    b->set_dhcpopt_clientfqdn_len(sizeof fqdn);
    b->set_with_dhcpopt_vendorclassid(1);
    b->set_dhcpopt_vendorclassid("Vendor-Lab");
    setV4(b->ip_addr(), "192.0.2.10");
    setV4(b->ip_mask(), "255.255.254.0");
    b->set_gw_switch(1);
    setV4(b->gw_addr(), "192.0.2.1");
    b->set_dns_num(2);
    setV4(b->dns_server1(), "192.0.2.53");
    setV4(b->dns_server2(), "192.0.2.54");
    b->set_probe_ip(1);
    b->set_probe_gw(1);
    b->set_probe_dns(1);
    fillVlans(b, 3);
}

void fillIpv6(stIPC_IPV6_setup* b)
{
    b->set_type(3);
    b->set_ip_fixtype(5);
    b->set_with_gwdns(0);
    b->set_dhcp_num(1);
    setV6(b->dhcp_server1(), "2001:db8::547");
    b->set_dhcp_servport(ip_port_word(5547));
    setV6(b->ip_addr(), "2001:db8:2::10");
    b->set_ip_preflen(56);
    b->set_gw_switch(1);
    setV6(b->gw_addr(), "2001:db8:2::1");
    b->set_dns_num(2);
    setV6(b->dns_server1(), "2001:db8::53");
    setV6(b->dns_server2(), "2001:db8::54");
    b->set_probe_ip(1);
    b->set_probe_gw(1);
    b->set_probe_dns(1);
    fillVlans(b, 4);
}

void fillPort(stIPC_ETHPORT_setup* b)
{
    b->set_mode(2);
    b->set_setuptype(2);
    b->set_neg(2);
    b->set_speed(3);
    b->set_duplex(1);
    b->set_flwctrl(3);
    b->set_mactype(2);
    // The two addresses differ so that a default and a manual one taken for each other would be
    // noticed.
    const uint8_t d[6] = {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    const uint8_t m[6] = {0x02, 0x00, 0x5E, 0x10, 0x20, 0x30};
    b->set_default_mac(d);
    b->set_manual_mac(m);
}

std::vector<std::string> attrNames(mxml_node_t* e)
{
    std::vector<std::string> names;
    // A null element fails the condition before its attributes are counted, and the list stays
    // empty.
    for (int i = 0; e && i < mxmlElementGetAttrCount(e); ++i) {
        const char* name = nullptr;
        mxmlElementGetAttrByIndex(e, i, &name);
        // A std::string cannot be built from null; the placeholder also keeps later names at their
        // own positions.
        names.push_back(name ? name : "?");
    }
    return names;
}

std::string captured(const std::function<void(FILE*)>& write)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    if (!f)
        return "";
    write(f);
    // The stream's buffer and size are only up to date after a flush or close, so closing must
    // come before the text is built. The buffer outlives the stream and is freed here.
    std::fclose(f);
    // Using the size keeps any zero bytes the writer put out.
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

}  // namespace iptest
