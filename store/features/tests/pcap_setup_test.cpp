// The capture setup: every code's stored word written and read back, the
// address forms, the "Default" values with and without the unit's about
// block, the codes that refuse a save, the document checks of the profile
// and the HTML table with the rows of each filter.
#include "base/tests/support/BaseTestSupport.h"
#include "store/KestaUnitOptions.h"
#include "store/features/KestaPcapRecords.h"
#include "store/features/KestaPcapXml.h"
#include "store/features/tests/support/PortFixture.h"
#include "store/features/tests/support/VoipTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using featuretest::CDoc;
using featuretest::CNewDoc;
using featuretest::htmlOf;
using featuretest::kManPort;
using PcapSetupRec = stIPC_pcap_setup;

// The value of one attribute of the first element of that name; null when
// it is absent.
const char* attrOf(mxml_node_t* data, const char* element, const char* attr)
{
    // The search descends through the whole tree, so the element may sit at any depth. A missing
    // element gives null just like a missing attribute, so a null alone does not tell the two
    // apart.
    mxml_node_t* e = mxmlFindElement(data, data, element, nullptr, nullptr, MXML_DESCEND);
    return e ? mxmlElementGetAttr(e, attr) : nullptr;
}

// One row of the code table. The setter and getter are stored with the row so that a single loop
// can drive any field. For codes that have a word, back equals code; for codes without one it is
// the value the loader falls back to.
struct SCode {
    const char* attr;
    std::function<void(PcapSetupRec&, int)> set;
    std::function<int(const PcapSetupRec&)> get;
    int code;
    const char* word;  // null: no attribute
    int back;          // what it reads back as
};

// Builds the rows in the order of their codes: the index into each word array is the code itself,
// so an entry moved or dropped would shift the expected word of every code behind it. A null entry
// marks a code that has no word.
std::vector<SCode> everyCode()
{
    auto buffer = [](PcapSetupRec& s, int v) { s.set_bufferSize(v); };
    auto bufferOf = [](const PcapSetupRec& s) { return s.bufferSize(); };
    auto trunc = [](PcapSetupRec& s, int v) { s.set_truncation(v); };
    auto truncOf = [](const PcapSetupRec& s) { return s.truncation(); };
    auto filter = [](PcapSetupRec& s, int v) { s.set_filtermode(v); };
    auto filterOf = [](const PcapSetupRec& s) { return s.filtermode(); };
    auto proto = [](PcapSetupRec& s, int v) { s.set_protocol(v); };
    auto protoOf = [](const PcapSetupRec& s) { return s.protocol(); };
    auto event = [](PcapSetupRec& s, int v) { s.set_events(v); };
    auto eventOf = [](const PcapSetupRec& s) { return s.events(); };
    auto comb = [](PcapSetupRec& s, int v) { s.set_macipcombina(v); };
    auto combOf = [](const PcapSetupRec& s) { return s.macipcombina(); };
    const char* buffers[] = {"2k", "2m", "4m", "8m", "16m", "20m", "32m", "64m", "128m", "224m"};
    std::vector<SCode> all;
    // The bounds of these loops are written out by hand and must match the array lengths; a new
    // word needs its array and its bound changed together.
    for (int c = 0; c < 10; ++c)
        all.push_back({"bufferSize", buffer, bufferOf, c, buffers[c], c});
    const char* truncs[] = {"Whole", "64", "128", "192", "256"};
    for (int c = 0; c < 5; ++c)
        all.push_back({"Truncation", trunc, truncOf, c, truncs[c], c});
    // Code 5 is one past the last truncation word. The save still succeeds but leaves the
    // attribute out, so the value comes back as 0 and not as 5.
    all.push_back({"Truncation", trunc, truncOf, 5, nullptr, 0});
    const char* filters[] = {"disable", "macandip", "udpandtcp", "events", "filter mode ethernet type",
                             "vlan id", "mpls id"};
    for (int c = 0; c < 7; ++c)
        all.push_back({"filtermode", filter, filterOf, c, filters[c], c});
    all.push_back({"filtermode", filter, filterOf, 7, nullptr, 0});
    // The protocol has no row past its last word, because such a code makes the whole save fail
    // instead of dropping one attribute. UnknownBufferOrProtocolCodesWriteNothing covers those
    // codes, and likewise the buffer sizes out of range.
    const char* protos[] = {"udp_only", "tcp_only", "tcp_or_udp", "tcp_or_udp_port_80"};
    for (int c = 0; c < 4; ++c)
        all.push_back({"udp_tcp", proto, protoOf, c, protos[c], c});
    // The null at index 2 holds the place of an event code without a word, so that "fcs_errors"
    // stays at 3. Its row expects no attribute and a value of 0 after loading.
    const char* events[] = {"multicast",
                            "broadcast",
                            nullptr,
                            "fcs_errors",
                            "frame_loss",
                            "ip_checksum_errors",
                            "udp_checksum_errors",
                            "tcpudp_checksum_errors"};
    for (int c = 0; c < 8; ++c)
        all.push_back({"events", event, eventOf, c, events[c], events[c] ? c : 0});
    // A negative code must be treated like any other without a word, and not be used as an index
    // into a word table.
    all.push_back({"events", event, eventOf, -1, nullptr, 0});
    // Codes 5 and 6 have no word, and their nulls keep "macipcombina_ip_sour" at 7. Saved with
    // code 6, a record reads back as 0, the same as "macipcombina_all".
    const char* combs[] = {"macipcombina_all",
                           "macipcombina_ip",
                           "macipcombina_mac",
                           "macipcombina_mac_sour",
                           "macipcombina_mac_dest",
                           nullptr,
                           nullptr,
                           "macipcombina_ip_sour",
                           "macipcombina_ip_dest",
                           "macipcombina_ipv6_sour",
                           "macipcombina_ipv6_dest"};
    for (int c = 0; c < 11; ++c)
        all.push_back({"macipcombina", comb, combOf, c, combs[c], combs[c] ? c : 0});
    return all;
}

