// The XML form of the setup blocks: what a saver writes loads back, missing
// attributes take their defaults, the hex form of the DHCP options, the
// VLAN part, and stored documents that break a rule: the step that went
// wrong, what was read before it kept and the rest zero.
#include "store/iptools/IpSetupXml.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using iptest::bytes;
using iptest::CXmlDoc;
using iptest::v4;
using iptest::v6;
using storetest::runLogged;

// Runs in a temporary root, so the password's key lands there.
using SetupXml = kestatest::KestaFixture;

// Saves the block into a fresh document and loads that same tree into a new block, so whatever
// matches afterwards went through the XML. The load's result is not checked here, because the
// callers compare the returned block byte by byte. When text is given it receives the document as
// written, so that callers can also check how an attribute is spelled.
template <class Block, class Saver, class Loader>
Block roundTrip(const Block& in, Saver save, Loader load, std::string* text = nullptr)
{
    CXmlDoc doc;
    EXPECT_EQ(0, save(doc.root(), &in));
    if (text)
        *text = doc.text();
    Block out;
    load(doc.root(), &out);
    return out;
}

// Whole blocks are compared as bytes, so a field that the saver drops or the loader puts elsewhere
// fails the test as long as the fill helper gives it a value other than zero. A new stored field
// should therefore get a value in the fill helper too.
TEST_F(SetupXml, EveryStoredFieldLoadsBackAsSaved)
{
    stIPC_PPPoE_setup pppoe;
    iptest::fillPppoe(&pppoe);
    std::string text;
    EXPECT_EQ(bytes(pppoe), bytes(roundTrip(pppoe, mxml_save_pppoesetup_v1, mxml_load_pppoesetup_v1, &text)));
    EXPECT_EQ(std::string::npos, text.find("p@ss")) << "the password is sealed: " << text;
    EXPECT_NE(std::string::npos, text.find("password=\"enc1:"));

    stIPC_IPV4_setup ipv4;
    iptest::fillIpv4(&ipv4);
    // Passing text again replaces the PPPoE document in it, so the searches that follow look at
    // the IPv4 document only.
    EXPECT_EQ(bytes(ipv4), bytes(roundTrip(ipv4, mxml_save_ipv4setup_v1, mxml_load_ipv4setup_v1, &text)));
    EXPECT_NE(std::string::npos, text.find("server1=\"192.0.2.67:6767\"")) << text;
    EXPECT_NE(std::string::npos, text.find("dhcpopt_clientid=\"01-00-1B-2C-3D-4E-5F\""));

    stIPC_IPV6_setup ipv6;
    iptest::fillIpv6(&ipv6);
    EXPECT_EQ(bytes(ipv6), bytes(roundTrip(ipv6, mxml_save_ipv6setup_v1, mxml_load_ipv6setup_v1, &text)));
    // A comma parts address and port here, where IPv4 uses a colon, because an IPv6 address
    // contains colons itself.
    EXPECT_NE(std::string::npos, text.find("server1=\"2001:db8::547,5547\"")) << text;

    stIPC_ETHPORT_setup port;
    iptest::fillPort(&port);
    // The flags are set only in the copy that is saved, while the expected value is the block
    // without them. If the saver began to store one of them, the loaded block would no longer
    // equal port.
    stIPC_ETHPORT_setup withFlags = port;
    withFlags.set_with_phy(1);
    withFlags.set_with_flwctrl(1);
    withFlags.set_with_mac(1);
    EXPECT_EQ(bytes(port), bytes(roundTrip(withFlags, mxml_save_ethportsetup_v1, mxml_load_ethportsetup_v1)))
        << "the page's three flags are not stored";
}

