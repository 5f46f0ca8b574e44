// The dial-up tabs: the network set-up tab's rows (with and without a
// provider box), what each report stores and what it rebuilds, the hooks a
// subclass answers, the tab without a block; the port tab's block; the
// status tab's values from the dial-up status block, and a dial-up connect
// walked by the daemons' stand-in.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "base/qolog.h"
#include "gui/framework/CComboBox.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaDialUpNet_Setup.h"
#include "platform-ui/iptools/KestaDialUpNet_Status.h"
#include "platform-ui/iptools/KestaDialUpPort_Setup.h"
#include "platform-ui/iptools/KestaIpTools_Connect.h"
#include "platform-ui/shell/controls/KestaStoreControl.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// A provider box and answers of the test's choosing; records the hooks.
class CProviderSetup : public CKestaDialUpNet_Setup {
public:
    // The hooks are virtual, so a call from the base constructor would not reach this class. The
    // box has to be asked for later, when the window is created.
    CProviderSetup(int port, bool withBox) : CKestaDialUpNet_Setup("DialUp Setup", port), m_withBox(withBox) {}
    CWnd* allocProviderBox() override
    {
        // Null stands for no provider row at all, and the tab is then laid out like the base.
        if (!m_withBox)
            return nullptr;
        // Static, so the entries outlive this call whatever the box keeps of them. The count of 2
        // passed below must match the array.
        static _QUORCTRL_COMBOBOXITEM items[] = {{0, "Custom"}, {1, "Carrier"}};
        return new CComboBox("provider", nullptr, 2, items, nullptr, nullptr, nullptr, nullptr);
    }
    int onInitProviderBox(CWnd* box) override
    {
        // A borrowed pointer, kept to be compared with child 102. It is not to be used after the
        // tab is destroyed or rebuilt.
        initBox = box;
        ++inits;
        return 0;
    }
    // Writes through both pointers without a check, so the caller must pass two valid ones. The
    // base version is also called with null pointers below.
    int onProfileChange(int* m, int* r) override
    {
        *m = answerModified;
        *r = answerRecreate;
        return 0;
    }
    int onProviderChange(int code, int* m, int* r) override
    {
        // Keeps the code from the box's command, so a test can tell that the entry's id arrived
        // unchanged.
        lastCode = code;
        *m = answerModified;
        *r = answerRecreate;
        return 0;
    }
    bool m_withBox;
    // The start values are ones a call would replace: no box, no init and a lastCode of -1, which
    // is no entry's id. The answers start at 0, for nothing modified and nothing to rebuild.
    CWnd* initBox = nullptr;
    int inits = 0, lastCode = -1;
    int answerModified = 0, answerRecreate = 0;
};

