// The Trace Identifier page over the whole engine: its tabs by direction,
// thru mode and structure with the titles of the naming it was built in,
// the rows that follow the trace length, the text stored with zero bytes and
// the Copy button in one transaction each, the red value boxes of the
// receive side only, the one-byte J0 in decimal, a refused write springing
// back and the place of the two grids in a sheet.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/tools/sdh/CTraceSetup.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "module-ui/widgets/CGuiByteStringResults.h"
#include "module-ui/widgets/CGuiTextParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;
using Titles = std::vector<std::string>;

namespace {

// Counts the votes on a trace and refuses a text that starts with 'X'.
class CTraceVotes : public CRule {
public:
    // Registers itself with the parameter and unregisters in the destructor, so an instance must
    // not outlive the parameter. Declared inside a loop, it is off the parameter before the next
    // pass adds its own.
    explicit CTraceVotes(CUint8ArrayParameter* p) : CRule("refused by the test"), m_p(p) { p->Register(this); }
    ~CTraceVotes() override { m_p->Unregister(this); }
    // Counts first and judges afterwards, so a refused write counts as well. ReadNew gives the
    // pending first byte, the one the transaction would store, and returning false refuses that
    // transaction.
    bool Vote(uint8_t group) override
    {
        ++votes;
        return m_p->ReadNew(0, group) != 'X';
    }
    // Stands for the number of transactions that touched the trace. Writing the bytes one
    // transaction at a time would push it past 1.
    int votes = 0;

private:
    CUint8ArrayParameter* m_p;
};

// Entry 1 is the receive side and entry 0 the transmit side. The sheet is returned whether or not
// its tab is offered, so tests can look into a hidden side; null means that the entry itself is
// missing.
CTraceByteTab* Side(CTraceTab& tabs, bool rx)
{
    CTabSheetTabCtrl::CTabParameter* e = tabs.getEntry(rx ? 1 : 0);
    return e ? static_cast<CTraceByteTab*>(e->getTabSheet()) : nullptr;
}

// Lists the rows that exist and are valid, each with its index in front, such as "3:Trace". The
// index tells apart two rows that carry the same title, like the one-byte and the text form of a
// trace.
template <class TGrid>
Titles NumberedShown(const TGrid& grid)
{
    Titles titles;
    for (int i = 0; i < TGrid::ROWS; ++i)
        if (CGuiObject* row = grid.getRow(i))
            if (row->IsValid())
                titles.push_back(std::to_string(i) + ":" + Title(row));
    return titles;
}

// Returns the stored bytes over the full length of the parameter, zeros included, so a test can
// check the padding as well as the text.
std::string Bytes(CUint8ArrayParameter* p)
{
    std::string out;
    for (uint32_t i = 0; i < p->getLen(); ++i)
        out += static_cast<char>(p->Read(i, 0));
    return out;
}

// Unlike the engine tests, this fixture writes results and alarms by hand, so a test can produce
// any mix of value and validity without letting engine time run.
class TracePage : public SdhTools {
protected:
    template <class TSheet>
    void Show(TSheet* sheet)
    {
        ASSERT_EQ(1, sheet->createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0));
        Pump();
    }
    void Received(CUint8ArrayResult* r, const std::string& text)
    {
        // Fills the whole result and puts zeros after the text, so no byte of an earlier trace
        // survives. "A" gives 65 followed by zeros, and a text longer than the result is cut off.
        for (uint32_t i = 0; i < r->getSize(0); ++i)
            r->Write(i, i < text.size() ? static_cast<uint8_t>(text[i]) : 0, 0);
        r->Validate(0);
    }
    void Alarm(CBoolResult* r, bool on)
    {
        // Leaves the alarm valid in either state. A test that wants an invalid alarm has to
        // invalidate it after this call.
        r->Write(on, 0);
        r->Validate(0);
    }
    // The colour in the middle of a result row's value box, as it draws.
    gal_pixel BoxColour(CGuiResult* row)
    {
        RECT rc{0, 0, 0, 0};
        row->getClientRect(&rc);
        const int w = rc.right - rc.left, h = rc.bottom - rc.top;
        CDC dc(nullptr, w, h);
        row->onDraw(&dc);
        // Reads a point a quarter of the way into the value box, right of the label: with a label
        // of 120 in a row of 320 that is x = 120 + 200 / 4 = 170.
        return GetPixel(dc.getClientDC(), row->getLabelWidth() + (w - row->getLabelWidth()) / 4, h / 2);
    }
};

