// The edition's pattern lists on the engine: the current row for every
// engine state, what each choice writes (and what it leaves), the rows the
// engine refuses, and the read-only twins' texts as drawn and printed.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "module-ui/wexa/CWexaPrbsParameter.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// The pattern rows as the lists give them: text and engine value.
struct SPattern {
    // Doubles as the scoped trace name, so a failing row names itself in the test output.
    const char* text;
    // The engine's number for the pattern, which is unrelated to the row: "1010" is the first
    // pattern row but has the value 7, and "2^31-1" has the value 0 yet stands twelfth.
    int value;
};
// The order here is the order of the rows, and the tests turn an index into a row by adding the
// rows that come before the patterns: two for the receiver (Auto, Live) and one for the
// transmitter (Thru). QRSS has index 7, so it is receiver row 9 and transmitter row 8, while the
// engine stores 12 for it. Moving an entry therefore shifts the literal row numbers used in the
// tests below.
const SPattern kPatterns[] = {
    {"1010", 7},      {"All 1s", 8},    {"All 0s", 9},    {"1100", 10},     {"1IN8", 15},      {"2IN8", 16},
    {"3in24", 11},    {"QRSS", 12},     {"DALY", 13},     {"NET55", 17},    {"OCT55", 18},     {"2^31-1", 0},
    {"2^23-1", 1},    {"2^20-1", 2},    {"2^15-1", 3},    {"2^11-1", 4},    {"2^9-1", 5},      {"2^7-1", 6},
    {"User", 14},     {"User32 1", 19}, {"User32 2", 20}, {"User32 3", 21}, {"User32 4", 22},  {"User32 5", 23},
    {"User32 6", 24}, {"User32 7", 25}, {"User32 8", 26}, {"User32 9", 27}, {"User32 10", 28},
};
// Comes to 29, which gives the 31 receiver rows (29 + 2) and the 30 transmitter rows (29 + 1) that
// the size checks state as literals.
constexpr int kPatternCount = sizeof kPatterns / sizeof kPatterns[0];

// A stand-alone engine rule that lets a test make chosen pattern values unacceptable. It attaches
// itself to the parameter for as long as it lives, so the parameter must outlive it.
class CPatternRefusal : public CRule {
public:
    explicit CPatternRefusal(CEnumParameter* p) : CRule("pattern refused"), m_p(p) { p->Register(this); }
    // Detaches the rule again, because the parameter belongs to the engine and stays in use after
    // a rule local to one test has gone.
    ~CPatternRefusal() override { m_p->Unregister(this); }
    // Judges the proposed value through ReadNew, not the committed one, so a refused value is
    // turned down before it takes effect. An empty set accepts everything.
    bool Vote(uint8_t group) override { return refused.count(m_p->ReadNew(group)) == 0; }
    // Holds engine values and not rows: 12 bars QRSS, which is receiver row 9. It is public so
    // that a test can change the refusals while the rule stays registered.
    std::set<int> refused;

private:
    CEnumParameter* m_p;
};

