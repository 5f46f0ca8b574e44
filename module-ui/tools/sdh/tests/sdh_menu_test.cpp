// The SDH/SONET menus on the framework's test frame over flags of the test's
// own: each button's checks in order to the opened page, to nothing, or to the
// first refusal's text and title; the error box, the ignored commands, the
// hidden Jitter & Wander button, a flag not built, and the layout made.

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDialog.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/tools/sdh/tests/support/SdhMenuTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sdhmenutest::CFlagBoard;
using sdhmenutest::SGoto;

// These texts are compared with the whole text of the box, so a change of wording or punctuation
// in the menus has to be made here too.
const char* const kInProgress = "A measurement is already in progress, Please stop this measurement first";
const char* const kExitForJitter = "Please exit the application and select the Jitter test mode";
const char* const kStm1o = "Only STM-1o/OC-3 RX Line";
const char* const kMustMatch = "RX Line & TX Line must match";
const char* const kOos = "RX must be OOS";
const char* const kNotValid = "Not a valid Configuration";
const char* const kStopFirst = "Stop test first";
const char* const kSonetTu = "Only available with RX SONET VT-2 or VT-1.5";
const char* const kSdhTu = "Only available with RX SDH VC-12 or VC-11";
const char* const kSdhLines = "Only available with SDH RX & TX Line";
const char* const kNot56k = "Not available with 56K";
const char* const kNot64k = "Not available with 64K";
// Not the same as a null text, which stands for a page that opens. Run() tells the two apart by
// testing the pointer before the first character.
const char* const kIgnored = "";  // the press does nothing

// The show flags a dialog was shown with.
struct SShowFlags : CDialog {
    // Naming the member through the derived struct gives access to it even if it is protected. The
    // pointer formed is one to a member of CDialog, so it can be applied to a dialog that is not
    // an SShowFlags, without a cast.
    static DWORD of(const CDialog& d) { return (d.*(&SShowFlags::getShowFlags))(); }
};

// One press and its expected outcome. The flags are given as the arrays indexed by port, not as
// single parameters, so that the same row can be run on both ports.
struct SCase {
    int button;
    std::vector<CBoolParameter**> set;  // the flags set on the port, every other clear
    // Becomes test mode 3 when true and 0 when false.
    bool jitterMode;
    CBoolParameter** refusingTrial;  // the switch whose trial the rules refuse, or null
    const char* text;                // the refusal, kIgnored, or null: the button's page opens
};

class SdhMenu : public sdhmenutest::MenuFrame {
protected:
    // Each case on each port, the other port's flags all set, so that a read
    // of the wrong port shows.
    void Run(int menuId, const std::vector<SCase>& cases)
    {
        // For port 0 with only the receive flag set, port 1 has every flag set. A menu that read
        // port 1 would then open pages that should be ignored, or refuse for a running
        // measurement.
        for (int port : {0, 1})
            for (const SCase& c : cases) {
                SCOPED_TRACE("button " + std::to_string(c.button) + " port " + std::to_string(port) + ": " +
                             (c.text ? (*c.text ? c.text : "ignored") : "opens"));
                // Set before the menu is opened, because the Jitter & Wander button is shown or
                // hidden according to the mode when its page is made.
                g_nTestMode = c.jitterMode ? 3 : 0;
                // The port is cleared before the flags of the case are set, so nothing is left
                // from the case before.
                m_flags.SetAll(port, false);
                m_flags.SetAll(1 - port, true);
                for (CBoolParameter** f : c.set)
                    m_flags.Set(f, port, true);
                // Called for every case, with null where no trial is to be refused, so that a
                // refusal does not carry over to the next row.
                m_flags.Refuse(c.refusingTrial);
                ASSERT_NE(Open(menuId, port), nullptr);
                // Taken between opening and pressing, so the comparison below covers the press
                // alone. The jitter and wander buttons try a switch before they open, and this
                // shows that neither the switch nor an open transaction is left behind.
                const std::vector<bool> before = m_flags.Values();
                Press(static_cast<unsigned>(c.button));
                EXPECT_EQ(m_flags.Values(), before) << "a press writes no flag";
                EXPECT_FALSE(m_flags.Manager().InTransaction(0));
                // A text with characters expects the box and no page, an empty one expects
                // neither, and null expects exactly one page and no box.
                if (c.text && *c.text) {
                    EXPECT_EQ(BoxText(), c.text);
                    EXPECT_EQ(BoxTitle(), "Error");
                    EXPECT_TRUE(m_frame->gotos.empty());
                } else if (c.text) {
                    EXPECT_EQ(Popup(0), nullptr) << BoxText();
                    EXPECT_TRUE(m_frame->gotos.empty());
                } else {
                    EXPECT_EQ(Popup(0), nullptr) << BoxText();
                    ASSERT_EQ(m_frame->gotos.size(), 1u);
                    const SGoto& g = m_frame->gotos[0];
                    // A button opens the page that has its own id, so the table needs no separate
                    // column for the target.
                    EXPECT_EQ(g.pageId, c.button);
                    EXPECT_EQ(g.params, nullptr);
                    EXPECT_EQ(g.size, 0);
                    EXPECT_EQ(g.keep, 1);
                    EXPECT_EQ(g.force, 0);
                    EXPECT_EQ(g.closeCount, 0);
                }
                // A box left open would be found by the next case, which may expect none.
                ClosePopups();
            }
    }

