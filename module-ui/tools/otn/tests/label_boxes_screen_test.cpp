// The Payload Label page and the generator's FTFL box on the frame-buffer
// program, by screenshot regions: a tap on the Decode row through the
// program's control line opens the payload-type list over the page, and
// closing it leaves the page as it was; the FTFL box paints its title band
// and a value in every field, and a choice repaints only its own side.
#include "gui/framework/CComboDialog.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnFtflBoxes.h"
#include "module-ui/tools/otn/COtnLabelSetup.h"
#include "module-ui/tools/otn/tests/support/OtnLabelObjects.h"
#include "module-ui/widgets/CGuiLabelParameter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;

// Counts the pixels that differ between two shots inside a rectangle in screen coordinates. The
// right and bottom edges are left out, so a rectangle of 10 by 5 gives at most 50, and an empty
// one gives 0.
int Changed(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                ++n;
    return n;
}

// Pixels of the rectangle in neither colour.
int CountNeither(const CShot& shot, const RECT& rc, guitest::SRgb a, guitest::SRgb b)
{
    int n = 0;
    // A pixel counts only if it matches neither colour. A shade blended from the two would count
    // as well, so a result of 0 means that only the two pure colours are present.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(shot.at(x, y) == a) && !(shot.at(x, y) == b))
                ++n;
    return n;
}

