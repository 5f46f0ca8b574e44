// The edition's manual setup pages on the real engine: the Interface
// sheets' rows and pages by the signal's settings, paired rows writing both
// sides, the measurement sheet's rows by trigger and analysis and its jitter
// switch in the jitter test mode, the general switches, and the page that
// keeps exactly the shown tab's sheet.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CPrbsDWordParameter.h"
#include "module-ui/wexa/CBrennWexaSetupPage.h"
#include "module-ui/wexa/CWexaConfigureSetup.h"
#include "module-ui/wexa/CWexaMeasurementSetup.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CProgressParameters.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace wexatest;

namespace {

// True for a row the sheet really offers: not null, not the grid's shared placeholder, and valid
// at present. Null is tested first, so callers may pass the result of getRow unchecked.
bool shown(CGuiObject* row)
{
    return row && row != &CGuiObjectGrid::g_EvilParam && row->IsValid();
}

// A row with a null or empty title is given the name "<slots>", so that it still appears in the
// lists the tests compare. The row itself must not be null.
std::string caption(CGuiObject* row)
{
    return row->getTitle() && *row->getTitle() ? row->getTitle() : "<slots>";
}

// The captions of one page's shown rows in row order, so a comparison with a whole list also
// catches an extra or misplaced row.
std::vector<std::string> Shown(const CWexaConfigureSetup& sheet, int page)
{
    std::vector<std::string> out;
    for (int i = 0; i < sheet.getRowCount(page); ++i)
        if (shown(sheet.getRow(page, i)))
            out.push_back(caption(sheet.getRow(page, i)));
    return out;
}

// Slot numbers here count from 1 while getRow counts from 0: a shown getRow(13) is reported as 14.
std::vector<int> ShownSlots(const CWexaMeasurementSetup& sheet)
{
    std::vector<int> out;
    for (int i = 0; i < CWexaMeasurementSetup::ROWS; ++i)
        if (shown(sheet.getRow(i)))
            out.push_back(i + 1);
    return out;
}

// Refuses every transaction that touches the object.
class CRefusal : public CRule {
public:
    // Registers itself on construction and unregisters on destruction, so the refusal lasts
    // exactly as long as the object's scope. The parameter must outlive it.
    explicit CRefusal(CParameter* p) : CRule("refusal"), m_p(p) { p->Register(this); }
    ~CRefusal() override { m_p->Unregister(this); }
    bool Vote(uint8_t) override { return false; }

private:
    CParameter* m_p;
};

// Refuses a transaction that would give the object one value.
class CValueRefusal : public CRule {
public:
    CValueRefusal(CEnumParameter* p, int value) : CRule("value refusal"), m_p(p), m_value(value) { p->Register(this); }
    ~CValueRefusal() override { m_p->Unregister(this); }
    // ReadNew gives the value the transaction would set, not the present one. With m_value 5, a
    // pending 5 is refused and a pending 6 passes.
    bool Vote(uint8_t group) override { return m_p->ReadNew(group) != m_value; }

private:
    CEnumParameter* m_p;
    int m_value;
};

// Holds the vote of a transaction on the object until released (5 s at most).
class CHeldVote : public CRule {
public:
    explicit CHeldVote(CParameter* p) : CRule("held vote"), m_p(p) { p->Register(this); }
    ~CHeldVote() override
    {
        // Released before unregistering, so a vote still waiting can end at once and need not run
        // out its 5 s.
        release = true;
        m_p->Unregister(this);
    }
    // Blocks the thread that votes, so the transaction has to run on a worker: the test's own
    // thread is the one that sets release. After 5 s the vote passes anyway, which keeps a failed
    // test from hanging.
    bool Vote(uint8_t) override
    {
        voting = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!release && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    // Atomic because the test thread and the voting thread both use them. voting is never cleared
    // again; it tells that a vote has begun, not that one is still going on.
    std::atomic<bool> release{false}, voting{false};

private:
    CParameter* m_p;
};

// The values a choice offers, in its order.
std::vector<int> Offered(CGuiObject* row)
{
    // A row that is no choice gives an empty list, so a wrong row type shows up as a failed
    // comparison and not as a crash.
    std::vector<int> out;
    auto* choice = dynamic_cast<CGuiComboParameter*>(row);
    if (!choice)
        return out;
    for (int i = 0; i < choice->getChoiceCount(); ++i)
        out.push_back(choice->getChoices()[i].id);
    return out;
}

std::vector<std::string> OfferedNames(CGuiObject* row)
{
    std::vector<std::string> out;
    auto* choice = dynamic_cast<CGuiComboParameter*>(row);
    for (int i = 0; choice && i < choice->getChoiceCount(); ++i)
        out.push_back(choice->getChoices()[i].text);
    return out;
}

// Null stands both for a row without a condition and for one that is no parameter at all. A test
// that expects null has to check the row's type first, as the user word test does.
CBoolParameter* ConditionOf(CGuiObject* row)
{
    auto* p = dynamic_cast<CGuiParameter*>(row);
    return p ? p->getCondition() : nullptr;
}

class ManualSetup : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        // The test mode is a global string that the jitter test overwrites; TearDown puts it back
        // so that later tests start from the same mode.
        std::strcpy(m_saved, g_szSDH_testmode);
    }
    void TearDown() override
    {
        std::strcpy(g_szSDH_testmode, m_saved);
        WexaFrame::TearDown();
    }
    // The port in the mode, as its family page (the one the thread opens)
    // is reached.
    template <class TThread>
    void Mode(int mode)
    {
        // The id of the page that must be on top once the mode is reached; the last one serves the
        // modes not named here, such as the normal mode.
        const int family = mode == wexa::MODE_DS1     ? 41151
                           : mode == wexa::MODE_DS3   ? 41153
                           : mode == wexa::MODE_SONET ? 41155
                                                      : 41157;
        TThread* t = TThread::of(0);
        t->Request(0);
        t->Start(nullptr);
        // Waits for both the end of the thread and the arrival of its page, as either alone may
        // come first. An assertion that fails here leaves only this function, and the calling test
        // runs on.
        ASSERT_TRUE(PumpUntil([&] { return !t->IsRunning() && TopId() == family; }));
        ClosePopups();
        ASSERT_EQ(mode, ppParamWexaOperatingMode[0]->Read(0));
    }
    // Gives a sheet its window inside the frame. The sheets are mostly locals of the test, which
    // calls destroyWindow before the sheet goes out of scope.
    void Show(CWnd* sheet)
    {
        ASSERT_EQ(1, sheet->createWindow(0, 0, 800, 460, 201, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    char m_saved[64] = "";
};

TEST_F(ManualSetup, Ds1ClockSourceDecidesTheClockRows)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    struct SCase {
        const char* name;
        int source;
        bool offset;
    };
    const SCase cases[] = {{"Internal", 0, false}, {"Received", 2, false}, {"Offset", 3, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The source is written before the sheet is built, and each case builds its own sheet, so
        // no row state is carried over from the case before.
        ASSERT_TRUE(Write([&] { ppParamTx1M5ClkSrc[0]->Write(c.source, 0); }));
        CWexaDs1ConfigureSetup sheet(0);
        const std::vector<std::string> rows = Shown(sheet, 0);
        // Compares whole captions, so "Meas Clock Src" cannot pass for "Clock Src".
        const auto has = [&](const char* t) { return std::find(rows.begin(), rows.end(), t) != rows.end(); };
        EXPECT_EQ(c.offset, has("Clock Offset"));
        EXPECT_TRUE(has("DS1 Framing") && has("Line Code") && has("Clock Src") && has("Meas Clock Src"));
        EXPECT_FALSE(shown(sheet.getRow(0, 4))) << "Clock Port only with an external clock";
        EXPECT_FALSE(shown(sheet.getRow(0, 5))) << "Clock External only with an external clock";
        EXPECT_FALSE(shown(sheet.getRow(0, 6))) << "Aux Line Code only with a data clock";
    }
    // The transmitter refuses an external clock: nothing changes.
    ASSERT_TRUE(Write([] { ppParamTx1M5ClkSrc[0]->Write(0, 0); }));
    // The loop ended with source 3, so 0 was written first; a refused 1 must leave exactly that 0
    // behind.
    EXPECT_FALSE(Write([] { ppParamTx1M5ClkSrc[0]->Write(1, 0); }));
    EXPECT_EQ(0, ppParamTx1M5ClkSrc[0]->Read(0));
    CWexaDs1ConfigureSetup sheet(0);
    EXPECT_FALSE(shown(sheet.getRow(0, 4)));
    char nav[16] = "";
    EXPECT_EQ(1, sheet.getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("Configure", nav);
    EXPECT_STREQ("Hierarchy", sheet.getPageTitle());
    EXPECT_EQ(0, sheet.isWithToolBox());
}

TEST_F(ManualSetup, Ds1TimeslotPageOnlyWithChannels)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    struct SCase {
        const char* name;
        int rate;  // "RX:RATE:LO": 0 Nx56, 1 Nx64, 5 DS1
        std::vector<std::string> timeslots;
    };
    const SCase cases[] = {
        {"DS1", 5, {}}, {"Nx64", 1, {"Timeslot Selection", "<slots>"}}, {"Nx56", 0, {"Timeslot Selection", "<slots>"}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides change in one transaction. A refused rate is recorded as a failure and
        // skipped, so the other rates are still tried.
        if (!Write([&] {
                ppParamRxPdhLoRate[0]->Write(c.rate, 0);
                ppParamTxPdhLoRate[0]->Write(c.rate, 0);
            })) {
            ADD_FAILURE() << "rate refused";
            continue;
        }
        CWexaDs1ConfigureSetup sheet(0);
        ASSERT_EQ(3, sheet.getPageCount());
        // The row counts are the same for each rate, because rows that do not apply stay in the
        // sheet and are only not shown.
        EXPECT_EQ(14, sheet.getRowCount(0));
        EXPECT_EQ(28, sheet.getRowCount(1));
        EXPECT_EQ(4, sheet.getRowCount(2));
        EXPECT_EQ(c.timeslots, Shown(sheet, 2));
        Show(&sheet);
        // A page without a shown row gets no place in the grid: pageOf(2) is negative for DS1 and
        // at least 0 for the two channel rates.
        EXPECT_EQ(!c.timeslots.empty(), sheet.getGrid()->pageOf(2) >= 0) << "the timeslot page offered";
        EXPECT_EQ(0, sheet.getGrid()->pageOf(0));
        sheet.destroyWindow(0);
    }
}

TEST_F(ManualSetup, PairedFramingWritesBothSides)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    CWexaDs1ConfigureSetup sheet(0);
    Show(&sheet);
    auto* framing = dynamic_cast<CGuiDualEnumParameter*>(sheet.getRow(0, 0));
    ASSERT_NE(nullptr, framing);
    EXPECT_STREQ("DS1 Framing", framing->getTitle());
    // Two different values, so at least one of them is a real change whatever the framing was
    // before.
    for (int value : {1, 2}) {  // SF, ESF
        SCOPED_TRACE(value);
        ASSERT_TRUE(framing->setValue(value));
        EXPECT_EQ(value, ppParamRx1M5Framing[0]->Read(0));
        EXPECT_EQ(value, ppParamTx1M5Framing[0]->Read(0));
    }
    // The transmit side refused: neither side changes.
    {
        // Only the transmit side refuses; the receive side alone would take the 1. Both still
        // reading 2 afterwards, the loop's last value, shows that the pair is written in one
        // transaction.
        CRefusal refusal(ppParamTx1M5Framing[0]);
        EXPECT_FALSE(framing->setValue(1));
    }
    EXPECT_EQ(2, ppParamRx1M5Framing[0]->Read(0));
    EXPECT_EQ(2, ppParamTx1M5Framing[0]->Read(0));
    sheet.destroyWindow(0);
}

TEST_F(ManualSetup, PatternRowsFollowTheTransmitPattern)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    CWexaDs1ConfigureSetup sheet(0);
    // Transmit rows 0 to 13, receive rows 14 to 27.
    EXPECT_STREQ("TX", sheet.getRow(1, 0)->getTitle());
    EXPECT_STREQ("Test Pattern", sheet.getRow(1, 1)->getTitle());
    EXPECT_STREQ("Invert", sheet.getRow(1, 13)->getTitle());
    EXPECT_STREQ("RX", sheet.getRow(1, 14)->getTitle());
    EXPECT_TRUE(shown(sheet.getRow(1, 14))) << "the RX title always";
    // The expected value is read from the engine, so the check holds whether or not the mode
    // starts with a transmit pattern.
    EXPECT_EQ(ppParamTxPrbs[0]->Read(0), shown(sheet.getRow(1, 0)));
    EXPECT_EQ(ppParamTxPrbs[0]->Read(0), shown(sheet.getRow(1, 13)));
}

// The SONET operating mode decides whether the transmitter sends a pattern:
// the transmit title, user word and invert come and go with it, the
// receive title stays.
TEST_F(ManualSetup, SonetTransmitPatternRowsGoWithTheTransmitPattern)
{
    Mode<CSonetWexaSetupThread>(wexa::MODE_SONET);
    // Indexed by the pattern flag. Modes the engine refuses are skipped in the loop, so the check
    // at the end makes sure that both cases really occurred.
    bool seen[2] = {false, false};
    for (int mode = 0; mode < 4; ++mode) {  // "TX:THRU:MODE"
        SCOPED_TRACE(mode);
        if (!Write([&] { ppParamTxThroughMode[0]->Write(mode, 0); }))
            continue;
        const bool on = ppParamTxPrbs[0]->Read(0);
        seen[on] = true;
        CWexaSonetConfigureSetup sheet(0);
        EXPECT_EQ(on, shown(sheet.getRow(3, 0))) << "TX";
        EXPECT_EQ(on, shown(sheet.getRow(3, 13))) << "Invert";
        // Checked in one direction only: without the pattern the user word must be gone, while
        // nothing is claimed about it with the pattern on.
        if (!on) {
            EXPECT_FALSE(shown(sheet.getRow(3, 2))) << "the transmit user word";
        }
        EXPECT_TRUE(shown(sheet.getRow(3, 14))) << "RX";
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "a mode with and one without the transmit pattern";
}

TEST_F(ManualSetup, Ds3AndSonetSheetsHaveTheirPages)
{
    Mode<CDs3WexaSetupThread>(wexa::MODE_DS3);
    CWexaDs3ConfigureSetup ds3(0);
    ASSERT_EQ(4, ds3.getPageCount());
    const int ds3Rows[] = {13, 28, 3, 4};
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(ds3Rows[page], ds3.getRowCount(page)) << page;
    auto* rate = dynamic_cast<CGuiDualReorderEnumParameter*>(ds3.getRow(0, 8));
    ASSERT_NE(nullptr, rate);
    EXPECT_STREQ("Rate", rate->getTitle());
    Show(&ds3);
    EXPECT_TRUE(rate->isOffered(6)) << "DS3/45M";
    ds3.destroyWindow(0);

    // Built with the port still in the DS3 mode: the page and row counts, the captions and the
    // receive title do not need the SONET mode.
    CWexaSonetConfigureSetup sonet(0);
    ASSERT_EQ(4, sonet.getPageCount());
    const int sonetRows[] = {16, 15, 20, 28};
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(sonetRows[page], sonet.getRowCount(page)) << page;
    EXPECT_STREQ("Operating Mode", sonet.getRow(0, 0)->getTitle());
    EXPECT_STREQ("SONET Rate", sonet.getRow(0, 1)->getTitle());
    EXPECT_STREQ("RX", sonet.getRow(3, 14)->getTitle());
    EXPECT_TRUE(shown(sonet.getRow(3, 14)));
}

// Takes a string-table slot over for a test, as a language switch does,
// and gives the text back.
class CSlotText {
public:
    // Writes into the table's own storage, so the new text must fit into the slot. The old text is
    // copied in the initialiser list, before the body overwrites it.
    CSlotText(const char* slot, const char* text) : m_slot(const_cast<char*>(slot)), m_saved(slot)
    {
        std::strcpy(m_slot, text);
    }
    ~CSlotText() { std::strcpy(m_slot, m_saved.c_str()); }

private:
    char* m_slot;
    std::string m_saved;
};

TEST_F(ManualSetup, Ds1ClockRowsAreBoundToTheirFlags)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    CWexaDs1ConfigureSetup sheet(0);
    // Each flag governs its own rows: 4 to 6 belong to the transmit clock, 11 to 13 repeat the
    // same captions for the measurement clock. The captions alone could not tell the two groups
    // apart.
    const struct {
        int slot;
        const char* caption;
        CBoolParameter* condition;
    } rows[] = {
        {4, "Clock Port", ppParamTx1M5ClkSrcExt[0]},       {5, "Clock External", ppParamTx1M5ClkSrcExt[0]},
        {6, "Aux Line Code", ppParamTx1M5ClkSrcExtAux[0]}, {11, "Clock Port", ppParamTxMeasClkSrcExt[0]},
        {12, "Clock External", ppParamTxMeasClkSrcExt[0]}, {13, "Aux Line Code", ppParamTxMeasClkSrcExtAux[0]},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.slot);
        ASSERT_NE(nullptr, sheet.getRow(0, r.slot));
        EXPECT_STREQ(r.caption, sheet.getRow(0, r.slot)->getTitle());
        ASSERT_NE(nullptr, r.condition);
        // The binding is compared as well as the visibility, because with all flags off a row
        // bound to the wrong flag would be hidden just the same.
        EXPECT_EQ(r.condition, ConditionOf(sheet.getRow(0, r.slot)));
        EXPECT_EQ(r.condition->Read(0), shown(sheet.getRow(0, r.slot)));
    }
    // The offset number shows by the engine's validity of the offset alone.
    EXPECT_EQ(ppParamTx1M5ClkSrcOff[0]->Read(0), shown(sheet.getRow(0, 3)));
}

TEST_F(ManualSetup, Ds3RateOffersDs3FirstAndSkipsRefusedValuesInOrder)
{
    Mode<CDs3WexaSetupThread>(wexa::MODE_DS3);
    const std::vector<int> order = {6, 5, 0, 1, 2, 3, 4, 7};
    // True if the list keeps the given order, with gaps allowed. For {6, 0} k goes from 0 to 1,
    // skips the 5, finds the 0 at 2 and ends at 3. For {5, 6} the 5 leaves k at 2, no 6 follows, k
    // reaches 8 and the result is false.
    const auto inOrder = [&](const std::vector<int>& got) {
        size_t k = 0;
        for (int v : got) {
            while (k < order.size() && order[k] != v)
                ++k;
            if (k++ == order.size())
                return false;
        }
        return true;
    };
    // Outlives the first sheet, as the unrestricted list is the base for what is expected under
    // the refusal.
    std::vector<int> all;
    {
        CWexaDs3ConfigureSetup sheet(0);
        Show(&sheet);
        all = Offered(sheet.getRow(0, 8));
        // An assertion, because the next lines read the first two entries.
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(6, all[0]);
        EXPECT_EQ(5, all[1]);
        EXPECT_TRUE(inOrder(all));
        const std::vector<std::string> names = OfferedNames(sheet.getRow(0, 8));
        EXPECT_EQ("DS3/45M", names[0]);
        EXPECT_EQ("DS3/45M - Muxed DS1/1.5M", names[1]);
        sheet.destroyWindow(0);
    }
    // The transmit side refuses the muxed DS1: the pair's trial skips it and
    // the rest keep their places.
    CValueRefusal refusal(ppParamTxPdhLoRate[0], 5);
    // A new sheet, built while the refusal is registered, so its list of choices is made with the
    // refusal in force.
    CWexaDs3ConfigureSetup sheet(0);
    Show(&sheet);
    std::vector<int> expected = all;
    // Takes the 5 out and closes the gap: a list starting 6, 5, 0 becomes 6, 0, with the rest in
    // the same order.
    expected.erase(std::remove(expected.begin(), expected.end(), 5), expected.end());
    EXPECT_EQ(expected, Offered(sheet.getRow(0, 8)));
    sheet.destroyWindow(0);
}

// The SONET transmitter refuses an external clock as the engine stands, so
// the three external-input groups never show; each row is still bound to
// its group's flag, and the refusal leaves the rows as they were.
TEST_F(ManualSetup, SonetExternalClockGroupsFollowTheirFlags)
{
    Mode<CSonetWexaSetupThread>(wexa::MODE_SONET);
    struct SCase {
        const char* name;
        int source;  // "TX:SDH:CLK:SRC"
        bool accepted;
    };
    const SCase cases[] = {{"Internal", 0, true}, {"External", 1, false}, {"Received", 2, true}, {"Offset", 3, true}};
    // Slots on page 1: 2M termination and line code, 1.5M termination and
    // line code, 64k termination.
    const struct {
        int slot;
        const char* caption;
        // Holds the whole array of flags and not one flag; element 0, port 0's, is fetched in the
        // loop.
        CBoolParameter* const* flag;
    } groups[] = {{8, "Termination", ppParamSdhExtClk2M},
                  {9, "Line Code", ppParamSdhExtClk2M},
                  {10, "Termination", ppParamSdhExtClk1M5},
                  {11, "Line Code", ppParamSdhExtClk1M5},
                  {12, "Termination", ppParamSdhExtClk64k}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for the refused case: "External" comes after "Internal", so the source must still
        // read 0 after it.
        const int before = ppParamTxSdhClkSrc[0]->Read(0);
        EXPECT_EQ(c.accepted, Write([&] { ppParamTxSdhClkSrc[0]->Write(c.source, 0); })) << m_engine->Refusal();
        EXPECT_EQ(c.accepted ? c.source : before, ppParamTxSdhClkSrc[0]->Read(0));
        CWexaSonetConfigureSetup sheet(0);
        for (const auto& g : groups) {
            SCOPED_TRACE(g.slot);
            CGuiObject* row = sheet.getRow(0, g.slot);
            ASSERT_NE(nullptr, row);
            EXPECT_STREQ(g.caption, row->getTitle());
            // The groups never show here, so this binding is what tells a correctly built row from
            // one tied to another group's flag.
            EXPECT_EQ(g.flag[0], ConditionOf(row));
            EXPECT_FALSE(g.flag[0]->Read(0));
            EXPECT_FALSE(shown(row));
        }
        EXPECT_EQ(ppParamTxSdhClkSrcExt[0], ConditionOf(sheet.getRow(0, 6)));
        EXPECT_FALSE(shown(sheet.getRow(0, 6)) || shown(sheet.getRow(0, 7))) << "Clock Port and External";
        EXPECT_TRUE(shown(sheet.getRow(0, 4))) << "Clock Src";
        // Only the last case fulfils both conditions; in the other three the offset row has to be
        // absent.
        EXPECT_EQ(c.source == 3 && c.accepted, shown(sheet.getRow(0, 5))) << "Clock Offset";
    }
}

TEST_F(ManualSetup, EachSidesUserWordIsItsOwn)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    // The transmit word's row has this flag as its condition, so the pattern is switched on before
    // the sheet is built.
    ASSERT_TRUE(Write([] { ppParamTxPrbs[0]->Write(true, 0); }));
    CWexaDs1ConfigureSetup sheet(0);
    Show(&sheet);
    auto* tx = dynamic_cast<CPrbsDWordParameter*>(sheet.getRow(1, 2));
    auto* rx = dynamic_cast<CPrbsDWordParameter*>(sheet.getRow(1, 16));
    ASSERT_NE(nullptr, tx);
    ASSERT_NE(nullptr, rx);
    EXPECT_EQ(ppParamTxPrbs[0], ConditionOf(tx));
    EXPECT_EQ(nullptr, ConditionOf(rx));
    // The receiver's word and length are kept from before the write, to prove afterwards that the
    // transmit row left them alone.
    const uint32_t rxWord = ppParamRxPrbsDword[0]->Read(0);
    const uint8_t rxBits = ppParamRxPrbsDword[0] ? ppParamRxPrbsDwordBits[0]->Read(0) : 0;
    // 0x15 is 10101 in binary, so the word fills its five bits exactly. Word and length are
    // separate parameters, and both must arrive.
    ASSERT_TRUE(tx->setValue(0x15, 5));
    EXPECT_EQ(0x15u, ppParamTxPrbsDword[0]->Read(0));
    EXPECT_EQ(5, ppParamTxPrbsDwordBits[0]->Read(0));
    EXPECT_EQ(rxWord, ppParamRxPrbsDword[0]->Read(0)) << "the receiver's word is not the transmitter's partner";
    EXPECT_EQ(rxBits, ppParamRxPrbsDwordBits[0]->Read(0));
    // The ten words of each side, port 0's first ten.
    for (int n = 0; n < 10; ++n) {
        // The receive rows lie 14 below the transmit rows: n = 0 checks rows 3 and 17, n = 9
        // checks rows 12 and 26.
        SCOPED_TRACE(n);
        EXPECT_STREQ("User", sheet.getRow(1, 3 + n)->getTitle());
        EXPECT_STREQ("User", sheet.getRow(1, 17 + n)->getTitle());
    }
    sheet.destroyWindow(0);
}

