// The data card's dial-up profile of port 1005, the twin of the Bluetooth
// phone's: its fresh values, its element without the phone's part, its
// registration step, and the documents each twin refuses.
#include "base/tests/support/BaseTestSupport.h"
#include "store/features/KestaBluetoothRecords.h"
#include "store/features/KestaDialUpRecords.h"
#include "store/features/KestaDialUpXml.h"
#include "store/features/tests/support/FeatureTestSupport.h"
#include "store/features/tests/support/VoipTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using featuretest::CDoc;
using featuretest::isZero;

constexpr int kDataCardPort = 1005;

class DataCardDialUp : public kestatest::KestaFixture {
protected:
    std::unique_ptr<CStoreOBJ_base> make(int port = kDataCardPort)
    {
        return std::unique_ptr<CStoreOBJ_base>(m_manager->allocStoreOBJ(port, 10101));
    }
    std::string stored(const std::string& name) const
    {
        return at("home/kesta/kesta-prof/dcardport/network-setup/" + name);
    }
};

stIPC_DialUp_setup& cardDialOf(CStoreOBJ_base& obj)
{
    return *static_cast<stIPC_DialUp_setup*>(obj.getStoreBuffPtr());
}

std::string dottedQuad(const uint8_t* a)
{
    return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." + std::to_string(a[3]);
}

std::vector<uint8_t> blockBytes(CStoreOBJ_base& obj)
{
    const auto* at = static_cast<const uint8_t*>(obj.getStoreBuffPtr());
    return std::vector<uint8_t>(at, at + stIPC_DialUp_setup::kSize);
}

TEST_F(DataCardDialUp, AFreshProfileHasTheCardsAccessAndNoPasswordOrNumber)
{
    auto card = make();
    ASSERT_NE(nullptr, dynamic_cast<CKestaProfile_DialUp_Dcard*>(card.get()));
    ASSERT_EQ(0, card->initDefault());
    const stIPC_DialUp_setup& b = cardDialOf(*card);
    EXPECT_EQ("9rvup", b.apn());
    EXPECT_EQ("9rvup", b.username());
    EXPECT_EQ("", b.password());
    EXPECT_EQ("", b.dialstr());
    EXPECT_EQ("", b.provider());
    EXPECT_EQ(0, b.provider_custom()) << "the registration leaves it";
    EXPECT_EQ(0, b.dnstype());
    EXPECT_EQ("192.0.2.53", dottedQuad(b.dns_server1()));
    EXPECT_EQ("198.51.100.53", dottedQuad(b.dns_server2()));
    EXPECT_TRUE(isZero(b.data() + 336, 848 - 336));
    EXPECT_EQ(-1, kestainit_dcarddialup_setting(nullptr));
}

TEST_F(DataCardDialUp, WithoutDnsAttributesBothReadZeroAndTheRegistrationFillsThem)
{
    CDoc doc("<data><datacarddial use_customprov=\"off\" dial_apn=\"lab\" rfcomm_chan=\"5\""
             " bind_bdaddr=\"06-05-04-03-02-01\"/></data>");
    auto card = make();
    std::memset(card->getStoreBuffPtr(), 0xA5, stIPC_DialUp_setup::kSize);
    ASSERT_EQ(0, card->onLoadImpl(doc.data(), "x", "ccarddial-setup", "1.0"));
    const stIPC_DialUp_setup& b = cardDialOf(*card);
    EXPECT_EQ("0.0.0.0", dottedQuad(b.dns_server1()));
    EXPECT_EQ("0.0.0.0", dottedQuad(b.dns_server2()));
    EXPECT_EQ("lab", b.apn());
    EXPECT_EQ("", b.provider());
    EXPECT_TRUE(isZero(b.data() + 336, 848 - 336)) << "the phone's part is neither read nor kept";
    ASSERT_EQ(0, card->onRegOBJMembers());
    EXPECT_EQ("192.0.2.53", dottedQuad(b.dns_server1()));
    EXPECT_EQ("198.51.100.53", dottedQuad(b.dns_server2()));
    EXPECT_EQ(0, b.provider_custom()) << "unlike the Bluetooth twin";
}

