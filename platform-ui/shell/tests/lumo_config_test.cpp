// The chassis pages against the stand-in's panel: the configuration page's
// test-mode listing (queries, skips, time limits), board places, the
// tool box's "Release", the port sets' taps and application numbers; the
// test-mode dialog's boxes and choice; the summary's rows.
#include "platform-ui/shell/tests/support/ChassisTest.h"

#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoBoardRes.h"
#include "client/LumoClientOBJ_ModsList.h"
#include "gui/framework/CCheckBox.h"
#include "gui/framework/CStatic.h"
#include "gui/framework/CToolBox.h"
#include "platform-ui/shell/panel/LumoPanelBoardControl.h"
#include "platform-ui/shell/panel/LumoPanelConfigPage.h"
#include "platform-ui/shell/panel/LumoPanelPortSetControl.h"
#include "platform-ui/shell/panel/LumoSummaryInfoPage.h"
#include "platform-ui/shell/panel/LumoTestModeDlg.h"

#include <cstring>
#include <typeinfo>

using namespace shelltest;

namespace {

// The page with its hooks recorded and, when stepped, a clock of its own.
class CTestConfigPage : public CLumoPanelConfigPage {
public:
    using CLumoPanelConfigPage::CLumoPanelConfigPage;
    int onSpecEvent_listdone(int flag) override
    {
        done.push_back(flag);
        return 0;
    }
    int onCommand_assign(int slot, int portset) override
    {
        assigned.push_back({slot, portset});
        return 0;
    }
    int onCommand_release() override
    {
        ++released;
        return 0;
    }
    // The page's time limits are measured with this value. With manual set, time stands still
    // until advanceMs() moves it, so a limit can be met to the millisecond and cannot run out
    // while a test waits for the panel.
    qo_timeval now() override { return manual ? clock : CLumoPanelConfigPage::now(); }
    void advanceMs(int ms)
    {
        // Worked in 64-bit microseconds so that the carry into the seconds comes out right: 100 s
        // and 900000 us plus 200 ms is 101100000 us, split into 101 s and 100000 us.
        const int64_t us = static_cast<int64_t>(clock.tv_sec) * 1000000 + clock.tv_usec + ms * 1000LL;
        clock = qo_timeval{static_cast<int32_t>(us / 1000000), static_cast<int32_t>(us % 1000000)};
    }

