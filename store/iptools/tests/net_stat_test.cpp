// The network status of a port: its snapshot of a setup and of another
// status, the XML form of its status blocks with their failing steps, its
// environment sections, and the subnet index to address.
#include "store/iptools/IpSetupXml.h"
#include "store/iptools/IpStatusXml.h"
#include "store/iptools/KestaResult_NetStat.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstring>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using iptest::bytes;
using iptest::CXmlDoc;
using iptest::setV4;
using iptest::setV6;
using iptest::v4;
using iptest::v6;
using storetest::runLogged;

using NetStat = kestatest::KestaFixture;

// Returns both kinds through the base class, so the tests can run the same steps on a plain status
// and on a management-port status and compare where they differ.
std::unique_ptr<CKestaResult_NetStat> status(bool ethcomm)
{
    if (ethcomm)
        return std::make_unique<CKestaResult_NetStat_EthComm>(1002);
    return std::make_unique<CKestaResult_NetStat>(1003);
}

std::unique_ptr<CKestaProfile_NetSetup> profile(bool ethcomm)
{
    std::unique_ptr<CKestaProfile_NetSetup> p;
    if (ethcomm)
        p = std::make_unique<CKestaProfile_NetSetup_EthComm>(1002);
    else
        p = std::make_unique<CKestaProfile_NetSetup>(1003);
    iptest::fillPppoe(p->getPtr_PPPoE());
    iptest::fillIpv4(p->getPtr_IPv4());
    iptest::fillIpv6(p->getPtr_IPv6());
    p->getPtr_DialUp()->set_apn("internet");
    // Only the management kind gets a port block; the snapshot tests rely on this to see whether
    // that block was passed on.
    if (ethcomm)
        iptest::fillPort(p->getPtr_PortSet());
    return p;
}

// Every status field the XML carries set to a value of its own.
void fillPppoeStat(stIPC_PPPoE_result* b)
{
    b->set_switchon(1);
    b->set_allstep(6);
    // The steps from here to ncp_step run from 5 down to 1, so an attribute loaded into its
    // neighbour's field changes the block. They also cover five different step words, from "fail"
    // for 5 to "invalidparam" for 1.
    b->set_discover_step(5);
    b->set_lcp_step(4);
    b->set_chap_step(3);
    b->set_pap_step(2);
    b->set_ncp_step(1);
    b->set_net_step(6);
    setV4(b->ipaddr(), "198.51.100.7");
    setV4(b->rmaddr(), "198.51.100.1");
    b->set_withdns(2);
    setV4(b->dns1(), "198.51.100.53");
    setV4(b->dns2(), "198.51.100.54");
}

void fillIpv4Stat(stIPC_IPV4_result* b)
{
    b->set_allstep(6);
    b->set_iptype(1);
    b->set_dhcpstep(5);
    setV4(b->servaddr(), "192.168.0.1");
    b->set_servport(ip_port_word(67));
    // The largest 32-bit value, which shows that the lease time is written and read as unsigned: a
    // signed form would print -1.
    b->set_leasetime(0xFFFFFFFFu);
    b->set_ipstep(4);
    setV4(b->ipaddr(), "192.168.0.101");
    setV4(b->ipmask(), "255.255.255.0");
    b->set_gwstep(3);
    setV4(b->gwaddr(), "192.168.0.254");
    b->set_withgw(1);
    b->set_dnsstep(2);
    b->set_withdns(2);
    setV4(b->dns1addr(), "192.168.0.53");
    setV4(b->dns2addr(), "192.168.0.54");
}

void fillIpv6Stat(stIPC_IPV6_result* b)
{
    b->set_allstep(4);
    // For IPv6, 3 is the static type, whereas an IPv4 status uses 2 for it. Both words are checked
    // in the table of address types further down.
    b->set_iptype(3);
    b->set_dhcpstep(1);
    setV6(b->servaddr(), "2001:db8::547");
    b->set_servport(ip_port_word(547));
    b->set_leasetime(86400);
    b->set_ipstep(6);
    setV6(b->ipaddr(), "2001:db8:1::91");
    b->set_ip_preflen(64);
    b->set_gwstep(5);
    b->set_withgw(1);
    setV6(b->gwaddr(), "2001:db8:1::1");
    b->set_dnsstep(6);
    b->set_withdns(2);
    setV6(b->dns1addr(), "2001:db8::53");
    setV6(b->dns2addr(), "2001:db8::54");
}

