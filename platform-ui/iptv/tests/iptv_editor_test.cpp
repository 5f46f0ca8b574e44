// The IPTV channel editor over the analysis profile: the address type and
// what it does to the host, the checked host and port (stored as the
// numbers read), the warnings and their one box, the path edit, the stream
// boxes, and a loaded profile.
#include "gui/framework/CInfoDialog.h"
#include "platform-ui/iptv/KestaIPTV_Setup.h"
#include "platform-ui/iptv/KestaIPTV_Setup_Editor.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstring>

using namespace iptvtest;

namespace {

// The notification code on which the editor reads an edit's text. With another code the record
// keeps its old value, as the path test shows.
constexpr unsigned kEditDone = 61201;

// Works on the editor that the page shows when it opens. What the editor stores is read from
// m_setup, and what it displays is read from its controls.
class IptvEditor : public IptvTest {
protected:
    void SetUp() override
    {
        IptvTest::SetUp();
        m_page = openPage();
        ASSERT_NE(nullptr, m_page);
        // The port in IPv4 mode with its own address 10.1.2.3.
        CKestaNetClient* net = m_page->m_pNetClient;
        ASSERT_NE(nullptr, net);
        // Set before the result is fetched, because the pointer is then cast to the IPv4 record.
        net->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_IPV4);
        auto* status = static_cast<stIPC_IPV4_result*>(net->getNetResultPtr(nullptr));
        ASSERT_NE(nullptr, status);
        const uint8_t own[4] = {10, 1, 2, 3};
        std::memcpy(status->ipaddr(), own, 4);
        // Points into the profile's own buffer, so a test sees what the editor stored. It can also
        // change the record behind the editor's back, which does not mark the profile as modified.
        m_setup = static_cast<stIPTV_analys_setup*>(m_page->m_pIptvClient->getProfileOBJ_analys()->getStoreBuffPtr());
        m_editor = editor();
        ASSERT_NE(nullptr, m_editor);
    }
    // Looks up the editor afresh: child 102 of the Setup tab 101. The result is null when the tab
    // is missing or the child is of another type.
    CKestaIPTV_Setup_Editor* editor()
    {
        CWnd* setup = m_page->getChild(101);
        return setup ? dynamic_cast<CKestaIPTV_Setup_Editor*>(setup->getChild(102)) : nullptr;
    }
    CStoreOBJ_base* profile() { return m_page->m_pIptvClient->getProfileOBJ_analys(); }
    std::string caption(int id)
    {
        char text[256] = "";
        m_editor->getChildCaption(id, text, sizeof text);
        return text;
    }
    // Gives -1 for a missing control, which matches neither of the expected values 0 and 1.
    int readOnly(int id) { return m_editor->getChild(id) ? m_editor->getChild(id)->isReadOnly() : -1; }
    // The user's text in an edit, then its edit-done notification.
    void type(int id, const char* text)
    {
        // Setting the caption does not store anything; the record changes on the notification that
        // follows.
        m_editor->setChildCaption(id, text);
        m_editor->onCommand(id, kEditDone, nullptr);
        settle();
    }
    // Gives an empty string when the dialog is not open or has no text control, so a missing
    // warning fails the text comparison without a crash.
    std::string infoText(int id)
    {
        CDialog* d = m_frame->getPopupDialog(id);
        char text[256] = "";
        if (CWnd* child = d ? d->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
            child->getCaption(text, sizeof text);
        return text;
    }
    // For a selection box the command's code is the id of the chosen item.
    void choose(int id, int item)
    {
        m_editor->onCommand(id, item, nullptr);
        settle();
    }
    CKestaIPTVTestPage* m_page = nullptr;
    stIPTV_analys_setup* m_setup = nullptr;
    CKestaIPTV_Setup_Editor* m_editor = nullptr;
};

TEST_F(IptvEditor, TheAddressTypeSetsTheHostAndWhetherItIsEditable)
{
    // Type 1 is multicast: it puts in a default group address and leaves the host open for
    // editing. Type 0 is unicast, with the port's own address and a locked edit.
    choose(102, 1);
    EXPECT_EQ(1, m_setup->connect_type());
    EXPECT_EQ("239.255.0.11", m_setup->url_host());
    EXPECT_EQ("239.255.0.11", caption(103));
    EXPECT_EQ(0, readOnly(103));
    choose(102, 0);
    EXPECT_EQ(0, m_setup->connect_type());
    EXPECT_EQ(1, readOnly(103));
    EXPECT_EQ("10.1.2.3", m_setup->url_host()) << "the port's own address";
    EXPECT_EQ("10.1.2.3", caption(103));
    // Without the IPv4 status a unicast host stays.
    m_page->m_pNetClient->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_IPV6);
    m_setup->set_url_host("10.9.9.9");
    m_editor->onMaintain(0);
    EXPECT_EQ("10.9.9.9", m_setup->url_host());
}