TEST_F(ManualSetup, CaptionsAndNamesFollowTheStringTable)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    {
        // The slots are taken over before the sheets are built and declared ahead of them, so the
        // sheets are destroyed first and the texts are given back last.
        CSlotText clock(g_pClockSrcStr, "Taktquelle");
        CSlotText internal(g_pInternalStr, "Intern");
        CSlotText alarm(g_strWexaSetupAudibleAlarm, "Akustischer Alarm");
        CSlotText hierarchy(g_strWexaHierarchy, "Hierarchie");
        CWexaDs1ConfigureSetup sheet(0);
        EXPECT_STREQ("Taktquelle", sheet.getRow(0, 2)->getTitle());
        EXPECT_STREQ("Hierarchie", sheet.getPageTitle());
        Show(&sheet);
        const std::vector<std::string> sources = OfferedNames(sheet.getRow(0, 2));
        ASSERT_FALSE(sources.empty());
        EXPECT_EQ("Intern", sources[0]);
        sheet.destroyWindow(0);
        CWexaDs1GeneralSetup general(0);
        EXPECT_STREQ("Akustischer Alarm", general.getRow(0)->getTitle());
    }
    // The fixed texts stay as they are.
    CWexaSonetConfigureSetup sonet(0);
    // This sheet is built after the slots have their own texts again.
    EXPECT_STREQ("Operating Mode", sonet.getRow(0, 0)->getTitle());
    EXPECT_STREQ("Clock Src", sonet.getRow(0, 4)->getTitle());
}

