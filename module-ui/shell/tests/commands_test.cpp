// The module frame's commands: Start with and without the automatic PRBS
// search, the jump to the results page by operating mode, Start All with
// port 2's stack empty, the loops while measuring, the laser write voted and
// refused, the refresh fan-out, the forwarded notifications, the reactions
// to closed popups and the injection keys.

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Rule.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/wexa/CAutoPrbsBox.h"
#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"
#include "module-ui/wexa/CWexaDs3AutoConfigBox.h"

namespace {

using blocktest::values::OPT;
using blocktest::values::STM1;
using shelltest::CPlantedBool;
using shelltest::CPlantedEvent;

// An id that CTestFrame answers with a recorder page, so a test can put that page on top of a
// stack and see what the frame sends it.
constexpr int kRecorderPage = 41990;

// Records the commands it is sent.
class CRecorderPage : public CMainPage {
public:
    // The cast gives the null argument a definite type, so the choice of constructor does not rest
    // on a bare nullptr.
    CRecorderPage() : CMainPage("recorder", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)) {}
    // Returns without calling the base class, so a command leaves a record and sets off none of
    // the page's own reactions.
    int onCommand(unsigned int id, unsigned int code, CWnd*) override
    {
        got.emplace_back(id, code);
        return 0;
    }
    std::vector<std::pair<unsigned, unsigned>> got;
};

class CRecorderBox : public CInfoDialog {
public:
    CRecorderBox() : CInfoDialog("box", "text", 0, 0, nullptr) {}
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override
    {
        // Recorded before it is passed on, so the entry exists even if the dialog's own handling
        // closes the box.
        got.emplace_back(id, code);
        return CInfoDialog::onCommand(id, code, sender);
    }
    std::vector<std::pair<unsigned, unsigned>> got;
};

// Refuses each vote and counts them, so a test can tell a refused write from one that was never
// put to the vote.
class CRefusingRule : public CRule {
public:
    CRefusingRule() : CRule("refused") {}
    bool Vote(uint8_t) override
    {
        ++votes;
        return false;
    }
    int votes = 0;
};

class CTestFrame : public CBrennMainFrame {
public:
    using CBrennMainFrame::CBrennMainFrame;
    CMainPage* allocMainPage_port(int port, int pageId, void* params) override
    {
        // Only the recorder's id is taken over; other ids still get their real pages, so stacks
        // can mix both.
        if (pageId == kRecorderPage)
            return new CRecorderPage();
        return CBrennMainFrame::allocMainPage_port(port, pageId, params);
    }
};

class Commands : public shelltest::ShellFrame {
protected:
    CBrennMainFrame* MakeFrame(int instances) override { return new CTestFrame("2g5", nullptr, 0, instances); }
    void TearDown() override
    {
        // The frame first: its pages read the planted objects until they go.
        CloseFrame();
        // Back in their slots before the engine deletes what they hold.
        m_planted.clear();
        // Tests that loop call TearDown() themselves and the framework calls it once more at the
        // end. Resetting an empty pointer does nothing, so entries that were not planted need no
        // check.
        for (int i = 0; i < 2; ++i) {
            m_start[i].reset();
            m_stop[i].reset();
            m_measure[i].reset();
        }
        ShellFrame::TearDown();
    }
    // Counted start and stop events and a measurement flag in place of the
    // trigger's (no engine thread runs it here).
    void CountTriggers(int instances)
    {
        // The count has to match the number of instances opened. The measurement flag starts as
        // false, so tests that need a running measurement set it afterwards.
        for (int i = 0; i < instances; ++i) {
            m_start[i].reset(new CPlantedEvent<CBoolStatusEvent>(ppStatusTrigStart, i));
            m_stop[i].reset(new CPlantedEvent<CBoolStatusEvent>(ppStatusTrigStop, i));
            m_measure[i].reset(new CPlantedBool(ppParamMeasure, i, false));
        }
    }
    void Mode(int instance, int mode, bool jump = true, bool monitor = false)
    {
        // All four values go into one write, so they are accepted or refused together, and a
        // refusal's reason ends up in the failure message.
        ASSERT_TRUE(Write(instance, [&] {
            // Mode 0 is the normal mode and the only one that writes false here; the cases below
            // use 1 for DS1, 2 for DS3 and 3 for SONET.
            ppParamSonetMode[instance]->Write(mode != 0, 0);
            ppParamWexaOperatingMode[instance]->Write(mode, 0);
            ppParamJumpOnStart[instance]->Write(jump, 0);
            ppParamTxForcedMonitor[instance]->Write(monitor, 0);
        })) << m_engine->Generic().Refusal();
    }
    // Pages are listed from the bottom up. The first is entered with 0 and becomes the bottom, the
    // rest go on top with 1, so {31005, 41111} leaves 41111 showing. Only the shown port's stack
    // is filled.
    void Stack(std::initializer_list<int> ids)
    {
        bool first = true;
        for (int id : ids) {
            Go(id, first ? 0 : 1);
            first = false;
        }
    }
    std::unique_ptr<CPlantedEvent<CBoolStatusEvent>> m_start[2], m_stop[2];
    std::unique_ptr<CPlantedBool> m_measure[2];
    std::vector<std::unique_ptr<CPlantedBool>> m_planted;
};

