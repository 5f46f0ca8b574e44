// The sections of the single measurements on engine objects of the test's
// own: the setups with their own rows, the jitter, wander, tolerance,
// transfer, pulse and round-trip delay results, their names tables and the
// point tables of each line.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/RtdRxResults.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "module-ui/report/HtmlSetup.h"
#include "module-ui/report/HtmlSingle.h"
#include "module-ui/report/tests/support/HtmlCheck.h"
#include "module-ui/report/tests/support/ImageReport.h"
#include "module-ui/report/tests/support/SlotObjects.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using reporttest::CImageReport;
using reporttest::CSlotObjects;
using reporttest::heading;
using reporttest::kTable;

// The cell comes with its own tags because the report is not uniform: a value cell is followed by
// a space, a cell with the star for an invalid value is not.
std::string cellsRow(const std::string& label, const std::string& cell)
{
    return "\t<tr> <td>" + label + "</td>" + cell + "</tr>\n";
}

std::string fmt(const char* format, double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

class SingleSections : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be read before SequenceMasksCtor sets the mask pointers. If the masks were there
        // already, this fixture does not own them and TearDown must leave them standing.
        m_bOwnMasks = pJtfMaskStm1 == nullptr;
        SequenceMasksCtor();
    }
    void TearDown() override
    {
        if (m_bOwnMasks)
            SequenceMasksDtor();
    }
    // The report's text with its image lines as "<img/>\n"; the images in shots.
    std::string text(const std::function<int(FILE*)>& write, int* result = nullptr,
                     std::vector<guitest::CShot>* shots = nullptr)
    {
        const std::string t = m_report.write(write, result);
        // The images are fetched from t, which still has its links, and not from the stripped text
        // returned below.
        if (shots)
            *shots = m_report.images(t);
        return CImageReport::withoutLinks(t);
    }

    CImageReport m_report;
    CSlotObjects m_o;
    bool m_bOwnMasks = false;
};

// The expected texts are built from the results report's own setup, so a row added there needs no
// change here. That setup is written while monitoring and while sending, and it is the sending
// version that each single measurement must produce with the monitoring flag on.
TEST_F(SingleSections, SetupsWriteRxTheirOwnRowsAndTxEvenWhileMonitoring)
{
    m_o.flag(ppParamTxMonitor, true);
    m_o.choice(ppParamRx2MJitterMeasFilter, 1);
    m_o.choice(ppParamTxWanderClkExtPort, 1);
    m_o.choice(ppParamTxWanderClkExt, 2);
    m_o.choice(ppParamTxWanderClkAuxLineCode, 2);
    // The Rx and Tx blocks as the results report's setup writes them
    // while the transmitter sends.
    std::string rxTx = text([](FILE* f) { return html_dumpsetup_signal(0, f, "2g5Sdh", 0); });
    // Written twice to show that the output is repeatable, as the comparisons below rest on that.
    EXPECT_EQ(rxTx, text([](FILE* f) { return html_dumpsetup_signal(0, f, "2g5Sdh", 0); }));
    const std::string monitoring = rxTx;
    m_o.flag(ppParamTxMonitor, false);
    rxTx = text([](FILE* f) { return html_dumpsetup_signal(0, f, "2g5Sdh", 0); });
    // If the flag made no difference, the comparisons below would prove nothing about monitoring.
    ASSERT_NE(monitoring, rxTx);
    // The jitter and wander rows are expected between the receiver and the transmitter block, so
    // the text is split at this heading.
    const size_t tx = rxTx.find(heading(1, "2g5Sdh-TX", "TX"));
    ASSERT_NE(std::string::npos, tx);
    m_o.flag(ppParamTxMonitor, true);

    const std::string jitter = heading(2, "2g5Sdh-jitter_setup", "Jitter Setup") + kTable +
                               "\t<tr> <td>Filter</td> <td>HP2+LP</td> </tr>\n</table>";
    const std::string wander = heading(1, "2g5Sdh-wander_setup", "Wander Setup") + kTable +
                               "\t<tr> <td>Clock Port</td> <td>Balanced RX2</td> </tr>\n"
                               "\t<tr> <td>Clock External</td> <td>1.5Mbit/s</td> </tr>\n"
                               "\t<tr> <td>Aux Line Code</td> <td>AMI</td> </tr>\n</table>";
    struct Case {
        const char* name;
        int (*write)(int, FILE*, const char*, unsigned int);
        std::string expected;
    } cases[] = {
        {"jitter", html_dumpsetup_brenn_jitter, rxTx.substr(0, tx) + jitter + rxTx.substr(tx)},
        {"wander", html_dumpsetup_brenn_wander, rxTx.substr(0, tx) + wander + rxTx.substr(tx)},
        {"mtj", html_dumpsetup_brenn_mtj, rxTx},
        {"jtf", html_dumpsetup_brenn_jtf, rxTx},
        {"pulse", html_dumpsetup_brenn_pulse, rxTx},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at 1 so that the 0 expected below has to come from the call.
        int result = 1;
        EXPECT_EQ(c.expected, text([&c](FILE* f) { return c.write(0, f, "2g5Sdh", 0); }, &result));
        EXPECT_EQ(0, result);
    }
}

