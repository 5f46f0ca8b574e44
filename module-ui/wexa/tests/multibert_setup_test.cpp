// The DS1 multi-BERT setup page against the engine: entering sets the
// multi-BERT mode and leaving clears it (behind the please-wait box); the
// slots show the engine's defaults; the pattern lists leave out the user
// patterns; the count shows only when not continuous; "Start" starts the
// multi-BERT, whose running opens the results page; commands of a hidden
// page reach the base only; the injection buttons go to the frame; the
// tool box follows the running and injection flags.
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CEdit.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CInjLabel.h"
#include "module-ui/wexa/CDs1MultiBertSetup.h"
#include "module-ui/wexa/Ds1MultiBertSetupThread.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiComboParameter.h"
#include "module-ui/widgets/CGuiEditParameter.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

using namespace wexatest;

namespace {

// The text a drop-down widget shows; empty for another widget.
std::string Shown(CWnd* w)
{
    // A null window fails both casts and gives an empty text, so a missing widget appears as a
    // plain mismatch in the tests. Edit fields are read as well, through their inner edit window.
    auto* combo = dynamic_cast<CGuiComboParameter*>(w);
    if (combo) {
        // The text is found by id, as the current id is not a position in the list.
        const int id = combo->getCurrentId();
        for (int i = 0; i < combo->getChoiceCount(); ++i)
            if (combo->getChoices()[i].id == id)
                return combo->getChoices()[i].text;
        return "";
    }
    auto* edit = dynamic_cast<CGuiEditParameter*>(w);
    char text[32] = "";
    if (edit && edit->getEdit())
        edit->getEdit()->getCaption(text, sizeof text);
    return text;
}

std::vector<std::string> Offered(CWnd* w)
{
    std::vector<std::string> names;
    auto* combo = dynamic_cast<CGuiComboParameter*>(w);
    // With no drop-down the loop does not start and the list stays empty.
    for (int i = 0; combo && i < combo->getChoiceCount(); ++i)
        names.emplace_back(combo->getChoices()[i].text);
    return names;
}

// The page sets the multi-BERT mode in the background, so the tests get it through Open(), which
// waits for that to finish, and call Refresh() after changing a parameter behind the page's back.
class MultiBertSetup : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        m_frame->make = [](int id) -> CMainPage* { return id == 41415 ? new CDs1MultiBertSetup(0) : nullptr; };
    }
    // The page as the DS1 page opens it, once its mode is set.
    CDs1MultiBertSetup* Open()
    {
        m_frame->gotoPage(41415, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        // The box closing is not enough on its own: it could also be absent because it has not
        // opened yet. The mode flag shows that the entering really finished.
        EXPECT_TRUE(PumpUntil([&] { return Popup(wexa::POPUP_PLEASE_WAIT) == nullptr && Mode(); }));
        auto* page = dynamic_cast<CDs1MultiBertSetup*>(Top());
        if (page)
            Refresh(page);
        return page;
    }
    void Refresh(CDs1MultiBertSetup* page)
    {
        // Tells the page that a value has changed, so it reads the parameters again and creates or
        // removes the widgets that depend on them.
        page->onCommand(0, UICODE_CHANGED, nullptr);
        kit_test_pump();
    }
    static bool Mode() { return ppParamDs1MultiBert[0]->Read(0); }
    // A member window of a slot's row: 0 pattern, 1 time, 2 switch.
    static CWnd* Member(CDs1MultiBertSetup* page, int slot, int member)
    {
        // The slot rows start at widget 1, so slot 0 is widget 1 and slot 7 is widget 8. Widgets 9
        // and 10 hold the continuous switch and the count.
        CGuiObject* row = page->getWidget(1 + slot);
        return row ? row->getChild(CGuiObjectRow::FIRST_CHILD_ID + member) : nullptr;
    }
};

TEST_F(MultiBertSetup, EnteringSetsTheModeAndTheSlotsShowTheDefaults)
{
    CDs1MultiBertSetup* page = Open();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Mode());
    char nav[40] = "";
    EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("Home>DS1>Tools>Multi-BERT", nav);
    const char* const patterns[] = {"All 0s", "3in24", "1IN8", "2IN8", "1010", "All 1s", "QRSS", "2^15-1"};
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot + 1);
        // Each slot has a different default pattern, so rows in the wrong order would be noticed.
        EXPECT_EQ(patterns[slot], Shown(Member(page, slot, 0)));
        EXPECT_EQ("15", Shown(Member(page, slot, 1)));
        EXPECT_EQ("OFF", Shown(Member(page, slot, 2)));
    }
    EXPECT_EQ("ON", Shown(page->getWidget(9)));
    EXPECT_TRUE(page->getGrid()->isCreated(9));
    // The count is not merely hidden: its widget must not have been created at all.
    EXPECT_FALSE(page->getGrid()->isCreated(10)) << "no count while continuous";
}