TEST_F(ManualSetup, MeasurementRowsByTrigger)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    struct SCase {
        const char* name;
        int mode;  // "TRIG:MODE": 0 Manual, 1 Timed, 2 Auto
        std::vector<int> timing;
    };
    // The expected numbers are ShownSlots' slots, counted from 1: the mode itself is slot 1 and
    // stays under each trigger, and only Auto shows all six.
    const SCase cases[] = {{"Manual", 0, {1}}, {"Timed", 1, {1, 4, 5, 6}}, {"Auto", 2, {1, 2, 3, 4, 5, 6}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Write([&] { ppTriggerMode[0]->Write(c.mode, 0); })) {
            ADD_FAILURE() << "mode refused";
            continue;
        }
        CWexaMeasurementSetup sheet(0);
        std::vector<int> rows;
        // Stops at slot 6, because slot 7 is the Analysis title and the later slots depend on the
        // analysis type, not on the trigger.
        for (int slot : ShownSlots(sheet))
            if (slot <= 6)
                rows.push_back(slot);
        EXPECT_EQ(c.timing, rows);
    }
}

TEST_F(ManualSetup, SonetNamingPicksTheLevelNamesWhenBuilt)
{
    // The edition's modes hold the SONET naming; the normal mode lets it go.
    struct SCase {
        int mode;
        bool sonet;
        std::vector<std::string> names;
    };
    const SCase cases[] = {{wexa::MODE_SONET, true, {"OOS", "S-BIP", "L-BIP"}},
                           {wexa::MODE_NORMAL, false, {"OOS", "B1", "B2"}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.sonet);
        // The mode's thread is a template argument, fixed at compile time, so the two cases need
        // separate calls.
        if (c.mode == wexa::MODE_SONET)
            Mode<CSonetWexaSetupThread>(c.mode);
        else
            Mode<CNormalWexaSetupThread>(c.mode);
        // Naming and analysis type go in together. Without type 4 the row at index 13, which
        // carries the level names, would not be shown.
        ASSERT_TRUE(Write([&] {
            ppParamSonetMode[0]->Write(c.sonet, 0);
            ppParamAnalType[0]->Write(4, 0);  // G.829
        })) << m_engine->Refusal();
        // Built only after the write, since the sheet chooses between the two sets of names at
        // construction.
        CWexaMeasurementSetup sheet(0);
        Show(&sheet);
        ASSERT_TRUE(shown(sheet.getRow(13)));
        EXPECT_STREQ("G.829 Hierarchy", sheet.getRow(13)->getTitle());
        std::vector<std::string> offered = OfferedNames(sheet.getRow(13));
        // Each offered name must belong to the case's set, but the set need not be offered in
        // full. A single "B1" under SONET naming would fail here.
        for (const std::string& name : offered)
            EXPECT_NE(c.names.end(), std::find(c.names.begin(), c.names.end(), name)) << name;
        // An empty list compares as "" and fails, without reading a first entry that is not there.
        EXPECT_EQ("OOS", offered.empty() ? "" : offered[0]);
        sheet.destroyWindow(0);
    }
}