// The fixture adds a dial-up client, fills its set-up block and opens the page that serves as
// parent for the tabs under test. The tests then send commands to a tab directly and look at the
// block, the profile's modified mark and the child windows.
class DialUp : public IpToolsTest {
protected:
    // The order matters: the block is cleared, prepare() fills it, the mark is reset and the page
    // is opened last. A tab made afterwards therefore finds the prepared values.
    void start(const std::function<void(stIPC_DialUp_setup&)>& prepare = {})
    {
        m_net = addClient(kManPort, KESTA_NETMODE_DIALUP);
        ASSERT_NE(nullptr, m_net);
        m_profile = m_net->getStoreOBJ_NetSetup();
        ASSERT_NE(nullptr, m_profile);
        m_block = m_profile->getPtr_DialUp();
        *m_block = stIPC_DialUp_setup{};
        if (prepare)
            prepare(*m_block);
        // Reset after the filling, so that a mark of 1 seen later comes from what the test did to
        // the tab.
        m_profile->forceOBJModified(0);
        ASSERT_NE(nullptr, open(kManPort));
    }
    // A set-up tab of the test's making on the page, laid out.
    template <class Tab>
    Tab* make(Tab* tab)
    {
        // A tab whose window was not created is still owned here and is deleted. The caller gets
        // null and must assert on it.
        if (!tab->createWindow(0, 0, 400, 300, 898, m_page, WS_VISIBLE, 0)) {
            delete tab;
            return nullptr;
        }
        settle();
        return tab;
    }
    static std::string caption(CTabControl* t, int id)
    {
        char text[512] = "";
        t->getChildCaption(id, text, sizeof text);
        return text;
    }
    // The rectangle is relative to the parent, so edges of a child and of its tab are to be
    // compared by differences. A null window gives an empty rectangle.
    static RECT rectOf(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        if (w)
            w->getWindowRect(&rc);
        return rc;
    }
    // The label captions of the tab, top to bottom.
    static std::vector<std::string> labels(CWnd* t)
    {
        // Pairs sort by their top edge first and by text second, so two labels on one row come out
        // in alphabetical order, not from left to right.
        std::vector<std::pair<int, std::string>> at;
        // Ids of 0 or from 1000 up count as labels, which leaves out the boxes and edits with ids
        // from 101 to 109.
        for (CWnd* c = t->getNextChild(nullptr); c; c = t->getNextChild(c))
            if (c->getID() == 0 || c->getID() >= 1000) {
                char text[128] = "";
                c->getCaption(text, sizeof text);
                at.push_back({rectOf(c).top, text});
            }
        std::sort(at.begin(), at.end());
        std::vector<std::string> out;
        for (auto& a : at)
            out.push_back(a.second);
        return out;
    }
    // The result is -1 when the child is missing or is no combo box, and also when the box reports
    // no current entry.
    static int current(CTabControl* t, int id)
    {
        auto* box = dynamic_cast<CComboBox*>(t->getChild(id));
        int index = -1;
        if (box)
            box->getCurItem(&index, nullptr);
        return index;
    }
    // Types the text into an edit and reports it as the keyboard does.
    void type(CTabControl* t, int id, const std::string& text)
    {
        // The caption is set in one go and the change is then reported by hand. The handler thus
        // runs once with the whole text, not once for each key.
        ASSERT_EQ(0, t->setChildCaption(id, text.c_str()));
        t->onCommand(static_cast<unsigned>(id), EDITN_CHANGED, nullptr);
        settle();
    }
    // Rows count from 0 below the first row's offset. With an offset of 10, a row height of 30 and
    // the tab at 0, a control at 40 gives (40 - 10) / 30 = 1. The division hides an offset of less
    // than a row.
    int rowOf(CWnd* t, int id) const
    {
        const int top = g_stUIScheme.firstRowOffset + rectOf(t).top;
        return (rectOf(t->getChild(id)).top - top) / g_stUIScheme.rowHeight;
    }

    // All three are borrowed and set by start(), so they are null before it. A second start()
    // points them at the client added last.
    CKestaNetClient* m_net = nullptr;
    CKestaProfile_NetSetup* m_profile = nullptr;
    stIPC_DialUp_setup* m_block = nullptr;
};

// ---- the set-up tab's rows ----

TEST_F(DialUp, TheBaseHasNoProviderRowAndApnOnTheSecondRow)
{
    start();
    auto* t = make(new CKestaDialUpNet_Setup("DialUp Setup", kManPort));
    ASSERT_NE(nullptr, t);
    EXPECT_NE(nullptr, dynamic_cast<CKestaStoreControl*>(t->getChild(101)));
    // The id 102 stays unused when there is no provider box. Ids belong to the control and not to
    // the row, so APN is 103 in both layouts.
    EXPECT_EQ(nullptr, t->getChild(102));
    EXPECT_EQ(1, rowOf(t, 103));
    EXPECT_EQ(2, rowOf(t, 104));
    EXPECT_EQ(3, rowOf(t, 105));
    // The DNS box and the primary DNS edit share row 4, the box standing in the label column.
    EXPECT_EQ(4, rowOf(t, 106));
    EXPECT_EQ(4, rowOf(t, 107));
    const std::vector<std::string> l = labels(t);
    // The label has to be gone with its box, otherwise the row would show a name with nothing
    // beside it.
    EXPECT_EQ(std::find(l.begin(), l.end(), "Service Provider"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "APN"), l.end());
}