// The saver writes what the defaults of each block type read back from.
TEST_F(SetupXml, MissingAttributesTakeTheirDefaults)
{
    struct Case {
        const char* what;
        const char* doc;
        // Each row brings its own check because the rows use different block types and loaders.
        // The check creates its block itself, so nothing carries over from the row before.
        std::function<void(const CXmlDoc&)> check;
    };
    const Case cases[] = {
        {"pppoe: no lcp_mtu, no authtype", "<pppoe><pppoesetup username=\"u\"/></pppoe>",
         [](const CXmlDoc& d) {
             stIPC_PPPoE_setup b;
             EXPECT_EQ(0, mxml_load_pppoesetup_v1(d.root(), &b));
             EXPECT_EQ(1492, b.lcp_mtu());
             EXPECT_EQ(2, b.authtype());
             EXPECT_EQ("", b.password());
         }},
        {"pppoe: an unknown authtype", "<pppoe><pppoesetup authtype=\"eap\"/></pppoe>",
         [](const CXmlDoc& d) {
             stIPC_PPPoE_setup b;
             mxml_load_pppoesetup_v1(d.root(), &b);
             // A word outside the table is not treated like a missing attribute: without authtype
             // the block gets 2, with "eap" it gets 0.
             EXPECT_EQ(0, b.authtype());
         }},
        {"ipsetup without type is DHCP", "<ipv4><ipsetup/></ipv4>",
         [](const CXmlDoc& d) {
             stIPC_IPV4_setup b;
             mxml_load_ipv4setup_v1(d.root(), &b);
             EXPECT_EQ(1, b.type());
             EXPECT_EQ(1, b.with_gwdns());
         }},
        {"ipv6setup without type is DHCP", "<ipv6><ipv6setup/></ipv6>",
         [](const CXmlDoc& d) {
             stIPC_IPV6_setup b;
             mxml_load_ipv6setup_v1(d.root(), &b);
             // DHCP is type 2 in an IPv6 setup but type 1 in an IPv4 setup, so the two numbers
             // must not be exchanged.
             EXPECT_EQ(2, b.type());
         }},
        {"ethportsetup: mode unknown, nothing else", "<ethcomm><ethportsetup mode=\"unknown\"/></ethcomm>",
         [](const CXmlDoc& d) {
             stIPC_ETHPORT_setup b;
             EXPECT_EQ(0, mxml_load_ethportsetup_v1(d.root(), &b));
             EXPECT_EQ(
                 (std::vector<int>{1, 0, 1, 2, 2, 0, 1}),
                 (std::vector<int>{b.mode(), b.setuptype(), b.neg(), b.speed(), b.duplex(), b.flwctrl(), b.mactype()}));
         }},
        {"ethportsetup: words that are none",
         "<ethcomm><ethportsetup setuptype=\"x\" neg=\"x\" speed=\"x\" "
         "duplex=\"x\" flwctrl=\"x\" mactype=\"x\" macaddr_default=\"00:11\"/></ethcomm>",
         [](const CXmlDoc& d) {
             stIPC_ETHPORT_setup b;
             mxml_load_ethportsetup_v1(d.root(), &b);
             // Against the row above, a missing neg, speed and duplex loaded as 1, 2 and 2, while
             // a word that is present but not known gives 0 for each. The mode is absent here and
             // still 1, and mactype ends as 1 both ways.
             EXPECT_EQ(
                 (std::vector<int>{1, 0, 0, 0, 0, 0, 1}),
                 (std::vector<int>{b.mode(), b.setuptype(), b.neg(), b.speed(), b.duplex(), b.flwctrl(), b.mactype()}));
             // An address of two groups does not fill the first two bytes: the whole field stays
             // zero.
             EXPECT_EQ("00:00:00:00:00:00", iptest::mac(b.default_mac()));
         }},
        {"an IPv4 DHCP server without port", "<ipv4><ipsetup><dhcp server1=\"192.0.2.67\"/></ipsetup></ipv4>",
         [](const CXmlDoc& d) {
             stIPC_IPV4_setup b;
             mxml_load_ipv4setup_v1(d.root(), &b);
             EXPECT_EQ("192.0.2.67", v4(b.dhcp_server1()));
             // The port stays 0 when the text has none; the loader does not put in 67.
             EXPECT_EQ(0u, b.dhcp_servport());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CXmlDoc doc(c.doc);
        // Without a root the check has nothing to load from, so the test ends here instead of
        // running the row's lambda on null.
        ASSERT_NE(nullptr, doc.root());
        c.check(doc);
    }
}

// Not each mode survives the trip. Mode 2 is written as "ipv6" and loads as 2, but 9 is written as
// "unknown" and loads as 1, and 4 leaves the attribute out, which the loader's default also turns
// into 1.
TEST_F(SetupXml, ModeFourIsNotWrittenAndTheModeWordsAreAsTheirTable)
{
    const struct {
        int mode;
        const char* word;  // null: no attribute
        int loaded;
    } cases[] = {{0, "unknown", 1}, {1, "ipv4", 1},  {2, "ipv6", 2},
                 {3, "pppoe", 3},   {4, nullptr, 1}, {9, "unknown", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        stIPC_ETHPORT_setup b;
        b.set_mode(c.mode);
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_ethportsetup_v1(doc.root(), &b));
        const char* word = doc.attr("ethportsetup", "mode");
        if (c.word)
            EXPECT_STREQ(c.word, word);
        else
            EXPECT_EQ(nullptr, word);
        stIPC_ETHPORT_setup back;
        mxml_load_ethportsetup_v1(doc.root(), &back);
        EXPECT_EQ(c.loaded, back.mode());
    }
}

TEST(DhcpOptionHex, BytesAndTextBothWays)
{
    char text[200];
    const unsigned char two[] = {1, 171};
    // 171 is 0xAB, so the two bytes become "01-AB": two upper-case digits for each byte with a
    // dash between them.
    _ipv4setup_dhcpopt_bin2hext(2, two, text);
    EXPECT_STREQ("01-AB", text);
    // The buffer still holds "01-AB" from the call before, so the empty text proves that a length
    // of 0 writes a terminator and does not simply return.
    _ipv4setup_dhcpopt_bin2hext(0, two, text);
    EXPECT_STREQ("", text);
    _ipv4setup_dhcpopt_bin2hext(-1, two, text);
    EXPECT_STREQ("", text);

    // Dashes between pairs are optional, and reading ends at the first thing that is not a full
    // pair, keeping the bytes before it. So "ab-cd-e" gives AB and CD and drops the single e, and
    // "01--02" ends at the second dash with 01 alone. The last row has 200 digits, which are 100
    // bytes, and is cut at 64.
    const struct {
        std::string text;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"01-AB", {0x01, 0xAB}},
        {"1A2B", {0x1A, 0x2B}},
        {"G1", {}},
        {"", {}},
        {"0", {}},
        {"ab-cd-e", {0xAB, 0xCD}},
        {"01--02", {0x01}},
        {std::string(200, 'F'), std::vector<uint8_t>(64, 0xFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12));
        // The eight bytes after the 64 of the option field are a guard filled with 0xEE. If the
        // row of 200 digits were not cut, byte 64 would turn into 0xFF and the last check would
        // see it.
        uint8_t field[64 + 8];
        std::memset(field, 0xEE, sizeof field);
        // Starts at a length no row expects, so the function has to set it even for text that
        // yields no bytes.
        int length = -1;
        _ipv4setup_dhcpopt_hext2bin(c.text.c_str(), &length, field);
        // Has to stop on a mismatch, because the next line uses length as the end of a range
        // inside field.
        ASSERT_EQ(static_cast<int>(c.bytes.size()), length);
        EXPECT_EQ(c.bytes, std::vector<uint8_t>(field, field + length));
        EXPECT_EQ(0xEE, field[64]) << "never beyond the option field";
    }
}

// The two options follow different rules. A client id of one byte is left out by the saver but
// accepted by the loader, while an FQDN option of three bytes is neither written nor loaded.
TEST_F(SetupXml, ShortClientOptionsAreNotWrittenAndShortFqdnsNotLoaded)
{
    stIPC_IPV4_setup b;
    b.set_type(1);
    b.set_dhcpopt_clientid_len(1);
    b.dhcpopt_clientid()[0] = 0x42;
    b.set_dhcpopt_clientfqdn_len(3);
    CXmlDoc saved;
    mxml_save_ipv4setup_v1(saved.root(), &b);
    EXPECT_EQ(nullptr, saved.attr("dhcp", "dhcpopt_clientid"));
    EXPECT_EQ(nullptr, saved.attr("dhcp", "dhcpopt_clientfqdn"));
    EXPECT_EQ(nullptr, saved.attr("dhcp", "dhcpopt_hostname")) << "an empty host name is not written";

    // The server1 attribute is needed although the test is about the options: without it the
    // loader stops at that step and leaves the options behind it zero.
    CXmlDoc doc("<ipv4><ipsetup><dhcp server1=\"0.0.0.0:67\" dhcpopt_clientid=\"42\" "
                "dhcpopt_clientfqdn=\"01-02-03\"/></ipsetup></ipv4>");
    stIPC_IPV4_setup back;
    mxml_load_ipv4setup_v1(doc.root(), &back);
    EXPECT_EQ(1, back.dhcpopt_clientid_len());
    EXPECT_EQ(0x42, back.dhcpopt_clientid()[0]);
    EXPECT_EQ(0, back.dhcpopt_clientfqdn_len());
    EXPECT_EQ(0, back.dhcpopt_clientfqdn()[0]);

    // 200 digits are 100 bytes, 36 more than the client id field holds, so without the cut they
    // would run on into the fields after it.
    CXmlDoc full("<ipv4><ipsetup><dhcp server1=\"0.0.0.0:67\" dhcpopt_clientid=\"" + std::string(200, 'A') +
                 "\"/></ipsetup></ipv4>");
    mxml_load_ipv4setup_v1(full.root(), &back);
    EXPECT_EQ(64, back.dhcpopt_clientid_len()) << "cut at the field";
    EXPECT_EQ(0, back.with_dhcpopt_clientfqdn()) << "the next field untouched";
}

// A user name or password keeps 127 characters and a host name or vendor class 63, whatever the
// length of the input. The 64 characters of the vendor class are the closest case, just one too
// many.
TEST_F(SetupXml, LongTextsAreCutAtTheirFields)
{
    const std::string user(130, 'u');
    CXmlDoc doc("<pppoe><pppoesetup username=\"" + user + "\" password=\"" + std::string(140, 'p') + "\"/></pppoe>");
    stIPC_PPPoE_setup b;
    EXPECT_EQ(0, mxml_load_pppoesetup_v1(doc.root(), &b));
    EXPECT_EQ(std::string(127, 'u'), b.username());
    EXPECT_EQ(std::string(127, 'p'), b.password());
    // 126 letters and a two-byte character make 128 bytes. A cut at 127 would keep the first half
    // of that character, so it is dropped whole and 126 letters remain.
    CXmlDoc utf8("<pppoe><pppoesetup password=\"" + std::string(126, 'p') + "\xC3\xA9\"/></pppoe>");
    mxml_load_pppoesetup_v1(utf8.root(), &b);
    EXPECT_EQ(std::string(126, 'p'), b.password()) << "an older plain password cut on a character boundary";

    CXmlDoc host("<ipv4><ipsetup><dhcp server1=\"0.0.0.0\" dhcpopt_hostname=\"" + std::string(70, 'h') +
                 "\" dhcpopt_vendorclassid=\"" + std::string(64, 'v') + "\"/></ipsetup></ipv4>");
    stIPC_IPV4_setup v;
    mxml_load_ipv4setup_v1(host.root(), &v);
    EXPECT_EQ(std::string(63, 'h'), v.dhcpopt_hostname());
    EXPECT_EQ(std::string(63, 'v'), v.dhcpopt_vendorclassid());
}

// Sealed passwords start with "enc1:", as the round trip shows. A value without that prefix is
// taken as the password itself, which keeps documents with a plain password loadable.
TEST_F(SetupXml, APlainPasswordOfAnOlderFileLoads)
{
    CXmlDoc doc("<pppoe><pppoesetup username=\"u\" password=\"older-plain\"/></pppoe>");
    stIPC_PPPoE_setup b;
    EXPECT_EQ(0, mxml_load_pppoesetup_v1(doc.root(), &b));
    EXPECT_EQ("older-plain", b.password());
}

// The tags count only if vlantags is in range and not 0 and all four children are there; otherwise
// all tags go back to vlanid 244 and priority 0. The count is judged apart from them: with two
// children only it stays 2 although the tags are reset, while 9 and -1 turn it into 0.
TEST_F(SetupXml, AVlanPartThatBreaksARuleResetsTheTags)
{
    const std::string tag = "<vlantag_%d protocol=\"1\" priority=\"5\" vlanid=\"7\"/>";
    // Puts the index into the element name, so child(2) gives a vlantag_2 element with the same
    // three attributes as its siblings.
    auto child = [&](int i) { return std::regex_replace(tag, std::regex("%d"), std::to_string(i)); };
    const std::string all4 = child(0) + child(1) + child(2) + child(3);
    const struct {
        const char* what;
        std::string vlan;
        int count;
        int vlanid0;
    } cases[] = {
        {"four tags, count 2", "<vlan vlantags=\"2\">" + all4 + "</vlan>", 2, 7},
        {"children 0 and 1 only", "<vlan vlantags=\"2\">" + child(0) + child(1) + "</vlan>", 2, 244},
        {"count 0", "<vlan vlantags=\"0\">" + all4 + "</vlan>", 0, 244},
        {"no vlantags", "<vlan>" + all4 + "</vlan>", 0, 244},
        {"count 9", "<vlan vlantags=\"9\">" + all4 + "</vlan>", 0, 244},
        {"count -1", "<vlan vlantags=\"-1\">" + all4 + "</vlan>", 0, 244},
        {"no vlan", "", 0, 244},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CXmlDoc doc("<ipv4><ipsetup>" + c.vlan + "</ipsetup></ipv4>");
        stIPC_IPV4_setup b;
        runLogged("", [&] { return mxml_load_ipv4setup_v1(doc.root(), &b); });
        // A value that no row expects, so a count that ip_get_vlans did not set cannot pass for a
        // right one.
        int count = -5;
        st8021Q_VlanInfo tags[4];
        ip_get_vlans(b, &count, tags);
        EXPECT_EQ(c.count, count);
        EXPECT_EQ(c.vlanid0, tags[0].vlanid());
        EXPECT_EQ(c.vlanid0 == 7 ? 5 : 0, tags[0].priority());
        // The last tag is checked as well as the first, because a load or reset that stopped
        // halfway would leave the two different.
        EXPECT_EQ(c.vlanid0, tags[3].vlanid());
    }
}

// The loader resets the tags unless it finds all four children, so the saver has to write four
// even when the count is 1. Tag 1 lies beyond that count, and its vlanid 12 still has to come
// back.
TEST_F(SetupXml, TheVlanSaverAlwaysWritesFourTags)
{
    int count = 0;
    st8021Q_VlanInfo tags[4];
    __vlan_setup_init(&count, tags);
    tags[1].set_vlanid(12);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_vlansetup(doc.root(), 1, tags));
    EXPECT_STREQ("1", doc.attr("vlan", "vlantags"));
    for (const char* name : {"vlantag_0", "vlantag_1", "vlantag_2", "vlantag_3"})
        EXPECT_NE(nullptr, doc.find(name)) << name;
    EXPECT_STREQ("12", doc.attr("vlantag_1", "vlanid"));
    int back = 0;
    st8021Q_VlanInfo loaded[4];
    mxml_load_vlansetup(doc.root(), &back, loaded);
    EXPECT_EQ(1, back);
    EXPECT_EQ(12, loaded[1].vlanid());
}

