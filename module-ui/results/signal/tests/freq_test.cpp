// The frequency sheet: which of its 57 rows show for the line and contains
// flags of the received signal, the rows a sheet built without `full`
// leaves out, the slip reference's names and colours by the external clock
// port, and the formats of its value rows.
#include "module-ui/results/signal/CFreqResults.h"
#include "module-ui/results/signal/tests/support/SignalTest.h"

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace signaltest;

namespace {

// Puts a full set of parameters and results on the port, so that a sheet built with `full` has no
// reason to leave a slot empty. The tests then change single flags or values through the maps and
// build a sheet over them.
class FreqResultsTest : public SignalFixture {
protected:
    void SetUp() override
    {
        SignalFixture::SetUp();
        // All the flags start false. Each is kept under the address of its global array, so a test
        // can name a flag by the same symbol that the engine headers declare.
        for (CBoolParameter** array :
             {ppParamRxOtnLine, ppParamRxSdhContains, ppParamRxSdhLine, ppParamRxContains140m, ppParamRx140mLine,
              ppParamRxContains34m, ppParamRx34mLine, ppParamRxContains8m, ppParamRx8mLine, ppParamRxContains2m,
              ppParamRx2mLine, ppParamRxContains45m, ppParamRx45mLine, ppParamRxContains1m5, ppParamRx1m5Line,
              ppParamRxSdhStm1e, ppParamRxSdhStm0e})
            m_flags[array] = m_port.flag(array, false);
        m_sonet = m_port.flag(ppParamSonetMode, false);
        m_clockPort = m_port.choice(ppParamTxClkExtPort, 6, 0);
        // This rate is above the largest signed 32-bit number, 2147483647, so a row that formatted
        // it as a signed 32-bit value would not show 2666057143.
        m_port.count64(ppResultOtnFreq, 2666057143u);
        m_port.count64(ppResultSdhFreq, 155520000u);
        // The six lower rates share one value, so a test of a rate's text does not tell these
        // results apart.
        for (CUint32Result** array :
             {ppResult140MFreq, ppResult34MFreq, ppResult8MFreq, ppResult2MFreq, ppResult45MFreq, ppResult1M5Freq})
            m_port.count32(array, 2048000u);
        for (CFloatResult** array :
             {ppResultOtnOffsetFreq, ppResultOtnFreqMin,    ppResultOtnFreqMax,     ppResultSdhOffsetFreq,
              ppResultSdhFreqMin,    ppResultSdhFreqMax,    ppResult140MOffsetFreq, ppResult140MFreqMin,
              ppResult140MFreqMax,   ppResult34MOffsetFreq, ppResult34MFreqMin,     ppResult34MFreqMax,
              ppResult8MOffsetFreq,  ppResult8MFreqMin,     ppResult8MFreqMax,      ppResult2MOffsetFreq,
              ppResult2MFreqMin,     ppResult2MFreqMax,     ppResult45MOffsetFreq,  ppResult45MFreqMin,
              ppResult45MFreqMax,    ppResult1M5OffsetFreq, ppResult1M5FreqMin,     ppResult1M5FreqMax,
              ppResult2MSlip,        ppResult1M5Slip,       ppResultSdhLevel,       ppResult140MLevel,
              ppResult2MLevel,       ppResult8MLevel,       ppResult34MLevel,       ppResult45MLevel,
              ppResult1M5Level,      ppResult2MLeveldB,     ppResult2MLeveldBm,     ppResult34MLeveldB,
              ppResult34MLeveldBm,   ppResult45MLeveldB,    ppResult45MLeveldBm,    ppResult1M5LeveldB,
              ppResult1M5LeveldBm})
            m_floats[array] = m_port.number(array, 1.0f);
        // Only the 2M slip state is kept, because a test rewrites it; the 1.5M state just has to
        // exist for its row to be built.
        m_slip2m = m_port.state(ppResult2MSlipAlarmCur, 0);
        m_port.state(ppResult1M5SlipAlarmCur, 0);
    }
    void TearDown() override
    {
        // The sheet goes before the base fixture is torn down, because its rows were built over
        // the port's parameters and results.
        m_sheet.reset();
        SignalFixture::TearDown();
    }
    void raise(std::initializer_list<CBoolParameter**> arrays)
    {
        // at() throws for an array that SetUp did not register. A failed assertion here returns
        // from raise() only, not from the calling test.
        for (CBoolParameter** array : arrays)
            ASSERT_TRUE(m_port.set(m_flags.at(array), true));
    }
    CFreqResults* build(bool full = true)
    {
        // The constructor must print nothing, so its standard output is captured and compared with
        // an empty string. reset() gets the new sheet already built and then deletes the old one,
        // so for a moment two sheets exist.
        testing::internal::CaptureStdout();
        m_sheet.reset(new CFreqResults(0, full));
        EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "every slot built or empty";
        return m_sheet.get();
    }
    // Slot `index` drawn as a 300-pixel row.
    widgetstest::SRender row(int index)
    {
        auto* w = dynamic_cast<CGuiResult*>(m_sheet->getRow(index));
        // An expectation does not stop the helper, so a missing row is reported with its slot
        // number and an empty render is returned instead of following a null pointer.
        EXPECT_NE(nullptr, w) << index;
        return w ? widgetstest::render(w, m_frame) : widgetstest::SRender{};
    }

