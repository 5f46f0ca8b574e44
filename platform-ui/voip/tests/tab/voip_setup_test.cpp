// The VoIP tab's Setup sub-tab: the rows of each mode, protocol and page,
// the codec lists, what each control does to the records and the engine,
// the refused values, and the children left after rebuilds.
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include "client/IpcRecords.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/voip/KestaIpTools_SetupVoIP.h"
#include "platform-ui/voip/VoipStores.h"
#include "store/StoreOBJ_base.h"
#include "store/features/KestaVoipRecords.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace voiptabtest;

namespace {

// The second argument of onCommand when an edit's text has changed. A combo box passes the chosen
// item's id in the same place.
constexpr unsigned int kEdited = 61201;

// Drives the Setup sub-tab by sending it the commands its controls would send, then reads back the
// records, the engine and the children. The helpers fetch children by id on each call, because
// many commands rebuild the tab and a child pointer kept across a rebuild may be stale.
class VoipSetup : public VoipTabTest {
protected:
    CKestaIpTools_SetupVoIP* setup()
    {
        // Gives nullptr when there is no tab, or when the child with that id is missing or of
        // another type. ids() and count() take this as a tab without children.
        return tab() ? dynamic_cast<CKestaIpTools_SetupVoIP*>(tab()->getChild(CKestaIpTools_VoIP::IDC_SETUP)) : nullptr;
    }
    SVoipStores stores() { return voipStoresOf(tab()->getVoipClient()); }
    // The ids of the setup's children, captions (id 0) left out.
    std::set<int> ids()
    {
        // A set, so the order of creation does not matter and a repeated id counts once.
        std::set<int> out;
        CWnd* s = setup();
        for (CWnd* c = s ? s->getNextChild(nullptr) : nullptr; c; c = s->getNextChild(c))
            if (c->getID() != 0)
                out.insert(c->getID());
        return out;
    }
    int count(bool store)
    {
        // True counts the store boxes and false the horizontal spin boxes. Children are counted by
        // kind and not by id, so a leftover from an earlier mode is found too.
        int n = 0;
        CWnd* s = setup();
        for (CWnd* c = s ? s->getNextChild(nullptr) : nullptr; c; c = s->getNextChild(c))
            n += store ? (c->isStorageBox() ? 1 : 0) : (c->isHorizSpinBox() ? 1 : 0);
        return n;
    }
    void choose(int id, int item)
    {
        // The command goes straight to the tab and not through the combo box. A test can therefore
        // send an item that the list does not hold.
        setup()->onCommand(static_cast<unsigned int>(id), static_cast<unsigned int>(item), nullptr);
        pump();
    }
    void type(int id, const std::string& text)
    {
        // The command carries only the id and the event, no text, so the caption must be in place
        // before it is sent.
        setup()->setChildCaption(id, text.c_str());
        setup()->onCommand(static_cast<unsigned int>(id), kEdited, nullptr);
        pump();
    }
    std::string shown(int id)
    {
        // Zeroed first, so the result is an empty string if nothing is written to it.
        char text[128] = {};
        setup()->getChildCaption(id, text, sizeof text);
        return text;
    }
    int current(int id)
    {
        // Both stay at -1 if the call fills nothing in, so a missing selection does not look like
        // item 0.
        int item = -1, index = -1;
        setup()->getChildCurItem(id, &item, &index);
        return item;
    }
    std::vector<int> items(int id)
    {
        std::vector<int> out;
        auto* box = dynamic_cast<CComboBox*>(setup()->getChild(id));
        _QUORCTRL_COMBOBOXITEM item{};
        // Reads on until getItemByIndex() returns something other than 0. The ids come out in list
        // order, which the codec tests compare as well.
        for (int i = 0; box && box->getItemByIndex(&item, i) == 0; ++i)
            out.push_back(item.id);
        return out;
    }
    void page(int p)
    {
        auto* spin = dynamic_cast<CHorizSpinBox*>(setup()->getChild(84));
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(nullptr, spin);
        // The index is set before the command, which brings the spin box along but not the page
        // number.
        spin->setCurIndex(p);
        setup()->onCommand(84, 61301, spin);
        pump();
    }
    std::vector<int> dialogIds()
    {
        std::vector<int> out;
        for (const SDialog& d : tab()->dialogs)
            out.push_back(d.id);
        // Reading empties the list, so each call returns the dialogs since the one before. Tests
        // also call it for that effect alone and drop the result.
        tab()->dialogs.clear();
        return out;
    }
};

TEST_F(VoipSetup, EachModeShowsItsRows)
{
    ASSERT_NE(nullptr, openVoip(eVoipServer));
    ASSERT_NE(nullptr, setup());
    const std::set<int> sip1{33, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 74, 75, 60, 84};
    const std::set<int> sip2{33, 50, 61, 76, 77, 68, 69, 70, 71, 72, 78, 79, 80, 81, 82, 83, 84};
    const std::set<int> h323{33, 50, 51, 85, 86, 87, 88, 89, 90, 91, 60, 61};
    // The rows run in order and each starts from the state the last one left; -1 means leave that
    // setting alone. "sip back on page 2" chooses only the protocol and still expects the second
    // page, because the page picked two rows earlier has to outlast the change to H.323.
    const struct {
        const char* name;
        int mode, protocol, page;
        std::set<int> ids;
    } cases[] = {
        {"server", eVoipServer, -1, -1, {50}},
        {"client", eVoipClient, -1, -1, {31, 50, 62, 64, 65, 66, 67}},
        {"check", eVoipCheck, -1, -1, {30, 50, 62, 64, 65, 66, 67}},
        {"hadrel", eVoipHadrel, -1, -1, {32, 50, 62, 63, 64}},
        {"sip page 1", eVoipIpPhone, 0, -1, sip1},
        {"sip page 2", eVoipIpPhone, -1, 1, sip2},
        {"h323", eVoipIpPhone, 1, -1, h323},
        {"sip back on page 2", eVoipIpPhone, 0, -1, sip2},
        {"sip page 1 again", eVoipIpPhone, -1, 0, sip1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Skipped when the mode is already right, so the server row checks the tab as it was
        // opened and not after a rebuild.
        if (setup()->getMode() != c.mode)
            choose(50, c.mode);
        if (c.protocol >= 0)
            choose(51, c.protocol);
        if (c.page >= 0)
            page(c.page);
        EXPECT_EQ(c.ids, ids());
        // The server mode is the one without a store box. Only the SIP pages have id 84, the page
        // spin box, so the next line takes its expected count from the id set.
        EXPECT_EQ(c.mode == eVoipServer ? 0 : 1, count(true)) << "store boxes";
        EXPECT_EQ(c.ids.count(84) ? 1 : 0, count(false)) << "spin boxes";
        // A chosen mode has to arrive in three places that must agree: the engine, the tab's saved
        // UI settings and the mode box itself.
        EXPECT_EQ(c.mode, engine()->getCurrentMode());
        EXPECT_EQ(c.mode, tab()->getUISettings()->words[CKestaIpTools_VoIP::MODE_WORD]);
        EXPECT_EQ(c.mode, current(50));
    }
}

TEST_F(VoipSetup, TheCodecListsFollowTheModeAndProtocol)
{
    ASSERT_NE(nullptr, openVoip(eVoipCheck));
    const std::vector<int> all{0, 1, 2, 3};
    EXPECT_EQ(all, items(64)) << "check";
    choose(50, eVoipClient);
    EXPECT_EQ(all, items(64)) << "client";
    choose(50, eVoipHadrel);
    EXPECT_EQ((std::vector<int>{0, 1, 3}), items(64)) << "Hadrel: no G.723";
    // The IP phone with the engine's protocol unset: the record's is taken.
    engine()->setCurrentProtocol(-1);
    // Written before the mode is chosen, because it is the rebuild for the IP phone that reads the
    // record and hands its protocol to the engine.
    phone()->set_portocol(1);
    choose(50, eVoipIpPhone);
    EXPECT_EQ(1, engine()->getCurrentProtocol()) << "the engine takes the record's";
    EXPECT_EQ(1, current(51));
    EXPECT_EQ((std::vector<int>{0, 1}), items(60)) << "H.323";
    // Set, the engine's protocol wins over the record's.
    engine()->setCurrentProtocol(0);
    // Changing the engine directly does not tell the tab, so the rebuild is asked for here. It
    // also writes the engine's 0 over the 1 in the record.
    setup()->recreateChild(0);
    pump();
    EXPECT_EQ(0, phone()->portocol());
    EXPECT_EQ(all, items(60));
    // A stored codec the list does not offer stays in the record.
    choose(50, eVoipHadrel);
    // Codec 2 is the one missing from the Hadrel list of 0, 1 and 3. A rebuild that stored the
    // box's selection would lose it; only a choice by the user, as with 3 below, may replace it.
    stores().hadrelSetup->set_codec(2);
    setup()->recreateChild(0);
    pump();
    EXPECT_EQ(2, stores().hadrelSetup->codec());
    choose(64, 3);
    EXPECT_EQ(3, stores().hadrelSetup->codec());
}

// offersCodec() needs no object, so this runs without the fixture, a tab or an engine.
TEST(VoipSetupCodecs, TheListOffersByModeAndProtocol)
{
    const struct {
        int mode, protocol;
        std::vector<int> codecs;
    } cases[] = {
        {eVoipCheck, -1, {0, 1, 2, 3}},  {eVoipClient, 1, {0, 1, 2, 3}},   {eVoipHadrel, -1, {0, 1, 3}},
        {eVoipIpPhone, 0, {0, 1, 2, 3}}, {eVoipIpPhone, -1, {0, 1, 2, 3}}, {eVoipIpPhone, 1, {0, 1}},
        {eVoipServer, 1, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " protocol " + std::to_string(c.protocol));
        std::vector<int> offered;
        // Goes one past the last codec offered anywhere, so that 4 is seen to be refused in each
        // case.
        for (int codec = 0; codec <= 4; ++codec)
            if (CKestaIpTools_SetupVoIP::offersCodec(c.mode, c.protocol, codec))
                offered.push_back(codec);
        EXPECT_EQ(c.codecs, offered);
    }
}

TEST_F(VoipSetup, EachControlEditsItsField)
{
    ASSERT_NE(nullptr, openVoip(eVoipIpPhone));
    // The engine's protocol wins over the record's, so it is set first. The choice after it then
    // rebuilds the tab with the SIP rows.
    engine()->setCurrentProtocol(0);
    choose(51, 0);
    stIPC_VOIP_PhoneSetup* p = phone();
    // Longer than the login id can hold: of the 70 characters typed, 63 are expected back.
    const std::string long70(70, 'x');
    // The readers capture nothing and so convert to plain function pointers, which lets one table
    // hold the field that belongs to each id. They return std::string so that a field is compared
    // by content.
    const struct {
        int id;
        const char* text;
        std::string (*read)(const stIPC_VOIP_PhoneSetup*);
        std::string want;
    } texts[] = {
        {53, "10.0.0.9:5070", [](const stIPC_VOIP_PhoneSetup* s) { return s->regvalue(); }, "10.0.0.9:5070"},
        {55, "proxy.example", [](const stIPC_VOIP_PhoneSetup* s) { return s->proxyvalue(); }, "proxy.example"},
        {57, "outb", [](const stIPC_VOIP_PhoneSetup* s) { return s->outbvalue(); }, "outb"},
        {58, "alice", [](const stIPC_VOIP_PhoneSetup* s) { return s->username(); }, "alice"},
        {59, "s3cret", [](const stIPC_VOIP_PhoneSetup* s) { return s->password(); }, "s3cret"},
        {75, long70.c_str(), [](const stIPC_VOIP_PhoneSetup* s) { return s->loginid(); }, std::string(63, 'x')},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.id);
        type(t.id, t.text);
        EXPECT_EQ(t.want, t.read(p));
    }
    // Switches and the jitter mode: stored, and the tab rebuilds.
    const struct {
        int id;
        int32_t (*read)(const stIPC_VOIP_PhoneSetup*);
    } switches[] = {
        {52, [](const stIPC_VOIP_PhoneSetup* s) { return s->regswitch(); }},
        {54, [](const stIPC_VOIP_PhoneSetup* s) { return s->proxyswitch(); }},
        {56, [](const stIPC_VOIP_PhoneSetup* s) { return s->outbswitch(); }},
        {74, [](const stIPC_VOIP_PhoneSetup* s) { return s->loginidswitch(); }},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.id);
        // Both values are tried, so at least one of them differs from what the record held before.
        // The box is checked as well as the record, since each choice rebuilds it.
        for (int v : {1, 0}) {
            choose(s.id, v);
            EXPECT_EQ(v, s.read(p));
            EXPECT_EQ(v, current(s.id));
        }
    }
    // The loop above left the switch at 0, so a 7 that got through would show.
    choose(52, 7);
    EXPECT_EQ(0, p->regswitch()) << "an id the list does not hold is ignored";