TEST_F(TracePage, TabsFollowTheDirectionTheThruModeAndTheStructure)
{
    const Titles sdh = {"J0 [RS]", "J1 [HP]"};
    // In both thru modes the transmit side keeps its section trace alone, while the receive side
    // still offers the path traces. The last three cases switch off one direction or both by
    // giving it a PDH line.
    const struct {
        const char* name;
        SStructure structure;
        int through;
        int txLine, rxLine;
        Titles outer, tx, rx;
    } cases[] = {
        {"SDH VC-4", {false, STM1, AU4, VC4}, THRU_NORM, SDH, SDH, {"TX", "RX"}, sdh, sdh},
        {"SDH TU-3",
         {false, STM1, AU4, VC3},
         THRU_NORM,
         SDH,
         SDH,
         {"TX", "RX"},
         {"J0 [RS]", "J1 [HP]", "J1 [LP]"},
         {"J0 [RS]", "J1 [HP]", "J1 [LP]"}},
        {"SDH VC-12",
         {false, STM1, AU4, VC12},
         THRU_NORM,
         SDH,
         SDH,
         {"TX", "RX"},
         {"J0 [RS]", "J1 [HP]", "J2 [LP]"},
         {"J0 [RS]", "J1 [HP]", "J2 [LP]"}},
        {"SONET VT1.5",
         {true, STM1, AU3, TU11_VC11},
         THRU_NORM,
         SDH,
         SDH,
         {"TX", "RX"},
         {"J0 [S]", "J1 [P]", "J2 [VT]"},
         {"J0 [S]", "J1 [P]", "J2 [VT]"}},
        {"payload thru",
         {false, STM1, AU4, VC12},
         THRU_PAYL,
         SDH,
         SDH,
         {"TX", "RX"},
         {"J0 [RS]"},
         {"J0 [RS]", "J1 [HP]", "J2 [LP]"}},
        {"transparent thru", {false, STM1, AU4, VC4}, THRU_TRANS, SDH, SDH, {"TX", "RX"}, {"J0 [RS]"}, sdh},
        {"received only", {false, STM1, AU4, VC4}, THRU_NORM, PDH, SDH, {"RX"}, {}, sdh},
        {"sent only", {false, STM1, AU4, VC4}, THRU_NORM, SDH, PDH, {"TX"}, sdh, {}},
        {"neither", {false, STM1, AU4, VC4}, THRU_NORM, PDH, PDH, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run one after another on the same engine, so each sets the structure, the thru
        // mode and both lines, and nothing is carried over from the case before.
        ASSERT_TRUE(Structure(0, c.structure)) << m_engine->Refusal();
        ASSERT_TRUE(Write(0, [&] { ppParamTxThroughMode[0]->Write(c.through, 0); })) << m_engine->Refusal();
        ASSERT_TRUE(Write(0, [&] {
            ppParamTxLine[0]->Write(c.txLine, 0);
            ppParamRxLine[0]->Write(c.rxLine, 0);
        })) << m_engine->Refusal();
        // The page is built after the writes, because its titles are fixed when it is constructed.
        CTraceSetup page(0);
        EXPECT_STREQ(page.getPageTitle(), ">Home>SDH/SONET Tools>Trace Identifier");
        EXPECT_EQ(OfferedTabs(*page.getTabs()), c.outer);
        // Both inner controls exist even when the outer one offers no tab for them, as in the case
        // "neither". Their own lists can therefore be checked in each case.
        ASSERT_TRUE(Side(*page.getTabs(), false) && Side(*page.getTabs(), true));
        EXPECT_EQ(OfferedTabs(*Side(*page.getTabs(), false)), c.tx);
        EXPECT_EQ(OfferedTabs(*Side(*page.getTabs(), true)), c.rx);
    }
}

TEST_F(TracePage, BothLowOrderTabsEditTheSameTrace)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    CTraceByteTab rx(0, true);
    // Entry 2 is the J1 and entry 3 the J2 form of the low-order trace. With VC-12 only the second
    // is offered, but both have a sheet.
    auto* j1 = dynamic_cast<CLpTraceSheet*>(rx.getEntry(2)->getTabSheet());
    auto* j2 = dynamic_cast<CLpTraceSheet*>(rx.getEntry(3)->getTabSheet());
    ASSERT_TRUE(j1 && j2);
    EXPECT_NE(j1, j2);
    auto* a = dynamic_cast<CGuiUint8ArrayStringParameter*>(j1->getSetupGrid().getRow(1));
    auto* b = dynamic_cast<CGuiUint8ArrayStringParameter*>(j2->getSetupGrid().getRow(1));
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->setValue("LOW ORDER")) << m_engine->Refusal();
    // The second widget shows the text without a refresh, which means that it reads the shared
    // parameter and keeps no copy of its own.
    EXPECT_EQ(b->getValue(15), "LOW ORDER");
}

