// The plain byte box on engine objects of the test's own: its rows from y 50
// in two halves, the Through row only while the payload is passed through,
// what the analyser's and the generator's Through lists do, the half-second
// refresh of a box that does not edit and none in one that does, the
// hexadecimal and binary edits writing one transaction and showing what the
// engine holds, the descriptions in both namings, an unreadable caption, the
// binary texts and the title band's colours.
#include "base/qolog.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CDC.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "kit/testing.h"
#include "module-ui/tools/overhead/CNormalMsgBox.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The last edit case types this value. No other test here may send it to (1, 3), because the rule
// below votes such a write down wherever it comes from.
constexpr uint8_t kRefusedSoh = 0xEE;

// Counts the votes on the sent overhead and refuses kRefusedSoh at (1, 3).
class CSohVotes : public CRule {
public:
    // The rule registers itself on the parameter here and takes itself off in the destructor, so
    // the parameter has to outlive it. The fixture keeps to this by declaring votes after soh, as
    // members are destroyed in reverse order.
    explicit CSohVotes(CUint8MultiArrayParameter* p) : CRule("refused by the test"), m_p(p) { p->Register(this); }
    ~CSohVotes() override { m_p->Unregister(this); }
    bool Vote(uint8_t group) override
    {
        ++votes;
        // The vote judges the proposed byte, not the one in force: when EE is typed over FF,
        // ReadNew gives EE and the vote fails, while Read still gives FF afterwards.
        return m_p->ReadNew(1, 3, group) != kRefusedSoh;
    }
    // Counts how often this rule was asked, accepted or not, which lets a test prove that an
    // action started no transaction on soh. SetSent raises it too, so a test expecting absolute
    // numbers must not call that first.
    int votes = 0;

private:
    CUint8MultiArrayParameter* m_p;
};