    page(1);
    const struct {
        int id;
        int32_t (*read)(const stIPC_VOIP_PhoneSetup*);
    } page2[] = {
        {76, [](const stIPC_VOIP_PhoneSetup* s) { return s->jitterswitch(); }},
        {78, [](const stIPC_VOIP_PhoneSetup* s) { return s->sessionswitch(); }},
        {80, [](const stIPC_VOIP_PhoneSetup* s) { return s->qosswitch(); }},
        {82, [](const stIPC_VOIP_PhoneSetup* s) { return s->stunswitch(); }},
        {72, [](const stIPC_VOIP_PhoneSetup* s) { return s->autoanswer(); }},
    };
    for (const auto& s : page2) {
        SCOPED_TRACE(s.id);
        // The 0 comes last on purpose: it means "On", or not "Auto" for the jitter buffer, and a
        // switch at 1 shows its edit empty and disabled. The edits 77, 81 and 83 are typed into
        // below.
        for (int v : {1, 0}) {
            choose(s.id, v);
            EXPECT_EQ(v, s.read(p));
        }
    }
    type(77, "120");
    EXPECT_EQ(120, p->jitterbuffer());
    type(81, "46");
    EXPECT_EQ(46, p->qos());
    type(81, "x");
    EXPECT_EQ(0, p->qos()) << "no digits give 0";
    type(83, "stun.example:3478");
    EXPECT_EQ("stun.example:3478", p->stunserver());
    // Pages count from 0, so 1 is the second page.
    EXPECT_EQ(1, setup()->getPage()) << "page 2 kept over the rebuilds";