TEST_F(DialUp, ASubclassProviderBoxGetsItsRowAndItsInit)
{
    start();
    auto* t = make(new CProviderSetup(kManPort, true));
    ASSERT_NE(nullptr, t);
    ASSERT_NE(nullptr, t->getChild(102));
    // The provider box takes row 1 and pushes APN from row 1 to row 2.
    EXPECT_EQ(1, rowOf(t, 102));
    EXPECT_EQ(2, rowOf(t, 103));
    EXPECT_EQ(t->getChild(102), t->initBox);
    // At least one call is asked for, not exactly one, so the layout may run more than once while
    // the tab is created.
    EXPECT_GE(t->inits, 1);
    const std::vector<std::string> l = labels(t);
    EXPECT_NE(std::find(l.begin(), l.end(), "Service Provider"), l.end());
}

TEST_F(DialUp, TheDnsRowSplitsTheLabelColumn)
{
    start();
    auto* t = make(new CKestaDialUpNet_Setup("DialUp Setup", kManPort));
    ASSERT_NE(nullptr, t);
    RECT rc{0, 0, 0, 0};
    t->getClientRect(&rc);
    // The 35 % are taken of the label column and not of the tab. At a width of 400 and a
    // titlePercent of 35 the column is 140, so the box runs from 49 to 140 and the edit starts at
    // 140.
    const int label = (rc.right - rc.left) * g_stUIScheme.titlePercent / 100;
    const RECT box = rectOf(t->getChild(106)), edit = rectOf(t->getChild(107)), tab = rectOf(t);
    EXPECT_EQ(label * 35 / 100, box.left - tab.left);
    EXPECT_EQ(label, box.right - tab.left);
    EXPECT_EQ(label, edit.left - tab.left);
    EXPECT_EQ(box.top, edit.top);
}

TEST_F(DialUp, TheStoredDnsChoiceLaysOutTheSecondaryRow)
{
    // The value 1 gives the second row and no chosen entry, 0 gives entry 0 and no second row. The
    // 7 shows that an unknown value gets neither, so the row hangs on 1 itself and not on any
    // value other than 0.
    const struct {
        int32_t dnstype;
        bool secondary;
        int index;
    } cases[] = {{1, true, -1}, {0, false, 0}, {7, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dnstype);
        start([&](stIPC_DialUp_setup& b) { b.set_dnstype(c.dnstype); });
        auto* t = make(new CKestaDialUpNet_Setup("DialUp Setup", kManPort));
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(c.secondary, t->getChild(108) != nullptr);
        if (c.secondary) {
            CWnd* edit = t->getChild(108);
            // The edit's second additional data is read as QUOREDIT1DATA, which holds just for
            // this kind of control. Both the data and its title are checked before the text is
            // compared.
            const auto* d = reinterpret_cast<const QUOREDIT1DATA*>(GetWindowAdditionalData2(edit->getHwnd()));
            ASSERT_NE(nullptr, d);
            ASSERT_NE(nullptr, d->title);
            EXPECT_STREQ("Secondary DNS", d->title) << "the keyboard's title";
            EXPECT_EQ(5, rowOf(t, 108));
        }
        EXPECT_EQ(c.index, current(t, 106));
        // Destroyed before the next round, which opens the page again and makes a new tab with the
        // same window id.
        t->destroyWindow(0);
        settle();
    }
}

