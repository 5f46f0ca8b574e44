// The Bluetooth profiles of port 1004: the scan setting's defaults and its
// empty stored form, the pair setting's document and what its reader makes
// of older, changed or foreign texts, and the dial-up profile over a paired
// phone with its registration step. The link key and the password are
// stored sealed and never shown or logged.
#include "base/tests/support/BaseTestSupport.h"
#include "store/features/KestaBluetoothRecords.h"
#include "store/features/KestaBthHelpers.h"
#include "store/features/KestaBthXml.h"
#include "store/features/KestaDialUpXml.h"
#include "store/features/tests/support/FeatureTestSupport.h"
#include "store/features/tests/support/PortFixture.h"
#include "store/features/tests/support/VoipTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using featuretest::CDoc;
using featuretest::expectGolden;

// Takes the scan, pair and dial-up profiles of one port, types 10500, 10501 and 10101, through
// saving and loading. The usual path is to make an object, call initDefault, edit its record
// through the store buffer, save it, and load the file into a second object for comparison. Other
// tests hand the readers a document built in place, or swap the unit key that seals the secrets.
// The last ones search files, logs and reports for the secrets and try documents a profile must
// refuse.
constexpr int kBthPort = 1004;
// Held with the last displayed byte first: the display form is 00-1A-7D-DA-71-13. The pair file
// writes the stored order, 13:71:DA:7D:1A:00, while the dial-up file writes the display form.
const uint8_t kPhone[6] = {0x13, 0x71, 0xDA, 0x7D, 0x1A, 0x00};
// All sixteen bytes differ, so a shifted, shortened or reordered key cannot compare equal. A
// change here must be carried over to the two text forms below.
const uint8_t kLinkKey[16] = {0x5A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                              0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0xA5};
// kLinkKey in plain Base64 and in hex, as a leak would show it.
const char* const kLinkKeyBase64 = "WgECAwQFBgcICQoLDA0OpQ==";
const char* const kLinkKeyHex = "5A0102030405060708090A0B0C0D0EA5";

const char* const kLevelVariables[] = {"STOREOBJ_DBGLEVEL", "STORELOAD_DBGLEVEL", "STORESAVE_DBGLEVEL",
                                       "STOREDUMP_DBGLEVEL"};

class BluetoothRecords : public featuretest::CPortFixture<kBthPort> {
protected:
    // The path is made of the port's directory, the type key and the name. For a dial-up profile
    // the type key is network-setup, although the type attribute inside the file is bthdial-setup.
    std::string stored(const std::string& typeKey, const std::string& name) const
    {
        return at("home/kesta/kesta-prof/bthport/" + typeKey + "/" + name);
    }
    // Puts a text where loadStore will look for it, for contents that saveStore would not write.
    void plant(const std::string& typeKey, const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories(std::filesystem::path(stored(typeKey, name)).parent_path());
        qotest::writeFile(stored(typeKey, name), text, 0600);
    }
    // The file-manager copy of a stored name, "" when there is none.
    std::string htmlCopy(const std::string& name) const
    {
        // Compares the whole file name at any depth and returns the first hit, so a test needs
        // names that differ between its profiles.
        for (const auto& e : std::filesystem::recursive_directory_iterator(at("home/fileman")))
            if (e.path().filename() == name + ".html")
                return qotest::readFile(e.path().string());
        return "";
    }
    // Secrets sealed before this call can no longer be opened afterwards. The old file is removed
    // first so that its mode is not inherited, and the final chmod sets 0600 whatever the umask
    // is.
    void replaceUnitKey(const std::string& key) const
    {
        const std::string path = at("home/kesta/etc/kesta_secret.key");
        ::unlink(path.c_str());
        std::filesystem::create_directories(at("home/kesta/etc"));
        qotest::writeFile(path, key, 0600);
        ::chmod(path.c_str(), 0600);
    }
    // A default pair record with the phone and its link key. EXPECT is used here because an ASSERT
    // can only stand in a function that returns void.
    std::unique_ptr<CKestaProfile_BTH_Pair> pairWithKey()
    {
        auto pair = make<CKestaProfile_BTH_Pair>(10501);
        EXPECT_EQ(0, pair->initDefault());
        auto& s = *static_cast<stIPC_bthpair_setting*>(pair->getStoreBuffPtr());
        s.set_pair_bdaddr(kPhone);
        s.set_pair_linkkey(kLinkKey);
        // Without this flag the link key would stay in the record but not be saved.
        s.set_with_key(1);
        return pair;
    }
};