    std::vector<int> done;
    std::vector<std::pair<int, int>> assigned;
    int released = 0;
    bool manual = false;
    qo_timeval clock{100, 0};
};

// Only slots 1 and 4 hold boards, which gives the listing empty slots to step over. Child windows
// are numbered from 200: slot 4 is child 204 of the page, and its port set 0 is child 200 of that
// board.
class LumoConfig : public ChassisTest {
protected:
    // A board line gives slot, type and serial; a portset line gives slot, index and the
    // application that holds it; a mode line gives slot, index and names, the second of which
    // (oc192, stm64) comes back as mode_name. So application 2 holds port set 0 of slot 4 and
    // nothing else.
    std::vector<std::string> chassis() const override
    {
        return {"board 1 3 SNUK000000000001",    "board 4 9 SNUE000000000004", "portset 4 0 2",
                "mode 1 0 sonet oc192 OC-192",   "mode 1 0 sdh stm64 STM-64",  "mode 1 1 sonet oc192 OC-192",
                "mode 4 0 osa spectrum Spectrum"};
    }
    // The page for application 2 as page 31013; manual: its clock stepped by the test.
    CTestConfigPage* open(bool manual = false)
    {
        m_frame->pages = [manual](int id, void*) -> CMainPage* {
            if (id != 31013)
                return nullptr;
            auto* page = new CTestConfigPage("panel", 2);
            // Set before the frame gets the page, so that the first time the page reads already
            // comes from the test's clock. A start time from the real clock would spoil the step
            // count in MovesOnAfterTwoSecondsWithoutAnswer.
            page->manual = manual;
            return page;
        };
        m_frame->gotoPage(31013, nullptr, 0, 0, 0, 0);
        settle();
        return dynamic_cast<CTestConfigPage*>(m_frame->getMainPage(31013));
    }
    // A list belongs to a slot, a port set and an application together: listing for application 2
    // leaves the list of application 3 for the same port set unlisted.
    CLumoClientOBJ_ModList_TestMode* list(int slot, int portset, int app = 2)
    {
        return lumo_modslist_client()->getListOBJ_TestMode(slot, portset, app);
    }
    static std::vector<unsigned char> modeReport(int slot, int portset, int app, bool end, const char* name)
    {
        stLumo_ListMode_ret r{};
        // The port-set index sits in the low 16 bits and the slot above them: slot 1 with port set
        // 1 gives 0x10001.
        r.magic = portset | slot << 16;
        // An end record closes the list and adds no mode, so a list that got nothing else is
        // complete with a mode count of 0.
        r.flag_endnull = end ? 1 : 0;
        r.app_index = app;
        r.board_index = slot;
        r.portset_index = portset;
        std::snprintf(r.mode_name, sizeof r.mode_name, "%s", name);
        std::vector<unsigned char> w(LUMO_LISTMODE_RET_SIZE);
        lumo_listmode_to_wire(r, w.data());
        return w;
    }
};

TEST_F(LumoConfig, ListsThePortSetsOfThePresentBoardsInOrder)
{
    CTestConfigPage* page = open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(stepUntil(
        [&] {
            page->onTimer(page->getID());
            return !page->done.empty();
        },
        8000));
    const std::vector<SQuery> q = queries();
    ASSERT_EQ(3u, q.size());
    const int want[3][2] = {{1, 0}, {1, 1}, {4, 0}};
    for (size_t i = 0; i < q.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(want[i][0], q[i].board);
        EXPECT_EQ(want[i][1], q[i].portset);
        EXPECT_EQ(2, q[i].app);
        EXPECT_EQ(48, q[i].size);
    }
    EXPECT_EQ(std::vector<int>{1}, page->done) << "no user action";
    EXPECT_EQ(2, list(1, 0)->getTestModeNumber());
    EXPECT_STREQ("stm64", list(1, 0)->getTestModeInfo(1)->mode_name);
    EXPECT_EQ(1, list(1, 1)->isTestModeListed());
    EXPECT_EQ(1, list(4, 0)->getTestModeNumber());
    EXPECT_EQ(0, list(1, 0, 3)->isTestModeListed()) << "only the page's application";
}

TEST_F(LumoConfig, SkipsACompleteListAndIgnoresReportsOfAnotherPortSet)
{
    ASSERT_NE(nullptr, lumo_modslist_client());
    const std::vector<unsigned char> end = modeReport(1, 0, 2, true, "");
    list(1, 0)->addDataReport(0, 20084, end.data(), static_cast<int>(end.size()));
    // Searching back from position 0 looks at the start only, so this asks whether the reply
    // begins with "ok". A dropped query is still logged: queries() counts it although no answer
    // comes.
    ASSERT_EQ(0u, send("drop 10084").rfind("ok", 0));
    // The test's clock stands still, so the page cannot time out and goes on waiting for port set
    // 1 of slot 1 while the reports below are handed in.
    CTestConfigPage* page = open(true);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(stepUntil([&] { return queries().size() == 1; }, 3000));
    EXPECT_EQ(1, queries()[0].board);
    EXPECT_EQ(1, queries()[0].portset) << "port set 0 was complete";
    const std::vector<unsigned char> other = modeReport(1, 0, 2, false, "late");
    page->onTestReport(20084, 0, const_cast<unsigned char*>(other.data()), static_cast<int>(other.size()));
    EXPECT_EQ(0, list(1, 0)->getTestModeNumber());
    const std::vector<unsigned char> shortOne = modeReport(1, 1, 2, false, "short");
    // One byte less than a record and the report is turned down whole. The same bytes at full
    // length are taken just after, so the size alone makes the difference.
    page->onTestReport(20084, 0, const_cast<unsigned char*>(shortOne.data()), LUMO_LISTMODE_RET_SIZE - 1);
    EXPECT_EQ(0, list(1, 1)->getRecordCount());
    page->onTestReport(20084, 0, const_cast<unsigned char*>(shortOne.data()), LUMO_LISTMODE_RET_SIZE);
    EXPECT_EQ(1, list(1, 1)->getTestModeNumber());
}

// Ten steps of 200 ms bring the clock to exactly 2.0 s, which does not yet pass the limit; the
// eleventh does. The cap of 20 steps ends the loop if the cursor stays where it is.
TEST_F(LumoConfig, MovesOnAfterTwoSecondsWithoutAnswer)
{
    ASSERT_EQ(0u, send("drop 10084").rfind("ok", 0));
    CTestConfigPage* page = open(true);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, page->getBoardCursor());
    ASSERT_EQ(0, page->getPortSetCursor());
    int steps = 0;
    while (page->getPortSetCursor() == 0 && steps < 20) {
        page->advanceMs(200);
        page->onTimer(page->getID());
        ++steps;
    }
    EXPECT_EQ(11, steps) << "the first step after 2.0 s, at 2.2 s";
    EXPECT_EQ(1, page->getPortSetCursor());
    ASSERT_TRUE(stepUntil([&] { return queries().size() == 2; }, 3000));
}

