// CKestaNetClient: whether a destination can be reached over the port's
// current connection, and why not.
#include "client/KestaNetClient.h"

#include "base/qolog.h"
#include "store/KestaIpRecords.h"

#include <arpa/inet.h>
#include <cstring>

namespace {

bool isDottedIPv4(const char* text, in_addr* out)
{
    return inet_pton(AF_INET, text, out) == 1;
}

// Same first bits over the prefix: whole bytes, then the rest from the top.
bool samePrefix(const uint8_t* a, const uint8_t* b, int bits)
{
    int at = 0;
    for (; bits >= 8; bits -= 8, ++at)
        if (a[at] != b[at])
            return false;
    if (bits == 0)
        return true;
    const uint8_t mask = static_cast<uint8_t>(0xFF << (8 - bits));
    return (a[at] & mask) == (b[at] & mask);
}

}  // namespace

int CKestaNetClient::isAbleReachDest(const char* destination, int* noGateway, int* noDns)
{
    if (noGateway)
        *noGateway = 0;
    if (noDns)
        *noDns = 0;
    int reach = 0, ret = 0;
    CKestaResult_NetStat* status = m_pNetStat;
    in_addr v4{};
    in6_addr v6{};
    if (!destination || !*destination) {
        ret = 1;
    } else if (!isNetConnected()) {
        ret = 2;
    } else if (isInPPPoEMode() || isInDialUpMode()) {
        const bool pppoe = isInPPPoEMode();
        if (!status)
            ret = pppoe ? 11 : 21;
        else if ((pppoe ? status->getPtr_PPPoE()->withdns() : status->getPtr_DialUp()->withdns()) > 0 ||
                 isDottedIPv4(destination, &v4))
            reach = 1;
        else
            ret = pppoe ? 12 : 22;
    } else if (isInIPv6Mode()) {
        const stIPC_IPV6_result* r = status ? status->getPtr_IPv6() : nullptr;
        if (!r) {
            ret = 41;
        } else if (r->withdns() > 0) {
            reach = 1;
        } else if (inet_pton(AF_INET6, destination, &v6) != 1) {
            ret = 42;
        } else if (r->withgw() > 0 || (v6.s6_addr[0] == 0xFE && (v6.s6_addr[1] & 0xC0) == 0x80)) {
            reach = 1;
        } else if (r->ip_preflen() >= 0 && r->ip_preflen() <= 128 &&
                   samePrefix(v6.s6_addr, r->ipaddr(), r->ip_preflen())) {
            reach = 1;
        } else {
            // A prefix length outside 0 to 128 says nothing of the subnet.
            ret = 44;
        }
    } else {
        const stIPC_IPV4_result* r = status ? status->getPtr_IPv4() : nullptr;
        if (!r) {
            ret = 31;
        } else if (r->withdns() > 0) {
            reach = 1;
        } else if (!isDottedIPv4(destination, &v4)) {
            ret = 32;
        } else {
            const auto* d = reinterpret_cast<const uint8_t*>(&v4.s_addr);
            bool subnet = true;
            for (int i = 0; i < 4; ++i)
                subnet = subnet && ((r->ipaddr()[i] ^ d[i]) & r->ipmask()[i]) == 0;
            if (r->withgw() > 0 || subnet)
                reach = 1;
            else
                ret = 34;
        }
    }
    // The steps that name a missing DNS server or gateway.
    if (noDns && (ret == 12 || ret == 22 || ret == 32 || ret == 42))
        *noDns = 1;
    if (noGateway && (ret == 34 || ret == 44))
        *noGateway = 1;
    quorlog(NETCONN_DBGLEVEL, "done!(bAbleReach=%d, ret=%d)", reach, ret);
    return reach;
}