TEST_F(IptvEditor, AMulticastHostIsCheckedAndStoredAsItsNumbers)
{
    choose(102, 1);
    const struct {
        const char* typed;
        const char* stored;
        bool warned;
    } cases[] = {{"224.1.1.1", "224.1.1.1", false},
                 {"192.168.1.10", "224.1.1.1", true},
                 {"239.2.3.4xyz", "239.2.3.4", false},
                 {"224.1.1.1 ; rm -rf /", "224.1.1.1", false},
                 {"abc", "224.1.1.1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared in each pass, so the flag checked below was set by this entry and not by an
        // earlier one.
        profile()->forceOBJModified(0);
        type(103, c.typed);
        EXPECT_EQ(c.stored, m_setup->url_host());
        EXPECT_EQ(c.stored, caption(103)) << "the edit shows the record again";
        EXPECT_EQ(c.warned, m_frame->getPopupDialog(111) != nullptr);
        EXPECT_EQ(1, profile()->isOBJModified()) << "also when refused";
        if (CDialog* d = m_frame->getPopupDialog(111)) {
            EXPECT_EQ("It's not multicast address, please try again.\n", infoText(111));
            // Closed before the next row, which would otherwise find this box and count it as its
            // own warning.
            CDialog::closeDialog(d, 0, 0);
            settle();
        }
    }
}

TEST_F(IptvEditor, AUnicastHostIsTakenOnlyWhenItIsAnAddressAndNeverWarns)
{
    // Outside IPv4 mode the port's own address does not replace the typed one.
    m_page->m_pNetClient->getStoreOBJ_NetSetup()->setNetMode(KESTA_NETMODE_IPV6);
    choose(102, 0);
    type(103, "10.0.0.1xyz");
    EXPECT_EQ("10.0.0.1", m_setup->url_host());
    // 300 does not fit in an address byte, so the entry is refused and the host before it stays,
    // without a warning.
    type(103, "300.1.1.1");
    EXPECT_EQ("10.0.0.1", m_setup->url_host());
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(111));
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(110));
}