TEST_F(TracePage, TitlesKeepTheNamingThePageWasBuiltIn)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    CTraceSetup page(0);
    // Switches to SONET naming after the page exists. A page built now would say "J0 [S]" and "J1
    // [P]"; this one has to keep its SDH titles.
    ASSERT_TRUE(Write(0, [] { ppParamSonetMode[0]->Write(true, 0); })) << m_engine->Refusal();
    EXPECT_EQ(OfferedTabs(*Side(*page.getTabs(), true)), Titles({"J0 [RS]", "J1 [HP]"}));
}

TEST_F(TracePage, TheRowsFollowTheTraceLength)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    for (bool rx : {true, false}) {
        SCOPED_TRACE(rx ? "RX" : "TX");
        const std::string trace = rx ? "Expected Trace" : "Trace";
        // The pass before has left a length at 1, so both sides start again from the one-byte
        // form.
        ASSERT_TRUE(Write(0, [] {
            ppParamRxSdhRsTraceLen[0]->Write(0, 0);
            ppParamTxSdhRsTraceLen[0]->Write(0, 0);
        })) << m_engine->Refusal();
        CRsTraceSheet sheet(0, rx);
        Show(&sheet);
        // Rows 2 and 3 carry the same title and are never shown together: row 2 is the one-byte
        // value, row 3 the text. Row 4 exists on the receive side only.
        const Titles oneByte =
            rx ? Titles{"1:Length", "2:" + trace, "4:TIM Enabled"} : Titles{"1:Length", "2:" + trace};
        const Titles text = rx ? Titles{"1:Length", "3:" + trace, "4:TIM Enabled"} : Titles{"1:Length", "3:" + trace};
        EXPECT_EQ(NumberedShown(sheet.getSetupGrid()), oneByte);
        EXPECT_EQ(NumberedShown(sheet.getResultGrid()), Titles{"0:Received"});
        // Changes the length of the side under test alone. The row validity is taken over by the
        // updateData call that follows.
        ASSERT_TRUE(Write(0, [&] { (rx ? ppParamRxSdhRsTraceLen : ppParamTxSdhRsTraceLen)[0]->Write(1, 0); }))
            << m_engine->Refusal();
        sheet.updateData();
        EXPECT_EQ(NumberedShown(sheet.getSetupGrid()), text) << "\"16 Bytes\": the text row";
        EXPECT_EQ(NumberedShown(sheet.getResultGrid()), Titles{"1:Received"});
        sheet.destroyWindow(0);
    }
}

TEST_F(TracePage, TheThroughRowOnlyWhileThePayloadIsPassedThrough)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    for (int through : {THRU_NORM, THRU_PAYL}) {
        SCOPED_TRACE(through);
        ASSERT_TRUE(Write(0, [&] { ppParamTxThroughMode[0]->Write(through, 0); })) << m_engine->Refusal();
        // The grids need no window here, since their rows and the validity of these can be asked
        // for as soon as they are constructed.
        CRsTraceGrid tx(0, false);
        CRsTraceGrid rx(0, true);
        // On the transmit side row 0 exists in both modes and just its validity changes, which is
        // why its title can be read below even while it is hidden.
        EXPECT_EQ(tx.getRow(0) && tx.getRow(0)->IsValid(), through == THRU_PAYL);
        EXPECT_EQ(Title(tx.getRow(0)), "Through Mode");
        EXPECT_EQ(rx.getRow(0), nullptr) << "no through row on the receive side";
        EXPECT_EQ(tx.getRow(4), nullptr) << "no TIM switch on the transmit side";
    }
}

TEST_F(TracePage, AShortTextIsStoredWithZerosInOneTransaction)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    ASSERT_TRUE(Write(0, [] { ppParamRxSdhRsTraceLen[0]->Write(1, 0); })) << m_engine->Refusal();
    // Registered before the write and after the length is set, so the count covers the trace
    // alone.
    CTraceVotes votes(ppParamRxSdhRsTrace16[0]);
    CRsTraceGrid grid(0, true);
    auto* text = dynamic_cast<CGuiUint8ArrayStringParameter*>(grid.getRow(3));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->setValue("HELLO")) << m_engine->Refusal();
    // All 15 bytes go through one transaction, hence a single vote.
    EXPECT_EQ(votes.votes, 1);
    // Five characters and ten zeros make up the 15 stored bytes.
    EXPECT_EQ(Bytes(ppParamRxSdhRsTrace16[0]), std::string("HELLO") + std::string(10, '\0'));

    // The rule refuses the leading X. The parameter keeps the old trace, and the widget goes back
    // to it when updateData reads the parameter again.
    EXPECT_FALSE(text->setValue("XRAY")) << "refused";
    EXPECT_EQ(Bytes(ppParamRxSdhRsTrace16[0]), std::string("HELLO") + std::string(10, '\0'));
    text->updateData();
    EXPECT_EQ(text->getValue(15), "HELLO") << "the old trace at the next refresh";
}