    // H.323.
    choose(51, 1);
    // The protocol lives in both the record and the engine. A choice has to set both, or the next
    // rebuild would put the engine's old value back into the record.
    EXPECT_EQ(1, p->portocol());
    EXPECT_EQ(1, engine()->getCurrentProtocol());
    const struct {
        int id;
        const char* text;
        std::string (*read)(const stIPC_VOIP_PhoneSetup*);
    } h323[] = {
        {86, "10.1.1.1", [](const stIPC_VOIP_PhoneSetup* s) { return s->h323_gkip(); }},
        {87, "1720", [](const stIPC_VOIP_PhoneSetup* s) { return s->h323_gkport(); }},
        {88, "bob", [](const stIPC_VOIP_PhoneSetup* s) { return s->h323_user(); }},
        {89, "42", [](const stIPC_VOIP_PhoneSetup* s) { return s->h323_usernumber(); }},
        {90, "id-1", [](const stIPC_VOIP_PhoneSetup* s) { return s->h323_id(); }},
        {91, "123456789012", [](const stIPC_VOIP_PhoneSetup* s) { return s->h323_e164(); }},
    };
    for (const auto& t : h323) {
        SCOPED_TRACE(t.id);
        type(t.id, t.text);
        EXPECT_EQ(t.text, t.read(p));
        EXPECT_EQ(t.text, shown(t.id));
    }
    type(87, "123456789");
    EXPECT_EQ("12345", p->h323_gkport()) << "cut to its field, the zero inside";
    // An odd value is put into the record first, so the 0 read back can only come from the choice.
    p->set_h323_gkdiscovery(5);
    choose(85, 0);
    EXPECT_EQ(0, p->h323_gkdiscovery());
}

