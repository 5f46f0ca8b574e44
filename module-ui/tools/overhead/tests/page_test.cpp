// The overhead page over the whole engine: its map per level and channel,
// the channel field and the engine's view channel, taps and the box record
// they request, the "xx", "RX" and "**" cells, the POH column, the summary's
// decoding and building and deleting both kinds on both ports.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CEdit.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/OhByteMessages.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

// Checks the overhead page in its analyser and generator forms against engine parameters and
// results that the tests write directly. A typical test sets the structure, fills in received
// bytes, opens a page, and then reads back its cells, its summary rows or the box record for a
// tapped point. Received bytes flow from the result arrays into the page, while generator bytes go
// through the page's access into the transmit parameters. The structure has to be set before the
// page is opened, because titles, channel count and accesses follow from it.
class OverheadPage : public SdhTools {
protected:
    // The two constructor flags are opposites, so a page is either analyser or generator, and the
    // window id differs with the kind. Pump handles the messages left by the creation before the
    // test looks at the page. The caller owns the page.
    std::unique_ptr<TOhAlyTab> Open(bool analyser, int port = 0)
    {
        auto page = std::make_unique<TOhAlyTab>(port, analyser, !analyser);
        EXPECT_EQ(1, page->createWindow(0, 0, 800, 420, analyser ? 41201 : 41202, m_page.get(), WS_VISIBLE, 0));
        Pump();
        return page;
    }
    // The channel field as the user confirms it.
    static void Enter(TOhAlyTab& page, const char* text)
    {
        // A failed ASSERT leaves just this helper, not the calling test, so the test goes on after
        // a missing field.
        ASSERT_NE(page.getChannelEdit(), nullptr);
        page.getChannelEdit()->setCaption(text);
        page.onCommand(TOhAlyTab::CHANNEL_EDIT_ID, EDITN_CHANGED, page.getChannelEdit());
    }
    static void Received(CUint8ArrayResult* r, uint32_t index, uint8_t value)
    {
        // The write alone is not enough, as the page shows stars while the result is invalid.
        // Validate takes no index: it marks the array as a whole, including bytes the test never
        // wrote.
        r->Write(index, value, 0);
        r->Validate(0);
    }
    static std::string Row(TOhAlyTab& page, const char* name, int nth = 0)
    {
        // nth is counted down on a name match alone, because && stops at the first false operand.
        // With nth 1 the first match compares 1 and leaves 0, and the second match is returned. A
        // missing row gives "(none)", which cannot be mistaken for a row with an empty value.
        for (const auto& r : page.summaryRows())
            if (std::strcmp(r.name, name) == 0 && nth-- == 0)
                return r.value + "|" + r.text;
        return "(none)";
    }
    static std::vector<std::string> PohNames(TOhAlyTab& page, int column)
    {
        std::vector<std::string> names;
        // Column 0 holds the high-order path bytes and column 1 the low-order ones. Names keep the
        // list's order, so a comparison with a vector checks the order too.
        for (const ohUnitInfo* i : page.getPohList())
            if (i->column == column)
                names.push_back(i->title);
        return names;
    }
};

