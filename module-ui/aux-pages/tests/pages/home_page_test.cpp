// The module's home page on the framework's test frame over flags of the
// test's own: the eight buttons' places, captions, styles, images and
// colours as made, what each press opens or why it is refused, the ignored
// notices, and the jitter test mode's hidden OTN Tools button.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/hw/ModuleGlobals.h"
#include "module-ui/aux-pages/BrennHomePage.h"
#include "module-ui/aux-pages/tests/pages/support/AuxPagesTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using auxpagestest::CFlagBoard;
using auxpagestest::SGoto;

constexpr int kHome = 31005;

// The show flags a dialog was shown with.
struct SShowFlags : CDialog {
    // Naming the member through the derived type yields a pointer to a CDialog member. The
    // language allows this for a protected member too, and the pointer can then be called on a box
    // that is not an SShowFlags.
    static DWORD of(const CDialog& d) { return (d.*(&SShowFlags::getShowFlags))(); }
};

// Holds the flag board for the whole test, so flags can be changed both before the page opens and
// while it is open.
class HomePage : public auxpagestest::PagesFrame {
protected:
    // Returns null when the page opened is of another class, so callers assert on the result
    // before using it.
    CBrennHomePage* OpenHome(int port = 0) { return dynamic_cast<CBrennHomePage*>(Open(kHome, port)); }
    CFlagBoard m_flags;
};

TEST_F(HomePage, EightButtonsInTwoColumnsAndFourRowsInsideTheClient)
{
    // The module frame's page area.
    std::unique_ptr<CBrennHomePage> page(new CBrennHomePage("home page", 0));
    // Made directly instead of through OpenHome, because the expected coordinates depend on this
    // exact 640 x 440 size.
    ASSERT_EQ(1, page->createWindow(0, 0, 640, 440, kHome, m_frame, WS_VISIBLE, 0));
    CBrennHomePage* home = page.get();
    RECT client{};
    home->getClientRect(&client);
    const int w = client.right - client.left, h = client.bottom - client.top;
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 440);
    // The layout's own formulas, with the platform's 240 x 80 buttons.
    const int x1 = (w - 480) / 4, x2 = 3 * ((w - 480) / 4) + 240, s = (h - 320) / 8;
    // For 640 x 440 the left column starts at 160 / 4 = 40 and the right one at 3 * 40 + 240 =
    // 360. With s = 120 / 8 = 15 the rows start at 15, 125, 235 and 345, so the last row ends at
    // 425 and the right column at 600, both inside the client area.
    const int y[] = {s, 3 * s + 80, 5 * s + 160, 7 * s + 240};
    const struct {
        int id;
        const char* caption;
        // x is the final coordinate, while row is an index into y.
        int x, row;
        uint32_t style;
        const char* image;
        int colour;
    } buttons[] = {
        {41111, "Setup", x1, 0, WS_VISIBLE, "MAIN_Setup_ntb.png", 0x07E0},
        {41112, "SONET/\nSDH Tools", x2, 0, WS_VISIBLE | 0x02, "MAIN_BRENN_SDH_ntb.png", 0x8010},
        {41113, "Results", x1, 1, WS_VISIBLE, "MAIN_BRENN_RESULTS_ntb.png", 0xFC00},
        {41114, "PDH Tools", x2, 1, WS_VISIBLE, "MAIN_BRENN_PDH_ntb.png", 0x07FF},
        {41115, "Alarm/\nError", x1, 2, WS_VISIBLE | 0x02, "MAIN_BRENN_ALARMERR_ntb.png", 0x001F},
        {41116, "DS3/1 Tools", x2, 2, WS_VISIBLE | 0x02, "MAIN_BRENN_DS31_ntb.png", 0xF800},
        // Profiles, stored setups, with the Setup image, not Alarm/Error's
        // warning; every caption aligned one way (no right-aligned 0x40).
        {41117, "Profiles", x1, 3, WS_VISIBLE, "MAIN_Setup_ntb.png", 0xFFE0},
        {41118, "OTN Tools", x2, 3, WS_VISIBLE, "MAIN_BRENN_OTN_ntb.png", 0x8010},
    };
    // Fatal on a mismatch, since the loop below indexes the control records up to 7. The exact
    // count also rules out a ninth control.
    ASSERT_EQ(home->getControlCount(), 8);
    // Rectangles of the buttons already visited, so each new one is checked against its
    // predecessors and every pair is covered once.
    std::vector<RECT> made;
    for (size_t i = 0; i < 8; ++i) {
        const auto& b = buttons[i];
        SCOPED_TRACE(b.id);
        CWnd* button = home->getChild(b.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isSkinButton(), 1);
        EXPECT_TRUE(button->isWindowVisible(0));
        RECT r{};
        button->getWindowRect(&r);
        EXPECT_EQ(r.left, b.x);
        EXPECT_EQ(r.top, y[b.row]);
        EXPECT_EQ(r.right - r.left, 240);
        EXPECT_EQ(r.bottom - r.top, 80);
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, w);
        EXPECT_LE(r.bottom, h);
        // Two rectangles overlap when they cross on both axes. The strict comparisons let edges
        // touch: a button ending at 280 and one starting at 280 would pass.
        for (const RECT& o : made)
            EXPECT_FALSE(r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom)
                << "overlaps another button";
        made.push_back(r);
        char caption[64] = {};
        button->getCaption(caption, sizeof caption);
        EXPECT_STREQ(caption, b.caption);
        // The records must stand in the order of the table above. The jitter mode test depends on
        // this when it takes index 7 for OTN Tools.
        const _QUOR_CTRLDATA& rec = home->getControls()[i];
        EXPECT_EQ(rec.id, b.id) << "control order";
        EXPECT_STREQ(rec.szClassName, "skinbutton");
        EXPECT_EQ(rec.dwStyle, b.style);
        // The extra data carries no type of its own. The class name compared above is what says
        // that it is button data.
        const auto* skin = static_cast<const _QUORCTRL_BUTTONDATA*>(rec.pExtraData);
        ASSERT_NE(skin, nullptr);
        EXPECT_STREQ(skin->szImage, b.image);
        EXPECT_EQ(skin->value, b.colour);
    }
    char nav[32] = {};
    EXPECT_EQ(home->getTopNavigationText(nav, sizeof nav), 1);
    EXPECT_STREQ(nav, ">Home");
    EXPECT_EQ(home->isWithToolBox(), 1);
    // Ends the window while the page object still exists; the unique_ptr frees the object
    // afterwards.
    home->destroyWindow(0);
}

