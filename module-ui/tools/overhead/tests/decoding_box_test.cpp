// The decoding byte boxes (C2, V5, K1, K2, S1, G1, N1, N2) on engine objects
// of the test's own: their getters over every code in both namings, their
// lists, their fields decoded from one byte, each edit changing its own
// field alone, the C2 list's unknown item, and the lists fixed at building
// while the static texts follow the settings.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "gui/framework/CComboBox.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "module-ui/tools/overhead/CC2MsgBox.h"
#include "module-ui/tools/overhead/CG1MsgBox.h"
#include "module-ui/tools/overhead/CN1MsgBox.h"
#include "module-ui/tools/overhead/CN2MsgBox.h"
#include "module-ui/tools/overhead/CS1MsgBox.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/CV5MsgBox.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Counts the votes on the sent overhead and refuses one byte value at (1, 3).
class CSohRefusingVotes : public CRule {
public:
    // Registering here and unregistering in the destructor means that the parameter must live
    // longer than the rule; the fixture declares soh first for that reason.
    explicit CSohRefusingVotes(CUint8MultiArrayParameter* p) : CRule("refused by the test"), m_p(p)
    {
        p->Register(this);
    }
    ~CSohRefusingVotes() override { m_p->Unregister(this); }
    bool Vote(uint8_t group) override
    {
        ++votes;
        // With refused at its starting value of -1 no byte can match, so the rule just counts.
        // Otherwise it turns down the proposed byte, before it is in force.
        return refused < 0 || m_p->ReadNew(1, 3, group) != refused;
    }
    int votes = 0;
    // Set by a test in the middle of its run, so that a value accepted once can be refused the
    // next time.
    int refused = -1;

private:
    CUint8MultiArrayParameter* m_p;
};

// The C2 meaning written out from the table of meanings, code by code.
std::string expectedC2(int code, bool sonet)
{
    // Written out apart from the code under test, so a wrong entry there cannot hide. SDL sits at
    // 17 in SONET naming but at 19 in SDH, and the other place of each pair is "Reserved".
    switch (code) {
    case 0x00: return "Unequipped";
    case 0x01: return "Equip non-spec";
    case 0x02: return sonet ? "VT structure" : "TUG structure";
    case 0x03: return sonet ? "Locked VT" : "Locked TU-n";
    case 0x04: return "Async 34M/45M";
    case 0x05: return sonet ? "Under dev" : "Experimental";
    case 0x12: return "Async 140M";
    case 0x13: return "ATM map";
    case 0x14: return "MAN DQDB";
    case 0x15: return "FDDI map";
    case 0x16: return sonet ? "HDLC/SONET" : "HDLC/PPP";
    case 0x17: return sonet ? "SDL" : "Reserved";
    case 0x18: return "HDLC/LAPS";
    case 0x19: return sonet ? "Reserved" : "SDL";
    case 0x1A: return "10G Ethernet";
    case 0x1B: return "GFP";
    case 0x1C: return "10G Fibre";
    case 0x1D: return "Async ODUk VC4";
    case 0x20: return sonet ? "Async ODUk VC4" : "Reserved";
    case 0xCF: return sonet ? "Reserved" : "RFC 1619 unscram";
    case 0xFE: return "Test signal, O.181";
    case 0xFF: return sonet ? "STS SPE AIS" : "VC-AIS";
    default: break;
    }
    // In SONET naming E1 to FC carry a number counted from E0: E5 is "STS 5 Defect" and FC is "STS
    // 28 Defect". In SDH naming the same codes fall through to "Reserved".
    if (sonet && code >= 0xE1 && code <= 0xFC)
        return "STS " + std::to_string(code - 0xE0) + " Defect";
    return "Reserved";
}

