// The OTN Tools menu over line flags of the test's own: which presses open
// their page on which lines, the presses it ignores, the buttons it makes
// and where, and its navigation text.
#include "gui/framework/CMainPage.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/tools/otn/CBrennOtnTools.h"
#include "module-ui/tools/otn/tests/support/OtnTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using otntest::COtnObjects;

// The cases drive the menu page as the frame would: they set the line flags through objects, open
// page 41118 on a port, send button presses to onCommand and read what the page asked for from
// m_frame->gotos. PressAll does this for the five buttons in turn. The layout case creates a menu
// window itself, and the record case reads the static button table with no window.
class OtnToolsMenu : public otntest::OtnFrame {
protected:
    // The pages the presses of the five buttons asked for, in press order.
    std::vector<int> PressAll()
    {
        std::vector<int> opened;
        // The ids run in screen order, so 42005 comes before 42004. The result is compared as a
        // vector, so the expected lists must keep this order.
        for (unsigned id : {42001u, 42002u, 42005u, 42004u, 42008u}) {
            // Clearing before each press means that the requests read below belong to this button
            // alone.
            m_frame->gotos.clear();
            EXPECT_EQ(0, m_page->onCommand(id, 0, nullptr));
            kit_test_pump();
            for (const otntest::SGoto& g : m_frame->gotos) {
                opened.push_back(g.pageId);
                // A menu press hands over no record: the text is empty and the size is 0, with
                // only the keep flag set.
                EXPECT_TRUE(g.record.empty());
                EXPECT_EQ(0, g.size);
                EXPECT_EQ(1, g.keep);
                EXPECT_EQ(0, g.force);
                EXPECT_EQ(0, g.closeCount);
            }
            // This runs after accepted presses too, so no press may leave a dialog in slot 0.
            EXPECT_EQ(nullptr, m_frame->getPopupDialog(0)) << "a refused press shows nothing";
        }
        return opened;
    }

    COtnObjects objects;
};

TEST_F(OtnToolsMenu, PressesOpenTheirPagesOnlyOnOtnLines)
{
    struct SCase {
        const char* what;
        bool rx, tx;
        std::vector<int> opened;
    };
    // The lists follow from the needs of each button: 42001 and 42008 want an OTN receiver, 42002
    // wants an OTN transmitter, 42005 and 42004 are content with either. With rx alone, 42002
    // therefore drops out and four pages remain.
    const SCase cases[] = {
        {"SDH or PDH on both sides", false, false, {}},
        {"OTN transmit only", false, true, {42002, 42005, 42004}},
        {"OTN receive only", true, false, {42001, 42005, 42004, 42008}},
        {"OTN both sides", true, true, {42001, 42002, 42005, 42004, 42008}},
    };
    for (int port : {0, 1})
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on port " + std::to_string(port));
            objects.SetLines(port, c.rx, c.tx);
            // The other port's lines are the opposite, so a read of the wrong one shows.
            objects.SetLines(1 - port, !c.rx, !c.tx);
            // The lines are set before the page opens, and a new page is opened for each of the
            // eight combinations of port and case.
            ASSERT_NE(nullptr, Open(41118, port));
            EXPECT_EQ(c.opened, PressAll());
        }
}

TEST_F(OtnToolsMenu, OtherCodesAndIdsWithoutAButtonAreIgnored)
{
    // With OTN on both sides all five buttons would open their pages on code 0, so an empty result
    // here can only come from the code or the id.
    objects.SetLines(0, true, true);
    ASSERT_NE(nullptr, Open(41118, 0));
    for (unsigned id : {42001u, 42002u, 42004u, 42005u, 42008u})
        for (unsigned code : {1u, 2u, 0x2001u}) {
            SCOPED_TRACE(std::to_string(id) + " code " + std::to_string(code));
            EXPECT_EQ(0, m_page->onCommand(id, code, nullptr));
        }
    // These are the gaps in the button numbers, the neighbours on both ends and the page's own id,
    // sent with the code that does work for real buttons.
    for (unsigned id : {42003u, 42006u, 42007u, 42000u, 42009u, 41118u})
        EXPECT_EQ(0, m_page->onCommand(id, 0, nullptr)) << id;
    kit_test_pump();
    // One check covers all 21 presses, because nothing clears the list in between.
    EXPECT_TRUE(m_frame->gotos.empty());
}