TEST_F(Commands, StartWithoutAutomaticPrbsStartsThroughTheStartMessage)
{
    Open(1);
    CountTriggers(1);
    // Jump-on-start is off, so the page must stay at 31005 and the fired event is the only visible
    // effect of the key.
    Mode(0, 0, false);
    Stack({31005});
    EXPECT_EQ(m_frame->canHandleMiscMsg(CBrennMainFrame::MSG_FIRE_START), 1);
    Command(40311);
    EXPECT_EQ(m_start[0]->fired(), 1);
    EXPECT_EQ(Top(), 31005) << "no jump without jump-on-start";
    EXPECT_EQ(Popup(), nullptr);
}

// The module link that the engine lost (the stand-in dropped it, and a read
// found it gone): every Start key is refused as the remote start is, with
// "Module link lost" as the page's message, and no start is fired.
TEST_F(Commands, StartOnALostModuleLinkIsRefusedWithTheReason)
{
    // Start, Restart and Start All. Two instances are opened because Start All acts on both.
    for (unsigned id : {40311u, 40377u, 40389u}) {
        SCOPED_TRACE(id);
        Open(2);
        CountTriggers(2);
        // The jump is switched on, so staying on 31005 can only come from the refusal and not from
        // the setting.
        Mode(0, 0, true);
        Stack({31005});
        ASSERT_TRUE(m_engine->Generic().LoseLink());

        Command(id);
        EXPECT_EQ(m_start[0]->fired(), 0);
        EXPECT_EQ(m_start[1]->fired(), 0);
        EXPECT_EQ(Top(), 31005) << "no jump for a refused start";
        CDialog* box = Popup(43000);
        ASSERT_NE(box, nullptr);
        char text[256] = "";
        // The reason is read from the box's text control, which is a child of the dialog.
        if (CWnd* child = box->getChild(CInfoDialog::IDC_INFOTEXT))
            child->getCaption(text, sizeof text);
        EXPECT_STREQ(text, "Module link lost");
        // Gives the next key a fresh engine and frame. If an ASSERT leaves the loop early, the
        // framework's own TearDown() cleans up instead.
        TearDown();
        SetUp();
    }
}

TEST_F(Commands, StartWithAutomaticPrbsWaitsForTheSearchBox)
{
    Open(1);
    CountTriggers(1);
    CPlantedBool prbs(ppParamRxPrbsAuto, 0, true);
    Mode(0, 0, false);
    Stack({31005, 41111});
    Command(40311);
    // The start is held back while the search box is open; it is fired only after the box closes
    // with result 1.
    EXPECT_EQ(m_start[0]->fired(), 0);
    ASSERT_NE(Popup(43006), nullptr);
    EXPECT_NE(dynamic_cast<CAutoPrbsBox*>(Popup(43006)), nullptr) << "the pattern search";
    // Closing with 1 stands for a search that ended well. The frame then asks the top page to
    // close and fires the start, so 41111 leaves the stack and 31005 remains.
    m_frame->closePopupDialog(43006, 1);
    kit_test_pump();
    EXPECT_EQ(Popup(43006), nullptr);
    EXPECT_EQ(m_start[0]->fired(), 1);
    EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005})) << "the page was asked to close";
}