TEST_F(DataCardDialUp, SavedAndLoadedItKeepsItsBlockAndWritesNoPhonePart)
{
    auto card = make();
    ASSERT_EQ(0, card->initDefault());
    stIPC_DialUp_setup& b = cardDialOf(*card);
    b.set_provider_custom(1);
    b.set_provider("Lab & Co");
    b.set_dialstr("*99#");
    b.set_password("card-secret");
    b.set_dnstype(2);
    ASSERT_EQ(0, card->saveStore("lab"));
    const std::string path = stored("lab");
    EXPECT_EQ((std::vector<std::string>{"port=dcardport", "type=ccarddial-setup", "version=1.0"}),
              kestatest::attributes(path, "data"));
    const std::vector<std::string> attrs = kestatest::attributes(path, "datacarddial");
    const char* const order[] = {"use_customprov=on",   "dial_srvprov=Lab & Co", "dial_apn=9rvup",
                                 "dial_username=9rvup", "dial_password=enc1:",   "dial_phonenum=*99#",
                                 "with_dns=2",          "dns1_addr=192.0.2.53",  "dns2_addr=198.51.100.53"};
    ASSERT_EQ(9u, attrs.size());
    for (size_t i = 0; i < attrs.size(); ++i)
        EXPECT_EQ(0u, attrs[i].find(order[i])) << attrs[i];
    const std::string text = qotest::readFile(path);
    EXPECT_EQ(std::string::npos, text.find("card-secret")) << text;
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);

    auto back = make();
    ASSERT_EQ(0, back->loadStore("lab"));
    EXPECT_EQ("*99#", cardDialOf(*back).dialstr());
    EXPECT_EQ("card-secret", cardDialOf(*back).password());
    EXPECT_EQ(blockBytes(*card), blockBytes(*back));
}

TEST_F(DataCardDialUp, EachTwinRefusesTheOthersTypeAndAnotherVersion)
{
    struct SCase {
        int port;
        const char* rootType;
        const char* version;
        const char* element;
    };
    const SCase cases[] = {
        {kDataCardPort, "bthdial-setup", "1.0", "datacarddial"},   {kDataCardPort, "bthdial-setup", "1.0", "bthdial"},
        {kDataCardPort, "ccarddial-setup", "1.1", "datacarddial"}, {kDataCardPort, "ccarddial-setup", "1.0", "bthdial"},
        {kDataCardPort, "ccarddial-setup", "", "datacarddial"},    {1004, "ccarddial-setup", "1.0", "bthdial"},
        {1004, "ccarddial-setup", "1.0", "datacarddial"},          {1004, "bthdial-setup", "1.1", "bthdial"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + " " + c.rootType + " " + c.version + " " + c.element);
        auto obj = make(c.port);
        ASSERT_EQ(0, obj->initDefault());
        const std::vector<uint8_t> before = blockBytes(*obj);
        CDoc doc(std::string("<data type=\"") + c.rootType + "\" version=\"" + c.version + "\"><" + c.element +
                 " dial_apn=\"other\" dial_phonenum=\"123\"/></data>");
        EXPECT_EQ(-1, obj->onLoadImpl(doc.data(), "x", c.rootType, c.version));
        EXPECT_EQ(before, blockBytes(*obj)) << "the block is unchanged";
    }
    EXPECT_EQ(-1, mxml_load_dcarddialup_setting_v1(nullptr, &cardDialOf(*make())));
    EXPECT_EQ(-1, mxml_save_dcarddialup_setting_v1(nullptr, &cardDialOf(*make())));
    CDoc doc("<data/>");
    EXPECT_EQ(-1, mxml_save_dcarddialup_setting_v1(doc.data(), nullptr));
}

TEST_F(DataCardDialUp, ACutDocumentFailsItsLoadAndLeavesTheFile)
{
    auto card = make();
    ASSERT_EQ(0, card->initDefault());
    ASSERT_EQ(0, card->saveStore("whole"));
    const std::string text = qotest::readFile(stored("whole"));
    qotest::writeFile(stored("cut"), text.substr(0, text.size() / 2), 0600);
    auto other = make();
    EXPECT_EQ(-1, storetest::runLogged("loadStore", [&] { return other->loadStore("cut"); }).ret);
    EXPECT_TRUE(isZero(other->getStoreBuffPtr(), stIPC_DialUp_setup::kSize));
    EXPECT_EQ(text.substr(0, text.size() / 2), qotest::readFile(stored("cut")));
    EXPECT_EQ(0, other->loadStore("whole"));
    EXPECT_EQ("9rvup", cardDialOf(*other).apn());
}

}  // namespace