TEST(PcapSetupXml, EveryCodeIsWrittenAsItsWordAndReadBack)
{
    // Each row gets a fresh record and document, so no attribute of an earlier row can satisfy a
    // later one. The trace names attribute and code, since the assertions themselves do not show
    // which row failed.
    for (const SCode& c : everyCode()) {
        SCOPED_TRACE(std::string(c.attr) + " " + std::to_string(c.code));
        PcapSetupRec s;
        s.set_bufferSize(1);
        // This has to follow the fixed buffer size above, because the bufferSize rows overwrite
        // that same field.
        c.set(s, c.code);
        CNewDoc doc;
        ASSERT_EQ(0, mxml_save_pcapsetup_v1(doc.data(), &s));
        const char* word = attrOf(doc.data(), "pcapsetup", c.attr);
        if (c.word)
            EXPECT_STREQ(c.word, word);
        else
            EXPECT_EQ(nullptr, word) << "a code without a word writes no attribute";
        PcapSetupRec back;
        back.set_mode(7);
        ASSERT_EQ(0, mxml_load_pcapsetup_v1(doc.data(), &back));
        EXPECT_EQ(c.back, c.get(back));
    }
}

// An unknown word and an absent attribute are different cases with different results. For udp_tcp,
// "sctp" reads as 2 but no attribute as 0; for bufferSize, "1g" reads as 0 but no attribute as 1.
// Words are matched with their case, so "Automatic" is not "automatic". Numbers outside the
// field's range are clamped, not wrapped: 70000 becomes 65535 in a VLAN id, and -4 becomes 0 in an
// MPLS id.
TEST(PcapSetupXml, WordsThatNoRowHasReadAsTheirFallbacks)
{
    struct SCase {
        const char* attrs;
        std::function<int(const PcapSetupRec&)> get;
        int expected;
    } cases[] = {
        {"udp_tcp=\"sctp\"", [](const PcapSetupRec& s) { return s.protocol(); }, 2},
        {"", [](const PcapSetupRec& s) { return s.protocol(); }, 0},
        {"bufferSize=\"1g\"", [](const PcapSetupRec& s) { return s.bufferSize(); }, 0},
        {"", [](const PcapSetupRec& s) { return s.bufferSize(); }, 1},
        {"", [](const PcapSetupRec& s) { return s.frame_count(); }, 1024},
        {"frame_count=\"99999999999\"", [](const PcapSetupRec& s) { return s.frame_count(); }, 2147483647},
        {"mode=\"Automatic\"", [](const PcapSetupRec& s) { return s.mode(); }, 0},
        {"mode=\"automatic\"", [](const PcapSetupRec& s) { return s.mode(); }, 1},
        {"Truncation=\"Wholesale\"", [](const PcapSetupRec& s) { return s.truncation(); }, 0},
        {"events=\"unicast\"", [](const PcapSetupRec& s) { return s.events(); }, 0},
        {"vlan_id1=\"70000\"", [](const PcapSetupRec& s) { return s.vlan_id1(); }, 65535},
        {"mpls_id3=\"-4\"", [](const PcapSetupRec& s) { return s.mpls_id3(); }, 0},
        {"ethernet_type=\"34525\"", [](const PcapSetupRec& s) { return s.ethernet_type(); }, 34525},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.attrs);
        // The row's text is spliced in as the attribute list, so the empty string gives an element
        // with no attributes, which is how the defaults for absent ones are reached.
        CDoc doc(std::string("<data><pcapsetup ") + c.attrs + "/></data>");
        PcapSetupRec s;
        ASSERT_EQ(0, mxml_load_pcapsetup_v1(doc.data(), &s));
        EXPECT_EQ(c.expected, c.get(s));
    }
}