// Runs the real frame on a screen session, so that a test can compare pixels before and after an
// action. Open asks the frame for a page by id, the frame makes it through the pages function set
// here, and OnScreen turns its windows into the rectangles that the shots are measured in.
class LabelScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = static_cast<otntest::COtnFrame*>(fwtest::openFrame(m_dir.Path(), new otntest::COtnFrame));
        ASSERT_NE(m_frame, nullptr);
        m_objects.SetLines(0, true, true);
        // The frame's stack makes the page and the box of the cases.
        m_frame->pages = [this](int id, void*) -> CMainPage* {
            // An id other than the label page's gives the FTFL box, so the two tests share this
            // one function. Both are made for port 0.
            if (id == COtnLabelSetup::PAGE_ID)
                return new COtnLabelSetup(0);
            return new COtnFtflParamBox("ODU FTFL", m_objects.port[0].txFtfl[0].get(),
                                        m_objects.port[0].txFtfl[1].get());
        };
    }
    // The page on top of the frame's stack after the frame made it.
    template <class TPage>
    TPage* Open(int id)
    {
        m_frame->gotoPage(id, nullptr, 0, 0, 0, 0);
        // The messages from the page change are handled before the stack is asked for its top
        // page.
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        // A top page of another class gives null, which the tests check before they use it.
        return stack ? dynamic_cast<TPage*>(stack->getPageByIndex(-1)) : nullptr;
    }
    void TearDown() override
    {
        // The frame is null when SetUp stopped before opening it.
        if (m_frame) {
            // The hook holds references to a test's local variables, which are gone by now if the
            // test ended early, so it is cleared before destroying the frame can run it.
            m_frame->ipc = nullptr;
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
    }
    CShot Shot()
    {
        // Pending paints are carried out first; otherwise the shot could show the state before the
        // last change.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        // The two corners are converted in place, one call each.
        ClientToScreen(w->getHwnd(), &left, &top);
        ClientToScreen(w->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }
    bool Tap(const RECT& rc)
    {
        // The tap goes to the middle: a rectangle from 100 to 200 is hit at 150.
        const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        return m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    otntest::COtnObjects m_objects;
    // Built on the manager inside m_objects, so it has to be declared after it.
    otntest::CRxLabelObjects m_rx{&m_objects.manager};
    otntest::COtnFrame* m_frame = nullptr;
};

TEST_F(LabelScreen, ATapOnTheDecodeRowOpensThePayloadTypeListOverThePage)
{
    auto* page = Open<COtnLabelSetup>(COtnLabelSetup::PAGE_ID);
    ASSERT_NE(nullptr, page);
    auto* decode = dynamic_cast<CGuiLabelParameter*>(page->getTabs()->getGrid(0)->getRow(1));
    ASSERT_NE(nullptr, decode);
    const RECT combo = OnScreen(decode->getComboBox());
    const RECT whole = OnScreen(page);
    const CShot closed = Shot();
    // The pixel two steps in from the corner serves as the background colour, and more than 20
    // pixels unlike it count as text.
    EXPECT_GT(closed.countOther(combo, closed.at(combo.left + 2, combo.top + 2)), 20) << "the meaning's ink";

    // The list runs its own loop: the shot is taken there, then it is ended.
    CShot open;
    RECT list{0, 0, 0, 0};
    int steps = 0;
    // The hook is set before the tap because the list's own loop keeps control until the dialog
    // ends. Calls without an open list are not counted.
    m_frame->ipc = [&](int) {
        auto* dialog = dynamic_cast<CComboDialog*>(CWnd::getModalDialog());
        if (!dialog)
            return;
        // The first two calls only count, which gives the list time to paint. The third takes its
        // place and the shot, and a later one ends the dialog without a choice.
        if (++steps == 3) {
            list = OnScreen(dialog);
            open = Shot();
        } else if (steps > 3) {
            dialog->endDialog(0, 0);
        }
    };
    ASSERT_TRUE(Tap(combo));
    kit_test_pump();
    // The hook refers to local variables and has done its work.
    m_frame->ipc = nullptr;
    ASSERT_GE(steps, 3) << "the tap opened the list";
    ASSERT_GT(list.bottom - list.top, 100) << "fourteen payload types";
    // A quarter of the area is enough, because pixels with the same colour in the page and the
    // list do not count. A list of 200 by 160 needs more than 8000 changed pixels.
    EXPECT_GT(Changed(closed, open, list), (list.right - list.left) * (list.bottom - list.top) / 4)
        << "the list covers the page";
    // Four pixels are cut from each side to keep the border out of the ink count.
    const RECT rows{list.left + 4, list.top + 4, list.right - 4, list.bottom - 4};
    EXPECT_GT(open.countOther(rows, open.at(rows.left, rows.top)), 200) << "the meanings' ink";
    EXPECT_EQ(0xFE, m_objects.port[0].txLabel->Read(0)) << "closing chose nothing";
    // The whole page is painted again first, so the comparison is about what the page draws after
    // the list has closed.
    page->invalidateRect(nullptr, TRUE, 0);
    const CShot after = Shot();
    EXPECT_EQ(0, Changed(closed, after, whole)) << "the page as it was";
}

TEST_F(LabelScreen, TheFtflGeneratorPaintsItsBandAndFieldsAndAChoiceRepaintsItsSide)
{
    // The forward value is committed before the box opens, so the box starts from 0 on that side.
    m_objects.port[0].txFtfl[0]->Write(0, 0);
    m_objects.port[0].txFtfl[0]->Commit(0);
    auto* made = Open<COtnFtflParamBox>(COtnFtflParamBox::PAGE_ID);
    ASSERT_NE(nullptr, made);
    COtnFtflParamBox& box = *made;
    const RECT client = OnScreen(&box);
    const CShot shot = Shot();
    const RECT band{client.left, client.top, client.right, client.top + 40};
    // The left 40 pixels of the band lie clear of the title and must be plain background; the
    // caption rectangle below keeps to the middle, where the title is.
    const RECT bandEdge{client.left, client.top, client.left + 40, client.top + 40};
    EXPECT_EQ(0, shot.countOther(bandEdge, rgbOf(PIXEL_darkblue))) << "the band's colour";
    const RECT caption{client.left + 100, client.top, client.right - 100, client.top + 40};
    EXPECT_GT(shot.countOther(caption, rgbOf(PIXEL_darkblue)), 30) << "\"Byte Generator\" in the band";
    EXPECT_EQ(0, CountNeither(shot, band, rgbOf(PIXEL_darkblue), rgbOf(PIXEL_lightwhite))) << "white ink only";
    for (int id : {COtnFtflBox::ID_FORWARD_VALUE, COtnFtflBox::ID_FORWARD_LIST, COtnFtflBox::ID_BACKWARD_VALUE,
                   COtnFtflBox::ID_BACKWARD_LIST}) {
        SCOPED_TRACE(id);
        CWnd* child = box.getChild(id);
        ASSERT_NE(nullptr, child);
        const RECT rc = OnScreen(child);
        // For a box 400 wide starting at 0, half is 200, and a field may start from 200 to 202.
        const int half = client.left + (client.right - client.left) / 2;
        EXPECT_GE(rc.left, half) << "the right half";
        EXPECT_LE(rc.left, half + 2);
        EXPECT_GT(shot.countOther(rc, shot.at(rc.left + 2, rc.top + 2)), 10) << "a value shown";
    }
    // "Signal Degrade" in the backward list: the backward side repaints, the forward one not.
    box.onCommand(COtnFtflBox::ID_BACKWARD_LIST, 2, nullptr);
    const CShot chosen = Shot();
    EXPECT_GT(Changed(shot, chosen, OnScreen(box.getChild(COtnFtflBox::ID_BACKWARD_VALUE))), 0) << "\"10\"";
    EXPECT_GT(Changed(shot, chosen, OnScreen(box.getChild(COtnFtflBox::ID_BACKWARD_LIST))), 0);
    // Equal shots mean that the forward fields look the same; drawing the same pixels again would
    // also give 0.
    EXPECT_EQ(0, Changed(shot, chosen, OnScreen(box.getChild(COtnFtflBox::ID_FORWARD_VALUE))));
    EXPECT_EQ(0, Changed(shot, chosen, OnScreen(box.getChild(COtnFtflBox::ID_FORWARD_LIST))));
    EXPECT_EQ(0, Changed(shot, chosen, band));
}

}  // namespace