struct SCase {
    const char* what;
    // Both the id pressed and, when the page opens, the page id expected in the goto.
    int button;
    std::vector<CBoolParameter**> set;  // set on the port, every other clear
    const char* refusal;                // null: the page opens
};

TEST_F(HomePage, EachPressOpensItsPageOrSaysWhyNot)
{
    // One flag in either direction is enough for a tool page, and Setup, Results, Alarm/Error and
    // Profiles need none. Without SDH the refusal names SONET or SDH by the SONET mode flag. PDH
    // flags alone do not open DS3/1 Tools, which wants a 45M or 1.5M flag.
    const std::vector<SCase> cases = {
        {"setup, nothing set", 41111, {}, nullptr},
        {"results, nothing set", 41113, {}, nullptr},
        {"alarm/error, nothing set", 41115, {}, nullptr},
        {"profiles, nothing set", 41117, {}, nullptr},
        {"SDH on receive only", 41112, {ppParamRxSdhContains}, nullptr},
        {"SDH on transmit only", 41112, {ppParamTxSdhContains}, nullptr},
        {"no SDH, SONET mode", 41112, {ppParamSonetMode}, "Only available with SONET"},
        {"no SDH, SDH mode", 41112, {}, "Only available with SDH"},
        {"PDH on receive", 41114, {ppParamRxContainsPdh}, nullptr},
        {"PDH on transmit", 41114, {ppParamTxContainsPdh}, nullptr},
        {"no PDH", 41114, {ppParamSonetMode}, "Only available with PDH"},
        {"only a transmit 45M", 41116, {ppParamTxContains45m}, nullptr},
        {"only a receive 1.5M", 41116, {ppParamRxContains1m5}, nullptr},
        {"only a transmit 1.5M", 41116, {ppParamTxContains1m5}, nullptr},
        {"only a receive 45M", 41116, {ppParamRxContains45m}, nullptr},
        {"neither DS3 nor DS1", 41116, {ppParamRxContainsPdh, ppParamTxContainsPdh}, "Only available in DS3/1 mode"},
        {"OTN on receive", 41118, {ppParamRxOtnLine}, nullptr},
        {"OTN on transmit", 41118, {ppParamTxOtnLine}, nullptr},
        {"no OTN", 41118, {ppParamRxSdhContains}, "Only OTN mode"},
    };
    for (int port : {0, 1})
        for (const SCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "port " << port << ": " << c.what);
            // The other port has everything, so a read of the wrong port shows.
            m_flags.SetAll(port, false);
            m_flags.SetAll(1 - port, true);
            for (CBoolParameter** f : c.set)
                m_flags.Set(f, port, true);
            CBrennHomePage* home = OpenHome(port);
            ASSERT_NE(home, nullptr);
            // Taken after the page is open, so the comparison below covers the press alone and not
            // what opening does.
            const std::vector<bool> before = m_flags.Values();
            // Code 0 marks a press. The return value is 0 for a refusal as well, so the outcome
            // has to be read from the frame and the popups.
            EXPECT_EQ(home->onCommand(static_cast<unsigned>(c.button), 0, nullptr), 0);
            Pump();
            EXPECT_EQ(m_flags.Values(), before) << "a press writes no flag";
            EXPECT_FALSE(m_flags.Manager().InTransaction(0));
            // Home stays alone on the stack even when a page is granted: the test frame records
            // the request in gotos and does not open the page.
            EXPECT_EQ(Stack(), std::vector<int>{kHome});
            // The two outcomes exclude each other: a refusal must request no page, and a granted
            // press must show no box.
            if (c.refusal) {
                EXPECT_TRUE(m_frame->gotos.empty());
                CDialog* box = Popup(CBrennHomePage::ERROR_DIALOG_ID);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(BoxText(CBrennHomePage::ERROR_DIALOG_ID), c.refusal);
                char title[32] = {};
                box->getCaption(title, sizeof title);
                EXPECT_STREQ(title, "Error");
                EXPECT_EQ(SShowFlags::of(*box), 48u);
            } else {
                EXPECT_EQ(Popup(0), nullptr);
                ASSERT_EQ(m_frame->gotos.size(), 1u);
                const SGoto& g = m_frame->gotos[0];
                EXPECT_EQ(g.pageId, c.button);
                EXPECT_EQ(g.size, 0);
                EXPECT_EQ(g.keep, 1) << "on top of the home page";
                EXPECT_EQ(g.force, 0);
                EXPECT_EQ(g.closeCount, 0);
            }
            // A refusal box left open would be found by the next case's popup checks.
            ClosePopups();
        }
}

