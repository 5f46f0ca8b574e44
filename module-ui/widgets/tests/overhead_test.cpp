// The overhead sheet and its byte boxes over the test frame: the layout of
// a row, touches at the edges, "**" for an invalid result, the 50 ms
// refresh drawing only the value areas that changed through one context,
// the Byte Analyzer's captions, and the Byte Generator's typed values ("1g"
// writes 0x01; a refused value springs back; byte number 0 has no "Byte"
// row).
#include "engine/core/ErrorLogger.h"
#include "engine/core/Rule.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "kit/testing.h"
#include "module-ui/widgets/COverheadBox.h"
#include "module-ui/widgets/COverheadMultiMsgBox.h"
#include "module-ui/widgets/COverheadRow.h"
#include "module-ui/widgets/COverheadSheet.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace widgetstest;

namespace {

// Records the pages the boxes ask for, with a copy of their record.
struct SRequest {
    // The page id tells which record type the bytes hold, so a test checks it before copying them
    // back into a struct.
    int pageId;
    std::vector<unsigned char> record;
};

class Overhead : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Stands in for the frame's page factory: it records the request and returns a plain test
        // page, so touches can be tested without the real byte pages.
        m_frame->pages = [this](int id, void* params) -> CMainPage* {
            SRequest r{id, {}};
            // The record arrives as an untyped pointer, so its size is picked by the page id. Ids
            // other than PAGE_RESULT are taken as parameter records; a further kind of page would
            // need its own size here, or the copy would have the wrong length.
            const size_t size =
                id == COverheadBox::PAGE_RESULT ? sizeof(SOverheadResultByte) : sizeof(SOverheadParamByte);
            if (params)
                r.record.assign(static_cast<unsigned char*>(params), static_cast<unsigned char*>(params) + size);
            requests.push_back(r);
            return new fwtest::CTestPage("byte page");
        };
        // Byte i holds the value i, so a box that reads the wrong index shows a wrong number.
        for (int i = 0; i < 81; ++i)
            result.Write(i, static_cast<uint8_t>(i), 0);
        // Without this the boxes would show "**" instead of the values.
        result.Validate(0);
    }
    void TearDown() override
    {
        // The windows are destroyed before their objects are released, and both before the base
        // fixture takes down the frame they were created on.
        if (m_sheet)
            m_sheet->destroyWindow(0);
        m_sheet.reset();
        if (m_page)
            m_page->destroyWindow(0);
        m_page.reset();
        FrameFixture::TearDown();
    }
    COverheadSheet* Sheet(COverheadRow** rows, int count, bool timer = true)
    {
        // Ownership goes to the fixture, while the rows and boxes stay with the caller. Pass timer
        // = false when a test counts redraws itself.
        m_sheet.reset(new COverheadSheet(timer));
        m_sheet->SetRows(rows, count);
        EXPECT_EQ(1, m_sheet->createWindow(0, 0, 500, 300, 900, m_frame, WS_VISIBLE, 0));
        // Lets the first paint happen, so that later refreshes count changes from a sheet already
        // drawn.
        pump();
        return m_sheet.get();
    }
    template <class TPage>
    TPage* Page(TPage* page)
    {
        // Takes ownership of the page. A previous page must have had its window destroyed before,
        // as this releases the old object.
        m_page.reset(page);
        EXPECT_EQ(1, page->createWindow(0, 0, 400, 300, 44001, m_frame, WS_VISIBLE, 0));
        pump();
        return page;
    }
    static std::string Caption(CWnd* page, int id)
    {
        char text[32] = "";
        // A control that is not on the page gives an empty text, so the comparison fails without a
        // null access.
        if (CWnd* c = page->getChild(id))
            c->getCaption(text, sizeof text);
        return text;
    }

    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CResultManager results;
    // 81 bytes, enough for the nine rows of nine boxes in the redraw test.
    CUint8ArrayResult result{&results, "OTN:OH", 81, false};
    CUint8MultiArrayParameter parameter{&manager, "TX:OTN:OH", nullptr, 4, 16};
    std::vector<SRequest> requests;
    std::unique_ptr<COverheadSheet> m_sheet;
    std::unique_ptr<CMainPage> m_page;
};

