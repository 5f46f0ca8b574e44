// The results section of the BERT report on engine objects of the test's
// own: which layer sections a signal gives and in which order, their SDH
// and SONET headings and labels, and the rows that each line and path
// parameter lets through.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "module-ui/report/HtmlLayers.h"
#include "module-ui/report/tests/support/HtmlCheck.h"
#include "module-ui/report/tests/support/SlotObjects.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using reporttest::CSlotObjects;
using reporttest::written;
using Flags = CBoolParameter* [kSlots];

// Writes the results section from whatever the slots hold at the moment of the call, so flags and
// results must be put first. The name passed here is also the start of the anchors, as in
// "2g5Sdh-result".
std::string results(int port = 0)
{
    return written([port](FILE* s) { html_dumpresult_brenn(port, s, "2g5Sdh", 0); });
}

// The headings' texts in order.
std::vector<std::string> headings(const std::string& text)
{
    // Matches any heading level and any anchor but insists on the single spaces between the tags.
    // A heading written differently would be missing from the list and fail the comparison.
    static const std::regex heading("<h[0-9]> <a id=\"[^\"]*\">([^<]*)</a> </h[0-9]>");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), heading); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

// The rows of the table under the heading, each as "label|cell|cell".
std::vector<std::string> rowsUnder(const std::string& text, const std::string& title)
{
    // The ">" and "</a>" around the title force a match of the whole text, so "LP Alarms" does not
    // find "SDH LP Alarms".
    const size_t at = text.find(">" + title + "</a>");
    // The missing heading is returned as a row of its own, which keeps it apart from a heading
    // whose table is empty and names it in the failure message.
    if (at == std::string::npos)
        return {"no heading " + title};
    // Takes the text up to the first table end after the heading, which relies on the section
    // having a table of its own; otherwise the rows of the next section would be returned.
    const size_t end = text.find("</table>", at);
    const std::string table = text.substr(at, end - at);
    // The dot does not match a line break and the star is greedy, so each row has to stand on one
    // line by itself. Two rows on one line would be read as one.
    static const std::regex row("<tr>(.*)</tr>");
    // Accepts plain cells without attributes or inner markup. A row with no such cell still gives
    // an entry, an empty string.
    static const std::regex cell("<td>([^<]*)</td>");
    std::vector<std::string> out;
    for (auto r = std::sregex_iterator(table.begin(), table.end(), row); r != std::sregex_iterator(); ++r) {
        const std::string line = (*r)[1];
        std::string joined;
        // Puts the separator before each cell but the first, so the cells B1, 7 and NA become
        // "B1|7|NA".
        for (auto c = std::sregex_iterator(line.begin(), line.end(), cell); c != std::sregex_iterator(); ++c)
            joined += (joined.empty() ? "" : "|") + std::string((*c)[1]);
        out.push_back(joined);
    }
    return out;
}

// Every flag the results section reads, all off unless named.
class LayerSections : public ::testing::Test {
protected:
    // Gives each listed parameter an object that says false. An empty slot is a different case,
    // which the last test makes on purpose with clear().
    void SetUp() override
    {
        for (Flags* f : all())
            m_o.flag(*f, false);
    }
    // Adds to the flags that are already on and turns none off. Some tests call it several times
    // and build on that.
    void on(std::initializer_list<Flags*> flags)
    {
        for (Flags* f : flags)
            m_o.flag(*f, true);
    }
    // Holds pointers to the slot arrays, not to the parameters in them, so that the objects can be
    // put later. A flag left out of this list would have no object unless a test puts one.
    static std::vector<Flags*> all()
    {
        return {&ppParamRxOptical,    &ppParamRxOtnLine,    &ppParamRxSdhLine,      &ppParamRxSdhContains,
                &ppParamRxSdhStm0e,   &ppParamRxSdhLp,      &ppParamRxContains140m, &ppParamRxContains34m,
                &ppParamRxContains8m, &ppParamRxContains2m, &ppParamRxContains45m,  &ppParamRxContains1m5,
                &ppParamRx140mLine,   &ppParamRx34mLine,    &ppParamRx8mLine,       &ppParamRx2mLine,
                &ppParamRx45mLine,    &ppParamRx1m5Line,    &ppParamRx140MFramed,   &ppParamRx34MFramed,
                &ppParamRx8MFramed,   &ppParamRx2MFramed,   &ppParamRx45MFramed,    &ppParamRx1M5Framed,
                &ppParamRx2MCrc,      &ppParamRx45MCBit,    &ppParamRx1M5Crc,       &ppParamRxPrbsEn,
                &ppParamJitter,       &ppParamSonetMode};
    }

