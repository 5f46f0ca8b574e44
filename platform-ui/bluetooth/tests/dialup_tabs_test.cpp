// The dial-up tabs of port 1004: the provider box's items and the item the
// block shows, a preset after "Custom" and "Custom" after a preset, the
// pairing applied again on a profile load, and the port tab's channel and
// address edits.
#include "platform-ui/bluetooth/KestaDialUp_BTHSetup.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CComboBox.h"
#include "store/StoreWire.h"
#include "store/features/KestaBthHelpers.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace bthtest;

namespace {

using Net = CKestaDialUpNet_BTHSetup;
using Port = CKestaDialUpPort_BTHSetup;

class DialUpTabs : public BthShellTest {
protected:
    void SetUp() override
    {
        BthShellTest::SetUp();
        CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1004);
        if (!net && g_pKestaClient->addNetClient(1004, 0) == 0)
            net = g_pKestaClient->getNetClientOBJ(1004);
        ASSERT_NE(nullptr, net);
        m_profile = net->getStoreOBJ_NetSetup();
        ASSERT_NE(nullptr, m_profile);
        m_block = m_profile->getPtr_DialUp();
        *m_block = stIPC_DialUp_setup{};
        m_profile->forceOBJModified(0);
    }
    Net* openNet()
    {
        return dynamic_cast<Net*>(openTab([] { return new Net("Bluetooth dialup setup", 1004); }));
    }
    Port* openPort()
    {
        return dynamic_cast<Port*>(openTab([] { return new Port("Bluetooth Port", 1004); }));
    }
    void pairWith(const std::vector<std::vector<uint8_t>>& services)
    {
        const int32_t n = static_cast<int32_t>(services.size());
        for (int32_t i = 0; i < n; ++i)
            feed(20503, pairReport(0, 1, 1, kPairedPhone, n, i, services[size_t(i)]));
    }
    static std::vector<std::pair<int, std::string>> items(CWnd* w)
    {
        std::vector<std::pair<int, std::string>> out;
        auto* box = dynamic_cast<CComboBox*>(w);
        for (int i = 0; box && i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            box->getItemByIndex(&item, i);
            out.emplace_back(item.id, item.text ? item.text : "");
        }
        return out;
    }
    static int current(CWnd* w)
    {
        int id = -1;
        if (auto* box = dynamic_cast<CComboBox*>(w))
            box->getCurItem(&id, nullptr);
        return id;
    }
    void type(CTabControl* tab, int id, const char* text)
    {
        tab->setChildCaption(id, text);
        tab->onCommand(static_cast<unsigned>(id), 0xEF11, nullptr);
        pump();
    }
    CKestaProfile_NetSetup* m_profile = nullptr;
    stIPC_DialUp_setup* m_block = nullptr;
};

TEST_F(DialUpTabs, TheProviderBoxHoldsFivePresetsThenCustom)
{
    Net* tab = openNet();
    ASSERT_NE(nullptr, tab);
    const std::vector<std::pair<int, std::string>> want = {{1, "Carrier"},    {2, "Provider 2"}, {3, "Provider 3"},
                                                           {4, "Provider 4"}, {5, "Provider 5"}, {0, "Custom"}};
    EXPECT_EQ(want, items(tab->getChild(Net::IDC_PROVIDER)));
    // The port's stored default is the dial-up record's: the first preset.
    EXPECT_EQ("Carrier", m_block->provider());
    EXPECT_EQ(1, current(tab->getChild(Net::IDC_PROVIDER)));
}

TEST_F(DialUpTabs, TheItemShownFollowsTheBlocksFlagAndName)
{
    const struct {
        int32_t custom;
        const char* name;
        int value;
    } cases[] = {{0, "Provider 3", 3}, {0, "Carrier", 1}, {0, "Nobody", 0}, {1, "Provider 3", 0}, {0, "", 0}};
    Net* tab = openNet();
    ASSERT_NE(nullptr, tab);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_block->set_provider_custom(c.custom);
        m_block->set_provider(c.name);
        EXPECT_EQ(c.value, tab->providerValue());
        tab->onInitProviderBox(tab->getChild(Net::IDC_PROVIDER));
        EXPECT_EQ(c.value, current(tab->getChild(Net::IDC_PROVIDER)));
    }
    EXPECT_FALSE(m_profile->isOBJModified()) << "showing the item changes nothing";
}