TEST_F(TracePage, CopyTakesTheReceivedTraceInOneTransaction)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    ASSERT_TRUE(Write(0, [] {
        ppParamRxSdhRsTraceLen[0]->Write(1, 0);
        ppParamTxSdhRsTraceLen[0]->Write(1, 0);
    })) << m_engine->Refusal();
    for (bool rx : {true, false}) {
        SCOPED_TRACE(rx ? "RX" : "TX");
        CUint8ArrayParameter* target = (rx ? ppParamRxSdhRsTrace16 : ppParamTxSdhRsTrace16)[0];
        // Each pass watches the parameter that Copy must write on its side: the expected trace for
        // RX, the sent one for TX. The source is the same received trace in both.
        CTraceVotes votes(target);
        const std::string before = Bytes(target);
        CRsTraceResultGrid grid(0, rx);
        auto* copy = dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(grid.getRow(1));
        ASSERT_NE(copy, nullptr);
        // Without a valid result Copy must not even open a vote. Checking the count as well as the
        // bytes also catches a write that would store the same bytes again.
        ppResultSdhRsTrace[0]->Invalidate(0);
        copy->copy();
        EXPECT_EQ(votes.votes, 0) << "nothing written while the result is not valid";
        EXPECT_EQ(Bytes(target), before);
        Received(ppResultSdhRsTrace[0], "NODE A");
        EXPECT_TRUE(copy->copy()) << m_engine->Refusal();
        EXPECT_EQ(votes.votes, 1);
        // Six characters and nine zeros, again 15 bytes in one transaction.
        EXPECT_EQ(Bytes(target), std::string("NODE A") + std::string(9, '\0'));
    }
}

TEST_F(TracePage, TheReceivedRowsAreRedOnlyOnTheReceiveSideWhileTimHolds)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // len is both the value written to the length parameters and the index of the result row it
    // makes valid: 0 is the one-byte row, 1 the 16-byte row.
    for (int len : {0, 1}) {
        ASSERT_TRUE(Write(0, [&] {
            ppParamRxSdhRsTraceLen[0]->Write(len, 0);
            ppParamTxSdhRsTraceLen[0]->Write(len, 0);
        })) << m_engine->Refusal();
        for (bool rx : {true, false}) {
            SCOPED_TRACE(std::string(rx ? "RX" : "TX") + (len ? " 16 bytes" : " 1 byte"));
            CRsTraceSheet sheet(0, rx);
            Show(&sheet);
            auto* row = dynamic_cast<CGuiResult*>(sheet.getResultGrid().getRow(len));
            ASSERT_NE(row, nullptr);
            ASSERT_TRUE(row->IsValid());
            Received(ppResultSdhRsTrace[0], "A");
            // The third state has the alarm on but invalid and must stay white. In the second
            // state the colour depends on the side, so the same alarm paints the receive row red
            // and leaves the transmit row white.
            const struct {
                bool valid, on, red;
            } states[] = {{true, false, false}, {true, true, rx}, {false, true, false}};
            for (const auto& s : states) {
                SCOPED_TRACE(std::string(s.valid ? "valid " : "invalid ") + (s.on ? "on" : "off"));
                Alarm(ppResultSdhRsTimCur[0], s.on);
                // Comes after Alarm, which validates the result; the other way round the state
                // would end up valid.
                if (!s.valid)
                    ppResultSdhRsTimCur[0]->Invalidate(0);
                EXPECT_EQ(BoxColour(row), s.red ? PIXEL_red : PIXEL_lightwhite);
            }
            if (len == 0) {
                // The received text is "A", whose code is 65, so the row prints the number of the
                // byte and not its character.
                EXPECT_STREQ(row->getText(), "65") << "the one-byte J0 in decimal";
            }
            sheet.destroyWindow(0);
        }
    }
}