// Gives the tests the five engine parameters behind the two lists, and helpers that put the engine
// in a known state. The lists under test are built in each test on these same parameters, so a
// helper's write is what the list then has to show.
class PrbsLists : public WexaFrame {
protected:
    void SetUp() override
    {
        // The base comes first, since the lines after it already write and look up engine
        // parameters.
        WexaFrame::SetUp();
        // The automatic flag lives only in the edition's modes.
        ASSERT_TRUE(Write([&] { Enum("WEXA:MODE")->Write(1, 0); }));
        m_auto = ppParamRxPrbsAuto[0];
        m_oos = ppParamRxPrbsOos[0];
        m_pattern = ppParamRxPrbsPatt[0];
        m_thru = ppParamTx1M5Thru[0];
        m_txPattern = ppParamTxPrbsPatt[0];
        // A missing parameter stops here; a fatal failure in SetUp keeps the test body from
        // running with a null pointer.
        ASSERT_TRUE(m_auto && m_oos && m_pattern && m_thru && m_txPattern);
        // Thru needs a framed DS1 transmitter timed from the receiver.
        ThruAllowed(true);
    }
    // Puts the transmitter in a state where thru is possible (framing 2) or impossible (framing 0,
    // unframed). The ASSERT in each stage returns from this helper only, so a refused stage skips
    // the later ones but the calling test goes on with a failure recorded.
    void ThruAllowed(bool allowed)
    {
        ASSERT_TRUE(Write([&] {
            for (const char* key : {"RX:RATE:HI", "TX:RATE:HI"})
                Enum(key)->Write(3, 0);
            for (const char* key : {"RX:RATE:LO", "TX:RATE:LO"})
                Enum(key)->Write(5, 0);
        }));
        ASSERT_TRUE(Write([&] {
            // Framing and thru change in one write, so the unframed case does not keep a thru left
            // on by an earlier step.
            Enum("TX:PDH:1M5:FRAM")->Write(allowed ? 2 : 0, 0);
            m_thru->Write(false, 0);
        }));
        // The clock source is written last, after rate and framing; 2 times the transmitter from
        // the receiver, the remaining condition for thru.
        ASSERT_TRUE(Write([&] { Enum("TX:PDH:1M5:CLK:SRC")->Write(2, 0); }));
    }
    static CEnumParameter* Enum(const char* key)
    {
        // The cast gives null for a parameter of another type, and callers use the result at once,
        // so a key passed here must name an enum parameter.
        return dynamic_cast<CEnumParameter*>(ppParameterManager[0]->Find(key));
    }
    // Receiver: automatic flag, out of service, pattern.
    void Rx(bool automatic, bool outOfService, int pattern)
    {
        // The three values go in as one write, so a test sets the whole receiver state in one
        // step. The pattern is an engine value, not a row.
        ASSERT_TRUE(Write([&] {
            m_auto->Write(automatic, 0);
            m_oos->Write(outOfService, 0);
            m_pattern->Write(pattern, 0);
        }));
    }
    void Tx(bool thru, int pattern)
    {
        // The pattern is written even with thru on, which lets a test check that thru hides the
        // pattern without losing it.
        ASSERT_TRUE(Write([&] {
            m_thru->Write(thru, 0);
            m_txPattern->Write(pattern, 0);
        }));
    }
    // These five pointers are borrowed from the engine's per-port tables at index 0; the fixture
    // does not delete them.
    CBoolParameter* m_auto = nullptr;
    CBoolParameter* m_oos = nullptr;
    CEnumParameter* m_pattern = nullptr;
    CBoolParameter* m_thru = nullptr;
    CEnumParameter* m_txPattern = nullptr;
};

TEST_F(PrbsLists, RowsAndTheirTexts)
{
    CWexaPrbsParameter rx(m_auto, m_oos, m_pattern, "Test Pattern", nullptr);
    CWexaTxPrbsParameter tx(m_thru, m_txPattern, "Test Pattern", nullptr);
    // 29 patterns plus Auto and Live make 31; the transmitter list has Thru as its single extra
    // row, hence 30.
    ASSERT_EQ(31, rx.getListSize());
    ASSERT_EQ(30, tx.getListSize());
    EXPECT_STREQ("Auto", rx.getItemName(0));
    EXPECT_STREQ("Live", rx.getItemName(1));
    EXPECT_STREQ("Thru", tx.getItemName(0));
    for (int i = 0; i < kPatternCount; ++i) {
        SCOPED_TRACE(kPatterns[i].text);
        EXPECT_STREQ(kPatterns[i].text, rx.getItemName(i + 2));
        EXPECT_STREQ(kPatterns[i].text, tx.getItemName(i + 1));
    }
    // Row 30 is the last, so 31 is the first index past the end, and the list answers it with
    // null.
    EXPECT_EQ(nullptr, rx.getItemName(31));
}

