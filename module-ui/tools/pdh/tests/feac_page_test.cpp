// The FEAC Tasks page: its tabs by the C-bit flags, the TX names, the LED
// panel's states, colours and layout, the counts red while not 0, the DS3
// loop commands, the RX pages stepped and left, and a panel whose area was
// not valid at creation.
#include "module-ui/tools/loop/CDs3LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs3LoopDetailsBox.h"
#include "module-ui/tools/pdh/CFeacSetup.h"
#include "module-ui/tools/pdh/tests/support/LoopPagesTest.h"

#include "gui/framework/CDC.h"
#include "gui/framework/CToolBox.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/CLedBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace pdhpagestest;

namespace {

// The index is the alarm number used throughout: feacCur[i], feacCnt[i], the LED box i and the
// counts row i are compared with kLabels[i], so a change of order here breaks the pairing.
const char* const kLabels[6] = {"LOS", "OOF", "AIS", "Idle", "EQ FAIL SA", "EQ FAIL NSA"};

// The tests write flags and results through Loop(), let time pass with Ticks or Pump, then read
// back tabs, box states, pixels and fired events. The page and the panel are members, so that
// TearDown can drop them even after a failed assertion.
class FeacPage : public LoopPages {
protected:
    void SetUp() override
    {
        LoopPages::SetUp();
        // With these three flags true both tabs are offered; a test that wants a side missing
        // lowers its flag before it opens anything.
        Set(Loop().ds3LoopValid.get(), true);
        Set(Loop().txCBit.get(), true);
        Set(Loop().rxCBit.get(), true);
    }
    void TearDown() override
    {
        // The popups go first, then the page and the panel, and the base tear-down comes last, so
        // neither window object outlives what the base releases.
        ClosePopups();
        m_page.reset();
        m_leds.reset();
        LoopPages::TearDown();
    }
    void OpenPage()
    {
        m_page = std::make_unique<CFeacSetup>(0);
        Open(m_page.get(), CFeacSetup::PAGE_ID);
        // Fired() hands out the events since the last call and forgets them. Reading it here keeps
        // what opening caused out of a later comparison.
        m_loop->Fired();
    }
    // The LED panel alone, on a window of `width`.
    CFeacLeds* OpenLeds(int width)
    {
        m_leds = std::make_unique<CFeacLeds>(0);
        EXPECT_EQ(m_leds->createWindow(0, 0, width, 200, 3000, m_frame, WS_VISIBLE, 0), 1);
        Pump();
        return m_leds.get();
    }
    // Sets one alarm completely, both values and both validities, so a case does not depend on
    // what the one before it left behind.
    void Alarm(int i, bool valid, bool current, bool suppressed, bool countValid, uint32_t count)
    {
        CBoolResult* cur = Loop().feacCur[i].get();
        cur->Write(current, 0);
        cur->WriteSuppressed(suppressed, 0);
        // Validity is settled after the values are written, so it has the last word whatever the
        // writes did to it.
        if (valid)
            cur->Validate(0);
        else
            cur->Invalidate(0);
        CUint32Result* cnt = Loop().feacCnt[i].get();
        cnt->Write(count, 0);
        if (countValid)
            cnt->Validate(0);
        else
            cnt->Invalidate(0);
    }
    // One pixel near the top left corner stands for the colour of the box, so this holds as long
    // as no text or border is drawn at (5, 5).
    gal_pixel Fill(CWnd* box)
    {
        CDC dc(box, 0);
        return GetPixel(dc.getClientDC(), 5, 5);
    }