    CFlagBoard m_flags;
};

TEST_F(SdhMenu, ToolsButtonsCheckTheirSignalInOrder)
{
    // In this test rx and tx are the flags for a signal that contains SDH. The next test uses the
    // same two names for the STM-1o line flags.
    CBoolParameter** const rx = ppParamRxSdhContains;
    CBoolParameter** const tx = ppParamTxSdhContains;
    CBoolParameter** const rxLine = ppParamRxSdhLine;
    CBoolParameter** const txLine = ppParamTxSdhLine;
    CBoolParameter** const measure = ppParamMeasure;
    CBoolParameter** const sonet = ppParamSonetMode;
    // The order of the checks is proved by rows that fail more than one. With a measurement
    // running and no line flag set, 41209 must name the measurement; with one line and 64K it must
    // name the lines; with both lines, 56K received and 64K sent it must name 56K. The last row
    // opens 41210 during a measurement, as that check is left to the buttons of the next menu.
    Run(41112, {
                   {41201, {tx}, false, nullptr, kIgnored},
                   {41201, {rx}, false, nullptr, nullptr},
                   {41202, {rx}, false, nullptr, kIgnored},
                   {41202, {tx, ppParamTxTransparentThru}, false, nullptr, kIgnored},
                   {41202, {tx, ppParamTxDropInsertThru}, false, nullptr, kIgnored},
                   {41202, {tx}, false, nullptr, nullptr},
                   {41203, {}, false, nullptr, kIgnored},
                   {41203, {tx}, false, nullptr, nullptr},
                   {41203, {rx}, false, nullptr, nullptr},
                   {41204, {ppParamRxSdhLine, ppParamTxSdhLine}, false, nullptr, kIgnored},
                   {41204, {rx}, false, nullptr, nullptr},
                   {41205, {}, false, nullptr, kIgnored},
                   {41205, {tx}, false, nullptr, nullptr},
                   {41206, {tx}, false, nullptr, kIgnored},
                   {41206, {rx}, false, nullptr, nullptr},
                   {41208, {tx}, false, nullptr, kIgnored},
                   {41208, {rx}, false, nullptr, nullptr},
                   // Tributary Scan: a running test first, whatever the structure.
                   {41207, {measure, ppParamRxSdhTu12}, false, nullptr, kStopFirst},
                   {41207, {measure, ppParamRxSdhTu11, sonet}, false, nullptr, kStopFirst},
                   {41207, {measure}, false, nullptr, kStopFirst},
                   // TU-3, AU-3 and AU-4 set neither low-order flag.
                   {41207, {rx, sonet}, false, nullptr, kSonetTu},
                   {41207, {rx}, false, nullptr, kSdhTu},
                   {41207, {ppParamRxSdhTu12}, false, nullptr, nullptr},
                   {41207, {ppParamRxSdhTu11, sonet}, false, nullptr, nullptr},
                   // Round Trip Delay: measuring, lines, 56K, 64K.
                   {41209, {measure, rx}, false, nullptr, kInProgress},
                   {41209, {rxLine, ppParamTxContains64k2m}, false, nullptr, kSdhLines},
                   {41209, {txLine}, false, nullptr, kSdhLines},
                   {41209, {rxLine, txLine, ppParamRxContains56k1m5, ppParamTxContains64k1m5}, false, nullptr, kNot56k},
                   {41209, {rxLine, txLine, ppParamTxContains56k1m5}, false, nullptr, kNot56k},
                   {41209, {rxLine, txLine, ppParamRxContains64k1m5}, false, nullptr, kNot64k},
                   {41209, {rxLine, txLine, ppParamTxContains64k2m}, false, nullptr, kNot64k},
                   {41209, {rxLine, txLine, ppParamRxContains64k2m}, false, nullptr, kNot64k},
                   {41209, {rxLine, txLine}, false, nullptr, nullptr},
                   // Jitter & Wander: the test mode first, then the line.
                   {41210, {ppParamRxSdhStm1o}, false, nullptr, kExitForJitter},
                   {41210, {ppParamTxSdhStm1o, rxLine}, true, nullptr, kStm1o},
                   {41210, {ppParamRxSdhStm1o, measure}, true, nullptr, nullptr},
               });
}