TEST_F(PrbsLists, TheCurrentRowFollowsTheEngine)
{
    CWexaPrbsParameter rx(m_auto, m_oos, m_pattern, "Test Pattern", nullptr);
    CWexaPrbsParameterResult rxResult(m_auto, m_oos, m_pattern, "RX Pattern", nullptr);
    CWexaTxPrbsParameter tx(m_thru, m_txPattern, "Test Pattern", nullptr);
    CWexaTxPrbsParameterResult txResult(m_thru, m_txPattern, "TX Pattern", nullptr);
    // Walks each pattern through the flag combinations to pin the precedence: the automatic flag
    // decides first, then in service or not, and the pattern counts only when the flag is off and
    // the receiver is out of service. For QRSS (index 7, value 12) that state gives row 9, and the
    // transmitter without thru gives row 8.
    for (int i = 0; i < kPatternCount; ++i) {
        const SPattern& p = kPatterns[i];
        SCOPED_TRACE(p.text);
        Rx(false, true, p.value);
        EXPECT_EQ(i + 2, rx.getCurrentId());
        // The read-only twin is built on the same parameters and has to agree with the list on the
        // row, although it draws different text.
        EXPECT_EQ(i + 2, rxResult.getCurrentId());
        Rx(false, false, p.value);
        EXPECT_EQ(1, rx.getCurrentId()) << "Live, whatever the pattern";
        Rx(true, true, p.value);
        EXPECT_EQ(0, rx.getCurrentId()) << "Auto whenever the flag is on";
        Rx(true, false, p.value);
        EXPECT_EQ(0, rx.getCurrentId());
        Tx(false, p.value);
        EXPECT_EQ(i + 1, tx.getCurrentId());
        EXPECT_EQ(i + 1, txResult.getCurrentId());
        // Thru takes row 0 whatever pattern is stored underneath it.
        Tx(true, p.value);
        EXPECT_EQ(0, tx.getCurrentId());
    }
}