// Five filter slots are filled and five rows must appear. The values 0, 1, 1, 0 and 5 read HP1+LP,
// HP2+LP, HP2+LP, HP1+LP and 5, a value without a name being written as its number.
TEST_F(SingleSections, JitterSetupHasAFilterRowPerLineInUse)
{
    m_o.choice(ppParamRx34MJitterMeasFilter, 0);
    m_o.choice(ppParamRx2MJitterMeasFilter, 1);
    m_o.choice(ppParamRx45MJitterMeasFilter, 1);
    m_o.choice(ppParamRx1M5JitterMeasFilter, 0);
    m_o.choice(ppParamRxSdhJitterMeasFilter, 5);
    const std::string f = "\t<tr> <td>Filter</td> <td>";
    EXPECT_EQ(heading(3, "2g5Sdh-setup-jitter_setup", "Jitter Setup") + kTable + f + "HP1+LP</td> </tr>\n" + f +
                  "HP2+LP</td> </tr>\n" + f + "HP2+LP</td> </tr>\n" + f + "HP1+LP</td> </tr>\n" + f +
                  "5</td> </tr>\n</table>",
              text([](FILE* s) { return html_dumpsetup_brenn_jittermeas(0, s, "2g5Sdh-setup", 2); }));
}

TEST_F(SingleSections, JitterAndWanderResults)
{
    // Jitter is written with three decimals: 1.23456 becomes 1.235, and 0.0625, which a float
    // holds exactly, is a tie that goes to the even digit and becomes 0.062.
    m_o.result(ppResultJitterMeasMax, 1.23456f);
    m_o.result(ppResultJitterMeasMaxHp1, 0.0625f);
    m_o.invalid(ppResultJitterMeasMaxHp2);
    // Wander is written in whole nanoseconds, 12.6 as 13 and -3.2 as -3.
    m_o.result(ppResultWanderMeasMaxTie, 12.6f);
    m_o.result(ppResultWanderMeasMinTie, -3.2f);
    // This result is given a NaN as well as being made invalid; the cell must show the star and
    // not a printed nan.
    m_o.invalid(ppResultWanderMeasMTie)->WriteNaN(0);
    const std::string head = heading(2, "2g5Sdh-result-JitterResult", "Jitter Result") + kTable;
    // The two jitter functions share the heading and anchor but not the rows: the first shows the
    // overall maximum, the second the two filtered maxima.
    EXPECT_EQ(head + cellsRow("Max", "<td>1.235 UI</td> ") + "</table>",
              text([](FILE* f) { return html_dumpresult_jitter(0, f, "2g5Sdh-result", 1); }));
    EXPECT_EQ(head + cellsRow("HP1+LP Max", "<td>0.062 UI</td> ") + cellsRow("HP2+LP Max", "<td>*</td>") + "</table>",
              text([](FILE* f) { return html_dumpresult_jitter_wexa(0, f, "2g5Sdh-result", 1); }));
    EXPECT_EQ(heading(2, "2g5Sdh-result-WanderResult", "Wander Result") + kTable +
                  cellsRow("Max +TIE", "<td>13 ns</td> ") + cellsRow("Min -TIE", "<td>-3 ns</td> ") +
                  cellsRow("MTIE", "<td>*</td>") + "</table>",
              text([](FILE* f) { return html_dumpresult_wander(0, f, "2g5Sdh-result", 1); }));
}

