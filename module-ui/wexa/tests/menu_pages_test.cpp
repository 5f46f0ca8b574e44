// The home page and the family pages: the button grid, each page's buttons
// and navigation text, and what a tap leads to by operating mode, a running
// measurement and the engine's trial: the page, the please-wait box and
// then the page, the error boxes, or the stop box, which stops the
// measurement when confirmed.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CInfoDialog.h"
#include "module-ui/wexa/WexaMenuPages.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CDisableConfigBox.h"

#include <gtest/gtest.h>

#include <memory>

using namespace wexatest;

namespace {

// The RECT fields are compared one by one. In the row with client {10, 30, 650, 510}, column 1 and
// row 3, the columns are 240 + 2 * 40 = 320 apart and the rows 80 + 2 * 20 = 120 apart, so left is
// 10 + 40 + 320 = 370 and top is 30 + 20 + 360 = 410. In the last row 163 / 4 and 167 / 8 truncate
// to 40 and 20, so a few spare pixels do not move the first cell.
TEST(ButtonGrid, TwoColumnsAndFourRowsCentredInTheClientArea)
{
    // 640 x 480 with 240 x 80 buttons: q = (640 - 480) / 4 = 40 and
    // g = (480 - 320) / 8 = 20; a client area that starts lower moves the rows.
    struct SCase {
        RECT client;
        int column, row;
        RECT expected;
    } const cases[] = {
        {{0, 0, 640, 480}, 0, 0, {40, 20, 280, 100}},  {{0, 0, 640, 480}, 1, 0, {360, 20, 600, 100}},
        {{0, 0, 640, 480}, 0, 1, {40, 140, 280, 220}}, {{0, 0, 640, 480}, 1, 2, {360, 260, 600, 340}},
        {{0, 0, 640, 480}, 0, 3, {40, 380, 280, 460}}, {{10, 30, 650, 510}, 1, 3, {370, 410, 610, 490}},
        {{0, 0, 643, 487}, 0, 0, {40, 20, 280, 100}},  // divisions truncate
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
        const RECT r = wexa::buttonCell(c.client, 240, 80, c.column, c.row);
        EXPECT_EQ(c.expected.left, r.left);
        EXPECT_EQ(c.expected.top, r.top);
        EXPECT_EQ(c.expected.right, r.right);
        EXPECT_EQ(c.expected.bottom, r.bottom);
    }
}

// Refuses every change of a bool or enumerated parameter it watches.
class CRefuseRule : public CRule {
public:
    // The rule registers itself with the parameter here and unregisters in the destructor, so it
    // acts exactly as long as the object lives. The parameter must outlive the rule.
    explicit CRefuseRule(CParameter* p) : CRule("refused by the test"), m_p(p) { p->Register(this); }
    ~CRefuseRule() override { m_p->Unregister(this); }
    bool Vote(uint8_t) override { return false; }

private:
    CParameter* m_p;
};

// Fixture for the page tests: SetMode() and SetMeasuring() bring the engine into a state, Go()
// opens a page, Tap() presses a button on the top page, and InfoText() reads the box that may
// result.
class MenuPages : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        // Just the pages whose buttons are tapped get a real object. Other ids, such as 41157 or
        // 41166, yield nullptr here, and the tests check those targets by TopId() alone.
        m_frame->make = [](int id) -> CMainPage* {
            switch (id) {
            case 31005: return new CBrennWexaHomePage("home page", 0);
            case 41151: return new CBrennWexaDs1("DS1", 0);
            case 41153: return new CBrennWexaDs3("DS3", 0);
            case 41155: return new CBrennWexaSonet("SONET", 0);
            default: return nullptr;
            }
        };
    }
    void TearDown() override
    {
        // A fatal failure inside a test can leave a rule registered. It goes before the base tears
        // down, because its destructor still calls into the watched parameter.
        m_rule.reset();
        WexaFrame::TearDown();
    }
    void Go(int id, int keep = 1)
    {
        m_frame->gotoPage(id, nullptr, 0, keep, 0, 0);
        kit_test_pump();
    }
    // The mode through its thread, back on the home page alone.
    void SetMode(int mode)
    {
        // The array index is the operating mode: 0 normal, 1 DS1, 2 DS3, 3 SONET, the same numbers
        // as STap::mode.
        CWexaWorker* threads[] = {CNormalWexaSetupThread::of(0), CDs1WexaSetupThread::of(0), CDs3WexaSetupThread::of(0),
                                  CSonetWexaSetupThread::of(0)};
        threads[mode]->Request(0);
        threads[mode]->Start(nullptr);
        // pageOf() counts its columns from DS1 with normal last, while the mode counts from
        // normal. Adding 3 modulo 4 converts them: mode 0 gives column 3, mode 1 gives 0, mode 3
        // gives 2.
        const int page = CWexaModeThread::pageOf(static_cast<CWexaModeThread::EColumn>((mode + 3) % 4));
        // Both conditions are needed: the thread must have ended before it can be used for another
        // case, and its page must be on top before Go() replaces it. A failed ASSERT returns from
        // this helper only, so the caller checks TopId() again.
        ASSERT_TRUE(PumpUntil([&] { return !threads[mode]->IsRunning() && TopId() == page; }));
        ASSERT_EQ(mode, ppParamWexaOperatingMode[0]->Read(0));
        Go(31005, 0);
    }
    void SetMeasuring(bool on)
    {
        // The write only requests the change; without the engine pass that follows, a tap would
        // still meet the old measuring state.
        ASSERT_TRUE(Write([on] { ppParamMeasure[0]->Write(on, 0); }));
        m_engine->Pass();  // the tick takes the start or stop
    }
    std::string InfoText()
    {
        // With no box open, or a box without an info text, the result is an empty string, so the
        // caller sees a text mismatch instead of a null access.
        CDialog* box = Popup(wexa::POPUP_ERROR);
        char text[128] = "";
        if (CWnd* info = box ? box->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
            info->getCaption(text, sizeof text);
        return text;
    }
    void Tap(unsigned int id)
    {
        ASSERT_NE(nullptr, Top());
        // The command goes straight to the top page as a button press would deliver it. The pump
        // afterwards handles the queued messages, so a page or box opened through them is there
        // when Tap() returns.
        Top()->onCommand(id, 0, nullptr);
        kit_test_pump();
    }

    // Holds the refusal for a single case. It must be gone before the next SetMode(), as a rule on
    // the operating mode would refuse that change as well.
    std::unique_ptr<CRefuseRule> m_rule;
};