TEST_F(SetupXml, APppoeDnsCountOutOfRangeFailsBeforeTheVlanPart)
{
    CXmlDoc doc("<pppoe><pppoesetup username=\"u\" lcp_mtu=\"1400\"><dns num=\"3\" server1=\"192.0.2.53\"/>"
                "<vlan vlantags=\"1\"><vlantag_3 vlanid=\"9\"/></vlan></pppoesetup></pppoe>");
    stIPC_PPPoE_setup b;
    // The block is filled first, so the zeros expected below show that the loader clears old
    // content before it reads.
    iptest::fillPppoe(&b);
    EXPECT_EQ(-1, runLogged("", [&] { return mxml_load_pppoesetup_v1(doc.root(), &b); }).ret);
    EXPECT_EQ("u", b.username()) << "read before the DNS part";
    EXPECT_EQ(1400, b.lcp_mtu());
    EXPECT_EQ(0, b.dns_num());
    EXPECT_EQ("0.0.0.0", v4(b.dns_server1()));
    // Zero bytes mean that the VLAN part was not reached. Had it been read and found incomplete,
    // the tags would hold the reset vlanid 244 instead.
    EXPECT_EQ(std::vector<uint8_t>(48, 0), std::vector<uint8_t>(b.vlan_tags(), b.vlan_tags() + 48));
}