    CSlotObjects m_o;
};

// One signal: the flags that make it up and the full list of headings expected from it, in order.
struct SSignal {
    const char* name;
    std::vector<Flags*> on;
    std::vector<std::string> headings;
};

TEST_F(LayerSections, EachSignalGivesItsSectionsInReportOrder)
{
    // The cases also fix what does not depend on a flag. The OTU1 signal has its SDH sections
    // without the SDH line flag, because SDH is contained, and the 2M, DS3 and DS1 error sections
    // come without a framed flag, while E4 without one has alarms only.
    const std::vector<SSignal> cases = {
        {"optical STM-1 carrying an E1 in a VC-12",
         {&ppParamRxOptical, &ppParamRxSdhLine, &ppParamRxSdhContains, &ppParamRxSdhLp, &ppParamRxContains2m,
          &ppParamRx2MFramed},
         {"Results", "General", "Frequency", "Optical", "SDH Alarms: [RS/Line]", "SOH Errors", "SDH HP Alarms",
          "SDH LP Alarms", "PDH : [2M]", "2M Errors", "Events"}},
        {"optical STM-1 with a high-order path only",
         {&ppParamRxOptical, &ppParamRxSdhLine, &ppParamRxSdhContains},
         {"Results", "General", "Frequency", "Optical", "SDH Alarms: [RS/Line]", "SOH Errors", "SDH HP Alarms",
          "Events"}},
        {"OTU1 carrying STM-16",
         {&ppParamRxOptical, &ppParamRxOtnLine, &ppParamRxSdhContains},
         {"Results", "General", "Frequency", "Optical", "OTU Alarms", "OTU Errors", "ODU Alarms", "ODU Errors",
          "OPU Alarms", "SDH Alarms: [RS/Line]", "SOH Errors", "SDH HP Alarms", "Events"}},
        {"E4 unframed",
         {&ppParamRx140mLine, &ppParamRxContains140m},
         {"Results", "General", "Frequency", "E4 Alarms", "Events"}},
        {"E4 framed carrying E3, E2 and E1 with the pattern",
         {&ppParamRx140mLine, &ppParamRxContains140m, &ppParamRx140MFramed, &ppParamRxContains34m, &ppParamRx34MFramed,
          &ppParamRxContains8m, &ppParamRx8MFramed, &ppParamRxContains2m, &ppParamRxPrbsEn},
         {"Results", "General", "Frequency", "E4 Alarms", "E4 Errors", "E3 Alarms", "E3 Errors", "E2 Alarms",
          "E2 Errors", "PDH : [2M]", "2M Errors", "BERT Alarms", "BERT Errors", "Events"}},
        {"SONET OC-3 carrying DS3 with DS1 and an E1 in VT2",
         {&ppParamSonetMode, &ppParamRxOptical, &ppParamRxSdhLine, &ppParamRxSdhContains, &ppParamRxSdhLp,
          &ppParamRxContains2m, &ppParamRxContains45m, &ppParamRxContains1m5},
         {"Results", "General", "Frequency", "Optical", "SONET Alarms: [Section/Line]", "TOH Errors",
          "SONET Path Alarms", "SONET VT Alarms", "PDH : [E1]", "E1 Errors", "DS3 Alarms", "DS3 Errors", "DS1 Alarms",
          "DS1 Errors", "Events"}},
        {"DS1 line in SDH mode",
         {&ppParamRx1m5Line, &ppParamRxContains1m5},
         {"Results", "General", "Frequency", "DS1 Alarms", "DS1 Errors", "Events"}},
    };
    for (const SSignal& c : cases) {
        SCOPED_TRACE(c.name);
        // The objects of a case must not outlast it: the second signal expects no low-order
        // section although the first one turned that path on.
        CSlotObjects signal;
        for (Flags* f : c.on)
            signal.flag(*f, true);
        const std::string text = results();
        // Compares the complete list, so a section too many or in the wrong place fails as well as
        // a missing one.
        EXPECT_EQ(c.headings, headings(text));
        // The section is only a fragment, so it is wrapped into a minimal document before it is
        // parsed.
        reporttest::ExpectParsesAsHtml("<html><head><title>t</title></head><body>" + text + "</body></html>");
    }
}

