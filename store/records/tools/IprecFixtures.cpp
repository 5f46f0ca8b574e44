#include "store/records/tools/IprecFixtures.h"

#include "store/iptools/IpSetupXml.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

namespace {

void addr(int family, const char* text, uint8_t* out)
{
    inet_pton(family, text, out);
}

void fillDefault(CKestaProfile_NetSetup*, const char*) {}

void fillDhcp(CKestaProfile_NetSetup* s, const char*)
{
    s->setNetMode(KESTA_NETMODE_IPV4);
    stIPC_IPV4_setup* b = s->getPtr_IPv4();
    b->set_type(1);
    b->set_with_dhcpopt_hostname(1);
    b->set_dhcpopt_hostname("lab-unit.example.com");
    const uint8_t id[] = {0x01, 0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    std::memcpy(b->dhcpopt_clientid(), id, sizeof id);
    b->set_dhcpopt_clientid_len(sizeof id);
    b->set_dhcpopt_clientid_man(1);
    int count = 0;
    st8021Q_VlanInfo tags[4];
    ip_get_vlans(*b, &count, tags);
    tags[0].set_vlanid(100);
    tags[0].set_priority(3);
    ip_put_vlans(b, 1, tags);
}

void fillStatic(CKestaProfile_NetSetup* s, const char*)
{
    s->setNetMode(KESTA_NETMODE_IPV4);
    stIPC_IPV4_setup* b = s->getPtr_IPv4();
    b->set_type(2);
    addr(AF_INET, "192.0.2.10", b->ip_addr());
    addr(AF_INET, "255.255.255.0", b->ip_mask());
    addr(AF_INET, "192.0.2.1", b->gw_addr());
    b->set_dns_num(2);
    addr(AF_INET, "192.0.2.53", b->dns_server1());
    addr(AF_INET, "192.0.2.54", b->dns_server2());
}

void fillIpv6(CKestaProfile_NetSetup* s, const char*)
{
    s->setNetMode(KESTA_NETMODE_IPV6);
    stIPC_IPV6_setup* b = s->getPtr_IPv6();
    b->set_type(3);
    addr(AF_INET6, "2001:db8:1::91", b->ip_addr());
    b->set_ip_preflen(64);
    addr(AF_INET6, "2001:db8:1::1", b->gw_addr());
}

void fillPppoe(CKestaProfile_NetSetup* s, const char* password)
{
    s->setNetMode(KESTA_NETMODE_PPPOE);
    stIPC_PPPoE_setup* b = s->getPtr_PPPoE();
    b->set_authtype(2);
    b->set_username("kesta@example.com");
    b->set_password(password);
    b->set_flag_manual_mtu(1);
    b->set_lcp_mtu(1492);
}

struct SFixture {
    const char* name;
    void (*fill)(CKestaProfile_NetSetup*, const char*);
    const char* what;
};

const SFixture kFixtures[] = {
#define IPREC_FIXTURE(name, fill, what) {name, fill, what},
#include "store/records/tools/IprecFixtures.def"
#undef IPREC_FIXTURE
};

}  // namespace

bool iprec_fill(const char* fixture, const char* password, CKestaProfile_NetSetup* setup)
{
    for (const SFixture& f : kFixtures)
        if (fixture && std::strcmp(fixture, f.name) == 0) {
            f.fill(setup, password ? password : "");
            return true;
        }
    return false;
}

void iprec_list_fixtures()
{
    for (const SFixture& f : kFixtures)
        std::printf("%-8s %s\n", f.name, f.what);
}