// Gives the object's own buffer, not a copy: an assignment through the reference changes what
// saveStore writes, and the reference must not outlive the object.
stIPC_bthpair_setting& pairOf(CStoreOBJ_base& obj)
{
    return *static_cast<stIPC_bthpair_setting*>(obj.getStoreBuffPtr());
}
stIPC_DialUp_setup& dialOf(CStoreOBJ_base& obj)
{
    return *static_cast<stIPC_DialUp_setup*>(obj.getStoreBuffPtr());
}

std::vector<uint8_t> bytesOf(const void* at, size_t size)
{
    return std::vector<uint8_t>(static_cast<const uint8_t*>(at), static_cast<const uint8_t*>(at) + size);
}

std::string dotted(const uint8_t* a)
{
    return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." + std::to_string(a[3]);
}

TEST_F(BluetoothRecords, TheScanSettingHasItsDefaultsAndStoresNothing)
{
    auto scan = make<CKestaProfile_BTH_Scan>(10500);
    ASSERT_EQ(0, scan->initDefault());
    const auto& s = *static_cast<stIPC_bthscan_setting*>(scan->getStoreBuffPtr());
    EXPECT_EQ(0, s.scan_switch());
    EXPECT_EQ(5, s.req_time());
    EXPECT_EQ(10, s.max_results());
    EXPECT_EQ((std::vector<uint8_t>{0x33, 0x8B, 0x9E, 0}), bytesOf(s.lap(), 4));
    EXPECT_EQ(1, s.scan_flag());
    EXPECT_EQ(-1, kestainit_bthscan_setting(nullptr));

    ASSERT_EQ(0, scan->saveStore("inquiry"));
    const std::string path = stored("bthscan-setup", "inquiry");
    EXPECT_EQ((std::vector<std::string>{"port=bthport", "type=bthscan-setup", "version=1.0"}),
              kestatest::attributes(path, "data"));
    EXPECT_TRUE(kestatest::childElements(path).empty());

    stIPC_bthscan_setting& live = *static_cast<stIPC_bthscan_setting*>(scan->getStoreBuffPtr());
    live.set_req_time(77);
    // The element belongs to another profile, and the call still succeeds: for a scan setting only
    // the type and version decide, and no element is read.
    CDoc doc("<data type=\"bthscan-setup\" version=\"1.0\"><bthpair pair_timeout=\"9\"/></data>");
    EXPECT_EQ(0, scan->onLoadImpl(doc.data(), "x", "bthscan-setup", "1.0"));
    EXPECT_EQ(77, live.req_time()) << "loading reads nothing";
    // The same document is refused once the type passed in is not the scan setting's own.
    EXPECT_EQ(-1, scan->onLoadImpl(doc.data(), "x", "bthpair-setup", "1.0"));
    auto back = make<CKestaProfile_BTH_Scan>(10500);
    EXPECT_EQ(0, back->loadStore("inquiry"));
}