TEST_F(VoipSetup, TheTestSetupsTakeTheirValues)
{
    ASSERT_NE(nullptr, openVoip(eVoipCheck));
    for (int mode : {eVoipCheck, eVoipClient, eVoipHadrel}) {
        SCOPED_TRACE(mode);
        if (setup()->getMode() != mode)
            choose(50, mode);
        // Each of the three modes has a record of its own with the same type. The pointer is
        // fetched again on every turn, and writing to the wrong record would show in the checks
        // that follow.
        stIPC_VOIP_Setup* s = mode == eVoipCheck    ? stores().checkSetup
                              : mode == eVoipClient ? stores().clientSetup
                                                    : stores().hadrelSetup;
        ASSERT_NE(nullptr, s);
        type(62, "127.0.0.1");
        EXPECT_EQ("127.0.0.1", s->serveraddr());
        choose(64, 1);
        EXPECT_EQ(1, s->codec());
        EXPECT_EQ(1, current(64));
        // Hadrel has a port row but no duration or jitter rows, so its turn ends here.
        if (mode == eVoipHadrel) {
            type(63, "5004");
            EXPECT_EQ(5004, s->port());
            // One above the highest port. The refused text must leave the record at 5004 and must
            // not stay on the screen either.
            type(63, "65536");
            EXPECT_EQ(5004, s->port()) << "outside 0 to 65535";
            EXPECT_EQ("5004", shown(63)) << "the stored port shown again";
            continue;
        }
        type(65, "2");
        EXPECT_EQ(2, s->duration());
        choose(66, 1);
        EXPECT_EQ(1, s->durationstyle());
        // The list cannot produce this value, so it is written straight into the record and the
        // tab is rebuilt to show it.
        s->set_durationstyle(7);
        setup()->recreateChild(0);
        pump();
        EXPECT_EQ(1, current(66)) << "any style but 0 shows Min";
        type(67, "400");
        EXPECT_EQ(400, s->jitter()) << "the limits are the engine's, at start";
        type(67, "9999");
        EXPECT_EQ(9999, s->jitter());
    }
    EXPECT_EQ(0, stores().checkSetup->port() == 5004 ? 1 : 0) << "the Hadrel port went to its own record";
}