TEST_F(DialUp, ChoosingTheDnsEntryRebuildsAndKeepsTheProfileBox)
{
    start([](stIPC_DialUp_setup& b) { b.set_dnstype(1); });
    auto* t = make(new CKestaDialUpNet_Setup("DialUp Setup", kManPort));
    ASSERT_NE(nullptr, t);
    ASSERT_NE(nullptr, t->getChild(108));
    // Kept to compare after the rebuild: the same pointer shows that the profile box was left
    // standing while the other rows were made anew.
    CWnd* profile = t->getChild(101);
    // The box's codes that are no entry's id change nothing.
    for (unsigned code : {static_cast<unsigned>(VCLN_ITEM), static_cast<unsigned>(VCLN_ADD), 7u}) {
        t->onCommand(106, code, nullptr);
        EXPECT_EQ(1, m_block->dnstype()) << code;
    }
    // Checked before the valid choice, so that the mark seen after it cannot come from the refused
    // codes.
    EXPECT_EQ(0, m_profile->isOBJModified());
    // The code 0 is the id of the box's entry. The stored type goes from 1 to 0 at once, while the
    // children are looked at after settle(), when the rebuild has had its turn.
    t->onCommand(106, 0, nullptr);
    EXPECT_EQ(0, m_block->dnstype());
    EXPECT_EQ(1, m_profile->isOBJModified());
    settle();
    EXPECT_EQ(nullptr, t->getChild(108));
    EXPECT_EQ(profile, t->getChild(101));
    EXPECT_EQ(0, current(t, 106));
}

// ---- what the edits store ----

TEST_F(DialUp, TextsAreStoredCutAt63AndMarkTheProfile)
{
    start();
    auto* t = make(new CKestaDialUpNet_Setup("DialUp Setup", kManPort));
    ASSERT_NE(nullptr, t);
    // Of the 70 characters the first 63 are kept and the last 7 dropped. An overlong text is cut
    // and stored, not refused.
    const std::string apn(70, 'a');
    type(t, 103, apn);
    EXPECT_EQ(apn.substr(0, 63), m_block->apn());
    EXPECT_EQ(1, m_profile->isOBJModified());

    // Reset, so that the mark expected below must come from the two edits that follow.
    m_profile->forceOBJModified(0);
    const int32_t level = __quor_log_level;
    // The level is raised so that detailed log lines are written too; at a low level the search
    // for the password in the log would prove little.
    __quor_log_level = 9;
    testing::internal::CaptureStderr();
    type(t, 104, "alice");
    type(t, 105, "s3cr3t-Pw");
    const std::string log = testing::internal::GetCapturedStderr();
    // Put back before the first check, so that a failing one cannot leave the raised level to
    // later tests.
    __quor_log_level = level;
    EXPECT_EQ("alice", m_block->username());
    EXPECT_EQ("s3cr3t-Pw", m_block->password());
    EXPECT_EQ(1, m_profile->isOBJModified());
    EXPECT_EQ(std::string::npos, log.find("s3cr3t-Pw"));
    CWnd* pw = t->getChild(105);
    const auto* d = pw ? reinterpret_cast<const QUOREDIT1DATA*>(GetWindowAdditionalData2(pw->getHwnd())) : nullptr;
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(static_cast<uint32_t>(KBD_MODE_PASSWORD), d->mode) << "a masked password edit";
}

TEST_F(DialUp, DnsAddressesStoreDottedTextsAndRefuseOthers)
{
    start([](stIPC_DialUp_setup& b) { b.set_dnstype(1); });
    auto* t = make(new CKestaDialUpNet_Setup("DialUp Setup", kManPort));
    ASSERT_NE(nullptr, t);
    // Child 107 writes the first server and 108 the second. The block holds the address as binary
    // bytes, so inet_ntop() turns them back into text for the comparison.
    type(t, 107, "10.0.0.53");
    type(t, 108, "10.0.0.54");
    char text[32] = "";
    EXPECT_STREQ("10.0.0.53", inet_ntop(AF_INET, m_block->dns_server1(), text, sizeof text));
    EXPECT_STREQ("10.0.0.54", inet_ntop(AF_INET, m_block->dns_server2(), text, sizeof text));
    m_profile->forceOBJModified(0);
    type(t, 107, "1.2.3");
    EXPECT_STREQ("10.0.0.53", inet_ntop(AF_INET, m_block->dns_server1(), text, sizeof text));
    EXPECT_EQ(0, m_profile->isOBJModified()) << "nothing changed, nothing marked";
}

