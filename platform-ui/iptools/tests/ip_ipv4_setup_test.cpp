// The IPv4 set-up tab of the network set-up tab and its VLAN sub-tab, on
// the real Setup tab of page 31101: the rows of each sub-page by the block,
// what each report stores, the gateway check, the automatic DHCP options,
// the tag rows and their edits, and the block a connect then sends.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_IPV4Setup.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_VLANSetup.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/IpSetupXml.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <arpa/inet.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// The code under which the address, option and tag edits take over their text; another code leaves
// the stored value alone.
constexpr unsigned kEntered = EDITN_CHANGED;

// Gives the four bytes in network order, as the block stores addresses. The result of inet_pton is
// not looked at, so pass well-formed text only.
std::vector<uint8_t> v4(const char* text)
{
    std::vector<uint8_t> a(4);
    inet_pton(AF_INET, text, a.data());
    return a;
}

std::vector<uint8_t> bytesOf(const uint8_t* at, int n)
{
    return std::vector<uint8_t>(at, at + n);
}

// Holds pointers to the client's stored block, so a test can prepare values before the page opens,
// change them behind the tab, and read what a report has stored.
class Ipv4Setup : public IpToolsTest {
protected:
    // Page 31101 on the management port in IPv4 mode, the block prepared.
    void start(const std::function<void(stIPC_IPV4_setup&)>& prepare = {})
    {
        // An ASSERT that fails in here ends only this function, as GoogleTest defines it; the
        // calling test goes on.
        m_net = addClient(1002, 1);
        ASSERT_NE(nullptr, m_net);
        // Resets the settings kept for the page, so a second start within one test does not begin
        // with what the first one left.
        if (m_net->getUISettings())
            *m_net->getUISettings() = stIPC_IPTOOLS_uiprof{};
        m_profile = m_net->getStoreOBJ_NetSetup();
        ASSERT_NE(nullptr, m_profile);
        m_block = m_profile->getPtr_IPv4();
        // The defaults an initialised profile holds.
        *m_block = stIPC_IPV4_setup{};
        // Defaults go in before prepare runs, so a case needs to state only what differs from
        // them. The other order would overwrite its values.
        ASSERT_EQ(0, ip_init_ipv4(m_block, 1002));
        if (prepare)
            prepare(*m_block);
        // Cleared after the preparation, so that a mark found later comes from opening the page or
        // from a report, not from the set-up.
        m_profile->forceOBJModified(0);
        ASSERT_NE(nullptr, open(1002));
        ASSERT_NE(nullptr, tab());
    }
    CKestaIpTools_NetSetup* net()
    {
        CWnd* setup = m_page ? m_page->getChild(105) : nullptr;
        return setup ? dynamic_cast<CKestaIpTools_NetSetup*>(setup->getChild(31)) : nullptr;
    }
    // Walks down from the page on each call instead of keeping a pointer, and gives null when a
    // link is missing.
    CKestaIpTools_IPV4Setup* tab()
    {
        CKestaIpTools_NetSetup* n = net();
        return n ? dynamic_cast<CKestaIpTools_IPV4Setup*>(n->getChild(CKestaIpTools_NetSetup::IDC_MODETAB)) : nullptr;
    }
    // Present on the second sub-page only. Call it again after a change of the tag count, since
    // that rebuilds the parent's children.
    CKestaIpTools_VLANSetup* vlan()
    {
        CKestaIpTools_IPV4Setup* t = tab();
        return t ? dynamic_cast<CKestaIpTools_VLANSetup*>(t->getChild(CKestaIpTools_IPV4Setup::IDC_VLAN)) : nullptr;
    }
    // Collects the direct children with ids 1 to 999; the controls inside the VLAN sub-tab are
    // therefore not in the set of its parent. A null window gives an empty set, the same as a
    // window without controls.
    static std::set<int> ids(CWnd* w)
    {
        std::set<int> out;
        for (CWnd* c = w ? w->getNextChild(nullptr) : nullptr; c; c = w->getNextChild(c))
            if (c->getID() > 0 && c->getID() < 1000)
                out.insert(c->getID());
        return out;
    }
    // An empty string also results when the call leaves the buffer untouched, as it may for a
    // missing control.
    static std::string caption(CTabControl* t, int id)
    {
        char text[512] = "";
        t->getChildCaption(id, text, sizeof text);
        return text;
    }
    // Returns the chosen item's id, not its position; -1 stays when nothing is written.
    static int current(CTabControl* t, int id)
    {
        int item = -1, index = -1;
        t->getChildCurItem(id, &item, &index);
        return item;
    }
    // Item ids in the order of the box. Anything that is not a combo box, null included, gives an
    // empty list.
    static std::vector<int> items(CWnd* w)
    {
        std::vector<int> out;
        auto* box = dynamic_cast<CComboBox*>(w);
        for (int i = 0; box && i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            box->getItemByIndex(&item, i);
            out.push_back(item.id);
        }
        return out;
    }
    // A combo's choice or an edit's new text, as the control reports it.
    void choose(CTabControl* t, int id, int value)
    {
        // The second argument carries the chosen item id. Calling the handler directly also lets a
        // test report an id that the box does not contain.
        t->onCommand(id, static_cast<unsigned>(value), nullptr);
        settle();
    }
    void enter(CTabControl* t, int id, const char* text)
    {
        // The text must be in the control before the report, because the report itself carries
        // none and the handler reads it from there.
        t->setChildCaption(id, text);
        t->onCommand(id, kEntered, nullptr);
        settle();
    }
    void page(int index)
    {
        // The move is reported from the page now shown, so asking for that same page is a change
        // from n to n.
        tab()->onSubHBoxChange(tab()->getSubPage(), index);
        settle();
    }
    // The port's last Ethernet status: its first word and the MAC at 20.
    void portStatus(int state)
    {
        // Only the low byte of the state is written and the other bytes stay zero, so use values
        // from 0 to 255. It needs the client that start() sets.
        std::vector<uint8_t> status(28, 0);
        status[0] = static_cast<uint8_t>(state);
        const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
        std::copy(mac, mac + 6, status.begin() + 20);
        std::copy(status.begin(), status.end(), m_net->getPortResultPtr(nullptr)->wire);
    }
    // Gives an empty string when the popup or its text child is absent, so a comparison with the
    // full message also proves that the dialog exists.
    std::string infoText(int id)
    {
        CDialog* d = popup(id);
        char text[512] = "";
        if (CWnd* child = d ? d->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
            child->getCaption(text, sizeof text);
        return text;
    }
    // The log lines at the info level while `run` runs.
    static std::string logOf(const std::function<void()>& run)
    {
        // The level is global, so it is saved here and put back after the run; otherwise later
        // tests would log at the raised level. GoogleTest allows one stderr capture at a time, so
        // calls must not be nested.
        const int32_t level = __quor_log_level;
        __quor_log_level = 2;
        testing::internal::CaptureStderr();
        run();
        const std::string log = testing::internal::GetCapturedStderr();
        __quor_log_level = level;
        return log;
    }

    // All three are set by start() and null before it. The block is reached through the profile,
    // so it is the very memory the tab edits.
    CKestaNetClient* m_net = nullptr;
    CKestaProfile_NetSetup* m_profile = nullptr;
    stIPC_IPV4_setup* m_block = nullptr;
};

void makeStatic(stIPC_IPV4_setup& b)
{
    b.set_type(2);
}

// ---- the rows ----

TEST_F(Ipv4Setup, TheNetworkSetupTabMakesItAsTheModeTabOverTheProfile)
{
    start();
    EXPECT_EQ(0, tab()->getSubPage());
    // This local hides the fixture's helper of the same name, hence the qualified calls below.
    int current = -1, count = -1;
    tab()->getSubHBoxInfo(&current, &count);
    EXPECT_EQ(0, current);
    EXPECT_EQ(2, count);
    EXPECT_EQ(1, tab()->isWithSubHBox());
    EXPECT_EQ(1, tab()->isWithDHCPv4Unicast());
    // The fresh profile: DHCP, gateway and DNS on.
    EXPECT_EQ(1, Ipv4Setup::current(tab(), 101));
    EXPECT_EQ(1, Ipv4Setup::current(tab(), 102));
    EXPECT_EQ(0, Ipv4Setup::current(tab(), 103));
    EXPECT_EQ(1, Ipv4Setup::current(tab(), 106));
}

TEST_F(Ipv4Setup, RowsFollowTheAddressTypeAndSwitches)
{
    // The switches nest: with_gwdns off hides 107 to 111 whatever the others say, while gw_switch
    // off hides only the address 108 and a DNS count of 0 only 110 and 111. The boxes 107 and 109
    // stay, so the user can turn them on again.
    const struct {
        const char* what;
        int type, gwdns, gw, dns;
        std::set<int> shown;
    } cases[] = {
        {"DHCP: mode and renewal, never gateway or DNS", 1, 1, 1, 2, {101, 102, 103, 106}},
        {"static, gateway and DNS disabled", 2, 0, 1, 2, {101, 104, 105, 106}},
        {"static, gateway off, no DNS", 2, 1, 0, 0, {101, 104, 105, 106, 107, 109}},
        {"static, primary DNS only", 2, 1, 1, 1, {101, 104, 105, 106, 107, 108, 109, 110}},
        {"static, both DNS servers", 2, 1, 1, 2, {101, 104, 105, 106, 107, 108, 109, 110, 111}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start([&](stIPC_IPV4_setup& b) {
            b.set_type(c.type);
            b.set_with_gwdns(c.gwdns);
            b.set_gw_switch(c.gw);
            b.set_dns_num(c.dns);
        });
        EXPECT_EQ(c.shown, ids(tab()));
        // The page is closed before the next case, because rows are chosen when the page is built
        // and start() opens it anew.
        m_page->closePage(1);
        settle();
    }
}

TEST_F(Ipv4Setup, ControlsShowTheStoredValues)
{
    start([](stIPC_IPV4_setup& b) {
        b.set_type(2);
        b.set_dns_num(2);
        // Writes the four address bytes straight into the block, with no setter between.
        inet_pton(AF_INET, "10.1.2.3", b.ip_addr());
        inet_pton(AF_INET, "255.255.0.0", b.ip_mask());
        inet_pton(AF_INET, "10.1.0.1", b.gw_addr());
        inet_pton(AF_INET, "10.1.0.53", b.dns_server1());
        inet_pton(AF_INET, "10.1.0.54", b.dns_server2());
    });
    EXPECT_EQ(2, current(tab(), 101));
    EXPECT_EQ("10.1.2.3", caption(tab(), 104));
    EXPECT_EQ("255.255.0.0", caption(tab(), 105));
    EXPECT_EQ(1, current(tab(), 107));
    EXPECT_EQ("10.1.0.1", caption(tab(), 108));
    EXPECT_EQ(2, current(tab(), 109));
    EXPECT_EQ("10.1.0.53", caption(tab(), 110));
    EXPECT_EQ("10.1.0.54", caption(tab(), 111));
}

TEST_F(Ipv4Setup, WithoutUnicastTheModeBoxHasBroadcastOnly)
{
    // Overrides nothing but the unicast answer, so a difference in box 102 can come only from
    // that.
    class CNoUnicast : public CKestaIpTools_IPV4Setup {
    public:
        using CKestaIpTools_IPV4Setup::CKestaIpTools_IPV4Setup;
        int isWithDHCPv4Unicast() override { return 0; }
    };
    start();
    // Makes sure the flag starts at 1, so the 0 found below shows that building the tab cleared it
    // in the profile.
    ASSERT_EQ(1, m_block->with_dhcp_unicast());
    auto* t = new CNoUnicast("Setup", 1002, m_profile);
    ASSERT_TRUE(t->createWindow(0, 0, 400, 300, 77, net(), WS_VISIBLE, 0));
    settle();
    EXPECT_EQ(std::vector<int>{0}, items(t->getChild(102)));
    EXPECT_EQ(0, m_block->with_dhcp_unicast());
    EXPECT_EQ((std::vector<int>{0, 1}), items(tab()->getChild(102))) << "this class offers both";
}

TEST_F(Ipv4Setup, WithoutAProfileThereAreNoControls)
{
    start();
    // A null profile leaves the tab without a block. It must still open, take reports for ids it
    // has not created, and answer a gateway check.
    auto* t = new CKestaIpTools_IPV4Setup("Setup", 1002, nullptr);
    ASSERT_TRUE(t->createWindow(0, 0, 400, 300, 77, net(), WS_VISIBLE, 0));
    settle();
    EXPECT_EQ(std::set<int>{}, ids(t));
    EXPECT_EQ(-1, t->onInitChild());
    t->onCommand(101, 2, nullptr);
    t->onCommand(104, kEntered, nullptr);
    // 0 is the answer for a gateway that is not accepted. The cast is there because the parameter
    // is a plain char pointer.
    EXPECT_EQ(0, t->checkGateWayAddress(const_cast<char*>("192.168.0.1")));
}

TEST_F(Ipv4Setup, ASubPageChangeRebuildsFromTheStoredValues)
{
    start();
    // 61 is the VLAN sub-tab, which belongs to the second sub-page.
    EXPECT_EQ(0u, ids(tab()).count(61));
    // Changed behind the tab's back: the next build shows it.
    m_block->set_with_dhcpopt_hostname(1);
    m_block->set_dhcpopt_hostname("bench-7");
    page(1);
    EXPECT_EQ(1, tab()->getSubPage());
    // 205, 207 and 208 are missing because the client identifier is automatic (204 instead of the
    // manual 205) and the FQDN option is off.
    EXPECT_EQ((std::set<int>{61, 201, 202, 203, 204, 206, 209, 210}), ids(tab()));
    EXPECT_EQ("bench-7", caption(tab(), 202));
    EXPECT_NE(nullptr, vlan());
    // Outside the two pages, or the page shown: nothing.
    page(2);
    page(-1);
    page(1);
    EXPECT_EQ(1, tab()->getSubPage());
    // Written directly to the block, so nothing is rebuilt yet; the page change that follows makes
    // the static rows appear.
    m_block->set_type(2);
    page(0);
    EXPECT_EQ(0, tab()->getSubPage());
    EXPECT_EQ(1u, ids(tab()).count(104));
    // A static setup's second page holds the VLAN tags alone.
    page(1);
    EXPECT_EQ(std::set<int>{61}, ids(tab()));
}

// ---- what a report stores ----

TEST_F(Ipv4Setup, ChoicesStoreAndRebuildOrRefresh)
{
    start();
    // Static comes first, since the rows of 107, 109 and 106's other dependents exist only for
    // that type.
    choose(tab(), 101, 2);
    EXPECT_EQ(2, m_block->type());
    EXPECT_EQ(1, m_profile->isOBJModified());
    EXPECT_EQ(1u, ids(tab()).count(104)) << "rebuilt for static";
    choose(tab(), 109, 2);
    EXPECT_EQ(2, m_block->dns_num());
    EXPECT_EQ(1u, ids(tab()).count(111));
    choose(tab(), 107, 0);
    EXPECT_EQ(0, m_block->gw_switch());
    EXPECT_EQ(0u, ids(tab()).count(108));
    choose(tab(), 106, 0);
    EXPECT_EQ(0, m_block->with_gwdns());
    EXPECT_EQ(0u, ids(tab()).count(109));
    // An id the box does not offer changes nothing.
    m_profile->forceOBJModified(0);
    // The mark was cleared just before, so a 0 afterwards shows that neither report reached the
    // profile.
    choose(tab(), 101, 3);
    choose(tab(), 109, 5);
    EXPECT_EQ(2, m_block->type());
    EXPECT_EQ(2, m_block->dns_num());
    EXPECT_EQ(0, m_profile->isOBJModified());
    // Back to DHCP, the type whose page has the renewal and unicast boxes.
    choose(tab(), 101, 1);
    choose(tab(), 103, 1);
    EXPECT_EQ(1, m_block->with_dhcp_renew());
    choose(tab(), 102, 0);
    EXPECT_EQ(0, m_block->with_dhcp_unicast());
}

TEST_F(Ipv4Setup, AddressEditsStoreWhatParsesAndShowTheStoredValueElse)
{
    start(makeStatic);
    // The edit runs inside the capture, as the log line is written while the report is handled.
    std::string log = logOf([&] { enter(tab(), 104, "10.0.0.7"); });
    EXPECT_EQ(v4("10.0.0.7"), bytesOf(m_block->ip_addr(), 4));
    EXPECT_NE(std::string::npos, log.find("IP addr changed to \"10.0.0.7\"")) << log;
    EXPECT_EQ(1, m_profile->isOBJModified());
    enter(tab(), 105, "255.0.0.0");
    EXPECT_EQ(v4("255.0.0.0"), bytesOf(m_block->ip_mask(), 4));
    // A second server is chosen first; with fewer, edit 111 is not on the page.
    choose(tab(), 109, 2);
    enter(tab(), 110, "8.8.4.4");
    enter(tab(), 111, "9.9.9.9");
    EXPECT_EQ(v4("8.8.4.4"), bytesOf(m_block->dns_server1(), 4));
    EXPECT_EQ(v4("9.9.9.9"), bytesOf(m_block->dns_server2(), 4));

    const struct {
        int id;
        const char* text;
        const char* shown;
    } refused[] = {{104, "10.0.0", "10.0.0.7"},
                   {104, "10.0.0.256", "10.0.0.7"},
                   {105, "mask", "255.0.0.0"},
                   {110, "", "8.8.4.4"},
                   {111, "9.9.9.9.9", "9.9.9.9"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        m_profile->forceOBJModified(0);
        log = logOf([&] { enter(tab(), r.id, r.text); });
        EXPECT_EQ(r.shown, caption(tab(), r.id));
        EXPECT_EQ(0, m_profile->isOBJModified());
        EXPECT_EQ(std::string::npos, log.find("IP addr changed")) << log;
    }
    EXPECT_EQ(v4("10.0.0.7"), bytesOf(m_block->ip_addr(), 4));
    // A report other than a new text is not one to store.
    tab()->setChildCaption(104, "10.9.9.9");
    // The caption has changed but the code is 0, so the new text must not reach the block.
    tab()->onCommand(104, 0, nullptr);
    EXPECT_EQ(v4("10.0.0.7"), bytesOf(m_block->ip_addr(), 4));
}

TEST_F(Ipv4Setup, TheGatewayIsCheckedAgainstTheAddressAndMask)
{
    start(makeStatic);
    // The refused gateways and the expected message are worked out from these two defaults, so a
    // change to either must fail here first.
    ASSERT_EQ(v4("192.168.0.101"), bytesOf(m_block->ip_addr(), 4));
    ASSERT_EQ(v4("255.255.255.0"), bytesOf(m_block->ip_mask(), 4));
    for (const char* gateway : {"192.168.0.0", "192.168.0.255", "192.168.0.101"}) {
        SCOPED_TRACE(gateway);
        m_profile->forceOBJModified(0);
        enter(tab(), 108, gateway);
        const std::string message = std::string("Invalid gateway setting ") + gateway +
                                    " for 192.168.0.101 with netmask 255.255.255.0, gateway can not be network "
                                    "address 192.168.0.0 or network broadcast address 192.168.0.255 or ip address "
                                    "192.168.0.101.";
        CDialog* d = popup(30072);
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(message, infoText(30072));
        char title[64] = "";
        d->getCaption(title, sizeof title);
        EXPECT_STREQ("Warning", title);
        EXPECT_EQ(nullptr, d->getChild(IDOK)) << "no buttons";
        // A refusal leaves three things as they were: the stored gateway, the shown text and the
        // modified mark.
        EXPECT_EQ(v4("192.168.0.1"), bytesOf(m_block->gw_addr(), 4));
        EXPECT_EQ("192.168.0.1", caption(tab(), 108));
        EXPECT_EQ(0, m_profile->isOBJModified());
        // It closes by itself after 5 s.
        kit_test_advance_ticks(490);
        settle();
        EXPECT_NE(nullptr, popup(30072));
        kit_test_advance_ticks(20);
        settle();
        EXPECT_EQ(nullptr, popup(30072));
    }
    // One below the broadcast address, so the last host of the network is accepted.
    enter(tab(), 108, "192.168.0.254");
    EXPECT_EQ(v4("192.168.0.254"), bytesOf(m_block->gw_addr(), 4));
    EXPECT_EQ(nullptr, popup(30072));
    EXPECT_EQ(1, m_profile->isOBJModified());
    enter(tab(), 108, "192.168.0.1");
    EXPECT_EQ(v4("192.168.0.1"), bytesOf(m_block->gw_addr(), 4));
    // A text that is no address: refused without the warning.
    enter(tab(), 108, "gateway");
    EXPECT_EQ(nullptr, popup(30072));
    EXPECT_EQ("192.168.0.1", caption(tab(), 108));
}

TEST_F(Ipv4Setup, WithAHostMaskOnlyTheAddressItselfIsRefused)
{
    start([](stIPC_IPV4_setup& b) {
        b.set_type(2);
        inet_pton(AF_INET, "255.255.255.255", b.ip_mask());
    });
    // Writable arrays, because the check takes a plain char pointer.
    char address[] = "192.168.0.101", other[] = "192.168.0.0", broadcast[] = "192.168.0.255";
    EXPECT_EQ(1, tab()->checkGateWayAddress(other));
    EXPECT_EQ(1, tab()->checkGateWayAddress(broadcast));
    // Looked at before the refused address is tried, as that one opens the dialog.
    EXPECT_EQ(nullptr, popup(30072));
    EXPECT_EQ(0, tab()->checkGateWayAddress(address));
    EXPECT_NE(std::string::npos, infoText(30072).find("network address 192.168.0.101 or network broadcast address "
                                                      "192.168.0.101 or ip address 192.168.0.101."));
}

// ---- the DHCP options ----

TEST_F(Ipv4Setup, TheAutomaticClientIdentifierIsTheMacOfAConnectedStatus)
{
    start();
    const struct {
        const char* what;
        // Only a first word of 6 gives data: the byte 1 and then the six MAC bytes, seven in all.
        // Another state gives length 0 but still returns 0.
        int state;
        std::vector<uint8_t> data;
    } cases[] = {{"status word 6", 6, {0x01, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}}, {"word 5", 5, {}}, {"none", 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        portStatus(c.state);
        // Starts at -1, so a 0 found later was written by the call and is not left over.
        int length = -1;
        unsigned char data[64] = {};
        EXPECT_EQ(0, tab()->getDefDHCPOptClientID(&length, data));
        ASSERT_EQ(static_cast<int>(c.data.size()), length);
        EXPECT_EQ(c.data, bytesOf(data, length));
        // Both outputs may be null.
        EXPECT_EQ(0, tab()->getDefDHCPOptClientID(nullptr, nullptr));
    }
    // "Auto" shows it on the second page.
    portStatus(6);
    // The status is set before this build, so the automatic row already finds the MAC.
    page(1);
    EXPECT_EQ(1, current(tab(), 203));
    EXPECT_EQ("01-00-1A-2B-3C-4D-5E", caption(tab(), 204));
}

TEST_F(Ipv4Setup, ManualWithNothingStoredCopiesTheAutomaticValue)
{
    // A stored identifier counts from 2 up to 64 bytes, the size of the field. Lengths 0, 1 and 65
    // are replaced by the automatic value, which is empty without a status; length 2 keeps AA-BB.
    const struct {
        const char* what;
        int state;
        int storedLength;
        std::string shown;
        int length;
    } cases[] = {
        {"status with the MAC", 6, 0, "01-00-1A-2B-3C-4D-5E", 7},
        {"one stored byte counts as none", 6, 1, "01-00-1A-2B-3C-4D-5E", 7},
        {"a stored length outside the field counts as none", 6, 65, "01-00-1A-2B-3C-4D-5E", 7},
        {"no status", 0, 0, "", 0},
        {"two stored bytes stay", 6, 2, "AA-BB", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start([&](stIPC_IPV4_setup& b) {
            b.set_dhcpopt_clientid_len(c.storedLength);
            b.dhcpopt_clientid()[0] = 0xAA;
            b.dhcpopt_clientid()[1] = 0xBB;
        });
        portStatus(c.state);
        page(1);
        // Item 2 is manual: it turns the option on, sets the manual flag and shows edit 205 in
        // place of 204.
        choose(tab(), 203, 2);
        EXPECT_EQ(1, m_block->with_dhcpopt_clientid());
        EXPECT_EQ(1, m_block->dhcpopt_clientid_man());
        EXPECT_EQ(c.length, m_block->dhcpopt_clientid_len());
        EXPECT_EQ(1u, ids(tab()).count(205));
        EXPECT_EQ(c.shown, caption(tab(), 205));
        EXPECT_EQ(1, m_profile->isOBJModified());
        m_page->closePage(1);
        settle();
    }
}

TEST_F(Ipv4Setup, OptionModesSwitchTheirRows)
{
    start();
    page(1);
    // 0 turns the option off and 1 makes it automatic, with the value in 204. Adding the two
    // counts below checks that neither value row is left.
    choose(tab(), 203, 0);
    EXPECT_EQ(0, m_block->with_dhcpopt_clientid());
    EXPECT_EQ(0u, ids(tab()).count(204) + ids(tab()).count(205));
    choose(tab(), 203, 1);
    EXPECT_EQ(1, m_block->with_dhcpopt_clientid());
    EXPECT_EQ(0, m_block->dhcpopt_clientid_man());
    EXPECT_EQ(1u, ids(tab()).count(204));
    choose(tab(), 206, 1);
    EXPECT_EQ(1, m_block->with_dhcpopt_clientfqdn());
    EXPECT_EQ(1u, ids(tab()).count(207));
    // Three zero bytes and then the name in ASCII, from 4B for K to 32 for 2: 18 bytes in all.
    EXPECT_EQ("00-00-00-4B-65-73-74-61-2D-55-4E-49-54-2D-31-30-30-32", caption(tab(), 207)) << "Kesta-UNIT-1002";
    choose(tab(), 201, 1);
    EXPECT_EQ(1u, ids(tab()).count(202));
    choose(tab(), 209, 0);
    EXPECT_EQ(0u, ids(tab()).count(210));
    choose(tab(), 209, 1);
    enter(tab(), 210, "bench class");
    EXPECT_EQ("bench class", m_block->dhcpopt_vendorclassid());
    // 70 characters go in and 63 are kept; the rest is cut off, not refused.
    enter(tab(), 202, std::string(70, 'h').c_str());
    EXPECT_EQ(std::string(63, 'h'), m_block->dhcpopt_hostname()) << "at most 63 characters";
}

TEST_F(Ipv4Setup, HexEditsStoreEnoughBytesOnly)
{
    start([](stIPC_IPV4_setup& b) {
        b.set_with_dhcpopt_clientid(1);
        b.set_dhcpopt_clientid_man(1);
        // Fills the field to its last byte, the longest text the edit has to show.
        b.set_dhcpopt_clientid_len(64);
        for (int i = 0; i < 64; ++i)
            b.dhcpopt_clientid()[i] = static_cast<uint8_t>(i);
        b.set_with_dhcpopt_clientfqdn(1);
        b.set_dhcpopt_clientfqdn_man(1);
    });
    page(1);
    // 64 bytes: 64 pairs and 63 dashes.
    EXPECT_EQ(191u, caption(tab(), 205).size());
    EXPECT_EQ("00-01-02", caption(tab(), 205).substr(0, 8));

    // Pairs without dashes are read too. Of the 100 bytes the first 64 are stored and the others
    // dropped.
    std::string pairs;
    for (int i = 0; i < 100; ++i)
        pairs += "7E";
    enter(tab(), 205, pairs.c_str());
    EXPECT_EQ(64, m_block->dhcpopt_clientid_len());
    EXPECT_EQ(std::vector<uint8_t>(64, 0x7E), bytesOf(m_block->dhcpopt_clientid(), 64));

    // An identifier needs two bytes and an FQDN four, one more than its three leading zeros.
    // \"01\" and \"00-00-41\" are thus too short, and \"1-02\" fails on its single digit.
    const struct {
        int id;
        const char* text;
        int stored;  // the length after it (-1: unchanged)
    } cases[] = {
        {205, "1-02", -1}, {205, "01", -1}, {205, "01-0A", 2}, {208, "00-00-41", -1}, {208, "00-00-41-42", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Read afresh for each case, since an accepted text changes the length the next one starts
        // from: 64 before \"01-0A\", 2 after it.
        const int before = c.id == 205 ? m_block->dhcpopt_clientid_len() : m_block->dhcpopt_clientfqdn_len();
        m_profile->forceOBJModified(0);
        enter(tab(), c.id, c.text);
        const int after = c.id == 205 ? m_block->dhcpopt_clientid_len() : m_block->dhcpopt_clientfqdn_len();
        EXPECT_EQ(c.stored < 0 ? before : c.stored, after);
        EXPECT_EQ(1, m_profile->isOBJModified()) << "every report of the hex edits marks the profile";
        if (c.stored < 0) {
            EXPECT_NE(c.text, caption(tab(), c.id)) << "the stored value shows again";
        }
    }
    // What the last accepted text for each edit left behind; the refused ones in between did not
    // disturb it.
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0x0A}), bytesOf(m_block->dhcpopt_clientid(), 2));
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0x41, 0x42}), bytesOf(m_block->dhcpopt_clientfqdn(), 4));
    EXPECT_EQ("00-00-41-42", caption(tab(), 208));
}