TEST_F(LayerSections, AnchorsFollowTheParentAndTheParts)
{
    // OTN and a framed E4 together are not meant as a real signal; they bring sections of
    // different layers into one text.
    on({&ppParamRxOtnLine, &ppParamRxContains140m, &ppParamRx140MFramed});
    const std::string text = results();
    // Searching with both tags and the line break fixes the level too: the section's own title is
    // an h1 and its parts are h2. The text is printed on failure.
    EXPECT_NE(std::string::npos, text.find("<h1> <a id=\"2g5Sdh-result\">Results</a> </h1>\n")) << text;
    EXPECT_NE(std::string::npos, text.find("<h2> <a id=\"2g5Sdh-result-General\">General</a> </h2>\n"));
    EXPECT_NE(std::string::npos, text.find("<h2> <a id=\"2g5Sdh-result-OtuErrors\">OTU Errors</a> </h2>\n"));
    EXPECT_NE(std::string::npos, text.find("<h2> <a id=\"2g5Sdh-result-Odu Errors\">ODU Errors</a> </h2>\n"));
    EXPECT_NE(std::string::npos, text.find("<h2> <a id=\"2g5Sdh-result-Opu\">OPU Alarms</a> </h2>\n"));
    EXPECT_NE(std::string::npos, text.find("<h2> <a id=\"2g5Sdh-result-E4Errors\">E4 Errors</a> </h2>\n"));
}