// All the box kinds are tested on one byte, (1, 3) of the sent overhead: SetSent puts a value
// there, Show builds a box on it, Type and Choose act as the user, and Sent, Caption and Chosen
// tell what came of it. Three global slots are borrowed, so the tests can set payload through,
// naming and APS decoding.
class DecodingBox : public widgetstest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Kept before the slots are replaced, so that TearDown can restore them; tests that follow
        // would otherwise reach parameters that no longer exist.
        m_savedThru = ppParamTxPayloadThru[0];
        m_savedSonet = ppParamSonetMode[0];
        m_savedDecode = ppParamRxSdhApsDecode[0];
        ppParamTxPayloadThru[0] = &payloadThru;
        ppParamSonetMode[0] = &sonet;
        ppParamRxSdhApsDecode[0] = &decode;
    }
    void TearDown() override
    {
        // The box is closed while the slots still hold the parameters it was using.
        Close();
        ppParamTxPayloadThru[0] = m_savedThru;
        ppParamSonetMode[0] = m_savedSonet;
        ppParamRxSdhApsDecode[0] = m_savedDecode;
        FrameFixture::TearDown();
    }
    // A complete transaction on one parameter. The new setting counts from Execute on, so a box
    // has to be built or refreshed after this call to show it.
    template <class TParameter, class TValue>
    void Set(TParameter& p, TValue value)
    {
        manager.StartWrite(0);
        p.Write(value, 0);
        ASSERT_TRUE(manager.Vote(0));
        manager.Execute(0);
    }
    // Writes the byte past the box. It passes the same vote as a box's write, so it raises votes
    // and would fail for the value in votes.refused.
    void SetSent(uint8_t value)
    {
        manager.StartWrite(0);
        soh.Write(1, 3, value, 0);
        ASSERT_TRUE(manager.Vote(0));
        manager.Execute(0);
    }
    // The byte in force in the engine, as opposed to what the box displays.
    uint8_t Sent() { return soh.Read(1, 3, 0); }
    // Closes the old box before building the next, so two never share the byte. The typed pointer
    // is taken before m_box, which holds the base class, takes ownership; it is good until the
    // next Show or Close.
    template <class TBox>
    TBox* Show(bool editable, const char* name = "X1")
    {
        Close();
        auto box =
            std::make_unique<TBox>(0, editable ? "Byte Generator" : "Byte Decoder", name, &sent, 1, 3, 0, editable);
        TBox* shown = box.get();
        EXPECT_EQ(1, box->createWindow(0, 0, 400, 420, TBox::PAGE_ID, m_frame, WS_VISIBLE, 0));
        m_box = std::move(box);
        pump();
        return shown;
    }
    void Close()
    {
        // The window goes before its object, and an empty m_box is accepted.
        if (m_box)
            m_box->destroyWindow(0);
        m_box.reset();
    }
    std::string Caption(int id)
    {
        char text[80] = "";
        if (m_box->getChildCaption(id, text, sizeof text) != 0)
            return "(no child)";
        return text;
    }
    // The digits are set first, since the handler gets the edit's id alone and reads the text back
    // from it.
    void Type(int id, const char* text)
    {
        m_box->setChildCaption(id, text);
        m_box->onCommand(static_cast<unsigned>(id), EDITN_CHANGED, nullptr);
    }
    // Reports an item as chosen by its id, not by its place in the list: C2's "ATM map" is chosen
    // with 0x13 wherever it stands.
    void Choose(int id, int item) { m_box->onCommand(static_cast<unsigned>(id), static_cast<unsigned>(item), nullptr); }
    CComboBox* Combo(int id) { return dynamic_cast<CComboBox*>(m_box->getChild(id)); }
    // The id of the selected item, or -1 without a combo box or a selection. In a box that does
    // not edit, the same child id can be a static text, which also gives -1.
    int Chosen(int id)
    {
        CComboBox* combo = Combo(id);
        int item = -1, index = -1;
        if (!combo || combo->getCurItem(&item, &index) != 0)
            return -1;
        return item;
    }
    // "id:text|" for every item.
    std::string Items(int id)
    {
        CComboBox* combo = Combo(id);
        std::string out;
        for (int i = 0; combo && i < combo->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            if (combo->getItemByIndex(&item, i) == 0)
                out += std::to_string(item.id) + ":" + (item.text ? item.text : "") + "|";
        }
        return out;
    }
    // False for a missing child as well as for an enabled one.
    bool Disabled(int id)
    {
        CWnd* c = m_box->getChild(id);
        return c && (c->getWindowStyle() & WS_DISABLED);
    }

    // Built from top to bottom and destroyed from bottom to top: m_box goes first, then the rule
    // and the accessor, and only then the parameters and their manager.
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CUint8MultiArrayParameter soh{&manager, "TEST:SOH", nullptr, 9, 9};
    CBoolMultiArrayParameter thru{&manager, "TEST:SOH:THRU", nullptr, 9, 9, false};
    CBoolParameter payloadThru{&manager, "TEST:THRU", nullptr, false};
    CBoolParameter sonet{&manager, "TEST:SONET", nullptr, false};
    // In the tests below 0 selects the linear reading of K1 and K2 and 1 the ring reading.
    CEnumParameter decode{&manager, 2, "TEST:APS:DEC", nullptr, nullptr, 0};
    // Analyser boxes use this accessor too: whether a box can edit is decided by its own argument,
    // so one byte serves both modes.
    CTxUint8MultiArrayAccess sent{&soh, nullptr, &payloadThru, &thru, 1};
    // Declared after soh, on which it is registered, so that it takes itself off while soh still
    // exists.
    CSohRefusingVotes votes{&soh};
    std::unique_ptr<CMainPage> m_box;

private:
    CBoolParameter* m_savedThru = nullptr;
    CBoolParameter* m_savedSonet = nullptr;
    CEnumParameter* m_savedDecode = nullptr;
};

TEST_F(DecodingBox, C2MeaningsOfEveryCodeInBothNamings)
{
    for (bool son : {false, true}) {
        Set(sonet, son);
        // Goes through the full range of a byte, so the gaps between the listed codes are checked
        // to be "Reserved" as well.
        for (int code = 0; code < 256; ++code) {
            SCOPED_TRACE(std::to_string(code) + (son ? " SONET" : " SDH"));
            EXPECT_EQ(CC2MsgBox::getC2Message(0, code), expectedC2(code, son));
        }
    }
    Set(sonet, false);
    EXPECT_STREQ(CC2MsgBox::getC2Message(0, 0xE5), "Reserved");
    Set(sonet, true);
    EXPECT_STREQ(CC2MsgBox::getC2Message(0, 0xE5), "STS 5 Defect");
}