// Puts parameters of its own into the port 0 slots of the global tables, so that a box built for
// port 0 follows settings the test can change with Set. Show keeps one box at a time in m_box, and
// the helpers below act on that box.
class ByteBox : public widgetstest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The old pointers are kept before the slots are overwritten. Without putting them back, a
        // later test in the same process would read parameters that died with this fixture.
        m_savedThru = ppParamTxPayloadThru[0];
        m_savedSonet = ppParamSonetMode[0];
        ppParamTxPayloadThru[0] = &payloadThru;
        ppParamSonetMode[0] = &sonet;
    }
    void TearDown() override
    {
        // The box goes first, while its frame, its accessor and the parameters behind the global
        // slots are still the ones it was built with. The base class is torn down last because the
        // box's window is a child of m_frame.
        Close();
        ppParamTxPayloadThru[0] = m_savedThru;
        ppParamSonetMode[0] = m_savedSonet;
        // Done after each test, whether or not it took over the clock, so that a test ending early
        // cannot leave time standing still for the next one.
        kit_test_set_manual_clock(FALSE);
        FrameFixture::TearDown();
    }
    // Runs one whole transaction on group 0: open, write, vote, execute. The value is in force
    // only after Execute, and a refused vote fails the assertion and skips that step.
    template <class TParameter, class TValue>
    void Set(TParameter& p, TValue value)
    {
        manager.StartWrite(0);
        p.Write(value, 0);
        ASSERT_TRUE(manager.Vote(0));
        manager.Execute(0);
    }
    // Changes the box's byte (1, 3) in the engine without going through the box, as another writer
    // would. The vote on soh is counted by votes.
    void SetSent(uint8_t value)
    {
        manager.StartWrite(0);
        soh.Write(1, 3, value, 0);
        ASSERT_TRUE(manager.Vote(0));
        manager.Execute(0);
    }
    // Replaces the current box with one on row 1, column 3 of port 0. The pointer returned is
    // owned by m_box and is good until the next Show or Close.
    CNormalMsgBox* Show(CUint8ArrayAccess* access, bool editable, const char* name = "E1", int width = 400)
    {
        Close();
        m_box = std::make_unique<CNormalMsgBox>(0, editable ? "Byte Generator" : "Byte Decoder", name, access, 1, 3, 0,
                                                editable);
        EXPECT_EQ(1, m_box->createWindow(0, 0, width, 300, CNormalMsgBox::PAGE_ID, m_frame, WS_VISIBLE, 0));
        pump();
        return m_box.get();
    }
    // The window is destroyed before the object is deleted. With no box this does nothing, so Show
    // can call it first time round and TearDown can call it after a test that built none.
    void Close()
    {
        if (m_box)
            m_box->destroyWindow(0);
        m_box.reset();
    }
    std::string Caption(int id)
    {
        // A failed read returns a text that no control shows, so a missing child fails the
        // comparison instead of passing for an empty caption.
        char text[80] = "";
        if (m_box->getChildCaption(id, text, sizeof text) != 0)
            return "(no child)";
        return text;
    }
    // The text is put in before the notification because the handler is told just the control's id
    // and reads the digits from the edit itself.
    void Type(int id, const char* text)
    {
        m_box->setChildCaption(id, text);
        m_box->onCommand(static_cast<unsigned>(id), EDITN_CHANGED, nullptr);
    }
    // Gives the id of the selected item, or -1 when the Through list does not exist or has no
    // current item; getCurItem reports success with 0.
    int ThruShown()
    {
        auto* combo = dynamic_cast<CComboBox*>(m_box->getChild(CNormalMsgBox::ID_THRU));
        int id = -1, index = -1;
        if (!combo || combo->getCurItem(&id, &index) != 0)
            return -1;
        return id;
    }
    // Joins the list as "id:text|" in display order, so one string comparison checks ids, texts,
    // order and count together. A child that is missing or is no combo box gives an empty string.
    std::string Items(int id)
    {
        auto* combo = dynamic_cast<CComboBox*>(m_box->getChild(id));
        std::string out;
        for (int i = 0; combo && i < combo->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            if (combo->getItemByIndex(&item, i) == 0)
                out += std::to_string(item.id) + ":" + (item.text ? item.text : "") + "|";
        }
        return out;
    }
    // Also false for a child that does not exist, so an expectation of false says nothing about
    // the control being there.
    bool Disabled(int id)
    {
        CWnd* c = m_box->getChild(id);
        return c && (c->getWindowStyle() & WS_DISABLED);
    }

    // The order of these members matters: the manager takes the logger, the parameters take the
    // manager, and the accessors and the rule take the parameters. Destruction runs backwards, so
    // m_box goes before everything it points to.
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CResultManager results;
    CUint8MultiArrayParameter soh{&manager, "TEST:SOH", nullptr, 9, 9};
    CBoolMultiArrayParameter thru{&manager, "TEST:SOH:THRU", nullptr, 9, 9, false};
    // The same object is handed to the accessor `sent` and placed in the global table, so the box
    // gets one answer whichever way it asks.
    CBoolParameter payloadThru{&manager, "TEST:THRU", nullptr, false};
    CBoolParameter sonet{&manager, "TEST:SONET", nullptr, false};
    // 81 is 9 times 9, as many bytes as soh has elements.
    CUint8ArrayResult received{&results, "TEST:RX:SOH", 81, false};
    CUint8ArrayResult* table[1] = {&received};
    // payloadThru is the switch for the whole payload, while thru holds one flag per overhead
    // byte; the Through list changes the flag at (1, 3).
    CTxUint8MultiArrayAccess sent{&soh, nullptr, &payloadThru, &thru, 1};
    CRxUint8MultiArrayAccess rx{table, nullptr, 9, 1};
    CSohVotes votes{&soh};
    std::unique_ptr<CNormalMsgBox> m_box;

private:
    CBoolParameter* m_savedThru = nullptr;
    CBoolParameter* m_savedSonet = nullptr;
};