TEST_F(OverheadPage, TitlesFollowTheLevelAndTheChannel)
{
    ASSERT_TRUE(Structure(0, {false, STM4, AU4, VC4})) << m_engine->Refusal();
    // The view channel starts at 2, so the 1 read after opening proves that the page wrote it.
    ASSERT_TRUE(Write(0, [] { ppParamRxSdhViewChanStm4[0]->Write(2, 0); }));
    auto page = Open(true);
    EXPECT_EQ(page->getChannelCount(), 4);
    EXPECT_EQ(ppParamRxSdhViewChanStm4[0]->Read(0), 1) << "written 1 when the page's windows are made";
    const struct {
        const char* text;
        int channel;
        const char* row8col3;
        const char* row8col5;
    } cases[] = {{"3", 2, "M1", "Z2"}, {"1", 0, "Z2", "Z2"}, {"2", 1, "Z2", "Z2"}, {"4", 3, "Z2", "Z2"}};
    // The field and the engine parameter count from 1, the page's channel from 0: "3" gives
    // channel 2 and parameter 3. That is the one channel of the four with M1 at row 8, column 3;
    // the others have Z2 there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Enter(*page, c.text);
        EXPECT_EQ(page->getChannel(), c.channel);
        EXPECT_EQ(ppParamRxSdhViewChanStm4[0]->Read(0), c.channel + 1);
        EXPECT_STREQ(page->getSohInfo(c.channel, 8, 3).title, c.row8col3);
        EXPECT_STREQ(page->getSohInfo(c.channel, 8, 5).title, c.row8col5);
    }
    EXPECT_STREQ(page->getSohInfo(0, 0, 6).title, "J0");
    EXPECT_STREQ(page->getSohInfo(1, 0, 6).title, "Z0");

    Enter(*page, "3");
    // Starting from channel 3 makes a silent fall back to the first channel visible. "2x" has to
    // be refused as a whole rather than read as 2, and "5" is one past the four channels of STM4.
    for (const char* bad : {"", "0", "abc", "2x", "5", "-1", " "}) {
        SCOPED_TRACE(bad);
        Enter(*page, bad);
        EXPECT_EQ(page->getChannel(), 2) << "the last good channel";
        EXPECT_EQ(ppParamRxSdhViewChanStm4[0]->Read(0), 3) << "nothing written";
    }
}

TEST_F(OverheadPage, SixteenChannelsAndTheGeneratorsOwnChannel)
{
    ASSERT_TRUE(Structure(0, {false, STM16, AU4, VC4})) << m_engine->Refusal();
    auto analyser = Open(true);
    EXPECT_EQ(analyser->getChannelCount(), 16);
    // 16 is the highest channel at this level and 17 the first one refused, so both sides of the
    // limit are covered.
    Enter(*analyser, "16");
    EXPECT_EQ(analyser->getChannel(), 15);
    EXPECT_EQ(ppParamRxSdhViewChanStm16[0]->Read(0), 16);
    Enter(*analyser, "17");
    EXPECT_EQ(analyser->getChannel(), 15);
    EXPECT_EQ(ppParamRxSdhViewChanStm16[0]->Read(0), 16);
    analyser.reset();

    auto generator = Open(false);
    EXPECT_EQ(generator->getChannelCount(), 16);
    // The engine still holds the 16 left by the analyser, so a write by the generator would show
    // as a 3 there.
    Enter(*generator, "3");
    EXPECT_EQ(generator->getChannel(), 2);
    EXPECT_EQ(ppParamRxSdhViewChanStm16[0]->Read(0), 16) << "the generator keeps the channel on the page";
}

TEST_F(OverheadPage, Stm0ShowsThreeColumnsAndNoChannelField)
{
    ASSERT_TRUE(Structure(0, {true, STM0, AU3, VC3})) << m_engine->Refusal();
    auto page = Open(false);
    EXPECT_EQ(page->getChannelCount(), 1);
    EXPECT_EQ(page->getChannelEdit(), nullptr);
    EXPECT_STREQ(page->getSohInfo(0, 8, 3).title, "M1");
    ohByteBoxArgs args{};
    // The probe points are 3 + 73 * column and 39 + 36 * row, the first pixel inside a cell. Cells
    // keep their nine-column positions at STM0 too, so K1 is still found at column 3 although its
    // neighbours are hidden.
    EXPECT_EQ(page->boxAt(3 + 73 * 3, 39 + 36 * 4, &args), 41904) << "K1 at column 3";
    EXPECT_EQ(page->boxAt(3 + 73 * 1, 39, &args), 0) << "column 1 hidden";
    EXPECT_EQ(page->boxAt(3 + 73 * 8, 39, &args), 0) << "column 8 hidden";
    EXPECT_EQ(page->boxAt(3 + 73 * 6, 39, &args), 41910) << "J0";
}