TEST(PcapSetupXml, AddressesKeepTheirStoredForms)
{
    PcapSetupRec s;
    const uint8_t source[4] = {192, 168, 0, 101};
    const uint8_t all[4] = {255, 255, 255, 255};
    s.set_ip_source(source);
    s.set_ip_destination(all);
    uint8_t v6[16];
    // Sixteen different bytes, from 0x80 up to 0x80 + 105 = 0xE9, so that a swapped or repeated
    // byte shows in the text. All have the high bit set, which would expose a sign extension while
    // formatting.
    for (int i = 0; i < 16; ++i)
        v6[i] = static_cast<uint8_t>(0x80 + 7 * i);
    s.set_ipv6_source(v6);
    const uint8_t mac[6] = {0x00, 0x1B, 0xAC, 0x3D, 0xFE, 0x0F};
    s.set_macs_ource(mac);
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_pcapsetup_v1(doc.data(), &s));
    EXPECT_STREQ("1694542016", attrOf(doc.data(), "pcapsetup", "ip_source"));
    EXPECT_STREQ("-1", attrOf(doc.data(), "pcapsetup", "ip_destination"));
    EXPECT_STREQ("80878E959CA3AAB1B8BFC6CDD4DBE2E9", attrOf(doc.data(), "pcapsetup", "ipv6_source"));
    // This address was not set above; it is still written, as 32 zeros, and not left out.
    EXPECT_STREQ("00000000000000000000000000000000", attrOf(doc.data(), "pcapsetup", "ipv6_destination"));
    EXPECT_STREQ("00-1B-AC-3D-FE-0F", attrOf(doc.data(), "pcapsetup", "macs_ource"));
    PcapSetupRec back;
    ASSERT_EQ(0, mxml_load_pcapsetup_v1(doc.data(), &back));
    EXPECT_EQ(0, std::memcmp(source, back.ip_source(), 4));
    EXPECT_EQ(0, std::memcmp(all, back.ip_destination(), 4));
    EXPECT_EQ(0, std::memcmp(v6, back.ipv6_source(), 16));
    EXPECT_EQ(0, std::memcmp(mac, back.macs_ource(), 6));
}