TEST_F(Ipv4Setup, TheAutomaticFqdnFitsItsField)
{
    // The length is three bytes plus the host name, capped at 64. A name of 10 gives 13 and one of
    // 61 just fits; 63 would need 66, so its last two characters are left out.
    const struct {
        size_t name;
        int length;
    } cases[] = {{0, 3}, {10, 13}, {61, 64}, {63, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start([&](stIPC_IPV4_setup& b) { b.set_dhcpopt_hostname(std::string(c.name, 'n').c_str()); });
        int length = -1;
        // Eight bytes more than the field, filled with a pattern, so a write past byte 63 would
        // show.
        unsigned char data[64 + 8];
        std::fill(std::begin(data), std::end(data), 0xEE);
        tab()->getDefDHCPOptClientFQDN(&length, data);
        EXPECT_EQ(c.length, length);
        EXPECT_EQ((std::vector<uint8_t>{0, 0, 0}), bytesOf(data, 3));
        EXPECT_EQ(std::vector<uint8_t>(static_cast<size_t>(length - 3), 'n'), bytesOf(data + 3, length - 3));
        EXPECT_EQ(0xEE, data[64]) << "nothing past the field";
        m_page->closePage(1);
        settle();
    }
    // "Manual" with nothing stored copies it.
    start([](stIPC_IPV4_setup& b) { b.set_dhcpopt_hostname(std::string(63, 'q').c_str()); });
    page(1);
    choose(tab(), 206, 2);
    EXPECT_EQ(64, m_block->dhcpopt_clientfqdn_len());
    // Index 63 is the last byte of the field, so the copy fills it to the end.
    EXPECT_EQ('q', m_block->dhcpopt_clientfqdn()[63]);
    // The fields after it untouched.
    EXPECT_EQ(1, m_block->with_dhcpopt_vendorclassid());
    EXPECT_EQ("Kesta-DHCP-Client", m_block->dhcpopt_vendorclassid());
}

// ---- the VLAN sub-tab ----

TEST_F(Ipv4Setup, VlanSetupHeightIsOneRowUpToOneTag)
{
    const int row = g_stUIScheme.rowHeight;
    const struct {
        int count, rows;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.rows * row, CKestaIpTools_VLANSetup::getSetupHeight(c.count));
    }
}