TEST_F(BluetoothRecords, APairWithoutKeyIsWrittenInOrderWithoutALinkKey)
{
    auto pair = make<CKestaProfile_BTH_Pair>(10501);
    ASSERT_EQ(0, pair->initDefault());
    EXPECT_EQ(30, pairOf(*pair).pair_timeout());
    EXPECT_EQ(1, pairOf(*pair).pair_authflag());
    EXPECT_EQ(1, pairOf(*pair).pair_masterflag());
    EXPECT_EQ(-1, pairOf(*pair).reserved0());
    pairOf(*pair).set_pair_bdaddr(kPhone);
    pairOf(*pair).set_pair_masterflag(0);
    // Placed in the record so that the zeros found after loading prove the key was left out of the
    // file.
    pairOf(*pair).set_pair_linkkey(kLinkKey);  // not stored without with_key
    ASSERT_EQ(0, pair->saveStore("phone"));
    const std::string path = stored("bthpair-setup", "phone");
    expectGolden("bthpair-setup.xml", qotest::readFile(path));
    // Without a link key the file needs no private mode; the next test finds 0600 on a file that
    // holds one.
    EXPECT_EQ(0666, pair->getStoreFileMode());

    auto back = make<CKestaProfile_BTH_Pair>(10501);
    ASSERT_EQ(0, back->loadStore("phone"));
    const stIPC_bthpair_setting& s = pairOf(*back);
    EXPECT_EQ(0, s.with_key());
    EXPECT_EQ(bytesOf(kPhone, 6), bytesOf(s.pair_bdaddr(), 6));
    EXPECT_EQ(std::vector<uint8_t>(16, 0), bytesOf(s.pair_linkkey(), 16));
    EXPECT_EQ(0, s.pair_masterflag());
    EXPECT_EQ(1, s.pair_authflag());
    EXPECT_EQ(-1, s.reserved0());
}

TEST_F(BluetoothRecords, ALinkKeyIsStoredSealedInAPrivateFileAndReadBack)
{
    auto pair = pairWithKey();
    ASSERT_EQ(0, pair->saveStore("keyed"));
    const std::string path = stored("bthpair-setup", "keyed");
    const std::vector<std::string> attrs = kestatest::attributes(path, "bthpair");
    // An assertion that leaves the test, since the loop below indexes order by the number of
    // attributes found.
    ASSERT_EQ(5u, attrs.size());
    const char* const order[] = {"pair_timeout=30", "pair_bdaddr=13:71:DA:7D:1A:00",
                                 "pair_linkkey=enc1:", "pair_authflag=on", "pair_masterflag=on"};
    // find must return 0, meaning the attribute starts with the expected text. A prefix is enough
    // for the link key, where only the enc1: mark is known beforehand.
    for (size_t i = 0; i < attrs.size(); ++i)
        EXPECT_EQ(0u, attrs[i].find(order[i])) << attrs[i];
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    // The mask drops the file-type bits and leaves the permissions.
    EXPECT_EQ(0600u, st.st_mode & 0777);

    auto back = make<CKestaProfile_BTH_Pair>(10501);
    ASSERT_EQ(0, back->loadStore("keyed"));
    EXPECT_EQ(1, pairOf(*back).with_key());
    EXPECT_EQ(bytesOf(kLinkKey, 16), bytesOf(pairOf(*back).pair_linkkey(), 16));
}