// The order is the one in the name: measurement, line, matching lines, out of service, trial. The
// trial comes last, so a refused switch shows only when everything before it has passed.
TEST_F(SdhMenu, JitterWanderButtonsCheckMeasurementLineMatchOosAndTrial)
{
    CBoolParameter** const rx = ppParamRxSdhStm1o;
    CBoolParameter** const tx = ppParamTxSdhStm1o;
    CBoolParameter** const measure = ppParamMeasure;
    CBoolParameter** const oos = ppParamRxPrbsOos;
    // These two are the switches that the buttons try. Refusing one at a time shows which of them
    // a button depends on.
    CBoolParameter** const jitter = ppParamJitterNormalMode;
    CBoolParameter** const wander = ppParamWander;
    // With the jitter switch refused, 41211 is not valid while 41212 opens; with the wander switch
    // refused it is the other way round. 41213 and 41214 depend on the jitter switch. The second
    // row fails three checks at once, measurement, line and trial, and only the first may be
    // reported.
    Run(41210, {
                   {41211, {measure, rx}, true, nullptr, kInProgress},
                   {41211, {measure}, true, jitter, kInProgress},
                   {41211, {tx}, true, nullptr, kStm1o},
                   {41211, {rx}, true, jitter, kNotValid},
                   {41211, {rx}, true, wander, nullptr},
                   {41212, {measure, rx}, true, nullptr, kInProgress},
                   {41212, {tx, oos}, true, nullptr, kStm1o},
                   {41212, {rx}, true, wander, kNotValid},
                   {41212, {rx}, true, jitter, nullptr},
                   {41213, {measure, rx, tx, oos}, true, nullptr, kInProgress},
                   {41213, {tx}, true, nullptr, kStm1o},
                   // The out-of-service test comes after both line checks.
                   {41213, {rx}, true, nullptr, kMustMatch},
                   {41213, {rx, oos}, true, nullptr, kMustMatch},
                   {41213, {rx, tx}, true, nullptr, kOos},
                   {41213, {rx, tx, oos}, true, jitter, kNotValid},
                   {41213, {rx, tx, oos}, true, wander, nullptr},
                   {41214, {measure, rx, tx}, true, nullptr, kInProgress},
                   {41214, {}, true, nullptr, kStm1o},
                   {41214, {rx}, true, nullptr, kMustMatch},
                   // No out-of-service check here.
                   {41214, {rx, tx}, true, nullptr, nullptr},
                   {41214, {rx, tx}, true, jitter, kNotValid},
                   // The menu asks nothing of the test mode itself.
                   {41214, {rx, tx}, false, nullptr, nullptr},
               });
}