// The fields that are not stored: the device name, hang-up and probes.
template <class Block>
void fillUnstored(Block* b)
{
    // Callers copy the block before they call this and compare the loaded block with that copy. If
    // one of these fields found its way into the XML, the two would differ.
    b->set_devname("eth0");
    b->data()[0] = 0x5A;
}

// ---- fill ----

TEST(NetStatFill, ASnapshotCopiesOnlyThePartsBothObjectsHave)
{
    // The four rows pair each kind of target with each kind of source. PPPoE, dial-up, IPv4 and
    // IPv6 parts are copied in all of them, the port parts only when both sides are
    // management-port objects.
    const struct {
        bool into, from;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.into ? "management" : "plain") + " from " + (c.from ? "management" : "plain"));
        auto setup = profile(c.from);
        auto into = status(c.into);
        auto from = status(c.from);
        // A mark that the two calls with null must leave alone; without it, a call that cleared
        // the status would go unnoticed.
        into->getPtr_IPv6()->set_allstep(KESTA_STEP_FAIL);
        EXPECT_EQ(0, into->fillSetup(nullptr));
        EXPECT_EQ(0, into->fillResult(nullptr));
        EXPECT_EQ(KESTA_STEP_FAIL, into->getPtr_IPv6()->allstep()) << "null: nothing";

        EXPECT_EQ(0, into->fillSetup(setup.get()));
        EXPECT_EQ(bytes(*setup->getPtr_PPPoE()), bytes(into->getSetupCopy().pppoe));
        EXPECT_EQ(bytes(*setup->getPtr_DialUp()), bytes(into->getSetupCopy().dialup));
        EXPECT_EQ(bytes(*setup->getPtr_IPv4()), bytes(into->getSetupCopy().ipv4));
        EXPECT_EQ(bytes(*setup->getPtr_IPv6()), bytes(into->getSetupCopy().ipv6));
        EXPECT_EQ(c.into && c.from ? 2 : 0, into->getSetupCopy().portset.mode()) << "the port block";
        // A plain object answers 1 whatever it copied. A management-port object answers with the
        // mode of its port block, which is 2 after a management setup and 0 after a plain one,
        // since that brought no port block.
        EXPECT_EQ(c.into ? (c.from ? 2 : 0) : 1, into->getNetMode()) << "the mode is the port block's";

        fillPppoeStat(from->getPtr_PPPoE());
        fillIpv4Stat(from->getPtr_IPv4());
        fillIpv6Stat(from->getPtr_IPv6());
        from->getPtr_DialUp()->set_allstep(KESTA_STEP_INIT);
        from->setNetMode(KESTA_NETMODE_PPPOE);
        // A plain status has no port status and returns null here, so the state is set only where
        // the object exists.
        if (stIPC_ETHPORT_status* port = from->getPtr_PortStat())
            port->set_state(6);
        EXPECT_EQ(0, into->fillResult(from.get()));
        EXPECT_EQ(bytes(*from->getPtr_PPPoE()), bytes(*into->getPtr_PPPoE()));
        EXPECT_EQ(bytes(*from->getPtr_DialUp()), bytes(*into->getPtr_DialUp()));
        EXPECT_EQ(bytes(*from->getPtr_IPv4()), bytes(*into->getPtr_IPv4()));
        EXPECT_EQ(bytes(*from->getPtr_IPv6()), bytes(*into->getPtr_IPv6()));
        // A management-port target that took 0 from a plain setup ends with the IPv4 mode here,
        // because a plain source reports that mode even after setNetMode was called on it with
        // another.
        EXPECT_EQ(c.into && c.from ? KESTA_NETMODE_PPPOE : KESTA_NETMODE_IPV4, into->getNetMode())
            << "the mode only into a management-port object";
        // Checked with ASSERT because the pointer is used right after it.
        ASSERT_EQ(c.into, into->getPtr_PortStat() != nullptr);
        if (c.into) {
            EXPECT_EQ(c.from ? 6 : 0, into->getPtr_PortStat()->state());
        }
    }
}