TEST_F(OverheadPage, TapsOpenTheBoxOfTheByteUnderThem)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    auto page = Open(false);
    const struct {
        int x, y;
        int page, row, column;
    } cases[] = {{3, 39, 41901, 0, 0},
                 {658, 361, 41901, 8, 8},
                 {2, 100, 0, 0, 0},
                 {660, 100, 0, 0, 0},
                 {3, 38, 0, 0, 0},
                 {3, 362, 0, 0, 0},
                 {3 + 73 * 3, 183, 41904, 4, 3},
                 {3 + 73 * 6, 183, 41905, 4, 6},
                 {3, 327, 41906, 8, 0}};
    // The map's tappable area runs from x 3 to 658 and y 39 to 361, which is nine cells of 73 by
    // 36. The cases take both extreme corners and a point just beyond each side. A page of 0 means
    // no box, and the record's row and column are then not looked at. For y 183, (183 - 39) / 36
    // gives row 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ohByteBoxArgs args{};
        EXPECT_EQ(page->boxAt(c.x, c.y, &args), c.page);
        if (c.page) {
            EXPECT_EQ(args.row, c.row);
            EXPECT_EQ(args.column, c.column);
        }
    }
    // The same function answers for the tab in front, so the tab has to be switched before path
    // bytes can be hit.
    page->onTabChangeNotify(TOhAlyTab::TAB_POH, 1);
    ohByteBoxArgs args{};
    // The path list has its own layout: y 118 lies in the row that starts at 36 * 3, which is row
    // 2 below a heading one row high.
    EXPECT_EQ(page->boxAt(10, 36 * 3 + 10, &args), 41902) << "C2 of the POH";
    EXPECT_EQ(args.row, 2);
    EXPECT_EQ(args.column, 0);
    EXPECT_EQ(page->boxAt(2, 36 * 3 + 10, &args), 0) << "on the edge: strictly inside only";
    EXPECT_EQ(page->boxAt(10, 36, &args), 0);
    ASSERT_TRUE(Write(0, [] { ppParamTxThroughMode[0]->Write(1, 0); })) << m_engine->Refusal();
    // The engine decides whether through mode really passes the payload on, so the check runs only
    // when it reports that it does.
    if (ppParamTxPayloadThru[0]->Read(0)) {
        EXPECT_EQ(page->boxAt(10, 36 * 3 + 10, &args), 0) << "passed through from the receiver";
    }
    page->onTabChangeNotify(TOhAlyTab::TAB_SUMMARY, 2);
    // The summary tab has no cells to tap, so even a point in the middle opens nothing.
    EXPECT_EQ(page->boxAt(100, 100, &args), 0);
}

TEST_F(OverheadPage, TheBoxRecordByPageKindAndName)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    Received(ppResultSdhSohStm1[0], 0, 0xF6);
    // These bytes stay read-only in the generator. The match is by title, so it holds wherever the
    // byte sits in the map, and all nine A1 to A2 style positions need no separate list.
    const char* fixedNames[] = {"J0", "B1", "B2", "H1", "H2", "H3", "A1", "A2", "M1"};
    for (bool analyser : {true, false}) {
        SCOPED_TRACE(analyser ? "analyser" : "generator");
        auto page = Open(analyser);
        // All 81 cells must open a box, and the record must carry the page's own access pointer,
        // so that the box works on the same bytes as the map.
        for (int r = 0; r < 9; ++r)
            for (int k = 0; k < 9; ++k) {
                const ohUnitInfo& info = page->getSohInfo(0, r, k);
                ohByteBoxArgs args{};
                ASSERT_NE(page->boxAt(73 * k + 3, 36 * r + 39, &args), 0) << r << "," << k;
                EXPECT_STREQ(args.boxTitle, analyser ? "Byte Decoder" : "Byte Generator");
                EXPECT_STREQ(args.byteName, info.title);
                EXPECT_EQ(args.access, page->getSohAccess());
                EXPECT_EQ(args.channel, 0);
                bool fixed = false;
                for (const char* n : fixedNames)
                    fixed = fixed || std::strcmp(n, info.title) == 0;
                // An analyser's box is never editable. In the generator the fixed names are
                // refused and the rest are allowed.
                EXPECT_EQ(args.editable, !analyser && !fixed) << info.title;
            }
        page->onTabChangeNotify(TOhAlyTab::TAB_POH, 1);
        ohByteBoxArgs args{};
        if (!analyser) {
            for (const char* name : {"J1", "B3", "H4"}) {
                for (const ohUnitInfo* i : page->getPohList())
                    if (std::strcmp(i->title, name) == 0) {
                        // Cell positions come from the list itself, and 5 pixels in from the
                        // corner is well clear of the edge, which does not count as a hit.
                        ASSERT_NE(page->boxAt(i->left + 5, i->top + 5, &args), 0);
                        EXPECT_FALSE(args.editable) << name;
                    }
            }
        }
    }
}