// The report comes at 0.1 s and the timer runs at 0.4 s and 0.6 s. At 0.6 s the query is far from
// 2 s old, so the move comes from a shorter limit counted from the last report. The mode that did
// arrive is kept, but without an end record the list does not count as complete.
TEST_F(LumoConfig, MovesOnWhenReportsStallBeforeTheEnd)
{
    ASSERT_EQ(0u, send("drop 10084").rfind("ok", 0));
    CTestConfigPage* page = open(true);
    ASSERT_NE(nullptr, page);
    page->advanceMs(100);
    const std::vector<unsigned char> first = modeReport(1, 0, 2, false, "oc192");
    page->onTestReport(20084, 0, const_cast<unsigned char*>(first.data()), static_cast<int>(first.size()));
    page->advanceMs(300);
    page->onTimer(page->getID());
    EXPECT_EQ(0, page->getPortSetCursor()) << "0.3 s after the last report";
    page->advanceMs(200);
    page->onTimer(page->getID());
    EXPECT_EQ(1, page->getPortSetCursor()) << "0.5 s after the last report";
    EXPECT_EQ(0, list(1, 0)->isTestModeListed());
    EXPECT_EQ(1, list(1, 0)->getTestModeNumber());
}

// The page can release as long as its application holds a port set. Application 2 has just the one
// in slot 4, so handing that to application 5 leaves nothing to release.
TEST_F(LumoConfig, ShowsReleaseWhileTheApplicationHoldsAPortSet)
{
    CTestConfigPage* page = open();
    ASSERT_NE(nullptr, page);
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    CWnd* release = box->getChild(CLumoPanelConfigPage::IDC_RELEASE);
    ASSERT_NE(nullptr, release);
    EXPECT_EQ(1, page->isAble_PortSetRelease());
    box->resetContent(-1);
    EXPECT_TRUE(release->isWindowVisible(0));
    lumo_panel_client()->getSubOBJ_PortSet(4, 0)->setAppIndex(5);
    EXPECT_EQ(0, page->isAble_PortSetRelease());
    box->resetContent(CLumoPanelConfigPage::IDC_RELEASE);
    EXPECT_FALSE(release->isWindowVisible(0));
    // The command reaches the hook even with the button hidden, and from then on the page no
    // longer reports that the user did nothing.
    page->onCommand(CLumoPanelConfigPage::IDC_RELEASE, 0, nullptr);
    EXPECT_EQ(1, page->released);
    EXPECT_EQ(0, page->isNoUserAction());
}