TEST_F(ManualSetup, MeasurementRowsByAnalysis)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    struct SCase {
        const char* name;
        int type;  // "RX:PERF:TYPE": 0 None, 2 G.826, 4 G.829
        std::vector<int> analysis;
    };
    // Slots counted from 1: 8 and 9 stay with each type, G.826 adds 10 and 11, and G.829 adds 14,
    // which is getRow(13).
    const SCase cases[] = {{"None", 0, {8, 9}}, {"G.826", 2, {8, 9, 10, 11}}, {"G.829", 4, {8, 9, 14}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Write([&] { ppParamAnalType[0]->Write(c.type, 0); })) {
            ADD_FAILURE() << "type refused";
            continue;
        }
        CWexaMeasurementSetup sheet(0);
        EXPECT_STREQ("Measurement", sheet.getPageTitle());
        std::vector<int> rows;
        // Starts at slot 8, leaving out the trigger's rows and the Analysis title; the title is
        // checked separately below.
        for (int slot : ShownSlots(sheet))
            if (slot >= 8)
                rows.push_back(slot);
        EXPECT_EQ(c.analysis, rows);
        EXPECT_TRUE(shown(sheet.getRow(0)) && shown(sheet.getRow(6))) << "Mode and the Analysis title";
    }
}

TEST_F(ManualSetup, JitterRowsOnlyInTheJitterTestModeAndOnlyTheModesOne)
{
    Mode<CDs3WexaSetupThread>(wexa::MODE_DS3);
    // Set before the sheet is constructed, since the sheet decides on its jitter rows then.
    // TearDown restores the mode.
    std::strcpy(g_szSDH_testmode, "single-2g5");
    {
        CWexaMeasurementSetup sheet(0);
        for (int slot = CWexaMeasurementSetup::JITTER_ROW; slot < CWexaMeasurementSetup::ROWS; ++slot)
            EXPECT_EQ(nullptr, sheet.getRow(slot)) << slot;
    }
    std::strcpy(g_szSDH_testmode, "jitter-2g5");
    CWexaMeasurementSetup sheet(0);
    // Here slot is the index for getRow and counts from 0, unlike the numbers ShownSlots returns.
    for (int slot = 0; slot < CWexaMeasurementSetup::ROWS; ++slot)
        EXPECT_NE(&CGuiObjectGrid::g_EvilParam, sheet.getRow(slot)) << "no placeholder left in slot " << slot;
    EXPECT_TRUE(shown(sheet.getRow(20)));
    EXPECT_STREQ("Jitter", sheet.getRow(20)->getTitle());
    std::vector<int> switches;
    for (int slot = 21; slot < CWexaMeasurementSetup::ROWS; ++slot)
        if (shown(sheet.getRow(slot)))
            switches.push_back(slot);
    // An assertion, because the row at 22 is used as the DS3 switch from here on.
    ASSERT_EQ(std::vector<int>{22}, switches) << "the DS3 row alone";
    auto* jitter = dynamic_cast<CProgressBoolParameter*>(sheet.getRow(22));
    ASSERT_NE(nullptr, jitter);
    EXPECT_STREQ("Jitter Measurement", jitter->getTitle());
    Show(&sheet);
    // The value it has: no box, nothing written.
    const bool now = ppParamJitterDs3Mode[0]->Read(0);
    // Choosing the present value must not start the worker, so after pumping there is no progress
    // box and the parameter reads as before.
    jitter->setValue(now);
    kit_test_pump();
    EXPECT_EQ(nullptr, Popup(progress::POPUP_ID));
    EXPECT_EQ(now, ppParamJitterDs3Mode[0]->Read(0));
    sheet.destroyWindow(0);
}

