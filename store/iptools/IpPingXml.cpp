#include "store/iptools/IpPingXml.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>

namespace {

// The counters and times of a result, in their stored order.
struct SPingCount {
    const char* attr;
    int32_t (stIPC_PING_result::*get)() const;
    void (stIPC_PING_result::*set)(int32_t);
};
const SPingCount kCounts[] = {
    {"pkt_sent", &stIPC_PING_result::pkt_sent, &stIPC_PING_result::set_pkt_sent},
    {"pkt_recv", &stIPC_PING_result::pkt_recv, &stIPC_PING_result::set_pkt_recv},
    {"pkt_dup", &stIPC_PING_result::pkt_dup, &stIPC_PING_result::set_pkt_dup},
    {"pkt_unreach", &stIPC_PING_result::pkt_unreach, &stIPC_PING_result::set_pkt_unreach},
    {"pkt_miss", &stIPC_PING_result::pkt_miss, &stIPC_PING_result::set_pkt_miss},
    {"rtp_cur", &stIPC_PING_result::rtp_cur, &stIPC_PING_result::set_rtp_cur},
    {"rtp_avg", &stIPC_PING_result::rtp_avg, &stIPC_PING_result::set_rtp_avg},
    {"rtp_min", &stIPC_PING_result::rtp_min, &stIPC_PING_result::set_rtp_min},
    {"rtp_max", &stIPC_PING_result::rtp_max, &stIPC_PING_result::set_rtp_max},
};

}  // namespace

int mxml_load_pingsetup_v1(mxml_node_t* node, stIPC_PING_setup* setup)
{
    mxml_node_t* e = setup ? kestamxml_find(node, "pingsetup") : nullptr;
    if (!e)
        return -1;
    stIPC_PING_setup defaults;
    ip_init_ping(&defaults);
    *setup = {};
    const char* host = mxmlElementGetAttr(e, "host");
    setup->set_host(host ? host : defaults.host().c_str());
    setup->set_number(kestamxml_load_int(e, "number", defaults.number()));
    setup->set_speed(kestamxml_load_int(e, "speed", defaults.speed()));
    setup->set_length(kestamxml_load_int(e, "length", defaults.length()));
    setup->set_timeout(kestamxml_load_int(e, "timeout", defaults.timeout()));
    setup->set_continuous(kestamxml_load_int(e, "continuous", defaults.continuous()));
    setup->set_switchon(kestamxml_load_int(e, "switchon", defaults.switchon()));
    return 0;
}

int mxml_save_pingsetup_v1(mxml_node_t* node, const stIPC_PING_setup* setup)
{
    mxml_node_t* e = setup && node ? ip_new(node, "pingsetup") : nullptr;
    if (!e)
        return -1;
    mxmlElementSetAttr(e, "host", setup->host().c_str());
    ip_set_int(e, "number", setup->number());
    ip_set_int(e, "speed", setup->speed());
    ip_set_int(e, "length", setup->length());
    ip_set_int(e, "timeout", setup->timeout());
    ip_set_int(e, "continuous", setup->continuous());
    ip_set_int(e, "switchon", setup->switchon());
    return 0;
}

int mxml_load_pingresult_v1(mxml_node_t* node, stIPC_PING_result* result)
{
    mxml_node_t* e = result ? kestamxml_find(node, "pingresult") : nullptr;
    if (!e)
        return -1;
    *result = {};
    // A destination that does not parse stays zero; none is no error.
    if (const char* v6 = mxmlElementGetAttr(e, "dst_addr6")) {
        result->set_ipv6(1);
        ip_text2addr(AF_INET6, v6, result->dst_addr6());
    } else if (const char* v4 = mxmlElementGetAttr(e, "dst_addr")) {
        ip_text2addr(AF_INET, v4, result->dst_addr());
    }
    for (const SPingCount& c : kCounts) {
        if (!mxmlElementGetAttr(e, c.attr))
            return -1;
        (result->*c.set)(kestamxml_load_int(e, c.attr, 0));
    }
    return 0;
}

int mxml_save_pingresult_v1(mxml_node_t* node, const stIPC_PING_result* result)
{
    mxml_node_t* e = result && node ? ip_new(node, "pingresult") : nullptr;
    if (!e)
        return -1;
    if (result->ipv6())
        mxmlElementSetAttr(e, "dst_addr6", ip_addr2text(AF_INET6, result->dst_addr6()).c_str());
    else
        mxmlElementSetAttr(e, "dst_addr", ip_addr2text(AF_INET, result->dst_addr()).c_str());
    for (const SPingCount& c : kCounts)
        ip_set_int(e, c.attr, (result->*c.get)());
    return 0;
}