TEST_F(Ipv4Setup, TwoTagsFromOffRebuildTheParentWithTheStoredTags)
{
    start();
    page(1);
    ASSERT_NE(nullptr, vlan());
    EXPECT_EQ(std::set<int>{150}, ids(vlan()));
    EXPECT_EQ(0, current(vlan(), 150));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), items(vlan()->getChild(150)));
    m_profile->forceOBJModified(0);
    choose(vlan(), 150, 2);
    EXPECT_EQ(2, m_block->vlan_num());
    EXPECT_EQ(1, m_profile->isOBJModified());
    // Fetched again, because the new count has made the parent rebuild its children.
    ASSERT_NE(nullptr, vlan());
    // Each tag adds two ids after the count box: an odd one for the VLAN id and the even one after
    // it for the priority.
    EXPECT_EQ((std::set<int>{150, 151, 152, 153, 154}), ids(vlan()));
    for (int id : {151, 153})
        EXPECT_EQ("244", caption(vlan(), id));
    for (int id : {152, 154})
        EXPECT_EQ("0", caption(vlan(), id));
    RECT rc{0, 0, 0, 0};
    vlan()->getClientRect(&rc);
    // The sub-tab's own window has grown with the count, from one row to two.
    EXPECT_EQ(2 * g_stUIScheme.rowHeight, rc.bottom - rc.top);

    // Off keeps the tags; one tag shows them again.
    enter(vlan(), 151, "100");
    // Turning the tags off sets the count only. The 100 entered before stays in the block and is
    // shown once a tag is asked for again.
    choose(vlan(), 150, 0);
    EXPECT_EQ(std::set<int>{150}, ids(vlan()));
    choose(vlan(), 150, 1);
    EXPECT_EQ((std::set<int>{150, 151, 152}), ids(vlan()));
    EXPECT_EQ("100", caption(vlan(), 151));
}