TEST_F(ManualSetup, GeneralSheetsHoldTheThreeSwitches)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    // The three sheets are built side by side in the DS1 mode, which their titles do not depend
    // on. The rows are looked at in the DS1 sheet only.
    CWexaDs1GeneralSetup ds1(0);
    CWexaDs3GeneralSetup ds3(0);
    CWexaSonetGeneralSetup sonet(0);
    EXPECT_STREQ("WexaDs1General", ds1.getPageTitle());
    EXPECT_STREQ("WexaDs3General", ds3.getPageTitle());
    EXPECT_STREQ("WexaSonetGeneral", sonet.getPageTitle());
    const char* const captions[] = {"Audible Alarm", "Results on start", "Auto Save"};
    for (int i = 0; i < CWexaGeneralSetup::ROWS; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<CGuiBoolParameter*>(ds1.getRow(i));
        ASSERT_NE(nullptr, row);
        EXPECT_STREQ(captions[i], row->getTitle());
        EXPECT_TRUE(row->IsValid());
    }
    Show(&ds1);
    auto* alarm = dynamic_cast<CGuiBoolParameter*>(ds1.getRow(0));
    ASSERT_TRUE(alarm->setValue(true));
    EXPECT_TRUE(ppParamAudibleAlarm[0]->Read(0));
    ds1.destroyWindow(0);
}