TEST_F(LayerSections, FrequencyRowsFollowTheirLineParameter)
{
    // One value per layer: min 1.0 + layer, max 10 + layer, slips 50 + layer.
    struct SLine {
        // Each member points to a whole slot array, which lets the table name the globals and the
        // loops fill or switch them. A null slip marks a line without a "Clock slip" row.
        Flags* line;
        CFloatResult* (*min)[kSlots];
        CFloatResult* (*max)[kSlots];
        CFloatResult* (*slip)[kSlots];
    };
    const std::vector<SLine> lines = {
        {&ppParamRxOtnLine, &ppResultOtnFreqMin, &ppResultOtnFreqMax, nullptr},
        {&ppParamRxSdhLine, &ppResultSdhFreqMin, &ppResultSdhFreqMax, nullptr},
        {&ppParamRx140mLine, &ppResult140MFreqMin, &ppResult140MFreqMax, nullptr},
        {&ppParamRx34mLine, &ppResult34MFreqMin, &ppResult34MFreqMax, nullptr},
        {&ppParamRx8mLine, &ppResult8MFreqMin, &ppResult8MFreqMax, nullptr},
        {&ppParamRx2mLine, &ppResult2MFreqMin, &ppResult2MFreqMax, &ppResult2MSlip},
        {&ppParamRx45mLine, &ppResult45MFreqMin, &ppResult45MFreqMax, nullptr},
        {&ppParamRx1m5Line, &ppResult1M5FreqMin, &ppResult1M5FreqMax, &ppResult1M5Slip},
    };
    // All layers get their results before any line is switched on. A row let through by the wrong
    // parameter would then appear, and its number would tell the layer: 6.00 is the minimum of
    // index 5, the 2M line.
    for (size_t i = 0; i < lines.size(); ++i) {
        m_o.result(*lines[i].min, 1.0f + float(i));
        m_o.result(*lines[i].max, 10.0f + float(i));
        if (lines[i].slip)
            m_o.result(*lines[i].slip, 50.0f + float(i));
    }
    // Formats the expected value with two decimals, so 1.0 becomes "1.00" and 15.0 becomes
    // "15.00".
    auto cell = [](float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%04.2f", double(v));
        return std::string(b);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        CSlotObjects line;
        line.flag(*lines[i].line, true);
        std::vector<std::string> expected = {"Min (ppm):|" + cell(1.0f + float(i)),
                                             "Max (ppm):|" + cell(10.0f + float(i))};
        // For lines without a slip the expected list ends after the maximum, so an unwanted slip
        // row fails the comparison.
        if (lines[i].slip)
            expected.push_back("Clock slip|" + cell(50.0f + float(i)));
        EXPECT_EQ(expected, rowsUnder(results(), "Frequency"));
    }
    // The 2M and DS1 lines at once: the frequency rows' order puts 2M's max and slip before DS3's and DS1's max.
    on({&ppParamRx2mLine, &ppParamRx1m5Line});
    EXPECT_EQ((std::vector<std::string>{"Min (ppm):|6.00", "Min (ppm):|8.00", "Max (ppm):|15.00", "Clock slip|55.00",
                                        "Max (ppm):|17.00", "Clock slip|57.00"}),
              rowsUnder(results(), "Frequency"));
}

TEST_F(LayerSections, NotANumberAndInvalidResults)
{
    on({&ppParamRxSdhLine, &ppParamRxSdhContains});
    // Two states are kept apart here: a number that is not a number is shown as "NA", and a result
    // that is not valid as "*".
    m_o.result(ppResultSdhFreqMin, 0.0f)->WriteNaN(0);
    m_o.invalid(ppResultSdhFreqMax);
    // Nothing is written to this counter, so it stays without a valid value and its row shows "*"
    // instead of a zero.
    m_o.put(ppResultSdhLofCnt, new CUint32Result(nullptr, "T", false));
    m_o.count(ppResultLosCnt, 4);
    auto* b1 = m_o.put(ppResultSdhB1ErrCnt, new CUint64Result(nullptr, "T", false));
    b1->Write(7, 0);
    // The count and the rate of one row are independent. B1 has a count and no usable rate, B2 the
    // reverse, and both rows must still appear.
    m_o.result(ppResultSdhB1ErrRate, 0.0f)->WriteNaN(0);
    m_o.put(ppResultSdhB2ErrCnt, new CUint64Result(nullptr, "T", false));
    m_o.result(ppResultSdhB2ErrRate, 0.25f);
    const std::string text = results();
    EXPECT_EQ((std::vector<std::string>{"Min (ppm):|NA", "Max (ppm):|*"}), rowsUnder(text, "Frequency"));
    EXPECT_EQ((std::vector<std::string>{"LOS|4", "LOF|*"}), rowsUnder(text, "SDH Alarms: [RS/Line]"));
    // The other SOH error rows have no result objects in this test and are therefore absent,
    // although the flags would let some of them through.
    EXPECT_EQ((std::vector<std::string>{"B1|7|NA", "B2|*|2.5E-01"}), rowsUnder(text, "SOH Errors"));
}

