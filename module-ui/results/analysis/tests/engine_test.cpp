// The two tabs on the real engine, set over the remote port: the pages the
// performance blocks' conditions offer for each analysis and source, each
// grid's rows with the results they bind (the near end's ":NR:", the far
// end's ":FAR:", the pass or verdict of both), the histograms the received
// signal offers, and an E1 G.826 test with errored blocks whose figures and
// CRC histogram match the results after the stop.
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/results/analysis/CHistogramTab.h"
#include "module-ui/results/analysis/CPerformanceResults.h"
#include "module-ui/results/analysis/PerformanceGrids.h"
#include "module-ui/results/analysis/tests/support/AnalysisEngine.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CHistogramSheet.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace analysistest;

constexpr uint16_t kRx = 0x4000;
constexpr uint16_t kBitErr = kRx + 0xD08;  // 32 bits
constexpr uint16_t kBlkErr = kRx + 0xD0C;  // 16 bits
constexpr uint16_t kCrcErr = kRx + 0xC36;  // 16 bits

// Numbers are written in decimal and the width is in bytes: Add(kCrcErr, 2, 11, 1) gives "script
// add 19510 2 11 1", as 0x4C36 is 19510.
std::string Add(uint16_t address, int width, uint32_t value, int ticks)
{
    return "script add " + std::to_string(address) + " " + std::to_string(width) + " " + std::to_string(value) + " " +
           std::to_string(ticks);
}

class AnalysisEngine : public AnalysisOnTheEngine {
protected:
    // Makes a container, opens its window and lets the messages run before the caller looks at it.
    // The check is an EXPECT because gtest's ASSERT macros need a function that returns void.
    template <class TPages>
    std::unique_ptr<TPages> Shown()
    {
        std::unique_ptr<TPages> pages(new TPages(kPort));
        EXPECT_EQ(1, pages->createWindow(0, 0, 600, 400, 203, m_frame, WS_VISIBLE, 0));
        pump();
        return pages;
    }
    // The lookup goes in as a callable with the page count, so one helper serves both containers
    // although their types and sizes differ.
    template <class TPages>
    static std::vector<int> OfferedBy(TPages* pages)
    {
        return Offered([pages](int i) { return pages->getPage(i); }, TPages::PAGES);
    }
    // What a widget of a grid shows now, drawn on its own.
    std::string TextOf(CGuiObject* widget)
    {
        // A null widget also fails the cast, so a row that was not made shows up as a text
        // mismatch and not as a crash.
        auto* w = dynamic_cast<CGuiResult*>(widget);
        return w ? widgetstest::render(w, m_frame).text : "(no result widget)";
    }
    // Sends a settings line and gives the engine two passes, so that it has run with the new
    // settings before a container reads the conditions.
    void Set(const char* line)
    {
        ASSERT_TRUE(Line(line)) << line << ": " << m_engine->Refusal();
        m_engine->Pass(2);
    }
};

