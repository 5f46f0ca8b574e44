// The DS1 loop page against the engine: the controls' enabling, checks and
// texts from the loop parameters; the abbreviated codes' location choosing
// mode 0 or 7; the user code and time-out written only from well-formed
// text; no transaction for an unchanged value; the tool box by the HDSL
// long, armed, end, direction and user flags; each command's box and
// popup, and the error box while measuring; the diagram painted into a
// memory context and read back stroke by stroke.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CCheckBox.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CInfoDialog.h"
#include "module-ui/tools/loop/CDs1LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs1LoopBoxes.h"
#include "module-ui/wexa/CWexaDs1Loop.h"
#include "module-ui/wexa/tests/support/WexaTest.h"

#include <gtest/gtest.h>

#include <kit/window_state.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// Each test starts with the page opened through the frame on a DS1 transmitter. The helpers look a
// control up by id on every call, because a changed value makes the page build its controls again
// and a pointer kept from before would be stale.
class Ds1LoopPage : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        // The factory makes a page for this one id and answers null for any other.
        m_frame->make = [](int id) -> CMainPage* { return id == 41421 ? new CWexaDs1Loop("DS1 Loop", 0) : nullptr; };
        // Both rates go in one transaction and are in force before the page opens, so its controls
        // are built for DS1 from the start.
        ASSERT_TRUE(Write([] {
            ppParamTxPdhHiRate[0]->Write(3, 0);
            ppParamTxPdhLoRate[0]->Write(5, 0);
        }));
        ASSERT_TRUE(ppParamTx1m5Line[0]->Read(0)) << "a DS1 transmitter";
        m_frame->gotoPage(41421, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        m_page = dynamic_cast<CWexaDs1Loop*>(Top());
        // A fatal failure in SetUp() keeps the test body from running, so the tests use m_page
        // without checking it again.
        ASSERT_NE(m_page, nullptr);
    }
    void TearDown() override
    {
        // The popups go first, while the frame they were opened on still stands.
        ClosePopups();
        WexaFrame::TearDown();
    }
    // The parameter is written behind the page's back, so the controls must be made again to show
    // it. A failed write ends only this helper, not the test that called it.
    void Type(int type)
    {
        ASSERT_TRUE(Write([&] { ppParamTxDs1InjLoopType[0]->Write(type, 0); }));
        m_page->recreateChild(0);
        kit_test_pump();
    }
    // Calls the page's handler directly with what a control would send. For the combo boxes the
    // code is the chosen index, so Command(402, 1) picks the second location.
    void Command(int id, unsigned int code = 0)
    {
        EXPECT_EQ(m_page->onCommand(static_cast<unsigned>(id), code, nullptr), 0);
        kit_test_pump();
    }
    // A missing control, or one that is not a check box, reads as unchecked. The two helpers below
    // answer false for a missing control in the same way.
    bool Checked(int id)
    {
        auto* box = dynamic_cast<CCheckBox*>(m_page->getChild(id));
        return box && box->getChecked() != 0;
    }
    bool Enabled(int id)
    {
        CWnd* w = m_page->getChild(id);
        return w && IsWindowEnabled(w->getHwnd());
    }
    bool Shown(int id)
    {
        CWnd* w = m_page->getChild(id);
        return w && w->isWindowVisible(0) != 0;
    }
    // A missing control gives an empty string.
    std::string Text(int id)
    {
        char text[48] = "";
        if (CWnd* w = m_page->getChild(id))
            w->getCaption(text, sizeof text);
        return text;
    }
    // Setting the caption alone does not reach the engine; the command with code 1 that follows
    // makes the page read the text.
    void Enter(int id, const char* text)
    {
        ASSERT_NE(m_page->getChild(id), nullptr);
        m_page->getChild(id)->setCaption(text);
        Command(id, 1);
    }

    CWexaDs1Loop* m_page = nullptr;
};