TEST_F(DecodingBox, C2ListsOfBothNamingsInOrder)
{
    // Six codes, twelve from 12 to 1D, and three more make 21. SONET naming appends the 28 codes
    // from E1 to FC, which makes 49. The order is the one on the screen, so it counts.
    std::vector<int> sdh = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05};
    for (int c = 0x12; c <= 0x1D; ++c)
        sdh.push_back(c);
    for (int c : {0xCF, 0xFE, 0xFF})
        sdh.push_back(c);
    std::vector<int> son = sdh;
    for (int c = 0xE1; c <= 0xFC; ++c)
        son.push_back(c);
    ASSERT_EQ(sdh.size(), 21u);
    ASSERT_EQ(son.size(), 49u);
    for (bool s : {false, true}) {
        // The naming has to be set before Show, because the list is filled when the box is built.
        Set(sonet, s);
        // 00 is a listed code, so no "Unknown" item is added to disturb the comparison.
        SetSent(0x00);
        Show<CC2MsgBox>(true, "C2");
        std::string want;
        for (int c : s ? son : sdh)
            want += std::to_string(c) + ":" + expectedC2(c, s) + "|";
        EXPECT_EQ(Items(CC2MsgBox::ID_LABEL), want) << (s ? "SONET" : "SDH");
        // 32 is 0x20. The getter has a text for it in SONET naming, yet the list leaves it out;
        // the leading bar keeps the search from matching the end of a longer id.
        EXPECT_EQ(Items(CC2MsgBox::ID_LABEL).find("|32:"), std::string::npos) << "0x20 is in neither list";
    }
}

TEST_F(DecodingBox, C2GeneratorShowsAnUnlistedCodeAsUnknown)
{
    // 07 has no item in the list, so the box must add one of its own to have something to select.
    SetSent(0x07);
    Show<CC2MsgBox>(true, "C2");
    std::string items = Items(CC2MsgBox::ID_LABEL);
    EXPECT_NE(items.find("|256:Unknown|"), std::string::npos) << items;
    // The last match has to start exactly one item's length before the end of the string.
    EXPECT_EQ(items.rfind("256:Unknown|"), items.size() - std::string("256:Unknown|").size()) << "at the end";
    EXPECT_EQ(Chosen(CC2MsgBox::ID_LABEL), 256);
    EXPECT_EQ(Caption(CC2MsgBox::ID_HEX), "07");

    // Choosing "Unknown" writes nothing.
    const int before = votes.votes;
    // The id 256 is no byte. If it were cut to eight bits it would write 00, so the vote count
    // must stay as it was.
    Choose(CC2MsgBox::ID_LABEL, 256);
    EXPECT_EQ(votes.votes, before);

    // Once the byte is a listed code the extra item has nothing left to stand for, and it is taken
    // out again.
    Choose(CC2MsgBox::ID_LABEL, 0x13);
    EXPECT_EQ(Sent(), 0x13);
    EXPECT_EQ(Chosen(CC2MsgBox::ID_LABEL), 0x13);
    EXPECT_EQ(Items(CC2MsgBox::ID_LABEL).find("256:"), std::string::npos) << "removed";
    EXPECT_EQ(Caption(CC2MsgBox::ID_HEX), "13");
    EXPECT_EQ(Caption(CC2MsgBox::ID_BINARY), "00010011");

    // A refused write: the old byte and "Unknown" once again.
    Type(CC2MsgBox::ID_HEX, "07");
    // Checked before the refusal is armed: the rest of the test needs 07 to be the byte that the
    // box falls back to.
    ASSERT_EQ(Sent(), 0x07);
    // The same choice was accepted a few lines earlier, so the rule alone makes the difference.
    votes.refused = 0x13;
    Choose(CC2MsgBox::ID_LABEL, 0x13);
    EXPECT_EQ(Sent(), 0x07);
    EXPECT_EQ(Caption(CC2MsgBox::ID_HEX), "07");
    EXPECT_EQ(Chosen(CC2MsgBox::ID_LABEL), 256);
    items = Items(CC2MsgBox::ID_LABEL);
    // The first and the last match are the same place when the item occurs once; going back to
    // "Unknown" must not append a second one.
    EXPECT_EQ(items.find("256:"), items.rfind("256:")) << "appended once: " << items;
}

TEST_F(DecodingBox, C2AnalyserDecodesInTheNamingOfTheMoment)
{
    SetSent(0xE5);
    Show<CC2MsgBox>(false, "C2");
    EXPECT_EQ(Caption(CC2MsgBox::ID_LABEL), "Reserved");
    Set(sonet, true);
    // Called directly in place of the timer. The label is decoded anew with the naming now in
    // force, although the byte is still E5.
    dynamic_cast<CC2MsgBox*>(m_box.get())->frame().refresh(m_box.get(), false);
    EXPECT_EQ(Caption(CC2MsgBox::ID_LABEL), "STS 5 Defect");
    EXPECT_STREQ(dynamic_cast<CC2MsgBox*>(m_box.get())->frame().byteText(), "C2 [HP Signal label]")
        << "the description is fixed when built";
    // A new box picks up the changed naming in its description too.
    Show<CC2MsgBox>(false, "C2");
    EXPECT_STREQ(dynamic_cast<CC2MsgBox*>(m_box.get())->frame().byteText(), "C2 [STS Path Signal label]");
}