TEST_F(OverheadPage, ATapRequestsTheBoxPageWithItsRecord)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    auto page = Open(false);
    int requested = 0;
    ohByteBoxArgs seen{};
    // The test stands in for the frame's page factory to see what is asked for. The record is
    // copied during the call, so the checks do not depend on how long the params pointer stays
    // valid.
    m_frame->pages = [&](int id, void* params) -> CMainPage* {
        requested = id;
        if (params)
            std::memcpy(&seen, params, sizeof seen);
        return new fwtest::CTestPage("box");
    };
    page->onLeftButtonDown(0, 3 + 73 * 3, 39 + 36 * 4);
    // The request is looked at after the message queue has been emptied, not straight after the
    // tap.
    Pump();
    EXPECT_EQ(requested, 41904);
    EXPECT_STREQ(seen.byteName, "K1");
    EXPECT_STREQ(seen.boxTitle, "Byte Generator");
    EXPECT_EQ(seen.access, page->getSohAccess());
    EXPECT_EQ(seen.row, 4);
    EXPECT_EQ(seen.column, 3);
    EXPECT_TRUE(seen.editable);
    // The callback refers to locals of this test by reference, so it has to be removed before they
    // go out of scope. The checks above are EXPECTs, so a failure does not skip this line.
    m_frame->pages = nullptr;
}

TEST_F(OverheadPage, CountedBytesShowXxUntilTheirRowsRefresh)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // Section bytes lie row by row, nine to a row, so the index is 9 * row + column: B1 at row 1,
    // column 0 is 9 and K1 at row 4, column 3 is 39.
    Received(ppResultSdhSohStm1[0], 9 * 1 + 0, 0x5A);  // B1
    Received(ppResultSdhSohStm1[0], 9 * 4 + 3, 0x61);  // K1
    auto page = Open(true);
    // A full repaint treats the two bytes differently: the counted B1 is left as not shown
    // although its result is valid, while K1 appears with its value at once.
    page->invalidateRect(nullptr, 0, 0);
    Pump();
    EXPECT_FALSE(page->getSohInfo(0, 1, 0).shown) << "B1 painted as xx";
    EXPECT_TRUE(page->getSohInfo(0, 4, 3).shown);
    EXPECT_EQ(page->getSohInfo(0, 4, 3).value, 0x61);
    page->updateSohMap(1);
    EXPECT_TRUE(page->getSohInfo(0, 1, 0).shown) << "the row's refresh replaces xx";
    EXPECT_EQ(page->getSohInfo(0, 1, 0).value, 0x5A);

    // The result changes behind the page, and the cell follows at the next refresh of its row.
    Received(ppResultSdhSohStm1[0], 9 * 4 + 3, 0x62);
    page->updateSohMap(4);
    EXPECT_EQ(page->getSohInfo(0, 4, 3).value, 0x62) << "a changed byte is drawn again";
    EXPECT_EQ(ppResultSdhSohStm1[0]->Read(9 * 4 + 3, 0), 0x62);
}

TEST_F(OverheadPage, AnInvalidResultShowsStarsOnce)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    auto page = Open(true);
    // Guards the premise: no byte has been received, so the stars below come from the invalid
    // result and not from a value.
    ASSERT_FALSE(ppResultSdhSohStm1[0]->IsValid(0));
    page->invalidateRect(nullptr, 0, 0);
    Pump();
    for (int r = 0; r < 9; ++r) {
        page->updateSohMap(r);
        EXPECT_FALSE(page->getSohInfo(0, r, 3).shown);
    }
    EXPECT_EQ(Row(*page, "K1"), "**|**");
    char hex[3];
    ohUnitInfo info = page->getSohInfo(0, 4, 3);
    // The text is asked for on a copy of the cell's record, so the page's own cell is left alone.
    // The buffer holds two hex digits and the closing zero.
    EXPECT_STREQ(page->sohCellText(info, false, hex, sizeof hex), "**");
}