// ---- the hooks ----

TEST_F(DialUp, ALoadedProfileRebuildsInTheBaseAndFollowsASubclass)
{
    start();
    auto* base = make(new CKestaDialUpNet_Setup("DialUp Setup", kManPort));
    ASSERT_NE(nullptr, base);
    // Preset to 5, a value the hook does not answer, so that the 0 and the 1 below must have been
    // written by the call.
    int m = 5, r = 5;
    base->onProfileChange(&m, &r);
    EXPECT_EQ(0, m);
    EXPECT_EQ(1, r);
    EXPECT_EQ(0, base->onProfileChange(nullptr, nullptr));
    // A rebuild is told from a refresh by the pointer: a rebuilt edit is another object, a
    // refreshed one is the same.
    CWnd* apn = base->getChild(103);
    base->onCommand(101, KESTA_STORE_LOADED, nullptr);
    settle();
    EXPECT_NE(apn, base->getChild(103)) << "rebuilt";
    // The base answers 0 for modified, so loading a profile does not mark it as changed although
    // the rows are rebuilt.
    EXPECT_EQ(0, m_profile->isOBJModified());
    base->destroyWindow(0);
    settle();

    auto* sub = make(new CProviderSetup(kManPort, false));
    ASSERT_NE(nullptr, sub);
    // Modified without a rebuild: the tab has to mark the profile and bring the new APN from the
    // block into the edit that is already there.
    sub->answerModified = 1;
    sub->answerRecreate = 0;
    apn = sub->getChild(103);
    m_block->set_apn("from.profile");
    sub->onCommand(101, KESTA_STORE_LOADED, nullptr);
    settle();
    EXPECT_EQ(apn, sub->getChild(103)) << "refreshed, not rebuilt";
    EXPECT_EQ("from.profile", caption(sub, 103));
    EXPECT_EQ(1, m_profile->isOBJModified());
}

TEST_F(DialUp, AProviderChoiceChangesNothingInTheBaseAndFollowsASubclass)
{
    start();
    auto* base = make(new CKestaDialUpNet_Setup("DialUp Setup", kManPort));
    ASSERT_NE(nullptr, base);
    int m = 5, r = 5;
    base->onProviderChange(1, &m, &r);
    EXPECT_EQ(0, m);
    EXPECT_EQ(0, r);
    // A copy of the block's 848 bytes, so that a change to any field would show, not just to those
    // with a row on the tab.
    const std::vector<uint8_t> before(m_block->wire, m_block->wire + 848);
    CWnd* apn = base->getChild(103);
    // The base has no box 102, but the command is sent all the same to show that its handler
    // leaves block and rows alone.
    base->onCommand(102, 1, nullptr);
    settle();
    EXPECT_EQ(apn, base->getChild(103));
    EXPECT_EQ(0, m_profile->isOBJModified());
    EXPECT_EQ(before, std::vector<uint8_t>(m_block->wire, m_block->wire + 848));
    base->destroyWindow(0);
    settle();

    // The two answers work apart from each other: {1, 0} marks and keeps the rows, {0, 1} rebuilds
    // and leaves the mark at 0.
    const struct {
        int modified, recreate;
        bool rebuilt;
    } cases[] = {{1, 0, false}, {1, 1, true}, {0, 1, true}};
    for (const auto& c : cases) {
        // The tens are the rebuild and the units the mark, so the three rounds show as 1, 11 and
        // 10.
        SCOPED_TRACE(c.recreate * 10 + c.modified);
        // The round before may have left the mark at 1, which would hide a wrong result in the
        // round with 0.
        m_profile->forceOBJModified(0);
        auto* sub = make(new CProviderSetup(kManPort, true));
        ASSERT_NE(nullptr, sub);
        sub->answerModified = c.modified;
        sub->answerRecreate = c.recreate;
        CWnd* edit = sub->getChild(103);
        sub->onCommand(102, 1, nullptr);
        settle();
        EXPECT_EQ(1, sub->lastCode);
        EXPECT_EQ(c.rebuilt, edit != sub->getChild(103));
        // Counted by hand, since getChild(102) would find a box even if an old one had been left
        // beside the new one.
        int boxes = 0;
        for (CWnd* w = sub->getNextChild(nullptr); w; w = sub->getNextChild(w))
            boxes += w->getID() == 102;
        EXPECT_EQ(1, boxes) << "one provider box after the rebuild";
        EXPECT_EQ(c.modified, m_profile->isOBJModified());
        sub->destroyWindow(0);
        settle();
    }
}