TEST_F(DecodingBox, V5FieldsLabelAndDisplayOnlyBits)
{
    // 0B is 0000 1011, split as 00, 0, 0, 101 and 1: the label is 5 and the last bit, RDI, is set.
    SetSent(0x0B);
    Show<CV5MsgBox>(false, "V5");
    EXPECT_EQ(Caption(CV5MsgBox::ID_BIP), "00");
    EXPECT_EQ(Caption(CV5MsgBox::ID_REI), "0");
    EXPECT_EQ(Caption(CV5MsgBox::ID_RFI), "0");
    EXPECT_EQ(Caption(CV5MsgBox::ID_LABEL), "101");
    EXPECT_EQ(Caption(CV5MsgBox::ID_LABEL_TEXT), "Ext label");
    EXPECT_EQ(Caption(CV5MsgBox::ID_RDI), "1");

    SetSent(0xFF);
    Show<CV5MsgBox>(true, "V5");
    // These four fields are for display even in the generator, while the label and the whole byte
    // can be edited.
    for (int id : {CV5MsgBox::ID_BIP, CV5MsgBox::ID_REI, CV5MsgBox::ID_RFI, CV5MsgBox::ID_RDI})
        EXPECT_TRUE(Disabled(id)) << id;
    EXPECT_FALSE(Disabled(CV5MsgBox::ID_HEX));
    EXPECT_FALSE(Disabled(CV5MsgBox::ID_LABEL));
    EXPECT_EQ(Items(CV5MsgBox::ID_LABEL_TEXT), "0:Unequip|1:Reserved|2:Async|3:Bit sync|4:Byte sync|5:Ext label|"
                                               "6:O.181 Test signal|7:VC-AIS|");
    // The label takes bits 3 to 1: putting 010 into FF gives 1111 010 1, or F5, and the bits
    // around it stay set.
    Choose(CV5MsgBox::ID_LABEL_TEXT, 2);
    EXPECT_EQ(Sent(), 0xF5);
    EXPECT_EQ(Caption(CV5MsgBox::ID_LABEL), "010");
    // The edit and the list are two views of one field, so typing 111 must also move the list to
    // item 7.
    Type(CV5MsgBox::ID_LABEL, "111");
    EXPECT_EQ(Sent(), 0xFF);
    EXPECT_EQ(Chosen(CV5MsgBox::ID_LABEL_TEXT), 7);
}

// Shows what the getters do with codes out of range. V5 answers "Err label", while K1, K2 and S1
// keep just the low bits: 1C becomes C, K2 status 13 becomes 5, and -1 becomes the highest code.
// The fixture's linear decoding and SDH naming apply here.
TEST_F(DecodingBox, GettersKeepTheirCodesInTheirTables)
{
    EXPECT_STREQ(CV5MsgBox::getV5Message(1), "Reserved");
    EXPECT_STREQ(CV5MsgBox::getV5Message(8), "Err label");
    EXPECT_STREQ(CV5MsgBox::getV5Message(-1), "Err label");
    EXPECT_STREQ(CC2MsgBox::getC2Message(0, 0x107), "Reserved");
    EXPECT_STREQ(CK1MsgBox::getK1Message(0, 0x1C), "Sig Fail-Lo Pri");
    EXPECT_STREQ(CK1MsgBox::getK1Message(0, -1), "Lock out Prot");
    EXPECT_STREQ(CK2MsgBox::getK2Path(0, 2), "1+1");
    EXPECT_STREQ(CK2MsgBox::getK2Message(0, 13), "Bi-direct");
    EXPECT_STREQ(CK2MsgBox::getK2Message(0, -1), "MS-AIS");
    EXPECT_STREQ(CS1MsgBox::getS1Message(0, 0x3B), "G.813 Option I");
    EXPECT_STREQ(CS1MsgBox::getS1Message(0, -1), "Do not use for sync");
}