TEST_F(Commands, RestartWithAutomaticPrbsStopsThenSearches)
{
    Open(1);
    CountTriggers(1);
    CPlantedBool prbs(ppParamRxPrbsAuto, 0, true);
    Mode(0, 0, false);
    Stack({31005, 41111});
    Command(40377);
    // The stop goes out at once while the new start waits for the search, so right after the key
    // the counts are 1 and 0.
    EXPECT_EQ(m_stop[0]->fired(), 1);
    EXPECT_EQ(m_start[0]->fired(), 0);
    EXPECT_NE(dynamic_cast<CAutoPrbsBox*>(Popup(43006)), nullptr);
}

TEST_F(Commands, StartJumpsToTheModesResultsPage)
{
    // The stack is cut to the depth that the mode keeps, then the results page goes on top. From
    // {31005, 41112, 41210} the normal mode keeps two and adds 41113; DS1 with monitoring keeps
    // three and adds 41166. A stack already showing a results or BERT page of its mode is left
    // alone.
    const struct {
        const char* what;
        int mode;
        bool monitor;
        std::vector<int> before, after;
    } cases[] = {
        {"normal from home", 0, false, {31005}, {31005, 41113}},
        {"normal from a tool", 0, false, {31005, 41112, 41210}, {31005, 41112, 41113}},
        {"normal on results stays", 0, false, {31005, 41113}, {31005, 41113}},
        {"DS1 keeps the two below", 1, false, {31005, 41151, 41161}, {31005, 41151, 41163}},
        {"DS1 BERT page stays", 1, false, {41151, 41167}, {41151, 41167}},
        {"DS1 monitor keeps three", 1, true, {31005, 41151, 41161, 41163}, {31005, 41151, 41161, 41166}},
        {"DS3", 2, false, {31005, 41153, 41171}, {31005, 41153, 41173}},
        {"SONET monitor stays", 3, true, {41155, 41185}, {41155, 41185}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(1);
        CountTriggers(1);
        Mode(0, c.mode, true, c.monitor);
        bool first = true;
        for (int id : c.before) {
            Go(id, first ? 0 : 1);
            first = false;
        }
        // Checks the starting stack first, so a page that failed to open is not mistaken for a
        // wrong jump.
        ASSERT_EQ(Ids(m_frame->getPageStack(0)), c.before);
        Command(40311);
        kit_test_pump();
        EXPECT_EQ(m_start[0]->fired(), 1);
        EXPECT_EQ(Ids(m_frame->getPageStack(0)), c.after);
        TearDown();
        SetUp();
    }
}

TEST_F(Commands, StartAllPutsHomeAndResultsOnPortTwosEmptyStack)
{
    Open(2);
    CountTriggers(2);
    Mode(0, 0);
    Mode(1, 0);
    Stack({31005});
    // Page stacks count ports from 1, with 0 standing for the port on show, whereas events and
    // parameters count instances from 0. Port 2 is therefore stack 2 but m_start[1].
    ASSERT_EQ(m_frame->getPageStack(2)->getPageNumber(), 0);
    Command(40389);
    kit_test_pump();
    EXPECT_EQ(m_start[0]->fired(), 1);
    EXPECT_EQ(m_start[1]->fired(), 1);
    EXPECT_EQ(Ids(m_frame->getPageStack(1)), (std::vector<int>{31005, 41113}));
    EXPECT_EQ(Ids(m_frame->getPageStack(2)), (std::vector<int>{31005, 41113}));
    // Port 2's pages are built in the background; the view must stay on port 1.
    EXPECT_EQ(m_frame->getPageStack(0), m_frame->getPageStack(1)) << "port 2 is not shown";
    // Stop All stops both, the first instance first.
    Command(40390);
    EXPECT_EQ(m_stop[0]->fired(), 1);
    EXPECT_EQ(m_stop[1]->fired(), 1);
}

TEST_F(Commands, StartAllSkipsThePagesNotBuiltOnTheOtherPort)
{
    Open(2);
    CountTriggers(2);
    // Only the second instance jumps: it is in DS3 mode with monitoring, while the first keeps its
    // single home page.
    Mode(0, 0, false);
    Mode(1, 2, true, true);
    Stack({31005});
    Command(40389);
    kit_test_pump();
    // 41174 has no factory row: the step is left out and logged.
    EXPECT_EQ(Ids(m_frame->getPageStack(2)), (std::vector<int>{31005, 41153, 41175}));
}

TEST_F(Commands, LoopsWhileMeasuringShowTheErrorAndOpenNothing)
{
    // The default edition refuses these keys during a measurement and leaves the measurement
    // running, which is why no stop may be counted. The Wexa test further down expects the
    // opposite.
    for (unsigned id : {40353u, 40354u, 40391u}) {
        SCOPED_TRACE(id);
        Open(1);
        CountTriggers(1);
        m_measure[0]->Set(true);
        Stack({31005, 41113});
        Command(id);
        CDialog* box = Popup(43000);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41113}));
        EXPECT_EQ(m_stop[0]->fired(), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(Commands, Ds1LoopOpensItsPageOnceWhenStopped)
{
    Open(1);
    CountTriggers(1);
    Stack({31005});
    Command(40353);
    EXPECT_EQ(Top(), 41402);
    // The second press finds 41402 already there and must not add it again, or closing the page
    // would lead back to the same page.
    Command(40353);
    EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41402})) << "already on the stack";
}

