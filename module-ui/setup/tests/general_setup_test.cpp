// The General tab on the real engine: its rows and their engine objects,
// which rows show by naming, clock source and external clock kind, a choice
// that writes through the widget, a stale choice that springs back with its
// rule's message, the clock-port names, and a row whose object is missing.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "gui/framework/CComboBox.h"
#include "module-ui/setup/CGeneralSetup.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using blocktest::SWrite;
using namespace blocktest::values;

// Exercises the General tab by changing engine parameters, directly in transactions or through a
// widget's onCommand, and then reading the rows, choice lists and messages that result. The
// fixture opens the page and its tab on first use, so a test may prepare the engine before any
// widget exists. Once the page is open, a change made in the engine needs Refresh() before the
// grid and the choice lists are compared. Rows are addressed by the slot numbers declared here,
// from AUDIBLE = 0 to AUX = 10, and lists of shown rows are written in that same order.
enum { AUDIBLE, APS, NAMING, BULK, RESULTS, AUTOSAVE, CLOCK, LASER, CLOCK_PORT, CLOCK_EXT, AUX };

// This module refuses an external measurement clock ("External clock is not
// support"); for the rows that follow one, the refusal is taken off the
// transmitter's external-clock flag while the guard lives.
class CExternalClockAllowed {
public:
    // Finds the rule by the text of its message, so a change of that wording leaves m_pRule null
    // and the guard does nothing. The rule is taken off after the loop, not while the list is
    // being walked.
    CExternalClockAllowed()
    {
        for (CRule* r : ppParamTxClkSrcExt[0]->getRuleList())
            if (std::string(r->getErrorMessage()) == "External clock is not support")
                m_pRule = r;
        if (m_pRule)
            ppParamTxClkSrcExt[0]->Unregister(m_pRule);
    }
    // Runs on an early return from a failed ASSERT as well, so later tests meet the refusal again.
    ~CExternalClockAllowed()
    {
        if (m_pRule)
            ppParamTxClkSrcExt[0]->Register(m_pRule);
    }
    // A test that depends on the guard can assert this first; otherwise a rule that was not found
    // would show up only as refused writes further on.
    bool found() const { return m_pRule != nullptr; }

private:
    // Borrowed, not owned: the guard unregisters and registers the rule but never deletes it.
    CRule* m_pRule = nullptr;
};

// Adds lazy access to the General tab and typed access to its rows.
class GeneralSetup : public setuptest::SetupFrame {
protected:
    // Can be called again and again: it opens the page only when there is none and selects the tab
    // only while its setup has not been made. Whatever the test wrote to the engine before the
    // first call is therefore in place when the rows are built.
    CGeneralSetup* General()
    {
        if (!Page())
            Open();
        if (Page()->getGeneralSetup() == nullptr) {
            Page()->onTabChangeNotify(CBrennSetupPage::TAB_GENERAL, 2);
            // The tab change may leave messages in the queue, so they are handled before the setup
            // is asked for.
            kit_test_pump();
        }
        return Page()->getGeneralSetup();
    }
    // The frame relays a widget's notice to the page as 0x2001.
    void Refresh()
    {
        // Messages already waiting are handled before the notice, and those the notice causes
        // after it. The page must be open by now, because Page() is used without a check.
        kit_test_pump();
        Page()->onCommand(0, 0x2001, nullptr);
        kit_test_pump();
    }
    // The cast gives null for an empty slot and for a widget of another class alike, so callers
    // assert the result before using it.
    template <class TWidget>
    TWidget* Row(int slot)
    {
        return dynamic_cast<TWidget*>(General()->getRow(slot));
    }
};

TEST_F(GeneralSetup, EachRowBindsItsEngineObject)
{
    // The parameter pointers are read from the engine's arrays when the test runs, so the
    // fixture's engine has to exist before this table is filled.
    const struct {
        int slot;
        const char* title;
        CParameter* parameter;
        bool boolean;
    } rows[] = {
        {AUDIBLE, "Audible Alarm", ppParamAudibleAlarm[0], true},
        {APS, "APS Protocol", ppParamRxSdhApsDecode[0], false},
        {NAMING, "SDH/SONET", ppParamSonetMode[0], true},
        {BULK, "STS1 Bulk data columns", ppParamSts1CompatibilityMode[0], true},
        {RESULTS, "Results on start", ppParamJumpOnStart[0], true},
        {AUTOSAVE, "Auto Save", ppParamAutoSave[0], true},
        {CLOCK, "Meas Clock Src", ppParamTickSrc[0], false},
        {LASER, "TX Laser Override", ppParamTxOpticalOverride[0], true},
        {CLOCK_PORT, "Clock Port", ppParamTxMeasClkExtPort[0], false},
        {CLOCK_EXT, "Clock External", ppParamTxMeasClkExt[0], false},
        {AUX, "Aux Line Code", ppParamTxMeasClkAuxLineCode[0], false},
    };
    CGeneralSetup* general = General();
    ASSERT_NE(general, nullptr);
    char nav[32] = "";
    general->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ("General", nav);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        auto* w = dynamic_cast<CGuiParameter*>(general->getRow(r.slot));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(r.title, w->getTitle());
        EXPECT_EQ(r.parameter, w->getParameter());
        // No row carries a condition object, so the hiding tested further down does not come from
        // a widget's condition.
        EXPECT_EQ(nullptr, w->getCondition());
        // Compares two truth values, so a row fails both when a boolean one is missing its class
        // and when an enumeration has it by mistake.
        EXPECT_EQ(r.boolean, dynamic_cast<CGuiBoolParameter*>(w) != nullptr);
    }
}