// Checks the layout twice over: first the table of rows computed for a width, then the positions
// of the windows really made from it.
TEST_F(ByteBox, RowsStartAtFiftyInTwoHalves)
{
    for (bool through : {false, true}) {
        Set(payloadThru, through);
        for (int width : {400, 401}) {
            SCOPED_TRACE(std::string(through ? "through " : "") + std::to_string(width));
            CNormalMsgBox* box = Show(&sent, true, "E1", width);
            RECT client{0, 0, 0, 0};
            box->getClientRect(&client);
            const int w = client.right - client.left;
            // Integer division leaves an odd pixel to the right half: a client width of 401 gives
            // 200 on the left and 201 on the right, so no column stays uncovered.
            const int half = w / 2;
            // The frame's table for this width: label on the left, value on the right.
            const auto rows = box->frame().controlTable(w);
            ASSERT_EQ(rows.size(), through ? 8u : 6u);
            for (size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(i);
                const bool right = i % 2 == 1;
                // Two entries share a row, label then value, so i / 2 is the row number: entry 5
                // is the value of row 2, at y 110.
                EXPECT_EQ(rows[i].y, 50 + 30 * static_cast<int>(i / 2));
                EXPECT_EQ(rows[i].h, 30);
                EXPECT_EQ(rows[i].x, right ? half : 0);
                EXPECT_EQ(rows[i].w, right ? w - half : half);
            }
            EXPECT_STREQ(rows[0].szCaption, "Byte");
            EXPECT_STREQ(rows[1].szCaption, "E1 [RS Orderwire]");
            // The windows made from it.
            const int firstEdit = through ? 2 : 1;
            // The Through row sits between the byte's name and the edits and pushes them down by
            // one: the hexadecimal edit moves from y 80 to y 110, the binary one from 110 to 140.
            const struct {
                int id, row;
            } values[] = {{CNormalMsgBox::ID_HEX, firstEdit}, {CNormalMsgBox::ID_BINARY, firstEdit + 1}};
            for (const auto& v : values) {
                CWnd* c = box->getChild(v.id);
                ASSERT_NE(c, nullptr) << v.id;
                RECT rc{0, 0, 0, 0};
                c->getWindowRect(&rc);
                EXPECT_EQ(rc.top - client.top, 50 + 30 * v.row) << v.id;
                EXPECT_EQ(rc.left - client.left, half) << v.id;
                EXPECT_EQ(rc.right - rc.left, w - half) << v.id;
            }
            EXPECT_EQ(box->getChild(CNormalMsgBox::ID_THRU) != nullptr, through);
        }
    }
}

TEST_F(ByteBox, TheThroughListShowsWhatTheAccessorHolds)
{
    // Must be set before Show, since the row is put in when the box is built and ThruShown would
    // otherwise return -1.
    Set(payloadThru, true);
    // Generator: the element decides; choosing changes it.
    Show(&sent, true);
    EXPECT_EQ(ThruShown(), 0) << "Normal";
    EXPECT_EQ(Items(CNormalMsgBox::ID_THRU), "0:Normal|1:From RX|");
    // The item's id travels as the second argument. Nothing selects the item in the control here,
    // so the selection read afterwards shows that the box updated the list itself.
    m_box->onCommand(CNormalMsgBox::ID_THRU, 1, nullptr);
    EXPECT_TRUE(thru.Read(1, 3, 0));
    EXPECT_EQ(ThruShown(), 1) << "From RX";
    // A fresh box has no selection left over from the last one, so a 1 here can come just from the
    // flag in the accessor.
    Show(&sent, true);
    EXPECT_EQ(ThruShown(), 1) << "a new box reads it too";
    m_box->onCommand(CNormalMsgBox::ID_THRU, 0, nullptr);
    EXPECT_FALSE(thru.Read(1, 3, 0));
    EXPECT_EQ(ThruShown(), 0);

    // Analyser: the row is there, but the received byte cannot be switched.
    Show(&rx, false);
    EXPECT_EQ(ThruShown(), 0);
    m_box->onCommand(CNormalMsgBox::ID_THRU, 1, nullptr);
    EXPECT_EQ(ThruShown(), 0) << "back to Normal";
    EXPECT_FALSE(thru.Read(1, 3, 0));
    // Switching Through moves a flag and leaves the sent byte alone, so the rule on soh was not
    // asked at all.
    EXPECT_EQ(votes.votes, 0);
}

