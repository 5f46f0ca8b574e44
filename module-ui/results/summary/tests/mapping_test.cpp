// The SDH and SONET mapping diagrams on the kit's screen, with parameters
// owned by the test in port 0's slots: which boxes and lines are dark
// yellow for each VC type, AU type and direction, read at each box's left
// inner edge and on each line; the OTN box moving the tree down 40; the
// rate and channel texts, found by drawing the expected text over the
// painted one (which then changes no pixel).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "module-ui/results/summary/CMappingSheets.h"
#include "module-ui/results/summary/tests/support/SummarySlots.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using summarytest::CSlots;

// The order sets the numbers: TU11_VC11 is 0 and VC4_16C is 6, so 7 is the first value without a
// name here, and the cases use it as a VC type the diagram does not know.
enum { TU11_VC11, TU12_VC11, VC12, VC3, VC4, VC4_4C, VC4_16C };
// AU3 is 0 and AU4 is 1; the cases use 2 as the unknown AU type.
enum { AU3, AU4 };

// A box as the diagram's table gives it: x range, top below the rate box, height.
struct SBoxAt {
    const char* name;
    // The row counts from the rate box's top, so one table serves both positions of the tree:
    // AUG's top is 25 + 40 = 65 without OTN and 65 + 40 = 105 with it.
    int left, right, row, height;
};

const SBoxAt kSdh[] = {
    {"AUG", 20, 318, 40, 40},      {"AU4-4c", 320, 378, 40, 40},   {"AU4-16c", 380, 438, 40, 40},
    {"AU4-64c", 440, 498, 40, 40}, {"AU3", 20, 198, 100, 20},      {"AU4", 200, 318, 100, 20},
    {"TUG2", 20, 138, 140, 20},    {"TUG3", 200, 258, 140, 20},    {"TU11", 20, 78, 180, 40},
    {"TU12", 80, 138, 180, 40},    {"TU3", 140, 258, 180, 40},     {"VC4", 260, 318, 180, 40},
    {"VC4-4c", 320, 378, 180, 40}, {"VC4-16c", 380, 438, 180, 40}, {"VC4-64c", 440, 498, 180, 40},
};

const SBoxAt kSonet[] = {
    {"STS1", 20, 228, 40, 20},        {"STS3c", 230, 298, 40, 20},     {"STS12c", 300, 368, 40, 20},
    {"STS48c", 370, 438, 40, 20},     {"STS192c", 440, 508, 40, 20},   {"VT-GRP", 20, 158, 80, 20},
    {"VT1.5", 20, 88, 120, 40},       {"VT2", 90, 158, 120, 40},       {"STS1SPE", 160, 228, 120, 40},
    {"STS3SPE", 230, 298, 120, 40},   {"STS12SPE", 300, 368, 120, 40}, {"STS48SPE", 370, 438, 120, 40},
    {"STS192SPE", 440, 508, 120, 40},
};

// A connecting line, by a point on it below the rate box's top: a point
// 5 pixels above its box (vertical lines) or its middle (TUG2's to TUG3).
struct SLineAt {
    const char* name;
    int x, y;
};

// Apart from TU3's two, a vertical line's x is its box's centre, as (20 + 318) / 2 = 169 for AUG.
// TU3 spans the columns of both AU3 and TUG3: x 171 lies under AU3 and 231 under TUG3, and a case
// lights at most one of them.
const SLineAt kSdhLines[] = {
    {"AUG", 169, 35},          {"AU4-4c", 349, 35}, {"AU4-16c", 409, 35}, {"AU4-64c", 469, 35},
    {"AU3", 109, 95},          {"AU4", 259, 95},    {"TUG2 up", 79, 135}, {"TUG2 to TUG3", 168, 150},
    {"TUG3", 229, 135},        {"TU11", 49, 175},   {"TU12", 109, 175},   {"TU3 to AU3", 171, 175},
    {"TU3 to TUG3", 231, 175}, {"VC4", 289, 175},   {"VC4-4c", 349, 175}, {"VC4-16c", 409, 175},
    {"VC4-64c", 469, 175},
};