TEST_F(VoipSetup, CodecAndHeadphoneTalkToTheEngine)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    engine()->setCurrentProtocol(0);
    choose(51, 0);
    // Headphone 1 is off and 0 is on. The test starts with it off and codec 0, so the choice of
    // codec 3 is both allowed and visible in the record.
    phone()->set_headphone(1);
    phone()->set_codec(0);
    setup()->recreateChild(0);
    pump();
    // Drops whatever the set-up reported, so the dialogs counted from here on belong to the
    // choices under test.
    dialogIds();
    choose(60, 3);
    EXPECT_EQ(3, phone()->codec()) << "headphone off: stored";
    EXPECT_EQ(std::vector<int>{}, dialogIds());
    page(1);
    choose(61, 0);
    EXPECT_EQ(0, phone()->headphone());
    EXPECT_EQ(std::vector<int>{107}, dialogIds()) << "the headset turned on: plug in the dongle";
    page(0);
    choose(60, 1);
    EXPECT_EQ(3, phone()->codec()) << "headphone on: not stored";
    // The text is read before dialogIds() is called, because that empties the list.
    ASSERT_EQ(1u, t->dialogs.size());
    EXPECT_EQ("Can not change codec when the phone is on!", t->dialogs.back().text);
    EXPECT_EQ(std::vector<int>{112}, dialogIds()) << "code 38";
    page(1);
    choose(61, 1);
    EXPECT_EQ(1, phone()->headphone());
    EXPECT_EQ(std::vector<int>{108}, dialogIds()) << "turning off";
}