TEST_F(OverheadPage, GeneratorThroughBytesShowRx)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    auto page = Open(false);
    // This is a copy, and sohCellText updates the record it is given. That is why the later check
    // reads k1.shown and not the page's cell.
    ohUnitInfo k1 = page->getSohInfo(0, 4, 3);
    char hex[3];
    page->getSohAccess()->Write(4, 3, 0, 0x61);
    EXPECT_STREQ(page->sohCellText(k1, true, hex, sizeof hex), "61");
    EXPECT_EQ(Row(*page, "K1"), "61|1;Wait-Restore");
    // Two settings are put in place before "RX" is expected: the through flag of this single byte,
    // and the through mode of the whole transmitter.
    page->getSohAccess()->SetThru(4, 3, 0, true);
    EXPECT_TRUE(ppParamTxStm1SohThru[0]->Read(4, 3, 0));
    ASSERT_TRUE(Write(0, [] { ppParamTxThroughMode[0]->Write(1, 0); })) << m_engine->Refusal();
    // Where the engine keeps the payload from passing through, the "RX" text has no basis, so the
    // rest is skipped rather than failed.
    if (!ppParamTxPayloadThru[0]->Read(0))
        GTEST_SKIP() << "no payload through mode on this structure";
    EXPECT_STREQ(page->sohCellText(k1, true, hex, sizeof hex), "RX");
    EXPECT_FALSE(k1.shown);
    // The value part is empty for a through byte, because the generator does not determine what is
    // sent there.
    EXPECT_EQ(Row(*page, "K1"), "|From RX");
    ohByteBoxArgs args{};
    EXPECT_EQ(page->boxAt(3 + 73 * 3, 39 + 36 * 4, &args), 41904) << "a through SOH byte still opens its box";
}