TEST_F(MenuPages, EachPageHasItsButtonsAndNavigationText)
{
    struct SCase {
        int page;
        const char* navigation;
        // Button id and exact caption, line breaks included. The id 41117 occurs on all three
        // family pages with a different caption on each. The test proves that the listed buttons
        // exist and are visible, not that there are no others.
        std::vector<std::pair<int, const char*>> buttons;
    } const cases[] = {
        {31005, ">Home", {{41151, "DS1"}, {41153, "DS3"}, {41155, "SONET"}, {41157, "Advanced Mode"}}},
        {41151,
         "Home>DS1",
         {{41165, "DS1 Auto Monitor"},
          {41117, "DS1 Profiles"},
          {41167, "DS1 BERT"},
          {41162, "DS1 Tools"},
          {41415, "DS1 (Stress)\nMulti-BERT"},
          {41161, "Manual\nSetup"},
          {41163, "Manual\nResults"}}},
        {41153,
         "Home>DS3",
         {{41174, "DS3 Auto Monitor"},
          {41117, "DS3 Test Profiles"},
          {41176, "DS3 BERT"},
          {41172, "DS3 Tools"},
          {41171, "Manual Setup"},
          {41173, "Manual Results"}}},
        {41155,
         "Home>SONET",
         {{41184, "STS-1 Monitor"},
          {41117, "SONET Test Profiles"},
          {41186, "SONET BERT"},
          {41182, "SONET Tools"},
          {41181, "Manual Setup"},
          {41183, "Manual Results"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.page);
        // Keeping nothing of the previous page makes each case start from its page alone.
        Go(c.page, 0);
        ASSERT_EQ(c.page, TopId());
        char nav[32] = "";
        EXPECT_EQ(1, Top()->getTopNavigationText(nav, sizeof nav));
        EXPECT_STREQ(c.navigation, nav);
        EXPECT_EQ(1, Top()->isWithToolBox());
        for (const auto& b : c.buttons) {
            CWnd* w = Top()->getChild(b.first);
            ASSERT_NE(nullptr, w) << b.first;
            char caption[64] = "";
            w->getCaption(caption, sizeof caption);
            EXPECT_STREQ(b.second, caption);
            EXPECT_TRUE(w->isWindowVisible(0)) << b.first;
        }
    }
}

// The three boxes share the popup id POPUP_ERROR. MeasuringBox and InvalidBox are told apart by
// their text, StopBox by its class.
enum class EOutcome { Page, PleaseWaitThenPage, MeasuringBox, InvalidBox, StopBox };

struct STap {
    const char* name;
    int page, button, mode;
    bool measuring, refuse;
    EOutcome outcome;
    // The page expected on top for the two page outcomes; 0 for the box outcomes, where the tapped
    // page has to stay. It may differ from the button's id: button 41165 leads to page 41166.
    int target;
};

// On the home page, the button of the current mode opens its page directly, even while measuring,
// and another mode needs the please-wait box and no measurement. Advanced Mode shows that box even
// when the mode is already normal. On the family pages, the BERT buttons meet the stop box during
// a measurement, while the profiles still open.
const STap kTaps[] = {
    {"DS1 from normal", 31005, 41151, 0, false, false, EOutcome::PleaseWaitThenPage, 41151},
    {"DS1 in DS1 while measuring", 31005, 41151, 1, true, false, EOutcome::Page, 41151},
    {"DS3 in DS1 while measuring", 31005, 41153, 1, true, false, EOutcome::MeasuringBox, 0},
    {"SONET refused by the engine", 31005, 41155, 0, false, true, EOutcome::InvalidBox, 0},
    {"SONET from DS3", 31005, 41155, 2, false, false, EOutcome::PleaseWaitThenPage, 41155},
    {"Advanced in normal while measuring", 31005, 41157, 0, true, false, EOutcome::PleaseWaitThenPage, 41157},
    {"Advanced in DS1 while measuring", 31005, 41157, 1, true, false, EOutcome::MeasuringBox, 0},
    {"Advanced from DS1", 31005, 41157, 1, false, false, EOutcome::PleaseWaitThenPage, 41157},
    {"Advanced refused by the engine", 31005, 41157, 1, false, true, EOutcome::InvalidBox, 0},
    {"DS1 monitor", 41151, 41165, 1, false, false, EOutcome::Page, 41166},
    {"DS1 monitor while measuring", 41151, 41165, 1, true, false, EOutcome::StopBox, 0},
    {"DS1 BERT while measuring", 41151, 41167, 1, true, false, EOutcome::StopBox, 0},
    {"DS1 profiles while measuring", 41151, 41117, 1, true, false, EOutcome::Page, 41117},
    {"DS1 tools", 41151, 41162, 1, false, false, EOutcome::Page, 41162},
    {"DS1 multi-BERT", 41151, 41415, 1, false, false, EOutcome::Page, 41415},
    {"DS1 multi-BERT refused", 41151, 41415, 1, false, true, EOutcome::InvalidBox, 0},
    {"DS1 multi-BERT while measuring", 41151, 41415, 1, true, false, EOutcome::StopBox, 0},
    {"DS1 manual setup", 41151, 41161, 1, false, false, EOutcome::Page, 41161},
    {"DS1 manual results", 41151, 41163, 1, false, false, EOutcome::Page, 41163},
    {"DS3 monitor", 41153, 41174, 2, false, false, EOutcome::Page, 41175},
    {"DS3 BERT while measuring", 41153, 41176, 2, true, false, EOutcome::StopBox, 0},
    {"DS3 profiles", 41153, 41117, 2, false, false, EOutcome::Page, 41117},
    {"DS3 manual setup", 41153, 41171, 2, false, false, EOutcome::Page, 41171},
    {"STS-1 monitor", 41155, 41184, 3, false, false, EOutcome::Page, 41185},
    {"SONET BERT while measuring", 41155, 41186, 3, true, false, EOutcome::StopBox, 0},
    {"SONET tools", 41155, 41182, 3, false, false, EOutcome::Page, 41182},
    {"SONET manual results", 41155, 41183, 3, false, false, EOutcome::Page, 41183},
};

TEST_F(MenuPages, ATapLeadsWhereTheModeTheMeasurementAndTheTrialSay)
{
    for (const STap& t : kTaps) {
        SCOPED_TRACE(t.name);
        // The order matters: a measurement left running would stand in the way of the mode change,
        // so it is stopped first, and the one the case asks for starts only once the mode and page
        // are in place.
        SetMeasuring(false);
        SetMode(t.mode);
        // SetMode() already ends on the home page, so only the family pages need another step.
        if (t.page != 31005)
            Go(t.page);
        ASSERT_EQ(t.page, TopId());
        SetMeasuring(t.measuring);
        if (t.refuse) {
            // The rule must watch the parameter that the button tries to change: the multi-BERT
            // flag for button 41415, the operating mode for the home page buttons. It is installed
            // after SetMode(), which it would otherwise block.
            CParameter* watched = t.button == 41415 ? static_cast<CParameter*>(ppParamDs1MultiBert[0])
                                                    : static_cast<CParameter*>(ppParamWexaOperatingMode[0]);
            m_rule.reset(new CRefuseRule(watched));
        }
        // Taken after all the preparation, so a later difference can come only from the tap.
        const std::string before = Saved();
        Tap(static_cast<unsigned int>(t.button));
        switch (t.outcome) {
        case EOutcome::Page:
            EXPECT_EQ(nullptr, Popup(wexa::POPUP_PLEASE_WAIT));
            EXPECT_EQ(t.target, TopId());
            EXPECT_EQ(before, Saved());
            break;
        case EOutcome::PleaseWaitThenPage:
            // Tap() has pumped just once, so the box must still be up here. The wait that follows
            // then needs both the target page on top and the box gone.
            EXPECT_NE(nullptr, Popup(wexa::POPUP_PLEASE_WAIT));
            EXPECT_TRUE(PumpUntil([&] { return TopId() == t.target && Popup(wexa::POPUP_PLEASE_WAIT) == nullptr; }));
            // The mode must have changed along with the page: 41157 stands for mode 0 and 41151
            // for mode 1. The remaining target in the table with this outcome is 41155, mode 3; a
            // DS3 row added with this outcome would need its own branch for mode 2.
            EXPECT_EQ(t.target == 41157 ? 0 : t.target == 41151 ? 1 : 3, ppParamWexaOperatingMode[0]->Read(0));
            break;
        case EOutcome::MeasuringBox:
        case EOutcome::InvalidBox:
            EXPECT_EQ(t.outcome == EOutcome::MeasuringBox ? wexa::kMeasuringText : wexa::kInvalidText, InfoText());
            EXPECT_EQ(nullptr, Popup(wexa::POPUP_PLEASE_WAIT));
            EXPECT_EQ(t.page, TopId());
            EXPECT_EQ(before, Saved());
            break;
        case EOutcome::StopBox: {
            // The cast tells the stop box from the information boxes that use the same popup id,
            // and gives access to its message.
            auto* box = dynamic_cast<CBoolEventDisableConfigBox*>(Popup(wexa::POPUP_ERROR));
            ASSERT_NE(nullptr, box);
            EXPECT_STREQ(wexa::kStopText, box->getMessage());
            EXPECT_EQ(t.page, TopId());
            break;
        }
        }
        // The rule goes first, so nothing refuses the changes made while cleaning up and preparing
        // the next row. Open boxes are closed before the measurement is stopped and the home page
        // returns.
        m_rule.reset();
        ClosePopups();
        SetMeasuring(false);
        Go(31005, 0);
    }
}

TEST_F(MenuPages, ConfirmingTheStopBoxStopsTheMeasurementAndOpensNothing)
{
    SetMode(1);
    Go(41151);
    SetMeasuring(true);
    Tap(41167);
    auto* box = dynamic_cast<CBoolEventDisableConfigBox*>(Popup(wexa::POPUP_ERROR));
    ASSERT_NE(nullptr, box);
    // Confirming only raises the stop. RunEvents() lets the engine handle it and Pass() lets it
    // take effect, so reading the parameter before both could still find the measurement on.
    box->onCommand(CDisableConfigBox::ID_OK, 0, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Popup(wexa::POPUP_ERROR) == nullptr; }));
    m_engine->RunEvents();
    m_engine->Pass();
    EXPECT_FALSE(ppParamMeasure[0]->Read(0));
    // The BERT button's own page must not open after the confirmation; the user has to tap again.
    EXPECT_EQ(41151, TopId());
}

}  // namespace