TEST_F(Ipv4Setup, ANewCountAsksTheParentForOneRebuild)
{
    class CCountingParent : public CTabControl {
    public:
        // The cast gives the null pointer its type and so picks the constructor that takes a
        // _QUOR_CTRLDATA.
        CCountingParent() : CTabControl("parent", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)) {}
        // Counts the request and then passes it on, so the parent still behaves as a normal tab
        // control.
        int onRecreateChild(int deleteAll) override
        {
            ++rebuilds;
            return CTabControl::onRecreateChild(deleteAll);
        }
        int rebuilds = 0;
    };
    start();
    // A block of the test's own: the sub-tab works on the two pointers it is given, so the count
    // lands here and not in the profile's block.
    stIPC_IPV4_setup block;
    ip_put_vlans(&block, 0, std::vector<st8021Q_VlanInfo>(4).data());
    auto* parent = new CCountingParent;
    ASSERT_TRUE(parent->createWindow(0, 0, 400, 200, 78, net(), WS_VISIBLE, 0));
    auto* sub = new CKestaIpTools_VLANSetup("VLAN Setup", m_profile, block.wire + stIPC_IPV4_setup::vlan_num_offset,
                                            reinterpret_cast<st8021Q_VlanInfo*>(block.vlan_tags()));
    ASSERT_TRUE(sub->createWindow(0, 0, 400, 40, 61, parent, WS_VISIBLE, 0));
    settle();
    // Taken after settling, so rebuilds that belong to opening the windows are not counted.
    const int before = parent->rebuilds;
    // A count the box does not offer, or an id past the tags: nothing.
    sub->onCommand(150, 3, nullptr);
    // Four tags use ids up to 150 + 2 * 4 = 158, so 159 is the first that belongs to none.
    sub->onCommand(159, kEntered, nullptr);
    settle();
    EXPECT_EQ(before, parent->rebuilds);
    EXPECT_EQ(0, block.vlan_num());
    sub->onCommand(150, 2, nullptr);
    // The request travels through the message queue, so the number has not moved yet; it rises by
    // one when settle() handles it.
    EXPECT_EQ(before, parent->rebuilds) << "posted";
    settle();
    EXPECT_EQ(before + 1, parent->rebuilds);
    EXPECT_EQ(2, block.vlan_num());
}