std::string mtjRow(uint32_t f, const std::string& value, float mask, const char* status)
{
    return "<tr> <td>" + std::to_string(f) + "</td>" + value + "<td>" + fmt("%.2f", mask) + "</td><td>" + status +
           "</td></tr>\n";
}

TEST_F(SingleSections, MtjPointsOnStm1)
{
    m_o.flag(ppParamRxSdhStm1o, true);
    m_o.state(ppResultMtjState, 1);
    auto mask = [](int i) { return pMtjMaskStm1->getY(float(MtjScanFreqStm1[i])); };
    // Point 0 is FLT_MAX, point 1 lies on the mask, points 2 and 3 are 0.01 above and below it.
    // The fifth value, 9.0, lies beyond the result number of 4, so its row must read as
    // unmeasured.
    m_o.values(ppResultMtjValue, {FLT_MAX, mask(1), mask(2) + 0.01f, mask(3) - 0.01f, 9.0f}, kMtjScanFrequencies);
    m_o.count(ppResultMtjResultNumber, 4);
    std::string points =
        kTable + "\t<tr> <td>Frequency (Hz)</td> <td>MTJ (UI)</td> <td>Mask (UI)</td> <td>Status</td> </tr>\n";
    // FLT_MAX is not printed as a number: the cell gives MaxJitter(100) behind an escaped
    // greater-than sign, and the point passes.
    points += mtjRow(100, "<td>&gt;" + fmt("%.2f", CSohTxJitterMaxAmpAuto::MaxJitter(100)) + "</td>", mask(0), "Pass");
    // A tolerance at the mask passes, as the scan's verdict has it.
    points += mtjRow(1000, "<td>" + fmt("%.2f", mask(1)) + "</td>", mask(1), "Pass");
    points += mtjRow(6500, "<td>" + fmt("%.2f", mask(2) + 0.01f) + "</td>", mask(2), "Pass");
    points += mtjRow(20000, "<td>" + fmt("%.2f", mask(3) - 0.01f) + "</td>", mask(3), "Fail");
    // An unmeasured point still shows its mask and reads Fail here, whereas the JTF table puts a
    // star in the status.
    for (int i = 4; i < kMtjScanFrequencies; ++i)
        points += mtjRow(MtjScanFreqStm1[i], "<td>*</td>", mask(i), "Fail");
    points += "</table>";
    int result = 1;
    std::vector<guitest::CShot> shots;
    // The verdict row is Passed although the table holds failed points: it follows the state
    // result and is not worked out from the rows.
    EXPECT_EQ(heading(2, "2g5Sdh-result-MtjResult", "MTJ Result") + "<img/>\n" + kTable +
                  cellsRow("Result", "<td>Passed</td> ") + "</table>" + points,
              text([](FILE* f) { return html_dumpresult_mtj(0, f, "2g5Sdh-result", 1); }, &result, &shots));
    EXPECT_EQ(0, result);
    ASSERT_EQ(1u, shots.size());
    EXPECT_EQ(440u, shots[0].width);
    EXPECT_EQ(280u, shots[0].height);
}

TEST_F(SingleSections, MtjStatesByName)
{
    m_o.flag(ppParamRxSdhStm1o, false);
    m_o.flag(ppParamRxPdhLine, false);
    CEnumResult* state = m_o.state(ppResultMtjState, 0);
    // Indexed by the state value. The loop leaves out 7 and 8 because their entries are null and a
    // string cannot be built from them; 9 has no name and shows as its number.
    const char* names[] = {"Running",
                           "Passed",
                           "Failed",
                           "Failed - High Level Alarms Detected",
                           "Failed - Pre-test check failed",
                           "Failed - Error",
                           "Stopped",
                           nullptr,
                           nullptr,
                           "9"};
    for (int32_t s : {0, 1, 2, 3, 4, 5, 6, 9}) {
        SCOPED_TRACE(s);
        state->Write(s, 0);
        const std::string t = text([](FILE* f) { return html_dumpresult_mtj(0, f, "", 1); });
        EXPECT_NE(std::string::npos, t.find(cellsRow("Result", std::string("<td>") + names[s] + "</td> "))) << t;
    }
}