TEST(NetStatFill, TheManagementPortKeepsModesOneToFourAndCleansToZeros)
{
    CKestaResult_NetStat_EthComm s(1002);
    CKestaResult_NetStat plain(1003);
    for (int mode : {1, 2, 3, 4}) {
        s.setNetMode(mode);
        plain.setNetMode(mode);
        EXPECT_EQ(mode, s.getNetMode());
        EXPECT_EQ(1, plain.getNetMode());
    }
    // The object still holds 4 from the loop above, so the first refused value shows that the mode
    // falls back to 1 and does not stay as it was.
    for (int mode : {0, 5, -1}) {
        s.setNetMode(mode);
        EXPECT_EQ(1, s.getNetMode()) << mode;
    }
    // The setup, the IPv4 status and the port state are all given values first, so that cleanup
    // has something to remove in each of them.
    auto setup = profile(true);
    s.fillSetup(setup.get());
    fillIpv4Stat(s.getPtr_IPv4());
    s.getPtr_PortStat()->set_state(6);
    s.cleanup();
    // The setup copy is compared with that of a new object, which states the rule directly: after
    // cleanup it holds what a fresh one does.
    const CKestaResult_NetStat_EthComm zero(1002);
    EXPECT_EQ(bytes(zero.getSetupCopy().portset), bytes(s.getSetupCopy().portset));
    EXPECT_EQ(bytes(zero.getSetupCopy().pppoe), bytes(s.getSetupCopy().pppoe));
    EXPECT_EQ(bytes(stIPC_IPV4_result{}), bytes(*s.getPtr_IPv4()));
    EXPECT_EQ(0, s.getPtr_PortStat()->state());
}

TEST(NetStatFill, ASubnetIndexBecomesAnAddressOfTheStatusNetwork)
{
    stIPC_IPV4_result r;
    setV4(r.ipaddr(), "192.168.0.101");
    setV4(r.ipmask(), "255.255.255.0");
    const struct {
        int index;
        const char* expected;
    } cases[] = {{10, "192.168.0.10"}, {0, "192.168.0.0"}, {255, "192.168.0.255"}, {256, "192.168.1.0"}};
    for (const auto& c : cases) {
        in_addr a{};
        EXPECT_EQ(0, CKestaResult_NetStat::SubIndex2Addr(c.index, &r, &a));
        // The bytes are read in memory order, so this also checks that the address comes back in
        // network byte order, as in_addr requires.
        EXPECT_EQ(c.expected, v4(reinterpret_cast<const uint8_t*>(&a.s_addr))) << c.index;
    }
    in_addr kept{};
    inet_pton(AF_INET, "10.1.2.3", &kept);
    EXPECT_EQ(-1, CKestaResult_NetStat::SubIndex2Addr(10, nullptr, &kept));
    EXPECT_EQ("10.1.2.3", v4(reinterpret_cast<const uint8_t*>(&kept.s_addr))) << "a null status leaves the address";
}

// ---- XML ----

template <class Block, class Saver, class Loader>
Block statusRoundTrip(const Block& in, Saver save, Loader load, std::string* text = nullptr)
{
    CXmlDoc doc;
    EXPECT_EQ(0, save(doc.root(), &in));
    // The XML writer may break a long element between attributes. Turning line breaks into spaces
    // lets callers search for several attributes in a row wherever the break fell.
    if (text)
        *text = std::regex_replace(doc.text(), std::regex("\n"), " ");
    Block out;
    // The target starts with a step of 3, so a saved step that loads as 0 has to be written by the
    // loader; a field it merely skipped would still show 3.
    out.set_allstep(3);
    EXPECT_EQ(0, load(doc.root(), &out));
    return out;
}