// Each x is the centre of the box below the point. STS1 and VT2 share 124, so only y tells their
// lines apart: 35 is just above the STS1 box, 115 just above the VT2 box.
const SLineAt kSonetLines[] = {
    {"STS1", 124, 35},       {"STS3c", 264, 35},    {"STS12c", 334, 35},    {"STS48c", 404, 35},
    {"STS192c", 474, 35},    {"VT-GRP", 89, 75},    {"VT1.5", 54, 115},     {"VT2", 124, 115},
    {"STS1SPE", 194, 115},   {"STS3SPE", 264, 115}, {"STS12SPE", 334, 115}, {"STS48SPE", 404, 115},
    {"STS192SPE", 474, 115},
};

// One direction's parameters; the enumerations take one value more than
// the diagram knows, to show what a value outside them draws.
struct SDirection {
    CEnumParameter *vc, *au, *otnRate, *rate;
    // The otn flag sits in an engine slot and belongs to m_slots; channelsValid has no slot and
    // belongs to m_owned.
    CBoolParameter *otn, *channelsValid;
    std::vector<CUint8Parameter*> channels;  // Stm16, Stm4, Vc4c, Tug3Hp, Tug2, Tug3Lp, Tu11, Tu12, Sts
};

// A test writes parameters with Configure, then builds and paints a sheet with Show, then reads
// pixels back through At, Region, Shows and ExpectLit. Parameters written after Show need another
// Show before the pixels are read.
class MappingDiagrams : public widgetstest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_rx = Direction(ppParamRxSdhVcType, ppParamRxSdhAuType, ppParamRxOtnRate, ppParamRxSdhRate, ppParamRxOtnLine,
                         {ppParamRxStm16Chan, ppParamRxStm4Chan, ppParamRxVc4cChan, ppParamRxTug3ChanHp,
                          ppParamRxTug2Chan, ppParamRxTug3ChanLp, ppParamRxTu11Chan, ppParamRxTu12Chan});
        // The STS channel is made apart from the others because its constructor call takes a
        // parameter pointer where theirs take the number 200. The cast gives the null its pointer
        // type before Own deduces its arguments. It must follow Direction, which creates the
        // channelsValid flag used here.
        m_rx.channels.push_back(m_slots.Own(ppParamRxStsChan, "T", m_rx.channelsValid, uint8_t{1},
                                            static_cast<CUint8Parameter*>(nullptr), uint8_t{1}));
        m_tx = Direction(ppParamTxSdhVcType, ppParamTxSdhAuType, ppParamTxOtnRate, ppParamTxSdhRate, ppParamTxOtnLine,
                         {ppParamTxStm16Chan, ppParamTxStm4Chan, ppParamTxVc4cChan, ppParamTxTug3ChanHp,
                          ppParamTxTug2Chan, ppParamTxTug3ChanLp, ppParamTxTu11Chan, ppParamTxTu12Chan});
        m_tx.channels.push_back(m_slots.Own(ppParamTxStsChan, "T", m_tx.channelsValid, uint8_t{1},
                                            static_cast<CUint8Parameter*>(nullptr), uint8_t{1}));
    }
    // The window goes first and the pump lets its messages run while the sheet object still
    // exists; only then is the sheet deleted, and the frame that is its parent comes last. The
    // slots are restored later still, when the fixture's members are destroyed.
    void TearDown() override
    {
        if (m_sheet) {
            m_sheet->destroyWindow(0);
            pump();
        }
        m_sheet.reset();
        FrameFixture::TearDown();
    }

    SDirection Direction(CEnumParameter** vc, CEnumParameter** au, CEnumParameter** otnRate, CEnumParameter** rate,
                         CBoolParameter** otn, std::vector<CUint8Parameter**> channels)
    {
        SDirection d{};
        // Eight values, 0 to 7, so that writing the unknown type 7 is a legal write and reaches
        // the diagram.
        d.vc = m_slots.Own(vc, 8, "T", nullptr, nullptr, 2);
        d.au = m_slots.Own(au, 3, "T", nullptr, nullptr, 1);
        // Two values, of which the diagram names only 0, as OTU-1; 1 draws a question mark.
        d.otnRate = m_slots.Own(otnRate, 2, "T", nullptr, nullptr, 0);
        d.rate = m_slots.Own(rate, 5, "T", nullptr, nullptr, 0);
        d.otn = m_slots.Own(otn, "T", nullptr, false);
        // One flag is shared by all nine channels of the direction, so a single write makes every
        // channel number valid. It starts false. Own cannot make it, since Own needs an engine
        // array to put the parameter in.
        d.channelsValid = m_owned.emplace_back(new CBoolParameter(&m_slots.manager, nullptr, nullptr, false)).get();
        for (CUint8Parameter** array : channels)
            d.channels.push_back(m_slots.Own(array, "T", d.channelsValid, uint8_t{1}, uint8_t{200}, uint8_t{1}));
        return d;
    }
    SDirection& Of(bool receive) { return receive ? m_rx : m_tx; }
    // Each call writes all four parameters, so leaving out otn and rate switches OTN off and sets
    // the rate to 0 again. The OTN rate, the channels and the other direction keep what an earlier
    // call or test step gave them.
    void Configure(bool receive, int vc, int au, bool otn = false, int rate = 0)
    {
        SDirection& d = Of(receive);
        ASSERT_TRUE(m_slots.Set(d.vc, vc));
        ASSERT_TRUE(m_slots.Set(d.au, au));
        ASSERT_TRUE(m_slots.Set(d.otn, otn));
        ASSERT_TRUE(m_slots.Set(d.rate, rate));
    }
    // The sheet of the kind for port 0, painted.
    template <class TSheet>
    void Show(bool receive)
    {
        // The old window is destroyed before the reset below deletes its sheet. This lets a test
        // call Show repeatedly, once for each case.
        if (m_sheet)
            m_sheet->destroyWindow(0);
        m_sheet.reset(new TSheet(0, receive));
        // The height leaves room for the lowest SDH boxes when OTN moves the tree: 65 + 180 + 40 =
        // 285, below 330.
        ASSERT_EQ(1, m_sheet->createWindow(0, 0, 560, 330, 3001, m_frame, WS_VISIBLE, 0));
        // Painting happens while the messages are pumped; pixels read before this would not show
        // the diagram.
        pump();
    }
    gal_pixel At(int x, int y)
    {
        CDC dc(m_sheet.get(), 0);
        return GetPixel(dc.getClientDC(), x, y);
    }
    // Pixels come row by row, with the right and bottom edges left out, so two calls with the same
    // rectangle can be compared element by element.
    std::vector<gal_pixel> Region(RECT rc)
    {
        CDC dc(m_sheet.get(), 0);
        std::vector<gal_pixel> pixels;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                pixels.push_back(GetPixel(dc.getClientDC(), x, y));
        return pixels;
    }
    // Whether the text stands in the rectangle as drawn with the format:
    // drawing it again changes nothing, and it left ink.
    bool Shows(const char* text, RECT rc, unsigned format, gal_pixel ink = PIXEL_black)
    {
        // Wider than the text's rectangle because DT_NOCLIP lets drawing run past it; a change in
        // these margins counts as a difference too.
        const RECT around{rc.left - 2, rc.top - 2, rc.right + 40, rc.bottom + 2};
        const std::vector<gal_pixel> before = Region(around);
        {
            CDC dc(m_sheet.get(), 0);
            // Without the transparent mode the text's background would be painted as well,
            // changing the box's fill and making even the right text look different.
            dc.setBkMode(BM_TRANSPARENT);
            dc.setTextColor(ink);
            dc.drawText(text, -1, &rc, format);
        }
        const std::vector<gal_pixel> after = Region(around);
        int inked = 0;
        for (gal_pixel p : after)
            inked += p == ink;
        // The expected text stays on the sheet after the check. When the result is false the sheet
        // now carries foreign pixels, so a later check of the same place needs a fresh Show.
        return before == after && inked > 0;
    }
    // The names of the lit boxes and lines, R the rate box's top.
    template <size_t NB, size_t NL>
    void ExpectLit(const SBoxAt (&boxes)[NB], const SLineAt (&lines)[NL], int R, const std::set<std::string>& lit,
                   const std::set<std::string>& litLines)
    {
        for (const SBoxAt& b : boxes) {
            SCOPED_TRACE(b.name);
            const bool on = lit.count(b.name) != 0;
            // Two pixels inside the left edge at half height, clear of the outline. For AU4 with R
            // = 25 this is x = 202, y = 25 + 100 + 10 = 135.
            EXPECT_EQ(on ? PIXEL_darkyellow : PIXEL_lightgray, At(b.left + 2, R + b.row + b.height / 2));
            // The outline is black whether or not the box is lit, so this also proves that an
            // unlit box is drawn at its place.
            EXPECT_EQ(PIXEL_black, At(b.right, R + b.row + 3)) << "the outline's right edge";
        }
        for (const SLineAt& l : lines) {
            SCOPED_TRACE(std::string("line ") + l.name);
            const bool on = litLines.count(l.name) != 0;
            EXPECT_EQ(on ? PIXEL_darkyellow : PIXEL_lightgray, At(l.x, R + l.y));
        }
    }

    // Declared before m_owned, so its manager is still there when the flags made with that manager
    // are destroyed.
    CSlots m_slots;
    std::vector<std::unique_ptr<CBoolParameter>> m_owned;
    SDirection m_rx{}, m_tx{};
    std::unique_ptr<CGuiTabSheet> m_sheet;
};

