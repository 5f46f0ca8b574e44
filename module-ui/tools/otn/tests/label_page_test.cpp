// The OTN Payload Label page on engine objects of the test's own: the
// meaning of a label in the Decode list, the extra "Unknown" item, the three
// "Not available" items, a typed label shown in both rows after the refresh,
// the tabs by the line flags, and the receive side's PLM row.
#include "gui/framework/UiCodes.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnLabelSetup.h"
#include "module-ui/tools/otn/tests/support/OtnLabelObjects.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiLabelParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using otntest::CurrentId;
using otntest::Items;
using otntest::Set;
using Items_t = std::vector<std::pair<int, std::string>>;

// The payload types and their meanings in list order.
const Items_t kTable = {
    {0x01, "Experimental "},
    {0x02, "Async CBR "},
    {0x03, "Bit sync CBR "},
    {0x04, "ATM "},
    {0x05, "GFP "},
    {0x06, "Virt Concat signal"},
    {0x10, "Bit stream w/ octet timing "},
    {0x11, "Bit stream w/o octet timing "},
    {0x20, "ODU multiplex struct"},
    {0x55, "Not available"},
    {0x66, "Not available"},
    {0xFD, "NULL test signal "},
    {0xFE, "PRBS test signal "},
    {0xFF, "Not available"},
};

// Gives the text of the first item with this id, or "(none)" if the list lacks it, so a missing
// item fails a comparison with a readable text.
std::string TextOf(CComboBox* combo, int id)
{
    for (const auto& item : Items(combo))
        if (item.first == id)
            return item.second;
    return "(none)";
}