TEST_F(Ipv4Setup, StoredCountsOutsideTheBoxShowClampedRows)
{
    // The rows follow the count held between 0 and 4, so 3 ends at id 156 and 4, 5 and 7 all end
    // at 158. The box has only 0, 1 and 2, so a larger count selects nothing, while -1 shows as 0.
    const struct {
        int stored;
        std::set<int> shown;
        int item;  // the count box's choice (-1: none)
    } cases[] = {
        {3, {150, 151, 152, 153, 154, 155, 156}, -1},
        {4, {150, 151, 152, 153, 154, 155, 156, 157, 158}, -1},
        {5, {150, 151, 152, 153, 154, 155, 156, 157, 158}, -1},
        {7, {150, 151, 152, 153, 154, 155, 156, 157, 158}, -1},
        {-1, {150}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        start([&](stIPC_IPV4_setup& b) { b.set_vlan_num(c.stored); });
        page(1);
        ASSERT_NE(nullptr, vlan());
        EXPECT_EQ(c.shown, ids(vlan()));
        EXPECT_EQ(c.item, current(vlan(), 150));
        // The limit applies to the rows alone; building them does not write the held value back.
        EXPECT_EQ(c.stored, m_block->vlan_num()) << "only the user's choice changes it";
        m_page->closePage(1);
        settle();
    }
}

TEST_F(Ipv4Setup, TagEditsStoreInRangeValues)
{
    start([](stIPC_IPV4_setup& b) { b.set_vlan_num(4); });
    page(1);
    auto tag = [this](int i) {
        // The tags lie one after another in the block, kSize bytes apart. The pointer is worked
        // out on each call, so it reads what the last edit stored.
        return reinterpret_cast<const st8021Q_VlanInfo*>(m_block->vlan_tags() + i * st8021Q_VlanInfo::kSize);
    };
    m_profile->forceOBJModified(0);
    // The tag is (id - 151) / 2 with the remainder dropped: 154 is the priority of tag 1 and 157
    // the VLAN id of tag 3.
    enter(vlan(), 154, "5");
    EXPECT_EQ(5, tag(1)->priority());
    EXPECT_EQ(1, m_profile->isOBJModified());
    enter(vlan(), 157, "4095");
    EXPECT_EQ(4095, tag(3)->vlanid());
    enter(vlan(), 151, "0");
    EXPECT_EQ(0, tag(0)->vlanid());
    // The protocol has no edit here, and storing the id next to it must leave it at 0.
    EXPECT_EQ(0, tag(0)->protocol());

    // VLAN ids run from 0 to 4095 and priorities from 0 to 7. The log tells which was refused, 11
    // for an id and 12 for a priority, and a text without a number is refused like one out of
    // range.
    const struct {
        int id;
        const char* text;
        const char* ret;
        const char* shown;
    } refused[] = {{157, "4096", "done!(ret=11)", "4095"},
                   {152, "8", "done!(ret=12)", "0"},
                   {153, "-1", "done!(ret=11)", "244"},
                   {153, "vlan", "done!(ret=11)", "244"},
                   {156, "", "done!(ret=12)", "0"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        m_profile->forceOBJModified(0);
        const std::string log = logOf([&] { enter(vlan(), r.id, r.text); });
        EXPECT_NE(std::string::npos, log.find(r.ret)) << log;
        EXPECT_EQ(r.shown, caption(vlan(), r.id));
        EXPECT_EQ(0, m_profile->isOBJModified());
    }
    // Read from the block itself, since a restored caption alone would not prove that the stored
    // tags were left alone.
    EXPECT_EQ(4095, tag(3)->vlanid());
    EXPECT_EQ(0, tag(0)->priority());
    EXPECT_EQ(244, tag(1)->vlanid());
}

// ---- connecting with the block ----

TEST_F(Ipv4Setup, AConnectAfterTheEditsSendsTheBlock)
{
    start();
    choose(tab(), 101, 2);
    enter(tab(), 104, "192.168.0.101");
    // The broadcast address is refused here, so the gateway that is sent must come from the next
    // edit.
    enter(tab(), 108, "192.168.0.255");
    enter(tab(), 108, "192.168.0.1");
    page(1);
    choose(vlan(), 150, 2);
    enter(vlan(), 153, "300");
    enter(vlan(), 154, "3");
    // Noted before connecting, so the wait below cannot be met by a unit received earlier.
    const uint64_t from = m_daemons->NextSeq();
    ASSERT_EQ(0, m_net->netConnect(0, nullptr));
    daemonsim::test::SReceivedUnit unit;
    ASSERT_TRUE(m_daemons->WaitFor(10108, 5000, &unit, from));
    // The block of 412 bytes follows the first 32 bytes of the unit, so the offsets below count
    // from there.
    EXPECT_EQ(32u + 412u, unit.length);
    const std::vector<uint8_t> bytes = m_daemons->UnitBytes(unit.seq);
    ASSERT_EQ(32u + 412u, bytes.size());
    const uint8_t* block = bytes.data() + 32;
    EXPECT_EQ(v4("192.168.0.101"), bytesOf(block + 372, 4));
    EXPECT_EQ(v4("192.168.0.1"), bytesOf(block + 384, 4));
    EXPECT_EQ(shelltest::words({2}), bytesOf(block, 4));
    EXPECT_EQ(shelltest::words({2}), bytesOf(block + 12, 4));
    // Two tags of three words each, in the order protocol, priority, VLAN id. The first keeps its
    // defaults 0, 0, 244; the second carries the edits of 154 and 153 as 0, 3, 300.
    EXPECT_EQ(shelltest::words({0, 0, 244, 0, 3, 300}), bytesOf(block + 16, 24));
}

}  // namespace