TEST_F(OverheadPage, LowOrderPathOfFourBytes)
{
    const struct {
        const char* name;
        SStructure structure;
        std::vector<std::string> names;
    } cases[] = {
        {"SDH VC-12", {false, STM1, AU4, VC12}, {"V5", "J2", "N2", "K4"}},
        {"SONET VT1.5", {true, STM1, AU3, TU11_VC11}, {"V5", "J2", "Z6", "Z7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Structure(0, c.structure)) << m_engine->Refusal();
        // The V5 label is the three bits above the lowest one: 0x0B is 0000 1011, and (0x0B >> 1)
        // & 7 gives 5, "Ext label".
        Received(ppResultSdhLpPoh[0], 0, 0x0B);
        auto page = Open(true);
        ASSERT_NE(page->getLpAccess(), nullptr);
        // The low-order column has four bytes in both namings, but SONET names the last two
        // differently. The high-order column keeps its nine bytes beside it.
        EXPECT_EQ(PohNames(*page, 1), c.names);
        EXPECT_EQ(PohNames(*page, 0).size(), 9u);
        const auto rows = page->summaryRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_STREQ(rows.back().name, "V5");
        EXPECT_EQ(rows.back().value + "|" + rows.back().text, "0B|Ext label");
        // The test writes no J2 trace, so only the start of the row is compared: traces have "N/A"
        // in place of a hex value.
        EXPECT_EQ(Row(*page, "J2").substr(0, 4), "N/A|");
    }
}

TEST_F(OverheadPage, SummaryDecoding)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    Received(ppResultSdhSohStm1[0], 9 * 4 + 3, 0x61);
    Received(ppResultSdhSohStm1[0], 9 * 4 + 6, 0x0D);
    Received(ppResultSdhSohStm1[0], 9 * 8 + 0, 0x0F);
    Received(ppResultSdhHpPoh[0], 2, 0x13);
    auto page = Open(true);
    EXPECT_EQ(Row(*page, "K1"), "61|1;Wait-Restore");
    // 0x0D is 0000 1101: the high nibble gives channel 0, the low three bits are 5 for
    // "Bi-direct", and the bit 0x08 is set for "1:n".
    EXPECT_EQ(Row(*page, "K2"), "0D|0;Bi-direct;1:n");
    EXPECT_EQ(Row(*page, "S1"), "0F|Do not use for sync");
    EXPECT_EQ(Row(*page, "C2"), "13|ATM map");
    EXPECT_EQ(Row(*page, "J2"), "(none)") << "no low-order path";

    // The other decode setting gives the same bytes new meanings without reopening the page: in K2
    // the low bits 5 become "Not used" and the bit 0x08 becomes "Long".
    ASSERT_TRUE(Write(0, [] { ppParamRxSdhApsDecode[0]->Write(1, 0); })) << m_engine->Refusal();
    EXPECT_EQ(Row(*page, "K1"), "61|1;Man switch (r)");
    EXPECT_EQ(Row(*page, "K2"), "0D|0;Not used;Long");
}

TEST_F(OverheadPage, S1InBothNamings)
{
    const struct {
        bool sonet;
        uint8_t s1;
        const char* text;
    } cases[] = {{false, 0x0F, "Do not use for sync"},
                 {true, 0x0F, "Don't use"},
                 {false, 0x0A, "Reserved"},
                 {true, 0x0A, "Stratum 3"},
                 {true, 0x0C, "SONET Min clock"},
                 {false, 0x3B, "G.813 Option I"},
                 {true, 0x0D, "Statum3e"},
                 {false, 0x02, "G.811"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sonet) + " " + std::to_string(c.s1));
        ASSERT_TRUE(Structure(0, {c.sonet, STM1, AU4, VC4})) << m_engine->Refusal();
        // The function is static and takes a port, so the naming comes from the engine's current
        // structure and not from a page. Only the low nibble of the byte counts: 0x3B reads as
        // 0xB, "G.813 Option I".
        EXPECT_STREQ(CS1MsgBox::getS1Message(0, c.s1), c.text);
    }
}

TEST_F(OverheadPage, PathLabelsAndK2Status)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    const struct {
        int code;
        const char* sdh;
    } c2[] = {{0x02, "TUG structure"}, {0x13, "ATM map"}, {0x17, "Reserved"}, {0xCF, "RFC 1619 unscram"},
              {0xE1, "Reserved"},      {0xFF, "VC-AIS"},  {0x99, "Reserved"}};
    for (const auto& c : c2)
        EXPECT_STREQ(CC2MsgBox::getC2Message(0, c.code), c.sdh) << c.code;
    // The code passed here is the low three bits of K2, not the whole byte.
    EXPECT_STREQ(CK2MsgBox::getK2Message(0, 6), "MS-RDI");
    EXPECT_STREQ(CK2MsgBox::getK2Message(0, 4), "Uni-direct");
    EXPECT_STREQ(CK2MsgBox::getK2Message(0, 0), "Future use");
    ASSERT_TRUE(Structure(0, {true, STM1, AU3, VC3})) << m_engine->Refusal();
    const struct {
        int code;
        const char* sonet;
    } c2s[] = {{0x02, "VT structure"},  {0x17, "SDL"},      {0xE1, "STS 1 Defect"},
               {0xFC, "STS 28 Defect"}, {0xFD, "Reserved"}, {0xFF, "STS SPE AIS"}};
    // The SONET defect labels carry their count in the code: 0xE1 - 0xE0 is 1 and 0xFC - 0xE0 is
    // 28. 0xFD is the first code past that range, hence "Reserved", and the SDH table above has no
    // such range at all.
    for (const auto& c : c2s)
        EXPECT_STREQ(CC2MsgBox::getC2Message(0, c.code), c.sonet) << c.code;
    EXPECT_STREQ(CK2MsgBox::getK2Message(0, 7), "AIS-L");
    ASSERT_TRUE(Write(0, [] { ppParamRxSdhApsDecode[0]->Write(1, 0); })) << m_engine->Refusal();
    // Code 0 was "Future use" under the earlier decode setting, so this shows that the setting
    // selects the K2 table.
    EXPECT_STREQ(CK2MsgBox::getK2Message(0, 0), "Idle");
    EXPECT_STREQ(CK2MsgBox::getK2Message(0, 2), "Bridge & Sw");
    const char* v5[] = {"Unequip",   "Reserved",          "Async", "Bit sync", "Byte sync",
                        "Ext label", "O.181 Test signal", "VC-AIS"};
    // The label has three bits, so 0 to 7 are all the valid codes. The values on either side, 8
    // and -1, must give the error text and not reach outside the table.
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(CV5MsgBox::getV5Message(i), v5[i]);
    EXPECT_STREQ(CV5MsgBox::getV5Message(8), "Err label");
    EXPECT_STREQ(CV5MsgBox::getV5Message(-1), "Err label");
}