TEST_F(VoipSetup, SessionTimerAndPortsKeepTheirRules)
{
    CProbeVoip* t = openVoip(eVoipIpPhone);
    ASSERT_NE(nullptr, t);
    engine()->setCurrentProtocol(0);
    choose(51, 0);
    page(1);
    stIPC_VOIP_PhoneSetup* p = phone();
    choose(78, 0);
    p->set_sessiontimer(300);
    // The accepted range is 90 to 600 with both ends included. The refused values just outside it
    // come first, while the record still holds 300; after that, 90 and 600 are stored in turn.
    const struct {
        const char* text;
        int32_t stored;
        bool warned;
    } timers[] = {{"89", 300, true}, {"601", 300, true}, {"90", 90, false}, {"600", 600, false}};
    for (const auto& c : timers) {
        SCOPED_TRACE(c.text);
        // Cleared on each turn, so a warning from the row before is not counted for this one.
        dialogIds();
        type(79, c.text);
        EXPECT_EQ(c.stored, p->sessiontimer());
        EXPECT_EQ(c.warned ? std::vector<int>{116} : std::vector<int>{}, dialogIds());
        pump();
        EXPECT_EQ(std::to_string(c.stored), shown(79)) << "the stored value shown";
    }

    // "Default" stores the default port whatever was typed.
    p->set_sipstyle(1);
    // Both ports start as "Manual" with values other than the defaults, so 5060 and 5000 can only
    // come from choosing "Default".
    p->set_sipvalue(7000);
    p->set_rtpstyle(1);
    p->set_rtpvalue(7002);
    choose(68, 0);
    EXPECT_EQ(5060, p->sipvalue());
    choose(70, 0);
    EXPECT_EQ(5000, p->rtpvalue());
    EXPECT_EQ("5060", shown(69));
    EXPECT_EQ("5000", shown(71));
    EXPECT_EQ(0, setup()->getChild(69)->isReadOnly()) << "editable in Default";
    // 5061 in "Default": stored and "Manual"; 5060 in "Manual": kept.
    type(69, "5061");
    // A port other than the default turns the style to "Manual" by itself. It does not work the
    // other way: 5060 typed afterwards is stored, but the style stays 1 until the user chooses
    // "Default".
    EXPECT_EQ(5061, p->sipvalue());
    EXPECT_EQ(1, p->sipstyle());
    EXPECT_EQ(1, current(68));
    type(69, "5060");
    EXPECT_EQ(5060, p->sipvalue());
    EXPECT_EQ(1, p->sipstyle());
    type(71, "5002");
    EXPECT_EQ(1, p->rtpstyle());
    // Above 65535, so it is refused and the 5002 typed before it is shown again.
    type(71, "70000");
    EXPECT_EQ(5002, p->rtpvalue()) << "outside 0 to 65535";
    EXPECT_EQ("5002", shown(71));

    // A switch "Off" empties and disables its edit and keeps the text.
    p->set_stunserver("stun.example");
    choose(82, 0);
    EXPECT_EQ("stun.example", shown(83));
    choose(82, 1);
    // Only the display is emptied. If the empty text were stored, switching back on could not
    // bring the server's name back.
    EXPECT_EQ("", shown(83));
    EXPECT_EQ("stun.example", p->stunserver());
    choose(82, 0);
    EXPECT_EQ("stun.example", shown(83));
    choose(76, 1);  // the jitter buffer "Auto"
    EXPECT_EQ("", shown(77));
}