TEST_F(ByteBox, ABoxThatDoesNotEditFollowsTheByteEveryHalfSecond)
{
    // Taken over before the box is built, so that its timer counts nothing but the ticks given
    // below.
    kit_test_set_manual_clock(TRUE);
    SetSent(0x11);
    // B1 on the generator: shown, not editable.
    Show(&sent, false, "B1");
    EXPECT_TRUE(Disabled(CNormalMsgBox::ID_HEX));
    EXPECT_TRUE(Disabled(CNormalMsgBox::ID_BINARY));
    EXPECT_EQ(Caption(CNormalMsgBox::ID_HEX), "11");
    SetSent(0x3C);
    // Half a second is 50 ticks: after 49 the old text must still stand, and the one tick that
    // follows lets the timer run. The pump after each step is what delivers a timer that is due.
    kit_test_advance_ticks(49);
    pump();
    EXPECT_EQ(Caption(CNormalMsgBox::ID_HEX), "11") << "not yet";
    kit_test_advance_ticks(1);
    pump();
    EXPECT_EQ(Caption(CNormalMsgBox::ID_HEX), "3C");
    EXPECT_EQ(Caption(CNormalMsgBox::ID_BINARY), "00111100");
    EXPECT_EQ(m_box->frame().refresh(m_box.get(), false), 0) << "unchanged: nothing set";

    // An editable box has no timer.
    Show(&sent, true);
    EXPECT_FALSE(Disabled(CNormalMsgBox::ID_HEX));
    // The engine now holds 42, and 200 ticks would be four periods of the timer. The caption
    // staying at 3C shows that digits being typed are not replaced under the user's hand.
    SetSent(0x42);
    kit_test_advance_ticks(200);
    pump();
    EXPECT_EQ(Caption(CNormalMsgBox::ID_HEX), "3C");
}

TEST_F(ByteBox, TheEditsWriteTheByteAndShowWhatTheEngineHolds)
{
    Show(&sent, true);
    // The cases depend on their order: each starts from the byte the last one left, and votes is a
    // running total. Surplus digits fall off at the top, so "1FF" and nine ones both give FF, and
    // reading stops at the first bad digit, so "1100x1" is 1100, or 0C.
    const struct {
        int edit;
        const char* typed;
        uint8_t value;
        int votes;
        const char* hex;
        const char* binary;
    } cases[] = {
        {CNormalMsgBox::ID_HEX, "A5", 0xA5, 1, "A5", "10100101"},
        {CNormalMsgBox::ID_BINARY, "101", 0x05, 2, "05", "00000101"},
        {CNormalMsgBox::ID_HEX, "1FF", 0xFF, 3, "FF", "11111111"},
        {CNormalMsgBox::ID_HEX, "ff", 0xFF, 3, "FF", "11111111"},  // the same byte: no transaction
        {CNormalMsgBox::ID_BINARY, "1100x1", 0x0C, 4, "0C", "00001100"},
        {CNormalMsgBox::ID_HEX, "g", 0x00, 5, "00", "00000000"},  // no digit: 0
        {CNormalMsgBox::ID_BINARY, "111111111", 0xFF, 6, "FF", "11111111"},
        {CNormalMsgBox::ID_HEX, "EE", 0xFF, 7, "FF", "11111111"},  // refused: the old byte again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.edit, c.typed);
        EXPECT_EQ(soh.Read(1, 3, 0), c.value);
        EXPECT_EQ(votes.votes, c.votes);
        // Both captions are checked whichever edit was used, because the box rewrites them from
        // the engine: "101" comes back as "00000101", and the refused "EE" turns back into "FF".
        EXPECT_EQ(Caption(CNormalMsgBox::ID_HEX), c.hex);
        EXPECT_EQ(Caption(CNormalMsgBox::ID_BINARY), c.binary);
    }
    EXPECT_EQ(soh.Read(1, 4, 0), 0) << "only the box's byte";
}

