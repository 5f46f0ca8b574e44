// The summary items on the kit's screen, with results and parameters owned
// by the test: the state over (valid, suppressed, current, count) of one
// and two records, the texts and colours of each state, the external
// clock's texts by the transmitter's clock input, and the printed lines.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/results/summary/CGuiSummaryResult.h"
#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using widgetstest::render;
using widgetstest::SRender;

constexpr uint8_t kGroup = 0;

// One record as the case sets it up.
struct SRecord {
    // current and count are written only when their valid flags are true, while the suppressed
    // flags are set either way. In the case "current clean, count invalid" the 5 is therefore
    // never stored.
    bool curValid, curSuppressed, current;
    bool cntValid, cntSuppressed;
    uint64_t count;
};

// The results of a case and the record arrays over them, ended by a null record.
class CRecords {
public:
    // Makes one current and two counts for each record, so the same case runs as an alarm with a
    // 32-bit count and as an error with a 64-bit one, both over the same current. The arrays hold
    // raw pointers to results this object owns, so it must outlive the items and bars that use
    // them; the tests declare it first for that.
    explicit CRecords(const std::vector<SRecord>& records)
    {
        for (const SRecord& r : records) {
            auto* cur = new CBoolResult(nullptr, "T:CUR", false);
            auto* cnt32 = new CUint32Result(nullptr, "T:CNT", false);
            auto* cnt64 = new CUint64Result(nullptr, "T:CNT", false);
            if (r.curValid)
                cur->Write(r.current, kGroup);
            cur->WriteSuppressed(r.curSuppressed, kGroup);
            if (r.cntValid) {
                // The cast keeps the low 32 bits. The counts in the cases are tiny, so both kinds
                // see the same number.
                cnt32->Write(static_cast<uint32_t>(r.count), kGroup);
                cnt64->Write(r.count, kGroup);
            }
            cnt32->WriteSuppressed(r.cntSuppressed, kGroup);
            cnt64->WriteSuppressed(r.cntSuppressed, kGroup);
            m_cur.emplace_back(cur);
            m_cnt32.emplace_back(cnt32);
            m_cnt64.emplace_back(cnt64);
            alarms.push_back({cur, cnt32});
            errors.push_back({cur, cnt64});
        }
        // The judging functions get a pointer without a length, so this null record is what ends
        // their walk. It is there even when the case has no records.
        alarms.push_back({nullptr, nullptr});
        errors.push_back({nullptr, nullptr});
    }
    std::vector<sSummaryAlarmResult> alarms;
    std::vector<sSummaryErrorResult> errors;

private:
    std::vector<std::unique_ptr<CBoolResult>> m_cur;
    std::vector<std::unique_ptr<CUint32Result>> m_cnt32;
    std::vector<std::unique_ptr<CUint64Result>> m_cnt64;
};

constexpr SRecord kInvalid{false, false, false, false, false, 0};
constexpr SRecord kClean{true, false, false, true, false, 0};
// Has a count of 1 as well, so the present state has to win over history.
constexpr SRecord kPresent{true, false, true, true, false, 1};
// Clean now with 7 counted before: history on the screen, yet OK in print, which looks at the
// current results only.
constexpr SRecord kEarlier{true, false, false, true, false, 7};

struct SStateCase {
    const char* what;
    std::vector<SRecord> records;
    int state;
    int printed;  // the first pass alone
};

// In the case with a held count of 9, the held current is passed over and the count gives history;
// the first pass alone has nothing to use and gives SUMMARY_NONE. With 0 counted and the current
// still held, there is neither an alarm nor a clean record, so both are SUMMARY_NONE. A held
// record with nothing counted does not spoil a clean one beside it: together they are OK.
const std::vector<SStateCase> kStateCases = {
    {"nothing valid: not measured", {kInvalid}, SUMMARY_NONE, SUMMARY_NONE},
    {"valid and clean: OK", {kClean}, SUMMARY_OK, SUMMARY_OK},
    {"present now", {kPresent}, SUMMARY_PRESENT, SUMMARY_PRESENT},
    {"counted earlier: history", {kEarlier}, SUMMARY_HISTORY, SUMMARY_OK},
    {"held by a higher alarm, its count stands: history",
     {{true, true, true, true, true, 9}},
     SUMMARY_HISTORY,
     SUMMARY_NONE},
    {"held by a higher alarm with nothing counted: not measured, never OK",
     {{true, true, true, true, false, 0}},
     SUMMARY_NONE,
     SUMMARY_NONE},
    {"a clean current beside its held count of 0: OK", {{true, false, false, true, true, 0}}, SUMMARY_OK, SUMMARY_OK},
    {"a held count of 0 and its current held: not measured",
     {{true, true, false, true, true, 0}},
     SUMMARY_NONE,
     SUMMARY_NONE},
    {"current invalid, count valid: history", {{false, false, false, true, false, 3}}, SUMMARY_HISTORY, SUMMARY_NONE},
    {"current clean, count invalid: OK", {{true, false, false, false, false, 5}}, SUMMARY_OK, SUMMARY_OK},
    {"present in the second beats history in the first", {kEarlier, kPresent}, SUMMARY_PRESENT, SUMMARY_PRESENT},
    {"present in the first", {kPresent, kInvalid}, SUMMARY_PRESENT, SUMMARY_PRESENT},
    {"history in the second", {kClean, kEarlier}, SUMMARY_HISTORY, SUMMARY_OK},
    {"a held record beside a clean one: OK", {{true, true, false, true, false, 0}, kClean}, SUMMARY_OK, SUMMARY_OK},
    {"a held record's count beside a clean record: history",
     {{true, true, true, true, true, 4}, kClean},
     SUMMARY_HISTORY,
     SUMMARY_OK},
    {"two invalid records", {kInvalid, kInvalid}, SUMMARY_NONE, SUMMARY_NONE},
};

