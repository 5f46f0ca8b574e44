/*
 * Converts the ARP wizard's setup and record table to and from mxml elements, with loads and saves
 * sharing element and attribute names. The table functions carry the count in result_num and leave
 * each child to the record functions, which build its name from its index. Both directions stop at
 * the first record that fails.
 */
#include "store/iptools/IpArpWizXml.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>

#include <cstdio>

namespace {

// The longest name a 32-bit index can give, "arp_-2147483648", takes 16 bytes with its terminator,
// so it is never cut.
constexpr size_t kChildName = 24;
constexpr char kTable[] = "arpwiz-result";

void recordName(int i, char (&name)[kChildName])
{
    std::snprintf(name, sizeof name, "arp_%d", i);
}

}  // namespace

int mxml_load_arpreqsetup_v1(mxml_node_t* node, stIPC_ARPWIZ_setup* setup)
{
    mxml_node_t* e = setup ? kestamxml_find(node, "arpreq") : nullptr;
    if (!e)
        return -1;
    // The fallbacks need a block of their own, because the setup is cleared before its attributes
    // are read.
    stIPC_ARPWIZ_setup defaults;
    ip_init_arpwiz(&defaults);
    *setup = {};
    setup->set_timeout(kestamxml_load_int(e, "timeout", defaults.timeout()));
    setup->set_subbegin(kestamxml_load_int(e, "subbegin", defaults.subbegin()));
    setup->set_subend(kestamxml_load_int(e, "subend", defaults.subend()));
    return 0;
}

int mxml_save_arpreqsetup_v1(mxml_node_t* node, const stIPC_ARPWIZ_setup* setup)
{
    mxml_node_t* e = setup && node ? ip_new(node, "arpreq") : nullptr;
    if (!e)
        return -1;
    ip_set_int(e, "timeout", setup->timeout());
    ip_set_int(e, "subbegin", setup->subbegin());
    ip_set_int(e, "subend", setup->subend());
    return 0;
}

int kesta_arp_load_record(mxml_node_t* result, int i, stIPC_ARPWIZ_record* record)
{
    char name[kChildName];
    recordName(i, name);
    mxml_node_t* e = record ? kestamxml_find(result, name) : nullptr;
    if (!e)
        return -1;
    const char* addr = mxmlElementGetAttr(e, "dst_addr4");
    const char* mac = mxmlElementGetAttr(e, "mac_addr");
    // host_resp is tested for presence here because the load below would turn a missing one into
    // 0, the same as a stored 0.
    if (!addr || !mac || !mxmlElementGetAttr(e, "host_resp"))
        return -1;
    // Parsed into a local first: a bad MAC shows up only after the address and time are set, and
    // must not leave the caller's record half written.
    stIPC_ARPWIZ_record r;
    // An address that does not parse stays zero.
    ip_text2addr(AF_INET, addr, r.dst_addr4());
    r.set_host_resp(kestamxml_load_int(e, "host_resp", 0));
    if (!ip_read_mac(mac, r.mac_addr()))
        return -1;
    *record = r;
    return 0;
}

int kesta_arp_save_record(mxml_node_t* result, int i, const stIPC_ARPWIZ_record* record)
{
    char name[kChildName];
    recordName(i, name);
    mxml_node_t* e = record && result ? ip_new(result, name) : nullptr;
    if (!e)
        return -1;
    mxmlElementSetAttr(e, "dst_addr4", ip_addr2text(AF_INET, record->dst_addr4()).c_str());
    ip_set_int(e, "host_resp", record->host_resp());
    char mac[18];
    kestamxml_save_macaddr(record->mac_addr(), mac);
    mxmlElementSetAttr(e, "mac_addr", mac);
    return 0;
}

int kesta_arp_load_table(mxml_node_t* node, CKestaArpTable* table)
{
    mxml_node_t* e = table ? kestamxml_find(node, kTable) : nullptr;
    if (!e)
        return -1;
    // A missing result_num reads as 0 and loads an empty table successfully, since reset(0) still
    // makes room for 4.
    const int count = kestamxml_load_int(e, "result_num", 0);
    if (count < 0 || count > KESTA_ARPWIZ_MAX_RECORDS)
        return -1;
    // The old records are lost from here on, so the count check has to stay in front.
    table->reset(count);
    if (!table->exists())
        return -1;
    for (int i = 0; i < count; ++i) {
        stIPC_ARPWIZ_record r;
        if (kesta_arp_load_record(e, i, &r) != 0)
            return -1;
        // The index is below the capacity reset() made for count, so add() drops none of these.
        table->add(i, r.data());
    }
    return 0;
}

int kesta_arp_save_table(mxml_node_t* node, const CKestaArpTable* table)
{
    mxml_node_t* e = table && node ? ip_new(node, kTable) : nullptr;
    if (!e)
        return -1;
    // Slots never filled below the highest record are counted and written too, because the loader
    // fails on a missing child.
    ip_set_int(e, "result_num", table->valid());
    for (int i = 0; i < table->valid(); ++i)
        if (kesta_arp_save_record(e, i, table->record(i)) != 0)
            return -1;
    return 0;
}