// The cases build on one another: each line changes the settings left by the one before. "G.826 on
// the pattern", for example, sends nothing but the block type and relies on the analysis chosen
// one case earlier. Moving or removing a case can therefore change what later ones see.
TEST_F(AnalysisEngine, TheAnalysisAndItsSourceChooseTheOfferedPages)
{
    struct SCase {
        const char* what;
        const char* line;
        std::vector<int> offered;
    };
    // Page 0 is G.821 and page 1 the text page. After them each analysis has a near-end page at an
    // even index and its far-end page right behind it: 2 and 3 for G.826, 4 and 5 for G.828, 6 and
    // 7 for G.829. Pages 8 to 11 are offered in none of these cases.
    const SCase cases[] = {
        {"pattern off, no analysis: the text page",
         ":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PERF:TYPE NONE;:RX:PRBS:OOS FALSE;",
         {1}},
        {"pattern on, no analysis: G.821 only", ":RX:PRBS:OOS TRUE;", {0}},
        {"G.826 on the E1 CRC-4 blocks, pattern on",
         ":RX:PDH:2M:FRAM PCM31C;:RX:PERF:TYPE G826;:RX:PERF:G826:TYPE 2M:CRC;",
         {0, 2, 3}},
        {"G.826 on the pattern: no far end", ":RX:PERF:G826:TYPE OOS;", {0, 2}},
        {"G.826 on the E1 FAS: no far end", ":RX:PERF:G826:TYPE 2M:FAS;", {0, 2}},
        {"G.828 on B3", ":RX:LINE SDH;:RX:SDH:VC:TYPE VC4;:RX:PERF:TYPE G828;:RX:PERF:G828:TYPE B3;", {0, 4, 5}},
        {"G.828 on the pattern: no far end", ":RX:PERF:G828:TYPE OOS;", {0, 4}},
        {"G.829 on B2", ":RX:PERF:TYPE G829;:RX:PERF:G829:TYPE B2;", {0, 6, 7}},
        {"G.829 on B1: no far end", ":RX:PERF:G829:TYPE B1;", {0, 6}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.line);
        // A new container for each case, so the page shown is the one it starts with and not a
        // choice left from the previous case.
        auto pages = Shown<CPerformanceResults>();
        EXPECT_EQ(c.offered, OfferedBy(pages.get()));
        EXPECT_EQ(static_cast<int>(c.offered.size()), SelectorCount(pages.get()));
        // front() needs a list that is not empty; each case names at least one page.
        EXPECT_EQ(c.offered.front(), pages->getCurrentIndex()) << "the first offered page is shown";
        // The sheet on show has ID 3002 whatever its index, since the ID belongs to the place and
        // not to the page.
        EXPECT_EQ(CPerformanceResults::ID_BASE + 1, pages->getPage(c.offered.front())->getTabSheet()->getID());
    }
}

// One grid row as it should be: its labels and the keys of its results
// ("*" for the end: "NR" or "FAR"; none for the title).
struct SRow {
    // Labels and keys run in parallel by column: two of each for a pair row, one for a single row.
    // An empty key list marks the title row.
    std::vector<const char*> labels;
    std::vector<std::string> keys;
};

// Replaces the first star: "G826:*:ES" becomes "G826:FAR:ES" for the far end. A key without a
// star, such as "G826:PASS", comes back unchanged, which is how a result shared by both ends is
// written.
std::string ForEnd(std::string key, bool nearEnd)
{
    const size_t star = key.find('*');
    return star == std::string::npos ? key : key.replace(star, 1, nearEnd ? "NR" : "FAR");
}