TEST_F(DialUp, WithoutAClientThereIsNoProfileBoxAndNothingStored)
{
    start();
    // The client was added for kManPort, so port 4711 has no profile. The tab must still be
    // created, with null for profile and block.
    auto* t = make(new CKestaDialUpNet_Setup("DialUp Setup", 4711));
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(nullptr, t->getProfile());
    EXPECT_EQ(nullptr, t->getDialUp());
    EXPECT_EQ(nullptr, t->getChild(101));
    // The three commands would store an APN, store a DNS type and load a profile. Here they must
    // return without using the null block, and the checks below show that they did not reach the
    // other port's block either.
    t->onCommand(103, EDITN_CHANGED, nullptr);
    t->onCommand(106, 0, nullptr);
    t->onCommand(101, KESTA_STORE_LOADED, nullptr);
    settle();
    EXPECT_EQ("", m_block->apn());
    EXPECT_EQ(0, m_profile->isOBJModified());
}

TEST_F(DialUp, ThePortTabTakesTheDialUpBlockOfItsProfile)
{
    start();
    // No window is created: the block is found by the port alone. The same pointer is expected,
    // not a copy, so edits reach the profile itself.
    CKestaDialUpPort_Setup with("DialUp Port", kManPort);
    EXPECT_EQ(m_block, with.getDialUp());
    CKestaDialUpPort_Setup without("DialUp Port", 4711);
    EXPECT_EQ(nullptr, without.getDialUp());
}

// ---- the status tab ----

TEST_F(DialUp, TheStatusTabFollowsTheStepHangupAndDnsCount)
{
    start();
    // A reference into the client's own status block. Assigning a fresh result to it changes the
    // block in place, where the tab reads it.
    stIPC_DialUp_result& s = *m_net->getStoreOBJ_NetStat()->getPtr_DialUp();
    // All four addresses are filled in for every case, so an empty caption comes from the tab's
    // decision and not from an empty block.
    const auto set = [&](int32_t step, int32_t hangup, int32_t dns) {
        s = stIPC_DialUp_result{};
        s.set_allstep(step);
        s.set_hangup(hangup);
        inet_pton(AF_INET, "10.9.0.2", s.ipaddr());
        inet_pton(AF_INET, "10.9.0.1", s.rmaddr());
        s.set_withdns(dns);
        inet_pton(AF_INET, "10.9.0.53", s.dns1());
        inet_pton(AF_INET, "10.9.0.54", s.dns2());
    };
    // Addresses appear at step 6 and not at 5, 4 or 2. A hangup takes the status text at steps 5
    // and 6 but leaves the addresses of step 6 standing. The DNS count shows one address for 1,
    // both for 2 and 5, and none for 0 and -1.
    const struct {
        int32_t step, hangup, dns;
        const char *status, *local, *remote, *dns1, *dns2;
    } cases[] = {
        {6, 0, 1, "PASS", "10.9.0.2", "10.9.0.1", "10.9.0.53", ""},
        {6, 1, 2, "Modem Hangup", "10.9.0.2", "10.9.0.1", "10.9.0.53", "10.9.0.54"},
        {5, 1, 2, "Modem Hangup", "", "", "", ""},
        {4, 0, 2, "In Progress...", "", "", "", ""},
        {2, 0, 2, "N/A", "", "", "", ""},
        {6, 0, -1, "PASS", "10.9.0.2", "10.9.0.1", "", ""},
        {6, 0, 0, "PASS", "10.9.0.2", "10.9.0.1", "", ""},
        {6, 0, 5, "PASS", "10.9.0.2", "10.9.0.1", "10.9.0.53", "10.9.0.54"},
    };
    // One tab serves all cases, so captions set by one round have to be emptied by the next. The
    // third case, for instance, must clear the four addresses left by the second.
    auto* t = make(new CKestaDialUpNet_Status("DialUp Status", kManPort));
    ASSERT_NE(nullptr, t);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.hangup) + "/" + std::to_string(c.dns));
        set(c.step, c.hangup, c.dns);
        // Called by hand, so the tab takes over the new values now and the test need not wait for
        // a timer.
        t->onMaintain(0);
        EXPECT_EQ(c.status, caption(t, 101));
        EXPECT_EQ(c.local, caption(t, 106));
        EXPECT_EQ(c.remote, caption(t, 107));
        EXPECT_EQ(c.dns1, caption(t, 108));
        EXPECT_EQ(c.dns2, caption(t, 109));
    }
    // Read after the last case, which shows that the labels stay whatever the values were.
    const std::vector<std::string> l = labels(t);
    EXPECT_EQ((std::vector<std::string>{"Connection Status:", "Local IP", "Remote IP", "DNS IP", "Second DNS"}), l);
}