TEST(SummaryState, EachCaseOfOneAndTwoRecordsForBothKinds)
{
    for (const SStateCase& c : kStateCases) {
        SCOPED_TRACE(c.what);
        CRecords records(c.records);
        EXPECT_EQ(c.state, SummaryState(records.alarms.data()));
        EXPECT_EQ(c.state, SummaryState(records.errors.data()));
        EXPECT_EQ(c.printed, SummaryCurrentState(records.alarms.data()));
        EXPECT_EQ(c.printed, SummaryCurrentState(records.errors.data()));
    }
}

TEST(SummaryState, AnEmptyListIsNotMeasured)
{
    // Only the closing record: with no result to judge the state is not measured, rather than OK.
    sSummaryAlarmResult end{nullptr, nullptr};
    EXPECT_EQ(SUMMARY_NONE, SummaryState(&end));
}

// The item judges a count whose current result is not valid; the verdict
// bar skips that record.
TEST(SummaryState, ACountWithAnInvalidCurrentTurnsTheItemYellowAndLeavesTheBarNotMeasured)
{
    CRecords records({{false, false, false, true, false, 3}});
    EXPECT_EQ(SUMMARY_HISTORY, SummaryState(records.alarms.data()));
    CGuiBigOkResult bar(0, "");
    bar.AddResult(records.alarms.data());
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, bar.IsOk());
    // Undoes AddResult() while the record array still exists.
    bar.RemoveResult(records.alarms.data());
}

class SummaryItems : public widgetstest::PageFixture {
protected:
    SRender Render(CGuiSummaryResult* item)
    {
        item->setLabelWidth(118);
        return render(item, m_page);
    }
    // Returns exactly what onPrint() writes to stdout. The first flush keeps earlier buffered text
    // out of the capture; the second moves the printed text into it before it is read.
    std::string Printed(CGuiObject* item)
    {
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        item->onPrint();
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    }
};

struct SLook {
    const char* what;
    SRecord record;
    const char* alarmText;
    const char* errorText;
    // A function rather than a value: MiniGUI sets up its PIXEL_ colours as it starts, while this
    // table is initialised before the tests run. The call reads the colour when the screen is up.
    gal_pixel (*ink)();
};

gal_pixel red()
{
    return PIXEL_red;
}
gal_pixel yellow()
{
    return PIXEL_yellow;
}
gal_pixel green()
{
    return PIXEL_green;
}
gal_pixel black()
{
    return PIXEL_black;
}

const SLook kLooks[] = {
    {"not measured", kInvalid, "*", "*", black},
    {"present", kPresent, "Alarm", "Error", red},
    {"history", kEarlier, "Alarms detected", "Errors detected", yellow},
    {"OK", kClean, "OK", "OK", green},
};

TEST_F(SummaryItems, EachStateShowsItsTextInItsColourOnWhite)
{
    for (const SLook& look : kLooks) {
        SCOPED_TRACE(look.what);
        CRecords records({look.record});
        CGuiSummaryAlarmResult alarm(nullptr, "LOS Alarm", records.alarms.data(), nullptr, 0);
        const SRender a = Render(&alarm);
        EXPECT_EQ(look.alarmText, a.text);
        EXPECT_EQ(look.ink(), a.ink);
        EXPECT_EQ(PIXEL_lightwhite, a.box);
        CGuiSummaryErrorResult error(nullptr, "SDH Errors", records.errors.data(), nullptr, 0);
        const SRender e = Render(&error);
        EXPECT_EQ(look.errorText, e.text);
        EXPECT_EQ(look.ink(), e.ink);
    }
}

