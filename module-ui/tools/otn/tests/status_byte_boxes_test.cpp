// The OTN APS/PCC, status and trace byte boxes on engine objects of the
// test's own: the received bytes decoded field by field, "**" and "Unknown"
// while a result is not valid, nothing editable in the analyser's boxes, the
// generator's APS/PCC box changing only its own bits in one transaction and
// showing the byte the engine holds afterwards, the trace parts as text, and
// the rows' geometry and kinds of the shared frame.
#include "gui/framework/CComboBox.h"
#include "gui/framework/CEdit.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnApsBoxes.h"
#include "module-ui/tools/otn/COtnBeiBoxes.h"
#include "module-ui/tools/otn/COtnTraceBoxes.h"
#include "module-ui/tools/otn/OtnByteBoxFrame.h"
#include "module-ui/tools/otn/tests/support/OtnLabelObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using otntest::CurrentId;
using otntest::Items;

// The two notations name one byte: 3 * 16 + 4 = 52. The analyser's box takes the index, the
// generator's box the row and column.
constexpr uint32_t kApsIndex = 52;          // overhead row 4, column 5, counted from 1
constexpr int kApsRow = 3, kApsColumn = 4;  // the same byte counted from 0

// Keeps one box at a time as a child window of the frame. The box is closed before the frame is
// torn down, since its window belongs to the frame.
class StatusBoxes : public otntest::OtnFrame {
protected:
    void TearDown() override
    {
        Close();
        OtnFrame::TearDown();
    }
    // Takes over the new box, closes the one shown before and creates the window. The returned
    // pointer is valid until the next Show() or Close(). The argument is built before the old box
    // closes, so two box objects exist for a moment, but just one window.
    template <class TBox>
    TBox* Show(TBox* box, int id)
    {
        Close();
        m_box.reset(box);
        EXPECT_EQ(1, box->createWindow(0, 0, 400, 320, id, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        return box;
    }
    // The window is destroyed while its object still exists, and the object is deleted after that.
    // Without a box both steps do nothing, so it may be called twice.
    void Close()
    {
        if (m_box)
            m_box->destroyWindow(0);
        m_box.reset();
    }
    std::string Caption(int id) { return otntest::BoxCaption(m_box.get(), id); }
    // A missing child also answers false, so a test that needs the control to exist has to check
    // that separately.
    bool Disabled(int id)
    {
        CWnd* child = m_box->getChild(id);
        return child && (child->getWindowStyle() & WS_DISABLED);
    }
    // List() and Edit() return null for a missing child as well as for one of another class; the
    // tests use this to show that a field is a plain text.
    CComboBox* List(int id) { return dynamic_cast<CComboBox*>(m_box->getChild(id)); }
    CEdit* Edit(int id) { return dynamic_cast<CEdit*>(m_box->getChild(id)); }
    // Makes the whole overhead valid with zeros around the one byte, so a box that reads a wrong
    // index shows 00 and not the expected value.
    void ValidOh(int port, uint32_t index, uint8_t value)
    {
        uint8_t bytes[64] = {};
        bytes[index] = value;
        objects.SetOh(port, bytes);
    }
    COtnApsResultBox* ApsAnalyser(int port = 0)
    {
        return Show(new COtnApsResultBox("ODU APS/PCC", objects.port[port].oh.get(), kApsIndex),
                    COtnApsResultBox::PAGE_ID);
    }

    otntest::COtnObjects objects;
    std::unique_ptr<CMainPage> m_box;
};

// ---- the APS/PCC analyser ----

TEST_F(StatusBoxes, TheApsAnalyserDecodesTheReceivedByte)
{
    // The upper four bits are the request, and the four fields below follow from bit 3 down to bit
    // 0. 0xC9 is 1100 1 0 0 1: SF, APS Channel, 1+1, Uni-directional, Revertive. 0xF6 sets the
    // opposite value in each of the four single bits.
    const struct {
        uint8_t byte;
        const char *hex, *bits, *request, *a, *b, *c, *d;
    } cases[] = {
        {0xC9, "C9", "1100", "SF", "APS Channel", "1+1", "Uni-directional", "Revertive"},
        {0x00, "00", "0000", "NR", "No APS Channel", "1+1", "Uni-directional", "Non-Revertive"},
        {0xF6, "F6", "1111", "Lockout", "No APS Channel", "1:n", "Bi-directional", "Non-Revertive"},
        {0x3F, "3F", "0011", "Reserved", "APS Channel", "1:n", "Bi-directional", "Revertive"},
        {0xA0, "A0", "1010", "SD", "No APS Channel", "1+1", "Uni-directional", "Non-Revertive"},
    };
    for (int port : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.hex) + " port " + std::to_string(port));
            // The byte must be in place before the box is opened, because the box does not follow
            // later changes.
            ValidOh(port, kApsIndex, c.byte);
            ApsAnalyser(port);
            EXPECT_STREQ("Byte Analyzer", m_box->getName());
            EXPECT_EQ(c.hex, Caption(COtnApsBox::ID_VALUE));
            EXPECT_EQ(c.bits, Caption(COtnApsBox::ID_REQUEST_BITS));
            EXPECT_EQ(c.request, Caption(COtnApsBox::ID_REQUEST_TEXT));
            EXPECT_EQ(c.a, Caption(COtnApsBox::ID_A_TEXT));
            EXPECT_EQ(c.b, Caption(COtnApsBox::ID_B_TEXT));
            EXPECT_EQ(c.c, Caption(COtnApsBox::ID_C_TEXT));
            EXPECT_EQ(c.d, Caption(COtnApsBox::ID_D_TEXT));
        }
}