TEST_F(ByteBox, DescriptionsInBothNamings)
{
    // Names without a description, such as M1, D13 and the dashes, come back bare. The border
    // cases matter: D3 belongs to RS and D4 to MS, or to Section and Line in SONET naming.
    const struct {
        const char* name;
        const char* sdh;
        const char* sonet;
    } cases[] = {
        {"M1", "M1", "M1"},
        {"B2", "B2 [MS-BIP]", "B2 [Line-BIP]"},
        {"A2", "A2 [Framing]", "A2 [Framing]"},
        {"B1", "B1 [RS-BIP]", "B1 [Section-BIP]"},
        {"F1", "F1 [RS User channel]", "F1 [Section User channel]"},
        {"D3", "D3 [RS-DCC]", "D3 [Section-DCC]"},
        {"H3", "H3 [AU Pointer]", "H3 [Line Pointer]"},
        {"D4", "D4 [MS-DCC]", "D4 [Line-DCC]"},
        {"D12", "D12 [MS-DCC]", "D12 [Line-DCC]"},
        {"E2", "E2 [MS Orderwire]", "E2 [Line Orderwire]"},
        {"B3", "B3 [HP BIP]", "B3 [STS Path BIP]"},
        {"F2", "F2 [HP User channel]", "F2 [STS Path User channel]"},
        {"H4", "H4 [TU Indicator]", "H4 [VT Indicator]"},
        {"Z3", "Z3 [LP User channel]", "Z3 [VT User channel]"},
        {"Z7", "Z7 [LP ext label]", "Z7 [VT ext label]"},
        {"K3", "K3 [HP-APS]", "K3 [HP-APS]"},
        {"D13", "D13", "D13"},
        {"--", "--", "--"},
    };
    for (bool son : {false, true}) {
        Set(sonet, son);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (son ? " SONET" : " SDH"));
            // No window is needed, because the description is made with the box; the naming
            // therefore has to be set before this line.
            CNormalMsgBox box(0, "Byte Decoder", c.name, &rx, 0, 0, 0, false);
            EXPECT_STREQ(box.frame().byteText(), son ? c.sonet : c.sdh);
        }
    }
    EXPECT_EQ(CNormalMsgBox::getDescription(0, nullptr), nullptr);
}

TEST_F(ByteBox, AnUnreadableCaptionIsLoggedAndWritesNothing)
{
    // A box whose controls are not there: its edit's caption cannot be read.
    CNormalMsgBox box(0, "Byte Generator", "E1", &sent, 1, 3, 0, true);
    const int32_t level = __quor_log_level;
    // The log line looked for below is written at level 6. The level is global to the process, so
    // it is put back before the results are checked.
    __quor_log_level = 6;
    testing::internal::CaptureStderr();
    const int ret = box.onCommand(CNormalMsgBox::ID_HEX, EDITN_CHANGED, nullptr);
    const std::string lines = testing::internal::GetCapturedStderr();
    __quor_log_level = level;
    // The handler returns 0 even though the caption could not be read; the failure shows in the
    // log line alone, as ret=11.
    EXPECT_EQ(ret, 0);
    EXPECT_NE(lines.find("(tohmsgbox:"), std::string::npos) << lines;
    EXPECT_NE(lines.find("done!(ret=11)"), std::string::npos) << lines;
    EXPECT_EQ(votes.votes, 0);
    EXPECT_EQ(soh.Read(1, 3, 0), 0);

    // The same failure once more, one level lower, where the "done!" line has to stay out.
    __quor_log_level = 5;
    testing::internal::CaptureStderr();
    box.onCommand(CNormalMsgBox::ID_BINARY, EDITN_CHANGED, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("done!"), std::string::npos) << "level 6 only";
    __quor_log_level = level;
}