TEST_F(BluetoothRecords, ThePairReaderTakesOlderAndForeignTexts)
{
    // The attributes are pasted into a bthpair element; the other fields are the return value and
    // the record contents expected after reading it.
    struct SCase {
        const char* what;
        std::string attributes;
        int ret;
        int timeout;
        int withKey;
        std::vector<uint8_t> key;
    };
    const std::vector<uint8_t> none(16, 0);
    const std::vector<uint8_t> plainKey = bytesOf(kLinkKey, 16);
    // A plain key of 17 bytes is cut to its first 16, and one of 8 bytes counts as no key; neither
    // that nor a sealed key that does not open fails the load. An absent device is accepted, but a
    // malformed one returns -1 and leaves the time-out at 0 instead of its default 30. The display
    // form with dashes is malformed here.
    const std::vector<SCase> cases = {
        {"no pair_timeout", "pair_bdaddr=\"13:71:DA:7D:1A:00\"", 0, 30, 0, none},
        {"a timeout", "pair_timeout=\"12\"", 0, 12, 0, none},
        {"an older plain Base64 key", std::string("pair_linkkey=\"") + kLinkKeyBase64 + "\"", 0, 30, 1, plainKey},
        {"a Base64 key of 17 bytes", "pair_linkkey=\"WgECAwQFBgcICQoLDA0OpQE=\"", 0, 30, 1, plainKey},
        {"a Base64 key of 8 bytes", "pair_linkkey=\"WgECAwQFBgc=\"", 0, 30, 0, none},
        {"a sealed key that does not open", "pair_linkkey=\"enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\"", 0, 30, 0,
         none},
        {"no device", "", 0, 30, 0, none},
        {"three groups", "pair_bdaddr=\"13:71:DA\"", -1, 0, 0, none},
        {"no hex", "pair_bdaddr=\"zz:71:DA:7D:1A:00\"", -1, 0, 0, none},
        {"the display form", "pair_bdaddr=\"00-1A-7D-DA-71-13\"", -1, 0, 0, none},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        stIPC_bthpair_setting s;
        // Filled with 0xA5 so that a field the reader neither clears nor sets shows up in the
        // comparisons.
        std::memset(s.data(), 0xA5, stIPC_bthpair_setting::kSize);
        CDoc doc("<data><bthpair " + c.attributes + "/></data>");
        EXPECT_EQ(c.ret, mxml_load_bthpair_setting_v1(doc.data(), &s));
        EXPECT_EQ(c.timeout, s.pair_timeout());
        EXPECT_EQ(c.withKey, s.with_key());
        EXPECT_EQ(c.key, bytesOf(s.pair_linkkey(), 16));
        EXPECT_EQ(std::vector<uint8_t>(16, 0), bytesOf(s.reserved1(), 16)) << "the record is zeroed first";
        // reserved0 becomes -1 only on success; a failed read stops before that.
        if (c.ret == 0) {
            EXPECT_EQ(-1, s.reserved0());
            EXPECT_EQ(0, s.pair_authflag()) << "absent reads as off";
        }
    }
}

TEST_F(BluetoothRecords, AMalformedDeviceOrNoElementFailsTheLoad)
{
    // The time-out and the flag are well formed and only the address is too short, yet the whole
    // record has to come out as zeros.
    plant("bthpair-setup", "bad",
          "<?xml version=\"1.0\"?><data port=\"bthport\" type=\"bthpair-setup\" version=\"1.0\">"
          "<bthpair pair_timeout=\"40\" pair_bdaddr=\"13:71\" pair_authflag=\"on\"/></data>");
    auto pair = make<CKestaProfile_BTH_Pair>(10501);
    ASSERT_EQ(0, pair->initDefault());
    EXPECT_EQ(-1, storetest::runLogged("loadStore", [&] { return pair->loadStore("bad"); }).ret);
    EXPECT_TRUE(featuretest::isZero(pair->getStoreBuffPtr(), stIPC_bthpair_setting::kSize));
    EXPECT_FALSE(pair->isOBJValid());

    // These failures come before the record is touched, so its time-out of 55 survives, unlike the
    // malformed address above, which leaves a zeroed record.
    stIPC_bthpair_setting s;
    s.set_pair_timeout(55);
    CDoc other("<data><bthdial/></data>");
    EXPECT_EQ(-1, mxml_load_bthpair_setting_v1(other.data(), &s));
    EXPECT_EQ(-1, mxml_load_bthpair_setting_v1(nullptr, &s));
    EXPECT_EQ(-1, mxml_load_bthpair_setting_v1(other.data(), nullptr));
    EXPECT_EQ(55, s.pair_timeout()) << "unchanged";
    EXPECT_EQ(-1, mxml_save_bthpair_setting_v1(other.data(), nullptr));
    EXPECT_EQ(-1, mxml_save_bthpair_setting_v1(nullptr, &s));
}

