// The level sheet's bar and value box for levels on and off its scale, an
// invalid level and one that is not a number, and what it repaints; the SFP
// sheet's rows and the transceiver's compliance text.
#include "module-ui/results/signal/CGuiSfpTransceiverResult.h"
#include "module-ui/results/signal/CLevelSheet.h"
#include "module-ui/results/signal/CSfpResults.h"
#include "module-ui/results/signal/tests/support/SignalTest.h"

#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace signaltest;
using widgetstest::pixelOf;

namespace {

constexpr int W = 400, H = 240;
// For the 400 by 240 sheet the bar starts at x 256 and takes the rows 31 to 228; kBarBottom, 229,
// is the first row below it. That is 198 rows for the 33 units from -30 to +3, or 6 rows a unit.
constexpr int kBarLeft = W / 2 + 56, kBarTop = 31, kBarBottom = H - 11;

// Shows a sheet over a single level result that starts at -10, then reads the drawn pixels back. A
// test writes the result, lets a tick pass and looks at the bar, the box and the text.
class LevelSheetTest : public SignalFixture {
protected:
    void SetUp() override
    {
        SignalFixture::SetUp();
        m_level = m_port.number(ppResultSdhLevel, -10.0f);
        m_sheet.reset(new CLevelSheet(m_level));
        show(m_sheet.get(), W, H);
    }
    void TearDown() override
    {
        // The sheet was given a pointer to the level, so it is deleted before the base fixture
        // takes the port down.
        m_sheet.reset();
        SignalFixture::TearDown();
    }
    // The green rows of the bar's column x.
    int greenRows(int x = kBarLeft + 5)
    {
        // Green pixels are counted over the bar's rows, so the number is the fill height in that
        // column; it does not tell where the green lies, which the test below checks at the edge.
        int n = 0;
        for (int y = kBarTop; y < kBarBottom; ++y)
            n += pixelOf(m_sheet.get(), x, y) == PIXEL_green;
        return n;
    }
    // A single pixel inside the value box stands for the colour of its background.
    gal_pixel valueFill() { return pixelOf(m_sheet.get(), 7, 132); }