TEST_F(StatusBoxes, TheApsAnalyserEditsNothingAndStarsWhileNotValid)
{
    ValidOh(0, kApsIndex, 0xC9);
    ApsAnalyser();
    EXPECT_TRUE(Disabled(COtnApsBox::ID_VALUE));
    EXPECT_TRUE(Disabled(COtnApsBox::ID_REQUEST_BITS));
    ASSERT_NE(nullptr, Edit(COtnApsBox::ID_VALUE));
    // The answer -1 means that the edit refused to show the keyboard.
    EXPECT_EQ(-1, Edit(COtnApsBox::ID_VALUE)->showSoftKBD(1)) << "a tap opens no keyboard";
    // The odd ids from 53 to 61 are the generator's lists and must be absent here; the even ids
    // from 54 to 62 are the decoded texts.
    for (int list : {53, 55, 57, 59, 61}) {
        SCOPED_TRACE(list);
        EXPECT_EQ(nullptr, m_box->getChild(list)) << "static texts, no lists";
    }
    for (int text : {54, 56, 58, 60, 62})
        EXPECT_EQ(nullptr, List(text));
    // Read once: a later byte shows only when reopened, and no timer runs.
    objects.SetOhByte(0, kApsIndex, 0x00);
    // 200 ticks are forty times what the analyser map needs for a refresh, so a timer in the box
    // would have fired.
    kit_test_advance_ticks(200);
    kit_test_pump();
    EXPECT_EQ("C9", Caption(COtnApsBox::ID_VALUE));
    // Reopening is needed to see the invalid state, for the same reason that the later byte did
    // not show above.
    objects.InvalidateAll(0);
    ApsAnalyser();
    EXPECT_EQ("**", Caption(COtnApsBox::ID_VALUE));
    EXPECT_EQ("**", Caption(COtnApsBox::ID_REQUEST_BITS));
    for (int text : {54, 56, 58, 60, 62})
        EXPECT_EQ("Unknown", Caption(text));
}

// ---- the APS/PCC generator ----