// One refusal from each kind of check is enough here, since the texts themselves are covered by
// the tables above. This test looks at the box: its buttons, flags, owner and timer.
TEST_F(SdhMenu, RefusalShowsOneStandardErrorBoxAndChangesNothing)
{
    // Both titles read "Error": the slot for the running measurement, the
    // fixed text for the line refusal.
    const struct {
        int menu, button;
        std::vector<CBoolParameter**> set;
        const char* text;
    } cases[] = {
        {41112, 41209, {ppParamMeasure}, kInProgress},
        {41112, 41209, {}, kSdhLines},
        {41112, 41207, {ppParamMeasure}, kStopFirst},
        {41112, 41210, {}, kExitForJitter},
        {41210, 41213, {}, kStm1o},
    };
    // The test mode stays as the frame's set-up leaves it, outside the jitter mode, which the row
    // for 41210 needs to be refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_flags.SetAll(0, false);
        for (CBoolParameter** f : c.set)
            m_flags.Set(f, 0, true);
        ASSERT_NE(Open(c.menu), nullptr);
        // Kept to show that the box is a popup over the menu and not a page of its own.
        const std::vector<int> stack = Stack();
        Press(static_cast<unsigned>(c.button));
        CDialog* box = Popup(CBrennSdhMenu::ERROR_DIALOG_ID);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Popup(0), box) << "the box is the only popup";
        EXPECT_EQ(BoxTitle(), "Error");
        EXPECT_EQ(BoxText(), c.text);
        // OK is the only answer offered; there is no Cancel button to handle.
        EXPECT_NE(box->getChild(IDOK), nullptr);
        EXPECT_EQ(box->getChild(IDCANCEL), nullptr);
        EXPECT_EQ(SShowFlags::of(*box), 48u);
        EXPECT_EQ(box->getOwner(), nullptr);
        // The timer is looked for under the dialog's own id. Without one the box stays until the
        // user closes it.
        EXPECT_FALSE(box->isTimerInstalled(CBrennSdhMenu::ERROR_DIALOG_ID)) << "no time-out";
        EXPECT_EQ(Stack(), stack);
        EXPECT_TRUE(m_frame->gotos.empty());
        ClosePopups();
        EXPECT_EQ(Popup(0), nullptr);
    }
}

// Only a press with the default code of Press() on one of the menu's own buttons may act. Anything
// else has to pass without a page and without a box.
TEST_F(SdhMenu, OtherCodesAndIdsWithoutAButtonDoNothing)
{
    g_nTestMode = 3;
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        // Every button would open, the test's refusals would show.
        m_flags.SetAll(port, true);
        // With all flags but this one set, a true press on 41201 would open its page and one on
        // 41209 would be refused for 56K. A code accepted by mistake therefore shows in either
        // case.
        m_flags.Set(ppParamMeasure, port, false);
        ASSERT_NE(Open(41112, port), nullptr);
        for (unsigned int code : {1u, 0x2001u}) {
            Press(41201, code);
            Press(41209, code);
        }
        // 41200 and 41215 lie just outside the ids of the buttons, and 41211 belongs to the other
        // menu, which must not answer for it here.
        for (unsigned int id : {41200u, 41215u, 41211u, 41301u, 0u})
            Press(id);
        EXPECT_EQ(Popup(0), nullptr);
        EXPECT_TRUE(m_frame->gotos.empty());
        ASSERT_NE(Open(41210, port), nullptr);
        for (unsigned int code : {1u, 0x2001u})
            Press(41214, code);
        // 41210 is the id of this menu itself and 41201 a button of the menu above it.
        for (unsigned int id : {41210u, 41215u, 41201u, 41311u})
            Press(id);
        EXPECT_EQ(Popup(0), nullptr);
        EXPECT_TRUE(m_frame->gotos.empty());
    }
}

TEST_F(SdhMenu, JitterWanderButtonIsHiddenOutsideTheJitterModeAndStillAnswers)
{
    // The line check has to pass, so that in the jitter mode the press opens the page and the mode
    // alone decides between the two outcomes.
    m_flags.Set(ppParamRxSdhStm1o, 0, true);
    for (bool jitter : {false, true}) {
        SCOPED_TRACE(jitter ? "jitter mode" : "other mode");
        // Set before the menu is opened, as the page takes the button's visibility from the mode
        // when it is made.
        g_nTestMode = jitter ? 3 : 0;
        ASSERT_NE(Open(41112), nullptr);
        CWnd* button = m_menu->getChild(41210);
        ASSERT_NE(button, nullptr) << "the button exists";
        EXPECT_EQ(button->isWindowVisible(0) != 0, jitter);
        // The command is sent whether or not the button can be seen, so the menu has to check the
        // mode itself and cannot rely on the button being hidden.
        Press(41210);
        if (jitter) {
            EXPECT_EQ(Popup(0), nullptr);
            ASSERT_EQ(m_frame->gotos.size(), 1u);
            EXPECT_EQ(m_frame->gotos[0].pageId, 41210);
        } else {
            EXPECT_EQ(BoxText(), kExitForJitter);
        }
        ClosePopups();
    }
}

