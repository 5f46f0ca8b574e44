// The network setup profile: its defaults on a plain port and on the
// management port, its document through the platform store manager, the
// factory's rows, and the password's protected form in the stored file.
#include "store/KestaUnitOptions.h"
#include "store/iptools/IpSetupXml.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using iptest::kManPort;
using iptest::kWifiPort;
using iptest::mac;
using iptest::v4;
using iptest::v6;

// The store type number passed to the manager; together with the port it selects the class that is
// created.
constexpr int kNetSetup = 10101;

// A unit whose about block carries a MAC address, of the Gorm series or not.
class CUnit {
public:
    // Builds the options from an about block and publishes them through the global pointer, where
    // the setup finds the unit's address. The object must live as long as the test makes or loads
    // setups that need that address.
    explicit CUnit(bool gorm)
    {
        // All zero except for the bytes set below, so the unit has no other properties.
        uint8_t about[KESTA_ABOUT_SIZE] = {};
        const uint8_t address[6] = {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
        std::memcpy(about + KESTA_ABOUT_MAC, address, sizeof address);
        // These two letters in the EPROM part are what marks a unit as one of the Gorm series.
        if (gorm) {
            about[KESTA_ABOUT_EPROM + 17] = 'C';
            about[KESTA_ABOUT_EPROM + 18] = 'E';
        }
        // Filled before the pointer is set, so nobody can reach options that are still empty.
        m_options.init(about);
        g_pKestaUnitOptions = &m_options;
    }
    // The pointer must not outlive m_options. It is set to null and not to its former value, so
    // two units must not overlap in one test.
    ~CUnit() { g_pKestaUnitOptions = nullptr; }

private:
    CKestaUnitOptions m_options;
};

class NetSetupProfile : public kestatest::KestaFixture {
protected:
    // Returns the setup that the manager creates for the port, owned by the caller, or an empty
    // pointer after a recorded failure.
    std::unique_ptr<CKestaProfile_NetSetup> make(int port)
    {
        CStoreOBJ_base* obj = m_manager->allocStoreOBJ(port, kNetSetup);
        auto* setup = dynamic_cast<CKestaProfile_NetSetup*>(obj);
        EXPECT_NE(nullptr, setup);
        // An object of another type was not taken over by a smart pointer and has to be deleted
        // here; for a null result the delete does nothing.
        if (!setup)
            delete obj;
        return std::unique_ptr<CKestaProfile_NetSetup>(setup);
    }
    // The path is that of the management port, so it finds only documents saved by a setup made
    // for kManPort.
    std::string stored(const std::string& name) const
    {
        return at("home/kesta/kesta-prof/manport/network-setup/" + name);
    }
    // The document of a stored name replaced by text.
    void plant(const std::string& name, const std::string& text) const
    {
        // A test may plant a document before anything was saved, when the directory does not exist
        // yet.
        std::filesystem::create_directories(std::filesystem::path(stored(name)).parent_path());
        qotest::writeFile(stored(name), text, 0600);
    }
};

// One row of the defaults table. Each value is read as text, so numbers, addresses and strings can
// share one list and one comparison, and a failure names its field.
struct SProfileField {
    const char* name;
    std::function<std::string(CKestaProfile_NetSetup&)> read;
    std::string expected;
};

std::string n(long v)
{
    return std::to_string(v);
}

TEST_F(NetSetupProfile, AFreshSetupHoldsItsDefaults)
{
    // Must exist before initDefault, which takes the MAC addresses of the management port from it.
    CUnit unit(false);
    // The fields that have the same default on both ports; what differs is listed per port further
    // down.
    const std::vector<SProfileField> common = {
        {"pppoe authtype", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_PPPoE()->authtype()); }, "2"},
        {"pppoe dns1", [](CKestaProfile_NetSetup& s) { return v4(s.getPtr_PPPoE()->dns_server1()); }, "10.0.0.1"},
        {"pppoe lcp_mtu", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_PPPoE()->lcp_mtu()); }, "0"},
        {"pppoe manual mtu", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_PPPoE()->flag_manual_mtu()); }, "0"},
        {"pppoe dns count", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_PPPoE()->dns_num()); }, "0"},
        {"pppoe user", [](CKestaProfile_NetSetup& s) { return s.getPtr_PPPoE()->username(); }, ""},
        {"ipv4 type", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->type()); }, "1"},
        {"ipv4 gwdns", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->with_gwdns()); }, "1"},
        {"ipv4 dhcp server", [](CKestaProfile_NetSetup& s) { return v4(s.getPtr_IPv4()->dhcp_server1()); }, "0.0.0.0"},
        {"ipv4 dhcp port", [](CKestaProfile_NetSetup& s) { return n(ip_word_port(s.getPtr_IPv4()->dhcp_servport())); },
         "67"},
        {"ipv4 unicast", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->with_dhcp_unicast()); }, "1"},
        {"ipv4 renew", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->with_dhcp_renew()); }, "0"},
        {"ipv4 hostname option", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->with_dhcpopt_hostname()); },
         "0"},
        {"ipv4 client id option", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->with_dhcpopt_clientid()); },
         "1"},
        {"ipv4 fqdn option", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->with_dhcpopt_clientfqdn()); },
         "0"},
        {"ipv4 vendor option",
         [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->with_dhcpopt_vendorclassid()); }, "1"},
        {"ipv4 vendor", [](CKestaProfile_NetSetup& s) { return s.getPtr_IPv4()->dhcpopt_vendorclassid(); },
         "Kesta-DHCP-Client"},
        {"ipv4 address", [](CKestaProfile_NetSetup& s) { return v4(s.getPtr_IPv4()->ip_addr()); }, "192.168.0.101"},
        {"ipv4 mask", [](CKestaProfile_NetSetup& s) { return v4(s.getPtr_IPv4()->ip_mask()); }, "255.255.255.0"},
        {"ipv4 gateway on", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->gw_switch()); }, "1"},
        {"ipv4 gateway", [](CKestaProfile_NetSetup& s) { return v4(s.getPtr_IPv4()->gw_addr()); }, "192.168.0.1"},
        {"ipv4 dns count", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv4()->dns_num()); }, "1"},
        {"ipv4 dns1", [](CKestaProfile_NetSetup& s) { return v4(s.getPtr_IPv4()->dns_server1()); }, "192.168.0.1"},
        {"ipv4 dns2", [](CKestaProfile_NetSetup& s) { return v4(s.getPtr_IPv4()->dns_server2()); }, "192.0.2.53"},
        {"ipv4 probes",
         [](CKestaProfile_NetSetup& s) {
             const stIPC_IPV4_setup* b = s.getPtr_IPv4();
             // Three flags joined as digits, so 111 means that all three probes are on.
             return n(b->probe_ip()) + n(b->probe_gw()) + n(b->probe_dns());
         },
         "111"},
        {"ipv6 type", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv6()->type()); }, "1"},
        {"ipv6 dhcp server", [](CKestaProfile_NetSetup& s) { return v6(s.getPtr_IPv6()->dhcp_server1()); }, "::"},
        {"ipv6 dhcp port", [](CKestaProfile_NetSetup& s) { return n(ip_word_port(s.getPtr_IPv6()->dhcp_servport())); },
         "547"},
        {"ipv6 address", [](CKestaProfile_NetSetup& s) { return v6(s.getPtr_IPv6()->ip_addr()); }, "2001:db8:1::91"},
        {"ipv6 prefix", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv6()->ip_preflen()); }, "64"},
        {"ipv6 gateway", [](CKestaProfile_NetSetup& s) { return v6(s.getPtr_IPv6()->gw_addr()); }, "2001:db8:1::1"},
        {"ipv6 dns count", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_IPv6()->dns_num()); }, "1"},
        {"ipv6 dns1", [](CKestaProfile_NetSetup& s) { return v6(s.getPtr_IPv6()->dns_server1()); }, "2001:db8::53"},
        {"ipv6 dns2", [](CKestaProfile_NetSetup& s) { return v6(s.getPtr_IPv6()->dns_server2()); }, "2001:db8::35"},
        {"vlan count and id",
         [](CKestaProfile_NetSetup& s) {
             // An impossible count, so a call that leaves it unwritten shows up in the text.
             int count = -1;
             st8021Q_VlanInfo tags[4];
             std::string out;
             ip_get_vlans(*s.getPtr_PPPoE(), &count, tags);
             // Count, first id and last id. With 0/244/244 there are no active tags, yet the
             // unused ones already hold the id 244, from the first to the fourth.
             out += n(count) + "/" + n(tags[0].vlanid()) + "/" + n(tags[3].vlanid()) + " ";
             ip_get_vlans(*s.getPtr_IPv4(), &count, tags);
             out += n(count) + "/" + n(tags[0].vlanid()) + "/" + n(tags[3].vlanid()) + " ";
             ip_get_vlans(*s.getPtr_IPv6(), &count, tags);
             return out + n(count) + "/" + n(tags[0].vlanid()) + "/" + n(tags[3].vlanid());
         },
         "0/244/244 0/244/244 0/244/244"},
        {"dial-up all zero",
         [](CKestaProfile_NetSetup& s) {
             // Compares the 848 bytes of the block with as many zeros and turns the result into 1
             // or 0.
             return n(std::vector<uint8_t>(s.getPtr_DialUp()->wire, s.getPtr_DialUp()->wire + 848) ==
                      std::vector<uint8_t>(848, 0));
         },
         "1"},
    };
    // The management port has a port block with addresses, the WiFi port has none and reports mode
    // 1 all the same. The default host name also differs between the two.
    const struct {
        int port;
        std::vector<SProfileField> own;
    } ports[] = {
        {kWifiPort,
         {{"hostname", [](CKestaProfile_NetSetup& s) { return s.getPtr_IPv4()->dhcpopt_hostname(); },
           "Kesta-UNIT-1003"},
          {"mode", [](CKestaProfile_NetSetup& s) { return n(s.getNetMode()); }, "1"},
          {"no port block", [](CKestaProfile_NetSetup& s) { return n(s.getPtr_PortSet() == nullptr); }, "1"}}},
        {kManPort,
         {{"hostname", [](CKestaProfile_NetSetup& s) { return s.getPtr_IPv4()->dhcpopt_hostname(); },
           "Kesta-UNIT-1002"},
          {"mode, setup, neg, speed, duplex, flow, mac type",
           [](CKestaProfile_NetSetup& s) {
               const stIPC_ETHPORT_setup* p = s.getPtr_PortSet();
               // Seven values of one digit each, in the order of the row's name: mode 1, setup 0,
               // negotiation 1, speed 2, duplex 2, flow 4 and address type 1 give 1012241.
               return n(p->mode()) + n(p->setuptype()) + n(p->neg()) + n(p->speed()) + n(p->duplex()) +
                      n(p->flwctrl()) + n(p->mactype());
           },
           "1012241"},
          {"default mac", [](CKestaProfile_NetSetup& s) { return mac(s.getPtr_PortSet()->default_mac()); },
           "00:1B:2C:3D:4E:5F"},
          {"manual mac", [](CKestaProfile_NetSetup& s) { return mac(s.getPtr_PortSet()->manual_mac()); },
           "00:1B:2C:3D:4E:5F"}}},
    };
    for (const auto& p : ports) {
        SCOPED_TRACE(p.port);
        auto setup = make(p.port);
        ASSERT_TRUE(setup);
        ASSERT_EQ(0, setup->initDefault());
        // Goes through the shared list and then the port's own by pointer, so neither list is
        // copied.
        for (const std::vector<SProfileField>* fields : {&common, &p.own})
            for (const SProfileField& f : *fields)
                EXPECT_EQ(f.expected, f.read(*setup)) << f.name;
    }
}