TEST(NetStatXml, EveryStoredStatusFieldLoadsBackAsSaved)
{
    std::string text;
    stIPC_PPPoE_result pppoe;
    fillPppoeStat(&pppoe);
    // The copy is taken before the fields that are not stored get their values, so it is exactly
    // what the loaded block should be.
    const stIPC_PPPoE_result pppoeStored = pppoe;
    fillUnstored(&pppoe);
    pppoe.set_hangup(1);
    EXPECT_EQ(bytes(pppoeStored),
              bytes(statusRoundTrip(pppoe, mxml_save_pppoeresult_v1, mxml_load_pppoeresult_v1, &text)));
    // Steps are stored as words and not as numbers. The values 6, 5, 4, 3, 2 and 1 of the fill
    // helper appear here as "pass" down to "invalidparam".
    EXPECT_NE(std::string::npos, text.find("<pppoeresult switchon=\"1\" allstep=\"pass\" discover_step=\"fail\" "
                                           "lcp_step=\"inprogress\" chap_step=\"init\" pap_step=\"notavailable\" "
                                           "ncp_step=\"invalidparam\" net_step=\"pass\" ipaddr=\"198.51.100.7\""))
        << text;
    EXPECT_EQ(std::string::npos, text.find("eth0")) << "no device name";

    stIPC_IPV4_result ipv4;
    fillIpv4Stat(&ipv4);
    const stIPC_IPV4_result ipv4Stored = ipv4;
    fillUnstored(&ipv4);
    ipv4.set_gwprobe_done(1);
    ipv4.set_dns1probe_reach(1);
    EXPECT_EQ(bytes(ipv4Stored), bytes(statusRoundTrip(ipv4, mxml_save_ipv4result_v1, mxml_load_ipv4result_v1, &text)));
    // The port is stored as a word in network byte order and written as that number: 67 is 0x0043,
    // with its bytes swapped 0x4300, which is 17152.
    EXPECT_NE(std::string::npos, text.find("servport=\"17152\"")) << "port 67 as the stored word: " << text;
    EXPECT_NE(std::string::npos, text.find("leasetime=\"4294967295\""));
    EXPECT_NE(std::string::npos, text.find("dhcpstep=\"fail\""));

    stIPC_IPV6_result ipv6;
    fillIpv6Stat(&ipv6);
    const stIPC_IPV6_result ipv6Stored = ipv6;
    fillUnstored(&ipv6);
    ipv6.set_dns2probe_done(1);
    EXPECT_EQ(bytes(ipv6Stored), bytes(statusRoundTrip(ipv6, mxml_save_ipv6result_v1, mxml_load_ipv6result_v1, &text)));
    EXPECT_NE(std::string::npos, text.find("ip_preflen=\"64\" ")) << text;
    EXPECT_NE(std::string::npos, text.find("ipaddr=\"2001:db8:1::91\""));
}

// Only two steps are set, and to different values, so swapped attributes would exchange 6 and 5.
// The steps left at 0 are written as "unknown" and come back as 0.
TEST(NetStatXml, EachStepAttributeLoadsIntoItsOwnField)
{
    stIPC_IPV4_result in;
    in.set_dhcpstep(KESTA_STEP_PASS);
    in.set_allstep(KESTA_STEP_FAIL);
    const stIPC_IPV4_result out = statusRoundTrip(in, mxml_save_ipv4result_v1, mxml_load_ipv4result_v1);
    EXPECT_EQ(6, out.dhcpstep());
    EXPECT_EQ(5, out.allstep());
    EXPECT_EQ(0, out.ipstep());
}

TEST(NetStatXml, StepsAndAddressTypesAreWords)
{
    // Only 1 to 6 have words of their own. Other numbers are written as "unknown", and a word that
    // is not in the table, or null, reads as 0.
    EXPECT_STREQ("unknown", ip_step_word(7));
    EXPECT_STREQ("unknown", ip_step_word(-1));
    EXPECT_STREQ("unknown", ip_step_word(0));
    EXPECT_STREQ("pass", ip_step_word(6));
    EXPECT_EQ(0, ip_word_step("connected"));
    EXPECT_EQ(0, ip_word_step(nullptr));
    EXPECT_EQ(3, ip_word_step("init"));

    // A step outside the range does not survive: 7 is written as "unknown" and loads as 0.
    stIPC_IPV4_result s;
    s.set_allstep(7);
    std::string text;
    EXPECT_EQ(0, statusRoundTrip(s, mxml_save_ipv4result_v1, mxml_load_ipv4result_v1, &text).allstep());
    EXPECT_NE(std::string::npos, text.find("allstep=\"unknown\"")) << text;

    // The same number means different things in the two families: 1 is "dhcp" for IPv4 but "auto"
    // for IPv6. A type outside the table is written as "dhcp", so -4 loads as 1 for IPv4 and 9
    // loads as 2 for IPv6.
    const struct {
        int family, type;
        const char* word;
        int loaded;
    } types[] = {{4, 0, "down", 0}, {4, 1, "dhcp", 1}, {4, 2, "static", 2}, {4, 3, "dhcp", 1},   {4, -4, "dhcp", 1},
                 {6, 0, "down", 0}, {6, 1, "auto", 1}, {6, 2, "dhcp", 2},   {6, 3, "static", 3}, {6, 9, "dhcp", 2}};
    for (const auto& t : types) {
        SCOPED_TRACE(std::to_string(t.family) + "/" + std::to_string(t.type));
        int loaded = -1;
        if (t.family == 4) {
            stIPC_IPV4_result b;
            b.set_iptype(t.type);
            loaded = statusRoundTrip(b, mxml_save_ipv4result_v1, mxml_load_ipv4result_v1, &text).iptype();
        } else {
            stIPC_IPV6_result b;
            b.set_iptype(t.type);
            loaded = statusRoundTrip(b, mxml_save_ipv6result_v1, mxml_load_ipv6result_v1, &text).iptype();
        }
        EXPECT_NE(std::string::npos, text.find(std::string("iptype=\"") + t.word + "\"")) << text;
        EXPECT_EQ(t.loaded, loaded);
    }
    // The loader is stricter than the saver: the saver turns an odd type into "dhcp", while a word
    // the loader does not know becomes 0. The attributes after iptype are missing, but allstep and
    // iptype are read before that matters.
    CXmlDoc other("<ipresult allstep=\"pass\" iptype=\"ppp\"/>");
    stIPC_IPV4_result b;
    mxml_load_ipv4result_v1(other.root(), &b);
    EXPECT_EQ(0, b.iptype()) << "another word loads 0";
    EXPECT_EQ(6, b.allstep());
}