TEST_F(LumoConfig, ReportsTapsOnPortSetsAsSlotAndIndex)
{
    CTestConfigPage* page = open();
    ASSERT_NE(nullptr, page);
    auto* board = dynamic_cast<CLumoPanelBoardControl*>(page->getChild(201));
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(typeid(CLumoPanelBoardControl_10g), typeid(*board));
    auto* set = dynamic_cast<CLumoPanelPortSetControl*>(board->getChild(201));
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(typeid(CLumoPanelPortSetControl_10g2), typeid(*set));
    set->updateWindow(1);
    pump();
    ASSERT_EQ(1, set->isPainted());
    set->onLeftButtonDown(0, 10, 40);
    ASSERT_EQ(1u, page->assigned.size());
    EXPECT_EQ(std::make_pair(1, 1), page->assigned[0]);
    EXPECT_EQ(0, page->isNoUserAction());
    stLumoPanelSelect nowhere{3, 0};
    EXPECT_EQ(-1, page->onSpecialData1(0, &nowhere)) << "no port set there";
    EXPECT_EQ(1u, page->assigned.size());
    // An empty slot still has a child window, of the null class and without a client. The
    // reference gives typeid a polymorphic object to look at, so it yields the class that was made
    // and not the declared CWnd.
    const CWnd& nullBoard = *page->getChild(200);
    EXPECT_EQ(typeid(CLumoPanelBoardControl_null), typeid(nullBoard));
    EXPECT_EQ(nullptr, static_cast<CLumoPanelBoardControl*>(page->getChild(200))->getClient());
}

TEST_F(LumoConfig, SetsTheApplicationIndexOnlyWhenItChanges)
{
    CTestConfigPage* page = open();
    ASSERT_NE(nullptr, page);
    auto* set = dynamic_cast<CLumoPanelPortSetControl*>(page->getChild(204)->getChild(200));
    ASSERT_NE(nullptr, set);
    int app = 0;
    EXPECT_EQ(0, set->getAppIndex(&app));
    EXPECT_EQ(2, app);
    EXPECT_EQ(0, set->setAppIndex(-7));
    set->getAppIndex(&app);
    EXPECT_EQ(-1, app) << "a negative index counts as -1";
    EXPECT_EQ(0, set->setAppIndex(3));
    EXPECT_EQ(3, static_cast<int32_t>(lumo_res_get32(lumo_panel_client()->getSubOBJ_PortSet(4, 0)->getPortSet_ResPtr(),
                                                     LUMO_PORTSETRES_APPINDEX)));
}

// ---- board places ----

class LumoConfigWide : public LumoConfig {
protected:
    std::vector<std::string> chassis() const override
    {
        return {"board 0 6 SNUH000000000000", "board 1 3 SNUK000000000001", "board 2 4 SNUJ000000000002",
                "board 3 5 SNUL000000000003"};
    }
};

// Slots run two to a row, so slot 2 opens the second row and slot 5 ends the third. At full size
// the panel is 510 by 270 and a place 255 by 90: counted from the panel's corner, slot 2 takes
// 0,90 to 254,179 and slot 3 takes 255,90 to 510,179.
TEST_F(LumoConfigWide, PlacesBoardsInTwoColumnsAndAWideOneAcrossItsRow)
{
    CTestConfigPage* page = open();
    ASSERT_NE(nullptr, page);
    RECT panel{};
    page->getPanelRect_Border(&panel);
    RECT client{};
    page->getClientRect(&client);
    const int cw = client.right - client.left, ch = client.bottom - client.top;
    EXPECT_EQ(cw > 509 ? 510 : cw, panel.right - panel.left);
    EXPECT_EQ(ch > 269 ? 270 : ch, panel.bottom - panel.top);
    const int w = (panel.right - panel.left) / 2, h = (panel.bottom - panel.top) / 3;
    RECT rc{};
    page->getBoardRect(6, 0, &rc);
    EXPECT_EQ((RECT{panel.left, panel.top, panel.right, panel.top + h - 1}), rc) << "the 100GE spans its row";
    page->getBoardRect(3, 1, &rc);
    EXPECT_EQ((RECT{panel.right, panel.top, panel.right, panel.top + h - 1}), rc) << "zero width beside it";
    page->getBoardRect(4, 2, &rc);
    EXPECT_EQ((RECT{panel.left, panel.top + h, panel.left + w - 1, panel.top + 2 * h - 1}), rc);
    page->getBoardRect(5, 3, &rc);
    // The right column ends at twice the place width with no 1 taken off, and so does the last row
    // at three times the height. The edge is built from w, not from panel.right: a panel 501 wide
    // has w = 250 and the edge at 500.
    EXPECT_EQ((RECT{panel.left + w, panel.top + h, panel.left + 2 * w, panel.top + 2 * h - 1}), rc);
    page->getBoardRect(0, 5, &rc);
    EXPECT_EQ((RECT{panel.left + w, panel.top + 2 * h, panel.left + 2 * w, panel.top + 3 * h}), rc);
    const CWnd& wideBoard = *page->getChild(200);
    EXPECT_EQ(typeid(CLumoPanelBoardControl_100ge), typeid(wideBoard));
    char title[128];
    EXPECT_EQ(1, static_cast<CLumoPanelBoardControl*>(page->getChild(200))->isWith_BoardTitle(title, sizeof title));
    EXPECT_STREQ("Tolva 100GE", title);
}