TEST_F(PrbsLists, EachReceiverChoiceWritesItsGivenValuesOnly)
{
    CWexaPrbsParameter rx(m_auto, m_oos, m_pattern, "Test Pattern", nullptr);
    // The first three values are the engine state before the choice, then come the row chosen and
    // what writeValue returns, and the last three are the state afterwards. For "QRSS from Live"
    // the engine starts at (off, in service, 5); row 9 is index 7, so the pattern becomes 12 and
    // out of service goes on.
    const struct {
        const char* name;
        bool automatic, outOfService;
        int pattern;
        int row;
        // False covers two outcomes, a row that is already current and a row outside the list. In
        // both the engine state must stay as it was.
        bool written;
        bool automaticAfter, outOfServiceAfter;
        int patternAfter;
    } cases[] = {
        {"Live from QRSS: pattern kept", false, true, 12, 1, true, false, false, 12},
        {"Auto from Live: only the flag", false, false, 12, 0, true, true, false, 12},
        {"Auto from 2^9-1", false, true, 5, 0, true, true, true, 5},
        {"QRSS from Live", false, false, 5, 9, true, false, true, 12},
        {"User32 10 from Auto", true, true, 5, 30, true, false, true, 28},
        {"Live from Auto out of service", true, true, 5, 1, true, false, false, 5},
        {"the current pattern row", false, true, 12, 9, false, false, true, 12},
        {"Live while live", false, false, 3, 1, false, false, false, 3},
        {"Auto while automatic", true, false, 3, 0, false, true, false, 3},
        {"beyond the list", false, true, 3, 31, false, false, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its full starting state, so the result of the previous case does not
        // matter and cases can be reordered.
        Rx(c.automatic, c.outOfService, c.pattern);
        EXPECT_EQ(c.written, rx.writeValue(c.row));
        EXPECT_EQ(c.automaticAfter, m_auto->Read(0));
        EXPECT_EQ(c.outOfServiceAfter, m_oos->Read(0));
        EXPECT_EQ(c.patternAfter, m_pattern->Read(0));
    }
}

TEST_F(PrbsLists, EachTransmitterChoiceWritesItsGivenValuesOnly)
{
    CWexaTxPrbsParameter tx(m_thru, m_txPattern, "Test Pattern", nullptr);
    // Same layout as the receiver's table with thru in place of the two flags. Row 3 is index 2
    // here, "All 0s", so "a pattern ends thru" goes from (on, 12) to (off, 9).
    const struct {
        const char* name;
        bool thru;
        int pattern;
        int row;
        bool written;
        bool thruAfter;
        int patternAfter;
    } cases[] = {
        {"Thru keeps the pattern", false, 12, 0, true, true, 12},
        {"a pattern ends thru", true, 12, 3, true, false, 9},
        {"the current row", false, 9, 3, false, false, 9},
        {"Thru while thru", true, 4, 0, false, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tx(c.thru, c.pattern);
        EXPECT_EQ(c.written, tx.writeValue(c.row));
        EXPECT_EQ(c.thruAfter, m_thru->Read(0));
        EXPECT_EQ(c.patternAfter, m_txPattern->Read(0));
    }
    // An unframed transmitter cannot pass the line through.
    ThruAllowed(false);
    // Has the list work out its choices again now that framing rules thru out; 30 rows less Thru
    // leaves 29.
    tx.CreateData();
    ASSERT_EQ(29, tx.getChoiceCount());
    // A choice's id is its row number and not its position, so the first one offered is 1 once row
    // 0 is missing.
    EXPECT_EQ(1, tx.getChoices()[0].id);
    // Refused as a direct write as well, not merely absent from the choices.
    EXPECT_FALSE(tx.writeValue(0));
    EXPECT_FALSE(m_thru->Read(0));
}

TEST_F(PrbsLists, ARowTheEngineRefusesIsNotOfferedNorWritten)
{
    CPatternRefusal refusal(m_pattern);
    // These are the engine values of QRSS and "User32 10", which sit at rows 9 and 30.
    refusal.refused = {12, 28};
    CWexaPrbsParameter rx(m_auto, m_oos, m_pattern, "Test Pattern", nullptr);
    // Starts from 2^15-1, a value outside the refused set, so this write itself passes the rule.
    Rx(false, true, 3);
    rx.CreateData();
    std::vector<int> offered;
    for (int i = 0; i < rx.getChoiceCount(); ++i)
        offered.push_back(rx.getChoices()[i].id);
    std::vector<int> expected;
    // Builds the expected ids from 0 to 30 without the two refused rows, 29 in all; comparing
    // whole vectors also pins their order and rules out duplicates.
    for (int i = 0; i < 31; ++i)
        if (i != 9 && i != 30)
            expected.push_back(i);
    EXPECT_EQ(expected, offered);
    EXPECT_FALSE(rx.HasDataChanged()) << "the trials leave nothing behind";
    EXPECT_EQ(3, m_pattern->Read(0));
    EXPECT_FALSE(rx.writeValue(9));
    // A refused choice has to leave the complete state alone: the pattern stays 3 and the receiver
    // stays out of service.
    EXPECT_EQ(3, m_pattern->Read(0));
    EXPECT_TRUE(m_oos->Read(0));
    refusal.refused = {};
    // No engine value differs from when the choices were made; only the rule has become more
    // lenient. The list must therefore compare what the engine would accept now with what it
    // offered, and not just the stored values.
    EXPECT_TRUE(rx.HasDataChanged());
}

TEST_F(PrbsLists, TheReadOnlyTwinsShowAndPrint)
{
    CWexaPrbsParameterResult rx(m_auto, m_oos, m_pattern, "RX Pattern", nullptr);
    const struct {
        bool automatic, outOfService;
        int pattern;
        // With the automatic flag on, the twin adds what is in force after a slash, "Auto/QRSS",
        // where the selectable list has a plain "Auto" row.
        const char* text;
    } forms[] = {
        {true, false, 12, "Auto/Live"}, {true, true, 12, "Auto/QRSS"}, {false, true, 8, "All 1s"},
        {false, true, 21, "User32 3"},  {false, false, 12, "Live"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.text);
        Rx(f.automatic, f.outOfService, f.pattern);
        const widgetstest::SRender r = widgetstest::render(&rx, m_frame);
        EXPECT_EQ(f.text, r.text);
        EXPECT_EQ(PIXEL_lightwhite, r.box);
        EXPECT_EQ(PIXEL_black, r.ink);
    }
    // The receiver's twin prints nothing, even though it has just drawn "Live". Each capture must
    // be ended by its Get call before another begins, as googletest permits one stdout capturer at
    // a time.
    testing::internal::CaptureStdout();
    rx.onPrint();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());

    CWexaTxPrbsParameterResult tx(m_thru, m_txPattern, "TX Pattern", nullptr);
    // Both passes store DALY (13), so the first shows that thru covers the pattern and the second
    // that the pattern is still there. make_pair turns the literals into pointers, giving the list
    // one element type.
    for (const auto& c : {std::make_pair(true, "Thru"), std::make_pair(false, "DALY")}) {
        SCOPED_TRACE(c.second);
        Tx(c.first, 13);
        const widgetstest::SRender r = widgetstest::render(&tx, m_frame);
        EXPECT_EQ(c.second, r.text);
        EXPECT_EQ(PIXEL_black, r.ink);
        testing::internal::CaptureStdout();
        tx.onPrint();
        // Unlike the receiver's twin, this one does print: a tab and then the text that was drawn.
        EXPECT_EQ(std::string("\t") + c.second, testing::internal::GetCapturedStdout());
    }
}

}  // namespace