// Counts the measurement sheets the page makes and deletes.
int g_made = 0;
class CCountingPage : public CBrennWexaDs1SetupPage {
public:
    CCountingPage() : CBrennWexaDs1SetupPage("Setup", 0) {}
    // Counts the call and leaves the real work to the base class, so the page behaves as it does
    // outside the test.
    int createMeasurementSetupUI() override
    {
        ++g_made;
        return CBrennWexaDs1SetupPage::createMeasurementSetupUI();
    }
};

// Counts the refreshes of the Interface and General sheets.
int g_signalUpdates = 0, g_generalUpdates = 0;
// Counts before passing the refresh on. The counter is global because the page replaces its
// sheets, and the count has to outlive them.
class CCountedDs1Sheet : public CWexaDs1ConfigureSetup {
public:
    CCountedDs1Sheet() : CWexaDs1ConfigureSetup(0) {}
    void updateData() override
    {
        ++g_signalUpdates;
        CWexaDs1ConfigureSetup::updateData();
    }
};
class CCountedDs1General : public CWexaDs1GeneralSetup {
public:
    CCountedDs1General() : CWexaDs1GeneralSetup(0) {}
    void updateData() override
    {
        ++g_generalUpdates;
        CWexaDs1GeneralSetup::updateData();
    }
};
// Puts the counting sheets in through the page's two factory methods; the measurement sheet stays
// the ordinary one.
class CRefreshPage : public CBrennWexaDs1SetupPage {
public:
    CRefreshPage() : CBrennWexaDs1SetupPage("Setup", 0) {}

protected:
    CConfigMultiPageGridPage* makeSignalSheet() override { return new CCountedDs1Sheet; }
    CConfigGridPage* makeGeneralSheet() override { return new CCountedDs1General; }
};