// The sets name only what is lit. ExpectLit takes everything else in the tables to be light gray,
// so each case also checks that no other box or line lights up.
struct SLitCase {
    const char* what;
    bool receive;
    int vc, au;
    std::set<std::string> boxes, lines;
};

TEST_F(MappingDiagrams, TheSdhPathInUseIsDarkYellowOnEitherDirection)
{
    // The AU type decides how TUG2 is joined: upward to AU3, or sideways to TUG3 under AU4.
    // TU12_VC11 lights the TU11 box, not TU12. Values outside the known ones light nothing in the
    // tree.
    const std::vector<SLitCase> cases = {
        {"AU4 VC12",
         true,
         VC12,
         AU4,
         {"AUG", "AU4", "TUG3", "TUG2", "TU12"},
         {"AUG", "AU4", "TUG3", "TUG2 to TUG3", "TU12"}},
        {"AU3 VC3", true, VC3, AU3, {"AUG", "AU3", "TU3"}, {"AUG", "AU3", "TU3 to AU3"}},
        {"AU4 VC4-4c", false, VC4_4C, AU4, {"AU4-4c", "VC4-4c"}, {"AU4-4c", "VC4-4c"}},
        {"AU4 VC4-16c", true, VC4_16C, AU4, {"AU4-16c", "VC4-16c"}, {"AU4-16c", "VC4-16c"}},
        {"AU4 VC4", false, VC4, AU4, {"AUG", "AU4", "VC4"}, {"AUG", "AU4", "VC4"}},
        {"AU3 TU11", true, TU11_VC11, AU3, {"AUG", "AU3", "TUG2", "TU11"}, {"AUG", "AU3", "TUG2 up", "TU11"}},
        {"AU3 TU12 in VC11", false, TU12_VC11, AU3, {"AUG", "AU3", "TUG2", "TU11"}, {"AUG", "AU3", "TUG2 up", "TU11"}},
        {"AU4 VC3", true, VC3, AU4, {"AUG", "AU4", "TUG3", "TU3"}, {"AUG", "AU4", "TUG3", "TU3 to TUG3"}},
        {"a VC type outside its values", true, 7, AU4, {}, {}},
        {"an AU type outside its values", false, VC12, 2, {}, {}},
    };
    for (const SLitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Configure(c.receive, c.vc, c.au);
        Show<CSdhMappingSheet>(c.receive);
        // The rate box starts at x = 20, y = 25 and is 20 high, so this is its left inner edge at
        // half height. It is expected lit even when the VC or AU type is unknown.
        EXPECT_EQ(PIXEL_darkyellow, At(22, 35)) << "the rate box";
        ExpectLit(kSdh, kSdhLines, 25, c.boxes, c.lines);
    }
}