TEST_F(BluetoothRecords, AKeySealedByAnotherUnitLoadsAsNoKey)
{
    auto pair = pairWithKey();
    ASSERT_EQ(0, pair->saveStore("foreign"));
    // The order matters: the file is sealed with the first key, which must be gone before the
    // second object loads it.
    replaceUnitKey(std::string(32, 'o'));
    auto back = make<CKestaProfile_BTH_Pair>(10501);
    const storetest::Outcome load = storetest::runLogged("loadStore", [&] { return back->loadStore("foreign"); });
    // A link key that cannot be opened is dropped together with its flag, and the load still
    // succeeds, so a caller has to look at with_key and not at the return value.
    ASSERT_EQ(0, load.ret);
    EXPECT_EQ(0, pairOf(*back).with_key());
    EXPECT_TRUE(featuretest::isZero(pairOf(*back).pair_linkkey(), 16));
    EXPECT_EQ(bytesOf(kPhone, 6), bytesOf(pairOf(*back).pair_bdaddr(), 6)) << "the rest loads";
}

TEST_F(BluetoothRecords, WithoutAUsableUnitKeyNoSecretIsWritten)
{
    std::filesystem::create_directories(at("home/kesta/etc"));
    // The key has its 32 bytes but is readable by others, and that mode alone makes it unusable
    // for sealing.
    qotest::writeFile(at("home/kesta/etc/kesta_secret.key"), std::string(32, 'k'), 0644);
    ::chmod(at("home/kesta/etc/kesta_secret.key").c_str(), 0644);
    auto pair = pairWithKey();
    EXPECT_EQ(-1, storetest::runLogged("saveStore", [&] { return pair->saveStore("open"); }).ret);
    // access returns nonzero when the file does not exist, so the failed save has left nothing
    // under that name.
    EXPECT_NE(0, ::access(stored("bthpair-setup", "open").c_str(), F_OK));
    auto dial = make<CKestaProfile_DialUp_BTH>(10101);
    ASSERT_EQ(0, dial->initDefault());
    dialOf(*dial).set_password("never-in-clear");
    EXPECT_EQ(-1, storetest::runLogged("saveStore", [&] { return dial->saveStore("open"); }).ret);
    EXPECT_NE(0, ::access(stored("network-setup", "open").c_str(), F_OK));
    // The unit key is still unusable and the link key bytes are still in the record; clearing the
    // flag is what lets the save go through.
    pairOf(*pair).set_with_key(0);
    EXPECT_EQ(0, pair->saveStore("open")) << "without a key nothing needs sealing";
}

TEST_F(BluetoothRecords, TheDialUpDefaultsArePresetsAndSettings)
{
    auto dial = make<CKestaProfile_DialUp_BTH>(10101);
    ASSERT_EQ(0, dial->initDefault());
    const stIPC_DialUp_setup& b = dialOf(*dial);
    EXPECT_EQ(0, b.provider_custom());
    EXPECT_EQ("Carrier", b.provider());
    EXPECT_EQ("internet", b.apn());
    EXPECT_EQ("user", b.username());
    EXPECT_EQ("", b.password()) << "no password is built in";
    EXPECT_EQ("*99***1#", b.dialstr());
    EXPECT_EQ(0, b.dnstype());
    EXPECT_EQ("192.0.2.53", dotted(b.dns_server1()));
    EXPECT_EQ("198.51.100.53", dotted(b.dns_server2()));
    // The 512 bytes from offset 336 to the end of the 848-byte record must be zero by default.
    EXPECT_TRUE(featuretest::isZero(b.data() + 336, 848 - 336));
    EXPECT_EQ(-1, kestainit_bthdialup_setting(nullptr));

    const struct {
        const char* setting;
        const char* value;
    } settings[] = {{"KESTA_BTH_DIAL_PROVIDER", "Lab Net"}, {"KESTA_BTH_DIAL_APN", "lab.apn"},
                    {"KESTA_BTH_DIAL_USER", "tester"},      {"KESTA_BTH_DIAL_PASSWORD", "lab-pw"},
                    {"KESTA_DIALUP_DNS1", "10.1.2.3"},      {"KESTA_DIALUP_DNS2", "no address"}};
    // The settings are read from the environment while the record is initialised. They are removed
    // right after that call so that later tests find the presets again.
    for (const auto& s : settings)
        ::setenv(s.setting, s.value, 1);
    stIPC_DialUp_setup set;
    kestainit_bthdialup_setting(&set);
    for (const auto& s : settings)
        ::unsetenv(s.setting);
    EXPECT_EQ("Lab Net", set.provider());
    EXPECT_EQ("lab.apn", set.apn());
    EXPECT_EQ("tester", set.username());
    EXPECT_EQ("lab-pw", set.password());
    EXPECT_EQ("10.1.2.3", dotted(set.dns_server1()));
    EXPECT_EQ("198.51.100.53", dotted(set.dns_server2())) << "a setting that is no address keeps its default";
}