TEST_F(LumoConfigWide, RoutesA2g5BoardsTapToThePortSetThatHoldsIt)
{
    CTestConfigPage* page = open();
    ASSERT_NE(nullptr, page);
    auto* board = dynamic_cast<CLumoPanelBoardControl*>(page->getChild(202));
    ASSERT_NE(nullptr, board);
    for (int id : {200, 201}) {
        board->getChild(id)->updateWindow(1);
        pump();
    }
    // Port set 1 lies at (10, 20) to (149, 87); its notch is its top right.
    board->onLeftButtonDown(0, 30, 70);
    // The board window got this tap and had to pick the port set: 30,70 on the board is 20,50
    // inside port set 1 and lies left of port set 0, which starts at 108.
    ASSERT_EQ(1u, page->assigned.size());
    EXPECT_EQ(std::make_pair(2, 1), page->assigned[0]);
    // Port set 0 at (108, 20) to (247, 87): its notch (bottom left) is no part of it.
    auto* set0 = dynamic_cast<CLumoPanelPortSetControl*>(board->getChild(200));
    // These taps go straight to port set 0, in its own coordinates. 10,60 here is 118,80 on the
    // board, inside the rectangles of both port sets, so the shape and not the rectangle has to
    // decide.
    set0->onLeftButtonDown(0, 10, 60);
    EXPECT_EQ(1u, page->assigned.size()) << "a tap in the 2g51 notch";
    set0->onLeftButtonDown(0, 100, 20);
    ASSERT_EQ(2u, page->assigned.size());
    EXPECT_EQ(std::make_pair(2, 0), page->assigned[1]);
}

// The control's class follows the type, the title follows the serial: types 6 and 2 both give the
// 100GE control, while the two cases of type 2 differ in title by their serials alone.
TEST_F(LumoConfigWide, NamesThe100geBoardByItsType)
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    ASSERT_NE(nullptr, panel);
    unsigned char* record = lumo_panelres_board(panel->getPanelRes(), 0);
    const struct {
        const char* serial;
        int type;
        const char* title;
    } cases[] = {{"SNUH000000000000", 6, "Tolva 100GE"},
                 {"SNUM000000000000", 2, "Tolva 40GE"},
                 {"SNUX000000000000", 2, "UNKNOWN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        // The slot's record is changed in place; each serial is 16 characters long, so the copy
        // takes no terminating zero. The board object is then recreated, before the control is
        // made, so that the title comes from the new serial.
        std::memcpy(record + LUMO_BOARDRES_SN, c.serial, 16);
        lumo_res_put32(record, LUMO_BOARDRES_TYPE, static_cast<uint32_t>(c.type));
        panel->recreateSubOBJ_Board(0);
        std::unique_ptr<CLumoPanelBoardControl> board(CLumoPanelConfigPage::allocBoardCtrl(c.type, 0));
        const CLumoPanelBoardControl& made = *board;
        EXPECT_EQ(typeid(CLumoPanelBoardControl_100ge), typeid(made));
        char title[128];
        EXPECT_EQ(1, board->isWith_BoardTitle(title, sizeof title));
        EXPECT_STREQ(c.title, title);
    }
}