// The rows are an IPv6 text one digit short, one with two digits too many, one with a letter that
// is no hex digit, a MAC of five bytes and a MAC with colons. The load itself still succeeds. The
// address must be all zeros, with no leading part that did parse left in it.
TEST(PcapSetupXml, AnAddressThatDoesNotFitItsFormReadsAsZeros)
{
    for (const char* attrs :
         {"ipv6_source=\"80878E959CA3AAB1B8BFC6CDD4DBE2E\"", "ipv6_source=\"80878E959CA3AAB1B8BFC6CDD4DBE2E9FF\"",
          "ipv6_source=\"80878E959CA3AAB1B8BFC6CDD4DBE2EG\"", "macs_ource=\"00-1B-AC-3D-FE\"",
          "macs_ource=\"00:1B:AC:3D:FE:0F\""}) {
        SCOPED_TRACE(attrs);
        CDoc doc(std::string("<data><pcapsetup ") + attrs + "/></data>");
        PcapSetupRec s;
        ASSERT_EQ(0, mxml_load_pcapsetup_v1(doc.data(), &s));
        // Both addresses can be checked for every row, because the one that the row does not
        // mention is absent and reads as zeros too.
        const uint8_t zero[16] = {};
        EXPECT_EQ(0, std::memcmp(zero, s.ipv6_source(), 16));
        EXPECT_EQ(0, std::memcmp(zero, s.macs_ource(), 6));
    }
}

// Compares the full list of names, so an attribute that is added, lost or moved fails here even
// when it would load back correctly by name. The initialised record has a word or number for every
// field, so none is left out.
TEST(PcapSetupXml, TheAttributesComeInTheirOrder)
{
    PcapSetupRec s;
    kestainit_pcap_setup(&s);
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_pcapsetup_v1(doc.data(), &s));
    mxml_node_t* e = mxmlFindElement(doc.data(), doc.data(), "pcapsetup", nullptr, nullptr, MXML_DESCEND);
    ASSERT_NE(nullptr, e);
    std::vector<std::string> names;
    for (int i = 0; i < mxmlElementGetAttrCount(e); ++i) {
        const char* name = nullptr;
        mxmlElementGetAttrByIndex(e, i, &name);
        names.push_back(name);
    }
    EXPECT_EQ((std::vector<std::string>{"mode",           "bufferSize",  "frame_count",      "macipcombina",
                                        "filtermode",     "macs_ource",  "mac_destination",  "ip_source",
                                        "ip_destination", "ipv6_source", "ipv6_destination", "udp_tcp",
                                        "events",         "Truncation",  "ethernet_type",    "vlan_tags",
                                        "vlan_id1",       "vlan_id2",    "vlan_id3",         "mpls_tags",
                                        "mpls_id1",       "mpls_id2",    "mpls_id3"}),
              names);
}