TEST_F(Overhead, ARowPlacesItsBoxesSideBySide)
{
    COverheadBoxLabel a("A", PIXEL_lightwhite, PIXEL_black, 40);
    COverheadBoxResultMultiArray b("B", "B", PIXEL_lightwhite, PIXEL_black, &result, 1, 1, 44000, 60);
    COverheadBoxLabel c("C", PIXEL_lightwhite, PIXEL_black, 40);
    COverheadBox* boxes[] = {&a, &b, &c};
    COverheadRow row(true);
    row.SetBoxes(boxes, 3);
    row.create(nullptr, 10, 20);
    // From x = 10 the widths 40, 60 and 40 put the left edges at 10, 50 and 110 and the end at
    // 150. A height of 44 from y = 20 gives 64 at the bottom.
    const RECT expected[] = {{10, 20, 50, 64}, {50, 20, 110, 64}, {110, 20, 150, 64}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RECT& r = boxes[i]->getRect();
        EXPECT_EQ(expected[i].left, r.left);
        EXPECT_EQ(expected[i].top, r.top);
        EXPECT_EQ(expected[i].right, r.right);
        EXPECT_EQ(expected[i].bottom, r.bottom);
    }
    EXPECT_EQ(140, row.getWidth()) << "the bottom line runs from (10, 64) to (150, 64)";
    EXPECT_EQ(44, row.getHeight());
}

TEST_F(Overhead, AnInvalidResultShowsTwoStarsUntilItIsValid)
{
    COverheadBoxResultMultiArray box("B", "B", PIXEL_lightwhite, PIXEL_black, &result, 7, 8, 44000, 40);
    char text[4];
    // The byte still holds 7 here; the stars depend on validity, not on the value.
    result.Invalidate(0);
    box.valueText(text);
    EXPECT_STREQ("**", text);
    result.Write(7, 0x5A, 0);
    result.Validate(0);
    box.valueText(text);
    EXPECT_STREQ("5A", text);
    // A box without a result also shows the stars, so valueText has to check the pointer before it
    // reads.
    COverheadBoxResultMultiArray none("B", "B", PIXEL_lightwhite, PIXEL_black, nullptr, 0, 0, 44000, 40);
    none.valueText(text);
    EXPECT_STREQ("**", text);
}

TEST_F(Overhead, ATouchOnAnEdgeOpensNothingAndInsideOpensTheBytesPage)
{
    COverheadBoxResultMultiArray r("J0", "J0 byte", PIXEL_lightwhite, PIXEL_black, &result, 5, 3, 44000, 40);
    COverheadBoxParameterMultiArray p("C2", "C2 byte", PIXEL_lightwhite, PIXEL_black, &parameter, 1, 2, 0, true, 44001,
                                      40);
    COverheadBoxLabel label("L", PIXEL_lightwhite, PIXEL_black, 40);
    COverheadBox* boxes[] = {&r, &p, &label};
    COverheadRow row(true);
    row.SetBoxes(boxes, 3);
    COverheadRow* rows[] = {&row};
    COverheadSheet* sheet = Sheet(rows, 1);
    // The boxes span 0 to 40, 40 to 80 and 80 to 120 across and 0 to 44 down. A shared border such
    // as x = 40 belongs to neither neighbour. The last point lies inside the label, which has no
    // page to ask for.
    const struct {
        int x, y;
    } misses[] = {{0, 20}, {40, 20}, {80, 20}, {20, 0}, {20, 44}, {100, 20}};
    for (const auto& m : misses) {
        sheet->onLeftButtonDown(0, m.x, m.y);
        pump();
    }
    EXPECT_TRUE(requests.empty()) << "edges, the row's lines and a caption box";
    sheet->onLeftButtonDown(0, 20, 20);
    pump();
    sheet->onLeftButtonDown(0, 60, 20);
    pump();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(44000, requests[0].pageId);
    SOverheadResultByte rr;
    // The size is asserted first, so that the copy below does not read past the recorded bytes.
    // Copying into a struct avoids reading the byte vector through a cast pointer.
    ASSERT_EQ(sizeof rr, requests[0].record.size());
    std::memcpy(&rr, requests[0].record.data(), sizeof rr);
    EXPECT_STREQ("J0 byte", rr.byteName);
    EXPECT_EQ(3, rr.byteNumber);
    EXPECT_EQ(&result, rr.result);
    EXPECT_EQ(5u, rr.index);
    EXPECT_EQ(44001, requests[1].pageId);
    SOverheadParamByte pr;
    std::memcpy(&pr, requests[1].record.data(), sizeof pr);
    EXPECT_EQ(&parameter, pr.parameter);
    EXPECT_EQ(1u, pr.first);
    EXPECT_EQ(2u, pr.second);
    EXPECT_TRUE(pr.editable);
}