// Starts from the presets, so the APN stays "internet" and the user "user". The provider and the
// password contain < and &, which have to be escaped in the file and come back unchanged.
stIPC_DialUp_setup phoneDialUp()
{
    stIPC_DialUp_setup b;
    kestainit_bthdialup_setting(&b);
    b.set_provider("Lab <Net>");
    b.set_dialstr("*99#");
    b.set_password("pin&secret");
    b.set_rfcomm_channel(7);
    b.set_bth_addr(kPhone);
    b.set_dnstype(1);
    return b;
}

TEST_F(BluetoothRecords, ADialUpProfileKeepsNumberAndPasswordEachInItsField)
{
    auto dial = make<CKestaProfile_DialUp_BTH>(10101);
    ASSERT_EQ(0, dial->initDefault());
    dialOf(*dial) = phoneDialUp();
    ASSERT_EQ(0, dial->saveStore("phone"));
    const std::string path = stored("network-setup", "phone");
    EXPECT_EQ((std::vector<std::string>{"port=bthport", "type=bthdial-setup", "version=1.0"}),
              kestatest::attributes(path, "data"));
    EXPECT_EQ(std::vector<std::string>{"bthdial"}, kestatest::childElements(path));
    const std::vector<std::string> attrs = kestatest::attributes(path, "bthdial");
    // The attributes in the order they must appear. The custom provider flag is written as on or
    // off but with_dns as a number, and the sealed password is known only by its enc1: mark.
    const char* const order[] = {"use_customprov=off",     "rfcomm_chan=7",          "bind_bdaddr=00-1A-7D-DA-71-13",
                                 "dial_srvprov=Lab <Net>", "dial_apn=internet",      "dial_username=user",
                                 "dial_password=enc1:",    "dial_phonenum=*99#",     "with_dns=1",
                                 "dns1_addr=192.0.2.53",   "dns2_addr=198.51.100.53"};
    ASSERT_EQ(11u, attrs.size());
    for (size_t i = 0; i < attrs.size(); ++i)
        EXPECT_EQ(0u, attrs[i].find(order[i])) << attrs[i];
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);

    auto back = make<CKestaProfile_DialUp_BTH>(10101);
    ASSERT_EQ(0, back->loadStore("phone"));
    EXPECT_EQ("*99#", dialOf(*back).dialstr());
    EXPECT_EQ("pin&secret", dialOf(*back).password());
    // Compares the complete records, so a field that was saved but not loaded, or landed in the
    // wrong place, fails here even without a check of its own.
    EXPECT_EQ(bytesOf(dialOf(*dial).data(), 848), bytesOf(dialOf(*back).data(), 848));
}