TEST_F(MappingDiagrams, TheSonetPathInUseIsDarkYellowOnEitherDirection)
{
    // The two VC12 cases differ in one line: with AU4 the VT-GRP box is lit but the line above it
    // is not.
    const std::vector<SLitCase> cases = {
        {"VC4 transmit", false, VC4, AU4, {"STS3c", "STS3SPE"}, {"STS3c", "STS3SPE"}},
        {"VC12 with AU3", true, VC12, AU3, {"STS1", "VT-GRP", "VT2"}, {"STS1", "VT-GRP", "VT2"}},
        {"VC12 with AU4", true, VC12, AU4, {"STS1", "VT-GRP", "VT2"}, {"STS1", "VT2"}},
        {"TU11", false, TU11_VC11, AU3, {"STS1", "VT-GRP", "VT1.5"}, {"STS1", "VT-GRP", "VT1.5"}},
        {"VC3", true, VC3, AU3, {"STS1", "STS1SPE"}, {"STS1", "STS1SPE"}},
        {"VC4-4c", true, VC4_4C, AU4, {"STS12c", "STS12SPE"}, {"STS12c", "STS12SPE"}},
        {"VC4-16c", false, VC4_16C, AU4, {"STS48c", "STS48SPE"}, {"STS48c", "STS48SPE"}},
        {"a VC type outside its values", true, 7, AU3, {}, {}},
    };
    for (const SLitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Configure(c.receive, c.vc, c.au);
        Show<CSonetMappingSheet>(c.receive);
        EXPECT_EQ(PIXEL_darkyellow, At(22, 35)) << "the rate box";
        ExpectLit(kSonet, kSonetLines, 25, c.boxes, c.lines);
    }
}