class ManualSetupPage : public ManualSetup {
protected:
    // The page class is a template argument so that a test can bring its own; left out, it is the
    // page that counts its measurement sheets. A top page of another type comes back as null,
    // which the tests assert against.
    template <class TPage = CCountingPage>
    CBrennWexaSetupPage* Open()
    {
        m_frame->make = [](int id) -> CMainPage* { return id == 41161 ? new TPage : nullptr; };
        m_frame->gotoPage(41161, nullptr, 0, 1, 0, 0);
        EXPECT_TRUE(PumpUntil([&] { return TopId() == 41161; }));
        return dynamic_cast<CBrennWexaSetupPage*>(Top());
    }
    std::vector<bool> Sheets(CBrennWexaSetupPage* p)
    {
        // The order is that of the tabs: Interface, Measurements, General.
        return {p->getSignalSetup() != nullptr, p->getMeasurementSetup() != nullptr, p->getGeneralSetup() != nullptr};
    }
    void Select(CBrennWexaSetupPage* p, int tab)
    {
        // Calls the page's handler directly, without a tap. The index follows from the id: tab 203
        // has index 2.
        p->onTabChangeNotify(tab, tab - 201);
        kit_test_pump();
    }
};

TEST_F(ManualSetupPage, OneSheetAtATimeBuiltAnewOnEachEntry)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    // The counter is shared by all tests that open this page, so it starts from zero here.
    g_made = 0;
    CBrennWexaSetupPage* page = Open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<bool>{true, false, false}), Sheets(page));
    EXPECT_EQ(201, page->getSignalSetup()->getID());
    EXPECT_EQ(3, page->getTabCount());
    EXPECT_EQ(1, page->isWithToolBox());
    CConfigMultiPageGridPage* signal = page->getSignalSetup();
    // Selecting the tab already shown must keep its sheet; the pointer taken before is compared
    // with the one after.
    Select(page, 201);
    EXPECT_EQ(signal, page->getSignalSetup()) << "the same tab: nothing made again";

    const struct {
        int tab;
        std::vector<bool> sheets;
    } steps[] = {{202, {false, true, false}}, {203, {false, false, true}}, {202, {false, true, false}}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tab);
        Select(page, s.tab);
        EXPECT_EQ(s.sheets, Sheets(page));
        // The cast gives both branches of the conditional one common type, as the two sheet
        // classes differ.
        CWnd* sheet = s.tab == 202 ? static_cast<CWnd*>(page->getMeasurementSetup()) : page->getGeneralSetup();
        EXPECT_EQ(s.tab, sheet->getID());
        RECT client{0, 0, 0, 0}, place{0, 0, 0, 0};
        page->getClientRect(&client);
        sheet->getWindowRect(&place);
        // Only sizes are compared, as the two rectangles need not share an origin.
        EXPECT_EQ(client.right - client.left, place.right - place.left);
        EXPECT_EQ(client.bottom - client.top, place.bottom - place.top);
    }
    // The steps enter 202 twice with 203 in between, so a sheet that was kept and reused would
    // leave the count at 1.
    EXPECT_EQ(2, g_made) << "a new measurement sheet on each entry";
    EXPECT_EQ(0, page->onCommand(0, UICODE_CHANGED, nullptr));
    EXPECT_EQ(0, page->onMaintain(0));
}