TEST_F(HomePage, AFlagNotBuiltReadsAsNotSet)
{
    m_flags.SetAll(0, false);
    // Takes the receive flag's slot away instead of clearing it, so the page meets a missing
    // parameter on the press.
    m_flags.Remove(ppParamRxOtnLine, 0);
    CBrennHomePage* home = OpenHome(0);
    ASSERT_NE(home, nullptr);
    home->onCommand(41118, 0, nullptr);
    Pump();
    EXPECT_EQ(BoxText(CBrennHomePage::ERROR_DIALOG_ID), "Only OTN mode");
    ClosePopups();
    // The receive flag is still missing, yet the transmit flag alone now opens the page. The page
    // was not reopened, so the flags are read at the press and not kept from creation.
    m_flags.Set(ppParamTxOtnLine, 0, true);
    home->onCommand(41118, 0, nullptr);
    Pump();
    ASSERT_EQ(m_frame->gotos.size(), 1u);
    EXPECT_EQ(m_frame->gotos[0].pageId, 41118);
}

TEST_F(HomePage, NoticesWithACodeAndOtherIdsOpenNothing)
{
    // With every flag set, a notice wrongly taken for a press would open its page and show up in
    // gotos.
    m_flags.SetAll(0, true);
    CBrennHomePage* home = OpenHome(0);
    ASSERT_NE(home, nullptr);
    // Nothing is checked for gotos inside the loop; requests would pile up there and fail the
    // check at the end.
    for (unsigned int code : {1u, 2u, 0x2001u})
        for (unsigned int id : {41111u, 41112u, 41118u}) {
            SCOPED_TRACE(testing::Message() << "id " << id << " code " << code);
            EXPECT_EQ(home->onCommand(id, code, nullptr), 0);
            Pump();
        }
    // Clear flags and a notice: no refusal either.
    m_flags.SetAll(0, false);
    // With the flags clear, a real press on this button would bring up a refusal box, so the lack
    // of one shows that the code is tested before the flags.
    home->onCommand(41112, 1, nullptr);
    // Code 0 like a press, but the id is one past the last button, 41118.
    home->onCommand(41119, 0, nullptr);
    Pump();
    EXPECT_TRUE(m_frame->gotos.empty());
    EXPECT_EQ(Popup(0), nullptr);
}

TEST_F(HomePage, JitterTestModeShowsSevenButtonsAndKeepsOtnToolsHidden)
{
    // Set before the page opens, because the check is on the controls as they are created.
    g_nTestMode = 3;
    CBrennHomePage* home = OpenHome(0);
    ASSERT_NE(home, nullptr);
    int shown = 0;
    // The ids run without a gap from 41111 to 41118. Asserting that each child exists shows that
    // the count of seven comes from a hidden button, not from a missing one.
    for (int id = 41111; id <= 41118; ++id) {
        CWnd* button = home->getChild(id);
        ASSERT_NE(button, nullptr) << id;
        shown += button->isWindowVisible(0) ? 1 : 0;
    }
    EXPECT_EQ(shown, 7);
    EXPECT_FALSE(home->getChild(41118)->isWindowVisible(0));
    // Index 7 is the eighth record, OTN Tools. Its style lacks WS_VISIBLE from the start, so the
    // button is made hidden and not hidden later.
    EXPECT_EQ(home->getControls()[7].dwStyle, 0u);
}

}  // namespace