TEST_F(MappingDiagrams, TheTitleBarAndTheRateNamesOrAQuestionMark)
{
    // The flags have to match the sheet's own drawing, or the same text would land on other pixels
    // and Shows would fail.
    const unsigned centred = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;
    const struct {
        int rate;
        const char* sdh;
        const char* sonet;
    } rates[] = {
        {0, "STM-1", "OC-3"}, {1, "STM-4", "OC-12"}, {2, "STM-16", "OC-48"}, {3, "STM-0", "STS-1"}, {4, "?", "?"}};
    for (const auto& r : rates) {
        SCOPED_TRACE(r.sdh);
        Configure(true, VC4, AU4, false, r.rate);
        Show<CSdhMappingSheet>(true);
        EXPECT_EQ(PIXEL_black, At(2, 2)) << "the title bar";
        EXPECT_TRUE(Shows("SDH Mapping [Rx]", RECT{1, 1, 559, 19}, centred, PIXEL_lightwhite));
        EXPECT_TRUE(Shows(r.sdh, RECT{20, 25, 500, 45}, centred));
        Configure(false, VC4, AU4, false, r.rate);
        Show<CSonetMappingSheet>(false);
        EXPECT_TRUE(Shows("SONET Mapping [Tx]", RECT{1, 1, 559, 19}, centred, PIXEL_lightwhite));
        EXPECT_TRUE(Shows(r.sonet, RECT{20, 25, 510, 45}, centred));
    }
    // A counter-check that Shows can fail: the rate is STM-1 again on a newly painted sheet, and
    // STM-4 drawn over it must change pixels.
    Configure(true, VC4, AU4, false, 0);
    Show<CSdhMappingSheet>(true);
    EXPECT_FALSE(Shows("STM-4", RECT{20, 25, 500, 45}, centred)) << "another name shows";
}

TEST_F(MappingDiagrams, OtnMovesTheTreeDownFortyUnderItsRateBox)
{
    const unsigned centred = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;
    for (int otnRate : {0, 1}) {
        SCOPED_TRACE(otnRate);
        // Rate 1 gives STM-4, a text that cannot be mistaken for the OTN box's own.
        Configure(true, VC12, AU4, true, 1);
        // Configure does not write the OTN rate, so it is set here, before the sheet is painted.
        ASSERT_TRUE(m_slots.Set(m_rx.otnRate, otnRate));
        Show<CSdhMappingSheet>(true);
        EXPECT_EQ(PIXEL_darkyellow, At(22, 35)) << "the OTN box";
        EXPECT_TRUE(Shows(otnRate == 0 ? "OTU-1" : "?", RECT{20, 25, 500, 45}, centred));
        // The OTN box ends at 45 and the rate box now starts at 65; 260 is the middle of their
        // width, (20 + 500) / 2.
        EXPECT_EQ(PIXEL_darkyellow, At(260, 55)) << "the line to the rate box";
        EXPECT_TRUE(Shows("STM-4", RECT{20, 65, 500, 85}, centred));
        ExpectLit(kSdh, kSdhLines, 65, {"AUG", "AU4", "TUG3", "TUG2", "TU12"},
                  {"AUG", "AU4", "TUG3", "TUG2 to TUG3", "TU12"});
    }
    Configure(false, VC4, AU4, true, 0);
    Show<CSonetMappingSheet>(false);
    ExpectLit(kSonet, kSonetLines, 65, {"STS3c", "STS3SPE"}, {"STS3c", "STS3SPE"});
}