    std::unique_ptr<CFeacSetup> m_page;
    std::unique_ptr<CFeacLeds> m_leds;
};

// The TX tab is driven here through ds3LoopValid while txCBit stays true from SetUp. In the case
// {false, true} tab 0 must therefore be missing although txCBit is set.
TEST_F(FeacPage, TheTabsFollowTheCBitFlagsOfEachSide)
{
    const struct {
        bool tx, rx;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("tx ") + (c.tx ? "C-bit" : "-") + ", rx " + (c.rx ? "C-bit" : "-"));
        Set(Loop().ds3LoopValid.get(), c.tx);
        Set(Loop().rxCBit.get(), c.rx);
        OpenPage();
        EXPECT_EQ(m_page->getTabs()->hasTab(0), c.tx);
        EXPECT_EQ(m_page->getTabs()->hasTab(1), c.rx);
        // The page is dropped after each case, so the next one is built with that case's flags
        // already in place.
        m_page.reset();
    }
    // The flags are still those of the last case, both false, so the title and the tool box are
    // checked on a page that offers neither tab.
    OpenPage();
    char nav[32] = {};
    EXPECT_EQ(m_page->getTopNavigationText(nav, sizeof nav), 1);
    EXPECT_STREQ(nav, "FEAC Tasks");
    std::unique_ptr<CToolBox> box(m_page->allocToolBox());
    ASSERT_NE(dynamic_cast<CDs3LoopToolBox*>(box.get()), nullptr);
    EXPECT_STREQ(box->getName(), "Ds3Looptoolbox");
}

TEST_F(FeacPage, TheTransmitRowsNameEveryValue)
{
    const struct {
        int slot;
        const char* label;
        std::vector<std::string> names;
    } cases[] = {
        {0, "Mode", {"NIU", "LINE"}},
        {1,
         "FEAC",
         {"None", "DS3 LOS", "DS3 OOF", "DS3 AIS", "DS3 IDLE", "DS3 EQFAIL SA", "DS3 EQFAIL NSA", "DS1 LOS MULTI",
          "DS1 LOS SING", "DS1 EQFAIL SA", "DS1 EQFAIL NSA", "COM EQFAIL NSA"}},
    };
    // No window is created for this grid; its rows and their titles must be there from
    // construction.
    CTxFeacGrid grid(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        int count = -1;
        const char* const* names = CTxFeacGrid::names(c.slot, &count);
        ASSERT_NE(names, nullptr);
        // A wrong count ends the test here, before the loop could index past the end of c.names.
        ASSERT_EQ(count, static_cast<int>(c.names.size()));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(names[i], c.names[i]) << i;
        ASSERT_NE(grid.getRow(c.slot), nullptr);
        EXPECT_STREQ(grid.getRow(c.slot)->getTitle(), c.label);
    }
    // There is no third slot: the answer is null, and a null count pointer must be accepted along
    // with it.
    EXPECT_EQ(CTxFeacGrid::names(2, nullptr), nullptr);
}

// The cases fix the precedence: not valid beats everything, a present alarm beats suppression,
// suppression beats the count, and the count matters only while valid and not 0. With count 2 but
// not valid the state is 1, green, and not 2, yellow.
TEST_F(FeacPage, EachLedTakesTheStateOfItsMessageAndItsColour)
{
    const gal_pixel white = PIXEL_lightwhite, red = PIXEL_red, grey = PIXEL_lightgray, yellow = PIXEL_yellow,
                    green = PIXEL_green;
    const struct {
        const char* what;
        bool valid, current, suppressed, countValid;
        uint32_t count;
        int state;
        gal_pixel colour;
    } cases[] = {
        {"not valid", false, true, true, true, 3, 0, white},
        {"present", true, true, false, true, 0, 3, red},
        {"present and suppressed", true, true, true, true, 2, 3, red},
        {"suppressed", true, false, true, true, 2, 4, grey},
        {"occurred", true, false, false, true, 2, 2, yellow},
        {"count not valid", true, false, false, false, 2, 1, green},
        {"clean", true, false, false, true, 0, 1, green},
    };
    // One panel serves all 42 cases, so each box must also leave its previous state; after
    // "occurred" it has to return to green.
    CFeacLeds* leds = OpenLeds(250);
    for (int i = 0; i < 6; ++i)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kLabels[i]) + ": " + c.what);
            Alarm(i, c.valid, c.current, c.suppressed, c.countValid, c.count);
            Ticks(50);
            CLedBox* box = leds->getBox(i);
            EXPECT_STREQ(box->getBoxTitle(), kLabels[i]);
            EXPECT_EQ(box->getState(), c.state);
            EXPECT_EQ(Fill(box), c.colour);
        }
}