TEST_F(NetSetupProfile, TheGormSeriesSetsTheTopBitOfTheFourthMacByte)
{
    CUnit unit(true);
    auto setup = make(kManPort);
    ASSERT_EQ(0, setup->initDefault());
    // The fourth byte is 0x3D; with its top bit, 0x80, set it becomes 0xBD. The other five bytes
    // stay as the unit gives them, and the manual address starts out as the same value.
    EXPECT_EQ("00:1B:2C:BD:4E:5F", mac(setup->getPtr_PortSet()->default_mac()));
    EXPECT_EQ("00:1B:2C:BD:4E:5F", mac(setup->getPtr_PortSet()->manual_mac()));
    // Takes the unit away early; the destructor sets the same null again, which does no harm.
    g_pKestaUnitOptions = nullptr;
    // Filled with ones, so the zeros expected below must have been written by the call, which
    // reports success even without a unit.
    unsigned char none[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(0, setup->getDefMACAddr(none));
    EXPECT_EQ("00:00:00:00:00:00", mac(none)) << "no unit, no address";
}

TEST_F(NetSetupProfile, SavedAndLoadedItGivesBackEveryStoredField)
{
    CUnit unit(false);
    auto setup = make(kManPort);
    ASSERT_EQ(0, setup->initDefault());
    // A blank and a letter outside ASCII, so the password also tests the text encoding on its way
    // through protection, document and back.
    iptest::fillPppoe(setup->getPtr_PPPoE(), "Sesam3 öffne");
    iptest::fillIpv4(setup->getPtr_IPv4());
    iptest::fillIpv6(setup->getPtr_IPv6());
    iptest::fillPort(setup->getPtr_PortSet());
    // Set only to show that it gets lost: the dial-up block is neither written nor read back.
    setup->getPtr_DialUp()->set_apn("internet");
    ASSERT_EQ(0, setup->saveStore("office"));

    const std::string text = qotest::readFile(stored("office"));
    // Searches for the plain ASCII beginning, which would be found even if the document wrote the
    // later letter in some escaped form.
    EXPECT_EQ(std::string::npos, text.find("Sesam3")) << text;
    // The prefix marks a protected value; a password without it is loaded as plain text, as the
    // test with the older document shows.
    EXPECT_NE(std::string::npos, text.find("password=\"enc1:"));
    EXPECT_EQ(std::string::npos, text.find("internet")) << "the dial-up block is not stored";
    // The order counts as well as the names, since the two lists are compared as a whole.
    EXPECT_EQ((std::vector<std::string>{"ethcomm", "pppoe", "ipv4", "ipv6"}),
              kestatest::childElements(stored("office")));
    const std::vector<std::string> root = kestatest::attributes(stored("office"), "data");
    EXPECT_NE(root.end(), std::find(root.begin(), root.end(), "type=netsetup"));
    struct stat st;
    ASSERT_EQ(0, ::stat(stored("office").c_str(), &st));
    // The mask drops the file type bits and leaves the permissions, which must allow the owner
    // alone to read and write.
    EXPECT_EQ(0600u, st.st_mode & 0777);

    // A second object without initDefault, so the values compared below can come only from the
    // document.
    auto back = make(kManPort);
    ASSERT_EQ(0, back->loadStore("office"));
    EXPECT_EQ("Sesam3 öffne", back->getPtr_PPPoE()->password());
    // Compares the raw bytes of two blocks. The size is that of the wire array itself, so every
    // byte of the block counts, including fields without a check of their own.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(a.wire, b.wire, sizeof a.wire) == 0; };
    EXPECT_TRUE(same(*setup->getPtr_PPPoE(), *back->getPtr_PPPoE()));
    EXPECT_TRUE(same(*setup->getPtr_IPv4(), *back->getPtr_IPv4()));
    EXPECT_TRUE(same(*setup->getPtr_IPv6(), *back->getPtr_IPv6()));
    EXPECT_TRUE(same(*setup->getPtr_PortSet(), *back->getPtr_PortSet()));
    EXPECT_EQ("", back->getPtr_DialUp()->apn());
    // The mode comes from the port block that fillPort prepared, not from the default, which is 1.
    EXPECT_EQ(2, back->getNetMode());
}

TEST_F(NetSetupProfile, ADocumentLoadsWhateverItsRootTypeAndFillsWhatIsMissing)
{
    CUnit unit(false);
    // The root type differs from the netsetup that a save writes, the password has no protection
    // prefix, and the IPv4 and IPv6 blocks are absent.
    plant("older", "<?xml version=\"1.0\"?><data port=\"manport\" type=\"network-setup\" version=\"0.9\">"
                   "<ethcomm><ethportsetup mode=\"unknown\" macaddr_manual=\"02:00:00:00:00:01\"/></ethcomm>"
                   "<pppoe><pppoesetup username=\"old\" password=\"plain-older\"/></pppoe></data>");
    auto setup = make(kManPort);
    ASSERT_EQ(0, setup->loadStore("older"));
    EXPECT_EQ(1, setup->getNetMode()) << "\"unknown\" loads as IPv4";
    EXPECT_EQ("old", setup->getPtr_PPPoE()->username());
    EXPECT_EQ("plain-older", setup->getPtr_PPPoE()->password());
    // The document gives no MTU and the load fills in 1492, while initDefault leaves the same
    // field at 0.
    EXPECT_EQ(1492, setup->getPtr_PPPoE()->lcp_mtu());
    EXPECT_EQ("00:1B:2C:3D:4E:5F", mac(setup->getPtr_PortSet()->default_mac())) << "a zero address becomes the unit's";
    EXPECT_EQ("02:00:00:00:00:01", mac(setup->getPtr_PortSet()->manual_mac()));
    // A load does not call on the defaults for a whole missing block: the type is 0 here, where
    // initDefault gives 1.
    EXPECT_EQ(0, setup->getPtr_IPv4()->type()) << "a missing block stays as cleared";
    EXPECT_EQ(0, setup->getPtr_IPv6()->ip_preflen());
}

// Dial-up can be set and read in memory but has no form in the document, so a save and load turns
// mode 4 into mode 1.
TEST_F(NetSetupProfile, ModeFourIsStoredWithoutAModeAndLoadsAsIpv4)
{
    auto setup = make(kManPort);
    ASSERT_EQ(0, setup->initDefault());
    setup->setNetMode(KESTA_NETMODE_DIALUP);
    EXPECT_EQ(4, setup->getNetMode());
    // A number outside the known modes is not kept but becomes IPv4, so dial-up has to be set
    // again before the save.
    setup->setNetMode(7);
    EXPECT_EQ(1, setup->getNetMode());
    setup->setNetMode(KESTA_NETMODE_DIALUP);
    ASSERT_EQ(0, setup->saveStore("dial"));
    const std::vector<std::string> attrs = kestatest::attributes(stored("dial"), "ethportsetup");
    // Attributes come as name=value. A result of 0 would mean that the text starts with the mode
    // attribute, which must not be there.
    for (const std::string& a : attrs)
        EXPECT_NE(0u, a.rfind("mode=", 0)) << a;
    auto back = make(kManPort);
    ASSERT_EQ(0, back->loadStore("dial"));
    EXPECT_EQ(1, back->getNetMode());
}

TEST_F(NetSetupProfile, ATruncatedDocumentFailsItsLoadAndStaysOnDisk)
{
    auto setup = make(kManPort);
    ASSERT_EQ(0, setup->initDefault());
    ASSERT_EQ(0, setup->saveStore("whole"));
    const std::string text = qotest::readFile(stored("whole"));
    // Half of a valid document, so its elements are left open and it cannot be parsed.
    plant("cut", text.substr(0, text.size() / 2));
    auto other = make(kManPort);
    // Keeps the return value, the failed step and the log together, so the test can tell where the
    // load failed and not just that it did.
    const storetest::Outcome load = storetest::runLogged("loadStore", [&] { return other->loadStore("cut"); });
    EXPECT_EQ(-1, load.ret);
    EXPECT_EQ(101, load.step) << load.log;
    // A failed load must neither delete nor rewrite the file, so its content is still the planted
    // half.
    EXPECT_EQ(text.substr(0, text.size() / 2), qotest::readFile(stored("cut")));
    // Uses the object whose load has just failed, to show that it remains usable.
    ASSERT_EQ(0, other->loadStore("whole")) << "a whole document still loads";
}

TEST_F(NetSetupProfile, WithoutAUsableKeyTheSaveFailsAndWritesNoPassword)
{
    auto setup = make(kManPort);
    ASSERT_EQ(0, setup->initDefault());
    // A text that is easy to find, for the search through the log below.
    setup->getPtr_PPPoE()->set_password("never-in-clear");
    std::filesystem::create_directories(at("home/kesta/etc"));
    // The key file exists and has 32 bytes, but its mode lets group and others read it.
    qotest::writeFile(at("home/kesta/etc/kesta_secret.key"), std::string(32, 'k'), 0644);
    ::chmod(at("home/kesta/etc/kesta_secret.key").c_str(), 0644);
    const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return setup->saveStore("open"); });
    EXPECT_EQ(-1, save.ret);
    EXPECT_EQ(1001, save.step);
    // Nothing may be left under the name, not even a document without the password, so the file
    // must not exist.
    EXPECT_NE(0, ::access(stored("open").c_str(), F_OK));
    EXPECT_EQ(std::string::npos, save.log.find("never-in-clear"));
    // The key file is unchanged. With nothing to protect the key is not needed, and the same save
    // now succeeds.
    setup->getPtr_PPPoE()->set_password("");
    EXPECT_EQ(0, storetest::runLogged("", [&] { return setup->saveStore("open"); }).ret)
        << "an empty password needs no key";
}

