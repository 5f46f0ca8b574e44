// The DS1 loop page and its progress boxes on the frame-buffer program, by
// screenshot regions: each box's lines as the kit draws them in the box's
// font, centred in their bands from y 80 every 30 pixels, and nothing below
// them; nothing before the first poll; "Start Test" of the HDSL long loop-up
// box shown after a successful loop up and, tapped, closing the box with
// result 1 and no stop; on the page a tap on a loop type's box moving the
// white frame to its group, the others grey.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/wexa/CWexaDs1Loop.h"
#include "module-ui/wexa/CWexaDs1LoopBoxes.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using guitest::CShot;
using guitest::rgbOf;

namespace {

constexpr UINT kCentre = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;

class CRecorder : public CStatusEventQueue {
public:
    void AddEvent(CStatusEvent* event) override { fired.push_back(event); }
    std::vector<CStatusEvent*> fired;
};

// The boxes' start and stop events, held by the test so that no sequence runs.
CBoolStatusEvent** const kEvents[] = {
    ppDs1LoopInbandUpStatusTrigStart,         ppDs1LoopInbandUpStatusTrigStop,
    ppDs1LoopInbandDownStatusTrigStart,       ppDs1LoopInbandDownStatusTrigStop,
    ppDs1LoopAdtranArmStatusTrigStart,        ppDs1LoopAdtranArmStatusTrigStop,
    ppDs1LoopAdtranQueryParamStatusTrigStart, ppDs1LoopAdtranQueryParamStatusTrigStop,
};
constexpr int kEventCount = sizeof kEvents / sizeof kEvents[0];

// The frame, keeping each popup's close and its result.
class CLoopFrame : public wexatest::CWexaFrame {
public:
    int onPopupClosed(int popupId, int result) override
    {
        closed.emplace_back(popupId, result);
        return CWexaFrame::onPopupClosed(popupId, result);
    }
    std::vector<std::pair<int, int>> closed;
};

// One transaction on port 0; whether it passed.
bool Write(const std::function<void()>& writes)
{
    CParamManager* m = ppParameterManager[0];
    m->StartWrite(0);
    writes();
    if (!m->Vote(0)) {
        m->Recover(0);
        return false;
    }
    m->Execute(0);
    return true;
}

RECT OnScreen(CWnd* w, RECT rc)
{
    int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    ClientToScreen(w->getHwnd(), &l, &t);
    ClientToScreen(w->getHwnd(), &r, &b);
    return RECT{l, t, r, b};
}

class Ds1LoopScreen : public ::testing::Test {
protected:
    static constexpr int kWidth = 140 + 640 + 1 + 140, kHeight = 60 + 1 + 480 + 1;

    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        for (int i = 0; i < kEventCount; ++i) {
            m_saved[i] = kEvents[i][0];
            m_events[i] = std::make_unique<CBoolStatusEvent>(&m_recorder, 0, nullptr, true, 0);
            kEvents[i][0] = m_events[i].get();
        }
        m_frame = static_cast<CLoopFrame*>(fwtest::openFrame(m_dir.Path(), new CLoopFrame));
        ASSERT_NE(m_frame, nullptr);
        m_frame->make = [](int id) -> CMainPage* { return id == 41421 ? new CWexaDs1Loop("DS1 Loop", 0) : nullptr; };
        kit_test_set_manual_clock(TRUE);
    }
    void TearDown() override
    {
        if (m_frame) {
            for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 0);
                kit_test_pump();
            }
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        kit_test_set_manual_clock(FALSE);
        for (int i = 0; i < kEventCount; ++i)
            if (m_saved[i])
                kEvents[i][0] = m_saved[i];
        m_engine.reset();
    }
    // The loop state (-1: not valid), the burst count and the wires.
    static void Loop(int state, uint32_t count, int wires)
    {
        CEnumResult* r = ppResultDs1LoopState[0];
        if (state < 0) {
            r->Invalidate(0);
        } else {
            r->Write(state, 0);
            r->Validate(0);
        }
        ppResultDs1LoopQueryCount[0]->Write(count, 0);
        ppResultDs1LoopQueryCount[0]->Validate(0);
        ppParamTxDs1InjLoopWiresHdslLong[0]->Write(wires, 0);
        ppParamTxDs1InjLoopWiresHdslLong[0]->Commit(0);
    }
    CWexaDs1LoopDetailsBox* Show(CWexaDs1LoopDetailsBox* box, int id)
    {
        if (!box->show(id, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    // One poll of the box's half-second timer.
    static void Poll()
    {
        kit_test_advance_ticks(50);
        kit_test_pump();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // The band of line i of the box, on the screen.
    static RECT Band(CWnd* box, int i)
    {
        RECT rc{0, 0, 0, 0};
        box->getClientRect(&rc);
        return OnScreen(box, RECT{20, 80 + 30 * i, rc.right - rc.left - 20, 100 + 30 * i});
    }
    static gal_pixel Background(CWnd* box)
    {
        CDC dc(box, 0);
        return GetPixel(dc.getClientDC(), 5, 5);
    }
    // A tap at the middle of the window, or `x` pixels in from its left
    // (a check box takes taps on its mark and caption only).
    bool Tap(CWnd* w, int x = -1)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        rc = OnScreen(w, rc);
        const bool delivered = m_screen.input("tap " + std::to_string(x < 0 ? (rc.left + rc.right) / 2 : rc.left + x) +
                                                  " " + std::to_string((rc.top + rc.bottom) / 2),
                                              MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    int Fired()
    {
        const int n = static_cast<int>(m_recorder.fired.size());
        m_recorder.fired.clear();
        return n;
    }

    guitest::CScreenSession m_screen{2, kWidth, kHeight};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    CRecorder m_recorder;
    CBoolStatusEvent* m_saved[kEventCount] = {};
    std::unique_ptr<CBoolStatusEvent> m_events[kEventCount];
    CLoopFrame* m_frame = nullptr;
};

TEST_F(Ds1LoopScreen, EachBoxDrawsItsLinesCentredFromEightyEveryThirtyPixels)
{
    const struct {
        const char* what;
        std::function<CWexaDs1LoopDetailsBox*()> make;
        int state;
        uint32_t count;
        int wires;
        std::vector<const char*> lines;
    } cases[] = {
        {"arm, four-wire",
         [] { return new CWexaDs1LoopHdslLongArmDetailsBox(0, true); },
         0,
         200,
         0,
         {"Loopback Query", "Loopback discovered at H4R2", "[200]"}},
        {"HDSL long down, two-wire",
         [] { return new CWexaDs1LoopHdslLongLoopDetailsBox(0, false); },
         6,
         231,
         1,
         {"H2TU-C loop still up", "[231]"}},
        {"HDSL long down, two-wire, NIU",
         [] { return new CWexaDs1LoopHdslLongLoopDetailsBox(0, false); },
         6,
         200,
         1,
         {"H2TU-R loop still up", "(maybe configured as NIU)", "[200]"}},
        {"query parameters",
         [] { return new CWexaDs1LoopHdslLongQueryParamDetailsBox(0); },
         0,
         111,
         0,
         {"Query Loop Parameters", "Attenuation & Margin OK", "[111]"}},
        {"in-band up", [] { return new CWexaDs1LoopInbandDetailsBox(0, true); }, 3, 0, 0, {"Loop up success"}},
        {"arm, not valid", [] { return new CWexaDs1LoopHdslLongArmDetailsBox(0, true); }, -1, 200, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Loop(c.state, c.count, c.wires);
        CWexaDs1LoopDetailsBox* box = Show(c.make(), 43008);
        ASSERT_NE(nullptr, box);
        const gal_pixel paper = Background(box);
        const CShot before = Shot();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(0, before.countOther(Band(box, i), rgbOf(paper))) << "drawn before the first poll, line " << i;
        Poll();
        const CShot shot = Shot();
        for (size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(c.lines[i]);
            const RECT band = Band(box, static_cast<int>(i));
            EXPECT_GT(shot.countOther(band, rgbOf(paper)), 20) << "no ink";
            EXPECT_EQ(0, guitest::countDiffText(shot, band, c.lines[i], GetWindowFont(box->getHwnd()), PIXEL_black,
                                                paper, kCentre));
        }
        for (size_t i = c.lines.size(); i < 3; ++i)
            EXPECT_EQ(0, shot.countOther(Band(box, static_cast<int>(i)), rgbOf(paper))) << "line " << i << " drawn";
        m_frame->closePopupDialog(43008, 0);
        kit_test_pump();
        Fired();
    }
}

TEST_F(Ds1LoopScreen, StartTestTappedAfterALoopUpClosesTheBoxWithResultOneAndNoStop)
{
    Loop(2, 0, 0);
    CWexaDs1LoopDetailsBox* box = Show(new CWexaDs1LoopHdslLongLoopDetailsBox(0, true), 43009);
    ASSERT_NE(nullptr, box);
    CWnd* start = box->getChild(CWexaDs1LoopDetailsBox::START_TEST_ID);
    ASSERT_NE(nullptr, start);
    RECT place{0, 0, 0, 0};
    start->getClientRect(&place);
    place = OnScreen(start, place);
    Poll();
    const CShot running = Shot();
    EXPECT_EQ(0, start->isWindowVisible(0)) << "Start Test while running";
    EXPECT_EQ(0, running.countOther(place, running.at(place.left, place.top))) << "Start Test drawn while running";
    EXPECT_EQ(1, Fired()) << "the start event";

    Loop(3, 20, 0);
    Poll();
    const CShot success = Shot();
    EXPECT_EQ(0, guitest::countDiffText(success, Band(box, 0), "Loop up success", GetWindowFont(box->getHwnd()),
                                        PIXEL_black, Background(box), kCentre));
    ASSERT_NE(0, start->isWindowVisible(0));
    int drawn = 0;
    for (int y = place.top; y < place.bottom; ++y)
        for (int x = place.left; x < place.right; ++x)
            drawn += success.at(x, y) == running.at(x, y) ? 0 : 1;
    EXPECT_GT(drawn, 100) << "Start Test not drawn";
    m_frame->closed.clear();
    ASSERT_TRUE(Tap(start));
    EXPECT_TRUE(widgetstest::PumpUntil([&] { return m_frame->getPopupDialog(43009) == nullptr; }));
    EXPECT_EQ(m_frame->closed, (std::vector<std::pair<int, int>>{{43009, 1}}));
    EXPECT_EQ(0, Fired()) << "a stop event after a success";
}

TEST_F(Ds1LoopScreen, ATapOnALoopTypeMovesTheWhiteFrameToItsGroup)
{
    ASSERT_TRUE(Write([] {
        ppParamTxPdhHiRate[0]->Write(3, 0);
        ppParamTxPdhLoRate[0]->Write(5, 0);
        ppParamTx1M5Framing[0]->Write(DS1_ESF, 0);
        ppParamTxDs1InjLoopType[0]->Write(0, 0);
    }));
    m_frame->gotoPage(41421, nullptr, 0, 1, 0, 0);
    kit_test_pump();
    CPopwndStack* stack = m_frame->getPageStack(0);
    auto* page = dynamic_cast<CWexaDs1Loop*>(stack ? stack->getPageByIndex(-1) : nullptr);
    ASSERT_NE(nullptr, page);
    // Each group's bottom line, inside its ends, on the screen.
    const struct {
        int type, bottom;
    } groups[] = {{0, 75}, {1, 135}, {2, 235}, {4, 335}, {3, 395}};
    auto line = [&](int bottom) { return OnScreen(page, RECT{16, bottom, 505, bottom + 1}); };
    auto expectWhite = [&](const CShot& shot, int type) {
        for (const auto& g : groups) {
            SCOPED_TRACE(g.type);
            EXPECT_EQ(0, shot.countOther(line(g.bottom), rgbOf(g.type == type ? PIXEL_lightwhite : PIXEL_darkgray)));
        }
    };
    {
        SCOPED_TRACE("in-band");
        expectWhite(Shot(), 0);
    }
    CWnd* esf = page->getChild(102);
    ASSERT_NE(nullptr, esf);
    ASSERT_TRUE(Tap(esf, 8));
    EXPECT_EQ(1, ppParamTxDs1InjLoopType[0]->Read(0));
    {
        SCOPED_TRACE("data link");
        expectWhite(Shot(), 1);
    }
}

}  // namespace