TEST_F(OverheadPage, TracesAreTheirExactLength)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // A setting's transaction clears the results: they are written after it.
    ASSERT_TRUE(Write(0, [] {
        // Length setting 1 stands for the long form: 16 bytes for the section trace and 64 for the
        // path trace.
        ppParamRxSdhRsTraceLen[0]->Write(1, 0);
        ppParamRxSdhHpTraceLen[0]->Write(1, 0);
    })) << m_engine->Refusal();
    // The traces show while their overhead's result is valid.
    Received(ppResultSdhSohStm1[0], 0, 0xF6);
    Received(ppResultSdhHpPoh[0], 0, 0);
    // A received 16-byte J0 starts with its CRC byte; a zero does not cut it.
    const char j0[] = "\x89QUOR RS\0       ";
    // The loop counts to 16 and does not look for a terminator, so the zero in the middle is
    // written like the other bytes. The row then shows a dot both for 0x89 and for the zero, and
    // stays 16 characters long.
    for (uint32_t i = 0; i < 16; ++i)
        Received(ppResultSdhRsTrace[0], i, static_cast<uint8_t>(j0[i]));
    std::string hp(64, 'h');
    // The closing carriage return and line feed are shown as dots too, so the expected text is 62
    // letters and two dots.
    hp[62] = '\r';
    hp[63] = '\n';
    for (uint32_t i = 0; i < 64; ++i)
        Received(ppResultSdhHpTrace[0], i, static_cast<uint8_t>(hp[i]));
    auto page = Open(true);
    EXPECT_EQ(Row(*page, "J0"), "N/A|.QUOR RS.       ");
    EXPECT_EQ(Row(*page, "J1"), "N/A|" + std::string(62, 'h') + "..");

    ASSERT_TRUE(Write(0, [] { ppParamRxSdhRsTraceLen[0]->Write(0, 0); })) << m_engine->Refusal();
    // The length change was such a transaction too, so the result is made valid and the trace byte
    // written once more before the row is read.
    Received(ppResultSdhSohStm1[0], 0, 0xF6);
    Received(ppResultSdhRsTrace[0], 0, 0x89);
    EXPECT_EQ(Row(*page, "J0"), "N/A|0x89") << "a one-byte trace";
    page.reset();

    auto generator = Open(false);
    const std::string j1 = Row(*generator, "J1");
    ASSERT_GT(j1.size(), 4u);
    // The 4 is the length of "N/A|". The generator's trace is shorter than the received one, 15 or
    // 62 characters, since the CRC byte or the final carriage return and line feed are not part of
    // its text. The size check above also keeps this unsigned subtraction from wrapping.
    const size_t len = j1.size() - 4;
    EXPECT_TRUE(len == 15 || len == 62) << j1;
    ASSERT_TRUE(Write(0, [] { ppParamTxSdhRsTraceLen[0]->Write(0, 0); })) << m_engine->Refusal();
    ASSERT_TRUE(Write(0, [] { ppParamTxSdhRsTrace1[0]->Write(0x41, 0); })) << m_engine->Refusal();
    // A one-byte trace is shown as a hex number, not as the letter that 0x41 stands for.
    EXPECT_EQ(Row(*generator, "J0"), "N/A|0x41");
    ASSERT_TRUE(Write(0, [] { ppParamTxSdhRsTraceLen[0]->Write(1, 0); })) << m_engine->Refusal();
    EXPECT_EQ(Row(*generator, "J0").size(), 4u + 15u);
}

