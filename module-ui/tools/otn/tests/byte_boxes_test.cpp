// The OTN PSI and FTFL byte boxes on engine objects of the test's own: the
// payload type's meaning, the value as read when the box opened, "**" and
// "Unknown" for a received value not valid, disabled fields in the boxes that
// do not edit, and the generator's FTFL edits and lists writing one side each,
// only a changed value, and showing the parameter again after a refusal.
#include "gui/framework/CComboBox.h"
#include "gui/framework/CEdit.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnFtflBoxes.h"
#include "module-ui/tools/otn/COtnPsiBoxes.h"
#include "module-ui/tools/otn/tests/support/OtnLabelObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using otntest::CurrentId;
using otntest::Items;
using otntest::Set;

constexpr int kPsiIndex = 62;  // overhead row 4, column 15

class ByteBoxes : public otntest::OtnFrame {
protected:
    void TearDown() override
    {
        Close();
        OtnFrame::TearDown();
    }
    template <class TBox>
    TBox* Show(TBox* box, int id)
    {
        Close();
        m_box.reset(box);
        EXPECT_EQ(1, box->createWindow(0, 0, 400, 300, id, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        return box;
    }
    void Close()
    {
        if (m_box)
            m_box->destroyWindow(0);
        m_box.reset();
    }
    std::string Caption(int id) { return otntest::BoxCaption(m_box.get(), id); }
    bool Disabled(int id)
    {
        CWnd* child = m_box->getChild(id);
        return child && (child->getWindowStyle() & WS_DISABLED);
    }
    CComboBox* List(int id) { return dynamic_cast<CComboBox*>(m_box->getChild(id)); }
    // The binary edit's text as the keyboard's apply leaves it.
    void Type(int id, const char* text)
    {
        m_box->setChildCaption(id, text);
        m_box->onCommand(static_cast<unsigned>(id), EDITN_CHANGED, nullptr);
    }
    void ValidOh(int port, int index, uint8_t value)
    {
        uint8_t bytes[64] = {};
        bytes[index] = value;
        objects.SetOh(port, bytes);
    }

    otntest::COtnObjects objects;
    std::unique_ptr<CMainPage> m_box;
};

TEST_F(ByteBoxes, ThePsiBoxesDecodeThePayloadType)
{
    const struct {
        uint8_t value;
        const char* hex;
        const char* meaning;
    } cases[] = {
        {0x55, "55", "Not available"},     {0x66, "66", "Not available"}, {0xFF, "FF", "Not available"},
        {0x00, "00", "Unknown"},           {0x07, "07", "Unknown"},       {0x80, "80", "Unknown"},
        {0xFE, "FE", "PRBS test signal "}, {0x03, "03", "Bit sync CBR "}, {0x20, "20", "ODU multiplex struct"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        ValidOh(1, kPsiIndex, c.value);
        Show(new COtnPsiResultBox("OPU PSI", objects.port[1].oh.get(), kPsiIndex), COtnPsiResultBox::PAGE_ID);
        EXPECT_EQ(c.hex, Caption(COtnPsiBox::ID_VALUE));
        EXPECT_EQ(c.meaning, Caption(COtnPsiBox::ID_DECODE));
        Set(objects.port[1].txLabel.get(), c.value);
        Show(new COtnPsiParamBox("OPU PSI", objects.port[1].txLabel.get()), COtnPsiParamBox::PAGE_ID);
        EXPECT_EQ(c.hex, Caption(COtnPsiBox::ID_VALUE));
        EXPECT_EQ(c.meaning, Caption(COtnPsiBox::ID_DECODE));
    }
}

TEST_F(ByteBoxes, ThePsiBoxesShowTheirTitleAndNeverOpenTheKeyboard)
{
    ValidOh(0, kPsiIndex, 0xFE);
    for (bool analyser : {true, false}) {
        SCOPED_TRACE(analyser ? "analyser" : "generator");
        if (analyser)
            Show(new COtnPsiResultBox("OPU PSI", objects.port[0].oh.get(), kPsiIndex), COtnPsiResultBox::PAGE_ID);
        else
            Show(new COtnPsiParamBox("OPU PSI", objects.port[0].txLabel.get()), COtnPsiParamBox::PAGE_ID);
        EXPECT_STREQ(analyser ? "Byte Analyzer" : "Byte Generator", m_box->getName());
        EXPECT_TRUE(Disabled(COtnPsiBox::ID_VALUE));
        auto* edit = dynamic_cast<CEdit*>(m_box->getChild(COtnPsiBox::ID_VALUE));
        ASSERT_NE(nullptr, edit);
        EXPECT_EQ(-1, edit->showSoftKBD(1)) << "a tap opens no keyboard";
        EXPECT_EQ(nullptr, CWnd::getModalDialog());
    }
}

TEST_F(ByteBoxes, TheReceivedPsiIsReadOnceAndStarsWhileTheOverheadIsNotValid)
{
    ValidOh(0, kPsiIndex, 0x05);
    Show(new COtnPsiResultBox("OPU PSI", objects.port[0].oh.get(), kPsiIndex), COtnPsiResultBox::PAGE_ID);
    EXPECT_EQ("GFP ", Caption(COtnPsiBox::ID_DECODE));
    objects.SetOhByte(0, kPsiIndex, 0x04);
    kit_test_advance_ticks(100);
    kit_test_pump();
    m_box->invalidateRect(nullptr, TRUE, 0);
    kit_test_pump();
    EXPECT_EQ("05", Caption(COtnPsiBox::ID_VALUE)) << "the box does not follow the signal";
    Show(new COtnPsiResultBox("OPU PSI", objects.port[0].oh.get(), kPsiIndex), COtnPsiResultBox::PAGE_ID);
    EXPECT_EQ("04", Caption(COtnPsiBox::ID_VALUE)) << "reopened: the byte now";
    EXPECT_EQ("ATM ", Caption(COtnPsiBox::ID_DECODE));
    objects.InvalidateAll(0);
    Show(new COtnPsiResultBox("OPU PSI", objects.port[0].oh.get(), kPsiIndex), COtnPsiResultBox::PAGE_ID);
    EXPECT_EQ("**", Caption(COtnPsiBox::ID_VALUE));
    EXPECT_EQ("Unknown", Caption(COtnPsiBox::ID_DECODE));
    // An index the overhead does not hold reads nothing.
    ValidOh(0, kPsiIndex, 0x05);
    Show(new COtnPsiResultBox("OPU PSI", objects.port[0].oh.get(), 64), COtnPsiResultBox::PAGE_ID);
    EXPECT_EQ("**", Caption(COtnPsiBox::ID_VALUE));
}

TEST_F(ByteBoxes, TheFtflAnalyserDecodesTheWholeByte)
{
    const struct {
        uint8_t value;
        const char* digits;
        const char* meaning;
    } cases[] = {
        {0x00, "00", "No fault"}, {0x01, "01", "Signal Fail"}, {0x02, "10", "Signal Degrade"}, {0x03, "11", "Reserved"},
        {0x07, "11", "Reserved"}, {0x04, "00", "Reserved"},    {0xFE, "10", "Reserved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits + std::string(" ") + c.meaning);
        for (CUint8Result* r : {objects.port[0].rxFtfl[0].get(), objects.port[0].rxFtfl[1].get()}) {
            r->Write(c.value, 0);
            r->Validate(0);
        }
        Show(new COtnFtflResultBox("ODU FTFL", objects.port[0].rxFtfl[0].get(), objects.port[0].rxFtfl[1].get()),
             COtnFtflResultBox::PAGE_ID);
        EXPECT_EQ(c.digits, Caption(COtnFtflBox::ID_FORWARD_VALUE));
        EXPECT_EQ(c.meaning, Caption(COtnFtflBox::ID_FORWARD_TEXT));
        EXPECT_EQ(c.digits, Caption(COtnFtflBox::ID_BACKWARD_VALUE));
        EXPECT_EQ(c.meaning, Caption(COtnFtflBox::ID_BACKWARD_TEXT));
    }
}

TEST_F(ByteBoxes, TheFtflAnalyserShowsStarsForAnInvalidSideAndEditsNothing)
{
    objects.port[1].rxFtfl[0]->Write(0x01, 0);
    objects.port[1].rxFtfl[0]->Validate(0);
    objects.port[1].rxFtfl[1]->Write(0x02, 0);
    objects.port[1].rxFtfl[1]->Invalidate(0);
    Show(new COtnFtflResultBox("ODU FTFL", objects.port[1].rxFtfl[0].get(), objects.port[1].rxFtfl[1].get()),
         COtnFtflResultBox::PAGE_ID);
    EXPECT_STREQ("Byte Analyzer", m_box->getName());
    EXPECT_EQ("01", Caption(COtnFtflBox::ID_FORWARD_VALUE));
    EXPECT_EQ("Signal Fail", Caption(COtnFtflBox::ID_FORWARD_TEXT));
    EXPECT_EQ("**", Caption(COtnFtflBox::ID_BACKWARD_VALUE));
    EXPECT_EQ("Unknown", Caption(COtnFtflBox::ID_BACKWARD_TEXT));
    EXPECT_TRUE(Disabled(COtnFtflBox::ID_FORWARD_VALUE));
    EXPECT_TRUE(Disabled(COtnFtflBox::ID_BACKWARD_VALUE));
    EXPECT_EQ(nullptr, List(COtnFtflBox::ID_FORWARD_LIST)) << "plain texts, not lists";
    EXPECT_EQ(nullptr, List(COtnFtflBox::ID_BACKWARD_LIST));
}

class FtflGenerator : public ByteBoxes {
protected:
    void SetUp() override
    {
        ByteBoxes::SetUp();
        Set(forward(), uint8_t{0});
        Set(backward(), uint8_t{0});
        Open();
    }
    void Open() { Show(new COtnFtflParamBox("ODU FTFL", forward(), backward()), COtnFtflParamBox::PAGE_ID); }
    CUint8Parameter* forward() { return objects.port[0].txFtfl[0].get(); }
    CUint8Parameter* backward() { return objects.port[0].txFtfl[1].get(); }
    void Choose(int list, int item)
    {
        m_box->onCommand(static_cast<unsigned>(list), static_cast<unsigned>(item), nullptr);
    }

    otntest::CVoteCounter forwardVotes{objects.port[0].txFtfl[0].get()};
    otntest::CVoteCounter backwardVotes{objects.port[0].txFtfl[1].get()};
};

TEST_F(FtflGenerator, ListsOfferTheFourIndicationsAndFieldsAreEnabled)
{
    EXPECT_STREQ("Byte Generator", m_box->getName());
    const std::vector<std::pair<int, std::string>> items = {
        {0, "No fault"}, {1, "Signal Fail"}, {2, "Signal Degrade"}, {3, "Reserved"}};
    for (int list : {COtnFtflBox::ID_FORWARD_LIST, COtnFtflBox::ID_BACKWARD_LIST}) {
        SCOPED_TRACE(list);
        ASSERT_NE(nullptr, List(list));
        EXPECT_EQ(items, Items(List(list)));
        EXPECT_EQ(0, CurrentId(List(list)));
    }
    EXPECT_FALSE(Disabled(COtnFtflBox::ID_FORWARD_VALUE));
    EXPECT_FALSE(Disabled(COtnFtflBox::ID_BACKWARD_VALUE));
    EXPECT_EQ("00", Caption(COtnFtflBox::ID_FORWARD_VALUE));
    // A value above 3 shows its two low bits and the item of its value modulo 4.
    Set(backward(), uint8_t{0x06});
    Open();
    EXPECT_EQ("10", Caption(COtnFtflBox::ID_BACKWARD_VALUE));
    EXPECT_EQ(2, CurrentId(List(COtnFtflBox::ID_BACKWARD_LIST)));
}

TEST_F(FtflGenerator, AForwardChoiceWritesOnceAndLeavesTheBackwardSide)
{
    Choose(COtnFtflBox::ID_FORWARD_LIST, 1);  // "Signal Fail"
    EXPECT_EQ(1, forward()->Read(0));
    EXPECT_EQ(1, forwardVotes.votes);
    EXPECT_EQ(0, backward()->Read(0));
    EXPECT_EQ(0, backwardVotes.votes);
    EXPECT_EQ("01", Caption(COtnFtflBox::ID_FORWARD_VALUE));
    EXPECT_EQ(1, CurrentId(List(COtnFtflBox::ID_FORWARD_LIST)));
    Choose(COtnFtflBox::ID_FORWARD_LIST, 1);
    EXPECT_EQ(1, forwardVotes.votes) << "the item already current writes nothing";
}

TEST_F(FtflGenerator, TypedBinaryDigitsWriteTheirValue)
{
    const struct {
        const char* typed;
        uint8_t value;
        const char* shown;
        int item;
    } cases[] = {{"1", 1, "01", 1}, {"10", 2, "10", 2}, {"11", 3, "11", 3}, {"0", 0, "00", 0}};
    int votes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(COtnFtflBox::ID_BACKWARD_VALUE, c.typed);
        EXPECT_EQ(c.value, backward()->Read(0));
        EXPECT_EQ(++votes, backwardVotes.votes);
        EXPECT_EQ(c.shown, Caption(COtnFtflBox::ID_BACKWARD_VALUE));
        EXPECT_EQ(c.item, CurrentId(List(COtnFtflBox::ID_BACKWARD_LIST)));
    }
    EXPECT_EQ(0, forwardVotes.votes);
    EXPECT_EQ(0, forward()->Read(0));
}

TEST_F(FtflGenerator, AnUnreadableTextIsDroppedAndARefusalShowsTheOldValue)
{
    Type(COtnFtflBox::ID_FORWARD_VALUE, "x");
    EXPECT_EQ(0, forwardVotes.votes) << "nothing written";
    EXPECT_EQ(0, forward()->Read(0));
    forwardVotes.refuse = true;
    Type(COtnFtflBox::ID_FORWARD_VALUE, "10");
    EXPECT_EQ(1, forwardVotes.votes);
    EXPECT_EQ(0, forward()->Read(0));
    EXPECT_EQ("00", Caption(COtnFtflBox::ID_FORWARD_VALUE)) << "the parameter's value again";
    Choose(COtnFtflBox::ID_FORWARD_LIST, 2);
    EXPECT_EQ(0, forward()->Read(0));
    EXPECT_EQ(0, CurrentId(List(COtnFtflBox::ID_FORWARD_LIST)));
    // Another code from an edit changes nothing.
    forwardVotes.refuse = false;
    m_box->setChildCaption(COtnFtflBox::ID_FORWARD_VALUE, "11");
    m_box->onCommand(COtnFtflBox::ID_FORWARD_VALUE, 0, nullptr);
    EXPECT_EQ(0, forward()->Read(0));
}

}  // namespace