// The positions match a grid of two columns and four rows over the client area. A grid cell is 320
// x 110, and a 240 x 80 button centred in it has margins of 40 and 15, which gives x = 320 + 40 =
// 360 and y = 110 + 15 = 125 for the second column and row.
TEST_F(OtnToolsMenu, LaysOutFiveSkinButtonsInTwoColumnsOverTheModuleClient)
{
    // The module frame's page area, (0, 0, 640, 440), with 240 x 80 buttons:
    // columns 40 and 360, rows 15, 125 and 235; row 3 (345) stays empty.
    CBrennOtnTools menu("home otn tools", 0);
    ASSERT_EQ(1, menu.createWindow(0, 0, 640, 440, 41118, m_frame, WS_VISIBLE, 0));
    kit_test_pump();
    struct SButton {
        int id, x, y;
        const char* caption;
    };
    const SButton expected[] = {
        {42001, 40, 15, "Overhead Analyzer"}, {42002, 360, 15, "Overhead Generator"},
        {42005, 40, 125, "Payload Labels"},   {42004, 360, 125, "Trace Identifier"},
        {42008, 40, 235, "TCM Tasks"},
    };
    // Looking up the five known ids would not notice a sixth button, so the skin buttons among the
    // children are counted as well.
    int buttons = 0;
    for (CWnd* c = menu.getNextChild(nullptr); c; c = menu.getNextChild(c))
        if (c->isSkinButton())
            ++buttons;
    EXPECT_EQ(5, buttons);
    for (const SButton& e : expected) {
        SCOPED_TRACE(e.id);
        CWnd* b = menu.getChild(e.id);
        ASSERT_NE(nullptr, b);
        EXPECT_TRUE(b->isSkinButton());
        RECT r{0, 0, 0, 0};
        b->getWindowRect(&r);
        EXPECT_EQ(e.x, r.left);
        EXPECT_EQ(e.y, r.top);
        EXPECT_EQ(240, r.right - r.left);
        EXPECT_EQ(80, r.bottom - r.top);
        EXPECT_LT(r.bottom, 345);
        char caption[64] = "";
        b->getCaption(caption, sizeof caption);
        EXPECT_STREQ(e.caption, caption);
    }
    // The menu is a local object, so its window is taken down before the object goes out of scope.
    menu.destroyWindow(0);
}

TEST_F(OtnToolsMenu, ButtonRecordsCarryTheOtnImageAndTheirColourWords)
{
    size_t count = 0;
    const CBrennOtnTools::SButton* buttons = CBrennOtnTools::buttons(&count);
    // The loop below indexes words by the table's own count, so any other count has to stop the
    // case here.
    ASSERT_EQ(5u, count);
    struct SWord {
        int id;
        uint16_t colour;
    };
    const SWord words[] = {{42001, 0x07E0}, {42002, 0x8010}, {42005, 0x001F}, {42004, 0x07FF}, {42008, 0x07F0}};
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(words[i].id, buttons[i].id);
        EXPECT_EQ(words[i].colour, buttons[i].colour) << buttons[i].id;
    }
    // The home page's OTN image, slot 9 of the module's scheme.
    InitBrennProfiles();
    EXPECT_STREQ("MAIN_BRENN_OTN_ntb.png", g_stBrennui.image[9]);
}

TEST_F(OtnToolsMenu, NavigatesAsHomeOtnTools)
{
    // Port 1 is used so that getPort cannot pass by returning a zero default.
    ASSERT_NE(nullptr, Open(41118, 1));
    char text[64] = "";
    EXPECT_EQ(1, m_page->getTopNavigationText(text, sizeof text));
    EXPECT_STREQ(">Home>OTN Tools", text);
    EXPECT_EQ(1, m_page->isWithToolBox());
    EXPECT_EQ(1, static_cast<CBrennOtnTools*>(m_page)->getPort());
}

}  // namespace