TEST_F(IptvEditor, ThePortIsCheckedAndStoredAsItsNumber)
{
    // These rows build on each other too: 70000 is above 65535 and leaves the port of the first
    // row, and -1 leaves the 0 stored before it. Leading zeros vanish because the number is
    // stored, not the text.
    const struct {
        const char* typed;
        const char* stored;
        bool warned;
    } cases[] = {{"65535", "65535", false}, {"70000", "65535", true}, {"80abc", "80", false},
                 {"0", "0", false},         {"-1", "0", true},        {"0000000000000000000443", "443", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(104, c.typed);
        EXPECT_EQ(c.stored, m_setup->url_port());
        EXPECT_EQ(c.warned, m_frame->getPopupDialog(110) != nullptr);
        if (CDialog* d = m_frame->getPopupDialog(110)) {
            EXPECT_EQ("It's not correct port, please try again.\n", infoText(110));
            CDialog::closeDialog(d, 0, 0);
            settle();
        }
    }
    // An empty stored port shows as 1234.
    m_setup->set_url_port("");
    m_editor->onMaintain(0);
    // The default is written into the record as well, not just shown in the edit.
    EXPECT_EQ("1234", m_setup->url_port());
    EXPECT_EQ("1234", caption(104));
}

TEST_F(IptvEditor, ASecondWarningReplacesTheTextOfTheOpenBox)
{
    type(104, "70000");
    CDialog* first = m_frame->getPopupDialog(110);
    ASSERT_NE(nullptr, first);
    // Replaced by hand so that the check below can tell whether the second warning wrote its text
    // again.
    dynamic_cast<CInfoDialog*>(first)->setInfoText("old\n");
    type(104, "99999");
    EXPECT_EQ(first, m_frame->getPopupDialog(110)) << "no second box";
    EXPECT_EQ("It's not correct port, please try again.\n", infoText(110));
    CDialog::closeDialog(first, 0, 0);
    settle();
}

TEST_F(IptvEditor, ThePathIsEditableOnlyForType6AndCutToItsField)
{
    m_editor->onMaintain(0);
    EXPECT_EQ(1, readOnly(105));
    m_setup->set_connect_type(6);
    m_setup->set_url_dir("/live");
    m_editor->onMaintain(0);
    EXPECT_EQ(0, readOnly(105));
    EXPECT_EQ("/live", caption(105));
    const std::string longPath(250, 'p');
    type(105, longPath.c_str());
    // Together the two checks fix the length at 207: a shorter path would differ in its first 207
    // characters, and a longer one would break the limit below.
    EXPECT_EQ(longPath.substr(0, 207), m_setup->url_dir().substr(0, 207));
    EXPECT_LE(m_setup->url_dir().size(), 207u);
    // Other codes of an edit change nothing.
    m_setup->set_url_dir("/kept");
    m_editor->setChildCaption(105, "/other");
    // Code 1 is not the edit-done notification, so the new caption must not reach the record.
    m_editor->onCommand(105, 1, nullptr);
    EXPECT_EQ("/kept", m_setup->url_dir());
}

TEST_F(IptvEditor, TheStreamBoxesTakeTheChosenItem)
{
    // Pairs each box with the getter of the field it must change. Two different items are chosen
    // in turn, so a field that never changes fails on one of them.
    const struct {
        int id;
        int32_t (stIPTV_analys_setup::*field)() const;
    } boxes[] = {{106, &stIPTV_analys_setup::control_type},
                 {107, &stIPTV_analys_setup::transport_protocol},
                 {108, &stIPTV_analys_setup::codec_protocol},
                 {109, &stIPTV_analys_setup::mpeg_type}};
    for (const auto& b : boxes) {
        choose(b.id, 0);
        EXPECT_EQ(0, (m_setup->*b.field)()) << b.id;
        choose(b.id, 5);
        EXPECT_EQ(5, (m_setup->*b.field)()) << b.id;
    }
    // Unknown ids change nothing.
    profile()->forceOBJModified(0);
    m_editor->onCommand(110, 1, nullptr);
    EXPECT_EQ(0, profile()->isOBJModified());
}

TEST_F(IptvEditor, ALoadedProfileRebuildsTheControlsWithoutMarkingIt)
{
    // Kept to compare afterwards: the box that sends the notification must survive the rebuild as
    // the same window.
    CWnd* box = m_editor->getChild(101);
    CWnd* host = m_editor->getChild(103);
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, host);
    profile()->forceOBJModified(0);
    m_setup->set_connect_type(1);
    m_setup->set_url_host("239.9.9.9");
    m_setup->set_url_port("5005");
    // The profile box reports a loaded profile with this code. The editor then rebuilds its other
    // controls from the record, which was changed above without a maintain.
    m_editor->onCommand(101, 60101, nullptr);
    settle();
    EXPECT_EQ(box, m_editor->getChild(101)) << "the profile box stays";
    EXPECT_EQ("239.9.9.9", caption(103));
    EXPECT_EQ("5005", caption(104));
    EXPECT_EQ(0, readOnly(103));
    // Showing a loaded profile is not an edit, so the profile must not count as modified.
    EXPECT_EQ(0, profile()->isOBJModified());
}

}  // namespace