TEST_F(AnalysisEngine, EachRowShowsTheResultOfItsEnd)
{
    // None of these keys has a star, so both rounds of the loop below look up the same results.
    const std::vector<SRow> g821 = {{{"G.821"}, {}},
                                    {{"ES", "%"}, {"G821:ES", "G821:ESR"}},
                                    {{"SES", "%"}, {"G821:SES", "G821:SESR"}},
                                    {{"AS (s)"}, {"G821:AS"}},
                                    {{"UAS (s)"}, {"G821:UAS"}},
                                    {{"EFS"}, {"G821:EFS"}},
                                    {{"Result"}, {"G821:PASS"}}};
    // Builds the expected rows of a two-ended grid. be and bbe add their rows, sep adds the SEP
    // pair with sepRatio as the tail of its second key, and uasFirst puts UAS before that pair.
    // G.828 gives title, ES, SES, BBE, UAS, SEP, EFS and Result, eight rows; M.2101 has the same
    // eight with SEP before UAS.
    auto common = [](const char* s, bool be, bool bbe, bool uasFirst, bool sep, const char* sepRatio,
                     const char* last) {
        std::vector<SRow> rows = {{{"title"}, {}}};
        auto key = [s](const char* tail) { return std::string(s) + ":*:" + tail; };
        rows.push_back({{"ES", "%"}, {key("ES"), key("ESR")}});
        rows.push_back({{"SES", "%"}, {key("SES"), key("SESR")}});
        if (be)
            rows.push_back({{"BE"}, {key("BE")}});
        if (bbe)
            rows.push_back({{"BBE", "Rate"}, {key("BBE"), key("BBER")}});
        if (sep && !uasFirst)
            rows.push_back({{"SEP", "%"}, {key("SEP"), key(sepRatio)}});
        rows.push_back({{"UAS (s)"}, {key("UAS")}});
        if (sep && uasFirst)
            rows.push_back({{"SEP", "%"}, {key("SEP"), key(sepRatio)}});
        rows.push_back({{"EFS"}, {key("EFS")}});
        // G.829 passes null and so ends with EFS, at six rows.
        if (last)
            rows.push_back({{"Result"}, {std::string(s) + ":" + last}});
        return rows;
    };
    struct SGrid {
        const char* what;
        // All makers share one signature so that the loop can treat the grids alike; the G.821 one
        // ignores the end.
        std::function<CPerformanceGrid*(const char*, bool)> make;
        std::vector<SRow> rows;
    };
    const std::vector<SGrid> grids = {
        {"G.821", [](const char* t, bool) { return new CG821Results(kPort, t); }, g821},
        {"G.826", [](const char* t, bool n) { return new CG826Results(kPort, t, n); },
         common("G826", true, true, false, false, nullptr, "PASS")},
        {"G.828", [](const char* t, bool n) { return new CG828Results(kPort, t, n); },
         common("G828", false, true, true, true, "SEPI", "PASS")},
        {"G.829", [](const char* t, bool n) { return new CG829Results(kPort, t, n); },
         common("G829", false, true, false, false, nullptr, nullptr)},
        {"M.2100", [](const char* t, bool n) { return new CM2100Results(kPort, t, n); },
         common("M2100", false, false, false, false, nullptr, "VERDICT")},
        {"M.2101", [](const char* t, bool n) { return new CM2101Results(kPort, t, n); },
         common("M2101", false, true, false, true, "SEPR", "VERDICT")},
    };
    // Every result a value of its own, so that a row bound to another shows.
    uint32_t next = 1;
    // Writes the next value into a result and returns the text its widget should show. The casts
    // find the result's kind. Counts become 101, 102 and so on, by the running number n. Booleans
    // and enums have too few values to be unique, so for them the check is weaker than for the
    // numbers.
    auto write = [&](CResult* r) -> std::string {
        char text[48];
        const uint32_t n = next++;
        if (auto* u = dynamic_cast<CUint32Result*>(r)) {
            u->Write(100 + n, 0);
            std::snprintf(text, sizeof text, "%u", 100 + n);
        } else if (auto* f = dynamic_cast<CFloatResult*>(r)) {
            // Dividing by 1024 is exact in a float for small n, so no rounding enters the expected
            // text.
            f->Write(static_cast<float>(n) / 1024.0f, 0);
            text[0] = 0;  // formatted by the row's kind below
        } else if (auto* b = dynamic_cast<CBoolResult*>(r)) {
            // An even n passes and an odd one fails.
            b->Write(n % 2 == 0, 0);
            std::snprintf(text, sizeof text, "%s", n % 2 == 0 ? "Pass" : "Fail");
        } else if (auto* e = dynamic_cast<CEnumResult*>(r)) {
            e->Write(1, 0);
            std::snprintf(text, sizeof text, "Uncertain");
        } else {
            std::snprintf(text, sizeof text, "(unknown kind)");
        }
        return text;
    };
    for (const SGrid& g : grids)
        for (bool nearEnd : {true, false}) {
            SCOPED_TRACE(testing::Message() << g.what << (nearEnd ? " near end" : " far end"));
            // The grid is made before the values are written, so the widgets have to read their
            // results when drawn.
            std::unique_ptr<CPerformanceGrid> grid(g.make("the title", nearEnd));
            ASSERT_EQ(static_cast<int>(g.rows.size()), grid->getRowCount());
            for (size_t row = 0; row < g.rows.size(); ++row) {
                SCOPED_TRACE(testing::Message() << "row " << row + 1);
                const SRow& r = g.rows[row];
                // Just the first row has no keys, hence the fixed row 0 below. It is a label and
                // not a result widget, so its title is compared and nothing is drawn.
                if (r.keys.empty()) {
                    auto* title = dynamic_cast<CGuiLabel*>(grid->getRow(0));
                    ASSERT_NE(nullptr, title);
                    EXPECT_STREQ("the title", title->getTitle());
                    continue;
                }
                for (size_t column = 0; column < r.keys.size(); ++column) {
                    const std::string key = ForEnd(r.keys[column], nearEnd);
                    SCOPED_TRACE(key);
                    // The result is found by its key and not through the array that the row table
                    // names, so a row bound to the wrong array or end shows a different text.
                    CResult* result = ppResultManager[kPort]->FindResult(key.c_str());
                    ASSERT_NE(nullptr, result);
                    std::string expected = write(result);
                    if (auto* f = dynamic_cast<CFloatResult*>(result)) {
                        char text[48];
                        // The same float is shown in two ways, told apart by the label. With n = 1
                        // the value is 0.0009765625: "0.10" under "%", and "9.77E-04" under
                        // "Rate".
                        if (std::string("%") == r.labels[column])
                            std::snprintf(text, sizeof text, "%.02f", static_cast<double>(f->Read(0)) * 100.0);
                        else
                            std::snprintf(text, sizeof text, "%.2E", static_cast<double>(f->Read(0)));
                        expected = text;
                    }
                    // Column 0 is the widget of a single row or the first of a pair, column 1 the
                    // second of a pair.
                    CGuiObject* widget = grid->getWidget(static_cast<int>(row), static_cast<int>(column));
                    ASSERT_NE(nullptr, widget);
                    EXPECT_STREQ(r.labels[column], widget->getTitle());
                    EXPECT_EQ(expected, TextOf(widget));
                }
            }
        }
}