TEST_F(GeneralSetup, RowsFollowNamingClockSourceAndExternalClockKind)
{
    struct SCase {
        const char* name;
        std::vector<SWrite> writes;
        std::vector<int> shown;
    };
    // The cases build on each other: each lists only what changes, and the order matters.
    // "external 2MHz" writes just the kind and relies on source 2 from the case before. Port and
    // kind rows need source 2; the Aux row also needs kind 2 or 3, so kinds 0 and 1 leave it out.
    const SCase cases[] = {
        {"SDH, internal clock", {}, {AUDIBLE, APS, NAMING, RESULTS, AUTOSAVE, CLOCK}},
        {"SONET", {{ppParamSonetMode, true}}, {AUDIBLE, APS, NAMING, BULK, RESULTS, AUTOSAVE, CLOCK}},
        {"external 1.5MHz",
         {{ppParamSonetMode, false}, {ppParamTickSrc, 2}, {ppParamTxMeasClkExt, 0}},
         {AUDIBLE, APS, NAMING, RESULTS, AUTOSAVE, CLOCK, CLOCK_PORT, CLOCK_EXT}},
        {"external 2MHz",
         {{ppParamTxMeasClkExt, 1}},
         {AUDIBLE, APS, NAMING, RESULTS, AUTOSAVE, CLOCK, CLOCK_PORT, CLOCK_EXT}},
        {"external 2Mbit/s",
         {{ppParamTxMeasClkExt, 3}},
         {AUDIBLE, APS, NAMING, RESULTS, AUTOSAVE, CLOCK, CLOCK_PORT, CLOCK_EXT, AUX}},
        {"external 1.5Mbit/s, balanced",
         {{ppParamTxMeasClkExtPort, 1}, {ppParamTxMeasClkExt, 2}},
         {AUDIBLE, APS, NAMING, RESULTS, AUTOSAVE, CLOCK, CLOCK_PORT, CLOCK_EXT, AUX}},
        {"internal again", {{ppParamTickSrc, 0}}, {AUDIBLE, APS, NAMING, RESULTS, AUTOSAVE, CLOCK}},
    };
    CExternalClockAllowed external;
    ASSERT_TRUE(external.found());
    ASSERT_NE(General(), nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused transaction ends the test, since the remaining cases start from the state this
        // one should have left.
        ASSERT_TRUE(m_engine->Generic().Transaction(c.writes)) << m_engine->Generic().Refusal();
        Refresh();
        EXPECT_EQ(c.shown, ShownRows());
    }
}

TEST_F(GeneralSetup, ChoosingSonetWritesItAndShowsTheBulkRow)
{
    auto* naming = Row<CGuiBoolParameter>(NAMING);
    ASSERT_NE(naming, nullptr);
    ASSERT_EQ(2, naming->getChoiceCount());
    EXPECT_STREQ("SDH", naming->getChoices()[0].text);
    EXPECT_STREQ("SONET", naming->getChoices()[1].text);
    // Plays the combo box reporting entry 1. The parameter is read straight afterwards without
    // pumping, so the write has to happen inside this call.
    naming->onCommand(CGuiBoolParameter::CONTROL_ID, 1, nullptr);
    EXPECT_TRUE(ppParamSonetMode[0]->Read(0));
    Refresh();
    EXPECT_TRUE(General()->getGrid()->isCreated(BULK));
    // The Bulk row is shown only in SONET naming, so it is looked at after the refresh.
    auto* bulk = Row<CGuiBoolParameter>(BULK);
    ASSERT_NE(bulk, nullptr);
    EXPECT_STREQ("86", bulk->getChoices()[0].text);
    EXPECT_STREQ("88", bulk->getChoices()[1].text);
}