// Two boxes of 100 fit into 250 and a third would need 300, so the line breaks after two. Box 3
// stands at left (3 % 2) * 100 = 100 and top (3 / 2) * 20 = 20.
TEST_F(FeacPage, SixLedsOnAnAreaTwoHundredFiftyWideStandTwoALine)
{
    CFeacLeds* leds = OpenLeds(250);
    ASSERT_NE(leds->getArea()->getHwnd(), HWND_INVALID);
    EXPECT_EQ(leds->getChild(1034), leds->getArea());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        CLedBox* box = leds->getBox(i);
        // The box ids start a hundred above the area's own id, 1034, and follow the index.
        EXPECT_EQ(leds->getArea()->getChild(1134 + i), box);
        RECT place{0, 0, 0, 0};
        box->getWindowRect(&place);
        EXPECT_EQ(place.left, (i % 2) * 100);
        EXPECT_EQ(place.top, (i / 2) * 20);
        EXPECT_EQ(place.right - place.left, 100);
        EXPECT_EQ(place.bottom - place.top, 20);
    }
}

TEST_F(FeacPage, AnInvalidBoxLeavesNoGap)
{
    // A false parameter as the last argument makes box b invalid, while a null there leaves a box
    // valid. It is declared before the boxes, so it is destroyed after them.
    auto off = std::make_unique<CBoolParameter>(nullptr, nullptr, nullptr, false);
    CLedAlarmBox a("A", nullptr, nullptr, nullptr), b("B", nullptr, nullptr, off.get()),
        c("C", nullptr, nullptr, nullptr);
    CLedBox* boxes[] = {&a, &b, &c};
    CLedArea area("FEAC", nullptr);
    // The width of one box. In an area of 250 the line holds two, so a gap kept for b would push c
    // to the second line, at left 0.
    area.setWidth(100);
    area.SetBoxes(boxes, 3);
    ASSERT_EQ(area.createWindow(0, 0, 250, 100, 1034, m_frame, WS_VISIBLE, 0), 1);
    EXPECT_EQ(b.getHwnd(), HWND_INVALID);
    RECT place{0, 0, 0, 0};
    c.getWindowRect(&place);
    EXPECT_EQ(place.left, 100) << "the third box takes the second's place";
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(area.getChild(1136), &c) << "ids count every box";
    area.destroyWindow(0);
}

TEST_F(FeacPage, TheCountsTurnRedWhileNotZero)
{
    CFeacResults results(0);
    ASSERT_EQ(results.createWindow(0, 0, 400, 300, 3001, m_frame, WS_VISIBLE, 0), 1);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kLabels[i]);
        Alarm(i, true, false, false, true, i == 2 ? 2u : 0u);
    }
    // The last count turns invalid after its 0 was written, so its row must show "*" and must not
    // be red.
    Loop().feacCnt[5]->Invalidate(0);
    Ticks(50);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kLabels[i]);
        auto* row = dynamic_cast<CGuiUint32Result*>(results.getRow(i));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->getTitle(), kLabels[i]);
        EXPECT_EQ(row->getLabelWidth(), 130);
        EXPECT_STREQ(row->getText(), i == 2 ? "2" : i == 5 ? "*" : "0");
        RECT rc{0, 0, 0, 0};
        row->getClientRect(&rc);
        CDC dc(row, 0);
        // The label takes 130 pixels, so x = 135 lies in the value field. The comparison works
        // both ways: row 2 must be red there and the other rows must not.
        const gal_pixel value = GetPixel(dc.getClientDC(), 135, rc.top + 3);
        EXPECT_EQ(value == PIXEL_red, i == 2);
    }
    results.destroyWindow(0);
}