TEST_F(BluetoothRecords, WithoutAProviderTheRegistrationSetsTheCustomFlagAndDns)
{
    // There is no provider and no DNS address in this element, which is what the registration step
    // has to make up for. The device is given in display order and is stored reversed, as 1 to 6.
    CDoc doc("<data><bthdial use_customprov=\"off\" dial_apn=\"x\" rfcomm_chan=\"3\""
             " bind_bdaddr=\"06:05:04:03:02:01\" dial_password=\"older-plain\"/></data>");
    auto dial = make<CKestaProfile_DialUp_BTH>(10101);
    // Every byte is made nonzero first, so the zeros checked after the load must come from the
    // reader.
    std::memset(dial->getStoreBuffPtr(), 0xA5, 848);
    ASSERT_EQ(0, dial->onLoadImpl(doc.data(), "x", "bthdial-setup", "1.0"));
    // Refers to the live buffer, so the checks after onRegOBJMembers see what that call changed
    // without fetching the record again.
    const stIPC_DialUp_setup& b = dialOf(*dial);
    EXPECT_EQ("", b.provider());
    EXPECT_EQ(0, b.provider_custom());
    EXPECT_EQ(3, b.rfcomm_channel());
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 4, 5, 6}), bytesOf(b.bth_addr(), 6));
    EXPECT_EQ("older-plain", b.password()) << "an older plain password loads";
    EXPECT_EQ("0.0.0.0", dotted(b.dns_server1()));
    EXPECT_TRUE(featuretest::isZero(b.data() + 350, 848 - 350)) << "the whole block is zeroed first";
    // Loading leaves the custom flag at 0, as the file says, and the DNS servers at 0.0.0.0.
    // Registration then sets the flag because the provider is empty, and fills in the preset
    // servers.
    ASSERT_EQ(0, dial->onRegOBJMembers());
    EXPECT_EQ(1, b.provider_custom());
    EXPECT_EQ("192.0.2.53", dotted(b.dns_server1()));
    EXPECT_EQ("198.51.100.53", dotted(b.dns_server2()));

    CDoc named("<data><bthdial dial_srvprov=\"Lab\" dns1_addr=\"10.0.0.1\" dns2_addr=\"bogus\"/></data>");
    ASSERT_EQ(0, dial->onLoadImpl(named.data(), "x", "bthdial-setup", "1.0"));
    ASSERT_EQ(0, dial->onRegOBJMembers());
    EXPECT_EQ(0, b.provider_custom());
    EXPECT_EQ("10.0.0.1", dotted(b.dns_server1()));
    EXPECT_EQ("198.51.100.53", dotted(b.dns_server2())) << "an unreadable address stays 0 until registration";
}

TEST_F(BluetoothRecords, NoSecretInTheFilesTheReportOrALogAtDbg4)
{
    // Set before the objects are made and used, so that the saves and loads below run with the
    // most detailed log this test asks for.
    for (const char* v : kLevelVariables)
        ::setenv(v, "dbg4", 1);
    auto pair = pairWithKey();
    auto dial = make<CKestaProfile_DialUp_BTH>(10101);
    ASSERT_EQ(0, dial->initDefault());
    dialOf(*dial) = phoneDialUp();
    std::vector<std::string> seen;
    const storetest::Outcome savePair = storetest::runLogged("", [&] { return pair->saveStore("N"); });
    const storetest::Outcome saveDial = storetest::runLogged("", [&] { return dial->saveStore("N"); });
    ASSERT_EQ(0, savePair.ret);
    ASSERT_EQ(0, saveDial.ret);
    auto pairBack = make<CKestaProfile_BTH_Pair>(10501);
    auto dialBack = make<CKestaProfile_DialUp_BTH>(10101);
    const storetest::Outcome loadPair = storetest::runLogged("", [&] { return pairBack->loadStore("N"); });
    const storetest::Outcome loadDial = storetest::runLogged("", [&] { return dialBack->loadStore("N"); });
    ASSERT_EQ(0, loadPair.ret);
    ASSERT_EQ(0, loadDial.ret);
    // The secrets must really have been loaded, or their absence from the load logs and the
    // reports would prove nothing.
    EXPECT_EQ(1, pairOf(*pairBack).with_key());
    EXPECT_EQ("pin&secret", dialOf(*dialBack).password());
    EXPECT_NE(std::string::npos, savePair.log.find("done!(ret=0)")) << "the log was on";
    // Four logs, the two stored files and the two reports; index 6 is the pair's report, which
    // must not be empty.
    seen = {savePair.log,
            saveDial.log,
            loadPair.log,
            loadDial.log,
            qotest::readFile(stored("bthpair-setup", "N")),
            qotest::readFile(stored("network-setup", "N")),
            reportInto(*pairBack, "pair.html"),
            reportInto(*dialBack, "dial.html")};
    ASSERT_NE("", seen[6]);
    // Each text is searched for the password in plain and XML-escaped form, and for the link key
    // as Base64, as upper-case hex and by its first six bytes in lower-case hex.
    for (const std::string& where : seen) {
        EXPECT_EQ(std::string::npos, where.find("pin&secret")) << where;
        EXPECT_EQ(std::string::npos, where.find("pin&amp;secret")) << where;
        EXPECT_EQ(std::string::npos, where.find(kLinkKeyBase64)) << where;
        EXPECT_EQ(std::string::npos, where.find(kLinkKeyHex)) << where;
        EXPECT_EQ(std::string::npos, where.find("5a0102030405")) << where;
    }
    // The levels are not removed but left at "wrn" for the tests that follow in this process.
    for (const char* v : kLevelVariables)
        ::setenv(v, "wrn", 1);
}