// Fixture for the page over hand-made engine objects, with both lines flagged as OTN so that both
// tabs exist. A test sets its starting labels, calls Build, then sends commands to the row widgets
// and reads the parameter, the list and the number. Refresh is sent by hand, which lets a test
// tell what a command does at once from what the refresh brings.
class LabelPage : public otntest::OtnFrame {
protected:
    void SetUp() override
    {
        OtnFrame::SetUp();
        for (int p : {0, 1})
            objects.SetLines(p, true, true);
    }
    // The page as the frame shows it, for the port.
    void Build(int port = 0)
    {
        m_label = std::make_unique<COtnLabelSetup>(port);
        ASSERT_EQ(1, m_label->createWindow(0, 0, 656, 352, COtnLabelSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    void TearDown() override
    {
        // The window goes before the page object, and both before the frame that is its parent. A
        // test that never called Build has no page here.
        if (m_label)
            m_label->destroyWindow(0);
        m_label.reset();
        OtnFrame::TearDown();
    }
    COpuLabelGrid* Grid(bool rx) { return otntest::ShownGrid(*m_label, rx); }
    // Row 0 is the number, row 1 the list. A row of another type gives null, which the tests that
    // use these widgets check first.
    CGuiLabelParameter* Decode(bool rx) { return dynamic_cast<CGuiLabelParameter*>(Grid(rx)->getRow(1)); }
    CGuiUint8Parameter* Number(bool rx) { return dynamic_cast<CGuiUint8Parameter*>(Grid(rx)->getRow(0)); }
    // A refresh as the frame sends it after a change.
    void Refresh() { m_label->onCommand(0, UICODE_CHANGED, nullptr); }
    static std::string Shown(CGuiUint8Parameter* w)
    {
        char text[32] = "";
        w->getEdit()->getCaption(text, sizeof text);
        return text;
    }

    otntest::COtnObjects objects;
    // Needs the manager of the objects member above, so the order of the two matters.
    otntest::CRxLabelObjects rx{&objects.manager};
    std::unique_ptr<COtnLabelSetup> m_label;
};

TEST_F(LabelPage, TheDecodeListHoldsTheFourteenPayloadTypesAndShowsTheLabelsMeaning)
{
    Build();
    for (bool side : {false, true}) {
        SCOPED_TRACE(side ? "RX" : "TX");
        CGuiLabelParameter* decode = Decode(side);
        ASSERT_NE(nullptr, decode);
        // The comparison covers ids, texts and order, including the trailing space that some of
        // the texts carry.
        EXPECT_EQ(kTable, Items(decode->getComboBox())) << "254 is known: no Unknown item";
        EXPECT_EQ(254, CurrentId(decode->getComboBox()));
        EXPECT_EQ("PRBS test signal ", TextOf(decode->getComboBox(), 254));
        EXPECT_EQ("254", Shown(Number(side)));
    }
}

TEST_F(LabelPage, AnUnlistedLabelAddsUnknownWhichWritesNothing)
{
    // 0x07 falls in the gap between 0x06 and 0x10 in the table. It is set before the counter
    // exists, so the counter sees only what the page does.
    Set(objects.port[0].txLabel.get(), uint8_t{0x07});
    otntest::CVoteCounter votes(objects.port[0].txLabel.get());
    Build();
    CGuiLabelParameter* decode = Decode(false);
    ASSERT_NE(nullptr, decode);
    Items_t expected = kTable;
    // A label is one byte, so 256 is the first id that can never be a real label.
    expected.emplace_back(256, "Unknown");
    EXPECT_EQ(expected, Items(decode->getComboBox()));
    EXPECT_EQ(256, CurrentId(decode->getComboBox()));
    // Cut down to a byte, 256 would be 0. The label staying at 0x07 with no vote shows that the
    // item is dropped before any write.
    decode->onCommand(CGuiLabelParameter::CONTROL_ID, 256, nullptr);
    EXPECT_EQ(0x07, objects.port[0].txLabel->Read(0));
    EXPECT_EQ(0, votes.votes) << "no transaction";
    // A known label takes the Unknown item away again.
    decode->onCommand(CGuiLabelParameter::CONTROL_ID, 0x05, nullptr);
    EXPECT_EQ(0x05, objects.port[0].txLabel->Read(0));
    // The list is back to the plain table without a Refresh: the choice itself rebuilds it.
    EXPECT_EQ(kTable, Items(decode->getComboBox()));
    EXPECT_EQ(5, CurrentId(decode->getComboBox()));
}

TEST_F(LabelPage, EachNotAvailableItemWritesItsOwnCode)
{
    Build();
    CGuiLabelParameter* decode = Decode(true);
    ASSERT_NE(nullptr, decode);
    // Three items share one text, so only their ids tell them apart.
    std::vector<int> ids;
    for (const auto& item : Items(decode->getComboBox()))
        if (item.second == "Not available")
            ids.push_back(item.first);
    ASSERT_EQ((std::vector<int>{0x55, 0x66, 0xFF}), ids);
    otntest::CVoteCounter votes(rx.label[0].get());
    for (int id : ids) {
        SCOPED_TRACE(id);
        // The label goes from 254 to 0x55, 0x66 and 0xFF. Each step is a real change, so each must
        // add exactly one vote.
        const int before = votes.votes;
        decode->onCommand(CGuiLabelParameter::CONTROL_ID, static_cast<unsigned>(id), nullptr);
        EXPECT_EQ(id, rx.label[0]->Read(0));
        EXPECT_EQ(before + 1, votes.votes) << "one transaction";
        EXPECT_EQ(id, CurrentId(decode->getComboBox()));
    }
    // The loop ended on 0xFF, so this repeats the current value and the total stays at 3.
    decode->onCommand(CGuiLabelParameter::CONTROL_ID, 0xFF, nullptr);
    EXPECT_EQ(3, votes.votes) << "the current item writes nothing";
}

TEST_F(LabelPage, ATypedLabelShowsInTheDecodeRowAfterTheRefresh)
{
    Build();
    CGuiUint8Parameter* number = Number(false);
    CGuiLabelParameter* decode = Decode(false);
    ASSERT_TRUE(number && decode);
    // The edit takes decimal digits: "16" is label 0x10.
    number->getEdit()->setCaption("16");
    number->onCommand(CGuiUint8Parameter::CONTROL_ID, EDITN_CHANGED, nullptr);
    // Checked before the refresh, since the edit's command itself writes the parameter; the
    // refresh is for the other row.
    EXPECT_EQ(16, objects.port[0].txLabel->Read(0));
    Refresh();
    EXPECT_EQ(0x10, CurrentId(decode->getComboBox()));
    EXPECT_EQ("Bit stream w/ octet timing ", TextOf(decode->getComboBox(), 0x10));
    // The other way: a choice in the list shows in the number after the refresh.
    decode->onCommand(CGuiLabelParameter::CONTROL_ID, 0x03, nullptr);
    Refresh();
    EXPECT_EQ("3", Shown(number));
}

TEST_F(LabelPage, ARefusedChangeShowsTheOldValueOnBothRows)
{
    // Set before the refusing counter is attached, so this write is neither refused nor counted.
    Set(rx.label[0].get(), uint8_t{0x02});
    Build();
    CGuiUint8Parameter* number = Number(true);
    CGuiLabelParameter* decode = Decode(true);
    ASSERT_TRUE(number && decode);
    otntest::CVoteCounter rule(rx.label[0].get());
    rule.refuse = true;
    decode->onCommand(CGuiLabelParameter::CONTROL_ID, 0x05, nullptr);
    number->getEdit()->setCaption("17");
    number->onCommand(CGuiUint8Parameter::CONTROL_ID, EDITN_CHANGED, nullptr);
    Refresh();
    // Both 5 and 17 differ from the current 2, so each attempt reaches the vote once and is turned
    // down there.
    EXPECT_EQ(2, rule.votes);
    EXPECT_EQ(0x02, rx.label[0]->Read(0));
    EXPECT_EQ(0x02, CurrentId(decode->getComboBox()));
    EXPECT_EQ("2", Shown(number));
}

TEST_F(LabelPage, TabsFollowTheOtnLineFlagsOfEachSide)
{
    const struct {
        bool rx, tx;
        std::vector<std::string> tabs;
    } cases[] = {
        {false, true, {"TX"}},
        {true, false, {"RX"}},
        {true, true, {"TX", "RX"}},
        {false, false, {}},
    };
    for (int port : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE("port " + std::to_string(port) + " rx " + std::to_string(c.rx) + " tx " +
                         std::to_string(c.tx));
            // The flags are set before the page is made, as the tabs are judged right after
            // construction, with no window and no refresh.
            objects.SetLines(port, c.rx, c.tx);
            COtnLabelSetup page(port);
            std::vector<std::string> offered;
            // Entry 0 is TX and entry 1 is RX. Entries not valid are skipped, so with only the
            // receive line on OTN the list is just "RX", and with neither it is empty.
            for (int i = 0; i < 2; ++i)
                if (page.getTabs()->getEntry(i)->isValid())
                    offered.push_back(page.getTabs()->getEntry(i)->getName());
            EXPECT_EQ(c.tabs, offered);
        }
}

TEST_F(LabelPage, OnlyTheReceiveSideHasThePlmSwitch)
{
    // Port 1 is used so that a switch tied to the wrong port would show in the two reads below.
    Build(1);
    EXPECT_EQ(nullptr, Grid(false)->getRow(2)) << "no third row on TX";
    auto* plm = dynamic_cast<CGuiBoolParameter*>(Grid(true)->getRow(2));
    ASSERT_NE(nullptr, plm);
    EXPECT_STREQ("PLM Enabled", plm->getTitle());
    // Here setValue returns true because nothing refuses the change.
    EXPECT_TRUE(plm->setValue(true));
    EXPECT_TRUE(rx.plm[1]->Read(0)) << "port 1's switch";
    EXPECT_FALSE(rx.plm[0]->Read(0));
    EXPECT_STREQ("Label", Grid(true)->getRow(0)->getTitle());
    EXPECT_STREQ("Decode", Grid(true)->getRow(1)->getTitle());
}

TEST_F(LabelPage, ThePageNavigatesByItsMenuPathWithoutTheToolBox)
{
    Build();
    char text[64] = "";
    m_label->getTopNavigationText(text, sizeof text);
    EXPECT_STREQ(">Home>OTN Tools>Payload Label", text);
    EXPECT_EQ(0, m_label->isWithToolBox());
    EXPECT_TRUE(m_label->getTabs()->CanFocus());
}

}  // namespace