// The management port gets the variant with a port block, the WiFi port and port 1 get one without
// it, and port 0 gets no object.
TEST_F(NetSetupProfile, TheFactoryMakesTheVariantOfThePort)
{
    const struct {
        int port;
        bool made;
        bool ethcomm;
    } cases[] = {{kManPort, true, true}, {kWifiPort, true, false}, {1, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        std::unique_ptr<CStoreOBJ_base> obj(m_manager->allocStoreOBJ(c.port, kNetSetup));
        // Stops the test on a mismatch; the check after it then skips the port for which no object
        // is expected.
        ASSERT_EQ(c.made, obj != nullptr);
        if (!obj)
            continue;
        EXPECT_EQ(kNetSetup, obj->getStoreType());
        EXPECT_EQ(c.port, obj->getStorePortID());
        EXPECT_NE(nullptr, dynamic_cast<CKestaProfile_NetSetup*>(obj.get()));
        // The variant with the port block passes the cast above too, so it can be used wherever
        // the plain setup is expected.
        EXPECT_EQ(c.ethcomm, dynamic_cast<CKestaProfile_NetSetup_EthComm*>(obj.get()) != nullptr);
    }
}

TEST_F(NetSetupProfile, TheTitlesComeFromTheStringTable)
{
    // Port 1 has the base's setup (the WiFi port's own has no index title).
    auto setup = make(1);
    // Starts with other text, so an untouched buffer does not pass for a title.
    char title[512] = "x";
    EXPECT_EQ(0, setup->getDocTitle(title));
    EXPECT_STREQ("Network Setup", title);
    EXPECT_EQ(0, setup->getDocIndexTitle(title));
    EXPECT_STREQ("Network Setup Index", title);
    // A null buffer is accepted and still reported as success.
    EXPECT_EQ(0, setup->getDocTitle(nullptr));
}

}  // namespace