TEST_F(Overhead, TheRefreshDrawsOnlyTheValuesThatChangedThroughOneContext)
{
    // A 10 x 9 sheet of result boxes.
    std::vector<std::unique_ptr<COverheadBoxResultMultiArray>> owned;
    // Plain pointers for the rows; the boxes themselves are kept by the vector above.
    std::vector<COverheadBox*> boxes;
    for (int i = 0; i < 81; ++i) {
        owned.emplace_back(
            new COverheadBoxResultMultiArray("B", "B", PIXEL_lightwhite, PIXEL_black, &result, i, i + 1, 44000, 50));
        boxes.push_back(owned.back().get());
    }
    COverheadBoxLabel caption("row", PIXEL_lightwhite, PIXEL_black, 50);
    std::vector<std::unique_ptr<COverheadRow>> rowObjects;
    std::vector<COverheadRow*> rows;
    for (int r = 0; r < 9; ++r) {
        rowObjects.emplace_back(new COverheadRow(true));
        // Hands row r its nine neighbouring pointers, starting at r * 9, so row 8 ends with box
        // 80.
        rowObjects.back()->SetBoxes(&boxes[r * 9], 9);
        rows.push_back(rowObjects.back().get());
    }
    COverheadBox* captionRow[] = {&caption};
    // A row of captions has no value to refresh, so the largest count below stays at 81.
    COverheadRow labels(false);
    labels.SetBoxes(captionRow, 1);
    rows.push_back(&labels);
    // The timer is off, so the updateData calls below are the only refreshes and the counts are
    // exact.
    COverheadSheet* sheet = Sheet(rows.data(), static_cast<int>(rows.size()), false);
    sheet->updateData();
    EXPECT_EQ(0, sheet->getLastDrawn()) << "paint showed everything";
    EXPECT_EQ(1, sheet->getLastContexts());
    // The steps build on one another: the repeated 0xA5 counts as no change because the step
    // before wrote it.
    const struct {
        const char* what;
        std::function<void()> change;
        int drawn;
    } steps[] = {
        {"nothing", [] {}, 0},
        {"one byte", [this] { result.Write(40, 0xA5, 0); }, 1},
        {"the same byte again", [this] { result.Write(40, 0xA5, 0); }, 0},
        {"three bytes",
         [this] {
             // Touches the first two bytes and the last one. Each gets a value different from its
             // index, which it held from SetUp.
             result.Write(0, 0xFF, 0);
             result.Write(1, 0xFE, 0);
             result.Write(80, 0x01, 0);
         },
         3},
        {"invalid: every box shows **", [this] { result.Invalidate(0); }, 81},
        {"still invalid, bytes change",
         [this] {
             // Box 2 showed the stars and still does, so nothing is drawn: what counts is the text
             // on the screen, not the byte behind it.
             result.Write(2, 0x77, 0);
             result.Invalidate(0);
         },
         0},
        {"valid again", [this] { result.Validate(0); }, 81},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        sheet->updateData();
        EXPECT_EQ(s.drawn, sheet->getLastDrawn());
        // One context per refresh, whether no box is drawn or all 81.
        EXPECT_EQ(1, sheet->getLastContexts());
    }
}