// The same two buttons are pressed twice over, first with the loop allowed and then with the
// measure flag set, when the error text must take the place of the box and no event may be fired.
TEST_F(FeacPage, TheLoopCommandsOpenTheDs3BoxesOrTheErrorWhileMeasuring)
{
    OpenPage();
    const struct {
        int button, box;
        bool up;
    } cases[] = {{40451, 43011, true}, {40452, 43010, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(m_page->onCommand(c.button, 0, nullptr), 0);
        Pump();
        auto* box = dynamic_cast<CWexaDs3LoopDetailsBox*>(Popup(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isUp(), c.up);
        EXPECT_EQ(m_loop->Fired(),
                  std::vector<CStatusEvent*>{c.up ? Loop().ds3UpStart.get() : Loop().ds3DownStart.get()});
        // No loop state has been written yet, so the box cannot know that the sequence has ended
        // and must send its stop event on closing.
        ClosePopups();
        EXPECT_EQ(m_loop->Fired(), std::vector<CStatusEvent*>{c.up ? Loop().ds3UpStop.get() : Loop().ds3DownStop.get()})
            << "closed before any state: stopped";
    }
    Set((*m_board)[0].measure.get(), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        m_page->onCommand(c.button, 0, nullptr);
        Pump();
        EXPECT_EQ(ErrorText(), "A measurement is already in progress, Please stop this measurement first");
        EXPECT_EQ(Popup(c.box), nullptr);
        EXPECT_TRUE(m_loop->Fired().empty());
        ClosePopups();
    }
}

// Going to and fro twice makes the LED windows come, go and come again, so windows left over or
// destroyed twice on a change of page would show.
TEST_F(FeacPage, TheReceivePagesSteppedAndLeftLeaveEveryBoxOnce)
{
    OpenPage();
    CFeacTab* tabs = m_page->getTabs();
    tabs->onTabChangeNotify(CFeacTab::SHEET_ID + 1, 1);
    Pump();
    auto* rx = dynamic_cast<CRxFeacTab*>(tabs->getCurrent() ? tabs->getCurrent()->getTabSheet() : nullptr);
    ASSERT_NE(rx, nullptr);
    auto* leds = dynamic_cast<CFeacLeds*>(rx->getEntry(0)->getTabSheet());
    ASSERT_NE(leds, nullptr);
    for (int index : {0, 1, 0, 1}) {
        SCOPED_TRACE(index);
        // The id carries the index of the wanted page and 0x2003 is the notification code that
        // selects it.
        rx->onCommand(static_cast<unsigned>(index), 0x2003, nullptr);
        Pump();
        EXPECT_EQ(rx->getCurrentIndex(), index);
        EXPECT_EQ(leds->getHwnd() != HWND_INVALID, index == 0);
        EXPECT_EQ(leds->getArea()->getHwnd() != HWND_INVALID, index == 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(leds->getBox(i)->getHwnd() != HWND_INVALID, index == 0) << i;
        // Time also passes while the LED windows are gone, which gives a timer left behind by the
        // hidden panel the chance to run.
        Ticks(50);
    }
    // Back to the LED page, so that the page is destroyed while the panel and its boxes still have
    // windows.
    rx->onCommand(0, 0x2003, nullptr);
    Pump();
    m_page->destroyWindow(0);
    m_page.reset();
}

TEST_F(FeacPage, APanelWhoseAreaWasNotValidMakesNoWindows)
{
    // The flag must fall before the panel is created, because the area's validity at creation is
    // what is tested.
    Set(Loop().rxCBit.get(), false);
    CFeacLeds* leds = OpenLeds(250);
    EXPECT_EQ(leds->getArea()->getHwnd(), HWND_INVALID);
    EXPECT_EQ(leds->getChild(1034), nullptr);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(leds->getBox(i)->getHwnd(), HWND_INVALID) << i;
    // Ticks and destruction must both go through on a panel that has neither an area window nor
    // boxes.
    Ticks(50);
    m_leds->destroyWindow(0);
    m_leds.reset();
}

}  // namespace