TEST_F(OverheadPage, BothKindsAreBuiltAndDeletedOnBothPortsAtEveryLevel)
{
    const SStructure levels[] = {
        {true, STM0, AU3, VC3}, {false, STM1, AU4, VC12}, {false, STM4, AU4, VC4}, {false, STM16, AU3, VC3}};
    for (int port : {0, 1})
        for (const SStructure& s : levels) {
            SCOPED_TRACE(std::to_string(port) + "/" + std::to_string(s.rate));
            ASSERT_TRUE(Structure(port, s)) << m_engine->Refusal();
            for (bool analyser : {true, false}) {
                auto page = Open(analyser, port);
                EXPECT_NE(page->getSohAccess(), nullptr);
                EXPECT_NE(page->getHpAccess(), nullptr);
                // The field exists exactly when there is more than one channel to choose from, so
                // STM0 and STM1 pages have none.
                EXPECT_EQ(page->getChannelEdit() != nullptr, page->getChannelCount() > 1);
                page->onTabChangeNotify(TOhAlyTab::TAB_POH, 1);
                page->onTabChangeNotify(TOhAlyTab::TAB_SUMMARY, 2);
                page->onTabChangeNotify(TOhAlyTab::TAB_SOH, 0);
                // Nine ticks match the nine rows of the map. They are delivered by hand, so the
                // refresh code runs without waiting for real time, here with the section tab in
                // front.
                for (int i = 0; i < 9; ++i)
                    page->onTimer(TOhAlyTab::REFRESH_TIMER);
                Pump();
                // The window goes first and the page object follows at the end of the scope, so
                // the object must cope with being deleted after its window. The edit pointer has
                // to be cleared along with the child it pointed to.
                page->destroyWindow(0);
                EXPECT_EQ(page->getChannelEdit(), nullptr) << "gone with the window's children";
            }
        }
}

TEST_F(OverheadPage, WithoutASectionLevelThereIsNoMapAndNoBox)
{
    // Receiver and transmitter change in one transaction, so neither the analyser nor the
    // generator finds a section level.
    ASSERT_TRUE(Write(0, [] {
        ppParamRxLine[0]->Write(PDH, 0);
        ppParamTxLine[0]->Write(PDH, 0);
    })) << m_engine->Refusal();
    for (bool analyser : {true, false}) {
        SCOPED_TRACE(analyser ? "analyser" : "generator");
        auto page = Open(analyser);
        EXPECT_EQ(page->getSohAccess(), nullptr);
        EXPECT_EQ(page->getChannelCount(), 0);
        EXPECT_EQ(page->getChannelEdit(), nullptr);
        ohByteBoxArgs args{};
        EXPECT_EQ(page->boxAt(3 + 73 * 3, 39 + 36 * 4, &args), 0);
        // Painting and refreshing a row have to get by without a section access, which is null
        // here.
        page->invalidateRect(nullptr, 0, 0);
        page->updateSohMap(4);
        Pump();
        EXPECT_EQ(Row(*page, "J0"), "N/A|**");
        // These rows have stars in both parts, whereas J0 keeps its "N/A" because a trace has no
        // hex value to lose.
        for (const char* name : {"K1", "K2", "S1"})
            EXPECT_EQ(Row(*page, name), "**|**") << name;
    }
}

TEST_F(OverheadPage, NavigationTexts)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    for (bool analyser : {true, false}) {
        auto page = Open(analyser);
        char nav[64] = "";
        // The function fills the caller's buffer within the size given and returns 1. Just the
        // last part of the path tells the two kinds apart.
        EXPECT_EQ(page->getTopNavigationText(nav, sizeof nav), 1);
        EXPECT_STREQ(nav,
                     analyser ? ">Home>SDH/SONET Tools>Overhead Analyzer" : ">Home>SDH/SONET Tools>Overhead Generator");
    }
}

}  // namespace