TEST_F(DialUp, TheStatusSubclassesSayWhoseTheyAre)
{
    start();
    // The three are plain objects without a window, as the two questions are answered by the class
    // and not by any stored state.
    CKestaDialUpNet_Status base("DialUp Status", kManPort);
    CKestaBToothDialUp_Status bt("DialUp Status", kManPort);
    CKestaDCardDialUp_Status card("DialUp Status", kManPort);
    EXPECT_EQ(0, base.isBToothDialUp());
    EXPECT_EQ(0, base.isDCardDialUp());
    EXPECT_EQ(1, bt.isBToothDialUp());
    EXPECT_EQ(0, bt.isDCardDialUp());
    EXPECT_EQ(0, card.isBToothDialUp());
    EXPECT_EQ(1, card.isDCardDialUp());
}

TEST_F(DialUp, ADialUpConnectAtTheStandInWalksToPassWithBothAddresses)
{
    ASSERT_EQ("ok", send("walk step 20"));
    start([](stIPC_DialUp_setup& b) { b.set_apn("internet"); });
    const std::vector<uint8_t> up = shelltest::words({6, 1, 3, 2, 0, 0, 0});
    m_net->addDataReport(kManPort, 20103, up.data(), 28);
    // The button's command goes straight to the page here, without a tap. The test tab is expected
    // to be in place when the call returns.
    m_page->onCommand(30302, 0, nullptr);
    ASSERT_EQ(106, m_page->getTestTabID());
    auto* c = dynamic_cast<CKestaIpTools_Connect*>(m_page->getChild(106));
    ASSERT_NE(nullptr, c);
    // The cast checks that a dial-up port gets the dial-up status tab and not one of another kind.
    auto* tab = dynamic_cast<CKestaDialUpNet_Status*>(c->getStatusTab());
    ASSERT_NE(nullptr, tab);
    EXPECT_STREQ("DialUp Status", tab->getName());
    // Collects the captions on the way, adding one when it differs from the last. A connect that
    // jumped to PASS without showing its progress would fail below.
    std::vector<std::string> seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (caption(tab, 101) != "PASS" && std::chrono::steady_clock::now() < deadline) {
        const std::string now = caption(tab, 101);
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
        m_frame->onReceiveIPC(10);
        pump();
    }
    // Needed after the loop, which also ends after ten seconds without a pass.
    ASSERT_EQ("PASS", caption(tab, 101));
    EXPECT_NE(std::find(seen.begin(), seen.end(), "In Progress..."), seen.end());
    EXPECT_EQ("192.168.0.101", caption(tab, 106));
    EXPECT_FALSE(caption(tab, 107).empty());
}

}  // namespace