// The three status elements as saved, one attribute taken out.
class CSavedStatus : public CXmlDoc {
public:
    // All three elements lie under one root, so each loader has to find its own among the others.
    // A null element removes nothing and gives the complete document.
    CSavedStatus(const char* element, const char* attr)
    {
        stIPC_PPPoE_result pppoe;
        fillPppoeStat(&pppoe);
        stIPC_IPV4_result ipv4;
        fillIpv4Stat(&ipv4);
        stIPC_IPV6_result ipv6;
        fillIpv6Stat(&ipv6);
        mxml_save_pppoeresult_v1(root(), &pppoe);
        mxml_save_ipv4result_v1(root(), &ipv4);
        mxml_save_ipv6result_v1(root(), &ipv6);
        if (element)
            mxmlElementDeleteAttr(find(element), attr);
    }
};

TEST(NetStatXml, EachMissingAttributeFailsWithItsStepKeepingWhatWasRead)
{
    struct Case {
        const char* element;
        const char* attr;
        int step;
    };
    // Each of the PPPoE step attributes listed here fails with 13, so the log names the group and
    // not the single attribute. The addresses and DNS fields have numbers of their own.
    std::vector<Case> cases = {
        {"pppoeresult", "switchon", 11}, {"pppoeresult", "allstep", 13}, {"pppoeresult", "lcp_step", 13},
        {"pppoeresult", "net_step", 13}, {"pppoeresult", "ipaddr", 15},  {"pppoeresult", "rmaddr", 16},
        {"pppoeresult", "withdns", 17},  {"pppoeresult", "dns1", 18},    {"pppoeresult", "dns2", 19}};
    // One list serves both families, because their loaders use the same step numbers. MASK is a
    // placeholder for the one attribute whose name differs, ipmask for IPv4 and ip_preflen for
    // IPv6, and it fails with step 20 in both.
    const std::vector<std::pair<const char*, int>> ip = {
        {"allstep", 7},  {"iptype", 8},   {"dhcpstep", 12}, {"servaddr", 15}, {"servport", 16}, {"leasetime", 17},
        {"ipstep", 18},  {"ipaddr", 19},  {"MASK", 20},     {"gwstep", 21},   {"gwaddr", 22},   {"withgw", 23},
        {"dnsstep", 24}, {"withdns", 25}, {"dns1addr", 26}, {"dns2addr", 27}};
    for (const auto& [attr, step] : ip) {
        const bool mask = std::string(attr) == "MASK";
        cases.push_back({"ipresult", mask ? "ipmask" : attr, step});
        cases.push_back({"ipv6result", mask ? "ip_preflen" : attr, step});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " without " + c.attr);
        // The document is built anew for each case, so exactly one attribute is missing each time.
        const CSavedStatus doc(c.element, c.attr);
        const std::string element = c.element;
        stIPC_PPPoE_result p;
        stIPC_IPV4_result a;
        stIPC_IPV6_result b;
        // The name has to match the loader called in the lambda below, as it is passed to
        // runLogged together with that call.
        const char* loader = element == "pppoeresult" ? "mxml_load_pppoeresult_v1"
                             : element == "ipresult"  ? "mxml_load_ipv4result_v1"
                                                      : "mxml_load_ipv6result_v1";
        const storetest::Outcome o = runLogged(loader, [&] {
            if (element == "pppoeresult")
                return mxml_load_pppoeresult_v1(doc.root(), &p);
            if (element == "ipresult")
                return mxml_load_ipv4result_v1(doc.root(), &a);
            return mxml_load_ipv6result_v1(doc.root(), &b);
        });
        // The status loaders return -1 when an attribute is missing, whereas the IPv4 and IPv6
        // setup loaders return 0 and show the failed step in the log alone.
        EXPECT_EQ(-1, o.ret);
        EXPECT_EQ(c.step, o.step) << o.log;
    }

    // ipv6result without dns2addr: dns1addr was read, dns2addr stays zero.
    const CSavedStatus doc("ipv6result", "dns2addr");
    stIPC_IPV6_result b;
    EXPECT_EQ(-1, mxml_load_ipv6result_v1(doc.root(), &b));
    EXPECT_EQ("2001:db8::53", v6(b.dns1addr()));
    EXPECT_EQ("::", v6(b.dns2addr()));
    EXPECT_EQ(4, b.allstep());
    const CSavedStatus whole(nullptr, nullptr);
    // The block that was left half read is loaded again from the complete document, which shows
    // that an earlier failure does not stand in the way of a later load.
    EXPECT_EQ(0, mxml_load_ipv6result_v1(whole.root(), &b));
    EXPECT_EQ("2001:db8::54", v6(b.dns2addr()));
}

