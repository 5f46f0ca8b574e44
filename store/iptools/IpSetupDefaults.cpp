#include "store/iptools/IpSetupDefaults.h"

#include "store/iptools/IpSetupXml.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>

#include <cstdio>

namespace {

#define IP_DEFAULT(name, text) constexpr char name[] = text;
#include "store/iptools/IpDefaults.def"
#undef IP_DEFAULT

template <class Block>
void resetVlans(Block* b)
{
    int count = 0;
    st8021Q_VlanInfo tags[4];
    __vlan_setup_init(&count, tags);
    ip_put_vlans(b, count, tags);
}

}  // namespace

int kestainit_iptools_portset(stIPC_ETHPORT_setup* block)
{
    if (!block)
        return -1;
    *block = stIPC_ETHPORT_setup{};
    block->set_mode(1);
    block->set_neg(1);
    block->set_speed(2);
    block->set_duplex(2);
    block->set_flwctrl(4);
    block->set_mactype(1);
    return 0;
}

int ip_init_pppoe(stIPC_PPPoE_setup* block)
{
    if (!block)
        return -1;
    block->set_authtype(2);
    ip_text2addr(AF_INET, "10.0.0.1", block->dns_server1());
    resetVlans(block);
    return 0;
}

int ip_init_ipv4(stIPC_IPV4_setup* block, int port)
{
    if (!block)
        return -1;
    stIPC_IPV4_setup& b = *block;
    b.set_type(1);
    b.set_with_gwdns(1);
    ip_text2addr(AF_INET, "0.0.0.0", b.dhcp_server1());
    b.set_dhcp_servport(ip_port_word(67));
    b.set_with_dhcp_unicast(1);
    char host[32];
    std::snprintf(host, sizeof host, "Kesta-UNIT-%u", static_cast<unsigned>(port));
    b.set_dhcpopt_hostname(host);
    b.set_with_dhcpopt_clientid(1);
    b.set_with_dhcpopt_vendorclassid(1);
    b.set_dhcpopt_vendorclassid("Kesta-DHCP-Client");
    ip_text2addr(AF_INET, "192.168.0.101", b.ip_addr());
    ip_text2addr(AF_INET, "255.255.255.0", b.ip_mask());
    b.set_gw_switch(1);
    ip_text2addr(AF_INET, "192.168.0.1", b.gw_addr());
    b.set_dns_num(1);
    ip_text2addr(AF_INET, "192.168.0.1", b.dns_server1());
    ip_text2addr(AF_INET, kIpv4DnsServer2, b.dns_server2());
    b.set_probe_ip(1);
    b.set_probe_gw(1);
    b.set_probe_dns(1);
    resetVlans(block);
    return 0;
}

int ip_init_ipv6(stIPC_IPV6_setup* block)
{
    if (!block)
        return -1;
    stIPC_IPV6_setup& b = *block;
    b.set_type(1);
    b.set_with_gwdns(1);
    ip_text2addr(AF_INET6, "::", b.dhcp_server1());
    b.set_dhcp_servport(ip_port_word(547));
    ip_text2addr(AF_INET6, "2001:db8:1:0::91", b.ip_addr());
    b.set_ip_preflen(64);
    b.set_gw_switch(1);
    ip_text2addr(AF_INET6, "2001:db8:1:0::01", b.gw_addr());
    b.set_dns_num(1);
    ip_text2addr(AF_INET6, kIpv6DnsServer1, b.dns_server1());
    ip_text2addr(AF_INET6, kIpv6DnsServer2, b.dns_server2());
    b.set_probe_ip(1);
    b.set_probe_gw(1);
    b.set_probe_dns(1);
    resetVlans(block);
    return 0;
}