    CFloatResult* m_level = nullptr;
    std::unique_ptr<CLevelSheet> m_sheet;
};

// The level is first limited to -30 to +3 and then scaled to the 198 rows. At -13.5, the middle,
// 198 - 198 * 16.5 / 33 leaves 99 green rows; at -10, 198 - 78 leaves 120. The levels -35 and 5
// give the same bars as the ends of the scale.
TEST_F(LevelSheetTest, TheBarFillsFromTheBottomByTheLevelOnItsScale)
{
    const int h = kBarBottom - kBarTop;
    const struct {
        float level;
        int green;  // trunc(h - h * (3 - clamped) / 33)
    } cases[] = {
        {-30.0f, 0}, {-13.5f, h / 2}, {3.0f, h},
        {-35.0f, 0}, {5.0f, h},       {-10.0f, static_cast<int>(h - h * 13.0 / 33.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        m_level->Write(c.level, 0);
        tick();
        EXPECT_EQ(c.green, greenRows());
        // The offsets 18 and 19 are the last column of the bar and the first beyond it, so
        // together they fix its width at 19 pixels.
        EXPECT_EQ(c.green, greenRows(kBarLeft + 18)) << "19 pixels wide";
        EXPECT_NE(PIXEL_green, pixelOf(m_sheet.get(), kBarLeft + 19, kBarBottom - 1));
        // An empty or a full bar has no edge inside it: the row tested would be 229 for the one
        // and 30 for the other, both outside the bar.
        if (c.green > 0 && c.green < h) {
            // The first green row from the top. For -10 it is 31 + 78 = 109, so row 109 must be
            // green and row 108 still background.
            const int top = static_cast<int>(kBarTop + h * (3.0 - c.level) / 33.0);
            EXPECT_EQ(PIXEL_green, pixelOf(m_sheet.get(), kBarLeft, top));
            EXPECT_EQ(PIXEL_lightwhite, pixelOf(m_sheet.get(), kBarLeft, top - 1));
        }
    }
}

TEST_F(LevelSheetTest, TheValueReadsWithTwoDecimalsOnGreen)
{
    // The float nearest to -12.345 lies slightly beyond it, at about -12.3450003, which is why two
    // decimals give -12.35.
    m_level->Write(-12.345f, 0);
    tick();
    EXPECT_STREQ("-12.35", m_sheet->getText());
    EXPECT_EQ(PIXEL_green, valueFill());
    EXPECT_EQ(PIXEL_black, pixelOf(m_sheet.get(), 2, 2)) << "the title bar";
    EXPECT_EQ(PIXEL_lightgray, pixelOf(m_sheet.get(), 8, 72)) << "the caption box";
}

// The validity counts as a change of its own. The number stays -10 throughout, so a sheet that
// compared only values would miss both the invalidation and the return to valid.
TEST_F(LevelSheetTest, AnInvalidLevelEmptiesTheBarAndValidAgainRepaintsOnce)
{
    // This shows that ticks alone paint nothing, so the single paints counted below come from the
    // changes made here.
    EXPECT_EQ(0, paintsOver(m_sheet.get(), 3)) << "nothing changed";
    m_level->Invalidate(0);
    EXPECT_EQ(1, paintsOver(m_sheet.get(), 1));
    EXPECT_STREQ("*", m_sheet->getText());
    EXPECT_EQ(PIXEL_lightwhite, valueFill());
    EXPECT_EQ(0, greenRows());
    EXPECT_EQ(0, paintsOver(m_sheet.get(), 3));

    m_level->Validate(0);
    EXPECT_EQ(1, paintsOver(m_sheet.get(), 1)) << "the same value, valid again";
    EXPECT_STREQ("-10.00", m_sheet->getText());
    EXPECT_EQ(0, paintsOver(m_sheet.get(), 2));
}

// A NaN is unequal to itself, so a plain comparison with the value last drawn would see a change
// at each tick. The ten ticks without a paint show that a steady NaN is recognised as unchanged.
TEST_F(LevelSheetTest, ANotANumberShowsNaOverAnEmptyBarAndIsPaintedOnce)
{
    m_level->WriteNaN(0);
    EXPECT_EQ(1, paintsOver(m_sheet.get(), 1));
    EXPECT_STREQ("NA", m_sheet->getText());
    EXPECT_EQ(0, greenRows());
    EXPECT_NE(PIXEL_green, valueFill());
    EXPECT_EQ(0, paintsOver(m_sheet.get(), 10)) << "a steady NaN";

    m_level->Write(-10.0f, 0);
    EXPECT_EQ(1, paintsOver(m_sheet.get(), 1));
    EXPECT_STREQ("-10.00", m_sheet->getText());
    // A NaN can reach the result through WriteNaN or as an ordinary written number, and both must
    // read "NA" and settle after one paint.
    m_level->Write(std::nanf(""), 0);
    tick();
    EXPECT_STREQ("NA", m_sheet->getText()) << "a stored NaN as well";
    EXPECT_EQ(0, paintsOver(m_sheet.get(), 5));
}

// The compliance text: the three heads with what each holds.
std::string Codes(const std::string& sonet, const std::string& ethernet = "", const std::string& fibre = "")
{
    // The three heads are there even when nothing follows them, so a text without codes is not
    // empty. The spaces count: the Ethernet head ends in two, the others in one.
    return "SONET/SDH - " + sonet + "\nGigabit Ethernet -  " + ethernet + "\nFibre Channel - " + fibre;
}

std::string Describe(std::vector<uint8_t> bytes)
{
    // Elements that are not given stay zero and those past the eighth are dropped, so a case lists
    // only the bytes up to the last one it needs.
    uint8_t codes[8] = {};
    for (size_t i = 0; i < bytes.size() && i < 8; ++i)
        codes[i] = bytes[i];
    char out[CGuiSfpTransceiverResult::BUFFER];
    CGuiSfpTransceiverResult::describe(codes, out, sizeof out);
    return out;
}

// The specifier sits in bits 3 and 4 of element 1, so 2 << 3 is 0x10 and, with the intermediate
// bit 0x02, makes 0x12. The reach bits choose the family of names and the specifier the name
// within it: 2 gives IR-1 with intermediate reach but LR-1 with long reach. When both reaches are
// set, intermediate decides, and short reach has no such name.
TEST(SfpTransceiverText, TheWorkedExamples)
{
    const struct {
        const char* what;
        std::vector<uint8_t> codes;
        std::string text;
    } cases[] = {
        {"no codes", {}, Codes("")},
        {"OC-48 intermediate, specifier 2",
         {0, 0x02 | (2 << 3)},
         Codes("OC-48 Intermediate reach; SONET IR-1 Compliant")},
        {"long and intermediate take the intermediate names",
         {0, 0x04 | 0x02 | (1 << 3)},
         Codes("OC-48 Long reach; OC-48 Intermediate reach; SONET IR-2 Compliant")},
        {"OC-12 long, specifier 3", {0, 3 << 3, 0x40}, Codes("OC-12 Long reach; SONET LR-3 Compliant")},
        {"OC-3 long, specifier 2", {0, 2 << 3, 0x04}, Codes("OC-3 Long reach; SONET LR-1 Compliant")},
        {"short reach has no compliance name", {0, 0x01 | (2 << 3)}, Codes("OC-48 Short reach; ")},
        {"byte 3 is not shown", {0xFF}, Codes("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text, Describe(c.codes));
    }
}

// Walks all 56 bits of elements 1 to 7, not just the 33 in the table. A bit that is not listed
// must add nothing, and that includes the two specifier bits, which give no compliance name
// without a reach.
TEST(SfpTransceiverText, EachCodeBitAlone)
{
    // Bytes 4 to 10 of the serial identification (elements 1 to 7).
    const struct {
        int element, bit;
        const char* name;
        int section;  // 0 SONET/SDH, 1 Ethernet, 2 Fibre Channel
    } named[] = {
        {1, 2, "OC-48 Long reach; ", 0},
        {1, 1, "OC-48 Intermediate reach; ", 0},
        {1, 0, "OC-48 Short reach; ", 0},
        {2, 6, "OC-12 Long reach; ", 0},
        {2, 5, "OC-12 Intermediate reach; ", 0},
        {2, 4, "OC-12 Short reach; ", 0},
        {2, 2, "OC-3 Long reach; ", 0},
        {2, 1, "OC-3 Intermediate reach; ", 0},
        {2, 0, "OC-3 Short reach; ", 0},
        {3, 3, "1000BASE-T; ", 1},
        {3, 2, "1000BASE-CX; ", 1},
        {3, 1, "1000BASE-LX; ", 1},
        {3, 0, "1000BASE-SX; ", 1},
        {4, 7, "very long distance; ", 2},
        {4, 6, "short distance; ", 2},
        {4, 5, "intermediate distance; ", 2},
        {4, 4, "long distance; ", 2},
        {4, 1, "Longwave laser; ", 2},
        {4, 0, "Electrical inter-enclosure; ", 2},
        {5, 7, "Electrical intra-enclosure; ", 2},
        {5, 6, "Shortwave laser w/o OFC; ", 2},
        {5, 5, "Shortwave laser w/ OFC; ", 2},
        {5, 4, "Longwave laser; ", 2},
        {6, 7, "Twin Axial Pair; ", 2},
        {6, 6, "Shielded Twisted Pair; ", 2},
        {6, 5, "Miniature Coax; ", 2},
        {6, 4, "Video Coax; ", 2},
        {6, 3, "Multi-mode, 62.5m; ", 2},
        {6, 2, "Multi-mode, 50 m; ", 2},
        {6, 0, "Single Mode; ", 2},
        {7, 4, "400 MBytes/Sec; ", 2},
        {7, 2, "200 MBytes/Sec; ", 2},
        {7, 0, "100 MBytes/Sec; ", 2},
    };
    for (int element = 1; element <= 7; ++element)
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE("element " + std::to_string(element) + " bit " + std::to_string(bit));
            std::vector<uint8_t> codes(8, 0);
            codes[element] = static_cast<uint8_t>(1u << bit);
            // The three parts start empty, so an unlisted bit is compared with the bare heads.
            std::string parts[3];
            for (const auto& n : named)
                if (n.element == element && n.bit == bit)
                    parts[n.section] = n.name;
            EXPECT_EQ(Codes(parts[0], parts[1], parts[2]), Describe(codes));
        }
}

TEST(SfpTransceiverText, AllBitsSetAndATextCutToItsBuffer)
{
    // Within each head the names follow the elements upwards and the bits from 7 down to 0, so the
    // order of this text is fixed. "Longwave laser" appears twice because element 4 bit 1 and
    // element 5 bit 4 share that name.
    const std::string all = Codes(
        "OC-48 Long reach; OC-48 Intermediate reach; OC-48 Short reach; OC-12 Long reach; OC-12 Intermediate "
        "reach; OC-12 Short reach; OC-3 Long reach; OC-3 Intermediate reach; OC-3 Short reach; ",
        "1000BASE-T; 1000BASE-CX; 1000BASE-LX; 1000BASE-SX; ",
        "very long distance; short distance; intermediate distance; long distance; Longwave laser; Electrical "
        "inter-enclosure; Electrical intra-enclosure; Shortwave laser w/o OFC; Shortwave laser w/ OFC; Longwave "
        "laser; Twin Axial Pair; Shielded Twisted Pair; Miniature Coax; Video Coax; Multi-mode, 62.5m; Multi-mode, "
        "50 m; Single Mode; 400 MBytes/Sec; 200 MBytes/Sec; 100 MBytes/Sec; ");
    // Specifier 3 has no intermediate-reach name.
    EXPECT_EQ(all, Describe(std::vector<uint8_t>(8, 0xFF)));
    uint8_t codes[8];
    for (uint8_t& c : codes)
        c = 0xFF;
    // Room for 40 characters and the terminator. The fill with 'x' leaves no zero in the buffer
    // beforehand, so the end of the string read back must have been written by describe().
    char small[41];
    std::memset(small, 'x', sizeof small);
    CGuiSfpTransceiverResult::describe(codes, small, sizeof small);
    EXPECT_EQ(all.substr(0, 40), std::string(small));
}

// Gives port 0 a complete set of identification results, with the optical flag on and the Pelk
// flag off, so at first the last two rows are built but hidden.
class SfpResultsTest : public SignalFixture {
protected:
    void SetUp() override
    {
        SignalFixture::SetUp();
        m_optical = m_port.flag(ppParamRxOptical, true);
        m_pelk = m_port.flag(ppParamRxOpticalPelk, false);
        const std::string vendor = "ACME OPTICS CORP";  // 16 bytes, no zero
        m_port.bytes(ppResultSdhSfpVendor, std::vector<uint8_t>(vendor.begin(), vendor.end()));
        const std::string part = "SFP-2G5-LR-1310X";
        m_port.bytes(ppResultSdhSfpPN, std::vector<uint8_t>(part.begin(), part.end()));
        // This text is shorter than its four bytes and is filled up with zeros, unlike the vendor
        // and the part number, which take up all 16 of theirs.
        m_port.bytes(ppResultSdhSfpVendorRev, {'A', '1', 0, 0});
        m_port.count16(ppResultSdhSfpWavelength, 1310);
        m_port.count32(ppResultSdhSfpNominalRate, 2500);
        // Element 1 is 0x12, intermediate reach with specifier 2, which must read as IR-1.
        m_codes = m_port.bytes(ppResultSdhSfpTransceiver, {0, 0x02 | (2 << 3), 0, 0, 0, 0, 0, 0});
    }
    void TearDown() override
    {
        // The rows hold pointers to the port's results, so the sheet is deleted first.
        m_sheet.reset();
        SignalFixture::TearDown();
    }
    CSfpResults* build()
    {
        testing::internal::CaptureStdout();
        // All flags and results exist by now, so the constructor has to fill the seven slots
        // without printing anything.
        m_sheet.reset(new CSfpResults(0));
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        return m_sheet.get();
    }
    std::string text(int slot)
    {
        auto* w = dynamic_cast<CGuiResult*>(m_sheet->getRow(slot));
        EXPECT_NE(nullptr, w);
        return w ? widgetstest::render(w, m_frame).text : "";
    }

    CBoolParameter* m_optical = nullptr;
    CBoolParameter* m_pelk = nullptr;
    CUint8ArrayResult* m_codes = nullptr;
    std::unique_ptr<CSfpResults> m_sheet;
};

TEST_F(SfpResultsTest, TheIdentificationRowsShowTheResultsBytes)
{
    build();
    const struct {
        int slot;
        const char* label;
        std::string text;
    } cases[] = {
        {1, "Vendor", "ACME OPTICS CORP"}, {2, "Part Number", "SFP-2G5-LR-1310X"}, {3, "Vendor Rev", "A1"},
        {4, "Wavelength", "1310"},         {5, "Nominal Rate", "2500 Mbps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_STREQ(c.label, m_sheet->getRow(c.slot)->getTitle());
        // The comparison covers the length of the expected text only; the full length is checked
        // for the vendor row below.
        EXPECT_EQ(c.text, text(c.slot).substr(0, c.text.size()));
        EXPECT_EQ(CSfpResults::LABEL_WIDTH, m_sheet->getRow(c.slot)->getLabelWidth());
    }
    EXPECT_EQ(16u, text(1).size()) << "the 16 bytes whole, nothing read past them";
    EXPECT_STREQ("Optical", m_sheet->getRow(0)->getTitle());
}

// One sheet is shown three times, with its window destroyed in between, and each time the rows
// must follow the flags as they are then. With both flags off only the heading remains, because it
// was built without a condition.
TEST_F(SfpResultsTest, RatesAndCodesShowWhileTheReceiverIsPelkOptical)
{
    show(build(), 400, 400);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Shown(m_sheet.get(), CSfpResults::ROWS));
    m_sheet->destroyWindow(0);
    ASSERT_TRUE(m_port.set(m_pelk, true));
    show(m_sheet.get(), 400, 400);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6}), Shown(m_sheet.get(), CSfpResults::ROWS));
    auto* codes = dynamic_cast<CGuiSfpTransceiverResult*>(m_sheet->getRow(6));
    ASSERT_NE(nullptr, codes);
    EXPECT_EQ(CGuiSfpTransceiverResult::HEIGHT, codes->getHeight());
    EXPECT_EQ(Codes("OC-48 Intermediate reach; SONET IR-1 Compliant"), codes->getCodesText());

    // Invalid codes replace the whole text by "*", heads included, once updateResult() has read
    // the result again.
    m_codes->Invalidate(0);
    m_sheet->updateResult();
    pump();
    EXPECT_STREQ("*", codes->getCodesText());
    m_sheet->destroyWindow(0);
    ASSERT_TRUE(m_port.set(m_optical, false));
    ASSERT_TRUE(m_port.set(m_pelk, false));
    show(m_sheet.get(), 400, 400);
    EXPECT_EQ(std::vector<int>{0}, Shown(m_sheet.get(), CSfpResults::ROWS));
}

}  // namespace
