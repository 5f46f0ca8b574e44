// The status blocks' elements "pppoeresult", "ipresult" and "ipv6result".
#include "store/iptools/IpStatusXml.h"

#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace {

const SIpWord kSteps[] = {{"unknown", 0},    {"invalidparam", 1}, {"notavailable", 2}, {"init", 3},
                          {"inprogress", 4}, {"fail", 5},         {"pass", 6}};
const SIpWord kIpv4Types[] = {{"down", 0}, {"dhcp", 1}, {"static", 2}};
const SIpWord kIpv6Types[] = {{"down", 0}, {"auto", 1}, {"dhcp", 2}, {"static", 3}};

// The required attributes of one element in their order: each gives its
// text, or null once one is missing, whose step is kept.
class CRequired {
public:
    explicit CRequired(mxml_node_t* e) : m_e(e) {}
    const char* operator()(const char* attr, int step)
    {
        if (m_step)
            return nullptr;
        const char* text = mxmlElementGetAttr(m_e, attr);
        if (!text)
            m_step = step;
        return text;
    }
    int step() const { return m_step; }

private:
    mxml_node_t* m_e;
    int m_step = 0;
};

int32_t decimal(const char* text)
{
    return static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

// A 32-bit word written as its unsigned value; "-1" reads all bits set too.
uint32_t word(const char* text)
{
    return static_cast<uint32_t>(std::strtoll(text, nullptr, 10));
}

void setStep(mxml_node_t* e, const char* attr, int32_t step)
{
    mxmlElementSetAttr(e, attr, ip_step_word(step));
}

void setAddr(mxml_node_t* e, const char* attr, int family, const uint8_t* address)
{
    mxmlElementSetAttr(e, attr, ip_addr2text(family, address).c_str());
}

void setWord(mxml_node_t* e, const char* attr, uint32_t value)
{
    mxmlElementSetAttrf(e, attr, "%lu", static_cast<unsigned long>(value));
}

// "static" 2, "down" 0, anything else "dhcp" for IPv4; "down", "auto" and
// "static" by value, anything else "dhcp" for IPv6.
const char* typeWord(int family, int32_t type)
{
    if (family == AF_INET)
        return type == 2 ? "static" : type == 0 ? "down" : "dhcp";
    return type == 0 ? "down" : type == 1 ? "auto" : type == 3 ? "static" : "dhcp";
}

// The IPv4 and IPv6 status share their element's attributes but for the
// address family and the mask (a prefix length for IPv6). The block from
// its element, cleared first; the step of the first attribute missing.
template <int Family, class Block>
int loadIpResult(mxml_node_t* e, Block& b)
{
    b = Block{};
    CRequired req(e);
    if (const char* t = req("allstep", 7))
        b.set_allstep(ip_word_step(t));
    if (const char* t = req("iptype", 8)) {
        if (Family == AF_INET)
            b.set_iptype(ip_word_load(kIpv4Types, t, 0, 0));
        else
            b.set_iptype(ip_word_load(kIpv6Types, t, 0, 0));
    }
    if (const char* t = req("dhcpstep", 12))
        b.set_dhcpstep(ip_word_step(t));
    if (const char* t = req("servaddr", 15))
        ip_text2addr(Family, t, b.servaddr());
    if (const char* t = req("servport", 16))
        b.set_servport(word(t));
    if (const char* t = req("leasetime", 17))
        b.set_leasetime(word(t));
    if (const char* t = req("ipstep", 18))
        b.set_ipstep(ip_word_step(t));
    if (const char* t = req("ipaddr", 19))
        ip_text2addr(Family, t, b.ipaddr());
    if constexpr (Family == AF_INET) {
        if (const char* t = req("ipmask", 20))
            ip_text2addr(Family, t, b.ipmask());
    } else {
        if (const char* t = req("ip_preflen", 20))
            b.set_ip_preflen(static_cast<int32_t>(word(t)));
    }
    if (const char* t = req("gwstep", 21))
        b.set_gwstep(ip_word_step(t));
    if (const char* t = req("gwaddr", 22))
        ip_text2addr(Family, t, b.gwaddr());
    if (const char* t = req("withgw", 23))
        b.set_withgw(decimal(t));
    if (const char* t = req("dnsstep", 24))
        b.set_dnsstep(ip_word_step(t));
    if (const char* t = req("withdns", 25))
        b.set_withdns(decimal(t));
    if (const char* t = req("dns1addr", 26))
        ip_text2addr(Family, t, b.dns1addr());
    if (const char* t = req("dns2addr", 27))
        ip_text2addr(Family, t, b.dns2addr());
    return req.step();
}

template <int Family, class Block>
int saveIpResult(mxml_node_t* node, const char* element, const Block* block)
{
    mxml_node_t* e = block ? ip_new(node, element) : nullptr;
    if (!e)
        return -1;
    const Block& b = *block;
    setStep(e, "allstep", b.allstep());
    mxmlElementSetAttr(e, "iptype", typeWord(Family, b.iptype()));
    setStep(e, "dhcpstep", b.dhcpstep());
    setAddr(e, "servaddr", Family, b.servaddr());
    setWord(e, "servport", b.servport());
    setWord(e, "leasetime", b.leasetime());
    setStep(e, "ipstep", b.ipstep());
    setAddr(e, "ipaddr", Family, b.ipaddr());
    if constexpr (Family == AF_INET)
        setAddr(e, "ipmask", Family, b.ipmask());
    else
        setWord(e, "ip_preflen", static_cast<uint32_t>(b.ip_preflen()));
    setStep(e, "gwstep", b.gwstep());
    setAddr(e, "gwaddr", Family, b.gwaddr());
    ip_set_int(e, "withgw", b.withgw());
    setStep(e, "dnsstep", b.dnsstep());
    ip_set_int(e, "withdns", b.withdns());
    setAddr(e, "dns1addr", Family, b.dns1addr());
    setAddr(e, "dns2addr", Family, b.dns2addr());
    return 0;
}

}  // namespace