    // Keyed by the global array, not by the parameter, so that the case tables can list arrays.
    std::map<CBoolParameter**, CBoolParameter*> m_flags;
    std::map<CFloatResult**, CFloatResult*> m_floats;
    CBoolParameter* m_sonet = nullptr;
    CEnumParameter* m_clockPort = nullptr;
    CEnumResult* m_slip2m = nullptr;
    std::unique_ptr<CFreqResults> m_sheet;
};

// Both ends are included: Range(0, 56) gives the 57 slot numbers. It is empty when `to` is below
// `from`.
std::vector<int> Range(int from, int to)
{
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

// A contained signal shows its rate row alone, while the line signal shows its whole group and its
// level rows. With 2M inside 140M, the line adds 9 to 12 and 41 and 42, and the contained 34M, 8M
// and 2M add just 13, 17 and 21.
TEST_F(FreqResultsTest, TheRowsShownFollowTheLineAndContainsFlags)
{
    struct SCase {
        const char* what;
        std::vector<CBoolParameter**> flags;
        std::vector<int> shown;
    };
    const SCase cases[] = {
        {"nothing received", {}, {0}},
        {"SDH line", {ppParamRxSdhContains, ppParamRxSdhLine}, {0, 5, 6, 7, 8}},
        {"STM-1e", {ppParamRxSdhContains, ppParamRxSdhLine, ppParamRxSdhStm1e}, {0, 5, 6, 7, 8, 37, 38}},
        {"STM-0e", {ppParamRxSdhContains, ppParamRxSdhLine, ppParamRxSdhStm0e}, {0, 5, 6, 7, 8, 39, 40}},
        {"2M inside SDH", {ppParamRxSdhContains, ppParamRxSdhLine, ppParamRxContains2m}, {0, 5, 6, 7, 8, 21}},
        {"2M line", {ppParamRxContains2m, ppParamRx2mLine}, {0, 21, 22, 23, 24, 25, 26, 43, 44, 45}},
        {"2M inside 140M",
         {ppParamRxContains140m, ppParamRx140mLine, ppParamRxContains34m, ppParamRxContains8m, ppParamRxContains2m},
         {0, 9, 10, 11, 12, 13, 17, 21, 41, 42}},
        {"OTN line", {ppParamRxOtnLine}, {0, 1, 2, 3, 4}},
        {"34M line", {ppParamRxContains34m, ppParamRx34mLine}, {0, 13, 14, 15, 16, 48, 49, 50}},
        {"8M line", {ppParamRxContains8m, ppParamRx8mLine}, {0, 17, 18, 19, 20, 46, 47}},
        {"45M line", {ppParamRxContains45m, ppParamRx45mLine}, {0, 27, 28, 29, 30, 51, 52, 53}},
        {"1.5M line", {ppParamRxContains1m5, ppParamRx1m5Line}, {0, 31, 32, 33, 34, 35, 36, 54, 55, 56}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The port lives through all the cases, so the flags of the case before are cleared first;
        // otherwise its rows would be shown too.
        for (auto& f : m_flags)
            ASSERT_TRUE(m_port.set(f.second, false));
        // raise() takes an initializer list, which a vector does not convert to, so the arrays are
        // passed one at a time.
        for (CBoolParameter** array : c.flags)
            raise({array});
        CFreqResults* sheet = build();
        show(sheet, 400, 2000);
        EXPECT_EQ(c.shown, Shown(sheet, CFreqResults::ROWS));
        // The window is closed while its sheet still exists, since the next build() deletes the
        // sheet.
        sheet->destroyWindow(0);
        pump();
    }
}

TEST_F(FreqResultsTest, WithoutFullOnlyTheTitleExtremesAndSlipRowsAreBuilt)
{
    CFreqResults* sheet = build(false);
    // Two extremes are kept from each of the seven rate groups, such as 3 and 4 or 7 and 8, plus
    // the slip pairs 25, 26 and 35, 36. Rates, offsets and all the level rows from 37 on are left
    // out.
    std::vector<int> kept = {0, 3, 4, 7, 8, 11, 12, 15, 16, 19, 20, 23, 24, 25, 26, 29, 30, 33, 34, 35, 36};
    std::vector<int> built;
    for (int i = 0; i < CFreqResults::ROWS; ++i)
        if (sheet->getRow(i))
            built.push_back(i);
    EXPECT_EQ(kept, built);

    // This deletes the sheet that `sheet` points to, so the checks below go through m_sheet.
    build(true);
    built.clear();
    for (int i = 0; i < CFreqResults::ROWS; ++i)
        if (m_sheet->getRow(i))
            built.push_back(i);
    EXPECT_EQ(Range(0, 56), built) << "every row with its objects there";
    for (int i : built) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CFreqResults::LABEL_WIDTH, m_sheet->getRow(i)->getLabelWidth());
        EXPECT_EQ(180, CFreqResults::LABEL_WIDTH);
    }
}

TEST_F(FreqResultsTest, ARowWhoseResultIsMissingStaysEmpty)
{
    // The global entry is null only while the constructor runs and is put back before the
    // expectations, so later code finds the table whole. Row 25 beside it must still be built,
    // which shows that one missing result empties only its own slot.
    CFloatResult* saved = ppResult2MSlip[0];
    ppResult2MSlip[0] = nullptr;
    CFreqResults* sheet = build();
    ppResult2MSlip[0] = saved;
    EXPECT_EQ(nullptr, sheet->getRow(26));
    EXPECT_NE(nullptr, sheet->getRow(25));
}

TEST_F(FreqResultsTest, TheSdhRateRowTakesTheNamingOfItsBuild)
{
    build();
    EXPECT_STREQ("SDH current (bps)", m_sheet->getRow(5)->getTitle());
    // The flag is changed under a living sheet on purpose: the title of row 5 must stay, and only
    // the next build() may choose the SONET wording.
    ASSERT_TRUE(m_port.set(m_sonet, true));
    EXPECT_STREQ("SDH current (bps)", m_sheet->getRow(5)->getTitle()) << "fixed when built";
    build();
    EXPECT_STREQ("SONET current (bps)", m_sheet->getRow(5)->getTitle());
    EXPECT_STREQ("Frequency", m_sheet->getRow(0)->getTitle());
    EXPECT_STREQ("Clock slip ref.", m_sheet->getRow(35)->getTitle());
    EXPECT_STREQ("V(p-p)", m_sheet->getRow(55)->getTitle());
}

TEST_F(FreqResultsTest, TheSlipReferenceIsNamedByTheClockPortInGreenOrRed)
{
    struct SCase {
        int32_t clockPort;
        int32_t state;
        const char* text;
        gal_pixel ink;
    };
    // With state 2 the port chooses the name: 1 gives "Bal", while 0 and 5 give "Unbal". The last
    // two cases show that states 0 and 1 have texts of their own, and that of the states used here
    // only 0 is green.
    const SCase cases[] = {
        {0, 2, "RX2 Unbal loss of clock sync", PIXEL_red},
        {1, 2, "RX2 Bal loss of clock sync", PIXEL_red},
        {5, 2, "RX2 Unbal loss of clock sync", PIXEL_red},
        {0, 0, "OK", PIXEL_green},
        {1, 1, "RX1 LOS", PIXEL_red},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.clockPort) + " " + c.text);
        // The port and the state are both written before build(), so the row is made with the
        // values of its case already in place.
        ASSERT_TRUE(m_port.set(m_clockPort, c.clockPort));
        m_slip2m->Write(c.state, 0);
        build();
        const widgetstest::SRender r = row(25);
        EXPECT_EQ(c.text, r.text);
        EXPECT_EQ(c.ink, r.ink);
    }
}

