#include "store/iptools/IpTraceXml.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/IpTraceHops.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>

#include <cstdio>

namespace {

constexpr size_t kChildName = 16;

void hopName(int i, char (&name)[kChildName])
{
    std::snprintf(name, sizeof name, "%s_%d", "hop", i);
}

}  // namespace

int mxml_load_tracesetup_v1(mxml_node_t* node, stIPC_TRACERT_setup* setup)
{
    mxml_node_t* e = setup ? kestamxml_find(node, "tracesetup") : nullptr;
    if (!e)
        return -1;
    stIPC_TRACERT_setup defaults;
    ip_init_tracert(&defaults);
    *setup = {};
    const char* host = mxmlElementGetAttr(e, "dst_host");
    setup->set_dst_host(host ? host : defaults.dst_host().c_str());
    setup->set_timeout(kestamxml_load_int(e, "timeout", defaults.timeout()));
    setup->set_hopmax(kestamxml_load_int(e, "hopmax", defaults.hopmax()));
    setup->set_switchon(kestamxml_load_int(e, "switchon", defaults.switchon()));
    return 0;
}

int mxml_save_tracesetup_v1(mxml_node_t* node, const stIPC_TRACERT_setup* setup)
{
    mxml_node_t* e = setup && node ? ip_new(node, "tracesetup") : nullptr;
    if (!e)
        return -1;
    mxmlElementSetAttr(e, "dst_host", setup->dst_host().c_str());
    ip_set_int(e, "timeout", setup->timeout());
    ip_set_int(e, "hopmax", setup->hopmax());
    ip_set_int(e, "switchon", setup->switchon());
    return 0;
}

int mxml_load_traceresult_v1(mxml_node_t* node, stIPC_TRACERT_result* result)
{
    mxml_node_t* e = result ? kestamxml_find(node, "traceresult") : nullptr;
    if (!e)
        return -1;
    *result = {};
    int inet6 = 0;
    kestamxml_load_yesnosel(mxmlElementGetAttr(e, "use_inet6"), &inet6);
    result->set_use_inet6(inet6);
    // Each destination into its own field, whatever the family says; text
    // that does not parse stays zero.
    if (const char* v4 = mxmlElementGetAttr(e, "dst_addr4"))
        ip_text2addr(AF_INET, v4, result->dst_addr4());
    if (const char* v6 = mxmlElementGetAttr(e, "dst_addr6"))
        ip_text2addr(AF_INET6, v6, result->dst_addr6());
    const int count = kestamxml_load_int(e, "hop_num", 0);
    // The table holds 60: a count past it is a damaged document.
    if (count < 0 || count > KESTA_TRACERT_HOPS)
        return -1;
    result->set_hop_num(count);
    const char* addrAttr = inet6 ? "hop_ipv6" : "hop_ipv4";
    for (int i = 0; i < count; ++i) {
        char name[kChildName];
        hopName(i, name);
        mxml_node_t* child = ip_child(e, name);
        if (!child)
            return -1;
        stIPC_TRACERT_hop hop;
        hop.set_hop_resp(kestamxml_load_int(child, "hop_resp", 0));
        if (const char* a = mxmlElementGetAttr(child, addrAttr))
            ip_text2addr(inet6 ? AF_INET6 : AF_INET, a, hop.hop_addr());
        kesta_trace_sethop(result, i, hop);
    }
    return 0;
}

int mxml_save_traceresult_v1(mxml_node_t* node, const stIPC_TRACERT_result* result)
{
    mxml_node_t* e = result && node ? ip_new(node, "traceresult") : nullptr;
    if (!e)
        return -1;
    const int inet6 = result->use_inet6() ? 1 : 0;
    char word[8];
    kestamxml_save_yesnosel(inet6, word);
    mxmlElementSetAttr(e, "use_inet6", word);
    if (inet6)
        mxmlElementSetAttr(e, "dst_addr6", ip_addr2text(AF_INET6, result->dst_addr6()).c_str());
    else
        mxmlElementSetAttr(e, "dst_addr4", ip_addr2text(AF_INET, result->dst_addr4()).c_str());
    const int count = kesta_trace_hopcount(*result);
    ip_set_int(e, "hop_num", count);
    for (int i = 0; i < count; ++i) {
        char name[kChildName];
        hopName(i, name);
        mxml_node_t* child = ip_new(e, name);
        if (!child)
            return -1;
        const stIPC_TRACERT_hop hop = kesta_trace_hop(*result, i);
        ip_set_int(child, "hop_resp", hop.hop_resp());
        if (inet6)
            mxmlElementSetAttr(child, "hop_ipv6", ip_addr2text(AF_INET6, hop.hop_addr()).c_str());
        else
            mxmlElementSetAttr(child, "hop_ipv4", ip_addr2text(AF_INET, hop.hop_addr()).c_str());
    }
    return 0;
}