TEST_F(VoipSetup, EachIdRebuildsOrNotAsItsRowSays)
{
    ASSERT_NE(nullptr, openVoip(eVoipIpPhone));
    engine()->setCurrentProtocol(0);
    choose(51, 0);
    phone()->set_headphone(1);
    // The rows below rely on this start. Headphone off lets the codec choice through, and the
    // "Default" port styles make a change of style visible as a rebuild.
    phone()->set_sipstyle(0);
    phone()->set_rtpstyle(0);
    // The window token of the mode box: a rebuild makes a new one.
    auto token = [&](int id) { return setup()->getChild(id) ? setup()->getChild(id)->getReplyToken() : 0u; };
    // Choose sends an item, Type sends a text, and Report sends a store box's event, with the
    // event code in the item column.
    enum EDo { Choose, Type, Report };
    const int sip1 = 0, sip2 = 1, h323 = 2, check = 3, hadrel = 4;
    // Rows for one page stand together and the pages come in an order the loop can walk, since it
    // changes place only when this column changes. The two texts for id 71 show the rule for a
    // port in "Default": 5000 is the default and rebuilds nothing, while 5001 turns the style to
    // "Manual" and so rebuilds.
    const struct {
        int where, id;
        EDo what;
        int item;
        const char* text;
        bool rebuild;
    } rows[] = {
        {sip1, 52, Choose, 1, nullptr, true},
        {sip1, 53, Type, 0, "r", false},
        {sip1, 54, Choose, 0, nullptr, true},
        {sip1, 55, Type, 0, "p", false},
        {sip1, 56, Choose, 0, nullptr, true},
        {sip1, 57, Type, 0, "o", false},
        {sip1, 58, Type, 0, "u", false},
        {sip1, 59, Type, 0, "pw", false},
        {sip1, 74, Choose, 1, nullptr, true},
        {sip1, 75, Type, 0, "l", false},
        {sip1, 60, Choose, 2, nullptr, true},
        {sip1, 33, Report, 60102, nullptr, false},
        {sip1, 33, Report, 60101, nullptr, true},
        {sip2, 61, Choose, 1, nullptr, true},
        {sip2, 76, Choose, 0, nullptr, true},
        {sip2, 77, Type, 0, "60", false},
        {sip2, 68, Choose, 1, nullptr, true},
        {sip2, 69, Type, 0, "5060", false},
        {sip2, 70, Choose, 0, nullptr, true},
        {sip2, 71, Type, 0, "5000", false},
        {sip2, 71, Type, 0, "5001", true},
        {sip2, 72, Choose, 0, nullptr, true},
        {sip2, 78, Choose, 0, nullptr, true},
        {sip2, 79, Type, 0, "120", false},
        {sip2, 80, Choose, 0, nullptr, true},
        {sip2, 81, Type, 0, "10", false},
        {sip2, 82, Choose, 0, nullptr, true},
        {sip2, 83, Type, 0, "s", false},
        {h323, 85, Choose, 0, nullptr, false},
        {h323, 86, Type, 0, "1.2.3.4", false},
        {h323, 87, Type, 0, "1720", false},
        {h323, 88, Type, 0, "a", false},
        {h323, 89, Type, 0, "1", false},
        {h323, 90, Type, 0, "i", false},
        {h323, 91, Type, 0, "9", false},
        {check, 62, Type, 0, "10.0.0.1", false},
        {check, 64, Choose, 3, nullptr, true},
        {check, 65, Type, 0, "5", false},
        {check, 66, Choose, 1, nullptr, true},
        {check, 67, Type, 0, "50", false},
        {check, 30, Report, 60101, nullptr, true},
        {hadrel, 63, Type, 0, "9", false},
        {hadrel, 32, Report, 60102, nullptr, false},
    };
    int where = sip1;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        if (r.where != where) {
            // The second page is reached from the first, H.323 by a protocol choice, and the last
            // two by the mode. A new group has to fit this path; page(1), for one, needs the spin
            // box that only SIP shows.
            if (r.where == sip2)
                page(1);
            else if (r.where == h323)
                choose(51, 1);
            else
                choose(50, r.where == check ? eVoipCheck : eVoipHadrel);
            where = r.where;
        }
        ASSERT_NE(nullptr, setup()->getChild(r.id));
        // Taken after the move, which rebuilds the tab itself and would otherwise be counted for
        // the row.
        const uint32_t before = token(50);
        if (r.what == Type)
            type(r.id, r.text);
        else if (r.what == Report)
            setup()->onCommand(static_cast<unsigned int>(r.id), static_cast<unsigned int>(r.item), nullptr), pump();
        else
            choose(r.id, r.item);
        // Checked both ways: a row marked false must keep the very same mode box. Typing should
        // not replace the controls under the user, apart from values that change another row.
        EXPECT_EQ(r.rebuild, token(50) != before);
    }
    // The mode deletes every child first, the store box with them.
    const uint32_t box = token(32);
    // The table ends in the Hadrel mode, so its store box exists at this point. Leaving the mode
    // and coming back has to create a new one with the same id.
    choose(50, eVoipClient);
    choose(50, eVoipHadrel);
    EXPECT_NE(box, token(32));
}