TEST_F(ManualSetupPage, TheNoticeRefreshesTheSheetThereIsAndTheUpkeepOnlyTheInterface)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    g_signalUpdates = g_generalUpdates = 0;
    CBrennWexaSetupPage* page = Open<CRefreshPage>();
    ASSERT_NE(nullptr, page);
    // How often a sheet reads while it is being built is not fixed here, so the later checks count
    // from this base.
    const int built = g_signalUpdates;  // the sheet's own first reads
    page->onMaintain(0);
    EXPECT_EQ(built + 1, g_signalUpdates);
    page->onCommand(0, UICODE_CHANGED, nullptr);
    EXPECT_EQ(built + 2, g_signalUpdates);
    // Any code other than UICODE_CHANGED will do here; the count must stay at two above the base.
    page->onCommand(0, 0x2002, nullptr);
    EXPECT_EQ(built + 2, g_signalUpdates) << "another code refreshes nothing";

    Select(page, 203);
    ASSERT_EQ(nullptr, page->getSignalSetup());
    // Taken after the General sheet has been built, so its first reads do not count as refreshes.
    const int general = g_generalUpdates;
    page->onMaintain(0);
    EXPECT_EQ(general, g_generalUpdates) << "the upkeep refreshes the Interface sheet only";
    page->onCommand(0, UICODE_CHANGED, nullptr);
    EXPECT_EQ(general + 1, g_generalUpdates);
    // The Interface sheet is gone by now, so neither call after the tab change may have added to
    // its count.
    EXPECT_EQ(built + 2, g_signalUpdates);
}

TEST_F(ManualSetupPage, ATabChangeWaitsForTheSheetsWorker)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    CBrennWexaSetupPage* page = Open();
    ASSERT_NE(nullptr, page);
    auto* sheet = dynamic_cast<CWexaConfigureSetup*>(page->getSignalSetup());
    ASSERT_NE(nullptr, sheet);
    auto* termination = dynamic_cast<CProgressEnumParameter*>(sheet->getRow(0, 7));
    ASSERT_NE(nullptr, termination);
    const std::vector<int> offered = Offered(termination);
    const int now = ppParamRx1M5LineLevel[0]->Read(0);
    int other = -1;
    // Picks the last offered value that differs from the present one; a choice of the same value
    // would give the worker nothing to do.
    for (int v : offered)
        if (v != now)
            other = v;
    ASSERT_NE(-1, other) << "a second termination to choose";
    {
        CHeldVote held(ppParamRx1M5LineLevel[0]);
        termination->setValue(other);
        // Waits until the worker is really inside the vote. Without this the tab change could come
        // before the transaction and the test would depend on timing.
        ASSERT_TRUE(PumpUntil([&] { return held.voting.load(); }));
        EXPECT_TRUE(termination->isBusy());
        Select(page, 202);
        EXPECT_EQ(sheet, page->getSignalSetup()) << "the sheet stays while its worker runs";
        EXPECT_EQ(nullptr, page->getMeasurementSetup());
        int tab = -1, index = -1;
        // The tab control has to agree with the sheet: the refused change leaves 201 selected.
        page->getCurTab(&tab, &index);
        EXPECT_EQ(201, tab);
        held.release = true;
        // Both the worker and its progress box have to be gone before the held vote is
        // unregistered at the end of the block.
        ASSERT_TRUE(PumpUntil([&] { return !termination->isBusy() && Popup(progress::POPUP_ID) == nullptr; }));
    }
    EXPECT_EQ(other, ppParamRx1M5LineLevel[0]->Read(0));
    // The same change that was refused now goes through. It takes the old sheet away, so sheet and
    // termination must not be used after it.
    Select(page, 202);
    EXPECT_EQ(nullptr, page->getSignalSetup());
    EXPECT_NE(nullptr, page->getMeasurementSetup());
}

TEST_F(ManualSetupPage, TabTitlesFromTheStringTable)
{
    Mode<CDs1WexaSetupThread>(wexa::MODE_DS1);
    // Taken over before the page is opened, so that it is built with the new titles. "Interface"
    // has no slot here and must stay as it is.
    CSlotText measurements(g_strWexaSetupMeasurements, "Messungen");
    CSlotText general(g_strWexaSetupGeneral, "Allgemein");
    CBrennWexaSetupPage* page = Open();
    ASSERT_NE(nullptr, page);
    const struct {
        int id;
        const char* title;
    } tabs[] = {{201, "Interface"}, {202, "Messungen"}, {203, "Allgemein"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.id);
        _QUORCTRL_TABCONTROLITEM item{};
        // Zero means the tab was found; only then does item hold a text to compare.
        ASSERT_EQ(0, page->getTabDataById(&item, t.id));
        ASSERT_NE(nullptr, item.text);
        EXPECT_STREQ(t.title, item.text);
    }
}

TEST_F(ManualSetupPage, NavigationTexts)
{
    struct SCase {
        CBrennWexaSetupPage* page;
        const char* text;
    };
    // The three pages are plain locals without a window or a mode: the navigation text depends on
    // the page's class alone.
    CBrennWexaDs1SetupPage ds1("Setup", 0);
    CBrennWexaDs3SetupPage ds3("Setup", 0);
    CBrennWexaSonetSetupPage sonet("Setup", 0);
    for (const SCase& c :
         {SCase{&ds1, "Home>DS1>Manual Setup"}, SCase{&ds3, "Home>DS3>Setup"}, SCase{&sonet, "Home>SONET>Setup"}}) {
        SCOPED_TRACE(c.text);
        // The longest text, "Home>DS1>Manual Setup", has 21 characters and fits with its
        // terminator. The buffer is emptied for each page, so a text left from the page before
        // cannot pass.
        char nav[32] = "";
        EXPECT_EQ(1, c.page->getTopNavigationText(nav, sizeof nav));
        EXPECT_STREQ(c.text, nav);
    }
}

}  // namespace