TEST(NetStatXml, NoElementOrNoBlockFailsAndChangesNothing)
{
    CXmlDoc empty;
    stIPC_IPV4_result a;
    // Holds a value beforehand so that the next check can tell a block left alone from one that
    // was cleared.
    a.set_allstep(6);
    EXPECT_EQ(-1, mxml_load_ipv4result_v1(empty.root(), &a));
    EXPECT_EQ(6, a.allstep());
    EXPECT_EQ(-1, mxml_load_ipv4result_v1(nullptr, &a));
    EXPECT_EQ(-1, mxml_load_ipv6result_v1(empty.root(), nullptr));
    EXPECT_EQ(-1, mxml_save_pppoeresult_v1(nullptr, nullptr));
    EXPECT_EQ(-1, mxml_save_ipv4result_v1(empty.root(), nullptr));
    CXmlDoc bad("<ipresult allstep=\"pass\" iptype=\"dhcp\" dhcpstep=\"pass\" servaddr=\"not-an-address\"/>");
    a.set_servaddr(nullptr);
    EXPECT_EQ(-1, mxml_load_ipv4result_v1(bad.root(), &a));
    EXPECT_EQ("0.0.0.0", v4(a.servaddr())) << "an address that does not parse stays zero";
}

// ---- environment sections ----

std::vector<std::string> children(const CXmlDoc& doc)
{
    std::vector<std::string> names;
    // Goes through the direct children in document order and passes over nodes that are not
    // elements, such as white space, so the result can be compared with a plain list of names.
    for (mxml_node_t* n = mxmlGetFirstChild(doc.root()); n; n = mxmlGetNextSibling(n))
        if (mxmlGetType(n) == MXML_ELEMENT)
            names.push_back(mxmlGetElement(n));
    return names;
}