// Here too the settings carry over from case to case. The VC-12 case sends no E1 framing of its
// own; the last one sent is the PCM31C of the third case.
TEST_F(AnalysisEngine, TheReceivedSignalChoosesTheHistograms)
{
    // The indexes of the code pages, used for a check that does not depend on the expected lists.
    const std::vector<int> codes = {8, 17, 19, 22, 26, 32};
    struct SCase {
        const char* what;
        const char* line;
        std::vector<int> offered;
    };
    // Page 35 belongs to the pattern: it is missing in the one case that switches the pattern off,
    // and the DS3 case switches it on again.
    const SCase cases[] = {
        {"unframed E1: its code page only",
         ":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM UNFRAM;",
         {22, 35}},
        {"framed E1 without CRC-4 adds the FAS", ":RX:PDH:2M:FRAM PCM31;", {22, 23, 35}},
        {"E1 with CRC-4 adds CRC and REI", ":RX:PDH:2M:FRAM PCM31C;", {22, 23, 24, 25, 35}},
        {"no pattern: no bit page", ":RX:PRBS:OOS FALSE;", {22, 23, 24, 25}},
        {"DS3 line", ":RX:PRBS:OOS TRUE;:RX:RATE:HI 45M;:RX:RATE:LO 45M;", {26, 35}},
        {"DS1 line", ":RX:RATE:HI 1M5;:RX:RATE:LO 1M5;", {32, 35}},
        {"SDH without a low-order path",
         ":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:SDH:VC:TYPE VC4;",
         {9, 10, 11, 12, 13, 14, 18, 35}},
        {"SDH with a VC-12: its framed E1 without a code page",
         ":RX:SDH:VC:TYPE VC12;",
         {9, 10, 11, 12, 13, 14, 15, 16, 23, 24, 25, 35}},
        {"OTN: its eight in order", ":RX:LINE OTN;", {0, 1, 2, 3, 4, 5, 6, 7, 35}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.line);
        auto tab = Shown<CHistogramTab>();
        const std::vector<int> offered = OfferedBy(tab.get());
        EXPECT_EQ(c.offered, offered);
        int codePages = 0;
        for (int i : offered)
            for (int code : codes)
                codePages += i == code;
        // At most one and not exactly one: SDH with a VC-12 offers pages 23 to 25 without a code
        // page.
        EXPECT_LE(codePages, 1) << "never two code pages";
        EXPECT_EQ(static_cast<int>(offered.size()), SelectorCount(tab.get()));
    }
}