class ApsGenerator : public StatusBoxes {
protected:
    void SetUp() override
    {
        // The frame has to stand first, as Byte() creates the box as its child.
        StatusBoxes::SetUp();
        Byte(0x00);
    }
    // The transmitted byte committed, and the box opened on it.
    void Byte(uint8_t value)
    {
        // The commit comes before the box opens so that the box starts from this byte. The vote
        // count is cleared last; otherwise the preparing commit could be counted among the votes
        // the test wants to attribute to the box.
        objects.SetTxByte(0, kApsRow, kApsColumn, value);
        Show(new COtnApsParamBox("ODU APS/PCC", objects.port[0].txOh.get(), kApsRow, kApsColumn),
             COtnApsParamBox::PAGE_ID);
        votes.votes = 0;
    }
    uint8_t Sent() { return objects.port[0].txOh->Read(kApsRow, kApsColumn, 0); }
    // Plays the notification of a list: the control's id and the chosen item's id as the code. The
    // list itself is not operated, so an item number the list does not offer can be sent too.
    void Choose(int list, int item)
    {
        m_box->onCommand(static_cast<unsigned>(list), static_cast<unsigned>(item), nullptr);
    }
    // The text is set first, because the notification carries none and the box reads it from the
    // control.
    void Type(int id, const char* text)
    {
        m_box->setChildCaption(id, text);
        m_box->onCommand(static_cast<unsigned>(id), EDITN_CHANGED, nullptr);
    }

    // The base class is built before this member and destroyed after it, so the parameter already
    // exists when the counter is given its address and still exists when the counter goes.
    otntest::CVoteCounter votes{objects.port[0].txOh.get()};
};

TEST_F(ApsGenerator, ListsOfferTheCodesAndEveryFieldTakesInput)
{
    EXPECT_STREQ("Byte Generator", m_box->getName());
    // The item id is the request code itself, so the reserved codes need entries of their own:
    // dropping one would not shift the others but would leave a sent code without a text.
    const std::vector<std::pair<int, std::string>> requests = {
        {0, "NR"},  {1, "DNR"},       {2, "RR"},  {3, "Reserved"}, {4, "EXER"}, {5, "Reserved"},
        {6, "WT"},  {7, "Reserved"},  {8, "MS"},  {9, "Reserved"}, {10, "SD"},  {11, "Reserved"},
        {12, "SF"}, {13, "Reserved"}, {14, "FS"}, {15, "Lockout"},
    };
    ASSERT_NE(nullptr, List(COtnApsBox::ID_REQUEST_LIST));
    EXPECT_EQ(requests, Items(List(COtnApsBox::ID_REQUEST_LIST)));
    const struct {
        int list;
        const char *zero, *one;
    } bits[] = {{55, "No APS Channel", "APS Channel"},
                {57, "1+1", "1:n"},
                {59, "Uni-directional", "Bi-directional"},
                {61, "Non-Revertive", "Revertive"}};
    for (const auto& b : bits) {
        SCOPED_TRACE(b.list);
        ASSERT_NE(nullptr, List(b.list));
        EXPECT_EQ((std::vector<std::pair<int, std::string>>{{0, b.zero}, {1, b.one}}), Items(List(b.list)));
        EXPECT_FALSE(Disabled(b.list));
    }
    EXPECT_FALSE(Disabled(COtnApsBox::ID_VALUE));
    EXPECT_FALSE(Disabled(COtnApsBox::ID_REQUEST_BITS));
    Byte(0xC9);
    EXPECT_EQ("C9", Caption(COtnApsBox::ID_VALUE));
    EXPECT_EQ("1100", Caption(COtnApsBox::ID_REQUEST_BITS));
    // 0xC9 selects item 12 in the request list, and its lower half 1001 gives 1, 0, 0, 1 in the
    // four bit lists.
    EXPECT_EQ(12, CurrentId(List(COtnApsBox::ID_REQUEST_LIST)));
    EXPECT_EQ(1, CurrentId(List(55)));
    EXPECT_EQ(0, CurrentId(List(57)));
    EXPECT_EQ(0, CurrentId(List(59)));
    EXPECT_EQ(1, CurrentId(List(61)));
}