TEST_F(Overhead, TheTimerRefreshesEveryFiftyMilliseconds)
{
    COverheadBoxResultMultiArray box("B", "B", PIXEL_lightwhite, PIXEL_black, &result, 0, 1, 44000, 50);
    COverheadBox* boxes[] = {&box};
    COverheadRow row(true);
    row.SetBoxes(boxes, 1);
    COverheadRow* rows[] = {&row};
    // Set before the sheet is created, so that its timer runs on the test's clock from the start.
    kit_test_set_manual_clock(TRUE);
    COverheadSheet* sheet = Sheet(rows, 1, true);
    result.Write(0, 0x42, 0);
    kit_test_advance_ticks(COverheadSheet::REFRESH_TICKS);
    pump();
    EXPECT_EQ(1, sheet->getLastDrawn());
    // A second period without a change: the timer fires again but finds nothing to draw.
    kit_test_advance_ticks(COverheadSheet::REFRESH_TICKS);
    pump();
    EXPECT_EQ(0, sheet->getLastDrawn());
    // The clock is shared with later tests, which would wait on a clock that stands still if it
    // stayed manual.
    kit_test_set_manual_clock(FALSE);
}

TEST_F(Overhead, TheByteAnalyzerShowsTheByteInHexadecimalAndBinary)
{
    result.Write(9, 0x5A, 0);
    auto* page = Page(new COverheadMultiResultMsgBox("J0", 3, &result, 9));
    EXPECT_EQ("5A", Caption(page, COverheadMultiMsgBox::ID_HEX));
    EXPECT_EQ("01011010", Caption(page, COverheadMultiMsgBox::ID_BINARY));
    CWnd* hex = page->getChild(COverheadMultiMsgBox::ID_HEX);
    ASSERT_NE(hex, nullptr);
    EXPECT_NE(0u, hex->getWindowStyle() & WS_DISABLED) << "the analyzer takes no value";
}

TEST_F(Overhead, AByteNumberOfZeroHasNoByteRow)
{
    for (int number : {0, 7}) {
        SCOPED_TRACE(number);
        auto* page = Page(new COverheadMultiResultMsgBox("J0", number, &result, 0));
        CWnd* hex = page->getChild(COverheadMultiMsgBox::ID_HEX);
        ASSERT_NE(hex, nullptr);
        RECT rc{0, 0, 0, 0}, client{0, 0, 0, 0};
        hex->getWindowRect(&rc);
        page->getClientRect(&client);
        // Measured from the page's client area, so the place of the page on the screen does not
        // matter. The "Byte" row takes 30 pixels: the field starts at 110 with it and at 80
        // without.
        EXPECT_EQ(number > 0 ? 110 : 80, rc.top - client.top);
        EXPECT_EQ((client.right - client.left) / 2, rc.left - client.left);
        // Done in each round, since the next Page call would otherwise release the page object
        // while its window still exists.
        m_page->destroyWindow(0);
        m_page.reset();
    }
}

// Refuses one value for the single byte (1, 2) of the parameter; the other bytes are not looked
// at.
class CRefuseByte : public CRule {
public:
    CRefuseByte(CUint8MultiArrayParameter* p, uint8_t refused) : CRule("not this byte"), m_p(p), m_refused(refused)
    {
        m_p->Register(this);
    }
    // The parameter belongs to the fixture and outlives the rule, so the rule has to leave it
    // here.
    ~CRefuseByte() override { m_p->Unregister(this); }
    // Looks at the pending value, so the byte can be judged before it is in force.
    bool Vote(uint8_t group) override { return m_p->ReadNew(1, 2, group) != m_refused; }

private:
    CUint8MultiArrayParameter* m_p;
    uint8_t m_refused;
};