TEST_F(VoipSetup, RebuildsLeaveOneStoreBoxAndAtMostOneSpinBox)
{
    ASSERT_NE(nullptr, openVoip(eVoipIpPhone));
    engine()->setCurrentProtocol(0);
    choose(51, 0);
    CWnd* box = setup()->getChild(33);
    ASSERT_NE(nullptr, box);
    choose(52, 1);
    // The opposite of a mode change: turning a switch replaces the rows, but the store box object
    // stays.
    EXPECT_EQ(box, setup()->getChild(33)) << "a rebuild without a mode change keeps the store box";
    // A walk through modes, protocols, pages and switches in which each step starts from what the
    // one before left behind. It includes a choice of the mode already set. Steps with id 84 stand
    // only where SIP is shown, because page() needs the spin box.
    const struct {
        int id, item;
    } steps[] = {{52, 0},
                 {84, 1},
                 {76, 1},
                 {51, 1},
                 {61, 1},
                 {51, 0},
                 {84, 0},
                 {50, eVoipCheck},
                 {66, 1},
                 {64, 2},
                 {50, eVoipServer},
                 {50, eVoipHadrel},
                 {64, 0},
                 {50, eVoipClient},
                 {50, eVoipIpPhone},
                 {54, 1},
                 {84, 1},
                 {80, 1},
                 {50, eVoipIpPhone},
                 {82, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.id) + " " + std::to_string(s.item));
        if (s.id == 84)
            page(s.item);
        else
            choose(s.id, s.item);
        const int mode = setup()->getMode();
        EXPECT_EQ(mode == eVoipServer ? 0 : 1, count(true));
        EXPECT_LE(count(false), 1);
        // The ids of the store boxes run from 30 to 33 for check, client, Hadrel and IP phone.
        // Counting one box is not enough, since it could be the one from the mode just left.
        const int want = mode == eVoipCheck ? 30 : mode == eVoipClient ? 31 : mode == eVoipHadrel ? 32 : 33;
        if (mode != eVoipServer) {
            EXPECT_NE(nullptr, setup()->getChild(want)) << "the mode's own box";
        }
    }
}

TEST_F(VoipSetup, ALoadedProfileRebuildsAndASaveChangesNothing)
{
    ASSERT_NE(nullptr, openVoip(eVoipCheck));
    stIPC_VOIP_Setup* s = stores().checkSetup;
    type(62, "10.2.3.4");
    type(65, "33");
    // Another profile's values arrive in the record, then the box reports.
    s->set_serveraddr("10.9.9.9");
    // Written past the tab, so the record holds 44 while the screen still shows the 33 typed
    // before.
    s->set_duration(44);
    setup()->onCommand(30, 60102, nullptr);
    pump();
    // 60102 reports a save and 60101 a load. After the save the old text must still stand,
    // although the record already differs; only the load makes the tab read the record again.
    EXPECT_EQ("33", shown(65)) << "a save rebuilds nothing";
    setup()->onCommand(30, 60101, nullptr);
    pump();
    EXPECT_EQ("44", shown(65));
    EXPECT_EQ("10.9.9.9", shown(62));
}

TEST_F(VoipSetup, EveryControlIsReadOnlyWhileATestRuns)
{
    CProbeVoip* t = openVoip(eVoipCheck);
    ASSERT_NE(nullptr, t);
    stores().checkSetup->set_serveraddr("127.0.0.1");
    // The start must succeed and the engine must report a running test. Otherwise the check for
    // read-only controls would say nothing about a test in progress.
    ASSERT_EQ(0, t->startTest());
    pump();
    ASSERT_EQ(1, engine()->isTesting());
    // Back on Setup while the test runs: the fill makes it read-only.
    t->onTabChangeNotify(CKestaIpTools_VoIP::IDC_SETUP, 0);
    pump();
    ASSERT_NE(nullptr, setup());
    // One entry per child, leaving out the captions with id 0 just as ids() does, so that the
    // lengths match.
    auto states = [&] {
        std::vector<int> out;
        for (CWnd* c = setup()->getNextChild(nullptr); c; c = setup()->getNextChild(c))
            if (c->getID() != 0)
                out.push_back(c->isReadOnly() ? 1 : 0);
        return out;
    };
    // Sized from the ids on show, so the comparison also fails if a control is missing from the
    // walk or an id appears twice.
    const std::vector<int> all(ids().size(), 1), none(ids().size(), 0);
    EXPECT_EQ(all, states()) << "the store box included";
    ASSERT_EQ(0, t->stopTest());
    pump();
    // The test sends the maintenance message itself instead of waiting for one, and the controls
    // must be editable again once it has been handled.
    CWnd::sendWndMessage(setup(), MSG_MAINTAIN, 0, 0);
    pump();
    EXPECT_EQ(none, states());
}

}  // namespace
