// The management port's Ethernet block, element "ethportsetup" inside
// "ethcomm". Its three "with" flags belong to the port setup page's sends
// and are not stored.
#include "store/KestaMxml.h"
#include "store/iptools/IpXmlParts.h"

namespace {

const SIpWord kModesSaved[] = {{"unknown", 0}, {"ipv4", 1}, {"ipv6", 2}, {"pppoe", 3}};
const SIpWord kModesLoaded[] = {{"pppoe", 3}, {"ipv6", 2}};
const SIpWord kSetupTypes[] = {{"unknown", 0}, {"up", 1}, {"down", 2}};
const SIpWord kNegotiations[] = {{"auto", 1}, {"manual", 2}};
const SIpWord kSpeeds[] = {{"10mbps", 1}, {"100mbps", 2}, {"1000mbps", 3}};
const SIpWord kDuplexes[] = {{"half", 1}, {"full", 2}};

// Dial-up (4) is chosen on the unit and has no stored word.
constexpr int kDialUp = 4;

}  // namespace

int mxml_load_ethportsetup_v1(mxml_node_t* node, stIPC_ETHPORT_setup* block)
{
    mxml_node_t* e = node && block ? kestamxml_find(node, "ethportsetup") : nullptr;
    if (!e)
        return -1;
    stIPC_ETHPORT_setup& b = *block;
    b = stIPC_ETHPORT_setup{};
    b.set_mode(ip_word_load(kModesLoaded, mxmlElementGetAttr(e, "mode"), 1, 1));
    b.set_setuptype(ip_word_load(kSetupTypes, mxmlElementGetAttr(e, "setuptype"), 0, 0));
    b.set_neg(ip_word_load(kNegotiations, mxmlElementGetAttr(e, "neg"), 1, 0));
    b.set_speed(ip_word_load(kSpeeds, mxmlElementGetAttr(e, "speed"), 2, 0));
    b.set_duplex(ip_word_load(kDuplexes, mxmlElementGetAttr(e, "duplex"), 2, 0));
    int v = 0;
    kestamxml_load_ethflwctrl(mxmlElementGetAttr(e, "flwctrl"), &v);
    b.set_flwctrl(v);
    kestamxml_load_mactype(mxmlElementGetAttr(e, "mactype"), &v);
    b.set_mactype(v);
    kestamxml_load_macaddr(mxmlElementGetAttr(e, "macaddr_default"), b.default_mac());
    kestamxml_load_macaddr(mxmlElementGetAttr(e, "macaddr_manual"), b.manual_mac());
    return 0;
}

int mxml_save_ethportsetup_v1(mxml_node_t* node, const stIPC_ETHPORT_setup* block)
{
    mxml_node_t* e = block ? ip_new(node, "ethportsetup") : nullptr;
    if (!e)
        return -1;
    const stIPC_ETHPORT_setup& b = *block;
    if (b.mode() != kDialUp)
        mxmlElementSetAttr(e, "mode", ip_word_save(kModesSaved, b.mode(), "unknown"));
    mxmlElementSetAttr(e, "setuptype", ip_word_save(kSetupTypes, b.setuptype(), "unknown"));
    mxmlElementSetAttr(e, "neg", ip_word_save(kNegotiations, b.neg(), "unknown"));
    mxmlElementSetAttr(e, "speed", ip_word_save(kSpeeds, b.speed(), "unknown"));
    mxmlElementSetAttr(e, "duplex", ip_word_save(kDuplexes, b.duplex(), "unknown"));
    char text[18];
    kestamxml_save_ethflwctrl(b.flwctrl(), text);
    mxmlElementSetAttr(e, "flwctrl", text);
    kestamxml_save_mactype(b.mactype(), text);
    mxmlElementSetAttr(e, "mactype", text);
    kestamxml_save_macaddr(b.default_mac(), text);
    mxmlElementSetAttr(e, "macaddr_default", text);
    kestamxml_save_macaddr(b.manual_mac(), text);
    mxmlElementSetAttr(e, "macaddr_manual", text);
    return 0;
}