TEST_F(DecodingBox, K1RequestAndChannelInBothDecodings)
{
    // The byte splits into two halves of four bits: C3 is request 1100 and channel 0011. Channel 0
    // is shown as "NULL" and not as a number. The decoding changes the request's text but never
    // the digits.
    const struct {
        uint8_t byte;
        int ring;
        const char* request;
        const char* text;
        const char* channel;
        const char* number;
    } cases[] = {
        {0xC3, 0, "1100", "Sig Fail-Lo Pri", "0011", "3"}, {0xC3, 1, "1100", "Sig fail (s)", "0011", "3"},
        {0x00, 0, "0000", "No Request", "0000", "NULL"},   {0x00, 1, "0000", "No request", "0000", "NULL"},
        {0xFF, 1, "1111", "Lockout prot", "1111", "15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.byte) + " ring " + std::to_string(c.ring));
        // Decoding and byte are both set before the box is built, because the description is fixed
        // at that moment.
        Set(decode, c.ring);
        SetSent(c.byte);
        auto* box = Show<CK1MsgBox>(false, "K1");
        EXPECT_STREQ(box->frame().byteText(), c.ring ? "K1 [APS Ring]" : "K1 [APS Linear]");
        EXPECT_EQ(Caption(CK1MsgBox::ID_REQUEST), c.request);
        EXPECT_EQ(Caption(CK1MsgBox::ID_REQUEST_TEXT), c.text);
        EXPECT_EQ(Caption(CK1MsgBox::ID_CHANNEL), c.channel);
        EXPECT_EQ(Caption(CK1MsgBox::ID_CHANNEL_TEXT), c.number);
    }
}

TEST_F(DecodingBox, K2FieldsInBothDecodingsAndNamings)
{
    // K2 is split into four bits of channel, one of path and three of status: 0E is 0000 1 110.
    // The decoding picks the path texts and the lower status texts, while the naming changes
    // status 6 and 7, "MS-RDI" against "RDI-L".
    const struct {
        uint8_t byte;
        int ring;
        bool son;
        const char* channel;
        const char* number;
        const char* path;
        const char* pathText;
        const char* status;
        const char* statusText;
    } cases[] = {
        {0x15, 0, false, "0001", "1", "0", "1+1", "101", "Bi-direct"},
        {0x0E, 1, true, "0000", "NULL", "1", "Long", "110", "RDI-L"},
        {0x0E, 1, false, "0000", "NULL", "1", "Long", "110", "MS-RDI"},
        {0x0F, 0, true, "0000", "NULL", "1", "1:n", "111", "AIS-L"},
        {0x30, 1, false, "0011", "3", "0", "Short", "000", "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.byte) + " ring " + std::to_string(c.ring) + (c.son ? " SONET" : " SDH"));
        Set(decode, c.ring);
        Set(sonet, c.son);
        SetSent(c.byte);
        Show<CK2MsgBox>(false, "K2");
        EXPECT_EQ(Caption(CK2MsgBox::ID_CHANNEL), c.channel);
        EXPECT_EQ(Caption(CK2MsgBox::ID_CHANNEL_TEXT), c.number);
        EXPECT_EQ(Caption(CK2MsgBox::ID_PATH), c.path);
        EXPECT_EQ(Caption(CK2MsgBox::ID_PATH_TEXT), c.pathText);
        EXPECT_EQ(Caption(CK2MsgBox::ID_STATUS), c.status);
        EXPECT_EQ(Caption(CK2MsgBox::ID_STATUS_TEXT), c.statusText);
    }
}

TEST_F(DecodingBox, ApsListsOfTheModeTheBoxWasBuiltIn)
{
    Set(decode, 1);
    SetSent(0x00);
    Show<CK1MsgBox>(true, "K1");
    const std::string ring = Items(CK1MsgBox::ID_REQUEST_TEXT);
    // The list spells code 0 "No Request" in the ring decoding too, whereas the static text there
    // is "No request"; the comparison depends on the capital letter.
    EXPECT_EQ(ring.substr(0, ring.find('|')), "0:No Request");
    EXPECT_NE(ring.find("|11:Sig fail (r)|"), std::string::npos) << ring;
    EXPECT_EQ(Caption(CK1MsgBox::ID_CHANNEL_TEXT), "NULL") << "a static text also in the generator";

    // The box is still the one built for ring. Its list keeps the items it was filled with, so a
    // change of decoding needs a new box to show in the list.
    Set(decode, 0);
    EXPECT_EQ(Items(CK1MsgBox::ID_REQUEST_TEXT), ring) << "the list stays";

    // An analyser box's static text follows the decoding at each refresh.
    SetSent(0xC3);
    auto* box = Show<CK1MsgBox>(false, "K1");
    EXPECT_EQ(Caption(CK1MsgBox::ID_REQUEST_TEXT), "Sig Fail-Lo Pri");
    Set(decode, 1);
    // Stands in for the timer: the text is worked out again from C3 and the new decoding, while
    // the description keeps the words from building.
    box->frame().refresh(box, false);
    EXPECT_EQ(Caption(CK1MsgBox::ID_REQUEST_TEXT), "Sig fail (s)");
    EXPECT_STREQ(box->frame().byteText(), "K1 [APS Linear]") << "the description stays";

    Set(decode, 1);
    Set(sonet, true);
    Show<CK2MsgBox>(true, "K2");
    EXPECT_EQ(Items(CK2MsgBox::ID_PATH_TEXT), "0:Short|1:Long|");
    EXPECT_EQ(Items(CK2MsgBox::ID_STATUS_TEXT),
              "0:Idle|1:Bridged|2:Bridge & Sw|3:Not used|4:Not used|5:Not used|6:RDI-L|7:AIS-L|");
    Set(decode, 0);
    Set(sonet, false);
    // Built again, because the lists of the former box would still be those of ring and SONET.
    Show<CK2MsgBox>(true, "K2");
    EXPECT_EQ(Items(CK2MsgBox::ID_PATH_TEXT), "0:1+1|1:1:n|");
    EXPECT_EQ(Items(CK2MsgBox::ID_STATUS_TEXT), "0:Future use|1:Future use|2:Future use|3:Future use|4:Uni-direct|"
                                                "5:Bi-direct|6:MS-RDI|7:MS-AIS|");
}

// One edit or choice on a byte, and the byte written.
struct SEdit {
    uint8_t before;
    int id;
    bool choice;  // an item's id rather than typed digits
    // Used when choice is false; for a choice it just labels the trace.
    const char* typed;
    // The id handed to Choose; without a choice it has no effect.
    int item;
    uint8_t after;
};

TEST_F(DecodingBox, ApsEditsChangeTheirFieldAlone)
{
    // 5A is 0101 1010, so a lost neighbour shows at once: request 1100 gives CA, item 14 gives EA,
    // and channel "11" is filled up to 0011 and gives 53. Of "10001" the low four digits 0001
    // remain, which gives 51.
    const std::vector<SEdit> k1 = {
        {0x5A, CK1MsgBox::ID_HEX, false, "C3", 0, 0xC3},        {0x5A, CK1MsgBox::ID_REQUEST, false, "1100", 0, 0xCA},
        {0x5A, CK1MsgBox::ID_REQUEST_TEXT, true, "", 14, 0xEA}, {0x5A, CK1MsgBox::ID_CHANNEL, false, "11", 0, 0x53},
        {0x5A, CK1MsgBox::ID_CHANNEL, false, "10001", 0, 0x51},  // five digits: the field's four kept
    };
    // The path is bit 3: setting it turns 05 into 0D, clearing it turns 0D back into 05. Status
    // 110 replaces the low three bits and gives 06, and item 7 fills those of F8 to make FF.
    const std::vector<SEdit> k2 = {
        {0x05, CK2MsgBox::ID_PATH_TEXT, true, "", 1, 0x0D},    {0x05, CK2MsgBox::ID_HEX, false, "A7", 0, 0xA7},
        {0x05, CK2MsgBox::ID_CHANNEL, false, "1111", 0, 0xF5}, {0x0D, CK2MsgBox::ID_PATH, false, "0", 0, 0x05},
        {0x0D, CK2MsgBox::ID_PATH_TEXT, true, "", 0, 0x05},    {0x05, CK2MsgBox::ID_STATUS, false, "110", 0, 0x06},
        {0xF8, CK2MsgBox::ID_STATUS_TEXT, true, "", 7, 0xFF},
    };
    // The upper half of 3B becomes 5 for channel 0101, which gives 5B; the lower half becomes 2 or
    // F for the status, which gives 32 and 3F.
    const std::vector<SEdit> s1 = {
        {0x3B, CS1MsgBox::ID_HEX, false, "0F", 0, 0x0F},
        {0x3B, CS1MsgBox::ID_CHANNEL, false, "0101", 0, 0x5B},
        {0x3B, CS1MsgBox::ID_STATUS, false, "0010", 0, 0x32},
        {0x3B, CS1MsgBox::ID_STATUS_TEXT, true, "", 15, 0x3F},
    };
    for (const SEdit& e : k1) {
        SCOPED_TRACE("K1 " + std::to_string(e.id) + " " + e.typed);
        // The byte is set before the box is built, since a box that edits does not follow later
        // changes of the engine.
        SetSent(e.before);
        Show<CK1MsgBox>(true, "K1");
        e.choice ? Choose(e.id, e.item) : Type(e.id, e.typed);
        EXPECT_EQ(Sent(), e.after);
    }
    for (const SEdit& e : k2) {
        SCOPED_TRACE("K2 " + std::to_string(e.id) + " " + e.typed);
        SetSent(e.before);
        Show<CK2MsgBox>(true, "K2");
        e.choice ? Choose(e.id, e.item) : Type(e.id, e.typed);
        EXPECT_EQ(Sent(), e.after);
    }
    for (const SEdit& e : s1) {
        SCOPED_TRACE("S1 " + std::to_string(e.id) + " " + e.typed);
        SetSent(e.before);
        Show<CS1MsgBox>(true, "S1");
        e.choice ? Choose(e.id, e.item) : Type(e.id, e.typed);
        EXPECT_EQ(Sent(), e.after);
    }
    // After "1:n" on 0x05 every field shows the byte read back.
    SetSent(0x05);
    Show<CK2MsgBox>(true, "K2");
    // Besides the field that was chosen, the others are looked at too: the status must still be 5
    // after the byte went from 05 to 0D.
    Choose(CK2MsgBox::ID_PATH_TEXT, 1);
    EXPECT_EQ(Caption(CK2MsgBox::ID_HEX), "0D");
    EXPECT_EQ(Caption(CK2MsgBox::ID_PATH), "1");
    EXPECT_EQ(Chosen(CK2MsgBox::ID_PATH_TEXT), 1);
    EXPECT_EQ(Chosen(CK2MsgBox::ID_STATUS_TEXT), 5);
}

TEST_F(DecodingBox, S1InBothNamings)
{
    // The text depends on the lower half of the byte alone: 3B is looked up as B, while its upper
    // half 0011 goes to the channel field.
    const struct {
        uint8_t byte;
        const char* channel;
        const char* status;
        const char* sdh;
        const char* son;
    } cases[] = {
        {0x0F, "0000", "1111", "Do not use for sync", "Don't use"},
        {0x0A, "0000", "1010", "Reserved", "Stratum 3"},
        {0x3B, "0011", "1011", "G.813 Option I", "Unknown"},
        {0x0D, "0000", "1101", "Reserved", "Statum3e"},
    };
    for (const auto& c : cases)
        for (bool s : {false, true}) {
            SCOPED_TRACE(std::to_string(c.byte) + (s ? " SONET" : " SDH"));
            Set(sonet, s);
            SetSent(c.byte);
            auto* box = Show<CS1MsgBox>(false, "S1");
            EXPECT_STREQ(box->frame().byteText(), "S1 [Sync Status]");
            EXPECT_EQ(Caption(CS1MsgBox::ID_CHANNEL), c.channel);
            EXPECT_EQ(Caption(CS1MsgBox::ID_STATUS), c.status);
            EXPECT_EQ(Caption(CS1MsgBox::ID_STATUS_TEXT), s ? c.son : c.sdh);
            // The getter is given the whole byte and must agree with the caption, so it drops the
            // upper half itself.
            EXPECT_STREQ(CS1MsgBox::getS1Message(0, c.byte), s ? c.son : c.sdh);
        }
}

TEST_F(DecodingBox, PathStatusAndTandemConnectionFields)
{
    // 91 is 1001 000 1: four bits of REI, three of RDI and one spare.
    SetSent(0x91);
    Show<CG1MsgBox>(false, "G1");
    EXPECT_EQ(Caption(CG1MsgBox::ID_REI), "1001");
    EXPECT_EQ(Caption(CG1MsgBox::ID_RDI), "000");
    EXPECT_EQ(Caption(CG1MsgBox::ID_SPARE), "1");
    EXPECT_TRUE(Disabled(CG1MsgBox::ID_RDI));
    Show<CG1MsgBox>(true, "G1");
    EXPECT_FALSE(Disabled(CG1MsgBox::ID_RDI));
    // 100 goes into bits 3 to 1 and makes 1001 100 1, which is 99; the REI bits and the spare bit
    // keep their values.
    Type(CG1MsgBox::ID_RDI, "100");
    EXPECT_EQ(Sent(), 0x99);
    EXPECT_EQ(Caption(CG1MsgBox::ID_HEX), "99");

    // A6 is 1010 0 1 10: four bits of IEC, one each of REI and OEI, and two for the last field.
    SetSent(0xA6);
    Show<CN1MsgBox>(false, "N1");
    EXPECT_EQ(Caption(CN1MsgBox::ID_IEC), "1010");
    EXPECT_EQ(Caption(CN1MsgBox::ID_REI), "0");
    EXPECT_EQ(Caption(CN1MsgBox::ID_OEI), "1");
    EXPECT_EQ(Caption(CN1MsgBox::ID_VARIOUS), "10");

    // 96 is 10 0 1 0 1 10. N2 has the same lower half as N1, but its upper half is split into two
    // bits of BIP, then SET and AIS.
    SetSent(0x96);
    Show<CN2MsgBox>(false, "N2");
    EXPECT_EQ(Caption(CN2MsgBox::ID_BIP), "10");
    EXPECT_EQ(Caption(CN2MsgBox::ID_SET), "0");
    EXPECT_EQ(Caption(CN2MsgBox::ID_AIS), "1");
    EXPECT_EQ(Caption(CN2MsgBox::ID_REI), "0");
    EXPECT_EQ(Caption(CN2MsgBox::ID_OEI), "1");
    EXPECT_EQ(Caption(CN2MsgBox::ID_VARIOUS), "10");
}

TEST_F(DecodingBox, TandemConnectionEditsChangeTheirFieldAlone)
{
    // Starting from 00 shows which bits a field sets, starting from FF which it clears: AIS alone
    // gives 10, SET at 0 leaves DF. Too many digits lose those in front: "101" in the two bits of
    // BIP is 01 and gives 40, "10" in the single OEI bit is 0, and "1111" for RDI gives 0E.
    const struct {
        const char* box;
        uint8_t before;
        int id;
        const char* typed;
        uint8_t after;
    } cases[] = {
        {"N2", 0x00, CN2MsgBox::ID_AIS, "1", 0x10},       {"N2", 0x00, CN2MsgBox::ID_VARIOUS, "11", 0x03},
        {"N2", 0x00, CN2MsgBox::ID_VARIOUS, "111", 0x03},  // three digits into two bits
        {"N2", 0x00, CN2MsgBox::ID_BIP, "101", 0x40},     {"N2", 0xFF, CN2MsgBox::ID_SET, "0", 0xDF},
        {"N2", 0xFF, CN2MsgBox::ID_REI, "0", 0xF7},       {"N2", 0xFF, CN2MsgBox::ID_OEI, "0", 0xFB},
        {"N2", 0xFF, CN2MsgBox::ID_HEX, "5C", 0x5C},      {"N1", 0x00, CN1MsgBox::ID_IEC, "11111", 0xF0},
        {"N1", 0xFF, CN1MsgBox::ID_REI, "0", 0xF7},       {"N1", 0xFF, CN1MsgBox::ID_OEI, "10", 0xFB},
        {"N1", 0x00, CN1MsgBox::ID_VARIOUS, "111", 0x03}, {"G1", 0x00, CG1MsgBox::ID_REI, "1111", 0xF0},
        {"G1", 0xFF, CG1MsgBox::ID_SPARE, "0", 0xFE},     {"G1", 0x00, CG1MsgBox::ID_RDI, "1111", 0x0E},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.id) + " " + c.typed);
        // Starts each case from its own byte, so the cases do not depend on their order.
        SetSent(c.before);
        if (std::string(c.box) == "N2")
            Show<CN2MsgBox>(true, "N2");
        else if (std::string(c.box) == "N1")
            Show<CN1MsgBox>(true, "N1");
        else
            Show<CG1MsgBox>(true, "G1");
        Type(c.id, c.typed);
        EXPECT_EQ(Sent(), c.after);
    }
    SetSent(0x00);
    Show<CN2MsgBox>(true, "N2");
    Type(CN2MsgBox::ID_VARIOUS, "11");
    // The neighbours' captions are read as well, because a field shown with the wrong shift could
    // pass the check of the byte.
    EXPECT_EQ(Caption(CN2MsgBox::ID_AIS), "0");
    EXPECT_EQ(Caption(CN2MsgBox::ID_SET), "0");
    EXPECT_EQ(Caption(CN2MsgBox::ID_VARIOUS), "11");
}

