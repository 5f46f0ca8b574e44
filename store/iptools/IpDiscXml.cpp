#include "store/iptools/IpDiscXml.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>

#include <cstdio>

namespace {

using Result = stIPC_NWDISC_result;
using Get = int32_t (Result::*)() const;
using Set = void (Result::*)(int32_t);

// A number attribute of a result element, in its stored order.
struct SDiscCount {
    const char* attr;
    Get get;
    Set set;
};

const SDiscCount kSummary[] = {
    {"txframes", &Result::txframes, &Result::set_txframes},
    {"rxframes", &Result::rxframes, &Result::set_rxframes},
    {"rxerrors", &Result::rxerrors, &Result::set_rxerrors},
};
const SDiscCount kFound[] = {
    {"devicesfound", &Result::devicesfound, &Result::set_devicesfound},
    {"networksfound", &Result::networksfound, &Result::set_networksfound},
};
// After totaldevs, which is read apart.
const SDiscCount kDevices[] = {
    {"routers", &Result::routers, &Result::set_routers},
    {"server", &Result::server, &Result::set_server},
    {"host", &Result::dev_host, &Result::set_dev_host},
};
const SDiscCount kNetworks[] = {
    {"ipsubnets", &Result::ipsubnets, &Result::set_ipsubnets},
    {"host", &Result::net_host, &Result::set_net_host},
    {"domains", &Result::domains, &Result::set_domains},
    {"hosts", &Result::hosts, &Result::set_hosts},
};

const SIpWord kStatus[] = {{"pass", KESTA_STEP_PASS},
                           {"inprogress", KESTA_STEP_INPROGRESS},
                           {"fail", KESTA_STEP_FAIL},
                           {"unknown", KESTA_STEP_UNKNOWN}};
const SIpWord kSpeeds[] = {{"10t", 1}, {"100t", 2}, {"1000t", 3}, {"1000x", 4}};
const SIpWord kModes[] = {{"half", 1}, {"full", 2}, {"10glan", 3}, {"10gwan", 4}};

constexpr size_t kChildName = 24;

void deviceName(int i, char (&name)[kChildName])
{
    std::snprintf(name, sizeof name, "device_%d", i);
}

template <size_t N>
bool readCounts(mxml_node_t* e, const SDiscCount (&counts)[N], Result* r)
{
    for (const SDiscCount& c : counts) {
        if (!mxmlElementGetAttr(e, c.attr))
            return false;
        (r->*c.set)(kestamxml_load_int(e, c.attr, 0));
    }
    return true;
}

template <size_t N>
void writeCounts(mxml_node_t* e, const SDiscCount (&counts)[N], const Result& r)
{
    for (const SDiscCount& c : counts)
        ip_set_int(e, c.attr, (r.*c.get)());
}

// Device i below devices into its entry, item by item; false at the first
// missing item or a MAC that is none.
bool readDevice(mxml_node_t* devices, int i, Result* r)
{
    char name[kChildName];
    deviceName(i, name);
    mxml_node_t* e = kestamxml_find(devices, name);
    if (!e)
        return false;
    stIPC_NWDISC_device d = kesta_disc_device(*r, i);
    bool whole = false;
    const char* v = nullptr;
    // Each item is kept in the entry as soon as it is read.
    do {
        if (!(v = mxmlElementGetAttr(e, "attribute")))
            break;
        d.set_attribute(v);
        if (!(v = mxmlElementGetAttr(e, "ipaddress")))
            break;
        // An address that does not parse stays zero.
        ip_text2addr(AF_INET, v, d.ipaddress());
        if (!(v = mxmlElementGetAttr(e, "macaddress")) || !ip_read_mac(v, d.macaddress()))
            break;
        if (!(v = mxmlElementGetAttr(e, "groupname")))
            break;
        d.set_groupname(v);
        if (!(v = mxmlElementGetAttr(e, "machinename")))
            break;
        d.set_machinename(v);
        if (!mxmlElementGetAttr(e, "ping"))
            break;
        d.set_ping(kestamxml_load_int(e, "ping", 0));
        whole = true;
    } while (false);
    kesta_disc_setdevice(r, i, d);
    return whole;
}

bool writeDevice(mxml_node_t* devices, int i, const Result& r)
{
    char name[kChildName];
    deviceName(i, name);
    mxml_node_t* e = ip_new(devices, name);
    if (!e)
        return false;
    const stIPC_NWDISC_device d = kesta_disc_device(r, i);
    mxmlElementSetAttr(e, "attribute", d.attribute().c_str());
    mxmlElementSetAttr(e, "ipaddress", ip_addr2text(AF_INET, d.ipaddress()).c_str());
    char mac[18];
    kestamxml_save_macaddr(d.macaddress(), mac);
    mxmlElementSetAttr(e, "macaddress", mac);
    mxmlElementSetAttr(e, "groupname", d.groupname().c_str());
    mxmlElementSetAttr(e, "machinename", d.machinename().c_str());
    ip_set_int(e, "ping", d.ping());
    return true;
}

}  // namespace

