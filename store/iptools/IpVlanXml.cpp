// The VLAN part, element "vlan" inside a block's element.
#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/iptools/IpXmlParts.h"

#include <cstdio>

namespace {

constexpr int kTags = 4;
constexpr int kDefaultVlanId = 244;

void resetTags(st8021Q_VlanInfo* tags)
{
    for (int i = 0; i < kTags; ++i) {
        tags[i].set_protocol(0);
        tags[i].set_priority(0);
        tags[i].set_vlanid(kDefaultVlanId);
    }
}

}  // namespace

void __vlan_setup_init(int* count, st8021Q_VlanInfo* tags)
{
    if (count)
        *count = 0;
    if (tags)
        resetTags(tags);
}

int mxml_load_vlansetup(mxml_node_t* node, int* count, st8021Q_VlanInfo* tags)
{
    if (!node || !count || !tags)
        return 0;
    mxml_node_t* e = kestamxml_find(node, "vlan");
    if (!e) {
        resetTags(tags);
        return 0;
    }
    *count = kestamxml_load_int(e, "vlantags", 0);
    // The block holds four tags: a larger count would send tags it does not hold.
    if (*count < 0 || *count > kTags) {
        quorlog(1, "VLAN tag count %d refused", *count);
        __vlan_setup_init(count, tags);
        return 0;
    }
    bool last = false;
    for (int i = 0; i < kTags; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "vlantag_%d", i);
        mxml_node_t* tag = ip_child(e, name);
        if (!tag)
            continue;
        tags[i].set_protocol(kestamxml_load_int(tag, "protocol", 0));
        tags[i].set_priority(kestamxml_load_int(tag, "priority", 0));
        tags[i].set_vlanid(kestamxml_load_int(tag, "vlanid", kDefaultVlanId));
        last = i == kTags - 1;
    }
    if (!last || *count == 0)
        resetTags(tags);
    return 0;
}

int mxml_save_vlansetup(mxml_node_t* node, int count, const st8021Q_VlanInfo* tags)
{
    mxml_node_t* e = tags ? ip_new(node, "vlan") : nullptr;
    if (!e)
        return -1;
    ip_set_int(e, "vlantags", count);
    for (int i = 0; i < kTags; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "vlantag_%d", i);
        mxml_node_t* tag = ip_new(e, name);
        if (!tag)
            return -1;
        ip_set_int(tag, "protocol", tags[i].protocol());
        ip_set_int(tag, "priority", tags[i].priority());
        ip_set_int(tag, "vlanid", tags[i].vlanid());
    }
    return 0;
}