TEST_F(Commands, WexaDs1LoopStopsTheMeasurementFirst)
{
    // Set before the frame is opened, so the frame is built and run under this edition.
    BrennSetWexaEdition(true);
    Open(1);
    CountTriggers(1);
    m_measure[0]->Set(true);
    Stack({31005});
    Command(40353);
    EXPECT_EQ(m_stop[0]->fired(), 1);
    // No trigger runs to lower the planted flag after the stop, so the page opens because the stop
    // was fired, without waiting for the flag to fall.
    EXPECT_EQ(Top(), 41421);
    EXPECT_EQ(Popup(43000), nullptr);
}

TEST_F(Commands, LaserWriteIsVotedAndARefusalPutsEverythingBack)
{
    Open(1);
    Stack({31005});
    ASSERT_TRUE(m_engine->Transmit(STM1, OPT));
    Command(40351);
    EXPECT_TRUE(ppParamTxSdhLaser[0]->Read(0));
    // This also leaves the laser off for the second half, where a refused switch-on can then be
    // told from an accepted one.
    Command(40352);
    EXPECT_FALSE(ppParamTxSdhLaser[0]->Read(0));

    // A rule that refuses the laser: the write is rolled back, nothing shown.
    CRefusingRule refuse;
    ppParamTxSdhLaser[0]->Register(&refuse);
    Command(40351);
    // The rule lives on this function's stack, so the parameter must let go of it before the
    // function ends. Doing so right after the command also keeps later writes from being refused.
    ppParamTxSdhLaser[0]->Unregister(&refuse);
    EXPECT_EQ(refuse.votes, 1);
    EXPECT_FALSE(ppParamTxSdhLaser[0]->Read(0));
    // Read gives the value in force and ReadNew the one waiting to take effect. Both have to be
    // false, or the refused value could slip in with a later commit.
    EXPECT_FALSE(ppParamTxSdhLaser[0]->ReadNew(0)) << "the write is rolled back";
    EXPECT_EQ(ppParamTxPortType[0]->Read(0), OPT);
    EXPECT_EQ(Popup(), nullptr) << "nothing shown";
}