TEST_F(Ds1LoopPage, TheTypeBoxesShowTheTypeAndOtherGroupsModesAreDisabled)
{
    EXPECT_EQ(m_page->isWithToolBox(), 1);
    char nav[32] = "";
    m_page->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(nav, "DS1 Loop");
    // The ids group by type: 2xx belong to type 0, 3xx to type 1, 5xx to type 4 and 6xx to type 3.
    // Choosing a type must enable its own group and leave the controls listed for the others
    // disabled.
    const struct {
        int type;
        std::vector<int> enabledModes, disabledModes;
    } cases[] = {
        {0, {202, 203, 204}, {302, 303, 512, 516, 602, 604}},
        {3, {602, 603, 604}, {202, 302, 512}},
        {4, {512, 513, 514, 515, 516, 510, 502, 511, 503}, {202, 302, 602}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Type(c.type);
        // The type boxes run from 101 to 105 in the order of the type's values, and exactly one
        // may be checked: type 3 checks 104 alone.
        for (int v = 0; v < 5; ++v) {
            SCOPED_TRACE(v);
            EXPECT_EQ(Checked(101 + v), v == c.type);
        }
        EXPECT_TRUE(Enabled(101 + c.type));
        for (int id : c.enabledModes)
            EXPECT_TRUE(Enabled(id)) << id;
        for (int id : c.disabledModes)
            EXPECT_FALSE(Enabled(id)) << id;
    }
    // The in-band mode in place checks its box.
    Type(0);
    // The boxes follow the mode from 202 upwards, so mode 2 checks 204. The write does not go
    // through the page, hence the controls made again below.
    ASSERT_TRUE(Write([] { ppParamTxDs1InjLoopModeInband[0]->Write(2, 0); }));
    m_page->recreateChild(0);
    kit_test_pump();
    EXPECT_FALSE(Checked(202));
    EXPECT_TRUE(Checked(204));
}

TEST_F(Ds1LoopPage, TheLocationOfTheAbbreviatedCodesChoosesTheSideAndItsBoxes)
{
    Type(2);
    EXPECT_TRUE(Enabled(402));
    // The two sides share the place in the page, four boxes each, so showing one side must hide
    // the other.
    for (int id = 405; id <= 408; ++id)
        EXPECT_TRUE(Shown(id)) << id;
    for (int id = 409; id <= 412; ++id)
        EXPECT_FALSE(Shown(id)) << id;
    Command(402, 1);
    // The location has no parameter of its own for these codes: it is told by the mode. The second
    // location writes mode 7 and checks 412, the first writes mode 0 and checks 405, which is 405
    // plus the mode in both cases.
    EXPECT_EQ(ppParamTxDs1InjLoopModeHdslShort[0]->Read(0), 7);
    for (int id = 405; id <= 408; ++id)
        EXPECT_FALSE(Shown(id)) << id;
    for (int id = 409; id <= 412; ++id)
        EXPECT_TRUE(Shown(id)) << id;
    EXPECT_TRUE(Checked(412));
    EXPECT_EQ(Text(410), "CDU1");
    int id = -1, index = -1;
    // The combo box is looked up after the command, since the new mode has made the controls
    // again. It must come back showing the location derived from the mode.
    auto* combo = dynamic_cast<CComboBox*>(m_page->getChild(402));
    ASSERT_NE(combo, nullptr);
    combo->getCurItem(&id, &index);
    EXPECT_EQ(index, 1);
    Command(402, 0);
    EXPECT_EQ(ppParamTxDs1InjLoopModeHdslShort[0]->Read(0), 0);
    EXPECT_TRUE(Checked(405));
}

TEST_F(Ds1LoopPage, TheLongCodesLocationAndLineTypeWriteTheirParameters)
{
    Type(4);
    // Here the location has its own parameter, so it can change without touching the mode. The
    // mode boxes count from 512, so 514 writes mode 2.
    Command(510, 1);
    EXPECT_EQ(ppParamTxDs1InjLoopEndHdslLong[0]->Read(0), 1);
    Command(514);
    EXPECT_EQ(ppParamTxDs1InjLoopModeHdslLong[0]->Read(0), 2);
    EXPECT_TRUE(Checked(514));
    Command(502, 1);
    EXPECT_EQ(ppParamTxDs1InjLoopWiresHdslLong[0]->Read(0), 1);
    int id = -1, index = -1;
    dynamic_cast<CComboBox*>(m_page->getChild(502))->getCurItem(&id, &index);
    EXPECT_EQ(index, 1);
}

TEST_F(Ds1LoopPage, TheUserCodeIsWrittenOnlyFromThreeToSixteenBinaryDigits)
{
    Type(3);
    // The code is stored as a number with its length beside it: "101" becomes 5 with 3 bits and
    // "0011" becomes 3 with 4 bits. The number alone would read back as "11", which is itself too
    // short to be accepted.
    Enter(602, "101");
    EXPECT_EQ(ppParamTxDs1InjLoopModeUserDword[0]->Read(0), 5u);
    EXPECT_EQ(ppParamTxDs1InjLoopModeUserDwordBits[0]->Read(0), 3);
    EXPECT_EQ(Text(602), "101");
    Enter(602, "0011");
    EXPECT_EQ(ppParamTxDs1InjLoopModeUserDword[0]->Read(0), 3u);
    EXPECT_EQ(ppParamTxDs1InjLoopModeUserDwordBits[0]->Read(0), 4);
    EXPECT_EQ(Text(602), "0011") << "leading zeros kept by the bit count";
    // The four cases are a digit that is not binary inside the text, two digits where three are
    // needed, a lone wrong digit and a run far longer than sixteen. Value and length are both
    // checked, since changing either would alter the code.
    for (const char* bad : {"10x1", "11", "2", "1010101010101010101010101010101010101010"}) {
        SCOPED_TRACE(bad);
        Enter(602, bad);
        EXPECT_EQ(ppParamTxDs1InjLoopModeUserDword[0]->Read(0), 3u);
        EXPECT_EQ(ppParamTxDs1InjLoopModeUserDwordBits[0]->Read(0), 4);
        EXPECT_EQ(Text(602), "0011") << "the engine's value again";
    }
}

TEST_F(Ds1LoopPage, TheTimeoutIsWrittenOnlyFromOneToTwenty)
{
    Type(3);
    // A valid 12 is set first, so that an entry which slipped through would be seen as a change.
    Enter(604, "12");
    EXPECT_EQ(ppParamTxDs1InjLoopModeUserTimeout[0]->Read(0), 12);
    EXPECT_EQ(Text(604), "12");
    // 0 and 21 lie just outside the range. "5s" starts with a valid number but must be refused as
    // a whole, and an empty text must not count as zero.
    for (const char* bad : {"0", "21", "300", "5s", ""}) {
        SCOPED_TRACE(bad);
        Enter(604, bad);
        EXPECT_EQ(ppParamTxDs1InjLoopModeUserTimeout[0]->Read(0), 12);
        EXPECT_EQ(Text(604), "12");
    }
}

TEST_F(Ds1LoopPage, AnUnchangedValueMakesNoTransactionAndNoRecreation)
{
    Type(0);
    CWnd* box = m_page->getChild(202);
    ASSERT_NE(box, nullptr);
    // The caption serves as a probe: a control made again gets its proper text back, so the marker
    // survives only while the same control is kept.
    box->setCaption("marker");
    const std::string before = Saved();
    // Type 0 and mode 0 are already in force, so both commands ask for what is there. The saved
    // state must then be the same, and the marker still in place.
    Command(101);
    Command(202);
    EXPECT_EQ(Text(202), "marker") << "not made again";
    EXPECT_EQ(Saved(), before);
    Command(203);
    EXPECT_EQ(ppParamTxDs1InjLoopModeInband[0]->Read(0), 1);
    EXPECT_EQ(Text(202), "CSU") << "made again";
}

TEST_F(Ds1LoopPage, TheHelpersTestAndWriteThroughThePortsManager)
{
    Type(0);
    // Test() answers whether the value would be accepted and leaves the parameter at 0. setValue()
    // answers 0 when the value is already there and 1 when it has changed it.
    EXPECT_TRUE(m_page->Test(ppParamTxDs1InjLoopModeInband[0], 2));
    EXPECT_EQ(ppParamTxDs1InjLoopModeInband[0]->Read(0), 0) << "a trial leaves the engine";
    EXPECT_EQ(m_page->setValue(ppParamTxDs1InjLoopModeInband[0], 0), 0);
    EXPECT_EQ(m_page->setValue(ppParamTxDs1InjLoopModeInband[0], 1), 1);
    EXPECT_EQ(ppParamTxDs1InjLoopModeInband[0]->Read(0), 1);
}

TEST_F(Ds1LoopPage, TheToolBoxFollowsTheLoopFlags)
{
    // The test owns this tool box, apart from the frame's own, so its window is destroyed at the
    // end before the pointer deletes the object.
    std::unique_ptr<CToolBox> box(m_page->allocToolBox());
    ASSERT_NE(dynamic_cast<CDs1LoopToolBox*>(box.get()), nullptr);
    EXPECT_STREQ(box->getName(), "Ds1Looptoolbox");
    ASSERT_EQ(box->createWindow(600, 0, 140, 420, 5000, m_frame, WS_VISIBLE, 0), 1);
    kit_test_pump();
    const int all[] = {40384, 40385, 40386, 40387, 40381, 40382, 40388, 40383};
    // HDSL long shows 40384 and 40388; being armed as well adds 40386 and 40387, and 40385 only
    // for end 0. The direction flag shows 40381 and 40382, but under HDSL long 40381 also waits
    // for the armed flag. Armed without HDSL long adds nothing, and the user flag shows 40383.
    const struct {
        bool hdslLong, armed;
        int end;
        bool dir, user;
        std::vector<int> shown;
    } cases[] = {
        {true, false, 0, true, false, {40384, 40382, 40388}},
        {true, true, 0, true, false, {40384, 40385, 40386, 40387, 40381, 40382, 40388}},
        {true, true, 1, true, false, {40384, 40386, 40387, 40381, 40382, 40388}},
        {true, true, 0, false, false, {40384, 40385, 40386, 40387, 40388}},
        {false, true, 0, true, false, {40381, 40382}},
        {false, false, 0, true, true, {40381, 40382, 40383}},
        {false, false, 0, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hdslLong) + std::to_string(c.armed) + std::to_string(c.end) +
                     std::to_string(c.dir) + std::to_string(c.user));
        Force(ppParamTxDs1InjLoopHdslLongValid[0], c.hdslLong);
        Force(ppParamTxDs1InjLoopHdslLongArmed[0], c.armed);
        Force(ppParamTxDs1InjLoopEndHdslLong[0], c.end);
        Force(ppParamTxDs1InjLoopDirValid[0], c.dir);
        Force(ppParamTxDs1InjLoopUserValid[0], c.user);
        // The reset comes after all five flags, so that the buttons are set from one complete
        // combination.
        box->resetContent(-1);
        // Every button must exist whatever the flags are, since only its visibility changes. Going
        // through all eight catches a button that wrongly stays shown from the case before.
        for (int id : all) {
            CWnd* b = box->getChild(id);
            ASSERT_NE(b, nullptr) << id;
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(b->isWindowVisible(0) != 0, expected) << id;
        }
    }
    box->destroyWindow(0);
}