TEST_F(MappingDiagrams, ChannelNumbersStandLeftOfTheLinesOnlyWhileValid)
{
    // The SDH sheet sets its numbers to the right of the rectangle, the SONET sheet in its centre.
    const unsigned right = DT_RIGHT | DT_WORDBREAK | DT_NOCLIP, centred = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;
    Configure(true, VC12, AU4);
    // Each channel gets its index plus one, so a digit tells which parameter was drawn: STM-16
    // shows 1, TU12 shows 8 and the STS channel, appended last, shows 9.
    for (size_t i = 0; i < m_rx.channels.size(); ++i)
        ASSERT_TRUE(m_slots.Set(m_rx.channels[i], static_cast<uint8_t>(i + 1)));
    // Invalid: no number above any box.
    Show<CSdhMappingSheet>(true);
    const int R = 25;
    EXPECT_FALSE(Shows("1", RECT{169 - 30, R + 40 + 1 - 20, 169, R + 40 + 1}, right)) << "no number while invalid";
    ASSERT_TRUE(m_slots.Set(m_rx.channelsValid, true));
    // A new sheet is needed both to paint the valid numbers and to get rid of the 1 that the check
    // above drew.
    Show<CSdhMappingSheet>(true);
    // The rectangle: 30 x 20, right edge on the box's centre line, bottom one
    // pixel below the box's top; a second number 20 up and 15 left.
    const struct {
        const char* what;
        int centre, top;
        const char* number;
        // The number of steps up and to the left. For STM-4 above AUG it is 1, giving the
        // rectangle from (124, 26) to (154, 46); STM-16 with 0 has (139, 46) to (169, 66).
        int second;
    } sdh[] = {
        {"AUG: STM-16", 169, R + 40, "1", 0}, {"AUG: STM-4", 169, R + 40, "2", 1}, {"AU4-4c", 349, R + 40, "3", 0},
        {"AU3", 109, R + 100, "4", 0},        {"TUG2", 79, R + 140, "5", 0},       {"TUG3", 229, R + 140, "6", 0},
        {"TU11", 49, R + 180, "7", 0},        {"TU12", 109, R + 180, "8", 0},
    };
    for (const auto& n : sdh) {
        SCOPED_TRACE(n.what);
        const int s = n.second;
        EXPECT_TRUE(Shows(n.number,
                          RECT{n.centre - 30 - 15 * s, n.top + 1 - 20 - 20 * s, n.centre - 15 * s, n.top + 1 - 20 * s},
                          right));
    }
    // SONET: centred; the STS number only over the lit STS box.
    Configure(true, VC4, AU4);
    // The channels and their valid flag are still set from the SDH part. VC4 lights STS3c, so the
    // 9 belongs over that box, while 5 and 8 are expected though their boxes are unlit.
    Show<CSonetMappingSheet>(true);
    EXPECT_TRUE(Shows("9", RECT{264 - 30, R + 40 + 1 - 20, 264, R + 40 + 1}, centred)) << "STS3c";
    EXPECT_FALSE(Shows("9", RECT{124 - 30, R + 40 + 1 - 20, 124, R + 40 + 1}, centred)) << "not over STS1";
    EXPECT_TRUE(Shows("5", RECT{89 - 30, R + 80 + 1 - 20, 89, R + 80 + 1}, centred)) << "VT-GRP, always";
    EXPECT_TRUE(Shows("8", RECT{124 - 30, R + 120 + 1 - 20, 124, R + 120 + 1}, centred)) << "VT 2, always";
}

TEST_F(MappingDiagrams, ThePortIsStoredAsZeroOrOne)
{
    // Any port other than 0 ends up as 1, including -1. The sheets need no window for this.
    for (int port : {0, 1, 2, -1}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(port == 0 ? 0 : 1, CSdhMappingSheet(port, true).getPort());
        EXPECT_EQ(port == 0 ? 0 : 1, CSonetMappingSheet(port, false).getPort());
    }
    EXPECT_FALSE(CSdhMappingSheet(0, true).CanFocus());
}

}  // namespace