// Every SOH error row with a count of its own (the row's position times 10).
void addSohErrors(CSlotObjects& o)
{
    // The two arrays are paired by index and follow the order of the rows in the report. A new row
    // has to go to the same place in both, and the loop's bound has to grow with them.
    CUint64Result*(*counts[])[kSlots] = {&ppResultCodeErrCnt,     &ppResultSdhFasErrCnt,   &ppResultSdhB1ErrCnt,
                                         &ppResultSdhB2ErrCnt,    &ppResultSdhMsReiErrCnt, &ppResultSdhB3ErrCnt,
                                         &ppResultSdhHpReiErrCnt, &ppResultSdhLpBipErrCnt, &ppResultSdhLpReiErrCnt};
    CFloatResult*(*rates[])[kSlots] = {&ppResultCodeErrRate,     &ppResultSdhFasErrRate,   &ppResultSdhB1ErrRate,
                                       &ppResultSdhB2ErrRate,    &ppResultSdhMsReiErrRate, &ppResultSdhB3ErrRate,
                                       &ppResultSdhHpReiErrRate, &ppResultSdhLpBipErrRate, &ppResultSdhLpReiErrRate};
    for (size_t i = 0; i < 9; ++i) {
        // The counts run from 10 for CODE to 90 for LP-REI, so a number tells which result a row
        // was read from, whatever its label.
        o.put(*counts[i], new CUint64Result(nullptr, "T", false))->Write(10 * (i + 1), 0);
        o.result(*rates[i], 0.0f);
    }
}