TEST_F(Commands, RefreshGoesToThePageThePopupAndTheMenu)
{
    Open(1);
    Stack({31005, kRecorderPage});
    auto* page = dynamic_cast<CRecorderPage*>(m_frame->getMainPage(0));
    ASSERT_NE(page, nullptr);
    auto* box = new CRecorderBox();
    ASSERT_NE(box->show(43001, 0x20, 0, 0), 0);
    kit_test_pump();
    ASSERT_EQ(Popup(43001), box);
    // The recipients get id 0 instead of the sender's 40500, and only the code is kept. Comparing
    // with a list of one entry also catches a refresh delivered twice.
    Command(40500, UICODE_CHANGED);
    const std::pair<unsigned, unsigned> refresh{0u, UICODE_CHANGED};
    const std::vector<std::pair<unsigned, unsigned>> once{refresh};
    EXPECT_EQ(page->got, once);
    EXPECT_EQ(box->got, once);
    m_frame->closePopupDialog(43001, 0);
    kit_test_pump();
}

TEST_F(Commands, ForwardedNotificationsGoToThePageExceptTheBottomBars)
{
    Open(1);
    Stack({31005, kRecorderPage});
    auto* page = dynamic_cast<CRecorderPage*>(m_frame->getMainPage(0));
    ASSERT_NE(page, nullptr);
    // The same code is sent with two ids: 41615 must not reach the page, 41234 must reach it
    // unchanged. The empty check comes first, so a wrongly forwarded entry cannot hide behind the
    // later one.
    Command(41615, 0x2004);
    EXPECT_TRUE(page->got.empty());
    Command(41234, 0x2004);
    EXPECT_EQ(page->got, (std::vector<std::pair<unsigned, unsigned>>{{41234u, 0x2004u}}));
    Command(40379);
    EXPECT_EQ(page->got.back(), (std::pair<unsigned, unsigned>{40379u, 0u})) << "Rescan goes to the page";
}

TEST_F(Commands, ClosedPopupsTable)
{
    // Result 1 from 43006, 43009 or 43011 closes the page and starts. 43007 refreshes only on 1,
    // while 43012 refreshes on both results tried, 0 and 5. No row does both.
    const struct {
        int popup, result;
        bool closesAndStarts, refreshes;
    } cases[] = {
        {43009, 1, true, false}, {43011, 1, true, false},  {43006, 1, true, false}, {43009, 0, false, false},
        {43007, 1, false, true}, {43007, 0, false, false}, {43012, 0, false, true}, {43012, 5, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.popup) + " " + std::to_string(c.result));
        Open(1);
        CountTriggers(1);
        Mode(0, 0, false);
        Stack({31005, kRecorderPage});
        auto* page = dynamic_cast<CRecorderPage*>(m_frame->getMainPage(0));
        ASSERT_NE(page, nullptr);
        // The handler is called directly with no popup open, so the table tests the reaction
        // alone.
        EXPECT_EQ(m_frame->onPopupClosed(c.popup, c.result), 0);
        kit_test_pump();
        EXPECT_EQ(m_start[0]->fired(), c.closesAndStarts ? 1 : 0);
        EXPECT_EQ(Top(), c.closesAndStarts ? 31005 : kRecorderPage);
        // When the frame closes the page the pointer is no longer valid, so the recorder may be
        // read only in the cases that keep it.
        if (!c.closesAndStarts) {
            EXPECT_EQ(page->got.size(), c.refreshes ? 1u : 0u);
        }
        TearDown();
        SetUp();
    }
}