TEST_F(SetupXml, LoadersWithoutTheirElementChangeNothing)
{
    CXmlDoc doc("<other/>");
    stIPC_PPPoE_setup p;
    // Starts from a filled block, since an empty one would not show whether the loader had cleared
    // it before it noticed that the element is missing.
    iptest::fillPppoe(&p);
    const stIPC_PPPoE_setup p0 = p;
    EXPECT_EQ(-1, mxml_load_pppoesetup_v1(doc.root(), &p));
    EXPECT_EQ(bytes(p0), bytes(p));
    stIPC_ETHPORT_setup e;
    iptest::fillPort(&e);
    const stIPC_ETHPORT_setup e0 = e;
    EXPECT_EQ(-1, mxml_load_ethportsetup_v1(doc.root(), &e));
    EXPECT_EQ(bytes(e0), bytes(e));
    stIPC_IPV4_setup v;
    iptest::fillIpv4(&v);
    const stIPC_IPV4_setup v0 = v;
    // A missing element is no error for the IPv4 loader, which returns 0 where the PPPoE and port
    // loaders return -1. In each case the block keeps its bytes.
    EXPECT_EQ(0, mxml_load_ipv4setup_v1(doc.root(), &v));
    EXPECT_EQ(bytes(v0), bytes(v));
    EXPECT_EQ(-1, mxml_load_pppoesetup_v1(nullptr, &p));
    EXPECT_EQ(-1, mxml_save_pppoesetup_v1(doc.root(), nullptr));
}