TEST(ByteBoxTexts, Bin2StrWritesTheLowBitsMostSignificantFirst)
{
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // 1FF has a ninth bit set, which must not show even at the full width of 8.
        for (unsigned value : {0x00u, 0xA5u, 0x1FFu, 0x5Au}) {
            char text[10];
            // The filler reveals a write too far: with n at 8 the digits take places 0 to 7, the
            // terminator 8, and place 9, the last of the buffer, must still be 'x'. With n at 0
            // the result is an empty string.
            std::memset(text, 'x', sizeof text);
            ohbox::bin2Str(value, text, n);
            std::string expected;
            // Builds the expected text from the highest kept bit down: for A5 and n = 4 that is
            // "0101".
            for (int bit = n - 1; bit >= 0; --bit)
                expected += (value >> bit) & 1 ? '1' : '0';
            EXPECT_EQ(std::string(text), expected) << value;
            EXPECT_EQ(text[n + 1], 'x') << "nothing after the terminator";
        }
    }
    ohbox::bin2Str(5, nullptr, 8);  // nothing to write to
    char three[4];
    // A5 shifted by four is 1010, and its low three bits are "010"; the buffer has room for
    // exactly these and the terminator.
    ohbox::bin2Str(0xA5 >> 4, three, 3);
    EXPECT_STREQ(three, "010");
}

TEST(ByteBoxTexts, SharedTablesAndLimitPairs)
{
    // The tables are filled at run time, so this has to come before they are read.
    ohbox::fillSharedTexts();
    EXPECT_EQ(ohbox::pThruListRowInfo[0].id, 0);
    EXPECT_STREQ(ohbox::pThruListRowInfo[0].text, "Normal");
    EXPECT_EQ(ohbox::pThruListRowInfo[1].id, 1);
    EXPECT_STREQ(ohbox::pThruListRowInfo[1].text, "From RX");
    // 256 lies just above the largest byte, so this id can never be mistaken for a real code.
    EXPECT_EQ(ohbox::pUnknownInfo[0].id, 256);
    EXPECT_STREQ(ohbox::pUnknownInfo[0].text, "Unknown");
    // In the binary pairs the first number is one less than the digits, 7 for 8, while the
    // hexadecimal pair holds 2 twice.
    const struct {
        const _QUORCTRL_EDITLIMITS* pair;
        int first, digits;
    } pairs[] = {{&ohbox::pHexEditInfo, 2, 2},  {&ohbox::pBinEditInfo, 7, 8},  {&ohbox::pBin1EditInfo, 0, 1},
                 {&ohbox::pBin2EditInfo, 1, 2}, {&ohbox::pBin3EditInfo, 2, 3}, {&ohbox::pBin4EditInfo, 3, 4}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.digits);
        EXPECT_EQ(p.pair->limits[0], p.first);
        EXPECT_EQ(p.pair->limits[1], p.digits);
    }
    // The addresses are compared: binLimits hands out the shared pair itself, not a copy.
    EXPECT_EQ(ohbox::binLimits(3), &ohbox::pBin3EditInfo);
    EXPECT_EQ(ohbox::binLimits(8), &ohbox::pBinEditInfo);
}

TEST_F(ByteBox, TheTitleBandIsDarkBlueWithTheCaptionInWhite)
{
    CNormalMsgBox* box = Show(&sent, true);
    RECT client{0, 0, 0, 0};
    box->getClientRect(&client);
    const int w = client.right - client.left;
    CDC dc(nullptr, w, 60);
    // The black ground is neither of the band's colours, so a pixel the band leaves unpainted is
    // counted in `other`, and one painted too low shows up at y 45.
    dc.setBrushColor(PIXEL_black);
    dc.fillBox(0, 0, w, 60);
    ohbox::paintTitleBand(box, &dc);
    HDC hdc = dc.getClientDC();
    int blue = 0, white = 0, other = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < w; ++x) {
            const gal_pixel p = GetPixel(hdc, x, y);
            p == PIXEL_darkblue ? ++blue : p == PIXEL_lightwhite ? ++white : ++other;
        }
    EXPECT_EQ(other, 0) << "colours 1 and 15 only";
    EXPECT_GT(white, 30) << "\"Byte Generator\"";
    // At least three quarters of the 40 lines must be plain background, which rules out a band
    // filled with the caption's colour.
    EXPECT_GT(blue, w * 30);
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(GetPixel(hdc, x, 20), PIXEL_darkblue) << "left of the centred caption " << x;
    EXPECT_EQ(GetPixel(hdc, w / 2, 45), PIXEL_black) << "nothing below the band";
}

}  // namespace