TEST_F(FreqResultsTest, ValuesAreFormattedAsTheirRowsSay)
{
    m_floats.at(ppResult2MSlip)->Write(3.6f, 0);
    m_floats.at(ppResultSdhLevel)->Write(2.37f, 0);
    m_floats.at(ppResult2MLeveldB)->Write(6.04f, 0);
    m_floats.at(ppResult2MLeveldBm)->Write(-3.01f, 0);
    m_floats.at(ppResultSdhOffsetFreq)->Write(-12.34f, 0);
    // The two ways to have no value are kept apart: a result that is not a number reads "NA" in
    // slot 16, and an invalid one reads "*" in slot 29.
    m_floats.at(ppResult34MFreqMax)->WriteNaN(0);
    m_floats.at(ppResult45MFreqMin)->Invalidate(0);
    build();
    // The slip is rounded to a whole number, 3.6 to "4", and levels and offsets to one decimal,
    // 2.37 to "2.4 V" and -12.34 to "-12.3". Slots 38 and 40 both show the SDH level, and slot 45
    // joins two results in one text.
    const struct {
        int slot;
        const char* text;
    } cases[] = {
        {26, "4"},  {38, "2.4 V"}, {40, "2.4 V"},    {45, "6.0dB/-3.0dBm"}, {6, "-12.3"},
        {16, "NA"}, {29, "*"},     {5, "155520000"}, {1, "2666057143"},     {21, "2048000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(c.text, row(c.slot).text);
    }
}

}  // namespace