TEST_F(DialUpTabs, APresetAfterCustomWritesItsTextsAndCustomKeepsThem)
{
    Net* tab = openNet();
    ASSERT_NE(nullptr, tab);
    m_block->set_provider_custom(1);
    m_block->set_provider("Custom");
    m_block->set_apn("own.apn");
    m_block->set_username("me");
    m_block->set_password("secret");
    m_block->set_dialstr("*99#");
    m_profile->forceOBJModified(0);
    tab->onInitChild();
    EXPECT_EQ(0, current(tab->getChild(Net::IDC_PROVIDER)));

    // The box's report goes through the base tab: marked and refilled.
    tab->onCommand(Net::IDC_PROVIDER, 2, nullptr);
    pump();
    EXPECT_EQ(0, m_block->provider_custom());
    EXPECT_EQ("Provider 2", m_block->provider());
    EXPECT_EQ("internet", m_block->apn());
    EXPECT_EQ("", m_block->username());
    EXPECT_EQ("", m_block->password());
    EXPECT_EQ("*99***1#", m_block->dialstr());
    EXPECT_TRUE(m_profile->isOBJModified());
    EXPECT_EQ("internet", caption(tab, 103));
    EXPECT_EQ(2, current(tab->getChild(Net::IDC_PROVIDER)));

    tab->onCommand(Net::IDC_PROVIDER, 1, nullptr);
    pump();
    EXPECT_EQ("Carrier", m_block->provider());
    EXPECT_EQ("user", m_block->username());
    EXPECT_EQ("user", m_block->password()) << "the user text is the password too";

    m_profile->forceOBJModified(0);
    int modified = -1, recreate = -1;
    EXPECT_EQ(0, tab->onProviderChange(0, &modified, &recreate));
    EXPECT_EQ(1, modified);
    EXPECT_EQ(0, recreate);
    EXPECT_EQ(1, m_block->provider_custom());
    EXPECT_EQ("Custom", m_block->provider());
    EXPECT_EQ("internet", m_block->apn());
    EXPECT_EQ("user", m_block->username());
    EXPECT_EQ("user", m_block->password());
    EXPECT_EQ("*99***1#", m_block->dialstr());
}

TEST_F(DialUpTabs, TheFirstPresetIsTheDialUpRecordsSettings)
{
    ::setenv("KESTA_BTH_DIAL_PROVIDER", "Field Carrier", 1);
    ::setenv("KESTA_BTH_DIAL_APN", "field.apn", 1);
    const Net::SPreset p = Net::preset(1);
    ::unsetenv("KESTA_BTH_DIAL_PROVIDER");
    ::unsetenv("KESTA_BTH_DIAL_APN");
    EXPECT_EQ("Field Carrier", p.provider);
    EXPECT_EQ("field.apn", p.apn);
    EXPECT_EQ("user", p.user);
    EXPECT_EQ("Carrier", Net::preset(1).provider);
    EXPECT_EQ("", Net::preset(0).provider);
    EXPECT_EQ("", Net::preset(6).provider);
}

TEST_F(DialUpTabs, AProfileLoadAppliesADialUpPhonesPairingOnly)
{
    Net* tab = openNet();
    ASSERT_NE(nullptr, tab);
    m_block->set_rfcomm_channel(9);
    m_block->set_bth_addr(_bth_str_to_bdaddr("AA-BB-CC-DD-EE-FF"));
    int modified = -1, recreate = -1;

    // Paired, but no dial-up service: the stored values stay.
    pairWith({serviceRecord({{0x19, kSerialPort, {}}}, 1, 1)});
    EXPECT_EQ(0, tab->onProfileChange(&modified, &recreate));
    EXPECT_EQ(0, modified);
    EXPECT_EQ(1, recreate);
    EXPECT_EQ(9, m_block->rfcomm_channel());
    EXPECT_STREQ("AA-BB-CC-DD-EE-FF", _bth_bdaddr_to_str(m_block->bth_addr()));

    reset();
    pairWith({serviceRecord({{0x19, kSerialPort, {}}}, 1, 1), serviceRecord({{0x19, kDialUp, {}}}, 1, 3)});
    EXPECT_EQ(0, tab->onProfileChange(&modified, &recreate));
    EXPECT_EQ(3, m_block->rfcomm_channel());
    EXPECT_EQ(0, std::memcmp(m_block->bth_addr(), kPairedPhone, 6));
}

TEST_F(DialUpTabs, ThePortTabStoresTheChannelAndAddressUnmarked)
{
    m_block->set_rfcomm_channel(4);
    m_block->set_bth_addr(kPairedPhone);
    Port* tab = openPort();
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ("4", caption(tab, Port::IDC_CHANNEL));
    EXPECT_EQ("01-02-03-04-05-06", caption(tab, Port::IDC_ADDRESS));
    const struct {
        const char* text;
        int32_t stored;
        const char* shown;
    } channels[] = {{" +7abc", 7, "7"},
                    {"x", 0, "0"},
                    {"12", 12, "12"},
                    {"31", 12, "12"},
                    {"-1", 12, "12"},
                    {"30", 30, "30"},
                    {"99999999999999999999", 30, "30"},
                    {"0", 0, "0"}};
    for (const auto& c : channels) {
        SCOPED_TRACE(c.text);
        type(tab, Port::IDC_CHANNEL, c.text);
        EXPECT_EQ(c.stored, m_block->rfcomm_channel());
        EXPECT_EQ(c.shown, caption(tab, Port::IDC_CHANNEL));
    }
    type(tab, Port::IDC_ADDRESS, "11:22:33:44:55:66");
    EXPECT_EQ("11-22-33-44-55-66", caption(tab, Port::IDC_ADDRESS));
    type(tab, Port::IDC_ADDRESS, "11-22-33-44-55");
    EXPECT_EQ(std::string(6, '\0'), std::string(reinterpret_cast<const char*>(m_block->bth_addr()), 6));
    EXPECT_EQ("00-00-00-00-00-00", caption(tab, Port::IDC_ADDRESS));
    EXPECT_FALSE(m_profile->isOBJModified()) << "the port tab marks nothing";
    // Other ids and codes are not edits.
    type(tab, 103, "5");
    tab->setChildCaption(Port::IDC_CHANNEL, "5");
    tab->onCommand(Port::IDC_CHANNEL, 1, nullptr);
    EXPECT_EQ(0, m_block->rfcomm_channel());
}

}  // namespace