// The saver fails only after it has added to the tree: ipsetup has its ip_fixtype and an empty
// dhcp element is there. A caller that gets -1 therefore holds a partly written document.
TEST_F(SetupXml, ATypeOutsideTheWordsWritesAnEmptyDhcpAndFails)
{
    stIPC_IPV4_setup b;
    b.set_type(9);
    b.set_ip_fixtype(3);
    CXmlDoc doc;
    EXPECT_EQ(-1, mxml_save_ipv4setup_v1(doc.root(), &b));
    EXPECT_EQ(nullptr, doc.attr("ipsetup", "type"));
    EXPECT_STREQ("3", doc.attr("ipsetup", "ip_fixtype"));
    ASSERT_NE(nullptr, doc.find("dhcp"));
    EXPECT_EQ(nullptr, doc.attr("dhcp", "num"));
    EXPECT_EQ(nullptr, doc.find("static"));
}

// A required attribute removed from a saved document, one at a time.
struct SRequiredStep {
    const char* element;
    const char* attr;
    const char* value;  // null: removed; else this text instead
    // The number the loader logs for this failure. Missing and unreadable text often have numbers
    // of their own, such as 31 and 32 for the IPv4 ip_addr, but the DHCP server1 uses 22 for both.
    int step;
    uint32_t offset;  // the field it fills: fields before it are kept
};