TEST_F(SummaryItems, TheTextColourIsBlackAgainAfterDrawing)
{
    // A present record is drawn in red, so there is a colour to put back.
    CRecords records({kPresent});
    CGuiSummaryAlarmResult alarm(nullptr, "LOS Alarm", records.alarms.data(), nullptr, 0);
    alarm.setLabelWidth(118);
    ASSERT_EQ(1, alarm.createWindow(0, 0, 300, 27, 77, m_page));
    pump();
    {
        // Blue is set first, so black afterwards shows that onDraw() put it there and did not just
        // leave the colour alone. The block ends the device context before the window is
        // destroyed.
        CDC dc(&alarm, 0);
        dc.setTextColor(PIXEL_blue);
        alarm.onDraw(&dc);
        EXPECT_EQ(PIXEL_black, dc.getTextColor());
    }
    EXPECT_EQ(SUMMARY_PRESENT, alarm.getState());
    alarm.destroyWindow(0);
    pump();
}

TEST_F(SummaryItems, PrintingGivesTheLabelAndTheCurrentStateOnly)
{
    // These are exact matches: an item prints its label, a tab and its state with no line end. The
    // newline after each row appears only in the grid's printout.
    struct {
        SRecord record;
        const char* alarm;
        const char* error;
    } cases[] = {
        {kInvalid, "LOS Alarm\t*", "SDH Errors\t*"},
        {kClean, "LOS Alarm\tOK", "SDH Errors\tOK"},
        {kPresent, "LOS Alarm\tAlarm", "SDH Errors\tError"},
        {kEarlier, "LOS Alarm\tOK", "SDH Errors\tOK"},  // no history printed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alarm);
        CRecords records({c.record});
        CGuiSummaryAlarmResult alarm(nullptr, "LOS Alarm", records.alarms.data(), nullptr, 0);
        CGuiSummaryErrorResult error(nullptr, "SDH Errors", records.errors.data(), nullptr, 0);
        EXPECT_EQ(c.alarm, Printed(&alarm));
        EXPECT_EQ(c.error, Printed(&error));
        // Uses the same records as the two items above, so a present alarm, which they do print,
        // is among the cases that must stay silent here.
        CGuiSummaryExtClkResult clock(0, nullptr, "Ext Clk Sync", records.alarms.data(), nullptr, 0);
        EXPECT_EQ("", Printed(&clock)) << "the external clock prints nothing";
    }
}

// ppParamTxClkExtPort of port 0 replaced by one of the test's own with a
// third value, restored afterwards.
class SummaryExtClock : public SummaryItems {
protected:
    void SetUp() override
    {
        SummaryItems::SetUp();
        // The pointer in the slot is swapped and the parameter it pointed to is left alone.
        // Whatever was there, null included, is kept for TearDown().
        m_before = ppParamTxClkExtPort[0];
        ppParamTxClkExtPort[0] = &m_input;
    }
    void TearDown() override
    {
        // m_input dies with the fixture, so the slot has to stop pointing at it before then.
        ppParamTxClkExtPort[0] = m_before;
        SummaryItems::TearDown();
    }
    // Runs one whole parameter change: the write is put to the vote and carried out by Execute(),
    // or taken back by Recover() when refused. Reading the value back confirms that the change
    // took effect, so true means the input really is the one asked for.
    bool Input(int32_t value)
    {
        m_manager.StartWrite(0);
        m_input.Write(value, 0);
        if (!m_manager.Vote(0)) {
            m_manager.Recover(0);
            return false;
        }
        m_manager.Execute(0);
        return m_input.Read(0) == value;
    }

    // The order of these members matters: the manager takes the logger's address and the parameter
    // takes the manager's. Destruction runs the other way, the parameter first.
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CEnumParameter m_input{&m_manager, 3, nullptr, nullptr, nullptr, 0};
    CEnumParameter* m_before = nullptr;
};

TEST_F(SummaryExtClock, ThePresentTextNamesTheInputAndAnotherInputDrawsNone)
{
    // The input is named only in the text of a present loss; history, OK and not measured read as
    // they do for a plain alarm item. Input 2 draws nothing, whether the record is present or
    // clean, and a null ink marks those cases.
    const struct {
        int32_t input;
        SRecord record;
        const char* text;
        gal_pixel (*ink)();
    } cases[] = {
        {0, kPresent, "RX2 Unbal loss of clock sync", red},
        {1, kPresent, "RX2 Bal loss of clock sync", red},
        {2, kPresent, "", nullptr},
        {0, kEarlier, "Alarms detected", yellow},
        {1, kClean, "OK", green},
        {1, kInvalid, "*", black},
        {2, kClean, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.input) + " " + c.text);
        // Set before the item is built and drawn. It is an ASSERT because a refused change would
        // leave the earlier input in place, and the text would be compared with the wrong case.
        ASSERT_TRUE(Input(c.input));
        CRecords records({c.record});
        CGuiSummaryExtClkResult clock(0, nullptr, "Ext Clk Sync", records.alarms.data(), nullptr, 0);
        const SRender r = Render(&clock);
        EXPECT_EQ(c.text, r.text);
        // A null ink cannot be called, so those cases compare with the value render() reports when
        // no text was drawn.
        if (c.ink)
            EXPECT_EQ(c.ink(), r.ink);
        else
            EXPECT_EQ(0xFFFFFFFFu, r.ink) << "no text drawn";
    }
}

}  // namespace