const char* ip_step_word(int32_t step)
{
    return ip_word_save(kSteps, step, "unknown");
}

int32_t ip_word_step(const char* word)
{
    return ip_word_load(kSteps, word, 0, 0);
}

int mxml_load_pppoeresult_v1(mxml_node_t* node, stIPC_PPPoE_result* block)
{
    mxml_node_t* e = node && block ? kestamxml_find(node, "pppoeresult") : nullptr;
    if (!e)
        return -1;
    quorlog(2, "start(pXmlNode=%p) ...", static_cast<void*>(node));
    stIPC_PPPoE_result& b = *block;
    b = stIPC_PPPoE_result{};
    CRequired req(e);
    if (const char* t = req("switchon", 11))
        b.set_switchon(decimal(t));
    const struct {
        const char* attr;
        void (stIPC_PPPoE_result::*set)(int32_t);
    } steps[] = {
        {"allstep", &stIPC_PPPoE_result::set_allstep},   {"discover_step", &stIPC_PPPoE_result::set_discover_step},
        {"lcp_step", &stIPC_PPPoE_result::set_lcp_step}, {"chap_step", &stIPC_PPPoE_result::set_chap_step},
        {"pap_step", &stIPC_PPPoE_result::set_pap_step}, {"ncp_step", &stIPC_PPPoE_result::set_ncp_step},
        {"net_step", &stIPC_PPPoE_result::set_net_step}};
    for (const auto& s : steps)
        if (const char* t = req(s.attr, 13))
            (b.*s.set)(ip_word_step(t));
    if (const char* t = req("ipaddr", 15))
        ip_text2addr(AF_INET, t, b.ipaddr());
    if (const char* t = req("rmaddr", 16))
        ip_text2addr(AF_INET, t, b.rmaddr());
    if (const char* t = req("withdns", 17))
        b.set_withdns(decimal(t));
    if (const char* t = req("dns1", 18))
        ip_text2addr(AF_INET, t, b.dns1());
    if (const char* t = req("dns2", 19))
        ip_text2addr(AF_INET, t, b.dns2());
    quorlog(req.step() ? 0 : 2, "done!(ret=%d)", req.step());
    return req.step() ? -1 : 0;
}

int mxml_save_pppoeresult_v1(mxml_node_t* node, const stIPC_PPPoE_result* block)
{
    mxml_node_t* e = block ? ip_new(node, "pppoeresult") : nullptr;
    if (!e)
        return -1;
    const stIPC_PPPoE_result& b = *block;
    ip_set_int(e, "switchon", b.switchon());
    setStep(e, "allstep", b.allstep());
    setStep(e, "discover_step", b.discover_step());
    setStep(e, "lcp_step", b.lcp_step());
    setStep(e, "chap_step", b.chap_step());
    setStep(e, "pap_step", b.pap_step());
    setStep(e, "ncp_step", b.ncp_step());
    setStep(e, "net_step", b.net_step());
    setAddr(e, "ipaddr", AF_INET, b.ipaddr());
    setAddr(e, "rmaddr", AF_INET, b.rmaddr());
    ip_set_int(e, "withdns", b.withdns());
    setAddr(e, "dns1", AF_INET, b.dns1());
    setAddr(e, "dns2", AF_INET, b.dns2());
    return 0;
}

int mxml_load_ipv4result_v1(mxml_node_t* node, stIPC_IPV4_result* block)
{
    mxml_node_t* e = node && block ? kestamxml_find(node, "ipresult") : nullptr;
    if (!e)
        return -1;
    quorlog(2, "start(pXmlNode=%p) ...", static_cast<void*>(node));
    const int step = loadIpResult<AF_INET>(e, *block);
    quorlog(step ? 0 : 2, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int mxml_save_ipv4result_v1(mxml_node_t* node, const stIPC_IPV4_result* block)
{
    return saveIpResult<AF_INET>(node, "ipresult", block);
}

int mxml_load_ipv6result_v1(mxml_node_t* node, stIPC_IPV6_result* block)
{
    mxml_node_t* e = node && block ? kestamxml_find(node, "ipv6result") : nullptr;
    if (!e)
        return -1;
    quorlog(2, "start(pXmlNode=%p) ...", static_cast<void*>(node));
    const int step = loadIpResult<AF_INET6>(e, *block);
    quorlog(step ? 0 : 2, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int mxml_save_ipv6result_v1(mxml_node_t* node, const stIPC_IPV6_result* block)
{
    return saveIpResult<AF_INET6>(node, "ipv6result", block);
}