TEST_F(Ds1LoopPage, EachCommandOpensItsBoxAndWhileMeasuringAllButSendShowTheError)
{
    // 40381 and 40382 open the in-band box or the HDSL long one depending on the flag. Only 40381
    // uses popup 43009, the id with which a loop up can be told apart when it closes.
    const struct {
        int id;
        bool hdslLong;
        int popup;
        ds1loop::EBox box;
        bool up;
    } cases[] = {
        {40381, false, 43009, ds1loop::kInband, true},    {40382, false, 43008, ds1loop::kInband, false},
        {40381, true, 43009, ds1loop::kLoop, true},       {40382, true, 43008, ds1loop::kLoop, false},
        {40384, true, 43008, ds1loop::kArm, true},        {40388, true, 43008, ds1loop::kArm, false},
        {40385, true, 43008, ds1loop::kQueryParam, true}, {40387, true, 43008, ds1loop::kQueryLoop, true},
        {40386, true, 43008, ds1loop::kTimeout, true},    {40383, false, 43008, ds1loop::kInbandSend, true},
    };
    for (bool measuring : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + (measuring ? " measuring" : ""));
            Force(ppParamTxDs1InjLoopHdslLongValid[0], c.hdslLong);
            Force(ppParamMeasure[0], measuring);
            Command(c.id);
            // 40383, the in-band send, is the one command allowed while measuring. For the others
            // the information dialog must come up instead of the box, not along with it.
            const bool refused = measuring && c.id != 40383;
            if (refused) {
                auto* info = dynamic_cast<CInfoDialog*>(Popup(43000));
                ASSERT_NE(info, nullptr);
                EXPECT_EQ(Popup(c.popup), nullptr);
            } else {
                auto* box = dynamic_cast<CWexaDs1LoopDetailsBox*>(Popup(c.popup));
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->getBox(), c.box);
                EXPECT_EQ(box->isUp(), c.up);
                EXPECT_EQ(Popup(43000), nullptr);
            }
            // Most commands share popup 43008, so the box has to go before the next case looks
            // that id up.
            ClosePopups();
        }
    // The last pass leaves the measuring flag on, so it is cleared here.
    Force(ppParamMeasure[0], false);
}