TEST_F(LayerSections, SohErrorRowsByLineAndPath)
{
    // The results stay the same for all the cases; only the flags change, so a row that comes or
    // goes does so because of its parameter.
    addSohErrors(m_o);
    struct SCase {
        const char* name;
        std::vector<Flags*> on;
        const char* heading;
        std::vector<std::string> rows;
    };
    // From case to case the STM-0 electrical flag adds CODE and the low-order path adds the two LP
    // rows. SONET mode changes the heading and most labels but neither the order nor the counts:
    // 30 is B1 in one list and S-BIP in the other.
    const std::vector<SCase> cases = {
        {"STM-1 optical, high-order only",
         {&ppParamRxSdhContains},
         "SOH Errors",
         {"FAS|20|0.0E+00", "B1|30|0.0E+00", "B2|40|0.0E+00", "MS-REI|50|0.0E+00", "B3|60|0.0E+00",
          "HP-REI|70|0.0E+00"}},
        {"STM-0 electrical",
         {&ppParamRxSdhContains, &ppParamRxSdhStm0e},
         "SOH Errors",
         {"CODE|10|0.0E+00", "FAS|20|0.0E+00", "B1|30|0.0E+00", "B2|40|0.0E+00", "MS-REI|50|0.0E+00", "B3|60|0.0E+00",
          "HP-REI|70|0.0E+00"}},
        {"with a low-order path",
         {&ppParamRxSdhContains, &ppParamRxSdhLp},
         "SOH Errors",
         {"FAS|20|0.0E+00", "B1|30|0.0E+00", "B2|40|0.0E+00", "MS-REI|50|0.0E+00", "B3|60|0.0E+00", "HP-REI|70|0.0E+00",
          "LP-BIP|80|0.0E+00", "LP-REI|90|0.0E+00"}},
        {"SONET with a VT path",
         {&ppParamRxSdhContains, &ppParamRxSdhLp, &ppParamSonetMode},
         "TOH Errors",
         {"FAS|20|0.0E+00", "S-BIP|30|0.0E+00", "L-BIP|40|0.0E+00", "REI-L|50|0.0E+00", "P-BIP|60|0.0E+00",
          "REI-P|70|0.0E+00", "V-BIP|80|0.0E+00", "REI-V|90|0.0E+00"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSlotObjects signal;
        for (Flags* f : c.on)
            signal.flag(*f, true);
        const std::string text = results();
        EXPECT_EQ(c.rows, rowsUnder(text, c.heading));
    }
}

TEST_F(LayerSections, LowOrderAlarmsUnderTheirSdhAndSonetLabels)
{
    // In the order of the rows, so that the values 1 to 8 show at once if two counters were
    // swapped.
    CUint32Result*(*counts[])[kSlots] = {&ppResultSdhTuLomCnt,  &ppResultSdhTuAisCnt, &ppResultSdhTuLopCnt,
                                         &ppResultSdhLpUneqCnt, &ppResultSdhLpPlmCnt, &ppResultSdhLpTimCnt,
                                         &ppResultSdhLpRdiCnt,  &ppResultSdhLpRfiCnt};
    for (size_t i = 0; i < 8; ++i)
        m_o.count(*counts[i], uint32_t(i + 1));
    on({&ppParamRxSdhContains});
    // The counters already have values at this point, so it is the missing path flag that keeps
    // the section out.
    EXPECT_EQ(std::string::npos, results().find("LP Alarms")) << "no low-order path, no section";
    // The flags add up from here on: this call keeps the SDH flag from above, and the SONET call
    // below keeps both. The counts must therefore stay the same while the labels change.
    on({&ppParamRxSdhLp});
    EXPECT_EQ((std::vector<std::string>{"TU-LOM|1", "TU-AIS|2", "TU-LOP|3", "LP-UNEQ|4", "LP-PLM|5", "LP-TIM|6",
                                        "LP-RDI|7", "LP-RFI|8"}),
              rowsUnder(results(), "SDH LP Alarms"));
    on({&ppParamSonetMode});
    EXPECT_EQ((std::vector<std::string>{"LOM|1", "AIS-V|2", "LOP-V|3", "UNEQ-V|4", "PLM-V|5", "TIM-V|6", "RDI-V|7",
                                        "RFI-V|8"}),
              rowsUnder(results(), "SONET VT Alarms"));
}

TEST_F(LayerSections, TheLineCountsShowUnderTheLayerWhoseLineItIs)
{
    // The LOS and CODE results belong to the line and not to a layer, so they exist once and must
    // appear under one layer only.
    m_o.count(ppResultLosCnt, 2);
    m_o.put(ppResultCodeErrCnt, new CUint64Result(nullptr, "T", false))->Write(9, 0);
    m_o.result(ppResultCodeErrRate, 0.5f);
    m_o.count(ppResult2MAisCnt, 1);
    m_o.count(ppResult45MAisCnt, 3);
    // An E1 inside a DS3 line: the LOS and CODE rows are the DS3's.
    on({&ppParamRxContains45m, &ppParamRx45mLine, &ppParamRxContains2m});
    const std::string text = results();
    EXPECT_EQ((std::vector<std::string>{"AIS|1"}), rowsUnder(text, "PDH : [2M]"));
    // An empty list here means that the heading is present with no rows under it; without the
    // heading rowsUnder would return its "no heading" entry.
    EXPECT_EQ(std::vector<std::string>{}, rowsUnder(text, "2M Errors"));
    EXPECT_EQ((std::vector<std::string>{"LOS|2", "AIS|3"}), rowsUnder(text, "DS3 Alarms"));
    EXPECT_EQ((std::vector<std::string>{"CODE|9|5.0E-01"}), rowsUnder(text, "DS3 Errors"));
}

TEST_F(LayerSections, ANullSlotLeavesItsRowOrSectionOut)
{
    m_o.count(ppResultSdhLofCnt, 5);
    on({&ppParamRxSdhContains});
    m_o.clear(ppParamRxSdhLine);  // the LOS row's enable
    // The LOF row does not hang on the line parameter, so it is still written with that slot
    // empty.
    EXPECT_EQ((std::vector<std::string>{"LOF|5"}), rowsUnder(results(), "SDH Alarms: [RS/Line]"));
    // The LOF count is still in its slot, so it is the empty condition alone that takes the
    // section away.
    m_o.clear(ppParamRxSdhContains);
    EXPECT_EQ(std::string::npos, results().find("SDH Alarms")) << "a null condition writes nothing";
}

}  // namespace