TEST_F(Overhead, TheByteGeneratorWritesWhatIsTypedUpToTheFirstForeignCharacter)
{
    CRefuseByte rule(&parameter, 0x99);
    auto* page = Page(new COverheadMultiParamMsgBox("C2", 0, &parameter, 1, 2, true));
    // The cases run on one page and build on one another: the last two expect 0x05 because "1012"
    // wrote it. There the digits 101 are read and the 2 ends the number. "5A7" gives 0x5A, as two
    // hexadecimal digits fill the byte.
    const struct {
        int edit;
        const char* typed;
        uint8_t value;
        const char* hex;
        const char* binary;
    } cases[] = {
        {COverheadMultiMsgBox::ID_HEX, "1g", 0x01, "01", "00000001"},
        {COverheadMultiMsgBox::ID_HEX, "fF", 0xFF, "FF", "11111111"},
        {COverheadMultiMsgBox::ID_HEX, "5A7", 0x5A, "5A", "01011010"},
        {COverheadMultiMsgBox::ID_BINARY, "00010010", 0x12, "12", "00010010"},
        {COverheadMultiMsgBox::ID_BINARY, "1012", 0x05, "05", "00000101"},
        {COverheadMultiMsgBox::ID_HEX, "g1", 0x05, "g1", "00000101"},  // unreadable: nothing happens
        {COverheadMultiMsgBox::ID_HEX, "99", 0x05, "05", "00000101"},  // refused: springs back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The caption is set first because the command makes the page read it back.
        page->setChildCaption(c.edit, c.typed);
        page->onCommand(c.edit, EDITN_CHANGED, nullptr);
        EXPECT_EQ(c.value, parameter.Read(1, 2, 0));
        // The two failures differ on screen: "g1" has no leading digit and stays as typed, while
        // 99 was read and refused, so the field is rewritten from the engine's 05.
        EXPECT_EQ(c.hex, Caption(page, COverheadMultiMsgBox::ID_HEX));
        EXPECT_EQ(c.binary, Caption(page, COverheadMultiMsgBox::ID_BINARY));
    }
    // The one entry comes from 99. "g1" did not get as far as a write, so it leaves no trace in
    // the log.
    EXPECT_EQ(1u, logger.GetErrorCount()) << "the refusal stays in the engine's log";
}

TEST(ByteBoxText, DigitsAreReadUpToTheFirstCharacterOutsideTheBase)
{
    // Reading stops at the first foreign character or when the byte is full, after two hexadecimal
    // or eight binary digits: "123" gives 0x12 and nine ones give 0xFF. A text with no digit in
    // front, an empty one and a null pointer are reported as not read.
    const struct {
        const char* text;
        int base;
        bool read;
        uint8_t value;
    } cases[] = {
        {"1g", 16, true, 0x01},       {"ab", 16, true, 0xAB},      {"", 16, false, 0},  {"x", 16, false, 0},
        {"123", 16, true, 0x12},      {"11111111", 2, true, 0xFF}, {"101", 2, true, 5}, {"2", 2, false, 0},
        {"111111111", 2, true, 0xFF}, {nullptr, 16, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        uint8_t v = 0;
        EXPECT_EQ(c.read, bytebox::parseByte(c.text, c.base, &v));
        // A failed read promises nothing about the output, so it is not compared then.
        if (c.read) {
            EXPECT_EQ(c.value, v);
        }
    }
    // Eight digits and the terminator; binaryText takes no size, so the caller must provide this
    // much room.
    char binary[9];
    bytebox::binaryText(0x5A, binary);
    EXPECT_STREQ("01011010", binary);
}

}  // namespace
