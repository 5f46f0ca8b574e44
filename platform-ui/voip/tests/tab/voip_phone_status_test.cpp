// The IP phone's Status sub-tab: the peer URL typed and stored, the
// registration and call rows, the MOS/R figures and the Packets pages; on a
// frame buffer of its own, the rows drawn during a call.
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_IPPhone.h"
#include "platform-ui/voip/VoipStores.h"
#include "platform-ui/voip/tests/support/VoipTestSupport.h"
#include "store/features/KestaVoipRecords.h"

#include "gui/kit-ext/tests/support/GuiSession.h"

#include <string>

using namespace voiptabtest;
using voiptest::phoneUnit;

namespace {

using CPhone = CKestaIpTools_StatusVoIP_IPPhone;
using CPhoneStatus = CKestaIpTools_StatusVoIP_IPPhone_Status;

TEST(VoipPeerUrl, TheRegistrarJoinsANumberOfASipPhone)
{
    // The registrar is joined only if the protocol is 0, the switch is on, a registrar is set and
    // the typed text has no @ of its own. The other rows each break one or more of these and keep
    // what was typed. In the long row, 70 sevens and @r.example make 80 characters; the cut to 63
    // leaves sevens alone, with nothing of the registrar.
    const struct {
        int protocol, regswitch;
        const char* registrar;
        std::string typed, stored;
    } cases[] = {
        {0, 1, "192.168.8.20:6060", "1234", "1234@192.168.8.20:6060"},
        {0, 1, "192.168.8.20:6060", "bob@10.0.0.2", "bob@10.0.0.2"},
        {0, 0, "192.168.8.20:6060", "1234", "1234"},
        {0, 1, "", "1234", "1234"},
        {1, 1, "192.168.8.20:6060", "1234", "1234"},
        {0, 1, "r.example", std::string(70, '7'), (std::string(70, '7') + "@r.example").substr(0, 63)},
        {0, 0, "", std::string(70, '7'), std::string(63, '7')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        stIPC_VOIP_PhoneSetup setup;
        setup.set_portocol(c.protocol);
        setup.set_regswitch(c.regswitch);
        setup.set_regvalue(c.registrar);
        // Room for 63 characters and the terminator, which is where the two long rows are cut.
        char out[64];
        voipPeerUrlOf(c.typed.c_str(), setup, out, sizeof out);
        EXPECT_EQ(c.stored, out);
    }
}

class VoipPhoneStatus : public VoipTabTest {
protected:
    CPhone* container()
    {
        return tab() ? dynamic_cast<CPhone*>(tab()->getChild(CKestaIpTools_VoIP::IDC_STATUS)) : nullptr;
    }
    // The stored sub-tab word should open Status by itself; if it did not, the tab change is made
    // by hand. Can return null, so tests assert on it before using sub or record.
    CPhone* openPhone()
    {
        if (!openVoip(eVoipIpPhone, CKestaIpTools_VoIP::IDC_STATUS))
            return nullptr;
        settle();
        if (container() == nullptr)
            tab()->onTabChangeNotify(CKestaIpTools_VoIP::IDC_STATUS, 1);
        settle();
        return container();
    }
    CTabControl* sub(int id) { return container() ? container()->subTab(id) : nullptr; }
    std::string text(int tabId, int id)
    {
        char buf[128] = "?";
        CWnd* s = sub(tabId);
        CWnd* c = s ? s->getChild(id) : nullptr;
        if (!c)
            return "<none>";
        c->getCaption(buf, sizeof buf);
        return buf;
    }
    // Needs the Status sub-tab. The caption is set before kEdited is sent, as after real typing;
    // the other way round the tab would hear of an edit while the old text was still there.
    void type(const std::string& peer)
    {
        CTabControl* s = sub(CPhone::IDC_STATUS);
        s->setChildCaption(CPhoneStatus::IDC_PEER, peer.c_str());
        s->onCommand(CPhoneStatus::IDC_PEER, CPhoneStatus::kEdited, nullptr);
        pump();
    }
    // The live record in the store, not a copy. Writing to it is followed by ReportData in the
    // tests, which brings the new values to the open sub-tab.
    stIPC_VOIP_Result& record() { return *voipStoresOf(tab()->getVoipClient()).ipphoneResult->result(0); }
    // Walks all children of the Packets sub-tab, so a spin box left over from an earlier page
    // would be counted; 0 if the sub-tab is absent.
    int spinBoxes()
    {
        int n = 0;
        CWnd* s = sub(CPhone::IDC_PACKETS);
        for (CWnd* c = s ? s->getNextChild(nullptr) : nullptr; c; c = s->getNextChild(c))
            n += c->isHorizSpinBox() ? 1 : 0;
        return n;
    }
};

TEST_F(VoipPhoneStatus, ThePeerTypedIsStoredAndShown)
{
    ASSERT_NE(nullptr, openPhone());
    // These three values must be in place before the peer is typed, because the join is made from
    // them at the edit.
    phone()->set_portocol(0);
    phone()->set_regswitch(1);
    phone()->set_regvalue("192.168.8.20:6060");
    type("1234");
    EXPECT_EQ("1234@192.168.8.20:6060", phone()->peeraddr());
    EXPECT_EQ("1234@192.168.8.20:6060", text(CPhone::IDC_STATUS, CPhoneStatus::IDC_PEER));
    // The edit now shows the stored URL: the same again changes nothing.
    type("1234@192.168.8.20:6060");
    EXPECT_EQ("1234@192.168.8.20:6060", phone()->peeraddr());
    // Clearing the edit is not taken as a new peer: the record keeps its URL and the edit shows it
    // again.
    type("");
    EXPECT_EQ("1234@192.168.8.20:6060", phone()->peeraddr()) << "an empty edit keeps the stored URL";
    EXPECT_EQ("1234@192.168.8.20:6060", text(CPhone::IDC_STATUS, CPhoneStatus::IDC_PEER));

    // Another tab and back: the stored URL is shown again.
    container()->onTabChangeNotify(CPhone::IDC_MOS, 1);
    container()->onTabChangeNotify(CPhone::IDC_STATUS, 0);
    pump();
    EXPECT_EQ("1234@192.168.8.20:6060", text(CPhone::IDC_STATUS, CPhoneStatus::IDC_PEER));
}

TEST_F(VoipPhoneStatus, TheStateRowsFollowTheDaemon)
{
    ASSERT_NE(nullptr, openPhone());
    EXPECT_EQ("", text(CPhone::IDC_STATUS, CPhoneStatus::IDC_REGISTER)) << "both states 0";
    EXPECT_EQ("", text(CPhone::IDC_STATUS, CPhoneStatus::IDC_CALL));
    // A type 2 unit brings the registration state and a type 3 unit the call state. Register state
    // 2 reads as online, call state 6 as connected.
    parse(phoneUnit(2, 2, 0));
    parse(phoneUnit(3, 2, 6));
    pump();
    EXPECT_EQ("Registration Online", text(CPhone::IDC_STATUS, CPhoneStatus::IDC_REGISTER));
    EXPECT_EQ("Status Call connected", text(CPhone::IDC_STATUS, CPhoneStatus::IDC_CALL));
    // Call state 3 is the busy row, and the daemon's message is appended to it in brackets.
    parse(phoneUnit(3, 2, 3, "486 Busy Here"));
    pump();
    EXPECT_EQ("Status Called number busy(486 Busy Here)", text(CPhone::IDC_STATUS, CPhoneStatus::IDC_CALL));
}

TEST_F(VoipPhoneStatus, TheMosTabShowsTheRecordsTexts)
{
    ASSERT_NE(nullptr, openPhone());
    // The MOS sub-tab has to be opened first, as text looks its cells up among the children.
    container()->onTabChangeNotify(CPhone::IDC_MOS, 1);
    pump();
    EXPECT_EQ("", text(CPhone::IDC_MOS, 30)) << "filled from the empty record at once";
    record().set_moslq("4.10");
    record().set_moscq("4.05");
    record().set_rlq("90");
    record().set_rcq("88");
    record().set_gap("91");
    record().set_burst("70");
    container()->ReportData();
    pump();
    // In the order of cell ids 30 to 35, which is also the order the fields were set in: index 4
    // is id 34, the gap value 91.
    const char* want[] = {"4.10", "4.05", "90", "88", "91", "70"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(want[i], text(CPhone::IDC_MOS, 30 + i)) << i;
}

TEST_F(VoipPhoneStatus, PacketsWaitForAThroughputAndPageBack)
{
    ASSERT_NE(nullptr, openPhone());
    container()->onTabChangeNotify(CPhone::IDC_PACKETS, 2);
    pump();
    // A packet count without a throughput is held back: cell 32 keeps its label even after a
    // report.
    record().set_pck_rec("100");
    container()->ReportData();
    pump();
    EXPECT_EQ("Packets Received", text(CPhone::IDC_PACKETS, 32)) << "no throughput yet";
    // With a throughput in the record the next report fills the cells, including the count of 100
    // set earlier.
    record().set_data_thr("64 kbps");
    record().set_max_pdv("12 ms");
    container()->ReportData();
    pump();
    EXPECT_EQ("64 kbps", text(CPhone::IDC_PACKETS, 31));
    EXPECT_EQ("100", text(CPhone::IDC_PACKETS, 32));
    EXPECT_EQ(1, spinBoxes());

    // A failed cast gives null here and the loop below uses the pointer at once, so the sub-tab
    // must be open by now.
    auto* packets = dynamic_cast<CKestaIpTools_StatusVoIP_IPPhone_Packets*>(sub(CPhone::IDC_PACKETS));
    CHorizSpinBox* box = nullptr;
    for (CWnd* c = packets->getNextChild(nullptr); c; c = packets->getNextChild(c))
        if (c->isHorizSpinBox())
            box = static_cast<CHorizSpinBox*>(c);
    ASSERT_NE(nullptr, box);
    // Pages count from 0, so index 1 is the second one. The index is set before the command is
    // sent, so that the handler finds the new page. Cell 46 then exists and cell 31 of the first
    // page is gone.
    box->setCurIndex(1);
    packets->onCommand(CKestaIpTools_StatusVoIP_IPPhone_Figures::IDC_PAGE, 61301, nullptr);
    pump();
    EXPECT_EQ(1, packets->page());
    EXPECT_EQ("12 ms", text(CPhone::IDC_PACKETS, 46));
    EXPECT_EQ("<none>", text(CPhone::IDC_PACKETS, 31));
    EXPECT_EQ(1, spinBoxes()) << "one spin box after a page change";

    container()->onTabChangeNotify(CPhone::IDC_STATUS, 0);
    container()->onTabChangeNotify(CPhone::IDC_PACKETS, 2);
    pump();
    // Fetched again rather than reusing packets, since the sub-tab has been left in between and
    // the old pointer may no longer be valid.
    auto* again = dynamic_cast<CKestaIpTools_StatusVoIP_IPPhone_Packets*>(sub(CPhone::IDC_PACKETS));
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(0, again->page()) << "back to the tab: page 1";
}

class VoipPhoneScreen : public VoipPhoneStatus {
protected:
    void SetUp() override
    {
        // Both members are set before the inherited SetUp runs; set afterwards, they would come
        // too late for it.
        m_onScreen = true;
        m_withBar = 2;
        VoipPhoneStatus::SetUp();
    }
    // Pixels inside a cell (its border left out) other than its top-left colour.
    int inked(const guitest::CShot& shot, CWnd* cell)
    {
        // Takes the top-left pixel inside the border as the background and counts what differs. A
        // cell of 100 by 20 is measured over 96 by 16 pixels, and a blank one gives 0. The measure
        // holds only while no text covers that corner pixel.
        RECT rc = clientOnScreen(cell);
        rc.left += 2, rc.top += 2, rc.right -= 2, rc.bottom -= 2;
        return shot.countOther(rc, shot.at(rc.left, rc.top));
    }
};

TEST_F(VoipPhoneScreen, TheStatusRowsAreDrawnDuringACall)
{
    ASSERT_NE(nullptr, openPhone());
    phone()->set_portocol(0);
    phone()->set_regswitch(1);
    phone()->set_regvalue("192.168.8.20:6060");
    type("1234");
    // Lets drawing finish before the dump; an earlier shot could miss the typed URL.
    settle();
    CTabControl* status = sub(CPhone::IDC_STATUS);
    ASSERT_NE(nullptr, status);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    // The threshold of 40 pixels only tells drawn text from an empty cell; which text it is gets
    // checked by caption in the tests above.
    EXPECT_GT(inked(shot, status->getChild(CPhoneStatus::IDC_PEER)), 40) << "the peer URL drawn";
    EXPECT_EQ(0, inked(shot, status->getChild(CPhoneStatus::IDC_REGISTER))) << "no state yet";
    EXPECT_EQ(0, inked(shot, status->getChild(CPhoneStatus::IDC_CALL)));

    parse(phoneUnit(2, 2, 0));
    parse(phoneUnit(3, 2, 6));
    settle();
    ASSERT_TRUE(m_screen->dump(&shot));
    EXPECT_GT(inked(shot, status->getChild(CPhoneStatus::IDC_REGISTER)), 40) << "Registration Online drawn";
    EXPECT_GT(inked(shot, status->getChild(CPhoneStatus::IDC_CALL)), 40) << "Status Call connected drawn";
    // Counted now because the next dump overwrites the shot. It is the measure for the busy row,
    // whose longer text must leave more pixels than the connected one.
    const int connected = inked(shot, status->getChild(CPhoneStatus::IDC_CALL));

    // A longer call row after the busy answer.
    parse(phoneUnit(3, 2, 3, "486 Busy Here"));
    settle();
    ASSERT_TRUE(m_screen->dump(&shot));
    EXPECT_GT(inked(shot, status->getChild(CPhoneStatus::IDC_CALL)), connected) << "the busy row drawn";
}

}  // namespace