// Builds a box without a window just to read its description, which is complete after the
// constructor. The text is returned as a string of its own, because the box is gone when the
// function returns.
template <class TBox>
std::string byteText(CUint8ArrayAccess* a, const char* name)
{
    TBox box(0, "Byte Decoder", name, a, 0, 0, 0, false);
    return box.frame().byteText();
}

TEST_F(DecodingBox, DescriptionsByNaming)
{
    for (bool s : {false, true}) {
        SCOPED_TRACE(s ? "SONET" : "SDH");
        // Set before the boxes are built, as the description does not change later.
        Set(sonet, s);
        EXPECT_EQ(byteText<CV5MsgBox>(&sent, "V5"), s ? "V5 [VT Signal Label]" : "V5 [LP Signal Label]");
        EXPECT_EQ(byteText<CG1MsgBox>(&sent, "G1"), s ? "G1 [STS Path Status]" : "G1 [HP Status]");
        // The kind of box supplies the words in brackets and the name passed in comes first, so a
        // box of this kind named "Z5" is described under that name.
        EXPECT_EQ(byteText<CN1MsgBox>(&sent, "Z5"), s ? "Z5 [P-TCM]" : "Z5 [HP-TCM]");
        EXPECT_EQ(byteText<CN2MsgBox>(&sent, "N2"), s ? "N2 [VT-TCM]" : "N2 [LP-TCM]");
        EXPECT_EQ(byteText<CS1MsgBox>(&sent, "S1"), "S1 [Sync Status]");
    }
}