TEST_F(GeneralSetup, ThisModuleOffersNoExternalMeasurementClock)
{
    auto* clock = Row<CGuiEnumParameter>(CLOCK);
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isOffered(0));
    EXPECT_FALSE(clock->isOffered(1)) << "TX Clock Src: the transmitter is on its internal clock";
    EXPECT_FALSE(clock->isOffered(2)) << "External clock is not support";
    // Sent although value 2 is not in the list, which shows that the engine's rule stops the write
    // and not merely the missing entry: the source stays 0 and one message appears.
    clock->onCommand(CGuiEnumParameter::CONTROL_ID, 2, nullptr);
    EXPECT_EQ(0, ppParamTickSrc[0]->Read(0));
    EXPECT_EQ((std::vector<std::string>{"External clock is not support"}), Messages());
}

TEST_F(GeneralSetup, AStaleChoiceSpringsBackWithItsRulesMessage)
{
    // Without the guard, value 2 would be refused from the start and could never become a stale
    // entry.
    CExternalClockAllowed external;
    auto* clock = Row<CGuiEnumParameter>(CLOCK);
    ASSERT_NE(clock, nullptr);
    Refresh();
    ASSERT_TRUE(clock->isOffered(2)) << "External, with the transmitter on its internal clock";
    // The lines part behind the page's back: External is refused from now on.
    ASSERT_TRUE(m_engine->Generic().Transaction({{ppParamTxLine, SDH}})) << m_engine->Generic().Refusal();
    // The result is dropped on purpose: the call clears out earlier messages, so the comparison
    // below sees only the one this choice causes.
    Messages();
    clock->onCommand(CGuiEnumParameter::CONTROL_ID, 2, nullptr);
    EXPECT_EQ(0, ppParamTickSrc[0]->Read(0));
    // Both start at -1, so a combo box that reports nothing cannot pass as value 0.
    int id = -1, index = -1;
    clock->getComboBox()->getCurItem(&id, &index);
    EXPECT_EQ(0, id) << "the choice springs back to Internal";
    EXPECT_EQ((std::vector<std::string>{"Invalid Tick clock when RX/TX don't match"}), Messages());
    Refresh();
    EXPECT_FALSE(clock->isOffered(2)) << "the refresh brings the list up to date";
}

TEST_F(GeneralSetup, TheClockPortNamesEachInput)
{
    CExternalClockAllowed external;
    // Written before the first Row() call opens the page, so the port row is there at once and no
    // Refresh() is needed.
    ASSERT_TRUE(m_engine->Generic().Transaction({{ppParamTickSrc, 2}})) << m_engine->Generic().Refusal();
    auto* port = Row<CGuiEnumParameter>(CLOCK_PORT);
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(General()->getGrid()->isCreated(CLOCK_PORT));
    EXPECT_EQ((std::vector<std::string>{"Unbalanced RX2", "Balanced RX2"}), setuptest::ChoiceNames(port));
    EXPECT_STREQ("Unbalanced RX2", generalsetup::kClockPort[0]);
    EXPECT_STREQ("Balanced RX2", generalsetup::kClockPort[1]);
    // List position and value part here: kind 2 is left out, so "2Mbit/s" stands third in the list
    // while its value is 3.
    auto* kind = Row<CGuiEnumParameter>(CLOCK_EXT);
    ASSERT_NE(kind, nullptr);
    // On the unbalanced input a 1.5 Mbit/s signal is refused by the engine.
    EXPECT_EQ((std::vector<std::string>{"1.5MHz", "2MHz", "2Mbit/s"}), setuptest::ChoiceNames(kind));
}

TEST_F(GeneralSetup, ARowWhoseObjectIsMissingIsNotMade)
{
    CBoolParameter* saved = ppParamTxOpticalOverride[0];
    // Cleared before the page is constructed, because the constructor already decides which rows
    // to make. The saved pointer goes back only after the inner block has destroyed that page.
    ppParamTxOpticalOverride[0] = nullptr;
    {
        CGeneralSetup general(0);
        EXPECT_EQ(nullptr, general.getRow(LASER));
        // A missing object leaves its own slot empty and does not shift the others.
        for (int slot : {AUDIBLE, APS, NAMING, BULK, RESULTS, AUTOSAVE, CLOCK, CLOCK_PORT, CLOCK_EXT, AUX})
            EXPECT_NE(nullptr, general.getRow(slot)) << slot;
        ASSERT_EQ(1, general.createWindow(0, 0, 400, 300, 203, m_frame, WS_VISIBLE, 0));
        EXPECT_FALSE(general.getGrid()->isCreated(LASER));
    }
    ppParamTxOpticalOverride[0] = saved;
}

}  // namespace