// The values take three objects: from holds the filled status, s takes its snapshot of the setup
// and of from and saves both, and back loads the document. The final comparisons are between s and
// back, so they cover the saved sections only.
TEST_F(NetStat, EnvironmentSectionsRoundTripWithoutThePassword)
{
    for (bool eth : {false, true}) {
        SCOPED_TRACE(eth ? "management port" : "plain");
        auto setup = profile(eth);
        auto s = status(eth);
        auto from = status(eth);
        fillPppoeStat(from->getPtr_PPPoE());
        fillIpv4Stat(from->getPtr_IPv4());
        fillIpv6Stat(from->getPtr_IPv6());
        from->getPtr_DialUp()->set_allstep(6);
        if (eth)
            from->getPtr_PortStat()->set_state(6);
        s->fillSetup(setup.get());
        s->fillResult(from.get());
        CXmlDoc doc;
        EXPECT_EQ(0, s->onSaveImpl_envsetup(doc.root(), "n"));
        EXPECT_EQ(0, s->onSaveImpl_envresult(doc.root(), "n"));
        std::vector<std::string> expected = {"pppoe-setup",  "dialup-setup",  "ipv4-setup",  "ipv6-setup",
                                             "pppoe-result", "dialup-result", "ipv4-result", "ipv6-result"};
        if (eth) {
            // This insertion has to come first. Position 4 lies just after the four plain setup
            // sections, and putting ethcomm_setup at the front beforehand would move ipv6-setup to
            // that place.
            expected.insert(expected.begin() + 4, "ethcomm_status");
            expected.insert(expected.begin(), "ethcomm_setup");
        }
        EXPECT_EQ(expected, children(doc));
        // The attribute is there but empty, unlike in a setup document, where the password is
        // stored sealed. The snapshot itself is not changed by saving.
        EXPECT_STREQ("", doc.attr("pppoesetup", "password")) << "written empty";
        EXPECT_EQ(std::string::npos, doc.text().find("p@ss")) << doc.text();
        EXPECT_EQ("p@ss w0rd", s->getSetupCopy().pppoe.password()) << "the block keeps its text";
        for (const char* e : {"dialup-setup", "dialup-result"})
            EXPECT_EQ(nullptr, mxmlGetFirstChild(doc.find(e))) << e << " is empty";

        auto back = status(eth);
        EXPECT_EQ(0, back->onLoadImpl_envsetup(doc.root(), "n", "1.0"));
        EXPECT_EQ(0, back->onLoadImpl_envresult(doc.root(), "n", "1.0"));
        // The password is the one PPPoE field that does not come back, so it is emptied in the
        // expected copy and the other bytes must still agree.
        stIPC_PPPoE_setup pppoe = s->getSetupCopy().pppoe;
        pppoe.set_password("");
        EXPECT_EQ(bytes(pppoe), bytes(back->getSetupCopy().pppoe));
        EXPECT_EQ(bytes(s->getSetupCopy().ipv4), bytes(back->getSetupCopy().ipv4));
        EXPECT_EQ(bytes(s->getSetupCopy().ipv6), bytes(back->getSetupCopy().ipv6));
        EXPECT_EQ(bytes(s->getSetupCopy().portset), bytes(back->getSetupCopy().portset));
        // The profile had an access point name set, but the dial-up section is written empty, so
        // the loaded block equals a new one.
        EXPECT_EQ(bytes(stIPC_DialUp_setup{}), bytes(back->getSetupCopy().dialup));
        EXPECT_EQ(bytes(*s->getPtr_PPPoE()), bytes(*back->getPtr_PPPoE()));
        EXPECT_EQ(bytes(*s->getPtr_IPv4()), bytes(*back->getPtr_IPv4()));
        EXPECT_EQ(bytes(*s->getPtr_IPv6()), bytes(*back->getPtr_IPv6()));
        EXPECT_EQ(0, back->getPtr_DialUp()->allstep()) << "the dial-up status is not stored";
        if (eth) {
            EXPECT_EQ(0, back->getPtr_PortStat()->state()) << "nor the Ethernet status";
        }
    }
}

TEST_F(NetStat, TheReportHooksAnswerAsTheFrameworkExpects)
{
    CKestaResult_NetStat_EthComm s(1002);
    // The index hook for the setup section answers 1 and the other three answer 0, even when they
    // are given no output to write to.
    EXPECT_EQ(1, s.onDumpImpl_index_envsetup(nullptr, ""));
    EXPECT_EQ(0, s.onDumpImpl_index_envresult(nullptr, ""));
    EXPECT_EQ(0, s.onDumpImpl_body_envsetup(nullptr, ""));
    EXPECT_EQ(0, s.onDumpImpl_body_envresult(nullptr, ""));
    EXPECT_EQ(0, s.getStoreType()) << "never a document of its own";
    s.forceOBJValid(1);
    // Saving and loading both end at step 51, although the object has been forced valid just
    // before.
    EXPECT_EQ(51, runLogged("saveStore", [&] { return s.saveStore("net1"); }).step);
    EXPECT_EQ(51, runLogged("loadStore", [&] { return s.loadStore("net1"); }).step);
    system(("find " + at("home") + " >&2").c_str());
}

}  // namespace