TEST_F(MultiBertSetup, ThePatternListsLeaveOutTheUserPatterns)
{
    CDs1MultiBertSetup* page = Open();
    ASSERT_NE(nullptr, page);
    // The list order without the user word (14) and the ten 32-bit words.
    const std::vector<std::string> expected = {"2^31-1", "2^23-1", "2^20-1", "2^15-1", "2^11-1", "2^9-1",
                                               "2^7-1",  "1010",   "All 1s", "All 0s", "1100",   "1IN8",
                                               "2IN8",   "3in24",  "QRSS",   "DALY",   "NET55",  "OCT55"};
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(expected, Offered(Member(page, slot, 0))) << slot + 1;
}

TEST_F(MultiBertSetup, TheCountShowsOnlyWhenNotContinuous)
{
    CDs1MultiBertSetup* page = Open();
    ASSERT_NE(nullptr, page);
    // The parameter is changed in the engine and not through the widget, so the page learns of it
    // only by the Refresh() that follows.
    ASSERT_TRUE(Write([] { ppParamDs1MultiBertContinuous[0]->Write(false, 0); }));
    Refresh(page);
    EXPECT_TRUE(page->getGrid()->isCreated(10));
    EXPECT_EQ("1", Shown(page->getWidget(10)));
    // Switching back shows that the count's widget is removed again and not only created on
    // demand.
    ASSERT_TRUE(Write([] { ppParamDs1MultiBertContinuous[0]->Write(true, 0); }));
    Refresh(page);
    EXPECT_FALSE(page->getGrid()->isCreated(10));
}

TEST_F(MultiBertSetup, LeavingClearsTheMode)
{
    ASSERT_NE(nullptr, Open());
    // Page 1 has no object in this fixture; it serves only to move away from the setup page.
    m_frame->gotoPage(1, nullptr, 0, 0, 0, 0);
    kit_test_pump();
    EXPECT_NE(41415, TopId());
    // Clearing the mode runs in the background like setting it, hence the wait for both the flag
    // and the box.
    EXPECT_TRUE(PumpUntil([&] { return Popup(wexa::POPUP_PLEASE_WAIT) == nullptr && !Mode(); }));
}

TEST_F(MultiBertSetup, StartRunsTheMultiBertAndItsRunningOpensTheResults)
{
    CDs1MultiBertSetup* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Write([] { ppParamDs1MultiBertEn[0]->Write(true, 0); })) << "a slot to measure";
    page->onCommand(CDs1MultiBertToolbox::ID_START, 0, nullptr);
    // The command only fires the start event; the engine handles it here, and only then is the
    // running flag set.
    m_engine->RunEvents();
    EXPECT_TRUE(ppDs1MultiBertParamMeasure[0]->Read(0));
    // Nothing in the test asks for the results page. It has to follow from the page noticing the
    // running flag, which takes some pumping.
    EXPECT_TRUE(PumpUntil([&] { return TopId() == CDs1MultiBertSetup::PAGE_RESULTS; }));
}

TEST_F(MultiBertSetup, CommandsOfAHiddenPageReachTheBaseOnly)
{
    CDs1MultiBertSetup* page = Open();
    ASSERT_NE(nullptr, page);
    // The window is hidden but still exists, so commands can reach it as they would for a page
    // lying under another.
    page->showWindow(SW_HIDE, 0);
    Trace();
    page->onCommand(CDs1MultiBertToolbox::ID_START, 0, nullptr);
    page->onCommand(CDs1MultiBertToolbox::ID_ERROR, 0, nullptr);
    m_engine->RunEvents();
    EXPECT_FALSE(ppDs1MultiBertParamMeasure[0]->Read(0));
    // Two ways out are checked: a start would have set the measuring flag, an injection would have
    // posted a command to the frame.
    EXPECT_TRUE(Posted({MSG_COMMAND}).empty());
}

