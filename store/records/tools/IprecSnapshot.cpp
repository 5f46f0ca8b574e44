#include "store/records/tools/IprecSnapshot.h"

#include "store/iptools/IpSetupXml.h"
#include "store/iptools/KestaResult_IpPing.h"

#include <arpa/inet.h>

namespace {

void addr(const char* text, uint8_t* out)
{
    inet_pton(AF_INET, text, out);
}

}  // namespace

CStoreOBJ_base* iprec_new_test_result(int port)
{
    if (port == 1002)
        return new CKestaResult_IpPing_EthComm(port);
    return new CKestaResult_IpPing(port);
}

void iprec_connect_ipv4(CKestaResult_NetStat* status)
{
    stIPC_IPV4_result* r = status->getPtr_IPv4();
    r->set_allstep(KESTA_STEP_PASS);
    r->set_iptype(1);
    r->set_devname("eth0");
    r->set_dhcpstep(KESTA_STEP_PASS);
    addr("192.0.2.67", r->servaddr());
    r->set_servport(ip_port_word(67));
    r->set_leasetime(86400);
    r->set_ipstep(KESTA_STEP_PASS);
    addr("192.0.2.10", r->ipaddr());
    addr("255.255.255.0", r->ipmask());
    r->set_gwstep(KESTA_STEP_PASS);
    r->set_withgw(1);
    addr("192.0.2.1", r->gwaddr());
    r->set_dnsstep(KESTA_STEP_PASS);
    r->set_withdns(1);
    addr("192.0.2.53", r->dns1addr());
    if (stIPC_ETHPORT_status* port = status->getPtr_PortStat()) {
        port->set_state(6);
        port->set_link(1);
        port->set_speed(3);
        port->set_duplex(2);
    }
}

int iprec_take_snapshot(CStoreOBJ_base* result, CKestaProfile_NetSetup* setup, CKestaResult_NetStat* status)
{
    auto* test = dynamic_cast<CKestaResult_IpTools*>(result);
    CKestaResult_NetStat* own = test ? test->getNetStatOBJ(1) : nullptr;
    if (!own)
        return -1;
    own->fillSetup(setup);
    own->fillResult(status);
    test->forceOBJValid(1);
    return 0;
}