TEST_F(BluetoothRecords, TheFileManagerCopiesHoldNoSecret)
{
    auto pair = pairWithKey();
    auto dial = make<CKestaProfile_DialUp_BTH>(10101);
    ASSERT_EQ(0, dial->initDefault());
    dialOf(*dial) = phoneDialUp();
    // Each profile gets its own name, because htmlCopy finds a copy by its name alone.
    ASSERT_EQ(0, pair->saveStore("copy1"));
    ASSERT_EQ(0, dial->saveStore("copy2"));
    for (const char* name : {"copy1", "copy2"}) {
        SCOPED_TRACE(name);
        const std::string copy = htmlCopy(name);
        ASSERT_NE("", copy);
        // "pin&" is also the beginning of the escaped form "pin&amp;secret", so one search covers
        // both.
        EXPECT_EQ(std::string::npos, copy.find("pin&")) << copy;
        EXPECT_EQ(std::string::npos, copy.find(kLinkKeyBase64)) << copy;
        EXPECT_EQ(std::string::npos, copy.find("<table")) << "the bare page of a profile";
    }
}

TEST_F(BluetoothRecords, AProfileRefusesAnotherTypeOrVersionAndChangesNothing)
{
    // The rows give the object type, then the type, version and element of the document. Some have
    // a wrong or empty type, some a wrong or empty version, and some only a foreign element. The
    // scan profile has no row of that last kind, since it does not look at elements.
    const featuretest::SRefusedDoc cases[] = {
        {10101, "ccarddial-setup", "1.0", "bthdial"},
        {10101, "bthdial-setup", "1.1", "bthdial"},
        {10101, "netsetup", "1.0", "bthdial"},
        {10101, "bthdial-setup", "1.0", "datacarddial"},
        {10101, "", "1.0", "bthdial"},
        {10501, "bthpair-setup", "", "bthpair"},
        {10501, "bthscan-setup", "1.0", "bthpair"},
        {10501, "bthpair-setup", "1.0", "bthdial"},
        {10500, "bthpair-setup", "1.0", "bthpair"},
        {10500, "bthscan-setup", "2.0", "bthpair"},
    };
    for (const featuretest::SRefusedDoc& c : cases) {
        SCOPED_TRACE(std::string(c.rootType) + " " + c.version + " " + c.element);
        std::unique_ptr<CStoreOBJ_base> obj(m_manager->allocStoreOBJ(kBthPort, c.type));
        // Gives the object a filled record, so there are contents to lose if a refused document
        // were applied after all.
        ASSERT_EQ(0, obj->initDefault());
        // The record sizes in bytes: 848 for dial-up, 64 for pair and 28 for scan. A changed
        // record layout has to be followed here.
        const uint32_t size = c.type == 10101 ? 848 : c.type == 10501 ? 64 : 28;
        // The attributes mix names from the pair and the dial-up element, so a profile that read
        // the document by mistake would find values it knows.
        featuretest::expectRefused(*obj, size, c, "pair_timeout=\"9\" dial_apn=\"other\" rfcomm_chan=\"9\"");
        EXPECT_EQ(-1, obj->onSaveImpl(static_cast<mxml_node_t*>(nullptr), "x"));
    }
}

}  // namespace