// Saves a full block, spoils one attribute and loads the result into a zero block, so each byte
// tells whether the loader got that far. An ASSERT leaves only this function, and the caller's
// loop goes on with its next row.
template <class Block, class Saver, class Loader>
void checkRequired(const SRequiredStep& c, const Block& full, Saver save, Loader load, const char* func)
{
    SCOPED_TRACE(std::string(c.element) + "." + c.attr + (c.value ? std::string("=") + c.value : " missing"));
    CXmlDoc doc;
    ASSERT_EQ(0, save(doc.root(), &full));
    mxml_node_t* e = nullptr;
    // Elements of the same name without the attribute are passed over, so the change lands on the
    // first one that carries it.
    for (mxml_node_t* n = doc.find(c.element); n && !e;
         n = mxmlFindElement(n, doc.root(), c.element, nullptr, nullptr, MXML_DESCEND))
        if (mxmlElementGetAttr(n, c.attr))
            e = n;
    // Null here means that the saver did not write the attribute at all, and the row would then
    // test nothing.
    ASSERT_NE(nullptr, e);
    if (c.value)
        mxmlElementSetAttr(e, c.attr, c.value);
    else
        mxmlElementDeleteAttr(e, c.attr);
    Block b;
    const storetest::Outcome run = runLogged(
        func, [&] { return load(doc.root(), &b); }, 2);
    // The setup loaders for IPv4 and IPv6 return 0 even when a step fails, so the log is where the
    // failure shows. The PPPoE loader differs and returns -1.
    EXPECT_EQ(0, run.ret);
    EXPECT_EQ(c.step, run.step) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("err(")) << "a failed step is an error line";
    for (uint32_t k = 0; k < Block::kSize; ++k) {
        // The VLAN bytes 12 to 63 lie before the offset of each row, yet they stay zero whenever
        // one of these steps fails, so they are left out of the part that must be kept.
        const bool vlan = k >= 12 && k < 64;
        if (k < c.offset && !vlan)
            ASSERT_EQ(full.wire[k], b.wire[k]) << "byte " << k << " was read before the step";
        else
            ASSERT_EQ(0, b.wire[k]) << "byte " << k << " comes after the step";
    }
}