TEST_F(SdhMenu, FlagNotBuiltReadsAsNotSet)
{
    // The flag is set before it is removed, so a menu that still reached the old parameter would
    // open the page and fail the test.
    m_flags.Set(ppParamRxSdhContains, 0, true);
    m_flags.Set(ppParamRxSdhTu12, 0, true);
    m_flags.Remove(ppParamRxSdhContains, 0);
    // A missing flag counts as clear, which works both ways: 41201 needs its flag set and is
    // ignored, while 41207 needs this one clear and goes on to its next check.
    m_flags.Remove(ppParamMeasure, 0);
    ASSERT_NE(Open(41112), nullptr);
    Press(41201);
    EXPECT_EQ(Popup(0), nullptr) << "\"is set\" ignores";
    EXPECT_TRUE(m_frame->gotos.empty());
    Press(41207);
    EXPECT_EQ(Popup(0), nullptr) << "\"is not set\" passes: " << BoxText();
    ASSERT_EQ(m_frame->gotos.size(), 1u);
    EXPECT_EQ(m_frame->gotos[0].pageId, 41207);
}

TEST_F(SdhMenu, MenusNameTheirPlaceAndAskForTheToolBox)
{
    const struct {
        int id;
        const char* nav;
    } cases[] = {{41112, ">Home>SDH/SONET Tools"}, {41210, ">Home>SDH/SONET Tools>Jitter & Wander"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Opened on port 1, so that the port read back below cannot be a default of 0.
        ASSERT_NE(Open(c.id, 1), nullptr);
        char nav[64] = {};
        EXPECT_EQ(m_menu->getTopNavigationText(nav, sizeof nav), 1);
        EXPECT_STREQ(nav, c.nav);
        EXPECT_EQ(m_menu->isWithToolBox(), 1);
        EXPECT_EQ(m_menu->getPort(), 1);
        // Six bytes hold five characters and the closing zero, so both menus give ">Home". The
        // result is 1 even though the text was cut.
        char small[6] = {};
        EXPECT_EQ(m_menu->getTopNavigationText(small, sizeof small), 1);
        EXPECT_STREQ(small, std::string(c.nav).substr(0, 5).c_str()) << "cut to the buffer";
    }
}

// The buttons read from the windows made, in a page of the module frame's
// page area (640 x 440).
class SdhMenuLayout : public sdhmenutest::MenuFrame {
protected:
    void TearDown() override
    {
        // The page is a child of the frame, so it goes before the base class closes the frame.
        Drop();
        MenuFrame::TearDown();
    }
    // The page is made by the frame's own factory but never put on its page stack, so the fixture
    // owns it and must delete it. Null means that the id gave no such menu or that its window
    // could not be made.
    CBrennSdhMenu* Make(int menuId)
    {
        Drop();
        m_made = dynamic_cast<CBrennSdhMenu*>(m_frame->allocMainPage(menuId, nullptr));
        if (m_made && m_made->createWindow(0, 0, 640, 440, menuId, m_frame, WS_VISIBLE, 0) != 1)
            Drop();
        return m_made;
    }
    // The window is closed before the object is deleted. Clearing the pointer lets this be called
    // again at any time, as Make() and TearDown() do.
    void Drop()
    {
        if (m_made)
            m_made->destroyWindow(0);
        delete m_made;
        m_made = nullptr;
    }
    CBrennSdhMenu* m_made = nullptr;
};

// The entries are listed in the order in which the controls are made, as the test pairs them by
// position.
struct SPlace {
    int id;
    const char* caption;
    int column, row;  // from 0
    uint16_t colour;
};

TEST_F(SdhMenuLayout, ButtonsFillTheirColumnsAndRowsInsideTheClientWithoutOverlap)
{
    g_nTestMode = 3;  // every button shown
    const struct {
        int menu;
        bool fiveRows;
        std::vector<SPlace> buttons;
    } menus[] = {
        {41112,
         true,
         {{41201, "Overhead Analyzer", 0, 0, 0x07E0},
          {41202, "Overhead Generator", 1, 0, 0x8010},
          {41203, "Pointer Tasks", 0, 1, 0xFC00},
          {41204, "Trace Identifier", 1, 1, 0x07FF},
          {41205, "Payload Labels", 0, 2, 0x001F},
          {41206, "APS Testing", 1, 2, 0xF800},
          {41207, "Tributary Scan", 0, 3, 0xFFE0},
          {41208, "TCM Tasks", 1, 3, 0x07F0},
          {41209, "Round Trip Delay", 0, 4, 0x07F0},
          {41210, "Jitter & Wander", 1, 4, 0xFFE0}}},
        {41210,
         false,
         {{41211, "Jitter", 0, 0, 0xFFE0},
          {41212, "Wander", 1, 0, 0xFFE0},
          {41213, "Max Jitter Tolerance", 0, 1, 0xFFE0},
          {41214, "Jitter Transfer Function", 1, 1, 0xFFE0}}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        ASSERT_NE(Make(m.menu), nullptr);
        RECT client{};
        m_made->getClientRect(&client);
        const int w = client.right - client.left, h = client.bottom - client.top;
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 440);
        // For a width of 640 the unit is (640 - 480) / 4 = 40, which puts the columns at 40 and
        // 360. That leaves 40 at each side and 80 between them.
        const int x[] = {(w - 2 * 240) / 4, 3 * ((w - 2 * 240) / 4) + 240};
        std::vector<const CWnd*> made;
        // The walk starts with null and takes the children in order, keeping only the skin
        // buttons, so any other control on the page does not shift the pairing.
        for (CWnd* c = m_made->getNextChild(nullptr); c; c = m_made->getNextChild(c))
            if (c->isSkinButton())
                made.push_back(c);
        // Has to hold before the loop, which uses the same index for both lists.
        ASSERT_EQ(made.size(), m.buttons.size());
        std::vector<RECT> rects;
        for (size_t i = 0; i < made.size(); ++i) {
            const SPlace& p = m.buttons[i];
            SCOPED_TRACE(p.caption);
            CWnd* b = const_cast<CWnd*>(made[i]);
            RECT r{};
            b->getWindowRect(&r);
            char caption[64] = {};
            b->getCaption(caption, sizeof caption);
            const int k = p.row;
            // For a height of 440 five rows use a unit of (440 - 400) / 10 = 4: row 0 starts at 4,
            // row 1 at 92 and row 4 at 356, ending at 436. Two rows use (440 - 160) / 4 = 70 and
            // start at 70 and 290.
            const int y = m.fiveRows ? (2 * k + 1) * ((h - 5 * 80) / 10) + k * 80
                                     : (k == 0 ? (h - 2 * 80) / 4 : 3 * ((h - 2 * 80) / 4) + 80);
            EXPECT_EQ(b->getID(), p.id) << "control order";
            EXPECT_STREQ(caption, p.caption);
            EXPECT_TRUE(b->isWindowVisible(0));
            EXPECT_EQ(r.left, x[p.column]);
            EXPECT_EQ(r.top, y);
            EXPECT_EQ(r.right - r.left, 240);
            EXPECT_EQ(r.bottom - r.top, 80);
            // The place is also checked against the client area by itself, so a wrong formula
            // above could not hide a button that sticks out.
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.right, w);
            EXPECT_LE(r.bottom, h);
            // Two rectangles are apart when one ends at or before the start of the other in either
            // direction, so touching is allowed. Comparing only with the earlier buttons covers
            // each pair once.
            for (const RECT& o : rects)
                EXPECT_TRUE(r.right <= o.left || o.right <= r.left || r.bottom <= o.top || o.bottom <= r.top)
                    << "overlaps another button";
            rects.push_back(r);
        }
    }
}

}  // namespace