TEST_F(MultiBertSetup, TheInjectionButtonsGoToTheFrameWithThePageHandle)
{
    CDs1MultiBertSetup* page = Open();
    ASSERT_NE(nullptr, page);
    Trace();
    // The expected list has the same order, so each button must post exactly one message with its
    // own id.
    for (unsigned int id : {40316u, 40317u, 40318u})
        page->onCommand(id, 0, nullptr);
    const LPARAM handle = reinterpret_cast<LPARAM>(page->getHwnd());
    EXPECT_EQ((std::vector<SPosted>{
                  {MSG_COMMAND, 40316, handle}, {MSG_COMMAND, 40317, handle}, {MSG_COMMAND, 40318, handle}}),
              Posted({MSG_COMMAND}));
}

TEST_F(MultiBertSetup, TheToolBoxFollowsTheRunningAndInjectionFlags)
{
    CDs1MultiBertSetup* page = Open();
    ASSERT_NE(nullptr, page);
    std::unique_ptr<CToolBox> box(page->allocToolBox());
    ASSERT_NE(nullptr, dynamic_cast<CDs1MultiBertToolbox*>(box.get()));
    // The box gets a window of its own here, as its buttons can be looked up only once it is
    // created.
    ASSERT_EQ(1, box->createWindow(600, 0, 140, 400, 5000, m_frame, WS_VISIBLE, 0));
    kit_test_pump();
    // A button that does not exist counts as not shown, so the checks hold whether the box hides a
    // button or leaves it out.
    auto shown = [&](int id) {
        CWnd* w = box->getChild(id);
        return w != nullptr && w->isWindowVisible(0) != 0;
    };
    auto caption = [&](int id) {
        char text[64] = "";
        if (CWnd* w = box->getChild(id))
            w->getCaption(text, sizeof text);
        return std::string(text);
    };
    box->resetContent(-1);
    EXPECT_TRUE(shown(40444));
    EXPECT_FALSE(shown(40445));
    // The expected visibility is read from the engine at run time, so the test fits whatever
    // injection the defaults allow. The button 40318 must appear as soon as either an error or an
    // alarm can be injected.
    const bool errorValid = ppParamTxInjErrorTypeValid[0]->Read(0);
    const bool alarmValid = ppParamTxInjAlarmTypeValid[0]->Read(0);
    EXPECT_EQ(errorValid, shown(40316));
    EXPECT_EQ(alarmValid, shown(40317));
    EXPECT_EQ(errorValid || alarmValid, shown(40318));
    // The name can be null when there is no type to show, and the caption is then left unchecked.
    if (const char* name = CInjLabel::getErrorType(0)) {
        EXPECT_EQ(name, caption(40316));
    }
    if (const char* name = CInjLabel::getAlarmType(0)) {
        EXPECT_EQ(name, caption(40317));
    }
    EXPECT_EQ("Set Injection", caption(40318));

    ASSERT_TRUE(Write([] { ppParamDs1MultiBertEn[0]->Write(true, 0); })) << "a slot to measure";
    page->onCommand(CDs1MultiBertToolbox::ID_START, 0, nullptr);
    m_engine->RunEvents();
    // The box does not follow the flag by itself; it picks the buttons again when its content is
    // reset.
    box->resetContent(-1);
    EXPECT_FALSE(shown(40444));
    EXPECT_TRUE(shown(40445));
    // The window is destroyed while the frame, its parent, still exists; the unique_ptr frees the
    // object afterwards.
    box->destroyWindow(0);
}

}  // namespace

namespace {

TEST_F(MultiBertSetup, ItsStringTableTextsAreTheSlotsSoTheyFollowTheLanguage)
{
    CDs1MultiBertSetup* page = Open();
    ASSERT_NE(nullptr, page);
    // The addresses are compared, not the characters. Pattern 8 in the list has to be the string
    // table's own entry, so a text exchanged there shows up here too; a copy would keep the old
    // language.
    EXPECT_EQ(g_strWexaAll1s, wexa::PRBSString[8]);
    EXPECT_EQ(g_strWexaAll0s, wexa::PRBSString[9]);
    EXPECT_EQ(g_strWexaHierarchy, page->getPageTitle());
    // Numbers beyond either end of the list give "?" instead of reading outside it, so a caller
    // can always print the result.
    EXPECT_STREQ("?", wexa::patternName(29));
    EXPECT_STREQ("?", wexa::patternName(-1));
    EXPECT_STREQ("QRSS", wexa::patternName(12));
}

}  // namespace