TEST_F(SetupXml, AnIpv4SetupStopsAtTheFirstStepThatGoesWrong)
{
    // The rows change dhcp, static, gateway, dns and step elements of one saved document, so the
    // fill helper has to choose values for which the saver writes all of them.
    stIPC_IPV4_setup full;
    iptest::fillIpv4(&full);
    // For a missing ip_mask the row says step 33 and offset 376: bytes 0 to 11 and 64 to 375, with
    // ip_addr at 372, must equal the full block, and the rest must be zero. Switches and probes
    // accept no near misses, so "yes", "1", "ON" and an empty text all fail.
    const SRequiredStep cases[] = {
        {"dhcp", "num", "3", 21, 64},
        {"dhcp", "server1", nullptr, 22, 68},
        {"dhcp", "server1", "192.0.2", 22, 68},
        {"dhcp", "server1", "1.2.3.256", 22, 68},
        {"dhcp", "server1", "256.1.1.1", 22, 68},
        {"static", "ip_addr", nullptr, 31, 372},
        {"static", "ip_addr", "x", 32, 372},
        {"static", "ip_mask", nullptr, 33, 376},
        {"static", "ip_mask", "x", 34, 376},
        {"gateway", "switch", nullptr, 41, 380},
        {"gateway", "switch", "yes", 42, 380},
        {"gateway", "addr", nullptr, 43, 384},
        {"gateway", "addr", "x", 44, 384},
        {"dns", "num", nullptr, 51, 388},
        {"dns", "num", "-1", 52, 388},
        {"dns", "server1", nullptr, 53, 392},
        {"dns", "server1", "x", 54, 392},
        {"dns", "server2", nullptr, 55, 396},
        {"dns", "server2", "::1", 56, 396},
        {"step", "probe_ip", nullptr, 71, 400},
        {"step", "probe_ip", "1", 72, 400},
        {"step", "probe_gw", nullptr, 73, 404},
        {"step", "probe_gw", "ON", 74, 404},
        {"step", "probe_dns", nullptr, 75, 408},
        {"step", "probe_dns", "", 76, 408},
    };
    for (const SRequiredStep& c : cases)
        checkRequired(c, full, mxml_save_ipv4setup_v1, mxml_load_ipv4setup_v1, "mxml_load_ipv4setup_v1");
}

TEST_F(SetupXml, AnIpv6SetupStopsAtTheFirstStepThatGoesWrong)
{
    stIPC_IPV6_setup full;
    iptest::fillIpv6(&full);
    // The offsets differ from the IPv4 table because an address takes 16 bytes: ip_addr starts at
    // 88 and ip_preflen follows at 104. A server text that has only a port, ",547", fails just
    // like a missing one.
    const SRequiredStep cases[] = {
        {"dhcp", "num", "5", 21, 64},
        {"dhcp", "server1", nullptr, 22, 68},
        {"dhcp", "server1", ",547", 22, 68},
        {"static", "ip_addr", nullptr, 31, 88},
        {"static", "ip_addr", "1.2.3.4", 32, 88},
        {"static", "ip_preflen", nullptr, 33, 104},
        {"static", "ip_preflen", "x", 34, 104},
        {"gateway", "switch", nullptr, 41, 108},
        {"gateway", "switch", "x", 42, 108},
        {"gateway", "addr", nullptr, 43, 112},
        {"gateway", "addr", "x", 44, 112},
        {"dns", "num", nullptr, 51, 128},
        {"dns", "num", "3", 52, 128},
        {"dns", "server1", nullptr, 53, 132},
        {"dns", "server1", "x", 54, 132},
        {"dns", "server2", nullptr, 55, 148},
        {"dns", "server2", "x", 56, 148},
        {"step", "probe_ip", nullptr, 71, 164},
        {"step", "probe_ip", "x", 72, 164},
        {"step", "probe_gw", nullptr, 73, 168},
        {"step", "probe_gw", "x", 74, 168},
        {"step", "probe_dns", nullptr, 75, 172},
        {"step", "probe_dns", "x", 76, 172},
    };
    for (const SRequiredStep& c : cases)
        checkRequired(c, full, mxml_save_ipv6setup_v1, mxml_load_ipv6setup_v1, "mxml_load_ipv6setup_v1");
}

}  // namespace