int mxml_load_daradadiscsetup_v1(mxml_node_t* node, stIPC_NWDISC_setup* setup)
{
    mxml_node_t* e = setup ? kestamxml_find(node, "nwdiscsetup") : nullptr;
    if (!e)
        return -1;
    stIPC_NWDISC_setup defaults;
    kesta_disc_init_setup(&defaults);
    *setup = {};
    setup->set_subnet_begin(kestamxml_load_int(e, "subnet_begin", defaults.subnet_begin()));
    setup->set_subnet_end(kestamxml_load_int(e, "subnet_end", defaults.subnet_end()));
    setup->set_arp(kestamxml_load_int(e, "arp", defaults.arp()));
    setup->set_snmp(kestamxml_load_int(e, "snmp", defaults.snmp()));
    setup->set_ping(kestamxml_load_int(e, "ping", defaults.ping()));
    setup->set_netbios(kestamxml_load_int(e, "netbios", defaults.netbios()));
    setup->set_pingbrdcast(kestamxml_load_int(e, "pingbrdcast", defaults.pingbrdcast()));
    return 0;
}

int mxml_save_daradadiscsetup_v1(mxml_node_t* node, const stIPC_NWDISC_setup* setup)
{
    mxml_node_t* e = setup && node ? ip_new(node, "nwdiscsetup") : nullptr;
    if (!e)
        return -1;
    ip_set_int(e, "subnet_begin", setup->subnet_begin());
    ip_set_int(e, "subnet_end", setup->subnet_end());
    ip_set_int(e, "arp", setup->arp());
    ip_set_int(e, "snmp", setup->snmp());
    ip_set_int(e, "ping", setup->ping());
    ip_set_int(e, "netbios", setup->netbios());
    ip_set_int(e, "pingbrdcast", setup->pingbrdcast());
    return 0;
}

int mxml_load_nwdiscresult_v1(mxml_node_t* node, stIPC_NWDISC_result* result)
{
    mxml_node_t* e = result ? kestamxml_find(node, "nwdiscresult") : nullptr;
    if (!e)
        return -1;
    Result& r = *result;
    r = {};
    const char* status = mxmlElementGetAttr(e, "status");
    if (!status)
        return -1;
    r.set_status(ip_word_load(kStatus, status, KESTA_STEP_UNKNOWN, KESTA_STEP_UNKNOWN));

    mxml_node_t* summary = kestamxml_find(e, "summary");
    if (!summary || !readCounts(summary, kSummary, &r) || !readCounts(summary, kFound, &r))
        return -1;
    // The link is optional: missing or unknown is 0.
    r.set_linkspeed(ip_word_load(kSpeeds, mxmlElementGetAttr(summary, "linkspeed"), 0, 0));
    r.set_linkmode(ip_word_load(kModes, mxmlElementGetAttr(summary, "linkmode"), 0, 0));

    mxml_node_t* devices = kestamxml_find(e, "devices");
    if (!devices || !mxmlElementGetAttr(devices, "totaldevs"))
        return -1;
    // The table holds 254 devices: a document naming more is damaged.
    const int total = kestamxml_load_int(devices, "totaldevs", 0);
    if (total < 0 || total > KESTA_NWDISC_DEVICES)
        return -1;
    r.set_totaldevs(total);
    if (!readCounts(devices, kDevices, &r))
        return -1;
    for (int i = 0; i < total; ++i)
        if (!readDevice(devices, i, &r))
            return -1;

    mxml_node_t* networks = kestamxml_find(e, "networks");
    if (!networks || !readCounts(networks, kNetworks, &r))
        return -1;
    return 0;
}

int mxml_save_nwdiscresult_v1(mxml_node_t* node, const stIPC_NWDISC_result* result)
{
    mxml_node_t* e = result && node ? ip_new(node, "nwdiscresult") : nullptr;
    if (!e)
        return -1;
    const Result& r = *result;
    mxmlElementSetAttr(e, "status", ip_word_save(kStatus, r.status(), "unknown"));

    mxml_node_t* summary = ip_new(e, "summary");
    if (!summary)
        return -1;
    writeCounts(summary, kSummary, r);
    // Only a known link is written.
    if (const char* speed = ip_word_save(kSpeeds, r.linkspeed(), nullptr))
        mxmlElementSetAttr(summary, "linkspeed", speed);
    if (const char* mode = ip_word_save(kModes, r.linkmode(), nullptr))
        mxmlElementSetAttr(summary, "linkmode", mode);
    writeCounts(summary, kFound, r);

    mxml_node_t* devices = ip_new(e, "devices");
    if (!devices)
        return -1;
    const int total = kesta_disc_devcount(r);
    ip_set_int(devices, "totaldevs", total);
    writeCounts(devices, kDevices, r);
    for (int i = 0; i < total; ++i)
        if (!writeDevice(devices, i, r))
            return -1;

    mxml_node_t* networks = ip_new(e, "networks");
    if (!networks)
        return -1;
    writeCounts(networks, kNetworks, r);
    return 0;
}