// The injection keys of the tool box: each starts its injection while it is
// off and stops it while it is on.
TEST_F(Commands, InjectionKeysStartWhatIsOffAndStopWhatIsOn)
{
    // Each key appears twice, once with its injection off and once on. The members point to the
    // parameter and event arrays, of which the test plants slot 0.
    const struct {
        unsigned key;
        CBoolParameter** on;
        CBoolStatusEvent** start;
        CBoolStatusEvent** stop;
        bool running;
    } cases[] = {
        {40316, ppParamTxInjError, ppStatusErrorStart, ppStatusErrorStop, false},
        {40316, ppParamTxInjError, ppStatusErrorStart, ppStatusErrorStop, true},
        {40317, ppParamTxInjAlarm, ppStatusAlarmStart, ppStatusAlarmStop, false},
        {40317, ppParamTxInjAlarm, ppStatusAlarmStart, ppStatusAlarmStop, true},
    };
    Open(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.running ? " while on" : " while off"));
        // The planted objects leave their slots at the end of each pass, so one open frame can
        // serve all the rows.
        CPlantedBool on(c.on, 0, c.running);
        CPlantedEvent<CBoolStatusEvent> start(c.start, 0), stop(c.stop, 0);
        Command(c.key);
        // Both counters are checked in each row, so a key that fires start and stop together fails
        // too.
        EXPECT_EQ(start.fired(), c.running ? 0 : 1);
        EXPECT_EQ(stop.fired(), c.running ? 1 : 0);
    }
}

TEST_F(Commands, StructureViewsSwapListAndDiagram)
{
    Open(1);
    Stack({31005, 41522});
    Command(40372);
    // The diagram replaces the list in the same place and the stack stays two deep; 40371 then
    // swaps it back to 41522.
    EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41545}));
    Command(40371);
    EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41522}));
    Stack({31005, 41111});
    Command(40371);
    EXPECT_EQ(Top(), 41111) << "not a structure page";
}

TEST_F(Commands, PortTwosStatusIsItsOwn)
{
    Open(2);
    Stack({31005});
    Command(CBrennMainFrame::ID_STATUS_PORT2, 2);
    // The status index counts from 0, so 1 is port 2. Checking index 0 as well shows that the
    // value did not spill over to port 1.
    EXPECT_EQ(m_frame->getPortStatus(1), 2);
    EXPECT_EQ(m_frame->getPortStatus(0), 0);
    Command(CBrennMainFrame::ID_STATUS_PORT1, 1);
    EXPECT_EQ(m_frame->getPortStatus(0), 1);
}

TEST_F(Commands, AutoConfigOpensTheFamilysBoxWhenStopped)
{
    struct SCase {
        unsigned id;
        bool ds1;
    } cases[] = {{40391u, true}, {40392u, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        Open(1);
        CountTriggers(1);
        Stack({31005});
        Command(c.id);
        CDialog* box = Popup(43007);
        ASSERT_NE(box, nullptr);
        if (c.ds1)
            EXPECT_NE(dynamic_cast<CWexaDs1AutoConfigBox*>(box), nullptr);
        else
            EXPECT_NE(dynamic_cast<CWexaDs3AutoConfigBox*>(box), nullptr);
        // Both box classes share this base, so one check covers the two families. The keys open
        // the box outside monitor mode.
        EXPECT_FALSE(static_cast<CWexaAutoConfigFrame*>(box)->isMonitor());
        TearDown();
        SetUp();
    }
}

// The box's OK closes it and the frame refreshes the page it covered; Exit
// closes it only.
TEST_F(Commands, AutoConfigOkRefreshesThePage)
{
    // 1 is the box's OK and 2 its Exit. Both close the box, and the number of commands recorded by
    // the page tells them apart.
    for (unsigned result : {1u, 2u}) {
        SCOPED_TRACE(result);
        Open(1);
        CountTriggers(1);
        Stack({31005, kRecorderPage});
        auto* page = dynamic_cast<CRecorderPage*>(m_frame->getMainPage(0));
        ASSERT_NE(page, nullptr);
        Command(40391);
        CDialog* box = Popup(43007);
        ASSERT_NE(box, nullptr);
        // The command goes straight to the box as a press of its button would. After the pump the
        // box is closed, so the pointer is not used again.
        box->onCommand(result, 0, nullptr);
        kit_test_pump();
        EXPECT_EQ(Popup(43007), nullptr);
        EXPECT_EQ(page->got.size(), result == 1 ? 1u : 0u);
        TearDown();
        SetUp();
    }
}

}  // namespace
