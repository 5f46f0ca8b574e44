// The generator's APS/PCC box and the analyser's TCM status box on the
// frame-buffer program, by screenshot regions: a tap on the request list
// through the program's control line opens its sixteen requests over the
// box, and closing it chooses nothing; the status box paints its title band
// and a value in every field of the right half.
#include "gui/framework/CComboDialog.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnApsBoxes.h"
#include "module-ui/tools/otn/COtnBeiBoxes.h"
#include "module-ui/tools/otn/tests/support/OtnLabelObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;

// Counts the pixels of rc that differ between two shots. The right and bottom edges are not
// included, and rc must lie inside both shots.
int ChangedPixels(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                ++n;
    return n;
}

class StatusScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = static_cast<otntest::COtnFrame*>(fwtest::openFrame(m_dir.Path(), new otntest::COtnFrame));
        ASSERT_NE(m_frame, nullptr);
        // The frame asks this function for the page of an id. Each id but the APS/PCC generator's
        // gives the TCM status box, which suffices for the two pages opened here. The captured
        // fixture owns the engine objects, so the boxes work on data the tests can set.
        m_frame->pages = [this](int id, void*) -> CMainPage* {
            if (id == COtnApsParamBox::PAGE_ID)
                return new COtnApsParamBox("ODU APS/PCC", m_objects.port[0].txOh.get(), 3, 4);
            return new COtnTcmBeiResultBox("ODU TCM1  BEIi/BIAEi, BDIi & STATi", m_objects.port[0].oh.get(), 40);
        };
    }
    template <class TPage>
    TPage* Open(int id)
    {
        m_frame->gotoPage(id, nullptr, 0, 0, 0, 0);
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        return stack ? dynamic_cast<TPage*>(stack->getPageByIndex(-1)) : nullptr;
    }
    void TearDown() override
    {
        if (m_frame) {
            // The hook is dropped before the window goes. A failed assertion can leave the test
            // with the hook still set, and the hook refers to locals of the test body that no
            // longer exist by then.
            m_frame->ipc = nullptr;
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // Converts the two corners of the client area separately, which gives the rectangle in the
    // coordinates of the screenshots.
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        ClientToScreen(w->getHwnd(), &left, &top);
        ClientToScreen(w->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }
    bool Tap(const RECT& rc)
    {
        const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        return m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    otntest::COtnObjects m_objects;
    otntest::COtnFrame* m_frame = nullptr;
};

TEST_F(StatusScreen, TheRequestListOpensItsSixteenRequestsOverTheBox)
{
    // 0xC9 is 1100 1001, so the upper four bits give request 12, "SF". The byte is set before the
    // box opens, as the box takes its display from it then.
    m_objects.SetTxByte(0, 3, 4, 0xC9);
    auto* box = Open<COtnApsParamBox>(COtnApsParamBox::PAGE_ID);
    ASSERT_NE(nullptr, box);
    CWnd* request = box->getChild(COtnApsBox::ID_REQUEST_LIST);
    ASSERT_NE(nullptr, request);
    const RECT combo = OnScreen(request);
    const RECT whole = OnScreen(box);
    const CShot closed = Shot();
    // The pixel just inside the corner serves as the background colour, so the check needs no
    // knowledge of the control's palette.
    EXPECT_GT(closed.countOther(combo, closed.at(combo.left + 2, combo.top + 2)), 10) << "\"SF\" shown";

    CShot open;
    RECT list{0, 0, 0, 0};
    int steps = 0;
    // The list is modal, so the test acts on it from the frame's hook while it is open. Calls
    // before the dialog exists are not counted; the third call with the dialog present takes the
    // picture, and a later one closes the list without choosing.
    m_frame->ipc = [&](int) {
        auto* dialog = dynamic_cast<CComboDialog*>(CWnd::getModalDialog());
        if (!dialog)
            return;
        if (++steps == 3) {
            list = OnScreen(dialog);
            open = Shot();
        } else if (steps > 3) {
            dialog->endDialog(0, 0);
        }
    };
    ASSERT_TRUE(Tap(combo));
    kit_test_pump();
    // The lambda refers to steps, list and open, so it must not stay installed beyond this test.
    m_frame->ipc = nullptr;
    ASSERT_GE(steps, 3) << "the tap opened the list";
    ASSERT_GT(list.bottom - list.top, 100) << "sixteen requests";
    // A quarter of the list's area has to differ, which a changed border or a highlighted row
    // alone would hardly reach.
    EXPECT_GT(ChangedPixels(closed, open, list), (list.right - list.left) * (list.bottom - list.top) / 4)
        << "the list covers the box";
    const RECT rows{list.left + 4, list.top + 4, list.right - 4, list.bottom - 4};
    EXPECT_GT(open.countOther(rows, open.at(rows.left, rows.top)), 200) << "the requests' ink";
    // Row 3 and column 4 count from 0: the same byte set at the start, still unchanged.
    EXPECT_EQ(0xC9, m_objects.port[0].txOh->Read(3, 4, 0)) << "closing chose nothing";
    // The box is painted afresh and compared pixel by pixel with the first shot, so leftovers of
    // the list or a changed field would show.
    box->invalidateRect(nullptr, TRUE, 0);
    EXPECT_EQ(0, ChangedPixels(closed, Shot(), whole)) << "the box as it was";
}

TEST_F(StatusScreen, TheTcmStatusBoxPaintsItsBandAndEveryField)
{
    uint8_t bytes[64] = {};
    // 0x5A is 0101 1 010: the upper four bits, the single bit below them and the three status
    // bits, read as "In use with IAE".
    bytes[40] = 0x5A;
    m_objects.SetOh(0, bytes);
    auto* box = Open<COtnTcmBeiResultBox>(COtnTcmBeiResultBox::PAGE_ID);
    ASSERT_NE(nullptr, box);
    const RECT client = OnScreen(box);
    const CShot shot = Shot();
    // The left 40 pixels of the band carry no text, so a single differing pixel means a wrong
    // colour. The caption rectangle below stays away from both ends and must contain ink.
    const RECT bandEdge{client.left, client.top, client.left + 40, client.top + 40};
    EXPECT_EQ(0, shot.countOther(bandEdge, rgbOf(PIXEL_darkblue))) << "the band's colour";
    const RECT caption{client.left + 100, client.top, client.right - 100, client.top + 40};
    EXPECT_GT(shot.countOther(caption, rgbOf(PIXEL_darkblue)), 30) << "\"Byte Analyzer\" in the band";
    const int half = client.left + (client.right - client.left) / 2;
    for (int id : {51, 52, 53, 54, 56}) {
        SCOPED_TRACE(id);
        CWnd* child = box->getChild(id);
        ASSERT_NE(nullptr, child);
        const RECT rc = OnScreen(child);
        EXPECT_GE(rc.left, half) << "the right half";
        // Two pixels of play allow for the border between a child's window and its client area.
        EXPECT_LE(rc.left, half + 2);
        EXPECT_GT(shot.countOther(rc, shot.at(rc.left + 2, rc.top + 2)), 8) << "a value shown";
    }
    // "In use with IAE" is wider than the status digits "010".
    const RECT digits = OnScreen(box->getChild(54)), text = OnScreen(box->getChild(56));
    EXPECT_GT(shot.countOther(text, shot.at(text.left + 2, text.top + 2)),
              shot.countOther(digits, shot.at(digits.left + 2, digits.top + 2)));
}

}  // namespace