// Buffer size and protocol are the two fields where a code without a word stops the save, unlike
// the truncation, filter, event and combination codes, which only lose their attribute. The codes
// tried lie just outside the tables: buffer words end at 9 and protocol words at 3, and -1 is
// below both.
TEST(PcapSetupXml, UnknownBufferOrProtocolCodesWriteNothing)
{
    struct SCase {
        const char* what;
        std::function<void(PcapSetupRec&)> set;
    } cases[] = {
        {"buffer 10", [](PcapSetupRec& s) { s.set_bufferSize(10); }},
        {"buffer -1", [](PcapSetupRec& s) { s.set_bufferSize(-1); }},
        {"protocol 4", [](PcapSetupRec& s) { s.set_protocol(4); }},
        {"protocol -1", [](PcapSetupRec& s) { s.set_protocol(-1); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        PcapSetupRec s;
        // Starts from a record that saves without error, so the single code changed next is the
        // sole cause of the failure.
        kestainit_pcap_setup(&s);
        c.set(s);
        CNewDoc doc;
        const storetest::Outcome saved =
            storetest::runLogged("mxml_save_pcapsetup_v1", [&] { return mxml_save_pcapsetup_v1(doc.data(), &s); });
        EXPECT_EQ(-1, saved.ret);
        EXPECT_EQ(99, saved.step) << saved.log;
        // A refused save must not leave a half-filled element behind in the caller's document.
        EXPECT_EQ(nullptr, mxmlFindElement(doc.data(), doc.data(), "pcapsetup", nullptr, nullptr, MXML_DESCEND));
    }
    PcapSetupRec s;
    EXPECT_EQ(-1, mxml_save_pcapsetup_v1(nullptr, &s));
    CNewDoc doc;
    EXPECT_EQ(-1, mxml_save_pcapsetup_v1(doc.data(), nullptr));
}

TEST(PcapSetupXml, APartialElementReadsItsDefaults)
{
    CDoc doc("<data><pcapsetup mode=\"automatic\"/></data>");
    PcapSetupRec s;
    ASSERT_EQ(0, mxml_load_pcapsetup_v1(doc.data(), &s));
    // The expected record is a fresh one with three fields set, and the whole block is compared.
    // This checks in one go that every other field takes the value of a fresh record when its
    // attribute is absent, including fields added later.
    PcapSetupRec expected;
    expected.set_mode(1);
    expected.set_bufferSize(1);
    expected.set_frame_count(1024);
    EXPECT_EQ(0, std::memcmp(expected.data(), s.data(), PcapSetupRec::kSize));
}

// A missing element is an error, whereas an empty element loads the defaults. The record must not
// be touched in that case, so a caller keeps the setup it had.
TEST(PcapSetupXml, WithoutTheElementTheRecordStaysAsItWas)
{
    CDoc doc("<data><pcapresult/></data>");
    PcapSetupRec s;
    // Fills the record with a running count, so that clearing or defaulting any part of it shows
    // in the comparison. The cast wraps: index 254 holds 255 and index 255 would hold 0.
    for (uint32_t i = 0; i < PcapSetupRec::kSize; ++i)
        s.data()[i] = static_cast<uint8_t>(i + 1);
    const PcapSetupRec before = s;
    const storetest::Outcome loaded =
        storetest::runLogged("mxml_load_pcapsetup_v1", [&] { return mxml_load_pcapsetup_v1(doc.data(), &s); });
    EXPECT_EQ(-1, loaded.ret);
    EXPECT_EQ(3, loaded.step);
    EXPECT_NE(std::string::npos, loaded.log.find("err(")) << "its end is an error line";
    EXPECT_EQ(0, std::memcmp(before.data(), s.data(), PcapSetupRec::kSize));
    EXPECT_EQ(-1, mxml_load_pcapsetup_v1(nullptr, &s));
    EXPECT_EQ(-1, mxml_load_pcapsetup_v1(doc.data(), nullptr));
}

// A unit whose about block carries a MAC address.
class CUnit {
public:
    // Builds an about block that is zero except for the MAC address, then publishes the options
    // through the global pointer. The global does not own them, so the object has to outlive every
    // call that reads the unit's address.
    explicit CUnit(const uint8_t* mac)
    {
        uint8_t about[KESTA_ABOUT_SIZE] = {};
        std::memcpy(about + KESTA_ABOUT_MAC, mac, 6);
        m_options.init(about);
        g_pKestaUnitOptions = &m_options;
    }
    // The global goes back to null and not to an earlier value, so two of these objects must not
    // be alive at once. This body runs before m_options is destroyed, so the pointer never refers
    // to a dead object.
    ~CUnit() { g_pKestaUnitOptions = nullptr; }

private:
    CKestaUnitOptions m_options;
};

// Creates profiles through the store manager, the way the store itself hands them out, and gives
// the tests the path of a saved file and a view of the record inside a profile.
class PcapProfile : public kestatest::KestaFixture {
protected:
    // The caller owns the result. The manager returns a base pointer; if it is not a capture
    // profile, the cast gives null, the check fails, and the object is deleted here because no
    // smart pointer has taken it yet.
    std::unique_ptr<CKestaProfile_PCap> make()
    {
        CStoreOBJ_base* obj = m_manager->allocStoreOBJ(kManPort, 10111);
        auto* made = dynamic_cast<CKestaProfile_PCap*>(obj);
        EXPECT_NE(nullptr, made);
        if (!made)
            delete obj;
        return std::unique_ptr<CKestaProfile_PCap>(made);
    }
    std::string stored(const std::string& name) const { return at("home/kesta/kesta-prof/manport/pcap-setup/" + name); }
    // Refers to the profile's own buffer and is no copy, so it follows later changes and ends with
    // the profile. A test that needs the earlier contents has to copy the record first.
    static const PcapSetupRec& record(CStoreOBJ_base& obj)
    {
        return *static_cast<const PcapSetupRec*>(obj.getStoreBuffPtr());
    }
};

// The source MAC is the unit's own and the destination is the same with its last byte raised by
// one. There is no carry: 4E-FF becomes 4E-00, not 4F-00. Without an about block both stay zero,
// so the destination is not 00-00-00-00-00-01 either.
TEST_F(PcapProfile, TheDefaultTakesTheUnitsAddressAndTheNextOne)
{
    struct SCase {
        const char* what;
        bool withAbout;
        uint8_t mac[6];
        uint8_t destination[6];
    } cases[] = {
        {"about block", true, {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}, {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x60}},
        {"last byte 0xFF", true, {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0xFF}, {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x00}},
        {"no about block", false, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The unit must exist before initDefault, which takes the address through the global
        // pointer. It is destroyed at the end of each pass, so the last row really runs with a
        // null global.
        std::unique_ptr<CUnit> unit(c.withAbout ? new CUnit(c.mac) : nullptr);
        auto profile = make();
        ASSERT_EQ(0, profile->initDefault());
        const PcapSetupRec& s = record(*profile);
        EXPECT_EQ(1, s.mode());
        EXPECT_EQ(1, s.bufferSize());
        EXPECT_EQ(1024, s.frame_count());
        EXPECT_EQ(0, s.filtermode());
        EXPECT_EQ(0, std::memcmp(c.mac, s.macs_ource(), 6));
        EXPECT_EQ(0, std::memcmp(c.destination, s.mac_destination(), 6));
        const uint8_t source[4] = {192, 168, 0, 101};
        const uint8_t destination[4] = {192, 168, 0, 102};
        EXPECT_EQ(0, std::memcmp(source, s.ip_source(), 4));
        EXPECT_EQ(0, std::memcmp(destination, s.ip_destination(), 4));
        // The values are joined with a bitwise or, which is zero only when each of them is zero.
        EXPECT_EQ(0, s.truncation() | s.protocol() | s.events() | s.macipcombina() | s.command());
    }
}

// The unit is set up so that both MAC addresses are nonzero and the comparison of the whole record
// covers them as well. The file must carry the type and version that the load checks, and the
// setup element as its only child.
TEST_F(PcapProfile, ADefaultIsSavedAsPcapsetupAndLoadsBackWhole)
{
    const uint8_t mac[6] = {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    CUnit unit(mac);
    auto profile = make();
    ASSERT_EQ(0, profile->initDefault());
    ASSERT_EQ(0, profile->saveStore("Default"));
    const std::string text = qotest::readFile(stored("Default"));
    EXPECT_NE(std::string::npos, text.find("type=\"pcapsetup\" version=\"1.0\"")) << text;
    EXPECT_EQ((std::vector<std::string>{"pcapsetup"}), kestatest::childElements(stored("Default")));
    auto back = make();
    ASSERT_EQ(0, back->loadStore("Default"));
    EXPECT_EQ(0, std::memcmp(record(*profile).data(), record(*back).data(), PcapSetupRec::kSize));
}

// Code 10 is the first without a word, so the element cannot be written and the save fails as a
// whole. Neither the final file nor its temporary may remain, or a later load would find an
// incomplete setup under that name.
TEST_F(PcapProfile, ASetupWithBufferCode10IsNotSaved)
{
    auto profile = make();
    ASSERT_EQ(0, profile->initDefault());
    static_cast<PcapSetupRec*>(profile->getStoreBuffPtr())->set_bufferSize(10);
    EXPECT_EQ(-1, profile->saveStore("big"));
    EXPECT_FALSE(std::filesystem::exists(stored("big")));
    EXPECT_FALSE(std::filesystem::exists(stored("big.tmp")));
}

// The hook is called directly with type and version as arguments, so each can be missing or wrong
// without building a file for it. The first row is the control that loads; in the others one thing
// differs, and the record must stay byte for byte as it was.
TEST_F(PcapProfile, DocumentsOfAnotherKindAreRefusedAndTheRecordStays)
{
    struct SCase {
        const char* what;
        const char* type;
        const char* version;
        const char* body;
        int ret;
    } cases[] = {
        {"ours", "pcapsetup", "1.0", "<pcapsetup mode=\"manual\"/>", 0},
        {"no type", nullptr, "1.0", "<pcapsetup/>", -1},
        {"empty type", "", "1.0", "<pcapsetup/>", -1},
        {"no version", "pcapsetup", nullptr, "<pcapsetup/>", -1},
        {"another type", "pcapresult", "1.0", "<pcapsetup/>", -1},
        {"another version", "pcapsetup", "2.0", "<pcapsetup/>", -1},
        {"no element", "pcapsetup", "1.0", "<pcapresult/>", -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto profile = make();
        ASSERT_EQ(0, profile->initDefault());
        const PcapSetupRec before = record(*profile);
        CDoc doc(std::string("<data>") + c.body + "</data>");
        EXPECT_EQ(c.ret, profile->onLoadImpl(doc.data(), "x", c.type, c.version));
        // The default mode is 1 and the document says "manual", so a mode of 0 proves that the
        // load reached the record.
        if (c.ret == 0)
            EXPECT_EQ(0, record(*profile).mode());
        else
            EXPECT_EQ(0, std::memcmp(before.data(), record(*profile).data(), PcapSetupRec::kSize));
    }
    auto profile = make();
    EXPECT_EQ(-1, profile->onLoadImpl(nullptr, "x", "pcapsetup", "1.0"));
    EXPECT_EQ(-1, profile->onSaveImpl(nullptr, "x"));
}

// Half a file is no longer well-formed XML. The load has to fail, and it must neither delete nor
// rewrite the file, so that its contents can still be looked at.
TEST_F(PcapProfile, ATruncatedFileIsRefusedAndLeftAsItWas)
{
    auto profile = make();
    ASSERT_EQ(0, profile->initDefault());
    ASSERT_EQ(0, profile->saveStore("cut"));
    std::string text = qotest::readFile(stored("cut"));
    text.resize(text.size() / 2);
    qotest::writeFile(stored("cut"), text);
    auto back = make();
    EXPECT_EQ(-1, back->loadStore("cut"));
    EXPECT_EQ(text, qotest::readFile(stored("cut")));
}

TEST_F(PcapProfile, TheReportHasItsIndexTitleAndSetupSection)
{
    auto profile = make();
    ASSERT_EQ(0, profile->initDefault());
    char title[512] = "";
    EXPECT_EQ(0, profile->getDocIndexTitle(title));
    EXPECT_STREQ("Packet Capture Test Setup Content Index", title);
    // The second argument becomes the start of the anchor's id, "top" giving "top-meassetup". The
    // section has to begin at position 0, with nothing written before its heading.
    const std::string html = htmlOf([&](FILE* out) { profile->onDumpImpl_body(out, "top"); });
    EXPECT_EQ(0u, html.find("<br> <font size=\"5\"> <a id=\"top-meassetup\">Packet Capture Measurement Setup</a> "
                            "</font> </br>\n<table border=\"1\">\n"))
        << html;
}

std::string setupTable(const PcapSetupRec& s)
{
    return htmlOf([&](FILE* out) { html_dumpsetup_pcap(&s, out, "", 3); });
}

// Repeats the table's markup exactly, tab and line end included, because the tests compare whole
// strings. With the cell tags around the value, a search for "4M" cannot match inside "64M".
std::string row(const char* label, const char* value)
{
    return std::string("\t<tr><font size=\"3\"> <td>") + label + "</td><td>" + value + "</td></font></tr>\n";
}

// With the filter disabled, the table has three rows and no addresses. A code without a text is
// shown as its number, so buffer code 12 appears as "12". Filter code 5 has a word in the XML but
// no text here, so it appears as "5": the two tables are separate and must be kept up separately.
TEST(PcapSetupHtml, TheTableShowsTheModeBufferAndFilter)
{
    PcapSetupRec s;
    kestainit_pcap_setup(&s);
    EXPECT_EQ("<table border=\"1\">\n" + row("Capture Mode", "Automatic") + row("Buffer Size", "2M") +
                  row("Filter Mode", "Disable") + "</table>",
              setupTable(s));
    const char* buffers[] = {"64K", "2M", "4M", "8M", "16M", "20M", "32M", "64M", "128M", "224M"};
    for (int c = 0; c < 10; ++c) {
        s.set_bufferSize(c);
        EXPECT_NE(std::string::npos, setupTable(s).find(row("Buffer Size", buffers[c]))) << c;
    }
    s.set_mode(0);
    s.set_bufferSize(12);
    s.set_filtermode(5);
    const std::string html = setupTable(s);
    EXPECT_NE(std::string::npos, html.find(row("Capture Mode", "Manual")));
    EXPECT_NE(std::string::npos, html.find(row("Buffer Size", "12"))) << "a code without text shows its number";
    EXPECT_NE(std::string::npos, html.find(row("Filter Mode", "5")));
}

// The combination decides which address rows follow: 3 gives the MAC source alone, 0 gives all
// four. Code 9 has a word in the XML but no text here, so it shows its number and no address. The
// whole table is compared, so an extra row fails as surely as a missing one.
TEST(PcapSetupHtml, TheMacAndIpFilterShowsTheAddressesItsCombinationUses)
{
    const char* mac = "00-1B-2C-3D-4E-5F";
    const char* macDest = "00-1B-2C-3D-4E-60";
    struct SCase {
        int combination;
        const char* text;
        bool macSource, macDestination, ipSource, ipDestination;
    } cases[] = {
        {0, "All", true, true, true, true},
        {1, "IP only", false, false, true, true},
        {2, "MAC only", true, true, false, false},
        {3, "MAC Source", true, false, false, false},
        {4, "MAC Destination", false, true, false, false},
        {7, "IPv4 Source", false, false, true, false},
        {8, "IPv4 Destination", false, false, false, true},
        {9, "9", false, false, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.combination);
        const uint8_t unit[6] = {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
        // Has to come before kestainit_pcap_setup, which takes the MAC source from the unit and
        // derives the destination ending in 60 from it.
        CUnit u(unit);
        PcapSetupRec s;
        kestainit_pcap_setup(&s);
        s.set_filtermode(1);
        s.set_macipcombina(c.combination);
        std::string expected = "<table border=\"1\">\n" + row("Capture Mode", "Automatic") + row("Buffer Size", "2M") +
                               row("Filter Mode", "MAC and IP") + row("MAC/IP", c.text);
        if (c.macSource)
            expected += row("MAC Source", mac);
        if (c.macDestination)
            expected += row("MAC Destination", macDest);
        if (c.ipSource)
            expected += row("IP Source", "192.168.0.101");
        if (c.ipDestination)
            expected += row("IP Destination", "192.168.0.102");
        EXPECT_EQ(expected + "</table>", setupTable(s));
    }
}

// The filter column selects the field under test: 2 sets the protocol, 3 the events. Protocol code
// 3 and event code 2 have no text and show their numbers.
TEST(PcapSetupHtml, TheProtocolAndEventFiltersShowTheirChoice)
{
    struct SCase {
        int filter, code;
        const char* label;
        const char* text;
    } cases[] = {
        {2, 0, "UDP/TCP", "UDP only"},
        {2, 1, "UDP/TCP", "TCP only"},
        {2, 2, "UDP/TCP", "UDP/TCP"},
        {2, 3, "UDP/TCP", "3"},
        {3, 0, "Events", "Multicast"},
        {3, 1, "Events", "Broadcast"},
        {3, 2, "Events", "2"},
        {3, 3, "Events", "FCS errors"},
        {3, 4, "Events", "Frame Loss"},
        {3, 5, "Events", "IP checksum errors"},
        {3, 6, "Events", "UDP checksum errors"},
        {3, 7, "Events", "UDP/TCP checksum errors"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.filter) + "/" + std::to_string(c.code));
        PcapSetupRec s;
        kestainit_pcap_setup(&s);
        s.set_filtermode(c.filter);
        if (c.filter == 2)
            s.set_protocol(c.code);
        else
            s.set_events(c.code);
        const std::string html = setupTable(s);
        // The two rows and the closing tag are searched as one string, which proves that the
        // choice directly follows the filter mode and that no address or other row comes after it.
        EXPECT_NE(std::string::npos, html.find(row("Filter Mode", c.filter == 2 ? "UDP and TCP" : "Events") +
                                               row(c.label, c.text) + "</table>"))
            << html;
    }
}

}  // namespace