// Runs a whole test with scripted errors and compares what the widgets draw with the results
// themselves. No figure is expected by number, so the test checks the display and not the engine's
// arithmetic.
TEST_F(AnalysisEngine, AnE1G826TestShowsItsFiguresAndItsCrcHistogramAfterTheStop)
{
    Set(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM31C;:RX:PERF:TYPE G826;");
    Level();
    Start();
    m_engine->Pass(5);
    // Errored blocks in four seconds, a severe one among them, and CRC-4 errors.
    for (uint32_t blocks : {3u, 20u, 1500u, 7u}) {
        // Two bit errors go with each errored block, so the rounds add 6, 40, 3000 and 14 bit
        // errors. The CRC-4 errors are 11 a round, 44 scripted in all.
        ASSERT_EQ("ok", Control(Add(kBitErr, 4, blocks * 2, 1)));
        ASSERT_EQ("ok", Control(Add(kBlkErr, 2, blocks, 1)));
        ASSERT_EQ("ok", Control(Add(kCrcErr, 2, 11, 1)));
        m_engine->Pass(10);
    }
    m_engine->Pass(20);
    Stop();
    Pull();

    // The container is made after the stop, so its grids must show results that were complete
    // before they existed.
    auto pages = Shown<CPerformanceResults>();
    ASSERT_EQ((std::vector<int>{0, 2}), OfferedBy(pages.get()));
    auto* near = dynamic_cast<CPerformanceGrid*>(pages->getPage(2)->getTabSheet());
    ASSERT_NE(nullptr, near);
    // Without a count above zero the comparisons below could pass on zeros alone.
    ASSERT_GT(ppResultG826NEs[kPort]->Read(0), 0u) << "the errored blocks reached G.826";
    auto text = [](uint32_t v) { return std::to_string(v); };
    // Row numbers follow the G.826 table: 1 ES, 2 SES, 4 BBE, 5 UAS, 6 EFS, 7 pass. Column 0 of a
    // pair is its count.
    EXPECT_EQ(text(ppResultG826NEs[kPort]->Read(0)), TextOf(near->getWidget(1, 0)));
    EXPECT_EQ(text(ppResultG826NSes[kPort]->Read(0)), TextOf(near->getWidget(2, 0)));
    EXPECT_EQ(text(ppResultG826NBbe[kPort]->Read(0)), TextOf(near->getWidget(4, 0)));
    EXPECT_EQ(text(ppResultG826NUas[kPort]->Read(0)), TextOf(near->getWidget(5, 0)));
    EXPECT_EQ(text(ppResultG826NEfs[kPort]->Read(0)), TextOf(near->getWidget(6, 0)));
    EXPECT_EQ(ppResultG826Pass[kPort]->Read(0) ? "Pass" : "Fail", TextOf(near->getWidget(7, 0)));
    auto* g821 = dynamic_cast<CPerformanceGrid*>(pages->getPage(0)->getTabSheet());
    ASSERT_NE(nullptr, g821);
    EXPECT_EQ(text(ppResultG821Es[kPort]->Read(0)), TextOf(g821->getWidget(1, 0)));
    EXPECT_EQ(text(ppResultG821Ses[kPort]->Read(0)), TextOf(g821->getWidget(2, 0)));
    EXPECT_EQ(text(ppResultG821As[kPort]->Read(0)), TextOf(g821->getWidget(3, 0)));
    EXPECT_EQ(text(ppResultG821Uas[kPort]->Read(0)), TextOf(g821->getWidget(4, 0)));
    EXPECT_EQ(text(ppResultG821Efs[kPort]->Read(0)), TextOf(g821->getWidget(5, 0)));

    auto tab = Shown<CHistogramTab>();
    // The CRC page is not the first one offered, so it has to be chosen by a command. The check
    // after the pump makes sure that it is current before its bins are read.
    tab->onCommand(24, 0x2003, nullptr);
    pump();
    ASSERT_EQ(24, tab->getCurrentIndex());
    tick();
    // The bins have to add up to the total count, wherever in time the errors fell. The check for
    // a count above zero keeps an empty histogram from passing.
    uint64_t sum = 0;
    for (int bin = 0; bin < CHistogramSheet::BINS; ++bin)
        sum += tab->getSheet(24)->getBin(bin);
    ASSERT_GT(ppResult2MCrcErrCnt[kPort]->Read(0), 0u);
    EXPECT_EQ(ppResult2MCrcErrCnt[kPort]->Read(0), sum);
}

}  // namespace