TEST_F(ApsGenerator, EachControlChangesOnlyItsOwnBits)
{
    // Each result keeps the bits outside the changed field. FS on 0x0A gives 0xE0 + 0x0A = 0xEA,
    // and clearing the bit of value 0x04 in 0xFF leaves 0xFB. Too large a request is cut to four
    // bits: 0x1C and the typed "11100" both become 1100, so 0x05 turns into 0xC5 and 0x03 into
    // 0xC3.
    const struct {
        const char* what;
        uint8_t before;
        int id;
        const char* typed;  // null: a list choice of `item`
        int item;
        uint8_t after;
    } cases[] = {
        {"FS from the list", 0x0A, COtnApsBox::ID_REQUEST_LIST, nullptr, 14, 0xEA},
        {"request bits typed", 0x0A, COtnApsBox::ID_REQUEST_BITS, "1010", 0, 0xAA},
        {"Bi-directional", 0x00, 59, nullptr, 1, 0x02},
        {"APS Channel", 0x00, 55, nullptr, 1, 0x08},
        {"1+1 clears bit 6", 0xFF, 57, nullptr, 0, 0xFB},
        {"Non-Revertive", 0xC9, 61, nullptr, 0, 0xC8},
        {"hexadecimal typed", 0x00, COtnApsBox::ID_VALUE, "c4", 0, 0xC4},
        {"request item above 15 keeps its low bits", 0x05, COtnApsBox::ID_REQUEST_LIST, nullptr, 0x1C, 0xC5},
        {"more request digits than four", 0x03, COtnApsBox::ID_REQUEST_BITS, "11100", 0, 0xC3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with a fresh box and a cleared count, and each changes its byte, so
        // exactly one vote is due.
        Byte(c.before);
        if (c.typed)
            Type(c.id, c.typed);
        else
            Choose(c.id, c.item);
        EXPECT_EQ(c.after, Sent());
        EXPECT_EQ(1, votes.votes) << "one transaction";
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", c.after);
        // The other controls must follow the change, whichever control it came from: the
        // hexadecimal field shows the whole byte and the request list its upper half.
        EXPECT_EQ(hex, Caption(COtnApsBox::ID_VALUE));
        EXPECT_EQ(c.after >> 4, CurrentId(List(COtnApsBox::ID_REQUEST_LIST)));
    }
}

TEST_F(ApsGenerator, AnEqualChoiceWritesNothingAndARefusalShowsTheHeldByte)
{
    Byte(0xC9);
    // These three entries lead to the byte already sent. No vote may be held for them, so the
    // transmitter is not disturbed by an unchanged choice.
    Choose(COtnApsBox::ID_REQUEST_LIST, 12);  // "SF", as sent
    Choose(57, 0);                            // "1+1", as sent
    Type(COtnApsBox::ID_VALUE, "C9");
    EXPECT_EQ(0, votes.votes);
    EXPECT_EQ(0xC9, Sent());
    votes.refuse = true;
    // FS would give 0xE9. One vote is held and refused, with no second attempt, and the box then
    // reads the byte back, so its controls return to 0xC9 instead of keeping the choice.
    Choose(COtnApsBox::ID_REQUEST_LIST, 14);
    EXPECT_EQ(1, votes.votes);
    EXPECT_EQ(0xC9, Sent());
    EXPECT_EQ("C9", Caption(COtnApsBox::ID_VALUE)) << "the byte the transmitter sends";
    EXPECT_EQ("1100", Caption(COtnApsBox::ID_REQUEST_BITS));
    EXPECT_EQ(12, CurrentId(List(COtnApsBox::ID_REQUEST_LIST)));
    // The typed digits would give 0x19. After the refusal the edit's own text has to be replaced
    // too, as it still holds what was typed.
    Type(COtnApsBox::ID_REQUEST_BITS, "0001");
    EXPECT_EQ(0xC9, Sent());
    EXPECT_EQ("1100", Caption(COtnApsBox::ID_REQUEST_BITS));
}

TEST_F(ApsGenerator, AnUnreadableTextIsDropped)
{
    Byte(0x12);
    // None of these may be read as a number, neither in the hexadecimal nor in the binary field.
    // An empty text taken for zero, for example, would send 0x00 instead of 0x12.
    for (const char* text : {"", "x1", "-1", "g"}) {
        SCOPED_TRACE(text);
        Type(COtnApsBox::ID_VALUE, text);
        Type(COtnApsBox::ID_REQUEST_BITS, text);
        EXPECT_EQ(0x12, Sent());
        EXPECT_EQ(0, votes.votes);
    }
    // Another code from an edit is not an entered text.
    m_box->setChildCaption(COtnApsBox::ID_VALUE, "FF");
    // The text "FF" is readable, so what keeps it from being sent is the code alone, which is not
    // EDITN_CHANGED.
    m_box->onCommand(COtnApsBox::ID_VALUE, 0, nullptr);
    EXPECT_EQ(0x12, Sent());
}

// ---- the status boxes ----

TEST_F(StatusBoxes, TheStatusBoxesDecodeTheirFields)
{
    enum EKind { kSm, kPm, kTcm };
    // The boxes share the upper five bits, four of BEI and one of BDI, and differ below. For SM,
    // 0xF4 is 1111 0 1 00: IAE 1 and two reserved bits. For PM and TCM three status bits remain,
    // whose text depends on the kind: 000 is "Reserved" for PM but "No Source" for TCM.
    const struct {
        EKind kind;
        uint32_t index;
        uint8_t byte;
        const char *hex, *bei, *bdi;
        const char* low;   // SM: IAE; PM, TCM: STAT
        const char* last;  // SM: the reserved bits; PM, TCM: the status text
    } cases[] = {
        {kTcm, 40, 0x5A, "5A", "0101", "1", "010", "In use with IAE"},
        {kPm, 43, 0x19, "19", "0001", "1", "001", "Normal Path"},
        {kSm, 9, 0xF4, "F4", "1111", "0", "1", "00"},
        {kTcm, 22, 0x07, "07", "0000", "0", "111", "Maintenance AIS"},
        {kPm, 43, 0x00, "00", "0000", "0", "000", "Reserved"},
        {kTcm, 28, 0x00, "00", "0000", "0", "000", "No Source"},
        {kTcm, 37, 0x01, "01", "0000", "0", "001", "In use without IAE"},
        {kPm, 43, 0xFD, "FD", "1111", "1", "101", "Maintenance LCK"},
        {kPm, 43, 0x02, "02", "0000", "0", "010", "Reserved"},
        {kTcm, 34, 0x06, "06", "0000", "0", "110", "Maintenance OCI"},
        {kSm, 9, 0x0B, "0B", "0000", "1", "0", "11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        ValidOh(1, c.index, c.byte);
        CUint8ArrayResult* oh = objects.port[1].oh.get();
        if (c.kind == kSm)
            Show(new COtnSmBeiResultBox("OTU SM BEI/BIAE, BDI & IAE", oh, c.index), COtnSmBeiResultBox::PAGE_ID);
        else if (c.kind == kPm)
            Show(new COtnPmBeiResultBox("ODU PM BEI, BDI & STAT", oh, c.index), COtnPmBeiResultBox::PAGE_ID);
        else
            Show(new COtnTcmBeiResultBox("ODU TCM1  BEIi/BIAEi, BDIi & STATi", oh, c.index),
                 COtnTcmBeiResultBox::PAGE_ID);
        EXPECT_STREQ("Byte Analyzer", m_box->getName());
        EXPECT_EQ(c.hex, Caption(COtnBeiBox::ID_VALUE));
        EXPECT_EQ(c.bei, Caption(COtnBeiBox::ID_BEI));
        EXPECT_EQ(c.bdi, Caption(COtnBeiBox::ID_BDI));
        // The SM box uses other ids for its last two fields, 57 and 58, where PM and TCM have 54
        // for the digits and 56 for the text.
        const bool sm = c.kind == kSm;
        EXPECT_EQ(c.low, Caption(sm ? COtnBeiBox::ID_IAE : COtnBeiBox::ID_STAT));
        EXPECT_EQ(c.last, Caption(sm ? COtnBeiBox::ID_RESERVED : COtnBeiBox::ID_STAT_TEXT));
        const std::vector<int> edits = sm ? std::vector<int>{51, 52, 53, 57, 58} : std::vector<int>{51, 52, 53, 54};
        for (int id : edits) {
            SCOPED_TRACE(id);
            ASSERT_NE(nullptr, Edit(id));
            EXPECT_TRUE(Disabled(id)) << "nothing accepts input";
        }
        // The field of the other kind must be absent, not merely empty.
        EXPECT_EQ(nullptr, m_box->getChild(sm ? 54 : 57));
        if (!sm) {
            EXPECT_EQ(nullptr, Edit(COtnBeiBox::ID_STAT_TEXT)) << "the status text is static";
        }
    }
}

TEST_F(StatusBoxes, AStatusBoxReadsOnceAndStarsWhileNotValid)
{
    ValidOh(0, 43, 0x19);
    Show(new COtnPmBeiResultBox("ODU PM BEI, BDI & STAT", objects.port[0].oh.get(), 43), COtnPmBeiResultBox::PAGE_ID);
    // The box stays open while the byte changes, so the old value below shows that it is not read
    // again.
    objects.SetOhByte(0, 43, 0xFF);
    kit_test_advance_ticks(200);
    kit_test_pump();
    EXPECT_EQ("19", Caption(COtnBeiBox::ID_VALUE)) << "no refresh";
    objects.InvalidateAll(0);
    Show(new COtnTcmBeiResultBox("ODU TCM2  BEIi/BIAEi, BDIi & STATi", objects.port[0].oh.get(), 37),
         COtnTcmBeiResultBox::PAGE_ID);
    // The digits turn to stars and the decoded text to "Unknown"; no zero is shown in place of a
    // missing result.
    for (int id : {51, 52, 53, 54})
        EXPECT_EQ("**", Caption(id));
    EXPECT_EQ("Unknown", Caption(COtnBeiBox::ID_STAT_TEXT));
    Show(new COtnSmBeiResultBox("OTU SM BEI/BIAE, BDI & IAE", objects.port[0].oh.get(), 9),
         COtnSmBeiResultBox::PAGE_ID);
    for (int id : {51, 52, 53, 57, 58})
        EXPECT_EQ("**", Caption(id));
}

// ---- the trace boxes ----

void SetReceived(CUint8ArrayResult* r, const char* text, uint32_t n)
{
    // Positions past the end of the text are filled with zeros, and a text longer than n is cut.
    // The values count as received only after Validate().
    for (uint32_t i = 0; i < n; ++i)
        r->Write(i, i < std::strlen(text) ? static_cast<uint8_t>(text[i]) : 0, 0);
    r->Validate(0);
}

void SetSent(CUint8ArrayParameter* p, const char* text, uint32_t n)
{
    // Fills the part like SetReceived(), but a parameter takes the written bytes over with
    // Commit().
    for (uint32_t i = 0; i < n; ++i)
        p->Write(i, i < std::strlen(text) ? static_cast<uint8_t>(text[i]) : 0, 0);
    p->Commit(0);
}

TEST_F(StatusBoxes, TheTraceAnalyserShowsEachPartWhole)
{
    // The SAPI and the user part fill their 15 and 32 bytes completely, so no zero byte ends them
    // and the box has to stop at the length of the part.
    const char* sapi = "ABCDEFGHIJKLMNO";                   // 15
    const char* dapi = "dapi";                              // ended early by zero bytes
    const char* user = "0123456789abcdefghijklmnopqrstuv";  // 32
    auto& t = objects.port[1].rxTrace[0];
    SetReceived(t[0].get(), sapi, 15);
    SetReceived(t[1].get(), dapi, 15);
    SetReceived(t[2].get(), user, 32);
    Show(new COtnTraceResultBox("OTU SM TTI", t[0].get(), t[1].get(), t[2].get()), COtnTraceResultBox::PAGE_ID);
    EXPECT_STREQ("Byte Analyzer", m_box->getName());
    // Caption() returns a std::string, so the characters are compared and not the pointers.
    EXPECT_EQ(sapi, Caption(COtnTraceBox::ID_SAPI));
    EXPECT_EQ(dapi, Caption(COtnTraceBox::ID_DAPI));
    EXPECT_EQ(user, Caption(COtnTraceBox::ID_USER));
    for (int id : {51, 52, 53}) {
        EXPECT_EQ(nullptr, Edit(id));
        EXPECT_EQ(nullptr, List(id));
    }
    // Validity belongs to each part: with the DAPI invalid, the SAPI beside it still shows its
    // text.
    t[1]->Invalidate(0);
    Show(new COtnTraceResultBox("OTU SM TTI", t[0].get(), t[1].get(), t[2].get()), COtnTraceResultBox::PAGE_ID);
    EXPECT_EQ(sapi, Caption(COtnTraceBox::ID_SAPI));
    EXPECT_EQ("**", Caption(COtnTraceBox::ID_DAPI));
}

TEST_F(StatusBoxes, TheTraceGeneratorShowsTheSentParts)
{
    // The texts cover a short part, a shorter one and one that fills its 32 bytes. The box has
    // neither edits nor lists, so it shows the sent trace but offers no way to change it.
    auto& t = objects.port[0].txTrace[1];
    SetSent(t[0].get(), "LAB-A", 15);
    SetSent(t[1].get(), "ABC", 15);
    SetSent(t[2].get(), "0123456789abcdefghijklmnopqrstuv", 32);
    Show(new COtnTraceParamBox("ODU PM TTI", t[0].get(), t[1].get(), t[2].get()), COtnTraceParamBox::PAGE_ID);
    EXPECT_STREQ("Byte Generator", m_box->getName());
    EXPECT_EQ("LAB-A", Caption(COtnTraceBox::ID_SAPI));
    EXPECT_EQ("ABC", Caption(COtnTraceBox::ID_DAPI));
    EXPECT_EQ("0123456789abcdefghijklmnopqrstuv", Caption(COtnTraceBox::ID_USER));
    for (int id : {51, 52, 53}) {
        EXPECT_EQ(nullptr, Edit(id));
        EXPECT_EQ(nullptr, List(id));
    }
}

// ---- the shared frame ----

TEST(OtnByteBoxFrame, RowsStartAt50InTwoHalfWidthColumns)
{
    // The width is odd on purpose: the left column takes 200 and the right one the remaining 201,
    // so that no pixel stays uncovered at the right edge.
    const int width = 401, half = 200, rest = 201;
    const struct {
        otnbox::EBoxes box;
        int rows;
        const char* byteNumber;
    } boxes[] = {{otnbox::kApsResult, 9, "1"}, {otnbox::kApsParam, 9, "1"}, {otnbox::kSmBei, 7, "3"},
                 {otnbox::kPmBei, 7, "3"},     {otnbox::kTcmBei, 7, "3"},   {otnbox::kTrace, 5, "1"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        const std::vector<_QUOR_CTRLDATA> table =
            otnbox::controlTable(b.box, width, "Name", b.box == otnbox::kApsParam);
        // The entries 1 and 3, the name and the byte number at the right of the first two rows,
        // are read next, so the table must have at least four entries.
        ASSERT_GE(table.size(), 4u);
        EXPECT_STREQ("Name", table[1].szCaption);
        EXPECT_STREQ(b.byteNumber, table[3].szCaption);
        int lastY = 0;
        for (const _QUOR_CTRLDATA& c : table) {
            EXPECT_EQ(30, c.h);
            EXPECT_EQ(0, (c.y - 50) % 30);
            // An entry starts either at 0 with the left width or at the half with the rest; no
            // other position is accepted.
            EXPECT_TRUE(c.x == 0 ? c.w == half : c.x == half && c.w == rest) << c.x << " " << c.w;
            EXPECT_TRUE(c.dwStyle & WS_VISIBLE);
            EXPECT_TRUE(c.dwStyle & WS_BORDER);
            const bool isStatic = std::strcmp(c.szClassName, "quorstatic") == 0;
            // Static texts are not disabled in any box. The other controls are disabled in all
            // boxes but the APS/PCC generator's, the one box here that takes input.
            EXPECT_EQ(!isStatic && b.box != otnbox::kApsParam, (c.dwStyle & WS_DISABLED) != 0) << c.id;
            lastY = std::max(lastY, c.y);
        }
        // Rows are 30 high and start at 50: nine rows put the last at 50 + 30 * 8 = 290, so it
        // ends at 320, the height the tests give their boxes.
        EXPECT_EQ(50 + 30 * (b.rows - 1), lastY);
    }
}

TEST(OtnByteBoxFrame, EditsCarryTheirLimitPairsAndTitles)
{
    const struct {
        otnbox::EBoxes box;
        int id;
        const char* className;
        int low, high;
    } edits[] = {
        {otnbox::kApsParam, 51, "quorhexedit", 2, 2},  {otnbox::kApsParam, 52, "quorbinedit", 3, 4},
        {otnbox::kApsResult, 52, "quorbinedit", 3, 4}, {otnbox::kSmBei, 53, "quorbinedit", 0, 1},
        {otnbox::kSmBei, 57, "quorbinedit", 0, 1},     {otnbox::kSmBei, 58, "quorbinedit", 0, 2},
        {otnbox::kPmBei, 54, "quorbinedit", 2, 3},     {otnbox::kTcmBei, 54, "quorbinedit", 2, 3},
        {otnbox::kTcmBei, 51, "quorhexedit", 2, 2},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(std::to_string(e.box) + " " + std::to_string(e.id));
        // The last argument is false here even for the generator's box, so the class and the
        // limits are shown not to depend on it.
        const std::vector<_QUOR_CTRLDATA> table = otnbox::controlTable(e.box, 400, "", false);
        const _QUOR_CTRLDATA* found = nullptr;
        for (const _QUOR_CTRLDATA& c : table)
            if (c.id == e.id)
                found = &c;
        ASSERT_NE(nullptr, found);
        EXPECT_STREQ(e.className, found->szClassName);
        EXPECT_STREQ("Value", found->szCaption2);
        ASSERT_NE(nullptr, found->pExtraData);
        // The limits travel through the untyped extra data of the control, so the pointer is
        // checked before it is cast and read.
        const auto* limits = static_cast<const _QUORCTRL_EDITLIMITS*>(found->pExtraData);
        EXPECT_EQ(e.low, limits->limits[0]);
        EXPECT_EQ(e.high, limits->limits[1]);
    }
}

TEST_F(StatusBoxes, EveryBoxIsBuiltAndDeletedOnBothPorts)
{
    for (int p : {0, 1}) {
        auto& o = objects.port[p];
        ValidOh(p, kApsIndex, 0x42);
        Show(new COtnApsResultBox("ODU APS/PCC", o.oh.get(), kApsIndex), COtnApsResultBox::PAGE_ID);
        EXPECT_EQ("42", Caption(51));
        Show(new COtnApsParamBox("ODU APS/PCC", o.txOh.get(), kApsRow, kApsColumn), COtnApsParamBox::PAGE_ID);
        Show(new COtnSmBeiResultBox("OTU SM BEI/BIAE, BDI & IAE", o.oh.get(), 9), COtnSmBeiResultBox::PAGE_ID);
        Show(new COtnPmBeiResultBox("ODU PM BEI, BDI & STAT", o.oh.get(), 43), COtnPmBeiResultBox::PAGE_ID);
        // The six TCM bytes share one box class and differ in the index alone.
        for (uint32_t index : {40u, 37u, 34u, 28u, 25u, 22u})
            Show(new COtnTcmBeiResultBox("ODU TCM  BEIi/BIAEi, BDIi & STATi", o.oh.get(), index),
                 COtnTcmBeiResultBox::PAGE_ID);
        for (auto& t : o.rxTrace)
            Show(new COtnTraceResultBox("TTI", t[0].get(), t[1].get(), t[2].get()), COtnTraceResultBox::PAGE_ID);
        for (auto& t : o.txTrace)
            Show(new COtnTraceParamBox("TTI", t[0].get(), t[1].get(), t[2].get()), COtnTraceParamBox::PAGE_ID);
        // Boxes without objects show nothing and fail nothing.
        Show(new COtnApsParamBox("ODU APS/PCC", nullptr, 0, 0), COtnApsParamBox::PAGE_ID);
        m_box->onCommand(COtnApsBox::ID_REQUEST_LIST, 3, nullptr);
        Show(new COtnTraceResultBox("TTI", nullptr, nullptr, nullptr), COtnTraceResultBox::PAGE_ID);
        EXPECT_EQ("**", Caption(51));
        Show(new COtnSmBeiResultBox("SM", nullptr, 9), COtnSmBeiResultBox::PAGE_ID);
        EXPECT_EQ("**", Caption(51));
    }
}

}  // namespace