// Every box kind built, shown and deleted for both ports in both modes.
TEST_F(DecodingBox, EveryBoxKindIsBuiltAndDeleted)
{
    // The fixture replaced the slots of port 0 alone, so for port 1 the boxes meet whatever the
    // global tables hold there.
    for (int port : {0, 1})
        for (bool editable : {false, true}) {
            SCOPED_TRACE(std::to_string(port) + (editable ? " generator" : " analyser"));
            // The eight boxes exist side by side before the first gets a window, so building one
            // must not disturb another.
            std::unique_ptr<CMainPage> boxes[] = {
                std::make_unique<CC2MsgBox>(port, "B", "C2", &sent, 1, 3, 0, editable),
                std::make_unique<CV5MsgBox>(port, "B", "V5", &sent, 1, 3, 0, editable),
                std::make_unique<CK1MsgBox>(port, "B", "K1", &sent, 1, 3, 0, editable),
                std::make_unique<CK2MsgBox>(port, "B", "K2", &sent, 1, 3, 0, editable),
                std::make_unique<CS1MsgBox>(port, "B", "S1", &sent, 1, 3, 0, editable),
                std::make_unique<CN1MsgBox>(port, "B", "N1", &sent, 1, 3, 0, editable),
                std::make_unique<CN2MsgBox>(port, "B", "N2", &sent, 1, 3, 0, editable),
                std::make_unique<CG1MsgBox>(port, "B", "G1", &sent, 1, 3, 0, editable),
            };
            for (auto& b : boxes) {
                EXPECT_EQ(1, b->createWindow(0, 0, 400, 420, 41900, m_frame, WS_VISIBLE, 0));
                pump();
                // Window first, then object, and both before the next box is shown, which is why
                // one page id can serve for them all.
                b->destroyWindow(0);
                b.reset();
            }
        }
}

}  // namespace