std::string jtfRow(uint32_t f, const std::string& value, float mask, const std::string& status)
{
    return "<tr> <td>" + std::to_string(f) + "</td>" + value + "<td>" + fmt("%.2f", mask) + "</td>" + status +
           "</tr>\n";
}

const std::string kJtfHeader =
    kTable + "\t<tr> <td>Frequency (Hz)</td> <td>JTF (dB)</td> <td>Mask (dB)</td> <td>Status</td> </tr>\n";

TEST_F(SingleSections, JtfPointsPerLine)
{
    struct Case {
        const char* name;
        int32_t hiRate;
        const JtfScanTuple* scan;
        int points;
        // The mask pointers are copied when the test body runs, which is after SetUp has seen to
        // the masks; a table filled before that could hold null pointers.
        CLineList* mask;
    } cases[] = {
        {"45M", 4, JtfScan45M, 5, pJtfMask45M},
        {"34M", 1, JtfScan34M, 8, pJtfMask34M},
        {"1.5M", 3, JtfScan1M5, 7, pJtfMask1M5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSlotObjects o;
        o.flag(ppParamRxSdhStm1o, false);
        o.flag(ppParamRxPdhLine, true);
        o.choice(ppParamRxPdhHiRate, c.hiRate);
        // State 5 reads as stopped here, while the same number is an error among the MTJ states,
        // so the two lists of names must be kept apart. The greater-than sign in the name has to
        // come out escaped.
        o.state(ppResultJtfState, 5);
        // The expected masks are read from the same line list at the scan's own frequencies, so
        // the case checks which scan and mask belong to a rate, not the numbers in them.
        auto mask = [&c](int i) { return c.mask->getY(float(c.scan[i].frequency)); };
        // Below, equal to and above the mask, then unmeasured: a gain that
        // does not exceed the mask passes.
        o.values(ppResultJtfValue, {mask(0) - 1.0f, mask(1), mask(2) + 1.0f}, kJtfScanPoints);
        o.count(ppResultJtfResultNumber, 3);
        std::string points = kJtfHeader;
        points += jtfRow(c.scan[0].frequency, "<td>" + fmt("%.2f", mask(0) - 1.0f) + "</td>", mask(0), "<td>Pass</td>");
        points += jtfRow(c.scan[1].frequency, "<td>" + fmt("%.2f", mask(1)) + "</td>", mask(1), "<td>Pass</td>");
        points += jtfRow(c.scan[2].frequency, "<td>" + fmt("%.2f", mask(2) + 1.0f) + "</td>", mask(2), "<td>Fail</td>");
        // Three points are measured, so the 45M line has two rows of stars, the 34M line five and
        // the 1.5M line four.
        for (int i = 3; i < c.points; ++i)
            points += jtfRow(c.scan[i].frequency, "<td>*</td>", mask(i), "<td>*</td>");
        points += "</table>";
        EXPECT_EQ(heading(2, "2g5Sdh-result-JtfResult", "JTF Results") + "<img/>\n" + kTable +
                      cellsRow("Result", "<td>&gt;Stopped...</td> ") + "</table>" + points,
                  text([](FILE* f) { return html_dumpresult_jtf(0, f, "2g5Sdh-result", 1); }));
    }
}

TEST_F(SingleSections, LineOutsideTheSetsHasTheHeaderRowAlone)
{
    m_o.flag(ppParamRxSdhStm1o, false);
    m_o.flag(ppParamRxPdhLine, true);
    // Rate 2 has no scan set here, so the table ends after its header row even though a value and
    // a result number of 1 are there.
    m_o.choice(ppParamRxPdhHiRate, 2);
    // The state is never written, so it is invalid and gives a star in the verdict row.
    m_o.put(ppResultJtfState, new CEnumResult(nullptr, "T", nullptr, false));
    m_o.values(ppResultJtfValue, {1.0f}, kJtfScanPoints);
    m_o.count(ppResultJtfResultNumber, 1);
    std::vector<guitest::CShot> shots;
    // With a null anchor the id is the bare JtfResult, without prefix or dash, and level 0 gives
    // an h1; the cases with an anchor and level 1 get an h2.
    EXPECT_EQ(heading(1, "JtfResult", "JTF Results") + "<img/>\n" + kTable + cellsRow("Result", "<td>*</td>") +
                  "</table>" + kJtfHeader + "</table>",
              text([](FILE* f) { return html_dumpresult_jtf(0, f, nullptr, 0); }, nullptr, &shots));
    EXPECT_EQ(1u, shots.size());
    const std::string mtj = text([](FILE* f) { return html_dumpresult_mtj(0, f, nullptr, 0); });
    // The point table is the last one in the text, so rfind cuts it out together with anything
    // that might follow.
    EXPECT_EQ(kTable + "\t<tr> <td>Frequency (Hz)</td> <td>MTJ (UI)</td> <td>Mask (UI)</td> <td>Status</td> </tr>\n" +
                  "</table>",
              mtj.substr(mtj.rfind(kTable)));
}

TEST_F(SingleSections, PulseImagesAndRowsPerRate)
{
    m_o.choice(ppParamRxPdhHiRate, 0);
    // The line flags choose the rates: 2M and 34M rows are written, in that order, while the 45M
    // width set below must not appear because its flag is off.
    m_o.flag(ppParamRx2mLine, true);
    m_o.flag(ppParamRx34mLine, true);
    m_o.flag(ppParamRx45mLine, false);
    m_o.flag(ppParamRx1m5Line, false);
    // The engine has every result; those not written are invalid.
    for (auto* r :
         {&ppResult2MNegPulseOver, &ppResult2MNegPulseRise, &ppResult2MNegPulseUnder, &ppResult2MNegPulseFall,
          &ppResult34MPosPulseWidth, &ppResult34MPosPulseOver, &ppResult34MPosPulseRise, &ppResult34MPosPulseUnder,
          &ppResult34MPosPulseFall, &ppResult34MNegPulseWidth, &ppResult34MNegPulseOver, &ppResult34MNegPulseRise,
          &ppResult34MNegPulseUnder, &ppResult34MNegPulseFall})
        m_o.invalid(*r);
    m_o.result(ppResult2MPosPulseWidth, 244.5f);
    // Over and Under are stored as fractions and shown as percent with one decimal: 0.05 gives 5.0
    // % and 0.125 gives 12.5 %.
    m_o.result(ppResult2MPosPulseOver, 0.05f);
    m_o.result(ppResult2MPosPulseRise, 20.25f);
    m_o.result(ppResult2MPosPulseUnder, 0.125f);
    m_o.result(ppResult2MPosPulseFall, 21.0f);
    m_o.result(ppResult2MNegPulseWidth, 240.0f);
    // The verdict is written once per rate, after the negative rows: state 2 reads Insufficient
    // data and state 3 Overflow.
    m_o.state(ppResult2MPulsePass, 2);
    m_o.state(ppResult34MPulsePass, 3);
    m_o.result(ppResult45MPosPulseWidth, 11.0f);
    m_o.values(ppResult2MPosPulse, std::vector<float>(360, 0.5f));
    const std::string star = "<td>*</td>";
    const std::string positive = cellsRow("Width", "<td>244.50</td> ") + cellsRow("Over", "<td>5.0 %</td> ") +
                                 cellsRow("Rise", "<td>20.25</td> ") + cellsRow("Under", "<td>12.5 %</td> ") +
                                 cellsRow("Fall", "<td>21.00</td> ");
    const std::string stars = cellsRow("Width", star) + cellsRow("Over", star) + cellsRow("Rise", star) +
                              cellsRow("Under", star) + cellsRow("Fall", star);
    const std::string negative2M = cellsRow("Width", "<td>240.00</td> ") + cellsRow("Over", star) +
                                   cellsRow("Rise", star) + cellsRow("Under", star) + cellsRow("Fall", star) +
                                   cellsRow("Verdict", "<td>Insufficient data</td> ");
    int result = 1;
    std::vector<guitest::CShot> shots;
    EXPECT_EQ(heading(2, "2g5Sdh-result-PulseResult", "Pulse Mask Result") + "<img/>\n" + kTable + positive + stars +
                  "</table>" + "<img/>\n" + kTable + negative2M + stars + cellsRow("Verdict", "<td>Overflow</td> ") +
                  "</table>",
              text([](FILE* f) { return html_dumpresult_pulse(0, f, "2g5Sdh-result", 1); }, &result, &shots));
    EXPECT_EQ(0, result);
    ASSERT_EQ(2u, shots.size());
    // The positive image has the trace, the negative one none.
    EXPECT_FALSE(shots[0].rgb == shots[1].rgb);
    // Its links name the two polarities.
    const std::string raw = m_report.write([](FILE* f) { return html_dumpresult_pulse(0, f, "", 1); });
    // The class [^] matches line breaks too, which a dot would not, and it sits between the two
    // links so that the positive image has to come first.
    EXPECT_TRUE(std::regex_search(raw, std::regex("src=\"r_files/pospulse-[0-9]+\\.png\"[^]*"
                                                  "src=\"r_files/negpulse-[0-9]+\\.png\"")));
}

TEST_F(SingleSections, RoundTripDelayFormatsAndRows)
{
    struct Case {
        const char* name;
        bool ts64k2m, ts64k1m5, ts56k1m5;
        float bitRate;
        bool repeat;
        // The decimals depend on the signal: 1.23456 reads 1.2 ms in a time slot, 1.23 ms at 2.048
        // Mbit/s and 1.235 ms at the two higher rates. A time slot flag goes before the bit rate,
        // as the first and fourth case have the same rate but different formats.
        const char* format;
    } cases[] = {
        {"64k in E1", true, false, false, 2048000.0f, false, "%.01f ms"},
        {"64k in DS1", false, true, false, 1544000.0f, true, "%.01f ms"},
        {"56k in DS1", false, false, true, 1544000.0f, false, "%.01f ms"},
        {"2.048 Mbit/s", false, false, false, 2048000.0f, false, "%.02f ms"},
        {"8.448 Mbit/s", false, false, false, 8448000.0f, true, "%.03f ms"},
        {"34 Mbit/s", false, false, false, 34368000.0f, false, "%.03f ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSlotObjects o;
        o.flag(ppParamRxContains64k2m, c.ts64k2m);
        o.flag(ppParamRxContains64k1m5, c.ts64k1m5);
        o.flag(ppParamRxContains56k1m5, c.ts56k1m5);
        o.number(ppParamRxBitRate, c.bitRate);
        o.flag(ppParamRtdRepeat, c.repeat);
        o.state(ppResultRtdState, 3);
        // All four times are written in every case, so the choice of rows has to come from the
        // repeat flag: one time row without it, maximum, minimum and average with it.
        o.result(ppResultRtdTime, 1.23456f);
        o.result(ppResultRtdMaxTime, 2.5f);
        o.result(ppResultRtdMinTime, 0.75f);
        o.result(ppResultRtdAveTime, 1.125f);
        std::string expected =
            heading(2, "2g5Sdh-result-Rtd", "Round Trip Delay") + kTable + cellsRow("Result", "<td>Complete</td> ");
        auto cell = [&c](double v) { return "<td>" + fmt(c.format, v) + "</td> "; };
        if (c.repeat)
            expected += cellsRow("Max Time [ms]", cell(2.5)) + cellsRow("Min Time [ms]", cell(0.75)) +
                        cellsRow("Average Time [ms]", cell(1.125));
        else
            expected += cellsRow("Time [ms]", cell(1.23456f));
        expected += "</table>";
        EXPECT_EQ(expected, text([](FILE* f) { return html_dumpresult_rtd(0, f, "2g5Sdh-result", 1); }));
    }
}

TEST_F(SingleSections, NoRoundTripDelayWhileItsStateIsInvalid)
{
    // A valid time is not enough: with a state that was never written the section writes nothing
    // at all, not even its heading.
    m_o.put(ppResultRtdState, new CEnumResult(nullptr, "T", nullptr, false));
    m_o.result(ppResultRtdTime, 1.0f);
    EXPECT_EQ("", text([](FILE* f) { return html_dumpresult_rtd(0, f, "2g5Sdh-result", 1); }));
    // A cleared state slot has to give the same empty text as an invalid state.
    m_o.clear(ppResultRtdState);
    EXPECT_EQ("", text([](FILE* f) { return html_dumpresult_rtd(0, f, "2g5Sdh-result", 1); }));
}

}  // namespace