TEST_F(TracePage, TheOneByteResultShowsAStarWithoutItsByte)
{
    // A result of size 0 has no byte 0, which gives a case that is valid and still has nothing to
    // show.
    CUint8ArrayResult empty(nullptr, "TEST:EMPTY", 0, false);
    // A parameter that is true keeps the row itself valid, so a star can come only from the state
    // of the result or from the index.
    CBoolParameter valid(nullptr, "TEST:VALID", nullptr, true);
    const struct {
        const char* name;
        CUint8ArrayResult* result;
        bool validated;
        unsigned index;
        const char* text;
    } cases[] = {
        {"not valid", ppResultSdhRsTrace[0], false, 0, "*"},
        {"index past the size", ppResultSdhRsTrace[0], true, 16, "*"},
        {"an empty result", &empty, true, 0, "*"},
        {"the byte", ppResultSdhRsTrace[0], true, 0, "200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Byte 0 is 200 in each case, so a star is never due to a missing value in the array.
        // Index 16 lies one past the last of its 16 bytes.
        ppResultSdhRsTrace[0]->Write(0, 200, 0);
        if (c.validated)
            c.result->Validate(0);
        else
            c.result->Invalidate(0);
        C1ByteTraceResult row(&valid, "Received", c.result, c.index, nullptr);
        CDC dc(nullptr, 300, 27);
        // The text is read after a draw into a bitmap of the test's own, so no window is needed.
        row.onDraw(&dc);
        EXPECT_STREQ(row.getText(), c.text);
    }
}

TEST_F(TracePage, TheGridsSitInTheSheetAtTheirHeights)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    CHpTraceSheet sheet(0, true);
    Show(&sheet);
    // The result grid starts at 140, exactly where the 140 pixels of the setup grid end, so the
    // two neither overlap nor leave a gap.
    const struct {
        int id, top, height;
    } cases[] = {{3101, 0, 140}, {3102, 140, 160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CWnd* grid = sheet.getChild(c.id);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(ChildShown(&sheet, c.id));
        RECT rc{0, 0, 0, 0};
        grid->getWindowRect(&rc);
        RECT mine{0, 0, 0, 0};
        sheet.getWindowRect(&mine);
        // Both rectangles are window rectangles, so the sheet's top is subtracted to get the place
        // inside the sheet.
        EXPECT_EQ(rc.top - mine.top, c.top);
        EXPECT_EQ(rc.bottom - rc.top, c.height);
    }
    sheet.destroyWindow(0);
}

}  // namespace

namespace {

// Selects every offered tab of the control and of the controls inside it;
// the count of sheets that got a window.
template <int N>
int ShowEach(sdhtools::CSdhTabs<N>& tabs)
{
    // The count covers this level and the levels below: an outer tab adds one for itself and then
    // the count of its inner control.
    int shown = 0;
    for (int i = 0; i < N; ++i) {
        CTabSheetTabCtrl::CTabParameter* e = tabs.getEntry(i);
        if (!e || !e->isValid())
            continue;
        // The identifier is built from the entry's order number, while the second argument is its
        // index in the control. The pump afterwards lets the new sheet's window be created and
        // painted before it is asked for.
        tabs.onTabChangeNotify(sdhtools::CSdhTabs<N>::SHEET_ID + e->getOrderNumber(), i);
        kit_test_pump();
        CGuiTabSheet* sheet = e->getTabSheet();
        if (sheet && sheet->getHwnd() != HWND_INVALID)
            ++shown;
        // The inner controls have four entries, so the cast picks them out. For a plain trace
        // sheet it gives null, which ends the recursion.
        if (auto* inner = dynamic_cast<sdhtools::CSdhTabs<4>*>(sheet))
            shown += ShowEach(*inner);
    }
    return shown;
}

TEST_F(TracePage, ThePageOnBothPortsShowsEveryTabAndGoesCleanly)
{
    for (int port : {0, 1}) {
        // TU-3 offers the J1 form and VC-12 the J2 form of the low-order tab, so the two passes
        // together open all four entries on each side.
        for (int vc : {VC3, VC12}) {
            SCOPED_TRACE(std::to_string(port) + (vc == VC3 ? " TU-3" : " VC-12"));
            ASSERT_TRUE(Structure(port, {false, STM1, AU4, vc})) << m_engine->Refusal();
            // Kept on the heap so that the test can choose the moment of deletion. On each side
            // come one outer tab and three inner ones, which gives the 8 sheets expected below.
            auto page = std::make_unique<CTraceSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, CTraceSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            Pump();
            // TX and RX, each with J0, J1 and the low-order tab.
            EXPECT_EQ(ShowEach(*page->getTabs()), 2 + 2 * 3);
            // The pump that follows handles messages still queued for the deleted windows, so a
            // leftover reference would show up here and not in a later pass.
            page.reset();  // with its window still open, as the frame deletes a page
            Pump();
        }
    }
}

}  // namespace