// ---- the test-mode dialog ----

class CTestModeDlg : public CLumoTestModeDlg {
public:
    using CLumoTestModeDlg::CLumoTestModeDlg;
    int onCommand_TestMode(const char* module, const char* mode, int id) override
    {
        chosen.push_back(std::string(module) + "/" + mode + "/" + std::to_string(id));
        return 0;
    }
    // Entry i gets the id 100 + i, the module g0 or g1 in turn and the mode m0, m1 and so on; with
    // n = 3 the last one is g0/m2/102. n has to fit into m_stEntries, and the entries must be in
    // place before show().
    void fill(int n)
    {
        m_iCount = n;
        for (int i = 0; i < n; ++i) {
            m_stEntries[i].modeId = 100 + i;
            std::snprintf(m_stEntries[i].module, 128, "g%d", i % 2);
            std::snprintf(m_stEntries[i].mode, 128, "m%d", i);
            m_stEntries[i].caption = m_stEntries[i].mode;
        }
    }
    std::vector<std::string> chosen;
};

// At 400 by 240 the five rows are (240 - 40) / 5 = 40 apart, so box 2 runs from 100 to 120
// downwards and, in a single column, from 20 to 370 across. Seven entries make two columns, the
// second starting at 20 + 360 / 2 = 200.
TEST(LumoTestModeBoxes, FillColumnsOfFiveInsideTheDialog)
{
    const int W = 400, H = 240;
    RECT rc = CLumoTestModeDlg::boxRect(2, 3, W, H);
    EXPECT_EQ((RECT{20, 20 + 2 * ((H - 40) / 5), 20 + W - 50, 20 + 2 * ((H - 40) / 5) + 20}), rc);
    rc = CLumoTestModeDlg::boxRect(5, 7, W, H);
    EXPECT_EQ(20 + (W - 40) / 2, rc.left) << "the sixth box opens the second column";
    EXPECT_EQ(20, rc.top);
    EXPECT_EQ(20 + (W - 40) / 2, CLumoTestModeDlg::boxRect(6, 7, W, H).left);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        rc = CLumoTestModeDlg::boxRect(i, 12, W, H);
        EXPECT_LE(rc.right, W - 20) << "twelve entries stay inside";
        EXPECT_LE(rc.bottom, H);
    }
}

class LumoTestMode : public ShellTest {};

// The boxes act as one group: ids 200 to 202 stand for entries 0 to 2, a tick on one clears the
// one before, and a command on the ticked box leaves it ticked.
TEST_F(LumoTestMode, TicksOneBoxAtATimeAndAnswersTheChoice)
{
    auto* dlg = new CTestModeDlg("Test Modes", m_frame);
    dlg->fill(3);
    ASSERT_NE(0, dlg->show(0, 0, 400, 260));
    settle();
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(nullptr, dlg->getChild(200 + i));
    dlg->onCommand(CLumoTestModeDlg::IDC_YES, 0, nullptr);
    EXPECT_TRUE(dlg->chosen.empty()) << "Yes without a tick";
    dlg->onCommand(201, 0, nullptr);
    EXPECT_EQ(1, dlg->m_iSelected);
    EXPECT_EQ(1, static_cast<CCheckBox*>(dlg->getChild(201))->getChecked());
    dlg->onCommand(202, 0, nullptr);
    EXPECT_EQ(0, static_cast<CCheckBox*>(dlg->getChild(201))->getChecked());
    EXPECT_EQ(1, static_cast<CCheckBox*>(dlg->getChild(202))->getChecked());
    dlg->onCommand(202, 0, nullptr);
    EXPECT_EQ(2, dlg->m_iSelected) << "ticking the ticked box";
    EXPECT_EQ(1, static_cast<CCheckBox*>(dlg->getChild(202))->getChecked());
    EXPECT_EQ(2, dlg->findModeByName("g0", "m2"));
    // A null module matches whatever module the mode is in. A given one has to match as well: m2
    // belongs to g0, so asking for it in g1 finds nothing.
    EXPECT_EQ(2, dlg->findModeByName(nullptr, "m2"));
    EXPECT_EQ(-1, dlg->findModeByName("g1", "m2"));
    EXPECT_EQ(-1, dlg->findModeByName(nullptr, ""));
    // The id meant here is that of a box, not a modeId: 200 is entry 0, and 203 is past the last
    // of the three.
    EXPECT_EQ(-1, dlg->findModeByID(203));
    EXPECT_EQ(0, dlg->findModeByID(200));
    dlg->onCommand(CLumoTestModeDlg::IDC_YES, 0, nullptr);
    EXPECT_EQ(std::vector<std::string>{"g0/m2/102"}, dlg->chosen);
    EXPECT_EQ(CLumoTestModeDlg::IDC_YES, dlg->getResult());
    settle();
}