TEST_F(Ds1LoopPage, TheArmedWatcherAndTheLocationResetTheToolBox)
{
    Type(4);
    // The frame's tool box is brought in line with type 4 before a button is taken from it. A
    // reset shows and hides the buttons without replacing them, which lets the test keep the one
    // pointer.
    m_frame->resetToolBox(-1);
    kit_test_pump();
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(box, nullptr);
    CWnd* lpback = box->getChild(40387);
    ASSERT_NE(lpback, nullptr);
    Force(ppParamTxDs1InjLoopHdslLongArmed[0], true);
    // Forcing the flag does not refresh the tool box by itself in this test; the watcher's command
    // does.
    Command(CWexaDs1Loop::ID_ARMED, 0);
    EXPECT_NE(lpback->isWindowVisible(0), 0);
    Force(ppParamTxDs1InjLoopHdslLongArmed[0], false);
    // The flag is off again, but this time the location command has to cause the reset that hides
    // the button.
    Command(510, 0);
    EXPECT_EQ(lpback->isWindowVisible(0), 0);
}

// The diagram as painted into a memory context of the screen's format over
// a ground of the test's own: each group's open frame in white when its
// type is chosen and in dark grey otherwise, the gap for its check box
// left open; in the HDSL groups "CO", "CPE", the line between them and the
// arrowhead at the end the mode or the location points to.
TEST_F(Ds1LoopPage, TheDiagramHighlightsTheChosenGroupAndPointsTheArrows)
{
    // The rows are in screen order, so type 4 stands above type 3. The bottom edge is top plus
    // height: type 2 runs from 150 to 235.
    const struct {
        int type, top, height;
    } groups[] = {{0, 30, 45}, {1, 90, 45}, {2, 150, 85}, {4, 250, 85}, {3, 350, 45}};
    // The short modes 0 and 3 point to the CPE and 4 and 7 to the CO, while the long group goes by
    // its end. Each arrow follows its own parameter even when its group is not chosen, as with
    // type 2 and end 1, where the grey long group points to the CO.
    const struct {
        int type, shortMode, longEnd;
        bool shortToCo, longToCo;
    } cases[] = {
        {0, 0, 0, false, false}, {1, 0, 0, false, false}, {2, 0, 0, false, false}, {2, 3, 1, false, true},
        {2, 4, 0, true, false},  {2, 7, 1, true, true},   {3, 0, 0, false, false}, {4, 0, 0, false, false},
        {4, 0, 1, false, true},  {4, 7, 0, true, false},
    };
    // The canvas covers the right edge at 505 and the lowest edge at 395, so no pixel is read from
    // outside it.
    constexpr int kW = 640, kH = 480;
    const gal_pixel ground = PIXEL_blue;
    // If the ground had the colour of a pen, unpainted pixels would pass as strokes.
    ASSERT_NE(ground, PIXEL_lightwhite);
    ASSERT_NE(ground, PIXEL_darkgray);
    // ESF, so that the data-link type can be chosen too.
    ASSERT_TRUE(Write([] { ppParamTx1M5Framing[0]->Write(DS1_ESF, 0); }));
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " mode " + std::to_string(c.shortMode) + " end " +
                     std::to_string(c.longEnd));
        Type(c.type);
        Force(ppParamTxDs1InjLoopModeHdslShort[0], c.shortMode);
        Force(ppParamTxDs1InjLoopEndHdslLong[0], c.longEnd);
        // A new context is filled for every case, so no stroke of an earlier painting can satisfy
        // a check. The block around the painting ends the CDC before the pixels are read and the
        // context is deleted.
        HDC hdc = CreateCompatibleDCEx(HDC_SCREEN, kW, kH);
        ASSERT_NE(hdc, HDC(0));
        SetBrushColor(hdc, ground);
        FillBox(hdc, 0, 0, kW, kH);
        {
            CDC dc(nullptr, hdc);
            EXPECT_EQ(0, m_page->onPaint(&dc));
        }
        // Pixels of the straight or diagonal stroke between the two points,
        // ends left out, not in the colour.
        auto off = [&](int x0, int y0, int x1, int y1, gal_pixel colour) {
            // The longer side gives the number of steps, so each step moves one pixel. From 20 to
            // 15 there are 5 steps and the pixels 19 to 16 are tested. The divisions are exact for
            // level, upright and 45 degree strokes, the only ones used here.
            const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
            int wrong = 0;
            for (int i = 1; i < n; ++i)
                wrong += GetPixel(hdc, x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) == colour ? 0 : 1;
            return wrong;
        };
        // The right and bottom edges are left out of the count, so one row is given as top to top
        // + 1.
        auto count = [&](int left, int top, int right, int bottom, gal_pixel colour) {
            int n = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    n += GetPixel(hdc, x, y) == colour ? 1 : 0;
            return n;
        };
        for (const auto& g : groups) {
            SCOPED_TRACE("group " + std::to_string(g.type));
            const gal_pixel pen = g.type == c.type ? PIXEL_lightwhite : PIXEL_darkgray;
            const int top = g.top, bottom = g.top + g.height;
            EXPECT_EQ(0, off(20, top, 15, top, pen));
            EXPECT_EQ(0, off(15, top, 15, bottom, pen));
            EXPECT_EQ(0, off(15, bottom, 505, bottom, pen));
            EXPECT_EQ(0, off(505, bottom, 505, top, pen));
            EXPECT_EQ(0, off(505, top, 440, top, pen));
            // The corners are tested on their own because off() leaves out the ends of each
            // stroke.
            for (int y : {top, bottom})
                for (int x : {15, 505})
                    EXPECT_EQ(pen, GetPixel(hdc, x, y)) << "corner " << x << "," << y;
            // The check box's gap and the inside stay the ground.
            EXPECT_EQ(0, count(22, top, 438, top + 1, pen)) << "the gap is drawn";
            // The row just under the top edge must be free of the pen, which also catches a top
            // edge drawn two pixels thick.
            EXPECT_EQ(0, count(16, top + 1, 505, top + 2, pen));
            if (g.type != 2 && g.type != 4)
                continue;
            // The base is where the labels and arrow are measured from: the line lies 5 pixels
            // above it, at 205 for type 2 and 305 for type 4.
            const int base = g.type == 2 ? 210 : 310;
            const bool toCo = g.type == 2 ? c.shortToCo : c.longToCo;
            EXPECT_EQ(0, off(80, base - 5, 440, base - 5, pen)) << "the line";
            // The lettering is only counted, not compared, so the check does not depend on the
            // exact shape of the glyphs. The areas stop short of the line from 80 to 440, whose
            // pixels would otherwise be counted.
            EXPECT_GT(count(20, base - 18, 80, base, pen), 10) << "no CO";
            EXPECT_GT(count(441, base - 18, 500, base, pen), 10) << "no CPE";
            // Two 5-pixel strokes back from the tip; none at the other end.
            const int tip = toCo ? 80 : 440, back = toCo ? 85 : 435, otherTip = toCo ? 440 : 80,
                      otherBack = toCo ? 435 : 85;
            EXPECT_EQ(0, off(tip, base - 5, back, base - 10, pen)) << "upper stroke";
            EXPECT_EQ(0, off(tip, base - 5, back, base, pen)) << "lower stroke";
            // The probe is a point in the middle of where a head at the other end would be. With
            // that tip at 80 and its back at 85 it is 85 - 5 / 5 * 2 = 83, which a stroke from the
            // tip would cross at base - 8 and base - 2.
            EXPECT_NE(pen, GetPixel(hdc, otherBack - (otherBack - otherTip) / 5 * 2, base - 8)) << "a second head";
            EXPECT_NE(pen, GetPixel(hdc, otherBack - (otherBack - otherTip) / 5 * 2, base - 2)) << "a second head";
            const int left = std::min(tip, back), right = std::max(tip, back);
            // The row of the line itself is left out, so the five rows above it hold one pixel
            // each. More than 5 would mean a thicker or filled head.
            EXPECT_EQ(count(left, base - 10, right + 1, base - 5, pen), 5) << "upper stroke's pixels";
        }
        DeleteMemDC(hdc);
    }
}

}  // namespace