// ---- the summary ----

class CTestSummaryPage : public CLumoSummaryInfoPage {
public:
    CTestSummaryPage() : CLumoSummaryInfoPage("summary") {}
    int getAppNumber() override { return 3; }
};

class LumoSummary : public ChassisTest {
protected:
    // Application 2 holds port sets on two boards, application 3 holds one and application 1 none,
    // so the rows cover two, one and no port sets.
    std::vector<std::string> chassis() const override
    {
        return {"board 0 3 SNUK000000000000", "board 3 7 SNUP000000000003", "portset 0 1 2", "portset 3 0 2",
                "portset 0 0 3"};
    }
};

TEST_F(LumoSummary, GivesARowPerApplicationWithItsPortSets)
{
    m_frame->pages = [](int id, void*) -> CMainPage* { return id == 31014 ? new CTestSummaryPage() : nullptr; };
    m_frame->gotoPage(31014, nullptr, 0, 0, 0, 0);
    settle();
    CMainPage* page = m_frame->getMainPage(31014);
    ASSERT_NE(nullptr, page);
    RECT client{};
    page->getClientRect(&client);
    const int H = client.bottom - client.top;
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    for (int a = 1; a <= 3; ++a) {
        SCOPED_TRACE(a);
        auto* row = dynamic_cast<CLumoAppInfoCtrl*>(page->getChild(200 + a));
        ASSERT_NE(nullptr, row);
        RECT rc{};
        row->getWindowRect(&rc);
        // Both edges are cut from the whole height, so rounding leaves no gap between rows: with H
        // = 271 they start at 0, 90 and 180 and are 90, 90 and 91 high.
        EXPECT_EQ((a - 1) * H / 3, rc.top - client.top);
        EXPECT_EQ(a * H / 3 - (a - 1) * H / 3, rc.bottom - rc.top);
        EXPECT_EQ("Test App " + std::to_string(a), row->getAppTitle());
        // The id is looked up among the row's own children. Row 2 has its label as 201, the number
        // that on the page itself is the row of application 1.
        auto* label = dynamic_cast<CStatic*>(row->getChild(100 * a + 1));
        ASSERT_NE(nullptr, label);
    }
    auto* two = static_cast<CLumoAppInfoCtrl*>(page->getChild(202));
    // The port sets come in slot order, 0 before 3. Pointers are compared, so the row has to refer
    // to the panel's own objects and not to copies.
    EXPECT_EQ(panel->getSubOBJ_PortSet(0, 1), two->getPortSet(0));
    EXPECT_EQ(panel->getSubOBJ_PortSet(3, 0), two->getPortSet(1));
    auto* three = static_cast<CLumoAppInfoCtrl*>(page->getChild(203));
    EXPECT_EQ(panel->getSubOBJ_PortSet(0, 0), three->getPortSet(0));
    EXPECT_EQ(nullptr, three->getPortSet(1)) << "one port set: first, null";
    auto* one = static_cast<CLumoAppInfoCtrl*>(page->getChild(201));
    EXPECT_EQ(nullptr, one->getPortSet(0));
    EXPECT_EQ(nullptr, one->getPortSet(1));
}

}  // namespace
